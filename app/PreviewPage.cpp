#include "app/PreviewPage.h"

#include "app/AppState.h"
#include "app/Documents.h"
#include "app/DocumentWindow.h"
#include "model/StyleObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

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
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default:
            if (c.unicode() > 0x7F)
                out += QStringLiteral("&#%1;").arg(c.unicode());
            else
                out += c;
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('/'))
            out += QLatin1String("<\\");
        else if (c.unicode() > 0x7F)
            out += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            out += c;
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
    const QString code = state.CurrentStyle->Code();
    const QString definition = code.mid(code.indexOf(QLatin1Char('{')));
    const QString folder = FolderOfPath(state.DocumentPath);
    // The base address must be a URL: a bare path with "#" or a quotation mark would break it.
    const QString base =
        folder.isEmpty() ? QString() : QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);

    QString page = state.PreviewTemplate;
    MoveBaseBeforeStyles(page);
    page.replace(kNameMarker, EscapeHtml(state.CurrentStyle->Selector()));
    page.replace(kDefinitionMarker, EscapeStyleBlock(definition));
    page.replace(kFolderMarker, EscapeHtml(base));
    return page;
}

void WritePreviewFile(const QString &path, const QString &text)
{
    if (path.isEmpty() || QFileInfo(path).isSymLink())
        return;
    QFile file(path);
    // The file made at start-up is reused; should it have gone, it is made again exclusively.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::ExistingOnly) &&
        !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    file.write(text.toLatin1());
}

void ShowStylePreview(const AppState &state, DocumentWindow *window)
{
    if (!state.CurrentStyle) {
        ShowWelcomePage(state, window);
        return;
    }
    WritePreviewFile(state.PreviewFilePath, StylePreviewText(state));
    if (window)
        window->NavigatePreview(state.PreviewFilePath);
}

void ShowWelcomePage(const AppState &state, DocumentWindow *window)
{
    WritePreviewFile(state.PreviewFilePath,
                     LoadResourceText(QStringLiteral("Welcome"), QStringLiteral("File")));
    if (window)
        window->NavigatePreview(state.PreviewFilePath);
}

QString CreatePreviewFile(const QString &folder)
{
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("QZ-XXXXXX.html")));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return QDir::toNativeSeparators(file.fileName());
}

} // namespace PreviewPage
