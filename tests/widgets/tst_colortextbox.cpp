/*
 * Tests ColorTextBox, a line edit for colour text, by driving it with drops, keys, clicks and
 * focus changes and then checking its text, selection and signals. Most tests build a Window,
 * whose constructor places a plain QLineEdit above the box and seeds the box with "#2080d0". Tests
 * that need real focus call Activate first and stop if it fails. Drop tests go through the
 * DropText and DropOn helpers and compare the drop action they return.
 */
#include "support/Drops.h"
#include "ui/widgets/ColorTextBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A window with the box and one more control to take the focus from.
struct Window
{
    QWidget widget;
    // Both controls are parented to widget, so they are deleted with it; the QLineEdit gives the
    // focus tests a place for the focus to start from.
    QLineEdit *other = new QLineEdit(&widget);
    ColorTextBox *box = new ColorTextBox(&widget);

    Window()
    {
        other->setGeometry(0, 0, 60, 19);
        // The point (20, 9) used throughout the tests lies inside this 57 by 19 box, away from its
        // left edge.
        box->setGeometry(0, 30, 57, 19);
        box->setText(QStringLiteral("#2080d0"));
        widget.resize(100, 60);
    }
    // Returns true only once the window is active and the other control holds the focus, so the
    // box has not been focused when a test starts.
    bool Activate()
    {
        widget.show();
        widget.activateWindow();
        other->setFocus();
        return QTest::qWaitForWindowActive(&widget) && other->hasFocus();
    }
};

} // namespace

class TestColorTextBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leftMarginOfThreePixels();
    void dropReplacesTheWholeText();
    void dropIsUndoneLikeTyping();
    void refusedDrops_data();
    void refusedDrops();
    void focusSelectsTheWholeText_data();
    void focusSelectsTheWholeText();
    void clickThatSelectsKeepsItsSelection();
};

void TestColorTextBox::leftMarginOfThreePixels()
{
    ColorTextBox box;
    QCOMPARE(box.textMargins(), QMargins(3, 0, 0, 0));
}

void TestColorTextBox::dropReplacesTheWholeText()
{
    Window w;
    // A cursor in the middle of the text shows that the drop replaces everything rather than
    // inserting at the cursor or at the drop point.
    w.box->setCursorPosition(3);
    QSignalSpy edited(w.box, &QLineEdit::textEdited);
    QSignalSpy changed(w.box, &QLineEdit::textChanged);
    QCOMPARE(DropText(w.box, QPoint(20, 9), QStringLiteral("#00FF00")), Qt::CopyAction);
    QCOMPARE(w.box->text(), QStringLiteral("#00FF00"));
    // A drop is the user's edit.
    QCOMPARE(edited.size(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("#00FF00"));
    // A single textChanged means the text went straight to the new value, with no empty text in
    // between.
    QCOMPARE(changed.size(), 1);
}

void TestColorTextBox::dropIsUndoneLikeTyping()
{
    Window w;
    DropText(w.box, QPoint(20, 9), QStringLiteral("ff8000"));
    QCOMPARE(w.box->text(), QStringLiteral("ff8000"));
    // One Ctrl+Z brings back the text from before the drop, so the whole replacement is a single
    // undo step.
    QTest::keyClick(w.box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.box->text(), QStringLiteral("#2080d0"));
}

void TestColorTextBox::refusedDrops_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("offered");
    // Each row is a drop the box must refuse: file URLs with or without text, a read-only box, and
    // a drag that offers only Qt::MoveAction.
    QTest::newRow("a file") << QString() << true << false << int(Qt::CopyAction);
    QTest::newRow("a file with its path as text") << "/tmp/a.css" << true << false << int(Qt::CopyAction);
    QTest::newRow("read-only") << "#00FF00" << false << true << int(Qt::CopyAction);
    QTest::newRow("move only") << "#00FF00" << false << false << int(Qt::MoveAction);
}

void TestColorTextBox::refusedDrops()
{
    QFETCH(QString, text);
    QFETCH(bool, file);
    QFETCH(bool, readOnly);
    QFETCH(int, offered);
    Window w;
    w.box->setReadOnly(readOnly);
    QMimeData data;
    if (file)
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.css"))});
    if (!text.isEmpty())
        data.setText(text);
    QSignalSpy changed(w.box, &QLineEdit::textChanged);
    // A refusal means DropOn reports Qt::IgnoreAction, the seeded text stays and textChanged never
    // fires.
    QCOMPARE(DropOn(w.box, QPoint(20, 9), data, Qt::DropActions(offered)), Qt::IgnoreAction);
    QCOMPARE(w.box->text(), QStringLiteral("#2080d0"));
    QVERIFY(changed.isEmpty());
}

void TestColorTextBox::focusSelectsTheWholeText_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Tab") << "tab";
    QTest::newRow("click") << "click";
    QTest::newRow("by program") << "program";
}

void TestColorTextBox::focusSelectsTheWholeText()
{
    QFETCH(QString, way);
    Window w;
    QVERIFY(w.Activate());
    // Moving the cursor first leaves nothing selected, so the full selection checked below can
    // only come from gaining the focus.
    w.box->setCursorPosition(2);
    if (way == QLatin1String("tab"))
        QTest::keyClick(w.other, Qt::Key_Tab);
    else if (way == QLatin1String("click"))
        QTest::mouseClick(w.box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 9));
    else
        w.box->setFocus(Qt::OtherFocusReason);
    QVERIFY(w.box->hasFocus());
    QCOMPARE(w.box->selectedText(), QStringLiteral("#2080d0"));

    // Once the box has the focus, a click places the cursor as usual.
    QTest::mouseClick(w.box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 9));
    QVERIFY(!w.box->hasSelectedText());
}

void TestColorTextBox::clickThatSelectsKeepsItsSelection()
{
    Window w;
    QVERIFY(w.Activate());
    // Pressing at the start and dragging to the middle selects what the pointer went over.
    QTest::mousePress(w.box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 9));
    QTest::mouseMove(w.box, QPoint(20, 9));
    QTest::mouseRelease(w.box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 9));
    QVERIFY(w.box->hasSelectedText());
    // The selection made with the pointer must survive the focus gain, which selects everything on
    // a plain click.
    QVERIFY(w.box->selectedText() != w.box->text());
}

QTEST_MAIN(TestColorTextBox)
#include "tst_colortextbox.moc"
