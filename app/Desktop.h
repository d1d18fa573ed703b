#pragma once

#include <QString>
#include <QStringList>

// What the program needs of the desktop beyond its own window: opening a file or an address
// with the user's default program or web browser, starting another program, and the clipboard's text.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // True when the desktop accepted the request.
    virtual bool OpenUrl(const QString &url) = 0;
    // Opens a file or an address in the user's web browser, never in TovelStyle itself (which
    // offers to open web pages); true when a browser started.
    virtual bool OpenInBrowser(const QString &url) = 0;
    // Starts a program with an argument list, never through a shell; true when it started.
    virtual bool StartProgram(const QString &program, const QStringList &arguments) = 0;
    // The clipboard's text; empty when it holds none.
    virtual QString ClipboardText() const = 0;
};
