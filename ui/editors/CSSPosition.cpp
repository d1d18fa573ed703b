/*
 * Edits a position attribute as a three-by-three grid picture, where each cell stands for a pair
 * of position words such as "top left" and the chosen cell is shown inverted. The grid and its
 * eight arrowheads are drawn once from the Arrowhead table and cached; Picture copies that
 * background and inverts the chosen cell's square. A left press or drag picks the cell under the
 * pointer through ChooseAt and ticks the check box, and the release calls Edited. A screen
 * reader's press on a named cell takes the same path through the cell's middle. Incoming text goes
 * through setValue, which maps the words to a cell and falls back to the centre cell.
 */
#include "ui/editors/CSSPosition.h"

#include "model/TextHelpers.h"
#include "ui/editors/PictureBox.h"

#include <QCheckBox>

#include <cmath>

namespace {

// The top and bottom rows name the vertical side first, the middle row the horizontal one.
const char *const kCellWords[9] = {
    "top left",    "top center",    "top right",
    "left center", "center center", "right center",
    "bottom left", "bottom center", "bottom right",
};

constexpr QRgb kWhite = qRgb(255, 255, 255);
// After the inversion in Picture, white turns black, the black arrowheads turn white and this grey
// of 178 turns 77.
constexpr QRgb kGridLine = qRgb(178, 178, 178);
constexpr QRgb kArrow = qRgb(0, 0, 0);
// Positions of the two vertical and two horizontal grid lines, each drawn across the whole
// picture.
constexpr int kGridLines[2] = {20, 41};

// Cell n is column n % 3 and row n / 3, the same order as kCellWords.
QRect CellRect(int cell)
{
    return QRect(cell % 3 * CSSPosition::CellPitch, cell / 3 * CSSPosition::CellPitch, 20, 20);
}

} // namespace

const std::array<CSSPosition::Arrowhead, 8> &CSSPosition::Arrowheads()
{
    // Each row fills, for every outer coordinate from "from" to "to", the span from
    // lowSlope*outer+lowOffset to highSlope*outer+highOffset; byRow makes outer the y and the span
    // x. The up arrow spans x 30 to 31 at y 2 and x 25 to 36 at y 7, widening downward. Down uses
    // the same numbers the other way: 25 to 36 at y 54, narrowing to 30 to 31 at y 59.
    static const std::array<Arrowhead, 8> arrows = {{
        {true, 2, 7, -1, 32, 1, 29},    // up, in the top middle cell
        {true, 54, 59, 1, -29, -1, 90}, // down
        {false, 3, 8, -1, 33, 1, 28},   // left
        {false, 54, 59, 1, -29, -1, 90}, // right
        {true, 8, 15, 0, 8, -1, 23},    // towards the upper left corner
        {true, 8, 15, 1, 38, 0, 53},    // upper right
        {true, 46, 53, 0, 8, 1, -38},   // lower left
        {true, 46, 53, -1, 99, 0, 53},  // lower right
    }};
    return arrows;
}

QString CSSPosition::CellWords(int cell)
{
    return QString::fromLatin1(kCellWords[cell]);
}

QImage CSSPosition::Background()
{
    QImage picture(PictureSize, PictureSize, QImage::Format_RGB32);
    picture.fill(kWhite);
    for (int line : kGridLines) {
        for (int i = 0; i < PictureSize; ++i) {
            picture.setPixel(line, i, kGridLine);
            picture.setPixel(i, line, kGridLine);
        }
    }
    for (const Arrowhead &arrow : Arrowheads()) {
        for (int outer = arrow.from; outer <= arrow.to; ++outer) {
            const int low = arrow.lowSlope * outer + arrow.lowOffset;
            const int high = arrow.highSlope * outer + arrow.highOffset;
            for (int inner = low; inner <= high; ++inner) {
                if (arrow.byRow)
                    picture.setPixel(inner, outer, kArrow);
                else
                    picture.setPixel(outer, inner, kArrow);
            }
        }
    }
    return picture;
}

QImage CSSPosition::Picture(int cell)
{
    // Built once on first use and shared by every editor; each call copies it, so the inversion
    // never reaches the cached background.
    static const QImage background = Background();
    QImage picture = background.copy();
    // The square from the cell's corner to 20 pixels right and down, both ends included,
    // drawn in the invert mode: the chosen arrowhead shows white on black.
    const QRect square =
        QRect(QPoint(cell % 3 * CellPitch, cell / 3 * CellPitch), QSize(21, 21)) & picture.rect();
    for (int y = square.top(); y <= square.bottom(); ++y) {
        // Format_RGB32 stores 32 bits per pixel, so each scan line reads as QRgb values; the XOR
        // flips the colour bits and leaves the top byte alone.
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = square.left(); x <= square.right(); ++x)
            line[x] ^= 0x00FFFFFF;
    }
    return picture;
}

CSSPosition::CSSPosition(StyleWriteBack &writeBack, QWidget *parent)
    : PropertyEditor(writeBack, parent), PositionBox(new PictureBox(this))
{
    setFixedSize(FixedSize);
    CheckBox->setGeometry(0, 0, 81, 21);
    PositionBox->setObjectName(QStringLiteral("PositionBox"));
    PositionBox->setGeometry(80, 0, 66, 66);
    QVector<PictureBox::Area> cells;
    // Areas are indexed by cell, so the index that AreaPressed sends is a cell number.
    for (int cell = 0; cell < 9; ++cell)
        cells.append({CellRect(cell), CellWords(cell)});
    PositionBox->setAreas(cells);
    connect(PositionBox, &PictureBox::MouseDown, this, &CSSPosition::BoxDown);
    connect(PositionBox, &PictureBox::MouseMove, this, &CSSPosition::BoxMove);
    connect(PositionBox, &PictureBox::MouseUp, this, &CSSPosition::BoxUp);
    // A screen reader's press on a cell is a click in its middle.
    connect(PositionBox, &PictureBox::AreaPressed, this, [this](int cell) {
        BoxDown(Qt::LeftButton, QRectF(CellRect(cell)).center());
        BoxUp();
    });
    ReadProperties({});
}

void CSSPosition::setValue(const QString &value)
{
    // Trimmed and lower-cased, so " Top Left " matches "top left"; words in another order, such as
    // "left top", match no cell and show the centre.
    const QString words = TextHelpers::TrimSpaces(value).toString().toLower();
    if (words == Value())
        return;
    m_cell = CenterCell;
    for (int cell = 0; cell < 9; ++cell) {
        if (words == QLatin1String(kCellWords[cell])) {
            m_cell = cell;
            break;
        }
    }
    Repaint();
}

void CSSPosition::Repaint()
{
    PositionBox->Canvas() = Picture(m_cell);
    PositionBox->setChosenArea(m_cell);
    PositionBox->update();
}

void CSSPosition::ChooseAt(QPointF at)
{
    // Points outside the picture are ignored, so a drag off the box keeps the last cell; the right
    // and bottom edges themselves still count.
    if (at.x() < 0 || at.y() < 0 || at.x() > PictureSize || at.y() > PictureSize)
        return;
    // Rounded to the nearest pixel before the division, so 20.6 counts as pixel 21.
    const int column = int(std::nearbyint(at.x())) / CellPitch;
    const int row = int(std::nearbyint(at.y())) / CellPitch;
    const int cell = column + 3 * row;
    if (cell != m_cell) {
        m_cell = cell;
        Repaint();
    }
}

void CSSPosition::BoxMove(Qt::MouseButtons buttons, QPointF at)
{
    if (buttons & Qt::LeftButton)
        ChooseAt(at);
}

void CSSPosition::BoxDown(Qt::MouseButton button, QPointF at)
{
    // The single button converts to a button set, so a press with any other button chooses nothing
    // but still ticks the box below.
    BoxMove(button, at);
    // The press ticks a clear box, which writes the cell's words at once.
    if (!CheckBox->isChecked())
        CheckBox->setChecked(true);
}

// The connection drops MouseUp's button and position.
void CSSPosition::BoxUp()
{
    // Wherever the pointer is: the press has ticked the box.
    Edited(false);
}

void CSSPosition::ShowValue(const QString &value)
{
    // Empty text shows the centre cell without calling setValue. The Repaint below is still needed
    // because setValue returns early when the words equal Value().
    if (value.isEmpty())
        m_cell = CenterCell;
    else
        setValue(value);
    Repaint();
}

const std::vector<PropertyEditor::ConfigKey> &CSSPosition::ConfigKeys() const
{
    static const std::vector<ConfigKey> keys = {
        {"AttributeName", QString()},
        {"Caption", tr("Position:")},
        {"Checked", false},
        {"Value", QStringLiteral("center center")},
    };
    return keys;
}

// Only the picture is redrawn; m_cell keeps its value.
void CSSPosition::Restored()
{
    Repaint();
}

void CSSPosition::NamesChanged()
{
    PositionBox->setAccessibleName(WithoutAccessKey(Caption()));
}
