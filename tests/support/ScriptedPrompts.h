#pragma once

#include "app/Prompts.h"

#include <QList>
#include <QString>

// Answers prompts from a script and keeps everything it was shown, so tests can read the
// messages back. With no scripted answer left it gives the default button.
class ScriptedPrompts : public Prompts
{
public:
    struct Shown
    {
        QString text;
        Icon icon;
        Buttons buttons;
        QString title;
        Answer defaultAnswer;
    };

    QList<Answer> answers;
    QList<Shown> shown;

    Answer Message(const QString &text, Icon icon, Buttons buttons, const QString &title,
                   Answer defaultAnswer = Answer::Ok) override
    {
        shown.append({text, icon, buttons, title, defaultAnswer});
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Shown &s : shown)
            texts.append(s.text);
        return texts;
    }
};
