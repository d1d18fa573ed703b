#include "ui/main/ProgramIcon.h"

#include <QDir>

namespace ProgramIcon {

QIcon Icon()
{
    QIcon icon;
    // Each picture's size comes from the picture itself.
    const QDir pictures(QStringLiteral(":/ProgramIcon"));
    for (const QString &name : pictures.entryList(QDir::Files))
        icon.addFile(pictures.filePath(name));
    return icon;
}

} // namespace ProgramIcon
