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
    // Shows again which entries were changed since the document was last saved.
    virtual void UpdateMarks() = 0;
};
