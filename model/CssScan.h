#pragma once

#include <QStringView>

#include <vector>

// Reads stylesheet text the way a browser's tokenizer does. Comments, quoted strings (with
// their escapes and escaped line breaks), url(...) without quotes and backslash escapes are
// atoms: a ";", "{", "}", "/*" or quotation mark inside one means nothing. Every reading of
// stylesheet text goes through here; nothing searches raw text for those characters.
class CssScan
{
public:
    static bool IsBlank(QChar c)
    {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
    }
    static bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n' || c == u'\f'; }
    // A character that can continue a name: a letter, a digit, "-", "_" or anything above ASCII.
    static bool IsNameChar(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
               u == u'-' || u == u'_' || u >= 0x80;
    }

    // The position after the comment that opens at i ("/*"); -1 when it never ends (a browser
    // then reads the rest of the text as the comment).
    static qsizetype SkipComment(QStringView text, qsizetype i);
    // The position after the string that opens at i with a quotation mark or an apostrophe. A
    // backslash escapes the next character, a line break included (the string goes on); a bare
    // line break ends the string before it, as does the end of the text.
    // closed, when given, tells whether the closing quotation mark was found.
    static qsizetype SkipString(QStringView text, qsizetype i, bool *closed = nullptr);
    // Whether the "(" at paren opens an url without quotes: it follows the name "url" and the
    // next character that is not blank is no quotation mark.
    static bool OpensUrl(QStringView text, qsizetype paren);
    // The position after the ")" that closes the url whose "(" is at paren; the end of the text
    // when it never closes.
    static qsizetype SkipUrl(QStringView text, qsizetype paren, bool *closed = nullptr);
    // The position after the escape whose backslash is at i: the backslash and the character
    // after it (a CR LF pair counts as one).
    static qsizetype SkipEscape(QStringView text, qsizetype i)
    {
        if (i + 1 >= text.size())
            return i + 1;
        if (text[i + 1] == u'\r' && i + 2 < text.size() && text[i + 2] == u'\n')
            return i + 3;
        return i + 2;
    }

    // If an atom (comment, string, url without quotes, escape) starts at i, the position after
    // it; -1 for a comment that never ends; i itself when no atom starts there.
    static qsizetype SkipAtom(QStringView text, qsizetype i)
    {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'/':
            return i + 1 < text.size() && text[i + 1] == u'*' ? SkipComment(text, i) : i;
        case u'"':
        case u'\'':
            return SkipString(text, i);
        case u'\\':
            return SkipEscape(text, i);
        case u'(':
            return OpensUrl(text, i) ? SkipUrl(text, i) : i;
        default:
            return i;
        }
    }

    // Calls visit(position, character) for every character outside atoms from i on, until visit
    // returns true; returns that position, or -1 at the end of the text or at a comment that
    // never ends.
    template <typename Visit>
    static qsizetype Walk(QStringView text, qsizetype i, Visit visit)
    {
        const qsizetype n = text.size();
        const QChar *d = text.data();
        while (i < n) {
            const char16_t u = d[i].unicode();
            // Nearly every character of a stylesheet is none of the atoms' openers.
            if (u == u'/' || u == u'"' || u == u'\'' || u == u'\\' || u == u'(') {
                const qsizetype after = SkipAtom(text, i);
                if (after < 0)
                    return -1;
                if (after != i) {
                    i = after;
                    continue;
                }
            }
            if (visit(i, d[i]))
                return i;
            ++i;
        }
        return -1;
    }

    // The position of the "}" that closes the "{" at open, over nested blocks and atoms; -1 when
    // there is none. nested, when given, tells whether another "{" stands inside.
    static qsizetype MatchingBrace(QStringView text, qsizetype open, bool *nested = nullptr);
    // From the "@" of an at-rule: the position of the ";" that ends it as a statement, or of the
    // "{" that opens its block, whichever comes first outside atoms, parentheses and brackets;
    // -1 when there is neither.
    static qsizetype AtRuleEnd(QStringView text, qsizetype at);
    // The first c outside atoms at or after from; -1 when there is none.
    static qsizetype IndexOf(QStringView text, QChar c, qsizetype from = 0);

    // Tokens as a browser's tokenizer reads them; used to compare two texts token by token.
    enum class Kind {
        Whitespace, Comment, String, BadString, Url, BadUrl, Ident, Function, AtKeyword, Hash,
        Number, Percentage, Dimension, Delim, Colon, Semicolon, Comma, OpenParen, CloseParen,
        OpenBracket, CloseBracket, OpenBrace, CloseBrace, Cdo, Cdc
    };
    struct Token
    {
        Kind kind;
        qsizetype start;
        qsizetype end;
    };
    // The token that starts at pos (pos < text.size()).
    static Token NextToken(QStringView text, qsizetype pos);
    static std::vector<Token> Tokens(QStringView text);
};
