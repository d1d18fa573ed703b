#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

// The real stylesheets and pages the tests read: the project's fixtures, the shared corpus and,
// when TOVEL_MORE_STYLESHEETS names folders (separated by ":"), every file in them too, so a
// developer can run the same checks over stylesheets of their own. Paths in that order, each
// folder's files by name.
inline QStringList CorpusFiles(const QStringList &patterns)
{
    QStringList folders{QStringLiteral(TOVEL_FIXTURES), QStringLiteral(TOVEL_SHARED_CORPUS)};
    folders += qEnvironmentVariable("TOVEL_MORE_STYLESHEETS").split(u':', Qt::SkipEmptyParts);
    QStringList files;
    for (const QString &dir : folders) {
        const QDir folder(dir);
        for (const QString &name : folder.entryList(patterns, QDir::Files))
            files.append(folder.filePath(name));
    }
    return files;
}

// A short row name for a corpus file: its folder and its name.
inline QByteArray CorpusRowName(const QString &path)
{
    const QFileInfo file(path);
    return (file.dir().dirName() + u'/' + file.fileName()).toLocal8Bit();
}
