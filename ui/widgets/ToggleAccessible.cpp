#include "ui/widgets/ToggleAccessible.h"

#include <QWidget>

namespace {

// The classes that ask for the toggle's interface (Q_CLASSINFO("AccessibleRole",
// "ToggleButton")). The name alone decides: the object may be half destroyed when a screen
// reader's query reaches here, and must not be touched before its class is known.
bool IsToggleClass(const QString &className)
{
    return className == QLatin1String("CSSCheck") || className == QLatin1String("ActiveCheck");
}

QAccessibleInterface *MakeInterface(const QString &className, QObject *object)
{
    if (object && IsToggleClass(className))
        return new ToggleAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ToggleAccessible::ToggleAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::CheckBox)
{
}

void ToggleAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessible::State ToggleAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = widget()->property("Value").toBool();
    state.pressed = state.checked;
    return state;
}

QStringList ToggleAccessible::actionNames() const
{
    return {pressAction(), toggleAction()};
}

void ToggleAccessible::doAction(const QString &actionName)
{
    if (!widget()->isEnabled())
        return;
    if (actionName == pressAction() || actionName == toggleAction())
        QMetaObject::invokeMethod(widget(), "Press");
}
