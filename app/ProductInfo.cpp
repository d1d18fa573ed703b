#include "app/ProductInfo.h"

namespace ProductInfo {

QString VersionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(TOVEL_VERSION_MAJOR)
        .arg(TOVEL_VERSION_MINOR)
        .arg(TOVEL_VERSION_PATCH);
}

} // namespace ProductInfo
