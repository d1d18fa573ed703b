#pragma once

#include <QStringView>

// Steps over the parts of stylesheet text that braces and semicolons inside them do not count
// in: comments and quoted strings. Every function takes a position and gives the position
// after what it stepped over; -1 where the text ends first.
namespace CssScan {

inline bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// The position after the comment that opens at i ("/*"); -1 when it never ends.
qsizetype SkipComment(QStringView text, qsizetype i);

// The position after the string that opens at i with a quotation mark or an apostrophe. A
// string also ends at a line break, as in CSS.
qsizetype SkipString(QStringView text, qsizetype i);

// The position of the "}" that closes the "{" at open, over nested blocks, strings and
// comments; -1 when there is none.
qsizetype MatchingBrace(QStringView text, qsizetype open);

// From the "@" of an at-rule: the position of the ";" that ends it as a statement, or of the
// "{" that opens its block, whichever comes first outside strings, comments and parentheses;
// -1 when there is neither.
qsizetype AtRuleEnd(QStringView text, qsizetype at);

} // namespace CssScan
