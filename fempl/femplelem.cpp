// The plate element of the base-plate solver (DKQ): Kirchhoff constraints, bending stiffness,
// stress resultants at the corners, element means and the stiffening along line loads.
#include "fempl/femplelem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Computes the bending stiffness of a four-node plate element and turns solved nodal freedoms back
// into moments and shear forces. Both directions share one chain: edge constraints express eight
// pairs of rotations through twelve freedoms, shape function derivatives give curvatures, and the
// plate constants give moments. The stiffness is integrated at inner points, while moments and
// shears are evaluated at the corners and then averaged. Separate helpers multiply or repack the
// packed triangle and derive a factor from the line length inside an element. No state is kept
// between calls; errors are 1 for the element type and 2 for the geometry.
constexpr double kXi[4] = {-1.0, 1.0, 1.0, -1.0};
constexpr double kEta[4] = {-1.0, -1.0, 1.0, 1.0};
// Natural coordinates of the eight rotation points: corner 1, mid 1-2, corner 2, ...
constexpr double kPXi[8] = {-1.0, 0.0, 1.0, 1.0, 1.0, 0.0, -1.0, -1.0};
constexpr double kPEta[8] = {-1.0, -1.0, -1.0, 0.0, 1.0, 1.0, 1.0, 0.0};

// Derivatives of the eight serendipity functions with respect to xi and eta.
void serendipity_ableitungen(double xi, double eta, double dxi[8], double deta[8]) {
    for (int p = 0; p < 8; ++p) {
        const double xk = kPXi[p], ek = kPEta[p];
        // Even points are corners and odd ones edge midpoints, matching the row layout of the
        // constraint matrix, so this order cannot change in one place alone.
        if (p % 2 == 0) {
            dxi[p] = 0.25 * xk * (1.0 + eta * ek) * (2.0 * xi * xk + eta * ek);
            deta[p] = 0.25 * ek * (1.0 + xi * xk) * (xi * xk + 2.0 * eta * ek);
        } else if (xk == 0.0) {  // on an edge eta = ek
            dxi[p] = -xi * (1.0 + eta * ek);
            deta[p] = 0.5 * (1.0 - xi * xi) * ek;
        } else {  // on an edge xi = xk
            dxi[p] = 0.5 * xk * (1.0 - eta * eta);
            deta[p] = -eta * (1.0 + xi * xk);
        }
    }
}

// Jacobian of the bilinear geometry and its inverse; error 2 for a determinant <= 0.
int FemPlJacobi(double xi, double eta, const double x[4], const double y[4], double& det, double inv[2][2]) {
    // Rows are the derivatives by xi and eta, columns are x and y. The inverse therefore maps
    // natural derivatives straight to Cartesian ones.
    double j[2][2] = {{0, 0}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
        const double nxi = 0.25 * kXi[k] * (1.0 + eta * kEta[k]);
        const double neta = 0.25 * kEta[k] * (1.0 + xi * kXi[k]);
        j[0][0] += nxi * x[k];
        j[0][1] += nxi * y[k];
        j[1][0] += neta * x[k];
        j[1][1] += neta * y[k];
    }
    det = j[0][0] * j[1][1] - j[0][1] * j[1][0];
    // Written as a negation so that a NaN determinant is rejected too. Corners numbered clockwise
    // give a negative determinant and end here as well.
    if (!(det > 0.0)) return 2;
    inv[0][0] = j[1][1] / det;
    inv[0][1] = -j[0][1] / det;
    inv[1][0] = -j[1][0] / det;
    inv[1][1] = j[0][0] / det;
    return 0;
}

// Cartesian derivatives of the eight rotation functions at (xi, eta).
int rotation_ableitungen(double xi, double eta, const double x[4], const double y[4], double& det, double nx[8],
                         double ny[8]) {
    double inv[2][2];
    if (const int f = FemPlJacobi(xi, eta, x, y, det, inv)) return f;
    double dxi[8], deta[8];
    serendipity_ableitungen(xi, eta, dxi, deta);
    for (int p = 0; p < 8; ++p) {
        nx[p] = inv[0][0] * dxi[p] + inv[0][1] * deta[p];
        ny[p] = inv[1][0] * dxi[p] + inv[1][1] * deta[p];
    }
    return 0;
}

// The 16 x 12 matrix of the discrete Kirchhoff constraints: rotation values (bx, by at each of
// the eight points) from the element freedoms.
int FemPlKirchhoffMatrix(const double x[4], const double y[4], double T[16][12]) {
    for (int r = 0; r < 16; ++r) std::fill(T[r], T[r] + 12, 0.0);
    for (int c = 0; c < 4; ++c) {
        // Point p owns rows 2p (bx) and 2p + 1 (by), and corner c is point 2c. Its freedoms sit in
        // columns 3c (deflection), 3c + 1 (bx) and 3c + 2 (by), so corner rotations are copied
        // unchanged.
        T[4 * c][3 * c + 1] = 1.0;
        T[4 * c + 1][3 * c + 2] = 1.0;
        const int i = c, j = (c + 1) % 4;
        const double lx = x[j] - x[i], ly = y[j] - y[i];
        const double l = std::sqrt(lx * lx + ly * ly);
        // Two coinciding neighbouring corners would otherwise divide by zero below.
        if (!(l > 0.0)) return 2;
        const double cx = lx / l, cy = ly / l;
        double* bx = T[4 * c + 2];
        double* by = T[4 * c + 3];
        // The slope along the edge at its midpoint is that of a cubic deflection: 1.5 (wj - wi) /
        // l minus a quarter of both end slopes. For an edge of length 4 along x, bx = 0.375 (wj -
        // wi) - 0.25 (bx_i + bx_j); a rigid tilt w = x gives 1.5 - 0.5 = 1, as it must.
        bx[3 * i] = -1.5 * cx / l;
        bx[3 * j] = 1.5 * cx / l;
        by[3 * i] = -1.5 * cy / l;
        by[3 * j] = 1.5 * cy / l;
        for (const int k : {i, j}) {
            // Combines the tangential part (-0.25) with the normal rotation, which varies linearly
            // and so contributes half of each end: -0.25 cx² + 0.5 cy² = 0.5 - 0.75 cx². Both ends
            // get the same coefficients.
            bx[3 * k + 1] = 0.5 - 0.75 * cx * cx;
            bx[3 * k + 2] = -0.75 * cx * cy;
            by[3 * k + 1] = -0.75 * cx * cy;
            by[3 * k + 2] = 0.5 - 0.75 * cy * cy;
        }
    }
    return 0;
}

// Products of the derivatives of the rotation functions a and b, weighted by the determinant:
// (x x, y y, x y, y x).
void FemPlGradientenProdukt(double det, const double nx[8], const double ny[8], int a, int b, double g[4]) {
    g[0] = det * nx[a] * nx[b];
    g[1] = det * ny[a] * ny[b];
    g[2] = det * nx[a] * ny[b];
    g[3] = det * ny[a] * nx[b];
}

// Adds the block of the rotation functions a and b to the bending matrix over the 16 rotation
// values (bx_a bx_b, bx_a by_b, by_a bx_b, by_a by_b) from their gradient products g.
void FemPlBiegematrix(double lambda, double mu, const double g[4], int a, int b, double kb[16][16]) {
    const double d11 = lambda + 2.0 * mu;
    const double xx = g[0], yy = g[1], xy = g[2], yx = g[3];
    kb[2 * a][2 * b] += d11 * xx + mu * yy;
    kb[2 * a][2 * b + 1] += lambda * xy + mu * yx;
    kb[2 * a + 1][2 * b] += lambda * yx + mu * xy;
    kb[2 * a + 1][2 * b + 1] += d11 * yy + mu * xx;
}

// c (16 x 12) += a (16 x 16) b (16 x 12); zero entries of a are passed over.
void FemPlMatMat(const double a[16][16], const double b[16][12], double c[16][12]) {
    for (int i = 0; i < 16; ++i)
        for (int k = 0; k < 16; ++k) {
            const double v = a[i][k];
            if (v == 0.0) continue;
            for (int j = 0; j < 12; ++j) c[i][j] += v * b[k][j];
        }
}

// y (16) = a (16 x 12) x.
void FemPlMatVek(const double a[16][12], const double x[12], double y[16]) {
    for (int i = 0; i < 16; ++i) {
        double s = 0.0;
        for (int j = 0; j < 12; ++j) s += a[i][j] * x[j];
        y[i] = s;
    }
}

// Scalar product of column ca of a and column cb of b (16 rows each).
double FemPlSkalarprodukt(const double a[16][12], int ca, const double b[16][12], int cb) {
    double s = 0.0;
    for (int k = 0; k < 16; ++k) s += a[k][ca] * b[k][cb];
    return s;
}

// Element matrix Ke = T^T Kb T, packed column-wise as the upper triangle.
void FemPlTransformieren(const double T[16][12], const double kb[16][16], double ke[144]) {
    // Must start at zero because the product is added to it. Of the 144 places in ke only the
    // first 78 are filled, entry (r, c) with r <= c at c (c + 1) / 2 + r.
    double kt[16][12] = {};
    FemPlMatMat(kb, T, kt);
    int p = 0;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r <= c; ++r) ke[p++] = FemPlSkalarprodukt(T, r, kt, c);
}

struct Konstanten {
    double lambda, mu;
};
// With the plate stiffness D = E t³ / (12 (1 - nu²)), lambda is nu D and mu is D (1 - nu) / 2, so
// lambda + 2 mu gives D again. For E = 21000, nu = 0.3, t = 2 these are about 4615, 5385 and
// 15385. nu must not be 1.
Konstanten plattenkonstanten(double E, double nu, double t) {
    const double mu1 = E * t * t * t / (12.0 * (1.0 + nu));
    return {nu * mu1 / (1.0 - nu), mu1 / 2.0};
}

}  // namespace

// ke is written only in the last step, so it keeps its old content when an error is returned.
int FemPlElementSteifigkeit(int typ, const double x[4], const double y[4], double E, double nu, double t,
                            double ke[144]) {
    if (typ != FemPlElementTypDKQ) return 1;
    double T[16][12];
    if (const int f = FemPlKirchhoffMatrix(x, y, T)) return f;
    const auto [lambda, mu] = plattenkonstanten(E, nu, t);
    // Bending matrix over the 16 rotation values.
    double kb[16][16] = {};
    // Two by two Gauss points at ±1/√3; their weights are all 1, which is why no weight appears
    // and only the determinant scales each contribution.
    const double g = 1.0 / std::sqrt(3.0);
    for (int gp = 0; gp < 4; ++gp) {
        const double xi = kXi[gp] * g, eta = kEta[gp] * g;
        double det, nx[8], ny[8];
        if (const int f = rotation_ableitungen(xi, eta, x, y, det, nx, ny)) return f;
        for (int a = 0; a < 8; ++a) {
            for (int b = 0; b < 8; ++b) {
                double produkt[4];
                FemPlGradientenProdukt(det, nx, ny, a, b, produkt);
                FemPlBiegematrix(lambda, mu, produkt, a, b, kb);
            }
        }
    }
    FemPlTransformieren(T, kb, ke);
    return 0;
}

// Works on the column-wise packed triangle, so each stored off-diagonal entry is used twice, once
// for its row and once for its mirror image. y is cleared first and must not overlap x.
void FemPlSymMatVek(const double* k, const double* x, double* y, int m) {
    for (int i = 0; i < m; ++i) y[i] = 0.0;
    for (int c = 0; c < m; ++c) {
        const double* spalte = k + c * (c + 1) / 2;
        for (int r = 0; r < c; ++r) {
            y[r] += spalte[r] * x[c];
            y[c] += spalte[r] * x[r];
        }
        y[c] += spalte[c] * x[c];
    }
}

void FemPlMatrixUmpacken(const double* spaltenweise, double* zeilenweise, int m) {
    for (int c = 0; c < m; ++c)
        for (int r = 0; r <= c; ++r) {
            const int quelle = c * (c + 1) / 2 + r;
            // Row r starts after r rows of lengths m, m - 1 and so on. For m = 12, entry (1, 2)
            // moves from 4 to 13. Source and target must be separate arrays, since places are
            // overwritten in a different order than they are read.
            const int ziel = r * m - r * (r - 1) / 2 + (c - r);
            zeilenweise[ziel] = spaltenweise[quelle];
        }
}

// Takes the moments from the curvatures at each corner, then the shear forces from the gradients
// of those moments. The determinant must be positive at the corners themselves, which is stricter
// than the inner points of the stiffness: a corner lying on the straight line between its
// neighbours has determinant zero and returns 2.
int FemPlElementSchnittkraefte(int typ, const double x[4], const double y[4], double E, double nu, double t,
                               const double u[12], double ergebnis[20]) {
    if (typ != FemPlElementTypDKQ) return 1;
    double T[16][12];
    if (const int f = FemPlKirchhoffMatrix(x, y, T)) return f;
    double beta[16];
    FemPlMatVek(T, u, beta);
    const auto [lambda, mu] = plattenkonstanten(E, nu, t);
    double m[4][3];
    for (int k = 0; k < 4; ++k) {
        double det, nx[8], ny[8];
        if (const int f = rotation_ableitungen(kXi[k], kEta[k], x, y, det, nx, ny)) return f;
        // The four sums are the derivatives of bx by x and y, then of by by x and y.
        double g1 = 0, g2 = 0, g3 = 0, g4 = 0;
        for (int p = 0; p < 8; ++p) {
            g1 += nx[p] * beta[2 * p];
            g2 += ny[p] * beta[2 * p];
            g3 += nx[p] * beta[2 * p + 1];
            g4 += ny[p] * beta[2 * p + 1];
        }
        m[k][0] = -(lambda * (g1 + g4) + 2.0 * mu * g1);
        m[k][1] = -(lambda * (g1 + g4) + 2.0 * mu * g4);
        m[k][2] = -mu * (g2 + g3);
    }
    // A second loop is needed because every shear value uses the moments of all four corners.
    for (int k = 0; k < 4; ++k) {
        double det, inv[2][2];
        if (const int f = FemPlJacobi(kXi[k], kEta[k], x, y, det, inv)) return f;
        double qx = 0.0, qy = 0.0;
        for (int a = 0; a < 4; ++a) {
            // The moments are interpolated bilinearly between the corners, so these are the
            // derivatives of the four corner functions, not of the eight used for the rotations.
            const double nxi = 0.25 * kXi[a] * (1.0 + kEta[k] * kEta[a]);
            const double neta = 0.25 * kEta[a] * (1.0 + kXi[k] * kXi[a]);
            const double nx = inv[0][0] * nxi + inv[0][1] * neta;
            const double ny = inv[1][0] * nxi + inv[1][1] * neta;
            // Equilibrium of the plate: qx is the x derivative of mx plus the y derivative of mxy,
            // and qy follows likewise from mxy and my.
            qx += nx * m[a][0] + ny * m[a][2];
            qy += nx * m[a][2] + ny * m[a][1];
        }
        double* e = ergebnis + 5 * k;
        e[0] = m[k][0];
        e[1] = m[k][1];
        e[2] = m[k][2];
        e[3] = qx;
        e[4] = qy;
    }
    return 0;
}

FemPlElementMittelwerte FemPlElementMittel(const double ergebnis[20]) {
    FemPlElementMittelwerte w;
    double s[5] = {};
    for (int k = 0; k < 4; ++k)
        for (int v = 0; v < 5; ++v) s[v] += ergebnis[5 * k + v];
    w.mx = s[0] / 4.0;
    w.my = s[1] / 4.0;
    w.mxy = s[2] / 4.0;
    w.qx = s[3] / 4.0;
    w.qy = s[4] / 4.0;
    const double d = w.mx - w.my;
    // Magnitude of the larger principal moment, without its sign. For mx = -10, my = -2, mxy = 3
    // it is (12 + 10) / 2 = 11, the principal values being -11 and -1. It is formed from the
    // means, so corner values of opposite sign cancel first.
    w.m1 = (std::fabs(w.mx + w.my) + std::sqrt(d * d + 4.0 * w.mxy * w.mxy)) / 2.0;
    w.q1 = std::sqrt(w.qx * w.qx + w.qy * w.qy);
    return w;
}

// Clips the segment to the x range, then to the y range, and returns the remaining length. Expects
// x1 <= x3 and y1 <= y3. From (0, 1) to (10, 1) in the rectangle 2..6 by 0..2 it gives 4.
double FemPlStreckeImRechteck(const FemPlStrecke& s, double x1, double y1, double x3, double y3) {
    double ax = s.x1, ay = s.y1, bx = s.x2, by = s.y2;
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    if (bx < x1 || ax > x3) return 0.0;
    // A vertical segment has no slope in x; having passed the range check, it needs no clipping
    // here.
    if (ax != bx) {
        const double steig = (by - ay) / (bx - ax);
        if (ax < x1) {
            ay += steig * (x1 - ax);
            ax = x1;
        }
        if (bx > x3) {
            by += steig * (x3 - bx);
            bx = x3;
        }
    }
    // Clipping in x keeps the order by x, but a falling segment has its ends the wrong way round
    // for the y step.
    if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    if (by < y1 || ay > y3) return 0.0;
    if (ay != by) {
        const double steig = (bx - ax) / (by - ay);
        if (ay < y1) {
            ax += steig * (y1 - ay);
            ay = y1;
        }
        if (by > y3) {
            bx += steig * (y3 - by);
            by = y3;
        }
    }
    // A segment lying exactly on a side also belongs to the neighbouring rectangle, so each takes
    // half and the sum over both stays right. The comparison is exact.
    double l = std::hypot(bx - ax, by - ay);
    if (ax == bx && (ax == x1 || ax == x3))
        l *= 0.5;
    else if (ay == by && (ay == y1 || ay == y3))
        l *= 0.5;
    return l;
}

// The factor grows with the line length per element area, and lengths of several lines add up.
// With constant 2, length 4 and dx = dy = 4 it is 1 + 8 / 16 = 1.5. One dx and dy serve all
// elements, so the mesh must be uniform.
void FemPlVersteifung(const int* knoten, int nele, const double* kx, const double* ky,
                      const std::vector<FemPlStrecke>& linien, double dx, double dy, double konstante, double* faktor) {
    for (int e = 0; e < nele; ++e) {
        faktor[e] = 1.0;
        if (konstante <= 0.0 || linien.empty()) continue;
        // Nodes 1 and 3 of the element are taken as its lower left and upper right corners, as the
        // clipping requires.
        const int k1 = knoten[4 * e], k3 = knoten[4 * e + 2];
        double l = 0.0;
        for (const auto& s : linien) l += FemPlStreckeImRechteck(s, kx[k1], ky[k1], kx[k3], ky[k3]);
        faktor[e] = 1.0 + konstante * l / (dx * dy);
    }
}
