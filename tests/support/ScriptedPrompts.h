#pragma once

#include "app/Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>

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

    // One file dialog as it was asked for.
    struct Dialog
    {
        bool save;
        QString defaultExtension;
        QString filter;
        QString title;
        QString folder;
    };

    QList<Answer> answers;
    QList<Shown> shown;
    // Paths the file dialogs return in turn; an empty path or none left is a cancel.
    QStringList paths;
    QList<Dialog> dialogs;

    Answer Message(const QString &text, Icon icon, Buttons buttons, const QString &title,
                   Answer defaultAnswer = Answer::Ok) override
    {
        shown.append({text, icon, buttons, title, defaultAnswer});
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }

    QString OpenFileName(const QString &filter, const QString &title,
                         const QString &folder) override
    {
        dialogs.append({false, QString(), filter, title, folder});
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }

    QString SaveFileName(const QString &defaultExtension, const QString &filter,
                         const QString &title, const QString &folder) override
    {
        dialogs.append({true, defaultExtension, filter, title, folder});
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Shown &s : shown)
            texts.append(s.text);
        return texts;
    }
};
