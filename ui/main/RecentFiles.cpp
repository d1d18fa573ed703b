/*
 * Keeps a list of recently used document paths, most recent first and at most kMaximum long, in
 * the registry store as numbered values, and shows it as a submenu of the File menu. Add reloads
 * the stored list, moves the path to the front, trims, saves and rebuilds. Rebuild runs again each
 * time the submenu opens, so entries are greyed by whether their files exist at that moment.
 */
#include "ui/main/RecentFiles.h"

#include "app/Documents.h"
#include "app/FBRegistry.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <utility>

namespace {

// Value names count from one: index 0 gives "File1" and index 7 gives "File8".
QString ValueName(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

RecentFiles::RecentFiles(QMenu *fileMenu, Documents &documents, Open open, QObject *parent)
    : QObject(parent), m_open(std::move(open)), m_paths(Load())
{
    m_menu = new QMenu(tr("Recent &Files"), fileMenu);
    m_menu->setObjectName(QStringLiteral("RecentFilesMenu"));
    QAction *before = nullptr;
    for (QAction *action : fileMenu->actions()) {
        // The last matching action wins; with none, before stays null and insertMenu appends the
        // submenu at the end.
        if (action->objectName() == QLatin1String("FileDiv1"))
            before = action;
    }
    QAction *entry = fileMenu->insertMenu(before, m_menu);
    entry->setObjectName(QStringLiteral("RecentFilesItem"));
    // Files come and go while the program runs: the greying is decided as the menu opens.
    connect(m_menu, &QMenu::aboutToShow, this, &RecentFiles::Rebuild);
    // From here on, each file the document operations open or save reaches Add.
    documents.setFileUsed([this](const QString &path) { Add(path); });
    Rebuild();
}

QString RecentFiles::KeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Fernbrook Software\\TovelStyle\\Recent Files");
}

QStringList RecentFiles::Load()
{
    FBRegistry registry;
    registry.setRootPath(KeyPath());
    QStringList paths;
    for (int i = 0; i < kMaximum; ++i) {
        // Blank values and repeats are skipped, so File1=a, File2=a and an empty File3 load as
        // just [a].
        const QString path = registry.Value(ValueName(i)).trimmed();
        if (!path.isEmpty() && !paths.contains(path))
            paths.append(path);
    }
    return paths;
}

void RecentFiles::Save(const QStringList &paths)
{
    FBRegistry registry;
    registry.setRootPath(KeyPath());
    // Values past the list's end are deleted, so saving three paths removes File4 to File8 and no
    // stale entry comes back on the next Load.
    for (int i = 0; i < kMaximum; ++i) {
        if (i < paths.size())
            registry.setValue(ValueName(i), paths.at(i));
        else
            registry.DeleteValue(ValueName(i));
    }
}

void RecentFiles::Add(const QString &path)
{
    // Paths are compared in absolute, native form, so a relative path and its full path count as
    // one entry.
    const QString full = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // A path that is already first needs no store write and no rebuild.
    if (!m_paths.isEmpty() && m_paths.constFirst() == full)
        return;
    // Another TovelStyle may have added files meanwhile; its list is the one to extend.
    m_paths = Load();
    m_paths.removeAll(full);
    m_paths.prepend(full);
    // With eight paths stored, the new ninth at the front pushes the oldest off the end.
    while (m_paths.size() > kMaximum)
        m_paths.removeLast();
    Save(m_paths);
    Rebuild();
}

void RecentFiles::RemoveMissing()
{
    QStringList kept;
    for (const QString &path : std::as_const(m_paths)) {
        if (QFileInfo(path).isFile())
            kept.append(path);
    }
    m_paths = kept;
    Save(m_paths);
    Rebuild();
}

void RecentFiles::Clear()
{
    m_paths.clear();
    Save(m_paths);
    Rebuild();
}

void RecentFiles::Rebuild()
{
    m_menu->clear();
    bool missing = false;
    for (int i = 0; i < m_paths.size(); ++i) {
        const QString path = m_paths.at(i);
        QString caption = path;
        // A literal '&' is doubled so the menu shows it instead of taking it as a shortcut marker.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        const bool there = QFileInfo(path).isFile();
        item->setEnabled(there);
        missing = missing || !there;
        // The path is captured by value, so the item opens the path it shows even after m_paths
        // changes.
        connect(item, &QAction::triggered, this, [this, path] { m_open(path); });
    }
    if (m_paths.isEmpty()) {
        QAction *none = m_menu->addAction(tr("(none)"));
        none->setObjectName(QStringLiteral("RecentFilesNone"));
        none->setEnabled(false);
    }
    m_menu->addSeparator();
    QAction *removeMissing = m_menu->addAction(tr("Remove &Missing Files"), this, &RecentFiles::RemoveMissing);
    removeMissing->setObjectName(QStringLiteral("RemoveMissingFilesItem"));
    // Remove Missing is offered only when this rebuild found at least one listed file absent.
    removeMissing->setEnabled(missing);
    QAction *clear = m_menu->addAction(tr("&Clear List"), this, &RecentFiles::Clear);
    clear->setObjectName(QStringLiteral("ClearRecentFilesItem"));
    clear->setEnabled(!m_paths.isEmpty());
}
