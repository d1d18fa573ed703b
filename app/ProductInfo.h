#pragma once

#include <QString>

// The program's own addresses and version, in one place.
namespace ProductInfo {

inline QString MakerWebsite() { return QStringLiteral("https://fernbrook.example/"); }
inline QString ProductPage() { return QStringLiteral("https://fernbrook.example/tovelstyle/"); }
inline QString PaletteDownloadPage()
{
    return QStringLiteral("https://fernbrook.example/tovelpalette/");
}

// "Version" and major.minor.revision of the build.
QString VersionText();

} // namespace ProductInfo
