#include "fempl/femplsky.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// Dot product of two runs; four partial sums keep the pipeline busy.
inline double punkt(const double* a, const double* b, int n) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < n; ++k) s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

}  // namespace

void IntFuellen(int32_t* start, int stride, int anzahl, int32_t wert) {
    for (int k = 0; k < anzahl; ++k) start[static_cast<std::ptrdiff_t>(k) * stride] = wert;
}

void RealFuellen(double* start, int stride, int anzahl, double wert) {
    for (int k = 0; k < anzahl; ++k) start[static_cast<std::ptrdiff_t>(k) * stride] = wert;
}

void VekOperation(const double* x, int sx, double* y, int sy, int anzahl, double a) {
    for (int k = 0; k < anzahl; ++k)
        y[static_cast<std::ptrdiff_t>(k) * sy] = a * x[static_cast<std::ptrdiff_t>(k) * sx];
}

void VekKopieren(const double* von, double* nach, int anzahl) {
    if (von == nach || anzahl <= 0) return;
    std::memmove(nach, von, static_cast<size_t>(anzahl) * sizeof(double));
}

void VekSammeln(const int32_t* liste, double* ziel, int anzahl, const double* quelle) {
    for (int k = 0; k < anzahl; ++k) ziel[k] = quelle[liste[k] - 1];
}

void SkySpaltenhoehen(int32_t* hoehe, int m, const int32_t* liste) {
    int32_t fmin = INT32_MAX;
    for (int k = 0; k < m; ++k)
        if (liste[k] > 0) fmin = std::min(fmin, liste[k]);
    for (int k = 0; k < m; ++k) {
        const int32_t f = liste[k];
        if (f <= 0) continue;
        hoehe[f - 1] = std::max(hoehe[f - 1], f - fmin);
    }
}

int SkyDiagonalAdressen(int32_t* adr, int32_t* hoehe, int n, int64_t* laenge) {
    int hmax = 0;
    if (n <= 0) {
        if (laenge) *laenge = 0;
        return 1;
    }
    hoehe[0] = 0;
    adr[0] = 1;
    for (int j = 1; j <= n; ++j) {
        if (j >= 2 && hoehe[j - 1] == 0) hoehe[j - 1] = 1;
        hmax = std::max(hmax, static_cast<int>(hoehe[j - 1]));
        adr[j] = adr[j - 1] + hoehe[j - 1] + 1;
    }
    if (laenge) *laenge = static_cast<int64_t>(adr[n]) - 1;
    return hmax + 1;
}

void SkyAssemblieren(double* K, const int32_t* adr, const double* ke, const int32_t* liste, int m) {
    int p = 0;  // running index of the row-wise packed entry (r, c), r <= c
    for (int r = 0; r < m; ++r) {
        for (int c = r; c < m; ++c, ++p) {
            int32_t g = liste[r], j = liste[c];
            if (g <= 0 || j <= 0) continue;
            if (g > j) std::swap(g, j);
            K[adr[j - 1] + (j - g) - 1] += ke[p];
        }
    }
}

void SkyFedernAddieren(double* K, const double* feder, const int32_t* adr, int n) {
    for (int i = 1; i <= n; ++i) {
        const double s = feder[i - 1];
        if (s > 0.0) {
            K[adr[i - 1] - 1] += s;
        } else if (s < 0.0) {
            // Fix the freedom: column i from its diagonal to its top, and row i in every later
            // column that reaches it.
            for (int32_t p = adr[i - 1]; p < adr[i]; ++p) K[p - 1] = 0.0;
            for (int j = i + 1; j <= n; ++j) {
                const int h = adr[j] - adr[j - 1] - 1;
                if (j - h <= i) K[adr[j - 1] + (j - i) - 1] = 0.0;
            }
        }
    }
}

int SkyZerlegen(double* K, const int32_t* adr, int n) {
    int fehler = 0;
    for (int j = 1; j <= n; ++j) {
        double* diag_j = K + (adr[j - 1] - 1);  // diag_j[j - r] = K(r, j)
        if (*diag_j == 0.0) continue;           // a fixed freedom passes through
        const int hj = adr[j] - adr[j - 1] - 1;
        const int m = j - hj;
        // Reduce K(i, j) for i = m+1 .. j-1 by the dot product of columns i and j.
        for (int i = m + 1; i < j; ++i) {
            const double* diag_i = K + (adr[i - 1] - 1);
            const int hi = adr[i] - adr[i - 1] - 1;
            const int r0 = std::max(m, i - hi);
            const int len = i - r0;
            if (len <= 0) continue;
            // rows r = i-1 down to r0: column i at diag_i[i - r], column j at diag_j[j - r]
            const double* ci = diag_i + 1;
            const double* cj = diag_j + (j - i) + 1;
            diag_j[j - i] -= punkt(ci, cj, len);
        }
        // Divide by the pivots and accumulate the diagonal reduction.
        double summe = 0.0;
        for (int i = m; i < j; ++i) {
            const double d = K[adr[i - 1] - 1];
            double& e = diag_j[j - i];
            if (d != 0.0) {
                const double t = e;
                e = t / d;
                summe += t * e;
            } else {
                e = 0.0;
            }
        }
        *diag_j -= summe;
        if (!(*diag_j > SkyPivotGrenze)) fehler = j;
    }
    return fehler;
}

void SkyRueckwaerts(const double* K, const int32_t* adr, double* v, int n) {
    // Forward reduction: U^T z = v.
    for (int j = 2; j <= n; ++j) {
        const double* diag_j = K + (adr[j - 1] - 1);
        const int hj = adr[j] - adr[j - 1] - 1;
        // rows j-1 down to j-hj: v runs backwards, so gather forwards from the top row
        double s = 0.0;
        for (int k = 1; k <= hj; ++k) s += diag_j[k] * v[j - k - 1];
        v[j - 1] -= s;
    }
    // Diagonal scaling.
    for (int j = 1; j <= n; ++j) {
        const double d = K[adr[j - 1] - 1];
        v[j - 1] = d > 0.0 ? v[j - 1] / d : 0.0;
    }
    // Back substitution.
    for (int j = n; j >= 2; --j) {
        const double* diag_j = K + (adr[j - 1] - 1);
        const int hj = adr[j] - adr[j - 1] - 1;
        const double vj = v[j - 1];
        if (vj == 0.0) continue;
        for (int k = 1; k <= hj; ++k) v[j - k - 1] -= diag_j[k] * vj;
    }
}

int SkyLoesen(double* K, const int32_t* adr, double* v, int n) {
    const int fehler = SkyZerlegen(K, adr, n);
    if (fehler > 0) return fehler;
    SkyRueckwaerts(K, adr, v, n);
    return 0;
}
