#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QFileSystemWatcher;

// Watches the open document's file, and its folder, for changes by any program. It only
// notices that something may have changed; whether the file did is for its identity to tell.
class DocumentWatch
{
public:
    DocumentWatch();
    ~DocumentWatch();
    DocumentWatch(const DocumentWatch &) = delete;
    DocumentWatch &operator=(const DocumentWatch &) = delete;

    // Watches the file at path from now on (nothing when empty); what was noticed before is
    // forgotten.
    void Watch(const QString &path);
    // The watcher's report of a change to the file or its folder; tests call it directly. A
    // file that another was renamed over, or that was deleted and made again, is a new file to
    // the watcher, so the path is watched afresh.
    void Changed();
    // True when a change was reported since the last call.
    bool TakeNoticed();

    // The file and its folder, while they exist.
    QStringList WatchedPaths() const;

private:
    void Rewatch();

    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QString m_path;
    bool m_noticed = false;
};
