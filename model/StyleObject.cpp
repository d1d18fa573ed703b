#include "model/StyleObject.h"

#include "model/QuickSort.h"
#include "model/StyleSheetObject.h"
#include "model/TextHelpers.h"

#include <QSet>

#include <initializer_list>
#include <memory>
#include <type_traits>

using namespace TextHelpers;

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Column in which Code() starts every value: two spaces, the name and its colon, then blanks.
constexpr qsizetype kValueColumn = 26;

// Beyond this many declarations in one rule, repeated names are found through a set.
constexpr size_t kLinearLookupLimit = 24;

bool StartsSize(QStringView v)
{
    if (v.isEmpty())
        return false;
    const QChar c = v[0];
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

// Splits v at its first space: returns the text before it, and leaves the text after it in v
// (empty when there is no space).
// The words of a shorthand's value, split at blanks outside parentheses and quotes, so that
// "rgb(1, 2, 3)" or "url(a b.gif)" stays one word.
std::vector<QStringView> ValueWords(QStringView v)
{
    std::vector<QStringView> words;
    int depth = 0;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype k = 0; k <= v.size(); ++k) {
        const QChar c = k < v.size() ? v[k] : QChar(u' ');
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'')
            quote = c;
        else if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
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
    if (v.contains(u"var(", Qt::CaseInsensitive) || v.contains(u"env(", Qt::CaseInsensitive)
        || v.contains(u'!'))
        return true;
    return IsOneOf(TrimSpaces(v), {u"inherit", u"initial", u"unset", u"revert"});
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

} // namespace

void StyleObject::setSelector(const QString &selector)
{
    if (m_owner)
        m_owner->RekeyStyle(m_selector, selector);
    m_selector = selector;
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
    m_deadChars += m_entries[i].length;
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
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (EqualsNoCase(Key(m_entries[i]), key))
            return qsizetype(i);
    }
    return -1;
}

QString StyleObject::Style(QStringView styleName) const
{
    const qsizetype i = IndexOfKey(styleName);
    if (i < 0)
        return QString();
    return TrimSpaces(Value(m_entries[size_t(i)])).toString();
}

void StyleObject::setStyle(const QString &styleName, QStringView value)
{
    // A value read from this style must outlive the removal of the old entry.
    QString own;
    if (InText(value)) {
        own = value.toString();
        value = own;
    }
    const qsizetype i = IndexOfKey(styleName);
    if (i >= 0)
        RemoveEntry(size_t(i));
    const QStringView trimmed = TrimSpaces(value);
    if (trimmed.isEmpty())
        return;
    const QString key = FoldKey(styleName);
    const qsizetype start = AppendText(QStringView(key), u':', trimmed);
    const qsizetype colon = QStringView(m_text).mid(start).indexOf(u':');
    m_entries.push_back({start, int(key.size() + 1 + trimmed.size()), int(styleName.size()),
                         int(colon)});
}

void StyleObject::setCode(QStringView text)
{
    const qsizetype open = text.indexOf(u'{');
    if (open < 0)
        return;
    const qsizetype close = text.indexOf(u'}', open + 1);
    if (close < 0)
        return;
    ReadRule(SelectorText(text.left(open)), text.mid(open + 1, close - open - 1));
}

void StyleObject::setDeclarations(QStringView text)
{
    const qsizetype close = text.indexOf(u'}');
    ReadRule(m_selector, close < 0 ? text : text.left(close));
}

QString StyleObject::SelectorText(QStringView beforeBrace)
{
    if (!beforeBrace.contains(u'\t'))
        return TrimSpaces(beforeBrace).toString();
    return TrimSpaces(ReplaceAll(beforeBrace.toString(), u'\t', u' ')).toString();
}

void StyleObject::ReadRule(const QString &selector, QStringView body)
{
    m_entries.clear();
    m_text.clear();
    m_deadChars = 0;
    m_selector = selector;
    if (body.isEmpty())
        return;
    ReadDeclarations(body);
    ExpandShorthands();
}

void StyleObject::MergeRule(QStringView body)
{
    StyleObject later;
    later.ReadRule(m_selector, body);
    for (const Entry &e : later.m_entries) {
        const QStringView value = later.Value(e);
        if (!TrimSpaces(value).isEmpty())
            setStyle(later.Key(e).toString(), value);
    }
}

void StyleObject::ReadDeclarations(QStringView body)
{
    // One entry a semicolon, and one more for a last declaration without one.
    m_entries.reserve(size_t(CountChar(body, u';')) + 1);
    m_text.reserve(m_text.size() + body.size());
    std::unique_ptr<QSet<QString>> seen;
    QString cleaned; // reused by every declaration that holds line breaks or tabs
    qsizetype start = 0;
    while (start <= body.size()) {
        qsizetype end = body.indexOf(u';', start);
        if (end < 0)
            end = body.size();
        QStringView piece = body.mid(start, end - start);
        start = end + 1;

        // Line breaks inside a declaration become blanks; carriage returns and tabs go.
        const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n' || c == u'\t'; };
        if (std::any_of(piece.begin(), piece.end(), isBreak)) {
            cleaned.resize(piece.size());
            QChar *out = cleaned.data();
            for (QChar c : piece) {
                if (c == u'\n')
                    *out++ = u' ';
                else if (c != u'\r' && c != u'\t')
                    *out++ = c;
            }
            cleaned.truncate(out - cleaned.data());
            piece = cleaned;
        }
        piece = TrimSpaces(piece);
        const qsizetype colon = piece.indexOf(u':');
        if (colon < 0)
            continue;
        const QStringView rawName = TrimSpaces(piece.left(colon));
        if (rawName.isEmpty())
            continue;
        // The entry is written first and its name folded in place, so the name needs no
        // string of its own; a repeated name takes its text back out.
        const QStringView value = TrimSpaces(piece.mid(colon + 1));
        const qsizetype start = AppendText(rawName, u':', value);
        QChar *written = m_text.data() + start;
        for (qsizetype i = 0; i < rawName.size(); ++i)
            written[i] = FoldChar(written[i]);
        const QStringView name = QStringView(m_text).mid(start, rawName.size());

        if (!seen && m_entries.size() >= kLinearLookupLimit) {
            seen = std::make_unique<QSet<QString>>();
            for (const Entry &e : m_entries)
                seen->insert(Key(e).toString());
        }
        if (seen ? seen->contains(name.toString()) : IndexOfKey(name) >= 0) {
            m_text.truncate(start);
            continue;
        }
        if (seen)
            seen->insert(name.toString());
        m_entries.push_back({start, int(rawName.size() + 1 + value.size()), int(rawName.size()),
                             int(rawName.size())});
    }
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

void StyleObject::AddLonghand(QStringView name, QStringView value)
{
    if (IndexOfKey(name) >= 0)
        return;
    const qsizetype start = AppendText(name, u':', value);
    m_entries.push_back({start, int(name.size() + 1 + value.size()), int(name.size()),
                         int(name.size())});
}

namespace {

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

// The shorthand a lower-case attribute name is, as a bit; 0 for any other name.
unsigned ShorthandBit(QStringView name)
{
    struct Known
    {
        QStringView name;
        unsigned bit;
    };
    static constexpr Known known[] = {
        {u"font", kFont},           {u"border", kBorder},
        {u"border-width", kBorderWidth}, {u"border-color", kBorderColor},
        {u"border-style", kBorderStyle}, {u"margin", kMargin},
        {u"padding", kPadding},     {u"background", kBackground},
        {u"list-style", kListStyle},
    };
    for (const Known &k : known) {
        if (k.name.size() == name.size() && k.name == name)
            return k.bit;
    }
    return 0;
}

} // namespace

void StyleObject::ExpandShorthands()
{
    // One pass finds the shorthands present; most rules have none, and each expansion would
    // otherwise search the declarations again.
    unsigned present = 0;
    for (const Entry &e : m_entries) {
        if (e.keyLength >= 4 && e.keyLength <= 12)
            present |= ShorthandBit(Key(e));
    }
    if (present == 0)
        return;
    if (present & kFont)
        ExpandFont();
    if (present & kBorder) {
        ExpandBorder();
        // The border shorthand leaves a width and a colour that may be four-sided in turn.
        present |= kBorderWidth | kBorderColor;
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
            // Two numbers ("400 1rem") are a weight the editors have no place for, then a size.
            if (StartsSize(word))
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
        else if (!weight.isEmpty() || !style.isEmpty() || !variant.isEmpty())
            return; // a family after the style words needs a size between them
        else if (IsOneOf(value, {u"caption", u"icon", u"menu", u"message-box", u"small-caption",
                                 u"status-bar"}))
            return;
        else {
            familyStart = 0; // the family alone, as in "font: Arial"
            break;
        }
    }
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
    if (value.isEmpty())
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
    const std::vector<QStringView> words = ValueWords(value);
    if (words.size() != 4)
        return;
    qsizetype letters = 0;
    for (QStringView word : words)
        letters += word.size();
    if (letters + 3 != value.size())
        return;
    const QStringView sides[4] = {words[0], words[1], words[2], words[3]};
    RemoveEntry(size_t(i));
    AddFourSides(pattern, sides);
}

void StyleObject::ExpandBackground()
{
    // Repeat, attachment, an image, position words and one colour; any other form (a size
    // after a slash, lengths as positions, several colours or images) stays whole.
    const QString value = ShorthandValue(u"background");
    if (value.isEmpty())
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
        } else if (!StartsSize(word) && !word.contains(u'/') && !word.contains(u"gradient(")
                   && word.count(u'(') == word.count(u')'))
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
        const qsizetype start = AppendText(before, sides[s], after, u':', values[s]);
        const qsizetype nameLength = before.size() + sides[s].size() + after.size();
        if (IndexOfKey(QStringView(m_text).mid(start, nameLength)) >= 0) {
            m_text.truncate(start);
            continue;
        }
        m_entries.push_back({start, int(m_text.size() - start), int(nameLength), int(nameLength)});
    }
}

QString StyleObject::Code() const
{
    QStringList lines;
    lines.reserve(qsizetype(m_entries.size()));
    for (const Entry &e : m_entries) {
        QString line = Concat(u"  ", NameColon(e), u' ');
        if (line.size() < kValueColumn)
            line += QString(kValueColumn - line.size(), u' ');
        line += Value(e);
        line += u';';
        lines.append(line);
    }
    QuickSort(lines);
    QString code = m_selector + QStringLiteral("  {") + kLineBreak;
    for (const QString &line : lines)
        code += line + kLineBreak;
    code += QStringLiteral("  }");
    return code;
}

qsizetype StyleObject::QuickCodeLength() const
{
    // selector, "  {", CR LF, per entry: text, tab, ";", CR LF, then "}"
    qsizetype length = m_selector.size() + 5 + 1;
    for (const Entry &e : m_entries)
        length += e.length + 4;
    return length;
}

QChar *StyleObject::WriteQuickCode(QChar *out) const
{
    out = Put(out, m_selector);
    out = Put(out, u"  {\r\n");
    // Entries compare as their lines "name:<tab>value;" do, without building the lines: the
    // names with their colons first, then the values each followed by ";". The first four
    // characters of each line settle most comparisons.
    struct Line
    {
        quint64 prefix;
        const Entry *entry;
    };
    // Most rules are short: their order is kept on the stack and sorted by insertion.
    constexpr size_t kShortRule = 32;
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
        // Names of three characters or fewer: the tab and the value follow within the four.
        quint64 prefix = PrefixKey(Text(e));
        if (e.nameLength < 3)
            prefix = PrefixKey(Concat(NameColon(e), u'\t', Value(e), u';'));
        order[i] = {prefix, &e};
    }
    const auto less = [this](const Line &a, const Line &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int names = CompareThenEnd(NameColon(*a.entry), NameColon(*b.entry), u'\t');
        return names != 0 ? names < 0
                          : CompareThenEnd(Value(*a.entry), Value(*b.entry), u';') < 0;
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
    for (size_t i = 0; i < count; ++i) {
        const Line &line = order[i];
        const Entry *e = line.entry;
        out = Put(out, NameColon(*e));
        *out++ = u'\t';
        out = Put(out, Value(*e));
        out = Put(out, u";\r\n");
    }
    *out++ = u'}';
    return out;
}

QString StyleObject::QuickCode() const
{
    QString code(QuickCodeLength(), Qt::Uninitialized);
    WriteQuickCode(code.data());
    return code;
}
