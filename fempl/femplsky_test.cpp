// Profile storage against a dense Gaussian elimination on random and plate systems: heights and
// addresses, the pivot rule, fixed freedoms, every kernel alike, and singular chains.
#include "fempl/femplsky.h"

#include "fempl/femplsol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// Dense solution by Gaussian elimination with partial pivoting.
std::vector<double> dicht_loesen(std::vector<std::vector<double>> a, std::vector<double> b) {
    const size_t n = b.size();
    for (size_t k = 0; k < n; ++k) {
        size_t p = k;
        for (size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
        std::swap(a[k], a[p]);
        std::swap(b[k], b[p]);
        for (size_t i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            for (size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (size_t i = n; i-- > 0;) {
        double s = b[i];
        for (size_t j = i + 1; j < n; ++j) s -= a[i][j] * x[j];
        x[i] = s / a[i][i];
    }
    return x;
}

// A profile matrix assembled from element matrices, kept dense beside it.
struct System {
    int n;
    std::vector<int32_t> hoehe, adr;
    std::vector<double> K;
    std::vector<std::vector<double>> dicht;
    int64_t laenge = 0;

    System(int n_, const std::vector<std::vector<int32_t>>& listen) : n(n_), hoehe(n_, 0), adr(n_ + 1) {
        for (const auto& l : listen) SkySpaltenhoehen(hoehe.data(), static_cast<int>(l.size()), l.data());
        SkyDiagonalAdressen(adr.data(), hoehe.data(), n, &laenge);
        K.assign(static_cast<size_t>(laenge), 0.0);
        dicht.assign(n, std::vector<double>(n, 0.0));
    }
    // Adds a symmetric m x m matrix (dense) through the list.
    void addieren(const std::vector<std::vector<double>>& ke, const std::vector<int32_t>& liste) {
        const int m = static_cast<int>(liste.size());
        std::vector<double> gepackt;
        for (int r = 0; r < m; ++r)
            for (int c = r; c < m; ++c) gepackt.push_back(ke[r][c]);
        SkyAssemblieren(K.data(), adr.data(), gepackt.data(), liste.data(), m);
        for (int r = 0; r < m; ++r)
            for (int c = 0; c < m; ++c) dicht[liste[r] - 1][liste[c] - 1] += ke[r][c];
    }
};

TEST(FemPlSky, HoehenUndAdressen) {
    // Two elements over freedoms {1, 3} and {2, 4, 5}: heights 0, 0->1, 2, 2, 3.
    std::vector<int32_t> h(5, 0), a(6);
    const int32_t l1[] = {1, 3}, l2[] = {2, 4, 5};
    SkySpaltenhoehen(h.data(), 2, l1);
    SkySpaltenhoehen(h.data(), 3, l2);
    int64_t laenge = 0;
    EXPECT_EQ(SkyDiagonalAdressen(a.data(), h.data(), 5, &laenge), 4);
    EXPECT_EQ(h, (std::vector<int32_t>{0, 1, 2, 2, 3}));
    EXPECT_EQ(a, (std::vector<int32_t>{1, 2, 4, 7, 10, 14}));
    EXPECT_EQ(laenge, 13);
}

TEST(FemPlSky, EineGleichung) {
    std::vector<int32_t> h(1, 0), a(2);
    int64_t laenge = 0;
    SkyDiagonalAdressen(a.data(), h.data(), 1, &laenge);
    EXPECT_EQ(laenge, 1);
    double K = 4.0, v = 2.0;
    EXPECT_EQ(SkyLoesen(&K, a.data(), &v, 1), 0);
    EXPECT_DOUBLE_EQ(v, 0.5);
}

TEST(FemPlSky, ZufaelligeSpdSystemeWieDichteLoesung) {
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    for (int fall = 0; fall < 20; ++fall) {
        const int n = 5 + fall * 3;
        // Overlapping element freedom lists like a banded mesh.
        std::vector<std::vector<int32_t>> listen;
        for (int s = 1; s + 2 <= n; s += 2) {
            std::vector<int32_t> l;
            for (int k = s; k <= std::min(n, s + 3 + fall % 4); ++k) l.push_back(k);
            listen.push_back(l);
        }
        System sys(n, listen);
        for (const auto& l : listen) {
            const size_t m = l.size();
            std::vector<std::vector<double>> b(m, std::vector<double>(m)), ke(m, std::vector<double>(m, 0.0));
            for (auto& z : b)
                for (auto& x : z) x = wert(zufall);
            for (size_t r = 0; r < m; ++r)
                for (size_t c = 0; c < m; ++c) {
                    for (size_t k = 0; k < m; ++k) ke[r][c] += b[k][r] * b[k][c];
                    if (r == c) ke[r][c] += 0.5;
                }
            sys.addieren(ke, l);
        }
        std::vector<double> rhs(n);
        for (auto& x : rhs) x = wert(zufall);
        const auto erwartet = dicht_loesen(sys.dicht, rhs);
        std::vector<double> v = rhs;
        ASSERT_EQ(SkyLoesen(sys.K.data(), sys.adr.data(), v.data(), n), 0) << "case " << fall;
        for (int i = 0; i < n; ++i) EXPECT_NEAR(v[i], erwartet[i], 1e-9 * (1 + std::fabs(erwartet[i])));
    }
}

// Diagonal matrix diag(values): the pivot rule is seen directly.
int zerlege_diagonal(std::vector<double> d) {
    const int n = static_cast<int>(d.size());
    std::vector<int32_t> h(n, 0), a(n + 1);
    int64_t laenge = 0;
    SkyDiagonalAdressen(a.data(), h.data(), n, &laenge);  // heights raised to 1
    std::vector<double> K(static_cast<size_t>(laenge), 0.0);
    for (int j = 0; j < n; ++j) K[a[j] - 1] = d[j];
    return SkyZerlegen(K.data(), a.data(), n);
}

TEST(FemPlSky, Pivotregel) {
    EXPECT_EQ(zerlege_diagonal({1.0, 1e-15, 1.0}), 2);
    EXPECT_EQ(zerlege_diagonal({1.0, std::nextafter(1e-15, 1.0), 1.0}), 0);
    EXPECT_EQ(zerlege_diagonal({-1.0, 1.0, -2.0, 1.0}), 3);  // the last failing column
    EXPECT_EQ(zerlege_diagonal({1.0, 0.0, 1.0}), 0);         // a zero diagonal is passed over
}

TEST(FemPlSky, NegativeFederHaeltFreiheitFest) {
    // Chain of three springs between four freedoms; freedom 1 fixed by a negative spring.
    std::vector<std::vector<int32_t>> listen = {{1, 2}, {2, 3}, {3, 4}};
    System sys(4, listen);
    for (const auto& l : listen) sys.addieren({{1.0, -1.0}, {-1.0, 1.0}}, l);
    const std::vector<double> feder = {-1.0, 0.0, 0.0, 0.0};
    SkyFedernAddieren(sys.K.data(), feder.data(), sys.adr.data(), 4);
    std::vector<double> v = {5.0, 0.0, 0.0, 1.0};
    ASSERT_EQ(SkyLoesen(sys.K.data(), sys.adr.data(), v.data(), 4), 0);
    EXPECT_DOUBLE_EQ(v[0], 0.0);
    EXPECT_NEAR(v[1], 1.0, 1e-12);
    EXPECT_NEAR(v[2], 2.0, 1e-12);
    EXPECT_NEAR(v[3], 3.0, 1e-12);
}

// The blocked kernel is offered exactly where the compiler's own processor check finds AVX2 and FMA
// (the test may bring that check in; the program reads the processor itself).
TEST(FemPlSky, BlockweiserKernWoDerProzessorAvx2UndFmaHat) {
    EXPECT_TRUE(SkyKernVerfuegbar(SkyKern::Portabel));
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    const bool erwartet = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    EXPECT_EQ(SkyKernVerfuegbar(SkyKern::Avx2), erwartet);
    if (!SkyKernVerfuegbar(SkyKern::Avx512)) {  // else the wider one is the standard (tested below)
        EXPECT_EQ(SkyKernStandard(), erwartet ? SkyKern::Avx2 : SkyKern::Portabel);
    }
#endif
}

TEST(FemPlSky, Vektorkerne) {
    std::vector<double> x = {1, 2, 3, 4, 5, 6}, y(2, 0.0);
    VekOperation(x.data(), 3, y.data(), 1, 2, 2.0);  // every third entry, doubled
    EXPECT_EQ(y, (std::vector<double>{2.0, 8.0}));
    VekKopieren(x.data(), x.data(), 6);
    EXPECT_EQ(x[5], 6.0);
    const int32_t liste[] = {6, 1};
    VekSammeln(liste, y.data(), 2, x.data());
    EXPECT_EQ(y, (std::vector<double>{6.0, 1.0}));
}

}  // namespace

namespace {

// The factorisation one column at a time, dot product by dot product, as the pivots and sums of
// every column are defined.
int zerlegen_spaltenweise(double* K, const int32_t* adr, int n) {
    auto punkt = [](const double* a, const double* b, int len) {
        double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
        int k = 0;
        for (; k + 4 <= len; k += 4) {
            s0 += a[k] * b[k];
            s1 += a[k + 1] * b[k + 1];
            s2 += a[k + 2] * b[k + 2];
            s3 += a[k + 3] * b[k + 3];
        }
        for (; k < len; ++k) s0 += a[k] * b[k];
        return (s0 + s1) + (s2 + s3);
    };
    int fehler = 0;
    for (int j = 1; j <= n; ++j) {
        double* dj = K + (adr[j - 1] - 1);
        if (*dj == 0.0) continue;
        const int m = j - (adr[j] - adr[j - 1] - 1);
        for (int i = m + 1; i < j; ++i) {
            const int len = i - std::max(m, i - (adr[i] - adr[i - 1] - 1));
            if (len > 0) dj[j - i] -= punkt(K + adr[i - 1], dj + (j - i) + 1, len);
        }
        double summe = 0.0;
        for (int i = m; i < j; ++i) {
            const double d = K[adr[i - 1] - 1];
            double& e = dj[j - i];
            const double t = e;
            e = d != 0.0 ? t / d : 0.0;
            if (d != 0.0) summe += t * e;
        }
        const double original = *dj;
        *dj -= summe;
        if (!(*dj > SkyPivotGrenze) || !(*dj > SkyPivotRelativ * std::fabs(original))) fehler = j;
    }
    return fehler;
}

// Profiles of random heights, with fixed freedoms and a failing pivot among them: the portable
// factorisation gives the bits and the error of the column-by-column one.
TEST(FemPlSky, ZerlegungGleichDerSpaltenweisen) {
    std::mt19937 zufall(815);
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    for (int fall = 0; fall < 30; ++fall) {
        const int n = 3 + fall * 7;
        std::vector<int32_t> adr(static_cast<size_t>(n) + 1);
        adr[0] = 1;
        for (int j = 1; j <= n; ++j) {
            const int h = std::min(j - 1, static_cast<int>(zufall() % static_cast<unsigned>(5 + fall)));
            adr[static_cast<size_t>(j)] = adr[static_cast<size_t>(j - 1)] + h + 1;
        }
        std::vector<double> K(static_cast<size_t>(adr[static_cast<size_t>(n)] - 1));
        for (auto& x : K) x = wert(zufall);
        for (int j = 1; j <= n; ++j) {
            double& d = K[static_cast<size_t>(adr[static_cast<size_t>(j - 1)] - 1)];
            d = fall % 3 == 0 && j % 5 == 2 ? 0.0 : 4.0 + (fall + j) % 7;  // fixed freedoms in every third case
        }
        if (fall % 4 == 1) K[static_cast<size_t>(adr[static_cast<size_t>(n / 2)] - 1)] = 1e-300;  // a failing pivot
        std::vector<double> erwartet = K;
        const int fehlerErwartet = zerlegen_spaltenweise(erwartet.data(), adr.data(), n);
        EXPECT_EQ(SkyZerlegenMit(K.data(), adr.data(), n, SkyKern::Portabel), fehlerErwartet) << "case " << fall;
        ASSERT_EQ(K.size(), erwartet.size());
        for (size_t p = 0; p < K.size(); ++p)
            ASSERT_TRUE(K[p] == erwartet[p] || (std::isnan(K[p]) && std::isnan(erwartet[p])))
                << "case " << fall << " entry " << p;
    }
}

}  // namespace

namespace {

// A random symmetric positive definite profile matrix: random heights, off-diagonal entries in
// [-1, 1], each diagonal the sum of the magnitudes in its row and column plus one (diagonally
// dominant); in `fest` cases every seventh freedom fixed as a negative spring fixes it.
struct Profil {
    int n = 0;
    std::vector<int32_t> adr;
    std::vector<double> K;
};

Profil zufallsprofil(std::mt19937& zufall, int n, int hmax, bool fest) {
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    Profil p;
    p.n = n;
    p.adr.assign(static_cast<size_t>(n) + 1, 1);
    for (int j = 1; j <= n; ++j) {
        const int h = std::min(j - 1, static_cast<int>(zufall() % static_cast<unsigned>(hmax + 1)));
        p.adr[static_cast<size_t>(j)] = p.adr[static_cast<size_t>(j - 1)] + h + 1;
    }
    p.K.assign(static_cast<size_t>(p.adr[static_cast<size_t>(n)] - 1), 0.0);
    std::vector<double> zeile(static_cast<size_t>(n), 1.0);
    for (int j = 1; j <= n; ++j) {
        const int h = p.adr[static_cast<size_t>(j)] - p.adr[static_cast<size_t>(j - 1)] - 1;
        for (int k = 1; k <= h; ++k) {
            const double x = wert(zufall);
            p.K[static_cast<size_t>(p.adr[static_cast<size_t>(j - 1)] - 1 + k)] = x;
            zeile[static_cast<size_t>(j - 1)] += std::fabs(x);
            zeile[static_cast<size_t>(j - 1 - k)] += std::fabs(x);
        }
    }
    for (int j = 1; j <= n; ++j)
        p.K[static_cast<size_t>(p.adr[static_cast<size_t>(j - 1)] - 1)] = zeile[static_cast<size_t>(j - 1)];
    if (fest) {
        std::vector<double> feder(static_cast<size_t>(n), 0.0);
        for (int j = 3; j <= n; j += 7) feder[static_cast<size_t>(j - 1)] = -1.0;
        SkyFedernAddieren(p.K.data(), feder.data(), p.adr.data(), n);
    }
    return p;
}

// Largest difference of two vectors relative to the largest magnitude of the second.
double relativ(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0.0, m = 0.0;
    for (size_t k = 0; k < a.size(); ++k) {
        d = std::max(d, std::fabs(a[k] - b[k]));
        m = std::max(m, std::fabs(b[k]));
    }
    return m > 0.0 ? d / m : d;
}

// The blocked kernel sums in another order (and with fused multiply-adds) than the portable one;
// on well-conditioned matrices of every height pattern, also the short blocks at the end and
// the fixed freedoms among them, factors and solutions agree to round-off.
TEST(FemPlSky, BlockweiseZerlegungWieDiePortable) {
    if (!SkyKernVerfuegbar(SkyKern::Avx2)) GTEST_SKIP() << "processor without AVX2 and FMA";
    std::mt19937 zufall(2718);
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    for (int fall = 0; fall < 40; ++fall) {
        const int n = 1 + fall * 9;
        const Profil p = zufallsprofil(zufall, n, 1 + (fall * 13) % 70, fall % 3 == 1);
        std::vector<double> b(static_cast<size_t>(n));
        for (auto& x : b) x = wert(zufall);
        std::vector<double> K1 = p.K, K2 = p.K, x1 = b, x2 = b;
        ASSERT_EQ(SkyLoesenMit(K1.data(), p.adr.data(), x1.data(), n, SkyKern::Portabel), 0) << "case " << fall;
        ASSERT_EQ(SkyLoesenMit(K2.data(), p.adr.data(), x2.data(), n, SkyKern::Avx2), 0) << "case " << fall;
        // Every column's entries against the column's largest: the factors are of order one.
        for (int j = 1; j <= n; ++j) {
            const size_t a = static_cast<size_t>(p.adr[static_cast<size_t>(j - 1)] - 1);
            const size_t e = static_cast<size_t>(p.adr[static_cast<size_t>(j)] - 1);
            const std::vector<double> s1(K1.begin() + a, K1.begin() + e), s2(K2.begin() + a, K2.begin() + e);
            ASSERT_LE(relativ(s2, s1), 1e-13) << "case " << fall << " column " << j;
        }
        EXPECT_LE(relativ(x2, x1), 1e-13) << "case " << fall;
    }
}

// The tolerance every kernel is held to, whatever the order of its sums. Each entry of the factors
// is a sum of at most h + 1 products (h the largest column height), each step of the substitution
// one of at most h + 1. For every order of such sums, with or without fused multiply-adds, the
// error analysis of Cholesky's method (carried over to U^T D U on a profile, where only the sums of
// the profile are formed) gives the computed solution x as the exact one of (A + dA) x = b with
//     |dA| <= g(3 (h + 1)) |U^T| |D| |U|,   g(m) = m u / (1 - m u),   u = 2^-53,
// U and D the computed factors. In the maximum norm: ||b - A x|| <= g G ||x|| with
// G = || |U^T| |D| |U| ||, which the test forms from the factors. The matrices are diagonally
// dominant by a margin of at least one in every row, so ||A^-1|| <= 1 (Varah) and two kernels'
// solutions differ by at most g G (||x|| + ||x'||). With h = 120 and G near ||A|| the bound is some
// 4e-14 of ||A|| ||x||; the errors found are a small share of it.
TEST(FemPlSky, JederKernRueckwaertsStabil) {
    std::mt19937 zufall(5772);
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    for (const SkyKern kern : {SkyKern::Portabel, SkyKern::Avx2, SkyKern::Avx512})
        for (int fall = 0; fall < 36; ++fall) {
            const int n = 2 + fall * 23;
            const Profil p = zufallsprofil(zufall, n, 1 + (fall * 29) % 120, false);
            std::vector<double> b(static_cast<size_t>(n));
            for (auto& x : b) x = wert(zufall);
            std::vector<double> K = p.K, x = b, Kp = p.K, xp = b;
            ASSERT_EQ(SkyLoesenMit(K.data(), p.adr.data(), x.data(), n, kern), 0);
            ASSERT_EQ(SkyLoesenMit(Kp.data(), p.adr.data(), xp.data(), n, SkyKern::Portabel), 0);
            auto spalte = [&](const std::vector<double>& M, int j) {
                return M.data() + (p.adr[static_cast<size_t>(j - 1)] - 1);
            };
            auto hoehe = [&](int j) { return p.adr[static_cast<size_t>(j)] - p.adr[static_cast<size_t>(j - 1)] - 1; };
            // The residual in long double and the largest height.
            std::vector<long double> r(b.begin(), b.end());
            int h = 0;
            for (int j = 1; j <= n; ++j) {
                const double* d = spalte(p.K, j);
                h = std::max(h, hoehe(j));
                r[static_cast<size_t>(j - 1)] -= static_cast<long double>(d[0]) * x[static_cast<size_t>(j - 1)];
                for (int k = 1; k <= hoehe(j); ++k) {
                    const size_t i = static_cast<size_t>(j - 1 - k);
                    r[static_cast<size_t>(j - 1)] -= static_cast<long double>(d[k]) * x[i];
                    r[i] -= static_cast<long double>(d[k]) * x[static_cast<size_t>(j - 1)];
                }
            }
            // G: row i of |U^T| |D| |U| sums to sum over k of |U(k, i)| w(k), w(k) = |d(k)| times
            // the sum of row k of |U| (its one on the diagonal and the entries of the later columns).
            std::vector<double> w(static_cast<size_t>(n), 1.0);
            for (int j = 1; j <= n; ++j)
                for (int k = 1; k <= hoehe(j); ++k) w[static_cast<size_t>(j - 1 - k)] += std::fabs(spalte(K, j)[k]);
            for (int j = 1; j <= n; ++j) w[static_cast<size_t>(j - 1)] *= std::fabs(spalte(K, j)[0]);
            double G = 0.0, rn = 0.0, xn = 0.0, xpn = 0.0;
            for (int j = 1; j <= n; ++j) {
                double g = w[static_cast<size_t>(j - 1)];
                for (int k = 1; k <= hoehe(j); ++k) g += std::fabs(spalte(K, j)[k]) * w[static_cast<size_t>(j - 1 - k)];
                G = std::max(G, g);
                rn = std::max(rn, static_cast<double>(std::fabs(r[static_cast<size_t>(j - 1)])));
                xn = std::max(xn, std::fabs(x[static_cast<size_t>(j - 1)]));
                xpn = std::max(xpn, std::fabs(xp[static_cast<size_t>(j - 1)]));
            }
            const double u = std::ldexp(1.0, -53), m = 3.0 * (h + 1), g = m * u / (1.0 - m * u);
            EXPECT_LE(rn, g * G * xn) << "case " << fall << " kernel " << static_cast<int>(kern);
            EXPECT_LE(relativ(x, xp), g * G * (xn + xpn) / xpn)
                << "case " << fall << " kernel " << static_cast<int>(kern);
        }
}

// The kernels to compare with each other; one the processor lacks runs as the next narrower one.
constexpr SkyKern kKerne[] = {SkyKern::Portabel, SkyKern::Avx2, SkyKern::Avx512};

// Non-negative springs for every freedom, every third one zero.
std::vector<double> zufallsfedern(std::mt19937& zufall, int n) {
    std::uniform_real_distribution<double> wert(0.0, 3.0);
    std::vector<double> f(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) f[static_cast<size_t>(i)] = i % 3 == 0 ? 0.0 : wert(zufall);
    return f;
}

// Factorising a source with springs gives the bits of the factorisation of a copy with the springs
// added, solving it those of solving the copy; the source stays as it was.
TEST(FemPlSky, ZerlegungAusDerQuelleWieAufDerKopie) {
    std::mt19937 zufall(1618);
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    for (const SkyKern kern : kKerne)
        for (int fall = 0; fall < 24; ++fall) {
            const int n = 1 + fall * 13;
            const Profil p = zufallsprofil(zufall, n, 1 + (fall * 11) % 60, fall % 4 == 2);
            const std::vector<double> feder = zufallsfedern(zufall, n);
            std::vector<double> b(static_cast<size_t>(n));
            for (auto& x : b) x = wert(zufall);
            std::vector<double> kopie = p.K;
            SkyFedernAddieren(kopie.data(), feder.data(), p.adr.data(), n);
            std::vector<double> K1 = kopie, K2(p.K.size(), -7.0), K3 = kopie, K4(p.K.size(), -7.0), x3 = b, x4 = b;
            const std::vector<double> quelle = p.K;
            const int f1 = SkyZerlegenMit(K1.data(), p.adr.data(), n, kern);
            EXPECT_EQ(SkyZerlegenAusMit(K2.data(), quelle.data(), feder.data(), p.adr.data(), n, kern), f1);
            EXPECT_TRUE(K1 == K2) << "case " << fall;
            EXPECT_EQ(SkyLoesenMit(K3.data(), p.adr.data(), x3.data(), n, kern), 0);
            EXPECT_EQ(SkyLoesenAusMit(K4.data(), quelle.data(), feder.data(), p.adr.data(), x4.data(), n, kern), 0);
            EXPECT_TRUE(K3 == K4 && x3 == x4) << "case " << fall;
            EXPECT_TRUE(quelle == p.K) << "case " << fall;
        }
}

// The blocked substitution (AVX2, AVX-512) and the one that runs alongside the factorisation give
// the bits of the substitution column by column that they replace: every entry takes the same
// operations in the same order. The AVX-512 factorisation gives the bits of the AVX2 one. The cases have every height
// pattern, blocks cut short at the top, and fixed freedoms, whose zero values send their blocks column by column.
TEST(FemPlSky, BlockweiseSubstitutionWieSpaltenweise) {
    if (!SkyKernVerfuegbar(SkyKern::Avx2)) GTEST_SKIP() << "processor without AVX2 and FMA";
    std::mt19937 zufall(31415);
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    for (int fall = 0; fall < 40; ++fall) {
        const int n = 1 + fall * 11;
        const Profil p = zufallsprofil(zufall, n, 1 + (fall * 17) % 90, fall % 3 == 1);
        std::vector<double> b(static_cast<size_t>(n));
        for (auto& x : b) x = wert(zufall);
        std::vector<double> K = p.K;
        ASSERT_EQ(SkyZerlegenMit(K.data(), p.adr.data(), n, SkyKern::Avx2), 0) << "case " << fall;
        std::vector<double> spaltenweise = b;
        SkyRueckwaertsSpaltenweise(K.data(), p.adr.data(), spaltenweise.data(), n);
        for (const SkyKern kern : {SkyKern::Avx2, SkyKern::Avx512}) {
            std::vector<double> x = b;
            SkyRueckwaertsMit(K.data(), p.adr.data(), x.data(), n, kern);
            EXPECT_TRUE(x == spaltenweise) << "case " << fall << " kernel " << static_cast<int>(kern);
            std::vector<double> K2 = p.K, y = b;
            ASSERT_EQ(SkyLoesenMit(K2.data(), p.adr.data(), y.data(), n, kern), 0);
            EXPECT_TRUE(K2 == K && y == spaltenweise) << "case " << fall << " kernel " << static_cast<int>(kern);
        }
    }
}

// AVX-512 is offered exactly where the compiler's own processor check finds it beside AVX2 and
// FMA, and then it is the kernel the solver takes.
TEST(FemPlSky, Avx512KernWoDerProzessorEsHat) {
    __builtin_cpu_init();
    const bool erwartet =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    EXPECT_EQ(SkyKernVerfuegbar(SkyKern::Avx512), erwartet);
    EXPECT_EQ(SkyKernStandard() == SkyKern::Avx512, erwartet);
}

// A factorisation that fails leaves the right-hand side as it was, with every kernel, also where
// the forward reduction runs alongside it.
TEST(FemPlSky, FehlgeschlageneZerlegungLaesstDieRechteSeite) {
    std::mt19937 zufall(99);
    for (const SkyKern kern : kKerne) {
        // A random system of 200 freedoms whose last freedom is coupled to none and has the
        // diagonal 1e-300: its pivot lies below the floor, the factorisation fails at column 200.
        Profil p = zufallsprofil(zufall, 200, 40, false);
        for (int32_t a = p.adr[199]; a < p.adr[200]; ++a) p.K[static_cast<size_t>(a - 1)] = 0.0;
        p.K[static_cast<size_t>(p.adr[199] - 1)] = 1e-300;
        std::vector<double> v(200, 1.5);
        EXPECT_EQ(SkyLoesenMit(p.K.data(), p.adr.data(), v.data(), 200, kern), 200);
        EXPECT_TRUE(v == std::vector<double>(200, 1.5)) << static_cast<int>(kern);
    }
}

// A factorisation kept from other springs, refactorised from the first equation whose spring
// changed, gives the bits of the factor, the error and the solution of the factorisation of the
// new springs from scratch, with every kernel the processor has: the changed springs start at a
// random column (at the first, inside a block of twelve, at a block's first column, past the
// last), the profiles have every height pattern and, in some cases, fixed freedoms; without a
// right-hand side the factor alone. A spring that held a pivot up and is taken away makes the
// new factorisation fail at that column: the refactorisation fails there as well and leaves the
// right-hand side as it was.
TEST(FemPlSky, NachzerlegungAbDerErstenGeaendertenFederWieVoll) {
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    for (const SkyKern kern : kKerne) {
        if (!SkyKernVerfuegbar(kern)) continue;
        for (int fall = 0; fall < 60; ++fall) {
            const int n = 1 + fall * 7 + static_cast<int>(zufall() % 13);
            const bool fest = fall % 5 == 3, mitV = fall % 6 != 5, scheitert = fall % 9 == 4;
            Profil p = zufallsprofil(zufall, n, 1 + (fall * 17) % 80, fest);
            const std::vector<double> alt = zufallsfedern(zufall, n);
            int ab = 1 + static_cast<int>(zufall() % static_cast<unsigned>(n + 1));  // 1 .. n + 1
            if (fall % 4 == 0) ab = std::min(n + 1, 1 + 12 * static_cast<int>(zufall() % 5));
            std::vector<double> neu = alt;
            for (int i = ab; i <= n; ++i) {
                double& s = neu[static_cast<size_t>(i - 1)];
                s = zufall() % 4 == 0 ? s : (i == ab || zufall() % 3 != 0 ? 0.5 + std::fabs(wert(zufall)) : 0.0);
            }
            int schwach = 0;  // the column whose pivot only the old spring held up
            if (scheitert && ab <= n) {
                schwach = ab + static_cast<int>(zufall() % static_cast<unsigned>(n + 1 - ab));
                const size_t a = static_cast<size_t>(p.adr[static_cast<size_t>(schwach - 1)] - 1);
                const size_t e = static_cast<size_t>(p.adr[static_cast<size_t>(schwach)] - 1);
                std::fill(p.K.begin() + static_cast<std::ptrdiff_t>(a), p.K.begin() + static_cast<std::ptrdiff_t>(e),
                          0.0);
                for (int j = schwach + 1; j <= n; ++j) {
                    const int h = p.adr[static_cast<size_t>(j)] - p.adr[static_cast<size_t>(j - 1)] - 1;
                    if (j - h <= schwach)
                        p.K[static_cast<size_t>(p.adr[static_cast<size_t>(j - 1)] - 1 + j - schwach)] = 0.0;
                }
                p.K[a] = 1e-300;
            }
            std::vector<double> altFedern = alt;
            if (schwach > 0) {
                altFedern[static_cast<size_t>(schwach - 1)] = 2.0;
                neu[static_cast<size_t>(schwach - 1)] = 0.0;
                if (schwach < ab) ab = schwach;
            }
            std::vector<double> b(static_cast<size_t>(n));
            for (auto& x : b) x = wert(zufall);
            const std::string name = "kernel " + std::to_string(static_cast<int>(kern)) + " case " +
                                     std::to_string(fall) + " ab " + std::to_string(ab);
            // From scratch on the new springs.
            std::vector<double> Kv(p.K.size(), -3.0), xv = b;
            const int fv = mitV ? SkyLoesenAusMit(Kv.data(), p.K.data(), neu.data(), p.adr.data(), xv.data(), n, kern)
                                : SkyZerlegenAusMit(Kv.data(), p.K.data(), neu.data(), p.adr.data(), n, kern);
            // The factor of the old springs, then refactorised.
            std::vector<double> Kn(p.K.size(), -5.0), xn = b;
            ASSERT_EQ(SkyZerlegenAusMit(Kn.data(), p.K.data(), altFedern.data(), p.adr.data(), n, kern), 0) << name;
            const int anfang = SkyNachzerlegenAnfang(ab, kern);
            ASSERT_GE(anfang, 1) << name;
            ASSERT_LE(anfang, std::max(ab, 1)) << name;
            const int fn = SkyNachzerlegenAusMit(Kn.data(), p.K.data(), neu.data(), p.adr.data(), n, ab,
                                                 mitV ? xn.data() : nullptr, kern);
            EXPECT_EQ(fn, fv) << name;
            if (schwach > 0) {
                EXPECT_EQ(fv, schwach) << name;
                EXPECT_TRUE(xn == b) << name;
                continue;
            }
            ASSERT_EQ(fv, 0) << name;
            EXPECT_EQ(std::memcmp(Kn.data(), Kv.data(), Kn.size() * sizeof(double)), 0) << name;
            if (mitV) {
                EXPECT_EQ(std::memcmp(xn.data(), xv.data(), xn.size() * sizeof(double)), 0) << name;
            }
        }
    }
}

// The column a kernel restarts at: the first changed one with the portable kernel, the first of
// its block of twelve (columns 1-12, 13-24, ...) with the blocked ones.
TEST(FemPlSky, NachzerlegungBeginntAmAnfangEinesBlocks) {
    const int ab[] = {0, 1, 2, 12, 13, 14, 24, 25, 100};
    const int blockweise[] = {1, 1, 1, 1, 13, 13, 13, 25, 97};
    for (size_t k = 0; k < std::size(ab); ++k) {
        EXPECT_EQ(SkyNachzerlegenAnfang(ab[k], SkyKern::Portabel), std::max(ab[k], 1)) << ab[k];
        for (const SkyKern kern : {SkyKern::Avx2, SkyKern::Avx512})
            if (SkyKernVerfuegbar(kern)) {
                EXPECT_EQ(SkyNachzerlegenAnfang(ab[k], kern), blockweise[k]) << ab[k];
            }
    }
}

// y = K x for the symmetric profile matrix, summed in long double.
std::vector<double> residuum(const FemPlSystem& s, const std::vector<double>& x) {
    std::vector<long double> y(static_cast<size_t>(s.n), 0.0L);
    for (int j = 1; j <= s.n; ++j) {
        const double* d = s.K.data() + (s.adr[static_cast<size_t>(j - 1)] - 1);
        const int h = s.adr[static_cast<size_t>(j)] - s.adr[static_cast<size_t>(j - 1)] - 1;
        y[static_cast<size_t>(j - 1)] += static_cast<long double>(d[0]) * x[static_cast<size_t>(j - 1)];
        for (int k = 1; k <= h; ++k) {
            y[static_cast<size_t>(j - 1)] += static_cast<long double>(d[k]) * x[static_cast<size_t>(j - 1 - k)];
            y[static_cast<size_t>(j - 1 - k)] += static_cast<long double>(d[k]) * x[static_cast<size_t>(j - 1)];
        }
    }
    std::vector<double> r(static_cast<size_t>(s.n));
    for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<double>(static_cast<long double>(s.rechts[i]) - y[i]);
    return r;
}

// The plate systems of square and elongated meshes (the first contact iteration). Their
// condition lets the round-off of any order of the sums grow to some 1e-12 of the solution at
// 40 x 40, so the two kernels are held against the solution refined by three correction steps
// with residuals in long double: the blocked one's error is of the size of the portable one's.
TEST(FemPlSky, BlockweiseLoesungDerPlatteSoGenauWieDiePortable) {
    if (!SkyKernVerfuegbar(SkyKern::Avx2)) GTEST_SKIP() << "processor without AVX2 and FMA";
    const int netze[][2] = {{4, 4}, {12, 12}, {20, 20}, {5, 30}, {30, 5}, {40, 40}};
    for (const auto& netz : netze) {
        FemPlEingabe e;
        e.Lx = e.Ly = 50.0;
        e.t = 3.0;
        e.E = 21000.0;
        e.nx = netz[0];
        e.ny = netz[1];
        e.c = 2.0;
        e.knotenX = {15, 35};
        e.knotenY = {25, 25};
        e.linien = {{0, 1, 5.0, -2.0, 0.0, 0.0}};
        e.iterationen = 1;
        FemPlLoesung L;
        FemPlSystem s;
        FemPlRechnen(e, &L, &s);
        ASSERT_GT(s.n, 0);
        std::vector<double> K1 = s.K, K2 = s.K, x1 = s.rechts, x2 = s.rechts;
        ASSERT_EQ(SkyLoesenMit(K1.data(), s.adr.data(), x1.data(), s.n, SkyKern::Portabel), 0);
        ASSERT_EQ(SkyLoesenMit(K2.data(), s.adr.data(), x2.data(), s.n, SkyKern::Avx2), 0);
        std::vector<double> genau = x1;
        for (int schritt = 0; schritt < 3; ++schritt) {
            std::vector<double> r = residuum(s, genau);
            SkyRueckwaertsMit(K1.data(), s.adr.data(), r.data(), s.n, SkyKern::Portabel);
            for (size_t i = 0; i < r.size(); ++i) genau[i] += r[i];
        }
        const double f1 = relativ(x1, genau), f2 = relativ(x2, genau);
        EXPECT_LE(f2, 3.0 * f1 + 1e-13) << netz[0] << " x " << netz[1] << ": portable " << f1;
        EXPECT_LE(f2, 1e-11) << netz[0] << " x " << netz[1];
        if (netz[0] <= 20 && netz[1] <= 20) {  // the smaller meshes agree to 1e-12 outright
            EXPECT_LE(relativ(x2, x1), 1e-12) << netz[0] << " x " << netz[1];
        }
    }
}

// A plate without bedding and anchors floats: its system is singular (three rigid motions). The
// pivots of its last columns keep round-off of the diagonal's size (5e-14 of it at 12 x 12,
// 1e-12 at 40 x 40), with the plate's stiffness of order 1e4 some 1e-9 and more: far above the
// absolute floor, which alone passed the floating plate as sound. The share of the diagonal
// finds it with both kernels.
TEST(FemPlSky, SchwimmendePlatteIstSingulaer) {
    for (const int netz : {12, 40}) {
        FemPlEingabe e;
        e.Lx = e.Ly = 50.0;
        e.t = 3.0;
        e.E = 21000.0;
        e.nx = e.ny = netz;
        e.c = 0.0;
        e.knotenX = {15, 35};
        e.knotenY = {25, 25};
        e.linien = {{0, 1, 5.0, -2.0, 0.0, 0.0}};
        e.iterationen = 1;
        FemPlLoesung L;
        FemPlSystem s;
        EXPECT_EQ(FemPlRechnen(e, &L, &s), FemPlStatusSingulaer);
        ASSERT_GT(s.n, 0);
        for (const SkyKern kern : {SkyKern::Portabel, SkyKern::Avx2}) {
            std::vector<double> K = s.K;
            const int fehler = SkyZerlegenMit(K.data(), s.adr.data(), s.n, kern);
            ASSERT_GT(fehler, s.n - 6) << netz;  // one of the last node's freedoms
            if (netz == 40) {                    // the floor alone would have passed it
                EXPECT_GT(K[static_cast<size_t>(s.adr[static_cast<size_t>(fehler - 1)] - 1)], SkyPivotGrenze);
            }
        }
    }
}

// Three freedoms joined by two springs k1, k2 and tied to the ground by k0 at freedom 1:
//   K = [k0 + k1, -k1, 0; -k1, k1 + k2, -k2; 0, -k2, k2].
// Without k0 the chain floats: its rows sum to zero, K is singular and the third pivot is zero;
// in floating point the reduction leaves round-off of the size of k2 * 1e-16 there, which is
// above the absolute floor 1e-15 for k of order 1e3 (k1 = 1e4 / 3, k2 = 1e4 / 7). With k0 the
// third pivot is the stiffness of the three springs in series, 1 / (1/k0 + 1/k1 + 1/k2), and a
// load F at freedom 3 moves the freedoms by u1 = F/k0, u2 = u1 + F/k1, u3 = u2 + F/k2.
Profil kette(double k0, double k1, double k2) {
    Profil p;
    p.n = 3;
    p.adr = {1, 2, 4, 6};
    p.K = {k0 + k1, k1 + k2, -k1, k2, -k2};
    return p;
}

TEST(FemPlSky, SingulaereKetteWirdErkannt) {
    const double k1 = 1e4 / 3.0, k2 = 1e4 / 7.0;
    for (const SkyKern kern : {SkyKern::Portabel, SkyKern::Avx2}) {
        Profil p = kette(0.0, k1, k2);
        EXPECT_EQ(SkyZerlegenMit(p.K.data(), p.adr.data(), p.n, kern), 3);
        // What is left of the third pivot is round-off the absolute floor alone would accept.
        EXPECT_GT(std::fabs(p.K[3]), SkyPivotGrenze);
        EXPECT_LT(std::fabs(p.K[3]), SkyPivotRelativ * k2);
    }
}

TEST(FemPlSky, FastSingulaereKetteWirdGeloest) {
    // k0 = 1e-4: the third pivot is about k0, some 1e-7 of its diagonal k2, a sound system.
    const double k0 = 1e-4, k1 = 1e4 / 3.0, k2 = 1e4 / 7.0, F = 2.0;
    for (const SkyKern kern : {SkyKern::Portabel, SkyKern::Avx2}) {
        Profil p = kette(k0, k1, k2);
        std::vector<double> v = {0.0, 0.0, F};
        ASSERT_EQ(SkyLoesenMit(p.K.data(), p.adr.data(), v.data(), p.n, kern), 0);
        const double u1 = F / k0, u2 = u1 + F / k1, u3 = u2 + F / k2;  // 2e4, 2e4 + 6e-4, 2e4 + 2e-3
        // the condition number is about k2 / k0 = 1.4e7: a relative error of 1e-8 is round-off
        EXPECT_NEAR(v[0], u1, 1e-8 * u1);
        EXPECT_NEAR(v[1], u2, 1e-8 * u2);
        EXPECT_NEAR(v[2], u3, 1e-8 * u3);
        EXPECT_NEAR(v[2] - v[1], F / k2, 1e-6);
    }
}

}  // namespace
