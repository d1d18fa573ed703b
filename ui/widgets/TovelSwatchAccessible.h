#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

class TovelSwatch;

// What a screen reader finds in a swatch: a list whose items are the cells, each named by its
// colour text and described by the swatch's description; pressing an item picks its colour
// as a left click on the cell does.
class TovelSwatchAccessible : public QAccessibleWidget
{
public:
    explicit TovelSwatchAccessible(TovelSwatch *swatch);
    ~TovelSwatchAccessible() override;

    // Makes every swatch answer with this interface; more calls change nothing.
    static void Install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    TovelSwatch *Swatch() const;

    // The cells' interfaces, made when first asked for and kept in Qt's accessibility cache,
    // which owns them; this interface hands them back when it goes.
    mutable std::vector<QAccessible::Id> m_cells;
};
