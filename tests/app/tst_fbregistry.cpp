/*
 * Exercises FBRegistry, a store of registry-style keys and values kept as one JSON file per hive
 * in a folder chosen by environment variables. init gives each test a fresh temporary folder and
 * points TOVELSTYLE_REGISTRY_DIR at it. cleanup clears the variable before the folder is deleted,
 * so no test sees another's hive files. Tests open a key with setRootPath and write or read
 * through that instance. They often reopen the same key through a second instance to check what
 * reached the store. Key paths and value names are matched without regard to case, and a key that
 * fails to open drops writes and reads back as empty.
 */
#include "app/FBRegistry.h"

#include "support/Files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestFBRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void openingCreatesTheKey();
    void storeIsInTheUsersConfigurationFolder();
    void closedClassDoesNothing_data();
    void closedClassDoesNothing();
    void stringAndNumberValues();
    void deletionAndEnumeration();
    void appPathsRegistration();
    void damagedHiveIsSetAsideNotOverwritten_data();
    void damagedHiveIsSetAsideNotOverwritten();
    void twoProcessesWritingLoseNothing();

private:
    // Owns the temporary store folder; recreated in init so each test starts with no hive files.
    std::unique_ptr<QTemporaryDir> m_store;
};

void TestFBRegistry::init()
{
    m_store = std::make_unique<QTemporaryDir>();
    // Set only after the folder exists, so StoreFolder resolves to it for the whole test.
    qputenv("TOVELSTYLE_REGISTRY_DIR", m_store->path().toLocal8Bit());
}

void TestFBRegistry::cleanup()
{
    // Unset before the folder is reset, so nothing resolves to a deleted path.
    qunsetenv("TOVELSTYLE_REGISTRY_DIR");
    m_store.reset();
}

void TestFBRegistry::openingCreatesTheKey()
{
    // The variable names the store folder itself, not a parent of it.
    QCOMPARE(FBRegistry::StoreFolder(), m_store->path());
    {
        FBRegistry registry;
        // Surrounding blanks and the trailing backslash are dropped, but the hive keeps the lower
        // case it was given, as the next comparison shows.
        registry.setRootPath(QStringLiteral(" hkey_current_user\\Software\\Test\\ "));
        QVERIFY(registry.IsOpen());
        QCOMPARE(registry.RootPath(), QStringLiteral("hkey_current_user\\Software\\Test"));
    }
    // The hive file carries the hive's name in upper case, though the key was opened in lower
    // case.
    QVERIFY(QFile::exists(QDir(m_store->path()).filePath("HKEY_CURRENT_USER.json")));
    FBRegistry parent;
    // SOFTWARE differs in case from the Software written above, yet it reaches the same key.
    parent.setRootPath(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE"));
    QStringList subkeys;
    parent.GetAllSubkeys(subkeys);
    // Subkeys are listed with the case they were created with.
    QCOMPARE(subkeys, QStringList{QStringLiteral("Test")});

    // The empty path closes the key.
    parent.setRootPath(QString());
    QVERIFY(!parent.IsOpen());
    QCOMPARE(parent.RootPath(), QString());
}

void TestFBRegistry::storeIsInTheUsersConfigurationFolder()
{
    // Not moved by the variable, the store follows XDG_CONFIG_HOME.
    qunsetenv("TOVELSTYLE_REGISTRY_DIR");
    // Kept as is, with null and empty told apart, so the guard can restore an unset variable as
    // unset.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        if (configHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);
    });
    // Points the configuration home at the temporary folder, so the default location can be
    // checked without touching the user's own.
    qputenv("XDG_CONFIG_HOME", m_store->path().toLocal8Bit());
    // With only XDG_CONFIG_HOME set, the store is its TovelStyle/registry subfolder.
    const QString store = QDir(m_store->path()).filePath("TovelStyle/registry");
    QCOMPARE(FBRegistry::StoreFolder(), store);
    {
        FBRegistry registry;
        registry.setRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Test"));
        registry.setValue(QStringLiteral("a"), QStringLiteral("1"));
    }
    QVERIFY(QFile::exists(QDir(store).filePath("HKEY_CURRENT_USER.json")));
}

void TestFBRegistry::closedClassDoesNothing_data()
{
    QTest::addColumn<QString>("path");
    // The hive name is not one the store knows, so the key never opens.
    QTest::newRow("unknown hive") << "HKEY_NOWHERE\\Software\\Test";
    // The doubled backslash makes an empty path element, which also keeps the key closed.
    QTest::newRow("empty element") << "HKEY_CURRENT_USER\\Software\\\\Test";
}

void TestFBRegistry::closedClassDoesNothing()
{
    QFETCH(QString, path);
    FBRegistry registry;
    registry.setRootPath(path);
    QVERIFY(!registry.IsOpen());
    // A closed instance still reports the path exactly as given, untrimmed.
    QCOMPARE(registry.RootPath(), path);
    // Writes to a closed key are dropped; the reads below give empty text and 0.
    registry.setValue(QString(), QStringLiteral("abc"));
    registry.setValueLong(QStringLiteral("n"), 5);
    QCOMPARE(registry.Value(QString()), QString());
    QCOMPARE(registry.ValueLong(QStringLiteral("n")), 0);
    // Seeded with an entry, so the check proves GetAllSubkeys left the list alone rather than
    // clearing it.
    QStringList untouched = {QStringLiteral("keep")};
    registry.GetAllSubkeys(untouched);
    QCOMPARE(untouched, QStringList{QStringLiteral("keep")});
    // Reset on a closed instance keeps the path text.
    registry.Reset();
    QCOMPARE(registry.RootPath(), path);
    // None of the calls above created a hive file.
    QVERIFY(QDir(m_store->path()).entryList(QDir::Files).isEmpty());
}

void TestFBRegistry::stringAndNumberValues()
{
    FBRegistry registry;
    registry.setRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Test"));
    // A null name addresses the key's default value.
    registry.setValue(QString(), QStringLiteral("abc"));
    registry.setValue(QStringLiteral("Name"), QStringLiteral("first"));
    // Value names ignore case, so this overwrites Name rather than adding a second value.
    registry.setValue(QStringLiteral("NAME"), QStringLiteral("second"));
    registry.setValueLong(QStringLiteral("Count"), -7);

    FBRegistry again;
    // Opened in different case, this is still the same key.
    again.setRootPath(QStringLiteral("HKEY_CURRENT_USER\\software\\test"));
    QCOMPARE(again.Value(QString()), QStringLiteral("abc"));
    QCOMPARE(again.Value(QStringLiteral("name")), QStringLiteral("second"));
    QCOMPARE(again.ValueLong(QStringLiteral("count")), -7);
    // Missing values: blanks for text, 0 for numbers.
    QCOMPARE(again.Value(QStringLiteral("missing")).trimmed(), QString());
    QCOMPARE(again.ValueLong(QStringLiteral("missing")), 0);
    // A number read as text gives its bytes; a short string read as a number its bytes too.
    again.setValueLong(QStringLiteral("Small"), 0x00434241);
    QCOMPARE(again.Value(QStringLiteral("Small")), QStringLiteral("ABC"));
    again.setValue(QStringLiteral("Short"), QStringLiteral("AB"));
    // The reverse holds: the two bytes of AB, lowest first, read as the number 0x4241.
    QCOMPARE(again.ValueLong(QStringLiteral("Short")), 0x4241);
    // Name holds the six-character text second, which reads as 0.
    QCOMPARE(again.ValueLong(QStringLiteral("Name")), 0);
}

void TestFBRegistry::deletionAndEnumeration()
{
    FBRegistry registry;
    // Opening the deep path creates every key along it, so Test, Inner and Deep all exist before
    // the second open.
    registry.setRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Test\\Inner\\Deep"));
    registry.setRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Test"));
    QList<std::pair<QString, QString>> values;
    registry.GetAllValues(values);
    // A key without values still lists one entry, an empty name with empty data.
    QCOMPARE(values, (QList<std::pair<QString, QString>>{{QString(), QString()}}));

    registry.setValue(QStringLiteral("b"), QStringLiteral("2"));
    registry.setValue(QStringLiteral("a"), QStringLiteral("1"));
    registry.setValueLong(QStringLiteral("n"), 42);
    registry.GetAllValues(values);
    // Values are listed in the order they were first written, not sorted, and numbers come back as
    // decimal text.
    QCOMPARE(values, (QList<std::pair<QString, QString>>{{"b", "2"}, {"a", "1"}, {"n", "42"}}));
    // Deletion matches the name without regard to case; deleting a missing value has no effect.
    registry.DeleteValue(QStringLiteral("B"));
    registry.DeleteValue(QStringLiteral("missing"));
    registry.GetAllValues(values);
    QCOMPARE(values.size(), 2);

    // A key that still has subkeys is refused; an empty one goes.
    registry.DeleteKey(QStringLiteral("Inner"));
    QStringList subkeys;
    registry.GetAllSubkeys(subkeys);
    QCOMPARE(subkeys, QStringList{QStringLiteral("Inner")});
    FBRegistry inner;
    inner.setRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Test\\Inner"));
    // Deep is removed through its parent, named in different case from its creation.
    inner.DeleteKey(QStringLiteral("deep"));
    registry.DeleteKey(QStringLiteral("INNER"));
    registry.GetAllSubkeys(subkeys);
    // With no subkeys left the list holds a single empty string, like the empty entry GetAllValues
    // gives for a key without values.
    QCOMPARE(subkeys, QStringList{QString()});
}

void TestFBRegistry::appPathsRegistration()
{
    // The trailing backslash lets a program's file name be appended directly.
    const QString appPaths = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");
    {
        FBRegistry registry;
        // Keys under the local-machine hive open and hold values like user keys.
        registry.setRootPath(appPaths + QStringLiteral("TovelStyle.exe"));
        registry.setValue(QString(), QStringLiteral("/opt/tovel/TovelStyle.exe"));
    }
    FBRegistry lookup;
    lookup.setRootPath(appPaths + QStringLiteral("TovelStyle.exe"));
    QCOMPARE(lookup.Value(QString()), QStringLiteral("/opt/tovel/TovelStyle.exe"));
    lookup.setRootPath(appPaths + QStringLiteral("TovelPalette.exe"));
    // A program never registered reads as blank.
    QCOMPARE(lookup.Value(QString()).trimmed(), QString());
}

void TestFBRegistry::damagedHiveIsSetAsideNotOverwritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A valid hive holding one value, from which each row builds a damaged file.
    const QByteArray good = "{\"keys\": [{\"name\": \"Software\", \"values\": "
                            "[{\"name\": \"kept\", \"type\": \"sz\", \"data\": \"1\"}]}]}";
    QTest::newRow("one stray byte") << good + "x";
    // Half the bytes, so the JSON ends in the middle of an object.
    QTest::newRow("cut short") << good.left(good.size() / 2);
    // Well-formed JSON, but with an array at the root rather than an object, which counts as
    // damaged.
    QTest::newRow("array at the root") << QByteArray("[" + good + "]");
    // An empty file also counts as damaged and is set aside.
    QTest::newRow("empty file") << QByteArray();
}

void TestFBRegistry::damagedHiveIsSetAsideNotOverwritten()
{
    QFETCH(QByteArray, bytes);
    const QDir store(m_store->path());
    WriteBytes(store.filePath("HKEY_CURRENT_USER.json"), bytes);
    // An earlier damaged hive set aside stays as it was.
    WriteBytes(store.filePath("HKEY_CURRENT_USER.json.damaged-1"), "earlier");

    FBRegistry registry;
    registry.setRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Test"));
    // A damaged hive does not keep the key from opening; the store starts again from an empty
    // hive.
    QVERIFY(registry.IsOpen());
    // Opening the key set the damaged hive aside, under the next free name, before writing.
    QCOMPARE(ReadBytes(store.filePath("HKEY_CURRENT_USER.json.damaged-2")), bytes);
    QCOMPARE(ReadBytes(store.filePath("HKEY_CURRENT_USER.json.damaged-1")), QByteArray("earlier"));
    registry.setValue(QStringLiteral("new"), QStringLiteral("2"));
    QCOMPARE(registry.Value(QStringLiteral("new")), QStringLiteral("2"));
    // Exactly two set-aside files exist, so the later write did not set the fresh hive aside
    // again.
    QCOMPARE(store.entryList({QStringLiteral("*.damaged-*")}, QDir::Files).size(), 2);
}

void TestFBRegistry::twoProcessesWritingLoseNothing()
{
    // Number of values each writer process adds.
    const int each = 100;
    QProcess first;
    QProcess second;
    // TOVEL_REGISTRY_WRITER is a build-defined program given a name prefix and a count. Both are
    // started before either is waited on, so their writes overlap. The children inherit
    // TOVELSTYLE_REGISTRY_DIR and write into this test's store.
    first.start(QStringLiteral(TOVEL_REGISTRY_WRITER), {QStringLiteral("a"), QString::number(each)});
    second.start(QStringLiteral(TOVEL_REGISTRY_WRITER), {QStringLiteral("b"), QString::number(each)});
    // The test's time limit guards both waits.
    QVERIFY(first.waitForFinished(-1));
    QVERIFY(second.waitForFinished(-1));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    FBRegistry registry;
    registry.setRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Race"));
    QList<std::pair<QString, QString>> values;
    registry.GetAllValues(values);
    // Two hundred values means no value written by either process was lost.
    QCOMPARE(values.size(), 2 * each);
}

// Runs the tests with a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(TestFBRegistry)
#include "tst_fbregistry.moc"
