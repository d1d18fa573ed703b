#pragma once

#include <QPixmap>
#include <QVariantMap>
#include <QWidget>

// A flat toolbar-style button that holds a Boolean Value and flips it when clicked. It looks
// flat while the pointer is away, raised under the pointer, sunken while pressed, and sunken on
// a lighter background while its Value is true. It takes the focus; Space presses it.
class ActiveCheck : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "ToggleButton")
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool Value READ Value WRITE setValue)

public:
    enum State { Flat = 0, Raised = 1, Sunken = 2, Shaded = 3 };
    // Mouse buttons and shift keys as the events report them.
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
    enum Shift { ShiftKey = 1, ControlKey = 2, AltKey = 4 };

    explicit ActiveCheck(QWidget *parent = nullptr);

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 color);
    bool Value() const { return m_value; }
    void setValue(bool value);

    State ButtonState() const { return m_state; }

    // Flips the Value and raises Click, as a click does: Space, Enter, a screen reader.
    Q_INVOKABLE void Press();

    // The configuration under its keys; values equal to their defaults are left out.
    void WriteProperties(QVariantMap &bag) const;
    void ReadProperties(const QVariantMap &bag);

    QSize sizeHint() const override { return QSize(21, 21); }

Q_SIGNALS:
    void MouseEnter();
    void MouseExit();
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void OnMouseMove(int button, int shift, float x, float y);
    bool Inside(float x, float y) const;
    void PlacePicture();

    QPixmap m_picture;
    qint32 m_backColor;
    bool m_value = false;
    State m_state = Flat;
    bool m_mouseHeld = false;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_pictureLeft = 0;
    int m_pictureTop = 0;
};
