#include "ui/editors/CSSText.h"

#include "model/TextHelpers.h"
#include "ui/editors/TextBoxAccessible.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

CSSText::CSSText(StyleWriteBack &writeBack, QWidget *parent)
    : PropertyEditor(writeBack, parent), TextBox(new QComboBox(this))
{
    TextBoxAccessible::Install();
    setMinimumWidth(MinimumWidth);
    setFixedHeight(Height);
    TextBox->setObjectName(QStringLiteral("TextBox"));
    TextBox->setEditable(true);
    TextBox->setInsertPolicy(QComboBox::NoInsert);
    // What is typed is what is written: no completion fills in the rest of an item.
    TextBox->setCompleter(nullptr);
    // Only a pick from the list counts as one. The box on its own would also take typed text
    // that equals an item, once Enter is pressed or the focus leaves, for a pick of it: typed
    // "(none)" would then remove the attribute.
    QLineEdit *edit = TextBox->lineEdit();
    disconnect(edit, SIGNAL(editingFinished()), TextBox, nullptr);
    disconnect(edit, SIGNAL(returnPressed()), TextBox, nullptr);
    connect(edit, &QLineEdit::textEdited, this, [this] { Edited(true); });
    connect(TextBox, qOverload<int>(&QComboBox::activated), this, &CSSText::Picked);
    resize(sizeHint());
    ReadProperties({});
}

QString CSSText::Value() const
{
    return TextBox->currentText();
}

void CSSText::setValue(const QString &value)
{
    if (value == TextBox->currentText())
        return;
    const auto loading = Loading();
    TextBox->setEditText(TextHelpers::TrimSpaces(value).toString());
}

QString CSSText::ToolTipText() const
{
    return TextBox->toolTip();
}

void CSSText::setToolTipText(const QString &text)
{
    TextBox->setToolTip(text);
    TextBox->setAccessibleDescription(text);
}

void CSSText::setIndent(int indent)
{
    m_indent = indent;
    Layout();
}

void CSSText::WidenList()
{
    // The list opens as wide as its longest item, however narrow the field is.
    QAbstractItemView *list = TextBox->view();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar);
}

void CSSText::setList(const QString &list)
{
    if (list == m_list && TextBox->count() > 0)
        return;
    // The items change, the value does not: filling the box would show its first item.
    const QString shown = TextBox->currentText();
    TextBox->clear();
    const QStringView trimmed = TextHelpers::TrimSpaces(list);
    if (trimmed.isEmpty()) {
        TextBox->addItem(tr("(none)"));
    } else {
        for (QStringView item : trimmed.split(u'|'))
            TextBox->addItem(item.toString());
    }
    TextBox->setCurrentIndex(-1);
    TextBox->setEditText(shown);
    WidenList();
    m_list = list;
}

void CSSText::Picked()
{
    // An item in brackets stands for no value.
    if (!Ignoring() && TextBox->currentText().startsWith(u'(')) {
        const auto loading = Loading();
        TextBox->setEditText(QString());
    }
    Edited(false);
}

void CSSText::ShowValue(const QString &value)
{
    TextBox->setEditText(value);
}

const std::vector<PropertyEditor::ConfigKey> &CSSText::ConfigKeys() const
{
    static const std::vector<ConfigKey> keys = {
        {"Value", QString()},          {"List", QString()},
        {"Checked", false},            {"Caption", tr("Text:")},
        {"AttributeName", QString()},  {"ToolTipText", QString()},
        {"Indent", 80},
    };
    return keys;
}

void CSSText::Restored()
{
    Layout();
}

void CSSText::NamesChanged()
{
    // The field inside is where a screen reader's focus goes when the drop-down has it.
    const QString name = WithoutAccessKey(Caption());
    TextBox->setAccessibleName(name);
    TextBox->lineEdit()->setAccessibleName(name);
}

void CSSText::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void CSSText::Layout()
{
    // An indent beyond the width leaves the children where they were.
    const int boxWidth = width() - m_indent;
    if (m_indent < 0 || boxWidth < 0)
        return;
    CheckBox->setGeometry(0, 0, m_indent, Height);
    TextBox->setGeometry(m_indent, 0, boxWidth, Height);
    FitCaption();
}
