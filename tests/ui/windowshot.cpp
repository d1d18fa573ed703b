// Not a test: starts the program as a user would, plays a few steps and saves a picture of the
// window, for a look by eye.
//   tovel_window_shot OUT.png [FILE] [--select LABEL] [--rename NEW] [--save-as PATH]
//                     [--reopen LABEL] [--size WxH] [--about ABOUT.png]
// Steps run in the order given; dialogs take their answers from the steps.

#include "support/ScriptedPrompts.h"
#include "ui/main/AboutForm.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"
#include "ui/main/SystemDesktop.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

namespace {

void WaitForPreview(MainForm &window)
{
    QEventLoop wait;
    QObject::connect(window.PreviewWindow, &QWebEngineView::loadFinished, &wait, &QEventLoop::quit);
    QTimer::singleShot(8000, &wait, &QEventLoop::quit);
    wait.exec();
    QTimer::singleShot(300, &wait, &QEventLoop::quit);
    wait.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString out = args.takeFirst();
    const QString file = !args.isEmpty() && !args.first().startsWith(QLatin1String("--"))
                             ? args.takeFirst()
                             : QString();
    ScriptedPrompts prompts;
    SystemDesktop desktop;
    Program program(prompts, desktop);
    program.Main(file, QCoreApplication::applicationDirPath(), QDir::tempPath());
    MainForm &window = *program.Window;
    QTextStream log(stdout);
    for (int i = 0; i + 1 < args.size(); i += 2) {
        const QString step = args.at(i);
        const QString value = args.at(i + 1);
        if (step == QLatin1String("--select")) {
            const auto found = window.StyleList->findItems(value, Qt::MatchExactly);
            if (!found.isEmpty())
                window.StyleList->setCurrentItem(found.constFirst());
        } else if (step == QLatin1String("--rename")) {
            window.AfterLabelEdit(value);
            window.StyleList->currentItem()->setText(0, value);
            window.ResortTimerTick();
        } else if (step == QLatin1String("--save-as")) {
            prompts.paths = {value};
            window.Action(QStringLiteral("SaveFileAsItem"))->trigger();
        } else if (step == QLatin1String("--reopen")) {
            program.DocumentOperations.OpenDocument(program.State.DocumentPath);
            const auto found = window.StyleList->findItems(value, Qt::MatchExactly);
            if (!found.isEmpty())
                window.StyleList->setCurrentItem(found.constFirst());
        } else if (step == QLatin1String("--about")) {
            AboutForm about(desktop, &window);
            about.show();
            about.grab().save(value);
        } else if (step == QLatin1String("--size")) {
            const QStringList wh = value.split(QLatin1Char('x'));
            window.resize(wh.value(0).toInt(), wh.value(1).toInt());
        }
        window.StyleList->scrollToItem(window.StyleList->currentItem());
    }
    WaitForPreview(window);
    for (const QString &text : prompts.Texts())
        log << "message: " << text << '\n';
    log << "title: " << window.windowTitle() << '\n';
    const bool saved = window.grab().save(out);
    program.State.DocumentModified = false;
    window.close();
    return saved ? 0 : 1;
}
