/*
 * Paints a fixed note at set coordinates on a widget that lets the mouse through. Heading and Text
 * are static, so the same translated strings can be read without an instance.
 */
#include "ui/pages/WelcomePanel.h"

#include <QPainter>

namespace {

const QRect kWelcomeBox(16, 64, 225, 125);
const QRect kHeading(24, 72, 209, 17);
const QLine kWelcomeLine(24, 88, 232, 88);
const QRect kText(24, 94, 209, 91);

} // namespace

WelcomePanel::WelcomePanel(QWidget *parent) : QWidget(parent)
{
    // Clicks fall through to whatever lies beneath the note.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString WelcomePanel::Heading()
{
    return tr("Select or create a style to begin.");
}

QString WelcomePanel::Text()
{
    return tr("To edit a style, select one by clicking it on the list to the left, or create a new "
              "one by clicking the Style menu and then New Style.  For more information, press F1 "
              "or click the Help menu, then Help Contents.");
}

void WelcomePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    // A one-pixel pen outlines one pixel past a rectangle's size, so the box is shrunk by one. The
    // 225 by 125 box then ends at x 240, y 188.
    painter.drawRect(kWelcomeBox.adjusted(0, 0, -1, -1));
    painter.drawLine(kWelcomeLine);

    painter.setPen(palette().color(QPalette::ToolTipText));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(kHeading, Qt::AlignLeft | Qt::AlignTop, Heading());
    painter.setFont(font());
    painter.drawText(kText, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, Text());
}
