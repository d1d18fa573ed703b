/*
 * Gives screen readers a grouping for each picture box, whose children are the box's areas, made
 * on demand. The factory set up by Install answers for widgets of class PictureBox. child makes
 * one area interface per index the first time that index is asked for and keeps its registered id,
 * so the same interface is returned on later calls. The destructor removes the interfaces still
 * registered. childAt and indexOfChild work from the area list and these ids.
 */
#include "ui/editors/PictureBoxAccessible.h"

#include "ui/editors/PictureBox.h"
#include "ui/editors/PictureBoxAreaAccessible.h"

namespace {

QAccessibleInterface *MakeInterface(const QString &className, QObject *object)
{
    // Any other class gets nullptr, which leaves that object to the other factories and to Qt's
    // built-in interfaces.
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

PictureBoxAccessible::PictureBoxAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Grouping)
{
}

PictureBoxAccessible::~PictureBoxAccessible()
{
    for (QAccessible::Id id : std::as_const(m_areaIds)) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

void PictureBoxAccessible::Install()
{
    // The function-local static runs the lambda once, so the factory is installed only once.
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

PictureBox *PictureBoxAccessible::Box() const
{
    return static_cast<PictureBox *>(widget());
}

int PictureBoxAccessible::childCount() const
{
    return int(Box()->Areas().size());
}

QAccessibleInterface *PictureBoxAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // The id list grows when areas are added, but it never shrinks here; slots past the current
    // count stay until the destructor.
    if (m_areaIds.size() < childCount())
        m_areaIds.resize(childCount());
    if (!m_areaIds[index])
        m_areaIds[index] =
            QAccessible::registerAccessibleInterface(new PictureBoxAreaAccessible(Box(), index));
    // Qt's accessibility cache holds the registered interface; only its id is kept here.
    return QAccessible::accessibleInterface(m_areaIds[index]);
}

int PictureBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < m_areaIds.size(); ++i) {
        if (m_areaIds[i] && QAccessible::accessibleInterface(m_areaIds[i]) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface *PictureBoxAccessible::childAt(int x, int y) const
{
    // childAt gets screen coordinates. Mapping them into the box and taking away Edge gives the
    // inside-the-edge frame that the area rects use.
    const QPoint at = Box()->mapFromGlobal(QPoint(x, y)) - QPoint(PictureBox::Edge, PictureBox::Edge);
    const QVector<PictureBox::Area> &areas = Box()->Areas();
    for (int i = 0; i < areas.size(); ++i) {
        if (areas[i].rect.contains(at))
            return child(i);
    }
    return nullptr;
}
