/*
 * Qt Test suite for the raw CSS page, which shows the current style's declarations as editable
 * text and applies or discards edits to them. Before each test, init builds a fresh AppState with
 * a style sheet, a recording write-back on that state, and a host window holding the page. The
 * tests then drive the page's text box and buttons with simulated keys, mouse clicks and drops.
 * They check the box text, the pending-edit flag and its change signal, the Applied and Cancelled
 * signals, and the declarations the style holds afterwards.
 */
#include "app/AppState.h"
#include "model/StyleSheetObject.h"
#include "support/Drops.h"
#include "support/RecordingWriteBack.h"
#include "support/SilentPrompts.h"
#include "ui/pages/RawCssPage.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// A window around the page with one more control that, like the style list, leaves Enter
// and Escape to the window; it also records what was dropped on it.
class HostWindow : public QWidget
{
public:
    // Accepts drops on the window itself so that anything the page leaves alone reaches dropEvent.
    // The page is placed at y 30, below the 21-pixel-high line edit, and 30 + 161 = 191 fits
    // inside the 200-pixel height.
    explicit HostWindow(StyleWriteBack &writeBack)
    {
        setAcceptDrops(true);
        Other = new QLineEdit(this);
        Other->setObjectName(QStringLiteral("Other"));
        Other->setGeometry(0, 0, 100, 21);
        Page = new RawCssPage(writeBack, this);
        Page->move(0, 30);
        resize(280, 200);
    }
    // Receives the keys that enterAndEscape sends "elsewhere", outside the page.
    QLineEdit *Other;
    RawCssPage *Page;
    // Holds the string form of each URL from every drop the window accepted, in arrival order.
    QStringList droppedUrls;

protected:
    // Accepting the enter and move events is what lets Qt deliver the final drop to dropEvent.
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override
    {
        for (const QUrl &url : event->mimeData()->urls())
            droppedUrls.append(url.toString());
        event->acceptProposedAction();
    }
};

// If a widget has no accessible interface, this returns a placeholder instead of dereferencing
// null, so the comparison fails with a readable value.
QString Accessible(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QStringLiteral("<not accessible>");
}

// Every pending-state signal the page raised, in order.
QList<bool> DirtySignals(const QSignalSpy &spy)
{
    // Argument 0 of each recorded RawCssDirtyChanged emission is its bool, so a list such as
    // {true} means exactly one emission, carrying true.
    QList<bool> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toBool());
    return values;
}

} // namespace

// Each private slot is one test case; QTest runs init before it and cleanup after it, so no style
// or edit leaks between cases.
class TestRawCssPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void controlsAtTheirPlaces();
    void loadShowsOneDeclarationALine_data();
    void loadShowsOneDeclarationALine();
    void loadEndsAPendingEditOnlyForAStyle();
    void firstTypedCharacterMakesTheEditPending();
    void updateReplacesTheDeclarations_data();
    void updateReplacesTheDeclarations();
    void updateKeepsTheSelectorAndThePlace();
    void updateWithoutAStyleDoesNothing();
    void cancelRestoresTheText();
    void enterAndEscape_data();
    void enterAndEscape();
    void droppedTextGoesWhereItLands();
    void droppedFileIsLeftToTheWindow();
    void accessibleNamesAndDescriptions_data();
    void accessibleNamesAndDescriptions();

private:
    // Adds a rule with the given selector to the current sheet and sets its declarations, without
    // making it current.
    StyleObject *AddStyle(const QString &selector, const QString &declarations);
    void Type(const QString &text);
    void ReplaceText(const QString &text);

    // Passed to the StyleSheetObject built in init.
    SilentPrompts m_prompts;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<RecordingWriteBack> m_writeBack;
    std::unique_ptr<HostWindow> m_host;
    // Non-owning pointer into m_host; it is only valid between init and cleanup.
    RawCssPage *m_page = nullptr;
};

void TestRawCssPage::init()
{
    m_state = std::make_unique<AppState>();
    // The sheet must exist before the write-back and host are built, because the helpers and the
    // page reach styles through m_state.
    m_state->CurrentStyleSheet = std::make_unique<StyleSheetObject>(*m_state, m_prompts);
    m_writeBack = std::make_unique<RecordingWriteBack>(*m_state);
    m_host = std::make_unique<HostWindow>(*m_writeBack);
    m_page = m_host->Page;
}

// Destroys objects in the reverse order of init: the host built on the write-back goes first, then
// the write-back built on the state.
void TestRawCssPage::cleanup()
{
    m_host.reset();
    m_writeBack.reset();
    m_state.reset();
}

StyleObject *TestRawCssPage::AddStyle(const QString &selector, const QString &declarations)
{
    StyleObject *style = m_state->CurrentStyleSheet->Add(selector);
    style->setDeclarations(declarations);
    return style;
}

// Types at the end of the box, key by key.
void TestRawCssPage::Type(const QString &text)
{
    // After Load the cursor position is not fixed by the test, so it is moved to the end first;
    // typed text is then always appended.
    m_page->AllStylesBox->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_page->AllStylesBox, text);
}

// Selects the whole text with the keyboard and types over it; an empty text deletes it.
void TestRawCssPage::ReplaceText(const QString &text)
{
    // Ctrl+A selects everything. An empty text needs an explicit Delete, because typing no keys
    // would leave the old text selected but still present.
    QTest::keyClick(m_page->AllStylesBox, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(m_page->AllStylesBox, Qt::Key_Delete);
    else
        QTest::keyClicks(m_page->AllStylesBox, text);
}

void TestRawCssPage::controlsAtTheirPlaces()
{
    // Update spans x 80 to 169 and Cancel spans x 174 to 263, ending where the 263-wide box ends.
    // Both sit at y 133, four pixels below the box's bottom at 129.
    QCOMPARE(m_page->size(), QSize(265, 161));
    QCOMPARE(m_page->AllStylesBox->geometry(), QRect(0, 0, 263, 129));
    QCOMPARE(m_page->UpdateAllStylesButton->geometry(), QRect(80, 133, 89, 25));
    QCOMPARE(m_page->CancelAllStylesButton->geometry(), QRect(174, 133, 89, 25));
    QCOMPARE(m_page->UpdateAllStylesButton->text(), QStringLiteral("&Update"));
    QCOMPARE(m_page->CancelAllStylesButton->text(), QStringLiteral("&Cancel"));
    QCOMPARE(m_page->AllStylesBox->toolTip(),
             QStringLiteral("Lists all of the attributes associates with this style.  You may "
                            "edit this if you wish."));
    QCOMPARE(m_page->UpdateAllStylesButton->toolTip(),
             QStringLiteral("Updates the style based on the new CSS code."));
    QCOMPARE(m_page->CancelAllStylesButton->toolTip(),
             QStringLiteral("Cancels manual changes to this style."));
    // Being the default button is part of how Enter pressed outside the box applies the edit.
    QVERIFY(m_page->UpdateAllStylesButton->isDefault());
    QVERIFY(!m_page->UpdateAllStylesButton->isEnabled());
    QVERIFY(!m_page->CancelAllStylesButton->isEnabled());
    QVERIFY(!m_page->RawCssDirty());
    QCOMPARE(m_page->AllStylesBox->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(m_page->AllStylesBox->font().pointSizeF(), 8.25);
    QCOMPARE(m_page->AllStylesBox->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(m_page->AllStylesBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(m_page->AllStylesBox->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(m_page->AllStylesBox->acceptDrops());
}

// Rows show the display format: one declaration per line sorted by property name, a tab after the
// colon, each line ending in ";", lines joined by "\n". The shorthand row shows padding split into
// four longhands, sorted alphabetically.
void TestRawCssPage::loadShowsOneDeclarationALine_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two, sorted, a tab after the colon")
        << "p" << "font-size:12pt;color:red" << "color:\tred;\nfont-size:\t12pt;";
    QTest::newRow("none") << "p" << "" << "";
    QTest::newRow("one") << "h1.title" << "margin-top: 0" << "margin-top:\t0;";
    QTest::newRow("shorthand expanded")
        << "div" << "padding: 1px 2px 3px 4px"
        << "padding-bottom:\t3px;\npadding-left:\t4px;\npadding-right:\t2px;\npadding-top:\t1px;";
    // A brace inside the selector must not shift where the declarations are read from.
    QTest::newRow("selector holding a brace") << "a{b" << "color:red" << "color:\tred;";
}

void TestRawCssPage::loadShowsOneDeclarationALine()
{
    QFETCH(QString, selector);
    QFETCH(QString, declarations);
    QFETCH(QString, shown);
    StyleObject *style = AddStyle(selector, declarations);
    m_state->CurrentStyle = style;
    QSignalSpy dirty(m_page, &RawCssPage::RawCssDirtyChanged);
    // Load alone must neither make the edit pending nor emit RawCssDirtyChanged, not even a false.
    m_page->Load();
    QCOMPARE(m_page->AllStylesBox->toPlainText(), shown);
    // DeclarationText gives the same lines as the box but joins them with "\r\n"; for example,
    // "color:\tred;\r\nfont-size:\t12pt;".
    QCOMPARE(RawCssPage::DeclarationText(*style), QString(shown).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    // Where the selector holds no brace, that is the compact form from three characters after
    // its first brace (the brace and the line break), without the final line break and brace.
    if (!selector.contains(u'{') && style->Count() > 0) {
        // The length size - p - 5 leaves out the two characters skipped after the brace and three
        // more at the end of the code.
        const QString code = style->QuickCode();
        const qsizetype p = code.indexOf(u'{') + 1;
        QCOMPARE(RawCssPage::DeclarationText(*style), code.mid(p + 2, code.size() - p - 5));
    }
    QVERIFY(!m_page->RawCssDirty());
    QVERIFY(dirty.isEmpty());
    QVERIFY(!m_page->UpdateAllStylesButton->isEnabled());
    QVERIFY(!m_page->CancelAllStylesButton->isEnabled());
}

void TestRawCssPage::loadEndsAPendingEditOnlyForAStyle()
{
    // Types one character to make an edit pending before the two Load cases below.
    m_state->CurrentStyle = AddStyle(QStringLiteral("p"), QStringLiteral("color:red"));
    m_page->Load();
    Type(QStringLiteral("x"));
    QVERIFY(m_page->RawCssDirty());

    // No style current (a new document): the pending edit and its text stay.
    QSignalSpy dirty(m_page, &RawCssPage::RawCssDirtyChanged);
    m_state->CurrentStyle = nullptr;
    m_page->Load();
    QVERIFY(m_page->RawCssDirty());
    // The typed "x" is appended directly after the loaded "color:\tred;".
    QCOMPARE(m_page->AllStylesBox->toPlainText(), QStringLiteral("color:\tred;x"));
    QVERIFY(dirty.isEmpty());

    // The next style loaded ends it, with that style's text.
    m_state->CurrentStyle = AddStyle(QStringLiteral("h1"), QStringLiteral("margin:0"));
    m_page->Load();
    QVERIFY(!m_page->RawCssDirty());
    // Loading a real style clears the pending edit with exactly one false emission.
    QCOMPARE(DirtySignals(dirty), QList<bool>{false});
    QCOMPARE(m_page->AllStylesBox->toPlainText(), QStringLiteral("margin:\t0;"));
    QVERIFY(!m_page->UpdateAllStylesButton->isEnabled());
    QVERIFY(!m_page->CancelAllStylesButton->isEnabled());
}

void TestRawCssPage::firstTypedCharacterMakesTheEditPending()
{
    m_state->CurrentStyle = AddStyle(QStringLiteral("p"), QStringLiteral("color:red"));
    m_page->Load();
    QSignalSpy dirty(m_page, &RawCssPage::RawCssDirtyChanged);
    // A single space is enough to make the edit pending and enable both buttons.
    Type(QStringLiteral(" "));
    QCOMPARE(DirtySignals(dirty), QList<bool>{true});
    QVERIFY(m_page->RawCssDirty());
    QVERIFY(m_page->UpdateAllStylesButton->isEnabled());
    QVERIFY(m_page->CancelAllStylesButton->isEnabled());
    // More typing changes nothing further.
    Type(QStringLiteral("more"));
    // The signal fires only when the flag changes, so further typing adds no emission.
    QCOMPARE(dirty.size(), 1);
    QVERIFY(m_page->RawCssDirty());
    // Nothing reaches the style before Update.
    QCOMPARE(m_state->CurrentStyle->Style(u"color"), QStringLiteral("red"));
}

void TestRawCssPage::updateReplacesTheDeclarations_data()
{
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<QString>("typed");
    // An empty list means the style ends with no declarations at all.
    QTest::addColumn<QStringList>("stored"); // name:value, every declaration of the style after
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("12pt becomes 14pt")
        << "font-size:12pt;color:red" << "color: red;\nfont-size: 14pt;"
        << QStringList{"color:red", "font-size:14pt"} << "color:\tred;\nfont-size:\t14pt;";
    QTest::newRow("empty box removes every declaration")
        << "font-size:12pt;color:red" << "" << QStringList() << "";
    QTest::newRow("shorthand is expanded")
        << "color:red" << "margin: 0 1px 2px 3px"
        << QStringList{"margin-top:0", "margin-right:1px", "margin-bottom:2px", "margin-left:3px"}
        << "margin-bottom:\t2px;\nmargin-left:\t3px;\nmargin-right:\t1px;\nmargin-top:\t0;";
    // Text after the first closing brace is ignored, so font-size: 9pt is dropped.
    QTest::newRow("a closing brace ends the text")
        << "color:red" << "color: blue} font-size: 9pt" << QStringList{"color:blue"}
        << "color:\tblue;";
    // Text that has no name:value pair still replaces the style, leaving it empty.
    QTest::newRow("text without a colon gives nothing")
        << "color:red" << "just words" << QStringList() << "";
}

void TestRawCssPage::updateReplacesTheDeclarations()
{
    QFETCH(QString, declarations);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, shownAfter);
    m_state->CurrentStyle = AddStyle(QStringLiteral("p"), declarations);
    m_page->Load();
    // Typing the text: line breaks as Return, and a box emptied with Delete.
    QTest::keyClick(m_page->AllStylesBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_page->AllStylesBox, Qt::Key_Delete);
    const QStringList lines = typed.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(m_page->AllStylesBox, Qt::Key_Return);
        QTest::keyClicks(m_page->AllStylesBox, lines.at(i));
    }
    // Confirms that typing reproduced the row's text exactly, so the Applied argument can be
    // compared with it.
    QCOMPARE(m_page->AllStylesBox->toPlainText(), typed);
    QVERIFY(m_page->RawCssDirty());

    QSignalSpy dirty(m_page, &RawCssPage::RawCssDirtyChanged);
    QSignalSpy applied(m_page, &RawCssPage::Applied);
    QSignalSpy cancelled(m_page, &RawCssPage::Cancelled);
    QTest::mouseClick(m_page->UpdateAllStylesButton, Qt::LeftButton);
    const StyleObject &style = *m_state->CurrentStyle;
    QCOMPARE(style.Count(), stored.size());
    // Splits at the first colon: "font-size:14pt" gives the name "font-size" and the expected
    // value "14pt".
    for (const QString &declaration : stored) {
        const qsizetype colon = declaration.indexOf(u':');
        QCOMPARE(style.Style(declaration.left(colon)), declaration.mid(colon + 1));
    }
    if (stored.isEmpty())
        QCOMPARE(style.Code(), QStringLiteral("p  {\r\n  }"));
    QCOMPARE(applied.size(), 1);
    // Applied carries the box text as it was typed, before it is reformatted.
    QCOMPARE(applied.at(0).at(0).toString(), typed);
    QVERIFY(cancelled.isEmpty());
    // The box is in the program's own layout again and nothing is pending.
    QCOMPARE(m_page->AllStylesBox->toPlainText(), shownAfter);
    // After Update the page emits exactly one false and both buttons are disabled again.
    QCOMPARE(DirtySignals(dirty), QList<bool>{false});
    QVERIFY(!m_page->UpdateAllStylesButton->isEnabled());
    QVERIFY(!m_page->CancelAllStylesButton->isEnabled());
}

void TestRawCssPage::updateKeepsTheSelectorAndThePlace()
{
    // A selector may hold a brace (a rename accepts one); the rule text built around it must
    // not take the brace for the start of the declarations.
    for (const QString &selector : {QStringLiteral("a{b"), QStringLiteral("em")})
        AddStyle(selector, QStringLiteral("color:red"));
    // Looks the style up by its selector, so the brace in "a{b" is exercised in the lookup as
    // well.
    StyleObject *style = m_state->CurrentStyleSheet->Style(QStringLiteral("a{b"));
    m_state->CurrentStyle = style;
    m_page->Load();
    ReplaceText(QStringLiteral("color: blue"));
    m_page->UpdateAllStylesButton->click();
    QCOMPARE(style->Selector(), QStringLiteral("a{b"));
    QCOMPARE(style->Style(u"color"), QStringLiteral("blue"));
    QCOMPARE(style->Count(), 1);
    // Checks, by name and by position 1, that the sheet still holds the same object rather than a
    // replacement.
    QCOMPARE(m_state->CurrentStyleSheet->Style(QStringLiteral("a{b")), style);
    QCOMPARE(m_state->CurrentStyleSheet->Style(1), style);
    // Updating one style leaves the other rule's declarations alone.
    QCOMPARE(m_state->CurrentStyleSheet->Style(QStringLiteral("em"))->Style(u"color"),
             QStringLiteral("red"));
}

void TestRawCssPage::updateWithoutAStyleDoesNothing()
{
    StyleObject *style = AddStyle(QStringLiteral("p"), QStringLiteral("color:red"));
    m_state->CurrentStyle = style;
    m_page->Load();
    ReplaceText(QStringLiteral("color: blue"));
    // The current style is cleared after the edit, so Update finds no style. Nothing is applied or
    // emitted, and the edit stays pending.
    m_state->CurrentStyle = nullptr;
    QSignalSpy applied(m_page, &RawCssPage::Applied);
    m_page->UpdateAllStylesButton->click();
    QVERIFY(applied.isEmpty());
    QVERIFY(m_page->RawCssDirty());
    QCOMPARE(style->Style(u"color"), QStringLiteral("red"));
}

void TestRawCssPage::cancelRestoresTheText()
{
    m_state->CurrentStyle = AddStyle(QStringLiteral("p"), QStringLiteral("font-size:12pt"));
    m_page->Load();
    ReplaceText(QStringLiteral("font-size: 30pt"));
    QSignalSpy applied(m_page, &RawCssPage::Applied);
    QSignalSpy cancelled(m_page, &RawCssPage::Cancelled);
    QSignalSpy dirty(m_page, &RawCssPage::RawCssDirtyChanged);
    QTest::mouseClick(m_page->CancelAllStylesButton, Qt::LeftButton);
    QCOMPARE(cancelled.size(), 1);
    QVERIFY(applied.isEmpty());
    // Cancel puts the stored declarations back in display format and discards the typed 30pt.
    QCOMPARE(m_page->AllStylesBox->toPlainText(), QStringLiteral("font-size:\t12pt;"));
    QCOMPARE(m_state->CurrentStyle->Style(u"font-size"), QStringLiteral("12pt"));
    QCOMPARE(DirtySignals(dirty), QList<bool>{false});
    QVERIFY(!m_page->UpdateAllStylesButton->isEnabled());
    QVERIFY(!m_page->CancelAllStylesButton->isEnabled());
}

void TestRawCssPage::enterAndEscape_data()
{
    // Names the widget that gets the key: box, update, cancel, or anything else for the host's
    // line edit.
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("pageShown");
    // One of "new line", "applied", "cancelled" or "nothing", checked against the signals and the
    // box after the key.
    QTest::addColumn<QString>("outcome");
    const int enter = Qt::Key_Return;
    const int escape = Qt::Key_Escape;
    QTest::newRow("Enter in the box starts a line") << "box" << enter << true << true << "new line";
    QTest::newRow("Enter elsewhere applies") << "other" << enter << true << true << "applied";
    // Sent with KeypadModifier below, as a real keypad Enter would be.
    QTest::newRow("keypad Enter elsewhere applies")
        << "other" << int(Qt::Key_Enter) << true << true << "applied";
    QTest::newRow("Enter on Update applies") << "update" << enter << true << true << "applied";
    // Enter on the focused Cancel button cancels instead of triggering the default Update.
    QTest::newRow("Enter on Cancel cancels") << "cancel" << enter << true << true << "cancelled";
    QTest::newRow("Escape in the box cancels") << "box" << escape << true << true << "cancelled";
    QTest::newRow("Escape elsewhere cancels") << "other" << escape << true << true << "cancelled";
    // With no pending edit, neither key does anything, even outside the box.
    QTest::newRow("Enter with nothing pending") << "other" << enter << false << true << "nothing";
    QTest::newRow("Escape with nothing pending") << "other" << escape << false << true << "nothing";
    // A hidden page ignores both keys even while an edit is pending.
    QTest::newRow("Enter while the page is hidden") << "other" << enter << true << false << "nothing";
    QTest::newRow("Escape while the page is hidden")
        << "other" << escape << true << false << "nothing";
}

void TestRawCssPage::enterAndEscape()
{
    QFETCH(QString, receiver);
    QFETCH(int, key);
    QFETCH(bool, pending);
    QFETCH(bool, pageShown);
    QFETCH(QString, outcome);
    m_state->CurrentStyle = AddStyle(QStringLiteral("p"), QStringLiteral("color:red"));
    // The host is shown so that setVisible below decides whether the page itself counts as shown.
    m_host->show();
    m_page->Load();
    if (pending)
        ReplaceText(QStringLiteral("color: blue"));
    m_page->setVisible(pageShown);
    // Recorded after any edit, so each outcome is compared with the box as it was just before the
    // key.
    const QString textBefore = m_page->AllStylesBox->toPlainText();

    QSignalSpy applied(m_page, &RawCssPage::Applied);
    QSignalSpy cancelled(m_page, &RawCssPage::Cancelled);
    QWidget *target = receiver == QLatin1String("box")      ? m_page->AllStylesBox
                      : receiver == QLatin1String("update") ? m_page->UpdateAllStylesButton
                      : receiver == QLatin1String("cancel") ? m_page->CancelAllStylesButton
                                                            : static_cast<QWidget *>(m_host->Other);
    // Only keypad Enter carries KeypadModifier; Return and Escape are sent without modifiers.
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QCOMPARE(applied.size(), outcome == QLatin1String("applied") ? 1 : 0);
    QCOMPARE(cancelled.size(), outcome == QLatin1String("cancelled") ? 1 : 0);
    // Only an applied outcome stores the typed blue; every other outcome leaves red.
    QCOMPARE(m_state->CurrentStyle->Style(u"color"),
             outcome == QLatin1String("applied") ? QStringLiteral("blue") : QStringLiteral("red"));
    // Enter inside the box adds a line break at the cursor, which ReplaceText left at the end, and
    // keeps the edit pending.
    if (outcome == QLatin1String("new line")) {
        QCOMPARE(m_page->AllStylesBox->toPlainText(), textBefore + u'\n');
        QVERIFY(m_page->RawCssDirty());
    } else if (outcome == QLatin1String("nothing")) {
        QCOMPARE(m_page->AllStylesBox->toPlainText(), textBefore);
        // When nothing happens, the pending flag stays exactly as the row set it up.
        QCOMPARE(m_page->RawCssDirty(), pending);
    } else {
        // Both applied and cancelled outcomes end the pending edit.
        QVERIFY(!m_page->RawCssDirty());
    }
}

void TestRawCssPage::droppedTextGoesWhereItLands()
{
    m_state->CurrentStyle = AddStyle(QStringLiteral("p"), QStringLiteral("color:red"));
    m_page->Load();
    QSignalSpy dirty(m_page, &RawCssPage::RawCssDirtyChanged);
    // Drops are aimed at the viewport because QPlainTextEdit, as a scroll area, handles drag and
    // drop through it.
    QWidget *surface = m_page->AllStylesBox->viewport();
    // The top left corner of the surface is before the first character.
    QCOMPARE(DropText(surface, QPoint(1, 1), QStringLiteral("margin-top: 0;\n")), Qt::CopyAction);
    QCOMPARE(m_page->AllStylesBox->toPlainText(), QStringLiteral("margin-top: 0;\ncolor:\tred;"));
    // Dropped text makes the edit pending just as typing does.
    QCOMPARE(DirtySignals(dirty), QList<bool>{true});
}

void TestRawCssPage::droppedFileIsLeftToTheWindow()
{
    m_state->CurrentStyle = AddStyle(QStringLiteral("p"), QStringLiteral("color:red"));
    m_page->Load();
    // The data carries both a file URL and plain text. The box still inserts nothing, so a file
    // drop reaches the window instead of becoming text.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/site.css"))});
    data.setText(QStringLiteral("/tmp/site.css"));
    QSignalSpy dirty(m_page, &RawCssPage::RawCssDirtyChanged);
    QWidget *surface = m_page->AllStylesBox->viewport();
    DropOn(surface, QPoint(5, 5), data);
    QCOMPARE(m_page->AllStylesBox->toPlainText(), QStringLiteral("color:\tred;"));
    // No emission at all: the rejected drop must not touch the pending state.
    QVERIFY(dirty.isEmpty());
    QCOMPARE(m_host->droppedUrls, QStringList{QStringLiteral("file:///tmp/site.css")});
}

void TestRawCssPage::accessibleNamesAndDescriptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The description column repeats each control's tooltip text from controlsAtTheirPlaces.
    QTest::newRow("box") << "AllStylesBox" << "Style attributes"
                         << "Lists all of the attributes associates with this style.  You may "
                            "edit this if you wish.";
    QTest::newRow("update") << "UpdateAllStylesButton" << "Update"
                            << "Updates the style based on the new CSS code.";
    QTest::newRow("cancel") << "CancelAllStylesButton" << "Cancel"
                            << "Cancels manual changes to this style.";
}

void TestRawCssPage::accessibleNamesAndDescriptions()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // Controls are found by object name, so each one's objectName must match the names used in
    // these rows.
    QWidget *widget = m_page->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(Accessible(widget, QAccessible::Name), name);
    QCOMPARE(Accessible(widget, QAccessible::Description), description);
}

// Creates the application object and runs every private slot of the test class, with init and
// cleanup around each one.
QTEST_MAIN(TestRawCssPage)
#include "tst_rawcsspage.moc"
