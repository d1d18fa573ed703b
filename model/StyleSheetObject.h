#pragma once

#include "model/InnerRules.h"
#include "model/StyleObject.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

#include <list>
#include <map>
#include <memory>
#include <utility>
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

    // The whole document as text, the rules' line breaks in the document's own form. Tidy: the
    // page around the stylesheet for a web page, the prologue, the rules in sorted order, then
    // the blocks. With the original formatting kept (the state's KeepOriginalFormatting), the
    // text as it was read but for what was changed: a changed rule is written anew where it
    // stood, a renamed one gets its new selector, a removed one goes with the blanks after it,
    // and new rules come last (before a text left open at the end).
    QString Code() const;
    // Whether the block at index was changed since the stylesheet was read or last saved.
    bool BlockModified(int index) const;
    // The document was saved: no style or block counts as changed since.
    void MarkSaved();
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

    // ---- Rules inside blocks (conditional groups, rules that nest rules) ----

    // The rules inside the block at index, as InnerRules finds them in its text.
    std::vector<InnerRules::Rule> InnerRulesOf(int block) const;
    // The style of the rule at index inside the block: a style rule that nests nothing, read
    // from the block's text; the same object until rules are added to or removed from the
    // block or the block changes otherwise. Null for a group, a rule that nests, or none.
    StyleObject *InnerStyle(int block, int index);
    // Where an inner style stands: its block and its index there; -1 and -1 for other styles.
    std::pair<int, int> InnerPlace(const StyleObject *style) const;
    // Writes an inner style's change into its block's text: its new selector alone when only
    // that changed, else the rule in the program's layout, indented as it stood.
    void WriteInner(const StyleObject *style);
    // Removes the rule at index inside the block, with the blanks up to what follows it.
    bool RemoveInner(int block, int index);
    // Adds an empty rule for the selector as the last of the group at parent inside the block
    // (-1: the block itself), indented one step deeper; its index, or -1 when there is no such
    // group.
    int AddInner(int block, int parent, const QString &selector);

    // Reads text that no file name classifies, such as the clipboard's: text that begins with
    // a tag is a web page whose first style block holds the stylesheet, the rest a stylesheet.
    // The page's surroundings are taken apart but never written back.
    void setPastedCode(QString text);

    // ---- Taking out, putting back and renaming, so that a change can be undone ----

    // A style taken out of the stylesheet, kept whole with its key, its place in list order and
    // the rules it was read from, so that it can be put back as it was.
    class TakenStyle
    {
    public:
        bool IsNull() const { return m_style.empty(); }
        QString Key() const { return m_key; }

    private:
        friend class StyleSheetObject;
        std::list<StyleObject> m_style; // the style itself, or nothing
        QString m_key;
        int m_place = 0;               // 0-based, in list order
        std::vector<qint32> m_pieces;  // the rules of the text read that were the style's
    };
    // Takes out the style filed under the key; a null record when there is none.
    TakenStyle Take(const QString &key);
    // Puts a taken style back at its place in list order (at the end of a list grown shorter),
    // and leaves the record null; false, and nothing changes, when its key is in use meanwhile.
    bool PutBack(TakenStyle &taken);

    // A style's name as the stylesheet files it: its selector and, for a rule that repeats a
    // selector in a stylesheet read with its formatting kept, its number among those rules.
    struct StyleName
    {
        QString selector;
        int number = -1;
    };
    static StyleName NameOf(const StyleObject &style);
    // Gives the style filed under key the name, and files it under the key the name makes
    // without moving it in list order; false, and nothing changes, when another style is filed
    // under that key.
    bool Rename(const QString &key, const StyleName &name);

    // A block taken out, with its index, whether it was the text left open at the end, whether
    // it was changed since the last save, and the block of the text read it was.
    struct TakenBlock
    {
        int index = -1;
        QString text;
        bool trailer = false;
        bool modified = false;
        qint32 piece = -1;
    };
    // Takes out the block at the index; index -1 in the record when there is none.
    TakenBlock TakeBlock(int index);
    // Puts a taken block back at its index; false when that place is gone.
    bool PutBackBlock(const TakenBlock &taken);

private:
    friend class StyleObject;
    // The body of a rule read with the formatting kept, not yet taken apart.
    QStringView PendingBody(const StyleObject &style) const;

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
    // With record set, the rules and blocks are noted as pieces of m_source; with the
    // formatting kept as well, a rule that repeats a selector is a style of its own and rules
    // are taken apart only when first used, and no notice is shown.
    void ReadStylesheetText(QStringView text, bool record);

    static QString AddSortMarks(QString selector);

    // One rule or block of the text read, in the order they stand. The text between them is
    // written back as it was read.
    // Positions are 32-bit (a text read with its pieces noted is shorter than 2^31): a large
    // stylesheet has hundreds of thousands.
    struct Piece
    {
        qint32 start; // the first character of the selector or at-keyword
        qint32 open;  // a rule's "{"; -1 for a block
        qint32 end;   // after the closing "}" (or the statement's ";")
        qint32 block; // the block's index; -1 for a rule or a removed block
        StyleObject *style; // the rule's style; null for a block or a removed rule
    };
    // What becomes of a read style's rules when the text is written: its selector written anew,
    // its whole rule written anew, or (neither) its text copied.
    struct Fate
    {
        bool renamed = false;
        bool rewritten = false;
    };
    Fate FateOf(const StyleObject &style) const;
    // Whether the style's declarations are those the bodies give: changed and changed back (an
    // undone edit) is no change.
    static bool ReadsAs(const StyleObject &style, const std::vector<QStringView> &bodies);
    QString TidyCode() const;
    QString KeptCode() const;
    // A changed rule in the program's layout where it stood: its selector as written (or its
    // new one), then the comments it held, then its declarations.
    void AppendRewritten(QString &out, const Piece &piece, bool renamed) const;
    // A rule in the program's layout: the selector given, then the comments its bodies held,
    // one a line, then its declarations, every line after the first begun with indent.
    static QString RuleInLayout(const StyleObject &style, QStringView selector,
                                const std::vector<QStringView> &bodies, QStringView indent,
                                QStringView lineBreak);
    QStringView LineBreak() const;
    std::vector<QStringView> BodiesOf(const StyleObject &style) const;

    AppState &m_state;
    Prompts &m_prompts;
    StyleList m_styles;
    QHash<QString, StyleList::iterator> m_index; // selector -> place in m_styles
    QString m_prologue;
    QStringList m_blocks;
    bool m_hasTrailer = false; // the last block is the text left open at the end
    QList<bool> m_blockModified; // for each block: changed since read or saved
    // The styles of rules inside blocks that were asked for, by block and index.
    std::map<std::pair<int, int>, std::unique_ptr<StyleObject>> m_innerStyles;
    // Forgets the inner styles of one block (all with -1): their places changed.
    void ForgetInnerStyles(int block);
    // The stylesheet text as it was read, and where its rules and blocks stand in it. Rules
    // read with the formatting kept hold views into it until they are taken apart.
    QString m_source;
    std::vector<Piece> m_pieces;
    // The text read is all there is (one read, and a page that holds a stylesheet), so it can
    // be written back with its formatting.
    bool m_keepable = false;
};
