/*
 * Checks the CSS scanner at two levels: the token stream and the structure searches built on it.
 * The local Tokens helper turns each non-blank token into "kind:text", so a row's expected list
 * reads as the tokens themselves. The structure rows give the offsets where three searches stop.
 * MatchingBrace starts from the first "{" that IndexOf finds, AtRuleEnd starts at offset 0, and
 * IndexOf looks for ";". In every column, -1 means nothing was found.
 */
#include "model/CssScan.h"

#include <QtTest>

namespace {

using Kind = CssScan::Kind;

// The tokens of a text as "kind:text" pairs, blanks left out.
QStringList Tokens(const QString &text)
{
    // Indexed by int(t.kind), so the order of these labels must follow the order of the Kind
    // enumeration; moving a kind there mislabels every later one.
    static const char *const names[] = {
        "ws", "comment", "string", "bad-string", "url", "bad-url", "ident", "function",
        "at", "hash", "number", "percentage", "dimension", "delim", "colon", "semicolon",
        "comma", "(", ")", "[", "]", "{", "}", "cdo", "cdc"};
    QStringList tokens;
    // A token covers start up to but not including end; "color" in "color: red;" is 0 to 5, so
    // mid(0, 5) gives its text.
    for (const CssScan::Token &t : CssScan::Tokens(text)) {
        if (t.kind != Kind::Whitespace)
            tokens.append(QString::fromLatin1(names[int(t.kind)]) + u':' +
                          text.mid(t.start, t.end - t.start));
    }
    return tokens;
}

} // namespace

class TestCssScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokens_data();
    void tokens();
    void structure_data();
    void structure();
};

void TestCssScan::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");
    const auto row = [](const char *name, const char *text, QStringList tokens) {
        QTest::newRow(name) << QString::fromUtf8(text) << tokens;
    };
    row("declaration", "color: red;", {"ident:color", "colon::", "ident:red", "semicolon:;"});
    row("comment opener in a string", "content: \"/*\";",
        {"ident:content", "colon::", "string:\"/*\"", "semicolon:;"});
    row("brace and semicolon in a string", "'}' \"a;b\"", {"string:'}'", "string:\"a;b\""});
    row("escaped quotation mark", "\"a\\\"b\"", {"string:\"a\\\"b\""});
    row("a string continued on the next line", "\"fo\\\no\"", {"string:\"fo\\\no\""});
    // The raw line break ends the string as a bad string and is not part of it; the break becomes
    // a blank token, and "cd" scans as an ident.
    row("a line break ends a string badly", "\"ab\ncd", {"bad-string:\"ab", "ident:cd"});
    row("the end of the text ends a string well", "'ab", {"string:'ab"});
    row("url without quotes holds a semicolon and a brace",
        "url(data:image/png;base64,x}y)",
        {"url:url(data:image/png;base64,x}y)"});
    row("url in any case, blanks inside", "URL(  a.png  )", {"url:URL(  a.png  )"});
    // Only an unquoted argument makes an url token; with a quote the name and "(" form a function
    // token, followed by a separate string and ")".
    row("url with quotes is a function", "url(\"a;b\")",
        {"function:url(", "string:\"a;b\"", "):)"});
    // Once the blank after "a" is followed by more than ")", the whole url( ... ) up to its ")" is
    // one bad-url token, so " x" still scans normally.
    row("a blank inside an url makes it bad", "url(a b) x", {"bad-url:url(a b)", "ident:x"});
    row("a longer name is no url", "myurl(a;b)",
        {"function:myurl(", "ident:a", "semicolon:;", "ident:b", "):)"});
    row("escaped brace in a selector", ".a\\{b {", {"delim:.", "ident:a\\{b", "{:{"});
    row("attribute selector with a brace", "[title=\"{\"]",
        {"[:[", "ident:title", "delim:=", "string:\"{\"", "]:]"});
    row("comments", "a/**/b /* x */", {"ident:a", "comment:/**/", "ident:b", "comment:/* x */"});
    row("a comment that never ends runs to the end", "a /* b { c }",
        {"ident:a", "comment:/* b { c }"});
    row("numbers", "1 -2.5e3 +.5 10% 12px 1/2",
        {"number:1", "number:-2.5e3", "number:+.5", "percentage:10%", "dimension:12px",
         "number:1", "delim:/", "number:2"});
    row("at-keyword, hash, function", "@media #fff rgb(1,2)",
        {"at:@media", "hash:#fff", "function:rgb(", "number:1", "comma:,", "number:2", "):)"});
    row("custom property and importance", "--Brand: x !important",
        {"ident:--Brand", "colon::", "ident:x", "delim:!", "ident:important"});
    row("page markers", "<!-- a -->", {"cdo:<!--", "ident:a", "cdc:-->"});
    // A backslash directly before a line break does not escape it, so it stands alone as a delim
    // and the identifier ends before it.
    row("a backslash before a line break is no escape", "a\\\nb",
        {"ident:a", "delim:\\", "ident:b"});
}

void TestCssScan::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    QCOMPARE(Tokens(text), tokens);
}

void TestCssScan::structure_data()
{
    // Where the reader's searches stop: the "}" closing the first "{", the first ";" or "{"
    // ending an at-rule's head, and the first ";" outside atoms.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("brace");
    QTest::addColumn<int>("atRuleEnd");
    QTest::addColumn<int>("semicolon");
    // Offsets in "@a {b;}": "{" is 3, ";" is 5, "}" is 6; the at-rule head ends at the "{" at 3.
    QTest::newRow("plain") << "@a {b;}" << 6 << 3 << 5;
    QTest::newRow("nested") << "@a { b { c } }" << 13 << 3 << -1;
    // The "{;}" at 3 to 7 lies inside a string, so the first real "{" is at 9, the head ends
    // there, and the "}" at 15 inside the second string is passed over, leaving 18.
    QTest::newRow("string") << "@a \"{;}\" { x: \"}\" }" << 18 << 9 << -1;
    QTest::newRow("comment") << "@a /*;{*/ { /*}*/ }" << 18 << 10 << -1;
    // The unquoted url(x;}) is one token, so its ";" and "}" count for nothing; the head ends at
    // the "{" at 12, and no ";" stands outside an atom.
    QTest::newRow("url") << "@a url(x;}) { y: url(}) }" << 24 << 12 << -1;
    QTest::newRow("escape") << "@a \\; \\{ { \\} }" << 14 << 9 << -1;
    // IndexOf reports the ";" at 5 even though it is inside the parentheses, while AtRuleEnd
    // passes over "(x;y{)" and stops at the ";" at 10; no matching "}" is found.
    QTest::newRow("parentheses in the head") << "@a (x;y{) ; {}" << -1 << 10 << 5;
    QTest::newRow("never closed") << "@a { b" << -1 << 3 << -1;
    QTest::newRow("comment never closed") << "@a { /* }" << -1 << 3 << -1;
}

void TestCssScan::structure()
{
    QFETCH(QString, text);
    QFETCH(int, brace);
    QFETCH(int, atRuleEnd);
    QFETCH(int, semicolon);
    // MatchingBrace is only asked when a "{" exists; otherwise -1 stands in for its answer so the
    // column still compares.
    const qsizetype open = CssScan::IndexOf(text, u'{');
    QCOMPARE(open < 0 ? -1 : int(CssScan::MatchingBrace(text, open)), brace);
    QCOMPARE(int(CssScan::AtRuleEnd(text, 0)), atRuleEnd);
    QCOMPARE(int(CssScan::IndexOf(text, u';')), semicolon);
}

QTEST_GUILESS_MAIN(TestCssScan)
#include "tst_cssscan.moc"
