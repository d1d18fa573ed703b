#include "ui/main/SystemDesktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

bool SystemDesktop::OpenUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

bool SystemDesktop::StartProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

QString SystemDesktop::ClipboardText() const
{
    return QGuiApplication::clipboard()->text();
}
