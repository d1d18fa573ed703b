/*
 * Declares the accessible interface for one picture-box area. The class is also its own action
 * interface, which interface_cast hands out, so the press action is found on the same object.
 */
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class PictureBox;

// One named area of a picture box, as screen readers see it: a choice that can be pressed.
class PictureBoxAreaAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    PictureBoxAreaAccessible(PictureBox *box, int index);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    // Turns null when the box is destroyed; isValid, window and parent check it before use.
    QPointer<PictureBox> m_box;
    // Position in the box's area list, fixed at creation; isValid checks it against the list as it
    // is now.
    int m_index;
};
