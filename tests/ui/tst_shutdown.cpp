// The real program, started on its own and stopped by a signal the way a desktop logout or a
// closed terminal stops it: it ends normally and leaves no preview file behind.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestShutdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stopsCleanlyOnSignals_data();
    void stopsCleanlyOnSignals();
};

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
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    environment.insert(QStringLiteral("TOVELSTYLE_REGISTRY_DIR"), registry.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TOVEL_PROGRAM), {QStringLiteral(TOVEL_FIXTURES "/normalize-8.0.1.css")});
    QVERIFY(program.waitForStarted());

    // The window's load step writes the preview file; the test's time limit guards the wait.
    const QStringList preview{QStringLiteral("QZ-*.html")};
    while (QDir(temp.path()).entryList(preview, QDir::Files).isEmpty()
           && program.state() == QProcess::Running)
        QTest::qWait(20);
    QCOMPARE(QDir(temp.path()).entryList(preview, QDir::Files).size(), 1);

    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(-1));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QDir(temp.path()).entryList(preview, QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestShutdown)
#include "tst_shutdown.moc"
