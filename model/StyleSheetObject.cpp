#include "model/StyleSheetObject.h"

#include "app/AppState.h"
#include "app/Prompts.h"
#include "model/CssScan.h"
#include "model/QuickSort.h"
#include "model/TextHelpers.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

using namespace TextHelpers;

namespace {

// Whether the blank at i may go from the end of a text: a space or tab a backslash escapes is
// part of a word; a line break never is, a backslash before it escapes nothing.
bool TrailingBlank(QStringView t, qsizetype i)
{
    return CssScan::IsBlank(t[i]) && (CssScan::IsLineBreak(t[i]) || !EscapedAt(t, i));
}

qsizetype SkipBlanks(QStringView t, qsizetype i)
{
    while (i < t.size() && CssScan::IsBlank(t[i]))
        ++i;
    return i;
}

bool OpensComment(QStringView t, qsizetype i)
{
    return i + 1 < t.size() && t[i] == u'/' && t[i + 1] == u'*';
}

// Turns every CR LF between from and to into LF, in one pass.
void DropCarriageReturns(QString &text, qsizetype from, qsizetype to)
{
    QChar *d = text.data();
    const qsizetype n = text.size();
    qsizetype w = from;
    for (qsizetype r = from; r < n; ++r) {
        if (r < to && d[r] == u'\r' && r + 1 < n && d[r + 1] == u'\n')
            continue;
        d[w++] = d[r];
    }
    text.truncate(w);
}

} // namespace

StyleSheetObject::StyleSheetObject(AppState &state, Prompts &prompts)
    : m_state(state), m_prompts(prompts)
{
}

StyleSheetObject::~StyleSheetObject() = default;

StyleObject *StyleSheetObject::Add(const QString &cssSelector)
{
    const QString &key = cssSelector;
    if (m_index.contains(key))
        return nullptr;
    StyleObject &added = m_styles.emplace_back();
    added.setSelector(cssSelector);
    added.m_owner = this;
    m_index.insert(key, std::prev(m_styles.end()));
    return &added;
}

bool StyleSheetObject::Remove(const QString &cssSelector)
{
    const auto found = m_index.find(cssSelector);
    if (found == m_index.end())
        return false;
    const StyleObject *removed = &*found.value();
    if (removed->m_firstPiece >= 0) {
        for (size_t i = size_t(removed->m_firstPiece); i < m_pieces.size(); ++i) {
            if (m_pieces[i].style == removed)
                m_pieces[i].style = nullptr;
        }
    }
    m_styles.erase(found.value());
    m_index.erase(found);
    return true;
}

StyleObject *StyleSheetObject::Style(const QString &cssSelector) const
{
    const auto found = m_index.constFind(cssSelector);
    return found == m_index.constEnd() ? nullptr : &*found.value();
}

StyleObject *StyleSheetObject::Style(int position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    auto it = m_styles.begin();
    std::advance(it, position - 1);
    return const_cast<StyleObject *>(&*it);
}

std::vector<StyleObject *> StyleSheetObject::NewEnum() const
{
    std::vector<StyleObject *> styles;
    styles.reserve(m_styles.size());
    for (const StyleObject &style : m_styles)
        styles.push_back(const_cast<StyleObject *>(&style));
    return styles;
}

QString StyleSheetObject::UniqueName(const QString &prefix) const
{
    for (qint64 n = 1;; ++n) {
        const QString name = prefix + QString::number(n);
        if (!Style(name))
            return name;
    }
}

void StyleSheetObject::Reset()
{
    m_index.clear();
    m_styles.clear();
    m_prologue.clear();
    m_innerStyles.clear();
    m_blocks.clear();
    m_blockModified.clear();
    m_hasTrailer = false;
    m_pieces.clear();
    m_source.clear();
    m_keepable = false;
    m_state.DocumentIsHtml = false;
    m_state.HostPrefix.clear();
    m_state.HostSuffix.clear();
}

void StyleSheetObject::RekeyStyle(const QString &oldSelector, const QString &newSelector)
{
    const QString &oldKey = oldSelector;
    const auto found = m_index.find(oldKey);
    if (found == m_index.end())
        return;
    const QString &newKey = newSelector;
    if (newKey != oldKey && m_index.contains(newKey))
        return;
    const StyleList::iterator place = found.value();
    place->m_readingSlot = -1; // filed under its selector now, numbered no more
    if (place->m_firstPiece >= 0)
        place->m_changedSinceRead = true; // its selector is compared when written
    m_index.erase(found);
    m_styles.splice(m_styles.end(), m_styles, place);
    m_index.insert(newKey, place);
}

QString StyleSheetObject::AddSortMarks(QString selector)
{
    // The four link states of one element must come out in cascade order: link, visited,
    // hover, active. Every state gets its mark in front, in one pass over the selector.
    static const struct
    {
        QStringView state;
        QStringView mark;
    } marks[] = {{u":link", u"[_qz_1]"},
                 {u":visited", u"[_qz_2]"},
                 {u":hover", u"[_qz_3]"},
                 {u":active", u"[_qz_4]"}};
    qsizetype colon = selector.indexOf(u':');
    if (colon < 0)
        return selector;
    QString marked;
    qsizetype copied = 0;
    for (; colon >= 0; colon = selector.indexOf(u':', colon + 1)) {
        for (const auto &m : marks) {
            if (QStringView(selector).mid(colon).startsWith(m.state)) {
                marked += QStringView(selector).mid(copied, colon - copied);
                marked += m.mark;
                copied = colon;
                break;
            }
        }
    }
    if (copied == 0 && marked.isEmpty())
        return selector;
    marked += QStringView(selector).mid(copied);
    return marked;
}

QString StyleSheetObject::Code() const
{
    return m_state.KeepOriginalFormatting && m_keepable ? KeptCode() : TidyCode();
}

QString StyleSheetObject::TidyCode() const
{
    // The rules are written with CR LF and turned to the document's own line breaks after;
    // everything around them is written with the document's own breaks, and text kept as it
    // was read (the page, the prologue, statements and blocks) keeps its bytes.
    const QStringView crLf = u"\r\n";
    const QStringView lineBreak =
        m_state.DocumentLineBreaks == LineBreaks::Lf ? QStringView(u"\n") : crLf;
    const bool html = m_state.DocumentIsHtml;
    // Styles are sorted together with their keys, so no style is looked up again by its
    // unmarked selector.
    // The first eight characters, packed, settle most comparisons without reading the texts.
    struct Key
    {
        quint64 prefix;
        quint64 next;
        QStringView marked;
        const StyleObject *style;
        size_t place; // rules that share a selector keep their order
    };
    std::vector<QString> marked;
    marked.reserve(m_styles.size());
    std::vector<Key> keys;
    keys.reserve(m_styles.size());
    qsizetype rulesLength = 0;
    for (const StyleObject &style : m_styles) {
        marked.push_back(AddSortMarks(style.Selector()));
        const QStringView text = marked.back();
        keys.push_back({PrefixKey(text), text.size() > 4 ? PrefixKey(text.mid(4)) : 0, text,
                        &style, keys.size()});
        rulesLength += style.QuickCodeLength() + 2 * crLf.size();
    }
    if (!keys.empty())
        rulesLength -= 2 * crLf.size();
    // Two selectors can share a marked key ("a:link" and "a[_qz_1]:link"); the selectors
    // themselves then decide, so the written order never depends on the reading order.
    QuickSort(keys, -1, -1, [](const Key &a, const Key &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (a.next != b.next)
            return a.next < b.next;
        const int order = a.marked.compare(b.marked);
        if (order != 0)
            return order < 0;
        const int selectors = a.style->Selector().compare(b.style->Selector());
        return selectors != 0 ? selectors < 0 : a.place < b.place;
    });

    // The groups, each separated from the one before by an empty line: the prologue, the
    // sorted rules, then the blocks and later statements in the order they were read, a text
    // left open at the end last.
    qsizetype blocksLength = 0;
    for (const QString &block : m_blocks)
        blocksLength += block.size() + 2 * lineBreak.size();
    if (blocksLength > 0)
        blocksLength -= 2 * lineBreak.size();
    const qsizetype groupLengths[] = {m_prologue.size(), rulesLength, blocksLength};
    qsizetype length = lineBreak.size();
    if (html)
        length += m_state.HostPrefix.size() + m_state.HostSuffix.size() + 3 * lineBreak.size();
    int groups = 0;
    for (const qsizetype groupLength : groupLengths) {
        if (groupLength > 0) {
            length += groupLength;
            ++groups;
        }
    }
    if (groups > 1)
        length += (groups - 1) * 2 * lineBreak.size();

    QString out(length, Qt::Uninitialized);
    QChar *cursor = out.data();
    if (html) {
        cursor = Put(cursor, m_state.HostPrefix);
        cursor = Put(cursor, lineBreak);
        cursor = Put(cursor, lineBreak);
    }
    bool first = true;
    const auto startGroup = [&](qsizetype groupLength) {
        if (groupLength == 0)
            return false;
        if (!first) {
            cursor = Put(cursor, lineBreak);
            cursor = Put(cursor, lineBreak);
        }
        first = false;
        return true;
    };
    if (startGroup(m_prologue.size()))
        cursor = Put(cursor, m_prologue);
    qsizetype rulesStart = -1;
    if (startGroup(rulesLength)) {
        rulesStart = cursor - out.data();
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i > 0) {
                cursor = Put(cursor, crLf);
                cursor = Put(cursor, crLf);
            }
            cursor = keys[i].style->WriteQuickCode(cursor);
        }
    }
    const qsizetype rulesEnd = cursor - out.data();
    if (startGroup(blocksLength)) {
        for (qsizetype i = 0; i < m_blocks.size(); ++i) {
            if (i > 0) {
                cursor = Put(cursor, lineBreak);
                cursor = Put(cursor, lineBreak);
            }
            cursor = Put(cursor, m_blocks[i]);
        }
    }
    cursor = Put(cursor, lineBreak);
    if (html) {
        cursor = Put(cursor, lineBreak);
        cursor = Put(cursor, m_state.HostSuffix);
    }
    Q_ASSERT(cursor == out.data() + out.size());
    if (lineBreak != crLf && rulesStart >= 0)
        DropCarriageReturns(out, rulesStart, rulesEnd);
    return out;
}

std::vector<QStringView> StyleSheetObject::BodiesOf(const StyleObject &style) const
{
    std::vector<QStringView> bodies;
    const QStringView source = m_source;
    for (size_t i = size_t(std::max<qsizetype>(style.m_firstPiece, 0)); i < m_pieces.size(); ++i) {
        const Piece &piece = m_pieces[i];
        if (piece.style == &style)
            bodies.push_back(source.mid(piece.open + 1, piece.end - piece.open - 2));
    }
    return bodies;
}

QStringView StyleSheetObject::PendingBody(const StyleObject &style) const
{
    const Piece &piece = m_pieces[size_t(style.m_firstPiece)];
    return QStringView(m_source).mid(piece.open + 1, piece.end - piece.open - 2);
}

bool StyleSheetObject::ReadsAs(const StyleObject &style, const std::vector<QStringView> &bodies)
{
    StyleObject read;
    read.ReadRules(style.m_selector, bodies);
    return read.QuickCode() == style.QuickCode();
}

StyleSheetObject::Fate StyleSheetObject::FateOf(const StyleObject &style) const
{
    if (!style.m_changedSinceRead)
        return {};
    const Piece &first = m_pieces[size_t(style.m_firstPiece)];
    Fate fate;
    fate.renamed =
        StyleObject::SelectorText(QStringView(m_source).mid(first.start, first.open - first.start)) !=
        style.m_selector;
    fate.rewritten = !style.m_hasPending && !ReadsAs(style, BodiesOf(style));
    return fate;
}

namespace {

// The end of a rule's selector as written: the blanks before its "{" do not belong to it.
qsizetype SelectorEnd(QStringView t, qsizetype start, qsizetype open)
{
    while (open > start && CssScan::IsBlank(t[open - 1]))
        --open;
    return open;
}

// Whether the text ends inside a string that only a line break would end.
bool EndsInString(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'"' || text[i] == u'\'') {
            bool closed = false;
            const qsizetype after = CssScan::SkipString(text, i, &closed);
            if (!closed && after >= text.size())
                return true;
            i = after;
            continue;
        }
        const qsizetype after = CssScan::SkipAtom(text, i);
        i = after < 0 ? text.size() : (after > i ? after : i + 1);
    }
    return false;
}

// Appends text written with CR LF line breaks, in the line breaks given.
void AppendWithBreaks(QString &out, QStringView text, QStringView lineBreak)
{
    if (lineBreak == u"\r\n") {
        out += text;
        return;
    }
    for (qsizetype from = 0;;) {
        const qsizetype crLf = text.indexOf(u"\r\n", from);
        if (crLf < 0) {
            out += text.mid(from);
            return;
        }
        out += text.mid(from, crLf - from);
        out += lineBreak;
        from = crLf + 2;
    }
}

// Removes the blanks that end out, no further back than floor, and returns them.
QString TakeTrailingBlanks(QString &out, qsizetype floor)
{
    qsizetype end = out.size();
    while (end > floor && CssScan::IsBlank(out[end - 1]))
        --end;
    QString blanks = out.mid(end);
    out.truncate(end);
    return blanks;
}

} // namespace

void StyleSheetObject::AppendRewritten(QString &out, const Piece &piece, bool renamed) const
{
    const QStringView source = m_source;
    const StyleObject &style = *piece.style;
    const QStringView selector =
        renamed ? QStringView(style.m_selector)
                : source.mid(piece.start, SelectorEnd(source, piece.start, piece.open) - piece.start);
    out += RuleInLayout(style, selector, BodiesOf(style), QStringView(), LineBreak());
}

QStringView StyleSheetObject::LineBreak() const
{
    return m_state.DocumentLineBreaks == LineBreaks::Lf ? QStringView(u"\n") : QStringView(u"\r\n");
}

QString StyleSheetObject::RuleInLayout(const StyleObject &style, QStringView selector,
                                       const std::vector<QStringView> &bodies, QStringView indent,
                                       QStringView lineBreak)
{
    // The layout's "{" line, the comments the rules held, one a line, then the declarations;
    // every line after the first indented as the rule stands.
    const QString code = style.QuickCode();
    const QStringView layout = QStringView(code).mid(style.m_selector.size());
    const qsizetype firstLine = layout.indexOf(u'\n') + 1;
    QStringList lines;
    for (const QStringView body : bodies) {
        for (qsizetype i = 0; i < body.size();) {
            if (body[i] == u'/' && i + 1 < body.size() && body[i + 1] == u'*') {
                const qsizetype after = CssScan::SkipComment(body, i);
                const qsizetype end = after < 0 ? body.size() : after;
                lines.append(body.mid(i, end - i).toString());
                i = end;
                continue;
            }
            const qsizetype after = CssScan::SkipAtom(body, i);
            i = after > i ? after : i + 1;
        }
    }
    for (const QStringView line : layout.mid(firstLine).split(u"\r\n"))
        lines.append(line.toString());
    QString text = selector.toString();
    // A selector whose last string runs to the end of its line ends there: the "{" must not
    // join the string.
    if (EndsInString(selector))
        text += lineBreak;
    text += layout.left(firstLine - 2);
    for (const QString &line : lines) {
        text += lineBreak;
        text += indent;
        text += line;
    }
    return text;
}

QString StyleSheetObject::KeptCode() const
{
    const QStringView source = m_source;
    const qsizetype n = source.size();
    const QStringView lineBreak =
        m_state.DocumentLineBreaks == LineBreaks::Lf ? QStringView(u"\n") : QStringView(u"\r\n");
    const bool html = m_state.DocumentIsHtml;

    std::vector<const StyleObject *> added;
    for (const StyleObject &style : m_styles) {
        if (style.m_firstPiece < 0)
            added.push_back(&style);
    }
    QString out;
    out.reserve((html ? m_state.HostPrefix.size() + m_state.HostSuffix.size() : 0) + n +
                n / 16 + 256);
    if (html)
        out += m_state.HostPrefix;
    const qsizetype floor = out.size();
    qsizetype copied = 0; // the source is written up to here
    // New rules follow what is written so far, each after an empty line; the blanks that ended
    // it come after them.
    const auto appendAdded = [&](const QString &blanksWhenNone) {
        const QString blanks = TakeTrailingBlanks(out, floor);
        for (const StyleObject *style : added) {
            if (out.size() > floor) {
                out += lineBreak;
                out += lineBreak;
            }
            AppendWithBreaks(out, style->QuickCode(), lineBreak);
        }
        out += blanks.isEmpty() ? blanksWhenNone : blanks;
    };
    // The fate of each changed style, worked out once.
    QHash<const StyleObject *, Fate> fates;
    const auto fateOf = [&](const StyleObject &style) {
        if (!style.m_changedSinceRead)
            return Fate();
        const auto known = fates.constFind(&style);
        if (known != fates.constEnd())
            return known.value();
        return *fates.insert(&style, FateOf(style));
    };
    bool addedWritten = added.empty();
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const Piece &piece = m_pieces[i];
        const bool trailer = piece.block >= 0 && IsTrailer(piece.block);
        if (trailer && !addedWritten) {
            out += source.mid(copied, piece.start - copied);
            copied = piece.start;
            appendAdded(lineBreak.toString().repeated(2));
            addedWritten = true;
        }
        const bool removed = !piece.style && piece.block < 0;
        const Fate fate = piece.style ? fateOf(*piece.style) : Fate();
        const bool later = piece.style && i != size_t(piece.style->m_firstPiece);
        if (removed || (fate.rewritten && later)) {
            // A removed rule goes with the blanks up to what follows it; the last one with the
            // blanks before it.
            out += source.mid(copied, piece.start - copied);
            qsizetype after = SkipBlanks(source, piece.end);
            if (after >= n) {
                TakeTrailingBlanks(out, floor);
                after = piece.end;
            }
            copied = after;
            continue;
        }
        if (piece.block >= 0) {
            const QString &block = m_blocks[piece.block];
            if (source.mid(piece.start, piece.end - piece.start) == block)
                continue;
            out += source.mid(copied, piece.start - copied);
            out += block;
            copied = piece.end;
            continue;
        }
        if (!fate.renamed && !fate.rewritten)
            continue;
        out += source.mid(copied, piece.start - copied);
        if (!fate.rewritten) {
            out += piece.style->m_selector;
            copied = SelectorEnd(source, piece.start, piece.open);
            continue;
        }
        AppendRewritten(out, piece, fate.renamed);
        copied = piece.end;
    }
    out += source.mid(copied);
    if (!addedWritten)
        appendAdded(lineBreak.toString());
    if (html)
        out += m_state.HostSuffix;
    return out;
}

QString StyleSheetObject::BlockOpening(QStringView block)
{
    // A text left open at the end may be long (a comment that never ends runs to the end of the
    // file): its opening is cut short.
    constexpr qsizetype kLongest = 60;
    const qsizetype open = CssScan::AtRuleEnd(block, 0);
    QStringView head = open < 0 ? block : block.left(open);
    const bool cut = head.size() > 4 * kLongest;
    if (cut)
        head = head.left(4 * kLongest);
    QString opening = head.toString().simplified();
    if (cut || opening.size() > kLongest) {
        opening.truncate(kLongest);
        opening += QChar(0x2026);
    }
    return opening;
}

bool StyleSheetObject::IsTrailer(int index) const
{
    return m_hasTrailer && index == m_blocks.size() - 1;
}

bool StyleSheetObject::setBlock(int index, const QString &text)
{
    if (index < 0 || index >= m_blocks.size())
        return false;
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && CssScan::IsBlank(text[start]))
        ++start;
    while (end > start && TrailingBlank(text, end - 1))
        --end;
    const QStringView block = QStringView(text).mid(start, end - start);
    // The text left open at the end is kept as the user writes it.
    if (IsTrailer(index)) {
        if (block.isEmpty())
            return false;
        ForgetInnerStyles(index);
        m_blocks[index] = block.toString();
        m_blockModified[index] = true;
        return true;
    }
    // One block: its head holds no statement end, and the brace that opens the body closes
    // at the very end. Or one at-rule statement, ended by its ";".
    const qsizetype open = CssScan::AtRuleEnd(block, 0);
    if (open <= 0)
        return false;
    if (block[open] == u';') {
        if (block[0] != u'@' || open != block.size() - 1)
            return false;
    } else if (CssScan::MatchingBrace(block, open) != block.size() - 1) {
        return false;
    }
    ForgetInnerStyles(index);
    m_blocks[index] = block.toString();
    m_blockModified[index] = true;
    return true;
}

void StyleSheetObject::RemoveBlock(int index)
{
    if (index < 0 || index >= m_blocks.size())
        return;
    if (IsTrailer(index))
        m_hasTrailer = false;
    ForgetInnerStyles(-1);
    m_blocks.removeAt(index);
    m_blockModified.removeAt(index);
    for (Piece &piece : m_pieces) {
        if (piece.block == index)
            piece.block = -1;
        else if (piece.block > index)
            --piece.block;
    }
}

bool StyleSheetObject::BlockModified(int index) const
{
    return m_blockModified.value(index);
}

void StyleSheetObject::MarkSaved()
{
    for (StyleObject &style : m_styles)
        style.m_modified = false;
    m_blockModified.fill(false);
}

QString StyleSheetObject::Trailer() const
{
    return m_hasTrailer ? m_blocks.constLast() : QString();
}

// ---- Taking out and putting back ----

StyleSheetObject::TakenStyle StyleSheetObject::Take(const QString &key)
{
    TakenStyle taken;
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return taken;
    const StyleList::iterator place = found.value();
    taken.m_place = int(std::distance(m_styles.begin(), place));
    taken.m_key = key;
    // The rules it was read from go with it, as after Remove, and come back with it.
    if (place->m_firstPiece >= 0) {
        for (size_t i = size_t(place->m_firstPiece); i < m_pieces.size(); ++i) {
            if (m_pieces[i].style == &*place) {
                m_pieces[i].style = nullptr;
                taken.m_pieces.push_back(qint32(i));
            }
        }
    }
    // The style moves whole, declarations and all, into the record.
    taken.m_style.splice(taken.m_style.end(), m_styles, place);
    m_index.erase(found);
    return taken;
}

bool StyleSheetObject::PutBack(TakenStyle &taken)
{
    if (taken.IsNull() || m_index.contains(taken.m_key))
        return false;
    auto before = m_styles.begin();
    std::advance(before, std::min(qsizetype(taken.m_place), qsizetype(m_styles.size())));
    const StyleList::iterator style = taken.m_style.begin();
    m_styles.splice(before, taken.m_style, style);
    style->m_owner = this;
    for (const qint32 piece : taken.m_pieces)
        m_pieces[size_t(piece)].style = &*style;
    m_index.insert(taken.m_key, style);
    taken = TakenStyle();
    return true;
}

StyleSheetObject::StyleName StyleSheetObject::NameOf(const StyleObject &style)
{
    return {style.m_selector, style.m_readingSlot};
}

bool StyleSheetObject::Rename(const QString &key, const StyleName &name)
{
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return false;
    const StyleList::iterator place = found.value();
    const StyleName old = NameOf(*place);
    place->m_selector = name.selector;
    place->m_readingSlot = name.number;
    const QString newKey = place->Key();
    if (newKey != key && m_index.contains(newKey)) {
        place->m_selector = old.selector;
        place->m_readingSlot = old.number;
        return false;
    }
    // Its selector is compared with the one read when it is written.
    if (name.selector != old.selector)
        place->m_modified = place->m_changedSinceRead = true;
    m_index.erase(found);
    m_index.insert(newKey, place);
    return true;
}

StyleSheetObject::TakenBlock StyleSheetObject::TakeBlock(int index)
{
    if (index < 0 || index >= m_blocks.size())
        return {};
    TakenBlock taken{index, m_blocks.at(index), IsTrailer(index), m_blockModified.value(index), -1};
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (m_pieces[i].block == index)
            taken.piece = qint32(i);
    }
    RemoveBlock(index);
    return taken;
}

bool StyleSheetObject::PutBackBlock(const TakenBlock &taken)
{
    // Nothing goes after the text left open at the end, and there is only one such text.
    const int count = int(m_blocks.size());
    if (taken.index < 0 || taken.index > count || (taken.trailer && taken.index != count) ||
        (m_hasTrailer && taken.index == count))
        return false;
    m_blocks.insert(taken.index, taken.text);
    m_blockModified.insert(taken.index, taken.modified);
    // The blocks after it move up one place, and the styles of their rules with them.
    ForgetInnerStyles(-1);
    if (taken.trailer)
        m_hasTrailer = true;
    for (Piece &piece : m_pieces) {
        if (piece.block >= taken.index)
            ++piece.block;
    }
    if (taken.piece >= 0)
        m_pieces[size_t(taken.piece)].block = taken.index;
    return true;
}

void StyleSheetObject::ReadStylesheetText(QStringView t, bool record)
{
    const qsizetype n = t.size();
    bool removedComment = false;
    const bool keep = record && m_state.KeepOriginalFormatting;
    // Blocks are kept as they are written, and noted where they stand.
    const auto addBlock = [&](qsizetype start, qsizetype end) {
        if (record)
            m_pieces.push_back({qint32(start), -1, qint32(end), qint32(m_blocks.size()), nullptr});
        m_blocks.append(t.mid(start, end - start).toString());
        m_blockModified.append(false);
    };
    // How often each selector stood in a rule so far, for those that repeat.
    QHash<QString, int> repeats;

    // The comments and at-rule statements that open the stylesheet (a licence, a file header,
    // a character set, imports) are kept as they are written.
    const qsizetype first = SkipBlanks(t, 0);
    qsizetype pos = first;
    qsizetype prologueEnd = -1;
    for (;;) {
        pos = SkipBlanks(t, pos);
        qsizetype after = -1;
        if (OpensComment(t, pos)) {
            after = CssScan::SkipComment(t, pos);
        } else if (pos < n && t[pos] == u'@') {
            const qsizetype end = CssScan::AtRuleEnd(t, pos);
            if (end >= 0 && t[end] == u';')
                after = end + 1;
        }
        if (after < 0)
            break;
        pos = prologueEnd = after;
    }
    if (prologueEnd > 0)
        m_prologue = t.mid(first, prologueEnd - first).toString();
    else
        pos = first;

    // What cannot be read as a rule to the end of the text (a comment that never ends, a rule
    // or block left open, words without a body) is kept as it is written.
    const auto keepTrailer = [&](qsizetype start) {
        qsizetype end = n;
        while (end > start && TrailingBlank(t, end - 1))
            --end;
        if (end > start) {
            addBlock(start, end);
            m_hasTrailer = true;
        }
    };

    // The rules of each selector in their order, read once the whole text is known, so that
    // rules repeating a selector merge in one pass.
    struct Rules
    {
        StyleObject *style;
        std::vector<QStringView> bodies;
    };
    std::vector<Rules> rules;
    const qsizetype closers = CountChar(t, u'}');
    m_index.reserve(m_index.size() + closers);
    if (record)
        m_pieces.reserve(size_t(closers));
    for (;;) {
        for (;;) {
            pos = SkipBlanks(t, pos);
            if (!OpensComment(t, pos))
                break;
            const qsizetype after = CssScan::SkipComment(t, pos);
            if (after < 0)
                break;
            removedComment = true;
            pos = after;
        }
        if (pos >= n)
            break;
        const qsizetype start = pos;
        if (OpensComment(t, start)) {
            keepTrailer(start);
            break;
        }
        if (t[start] == u'@') {
            // A statement keeps its place among the blocks; a block is kept whole to its
            // closing brace.
            const qsizetype end = CssScan::AtRuleEnd(t, start);
            const qsizetype close =
                end < 0 ? -1 : (t[end] == u';' ? end : CssScan::MatchingBrace(t, end));
            if (close < 0) {
                keepTrailer(start);
                break;
            }
            addBlock(start, close + 1);
            pos = close + 1;
            continue;
        }
        const qsizetype open = CssScan::IndexOf(t, u'{', start);
        bool nested = false;
        const qsizetype close = open < 0 ? -1 : CssScan::MatchingBrace(t, open, &nested);
        if (close < 0) {
            keepTrailer(start);
            break;
        }
        pos = close + 1;
        if (nested) {
            // A rule that nests rules is kept whole, as blocks are.
            addBlock(start, close + 1);
            continue;
        }
        const QString selector =
            StyleObject::SelectorText(t.mid(start, open - start), &removedComment);
        const QStringView body = t.mid(open + 1, close - open - 1);
        if (keep) {
            // Every rule is a style of its own, taken apart when first used.
            // One look-up for a selector met first, the common case.
            const qsizetype known = m_index.size();
            StyleList::iterator *slot = &m_index[selector];
            int number = -1;
            if (m_index.size() == known) {
                int &seen = repeats[selector];
                QString key;
                do {
                    number = seen = seen == 0 ? 2 : seen + 1;
                    key = selector + QStringLiteral(" (%1)").arg(number);
                } while (m_index.contains(key));
                slot = &m_index[key];
            }
            StyleObject &added = m_styles.emplace_back();
            added.m_selector = selector;
            added.m_readingSlot = number;
            added.m_owner = this;
            added.m_hasPending = true;
            added.m_firstPiece = qsizetype(m_pieces.size());
            *slot = std::prev(m_styles.end());
            m_pieces.push_back({qint32(start), qint32(open), qint32(close + 1), -1, &added});
            continue;
        }
        // The style's place among the rules read is noted on the style itself while reading,
        // so a selector is looked up once.
        const auto filed = m_index.constFind(selector);
        StyleObject *style = filed == m_index.constEnd() ? nullptr : &*filed.value();
        if (!style) {
            StyleObject &added = m_styles.emplace_back();
            added.m_selector = selector;
            added.m_owner = this;
            m_index.insert(selector, std::prev(m_styles.end()));
            style = &added;
        }
        if (style->m_readingSlot < 0) {
            style->m_readingSlot = int(rules.size());
            rules.push_back({style, {}});
        }
        if (record) {
            if (style->m_firstPiece < 0)
                style->m_firstPiece = qsizetype(m_pieces.size());
            m_pieces.push_back({qint32(start), qint32(open), qint32(close + 1), -1, style});
        }
        rules[size_t(style->m_readingSlot)].bodies.push_back(body);
    }
    for (const Rules &r : rules) {
        r.style->m_readingSlot = -1;
        removedComment = r.style->ReadRules(r.style->m_selector, r.bodies).removedComment ||
                         removedComment;
    }

    // With the formatting kept nothing was removed: comments are written back where they stand.
    if (removedComment && !keep)
        m_prompts.Message(tr("TovelStyle removed comments from your stylesheet declaration.  If "
                             "you save this file, these comments will be lost."),
                          Prompts::Icon::Information, Prompts::Buttons::Ok, tr("TovelStyle"));
}

namespace {

// Where the first style element of a page is, as a browser finds it: HTML comments and the
// text of script and textarea elements hold no elements; a tag name is whole (followed by a
// blank, "/" or ">"); an end tag may have blanks before its ">".
struct PageScan
{
    QStringView page;

    // The position of the tag "<name" or "</name" (closing set) at or after from, outside HTML
    // comments and the raw text of script and textarea elements; -1 when there is none.
    qsizetype FindTag(QStringView name, bool closing, qsizetype from) const
    {
        for (qsizetype i = page.indexOf(u'<', from); i >= 0; i = page.indexOf(u'<', i + 1)) {
            if (page.mid(i, 4) == u"<!--") {
                const qsizetype end = page.indexOf(u"-->", i + 4);
                if (end < 0)
                    return -1;
                i = end + 2;
                continue;
            }
            for (QStringView raw : {QStringView(u"script"), QStringView(u"textarea")}) {
                if (raw != name && IsTag(i, raw, false)) {
                    const qsizetype end = FindEndTag(raw, i + 1);
                    if (end < 0)
                        return -1;
                    i = end;
                    break;
                }
            }
            if (IsTag(i, name, closing))
                return i;
        }
        return -1;
    }

    bool IsTag(qsizetype i, QStringView name, bool closing) const
    {
        const qsizetype nameStart = i + 1 + (closing ? 1 : 0);
        if (closing && page.mid(i, 2) != u"</")
            return false;
        if (!TextHelpers::EqualsNoCase(page.mid(nameStart, name.size()), name))
            return false;
        const qsizetype after = nameStart + name.size();
        if (after >= page.size())
            return false;
        const QChar c = page[after];
        return CssScan::IsBlank(c) || c == u'/' || c == u'>';
    }

    // The position of "</name" (with only blanks before its ">") at or after from, in raw text
    // where nothing else counts; -1 when there is none.
    qsizetype FindEndTag(QStringView name, qsizetype from) const
    {
        for (qsizetype i = TextHelpers::IndexOfNoCase(page, u"</", from); i >= 0;
             i = TextHelpers::IndexOfNoCase(page, u"</", i + 1)) {
            if (IsTag(i, name, true) && EndTagEnd(i, name) >= 0)
                return i;
        }
        return -1;
    }

    // The position after the ">" of the end tag "</name" at i; -1 when blanks do not lead to it.
    qsizetype EndTagEnd(qsizetype i, QStringView name) const
    {
        qsizetype j = SkipBlanks(page, i + 2 + name.size());
        return j < page.size() && page[j] == u'>' ? j + 1 : -1;
    }
};

} // namespace

StyleSheetObject::HostPage StyleSheetObject::SplitHostPage(QString &text, bool reportBadPage)
{
    const PageScan scan{text};
    const qsizetype tag = scan.FindTag(u"style", false, 0);
    const qsizetype tagEnd = tag < 0 ? -1 : text.indexOf(u'>', tag);
    qsizetype end = tagEnd < 0 ? -1 : scan.FindEndTag(u"style", tagEnd + 1);
    if (tag < 0) {
        // A closing tag without an opening one cannot hold a stylesheet.
        if (scan.FindTag(u"style", true, 0) >= 0)
            return reportBadPage ? HostPage::NotWrittenProperly : HostPage::Stylesheet;
        const qsizetype head = scan.FindTag(u"head", true, 0);
        if (head >= 0) {
            // The page gets a new style block right before its head ends.
            m_state.HostPrefix = text.left(head) + QStringLiteral("<style type=\"text/css\">");
            m_state.HostSuffix = Concat(u"</style>", QStringView(text).mid(head));
            return HostPage::NewStyleBlock;
        }
        return reportBadPage ? HostPage::NotWrittenProperly : HostPage::Stylesheet;
    }
    // An opening tag that never ends, or a style element never closed, cannot hold a
    // stylesheet.
    if (tagEnd < 0 || end < 0)
        return reportBadPage ? HostPage::NotWrittenProperly : HostPage::Stylesheet;
    qsizetype start = tagEnd + 1;
    const qsizetype opener = text.indexOf(QStringLiteral("<!--"), start);
    if (opener >= 0 && opener < end) {
        start = opener + 4;
        const qsizetype closer = text.indexOf(QStringLiteral("-->"), start);
        if (closer >= 0 && closer < end)
            end = closer;
    }
    m_state.HostPrefix = text.left(start);
    m_state.HostSuffix = text.mid(end);
    text = text.mid(start, end - start);
    return HostPage::Stylesheet;
}

void StyleSheetObject::setCode(QString text)
{
    // A stylesheet that mentions a style tag or the end of a head (in a comment or a string) is
    // still a stylesheet: only a web page is taken apart.
    ReadDocument(std::move(text), m_state.DocumentIsHtml);
}

void StyleSheetObject::setPastedCode(QString text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    const bool page = first < text.size() && text.at(first) == u'<';
    ReadDocument(std::move(text), page);
}

void StyleSheetObject::ReadDocument(QString text, bool page)
{
    // Only a first reading is kept as the text to write back: text read into a stylesheet that
    // already holds some is written tidy.
    const bool first = m_styles.empty() && m_blocks.isEmpty() && m_prologue.isEmpty() &&
                       m_pieces.empty() && m_source.isEmpty() && !m_keepable;
    const auto read = [&](QString &stylesheet) {
        if (!first || stylesheet.size() >= std::numeric_limits<qint32>::max()) {
            m_keepable = false;
            ReadStylesheetText(stylesheet, false);
            return;
        }
        m_source = std::move(stylesheet);
        m_keepable = true;
        ReadStylesheetText(m_source, true);
    };
    if (!page) {
        read(text);
        return;
    }
    switch (SplitHostPage(text, m_state.DocumentIsHtml)) {
    case HostPage::NewStyleBlock:
        m_keepable = first;
        return;
    case HostPage::NotWrittenProperly:
        m_prompts.Message(tr("This web page is not written properly.  If you modify this "
                             "document and then save it under the same name, you will lose its "
                             "contents."),
                          Prompts::Icon::Critical, Prompts::Buttons::Ok, tr("TovelStyle"));
        m_state.DocumentPath.clear();
        return;
    case HostPage::Stylesheet:
        break;
    }
    read(text);
}

// ---- Rules inside blocks ----

std::vector<InnerRules::Rule> StyleSheetObject::InnerRulesOf(int block) const
{
    if (block < 0 || block >= m_blocks.size())
        return {};
    return InnerRules::Find(m_blocks[block]);
}

void StyleSheetObject::ForgetInnerStyles(int block)
{
    for (auto it = m_innerStyles.begin(); it != m_innerStyles.end();) {
        if (block < 0 || it->first.first == block)
            it = m_innerStyles.erase(it);
        else
            ++it;
    }
}

StyleObject *StyleSheetObject::InnerStyle(int block, int index)
{
    const auto known = m_innerStyles.find({block, index});
    if (known != m_innerStyles.end())
        return known->second.get();
    const std::vector<InnerRules::Rule> rules = InnerRulesOf(block);
    if (index < 0 || size_t(index) >= rules.size())
        return nullptr;
    const InnerRules::Rule &rule = rules[size_t(index)];
    if (rule.group || rule.nests)
        return nullptr;
    auto style = std::make_unique<StyleObject>();
    const QStringView text = m_blocks[block];
    style->ReadRule(rule.label, text.mid(rule.open + 1, rule.end - rule.open - 2));
    StyleObject *made = style.get();
    m_innerStyles.emplace(std::make_pair(block, index), std::move(style));
    return made;
}

std::pair<int, int> StyleSheetObject::InnerPlace(const StyleObject *style) const
{
    for (const auto &[place, inner] : m_innerStyles) {
        if (inner.get() == style)
            return place;
    }
    return {-1, -1};
}

void StyleSheetObject::WriteInner(const StyleObject *style)
{
    const auto [block, index] = InnerPlace(style);
    if (block < 0)
        return;
    const std::vector<InnerRules::Rule> rules = InnerRulesOf(block);
    if (size_t(index) >= rules.size())
        return;
    const InnerRules::Rule &rule = rules[size_t(index)];
    const QString &text = m_blocks[block];
    const QStringView view = text;
    const QStringView body = view.mid(rule.open + 1, rule.end - rule.open - 2);
    const qsizetype selectorEnd = SelectorEnd(view, rule.start, rule.open);
    const bool renamed = rule.label != style->m_selector;
    QString replacement;
    qsizetype replacedEnd = rule.end;
    if (ReadsAs(*style, {body})) {
        if (!renamed)
            return;
        replacement = style->m_selector;
        replacedEnd = selectorEnd;
    } else {
        const QStringView selector = renamed ? QStringView(style->m_selector)
                                             : view.mid(rule.start, selectorEnd - rule.start);
        const QString indent = InnerRules::IndentAt(view, rule.start);
        replacement = RuleInLayout(*style, selector, {body}, indent, LineBreak());
    }
    m_blocks[block] = Concat(view.left(rule.start), replacement, view.mid(replacedEnd));
    m_blockModified[block] = true;
}

bool StyleSheetObject::RemoveInner(int block, int index)
{
    const std::vector<InnerRules::Rule> rules = InnerRulesOf(block);
    if (index < 0 || size_t(index) >= rules.size())
        return false;
    const InnerRules::Rule &rule = rules[size_t(index)];
    const QStringView view = m_blocks[block];
    // The rule goes with the blanks after it, up to what follows; the last one of its group,
    // before the group's closing brace, with the blanks before it instead.
    qsizetype from = rule.start;
    qsizetype to = SkipBlanks(view, rule.end);
    if (to < view.size() && view[to] == u'}') {
        to = rule.end;
        while (from > 0 && CssScan::IsBlank(view[from - 1]))
            --from;
    }
    m_blocks[block] = Concat(view.left(from), view.mid(to));
    ForgetInnerStyles(block);
    m_blockModified[block] = true;
    return true;
}

int StyleSheetObject::AddInner(int block, int parent, const QString &selector)
{
    if (block < 0 || block >= m_blocks.size())
        return -1;
    const std::vector<InnerRules::Rule> rules = InnerRulesOf(block);
    if (rules.empty() && !InnerRules::HasRules(m_blocks[block]))
        return -1;
    const QStringView view = m_blocks[block];
    qsizetype open = -1;
    qsizetype start = 0;
    if (parent < 0) {
        start = SkipBlanks(view, 0);
        open = CssScan::AtRuleEnd(view, start);
    } else if (size_t(parent) < rules.size() && (rules[size_t(parent)].group || rules[size_t(parent)].nests)) {
        start = rules[size_t(parent)].start;
        open = rules[size_t(parent)].open;
    } else {
        return -1;
    }
    const qsizetype close = CssScan::MatchingBrace(view, open);
    if (close < 0)
        return -1;
    // One step deeper than the group's own line: its first rule's indentation when it has one.
    QString indent = InnerRules::IndentAt(view, start) + QStringLiteral("  ");
    for (const InnerRules::Rule &rule : rules) {
        if (rule.parent == parent) {
            indent = InnerRules::IndentAt(view, rule.start);
            break;
        }
    }
    StyleObject added;
    added.m_selector = selector;
    const QString rule = RuleInLayout(added, selector, {}, indent, LineBreak());
    // After the last thing the group holds, on a line of its own; the closing brace keeps the
    // line it had.
    qsizetype at = close;
    while (at > open + 1 && CssScan::IsBlank(view[at - 1]))
        --at;
    const QString tail = InnerRules::StartsLine(view, close)
                             ? LineBreak().toString() + InnerRules::IndentAt(view, close)
                             : QStringLiteral(" ");
    m_blocks[block] = Concat(view.left(at), LineBreak(), indent, rule, tail, view.mid(close));
    m_blockModified[block] = true;
    ForgetInnerStyles(block);
    // The new rule is the last of its group: the index of the first rule after the group's
    // rules, counted again.
    const std::vector<InnerRules::Rule> after = InnerRulesOf(block);
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i].start == at + LineBreak().size() + indent.size())
            return int(i);
    }
    return -1;
}
