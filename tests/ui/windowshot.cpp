// Not a test: starts the program on a file, selects a style, waits for the preview and saves a
// picture of the window, for a look by eye.
//   tovel_window_shot OUT.png [FILE [SELECTOR]]

#include "support/SilentPrompts.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"
#include "ui/main/SystemDesktop.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    SilentPrompts prompts;
    SystemDesktop desktop;
    Program program(prompts, desktop);
    program.Main(args.value(2), QCoreApplication::applicationDirPath(), QDir::tempPath());
    MainForm &window = *program.Window;
    if (args.size() > 3) {
        const auto found = window.StyleList->findItems(args.at(3), Qt::MatchExactly);
        if (!found.isEmpty())
            window.StyleList->setCurrentItem(found.constFirst());
    }
    if (args.size() > 4)
        window.resize(args.at(4).toInt(), args.value(5).toInt());
    QEventLoop wait;
    QObject::connect(window.PreviewWindow, &QWebEngineView::loadFinished, &wait, &QEventLoop::quit);
    QTimer::singleShot(8000, &wait, &QEventLoop::quit);
    wait.exec();
    QTimer::singleShot(500, &wait, &QEventLoop::quit);
    wait.exec();
    const bool saved = window.grab().save(args.at(1));
    window.close();
    return saved ? 0 : 1;
}
