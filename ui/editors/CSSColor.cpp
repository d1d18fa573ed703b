#include "ui/editors/CSSColor.h"

#include "model/TextHelpers.h"
#include "ui/widgets/ColorValues.h"
#include "ui/widgets/TovelSwatch.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionFrame>

CSSColor::CSSColor(StyleWriteBack &writeBack, QWidget *parent)
    : PropertyEditor(writeBack, parent), ColorSwatch(new TovelSwatch(this)),
      ColorBox(new QLineEdit(this))
{
    setFixedSize(FixedSize);
    CheckBox->setGeometry(0, 0, 73, 21);
    ColorSwatch->setObjectName(QStringLiteral("ColorSwatch"));
    ColorSwatch->setGeometry(78, 2, 17, 17);
    ColorSwatch->setSize(17);
    ColorSwatch->setColors(QStringLiteral("#000000"));
    connect(ColorSwatch, &TovelSwatch::Change, this,
            [this](int, const QString &, const QString &hexColor) { SwatchDropped(hexColor); });
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->setGeometry(96, 0, 56, 21);
    ColorBox->setText(QStringLiteral("#000000"));
    ColorValues::SetEditMargins(ColorBox);
    FitColorText();
    connect(ColorBox, &QLineEdit::textEdited, this, &CSSColor::Typed);
    // Drops and the focus are the editor's to handle.
    ColorBox->installEventFilter(this);
    ReadProperties({});
}

void CSSColor::FitColorText()
{
    // A colour text as the editor writes it, in lower case, whole in the field's 56 pixels.
    Narrow(ColorBox, [this] {
        QStyle *style = ColorBox->style();
        QStyleOptionFrame frame;
        frame.initFrom(ColorBox);
        frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, ColorBox);
        const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &frame, ColorBox)
                                   .marginsRemoved(ColorBox->textMargins());
        // The field keeps two pixels either side of its text, and the cursor after it.
        const QFontMetricsF metrics(ColorBox->font());
        return metrics.horizontalAdvance(QStringLiteral("#000000")) + 2 * 2 + 2 <= contents.width();
    });
}

void CSSColor::changeEvent(QEvent *event)
{
    PropertyEditor::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitColorText();
}

QString CSSColor::Value() const
{
    return ColorBox->text();
}

void CSSColor::setValue(const QString &value)
{
    if (value == ColorBox->text())
        return;
    const auto loading = Loading();
    ColorBox->setText(TextHelpers::TrimSpaces(value).toString().toLower());
    ShowSwatch();
}

void CSSColor::ShowSwatch()
{
    // The swatch shows the colour the whole text names, in any form a stylesheet writes it,
    // black for anything that is not a colour; the text itself stays as it is.
    ColorSwatch->setColor(ColorValues::CssTextToColor(ColorBox->text()));
}

void CSSColor::Typed()
{
    if (!Ignoring())
        ShowSwatch();
    Edited(true);
}

void CSSColor::SwatchDropped(const QString &hexColor)
{
    {
        const auto loading = Loading();
        ColorBox->setText(hexColor.toLower());
        ColorBox->selectAll();
    }
    Edited(false);
}

void CSSColor::ShowValue(const QString &value)
{
    ColorBox->setText(value.toLower());
    ShowSwatch();
}

const std::vector<PropertyEditor::ConfigKey> &CSSColor::ConfigKeys() const
{
    static const std::vector<ConfigKey> keys = {
        {"Value", QStringLiteral("#000000")},
        {"Checked", false},
        {"AttributeName", QString()},
        {"Caption", tr("Color:")},
    };
    return keys;
}

void CSSColor::NamesChanged()
{
    const QString name = WithoutAccessKey(Caption());
    ColorBox->setAccessibleName(name);
    ColorSwatch->setAccessibleName(tr("%1 swatch").arg(name));
}

namespace {

// Text of the data's own: the text Qt makes of a list of files does not count.
bool OffersText(const QMimeData *data)
{
    return data->hasFormat(QStringLiteral("text/plain"))
           || data->hasFormat(QStringLiteral("text/plain;charset=utf-8"));
}

} // namespace

bool CSSColor::ColorBoxDrag(QDropEvent *event)
{
    if (!OffersText(event->mimeData())) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void CSSColor::ColorBoxDrop(QDropEvent *event)
{
    if (!ColorBoxDrag(event))
        return;
    ColorBox->setText(event->mimeData()->text());
    Typed();
}

bool CSSColor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ColorBox)
        return PropertyEditor::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        ColorBoxDrag(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Drop:
        ColorBoxDrop(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::FocusIn:
        // A click goes on to place the cursor; Tab and the access key keep the selection.
        ColorBox->selectAll();
        return false;
    default:
        return false;
    }
}
