// Sorting of double and int arrays, in place or through an index list, with the 1e-5 tolerance.
#include "base/isort.h"

#include <cmath>
#include <vector>

#include "base/ingo.h"

namespace {

constexpr double kTol = 1e-5;

// Three-way comparison with the tolerance: values closer than 1e-5 are equal.
int vergleich(double a, double b, int ascending) {
    double d = a - b;
    if (d > -kTol && d < kTol) return 0;
    int c = a < b ? -1 : 1;
    return ascending ? c : -c;
}

int vergleichI(int a, int b, int ascending) {
    if (a == b) return 0;
    int c = a < b ? -1 : 1;
    return ascending ? c : -c;
}

void fillIndex(int* index, int n) {
    for (int i = 0; i < n; ++i) index[i] = i;
}

}  // namespace

void QsortIndexD(const double* values, int* index, int n) { QsortIndexDRichtung(n, values, index, 1); }

void QsortIndexDRichtung(int n, const double* values, int* index, int ascending) {
    if (n <= 0 || !values || !index) return;
    fillIndex(index, n);
    QuickSortRange(index, n, [&](int a, int b) { return vergleich(values[a], values[b], ascending); });
}

void QsortIndexIRichtung(int n, const int* values, int* index, int ascending) {
    if (n <= 0 || !values || !index) return;
    fillIndex(index, n);
    QuickSortRange(index, n, [&](int a, int b) { return vergleichI(values[a], values[b], ascending); });
}

void QsortD(int n, double* values, int ascending) {
    if (n <= 1 || !values) return;
    QuickSortRange(values, n, [&](double a, double b) { return vergleich(a, b, ascending); });
}

int QsortDClr(int n, double* values, int ascending, int k) {
    if (n <= 0 || !values) return 0;
    QsortD(n, values, ascending);
    std::vector<double> kept;
    kept.reserve(static_cast<std::size_t>(n));
    kept.push_back(values[0]);
    for (int i = 1; i < n; ++i) {
        if (RundeDezimal(std::fabs(values[i] - values[i - 1]), k) != 0.0) kept.push_back(values[i]);
    }
    for (std::size_t i = 0; i < kept.size(); ++i) values[i] = kept[i];
    return static_cast<int>(kept.size());
}

void QsortD2(int n, double* x, int ascending, double* y, int orderEqual, int k) {
    if (n <= 0 || !x || !y) return;
    std::vector<double> xs(x, x + n), ys(y, y + n);
    std::vector<int> idx(static_cast<std::size_t>(n));
    QsortIndexDRichtung(n, xs.data(), idx.data(), ascending);
    if (orderEqual > 0) {
        int start = 0;
        while (start < n) {
            int end = start + 1;
            while (end < n && RundeDezimal(std::fabs(xs[idx[end]] - xs[idx[end - 1]]), k) == 0.0) ++end;
            if (end - start >= 2) {
                QuickSortRange(idx.data() + start, end - start,
                               [&](int a, int b) { return vergleich(ys[a], ys[b], 1); });
            }
            start = end;
        }
    }
    for (int i = 0; i < n; ++i) {
        x[i] = xs[idx[i]];
        y[i] = ys[idx[i]];
    }
}

void SwapD(double* a, double* b) {
    double t = *a;
    *a = *b;
    *b = t;
}

int IndexMinMaxD(int n, const double* values, int flag) {
    if (n < 2 || !values) return 0;
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (flag != 0 ? values[i] > values[best] : values[i] < values[best]) best = i;
    }
    return best;
}
