#pragma once

#include <QString>
#include <QtGlobal>

// What tells one state of a file on disk from another without reading it: its modification
// time to the nanosecond, its size, and which file it is (inode and device). A file another
// program replaced by renaming a new one over it counts as changed even when its time and size
// happen to be the same.
struct FileIdentity
{
    bool exists = false;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    qint64 size = 0;
    quint64 inode = 0;
    quint64 device = 0;

    // The identity of the file at path now, links followed; exists is false when there is none.
    static FileIdentity Of(const QString &path);

    friend bool operator==(const FileIdentity &a, const FileIdentity &b)
    {
        return a.exists == b.exists && a.modifiedSeconds == b.modifiedSeconds
               && a.modifiedNanoseconds == b.modifiedNanoseconds && a.size == b.size
               && a.inode == b.inode && a.device == b.device;
    }
    friend bool operator!=(const FileIdentity &a, const FileIdentity &b) { return !(a == b); }
};
