/*
 * Checks the position picker editor in four ways. Rows of scripted user actions are replayed
 * through Act on an editor tied to a fixture style. Afterwards the write-back calls, change count,
 * chosen cell, tick state and stored declaration are compared. The arrowhead table is checked
 * against known tip pixels, the painted picture is compared pixel by pixel for each of the nine
 * cells, and the layout is checked after an oversized resize. Mouse coordinates in the scripts are
 * relative to the inside of the picker, and Mouse adds PictureBox::Edge to turn them into widget
 * coordinates.
 */
#include "EditorFixture.h"
#include "ui/editors/CSSPosition.h"
#include "ui/editors/PictureBox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QSet>
#include <QtTest>

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
// The grid-line colour. Inside the chosen square it is XORed with 0xFFFFFF like every other
// colour, so grey 178 becomes 77, white becomes black and black becomes white.
constexpr QRgb kGrey = qRgb(178, 178, 178);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// "x,y" inside the picker's edge, and "right" for the right button.
void Mouse(CSSPosition &editor, QEvent::Type type, const QString &argument)
{
    // Only the first word holds the point, so "30,30 right" gives 30 and 30. Values outside the
    // picker, such as "200,-40", pass through unchanged, which lets a release land outside it.
    const QStringList xy = argument.section(u' ', 0, 0).split(u',');
    const QPoint at(xy[0].toInt() + PictureBox::Edge, xy[1].toInt() + PictureBox::Edge);
    // Any argument ending in "right" uses the right button; "5,5" ends in a digit, so it uses the
    // left button.
    const Qt::MouseButton button =
        argument.endsWith(QLatin1String("right")) ? Qt::RightButton : Qt::LeftButton;
    if (type == QEvent::MouseButtonPress)
        QTest::mousePress(editor.PositionBox, button, {}, at);
    else if (type == QEvent::MouseMove)
        QTest::mouseMove(editor.PositionBox, at);
    else
        QTest::mouseRelease(editor.PositionBox, button, {}, at);
}

// Plays one scripted action. Verbs shared by all editors are tried first through SharedAction,
// which returns true when it has handled one. Only the other verbs reach the mouse and
// screen-reader branches here, and an unknown verb fails the row.
void Act(CSSPosition &editor, EditorFixture &f, const QString &action)
{
    const QString verb = action.section(u' ', 0, 0);
    // This is everything after the first space, with blanks kept. "value  BOTTOM center " gives "
    // BOTTOM center ", which is how a row feeds untrimmed text to the Value setter.
    const QString argument = action.section(u' ', 1);
    if (SharedAction(editor, f, verb, argument))
        return;
    if (verb == QLatin1String("press")) {
        Mouse(editor, QEvent::MouseButtonPress, argument);
    } else if (verb == QLatin1String("move")) {
        Mouse(editor, QEvent::MouseMove, argument);
    } else if (verb == QLatin1String("release")) {
        Mouse(editor, QEvent::MouseButtonRelease, argument);
    } else if (verb == QLatin1String("reader")) {
        // A screen reader's press on a cell.
        QAccessibleInterface *cell =
            QAccessible::queryAccessibleInterface(editor.PositionBox)->child(argument.toInt());
        // This is checked before use so that a missing child fails the row instead of
        // dereferencing null. QVERIFY returns from Act only, but the failure is still recorded.
        QVERIFY(cell && cell->actionInterface());
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

// The black pixels of the picture, as the arrowhead table gives them.
QSet<QPoint> ArrowPixels()
{
    QSet<QPoint> pixels;
    for (const CSSPosition::Arrowhead &arrow : CSSPosition::Arrowheads()) {
        for (int outer = arrow.from; outer <= arrow.to; ++outer) {
            // For each outer coordinate, the inner coordinates run inclusively between two lines,
            // and the range is empty where the low line passes the high one. byRow makes the outer
            // coordinate y and the inner one x; otherwise it is the reverse.
            for (int inner = arrow.lowSlope * outer + arrow.lowOffset;
                 inner <= arrow.highSlope * outer + arrow.highOffset; ++inner)
                pixels.insert(arrow.byRow ? QPoint(inner, outer) : QPoint(outer, inner));
        }
    }
    return pixels;
}

} // namespace

class TestCSSPosition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseTestPalette(); }
    void userActions_data();
    void userActions();
    void arrowheads();
    void picture_data();
    void picture();
    void fixedLayout();
};

// One row per script. changes counts what the fixture's Watch saw, cell is the expected picker
// cell numbered row by row from 0 to 8, and calls lists each write-back as "attribute=words now".
void TestCSSPosition::userActions_data()
{
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("stored"); // background-position in the style afterwards

    const QString at = QStringLiteral("background-position=%1 now");
    QTest::newRow("load top center") << "background-position: top center" << QStringList{"load"}
        << QStringList() << 0 << 1 << true << "top center";
    QTest::newRow("load in other case with a blank") << "background-position: Bottom Right "
        << QStringList{"load"} << QStringList() << 0 << 8 << true << "Bottom Right";
    // These stored forms are expected to put the picker on cell 4 rather than keep the cell 0 set
    // just before. The declaration stays exactly as written and nothing is written back.
    for (const char *other : {"left", "center", "50% 50%", "left top", "center left"}) {
        QTest::addRow("load %s", other) << QStringLiteral("background-position: ") + QLatin1String(other)
            << QStringList{"value top left", "load"} << QStringList() << 0 << 4 << true << QString::fromLatin1(other);
    }
    QTest::newRow("load without the attribute") << "" << QStringList{"value top left", "load"}
        << QStringList() << 0 << 4 << false << "";
    // On an unticked editor a plain click writes twice: the press ticks the box and writes, then
    // the release writes the same words again, so changes is 2.
    QTest::newRow("a press ticks and writes, the release again") << ""
        << QStringList{"load", "press 5,5", "release 5,5"} << QStringList{at.arg("top left"), at.arg("top left")}
        << 2 << 0 << true << "top left";
    // The editor starts ticked, so the press writes nothing. The cell follows the drag from 5,5 to
    // 55,55, and only the release writes "bottom right".
    QTest::newRow("a drag writes once, at the release") << "background-position: center center"
        << QStringList{"load", "press 5,5", "move 30,30", "move 55,55", "release 55,55"}
        << QStringList{at.arg("bottom right")} << 1 << 8 << true << "bottom right";
    // The press at 30,30 picks cell 4, and a release far outside the picker still writes that
    // cell's words.
    QTest::newRow("a release anywhere writes") << "background-position: top left"
        << QStringList{"load", "press 30,30", "release 200,-40"} << QStringList{at.arg("center center")}
        << 1 << 4 << true << "center center";
    // Cell 2 was set through Value. Two writes of "top right" still happen, but neither the right
    // press nor the move changes the cell.
    QTest::newRow("the right button never moves the cell") << ""
        << QStringList{"load", "value top right", "press 30,30 right", "move 5,5", "release 30,30 right"}
        << QStringList{at.arg("top right"), at.arg("top right")} << 2 << 2 << true << "top right";
    // Columns are 21 pixels wide starting from 0, so x = 62 falls in column 2 (42 to 62), and with
    // y = 10 in row 0 this gives cell 2.
    QTest::newRow("x = 62 is still column 2") << "background-position: top left"
        << QStringList{"load", "press 62,10", "release 62,10"} << QStringList{at.arg("top right")}
        << 1 << 2 << true << "top right";
    // x = 63 lies past the last column, so the cell stays 0, yet the release still writes the
    // unchanged words.
    QTest::newRow("x = 63 chooses nothing") << "background-position: top left"
        << QStringList{"load", "press 63,10", "release 63,10"} << QStringList{at.arg("top left")}
        << 1 << 0 << true << "top left";
    QTest::newRow("y below 0 chooses nothing") << "background-position: bottom left"
        << QStringList{"load", "press 30,-1", "release 30,-1"} << QStringList{at.arg("bottom left")}
        << 1 << 6 << true << "bottom left";
    QTest::newRow("clearing keeps the cell") << "background-position: top center"
        << QStringList{"load", "untick"} << QStringList{at.arg("")} << 1 << 1 << false << "";
    QTest::newRow("ticking writes its words") << "background-position: top center"
        << QStringList{"load", "untick", "tick"} << QStringList{at.arg(""), at.arg("top center")}
        << 2 << 1 << true << "top center";
    // Set through the Value verb with blanks and capitals, the picker moves to cell 7, but nothing
    // is written or ticked.
    QTest::newRow("setting Value writes nothing") << "" << QStringList{"load", "value  BOTTOM center "}
        << QStringList() << 0 << 7 << false << "";
    QTest::newRow("a screen reader presses a cell") << "" << QStringList{"load", "reader 5"}
        << QStringList{at.arg("right center"), at.arg("right center")} << 2 << 5 << true << "right center";
    // After "unselect" there is no current style. The press still moves the picker to cell 0 and
    // ticks the box, but no write or change follows.
    QTest::newRow("no style: nothing is written") << ""
        << QStringList{"load", "unselect", "press 5,5", "release 5,5"} << QStringList() << 0 << 0 << true << "";
}

void TestCSSPosition::userActions()
{
    QFETCH(QString, declarations);
    QFETCH(QStringList, actions);
    QFETCH(int, cell);
    EditorFixture f(declarations);
    CSSPosition editor(f.writeBack);
    editor.setAttributeName(QStringLiteral("background-position"));
    f.Watch(&editor);
    for (const QString &action : actions)
        Act(editor, f, action);
    QTEST(f.writeBack.calls, "calls");
    QTEST(f.changes, "changes");
    // Three views of one choice must agree: the editor's cell index, its words as CellWords gives
    // them, and the picker's chosen area.
    QCOMPARE(editor.Cell(), cell);
    QCOMPARE(editor.Value(), CSSPosition::CellWords(cell));
    QCOMPARE(editor.PositionBox->ChosenArea(), cell);
    QTEST(editor.Checked(), "checked");
    QTEST(f.style->Style(u"background-position"), "stored");
}

void TestCSSPosition::arrowheads()
{
    // The table against the picture's description: 4 arrowheads of 42 pixels and 4 of 36.
    const QSet<QPoint> arrows = ArrowPixels();
    // Four arrowheads of 42 pixels plus four of 36 give 168 + 144 = 312. Because the set drops
    // duplicates, this count also shows that no two arrowheads share a pixel.
    QCOMPARE(arrows.size(), 312);
    // The tips mirror each other across the middle of the 62-pixel inside, so each mirrored pair
    // sums to 61 on that axis: 25 and 36, or 2 and 59.
    const QPoint tips[] = {
        {30, 2},  {31, 2},  {25, 7},  {36, 7},   // up
        {25, 54}, {36, 54}, {30, 59}, {31, 59},  // down
        {3, 30},  {3, 31},  {8, 25},  {8, 36},   // left
        {54, 25}, {54, 36}, {59, 30}, {59, 31},  // right
        {8, 8},   {15, 8},  {8, 15},             // upper left
        {46, 8},  {53, 8},  {53, 15},            // upper right
        {8, 46},  {8, 53},  {15, 53},            // lower left
        {53, 46}, {46, 53}, {53, 53},            // lower right
    };
    for (QPoint tip : tips)
        QVERIFY2(arrows.contains(tip), qPrintable(QStringLiteral("%1,%2").arg(tip.x()).arg(tip.y())));
    // Pixels just past the tips, such as 16,8 one beyond the upper-left arrowhead's 15, must not
    // be black.
    const QPoint beside[] = {{29, 2}, {32, 2}, {30, 1}, {16, 8}, {9, 15}, {45, 8}, {52, 15}, {24, 7}};
    for (QPoint point : beside)
        QVERIFY2(!arrows.contains(point), qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
}

void TestCSSPosition::picture_data()
{
    QTest::addColumn<int>("cell");
    for (int cell = 0; cell < 9; ++cell)
        QTest::addRow("%s", qPrintable(CSSPosition::CellWords(cell))) << cell;
}

void TestCSSPosition::picture()
{
    QFETCH(int, cell);
    EditorFixture f;
    CSSPosition editor(f.writeBack);
    editor.setValue(CSSPosition::CellWords(cell));
    // RGB32 pixels carry alpha 0xFF, the same as the qRgb values they are compared with, so only
    // colour decides a match.
    const QImage box = editor.PositionBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // 62 pixels of inside plus a sunken edge of 2 pixels on each side.
    QCOMPARE(box.size(), QSize(66, 66));
    // The sunken edge: shadow and dark shadow above and left, highlight and light below and right.
    QCOMPARE(box.pixel(0, 0), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(box.pixel(1, 1), qRgb(0, 0, 0));
    QCOMPARE(box.pixel(65, 65), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(box.pixel(64, 64), qRgb(0xE0, 0xE0, 0xE0));

    // Inside, every pixel: white, the grey grid lines, the black arrowheads, and the chosen
    // cell's square from its corner to 20 pixels on, inverted.
    const QSet<QPoint> arrows = ArrowPixels();
    // Cell 5 is column 2, row 1, so its square runs from 42,21 to 62,41. That takes in the grid
    // line at y = 41, while the loop stops at 61 and never reaches x = 62.
    const QRect square(cell % 3 * 21, cell / 3 * 21, 21, 21);
    int mismatches = 0;
    for (int y = 0; y < 62; ++y) {
        for (int x = 0; x < 62; ++x) {
            QRgb expected = arrows.contains(QPoint(x, y))             ? kBlack
                            : (x == 20 || x == 41 || y == 20 || y == 41) ? kGrey
                                                                        : kWhite;
            // XOR flips the three colour bytes and leaves alpha as it is.
            if (square.contains(x, y))
                expected ^= 0x00FFFFFF;
            // Every mismatch is counted, but only the first four are logged. The && skips the
            // count for matching pixels.
            if (box.pixel(x + 2, y + 2) != expected && ++mismatches < 5)
                qWarning("pixel %d,%d is %08x, not %08x", x, y, box.pixel(x + 2, y + 2), expected);
        }
    }
    QCOMPARE(mismatches, 0);
}

void TestCSSPosition::fixedLayout()
{
    EditorFixture f;
    CSSPosition editor(f.writeBack);
    // The requested 300 by 20 is not kept. grab lets the hidden widget process its resize so the
    // fixed size can be read.
    editor.resize(300, 20);
    editor.grab();
    // 146 is the picker's x of 80 plus its width of 66. The tick box is 81 wide, so it reaches one
    // pixel into the picker.
    QCOMPARE(editor.size(), QSize(146, 66));
    QCOMPARE(editor.CheckBox->geometry(), QRect(0, 0, 81, 21));
    QCOMPARE(editor.PositionBox->geometry(), QRect(80, 0, 66, 66));
    QCOMPARE(editor.Caption(), QStringLiteral("Position:"));
    QCOMPARE(editor.Value(), QStringLiteral("center center"));
}

QTEST_MAIN(TestCSSPosition)
#include "tst_cssposition.moc"
