/*
 * Builds the fixed-size About dialog from labels at fixed places and paints the rest behind them.
 * paintEvent draws the banner, the pale box the notice and website sit in, and the red cross
 * beside Close, using the same rectangles the labels are placed against. The website link opens
 * its own text through ShellOpen on the desktop given to the constructor, and Close accepts the
 * dialog.
 */
#include "ui/main/AboutForm.h"

#include "app/Desktop.h"
#include "app/ProductInfo.h"
#include "app/ShellOpen.h"
#include "ui/widgets/LinkLabel.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Shared with paintEvent. The notice and website labels are placed inside kYellowBox, which starts
// at x 16 and y 120.
const QRect kBanner(0, 0, 500, 100);
const QRect kYellowBox(16, 120, 465, 129);

QString WebsiteTip()
{
    return AboutForm::tr("Click here to visit the Fernbrook Software website.");
}

QFont Tahoma(qreal points, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The label takes the tooltip text colour because it sits on the box painted in the tooltip base
// colour. It wraps and aligns top-left inside its fixed rectangle.
QLabel *TipLabel(const QString &text, const QRect &place, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    label->setPalette(colours);
    return label;
}

} // namespace

AboutForm::AboutForm(Desktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_desktop(desktop)
{
    setWindowTitle(tr("About TovelStyle"));
    setFixedSize(500, 291);
    setFont(Tahoma(8.25, false));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(colours);
    // Makes the background take the window colour set just above.
    setAutoFillBackground(true);

    TipLabel(tr("TovelStyle is freeware: you may use and share it at no charge.\n"
                "Copyright \u00A9 Fernbrook Software. All rights reserved."),
             QRect(32, 136, 428, 33), this);
    TipLabel(QString(), QRect(32, 184, 428, 17), this);
    QLabel *website = TipLabel(tr("Website:"), QRect(48, 216, 59, 16), this);
    website->setFont(Tahoma(9, true));
    website->setToolTip(WebsiteTip());

    WebLink = new LinkLabel(ProductInfo::MakerWebsite(), this);
    WebLink->setFont([&] {
        QFont font = Tahoma(9, true);
        font.setUnderline(true);
        return font;
    }());
    // The design sizes suit Tahoma; wider fallback faces get the room their text needs.
    WebLink->setGeometry(128, 216, 147, 16);
    // Keeps at least the design size and grows to the size hint: a hint 160 pixels wide gives 160,
    // and one 120 wide keeps 147.
    WebLink->resize(qMax(147, WebLink->sizeHint().width()), qMax(16, WebLink->sizeHint().height()));
    WebLink->setToolTip(WebsiteTip());
    connect(WebLink, &LinkLabel::Click, this, [this] { ShellOpen(m_desktop, WebLink->text()); });

    VersionLabel = new QLabel(ProductInfo::VersionText(), this);
    VersionLabel->setFont(Tahoma(8.25, true));
    QPalette black = VersionLabel->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    VersionLabel->setPalette(black);
    VersionLabel->move(16, 264);
    // Sized to the version text's own width and height.
    VersionLabel->adjustSize();

    CloseButton = new LinkLabel(tr("Close"), this);
    CloseButton->setFont([&] {
        QFont font = Tahoma(8.25, true);
        font.setUnderline(true);
        return font;
    }());
    CloseButton->setGeometry(448, 264, 30, 14);
    CloseButton->resize(qMax(30, CloseButton->sizeHint().width()),
                        qMax(14, CloseButton->sizeHint().height()));
    // Takes the website link's cursor, so both links show the same pointer.
    CloseButton->setCursor(WebLink->cursor());
    connect(CloseButton, &LinkLabel::Click, this, &QDialog::accept);
}

void AboutForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The banner: the program's name in large white letters on dark blue, the maker above it.
    QLinearGradient blue(kBanner.topLeft(), kBanner.bottomRight());
    blue.setColorAt(0, QColor(8, 24, 72));
    blue.setColorAt(1, QColor(24, 64, 140));
    painter.fillRect(kBanner, blue);
    painter.setPen(Qt::white);
    painter.setFont(Tahoma(9, false));
    painter.drawText(kBanner.adjusted(0, 10, -16, 0), Qt::AlignRight | Qt::AlignTop,
                     tr("Fernbrook Software"));
    painter.setFont(Tahoma(30, true));
    painter.drawText(kBanner.adjusted(24, 0, 0, -8), Qt::AlignLeft | Qt::AlignBottom,
                     tr("TovelStyle"));

    painter.setPen(palette().color(QPalette::Dark));
    // A dark line along the banner's lower edge; the banner fills rows 0 to 99.
    painter.drawLine(0, 100, 504, 100);
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    // Shrunk by one pixel on the right and bottom because a one-pixel outline is drawn one pixel
    // beyond the rectangle's far edges. This keeps the box within kYellowBox.
    painter.drawRect(kYellowBox.adjusted(0, 0, -1, -1));

    // The small red cross beside Close.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 30, 30), 2.5));
    // Each stroke spans 12 pixels, to the left of Close, which starts at x 448.
    painter.drawLine(QPointF(422, 264), QPointF(434, 276));
    painter.drawLine(QPointF(434, 264), QPointF(422, 276));
}
