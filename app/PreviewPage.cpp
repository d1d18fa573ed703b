#include "app/PreviewPage.h"

#include "app/AppState.h"
#include "app/Documents.h"
#include "app/DocumentWindow.h"
#include "model/StyleObject.h"
#include "model/TextHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QCoreApplication>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif


namespace PreviewPage {

namespace {

const QString kNameMarker = QStringLiteral("<!--NAMEOFSTYLE-->");
const QString kDefinitionMarker = QStringLiteral("<!--STYLEDEFINITION-->");
const QString kFolderMarker = QStringLiteral("<!--STYLESHEETFOLDER-->");
const QString kBaseLine = QStringLiteral("<base href=\"<!--STYLESHEETFOLDER-->\" />\r\n");
const QString kHead = QStringLiteral("<head>");

// Browsers resolve the addresses of a style block when they read it, so the base address must
// come before the block for relative images to load from the document's folder.
void MoveBaseBeforeStyles(QString &page)
{
    const qsizetype base = page.indexOf(kBaseLine);
    const qsizetype head = page.indexOf(kHead);
    if (base < 0 || head < 0 || head > base)
        return;
    page.remove(base, kBaseLine.size());
    page.insert(head + kHead.size(), QStringView(kBaseLine).chopped(2));
}

QString EscapeHtml(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units) {
        const char32_t c = TextHelpers::CodePointAt(text, i, units);
        switch (c) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default:
            if (c > 0x7F)
                out += QStringLiteral("&#%1;").arg(uint(c));
            else
                out += QChar(char16_t(c));
        }
    }
    return out;
}

// The declarations go into the style block as they are, but "</" is written "<\/" (the same
// text to CSS) so it cannot close the element, and characters beyond ASCII become CSS escapes.
QString EscapeStyleBlock(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units) {
        const char32_t c = TextHelpers::CodePointAt(text, i, units);
        if (c == '<' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('/'))
            out += QLatin1String("<\\");
        else if (c > 0x7F)
            out += QStringLiteral("\\%1 ").arg(uint(c), 0, 16);
        else
            out += QChar(char16_t(c));
    }
    return out;
}

} // namespace

QString LoadResourceText(const QString &name, const QString &type)
{
    QFile file(QStringLiteral(":/") + type + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

QString FolderOfPath(const QString &path)
{
    const qsizetype slash = Documents::LastSeparator(path);
    if (slash <= 0)
        return {};
    return path.left(slash + 1);
}

QString StylePreviewText(const AppState &state)
{
    // The definition follows the selector and its two blanks; a selector may hold a brace of
    // its own (".a\\{b", the opening of a comment left open).
    const QString code = state.CurrentStyle->Code();
    const QString definition = code.mid(state.CurrentStyle->Selector().size() + 2);
    const QString folder = FolderOfPath(state.DocumentPath);
    // The base address must be a URL: a bare path with "#" or a quotation mark would break it.
    const QString base =
        folder.isEmpty() ? QString() : QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);

    QString page = state.PreviewTemplate;
    MoveBaseBeforeStyles(page);
    // Only the template's own markers are replaced: a selector or a declaration that holds a
    // marker's text keeps it.
    const struct
    {
        const QString &marker;
        QString text;
    } fills[] = {{kNameMarker, EscapeHtml(state.CurrentStyle->Selector())},
                 {kDefinitionMarker, EscapeStyleBlock(definition)},
                 {kFolderMarker, EscapeHtml(base)}};
    QString filled;
    filled.reserve(page.size() + 2 * fills[0].text.size() + fills[1].text.size());
    qsizetype copied = 0;
    for (qsizetype at = page.indexOf(u"<!--"); at >= 0; at = page.indexOf(u"<!--", qMax(at + 1, copied))) {
        for (const auto &fill : fills) {
            if (QStringView(page).mid(at).startsWith(fill.marker)) {
                filled += QStringView(page).mid(copied, at - copied);
                filled += fill.text;
                copied = at + fill.marker.size();
                break;
            }
        }
    }
    filled += QStringView(page).mid(copied);
    // A rule inside a group applies under the group's condition, which a line above the sample
    // names.
    if (!state.CurrentCondition.isEmpty()) {
        const qsizetype sample = filled.indexOf(QStringLiteral("<div class=\"QZPreview\">"));
        if (sample >= 0) {
            filled.insert(sample, QStringLiteral("<div class=\"QZCondition\">") +
                                      EscapeHtml(QCoreApplication::translate("PreviewPage", "Inside %1")
                                                     .arg(state.CurrentCondition)) +
                                      QStringLiteral("</div>"));
        }
    }
    return filled;
}

void WritePreviewFile(AppState &state, const QString &text)
{
    if (state.PreviewFilePath.isEmpty())
        return;
    if (!state.PreviewFileIsOwn()) {
        // The file has gone, or a file or a link of someone else's has taken its name: the
        // page goes into a new file under a new exclusive name.
        std::unique_ptr<QFile> handle;
        const QString path = CreatePreviewFile(QFileInfo(state.PreviewFilePath).absolutePath(), &handle);
        if (path.isEmpty())
            return;
        state.PreviewFilePath = path;
        state.PreviewFile = std::move(handle);
    }
    QFile &file = *state.PreviewFile;
    file.seek(0);
    file.resize(0);
    file.write(text.toLatin1());
    file.flush();
}

void ShowStylePreview(AppState &state, DocumentWindow *window)
{
    if (!state.CurrentStyle) {
        ShowWelcomePage(state, window);
        return;
    }
    WritePreviewFile(state, StylePreviewText(state));
    if (window)
        window->NavigatePreview(state.PreviewFilePath);
}

void ShowWelcomePage(AppState &state, DocumentWindow *window)
{
    WritePreviewFile(state, LoadResourceText(QStringLiteral("Welcome"), QStringLiteral("File")));
    if (window)
        window->NavigatePreview(state.PreviewFilePath);
}

QString CreatePreviewFile(const QString &folder, std::unique_ptr<QFile> *handle)
{
    // An empty or relative folder would put the file wherever the program was started.
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isAbsolute() || !info.isDir())
        return {};
    auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("QZ-XXXXXX.html")));
    file->setAutoRemove(false);
    if (!file->open())
        return {};
    const QString path = QDir::toNativeSeparators(file->fileName());
#ifdef Q_OS_UNIX
    // Held as long as the file is open, and let go by the system however the program ends: a
    // later start tells a live preview from one left behind by it.
    flock(file->handle(), LOCK_EX | LOCK_NB);
#endif
    if (handle)
        *handle = std::move(file);
    return path;
}

int RemoveStalePreviewFiles(const QString &folder, const QDateTime &startTime)
{
    int removed = 0;
#ifdef Q_OS_UNIX
    const QFileInfoList candidates = QDir(folder).entryInfoList(
        {QStringLiteral("QZ-*.html")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &candidate : candidates) {
        // Only the user's own regular files; a link is never followed.
        const int fd = ::open(QFile::encodeName(candidate.absoluteFilePath()).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status{};
        const bool own = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == getuid();
        // A running TovelStyle holds the lock on its preview file; one made after this start
        // may be on its way to being locked.
        if (own && flock(fd, LOCK_EX | LOCK_NB) == 0
            && QDateTime::fromSecsSinceEpoch(status.st_mtime) < startTime
            && QFile::remove(candidate.absoluteFilePath()))
            ++removed;
        ::close(fd);
    }
#else
    Q_UNUSED(folder)
    Q_UNUSED(startTime)
#endif
    return removed;
}

} // namespace PreviewPage
