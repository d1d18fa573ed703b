/*
 * Finds the rules nested inside one stylesheet rule or group. Find uses HasRules to check that the
 * block is a group at-rule or a style rule holding another "{". ReadBody then walks its body, and
 * recursively each group body or nested body. It appends every rule found in document order with
 * the index of its parent, so a parent always comes before its children. Condition rebuilds the
 * chain of heads above a rule from those parent indices, and StartsLine and IndentAt report the
 * spaces and tabs before a position on its line.
 */
#include "model/InnerRules.h"

#include "model/CssScan.h"
#include "model/StyleObject.h"
#include "model/TextHelpers.h"

namespace InnerRules {

namespace {

// The at-rules whose bodies hold style rules under a condition or in a layer or scope.
bool IsGroupKeyword(QStringView keyword)
{
    // Each entry is compared through TextHelpers::EqualsNoCase. ReadBody skips any other at-rule
    // that has a block, together with its contents.
    static const QStringView groups[] = {u"media",    u"supports", u"layer",
                                         u"container", u"scope",   u"document",
                                         u"-moz-document"};
    for (const QStringView group : groups) {
        if (TextHelpers::EqualsNoCase(keyword, group))
            return true;
    }
    return false;
}

// The keyword of the at-rule whose "@" is at, without the "@".
QStringView Keyword(QStringView t, qsizetype at)
{
    // Reading stops at the first character that cannot continue a name, so "@media screen" gives
    // "media". A backslash in the keyword cuts it short.
    qsizetype end = at + 1;
    while (end < t.size() && CssScan::IsNameChar(t[end]))
        ++end;
    return t.mid(at + 1, end - at - 1);
}

qsizetype SkipBlanksAndComments(QStringView t, qsizetype i, qsizetype end)
{
    while (i < end) {
        if (CssScan::IsBlank(t[i])) {
            ++i;
        } else if (t[i] == u'/' && i + 1 < end && t[i + 1] == u'*') {
            const qsizetype after = CssScan::SkipComment(t, i);
            // A comment that runs past end, or never closes, swallows the rest of the range.
            if (after < 0 || after > end)
                return end;
            i = after;
        } else {
            break;
        }
    }
    return i;
}

// The end of what starts at from inside a body that ends at end: the position of the first
// ";", "{" or "}" outside atoms and brackets; end when there is none.
qsizetype ItemEnd(QStringView t, qsizetype from, qsizetype end)
{
    int depth = 0;
    // Walk sees only the text up to end, so an item never reaches past the body's "}". A "{"
    // inside parentheses or brackets does not end the item.
    const qsizetype found = CssScan::Walk(t.left(end), from, [&](qsizetype, QChar c) {
        if (c == u'(' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u']') && depth > 0)
            --depth;
        return depth == 0 && (c == u';' || c == u'{' || c == u'}');
    });
    return found < 0 ? end : found;
}

QString Head(QStringView t, qsizetype start, qsizetype open)
{
    return StyleObject::SelectorText(t.mid(start, open - start));
}

// Reads the body between from and end (the position of its "}"), of a group (only rules) or
// of a style rule (declarations and rules).
void ReadBody(QStringView t, qsizetype from, qsizetype end, int parent, int depth,
              std::vector<Rule> &rules)
{
    qsizetype pos = from;
    while (pos < end) {
        pos = SkipBlanksAndComments(t, pos, end);
        if (pos >= end)
            return;
        const qsizetype stop = ItemEnd(t, pos, end);
        // Running out of text, or meeting a "}" before end, stops reading this body altogether
        // instead of skipping the stray brace.
        if (stop >= end || t[stop] == u'}')
            return;
        if (t[stop] == u';') { // a declaration or an at-rule statement
            pos = stop + 1;
            continue;
        }
        bool nested = false;
        const qsizetype close = CssScan::MatchingBrace(t, stop, &nested);
        // MatchingBrace searches the whole text, so a close beyond end means the braces are not
        // balanced inside this body.
        if (close < 0 || close > end)
            return;
        if (t[pos] == u'@') {
            if (IsGroupKeyword(Keyword(t, pos))) {
                const int index = int(rules.size());
                // The fields in order are the rule's start, its "{", the position after its "}",
                // the parent index, the depth, the group flag, the nested flag and the head as
                // label. index is taken before the push so that the children point back to this
                // entry.
                rules.push_back({pos, stop, close + 1, parent, depth, true, false,
                                 Head(t, pos, stop)});
                ReadBody(t, stop + 1, close, index, depth + 1, rules);
            }
        } else {
            const int index = int(rules.size());
            rules.push_back({pos, stop, close + 1, parent, depth, false, nested,
                             Head(t, pos, stop)});
            // A style rule is read further only when another "{" stands inside it, so its
            // declarations alone add no entries.
            if (nested)
                ReadBody(t, stop + 1, close, index, depth + 1, rules);
        }
        pos = close + 1;
    }
}

} // namespace

bool HasRules(QStringView block)
{
    const qsizetype start = SkipBlanksAndComments(block, 0, block.size());
    if (start >= block.size())
        return false;
    // AtRuleEnd works from a selector too. A ";" before the first "{" means the block opens with a
    // statement and holds no rules.
    const qsizetype open = CssScan::AtRuleEnd(block, start);
    if (open < 0 || block[open] != u'{')
        return false;
    if (block[start] == u'@')
        return IsGroupKeyword(Keyword(block, start));
    bool nested = false;
    return CssScan::MatchingBrace(block, open, &nested) >= 0 && nested;
}

std::vector<Rule> Find(QStringView block)
{
    std::vector<Rule> rules;
    if (!HasRules(block))
        return rules;
    const qsizetype start = SkipBlanksAndComments(block, 0, block.size());
    const qsizetype open = CssScan::AtRuleEnd(block, start);
    const qsizetype close = CssScan::MatchingBrace(block, open);
    // The outer rule itself is not listed; its direct children get parent -1 and depth 1.
    ReadBody(block, open + 1, close, -1, 1, rules);
    return rules;
}

QString Condition(QStringView block, const std::vector<Rule> &rules, int index)
{
    QStringList heads;
    // Follows the parent indices outward and prepends each label, so the outermost comes first.
    // The rule's own label is left out.
    for (int at = rules[size_t(index)].parent; at >= 0; at = rules[size_t(at)].parent)
        heads.prepend(rules[size_t(at)].label);
    const qsizetype start = SkipBlanksAndComments(block, 0, block.size());
    const qsizetype open = CssScan::AtRuleEnd(block, start);
    // open is -1 when the block has neither ";" nor "{", and equals start when the block opens
    // directly with "{"; in both cases no outer head is added.
    if (open > start)
        heads.prepend(Head(block, start, open));
    return heads.join(QStringLiteral(" and "));
}

namespace {

qsizetype LineIndentStart(QStringView text, qsizetype at)
{
    qsizetype from = at;
    // Steps back over spaces and tabs only; a line break or any other character stops it.
    while (from > 0 && (text[from - 1] == u' ' || text[from - 1] == u'\t'))
        --from;
    return from;
}

} // namespace

bool StartsLine(QStringView text, qsizetype at)
{
    const qsizetype from = LineIndentStart(text, at);
    return from == 0 || CssScan::IsLineBreak(text[from - 1]);
}

QString IndentAt(QStringView text, qsizetype at)
{
    // The result is empty when anything but spaces and tabs stands before at on its line.
    // Otherwise it is those exact characters, so "\n  a" with at 3 gives two spaces.
    if (!StartsLine(text, at))
        return QString();
    const qsizetype from = LineIndentStart(text, at);
    return text.mid(from, at - from).toString();
}

} // namespace InnerRules
