#pragma once

#include "app/DocumentWatch.h"
#include "app/FileIdentity.h"
#include "app/Prompts.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

struct AppState;
class DocumentWindow;

// The operations on the one open document: new, open, save, save as and the prompt that
// protects unsaved changes. They work on the application state and reach the main window only
// through DocumentWindow, which may be absent until the window exists.
class Documents
{
    Q_DECLARE_TR_FUNCTIONS(Documents)

public:
    Documents(AppState &state, Prompts &prompts);

    void setWindow(DocumentWindow *window) { m_window = window; }
    // Told the document's path each time a file has been opened or saved (the recent files).
    void setFileUsed(std::function<void(const QString &)> fileUsed) { m_fileUsed = std::move(fileUsed); }

    // False when the user cancelled the save-changes prompt.
    bool NewDocument();
    // An empty path asks with the open dialog. A file with bytes its encoding cannot read is
    // opened with them kept, and the user is told so.
    void OpenDocument(const QString &path);
    // True when the caller must stop: the user cancelled, or chose to save and the document
    // still holds unsaved changes afterwards.
    bool QuerySaveChanges();
    // When another program has changed the file since it was last read or written, asks first:
    // overwrite it, read it again instead (the edits are dropped), or write nothing.
    void SaveDocument();
    void SaveDocumentAs();
    // The main window calls this whenever it becomes active. When the watch noticed something
    // and the document's file has since been changed by another program, in a way the user was
    // not asked about yet, offers to read it again.
    void WindowActivated();
    DocumentWatch &FileWatch() { return m_watch; }
    void UpdateTitle();
    void RefreshMainWindow();
    // An empty plain stylesheet in place of the current one; path and modified flag stay.
    void ReplaceStyleSheet();

    QString ShowOpenDialog(const QString &filter, const QString &title);
    QString ShowSaveDialog(const QString &defaultExtension, const QString &filter,
                           const QString &title);

    // The text after the last dot anywhere in the path; empty without a dot.
    static QString Extension(const QString &path);
    // The extension of the file name alone: a dot in a folder name does not count.
    static QString FileExtension(const QString &path);
    static bool IsWebPageExtension(const QString &extension);
    // Position of the last folder separator in a path; -1 when there is none.
    static qsizetype LastSeparator(const QString &path);
    // The file name part of a path: the text after its last separator.
    static QString FileName(const QString &path);
    static QString SaveAsFilter(const QString &documentPath);
    static QString NewPagePrefix();
    static QString NewPageSuffix();
    static QString OpenFilter();

private:
    // The answer to a file changed by another program since it was last read or written:
    // Overwrite when it was not, or is gone.
    Prompts::Answer AskBeforeOverwriting();
    // Reads the document's file again, the edits dropped.
    void Reload();
    // Takes the file at the document path, with the identity given, as the document's own.
    void FollowDocumentFile(const FileIdentity &identity);
    // Where the file dialogs start: the document's folder, else the folder last used.
    QString DialogFolder() const;
    void RememberFolder(const QString &path);

    AppState &m_state;
    Prompts &m_prompts;
    DocumentWindow *m_window = nullptr;
    QString m_lastFolder;
    DocumentWatch m_watch;
    // The last change by another program the user was asked about.
    FileIdentity m_askedAbout;
    std::function<void(const QString &)> m_fileUsed;
};
