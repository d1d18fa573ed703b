/*
 * Tests CSSColor, a tick box, colour swatch and text field bound to one colour attribute. Act
 * turns row words into typing, text dropped on the swatch or the field, a file dropped on the
 * field and a focus event on the field, and leaves shared verbs to SharedAction. userActions
 * compares the writes, change count, tick, shown text, swatch colour as hex, stored colour and
 * selected text after each script; fixedLayout checks the fixed geometry, the default value and
 * the caption.
 */
#include "EditorFixture.h"
#include "ui/editors/CSSColor.h"
#include "ui/widgets/ColorValues.h"
#include "ui/widgets/TovelSwatch.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

namespace {

// Drags the data over the target and drops it there, through the target's own drop handling.
void Drop(QWidget *target, const QMimeData &data)
{
    // Enter, move and drop are sent straight to the target as events, so no real drag loop or
    // mouse is needed.
    const QPoint at(8, 8);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // What the field takes, it takes as a copy; what it refuses it refuses from the start.
    if (target->objectName() == QLatin1String("ColorBox")) {
        const bool text = data.hasFormat(QStringLiteral("text/plain"));
        QCOMPARE(move.isAccepted(), text);
        QCOMPARE(drop.isAccepted(), text);
        if (drop.isAccepted())
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }
}

void Act(CSSColor &editor, EditorFixture &f, const QString &action)
{
    const QString verb = action.section(u' ', 0, 0);
    const QString argument = action.section(u' ', 1);
    QMimeData data;
    if (SharedAction(editor, f, verb, argument))
        return;
    if (verb == QLatin1String("type")) {
        QTest::keyClicks(editor.ColorBox, argument);
    } else if (verb == QLatin1String("swatch")) {
        data.setText(argument);
        Drop(editor.ColorSwatch, data);
    } else if (verb == QLatin1String("drop")) {
        data.setText(argument);
        Drop(editor.ColorBox, data);
    } else if (verb == QLatin1String("dropfile")) {
        // A file URL with no text, which the row expects the field to ignore.
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/colour.css"))});
        Drop(editor.ColorBox, data);
    } else if (verb == QLatin1String("focus")) {
        // A mouse focus-in, after which the row expects the whole text to be selected.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(editor.ColorBox, &in);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

} // namespace

class TestCSSColor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userActions_data();
    void userActions();
    void fixedLayout();
};

void TestCSSColor::userActions_data()
{
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("stored"); // color in the style afterwards
    // The field's selected text after the script, empty unless a swatch drop or the focus selected
    // it.
    QTest::addColumn<QString>("selected");

    // The shown text is lower case, while the style keeps #FF0000 as written and ColorToHex gives
    // the swatch in upper case.
    QTest::newRow("load a colour") << "color: #FF0000" << QStringList{"load"}
        << QStringList() << 0 << true << "#ff0000" << "#FF0000" << "#FF0000" << "";
    QTest::newRow("load a colour name") << "color: Red" << QStringList{"load"}
        << QStringList() << 0 << true << "red" << "#FF0000" << "Red" << "";
    // A name loaded as Red shows as red and is written back as red after untick and tick.
    QTest::newRow("a name goes back as shown") << "color: Red" << QStringList{"load", "untick", "tick"}
        << QStringList{"color= now", "color=red now"} << 2 << true << "red" << "#FF0000" << "red" << "";
    // Every form of colour a stylesheet writes shows in the swatch; the text stays as written.
    QTest::newRow("load #rgb") << "color: #369" << QStringList{"load"}
        << QStringList() << 0 << true << "#369" << "#336699" << "#369" << "";
    QTest::newRow("load rgb()") << "color: rgb(51, 102, 153)" << QStringList{"load"}
        << QStringList() << 0 << true << "rgb(51, 102, 153)" << "#336699" << "rgb(51, 102, 153)" << "";
    QTest::newRow("load hsla()") << "color: hsla(210, 50%, 40%, .5)" << QStringList{"load"}
        << QStringList() << 0 << true << "hsla(210, 50%, 40%, .5)" << "#336699" << "hsla(210, 50%, 40%, .5)" << "";
    // Each keystroke is written with "wait", and the swatch follows the name as soon as it is
    // complete.
    QTest::newRow("typing a name shows it") << "" << QStringList{"load", "type teal"}
        << QStringList{"color=t wait", "color=te wait", "color=tea wait", "color=teal wait"}
        << 4 << true << "teal" << "#008080" << "teal" << "";
    // Load overrides the earlier value: with no attribute the box is unticked, the text empty and
    // the swatch black.
    QTest::newRow("load without the attribute") << "" << QStringList{"value #00ff00", "load"}
        << QStringList() << 0 << false << "" << "#000000" << "" << "";
    QTest::newRow("typing keeps the case and waits") << "" << QStringList{"load", "type #0000FF"}
        << QStringList{"color=# wait", "color=#0 wait", "color=#00 wait", "color=#000 wait",
                       "color=#0000 wait", "color=#0000F wait", "color=#0000FF wait"}
        << 7 << true << "#0000FF" << "#0000FF" << "#0000FF" << "";
    // Until the text is a whole colour the swatch shows black, while each partial text is still
    // written.
    QTest::newRow("a partial colour shows black") << "" << QStringList{"load", "type #00"}
        << QStringList{"color=# wait", "color=#0 wait", "color=#00 wait"}
        << 3 << true << "#00" << "#000000" << "#00" << "";
    // Text with a "|" is shown but is no colour: nothing is written, the box is unticked and the
    // swatch black.
    QTest::newRow("a list is no colour") << "" << QStringList{"load", "value #FF0000|x"}
        << QStringList() << 0 << false << "#ff0000|x" << "#000000" << "" << "";
    // A colour dropped on the swatch is written "now" and leaves the new text selected; text
    // dropped on the field is written with "wait" instead.
    QTest::newRow("a colour dropped on the swatch") << "color: red" << QStringList{"load", "swatch #00FF00"}
        << QStringList{"color=#00ff00 now"} << 1 << true << "#00ff00" << "#00FF00" << "#00ff00" << "#00ff00";
    // "blue" is refused by the swatch even though the field takes colour names, so nothing
    // changes.
    QTest::newRow("the swatch refuses text that is no colour") << "color: red" << QStringList{"load", "swatch blue"}
        << QStringList() << 0 << true << "red" << "#FF0000" << "red" << "";
    QTest::newRow("text dropped on the field") << "color: red" << QStringList{"load", "drop #0000ff"}
        << QStringList{"color=#0000ff wait"} << 1 << true << "#0000ff" << "#0000FF" << "#0000ff" << "";
    QTest::newRow("a file dropped on the field") << "color: red" << QStringList{"load", "dropfile"}
        << QStringList() << 0 << true << "red" << "#FF0000" << "red" << "";
    QTest::newRow("the focus selects the text") << "color: red" << QStringList{"load", "focus"}
        << QStringList() << 0 << true << "red" << "#FF0000" << "red" << "red";
    QTest::newRow("clearing keeps the text") << "color: #123456" << QStringList{"load", "untick"}
        << QStringList{"color= now"} << 1 << false << "#123456" << "#123456" << "" << "";
    QTest::newRow("ticking writes the text kept") << "color: #123456" << QStringList{"load", "untick", "tick"}
        << QStringList{"color= now", "color=#123456 now"} << 2 << true << "#123456" << "#123456" << "#123456" << "";
    // Setting Value trims and lowercases the text, moves the swatch and leaves the box unticked
    // without writing.
    QTest::newRow("setting Value writes nothing") << "" << QStringList{"load", "value  #ABCDEF "}
        << QStringList() << 0 << false << "#abcdef" << "#ABCDEF" << "" << "";
    // After unselect the second load keeps what was shown and the typing still changes the field,
    // but nothing reaches the style.
    QTest::newRow("no style: edits are not written") << "color: #ff0000"
        << QStringList{"load", "unselect", "load", "type 1", "untick"}
        << QStringList() << 0 << false << "#ff00001" << "#FF0000" << "#ff0000" << "";
}

void TestCSSColor::userActions()
{
    QFETCH(QString, declarations);
    QFETCH(QStringList, actions);
    EditorFixture f(declarations);
    CSSColor editor(f.writeBack);
    editor.setAttributeName(QStringLiteral("color"));
    f.Watch(&editor);
    for (const QString &action : actions)
        Act(editor, f, action);
    QTEST(f.writeBack.calls, "calls");
    QTEST(f.changes, "changes");
    QTEST(editor.Checked(), "checked");
    QTEST(editor.Value(), "shown");
    // ColorToHex gives #RRGGBB in upper case, so rows compare the swatch in that form whatever the
    // text's case.
    QTEST(ColorValues::ColorToHex(editor.ColorSwatch->Color()), "swatch");
    QTEST(f.style->Style(u"color"), "stored");
    QTEST(editor.ColorBox->selectedText(), "selected");
}

void TestCSSColor::fixedLayout()
{
    EditorFixture f;
    CSSColor editor(f.writeBack);
    editor.resize(300, 50);
    editor.grab();
    // The 300 by 50 resize is ignored: the editor keeps 152 by 21, with the 17-pixel swatch
    // between the tick box and the field.
    QCOMPARE(editor.size(), QSize(152, 21));
    QCOMPARE(editor.CheckBox->geometry(), QRect(0, 0, 73, 21));
    QCOMPARE(editor.ColorSwatch->geometry(), QRect(78, 2, 17, 17));
    QCOMPARE(editor.ColorSwatch->Size(), 17);
    QCOMPARE(editor.ColorBox->geometry(), QRect(96, 0, 56, 21));
    QCOMPARE(editor.ColorBox->textMargins(), QMargins(3, 0, 0, 0));
    // Before any load the editor shows black and its caption.
    QCOMPARE(editor.Value(), QStringLiteral("#000000"));
    QCOMPARE(editor.Caption(), QStringLiteral("Color:"));
}

QTEST_MAIN(TestCSSColor)
#include "tst_csscolor.moc"
