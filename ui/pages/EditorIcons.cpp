#include "ui/pages/EditorIcons.h"

#include <QFont>
#include <QPainter>

#include <functional>
#include <map>

namespace EditorIcons {

namespace {

// Pictures keep their own colours on any palette, as pictures do.
const QColor kInk(40, 40, 40);
const QColor kBlue(30, 90, 200);
const QColor kGrey(150, 150, 150);

constexpr int kToggle = 15;
constexpr int kAlignment = 16;

void Letters(QPainter &p, const QString &text, int pixelSize, bool bold, bool italic,
             bool underline)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRect(0, 0, kToggle, kToggle), Qt::AlignCenter, text);
}

// Lines of text, each from left to right, as an alignment shows them.
void TextLines(QPainter &p, const int (&lines)[5][2])
{
    p.setPen(kInk);
    for (int i = 0; i < 5; ++i) {
        const int y = 3 + 5 * i / 2;
        p.drawLine(lines[i][0], y, lines[i][1], y);
    }
}

void Page(QPainter &p)
{
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 10, 12);
}

struct Drawing
{
    int size;
    std::function<void(QPainter &)> draw;
};

const std::map<QString, Drawing> &Drawings()
{
    static const std::map<QString, Drawing> drawings = {
        {QStringLiteral("Bold"), {kToggle, [](QPainter &p) { Letters(p, QStringLiteral("B"), 13, true, false, false); }}},
        {QStringLiteral("Italic"), {kToggle, [](QPainter &p) { Letters(p, QStringLiteral("I"), 13, false, true, false); }}},
        {QStringLiteral("Underline"), {kToggle, [](QPainter &p) { Letters(p, QStringLiteral("U"), 12, false, false, true); }}},
        {QStringLiteral("SmallCaps"), {kToggle, [](QPainter &p) { Letters(p, QStringLiteral("Aa"), 10, false, false, false); }}},
        {QStringLiteral("Attach"),
         {kToggle,
          [](QPainter &p) {
              Page(p);
              p.setPen(QPen(kBlue, 2));
              p.drawLine(7, 4, 7, 10);
              p.drawLine(4, 7, 10, 7);
          }}},
        {QStringLiteral("Absolute"),
         {kToggle,
          [](QPainter &p) {
              Page(p);
              p.setPen(kBlue);
              p.setBrush(kBlue);
              p.drawRect(3, 2, 4, 4);
          }}},
        {QStringLiteral("Invisible"),
         {kToggle,
          [](QPainter &p) {
              p.setPen(QPen(kGrey, 1, Qt::DotLine));
              p.drawRect(2, 3, 10, 8);
          }}},
        {QStringLiteral("Hidden"),
         {kToggle,
          [](QPainter &p) {
              p.setPen(QPen(kGrey, 1, Qt::DotLine));
              p.drawRect(2, 3, 10, 8);
              p.setPen(QPen(QColor(200, 30, 30), 2));
              p.drawLine(2, 12, 12, 2);
          }}},
        {QStringLiteral("BreakBefore"),
         {kToggle,
          [](QPainter &p) {
              p.setPen(QPen(kBlue, 1, Qt::DashLine));
              p.drawLine(0, 3, 14, 3);
              p.setPen(kInk);
              for (int y = 6; y <= 12; y += 3)
                  p.drawLine(2, y, 12, y);
          }}},
        {QStringLiteral("BreakAfter"),
         {kToggle,
          [](QPainter &p) {
              p.setPen(kInk);
              for (int y = 2; y <= 8; y += 3)
                  p.drawLine(2, y, 12, y);
              p.setPen(QPen(kBlue, 1, Qt::DashLine));
              p.drawLine(0, 11, 14, 11);
          }}},
        {QStringLiteral("left"),
         {kAlignment,
          [](QPainter &p) {
              const int lines[5][2] = {{2, 13}, {2, 9}, {2, 13}, {2, 9}, {2, 13}};
              TextLines(p, lines);
          }}},
        {QStringLiteral("center"),
         {kAlignment,
          [](QPainter &p) {
              const int lines[5][2] = {{2, 13}, {4, 11}, {2, 13}, {4, 11}, {2, 13}};
              TextLines(p, lines);
          }}},
        {QStringLiteral("right"),
         {kAlignment,
          [](QPainter &p) {
              const int lines[5][2] = {{2, 13}, {6, 13}, {2, 13}, {6, 13}, {2, 13}};
              TextLines(p, lines);
          }}},
        {QStringLiteral("justify"),
         {kAlignment,
          [](QPainter &p) {
              const int lines[5][2] = {{2, 13}, {2, 13}, {2, 13}, {2, 13}, {2, 13}};
              TextLines(p, lines);
          }}},
    };
    return drawings;
}

} // namespace

QPixmap Picture(const QString &key)
{
    const auto found = Drawings().find(key);
    if (found == Drawings().end())
        return {};
    QPixmap picture(found->second.size, found->second.size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    found->second.draw(painter);
    return picture;
}

} // namespace EditorIcons
