/*
 * Checks CommandLine::Parse and CommandLine::AsksForText against a table of argument lists, each
 * given after a program path as argv holds it. Each row names the expected action and, for Run,
 * the single path that the remaining arguments must make. A separate test checks the texts
 * produced for help, for version and for an unknown option.
 */
#include "app/CommandLine.h"

#include <QtTest>

using Action = CommandLine::Action;

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void helpAndVersionText();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("path");
    QTest::newRow("nothing") << QStringList{} << int(Action::Run) << "";
    QTest::newRow("one path") << QStringList{"site.css"} << int(Action::Run) << "site.css";
    QTest::newRow("spaces in one argument") << QStringList{"/tmp/my site/a b.css"} << int(Action::Run)
                                            << "/tmp/my site/a b.css";
    // Separate arguments are joined with single spaces into one path, so a path split at its space
    // comes back whole.
    QTest::newRow("split path is one path") << QStringList{"/tmp/my", "site.css"} << int(Action::Run)
                                            << "/tmp/my site.css";
    // Quotes are not removed during parsing; they stay in the text that is handed on.
    QTest::newRow("quotes stay for start-up") << QStringList{"\"a.css\""} << int(Action::Run) << "\"a.css\"";
    QTest::newRow("--help") << QStringList{"--help"} << int(Action::Help) << "";
    QTest::newRow("-h") << QStringList{"-h"} << int(Action::Help) << "";
    QTest::newRow("--version") << QStringList{"--version"} << int(Action::Version) << "";
    QTest::newRow("-v") << QStringList{"-v"} << int(Action::Version) << "";
    // After --, no argument is read as an option, so a file may be named --help.
    QTest::newRow("a file named --help") << QStringList{"--", "--help"} << int(Action::Run) << "--help";
    QTest::newRow("-- then spaces") << QStringList{"--", "-x", "y.css"} << int(Action::Run) << "-x y.css";
    // An unknown option gives Error, and the path column is not checked for it.
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << int(Action::Error) << "";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, path);
    // Parse takes the whole argument list with the program path first.
    const CommandLine::Result result =
        CommandLine::Parse(QStringList{"/usr/bin/tovelstyle"} + arguments);
    QCOMPARE(int(result.action), action);
    if (action == int(Action::Run))
        QCOMPARE(result.text, path);
    // AsksForText must be true for the Help and Version rows and false for every other row.
    QCOMPARE(CommandLine::AsksForText(QStringList{"/usr/bin/tovelstyle"} + arguments),
             action == int(Action::Help) || action == int(Action::Version));
}

void TestCommandLine::helpAndVersionText()
{
    const CommandLine::Result help = CommandLine::Parse({"tovelstyle", "--help"});
    QVERIFY2(help.text.contains("--version"), qPrintable(help.text));
    QVERIFY(help.text.contains("[FILE]"));
    const CommandLine::Result version = CommandLine::Parse({"tovelstyle", "--version"});
    // The expected line is a literal prefix joined at compile time with the TOVEL_PROJECT_VERSION
    // macro and a newline.
    QCOMPARE(version.text, "TovelStyle " TOVEL_PROJECT_VERSION "\n");
    const CommandLine::Result error = CommandLine::Parse({"/usr/bin/tovelstyle", "--frobnicate"});
    // The error text must name the unknown option and point to the help option after the program's
    // name.
    QVERIFY2(error.text.contains("frobnicate"), qPrintable(error.text));
    QVERIFY(error.text.contains("tovelstyle --help"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
