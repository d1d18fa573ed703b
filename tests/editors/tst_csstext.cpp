/*
 * Checks the text editor, an editable combo box beside a tick box. Rows of typing, Enter, leaving
 * the field and list picks are replayed through Act, together with the shared verbs. Then the
 * write-back calls, change count, tick state, shown text and stored font-size are compared.
 * Further tests cover how the pipe-separated list becomes items, that setting the same list again
 * keeps everything, the tick box and field geometry for a given indent and width, and how wide the
 * list opens.
 */
#include "EditorFixture.h"
#include "ui/editors/CSSText.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

// Plays one user action, or one thing the program does, on the editor.
void Act(CSSText &editor, EditorFixture &f, const QString &action)
{
    const QString verb = action.section(u' ', 0, 0);
    const QString argument = action.section(u' ', 1);
    // Taken first so that every verb below acts on the combo box's own line edit, where keys and
    // focus go.
    QLineEdit *edit = editor.TextBox->lineEdit();
    if (SharedAction(editor, f, verb, argument))
        return;
    if (verb == QLatin1String("type")) {
        // One key event goes out per character, so "type 12" leads to two writes, "1" and then
        // "12", each marked wait.
        QTest::keyClicks(edit, argument);
    } else if (verb == QLatin1String("enter")) {
        QTest::keyClick(edit, Qt::Key_Return);
    } else if (verb == QLatin1String("leave")) {
        // Sent straight to the line edit, so the focus-out handling runs without the window ever
        // owning focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    } else if (verb == QLatin1String("pick")) {
        // As a user picks: open the list, move to the item, press Enter.
        editor.TextBox->showPopup();
        QAbstractItemView *view = editor.TextBox->view();
        view->setCurrentIndex(view->model()->index(argument.toInt(), 0));
        // Enter on the open list commits the current item the way a user's choice does, giving one
        // write marked now.
        QTest::keyClick(view, Qt::Key_Return);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

} // namespace

class TestCSSText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userActions_data();
    void userActions();
    void listItems_data();
    void listItems();
    void sameListKeepsItemsAndText();
    void layout_data();
    void layout();
    void listOpensWideEnoughForItsItems_data();
    void listOpensWideEnoughForItsItems();
};

// shown is the editor's Value afterwards and checked is its tick box. calls lists each write-back
// as "attribute=text", followed by wait for typing or now for other edits.
void TestCSSText::userActions_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored"); // font-size in the style afterwards

    const QString sizes = QStringLiteral("6pt|8pt|12pt");
    // Loading a style without font-size clears both the 12pt shown and the tick.
    QTest::newRow("load without the attribute") << sizes << "color: red" << QStringList{"value 12pt", "load"}
        << QStringList() << 0 << false << "" << "";
    QTest::newRow("load shows the value trimmed") << sizes << "font-size:  12pt " << QStringList{"load"}
        << QStringList() << 0 << true << "12pt" << "12pt";
    QTest::newRow("typing writes every keystroke and waits") << sizes << "" << QStringList{"load", "type 12"}
        << QStringList{"font-size=1 wait", "font-size=12 wait"} << 2 << true << "12" << "12";
    QTest::newRow("a pick writes once, at once") << sizes << "" << QStringList{"load", "pick 2"}
        << QStringList{"font-size=12pt now"} << 1 << true << "12pt" << "12pt";
    // Picking the "(none)" item writes empty text, which removes the attribute. The box then shows
    // nothing but stays ticked.
    QTest::newRow("picking (none) removes the attribute") << "(none)|sub|super" << "font-size: 12pt"
        << QStringList{"load", "pick 0"} << QStringList{"font-size= now"} << 1 << true << "" << "";
    QTest::newRow("the next load clears the box") << "(none)|sub|super" << "font-size: 12pt"
        << QStringList{"load", "pick 0", "load"} << QStringList{"font-size= now"} << 1 << false << "" << "";
    // Typed out, "(none)" is ordinary text: six keystrokes give six writes, and neither Enter nor
    // leaving adds another.
    QTest::newRow("typed (none) is a value, also after Enter and leaving") << "(none)|sub" << ""
        << QStringList{"load", "type (none)", "enter", "leave"}
        << QStringList{"font-size=( wait", "font-size=(n wait", "font-size=(no wait",
                       "font-size=(non wait", "font-size=(none wait", "font-size=(none) wait"}
        << 6 << true << "(none)" << "(none)";
    QTest::newRow("typed text equal to an item stays typed") << sizes << ""
        << QStringList{"load", "type 8pt", "enter"}
        << QStringList{"font-size=8 wait", "font-size=8p wait", "font-size=8pt wait"} << 3 << true << "8pt" << "8pt";
    // The list " a | b " gives the items "a " and " b". The picked " b" is written with its blank,
    // and the stored value is "b".
    QTest::newRow("a picked item goes untrimmed to the window") << " a | b " << ""
        << QStringList{"load", "pick 1"} << QStringList{"font-size= b now"} << 1 << true << " b" << "b";
    QTest::newRow("clearing the box sends empty") << sizes << "font-size: 12pt" << QStringList{"load", "untick"}
        << QStringList{"font-size= now"} << 1 << false << "12pt" << "";
    QTest::newRow("ticking sends the text") << sizes << "font-size: 12pt" << QStringList{"load", "untick", "tick"}
        << QStringList{"font-size= now", "font-size=12pt now"} << 2 << true << "12pt" << "12pt";
    QTest::newRow("ticking an empty field sends empty") << sizes << "" << QStringList{"load", "tick"}
        << QStringList{"font-size= now"} << 1 << true << "" << "";
    // " 14pt " reaches the setter with its blanks and is shown trimmed, with no write and no tick.
    QTest::newRow("setting Value writes nothing") << sizes << "" << QStringList{"load", "value  14pt "}
        << QStringList() << 0 << false << "14pt" << "";
    QTest::newRow("setting Checked acts as a click") << sizes << "font-size: 12pt" << QStringList{"load", "check 0"}
        << QStringList{"font-size= now"} << 1 << false << "12pt" << "";
    // Without a style the widget still follows the edits, so picking item 0 shows "6pt". Nothing
    // is written, and the stored 12pt stays.
    QTest::newRow("no style: loading changes nothing, edits are not written") << sizes << "font-size: 12pt"
        << QStringList{"load", "unselect", "load", "untick", "type 3", "pick 0"}
        << QStringList() << 0 << false << "6pt" << "12pt";
    // The second load found no style and left "12pt" in the field. The typed 4 is appended to it,
    // giving "12pt4" in a single write.
    QTest::newRow("a style again: edits are written") << sizes << "font-size: 12pt"
        << QStringList{"load", "unselect", "load", "select", "type 4"}
        << QStringList{"font-size=12pt4 wait"} << 1 << true << "12pt4" << "12pt4";
}

void TestCSSText::userActions()
{
    QFETCH(QString, list);
    QFETCH(QString, declarations);
    QFETCH(QStringList, actions);
    EditorFixture f(declarations);
    CSSText editor(f.writeBack);
    editor.setAttributeName(QStringLiteral("font-size"));
    editor.setList(list);
    f.Watch(&editor);
    for (const QString &action : actions)
        Act(editor, f, action);
    QTEST(f.writeBack.calls, "calls");
    QTEST(f.changes, "changes");
    QTEST(editor.Checked(), "checked");
    QTEST(editor.Value(), "shown");
    QTEST(f.style->Style(u"font-size"), "stored");
}

void TestCSSText::listItems_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("three") << "none|solid|dotted" << QStringList{"none", "solid", "dotted"};
    // The whole string is trimmed once before splitting, so blanks next to the pipes survive: " a
    // | b " becomes "a " and " b".
    QTest::newRow("trimmed as a whole") << " a | b " << QStringList{"a ", " b"};
    QTest::newRow("empty piece") << "a||b" << QStringList{"a", "", "b"};
    // An empty list, or one of blanks only, gives a single "(none)" item.
    QTest::newRow("empty") << "" << QStringList{"(none)"};
    QTest::newRow("blanks only") << "   " << QStringList{"(none)"};
}

void TestCSSText::listItems()
{
    QFETCH(QString, list);
    EditorFixture f;
    CSSText editor(f.writeBack);
    editor.setValue(QStringLiteral("kept"));
    // Set through the Qt property system, which is also the way ReadProperties applies stored
    // configurations.
    editor.setProperty("List", list);
    QStringList items;
    for (int i = 0; i < editor.TextBox->count(); ++i)
        items.append(editor.TextBox->itemText(i));
    QTEST(items, "items");
    QCOMPARE(editor.List(), list);
    // The items change; the value shown does not.
    QCOMPARE(editor.Value(), QStringLiteral("kept"));
}

void TestCSSText::sameListKeepsItemsAndText()
{
    EditorFixture f;
    CSSText editor(f.writeBack);
    editor.setList(QStringLiteral("a|b"));
    // Changing an item by hand shows whether the second setList rebuilds the items. It must not,
    // and it must neither replace the typed text nor write anything.
    editor.TextBox->setItemText(0, QStringLiteral("changed"));
    editor.setValue(QStringLiteral("typed"));
    editor.setList(QStringLiteral("a|b"));
    QCOMPARE(editor.TextBox->itemText(0), QStringLiteral("changed"));
    QCOMPARE(editor.Value(), QStringLiteral("typed"));
    QCOMPARE(f.writeBack.calls, QStringList());
}

void TestCSSText::layout_data()
{
    // Indents are applied in order, so the last row checks that 200, wider than the editor, leaves
    // the layout set by 64 in place.
    QTest::addColumn<QList<int>>("indents"); // set in turn
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("checkBox");
    QTest::addColumn<QRect>("textBox");
    QTest::addColumn<QSize>("size");
    QTest::newRow("indent 64, width 126") << QList<int>{64} << 126 << QRect(0, 0, 64, 21)
                                          << QRect(64, 0, 62, 21) << QSize(126, 21);
    // The tick box takes the indent as its width and the field takes the rest. With an indent of
    // 80 the editor widens from 100 to 110, leaving the field 30 pixels.
    QTest::newRow("too narrow widens to 110") << QList<int>{80} << 100 << QRect(0, 0, 80, 21)
                                              << QRect(80, 0, 30, 21) << QSize(110, 21);
    QTest::newRow("indent beyond the width moves nothing") << QList<int>{64, 200} << 126
        << QRect(0, 0, 64, 21) << QRect(64, 0, 62, 21) << QSize(126, 21);
}

void TestCSSText::layout()
{
    QFETCH(QList<int>, indents);
    QFETCH(int, width);
    EditorFixture f;
    CSSText editor(f.writeBack);
    // The height of 40 asked for gives way to the fixed height of 21.
    editor.resize(width, 40);
    for (int indent : indents)
        editor.setIndent(indent);
    // Resize events of a hidden widget wait for the picture.
    editor.grab();
    QTEST(editor.size(), "size");
    QTEST(editor.CheckBox->geometry(), "checkBox");
    QTEST(editor.TextBox->geometry(), "textBox");
}

void TestCSSText::listOpensWideEnoughForItsItems_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("width");
    QTest::newRow("fonts in a wide field") << "Verdana, Arial, Sans-Serif|Tahoma, Verdana, Arial, Sans-Serif" << 257;
    QTest::newRow("list styles in a narrow field") << "none|disc|lower-roman|upper-alpha" << 128;
    QTest::newRow("short items") << "0|1px" << 126;
}

void TestCSSText::listOpensWideEnoughForItsItems()
{
    QFETCH(QString, list);
    QFETCH(int, width);
    EditorFixture f;
    CSSText editor(f.writeBack);
    // Half the width goes to the tick box, which leaves the field the other half.
    editor.setIndent(width / 2);
    editor.setList(list);
    editor.resize(width, 21);
    editor.show();
    editor.TextBox->showPopup();
    QAbstractItemView *view = editor.TextBox->view();
    QVERIFY(view->isVisible());
    // Every item shows whole: the list is at least as wide as the longest, and no narrower
    // than the field.
    int widest = 0;
    for (const QString &item : list.split(u'|'))
        widest = std::max(widest, view->fontMetrics().horizontalAdvance(item));
    // The viewport must be strictly wider than the longest item measured in the list's font, so
    // that no item is cut off.
    QVERIFY2(view->viewport()->width() > widest,
             qPrintable(QStringLiteral("%1 <= %2").arg(view->viewport()->width()).arg(widest)));
    // Two pixels are allowed for a frame.
    QVERIFY(view->width() >= editor.TextBox->width() - 2);
    editor.TextBox->hidePopup();
}

QTEST_MAIN(TestCSSText)
#include "tst_csstext.moc"
