/*
 * Draws the toolbar and style-list pictures in code and hands them out as icons by key. Each key
 * maps to a drawing function in a table built once, on the first call. Icon looks the key up and
 * runs that function twice, on a 16 and a 32 pixel pixmap whose device pixel ratios make both a
 * 16-unit canvas, so one set of coordinates serves normal and high-density screens. Small helpers
 * draw the shared parts: outlined shapes, the page, letters, the turning arrow and the plus sign.
 */
#include "ui/main/ToolbarIcons.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

#include <functional>
#include <initializer_list>
#include <map>

namespace ToolbarIcons {

namespace {

// Pictures are images, not system colours: they keep their own colours on any palette.
const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 250);
const QColor kBlue(30, 90, 200);
const QColor kRed(200, 30, 30);
const QColor kGreen(40, 150, 60);
const QColor kYellow(240, 200, 60);

// The ink of a picture drawn straight on its button, with no paper of its own (the page
// buttons'): the theme's button text, so a dark theme gets a light picture. Pictures on paper
// keep their own colours.
QColor GroundInk()
{
    // Read at each drawing, not kept, so icons built after a palette change take the new colour,
    // while icons already built keep the colour they were drawn in.
    return QGuiApplication::palette().color(QPalette::ButtonText);
}

// A closed outline through the points, filled.
void Shape(QPainter &p, std::initializer_list<QPointF> points, const QColor &fill)
{
    // The outline is always the fixed ink, whatever the fill, so a filled shape keeps its dark
    // edge on any theme.
    p.setPen(kInk);
    p.setBrush(fill);
    p.drawPolygon(points.begin(), int(points.size()));
}

// A sheet with its top-right corner cut from (10.5, 1.5) to (13.5, 4.5); the half-pixel
// coordinates put the 1-pixel outline on pixel centres, so its edges stay sharp at scale 1.
void Page(QPainter &p)
{
    Shape(p, {{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}}, kPaper);
}

void Letter(QPainter &p, const QString &text, const QColor &color, int pixelSize)
{
    // The family is asked for by name; the text is centred in the whole 16 by 16 canvas, whatever
    // its pixel size.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

// A curved arrow that turns back to the left; mirrored, to the right.
void TurningArrow(QPainter &p, bool mirrored)
{
    // Flipping x about the canvas middle (x becomes 16 - x) turns the left arrow into the right
    // one; the flip stays on the painter for anything drawn after it, and the Redo drawing draws
    // nothing after.
    if (mirrored) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    // The shaft is a stroked curve rising from the lower right to the head; the head is a separate
    // filled triangle, so the pen is switched off for it.
    QPainterPath bow;
    bow.moveTo(13.5, 13.5);
    bow.cubicTo(13.5, 6.5, 9.5, 4.5, 5, 5.5);
    p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bow);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    const QPointF head[] = {{1, 6}, {6.5, 1.5}, {7, 10}};
    p.drawPolygon(head, 3);
}

void Plus(QPainter &p)
{
    // Arms from 8 to 15 crossing at (11, 11), in the lower right quarter, where NewStyle draws it
    // over the page.
    p.setPen(QPen(kGreen, 2));
    p.drawLine(11, 8, 11, 15);
    p.drawLine(8, 11, 15, 11);
}

using Painter = std::function<void(QPainter &)>;

const std::map<QString, Painter> &Painters()
{
    // Built on the first call only; a lookup needs the exact, case-sensitive key.
    static const std::map<QString, Painter> painters = {
        {QStringLiteral("Text"), [](QPainter &p) { Letter(p, QStringLiteral("A"), GroundInk(), 14); }},
        {QStringLiteral("Box"),
         [](QPainter &p) {
             p.setPen(GroundInk());
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setPen(Qt::DashLine);
             p.drawRect(QRectF(4.5, 4.5, 7, 7));
         }},
        {QStringLiteral("Background"),
         [](QPainter &p) {
             // A 4 by 4 checkerboard of 3-pixel cells from (2, 2) to (14, 14): an odd x + y gives
             // blue, so the top-left cell (0 + 0) is yellow and its right neighbour (1 + 0) blue.
             for (int y = 0; y < 4; ++y) {
                 for (int x = 0; x < 4; ++x)
                     p.fillRect(2 + x * 3, 2 + y * 3, 3, 3, (x + y) % 2 ? kBlue : kYellow);
             }
             p.setPen(GroundInk());
             p.drawRect(QRectF(1.5, 1.5, 12, 12));
         }},
        {QStringLiteral("Position"),
         [](QPainter &p) {
             p.setPen(QPen(GroundInk(), 1.5));
             p.drawLine(8, 1, 8, 15);
             p.drawLine(1, 8, 15, 8);
             // This brush fills the small square, outlined in the same 1.5-pixel theme ink as the
             // cross.
             p.setBrush(kBlue);
             p.drawRect(QRectF(9.5, 2.5, 4, 4));
         }},
        {QStringLiteral("Misc"),
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(GroundInk());
             // Three dots 5 pixels apart, at x 1.5, 6.5 and 11.5, all on the middle row.
             for (int i = 0; i < 3; ++i)
                 p.drawEllipse(QRectF(1.5 + i * 5, 6.5, 3, 3));
         }},
        {QStringLiteral("Other"), [](QPainter &p) { Letter(p, QStringLiteral("{}"), QGuiApplication::palette().color(QPalette::Link), 12); }},
        {QStringLiteral("TovelPalette"),
         [](QPainter &p) {
             p.setPen(kInk);
             p.setBrush(kPaper);
             p.drawEllipse(QRectF(1.5, 2.5, 13, 11));
             const QColor dots[] = {kRed, kGreen, kBlue, kYellow};
             for (int i = 0; i < 4; ++i) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(dots[i]);
                 // Each dot steps 2.5 pixels right; i % 2 puts the odd ones 4 pixels lower, so
                 // they zigzag across the oval.
                 p.drawEllipse(QRectF(3.5 + i * 2.5, 4.5 + (i % 2) * 4, 3, 3));
             }
         }},
        {QStringLiteral("New"), [](QPainter &p) { Page(p); }},
        {QStringLiteral("Open"),
         [](QPainter &p) {
             Shape(p, {{1.5, 3.5}, {6.5, 3.5}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}},
                   kYellow);
         }},
        {QStringLiteral("Save"),
         [](QPainter &p) {
             p.setPen(kInk);
             p.setBrush(kBlue);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(kPaper);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.drawRect(QRectF(3.5, 9.5, 9, 5));
         }},
        {QStringLiteral("NewStyle"),
         [](QPainter &p) {
             Page(p);
             Plus(p);
         }},
        {QStringLiteral("Undo"), [](QPainter &p) { TurningArrow(p, false); }},
        {QStringLiteral("Redo"), [](QPainter &p) { TurningArrow(p, true); }},
        {QStringLiteral("RemoveStyle"),
         [](QPainter &p) {
             p.setPen(QPen(kRed, 2.5));
             p.drawLine(3, 3, 13, 13);
             p.drawLine(13, 3, 3, 13);
         }},
        {QStringLiteral("Preview"),
         [](QPainter &p) {
             p.setPen(kInk);
             p.setBrush(kPaper);
             p.drawRect(QRectF(1.5, 2.5, 13, 11));
             // A blue title strip across the top of the window frame, then two green text lines of
             // unequal length.
             p.fillRect(2, 3, 13, 2, kBlue);
             p.setPen(kGreen);
             p.drawLine(4, 8, 12, 8);
             p.drawLine(4, 11, 10, 11);
         }},
        {QStringLiteral("Help"),
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kBlue);
             p.drawEllipse(QRectF(1, 1, 14, 14));
             // The letter is in paper colour on the blue disc, which has no outline because the
             // pen is off.
             Letter(p, QStringLiteral("?"), kPaper, 12);
         }},
        {QStringLiteral("Style"),
         [](QPainter &p) {
             p.setPen(kInk);
             p.setBrush(kYellow);
             p.drawRect(QRectF(2.5, 3.5, 11, 9));
             p.setPen(kInk);
             p.drawLine(5, 6, 11, 6);
             p.drawLine(5, 9, 9, 9);
         }},
        // A block: braces around a smaller rule.
        {QStringLiteral("Block"),
         [](QPainter &p) {
             p.setPen(kInk);
             p.setBrush(kPaper);
             p.drawRect(QRectF(1.5, 2.5, 13, 11));
             p.setBrush(kYellow);
             p.drawRect(QRectF(4.5, 5.5, 7, 5));
         }},
    };
    return painters;
}

} // namespace

QIcon Icon(const QString &key)
{
    const auto found = Painters().find(key);
    // An unknown key gives a null icon, not a blank picture.
    if (found == Painters().end())
        return {};
    QIcon icon;
    // Two pixmaps per icon: 16 pixels at ratio 1 and 32 at ratio 2, both 16 units across to the
    // painter, so the same drawing fills each and the icon offers the one the screen needs.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.setDevicePixelRatio(scale);
        // Transparent first: a new pixmap's contents are uninitialised, and the pictures cover
        // only part of the canvas.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        found->second(painter);
        // Painting ends before the pixmap is added to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace ToolbarIcons
