/*
 * Implements the stylesheet scanner with small position-based helpers. They skip names, numbers,
 * escapes, comments, strings and url(...) bodies, and each returns the index just past what it
 * read. Walk, from the header, drives MatchingBrace, AtRuleEnd and IndexOf, so those three only
 * ever see characters outside atoms. NextToken sorts the text at one position into a Token holding
 * start and end offsets. Tokens chains those calls so that each token begins where the previous
 * one ended, which covers the whole text with no gaps.
 */
#include "model/CssScan.h"

namespace {

// Only text is folded, and only A to Z (by adding 32), so lower must already be lowercase ASCII:
// comparing "URL" with "url" is true, but comparing "url" with "URL" is false.
bool EqualsLower(QStringView text, QStringView lower)
{
    if (text.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text[i].unicode();
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + 32);
        if (u != lower[i].unicode())
            return false;
    }
    return true;
}

bool IsDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// A name may start with a letter, "_" or any character above ASCII, but not with a digit or "-".
// StartsIdent handles a leading "-" on its own.
bool IsNameStart(QChar c)
{
    return CssScan::IsNameChar(c) && !IsDigit(c) && c != u'-';
}

// Reading past the end gives a null QChar, which matches none of the characters the callers test
// for, so lookahead needs no separate bounds check.
QChar At(QStringView text, qsizetype i)
{
    return i < text.size() ? text[i] : QChar();
}

// A backslash at i that starts an escape: anything but a line break may follow it.
bool ValidEscape(QStringView text, qsizetype i)
{
    return At(text, i) == u'\\' && i + 1 < text.size() && !CssScan::IsLineBreak(text[i + 1]);
}

// A leading "-" counts only when a name start, a second "-" or an escape follows it: "-x", "--"
// and "-\41" start identifiers, while "-5" and "- " do not.
bool StartsIdent(QStringView text, qsizetype i)
{
    const QChar c = At(text, i);
    if (c == u'-') {
        const QChar next = At(text, i + 1);
        return IsNameStart(next) || next == u'-' || ValidEscape(text, i + 1);
    }
    return IsNameStart(c) || ValidEscape(text, i);
}

// An optional sign must be followed by a digit, or by a "." and then a digit: "+.5" and "-3"
// qualify, but "." and "+." do not.
bool StartsNumber(QStringView text, qsizetype i)
{
    QChar c = At(text, i);
    if (c == u'+' || c == u'-')
        c = At(text, ++i);
    if (IsDigit(c))
        return true;
    return c == u'.' && IsDigit(At(text, i + 1));
}

// Name characters and whole escapes are consumed alike, so "a\{b" read from 0 stops at 4: "a"
// takes one step, the escape takes two, and "b" takes one.
qsizetype SkipName(QStringView text, qsizetype i)
{
    for (;;) {
        if (i < text.size() && CssScan::IsNameChar(text[i]))
            ++i;
        else if (ValidEscape(text, i))
            i = CssScan::SkipEscape(text, i);
        else
            return i;
    }
}

qsizetype SkipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// The fraction and the exponent are taken only when a digit follows. So "1em" stops after "1",
// which leaves "em" as the unit, while "1e+5" is read whole.
qsizetype SkipNumber(QStringView text, qsizetype i)
{
    if (At(text, i) == u'+' || At(text, i) == u'-')
        ++i;
    i = SkipDigits(text, i);
    if (At(text, i) == u'.' && IsDigit(At(text, i + 1)))
        i = SkipDigits(text, i + 1);
    const QChar e = At(text, i);
    if (e == u'e' || e == u'E') {
        qsizetype j = i + 1;
        if (At(text, j) == u'+' || At(text, j) == u'-')
            ++j;
        if (IsDigit(At(text, j)))
            i = SkipDigits(text, j);
    }
    return i;
}

} // namespace

qsizetype CssScan::SkipComment(QStringView text, qsizetype i)
{
    const qsizetype close = text.indexOf(u"*/", i + 2);
    return close < 0 ? -1 : close + 2;
}

// A bare line break is left unconsumed, so the returned position points at it. An escape is
// skipped whole, so an escaped quote or line break never ends the string.
qsizetype CssScan::SkipString(QStringView text, qsizetype i, bool *closed)
{
    const QChar quote = text[i];
    const qsizetype n = text.size();
    if (closed)
        *closed = false;
    for (qsizetype j = i + 1; j < n;) {
        const QChar c = text[j];
        if (c == quote) {
            if (closed)
                *closed = true;
            return j + 1;
        }
        if (c == u'\\') {
            j = SkipEscape(text, j);
            continue;
        }
        if (IsLineBreak(c))
            return j;
        ++j;
    }
    return n;
}

bool CssScan::OpensUrl(QStringView text, qsizetype paren)
{
    // The three characters before the "(" must spell "url" in any case. The character before those
    // must neither continue a name nor be a backslash, so "myurl(" is not an url.
    if (paren < 3 || !EqualsLower(text.mid(paren - 3, 3), u"url"))
        return false;
    if (paren > 3 && (IsNameChar(text[paren - 4]) || text[paren - 4] == u'\\'))
        return false;
    qsizetype i = paren + 1;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    // Running into the end of the text after blanks still counts as an url without quotes. "url(
    // 'a')" does not count and is read as an ordinary function.
    return i >= text.size() || (text[i] != u'"' && text[i] != u'\'');
}

qsizetype CssScan::SkipUrl(QStringView text, qsizetype paren, bool *closed)
{
    const qsizetype n = text.size();
    if (closed)
        *closed = false;
    // Unlike SkipString, a line break does not stop this scan; only a ")" that is not part of an
    // escape closes the url.
    for (qsizetype i = paren + 1; i < n;) {
        const QChar c = text[i];
        if (c == u')') {
            if (closed)
                *closed = true;
            return i + 1;
        }
        i = c == u'\\' ? SkipEscape(text, i) : i + 1;
    }
    return n;
}

// Expects the "{" at open, which lifts depth to 1, so inner turns true only for a "{" met while
// already inside. For "a{b{}}" with open 1, depth goes 1, 2, 1, 0, and the result is 5 with nested
// true.
qsizetype CssScan::MatchingBrace(QStringView text, qsizetype open, bool *nested)
{
    int depth = 0;
    bool inner = false;
    const qsizetype close = Walk(text, open, [&](qsizetype, QChar c) {
        if (c == u'{') {
            inner = inner || depth > 0;
            ++depth;
        } else if (c == u'}') {
            --depth;
        }
        return depth == 0;
    });
    if (nested)
        *nested = inner;
    return close;
}

// Parentheses and brackets are counted so that a ";" or "{" inside them does not end the rule. The
// "(" of an url without quotes never reaches the lambda, since Walk skips the whole url. A ")" or
// "]" with no open partner is ignored rather than driving depth below zero.
qsizetype CssScan::AtRuleEnd(QStringView text, qsizetype at)
{
    int depth = 0;
    return Walk(text, at, [&](qsizetype, QChar c) {
        if (c == u'(' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u']') && depth > 0)
            --depth;
        return depth == 0 && (c == u';' || c == u'{');
    });
}

qsizetype CssScan::IndexOf(QStringView text, QChar c, qsizetype from)
{
    return Walk(text, from, [c](qsizetype, QChar d) { return d == c; });
}

CssScan::Token CssScan::NextToken(QStringView text, qsizetype pos)
{
    const qsizetype n = text.size();
    const QChar c = text[pos];
    const auto token = [pos](Kind kind, qsizetype end) { return Token{kind, pos, end}; };
    if (IsBlank(c)) {
        qsizetype i = pos + 1;
        while (i < n && IsBlank(text[i]))
            ++i;
        return token(Kind::Whitespace, i);
    }
    switch (c.unicode()) {
    case u'"':
    case u'\'': {
        bool closed = false;
        const qsizetype end = SkipString(text, pos, &closed);
        // A bare line break ends a string badly; the end of the text ends it well.
        return token(!closed && end < n ? Kind::BadString : Kind::String, end);
    }
    case u'/':
        if (At(text, pos + 1) == u'*') {
            const qsizetype end = SkipComment(text, pos);
            // An unclosed comment runs to the end of the text, so this token still moves past pos.
            return token(Kind::Comment, end < 0 ? n : end);
        }
        break;
    case u'#':
        // Any name character may follow "#", digits included, which is looser than the start an
        // identifier needs: "#1a" is a Hash.
        if (pos + 1 < n && (IsNameChar(text[pos + 1]) || ValidEscape(text, pos + 1)))
            return token(Kind::Hash, SkipName(text, pos + 1));
        break;
    case u'(':
        return token(Kind::OpenParen, pos + 1);
    case u')':
        return token(Kind::CloseParen, pos + 1);
    case u'[':
        return token(Kind::OpenBracket, pos + 1);
    case u']':
        return token(Kind::CloseBracket, pos + 1);
    case u'{':
        return token(Kind::OpenBrace, pos + 1);
    case u'}':
        return token(Kind::CloseBrace, pos + 1);
    case u',':
        return token(Kind::Comma, pos + 1);
    case u':':
        return token(Kind::Colon, pos + 1);
    case u';':
        return token(Kind::Semicolon, pos + 1);
    case u'<':
        // A tail shorter than four characters simply compares unequal.
        if (text.mid(pos, 4) == u"<!--")
            return token(Kind::Cdo, pos + 4);
        break;
    case u'@':
        if (StartsIdent(text, pos + 1))
            return token(Kind::AtKeyword, SkipName(text, pos + 1));
        break;
    default:
        break;
    }
    // This is checked before numbers and identifiers because StartsIdent accepts "--", so "-->"
    // would otherwise read as the identifier "--" followed by a ">" delimiter.
    if (c == u'-' && text.mid(pos, 3) == u"-->")
        return token(Kind::Cdc, pos + 3);
    if (StartsNumber(text, pos)) {
        const qsizetype end = SkipNumber(text, pos);
        // A number followed by an identifier start becomes one Dimension, so "10px" ends after the
        // "x". "5%" is a Percentage, and "3-" stays a Number, since "-" alone starts no
        // identifier.
        if (StartsIdent(text, end))
            return token(Kind::Dimension, SkipName(text, end));
        if (At(text, end) == u'%')
            return token(Kind::Percentage, end + 1);
        return token(Kind::Number, end);
    }
    if (StartsIdent(text, pos)) {
        const qsizetype end = SkipName(text, pos);
        if (At(text, end) != u'(')
            return token(Kind::Ident, end);
        // end - pos == 3 requires the name to be spelled in exactly three characters with no
        // escapes, since OpensUrl looks only at the three characters before the "(".
        if (OpensUrl(text, end) && end - pos == 3) {
            const qsizetype after = SkipUrl(text, end);
            // Inside an url without quotes, blanks may only stand at the ends, and no quotation
            // mark, "(" or control character may stand at all.
            QStringView inner = text.mid(end + 1, after - end - 1);
            if (inner.endsWith(u')'))
                inner.chop(1);
            while (!inner.isEmpty() && IsBlank(inner.front()))
                inner = inner.mid(1);
            while (!inner.isEmpty() && IsBlank(inner.back()))
                inner.chop(1);
            bool bad = false;
            // An escape is checked and then its next character is skipped by the ++i plus the loop
            // step. A blank left after trimming, a quote, a "(" or a control character marks the
            // url as bad, but the token still ends at after.
            for (qsizetype i = 0; i < inner.size(); ++i) {
                const QChar d = inner[i];
                if (d == u'\\') {
                    if (!ValidEscape(inner, i)) {
                        bad = true;
                        break;
                    }
                    ++i;
                } else if (IsBlank(d) || d == u'"' || d == u'\'' || d == u'(' ||
                           d.unicode() < 0x20 || d.unicode() == 0x7F) {
                    bad = true;
                }
            }
            return token(bad ? Kind::BadUrl : Kind::Url, after);
        }
        return token(Kind::Function, end + 1);
    }
    // Any other character stands for itself; a surrogate pair is one character.
    const bool pair = c.isHighSurrogate() && pos + 1 < n && text[pos + 1].isLowSurrogate();
    const qsizetype width = pair ? 2 : 1;
    return token(Kind::Delim, pos + width);
}

// Every branch of NextToken ends past its start, so pos always advances and the loop stops exactly
// at the text's size.
std::vector<CssScan::Token> CssScan::Tokens(QStringView text)
{
    std::vector<Token> tokens;
    for (qsizetype pos = 0; pos < text.size();) {
        tokens.push_back(NextToken(text, pos));
        pos = tokens.back().end;
    }
    return tokens;
}
