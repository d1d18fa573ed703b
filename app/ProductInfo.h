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
// major.minor.revision alone.
QString VersionNumber();

// The name of the program's desktop entry without ".desktop", which is also its icon's name in
// the icon theme: the desktop matches the running window to its entry and icon by it.
QString DesktopFileName();

} // namespace ProductInfo
