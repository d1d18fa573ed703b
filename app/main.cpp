#include "app/ProductInfo.h"
#include "app/QuitOnSignals.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"
#include "ui/main/ProgramIcon.h"
#include "ui/main/SystemDesktop.h"
#include "ui/main/SystemPrompts.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TovelStyle"));
    // The desktop finds the window's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(ProductInfo::DesktopFileName());
    QApplication::setWindowIcon(ProgramIcon::Icon());
    // From here on a request to stop waits for the event loop, which then ends normally.
    const QuitOnSignals quitOnSignals;

    SystemPrompts prompts;
    SystemDesktop desktop;
    Program program(prompts, desktop);
    // Everything after the program name is one path, spaces and all.
    const QString arguments = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    program.Main(arguments, QCoreApplication::applicationDirPath(), QDir::tempPath(), false);
    prompts.setOwner(program.Window.get());
    program.Window->show();
    const int result = app.exec();
    program.State.DeletePreviewFile();
    return result;
}
