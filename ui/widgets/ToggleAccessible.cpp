#include "ui/widgets/ToggleAccessible.h"

#include <QMetaClassInfo>
#include <QWidget>

namespace {

bool IsToggle(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    const int info = meta->indexOfClassInfo("AccessibleRole");
    return info >= 0 && qstrcmp(meta->classInfo(info).value(), "ToggleButton") == 0;
}

QAccessibleInterface *MakeInterface(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && IsToggle(object))
        return new ToggleAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ToggleAccessible::ToggleAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Button)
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
