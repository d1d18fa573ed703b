#pragma once

#include <QStringList>

#include <algorithm>

// Ascending in-place sort by character code. Every caller sorts keys that are distinct (or
// equal only when they are the same text), so any correct sort gives the same order; the
// library's introspective sort is used because its worst case stays n log n, where a plain
// quicksort goes quadratic on an order crafted against its pivot choice.
template <typename Array, typename Less>
void QuickSort(Array &items, qsizetype low, qsizetype high, Less less)
{
    // low and high of -1 stand for the array's own bounds.
    if (low == -1)
        low = 0;
    if (high == -1)
        high = qsizetype(items.size()) - 1;
    if (low >= high)
        return;
    std::sort(items.begin() + low, items.begin() + high + 1, less);
}

inline void QuickSort(QStringList &items, qsizetype low = -1, qsizetype high = -1)
{
    QuickSort(items, low, high, [](const QString &a, const QString &b) { return a < b; });
}
