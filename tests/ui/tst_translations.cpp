// The window in the user's language: ctest runs this with LANGUAGE=de and with LANGUAGE=fr.
// Also checks that the .ts files translate every text they hold, with the same placeholders
// and one access key where the English has one.

#include "app/Translations.h"
#include "support/AccessKeys.h"
#include "support/FakeDesktop.h"
#include "support/ScriptedPrompts.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"
#include "ui/main/RecentFiles.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Texts the window must show in the test's language: the File menu title, the recent files menu
// title, the program's no-CSS message and Qt's Yes button.
struct Expected
{
    QString fileMenu;
    QString recentFiles;
    QString noCss;
    QString yes;
};

// Anything other than "de" gets the French texts; initTestCase already limits the language to de
// or fr.
Expected ExpectedFor(const QString &language)
{
    if (language == QLatin1String("de"))
        return {"&Datei", "&Zuletzt geöffnet", "Die Zwischenablage enthielt keine CSS-Stilinformationen.", "&Ja"};
    return {"&Fichier", "&Fichiers récents", "Le presse-papiers ne contenait aucune information de style CSS.",
            "&Oui"};
}

// "&&" is a literal ampersand and is removed before counting. Example: "Save &&Exit &As" becomes
// "Save Exit &As", which counts 1.
int AccessKeys(const QString &text)
{
    QString rest = text;
    rest.remove(QStringLiteral("&&"));
    return int(rest.count(QLatin1Char('&')));
}

// Sorting lets a translation reorder placeholders but not drop or add any. Example: "%2 of %1"
// gives ["%1", "%2"]. \d takes one digit, so "%10" is read as "%1".
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowSpeaksTheLanguage();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();

private:
    // Two-letter language code set once in initTestCase and used by every test.
    QString m_language;
};

void TestTranslations::initTestCase()
{
    // left(2) turns "de_DE" or "de:en" into "de".
    m_language = QString::fromLocal8Bit(qgetenv("LANGUAGE")).left(2);
    QVERIFY2(m_language == QLatin1String("de") || m_language == QLatin1String("fr"),
             "run with LANGUAGE=de or LANGUAGE=fr");
    // Install must report the same language, so the test fails when no translation was loaded.
    QCOMPARE(Translations::Install(), m_language);
}

void TestTranslations::windowSpeaksTheLanguage()
{
    const Expected expected = ExpectedFor(m_language);
    QTemporaryDir temp;
    QTemporaryDir registry;
    // A registry store of its own, so recent files and window places of other runs do not reach
    // this window.
    qputenv("TOVELSTYLE_REGISTRY_DIR", registry.path().toLocal8Bit());
    ScriptedPrompts prompts;
    FakeDesktop desktop;
    Program program(prompts, desktop);
    program.Main(QString(), QStringLiteral("/opt/tovel"), temp.path(), false);
    QCOMPARE(program.Window->FileMenu->title(), expected.fileMenu);
    QCOMPARE(program.Recent->Menu()->title(), expected.recentFiles);
    // The menus' access keys are the menus' alone in this language too.
    const QStringList clashes =
        CaptionsTakingMenuKeys(program.Window->menuBar(), program.Window->StyleEditPanel);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u' ')));
    // A message of the program's own.
    desktop.clipboard = QStringLiteral("no rules here");
    program.Window->Action(QStringLiteral("NewFromClipboardItem"))->trigger();
    // Text without CSS rules makes New from Clipboard show exactly one message, which
    // ScriptedPrompts records.
    QCOMPARE(prompts.Texts(), QStringList{expected.noCss});
    // Qt's own texts: the message boxes' standard buttons.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), expected.yes);
    program.State.DocumentModified = false;
    program.Window->close();
    qunsetenv("TOVELSTYLE_REGISTRY_DIR");
}

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("finished");
    // The file is TOVEL_TRANSLATIONS/tovelstyle_<language>.ts.
    QFile file(QStringLiteral(TOVEL_TRANSLATIONS "/tovelstyle_") + m_language + QStringLiteral(".ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    int row = 0;
    // The last context name and source seen are kept, and each translation element adds a row
    // pairing them; this relies on name coming before source and source before translation.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Any type attribute on the translation, such as "unfinished", counts as not finished.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString translation = xml.readElementText();
            // Numbering the rows keeps their names unique when context and the first 40 characters
            // of two sources match.
            QTest::addRow("%d %s", ++row, qPrintable(context + QLatin1Char(' ') + source.left(40)))
                << source << translation << finished;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // More than 150 rows guards against a wrong or cut-short file passing with only a few rows.
    QVERIFY(row > 150);
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, finished);
    QVERIFY(finished);
    QVERIFY(!translation.isEmpty());
    QCOMPARE(Placeholders(translation), Placeholders(source));
    // Source and translation must both have an access key or both lack one, and the translation
    // may hold at most one.
    QCOMPARE(AccessKeys(translation) > 0, AccessKeys(source) > 0);
    QVERIFY(AccessKeys(translation) <= 1);
    // A file dialog filter keeps its patterns.
    if (source.contains(QLatin1Char('|')))
        QCOMPARE(translation.count(QLatin1Char('|')), source.count(QLatin1Char('|')));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
