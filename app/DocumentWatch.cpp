/*
 * Turns a file-system watcher's reports on one path and its folder into one flag. Watch sets the
 * path, each report sets the flag and registers the paths again, and TakeNoticed reads and clears
 * the flag.
 */
#include "app/DocumentWatch.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <utility>

DocumentWatch::DocumentWatch() : m_watcher(std::make_unique<QFileSystemWatcher>())
{
    // The watcher is the connections' context, so they end with it.
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, m_watcher.get(),
                     [this] { Changed(); });
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_watcher.get(),
                     [this] { Changed(); });
}

DocumentWatch::~DocumentWatch() = default;

void DocumentWatch::Watch(const QString &path)
{
    m_path = path;
    m_noticed = false;
    Rewatch();
}

void DocumentWatch::Changed()
{
    m_noticed = true;
    Rewatch();
}

bool DocumentWatch::TakeNoticed()
{
    return std::exchange(m_noticed, false);
}

QStringList DocumentWatch::WatchedPaths() const
{
    return m_watcher->directories() + m_watcher->files();
}

void DocumentWatch::Rewatch()
{
    // All paths are removed and added again, so a file replaced under its name is watched as the
    // new file. While the file is missing, only its folder is watched.
    const QStringList watched = WatchedPaths();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    if (m_path.isEmpty())
        return;
    const QFileInfo file(m_path);
    QStringList paths;
    if (file.dir().exists())
        paths.append(file.absolutePath());
    if (file.exists())
        paths.append(file.absoluteFilePath());
    if (!paths.isEmpty())
        m_watcher->addPaths(paths);
}
