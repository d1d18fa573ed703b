/*
 * Shows a grid of colour cells drawn into an off-screen pixmap, which paintEvent copies to the
 * screen. RedrawAll rebuilds the whole pixmap: the fill, every cell body, then the hot and pressed
 * frames. DrawCell redraws a single cell and schedules only its square for repaint. The indexes
 * m_hot, m_pressed and m_current tie hovering, pressing, dragging and keyboard focus to cells, and
 * changing them redraws the old and new cells. Colours arrive as '|'-separated colour text, can be
 * dragged out, and can be dropped or pasted in unless the swatch is read-only; an accepted change
 * emits Change.
 */
#include "ui/widgets/TovelSwatch.h"

#include "ui/widgets/ColorValues.h"
#include "ui/widgets/TovelSwatchAccessible.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace ColorValues;

namespace {

// The outline of the rectangle from (left, top) to (right, bottom), both corners included.
void Outline(QPainter &painter, int left, int top, int right, int bottom, const QColor &color)
{
    // A QRect built from two corner points includes both points, so these four one-pixel strips
    // overlap at the corners; for example, left 2 and right 13 give a top edge 12 pixels wide.
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, top)), color);
    painter.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), color);
    painter.fillRect(QRect(QPoint(left, top), QPoint(left, bottom)), color);
    painter.fillRect(QRect(QPoint(right, top), QPoint(right, bottom)), color);
}

} // namespace

TovelSwatch::TovelSwatch(QWidget *parent) : QWidget(parent)
{
    TovelSwatchAccessible::Install();
    setAcceptDrops(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Builds the canvas at construction, so a paint that comes before any setter still has a
    // pixmap to copy.
    RedrawAll();
}

QString TovelSwatch::Colors() const
{
    QStringList texts;
    texts.reserve(m_colors.size());
    for (qint32 color : m_colors)
        texts.append(ColorToHex(color));
    // Joins the colours with '|', the reverse of setColors, which always leaves at least one
    // colour.
    return texts.join(u'|');
}

void TovelSwatch::setColors(const QString &colors)
{
    m_colors.clear();
    // Empty text still gives one black cell, so index 0 exists for setColor.
    if (colors.isEmpty()) {
        m_colors.append(0);
    } else {
        for (QStringView piece : QStringView(colors).split(u'|')) {
            const qint32 color = HexToColor(piece);
            // Unreadable pieces become black instead of being dropped, so positions stay in line
            // with the text: '#FF0000|x' gives two cells, the second one black.
            m_colors.append(color < 0 ? 0 : color);
        }
    }
    // Hover and press indexes past the new end are cleared, because mouseReleaseEvent reads
    // m_colors[m_pressed] without a bounds check. m_current is left alone; keyPressEvent clamps
    // it, and paintEvent skips it when it is out of range.
    if (m_hot >= m_colors.size())
        m_hot = -1;
    if (m_pressed >= m_colors.size())
        m_pressed = -1;
    RedrawAll();
}

void TovelSwatch::setSize(int size)
{
    // Smaller cells would leave no room for the colour inside the frames.
    if (size >= 5)
        m_size = size;
    RedrawAll();
}

void TovelSwatch::setColumns(int columns)
{
    // Zero or negative counts become 1, which keeps the % and / in CellOrigin, HitTest and key
    // navigation from dividing by zero.
    m_columns = columns >= 1 ? columns : 1;
    RedrawAll();
}

void TovelSwatch::setRows(int rows)
{
    m_rows = rows >= 1 ? rows : 1;
    RedrawAll();
}

void TovelSwatch::setColor(qint32 color)
{
    // -1 is no colour at all (unreadable colour text): black, as in the colour list.
    m_colors[0] = color == -1 ? 0 : TranslateColor(color);
    DrawCell(0);
}

QSize TovelSwatch::sizeHint() const
{
    // The height uses the larger of the set row count and the rows the colours need: 7 colours in
    // 3 columns need (7+2)/3 = 3 rows.
    const int rows = std::max(m_rows, int((m_colors.size() + m_columns - 1) / m_columns));
    return QSize(m_size * m_columns, m_size * rows);
}

QPoint TovelSwatch::CellOrigin(int index) const
{
    // Cells fill row by row: with 4 columns and size 16, index 6 starts at (32, 16).
    return QPoint(index % m_columns * m_size, index / m_columns * m_size);
}

int TovelSwatch::HitTest(QPointF at) const
{
    // Points outside the m_columns × m_rows grid hit no cell.
    if (at.x() < 0 || at.y() < 0 || at.x() >= m_size * m_columns || at.y() >= m_size * m_rows)
        return -1;
    // Positions round to the nearest pixel, halves to the even neighbour.
    const int x = int(std::nearbyint(at.x()));
    const int y = int(std::nearbyint(at.y()));
    // The index is the column plus the row times the column count: x 20 and y 35, with size 16 and
    // 4 columns, give 1 + 2×4 = 9. An index past the last colour is no cell.
    const int index = x / m_size + (y / m_size) * m_columns;
    return index < m_colors.size() ? index : -1;
}

void TovelSwatch::DrawCellBody(QPainter &painter, int index)
{
    // The body is a dark outline inset by 2, with the colour inside it inset by 3; the outermost
    // pixel ring is left to DrawCellFrame. With size 16, the colour fills pixels 3 through 12.
    const QPoint o = CellOrigin(index);
    const int a = o.x(), b = o.y(), s = m_size;
    Outline(painter, a + 2, b + 2, a + s - 3, b + s - 3, palette().color(QPalette::Dark));
    painter.fillRect(QRect(QPoint(a + 3, b + 3), QPoint(a + s - 4, b + s - 4)),
                     ToQColor(m_colors[index]));
}

void TovelSwatch::DrawCellFrame(QPainter &painter, int index)
{
    const QPoint o = CellOrigin(index);
    const int a = o.x(), b = o.y(), s = m_size;
    // A cell that is neither hovered nor pressed gets a frame in the button colour, which erases
    // any raised or sunken frame drawn earlier.
    if (index != m_hot && index != m_pressed) {
        Outline(painter, a, b, a + s - 1, b + s - 1, palette().color(QPalette::Button));
        return;
    }
    Outline(painter, a, b, a + s - 1, b + s - 1, palette().color(QPalette::Dark));
    const QColor light = palette().color(QPalette::Light);
    // A cell that is both hot and pressed draws as sunken, because the pressed test comes first.
    if (index == m_pressed) {
        // Sunken: light on the right and at the bottom.
        painter.fillRect(QRect(QPoint(a + s - 1, b), QPoint(a + s - 1, b + s - 1)), light);
        painter.fillRect(QRect(QPoint(a, b + s - 1), QPoint(a + s - 1, b + s - 1)), light);
    } else {
        // Raised: light at the top and on the left.
        painter.fillRect(QRect(QPoint(a, b), QPoint(a + s - 2, b)), light);
        painter.fillRect(QRect(QPoint(a, b), QPoint(a, b + s - 2)), light);
    }
}

void TovelSwatch::DrawCell(int index)
{
    // Out-of-range indexes, including -1 for no cell, are ignored, so callers can pass m_hot or
    // m_pressed without checking them.
    if (index < 0 || index >= m_colors.size() || m_canvas.isNull())
        return;
    QPainter painter(&m_canvas);
    DrawCellBody(painter, index);
    DrawCellFrame(painter, index);
    const QPoint o = CellOrigin(index);
    update(QRect(o, QSize(m_size, m_size)));
}

void TovelSwatch::RedrawAll()
{
    // The canvas is at least 1×1 and is sized in device pixels: a 100×20 widget at ratio 2 gets a
    // 200×40 pixmap. The pixmap is rebuilt only when the size or ratio changes.
    const QSize area = size().expandedTo(QSize(1, 1));
    const qreal ratio = devicePixelRatioF();
    if (m_canvas.size() != area * ratio || !qFuzzyCompare(m_canvas.devicePixelRatio(), ratio)) {
        m_canvas = QPixmap(area * ratio);
        m_canvas.setDevicePixelRatio(ratio);
    }
    m_canvas.fill(palette().color(QPalette::Button));
    {
        QPainter painter(&m_canvas);
        // Only the bodies are drawn here, because the frame of an idle cell matches the button
        // fill; the hot and pressed cells get their frames next.
        for (int i = 0; i < m_colors.size(); ++i)
            DrawCellBody(painter, i);
    }
    DrawCell(m_hot);
    DrawCell(m_pressed);
    update();
}

void TovelSwatch::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The source rectangle is scaled by the canvas ratio so that the exposed logical area maps
    // onto the matching device pixels.
    painter.drawPixmap(event->rect(), m_canvas, QRectF(QPointF(event->rect().topLeft()) * m_canvas.devicePixelRatio(),
                                                       QSizeF(event->rect().size()) * m_canvas.devicePixelRatio()));
    // When m_current is past a shortened colour list, no focus outline is drawn; otherwise the
    // outline sits one pixel inside the cell.
    if (hasFocus() && m_current < m_colors.size()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = CellRect(m_current).adjusted(1, 1, -1, -1);
        focus.backgroundColor = palette().color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TovelSwatch::keyPressEvent(QKeyEvent *event)
{
    const int count = int(m_colors.size());
    // Clamps m_current to the last cell, since setColors may have shortened the list.
    m_current = std::min(m_current, count - 1);
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Copy and Paste are checked before the modifier test because their shortcuts carry modifiers.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(ColorToHex(m_colors[m_current]));
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!m_readOnly)
            TakeColor(m_current, QGuiApplication::clipboard()->text().trimmed());
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    int next = m_current;
    switch (event->key()) {
    case Qt::Key_Left:
        // Arrow keys stop at the grid's edges instead of wrapping: Left at column 0 stays put, and
        // so does Right at the last column or on the last colour.
        next = m_current % m_columns > 0 ? m_current - 1 : m_current;
        break;
    case Qt::Key_Right:
        next = m_current % m_columns < m_columns - 1 && m_current + 1 < count ? m_current + 1
                                                                                : m_current;
        break;
    case Qt::Key_Up:
        next = m_current >= m_columns ? m_current - m_columns : m_current;
        break;
    case Qt::Key_Down:
        // Down moves only when a colour exists below: in 3 columns of 7 colours, Down from 5
        // stays, since 8 ≥ 7.
        next = m_current + m_columns < count ? m_current + m_columns : m_current;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Keyboard activation emits Click directly, with no pressed look and never a RightClick.
        ClickCell(m_current);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Both the old and the new cell repaint, so the focus outline moves.
    if (next != m_current) {
        update(CellRect(m_current));
        m_current = next;
        update(CellRect(m_current));
    }
}

void TovelSwatch::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Only the current cell repaints, since it is the only one whose look depends on focus.
    update(CellRect(m_current));
}

void TovelSwatch::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update(CellRect(m_current));
}

void TovelSwatch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    RedrawAll();
}

void TovelSwatch::mousePressEvent(QMouseEvent *event)
{
    // A second button pressed during a press is ignored; the first cell stays pressed.
    if (m_pressed >= 0)
        return;
    m_pressed = HitTest(event->position());
    if (m_pressed >= 0) {
        DrawCell(m_pressed);
        OnMouseMove(event->position(), true);
    }
}

void TovelSwatch::mouseMoveEvent(QMouseEvent *event)
{
    // Any held button counts, so moving off the pressed cell with any button held starts a drag.
    OnMouseMove(event->position(), event->buttons() != Qt::NoButton);
}

void TovelSwatch::leaveEvent(QEvent *event)
{
    // During a press, leaving the widget changes nothing; the release or the drag clears the
    // state.
    if (m_pressed < 0)
        OnMouseMove(QPointF(-1, -1), false);
    QWidget::leaveEvent(event);
}

void TovelSwatch::OnMouseMove(QPointF at, bool buttonHeld)
{
    const int hit = HitTest(at);
    if (!buttonHeld) {
        const int previous = m_hot;
        // Moving off every cell clears the previous cell's hover frame.
        if (hit < 0) {
            m_hot = -1;
            DrawCell(previous);
        } else if (hit != previous) {
            m_hot = hit;
            DrawCell(previous);
            DrawCell(hit);
        }
        return;
    }
    // Leaving the pressed cell starts the drag; there is no distance threshold.
    if (hit != m_pressed && m_pressed >= 0) {
        const int previous = m_hot;
        m_hot = -1;
        DrawCell(previous);
        StartDrag();
    }
}

void TovelSwatch::StartDrag()
{
    const int dragged = m_pressed;
    auto *data = new QMimeData;
    data->setText(ColorToHex(m_colors[dragged]));
    // QDrag::exec blocks until the data is dropped or the drag is cancelled, so the lines below
    // run after the drag is over.
    ExecDrag(data);
    // Dropped anywhere or cancelled: the cell is no longer pressed, and no click follows.
    m_pressed = -1;
    DrawCell(dragged);
}

Qt::DropAction TovelSwatch::ExecDrag(QMimeData *data)
{
    // QDrag takes ownership of the mime data, and only copying is offered.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    return drag->exec(Qt::CopyAction);
}

void TovelSwatch::ClickCell(int index)
{
    if (index < 0 || index >= m_colors.size())
        return;
    Q_EMIT Click(index, m_colors[index], ColorToHex(m_colors[index]));
}

void TovelSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // A release with no press, such as after a drag has cleared m_pressed, emits nothing but still
    // clears the hover. Any released button other than the left one emits RightClick.
    const int pressed = m_pressed;
    if (pressed >= 0) {
        const qint32 color = m_colors[pressed];
        if (event->button() == Qt::LeftButton)
            Q_EMIT Click(pressed, color, ColorToHex(color));
        else
            Q_EMIT RightClick(pressed, color, ColorToHex(color));
    }
    const int hot = m_hot;
    // Hover is cleared on every release, even with the pointer still over a cell, until the next
    // move sets it again.
    m_hot = -1;
    m_pressed = -1;
    DrawCell(hot);
    DrawCell(pressed);
}

void TovelSwatch::DragOver(int target, const QMimeData *data, QDropEvent *event)
{
    // A read-only swatch treats every position as off the grid, so nothing is highlighted and the
    // drag is ignored.
    if (m_readOnly)
        target = -1;
    // A drop target must be a cell, and the text must parse as colour text.
    const bool accept = target >= 0 && data && data->hasText() && HexToColor(data->text()) >= 0;
    const int previous = m_hot;
    m_hot = accept ? target : -1;
    DrawCell(previous);
    DrawCell(m_hot);
    // dragLeaveEvent passes no event, so it only clears the highlight.
    if (!event)
        return;
    if (accept && (event->possibleActions() & (Qt::CopyAction | Qt::MoveAction))) {
        // A proposed move is kept; any other proposal becomes a copy.
        event->setDropAction(event->proposedAction() == Qt::MoveAction ? Qt::MoveAction
                                                                       : Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TovelSwatch::dragEnterEvent(QDragEnterEvent *event)
{
    DragOver(HitTest(event->position()), event->mimeData(), event);
    // Colour text entering between cells is accepted so that moves onto cells keep arriving.
    if (!m_readOnly && event->mimeData()->hasText() && HexToColor(event->mimeData()->text()) >= 0)
        event->accept();
}

void TovelSwatch::dragMoveEvent(QDragMoveEvent *event)
{
    DragOver(HitTest(event->position()), event->mimeData(), event);
}

void TovelSwatch::dragLeaveEvent(QDragLeaveEvent *)
{
    DragOver(-1, nullptr, nullptr);
}

void TovelSwatch::dropEvent(QDropEvent *event)
{
    // The target is the cell DragOver last highlighted, not the drop position.
    const int cell = m_hot;
    if (cell < 0) {
        event->ignore();
        return;
    }
    event->setDropAction(event->proposedAction() == Qt::MoveAction ? Qt::MoveAction
                                                                   : Qt::CopyAction);
    event->accept();
    m_hot = -1;
    // m_hot is cleared first, so TakeColor's redraw shows the cell without the hover frame.
    TakeColor(cell, event->mimeData()->text());
}

bool TovelSwatch::TakeColor(int cell, const QString &text)
{
    const qint32 color = HexToColor(text);
    if (color < 0 || cell < 0 || cell >= m_colors.size()) {
        DrawCell(cell);
        return false;
    }
    m_colors[cell] = color;
    DrawCell(cell);
    // Change carries the cell, the colour number as decimal text and its colour text: pure red,
    // Rgb(255, 0, 0), gives "255" and "#FF0000".
    Q_EMIT Change(cell, QString::number(m_colors[cell]), ColorToHex(m_colors[cell]));
    return true;
}

void TovelSwatch::WriteProperties(QVariantMap &bag) const
{
    bag.insert(QStringLiteral("Colors"), Colors());
    bag.insert(QStringLiteral("Size"), m_size);
    bag.insert(QStringLiteral("Columns"), m_columns);
    bag.insert(QStringLiteral("Rows"), m_rows);
    // ReadOnly is written only when it is set; ReadProperties treats a missing entry as false.
    if (m_readOnly)
        bag.insert(QStringLiteral("ReadOnly"), true);
}

void TovelSwatch::ReadProperties(const QVariantMap &bag)
{
    // The colours are set first and the geometry after; each setter redraws the whole swatch.
    setColors(bag.value(QStringLiteral("Colors"), QString()).toString());
    bool ok = false;
    // Missing entries default to 16, 1 and 1, while values that do not convert to int leave the
    // current setting.
    const int size = bag.value(QStringLiteral("Size"), 16).toInt(&ok);
    if (ok)
        setSize(size);
    const int columns = bag.value(QStringLiteral("Columns"), 1).toInt(&ok);
    if (ok)
        setColumns(columns);
    const int rows = bag.value(QStringLiteral("Rows"), 1).toInt(&ok);
    if (ok)
        setRows(rows);
    // Read-only is set without a redraw because it changes no pixels.
    m_readOnly = bag.value(QStringLiteral("ReadOnly"), false).toBool();
}
