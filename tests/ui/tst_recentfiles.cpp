// Recent files and the window's placement, kept in the registry store in a folder of the
// test's own (TOVELSTYLE_REGISTRY_DIR), read back by a second start of the program.

#include "app/FBRegistry.h"
#include "support/FakeDesktop.h"
#include "support/Files.h"
#include "support/ScriptedPrompts.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"
#include "ui/main/RecentFiles.h"
#include "ui/main/WindowPlacement.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

// Each test gets a fresh program, a fresh document folder and a fresh registry folder, so nothing
// stored by one test is read by the next.
class TestRecentFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void openedAndSavedFilesComeFirst();
    void keepsEightAndNoTwice();
    void missingFilesAreGreyAndRemovable();
    void menuItemOpensTheFile();
    void storeFolderMovesWithTheVariable();
    void placementIsRestored();
    void fitWithinScreens_data();
    void fitWithinScreens();

private:
    void Start();
    void Restart();
    QString File(const QString &name);
    QStringList Captions() const;

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<QTemporaryDir> m_registry;
    ScriptedPrompts m_prompts;
    FakeDesktop m_desktop;
    std::unique_ptr<Program> m_program;
};

void TestRecentFiles::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    m_registry = std::make_unique<QTemporaryDir>();
    qputenv("TOVELSTYLE_REGISTRY_DIR", m_registry->path().toLocal8Bit());
    // Resets the scripted answers so path answers queued by one test are not left over for the
    // next.
    m_prompts = ScriptedPrompts();
}

void TestRecentFiles::cleanup()
{
    if (m_program && m_program->Window) {
        // Clears the modified flag before closing so the close runs with the document not counted
        // as changed.
        m_program->State.DocumentModified = false;
        m_program->Window->close();
    }
    m_program.reset();
    // The variable is unset and the program destroyed before the registry folder is removed, so no
    // running program still points at a deleted folder.
    qunsetenv("TOVELSTYLE_REGISTRY_DIR");
    m_registry.reset();
    m_temp.reset();
}

void TestRecentFiles::Start()
{
    m_program = std::make_unique<Program>(m_prompts, m_desktop);
    m_program->Main(QString(), QStringLiteral("/opt/tovel"), m_temp->path(), false);
}

void TestRecentFiles::Restart()
{
    // Closing the window before dropping the program is the path by which the second start finds
    // what the first stored, including the geometry set in placementIsRestored.
    m_program->Window->close();
    m_program.reset();
    Start();
}

QString TestRecentFiles::File(const QString &name)
{
    const QString path = m_temp->filePath(name);
    WriteBytes(path, "h1 {color: red}\n");
    return path;
}

QStringList TestRecentFiles::Captions() const
{
    QStringList captions;
    // Separators are skipped, and a disabled action gets " (grey)" so one string list checks both
    // text and enabled state.
    for (QAction *action : m_program->Recent->Menu()->actions()) {
        if (!action->isSeparator())
            captions.append(action->text() + (action->isEnabled() ? "" : " (grey)"));
    }
    return captions;
}

void TestRecentFiles::openedAndSavedFilesComeFirst()
{
    Start();
    // The submenu sits above the line before Exit.
    const QList<QAction *> items = m_program->Window->FileMenu->actions();
    // indexOf gives -1 when the submenu is absent, so the check below that recent > 0 also proves
    // it is present and not the first item.
    const qsizetype recent = items.indexOf(m_program->Recent->Menu()->menuAction());
    QVERIFY(recent > 0);
    QCOMPARE(items.at(recent + 1)->objectName(), QStringLiteral("FileDiv1"));
    QCOMPARE(m_program->Recent->Menu()->title(), QStringLiteral("Recent &Files"));
    // With an empty list the menu holds a disabled placeholder, and both commands are disabled
    // too.
    QCOMPARE(Captions(), (QStringList{"(none) (grey)", "Remove &Missing Files (grey)", "&Clear List (grey)"}));

    const QString a = File("a.css");
    const QString b = File("b & c.css");
    m_program->DocumentOperations.OpenDocument(a);
    m_program->DocumentOperations.OpenDocument(b);
    const QString saved = m_temp->filePath("saved.css");
    m_prompts.paths.append(saved);
    m_program->DocumentOperations.SaveDocumentAs();
    // Newest first: the path saved under a new name leads, ahead of the two opened files, in
    // reverse order of opening.
    QCOMPARE(m_program->Recent->Paths(), (QStringList{saved, b, a}));
    // The ampersand in "b & c.css" is doubled in the caption so Qt shows it literally instead of
    // as a mnemonic; only Clear List is enabled, since no file is missing yet.
    QCOMPARE(Captions(), (QStringList{"&1 " + saved, "&2 " + m_temp->filePath("b && c.css"), "&3 " + a,
                                      "Remove &Missing Files (grey)", "&Clear List"}));
    // A failed open adds nothing.
    m_program->DocumentOperations.OpenDocument(m_temp->filePath("nothing.css"));
    QCOMPARE(m_program->Recent->Paths(), (QStringList{saved, b, a}));

    Restart();
    // After a restart the list is read back from the store, and File1 to File3 under the list's
    // key hold the paths in menu order.
    QCOMPARE(m_program->Recent->Paths(), (QStringList{saved, b, a}));
    FBRegistry registry;
    registry.setRootPath(RecentFiles::KeyPath());
    QCOMPARE(registry.Value("File1"), saved);
    QCOMPARE(registry.Value("File3"), a);
}

void TestRecentFiles::keepsEightAndNoTwice()
{
    Start();
    QStringList opened;
    for (int i = 1; i <= 10; ++i) {
        // Prepending keeps opened newest first, so after ten opens the first eight entries are f10
        // down to f3, and f2 and f1 have fallen off.
        opened.prepend(File(QStringLiteral("f%1.css").arg(i)));
        m_program->DocumentOperations.OpenDocument(opened.constFirst());
    }
    QCOMPARE(m_program->Recent->Paths(), opened.mid(0, 8));
    // Opening one of them again moves it to the front.
    m_program->DocumentOperations.OpenDocument(opened.at(5));
    QStringList expected = opened.mid(0, 8);
    expected.move(5, 0);
    QCOMPARE(m_program->Recent->Paths(), expected);
    Restart();
    QCOMPARE(m_program->Recent->Paths(), expected);
}

void TestRecentFiles::missingFilesAreGreyAndRemovable()
{
    Start();
    const QString a = File("a.css");
    const QString b = File("b.css");
    m_program->DocumentOperations.OpenDocument(a);
    m_program->DocumentOperations.OpenDocument(b);
    QVERIFY(QFile::remove(a));
    // Emitting aboutToShow makes the menu recheck which files exist, so the deleted a.css shows
    // grey and Remove Missing Files becomes enabled.
    Q_EMIT m_program->Recent->Menu()->aboutToShow();
    QCOMPARE(Captions(), (QStringList{"&1 " + b, "&2 " + a + " (grey)", "Remove &Missing Files", "&Clear List"}));
    m_program->Recent->Menu()->findChild<QAction *>("RemoveMissingFilesItem")->trigger();
    QCOMPARE(m_program->Recent->Paths(), QStringList{b});
    m_program->Recent->Menu()->findChild<QAction *>("ClearRecentFilesItem")->trigger();
    QCOMPARE(m_program->Recent->Paths(), QStringList());
    Restart();
    QCOMPARE(m_program->Recent->Paths(), QStringList());
}

void TestRecentFiles::menuItemOpensTheFile()
{
    Start();
    const QString a = File("a.css");
    m_program->DocumentOperations.OpenDocument(a);
    m_program->DocumentOperations.NewDocument();
    QCOMPARE(m_program->State.DocumentPath, QString());
    m_program->Recent->Menu()->findChild<QAction *>("RecentFile1")->trigger();
    QCOMPARE(m_program->State.DocumentPath, a);
    QCOMPARE(m_program->Window->StyleList->topLevelItemCount(), 1);
}

void TestRecentFiles::storeFolderMovesWithTheVariable()
{
    Start();
    m_program->DocumentOperations.OpenDocument(File("a.css"));
    // Opening a file writes the list into files inside the registry folder.
    QVERIFY(!QDir(m_registry->path()).entryList(QDir::Files).isEmpty());
    // Another store folder: another list.
    QTemporaryDir other;
    qputenv("TOVELSTYLE_REGISTRY_DIR", other.path().toLocal8Bit());
    // The folder is read from the variable at start, so a restart with another folder sees an
    // empty list, and switching back finds a.css again.
    Restart();
    QCOMPARE(m_program->Recent->Paths(), QStringList());
    qputenv("TOVELSTYLE_REGISTRY_DIR", m_registry->path().toLocal8Bit());
    Restart();
    QCOMPARE(m_program->Recent->Paths(), QStringList{m_temp->filePath("a.css")});
}

void TestRecentFiles::placementIsRestored()
{
    Start();
    MainForm *window = m_program->Window.get();
    // The first start: the design's size.
    QCOMPARE(window->size(), QSize(528, 440));
    window->show();
    window->setGeometry(40, 50, 600, 480);
    QCOMPARE(window->geometry(), QRect(40, 50, 600, 480));
    Restart();
    QCOMPARE(m_program->Window->geometry(), QRect(40, 50, 600, 480));
    QVERIFY(!m_program->Window->windowState().testFlag(Qt::WindowMaximized));

    FBRegistry registry;
    registry.setRootPath(WindowPlacement::KeyPath());
    QCOMPARE(registry.ValueLong("Width"), 600);
    // A place off every screen comes back onto one; a maximised window is maximised again.
    m_program->Window->close();
    m_program.reset();
    // These values are written while no program is running, so the next Start reads them as the
    // stored placement.
    registry.setValueLong("Left", -5000);
    registry.setValueLong("Maximized", 1);
    Start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A left edge of -5000 lies off every screen, so the restored geometry is expected to fall
    // inside the primary screen's available area.
    QVERIFY(screen.contains(m_program->Window->geometry()));
    QVERIFY(m_program->Window->windowState().testFlag(Qt::WindowMaximized));
}

void TestRecentFiles::fitWithinScreens_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("fitted");
    QTest::newRow("nothing saved") << QRect() << QRect();
    QTest::newRow("inside the first") << QRect(100, 100, 600, 500) << QRect(100, 100, 600, 500);
    QTest::newRow("inside the second") << QRect(2000, 100, 600, 500) << QRect(2000, 100, 600, 500);
    // The rectangle covers 220 pixels of the first screen and 380 of the second, so it is expected
    // to move onto the second, whose left edge is 1920.
    QTest::newRow("across both: the larger part's") << QRect(1700, 100, 600, 500)
                                                    << QRect(1920, 100, 600, 500);
    // Off both screens, the expected result sits at the first screen's bottom-right: 1920 - 600 =
    // 1320 and 1040 - 500 = 540.
    QTest::newRow("screen gone") << QRect(5000, 3000, 600, 500) << QRect(1320, 540, 600, 500);
    // Too large for any screen, it is expected to shrink to the whole first screen.
    QTest::newRow("larger than the screen") << QRect(-50, -50, 3000, 2000) << QRect(0, 0, 1920, 1040);
    // Below the minimum, the expected size grows to 461 by 400 while the position stays.
    QTest::newRow("smaller than the least") << QRect(10, 10, 100, 100) << QRect(10, 10, 461, 400);
}

void TestRecentFiles::fitWithinScreens()
{
    QFETCH(QRect, saved);
    QFETCH(QRect, fitted);
    // Two screens side by side: 1920 by 1040 at the origin, and 1280 by 1024 starting at x = 1920.
    const QList<QRect> screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
    // The third argument is the smallest size the fitted rectangle may have.
    QCOMPARE(WindowPlacement::Fit(saved, screens, QSize(461, 400)), fitted);
}

QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
