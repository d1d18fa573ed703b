/*
 * Presents one area of a picture box to screen readers as a radio button. Its name is the area's
 * name, it is checked when it is the box's chosen area, and its press action goes through
 * PictureBox::PressArea. It keeps only a guarded pointer to the box and the area's index, and
 * reads the name, rect and state from the box's current area list on each call. It has no QObject
 * and no children.
 */
#include "ui/editors/PictureBoxAreaAccessible.h"

#include "ui/editors/PictureBox.h"

#include <QWindow>

PictureBoxAreaAccessible::PictureBoxAreaAccessible(PictureBox *box, int index)
    : m_box(box), m_index(index)
{
}

bool PictureBoxAreaAccessible::isValid() const
{
    // The QPointer turns null when the box is deleted, and the index is checked against the
    // current list, so the interface reports invalid instead of reading an area that is gone.
    return m_box && m_index < m_box->Areas().size();
}

QObject *PictureBoxAreaAccessible::object() const
{
    // No QObject stands behind an area; window and parent come from the box instead.
    return nullptr;
}

QWindow *PictureBoxAreaAccessible::window() const
{
    // The handle of the box's top-level window; it is null when there is no box.
    return m_box ? m_box->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PictureBoxAreaAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *PictureBoxAreaAccessible::parent() const
{
    return m_box ? QAccessible::queryAccessibleInterface(m_box.data()) : nullptr;
}

QAccessibleInterface *PictureBoxAreaAccessible::child(int) const
{
    return nullptr;
}

int PictureBoxAreaAccessible::childCount() const
{
    return 0;
}

int PictureBoxAreaAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString PictureBoxAreaAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return QString();
    // Only the name is given; every other text role is empty.
    return m_box->Areas()[m_index].name;
}

void PictureBoxAreaAccessible::setText(QAccessible::Text, const QString &)
{
}

QRect PictureBoxAreaAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect area = m_box->Areas()[m_index].rect;
    // Area rects lie inside the edge, so Edge is added before mapping to screen coordinates; the
    // box's childAt does the reverse.
    const QPoint origin =
        m_box->mapToGlobal(area.topLeft() + QPoint(PictureBox::Edge, PictureBox::Edge));
    return QRect(origin, area.size());
}

QAccessible::Role PictureBoxAreaAccessible::role() const
{
    return QAccessible::RadioButton;
}

QAccessible::State PictureBoxAreaAccessible::state() const
{
    QAccessible::State state;
    // Checkable is set even on an invalid area, so the area keeps reading as a radio button.
    state.checkable = true;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.checked = m_box->ChosenArea() == m_index;
    // Disabled and invisible follow the whole box.
    state.disabled = !m_box->isEnabled();
    state.invisible = !m_box->isVisible();
    return state;
}

void *PictureBoxAreaAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList PictureBoxAreaAccessible::actionNames() const
{
    return {pressAction()};
}

void PictureBoxAreaAccessible::doAction(const QString &actionName)
{
    // Pressing goes through PressArea and its AreaPressed signal, the same path as Space or Enter
    // on the box.
    if (actionName == pressAction() && isValid())
        m_box->PressArea(m_index);
}

QStringList PictureBoxAreaAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
