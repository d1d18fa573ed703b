/*
 * Tests the accessibility interface of TovelSwatch: it has one child per colour in the list,
 * whatever the grid size. Child interfaces stay the same objects, go invalid when their colour is
 * removed and come back when it returns. The press action emits Click the way a left click would.
 */
#include "ui/widgets/TovelSwatch.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

class TestSwatchAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsFollowTheColourList();
    void pressPicksLikeALeftClick_data();
    void pressPicksLikeALeftClick();
};

void TestSwatchAccessible::cellsFollowTheColourList()
{
    TovelSwatch swatch;
    swatch.setColumns(2);
    swatch.setRows(2);
    swatch.setColors(QStringLiteral("#FF0000|#00FF00|#0000FF"));
    swatch.setAccessibleDescription(QStringLiteral("Spare cells"));
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(&swatch);
    QVERIFY(grid);
    // There are three children for a 2 by 2 grid, because the count follows the colours and not
    // Columns times Rows.
    QCOMPARE(grid->childCount(), 3);
    QAccessibleInterface *third = grid->child(2);
    QVERIFY(third && third->isValid());
    QCOMPARE(third->text(QAccessible::Name), QStringLiteral("#0000FF"));
    // Each cell reports the swatch's own accessible description, and its colour text as its name.
    QCOMPARE(third->text(QAccessible::Description), QStringLiteral("Spare cells"));
    QCOMPARE(grid->child(3), nullptr);
    QCOMPARE(grid->child(-1), nullptr);
    // The same cell is the same interface each time.
    QCOMPARE(grid->child(2), third);

    // A shorter list leaves the third cell without a colour; a longer one brings it back.
    swatch.setColors(QStringLiteral("#FFFFFF|#000000"));
    QCOMPARE(grid->childCount(), 2);
    QCOMPARE(grid->child(2), nullptr);
    // The interface object outlives its colour: the test may keep holding it, but it is invalid
    // with an empty name until the list is long enough again.
    QVERIFY(!third->isValid());
    QCOMPARE(third->text(QAccessible::Name), QString());
    swatch.setColors(QStringLiteral("#FFFFFF|#000000|#808080"));
    QVERIFY(third->isValid());
    QCOMPARE(grid->child(2)->text(QAccessible::Name), QStringLiteral("#808080"));
}

void TestSwatchAccessible::pressPicksLikeALeftClick_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestSwatchAccessible::pressPicksLikeALeftClick()
{
    QFETCH(bool, enabled);
    TovelSwatch swatch;
    swatch.setColors(QStringLiteral("#FF0000|#2080D0"));
    swatch.setEnabled(enabled);
    QSignalSpy clicks(&swatch, &TovelSwatch::Click);
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(&swatch)->child(1);
    QVERIFY(cell->actionInterface());
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Click carries the cell index, the colour number (0xD08020 for #2080D0, red in the low byte)
    // and the colour text; a disabled swatch emits nothing and reports the disabled state.
    QCOMPARE(clicks.size(), enabled ? 1 : 0);
    if (enabled) {
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
        QCOMPARE(clicks.at(0).at(1).toInt(), 0xD08020);
        QCOMPARE(clicks.at(0).at(2).toString(), QStringLiteral("#2080D0"));
    }
    QCOMPARE(cell->state().disabled, !enabled);
}

QTEST_MAIN(TestSwatchAccessible)
#include "tst_swatchaccessible.moc"
