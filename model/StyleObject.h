#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

class StyleSheetObject;

// One rule of a stylesheet: a selector and its declarations. Declarations are kept as
// "name:value" entries filed under case-insensitive keys, in insertion order; setting an
// attribute again removes the old entry and appends the new one.
class StyleObject
{
public:
    StyleObject() = default;
    StyleObject(const StyleObject &) = delete;
    StyleObject &operator=(const StyleObject &) = delete;

    QString Selector() const { return m_selector; }
    // Refiles the style in the stylesheet that holds it, then stores the text as it is.
    void setSelector(const QString &selector);

    // The value of the named attribute, trimmed; empty when there is none.
    QString Style(QStringView styleName) const;
    // Sets, replaces or (for an empty or all-space value) removes one attribute.
    void setStyle(const QString &styleName, QStringView value);

    int Count() const { return int(m_entries.size()); }

    // The rule in the display layout: values lined up in column 27.
    QString Code() const;
    // Reads a rule "selector {declarations}": the selector and the declarations are replaced
    // with those of the text, and shorthand attributes are expanded. Text without a "{" and a
    // later "}" leaves the style unchanged.
    void setCode(QStringView text);

    // Replaces the declarations with those read from text, as the body of a rule would give
    // them: a "}" ends the text there, and shorthand attributes are expanded. The selector
    // stays as it is, whatever the text holds, and so does the style's place in its
    // stylesheet.
    void setDeclarations(QStringView text);

    // The rule in the compact layout in which stylesheets are written.
    QString QuickCode() const;

    // The selector of a rule from the text before its "{": tabs become spaces, then trimmed.
    static QString SelectorText(QStringView beforeBrace);

private:
    friend class StyleSheetObject;

    // One declaration: "name:value" with a lower-case name, kept in m_text at start. All the
    // declarations of a style share that one string, so a declaration costs no allocation of
    // its own.
    struct Entry
    {
        qsizetype start;
        int length;
        int keyLength;  // the key is the first keyLength characters
        int nameLength; // the name ends at the first colon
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

    // Reads one rule whose selector is already known; body is the text between the braces.
    void ReadRule(const QString &selector, QStringView body);
    // Applies a later rule for the same selector: each value it gives replaces this style's
    // value of that attribute or is added; an empty one changes nothing.
    void MergeRule(QStringView body);
    void ReadDeclarations(QStringView body);
    void ExpandShorthands();

    // Removes and returns the value of a shorthand read from text; empty when it is missing
    // or has no value.
    QString TakeShorthand(QStringView name);
    // A shorthand's value for a section to take apart; empty when it is missing, empty, or a
    // value that stays whole (a variable, an importance mark, a keyword for the whole property).
    QString ShorthandValue(QStringView name) const;
    // Appends name:value unless the attribute is already there.
    void AddLonghand(QStringView name, QStringView value);

    void ExpandFont();
    void ExpandBorder();
    void ExpandFourSided(QStringView name, QStringView pattern);
    void ExpandBackground();
    void ExpandListStyle();

    void AddFourSides(QStringView pattern, const QStringView (&values)[4]);

    qsizetype IndexOfKey(QStringView key) const;

    // Length of QuickCode(), and the same text written at out for the stylesheet writer;
    // returns the position after it.
    qsizetype QuickCodeLength() const;
    QChar *WriteQuickCode(QChar *out) const;

    StyleSheetObject *m_owner = nullptr;
    QString m_selector;
    std::vector<Entry> m_entries;
    QString m_text;          // the entries' texts, one after another
    qsizetype m_deadChars = 0; // text of removed entries still in m_text
};
