// Undo and redo in the real window: every kind of change done, undone and done again through
// the controls a user works, typing joined into one step, the history started again for every
// new document and clean where the document was saved, the raw CSS edit still pending when the
// document is saved or closed, a rename to the same name, and the command table's rules.

#include "app/AppState.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "support/Drops.h"
#include "support/FakeDesktop.h"
#include "support/Files.h"
#include "support/ScriptedPrompts.h"
#include "ui/editors/CSSBorder.h"
#include "ui/editors/CSSCheck.h"
#include "ui/editors/CSSColor.h"
#include "ui/editors/CSSPosition.h"
#include "ui/editors/CSSText.h"
#include "ui/editors/PictureBox.h"
#include "ui/main/CommandTable.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"
#include "ui/main/RecentFiles.h"
#include "ui/pages/EditorPanel.h"
#include "ui/pages/RawCssPage.h"
#include "ui/widgets/ActiveCheck.h"
#include "ui/widgets/TovelSwatch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using Answer = Prompts::Answer;

// Exact wording of the save question; the tests compare the scripted prompts' recorded texts with
// it, so the window's wording and this one must change together.
const QString kSavePrompt = QStringLiteral(
    "This document has been modified.  Would you like to save it before closing it?");
// The question asked when the raw CSS page holds text that cannot be applied; Yes throws the text
// away and lets the command go on, No returns to the page, as incompleteRawEditAsksFirst expects.
const QString kIncomplete = QStringLiteral(
    "The text you are editing on the Other page is not complete: a brace or a comment is left "
    "open, or a brace closes too early.  Do you want to discard it?  Choose No to go back to it.");

// The document every kind of step starts from: two styles, one with a chain of fallbacks, and
// a block.
const QByteArray kDocument = "p {font-size: 12pt; color: red}\n"
                             "h1 {position: -webkit-sticky; position: sticky; margin: 0}\n"
                             "@media print {\n  p {color: black}\n}\n";

// Column 0 of the top-level entries in display order; order matters because the tests also check
// sorting, e.g. kDocument lists as "@media print", "h1", "p".
QStringList Labels(const QTreeWidget *list)
{
    QStringList labels;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        labels.append(list->topLevelItem(i)->text(0));
    return labels;
}

// The in-place editor that is open in the style list; a closed one may wait for deletion.
QLineEdit *OpenEditor(const QTreeWidget *list)
{
    // Hidden editors are skipped because an ended in-place edit can leave its QLineEdit as a child
    // until it is deleted; a null result therefore means no edit is open, which callers wait for
    // with QTRY_VERIFY.
    for (QLineEdit *editor : list->findChildren<QLineEdit *>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// A click as the mouse makes it, the pointer over the control first.
void Click(QWidget *widget, QPoint at)
{
    // The move has no button pressed and carries the global position mapped from the same point,
    // so the control sees the pointer at the click point before the press arrives.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

} // namespace

// Drives a whole Program with scripted prompts, a fake desktop and temporary folders; init builds
// a fresh program before every slot and data row, and cleanup tears it down, so no history, prompt
// or document is shared between runs.
class TestEditHistory : public QObject
{
    Q_OBJECT

public:
    // One kind of step: what is selected first, what the user does, the name the Edit menu
    // gives the step, and what is selected once it is undone.
    struct StepKind
    {
        // Also the data row's tag.
        const char *name;
        // Exact label in the style list selected before act runs.
        const char *select;
        // A QVERIFY inside act returns from act only, not from the calling test slot.
        std::function<void(TestEditHistory &)> act;
        // What follows "&Undo " in the Edit menu and "Undo " in the toolbar tip once the step is
        // done, and likewise for Redo after undoing.
        const char *undoText;
        // Label expected to be selected after the step is undone; it starts with "@" for a block,
        // which has no CurrentStyle.
        const char *selectedWhenUndone;
    };

private Q_SLOTS:
    // Qt Test calls this before every slot and every data row, and cleanup after each.
    void init();
    void cleanup();

    void everyKindOfStepIsUndoneAndRedone_data();
    void everyKindOfStepIsUndoneAndRedone();
    void typingInOneFieldIsOneStep();
    void shortcutsUndoAndRedo();
    void historyStartsAgainForEveryNewDocument();
    void savedStateIsTheCleanOne();
    void pendingRawEditIsAppliedBeforeSaving();
    void pendingRawEditMakesClosingAsk();
    void incompleteRawEditAsksFirst_data();
    void incompleteRawEditAsksFirst();
    void unchangedNameChangesNothing_data();
    void unchangedNameChangesNothing();
    void commandTableRules_data();
    void commandTableRules();
    void tenChangesUndoneSaveTheSameBytes_data();
    void tenChangesUndoneSaveTheSameBytes();

private:
    // A function-local static, so the _data function and the test index the very same table.
    static const std::vector<StepKind> &StepKinds();
    // Writes the bytes to DocPath and opens that file through DocumentOperations, with no file
    // dialog in between.
    void Open(const QByteArray &css);
    // Exact match only; a missing label fails the check and leaves the selection as it was.
    void Select(const QString &label);
    // Needed where keyboard focus or shortcuts must reach the window; callers check the result
    // with QVERIFY.
    bool Activate();
    // Selects the whole text of the field and types over it, key by key.
    void TypeOver(QLineEdit *field, const QString &text);
    // Fires the action by object name, as a pick from its menu would.
    void Trigger(const char *action) { Window().Action(QString::fromLatin1(action))->trigger(); }
    QString SelectedLabel() const;
    // The document open, style p selected, and a line "margin: 4px;" typed at the end of its
    // text on the raw CSS page, not applied.
    RawCssPage &TypeMarginOnTheRawPage();
    // The document as the model would write it now, not the file on disk.
    QString Written() const { return m_program->State.CurrentStyleSheet->Code(); }
    MainForm &Window() const { return *m_program->Window; }
    EditorPanel &Panel() const { return *Window().Panel; }
    AppState &State() const { return m_program->State; }
    // The undo stack behind the window's history; count and index show how many steps exist and
    // how many are done.
    QUndoStack &Stack() const { return Window().History().Stack(); }
    // Same file name in each fresh temporary folder, so every slot writes its own copy.
    QString DocPath() const { return m_temp->filePath(QStringLiteral("doc.css")); }

    // Holds the documents; a new folder per slot.
    std::unique_ptr<QTemporaryDir> m_temp;
    // Handed to the program through TOVELSTYLE_REGISTRY_DIR, so each run starts with an empty
    // folder of its own there, recent files included.
    std::unique_ptr<QTemporaryDir> m_registry;
    // The program is built on these two; declared before m_program, they are destroyed after it.
    ScriptedPrompts m_prompts;
    FakeDesktop m_desktop;
    std::unique_ptr<Program> m_program;
};

void TestEditHistory::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    m_registry = std::make_unique<QTemporaryDir>();
    // Set before the program is built so it sees this run's folder from the start.
    qputenv("TOVELSTYLE_REGISTRY_DIR", m_registry->path().toLocal8Bit());
    // Fresh scripts and records: answers, paths and shown prompts left by the last slot are
    // dropped.
    m_prompts = ScriptedPrompts();
    m_desktop = FakeDesktop();
    m_program = std::make_unique<Program>(m_prompts, m_desktop);
    m_program->Main(QString(), QStringLiteral("/opt/tovel"), m_temp->path());
}

void TestEditHistory::cleanup()
{
    // Clearing the modified flag and discarding a pending raw edit first keeps closing from asking
    // the save or incomplete-text question, which would take an answer no test scripted.
    if (m_program && m_program->Window && Window().isVisible()) {
        State().DocumentModified = false;
        if (Panel().RawCss->RawCssDirty())
            Panel().RawCss->Discard();
        Window().close();
    }
    // The program goes before the variable is unset and the folders removed, so it never runs
    // without them.
    m_program.reset();
    qunsetenv("TOVELSTYLE_REGISTRY_DIR");
    m_registry.reset();
    m_temp.reset();
}

void TestEditHistory::Open(const QByteArray &css)
{
    WriteBytes(DocPath(), css);
    m_program->DocumentOperations.OpenDocument(DocPath());
}

void TestEditHistory::Select(const QString &label)
{
    // Matches column 0 exactly; the first match is taken if a label repeats.
    const QList<QTreeWidgetItem *> found = Window().StyleList->findItems(label, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(label));
    // Setting the current item is how the window learns of a new selection, as a user's click
    // would.
    Window().StyleList->setCurrentItem(found.constFirst());
}

bool TestEditHistory::Activate()
{
    Window().activateWindow();
    return QTest::qWaitForWindowActive(&Window());
}

// selectAll first so the keys replace the text; keyClicks sends one key event per character, each
// an edit of its own as a user's typing.
void TestEditHistory::TypeOver(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Afterwards p's page reads "color: red" and "font-size: 12pt" lines with "margin: 4px;" added;
// once applied it becomes "color:\tred;\nfont-size:\t12pt;\nmargin:\t4px;", as
// pendingRawEditIsAppliedBeforeSaving expects.
RawCssPage &TestEditHistory::TypeMarginOnTheRawPage()
{
    Open(kDocument);
    Select(QStringLiteral("p"));
    // Page 6 is the raw CSS page; the tests compare Panel().VisiblePage() with 6 after showing it.
    Window().PageButton(6)->trigger();
    RawCssPage &raw = *Panel().RawCss;
    // Cursor to the end so the Return starts a line after the existing declarations; no button is
    // pressed, so the page stays dirty and no step is made.
    raw.AllStylesBox->moveCursor(QTextCursor::End);
    QTest::keyClick(raw.AllStylesBox, Qt::Key_Return);
    QTest::keyClicks(raw.AllStylesBox, QStringLiteral("margin: 4px;"));
    return raw;
}

QString TestEditHistory::SelectedLabel() const
{
    const QTreeWidgetItem *node = Window().SelectedNode();
    return node ? node->text(0) : QStringLiteral("<none>");
}

const std::vector<TestEditHistory::StepKind> &TestEditHistory::StepKinds()
{
    using T = TestEditHistory;
    // Each entry is one data row of everyKindOfStepIsUndoneAndRedone, which expects exactly one
    // undo step from act and a document that differs from the opened one.
    static const std::vector<StepKind> kinds = {
        {"typing in a field", "p",
         [](T &t) {
             // StyleText[1] is the font-size field, whose step name is "Change font-size".
             t.TypeOver(t.Panel().StyleText[1]->TextBox->lineEdit(), QStringLiteral("14px"));
             // The preview refresh ends the typing run, so the step is closed before it is undone.
             t.Window().PreviewTimerTick();
         },
         "Change font-size", "p"},
        {"a pick from a list", "p",
         [](T &t) {
             // Same font-size field, used as a drop-down list this time.
             QComboBox *size = t.Panel().StyleText[1]->TextBox;
             size->setCurrentIndex(size->findText(QStringLiteral("24pt")));
             // setCurrentIndex alone does not emit activated, which QComboBox emits only for a
             // user's pick, so the signal is emitted by hand to play that pick.
             Q_EMIT size->activated(size->currentIndex());
         },
         "Change font-size", "p"},
        {"a toggle", "p", [](T &t) { Click(t.Panel().StyleCheck[0], QPoint(28, 9)); },
         "Change font-weight", "p"},
        {"a tick box cleared", "p", [](T &t) { t.Panel().StyleColor[0]->setChecked(false); },
         "Change color", "p"},
        {"an alignment", "p", [](T &t) { Click(t.Panel().JustifyCheck[2], QPoint(10, 10)); },
         "Change text-align", "p"},
        {"a colour dropped on a swatch", "p",
         [](T &t) {
             // The page holding the background colour controls is shown first, as a user would see
             // it before dropping.
             t.Window().PageButton(3)->trigger();
             // Plain text "#00FF00" dropped on the swatch; the step changes background-color.
             DropText(t.Panel().StyleColor[1]->ColorSwatch, QPoint(8, 8), QStringLiteral("#00FF00"));
         },
         "Change background-color", "p"},
        {"a position picked", "p",
         [](T &t) {
             t.Window().PageButton(3)->trigger();
             // A point 5 pixels inside the box's edge on both axes, near its top-left corner.
             const QPoint topLeft(PictureBox::Edge + 5, PictureBox::Edge + 5);
             Click(t.Panel().StylePosition[0]->PositionBox, topLeft);
         },
         "Change background-position", "p"},
        {"a border typed beside fallbacks", "h1",
         [](T &t) {
             // h1 is chosen because it holds two position declarations, a chain of fallbacks;
             // undoing must bring both back unchanged around the new border value.
             t.Window().PageButton(2)->trigger();
             t.TypeOver(t.Panel().StyleBorder->StyleText[0]->TextBox->lineEdit(),
                        QStringLiteral("2px"));
         },
         "Change border-width", "h1"},
        {"a raw edit applied", "p",
         [](T &t) {
             t.Window().PageButton(6)->trigger();
             // The whole text is replaced and then applied by the button: one "Apply CSS" step,
             // not one per declaration.
             t.Panel().RawCss->AllStylesBox->setPlainText(QStringLiteral("color: blue;\nz-index: 2;"));
             t.Panel().RawCss->UpdateAllStylesButton->click();
         },
         "Apply CSS", "p"},
        {"a block replaced", "@media print",
         [](T &t) {
             // No page switch: with a block selected only page 6 is enabled, as commandTableRules
             // checks.
             t.Panel().RawCss->AllStylesBox->setPlainText(
                 QStringLiteral("@media screen {\n  p {color: blue}\n}"));
             t.Panel().RawCss->UpdateAllStylesButton->click();
         },
         "Apply CSS", "@media print"},
        {"a new style", "p", [](T &t) { t.Trigger("NewStyleItem"); }, "New Style", "p"},
        {"a rename", "p",
         [](T &t) {
             t.Trigger("RenameStyleItem");
             OpenEditor(t.Window().StyleList)->setText(QStringLiteral("article"));
             // EndPendingEdits commits the in-place editor's text; QVERIFY returns from this
             // lambda only.
             QVERIFY(t.Window().EndPendingEdits());
             // The entry moves to its place a moment after the edit.
             t.Window().ResortTimerTick();
         },
         "Rename Style", "p"},
        {"a style removed", "h1",
         [](T &t) {
             // The removal asks for confirmation first; Yes lets it go on.
             t.m_prompts.answers = {Answer::Yes};
             t.Trigger("RemoveStyleItem");
         },
         "Remove Style", "h1"},
        {"a block removed", "@media print",
         [](T &t) {
             t.m_prompts.answers = {Answer::Yes};
             t.Trigger("RemoveStyleItem");
         },
         "Remove Style", "@media print"},
    };
    return kinds;
}

// A row carries only an index; the test looks the step up again in StepKinds.
void TestEditHistory::everyKindOfStepIsUndoneAndRedone_data()
{
    QTest::addColumn<int>("kind");
    for (size_t i = 0; i < StepKinds().size(); ++i)
        QTest::newRow(StepKinds()[i].name) << int(i);
}

void TestEditHistory::everyKindOfStepIsUndoneAndRedone()
{
    QFETCH(int, kind);
    const StepKind &step = StepKinds()[size_t(kind)];
    Open(kDocument);
    Select(QString::fromLatin1(step.select));
    const QString before = Written();
    const QStringList labelsBefore = Labels(Window().StyleList);
    // Fresh history: not modified and nothing to undo before the step.
    QVERIFY(!State().DocumentModified);
    QVERIFY(!Window().Action(QStringLiteral("UndoItem"))->isEnabled());

    step.act(*this);
    const QString done = Written();
    const QStringList labelsDone = Labels(Window().StyleList);
    const QString selectedDone = SelectedLabel();
    QVERIFY(done != before);
    QVERIFY(State().DocumentModified);
    QCOMPARE(Stack().count(), 1);
    const QString undoText = QString::fromLatin1(step.undoText);
    // The menu text carries the "&" mnemonic, the toolbar tip does not; both name the step.
    QCOMPARE(Window().Action(QStringLiteral("UndoItem"))->text(), QStringLiteral("&Undo ") + undoText);
    QCOMPARE(Window().Action(QStringLiteral("FileToolbar.Undo"))->toolTip(),
             QStringLiteral("Undo ") + undoText);
    QVERIFY(!Window().Action(QStringLiteral("RedoItem"))->isEnabled());

    // Two rounds, so an undo after a redo must give the same result as the first undo.
    for (int round = 0; round < 2; ++round) {
        Trigger("UndoItem");
        QCOMPARE(Written(), before);
        // Undone, the document is back at its opened state, which is the clean one.
        QVERIFY(!State().DocumentModified);
        QCOMPARE(Labels(Window().StyleList), labelsBefore);
        // The style or block the step changed is selected and shown again.
        const QString undone = QString::fromLatin1(step.selectedWhenUndone);
        QCOMPARE(SelectedLabel(), undone);
        const StyleObject *style = State().CurrentStyle;
        // A block has no CurrentStyle, and the code box then shows the same text as the raw page.
        if (undone.startsWith(u'@')) {
            QCOMPARE(style, nullptr);
            QCOMPARE(Window().CodeBox->toPlainText(), Panel().RawCss->AllStylesBox->toPlainText());
        } else {
            QVERIFY(style);
            QCOMPARE(style->Selector(), undone);
            // Line endings are brought to "\n" because QPlainTextEdit returns "\n" only; the
            // style's own text is compared without that difference.
            QCOMPARE(Window().CodeBox->toPlainText(), style->Code().replace("\r\n", "\n"));
            QCOMPARE(Panel().RawCss->AllStylesBox->toPlainText(),
                     RawCssPage::DeclarationText(*style).replace("\r\n", "\n"));
        }
        // Only one step exists, so after undoing it there is nothing more to undo.
        QVERIFY(!Window().Action(QStringLiteral("UndoItem"))->isEnabled());
        QCOMPARE(Window().Action(QStringLiteral("RedoItem"))->text(), QStringLiteral("&Redo ") + undoText);

        Trigger("RedoItem");
        QCOMPARE(Written(), done);
        QVERIFY(State().DocumentModified);
        QCOMPARE(Labels(Window().StyleList), labelsDone);
        QCOMPARE(SelectedLabel(), selectedDone);
        QVERIFY(!Window().Action(QStringLiteral("RedoItem"))->isEnabled());
    }
}

void TestEditHistory::typingInOneFieldIsOneStep()
{
    Open(kDocument);
    Select(QStringLiteral("p"));
    QLineEdit *size = Panel().StyleText[1]->TextBox->lineEdit();
    QLineEdit *family = Panel().StyleText[0]->TextBox->lineEdit();
    // Focus moves only happen in an active window, and this test depends on them.
    QVERIFY(Activate());
    size->setFocus();
    QTest::keyClicks(size, QStringLiteral("x"));
    QTest::keyClicks(size, QStringLiteral("y"));
    QCOMPARE(Stack().count(), 1);
    // "x" and "y" are two key events but join one step: "12pt" became "12ptxy".
    QCOMPARE(State().CurrentStyle->Style(u"font-size"), QStringLiteral("12ptxy"));

    // The preview's refresh ends the run: the next key starts a step.
    Window().PreviewTimerTick();
    QTest::keyClicks(size, QStringLiteral("z"));
    QCOMPARE(Stack().count(), 2);
    // So does the focus moving to another field, and back.
    family->setFocus();
    QTest::keyClicks(family, QStringLiteral("Arial"));
    QCOMPARE(Stack().count(), 3);
    size->setFocus();
    QTest::keyClicks(size, QStringLiteral("1"));
    // Four steps so far: "xy" and "z" on size, "Arial" on family, "1" on size, which now reads
    // "12ptxyz1".
    QCOMPARE(Stack().count(), 4);

    // A run typed back to where it started leaves no step, and the next key starts a new one
    // rather than joining the run before.
    Window().PreviewTimerTick();
    QTest::keyClicks(size, QStringLiteral("2"));
    QCOMPARE(Stack().count(), 5);
    QTest::keyClick(size, Qt::Key_Backspace);
    // "2" then Backspace returns the field to "12ptxyz1", so the step made by "2" is dropped: 5
    // back to 4.
    QCOMPARE(Stack().count(), 4);
    QTest::keyClicks(size, QStringLiteral("3"));
    QCOMPARE(Stack().count(), 5);
    Trigger("UndoItem");
    // The "3" made a step of its own, so one undo leaves "12ptxyz1" rather than removing "1" too.
    QCOMPARE(State().CurrentStyle->Style(u"font-size"), QStringLiteral("12ptxyz1"));

    // Typing goes on after a save in a step of its own: undoing it is back at the saved text.
    Trigger("RedoItem");
    m_program->DocumentOperations.SaveDocument();
    const QByteArray saved = ReadBytes(DocPath());
    QVERIFY(!State().DocumentModified);
    // Typed right after the save, "4" must not join the "3" run, or undoing would go back past the
    // saved text.
    QTest::keyClicks(size, QStringLiteral("4"));
    QVERIFY(State().DocumentModified);
    Trigger("UndoItem");
    QVERIFY(!State().DocumentModified);
    QCOMPARE(Written().toUtf8(), saved);

    // Typed steps name their attribute and come back in the field they were typed in.
    QCOMPARE(Stack().undoText(), QStringLiteral("Change font-size"));
    // From step 5 of 5, two undos reach step 3, the "Arial" typing, so the undo text names
    // font-family.
    for (int i = 0; i < 2; ++i)
        Trigger("UndoItem");
    QCOMPARE(Stack().undoText(), QStringLiteral("Change font-family"));
    Trigger("UndoItem");
    QCOMPARE(Panel().StyleText[0]->Value(), QString());
    // Undoing "Arial" leaves family empty and size at step 2's "12ptxyz".
    QCOMPARE(Panel().StyleText[1]->Value(), QStringLiteral("12ptxyz"));
}

void TestEditHistory::shortcutsUndoAndRedo()
{
    Open(kDocument);
    Select(QStringLiteral("p"));
    Window().UpdateStyle(QStringLiteral("color"), QStringLiteral("blue"), false);
    QVERIFY(Activate());
    // Focus in the style list, not a text field, so the shortcuts reach the window's actions.
    Window().StyleList->setFocus();
    QTest::keySequence(&Window(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(State().CurrentStyle->Style(u"color"), QStringLiteral("red"));
    QTest::keySequence(&Window(), QKeySequence(QStringLiteral("Ctrl+Y")));
    QCOMPARE(State().CurrentStyle->Style(u"color"), QStringLiteral("blue"));
    QTest::keySequence(&Window(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // Ctrl+Shift+Z redoes like Ctrl+Y: color goes back to blue after the undo.
    QTest::keySequence(&Window(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QCOMPARE(State().CurrentStyle->Style(u"color"), QStringLiteral("blue"));

    // In a text field the keys are the field's own: the document's history stays as it is.
    QLineEdit *size = Panel().StyleText[1]->TextBox->lineEdit();
    size->setFocus();
    // QLineEdit handles Ctrl+Z itself when it has focus; the stack's index stays at the one done
    // step.
    QTest::keyClick(size, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(State().CurrentStyle->Style(u"color"), QStringLiteral("blue"));
    QCOMPARE(Stack().index(), 1);
}

void TestEditHistory::historyStartsAgainForEveryNewDocument()
{
    Open(kDocument);
    Select(QStringLiteral("p"));
    Window().UpdateStyle(QStringLiteral("color"), QStringLiteral("blue"), false);
    Window().UpdateStyle(QStringLiteral("color"), QStringLiteral("green"), false);
    Trigger("UndoItem");
    // Two steps, one undone: both directions are open before the new document is made.
    QVERIFY(Stack().canUndo() && Stack().canRedo());

    // New, after the save prompt.
    m_prompts.answers = {Answer::No};
    Trigger("NewFileItem");
    QCOMPARE(m_prompts.Texts(), QStringList{kSavePrompt});
    QCOMPARE(Stack().count(), 0);
    QVERIFY(!State().DocumentModified);
    QVERIFY(!Window().Action(QStringLiteral("UndoItem"))->isEnabled());
    QVERIFY(!Window().Action(QStringLiteral("RedoItem"))->isEnabled());
    // With an empty stack the menu text names no step.
    QCOMPARE(Window().Action(QStringLiteral("UndoItem"))->text(), QStringLiteral("&Undo"));

    // Open: nothing of the last document's history is left to redo.
    Open(kDocument);
    Select(QStringLiteral("h1"));
    Window().UpdateStyle(QStringLiteral("color"), QStringLiteral("blue"), false);
    Trigger("UndoItem");
    QVERIFY(!State().DocumentModified);
    // Another document replaces the first; the undone step must not stay behind to redo.
    Open("q {margin: 0}\n");
    QCOMPARE(Stack().count(), 0);
    QVERIFY(!Window().Action(QStringLiteral("RedoItem"))->isEnabled());

    // Text from the clipboard was never saved: it stays modified, back to its start.
    m_desktop.clipboard = QStringLiteral("h2 {color: red}");
    // Opening and hiding the File menu makes the program read the clipboard, as it does when the
    // menu opens.
    Window().FileMenu->popup(QPoint());
    Window().FileMenu->hide();
    Trigger("NewFromClipboardItem");
    QCOMPARE(Stack().count(), 0);
    // Text from the clipboard starts modified with an empty stack, so the clean state is not the
    // start of its history.
    QVERIFY(State().DocumentModified);
    Select(QStringLiteral("h2"));
    Window().UpdateStyle(QStringLiteral("color"), QStringLiteral("blue"), false);
    Trigger("UndoItem");
    // Undoing back to the start still leaves it modified, since it was never saved.
    QVERIFY(State().DocumentModified);
}

void TestEditHistory::savedStateIsTheCleanOne()
{
    Open(kDocument);
    Select(QStringLiteral("p"));
    Window().UpdateStyle(QStringLiteral("color"), QStringLiteral("blue"), false);
    // The save marks index 1, the blue step, as the clean state.
    Trigger("SaveFileItem");
    QVERIFY(!State().DocumentModified);
    const QByteArray saved = ReadBytes(DocPath());
    QVERIFY(saved.contains("blue"));

    Window().UpdateStyle(QStringLiteral("color"), QStringLiteral("green"), false);
    QVERIFY(State().DocumentModified);
    Trigger("UndoItem");
    QVERIFY(!State().DocumentModified);
    Trigger("UndoItem");
    // Index 0 is the opened text, no longer what is on disk, so it counts as modified.
    QVERIFY(State().DocumentModified);
    Trigger("RedoItem");
    QVERIFY(!State().DocumentModified);
    // Redone to index 1, the model writes exactly the saved bytes.
    QCOMPARE(Written().toUtf8(), saved);

    // Back at the saved state, closing has nothing to ask.
    QVERIFY(Window().close());
    QVERIFY(m_prompts.shown.isEmpty());
}

void TestEditHistory::pendingRawEditIsAppliedBeforeSaving()
{
    RawCssPage &raw = TypeMarginOnTheRawPage();
    QVERIFY(raw.RawCssDirty());
    // Typing on the raw page makes no step until the text is applied.
    QVERIFY(!Window().Action(QStringLiteral("UndoItem"))->isEnabled());

    Trigger("SaveFileItem");
    // The typed text is complete, so saving applies it without asking anything.
    QVERIFY(m_prompts.shown.isEmpty());
    QVERIFY(!raw.RawCssDirty());
    QVERIFY(!State().DocumentModified);
    // The saved text uses the program's layout, a tab after the colon, not the spacing typed.
    QVERIFY(ReadBytes(DocPath()).contains("margin:\t4px;"));
    QCOMPARE(raw.AllStylesBox->toPlainText(),
             QStringLiteral("color:\tred;\nfont-size:\t12pt;\nmargin:\t4px;"));
    // The applied text became one "Apply CSS" step that can be undone.
    QCOMPARE(Stack().undoText(), QStringLiteral("Apply CSS"));
}

void TestEditHistory::pendingRawEditMakesClosingAsk()
{
    RawCssPage &raw = TypeMarginOnTheRawPage();
    // Typed but not applied, the text does not yet mark the document modified.
    QVERIFY(!State().DocumentModified);

    // The edit is the document's now: closing asks, and cancelling keeps it.
    m_prompts.answers = {Answer::Cancel};
    QVERIFY(!Window().close());
    QCOMPARE(m_prompts.Texts(), QStringList{kSavePrompt});
    QVERIFY(Window().isVisible());
    QCOMPARE(State().CurrentStyle->Style(u"margin"), QStringLiteral("4px"));
    QVERIFY(!raw.RawCssDirty());

    // Yes saves, including the applied margin, and lets the window close.
    m_prompts.answers = {Answer::Yes};
    QVERIFY(Window().close());
    QVERIFY(ReadBytes(DocPath()).contains("margin:\t4px;"));
}

void TestEditHistory::incompleteRawEditAsksFirst_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("discard");
    // A brace closing too early in a style's declarations; the block text below lacks its closing
    // brace.
    const QString style = QStringLiteral("color: blue; }");
    const QString block = QStringLiteral("@media print {\n  p {color: blue}\n");
    QTest::newRow("style, save, go back") << "p" << style << "save" << false;
    QTest::newRow("style, save, discard") << "p" << style << "save" << true;
    // An unclosed comment is the other kind of incomplete text.
    QTest::newRow("style, comment left open, close, go back")
        << "p" << QStringLiteral("color: blue; /* later") << "close" << false;
    QTest::newRow("style, close, discard") << "p" << style << "close" << true;
    QTest::newRow("block, save, go back") << "@media print" << block << "save" << false;
    QTest::newRow("block, open, go back") << "@media print" << block << "open" << false;
    QTest::newRow("block, new, discard") << "@media print" << block << "new" << true;
    QTest::newRow("style, recent file, go back") << "p" << style << "recent" << false;
    QTest::newRow("style, recent file, discard") << "p" << style << "recent" << true;
}

void TestEditHistory::incompleteRawEditAsksFirst()
{
    QFETCH(QString, select);
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(bool, discard);
    Open(kDocument);
    // A second file in the recent list, so RecentFile1 opens it; the same path answers the Open
    // dialog.
    const QString other = m_temp->filePath(QStringLiteral("other.css"));
    WriteBytes(other, "q {margin: 0}\n");
    m_program->Recent->Add(other);
    Select(select);
    Window().PageButton(6)->trigger();
    RawCssPage &raw = *Panel().RawCss;
    const QString loaded = raw.AllStylesBox->toPlainText();
    // selectAll so the typed lines replace the loaded text; Return separates lines as a user would
    // type them.
    raw.AllStylesBox->selectAll();
    const QStringList lines = typed.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(raw.AllStylesBox, Qt::Key_Return);
        QTest::keyClicks(raw.AllStylesBox, lines.at(i));
    }
    QVERIFY(raw.RawCssDirty());
    const QString before = Written();
    const QByteArray onDisk = ReadBytes(DocPath());

    // Yes discards the typed text, No goes back to it; the path is only used if a file dialog
    // opens.
    m_prompts.answers = {discard ? Answer::Yes : Answer::No};
    m_prompts.paths = {other};
    if (command == QLatin1String("recent"))
        m_program->Recent->Menu()->findChild<QAction *>(QStringLiteral("RecentFile1"))->trigger();
    else if (command == QLatin1String("save"))
        Trigger("SaveFileItem");
    else if (command == QLatin1String("open"))
        Trigger("OpenFileItem");
    else if (command == QLatin1String("new"))
        Trigger("NewFileItem");
    else
        QCOMPARE(Window().close(), discard);
    QCOMPARE(m_prompts.Texts().value(0), kIncomplete);
    QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Question);
    QCOMPARE(m_prompts.shown[0].buttons, Prompts::Buttons::YesNo);
    // No is the default button, so a plain Enter goes back to the text.
    QCOMPARE(m_prompts.shown[0].defaultAnswer, Answer::No);
    // Whatever happens, the incomplete text never reaches the document.
    QVERIFY(Stack().count() == 0);
    if (!discard) {
        // Back to the text, which waits as it was typed; the command did not run.
        QCOMPARE(m_prompts.shown.size(), 1);
        QVERIFY(Window().isVisible());
        QVERIFY(raw.RawCssDirty());
        QCOMPARE(raw.AllStylesBox->toPlainText(), typed);
        QCOMPARE(Panel().VisiblePage(), 6);
        QVERIFY(Window().PageButton(6)->isChecked());
        QCOMPARE(Written(), before);
        // Neither the model nor the file on disk changed, and the same document is still open.
        QCOMPARE(ReadBytes(DocPath()), onDisk);
        QCOMPARE(State().DocumentPath, DocPath());
        return;
    }
    QVERIFY(!raw.RawCssDirty());
    if (command == QLatin1String("save"))
        QCOMPARE(ReadBytes(DocPath()), Written().toUtf8());
    if (command == QLatin1String("new") || command == QLatin1String("close"))
        QCOMPARE(m_prompts.shown.size(), 1); // nothing was modified: no save prompt
    if (command == QLatin1String("save"))
        QCOMPARE(raw.AllStylesBox->toPlainText(), loaded);
    if (command == QLatin1String("recent"))
        QCOMPARE(State().DocumentPath, other);
}

void TestEditHistory::unchangedNameChangesNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("second click, then a click elsewhere") << "click";
    QTest::newRow("F2, then Enter") << "F2";
    // Ctrl+N adds a style under a proposed name, and Enter accepts that name unchanged.
    QTest::newRow("Enter on the proposed name") << "new";
}

void TestEditHistory::unchangedNameChangesNothing()
{
    QFETCH(QString, way);
    Open(kDocument);
    MainForm &w = Window();
    Select(QStringLiteral("p"));
    QVERIFY(Activate());
    QTreeWidgetItem *p = w.StyleList->currentItem();
    w.StyleList->setFocus();
    if (way == QLatin1String("click")) {
        // The list opens the label for editing a moment after a click on the selected entry.
        QTest::mouseClick(w.StyleList->viewport(), Qt::LeftButton, {},
                          w.StyleList->visualItemRect(p).center());
        QTRY_VERIFY(OpenEditor(w.StyleList));
        // A click in the code box ends the edit without changing the name.
        QTest::mouseClick(w.CodeBox->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    } else {
        QTest::keyClick(w.StyleList,
                        way == QLatin1String("F2") ? Qt::Key_F2 : Qt::Key_N,
                        way == QLatin1String("F2") ? Qt::NoModifier : Qt::ControlModifier);
        QLineEdit *editor = OpenEditor(w.StyleList);
        QVERIFY(editor);
        // Enter ends the edit with the text as it stands.
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // The list ends the edit from its event loop.
    QTRY_VERIFY(!OpenEditor(w.StyleList));
    QCOMPARE(m_prompts.Texts(), QStringList());
    const bool added = way == QLatin1String("new");
    // Only the added style makes a step; leaving a name unchanged adds no rename step and no
    // prompt.
    QCOMPARE(Stack().count(), added ? 1 : 0);
    QCOMPARE(State().DocumentModified, added);
    // The new entry ".NewClass1" sorts first, ahead of "@media print", "h1" and "p".
    QCOMPARE(Labels(w.StyleList), added ? (QStringList{".NewClass1", "@media print", "h1", "p"})
                                        : (QStringList{"@media print", "h1", "p"}));
    // No re-sort is waiting, since no name changed.
    QVERIFY(!w.ResortTimer->isActive());
}

void TestEditHistory::commandTableRules_data()
{
    QTest::addColumn<QString>("select");      // the entry selected; empty for none
    QTest::addColumn<bool>("pending");        // a raw CSS edit typed, not applied
    // When true, two steps are made and one undone, so Undo and Redo are both available.
    QTest::addColumn<bool>("history");        // a step to undo and one to redo
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("nothing selected") << "" << false << false << "";
    QTest::newRow("nothing selected, text in the clipboard") << "" << false << false << "p {}";
    QTest::newRow("a style") << "p" << false << false << "";
    QTest::newRow("a style, with history") << "p" << false << true << "text";
    QTest::newRow("a style, raw edit pending") << "p" << true << false << "";
    QTest::newRow("a style, raw edit pending, with history") << "p" << true << true << "";
    QTest::newRow("a block") << "@media print" << false << false << "";
    QTest::newRow("a block, raw edit pending") << "@media print" << true << true << "";
}

void TestEditHistory::commandTableRules()
{
    QFETCH(QString, select);
    QFETCH(bool, pending);
    QFETCH(bool, history);
    QFETCH(QString, clipboard);
    Open(kDocument);
    // The steps are made on h1, before the row's own selection is set.
    if (history) {
        Select(QStringLiteral("h1"));
        Window().UpdateStyle(QStringLiteral("color"), QStringLiteral("blue"), false);
        Window().UpdateStyle(QStringLiteral("color"), QStringLiteral("green"), false);
        Trigger("UndoItem");
    }
    if (!select.isEmpty())
        Select(select);
    else
        Window().StyleList->clearSelection();
    if (pending) {
        Window().PageButton(6)->trigger();
        // One typed space is enough to mark the raw page dirty.
        QTest::keyClicks(Panel().RawCss->AllStylesBox, QStringLiteral(" "));
    }
    // The clipboard is read as the File menu opens.
    m_desktop.clipboard = clipboard;
    // The clipboard is read when the menu opens, so it must be set before the menu is shown and
    // hidden.
    Window().FileMenu->popup(QPoint());
    Window().FileMenu->hide();

    // A selected label beginning with "@" is a block; anything else non-empty is a style.
    const bool style = !select.isEmpty() && !select.startsWith(u'@');
    const bool block = select.startsWith(u'@');
    for (const Command &command : CommandTable::Commands()) {
        const QString name = QString::fromLatin1(command.name);
        QMenu *menu = Window().findChild<QMenu *>(QString::fromLatin1(command.menu));
        QVERIFY2(menu, command.menu);
        // Separators have no action of their own; a separator action carrying the command's name
        // must be in the menu.
        if (command.IsSeparator()) {
            const QList<QAction *> items = menu->actions();
            QVERIFY2(std::any_of(items.begin(), items.end(),
                                 [&](QAction *a) { return a->isSeparator() && a->objectName() == name; }),
                     command.name);
            continue;
        }
        QAction *action = Window().Action(name);
        QVERIFY2(action, command.name);
        QVERIFY2(menu->actions().contains(action), command.name);
        QCOMPARE(action->isCheckable(), command.checkable);
        if (command.toolbarKey) {
            const QString key = QString::fromLatin1(command.toolbarKey);
            // The toolbar entry is the same QAction object as the menu entry, not a copy.
            QCOMPARE(Window().Action(QStringLiteral("FileToolbar.") + key), action);
            QVERIFY2(Window().FileToolbar->actions().contains(action), command.toolbarKey);
        }
        bool enabled = false;
        switch (command.rule) {
        case CommandRule::Always:
            enabled = true;
            break;
        case CommandRule::StyleSelected:
            enabled = style;
            break;
        case CommandRule::StyleOrBlockSelected:
            enabled = style || block;
            break;
        case CommandRule::ClipboardHasText:
            enabled = !clipboard.isEmpty();
            break;
        case CommandRule::CanUndo:
        // In history rows both are true, since one of two steps was undone.
        case CommandRule::CanRedo:
            enabled = history;
            break;
        }
        // Commands marked waitsForRawEdit are disabled whenever raw text is pending, whatever
        // their rule says.
        if (command.waitsForRawEdit && pending)
            enabled = false;
        QVERIFY2(action->isEnabled() == enabled, command.name);
    }
    // Nothing that changes or leaves the style runs while its text is being edited.
    for (const char *name : {"UndoItem", "RedoItem", "NewStyleItem", "RenameStyleItem",
                             "RemoveStyleItem", "PreviewStyleItem"}) {
        const auto &commands = CommandTable::Commands();
        QVERIFY2(std::any_of(commands.begin(), commands.end(),
                             [&](const Command &c) {
                                 return c.waitsForRawEdit && QLatin1String(c.name) == QLatin1String(name);
                             }),
                 name);
    }
    QCOMPARE(Window().StyleMenu->isEnabled(), !pending);
    QVERIFY(Window().FileMenu->isEnabled() && Window().EditMenu->isEnabled());
    for (int page = 1; page <= 6; ++page) {
        // Page 6 serves any selection; pages 1 to 5 need a style and no pending raw text. With a
        // block selected, only page 6 is enabled.
        const bool enabled = page == 6 ? style || block : style && !pending;
        QVERIFY2(Window().PageButton(page)->isEnabled() == enabled, qPrintable(QString::number(page)));
    }
}

void TestEditHistory::tenChangesUndoneSaveTheSameBytes_data()
{
    QTest::addColumn<bool>("keep"); // Keep Original Formatting
    QTest::newRow("the program's layout") << false;
    QTest::newRow("original formatting kept") << true;
}

void TestEditHistory::tenChangesUndoneSaveTheSameBytes()
{
    QFETCH(bool, keep);
    // A stylesheet as people write it: comments, a selector repeated, blanks of their own.
    const QByteArray written = "/* Site styles */\n"
                               "p { font-size: 12pt;   color: red }\n\n"
                               "h1 {position: -webkit-sticky; position: sticky; margin: 0}\n"
                               "@media print {\n  p {color: black}\n}\n"
                               "p { margin: 0 } /* again */\n";
    // Set before opening, so the document is read with the option in force.
    QAction *keepItem = Window().Action(QStringLiteral("KeepFormattingItem"));
    if (keepItem->isChecked() != keep)
        keepItem->trigger();
    Open(written);
    if (!keep) {
        // The program's own layout is the original here: the document is saved that way once.
        Trigger("SaveFileItem");
        Open(ReadBytes(DocPath()));
    }
    const QByteArray original = ReadBytes(DocPath());
    const QStringList labels = Labels(Window().StyleList);
    // With kept formatting the repeated p rule shows as its own entry, "p (2)".
    QCOMPARE(labels.contains(QStringLiteral("p (2)")), keep);
    // Prompts from the saves and opens so far are dropped, so only the removals' questions are
    // counted at the end.
    m_prompts.shown.clear();
    // Entries the list marks modified, read from their accessible description.
    const auto marked = [this] {
        QStringList entries;
        for (int i = 0; i < Window().StyleList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *node = Window().StyleList->topLevelItem(i);
            if (node->data(0, Qt::AccessibleDescriptionRole).toString() == QLatin1String("modified"))
                entries.append(node->text(0));
        }
        return entries;
    };

    Select(QStringLiteral("p"));
    // The steps: font-size typing, two ticks, the colour drop, the raw apply, a new style, its
    // rename, the h1 rename, its removal, the block replaced and removed: 11, and 12 with the p
    // (2) rename.
    TypeOver(Panel().StyleText[1]->TextBox->lineEdit(), QStringLiteral("9px"));
    // The preview tick closes the typing run, so the tick after it is its own step.
    Window().PreviewTimerTick();
    Click(Panel().StyleCheck[1], QPoint(28, 9));
    Click(Panel().JustifyCheck[3], QPoint(10, 10));
    Window().PageButton(3)->trigger();
    DropText(Panel().StyleColor[1]->ColorSwatch, QPoint(8, 8), QStringLiteral("#123456"));
    Window().PageButton(6)->trigger();
    Panel().RawCss->AllStylesBox->setPlainText(QStringLiteral("color: teal; cursor: help;"));
    Panel().RawCss->UpdateAllStylesButton->click();
    // All changes so far were made on p, so only p is marked.
    QCOMPARE(marked(), QStringList{QStringLiteral("p")});
    Trigger("NewStyleItem");
    // The new style's proposed name is replaced by ".added", a separate rename step.
    OpenEditor(Window().StyleList)->setText(QStringLiteral(".added"));
    QVERIFY(Window().EndPendingEdits());
    Select(QStringLiteral("h1"));
    Trigger("RenameStyleItem");
    OpenEditor(Window().StyleList)->setText(QStringLiteral("h2"));
    QVERIFY(Window().EndPendingEdits());
    // Yes to the removal's confirmation; the h1 entry was renamed h2 and is removed under that
    // name.
    m_prompts.answers = {Answer::Yes};
    Trigger("RemoveStyleItem");
    // Page 6 is still shown, so the block's text can be replaced and applied directly.
    Select(QStringLiteral("@media print"));
    Panel().RawCss->AllStylesBox->setPlainText(QStringLiteral("@media screen {\n  p {color: blue}\n}"));
    Panel().RawCss->UpdateAllStylesButton->click();
    m_prompts.answers = {Answer::Yes};
    Trigger("RemoveStyleItem");
    if (keep) {
        // The second rule of a repeated selector, renamed: undone, it is that rule again.
        Select(QStringLiteral("p (2)"));
        Trigger("RenameStyleItem");
        OpenEditor(Window().StyleList)->setText(QStringLiteral("p.again"));
        QVERIFY(Window().EndPendingEdits());
        QVERIFY(State().CurrentStyleSheet->Style(QStringLiteral("p.again")));
    }
    QCOMPARE(Stack().count(), keep ? 12 : 11);
    // Both scripted Yes answers were used up by the two removals.
    QVERIFY(m_prompts.answers.isEmpty());
    QVERIFY(Written().toUtf8() != original);

    // Undo until nothing is left, going back through every step.
    while (Window().Action(QStringLiteral("UndoItem"))->isEnabled())
        Trigger("UndoItem");
    QVERIFY(!State().DocumentModified);
    // Entries can wait for their place in the sort; the tick puts them in order before the labels
    // are compared.
    Window().ResortTimerTick();
    QCOMPARE(Labels(Window().StyleList), labels);
    QCOMPARE(marked(), QStringList());
    Trigger("SaveFileItem");
    // Every step undone, the save must give the very bytes read at the start.
    QCOMPARE(ReadBytes(DocPath()), original);
    // Only the two removals asked anything.
    QCOMPARE(m_prompts.shown.size(), 2);
    QCOMPARE(m_prompts.shown[0].text, m_prompts.shown[1].text);
    // Both questions are the removal's confirmation, with the same text.
    QVERIFY(m_prompts.shown[0].text.startsWith(u"Are you sure"));
}

// Creates the QApplication the widgets need and runs every slot, with init and cleanup around
// each.
QTEST_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
