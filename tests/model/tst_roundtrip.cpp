#include "app/AppState.h"
#include "app/DocumentText.h"
#include "model/StyleSheetObject.h"
#include "support/CssCensus.h"
#include "support/ScriptedPrompts.h"

#include "../../bench/SyntheticStylesheet.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

struct Reading
{
    QString written;
    int count = 0;
    QStringList notices;
};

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
};

void TestRoundTrip::writtenTextReadsBackTheSame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("html");
    QStringList files;
    for (const QString &dir : {QStringLiteral(TOVEL_FIXTURES), QStringLiteral(TOVEL_SHARED_CORPUS)}) {
        const QDir folder(dir);
        for (const QString &name : folder.entryList({"*.css", "*.html"}, QDir::Files))
            files.append(folder.filePath(name));
    }
    QVERIFY(files.size() >= 4);
    for (const QString &path : files) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(path)) << DecodeDocumentText(file.readAll()) << path.endsWith(u".html");
    }
    for (quint32 seed = 1; seed <= 20; ++seed)
        QTest::addRow("synthetic %u", seed) << SyntheticStylesheet(20000, seed) << false;
}

void TestRoundTrip::writtenTextReadsBackTheSame()
{
    QFETCH(QString, text);
    QFETCH(bool, html);
    const Reading first = ReadAndWrite(text, html);
    QVERIFY(first.count > 0);
    const Reading second = ReadAndWrite(first.written, html);
    QCOMPARE(second.count, first.count);
    QCOMPARE(second.written, first.written);
    // The written text holds no comments, so reading it again removes none.
    for (const QString &notice : second.notices)
        QVERIFY2(!notice.contains(u"removed comments"), qPrintable(notice));
}

void TestRoundTrip::nothingOfTheCorpusIsLost_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &dir : {QStringLiteral(TOVEL_FIXTURES), QStringLiteral(TOVEL_SHARED_CORPUS)}) {
        const QDir folder(dir);
        for (const QString &name : folder.entryList({"*.css"}, QDir::Files))
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }
}

void TestRoundTrip::nothingOfTheCorpusIsLost()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = DecodeDocumentText(file.readAll());
    const CssCensus before = CssCensus::Of(text);
    const CssCensus after = CssCensus::Of(ReadAndWrite(text, false).written);
    QCOMPARE(after.atRules, before.atRules);
    QCOMPARE(after.selectors.size(), before.selectors.size());
    for (const QString &selector : before.selectors)
        QVERIFY2(after.selectors.contains(selector), qPrintable(selector));
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
