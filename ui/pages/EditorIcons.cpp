/*
 * Draws the style editor's toggle and alignment button pictures, by key, in the colours of the
 * palette it is given. Each key maps to a size, 15 pixels for toggles and 16 for alignments, and a
 * drawing function that takes a set of inks. Picture derives those inks from the palette, fills a
 * transparent pixmap of the key's size and runs the function on it. Helpers draw letters, text
 * lines and a page.
 */
#include "ui/pages/EditorIcons.h"

#include <QFont>
#include <QPainter>
#include <QPalette>

#include <functional>
#include <map>

namespace EditorIcons {

namespace {

// The colours of one drawing: the ink of the button's text, the theme's link colour for what
// is marked, and a paler ink for what is not there; so a dark theme gets light pictures.
struct Inks
{
    QColor ink;
    QColor mark;
    QColor faint;
    // The theme's Base colour, the fill of the page in Attach and Absolute.
    QColor paper;
};

constexpr int kToggle = 15;
constexpr int kAlignment = 16;

void Letters(QPainter &p, const Inks &k, const QString &text, int pixelSize, bool bold, bool italic,
             bool underline)
{
    // Asked for by name; the text is centred in a 15-pixel square from the top-left corner, the
    // toggle size.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.setPen(k.ink);
    p.drawText(QRect(0, 0, kToggle, kToggle), Qt::AlignCenter, text);
}

// Lines of text, each from left to right, as an alignment shows them.
void TextLines(QPainter &p, const Inks &k, const int (&lines)[5][2])
{
    p.setPen(k.ink);
    for (int i = 0; i < 5; ++i) {
        // Integer division spreads the five lines from 3 to 13: i = 0 to 4 give y 3, 5, 8, 10 and
        // 13.
        const int y = 3 + 5 * i / 2;
        p.drawLine(lines[i][0], y, lines[i][1], y);
    }
}

void Page(QPainter &p, const Inks &k)
{
    p.setPen(k.ink);
    p.setBrush(k.paper);
    // A 10 by 12 outline from (2, 1), filled with paper, so the mark drawn over it stands on the
    // theme's base colour.
    p.drawRect(2, 1, 10, 12);
}

struct Drawing
{
    int size;
    std::function<void(QPainter &, const Inks &)> draw;
};

const std::map<QString, Drawing> &Drawings()
{
    static const std::map<QString, Drawing> drawings = {
        {QStringLiteral("Bold"), {kToggle, [](QPainter &p, const Inks &k) { Letters(p, k, QStringLiteral("B"), 13, true, false, false); }}},
        {QStringLiteral("Italic"), {kToggle, [](QPainter &p, const Inks &k) { Letters(p, k, QStringLiteral("I"), 13, false, true, false); }}},
        {QStringLiteral("Underline"), {kToggle, [](QPainter &p, const Inks &k) { Letters(p, k, QStringLiteral("U"), 12, false, false, true); }}},
        {QStringLiteral("SmallCaps"), {kToggle, [](QPainter &p, const Inks &k) { Letters(p, k, QStringLiteral("Aa"), 10, false, false, false); }}},
        {QStringLiteral("Attach"),
         {kToggle,
          [](QPainter &p, const Inks &k) {
              Page(p, k);
              p.setPen(QPen(k.mark, 2));
              p.drawLine(7, 4, 7, 10);
              p.drawLine(4, 7, 10, 7);
          }}},
        {QStringLiteral("Absolute"),
         {kToggle,
          [](QPainter &p, const Inks &k) {
              Page(p, k);
              p.setPen(k.mark);
              p.setBrush(k.mark);
              p.drawRect(3, 2, 4, 4);
          }}},
        {QStringLiteral("Invisible"),
         {kToggle,
          [](QPainter &p, const Inks &k) {
              p.setPen(QPen(k.faint, 1, Qt::DotLine));
              p.drawRect(2, 3, 10, 8);
          }}},
        {QStringLiteral("Hidden"),
         {kToggle,
          [](QPainter &p, const Inks &k) {
              p.setPen(QPen(k.faint, 1, Qt::DotLine));
              p.drawRect(2, 3, 10, 8);
              // A fixed red strike, the same on any theme, across the same dotted frame that
              // Invisible draws.
              p.setPen(QPen(QColor(200, 30, 30), 2));
              p.drawLine(2, 12, 12, 2);
          }}},
        {QStringLiteral("BreakBefore"),
         {kToggle,
          [](QPainter &p, const Inks &k) {
              // The dashed rule in the link colour marks the break: above the three text lines
              // here, below them in BreakAfter.
              p.setPen(QPen(k.mark, 1, Qt::DashLine));
              p.drawLine(0, 3, 14, 3);
              p.setPen(k.ink);
              for (int y = 6; y <= 12; y += 3)
                  p.drawLine(2, y, 12, y);
          }}},
        {QStringLiteral("BreakAfter"),
         {kToggle,
          [](QPainter &p, const Inks &k) {
              p.setPen(k.ink);
              for (int y = 2; y <= 8; y += 3)
                  p.drawLine(2, y, 12, y);
              p.setPen(QPen(k.mark, 1, Qt::DashLine));
              p.drawLine(0, 11, 14, 11);
          }}},
        {QStringLiteral("left"),
         {kAlignment,
          [](QPainter &p, const Inks &k) {
              // Each row holds the x where one line starts and ends; full and short rows
              // alternate, and where the short rows sit sets the alignment.
              const int lines[5][2] = {{2, 13}, {2, 9}, {2, 13}, {2, 9}, {2, 13}};
              TextLines(p, k, lines);
          }}},
        {QStringLiteral("center"),
         {kAlignment,
          [](QPainter &p, const Inks &k) {
              const int lines[5][2] = {{2, 13}, {4, 11}, {2, 13}, {4, 11}, {2, 13}};
              TextLines(p, k, lines);
          }}},
        {QStringLiteral("right"),
         {kAlignment,
          [](QPainter &p, const Inks &k) {
              const int lines[5][2] = {{2, 13}, {6, 13}, {2, 13}, {6, 13}, {2, 13}};
              TextLines(p, k, lines);
          }}},
        {QStringLiteral("justify"),
         {kAlignment,
          [](QPainter &p, const Inks &k) {
              const int lines[5][2] = {{2, 13}, {2, 13}, {2, 13}, {2, 13}, {2, 13}};
              TextLines(p, k, lines);
          }}},
    };
    return drawings;
}

} // namespace

QPixmap Picture(const QString &key, const QPalette &palette)
{
    // An unknown key gives a null pixmap.
    const auto found = Drawings().find(key);
    if (found == Drawings().end())
        return {};
    QColor faint = palette.color(QPalette::ButtonText);
    // Button text at 55 % opacity, so the faint ink follows the theme like the other inks.
    faint.setAlphaF(0.55f);
    const Inks inks{palette.color(QPalette::ButtonText), palette.color(QPalette::Link), faint,
                    palette.color(QPalette::Base)};
    // Sized by the drawing's own entry, then made transparent, since a new pixmap's contents are
    // uninitialised.
    QPixmap picture(found->second.size, found->second.size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    found->second.draw(painter, inks);
    return picture;
}

} // namespace EditorIcons
