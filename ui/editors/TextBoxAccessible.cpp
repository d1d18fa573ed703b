/*
 * Gives screen readers a combo-box interface for the drop-down of each text editor. A factory
 * installed once picks out those drop-downs. The interface reports the current text as the value
 * and the popup's visibility as expanded, points at the text field while the drop-down has the
 * focus, and adds a show-menu action that opens or closes the popup.
 */
#include "ui/editors/TextBoxAccessible.h"

#include "ui/editors/CSSText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The accessibility layer asks this for each object by its class name, and nullptr lets the
// default interface answer. The box must also be its CSSText parent's TextBox, not some other
// drop-down inside that editor.
QAccessibleInterface *MakeInterface(const QString &className, QObject *object)
{
    // Only the drop-down of a text editor; every other one keeps the desktop's interface.
    if (className != QLatin1String("QComboBox") || !qobject_cast<CSSText *>(object->parent()))
        return nullptr;
    auto *box = static_cast<QComboBox *>(object);
    return box == static_cast<CSSText *>(object->parent())->TextBox ? new TextBoxAccessible(box)
                                                                    : nullptr;
}

} // namespace

TextBoxAccessible::TextBoxAccessible(QComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

void TextBoxAccessible::Install()
{
    // A function-local static runs the installation once, however often Install is called.
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QComboBox *TextBoxAccessible::Box() const
{
    return static_cast<QComboBox *>(widget());
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Box()->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    return state;
}

QAccessibleInterface *TextBoxAccessible::focusChild() const
{
    // The drop-down holds the focus for its text field; the field is where typing goes.
    if (Box()->hasFocus())
        return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    return QAccessibleWidget::focusChild();
}

QStringList TextBoxAccessible::actionNames() const
{
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void TextBoxAccessible::doAction(const QString &actionName)
{
    if (actionName != showMenuAction())
        return QAccessibleWidget::doAction(actionName);
    if (Box()->view()->isVisible())
        Box()->hidePopup();
    else
        Box()->showPopup();
}
