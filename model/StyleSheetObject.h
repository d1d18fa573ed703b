#pragma once

#include "model/StyleObject.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

#include <list>
#include <memory>
#include <vector>

struct AppState;
class Prompts;

// The stylesheet being edited: styles filed under their selectors, keys compared without
// regard to letter case, in insertion order (a refiled style moves to the end). The text of
// the page around the stylesheet lives in the application state, which this object reads and
// writes.
class StyleSheetObject
{
    Q_DECLARE_TR_FUNCTIONS(StyleSheetObject)

public:
    StyleSheetObject(AppState &state, Prompts &prompts);
    ~StyleSheetObject();
    StyleSheetObject(const StyleSheetObject &) = delete;
    StyleSheetObject &operator=(const StyleSheetObject &) = delete;

    // A new empty style filed under the selector; null when the selector is already in use.
    StyleObject *Add(const QString &cssSelector);
    bool Remove(const QString &cssSelector);
    StyleObject *Style(const QString &cssSelector) const;
    // The style at a 1-based position in list order; null when there is none.
    StyleObject *Style(int position) const;
    int Count() const { return int(m_styles.size()); }
    // The styles in list order.
    std::vector<StyleObject *> NewEnum() const;
    QString UniqueName(const QString &prefix) const;
    void Reset();

    // Files the style kept under oldSelector under newSelector instead, at the end of the
    // list. A style already filed under newSelector keeps its place and nothing moves.
    void RekeyStyle(const QString &oldSelector, const QString &newSelector);

    // The whole document as text: the page around the stylesheet for a web page, the rules in
    // sorted order, the rules' line breaks in the document's own form.
    QString Code() const;
    // Reads a document and adds its rules: for a web page the stylesheet of its first style
    // block, otherwise the whole text, whatever tags it mentions.
    void setCode(QString text);
    // What is kept as it was written, in the order it was read: the comments and statements
    // that open the stylesheet, later at-rule statements, blocks, and a block left open at the
    // end. Written before (prologue, statements) and after (blocks, the open end) the rules.
    QString Prologue() const { return m_prologue; }
    QStringList Statements() const { return m_statements; }
    QStringList Blocks() const { return m_blocks; }
    // The text before a block's body, blanks collapsed: "@media (min-width: 768px)".
    static QString BlockOpening(QStringView block);
    // Replaces a block with new text; false, and nothing changes, unless the text (blanks
    // around it aside) is one balanced block: a head, a "{", a body and its closing "}".
    bool setBlock(int index, const QString &text);
    void RemoveBlock(int index);
    QString Trailer() const { return m_trailer; }

    // Reads text that no file name classifies, such as the clipboard's: text that begins with
    // a tag is a web page whose first style block holds the stylesheet, the rest a stylesheet.
    // The page's surroundings are taken apart but never written back.
    void setPastedCode(QString text);

private:
    using StyleList = std::list<StyleObject>; // one allocation a style, stable addresses

    enum class HostPage { Stylesheet, NewStyleBlock, NotWrittenProperly };
    // Takes a page apart into HostPrefix, the stylesheet text (left in text) and HostSuffix.
    // A page that cannot hold a stylesheet is reported only when reportBadPage is set; without
    // it the whole text is read as a stylesheet.
    HostPage SplitHostPage(QString &text, bool reportBadPage);
    void ReadDocument(QString text, bool page);
    // Removes the comments of stylesheet text and reads its rules.
    void ReadStylesheetText(QString &text);
    // Reads the rules of one-line text. A rule for a selector already in use adds to that
    // style, as a later rule does in a browser.
    void ReadRules(QStringView text);
    // Takes out of the text, and keeps as they are written, what the rule reader cannot hold:
    // the prologue, at-rule statements, blocks (at-rules with a body, rules that nest) and a
    // block left open at the end. Their places become blanks.
    void SetAsideVerbatimParts(QString &text);

    static QString AddSortMarks(QString selector);

    AppState &m_state;
    Prompts &m_prompts;
    StyleList m_styles;
    QHash<QString, StyleList::iterator> m_index; // folded selector -> place in m_styles
    QString m_prologue;
    QStringList m_statements;
    QStringList m_blocks;
    QString m_trailer;
};
