/*
 * Draws a two-pixel sunken edge around a white canvas image, and turns mouse, keyboard and focus
 * events into the box's signals and its outline. The owner's areas decide whether the box takes
 * the focus. m_focusArea is the outlined area, which the arrow keys move through Neighbour.
 * m_chosen is the area the owner marks as chosen, and the outline jumps to it when it is set or
 * when the focus arrives. Mouse events are passed on, shifted by the edge, without any hit test. A
 * keyboard press and a screen reader's press both go through PressArea, so the owner gets both as
 * AreaPressed.
 */
#include "ui/editors/PictureBox.h"

#include "ui/editors/PictureBoxAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include <cstdlib>
#include <limits>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // Registers the accessibility factory before this box can be queried; Install does the
    // registration only once, however many boxes are made.
    PictureBoxAccessible::Install();
    // Tells Qt that paintEvent covers every pixel, so Qt need not clear the background first;
    // paintEvent keeps this by filling the whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setAreas(const QVector<Area> &areas)
{
    m_areas = areas;
    // The outline starts on the chosen area, clamped into range: with three areas and nothing
    // chosen (-1) it goes to 0, with 5 chosen it goes to 2, and with no areas it is -1.
    m_focusArea = areas.isEmpty() ? -1 : std::max(0, std::min(m_chosen, int(areas.size()) - 1));
    // Without areas there is nothing for the arrow keys to move to, so the box stays out of the
    // tab order.
    setFocusPolicy(areas.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void PictureBox::setChosenArea(int index)
{
    if (index == m_chosen)
        return;
    // An out-of-range index, such as -1 for no choice, is still stored and returned by ChosenArea;
    // only the outline and the screen reader event skip it.
    m_chosen = index;
    // The outline follows a choice made with the mouse.
    if (index >= 0 && index < m_areas.size())
        m_focusArea = index;
    update();
    // A screen reader that follows the picker hears the new choice.
    if (QAccessible::isActive() && index >= 0 && index < m_areas.size()) {
        QAccessible::State checked;
        checked.checked = true;
        // Asking the box's own accessible interface for the child creates and registers the area's
        // interface on first use.
        QAccessibleStateChangeEvent event(QAccessible::queryAccessibleInterface(this)->child(index),
                                          checked);
        QAccessible::updateAccessibility(&event);
    }
}

void PictureBox::PressArea(int index)
{
    // An index out of range, such as the -1 of a box without areas, emits nothing.
    if (index >= 0 && index < m_areas.size())
        Q_EMIT AreaPressed(index);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Every pixel of the control is painted, also those a scaled screen adds around the design
    // rectangle: nothing of what was shown there before stays.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // After the sunken edge is drawn, all further painting is clipped to the inside, so a canvas
    // larger than the inside cannot cover the edge.
    qDrawWinPanel(&painter, rect(), palette(), true);
    const QRect inside = rect().adjusted(Edge, Edge, -Edge, -Edge);
    painter.setClipRect(inside);
    painter.fillRect(inside, Qt::white);
    // Pixel for pixel, also when the screen is scaled.
    painter.drawImage(QRect(QPoint(Edge, Edge), m_canvas.size()), m_canvas);
    // The outline shows only while the box has the keyboard focus; the focus handlers repaint so
    // that it appears and goes.
    if (hasFocus() && m_focusArea >= 0 && m_focusArea < m_areas.size()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Area rects are measured inside the edge, so they are shifted by Edge into widget
        // coordinates and shrunk by one pixel on each side to keep the outline within the cell.
        focus.rect = m_areas[m_focusArea].rect.translated(Edge, Edge).adjusted(1, 1, -1, -1);
        focus.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

int PictureBox::Neighbour(int dx, int dy) const
{
    // With no valid outlined area there is no place to start from.
    if (m_focusArea < 0 || m_focusArea >= m_areas.size())
        return -1;
    const QPoint from = m_areas[m_focusArea].rect.center();
    int best = -1;
    int bestScore = std::numeric_limits<int>::max();
    for (int i = 0; i < m_areas.size(); ++i) {
        const QPoint way = m_areas[i].rect.center() - from;
        // Along the direction, and as little across it as there is.
        const int along = way.x() * dx + way.y() * dy;
        const int across = std::abs(way.x() * dy) + std::abs(way.y() * dx);
        // Areas level with or behind the outlined one (along <= 0) never count, so a key that
        // points past the last area does nothing.
        if (i == m_focusArea || along <= 0)
            continue;
        // Sideways distance counts double. Moving right, an area at (+21, 0) scores 21, and one at
        // (+21, +21) scores 21 + 2 x 21 = 63, so the area straight ahead wins. On equal scores the
        // lower index is kept.
        const int score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    // Keys with a modifier other than the keypad flag, such as Shift with an arrow, are left to
    // QWidget; keypad arrows still move the outline.
    if (m_areas.isEmpty() || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // PressArea checks the range, so a box whose outline is -1 emits nothing.
        PressArea(m_focusArea);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // When no area lies that way, the outline stays where it is.
    const int next = Neighbour(dx, dy);
    if (next >= 0) {
        m_focusArea = next;
        update();
        if (QAccessible::isActive()) {
            // Areas have no widgets of their own, so the focus move is reported for the area's
            // accessible child.
            QAccessibleEvent focus(QAccessible::queryAccessibleInterface(this)->child(next),
                                   QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Focus arriving puts the outline back on the chosen area, if there is one, so tabbing in
    // starts from the current choice.
    if (m_chosen >= 0 && m_chosen < m_areas.size())
        m_focusArea = m_chosen;
    update();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

QPointF PictureBox::Inside(const QMouseEvent *event) const
{
    // Positions are given in canvas pixels; a point on the left or top edge itself comes out
    // negative.
    return event->position() - QPointF(Edge, Edge);
}

// Press, move and release are passed on as they come, with no test against the areas; the owner
// maps the point to a choice.
void PictureBox::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT MouseDown(event->button(), Inside(event));
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT MouseMove(event->buttons(), Inside(event));
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT MouseUp(event->button(), Inside(event));
}
