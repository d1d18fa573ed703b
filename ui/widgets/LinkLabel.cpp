/*
 * Turns a QLabel into a link that works by mouse and keyboard. The constructor sets its look and
 * focus policy. A left-button release inside the label, or a key that PressesButton accepts, emits
 * Click. While it has focus, painting adds the style's focus outline over the label's own drawing.
 */
#include "ui/widgets/LinkLabel.h"

#include "ui/widgets/PressKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Room for the focus outline around the text.
    setMargin(1);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // The theme's link colour, which a dark theme makes light.
    setForegroundRole(QPalette::Link);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label's rectangle emits nothing, so pressing and then sliding off
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (PressesButton(event)) {
        Q_EMIT Click();
        // Returning here keeps the key from reaching QLabel.
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
