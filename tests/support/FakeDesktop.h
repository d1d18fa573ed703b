#pragma once

#include "app/Desktop.h"

#include <QString>
#include <QStringList>

// Records what the program asked of the desktop; starts no program, holds a clipboard text.
class FakeDesktop : public Desktop
{
public:
    QStringList opened;
    QStringList browsed; // what was asked to open in the web browser
    bool openSucceeds = true;
    QString clipboard;

    bool OpenUrl(const QString &url) override
    {
        opened.append(url);
        return openSucceeds;
    }
    bool OpenInBrowser(const QString &url) override
    {
        browsed.append(url);
        return openSucceeds;
    }
    bool StartProgram(const QString &, const QStringList &) override { return false; }
    QString ClipboardText() const override { return clipboard; }
};
