// The plate element against the closed-form results of a square Kirchhoff plate under uniform
// pressure: simply supported and clamped along its four edges, and clamped along one edge as a
// cantilever, on meshes of 8 x 8, 16 x 16 and 32 x 32 elements.  The meshes are assembled here
// from the element's own stiffness as the solver assembles them (one reference matrix, uniform
// load lumped to the corners as dx dy q / 4), the edges held by fixing their freedoms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fempl/femplelem.h"
#include "tests/support/testsupport.h"

namespace {

constexpr double E = 21000.0;  // kN/cm²
constexpr double NU = 0.3;
constexpr double T = 2.0;   // cm
constexpr double A = 40.0;  // cm, side of the square
constexpr double Q = 0.05;  // kN/cm²
const double D = E * T * T * T / (12.0 * (1.0 - NU * NU));

enum class Lager { Gelenkig, Eingespannt, Kragarm };

struct Platte {
    int n = 0;
    double h = 0;
    std::vector<double> u;  // 3 per node, node i (n + 1) + j at x = i h, y = j h
    int knoten(int i, int j) const { return i * (n + 1) + j; }
};

// Dense solution of the square plate: free freedoms by Gaussian elimination (the system is
// symmetric positive definite once the edges are held).
Platte loesen(int n, Lager lager) {
    Platte p;
    p.n = n;
    p.h = A / n;
    const double x[4] = {0.0, p.h, p.h, 0.0}, y[4] = {0.0, 0.0, p.h, p.h};
    double ke[144] = {};
    EXPECT_EQ(FemPlElementSteifigkeit(FemPlElementTypDKQ, x, y, E, NU, T, ke), 0);
    double k[12][12];
    for (int c = 0, q = 0; c < 12; ++c)
        for (int r = 0; r <= c; ++r, ++q) k[r][c] = k[c][r] = ke[q];

    const int nf = 3 * (n + 1) * (n + 1);
    std::vector<double> K(static_cast<size_t>(nf) * nf, 0.0), f(nf, 0.0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const int ecke[4] = {p.knoten(i - 1, j - 1), p.knoten(i, j - 1), p.knoten(i, j), p.knoten(i - 1, j)};
            for (int a = 0; a < 12; ++a)
                for (int b = 0; b < 12; ++b)
                    K[static_cast<size_t>(3 * ecke[a / 3] + a % 3) * nf + 3 * ecke[b / 3] + b % 3] += k[a][b];
            for (int c = 0; c < 4; ++c) f[3 * ecke[c]] += p.h * p.h * Q / 4.0;
        }
    // Held freedoms: w on every edge; a simply supported edge also keeps its tangential slope
    // (w = 0 along it), a clamped one both slopes.
    std::vector<bool> fest(nf, false);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const bool randX = i == 0 || i == n, randY = j == 0 || j == n;
            const int g = 3 * p.knoten(i, j);
            if (lager == Lager::Kragarm) {
                if (i == 0) fest[g] = fest[g + 1] = fest[g + 2] = true;
                continue;
            }
            if (!randX && !randY) continue;
            fest[g] = true;
            if (lager == Lager::Eingespannt) {
                fest[g + 1] = fest[g + 2] = true;
            } else {
                if (randX) fest[g + 2] = true;  // along x = 0 or a: dw/dy = 0
                if (randY) fest[g + 1] = true;  // along y = 0 or a: dw/dx = 0
            }
        }
    std::vector<int> frei;
    for (int g = 0; g < nf; ++g)
        if (!fest[g]) frei.push_back(g);
    const size_t m = frei.size();
    std::vector<double> S(m * m), r(m);
    for (size_t a = 0; a < m; ++a) {
        r[a] = f[frei[a]];
        for (size_t b = 0; b < m; ++b) S[a * m + b] = K[static_cast<size_t>(frei[a]) * nf + frei[b]];
    }
    // Two nodes of one element lie at most n + 2 nodes apart in the numbering: the band.
    const size_t band = static_cast<size_t>(3 * (n + 3));
    for (size_t c = 0; c < m; ++c)
        for (size_t z = c + 1; z < std::min(m, c + band); ++z) {
            const double l = S[z * m + c] / S[c * m + c];
            if (l == 0.0) continue;
            for (size_t s = c; s < std::min(m, c + band); ++s) S[z * m + s] -= l * S[c * m + s];
            r[z] -= l * r[c];
        }
    for (size_t c = m; c-- > 0;) {
        double s = r[c];
        for (size_t b = c + 1; b < std::min(m, c + band); ++b) s -= S[c * m + b] * r[b];
        r[c] = s / S[c * m + c];
    }
    p.u.assign(nf, 0.0);
    for (size_t a = 0; a < m; ++a) p.u[frei[a]] = r[a];
    return p;
}

// The stress resultants at the four corners of element (i, j) (1-based; its first corner is node
// (i - 1, j - 1)), five per corner: mx, my, mxy, qx, qy.
void momente(const Platte& p, int i, int j, double erg[20]) {
    const double x[4] = {0.0, p.h, p.h, 0.0}, y[4] = {0.0, 0.0, p.h, p.h};
    const int ecke[4] = {p.knoten(i - 1, j - 1), p.knoten(i, j - 1), p.knoten(i, j), p.knoten(i - 1, j)};
    double u[12];
    for (int c = 0; c < 4; ++c)
        for (int d = 0; d < 3; ++d) u[3 * c + d] = p.u[3 * ecke[c] + d];
    ASSERT_EQ(FemPlElementSchnittkraefte(FemPlElementTypDKQ, x, y, E, NU, T, u, erg), 0);
}

// Closed-form values of the square plate, nu = 0.3:
//   simply supported (Navier's double series, w = 16 q / (pi^6 D) sum over odd m, n of
//   sin(m pi/2) sin(n pi/2) / (m n (m²/a² + n²/a²)²), the moments likewise):
//     w_m = 0.00406235 q a^4 / D, m_x,m = m_y,m = 0.04789 q a²;
//   clamped (Hencky's superposition of the simply supported plate and edge moments):
//     w_m = 0.00126532 q a^4 / D, m_x,m = 0.02291 q a², edge middle m_x = -0.05133 q a².
// Here q a^4 / D = 0.05 · 40^4 / 15384.6 = 8.320 cm and q a² = 80 kNcm/cm:
//   simply supported w_m = 0.033799 cm, m_m = 3.831 kNcm/cm;
//   clamped w_m = 0.010527 cm, m_m = 1.833, edge -4.106 kNcm/cm.
// The element is of second order: halving the elements cuts the errors to about a quarter, and
// the 32 x 32 mesh lies within a few tenths of a per cent.
struct Fall {
    const char* name;
    Lager lager;
    double wBeiwert, mBeiwert, randBeiwert;
    double wTol, mTol;  // relative, on the 32 x 32 mesh
};

class FemPlKirchhoffPlatte : public talp::test::FreshState, public ::testing::WithParamInterface<Fall> {};

TEST_P(FemPlKirchhoffPlatte, ConvergesToTheClosedFormOfTheSquarePlate) {
    const Fall& fall = GetParam();
    const double wSoll = fall.wBeiwert * Q * std::pow(A, 4) / D;
    const double mSoll = fall.mBeiwert * Q * A * A;
    const double randSoll = fall.randBeiwert * Q * A * A;
    double wFehlerAlt = 1e100, mFehlerAlt = 1e100, randFehlerAlt = 1e100;
    for (const int n : {8, 16, 32}) {
        SCOPED_TRACE(n);
        const Platte p = loesen(n, fall.lager);
        const int mitte = n / 2;
        const double w = p.u[3 * p.knoten(mitte, mitte)];
        // The element above and to the right of the centre has the centre as its first corner.
        double erg[20];
        momente(p, mitte + 1, mitte + 1, erg);
        const double mx = erg[0], my = erg[1];
        EXPECT_NEAR(my, mx, 1e-9 * std::fabs(mx));  // the square's symmetry
        const double wFehler = std::fabs(w - wSoll), mFehler = std::fabs(mx - mSoll);
        EXPECT_LT(wFehler, wFehlerAlt);
        EXPECT_LT(mFehler, mFehlerAlt);
        wFehlerAlt = wFehler;
        mFehlerAlt = mFehler;
        if (fall.lager == Lager::Eingespannt) {
            // The edge middle x = 0, y = a/2: the first corner of element (1, n/2 + 1).
            momente(p, 1, mitte + 1, erg);
            const double randFehler = std::fabs(erg[0] - randSoll);
            EXPECT_LT(randFehler, randFehlerAlt);
            randFehlerAlt = randFehler;
            if (n == 32) {
                EXPECT_NEAR(erg[0], randSoll, fall.mTol * std::fabs(randSoll));
            }
        }
        if (n == 32) {
            EXPECT_NEAR(w, wSoll, fall.wTol * wSoll);
            EXPECT_NEAR(mx, mSoll, fall.mTol * mSoll);
        }
    }
}

// The square plate as a cantilever, clamped along x = 0 and free on its other three edges, the
// strip of a base plate beyond the column's flange under its contact pressure.  By statics the
// moment about a section x carries the pressure beyond it: per unit of width on the mean,
// m_x = -q (a - x)² / 2 (hogging), -0.05 · 40² / 2 = -40.0 kNcm/cm at the root and
// -0.05 · 20² / 2 = -10.0 at mid-length; the shear force is q (a - x) = 2.0 and 1.0 kN/cm.
// The corner moments of the elements along a section, averaged over the width by the trapezoidal
// rule, give these moments on every mesh.  The shear of the element is the slope of its bilinear
// moment field, the mean slope over its length: at mid-length q (a - x - h/2) on the mean, which
// comes to q (a - x) as the mesh is refined.  (At the root the two clamped-free corners carry the
// singular twisting moments of Kirchhoff's theory, so its shear is no hand value.)
TEST(FemPlKragplatte, TheMomentsOfASectionCarryThePressureBeyondIt) {
    double qAlt = 0.0;
    for (const int n : {8, 16, 32}) {
        SCOPED_TRACE(n);
        const Platte p = loesen(n, Lager::Kragarm);
        for (const int i : {0, n / 2}) {
            const double rest = A - i * p.h;
            double m = 0, q = 0;
            for (int j = 0; j <= n; ++j) {
                // Node (i, j) is the first corner of element (i + 1, j + 1); the last node of the
                // section the fourth corner of element (i + 1, n).
                double erg[20];
                momente(p, i + 1, j < n ? j + 1 : n, erg);
                const int c = j < n ? 0 : 3;
                const double g = (j == 0 || j == n ? 0.5 : 1.0) / n;
                m += g * erg[5 * c];
                q += g * erg[5 * c + 3];
            }
            EXPECT_NEAR(m, -Q * rest * rest / 2.0, 1e-6 * Q * A * A);
            if (i == n / 2) {
                EXPECT_NEAR(q, Q * (rest - p.h / 2.0), 0.03 * Q * rest);
                EXPECT_GT(q, qAlt);
                EXPECT_LT(q, Q * rest);
                qAlt = q;
            }
        }
    }
    // On the finest mesh the shear at mid-length lies within 6 % of q a / 2 = 1.0 kN/cm.
    EXPECT_NEAR(qAlt, Q * A / 2.0, 0.06 * Q * A / 2.0);
}

INSTANTIATE_TEST_SUITE_P(Lagerungen, FemPlKirchhoffPlatte,
                         ::testing::Values(Fall{"Gelenkig", Lager::Gelenkig, 0.00406235, 0.04789, 0.0, 0.0005, 0.002},
                                           Fall{"Eingespannt", Lager::Eingespannt, 0.00126532, 0.02291, -0.05133, 0.004,
                                                0.004}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
