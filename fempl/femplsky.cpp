// Profile (skyline) storage of the plate stiffness: column heights, addresses, assembly, springs,
// and the U^T D U factorisation and substitution with portable, AVX2 and AVX-512 kernels.
#include "fempl/femplsky.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>
#endif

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

// Diagonal scaling of the substitution; a fixed freedom (pivot 0) gets 0.
inline void skalieren(const double* K, const int32_t* adr, double* v, int n) {
    for (int j = 1; j <= n; ++j) {
        const double d = K[adr[j - 1] - 1];
        v[j - 1] = d > 0.0 ? v[j - 1] / d : 0.0;
    }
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

namespace {

// A pivot fails when it is not above the absolute floor, or when the reduction has taken all but
// a trace of the column's own diagonal: a singular system leaves there only the round-off of the
// sums that cancelled, which is a small multiple of the diagonal and may well exceed the floor.
inline bool pivot_fehlt(double pivot, double diagonale) {
    return !(pivot > SkyPivotGrenze) || !(pivot > SkyPivotRelativ * std::fabs(diagonale));
}

// The columns of the matrix to factorise come from a source profile plus non-negative springs on
// the diagonal; with the profile itself as the source and no springs nothing is moved. The
// columns are fetched up to the one the factorisation is about to reduce, so that each arrives in
// the cache just before its reduction reads it, instead of a copy of the whole profile ahead.
class Spalten {
public:
    // Columns before `start` are in K already (those of a factorisation kept from before).
    Spalten(double* K, const double* quelle, const double* feder, const int32_t* adr, int n, int start)
        : K_(K),
          quelle_(quelle),
          feder_(feder),
          adr_(adr),
          n_(n),
          bereit_(quelle == K && !feder ? n : std::clamp(start - 1, 0, std::max(n, 0))) {}
    // Columns 1 .. j are in K.
    void bis(int j) {
        j = std::min(j, n_);
        if (j <= bereit_) return;
        const size_t von = static_cast<size_t>(adr_[bereit_] - 1), bis = static_cast<size_t>(adr_[j] - 1);
        if (quelle_ != K_) std::memcpy(K_ + von, quelle_ + von, (bis - von) * sizeof(double));
        if (feder_)
            for (int i = bereit_ + 1; i <= j; ++i) {
                const double s = feder_[i - 1];
                if (s > 0.0) K_[adr_[i - 1] - 1] += s;
            }
        bereit_ = j;
    }
    const double* quelle() const { return quelle_; }

private:
    double* K_;
    const double* quelle_;
    const double* feder_;
    const int32_t* adr_;
    int n_;
    int bereit_;
};

// The portable factorisation: columns in pairs, each column with the dot products and sums of a
// column on its own, so that where a pair starts does not change a bit. From column `start` on:
// the columns before it hold their factors already (their pivots are read off their diagonals).
int zerlegen_portabel(double* K, const double* quelle, const double* feder, const int32_t* adr, int n, int start) {
    int fehler = 0;
    Spalten spalten(K, quelle, feder, adr, n, start);
    // The pivots side by side, so that a column's division reads them in a run.
    std::vector<double> pivot(static_cast<size_t>(std::max(n, 0)));
    for (int r = 1; r < std::min(start, n + 1); ++r) pivot[static_cast<size_t>(r - 1)] = K[adr[r - 1] - 1];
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
        const double original = *dj;
        *dj -= summe;
        pivot[static_cast<size_t>(j - 1)] = *dj;
        if (pivot_fehlt(*dj, original)) fehler = j;
    };
    // Columns go in pairs: the dot products of both with each earlier column read that column
    // once. Each column is reduced in the order and with the sums of a column on its own; a
    // fixed freedom (zero diagonal) passes through with pivot 0.
    int j = std::max(start, 1);
    while (j <= n) {
        spalten.bis(j + 1);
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

void rueckwaerts_portabel(const double* K, const int32_t* adr, double* v, int n) {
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

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__)
#define TALP_SKY_AVX2 1
#endif

#ifdef TALP_SKY_AVX2
namespace {

// Whether the processor has AVX2 and FMA and the system keeps the AVX registers (XCR0 holds the
// SSE and AVX state), read the way the compiler's __builtin_cpu_supports reads them.  Asked only
// when a plate is solved: the compiler's check would bring in the run-time library's processor
// probe, which runs at every start of the program, whether it solves a plate or not.
bool avx2UndFma() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE)) return false;
    unsigned xcr0 = 0, oben = 0;
    __asm__("xgetbv" : "=a"(xcr0), "=d"(oben) : "c"(0));
    constexpr unsigned kSseUndAvx = 0x2 | 0x4;
    if ((xcr0 & kSseUndAvx) != kSseUndAvx || !(c & bit_FMA)) return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_AVX2);
}

// The blocked factorisation: the columns go in blocks of twelve, copied for their reduction into
// a row-wise work block (twelve values of a row side by side, zero above a column's top). The
// earlier columns reach the block in tiles of ZeilenBlock rows: each row of the work block,
// loaded once, is multiplied by one value of every tile row with fused multiply-adds into AVX2
// registers, so that every value loaded is used several times. The rows where a tile's profiles
// differ and the rows inside the tile follow in the same registers; the block's own rows go
// column by column as in the portable form.
constexpr int SpaltenBlock = 12;
constexpr int Viertel = SpaltenBlock / 4;  // registers of four across the block
constexpr int ZeilenBlock = 4;

__attribute__((target("avx2,fma"))) inline double summe4(__m256d v) {
    const __m128d lo = _mm256_castpd256_pd128(v), hi = _mm256_extractf128_pd(v, 1);
    const __m128d a = _mm_add_sd(lo, _mm_unpackhi_pd(lo, lo));
    const __m128d b = _mm_add_sd(hi, _mm_unpackhi_pd(hi, hi));
    return _mm_cvtsd_f64(_mm_add_sd(a, b));  // (l0 + l1) + (l2 + l3)
}

__attribute__((target("avx2,fma"))) double punkt_avx2(const double* a, const double* b, int n) {
    __m256d s0 = _mm256_setzero_pd(), s1 = _mm256_setzero_pd();
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        s0 = _mm256_fmadd_pd(_mm256_loadu_pd(a + k), _mm256_loadu_pd(b + k), s0);
        s1 = _mm256_fmadd_pd(_mm256_loadu_pd(a + k + 4), _mm256_loadu_pd(b + k + 4), s1);
    }
    if (k + 4 <= n) {
        s0 = _mm256_fmadd_pd(_mm256_loadu_pd(a + k), _mm256_loadu_pd(b + k), s0);
        k += 4;
    }
    double s = summe4(_mm256_add_pd(s0, s1));
    for (; k < n; ++k) s += a[k] * b[k];
    return s;
}

// The common rows of a tile, `anzahl` rows of the work block from P on: s[q][h] = sum over them of
// a[q][k] * P[k][4h .. 4h + 3], the
// twelve sums in registers, each row of the work block loaded once for the four tile rows.
__attribute__((target("avx2,fma"))) inline void kachel(const double* const* a, const double* P, int anzahl,
                                                       __m256d (*s)[Viertel]) {
    static_assert(ZeilenBlock == 4 && SpaltenBlock == 12, "the tile is written out for 4 x 12");
    const double *a0 = a[0], *a1 = a[1], *a2 = a[2], *a3 = a[3];
    __m256d c00 = _mm256_setzero_pd(), c01 = c00, c02 = c00, c10 = c00, c11 = c00, c12 = c00;
    __m256d c20 = c00, c21 = c00, c22 = c00, c30 = c00, c31 = c00, c32 = c00;
    for (int k = 0; k < anzahl; ++k) {
        const double* y = P + static_cast<std::ptrdiff_t>(k) * SpaltenBlock;
        const __m256d y0 = _mm256_loadu_pd(y), y1 = _mm256_loadu_pd(y + 4), y2 = _mm256_loadu_pd(y + 8);
        __m256d x = _mm256_broadcast_sd(a0 + k);
        c00 = _mm256_fmadd_pd(x, y0, c00);
        c01 = _mm256_fmadd_pd(x, y1, c01);
        c02 = _mm256_fmadd_pd(x, y2, c02);
        x = _mm256_broadcast_sd(a1 + k);
        c10 = _mm256_fmadd_pd(x, y0, c10);
        c11 = _mm256_fmadd_pd(x, y1, c11);
        c12 = _mm256_fmadd_pd(x, y2, c12);
        x = _mm256_broadcast_sd(a2 + k);
        c20 = _mm256_fmadd_pd(x, y0, c20);
        c21 = _mm256_fmadd_pd(x, y1, c21);
        c22 = _mm256_fmadd_pd(x, y2, c22);
        x = _mm256_broadcast_sd(a3 + k);
        c30 = _mm256_fmadd_pd(x, y0, c30);
        c31 = _mm256_fmadd_pd(x, y1, c31);
        c32 = _mm256_fmadd_pd(x, y2, c32);
    }
    s[0][0] = c00;
    s[0][1] = c01;
    s[0][2] = c02;
    s[1][0] = c10;
    s[1][1] = c11;
    s[1][2] = c12;
    s[2][0] = c20;
    s[2][1] = c21;
    s[2][2] = c22;
    s[3][0] = c30;
    s[3][1] = c31;
    s[3][2] = c32;
}

// The same sums with AVX-512 for processors that have it: the first eight values of a row of the
// work block in one register of eight, the last four in one of four, so that a row takes eight
// fused multiply-adds instead of twelve. Every sum takes the same operations in the same order as
// in kachel (the lanes of a register are independent), so both give the same bits. The work
// block's rows are sixteen apart here (aligned to the registers). Called, not inlined, from the
// AVX2 factorisation, once per tile.
constexpr int BreiteZeile = 16;  // distance of the work block's rows with AVX-512

__attribute__((target("avx512f,avx2,fma"), noinline)) void kachel512(const double* const* a, const double* P,
                                                                     int anzahl, __m256d (*s)[Viertel]) {
    static_assert(ZeilenBlock == 4 && SpaltenBlock == 12, "the tile is written out for 4 x 12");
    const double *a0 = a[0], *a1 = a[1], *a2 = a[2], *a3 = a[3];
    __m512d c0 = _mm512_setzero_pd(), c1 = c0, c2 = c0, c3 = c0;
    __m256d d0 = _mm256_setzero_pd(), d1 = d0, d2 = d0, d3 = d0;
    for (int k = 0; k < anzahl; ++k) {
        const double* y = P + static_cast<std::ptrdiff_t>(k) * BreiteZeile;
        const __m512d y0 = _mm512_load_pd(y);
        const __m256d y1 = _mm256_load_pd(y + 8);
        __m512d x = _mm512_set1_pd(a0[k]);
        c0 = _mm512_fmadd_pd(x, y0, c0);
        d0 = _mm256_fmadd_pd(_mm256_set1_pd(a0[k]), y1, d0);
        x = _mm512_set1_pd(a1[k]);
        c1 = _mm512_fmadd_pd(x, y0, c1);
        d1 = _mm256_fmadd_pd(_mm256_set1_pd(a1[k]), y1, d1);
        x = _mm512_set1_pd(a2[k]);
        c2 = _mm512_fmadd_pd(x, y0, c2);
        d2 = _mm256_fmadd_pd(_mm256_set1_pd(a2[k]), y1, d2);
        x = _mm512_set1_pd(a3[k]);
        c3 = _mm512_fmadd_pd(x, y0, c3);
        d3 = _mm256_fmadd_pd(_mm256_set1_pd(a3[k]), y1, d3);
    }
    // (the extractions with a full mask keep the compiler's header from reading an undefined register)
    const __m512d c[ZeilenBlock] = {c0, c1, c2, c3};
    const __m256d d[ZeilenBlock] = {d0, d1, d2, d3};
    for (int q = 0; q < ZeilenBlock; ++q) {
        s[q][0] = _mm512_maskz_extractf64x4_pd(0xFF, c[q], 0);
        s[q][1] = _mm512_maskz_extractf64x4_pd(0xFF, c[q], 1);
        s[q][2] = d[q];
    }
}

// Turns eight registers of eight round: afterwards r[t] holds entry t of each register before.
// (The forms with a full mask keep the compiler's header from reading an undefined register.)
__attribute__((target("avx512f"))) inline void transponieren8(__m512d (&r)[8]) {
    const __m512d a0 = _mm512_maskz_unpacklo_pd(0xFF, r[0], r[1]), a1 = _mm512_maskz_unpackhi_pd(0xFF, r[0], r[1]);
    const __m512d a2 = _mm512_maskz_unpacklo_pd(0xFF, r[2], r[3]), a3 = _mm512_maskz_unpackhi_pd(0xFF, r[2], r[3]);
    const __m512d a4 = _mm512_maskz_unpacklo_pd(0xFF, r[4], r[5]), a5 = _mm512_maskz_unpackhi_pd(0xFF, r[4], r[5]);
    const __m512d a6 = _mm512_maskz_unpacklo_pd(0xFF, r[6], r[7]), a7 = _mm512_maskz_unpackhi_pd(0xFF, r[6], r[7]);
    // the 128-bit lanes: 0x88 takes lanes 0 and 2 of each, 0xDD lanes 1 and 3
    const __m512d b0 = _mm512_maskz_shuffle_f64x2(0xFF, a0, a2, 0x88),
                  b1 = _mm512_maskz_shuffle_f64x2(0xFF, a0, a2, 0xDD);
    const __m512d b2 = _mm512_maskz_shuffle_f64x2(0xFF, a1, a3, 0x88),
                  b3 = _mm512_maskz_shuffle_f64x2(0xFF, a1, a3, 0xDD);
    const __m512d b4 = _mm512_maskz_shuffle_f64x2(0xFF, a4, a6, 0x88),
                  b5 = _mm512_maskz_shuffle_f64x2(0xFF, a4, a6, 0xDD);
    const __m512d b6 = _mm512_maskz_shuffle_f64x2(0xFF, a5, a7, 0x88),
                  b7 = _mm512_maskz_shuffle_f64x2(0xFF, a5, a7, 0xDD);
    r[0] = _mm512_maskz_shuffle_f64x2(0xFF, b0, b4, 0x88);
    r[4] = _mm512_maskz_shuffle_f64x2(0xFF, b0, b4, 0xDD);
    r[2] = _mm512_maskz_shuffle_f64x2(0xFF, b1, b5, 0x88);
    r[6] = _mm512_maskz_shuffle_f64x2(0xFF, b1, b5, 0xDD);
    r[1] = _mm512_maskz_shuffle_f64x2(0xFF, b2, b6, 0x88);
    r[5] = _mm512_maskz_shuffle_f64x2(0xFF, b2, b6, 0xDD);
    r[3] = _mm512_maskz_shuffle_f64x2(0xFF, b3, b7, 0x88);
    r[7] = _mm512_maskz_shuffle_f64x2(0xFF, b3, b7, 0xDD);
}

// The first `anzahl` (0 .. 8) lanes.
inline __mmask8 vorne(int anzahl) {
    return anzahl >= 8 ? static_cast<__mmask8>(0xFF)
                       : static_cast<__mmask8>((1u << static_cast<unsigned>(std::max(anzahl, 0))) - 1u);
}

// The block's columns into the AVX-512 work block and back, eight columns by eight rows at a time
// turned round in registers: column p has laenge[p] entries from spalte[p] on (row k of the work
// block at spalte[p][k]); the work block has rows up to `zeilen` rounded up to eight, all sixteen
// values of each written on the way in (zero past a column's entries and past the ns columns).
// Only data moves: the same bits as one value at a time.
__attribute__((target("avx512f"), noinline)) void einlesen512(double* P, const double* const* spalte, const int* laenge,
                                                              int ns, int zeilen) {
    for (int g = 0; g < BreiteZeile; g += 8)
        for (int k0 = 0; k0 < zeilen; k0 += 8) {
            __m512d r[8];
            for (int c = 0; c < 8; ++c) {
                const int p = g + c;
                r[c] = p < ns && laenge[p] > k0 ? _mm512_maskz_loadu_pd(vorne(laenge[p] - k0), spalte[p] + k0)
                                                : _mm512_setzero_pd();
            }
            transponieren8(r);
            for (int t = 0; t < 8; ++t) _mm512_store_pd(P + (k0 + t) * BreiteZeile + g, r[t]);
        }
}

__attribute__((target("avx512f"), noinline)) void zurueckschreiben512(const double* P, double* const* spalte,
                                                                      const int* laenge, int ns, int zeilen) {
    for (int g = 0; g < ns; g += 8)
        for (int k0 = 0; k0 < zeilen; k0 += 8) {
            __m512d r[8];
            for (int t = 0; t < 8; ++t) r[t] = _mm512_load_pd(P + (k0 + t) * BreiteZeile + g);
            transponieren8(r);
            for (int c = 0; c < 8 && g + c < ns; ++c) {
                const int p = g + c;
                if (laenge[p] > k0) _mm512_mask_storeu_pd(spalte[p] + k0, vorne(laenge[p] - k0), r[c]);
            }
        }
}

// Divides entries 1 .. h of a column by the pivots d[1 .. h] of their rows (a zero pivot, of a
// fixed freedom, clears the entry) and returns the sum of the entries times their quotients.
__attribute__((target("avx2,fma"))) double teilen_avx2(double* dj, int h, const double* d) {
    __m256d sv = _mm256_setzero_pd();
    const __m256d null = _mm256_setzero_pd();
    int k = 1;
    for (; k + 3 <= h; k += 4) {
        const __m256d t = _mm256_loadu_pd(dj + k), dd = _mm256_loadu_pd(d + k);
        const __m256d e = _mm256_and_pd(_mm256_div_pd(t, dd), _mm256_cmp_pd(dd, null, _CMP_NEQ_UQ));
        _mm256_storeu_pd(dj + k, e);
        sv = _mm256_fmadd_pd(t, e, sv);
    }
    double summe = summe4(sv);
    for (; k <= h; ++k) {
        const double t = dj[k];
        if (d[k] != 0.0) {
            dj[k] = t / d[k];
            summe += t * dj[k];
        } else {
            dj[k] = 0.0;
        }
    }
    return summe;
}

// The forward reduction of column j on the factorised columns before it: v(j) -= sum over the
// column's entries K(j - k, j) v(j - k), the rows of v run backwards against the column's entries,
// so each run of four is turned round in its register. The standalone substitution and the one
// inside the factorisation take it alike, so both give the same bits.
__attribute__((target("avx2,fma"))) inline void vorwaerts_spalte(const double* dj, int hj, double* v, int j) {
    __m256d sv = _mm256_setzero_pd();
    int k = 1;
    for (; k + 3 <= hj; k += 4) {
        const __m256d x = _mm256_permute4x64_pd(_mm256_loadu_pd(v + (j - 4 - k)), 0x1B);  // v(j-k) .. v(j-k-3)
        sv = _mm256_fmadd_pd(_mm256_loadu_pd(dj + k), x, sv);
    }
    double s = summe4(sv);
    for (; k <= hj; ++k) s += dj[k] * v[j - k - 1];
    v[j - 1] -= s;
}

// With v the forward reduction of v runs alongside: each column's step follows as soon as the
// column is factorised, while it is in the cache.
// The kernel is formed for each use (columns from a source or in place, with or without the
// forward reduction), so that the plain factorisation carries nothing of the others; `breit` takes
// the tiles' sums with AVX-512 (kachel512: the same bits).
//
// From column `start` on (the first column of a block): the columns before it hold their factors
// already; their pivots are read off their diagonals, and v is reduced over them first, column by
// column as the factorisation would have done it (the same operations on the same values).
template <bool ausQuelle, bool vorwaerts, bool breit = false>
__attribute__((target("avx2,fma"))) int zerlegen_blockweise(double* K, const double* quelle, const double* feder,
                                                            const int32_t* adr, int n, double* v, int start = 1) {
    int fehler = 0;
    Spalten spalten(K, quelle, feder, adr, n, start);
    // The pivots side by side backwards (row r at rueck[n - r]), so that a column's division reads
    // them in a run in the order of its entries.
    std::vector<double> rueck(static_cast<size_t>(std::max(n, 0)) + 1);
    auto oben = [adr](int j) { return j - static_cast<int>(adr[j] - adr[j - 1] - 1); };  // top row of column j
    auto diagonale = [K, adr](int j) { return K + (adr[j - 1] - 1); };  // diagonale(j)[j - r] = K(r, j)
    for (int r = 1; r < std::min(start, n + 1); ++r) {
        rueck[static_cast<size_t>(n - r)] = *diagonale(r);
        if constexpr (vorwaerts)
            if (r >= 2) vorwaerts_spalte(diagonale(r), r - oben(r), v, r);
    }
    // Divides column j by the pivots and reduces its diagonal; its dot products are done.
    auto abschliessen = [&](int j) {
        double* dj = diagonale(j);
        const int hj = j - oben(j);
        const double summe = teilen_avx2(dj, hj, rueck.data() + (n - j));
        const double original = *dj;
        *dj -= summe;
        rueck[static_cast<size_t>(n - j)] = *dj;
        if (pivot_fehlt(*dj, original)) fehler = j;
    };
    // Work block: row r of the block's columns at P[(j0 - 1 - r) * Zeile + p] (for AVX-512 the rows
    // aligned to its registers).
    constexpr int Zeile = breit ? BreiteZeile : SpaltenBlock;
    std::vector<double> arbeit;
    for (int j0 = std::max(start, 1); j0 <= n; j0 += SpaltenBlock) {
        const int j1 = std::min(n + 1, j0 + SpaltenBlock);
        if constexpr (ausQuelle) spalten.bis(j1 - 1);
        // The block's columns to reduce; a fixed freedom (zero diagonal) passes through with pivot 0.
        int spalte[SpaltenBlock];
        int ns = 0;
        for (int j = j0; j < j1; ++j)
            if (*diagonale(j) != 0.0) spalte[ns++] = j;
        int tiefste = j0;  // smallest top row of the block's columns
        for (int p = 0; p < ns; ++p) tiefste = std::min(tiefste, oben(spalte[p]));
        if (ns > 0 && tiefste + 1 < j0) {
            const int zeilen = j0 - tiefste;  // rows j0 - 1 down to tiefste
            double* P = nullptr;
            // column p from row j0 - 1 up, its entries from its top on
            double* anfang[SpaltenBlock];
            int laenge[SpaltenBlock];
            if constexpr (breit) {
                for (int p = 0; p < ns; ++p) {
                    laenge[p] = j0 - oben(spalte[p]);
                    anfang[p] = diagonale(spalte[p]) + (laenge[p] > 0 ? spalte[p] - j0 + 1 : 0);
                }
                const size_t platz = static_cast<size_t>((zeilen + 7) / 8 * 8) * Zeile + 8;
                if (arbeit.size() < platz) arbeit.resize(platz);
                P = arbeit.data();
                P += (64 - reinterpret_cast<uintptr_t>(P) % 64) % 64 / sizeof(double);
                einlesen512(P, anfang, laenge, ns, zeilen);
            } else {
                arbeit.assign(static_cast<size_t>(zeilen) * Zeile, 0.0);
                P = arbeit.data();
                for (int p = 0; p < ns; ++p) {
                    const int j = spalte[p];
                    const double* dj = diagonale(j);
                    for (int r = std::max(oben(j), tiefste); r < j0; ++r) P[(j0 - 1 - r) * Zeile + p] = dj[j - r];
                }
            }
            // the top rows of the block's columns side by side (none past ns)
            alignas(32) double obenZeile[SpaltenBlock];
            for (int p = 0; p < SpaltenBlock; ++p)
                obenZeile[p] = p < ns ? oben(spalte[p]) : std::numeric_limits<double>::infinity();
            // The next block's columns lie in one run behind this block's; they are fetched into
            // the cache a few lines per tile while this block is reduced.
            const double* naechste = ausQuelle ? spalten.quelle() : K;
            const char* vorab = reinterpret_cast<const char*>(naechste + (adr[j1 - 1] - 1));
            const char* vorabEnde =
                reinterpret_cast<const char*>(naechste + (adr[std::min(n, j1 + SpaltenBlock - 1)] - 1));
            for (int i0 = tiefste + 1; i0 < j0; i0 += ZeilenBlock) {
                for (int z = 0; z < 8 && vorab < vorabEnde; ++z, vorab += 64) _mm_prefetch(vorab, _MM_HINT_T0);
                const int nz = std::min(j0 - i0, ZeilenBlock);
                int rc = tiefste;  // the tile's common rows: rc .. i0 - 1
                for (int q = 0; q < nz; ++q) rc = std::max(rc, oben(i0 + q));
                // a[q][k - von]: row j0 - 1 - k of tile row i0 + q, from the row above the tile on
                // (a short tile repeats its last row)
                const int von = j0 - i0;
                const double* a[ZeilenBlock];
                for (int q = 0; q < ZeilenBlock; ++q) {
                    const int i = i0 + std::min(q, nz - 1);
                    a[q] = diagonale(i) + (i - i0 + 1);
                }
                __m256d s[ZeilenBlock][Viertel];
                if constexpr (breit)
                    kachel512(a, P + static_cast<std::ptrdiff_t>(von) * Zeile, i0 - rc, s);
                else
                    kachel(a, P + static_cast<std::ptrdiff_t>(von) * Zeile, i0 - rc, s);
                for (int q = 0; q < nz; ++q) {
                    const int i = i0 + q;
                    // the rows of column i below the common ones
                    const int kbis = j0 - 1 - std::max(oben(i), tiefste);
                    for (int k = std::max(j0 - 1 - rc + 1, j0 - i0); k <= kbis; ++k) {
                        const __m256d x = _mm256_broadcast_sd(a[q] + (k - von));
                        for (int h = 0; h < Viertel; ++h)
                            s[q][h] = _mm256_fmadd_pd(x, _mm256_loadu_pd(P + k * Zeile + 4 * h), s[q][h]);
                    }
                    // the rows of the tile above: done already
                    for (int r = std::max(i0, oben(i)); r < i; ++r) {
                        const double* y = P + (j0 - 1 - r) * Zeile;
                        const __m256d x = _mm256_set1_pd(diagonale(i)[i - r]);
                        for (int h = 0; h < Viertel; ++h)
                            s[q][h] = _mm256_fmadd_pd(x, _mm256_loadu_pd(y + 4 * h), s[q][h]);
                    }
                    // only the columns that reach row i with a dot product (below their top) take it
                    double* y = P + (j0 - 1 - i) * Zeile;
                    const __m256d zeileI = _mm256_set1_pd(i);
                    for (int h = 0; h < Viertel; ++h) {
                        const __m256d m = _mm256_cmp_pd(zeileI, _mm256_load_pd(obenZeile + 4 * h), _CMP_GT_OQ);
                        _mm256_storeu_pd(y + 4 * h,
                                         _mm256_sub_pd(_mm256_loadu_pd(y + 4 * h), _mm256_and_pd(s[q][h], m)));
                    }
                }
            }
            if constexpr (breit) {
                zurueckschreiben512(P, anfang, laenge, ns, zeilen);
            } else {
                for (int p = 0; p < ns; ++p) {
                    const int j = spalte[p];
                    double* dj = diagonale(j);
                    for (int r = std::max(oben(j), tiefste); r < j0; ++r) dj[j - r] = P[(j0 - 1 - r) * Zeile + p];
                }
            }
        }
        // The block's own rows, column by column.
        for (int i = j0; i < j1; ++i) {
            bool reduziert = false;
            for (int p = 0; p < ns; ++p) reduziert = reduziert || spalte[p] == i;
            if (reduziert) abschliessen(i);
            if constexpr (vorwaerts)
                if (i >= 2) vorwaerts_spalte(diagonale(i), i - oben(i), v, i);
            for (int p = 0; p < ns; ++p) {
                const int j = spalte[p];
                if (j <= i || i <= oben(j)) continue;
                const int r0 = std::max(oben(i), oben(j));
                double* dj = diagonale(j);
                dj[j - i] -= punkt_avx2(diagonale(i) + 1, dj + (j - i) + 1, i - r0);
            }
        }
    }
    return fehler;
}

// Back substitution of column j alone: v(j - k) -= K(j - k, j) v(j) with fused multiply-adds.
__attribute__((target("avx2,fma"))) inline void rueckwaerts_spalte(const double* dj, int hj, double* v, int j) {
    const double vj = v[j - 1];
    if (vj == 0.0) return;
    const __m256d w = _mm256_set1_pd(vj);
    int k = 1;
    for (; k + 3 <= hj; k += 4) {
        double* z = v + (j - 4 - k);
        const __m256d d = _mm256_permute4x64_pd(_mm256_loadu_pd(dj + k), 0x1B);
        _mm256_storeu_pd(z, _mm256_fnmadd_pd(d, w, _mm256_loadu_pd(z)));
    }
    for (; k <= hj; ++k) v[j - k - 1] = std::fma(-dj[k], vj, v[j - k - 1]);
}

// The back substitution goes in blocks of Substitutionsblock columns, from the last block down:
// the block's own rows column by column, then the rows below the block in runs held in a
// register while every column of the block is subtracted from them, the last column first. Each
// entry of v takes the same fused multiply-adds in the same order as column by column, so the
// blocked form gives the same bits; it loads and stores v once per block instead of once per
// column. A block with a zero value among its columns' (a fixed freedom) goes column by column,
// which passes such a column over.
constexpr int Substitutionsblock = 8;

struct Rueckblock {
    const double* spalte[Substitutionsblock];  // spalte[p][t]: entry of column j0 + p in row j0 - 1 - t
    int laenge[Substitutionsblock];            // entries below the block
    double wert[Substitutionsblock];           // v of the column
    int gemeinsam = 0;                         // rows below the block that all columns reach
};

// The block's own rows; false when the block must go column by column.
__attribute__((target("avx2,fma"))) inline bool rueckblock_anfangen(const double* K, const int32_t* adr, double* v,
                                                                    int j0, int j1, Rueckblock& b) {
    for (int c = j1 - 1; c >= j0; --c)
        if (v[c - 1] == 0.0) return false;
    for (int c = j1 - 1; c > j0; --c) {
        const double* dc = K + (adr[c - 1] - 1);
        const int hc = static_cast<int>(adr[c] - adr[c - 1] - 1);
        const double vc = v[c - 1];
        for (int k = 1; k <= std::min(c - j0, hc); ++k) v[c - k - 1] = std::fma(-dc[k], vc, v[c - k - 1]);
    }
    b.gemeinsam = INT32_MAX;
    for (int p = 0; p < j1 - j0; ++p) {
        const int c = j0 + p;
        const int hc = static_cast<int>(adr[c] - adr[c - 1] - 1);
        b.spalte[p] = K + (adr[c - 1] - 1) + (c - j0 + 1);
        b.laenge[p] = std::max(0, hc - (c - j0));
        b.wert[p] = v[c - 1];
        b.gemeinsam = std::min(b.gemeinsam, b.laenge[p]);
    }
    return true;
}

// The rows below the block from t on that not all of its columns reach, each column over its own.
__attribute__((target("avx2,fma"))) inline void rueckblock_rest(double* v, int j0, int nb, int t, const Rueckblock& b) {
    for (int p = nb - 1; p >= 0; --p)
        for (int u = t; u < b.laenge[p]; ++u) {
            double& z = v[j0 - 2 - u];  // row j0 - 1 - u
            z = std::fma(-b.spalte[p][u], b.wert[p], z);
        }
}

__attribute__((target("avx2,fma"))) void rueckwaerts_bloecke_avx2(const double* K, const int32_t* adr, double* v,
                                                                  int n) {
    constexpr int B = Substitutionsblock;
    for (int j1 = n + 1; j1 > 1; j1 -= B) {
        const int j0 = std::max(1, j1 - B), nb = j1 - j0;
        Rueckblock b;
        if (nb < B || !rueckblock_anfangen(K, adr, v, j0, j1, b)) {
            for (int c = j1 - 1; c >= std::max(j0, 2); --c)
                rueckwaerts_spalte(K + (adr[c - 1] - 1), static_cast<int>(adr[c] - adr[c - 1] - 1), v, c);
            continue;
        }
        __m256d w[B];
        for (int p = 0; p < B; ++p) w[p] = _mm256_set1_pd(b.wert[p]);
        int t = 0;
        for (; t + 4 <= b.gemeinsam; t += 4) {
            double* z = v + (j0 - 2 - t - 3);  // rows j0 - 1 - t - 3 .. j0 - 1 - t
            __m256d x = _mm256_permute4x64_pd(_mm256_loadu_pd(z), 0x1B);
            for (int p = B - 1; p >= 0; --p) x = _mm256_fnmadd_pd(_mm256_loadu_pd(b.spalte[p] + t), w[p], x);
            _mm256_storeu_pd(z, _mm256_permute4x64_pd(x, 0x1B));
        }
        rueckblock_rest(v, j0, B, t, b);
    }
}

// Forward reduction, diagonal scaling and back substitution with AVX2.
__attribute__((target("avx2,fma"))) void rueckwaerts_avx2(const double* K, const int32_t* adr, double* v, int n) {
    for (int j = 2; j <= n; ++j)
        vorwaerts_spalte(K + (adr[j - 1] - 1), static_cast<int>(adr[j] - adr[j - 1] - 1), v, j);
    skalieren(K, adr, v, n);
    rueckwaerts_bloecke_avx2(K, adr, v, n);
}

// The substitution column by column that the blocked one replaces (kept for comparisons).
__attribute__((target("avx2,fma"))) void rueckwaerts_spaltenweise_avx2(const double* K, const int32_t* adr, double* v,
                                                                       int n) {
    for (int j = 2; j <= n; ++j)
        vorwaerts_spalte(K + (adr[j - 1] - 1), static_cast<int>(adr[j] - adr[j - 1] - 1), v, j);
    skalieren(K, adr, v, n);
    for (int j = n; j >= 2; --j)
        rueckwaerts_spalte(K + (adr[j - 1] - 1), static_cast<int>(adr[j] - adr[j - 1] - 1), v, j);
}

// Whether the processor has AVX-512 (the foundation set) and the system keeps its registers
// (XCR0 holds the SSE, AVX, mask and upper ZMM state).
bool avx512() {
    if (!avx2UndFma()) return false;
    unsigned a = 0, b = 0, c = 0, d = 0;
    unsigned xcr0 = 0, oben = 0;
    __asm__("xgetbv" : "=a"(xcr0), "=d"(oben) : "c"(0));
    constexpr unsigned kZustand = 0x2 | 0x4 | 0x20 | 0x40 | 0x80;
    if ((xcr0 & kZustand) != kZustand) return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_AVX512F);
}

// The blocked back substitution in runs of eight rows (AVX-512); the same bits as the AVX2 one.
__attribute__((target("avx512f,avx2,fma"))) void rueckwaerts_bloecke_avx512(const double* K, const int32_t* adr,
                                                                            double* v, int n) {
    constexpr int B = Substitutionsblock;
    // Turns a run of eight round (the form with a zero mask keeps the compiler's header from
    // reading an undefined register).
    const __m512i reihenfolge = _mm512_set_epi64(0, 1, 2, 3, 4, 5, 6, 7);
    auto umkehren = [reihenfolge](__m512d x) __attribute__((target("avx512f"))) {
        return _mm512_maskz_permutexvar_pd(0xFF, reihenfolge, x);
    };
    for (int j1 = n + 1; j1 > 1; j1 -= B) {
        const int j0 = std::max(1, j1 - B), nb = j1 - j0;
        Rueckblock b;
        if (nb < B || !rueckblock_anfangen(K, adr, v, j0, j1, b)) {
            for (int c = j1 - 1; c >= std::max(j0, 2); --c)
                rueckwaerts_spalte(K + (adr[c - 1] - 1), static_cast<int>(adr[c] - adr[c - 1] - 1), v, c);
            continue;
        }
        __m512d w[B];
        for (int p = 0; p < B; ++p) w[p] = _mm512_set1_pd(b.wert[p]);
        int t = 0;
        for (; t + 8 <= b.gemeinsam; t += 8) {
            double* z = v + (j0 - 2 - t - 7);  // rows j0 - 1 - t - 7 .. j0 - 1 - t
            __m512d x = umkehren(_mm512_loadu_pd(z));
            for (int p = B - 1; p >= 0; --p) x = _mm512_fnmadd_pd(_mm512_loadu_pd(b.spalte[p] + t), w[p], x);
            _mm512_storeu_pd(z, umkehren(x));
        }
        rueckblock_rest(v, j0, B, t, b);
    }
}

// Forward reduction (as with AVX2: the same bits), diagonal scaling and the blocked back
// substitution in runs of eight.
__attribute__((target("avx512f,avx2,fma"))) void rueckwaerts_avx512(const double* K, const int32_t* adr, double* v,
                                                                    int n) {
    for (int j = 2; j <= n; ++j)
        vorwaerts_spalte(K + (adr[j - 1] - 1), static_cast<int>(adr[j] - adr[j - 1] - 1), v, j);
    skalieren(K, adr, v, n);
    rueckwaerts_bloecke_avx512(K, adr, v, n);
}

}  // namespace
#endif

bool SkyKernVerfuegbar(SkyKern kern) {
    if (kern == SkyKern::Portabel) return true;
#ifdef TALP_SKY_AVX2
    // No module reset: the processor's features are read once and never change.
    static const bool avx2 = avx2UndFma();
    static const bool avx512f = avx512();
    return kern == SkyKern::Avx2 ? avx2 : avx512f;
#else
    return false;
#endif
}

SkyKern SkyKernStandard() {
    if (SkyKernVerfuegbar(SkyKern::Avx512)) return SkyKern::Avx512;
    return SkyKernVerfuegbar(SkyKern::Avx2) ? SkyKern::Avx2 : SkyKern::Portabel;
}

namespace {

// The kernel that runs for the one asked for: the next lower one the processor has.
SkyKern verfuegbarer(SkyKern kern) {
    if (kern == SkyKern::Avx512 && !SkyKernVerfuegbar(SkyKern::Avx512)) kern = SkyKern::Avx2;
    if (kern == SkyKern::Avx2 && !SkyKernVerfuegbar(SkyKern::Avx2)) kern = SkyKern::Portabel;
    return kern;
}

// The first column a kernel reduces anew when columns 1 .. ab - 1 are kept: the blocked kernels
// restart where they start a block of their own.
int anfang(int ab, SkyKern kern) {
    if (ab <= 1) return 1;
#ifdef TALP_SKY_AVX2
    if (kern != SkyKern::Portabel) return 1 + (ab - 1) / SpaltenBlock * SpaltenBlock;
#else
    (void)kern;
#endif
    return ab;
}

// Factorises quelle + diag(feder) into K from column `start` on (the columns before it hold their
// factors already; start is one the kernel may restart at); with v the solution follows (v is
// left as it was when the factorisation fails).
int zerlegen(double* K, const double* quelle, const double* feder, const int32_t* adr, int n, double* v, SkyKern kern,
             int start = 1) {
    kern = verfuegbarer(kern);
#ifdef TALP_SKY_AVX2
    // The AVX-512 kernel factorises with the blocked AVX2 one, its tiles' sums in registers of
    // eight (the same bits).
    if (kern != SkyKern::Portabel) {
        const bool ausQuelle = quelle != K || feder;
        const bool breit = kern == SkyKern::Avx512;
        if (!v) {
            if (breit)
                return ausQuelle ? zerlegen_blockweise<true, false, true>(K, quelle, feder, adr, n, nullptr, start)
                                 : zerlegen_blockweise<false, false, true>(K, K, nullptr, adr, n, nullptr, start);
            return ausQuelle ? zerlegen_blockweise<true, false>(K, quelle, feder, adr, n, nullptr, start)
                             : zerlegen_blockweise<false, false>(K, K, nullptr, adr, n, nullptr, start);
        }
        std::vector<double> z(v, v + std::max(n, 0));
        int fehler = 0;
        if (breit)
            fehler = ausQuelle ? zerlegen_blockweise<true, true, true>(K, quelle, feder, adr, n, z.data(), start)
                               : zerlegen_blockweise<false, true, true>(K, K, nullptr, adr, n, z.data(), start);
        else
            fehler = ausQuelle ? zerlegen_blockweise<true, true>(K, quelle, feder, adr, n, z.data(), start)
                               : zerlegen_blockweise<false, true>(K, K, nullptr, adr, n, z.data(), start);
        if (fehler > 0) return fehler;
        std::copy(z.begin(), z.end(), v);
        skalieren(K, adr, v, n);
        if (kern == SkyKern::Avx512)
            rueckwaerts_bloecke_avx512(K, adr, v, n);
        else
            rueckwaerts_bloecke_avx2(K, adr, v, n);
        return 0;
    }
#endif
    const int fehler = zerlegen_portabel(K, quelle, feder, adr, n, start);
    if (fehler == 0 && v) rueckwaerts_portabel(K, adr, v, n);
    return fehler;
}

}  // namespace

int SkyZerlegenMit(double* K, const int32_t* adr, int n, SkyKern kern) {
    return zerlegen(K, K, nullptr, adr, n, nullptr, kern);
}

int SkyZerlegen(double* K, const int32_t* adr, int n) { return SkyZerlegenMit(K, adr, n, SkyKernStandard()); }

int SkyZerlegenAus(double* K, const double* quelle, const double* feder, const int32_t* adr, int n) {
    return SkyZerlegenAusMit(K, quelle, feder, adr, n, SkyKernStandard());
}

int SkyZerlegenAusMit(double* K, const double* quelle, const double* feder, const int32_t* adr, int n, SkyKern kern) {
    return zerlegen(K, quelle, feder, adr, n, nullptr, kern);
}

int SkyLoesenAus(double* K, const double* quelle, const double* feder, const int32_t* adr, double* v, int n) {
    return SkyLoesenAusMit(K, quelle, feder, adr, v, n, SkyKernStandard());
}

int SkyLoesenAusMit(double* K, const double* quelle, const double* feder, const int32_t* adr, double* v, int n,
                    SkyKern kern) {
    return zerlegen(K, quelle, feder, adr, n, v, kern);
}

void SkyRueckwaerts(const double* K, const int32_t* adr, double* v, int n) {
    SkyRueckwaertsMit(K, adr, v, n, SkyKernStandard());
}

void SkyRueckwaertsMit(const double* K, const int32_t* adr, double* v, int n, SkyKern kern) {
#ifdef TALP_SKY_AVX2
    switch (verfuegbarer(kern)) {
    case SkyKern::Avx512:
        return rueckwaerts_avx512(K, adr, v, n);
    case SkyKern::Avx2:
        return rueckwaerts_avx2(K, adr, v, n);
    case SkyKern::Portabel:
        break;
    }
#else
    (void)kern;
#endif
    rueckwaerts_portabel(K, adr, v, n);
}

void SkyRueckwaertsSpaltenweise(const double* K, const int32_t* adr, double* v, int n) {
#ifdef TALP_SKY_AVX2
    if (SkyKernVerfuegbar(SkyKern::Avx2)) return rueckwaerts_spaltenweise_avx2(K, adr, v, n);
#endif
    rueckwaerts_portabel(K, adr, v, n);
}

int SkyLoesen(double* K, const int32_t* adr, double* v, int n) { return SkyLoesenMit(K, adr, v, n, SkyKernStandard()); }

int SkyLoesenMit(double* K, const int32_t* adr, double* v, int n, SkyKern kern) {
    return zerlegen(K, K, nullptr, adr, n, v, kern);
}

int SkyNachzerlegenAnfang(int ab, SkyKern kern) { return anfang(ab, verfuegbarer(kern)); }

int SkyNachzerlegenAus(double* K, const double* quelle, const double* feder, const int32_t* adr, int n, int ab,
                       double* v) {
    return SkyNachzerlegenAusMit(K, quelle, feder, adr, n, ab, v, SkyKernStandard());
}

int SkyNachzerlegenAusMit(double* K, const double* quelle, const double* feder, const int32_t* adr, int n, int ab,
                          double* v, SkyKern kern) {
    kern = verfuegbarer(kern);
    return zerlegen(K, quelle, feder, adr, n, v, kern, std::min(anfang(ab, kern), std::max(n, 0) + 1));
}
