#pragma once

#include <QStringList>

#include <utility>

// Ascending in-place sort by character code. The partition step is the classic one with the
// middle element as pivot; the smaller part is sorted by recursion and the larger by the loop,
// so the stack depth stays logarithmic whatever the input.
template <typename Array, typename Less>
void QuickSortRange(Array &items, qsizetype low, qsizetype high, Less less)
{
    while (low < high) {
        const auto pivot = items[low + (high - low) / 2];
        qsizetype i = low;
        qsizetype j = high;
        while (i <= j) {
            while (less(items[i], pivot) && i < high)
                ++i;
            while (less(pivot, items[j]) && j > low)
                --j;
            if (i <= j) {
                using std::swap;
                swap(items[i], items[j]);
                ++i;
                --j;
            }
        }
        if (j - low < high - i) {
            if (low < j)
                QuickSortRange(items, low, j, less);
            low = i;
        } else {
            if (i < high)
                QuickSortRange(items, i, high, less);
            high = j;
        }
    }
}

// low and high of -1 stand for the array's own bounds.
template <typename Array, typename Less>
void QuickSort(Array &items, qsizetype low, qsizetype high, Less less)
{
    if (low == -1)
        low = 0;
    if (high == -1)
        high = qsizetype(items.size()) - 1;
    QuickSortRange(items, low, high, less);
}

inline void QuickSort(QStringList &items, qsizetype low = -1, qsizetype high = -1)
{
    QuickSort(items, low, high, [](const QString &a, const QString &b) { return a < b; });
}
