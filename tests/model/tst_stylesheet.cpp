#include "app/AppState.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "support/ScriptedPrompts.h"

#include <QtTest>

namespace {

const QString kCommentsNotice = QStringLiteral(
    "TovelStyle removed comments from your stylesheet declaration.  If you save this file, "
    "these comments will be lost.");
const QString kNotWrittenProperly = QStringLiteral(
    "This web page is not written properly.  If you modify this document and then save it under "
    "the same name, you will lose its contents.");

QStringList Selectors(const StyleSheetObject &sheet)
{
    QStringList selectors;
    for (StyleObject *style : sheet.NewEnum())
        selectors.append(style->Selector());
    return selectors;
}

} // namespace

class TestStyleSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void addFindRemove();
    void positionsAndEnumeration();
    void uniqueName();
    void resetClearsHostPage();
    void rekeyNeverLosesAStyle();

    void readRules_data();
    void readRules();
    void notices_data();
    void notices();
    void writesInSortedCascadeOrder();
    void writesEmptyStylesheet();
    void hostPage_data();
    void hostPage();
    void pageWithoutStyleBlockGetsOne();
    void keptAsWritten_data();
    void keptAsWritten();
    void blockEdits_data();
    void blockEdits();
    void onlyPagesAreTakenApart_data();
    void onlyPagesAreTakenApart();
    void pageNotWrittenProperly_data();
    void pageNotWrittenProperly();

private:
    AppState *m_state = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    StyleSheetObject *m_sheet = nullptr;
};

void TestStyleSheet::init()
{
    m_state = new AppState;
    m_prompts = new ScriptedPrompts;
    m_state->CurrentStyleSheet = std::make_unique<StyleSheetObject>(*m_state, *m_prompts);
    m_sheet = m_state->CurrentStyleSheet.get();
}

void TestStyleSheet::cleanup()
{
    delete m_state;
    delete m_prompts;
    m_sheet = nullptr;
}

void TestStyleSheet::addFindRemove()
{
    StyleObject *h1 = m_sheet->Add(QStringLiteral("H1"));
    QVERIFY(h1);
    QVERIFY(!m_sheet->Add(QStringLiteral("h1")));
    QCOMPARE(m_sheet->Count(), 1);
    QCOMPARE(m_sheet->Style(QStringLiteral("h1")), h1);
    QVERIFY(!m_sheet->Style(QStringLiteral("h2")));

    QVERIFY(!m_sheet->Remove(QStringLiteral("h2")));
    QCOMPARE(m_sheet->Count(), 1);
    QVERIFY(m_sheet->Remove(QStringLiteral("h1")));
    QCOMPARE(m_sheet->Count(), 0);
    QVERIFY(!m_sheet->Style(QStringLiteral("H1")));
}

void TestStyleSheet::positionsAndEnumeration()
{
    for (const char *s : {"a", "b", "c"})
        m_sheet->Add(QString::fromLatin1(s));
    m_sheet->Style(QStringLiteral("a"))->setSelector(QStringLiteral("d"));
    QCOMPARE(Selectors(*m_sheet), (QStringList{"b", "c", "d"}));
    QCOMPARE(m_sheet->Style(1)->Selector(), QStringLiteral("b"));
    QCOMPARE(m_sheet->Style(3)->Selector(), QStringLiteral("d"));
    QVERIFY(!m_sheet->Style(0));
    QVERIFY(!m_sheet->Style(4));

    // A change of letter case refiles the style too.
    m_sheet->Style(QStringLiteral("b"))->setSelector(QStringLiteral("B"));
    QCOMPARE(Selectors(*m_sheet), (QStringList{"c", "d", "B"}));
}

void TestStyleSheet::uniqueName()
{
    QCOMPARE(m_sheet->UniqueName(QStringLiteral(".NewClass")), QStringLiteral(".NewClass1"));
    m_sheet->Add(QStringLiteral(".newclass1"));
    m_sheet->Add(QStringLiteral(".NewClass3"));
    QCOMPARE(m_sheet->UniqueName(QStringLiteral(".NewClass")), QStringLiteral(".NewClass2"));
}

void TestStyleSheet::resetClearsHostPage()
{
    m_state->DocumentIsHtml = true;
    m_sheet->setCode(QStringLiteral("<html><head><style>a{color:red}</style></head></html>"));
    QCOMPARE(m_sheet->Count(), 1);
    QVERIFY(!m_state->HostPrefix.isEmpty());
    m_sheet->Reset();
    QCOMPARE(m_sheet->Count(), 0);
    QVERIFY(!m_state->DocumentIsHtml);
    QVERIFY(m_state->HostPrefix.isEmpty());
    QVERIFY(m_state->HostSuffix.isEmpty());
}

void TestStyleSheet::rekeyNeverLosesAStyle()
{
    StyleObject *a = m_sheet->Add(QStringLiteral("a"));
    StyleObject *b = m_sheet->Add(QStringLiteral("b"));
    m_sheet->RekeyStyle(QStringLiteral("a"), QStringLiteral("B"));
    QCOMPARE(m_sheet->Style(QStringLiteral("a")), a);
    QCOMPARE(m_sheet->Style(QStringLiteral("b")), b);
    QCOMPARE(m_sheet->Count(), 2);
    m_sheet->RekeyStyle(QStringLiteral("missing"), QStringLiteral("c"));
    QCOMPARE(Selectors(*m_sheet), (QStringList{"a", "b"}));
}

void TestStyleSheet::readRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rules"); // QuickCode of each style, in list order
    QTest::newRow("a later rule for the same selector adds to it")
        << QStringLiteral("h1 {color:red} H1 {font-size:12px}")
        << QStringList{QStringLiteral("h1  {\r\ncolor:\tred;\r\nfont-size:\t12px;\r\n}")};
    QTest::newRow("a later rule's values replace, shorthands expanded")
        << QStringLiteral("p {color:red; margin:1px 1px 1px 1px} p {color:blue; margin-top:2px; color:green; font:}")
        << QStringList{QStringLiteral("p  {\r\ncolor:\tblue;\r\nmargin-bottom:\t1px;\r\n"
                                      "margin-left:\t1px;\r\nmargin-right:\t1px;\r\nmargin-top:\t2px;\r\n}")};
    QTest::newRow("stray text joins the next selector")
        << QStringLiteral("a {color:red}; b {color:blue}")
        << QStringList{QStringLiteral("a  {\r\ncolor:\tred;\r\n}"),
                       QStringLiteral("; b  {\r\ncolor:\tblue;\r\n}")};
    QTest::newRow("line breaks and tabs")
        << QStringLiteral("h1,\r\nh2\t{\r\n\tcolor: red;\r\n}\n\n\rp{margin:0}")
        << QStringList{QStringLiteral("h1, h2  {\r\ncolor:\tred;\r\n}"),
                       QStringLiteral("p  {\r\nmargin:\t0;\r\n}")};
    QTest::newRow("comment inside a rule")
        << QStringLiteral("h1 {color:red; /* main colour */ font-size:12px}")
        << QStringList{QStringLiteral("h1  {\r\ncolor:\tred;\r\nfont-size:\t12px;\r\n}")};
    QTest::newRow("comment joins text directly")
        << QStringLiteral("h/**/1 {x:1}") << QStringList{QStringLiteral("h1  {\r\nx:\t1;\r\n}")};
    QTest::newRow("unterminated comment stops removal")
        << QStringLiteral("a {x:1} /* b {y:2}")
        << QStringList{QStringLiteral("a  {\r\nx:\t1;\r\n}"),
                       QStringLiteral("/* b  {\r\ny:\t2;\r\n}")};
    QTest::newRow("comment opener inside a comment") << QStringLiteral("/*/ a {x:1} */ b {y:2}")
                                                     << QStringList{QStringLiteral("b  {\r\ny:\t2;\r\n}")};
    QTest::newRow("rule without closing brace ignored")
        << QStringLiteral("a {x:1} b {y:2") << QStringList{QStringLiteral("a  {\r\nx:\t1;\r\n}")};
    QTest::newRow("no rules") << QStringLiteral("just text ; } {") << QStringList{};
    QTest::newRow("blocks are not styles")
        << QStringLiteral("@media print { a {color:red} } b {x:1}")
        << QStringList{QStringLiteral("b  {\r\nx:\t1;\r\n}")};
    QTest::newRow("empty selector accepted")
        << QStringLiteral("{x:1}") << QStringList{QStringLiteral("  {\r\nx:\t1;\r\n}")};
}

void TestStyleSheet::readRules()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rules);
    m_sheet->setCode(text);
    QStringList read;
    for (StyleObject *style : m_sheet->NewEnum())
        read.append(style->QuickCode());
    QCOMPARE(read, rules);
}

void TestStyleSheet::notices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("none") << QStringLiteral("a {x:1} b {y:2}") << QStringList{};
    QTest::newRow("several comments, one notice")
        << QStringLiteral("/* a */ a {x:1} /* b */ b {y:2} /**/") << QStringList{kCommentsNotice};
    QTest::newRow("unterminated comment only") << QStringLiteral("a {x:1} /* b") << QStringList{};
    // Nested rules are kept whole now, and so are the comments inside them and a leading one.
    QTest::newRow("nested rules") << QStringLiteral("@media print { a {x:1} } @supports (x) { b {y:2} }")
                                  << QStringList{};
    QTest::newRow("comments in and before blocks, and a header")
        << QStringLiteral("/* licence */ a {x:1} @media print { /* c */ a {x:1} }")
        << QStringList{};
    QTest::newRow("comment between rules")
        << QStringLiteral("a {x:1} /* c */ @media print { a {x:1} }")
        << QStringList{kCommentsNotice};
}

void TestStyleSheet::notices()
{
    QFETCH(QString, text);
    QFETCH(QStringList, notices);
    m_sheet->setCode(text);
    QCOMPARE(m_prompts->Texts(), notices);
    for (const ScriptedPrompts::Shown &shown : m_prompts->shown) {
        QCOMPARE(shown.icon, Prompts::Icon::Information);
        QCOMPARE(shown.buttons, Prompts::Buttons::Ok);
        QCOMPARE(shown.title, QStringLiteral("TovelStyle"));
    }
}

void TestStyleSheet::writesInSortedCascadeOrder()
{
    m_sheet->setCode(QStringLiteral("a:hover {color:red} a:link {color:blue} a:active "
                                    "{color:green} a:visited {color:gray} body {} H1 {} .note {} "
                                    "#top {} a.menu {} abbr {} a b {} a:first-child {}"));
    QStringList order;
    for (const QString &rule : m_sheet->Code().split(QStringLiteral("\r\n\r\n")))
        order.append(rule.section(QStringLiteral("  {"), 0, 0));
    QCOMPARE(order, (QStringList{"#top", ".note", "H1", "a b", "a.menu", "a:first-child",
                                 "a:link", "a:visited", "a:hover", "a:active", "abbr", "body"}));
    QVERIFY(m_sheet->Code().endsWith(QStringLiteral("}\r\n")));
    QVERIFY(!m_sheet->Code().contains(QStringLiteral("_qz_")));
}

void TestStyleSheet::writesEmptyStylesheet()
{
    QCOMPARE(m_sheet->Code(), QStringLiteral("\r\n"));
    m_state->DocumentIsHtml = true;
    m_state->HostPrefix = QStringLiteral("P");
    m_state->HostSuffix = QStringLiteral("S");
    QCOMPARE(m_sheet->Code(), QStringLiteral("P\r\n\r\n\r\n\r\nS"));
}

void TestStyleSheet::hostPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("selectors");
    QTest::newRow("plain style block")
        << QStringLiteral("<html><head><STYLE type=\"text/css\">h1{color:red}</Style></head>")
        << QStringLiteral("<html><head><STYLE type=\"text/css\">")
        << QStringLiteral("</Style></head>") << QStringList{"h1"};
    QTest::newRow("comment markers")
        << QStringLiteral("<head><style>\r\n<!--\r\na {x:1}\r\nb {y:2}\r\n-->\r\n</style></head>")
        << QStringLiteral("<head><style>\r\n<!--") << QStringLiteral("-->\r\n</style></head>")
        << QStringList{"a", "b"};
    QTest::newRow("opener without closer")
        << QStringLiteral("<style><!-- a {x:1}</style>") << QStringLiteral("<style><!--")
        << QStringLiteral("</style>") << QStringList{"a"};
    QTest::newRow("opener after the block")
        << QStringLiteral("<style>a {x:1}</style><!-- x -->") << QStringLiteral("<style>")
        << QStringLiteral("</style><!-- x -->") << QStringList{"a"};
}

void TestStyleSheet::hostPage()
{
    QFETCH(QString, page);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QStringList, selectors);
    m_state->DocumentIsHtml = true;
    m_sheet->setCode(page);
    QCOMPARE(m_state->HostPrefix, prefix);
    QCOMPARE(m_state->HostSuffix, suffix);
    QCOMPARE(Selectors(*m_sheet), selectors);

    // Written back, the rules stand between the host texts with an empty line on each side,
    // and reading that text again gives the same page.
    const QString written = m_sheet->Code();
    QVERIFY(written.startsWith(prefix + QStringLiteral("\r\n\r\n")));
    QVERIFY(written.endsWith(QStringLiteral("}\r\n\r\n") + suffix));
    AppState again;
    ScriptedPrompts prompts;
    again.DocumentIsHtml = true;
    again.CurrentStyleSheet = std::make_unique<StyleSheetObject>(again, prompts);
    again.CurrentStyleSheet->setCode(written);
    QCOMPARE(again.HostPrefix, prefix);
    QCOMPARE(again.HostSuffix, suffix);
    QCOMPARE(again.CurrentStyleSheet->Code(), written);
}

void TestStyleSheet::onlyPagesAreTakenApart_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("selectors");
    const QString notes = QStringLiteral("/* link it before </head> */ a {x:1} b {y:\"</style>\"}");
    const QString page = QStringLiteral("  <html><head><style>h1{color:red}</style></head>");
    QTest::newRow("stylesheet that mentions page tags") << false << notes << QStringList{"a", "b"};
    QTest::newRow("pasted stylesheet that mentions page tags")
        << true << notes << QStringList{"a", "b"};
    QTest::newRow("pasted page") << true << page << QStringList{"h1"};
    QTest::newRow("pasted page that is not written properly")
        << true << QStringLiteral("<p>a {x:1}</p>") << QStringList{"<p>a"};
}

void TestStyleSheet::onlyPagesAreTakenApart()
{
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(QStringList, selectors);
    if (pasted)
        m_sheet->setPastedCode(text);
    else
        m_sheet->setCode(text);
    QCOMPARE(Selectors(*m_sheet), selectors);
    // Nothing of the text around a pasted page is ever written back.
    QVERIFY(!m_sheet->Code().contains(QStringLiteral("<html>")));
    QVERIFY(!m_prompts->Texts().contains(kNotWrittenProperly));
}

void TestStyleSheet::keptAsWritten_data()
{
    QTest::addColumn<bool>("page");
    QTest::addColumn<bool>("lineFeeds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    const bool plain = false;
    const bool crLf = false;
    QTest::newRow("licence header")
        << plain << crLf << QStringLiteral("/*! licence\n * keep me */\nh1 {color:red}\n")
        << QStringLiteral("/*! licence\n * keep me */\r\n\r\nh1  {\r\ncolor:\tred;\r\n}\r\n");
    QTest::newRow("character set, licence and imports open the sheet")
        << plain << crLf
        << QStringLiteral("@charset \"UTF-8\";\r\n/* lic */\r\n@import url(\"a;b.css\");\r\nh1 {x:1}")
        << QStringLiteral("@charset \"UTF-8\";\r\n/* lic */\r\n@import url(\"a;b.css\");\r\n\r\n"
                          "h1  {\r\nx:\t1;\r\n}\r\n");
    QTest::newRow("later statements stand on their own")
        << plain << crLf << QStringLiteral("a {x:1} @import url(b.css);b {y:2} @layer base;")
        << QStringLiteral("@import url(b.css);\r\n@layer base;\r\n\r\na  {\r\nx:\t1;\r\n}\r\n\r\n"
                          "b  {\r\ny:\t2;\r\n}\r\n");
    QTest::newRow("block with a brace in a string and a comment")
        << plain << crLf
        << QStringLiteral("b {x:1}\r\n@media print {\r\n  a { content: \"}\"; /* } */ }\r\n}\r\na {y:2}")
        << QStringLiteral("a  {\r\ny:\t2;\r\n}\r\n\r\nb  {\r\nx:\t1;\r\n}\r\n\r\n"
                          "@media print {\r\n  a { content: \"}\"; /* } */ }\r\n}\r\n");
    QTest::newRow("repeated at-rules, each on its own, in their order")
        << plain << crLf
        << QStringLiteral("@font-face {font-family: B} p {q:1} @font-face {font-family: A}")
        << QStringLiteral("p  {\r\nq:\t1;\r\n}\r\n\r\n@font-face {font-family: B}\r\n\r\n"
                          "@font-face {font-family: A}\r\n");
    QTest::newRow("vendor keyframes and nesting")
        << plain << crLf
        << QStringLiteral("@-webkit-keyframes x { from {a:1} to {a:2} } a { color: red; &:hover { color: blue } }")
        << QStringLiteral("@-webkit-keyframes x { from {a:1} to {a:2} }\r\n\r\n"
                          "a { color: red; &:hover { color: blue } }\r\n");
    // A brace in quotes is still a brace to the rule reader; the rule is kept whole, so the
    // written text reads back the same however its declarations are sorted.
    QTest::newRow("brace in quotes keeps a rule whole")
        << plain << crLf << QStringLiteral("a {content: \"{\"} c {y:1}")
        << QStringLiteral("c  {\r\ny:\t1;\r\n}\r\n\r\na {content: \"{\"}\r\n");
    QTest::newRow("block left open at the end")
        << plain << crLf << QStringLiteral("a {x:1} @media print { b {y:2}\r\n")
        << QStringLiteral("a  {\r\nx:\t1;\r\n}\r\n\r\n@media print { b {y:2}\r\n");
    QTest::newRow("page with a block")
        << true << crLf << QStringLiteral("<style>h1{x:1} @media print {a{y:2}}</style>")
        << QStringLiteral("<style>\r\n\r\nh1  {\r\nx:\t1;\r\n}\r\n\r\n@media print {a{y:2}}\r\n\r\n</style>");
    QTest::newRow("line feeds for the rules, blocks as read")
        << plain << true << QStringLiteral("@media p {\r\na{b:c}\r\n}\nh1{x:1}")
        << QStringLiteral("h1  {\nx:\t1;\n}\n\n@media p {\r\na{b:c}\r\n}\n");
}

void TestStyleSheet::keptAsWritten()
{
    QFETCH(bool, page);
    QFETCH(bool, lineFeeds);
    QFETCH(QString, text);
    QFETCH(QString, written);
    m_state->DocumentIsHtml = page;
    m_state->DocumentLineBreaks = lineFeeds ? LineBreaks::Lf : LineBreaks::CrLf;
    m_sheet->setCode(text);
    QCOMPARE(m_sheet->Code(), written);
    QVERIFY(m_prompts->shown.isEmpty());

    // Read again, the written text comes back the same.
    AppState again;
    ScriptedPrompts prompts;
    again.DocumentIsHtml = page;
    again.DocumentLineBreaks = m_state->DocumentLineBreaks;
    again.CurrentStyleSheet = std::make_unique<StyleSheetObject>(again, prompts);
    again.CurrentStyleSheet->setCode(written);
    QCOMPARE(again.CurrentStyleSheet->Code(), written);
}

void TestStyleSheet::blockEdits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("opening");
    QTest::newRow("a block, blanks around") << "\n  @media print {\n a {x:1}\n}\n " << true << "@media print";
    QTest::newRow("a brace in a string") << "@font-face {src: url(\"}\")}" << true << "@font-face";
    QTest::newRow("a nesting rule") << "a:not(.b) { &:hover {x:1} }" << true << "a:not(.b)";
    QTest::newRow("left open") << "@media print { a {x:1}" << false << "";
    QTest::newRow("two blocks") << "@media a {x{}} @media b {y{}}" << false << "";
    QTest::newRow("a statement") << "@import url(a.css);" << false << "";
    QTest::newRow("nothing") << "   " << false << "";
}

void TestStyleSheet::blockEdits()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, opening);
    m_sheet->setCode(QStringLiteral("@media (min-width:\n 768px) {a{x:1}} b {y:2} @page {margin: 0}"));
    QCOMPARE(m_sheet->Blocks().size(), 2);
    QCOMPARE(StyleSheetObject::BlockOpening(m_sheet->Blocks()[0]),
             QStringLiteral("@media (min-width: 768px)"));
    const QStringList before = m_sheet->Blocks();

    QCOMPARE(m_sheet->setBlock(0, text), accepted);
    QCOMPARE(m_sheet->Blocks()[0], accepted ? text.trimmed() : before[0]);
    if (accepted)
        QCOMPARE(StyleSheetObject::BlockOpening(m_sheet->Blocks()[0]), opening);
    QCOMPARE(m_sheet->Blocks()[1], before[1]);

    m_sheet->RemoveBlock(0);
    QCOMPARE(m_sheet->Blocks(), QStringList{before[1]});
    QVERIFY(!m_sheet->setBlock(1, QStringLiteral("@page {}")));
}

void TestStyleSheet::pageWithoutStyleBlockGetsOne()
{
    m_state->DocumentIsHtml = true;
    m_sheet->setCode(QStringLiteral("<html><head><title>t</title></HEAD><body>b {x:1}</body>"));
    QCOMPARE(m_sheet->Count(), 0);
    m_sheet->Add(QStringLiteral("h1"))->setStyle(QStringLiteral("color"), u"red");
    QCOMPARE(m_sheet->Code(),
             QStringLiteral("<html><head><title>t</title><style type=\"text/css\">\r\n\r\n"
                            "h1  {\r\ncolor:\tred;\r\n}\r\n\r\n</style></HEAD><body>b {x:1}</body>"));
    QVERIFY(m_prompts->shown.isEmpty());
}

void TestStyleSheet::pageNotWrittenProperly_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("neither closing tag") << QStringLiteral("<html><body>a {x:1}</body></html>");
    QTest::newRow("closing style without opening") << QStringLiteral("a {x:1}</style>");
    QTest::newRow("closing before opening") << QStringLiteral("</style><style>a {x:1}</style>");
    QTest::newRow("opening tag never ends") << QStringLiteral("a {x:1}</style><style");
}

void TestStyleSheet::pageNotWrittenProperly()
{
    QFETCH(QString, page);
    m_state->DocumentIsHtml = true;
    m_state->DocumentPath = QStringLiteral("/tmp/page.html");
    m_state->HostPrefix = QStringLiteral("old prefix");
    m_sheet->setCode(page);
    QCOMPARE(m_sheet->Count(), 0);
    QVERIFY(m_state->DocumentPath.isEmpty());
    QCOMPARE(m_state->HostPrefix, QStringLiteral("old prefix"));
    QCOMPARE(m_prompts->shown.size(), 1);
    QCOMPARE(m_prompts->shown[0].text, kNotWrittenProperly);
    QCOMPARE(m_prompts->shown[0].icon, Prompts::Icon::Critical);
    QCOMPARE(m_prompts->shown[0].title, QStringLiteral("TovelStyle"));

    // The same text as a stylesheet file is read as plain stylesheet text.
    AppState sheetState;
    ScriptedPrompts prompts;
    StyleSheetObject sheet(sheetState, prompts);
    sheet.setCode(page);
    QVERIFY(prompts.shown.isEmpty());
    QVERIFY(sheet.Count() >= 1);
}

QTEST_GUILESS_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
