// Not a test: starts the program as a user would, plays a few steps and saves a picture of the
// window, for a look by eye.
//   tovel_window_shot OUT.png [FILE] [--select LABEL] [--rename NEW] [--save-as PATH]
//                     [--reopen LABEL] [--size WxH] [--about ABOUT.png] [--expand LABEL]
//                     [--keys "Tab Down F2 ..."] [--type TEXT] [--shot STEP.png] [--page N]
//                     [--menu NAME] [--dark]
// Steps run in the order given; dialogs take their answers from the steps. --keys presses
// keys as the keyboard would, each followed by a report of where the focus is; --type types
// text into the focused control; --shot saves a picture of the window as it is then; --page
// presses the page button of page N; --menu opens the menu of that object name ("EditMenu")
// under its title, and the pictures taken while it is open show it over the window. --dark
// shows the window in a dark theme.

#include "model/StyleObject.h"
#include "support/DarkPalette.h"
#include "support/ScriptedPrompts.h"
#include "ui/main/AboutForm.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"
#include "ui/main/SystemDesktop.h"
#include "ui/main/SystemPrompts.h"
#include "app/Translations.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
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

// Lets the window and the browser take in what the last key did.
void Settle()
{
    QEventLoop wait;
    QTimer::singleShot(150, &wait, &QEventLoop::quit);
    wait.exec();
}

// The window's picture, with the menu that is open drawn where it stands over the window.
QImage Picture(MainForm &window, QMenu *openMenu)
{
    QImage picture = window.grab().toImage();
    if (openMenu && openMenu->isVisible()) {
        const QPoint at = window.mapFromGlobal(openMenu->pos());
        QImage menu = openMenu->grab().toImage();
        // The window's picture is as large as the window: the menu is drawn on a larger sheet
        // when it reaches beyond.
        const QRect all = QRect(QPoint(0, 0), picture.size()).united(QRect(at, menu.size()));
        QImage sheet(all.size(), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.drawImage(-all.topLeft(), picture);
        painter.drawImage(at - all.topLeft(), menu);
        painter.end();
        picture = sheet;
    }
    return picture;
}

QString FocusReport(const MainForm &window, const AppState &state)
{
    QWidget *focus = QApplication::focusWidget();
    QString name = QStringLiteral("(none)");
    if (focus) {
        QWidget *named = window.PreviewWindow->isAncestorOf(focus) ? window.PreviewWindow : focus;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(named);
        name = face ? face->text(QAccessible::Name) : named->objectName();
    }
    return QStringLiteral("focus: %1 | current style: %2")
        .arg(name, state.CurrentStyle ? state.CurrentStyle->Selector() : QStringLiteral("(none)"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The window in the user's language, as the program shows it.
    Translations::Install();
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString out = args.takeFirst();
    // A dark theme, as a desktop's dark colour scheme gives one.
    if (args.removeAll(QStringLiteral("--dark")) > 0)
        QApplication::setPalette(DarkPalette());
    const QString file = !args.isEmpty() && !args.first().startsWith(QLatin1String("--"))
                             ? args.takeFirst()
                             : QString();
    // A registry store of its own unless one is named: the pictures do not depend on the
    // window places and recent files of earlier runs, and leave none behind.
    QTemporaryDir registry;
    if (qEnvironmentVariableIsEmpty("TOVELSTYLE_REGISTRY_DIR"))
        qputenv("TOVELSTYLE_REGISTRY_DIR", registry.path().toLocal8Bit());
    ScriptedPrompts prompts;
    SystemDesktop desktop;
    Program program(prompts, desktop);
    program.Main(file, QCoreApplication::applicationDirPath(), QDir::tempPath());
    MainForm &window = *program.Window;
    QTextStream log(stdout);
    QMenu *openMenu = nullptr;
    for (int i = 0; i + 1 < args.size(); i += 2) {
        const QString step = args.at(i);
        const QString value = args.at(i + 1);
        if (step == QLatin1String("--select")) {
            // Entries inside opened blocks count too.
            const auto found =
                window.StyleList->findItems(value, Qt::MatchExactly | Qt::MatchRecursive);
            if (!found.isEmpty())
                window.StyleList->setCurrentItem(found.constFirst());
        } else if (step == QLatin1String("--expand")) {
            for (QTreeWidgetItem *node :
                 window.StyleList->findItems(value, Qt::MatchExactly | Qt::MatchRecursive))
                node->setExpanded(true);
        } else if (step == QLatin1String("--page")) {
            if (QAction *button = window.PageButton(value.toInt()))
                button->trigger();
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
        } else if (step == QLatin1String("--message")) {
            // The last message shown, as the real message box draws it.
            if (!prompts.shown.isEmpty()) {
                const ScriptedPrompts::Shown &last = prompts.shown.constLast();
                QHash<QAbstractButton *, Prompts::Answer> answers;
                const auto box = SystemPrompts::CreateMessageBox(&window, last.text, last.icon, last.buttons,
                                                                 last.title, last.defaultAnswer, answers);
                box->show();
                Settle();
                box->grab().save(value);
            }
            continue;
        } else if (step == QLatin1String("--keys")) {
            window.activateWindow();
            Settle();
            for (const QString &key : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QKeyCombination combination = QKeySequence::fromString(key)[0];
                QTest::keyClick(static_cast<QWidget *>(nullptr), combination.key(),
                                combination.keyboardModifiers());
                Settle();
                log << key << " -> " << FocusReport(window, program.State) << '\n';
            }
            continue;
        } else if (step == QLatin1String("--type")) {
            window.activateWindow();
            Settle();
            QTest::keyClicks(static_cast<QWidget *>(nullptr), value);
            Settle();
            continue;
        } else if (step == QLatin1String("--shot")) {
            WaitForPreview(window);
            Picture(window, openMenu).save(value);
            continue;
        } else if (step == QLatin1String("--menu")) {
            openMenu = window.findChild<QMenu *>(value);
            if (openMenu) {
                const QRect title = window.menuBar()->actionGeometry(openMenu->menuAction());
                openMenu->popup(window.menuBar()->mapToGlobal(title.bottomLeft()));
                Settle();
            }
            continue;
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
    const bool saved = Picture(window, openMenu).save(out);
    program.State.DocumentModified = false;
    window.close();
    return saved ? 0 : 1;
}
