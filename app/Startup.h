#pragma once

#include <QString>

struct AppState;

// The pieces of start-up that need no window.
namespace Startup {

// Removes one leading and one trailing quotation mark, each on its own.
QString StripQuotes(const QString &text);

// The document path named by the command-line text after the program name: blanks trimmed,
// one pair of quotation marks removed, trimmed again. The whole text is one path. A relative
// path is made absolute against the folder the program was started in, so the preview finds
// the document's folder.
QString CommandLinePath(const QString &arguments, const QString &workingFolder);

// A help-file setting without a folder gets the folder that holds the help pages in front of
// it: the program's own folder in the build tree, the installed data folder seen from the
// program's folder once installed. With the file in neither, the program's folder.
void CompleteHelpFilePath(AppState &state, const QString &programFolder);

// Removes the preview files in the temporary folder that no running TovelStyle holds, then
// fills PreviewFilePath with a new exclusive file there and PreviewTemplate with the template
// resource.
void PreparePreview(AppState &state, const QString &tempFolder);

} // namespace Startup
