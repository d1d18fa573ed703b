#pragma once

#include <QString>

// What the program asks of the user: message boxes and the open and save dialogs. The real
// program shows them; tests answer from a script and keep the texts they were shown.
class Prompts
{
public:
    enum class Icon { None, Information, Exclamation, Question, Critical };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, OverwriteReloadCancel };
    enum class Answer { Ok, Cancel, Yes, No, Overwrite, Reload };

    virtual ~Prompts() = default;

    // Shows a message box and returns the button the user chose. defaultAnswer names the button
    // that has the focus when the box opens.
    virtual Answer Message(const QString &text, Icon icon, Buttons buttons, const QString &title,
                           Answer defaultAnswer = Answer::Ok) = 0;

    // The open and save dialogs. A filter lists description and pattern pairs, every element
    // separated from the next by "|". The dialog starts in folder (empty: wherever the dialog
    // likes). The result is the chosen path, empty when cancelled.
    virtual QString OpenFileName(const QString &filter, const QString &title,
                                 const QString &folder) = 0;
    // Proposes no name; asks before an existing file is overwritten.
    virtual QString SaveFileName(const QString &defaultExtension, const QString &filter,
                                 const QString &title, const QString &folder) = 0;
};
