/*
 * Builds the version texts from the build's major, minor and patch numbers and gives the desktop
 * entry id, all fixed when the program is compiled.
 */
#include "app/ProductInfo.h"

#include <QCoreApplication>

namespace ProductInfo {

QString VersionText()
{
    return QCoreApplication::translate("ProductInfo", "Version %1.%2.%3")
        .arg(TOVEL_VERSION_MAJOR)
        .arg(TOVEL_VERSION_MINOR)
        .arg(TOVEL_VERSION_PATCH);
}

QString VersionNumber()
{
    return QStringLiteral("%1.%2.%3")
        .arg(TOVEL_VERSION_MAJOR)
        .arg(TOVEL_VERSION_MINOR)
        .arg(TOVEL_VERSION_PATCH);
}

QString DesktopFileName()
{
    return QStringLiteral(TOVEL_APP_ID);
}

} // namespace ProductInfo
