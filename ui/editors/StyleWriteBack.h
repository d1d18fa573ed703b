#pragma once

#include <QString>

class StyleObject;

// The one way into the document for the editors, the pages and the style list: the main window
// makes every change here and records it as one step of its undo history. Editors and pages
// read the current style through it as well, and never reach the application state.
class StyleWriteBack
{
public:
    virtual ~StyleWriteBack() = default;

    // The style the editors show and change; null when none is current.
    virtual const StyleObject *CurrentStyle() const = 0;

    // Stores the value, trimmed, in the current style (an empty value removes the attribute)
    // and refreshes the code view and the preview: at once, or, when wait is true (typing), a
    // second after the last of a run of typed changes. A run of typing in one field is one
    // step until the field loses the focus or the refresh comes. While the window is loading
    // its editors, or when no style is current, the call does nothing.
    virtual void UpdateStyle(const QString &cssAttribute, const QString &value, bool wait) = 0;

    // Replaces every declaration of the current style by those read from text, as the body of
    // a rule gives them; its selector and its place stay. Nothing without a current style.
    virtual void ReplaceDeclarations(const QString &text) = 0;
    // Replaces the selected block's text; false, and nothing changes, when the text is not one
    // whole block (the window has told the user why).
    virtual bool ReplaceBlock(const QString &text) = 0;

    // Files the style kept under key under a new selector.
    virtual void RenameStyleTo(const QString &key, const QString &selector) = 0;
    // Adds an empty style under a selector not yet in use.
    virtual void AddStyle(const QString &selector) = 0;
    // Takes the style kept under key out of the stylesheet.
    virtual void DeleteStyle(const QString &key) = 0;
};
