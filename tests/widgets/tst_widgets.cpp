/*
 * Tests three widgets under the classic palette that initTestCase applies. ActiveCheck is a toggle
 * button with mouse signals, four looks and saved properties; TovelSwatch is a grid of colour
 * cells with clicks, hover, drags and drops; TovelDivider is a caption with an etched line. Mouse
 * input is sent as synthetic events straight to the widget, so no window is shown, and pixels are
 * checked on an RGB32 image rendered with grab. ScriptedSwatch replaces the swatch's drag with a
 * scripted enter, move and drop on a chosen target, so drag and drop run synchronously inside one
 * test.
 */
#include "support/ClassicPalette.h"
#include "ui/widgets/ActiveCheck.h"
#include <QAccessible>
#include "ui/widgets/ColorValues.h"
#include "ui/widgets/TovelDivider.h"
#include "ui/widgets/TovelSwatch.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace ColorValues;

namespace {

// Expected pixel colours for the face, shadow and light edges, taken from the same palette that
// initTestCase applies.
const QRgb kFace = ClassicPalette::Face;
const QRgb kShadow = ClassicPalette::Shadow;
const QRgb kLight = ClassicPalette::Light;

void SendMouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // Sent with sendEvent, the event reaches the widget at once, without a shown window or a pass
    // through the event queue.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Press(QWidget *w, QPointF at, Qt::MouseButton b = Qt::LeftButton)
{
    // A press reports the pressed button as held, as Qt does during the press.
    SendMouse(w, QEvent::MouseButtonPress, at, b, b);
}

void Release(QWidget *w, QPointF at, Qt::MouseButton b = Qt::LeftButton)
{
    // After a release no button is held.
    SendMouse(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}

void Move(QWidget *w, QPointF at, Qt::MouseButtons held = Qt::NoButton)
{
    // A move changes no button; held tells which buttons are down, so a move with the left button
    // held drags and a move without it hovers.
    SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
}

void Leave(QWidget *w)
{
    QEvent leave(QEvent::Leave);
    // A Leave event ends a hover the way the pointer leaving the widget would.
    QApplication::sendEvent(w, &leave);
}

QImage Grab(QWidget *w)
{
    // Converting to RGB32 gives every pixel full alpha, so pixels compare equal to qRgb values and
    // the palette constants.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Records a toggle button's events by name, in order.
struct EventLog
{
    // Names arrive in emission order; mouse signals carry their button number, 1 for left and 2
    // for right.
    QStringList names;
    explicit EventLog(ActiveCheck &check)
    {
        // The lambdas capture this, so the log has to stay at its address while check can emit.
        QObject::connect(&check, &ActiveCheck::MouseEnter, [this] { names << "MouseEnter"; });
        QObject::connect(&check, &ActiveCheck::MouseExit, [this] { names << "MouseExit"; });
        QObject::connect(&check, &ActiveCheck::MouseDown,
                         [this](int b, int, float, float) { names << QStringLiteral("MouseDown %1").arg(b); });
        QObject::connect(&check, &ActiveCheck::MouseUp,
                         [this](int b, int, float, float) { names << QStringLiteral("MouseUp %1").arg(b); });
        QObject::connect(&check, &ActiveCheck::Click, [this] { names << "Click"; });
    }
};

// A swatch whose drag is played by the test: it drops the dragged text on a cell of a target.
class ScriptedSwatch : public TovelSwatch
{
public:
    using TovelSwatch::TovelSwatch;
    // The colour text of each drag started, in order; tests read it to see whether a drag ran and
    // what it carried.
    QStringList dragged;
    // Where the drag lands; with no target, the drag ends with Qt::IgnoreAction.
    TovelSwatch *dropTarget = nullptr;
    QPoint dropAt;

protected:
    // Runs the drag synchronously in place of a real one: enter and move are sent to the target,
    // and the drop follows only if the move was accepted, so a refusing target never sees a drop.
    Qt::DropAction ExecDrag(QMimeData *data) override
    {
        dragged << data->text();
        Qt::DropAction result = Qt::IgnoreAction;
        if (dropTarget) {
            QDragEnterEvent enter(dropAt, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(dropTarget, &enter);
            QDragMoveEvent move(dropAt, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(dropTarget, &move);
            if (move.isAccepted()) {
                QDropEvent drop(dropAt, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(dropTarget, &drop);
                result = drop.dropAction();
            }
        }
        // The override owns the mime data it is given and deletes it before returning.
        delete data;
        return result;
    }
};

QPixmap SolidPicture(QColor color)
{
    // The picture is 16 by 16, the size that the picture checks in togglePixels expect.
    QPixmap picture(16, 16);
    picture.fill(color);
    return picture;
}

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void toggleClickSequence();
    void toggleDraggedOffIsNoClick();
    void toggleRightButtonIsNoClick();
    void toggleValueSetter();
    void togglePixels_data();
    void togglePixels();
    void toggleDisabledLooksFlatAndEmbossed();
    void toggleProperties();
    void toggleByKeyAndScreenReader_data();
    void toggleByKeyAndScreenReader();

    void swatchColorsText_data();
    void swatchColorsText();
    void swatchLimits();
    void swatchColor_data();
    void swatchColor();
    void swatchHitTest_data();
    void swatchHitTest();
    void swatchClicks();
    void swatchDragCopiesToAnotherCell();
    void swatchReadOnlyRefusesDrops();
    void swatchRefusesTextThatIsNoColour();
    void swatchPixels();
    void swatchProperties();

    void dividerWithCaption();
    void dividerWithoutCaption();
    void dividerVertical();
    void dividerProperties();
};

void TestWidgets::initTestCase()
{
    ClassicPalette::Apply();
}

void TestWidgets::toggleClickSequence()
{
    ActiveCheck check;
    EventLog log(check);
    // Hover first so the release finds the pointer over the button; the log shows MouseEnter again
    // between MouseDown and MouseUp.
    Move(&check, {10, 10});
    Press(&check, {10, 10});
    Release(&check, {10, 10});
    QCOMPARE(log.names, (QStringList{"MouseEnter", "MouseDown 1", "MouseEnter", "MouseUp 1", "Click"}));
    // A click with the pointer still over the button turns it on and shows it Sunken; once the
    // pointer leaves, a button that is on is Shaded.
    QVERIFY(check.Value());
    QCOMPARE(check.ButtonState(), ActiveCheck::Sunken);
    Leave(&check);
    QCOMPARE(log.names.last(), QStringLiteral("MouseExit"));
    QCOMPARE(check.ButtonState(), ActiveCheck::Shaded);

    // A second click turns it off again.
    Move(&check, {5, 5});
    Press(&check, {5, 5});
    Release(&check, {5, 5});
    QVERIFY(!check.Value());
    // Off and hovered is Raised. Across these tests, Flat is off and not hovered, Raised is off
    // and hovered, Sunken is on and hovered, and Shaded is on and not hovered.
    QCOMPARE(check.ButtonState(), ActiveCheck::Raised);
}

void TestWidgets::toggleDraggedOffIsNoClick()
{
    ActiveCheck check;
    EventLog log(check);
    Move(&check, {10, 10});
    Press(&check, {10, 10});
    // Dragging off with the button held shows it Raised rather than Sunken; releasing off the
    // button gives no Click and leaves the value unchanged.
    Move(&check, {30, 30}, Qt::LeftButton);
    QCOMPARE(check.ButtonState(), ActiveCheck::Raised);
    Release(&check, {30, 30});
    QVERIFY(!check.Value());
    QVERIFY(!log.names.contains("Click"));
    QCOMPARE(check.ButtonState(), ActiveCheck::Flat);
    // The release changes the state without MouseEnter or MouseExit.
    QCOMPARE(log.names.last(), QStringLiteral("MouseUp 1"));
}

void TestWidgets::toggleRightButtonIsNoClick()
{
    ActiveCheck check;
    EventLog log(check);
    Press(&check, {10, 10}, Qt::RightButton);
    Release(&check, {10, 10}, Qt::RightButton);
    // The right button (2) gives MouseDown and MouseUp but no Click and no toggle.
    QCOMPARE(log.names, (QStringList{"MouseDown 2", "MouseUp 2"}));
    QVERIFY(!check.Value());
}

void TestWidgets::toggleValueSetter()
{
    ActiveCheck check;
    EventLog log(check);
    Move(&check, {10, 10});
    // setValue changes the look the way a click does but emits no Click.
    check.setValue(true);
    QCOMPARE(check.ButtonState(), ActiveCheck::Sunken);
    check.setValue(false);
    QCOMPARE(check.ButtonState(), ActiveCheck::Raised);
    Leave(&check);
    check.setValue(true);
    QCOMPARE(check.ButtonState(), ActiveCheck::Shaded);
    QVERIFY(!log.names.contains("Click"));
}

void TestWidgets::togglePixels_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QRgb>("corner");      // pixel (0, 0): the edge's top-left colour
    QTest::addColumn<QRgb>("farCorner");   // pixel (20, 20)
    QTest::addColumn<QRgb>("background");  // pixel (1, 1), inside the frame
    QTest::addColumn<int>("pictureAt");    // top-left corner of the picture
    // A shaded button fills its background with this mix instead of the face colour.
    const QRgb blend = qRgb(224, 224, 224);
    // The picture sits at (2, 2) when the button is off and one pixel further in, at (3, 3), when
    // it is on.
    QTest::newRow("flat") << int(ActiveCheck::Flat) << kFace << kFace << kFace << 2;
    QTest::newRow("raised") << int(ActiveCheck::Raised) << kLight << kShadow << kFace << 2;
    QTest::newRow("sunken") << int(ActiveCheck::Sunken) << kShadow << kLight << kFace << 3;
    QTest::newRow("shaded") << int(ActiveCheck::Shaded) << kShadow << kLight << blend << 3;
}

void TestWidgets::togglePixels()
{
    QFETCH(int, state);
    QFETCH(QRgb, corner);
    QFETCH(QRgb, farCorner);
    QFETCH(QRgb, background);
    QFETCH(int, pictureAt);
    ActiveCheck check;
    check.setBackColor(SystemColorNumber(ButtonFace));
    check.setPicture(SolidPicture(Qt::blue));
    // Each state is reached through input rather than set directly: a hover gives Raised or
    // Sunken, and setValue(true) gives Sunken or Shaded.
    if (state == ActiveCheck::Raised || state == ActiveCheck::Sunken)
        Move(&check, {10, 10});
    if (state == ActiveCheck::Sunken || state == ActiveCheck::Shaded)
        check.setValue(true);
    QCOMPARE(int(check.ButtonState()), state);
    const QImage image = Grab(&check);
    // 21 by 21 is the default size. The picture spans 16 pixels from pictureAt, so pictureAt + 15
    // is its last pixel and pictureAt - 1 is background just outside it.
    QCOMPARE(image.size(), QSize(21, 21));
    QCOMPARE(image.pixel(0, 0), corner);
    QCOMPARE(image.pixel(20, 20), farCorner);
    QCOMPARE(image.pixel(1, 1), background);
    QCOMPARE(image.pixel(pictureAt, pictureAt), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(pictureAt + 15, pictureAt + 15), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(pictureAt - 1, pictureAt - 1), background);
}

void TestWidgets::toggleDisabledLooksFlatAndEmbossed()
{
    ActiveCheck check;
    check.setBackColor(SystemColorNumber(ButtonFace));
    check.setPicture(SolidPicture(Qt::blue));
    Move(&check, {10, 10});
    check.setValue(true);
    check.setEnabled(false);
    const QImage image = Grab(&check);
    // Even on and hovered, a disabled button shows Flat with no edge, and its picture is not drawn
    // as plain blue.
    QCOMPARE(check.ButtonState(), ActiveCheck::Flat);
    QCOMPARE(image.pixel(0, 0), kFace);
    QCOMPARE(image.pixel(20, 20), kFace);
    QVERIFY(image.pixel(8, 8) != qRgb(0, 0, 255));
    // A disabled button takes no mouse input.
    Press(&check, {10, 10});
    Release(&check, {10, 10});
    // The press and release were ignored, so the value stays on.
    QVERIFY(check.Value());
}

void TestWidgets::toggleProperties()
{
    ActiveCheck check;
    check.setBackColor(SystemColorNumber(ButtonFace));
    QVariantMap bag;
    check.WriteProperties(bag);
    // Only values that differ from their defaults are written, and ButtonFace is the default back
    // colour, so nothing is written.
    QVERIFY(bag.isEmpty());

    check.setValue(true);
    check.setBackColor(Rgb(1, 2, 3));
    check.setEnabled(false);
    check.WriteProperties(bag);
    // QVariantMap keeps its keys sorted, so the list is in alphabetical order.
    QCOMPARE(bag.keys(), (QStringList{"BackColor", "Enabled", "Value"}));

    ActiveCheck restored;
    restored.ReadProperties(bag);
    QVERIFY(restored.Value());
    QVERIFY(!restored.isEnabled());
    QCOMPARE(restored.BackColor(), Rgb(1, 2, 3));
    // Value is also a Qt property, so it can be read by name.
    QCOMPARE(restored.property("Value").toBool(), true);

    ActiveCheck fresh;
    fresh.ReadProperties({});
    // An empty bag leaves every value at its default, including a BackColor of system ButtonFace.
    QCOMPARE(fresh.BackColor(), SystemColorNumber(ButtonFace));
}

void TestWidgets::toggleByKeyAndScreenReader_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Space") << "space";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("screen reader press") << "press";
    QTest::newRow("screen reader toggle") << "toggle";
}

void TestWidgets::toggleByKeyAndScreenReader()
{
    QFETCH(QString, way);
    ActiveCheck check;
    EventLog log(check);
    // The button takes Tab focus and presents itself to screen readers as a checkable check box.
    QVERIFY(check.focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(&check);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::CheckBox);
    QVERIFY(button->state().checkable);
    // Each way is used twice, turning the button on and then off. With no hover, on shows Shaded
    // and off shows Flat, and each toggle emits one Click and no mouse signals.
    for (const bool expected : {true, false}) {
        if (way == QLatin1String("space"))
            QTest::keyClick(&check, Qt::Key_Space);
        else if (way == QLatin1String("enter"))
            QTest::keyClick(&check, Qt::Key_Return);
        else
            button->actionInterface()->doAction(way == QLatin1String("press")
                                                    ? QAccessibleActionInterface::pressAction()
                                                    : QAccessibleActionInterface::toggleAction());
        QCOMPARE(check.Value(), expected);
        QCOMPARE(button->state().checked, expected);
        QCOMPARE(check.ButtonState(), expected ? ActiveCheck::Shaded : ActiveCheck::Flat);
    }
    QCOMPARE(log.names, QStringList({"Click", "Click"}));
    // A disabled button takes no press.
    check.setEnabled(false);
    // Once disabled, the button is not toggled by Space.
    QTest::keyClick(&check, Qt::Key_Space);
    QVERIFY(!check.Value());
}

void TestWidgets::swatchColorsText_data()
{
    QTest::addColumn<QString>("colors");
    QTest::addColumn<QString>("readBack");
    // Unreadable entries, including names and text with a leading blank, read back as black, and
    // an empty text gives one black cell. An empty entry after a trailing bar still makes a black
    // cell. Hex is written back in capitals with a '#'.
    QTest::newRow("empty") << "" << "#000000";
    QTest::newRow("lower case") << "#ff0000" << "#FF0000";
    QTest::newRow("trailing bar") << "#FF0000|" << "#FF0000|#000000";
    QTest::newRow("name") << "red" << "#000000";
    QTest::newRow("leading blank") << " #FF0000" << "#000000";
    QTest::newRow("several") << "#800000|0000ff|#FFFFFF" << "#800000|#0000FF|#FFFFFF";
}

void TestWidgets::swatchColorsText()
{
    QFETCH(QString, colors);
    QFETCH(QString, readBack);
    TovelSwatch swatch;
    swatch.setProperty("Colors", colors);
    QCOMPARE(swatch.Colors(), readBack);
}

void TestWidgets::swatchLimits()
{
    TovelSwatch swatch;
    QCOMPARE(swatch.Colors(), QStringLiteral("#000000"));
    // A new swatch has one black cell and a cell size of 16.
    QCOMPARE(swatch.Size(), 16);
    // Columns and Rows below 1 become 1.
    swatch.setColumns(0);
    QCOMPARE(swatch.Columns(), 1);
    swatch.setRows(-3);
    QCOMPARE(swatch.Rows(), 1);
    // A size of 4 leaves the size at 16, while 40 is taken.
    swatch.setSize(4);
    QCOMPARE(swatch.Size(), 16);
    swatch.setSize(40);
    QCOMPARE(swatch.Size(), 40);
    // Here the list holds a single cell, and after setColor the list is just that colour.
    swatch.setColor(Rgb(0, 0, 255));
    QCOMPARE(swatch.Colors(), QStringLiteral("#0000FF"));
    QCOMPARE(swatch.Color(), Rgb(0, 0, 255));
}

void TestWidgets::swatchColor_data()
{
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QRgb>("shown");
    QTest::newRow("blue") << Rgb(0, 0, 255) << qRgb(0, 0, 255);
    // -1 is what an unreadable colour text gives: a black cell, as in the colour list.
    QTest::newRow("no colour") << qint32(-1) << qRgb(0, 0, 0);
    // 0x8000000F is the system number that the other tests resolve to the palette face, and the
    // cell shows the face colour.
    QTest::newRow("system button face") << qint32(0x8000000F) << kFace;
}

void TestWidgets::swatchColor()
{
    QFETCH(qint32, color);
    QFETCH(QRgb, shown);
    TovelSwatch swatch;
    swatch.resize(16, 16);
    swatch.setColors(QStringLiteral("#FFFFFF"));
    swatch.setColor(color);
    QCOMPARE(Grab(&swatch).pixel(8, 8), shown);
    // Color() gives back the resolved colour rather than what was set: black for -1 and the face
    // colour for the system number.
    QCOMPARE(swatch.Color(), FromQColor(QColor(shown)));
}

void TestWidgets::swatchHitTest_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("cell");
    // Cells are 16 pixels square and numbered row by row: (17, 49) is column 1, row 3, so the cell
    // is 3 times 2 plus 1, which is 7.
    QTest::newRow("17,49") << QPointF(17, 49) << 7;
    QTest::newRow("32,10 is beyond the columns") << QPointF(32, 10) << -1;
    QTest::newRow("below the rows") << QPointF(5, 64) << -1;
    QTest::newRow("negative") << QPointF(-0.4, 3) << -1;
    // A coordinate on a half rounds to even before the cell is found: 14.5 becomes 14, in cell 0,
    // and 15.5 becomes 16, in cell 1.
    QTest::newRow("half rounds to even, down") << QPointF(14.5, 0) << 0;
    QTest::newRow("half rounds to even, up") << QPointF(15.5, 0) << 1;
}

void TestWidgets::swatchHitTest()
{
    QFETCH(QPointF, at);
    QFETCH(int, cell);
    TovelSwatch swatch;
    // Eight colours fill the 2 by 4 grid, so every cell inside the grid has a colour.
    swatch.setColors(QStringLiteral("#000000|#000001|#000002|#000003|#000004|#000005|#000006|#000007"));
    swatch.setColumns(2);
    swatch.setRows(4);
    QCOMPARE(swatch.HitTest(at), cell);
}

void TestWidgets::swatchClicks()
{
    TovelSwatch swatch;
    swatch.resize(64, 16);
    swatch.setColors(QStringLiteral("#FF0000|#00FF00|#0000FF|#FFFFFF"));
    swatch.setColumns(4);
    QSignalSpy clicks(&swatch, &TovelSwatch::Click);
    QSignalSpy rightClicks(&swatch, &TovelSwatch::RightClick);
    // x = 20 lies in cell 1 of a row of four 16-pixel cells, and the press alone records it as
    // pressed.
    Press(&swatch, {20, 8});
    QCOMPARE(swatch.PressedIndex(), 1);
    Release(&swatch, {20, 8});
    QCOMPARE(clicks.size(), 1);
    // Click carries the index, the colour number and the colour text.
    QCOMPARE(clicks[0], (QVariantList{1, Rgb(0, 255, 0), QStringLiteral("#00FF00")}));
    Press(&swatch, {40, 8}, Qt::RightButton);
    Release(&swatch, {40, 8}, Qt::RightButton);
    Press(&swatch, {40, 8}, Qt::MiddleButton);
    Release(&swatch, {40, 8}, Qt::MiddleButton);
    // Both the right and the middle button emit RightClick. No Move was sent, so no cell is hot,
    // and the releases clear the pressed cell.
    QCOMPARE(rightClicks.size(), 2);
    QCOMPARE(rightClicks[0].at(2).toString(), QStringLiteral("#0000FF"));
    QCOMPARE(swatch.PressedIndex(), -1);
    QCOMPARE(swatch.HotIndex(), -1);

    // Hovering marks a cell hot; leaving clears it.
    Move(&swatch, {50, 3});
    QCOMPARE(swatch.HotIndex(), 3);
    Leave(&swatch);
    QCOMPARE(swatch.HotIndex(), -1);
}

void TestWidgets::swatchDragCopiesToAnotherCell()
{
    ScriptedSwatch swatch;
    swatch.resize(64, 16);
    swatch.setColors(QStringLiteral("#FF0000|#00FF00|#0000FF|#FFFFFF"));
    swatch.setColumns(4);
    // The swatch drops onto itself at (56, 8), which is cell 3.
    swatch.dropTarget = &swatch;
    swatch.dropAt = QPoint(56, 8);
    QSignalSpy clicks(&swatch, &TovelSwatch::Click);
    QSignalSpy changes(&swatch, &TovelSwatch::Change);

    Press(&swatch, {40, 8});
    Move(&swatch, {41, 8}, Qt::LeftButton); // still on the pressed cell: no drag
    QVERIFY(swatch.dragged.isEmpty());
    // Leaving the pressed cell starts the drag, which carries the pressed cell's text, not the
    // text of the cell under the pointer.
    Move(&swatch, {50, 8}, Qt::LeftButton);
    QCOMPARE(swatch.dragged, QStringList{QStringLiteral("#0000FF")});
    Release(&swatch, {50, 8});

    QCOMPARE(clicks.size(), 0);
    // The drop replaces cell 3 and emits Change with the cell index, the colour number as decimal
    // text and the colour text; because a drag happened, the release emits no Click.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0], (QVariantList{3, QString::number(Rgb(0, 0, 255)), QStringLiteral("#0000FF")}));
    QCOMPARE(swatch.Colors(), QStringLiteral("#FF0000|#00FF00|#0000FF|#0000FF"));
    // Both the hot and the pressed cell are cleared once the drag ends.
    QCOMPARE(swatch.PressedIndex(), -1);
    QCOMPARE(swatch.HotIndex(), -1);
}

void TestWidgets::swatchReadOnlyRefusesDrops()
{
    ScriptedSwatch source;
    source.setColors(QStringLiteral("#123456"));
    TovelSwatch target;
    target.setColors(QStringLiteral("#000000|#000000"));
    target.setColumns(2);
    // A read-only target takes no drop: no Change, no new colour, and no cell marked hot by the
    // drag.
    target.setReadOnly(true);
    source.dropTarget = &target;
    source.dropAt = QPoint(20, 8);
    QSignalSpy changes(&target, &TovelSwatch::Change);
    Press(&source, {8, 8});
    // (30, 8) is off the source's only cell, which is enough to start the drag.
    Move(&source, {30, 8}, Qt::LeftButton);
    QCOMPARE(source.dragged, QStringList{QStringLiteral("#123456")});
    QCOMPARE(changes.size(), 0);
    QCOMPARE(target.Colors(), QStringLiteral("#000000|#000000"));
    QCOMPARE(target.HotIndex(), -1);

    // The read-only grid still clicks and gives its colours away.
    ScriptedSwatch readOnly;
    readOnly.setReadOnly(true);
    readOnly.setColors(QStringLiteral("#ABCDEF"));
    QSignalSpy clicks(&readOnly, &TovelSwatch::Click);
    Press(&readOnly, {8, 8});
    Release(&readOnly, {8, 8});
    QCOMPARE(clicks.size(), 1);
    Press(&readOnly, {8, 8});
    Move(&readOnly, {20, 8}, Qt::LeftButton);
    QCOMPARE(readOnly.dragged, QStringList{QStringLiteral("#ABCDEF")});
}

void TestWidgets::swatchRefusesTextThatIsNoColour()
{
    TovelSwatch target;
    QMimeData data;
    data.setText(QStringLiteral("not a colour"));
    // The move is sent with no enter before it. Text that is no colour is refused at the move, and
    // the drop that follows changes nothing.
    QDragMoveEvent move(QPoint(8, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QVERIFY(!move.isAccepted());
    QCOMPARE(target.HotIndex(), -1);
    QDropEvent drop(QPoint(8, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    QCOMPARE(target.Colors(), QStringLiteral("#000000"));
}

void TestWidgets::swatchPixels()
{
    TovelSwatch swatch;
    swatch.resize(32, 16);
    swatch.setColors(QStringLiteral("#FF0000|#00FF00"));
    swatch.setColumns(2);
    QImage image = Grab(&swatch);
    // In a 16-pixel cell the colour fills pixels 3 to 12 and a shadow ring runs along 2 and 13.
    // The outer pixels keep the face colour until the cell is hot or pressed.
    QCOMPARE(image.pixel(3, 3), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(12, 12), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(2, 2), kShadow);
    QCOMPARE(image.pixel(13, 13), kShadow);
    QCOMPARE(image.pixel(0, 0), kFace);
    QCOMPARE(image.pixel(16 + 3, 3), qRgb(0, 255, 0));

    Move(&swatch, {20, 8}); // cell 1 hot: a raised frame
    image = Grab(&swatch);
    // A hot cell gets light on its top-left edge and shadow on its bottom-right edge, while cell 0
    // stays without a frame.
    QCOMPARE(image.pixel(16, 0), kLight);
    QCOMPARE(image.pixel(31, 15), kShadow);
    QCOMPARE(image.pixel(0, 0), kFace);

    Press(&swatch, {5, 5}); // cell 0 pressed: a sunken frame
    image = Grab(&swatch);
    QCOMPARE(image.pixel(0, 0), kShadow);
    QCOMPARE(image.pixel(15, 15), kLight);
    // Pressed, cell 0 is drawn sunken: shadow at the top left and light at the bottom right, and
    // the top-right corner takes the light of the right edge.
    QCOMPARE(image.pixel(15, 0), kLight);
}

void TestWidgets::swatchProperties()
{
    TovelSwatch swatch;
    swatch.setColors(QStringLiteral("#800000|#604800"));
    swatch.setColumns(2);
    swatch.setSize(17);
    QVariantMap bag;
    swatch.WriteProperties(bag);
    // ReadOnly is written only once it is true. The bag is reused, so the second write adds to the
    // keys left by the first.
    QCOMPARE(bag.keys(), (QStringList{"Colors", "Columns", "Rows", "Size"}));
    swatch.setReadOnly(true);
    swatch.WriteProperties(bag);
    QCOMPARE(bag.value("ReadOnly").toBool(), true);

    TovelSwatch restored;
    // Reading the bag restores the list, the grid, the size and the read-only flag.
    restored.ReadProperties(bag);
    QCOMPARE(restored.Colors(), QStringLiteral("#800000|#604800"));
    QCOMPARE(restored.Columns(), 2);
    QCOMPARE(restored.Size(), 17);
    QVERIFY(restored.ReadOnly());
}

void TestWidgets::dividerWithCaption()
{
    TovelDivider divider;
    divider.resize(265, 17);
    divider.setCaption(QStringLiteral("List properties:"));
    // The caption box is centred in the 17-pixel height, with top = (17 - height) / 2. The etched
    // line runs along its bottom: shadow on its last row, light just below it, face above.
    const int height = divider.CaptionHeight();
    QVERIFY(height > 0 && height < 17);
    const int top = (17 - height) / 2;
    const QImage image = Grab(&divider);
    QCOMPARE(image.pixel(260, top + height - 1), kShadow);
    QCOMPARE(image.pixel(260, top + height), kLight);
    QCOMPARE(image.pixel(260, top + height - 2), kFace);
    // The caption sits on the line at the left.
    bool text = false;
    // The search covers the left 60 pixels above the shadow row; any pixel darker than grey 100
    // counts as caption text.
    for (int y = 0; y < top + height - 1 && !text; ++y)
        for (int x = 0; x < 60 && !text; ++x)
            text = qGray(image.pixel(x, y)) < 100;
    QVERIFY(text);
}

void TestWidgets::dividerWithoutCaption()
{
    TovelDivider divider;
    divider.resize(100, 17);
    const QImage image = Grab(&divider);
    QCOMPARE(divider.CaptionHeight(), 0);
    // With no caption the height is 0, so top is 17 / 2 = 8 and the shadow lands on row 7 with the
    // light on row 8.
    QCOMPARE(image.pixel(50, 7), kShadow);
    QCOMPARE(image.pixel(50, 8), kLight);
    QCOMPARE(image.pixel(50, 9), kFace);
    QCOMPARE(image.pixel(50, 6), kFace);
}

void TestWidgets::dividerVertical()
{
    TovelDivider divider;
    // Taller than it is wide, the divider draws a vertical etched line, a shadow column then a
    // light column, and no caption.
    divider.setCaption(QStringLiteral("Ignored"));
    divider.resize(2, 100);
    const QImage image = Grab(&divider);
    for (int y : {0, 50, 99}) {
        QCOMPARE(image.pixel(0, y), kShadow);
        QCOMPARE(image.pixel(1, y), kLight);
    }
}

void TestWidgets::dividerProperties()
{
    TovelDivider divider;
    // Default_ is another name for the caption: setting it sets Caption and reads back the same
    // text.
    divider.setProperty("Default_", QStringLiteral("Spacing:"));
    QCOMPARE(divider.Caption(), QStringLiteral("Spacing:"));
    QCOMPARE(divider.property("Default_").toString(), QStringLiteral("Spacing:"));
    const int small = divider.CaptionHeight();
    QFont big = divider.font();
    big.setPointSize(30);
    divider.setFont(big);
    // A larger font gives a taller caption, so CaptionHeight follows the font.
    QVERIFY(divider.CaptionHeight() > small);

    QVariantMap bag;
    divider.WriteProperties(bag);
    TovelDivider restored;
    restored.ReadProperties(bag);
    QCOMPARE(restored.Caption(), QStringLiteral("Spacing:"));
    QCOMPARE(restored.font().pointSize(), 30);
    // Font and caption both survive the bag, so the restored divider measures the same caption
    // height.
    QCOMPARE(restored.CaptionHeight(), divider.CaptionHeight());

    QVariantMap empty;
    TovelDivider plain;
    plain.WriteProperties(empty);
    // An empty caption is not written, while Font is written even though the divider's font was
    // never set.
    QVERIFY(!empty.contains("Caption"));
    QVERIFY(empty.contains("Font"));
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
