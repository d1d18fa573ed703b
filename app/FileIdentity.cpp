/*
 * Takes a snapshot of a file's modification time, its size and, on Unix, its inode and device, so
 * that later snapshots can be compared for changes.
 */
#include "app/FileIdentity.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#else
#include <QDateTime>
#include <QFileInfo>
#endif

FileIdentity FileIdentity::Of(const QString &path)
{
    FileIdentity identity;
#ifdef Q_OS_UNIX
    struct stat st{};
    // stat follows symbolic links; when the call fails, every field keeps its default and exists
    // stays false.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return identity;
    identity.exists = true;
#ifdef Q_OS_DARWIN
    // Darwin names the nanosecond timestamp field differently.
    identity.modifiedSeconds = st.st_mtimespec.tv_sec;
    identity.modifiedNanoseconds = st.st_mtimespec.tv_nsec;
#else
    identity.modifiedSeconds = st.st_mtim.tv_sec;
    identity.modifiedNanoseconds = st.st_mtim.tv_nsec;
#endif
    identity.size = st.st_size;
    identity.inode = st.st_ino;
    identity.device = st.st_dev;
#else
    // Elsewhere the time to the millisecond and the size are what there is.
    const QFileInfo info(path);
    if (!info.exists())
        return identity;
    identity.exists = true;
    const qint64 msecs = info.lastModified().toMSecsSinceEpoch();
    identity.modifiedSeconds = msecs / 1000;
    // Example: 1500 ms since the epoch gives 1 second and 500000000 nanoseconds; inode and device
    // stay 0 here.
    identity.modifiedNanoseconds = msecs % 1000 * 1000000;
    identity.size = info.size();
#endif
    return identity;
}
