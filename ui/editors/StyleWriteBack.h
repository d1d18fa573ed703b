#pragma once

#include <QString>

// Where an editor writes a user's change: the main window stores the value, trimmed, in the
// current style (an empty value removes the attribute) and refreshes the code view and the
// preview, at once or, when wait is true, a second after the last of a run of typed changes.
// While the window is loading its editors, or when no style is current, the call does nothing.
class StyleWriteBack
{
public:
    virtual ~StyleWriteBack() = default;

    virtual void UpdateStyle(const QString &cssAttribute, const QString &value, bool wait) = 0;
};
