/*
 * Decides whether the preview path still names the preview file held open, and deletes that file
 * only when it does.
 */
#include "app/AppState.h"

#include "model/StyleSheetObject.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

AppState::AppState() = default;
AppState::~AppState() = default;

bool AppState::PreviewFileIsOwn() const
{
    if (!PreviewFile || !PreviewFile->isOpen() || PreviewFilePath.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // The name itself, not what a link there points to.
    struct stat named{};
    struct stat own{};
    // The path counts only if it names the very file held open (same device and inode); lstat
    // keeps a link put at that path from passing.
    return lstat(QFile::encodeName(PreviewFilePath).constData(), &named) == 0
           && fstat(PreviewFile->handle(), &own) == 0 && named.st_dev == own.st_dev
           && named.st_ino == own.st_ino;
#else
    return QFileInfo(PreviewFilePath).isFile() && !QFileInfo(PreviewFilePath).isSymLink();
#endif
}

void AppState::DeletePreviewFile()
{
    if (PreviewFileIsOwn())
        QFile::remove(PreviewFilePath);
    // The handle is released even when nothing was deleted.
    PreviewFile.reset();
}
