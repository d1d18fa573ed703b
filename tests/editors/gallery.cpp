// Shows every property editor at its fixed size, ticked and cleared, and saves a picture of
// them, for looking at by eye:
//   tovel_editor_gallery OUT.png            (QT_SCALE_FACTOR=2 for 200 %)

#include "app/AppState.h"
#include "model/StyleSheetObject.h"
#include "support/RecordingWriteBack.h"
#include "support/SilentPrompts.h"
#include "ui/editors/CSSBorder.h"
#include "ui/editors/CSSCheck.h"
#include "ui/editors/CSSColor.h"
#include "ui/editors/CSSPosition.h"
#include "ui/editors/CSSText.h"
#include "ui/editors/PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The text editors whose captions have the least room on the pages, at their page sizes.
const struct
{
    // The mnemonic caption, with & before the access letter.
    const char *caption;
    const char *attribute;
    // Passed to setIndent.
    int indent;
    // The editor's width on its page; each editor is 21 pixels high.
    int width;
} kTexts[] = {
    {"F&ont:", "font-family", 80, 257}, {"Sc&ript:", "vertical-align", 62, 126},
    {"Le&tter:", "letter-spacing", 62, 126}, {"Hei&ght:", "height", 60, 121},
    {"&Z-index:", "z-index", 60, 121},  {"&Cursor:", "cursor", 96, 176},
    {"Position:", "list-style-position", 61, 126}, {"Padding:", "padding", 64, 126},
};

// A 16 by 16 "B" drawn in the editors' font, made bold, at 13 pixels.
QPixmap BoldIcon()
{
    QPixmap icon(16, 16);
    // A new QPixmap holds no defined pixels, so it is cleared first to leave only the letter
    // opaque.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    QFont font = PropertyEditor::EditorFont();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("B"));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SilentPrompts prompts;
    AppState state;
    state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(state, prompts);
    StyleObject *style = state.CurrentStyleSheet->Add(QStringLiteral("p"));
    // Holds a value for every attribute the "ticked" column binds, so each editor there shows a
    // set value.
    style->setCode(QStringLiteral(
        "p {font-family: Verdana, Arial, Sans-Serif; vertical-align: super; letter-spacing: 1pt;"
        " height: 100px; z-index: 10; cursor: pointer; list-style-position: inside;"
        " padding: 4px; color: #2080D0; font-weight: bold; font-style: normal;"
        " background-position: top left; border-top-width: 2px; border-top-style: solid;"
        " border-top-color: #FF0000; margin-top: 8px}"));
    state.CurrentStyle = style;
    RecordingWriteBack writeBack(state);

    QWidget sheet;
    // The column heads use the editors' font, so the picture shows the font the editors are drawn
    // with.
    sheet.setFont(PropertyEditor::EditorFont());
    const QStringList columnHeads = {QStringLiteral("ticked"), QStringLiteral("cleared")};
    int bottom = 0;
    // Each kind twice: bound to attributes the style has, then to ones it lacks.
    for (int column = 0; column < 2; ++column) {
        // The columns start at x 8 and 280.
        const int x = 8 + 272 * column;
        const bool ticked = column == 0;
        auto *head = new QLabel(columnHeads[column], &sheet);
        head->setGeometry(x, 2, 200, 14);
        // Rows start just below the heads, which span y 2 to 16.
        int y = 18;
        for (const auto &row : kTexts) {
            auto *text = new CSSText(writeBack, &sheet);
            text->setCaption(QString::fromLatin1(row.caption));
            text->setIndent(row.indent);
            text->setList(QStringLiteral("(none)|1px"));
            // "absent" is not in the style, so the editors in the cleared column have no value.
            text->setAttributeName(ticked ? QString::fromLatin1(row.attribute) : QStringLiteral("absent"));
            text->setGeometry(x, y, row.width, 21);
            text->Update();
            // Rows are 21 high with a 3 pixel gap between them.
            y += 24;
        }
        auto *color = new CSSColor(writeBack, &sheet);
        color->setCaption(QStringLiteral("&Color:"));
        color->setAttributeName(ticked ? QStringLiteral("color") : QStringLiteral("absent"));
        color->move(x, y);
        color->Update();

        // Toggles: pressed, released, and released under the pointer.
        const char *toggles[] = {"font-weight", "font-style", "font-style"};
        // font-weight is bold, matching the true value, so the first toggle shows pressed;
        // font-style is normal, so the other two show released.
        for (int i = 0; i < 3; ++i) {
            auto *check = new CSSCheck(writeBack, &sheet);
            check->setIcon(BoldIcon());
            check->setTrueValue(QStringLiteral("bold"));
            check->setAttributeName(ticked ? QString::fromLatin1(toggles[i]) : QStringLiteral("absent"));
            check->move(x + 40 * i, y + 25);
            check->Update();
            if (i == 2) {
                // Only the third toggle is hovered, at (28, 9) in its own coordinates.
                QMouseEvent hover(QEvent::MouseMove, QPointF(28, 9), QPointF(28, 9), Qt::NoButton,
                                  Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(check, &hover);
            }
        }
        // The toggles sit 25 below the colour editor, and the position editor goes 48 below it.
        y += 48;

        auto *position = new CSSPosition(writeBack, &sheet);
        position->setCaption(QStringLiteral("&Position:"));
        position->setAttributeName(ticked ? QStringLiteral("background-position") : QStringLiteral("absent"));
        position->move(x, y);
        position->Update();
        // Both columns reach the same y, so the value left by the last column stands for both.
        bottom = y + 66 + 8;
    }

    // The border editor with the top side chosen, as a click on its strip chooses it.
    auto *border = new CSSBorder(writeBack, &sheet);
    border->move(8, bottom);
    border->Update();
    // The point is in BorderChooser's own coordinates.
    const QPointF onTop(42, 7);
    QMouseEvent press(QEvent::MouseButtonPress, onTop, onTop, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, onTop, onTop, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // The press and release go straight to the chooser, as a click would.
    QApplication::sendEvent(border->BorderChooser, &press);
    QApplication::sendEvent(border->BorderChooser, &release);
    // The width of 560 covers the second column, which starts at 280 and holds editors up to 257
    // wide.
    sheet.resize(560, bottom + 161 + 8);

    sheet.show();
    // Lets the queued show and paint events run, so the grab sees the laid-out widgets.
    app.processEvents();
    // Without an argument the picture is saved as editors.png.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("editors.png");
    // Exits with 1 if the picture could not be saved.
    return sheet.grab().save(out) ? 0 : 1;
}
