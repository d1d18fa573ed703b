#pragma once

#include <QString>

// What the program asks of the desktop when it must tell the user something or ask a question.
// The real program answers with message boxes and file dialogs; tests answer from a script and
// keep the texts they were shown.
class Prompts
{
public:
    enum class Icon { None, Information, Exclamation, Question, Critical };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompts() = default;

    // Shows a message box and returns the button the user chose. defaultAnswer names the button
    // that has the focus when the box opens.
    virtual Answer Message(const QString &text, Icon icon, Buttons buttons, const QString &title,
                           Answer defaultAnswer = Answer::Ok) = 0;
};
