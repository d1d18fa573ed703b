/*
 * Exposes a TovelSwatch to screen readers as a list whose items stand for its cells.
 * SwatchFactory, installed once by Install, answers accessibility queries for a swatch with a
 * TovelSwatchAccessible. That interface makes a SwatchCell for an index only when it is first
 * asked for, registers it in Qt's cache and keeps its id. Each cell reads its colour, place and
 * state from the swatch on every call through a guarded pointer, and pressing a cell calls
 * ClickCell.
 */
#include "ui/widgets/TovelSwatchAccessible.h"

#include "ui/widgets/ColorValues.h"
#include "ui/widgets/TovelSwatch.h"

#include <QPointer>

namespace {

// One cell of a swatch. A cell is no object of its own, so it is known by its swatch and its
// index; a cell that the swatch no longer has reports itself invalid.
class SwatchCell : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    SwatchCell(TovelSwatch *swatch, int index) : m_swatch(swatch), m_index(index) {}

    // Only the upper bound is checked because child() never builds a cell with a negative index; a
    // cell goes invalid once its swatch is destroyed or has shrunk below it.
    bool isValid() const override { return m_swatch && m_index < m_swatch->CellCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_swatch ? m_swatch->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_swatch.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name:
            return ColorValues::ColorToHex(m_swatch->CellColor(m_index));
        case QAccessible::Description:
            return m_swatch->accessibleDescription();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect cell = m_swatch->CellRect(m_index);
        // CellRect is in swatch coordinates, while screen readers expect screen coordinates, so
        // only the top-left corner is mapped and the size is kept.
        return QRect(m_swatch->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !m_swatch->isVisible();
        state.disabled = !m_swatch->isEnabled();
        state.readOnly = m_swatch->ReadOnly();
        return state;
    }

    // Only the action interface is offered; returning null for any other type tells Qt the cell
    // does not support it.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        // The action name must match the one advertised by actionNames, and a disabled swatch
        // ignores the press.
        if (actionName == pressAction() && isValid() && m_swatch->isEnabled())
            m_swatch->ClickCell(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TovelSwatch> m_swatch;
    int m_index;
};

QAccessibleInterface *SwatchFactory(const QString &className, QObject *object)
{
    // The widget check comes before the static_cast, so an object that is not a widget is never
    // cast.
    if (className == QLatin1String("TovelSwatch") && object && object->isWidgetType())
        return new TovelSwatchAccessible(static_cast<TovelSwatch *>(object));
    return nullptr;
}

} // namespace

TovelSwatchAccessible::TovelSwatchAccessible(TovelSwatch *swatch)
    : QAccessibleWidget(swatch, QAccessible::List)
{
}

TovelSwatchAccessible::~TovelSwatchAccessible()
{
    // A zero id marks a slot that the resize in child() padded but that was never filled.
    for (QAccessible::Id id : m_cells) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

void TovelSwatchAccessible::Install()
{
    // A function-local static is initialised once, so the factory is installed only on the first
    // call.
    static const bool installed = [] {
        QAccessible::installFactory(SwatchFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TovelSwatch *TovelSwatchAccessible::Swatch() const
{
    return static_cast<TovelSwatch *>(widget());
}

int TovelSwatchAccessible::childCount() const
{
    return Swatch()->CellCount();
}

QAccessibleInterface *TovelSwatchAccessible::child(int index) const
{
    if (index < 0 || index >= Swatch()->CellCount())
        return nullptr;
    // For example, with no slots yet, child(3) grows the vector to four zero ids and then
    // registers a cell for index 3 only.
    if (size_t(index) >= m_cells.size())
        m_cells.resize(size_t(index) + 1, 0);
    QAccessible::Id &id = m_cells[size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new SwatchCell(Swatch(), index));
    return QAccessible::accessibleInterface(id);
}

int TovelSwatchAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (size_t i = 0; i < m_cells.size(); ++i) {
        // Slots that were never filled are skipped, so a child that was not made here gives -1.
        if (m_cells[i] && QAccessible::accessibleInterface(m_cells[i]) == child)
            return int(i);
    }
    return -1;
}

QAccessibleInterface *TovelSwatchAccessible::childAt(int x, int y) const
{
    // HitTest gives -1 away from every cell, and child() turns that into nullptr.
    return child(Swatch()->HitTest(Swatch()->mapFromGlobal(QPoint(x, y))));
}
