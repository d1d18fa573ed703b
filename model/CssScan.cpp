#include "model/CssScan.h"

namespace CssScan {

qsizetype SkipComment(QStringView text, qsizetype i)
{
    const qsizetype close = text.indexOf(u"*/", i + 2);
    return close < 0 ? -1 : close + 2;
}

qsizetype SkipString(QStringView text, qsizetype i)
{
    const QChar quote = text[i];
    const qsizetype n = text.size();
    for (qsizetype j = i + 1; j < n; ++j) {
        const QChar c = text[j];
        if (c == u'\\')
            ++j;
        else if (c == quote)
            return j + 1;
        else if (c == u'\n' || c == u'\r')
            return j;
    }
    return n;
}

namespace {

// Walks the text from i and calls visit(position, character) for every character outside
// comments and strings, until visit returns true; returns that position, or -1 at the end of
// the text or at a comment that never ends.
template <typename Visit>
qsizetype Walk(QStringView text, qsizetype i, Visit visit)
{
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            i = SkipComment(text, i);
            if (i < 0)
                return -1;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            i = SkipString(text, i);
            continue;
        }
        if (visit(i, c))
            return i;
        ++i;
    }
    return -1;
}

} // namespace

qsizetype MatchingBrace(QStringView text, qsizetype open)
{
    int depth = 0;
    return Walk(text, open, [&](qsizetype, QChar c) {
        if (c == u'{')
            ++depth;
        else if (c == u'}')
            --depth;
        return depth == 0;
    });
}

qsizetype AtRuleEnd(QStringView text, qsizetype at)
{
    int parentheses = 0;
    return Walk(text, at, [&](qsizetype, QChar c) {
        if (c == u'(')
            ++parentheses;
        else if (c == u')' && parentheses > 0)
            --parentheses;
        return parentheses == 0 && (c == u';' || c == u'{');
    });
}

} // namespace CssScan
