/*
 * Makes the design face available to this program. A copy the system already lists wins. Otherwise
 * the regular and bold files are added from each matching data folder in turn.
 */
#include "ui/main/DesignFace.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>

namespace DesignFace {

bool Load()
{
    const QString family = QStringLiteral("Tahoma");
    // The system's own fonts (the font configuration's) come first.
    if (QFontDatabase::families().contains(family))
        return true;
    const QStringList folders =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts"),
                                  QStandardPaths::LocateDirectory);
    for (const QString &folder : folders) {
        for (const char *file : {"tahoma.ttf", "tahomabd.ttf"}) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(file));
            if (QFileInfo(path).isFile())
                QFontDatabase::addApplicationFont(path);
        }
        // The search stops at the first folder after which the family is known.
        if (QFontDatabase::families().contains(family))
            return true;
    }
    return false;
}

} // namespace DesignFace
