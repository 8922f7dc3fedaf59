// Sorting of double and int arrays, directly or through an index list.  Values closer than 1e-5
// count as equal; the order of equal values is not fixed.
#pragma once

#include <utility>

// index[0 .. n-1] = 0 .. n-1 ordered by values, ascending.
void QsortIndexD(const double* values, int* index, int n);
// The same; ascending 1 ascending, 0 descending.
void QsortIndexDRichtung(int n, const double* values, int* index, int ascending);
void QsortIndexIRichtung(int n, const int* values, int* index, int ascending);
// Sorts the doubles themselves.
void QsortD(int n, double* values, int ascending);
// Sorts as QsortD, then drops every value that agrees with its sorted neighbour to k decimals;
// returns the new count.
int QsortDClr(int n, double* values, int ascending, int k);
// Sorts x with y carried along; with orderEqual > 0 runs of x equal to k decimals are ordered by
// y ascending.
void QsortD2(int n, double* x, int ascending, double* y, int orderEqual, int k);
void SwapD(double* a, double* b);
// Index of the first maximum (flag 1) or first minimum (flag 0); 0 when n < 2.
int IndexMinMaxD(int n, const double* values, int flag);

// The system's own quicksort of a[0 .. n-1] with a three-way comparison cmp(a, b) (negative,
// zero, positive).  It never leaves the range, whatever the comparison answers, so comparisons
// with a tolerance (not a strict weak ordering) are safe; the order of "equal" items is not fixed.
template <class T, class Cmp>
void QuickSortRange(T* a, int n, Cmp cmp) {
    while (n > 1) {
        // Median of three as pivot.
        int mid = n / 2;
        if (cmp(a[mid], a[0]) < 0) std::swap(a[mid], a[0]);
        if (cmp(a[n - 1], a[0]) < 0) std::swap(a[n - 1], a[0]);
        if (cmp(a[n - 1], a[mid]) < 0) std::swap(a[n - 1], a[mid]);
        std::swap(a[mid], a[n - 1]);
        T pivot = a[n - 1];
        // Three-way partition: [0, lt) before the pivot, [lt, gt) level with it, [gt, n) after.
        // The pivot itself always joins the middle, so every pass makes progress.
        int lt = 0, i = 0, gt = n - 1;
        while (i < gt) {
            int c = cmp(a[i], pivot);
            if (c < 0) {
                std::swap(a[lt], a[i]);
                ++lt;
                ++i;
            } else if (c > 0) {
                --gt;
                std::swap(a[i], a[gt]);
            } else {
                ++i;
            }
        }
        std::swap(a[gt], a[n - 1]);
        ++gt;
        // Recurse into the smaller side, loop on the larger one.
        int left = lt;
        int right = n - gt;
        if (left < right) {
            QuickSortRange(a, left, cmp);
            a += gt;
            n = right;
        } else {
            QuickSortRange(a + gt, right, cmp);
            n = left;
        }
    }
}
