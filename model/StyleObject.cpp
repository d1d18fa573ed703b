#include "model/StyleObject.h"

#include "model/QuickSort.h"
#include "model/StyleSheetObject.h"
#include "model/TextHelpers.h"

#include "model/CssScan.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

#include <initializer_list>
#include <memory>
#include <type_traits>

using namespace TextHelpers;

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Column in which Code() starts every value: two spaces, the name and its colon, then blanks.
constexpr qsizetype kValueColumn = 26;

// The characters the declaration reader stops at: atoms' openers, brackets, the colon and
// semicolon, line breaks and tabs.
constexpr auto kDeclarationSpecial = [] {
    std::array<bool, 128> special{};
    for (const char c : {'"', '\'', '\\', '/', '(', ')', '[', ']', '{', '}', ':', ';', '\t', '\r',
                         '\n'})
        special[size_t(c)] = true;
    return special;
}();

bool StartsSize(QStringView v)
{
    if (v.isEmpty())
        return false;
    const QChar c = v[0];
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

// Splits v at its first space: returns the text before it, and leaves the text after it in v
// (empty when there is no space).
// The words of a shorthand's value, split at blanks outside brackets and quotes, so that
// "rgb(1, 2, 3)" or "url(a b.gif)" stays one word.
using Words = QVarLengthArray<QStringView, 8>;

Words ValueWords(QStringView v)
{
    Words words;
    int depth = 0;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype k = 0; k <= v.size(); ++k) {
        const QChar c = k < v.size() ? v[k] : QChar(u' ');
        // An escaped character, a blank too, belongs to its word.
        if (c == u'\\' && k + 1 < v.size()) {
            ++k;
            continue;
        }
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'')
            quote = c;
        else if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if ((c == u')' || c == u']' || c == u'}') && depth > 0)
            --depth;
        if (c != u' ' || (depth > 0 && k < v.size()))
            continue;
        if (k > start)
            words.push_back(v.mid(start, k - start));
        start = k + 1;
    }
    return words;
}

bool IsOneOf(QStringView word, std::initializer_list<QStringView> names)
{
    for (QStringView name : names) {
        if (EqualsNoCase(word, name))
            return true;
    }
    return false;
}

// A value no section takes apart: a variable, an importance mark, a keyword for the whole
// property. Split, it would change its meaning or be lost on saving.
bool KeptWhole(QStringView v)
{
    // One pass: an importance mark anywhere, or "var(" or "env(" in any letter case.
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c == u'!')
            return true;
        if (c == u'(' && i >= 3) {
            const QStringView name = v.mid(i - 3, 3);
            if (EqualsNoCase(name, u"var") || EqualsNoCase(name, u"env"))
                return true;
        }
    }
    return IsOneOf(TrimSpaces(v), {u"inherit", u"initial", u"unset", u"revert"});
}

// A word that is certainly one colour: a hexadecimal colour, a colour function, a colour name
// or keyword. Anything else ("none", a length, an unknown word) is not placed as a colour.
bool IsColour(QStringView word)
{
    if (word.startsWith(u'#')) {
        const qsizetype digits = word.size() - 1;
        if (digits != 3 && digits != 4 && digits != 6 && digits != 8)
            return false;
        return std::all_of(word.begin() + 1, word.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (FoldChar(c) >= u'a' && FoldChar(c) <= u'f');
        });
    }
    for (QStringView function : {u"rgb(", u"rgba(", u"hsl(", u"hsla(", u"hwb(", u"lab(", u"lch(",
                                 u"oklab(", u"oklch(", u"color("}) {
        if (word.startsWith(function, Qt::CaseInsensitive) && word.endsWith(u')'))
            return true;
    }
    static const std::vector<QString> names = [] {
        const char *const list[] = {
            "transparent", "currentcolor", "aliceblue", "antiquewhite", "aqua", "aquamarine",
            "azure", "beige", "bisque", "black", "blanchedalmond", "blue", "blueviolet", "brown",
            "burlywood", "cadetblue", "chartreuse", "chocolate", "coral", "cornflowerblue",
            "cornsilk", "crimson", "cyan", "darkblue", "darkcyan", "darkgoldenrod", "darkgray",
            "darkgreen", "darkgrey", "darkkhaki", "darkmagenta", "darkolivegreen", "darkorange",
            "darkorchid", "darkred", "darksalmon", "darkseagreen", "darkslateblue",
            "darkslategray", "darkslategrey", "darkturquoise", "darkviolet", "deeppink",
            "deepskyblue", "dimgray", "dimgrey", "dodgerblue", "firebrick", "floralwhite",
            "forestgreen", "fuchsia", "gainsboro", "ghostwhite", "gold", "goldenrod", "gray",
            "green", "greenyellow", "grey", "honeydew", "hotpink", "indianred", "indigo", "ivory",
            "khaki", "lavender", "lavenderblush", "lawngreen", "lemonchiffon", "lightblue",
            "lightcoral", "lightcyan", "lightgoldenrodyellow", "lightgray", "lightgreen",
            "lightgrey", "lightpink", "lightsalmon", "lightseagreen", "lightskyblue",
            "lightslategray", "lightslategrey", "lightsteelblue", "lightyellow", "lime",
            "limegreen", "linen", "magenta", "maroon", "mediumaquamarine", "mediumblue",
            "mediumorchid", "mediumpurple", "mediumseagreen", "mediumslateblue",
            "mediumspringgreen", "mediumturquoise", "mediumvioletred", "midnightblue",
            "mintcream", "mistyrose", "moccasin", "navajowhite", "navy", "oldlace", "olive",
            "olivedrab", "orange", "orangered", "orchid", "palegoldenrod", "palegreen",
            "paleturquoise", "palevioletred", "papayawhip", "peachpuff", "peru", "pink", "plum",
            "powderblue", "purple", "rebeccapurple", "red", "rosybrown", "royalblue",
            "saddlebrown", "salmon", "sandybrown", "seagreen", "seashell", "sienna", "silver",
            "skyblue", "slateblue", "slategray", "slategrey", "snow", "springgreen", "steelblue",
            "tan", "teal", "thistle", "tomato", "turquoise", "violet", "wheat", "white",
            "whitesmoke", "yellow", "yellowgreen", "activeborder", "activecaption",
            "appworkspace", "background", "buttonface", "buttonhighlight", "buttonshadow",
            "buttontext", "captiontext", "graytext", "highlight", "highlighttext",
            "inactiveborder", "inactivecaption", "inactivecaptiontext", "infobackground",
            "infotext", "menu", "menutext", "scrollbar", "threeddarkshadow", "threedface",
            "threedhighlight", "threedlightshadow", "threedshadow", "window", "windowframe",
            "windowtext", "canvas", "canvastext", "linktext", "visitedtext", "activetext",
            "buttonborder", "field", "fieldtext", "mark", "marktext", "accentcolor",
            "accentcolortext"};
        std::vector<QString> sorted;
        for (const char *name : list)
            sorted.push_back(QLatin1String(name));
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    if (word.size() > 24)
        return false;
    QVarLengthArray<QChar, 24> folded(word.size());
    std::transform(word.begin(), word.end(), folded.begin(), FoldChar);
    return std::binary_search(names.begin(), names.end(),
                              QStringView(folded.constData(), folded.size()),
                              [](QStringView a, QStringView b) { return a < b; });
}

// A comma outside parentheses: a list of layers or images, which no section takes apart.
bool HasLayers(QStringView v)
{
    int depth = 0;
    for (QChar c : v) {
        if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        else if (c == u',' && depth == 0)
            return true;
    }
    return false;
}

// Character-code comparison of a and b, each followed by the character end.
int CompareThenEnd(QStringView a, QStringView b, char16_t end)
{
    const qsizetype common = std::min(a.size(), b.size());
    const QChar *pa = a.data();
    const QChar *pb = b.data();
    for (qsizetype i = 0; i < common; ++i) {
        if (pa[i] != pb[i])
            return pa[i].unicode() < pb[i].unicode() ? -1 : 1;
    }
    const char16_t na = a.size() == common ? end : pa[common].unicode();
    const char16_t nb = b.size() == common ? end : pb[common].unicode();
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

enum Shorthand : unsigned {
    kFont = 1u << 0,
    kBorder = 1u << 1,
    kBorderWidth = 1u << 2,
    kBorderColor = 1u << 3,
    kBorderStyle = 1u << 4,
    kMargin = 1u << 5,
    kPadding = 1u << 6,
    kBackground = 1u << 7,
    kListStyle = 1u << 8,
};

struct ShorthandName
{
    QStringView name;
    unsigned bit;
};
constexpr ShorthandName kShorthands[] = {
    {u"font", kFont},
    {u"border", kBorder},
    {u"border-width", kBorderWidth},
    {u"border-color", kBorderColor},
    {u"border-style", kBorderStyle},
    {u"margin", kMargin},
    {u"padding", kPadding},
    {u"background", kBackground},
    {u"list-style", kListStyle},
};

// The shorthand a lower-case attribute name is, as a bit; 0 for any other name.
unsigned ShorthandBit(QStringView name)
{
    // Shorthand names are four to twelve characters long; most names are not.
    if (name.size() < 4 || name.size() > 12)
        return 0;
    for (const ShorthandName &k : kShorthands) {
        if (SameText(name, k.name))
            return k.bit;
    }
    return 0;
}

} // namespace

void StyleObject::setSelector(const QString &selector)
{
    if (m_owner)
        m_owner->RekeyStyle(Key(), selector);
    if (selector != m_selector)
        m_modified = m_changedSinceRead = true;
    m_selector = selector;
}

int StyleObject::Count() const
{
    ReadPending();
    return int(m_entries.size());
}

void StyleObject::ReadPendingBody()
{
    m_hasPending = false;
    ReadRule(m_selector, m_owner->PendingBody(*this));
}

QString StyleObject::Key() const
{
    if (m_readingSlot < 2)
        return m_selector;
    return m_selector + QStringLiteral(" (%1)").arg(m_readingSlot);
}

bool StyleObject::InText(QStringView v) const
{
    const QChar *begin = m_text.constData();
    return v.data() >= begin && v.data() < begin + m_text.size();
}

template <typename... Parts>
qsizetype StyleObject::AppendText(const Parts &...parts)
{
    const qsizetype start = m_text.size();
    // A part taken from m_text itself would move when m_text grows: it is joined first.
    const auto inText = [this](const auto &part) {
        if constexpr (std::is_convertible_v<decltype(part), QStringView> &&
                      !std::is_same_v<std::decay_t<decltype(part)>, QChar> &&
                      !std::is_same_v<std::decay_t<decltype(part)>, char16_t>)
            return InText(QStringView(part));
        else
            return false;
    };
    if ((inText(parts) || ...)) {
        m_text.append(Concat(parts...));
        return start;
    }
    m_text.resize(start + (qsizetype(0) + ... + Detail::PartSize(parts)));
    QChar *cursor = m_text.data() + start;
    ((cursor = Detail::PutPart(cursor, parts)), ...);
    return start;
}

void StyleObject::RemoveEntry(size_t i)
{
    m_deadChars += int(m_entries[i].length);
    m_entries.erase(m_entries.begin() + qsizetype(i));
    // A style edited again and again would otherwise keep every value it ever had.
    if (m_deadChars < 256 || m_deadChars * 2 < m_text.size())
        return;
    QString live;
    live.reserve(m_text.size() - m_deadChars);
    for (Entry &e : m_entries) {
        const qsizetype start = live.size();
        live.append(Text(e));
        e.start = start;
    }
    m_text = std::move(live);
    m_deadChars = 0;
}

qsizetype StyleObject::IndexOfKey(QStringView key) const
{
    // Names other than custom properties are kept in lower case: the key is folded once and
    // then compared exactly, from the end, where the value a browser uses stands.
    QVarLengthArray<QChar, 64> folded;
    QStringView wanted = key;
    if (!key.startsWith(u"--")) {
        const auto upper = std::find_if(key.begin(), key.end(), [](QChar c) {
            return c.unicode() >= u'A' && c.unicode() <= u'Z';
        });
        if (upper != key.end()) {
            folded.resize(key.size());
            std::transform(key.begin(), key.end(), folded.begin(), FoldChar);
            wanted = QStringView(folded.constData(), folded.size());
        }
    }
    for (qsizetype i = qsizetype(m_entries.size()) - 1; i >= 0; --i) {
        const Entry &e = m_entries[size_t(i)];
        if (e.keyLength == wanted.size() &&
            std::equal(wanted.begin(), wanted.end(), m_text.constData() + e.start))
            return i;
    }
    return -1;
}

bool StyleObject::SameName(QStringView a, QStringView b)
{
    if (a.startsWith(u"--") || b.startsWith(u"--"))
        return a == b;
    return EqualsNoCase(a, b);
}

bool StyleObject::IsImportant(QStringView value)
{
    qsizetype end = value.size();
    while (end > 0 && CssScan::IsBlank(value[end - 1]))
        --end;
    constexpr QStringView important = u"important";
    if (end < important.size() + 1 ||
        !EqualsNoCase(value.mid(end - important.size(), important.size()), important))
        return false;
    qsizetype i = end - important.size();
    while (i > 0 && CssScan::IsBlank(value[i - 1]))
        --i;
    return i > 0 && value[i - 1] == u'!';
}

void StyleObject::RemoveAll(QStringView name)
{
    for (qsizetype i = IndexOfKey(name); i >= 0; i = IndexOfKey(name))
        RemoveEntry(size_t(i));
}

QString StyleObject::Style(QStringView styleName) const
{
    ReadPending();
    const qsizetype i = IndexOfKey(styleName);
    if (i < 0)
        return QString();
    return TrimSpaces(Value(m_entries[size_t(i)])).toString();
}

void StyleObject::setStyle(const QString &styleName, QStringView value)
{
    ReadPending();
    Changed();
    // A value read from this style must outlive the removal of the old entry.
    QString own;
    if (InText(value)) {
        own = value.toString();
        value = own;
    }
    RemoveAll(styleName);
    const QStringView trimmed = TrimSpaces(value);
    if (trimmed.isEmpty())
        return;
    // Custom properties are case-sensitive: "--Brand" is not "--brand".
    const QString name = styleName.startsWith(u"--") ? styleName : FoldKey(styleName);
    const qsizetype start = AppendText(QStringView(name), u':', trimmed);
    const qsizetype colon = QStringView(m_text).mid(start).indexOf(u':');
    m_entries.push_back({start, name.size() + 1 + trimmed.size(), name.size(), colon});
}

void StyleObject::setCode(QStringView text)
{
    const qsizetype open = CssScan::IndexOf(text, u'{');
    if (open < 0)
        return;
    const qsizetype close = CssScan::IndexOf(text, u'}', open + 1);
    if (close < 0)
        return;
    m_hasPending = false;
    Changed();
    ReadRule(SelectorText(text.left(open)), text.mid(open + 1, close - open - 1));
}

void StyleObject::setDeclarations(QStringView text)
{
    const qsizetype close = CssScan::IndexOf(text, u'}');
    m_hasPending = false;
    Changed();
    ReadRule(m_selector, close < 0 ? text : text.left(close));
}

namespace {

// Whether a removed comment must leave a blank: the text on both sides would run together.
bool NeedsBlank(const QChar *before, const QChar *after)
{
    const auto separates = [](QChar c) {
        return CssScan::IsBlank(c) || QStringView(u"{}()[];:,").contains(c);
    };
    return before && after && !separates(*before) && !separates(*after);
}

} // namespace

QString StyleObject::OpenAtomsCloser(QStringView value)
{
    QString closers; // of the brackets still open, innermost last
    for (qsizetype i = 0; i < value.size();) {
        const QChar c = value[i];
        bool closed = true;
        qsizetype end = i + 1;
        switch (c.unicode()) {
        case u'"':
        case u'\'':
            end = CssScan::SkipString(value, i, &closed);
            break;
        case u'\\':
            end = CssScan::SkipEscape(value, i);
            break;
        case u'(':
            if (CssScan::OpensUrl(value, i))
                end = CssScan::SkipUrl(value, i, &closed);
            else
                closers += u')';
            break;
        case u'[':
            closers += u']';
            break;
        case u'{':
            closers += u'}';
            break;
        case u')':
        case u']':
        case u'}':
            // Any closing bracket closes the innermost one, as the declaration splitter counts.
            if (!closers.isEmpty())
                closers.chop(1);
            break;
        default:
            break;
        }
        if (!closed && end >= value.size()) {
            closers += c == u'(' ? QChar(u')') : c;
            break;
        }
        i = end;
    }
    std::reverse(closers.begin(), closers.end());
    return closers;
}

bool StyleObject::AppendFolded(QStringView text, QString &out, Tabs tabs)
{
    const qsizetype n = text.size();
    const qsizetype base = out.size();
    // Folding never lengthens a text: a comment is four characters at least and leaves one blank
    // at most.
    out.resize(base + n);
    QChar *const begin = out.data() + base;
    QChar *o = begin;
    const QChar *d = text.data();
    bool removed = false;
    const auto copy = [&](qsizetype from, qsizetype to) {
        o = std::copy(d + from, d + to, o);
        return to;
    };
    for (qsizetype r = 0; r < n;) {
        const QChar c = d[r];
        const char16_t u = c.unicode();
        if (u > u'/' && u != u'\\') {
            *o++ = c;
            ++r;
            continue;
        }
        switch (u) {
        case u'\r':
            *o++ = QChar(u' ');
            r += r + 1 < n && d[r + 1] == u'\n' ? 2 : 1;
            break;
        case u'\n':
            *o++ = QChar(u' ');
            ++r;
            break;
        case u'\t': {
            // In a declaration a tab beside a blank goes; one between two words parts them.
            // A blank a backslash escapes is part of a word and parts nothing.
            const bool blankBefore =
                o == begin || (CssScan::IsBlank(o[-1]) &&
                               !EscapedAt(QStringView(begin, o - begin), o - begin - 1));
            const bool blankAfter = r + 1 >= n || CssScan::IsBlank(d[r + 1]);
            if (tabs == Tabs::ToBlanks || !(blankBefore || blankAfter))
                *o++ = QChar(u' ');
            ++r;
            break;
        }
        case u'/':
            if (r + 1 < n && d[r + 1] == u'*') {
                qsizetype after = CssScan::SkipComment(text, r);
                if (after < 0)
                    after = n; // a comment that never ends runs to the end
                removed = true;
                if (NeedsBlank(o == begin ? nullptr : o - 1, after < n ? d + after : nullptr))
                    *o++ = QChar(u' ');
                r = after;
            } else {
                *o++ = c;
                ++r;
            }
            break;
        case u'"':
        case u'\'': {
            // The line break that ends a string before its quotation mark stays: folded into a
            // blank, it would let the string run on over what follows.
            bool closed = false;
            qsizetype end = CssScan::SkipString(text, r, &closed);
            if (!closed && end < n)
                end += d[end] == u'\r' && end + 1 < n && d[end + 1] == u'\n' ? 2 : 1;
            r = copy(r, end);
            break;
        }
        case u'\\':
            r = copy(r, CssScan::SkipEscape(text, r));
            break;
        case u'(':
            r = CssScan::OpensUrl(text, r) ? copy(r, CssScan::SkipUrl(text, r)) : copy(r, r + 1);
            break;
        default:
            *o++ = c;
            ++r;
            break;
        }
    }
    out.truncate(base + (o - begin));
    return removed;
}

QString StyleObject::SelectorText(QStringView beforeBrace, bool *removedComment)
{
    const auto needsFolding = [](QChar c) {
        return c == u'\t' || c == u'\r' || c == u'\n' || c == u'/';
    };
    if (std::none_of(beforeBrace.begin(), beforeBrace.end(), needsFolding))
        return TrimSpaces(beforeBrace).toString();
    QString folded;
    const bool removed = AppendFolded(beforeBrace, folded, Tabs::ToBlanks);
    if (removedComment)
        *removedComment = *removedComment || removed;
    return TrimSpaces(folded).toString();
}

StyleObject::Reading StyleObject::ReadRule(const QString &selector, QStringView body)
{
    m_entries.clear();
    m_text.clear();
    m_deadChars = 0;
    m_selector = selector;
    Reading reading;
    if (body.isEmpty())
        return reading;
    reading.removedComment = ReadDeclarations(body);
    reading.shorthands = ExpandShorthands();
    return reading;
}

namespace {

// The longhands a shorthand sets, and so resets when a later rule gives the shorthand.
QStringList MakeCoveredLonghands(QStringView shorthand)
{
    const auto fourSides = [](const QString &pattern) {
        QStringList names;
        for (const char *side : {"top", "right", "bottom", "left"})
            names.append(QString(pattern).replace(u'x', QLatin1String(side)));
        return names;
    };
    if (shorthand == u"font")
        return {QStringLiteral("font-style"), QStringLiteral("font-variant"),
                QStringLiteral("font-weight"), QStringLiteral("font-stretch"),
                QStringLiteral("font-size"), QStringLiteral("line-height"),
                QStringLiteral("font-family")};
    if (shorthand == u"border") {
        QStringList names = {QStringLiteral("border-width"), QStringLiteral("border-style"),
                             QStringLiteral("border-color")};
        for (const char *part : {"", "-width", "-style", "-color"})
            names += fourSides(QStringLiteral("border-x") + QLatin1String(part));
        return names;
    }
    if (shorthand == u"border-width" || shorthand == u"border-style" ||
        shorthand == u"border-color")
        return fourSides(QStringLiteral("border-x-") + shorthand.mid(7).toString());
    if (shorthand == u"margin" || shorthand == u"padding")
        return fourSides(shorthand.toString() + QStringLiteral("-x"));
    if (shorthand == u"background") {
        QStringList names;
        for (const char *part : {"color", "image", "repeat", "attachment", "position",
                                 "position-x", "position-y", "size", "origin", "clip"})
            names.append(QStringLiteral("background-") + QLatin1String(part));
        return names;
    }
    if (shorthand == u"list-style")
        return {QStringLiteral("list-style-type"), QStringLiteral("list-style-position"),
                QStringLiteral("list-style-image")};
    return {};
}

// The longhands of each shorthand of kShorthands, at the same index.
const std::vector<QStringList> &CoveredLonghands()
{
    static const std::vector<QStringList> covered = [] {
        std::vector<QStringList> lists;
        for (const ShorthandName &shorthand : kShorthands)
            lists.push_back(MakeCoveredLonghands(shorthand.name));
        return lists;
    }();
    return covered;
}

// Names to numbers for the names of one style: a search along a short list, which most
// styles never outgrow, and a hash table once the list grows long.
class NameTable
{
public:
    static constexpr size_t kNone = size_t(-1);

    size_t Find(QStringView name) const
    {
        if (m_hashed) {
            const auto found = m_hash.constFind(name);
            return found == m_hash.constEnd() ? kNone : found.value();
        }
        for (const auto &[key, value] : m_list) {
            if (SameText(name, key))
                return value;
        }
        return kNone;
    }

    void Set(QStringView name, size_t value)
    {
        if (m_hashed) {
            m_hash.insert(name, value);
            return;
        }
        for (auto &[key, known] : m_list) {
            if (SameText(name, key)) {
                known = value;
                return;
            }
        }
        m_list.push_back({name, value});
        if (m_list.size() > 64) {
            for (const auto &[key, known] : m_list)
                m_hash.insert(key, known);
            m_list.clear();
            m_hashed = true;
        }
    }

    void Erase(QStringView name)
    {
        if (m_hashed) {
            m_hash.remove(name);
            return;
        }
        for (size_t i = 0; i < m_list.size(); ++i) {
            const QStringView key = m_list[i].first;
            if (SameText(name, key)) {
                m_list[i] = m_list.back();
                m_list.pop_back();
                return;
            }
        }
    }

private:
    std::vector<std::pair<QStringView, size_t>> m_list;
    QHash<QStringView, size_t> m_hash;
    bool m_hashed = false;
};

// Names with bits, looked up by a cheap hash: every written rule asks of each of its names.
class NameBits
{
public:
    // The names must live as long as the table.
    void Add(QStringView name, quint64 bits)
    {
        size_t i = Hash(name) & (kSlots - 1);
        while (!m_slots[i].name.isEmpty() && m_slots[i].name != name)
            i = (i + 1) & (kSlots - 1);
        m_slots[i].name = name;
        m_slots[i].bits |= bits;
    }

    quint64 Find(QStringView name) const
    {
        for (size_t i = Hash(name) & (kSlots - 1); !m_slots[i].name.isEmpty();
             i = (i + 1) & (kSlots - 1)) {
            if (SameText(name, m_slots[i].name))
                return m_slots[i].bits;
        }
        return 0;
    }

private:
    static constexpr size_t kSlots = 256; // a power of two, well above the names added
    static quint32 Hash(QStringView text)
    {
        quint32 h = 2166136261u;
        for (const QChar c : text)
            h = (h ^ c.unicode()) * 16777619u;
        return h;
    }
    struct Slot
    {
        QStringView name;
        quint64 bits = 0;
    };
    std::array<Slot, kSlots> m_slots{};
};

// The shorthands that cover a longhand, as bits; 0 for a name no shorthand covers.
unsigned CoveringShorthands(QStringView name)
{
    static const NameBits table = [] {
        NameBits names;
        const std::vector<QStringList> &covered = CoveredLonghands();
        for (size_t k = 0; k < std::size(kShorthands); ++k) {
            for (const QString &longhand : covered[k])
                names.Add(longhand, kShorthands[k].bit); // the lists live as long as the program
        }
        return names;
    }();
    return unsigned(table.Find(name));
}

// Whether one property's name is the other's followed by "-" and more: "flex" and "flex-grow".
bool NamedAfter(QStringView longer, QStringView shorter)
{
    // Asked of neighbours in every written rule: the cheap tests first, then an exact compare.
    return longer.size() > shorter.size() && longer[shorter.size()] == u'-'
           && longer.left(shorter.size()) == shorter;
}

// Shorthands whose longhands are not named after them, beyond those the program takes apart.
struct OtherShorthand
{
    const char16_t *name;
    std::array<const char16_t *, 4> longhands; // the unused places null
};

constexpr OtherShorthand kOtherShorthands[] = {
    {u"border-radius", {u"border-top-left-radius", u"border-top-right-radius",
                        u"border-bottom-right-radius", u"border-bottom-left-radius"}},
    {u"inset", {u"top", u"right", u"bottom", u"left"}},
    {u"gap", {u"row-gap", u"column-gap"}},
    {u"columns", {u"column-width", u"column-count"}},
    {u"grid-area", {u"grid-row-start", u"grid-column-start", u"grid-row-end", u"grid-column-end"}},
    {u"flex-flow", {u"flex-direction", u"flex-wrap"}},
    {u"place-items", {u"align-items", u"justify-items"}},
    {u"place-content", {u"align-content", u"justify-content"}},
    {u"place-self", {u"align-self", u"justify-self"}},
};

// Marks a property that is one of the other shorthands; each of them has a bit below it.
constexpr quint64 kOtherShorthand = quint64(1) << 63;
constexpr int kOtherFirstBit = 62 - int(std::size(kOtherShorthands)) + 1;
constexpr quint64 kOtherBits = (kOtherShorthand - 1) & ~((quint64(1) << kOtherFirstBit) - 1);
constexpr quint64 kSingleBits = (quint64(1) << kOtherFirstBit) - 1;

// What a property sets, as bits: for the shorthands the program takes apart and their
// longhands, one bit for each single longhand they come down to (border-top-width, margin-left,
// line-height, background-position-x, ...); for the other shorthands and their longhands, one
// bit for each such shorthand, with kOtherShorthand on the shorthand itself. Two properties set
// a longhand in common when they share a bit of the first kind, or one of the second kind with
// one of them the shorthand; or when one is named after the other.
quint64 Reach(QStringView name)
{
    static const NameBits table = [] {
        // The single longhands: the program's own lists without the names they split further.
        static const QStringList singles = [] {
            QStringList all;
            for (const QStringList &covered : CoveredLonghands()) {
                for (const QString &longhand : covered) {
                    if (!all.contains(longhand))
                        all.append(longhand);
                }
            }
            QStringList singles;
            for (const QString &longhand : all) {
                const bool splits = std::any_of(all.begin(), all.end(), [&](const QString &other) {
                    return NamedAfter(other, longhand)
                           || (ShorthandBit(longhand) & CoveringShorthands(other));
                });
                if (!splits)
                    singles.append(longhand);
            }
            Q_ASSERT(singles.size() <= kOtherFirstBit);
            return singles;
        }();
        const auto sets = [](QStringView name, QStringView single) {
            return single == name || NamedAfter(single, name)
                   || (ShorthandBit(name) & CoveringShorthands(single)) != 0;
        };
        NameBits names;
        const auto add = [&](QStringView name) {
            quint64 bits = 0;
            for (qsizetype i = 0; i < singles.size(); ++i) {
                if (sets(name, singles[i]))
                    bits |= quint64(1) << i;
            }
            names.Add(name, bits);
        };
        for (size_t k = 0; k < std::size(kShorthands); ++k) {
            add(kShorthands[k].name);
            for (const QString &longhand : CoveredLonghands()[k])
                add(longhand);
        }
        for (size_t j = 0; j < std::size(kOtherShorthands); ++j) {
            const quint64 bit = quint64(1) << (kOtherFirstBit + int(j));
            names.Add(kOtherShorthands[j].name, bit | kOtherShorthand);
            for (const char16_t *longhand : kOtherShorthands[j].longhands) {
                if (longhand)
                    names.Add(longhand, bit);
            }
        }
        return names;
    }();
    return table.Find(name);
}

// Whether two declarations set a longhand in common, so that the later one overrides the
// earlier there: "border-top" and "border-width" both set "border-top-width".
bool Overlap(QStringView a, quint64 reachA, QStringView b, quint64 reachB)
{
    const quint64 shared = reachA & reachB;
    return (shared & kSingleBits) != 0
           || ((shared & kOtherBits) != 0 && ((reachA | reachB) & kOtherShorthand) != 0)
           || a == b || NamedAfter(a, b) || NamedAfter(b, a);
}

} // namespace

StyleObject::Reading StyleObject::ReadRules(const QString &selector,
                                            const std::vector<QStringView> &bodies)
{
    if (bodies.size() == 1)
        return ReadRule(selector, bodies.front());
    // Every rule is read on its own and kept until the merged text is written, so the chains
    // below only point into them.
    std::vector<StyleObject> rules(bodies.size());
    // Each property's chain of values: the entries of one rule under one name, in their
    // order. A chain that a later one replaces stays behind, dead, so replacing costs no search.
    struct Chain
    {
        size_t rule;
        QVarLengthArray<qsizetype, 2> entries;
        bool important; // the value a browser uses is important
        bool alive;
    };
    std::vector<Chain> chains;
    NameTable live; // name -> its chain
    unsigned liveCovered = 0; // the shorthands covering any name ever set in live
    Reading reading;
    const std::vector<QStringList> &covered = CoveredLonghands();
    for (size_t r = 0; r < bodies.size(); ++r) {
        StyleObject &rule = rules[r];
        const Reading one = rule.ReadRule(selector, bodies[r]);
        reading.removedComment = reading.removedComment || one.removedComment;
        reading.shorthands |= one.shorthands;
        // A shorthand the rule gave resets what it covers, whether it was expanded or not;
        // an important earlier value stands.
        const auto drop = [&](QStringView name) {
            const size_t found = live.Find(name);
            if (found != NameTable::kNone && !chains[found].important) {
                chains[found].alive = false;
                live.Erase(name);
            }
        };
        if (r > 0 && one.shorthands != 0) {
            for (size_t k = 0; k < std::size(kShorthands); ++k) {
                if (!(one.shorthands & kShorthands[k].bit))
                    continue;
                drop(kShorthands[k].name);
                if (!(liveCovered & kShorthands[k].bit))
                    continue; // no earlier rule gave a longhand it covers
                for (const QString &longhand : covered[k])
                    drop(longhand);
            }
        }
        // The rule's chains, in the order their first values stand.
        const size_t firstChain = chains.size();
        NameTable given;
        for (qsizetype i = 0; i < qsizetype(rule.m_entries.size()); ++i) {
            const Entry &e = rule.m_entries[size_t(i)];
            // An empty value is no value to a browser, but for a custom property.
            if (r > 0 && e.length == e.nameLength + 1 && !rule.Key(e).startsWith(u"--"))
                continue;
            const QStringView name = rule.Key(e);
            size_t c = given.Find(name);
            if (c == NameTable::kNone) {
                c = chains.size();
                chains.push_back({r, {}, false, true});
                given.Set(name, c);
            }
            chains[c].entries.append(i);
            chains[c].important = IsImportant(rule.Value(e));
        }
        for (size_t c = firstChain; c < chains.size(); ++c) {
            const Entry &e = rule.m_entries[size_t(chains[c].entries[0])];
            const QStringView name = rule.Key(e);
            const size_t earlier = live.Find(name);
            if (earlier == NameTable::kNone) {
                live.Set(name, c);
                liveCovered |= CoveringShorthands(name);
                continue;
            }
            Chain &old = chains[earlier];
            if (old.important && !chains[c].important) {
                chains[c].alive = false;
                continue;
            }
            old.alive = false;
            live.Set(name, c);
        }
    }
    m_entries.clear();
    m_text.clear();
    m_deadChars = 0;
    m_selector = selector;
    qsizetype length = 0;
    for (const Chain &chain : chains) {
        if (chain.alive) {
            for (const qsizetype i : chain.entries)
                length += rules[chain.rule].m_entries[size_t(i)].length;
        }
    }
    m_text.reserve(length);
    for (const Chain &chain : chains) {
        if (!chain.alive)
            continue;
        const StyleObject &rule = rules[chain.rule];
        for (const qsizetype i : chain.entries) {
            Entry e = rule.m_entries[size_t(i)];
            const qsizetype start = AppendText(rule.Text(e));
            e.start = start;
            m_entries.push_back(e);
        }
    }
    return reading;
}

bool StyleObject::ReadDeclarations(QStringView body)
{
    // One entry a semicolon, and one more for a last declaration without one.
    m_entries.reserve(size_t(CountChar(body, u';')) + 1);
    m_text.reserve(m_text.size() + body.size());
    bool removed = false;
    QString cleaned; // reused by every declaration that needs folding
    const qsizetype n = body.size();
    const QChar *d = body.data();
    for (qsizetype start = 0; start < n;) {
        // One pass finds where the declaration ends (the first ";" outside atoms and
        // brackets), its first colon, and whether it holds anything to fold.
        while (start < n && CssScan::IsBlank(d[start]))
            ++start;
        int depth = 0;
        qsizetype end = -1;
        qsizetype colon = -1;
        qsizetype firstSemicolon = -1; // at any depth, for a bracket that never closes
        qsizetype firstBreak = -1;     // the first line break or tab
        bool comment = false;
        bool badString = false;
        for (qsizetype r = start; r < n;) {
            const char16_t u = d[r].unicode();
            if (u >= 0x80 || !kDeclarationSpecial[u]) {
                ++r;
                continue;
            }
            switch (u) {
            case u'"':
            case u'\'': {
                bool closed = false;
                r = CssScan::SkipString(body, r, &closed);
                badString = badString || (!closed && r < n);
                continue;
            }
            case u'\\':
                r = CssScan::SkipEscape(body, r);
                continue;
            case u'/':
                if (r + 1 < n && d[r + 1] == u'*') {
                    const qsizetype after = CssScan::SkipComment(body, r);
                    comment = true;
                    r = after < 0 ? n : after;
                    continue;
                }
                break;
            case u'(':
                if (CssScan::OpensUrl(body, r)) {
                    r = CssScan::SkipUrl(body, r);
                    continue;
                }
                ++depth;
                break;
            case u'[':
            case u'{':
                ++depth;
                break;
            case u')':
            case u']':
            case u'}':
                if (depth > 0)
                    --depth;
                break;
            case u':':
                if (colon < 0)
                    colon = r;
                break;
            case u';':
                if (firstSemicolon < 0)
                    firstSemicolon = r;
                if (depth == 0)
                    end = r;
                break;
            default: // a line break or a tab
                if (firstBreak < 0)
                    firstBreak = r;
                break;
            }
            if (end >= 0)
                break;
            ++r;
        }
        // Only a declaration that the end of the text or a bracket left open ends, or whose
        // last string a line break ended, can leave something open.
        bool mayBeOpen = end < 0;
        if (end < 0) {
            end = n;
            // A bracket that never closes would take every later declaration into this one;
            // they part at their semicolons instead, as they do when read again.
            if (depth > 0 && firstSemicolon >= 0) {
                end = firstSemicolon;
                if (colon > end)
                    colon = -1;
            }
        }
        QStringView piece = body.mid(start, end - start);
        start = end + 1;

        // Blanks of any kind at the end go, as they would once folded; a line break that ended
        // a string leaves that string open. What is left needs folding only when it holds a
        // line break, a tab or a comment.
        const auto chopBlanks = [&](QStringView &text) {
            while (!text.isEmpty() && CssScan::IsBlank(text.back()) &&
                   !EscapedAt(text, text.size() - 1)) {
                mayBeOpen = mayBeOpen || (badString && CssScan::IsLineBreak(text.back()));
                text.chop(1);
            }
        };
        chopBlanks(piece);
        const qsizetype pieceStart = piece.data() - d;
        if (comment || (firstBreak >= 0 && firstBreak - pieceStart < piece.size())) {
            cleaned.clear();
            removed = AppendFolded(piece, cleaned, Tabs::Drop) || removed;
            piece = TrimSpaces(cleaned);
            // A comment removed after a string that a line break ended leaves that line break
            // last: it goes, as it does when the text is read again.
            chopBlanks(piece);
            colon = CssScan::IndexOf(piece, u':');
        } else {
            colon = colon < 0 ? -1 : colon - pieceStart;
            const QStringView trimmed = TrimSpaces(piece);
            colon -= trimmed.data() - piece.data();
            piece = trimmed;
        }
        if (colon < 0 || colon >= piece.size())
            continue;
        const QStringView rawName = TrimSpaces(piece.left(colon));
        if (rawName.isEmpty())
            continue;
        // The entry is written first and its name folded in place, so the name needs no
        // string of its own. Custom properties keep their case.
        QStringView value = TrimSpaces(piece.mid(colon + 1));
        // A string or url that the end of the declaration leaves open is closed: written with
        // the ";" after it, it would run on over the declarations that follow.
        QString closedValue;
        if (const QString close = mayBeOpen ? OpenAtomsCloser(piece) : QString();
            !close.isEmpty()) {
            closedValue = value.toString();
            const bool loneBackslash =
                closedValue.endsWith(u'\\') && !EscapedAt(closedValue, closedValue.size() - 1);
            if (loneBackslash && (close.front() == u'"' || close.front() == u'\''))
                closedValue.chop(1); // an escape of nothing
            closedValue += close;
            value = closedValue;
        }
        const qsizetype at = AppendText(rawName, u':', value);
        if (!rawName.startsWith(u"--")) {
            QChar *written = m_text.data() + at;
            for (qsizetype i = 0; i < rawName.size(); ++i)
                written[i] = FoldChar(written[i]);
        }
        m_entries.push_back({at, rawName.size() + 1 + value.size(), rawName.size(),
                             rawName.size()});
    }
    return removed;
}

QString StyleObject::TakeShorthand(QStringView name)
{
    const qsizetype i = IndexOfKey(name);
    if (i < 0)
        return QString();
    QString value = Value(m_entries[size_t(i)]).toString();
    if (value.isEmpty())
        return value;
    RemoveEntry(size_t(i));
    m_insertAt = int(i);
    return value;
}

QString StyleObject::ShorthandValue(QStringView name) const
{
    const qsizetype i = IndexOfKey(name);
    if (i < 0)
        return QString();
    // A copy: the longhands are added to the same text the value lives in.
    const QString value = Value(m_entries[size_t(i)]).toString();
    return KeptWhole(value) ? QString() : value;
}

bool StyleObject::MakeWayFor(QStringView name)
{
    // The same longhand given before the shorthand is overridden by it, unless marked
    // important. One given after it overrides it where a browser takes its value, and falls
    // back to it where not ("background: #fff; background-color: rgba(0, 0, 0, .5)"): both
    // stay, in their order.
    for (qsizetype i = qsizetype(m_entries.size()) - 1; i >= 0; --i) {
        const bool before = m_insertAt < 0 || i < m_insertAt;
        if (!before || Key(m_entries[size_t(i)]) != name)
            continue;
        if (Value(m_entries[size_t(i)]).contains(u"!important", Qt::CaseInsensitive))
            return false;
        RemoveEntry(size_t(i));
        if (m_insertAt > i)
            --m_insertAt;
    }
    return true;
}

void StyleObject::AddLonghand(QStringView name, QStringView value)
{
    if (!MakeWayFor(name))
        return;
    const qsizetype start = AppendText(name, u':', value);
    InsertEntry({start, name.size() + 1 + value.size(), name.size(), name.size()});
}

void StyleObject::InsertEntry(const Entry &e)
{
    // Longhands take the shorthand's place, so they override what it overrode and no more.
    if (m_insertAt < 0 || m_insertAt >= int(m_entries.size())) {
        m_entries.push_back(e);
        return;
    }
    m_entries.insert(m_entries.begin() + m_insertAt, e);
    ++m_insertAt;
}

unsigned StyleObject::ExpandShorthands()
{
    // One pass finds the shorthands present; most rules have none, and each expansion would
    // otherwise search the declarations again. A shorthand given twice is a chain of
    // fallbacks and stays as it is: only a browser knows which of its values applies.
    unsigned found = 0;
    unsigned repeated = 0;
    for (const Entry &e : m_entries) {
        const unsigned bit = ShorthandBit(Key(e));
        repeated |= found & bit;
        found |= bit;
    }
    unsigned present = found & ~repeated;
    if (present == 0)
        return found;
    m_insertAt = -1;
    if (present & kFont)
        ExpandFont();
    if (present & kBorder) {
        ExpandBorder();
        // The border shorthand leaves a width and a colour that may be four-sided in turn,
        // unless they are chains of their own.
        present |= (kBorderWidth | kBorderColor) & ~repeated;
    }
    if (present & kBorderWidth)
        ExpandFourSided(u"border-width", u"border-x-width");
    if (present & kBorderColor)
        ExpandFourSided(u"border-color", u"border-x-color");
    if (present & kBorderStyle)
        ExpandFourSided(u"border-style", u"border-x-style");
    if (present & kMargin)
        ExpandFourSided(u"margin", u"margin-x");
    if (present & kPadding)
        ExpandFourSided(u"padding", u"padding-x");
    if (present & kBackground)
        ExpandBackground();
    if (present & kListStyle)
        ExpandListStyle();
    return found;
}

void StyleObject::ExpandFont()
{
    // Weight, style and variant words, the size (with a line height after a slash), then the
    // family. Any other form (a system font, a word the editors have no place for) stays whole.
    const QString value = ShorthandValue(u"font");
    if (value.isEmpty())
        return;
    QStringView weight, style, variant, size;
    qsizetype familyStart = -1;
    for (const QStringView word : ValueWords(value)) {
        if (!size.isEmpty()) {
            // Two numbers ("400 1rem") are a weight the editors have no place for, then a size;
            // a line height set apart by blanks ("12px / 14px") has no place either.
            if (StartsSize(word) || word.startsWith(u'/'))
                return;
            familyStart = word.data() - value.data();
            break;
        }
        if (EqualsNoCase(word, u"bold") && weight.isEmpty())
            weight = word;
        else if (EqualsNoCase(word, u"italic") && style.isEmpty())
            style = word;
        else if (EqualsNoCase(word, u"small-caps") && variant.isEmpty())
            variant = word;
        else if (StartsSize(word))
            size = word;
        else
            return; // a word the editors have no place for ("normal", a system font, a family
                    // without a size) keeps the whole value
    }
    if (size.isEmpty())
        return;
    TakeShorthand(u"font");
    if (!weight.isEmpty())
        AddLonghand(u"font-weight", u"bold");
    if (!style.isEmpty())
        AddLonghand(u"font-style", u"italic");
    if (!variant.isEmpty())
        AddLonghand(u"font-variant", u"small-caps");
    if (!size.isEmpty()) {
        const qsizetype slash = size.indexOf(u'/');
        AddLonghand(u"font-size", slash < 0 ? size : size.left(slash));
        if (slash >= 0 && slash + 1 < size.size())
            AddLonghand(u"line-height", size.mid(slash + 1));
    }
    if (familyStart >= 0)
        AddLonghand(u"font-family", QStringView(value).mid(familyStart));
}

void StyleObject::ExpandBorder()
{
    // A border is a width, a line style and a colour, each at most once and in any order.
    // A value the program cannot take apart that way (two colours, a variable, a word it does
    // not know) stays as it was written: split wrongly, it would be lost on saving.
    const QString value = ShorthandValue(u"border");
    if (value.isEmpty() || HasLayers(value))
        return;
    QStringView width, style, color;
    for (const QStringView word : ValueWords(value)) {
        QStringView *slot = &color;
        if (StartsSize(word) || word.startsWith(u"calc(", Qt::CaseInsensitive)
            || IsOneOf(word, {u"thin", u"medium", u"thick"}))
            slot = &width;
        else if (IsOneOf(word, {u"none", u"hidden", u"dotted", u"dashed", u"solid", u"double",
                                u"groove", u"ridge", u"inset", u"outset"}))
            slot = &style;
        else if (!IsColour(word))
            return;
        if (!slot->isEmpty())
            return;
        *slot = word;
    }
    TakeShorthand(u"border");
    if (!width.isEmpty())
        AddLonghand(u"border-width", width);
    if (!style.isEmpty())
        AddLonghand(u"border-style", style);
    if (!color.isEmpty())
        AddLonghand(u"border-color", color);
}

void StyleObject::ExpandFourSided(QStringView name, QStringView pattern)
{
    const qsizetype i = IndexOfKey(name);
    if (i < 0)
        return;
    // The value is copied out, since the sides are added to the same text it lives in.
    const QString value = Value(m_entries[size_t(i)]).toString();
    // Exactly four words, one blank between each two, make four sides; a doubled blank leaves
    // an empty side, and such a value is kept as it was written. A blank inside parentheses
    // parts no sides: the four numbers of "rgba(0, 0, 0, 0.5)" are one colour.
    const Words words = ValueWords(value);
    if (words.size() != 4)
        return;
    qsizetype letters = 0;
    for (QStringView word : words)
        letters += word.size();
    if (letters + 3 != value.size())
        return;
    const QStringView sides[4] = {words[0], words[1], words[2], words[3]};
    RemoveEntry(size_t(i));
    m_insertAt = int(i);
    AddFourSides(pattern, sides);
}

void StyleObject::ExpandBackground()
{
    // Repeat, attachment, an image, position words and one colour; any other form (a size
    // after a slash, lengths as positions, several colours or images) stays whole.
    const QString value = ShorthandValue(u"background");
    if (value.isEmpty() || HasLayers(value))
        return;
    QStringView repeat, attachment, image, color, vertical, horizontal;
    int centers = 0;
    for (const QStringView word : ValueWords(value)) {
        QStringView *slot = nullptr;
        if (IsOneOf(word, {u"no-repeat", u"repeat-x", u"repeat-y", u"repeat"}))
            slot = &repeat;
        else if (IsOneOf(word, {u"scroll", u"fixed"}))
            slot = &attachment;
        else if (word.startsWith(u"url(", Qt::CaseInsensitive) && word.endsWith(u')'))
            slot = &image;
        else if (IsOneOf(word, {u"top", u"bottom"}))
            slot = &vertical;
        else if (IsOneOf(word, {u"left", u"right"}))
            slot = &horizontal;
        else if (EqualsNoCase(word, u"center") && centers < 2) {
            ++centers;
            continue;
        } else if (IsColour(word))
            slot = &color;
        if (!slot || !slot->isEmpty())
            return;
        *slot = word;
    }
    TakeShorthand(u"background");
    if (!repeat.isEmpty())
        AddLonghand(u"background-repeat", repeat.toString().toLower());
    if (!attachment.isEmpty())
        AddLonghand(u"background-attachment", attachment.toString().toLower());
    if (!image.isEmpty())
        AddLonghand(u"background-image", image);
    // The vertical word always comes first.
    QString position = vertical.toString().toLower();
    if (!horizontal.isEmpty())
        position += u' ' + horizontal.toString().toLower();
    position = TrimSpaces(position).toString();
    if (centers == 2)
        position = QStringLiteral("center center");
    else if (centers == 1 && !horizontal.isEmpty())
        position = TrimSpaces(QStringLiteral("center ") + position).toString();
    else if (centers == 1)
        position = TrimSpaces(position + QStringLiteral(" center")).toString();
    if (!position.isEmpty())
        AddLonghand(u"background-position", position);
    if (!color.isEmpty())
        AddLonghand(u"background-color", color);
}

void StyleObject::ExpandListStyle()
{
    // A position, an image and a type; any other word keeps the value whole.
    const QString value = ShorthandValue(u"list-style");
    if (value.isEmpty())
        return;
    QStringView position, image, type;
    for (const QStringView word : ValueWords(value)) {
        QStringView *slot = nullptr;
        if (IsOneOf(word, {u"inside", u"outside"}))
            slot = &position;
        else if (word.startsWith(u"url(", Qt::CaseInsensitive) && word.endsWith(u')'))
            slot = &image;
        else if (IsOneOf(word, {u"none", u"disc", u"circle", u"square", u"decimal",
                                u"lower-roman", u"upper-roman", u"lower-alpha", u"upper-alpha"}))
            slot = &type;
        if (!slot || !slot->isEmpty())
            return;
        *slot = word;
    }
    TakeShorthand(u"list-style");
    if (!position.isEmpty())
        AddLonghand(u"list-style-position", position.toString().toLower());
    if (!image.isEmpty())
        AddLonghand(u"list-style-image", image);
    if (!type.isEmpty())
        AddLonghand(u"list-style-type", type.toString().toLower());
}

void StyleObject::AddFourSides(QStringView pattern, const QStringView (&values)[4])
{
    static constexpr QStringView sides[4] = {u"top", u"right", u"bottom", u"left"};
    // The side's name takes the place of the pattern's one "x".
    const qsizetype x = pattern.indexOf(u'x');
    const QStringView before = pattern.left(x);
    const QStringView after = pattern.mid(x + 1);
    for (int s = 0; s < 4; ++s) {
        QVarLengthArray<QChar, 32> name;
        for (QStringView part : {before, sides[s], after})
            name.append(part.data(), part.size());
        if (!MakeWayFor(QStringView(name.constData(), name.size())))
            continue;
        const qsizetype start = AppendText(before, sides[s], after, u':', values[s]);
        const qsizetype nameLength = before.size() + sides[s].size() + after.size();
        InsertEntry({start, m_text.size() - start, nameLength, nameLength});
    }
}

QString StyleObject::Code() const
{
    ReadPending();
    // A chain of fallbacks shows the value a browser uses: its last.
    std::vector<bool> shown(m_entries.size(), true);
    QHash<QStringView, size_t> last;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const auto found = last.find(Key(m_entries[i]));
        if (found != last.end()) {
            shown[found.value()] = false;
            found.value() = i;
        } else {
            last.insert(Key(m_entries[i]), i);
        }
    }
    // In the order the file is written in, so the preview's cascade is the file's.
    QVarLengthArray<const Entry *, kShortRule> order(qsizetype(m_entries.size()));
    WriteOrder(order.data());
    QString code = m_selector + QStringLiteral("  {") + kLineBreak;
    for (const Entry *e : order) {
        if (!shown[size_t(e - m_entries.data())])
            continue;
        QString line = Concat(u"  ", NameColon(*e), u' ');
        if (line.size() < kValueColumn)
            line += QString(kValueColumn - line.size(), u' ');
        line += Value(*e);
        line += u';';
        code += line + kLineBreak;
    }
    code += QStringLiteral("  }");
    return code;
}

qsizetype StyleObject::QuickCodeLength() const
{
    ReadPending();
    // selector, "  {", CR LF, per entry: text, tab, ";", CR LF, then "}"
    qsizetype length = m_selector.size() + 5 + 1;
    for (const Entry &e : m_entries)
        length += e.length + 4;
    return length;
}

QChar *StyleObject::WriteQuickCode(QChar *out) const
{
    ReadPending();
    out = Put(out, m_selector);
    out = Put(out, u"  {\r\n");
    QVarLengthArray<const Entry *, kShortRule> order(qsizetype(m_entries.size()));
    WriteOrder(order.data());
    for (const Entry *e : order) {
        out = Put(out, NameColon(*e));
        *out++ = u'\t';
        out = Put(out, Value(*e));
        out = Put(out, u";\r\n");
    }
    *out++ = u'}';
    return out;
}

void StyleObject::WriteOrder(const Entry **written) const
{
    // Entries compare as their lines "name:<tab>value;" do, without building the lines: the
    // names with their colons first, then the values each followed by ";". The first four
    // characters of each line settle most comparisons.
    struct Line
    {
        quint64 prefix;
        const Entry *entry;
    };
    // Most rules are short: their order is kept on the stack and sorted by insertion.
    Line shortOrder[kShortRule];
    std::vector<Line> longOrder;
    Line *order = shortOrder;
    if (m_entries.size() > kShortRule) {
        longOrder.resize(m_entries.size());
        order = longOrder.data();
    }
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry &e = m_entries[i];
        // Names shorter than three characters: the tab follows within the four. The value
        // never counts: fallbacks keep their order.
        quint64 prefix = PrefixKey(Text(e));
        if (e.nameLength < 3)
            prefix = PrefixKey(Concat(NameColon(e), u'\t'));
        order[i] = {prefix, &e};
    }
    const auto less = [this](const Line &a, const Line &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int names = CompareThenEnd(NameColon(*a.entry), NameColon(*b.entry), u'\t');
        return names != 0 ? names < 0 : a.entry < b.entry;
    };
    if (count > kShortRule) {
        QuickSort(longOrder, -1, -1, less);
    } else {
        for (size_t i = 1; i < count; ++i) {
            const Line line = order[i];
            size_t j = i;
            for (; j > 0 && less(line, order[j - 1]); --j)
                order[j] = order[j - 1];
            order[j] = line;
        }
    }
    // Two declarations that set a longhand in common (a shorthand kept whole and a longhand it
    // covers, "border-top" and "border-width") override each other in the order they were
    // given, and sorting could swap them: such pairs keep their order, everything else its
    // sorted place. A property sorts right after those named after it, and the bits of what
    // the others set show the other pairs, so most rules are passed over in one look.
    QVarLengthArray<quint64, kShortRule> reach;
    bool mayOverlap = false;
    if (count > 1) {
        reach.resize(qsizetype(count));
        quint64 seen = 0;
        for (size_t i = 0; i < count; ++i) {
            const QStringView key = Key(*order[i].entry);
            reach[qsizetype(i)] = Reach(key);
            const quint64 bits = reach[qsizetype(i)] & (kSingleBits | kOtherBits);
            mayOverlap = mayOverlap || (bits & seen) != 0
                         || (i > 0 && NamedAfter(Key(*order[i - 1].entry), key));
            seen |= bits;
        }
    }
    if (mayOverlap) {
        // Pairs that must keep their order, as sorted positions: the earlier given first.
        std::vector<std::pair<size_t, size_t>> pairs;
        bool swapped = false;
        for (size_t x = 0; x < count; ++x) {
            for (size_t y = x + 1; y < count; ++y) {
                const Entry &a = *order[x].entry;
                const Entry &b = *order[y].entry;
                if (!Overlap(Key(a), reach[qsizetype(x)], Key(b), reach[qsizetype(y)]))
                    continue;
                const bool sortedAsGiven = &a < &b;
                pairs.push_back(sortedAsGiven ? std::make_pair(x, y) : std::make_pair(y, x));
                swapped = swapped || !sortedAsGiven;
            }
        }
        if (swapped) {
            // The first position in sorted order whose predecessors are written goes next.
            std::vector<int> waits(count, 0);
            std::vector<std::vector<size_t>> after(count);
            for (const auto &[before, later] : pairs) {
                after[before].push_back(later);
                ++waits[later];
            }
            std::vector<Line> kept(order, order + count);
            std::vector<bool> written(count, false);
            for (size_t next = 0; next < count; ++next) {
                size_t x = 0;
                while (written[x] || waits[x] > 0)
                    ++x;
                written[x] = true;
                for (const size_t y : after[x])
                    --waits[y];
                order[next] = kept[x];
            }
        }
    }
    for (size_t i = 0; i < count; ++i)
        written[i] = order[i].entry;
}

QString StyleObject::QuickCode() const
{
    QString code(QuickCodeLength(), Qt::Uninitialized);
    WriteQuickCode(code.data());
    return code;
}
