/*
 * Picks the desktop entry of the web browser to open a page with and turns its Exec line into a
 * command. Find uses the desktop's own answer when it names an installed entry other than the
 * program's own. Otherwise DefaultHandler asks, for three MIME types in turn, the mimeapps.list
 * files that MimeAppsLists orders, then any entry claiming the type. Entries are read by
 * ReadKeyFile and ids resolved to files by EntryPath over the XDG folders of the given
 * environment. Command then splits the Exec value and fills its field codes with the address.
 */
#include "app/WebBrowser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <QUrl>

namespace WebBrowser {

namespace {

using Group = QHash<QString, QString>;

// The groups of a desktop-entry-style file: group name to its keys and values. Localised keys
// ("Name[de]") are kept under their full names.
QHash<QString, Group> ReadKeyFile(const QString &path)
{
    QHash<QString, Group> groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return groups;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // Empty until the first "[...]" header, so key lines above every header are dropped at the
    // check below.
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // No '=' gives -1 and '=' as first character gives 0, an empty key; both lines are
        // skipped.
        if (equals <= 0 || group.isEmpty())
            continue;
        Group &keys = groups[group];
        const QString key = line.left(equals).trimmed();
        // The first of a repeated key counts.
        if (!keys.contains(key))
            keys.insert(key, line.mid(equals + 1).trimmed());
    }
    return groups;
}

// Splits a ';' list and trims each item, dropping blank ones: " a; ;b;" gives "a" and "b".
QStringList SplitList(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty())
            items.append(item.trimmed());
    }
    return items;
}

QString Variable(const QProcessEnvironment &environment, const char *name, const QString &fallback)
{
    const QString value = environment.value(QString::fromLatin1(name));
    return value.isEmpty() ? fallback : value;
}

// A colon list from the variable or the fallback; "/usr/share::share" keeps only "/usr/share",
// since the empty entry and "share" are not absolute.
QStringList Folders(const QProcessEnvironment &environment, const char *name, const QString &fallback)
{
    QStringList folders;
    for (const QString &folder : Variable(environment, name, fallback).split(QLatin1Char(':'))) {
        // Relative folders are not allowed in these lists and are passed over.
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    return folders;
}

QString Home(const QProcessEnvironment &environment)
{
    const QString home = environment.value(QStringLiteral("HOME"));
    return home.isEmpty() ? QDir::homePath() : home;
}

// The folders that hold desktop entries, the most important first.
QStringList ApplicationFolders(const QProcessEnvironment &environment)
{
    // The data home leads, then the data folders; the loop turns each into its "applications"
    // subfolder, e.g. "/usr/share" into "/usr/share/applications".
    QStringList folders{Variable(environment, "XDG_DATA_HOME", Home(environment) + QStringLiteral("/.local/share"))};
    folders += Folders(environment, "XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (QString &folder : folders)
        folder = QDir(folder).filePath(QStringLiteral("applications"));
    return folders;
}

// The mimeapps.list files in the order the desktop's MIME application rules read them: per
// folder, the lists of the current desktops before the common one.
QStringList MimeAppsLists(const QProcessEnvironment &environment)
{
    QStringList folders{Variable(environment, "XDG_CONFIG_HOME", Home(environment) + QStringLiteral("/.config"))};
    folders += Folders(environment, "XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders += ApplicationFolders(environment);
    // With XDG_CURRENT_DESKTOP "GNOME:Unity" the names are "gnome-mimeapps.list",
    // "unity-mimeapps.list" and "mimeapps.list", tried in that order in each folder.
    QStringList names;
    for (const QString &desktop :
         environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        names.append(desktop.toLower() + QStringLiteral("-mimeapps.list"));
    names.append(QStringLiteral("mimeapps.list"));
    // Every folder paired with every name, whether the file exists or not; a missing file reads as
    // having no groups.
    QStringList lists;
    for (const QString &folder : folders) {
        for (const QString &name : names)
            lists.append(QDir(folder).filePath(name));
    }
    return lists;
}

// An empty path, a missing file or an entry without a "Desktop Entry" group all give an empty Exec
// and so count as not installed; Hidden=true also excludes it.
bool IsInstalled(const QString &entryPath)
{
    if (entryPath.isEmpty())
        return false;
    const Group entry = ReadKeyFile(entryPath).value(QStringLiteral("Desktop Entry"));
    return entry.value(QStringLiteral("Hidden")) != QLatin1String("true")
           && !entry.value(QStringLiteral("Exec")).isEmpty();
}

// Ids are compared without case; an empty own entry matches nothing, so no candidate is skipped as
// the program's own.
bool IsOwn(const QString &desktopId, const QString &ownEntry)
{
    return !ownEntry.isEmpty() && desktopId.compare(ownEntry, Qt::CaseInsensitive) == 0;
}

// Every installed entry by its desktop-file id, the first folder's winning, with the MIME types
// it claims.
QList<std::pair<QString, QStringList>> EntriesClaiming(const QString &mimeType,
                                                       const QProcessEnvironment &environment)
{
    QList<std::pair<QString, QStringList>> claims;
    // Ids met in an earlier folder are skipped in later ones even when the later file claims the
    // type.
    QStringList seen;
    for (const QString &folder : ApplicationFolders(environment)) {
        QStringList ids;
        QDirIterator files(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                           QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (files.hasNext()) {
            const QString path = files.next();
            // The id is the path below the folder with '/' turned to '-': "kde/foo.desktop"
            // becomes "kde-foo.desktop".
            ids.append(QDir(folder).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-')));
        }
        // Within one folder the order is the file system's; sorting keeps the answer stable.
        ids.sort();
        for (const QString &id : std::as_const(ids)) {
            if (seen.contains(id))
                continue;
            seen.append(id);
            const QString path = EntryPath(id, environment);
            const Group entry = ReadKeyFile(path).value(QStringLiteral("Desktop Entry"));
            const QStringList types = SplitList(entry.value(QStringLiteral("MimeType")));
            if (types.contains(mimeType, Qt::CaseInsensitive))
                claims.append({id, types});
        }
    }
    return claims;
}

// The arguments of an Exec value, its quoting and escapes undone as desktop entries
// define them. Empty when the quoting is broken.
QStringList SplitExec(const QString &exec)
{
    // First the string escapes of every value.
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
            const QChar next = exec.at(++i);
            switch (next.unicode()) {
            case 's': value += QLatin1Char(' '); break;
            case 'n': value += QLatin1Char('\n'); break;
            case 't': value += QLatin1Char('\t'); break;
            case 'r': value += QLatin1Char('\r'); break;
            case '\\': value += QLatin1Char('\\'); break;
            default: value += QLatin1Char('\\'); value += next; break;
            }
        } else {
            value += c;
        }
    }
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    // Second pass: blanks outside quotes split arguments, a double quote opens or closes a quoted
    // stretch, and inside it a backslash takes the next character literally; foo "a b" %u gives
    // foo, a b and %u.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < value.size()) {
                current += value.at(++i);
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inArgument = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArgument)
                arguments.append(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // An unclosed quote rejects the whole value; Command then returns no command.
    if (quoted)
        return {};
    if (inArgument)
        arguments.append(current);
    return arguments;
}

} // namespace

QString EntryPath(const QString &desktopId, const QProcessEnvironment &environment)
{
    if (desktopId.isEmpty() || !desktopId.endsWith(QLatin1String(".desktop")))
        return {};
    for (const QString &folder : ApplicationFolders(environment)) {
        // "a-b-c.desktop" may be a-b-c.desktop, a/b-c.desktop or a/b/c.desktop.
        QString relative = desktopId;
        while (true) {
            const QString path = QDir(folder).filePath(relative);
            if (QFileInfo(path).isFile())
                return path;
            // Dashes become slashes one at a time from the left, each try one folder deeper; with
            // none left the next folder is searched.
            const qsizetype dash = relative.indexOf(QLatin1Char('-'));
            if (dash < 0)
                break;
            relative[dash] = QLatin1Char('/');
        }
    }
    return {};
}

QString DefaultHandler(const QString &mimeType, const QString &ownEntry,
                       const QProcessEnvironment &environment)
{
    const QStringList lists = MimeAppsLists(environment);
    // A candidate must not be the program's own entry and must resolve to an installed entry file.
    const auto usable = [&](const QString &id) {
        return !IsOwn(id, ownEntry) && IsInstalled(EntryPath(id, environment));
    };
    // The defaults first, then associations added by the user; removed ones count no more.
    QStringList removed;
    // Every list's Default Applications are tried before any list's Added Associations, so list
    // order decides only within each section.
    for (const QString &section : {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")}) {
        for (const QString &list : lists) {
            const QHash<QString, Group> groups = ReadKeyFile(list);
            const bool defaults = section == QLatin1String("Default Applications");
            // Removed Associations gather only in the second pass, each list's before its own
            // added ids are read, so they never veto a default but do veto added ids in that and
            // later lists and the claims below.
            if (!defaults)
                removed += SplitList(groups.value(QStringLiteral("Removed Associations")).value(mimeType));
            // The first usable id wins and is returned as a file path.
            for (const QString &id : SplitList(groups.value(section).value(mimeType))) {
                if (!removed.contains(id) && usable(id))
                    return EntryPath(id, environment);
            }
        }
    }
    // Lastly any installed entry whose MimeType lists the type, in EntriesClaiming's
    // folder-then-sorted-id order.
    for (const auto &claim : EntriesClaiming(mimeType, environment)) {
        if (!removed.contains(claim.first) && usable(claim.first))
            return EntryPath(claim.first, environment);
    }
    return {};
}

QString Find(const QString &desktopAnswer, const QString &ownEntry,
             const QProcessEnvironment &environment)
{
    // The desktop's answer is used only when it names an installed entry other than the program's
    // own.
    const QString answer = desktopAnswer.trimmed();
    if (!answer.isEmpty() && !IsOwn(answer, ownEntry)) {
        const QString path = EntryPath(answer, environment);
        if (IsInstalled(path))
            return path;
    }
    // Then the default handler of each type in turn: the scheme type, the http scheme handler, and
    // HTML files.
    for (const QString &type : {SchemeType(), QStringLiteral("x-scheme-handler/http"), QStringLiteral("text/html")}) {
        const QString path = DefaultHandler(type, ownEntry, environment);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QStringList Command(const QString &entryPath, const QString &url)
{
    const Group entry = ReadKeyFile(entryPath).value(QStringLiteral("Desktop Entry"));
    // No Exec, or Exec with broken quoting, gives no arguments and so no command.
    const QStringList arguments = SplitExec(entry.value(QStringLiteral("Exec")));
    if (arguments.isEmpty())
        return {};
    const QUrl address(url);
    const QString file = address.isLocalFile() ? address.toLocalFile() : url;
    QStringList command;
    bool placed = false;
    for (const QString &argument : arguments) {
        QString expanded;
        bool dropped = false;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            const QChar c = argument.at(i);
            if (c != QLatin1Char('%') || i + 1 >= argument.size()) {
                expanded += c;
                continue;
            }
            const QChar code = argument.at(++i);
            switch (code.unicode()) {
            case '%': expanded += QLatin1Char('%'); break;
            case 'u': case 'U': expanded += url; placed = true; break;
            case 'f': case 'F': expanded += file; placed = true; break;
            default:
                // %i, %c, %k and the deprecated codes: an argument that is only the code goes.
                if (argument.size() == 2)
                    dropped = true;
                // A code inside a longer argument just vanishes: "--x=%i" becomes "--x=".
                break;
            }
        }
        if (!dropped)
            command.append(expanded);
    }
    // An Exec made only of dropped codes leaves nothing to run.
    if (command.isEmpty())
        return {};
    // Without %u or %f the address goes last: Exec "browser --new" becomes browser, --new, the
    // address.
    if (!placed)
        command.append(url);
    return command;
}

} // namespace WebBrowser
