/*
 * Drives the stylesheet editor's main window end to end under QtTest. Each test builds a fresh
 * Program around scripted prompts and a fake desktop, so messages, browser launches and clipboard
 * reads are recorded instead of shown. init gives every test its own temporary folder and registry
 * folder, and Start runs Main with that folder as the program's temp folder. cleanup clears the
 * modified flag before closing, so teardown meets no save question. Helpers in the anonymous
 * namespace read list labels, accessible names and the open in-place editor, and ask a web engine
 * page for computed styles and rule counts. Window() and State() dereference the program, so each
 * test calls Start before using them.
 */
#include "app/Desktop.h"
#include "app/FBRegistry.h"
#include "app/PreviewPage.h"
#include "model/StyleSheetObject.h"
#include "support/FakeDesktop.h"
#include "support/AccessKeys.h"
#include "support/DarkPalette.h"
#include "support/Files.h"
#include "support/ScriptedPrompts.h"
#include "ui/main/AboutForm.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"
#include "ui/main/SystemDesktop.h"
#include "ui/main/SystemPrompts.h"
#include "ui/main/ToolbarIcons.h"
#include "ui/pages/ColorArea.h"
#include "ui/editors/CSSText.h"
#include "ui/editors/PropertyEditor.h"
#include "ui/pages/EditorPanel.h"
#include "ui/pages/WelcomePanel.h"
#include "ui/widgets/ColorTextBox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

namespace {

using Answer = Prompts::Answer;

// Message texts the window is expected to show, compared word for word with what the scripted
// prompts record; a change to either side breaks those comparisons.
const QString kSavePrompt = QStringLiteral(
    "This document has been modified.  Would you like to save it before closing it?");
// Refusal shown when a new name is empty or holds only blanks.
const QString kNoName = QStringLiteral("You must give this style a name.");
// Refusal shown when a rename gives a selector that another style of the same sheet already has.
const QString kDuplicate = QStringLiteral(
    "There is already a style in this stylesheet with this name.  You cannot have two styles "
    "with the same name.  Please choose a different name for this style.");
// Refusal shown for names that read as numbers, such as 42, 1e3 or -4.5 in the rename table.
const QString kInvalid =
    QStringLiteral("You cannot give this name to a style.  (The selector you typed is invalid.)");
// Question asked by RemoveStyle; answering No leaves the sheet and the modified flag unchanged.
const QString kRemove = QStringLiteral(
    "Are you sure you wish to permanently remove this style from the stylesheet?");


// Returns the texts of the top-level entries in display order, so a comparison also checks
// sorting; children of opened blocks are not included.
QStringList Labels(const QTreeWidget *list)
{
    QStringList labels;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        labels.append(list->topLevelItem(i)->text(0));
    return labels;
}

// Returns the name a screen reader would read for the widget.
QString AccessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessibility interface yields a marker text that matches no expected
    // name, so the caller's comparison fails with a readable value.
    return face ? face->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

// The in-place editor that is open in the style list; a closed one may wait for deletion.
QLineEdit *OpenEditor(const QTreeWidget *list)
{
    // Each rename can leave an earlier editor behind as a hidden child, so only a visible editor
    // counts; findChildren searches every depth of the list.
    for (QLineEdit *editor : list->findChildren<QLineEdit *>()) {
        if (editor->isVisible())
            return editor;
    }
    // Null when no edit is open, which the rename tests use to check that save or close committed
    // the editor.
    return nullptr;
}

// Whether the "Please wait..." label shows each time the list is hidden.
class WaitLabelProbe : public QObject
{
public:
    // Watches the list through an event filter; the probe must outlive every hide it should
    // record, and it does not own the label.
    WaitLabelProbe(QWidget *list, QWidget *label) : m_label(label) { list->installEventFilter(this); }
    // One entry per Hide event of the list, true when the label was visible at that moment; it
    // stays empty if the list never hid.
    QList<bool> shownWhileHidden;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only Hide is sampled, so the label has to be shown before the list goes, not after.
        if (event->type() == QEvent::Hide)
            shownWhileHidden.append(m_label->isVisible());
        // Returning false lets the list handle the event as usual.
        return false;
    }

private:
    QWidget *m_label;
};

// A property of the rendered sample's computed style, asked in a script world of the test's own.
QString ComputedStyle(QWebEngineView *view, const QString &property)
{
    // runJavaScript answers asynchronously; the callback fills value and answered, and qWaitFor
    // spins the event loop until it has run.
    QString value;
    bool answered = false;
    // The element with class QZPreview is the rendered sample. The property is appended as a
    // JavaScript member name, so callers pass camel case, for example backgroundImage.
    view->page()->runJavaScript(
        QStringLiteral("getComputedStyle(document.querySelector('.QZPreview')).") + property,
        QWebEngineScript::ApplicationWorld, [&](const QVariant &result) {
            value = result.toString();
            answered = true;
        });
    // An answer that never comes shows in the caller's comparison.
    if (!QTest::qWaitFor([&] { return answered; }, 60000))
        return QStringLiteral("<no answer>");
    return value;
}

// The number of rules a browser reads in a stylesheet, those inside groups counted too.
int BrowserRuleCount(const QString &css)
{
    // A page of its own, with no view, parses the stylesheet inside a style element, so the count
    // reflects what the engine kept and not the source text.
    QWebEnginePage page;
    bool loaded = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&] { loaded = true; });
    page.setHtml(QStringLiteral("<!DOCTYPE html><html><head><style>") + css +
                 QStringLiteral("</style></head><body></body></html>"));
    // -1 means the page never finished loading and -2 that the script never answered; neither can
    // be a real count, so the caller's comparison shows which step failed.
    if (!QTest::qWaitFor([&] { return loaded; }, 60000))
        return -1;
    int count = -1;
    bool answered = false;
    // The script walks cssRules recursively: each rule counts once, and a grouping rule such as
    // @media also adds the rules inside it. Example: "p{} @media(x){a{} b{}}" gives 1 + 1 + 2 = 4.
    page.runJavaScript(QStringLiteral(
                           "(function () { function n(rules) { let c = 0; for (const r of rules) "
                           "{ c++; if (r.cssRules) c += n(r.cssRules); } return c; } "
                           "return n(document.styleSheets[0].cssRules); })()"),
                       QWebEngineScript::ApplicationWorld, [&](const QVariant &result) {
                           count = result.toInt();
                           answered = true;
                       });
    if (!QTest::qWaitFor([&] { return answered; }, 60000))
        return -2;
    return count;
}

} // namespace

// Each private slot is one test or its _data table. QtTest calls init before each test and cleanup
// after it, so no program, queued answer or temporary file carries over between tests.
class TestMainForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsWithAnEmptyDocument();
    void startsOnTheCommandLinePath_data();
    void startsOnTheCommandLinePath();
    void startUpNoticesComeOverTheWindow();
    void closingAsksAndRemovesThePreviewFile();
    void resizeStepKeepsTheLayout_data();
    void resizeStepKeepsTheLayout();
    void menusAndShortcuts_data();
    void menusAndShortcuts();
    void fileToolbarRunsCommandsByKey();
    void listIsSortedAndSelectionLoadsTheStyle();
    void newStyleTakesTheNextFreeName();
    void renameChecks_data();
    void renameChecks();
    void renameInPlaceAndResort();
    void removeAsksAndMovesTheSelection();
    void keepFormattingIsRememberedAndChangesAreMarked();
    void rulesInsideBlocksAreEditedInPlace();
    void captionsFitInTheDesignFace();
    void aRuleInsideABlockOfARealStylesheet_data();
    void aRuleInsideABlockOfARealStylesheet();
    void newFromClipboard();
    void previewWaitsForAPauseInTyping();
    void dropsOpenExactlyOneFile_data();
    void dropsOpenExactlyOneFile();
    void helpAndPreviewInBrowser();
    void helpOpensTheInstalledPage();
    void systemDesktopStartsTheBrowserNotUs();
    void previewRendersTheStyle();
    void aboutBox();
    void dialogFiltersInQtForm_data();
    void dialogFiltersInQtForm();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void focusAloneSelectsNothing_data();
    void focusAloneSelectsNothing();
    void everyWayOfSelectingLoadsTheStyle();
    void resortScrollsTheSelectionIntoView();
    void openRenameIsCommittedBeforeSaveOrClose();
    void accessibleNames_data();
    void accessibleNames();
    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
    void waitLabelShowsOnlyWhileTheListIsHidden();
    void pressedPageButtonStaysPressed_data();
    void pressedPageButtonStaysPressed();
    void pageKeysAndScreenReaderSwitchPages_data();
    void pageKeysAndScreenReaderSwitchPages();
    void menuKeysAreNotTakenByCaptions();
    void pageIconsShowOnADarkTheme();

private:
    // Builds a new Program around the shared prompts and desktop and runs Main. The program folder
    // is where the help page path comes from; it defaults to /opt/tovel.
    void Start(const QString &arguments = QString(),
               const QString &programFolder = QStringLiteral("/opt/tovel"));
    // Always writes to doc.css in the temporary folder, so tests that save read that same file
    // back.
    void OpenText(const QByteArray &css);
    // Selects the top-level entry with exactly this text, which loads the style into the pages.
    void Select(const QString &label);
    // Keyboard tests need the window active; returns false if the window system does not activate
    // it in time, so callers QVERIFY the result.
    bool Activate();
    QWidget *Control(const QString &name);
    QString StopName(const QWidget *focus);
    // Both accessors dereference m_program, so they are valid only after Start and before cleanup.
    MainForm &Window() { return *m_program->Window; }
    AppState &State() { return m_program->State; }

    // Fresh folders per test; the registry folder is handed over through an environment variable
    // in init.
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<QTemporaryDir> m_registry;
    // Records every message shown and answers from its queue of answers; reset in init so that
    // each test starts with none.
    ScriptedPrompts m_prompts;
    // Stands in for the browser launcher, link opener and clipboard; tests set clipboard and
    // openSucceeds and read browsed and opened.
    FakeDesktop m_desktop;
    // Created by Start and destroyed in cleanup after its window is closed.
    std::unique_ptr<Program> m_program;
};

void TestMainForm::init()
{
    // This folder is also passed to Main as the temp folder, so the preview file is created here.
    m_temp = std::make_unique<QTemporaryDir>();
    m_registry = std::make_unique<QTemporaryDir>();
    // Set before any Program exists and removed in cleanup, so each test gets a registry folder of
    // its own.
    qputenv("TOVELSTYLE_REGISTRY_DIR", m_registry->path().toLocal8Bit());
    // Reassigning drops the answers and records left over from the previous test.
    m_prompts = ScriptedPrompts();
    m_desktop = FakeDesktop();
}

void TestMainForm::cleanup()
{
    // Clearing the modified flag first keeps close from asking to save during teardown.
    if (m_program && m_program->Window) {
        State().DocumentModified = false;
        Window().close();
    }
    // The program is destroyed before its temporary folders are removed.
    m_program.reset();
    qunsetenv("TOVELSTYLE_REGISTRY_DIR");
    m_temp.reset();
    m_registry.reset();
}

void TestMainForm::Start(const QString &arguments, const QString &programFolder)
{
    m_program = std::make_unique<Program>(m_prompts, m_desktop);
    // The arguments arrive as one command-line string, followed by the program folder and the
    // folder for the preview file.
    m_program->Main(arguments, programFolder, m_temp->path());
}

void TestMainForm::OpenText(const QByteArray &css)
{
    const QString path = m_temp->filePath("doc.css");
    WriteBytes(path, css);
    // Goes through the same open path as the File menu, so tidy-read notices and save questions
    // appear just as they would for a user.
    m_program->DocumentOperations.OpenDocument(path);
}

void TestMainForm::Select(const QString &label)
{
    // findItems without MatchRecursive searches top-level entries only, so this helper cannot
    // select a rule inside a block.
    const QList<QTreeWidgetItem *> found = Window().StyleList->findItems(label, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    // Making the entry current is what selects it and loads its style.
    Window().StyleList->setCurrentItem(found.constFirst());
}

bool TestMainForm::Activate()
{
    Window().activateWindow();
    return QTest::qWaitForWindowActive(&Window());
}

// A control of the window by name: a toolbar button by its action's name, else the widget's.
QWidget *TestMainForm::Control(const QString &name)
{
    // Toolbar buttons built from actions have no object name of their own, so the action's name is
    // used to find them.
    if (QAction *action = Window().Action(name)) {
        // An action can also be associated with menus; only the first tool button among its
        // objects is returned.
        for (QObject *widget : action->associatedObjects()) {
            if (auto *button = qobject_cast<QToolButton *>(widget))
                return button;
        }
    }
    // Falls back to a search of the whole window by object name; null when neither search finds
    // anything.
    return Window().findChild<QWidget *>(name);
}

// The name of the control that holds the focus; the preview's inner surface counts as the preview.
QString TestMainForm::StopName(const QWidget *focus)
{
    if (!focus)
        return QStringLiteral("<none>");
    // The web view passes focus to an inner widget without a name of its own, so anything inside
    // the view reports as the view.
    if (Window().PreviewWindow->isAncestorOf(focus))
        return QStringLiteral("PreviewWindow");
    // An unnamed tool button reports its action's name, the same name Control accepts, so visited
    // stops and expected names can be compared directly.
    if (auto *button = qobject_cast<const QToolButton *>(focus);
        button && button->objectName().isEmpty() && button->defaultAction())
        return button->defaultAction()->objectName();
    return focus->objectName();
}

void TestMainForm::startsWithAnEmptyDocument()
{
    Start();
    MainForm &w = Window();
    QCOMPARE(w.windowTitle(), QStringLiteral("TovelStyle"));
    QVERIFY(w.isVisible());
    QCOMPARE(w.StyleList->topLevelItemCount(), 0);
    QCOMPARE(w.CodeBox->toPlainText(), QString());
    QCOMPARE(State().CurrentStyle, nullptr);
    // The help page path is the program folder given to Start joined with the page's file name.
    QCOMPARE(State().HelpFilePath, QStringLiteral("/opt/tovel/TovelStyle.html"));

    // The preview file is the welcome page, in the temporary folder under a "QZ-" name.
    const QFileInfo preview(State().PreviewFilePath);
    QCOMPARE(preview.absolutePath(), QFileInfo(m_temp->path()).absoluteFilePath());
    QVERIFY(preview.fileName().startsWith(QLatin1String("QZ-")));
    QVERIFY(ReadBytes(State().PreviewFilePath).contains("<title>Welcome to TovelStyle</title>"));
    // The view loads asynchronously; the long timeout allows for the web engine's first start.
    QTRY_COMPARE_WITH_TIMEOUT(w.PreviewWindow->url(), QUrl::fromLocalFile(State().PreviewFilePath),
                              60000);
    // Scripts are off in the preview; the helpers that read it run their scripts in a separate
    // world.
    QCOMPARE(w.PreviewWindow->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled),
             false);
    // Files dropped on the preview go to the window, not to the browser's surface.
    QTRY_VERIFY(!w.PreviewWindow->findChildren<QWidget *>().isEmpty());
    for (const QWidget *surface : w.PreviewWindow->findChildren<QWidget *>())
        QVERIFY(!surface->acceptDrops());

    // No style: only the commands that need none are enabled, and the welcome note shows.
    QVERIFY(w.StyleMenu->isEnabled());
    QVERIFY(w.Action("FileToolbar.AddStyle")->isEnabled());
    // With no current style, every command that acts on one must stay disabled.
    for (const char *name : {"FileToolbar.RemoveStyle", "FileToolbar.Preview", "RemoveStyleItem",
                             "RenameStyleItem", "PreviewStyleItem"})
        QVERIFY2(!w.Action(name)->isEnabled(), name);
    // Pages are numbered 1 to 6, while PropertyFrame is indexed from 0.
    for (int page = 1; page <= 6; ++page) {
        QVERIFY(!w.PageButton(page)->isEnabled());
        QVERIFY(!w.PageButton(page)->isChecked());
        QVERIFY(!w.PropertyFrame[page - 1]->isVisible());
    }
    QVERIFY(w.Welcome->isVisible());
    // The wait label sits exactly over the list so that it can stand in its place while the list
    // is hidden.
    QVERIFY(w.FakeStyleList->geometry() == w.StyleList->geometry());

    // The window shows the program's own icon, the picture its desktop entry shows.
    const auto format = QImage::Format_ARGB32_Premultiplied;
    const QImage programIcon =
        QImage(QStringLiteral(":/ProgramIcon/48.png")).convertToFormat(format);
    QVERIFY(!programIcon.isNull());
    QCOMPARE(w.windowIcon().pixmap(48, 48).toImage().convertToFormat(format), programIcon);

    // The program's path is registered under the application paths.
    FBRegistry registry;
    // The key's default value, read with an empty name, must hold the running executable's path
    // with native separators.
    registry.setRootPath(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\"
                                        "CurrentVersion\\App Paths\\TovelStyle.exe"));
    QCOMPARE(registry.Value(QString()), QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
}

void TestMainForm::startsOnTheCommandLinePath_data()
{
    // %1 is replaced by a path that contains spaces. Two quoted paths are more than one file, so
    // nothing opens and one message is shown.
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<bool>("opens");
    QTest::newRow("quoted, with spaces") << "\"%1\"" << true;
    QTest::newRow("unquoted, with spaces") << "%1" << true;
    QTest::newRow("two quoted paths") << "\"%1\" \"%1\"" << false;
}

void TestMainForm::startsOnTheCommandLinePath()
{
    QFETCH(QString, arguments);
    QFETCH(bool, opens);
    // The folder and file names contain spaces, so an unquoted argument has to be taken whole to
    // open.
    const QString path = m_temp->filePath("my styles/site sheet.css");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    WriteBytes(path, "p {color: red}");
    Start(arguments.arg(path));
    QCOMPARE(State().DocumentPath, opens ? path : QString());
    QCOMPARE(Window().windowTitle(),
             opens ? QStringLiteral("site sheet.css - TovelStyle") : QStringLiteral("TovelStyle"));
    QCOMPARE(Labels(Window().StyleList), opens ? QStringList{"p"} : QStringList());
    // A command line that is refused shows exactly one message and still leaves the empty window
    // on screen.
    QCOMPARE(m_prompts.shown.size(), opens ? 0 : 1);
    QVERIFY(Window().isVisible());
}

void TestMainForm::startUpNoticesComeOverTheWindow()
{
    // The file named on the command line is read once the window shows, so what reading it
    // has to tell comes over the window.
    struct WatchingPrompts : ScriptedPrompts
    {
        // One entry per message: whether some visible main window existed when the message came.
        QList<bool> windowShown;
        Answer Message(const QString &text, Icon icon, Buttons buttons, const QString &title,
                       Answer defaultAnswer) override
        {
            bool shown = false;
            // The prompt object has no reference to the window, so every top-level widget is
            // checked.
            for (QWidget *top : QApplication::topLevelWidgets())
                shown = shown || (qobject_cast<MainForm *>(top) && top->isVisible());
            windowShown.append(shown);
            // Passes on so that queued answers and records work as they do for the other tests.
            return ScriptedPrompts::Message(text, icon, buttons, title, defaultAnswer);
        }
    } prompts;
    const QString path = m_temp->filePath("commented.css");
    // The comment in the file is dropped by a tidy read, which produces the one notice counted
    // below.
    WriteBytes(path, "a { top: 0 }\n/* gone */\nb { top: 0 }\n");
    // A program of its own, since it needs these prompts; it is closed here because cleanup
    // handles only m_program.
    Program program(prompts, m_desktop);
    program.Main(path, QStringLiteral("/opt/tovel"), m_temp->path());
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.windowShown, QList<bool>{true});
    // Cleared so that close does not ask to save.
    program.State.DocumentModified = false;
    program.Window->close();
}

void TestMainForm::closingAsksAndRemovesThePreviewFile()
{
    Start();
    const QString preview = State().PreviewFilePath;
    State().DocumentModified = true;

    // Cancel must keep the window open and the preview file on disk.
    m_prompts.answers = {Answer::Cancel};
    QVERIFY(!Window().close());
    QCOMPARE(m_prompts.Texts(), QStringList{kSavePrompt});
    QVERIFY(Window().isVisible());
    QVERIFY(QFileInfo::exists(preview));

    // No closes without saving, and closing deletes every QZ- file from the temporary folder.
    m_prompts.answers = {Answer::No};
    QVERIFY(Window().close());
    QVERIFY(!Window().isVisible());
    QCOMPARE(QDir(m_temp->path()).entryList({"QZ-*"}, QDir::Files), QStringList());
}

void TestMainForm::resizeStepKeepsTheLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 601 is odd, so halving the client width rounds down; 528 is the width from which every
    // toolbar button fits; 461 by 400 is the minimum size.
    QTest::newRow("odd width") << 601 << 500;
    QTest::newRow("first size") << 528 << 440;
    QTest::newRow("minimum") << 461 << 400;
    QTest::newRow("large") << 1200 << 900;
}

void TestMainForm::resizeStepKeepsTheLayout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    Start();
    MainForm &w = Window();
    QCOMPARE(w.minimumSize(), QSize(461, 400));
    QCOMPARE(w.EditPanelWidth(), 264);
    QCOMPARE(w.EditPanelBottom(), 280);
    w.resize(width, height);
    const int cw = w.Client->width();
    const int ch = w.Client->height();
    QCOMPARE(cw, width);
    // The list spans from y 26 to 280 and leaves 268 pixels on the right: 264 for the panel and a
    // 4-pixel gap. At width 601 the list is 601 - 268 = 333 wide.
    QCOMPARE(w.StyleList->geometry(), QRect(0, 26, cw - 268, 254));
    QCOMPARE(w.FakeStyleList->geometry(), w.StyleList->geometry());
    // The panel starts 3 pixels down and, at 277 high, ends at 280 like the list.
    QCOMPARE(w.StyleEditPanel->geometry(), QRect(cw - 264, 3, 264, 277));
    // Below 284 the client splits in two halves: the preview gets cw / 2 less a 4-pixel gap, and
    // the code box gets the rest, including the odd pixel.
    QCOMPARE(w.PreviewWindow->geometry(), QRect(0, 284, cw / 2 - 4, ch - 284));
    QCOMPARE(w.CodeBox->geometry(), QRect(cw / 2, 284, cw - cw / 2, ch - 284));
    // The file toolbar ends where the panel begins; from the first size on, it shows every
    // button, and narrower it keeps the last ones behind its extension button.
    QVERIFY(w.FileToolbar->geometry().right() < w.StyleEditPanel->x());
    if (width >= 528) {
        for (QAction *action : w.FileToolbar->actions()) {
            if (!action->isSeparator())
                QVERIFY2(w.FileToolbar->widgetForAction(action)->isVisible(),
                         qPrintable(action->objectName()));
        }
    }
    // Worked case: cw / 2 is 300 for 601, so the preview is 296 wide and the code box starts at
    // 300 with 601 - 300 = 301 pixels.
    if (width == 601) {
        QCOMPARE(w.PreviewWindow->width(), 296);
        QCOMPARE(w.CodeBox->x(), 300);
        QCOMPARE(w.CodeBox->width(), 301);
    }
}

void TestMainForm::menusAndShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("keys"); // every shortcut, "; " between two
    // An empty keys entry means the action must have no shortcut at all.
    QTest::newRow("new") << "NewFileItem" << "&New" << "";
    QTest::newRow("clipboard") << "NewFromClipboardItem" << "New from clipboard" << "";
    QTest::newRow("open") << "OpenFileItem" << "&Open..." << "Ctrl+O";
    QTest::newRow("save") << "SaveFileItem" << "&Save" << "Ctrl+S";
    QTest::newRow("save as") << "SaveFileAsItem" << "Save &as..." << "";
    QTest::newRow("keep formatting") << "KeepFormattingItem" << "Keep Original &Formatting" << "";
    QTest::newRow("exit") << "ExitItem" << "E&xit" << "";
    QTest::newRow("undo") << "UndoItem" << "&Undo" << "Ctrl+Z";
    // Redo has two shortcuts, and the comparison checks their order too.
    QTest::newRow("redo") << "RedoItem" << "&Redo" << "Ctrl+Shift+Z; Ctrl+Y";
    QTest::newRow("new style") << "NewStyleItem" << "&New style" << "Ctrl+N";
    QTest::newRow("rename") << "RenameStyleItem" << "Rena&me style" << "F2";
    QTest::newRow("remove") << "RemoveStyleItem" << "&Remove style" << "";
    QTest::newRow("preview") << "PreviewStyleItem" << "&Preview in browser" << "F11";
    QTest::newRow("help") << "HelpItem" << "&Help Topics" << "F1";
    QTest::newRow("about") << "AboutItem" << "&About TovelStyle..." << "";
}

void TestMainForm::menusAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, keys);
    Start();
    QAction *item = Window().Action(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QList<QKeySequence> shortcuts;
    // SkipEmptyParts turns an empty string into an empty list, not into one empty key sequence.
    for (const QString &key : keys.split(QStringLiteral("; "), Qt::SkipEmptyParts))
        shortcuts.append(QKeySequence(key));
    QCOMPARE(item->shortcuts(), shortcuts);
    // The menu bar: File, Edit between File and Style, Help.
    QStringList titles;
    for (QAction *menu : Window().menuBar()->actions())
        titles.append(menu->text());
    // Menu titles keep the ampersand that marks their access key.
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Style", "&Help"}));
    QCOMPARE(Window().EditMenu->title(), QStringLiteral("&Edit"));
}

void TestMainForm::fileToolbarRunsCommandsByKey()
{
    Start();
    // Tool tips of the buttons in toolbar order; 9 buttons and 4 separators make up the 13 actions
    // counted below.
    const QStringList tips = {"New stylesheet", "Open stylesheet or HTML file", "Save stylesheet",
                              "Undo", "Redo", "Add style", "Remove style",
                              "Preview style in browser", "TovelStyle Help"};
    QStringList shown;
    for (QAction *action : Window().FileToolbar->actions()) {
        if (!action->isSeparator())
            shown.append(action->toolTip());
    }
    QCOMPARE(shown, tips);
    QCOMPARE(Window().FileToolbar->actions().size(), 13);

    OpenText("p {color: red}");
    // Marked modified so that NEW has to ask; answering No discards the open sheet.
    State().DocumentModified = true;
    m_prompts.answers = {Answer::No};
    Window().FileToolbarClick(QStringLiteral("NEW"));
    QCOMPARE(State().DocumentPath, QString());
    QCOMPARE(Window().StyleList->topLevelItemCount(), 0);

    // AddStyle on an empty sheet takes the first generated name.
    Window().FileToolbarClick(QStringLiteral("AddStyle"));
    QCOMPARE(Labels(Window().StyleList), QStringList{".NewClass1"});
    // An unknown key is ignored and leaves the list as it was.
    Window().FileToolbarClick(QStringLiteral("nothing"));
    QCOMPARE(Labels(Window().StyleList), QStringList{".NewClass1"});
}

void TestMainForm::listIsSortedAndSelectionLoadsTheStyle()
{
    Start();
    OpenText("p {color: red}\r\na {color: blue}\r\nH1 {margin: 0}\r\nbody {padding: 1px}");
    MainForm &w = Window();
    // Sorting is case-sensitive by character code, so the capital H1 comes before a.
    QCOMPARE(Labels(w.StyleList), (QStringList{"H1", "a", "body", "p"}));
    // Opening a file leaves the pages empty until an entry is selected.
    QCOMPARE(State().CurrentStyle, nullptr);

    Select("body");
    QCOMPARE(State().CurrentStyle, State().CurrentStyleSheet->Style("body"));
    // The style's code keeps CRLF line ends; the code box shows plain line feeds.
    QCOMPARE(w.CodeBox->toPlainText(), State().CurrentStyle->Code().replace("\r\n", "\n"));
    // The generated code puts two spaces between the selector and the brace.
    QVERIFY(w.CodeBox->toPlainText().startsWith(QLatin1String("body  {")));
    QVERIFY(ReadBytes(State().PreviewFilePath).contains("Sample of body"));
    for (const char *name : {"FileToolbar.RemoveStyle", "FileToolbar.Preview", "RemoveStyleItem",
                             "RenameStyleItem", "PreviewStyleItem"})
        QVERIFY2(w.Action(name)->isEnabled(), name);
    QVERIFY(w.PageButton(1)->isChecked());
    QVERIFY(w.PropertyFrame[0]->isVisible());

    // Another style keeps the page the user chose.
    w.PageButton(3)->trigger();
    QVERIFY(w.PropertyFrame[2]->isVisible());
    QVERIFY(!w.PropertyFrame[0]->isVisible());
    Select("p");
    QCOMPARE(State().CurrentStyle->Selector(), QStringLiteral("p"));
    QVERIFY(w.PropertyFrame[2]->isVisible());
    QVERIFY(w.PageButton(3)->isChecked());
    QVERIFY(!w.Welcome->isVisibleTo(w.StyleEditPanel) || w.PropertyFrame[2]->isVisible());

    // A click on the selected node applies the selection again; a click on another node once.
    State().CurrentStyle->setStyle("color", u"green");
    QTreeWidgetItem *p = w.StyleList->currentItem();
    QTest::mouseClick(w.StyleList->viewport(), Qt::LeftButton, {}, w.StyleList->visualItemRect(p).center());
    QVERIFY(w.CodeBox->toPlainText().contains("green;"));
    QTreeWidgetItem *a = w.StyleList->findItems("a", Qt::MatchExactly).constFirst();
    QTest::mouseClick(w.StyleList->viewport(), Qt::LeftButton, {}, w.StyleList->visualItemRect(a).center());
    QCOMPARE(State().CurrentStyle->Selector(), QStringLiteral("a"));
}

void TestMainForm::newStyleTakesTheNextFreeName()
{
    Start();
    // .NewClass1 already exists, so the two new styles take 2 and 3.
    OpenText("p {color: red}\r\n.NewClass1 {color: blue}");
    Select("p");
    // The first new style's label edit is still open when the second one starts.
    Window().NewStyle();
    // A second new style ends the first one's label edit, with its proposed name unchanged:
    // nothing to do, and nothing to say.
    Window().NewStyle();
    QCOMPARE(m_prompts.Texts(), QStringList());
    QCOMPARE(Labels(Window().StyleList), (QStringList{".NewClass1", ".NewClass2", ".NewClass3", "p"}));
    QVERIFY(State().DocumentModified);
    // The pages still show the style that was selected before.
    QCOMPARE(State().CurrentStyle->Selector(), QStringLiteral("p"));
    // The newest entry is current in the list while CurrentStyle is still p.
    QCOMPARE(MainForm::NodeKey(Window().StyleList->currentItem()), QStringLiteral(".NewClass3"));

    // Accepting the proposed name unchanged does nothing, and says nothing.
    QVERIFY(Window().AfterLabelEdit(QStringLiteral(".NewClass3")));
    QCOMPARE(m_prompts.Texts(), QStringList());
    QCOMPARE(State().CurrentStyle->Selector(), QStringLiteral("p"));
    // The undo text names the last recorded step.
    QCOMPARE(Window().History().Stack().undoText(), QStringLiteral("New Style"));

    // A gap left by a removed style is filled first.
    Select(".NewClass1");
    m_prompts.answers = {Answer::Yes};
    Window().RemoveStyle();
    Window().NewStyle();
    QCOMPARE(MainForm::NodeKey(Window().StyleList->currentItem()), QStringLiteral(".NewClass1"));
}

void TestMainForm::renameChecks_data()
{
    QTest::addColumn<QString>("newString");
    QTest::addColumn<QString>("message"); // the refusal shown; none for a rename or no change
    // The selector the style has afterwards: "a" whenever the name is refused or unchanged.
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << "" << kNoName << "a";
    QTest::newRow("blanks") << "   " << kNoName << "a";
    // A name that did not change changes nothing and is no duplicate of itself.
    QTest::newRow("same name") << "a" << "" << "a";
    // Blanks around the name are trimmed before the comparison, so " a " is the same name.
    QTest::newRow("same name with blanks") << " a " << "" << "a";
    // " p " trimmed is p, which the other style of the sheet already has.
    QTest::newRow("other style") << " p " << kDuplicate << "a";
    // Class names are case-sensitive, and so is the check.
    QTest::newRow("other case is another name") << " P " << "" << "P";
    QTest::newRow("number") << "42" << kInvalid << "a";
    QTest::newRow("exponent") << "1e3" << kInvalid << "a";
    // Leading and trailing blanks are trimmed before the number check, so a signed decimal is
    // still caught.
    QTest::newRow("signed decimal") << " -4.5 " << kInvalid << "a";
    QTest::newRow("blanks around a new name") << "  .intro  " << "" << ".intro";
    // Only blanks are trimmed.
    QTest::newRow("tab before a new name") << "\t.intro" << "" << "\t.intro";
    // A plain element name is a valid selector and is accepted.
    QTest::newRow("element") << "h1" << "" << "h1";
}

void TestMainForm::renameChecks()
{
    QFETCH(QString, newString);
    QFETCH(QString, message);
    QFETCH(QString, key);
    Start();
    OpenText("a {color: red}\r\np {color: blue}");
    Select("a");
    // Any key other than a means the rename went through.
    const bool renamed = key != QLatin1String("a");
    // AfterLabelEdit returns true when the new text is refused or unchanged, and the list then
    // keeps the old label.
    const bool refused = Window().AfterLabelEdit(newString);
    // A refused or unchanged name leaves the label as it was.
    QCOMPARE(refused, !renamed);
    QCOMPARE(m_prompts.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        // Refusals carry the exclamation icon and the program's title.
        QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Exclamation);
        QCOMPARE(m_prompts.shown[0].title, QStringLiteral("TovelStyle"));
    }
    QCOMPARE(MainForm::NodeKey(Window().StyleList->currentItem()), key);
    QVERIFY(State().CurrentStyleSheet->Style(key));
    QCOMPARE(State().CurrentStyle->Selector(), key);
    // Only a real rename marks the document, pushes exactly one undo step and starts the resort
    // timer.
    QCOMPARE(State().DocumentModified, renamed);
    QCOMPARE(Window().History().Stack().count(), renamed ? 1 : 0);
    QCOMPARE(Window().ResortTimer->isActive(), renamed);
    // The code box already shows the new selector before the list is resorted.
    QVERIFY(Window().CodeBox->toPlainText().startsWith(key + QStringLiteral("  {")));
}

void TestMainForm::renameInPlaceAndResort()
{
    Start();
    OpenText("a {color: red}\r\nm {color: blue}\r\np {color: green}");
    MainForm &w = Window();
    Select("a");
    w.RenameStyle();
    // findChild returns the editor the list opened; there is no older editor yet at this point.
    auto *editor = w.StyleList->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("zz"));
    // The list commits an edit from the event loop, just after the key.
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY waits for the event loop to deliver the commit.
    QTRY_COMPARE(State().CurrentStyle->Selector(), QStringLiteral("zz"));
    QCOMPARE(m_prompts.shown.size(), 0);
    QVERIFY(State().CurrentStyleSheet->Style("zz"));
    QVERIFY(!State().CurrentStyleSheet->Style("a"));
    QVERIFY(w.ResortTimer->isActive());
    // Ticking by hand stands in for the timer; the list is only resorted then, so zz moves to the
    // end.
    w.ResortTimerTick();
    QVERIFY(!w.ResortTimer->isActive());
    QCOMPARE(Labels(w.StyleList), (QStringList{"m", "p", "zz"}));

    // A refused edit leaves the label as it was.
    w.RenameStyle();
    editor = w.StyleList->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("m"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The refusal also comes through the event loop, so the test waits for it.
    QTRY_COMPARE(m_prompts.Texts(), QStringList{kDuplicate});
    QCOMPARE(State().CurrentStyle->Selector(), QStringLiteral("zz"));
    QCOMPARE(Labels(w.StyleList), (QStringList{"m", "p", "zz"}));
}

void TestMainForm::keepFormattingIsRememberedAndChangesAreMarked()
{
    Start();
    QAction *keep = Window().Action(QStringLiteral("KeepFormattingItem"));
    QVERIFY(keep->isCheckable());
    QVERIFY(!keep->isChecked());
    // Two .b rules and a comment: a tidy read drops the comment and reports it once.
    const QByteArray text = ".b { top: 0 }\n/* a */\n.a { color: red }\n.b { left: 0 }\n";
    OpenText(text);
    QCOMPARE(m_prompts.Texts().size(), 1); // read tidy: the comment went, and the user is told
    // Triggering the checkable action switches it on.
    keep->trigger();
    QVERIFY(State().KeepOriginalFormatting);
    // The setting applies only to the next save, so the document is not marked modified.
    QVERIFY(!State().DocumentModified); // a choice for the next save, not a change

    // The choice outlives the program.
    Window().close();
    // A new Program is built after the old one is gone, so the choice has to be stored outside the
    // Program object.
    m_program.reset();
    m_prompts = ScriptedPrompts();
    Start();
    keep = Window().Action(QStringLiteral("KeepFormattingItem"));
    QVERIFY(keep->isChecked());
    QVERIFY(State().KeepOriginalFormatting);

    // Read with it on: nothing is removed, each rule is an entry of its own.
    OpenText(text);
    QCOMPARE(m_prompts.Texts(), QStringList());
    // With formatting kept, each .b rule is an entry of its own, and the second one gets the
    // suffix (2) so the labels stay unique.
    QCOMPARE(Labels(Window().StyleList), (QStringList{".a", ".b", ".b (2)"}));
    // Changed entries carry the text modified in their accessible description, which screen
    // readers can read.
    const auto marks = [this]() {
        QStringList marked;
        for (int i = 0; i < Window().StyleList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *node = Window().StyleList->topLevelItem(i);
            if (node->data(0, Qt::AccessibleDescriptionRole).toString() == "modified")
                marked.append(node->text(0));
        }
        return marked;
    };
    QCOMPARE(marks(), QStringList());
    Select(".b (2)");
    QCOMPARE(State().CurrentStyle->Style(u"left"), QStringLiteral("0"));
    // false applies the change at once instead of waiting for a pause in typing.
    Window().UpdateStyle(QStringLiteral("color"), QStringLiteral("blue"), false);
    QCOMPARE(marks(), QStringList{".b (2)"});
    // The mark shows on the entry's picture too.
    const auto picture = [this](const char *label) {
        return Window().StyleList->findItems(label, Qt::MatchExactly).constFirst()->icon(0)
            .pixmap(16, 16).toImage();
    };
    // The changed entry's icon must differ from the unchanged entry's icon.
    QVERIFY(picture(".b (2)") != picture(".b"));
    Window().FileToolbarClick(QStringLiteral("Save"));
    // Saving clears every mark.
    QCOMPARE(marks(), QStringList());
    // Only the edited rule is rewritten in the program's layout, with a tab after each colon; the
    // comment and the other rules keep their original bytes.
    QCOMPARE(ReadBytes(m_temp->filePath("doc.css")),
             QByteArray(".b { top: 0 }\n/* a */\n.a { color: red }\n.b  {\ncolor:\tblue;\nleft:\t0;\n}\n"));

    // Switched off, the next save writes the program's own layout.
    keep->trigger();
    QVERIFY(!State().KeepOriginalFormatting);
    Window().FileToolbarClick(QStringLiteral("Save"));
    // Without kept formatting, the whole file is rewritten sorted, with a blank line between rules
    // and the comment gone.
    QCOMPARE(ReadBytes(m_temp->filePath("doc.css")),
             QByteArray(".a  {\ncolor:\tred;\n}\n\n.b  {\ntop:\t0;\n}\n\n.b  {\ncolor:\tblue;\nleft:\t0;\n}\n"));
}

void TestMainForm::captionsFitInTheDesignFace()
{
    // With the face the window is laid out for (Debian's metric-compatible one, installed with
    // the program), every caption of every page shows whole, and those that need it are
    // narrowed only slightly (the stand-in face needs three of them at the narrowest).
    Start();
    QCOMPARE(QFontInfo(Window().font()).family(), QStringLiteral("Tahoma"));
    const QList<PropertyEditor *> editors = Window().Panel->findChildren<PropertyEditor *>();
    // More than 20 editors guards against a search that finds nothing and passes trivially.
    QVERIFY(editors.size() > 20);
    QStringList tooNarrow;
    for (const PropertyEditor *editor : editors) {
        const QCheckBox *caption = editor->CheckBox;
        // Editors without caption text have nothing that could be cut off.
        if (caption->text().isEmpty())
            continue;
        // A stretch of 0 means no stretch was set; a set stretch below 85 percent counts as
        // narrowed too far.
        const int stretch = caption->font().stretch();
        if (caption->sizeHint().width() > caption->width() || (stretch != 0 && stretch < 85))
            tooNarrow.append(caption->text());
    }
    QVERIFY2(tooNarrow.isEmpty(), qPrintable(tooNarrow.join(QStringLiteral(", "))));
}

void TestMainForm::rulesInsideBlocksAreEditedInPlace()
{
    Start();
    const QByteArray text = "p { top: 0 }\n"
                            "@media (min-width: 768px) {\n"
                            "  .nav { float: left }\n"
                            "  @supports (display: grid) {\n"
                            "    .grid { display: grid }\n"
                            "  }\n"
                            "}\n"
                            "@keyframes spin { from { top: 0 } }\n";
    OpenText(text);
    MainForm &w = Window();
    // A decorated root gives blocks an expander.
    QVERIFY(w.StyleList->rootIsDecorated());
    QTreeWidgetItem *media =
        w.StyleList->findItems("@media (min-width: 768px)", Qt::MatchExactly).constFirst();
    QTreeWidgetItem *frames = w.StyleList->findItems("@keyframes spin", Qt::MatchExactly).constFirst();
    // The @media block shows an indicator before its children exist; @keyframes shows one only if
    // it has children, and it gets none.
    QCOMPARE(media->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    QCOMPARE(frames->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);
    QCOMPARE(media->childCount(), 0); // made when first opened
    media->setExpanded(true);
    QStringList children;
    for (int i = 0; i < media->childCount(); ++i)
        children.append(media->child(i)->text(0));
    QCOMPARE(children, (QStringList{".nav", "@supports (display: grid)"}));
    // The nested @supports block is the second child and holds .grid alone.
    QTreeWidgetItem *supports = media->child(1);
    QCOMPARE(supports->childCount(), 1);
    QTreeWidgetItem *grid = supports->child(0);

    // A rule two deep is edited through the pages as a style, under both conditions.
    w.StyleList->setCurrentItem(grid);
    QVERIFY(State().CurrentStyle);
    QCOMPARE(State().CurrentStyle->Style(u"display"), QStringLiteral("grid"));
    // The condition joins the enclosing blocks from outer to inner with "and".
    QCOMPARE(State().CurrentCondition,
             QStringLiteral("@media (min-width: 768px) and @supports (display: grid)"));
    QVERIFY(w.PageButton(1)->isEnabled());
    w.UpdateStyle(QStringLiteral("gap"), QStringLiteral("1em"), false);
    // Fields 1 to 6 of the text split on line feeds, the whole @media block, which is what the
    // first entry of Blocks() holds.
    const QString block = QString::fromUtf8(text).section('\n', 1, 6);
    // The edit rewrites only the .grid rule, indented to its depth; every other byte of the block
    // stays as read.
    QCOMPARE(State().CurrentStyleSheet->Blocks().value(0),
             QString(block).replace(".grid { display: grid }",
                                    ".grid  {\n    display:\tgrid;\n    gap:\t1em;\n    }"));
    QVERIFY(w.CodeBox->toPlainText().contains("gap"));
    // The top-level block entry is marked as changed, not only the nested rule.
    QCOMPARE(media->data(0, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("modified"));

    // Undo puts the block's text back and keeps the rule selected.
    w.Action(QStringLiteral("UndoItem"))->trigger();
    // Undo restores the block's text exactly.
    QCOMPARE(State().CurrentStyleSheet->Blocks().value(0), block);
    QVERIFY(w.SelectedNode());
    QCOMPARE(w.SelectedNode()->text(0), QStringLiteral(".grid"));
    QCOMPARE(State().CurrentStyle->Style(u"gap"), QString());
    w.Action(QStringLiteral("RedoItem"))->trigger();
    QCOMPARE(State().CurrentStyle->Style(u"gap"), QStringLiteral("1em"));

    // A rename changes the selector in the block alone; the name of a top-level style is no
    // clash inside a block.
    QCOMPARE(w.AfterLabelEdit(QStringLiteral("p"), w.SelectedNode()), false);
    QVERIFY(State().CurrentStyleSheet->Blocks().value(0).contains("    p  {\n"));
    QCOMPARE(State().CurrentStyleSheet->Style(QStringLiteral("p"))->Style(u"top"), QStringLiteral("0"));

    // New Style with a rule inside the block selected adds to its group.
    w.NewStyle();
    QCOMPARE(w.SelectedNode()->parent()->text(0), QStringLiteral("@supports (display: grid)"));
    // The new rule is inserted at the end of the @supports block, before its closing brace.
    QVERIFY(State().CurrentStyleSheet->Blocks().value(0).contains("    .NewClass1  {\n    }\n  }"));
    QCOMPARE(w.AfterLabelEdit(QStringLiteral(".cell"), w.SelectedNode()), false);

    // Remove Style takes the rule out of the block.
    m_prompts.answers = {Answer::Yes};
    w.RemoveStyle();
    QVERIFY(!State().CurrentStyleSheet->Blocks().value(0).contains(".cell"));
    // After the removal the selection moves to the enclosing top-level block.
    QCOMPARE(w.SelectedNode(), media);

    // Saved, the file changes in the block's edited lines only.
    w.FileToolbarClick(QStringLiteral("Save"));
    // The saved file holds the block with the renamed and edited rule in place of the original
    // .grid line.
    QVERIFY(QString::fromUtf8(ReadBytes(m_temp->filePath("doc.css")))
                .contains(QString(block).replace(
                    ".grid { display: grid }", "p  {\n    display:\tgrid;\n    gap:\t1em;\n    }")));
}

void TestMainForm::aRuleInsideABlockOfARealStylesheet_data()
{
    QTest::addColumn<QString>("name");
    // Two large published stylesheets from the shared test corpus.
    QTest::newRow("bootstrap 5") << "bootstrap-5.3.9.css";
    QTest::newRow("bulma") << "bulma-1.0.4.css";
}

void TestMainForm::aRuleInsideABlockOfARealStylesheet()
{
    QFETCH(QString, name);
    const QByteArray original = ReadBytes(QStringLiteral(TOVEL_SHARED_CORPUS "/") + name);
    QVERIFY(original.size() > 100000);
    Start();
    // Keeping the original formatting makes a save rewrite only the edited rule, which the line
    // comparison below relies on.
    State().KeepOriginalFormatting = true;
    OpenText(original);
    MainForm &w = Window();

    // The first rule inside a block, opened and edited through a page.
    QTreeWidgetItem *rule = nullptr;
    // Only the first level inside each block is searched, and the first child that can be renamed
    // is taken; blocks without an indicator are skipped.
    for (int i = 0; i < w.StyleList->topLevelItemCount() && !rule; ++i) {
        QTreeWidgetItem *node = w.StyleList->topLevelItem(i);
        if (node->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
            continue;
        node->setExpanded(true);
        for (int c = 0; c < node->childCount() && !rule; ++c) {
            if (node->child(c)->flags() & Qt::ItemIsEditable)
                rule = node->child(c);
        }
    }
    QVERIFY(rule);
    w.StyleList->setCurrentItem(rule);
    QVERIFY(State().CurrentStyle);
    QVERIFY(State().CurrentCondition.startsWith(u'@'));
    // Data role UserRole + 1 of the entry holds the index of its block in Blocks().
    const QString block = State().CurrentStyleSheet->Blocks().value(rule->data(0, Qt::UserRole + 1).toInt());
    w.UpdateStyle(QStringLiteral("outline-color"), QStringLiteral("#123456"), false);
    w.FileToolbarClick(QStringLiteral("Save"));
    const QByteArray saved = ReadBytes(m_temp->filePath("doc.css"));

    // Only lines of that rule changed: the lines before and after it are the file's own.
    const QList<QByteArray> before = original.split('\n');
    const QList<QByteArray> after = saved.split('\n');
    // head counts equal lines from the start, tail equal lines from the end, bounded so that the
    // two never overlap. Example: 10 lines with indices 3 and 4 changed give head 3, tail 5, and
    // 10 - 3 - 5 = 2 changed lines.
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const QByteArray changed = before.mid(head, before.size() - head - tail).join('\n');
    QVERIFY(!changed.isEmpty());
    // The original's changed lines, trimmed, must lie inside the block the rule came from.
    QVERIFY2(block.contains(QString::fromUtf8(changed).trimmed()), changed.constData());
    QVERIFY(saved.contains("outline-color:\t#123456;"));

    // A browser reads as many rules in the saved file as in the original.
    const int rules = BrowserRuleCount(QString::fromUtf8(original));
    // More than 100 rules, so that equal counts mean something.
    QVERIFY(rules > 100);
    QCOMPARE(BrowserRuleCount(QString::fromUtf8(saved)), rules);
}

void TestMainForm::removeAsksAndMovesTheSelection()
{
    Start();
    OpenText("a {color: red}\r\nb {color: blue}");
    MainForm &w = Window();
    Select("a");
    // Page 2 is chosen so that the return to the first page can be seen after the removal.
    w.PageButton(2)->trigger();

    m_prompts.answers = {Answer::No};
    w.RemoveStyle();
    QCOMPARE(m_prompts.Texts(), QStringList{kRemove});
    // The question uses Yes and No with No as the default, so Enter does not remove.
    QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Question);
    QCOMPARE(m_prompts.shown[0].buttons, Prompts::Buttons::YesNo);
    QCOMPARE(m_prompts.shown[0].defaultAnswer, Answer::No);
    QCOMPARE(State().CurrentStyleSheet->Count(), 2);
    QVERIFY(!State().DocumentModified);

    m_prompts.answers = {Answer::Yes};
    w.RemoveStyle();
    QCOMPARE(Labels(w.StyleList), QStringList{"b"});
    QCOMPARE(State().CurrentStyleSheet->Count(), 1);
    QCOMPARE(State().CurrentStyle->Selector(), QStringLiteral("b"));
    // The next style after the removal is shown from the first page.
    QVERIFY(w.PropertyFrame[0]->isVisible()); // back to the first page
    QVERIFY(State().DocumentModified);

    m_prompts.answers = {Answer::Yes};
    // Removing the last style empties the pages and brings back the welcome page.
    w.RemoveStyle();
    QCOMPARE(w.StyleList->topLevelItemCount(), 0);
    QCOMPARE(State().CurrentStyle, nullptr);
    QCOMPARE(w.CodeBox->toPlainText(), QString());
    QVERIFY(!w.Action("RemoveStyleItem")->isEnabled());
    QVERIFY(ReadBytes(State().PreviewFilePath).contains("Welcome to TovelStyle"));
}

void TestMainForm::newFromClipboard()
{
    Start();
    MainForm &w = Window();
    // The item's state is read while the File menu is open.
    w.FileMenu->popup(QPoint());
    // The fake clipboard starts empty, so the item is disabled.
    QVERIFY(!w.Action("NewFromClipboardItem")->isEnabled());
    w.FileMenu->hide();

    OpenText("old {color: red}");
    m_desktop.clipboard = QStringLiteral("h2 {color: red}\r\nh1 {margin: 0}");
    w.FileMenu->popup(QPoint());
    QVERIFY(w.Action("NewFromClipboardItem")->isEnabled());
    w.FileMenu->hide();
    w.Action("NewFromClipboardItem")->trigger();
    // Clipboard rules are sorted as in an opened file. The new document has no path and counts as
    // modified, so the title shows no file name.
    QCOMPARE(Labels(w.StyleList), (QStringList{"h1", "h2"}));
    QCOMPARE(State().DocumentPath, QString());
    QVERIFY(State().DocumentModified);
    QCOMPARE(w.windowTitle(), QStringLiteral("TovelStyle"));

    // Text without rules: an empty, clean document and a note.
    m_desktop.clipboard = QStringLiteral("just words");
    // The document from the clipboard is modified, so the save question comes first; No discards
    // it.
    m_prompts.answers = {Answer::No};
    w.NewFromClipboard();
    QCOMPARE(m_prompts.Texts(),
             (QStringList{kSavePrompt,
                          "The clipboard did not contain any CSS style information."}));
    QCOMPARE(m_prompts.shown[1].icon, Prompts::Icon::Exclamation);
    QCOMPARE(w.StyleList->topLevelItemCount(), 0);
    QVERIFY(!State().DocumentModified);
    QCOMPARE(State().CurrentStyle, nullptr);
}

void TestMainForm::previewWaitsForAPauseInTyping()
{
    Start();
    OpenText("a {color: red}\r\nb {color: blue}");
    MainForm &w = Window();
    Select("a");
    const QString before = w.CodeBox->toPlainText();
    // true marks typing: each keystroke stores the value, but the code box and preview wait for
    // the timer.
    for (const char *typed : {"b", "bo", "bol", "bold"})
        w.UpdateStyle(QStringLiteral("font-weight"), QString::fromLatin1(typed), true);
    QCOMPARE(State().CurrentStyle->Style(u"font-weight"), QStringLiteral("bold"));
    QCOMPARE(w.CodeBox->toPlainText(), before);
    QVERIFY(w.PreviewTimer->isActive());
    // Ticking by hand stands in for the pause.
    w.PreviewTimerTick();
    QVERIFY(!w.PreviewTimer->isActive());
    QVERIFY(w.CodeBox->toPlainText().contains("font-weight:"));
    QVERIFY(ReadBytes(State().PreviewFilePath).contains("bold;"));

    // Clicks show at once.
    w.UpdateStyle(QStringLiteral("font-style"), QStringLiteral(" italic "), false);
    QVERIFY(w.CodeBox->toPlainText().contains("italic;"));
    QVERIFY(!w.PreviewTimer->isActive());

    // Another selection within the second stops the timer; the typed text stays stored.
    w.UpdateStyle(QStringLiteral("margin-top"), QStringLiteral("1px"), true);
    Select("b");
    QVERIFY(!w.PreviewTimer->isActive());
    QCOMPARE(State().CurrentStyleSheet->Style("a")->Style(u"margin-top"), QStringLiteral("1px"));

    // A tick after the selection was cleared shows the welcome page.
    w.UpdateStyle(QStringLiteral("margin-top"), QStringLiteral("2px"), true);
    // With nothing selected, the pending tick has no style to show.
    w.StyleList->clearSelection();
    w.PreviewTimerTick();
    QCOMPARE(w.CodeBox->toPlainText(), QString());
    QVERIFY(ReadBytes(State().PreviewFilePath).contains("Welcome to TovelStyle"));
}

void TestMainForm::dropsOpenExactlyOneFile_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("accepted");
    // Only a single file is accepted; two files, a folder or no URL at all are refused.
    QTest::newRow("one file") << QStringList{"drop.css"} << true;
    QTest::newRow("two files") << QStringList{"drop.css", "other.css"} << false;
    QTest::newRow("folder") << QStringList{"folder"} << false;
    QTest::newRow("nothing") << QStringList() << false;
}

void TestMainForm::dropsOpenExactlyOneFile()
{
    QFETCH(QStringList, items);
    QFETCH(bool, accepted);
    Start();
    WriteBytes(m_temp->filePath("drop.css"), "dropped {color: red}");
    WriteBytes(m_temp->filePath("other.css"), "other {color: red}");
    QVERIFY(QDir(m_temp->path()).mkdir("folder"));
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &item : items)
        urls.append(QUrl::fromLocalFile(m_temp->filePath(item)));
    data.setUrls(urls);

    // DroppedFilePath is empty for every case the table refuses.
    QCOMPARE(!MainForm::DroppedFilePath(&data).isEmpty(), accepted);
    const QPoint centre = Window().rect().center();
    // Copy and move are both offered; an accepted drag must choose copy.
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&Window(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    if (accepted)
        QCOMPARE(enter.dropAction(), Qt::CopyAction);

    // Marked modified so that opening the dropped file asks to save first, which is the one prompt
    // counted below.
    State().DocumentModified = true;
    m_prompts.answers = {Answer::No};
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Window(), &drop);
    QCOMPARE(drop.isAccepted(), accepted);
    // The file opens after the drop has returned, so the prompt never holds up the drag source.
    QCOMPARE(m_prompts.shown.size(), 0);
    QCOMPARE(Labels(Window().StyleList), QStringList());
    // Delivering the queued meta-calls runs the deferred open now.
    QCoreApplication::sendPostedEvents(&Window(), QEvent::MetaCall);
    QCOMPARE(m_prompts.shown.size(), accepted ? 1 : 0);
    QCOMPARE(Labels(Window().StyleList), accepted ? QStringList{"dropped"} : QStringList());
}

void TestMainForm::helpAndPreviewInBrowser()
{
    const QString page = m_temp->filePath("TovelStyle.html");
    WriteBytes(page, "<html></html>");
    // The program folder is the temporary folder, where the help page was just written.
    Start(QString(), m_temp->path());
    Window().ShowHelp();
    // Help goes to the browser launcher and not to the general opener.
    QCOMPARE(m_desktop.browsed, QStringList{QUrl::fromLocalFile(page).toString()});
    QVERIFY(m_desktop.opened.isEmpty());
    QVERIFY(m_prompts.shown.isEmpty());

    // No browser: the message says why and where the help file is.
    m_desktop.openSucceeds = false;
    Window().Action("HelpItem")->trigger();
    QCOMPARE(m_prompts.shown.size(), 1);
    QCOMPARE(m_prompts.shown[0].text,
             "There was a problem displaying help.  Either the help file is missing, or no web "
             "browser is set up to open it.  The help file is " + page);
    QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Exclamation);
    QCOMPARE(m_prompts.shown[0].title, QStringLiteral("TovelStyle"));

    // A missing help file is not handed to the browser.
    m_desktop.openSucceeds = true;
    m_desktop.browsed.clear();
    QVERIFY(QFile::remove(page));
    Window().ShowHelp();
    QVERIFY(m_desktop.browsed.isEmpty());
    QCOMPARE(m_prompts.shown.size(), 2);
    QVERIFY(m_prompts.shown[1].text.endsWith(page));

    // The preview file's URL is handed to the browser launcher.
    Window().PreviewInBrowser();
    QCOMPARE(m_desktop.browsed, QStringList{QUrl::fromLocalFile(State().PreviewFilePath).toString()});
    QVERIFY(m_desktop.opened.isEmpty());
}

void TestMainForm::helpOpensTheInstalledPage()
{
    // The program as cmake --install lays it out: no help page beside it, the pages in the
    // data folder.
    const QDir prefix(m_temp->filePath("usr"));
    QVERIFY(prefix.mkpath(TOVEL_INSTALL_BINDIR));
    QVERIFY(prefix.mkpath(TOVEL_INSTALL_HELPDIR));
    const QString page = prefix.filePath(TOVEL_INSTALL_HELPDIR "/TovelStyle.html");
    WriteBytes(page, "<html></html>");
    // The program runs from the bin folder under the prefix and must find the help page in the
    // help folder beside it.
    Start(QString(), prefix.filePath(TOVEL_INSTALL_BINDIR));
    Window().Action("HelpItem")->trigger();
    QCOMPARE(m_desktop.browsed, QStringList{QUrl::fromLocalFile(page).toString()});
    QVERIFY(m_prompts.shown.isEmpty());
}

void TestMainForm::systemDesktopStartsTheBrowserNotUs()
{
    // A desktop of the test's own: TovelStyle's entry claims web pages and sorts first, a
    // browser's entry runs a script that writes down what it was given; no xdg-settings.
    const QDir root(m_temp->path());
    QVERIFY(root.mkpath("share/applications") && root.mkpath("bin") && root.mkpath("config"));
    WriteBytes(root.filePath("share/applications/example.fernbrook.TovelStyle.desktop"),
               "[Desktop Entry]\nType=Application\nName=TovelStyle\nExec=tovelstyle %f\n"
               "MimeType=text/css;text/html;\n");
    const QString script = root.filePath("bin/browser");
    const QString written = root.filePath("browsed.txt");
    // The script writes a .part file and then moves it, so the test never reads a half-written
    // file.
    WriteBytes(script, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + written.toUtf8() + ".part\"\n"
                       "/bin/mv \"" + written.toUtf8() + ".part\" \"" + written.toUtf8() + "\"\n");
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    WriteBytes(root.filePath("share/applications/zbrowser.desktop"),
               "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + script.toUtf8() + " %u\n"
               "MimeType=text/html;x-scheme-handler/https;\n");
    // These variables are saved and restored right after the call, so later tests see the original
    // environment.
    const QByteArrayList names{"PATH", "XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    QList<QByteArray> saved;
    for (const QByteArray &name : names)
        saved.append(qgetenv(name.constData()));
    // PATH holds only the test's bin folder, so no other program on the system can be started.
    qputenv("PATH", root.filePath("bin").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", root.filePath("share").toLocal8Bit());
    // Data home and config dirs point at a folder that does not exist, so no user or system
    // entries take part.
    qputenv("XDG_DATA_HOME", root.filePath("nothing").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath("config").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", root.filePath("nothing").toLocal8Bit());
    SystemDesktop desktop;
    const QString page = QUrl::fromLocalFile(root.filePath("TovelStyle.html")).toString();
    // The call only has to start the browser; the script's output is awaited afterwards.
    const bool started = desktop.OpenInBrowser(page);
    for (qsizetype i = 0; i < names.size(); ++i)
        qputenv(names.at(i).constData(), saved.at(i));
    QVERIFY(started);
    // The browser runs as a separate process, so the test waits for its file.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(written), 20000);
    QCOMPARE(ReadBytes(written), page.toUtf8());
}

void TestMainForm::previewRendersTheStyle()
{
    Start();
    QWebEngineView *view = Window().PreviewWindow;
    OpenText("h1 {color: rgb(255, 0, 0); font-weight: bold}");
    // The spy is created before the selection so that it catches the load the selection starts.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    Select("h1");
    // The page title names the selected style.
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("TovelStyle preview: h1"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 60000);

    // The page's own scripts are off; the check runs in a world of its own.
    QCOMPARE(ComputedStyle(view, QStringLiteral("color")), QStringLiteral("rgb(255, 0, 0)"));

    // A relative image of a saved document resolves in the document's folder.
    const QString site = m_temp->filePath("my site");
    QVERIFY(QDir().mkpath(site));
    WriteBytes(site + "/doc.css", "h2 {background-image: url(dot.png)}");
    // Opens from a folder whose name has a space.
    m_program->DocumentOperations.OpenDocument(site + "/doc.css");
    Select("h2");
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("TovelStyle preview: h2"), 60000);
    // The expected URL is fully encoded, so the space in the folder name appears as %20.
    QCOMPARE(ComputedStyle(view, QStringLiteral("backgroundImage")), "url(\"" + QUrl::fromLocalFile(site + "/dot.png").toString(QUrl::FullyEncoded) +
                        "\")");
}

void TestMainForm::aboutBox()
{
    // Two fresh dialogs, to check that the link opens each time.
    for (int showing = 0; showing < 2; ++showing) {
        AboutForm about(m_desktop);
        QCOMPARE(about.windowTitle(), QStringLiteral("About TovelStyle"));
        QCOMPARE(about.size(), QSize(500, 291));
        QCOMPARE(about.VersionLabel->text(), QStringLiteral("Version %1").arg(TOVEL_PROJECT_VERSION));
        about.show();
        QTest::mouseClick(about.WebLink, Qt::LeftButton);
        QCOMPARE(m_desktop.opened.size(), showing + 1);
        QVERIFY(m_desktop.opened.last().startsWith(QLatin1String("https://")));
        // The link label's text is exactly the URL handed to the opener.
        QCOMPARE(m_desktop.opened.last(), about.WebLink->text());
        QVERIFY(about.isVisible());
        QTest::mouseClick(about.CloseButton, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        // The close button accepts the dialog.
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }
}

void TestMainForm::dialogFiltersInQtForm_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qtFilter");
    QTest::addColumn<QStringList>("shown");
    // Source filters alternate description and patterns, separated by bars, with semicolons
    // between patterns. The Qt form puts each pattern list in brackets after its description and
    // *.* becomes *.
    QTest::newRow("open")
        << "All stylesheet files|*.css;*.html;*.htm;*.ht?|Cascading Style Sheets (*.css)|*.css|"
           "Web pages (*.html, *.htm)|*.html;*.htm;*.ht?|All files (*.*)|*.*"
        << "All stylesheet files (*.css *.html *.htm *.ht?);;Cascading Style Sheets (*.css) "
           "(*.css);;Web pages (*.html, *.htm) (*.html *.htm *.ht?);;All files (*.*) (*)"
        << QStringList{"All stylesheet files", "Cascading Style Sheets (*.css)",
                       "Web pages (*.html, *.htm)", "All files (*.*)"};
    QTest::newRow("document of its own type")
        << "HTM files|*.htm|All stylesheet files|*.css;*.html;*.htm;*.ht?|All files (*.*)|*.*"
        << "HTM files (*.htm);;All stylesheet files (*.css *.html *.htm *.ht?);;All files (*.*) (*)"
        << QStringList{"HTM files", "All stylesheet files", "All files (*.*)"};
    // The description's leading blank is kept in the Qt filter but not in the shown list, and *.
    // is kept as it is.
    QTest::newRow("document without an extension")
        << " files|*.|All files (*.*)|*.*" << " files (*.);;All files (*.*) (*)"
        << QStringList{"files", "All files (*.*)"};
}

void TestMainForm::dialogFiltersInQtForm()
{
    QFETCH(QString, filter);
    QFETCH(QString, qtFilter);
    QFETCH(QStringList, shown);
    QCOMPARE(SystemPrompts::ToQtFilter(filter), qtFilter);

    // The dialog shows each description as the program wrote it, patterns not repeated.
    const auto dialog = SystemPrompts::CreateFileDialog(nullptr, QStringLiteral("Open stylesheet"),
                                                        m_temp->path(), filter);
    // The Qt dialog is forced so that its file type combo box, named fileTypeCombo, can be read.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QStringList items;
    for (int i = 0; i < types->count(); ++i)
        items.append(types->itemText(i));
    QCOMPARE(items, shown);
    QCOMPARE(dialog->directory().absolutePath(), QDir(m_temp->path()).absolutePath());

    // "All files" lists every file, also one without a dot.
    auto *files = dialog->findChild<QFileSystemModel *>();
    QVERIFY(files);
    // The last filter is All files, whose pattern * must match a name with no dot.
    dialog->selectNameFilter(qtFilter.split(QStringLiteral(";;")).constLast());
    QVERIFY(QDir::match(files->nameFilters(), QStringLiteral("style")));
    QVERIFY(QDir::match(files->nameFilters(), QStringLiteral("site.css")));
}

void TestMainForm::messageBoxButtons_data()
{
    QTest::addColumn<Prompts::Icon>("icon");
    QTest::addColumn<Prompts::Buttons>("buttons");
    QTest::addColumn<Answer>("defaultAnswer");
    QTest::addColumn<QMessageBox::Icon>("shownIcon");
    QTest::addColumn<QList<Answer>>("answers");
    // Per answer: its standard button, or NoButton and the caption in the next of texts.
    QTest::addColumn<QList<QMessageBox::StandardButton>>("standard");
    QTest::addColumn<QStringList>("texts");
    using Icon = Prompts::Icon;
    using Buttons = Prompts::Buttons;
    QTest::newRow("OK") << Icon::Information << Buttons::Ok << Answer::Ok
                        << QMessageBox::Information << QList<Answer>{Answer::Ok}
                        << QList<QMessageBox::StandardButton>{QMessageBox::Ok} << QStringList();
    QTest::newRow("yes, no, cancel")
        << Icon::Question << Buttons::YesNoCancel << Answer::Yes << QMessageBox::Question
        << QList<Answer>{Answer::Yes, Answer::No, Answer::Cancel}
        << QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No,
                                              QMessageBox::Cancel}
        << QStringList();
    // Overwrite and Reload have no standard button, so they are custom buttons with these
    // captions.
    QTest::newRow("overwrite, reload, cancel")
        << Icon::Exclamation << Buttons::OverwriteReloadCancel << Answer::Cancel
        << QMessageBox::Warning << QList<Answer>{Answer::Overwrite, Answer::Reload, Answer::Cancel}
        << QList<QMessageBox::StandardButton>{QMessageBox::NoButton, QMessageBox::NoButton,
                                              QMessageBox::Cancel}
        << QStringList{"&Overwrite", "&Reload"};
}

void TestMainForm::messageBoxButtons()
{
    QFETCH(Prompts::Icon, icon);
    QFETCH(Prompts::Buttons, buttons);
    QFETCH(Answer, defaultAnswer);
    QFETCH(QMessageBox::Icon, shownIcon);
    QFETCH(QList<Answer>, answers);
    QFETCH(QList<QMessageBox::StandardButton>, standard);
    QFETCH(QStringList, texts);
    // Filled by CreateMessageBox with each button it made and the answer that button stands for.
    QHash<QAbstractButton *, Answer> given;
    const std::unique_ptr<QMessageBox> box = SystemPrompts::CreateMessageBox(
        nullptr, QStringLiteral("Text"), icon, buttons, QStringLiteral("TovelStyle"),
        defaultAnswer, given);
    QCOMPARE(box->icon(), shownIcon);
    QCOMPARE(box->windowTitle(), QStringLiteral("TovelStyle"));
    QCOMPARE(box->text(), QStringLiteral("Text"));
    QCOMPARE(box->buttons().size(), answers.size());
    QCOMPARE(given.size(), answers.size());
    for (int i = 0; i < answers.size(); ++i) {
        // Each answer must map to exactly one button, found by looking up the answer.
        QAbstractButton *button = given.key(answers[i]);
        QVERIFY(button);
        QCOMPARE(box->standardButton(button), standard[i]);
        if (standard[i] == QMessageBox::NoButton)
            QCOMPARE(button->text(), texts.takeFirst());
    }
    // The default button is the one given for defaultAnswer.
    QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), given.key(defaultAnswer));
}

void TestMainForm::focusAloneSelectsNothing_data()
{
    QTest::addColumn<int>("reason");
    // -1 means no focus change: the list keeps the focus the window gives at start-up.
    QTest::newRow("start-up") << -1;
    QTest::newRow("tab") << int(Qt::TabFocusReason);
    QTest::newRow("back tab") << int(Qt::BacktabFocusReason);
    QTest::newRow("back from a dialog") << int(Qt::ActiveWindowFocusReason);
    QTest::newRow("other") << int(Qt::OtherFocusReason);
}

void TestMainForm::focusAloneSelectsNothing()
{
    QFETCH(int, reason);
    const QString path = m_temp->filePath("start.css");
    WriteBytes(path, "a {color: red}\r\nb {color: blue}");
    Start(path);
    MainForm &w = Window();
    QVERIFY(Activate());
    if (reason >= 0) {
        // Focus goes to the code box first so that moving it to the list is a real change with the
        // given reason.
        w.CodeBox->setFocus(Qt::OtherFocusReason);
        w.StyleList->setFocus(Qt::FocusReason(reason));
    }
    // Lets focus events run before checking.
    QCoreApplication::processEvents();
    QVERIFY(w.StyleList->hasFocus());
    QCOMPARE(w.StyleList->selectedItems().size(), 0);
    QCOMPARE(State().CurrentStyle, nullptr);
    QVERIFY(w.Welcome->isVisible());
    QVERIFY(!w.PageButton(1)->isChecked());
    QVERIFY(!w.Action("RemoveStyleItem")->isEnabled());
}

void TestMainForm::everyWayOfSelectingLoadsTheStyle()
{
    Start();
    OpenText("a {color: red}\r\nb {color: blue}\r\nc {color: green}");
    MainForm &w = Window();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(w.StyleList);
    QVERIFY(list && list->tableInterface());

    // Through the accessibility interface, as a screen reader selects.
    QVERIFY(list->tableInterface()->selectRow(1));
    QCOMPARE(State().CurrentStyle, State().CurrentStyleSheet->Style("b"));
    QVERIFY(w.CodeBox->toPlainText().startsWith(QLatin1String("b  {")));
    QVERIFY(ReadBytes(State().PreviewFilePath).contains("Sample of b"));
    QVERIFY(w.PropertyFrame[0]->isVisible());

    // With the keyboard, from the selected entry.
    QVERIFY(Activate());
    w.StyleList->setFocus(Qt::TabFocusReason);
    // Down from b moves the selection to c and loads it.
    QTest::keyClick(w.StyleList, Qt::Key_Down);
    QCOMPARE(State().CurrentStyle, State().CurrentStyleSheet->Style("c"));
    QVERIFY(w.CodeBox->toPlainText().startsWith(QLatin1String("c  {")));
}

void TestMainForm::resortScrollsTheSelectionIntoView()
{
    Start();
    QByteArray css;
    // 200 styles named s000 to s199, zero-padded so that text order is number order.
    for (int i = 0; i < 200; ++i)
        css += QStringLiteral("s%1 {color: red}\r\n").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
    OpenText(css);
    MainForm &w = Window();
    Select("s000");
    QTreeWidgetItem *node = w.StyleList->currentItem();
    w.RenameStyle();
    QLineEdit *editor = OpenEditor(w.StyleList);
    QVERIFY(editor);
    editor->setText(QStringLiteral("zzz"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The list commits the edit through a queued call; delivering meta-calls runs it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(State().CurrentStyle->Selector(), QStringLiteral("zzz"));
    w.ResortTimerTick();
    // zzz sorts last, at index 199 of 200, and the node itself moved there rather than being
    // recreated.
    QCOMPARE(w.StyleList->topLevelItem(199), node);
    QVERIFY(node->isSelected());
    // The entry's whole rectangle must lie in the viewport, so the list has scrolled to the end.
    QVERIFY(w.StyleList->viewport()->rect().contains(w.StyleList->visualItemRect(node)));
}

void TestMainForm::openRenameIsCommittedBeforeSaveOrClose()
{
    Start();
    OpenText("a {color: red}\r\np {color: blue}");
    MainForm &w = Window();

    // Save: the file holds the new name.
    Select("a");
    w.RenameStyle();
    QLineEdit *editor = OpenEditor(w.StyleList);
    QVERIFY(editor);
    editor->setText(QStringLiteral(".intro"));
    // The editor is still open when saving, so the save has to commit its text first.
    w.Action("SaveFileItem")->trigger();
    QVERIFY(!OpenEditor(w.StyleList));
    QCOMPARE(State().CurrentStyle->Selector(), QStringLiteral(".intro"));
    const QByteArray saved = ReadBytes(m_temp->filePath("doc.css"));
    QVERIFY(saved.startsWith(".intro  {"));
    QVERIFY(!saved.contains("\na  {"));
    QVERIFY(!State().DocumentModified);

    // Close: the rename makes the document modified, so the user is asked first.
    Select("p");
    w.RenameStyle();
    editor = OpenEditor(w.StyleList);
    QVERIFY(editor);
    editor->setText(QStringLiteral("h1"));
    m_prompts.answers = {Answer::Cancel};
    // Closing commits the open edit, which marks the document modified, so the save question
    // appears; Cancel keeps the window.
    QVERIFY(!w.close());
    QCOMPARE(m_prompts.Texts(), QStringList{kSavePrompt});
    QVERIFY(State().CurrentStyleSheet->Style("h1"));
    QVERIFY(!State().CurrentStyleSheet->Style("p"));
}

void TestMainForm::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("new") << "FileToolbar.New" << "New stylesheet";
    QTest::newRow("open") << "FileToolbar.Open" << "Open stylesheet or HTML file";
    QTest::newRow("save") << "FileToolbar.Save" << "Save stylesheet";
    QTest::newRow("add style") << "FileToolbar.AddStyle" << "Add style";
    QTest::newRow("remove style") << "FileToolbar.RemoveStyle" << "Remove style";
    QTest::newRow("preview") << "FileToolbar.Preview" << "Preview style in browser";
    QTest::newRow("help") << "FileToolbar.Help" << "TovelStyle Help";
    QTest::newRow("style list") << "StyleList" << "Style list";
    QTest::newRow("preview pane") << "PreviewWindow" << "Style preview area";
    QTest::newRow("code view") << "CodeBox" << "CSS code";
    // The page button named StyleToolbar.Position must read as Size.
    QTest::newRow("page button") << "StyleToolbar.Position" << "Size";
}

void TestMainForm::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    Start();
    QWidget *widget = Control(control);
    QVERIFY(widget);
    QCOMPARE(AccessibleName(widget), name);
}

void TestMainForm::tabVisitsEveryControlInReadingOrder_data()
{
    QTest::addColumn<int>("page");
    // One row for each page of the editor panel.
    for (int page = 1; page <= EditorPanel::PageCount; ++page)
        QTest::addRow("page %d", page) << page;
}

void TestMainForm::tabVisitsEveryControlInReadingOrder()
{
    QFETCH(int, page);
    Start();
    OpenText("a {color: red}");
    Select("a");
    MainForm &w = Window();
    w.PageButton(page)->trigger();
    // One step to undo, none to redo: only Undo is a stop.
    w.UpdateStyle(QStringLiteral("color"), QStringLiteral("blue"), false);
    // The preview is a stop once the browser has made its surface.
    QTRY_VERIFY_WITH_TIMEOUT(w.PreviewWindow->focusProxy(), 60000);
    QVERIFY(Activate());
    // The walk starts at the first toolbar button.
    Control(QStringLiteral("FileToolbar.New"))->setFocus(Qt::TabFocusReason);
    // The page buttons are one stop: the pressed one.
    const QString pageButton = w.PageButton(page)->objectName();
    const QStringList order = {
        "FileToolbar.New", "FileToolbar.Open", "FileToolbar.Save", "FileToolbar.Undo",
        "FileToolbar.AddStyle",
        "FileToolbar.RemoveStyle", "FileToolbar.Preview", "FileToolbar.Help", "StyleList",
        pageButton, "PreviewWindow", "CodeBox", "FileToolbar.New"};
    // Between the page buttons and the preview come the controls of the page that shows and
    // of the colour area, in reading order.
    QStringList visited{StopName(QApplication::focusWidget())};
    QList<QWidget *> panelStops;
    // At most 200 presses; the loop ends once the focus comes back round to the first toolbar
    // button.
    for (int step = 0; step < 200 && (step == 0 || visited.last() != order.last()); ++step) {
        // The window moves the focus on, as it does for a Tab that no control takes.
        QTest::keyClick(&w, Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        visited.append(StopName(focus));
        // Stops inside the edit panel but outside the page toolbar are the controls of the page
        // and the colour area.
        if (w.StyleEditPanel->isAncestorOf(focus) && !w.StyleToolbar->isAncestorOf(focus))
            panelStops.append(focus);
    }
    QCOMPARE(visited.last(), order.last());
    // Keeping only the named stops must give exactly the expected order, so the panel stops can
    // sit only between the page button and the preview.
    QStringList fixed;
    for (const QString &stop : visited) {
        if (order.contains(stop))
            fixed.append(stop);
    }
    QCOMPARE(fixed, order);
    // Every stop between the page button and the preview is a panel stop.
    QCOMPARE(visited.indexOf("PreviewWindow") - visited.indexOf(pageButton) - 1,
             panelStops.size());
    // Every control of the page and of the colour area that takes the focus is visited once
    // (a drop-down's text field hands it to the drop-down).
    QSet<QWidget *> expected;
    for (QWidget *control : w.StyleEditPanel->findChildren<QWidget *>()) {
        // A widget with a focus proxy passes the focus on, and a control in another window, such
        // as a popup, is no stop of this window.
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled()
            && !control->focusProxy()
            && control->window() == &w && !w.StyleToolbar->isAncestorOf(control))
            expected.insert(control);
    }
    const QSet<QWidget *> reached(panelStops.cbegin(), panelStops.cend());
    // Equal sizes show that no control was visited twice.
    QCOMPARE(reached.size(), panelStops.size());
    for (QWidget *control : expected)
        QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
    QCOMPARE(reached, expected);
    // Editor after editor in reading order, the parts of one editor (its tick box, its field
    // or button) one after the other.
    std::pair<int, int> last(-1, -1);
    QSet<QWidget *> wholes;
    QWidget *lastWhole = nullptr;
    for (QWidget *stop : panelStops) {
        QVERIFY2(stop->isVisible(), qPrintable(stop->objectName()));
        QVERIFY2(w.PropertyFrame[size_t(page - 1)]->isAncestorOf(stop)
                     || w.Panel->Colors->isAncestorOf(stop),
                 qPrintable(stop->objectName()));
        QVERIFY2(!AccessibleName(stop).isEmpty(), qPrintable(stop->objectName()));
        // The outermost PropertyEditor above a stop is the editor it belongs to; its top-left
        // corner stands for all of its parts.
        QWidget *whole = stop;
        for (QWidget *up = stop->parentWidget(); up != w.StyleEditPanel; up = up->parentWidget()) {
            if (qobject_cast<PropertyEditor *>(up))
                whole = up;
        }
        const QPoint at = whole->mapTo(w.StyleEditPanel, QPoint(0, 0));
        // Pairs compare y first and then x, which is reading order.
        QVERIFY2(std::make_pair(at.y(), at.x()) >= last, qPrintable(stop->objectName()));
        // An editor seen before may recur only immediately, so the parts of one editor are
        // consecutive.
        QVERIFY2(whole == lastWhole || !wholes.contains(whole), qPrintable(stop->objectName()));
        wholes.insert(whole);
        lastWhole = whole;
        last = std::make_pair(at.y(), at.x());
    }

    // Back tab walks the same way backwards.
    QTest::keyClick(&w, Qt::Key_Backtab);
    QCOMPARE(StopName(QApplication::focusWidget()), QStringLiteral("CodeBox"));

    // Every stop tells a screen reader what it is.
    for (const QString &stop : order)
        QVERIFY2(!AccessibleName(Control(stop)).isEmpty(), qPrintable(stop));
}

void TestMainForm::waitLabelShowsOnlyWhileTheListIsHidden()
{
    Start();
    MainForm &w = Window();
    // The probe is installed before opening, so it sees the hides that opening causes.
    WaitLabelProbe probe(w.StyleList, w.FakeStyleList);
    OpenText("a {color: red}");
    // The list was hidden at least once while opening, and the label showed every time.
    QVERIFY(!probe.shownWhileHidden.isEmpty());
    QVERIFY(!probe.shownWhileHidden.contains(false));
    QVERIFY(w.StyleList->isVisible());
    QVERIFY(!w.FakeStyleList->isVisible());
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(w.FakeStyleList);
    QVERIFY(label);
    // The hidden label must also report itself invisible to screen readers.
    QVERIFY(label->state().invisible);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Please wait..."));
}

void TestMainForm::pressedPageButtonStaysPressed_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("space key") << "space";
    QTest::newRow("screen reader press") << "press";
    QTest::newRow("screen reader toggle") << "toggle";
}

void TestMainForm::pressedPageButtonStaysPressed()
{
    QFETCH(QString, way);
    Start();
    OpenText("a {color: red}");
    Select("a");
    MainForm &w = Window();
    w.PageButton(3)->trigger();
    // The tool button named StyleToolbar.Back is the one pressed after page 3 is chosen.
    auto *button = qobject_cast<QToolButton *>(Control(QStringLiteral("StyleToolbar.Back")));
    QVERIFY(button);
    QVERIFY(button->isChecked());
    // Each way presses the already pressed button again, which must not release it.
    if (way == QLatin1String("mouse")) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (way == QLatin1String("space")) {
        QVERIFY(Activate());
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        QAccessibleActionInterface *actions =
            QAccessible::queryAccessibleInterface(button)->actionInterface();
        QVERIFY(actions);
        actions->doAction(way == QLatin1String("press")
                              ? QAccessibleActionInterface::pressAction()
                              : QAccessibleActionInterface::toggleAction());
    }
    QVERIFY(button->isChecked());
    QVERIFY(w.PageButton(3)->isChecked());
    QVERIFY(w.PropertyFrame[2]->isVisible());
    // Exactly one page button of the toolbar stays pressed.
    int pressed = 0;
    for (QToolButton *page : w.StyleToolbar->findChildren<QToolButton *>())
        pressed += page->isChecked() ? 1 : 0;
    QCOMPARE(pressed, 1);
}

void TestMainForm::pageIconsShowOnADarkTheme()
{
    const QPalette before = QApplication::palette();
    // Checked with the current palette and with a dark one, restored at the end.
    for (const QPalette &palette : {before, DarkPalette()}) {
        QApplication::setPalette(palette);
        const QColor face = palette.color(QPalette::Button);
        for (const char *key : {"Text", "Box", "Background", "Position", "Misc", "Other"}) {
            const QImage picture =
                ToolbarIcons::Icon(QString::fromLatin1(key)).pixmap(16, 16).toImage();
            int standingOut = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // A pixel stands out when it is mostly opaque and its lightness differs from
                    // the button face by more than 80 of 255.
                    if (pixel.alpha() > 128 && std::abs(pixel.lightness() - face.lightness()) > 80)
                        ++standingOut;
                }
            }
            // More than 8 such pixels out of 256 in the 16 by 16 picture.
            QVERIFY2(standingOut > 8, key);
        }
    }
    QApplication::setPalette(before);
}

void TestMainForm::menuKeysAreNotTakenByCaptions()
{
    Start();
    OpenText("a {color: red}");
    Select("a");
    MainForm &w = Window();
    // Four menus: File, Edit, Style, Help.
    QCOMPARE(w.menuBar()->actions().size(), 4);
    // The check of the panel's captions against the menu bar must return an empty list.
    QCOMPARE(CaptionsTakingMenuKeys(w.menuBar(), w.StyleEditPanel), QStringList());
    QVERIFY(Activate());
    // Alt with a menu's letter opens the menu at the first press, from any page.
    for (int page = 1; page <= 5; ++page) {
        w.PageButton(page)->trigger();
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(w.FileMenu->isVisible());
        // Closed so that the next Alt press opens the menu afresh.
        w.FileMenu->close();
    }
    // A caption's own key still moves the focus to its editor.
    w.PageButton(1)->trigger();
    // Alt+O belongs to a caption of the first page, not to a menu, so it moves the focus to that
    // editor's tick box.
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Panel->StyleText[0]->CheckBox));
}

void TestMainForm::pageKeysAndScreenReaderSwitchPages_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("focus"); // where the focus ends: "button" or "page"
    QTest::newRow("Right on a page button") << 2 << "Right" << 3 << "button";
    QTest::newRow("Left on a page button") << 2 << "Left" << 1 << "button";
    // Arrows wrap round: Down on the last page goes to the first, and Up on the first goes to the
    // last.
    QTest::newRow("Down past the last") << 6 << "Down" << 1 << "button";
    QTest::newRow("Up past the first") << 1 << "Up" << 6 << "button";
    QTest::newRow("Ctrl+PgDn in a page") << 3 << "Ctrl+PgDn" << 4 << "button";
    QTest::newRow("Ctrl+PgUp in a page") << 3 << "Ctrl+PgUp" << 2 << "button";
    // Ctrl+PgDn pressed in the colour area switches the page but leaves the focus in the colour
    // area.
    QTest::newRow("Ctrl+PgDn in the colour area") << 4 << "Ctrl+PgDn in colours" << 5 << "colours";
    // Screen reader actions go straight to the target button; no focus is expected.
    QTest::newRow("screen reader toggle") << 1 << "toggle" << 5 << "";
    QTest::newRow("screen reader press") << 1 << "press" << 5 << "";
}

void TestMainForm::pageKeysAndScreenReaderSwitchPages()
{
    QFETCH(int, from);
    QFETCH(QString, way);
    QFETCH(int, to);
    QFETCH(QString, focus);
    Start();
    OpenText("a {color: red}");
    Select("a");
    MainForm &w = Window();
    QVERIFY(Activate());
    w.PageButton(from)->trigger();
    // The tool button that shows the given page, found through the object name of its action.
    const auto tool = [&](int page) {
        return qobject_cast<QToolButton *>(Control(w.PageButton(page)->objectName()));
    };
    // Only the pressed page button is a Tab stop.
    for (int page = 1; page <= EditorPanel::PageCount; ++page)
        QCOMPARE(bool(tool(page)->focusPolicy() & Qt::TabFocus), page == from);
    QWidget *inPage = nullptr;
    // The first control of the starting page that takes Tab focus, where Ctrl+PgUp and Ctrl+PgDn
    // are pressed.
    for (QWidget *control : w.PropertyFrame[size_t(from - 1)]->findChildren<QWidget *>()) {
        if (control->focusPolicy() & Qt::TabFocus) {
            inPage = control;
            break;
        }
    }
    QVERIFY(inPage);
    // Names in the way column mapped to the arrow keys they stand for.
    const std::pair<const char *, QKeyCombination> arrows[] = {
        {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left}, {"Down", Qt::Key_Down},
        {"Up", Qt::Key_Up}};
    bool done = false;
    for (const auto &[name, key] : arrows) {
        if (way == QLatin1String(name)) {
            tool(from)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(tool(from), key.key());
            done = true;
        }
    }
    QWidget *colours = w.Panel->Colors->ColorBox;
    if (way.startsWith(QLatin1String("Ctrl+"))) {
        QWidget *target = way.endsWith(QLatin1String("colours")) ? colours : inPage;
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, way.startsWith(QLatin1String("Ctrl+PgDn")) ? Qt::Key_PageDown
                                                                          : Qt::Key_PageUp,
                        Qt::ControlModifier);
        done = true;
    }
    // Neither an arrow nor a Ctrl key: the way is a press or toggle on the target page's button.
    if (!done) {
        QAccessibleActionInterface *actions =
            QAccessible::queryAccessibleInterface(tool(to))->actionInterface();
        QVERIFY(actions);
        actions->doAction(way == QLatin1String("press") ? QAccessibleActionInterface::pressAction()
                                                        : QAccessibleActionInterface::toggleAction());
    }
    // QTRY allows the page switch to finish through the event loop.
    QTRY_VERIFY(w.PropertyFrame[size_t(to - 1)]->isVisible());
    for (int page = 1; page <= EditorPanel::PageCount; ++page) {
        QCOMPARE(w.PropertyFrame[size_t(page - 1)]->isVisible(), page == to);
        QCOMPARE(w.PageButton(page)->isChecked(), page == to);
        // The Tab stop follows the pressed page button.
        QCOMPARE(bool(tool(page)->focusPolicy() & Qt::TabFocus), page == to);
    }
    if (focus == QLatin1String("button"))
        QCOMPARE(QApplication::focusWidget(), tool(to));
    else if (focus == QLatin1String("colours"))
        QCOMPARE(QApplication::focusWidget(), colours);
}

int main(int argc, char *argv[])
{
    // Set before QApplication is created, as Qt WebEngine requires when it shares OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestMainForm test;
    // Runs every private slot in declaration order, with init and cleanup around each one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainform.moc"
