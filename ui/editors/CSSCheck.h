#pragma once

#include "ui/editors/PropertyEditor.h"

#include <QPixmap>

#include <array>

// Edits an attribute offered as a two-way choice: a small flat button with a tick box on its
// left and an icon on its right. Pressed, the button stands for TrueValue, released for
// FalseValue; the tick box says whether the attribute is written at all.
class CSSCheck : public PropertyEditor
{
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "ToggleButton")
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(QPixmap Icon READ Icon WRITE setIcon)
    Q_PROPERTY(QString AttributeName READ AttributeName WRITE setAttributeName)
    Q_PROPERTY(QString TrueValue READ TrueValue WRITE setTrueValue)
    Q_PROPERTY(QString FalseValue READ FalseValue WRITE setFalseValue)

public:
    static constexpr QSize FixedSize{37, 19};

    // How the button looks: its edge, and whether its background is lightened.
    enum class Edge { None, Raised, Sunken };
    enum class Hold { No, Yes, Any };
    struct Look
    {
        bool pressed;
        bool over; // the pointer is over the button
        Hold held; // a mouse button went down on the control and is still down
        Edge edge;
        bool light;
    };
    // The looks, one for each state of the button, the pointer and the mouse.
    static const std::array<Look, 5> &Looks();
    static const Look &LookOf(bool pressed, bool over, bool held);

    CSSCheck(StyleWriteBack &writeBack, QWidget *parent = nullptr);

    // Whether the button is pressed. Setting it writes nothing back.
    bool Value() const { return m_value; }
    void setValue(bool value);
    QPixmap Icon() const { return m_icon; }
    void setIcon(const QPixmap &icon);
    QString TrueValue() const { return m_trueValue; }
    void setTrueValue(const QString &value);
    QString FalseValue() const { return m_falseValue; }
    void setFalseValue(const QString &value);

    bool Over() const { return m_over; }
    bool Held() const { return m_held; }

    // The button pressed or released as a click on it does: Space, Enter, a screen reader.
    Q_INVOKABLE void Press();

    const std::vector<ConfigKey> &ConfigKeys() const override;

    QSize sizeHint() const override { return FixedSize; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    QString ShownValue() const override;
    void ShowValue(const QString &value) override;
    void CheckBoxClicked() override;
    void Restored() override;
    void NamesChanged() override;

private:
    static bool InButton(QPointF at);
    void Track(QPointF at);
    // The value the tick box and the button stand for, written at once.

    bool m_value = false;
    QPixmap m_icon;
    QString m_trueValue;
    QString m_falseValue;
    bool m_over = false;
    bool m_held = false;
};
