#pragma once

#include <QString>

#include <QDateTime>
#include <QFile>

#include <memory>

struct AppState;
class DocumentWindow;

// The page the preview pane shows: the template filled with the current style, or the welcome
// page, written to the preview file and loaded into PreviewWindow.
namespace PreviewPage {

// The bytes of a resource compiled into the program, as Latin-1 text.
QString LoadResourceText(const QString &name, const QString &type);

// The template filled for the current style. The selector is HTML-escaped where it lands in
// the title and the sample line, and the declarations cannot end the style element; characters
// beyond ASCII are written as references, so the page reads the same in any character set.
QString StylePreviewText(const AppState &state);

// Both write the preview file and load it; should the file have gone, they make it again under
// a new name, which PreviewFilePath then holds.
void ShowStylePreview(AppState &state, DocumentWindow *window);
void ShowWelcomePage(AppState &state, DocumentWindow *window);

// The folder of a path with its trailing separator, or empty.
QString FolderOfPath(const QString &path);

// Creates the preview file exclusively under a unique "QZ-" name with the extension ".html" in
// the folder, so nobody else can have placed a file or a link there first. Empty on failure,
// also when the folder is not an existing folder given by a full path.
// The file is handed over open through handle when one is given.
// A file handed over open is locked while it stays open (on Unix, an advisory lock the
// system lets go of when the program ends in any way).
QString CreatePreviewFile(const QString &folder, std::unique_ptr<QFile> *handle = nullptr);

// Removes the "QZ-*.html" preview files in the folder that no running TovelStyle holds: the
// user's own regular files, not locked, last written before startTime (a newer one may belong
// to a TovelStyle starting at the same moment). Gives the number removed. Files left when the
// display went away, or the program was killed, go at the next start.
int RemoveStalePreviewFiles(const QString &folder, const QDateTime &startTime);

// Writes the whole page into the file made for the preview. When that file has gone, or
// another file or a link has taken its name, the page goes into a new exclusive file instead.
// Every failure is ignored and the file simply keeps what it had.
void WritePreviewFile(AppState &state, const QString &text);

} // namespace PreviewPage
