#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// Counts what a stylesheet means, independently of the program's own reader, so that a text
// written back can be held against the text that was read:
// - every at-rule by name, at any depth;
// - the distinct selectors of the top-level rules (blanks collapsed, letters folded);
// - every declaration of the top-level style rules, as the cascade reads the rules that share
//   a selector: a later rule replaces a property's values, an !important one holds against a
//   later plain one, a later shorthand (in the same rule too) drops the longhands it covers.
//   Repeated declarations in one rule are fallbacks and all count, in order. Blank runs outside
//   strings are one blank, comments are nothing, property names fold except custom ones. The
//   shorthand families (font, border, margin, padding, background, list-style) count as the words
//   of their values, since a shorthand may legitimately be written as its longhands; a word in a
//   longhand that cannot take it (a background colour of "none") counts as a different word;
// - every url(...) outside comments, anywhere.
// At-rule blocks are not read into declarations: the program keeps them as they are written.
class CssCensus
{
public:
    QMap<QString, int> atRules;
    QSet<QString> selectors;
    QMap<QString, int> urls;
    int triples = 0; // (selector, property, value) after the rules sharing a selector merged

    // What one selector holds for one property, or for one shorthand family.
    struct Group
    {
        QString selector;
        QString name; // the property, or the family in brackets
        bool family = false;
        QStringList items;              // the values in order, or the family's words
        std::vector<QStringList> words; // a family's words, declaration by declaration
        QStringList shown;              // the declarations, for messages
    };
    std::vector<Group> groups;
    QHash<QString, qsizetype> groupIndex;

    struct Difference
    {
        // Declarations of the first text with no match in the second; in a family, one with a
        // word that has none.
        int lost = 0;
        int changed = 0; // replaced, added, misplaced or reordered ones
        int urlsLost = 0;
        QStringList examples;
    };

    static CssCensus Of(const QString &text)
    {
        CssCensus census;
        Reader(text, census).Read();
        return census;
    }

    static Difference Compare(const CssCensus &before, const CssCensus &after)
    {
        Difference d;
        const auto show = [](const Group *g) {
            return g ? g->shown.join(QStringLiteral("; ")) : QStringLiteral("(nothing)");
        };
        for (const Group &b : before.groups) {
            const Group *a = after.Find(b.selector, b.name);
            const Group none;
            const Group &other = a ? *a : none;
            if (other.items == b.items)
                continue;
            int onlyBefore = 0;
            int onlyAfter = 0;
            if (b.family) {
                QStringList bSorted = b.items;
                QStringList aSorted = other.items;
                bSorted.sort();
                aSorted.sort();
                if (aSorted == bSorted)
                    continue;
                onlyBefore = Unmatched(b.words, other.items);
                onlyAfter = Unmatched(other.words, b.items);
            } else {
                onlyBefore = Unmatched(b.items, other.items);
                onlyAfter = Unmatched(other.items, b.items);
            }
            const int paired = std::min(onlyBefore, onlyAfter);
            d.lost += onlyBefore - paired;
            d.changed += onlyAfter; // the paired ones replaced, the rest added
            if (onlyBefore == 0 && onlyAfter == 0)
                ++d.changed; // the same values in another order
            d.examples.append(QStringLiteral("%1 %2 { %3 }  ->  { %4 }")
                                  .arg(b.selector, b.name, show(&b), show(a)));
        }
        for (const Group &a : after.groups) {
            if (before.Find(a.selector, a.name))
                continue;
            d.changed += int(a.family ? a.words.size() : a.items.size());
            d.examples.append(QStringLiteral("%1 %2 { (nothing) }  ->  { %3 }")
                                  .arg(a.selector, a.name, show(&a)));
        }
        for (auto it = before.urls.cbegin(); it != before.urls.cend(); ++it) {
            const int missing = it.value() - after.urls.value(it.key());
            if (missing > 0) {
                d.urlsLost += missing;
                d.examples.append(QStringLiteral("url(%1) lost %2 time(s)")
                                      .arg(it.key(), QString::number(missing)));
            }
        }
        for (auto it = after.urls.cbegin(); it != after.urls.cend(); ++it) {
            const int extra = it.value() - before.urls.value(it.key());
            if (extra > 0)
                d.examples.append(QStringLiteral("url(%1) added %2 time(s)")
                                      .arg(it.key(), QString::number(extra)));
        }
        return d;
    }

    const Group *Find(const QString &selector, const QString &name) const
    {
        const auto found = groupIndex.constFind(GroupKey(selector, name));
        return found == groupIndex.constEnd() ? nullptr : &groups[size_t(found.value())];
    }

private:
    // How many of the values have no match among the others, each match used once.
    static int Unmatched(const QStringList &values, QStringList others)
    {
        int unmatched = 0;
        for (const QString &value : values) {
            const qsizetype at = others.indexOf(value);
            if (at < 0)
                ++unmatched;
            else
                others.removeAt(at);
        }
        return unmatched;
    }

    // How many declarations have a word with no match among the others; the words that
    // match are used once.
    static int Unmatched(const std::vector<QStringList> &declarations, QStringList others)
    {
        int unmatched = 0;
        for (const QStringList &words : declarations) {
            bool all = true;
            for (const QString &word : words) {
                const qsizetype at = others.indexOf(word);
                if (at < 0)
                    all = false;
                else
                    others.removeAt(at);
            }
            unmatched += all ? 0 : 1;
        }
        return unmatched;
    }

    static QString GroupKey(const QString &selector, const QString &name)
    {
        return selector + QChar(0x1f) + name;
    }

    // The shorthands a census knows and the longhands each one covers.
    static const QStringList &Covered(const QString &property)
    {
        static const QHash<QString, QStringList> covers = [] {
            QHash<QString, QStringList> c;
            const QStringList sides = {"top", "right", "bottom", "left"};
            c["font"] = QStringList{"font-style", "font-variant", "font-weight", "font-stretch",
                                    "font-size",  "line-height",  "font-family"};
            QStringList border = {"border-width", "border-style", "border-color"};
            for (const QString &side : sides) {
                border << "border-" + side;
                for (const char *part : {"width", "style", "color"}) {
                    border << "border-" + side + "-" + part;
                    c["border-" + QString(part)] << "border-" + side + "-" + part;
                }
                c["margin"] << "margin-" + side;
                c["padding"] << "padding-" + side;
            }
            c["border"] = border;
            c["background"] = QStringList{"background-color",      "background-image",
                                          "background-repeat",     "background-attachment",
                                          "background-position",   "background-position-x",
                                          "background-position-y", "background-size",
                                          "background-origin",     "background-clip"};
            c["list-style"]
                = QStringList{"list-style-type", "list-style-position", "list-style-image"};
            return c;
        }();
        static const QStringList nothing;
        const auto found = covers.constFind(property);
        return found == covers.constEnd() ? nothing : found.value();
    }

    // The shorthand family a property's words count in: a shorthand or one of its longhands.
    static QString FamilyOf(const QString &property)
    {
        static const QHash<QString, QString> families = [] {
            QHash<QString, QString> f;
            for (const char *name :
                 {"font", "border", "margin", "padding", "background", "list-style"}) {
                const QString root = QString::fromLatin1(name);
                f[root] = root;
                for (const QString &longhand : Covered(root))
                    f[longhand] = root;
            }
            return f;
        }();
        return families.value(property);
    }

    // The places of a shorthand a word can only be in, by the word alone; empty when the word
    // could be anywhere or the census cannot tell.
    static QStringList PlacesOf(const QString &family, const QString &word)
    {
        const auto is = [&](std::initializer_list<const char *> words) {
            for (const char *w : words) {
                if (word == QLatin1String(w))
                    return true;
            }
            return false;
        };
        const bool sized = !word.isEmpty()
                           && (word[0].isDigit() || word[0] == u'.'
                               || (word.size() > 1 && word[0] == u'-'
                                   && (word[1].isDigit() || word[1] == u'.')));
        const bool colour = word.startsWith(u'#') || is({"transparent", "currentcolor"})
                            || word.startsWith(QLatin1String("rgb"))
                            || word.startsWith(QLatin1String("hsl"));
        const bool image = word.startsWith(QLatin1String("url("))
                           || word.contains(QLatin1String("gradient("))
                           || word.startsWith(QLatin1String("image-set("));
        if (family == QLatin1String("background")) {
            if (word == QLatin1String("none") || image)
                return {"image"};
            if (is({"repeat", "repeat-x", "repeat-y", "no-repeat", "space", "round"}))
                return {"repeat"};
            if (is({"scroll", "fixed", "local"}))
                return {"attachment"};
            if (is({"top", "bottom", "left", "right", "center"}))
                return {"position", "position-x", "position-y"};
            if (is({"border-box", "padding-box", "content-box"}))
                return {"origin", "clip"};
            if (is({"cover", "contain"}))
                return {"size"};
            if (sized)
                return {"position", "position-x", "position-y", "size"};
            if (colour)
                return {"color"};
        } else if (family == QLatin1String("border")) {
            if (is({"none", "hidden", "dotted", "dashed", "solid", "double", "groove", "ridge",
                    "inset", "outset"}))
                return {"style"};
            if (sized || is({"thin", "medium", "thick"}))
                return {"width"};
            if (colour)
                return {"color"};
        } else if (family == QLatin1String("list-style")) {
            if (is({"inside", "outside"}))
                return {"position"};
            if (word == QLatin1String("none"))
                return {"type", "image"};
            if (image)
                return {"image"};
            if (is({"disc", "circle", "square", "decimal", "lower-roman", "upper-roman",
                    "lower-alpha", "upper-alpha"}))
                return {"type"};
        } else if (family == QLatin1String("font")) {
            if (is({"italic", "oblique"}))
                return {"style"};
            if (is({"bold", "bolder", "lighter"}))
                return {"weight"};
            if (word == QLatin1String("small-caps"))
                return {"variant"};
            if (is({"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large",
                    "larger", "smaller"}))
                return {"size"};
            if (sized)
                return {"size", "line-height", "weight"};
        }
        return {};
    }

    // The place of a family a longhand is: the last part of its name ("color" for
    // border-top-color, "position-x" for background-position-x); empty for a shorthand.
    static QString PlaceOf(const QString &family, const QString &property)
    {
        if (property == family || !Covered(property).isEmpty())
            return QString();
        if (family == QLatin1String("font"))
            return property == QLatin1String("line-height") ? property : property.mid(5);
        if (family == QLatin1String("border")) {
            // border-top and its like are shorthands of one side, any of whose words fit.
            const QString part = property.section(u'-', -1);
            return part == QLatin1String("width") || part == QLatin1String("style")
                           || part == QLatin1String("color")
                       ? part
                       : QString();
        }
        if (family == QLatin1String("margin") || family == QLatin1String("padding"))
            return QString(); // any side takes any word
        return property.mid(family.size() + 1);
    }

    enum class Kind { Blank, Word, String, Url, At, Open, Close, Semicolon, Colon, Slash };

    struct Token
    {
        Kind kind;
        qsizetype from;
        qsizetype to;
    };

    struct Declaration
    {
        QString property;
        QString value;
        size_t from; // the value's tokens
        size_t to;
        bool important;
    };

    struct Entry
    {
        QString property;
        std::vector<Declaration> chain;
        int rule;
        bool LastImportant() const { return chain.back().important; }
    };

    struct SelectorState
    {
        std::vector<Entry> entries;
    };

    class Reader
    {
    public:
        Reader(const QString &text, CssCensus &census) : t(text), n(text.size()), c(census) {}

        void Read()
        {
            Tokenize();
            const size_t count = tokens.size();
            size_t k = 0;
            int rule = 0;
            while (k < count) {
                if (tokens[k].kind == Kind::Blank
                    || (tokens[k].kind == Kind::Close && t[tokens[k].from] == u'}')) {
                    ++k;
                    continue;
                }
                if (tokens[k].kind == Kind::At) {
                    // A statement to its semicolon, or a block to its closing brace.
                    size_t j = k + 1;
                    while (j < count && tokens[j].kind != Kind::Semicolon) {
                        if (tokens[j].kind == Kind::Open) {
                            const bool brace = t[tokens[j].from] == u'{';
                            j = BlockEnd(j);
                            if (brace)
                                break;
                        }
                        ++j;
                    }
                    k = j + 1;
                    continue;
                }
                size_t open = k;
                while (open < count
                       && !(tokens[open].kind == Kind::Open && t[tokens[open].from] == u'{')) {
                    if (tokens[open].kind == Kind::Open)
                        open = BlockEnd(open);
                    ++open;
                }
                if (open >= count)
                    break; // a selector without a body means nothing
                const size_t close = BlockEnd(open);
                const QString selector = Text(k, open);
                c.selectors.insert(selector.toLower());
                ReadRule(selector, open + 1, std::min(close, count), rule++);
                k = close + 1;
            }
            Tally();
        }

    private:
        const QString &t;
        const qsizetype n;
        CssCensus &c;
        std::vector<Token> tokens;
        QHash<QString, SelectorState> states;
        QStringList order; // selectors in the order they first appear

        static bool IsBlank(QChar ch)
        {
            return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u'\f';
        }
        static bool IsNameChar(QChar ch)
        {
            return ch.isLetterOrNumber() || ch == u'-' || ch == u'_' || ch.unicode() >= 0x80;
        }
        static bool IsHex(QChar ch)
        {
            return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f')
                   || (ch >= u'A' && ch <= u'F');
        }

        // The end of the escape whose backslash is at i: up to six hex digits, or one
        // character; a line break (CR LF too) after a backslash is one character.
        qsizetype EscapeEnd(qsizetype i) const
        {
            if (i + 1 >= n)
                return n;
            if (IsHex(t[i + 1])) {
                qsizetype j = i + 1;
                while (j < n && j < i + 7 && IsHex(t[j]))
                    ++j;
                return j;
            }
            if (t[i + 1] == u'\r' && i + 2 < n && t[i + 2] == u'\n')
                return i + 3;
            return i + 2;
        }

        // The end of the string whose quote is at i; a line break not escaped ends it.
        qsizetype StringEnd(qsizetype i) const
        {
            const QChar quote = t[i];
            for (qsizetype j = i + 1; j < n;) {
                const QChar ch = t[j];
                if (ch == u'\\')
                    j = EscapeEnd(j);
                else if (ch == quote)
                    return j + 1;
                else if (ch == u'\n' || ch == u'\r' || ch == u'\f')
                    return j;
                else
                    ++j;
            }
            return n;
        }

        void Push(Kind kind, qsizetype from, qsizetype to)
        {
            // Words and escapes next to each other make one word.
            if (kind == Kind::Word && !tokens.empty() && tokens.back().kind == Kind::Word
                && tokens.back().to == from) {
                tokens.back().to = to;
                return;
            }
            tokens.push_back({kind, from, to});
        }

        void Tokenize()
        {
            for (qsizetype i = 0; i < n;) {
                const QChar ch = t[i];
                if (ch == u'/' && i + 1 < n && t[i + 1] == u'*') {
                    const qsizetype close = t.indexOf(QStringLiteral("*/"), i + 2);
                    i = close < 0 ? n : close + 2;
                    continue;
                }
                if (IsBlank(ch)) {
                    qsizetype j = i;
                    while (j < n && IsBlank(t[j]))
                        ++j;
                    Push(Kind::Blank, i, j);
                    i = j;
                    continue;
                }
                if (ch == u'"' || ch == u'\'') {
                    const qsizetype j = StringEnd(i);
                    Push(Kind::String, i, j);
                    i = j;
                    continue;
                }
                if ((ch == u'u' || ch == u'U')
                    && QStringView(t).mid(i, 4).compare(u"url(", Qt::CaseInsensitive) == 0
                    && (i == 0 || !IsNameChar(t[i - 1]))) {
                    i = ReadUrl(i);
                    continue;
                }
                if (ch == u'\\') {
                    const qsizetype j = EscapeEnd(i);
                    Push(Kind::Word, i, j);
                    i = j;
                    continue;
                }
                if (ch == u'@') {
                    qsizetype j = i + 1;
                    while (j < n && (IsNameChar(t[j]) || t[j] == u'\\'))
                        j = t[j] == u'\\' ? EscapeEnd(j) : j + 1;
                    ++c.atRules[t.mid(i, j - i).toLower()];
                    Push(Kind::At, i, j);
                    i = j;
                    continue;
                }
                Kind kind = Kind::Word;
                if (ch == u'(' || ch == u'[' || ch == u'{')
                    kind = Kind::Open;
                else if (ch == u')' || ch == u']' || ch == u'}')
                    kind = Kind::Close;
                else if (ch == u';')
                    kind = Kind::Semicolon;
                else if (ch == u':')
                    kind = Kind::Colon;
                else if (ch == u'/')
                    kind = Kind::Slash;
                Push(kind, i, i + 1);
                ++i;
            }
        }

        // A url, quoted or not, is one token; its text (without quotes or blanks around it)
        // is counted. Returns the position after its closing parenthesis.
        qsizetype ReadUrl(qsizetype i)
        {
            qsizetype j = i + 4;
            while (j < n && IsBlank(t[j]))
                ++j;
            QString inner;
            if (j < n && (t[j] == u'"' || t[j] == u'\'')) {
                const qsizetype end = StringEnd(j);
                const bool closed = end > j + 1 && t[end - 1] == t[j];
                inner = t.mid(j + 1, end - (closed ? 1 : 0) - (j + 1));
                j = end;
                while (j < n && t[j] != u')') {
                    if (t[j] == u'\\')
                        j = EscapeEnd(j);
                    else if (t[j] == u'"' || t[j] == u'\'')
                        j = StringEnd(j);
                    else
                        ++j;
                }
            } else {
                const qsizetype start = j;
                while (j < n && t[j] != u')')
                    j = t[j] == u'\\' ? EscapeEnd(j) : j + 1;
                qsizetype end = j;
                while (end > start && IsBlank(t[end - 1]))
                    --end;
                inner = t.mid(start, end - start);
            }
            const qsizetype after = j < n ? j + 1 : n;
            ++c.urls[inner];
            Push(Kind::Url, i, after);
            return after;
        }

        // The token that closes the block opened at k: only its own mirror closes it, and
        // blocks opened inside it close first. The token count when it never closes.
        size_t BlockEnd(size_t k) const
        {
            const auto mirror = [this](const Token &token) {
                const QChar ch = t[token.from];
                return ch == u'(' ? u')' : ch == u'[' ? u']' : u'}';
            };
            std::vector<char16_t> expected{mirror(tokens[k])};
            for (size_t j = k + 1; j < tokens.size(); ++j) {
                if (tokens[j].kind == Kind::Open) {
                    expected.push_back(mirror(tokens[j]));
                } else if (tokens[j].kind == Kind::Close && t[tokens[j].from] == expected.back()) {
                    expected.pop_back();
                    if (expected.empty())
                        return j;
                }
            }
            return tokens.size();
        }

        // The text of tokens [from, to): blank runs as one blank, none at either end.
        QString Text(size_t from, size_t to) const
        {
            QString out;
            bool blank = false;
            for (size_t j = from; j < to; ++j) {
                const Token &token = tokens[j];
                if (token.kind == Kind::Blank) {
                    blank = !out.isEmpty();
                    continue;
                }
                if (blank)
                    out += u' ';
                blank = false;
                out += QStringView(t).mid(token.from, token.to - token.from);
            }
            return out;
        }

        // The words of a value: parted by blanks and slashes outside parentheses; letters
        // folded except in strings and urls.
        QStringList Words(size_t from, size_t to) const
        {
            QStringList words;
            QString word;
            bool literal = false;
            const auto flush = [&] {
                if (!word.isEmpty())
                    words.append(literal ? word : word.toLower());
                word.clear();
                literal = false;
            };
            for (size_t j = from; j < to; ++j) {
                const Token &token = tokens[j];
                if (token.kind == Kind::Blank || token.kind == Kind::Slash) {
                    flush();
                    continue;
                }
                if (token.kind == Kind::Open) {
                    const size_t end = std::min(BlockEnd(j), to - 1);
                    for (size_t k = j; k <= end; ++k)
                        literal = literal || tokens[k].kind == Kind::String
                                  || tokens[k].kind == Kind::Url;
                    word += Text(j, end + 1);
                    j = end;
                    continue;
                }
                literal = literal || token.kind == Kind::String || token.kind == Kind::Url;
                word += QStringView(t).mid(token.from, token.to - token.from);
            }
            flush();
            return words;
        }

        static bool Important(const QString &value)
        {
            QString v = value.toLower();
            if (!v.endsWith(QLatin1String("important")))
                return false;
            v.chop(9);
            while (v.endsWith(u' '))
                v.chop(1);
            return v.endsWith(u'!');
        }

        void ReadRule(const QString &selector, size_t from, size_t to, int rule)
        {
            // The declarations, parted by semicolons outside blocks; a nested rule and what
            // leads to it are skipped.
            std::vector<Declaration> declarations;
            size_t start = from;
            for (size_t j = from; j <= to; ++j) {
                if (j < to && tokens[j].kind == Kind::Open) {
                    const size_t end = BlockEnd(j);
                    if (t[tokens[j].from] == u'{') {
                        start = end + 1;
                    }
                    j = end;
                    continue;
                }
                if (j < to && tokens[j].kind != Kind::Semicolon)
                    continue;
                size_t colon = start;
                while (colon < j && tokens[colon].kind != Kind::Colon) {
                    if (tokens[colon].kind == Kind::Open)
                        colon = BlockEnd(colon);
                    ++colon;
                }
                if (colon < j) {
                    QString property = Text(start, colon);
                    if (!property.startsWith(QLatin1String("--")))
                        property = property.toLower();
                    const QString value = Text(colon + 1, j);
                    if (!property.isEmpty() && !property.contains(u' ')
                        && (!value.isEmpty() || property.startsWith(QLatin1String("--"))))
                        declarations.push_back({property, value, colon + 1, j, Important(value)});
                }
                start = j + 1;
            }
            Merge(selector, declarations, rule);
        }

        void Merge(const QString &selector, const std::vector<Declaration> &declarations, int rule)
        {
            if (!states.contains(selector))
                order.append(selector);
            std::vector<Entry> &entries = states[selector].entries;
            // Importance is the rule's last word on a property.
            QHash<QString, bool> important;
            for (const Declaration &d : declarations)
                important[d.property] = d.important;
            QSet<QString> overruled;
            for (const Declaration &d : declarations) {
                if (overruled.contains(d.property))
                    continue;
                const bool mark = important.value(d.property);
                const QStringList &covered = Covered(d.property);
                if (!covered.isEmpty()) {
                    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                                 [&](const Entry &e) {
                                                     return covered.contains(e.property)
                                                            && (mark || !e.LastImportant());
                                                 }),
                                  entries.end());
                }
                const auto found
                    = std::find_if(entries.begin(), entries.end(),
                                   [&](const Entry &e) { return e.property == d.property; });
                if (found != entries.end() && found->rule == rule) {
                    found->chain.push_back(d);
                    continue;
                }
                if (found != entries.end()) {
                    if (found->LastImportant() && !mark) {
                        overruled.insert(d.property);
                        continue;
                    }
                    entries.erase(found);
                }
                entries.push_back({d.property, {d}, rule});
            }
        }

        Group &GroupFor(const QString &selector, const QString &name, bool family)
        {
            const QString key = GroupKey(selector, name);
            const auto found = c.groupIndex.constFind(key);
            if (found != c.groupIndex.constEnd())
                return c.groups[size_t(found.value())];
            c.groupIndex.insert(key, qsizetype(c.groups.size()));
            c.groups.push_back({selector, name, family, {}, {}, {}});
            return c.groups.back();
        }

        void Tally()
        {
            for (const QString &selector : std::as_const(order)) {
                for (const Entry &e : states[selector].entries) {
                    const QString family = FamilyOf(e.property);
                    const QString place
                        = family.isEmpty() ? QString() : PlaceOf(family, e.property);
                    Group &g = family.isEmpty() ? GroupFor(selector, e.property, false)
                                                : GroupFor(selector, u'[' + family + u']', true);
                    for (const Declaration &d : e.chain) {
                        ++c.triples;
                        g.shown.append(e.property + QStringLiteral(": ") + d.value);
                        if (family.isEmpty()) {
                            g.items.append(d.value);
                            continue;
                        }
                        QStringList counted;
                        for (const QString &word : Words(d.from, d.to)) {
                            const QStringList places = PlacesOf(family, word);
                            if (place.isEmpty() || places.isEmpty() || places.contains(place))
                                counted.append(word);
                            else
                                counted.append(word + QStringLiteral(" (in ") + e.property + u')');
                        }
                        g.items += counted;
                        g.words.push_back(counted);
                    }
                }
            }
        }
    };
};
