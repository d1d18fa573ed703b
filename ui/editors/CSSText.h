#pragma once

#include "ui/editors/PropertyEditor.h"

class QComboBox;

// Edits an attribute whose value is free text with a few suggestions: a tick box with a caption
// and an editable drop-down list whose edit text is the value. Typing writes every keystroke
// and lets the preview wait for a pause; picking from the list writes at once, and an item in
// brackets, such as "(none)", removes the attribute.
class CSSText : public PropertyEditor
{
    Q_OBJECT
    Q_PROPERTY(QString Value READ Value WRITE setValue)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(QString AttributeName READ AttributeName WRITE setAttributeName)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(int Indent READ Indent WRITE setIndent)
    Q_PROPERTY(QString List READ List WRITE setList)

public:
    static constexpr int MinimumWidth = 110;
    static constexpr int Height = 21;

    CSSText(StyleWriteBack &writeBack, QWidget *parent = nullptr);

    QComboBox *const TextBox;

    QString Value() const;
    // Shows the text, trimmed, without writing it back; the tick box stays as it is.
    void setValue(const QString &value);
    QString ToolTipText() const;
    void setToolTipText(const QString &text);
    // The left edge of the drop-down and the width of the tick box, in pixels.
    int Indent() const { return m_indent; }
    void setIndent(int indent);
    // The drop-down's items, separated by "|"; "(none)" when there are none.
    QString List() const { return m_list; }
    void setList(const QString &list);

    const std::vector<ConfigKey> &ConfigKeys() const override;

    QSize sizeHint() const override { return QSize(190, Height); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    QString ShownValue() const override { return Value(); }
    void ShowValue(const QString &value) override;
    void Restored() override;
    void NamesChanged() override;

private:
    void WidenList();
    void Picked();
    void Layout();

    int m_indent = 80;
    QString m_list;
};
