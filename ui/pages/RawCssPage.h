#pragma once

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class StyleObject;
struct AppState;

// The page on which the current style's declarations are edited as plain text: the box
// AllStylesBox, one declaration a line, and the buttons Update (the window's default button:
// Enter) and Cancel (its cancel button: Escape). The first edit by the user makes the edit
// pending (RawCssDirty); Update replaces every declaration of the current style by those read
// from the box, Cancel throws the edit away, and either ends it by loading the box again.
//
// The window loads the page with Load() whenever it loads the editors, and listens for:
//   RawCssDirtyChanged(true)  - disable what must not run while an edit is pending: page
//                               buttons 1 to 5, the Style menu's actions themselves (a
//                               disabled menu still runs their shortcuts) and the file
//                               toolbar's AddStyle, RemoveStyle and Preview;
//   RawCssDirtyChanged(false) - the edit has ended; what UpdateSelection enables may run again;
//   Applied(text)             - the style has been rewritten: run UpdateSelection, then mark
//                               the document modified;
//   Cancelled()               - run UpdateSelection; the style and the document are unchanged.
class RawCssPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool RawCssDirty READ RawCssDirty NOTIFY RawCssDirtyChanged)

public:
    explicit RawCssPage(AppState &state, QWidget *parent = nullptr);

    // The declaration lines of a style, as the box shows them: its compact form without the
    // selector's line and without the closing brace's. Empty for a style without declarations.
    static QString DeclarationText(const StyleObject &style);

    // Shows the current style's declarations and ends any pending edit. With no current style
    // nothing changes, a pending edit included.
    void Load();
    // Shows the whole text of a block (an at-rule or a nesting rule) instead, and ends any
    // pending edit. Update then reports the text with BlockApplied; no style is touched.
    void LoadBlock(const QString &text);

    bool RawCssDirty() const { return m_rawCssDirty; }

    QPlainTextEdit *AllStylesBox = nullptr;
    QPushButton *UpdateAllStylesButton = nullptr;
    QPushButton *CancelAllStylesButton = nullptr;

Q_SIGNALS:
    void RawCssDirtyChanged(bool rawCssDirty);
    // The box's text, as it was applied to the current style.
    void Applied(const QString &text);
    void Cancelled();
    // The box's text, to replace the block shown; the window checks it and loads the page
    // again when it takes it.
    void BlockApplied(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AllStylesBoxChange();
    void UpdateClick();
    void CancelClick();
    void setRawCssDirty(bool dirty);
    // Enter and Escape that no control of the window took; true when a button ran.
    bool DialogKey(QKeyEvent *event);

    AppState &m_state;
    bool m_rawCssDirty = false;
    bool m_loading = false; // the page is filling the box itself
    bool m_block = false;   // a block's text is showing, not a style's declarations
    QPointer<QWidget> m_window; // where keys that no control took arrive
};
