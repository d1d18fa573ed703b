/*
 * Implements a toggle button whose look is one of four states, set by the mouse, the keyboard and
 * its Value. Mouse events turn Qt buttons and modifiers into the class's bit flags, raise them as
 * signals and feed OnMouseMove, which picks the next state. The release decides whether a click
 * happened, and Press serves keys and accessibility. paintEvent draws from m_state alone, and
 * WriteProperties and ReadProperties move the configuration through a QVariantMap.
 */
#include "ui/widgets/ActiveCheck.h"

#include "ui/widgets/ColorValues.h"
#include "ui/widgets/PressKeys.h"
#include "ui/widgets/ToggleAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <QMouseEvent>
#include <QPainter>

using namespace ColorValues;

namespace {

// Combines every held button into the class's flags, so left and right together give 3. Press and
// release pass one button; a move passes the whole set.
int ButtonOf(Qt::MouseButtons buttons)
{
    int button = 0;
    if (buttons & Qt::LeftButton)
        button |= ActiveCheck::LeftButton;
    if (buttons & Qt::RightButton)
        button |= ActiveCheck::RightButton;
    if (buttons & Qt::MiddleButton)
        button |= ActiveCheck::MiddleButton;
    return button;
}

int ShiftOf(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ActiveCheck::ShiftKey;
    if (modifiers & Qt::ControlModifier)
        shift |= ActiveCheck::ControlKey;
    if (modifiers & Qt::AltModifier)
        shift |= ActiveCheck::AltKey;
    return shift;
}

} // namespace

// The background comes from the parent's palette, since the widget has none of its own yet;
// without a parent its default palette is used.
ActiveCheck::ActiveCheck(QWidget *parent)
    : QWidget(parent),
      // A new button takes its container's background colour.
      m_backColor(FromQColor((parent ? parent->palette() : palette()).color(backgroundRole())))
{
    // Tracking delivers moves with no button held, which OnMouseMove needs to raise the button
    // under a hovering pointer.
    setMouseTracking(true);
    // paintEvent covers every pixel itself, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(21, 21);
    ToggleAccessible::Install();
}

void ActiveCheck::Press()
{
    if (!isEnabled())
        return;
    m_value = !m_value;
    // Uses the same table as the release: the new Value and whether the pointer is over the
    // button.
    m_state = m_value ? (underMouse() ? Sunken : Shaded) : (underMouse() ? Raised : Flat);
    update();
    // Only the checked flag is set in the change mask told to screen readers.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    Q_EMIT Click();
}

void ActiveCheck::keyPressEvent(QKeyEvent *event)
{
    if (PressesButton(event)) {
        Press();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ActiveCheck::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The focus rectangle is drawn from hasFocus, so gaining or losing focus must repaint.
    update();
}

void ActiveCheck::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ActiveCheck::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // A null picture keeps the last size and place; only paintEvent's null check hides it.
    if (!picture.isNull()) {
        // The logical size is used, so a high-DPI pixmap is centred by its size on screen, not its
        // pixel count.
        const QSize size = picture.deviceIndependentSize().toSize();
        m_pictureWidth = size.width();
        m_pictureHeight = size.height();
        PlacePicture();
    }
    update();
}

void ActiveCheck::setBackColor(qint32 color)
{
    m_backColor = color;
    // The palette is changed too, so the focus rectangle's background matches the colour painted.
    QPalette own = palette();
    own.setColor(backgroundRole(), ToQColor(color));
    setPalette(own);
    update();
}

void ActiveCheck::setValue(bool value)
{
    // Keeps the hover part of the state, so Raised becomes Sunken and Flat becomes Shaded when set
    // true. Unlike Press, it raises no Click.
    if (value == m_value)
        return;
    m_value = value;
    if (value)
        m_state = m_state == Raised ? Sunken : Shaded;
    else
        m_state = m_state == Sunken ? Raised : Flat;
    update();
}

void ActiveCheck::PlacePicture()
{
    // Integer halves: a 16-pixel picture in a 21-pixel button starts at 10 - 8 = 2.
    m_pictureLeft = width() / 2 - m_pictureWidth / 2;
    m_pictureTop = height() / 2 - m_pictureHeight / 2;
}

bool ActiveCheck::Inside(float x, float y) const
{
    return x >= 0 && y >= 0 && x < width() && y < height();
}

// With only the left button held, the state is Sunken inside and Raised outside, and only after a
// press here. Any other button set leaves the state alone, and with none held it hovers Raised or
// Flat. A true Value overrides these with Sunken or Shaded.
void ActiveCheck::OnMouseMove(int button, int /*shift*/, float x, float y)
{
    const bool inside = Inside(x, y);
    State candidate;
    if (button == LeftButton) {
        if (!m_mouseHeld)
            return;
        candidate = inside ? Sunken : Raised;
    } else if (button != 0) {
        return;
    } else {
        candidate = inside ? Raised : Flat;
    }
    if (m_value)
        candidate = inside ? Sunken : Shaded;
    if (candidate == m_state)
        return;
    // Only a change of state repaints and raises MouseEnter or MouseExit, so repeated moves emit
    // nothing more.
    m_state = candidate;
    update();
    // Mouse tracking and the leave event tell the button when the pointer goes, so no
    // capture is held while it merely hovers.
    if (candidate == Flat || candidate == Shaded)
        Q_EMIT MouseExit();
    else
        Q_EMIT MouseEnter();
}

void ActiveCheck::mousePressEvent(QMouseEvent *event)
{
    const int button = ButtonOf(event->button());
    const int shift = ShiftOf(event->modifiers());
    const QPointF at = event->position();
    Q_EMIT MouseDown(button, shift, float(at.x()), float(at.y()));
    // Set after MouseDown and before the move, so a left press turns the state Sunken at once; a
    // right press changes nothing.
    m_mouseHeld = true;
    OnMouseMove(button, shift, float(at.x()), float(at.y()));
}

void ActiveCheck::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    OnMouseMove(ButtonOf(event->buttons()), ShiftOf(event->modifiers()), float(at.x()),
                float(at.y()));
}

void ActiveCheck::mouseReleaseEvent(QMouseEvent *event)
{
    const int button = ButtonOf(event->button());
    const int shift = ShiftOf(event->modifiers());
    const QPointF at = event->position();
    const bool inside = Inside(float(at.x()), float(at.y()));
    m_mouseHeld = false;
    // A click is a left release while Sunken, that is over the button after pressing it. Releasing
    // outside or with another button flips no Value.
    const bool clicked = m_state == Sunken && button == LeftButton;
    if (clicked)
        m_value = !m_value;
    if (m_value)
        m_state = inside ? Sunken : Shaded;
    else
        m_state = inside ? Raised : Flat;
    update();
    Q_EMIT MouseUp(button, shift, float(at.x()), float(at.y()));
    if (clicked)
        Q_EMIT Click();
}

void ActiveCheck::leaveEvent(QEvent *event)
{
    // A held button ignores the leave so the pressed look holds; the point -1, -1 counts as
    // outside, giving Flat or Shaded.
    if (!m_mouseHeld)
        OnMouseMove(0, 0, -1, -1);
    QWidget::leaveEvent(event);
}

void ActiveCheck::resizeEvent(QResizeEvent *event)
{
    PlacePicture();
    QWidget::resizeEvent(event);
    update();
}

void ActiveCheck::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void ActiveCheck::paintEvent(QPaintEvent *)
{
    // A disabled button always paints flat, and m_state stays Flat until the next mouse or value
    // change.
    if (!isEnabled())
        m_state = Flat;
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // The frame left around the background is covered by the edge.
    const QRect inner(QPoint(1, 1), QPoint(w - 2, h - 2));
    int shift = 0;
    int edge = 0;
    switch (m_state) {
    case Flat:
        painter.fillRect(QRect(0, 0, w, h), ToQColor(m_backColor));
        break;
    case Raised:
        painter.fillRect(inner, ToQColor(m_backColor));
        edge = RaisedInner;
        break;
    case Sunken:
        painter.fillRect(inner, ToQColor(m_backColor));
        edge = SunkenOuter;
        shift = 1;
        break;
    case Shaded:
        // Shaded mixes the background half and half with the 3D highlight colour.
        painter.fillRect(inner,
                         ToQColor(BlendColors(m_backColor, SystemColorNumber(Highlight3D), 0.5f)));
        edge = SunkenOuter;
        shift = 1;
        break;
    }
    if (!m_picture.isNull()) {
        if (isEnabled())
            painter.drawPixmap(m_pictureLeft + shift, m_pictureTop + shift, m_picture);
        else
            DrawDisabledPicture(m_picture, painter, m_pictureLeft, m_pictureTop, m_pictureWidth,
                                m_pictureHeight);
    }
    if (edge)
        DrawButtonEdge(painter, QRect(0, 0, w, h), edge, false, palette());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(2, 2, w - 4, h - 4);
        focus.backgroundColor = palette().color(backgroundRole());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ActiveCheck::WriteProperties(QVariantMap &bag) const
{
    // Keys equal to their defaults are skipped, so an empty map stands for an enabled button with
    // no picture, the button-face colour and Value false.
    if (!isEnabled())
        bag.insert(QStringLiteral("Enabled"), false);
    if (!m_picture.isNull())
        bag.insert(QStringLiteral("Picture"), m_picture);
    if (m_backColor != SystemColorNumber(ButtonFace))
        bag.insert(QStringLiteral("BackColor"), m_backColor);
    if (m_value)
        bag.insert(QStringLiteral("Value"), true);
}

void ActiveCheck::ReadProperties(const QVariantMap &bag)
{
    // Missing keys bring back the defaults, so an empty map resets every property and clears the
    // picture.
    setEnabled(bag.value(QStringLiteral("Enabled"), true).toBool());
    setPicture(bag.value(QStringLiteral("Picture")).value<QPixmap>());
    // The background colour is stored without repainting; the next paint uses it.
    bool ok = false;
    const qint32 back = bag.value(QStringLiteral("BackColor"), SystemColorNumber(ButtonFace)).toInt(&ok);
    // A value that is not a number leaves the colour as it was.
    if (ok)
        m_backColor = back;
    setValue(bag.value(QStringLiteral("Value"), false).toBool());
}
