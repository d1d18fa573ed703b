// Shows the raw CSS page and the colour area on two editor panels and saves a picture of them,
// for looking at by eye:
//   tovel_pages_gallery OUT.png            (QT_SCALE_FACTOR=2 for 200 %)
// The left panel is as loaded; on the right an edit is pending, a colour has been picked and
// two spare cells hold colours.

#include "app/AppState.h"
#include "app/Desktop.h"
#include "model/StyleSheetObject.h"
#include "support/RecordingWriteBack.h"
#include "support/SilentPrompts.h"
#include "ui/main/ToolbarIcons.h"
#include "ui/pages/ColorArea.h"
#include "ui/pages/RawCssPage.h"
#include "ui/widgets/ColorTextBox.h"
#include "ui/widgets/TovelSwatch.h"

#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class NoDesktop : public Desktop
{
public:
    bool OpenUrl(const QString &) override { return false; }
    bool OpenInBrowser(const QString &) override { return false; }
    bool StartProgram(const QString &, const QStringList &) override { return false; }
    QString ClipboardText() const override { return QString(); }
};

struct Panel
{
    QFrame *frame;
    RawCssPage *page;
    ColorArea *area;
};

Panel MakePanel(StyleWriteBack &writeBack, Desktop &desktop, QWidget *window, int left)
{
    auto *frame = new QFrame(window);
    frame->setGeometry(left, 0, 264, 277);
    // Page 6 as the window holds it: filled, and beneath the colour area made after it.
    auto *page6 = new QFrame(frame);
    page6->setAutoFillBackground(true);
    page6->setGeometry(0, 45, 265, 161);
    auto *page = new RawCssPage(writeBack, page6);
    page->Load();
    auto *area = new ColorArea(desktop, [](const QColor &, QWidget *) { return QColor(); }, frame);
    area->setPaletteIcon(ToolbarIcons::Icon(QStringLiteral("TovelPalette")));
    return {frame, page, area};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Nothing the gallery does may touch the user's own registry store.
    QTemporaryDir registry;
    qputenv("TOVELSTYLE_REGISTRY_DIR", registry.path().toLocal8Bit());

    SilentPrompts prompts;
    AppState state;
    state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(state, prompts);
    StyleObject *style = state.CurrentStyleSheet->Add(QStringLiteral("h1.title a:hover"));
    style->setDeclarations(QStringLiteral(
        "font-family: Georgia, Times New Roman, Serif; font-size: 12pt; color: #2080d0; "
        "background: url( images/banner-background.png ) no-repeat; margin: 0 4px"));
    state.CurrentStyle = style;

    RecordingWriteBack writeBack(state);
    NoDesktop desktop;
    QWidget window;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    window.setFont(font);
    window.resize(264 * 2 + 8, 277);
    MakePanel(writeBack, desktop, &window, 0);
    const Panel pending = MakePanel(writeBack, desktop, &window, 264 + 8);

    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    pending.page->AllStylesBox->setFocus();
    pending.page->AllStylesBox->moveCursor(QTextCursor::End);
    QTest::keyClick(pending.page->AllStylesBox, Qt::Key_Return);
    QTest::keyClicks(pending.page->AllStylesBox, QStringLiteral("text-align: center;"));
    QTest::mouseClick(pending.area->Palette, Qt::LeftButton, Qt::NoModifier,
                      pending.area->Palette->CellRect(9).center());
    pending.area->TempColors->setColors(
        QStringLiteral("#FF8000|#FFFFFF|#FFFFFF|#2080D0|#FFFFFF|#FFFFFF|#FFFFFF|#FFFFFF"));
    app.processEvents();

    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("pages.png");
    return window.grab().save(out) ? 0 : 1;
}
