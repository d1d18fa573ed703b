// The style editor panel in the real window: the page table walked row by row, page switching,
// the alignment controls, the raw CSS page's pending edit and the "More Info..." links.

#include "app/AppState.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "support/DarkPalette.h"
#include "support/FakeDesktop.h"
#include "support/Files.h"
#include "support/ScriptedPrompts.h"
#include "ui/editors/CSSBorder.h"
#include "ui/editors/CSSCheck.h"
#include "ui/editors/CSSColor.h"
#include "ui/editors/CSSPosition.h"
#include "ui/editors/CSSText.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"
#include "ui/pages/EditorPanel.h"
#include "ui/pages/PageTable.h"
#include "ui/pages/ColorArea.h"
#include "ui/pages/RawCssPage.h"
#include "ui/widgets/ColorTextBox.h"
#include "ui/widgets/TovelSwatch.h"
#include "ui/editors/PictureBox.h"
#include "ui/widgets/ActiveCheck.h"
#include "ui/widgets/LinkLabel.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <vector>

namespace {

// An editor of the panel with its row of the page table, a value it shows when its attribute
// is loaded, and what ticking its box on a style without the attribute writes.
struct TableEditor
{
    const PageTable::Spot &spot;
    PropertyEditor *editor;
    QString sample;
    std::function<QString()> ticked;
};

// Every editor, walked through the four tables: row i of a kind is the panel's editor i.
std::vector<TableEditor> TableEditors(EditorPanel &panel)
{
    std::vector<TableEditor> all;
    for (size_t i = 0; i < panel.StyleText.size(); ++i) {
        CSSText *text = panel.StyleText[i];
        all.push_back({PageTable::TextEditors()[i].spot, text, QStringLiteral("7px"),
                       [text] { return text->Value(); }});
    }
    for (size_t i = 0; i < panel.StyleColor.size(); ++i) {
        CSSColor *color = panel.StyleColor[i];
        all.push_back({PageTable::ColorEditors()[i].spot, color, QStringLiteral("#ff8000"),
                       [color] { return color->Value(); }});
    }
    for (size_t i = 0; i < panel.StyleCheck.size(); ++i) {
        // Ticking a toggle's box writes its true value, whatever its button showed.
        const QString trueValue = QString::fromLatin1(PageTable::CheckEditors()[i].trueValue);
        all.push_back({PageTable::CheckEditors()[i].spot, panel.StyleCheck[i], trueValue,
                       [trueValue] { return trueValue; }});
    }
    for (size_t i = 0; i < panel.StylePosition.size(); ++i) {
        CSSPosition *position = panel.StylePosition[i];
        all.push_back({PageTable::PositionEditors()[i].spot, position,
                       QStringLiteral("right bottom"), [position] { return position->Value(); }});
    }
    return all;
}

} // namespace

class TestEditorPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyRowOfThePageTable();
    void pagesFollowTheSelection();
    void typingWaitsPickingDoesNot();
    void alignment_data();
    void alignment();
    void rawCssPendingEdit();
    void moreInfoLinks();
    void screenReaderNamesAndStates();
    void keyboardOnlyEdits();
    void picturesShowOnADarkTheme();
    void toolbarAndMenuShareTheirActions();
    void blocksAreShownEditedAndRemoved();
    void textLeftOpenIsAnEntryOfItsOwn();
    void editThroughEveryPageSaveAndReopen();

private:
    void Open(const QByteArray &css);
    void Select(const QString &label);
    MainForm &Window() { return *m_program->Window; }
    EditorPanel &Panel() { return *Window().Panel; }
    AppState &State() { return m_program->State; }

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<QTemporaryDir> m_registry;
    ScriptedPrompts m_prompts;
    FakeDesktop m_desktop;
    std::unique_ptr<Program> m_program;
};

void TestEditorPanel::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    m_registry = std::make_unique<QTemporaryDir>();
    qputenv("TOVELSTYLE_REGISTRY_DIR", m_registry->path().toLocal8Bit());
    m_prompts = ScriptedPrompts();
    m_program = std::make_unique<Program>(m_prompts, m_desktop);
    m_program->Main(QString(), QStringLiteral("/opt/tovel"), m_temp->path());
}

void TestEditorPanel::cleanup()
{
    State().DocumentModified = false;
    Window().close();
    m_program.reset();
    qunsetenv("TOVELSTYLE_REGISTRY_DIR");
    m_registry.reset();
    m_temp.reset();
}

void TestEditorPanel::Open(const QByteArray &css)
{
    const QString path = m_temp->filePath(QStringLiteral("doc.css"));
    WriteBytes(path, css);
    m_program->DocumentOperations.OpenDocument(path);
}

void TestEditorPanel::Select(const QString &label)
{
    const QList<QTreeWidgetItem *> found = Window().StyleList->findItems(label, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    Window().StyleList->setCurrentItem(found.constFirst());
}

void TestEditorPanel::everyRowOfThePageTable()
{
    const std::vector<TableEditor> editors = TableEditors(Panel());
    QCOMPARE(editors.size(), size_t(19 + 2 + 10 + 1));
    // One style holds every attribute of the table, another none.
    QByteArray full = "full {";
    for (const TableEditor &e : editors)
        full += QByteArray(e.spot.attribute) + ": " + e.sample.toUtf8() + "; ";
    Open(full + "}\nempty {}\n");
    for (const TableEditor &e : editors) {
        QVERIFY2(e.editor, e.spot.attribute);
        QCOMPARE(e.editor->AttributeName(), QString::fromLatin1(e.spot.attribute));
        QCOMPARE(e.editor->parentWidget(), Panel().PropertyFrame[size_t(e.spot.page - 1)]);
        QCOMPARE(e.editor->geometry(), e.spot.place);
    }

    // Loading shows every attribute ticked, and marks nothing modified.
    Select(QStringLiteral("full"));
    QVERIFY(!State().DocumentModified);
    for (const TableEditor &e : editors)
        QVERIFY2(e.editor->Checked(), e.spot.attribute);
    Select(QStringLiteral("empty"));
    QVERIFY(!State().DocumentModified);
    for (const TableEditor &e : editors)
        QVERIFY2(!e.editor->Checked(), e.spot.attribute);

    // Ticking an editor writes its attribute: the value it shows, a toggle's true value. The
    // document is modified when that changed the style: an empty value written to a style
    // without the attribute changes nothing.
    StyleObject *empty = State().CurrentStyle;
    for (const TableEditor &e : editors) {
        State().DocumentModified = false;
        e.editor->setChecked(true);
        const QString written = empty->Style(QString::fromLatin1(e.spot.attribute));
        QVERIFY2(State().DocumentModified == !written.isEmpty(), e.spot.attribute);
        QCOMPARE(written, e.ticked());
        e.editor->setChecked(false);
        QVERIFY2(empty->Style(QString::fromLatin1(e.spot.attribute)).isEmpty(), e.spot.attribute);
    }
}

void TestEditorPanel::pagesFollowTheSelection()
{
    Open("a {color: red}\nb {color: blue}\n");
    QCOMPARE(Panel().VisiblePage(), 0);
    for (int page = 1; page <= 6; ++page)
        QVERIFY(!Window().PageButton(page)->isEnabled());

    // The first selection shows page 1; a page the user chose stays for the next style.
    Select(QStringLiteral("a"));
    QCOMPARE(Panel().VisiblePage(), 1);
    QVERIFY(Window().PageButton(1)->isChecked());
    Window().PageButton(3)->trigger();
    QCOMPARE(Panel().VisiblePage(), 3);
    Select(QStringLiteral("b"));
    QCOMPARE(Panel().VisiblePage(), 3);
    QCOMPARE(Panel().StyleColor[1]->Checked(), false);
    QCOMPARE(Panel().StyleColor[0]->Value(), QStringLiteral("blue"));

    // The raw page opens with the style's current text, also after an editor changed it.
    Panel().StyleCheck[0]->setChecked(true);
    const QString weight = State().CurrentStyle->Style(u"font-weight");
    QVERIFY(!weight.isEmpty());
    Window().PageButton(6)->trigger();
    QCOMPARE(Panel().RawCss->AllStylesBox->toPlainText(),
             QStringLiteral("color:\tblue;\nfont-weight:\t") + weight + u';');

    // An empty selection hides every page again.
    Window().StyleList->clearSelection();
    QCOMPARE(Panel().VisiblePage(), 0);
    QVERIFY(!Window().PageButton(6)->isEnabled());
}

void TestEditorPanel::typingWaitsPickingDoesNot()
{
    Open("p {color: red}\n");
    Select(QStringLiteral("p"));
    QComboBox *size = Panel().StyleText[1]->TextBox;
    const QString before = Window().CodeBox->toPlainText();
    QTest::keyClicks(size->lineEdit(), QStringLiteral("12"));
    // Stored at once, shown a second after the last key: the test ticks the timer.
    QCOMPARE(State().CurrentStyle->Style(u"font-size"), QStringLiteral("12"));
    QVERIFY(State().DocumentModified);
    QCOMPARE(Window().CodeBox->toPlainText(), before);
    QVERIFY(Window().PreviewTimer->isActive());
    Window().PreviewTimerTick();
    QVERIFY(Window().CodeBox->toPlainText().contains(QStringLiteral("font-size:")));

    // A pick from the list is shown at once.
    size->setCurrentIndex(size->findText(QStringLiteral("24pt")));
    Q_EMIT size->activated(size->currentIndex());
    QCOMPARE(State().CurrentStyle->Style(u"font-size"), QStringLiteral("24pt"));
    QVERIFY(Window().CodeBox->toPlainText().contains(QStringLiteral("24pt")));
}

void TestEditorPanel::alignment_data()
{
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QList<int>>("clicks"); // alignment buttons 0 to 3; -1 the check box
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("pressed"); // the one button pressed, -1 for none
    QTest::addColumn<bool>("ticked");
    QTest::newRow("loaded without alignment") << QByteArray("p {color: red}") << QList<int>{}
                                              << "" << 0 << false;
    QTest::newRow("loaded with a value of another case")
        << QByteArray("p {text-align: Center}") << QList<int>{} << "Center" << -1 << true;
    QTest::newRow("center clicked") << QByteArray("p {color: red}") << QList<int>{1} << "center"
                                    << 1 << true;
    QTest::newRow("center clicked twice")
        << QByteArray("p {color: red}") << QList<int>{1, 1} << "" << -1 << false;
    QTest::newRow("right after center") << QByteArray("p {color: red}") << QList<int>{1, 2}
                                        << "right" << 2 << true;
    QTest::newRow("box ticked after a load writes the first")
        << QByteArray("p {text-align: Center}") << QList<int>{-1, -1} << "left" << -1 << true;
    QTest::newRow("box cleared keeps the buttons")
        << QByteArray("p {text-align: right}") << QList<int>{-1} << "" << 2 << false;
}

void TestEditorPanel::alignment()
{
    QFETCH(QByteArray, rule);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, written);
    QFETCH(int, pressed);
    QFETCH(bool, ticked);
    Open(rule);
    Select(QStringLiteral("p"));
    QVERIFY(!State().DocumentModified);
    for (int click : clicks) {
        QWidget *target = click < 0 ? static_cast<QWidget *>(Panel().TextJustifyCheck)
                                    : Panel().JustifyCheck[size_t(click)];
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
    }
    QCOMPARE(State().CurrentStyle->Style(u"text-align"), written);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Panel().JustifyCheck[size_t(i)]->Value(), i == pressed);
    QCOMPARE(Panel().TextJustifyCheck->isChecked(), ticked);
    QCOMPARE(State().DocumentModified, !clicks.isEmpty());
}

void TestEditorPanel::rawCssPendingEdit()
{
    Open("p {font-size: 12pt; color: red}\nq {margin: 0}\n");
    Select(QStringLiteral("p"));
    Window().PageButton(6)->trigger();
    RawCssPage &raw = *Panel().RawCss;
    QCOMPARE(raw.AllStylesBox->toPlainText(), QStringLiteral("color:\tred;\nfont-size:\t12pt;"));
    QVERIFY(!raw.UpdateAllStylesButton->isEnabled());

    // The first key makes the edit pending: nothing that changes or leaves the style runs.
    raw.AllStylesBox->setFocus();
    raw.AllStylesBox->moveCursor(QTextCursor::End);
    QTest::keyClick(raw.AllStylesBox, Qt::Key_Return);
    QTest::keyClicks(raw.AllStylesBox, QStringLiteral("margin: 4px;"));
    QVERIFY(raw.UpdateAllStylesButton->isEnabled());
    for (int page = 1; page <= 5; ++page)
        QVERIFY(!Window().PageButton(page)->isEnabled());
    QVERIFY(Window().PageButton(6)->isEnabled());
    for (const char *name : {"NewStyleItem", "RenameStyleItem", "RemoveStyleItem",
                             "PreviewStyleItem", "FileToolbar.AddStyle", "FileToolbar.RemoveStyle",
                             "FileToolbar.Preview"})
        QVERIFY2(!Window().Action(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(Window().Action(QStringLiteral("SaveFileItem"))->isEnabled());
    const int styles = State().CurrentStyleSheet->Count();
    QTest::keySequence(&Window(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(State().CurrentStyleSheet->Count(), styles);
    QVERIFY(!State().DocumentModified);

    // Update applies the text and ends the edit.
    raw.UpdateAllStylesButton->click();
    QCOMPARE(State().CurrentStyle->Style(u"margin"), QStringLiteral("4px"));
    QVERIFY(State().DocumentModified);
    QVERIFY(!raw.RawCssDirty());
    QVERIFY(Window().PageButton(1)->isEnabled());
    QVERIFY(Window().Action(QStringLiteral("NewStyleItem"))->isEnabled());
    QVERIFY(Window().CodeBox->toPlainText().contains(QStringLiteral("margin:")));

    // Cancel throws an edit away and changes nothing.
    State().DocumentModified = false;
    QTest::keyClicks(raw.AllStylesBox, QStringLiteral("x"));
    raw.CancelAllStylesButton->click();
    QCOMPARE(raw.AllStylesBox->toPlainText(),
             QStringLiteral("color:\tred;\nfont-size:\t12pt;\nmargin:\t4px;"));
    QVERIFY(!State().DocumentModified);
}

void TestEditorPanel::moreInfoLinks()
{
    Open("p {color: red}\n");
    Select(QStringLiteral("p"));
    const auto &links = PageTable::InfoLinks();
    for (size_t i = 0; i < links.size(); ++i) {
        Window().PageButton(links[i].page)->trigger();
        LinkLabel *link = Panel().InfoButton[i];
        QCOMPARE(link->objectName(), QString::fromLatin1(links[i].name));
        QVERIFY(link->isVisible());
        QVERIFY(!link->font().bold());
        QTest::mouseClick(link, Qt::LeftButton);
    }
    QCOMPARE(m_prompts.shown.size(), int(links.size()));
    for (size_t i = 0; i < links.size(); ++i) {
        QCOMPARE(m_prompts.shown[int(i)].text, QString::fromLatin1(links[i].message));
        QCOMPARE(m_prompts.shown[int(i)].icon, Prompts::Icon::Information);
        QCOMPARE(m_prompts.shown[int(i)].title, QStringLiteral("TovelStyle"));
    }
}

void TestEditorPanel::screenReaderNamesAndStates()
{
    Open("p {color: red; text-align: center}\n");
    Select(QStringLiteral("p"));
    // Every control that takes the focus has a name, said without access-key marks.
    for (QWidget *control : Panel().findChildren<QWidget *>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy()
            || control->window() != &Window())
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(face);
        const QString name = face->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!name.contains(u'&'), qPrintable(name));
    }
    QAccessibleInterface *script =
        QAccessible::queryAccessibleInterface(Panel().StyleText[2]->CheckBox);
    QCOMPARE(script->text(QAccessible::Name), QStringLiteral("Script:"));
    QVERIFY(!QAccessible::queryAccessibleInterface(Panel().TextJustifyCheck)
                 ->text(QAccessible::Description)
                 .isEmpty());
    // The alignment buttons and the toggles are check buttons, checked while pressed.
    for (size_t i = 0; i < Panel().JustifyCheck.size(); ++i) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(Panel().JustifyCheck[i]);
        QCOMPARE(button->role(), QAccessible::CheckBox);
        QVERIFY(button->state().checkable);
        QCOMPARE(button->state().checked, i == 1);
    }
    // Pressing "right" through the screen reader aligns right, as a click does.
    QAccessible::queryAccessibleInterface(Panel().JustifyCheck[2])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(State().CurrentStyle->Style(u"text-align"), QStringLiteral("right"));
    QVERIFY(QAccessible::queryAccessibleInterface(Panel().JustifyCheck[2])->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(Panel().JustifyCheck[1])->state().checked);
    for (CSSCheck *toggle : Panel().StyleCheck) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(toggle);
        QCOMPARE(button->role(), QAccessible::CheckBox);
        QVERIFY(button->state().checkable);
        QCOMPARE(button->state().checked, toggle->Value());
    }
}

// A user without a mouse: center alignment, a border on one side, a background position, a
// colour from the palette into the Color editor, and a "More Info..." link, each through the
// keys and the same handlers as the mouse.
void TestEditorPanel::keyboardOnlyEdits()
{
    Open("p {color: red}\n");
    Select(QStringLiteral("p"));
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    const auto keys = [](QWidget *control, std::initializer_list<Qt::Key> pressed,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        for (Qt::Key key : pressed)
            QTest::keyClick(control, key, modifiers);
    };
    StyleObject *style = State().CurrentStyle;

    keys(Panel().JustifyCheck[1], {Qt::Key_Space});
    QCOMPARE(style->Style(u"text-align"), QStringLiteral("center"));
    QVERIFY(Panel().TextJustifyCheck->isChecked());

    Window().PageButton(2)->trigger();
    CSSBorder *border = Panel().StyleBorder;
    keys(border->BorderChooser, {Qt::Key_Up, Qt::Key_Space});
    QCOMPARE(border->StyleText[0]->AttributeName(), QStringLiteral("border-top-width"));
    keys(border->BorderChooser, {Qt::Key_Down, Qt::Key_Left, Qt::Key_Return});
    QCOMPARE(border->StyleText[0]->AttributeName(), QStringLiteral("border-left-width"));
    keys(border->BorderChooser, {Qt::Key_Right, Qt::Key_Space});
    QCOMPARE(border->StyleText[0]->AttributeName(), QStringLiteral("border-width"));

    Window().PageButton(3)->trigger();
    // From the centre cell, up and left is the top left corner.
    keys(Panel().StylePosition[0]->PositionBox, {Qt::Key_Up, Qt::Key_Left, Qt::Key_Space});
    QCOMPARE(style->Style(u"background-position"), QStringLiteral("top left"));
    keys(Panel().StylePosition[0]->PositionBox, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
    QCOMPARE(style->Style(u"background-position"), QStringLiteral("bottom right"));

    // The palette's second cell picked, copied, and pasted on the Color editor's swatch.
    Window().PageButton(1)->trigger();
    ColorArea *colours = Panel().Colors;
    keys(colours->Palette, {Qt::Key_Right, Qt::Key_Space});
    QCOMPARE(colours->ColorBox->text(), QStringLiteral("#604800"));
    keys(colours->Palette, {Qt::Key_C}, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#604800"));
    keys(Panel().StyleColor[0]->ColorSwatch, {Qt::Key_V}, Qt::ControlModifier);
    QCOMPARE(style->Style(u"color").toLower(), QStringLiteral("#604800"));
    // A spare cell takes it too; the palette itself does not change.
    keys(colours->TempColors, {Qt::Key_Down});
    keys(colours->TempColors, {Qt::Key_V}, Qt::ControlModifier);
    QCOMPARE(colours->TempColors->Colors().section(u'|', 2, 2), QStringLiteral("#604800"));
    keys(colours->Palette, {Qt::Key_V}, Qt::ControlModifier);
    QVERIFY(colours->Palette->Colors().startsWith(QLatin1String("#800000|#604800|")));

    // The pasted colour is a step of the history: the keys went the one edit path.
    Window().Undo();
    QCOMPARE(style->Style(u"color"), QStringLiteral("red"));

    Window().PageButton(4)->trigger();
    keys(Panel().InfoButton[1], {Qt::Key_Return});
    QCOMPARE(m_prompts.Texts(), QStringList{QString::fromLatin1(PageTable::InfoLinks()[1].message)});
}

// The pictures of the toggles and the alignment buttons, the links' text: drawn in the
// theme's colours, so they stand out on a dark theme's buttons as on a light one's.
void TestEditorPanel::picturesShowOnADarkTheme()
{
    Open("p {color: red}\n");
    Select(QStringLiteral("p"));
    const QPalette dark = DarkPalette();
    // Pixels of the picture that stand out from the button face it lies on.
    const auto standingOut = [](const QImage &image, const QRect &picture, const QColor &face) {
        int count = 0;
        for (int y = picture.top(); y <= picture.bottom(); ++y) {
            for (int x = picture.left(); x <= picture.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (std::abs(pixel.lightness() - face.lightness()) > 80)
                    ++count;
            }
        }
        return count;
    };
    for (const QPalette &palette : {QPalette(), dark}) {
        Window().setPalette(palette);
        for (CSSCheck *toggle : Panel().StyleCheck) {
            toggle->setValue(false);
            const QImage image = toggle->grab().toImage();
            QVERIFY2(standingOut(image, QRect(20, 2, 15, 15), palette.color(QPalette::Button)) > 4,
                     qPrintable(toggle->AttributeName()));
        }
        for (ActiveCheck *button : Panel().JustifyCheck) {
            button->setValue(false);
            const QImage image = button->grab().toImage();
            QVERIFY2(standingOut(image, QRect(3, 3, 15, 15), palette.color(QPalette::Button)) > 8,
                     qPrintable(button->objectName()));
        }
        Window().PageButton(3)->trigger();
        const QImage link = Panel().InfoButton[0]->grab().toImage();
        QVERIFY(standingOut(link, link.rect(), palette.color(QPalette::Window)) > 8);
    }
}

void TestEditorPanel::toolbarAndMenuShareTheirActions()
{
    const std::pair<const char *, const char *> pairs[] = {
        {"FileToolbar.New", "NewFileItem"},         {"FileToolbar.Open", "OpenFileItem"},
        {"FileToolbar.Save", "SaveFileItem"},       {"FileToolbar.AddStyle", "NewStyleItem"},
        {"FileToolbar.RemoveStyle", "RemoveStyleItem"},
        {"FileToolbar.Preview", "PreviewStyleItem"}, {"FileToolbar.Help", "HelpItem"}};
    for (const auto &[button, item] : pairs) {
        QAction *action = Window().Action(QString::fromLatin1(item));
        QVERIFY2(action, item);
        QCOMPARE(Window().Action(QString::fromLatin1(button)), action);
        // The one action is both the menu item and the toolbar button.
        const QObjectList users = action->associatedObjects();
        QVERIFY2(std::any_of(users.begin(), users.end(),
                             [](QObject *o) { return qobject_cast<QMenu *>(o) != nullptr; }),
                 item);
        QVERIFY2(std::any_of(users.begin(), users.end(),
                             [](QObject *o) { return o->objectName().startsWith(u"FileToolbar."); }),
                 button);
    }
}

void TestEditorPanel::blocksAreShownEditedAndRemoved()
{
    Open("a {color: red}\n@media print {\n  a {color: black}\n}\n"
         "@font-face {font-family: A}\n@font-face {font-family: B}\n");
    QStringList labels;
    for (int i = 0; i < Window().StyleList->topLevelItemCount(); ++i)
        labels.append(Window().StyleList->topLevelItem(i)->text(0));
    QCOMPARE(labels, (QStringList{"@font-face", "@font-face (2)", "@media print", "a"}));

    // A block shows its text in the code view and on the raw page; the other pages stay shut.
    Select(QStringLiteral("@media print"));
    QCOMPARE(State().CurrentStyle, nullptr);
    QCOMPARE(Window().CodeBox->toPlainText(), QStringLiteral("@media print {\n  a {color: black}\n}"));
    QCOMPARE(Panel().VisiblePage(), 6);
    for (int page = 1; page <= 5; ++page)
        QVERIFY(!Window().PageButton(page)->isEnabled());
    QVERIFY(!Window().Action(QStringLiteral("RenameStyleItem"))->isEnabled());
    RawCssPage &raw = *Panel().RawCss;
    QCOMPARE(raw.AllStylesBox->toPlainText(), Window().CodeBox->toPlainText());
    QVERIFY(ReadBytes(State().PreviewFilePath).contains("Sample of @media print"));

    // Text that is not one block is refused, and the block stays as it was.
    raw.AllStylesBox->setPlainText(QStringLiteral("@media print { a {color: blue}"));
    raw.UpdateAllStylesButton->click();
    QCOMPARE(m_prompts.shown.size(), 1);
    QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Exclamation);
    QVERIFY(State().CurrentStyleSheet->Blocks().contains(
        QStringLiteral("@media print {\n  a {color: black}\n}")));
    QVERIFY(!State().DocumentModified);

    // One balanced block replaces it, and is saved where it stood.
    raw.AllStylesBox->setPlainText(QStringLiteral("@media screen {\n  a {color: blue}\n}"));
    raw.UpdateAllStylesButton->click();
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(State().DocumentModified);
    QCOMPARE(Window().SelectedNode()->text(0), QStringLiteral("@media screen"));
    m_program->DocumentOperations.SaveDocument();
    QCOMPARE(ReadBytes(m_temp->filePath(QStringLiteral("doc.css"))),
             QByteArray("a  {\ncolor:\tred;\n}\n\n@media screen {\n  a {color: blue}\n}\n\n"
                        "@font-face {font-family: A}\n\n@font-face {font-family: B}\n"));

    // Remove takes a block away like a style.
    Select(QStringLiteral("@font-face (2)"));
    m_prompts.answers = {Prompts::Answer::Yes};
    Window().Action(QStringLiteral("RemoveStyleItem"))->trigger();
    QCOMPARE(State().CurrentStyleSheet->Blocks(),
             (QStringList{"@media screen {\n  a {color: blue}\n}", "@font-face {font-family: A}"}));
    QCOMPARE(Window().StyleList->findItems(QStringLiteral("@font-face (2)"), Qt::MatchExactly).size(), 0);
}

void TestEditorPanel::textLeftOpenIsAnEntryOfItsOwn()
{
    // A comment that never ends is kept, listed under its opening, and edited as any text.
    Open("a {color: red}\n/* TODO: b {color: blue}\n");
    QVERIFY(!Window().StyleList->findItems(QStringLiteral("/* TODO: b {color: blue}"),
                                           Qt::MatchExactly).isEmpty());
    Select(QStringLiteral("/* TODO: b {color: blue}"));
    QCOMPARE(Panel().VisiblePage(), 6);
    RawCssPage &raw = *Panel().RawCss;
    QCOMPARE(raw.AllStylesBox->toPlainText(), QStringLiteral("/* TODO: b {color: blue}"));
    raw.AllStylesBox->setPlainText(QStringLiteral("/* TODO */ b {"));
    raw.UpdateAllStylesButton->click();
    QVERIFY(m_prompts.shown.isEmpty());
    m_program->DocumentOperations.SaveDocument();
    QCOMPARE(ReadBytes(m_temp->filePath(QStringLiteral("doc.css"))),
             QByteArray("a  {\ncolor:\tred;\n}\n\n/* TODO */ b {\n"));
}

void TestEditorPanel::editThroughEveryPageSaveAndReopen()
{
    // A real web page: one edit on each page, saved, opened again.
    const QString path = m_temp->filePath(QStringLiteral("404.html"));
    WriteBytes(path, ReadBytes(QStringLiteral(TOVEL_FIXTURES "/h5bp-404.html")));
    m_program->DocumentOperations.OpenDocument(path);
    Select(QStringLiteral("p"));
    const auto typeInto = [](PropertyEditor *editor, const QString &value) {
        QVERIFY(editor->setProperty("Value", value));
        editor->setChecked(true);
    };
    typeInto(Panel().StyleText[1], QStringLiteral("14px"));
    CSSText *borderWidth = nullptr;
    for (CSSText *child : Panel().StyleBorder->StyleText) {
        if (child->AttributeName() == QLatin1String("border-width"))
            borderWidth = child;
    }
    QVERIFY(borderWidth);
    typeInto(borderWidth, QStringLiteral("2px"));
    typeInto(Panel().StyleColor[1], QStringLiteral("#ff8000"));
    typeInto(Panel().StyleText[8], QStringLiteral("5px"));
    typeInto(Panel().StyleText[15], QStringLiteral("help"));
    Window().PageButton(6)->trigger();
    RawCssPage &raw = *Panel().RawCss;
    raw.AllStylesBox->setPlainText(raw.AllStylesBox->toPlainText() + QStringLiteral("\nz-index: 3;"));
    raw.UpdateAllStylesButton->click();
    QVERIFY(State().DocumentModified);
    m_program->DocumentOperations.SaveDocument();
    QVERIFY(!State().DocumentModified);

    m_program->DocumentOperations.OpenDocument(path);
    Select(QStringLiteral("p"));
    const StyleObject *style = State().CurrentStyle;
    QVERIFY(style);
    const std::pair<const char16_t *, const char *> expected[] = {
        {u"font-size", "14px"}, {u"border-width", "2px"}, {u"background-color", "#ff8000"},
        {u"left", "5px"},       {u"cursor", "help"},      {u"z-index", "3"},
        {u"width", "280px"},    {u"margin", "0 auto"}};
    for (const auto &[name, value] : expected)
        QCOMPARE(style->Style(name), QString::fromLatin1(value));
    const QByteArray saved = ReadBytes(path);
    QVERIFY(saved.contains("<title>Page Not Found</title>"));
    QVERIFY(saved.contains("@media only screen and (max-width: 280px)"));
    QVERIFY(!saved.contains('\r'));
}

QTEST_MAIN(TestEditorPanel)
#include "tst_editorpanel.moc"
