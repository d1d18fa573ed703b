#pragma once

#include <QKeyEvent>

// The keys that press a focused button as a click does: Space, Enter and Return, without a
// modifier (the keypad's Enter counts).
inline bool PressesButton(const QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
