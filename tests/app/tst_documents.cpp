/*
 * Exercises Documents, which opens, creates and saves stylesheets and pages, through a fresh
 * AppState, ScriptedPrompts and FakeWindow that init builds for every test. The prompts object
 * records each message and file dialog and hands back the scripted answers and paths in turn. The
 * fake window records captions and calls, so tests check both the model state and what the user
 * would have seen. File helpers write text in several encodings, change or replace a file as
 * another program would, and run a step without privileges. Several tests use POSIX calls directly
 * to inspect inodes, modes, attributes, access lists, file-size limits and mounts.
 */
#include "FakeWindow.h"
#include "app/AppState.h"
#include "app/DocumentText.h"
#include "app/Documents.h"
#include "app/ProductInfo.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "support/Files.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using Answer = Prompts::Answer;

// These are the expected prompt texts. They are compared verbatim with what ScriptedPrompts
// records, so the spacing after each full stop must match exactly.
const QString kOpenError = QStringLiteral(
    "There was an error opening the file you specified.  You may not be allowed to view this "
    "file, or it may be in use by another program.");
const QString kSaveError = QStringLiteral(
    "There was a problem saving the file.  You may be out of disk space, or you may not be "
    "allowed to save files to the location that you specified.");
const QString kSavePrompt = QStringLiteral(
    "This document has been modified.  Would you like to save it before closing it?");
// This is the save filter for a document without an extension of its own. saveAsDialogAndFilters
// expects an entry for the document's extension in front of it.
const QString kUntitledFilter =
    QStringLiteral("All stylesheet files|*.css;*.html;*.htm;*.ht?|All files (*.*)|*.*");
const QString kKeptBytes = QStringLiteral(
    "This file holds bytes that are not valid in its encoding.  TovelStyle keeps them as they "
    "are and writes them back unchanged.");
const QString kChangedOnSave = QStringLiteral(
    "The file has been changed by another program. Overwrite it, or reload it (your changes are "
    "lost), or cancel?");
const QString kChangedOnReturn = QStringLiteral(
    "The file has been changed by another program.  Do you want to reload it?  Your changes are "
    "lost if you do.");

// Emits the low size bytes of value in the chosen order. For 0xFEFF with size 2, big-endian gives
// FE then FF (shifts of 8, then 0), and little-endian gives FF then FE.
QByteArray Unit(char32_t value, int size, bool bigEndian)
{
    QByteArray out;
    for (int k = 0; k < size; ++k)
        out += char(value >> (8 * (bigEndian ? size - 1 - k : k)));
    return out;
}

// The mark comes first, then one two-byte unit per QChar, so a character beyond the first plane
// comes out as its surrogate pair.
QByteArray Utf16(const QString &text, bool bigEndian)
{
    QByteArray out(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (QChar c : text)
        out += Unit(c.unicode(), 2, bigEndian);
    return out;
}

QByteArray Utf32(const QString &text, bool bigEndian)
{
    QByteArray out = Unit(0xFEFF, 4, bigEndian);
    // toUcs4 joins surrogate pairs, so each character takes one four-byte unit.
    for (char32_t c : text.toUcs4())
        out += Unit(c, 4, bigEndian);
    return out;
}

// Another program's save: other bytes, and a modification time of its own.
void ChangeOnDisk(const QString &path, const QByteArray &bytes, time_t seconds = 1600000000)
{
    WriteBytes(path, bytes);
    // UTIME_OMIT keeps the access time. The modification time is set to the given moment, which
    // differs from the time the file had when the document read it.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {seconds, 123456789}};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Another program's save by renaming a new file over the old one: the same size and the same
// modification time, only the file is another.
void ReplaceOnDisk(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat old{};
    QCOMPARE(::stat(name.constData(), &old), 0);
    const QString other = path + QStringLiteral(".new");
    WriteBytes(other, ReadBytes(path));
    // The copy gets the old st_mtim, nanoseconds included, and the same bytes, so only the inode
    // tells the two files apart.
    const struct timespec times[2] = {{0, UTIME_OMIT}, old.st_mtim};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0), 0);
    // rename puts the new file under the old name in one step.
    QCOMPARE(::rename(QFile::encodeName(other).constData(), name.constData()), 0);
}

struct stat StatOf(const QString &path)
{
    struct stat st{};
    // A failed stat reports inode 0, so a missing file never matches a real inode.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_ino = 0;
    return st;
}

// Runs a step as a user without privileges, who is bound by the folder's permissions (root is
// not): in a child process when the test runs as root. True when the step reported success.
bool RunUnprivileged(const QString &folder, const std::function<bool()> &step)
{
    const QByteArray name = QFile::encodeName(folder);
    // When not running as root, removing write permission from the folder is enough, and the step
    // runs in this process.
    if (geteuid() != 0) {
        chmod(name.constData(), 0555);
        const bool ok = step();
        chmod(name.constData(), 0755);
        return ok;
    }
    const uid_t nobody = 65534;
    // As root, every entry and the folder are handed to uid and gid 65534, so the child after
    // dropping privileges owns the files it must write. Mode 0555 still keeps that child from
    // creating anything in the folder.
    for (const QString &entry : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (chown(QFile::encodeName(QDir(folder).filePath(entry)).constData(), nobody, nobody) != 0)
            return false;
    }
    if (chown(name.constData(), nobody, nobody) != 0 || chmod(name.constData(), 0555) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        // The group is dropped before the user, because after setuid the process could no longer
        // change it; exit code 2 marks a failed drop.
        if (setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(2);
        // The child works on copies of the test's objects. Only the step's result, passed as the
        // exit code, and its changes on disk reach the parent; _exit skips destructors of objects
        // the parent still owns.
        _exit(step() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The folder mode is restored in both branches, so the temporary directory is writable again
    // afterwards.
    chmod(name.constData(), 0755);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newDocumentIsUntitledAndClean();
    void openReadsStylesAndTitle();
    void openTreatsExtensionsAsTheyAre_data();
    void openTreatsExtensionsAsTheyAre();
    void openFailureLeavesAnEmptyDocument_data();
    void openFailureLeavesAnEmptyDocument();
    void openWithUnsavedChangesAsksFirst();
    void savedFilesKeepTheBytesOfUntouchedText_data();
    void savedFilesKeepTheBytesOfUntouchedText();
    void encodingsAndLineBreaksComeBackAsTheyWere_data();
    void encodingsAndLineBreaksComeBackAsTheyWere();
    void newDocumentsUseLineFeeds();
    void stylesheetMentioningPageTagsStaysAStylesheet();
    void saveKeepsModeOwnerAndHardLinks();
    void saveWhereNoNewFileMayBeCreated();
    void querySaveChanges_data();
    void querySaveChanges();
    void saveAsDialogAndFilters_data();
    void saveAsDialogAndFilters();
    void saveAsChangesTheDocumentKind();
    void dialogsStartInTheDocumentsFolder();
    void failedSaveReportsAndAsksForAnotherPlace();
    void failedWriteLeavesTheOldFile_data();
    void failedWriteLeavesTheOldFile();
    void decodeAndEncodeKeepEveryByte_data();
    void decodeAndEncodeKeepEveryByte();
    void keptBytesAreToldOnceAndWrittenBack_data();
    void keptBytesAreToldOnceAndWrittenBack();
    void saveAfterAnOutsideChange_data();
    void saveAfterAnOutsideChange();
    void returnToTheWindowOffersToReload_data();
    void returnToTheWindowOffersToReload();
    void watchFollowsTheFile();
    void saveKeepsExtendedAttributes();
    void saveKeepsTheAccessList();
    void mountPointsAreRecognised_data();
    void mountPointsAreRecognised();
    void saveOverABindMountedFile();

private:
    // Absolute path of a name inside this test's temporary directory.
    QString Path(const QString &name) const { return m_dir->filePath(name); }
    // Opens by path, so no open dialog is shown.
    void Open(const QString &path) { m_docs->OpenDocument(path); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    ScriptedPrompts m_prompts;
    FakeWindow m_window;
    // Documents receives m_state and m_prompts at construction and m_window through setWindow;
    // cleanup resets it before the state it was given.
    std::unique_ptr<Documents> m_docs;
};

void TestDocuments::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<AppState>();
    // The prompts and window are reassigned in place, so every test starts with empty records in
    // the same objects Documents is given.
    m_prompts = ScriptedPrompts();
    m_window = FakeWindow();
    m_docs = std::make_unique<Documents>(*m_state, m_prompts);
    m_docs->setWindow(&m_window);
    // Every test starts from a new untitled document. The calls this makes are cleared so that
    // each test sees only its own.
    QVERIFY(m_docs->NewDocument());
    m_window.calls.clear();
}

void TestDocuments::cleanup()
{
    // Documents goes first, then its state, and the temporary directory holding the test's files
    // goes last.
    m_docs.reset();
    m_state.reset();
    m_dir.reset();
}

void TestDocuments::newDocumentIsUntitledAndClean()
{
    WriteBytes(Path("page.html"), "<html><head><style>h1{color:red}</style></head></html>");
    Open(Path("page.html"));
    // Marked clean, so NewDocument replaces the page without a save prompt, as the last check
    // requires.
    m_state->DocumentModified = false;
    m_window.calls.clear();

    QVERIFY(m_docs->NewDocument());
    QCOMPARE(m_state->DocumentPath, QString());
    QCOMPARE(m_state->DocumentModified, false);
    QCOMPARE(m_state->DocumentIsHtml, false);
    QCOMPARE(m_state->HostPrefix, QString());
    QCOMPARE(m_state->HostSuffix, QString());
    QCOMPARE(m_state->CurrentStyleSheet->Count(), 0);
    QCOMPARE(m_state->CurrentStyle, nullptr);
    QCOMPARE(m_window.caption, QStringLiteral("TovelStyle"));
    // The window hears of the replacement first, then its code box, style list and selection are
    // refreshed, in exactly this order.
    QCOMPARE(m_window.calls, (QStringList{"DocumentReplaced", "ClearCodeBox", "UpdateStyleList",
                                          "UpdateSelection"}));
    QVERIFY(m_prompts.shown.isEmpty());
}

void TestDocuments::openReadsStylesAndTitle()
{
    WriteBytes(Path("a.css"), "h1 {color: red}\r\np {margin: 0}\r\n");
    // An empty path makes OpenDocument show its dialog, and the dialog returns this scripted path.
    m_prompts.paths = {Path("a.css")};
    m_docs->OpenDocument(QString());

    QCOMPARE(m_prompts.dialogs.size(), 1);
    QCOMPARE(m_prompts.dialogs[0].save, false);
    QCOMPARE(m_prompts.dialogs[0].title, QStringLiteral("Open stylesheet"));
    // The filter alternates labels and semicolon-separated patterns, all joined by bars; *.ht?
    // matches any four-letter extension that starts with ht.
    QCOMPARE(m_prompts.dialogs[0].filter,
             QStringLiteral("All stylesheet files|*.css;*.html;*.htm;*.ht?|Cascading Style Sheets "
                            "(*.css)|*.css|Web pages (*.html, *.htm)|*.html;*.htm;*.ht?|All files "
                            "(*.*)|*.*"));
    QCOMPARE(m_state->DocumentPath, Path("a.css"));
    QCOMPARE(m_state->CurrentStyleSheet->Count(), 2);
    QCOMPARE(m_state->CurrentStyleSheet->Style("h1")->Style(u"color"), QStringLiteral("red"));
    QCOMPARE(m_window.caption, QStringLiteral("a.css - TovelStyle"));
    // Only the last four calls are compared, so any earlier window calls made by the open are left
    // out.
    QCOMPARE(m_window.calls.mid(m_window.calls.size() - 4),
             (QStringList{"DocumentReplaced", "ClearCodeBox", "UpdateStyleList",
                          "UpdateSelection"}));

    // A cancelled open dialog changes nothing.
    m_docs->OpenDocument(QString());
    // The one scripted path has already been used, so this dialog returns none and the open stops.
    QCOMPARE(m_state->DocumentPath, Path("a.css"));
    QCOMPARE(m_state->CurrentStyleSheet->Count(), 2);
}

void TestDocuments::openTreatsExtensionsAsTheyAre_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("html");
    QTest::newRow("upper-case page") << "page.HTM" << true;
    QTest::newRow("htx") << "page.htx" << true;
    QTest::newRow("stylesheet") << "site.css" << false;
    QTest::newRow("no extension") << "plain" << false;
    QTest::newRow("dot in the folder only") << "site.html/readme" << true;
}

void TestDocuments::openTreatsExtensionsAsTheyAre()
{
    QFETCH(QString, relative);
    QFETCH(bool, html);
    // Creates the parent folder first, which the row with a nested path needs.
    QVERIFY(QDir().mkpath(QFileInfo(Path(relative)).path()));
    WriteBytes(Path(relative), "<html><head><style>h1{color:red}</style></head></html>");
    Open(Path(relative));
    QCOMPARE(m_state->DocumentIsHtml, html);
    // Whichever way the file is read, the single rule in it is found.
    QCOMPARE(m_state->CurrentStyleSheet->Count(), 1);
}

void TestDocuments::openFailureLeavesAnEmptyDocument_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing file") << "missing.css";
    QTest::newRow("folder") << "folder.css";
    // The quotes and the space belong to one file name here, which does not exist; it is not split
    // into two paths.
    QTest::newRow("two quoted paths as one") << "\"a.css\" \"b.css\"";
    // Neither may be read: a pipe waits for a writer for ever, a device never ends.
    QTest::newRow("pipe") << "pipe.css";
    // An absolute path, used as it stands by the Open call below.
    QTest::newRow("device") << "/dev/zero";
}

void TestDocuments::openFailureLeavesAnEmptyDocument()
{
    QFETCH(QString, relative);
    QVERIFY(QDir(m_dir->path()).mkdir("folder.css"));
    // The folder and the pipe are made for every row; only the row that names one of them uses it.
    QCOMPARE(mkfifo(QFile::encodeName(Path("pipe.css")).constData(), 0600), 0);
    WriteBytes(Path("old.css"), "h1 {color: red}");
    Open(Path("old.css"));
    // A clean earlier document, so the failed open adds no save prompt and must leave an empty
    // untitled document in its place.
    m_state->DocumentModified = false;

    Open(relative.startsWith(u'/') ? relative : Path(relative));
    QCOMPARE(m_prompts.Texts(), QStringList{kOpenError});
    QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Critical);
    QCOMPARE(m_prompts.shown[0].buttons, Prompts::Buttons::Ok);
    QCOMPARE(m_prompts.shown[0].title, QStringLiteral("TovelStyle"));
    QCOMPARE(m_state->DocumentPath, QString());
    QCOMPARE(m_state->DocumentModified, false);
    QCOMPARE(m_state->CurrentStyleSheet->Count(), 0);
    QCOMPARE(m_window.caption, QStringLiteral("TovelStyle"));
}

void TestDocuments::openWithUnsavedChangesAsksFirst()
{
    WriteBytes(Path("a.css"), "h1 {color: red}");
    WriteBytes(Path("b.css"), "p {margin: 0}");
    Open(Path("a.css"));
    // A real edit plus the modified flag, so the cancelled case can prove the edit survives.
    m_state->CurrentStyleSheet->Style("h1")->setStyle("color", u"blue");
    m_state->DocumentModified = true;

    // Cancel: the old document stays, unchanged and modified.
    m_prompts.answers = {Answer::Cancel};
    Open(Path("b.css"));
    QCOMPARE(m_prompts.Texts(), QStringList{kSavePrompt});
    QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Question);
    QCOMPARE(m_prompts.shown[0].buttons, Prompts::Buttons::YesNoCancel);
    // Yes is the default answer, so pressing Enter saves.
    QCOMPARE(m_prompts.shown[0].defaultAnswer, Answer::Yes);
    QCOMPARE(m_state->DocumentPath, Path("a.css"));
    QVERIFY(m_state->DocumentModified);
    QCOMPARE(m_state->CurrentStyleSheet->Style("h1")->Style(u"color"), QStringLiteral("blue"));

    // No: the changes are dropped and the other file opens.
    m_prompts.answers = {Answer::No};
    Open(Path("b.css"));
    QCOMPARE(m_state->DocumentPath, Path("b.css"));
    QCOMPARE(m_state->DocumentModified, false);
    // Answering No discards the edit without writing, so the file on disk still holds red.
    QVERIFY(ReadBytes(Path("a.css")).contains("red"));
}

void TestDocuments::savedFilesKeepTheBytesOfUntouchedText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // start is the exact beginning the saved file must have; kept lists byte runs that must appear
    // unchanged somewhere in it.
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArrayList>("kept");
    const QByteArray page = "<html><head><title>Caf\xC3\xA9 \xE2\x98\x95</title><style>\r\n"
                            "h1 {font-family: \"Ol\xC3\xA1\"}\r\n"
                            "</style></head><body>Gr\xC3\xBC\xC3\x9F" "e</body></html>\r\n";
    QTest::newRow("UTF-8 page with accents")
        << "page.html" << page
        << QByteArray("<html><head><title>Caf\xC3\xA9 \xE2\x98\x95</title><style>")
        << QByteArrayList{"</style></head><body>Gr\xC3\xBC\xC3\x9F" "e</body></html>\r\n",
                          "\"Ol\xC3\xA1\""};
    // The rule is written back in the generated form, with two spaces before the brace, while the
    // Latin-1 values keep their single bytes.
    QTest::newRow("Latin-1 stylesheet")
        << "latin.css" << QByteArray("p {content: \"\xE9t\xE9\"; font-family: Caf\xE9}\r\n")
        << QByteArray("p  {\r\ncontent:") << QByteArrayList{"\"\xE9t\xE9\"", "Caf\xE9"};
    QTest::newRow("byte-order mark")
        << "bom.css" << QByteArray("\xEF\xBB\xBFh1 {color: red; font-family: \xC3\x89" "cole}")
        << QByteArray("\xEF\xBB\xBFh1") << QByteArrayList{"\xC3\x89" "cole"};
}

void TestDocuments::savedFilesKeepTheBytesOfUntouchedText()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, start);
    QFETCH(QByteArrayList, kept);
    WriteBytes(Path(name), bytes);
    Open(Path(name));
    m_state->DocumentModified = true;
    m_docs->SaveDocument();
    QCOMPARE(m_state->DocumentModified, false);
    QVERIFY(m_prompts.shown.isEmpty());

    const QByteArray saved = ReadBytes(Path(name));
    QVERIFY2(saved.startsWith(start), saved.toPercentEncoding().constData());
    for (const QByteArray &part : kept)
        QVERIFY2(saved.contains(part), part.constData());
    // The byte-order mark is neither added nor dropped: the saved file holds as many as the
    // original.
    QCOMPARE(saved.count("\xEF\xBB\xBF"), bytes.count("\xEF\xBB\xBF"));

    // Opened and saved again, nothing changes any more.
    Open(Path(name));
    m_docs->SaveDocument();
    QCOMPARE(ReadBytes(Path(name)), saved);
}

void TestDocuments::encodingsAndLineBreaksComeBackAsTheyWere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("content"); // set on the first style before saving, when not empty
    QTest::addColumn<QByteArray>("saved");

    const QString rule = QStringLiteral("h1 {color: red}\n");
    // This is the expected generated form: two spaces before the brace, then one property per line
    // with a tab after its colon.
    const QString written = QStringLiteral("h1  {\ncolor:\tred;\ncontent:\t\"\u20AC\";\n}\n");
    QTest::newRow("UTF-16 little-endian")
        << "le.css" << Utf16(rule, false) << "\"\u20AC\"" << Utf16(written, false);
    QTest::newRow("UTF-16 big-endian")
        << "be.css" << Utf16(rule, true) << "\"\u20AC\"" << Utf16(written, true);
    QTest::newRow("UTF-32 little-endian")
        << "le32.css" << Utf32(rule, false) << "\"\u20AC\"" << Utf32(written, false);
    QTest::newRow("UTF-32 big-endian")
        << "be32.css" << Utf32(rule, true) << "\"\u20AC\"" << Utf32(written, true);
    // The euro sign is written as a byte of the file's own encoding. U+2615 and U+1F600 have no
    // byte there and become CSS escapes: a backslash, the hex code point and one ending space.
    // That is why two spaces follow the first escape.
    QTest::newRow("Windows-1252 quotes stay, new characters are escaped")
        << "w.css" << QByteArray("p {font-family: \x93" "Caf\xE9\x94}\r\n")
        << QString::fromUtf16(u"\"\u20AC \u2615 \U0001F600\"")
        << QByteArray("p  {\r\ncontent:\t\"\x80 \\2615  \\1F600 \";\r\n"
                      "font-family:\t\x93" "Caf\xE9\x94;\r\n}\r\n");
    // Bytes that the encoding leaves undefined are read in and written back unchanged.
    QTest::newRow("Windows-1252 undefined bytes")
        << "u.css" << QByteArray("p {x: \x81\x8D\x8F\x90\x9D}\r\n") << ""
        << QByteArray("p  {\r\nx:\t\x81\x8D\x8F\x90\x9D;\r\n}\r\n");
    QTest::newRow("line feeds stay line feeds")
        << "lf.css" << QByteArray("h1 {color: red}\np {margin: 0}\n") << ""
        << QByteArray("h1  {\ncolor:\tred;\n}\n\np  {\nmargin:\t0;\n}\n");
    QTest::newRow("CR LF stays CR LF")
        << "crlf.css" << QByteArray("h1 {color: red}\r\n") << ""
        << QByteArray("h1  {\r\ncolor:\tred;\r\n}\r\n");
    // The text around the style block keeps its mixed line breaks, while the block itself is
    // written with line feeds.
    QTest::newRow("page with line feeds keeps its own text")
        << "lf.html"
        << QByteArray("<html><head><style>\nh1{color:red}\n</style></head>\r\n<body></body>\n")
        << ""
        << QByteArray("<html><head><style>\n\nh1  {\ncolor:\tred;\n}\n\n"
                      "</style></head>\r\n<body></body>\n");
}

void TestDocuments::encodingsAndLineBreaksComeBackAsTheyWere()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, content);
    QFETCH(QByteArray, saved);
    WriteBytes(Path(name), bytes);
    Open(Path(name));
    QVERIFY(m_prompts.shown.isEmpty());
    // Index 1 is the first style, the one the content column refers to.
    StyleObject *first = m_state->CurrentStyleSheet->Style(1);
    QVERIFY(first);
    if (name == QLatin1String("w.css"))
        QCOMPARE(first->Style(u"font-family"), QString::fromUtf16(u"\u201CCaf\u00E9\u201D"));
    if (!content.isEmpty())
        first->setStyle(QStringLiteral("content"), content);
    m_state->DocumentModified = true;
    m_docs->SaveDocument();
    QVERIFY(m_prompts.shown.isEmpty());
    QCOMPARE(ReadBytes(Path(name)), saved);

    // Read and written again, the bytes stay.
    Open(Path(name));
    m_docs->SaveDocument();
    QCOMPARE(ReadBytes(Path(name)), saved);
}

void TestDocuments::newDocumentsUseLineFeeds()
{
    // An untitled document with one style and no path, so SaveDocument must ask for a path.
    m_state->CurrentStyleSheet->Add(QStringLiteral("h1"))->setStyle(QStringLiteral("color"), u"red");
    m_prompts.paths = {Path("new.css"), Path("new.html")};
    // The untitled save uses the first scripted path, and the Save As that follows uses the
    // second.
    m_docs->SaveDocument();
    QCOMPARE(ReadBytes(Path("new.css")), QByteArray("h1  {\ncolor:\tred;\n}\n"));
    m_docs->SaveDocumentAs();
    const QByteArray page = ReadBytes(Path("new.html"));
    // A page made from a stylesheet starts from the new-page template, and none of it contains a
    // carriage return.
    QVERIFY(page.startsWith("<html><head><title>TovelStyle</title><style>\n\nh1  {\n"));
    // The template's link target comes from ProductInfo::ProductPage, so the expected text is
    // built from it.
    QVERIFY(page.endsWith("</style></head><body>\nThis page was created with <a href="
                          + ProductInfo::ProductPage().toUtf8()
                          + ">TovelStyle</a>, by Fernbrook Software.\n</body></html>"));
    QVERIFY(!page.contains('\r'));
}

void TestDocuments::stylesheetMentioningPageTagsStaysAStylesheet()
{
    // Page tags that appear only inside a comment and a quoted value must not make the file count
    // as a page.
    const QByteArray text = "/* put a link to this file before </head>, not a <style> block */\n"
                            "h1 {content: \"</style>\"}\n";
    WriteBytes(Path("notes.css"), text);
    Open(Path("notes.css"));
    QCOMPARE(m_state->CurrentStyleSheet->Count(), 1);
    QCOMPARE(m_state->CurrentStyleSheet->Style("h1")->Style(u"content"),
             QStringLiteral("\"</style>\""));
    m_docs->SaveDocument();
    // The leading comment is kept, followed by a blank line before the generated rule.
    QCOMPARE(ReadBytes(Path("notes.css")),
             QByteArray("/* put a link to this file before </head>, not a <style> block */\n\n"
                        "h1  {\ncontent:\t\"</style>\";\n}\n"));
}

void TestDocuments::saveKeepsModeOwnerAndHardLinks()
{
    const QString path = Path("a.css");
    WriteBytes(path, "h1 {color: red}\n");
    // A mode other than the usual default, so a save that dropped the old mode would show up here.
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0640), 0);
    const bool root = geteuid() == 0;
    // Only root may hand the file to uid 65534, so the ownership checks below run only then.
    if (root)
        QCOMPARE(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    Open(path);
    m_state->CurrentStyleSheet->Style("h1")->setStyle(QStringLiteral("color"), u"blue");
    m_docs->SaveDocument();
    QVERIFY(m_prompts.shown.isEmpty());
    QCOMPARE(ReadBytes(path), QByteArray("h1  {\ncolor:\tblue;\n}\n"));
    // The name may now point to a new inode, but the mode, and for root the owner, must be those
    // of the old file.
    const struct stat replaced = StatOf(path);
    QCOMPARE(replaced.st_mode & 07777, mode_t(0640));
    if (root) {
        QCOMPARE(replaced.st_uid, uid_t(65534));
        QCOMPARE(replaced.st_gid, gid_t(65534));
    }

    // A file with a second name is written in place, so both names see the new text.
    QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(Path("b.css")).constData()), 0);
    m_state->CurrentStyleSheet->Style("h1")->setStyle(QStringLiteral("color"), u"green");
    m_docs->SaveDocument();
    QVERIFY(m_prompts.shown.isEmpty());
    QCOMPARE(ReadBytes(Path("b.css")), QByteArray("h1  {\ncolor:\tgreen;\n}\n"));
    // The same inode under both names proves the text went into the existing file rather than a
    // renamed new one, and the link count stays 2.
    QCOMPARE(StatOf(Path("b.css")).st_ino, StatOf(path).st_ino);
    QCOMPARE(StatOf(path).st_nlink, nlink_t(2));
}

void TestDocuments::saveWhereNoNewFileMayBeCreated()
{
    // The folder takes no new file, but the file itself may be written.
    const QString path = Path("a.css");
    WriteBytes(path, "h1 {color: red}\n");
    Open(path);
    m_state->CurrentStyleSheet->Style("h1")->setStyle(QStringLiteral("color"), u"blue");
    m_state->DocumentModified = true;
    // The save runs as an unprivileged user in a folder with mode 0555. Its checks on the
    // in-memory state travel back as the step's result.
    const bool saved = RunUnprivileged(m_dir->path(), [this] {
        m_docs->SaveDocument();
        return m_prompts.shown.isEmpty() && !m_state->DocumentModified;
    });
    QVERIFY(saved);
    QCOMPARE(ReadBytes(path), QByteArray("h1  {\ncolor:\tblue;\n}\n"));
    // Only the document is left in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"a.css"});
}

void TestDocuments::querySaveChanges_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("savePath");
    // stop is what QuerySaveChanges returns, true when the caller must not go on; saved says the
    // edit must then be on disk.
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("saved");

    QTest::newRow("clean: no prompt") << false << true << Answer::Yes << "" << false << false;
    QTest::newRow("cancel") << true << true << Answer::Cancel << "" << true << false;
    QTest::newRow("no") << true << true << Answer::No << "" << false << false;
    QTest::newRow("yes, titled") << true << true << Answer::Yes << "" << false << true;
    QTest::newRow("yes, untitled, saved") << true << false << Answer::Yes << "new.css" << false
                                          << true;
    QTest::newRow("yes, untitled, dialog cancelled")
        << true << false << Answer::Yes << "" << true << false;
    // Saving into a folder that does not exist fails, the save dialog that follows gets no path,
    // and so the query stops.
    QTest::newRow("yes, save fails, dialog cancelled")
        << true << true << Answer::Yes << "" << true << false;
}

void TestDocuments::querySaveChanges()
{
    QFETCH(bool, modified);
    QFETCH(bool, titled);
    QFETCH(Answer, answer);
    QFETCH(QString, savePath);
    QFETCH(bool, stop);
    QFETCH(bool, saved);
    WriteBytes(Path("a.css"), "h1 {color: red}");
    Open(Path("a.css"));
    m_state->CurrentStyleSheet->Style("h1")->setStyle("color", u"blue");
    m_state->DocumentModified = modified;
    if (!titled)
        m_state->DocumentPath.clear();
    // The failing row is picked out by its tag, since no data column marks it.
    if (QByteArray(QTest::currentDataTag()).contains("save fails"))
        m_state->DocumentPath = Path("no-such-folder/a.css");
    m_prompts.answers = {answer};
    if (!savePath.isEmpty())
        m_prompts.paths = {Path(savePath)};

    QCOMPARE(m_docs->QuerySaveChanges(), stop);
    // A prompt is shown exactly when the document was modified.
    QCOMPARE(m_prompts.shown.isEmpty(), !modified);
    QCOMPARE(m_state->DocumentModified, modified && !saved);
    if (saved) {
        // An untitled save writes wherever the dialog pointed, and a titled one rewrites a.css.
        const QString written = savePath.isEmpty() ? Path("a.css") : Path(savePath);
        QVERIFY(ReadBytes(written).contains("blue"));
    }
}

void TestDocuments::saveAsDialogAndFilters_data()
{
    QTest::addColumn<QString>("documentPath");
    QTest::addColumn<QString>("defaultExtension");
    QTest::addColumn<QString>("filter");
    QTest::newRow("untitled") << "" << "css" << kUntitledFilter;
    // The default extension keeps the path's case, while the filter label is upper case and its
    // pattern lower case.
    QTest::newRow("mixed case") << "/site/site.Htm" << "Htm"
                                << "HTM files|*.htm|" + kUntitledFilter;
    // Without an extension both are empty, leaving a label that begins with a space and the
    // pattern *.
    QTest::newRow("no dot") << "/site/plain" << "" << " files|*.|" + kUntitledFilter;
    // A dot in a folder name is no extension of the file.
    QTest::newRow("dotted folder") << "/tmp/my.site/style" << "" << " files|*.|" + kUntitledFilter;
    QTest::newRow("dotted folder and file") << "/tmp/my.site/page.htm" << "htm"
                                            << "HTM files|*.htm|" + kUntitledFilter;
}

void TestDocuments::saveAsDialogAndFilters()
{
    QFETCH(QString, documentPath);
    QFETCH(QString, defaultExtension);
    QFETCH(QString, filter);
    m_state->DocumentPath = documentPath;
    m_state->DocumentModified = true;
    // A caption that only this test sets, so any caption change by the cancelled save would show.
    m_window.caption = QStringLiteral("before");
    // For an untitled document a plain save opens the dialog itself; for a titled one only Save As
    // does.
    if (documentPath.isEmpty())
        m_docs->SaveDocument();
    else
        m_docs->SaveDocumentAs();
    QCOMPARE(m_prompts.dialogs.size(), 1);
    QCOMPARE(m_prompts.dialogs[0].save, true);
    QCOMPARE(m_prompts.dialogs[0].title, QStringLiteral("Save stylesheet"));
    QCOMPARE(m_prompts.dialogs[0].defaultExtension, defaultExtension);
    QCOMPARE(m_prompts.dialogs[0].filter, filter);
    // Cancelled: nothing changes.
    QCOMPARE(m_state->DocumentPath, documentPath);
    QVERIFY(m_state->DocumentModified);
    QCOMPARE(m_window.caption, QStringLiteral("before"));
}

void TestDocuments::saveAsChangesTheDocumentKind()
{
    const QByteArray page = "<html><head><style>h1{color:red}</style></head><body>x</body></html>";
    WriteBytes(Path("page.html"), page);

    // A page saved as a stylesheet loses its surroundings.
    Open(Path("page.html"));
    m_prompts.paths = {Path("x.css")};
    // Saving under a .css name turns the document into a stylesheet, and the caption follows the
    // new name.
    m_docs->SaveDocumentAs();
    QCOMPARE(m_state->DocumentIsHtml, false);
    QCOMPARE(ReadBytes(Path("x.css")), QByteArray("h1  {\r\ncolor:\tred;\r\n}\r\n"));
    QCOMPARE(m_window.caption, QStringLiteral("x.css - TovelStyle"));

    // A stylesheet saved as a page is wrapped in the new-page template.
    m_prompts.paths = {Path("x.html")};
    m_docs->SaveDocumentAs();
    // Saved under an .html name, the stylesheet becomes a page again, wrapped in the template with
    // CR LF line breaks like its rule.
    QVERIFY(m_state->DocumentIsHtml);
    const QByteArray wrapped = ReadBytes(Path("x.html"));
    QVERIFY(wrapped.startsWith("<html><head><title>TovelStyle</title><style>"));
    QVERIFY(wrapped.contains("h1  {\r\ncolor:\tred;\r\n}"));
    QVERIFY(wrapped.contains("</style></head><body>\r\nThis page was created with <a href="));
    QVERIFY(wrapped.endsWith(">TovelStyle</a>, by Fernbrook Software.\r\n</body></html>"));

    // A page saved under another page name keeps its own surroundings.
    Open(Path("page.html"));
    m_prompts.paths = {Path("y.htm")};
    m_docs->SaveDocumentAs();
    const QByteArray kept = ReadBytes(Path("y.htm"));
    QVERIFY(kept.startsWith("<html><head><style>"));
    QVERIFY(kept.endsWith("</style></head><body>x</body></html>"));
}

void TestDocuments::dialogsStartInTheDocumentsFolder()
{
    QVERIFY(QDir(m_dir->path()).mkpath("first"));
    QVERIFY(QDir(m_dir->path()).mkpath("second"));
    WriteBytes(Path("first/a.css"), "h1 {color: red}");
    WriteBytes(Path("second/b.css"), "p {color: red}");
    // Folder of the most recent dialog, whether open or save.
    const auto lastFolder = [this] { return m_prompts.dialogs.last().folder; };

    // Nothing used yet: the dialog chooses.
    m_docs->OpenDocument(QString());
    QCOMPARE(lastFolder(), QString());

    // Without a document path, the folder last used, also by a file opened without a dialog.
    Open(Path("first/a.css"));
    QVERIFY(m_docs->NewDocument());
    m_docs->OpenDocument(QString());
    QCOMPARE(lastFolder(), Path("first"));

    // With one, both dialogs start in the document's folder.
    m_prompts.paths = {Path("second/b.css")};
    m_docs->OpenDocument(QString());
    QCOMPARE(m_state->DocumentPath, Path("second/b.css"));
    // No path is scripted for this dialog, so it is cancelled; only its starting folder is
    // checked.
    m_docs->SaveDocumentAs();
    QCOMPARE(lastFolder(), Path("second"));
    m_docs->OpenDocument(QString());
    QCOMPARE(lastFolder(), Path("second"));

    // A folder chosen in a dialog is remembered even when the file there cannot be opened.
    m_prompts.paths = {Path("first/missing.css")};
    m_docs->OpenDocument(QString());
    // The file is missing, so the open fails and the document is left untitled.
    QCOMPARE(m_state->DocumentPath, QString());
    m_docs->SaveDocumentAs();
    QCOMPARE(lastFolder(), Path("first"));
}

void TestDocuments::failedSaveReportsAndAsksForAnotherPlace()
{
    WriteBytes(Path("a.css"), "h1 {color: red}");
    Open(Path("a.css"));
    // The document now points into a folder that does not exist, so the write must fail.
    m_state->DocumentPath = Path("no-such-folder/a.css");
    m_state->DocumentModified = true;
    m_window.calls.clear();
    m_docs->SaveDocument();
    QCOMPARE(m_prompts.Texts(), QStringList{kSaveError});
    QVERIFY(!m_window.calls.contains(QStringLiteral("DocumentSaved")));
    QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Critical);
    QCOMPARE(m_prompts.shown[0].title, QStringLiteral("Cannot save file"));
    // The save dialog follows at once; cancelling it leaves the document untitled and
    // modified, and the title as it was.
    QCOMPARE(m_prompts.dialogs.size(), 1);
    // The dialog offers css, the extension of the failed path.
    QCOMPARE(m_prompts.dialogs[0].defaultExtension, QStringLiteral("css"));
    QCOMPARE(m_state->DocumentPath, QString());
    QVERIFY(m_state->DocumentModified);
    QCOMPARE(m_window.caption, QStringLiteral("a.css - TovelStyle"));
}

void TestDocuments::failedWriteLeavesTheOldFile_data()
{
    QTest::addColumn<bool>("secondName");
    QTest::newRow("replaced by a new file") << false;
    // A file with a second name is written in place; room for the new text is reserved first.
    QTest::newRow("written in place") << true;
}

void TestDocuments::failedWriteLeavesTheOldFile()
{
    // The old file is small; the new text is larger than the file-size limit, so writing it
    // fails part way, whoever runs the test, and it fails before the old text is touched.
    QFETCH(bool, secondName);
    const QByteArray old = "h1 {color: red}";
    WriteBytes(Path("a.css"), old);
    if (secondName)
        QCOMPARE(link(QFile::encodeName(Path("a.css")).constData(),
                      QFile::encodeName(Path("b.css")).constData()), 0);
    Open(Path("a.css"));
    // 200 rules, each written with its selector and the property color set to blue, come to
    // thousands of bytes. That is far past the 1024-byte limit set below, while the old 15-byte
    // file stays under it.
    for (int i = 0; i < 200; ++i)
        m_state->CurrentStyleSheet->Add(QStringLiteral(".rule%1").arg(i))->setStyle("color", u"blue");
    m_state->DocumentModified = true;

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised back afterwards without privileges.
    small.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    m_docs->SaveDocument();
    // Limit and handler are restored before the first check, since a failing QCOMPARE returns from
    // the test at once.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(m_prompts.Texts(), QStringList{kSaveError});
    // The failed write left the old bytes in place, under both names when there are two.
    QCOMPARE(ReadBytes(Path("a.css")), old);
    const QStringList names = secondName ? QStringList{"a.css", "b.css"} : QStringList{"a.css"};
    // No extra file remains in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), names);
    if (secondName)
        QCOMPARE(ReadBytes(Path("b.css")), old);
}

namespace {

// Kept bytes as they stand in decoded text.
QString Kept(std::initializer_list<int> bytes)
{
    // Each byte b is carried as the lone low surrogate 0xDC00 + b, so 0xE9 becomes 0xDCE9 and all
    // 256 byte values fall between 0xDC00 and 0xDCFF.
    QString text;
    for (const int byte : bytes)
        text += QChar(char16_t(0xDC00 + byte));
    return text;
}

} // namespace

void TestDocuments::decodeAndEncodeKeepEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    // kept says whether some bytes could not be decoded and are carried as such surrogates.
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("text");
    using E = TextEncoding;
    const QString euro = QStringLiteral("\u20AC");
    const QString grin = QString::fromUtf16(u"\U0001F600");
    const QByteArray grinUtf8 = "\xF0\x9F\x98\x80";
    const QByteArray euroUtf8 = "\xE2\x82\xAC";

    // Empty input counts as UTF-8 without a mark.
    QTest::newRow("empty") << QByteArray() << E::Utf8 << false << QString();
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 " + grinUtf8) << E::Utf8 << false
                           << QString(QStringLiteral("caf\u00E9 ") + grin);
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBFh1") << E::Utf8WithBom << false
                                << QStringLiteral("h1");
    // Only the first mark is taken as the mark; the second is U+FEFF in the text.
    QTest::newRow("a second UTF-8 mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFh1") << E::Utf8WithBom << false
        << QStringLiteral("\uFEFFh1");
    // Two valid UTF-8 characters stand against two stray bytes, so UTF-8 wins and the strays
    // become kept bytes. The overlong, surrogate, out-of-range and cut-short rows below likewise
    // pair each count of valid characters with as many invalid bytes.
    QTest::newRow("stray Latin-1 bytes among as many UTF-8 characters")
        << QByteArray("caf\xC3\xA9 \xE9t\xE9 \xC3\xA9") << E::Utf8 << true
        << QString(QStringLiteral("caf\u00E9 ") + Kept({0xE9}) + u't' + Kept({0xE9})
                   + QStringLiteral(" \u00E9"));
    QTest::newRow("stray byte after a UTF-8 mark")
        << QByteArray("\xEF\xBB\xBFp \xE9") << E::Utf8WithBom << true
        << QString(QStringLiteral("p ") + Kept({0xE9}));
    QTest::newRow("overlong form") << QByteArray("\xC3\xA9\xC3\xA9\xC0\xAF") << E::Utf8 << true
                                   << QString(QStringLiteral("\u00E9\u00E9") + Kept({0xC0, 0xAF}));
    QTest::newRow("encoded surrogate")
        << QByteArray(euroUtf8 + euroUtf8 + euroUtf8 + "\xED\xA0\x80") << E::Utf8 << true
        << QString(euro + euro + euro + Kept({0xED, 0xA0, 0x80}));
    QTest::newRow("beyond U+10FFFF")
        << QByteArray(grinUtf8 + grinUtf8 + grinUtf8 + grinUtf8 + "\xF4\x90\x80\x80") << E::Utf8
        << true << QString(grin + grin + grin + grin + Kept({0xF4, 0x90, 0x80, 0x80}));
    QTest::newRow("sequence cut short at the end")
        << QByteArray("\xC3\xA9\xC3\xA9\xE2\x82") << E::Utf8 << true
        << QString(QStringLiteral("\u00E9\u00E9") + Kept({0xE2, 0x82}));
    QTest::newRow("Latin-1") << QByteArray("caf\xE9") << E::Windows1252 << false
                             << QStringLiteral("caf\u00E9");
    // One valid UTF-8 character stands against two stray bytes, so the whole file is read as
    // Windows-1252 and nothing is kept.
    QTest::newRow("more stray bytes than UTF-8 characters")
        << QByteArray("\xC3\xA9\xE9\xE9") << E::Windows1252 << false
        << QStringLiteral("\u00C3\u00A9\u00E9\u00E9");
    // The undefined Windows-1252 bytes decode to code points of the same value, so they round-trip
    // without kept bytes.
    QTest::newRow("Windows-1252 quotes and undefined bytes")
        << QByteArray("\x93\x81\x8D\x8F\x90\x9D\x94") << E::Windows1252 << false
        << QStringLiteral("\u201C\u0081\u008D\u008F\u0090\u009D\u201D");
    // A fixture file read while the data is built; the expected text is its bytes read as Latin-1.
    QFile latin1(QStringLiteral(TOVEL_FIXTURES "/hljs-dracula-latin1.css"));
    QVERIFY(latin1.open(QIODevice::ReadOnly));
    const QByteArray latin1Bytes = latin1.readAll();
    QTest::newRow("Latin-1 stylesheet") << latin1Bytes << E::Windows1252 << false
                                        << QString::fromLatin1(latin1Bytes);

    QTest::newRow("UTF-16 LE") << Utf16(QStringLiteral("h1 ") + grin, false) << E::Utf16LE << false
                               << QString(QStringLiteral("h1 ") + grin);
    QTest::newRow("UTF-16 BE") << Utf16(QStringLiteral("h1 ") + euro, true) << E::Utf16BE << false
                               << QString(QStringLiteral("h1 ") + euro);
    // A mark with nothing after it still names the encoding, and the text is empty.
    QTest::newRow("UTF-16 BE mark alone") << QByteArray("\xFE\xFF") << E::Utf16BE << false
                                          << QString();
    // A trailing single byte cannot form a unit, so it is kept.
    QTest::newRow("UTF-16 LE of odd length") << QByteArray(Utf16(QStringLiteral("h1"), false) + "A")
                                             << E::Utf16LE << true
                                             << QString(QStringLiteral("h1") + Kept({0x41}));
    QTest::newRow("UTF-16 BE of odd length") << QByteArray(Utf16(QStringLiteral("h1"), true) + '\0')
                                             << E::Utf16BE << true
                                             << QString(QStringLiteral("h1") + Kept({0x00}));
    QTest::newRow("UTF-16 mark and one byte") << QByteArray("\xFF\xFE" "A") << E::Utf16LE
                                              << true << Kept({0x41});
    // The unpaired high surrogate's two bytes are kept, and the A after it decodes normally.
    QTest::newRow("UTF-16 lone high surrogate")
        << QByteArray("\xFF\xFE\x00\xD8" "A\x00", 6) << E::Utf16LE << true
        << QString(Kept({0x00, 0xD8}) + u'A');
    // With no full unit after it, the surrogate's bytes and the odd byte are all kept.
    QTest::newRow("UTF-16 lone high surrogate before an odd byte")
        << QByteArray("\xFF\xFE\x00\xD8" "A", 5) << E::Utf16LE << true
        << Kept({0x00, 0xD8, 0x41});
    QTest::newRow("UTF-16 lone low surrogate") << QByteArray("\xFE\xFF\xDC\x41") << E::Utf16BE
                                               << true << Kept({0xDC, 0x41});
    // A low surrogate before a high one is no pair, so all four bytes are kept.
    QTest::newRow("UTF-16 pair in the wrong order")
        << QByteArray("\xFF\xFE\x00\xDE\x3D\xD8", 6) << E::Utf16LE << true
        << Kept({0x00, 0xDE, 0x3D, 0xD8});

    QTest::newRow("UTF-32 LE") << Utf32(QStringLiteral("h1 ") + grin, false) << E::Utf32LE << false
                               << QString(QStringLiteral("h1 ") + grin);
    QTest::newRow("UTF-32 BE") << Utf32(QStringLiteral("h1 ") + grin, true) << E::Utf32BE << false
                               << QString(QStringLiteral("h1 ") + grin);
    // The UTF-32 mark is also a UTF-16 mark and a NUL; the longer mark wins.
    QTest::newRow("UTF-32 LE mark alone") << QByteArray("\xFF\xFE\x00\x00", 4) << E::Utf32LE
                                          << false << QString();
    // Each invalid four-byte unit is kept as four bytes.
    QTest::newRow("UTF-32 beyond U+10FFFF and a surrogate")
        << QByteArray(Utf32(QStringLiteral("a"), false) + QByteArray("\x00\x00\x11\x00\x00\xD8\x00\x00", 8))
        << E::Utf32LE << true
        << QString(u'a' + Kept({0x00, 0x00, 0x11, 0x00, 0x00, 0xD8, 0x00, 0x00}));
    QTest::newRow("UTF-32 cut short") << QByteArray(Utf32(QStringLiteral("a"), true) + QByteArray("\0\0A", 3))
                                      << E::Utf32BE << true
                                      << QString(u'a' + Kept({0x00, 0x00, 0x41}));
}

void TestDocuments::decodeAndEncodeKeepEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, kept);
    QFETCH(QString, text);
    // foundKept starts at the opposite of the expected value, so its check proves
    // DecodeDocumentText wrote it.
    TextEncoding found = TextEncoding::Utf8;
    bool foundKept = !kept;
    const QString decoded = DecodeDocumentText(bytes, &found, &foundKept);
    QCOMPARE(found, encoding);
    QCOMPARE(foundKept, kept);
    QCOMPARE(decoded, text);
    // Encoding the decoded text in the found encoding must give back every input byte, kept bytes
    // included.
    QCOMPARE(EncodeDocumentText(decoded, found), bytes);
}

void TestDocuments::keptBytesAreToldOnceAndWrittenBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved"); // after content: "€" is set on h1
    const QString euro = QStringLiteral("\u20AC");
    // The new euro sign is written as UTF-8, and the stray byte goes back as its single byte.
    QTest::newRow("stray Latin-1 byte in UTF-8")
        << "a.css" << QByteArray("h1 {content: \"\xC3\xA9\"; font-family: Caf\xE9}\n")
        << QByteArray("h1  {\ncontent:\t\"\xE2\x82\xAC\";\nfont-family:\tCaf\xE9;\n}\n");
    // Read as Windows-1252 the mark would become three letters of the selector.
    QTest::newRow("stray Latin-1 byte after a UTF-8 mark")
        << "b.css" << QByteArray("\xEF\xBB\xBFh1 {font-family: Caf\xE9}\r\n")
        << QByteArray("\xEF\xBB\xBFh1  {\r\ncontent:\t\"\xE2\x82\xAC\";\r\n"
                      "font-family:\tCaf\xE9;\r\n}\r\n");
    // The odd byte stays last, after the text that follows the style block.
    QTest::newRow("UTF-16 page with an odd last byte")
        << "c.html"
        << QByteArray(Utf16(QStringLiteral("<style>\nh1 {color: red}\n</style>\n"), false) + "A")
        << QByteArray(Utf16(QStringLiteral("<style>\n\nh1  {\ncolor:\tred;\n"
                                           "content:\t\"\u20AC\";\n}\n\n</style>\n"),
                            false)
                      + "A");
}

void TestDocuments::keptBytesAreToldOnceAndWrittenBack()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    WriteBytes(Path(name), bytes);
    Open(Path(name));
    // The kept-bytes notice comes with the open.
    QCOMPARE(m_prompts.Texts(), QStringList{kKeptBytes});
    QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Information);
    QCOMPARE(m_prompts.shown[0].buttons, Prompts::Buttons::Ok);
    QCOMPARE(m_prompts.shown[0].title, QStringLiteral("TovelStyle"));
    StyleObject *h1 = m_state->CurrentStyleSheet->Style(QStringLiteral("h1"));
    QVERIFY(h1);

    // A character the user types is written in the file's encoding, the kept bytes as they were.
    h1->setStyle(QStringLiteral("content"), QStringLiteral("\"\u20AC\""));
    m_state->DocumentModified = true;
    m_docs->SaveDocument();
    // Saving shows nothing new, so the notice is not repeated.
    QCOMPARE(m_prompts.shown.size(), 1);
    QCOMPARE(ReadBytes(Path(name)), saved);

    m_prompts.shown.clear();
    // Opening the saved file again shows the notice again, since the file still holds the kept
    // byte.
    Open(Path(name));
    QCOMPARE(m_prompts.Texts(), QStringList{kKeptBytes});
    m_docs->SaveDocument();
    QCOMPARE(ReadBytes(Path(name)), saved);
}

void TestDocuments::saveAfterAnOutsideChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QString>("color"); // of h1 in the document afterwards
    QTest::addColumn<bool>("modified");
    // Our saved form and the other program's text, to compare with the file afterwards.
    const QByteArray ours = "h1  {\ncolor:\tblue;\n}\n";
    const QByteArray theirs = "h1 {color: green}\n";
    QTest::newRow("changed, overwrite") << "rewrite" << Answer::Overwrite << true << ours
                                        << "blue" << false;
    QTest::newRow("changed, reload") << "rewrite" << Answer::Reload << true << theirs << "green"
                                     << false;
    QTest::newRow("changed, cancel") << "rewrite" << Answer::Cancel << true << theirs << "blue"
                                     << true;
    // Only the inode differs, yet the save still asks.
    QTest::newRow("replaced, same time and size") << "replace" << Answer::Overwrite << true
                                                  << ours << "blue" << false;
    // A deleted file is simply written again, without asking.
    QTest::newRow("deleted") << "delete" << Answer::Cancel << false << ours << "blue" << false;
    QTest::newRow("unchanged") << "none" << Answer::Cancel << false << ours << "blue" << false;
}

void TestDocuments::saveAfterAnOutsideChange()
{
    QFETCH(QString, change);
    QFETCH(Answer, answer);
    QFETCH(bool, asked);
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, color);
    QFETCH(bool, modified);
    const QString path = Path("a.css");
    WriteBytes(path, "h1 {color: red}\n");
    Open(path);
    m_state->CurrentStyleSheet->Style("h1")->setStyle(QStringLiteral("color"), u"blue");
    m_state->DocumentModified = true;
    if (change == QLatin1String("rewrite"))
        ChangeOnDisk(path, "h1 {color: green}\n");
    else if (change == QLatin1String("replace"))
        ReplaceOnDisk(path);
    else if (change == QLatin1String("delete"))
        QVERIFY(QFile::remove(path));

    m_prompts.answers = {answer};
    // Calls are cleared so the checks below see only what this save did.
    m_window.calls.clear();
    m_docs->SaveDocument();
    QCOMPARE(m_prompts.Texts(), asked ? QStringList{kChangedOnSave} : QStringList());
    // The window hears that the document as it stands is the saved one, or that the one read
    // again took its place (its history starts again either way).
    const bool reloaded = asked && answer == Answer::Reload;
    QCOMPARE(m_window.calls.contains(QStringLiteral("DocumentSaved")), !modified && !reloaded);
    QCOMPARE(m_window.calls.contains(QStringLiteral("DocumentReplaced")), reloaded);
    if (asked) {
        QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Exclamation);
        QCOMPARE(m_prompts.shown[0].buttons, Prompts::Buttons::OverwriteReloadCancel);
        QCOMPARE(m_prompts.shown[0].title, QStringLiteral("TovelStyle"));
        // Cancel is the default, so Enter alone neither overwrites nor reloads.
        QCOMPARE(m_prompts.shown[0].defaultAnswer, Answer::Cancel);
    }
    QCOMPARE(ReadBytes(path), onDisk);
    QCOMPARE(m_state->CurrentStyleSheet->Style("h1")->Style(u"color"), color);
    QCOMPARE(m_state->DocumentModified, modified);
    QCOMPARE(m_state->DocumentPath, path);

    // Written or read again, the file on disk is the document's own: the next save asks only
    // when it was cancelled, and then the caller of the save-changes prompt stops.
    m_prompts.shown.clear();
    // Yes answers the save prompt. Cancel answers a second prompt about the outside change, which
    // only the row cancelled earlier still triggers.
    m_prompts.answers = {Answer::Yes, Answer::Cancel};
    m_state->DocumentModified = true;
    // In that row alone, QuerySaveChanges stops and the document stays modified.
    QCOMPARE(m_docs->QuerySaveChanges(), modified);
    QCOMPARE(m_prompts.Texts().contains(kChangedOnSave), modified);
    QCOMPARE(m_state->DocumentModified, modified);
}

void TestDocuments::returnToTheWindowOffersToReload_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("modified");
    QTest::newRow("changed, reload") << "rewrite" << Answer::Yes << true << "green" << false;
    QTest::newRow("changed, keep the edits") << "rewrite" << Answer::No << true << "blue" << true;
    // A deleted file offers nothing to reload, so the edits stay and the document remains
    // modified.
    QTest::newRow("deleted") << "delete" << Answer::Yes << false << "blue" << true;
    // Our own save must not count as an outside change on return.
    QTest::newRow("saved by us") << "save" << Answer::Yes << false << "blue" << false;
}

void TestDocuments::returnToTheWindowOffersToReload()
{
    QFETCH(QString, change);
    QFETCH(Answer, answer);
    QFETCH(bool, asked);
    QFETCH(QString, color);
    QFETCH(bool, modified);
    const QString path = Path("a.css");
    WriteBytes(path, "h1 {color: red}\n");
    Open(path);
    m_state->CurrentStyleSheet->Style("h1")->setStyle(QStringLiteral("color"), u"blue");
    m_state->DocumentModified = true;
    if (change == QLatin1String("rewrite"))
        ChangeOnDisk(path, "h1 {color: green}\n");
    else if (change == QLatin1String("delete"))
        QVERIFY(QFile::remove(path));
    else
        m_docs->SaveDocument();
    QVERIFY(m_prompts.shown.isEmpty());

    // What the watcher reports, then the window's return to the front.
    const auto comeBack = [this] {
        // Tells Documents what the file watcher would report.
        m_docs->FileWatch().Changed();
        m_docs->WindowActivated();
    };
    // The single scripted answer is for this first return; the later returns get theirs below.
    m_prompts.answers = {answer};
    comeBack();
    QCOMPARE(m_prompts.Texts(), asked ? QStringList{kChangedOnReturn} : QStringList());
    if (asked) {
        QCOMPARE(m_prompts.shown[0].icon, Prompts::Icon::Question);
        QCOMPARE(m_prompts.shown[0].buttons, Prompts::Buttons::YesNo);
        QCOMPARE(m_prompts.shown[0].title, QStringLiteral("TovelStyle"));
        // Enter alone keeps the edits.
        QCOMPARE(m_prompts.shown[0].defaultAnswer, Answer::No);
    }
    QCOMPARE(m_state->CurrentStyleSheet->Style("h1")->Style(u"color"), color);
    QCOMPARE(m_state->DocumentModified, modified);

    // The same change is not asked about twice; the next one is.
    m_prompts.shown.clear();
    comeBack();
    QVERIFY(m_prompts.shown.isEmpty());
    // A different time from the first change's default, so this counts as a new change.
    ChangeOnDisk(path, "h1 {color: navy}\n", 1700000000);
    m_prompts.answers = {Answer::No};
    comeBack();
    QCOMPARE(m_prompts.Texts(), QStringList{kChangedOnReturn});
}

void TestDocuments::watchFollowsTheFile()
{
    const QString folder = QFileInfo(Path("a.css")).absolutePath();
    const auto watched = [this] {
        QStringList paths = m_docs->FileWatch().WatchedPaths();
        paths.sort();
        return paths;
    };
    WriteBytes(Path("a.css"), "h1 {color: red}\n");
    Open(Path("a.css"));
    // Both the folder and the file are watched; the list is sorted so their order does not matter.
    QCOMPARE(watched(), (QStringList{folder, Path("a.css")}));

    // Our save puts a new file in the old one's place; that one is watched.
    const ino_t before = StatOf(Path("a.css")).st_ino;
    m_state->DocumentModified = true;
    m_docs->SaveDocument();
    // A new inode confirms that the save replaced the file.
    QVERIFY(StatOf(Path("a.css")).st_ino != before);
    QCOMPARE(watched(), (QStringList{folder, Path("a.css")}));

    // Deleted, the file is not watched; made again, it is.
    QVERIFY(QFile::remove(Path("a.css")));
    // Changed makes the watch look at the disk again.
    m_docs->FileWatch().Changed();
    QCOMPARE(watched(), QStringList{folder});
    WriteBytes(Path("a.css"), "h1 {color: red}\n");
    m_docs->FileWatch().Changed();
    QCOMPARE(watched(), (QStringList{folder, Path("a.css")}));

    m_prompts.paths = {Path("b.css")};
    m_docs->SaveDocumentAs();
    QCOMPARE(watched(), (QStringList{folder, Path("b.css")}));
    QVERIFY(m_docs->NewDocument());
    // A new untitled document watches nothing.
    QCOMPARE(watched(), QStringList());
}

void TestDocuments::saveKeepsExtendedAttributes()
{
    const QString path = Path("a.css");
    const QByteArray name = QFile::encodeName(path);
    WriteBytes(path, "h1 {color: red}\n");
    // File systems without user attributes skip the test rather than fail it.
    if (setxattr(name.constData(), "user.tovel.origin", "kept", 4, 0) != 0)
        QSKIP("This file system takes no user attributes");
    const ino_t before = StatOf(path).st_ino;
    Open(path);
    m_state->CurrentStyleSheet->Style("h1")->setStyle(QStringLiteral("color"), u"blue");
    m_docs->SaveDocument();
    QVERIFY(m_prompts.shown.isEmpty());
    QCOMPARE(ReadBytes(path), QByteArray("h1  {\ncolor:\tblue;\n}\n"));
    // A new file took the old one's place, and its attribute.
    QVERIFY(StatOf(path).st_ino != before);
    char value[16] = {};
    const ssize_t size = getxattr(name.constData(), "user.tovel.origin", value, sizeof value);
    // A failed getxattr returns -1, and qMax turns that into an empty value instead of a negative
    // length.
    QCOMPARE(QByteArray(value, int(qMax<ssize_t>(size, 0))), QByteArray("kept"));
}

void TestDocuments::saveKeepsTheAccessList()
{
    const QString setfacl = QStandardPaths::findExecutable(QStringLiteral("setfacl"));
    const QString getfacl = QStandardPaths::findExecutable(QStringLiteral("getfacl"));
    // Both tools are needed: setfacl to add entries and getfacl to read the list back.
    if (setfacl.isEmpty() || getfacl.isEmpty())
        QSKIP("setfacl and getfacl are not installed");
    const QString path = Path("a.css");
    WriteBytes(path, "h1 {color: red}\n");
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0640), 0);
    // Entries for uid and gid 65534, a user and group other than the file's own.
    if (QProcess::execute(setfacl, {QStringLiteral("-m"), QStringLiteral("u:65534:rw-,g:65534:r--"),
                                    path}) != 0)
        QSKIP("This file system has no access control lists");
    const auto accessList = [&] {
        QProcess process;
        // Numeric ids and no header, so the output depends only on the entries.
        process.start(getfacl, {QStringLiteral("--omit-header"), QStringLiteral("--numeric"), path});
        return process.waitForFinished() ? process.readAllStandardOutput() : QByteArray();
    };
    const QByteArray before = accessList();
    QVERIFY2(before.contains("user:65534:rw-") && before.contains("group:65534:r--"),
             before.constData());
    // Inode and mode before the save, compared afterwards.
    const struct stat old = StatOf(path);

    Open(path);
    m_state->CurrentStyleSheet->Style("h1")->setStyle(QStringLiteral("color"), u"blue");
    m_docs->SaveDocument();
    QVERIFY(m_prompts.shown.isEmpty());
    QCOMPARE(ReadBytes(path), QByteArray("h1  {\ncolor:\tblue;\n}\n"));
    // A new inode replaced the file, yet its access list and mode are the old ones.
    QVERIFY(StatOf(path).st_ino != old.st_ino);
    QCOMPARE(accessList(), before);
    QCOMPARE(StatOf(path).st_mode & 07777, old.st_mode & 07777);
}

void TestDocuments::mountPointsAreRecognised_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("mountPoint");
    QTest::newRow("a file") << "a.css" << false;
    QTest::newRow("a missing file") << "missing.css" << false;
    QTest::newRow("a folder") << "folder" << false;
    // Only the root folder is a mount point here; a missing path is simply not one.
    QTest::newRow("the root folder") << "/" << true;
}

void TestDocuments::mountPointsAreRecognised()
{
    QFETCH(QString, path);
    QFETCH(bool, mountPoint);
    // The file and folder used by the rows, made for every row.
    WriteBytes(Path("a.css"), "h1 {color: red}\n");
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(IsMountPoint(path.startsWith(u'/') ? path : Path(path)), mountPoint);
}

void TestDocuments::saveOverABindMountedFile()
{
    // A file bound over another takes no file renamed over it; it is written in place, and the
    // bound file is what changes.
    if (geteuid() != 0)
        QSKIP("Mounting needs root");
    const QString source = Path("source.css");
    const QString target = Path("target.css");
    const QByteArray written = "h1  {\ncolor:\tblue;\n}\n";
    WriteBytes(source, "h1 {color: red}\n");
    WriteBytes(target, "p {margin: 0}\n");
    // The mount is made in a child, so it never affects the parent.
    const pid_t child = fork();
    // Mounts are made private before binding, which keeps the bind out of the parent's namespace.
    // Exit code 77 marks any setup failure, and the parent turns it into a skip.
    if (child == 0) {
        // A mount namespace of the child's own, so the mount ends with it.
        if (unshare(CLONE_NEWNS) != 0
            || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(),
                     nullptr, MS_BIND, nullptr) != 0)
            _exit(77);
        // IsMountPoint must see the bind on target and not on source.
        bool ok = IsMountPoint(target) && !IsMountPoint(source);
        Open(target);
        m_state->CurrentStyleSheet->Style("h1")->setStyle(QStringLiteral("color"), u"blue");
        m_state->DocumentModified = true;
        m_docs->SaveDocument();
        // Besides the state and the new text, the folder must hold no extra file.
        ok = ok && m_prompts.shown.isEmpty() && !m_state->DocumentModified
             && ReadBytes(target) == written
             && QDir(m_dir->path()).entryList(QDir::Files)
                    == QStringList({"source.css", "target.css"});
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        QSKIP("Mounting is not permitted here");
    // Any other exit means the child's checks failed.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Outside the child's namespace the write shows in source, the bound file, and target still
    // holds its own text.
    QCOMPARE(ReadBytes(source), written);
    QCOMPARE(ReadBytes(target), QByteArray("p {margin: 0}\n"));
}

QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"
