/*
 * Tests the ColorValues helpers: conversion between packed colour numbers and "#RRGGBB" text,
 * reading CSS colour text, resolving system colour numbers through the application palette,
 * blending, and drawing button edges. initTestCase fixes the Button, Dark and Light palette roles
 * to known greys and white, and the system-colour, blend and edge tests compare against those
 * values. systemColorsFollowThePalette changes the palette and calls initTestCase again to restore
 * it. Colour numbers keep red in the low byte, so 255 is red and 16711680 is blue.
 */
#include "ui/widgets/ColorValues.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

using namespace ColorValues;

class TestColorValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void colorToHex_data();
    void colorToHex();
    void hexToColor_data();
    void hexToColor();
    void cssTextToColor_data();
    void cssTextToColor();
    void systemColorsFollowThePalette();
    void blendRoundsHalvesToEven_data();
    void blendRoundsHalvesToEven();
    void edgeCalls();
    void edgesArePainted();
    void editMargins();
};

void TestColorValues::initTestCase()
{
    QPalette palette = QApplication::palette();
    // These are known values for the roles the later tests read: ButtonFace resolves to Button and
    // ButtonShadow to Dark, and the edges drawn below use Dark and Light.
    palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Light, Qt::white);
    QApplication::setPalette(palette);
}

void TestColorValues::colorToHex_data()
{
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("black") << 0 << "#000000";
    QTest::newRow("red") << 255 << "#FF0000";
    QTest::newRow("green") << 65280 << "#00FF00";
    QTest::newRow("blue") << 16711680 << "#0000FF";
    QTest::newRow("white") << 16777215 << "#FFFFFF";
    // 18528 is 0x004860, which gives red 0x60, green 0x48 and blue 0x00, so a zero pair must still
    // print as two digits.
    QTest::newRow("zero pairs") << 18528 << "#604800";
    // Only the low 24 bits are read; the top byte 0x7F does not reach the text.
    QTest::newRow("high bits ignored") << qint32(0x7F0000FF) << "#FF0000";
}

void TestColorValues::colorToHex()
{
    QFETCH(qint32, color);
    QFETCH(QString, text);
    QCOMPARE(ColorToHex(color), text);
}

void TestColorValues::hexToColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("color");
    QTest::newRow("red") << "#FF0000" << 255;
    QTest::newRow("blue") << "#0000FF" << 16711680;
    // 13664288 is 0xD08020 read from the low byte up: red 0x20, green 0x80, blue 0xD0.
    QTest::newRow("mixed") << "#2080D0" << 13664288;
    QTest::newRow("lower case") << "#2080d0" << 13664288;
    QTest::newRow("no hash") << "2080D0" << 13664288;
    // Anything other than exactly six hexadecimal digits, with at most one leading '#', gives -1;
    // blanks are not trimmed.
    QTest::newRow("short") << "#FFF" << -1;
    QTest::newRow("seven without hash") << "x2080D0" << -1;
    QTest::newRow("leading blank") << " #2080D0" << -1;
    QTest::newRow("trailing blank") << "2080D0 " << -1;
    QTest::newRow("letter beyond F") << "2080G0" << -1;
    QTest::newRow("empty") << "" << -1;
    // '+1FFFF' has six characters after the '#', so this row needs each of them to be a
    // hexadecimal digit and a sign not to count.
    QTest::newRow("sign is not a digit") << "#+1FFFF" << -1;
}

void TestColorValues::hexToColor()
{
    QFETCH(QString, text);
    QFETCH(qint32, color);
    QCOMPARE(HexToColor(text), color);
    // For readable text, the round trip through ColorToHex gives the input in capitals with a '#'
    // in front.
    if (color >= 0)
        QCOMPARE(ColorToHex(color), (text.startsWith(u'#') ? text : u'#' + text).toUpper());
}

void TestColorValues::cssTextToColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // as colour text; empty: not a colour
    // steel, #336699, is the colour that most rows spell in another CSS form, and alpha in any
    // form is dropped, so "#369f" and rgba(..., 0.5) give the same six digits. rgb() values
    // outside 0 to 255 are clamped, so 300 becomes FF and -5 becomes 00. hsl() hues wrap round the
    // circle, so -150 is 210. Unlike HexToColor, six digits without a '#' are refused.
    const QString steel = QStringLiteral("#336699");
    const struct
    {
        const char *name;
        const char *text;
        QString shown;
    } rows[] = {
        {"name", "teal", "#008080"},
        {"name in capitals with blanks", "  TEAL ", "#008080"},
        {"extended name", "rebeccapurple", "#663399"},
        {"#rgb", "#369", steel},
        {"#rgba", "#369f", steel},
        {"#rrggbb", "#336699", steel},
        {"#rrggbbaa", "#33669980", steel},
        {"rgb()", "rgb(51, 102, 153)", steel},
        {"rgb() with blanks only", "rgb(51 102 153)", steel},
        {"rgb() in percent", "rgb(20%, 40%, 60%)", steel},
        {"rgb() beyond the range", "rgb(300, -5, 153)", "#FF0099"},
        {"rgba()", "rgba(51, 102, 153, 0.5)", steel},
        {"rgb() with a slash", "rgb(51 102 153 / 50%)", steel},
        {"hsl()", "hsl(210, 50%, 40%)", steel},
        {"hsl() with deg", "hsl(210deg 50% 40%)", steel},
        {"hsl() round the circle", "hsl(-150, 50%, 40%)", steel},
        {"hsla()", "hsla(210, 50%, 40%, 0.3)", steel},
        {"six digits without #", "336699", ""},
        {"#rgbaa", "#33669", ""},
        {"not hexadecimal", "#33gg99", ""},
        {"eight with a bar", "#ff0000|x", ""},
        {"unknown name", "tealish", ""},
        {"keyword", "inherit", ""},
        {"two parts", "rgb(1, 2)", ""},
        {"hsl() without percent", "hsl(210, 50, 40)", ""},
        {"not a number", "rgb(a, b, c)", ""},
        {"unclosed", "rgb(1, 2, 3", ""},
        {"empty", "", ""},
    };
    // Rows are added under their names in table order; the text is Latin-1, and shown stays empty
    // for text that must be refused.
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.text) << row.shown;
}

void TestColorValues::cssTextToColor()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const qint32 color = CssTextToColor(text);
    // A negative result means not a colour and is compared as empty text, so refused rows and
    // colour rows share one column.
    QCOMPARE(color < 0 ? QString() : ColorToHex(color), shown);
}

void TestColorValues::systemColorsFollowThePalette()
{
    QCOMPARE(TranslateColor(SystemColorNumber(ButtonFace)), Rgb(0xC0, 0xC0, 0xC0));
    // 0x8000000F resolves the same as SystemColorNumber(ButtonFace), to the palette's Button,
    // while an ordinary number such as 1234 comes back unchanged.
    QCOMPARE(TranslateColor(qint32(0x8000000F)), Rgb(0xC0, 0xC0, 0xC0));
    QCOMPARE(TranslateColor(SystemColorNumber(ButtonShadow)), Rgb(0x80, 0x80, 0x80));
    QCOMPARE(TranslateColor(1234), 1234);
    // Blending system colours uses what the palette says at that moment.
    QCOMPARE(BlendColors(SystemColorNumber(ButtonFace), SystemColorNumber(Highlight3D), 0.5f),
             Rgb(224, 224, 224));
    // Highlight3D comes out as 255 in both blends: with a face of 0xC0 it gives 223.5, rounded to
    // even 224, and after the face turns black it gives 127.5, rounded to even 128. That proves
    // colours are resolved at each call.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(0, 0, 0));
    QApplication::setPalette(palette);
    QCOMPARE(BlendColors(SystemColorNumber(ButtonFace), SystemColorNumber(Highlight3D), 0.5f),
             Rgb(128, 128, 128));
    // Restores the palette from initTestCase so that tests run after this one see the known greys
    // again.
    initTestCase();
}

void TestColorValues::blendRoundsHalvesToEven_data()
{
    QTest::addColumn<qint32>("a");
    QTest::addColumn<qint32>("b");
    QTest::addColumn<qint32>("blend");
    // Each of the first three rows lands on a half: 192 and 255 give 223.5 and become 224, 1 and 2
    // give 1.5 and become 2, and 2 and 3 give 2.5 and stay 2. The last row shows that each
    // component is blended on its own.
    QTest::newRow("grey and white") << Rgb(192, 192, 192) << Rgb(255, 255, 255) << Rgb(224, 224, 224);
    QTest::newRow("1 and 2 give 2") << Rgb(1, 0, 0) << Rgb(2, 0, 0) << Rgb(2, 0, 0);
    QTest::newRow("2 and 3 give 2") << Rgb(0, 2, 0) << Rgb(0, 3, 0) << Rgb(0, 2, 0);
    QTest::newRow("components apart") << Rgb(10, 20, 30) << Rgb(20, 40, 60) << Rgb(15, 30, 45);
}

void TestColorValues::blendRoundsHalvesToEven()
{
    QFETCH(qint32, a);
    QFETCH(qint32, b);
    QFETCH(qint32, blend);
    QCOMPARE(BlendColors(a, b, 0.5f), blend);
}

void TestColorValues::edgeCalls()
{
    // The edge keeps its magnitude, so -4 gives 4. The flags are 15 for false with a positive edge
    // and 2063 for true, and they gain 4096 when the edge was negative.
    QCOMPARE(ButtonEdgeCall(2, true).edge, 2);
    QCOMPARE(ButtonEdgeCall(2, true).flags, 2063);
    QCOMPARE(ButtonEdgeCall(-4, false).edge, 4);
    QCOMPARE(ButtonEdgeCall(-4, false).flags, 15 + 4096);
    QCOMPARE(ButtonEdgeCall(4, false).flags, 15);
}

void TestColorValues::edgesArePainted()
{
    const QPalette palette = QApplication::palette();
    QImage image(6, 5, QImage::Format_RGB32);
    // Both edge kinds draw the same frame with light and dark swapped: SunkenOuter puts Dark on
    // the top and left lines and Light on the bottom and right lines, and RaisedInner does the
    // reverse.
    for (int edge : {int(SunkenOuter), int(RaisedInner)}) {
        // Red is not a palette colour, so any pixel left unpainted would fail the comparisons
        // below.
        image.fill(Qt::red);
        {
            QPainter painter(&image);
            DrawButtonEdge(painter, QRect(0, 0, 6, 5), edge, true, palette);
        }
        const QRgb dark = qRgb(0x80, 0x80, 0x80), light = qRgb(255, 255, 255);
        const QRgb topLeft = edge == SunkenOuter ? dark : light;
        const QRgb bottomRight = edge == SunkenOuter ? light : dark;
        QCOMPARE(image.pixel(0, 0), topLeft);
        QCOMPARE(image.pixel(4, 0), topLeft);
        QCOMPARE(image.pixel(0, 3), topLeft);
        // The top-right and bottom-left corners take the bottom-right colour, so the bottom and
        // right lines cover the far ends of the top and left lines.
        QCOMPARE(image.pixel(5, 0), bottomRight);
        QCOMPARE(image.pixel(0, 4), bottomRight);
        QCOMPARE(image.pixel(5, 4), bottomRight);
        // With true, the inside is filled with the palette's Button colour.
        QCOMPARE(image.pixel(2, 2), qRgb(0xC0, 0xC0, 0xC0));
    }
}

void TestColorValues::editMargins()
{
    QLineEdit edit;
    SetEditMargins(&edit);
    // SetEditMargins gives a plain QLineEdit the same 3-pixel left text margin that ColorTextBox
    // has.
    QCOMPARE(edit.textMargins(), QMargins(3, 0, 0, 0));
}

QTEST_MAIN(TestColorValues)
#include "tst_colorvalues.moc"
