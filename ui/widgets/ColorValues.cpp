/*
 * Converts colours between a packed integer with red in the low byte, hex strings, CSS colour text
 * and QColor. It also draws the button edge and greyed picture for the toolbar buttons. Negative
 * values name system colours: TranslateColor maps them through the application palette, and
 * BlendColors and ToQColor pass every input through it first. The parsers return -1 when text is
 * not a colour.
 */
#include "ui/widgets/ColorValues.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace ColorValues {

// The low byte is written first: 0x00336699 gives "#996633".
QString ColorToHex(qint32 color)
{
    const quint32 n = quint32(color);
    QString text(7, u'#');
    static const char16_t digits[] = u"0123456789ABCDEF";
    for (int part = 0; part < 3; ++part) {
        const quint32 value = (n >> (8 * part)) & 0xFF;
        text[1 + 2 * part] = QChar(digits[value >> 4]);
        text[2 + 2 * part] = QChar(digits[value & 15]);
    }
    return text;
}

static int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Takes six digits with or without a leading '#', low byte first, so "#FF0000" is 0xFF. Any other
// length or a bad digit gives -1.
qint32 HexToColor(QStringView text)
{
    if (text.size() == 7) {
        if (text[0] != u'#')
            return -1;
        text = text.mid(1);
    } else if (text.size() != 6) {
        return -1;
    }
    qint32 color = 0;
    for (int part = 0; part < 3; ++part) {
        const int high = HexDigit(text[2 * part]);
        const int low = HexDigit(text[2 * part + 1]);
        if (high < 0 || low < 0)
            return -1;
        color |= (high * 16 + low) << (8 * part);
    }
    return color;
}

namespace {

// A number of a colour function, with its percent sign when it has one; false when the text is
// no number.
bool ReadPart(QString part, double &value, bool &percent)
{
    // Only a percent sign is remembered; a "deg" suffix is simply dropped, so "120deg" reads like
    // a bare 120.
    percent = part.endsWith(u'%');
    if (percent)
        part.chop(1);
    else if (part.endsWith(QLatin1String("deg")))
        part.chop(3);
    bool ok = false;
    value = part.toDouble(&ok);
    // Infinite or NaN results are refused, so the clamps below only see finite numbers.
    return ok && std::isfinite(value);
}

int Channel(double value)
{
    // Clamps, then rounds half away from zero: 127.5 gives 128 and -3 gives 0.
    return int(std::lround(std::clamp(value, 0.0, 255.0)));
}

qint32 FunctionColor(const QString &name, const QString &inside)
{
    // Commas, slashes or spaces separate the parts, so "10 20 30 / 50%" splits into four.
    static const QRegularExpression separators(QStringLiteral("\\s*[,/]\\s*|\\s+"));
    const QStringList parts = inside.trimmed().split(separators, Qt::SkipEmptyParts);
    if (parts.size() != 3 && parts.size() != 4)
        return -1;
    double values[4] = {};
    bool percents[4] = {};
    for (int i = 0; i < int(parts.size()); ++i) {
        if (!ReadPart(parts[i], values[i], percents[i]))
            return -1;
    }
    if (name.startsWith(QLatin1String("rgb"))) {
        int channels[3];
        for (int i = 0; i < 3; ++i)
            channels[i] = Channel(percents[i] ? values[i] * 2.55 : values[i]);
        return Rgb(channels[0], channels[1], channels[2]);
    }
    // hsl: the hue in degrees, saturation and lightness in percent.
    if (percents[0] || !percents[1] || !percents[2])
        return -1;
    // Wraps negative hues too: -30 gives fmod -30, plus 360 is 330.
    const double hue = std::fmod(std::fmod(values[0], 360.0) + 360.0, 360.0);
    const QColor color = QColor::fromHslF(float(hue / 360.0),
                                          float(std::clamp(values[1], 0.0, 100.0) / 100.0),
                                          float(std::clamp(values[2], 0.0, 100.0) / 100.0));
    return Rgb(color.red(), color.green(), color.blue());
}

} // namespace

qint32 CssTextToColor(QStringView text)
{
    // Trimmed and lower-cased once, so hex digits, function names and colour names match in any
    // case.
    const QString t = text.trimmed().toString().toLower();
    if (t.startsWith(u'#')) {
        const QStringView digits = QStringView(t).mid(1);
        if (std::any_of(digits.begin(), digits.end(), [](QChar c) { return HexDigit(c) < 0; }))
            return -1;
        if (digits.size() == 6)
            return HexToColor(digits);
        // Eight digits drop the last pair, the alpha.
        if (digits.size() == 8)
            return HexToColor(digits.left(6));
        // Three or four digits double each of the first three, so "#f80" reads as "#ff8800".
        if (digits.size() == 3 || digits.size() == 4) {
            QString doubled;
            for (int i = 0; i < 3; ++i)
                doubled += QString(2, digits[i]);
            return HexToColor(doubled);
        }
        return -1;
    }
    static const QRegularExpression function(
        QStringLiteral("^(rgba?|hsla?)\\s*\\((.*)\\)$"));
    // The closing parenthesis must end the text; the captured name picks rgb or hsl handling.
    const QRegularExpressionMatch call = function.match(t);
    if (call.hasMatch())
        return FunctionColor(call.captured(1), call.captured(2));
    // A colour name: letters only, as the desktop's list of names knows them.
    static const QRegularExpression name(QStringLiteral("^[a-z]+$"));
    if (!name.match(t).hasMatch())
        return -1;
    // The one name stylesheets know that the desktop's list lacks.
    if (t == QLatin1String("rebeccapurple"))
        return Rgb(0x66, 0x33, 0x99);
    const QColor named = QColor::fromString(t);
    if (!named.isValid())
        return -1;
    return Rgb(named.red(), named.green(), named.blue());
}

// Any index not listed falls back to the button colour.
static QPalette::ColorRole RoleOf(qint32 index)
{
    switch (index) {
    case SelectionHighlight:
        return QPalette::Highlight;
    case ButtonShadow:
        return QPalette::Dark;
    case ButtonText:
        return QPalette::ButtonText;
    case Highlight3D:
        return QPalette::Light;
    case TooltipText:
        return QPalette::ToolTipText;
    case TooltipBack:
        return QPalette::ToolTipBase;
    case 5: // window background
        return QPalette::Base;
    case 8: // window text
        return QPalette::Text;
    default:
        return QPalette::Button;
    }
}

qint32 TranslateColor(qint32 color, const QPalette &palette)
{
    if (color >= 0)
        return color;
    // A negative value has its top bit cleared to give the index, which is always read from the
    // Active group.
    return FromQColor(palette.color(QPalette::Active, RoleOf(color & 0x7FFFFFFF)));
}

qint32 TranslateColor(qint32 color)
{
    return TranslateColor(color, QApplication::palette());
}

// weight belongs to the first colour: with 0.25, channels 200 and 100 give 50 + 75 = 125.
qint32 BlendColors(qint32 color1, qint32 color2, float weight)
{
    const qint32 c1 = TranslateColor(color1);
    const qint32 c2 = TranslateColor(color2);
    const float other = 1.0f - weight;
    qint32 result = 0;
    for (int part = 0; part < 3; ++part) {
        const int a = (c1 >> (8 * part)) & 0xFF;
        const int b = (c2 >> (8 * part)) & 0xFF;
        // Halves go to the even neighbour (the default rounding mode).
        const double value = double(a) * double(weight) + double(b) * double(other);
        result |= qint32(std::nearbyint(value)) << (8 * part);
    }
    return result;
}

QColor ToQColor(qint32 color)
{
    const qint32 rgb = TranslateColor(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

qint32 FromQColor(const QColor &color)
{
    const QColor c = color.toRgb();
    return Rgb(c.red(), c.green(), c.blue());
}

// Returns the edge kind's magnitude with a flag sum: fill adds middle, and a negative kind adds
// soft.
EdgeCall ButtonEdgeCall(int edgeKind, bool fill)
{
    constexpr int rect = 15, middle = 2048, soft = 4096;
    int flags = fill ? rect + middle : rect;
    if (edgeKind < 0)
        flags += soft;
    return {std::abs(edgeKind), flags};
}

void DrawButtonEdge(QPainter &painter, const QRect &rect, int edgeKind, bool fill,
                    const QPalette &palette)
{
    const EdgeCall call = ButtonEdgeCall(edgeKind, fill);
    const int left = rect.left(), top = rect.top();
    const int right = rect.right(), bottom = rect.bottom();
    if (fill)
        painter.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1)),
                         palette.color(QPalette::Button));
    // Only SunkenOuter is dark on top and left; any other kind gets the raised look.
    const bool sunken = call.edge == SunkenOuter;
    const QColor topLeft = palette.color(sunken ? QPalette::Dark : QPalette::Light);
    const QColor bottomRight = palette.color(sunken ? QPalette::Light : QPalette::Dark);
    // Top and left stop one pixel short so bottom and right own the corners: in a 21-pixel button
    // the top row runs x 0 to 19 and the right column sits at x 20.
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, top)), topLeft);
    painter.fillRect(QRect(QPoint(left, top), QPoint(left, bottom - 1)), topLeft);
    painter.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), bottomRight);
    painter.fillRect(QRect(QPoint(right, top), QPoint(right, bottom)), bottomRight);
}

void DrawDisabledPicture(const QPixmap &picture, QPainter &painter, int x, int y, int width,
                         int height)
{
    // QIcon derives the greyed image from the picture at the size asked for.
    const QPixmap disabled = QIcon(picture).pixmap(QSize(width, height), QIcon::Disabled);
    painter.drawPixmap(QRect(x, y, width, height), disabled);
}

void SetEditMargins(QLineEdit *edit)
{
    edit->setTextMargins(3, 0, 0, 0);
}

} // namespace ColorValues
