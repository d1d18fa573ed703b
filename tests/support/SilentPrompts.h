#pragma once

#include "app/Prompts.h"

// Answers every prompt with its default button and cancels every dialog, showing nothing.
class SilentPrompts : public Prompts
{
public:
    Answer Message(const QString &, Icon, Buttons, const QString &, Answer answer) override
    {
        return answer;
    }
    QString OpenFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFileName(const QString &, const QString &, const QString &,
                         const QString &) override
    {
        return {};
    }
};
