#pragma once

#include "ui/editors/PropertyEditor.h"

class QLineEdit;
class QMimeData;
class TovelSwatch;

// Edits a colour attribute: a tick box with a caption, a one-cell swatch that shows the colour
// and the colour text. Typed or dropped text is written as it stands and lets the preview wait
// for a pause; a colour dropped on the swatch is written at once, in lower case.
class CSSColor : public PropertyEditor
{
    Q_OBJECT
    Q_PROPERTY(QString Value READ Value WRITE setValue)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(QString AttributeName READ AttributeName WRITE setAttributeName)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    static constexpr QSize FixedSize{152, 21};

    CSSColor(StyleWriteBack &writeBack, QWidget *parent = nullptr);

    TovelSwatch *const ColorSwatch;
    QLineEdit *const ColorBox;

    QString Value() const;
    // Shows the text, trimmed and in lower case, without writing it back; the tick box stays
    // as it is.
    void setValue(const QString &value);

    const std::vector<ConfigKey> &ConfigKeys() const override;

    QSize sizeHint() const override { return FixedSize; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    QString ShownValue() const override { return Value(); }
    void ShowValue(const QString &value) override;
    void NamesChanged() override;

private:
    void Typed();
    void SwatchDropped(const QString &hexColor);
    // Whether text can be dropped on the colour text; a drop replaces the whole text.
    bool ColorBoxDrag(QDropEvent *event);
    void ColorBoxDrop(QDropEvent *event);
    void ShowSwatch();
    void FitColorText();
};
