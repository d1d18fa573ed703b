#pragma once

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QWidget>

// Plays a drag of data onto a control the way the desktop delivers one: it enters at a point,
// moves there, and is dropped when the control takes it. The result is the drop's action;
// IgnoreAction when the control refused the data.
inline Qt::DropAction DropOn(QWidget *target, QPoint at, const QMimeData &data,
                             Qt::DropActions offered = Qt::CopyAction)
{
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return Qt::IgnoreAction;
    }
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Drops plain text.
inline Qt::DropAction DropText(QWidget *target, QPoint at, const QString &text)
{
    QMimeData data;
    data.setText(text);
    return DropOn(target, at, data);
}
