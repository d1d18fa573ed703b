// Shows the widgets side by side and saves a picture of them, for looking at by eye:
//   tovel_widget_gallery OUT.png            (QT_SCALE_FACTOR=2 for 200 %)

#include "ui/widgets/ActiveCheck.h"
#include "ui/widgets/ColorValues.h"
#include "ui/widgets/TovelDivider.h"
#include "ui/widgets/TovelSwatch.h"

#include <QApplication>
#include <QPainter>

// Lays dividers, alignment buttons and swatches into a 300x170 window, grabs it and saves it to
// argv[1] or gallery.png, returning 0 only when the save worked.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFont(QFont(QStringLiteral("Tahoma"), 8));
    window.resize(300, 170);

    auto *divider = new TovelDivider(&window);
    divider->setGeometry(8, 8, 265, 17);
    divider->setCaption(QStringLiteral("List properties:"));
    auto *bold = new TovelDivider(&window);
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    bold->setGeometry(8, 30, 265, 17);
    bold->setCaption(QStringLiteral("Uniform border:"));
    // Two pixels wide and 150 high, this one is the vertical divider at the window's right.
    auto *vertical = new TovelDivider(&window);
    vertical->setGeometry(280, 8, 2, 150);

    const char *tags[] = {"left", "center", "right", "justify"};
    // Four buttons 24 pixels apart; each picture is four 1-pixel lines spaced 3 pixels apart from
    // y = 3.
    for (int i = 0; i < 4; ++i) {
        auto *check = new ActiveCheck(&window);
        check->setGeometry(8 + 24 * i, 56, 21, 21);
        check->setBackColor(ColorValues::SystemColorNumber(ColorValues::ButtonFace));
        QPixmap picture(16, 16);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const int widths[4][4] = {{12, 8, 12, 8}, {12, 8, 12, 8}, {12, 8, 12, 8}, {12, 12, 12, 12}};
        for (int line = 0; line < 4; ++line) {
            const int w = widths[i][line];
            // Left lines start at 2, centred ones at (16 - w) / 2 and right ones end at 14.
            // Example w = 8: centred x = 4, right x = 6.
            const int x = i == 1 ? (16 - w) / 2 : i == 2 ? 14 - w : 2;
            painter.fillRect(x, 3 + 3 * line, w, 1, Qt::black);
        }
        painter.end();
        check->setPicture(picture);
        check->setObjectName(QString::fromLatin1(tags[i]));
        // The first shows the checked state and the last the disabled one.
        if (i == 0)
            check->setValue(true);
        if (i == 3)
            check->setEnabled(false);
    }

    auto *palette = new TovelSwatch(&window);
    palette->setColors(QStringLiteral(
        "#800000|#604800|#808000|#008000|#008080|#000080|#800080|#000000|#FF0000|#FF8000|#FFFF00|"
        "#00FF00|#00FFFF|#0000FF|#FF00FF|#808080|#FF8080|#FFC000|#FFFF80|#80FFC0|#C0E0FF|#2080D0|"
        "#FF80FF|#C0C0C0|#FFC0C0|#FFF000|#FFFFE0|#E0FFE0|#C0E0FF|#30C0FF|#F0C0FF|#FFFFFF"));
    // 16 columns by 2 rows of 16-pixel cells make 256x32, the geometry set below.
    palette->setColumns(16);
    palette->setRows(2);
    palette->setSize(16);
    palette->setGeometry(8, 88, 256, 32);
    auto *custom = new TovelSwatch(&window);
    custom->setSize(40);
    custom->setColors(QStringLiteral("#2080D0"));
    custom->setGeometry(8, 124, 40, 40);

    window.show();
    // Lets the events queued by show run before the window is grabbed.
    app.processEvents();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery.png");
    return window.grab().save(out) ? 0 : 1;
}
