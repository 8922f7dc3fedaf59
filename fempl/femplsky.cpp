#include "fempl/femplsky.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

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

// Two dot products with the same first run: a with b over nb entries and a with c over nc
// entries, each summed exactly as punkt sums it.
inline void punkt2(const double* a, const double* b, const double* c, int nb, int nc, double& rb, double& rc) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    double t0 = 0.0, t1 = 0.0, t2 = 0.0, t3 = 0.0;
    const int eb = nb & ~3, ec = nc & ~3;
    const int gemeinsam = std::min(eb, ec);
    int k = 0;
    for (; k < gemeinsam; k += 4) {
        const double a0 = a[k], a1 = a[k + 1], a2 = a[k + 2], a3 = a[k + 3];
        s0 += a0 * b[k];
        s1 += a1 * b[k + 1];
        s2 += a2 * b[k + 2];
        s3 += a3 * b[k + 3];
        t0 += a0 * c[k];
        t1 += a1 * c[k + 1];
        t2 += a2 * c[k + 2];
        t3 += a3 * c[k + 3];
    }
    for (int q = k; q < eb; q += 4) {
        s0 += a[q] * b[q];
        s1 += a[q + 1] * b[q + 1];
        s2 += a[q + 2] * b[q + 2];
        s3 += a[q + 3] * b[q + 3];
    }
    for (int q = k; q < ec; q += 4) {
        t0 += a[q] * c[q];
        t1 += a[q + 1] * c[q + 1];
        t2 += a[q + 2] * c[q + 2];
        t3 += a[q + 3] * c[q + 3];
    }
    for (int q = eb; q < nb; ++q) s0 += a[q] * b[q];
    for (int q = ec; q < nc; ++q) t0 += a[q] * c[q];
    rb = (s0 + s1) + (s2 + s3);
    rc = (t0 + t1) + (t2 + t3);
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
    // The pivots side by side, so that a column's division reads them in a run.
    std::vector<double> pivot(static_cast<size_t>(std::max(n, 0)));
    auto hoehe = [adr](int j) { return static_cast<int>(adr[j] - adr[j - 1] - 1); };
    auto diagonale = [K, adr](int j) { return K + (adr[j - 1] - 1); };  // diagonale(j)[j - r] = K(r, j)
    // Reduces K(i, j) by the dot product of columns i and j (rows above i that both reach).
    auto reduzieren = [&](int j, int m, int i) {
        const int len = i - std::max(m, i - hoehe(i));
        if (len <= 0) return;
        double* dj = diagonale(j);
        dj[j - i] -= punkt(diagonale(i) + 1, dj + (j - i) + 1, len);
    };
    // Divides column j by the pivots and reduces its diagonal; its dot products are done.
    auto abschliessen = [&](int j) {
        double* dj = diagonale(j);
        const int hj = hoehe(j);
        double summe = 0.0;
        const double* d = pivot.data() + (j - 1);  // d[-k]: pivot of row j - k
        for (int k = hj; k >= 1; --k) {
            double& e = dj[k];
            if (d[-k] != 0.0) {
                const double t = e;
                e = t / d[-k];
                summe += t * e;
            } else {
                e = 0.0;
            }
        }
        *dj -= summe;
        pivot[static_cast<size_t>(j - 1)] = *dj;
        if (!(*dj > SkyPivotGrenze)) fehler = j;
    };
    // Columns go in pairs: the dot products of both with each earlier column read that column
    // once. Each column is reduced in the order and with the sums of a column on its own; a
    // fixed freedom (zero diagonal) passes through with pivot 0.
    int j = 1;
    while (j <= n) {
        if (*diagonale(j) == 0.0) {
            ++j;
            continue;
        }
        const int m = j - hoehe(j);
        if (j + 1 <= n && *diagonale(j + 1) != 0.0) {
            const int m1 = j + 1 - hoehe(j + 1);
            double* dj = diagonale(j);
            double* dj1 = diagonale(j + 1);
            for (int i = std::min(m, m1) + 1; i < j; ++i) {
                const int r0 = i - hoehe(i);
                const int len = i > m ? i - std::max(m, r0) : 0;
                const int len1 = i > m1 ? i - std::max(m1, r0) : 0;
                const double* ci = diagonale(i) + 1;
                if (len > 0 && len1 > 0) {
                    double s = 0.0, s1 = 0.0;
                    punkt2(ci, dj + (j - i) + 1, dj1 + (j + 1 - i) + 1, len, len1, s, s1);
                    dj[j - i] -= s;
                    dj1[j + 1 - i] -= s1;
                } else if (len > 0) {
                    dj[j - i] -= punkt(ci, dj + (j - i) + 1, len);
                } else if (len1 > 0) {
                    dj1[j + 1 - i] -= punkt(ci, dj1 + (j + 1 - i) + 1, len1);
                }
            }
            abschliessen(j);
            if (j > m1) reduzieren(j + 1, m1, j);
            abschliessen(j + 1);
            j += 2;
        } else {
            for (int i = m + 1; i < j; ++i) reduzieren(j, m, i);
            abschliessen(j);
            ++j;
        }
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
