#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

class StyleSheetObject;

// One rule of a stylesheet: a selector and its declarations. Declarations are kept as
// "name:value" entries filed under their names (case-insensitive, but for custom properties,
// whose names keep their case), in insertion order. A property given more than once in a rule
// keeps every value in its order, the fallbacks a browser picks from; it reads as its last
// value, and setting it replaces the whole chain with one new entry at the end.
class StyleObject
{
public:
    StyleObject() = default;
    StyleObject(const StyleObject &) = delete;
    StyleObject &operator=(const StyleObject &) = delete;

    QString Selector() const { return m_selector; }
    // Refiles the style in the stylesheet that holds it, then stores the text as it is.
    void setSelector(const QString &selector);
    // What the style is filed and listed under: its selector, or, for a rule that repeats a
    // selector in a stylesheet read with its formatting kept, the selector numbered in the
    // order the rules stand (".note (2)").
    QString Key() const;
    // Whether the style was changed (its declarations or its selector) since the stylesheet
    // was read or last saved.
    bool Modified() const { return m_modified; }

    // The value of the named attribute (its last one), trimmed; empty when there is none.
    QString Style(QStringView styleName) const;
    // Sets, replaces or (for an empty or all-space value) removes one attribute, every value of
    // a chain of fallbacks with it.
    void setStyle(const QString &styleName, QStringView value);

    // The number of declarations, fallbacks included.
    int Count() const;

    // The rule in the display layout: values lined up in column 27, each property with the
    // value a browser uses.
    QString Code() const;
    // Reads a rule "selector {declarations}": the selector and the declarations are replaced
    // with those of the text, and shorthand attributes are expanded. Text without a "{" and a
    // later "}" (outside strings, urls and comments) leaves the style unchanged.
    void setCode(QStringView text);

    // Replaces the declarations with those read from text, as the body of a rule would give
    // them: a "}" ends the text there, and shorthand attributes are expanded. The selector
    // stays as it is, whatever the text holds, and so does the style's place in its
    // stylesheet.
    void setDeclarations(QStringView text);

    // The rule in the compact layout in which stylesheets are written: every declaration,
    // fallbacks in their order.
    QString QuickCode() const;

    // The selector of a rule from the text before its "{": comments go, line breaks and tabs
    // become spaces, then trimmed. removedComment is set when a comment went.
    static QString SelectorText(QStringView beforeBrace, bool *removedComment = nullptr);

    // Whether two attribute names name the same attribute: custom properties ("--x") compare
    // exactly, other names without regard to letter case.
    static bool SameName(QStringView a, QStringView b);
    // Whether a value carries the importance mark "!important".
    static bool IsImportant(QStringView value);

    // The text with its comments removed, line breaks outside strings and escapes turned into
    // blanks, and tabs into blanks (selector) or dropped where a blank already separates
    // (declarations), appended to out. A removed comment leaves a blank where the text on both
    // sides would otherwise run together. Returns whether a comment was removed.
    enum class Tabs { ToBlanks, Drop };
    // What closes the strings, urls and brackets a declaration leaves open at its end, in the
    // order they close; empty when nothing is left open.
    static QString OpenAtomsCloser(QStringView value);
    static bool AppendFolded(QStringView text, QString &out, Tabs tabs);

private:
    friend class StyleSheetObject;

    // A rule read with its stylesheet's formatting kept is taken apart when it is first used:
    // until then it holds its body as a view into the stylesheet's text.
    void ReadPending() const
    {
        if (m_hasPending)
            const_cast<StyleObject *>(this)->ReadPendingBody();
    }
    void ReadPendingBody();
    // Marks a change made through the public setters.
    void Changed()
    {
        m_modified = true;
        m_changedSinceRead = true;
    }

    // One declaration: "name:value" with a lower-case name, kept in m_text at start. All the
    // declarations of a style share that one string, so a declaration costs no allocation of
    // its own.
    struct Entry
    {
        qsizetype start;
        qsizetype length;
        qsizetype keyLength;  // the key is the first keyLength characters
        qsizetype nameLength; // the name ends at the first colon
    };

    QStringView Text(const Entry &e) const { return QStringView(m_text).mid(e.start, e.length); }
    QStringView Key(const Entry &e) const { return QStringView(m_text).mid(e.start, e.keyLength); }
    // The name with its colon.
    QStringView NameColon(const Entry &e) const
    {
        return QStringView(m_text).mid(e.start, e.nameLength + 1);
    }
    QStringView Value(const Entry &e) const
    {
        return QStringView(m_text).mid(e.start + e.nameLength + 1, e.length - e.nameLength - 1);
    }

    // Appends the parts to m_text and returns where they begin.
    template <typename... Parts>
    qsizetype AppendText(const Parts &...parts);
    bool InText(QStringView v) const;
    void RemoveEntry(size_t i);
    // Adds an entry where the shorthand being taken apart stood, or at the end.
    void InsertEntry(const Entry &e);

    // What reading one rule found.
    struct Reading
    {
        bool removedComment = false;
        unsigned shorthands = 0; // the shorthands the rule gave, as bits, before expansion
    };
    // Reads one rule whose selector is already known; body is the text between the braces.
    Reading ReadRule(const QString &selector, QStringView body);
    // Reads every rule given for one selector, in their order, merged as the cascade reads
    // them: a property a later rule gives replaces the earlier chain for that property, unless
    // the earlier one is important and the later one is not; a shorthand a later rule gives
    // replaces the longhands it covers. Linear in the declarations.
    Reading ReadRules(const QString &selector, const std::vector<QStringView> &bodies);
    bool ReadDeclarations(QStringView body);
    // Expands the shorthands present and returns them as bits.
    unsigned ExpandShorthands();
    // Removes every entry filed under the name.
    void RemoveAll(QStringView name);

    // Removes and returns the value of a shorthand read from text; empty when it is missing
    // or has no value.
    QString TakeShorthand(QStringView name);
    // A shorthand's value for a section to take apart; empty when it is missing, empty, or a
    // value that stays whole (a variable, an importance mark, a keyword for the whole property).
    QString ShorthandValue(QStringView name) const;
    // Adds name:value where the shorthand stood, in place of the same longhand given before it
    // (nothing when that one is marked important) and ahead of one given after it.
    void AddLonghand(QStringView name, QStringView value);
    // Removes the longhand's declarations before the shorthand's place, which the shorthand
    // overrides; false, removing nothing, when one of them is marked important.
    bool MakeWayFor(QStringView name);

    void ExpandFont();
    void ExpandBorder();
    void ExpandFourSided(QStringView name, QStringView pattern);
    void ExpandBackground();
    void ExpandListStyle();

    void AddFourSides(QStringView pattern, const QStringView (&values)[4]);

    // The last entry filed under the key; -1 when there is none.
    qsizetype IndexOfKey(QStringView key) const;

    // Length of QuickCode(), and the same text written at out for the stylesheet writer;
    // returns the position after it.
    qsizetype QuickCodeLength() const;
    QChar *WriteQuickCode(QChar *out) const;
    // The entries in the order both layouts write them: sorted by name, except that two which
    // set a longhand in common keep the order they were given in. Fills m_entries.size() places.
    void WriteOrder(const Entry **written) const;
    // Rules up to this many entries are ordered on the stack.
    static constexpr size_t kShortRule = 32;

    // A stylesheet holds many styles: the fields are packed, and the body not yet taken apart
    // is found in the stylesheet's text.
    StyleSheetObject *m_owner = nullptr;
    QString m_selector;
    std::vector<Entry> m_entries;
    QString m_text;          // the entries' texts, one after another
    qsizetype m_firstPiece = -1; // the first rule of the stylesheet's text it was read from
    int m_deadChars = 0;    // text of removed entries still in m_text (a rule's text is short)
    int m_insertAt = -1;    // where InsertEntry puts the next entry; -1: at the end
    // Read tidy: while the stylesheet is read, its rules' place in the reader, then -1. Read
    // with the formatting kept: the rule's number among those that repeat its selector, from 2
    // for the second ("(2)" in its key); -1 for the first.
    int m_readingSlot = -1;
    bool m_hasPending = false; // its body, at its first piece, is not taken apart yet
    bool m_modified = false;          // changed since read or saved: the list marks it
    bool m_changedSinceRead = false;  // declarations set since read: written anew if they differ
};
