/*
 * Paints a divider on an opaque widget. The button colour fills it, then a dark line and a light
 * one-pixel line engrave a rule: a vertical rule when the widget is narrower than tall, otherwise
 * a horizontal rule under the caption. MeasureCaption caches the caption's height whenever the
 * caption or font changes, and painting uses that height to centre the text and line together.
 * WriteProperties and ReadProperties keep the caption and font in a property map.
 */
#include "ui/widgets/TovelDivider.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

TovelDivider::TovelDivider(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new divider takes only the face name of its container's font.
    if (parent) {
        QFont own = font();
        own.setFamily(parent->font().family());
        setFont(own);
    }
}

void TovelDivider::setCaption(const QString &caption)
{
    m_caption = caption;
    MeasureCaption();
    update();
}

void TovelDivider::MeasureCaption()
{
    // An empty caption takes no height, so the rule sits at the middle: with a height of 17, top
    // is 8, and the lines fall on rows 7 and 8.
    m_captionHeight = m_caption.isEmpty() ? 0 : QFontMetrics(font()).height();
}

void TovelDivider::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        MeasureCaption();
        update();
    }
    QWidget::changeEvent(event);
}

void TovelDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    if (w < h) {
        painter.fillRect(QRect(w / 2 - 1, 0, 1, h), shadow);
        painter.fillRect(QRect(w / 2, 0, 1, h), highlight);
        return;
    }
    const int top = (h - m_captionHeight) / 2;
    painter.fillRect(QRect(0, top + m_captionHeight - 1, w, 1), shadow);
    painter.fillRect(QRect(0, top + m_captionHeight, w, 1), highlight);
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(QRect(0, top - 1, w, m_captionHeight), Qt::AlignLeft | Qt::AlignTop,
                         m_caption);
    }
}

void TovelDivider::WriteProperties(QVariantMap &bag) const
{
    if (!m_caption.isEmpty())
        bag.insert(QStringLiteral("Caption"), m_caption);
    bag.insert(QStringLiteral("Font"), font().toString());
}

void TovelDivider::ReadProperties(const QVariantMap &bag)
{
    QFont restored = font();
    // A missing Font entry falls back to the current font's own text, and unreadable text fails
    // fromString, so in both cases the font stays as it is.
    if (restored.fromString(bag.value(QStringLiteral("Font"), font().toString()).toString()))
        setFont(restored);
    setCaption(bag.value(QStringLiteral("Caption"), QString()).toString());
    update();
}
