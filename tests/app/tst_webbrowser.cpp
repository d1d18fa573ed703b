// The browser lookup on a desktop laid out by the test: a fake XDG_DATA_DIRS that holds
// TovelStyle's own entry (which claims web pages for "Open with") and a browser's.

#include "app/WebBrowser.h"

#include "support/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Our own id starts with "e" and the browser's with "f", so when both are ranked by name ours
// comes first, which is the case the tests must see past.
const QString kOwn = QStringLiteral("example.fernbrook.TovelStyle.desktop");
const QString kBrowser = QStringLiteral("firefox-esr.desktop");

} // namespace

// Every test gets a fresh desktop, because QtTest calls init before each test function.
class TestWebBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Resetting here means a mimeapps.list, an extra entry or a removed browser left by one test
    // never reaches the next.
    void init();

    void neverAnswersWithOwnEntry();
    void mimeappsDefaultsComeFirst();
    void desktopAnswerIsTakenUnlessItIsOurs();
    void noBrowserGivesNothing();
    void entriesInSubfoldersAndHiddenOnes();
    void commandFromExecLine_data();
    void commandFromExecLine();

private:
    // Writes an entry under data/applications, or under m_data when data is empty, and returns its
    // full path so tests can compare it with what the lookup answers.
    QString Entry(const QString &relativePath, const QByteArray &body, const QString &data = {});
    void MimeApps(const QString &folder, const QByteArray &body);

    // Held by pointer so init can replace it; the old QTemporaryDir removes its tree when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_root;
    // Passed to every WebBrowser call in place of the process environment, so only the variables
    // set in init are seen.
    QProcessEnvironment m_env;
    QString m_data;   // the system's data folder, as /usr/share
    QString m_config; // the user's configuration folder
};

void TestWebBrowser::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_data = m_root->filePath("usr/share");
    m_config = m_root->filePath("home/.config");
    QVERIFY(QDir().mkpath(m_data + "/applications"));
    QVERIFY(QDir().mkpath(m_config));
    // Nothing of the machine's own desktop may take part.
    m_env = QProcessEnvironment();
    m_env.insert("HOME", m_root->filePath("home"));
    m_env.insert("XDG_CONFIG_HOME", m_config);
    // Points at a folder the test never creates, so no system-wide mimeapps.list can be read.
    m_env.insert("XDG_CONFIG_DIRS", m_root->filePath("etc/xdg"));
    m_env.insert("XDG_DATA_HOME", m_root->filePath("home/.local/share"));
    // Only the test's data folder is searched, so the only entries are the ones written through
    // Entry.
    m_env.insert("XDG_DATA_DIRS", m_data);
    // Our entry claims text/html but no URL scheme; the browser claims both the page types and the
    // http and https schemes.
    Entry(kOwn, "[Desktop Entry]\nType=Application\nName=TovelStyle\nExec=tovelstyle %f\n"
                "MimeType=text/css;text/html;\n");
    Entry(kBrowser, "[Desktop Entry]\nType=Application\nName=Firefox ESR\n"
                    "Exec=/usr/lib/firefox-esr/firefox-esr %u\n"
                    "MimeType=text/html;text/xml;x-scheme-handler/http;x-scheme-handler/https;\n");
}

QString TestWebBrowser::Entry(const QString &relativePath, const QByteArray &body, const QString &data)
{
    // For example, Entry("vendor/browser.desktop", body, userData) writes
    // userData/applications/vendor/browser.desktop.
    const QString path = QDir(data.isEmpty() ? m_data : data).filePath("applications/" + relativePath);
    // Creates the subfolders that a nested id needs.
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteBytes(path, body);
    return path;
}

void TestWebBrowser::MimeApps(const QString &folder, const QByteArray &body)
{
    QDir().mkpath(folder);
    WriteBytes(QDir(folder).filePath("mimeapps.list"), body);
}

void TestWebBrowser::neverAnswersWithOwnEntry()
{
    const QString browser = m_data + "/applications/" + kBrowser;
    // Without any default, ranked by name, our entry would be the handler of web pages.
    QCOMPARE(WebBrowser::DefaultHandler("text/html", QString(), m_env), m_data + "/applications/" + kOwn);
    // Naming our id as the one to skip moves the answer to the browser, the only other text/html
    // entry.
    QCOMPARE(WebBrowser::DefaultHandler("text/html", kOwn, m_env), browser);
    QCOMPARE(WebBrowser::DefaultHandler(WebBrowser::SchemeType(), kOwn, m_env), browser);
    QCOMPARE(WebBrowser::Find(QString(), kOwn, m_env), browser);

    // Even when the user made TovelStyle the default for everything web.
    MimeApps(m_config, "[Default Applications]\ntext/html=" + kOwn.toUtf8() + "\n"
                       "x-scheme-handler/https=" + kOwn.toUtf8() + "\nx-scheme-handler/http=" + kOwn.toUtf8() + "\n");
    // The user's list names us for all three web types, yet the lookup still passes over us to the
    // browser.
    QCOMPARE(WebBrowser::Find(QString(), kOwn, m_env), browser);
    // The first argument is the desktop's own answer; when that answer is our id, it is passed
    // over as well.
    QCOMPARE(WebBrowser::Find(kOwn, kOwn, m_env), browser);
    // The letter case of the id does not hide it.
    QCOMPARE(WebBrowser::Find(kOwn.toLower(), kOwn, m_env), browser);
}

void TestWebBrowser::mimeappsDefaultsComeFirst()
{
    // This entry has no Type line and still counts; "chromium" sorts before "firefox-esr", so it
    // wins while no list gives a default.
    const QString chromium = Entry("chromium.desktop", "[Desktop Entry]\nName=Chromium\nExec=chromium %U\n"
                                                       "MimeType=text/html;x-scheme-handler/https;\n");
    QCOMPARE(WebBrowser::Find(QString(), kOwn, m_env), chromium); // by name, when nothing says
    // The system's defaults, and the user's over them.
    MimeApps(m_data + "/applications", "[Default Applications]\nx-scheme-handler/https=" + kBrowser.toUtf8() + "\n");
    // A mimeapps.list in the system's applications folder names the browser for https, which
    // outranks the order by name.
    QCOMPARE(WebBrowser::Find(QString(), kOwn, m_env), m_data + "/applications/" + kBrowser);
    // The user's list overrides the system's; missing.desktop has no entry, so the next id in the
    // same value, chromium.desktop, is taken.
    MimeApps(m_config, "[Default Applications]\nx-scheme-handler/https=missing.desktop;chromium.desktop\n");
    QCOMPARE(WebBrowser::Find(QString(), kOwn, m_env), chromium);
    // A desktop's own list counts before the common one.
    WriteBytes(m_config + "/xfce-mimeapps.list",
               "[Default Applications]\nx-scheme-handler/https=" + kBrowser.toUtf8() + "\n");
    // The desktop's list is named after the desktop in lower case, so "XFCE" selects
    // xfce-mimeapps.list.
    m_env.insert("XDG_CURRENT_DESKTOP", "XFCE");
    QCOMPARE(WebBrowser::Find(QString(), kOwn, m_env), m_data + "/applications/" + kBrowser);
}

void TestWebBrowser::desktopAnswerIsTakenUnlessItIsOurs()
{
    const QString epiphany = Entry("org.gnome.Epiphany.desktop",
                                   "[Desktop Entry]\nName=Web\nExec=epiphany %U\nMimeType=text/html;\n");
    // A trailing newline on the desktop's answer does not stop the id from being found.
    QCOMPARE(WebBrowser::Find("org.gnome.Epiphany.desktop\n", kOwn, m_env), epiphany);
    // When the desktop answers with our own id, the lookup falls back to the browser.
    QCOMPARE(WebBrowser::Find(kOwn, kOwn, m_env), m_data + "/applications/" + kBrowser);
    // An answer naming an id with no entry falls back in the same way.
    QCOMPARE(WebBrowser::Find("gone.desktop", kOwn, m_env), m_data + "/applications/" + kBrowser);
}

void TestWebBrowser::noBrowserGivesNothing()
{
    // With the browser gone, only our own entry claims the web types.
    QVERIFY(QFile::remove(m_data + "/applications/" + kBrowser));
    // The result is empty rather than our own entry.
    QCOMPARE(WebBrowser::Find(QString(), kOwn, m_env), QString());
    QCOMPARE(WebBrowser::Find(kOwn, kOwn, m_env), QString());
}

void TestWebBrowser::entriesInSubfoldersAndHiddenOnes()
{
    // The system browser is removed so that only the nested entry can answer.
    QVERIFY(QFile::remove(m_data + "/applications/" + kBrowser));
    // The user's own data folder comes before the system's; a subfolder adds to the id.
    const QString userData = m_root->filePath("home/.local/share");
    const QString nested = Entry("vendor/browser.desktop",
                                 "[Desktop Entry]\nName=B\nExec=browser %u\nMimeType=x-scheme-handler/https;\n",
                                 userData);
    // The slash in the relative path becomes a dash in the id.
    QCOMPARE(WebBrowser::EntryPath("vendor-browser.desktop", m_env), nested);
    QCOMPARE(WebBrowser::Find(QString(), kOwn, m_env), nested);
    // The user hides it with an entry of the same id.
    Entry("vendor-browser.desktop", "[Desktop Entry]\nName=B\nHidden=true\n", userData);
    // Both files sit in the user's folder under the same id, and the flat one is found first.
    QCOMPARE(WebBrowser::EntryPath("vendor-browser.desktop", m_env), userData + "/applications/vendor-browser.desktop");
    // Because the entry found is Hidden, the search stops there and does not go on to the nested
    // one.
    QCOMPARE(WebBrowser::Find(QString(), kOwn, m_env), QString());
}

void TestWebBrowser::commandFromExecLine_data()
{
    QTest::addColumn<QByteArray>("exec");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("command");
    // The %20 in this URL becomes a space in the path that %f gives.
    const QString page = "file:///usr/share/tovelstyle/help/My%20Help.html";
    const QString path = "/usr/share/tovelstyle/help/My Help.html";
    QTest::newRow("%u") << QByteArray("firefox-esr %u") << page << QStringList{"firefox-esr", page};
    QTest::newRow("%U and options") << QByteArray("chromium --new-window %U") << page
                                    << QStringList{"chromium", "--new-window", page};
    QTest::newRow("%f is a path") << QByteArray("viewer %f") << page << QStringList{"viewer", path};
    QTest::newRow("no code") << QByteArray("lynx") << page << QStringList{"lynx", page};
    QTest::newRow("quoted program") << QByteArray("\"/opt/my browser/run\" \"--x=\\\\\"a\\\\\"\" %u") << page
                                    << QStringList{"/opt/my browser/run", "--x=\"a\"", page};
    // %i, %c and %k expand to nothing, and %% becomes a single %.
    QTest::newRow("other codes go") << QByteArray("web %i %c %k %u 100%%") << page
                                    << QStringList{"web", page, "100%"};
    // An unclosed quote makes the whole line unusable, so the result is an empty list.
    QTest::newRow("broken quote") << QByteArray("\"web %u") << page << QStringList();
    QTest::newRow("empty") << QByteArray("") << page << QStringList();
}

void TestWebBrowser::commandFromExecLine()
{
    QFETCH(QByteArray, exec);
    QFETCH(QString, url);
    QFETCH(QStringList, command);
    // Each row writes the same test.desktop, overwriting the previous row's Exec line.
    const QString entry = Entry("test.desktop", "[Desktop Entry]\nName=T\nExec=" + exec + "\n");
    QCOMPARE(WebBrowser::Command(entry, url), command);
}

// Runs the tests under a QCoreApplication, since no widget is created.
QTEST_GUILESS_MAIN(TestWebBrowser)
#include "tst_webbrowser.moc"
