#pragma once

#include <QAccessibleWidget>

// What a screen reader finds in a flat toggle (the alignment buttons, the toggle editors): a
// check button, as a checkable tool button is, whose checked state is the pressed look; pressed
// or toggled as a click or Space on it does. A widget
// class has it when it is named in ToggleAccessible.cpp's list (and says so with
// Q_CLASSINFO("AccessibleRole", "ToggleButton")), with a bool property Value and an invokable
// Press().
class ToggleAccessible : public QAccessibleWidget
{
public:
    explicit ToggleAccessible(QWidget *widget);

    // Makes every such widget answer with this interface; more calls change nothing.
    static void Install();

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};
