#include "ui/editors/PictureBox.h"

#include "ui/editors/PictureBoxAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    PictureBoxAccessible::Install();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setAreas(const QVector<Area> &areas)
{
    m_areas = areas;
}

void PictureBox::setChosenArea(int index)
{
    if (index == m_chosen)
        return;
    m_chosen = index;
    // A screen reader that follows the picker hears the new choice.
    if (QAccessible::isActive() && index >= 0 && index < m_areas.size()) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(QAccessible::queryAccessibleInterface(this)->child(index),
                                          checked);
        QAccessible::updateAccessibility(&event);
    }
}

void PictureBox::PressArea(int index)
{
    if (index >= 0 && index < m_areas.size())
        Q_EMIT AreaPressed(index);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
    const QRect inside = rect().adjusted(Edge, Edge, -Edge, -Edge);
    painter.setClipRect(inside);
    painter.fillRect(inside, Qt::white);
    // Pixel for pixel, also when the screen is scaled.
    painter.drawImage(QRect(QPoint(Edge, Edge), m_canvas.size()), m_canvas);
}

QPointF PictureBox::Inside(const QMouseEvent *event) const
{
    return event->position() - QPointF(Edge, Edge);
}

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
