#include "app/CommandLine.h"
#include "app/ProductInfo.h"
#include "app/QuitOnSignals.h"
#include "app/Translations.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"
#include "ui/main/ProgramIcon.h"
#include "ui/main/SystemDesktop.h"
#include "ui/main/SystemPrompts.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdio>

namespace {

void SetNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("TovelStyle"));
    QCoreApplication::setApplicationVersion(ProductInfo::VersionNumber());
}

// Prints what the command line asked for, or its error; the program's exit code.
int Print(const CommandLine::Result &result)
{
    const bool error = result.action == CommandLine::Action::Error;
    std::fputs(result.text.toLocal8Bit().constData(), error ? stderr : stdout);
    return error ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The web engine reports its set-up at every start; that goes into the session's log.
    // QT_LOGGING_RULES still turns it back on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments.append(QString::fromLocal8Bit(argv[i]));
    // --help and --version need no display.
    if (CommandLine::AsksForText(rawArguments)) {
        QCoreApplication app(argc, argv);
        SetNames();
        Translations::Install();
        return Print(CommandLine::Parse(QCoreApplication::arguments()));
    }

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    SetNames();
    Translations::Install();
    // The window system's own options are gone from these arguments.
    const CommandLine::Result commandLine = CommandLine::Parse(QApplication::arguments());
    if (commandLine.action != CommandLine::Action::Run)
        return Print(commandLine);
    // The desktop finds the window's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(ProductInfo::DesktopFileName());
    QApplication::setWindowIcon(ProgramIcon::Icon());
    // From here on a request to stop waits for the event loop, which then ends normally.
    const QuitOnSignals quitOnSignals;

    SystemPrompts prompts;
    SystemDesktop desktop;
    Program program(prompts, desktop);
    program.Main(QString(), QCoreApplication::applicationDirPath(), QDir::tempPath(), false);
    prompts.setOwner(program.Window.get());
    program.Window->show();
    // The file comes once the window shows: what reading it has to tell (removed comments, kept
    // bytes, a page not written properly) appears over the window, which owns the message.
    program.OpenCommandLineFile(commandLine.text);
    const int result = app.exec();
    program.State.DeletePreviewFile();
    return result;
}
