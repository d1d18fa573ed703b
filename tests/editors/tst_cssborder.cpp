/*
 * Drives a CSSBorder editor through scripted user actions and checks which side of the box it
 * edits, which style attributes its five child editors are bound to, what they show and what
 * reaches the shared style. Each userActions row is a list of words that Act turns into loads,
 * clicks on the chooser picture, screen-reader presses, typing, unticking or direct style changes,
 * and every column is compared only after the whole script has run. The other slots test SideAt's
 * hit-testing on its own, the chooser's pixels for each chosen side, the fixed layout of the
 * editor and its children, and that the chooser covers everything beneath it at several screen
 * scales. UseTestPalette runs once before any slot, so every expected colour rests on that
 * palette.
 */
#include "EditorFixture.h"
#include "ui/editors/CSSBorder.h"
#include "ui/editors/CSSColor.h"
#include "ui/editors/CSSText.h"
#include "ui/editors/PictureBox.h"
#include "ui/widgets/TovelDivider.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// The children in reading order: width, style, colour, margin, padding.
QList<PropertyEditor *> Children(CSSBorder &editor)
{
    // This order fixes the order of the attributes, shown and checked columns in userActions and
    // of places, captions and tags in layout; the colour editor sits third, so index 2 of the
    // result is not StyleText[2] but the colour, and index 3 is StyleText[2].
    return {editor.StyleText[0], editor.StyleText[1], editor.StyleColor, editor.StyleText[2],
            editor.StyleText[3]};
}

// A child by its name in the actions: 0 to 3 a text editor, c the colour editor.
PropertyEditor *Child(CSSBorder &editor, const QString &name)
{
    // "c" is tested first; any other name goes through toInt, so a name that is not a number gives
    // 0 and picks the width editor.
    if (name == QLatin1String("c"))
        return editor.StyleColor;
    // No range check: names must be 0 to 3, since StyleText is indexed directly.
    return editor.StyleText[name.toInt()];
}

// Runs one word list from a userActions row: load calls Update, click and rightclick take an x,y
// point in the picture, reader n presses accessible child n of the chooser, type sends keys to a
// child's line edit, untick clicks a ticked child's box, and set writes the style directly without
// the editor knowing.
void Act(CSSBorder &editor, EditorFixture &f, const QString &action)
{
    const QStringList words = action.split(u' ');
    const QString &verb = words[0];
    if (verb == QLatin1String("load")) {
        editor.Update();
    } else if (verb == QLatin1String("click") || verb == QLatin1String("rightclick")) {
        const QStringList xy = words[1].split(u',');
        // PictureBox::Edge is added so that the numbers in the rows are in the same frame as the
        // points sides_data hands straight to SideAt; "click 40,5" here and (40, 5) there both
        // mean the top strip.
        const QPoint at(xy[0].toInt() + PictureBox::Edge, xy[1].toInt() + PictureBox::Edge);
        const Qt::MouseButton button = verb == QLatin1String("click") ? Qt::LeftButton : Qt::RightButton;
        QTest::mouseClick(editor.BorderChooser, button, {}, at);
    } else if (verb == QLatin1String("reader")) {
        QAccessibleInterface *side =
            QAccessible::queryAccessibleInterface(editor.BorderChooser)->child(words[1].toInt());
        // QVERIFY returns from Act on failure, so a missing child or action interface stops the
        // script instead of dereferencing null.
        QVERIFY(side && side->actionInterface());
        side->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (verb == QLatin1String("type")) {
        PropertyEditor *child = Child(editor, words[1]);
        // The colour editor exposes its line edit as ColorBox; every other child is cast to
        // CSSText, whose TextBox hands over its line edit, so the cast holds only while the text
        // editors are CSSText.
        QLineEdit *edit = child == editor.StyleColor ? editor.StyleColor->ColorBox
                                                     : static_cast<CSSText *>(child)->TextBox->lineEdit();
        QTest::keyClicks(edit, words[2]);
    } else if (verb == QLatin1String("untick")) {
        PropertyEditor *child = Child(editor, words[1]);
        // An untick on a child that is not ticked fails here rather than ticking it with the click
        // below.
        QVERIFY(child->Checked());
        QTest::mouseClick(child->CheckBox, Qt::LeftButton, {}, QPoint(7, 10));
    } else if (verb == QLatin1String("set")) {
        // The style changes behind the editor's back.
        f.style->setStyle(words[1], words[2]);
    } else {
        // Unknown verbs fail the row, so a typo in a script cannot pass silently.
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

} // namespace

class TestCSSBorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseTestPalette(); }
    void userActions_data();
    void userActions();
    void sides_data();
    void sides();
    void chooserPicture_data();
    void chooserPicture();
    void layout();
    void chooserPaintsItsWholeRectangle_data();
    void chooserPaintsItsWholeRectangle();
};

// calls is the writeBack log of "attribute=value now|wait" entries, changes what Watch counts,
// side the index into CSSBorder::Sides() with 0 for all four, and the last four columns describe
// the children and the style after the script.
void TestCSSBorder::userActions_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("attributes"); // of the children, in reading order
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("stored"); // margin, margin-top and border-top-width afterwards

    const QString uniform = QStringLiteral("border-width|border-style|border-color|margin|padding");
    const QString top =
        QStringLiteral("border-top-width|border-top-style|border-top-color|margin-top|padding-top");
    // Before any load the children are bound to nothing; the colour editor still shows #000000.
    QTest::newRow("nothing bound before the first load") << QStringList() << QStringList() << 0 << 0
        << "||||" << "||#000000||" << "00000" << "||";
    // With margin 1px and margin-top 5px, the uniform view binds margin, so the margin child shows
    // 1px and is ticked (00010) while the top's 5px stays unread.
    QTest::newRow("load binds all four sides") << QStringList{"set margin 1px", "set margin-top 5px", "load"}
        << QStringList() << 0 << 0 << uniform << "|||1px|" << "00010" << "1px|5px|";
    // After the click the same margin child is bound to margin-top and shows 5px instead.
    QTest::newRow("a click on the top strip binds and loads the top")
        << QStringList{"set margin 1px", "set margin-top 5px", "load", "click 40,5"}
        << QStringList() << 0 << 1 << top << "|||5px|" << "00010" << "1px|5px|";
    QTest::newRow("left") << QStringList{"load", "click 5,40"} << QStringList() << 0 << 2
        << "border-left-width|border-left-style|border-left-color|margin-left|padding-left" << "||||" << "00000" << "||";
    QTest::newRow("right, with the right button") << QStringList{"load", "rightclick 75,40"} << QStringList() << 0 << 3
        << "border-right-width|border-right-style|border-right-color|margin-right|padding-right" << "||||" << "00000" << "||";
    QTest::newRow("bottom") << QStringList{"load", "click 40,75"} << QStringList() << 0 << 4
        << "border-bottom-width|border-bottom-style|border-bottom-color|margin-bottom|padding-bottom" << "||||" << "00000" << "||";
    QTest::newRow("the middle chooses all four again") << QStringList{"load", "click 40,5", "click 40,40"}
        << QStringList() << 0 << 0 << uniform << "||||" << "00000" << "||";
    // A click on the side already chosen keeps the old contents, so the 9px written meanwhile is
    // not shown.
    QTest::newRow("the chosen side again reloads nothing")
        << QStringList{"load", "click 40,5", "set margin-top 9px", "click 40,5"}
        << QStringList() << 0 << 1 << top << "||||" << "00000" << "|9px|";
    // Going through the middle and back to the top rebinds and rereads, so 9px now shows and the
    // margin child is ticked.
    QTest::newRow("another side and back reloads")
        << QStringList{"load", "click 40,5", "set margin-top 9px", "click 40,40", "click 40,5"}
        << QStringList() << 0 << 1 << top << "|||9px|" << "00010" << "|9px|";
    // "type 2 0" picks StyleText[2], the margin editor, and appends 0 to 1px; the write goes to
    // margin as 1px0, and the top view then shows margin-top's own 5px untouched.
    QTest::newRow("typing in one view leaves the other")
        << QStringList{"set margin 1px", "set margin-top 5px", "load", "type 2 0", "click 40,5"}
        << QStringList{"margin=1px0 wait"} << 1 << 1 << top << "|||5px|" << "00010" << "1px0|5px|";
    // Each keystroke is written at once with "wait": 2, 2p and 2px give three calls and three
    // changes, and border-top-width ends as 2px.
    QTest::newRow("the width in the top view") << QStringList{"load", "click 40,5", "type 0 2px"}
        << QStringList{"border-top-width=2 wait", "border-top-width=2p wait", "border-top-width=2px wait"}
        << 3 << 1 << top << "2px||||" << "10000" << "||2px";
    // Unticking the colour in the bottom view writes an empty border-bottom-color "now", while the
    // editor keeps showing the colour it loaded, in lower case.
    QTest::newRow("the colour in the bottom view")
        << QStringList{"set border-bottom-color #FF0000", "load", "click 40,75", "untick c"}
        << QStringList{"border-bottom-color= now"} << 1 << 4
        << "border-bottom-width|border-bottom-style|border-bottom-color|margin-bottom|padding-bottom"
        << "||#ff0000||" << "00000" << "||";
    // The release lands outside the chooser, where SideAt gives -1, and the top stays chosen.
    QTest::newRow("a release far away chooses nothing") << QStringList{"load", "click 40,5", "click 300,10"}
        << QStringList() << 0 << 1 << top << "||||" << "00000" << "||";
    QTest::newRow("a screen reader presses a side") << QStringList{"load", "reader 3"} << QStringList() << 0 << 3
        << "border-right-width|border-right-style|border-right-color|margin-right|padding-right" << "||||" << "00000" << "||";
}

// Watch is attached before the script, so every write and change from the first action on is
// counted.
void TestCSSBorder::userActions()
{
    QFETCH(QStringList, actions);
    QFETCH(int, side);
    EditorFixture f;
    CSSBorder editor(f.writeBack);
    f.Watch(&editor);
    for (const QString &action : actions)
        Act(editor, f, action);
    QTEST(f.writeBack.calls, "calls");
    QTEST(f.changes, "changes");
    QCOMPARE(editor.ChosenSide(), side);
    // The chooser's own chosen area must agree with the editor's side, and the bold label takes
    // its caption from the same Sides() entry.
    QCOMPARE(editor.BorderChooser->ChosenArea(), side);
    QCOMPARE(editor.BorderLabel->Caption(), QString::fromLatin1(CSSBorder::Sides()[side].caption));
    QStringList attributes, shown;
    QString checked;
    for (PropertyEditor *child : Children(editor)) {
        attributes.append(child->AttributeName());
        // Value is read as a Qt property, which works for the text editors and the colour editor
        // alike without a cast.
        shown.append(child->property("Value").toString());
        checked.append(child->Checked() ? u'1' : u'0');
    }
    QTEST(attributes.join(u'|'), "attributes");
    QTEST(shown.join(u'|'), "shown");
    QTEST(checked, "checked");
    // Three entries joined with "|": margin, margin-top and border-top-width as the style holds
    // them after the script.
    QTEST(QStringList({f.style->Style(u"margin"), f.style->Style(u"margin-top"),
                       f.style->Style(u"border-top-width")}).join(u'|'), "stored");
}

// Points go straight to SideAt, in the picture's own frame; the corners and the lines next to each
// strip at 16 and 64 belong to the middle, strips number 1 to 4 as top, left, right, bottom, and
// outside the picture a strip still counts up to x 263, while x 264, the editor's width in layout,
// and anything left of 0 give -1.
void TestCSSBorder::sides_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("side");
    QTest::newRow("middle") << QPointF(40, 40) << 0;
    QTest::newRow("top left corner") << QPointF(5, 5) << 0;
    QTest::newRow("top right corner") << QPointF(75, 5) << 0;
    QTest::newRow("bottom left corner") << QPointF(5, 75) << 0;
    QTest::newRow("bottom right corner") << QPointF(75, 75) << 0;
    QTest::newRow("top strip") << QPointF(40, 5) << 1;
    QTest::newRow("top strip's end") << QPointF(16, 5) << 1;
    QTest::newRow("line under the top strip") << QPointF(40, 16) << 0;
    QTest::newRow("left strip") << QPointF(5, 40) << 2;
    QTest::newRow("line beside the left strip") << QPointF(16, 40) << 0;
    QTest::newRow("right strip") << QPointF(75, 40) << 3;
    QTest::newRow("line beside the right strip") << QPointF(64, 40) << 0;
    QTest::newRow("bottom strip") << QPointF(40, 75) << 4;
    QTest::newRow("line above the bottom strip") << QPointF(40, 64) << 0;
    QTest::newRow("left of the chooser") << QPointF(-1, 40) << -1;
    QTest::newRow("far right, short of 264") << QPointF(263, 40) << 3;
    QTest::newRow("264 and more") << QPointF(264, 40) << -1;
    QTest::newRow("far below") << QPointF(40, 263) << 4;
}

void TestCSSBorder::sides()
{
    QFETCH(QPointF, at);
    QTEST(CSSBorder::SideAt(at), "side");
}

void TestCSSBorder::chooserPicture_data()
{
    QTest::addColumn<int>("side");
    // One row per side, named by its caption.
    for (int side = 0; side < CSSBorder::SideCount; ++side)
        QTest::addRow("%s", CSSBorder::Sides()[side].caption) << side;
}

void TestCSSBorder::chooserPicture()
{
    QFETCH(int, side);
    EditorFixture f;
    CSSBorder editor(f.writeBack);
    // One point inside each side, in side order; the click adds (2, 2), and the pixel loop below
    // reads at the same (2, 2) offset, so both treat the picture as starting 2 pixels in.
    const QPoint inSide[] = {{40, 40}, {40, 5}, {5, 40}, {75, 40}, {40, 75}};
    QTest::mouseClick(editor.BorderChooser, Qt::LeftButton, {}, inSide[side] + QPoint(2, 2));
    QCOMPARE(editor.ChosenSide(), side);
    const QImage box = editor.BorderChooser->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The chooser is 84 by 84, with a grey top-left and white bottom-right pixel in the edge
    // around the 80 by 80 picture that the loop checks.
    QCOMPARE(box.size(), QSize(84, 84));
    QCOMPARE(box.pixel(0, 0), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(box.pixel(83, 83), qRgb(0xFF, 0xFF, 0xFF));
    // Thin bars in button face from corner to corner, both included; the chosen side's thick
    // bar over its thin one in the selection colour.
    const QRect thin[] = {QRect(QPoint(16, 8), QPoint(64, 9)), QRect(QPoint(8, 16), QPoint(9, 64)),
                          QRect(QPoint(71, 16), QPoint(72, 64)), QRect(QPoint(16, 71), QPoint(64, 72))};
    // Entry 0 is an empty rectangle, so choosing the middle draws no thick bar.
    const QRect thick[] = {QRect(), QRect(QPoint(16, 2), QPoint(64, 13)), QRect(QPoint(2, 16), QPoint(13, 64)),
                           QRect(QPoint(66, 16), QPoint(77, 64)), QRect(QPoint(16, 66), QPoint(64, 77))};
    // Every differing pixel is counted, but only the first four are printed, to keep the log
    // short.
    int mismatches = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            QRgb expected = qRgb(255, 255, 255);
            for (const QRect &bar : thin) {
                if (bar.contains(x, y))
                    expected = qRgb(0xC0, 0xC0, 0xC0);
            }
            // The thick bar is tested after the thin ones, so inside it the selection colour wins
            // over the button face.
            if (thick[side].contains(x, y))
                expected = qRgb(0, 0, 0x80);
            if (box.pixel(x + 2, y + 2) != expected && ++mismatches < 5)
                qWarning("pixel %d,%d is %08x, not %08x", x, y, box.pixel(x + 2, y + 2), expected);
        }
    }
    QCOMPARE(mismatches, 0);
}

void TestCSSBorder::layout()
{
    EditorFixture f;
    CSSBorder editor(f.writeBack);
    editor.resize(400, 400);
    // grab renders the widget once before any geometry is read; the 400 by 400 resize is then
    // expected to have no effect.
    editor.grab();
    QCOMPARE(editor.size(), QSize(264, 161));
    QCOMPARE(editor.BorderChooser->geometry(), QRect(0, 0, 84, 84));
    QCOMPARE(editor.BorderLabel->geometry(), QRect(92, 68, 169, 17));
    QVERIFY(editor.BorderLabel->font().bold());
    QCOMPARE(editor.Label->pos(), QPoint(92, 8));
    QCOMPARE(editor.Label->width(), 161);
    // The note is never cut off: it has the rows its font needs, down to the divider.
    QVERIFY(editor.Label->height() >= 44);
    QVERIFY(editor.Label->heightForWidth(161) <= editor.Label->height());
    QVERIFY(editor.Label->geometry().bottom() < editor.BorderLabel->y());
    // In Children order: width and style share the first row, the wider colour editor has the
    // second row alone, margin and padding share the third.
    const QRect places[] = {{0, 92, 126, 21}, {138, 92, 126, 21}, {0, 116, 152, 21},
                            {0, 140, 126, 21}, {138, 140, 126, 21}};
    // The colour entry is empty because the loop below skips index 2, the colour editor, which has
    // no list or indent.
    const QStringList lists = {"0|1px|2px|3px|0.5pt|1pt|3pt",
                               "none|solid|dotted|dashed|double|groove|ridge|inset|outset", "",
                               "0|1px|4px|8px|0.5in|1in|48pt", "0|1px|4px|8px|0.5in|1in|48pt"};
    const QStringList captions = {"Size:", "Style:", "Color:", "Margin:", "Padding:"};
    // Each tag has an x where a side word appears in the bound attributes, as borderx-width beside
    // border-top-width.
    const QStringList tags = {"borderx-width", "borderx-style", "borderx-color", "marginx", "paddingx"};
    const QList<PropertyEditor *> children = Children(editor);
    for (int i = 0; i < children.size(); ++i) {
        QCOMPARE(children[i]->geometry(), places[i]);
        QCOMPARE(children[i]->Caption(), captions[i]);
        QCOMPARE(editor.Tag(children[i]), tags[i]);
        if (i != 2) {
            QCOMPARE(children[i]->property("List").toString(), lists[i]);
            QCOMPARE(children[i]->property("Indent").toInt(), 64);
        }
    }
}

void TestCSSBorder::chooserPaintsItsWholeRectangle_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void TestCSSBorder::chooserPaintsItsWholeRectangle()
{
    // Whatever the screen showed under the chooser before is painted over, at every scale.
    QFETCH(qreal, scale);
    // The magenta fill stands for whatever was on screen; any pixel still magenta after render
    // counts as left over.
    EditorFixture f;
    CSSBorder editor(f.writeBack);
    editor.Update();
    PictureBox *chooser = editor.BorderChooser;
    const QColor left(255, 0, 255);
    // The image is sized in device pixels, 84 × 1.5 = 126 at 150 %, and its pixel ratio makes the
    // chooser paint in its own logical 84 by 84 frame.
    QImage screen((QSizeF(chooser->size()) * scale).toSize(), QImage::Format_ARGB32);
    screen.setDevicePixelRatio(scale);
    screen.fill(left);
    chooser->render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());
    int leftOver = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x)
            leftOver += screen.pixelColor(x, y) == left ? 1 : 0;
    }
    QCOMPARE(leftOver, 0);
}

QTEST_MAIN(TestCSSBorder)
#include "tst_cssborder.moc"
