#include "app/AppState.h"
#include "model/QuickSort.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "support/ScriptedPrompts.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <numeric>

#include <algorithm>

namespace {

// The declarations as the compact writer gives them, "name:value" in written order.
QStringList Declarations(const StyleObject &style)
{
    QStringList lines = style.QuickCode().split(QStringLiteral("\r\n"));
    lines.removeFirst();
    lines.removeLast();
    for (QString &line : lines) {
        line.replace(QStringLiteral(":\t"), QStringLiteral(":"));
        line.chop(1);
    }
    return lines;
}

QStringList Sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

class TestStyleObject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void styleReadWrite();
    void selectorRefilesInItsStylesheet();
    void parse_data();
    void parse();
    void codeWithoutBracesLeavesStyleAlone();
    void laterShorthandsSeeEarlierOnes();
    void manyDeclarationsFirstWins();
    void longEditingKeepsOnlyCurrentValues();
    void codeLayouts();
    void codePadding_data();
    void codePadding();
    void quickSortOrdersByCharacterCode();
    void quickSortSurvivesLargeAndAdversarialInput();
    void quickSortStaysNLogNOnACraftedOrder();
};

void TestStyleObject::styleReadWrite()
{
    StyleObject style;
    style.setCode(u"x {color:red}");
    QCOMPARE(style.Style(u"COLOR"), QStringLiteral("red"));

    style.setStyle(QStringLiteral("Color"), u"blue");
    QCOMPARE(style.Count(), 1);
    QCOMPARE(Declarations(style), QStringList{QStringLiteral("color:blue")});

    // Setting an attribute again moves it to the end; a blank value removes it.
    style.setStyle(QStringLiteral("margin"), u"  0  ");
    QCOMPARE(style.Style(u"margin"), QStringLiteral("0"));
    style.setStyle(QStringLiteral("color"), u"   ");
    QCOMPARE(style.Count(), 1);
    QCOMPARE(style.Style(u"color"), QString());
    style.setStyle(QStringLiteral("color"), u"blue");
    QCOMPARE(style.Count(), 2);

    // Only the first colon separates name and value.
    style.setStyle(QStringLiteral("background-image"), u"url(c:/images/x.gif)");
    QCOMPARE(style.Style(u"background-image"), QStringLiteral("url(c:/images/x.gif)"));

    // Removing a missing attribute is harmless.
    style.setStyle(QStringLiteral("nothing"), u"");
    QCOMPARE(style.Count(), 3);
}

void TestStyleObject::selectorRefilesInItsStylesheet()
{
    AppState state;
    ScriptedPrompts prompts;
    StyleSheetObject sheet(state, prompts);
    StyleObject *h1 = sheet.Add(QStringLiteral("h1"));
    QVERIFY(h1);
    QCOMPARE(h1->Selector(), QStringLiteral("h1"));
    QCOMPARE(h1->Count(), 0);
    h1->setStyle(QStringLiteral("color"), u"red");

    h1->setSelector(QStringLiteral("h2"));
    QCOMPARE(sheet.Style(QStringLiteral("h2")), h1);
    QVERIFY(!sheet.Style(QStringLiteral("h1")));
    QCOMPARE(h1->Style(u"color"), QStringLiteral("red"));
    QCOMPARE(sheet.Count(), 1);
}

void TestStyleObject::parse_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("declarations");
    auto row = [](const char *name, const char *rule, const char *selector,
                  QStringList declarations) {
        QTest::newRow(name) << QString::fromUtf8(rule) << QString::fromUtf8(selector)
                            << declarations;
    };
    // A property given twice keeps both values in order: the fallbacks a browser picks from.
    row("fallbacks kept in order", "h1 {color:red; COLOR: blue}", "h1",
        {"color:red", "color:blue"});
    row("names lower case, values trimmed", "p { Font-Size :  12px  ;}", "p",
        {"font-size:12px"});
    row("empty value kept", "p {color:}", "p", {"color:"});
    row("pieces without colon and empty names skipped", "p {stray; :x; ;color:red}", "p",
        {"color:red"});
    row("tabs vanish, line breaks are spaces", "\th1\t{\r\n\tcolor:\tred;\r\n\tmargin:\n1px\n2px}",
        "h1", {"color:red", "margin:1px 2px"});
    row("value with colons", "a {background-image: url(c:/x.gif)}", "a",
        {"background-image:url(c:/x.gif)"});
    row("empty body", "x {}", "x", {});
    row("text after first brace ignored", "x {color:red} y {margin:0}", "x", {"color:red"});
    row("semicolon in quotes kept", "p {content:\"a;b\"}", "p", {"content:\"a;b\""});

    row("font full", "p {font: bold italic 12px Verdana, sans-serif}", "p",
        {"font-weight:bold", "font-style:italic", "font-size:12px",
         "font-family:Verdana, sans-serif"});
    row("font size only", "p {font: 12px}", "p", {"font-size:12px"});
    // A shorthand overrides a longhand given before it, as in a browser.
    row("font overrides the longhand before it", "p {font-weight: normal; font: bold 10pt Arial}",
        "p", {"font-weight:bold", "font-size:10pt", "font-family:Arial"});
    // A size with a line height after a slash is two attributes: "12px/14px" is no font size.
    row("font line height is its own attribute", "p {font: small-caps 12px/14px serif}", "p",
        {"font-variant:small-caps", "font-size:12px", "line-height:14px", "font-family:serif"});
    // Forms the editors have no place for stay whole: split, they would be lost on saving.
    row("font keyword stays", "p {font: inherit}", "p", {"font:inherit"});
    row("font with an unknown weight stays", "p {font: 400 1rem/1.5 sans-serif}", "p",
        {"font:400 1rem/1.5 sans-serif"});
    row("family word holding a style word", "p {font: 12px Kobold}", "p",
        {"font-size:12px", "font-family:Kobold"});
    row("font without a size stays", "p {font: Arial}", "p", {"font:Arial"});
    row("empty font kept", "p {font:}", "p", {"font:"});

    row("four sides", "div {margin: 1px 2px 3px 4px}", "div",
        {"margin-top:1px", "margin-right:2px", "margin-bottom:3px", "margin-left:4px"});
    row("two sides stay", "div {margin: 1px 2px}", "div", {"margin:1px 2px"});
    row("doubled space stays", "div {padding: 1px  2px 3px}", "div", {"padding:1px  2px 3px"});
    row("one colour with spaces stays", "div {border-color: rgba(0, 0, 0, 0.15)}", "div",
        {"border-color:rgba(0, 0, 0, 0.15)"});
    row("four sides of functions", "div {margin: var(--a) calc(1px + 2px) 0 auto}", "div",
        {"margin-top:var(--a)", "margin-right:calc(1px + 2px)", "margin-bottom:0",
         "margin-left:auto"});
    // A side given after the shorthand wins; the shorthand's side stays before it, the value a
    // browser falls back to when it cannot use the later one.
    row("explicit side after wins", "div {margin: 1px 2px 3px 4px; margin-top: 9px}", "div",
        {"margin-top:1px", "margin-top:9px", "margin-right:2px", "margin-bottom:3px",
         "margin-left:4px"});
    row("explicit side before is overridden", "div {padding-left:0; padding: 1 2 3 4}", "div",
        {"padding-top:1", "padding-right:2", "padding-bottom:3", "padding-left:4"});
    row("an important side before stands", "div {padding-left:0 !important; padding: 1 2 3 4}",
        "div", {"padding-left:0 !important", "padding-top:1", "padding-right:2",
                "padding-bottom:3"});
    row("four border styles", "td {border-style: solid dotted dashed none}", "td",
        {"border-top-style:solid", "border-right-style:dotted", "border-bottom-style:dashed",
         "border-left-style:none"});

    row("border width and colour", "div {border: 1px red}", "div",
        {"border-width:1px", "border-color:red"});
    row("border width only", "div {border: 1px}", "div", {"border-width:1px"});
    row("border word width", "div {border: thin #000080}", "div",
        {"border-width:thin", "border-color:#000080"});
    row("border width, style and colour", "div {border: 1px solid #ff8000}", "div",
        {"border-width:1px", "border-style:solid", "border-color:#ff8000"});
    row("border in any order", "div {border: dashed RGB(1, 2, 3) thick}", "div",
        {"border-width:thick", "border-style:dashed", "border-color:RGB(1, 2, 3)"});
    row("border none is a style", "div {border: none}", "div", {"border-style:none"});
    // Values that cannot be taken apart stay whole: split, they would be lost on saving.
    row("border with two widths stays", "div {border: thick 2px solid blue}", "div",
        {"border:thick 2px solid blue"});
    row("border with variables stays", "div {border: var(--w) solid var(--c)}", "div",
        {"border:var(--w) solid var(--c)"});

    row("background full", "body {background: #ffffff url(back.gif) no-repeat fixed top left}",
        "body",
        {"background-repeat:no-repeat", "background-attachment:fixed",
         "background-image:url(back.gif)", "background-position:top left",
         "background-color:#ffffff"});
    row("background colour only", "body {background: red}", "body", {"background-color:red"});
    row("background image centred", "body {background: url(a.gif) center}", "body",
        {"background-image:url(a.gif)", "background-position:center"});
    row("background left top", "b {background: left top}", "b", {"background-position:top left"});
    row("background right center", "b {background: right center}", "b",
        {"background-position:center right"});
    row("background center left", "b {background: center left}", "b",
        {"background-position:center left"});
    row("background top center", "b {background: top center}", "b",
        {"background-position:top center"});
    row("background center center", "b {background: center center}", "b",
        {"background-position:center center"});
    row("background lone left", "b {background: left}", "b", {"background-position:left"});
    row("background url case kept", "b {background: URL(A.GIF) repeat-y scroll}", "b",
        {"background-repeat:repeat-y", "background-attachment:scroll",
         "background-image:URL(A.GIF)"});
    // An url that never closes runs to the end of the text, the brace with it: no rule.
    row("background url without close is no rule", "b {background: url(a.gif}", "",
        {"old:gone"});
    row("background with a size stays",
        "b {background: transparent var(--x) center/1em auto no-repeat}", "b",
        {"background:transparent var(--x) center/1em auto no-repeat"});
    row("background url holding position words", "b {background: url(top-left.png) repeat-x}",
        "b", {"background-image:url(top-left.png)", "background-repeat:repeat-x"});

    row("list style", "ul {list-style: square inside}", "ul",
        {"list-style-type:square", "list-style-position:inside"});
    row("list style with an unknown word stays",
        "ul {list-style: url(dot.png) outside lower-roman junk}", "ul",
        {"list-style:url(dot.png) outside lower-roman junk"});
    row("list style parts", "ul {list-style: url(dot.png) outside lower-roman}", "ul",
        {"list-style-position:outside", "list-style-image:url(dot.png)",
         "list-style-type:lower-roman"});
    // A border takes one colour; four are no border a browser reads, and stay as written.
    row("border with four colours stays", "td {border: 1px a b c d}", "td",
        {"border:1px a b c d"});
    row("border colour from a four-sided border-color", "td {border-color: a b c d}", "td",
        {"border-top-color:a", "border-right-color:b", "border-bottom-color:c",
         "border-left-color:d"});
}

void TestStyleObject::parse()
{
    QFETCH(QString, rule);
    QFETCH(QString, selector);
    QFETCH(QStringList, declarations);
    StyleObject style;
    style.setStyle(QStringLiteral("old"), u"gone");
    style.setCode(rule);
    QCOMPARE(style.Selector(), selector);
    QCOMPARE(Sorted(Declarations(style)), Sorted(declarations));
}

void TestStyleObject::codeWithoutBracesLeavesStyleAlone()
{
    StyleObject style;
    style.setCode(u"a {color:red}");
    for (QStringView text : {u"b color:blue", u"b {color:blue", u"b }{ x"}) {
        style.setCode(text);
        QCOMPARE(style.Selector(), QStringLiteral("a"));
        QCOMPARE(Declarations(style), QStringList{QStringLiteral("color:red")});
    }
}

void TestStyleObject::laterShorthandsSeeEarlierOnes()
{
    // A shorthand written by an editor is not expanded until the text is read again.
    StyleObject style;
    style.setCode(u"a {}");
    style.setStyle(QStringLiteral("margin"), u"1px 2px 3px 4px");
    QCOMPARE(style.Style(u"margin"), QStringLiteral("1px 2px 3px 4px"));
    style.setCode(QStringLiteral("a {") + style.QuickCode().section(u'{', 1));
    QCOMPARE(style.Style(u"margin"), QString());
    QCOMPARE(style.Style(u"margin-left"), QStringLiteral("4px"));
}

void TestStyleObject::manyDeclarationsFirstWins()
{
    // Large rules keep every value too; the last one is the one read.
    QString rule = QStringLiteral("big {");
    for (int i = 0; i < 200; ++i)
        rule += QStringLiteral("p%1: a; ").arg(i);
    for (int i = 0; i < 200; ++i)
        rule += QStringLiteral("P%1: b; ").arg(i);
    rule += u'}';
    StyleObject style;
    style.setCode(rule);
    QCOMPARE(style.Count(), 400);
    QCOMPARE(style.Style(u"P199"), QStringLiteral("b"));
    style.setStyle(QStringLiteral("p199"), u"c");
    QCOMPARE(style.Count(), 399);
    QVERIFY(style.QuickCode().contains(QStringLiteral("p199:\tc;")));
    QVERIFY(!style.QuickCode().contains(QStringLiteral("p199:\ta;")));
}

void TestStyleObject::codeLayouts()
{
    StyleObject style;
    style.setCode(u"h1 {font-size:12px; color:red}");
    QCOMPARE(style.Code(), QStringLiteral("h1  {\r\n  color:                  red;\r\n"
                                          "  font-size:              12px;\r\n  }"));
    QCOMPARE(style.QuickCode(),
             QStringLiteral("h1  {\r\ncolor:\tred;\r\nfont-size:\t12px;\r\n}"));

    // A name sorts after the longer names that extend it with a hyphen, unless a shorthand
    // and a longhand it covers were given the other way round: the later one wins, so it
    // stays later.
    style.setCode(u"m {margin-top: 2px; margin: 1px; color:}");
    QCOMPARE(style.QuickCode(),
             QStringLiteral("m  {\r\ncolor:\t;\r\nmargin-top:\t2px;\r\nmargin:\t1px;\r\n}"));
    style.setCode(u"m {margin: 1px; margin-top: 2px; color:}");
    QCOMPARE(style.QuickCode(),
             QStringLiteral("m  {\r\ncolor:\t;\r\nmargin:\t1px;\r\nmargin-top:\t2px;\r\n}"));
    QCOMPARE(style.Code().split(QStringLiteral("\r\n")).at(1),
             QStringLiteral("  color:") + QString(18, u' ') + u';');
    // The display layout, which is also the preview's style, lists the lines in the written
    // order, so the preview's cascade is the file's: "flex" stays before "flex-grow".
    style.setCode(u"m {flex: 1; flex-grow: 2; color: red}");
    QCOMPARE(style.Code().split(QStringLiteral("\r\n")).mid(1, 3),
             (QStringList{QStringLiteral("  color:") + QString(18, u' ') + QStringLiteral("red;"),
                          QStringLiteral("  flex:") + QString(19, u' ') + QStringLiteral("1;"),
                          QStringLiteral("  flex-grow:") + QString(14, u' ') + QStringLiteral("2;")}));

    // Lines of one name keep their order in both layouts, as fallbacks do, even where a value
    // that another extends would sort first as text ("b:x;" before "b;").
    StyleObject colons;
    colons.setStyle(QStringLiteral("a"), u"b");
    colons.setStyle(QStringLiteral("a:b"), u"x");
    colons.setStyle(QStringLiteral("ab"), u"1");
    QCOMPARE(colons.QuickCode(),
             QStringLiteral("  {\r\na:\tb;\r\na:\tb:x;\r\nab:\t1;\r\n}"));
    QCOMPARE(colons.Code().section(QStringLiteral("\r\n"), 1, 2),
             QStringLiteral("  a:") + QString(22, u' ') + QStringLiteral("b;\r\n  a:")
                 + QString(22, u' ') + QStringLiteral("b:x;"));

    StyleObject empty;
    QCOMPARE(empty.Code(), QStringLiteral("  {\r\n  }"));
    QCOMPARE(empty.QuickCode(), QStringLiteral("  {\r\n}"));
}

void TestStyleObject::codePadding_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("blanks");
    QTest::newRow("short") << 5 << 18;
    QTest::newRow("21") << 21 << 2;
    QTest::newRow("22") << 22 << 1;
    QTest::newRow("30") << 30 << 1;
}

void TestStyleObject::codePadding()
{
    QFETCH(int, nameLength);
    QFETCH(int, blanks);
    StyleObject style;
    style.setStyle(QString(nameLength, u'n'), u"v");
    const QString line = style.Code().split(QStringLiteral("\r\n")).at(1);
    QCOMPARE(line, QStringLiteral("  ") + QString(nameLength, u'n') + u':' + QString(blanks, u' ')
                       + QStringLiteral("v;"));
}

void TestStyleObject::quickSortOrdersByCharacterCode()
{
    QStringList list = {QStringLiteral("body"), QStringLiteral("H1"), QStringLiteral("#top"),
                        QStringLiteral(".note"), QStringLiteral("a[_qz_1]:link"),
                        QStringLiteral("a:first-child"), QStringLiteral("abbr")};
    QuickSort(list);
    QCOMPARE(list, (QStringList{"#top", ".note", "H1", "a:first-child", "a[_qz_1]:link", "abbr",
                                "body"}));
    QStringList one = {QStringLiteral("x")};
    QuickSort(one);
    QCOMPARE(one, QStringList{QStringLiteral("x")});
}

void TestStyleObject::quickSortSurvivesLargeAndAdversarialInput()
{
    const int n = 200000;
    std::vector<int> ascending(n), descending(n), equal(n, 7), random(n);
    QRandomGenerator rng(42);
    for (int i = 0; i < n; ++i) {
        ascending[size_t(i)] = i;
        descending[size_t(i)] = n - i;
        random[size_t(i)] = int(rng.bounded(1000));
    }
    // Rising then falling values make the middle pivot a poor split; kept smaller because the
    // time grows quadratically, while the stack depth must not.
    std::vector<int> organPipe(20000);
    for (int i = 0; i < 20000; ++i)
        organPipe[size_t(i)] = i < 10000 ? i : 20000 - i;
    for (std::vector<int> *input : {&ascending, &descending, &equal, &random, &organPipe}) {
        std::vector<int> expected = *input;
        std::sort(expected.begin(), expected.end());
        QuickSort(*input, -1, -1, [](int a, int b) { return a < b; });
        QVERIFY(*input == expected);
    }
}

void TestStyleObject::quickSortStaysNLogNOnACraftedOrder()
{
    // The order is crafted against the sort itself: an adversary fixes the values only as the
    // comparisons need them, always in the way that makes the pivot the worst choice. A sort
    // whose pivot can be driven like this does about n * n / 4 comparisons on the result.
    const int n = 20000;
    std::vector<int> value(size_t(n), n); // n: not fixed yet
    int fixed = 0;
    int candidate = -1;
    std::vector<int> items(static_cast<size_t>(n));
    std::iota(items.begin(), items.end(), 0);
    QuickSort(items, -1, -1, [&](int x, int y) {
        if (value[size_t(x)] == n && value[size_t(y)] == n)
            value[size_t(x == candidate ? x : y)] = fixed++;
        if (value[size_t(x)] == n)
            candidate = x;
        else if (value[size_t(y)] == n)
            candidate = y;
        return value[size_t(x)] < value[size_t(y)];
    });
    for (int &v : value) {
        if (v == n)
            v = fixed++;
    }

    qint64 comparisons = 0;
    std::vector<int> crafted = value;
    QuickSort(crafted, -1, -1, [&](int a, int b) {
        ++comparisons;
        return a < b;
    });
    QVERIFY(std::is_sorted(crafted.begin(), crafted.end()));
    const double nLogN = n * std::log2(double(n));
    QVERIFY2(comparisons < qint64(8 * nLogN), qPrintable(QString::number(comparisons)));
}

void TestStyleObject::longEditingKeepsOnlyCurrentValues()
{
    // A style edited many times over (every keystroke stores a value) keeps exactly its current
    // declarations, whatever it does with the text of the old ones.
    StyleObject style;
    style.setCode(u"p {margin: 1px 2px 3px 4px; color: red}");
    for (int i = 0; i < 2000; ++i) {
        style.setStyle(QStringLiteral("Font-Family"), QStringLiteral("Family %1").arg(i));
        style.setStyle(QStringLiteral("color"), QStringLiteral("#%1").arg(i, 6, 10, QLatin1Char('0')));
        if (i % 3 == 0)
            style.setStyle(QStringLiteral("margin-left"), u"");
        else
            style.setStyle(QStringLiteral("margin-left"), QStringLiteral("%1px").arg(i));
    }
    style.setStyle(QStringLiteral("margin-top"), style.Style(u"margin-bottom"));
    QCOMPARE(style.Count(), 6);
    QCOMPARE(style.Style(u"font-family"), QStringLiteral("Family 1999"));
    QCOMPARE(style.Style(u"color"), QStringLiteral("#001999"));
    QCOMPARE(style.Style(u"margin-left"), QStringLiteral("1999px"));
    QCOMPARE(style.QuickCode(),
             QStringLiteral("p  {\r\ncolor:\t#001999;\r\nfont-family:\tFamily 1999;\r\n"
                            "margin-bottom:\t3px;\r\nmargin-left:\t1999px;\r\nmargin-right:\t2px;\r\n"
                            "margin-top:\t3px;\r\n}"));
}

QTEST_GUILESS_MAIN(TestStyleObject)
#include "tst_styleobject.moc"
