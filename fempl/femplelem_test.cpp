// The plate element: rigid-body modes free of stress, the constant-curvature patch test, a
// symmetric stiffness, packed products, degenerate elements, element means and stiffening.
#include "fempl/femplelem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double E = 21000.0, NU = 0.3, T = 2.0;
const double X[4] = {0.0, 4.0, 4.0, 0.0};
const double Y[4] = {0.0, 0.0, 3.0, 3.0};

// Full 12 x 12 matrix from the column-wise packed upper triangle.
std::vector<std::vector<double>> voll(const double* ke) {
    std::vector<std::vector<double>> k(12, std::vector<double>(12));
    int p = 0;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r <= c; ++r, ++p) k[r][c] = k[c][r] = ke[p];
    return k;
}

// Element vector of the field w(x, y) with its slopes.
template <typename W, typename BX, typename BY>
std::vector<double> feld(W w, BX bx, BY by) {
    std::vector<double> u;
    for (int k = 0; k < 4; ++k) {
        u.push_back(w(X[k], Y[k]));
        u.push_back(bx(X[k], Y[k]));
        u.push_back(by(X[k], Y[k]));
    }
    return u;
}

std::vector<double> mal(const std::vector<std::vector<double>>& k, const std::vector<double>& u) {
    std::vector<double> r(12, 0.0);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) r[i] += k[i][j] * u[j];
    return r;
}

class FemPlElement : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(FemPlElementSteifigkeit(4, X, Y, E, NU, T, ke), 0); }
    double ke[144] = {};
};

TEST_F(FemPlElement, StarrkoerperbewegungenSindSpannungsfrei) {
    const auto k = voll(ke);
    const std::vector<std::vector<double>> moden = {
        feld([](double, double) { return 1.0; }, [](double, double) { return 0.0; },
             [](double, double) { return 0.0; }),
        feld([](double x, double) { return x; }, [](double, double) { return 1.0; },
             [](double, double) { return 0.0; }),
        feld([](double, double y) { return y; }, [](double, double) { return 0.0; },
             [](double, double) { return 1.0; })};
    for (const auto& u : moden) {
        for (const double f : mal(k, u)) EXPECT_NEAR(f, 0.0, 1e-8);
        double erg[20];
        ASSERT_EQ(FemPlElementSchnittkraefte(4, X, Y, E, NU, T, u.data(), erg), 0);
        for (const double v : erg) EXPECT_NEAR(v, 0.0, 1e-9);
    }
}

TEST_F(FemPlElement, KonstanteKruemmungPatchtest) {
    // w = a x²/2 + b y²/2 + c x y: constant curvatures (a, b, 2c).
    const double a = 1e-3, b = -4e-4, c = 2.5e-4;
    const auto u =
        feld([&](double x, double y) { return a * x * x / 2 + b * y * y / 2 + c * x * y; },
             [&](double x, double y) { return a * x + c * y; }, [&](double x, double y) { return b * y + c * x; });
    const double D = E * T * T * T / (12.0 * (1.0 - NU * NU));
    double erg[20];
    ASSERT_EQ(FemPlElementSchnittkraefte(4, X, Y, E, NU, T, u.data(), erg), 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(erg[5 * k + 0], -D * (a + NU * b), 1e-9);
        EXPECT_NEAR(erg[5 * k + 1], -D * (b + NU * a), 1e-9);
        EXPECT_NEAR(erg[5 * k + 2], -(1.0 - NU) * D * c, 1e-9);
        EXPECT_NEAR(erg[5 * k + 3], 0.0, 1e-9);
        EXPECT_NEAR(erg[5 * k + 4], 0.0, 1e-9);
    }
    // Strain energy u^T K u equals the exact bending energy of the area.
    const auto ku = mal(voll(ke), u);
    double energie = 0.0;
    for (int i = 0; i < 12; ++i) energie += u[i] * ku[i];
    const double kx = a, ky = b, kxy = 2 * c;
    const double exakt = 12.0 * D * (kx * kx + ky * ky + 2 * NU * kx * ky + (1 - NU) / 2 * kxy * kxy);
    EXPECT_NEAR(energie, exakt, 1e-9 * exakt);
}

TEST_F(FemPlElement, MatrixIstSymmetrischPositivAufDerDiagonale) {
    for (int c = 0; c < 12; ++c) EXPECT_GT(ke[c * (c + 1) / 2 + c], 0.0);
    double zeilen[144] = {};
    FemPlMatrixUmpacken(ke, zeilen, 12);
    // Entry (r, c) row-wise: (r-1) m - (r-1)(r-2)/2 + c - r + 1 (1-based).
    for (int r = 1; r <= 12; ++r)
        for (int c = r; c <= 12; ++c)
            EXPECT_EQ(zeilen[(r - 1) * 12 - (r - 1) * (r - 2) / 2 + c - r], ke[c * (c - 1) / 2 + r - 1]);
}

// The product with the packed element matrix is that of the full matrix: rigid-body modes give no
// forces, a curvature field the forces of the full product.
TEST_F(FemPlElement, ProduktMitDerGepacktenMatrix) {
    const auto k = voll(ke);
    const std::vector<std::vector<double>> felder = {
        feld([](double x, double) { return x; }, [](double, double) { return 1.0; },
             [](double, double) { return 0.0; }),
        feld([](double x, double y) { return 1e-3 * x * x / 2 + 2.5e-4 * x * y; },
             [](double x, double y) { return 1e-3 * x + 2.5e-4 * y; }, [](double x, double) { return 2.5e-4 * x; }),
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    for (const auto& u : felder) {
        double f[12];
        FemPlSymMatVek(ke, u.data(), f, 12);
        const auto erwartet = mal(k, u);
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(f[i], erwartet[i], 1e-9 * (1.0 + std::fabs(erwartet[i])));
    }
}

TEST(FemPlElementFehler, TypUndEntartung) {
    double ke[144] = {}, erg[20] = {}, u[12] = {};
    EXPECT_EQ(FemPlElementSteifigkeit(3, X, Y, E, NU, T, ke), 1);
    EXPECT_EQ(FemPlElementSchnittkraefte(0, X, Y, E, NU, T, u, erg), 1);
    const double xs[4] = {0, 0, 0, 0}, ys[4] = {0, 0, 1, 1};
    EXPECT_EQ(FemPlElementSteifigkeit(4, xs, ys, E, NU, T, ke), 2);
    for (const double v : ke) EXPECT_EQ(v, 0.0);
}

TEST(FemPlElementMittel, HauptmomentUndQuerkraft) {
    double erg[20] = {};
    for (int k = 0; k < 4; ++k) {
        erg[5 * k + 0] = -3.0;
        erg[5 * k + 1] = 1.0;
        erg[5 * k + 2] = 0.0;
        erg[5 * k + 3] = 3.0;
        erg[5 * k + 4] = 4.0;
    }
    const auto m = FemPlElementMittel(erg);
    EXPECT_DOUBLE_EQ(m.m1, 3.0);
    EXPECT_DOUBLE_EQ(m.q1, 5.0);
}

// Mesh of 2 x 2 elements of 1 x 1 on a plate 2 x 2, numbered as the solver numbers it.
struct Netz {
    std::vector<int> ek;
    std::vector<double> kx, ky;
    Netz() {
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 2; ++j) {
                kx.push_back(i);
                ky.push_back(j);
            }
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                const int f = (i - 1) * 3 + (j - 1);
                ek.insert(ek.end(), {f, f + 3, f + 4, f + 1});
            }
    }
    std::vector<double> faktoren(const std::vector<FemPlStrecke>& l) {
        std::vector<double> f(4);
        FemPlVersteifung(ek.data(), 4, kx.data(), ky.data(), l, 1.0, 1.0, 100.0, f.data());
        return f;
    }
};

TEST(FemPlVersteifung, Faktoren) {
    Netz n;
    // elements: 0 [0,1]x[0,1], 1 [0,1]x[1,2], 2 [1,2]x[0,1], 3 [1,2]x[1,2]
    struct Fall {
        FemPlStrecke s;
        std::vector<double> erwartet;
    } faelle[] = {
        {{1.0, 0.0, 1.0, 2.0}, {51, 51, 51, 51}},  // on the common edge x = 1: half each
        {{0.0, 0.0, 0.0, 2.0}, {51, 51, 1, 1}},    // on the plate edge: half only
        {{0.5, 0.5, 1.5, 0.5}, {51, 1, 51, 1}},    // crossing two elements
        {{0.5, 0.5, 1.5, 1.5}, {1 + 100 * std::sqrt(0.5), 1, 1, 1 + 100 * std::sqrt(0.5)}},
        {{2.0, 2.0, 3.0, 3.0}, {1, 1, 1, 1}},  // only touching a corner
    };
    for (const auto& f : faelle) {
        const auto r = n.faktoren({f.s});
        for (int e = 0; e < 4; ++e) EXPECT_NEAR(r[e], f.erwartet[e], 1e-9) << e;
    }
    const auto ohne = n.faktoren({});
    for (const double v : ohne) EXPECT_EQ(v, 1.0);
}

}  // namespace
