/*
 * Tests the colour area of the editor panel: where its controls sit, the colours its swatches
 * start with and draw, how clicks, typing, drops and screen-reader presses set the custom colour,
 * how its launcher button starts a program or opens the colour dialog, and what its controls
 * report to accessibility. Before each test function, init points TOVELSTYLE_REGISTRY_DIR at a
 * fresh temporary directory and builds a new ColorArea on a RecordingDesktop and a
 * ScriptedChooser, so nothing starts or opens for real; cleanup takes these down in reverse order.
 * The tests reach controls through the area's members or by object name, then compare colour
 * strings, box text, grabbed pixels and recorded calls.
 */
#include "app/Desktop.h"
#include "app/FBRegistry.h"
#include "support/ClassicPalette.h"
#include "support/Drops.h"
#include "ui/pages/ColorArea.h"
#include "ui/widgets/ColorTextBox.h"
#include "ui/widgets/ColorValues.h"
#include "ui/widgets/TovelSwatch.h"

#include <QAccessible>
#include <QAction>
#include <QFrame>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>

using namespace ColorValues;

namespace {

// Colours the etched-line test expects at the shadow and highlight pixels; they come from
// ClassicPalette, which initTestCase applies before any area is built.
const QRgb kShadow = ClassicPalette::Shadow;
const QRgb kLight = ClassicPalette::Light;

// The palette as the design gives it, row by row.
const QString kPalette = QStringLiteral(
    "#800000|#604800|#808000|#008000|#008080|#000080|#800080|#000000|#FF0000|#FF8000|#FFFF00|"
    "#00FF00|#00FFFF|#0000FF|#FF00FF|#808080|#FF8080|#FFC000|#FFFF80|#80FFC0|#C0E0FF|#2080D0|"
    "#FF80FF|#C0C0C0|#FFC0C0|#FFF000|#FFFFE0|#E0FFE0|#C0E0FF|#30C0FF|#F0C0FF|#FFFFFF");

// Registry key whose default value Register writes; the launcher rows show that what is stored
// here decides whether a program is started or the colour dialog opens.
const QString kPaletteKey = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\"
    "TovelPalette.exe");

// Records the programs it is asked to start; starts none.
class RecordingDesktop : public Desktop
{
public:
    // One StartProgram call: the program and its argument list exactly as the area passed them.
    struct Start
    {
        QString program;
        QStringList arguments;
    };
    // Kept in call order; paletteLauncher expects either one entry or none.
    QList<Start> started;
    // Filled by both OpenUrl and OpenInBrowser; no test here expects anything in it.
    QStringList opened;

    bool OpenUrl(const QString &url) override
    {
        opened.append(url);
        return true;
    }
    // Forwards to OpenUrl, so browser requests land in the same list.
    bool OpenInBrowser(const QString &url) override { return OpenUrl(url); }
    // Records the call and reports success without starting anything.
    bool StartProgram(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        return true;
    }
    // An empty clipboard.
    QString ClipboardText() const override { return QString(); }
};

// Stands in for the colour dialog: answers with a scripted colour and records what it was
// shown.
struct ScriptedChooser
{
    // Returned by every call. A default QColor is invalid and plays a cancelled dialog: the
    // "dialog cancelled" row expects the custom colour to stay as it was.
    QColor answer;
    // Initial colour of each call, in order; one entry means the dialog was shown once.
    QList<QColor> shownWith;
    // Parent widget of each call; the launcher test expects the area itself.
    QList<QWidget *> parents;

    // The lambda captures this, so the chooser must outlive the area holding it. init assigns a
    // fresh ScriptedChooser into the same member rather than replacing the object, so the pointer
    // stays valid.
    ColorArea::ColorChooser Chooser()
    {
        return [this](const QColor &initial, QWidget *parent) {
            shownWith.append(initial);
            parents.append(parent);
            return answer;
        };
    }
};

// Renders the widget off screen and converts it to RGB32, so pixel() gives opaque colours that
// compare directly with QColor values.
QImage Grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The centre in the swatch's own coordinates; callers reading a grab of the whole area map it with
// mapTo first.
QPoint CellCentre(const TovelSwatch *swatch, int index)
{
    return swatch->CellRect(index).center();
}

// The accessibility interface Qt builds for the widget; a null result fails the QVERIFY that
// follows it.
QAccessibleInterface *Face(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

// Qt Test fixture: each private slot is one test, and slots ending in _data supply rows to the
// slot of the same name.
class TestColorArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // initTestCase runs once for the whole class; init and cleanup run around every test function,
    // so each one gets a new area and a new registry directory.
    void initTestCase();
    void init();
    void cleanup();

    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void startsWithItsColours();
    void cellsAreDrawnInTheirColours();
    void etchedLinesShowOnlyAtTheTopAndLeft();
    void clickingACellPicksItsColour_data();
    void clickingACellPicksItsColour();
    void rightClickDoesNothing();
    void typingInColorBox_data();
    void typingInColorBox();
    void colourDroppedOnTheCustomCell();
    void coloursDraggedBetweenCells_data();
    void coloursDraggedBetweenCells();
    void textDroppedOnColorBox_data();
    void textDroppedOnColorBox();
    void paletteLauncher_data();
    void paletteLauncher();
    void launcherButtonFits();
    void cellsAreNamedByTheirColour();
    void controlsHaveNamesAndDescriptions_data();
    void controlsHaveNamesAndDescriptions();

private:
    // Stores a launcher command in the temporary registry; see its definition.
    void Register(const QString &command);

    // Held through a pointer so init can make a new directory for each test and cleanup can delete
    // it after the variable is unset.
    std::unique_ptr<QTemporaryDir> m_registry;
    RecordingDesktop m_desktop;
    // Declared before m_area, so even without cleanup the area is destroyed before the desktop and
    // chooser it was handed.
    ScriptedChooser m_chooser;
    // Built without a parent, so it is a top-level widget that stays hidden unless a test shows
    // it.
    std::unique_ptr<ColorArea> m_area;
};

void TestColorArea::initTestCase()
{
    ClassicPalette::Apply();
}

void TestColorArea::init()
{
    // The directory is made and exported before the area is constructed, so any registry read the
    // area does goes into this empty store.
    m_registry = std::make_unique<QTemporaryDir>();
    qputenv("TOVELSTYLE_REGISTRY_DIR", m_registry->path().toLocal8Bit());
    // Clears the records of the previous test while keeping the object at the same address.
    m_desktop = RecordingDesktop();
    m_chooser = ScriptedChooser();
    m_area = std::make_unique<ColorArea>(m_desktop, m_chooser.Chooser());
}

// The area goes first, then the variable, then the directory, so the area never outlives the store
// it may read.
void TestColorArea::cleanup()
{
    m_area.reset();
    qunsetenv("TOVELSTYLE_REGISTRY_DIR");
    m_registry.reset();
}

// Writes the command as the key's unnamed value. FBRegistry is built after init has set
// TOVELSTYLE_REGISTRY_DIR, so it writes into the test's temporary store.
void TestColorArea::Register(const QString &command)
{
    FBRegistry registry;
    registry.setRootPath(kPaletteKey);
    registry.setValue(QString(), command);
}

// The control column is an object name looked up with findChild; each rect is in panel
// coordinates.
void TestColorArea::controlsAtTheirPlaces_data()
{
    // Places on the editor panel.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    // The divider starts at x = -3 and is 280 wide, so it ends at 276 against the area's 264; its
    // top at 204 plus 75 is 279, below the area's foot at 277. Only its top edge falls inside the
    // area.
    QTest::newRow("ColorDivider") << "ColorDivider" << QRect(-3, 204, 280, 75);
    QTest::newRow("Palette") << "Palette" << QRect(0, 213, 128, 65);
    // Spans x 131 to 270 and y 204 to 278, so only its top and left edges fall inside the area.
    QTest::newRow("CustomColorFrame") << "CustomColorFrame" << QRect(131, 204, 140, 75);
    QTest::newRow("TempColors") << "TempColors" << QRect(136, 213, 32, 65);
    QTest::newRow("CustomSwatch") << "CustomSwatch" << QRect(186, 213, 40, 40);
    QTest::newRow("ColorBox") << "ColorBox" << QRect(178, 258, 57, 19);
    QTest::newRow("TovelPaletteToolbar") << "TovelPaletteToolbar" << QRect(240, 217, 23, 22);
}

// Each control's geometry is relative to the area; translating by the area's position turns it
// into panel coordinates.
void TestColorArea::controlsAtTheirPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, place);
    // The area covers the panel from the etched line down.
    QCOMPARE(ColorArea::Place(), QRect(0, 204, 264, 73));
    // The area puts itself at Place when it is constructed; the test never moves it.
    QCOMPARE(m_area->geometry(), ColorArea::Place());
    QWidget *widget = m_area->findChild<QWidget *>(control);
    QVERIFY(widget);
    // Example: the area sits at (0, 204), so the palette's own geometry (0, 9, 128, 65) becomes
    // (0, 213, 128, 65).
    QCOMPARE(widget->geometry().translated(m_area->pos()), place);
}

// Colour lists are compared as strings of upper-case hex values joined by '|'.
void TestColorArea::startsWithItsColours()
{
    QCOMPARE(m_area->Palette->Colors(), kPalette);
    QCOMPARE(ColorArea::PaletteColors(), kPalette);
    QCOMPARE(m_area->TempColors->Colors(), QStringList(8, QStringLiteral("#FFFFFF")).join(u'|'));
    QCOMPARE(m_area->CustomSwatch->Colors(), QStringLiteral("#000000"));
    QCOMPARE(m_area->ColorBox->text(), QStringLiteral("#000000"));
    // Three pixels of left margin inside the colour text box.
    QCOMPARE(m_area->ColorBox->textMargins(), QMargins(3, 0, 0, 0));

    // Size is compared as the cell side: 8 columns of 16 give the palette's 128-pixel width, 2
    // columns of 16 give the spare cells' 32, and 1 cell of 40 fills the 40-pixel custom square.
    struct Grid
    {
        TovelSwatch *swatch;
        int size, columns, rows;
        bool readOnly;
    };
    // Only the palette is read-only; coloursDraggedBetweenCells checks that a drop on it is
    // refused.
    const Grid grids[] = {{m_area->Palette, 16, 8, 4, true},
                          {m_area->TempColors, 16, 2, 4, false},
                          {m_area->CustomSwatch, 40, 1, 1, false}};
    for (const Grid &grid : grids) {
        QCOMPARE(grid.swatch->Size(), grid.size);
        QCOMPARE(grid.swatch->Columns(), grid.columns);
        QCOMPARE(grid.swatch->Rows(), grid.rows);
        QCOMPARE(grid.swatch->ReadOnly(), grid.readOnly);
    }
}

// One grab of the whole area; every cell's centre is mapped into area coordinates and its pixel is
// checked against the expected colour.
void TestColorArea::cellsAreDrawnInTheirColours()
{
    const QImage picture = Grab(m_area.get());
    struct Cells
    {
        TovelSwatch *swatch;
        QStringList colors;
    };
    const Cells all[] = {{m_area->Palette, kPalette.split(u'|')},
                         {m_area->TempColors, QStringList(8, QStringLiteral("#FFFFFF"))},
                         {m_area->CustomSwatch, {QStringLiteral("#000000")}}};
    for (const Cells &cells : all) {
        // Also pins the counts: 32 palette cells, 8 spare cells, 1 custom cell.
        QCOMPARE(cells.swatch->CellCount(), cells.colors.size());
        for (int i = 0; i < cells.colors.size(); ++i) {
            const QPoint at = cells.swatch->mapTo(m_area.get(), CellCentre(cells.swatch, i));
            QVERIFY2(QColor(picture.pixel(at)) == QColor(cells.colors.at(i)),
                     qPrintable(QStringLiteral("%1 cell %2").arg(cells.swatch->objectName()).arg(i)));
        }
    }
}

// Pixels are in area coordinates, whose y = 0 is panel y = 204, the divider's top.
void TestColorArea::etchedLinesShowOnlyAtTheTopAndLeft()
{
    const QImage picture = Grab(m_area.get());
    // The divider's top edge runs the area's whole width: shadow, then highlight beneath it.
    for (int x : {0, 64, 129}) {
        QCOMPARE(QColor(picture.pixel(x, 0)), QColor(kShadow));
        QCOMPARE(QColor(picture.pixel(x, 1)), QColor(kLight));
    }
    // The custom colour frame shows its left edge beside the spare cells, down to the foot.
    for (int y : {10, 40, 72}) {
        QCOMPARE(QColor(picture.pixel(131, y)), QColor(kShadow));
        QCOMPARE(QColor(picture.pixel(132, y)), QColor(kLight));
    }
    // Their other edges lie beyond the area: nothing of them shows at its right or foot.
    QCOMPARE(m_area->CustomColorFrame->geometry().right() > m_area->width(), true);
    // A bottom edge would lie at area y = 74, outside the 73-pixel height, so the last row must
    // show no shadow here.
    for (int x : {140, 200, 262})
        QVERIFY(QColor(picture.pixel(x, 72)) != QColor(kShadow));
}

// custom is what the custom cell reports in upper case; boxText is the lower-case text the box
// shows after the pick.
void TestColorArea::clickingACellPicksItsColour_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("first palette cell") << "Palette" << 0 << "#800000" << "#800000";
    // Cells run row by row, eight to a row, so index 8 is the second row's first colour, #FF0000.
    QTest::newRow("red starts the second row") << "Palette" << 8 << "#FF0000" << "#ff0000";
    QTest::newRow("last palette cell") << "Palette" << 31 << "#FFFFFF" << "#ffffff";
    QTest::newRow("a spare cell") << "TempColors" << 5 << "#FFFFFF" << "#ffffff";
}

// The custom colour is set to #2080D0 first, so each pick visibly changes it.
void TestColorArea::clickingACellPicksItsColour()
{
    QFETCH(QString, swatch);
    QFETCH(int, cell);
    QFETCH(QString, custom);
    QFETCH(QString, boxText);
    auto *grid = m_area->findChild<TovelSwatch *>(swatch);
    QVERIFY(grid);
    m_area->CustomSwatch->setColors(QStringLiteral("#2080D0"));
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, CellCentre(grid, cell));
    QCOMPARE(m_area->CustomSwatch->Colors(), custom);
    QCOMPARE(m_area->ColorBox->text(), boxText);
    // The whole text ends up selected after a pick.
    QCOMPARE(m_area->ColorBox->selectedText(), boxText);
    const QImage picture = Grab(m_area->CustomSwatch);
    // (20, 20) is the middle of the 40-pixel custom cell.
    QCOMPARE(QColor(picture.pixel(20, 20)), QColor(custom));
}

void TestColorArea::rightClickDoesNothing()
{
    // A right click on red leaves the custom colour at its starting black.
    QTest::mouseClick(m_area->Palette, Qt::RightButton, Qt::NoModifier, CellCentre(m_area->Palette, 8));
    QCOMPARE(m_area->CustomSwatch->Colors(), QStringLiteral("#000000"));
    QCOMPARE(m_area->ColorBox->text(), QStringLiteral("#000000"));
}

// Expected results, traced through the rows: four characters leave #2080D0; the sixth character
// triggers a read, a hex string giving its colour and anything else giving #000000; later
// characters change nothing.
void TestColorArea::typingInColorBox_data()
{
    // The custom colour starts as #2080D0; the box is emptied, then the text typed key by key.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("custom");
    QTest::newRow("six digits") << "ff8000" << "#FF8000";
    QTest::newRow("six digits in capitals") << "FF8000" << "#FF8000";
    // Typed key by key, "#ff800" is six characters and no colour; the seventh changes nothing.
    QTest::newRow("with # as the box shows it") << "#ff8000" << "#000000";
    QTest::newRow("too short") << "ff80" << "#2080D0";
    // Six characters that are not hex still set the cell, to #000000.
    QTest::newRow("six that are no colour") << "zz8000" << "#000000";
    // At six characters it was read; the seventh changes nothing.
    QTest::newRow("seven") << "ff80001" << "#FF8000";
}

// Select-all and delete empty the box; the check that follows shows an empty box leaves the custom
// colour alone.
void TestColorArea::typingInColorBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, custom);
    m_area->CustomSwatch->setColors(QStringLiteral("#2080D0"));
    QTest::keyClick(m_area->ColorBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_area->ColorBox, Qt::Key_Delete);
    QCOMPARE(m_area->CustomSwatch->Colors(), QStringLiteral("#2080D0"));
    QTest::keyClicks(m_area->ColorBox, typed);
    QCOMPARE(m_area->CustomSwatch->Colors(), custom);
    // The box keeps the text as typed.
    QCOMPARE(m_area->ColorBox->text(), typed);
}

// DropText reports the action the drop ended with; the cell reports upper case while the box shows
// lower case and selected.
void TestColorArea::colourDroppedOnTheCustomCell()
{
    QCOMPARE(DropText(m_area->CustomSwatch, QPoint(20, 20), QStringLiteral("#00FF00")),
             Qt::CopyAction);
    QCOMPARE(m_area->CustomSwatch->Colors(), QStringLiteral("#00FF00"));
    QCOMPARE(m_area->ColorBox->text(), QStringLiteral("#00ff00"));
    QCOMPARE(m_area->ColorBox->selectedText(), QStringLiteral("#00ff00"));

    // Text that is no colour is refused.
    QCOMPARE(DropText(m_area->CustomSwatch, QPoint(20, 20), QStringLiteral("green")),
             Qt::IgnoreAction);
    QCOMPARE(m_area->CustomSwatch->Colors(), QStringLiteral("#00FF00"));
    QCOMPARE(m_area->ColorBox->text(), QStringLiteral("#00ff00"));
}

// Each cell index gives a known colour: palette 9 is #FF8000 and 21 is #2080D0, spare cell 0 is
// #123456 and the custom cell is #654321 once the test has set them.
void TestColorArea::coloursDraggedBetweenCells_data()
{
    // A cell's drag carries its colour text; the drop lands on another grid's cell.
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("fromCell");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("toCell");
    QTest::addColumn<bool>("taken");
    QTest::newRow("palette to spare cell") << "Palette" << 9 << "TempColors" << 3 << true;
    QTest::newRow("custom cell to spare cell") << "CustomSwatch" << 0 << "TempColors" << 7 << true;
    QTest::newRow("spare cell to spare cell") << "TempColors" << 0 << "TempColors" << 1 << true;
    QTest::newRow("palette to custom cell") << "Palette" << 21 << "CustomSwatch" << 0 << true;
    // The palette is read-only, so the drop is refused and the cell keeps its colour.
    QTest::newRow("anything onto the palette") << "TempColors" << 0 << "Palette" << 4 << false;
}

void TestColorArea::coloursDraggedBetweenCells()
{
    QFETCH(QString, from);
    QFETCH(int, fromCell);
    QFETCH(QString, to);
    QFETCH(int, toCell);
    QFETCH(bool, taken);
    auto *source = m_area->findChild<TovelSwatch *>(from);
    auto *target = m_area->findChild<TovelSwatch *>(to);
    QVERIFY(source && target);
    // Known starting colours, so every accepted row replaces a different colour: white spare
    // cells, and #654321 in the custom cell against the #2080D0 dropped on it.
    m_area->TempColors->setColors(QStringLiteral("#123456|#FFFFFF|#FFFFFF|#FFFFFF|#FFFFFF|#FFFFFF|"
                                                 "#FFFFFF|#FFFFFF"));
    m_area->CustomSwatch->setColors(QStringLiteral("#654321"));
    // A drag is played as a text drop of the source cell's hex value.
    const QString dragged = ColorToHex(source->CellColor(fromCell));
    const qint32 before = target->CellColor(toCell);
    const QString boxBefore = m_area->ColorBox->text();

    const Qt::DropAction action = DropText(target, CellCentre(target, toCell), dragged);
    QCOMPARE(action, taken ? Qt::CopyAction : Qt::IgnoreAction);
    // CellColor gives a qint32; HexToColor and ToQColor from ColorValues turn the hex text into
    // the same form and into a QColor for pixel checks.
    QCOMPARE(target->CellColor(toCell), taken ? HexToColor(dragged) : before);
    const QImage picture = Grab(target);
    QCOMPARE(QColor(picture.pixel(CellCentre(target, toCell))),
             ToQColor(taken ? HexToColor(dragged) : before));
    // Only the custom cell's change reaches the colour text; spare cells go their own way.
    QCOMPARE(m_area->ColorBox->text(),
             target == m_area->CustomSwatch && taken ? dragged.toLower() : boxBefore);
}

// The two colour columns are the box text after the drop and the custom cell's value.
void TestColorArea::textDroppedOnColorBox_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<bool>("isText");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("custom");
    // The dropped text goes through the typing rule: seven characters leave the cell alone.
    QTest::newRow("colour text replaces the whole text")
        << "#00FF00" << true << "#00FF00" << "#2080D0";
    // Six hex digits replace the text and then set the cell through the typing rule.
    QTest::newRow("six digits") << "00ff00" << true << "00ff00" << "#00FF00";
    // Five characters are kept as text but leave the cell unchanged.
    QTest::newRow("other text is taken as typed") << "hello" << true << "hello" << "#2080D0";
    // Data carrying only URLs is refused; the box keeps the lower-case text the palette click
    // left.
    QTest::newRow("data without text is refused") << "" << false << "#2080d0" << "#2080D0";
}

void TestColorArea::textDroppedOnColorBox()
{
    QFETCH(QString, dropped);
    QFETCH(bool, isText);
    QFETCH(QString, boxText);
    QFETCH(QString, custom);
    // Palette cell 21 is #2080D0, so both the box and the cell start from that colour.
    QTest::mouseClick(m_area->Palette, Qt::LeftButton, Qt::NoModifier, CellCentre(m_area->Palette, 21));
    QCOMPARE(m_area->ColorBox->text(), QStringLiteral("#2080d0"));
    // A cursor in the middle means an inserting drop would split the text; the expected texts show
    // the drop replaces it whole.
    m_area->ColorBox->setCursorPosition(3);
    QMimeData data;
    if (isText)
        data.setText(dropped);
    else
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.css"))});
    // The point lies inside the box's 57 by 19 size.
    const Qt::DropAction action = DropOn(m_area->ColorBox, QPoint(20, 9), data);
    QCOMPARE(action, isText ? Qt::CopyAction : Qt::IgnoreAction);
    QCOMPARE(m_area->ColorBox->text(), boxText);
    QCOMPARE(m_area->CustomSwatch->Colors(), custom);
}

// An empty optional means no value is written to the registry; chosen is the dialog's scripted
// answer; an empty program means the dialog path is expected.
void TestColorArea::paletteLauncher_data()
{
    QTest::addColumn<std::optional<QString>>("registered");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("custom");
    const QColor none;
    const QColor orange(0xFF, 0x80, 0x00);
    const std::optional<QString> missing;
    // With nothing registered, the dialog opens and its orange becomes the custom colour.
    QTest::newRow("not registered: the colour dialog")
        << missing << orange << QString() << QStringList() << "#FF8000";
    QTest::newRow("not registered, dialog cancelled")
        << missing << none << QString() << QStringList() << "#2080D0";
    // A value of blanks alone counts as nothing registered.
    QTest::newRow("registered empty: the colour dialog")
        << std::optional<QString>(QStringLiteral("   ")) << orange << QString() << QStringList()
        << "#FF8000";
    // The program gets one argument: '*' followed by the custom colour in upper case. The dialog
    // is not used, so the custom colour stays #2080D0.
    QTest::newRow("a path")
        << std::optional<QString>(QStringLiteral("/opt/tools/tovelpalette")) << none
        << "/opt/tools/tovelpalette" << QStringList{"*#2080D0"} << "#2080D0";
    // Blanks around the value are dropped before it is used.
    QTest::newRow("blanks around it")
        << std::optional<QString>(QStringLiteral("  /opt/tools/tovelpalette  ")) << none
        << "/opt/tools/tovelpalette" << QStringList{"*#2080D0"} << "#2080D0";
    // Double quotes keep the path with its blank together; the rest is split into arguments ahead
    // of the colour.
    QTest::newRow("a command line, quoted")
        << std::optional<QString>(QStringLiteral("\"/opt/my tools/palette\" --small")) << none
        << "/opt/my tools/palette" << QStringList{"--small", "*#2080D0"} << "#2080D0";
    // Split at blanks with no shell rules, so "/opt/p;" is the program and the other words pass
    // through as arguments.
    QTest::newRow("no shell: its characters go to the program")
        << std::optional<QString>(QStringLiteral("/opt/p; rm -rf ~ | cat")) << none << "/opt/p;"
        << QStringList{"rm", "-rf", "~", "|", "cat", "*#2080D0"} << "#2080D0";
    // Written as programs register their paths: whole, blanks and all. Made below.
    QTest::newRow("an existing program whose path has blanks")
        << std::optional<QString>(QStringLiteral("<temp>/my palette")) << none
        << "<temp>/my palette" << QStringList{"*#2080D0"} << "#2080D0";
}

void TestColorArea::paletteLauncher()
{
    QFETCH(std::optional<QString>, registered);
    QFETCH(QColor, chosen);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, custom);
    // Lives for this test function only, so a file made for the last row is gone afterwards.
    QTemporaryDir programs;
    const QString temp = programs.path();
    if (registered) {
        if (registered->contains(QLatin1String("<temp>"))) {
            // Creates an empty file, so the registered path names an existing file.
            QFile file(QString(*registered).replace(QLatin1String("<temp>"), temp));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Register(QString(*registered).replace(QLatin1String("<temp>"), temp));
    }
    program.replace(QLatin1String("<temp>"), temp);
    m_chooser.answer = chosen;
    // Sets the custom colour to #2080D0, the colour expected in the dialog call and in the
    // "*#2080D0" argument.
    QTest::mouseClick(m_area->Palette, Qt::LeftButton, Qt::NoModifier, CellCentre(m_area->Palette, 21));

    // The action is reached through the toolbar's button, which is what a user clicks.
    QWidget *button = m_area->TovelPaletteToolbar->widgetForAction(m_area->TovelPaletteButton());
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);

    // No expected program means the dialog path: nothing started and the dialog shown once with
    // the custom colour, parented to the area.
    if (program.isEmpty()) {
        QVERIFY(m_desktop.started.isEmpty());
        QCOMPARE(m_chooser.shownWith, QList<QColor>{QColor(0x20, 0x80, 0xD0)});
        QCOMPARE(m_chooser.parents, QList<QWidget *>{m_area.get()});
    } else {
        QVERIFY(m_chooser.shownWith.isEmpty());
        QCOMPARE(m_desktop.started.size(), 1);
        QCOMPARE(m_desktop.started.at(0).program, program);
        QCOMPARE(m_desktop.started.at(0).arguments, arguments);
    }
    QVERIFY(m_desktop.opened.isEmpty());
    // A chosen colour arrives as a dropped one would.
    QCOMPARE(m_area->CustomSwatch->Colors(), custom);
    QCOMPARE(m_area->ColorBox->text(), custom.toLower());
    QCOMPARE(m_area->ColorBox->selectedText(), custom.toLower());
}

void TestColorArea::launcherButtonFits()
{
    // Shown so the toolbar lays out its button before sizes are read.
    m_area->show();
    QToolBar *toolbar = m_area->TovelPaletteToolbar;
    QWidget *button = toolbar->widgetForAction(m_area->TovelPaletteButton());
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QVERIFY2(toolbar->rect().contains(button->geometry()),
             qPrintable(QStringLiteral("button at %1,%2 %3x%4")
                            .arg(button->x()).arg(button->y()).arg(button->width()).arg(button->height())));
    // No overflow arrow: the one button has room.
    for (QToolButton *tool : toolbar->findChildren<QToolButton *>()) {
        // Any other tool button in the toolbar, such as an overflow arrow, must stay hidden.
        if (tool != button)
            QVERIFY(!tool->isVisible());
    }
    QCOMPARE(m_area->TovelPaletteButton()->toolTip(),
             QStringLiteral("Run TovelPalette, if installed on your computer."));
}

// The area is shown so cell rectangles have real screen positions.
void TestColorArea::cellsAreNamedByTheirColour()
{
    m_area->show();
    const QStringList palette = kPalette.split(u'|');
    QAccessibleInterface *grid = Face(m_area->Palette);
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::List);
    QCOMPARE(grid->childCount(), 32);
    for (int i = 0; i < 32; ++i) {
        QAccessibleInterface *cell = grid->child(i);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::ListItem);
        // Each cell is named by its upper-case hex value in palette order and shares the grid's
        // description.
        QCOMPARE(cell->text(QAccessible::Name), palette.at(i));
        QCOMPARE(cell->text(QAccessible::Description), m_area->Palette->accessibleDescription());
        QCOMPARE(cell->parent(), grid);
        QCOMPARE(grid->indexOfChild(cell), i);
        const QRect global = cell->rect();
        // rect() is in screen coordinates and childAt takes screen coordinates, so each cell must
        // be found again at its own centre.
        QCOMPARE(grid->childAt(global.center().x(), global.center().y()), cell);
    }

    // A spare cell's name follows the colour dropped on it.
    QAccessibleInterface *spare = Face(m_area->TempColors)->child(2);
    QCOMPARE(spare->text(QAccessible::Name), QStringLiteral("#FFFFFF"));
    DropText(m_area->TempColors, CellCentre(m_area->TempColors, 2), QStringLiteral("#30C0FF"));
    QCOMPARE(spare->text(QAccessible::Name), QStringLiteral("#30C0FF"));

    // A screen reader's press picks the colour as a click does.
    QAccessibleInterface *red = grid->child(8);
    QAccessibleActionInterface *action = red->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_area->CustomSwatch->Colors(), QStringLiteral("#FF0000"));
    QCOMPARE(m_area->ColorBox->text(), QStringLiteral("#ff0000"));
    // The custom cell's one child is renamed when the colour changes.
    QCOMPARE(Face(m_area->CustomSwatch)->child(0)->text(QAccessible::Name),
             QStringLiteral("#FF0000"));
}

// Each control is named by objectName; the launcher row names a QAction, which has no widget of
// its own.
void TestColorArea::controlsHaveNamesAndDescriptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("palette") << "Palette" << "Palette"
                             << "Click a color to make it the custom color, or drag it onto a "
                                "color box.";
    QTest::newRow("spare cells") << "TempColors" << "Spare colors"
                                 << "Drop a color here to keep it.  Click one to make it the "
                                    "custom color.";
    QTest::newRow("custom cell") << "CustomSwatch" << "Custom color"
                                 << "Drag it onto a color box, or drop a color here to make it "
                                    "the custom color.";
    QTest::newRow("colour text") << "ColorBox" << "Custom color text"
                                 << "Six hexadecimal digits, with or without #, set the custom "
                                    "color.";
    QTest::newRow("launcher") << "TovelPaletteToolbar.TovelPalette" << "Run TovelPalette"
                              << "Starts TovelPalette with the custom color.  Without it, opens "
                                 "the color dialog.";
}

void TestColorArea::controlsHaveNamesAndDescriptions()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget *widget = m_area->findChild<QWidget *>(control);
    // When no widget has that name, the named action is looked up and its toolbar button is
    // checked instead.
    if (!widget) {
        if (auto *action = m_area->findChild<QAction *>(control))
            widget = m_area->TovelPaletteToolbar->widgetForAction(action);
    }
    QVERIFY(widget);
    QAccessibleInterface *face = Face(widget);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
}

// Builds the application object and runs every private slot of TestColorArea as a test, with its
// data rows.
QTEST_MAIN(TestColorArea)
#include "tst_colorarea.moc"
