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

// The stylesheet being edited: styles filed under their selectors, compared exactly (class
// names and ids are case-sensitive), in insertion order (a refiled style moves to the end). The
// text of the page around the stylesheet lives in the application state, which this object
// reads and writes.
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
    // that open the stylesheet (the prologue, written first), then the blocks (at-rules with a
    // body, rules that nest rules), the at-rule statements after the first rule, and last the
    // text left open at the end (the trailer: a comment that never ends, a rule or block never
    // closed), all written after the rules.
    QString Prologue() const { return m_prologue; }
    QStringList Blocks() const { return m_blocks; }
    // The text before a block's body, blanks collapsed and cut short when long:
    // "@media (min-width: 768px)".
    static QString BlockOpening(QStringView block);
    // Whether the block at index is the text left open at the end.
    bool IsTrailer(int index) const;
    // Replaces a block with new text; false, and nothing changes, unless the text (blanks
    // around it aside) is one balanced block (a head, a "{", a body and its closing "}") or one
    // at-rule statement. The trailer takes any text that is not blank.
    bool setBlock(int index, const QString &text);
    void RemoveBlock(int index);
    // The text left open at the end; empty when there is none.
    QString Trailer() const;

    // Reads text that no file name classifies, such as the clipboard's: text that begins with
    // a tag is a web page whose first style block holds the stylesheet, the rest a stylesheet.
    // The page's surroundings are taken apart but never written back.
    void setPastedCode(QString text);

    // ---- Taking out and putting back, so that a removal can be undone ----

    // A style taken out of the stylesheet, kept whole with its key and its place in list
    // order, so that it can be put back as it was.
    class TakenStyle
    {
    public:
        bool IsNull() const { return m_style.empty(); }
        QString Key() const { return m_key; }

    private:
        friend class StyleSheetObject;
        std::list<StyleObject> m_style; // the style itself, or nothing
        QString m_key;
        int m_place = 0; // 0-based, in list order
    };
    // Takes out the style filed under the key; a null record when there is none.
    TakenStyle Take(const QString &key);
    // Puts a taken style back at its place in list order (at the end of a list grown shorter),
    // and leaves the record null; false, and nothing changes, when its key is in use meanwhile.
    bool PutBack(TakenStyle &taken);

    // A block taken out, with its index and whether it was the text left open at the end.
    struct TakenBlock
    {
        int index = -1;
        QString text;
        bool trailer = false;
    };
    // Takes out the block at the index; index -1 in the record when there is none.
    TakenBlock TakeBlock(int index);
    // Puts a taken block back at its index; false when that place is gone.
    bool PutBackBlock(const TakenBlock &taken);

private:
    using StyleList = std::list<StyleObject>; // one allocation a style, stable addresses

    enum class HostPage { Stylesheet, NewStyleBlock, NotWrittenProperly };
    // Takes a page apart into HostPrefix, the stylesheet text (left in text) and HostSuffix.
    // A page that cannot hold a stylesheet is reported only when reportBadPage is set; without
    // it the whole text is read as a stylesheet.
    HostPage SplitHostPage(QString &text, bool reportBadPage);
    void ReadDocument(QString text, bool page);
    // Reads stylesheet text: the prologue, the rules (a rule for a selector already in use adds
    // to that style, as a later rule does in a browser), blocks and the trailer, with one
    // notice when comments were removed.
    void ReadStylesheetText(QStringView text);

    static QString AddSortMarks(QString selector);

    AppState &m_state;
    Prompts &m_prompts;
    StyleList m_styles;
    QHash<QString, StyleList::iterator> m_index; // selector -> place in m_styles
    QString m_prologue;
    QStringList m_blocks;
    bool m_hasTrailer = false; // the last block is the text left open at the end
};
