/*
 * Reaches the desktop through Qt and outside programs. OpenInBrowser first asks xdg-settings for
 * the default browser, lets WebBrowser turn that answer into a desktop entry and a command, and
 * starts it detached; only if that gives nothing does it fall back to the desktop's default
 * handler for the address.
 */
#include "ui/main/SystemDesktop.h"

#include "app/ProductInfo.h"
#include "app/WebBrowser.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The desktop's own answer to "which is the web browser", as a desktop-file id; empty when it
// has none or cannot be asked.
QString DesktopBrowser()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-settings"));
    if (tool.isEmpty())
        return {};
    QProcess settings;
    // No input is given and errors are thrown away; only standard output is read as the answer.
    settings.setStandardInputFile(QProcess::nullDevice());
    settings.setStandardErrorFile(QProcess::nullDevice());
    settings.start(tool, {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    // A tool still running after three seconds is killed and given one more second to end, and
    // counts as no answer.
    if (!settings.waitForFinished(3000)) {
        settings.kill();
        settings.waitForFinished(1000);
        return {};
    }
    // A crash or a nonzero exit code also counts as no answer.
    if (settings.exitStatus() != QProcess::NormalExit || settings.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(settings.readAllStandardOutput()).trimmed();
}

} // namespace

bool SystemDesktop::OpenUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

bool SystemDesktop::OpenInBrowser(const QString &url)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString own = ProductInfo::DesktopFileName() + QStringLiteral(".desktop");
    const QString entry = WebBrowser::Find(DesktopBrowser(), own, environment);
    if (!entry.isEmpty()) {
        QStringList command = WebBrowser::Command(entry, url);
        if (!command.isEmpty()) {
            const QString program = command.takeFirst();
            // A program that fails to start falls through to the default-handler route below.
            if (QProcess::startDetached(program, command))
                return true;
        }
    }
    // No browser found: the desktop's default program, unless web pages would come back to us.
    const QString pageHandler =
        WebBrowser::DefaultHandler(QStringLiteral("text/html"), QString(), environment);
    // When the HTML handler's file name matches this program's own desktop entry, ignoring case,
    // false is returned rather than opening the page here.
    if (QFileInfo(pageHandler).fileName().compare(own, Qt::CaseInsensitive) == 0)
        return false;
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
