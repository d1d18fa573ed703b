#pragma once

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class StyleObject;
class StyleWriteBack;

// The page on which the current style's declarations are edited as plain text: the box
// AllStylesBox, one declaration a line, and the buttons Update (the window's default button:
// Enter) and Cancel (its cancel button: Escape). The first edit by the user makes the edit
// pending (RawCssDirty); Update replaces every declaration of the current style by those read
// from the box, through the window's write-back, Cancel throws the edit away, and either ends
// it by loading the box again. A block's text is applied through the write-back as well.
//
// The window loads the page with Load() whenever it loads the editors, and listens for:
//   RawCssDirtyChanged - an edit became pending or ended: what must not run while one is
//                        pending (page buttons 1 to 5, the Style menu's commands, undo and
//                        redo) is enabled or disabled again;
//   Cancelled()        - run UpdateSelection; the style and the document are unchanged.
// Applied(text) tells that a style's text went to the write-back.
class RawCssPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool RawCssDirty READ RawCssDirty NOTIFY RawCssDirtyChanged)

public:
    explicit RawCssPage(StyleWriteBack &writeBack, QWidget *parent = nullptr);

    // The declaration lines of a style, as the box shows them: its compact form without the
    // selector's line and without the closing brace's. Empty for a style without declarations.
    static QString DeclarationText(const StyleObject &style);

    // Whether text typed for a style's declarations is read whole: no brace outside strings
    // and comments (one would end the text early or open a rule the style cannot hold), and
    // no comment left open.
    static bool IsWholeDeclarations(QStringView text);

    // Shows the current style's declarations and ends any pending edit. With no current style
    // nothing changes, a pending edit included.
    void Load();
    // Shows the whole text of a block (an at-rule or a nesting rule) instead, and ends any
    // pending edit. Update then hands the text to the write-back as the block's; no style is
    // touched.
    void LoadBlock(const QString &text);
    // Update and Cancel, as the buttons run them.
    void Apply();
    void Discard();

    bool RawCssDirty() const { return m_rawCssDirty; }

    QPlainTextEdit *AllStylesBox = nullptr;
    QPushButton *UpdateAllStylesButton = nullptr;
    QPushButton *CancelAllStylesButton = nullptr;

Q_SIGNALS:
    void RawCssDirtyChanged(bool rawCssDirty);
    // The box's text, as it went to the write-back for the current style.
    void Applied(const QString &text);
    void Cancelled();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AllStylesBoxChange();
    void setRawCssDirty(bool dirty);
    // Enter and Escape that no control of the window took; true when a button ran.
    bool DialogKey(QKeyEvent *event);

    StyleWriteBack &m_writeBack;
    bool m_rawCssDirty = false;
    bool m_loading = false; // the page is filling the box itself
    bool m_block = false;   // a block's text is showing, not a style's declarations
    QPointer<QWidget> m_window; // where keys that no control took arrive
};
