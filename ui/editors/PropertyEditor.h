#pragma once

#include <QFont>
#include <QScopedValueRollback>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class StyleWriteBack;

// What the text, colour, toggle and position editors share: the attribute they are bound to,
// the tick box that says whether the style has it, loading from the current style, writing a
// user's change back, the Change signal and the saved configuration.
//
// Ticking or clearing the tick box, by the user or through setChecked, writes the attribute
// (or removes it) and raises Change. While an editor loads itself it holds its loading flag,
// and then it takes no notification of its own controls for a user's edit; with no style
// current it writes nothing and raises nothing.
class PropertyEditor : public QWidget
{
    Q_OBJECT

public:
    // A saved configuration key: the property it restores, which has the key's name, and the
    // value a missing key gives.
    struct ConfigKey
    {
        const char *name;
        QVariant fallback;
    };

    QCheckBox *const CheckBox;

    QString AttributeName() const { return m_attributeName; }
    void setAttributeName(const QString &name);
    bool Checked() const;
    // Ticks or clears the tick box; when that changes it, it acts as the user's click would.
    void setChecked(bool checked);
    // The tick box's caption, for the editors that show one; "&" marks the access key.
    QString Caption() const;
    void setCaption(const QString &caption);

    // Loads the editor from the current style: the tick box says whether the style has the
    // attribute, the controls show its value. It writes nothing and raises no Change; with no
    // style current it leaves the editor as it is.
    void Update();

    // The saved keys, in the order they are restored.
    virtual const std::vector<ConfigKey> &ConfigKeys() const = 0;
    // Every key whose value differs from its default.
    void WriteProperties(QVariantMap &bag) const;
    // Every key on its own, a missing one taking its default; a value that its property does
    // not take is skipped. Restoring writes nothing to any style and raises no Change.
    void ReadProperties(const QVariantMap &bag);

    // The font every editor is drawn in.
    static QFont EditorFont();
    // A caption as a screen reader reads it: without the mark of its access key.
    static QString WithoutAccessKey(const QString &caption);

Q_SIGNALS:
    // Raised after a user's change has been written back to the style.
    void Change();

protected:
    PropertyEditor(StyleWriteBack &writeBack, QWidget *parent);

    // A new font is fitted to the places again.
    void changeEvent(QEvent *event) override;

    bool HasStyle() const;
    // The attribute's value in the current style, trimmed; empty when it has none.
    QString StyleValue() const;
    // True while notifications of the editor's own controls are not the user's edits: while it
    // loads itself, and while no style is current.
    bool Ignoring() const { return m_loading || !HasStyle(); }
    // Hands the value to the main window for the attribute, then raises Change. With no style
    // current, neither happens.
    void WriteBack(const QString &value, bool wait);

    // Narrows the caption's letters as far as it takes to show it whole in the tick box's
    // width: the places are made for the design font, and a wider face would be cut off.
    void FitCaption();
    // Narrows the control's letters, a step at a time, until its text fits; a little at most.
    static void Narrow(QWidget *control, const std::function<bool()> &fits);

    // What the controls show, as the editor writes it.
    virtual QString ShownValue() const = 0;
    // Puts a value of the style (trimmed, empty for none) into the controls; called while the
    // editor loads itself.
    virtual void ShowValue(const QString &value) = 0;
    // A user's edit in the editor's controls: the box is ticked and what they show is written,
    // to wait for the preview when wait is set. Nothing happens while Ignoring().
    void Edited(bool wait);
    // Writes what the controls show when the box is ticked, and removes the attribute when it
    // is clear.
    void WriteShown();

    // The tick box was ticked or cleared; not called while Ignoring(). It writes what the
    // controls show, or removes the attribute.
    virtual void CheckBoxClicked() { WriteShown(); }
    // Once a restore has set every key.
    virtual void Restored() {}
    // The attribute name or the caption changed: screen readers are told the new names.
    virtual void NamesChanged() {}

    // Held while the editor sets its own controls: their notifications are not the user's.
    [[nodiscard]] QScopedValueRollback<bool> Loading() { return QScopedValueRollback<bool>(m_loading, true); }

private:
    bool m_loading = false;
    StyleWriteBack &m_writeBack;
    QString m_attributeName;
};
