/*
 * Tests how the preview page is built and where it is written. PreviewPage fills an HTML template
 * from the current style and escapes text so it cannot leave its place in the page. It writes the
 * result to a preview file that only its owner may read. init creates a style sheet and calls
 * Startup::PreparePreview on a fresh temporary folder, which records the preview file in
 * PreviewFilePath. FakeWindow records each address it is sent to, and RecordingDesktop records
 * what ShellOpen hands the desktop. Further tests cover the start-up sweep of stale preview files,
 * the path taken from the command line and the lookup of the help file.
 */
#include "FakeWindow.h"
#include "app/AppState.h"
#include "app/Desktop.h"
#include "app/PreviewPage.h"
#include "app/ShellOpen.h"
#include "app/Startup.h"
#include "model/StyleSheetObject.h"
#include "support/Files.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records each URL instead of opening it. Browser opens go through the same list, and starting a
// program always fails.
class RecordingDesktop : public Desktop
{
public:
    QStringList opened;
    bool OpenUrl(const QString &url) override
    {
        opened.append(url);
        return true;
    }
    bool OpenInBrowser(const QString &url) override { return OpenUrl(url); }
    bool StartProgram(const QString &, const QStringList &) override { return false; }
    QString ClipboardText() const override { return {}; }
};

} // namespace

class TestPreviewPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void resourcesHoldTheirExactLines_data();
    void resourcesHoldTheirExactLines();
    void stylePreviewFillsTheTemplate();
    void ruleInsideAGroupNamesItsCondition();
    void documentTextCannotBreakOutOfThePage();
    void baseAddressIsTheDocumentFolder_data();
    void baseAddressIsTheDocumentFolder();
    void noStyleShowsTheWelcomePage();
    void previewFileIsExclusiveAndUnique();
    void previewIsNotWrittenThroughALink();
    void previewFileIsMadeOnlyInAnExistingTemporaryFolder();
    void stalePreviewFilesGoAtStart();
    void wholeCharactersAndOnlyTheTemplatesMarkers();
    void stripQuotes_data();
    void stripQuotes();
    void helpFilePath_data();
    void helpFilePath();
    void shellOpenTellsFilesFromAddresses();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    ScriptedPrompts m_prompts;
    FakeWindow m_window;
};

void TestPreviewPage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<AppState>();
    // A fresh FakeWindow each test clears the addresses recorded before.
    m_window = FakeWindow();
    // A sheet must exist before styles can be added; PreparePreview then creates the preview file
    // in the test's folder and records it in PreviewFilePath.
    m_state->CurrentStyleSheet = std::make_unique<StyleSheetObject>(*m_state, m_prompts);
    Startup::PreparePreview(*m_state, m_dir->path());
}

void TestPreviewPage::cleanup()
{
    // The state goes before the folder holding its preview file.
    m_state.reset();
    m_dir.reset();
}

void TestPreviewPage::resourcesHoldTheirExactLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // Each row gives a resource, its total line count, a line number counted from 1, and that
    // line's exact text.
    QTest::newRow("template title") << "PreviewWindow" << 21 << 2
                                    << "<html><head><title>TovelStyle preview: <!--NAMEOFSTYLE--></title>";
    QTest::newRow("template rule") << "PreviewWindow" << 21 << 6 << ".QZPreview  <!--STYLEDEFINITION-->";
    QTest::newRow("template base") << "PreviewWindow" << 21 << 9 << "<base href=\"<!--STYLESHEETFOLDER-->\" />";
    QTest::newRow("template sample")
        << "PreviewWindow" << 21 << 12 << "<div class=\"QZPreview\">Sample of <!--NAMEOFSTYLE--></div>";
    QTest::newRow("template end") << "PreviewWindow" << 21 << 21 << "</body></html>";
    QTest::newRow("welcome title") << "Welcome" << 27 << 2 << "<html><head><title>Welcome to TovelStyle</title>";
    QTest::newRow("welcome blanks") << "Welcome" << 27 << 10 << "  ";
    QTest::newRow("welcome rule")
        << "Welcome" << 27 << 24
        << "just want some help getting started, use the <b>Help</b> menu or press <b>F1</b>.";
}

void TestPreviewPage::resourcesHoldTheirExactLines()
{
    QFETCH(QString, name);
    QFETCH(int, lines);
    QFETCH(int, line);
    QFETCH(QString, text);
    const QString resource = PreviewPage::LoadResourceText(name, QStringLiteral("File"));
    // The last line also ends in CR LF, so splitting leaves an empty final piece and line numbers
    // map directly to pieces.
    QVERIFY(resource.endsWith(QLatin1String("\r\n")));
    // Every line ends in CR LF, and there is no lone LF.
    QCOMPARE(resource.count(QLatin1String("\r\n")), lines);
    QCOMPARE(resource.count(QLatin1Char('\n')), lines);
    QCOMPARE(resource.split(QStringLiteral("\r\n")).at(line - 1), text);
}

void TestPreviewPage::stylePreviewFillsTheTemplate()
{
    StyleObject *style = m_state->CurrentStyleSheet->Add(QStringLiteral("h1"));
    style->setStyle("color", u"red");
    m_state->CurrentStyle = style;
    // With a current style, the template is filled and the window is sent to the preview file.
    PreviewPage::ShowStylePreview(*m_state, &m_window);

    QCOMPARE(m_window.navigated, QStringList{m_state->PreviewFilePath});
    // Read as Latin-1; the page holds only ASCII, as the escaping test checks.
    const QString page = QString::fromLatin1(ReadBytes(m_state->PreviewFilePath));
    QVERIFY(page.contains("<title>TovelStyle preview: h1</title>"));
    QVERIFY(page.contains("Sample of h1</div>"));
    // Each value is padded to a column after its name, and the block's lines end in CR LF.
    QVERIFY(page.contains(".QZPreview  {\r\n  color:                  red;\r\n  }\r\n"));
    // An untitled document gives an empty base address.
    QVERIFY(page.contains("<base href=\"\" />"));
    // Every template marker has been replaced.
    QVERIFY(!page.contains("<!--"));
    // The base address comes before the style block, which browsers resolve as they read it.
    QVERIFY(page.contains("<html><head><base href=\"\" /><title>"));
    QCOMPARE(page.count("<base "), 1);

    // A style without declarations leaves an empty block.
    style->setStyle("color", u"");
    // Setting color to empty text removes the declaration, leaving the block empty.
    QVERIFY(PreviewPage::StylePreviewText(*m_state).contains(".QZPreview  {\r\n  }\r\n"));

    // A brace in the selector is no part of the definition.
    style->setSelector(QStringLiteral(".a\\{b"));
    style->setStyle("color", u"red");
    // The definition still holds just the declarations, the same as for a plain selector.
    QVERIFY(PreviewPage::StylePreviewText(*m_state).contains(
        ".QZPreview  {\r\n  color:                  red;\r\n  }\r\n"));
}

void TestPreviewPage::ruleInsideAGroupNamesItsCondition()
{
    StyleObject *style = m_state->CurrentStyleSheet->Add(QStringLiteral(".nav"));
    m_state->CurrentStyle = style;
    // No condition is set, so no condition line is written.
    QVERIFY(!PreviewPage::StylePreviewText(*m_state).contains("QZCondition"));
    // The page's title names it for screen readers, which read the web document by it.
    QVERIFY(PreviewPage::StylePreviewText(*m_state).contains("<title>TovelStyle preview: .nav</title>"));
    // The condition holds angle brackets, which must be escaped in the page.
    m_state->CurrentCondition = QStringLiteral("@media (min-width: 768px) and <print>");
    const QString page = PreviewPage::StylePreviewText(*m_state);
    const qsizetype line = page.indexOf(
        "<div class=\"QZCondition\">Inside @media (min-width: 768px) and &lt;print&gt;</div>");
    QVERIFY(line >= 0);
    // The condition line comes before the sample, naming the group the rule sits in.
    QVERIFY(line < page.indexOf("<div class=\"QZPreview\">Sample of .nav</div>"));
}

void TestPreviewPage::documentTextCannotBreakOutOfThePage()
{
    // The selector holds every HTML-special character: angle brackets, ampersand and double quote.
    StyleObject *style = m_state->CurrentStyleSheet->Add(QStringLiteral("a<b>&\"c\""));
    style->setStyle("content", u"\"</style><script>x()</script>\"");
    style->setStyle("font-family", u"\"Caf\u00E9 \u20AC\"");
    m_state->CurrentStyle = style;
    const QString page = PreviewPage::StylePreviewText(*m_state);

    // Both places where the name appears escape it as HTML entities.
    QVERIFY(page.contains("preview: a&lt;b&gt;&amp;&quot;c&quot;</title>"));
    QVERIFY(page.contains("Sample of a&lt;b&gt;&amp;&quot;c&quot;</div>"));
    // The declarations reach CSS unchanged, but cannot close the style element.
    QVERIFY(page.contains("\"<\\/style><script>x()<\\/script>\""));
    QCOMPARE(page.count(QLatin1String("</style>")), 1);
    // Characters beyond ASCII are escaped, so the page's stated character set cannot garble them.
    QVERIFY(page.contains("\"Caf\\e9  \\20ac \""));
    // Every character of the page is below 0x80.
    for (QChar c : page)
        QVERIFY(c.unicode() < 0x80);
}

void TestPreviewPage::baseAddressIsTheDocumentFolder_data()
{
    QTest::addColumn<QString>("documentPath");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("base");
    // Untitled: no folder and an empty base address.
    QTest::newRow("untitled") << "" << "" << "";
    QTest::newRow("saved") << "/site/css/a.css" << "/site/css/" << "file:///site/css/";
    // The folder keeps its characters, while the base address percent-encodes the spaces, the #
    // and the quotes.
    QTest::newRow("odd characters") << "/my site/#1 \"x\"/a.css" << "/my site/#1 \"x\"/"
                                    << "file:///my%20site/%231%20%22x%22/";
    // A file at the root gives no folder, so the base is empty rather than a bare file URL.
    QTest::newRow("root only") << "/a.css" << "" << "";
    // A bare file name has no folder either.
    QTest::newRow("no folder") << "a.css" << "" << "";
}

void TestPreviewPage::baseAddressIsTheDocumentFolder()
{
    QFETCH(QString, documentPath);
    QFETCH(QString, folder);
    QFETCH(QString, base);
    QCOMPARE(PreviewPage::FolderOfPath(documentPath), folder);
    m_state->DocumentPath = documentPath;
    // The new style becomes current so StylePreviewText fills the template.
    m_state->CurrentStyle = m_state->CurrentStyleSheet->Add(QStringLiteral("p"));
    QVERIFY(PreviewPage::StylePreviewText(*m_state).contains("<base href=\"" + base + "\" />"));
}

void TestPreviewPage::noStyleShowsTheWelcomePage()
{
    // With no current style, the welcome resource is written unchanged.
    PreviewPage::ShowStylePreview(*m_state, &m_window);
    QCOMPARE(m_window.navigated, QStringList{m_state->PreviewFilePath});
    QCOMPARE(QString::fromLatin1(ReadBytes(m_state->PreviewFilePath)),
             PreviewPage::LoadResourceText(QStringLiteral("Welcome"), QStringLiteral("File")));
}

void TestPreviewPage::previewFileIsExclusiveAndUnique()
{
    const QString first = m_state->PreviewFilePath;
    // A second file made in the same folder gets a different name.
    const QString second = PreviewPage::CreatePreviewFile(m_dir->path());
    QVERIFY(QFileInfo(first).fileName().startsWith(QLatin1String("QZ-")));
    QVERIFY(first.endsWith(QLatin1String(".html")));
    QVERIFY(QFileInfo::exists(first));
    QVERIFY(first != second);
    // Only its owner may read it.
    QCOMPARE(QFileInfo(first).permissions() & (QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    // A folder that does not exist yields an empty path.
    QVERIFY(PreviewPage::CreatePreviewFile(m_dir->filePath("missing-folder")).isEmpty());

    // Removes the file recorded in PreviewFilePath.
    m_state->DeletePreviewFile();
    QVERIFY(!QFileInfo::exists(first));
}

void TestPreviewPage::previewIsNotWrittenThroughALink()
{
    const QString target = m_dir->filePath("target.txt");
    // Creates an empty target for the link to point at.
    QFile(target).open(QIODevice::WriteOnly);
    QFile::remove(m_state->PreviewFilePath);
    // The preview path is now a symbolic link to target.
    QVERIFY(QFile::link(target, m_state->PreviewFilePath));
    // Writing the welcome page does not follow the link: target stays empty. Afterwards the
    // preview path names a QZ- file that holds the page.
    PreviewPage::ShowWelcomePage(*m_state, &m_window);
    QCOMPARE(ReadBytes(target), QByteArray());

    QVERIFY(QFileInfo(m_state->PreviewFilePath).fileName().startsWith(QLatin1String("QZ-")));
    QVERIFY(ReadBytes(m_state->PreviewFilePath).contains("Welcome to TovelStyle"));

    // A preview file removed, whose name a file of someone else's then takes: that file is
    // neither written nor deleted, and the preview moves to a new file of its own.
    const QString taken = m_state->PreviewFilePath;
    QFile::remove(taken);
    WriteBytes(taken, "someone else's");
    PreviewPage::ShowWelcomePage(*m_state, &m_window);
    QCOMPARE(ReadBytes(taken), QByteArray("someone else's"));
    QVERIFY(m_state->PreviewFilePath != taken);
    QCOMPARE(m_window.navigated.last(), m_state->PreviewFilePath);
    QVERIFY(ReadBytes(m_state->PreviewFilePath).contains("Welcome to TovelStyle"));
    const QString own = m_state->PreviewFilePath;
    QFile::remove(own);
    WriteBytes(own, "another one");
    // A file that took the preview's name after the program's own was removed is left alone by
    // DeletePreviewFile.
    m_state->DeletePreviewFile();
    QCOMPARE(ReadBytes(own), QByteArray("another one"));
}

void TestPreviewPage::previewFileIsMadeOnlyInAnExistingTemporaryFolder()
{
    // An empty or relative folder yields no preview file.
    QVERIFY(PreviewPage::CreatePreviewFile(QString()).isEmpty());
    QVERIFY(PreviewPage::CreatePreviewFile(QStringLiteral("relative")).isEmpty());

    // Started from a folder of its own with a temporary folder that does not exist, the program
    // puts nothing in the folder it was started from.
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    AppState state;
    // The temporary folder given does not exist. The folder the test started from already holds
    // the preview file init made, so a count of one below shows the fallback went elsewhere.
    Startup::PreparePreview(state, m_dir->filePath("gone"));
    // The working folder is restored before any check can fail and return early.
    QVERIFY(QDir::setCurrent(started));
    QVERIFY(!state.PreviewFilePath.isEmpty());
    QVERIFY(QFileInfo(state.PreviewFilePath).isAbsolute());
    QVERIFY(QFileInfo::exists(state.PreviewFilePath));
    QCOMPARE(QDir(m_dir->path()).entryList(QStringList{"QZ-*"}, QDir::Files).size(), 1);
    state.DeletePreviewFile();
    QVERIFY(!QFileInfo::exists(state.PreviewFilePath));
}

void TestPreviewPage::stalePreviewFilesGoAtStart()
{
    const QDir folder(m_dir->path());
    const QDateTime start = QDateTime::currentDateTime();
    // Sets a file's modification time the given number of seconds in the past.
    const auto age = [](const QString &path, int seconds) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                 QFileDevice::FileModificationTime));
    };
    // Left by a TovelStyle that is gone: no one holds it.
    const QString left = folder.filePath("QZ-left1.html");
    WriteBytes(left, "<html></html>");
    age(left, 3600);
    // Held by a running TovelStyle (this one), however old.
    std::unique_ptr<QFile> held;
    // held receives the open file, and while it lives the sweep treats the file as in use, however
    // old it is.
    const QString running = PreviewPage::CreatePreviewFile(folder.path(), &held);
    QVERIFY(!running.isEmpty());
    age(running, 3600);
    // Made after the start, by a TovelStyle starting at the same time, not yet locked.
    const QString starting = folder.filePath("QZ-new1.html");
    WriteBytes(starting, "");
    QFile starting2(starting);
    QVERIFY(starting2.open(QIODevice::ReadWrite));
    // Dated after start, so the sweep leaves it although nothing holds it.
    QVERIFY(starting2.setFileTime(start.addSecs(5), QFileDevice::FileModificationTime));
    starting2.close();
    // Not a preview file, and a link that looks like one.
    const QString other = folder.filePath("other.html");
    WriteBytes(other, "");
    age(other, 3600);
    const QString link = folder.filePath("QZ-link.html");
    // A link named like a preview file, pointing at a file that is not one.
    QVERIFY(QFile::link(other, link));

    // Only the old, unheld QZ- file counts as removed. The link itself is kept, not merely its
    // target.
    QCOMPARE(PreviewPage::RemoveStalePreviewFiles(folder.path(), start), 1);
    QVERIFY(!QFileInfo::exists(left));
    QVERIFY(QFileInfo::exists(running));
    QVERIFY(QFileInfo::exists(starting));
    QVERIFY(QFileInfo::exists(other));
    QVERIFY(QFileInfo(link).isSymLink());

    // Once its owner has let go of it, it is stale too; start-up sweeps the folder it uses.
    held.reset();
    AppState state;
    Startup::PreparePreview(state, folder.path());
    QVERIFY(!QFileInfo::exists(running));
    QVERIFY(QFileInfo::exists(state.PreviewFilePath));
    QVERIFY(QFileInfo::exists(m_state->PreviewFilePath)); // the test's own, held open
    state.DeletePreviewFile();
}

void TestPreviewPage::wholeCharactersAndOnlyTheTemplatesMarkers()
{
    m_state->DocumentPath = m_dir->filePath("a.css");
    // The selector ends in a character beyond the Basic Multilingual Plane, held in QString as a
    // surrogate pair. The content text copies the template's markers.
    StyleObject *style = m_state->CurrentStyleSheet->Add(QStringLiteral("p.\U0001F600"));
    style->setStyle("content", u"\"\U0001F600 <!--STYLESHEETFOLDER--> <!--NAMEOFSTYLE-->\"");
    m_state->CurrentStyle = style;
    const QString page = PreviewPage::StylePreviewText(*m_state);
    // In HTML the whole character becomes one numeric reference, not one per surrogate half.
    QVERIFY(page.contains("Sample of p.&#128512;</div>"));
    // In CSS it becomes one escape, and the marker texts inside the value are not filled in.
    QVERIFY(page.contains("\"\\1f600  <!--STYLESHEETFOLDER--> <!--NAMEOFSTYLE-->\";"));
    // Only the base address gets a file URL; the copied folder marker stays as text.
    QCOMPARE(page.count(QLatin1String("file://")), 1);
}

void TestPreviewPage::stripQuotes_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("path");
    QTest::newRow("none") << "" << "";
    QTest::newRow("blanks") << "   " << "";
    QTest::newRow("quoted with spaces") << "  \"/my docs/a b.css\" " << "/my docs/a b.css";
    QTest::newRow("unquoted with spaces") << "/my docs/a b.css" << "/my docs/a b.css";
    // With two quoted paths only the outermost quotes are stripped, and the inner ones stay in the
    // path.
    QTest::newRow("two quoted paths") << "\"/a.css\" \"/b.css\"" << "/a.css\" \"/b.css";
    QTest::newRow("two quotation marks") << "\"\"" << "";
    // A lone quotation mark leaves nothing.
    QTest::newRow("one quotation mark") << "\"" << "";
    QTest::newRow("leading only") << "\"/a.css" << "/a.css";
    // Blanks inside the quotes are trimmed too.
    QTest::newRow("blanks inside quotes") << "\" /a.css \"" << "/a.css";
    // A relative path is resolved against the given working folder.
    QTest::newRow("relative") << "css/site.css" << "/home/u/site/css/site.css";
    QTest::newRow("relative, quoted") << "\"my css/a.css\"" << "/home/u/site/my css/a.css";
}

void TestPreviewPage::stripQuotes()
{
    QFETCH(QString, arguments);
    QFETCH(QString, path);
    QCOMPARE(Startup::CommandLinePath(arguments, QStringLiteral("/home/u/site")), path);
}

void TestPreviewPage::helpFilePath_data()
{
    // Paths are relative to a folder of the test's own; the installed rows use the layout that
    // cmake --install makes under a prefix.
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("path");
    // TOVEL_INSTALL_BINDIR and TOVEL_INSTALL_HELPDIR are build-defined relative folders joined
    // under a usr prefix.
    const QString bin = QStringLiteral("usr/" TOVEL_INSTALL_BINDIR);
    const QString beside = bin + QStringLiteral("/TovelStyle.html");
    const QString installed = QStringLiteral("usr/" TOVEL_INSTALL_HELPDIR "/TovelStyle.html");
    QTest::newRow("build tree: beside the program")
        << QStringList{"build/TovelStyle.html"} << "build" << "build/TovelStyle.html";
    QTest::newRow("installed: under the data folder") << QStringList{installed} << bin << installed;
    // A page beside the program wins over the installed one.
    QTest::newRow("in both: beside the program") << QStringList{beside, installed} << bin << beside;
    // With no page anywhere, the path still points beside the program.
    QTest::newRow("in neither: beside the program") << QStringList() << bin << beside;
}

void TestPreviewPage::helpFilePath()
{
    QFETCH(QStringList, pages);
    QFETCH(QString, programFolder);
    QFETCH(QString, path);
    const QDir root(m_dir->filePath("root"));
    // The program folder is made even when no page is written, as in the last row.
    QVERIFY(root.mkpath(programFolder));
    for (const QString &page : pages) {
        QVERIFY(root.mkpath(QFileInfo(page).path()));
        WriteBytes(root.filePath(page), "<html></html>");
    }
    // Fills HelpFilePath from the program folder.
    Startup::CompleteHelpFilePath(*m_state, root.filePath(programFolder));
    QCOMPARE(m_state->HelpFilePath, root.filePath(path));
    // A setting that already names a folder stays as it is.
    Startup::CompleteHelpFilePath(*m_state, QStringLiteral("/elsewhere"));
    QCOMPARE(m_state->HelpFilePath, root.filePath(path));
}

void TestPreviewPage::shellOpenTellsFilesFromAddresses()
{
    RecordingDesktop desktop;
    // A local path, even one with a space, is passed on as a file URL; the space stays unencoded
    // in the recorded text.
    ShellOpen(desktop, QStringLiteral("/tmp/QZ-1 2.html"));
    // An address that already has a scheme is passed through as is.
    ShellOpen(desktop, QStringLiteral("https://fernbrook.example/"));
    QCOMPARE(desktop.opened,
             (QStringList{"file:///tmp/QZ-1 2.html", "https://fernbrook.example/"}));
}

// Runs the tests with a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(TestPreviewPage)
#include "tst_previewpage.moc"
