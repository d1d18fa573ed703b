#pragma once

#include "app/Desktop.h"

// The desktop as Qt reaches it: default programs, the web browser, detached processes, the
// clipboard.
class SystemDesktop : public Desktop
{
public:
    bool OpenUrl(const QString &url) override;
    // The browser the desktop names (xdg-settings), else the default handler of web addresses
    // read from the desktop's own lists; started with the address as an argument. With none
    // found, the desktop's default program for the address, unless that would be TovelStyle.
    bool OpenInBrowser(const QString &url) override;
    bool StartProgram(const QString &program, const QStringList &arguments) override;
    QString ClipboardText() const override;
};
