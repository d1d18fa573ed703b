#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Finds the user's web browser the way the freedesktop.org desktops do, so that help and the
// preview open there and never in TovelStyle itself: TovelStyle's desktop entry claims
// text/html for "Open with", and a desktop without a default for web pages may rank it first.
// QtCore only; the environment (XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME,
// XDG_DATA_DIRS, XDG_CURRENT_DESKTOP, HOME) is passed in, so tests lay out a desktop of their
// own.
namespace WebBrowser {

// The handler asked for first: a browser is whatever opens web addresses.
inline QString SchemeType() { return QStringLiteral("x-scheme-handler/https"); }

// The full path of the desktop entry of the default handler of the MIME type: the defaults of
// the mimeapps.list files in the order the desktop's MIME application rules read them, then the
// entries that claim the type (mimeinfo.cache or the entries themselves). The entry named
// ownEntry (a desktop-file id such as "example.fernbrook.TovelStyle.desktop") is never the
// answer. Empty when none is installed.
QString DefaultHandler(const QString &mimeType, const QString &ownEntry,
                       const QProcessEnvironment &environment);

// The browser's desktop entry: the desktop's own answer when it gives one (the desktop-file id
// printed by `xdg-settings get default-web-browser`; empty when there is none) and it is not
// ours, else the default handler of web addresses, then of http, then of web pages.
QString Find(const QString &desktopAnswer, const QString &ownEntry,
             const QProcessEnvironment &environment);

// The full path of an installed desktop entry by its desktop-file id ("firefox-esr.desktop",
// or "kde4-foo.desktop" for applications/kde4/foo.desktop); empty when none is installed.
QString EntryPath(const QString &desktopId, const QProcessEnvironment &environment);

// The program and its arguments that open the address with the entry: its Exec line, unquoted
// as desktop entries define it, with %u, %U, %f or %F replaced by the address (a
// local file's path for %f and %F) and the other field codes dropped; the address is appended
// when the line names none. Empty when the entry has no usable Exec line.
QStringList Command(const QString &entryPath, const QString &url);

} // namespace WebBrowser
