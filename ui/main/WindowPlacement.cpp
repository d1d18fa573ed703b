/*
 * Keeps the main window's normal geometry and maximised flag in the registry store and puts them
 * back at start. The constructor restores at once, then filters the window's events and saves on
 * each close request. Restore fits the saved rectangle to the current screens' available areas
 * with Fit, then sets the geometry before the maximised state.
 */
#include "ui/main/WindowPlacement.h"

#include "app/FBRegistry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// With the window as QObject parent, this object is deleted with the window.
WindowPlacement::WindowPlacement(QWidget *window) : QObject(window), m_window(window)
{
    Restore();
    window->installEventFilter(this);
}

QString WindowPlacement::KeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Fernbrook Software\\TovelStyle\\Window");
}

void WindowPlacement::Save() const
{
    // The size the window returns to from maximised is the one worth keeping.
    const QRect normal = m_window->isMaximized() || m_window->isFullScreen()
                             ? m_window->normalGeometry()
                             : m_window->geometry();
    // Without a valid rectangle nothing is written, and the values of the last save stay.
    if (!normal.isValid())
        return;
    FBRegistry registry;
    registry.setRootPath(KeyPath());
    registry.setValueLong(QStringLiteral("Left"), normal.x());
    registry.setValueLong(QStringLiteral("Top"), normal.y());
    registry.setValueLong(QStringLiteral("Width"), normal.width());
    registry.setValueLong(QStringLiteral("Height"), normal.height());
    registry.setValueLong(QStringLiteral("Maximized"), m_window->isMaximized() ? 1 : 0);
}

void WindowPlacement::Restore()
{
    FBRegistry registry;
    registry.setRootPath(KeyPath());
    const QRect saved(registry.ValueLong(QStringLiteral("Left")), registry.ValueLong(QStringLiteral("Top")),
                      registry.ValueLong(QStringLiteral("Width")), registry.ValueLong(QStringLiteral("Height")));
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // A non-positive saved width or height makes Fit return a null rectangle, and the window keeps
    // the geometry it has.
    const QRect placed = Fit(saved, screens, m_window->minimumSize());
    if (placed.isNull())
        return;
    m_window->setGeometry(placed);
    // Maximised after the geometry, so the saved rectangle is the size the window returns to.
    if (registry.ValueLong(QStringLiteral("Maximized")) != 0)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
}

QRect WindowPlacement::Fit(const QRect &saved, const QList<QRect> &screens, const QSize &minimum)
{
    if (saved.width() <= 0 || saved.height() <= 0 || screens.isEmpty())
        return {};
    QRect screen = screens.constFirst();
    qint64 best = 0;
    for (const QRect &candidate : screens) {
        const QRect overlap = candidate.intersected(saved);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        // Only a strictly larger overlap wins, so on equal overlap the earlier screen stays.
        if (!overlap.isEmpty() && area > best) {
            best = area;
            screen = candidate;
        }
    }
    QSize size = saved.size().boundedTo(screen.size()).expandedTo(minimum);
    // Example: saved (1500, 50) at 800 by 600 on a screen (0, 0) at 1920 by 1040 keeps its size;
    // its right edge is 2299, so moveRight(1919) puts its left at 1120 and the top stays at 50.
    QRect placed(saved.topLeft(), size);
    // Within the screen: the right and bottom edges first, so the top-left corner, with the
    // title bar and the menus, wins when the window is larger than the screen.
    if (placed.right() > screen.right())
        placed.moveRight(screen.right());
    if (placed.bottom() > screen.bottom())
        placed.moveBottom(screen.bottom());
    if (placed.left() < screen.left())
        placed.moveLeft(screen.left());
    if (placed.top() < screen.top())
        placed.moveTop(screen.top());
    return placed;
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // Saved even when the close is then cancelled: the placement is the same either way.
    if (watched == m_window && event->type() == QEvent::Close)
        Save();
    // The filter never swallows the close; the event goes on unchanged.
    return QObject::eventFilter(watched, event);
}
