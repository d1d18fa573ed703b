// The real program, started on its own and stopped by a signal the way a desktop logout or a
// closed terminal stops it: it ends normally and leaves no preview file behind.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Runs the built program as a child process with TMPDIR and TOVELSTYLE_REGISTRY_DIR pointed at
// fresh temporary directories, so the preview files it writes (QZ-*.html) can be counted with
// nothing else in that directory. Each test polls the directory in 20 ms steps until a preview
// file appears or the process stops. It then signals or kills the process and checks the exit
// status, the exit code and which preview files remain. Slots with a _data partner run once per
// row of that table. QTEST_GUILESS_MAIN means the test binary itself opens no window.
class TestShutdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stopsCleanlyOnSignals_data();
    void stopsCleanlyOnSignals();
    void printsVersionAndHelpWithoutADisplay();
    void nextStartRemovesWhatAKilledOneLeft();
    void startsQuietly_data();
    void startsQuietly();
};

// Each row runs stopsCleanlyOnSignals once with that signal number.
void TestShutdown::stopsCleanlyOnSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestShutdown::stopsCleanlyOnSignals()
{
    QFETCH(int, signal);
    QTemporaryDir temp;
    QTemporaryDir registry;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The registry directory is redirected too, so the program's stored state neither comes from
    // nor goes to the user's own.
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    environment.insert(QStringLiteral("TOVELSTYLE_REGISTRY_DIR"), registry.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    // Only stderr is forwarded to the test's output; stdout stays in the QProcess buffer.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TOVEL_PROGRAM), {QStringLiteral(TOVEL_FIXTURES "/normalize-8.0.1.css")});
    QVERIFY(program.waitForStarted());

    // The window's load step writes the preview file; the test's time limit guards the wait.
    const QStringList preview{QStringLiteral("QZ-*.html")};
    // The loop also ends if the program exits early; the count check below then fails with 0
    // instead of waiting forever.
    while (QDir(temp.path()).entryList(preview, QDir::Files).isEmpty()
           && program.state() == QProcess::Running)
        QTest::qWait(20);
    // Exactly one file here is what makes the empty list at the end prove that this very file was
    // removed.
    QCOMPARE(QDir(temp.path()).entryList(preview, QDir::Files).size(), 1);

    // ::kill sends the chosen signal by pid; it returns 0 when the signal was delivered.
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(-1));
    // NormalExit means the program returned from main instead of dying from the signal; exit code
    // 0 is checked next.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QDir(temp.path()).entryList(preview, QDir::Files), QStringList());
}

// With QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY all removed, --version and --help must print
// and exit with status 0 without any window being created.
void TestShutdown::printsVersionAndHelpWithoutADisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const QString &option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TOVEL_PROGRAM), {option});
        // The 60 s limit turns a program that blocks on the missing display into a failure instead
        // of a hang.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        // The version line must match exactly: name, space, version, newline; help only has to
        // mention --version and [FILE], and its text is printed on failure.
        if (option == QLatin1String("--version"))
            QCOMPARE(out, QStringLiteral("TovelStyle " TOVEL_PROJECT_VERSION "\n"));
        else
            QVERIFY2(out.contains(QLatin1String("--version")) && out.contains(QLatin1String("[FILE]")),
                     qPrintable(out));
    }
}

// QProcess::kill sends SIGKILL, so none of the program's own clean-up runs and its preview file
// stays; the next start must remove it and write a new one.
void TestShutdown::nextStartRemovesWhatAKilledOneLeft()
{
    QTemporaryDir temp;
    QTemporaryDir registry;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    environment.insert(QStringLiteral("TOVELSTYLE_REGISTRY_DIR"), registry.path());
    const QStringList preview{QStringLiteral("QZ-*.html")};
    // startAndWait snapshots the preview names before starting and waits for a name not in that
    // snapshot, so the second run's wait is not met by the file the killed run left.
    const auto startAndWait = [&](QProcess &program) {
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList before = QDir(temp.path()).entryList(preview, QDir::Files);
        program.start(QStringLiteral(TOVEL_PROGRAM), QStringList());
        program.waitForStarted();
        const auto made = [&] {
            for (const QString &name : QDir(temp.path()).entryList(preview, QDir::Files)) {
                if (!before.contains(name))
                    return true;
            }
            return false;
        };
        while (!made() && program.state() == QProcess::Running)
            QTest::qWait(20);
    };
    // Ended the way a lost display ends it: nothing after the event loop runs.
    QProcess killed;
    startAndWait(killed);
    const QStringList left = QDir(temp.path()).entryList(preview, QDir::Files);
    QCOMPARE(left.size(), 1);
    killed.kill();
    QVERIFY(killed.waitForFinished(-1));
    // The killed run's file is still there, unchanged.
    QCOMPARE(QDir(temp.path()).entryList(preview, QDir::Files), left);
    // Stale only once it is older than the next start.
    QTest::qWait(1100);

    QProcess next;
    startAndWait(next);
    const QStringList now = QDir(temp.path()).entryList(preview, QDir::Files);
    QCOMPARE(now.size(), 1);
    // Left {A}: if the second start kept A, now would be {A, B} and the size check above fails;
    // size 1 and a different list means A is gone and B is new.
    QVERIFY(now != left);
    // SIGTERM lets the second run remove its own file before the temporary directory is deleted.
    QCOMPARE(::kill(pid_t(next.processId()), SIGTERM), 0);
    QVERIFY(next.waitForFinished(-1));
}

// The default row sets no logging rules and expects no qt.webenginecontext output; the second
// turns that category's info messages on and expects them.
void TestShutdown::startsQuietly_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("reported");
    QTest::newRow("default") << QString() << false;
    QTest::newRow("asked for") << QStringLiteral("qt.webenginecontext.info=true") << true;
}

void TestShutdown::startsQuietly()
{
    QFETCH(QString, rules);
    QFETCH(bool, reported);
    QTemporaryDir temp;
    QTemporaryDir registry;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    environment.insert(QStringLiteral("TOVELSTYLE_REGISTRY_DIR"), registry.path());
    // Drops any QT_LOGGING_RULES the test itself inherited, so the default row really runs with
    // none.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!rules.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TOVEL_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());
    // The preview pane has loaded once the web engine is up; its set-up report comes before.
    const QStringList preview{QStringLiteral("QZ-*.html")};
    while (QDir(temp.path()).entryList(preview, QDir::Files).isEmpty()
           && program.state() == QProcess::Running)
        QTest::qWait(20);
    // The extra 1.5 s after the preview file appears gives further stderr output time to arrive
    // before the program is stopped.
    QTest::qWait(1500);
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(-1));
    // stderr is not forwarded here, so all of it is still in the buffer after the process
    // finished.
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(err.contains(QLatin1String("qt.webenginecontext")) == reported, qPrintable(err));
}

QTEST_GUILESS_MAIN(TestShutdown)
#include "tst_shutdown.moc"
