#pragma once

#include <QCoreApplication>
#include <QString>

struct AppState;
class DocumentWindow;
class Prompts;

// The operations on the one open document: new, open, save, save as and the prompt that
// protects unsaved changes. They work on the application state and reach the main window only
// through DocumentWindow, which may be absent until the window exists.
class Documents
{
    Q_DECLARE_TR_FUNCTIONS(Documents)

public:
    Documents(AppState &state, Prompts &prompts);

    void setWindow(DocumentWindow *window) { m_window = window; }

    // False when the user cancelled the save-changes prompt.
    bool NewDocument();
    // An empty path asks with the open dialog. A file with bytes its encoding cannot read is
    // opened with them kept, and the user is told so.
    void OpenDocument(const QString &path);
    // True when the caller must stop: the user cancelled, or chose to save and the document
    // still holds unsaved changes afterwards.
    bool QuerySaveChanges();
    void SaveDocument();
    void SaveDocumentAs();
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
    // Where the file dialogs start: the document's folder, else the folder last used.
    QString DialogFolder() const;
    void RememberFolder(const QString &path);

    AppState &m_state;
    Prompts &m_prompts;
    DocumentWindow *m_window = nullptr;
    QString m_lastFolder;
};
