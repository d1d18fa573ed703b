/*
 * Tests CSSCheck, a fixed-size widget with a tick box and a button bound to one style attribute
 * with a true and a false value. userActions runs scripted rows, with the true and false values
 * and initial declarations set per row, through Act, which leaves shared verbs to SharedAction,
 * and compares the writes, change count, pressed and ticked states and the stored font-weight.
 * looks puts the button into each entry of CSSCheck::Looks() with the mouse and checks its edges,
 * background, etched separator and icon pixel by pixel. fixedSizeAndFocus checks the size, the
 * tick box's place, focus and what a screen reader is shown.
 */
#include "EditorFixture.h"
#include "ui/editors/CSSCheck.h"

#include <QAccessible>
#include <QCheckBox>
#include <QtTest>

namespace {

// A point on the button, right of the tick box and the separator; kAway lies at x 60, outside the
// 37-pixel-wide widget.
const QPoint kOnButton(28, 9);
const QPoint kAway(60, 9);
const QRgb kFace = qRgb(0xC0, 0xC0, 0xC0);
const QRgb kShadow = qRgb(0x80, 0x80, 0x80);
const QRgb kLight = qRgb(0xFF, 0xFF, 0xFF);
// Button face and 3-D highlight half and half: 192 and 255 make 223.5, which goes to 224.
const QRgb kBlend = qRgb(224, 224, 224);

// Hover comes first so the widget sees the pointer over the button before the press, as with a
// real mouse.
void Click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    Hover(widget, at);
    QTest::mousePress(widget, button, {}, at);
    QTest::mouseRelease(widget, button, {}, at);
}

void Act(CSSCheck &editor, EditorFixture &f, const QString &action)
{
    const QString verb = action.section(u' ', 0, 0);
    const QString argument = action.section(u' ', 1);
    // Verbs the rows use but this function does not name, such as load, tick, untick, value and
    // unselect, must be taken there; once SharedAction takes a verb nothing else runs.
    if (SharedAction(editor, f, verb, argument))
        return;
    if (verb == QLatin1String("click")) {
        // A bare click goes to the button; "click 18" and "click 1" aim at points left of it,
        // which the rows expect to do nothing.
        Click(&editor, argument.isEmpty() ? kOnButton : QPoint(argument.toInt(), 9));
    } else if (verb == QLatin1String("space")) {
        QTest::keyClick(&editor, Qt::Key_Space);
    } else if (verb == QLatin1String("enter")) {
        QTest::keyClick(&editor, Qt::Key_Return);
    } else if (verb == QLatin1String("reader")) {
        // A screen reader's toggle action on the button.
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(&editor);
        QVERIFY(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    } else if (verb == QLatin1String("rightclick")) {
        Click(&editor, kOnButton, Qt::RightButton);
    } else if (verb == QLatin1String("dragoff")) {
        // Press on the button, leave it, and release away, so the release is not over the button.
        Hover(&editor, kOnButton);
        QTest::mousePress(&editor, Qt::LeftButton, {}, kOnButton);
        QTest::mouseMove(&editor, kAway);
        QTest::mouseRelease(&editor, Qt::LeftButton, {}, kAway);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

// A 16 x 16 icon, transparent but for two blue pixels, at (0, 0) and (7, 7).
QPixmap MarkedIcon()
{
    // ARGB keeps the transparency, so the button shows through all but the two marker pixels.
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(0, 0, qRgb(0, 0, 255));
    picture.setPixel(7, 7, qRgb(0, 0, 255));
    return QPixmap::fromImage(picture);
}

} // namespace

class TestCSSCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseTestPalette(); }
    void userActions_data();
    void userActions();
    void looks_data();
    void looks();
    void fixedSizeAndFocus();
};

void TestCSSCheck::userActions_data()
{
    QTest::addColumn<QString>("trueValue");
    QTest::addColumn<QString>("falseValue");
    // The style text the fixture starts from; calls, changes and stored are read after the script,
    // pressed and checked from the editor.
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("stored"); // font-weight in the style afterwards

    const QString bold = QStringLiteral("font-weight=bold now");
    const QString normal = QStringLiteral("font-weight=normal now");
    const QString removed = QStringLiteral("font-weight= now");
    QTest::newRow("load the true value") << "bold" << "normal" << "font-weight: bold" << QStringList{"load"}
        << QStringList() << 0 << true << true << "bold";
    // Loading compares with the true value regardless of case, and the true value's blanks are
    // ignored, while stored keeps the style as written, BOLD.
    QTest::newRow("load it in capitals") << "bold" << "normal" << "font-weight: BOLD" << QStringList{"load"}
        << QStringList() << 0 << true << true << "BOLD";
    QTest::newRow("a true value with blanks") << " Bold " << "normal" << "font-weight: bold" << QStringList{"load"}
        << QStringList() << 0 << true << true << "bold";
    QTest::newRow("load the false value") << "bold" << "normal" << "font-weight: normal" << QStringList{"load"}
        << QStringList() << 0 << false << true << "normal";
    // 700 is neither value: the button is released, but the box stays ticked because the attribute
    // exists.
    QTest::newRow("load another value") << "bold" << "normal" << "font-weight: 700" << QStringList{"load"}
        << QStringList() << 0 << false << true << "700";
    // Load overrides the earlier value: with no attribute the box is unticked and the button
    // released.
    QTest::newRow("load without the attribute") << "bold" << "normal" << "" << QStringList{"value 1", "load"}
        << QStringList() << 0 << false << false << "";
    // A click on an unticked, released button both ticks and presses it, and each shows as a write
    // of bold, two calls and two changes.
    QTest::newRow("a click that ticks writes twice") << "bold" << "normal" << "" << QStringList{"load", "click"}
        << QStringList{bold, bold} << 2 << true << true << "bold";
    QTest::newRow("a second click releases") << "bold" << "normal" << "" << QStringList{"load", "click", "click"}
        << QStringList{bold, bold, normal} << 3 << false << true << "normal";
    QTest::newRow("clearing the box removes") << "bold" << "normal" << ""
        << QStringList{"load", "click", "click", "untick"} << QStringList{bold, bold, normal, removed}
        << 4 << false << false << "";
    // Clearing writes an empty font-weight but leaves the button as it was, pressed.
    QTest::newRow("clearing a pressed button keeps it pressed") << "bold" << "normal" << "font-weight: bold"
        << QStringList{"load", "untick"} << QStringList{removed} << 1 << true << false << "";
    // A click while unticked releases the button and removes the attribute again instead of
    // writing normal.
    QTest::newRow("then a click releases it and removes again") << "bold" << "normal" << "font-weight: bold"
        << QStringList{"load", "untick", "click"} << QStringList{removed, removed} << 2 << false << false << "";
    QTest::newRow("and one more presses and ticks") << "bold" << "normal" << "font-weight: bold"
        << QStringList{"load", "untick", "click", "click"} << QStringList{removed, removed, bold, bold}
        << 4 << true << true << "bold";
    // With an empty false value, releasing removes the attribute, though the box stays ticked.
    QTest::newRow("no false value: releasing removes") << "none" << "" << "font-weight: none"
        << QStringList{"load", "click"} << QStringList{removed} << 1 << false << true << "";
    QTest::newRow("ticking presses and writes the true value") << "bold" << "normal" << ""
        << QStringList{"load", "tick"} << QStringList{bold} << 1 << true << true << "bold";
    QTest::newRow("any button clicks") << "bold" << "normal" << "" << QStringList{"load", "rightclick"}
        << QStringList{bold, bold} << 2 << true << true << "bold";
    QTest::newRow("pressed, moved off, released: nothing") << "bold" << "normal" << ""
        << QStringList{"load", "dragoff"} << QStringList() << 0 << false << false << "";
    QTest::newRow("a click left of the button: nothing") << "bold" << "normal" << ""
        << QStringList{"load", "click 18", "click 1"} << QStringList() << 0 << false << false << "";
    // Space, Enter and a screen reader press the button as a click does.
    QTest::newRow("Space presses and ticks") << "bold" << "normal" << "" << QStringList{"load", "space"}
        << QStringList{bold, bold} << 2 << true << true << "bold";
    QTest::newRow("Enter releases") << "bold" << "normal" << "font-weight: bold"
        << QStringList{"load", "enter"} << QStringList{normal} << 1 << false << true << "normal";
    QTest::newRow("a screen reader toggles") << "bold" << "normal" << "font-weight: normal"
        << QStringList{"load", "reader"} << QStringList{bold} << 1 << true << true << "bold";
    // After unselect nothing is written, yet the button and box still change.
    QTest::newRow("no style: nothing is written") << "bold" << "normal" << ""
        << QStringList{"load", "unselect", "click"} << QStringList() << 0 << true << true << "";
}

void TestCSSCheck::userActions()
{
    QFETCH(QString, trueValue);
    QFETCH(QString, falseValue);
    QFETCH(QString, declarations);
    QFETCH(QStringList, actions);
    EditorFixture f(declarations);
    CSSCheck editor(f.writeBack);
    editor.setAttributeName(QStringLiteral("font-weight"));
    // The setters run before Watch, so their effects never count as changes.
    editor.setTrueValue(trueValue);
    editor.setFalseValue(falseValue);
    f.Watch(&editor);
    for (const QString &action : actions)
        Act(editor, f, action);
    QTEST(f.writeBack.calls, "calls");
    QTEST(f.changes, "changes");
    QTEST(editor.Value(), "pressed");
    QTEST(editor.Checked(), "checked");
    QTEST(f.style->Style(u"font-weight"), "stored");
    // A release always ends the hold; the pointer is over the button only after a click.
    QVERIFY(!editor.Held());
}

void TestCSSCheck::looks_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("held");
    int index = 0;
    // One row per look and held state: a look with Hold::Any gets both, any other only the state
    // that matches Hold::Yes; index counts every look, so it stays the look's position in the
    // table.
    for (const CSSCheck::Look &look : CSSCheck::Looks()) {
        for (bool held : {false, true}) {
            if (look.held == CSSCheck::Hold::Any || (look.held == CSSCheck::Hold::Yes) == held)
                QTest::addRow("look %d, held %d", index, held) << index << held;
        }
        ++index;
    }
}

void TestCSSCheck::looks()
{
    QFETCH(int, look);
    QFETCH(bool, held);
    const CSSCheck::Look &expected = CSSCheck::Looks()[look];
    EditorFixture f;
    CSSCheck editor(f.writeBack);
    editor.setIcon(MarkedIcon());
    // The pressed state comes from the value, hovering and holding from the mouse, with a move off
    // the button when the look wants the pointer away while held.
    editor.setValue(expected.pressed);
    // The mouse brings the button into the state.
    if (expected.over)
        Hover(&editor, kOnButton);
    if (held) {
        QTest::mousePress(&editor, Qt::LeftButton, {}, kOnButton);
        if (!expected.over)
            QTest::mouseMove(&editor, kAway);
    }
    QCOMPARE(editor.Over(), expected.over);
    QCOMPARE(editor.Held(), held);
    // LookOf must return this very entry by address, so no other look in the table may match these
    // three states.
    QCOMPARE(&CSSCheck::LookOf(expected.pressed, expected.over, held), &expected);

    const QImage image = editor.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The size stays 37 by 19 whatever the state.
    QCOMPARE(image.size(), QSize(37, 19));
    // Sunken puts the shadow at the top and left and the light at the bottom and right, Raised the
    // reverse, and any other edge leaves both in the button face.
    const QRgb topLeft = expected.edge == CSSCheck::Edge::Sunken  ? kShadow
                         : expected.edge == CSSCheck::Edge::Raised ? kLight
                                                                   : kFace;
    const QRgb bottomRight = expected.edge == CSSCheck::Edge::Sunken  ? kLight
                             : expected.edge == CSSCheck::Edge::Raised ? kShadow
                                                                       : kFace;
    QCOMPARE(image.pixel(0, 0), topLeft);
    QCOMPARE(image.pixel(30, 0), topLeft);
    QCOMPARE(image.pixel(0, 10), topLeft);
    QCOMPARE(image.pixel(36, 18), bottomRight);
    QCOMPARE(image.pixel(36, 5), bottomRight);
    QCOMPARE(image.pixel(20, 18), bottomRight);
    // Only a lit look fills the button with the blend of face and highlight.
    const QRgb background = expected.light ? kBlend : kFace;
    for (QPoint inside : {QPoint(1, 1), QPoint(35, 17), QPoint(17, 1), QPoint(1, 17)})
        QCOMPARE(image.pixel(inside), background);
    // The etched separator.
    QCOMPARE(image.pixel(18, 2), kShadow);
    // The separator runs from row 2 to 16 with the shadow at x 18 and the light at x 19; rows 1
    // and 17 keep the background.
    QCOMPARE(image.pixel(18, 16), kShadow);
    QCOMPARE(image.pixel(19, 9), kLight);
    QCOMPARE(image.pixel(18, 1), background);
    QCOMPARE(image.pixel(19, 17), background);
    // The icon at its own size, one pixel right and down while pressed; the button shows
    // through its transparent parts.
    const QPoint icon = expected.pressed ? QPoint(21, 3) : QPoint(20, 2);
    QCOMPARE(image.pixel(icon), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(icon + QPoint(7, 7)), qRgb(0, 0, 255));
    // Between the two marker pixels the icon is transparent, so the background shows.
    QCOMPARE(image.pixel(icon + QPoint(1, 1)), background);
    const QPoint other = expected.pressed ? QPoint(20, 2) : QPoint(21, 3);
    // The other position is not blue, so the icon moves rather than being drawn twice.
    QVERIFY(image.pixel(other) != qRgb(0, 0, 255));
}

void TestCSSCheck::fixedSizeAndFocus()
{
    EditorFixture f;
    CSSCheck editor(f.writeBack);
    editor.resize(100, 40);
    editor.grab();
    // The 100 by 40 resize is ignored; the widget keeps 37 by 19, with the tick box 13 pixels
    // square at (3, 3) and no text.
    QCOMPARE(editor.size(), QSize(37, 19));
    QCOMPARE(editor.CheckBox->geometry(), QRect(3, 3, 13, 13));
    QCOMPARE(editor.CheckBox->text(), QString());
    // The tick box and the button take the focus each; a screen reader finds the button as a
    // check button, checked while pressed.
    QCOMPARE(editor.focusProxy(), nullptr);
    // No focus proxy: the button and the tick box take the focus each on their own.
    QVERIFY(editor.focusPolicy() & Qt::TabFocus);
    QVERIFY(editor.CheckBox->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(&editor);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::CheckBox);
    QVERIFY(button->state().checkable);
    QVERIFY(!button->state().checked);
    // The accessible checked state follows setValue at once, without a click.
    editor.setValue(true);
    QVERIFY(button->state().checked);
}

QTEST_MAIN(TestCSSCheck)
#include "tst_csscheck.moc"
