#include "model/StyleSheetObject.h"

#include "app/AppState.h"
#include "app/Prompts.h"
#include "model/CssScan.h"
#include "model/QuickSort.h"
#include "model/TextHelpers.h"

#include <algorithm>
#include <utility>

using namespace TextHelpers;

namespace {

// Turns every line break into one space and cuts out the comments, in one pass over the text.
// An unterminated comment and everything after it stay. Returns whether a comment was cut.
bool FoldLinesAndRemoveComments(QString &text)
{
    const qsizetype n = text.size();
    QChar *d = text.data();
    qsizetype w = 0;
    bool removed = false;
    bool removing = true;
    for (qsizetype r = 0; r < n;) {
        const QChar c = d[r];
        // Everything above "/" is copied as it is; that is nearly all of a stylesheet.
        if (c.unicode() > u'/') {
            d[w++] = c;
            ++r;
            continue;
        }
        if (c == u'\r') {
            d[w++] = u' ';
            r += (r + 1 < n && d[r + 1] == u'\n') ? 2 : 1;
            continue;
        }
        if (c == u'\n') {
            d[w++] = u' ';
            ++r;
            continue;
        }
        if (removing && c == u'/' && r + 1 < n && d[r + 1] == u'*') {
            const qsizetype close = QStringView(d, n).indexOf(u"*/", r + 2);
            if (close >= 0) {
                r = close + 2;
                removed = true;
                continue;
            }
            // An unterminated comment stays, with everything after it.
            removing = false;
        }
        d[w++] = c;
        ++r;
    }
    text.truncate(w);
    return removed;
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
    const QString key = FoldKey(cssSelector);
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
    const auto found = m_index.find(FoldKey(cssSelector));
    if (found == m_index.end())
        return false;
    m_styles.erase(found.value());
    m_index.erase(found);
    return true;
}

StyleObject *StyleSheetObject::Style(const QString &cssSelector) const
{
    const auto found = m_index.constFind(FoldKey(cssSelector));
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
    m_statements.clear();
    m_blocks.clear();
    m_trailer.clear();
    m_state.DocumentIsHtml = false;
    m_state.HostPrefix.clear();
    m_state.HostSuffix.clear();
}

void StyleSheetObject::RekeyStyle(const QString &oldSelector, const QString &newSelector)
{
    const QString oldKey = FoldKey(oldSelector);
    const auto found = m_index.find(oldKey);
    if (found == m_index.end())
        return;
    const QString newKey = FoldKey(newSelector);
    if (newKey != oldKey && m_index.contains(newKey))
        return;
    const StyleList::iterator place = found.value();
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
    };
    std::vector<QString> marked;
    marked.reserve(m_styles.size());
    std::vector<Key> keys;
    keys.reserve(m_styles.size());
    qsizetype rulesLength = 0;
    for (const StyleObject &style : m_styles) {
        marked.push_back(AddSortMarks(style.Selector()));
        const QStringView text = marked.back();
        keys.push_back({PrefixKey(text), text.size() > 4 ? PrefixKey(text.mid(4)) : 0, text, &style});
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
        return order != 0 ? order < 0 : a.style->Selector() < b.style->Selector();
    });

    // The groups, each separated from the one before by an empty line: the prologue, the
    // statements, the sorted rules, the blocks in the order they were read, a text left open.
    qsizetype statementsLength = 0;
    for (const QString &statement : m_statements)
        statementsLength += statement.size() + lineBreak.size();
    if (statementsLength > 0)
        statementsLength -= lineBreak.size();
    qsizetype blocksLength = 0;
    for (const QString &block : m_blocks)
        blocksLength += block.size() + 2 * lineBreak.size();
    if (blocksLength > 0)
        blocksLength -= 2 * lineBreak.size();
    const qsizetype groupLengths[] = {m_prologue.size(), statementsLength, rulesLength,
                                      blocksLength, m_trailer.size()};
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
    if (startGroup(statementsLength)) {
        for (qsizetype i = 0; i < m_statements.size(); ++i) {
            if (i > 0)
                cursor = Put(cursor, lineBreak);
            cursor = Put(cursor, m_statements[i]);
        }
    }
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
    if (startGroup(m_trailer.size()))
        cursor = Put(cursor, m_trailer);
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

QString StyleSheetObject::BlockOpening(QStringView block)
{
    const qsizetype open = CssScan::AtRuleEnd(block, 0);
    const QStringView head = open < 0 ? block : block.left(open);
    return head.toString().simplified();
}

bool StyleSheetObject::setBlock(int index, const QString &text)
{
    if (index < 0 || index >= m_blocks.size())
        return false;
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && CssScan::IsBlank(text[start]))
        ++start;
    while (end > start && CssScan::IsBlank(text[end - 1]))
        --end;
    const QStringView block = QStringView(text).mid(start, end - start);
    // One block: its head holds no statement end, and the brace that opens the body closes
    // at the very end.
    const qsizetype open = CssScan::AtRuleEnd(block, 0);
    if (open <= 0 || block[open] != u'{' || CssScan::MatchingBrace(block, open) != block.size() - 1)
        return false;
    m_blocks[index] = block.toString();
    return true;
}

void StyleSheetObject::RemoveBlock(int index)
{
    if (index >= 0 && index < m_blocks.size())
        m_blocks.removeAt(index);
}

void StyleSheetObject::SetAsideVerbatimParts(QString &text)
{
    using namespace CssScan;
    const QStringView t(text);
    const qsizetype n = t.size();
    std::vector<std::pair<qsizetype, qsizetype>> kept; // taken out of the text: [from, to)
    const auto skipBlanks = [&](qsizetype i) {
        while (i < n && IsBlank(t[i]))
            ++i;
        return i;
    };
    const auto opensComment = [&](qsizetype i) {
        return i + 1 < n && t[i] == u'/' && t[i + 1] == u'*';
    };

    // The comments and at-rule statements that open the stylesheet (a licence, a file header,
    // a character set, imports) are kept as they are written.
    const qsizetype first = skipBlanks(0);
    qsizetype pos = first;
    qsizetype prologueEnd = -1;
    for (;;) {
        pos = skipBlanks(pos);
        qsizetype after = -1;
        if (opensComment(pos)) {
            after = SkipComment(t, pos);
        } else if (pos < n && t[pos] == u'@') {
            const qsizetype end = AtRuleEnd(t, pos);
            if (end >= 0 && t[end] == u';')
                after = end + 1;
        }
        if (after < 0)
            break;
        pos = prologueEnd = after;
    }
    if (prologueEnd > 0) {
        m_prologue = t.mid(first, prologueEnd - first).toString();
        kept.push_back({0, prologueEnd});
    } else {
        pos = first;
    }

    // After a comment that never ends, the rule reader removes no comment: the rest is text.
    bool comments = true;
    // The next comment opener at or after a position, found once and kept while the search
    // has not passed it, so that every search stays one pass over the text.
    qsizetype nextOpener = -2; // not looked for yet
    const auto openerFrom = [&](qsizetype from) {
        if (nextOpener == -2 || (nextOpener >= 0 && nextOpener < from))
            nextOpener = t.indexOf(u"/*", from);
        return nextOpener;
    };
    const auto indexOutsideComments = [&](QChar c, qsizetype from) {
        for (qsizetype i = from;;) {
            const qsizetype hit = t.indexOf(c, i);
            if (hit < 0 || !comments)
                return hit;
            const qsizetype opener = openerFrom(i);
            if (opener < 0 || opener > hit)
                return hit;
            const qsizetype after = SkipComment(t, opener);
            if (after < 0) {
                // A comment that never ends is text, and so is everything after it.
                comments = false;
                return hit;
            }
            i = after;
        }
    };
    const auto keepTrailer = [&](qsizetype start) {
        qsizetype end = n;
        while (end > start && IsBlank(t[end - 1]))
            --end;
        m_trailer = t.mid(start, end - start).toString();
        kept.push_back({start, n});
    };
    const auto keepBlock = [&](qsizetype start, qsizetype close) {
        m_blocks.append(t.mid(start, close + 1 - start).toString());
        kept.push_back({start, close + 1});
    };

    // The "{" after a rule's body, found while looking into the body: the next rule's opening.
    qsizetype nextOpen = -1;
    for (;;) {
        for (;;) {
            pos = skipBlanks(pos);
            if (!comments || !opensComment(pos))
                break;
            const qsizetype after = SkipComment(t, pos);
            if (after < 0) {
                comments = false;
                break;
            }
            pos = after;
        }
        if (pos >= n)
            break;
        const qsizetype start = pos;
        if (t[start] == u'@') {
            // A statement on its own, or a block kept whole to its closing brace.
            const qsizetype end = AtRuleEnd(t, start);
            if (end >= 0 && t[end] == u';') {
                m_statements.append(t.mid(start, end + 1 - start).toString());
                kept.push_back({start, end + 1});
                pos = end + 1;
                continue;
            }
            const qsizetype close = end < 0 ? -1 : MatchingBrace(t, end);
            if (close < 0) {
                keepTrailer(start);
                break;
            }
            keepBlock(start, close);
            pos = close + 1;
            continue;
        }
        // A rule ends at the first "}" after its "{", as the rule reader takes it; one whose
        // body opens a block of its own is kept whole instead, to the brace that closes it.
        const qsizetype open = nextOpen >= start ? nextOpen : indexOutsideComments(u'{', start);
        if (open < 0)
            break;
        const qsizetype close = indexOutsideComments(u'}', open + 1);
        if (close < 0)
            break;
        // Any "{" in the body counts, even one in quotes: the rule reader would take it into a
        // declaration, where the written text could no longer be read back the same way.
        const qsizetype inner = indexOutsideComments(u'{', open + 1);
        nextOpen = inner;
        if (inner >= 0 && inner < close) {
            const qsizetype match = MatchingBrace(t, open);
            if (match < 0) {
                keepTrailer(start);
                break;
            }
            keepBlock(start, match);
            pos = match + 1;
            continue;
        }
        pos = close + 1;
    }

    QChar *d = text.data();
    for (const auto &[from, to] : kept)
        std::fill(d + from, d + to, QChar(u' '));
}

StyleSheetObject::HostPage StyleSheetObject::SplitHostPage(QString &text, bool reportBadPage)
{
    qsizetype end = IndexOfNoCase(text, u"</style>");
    if (end < 0) {
        const qsizetype head = IndexOfNoCase(text, u"</head>");
        if (head >= 0) {
            // The page gets a new style block right before its head ends.
            m_state.HostPrefix = text.left(head) + QStringLiteral("<style type=\"text/css\">");
            m_state.HostSuffix = Concat(u"</style>", QStringView(text).mid(head));
            return HostPage::NewStyleBlock;
        }
        return reportBadPage ? HostPage::NotWrittenProperly : HostPage::Stylesheet;
    }
    const qsizetype tag = IndexOfNoCase(text, u"<style");
    const qsizetype tagEnd = tag < 0 ? -1 : text.indexOf(u'>', tag);
    // A closing tag before the opening one, or an opening tag that never ends, cannot hold a
    // stylesheet.
    if (tagEnd < 0 || tagEnd >= end)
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

void StyleSheetObject::ReadRules(QStringView text)
{
    m_index.reserve(m_index.size() + CountChar(text, u'}'));
    const qsizetype n = text.size();
    qsizetype pos = 0;
    for (;;) {
        while (pos < n && text[pos] == u' ')
            ++pos;
        const qsizetype open = text.indexOf(u'{', pos);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'}', open + 1);
        if (close < 0)
            break;
        // The first "}" ends the rule; rules that nest blocks were set aside before.
        const QStringView body = text.mid(open + 1, close - open - 1);
        const QString selector = StyleObject::SelectorText(text.mid(pos, open - pos));
        if (StyleObject *style = Add(selector))
            style->ReadRule(selector, body);
        else
            Style(selector)->MergeRule(body);
        pos = close + 1;
    }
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
    if (!page) {
        ReadStylesheetText(text);
        return;
    }
    switch (SplitHostPage(text, m_state.DocumentIsHtml)) {
    case HostPage::NewStyleBlock:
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
    ReadStylesheetText(text);
}

void StyleSheetObject::ReadStylesheetText(QString &text)
{
    SetAsideVerbatimParts(text);
    if (FoldLinesAndRemoveComments(text))
        m_prompts.Message(tr("TovelStyle removed comments from your stylesheet declaration.  If "
                             "you save this file, these comments will be lost."),
                          Prompts::Icon::Information, Prompts::Buttons::Ok, tr("TovelStyle"));
    ReadRules(text);
}
