#pragma once

#include "app/FileIdentity.h"

#include <QString>

#include <memory>

class QFile;
class StyleSheetObject;
class StyleObject;

// How a document's bytes became text, so it is written back the same way.
enum class TextEncoding { Utf8, Utf8WithBom, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Windows1252 };

// The line breaks the program writes into a document: the form the file was read with.
enum class LineBreaks { CrLf, Lf };

// The one record that describes the open document, the selection and the preview file. The
// running program has exactly one, made at start-up; each test makes its own.
struct AppState
{
    AppState();
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    QString DocumentPath;
    bool DocumentModified = false;
    // Documents are read and written with their own formatting kept: only what the user changed
    // is written anew. A setting of the user's, kept in the registry store.
    bool KeepOriginalFormatting = false;
    std::unique_ptr<StyleSheetObject> CurrentStyleSheet;
    StyleObject *CurrentStyle = nullptr; // refers into CurrentStyleSheet, owns nothing
    // For a rule inside a group: the groups' conditions ("@media print"); else empty.
    QString CurrentCondition;
    bool DocumentIsHtml = false;
    QString HostPrefix;
    QString HostSuffix;
    TextEncoding DocumentEncoding = TextEncoding::Utf8;
    LineBreaks DocumentLineBreaks = LineBreaks::CrLf;
    // The file at DocumentPath as it was last read or written; none for a document that has
    // not been, at that path.
    FileIdentity DocumentFileIdentity;
    QString PreviewFilePath;
    // The file made for the preview, kept open: while it is held its identity cannot pass to a
    // file that someone else puts under its name, so nothing but this file is ever written or
    // deleted as the preview.
    std::unique_ptr<QFile> PreviewFile;
    QString PreviewTemplate;

    // Path of the help pages, which open in the default browser; start-up makes it absolute.
    QString HelpFilePath = QStringLiteral("TovelStyle.html");

    // True when PreviewFilePath still names the file made for the preview.
    bool PreviewFileIsOwn() const;
    // Deletes the preview file, if there is one and it is still the file made for the preview.
    void DeletePreviewFile();
};
