/*
 * Carries out the document commands: starting an empty stylesheet, opening a file, saving, and
 * saving under a new name, with the unsaved-changes prompt in front of each. All document state
 * lives in AppState. The window is reached only once it has been set, and dialogs and messages go
 * through Prompts. Each open or save records the file's FileIdentity through FollowDocumentFile;
 * later saves and window activations compare that identity with the disk to notice changes made by
 * other programs. OpenDocument and Reload depend on NewDocument resetting the state first, so the
 * order of those calls matters.
 */
#include "app/Documents.h"

#include "app/AppState.h"
#include "app/DocumentText.h"
#include "app/DocumentWindow.h"
#include "app/ProductInfo.h"
#include "model/StyleSheetObject.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The save filter for a document with no path yet, and the tail of every other save filter;
// entries alternate a description and its patterns, separated by vertical bars.
QString UntitledSaveFilter()
{
    return Documents::tr("All stylesheet files|*.css;*.html;*.htm;*.ht?|All files (*.*)|*.*");
}

} // namespace

Documents::Documents(AppState &state, Prompts &prompts) : m_state(state), m_prompts(prompts) {}

QString Documents::Extension(const QString &path)
{
    // Searches the whole path, so a dot in a folder name counts: "dir.v2/readme" gives
    // "v2/readme", which FileExtension avoids.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

QString Documents::FileExtension(const QString &path)
{
    return Extension(FileName(path));
}

bool Documents::IsWebPageExtension(const QString &extension)
{
    // Only the first two letters are compared, in either case: "html", "HTM" and "htx" all pass,
    // while "h" or an empty extension does not.
    return extension.left(2).compare(QLatin1String("ht"), Qt::CaseInsensitive) == 0;
}

qsizetype Documents::LastSeparator(const QString &path)
{
#ifdef Q_OS_WIN
    // Both separators count here; when neither is present both searches give -1, and so does the
    // result.
    return qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
#else
    return path.lastIndexOf(QLatin1Char('/'));
#endif
}

QString Documents::FileName(const QString &path)
{
    // With no separator, -1 + 1 starts at 0 and the whole path comes back.
    return path.mid(LastSeparator(path) + 1);
}

QString Documents::OpenFilter()
{
    return tr("All stylesheet files|*.css;*.html;*.htm;*.ht?|"
              "Cascading Style Sheets (*.css)|*.css|"
              "Web pages (*.html, *.htm)|*.html;*.htm;*.ht?|All files (*.*)|*.*");
}

QString Documents::SaveAsFilter(const QString &documentPath)
{
    if (documentPath.isEmpty())
        return UntitledSaveFilter();
    const QString extension = FileExtension(documentPath);
    // The document's own type is listed first: "C:/web/page.Htm" gives "HTM files|*.htm|" followed
    // by the untitled filter.
    return tr("%1 files").arg(extension.toUpper()) + QStringLiteral("|*.") + extension.toLower() +
           QLatin1Char('|') + UntitledSaveFilter();
}

QString Documents::NewPagePrefix()
{
    // Together with NewPageSuffix, this wraps the stylesheet when a plain stylesheet is first
    // saved under a web page name.
    return QStringLiteral("<html><head><title>TovelStyle</title><style>");
}

QString Documents::NewPageSuffix()
{
    // Written with \r\n breaks; SaveDocumentAs turns them into \n for a document whose line breaks
    // are Lf.
    return QStringLiteral("</style></head><body>\r\nThis page was created with <a href=") +
           ProductInfo::ProductPage() +
           QStringLiteral(">TovelStyle</a>, by Fernbrook Software.\r\n</body></html>");
}

bool Documents::QuerySaveChanges()
{
    // An unmodified document never asks and never stops the caller.
    if (!m_state.DocumentModified)
        return false;
    const Prompts::Answer answer = m_prompts.Message(
        tr("This document has been modified.  Would you like to save it before closing it?"),
        Prompts::Icon::Question, Prompts::Buttons::YesNoCancel, tr("TovelStyle"),
        Prompts::Answer::Yes);
    // Any answer other than Yes or No, such as closing the prompt, counts as cancel.
    switch (answer) {
    case Prompts::Answer::Yes:
        SaveDocument();
        // A failed or cancelled save must not let the caller discard the changes.
        return m_state.DocumentModified;
    case Prompts::Answer::No:
        return false;
    default:
        return true;
    }
}

bool Documents::NewDocument()
{
    if (QuerySaveChanges())
        return false;
    // Clearing the path first makes FollowDocumentFile drop the file identity and skip the
    // recent-files callback.
    m_state.DocumentPath.clear();
    m_state.DocumentModified = false;
    FollowDocumentFile(FileIdentity());
    ReplaceStyleSheet();
    UpdateTitle();
    RefreshMainWindow();
    return true;
}

void Documents::ReplaceStyleSheet()
{
    // The selection names a style of the old stylesheet, which goes now.
    m_state.CurrentStyle = nullptr;
    m_state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(m_state, m_prompts);
    // The host wrapper, encoding and line breaks go back to a plain UTF-8 stylesheet with Lf
    // breaks; OpenDocument sets its own values afterwards.
    m_state.DocumentIsHtml = false;
    m_state.HostPrefix.clear();
    m_state.HostSuffix.clear();
    m_state.DocumentEncoding = TextEncoding::Utf8;
    m_state.DocumentLineBreaks = LineBreaks::Lf;
}

void Documents::OpenDocument(const QString &givenPath)
{
    if (QuerySaveChanges())
        return;
    QString path = givenPath;
    // A cancelled open dialog returns an empty path, which leaves the current document untouched.
    if (path.isEmpty()) {
        path = ShowOpenDialog(OpenFilter(), tr("Open stylesheet"));
        if (path.isEmpty())
            return;
    }
    // The user was already asked above, so the flag is cleared to keep NewDocument from asking a
    // second time.
    m_state.DocumentModified = false;
    NewDocument();
    // Set only after NewDocument, because its ReplaceStyleSheet resets the flag to false.
    m_state.DocumentIsHtml = IsWebPageExtension(Extension(path));

    // Taken before reading: a change made while the file is read shows as one afterwards.
    const FileIdentity identity = FileIdentity::Of(path);
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    bool keptBytes = false;
    // On failure the document is emptied again, so nothing half read remains, and only then is the
    // error shown.
    if (!ReadDocumentFile(path, text, encoding, keptBytes)) {
        m_state.DocumentPath.clear();
        m_state.DocumentModified = false;
        NewDocument();
        m_prompts.Message(
            tr("There was an error opening the file you specified.  You may not be allowed to "
               "view this file, or it may be in use by another program."),
            Prompts::Icon::Critical, Prompts::Buttons::Ok, tr("TovelStyle"));
        return;
    }
    // The path comes first: reading a page that is not written properly clears it again.
    m_state.DocumentPath = path;
    m_state.DocumentEncoding = encoding;
    // Line breaks are taken from the text as read, so later saves and a new page wrapper can
    // follow them.
    m_state.DocumentLineBreaks = DetectLineBreaks(text);
    m_state.CurrentStyleSheet->setCode(std::move(text));
    // Records the identity taken before reading, points the watch at the path and reports the path
    // to the recent-files callback.
    FollowDocumentFile(identity);
    UpdateTitle();
    RefreshMainWindow();
    if (keptBytes) {
        m_prompts.Message(tr("This file holds bytes that are not valid in its encoding.  "
                             "TovelStyle keeps them as they are and writes them back unchanged."),
                          Prompts::Icon::Information, Prompts::Buttons::Ok, tr("TovelStyle"));
    }
}

void Documents::SaveDocument()
{
    if (m_state.DocumentPath.isEmpty()) {
        SaveDocumentAs();
        return;
    }
    // Only Overwrite writes; Reload replaces the edits with the file on disk, and any other answer
    // writes nothing.
    switch (AskBeforeOverwriting()) {
    case Prompts::Answer::Overwrite:
        break;
    case Prompts::Answer::Reload:
        Reload();
        return;
    default:
        return;
    }
    if (WriteDocumentFile(m_state.DocumentPath, m_state.CurrentStyleSheet->Code(),
                          m_state.DocumentEncoding)) {
        m_state.DocumentModified = false;
        m_state.CurrentStyleSheet->MarkSaved();
        // The identity is taken from disk after writing, so this program's own write is not later
        // seen as a change by another program.
        FollowDocumentFile(FileIdentity::Of(m_state.DocumentPath));
        UpdateTitle();
        if (m_window)
            m_window->DocumentSaved();
        return;
    }
    m_prompts.Message(
        tr("There was a problem saving the file.  You may be out of disk space, or you may not "
           "be allowed to save files to the location that you specified."),
        Prompts::Icon::Critical, Prompts::Buttons::Ok, tr("Cannot save file"));
    // The cleared path sends SaveDocumentAs to the untitled filter and css; if that dialog is
    // cancelled, the document stays untitled and modified.
    m_state.DocumentPath.clear();
    SaveDocumentAs();
}

void Documents::SaveDocumentAs()
{
    const QString defaultExtension = m_state.DocumentPath.isEmpty()
                                         ? QStringLiteral("css")
                                         : FileExtension(m_state.DocumentPath);
    const QString path = ShowSaveDialog(defaultExtension, SaveAsFilter(m_state.DocumentPath),
                                        tr("Save stylesheet"));
    if (path.isEmpty())
        return;
    m_state.DocumentPath = path;
    // The save dialog has asked before replacing a file there.
    m_state.DocumentFileIdentity = FileIdentity();
    // A non-page name drops any page around the stylesheet, a plain stylesheet saved under a page
    // name gets a new page, and a page saved again as a page keeps its own wrapper.
    if (!IsWebPageExtension(Extension(path))) {
        m_state.DocumentIsHtml = false;
        m_state.HostPrefix.clear();
        m_state.HostSuffix.clear();
    } else if (!m_state.DocumentIsHtml) {
        m_state.DocumentIsHtml = true;
        m_state.HostPrefix = NewPagePrefix();
        m_state.HostSuffix = NewPageSuffix();
        if (m_state.DocumentLineBreaks == LineBreaks::Lf)
            m_state.HostSuffix.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    // The path is set now, so this writes, and the cleared identity makes AskBeforeOverwriting
    // answer Overwrite at once.
    SaveDocument();
}

Prompts::Answer Documents::AskBeforeOverwriting()
{
    const FileIdentity &known = m_state.DocumentFileIdentity;
    // Any difference from the identity of the last read or write, in time, size, inode or device,
    // counts as a change.
    const FileIdentity onDisk = FileIdentity::Of(m_state.DocumentPath);
    // A file that is gone meanwhile has nothing to lose.
    if (!known.exists || !onDisk.exists || onDisk == known)
        return Prompts::Answer::Overwrite;
    // Whatever the answer, the window's return to the front does not ask about it again.
    m_askedAbout = onDisk;
    return m_prompts.Message(tr("The file has been changed by another program. Overwrite it, or "
                                "reload it (your changes are lost), or cancel?"),
                             Prompts::Icon::Exclamation, Prompts::Buttons::OverwriteReloadCancel,
                             tr("TovelStyle"), Prompts::Answer::Cancel);
}

void Documents::Reload()
{
    // OpenDocument starts by emptying the document, its path too.
    const QString path = m_state.DocumentPath;
    // Cleared so that OpenDocument does not offer to save the edits being dropped.
    m_state.DocumentModified = false;
    OpenDocument(path);
}

void Documents::WindowActivated()
{
    // Nothing is checked unless the watch reports a notice, and an untitled document has no file
    // to check.
    if (!m_watch.TakeNoticed() || m_state.DocumentPath.isEmpty())
        return;
    const FileIdentity &known = m_state.DocumentFileIdentity;
    const FileIdentity onDisk = FileIdentity::Of(m_state.DocumentPath);
    // A disk state already asked about, here or in AskBeforeOverwriting, is not asked about again
    // until FollowDocumentFile clears that memory.
    if (!known.exists || !onDisk.exists || onDisk == known || onDisk == m_askedAbout)
        return;
    m_askedAbout = onDisk;
    // Enter alone must not throw edits away.
    const Prompts::Answer preferred =
        m_state.DocumentModified ? Prompts::Answer::No : Prompts::Answer::Yes;
    if (m_prompts.Message(tr("The file has been changed by another program.  Do you want to "
                             "reload it?  Your changes are lost if you do."),
                          Prompts::Icon::Question, Prompts::Buttons::YesNo, tr("TovelStyle"),
                          preferred) == Prompts::Answer::Yes)
        Reload();
}

void Documents::FollowDocumentFile(const FileIdentity &identity)
{
    // An untitled document never keeps an identity, whatever is passed in.
    m_state.DocumentFileIdentity = m_state.DocumentPath.isEmpty() ? FileIdentity() : identity;
    // A newly followed file state makes any earlier question void, so the next outside change is
    // asked about again.
    m_askedAbout = FileIdentity();
    m_watch.Watch(m_state.DocumentPath);
    if (m_fileUsed && !m_state.DocumentPath.isEmpty())
        m_fileUsed(m_state.DocumentPath);
}

void Documents::UpdateTitle()
{
    // The title follows every new document path; so does the folder the dialogs fall back on.
    RememberFolder(m_state.DocumentPath);
    if (!m_window)
        return;
    // The caption shows the file name without its folders, ahead of the program name.
    m_window->setCaption(m_state.DocumentPath.isEmpty()
                             ? tr("TovelStyle")
                             : tr("%1 - TovelStyle").arg(FileName(m_state.DocumentPath)));
}

void Documents::RefreshMainWindow()
{
    if (!m_window)
        return;
    // Order: the window learns of the replacement, the code box is emptied, then the style list
    // and the selection are refreshed.
    m_window->DocumentReplaced();
    m_window->ClearCodeBox();
    m_window->UpdateStyleList();
    m_window->UpdateSelection();
}

namespace {

QString FolderOf(const QString &path)
{
    // The absolute folder of the path in the platform's own separators; a relative path is
    // resolved against the current folder.
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

} // namespace

QString Documents::DialogFolder() const
{
    // The open document's folder comes first; an untitled document falls back to the last folder
    // remembered.
    return m_state.DocumentPath.isEmpty() ? m_lastFolder : FolderOf(m_state.DocumentPath);
}

void Documents::RememberFolder(const QString &path)
{
    // A cancelled dialog's empty result leaves the remembered folder as it was.
    if (!path.isEmpty())
        m_lastFolder = FolderOf(path);
}

QString Documents::ShowOpenDialog(const QString &filter, const QString &title)
{
    // Starts in DialogFolder and remembers the chosen file's folder for the next dialog; the save
    // dialog below does the same.
    const QString path = m_prompts.OpenFileName(filter, title, DialogFolder());
    RememberFolder(path);
    return path;
}

QString Documents::ShowSaveDialog(const QString &defaultExtension, const QString &filter,
                                  const QString &title)
{
    const QString path = m_prompts.SaveFileName(defaultExtension, filter, title, DialogFolder());
    RememberFolder(path);
    return path;
}
