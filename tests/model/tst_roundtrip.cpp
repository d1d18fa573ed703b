/*
 * Checks that reading a stylesheet and writing it back keeps its meaning. ReadAndWrite loads a
 * text into a fresh StyleSheetObject and returns the written code, the rule count and the messages
 * the prompts recorded. Corpus files and twenty generated sheets must reach a fixed point after
 * one pass. Corpus selectors and at-rules must survive a save. The CssCensus comparison itself is
 * first checked on small hand-written pairs, before it is trusted to find no difference across the
 * whole corpus.
 */
#include "app/AppState.h"
#include "app/DocumentText.h"
#include "model/StyleSheetObject.h"
#include "support/Corpus.h"
#include "support/CssCensus.h"
#include "support/ScriptedPrompts.h"

#include "../../bench/SyntheticStylesheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {

// The result of one read and write: the written code, the number of rules read, and the texts
// shown through the scripted prompts while reading.
struct Reading
{
    QString written;
    int count = 0;
    QStringList notices;
};

// Every call builds its own state and sheet, so the second reading of a text shares nothing with
// the first.
Reading ReadAndWrite(const QString &text, bool html)
{
    AppState state;
    ScriptedPrompts prompts;
    state.DocumentIsHtml = html;
    state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(state, prompts);
    state.CurrentStyleSheet->setCode(text);
    return {state.CurrentStyleSheet->Code(), state.CurrentStyleSheet->Count(), prompts.Texts()};
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenTextReadsBackTheSame_data();
    void writtenTextReadsBackTheSame();
    void nothingOfTheCorpusIsLost_data();
    void nothingOfTheCorpusIsLost();
    void censusTellsMeaningFromLayout_data();
    void censusTellsMeaningFromLayout();
    void savingWithoutAnEditKeepsTheMeaning_data();
    void savingWithoutAnEditKeepsTheMeaning();
};

void TestRoundTrip::writtenTextReadsBackTheSame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("html");
    const QStringList files = CorpusFiles({"*.css", "*.html"});
    // At least four files are required, so a missing or moved corpus fails here instead of passing
    // with no rows.
    QVERIFY(files.size() >= 4);
    for (const QString &path : files) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Files ending in ".html" are read as HTML documents; every other file is read as a
        // stylesheet.
        QTest::newRow(CorpusRowName(path).constData()) << DecodeDocumentText(file.readAll()) << path.endsWith(u".html");
    }
    // Twenty generated sheets, one per seed, so a failure can be reproduced from its row name.
    for (quint32 seed = 1; seed <= 20; ++seed)
        QTest::addRow("synthetic %u", seed) << SyntheticStylesheet(20000, seed) << false;
}

void TestRoundTrip::writtenTextReadsBackTheSame()
{
    QFETCH(QString, text);
    QFETCH(bool, html);
    const Reading first = ReadAndWrite(text, html);
    // A reading that found no rules could write the same empty text twice and pass, so at least
    // one rule is required.
    QVERIFY(first.count > 0);
    const Reading second = ReadAndWrite(first.written, html);
    // The second pass is compared with the first pass's output, not with the source: the first
    // pass may reformat, but its output must then be stable.
    QCOMPARE(second.count, first.count);
    QCOMPARE(second.written, first.written);
    // The written text holds no comments, so reading it again removes none.
    for (const QString &notice : second.notices)
        QVERIFY2(!notice.contains(u"removed comments"), qPrintable(notice));
}

void TestRoundTrip::nothingOfTheCorpusIsLost_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : CorpusFiles({"*.css"}))
        QTest::newRow(CorpusRowName(path).constData()) << path;
}

void TestRoundTrip::nothingOfTheCorpusIsLost()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = DecodeDocumentText(file.readAll());
    const CssCensus before = CssCensus::Of(text);
    // Corpus files are all read as stylesheets here, never as HTML.
    const CssCensus after = CssCensus::Of(ReadAndWrite(text, false).written);
    // At-rules are compared as a whole; selectors are compared by count and then each by presence,
    // so a selector lost and another gained still fails.
    QCOMPARE(after.atRules, before.atRules);
    QCOMPARE(after.selectors.size(), before.selectors.size());
    for (const QString &selector : before.selectors)
        QVERIFY2(after.selectors.contains(selector), qPrintable(selector));
}

// The census itself: what it must take as the same meaning, and what not.
void TestRoundTrip::censusTellsMeaningFromLayout_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // triples is the count in the census of the before text. lost, changed and urlsLost are what
    // Compare reports between the before and after texts.
    QTest::addColumn<int>("triples");
    QTest::addColumn<int>("lost");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("urlsLost");
    const auto row = [](const char *name, const char *before, const char *after, int triples,
                        int lost, int changed, int urlsLost) {
        QTest::newRow(name) << QString::fromUtf8(before) << QString::fromUtf8(after) << triples
                            << lost << changed << urlsLost;
    };
    // Two declarations give two triples; blanks, the comment, line breaks and the order of
    // declarations leave the meaning the same, so nothing is lost or changed.
    row("blanks, comments and sorting", "a  >\n b{color:red/* x */;top:0}",
        "a > b  {\r\n  top:\t0;\r\n  color:\tred;\r\n}", 2, 0, 0, 0);
    row("names fold", "a{COLOR:red}", "a{color:red}", 1, 0, 0, 0);
    row("custom properties keep their case", "a{--Name:1}", "a{--name:1}", 1, 1, 1, 0);
    row("selectors keep their case", ".A{color:red}.a{color:blue}", ".A{color:blue}", 2, 1, 1, 0);
    row("blank runs are one blank", "a{transition:all\t 1s;color:rgb(1,\n  2,3)}",
        "a{transition:all 1s;color:rgb(1, 2,3)}", 2, 0, 0, 0);
    row("a blank taken out joins words", "a{transition:all\t1s}", "a{transition:all1s}", 1, 0, 1,
        0);
    // Two values for one property count as two triples, and dropping the second counts as lost.
    row("a fallback is a second value", "a{position:-webkit-sticky;position:sticky}",
        "a{position:-webkit-sticky}", 2, 1, 0, 0);
    row("fallbacks keep their order", "a{position:-webkit-sticky;position:sticky}",
        "a{position:sticky;position:-webkit-sticky}", 2, 0, 1, 0);
    row("semicolons and braces in strings", "a{content:\";}\";color:red}",
        "a{color:red;content:\";}\"}", 2, 0, 0, 0);
    // A string cut at its ";" still leaves the declaration present, so it counts as changed rather
    // than lost.
    row("a string cut at its semicolon", "a{content:\"a;b\"}",
        "a  {\r\n  content:\t\"a;\r\n}", 1, 0, 1, 0);
    row("an escaped line break in a string", "a{content:\"a\\\nb\"}", "a{content:\"a\\ b\"}", 1,
        0, 1, 0);
    row("escaped colons in a selector", ".sm\\:flex{display:flex}",
        ".sm\\:flex  {\n  display:\tflex;\n}", 1, 0, 0, 0);
    row("a url not quoted holds a semicolon", "a{cursor:url( data:x;y:z ) ,auto}",
        "a {\n  cursor: url( data:x;y:z ) ,auto;\n}", 1, 0, 0, 0);
    // An url cut at its ";" counts both as a changed value and as a lost url.
    row("a url cut at its semicolon", "a{cursor:url(data:x;y) ,auto}",
        "a  {\r\n  cursor:\turl(data:x;\r\n}", 1, 0, 1, 1);
    row("a later rule replaces a value", "a{color:red}a{color:blue}", "a{color:blue}", 1, 0, 0, 0);
    row("an earlier rule's value kept", "a{color:red}a{color:blue}", "a{color:red}", 1, 0, 1, 0);
    row("a later rule replaces the fallbacks", "a{top:0;top:calc(1px)}a{top:2px}", "a{top:2px}", 1,
        0, 0, 0);
    row("importance holds against a later rule", "a{color:red!important}a{color:blue}",
        "a{color:blue}", 1, 0, 1, 0);
    row("importance holds", "a{color:red!important}a{color:blue}", "a{color:red!important}", 1, 0,
        0, 0);
    row("a later shorthand drops the longhands", "a{margin-top:1px;color:red}a{margin:0}",
        "a{color:red;margin:0}", 2, 0, 0, 0);
    row("longhands written before their shorthand", "a{margin:0;margin-top:1px}",
        "a{margin-top:1px;margin:0}", 2, 1, 0, 0);
    // A shorthand and the longhands it stands for compare as equal; the before text's single
    // declaration counts as one triple.
    row("a font written as its longhands", "a{font:bold 12px/14px Arial}",
        "a{font-family:Arial;font-size:12px;font-weight:bold;line-height:14px}", 1, 0, 0, 0);
    row("sides written one by one", "a{margin:1px 2px 3px 4px}",
        "a{margin-bottom:3px;margin-left:4px;margin-right:2px;margin-top:1px}", 1, 0, 0, 0);
    row("a background written as its longhands", "a{background:#FFF url(a.png) no-repeat left top}",
        "a{background-color:#fff;background-image:url(a.png);background-position:top left;"
        "background-repeat:no-repeat}",
        1, 0, 0, 0);
    // "none" has no meaning as a background colour, so moving it there counts as changed.
    row("a word where it cannot be", "a{background:none}", "a{background-color:none}", 1, 0, 1, 0);
    row("a word of a shorthand lost", "a{border:1px solid red}",
        "a{border-width:1px;border-style:solid}", 1, 1, 0, 0);
    row("a shorthand's fallback lost is one declaration",
        "a{border:1px solid #ccc;border:1px solid rgba(0, 0, 0, .2)}",
        "a{border-color:#ccc;border-style:solid;border-width:1px}", 2, 1, 0, 0);
    // A later "border:0" replaces the whole border, leaving one triple; written as longhands that
    // keep the colour and style, the two extra values count as changed.
    row("a later shorthand no longer resetting", "a{border:1px solid red}a{border:0}",
        "a{border-color:red;border-style:solid;border-width:0}", 1, 0, 2, 0);
    row("an empty custom property", "a{--x: ;}", "a{}", 1, 1, 0, 0);
    // Declarations inside at-rule blocks are not counted as triples, so changing them gives no
    // difference here.
    row("at-rule blocks are the program's to keep", "@media print{a{color:red}}",
        "@media print{a{color:blue}}", 0, 0, 0, 0);
    // URLs inside at-rule blocks are still counted, so the changed font source counts as one lost
    // url.
    row("urls in blocks count", "@font-face{src:url('a.woff')}", "@font-face{src:url(b.woff)}", 0,
        0, 0, 1);
    // An url inside a comment is not counted, so dropping the comment loses nothing.
    row("urls in comments do not", "/* url(a.png) */a{color:red}", "a{color:red}", 1, 0, 0, 0);
}

void TestRoundTrip::censusTellsMeaningFromLayout()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, triples);
    QFETCH(int, lost);
    QFETCH(int, changed);
    QFETCH(int, urlsLost);
    const CssCensus first = CssCensus::Of(before);
    const CssCensus::Difference d = CssCensus::Compare(first, CssCensus::Of(after));
    // The examples from Compare become the failure message, showing which declarations differ.
    const QByteArray shown = d.examples.join(u'\n').toUtf8();
    QCOMPARE(first.triples, triples);
    QVERIFY2(d.lost == lost, shown.constData());
    QVERIFY2(d.changed == changed, shown.constData());
    QVERIFY2(d.urlsLost == urlsLost, shown.constData());
}

void TestRoundTrip::savingWithoutAnEditKeepsTheMeaning_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : CorpusFiles({"*.css"}))
        QTest::newRow(CorpusRowName(path).constData()) << path;
}

void TestRoundTrip::savingWithoutAnEditKeepsTheMeaning()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = DecodeDocumentText(file.readAll());
    const CssCensus before = CssCensus::Of(text);
    const CssCensus after = CssCensus::Of(ReadAndWrite(text, false).written);
    const CssCensus::Difference d = CssCensus::Compare(before, after);
    // The counts are printed for every file, including those that pass.
    qInfo("%s: triples before %d, after %d, lost %d, changed %d, urls lost %d",
          qPrintable(QFileInfo(path).fileName()), before.triples, after.triples, d.lost, d.changed,
          d.urlsLost);
    QVERIFY(before.triples > 0);
    // Any example means a difference was found; at most the first eight are shown.
    QVERIFY2(d.examples.isEmpty(), qPrintable(d.examples.mid(0, 8).join(u'\n')));
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
