#pragma once

#include <QString>

// What the document operations and the preview page need of the main window. Until the window
// exists these calls have no receiver.
class DocumentWindow
{
public:
    virtual ~DocumentWindow() = default;

    virtual void setCaption(const QString &caption) = 0;
    virtual void ClearCodeBox() = 0;
    virtual void UpdateStyleList() = 0;
    virtual void UpdateSelection() = 0;
    // Loads a local file into PreviewWindow.
    virtual void NavigatePreview(const QString &path) = 0;
    // A new or opened document took the place of the old one: its history starts empty.
    virtual void DocumentReplaced() = 0;
    // The document was written to its file: as it stands now it holds no unsaved change, and
    // no entry shows the mark of one.
    virtual void DocumentSaved() = 0;
};
