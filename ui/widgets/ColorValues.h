#pragma once

#include <QColor>
#include <QString>

class QLineEdit;
class QPainter;
class QPalette;
class QPixmap;
class QRect;

// Colour numbers hold red in the lowest byte, then green, then blue; a number with the high bit
// set names a system colour by its index. Colour text is "#RRGGBB".
namespace ColorValues {

// System colour indexes the program uses.
enum SystemColor : qint32 {
    SelectionHighlight = 13,
    ButtonFace = 15,
    ButtonShadow = 16,
    ButtonText = 18,
    Highlight3D = 20,
    TooltipText = 23,
    TooltipBack = 24,
};

// The colour number that names a system colour.
constexpr qint32 SystemColorNumber(qint32 index)
{
    return qint32(quint32(index) | 0x80000000u);
}

// The colour number of an RGB colour.
constexpr qint32 Rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

QString ColorToHex(qint32 color);
// -1 for text that is not a colour.
qint32 HexToColor(QStringView text);
// The colour any colour text of a stylesheet names, its opacity left aside: a colour name,
// #rgb, #rgba, #rrggbb, #rrggbbaa, rgb(), rgba(), hsl() or hsla(), with commas or blanks
// between the parts, blanks and letter case as they come. -1 for anything else.
qint32 CssTextToColor(QStringView text);
// System colours come from the palette of the running program.
qint32 TranslateColor(qint32 color);
qint32 TranslateColor(qint32 color, const QPalette &palette);
qint32 BlendColors(qint32 color1, qint32 color2, float weight);

QColor ToQColor(qint32 color);
qint32 FromQColor(const QColor &color);

// Edge kinds: 2 a thin sunken edge, 4 a thin raised one; negative for the soft variant.
enum EdgeKind { SunkenOuter = 2, RaisedInner = 4 };
struct EdgeCall
{
    int edge;
    int flags;
};
// What an edge of the given kind asks for: the edge and the rectangle, middle and soft flags.
EdgeCall ButtonEdgeCall(int edgeKind, bool fill);

// Draws a thin raised or sunken edge on the outermost pixels of the rectangle, with the inside
// filled in button face when fill is true.
void DrawButtonEdge(QPainter &painter, const QRect &rect, int edgeKind, bool fill,
                    const QPalette &palette);
// Draws the picture embossed, in the desktop's disabled style.
void DrawDisabledPicture(const QPixmap &picture, QPainter &painter, int x, int y, int width,
                         int height);
// A left margin of three pixels, none on the right.
void SetEditMargins(QLineEdit *edit);

} // namespace ColorValues
