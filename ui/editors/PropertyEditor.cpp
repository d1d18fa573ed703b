/*
 * Holds what every property editor shares: the tick box with its caption, the link to the current
 * style through StyleWriteBack, and the saving and restoring of settings. Values come in through
 * Update, which reads the style attribute and shows it under the loading flag. They go out through
 * Edited or WriteShown to WriteBack, which writes the attribute and emits Change. The loading flag
 * keeps changes the editor makes itself from being written back. ReadProperties and
 * WriteProperties walk the subclass's ConfigKeys and use Qt properties by name.
 */
#include "ui/editors/PropertyEditor.h"

#include "model/StyleObject.h"
#include "ui/editors/StyleWriteBack.h"

#include <QCheckBox>
#include <QEvent>
#include <QPixmap>

PropertyEditor::PropertyEditor(StyleWriteBack &writeBack, QWidget *parent)
    : QWidget(parent), CheckBox(new QCheckBox(this)), m_writeBack(writeBack)
{
    // Every editor uses the same font; Narrow later changes only its stretch, for the tick box.
    setFont(EditorFont());
    CheckBox->setObjectName(QStringLiteral("CheckBox"));
    CheckBox->setToolTip(tr("Check to enable this property."));
    CheckBox->setAccessibleDescription(CheckBox->toolTip());
    // Ticking the box from code reaches the handler as a click does; the loading flag keeps
    // the editor's own ticks from being written back.
    connect(CheckBox, &QCheckBox::toggled, this, [this] {
        if (!Ignoring())
            CheckBoxClicked();
    });
}

void PropertyEditor::setAttributeName(const QString &name)
{
    m_attributeName = name;
    // Lets the subclass refresh names that depend on the attribute.
    NamesChanged();
}

bool PropertyEditor::Checked() const
{
    return CheckBox->isChecked();
}

void PropertyEditor::setChecked(bool checked)
{
    CheckBox->setChecked(checked);
}

QString PropertyEditor::Caption() const
{
    return CheckBox->text();
}

void PropertyEditor::setCaption(const QString &caption)
{
    CheckBox->setText(caption);
    // The new text may be wider than the tick box, so the caption is fitted before the names are
    // refreshed.
    FitCaption();
    NamesChanged();
}

void PropertyEditor::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitCaption();
}

void PropertyEditor::FitCaption()
{
    if (CheckBox->text().isEmpty())
        return;
    // Narrow narrows the tick box's font in steps until its preferred width fits its current
    // width.
    Narrow(CheckBox, [this] { return CheckBox->sizeHint().width() <= CheckBox->width(); });
}

void PropertyEditor::Narrow(QWidget *control, const std::function<bool()> &fits)
{
    constexpr int narrowest = 75; // percent; narrower letters would be hard to read
    // Each call starts again from the parent's font at full width, so a caption that later fits
    // gets its normal letters back.
    QFont narrowed = control->parentWidget()->font();
    for (int stretch = 100; stretch >= narrowest; stretch -= 5) {
        narrowed.setStretch(stretch);
        control->setFont(narrowed);
        // The stretches tried are 100, 95, 90, 85, 80 and 75 percent; if none fits, 75 stays.
        if (fits())
            return;
    }
}

bool PropertyEditor::HasStyle() const
{
    return m_writeBack.CurrentStyle() != nullptr;
}

QString PropertyEditor::StyleValue() const
{
    const StyleObject *style = m_writeBack.CurrentStyle();
    return style ? style->Style(m_attributeName) : QString();
}

void PropertyEditor::Update()
{
    // The flag is set before the early return. With no style, the editor keeps what it shows.
    const auto loading = Loading();
    if (!HasStyle())
        return;
    const QString value = StyleValue();
    // An empty value means the attribute is absent, so the tick box is cleared.
    CheckBox->setChecked(!value.isEmpty());
    ShowValue(value);
    update();
}

void PropertyEditor::Edited(bool wait)
{
    if (Ignoring())
        return;
    {
        // The tick is set under the flag, so the toggled handler does not write as well. The
        // braces end the flag before WriteBack.
        const auto loading = Loading();
        CheckBox->setChecked(true);
    }
    // wait is passed through unchanged; CSSText passes true for typed text and false for a pick.
    WriteBack(ShownValue(), wait);
}

void PropertyEditor::WriteShown()
{
    // An unticked box writes an empty value, as Picked does for an item in brackets.
    WriteBack(CheckBox->isChecked() ? ShownValue() : QString(), false);
}

void PropertyEditor::WriteBack(const QString &value, bool wait)
{
    // Change tells the window the document was modified; with no style nothing was.
    if (!HasStyle())
        return;
    m_writeBack.UpdateStyle(m_attributeName, value, wait);
    Q_EMIT Change();
}

namespace {

bool IsDefault(const QVariant &value, const QVariant &fallback)
{
    // A picture has no equality; none is the only default a picture has.
    if (fallback.metaType() == QMetaType::fromType<QPixmap>())
        return value.value<QPixmap>().isNull();
    // Other values compare by QVariant equality.
    return value == fallback;
}

} // namespace

void PropertyEditor::WriteProperties(QVariantMap &bag) const
{
    for (const ConfigKey &key : ConfigKeys()) {
        const QVariant value = property(key.name);
        // Only settings that differ from their fallback are saved; ReadProperties restores the
        // fallback for a missing key, so the round trip keeps every value.
        if (!IsDefault(value, key.fallback))
            bag.insert(QString::fromLatin1(key.name), value);
    }
}

void PropertyEditor::ReadProperties(const QVariantMap &bag)
{
    // Setting Checked toggles the tick box; the flag keeps that from being written back.
    const auto loading = Loading();
    for (const ConfigKey &key : ConfigKeys())
        setProperty(key.name, bag.value(QString::fromLatin1(key.name), key.fallback));
    // Runs after all the properties are set, so a layout can use Indent and the others together.
    Restored();
}

QFont PropertyEditor::EditorFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

QString PropertyEditor::WithoutAccessKey(const QString &caption)
{
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is an ampersand of the caption's own.
        if (caption[i] == u'&') {
            // "&&" becomes one "&", and any other "&" is dropped: "Save && &Quit" gives "Save &
            // Quit".
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                name.append(caption[++i]);
            continue;
        }
        name.append(caption[i]);
    }
    return name;
}
