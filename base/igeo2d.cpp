// Plane geometry: polygon section values, linear stress, frames, angles and lines, intersections,
// point location, common areas, and the building and changing of polygons.
#include "base/igeo2d.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// Computes with plane outlines given as separate x and y arrays of n corners; the edge from the
// last corner back to the first is implied by index arithmetic or requested by a closed flag.
// Signed edge sums yield area, centroid and second moments, which feed the stress, kern and
// substitute-rectangle functions. A rotated line frame and the line intersection carry the
// segment, ray, circle and polygon intersections, and these in turn serve cutting, offsetting and
// length sums. Nothing is remembered between calls, but functions with writable arrays work in
// place, and some leave the outline shifted to its centroid.
constexpr double kTol = 1e-5;
// Stands for the slope of a vertical line and starts the minimum and maximum searches. It is
// finite on purpose: two vertical lines differ by 1e100 - 1e100 = 0 and count as parallel, where a
// true infinity would give NaN and fail that comparison.
constexpr double kInf = 1e100;
// Twice kInf, the size of hi - lo when neither bound was ever moved. AusdehnungInRichtung hands it
// out as +2e100, SchnittflaechePolygonPolygon as -2e100.
constexpr double kLeer = 2e100;  // extent of nothing

// Rounding to n decimals (n <= 13) as the module's comparisons need it: halves round upwards,
// formed in extended precision from exact powers of ten.
double runde(double x, int n) {
    // The powers up to 1e13 are written out so that no rounding of a computed power enters the
    // comparisons; a new entry needs the upper index limit below raised with it.
    static const long double kPow[14] = {1e0L, 1e1L, 1e2L, 1e3L,  1e4L,  1e5L,  1e6L,
                                         1e7L, 1e8L, 1e9L, 1e10L, 1e11L, 1e12L, 1e13L};
    // The clamp keeps the index inside the table: a negative n rounds to whole numbers, an n above
    // 13 to 13 decimals.
    const long double p = kPow[std::clamp(n, 0, 13)];
    // floor after adding one half sends halves upwards for negative values too: with n = 0, 2.5
    // becomes 3 and -2.5 becomes -2.
    return static_cast<double>(std::floor(static_cast<long double>(x) * p + 0.5L) / p);
}

// The difference is rounded, not the two values: 0.0000049 and 0.0000051 would round to different
// fifth decimals although they are only 2e-7 apart. Differences of 4e-6 pass as equal, 6e-6 do
// not.
bool gleich5(double a, double b) { return runde(a - b, 5) == 0.0; }

// v between a and b (either order) to k decimals.
bool zwischen(double v, double a, double b, int k) {
    // Each comparison leaves half a unit of the k-th decimal as slack. With k = 5, a = 1 and v =
    // 0.999996 the difference 4e-6 rounds to 0, so v still counts as reached. The second half
    // repeats the test for a > b.
    return (runde(a - v, k) <= 0.0 && runde(v - b, k) <= 0.0) || (runde(b - v, k) <= 0.0 && runde(v - a, k) <= 0.0);
}

// Tests the bounding box of the segment, not the segment itself. It tells whether a point is on
// the segment only when the point is already known to lie on the segment's line, as the
// intersection functions ensure.
bool inBereich(double px, double py, double xa, double ya, double xb, double yb, int k) {
    return zwischen(px, xa, xb, k) && zwischen(py, ya, yb, k);
}

// Twice the enclosed area, positive for a counterclockwise outline and negative for a clockwise
// one; the unit square from (0,0) gives 0 + 1 + 1 + 0 = 2. The index i % n closes the outline, and
// n = 0 never reaches that modulo.
double signedArea2(int n, const double* x, const double* y) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) {
        const int a = i - 1, b = i % n;
        s += x[a] * y[b] - x[b] * y[a];
    }
    return s;
}

// Both arrays are turned together so that the coordinate pairs stay matched. The former last
// corner becomes corner 0, so corner indices held from before no longer fit.
void reverse(int n, double* x, double* y) {
    std::reverse(x, x + n);
    std::reverse(y, y + n);
}

// Local frame of the line P1->P2 (origin 0, scale 1).
struct LinienRahmen {
    double c, s;
    // The direction comes from WinkelStrecke, so a line with less than 1e-5 of x difference is
    // taken as vertical, and two coinciding points give the downward direction instead of a
    // division by zero.
    LinienRahmen(double x1, double y1, double x2, double y2) {
        const double a = WinkelStrecke(x1, y1, x2, y2);
        c = std::cos(a);
        s = std::sin(a);
    }
    // In the frame all points of the line share one v, and a point to the left of the direction
    // has a larger v. Since the origin stays at 0, u is no distance from P1: callers convert a
    // known point first and add to its u or v.
    void hin(double x, double y, double* u, double* v) const {
        *u = x * c + y * s;
        *v = y * c - x * s;
    }
    // The inverse rotation of hin. u and v come in by value, so the results may go into the
    // variables the frame was built from.
    void zurueck(double u, double v, double* x, double* y) const {
        *x = u * c - v * s;
        *y = u * s + v * c;
    }
};

// A length meant to outreach the figure, so that a ray can be handled as a segment: 1000 times the
// largest given value, which counts as at least 1000. Small figures get 1,000,000, a largest value
// of 5000 gives 5,000,000.
double strahlLaenge(std::initializer_list<double> werte) {
    double m = 1000.0;
    for (double w : werte) m = std::max(m, w);
    return 1000.0 * m;
}

// Outputs are replaced in one go after the computation. The input arrays may therefore be the
// storage of ox and oy themselves while the result is built; afterwards pointers into the old
// storage are no longer valid.
void setzeVektoren(std::vector<double>& ox, std::vector<double>& oy, std::vector<double>&& px,
                   std::vector<double>&& py) {
    ox = std::move(px);
    oy = std::move(py);
}

}  // namespace

// ============================================================================================
// Section values
// ============================================================================================

double PolygonFlaeche(int n, const double* x, const double* y) {
    if (n <= 0) return 0.0;
    // The magnitude drops the sense of the outline, but parts run round in opposite senses still
    // cancel: a symmetric bow tie has area 0.
    return std::fabs(signedArea2(n, x, y) / 2.0);
}

// The closing edge is included. Two corners 3 apart therefore give 6, there and back, and a single
// corner gives 0.
double PolygonUmfang(int n, const double* x, const double* y) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) {
        const int a = i - 1, b = i % n;
        s += std::hypot(x[b] - x[a], y[b] - y[a]);
    }
    return s;
}

namespace {
// Shared loop of the moment functions: f receives both ends of an edge and their cross product c
// and returns the edge's share. c changes sign with the sense of the outline, so these sums are
// signed, unlike PolygonFlaeche.
template <typename F>
double kantenSumme(int n, const double* x, const double* y, F f) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) {
        const int a = i - 1, b = i % n;
        const double c = x[a] * y[b] - x[b] * y[a];
        s += f(x[a], y[a], x[b], y[b], c);
    }
    return s;
}
}  // namespace

// Integral of y over the area, about the x axis of the coordinates as given. For the unit square
// the edges with c = 1 add 1/6 and 2/6, together 1/2, which is the area times the centroid height.
double PolygonStatMomentX(int n, const double* x, const double* y) {
    return kantenSumme(n, x, y, [](double, double ya, double, double yb, double c) { return (ya + yb) / 6.0 * c; });
}

// Integral of x over the area, the counterpart about the y axis. Dividing it by the equally signed
// area gives the centroid's x.
double PolygonStatMomentY(int n, const double* x, const double* y) {
    return kantenSumme(n, x, y, [](double xa, double, double xb, double, double c) { return (xa + xb) / 6.0 * c; });
}

// Integral of y squared, about the given origin and not the centroid: the unit square gives 1/12 +
// 3/12 = 1/3. For centroidal values the outline must be shifted first, as zumSchwerpunkt does.
double PolygonTraegheitX(int n, const double* x, const double* y) {
    return kantenSumme(n, x, y, [](double, double ya, double, double yb, double c) {
        return (ya * ya + ya * yb + yb * yb) / 12.0 * c;
    });
}

// Integral of x squared. The name refers to the axis, not to the coordinate that is squared, which
// matters when the value is paired with a lever arm.
double PolygonTraegheitY(int n, const double* x, const double* y) {
    return kantenSumme(n, x, y, [](double xa, double, double xb, double, double c) {
        return (xa * xa + xa * xb + xb * xb) / 12.0 * c;
    });
}

// Integral of x times y with a plain positive sign: a counterclockwise outline in the first
// quadrant gives a positive value, the unit square 3/24 + 3/24 = 1/4. The lambda forms the cross
// product itself and ignores the one passed in.
double PolygonDeviation(int n, const double* x, const double* y) {
    return kantenSumme(n, x, y, [](double xa, double ya, double xb, double yb, double) {
        return (xa * yb - ya * xb) / 24.0 * (xa * yb + ya * xb + 2.0 * xa * ya + 2.0 * xb * yb);
    });
}

void PolygonSchwerpunkt(int n, const double* x, const double* y, double* xs, double* ys) {
    *xs = 0.0;
    *ys = 0.0;
    // The sign of the area is kept because sx and sy below change sign with the sense of the
    // outline as well; in the quotient it cancels, so clockwise outlines get the same centroid.
    const double a = (n > 0 ? signedArea2(n, x, y) : 0.0) / 2.0;
    // An outline without area has no centroid. The NaN spreads through the coordinates of a caller
    // that shifts or scales by it.
    if (n <= 0 || a == 0.0) {
        *xs = std::numeric_limits<double>::quiet_NaN();
        *ys = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    double sx = 0.0, sy = 0.0;
    for (int i = 1; i <= n; ++i) {
        const int ia = i - 1, ib = i % n;
        const double c = x[ia] * y[ib] - x[ib] * y[ia];
        // Adding the end coordinates here leaves the division by 6 for the end. Unit square: 1 *
        // (1 + 1) + 1 * (1 + 0) = 3, and 3 / 1 / 6 = 0.5.
        sx += c * (x[ia] + x[ib]);
        sy += c * (y[ia] + y[ib]);
    }
    *xs = sx / a / 6.0;
    *ys = sy / a / 6.0;
}

namespace {
// Overwrites the caller's corners with coordinates relative to the centroid and does not hand back
// the shift. Who needs the old position must copy the outline beforehand.
void zumSchwerpunkt(int n, double* x, double* y) {
    double xs, ys;
    PolygonSchwerpunkt(n, x, y, &xs, &ys);
    for (int i = 0; i < n; ++i) {
        x[i] -= xs;
        y[i] -= ys;
    }
}
}  // namespace

// Finds the rectangle of equal area and equal ratio of the principal second moments. As i1 / i2 =
// (b / a)^2 for a rectangle, b is the root of sqrt(i1 / i2) * A. A 4 by 2 rectangle gives i1 / i2
// = 0.25, b = sqrt(0.5 * 8) = 2 and a = 4. The outline is left relative to its centroid, and the
// return value is 0 in both branches.
int PolygonErsatzrechteck(int n, double* x, double* y, double* a, double* b, double* angle) {
    if (n <= 0) {
        *b = 0.0;
        *a = std::numeric_limits<double>::quiet_NaN();
        *angle = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    zumSchwerpunkt(n, x, y);
    const double A = PolygonFlaeche(n, x, y);
    const double ix = PolygonTraegheitX(n, x, y);
    const double iy = PolygonTraegheitY(n, x, y);
    const double ixy = PolygonDeviation(n, x, y);
    // Without a principal direction (square, regular polygon) the quotient is 0/0: angle 0.
    const double groesse = std::fabs(ix) + std::fabs(iy);
    double zweiPhi = 0.0;
    // Equal ix and iy with a clear ixy still pass: the quotient is infinite, atan2 turns it into a
    // quarter turn and the angle becomes 45 degrees either way. The limits are relative to the
    // size of the moments, so the unit of length does not matter.
    if (!(std::fabs(ix - iy) <= 1e-12 * groesse && std::fabs(ixy) <= 1e-12 * groesse))
        zweiPhi = std::atan2(2.0 * ixy / (ix - iy), 1.0);
    const double c2 = std::cos(zweiPhi), s2 = std::sin(zweiPhi);
    // Moments about the turned axes. With zweiPhi = 0 they are ix and iy themselves, so i1 belongs
    // to the axis nearest x and is not necessarily the larger one; a is then the side along that
    // axis even when it is the shorter.
    const double i1 = ((ix - iy) * c2 + (ix + iy)) / 2.0 + ixy * s2;
    const double i2 = ((ix + iy) + (iy - ix) * c2) / 2.0 - ixy * s2;
    *b = std::sqrt(std::sqrt(i1 / i2) * A);
    *a = A / *b;
    *angle = zweiPhi / 2.0;
    return 0;
}

// One kern point per edge: the point of load whose line of zero stress is that edge. Index i - 1
// belongs to the edge from corner i - 1 to the next, and the coordinates are relative to the
// centroid, as is the outline afterwards. A 6 by 6 square has iy / A = 3; its right edge cuts the
// x axis at 3, giving the kern point (-1, 0).
int PolygonKernpunkte(int n, double* x, double* y, double* ex, double* ey) {
    if (n <= 0) return 0;
    zumSchwerpunkt(n, x, y);
    // The second moments as magnitudes: a clockwise outline gives them negative, which put the
    // kern points on the edge's own side.
    const double A = PolygonFlaeche(n, x, y);
    const double ix = std::fabs(PolygonTraegheitX(n, x, y));
    const double iy = std::fabs(PolygonTraegheitY(n, x, y));
    auto kern = [](double radius2, double achsAbschnitt, bool parallel) {
        if (parallel) return 0.0;  // the line meets this axis at infinity
        // An edge line through the centroid has intercept 0; the large finite value replaces a
        // division by zero.
        if (achsAbschnitt == 0.0) return radius2 >= 0.0 ? -kInf : kInf;
        return -radius2 / achsAbschnitt;
    };
    for (int i = 1; i <= n; ++i) {
        const int a = i - 1, b = i % n;
        double x0, y0, dummy;
        // The points (1,0) and (2,0) stand for the x axis, (0,1) and (0,2) for the y axis.
        // SchnittpunktGeraden returns nonzero for parallel lines, in which case the intercept it
        // wrote must not be used.
        const bool parX = SchnittpunktGeraden(x[a], y[a], x[b], y[b], 1, 0, 2, 0, &x0, &dummy) != 0;
        const bool parY = SchnittpunktGeraden(x[a], y[a], x[b], y[b], 0, 1, 0, 2, &dummy, &y0) != 0;
        ex[i - 1] = kern(iy / A, x0, parX);
        ey[i - 1] = kern(ix / A, y0, parY);
    }
    return n;
}

// ============================================================================================
// Linear stress
// ============================================================================================

double SpannungLinearA(double N, double M1, double M2, double A, double I1, double I2, double u, double v) {
    // The lever arms u and v count from the centroid along the principal axes. Area and both
    // moments of inertia are divisors without a check, so they must not be 0.
    return N / A + M1 / I1 * v - M2 / I2 * u;
}

// Same sum with both moment terms reversed, so it equals SpannungLinearA for -M1 and -M2. Choosing
// the wrong one swaps the compressed and the lifted edge without any error.
double SpannungLinearB(double N, double M1, double M2, double A, double I1, double I2, double u, double v) {
    return N / A - M1 / I1 * v + M2 / I2 * u;
}

namespace {
// sigma = N / A + Mv / Ivv * v - Mu / Iuu * u, with Ivv = integral of v^2 over the polygon (u, v).
// A, Iuu and Ivv are magnitudes, whichever way round the outline runs: with the signed sums of a
// clockwise outline the moments' share changed its sign and the highest pressure came out at the
// edge that lifts.
struct Navier {
    // Iuu is the integral of u squared and therefore divides the moment whose stress grows with u.
    // The values refer to the origin of the coordinates handed in; nothing is shifted here, so the
    // formula presumes centroidal principal axes.
    double A, Iuu, Ivv;
    Navier(int n, const double* u, const double* v)
        : A(PolygonFlaeche(n, u, v)),
          Iuu(std::fabs(PolygonTraegheitY(n, u, v))),
          Ivv(std::fabs(PolygonTraegheitX(n, u, v))) {}
};

// Fills sigma for n corners and returns the value of largest magnitude with its sign. Compression
// and tension compete by size: 3, -5, 5 returns -5.
double spannungenPolygon(double N, double Mu, double Mv, int n, const double* u, const double* v, double* sigma) {
    if (n < 1) return 0.0;
    const Navier w(n, u, v);
    double best = 0.0;
    for (int i = 0; i < n; ++i) {
        sigma[i] = N / w.A + Mu / w.Iuu * u[i] - Mv / w.Ivv * v[i];
        // Corner 0 is taken unconditionally to start the search, and the strict comparison lets
        // the first of several equal magnitudes win.
        if (i == 0 || std::fabs(sigma[i]) > std::fabs(best)) best = sigma[i];
    }
    return best;
}
}  // namespace

// Reads index 2 as normal force, index 4 as the moment whose stress varies along x and index 3 as
// the one varying along y. The moments are passed crosswise for that reason, so keep the order.
double SpannungenPolygonXY(const double* kraft, int n, const double* x, const double* y, double* sigma) {
    return spannungenPolygon(kraft[2], kraft[4], kraft[3], n, x, y, sigma);
}

// Must use the same indices and signs as SpannungenPolygonXY, otherwise a corner would get two
// different stresses. The section values are formed anew on each call; for many corners of one
// outline the array version does that once.
double SpannungPunktPolygonXY(const double* kraft, int n, const double* x, const double* y, double px, double py) {
    const Navier w(n, x, y);
    return kraft[2] / w.A + kraft[4] / w.Iuu * px - kraft[3] / w.Ivv * py;
}

// Here the normal force is index 0, index 4 acts with v and index 5 with u, and the signs are the
// reverse of the XY pair: plus for v, minus for u. The force array needs at least six entries.
double SpannungenPolygonYZ(const double* kraft, int n, const double* u, const double* v, double* sigma) {
    if (n < 1) return 0.0;
    const Navier w(n, u, v);
    double best = 0.0;
    for (int i = 0; i < n; ++i) {
        sigma[i] = kraft[0] / w.A + kraft[4] / w.Ivv * v[i] - kraft[5] / w.Iuu * u[i];
        if (i == 0 || std::fabs(sigma[i]) > std::fabs(best)) best = sigma[i];
    }
    return best;
}

// Single-point form of SpannungenPolygonYZ with identical signs and indices; a change to one
// formula has to be made in both. An outline without area leads to a division by zero.
double SpannungPunktPolygonYZ(const double* kraft, int n, const double* u, const double* v, double pu, double pv) {
    const Navier w(n, u, v);
    return kraft[0] / w.A + kraft[4] / w.Ivv * pv - kraft[5] / w.Iuu * pu;
}

void HohlstumpfWerte(int na, const double* xau, const double* yau, const double* xao, const double* yao, int ni,
                     const double* xiu, const double* yiu, const double* xio, const double* yio, double h, double* z,
                     double* V) {
    const double ab = PolygonFlaeche(na, xau, yau) - PolygonFlaeche(ni, xiu, yiu);
    const double at = PolygonFlaeche(na, xao, yao) - PolygonFlaeche(ni, xio, yio);
    // Mixed areas take x from one end and y from the other. That makes sense only if corner i at
    // the bottom runs to corner i at the top, so both outlines need the same count, start and
    // sense. In V the weights follow from (Ab + 4 * mid + At) / 6. For a pyramid with base area 4
    // and h = 3, V = 3 / 6 * 8 = 4 and z = 1.5 + 1.5 * 4 / 8 = 2.25, which is measured from the
    // top.
    const double am = PolygonFlaeche(na, xao, yau) + PolygonFlaeche(na, xau, yao) - PolygonFlaeche(ni, xiu, yio) -
                      PolygonFlaeche(ni, xio, yiu);
    // Prismatoid rule with the mid section (Ab + At + Am) / 4: exact for sections whose corners
    // run linearly from bottom to top, also when top and bottom are not similar.
    *V = h / 6.0 * (2.0 * ab + 2.0 * at + am);
    *z = h / 2.0 + h / 2.0 * (ab - at) / (am + 2.0 * (ab + at));
}

// ============================================================================================
// Orientation and local frames
// ============================================================================================

void _PolygonDrehrichtung(int n, double* x, double* y, int sense) {
    if (n < 1) return;
    const double a = signedArea2(n, x, y) / 2.0;
    // Sense 1 asks for counterclockwise, 0 for clockwise; other values change nothing, nor does an
    // outline of area 0, which has no sense to correct.
    if ((sense == 1 && a < 0.0) || (sense == 0 && a > 0.0)) reverse(n, x, y);
}

// Counterclockwise in place. When a reversal is needed, the arrays belonging to the corners
// (stresses, numbers) must be turned by the caller as well.
void PolygonMathPositiv(int n, double* x, double* y) { _PolygonDrehrichtung(n, x, y, 1); }
void PolygonMathNegativ(int n, double* x, double* y) { _PolygonDrehrichtung(n, x, y, 0); }

// Mirrors at the horizontal line y = c / 2, so 0 and c change places. A mirror image runs the
// other way round, hence the final call: a counterclockwise input comes back in reversed corner
// order, and output corner i is then not input corner i.
void PolygonSpiegeln(int n, const double* x, const double* y, double c, double* ox, double* oy) {
    for (int i = 0; i < n; ++i) {
        ox[i] = x[i];
        oy[i] = c - y[i];
    }
    PolygonMathPositiv(n, ox, oy);
}

// Shifts the origin to (x0, y0), turns the axes by alpha and then scales. With alpha at 90
// degrees, origin 0 and s = 2, the point (0,1) lies on the new first axis and becomes (2,0).
int TransformPunkte(double* x, double* y, int n, double x0, double y0, double alpha, double s) {
    if (n <= 0) return 0;
    const double c = std::cos(alpha), sn = std::sin(alpha);
    for (int i = 0; i < n; ++i) {
        const double dx = x[i] - x0, dy = y[i] - y0;
        x[i] = s * (dx * c + dy * sn);
        y[i] = s * (dy * c - dx * sn);
    }
    return n;
}

// Undoes TransformPunkte for the same parameters by taking the steps in reverse: scale, turn,
// shift. s is a divisor and must not be 0.
void RuecktransformPunkte(double* x, double* y, int n, double x0, double y0, double alpha, double s) {
    if (n < 1) return;
    const double c = std::cos(alpha), sn = std::sin(alpha);
    for (int i = 0; i < n; ++i) {
        const double u = x[i] / s, v = y[i] / s;
        x[i] = x0 + u * c - v * sn;
        y[i] = y0 + u * sn + v * c;
    }
}

// The real arrays are overwritten with the transformed coordinates too, not just the integer ones
// filled; a second call with the same arrays would transform twice.
void TransformPunkteInt(double* x, double* y, int n, double x0, double y0, double alpha, double s, int* ix, int* iy) {
    auto ganz = [](double v) {
        // Converting NaN or a value outside the int range is undefined in C++, so NaN becomes 0
        // and large values stop at the int limits before the cast.
        if (std::isnan(v)) return 0;
        const double r = std::round(v);  // half away from zero
        if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
        if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
        return static_cast<int>(r);
    };
    TransformPunkte(x, y, n, x0, y0, alpha, s);
    for (int i = 0; i < n; ++i) {
        ix[i] = ganz(x[i]);
        iy[i] = ganz(y[i]);
    }
}

// ============================================================================================
// Angles
// ============================================================================================

double WinkelStrecke(double x1, double y1, double x2, double y2) {
    // Angles here run from just above -pi/2 up to 3 pi/2: (1,-1) gives -pi/4, (-1,-1) gives 5
    // pi/4, and straight down gives 3 pi/2. That suits sine and cosine; for comparing or sorting
    // angles WinkelStrecke2Pi is the one with a uniform range. Coinciding points count as straight
    // down.
    if (std::fabs(x2 - x1) < kTol) return y2 > y1 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
    double a = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1) a += std::numbers::pi;
    return a;
}

double WinkelStrecke2Pi(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < kTol) return dy > 0.0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
    // Directions close to the x axis are set to exactly 0 or pi. Without this a dy of -1e-6 over
    // dx = 1 would come out just below 2 pi instead of 0.
    if (std::fabs(dy) < kTol) return dx > 0.0 ? 0.0 : std::numbers::pi;
    double a = std::atan2(dy, dx);
    if (a < 0.0) a += 2.0 * std::numbers::pi;
    return a;
}

// Angle between the two directions, from 0 to pi, without telling which one lies to the left.
// Swapping the ends of one segment turns the result w into pi - w; a segment without length gives
// 0.
double WinkelZwischenStrecken(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    const double l = std::hypot(dx1, dy1) * std::hypot(dx2, dy2);
    if (l == 0.0) return 0.0;
    // Rounding can push the quotient slightly past 1 for parallel directions, which would put a
    // negative number under the root below.
    const double c = std::clamp((dx1 * dx2 + dy1 * dy2) / l, -1.0, 1.0);
    return std::atan2(std::sqrt(1.0 - c * c), c);
}

// ============================================================================================
// Points and segments along a line
// ============================================================================================

void PunktAbStart(double* x, double* y, double x1, double y1, double x2, double y2, double L) {
    const LinienRahmen f(x1, y1, x2, y2);
    double u, v;
    f.hin(x1, y1, &u, &v);
    // Moves along the direction from P1, with no stop at P2: from (0,0) towards (3,4), L = 10
    // gives (6,8). A negative L goes backwards from P1.
    f.zurueck(u + L, v, x, y);
}

// A nonzero vomEnde starts the measuring at P2, but the direction remains P1 to P2. A positive L
// therefore leads beyond P2, and a negative one is needed to come back onto the segment.
void PunktAufGerade(double x1, double y1, double x2, double y2, double L, int vomEnde, double* x, double* y) {
    const LinienRahmen f(x1, y1, x2, y2);
    double u, v;
    if (vomEnde == 0)
        f.hin(x1, y1, &u, &v);
    else
        f.hin(x2, y2, &u, &v);
    f.zurueck(u + L, v, x, y);
}

// A positive L counts from P1 forwards, zero or a negative one from P2 backwards. On (0,0)-(10,0),
// 3 gives (3,0), -3 gives (7,0) and 0 gives P2. A result of 1 says that |L| exceeds the segment;
// the point is written all the same and lies outside it.
int PunktAufStrecke(double x1, double y1, double x2, double y2, double L, double* x, double* y) {
    const LinienRahmen f(x1, y1, x2, y2);
    double u, v;
    if (L > 0.0) {
        f.hin(x1, y1, &u, &v);
        f.zurueck(u + L, v, x, y);
    } else {
        f.hin(x2, y2, &u, &v);
        f.zurueck(u - std::fabs(L), v, x, y);
    }
    return std::hypot(x2 - x1, y2 - y1) < std::fabs(L) ? 1 : 0;
}

// A positive d shifts to the left of the direction P1 to P2. Both ends are taken into the frame
// before the first one is written back, since the outputs are the inputs.
void ParallelStrecke(double* x1, double* y1, double* x2, double* y2, double d) {
    const LinienRahmen f(*x1, *y1, *x2, *y2);
    double u1, v1, u2, v2;
    f.hin(*x1, *y1, &u1, &v1);
    f.hin(*x2, *y2, &u2, &v2);
    f.zurueck(u1, v1 + d, x1, y1);
    f.zurueck(u2, v2 + d, x2, y2);
}

// Shifts a two-point segment by d to its left, using the normal (-dy, dx) / L directly:
// (0,0)-(4,0) with d = 1 rises to y = 1. Shifts under 1e-5 are dropped altogether.
void VerschiebeStrecke(double* x, double* y, double d) {
    if (std::fabs(d) < kTol) return;
    const double dx = x[1] - x[0], dy = y[1] - y[0];
    const double L = std::hypot(dx, dy);
    if (L > 0.0) {
        const double mx = d * -dy / L, my = d * dx / L;
        x[0] += mx;
        x[1] += mx;
        y[0] += my;
        y[1] += my;
    } else {
        // A segment without length has no normal; it moves along x so that the distance d is still
        // kept.
        x[0] += d;
        x[1] += d;
    }
}

// Replaces each point by its foot on the infinite line: u stays, v becomes that of the line. The
// foot may lie outside the stretch between the two given points.
void ProjektionAufGerade(int n, double* x, double* y, double x1, double y1, double x2, double y2) {
    const LinienRahmen f(x1, y1, x2, y2);
    double u, vLinie;
    f.hin(x1, y1, &u, &vLinie);
    for (int i = 0; i < n; ++i) {
        double v;
        f.hin(x[i], y[i], &u, &v);
        f.zurueck(u, vLinie, &x[i], &y[i]);
    }
}

// Projects the points onto the direction alpha and returns the spread. The unit square has 1 at
// alpha = 0 and about 1.414 at 45 degrees; one point gives 0, no points the huge kLeer, so callers
// with possibly empty lists must check n.
double AusdehnungInRichtung(int n, const double* x, const double* y, double alpha) {
    if (n <= 0) return kLeer;
    const double c = std::cos(alpha), s = std::sin(alpha);
    double lo = kInf, hi = -kInf;
    for (int i = 0; i < n; ++i) {
        const double p = x[i] * c + y[i] * s;
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    return hi - lo;
}

// Distance to the infinite line, not to the segment, and without a sign. If the two line points
// coincide, the line counts as vertical and the result is the horizontal distance.
double AbstandPunktGerade(double px, double py, double x1, double y1, double x2, double y2) {
    const double t = WinkelStrecke(x1, y1, x2, y2);
    return std::fabs((py - y2) * std::cos(t) + (x2 - px) * std::sin(t));
}

// Image of a mirrored at b: 3 mirrored at 5 gives 7.
double Spiegelwert(double a, double b) { return 2.0 * b - a; }

// Returns 1 and the common part of two segments on one line, ordered by ascending x. Segments that
// touch at one point count, with both result points equal. The x results are written before the
// last checks, so the outputs mean something only when 1 is returned.
int UeberdeckungParallelerStrecken(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                   double y4, double* xa, double* ya, double* xb, double* yb) {
    const double ax0 = std::min(x1, x2), ax1 = std::max(x1, x2);
    const double ay0 = std::min(y1, y2), ay1 = std::max(y1, y2);
    const double bx0 = std::min(x3, x4), bx1 = std::max(x3, x4);
    const double by0 = std::min(y3, y4), by1 = std::max(y3, y4);
    // The extents are never negative, so the slope carries no sign here. Vertical segments get
    // kInf and match each other in the comparison.
    auto steigung = [](double xr, double yr) { return xr < kTol ? kInf : yr / xr; };
    const double ma = steigung(ax1 - ax0, ay1 - ay0), mb = steigung(bx1 - bx0, by1 - by0);
    if (std::fabs(ma - mb) >= kTol) return 0;
    // The ranges lose the sense of the slope: a rising and a falling segment are not parallel,
    // and for two falling ones the common part runs from the upper to the lower end.
    const bool fallendA = (x2 - x1) * (y2 - y1) < 0.0, fallendB = (x4 - x3) * (y4 - y3) < 0.0;
    const bool schraeg = ma >= kTol && ma < kInf;
    if (schraeg && fallendA != fallendB) return 0;
    // Nor do the ranges tell two slanted lines apart: segments on parallel lines a distance apart
    // (y = x and y = x + 1) have overlapping ranges without a common part.  The horizontal and the
    // vertical case compare the levels themselves.
    if (schraeg && AbstandPunktGerade(x3, y3, x1, y1, x2, y2) >= kTol) return 0;
    // The common x range. For two vertical segments both ranges shrink to their x, so different
    // positions leave lo > hi and are rejected here.
    const double lo = std::max(ax0, bx0), hi = std::min(ax1, bx1);
    if (lo > hi) return 0;
    *xa = lo;
    *xb = hi;
    // For horizontal segments the levels must agree exactly; there is no tolerance in this
    // comparison.
    if (ma < kTol) {
        if (ay0 != by0) return 0;
        *ya = *yb = ay0;
    } else {
        // Falling example: (0,4)-(4,0) with (2,2)-(6,-2) has x from 2 to 4 and y from 0 to 2.
        // Because both fall, the left end takes the upper y, giving (2,2) and (4,0); without the
        // swap the result would be the other diagonal.
        const double ylo = std::max(ay0, by0), yhi = std::min(ay1, by1);
        if (ylo > yhi) return 0;
        *ya = schraeg && fallendA ? yhi : ylo;
        *yb = schraeg && fallendA ? ylo : yhi;
    }
    return 1;
}

// ============================================================================================
// Circles
// ============================================================================================

int KreisKreisUeberschneidung(double r1, double r2, double d, double* area, double* width, double* chord) {
    *area = *width = *chord = 0.0;
    // Circles that just touch pass this check and return 1 with width and area 0, so a result of 1
    // alone does not promise an area.
    if (r1 + r2 - d < 0.0) return 0;
    *width = r1 + r2 - d;
    // One circle wholly inside the other (whatever the distance is compared with the radii).
    if (d + r1 <= r2) {
        *area = std::numbers::pi * r1 * r1;
        *width = *chord = 2.0 * r1;
        return 1;
    }
    if (d + r2 <= r1) {
        *area = std::numbers::pi * r2 * r2;
        *width = *chord = 2.0 * r2;
        return 1;
    }
    const double s = (r1 + r2 + d) / 2.0;
    // The centres and one crossing point form a triangle with sides r1, r2 and d. Heron's formula
    // gives its area, and half the chord is its height over d, hence 4 / d. For r1 = r2 = 5 and d
    // = 6, s = 8 and sqrt(8 * 2 * 3 * 3) = 12, so the chord is 8. d cannot be 0 here, since one of
    // the two inside cases would have returned.
    const double l = 4.0 / d * std::sqrt(std::max(0.0, s * (s - d) * (s - r2) * (s - r1)));
    auto zentriwinkel = [l](double r) {
        // Half the chord over the radius is the sine of half the central angle. The angle found is
        // at most pi, so the segment areas below are those of the minor segments; the cap at 1
        // keeps rounding out of the root.
        const double q = std::min(1.0, l / (2.0 * r));
        return 2.0 * std::atan2(q, std::sqrt(1.0 - q * q));
    };
    const double a1 = zentriwinkel(r1), a2 = zentriwinkel(r2);
    double t1 = (a1 - std::sin(a1)) / 2.0 * r1 * r1;
    double t2 = (a2 - std::sin(a2)) / 2.0 * r2 * r2;
    // The smaller centre on the larger one's side of the chord: the smaller circle's segment is
    // its major one.  The width along the line of centres stays r1 + r2 - d (from the smaller
    // circle's near side at d - r_small to the larger one's far side at r_large); the smaller
    // radius plus the larger circle's segment height (r_large - its chord distance) fell short of
    // it and jumped from r_small to 2 r_small where the smaller circle comes to lie inside.
    const double e = std::sqrt(l / 2.0 * (l / 2.0) + d * d);
    if (r2 < r1 && e < r1)
        t2 = std::numbers::pi * r2 * r2 - t2;
    else if (r1 < r2 && e < r2)
        t1 = std::numbers::pi * r1 * r1 - t1;
    *chord = l;
    *area = t1 + t2;
    return 1;
}

double KreisKreisFlaeche(double r1, double r2, double d) {
    double a, w, c;
    return KreisKreisUeberschneidung(r1, r2, d, &a, &w, &c) ? a : 0.0;
}

// ============================================================================================
// Intersections of lines and segments
// ============================================================================================

int SchnittpunktGeraden(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double* xs, double* ys) {
    // A result of 0 means that the point was found and 1 that the lines are parallel, the opposite
    // of the segment functions built on this one. Two points less than 1e-5 apart in x make a
    // vertical line.
    const bool v1 = std::fabs(x2 - x1) < kTol, v2 = std::fabs(x4 - x3) < kTol;
    const double m1 = v1 ? kInf : (y2 - y1) / (x2 - x1);
    const double m2 = v2 ? kInf : (y4 - y3) / (x4 - x3);
    // Slopes are compared by their plain difference. Identical lines count as parallel too, and
    // the point is then set to (0,0), which is no intersection.
    if (std::fabs(m1 - m2) < kTol) {
        *xs = *ys = 0.0;
        return 1;
    }
    // A vertical first line fixes x and takes y from the second. The case of a vertical second
    // line is handled below through x3, so that kInf never enters a product.
    if (v1) {
        *xs = x1;
        *ys = y3 + m2 * (x1 - x3);
        return 0;
    }
    // Axis intercept of the first line. For y = x and the line through (0,2) and (1,1), b1 = 0, m1
    // = 1 and m2 = -1 give x = (2 - 0 - 0) / 2 = 1 and y = 1.
    const double b1 = y1 - m1 * x1;
    *xs = v2 ? x3 : (y3 - m2 * x3 - b1) / (m1 - m2);
    *ys = b1 + m1 * *xs;
    return 0;
}

// Cuts the infinite lines, then requires the point to lie within both segments to 5 decimals, so
// segments meeting at an end count as hit. Parallel segments give 0 even when they overlap. The
// point is written also on 0 and must then be ignored.
int SchnittpunktStrecken(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double* xs, double* ys) {
    if (SchnittpunktGeraden(x1, y1, x2, y2, x3, y3, x4, y4, xs, ys) != 0) return 0;
    return inBereich(*xs, *ys, x1, y1, x2, y2, 5) && inBereich(*xs, *ys, x3, y3, x4, y4, 5) ? 1 : 0;
}

// Turns the ray from P1 through P2 into a long segment and reuses the segment test. The ray starts
// at P1 and does not reach behind it.
int SchnittpunktStrahlStrecke(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              double* xs, double* ys) {
    const double L = strahlLaenge({x1, y1, x2, y2, x3, y3, x4, y4});
    double fx, fy;
    PunktAbStart(&fx, &fy, x1, y1, x2, y2, L);
    return SchnittpunktStrecken(x1, y1, fx, fy, x3, y3, x4, y4, xs, ys);
}

int SchnittpunktStreckenFeld(double* xs, double* ys, const double* lx, const double* ly, const double* sx,
                             const double* sy) {
    // lx, ly describe an infinite line and only sx, sy a bounded segment, so a single range test
    // is enough. Its 8 decimals are tighter than the 5 used for two segments.
    if (SchnittpunktGeraden(lx[0], ly[0], lx[1], ly[1], sx[0], sy[0], sx[1], sy[1], xs, ys) == 0)
        return inBereich(*xs, *ys, sx[0], sy[0], sx[1], sy[1], 8) ? 1 : 0;
    *xs = *ys = 0.0;
    // Parallel case: 2 means that the segment lies on the line, where no single point can be
    // named. Callers looking for a point compare with 1 and not merely with nonzero.
    return runde(AbstandPunktGerade(sx[0], sy[0], lx[0], ly[0], lx[1], ly[1]), 8) == 0.0 ? 2 : 0;
}

// ============================================================================================
// Circles against points and lines
// ============================================================================================

int PunktInKreis(double cx, double cy, double r, double px, double py) {
    // The rounding makes the circle a band of about 5e-6 on either side, reported as 2; 1 is
    // inside and 0 outside, the same codes as PunktInPolygon.
    const double e = runde(std::hypot(px - cx, py - cy) - r, 5);
    if (e == 0.0) return 2;
    return e < 0.0 ? 1 : 0;
}

// In the line's frame the foot of the centre has the centre's u, and the hits lie h to either
// side: r = 5 at distance 3 gives h = 4. They are ordered along the line's direction. Without a
// hit the outputs are left untouched.
int SchnittpunkteGeradeKreis(double cx, double cy, double r, const double* lx, const double* ly, double* ox,
                             double* oy) {
    const LinienRahmen f(lx[0], ly[0], lx[1], ly[1]);
    double cu, cv, u, vLinie;
    f.hin(cx, cy, &cu, &cv);
    f.hin(lx[0], ly[0], &u, &vLinie);
    const double d = std::fabs(cv - vLinie);
    if (runde(d - r, 5) > 0.0) return 0;
    // Near contact counts as touching and both entries get the same point. This has to come before
    // the root, because d may exceed r by a rounding error and make r * r - d * d negative.
    if (runde(std::fabs(d - r), 5) == 0.0) {
        f.zurueck(cu, vLinie, &ox[0], &oy[0]);
        ox[1] = ox[0];
        oy[1] = oy[0];
        return 1;
    }
    const double h = std::sqrt(r * r - d * d);
    f.zurueck(cu - h, vLinie, &ox[0], &oy[0]);
    f.zurueck(cu + h, vLinie, &ox[1], &oy[1]);
    return 2;
}

int SchnittpunkteStreckeKreis(double cx, double cy, double r, const double* sx, const double* sy, double* ox,
                              double* oy) {
    ox[0] = ox[1] = oy[0] = oy[1] = 0.0;
    double px[2], py[2];
    // A mere touch (result 1) is dropped as well, so tangent segments report no point. Of two line
    // hits, those within the segment are moved to the front of the outputs.
    if (SchnittpunkteGeradeKreis(cx, cy, r, sx, sy, px, py) != 2) return 0;
    int k = 0;
    for (int i = 0; i < 2; ++i) {
        if (inBereich(px[i], py[i], sx[0], sy[0], sx[1], sy[1], 5)) {
            ox[k] = px[i];
            oy[k] = py[i];
            ++k;
        }
    }
    return k;
}

// The ray is replaced by a long segment, so points behind its start are excluded and a touch gives
// 0, as for segments.
int SchnittpunkteStrahlKreis(double cx, double cy, double r, const double* sx, const double* sy, double* ox,
                             double* oy) {
    const double L = strahlLaenge({sx[0], sy[0], sx[1], sy[1]});
    double ex[2] = {sx[0], 0.0}, ey[2] = {sy[0], 0.0};
    PunktAbStart(&ex[1], &ey[1], sx[0], sy[0], sx[1], sy[1], L);
    return SchnittpunkteStreckeKreis(cx, cy, r, ex, ey, ox, oy);
}

// ============================================================================================
// Intersections with polygons
// ============================================================================================

namespace {
// Calls f(a, b) for the edges i-1 -> i (i = 1 .. n-1) and, when closed, n-1 -> 0; stops when f
// returns false.
template <typename F>
void fuerKanten(int n, int closed, F f) {
    for (int i = 1; i < n; ++i)
        if (!f(i - 1, i)) return;
    // The condition on n keeps a single corner from forming an edge with itself. A closed outline
    // of two corners visits its one edge twice, once in each direction.
    if (closed && n >= 2) f(n - 1, 0);
}

// Collects into vectors or into a bounded caller array.
struct Sammler {
    std::vector<double> x, y;
    void add(double px, double py) {
        x.push_back(px);
        y.push_back(py);
    }
    int size() const { return static_cast<int>(x.size()); }
};

// Corners are not merged here: a circle crossing the outline exactly at a corner yields that point
// for both adjoining edges. The limit is tested after each edge, and an edge may add two points,
// so the collection can pass the limit; inFeld cuts it to the caller's capacity.
void kreisPunkte(int n, const double* x, const double* y, int closed, double cx, double cy, double r, Sammler& s,
                 int grenze) {
    if (n < 2) return;
    fuerKanten(n, closed, [&](int a, int b) {
        const double sx[2] = {x[a], x[b]}, sy[2] = {y[a], y[b]};
        double px[2], py[2];
        const int k = SchnittpunkteStreckeKreis(cx, cy, r, sx, sy, px, py);
        for (int j = 0; j < k; ++j) s.add(px[j], py[j]);
        return s.size() <= grenze;
    });
}

void geradenPunkte(int n, const double* x, const double* y, int closed, const double* lx, const double* ly, Sammler& s,
                   int grenze) {
    fuerKanten(n, closed, [&](int a, int b) {
        const double sx[2] = {x[a], x[b]}, sy[2] = {y[a], y[b]};
        double px, py;
        if (SchnittpunktStreckenFeld(&px, &py, lx, ly, sx, sy) == 1) {
            // A line through a corner is found by both adjoining edges, one right after the other;
            // comparing with the last stored point removes the repeat. Edges lying on the line
            // give code 2 and add nothing themselves, but their neighbours supply the ends.
            if (s.size() == 0 || !gleich5(px, s.x.back()) || !gleich5(py, s.y.back())) s.add(px, py);
        }
        return s.size() < grenze;
    });
    // A line through vertex 0 of a closed polygon is found by the first and by the closing edge:
    // that point, too, counts once (a square's diagonal gave three points).
    if (closed && s.size() >= 2 && gleich5(s.x.back(), s.x.front()) && gleich5(s.y.back(), s.y.front())) {
        s.x.pop_back();
        s.y.pop_back();
    }
}

// Stores hits in the order of the polygon's edges, not along the segment, and keeps repeats at
// corners. Users that need an order along the segment must sort, as LaengePolygon1inPolygon2 does.
void streckenPunkte(int n, const double* x, const double* y, int closed, double x1, double y1, double x2, double y2,
                    Sammler& s, int grenze) {
    fuerKanten(n, closed, [&](int a, int b) {
        double px, py;
        if (SchnittpunktStrecken(x1, y1, x2, y2, x[a], y[a], x[b], y[b], &px, &py)) s.add(px, py);
        return s.size() < grenze;
    });
}

// Returns the number copied, not the number found, so a full array does not tell whether more
// points existed. A negative capacity is treated as 0.
int inFeld(const Sammler& s, double* ox, double* oy, int capacity) {
    const int k = std::min(s.size(), std::max(capacity, 0));
    std::copy(s.x.begin(), s.x.begin() + k, ox);
    std::copy(s.y.begin(), s.y.begin() + k, oy);
    return k;
}

int inVektoren(Sammler& s, std::vector<double>& ox, std::vector<double>& oy) {
    // The count has to be read before the vectors are moved out of s.
    const int k = s.size();
    setzeVektoren(ox, oy, std::move(s.x), std::move(s.y));
    return k;
}

constexpr int kOhneGrenze = INT_MAX;
}  // namespace

int SchnittpunktPolygonKreis(int n, const double* x, const double* y, int closed, double cx, double cy, double r,
                             std::vector<double>& ox, std::vector<double>& oy) {
    Sammler s;
    kreisPunkte(n, x, y, closed, cx, cy, r, s, kOhneGrenze);
    return inVektoren(s, ox, oy);
}

int SchnittpunktePolygonKreisFeld(int n, const double* x, const double* y, int closed, double cx, double cy, double r,
                                  double* ox, double* oy, int capacity) {
    Sammler s;
    // Collecting goes on while at most 9 points are stored, so up to 11 can come together when the
    // last edge adds two.
    kreisPunkte(n, x, y, closed, cx, cy, r, s, 9);
    return inFeld(s, ox, oy, capacity);
}

int SchnittpunktPolygonGerade(int n, const double* x, const double* y, int closed, const double* lx, const double* ly,
                              std::vector<double>& ox, std::vector<double>& oy) {
    Sammler s;
    geradenPunkte(n, x, y, closed, lx, ly, s, kOhneGrenze);
    return inVektoren(s, ox, oy);
}

int SchnittpunktePolygonGeradeFeld(int n, const double* x, const double* y, int closed, const double* lx,
                                   const double* ly, double* ox, double* oy, int capacity) {
    Sammler s;
    // Stops at 10 points or at the caller's capacity, whichever is smaller. The test follows the
    // edge, so one point may be collected even for capacity 0; inFeld then copies none.
    geradenPunkte(n, x, y, closed, lx, ly, s, std::min(10, std::max(capacity, 0)));
    return inFeld(s, ox, oy, capacity);
}

int SchnittpunktPolygonStrecke(int n, const double* x, const double* y, int closed, double x1, double y1, double x2,
                               double y2, std::vector<double>& ox, std::vector<double>& oy) {
    Sammler s;
    streckenPunkte(n, x, y, closed, x1, y1, x2, y2, s, kOhneGrenze);
    // Corner 0 of a closed polygon is hit by the first and by the closing edge. If the first and
    // last point are exactly equal the last is dropped; repeats at other corners stay in the list.
    if (closed && s.size() >= 2 && s.x.back() == s.x.front() && s.y.back() == s.y.front()) {
        s.x.pop_back();
        s.y.pop_back();
    }
    return inVektoren(s, ox, oy);
}

int SchnittpunktePolygonStreckeFeld(int n, const double* x, const double* y, int closed, double x1, double y1,
                                    double x2, double y2, double* ox, double* oy, int capacity) {
    Sammler s;
    streckenPunkte(n, x, y, closed, x1, y1, x2, y2, s, std::min(10, std::max(capacity, 0)));
    return inFeld(s, ox, oy, capacity);
}

int SchnittpunktPolygonPolygon(int na, const double* x1, const double* y1, int closedA, int nb, const double* x2,
                               const double* y2, int closedB, std::vector<double>& ox, std::vector<double>& oy) {
    Sammler s;
    std::vector<double> px, py;
    fuerKanten(na, closedA, [&](int a, int b) {
        const int k = SchnittpunktPolygonStrecke(nb, x2, y2, closedB, x1[a], y1[a], x1[b], y1[b], px, py);
        for (int j = 0; j < k; ++j) {
            // Where polygon 2 passes through a corner of polygon 1, the edge before and the edge
            // after both report it. Only the first hit of an edge is compared with the last stored
            // point, and exactly, so other repeats can remain.
            if (j == 0 && s.size() > 0 && px[0] == s.x.back() && py[0] == s.y.back()) continue;
            s.add(px[j], py[j]);
        }
        return true;
    });
    return inVektoren(s, ox, oy);
}

// ============================================================================================
// Point location
// ============================================================================================

int PunktInPolygon(int n, const double* x, const double* y, double px, double py) {
    if (n <= 0) return 0;
    // On the boundary: within the tolerance of an edge.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double dx = x[j] - x[i], dy = y[j] - y[i];
        const double l2 = dx * dx + dy * dy;
        // Position of the nearest point along the edge, held between 0 and 1 below so that beyond
        // the ends the distance to the corner counts. An edge without length uses its corner.
        double t = l2 > 0.0 ? ((px - x[i]) * dx + (py - y[i]) * dy) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        if (std::hypot(px - (x[i] + t * dx), py - (y[i] + t * dy)) < kTol) return 2;
    }
    // Crossings of the ray towards +x, each edge taken half-open in y so that a ray through a
    // vertex counts it once: the test always ends.
    bool innen = false;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // With heights 0, 1, 2 and a point at height 1, the edge 0 to 1 does not count and the
        // edge 1 to 2 does, so the corner is crossed once. Horizontal edges fail the condition,
        // which also keeps the division below from meeting a zero.
        if ((y[i] > py) != (y[j] > py)) {
            const double xs = x[i] + (py - y[i]) * (x[j] - x[i]) / (y[j] - y[i]);
            // Each crossing to the right of the point flips the state, the even-odd rule, so the
            // sense of the outline has no influence.
            if (px < xs) innen = !innen;
        }
    }
    return innen ? 1 : 0;
}

// ============================================================================================
// Common area (exact): decomposition into slabs between all vertex and crossing abscissae.  In
// each slab the boundaries are straight and keep their order, so the common length along a
// vertical line is linear in x and its value at the slab's middle times the slab's width is the
// slab's exact share of the area.
// ============================================================================================

namespace {

// Borrowed view of a caller's outline; the arrays must outlive it. Exchanging x and y turns the
// slab method round without a second implementation.
struct Ring {
    int n;
    const double* x;
    const double* y;
};

// Intervals [y0, y1] in which the vertical line at xm cuts the ring (even-odd rule); xm must not
// be the abscissa of a vertex.
void schnittIntervalle(const Ring& r, double xm, std::vector<double>& ys) {
    ys.clear();
    for (int i = 0; i < r.n; ++i) {
        const int j = (i + 1) % r.n;
        const double xa = r.x[i], xb = r.x[j];
        // Strict comparisons leave out vertical edges. As xm is no corner's abscissa, a closed
        // outline is crossed an even number of times, and the sorted values pair up as entry and
        // exit.
        if ((xa < xm && xm < xb) || (xb < xm && xm < xa))
            ys.push_back(r.y[i] + (xm - xa) * (r.y[j] - r.y[i]) / (xb - xa));
    }
    std::sort(ys.begin(), ys.end());
}

// Length common to two sorted interval lists (pairs of values); lo/hi get the extent of the
// pieces longer than eps.
double gemeinsameLaenge(const std::vector<double>& a, const std::vector<double>& b, double eps, double* lo,
                        double* hi) {
    double sum = 0.0;
    std::size_t i = 0, j = 0;
    while (i + 1 < a.size() && j + 1 < b.size()) {
        const double u = std::max(a[i], b[j]), v = std::min(a[i + 1], b[j + 1]);
        if (v - u > eps) {
            sum += v - u;
            *lo = std::min(*lo, u);
            *hi = std::max(*hi, v);
        }
        // The list whose interval ends first moves on, as that interval can meet nothing more.
        // {0,4} against {1,2,3,6} gives 1 to 2 and then 3 to 4, sum 2.
        if (a[i + 1] < b[j + 1])
            i += 2;
        else
            j += 2;
    }
    return sum;
}

struct Streifenergebnis {
    double flaeche = 0.0;
    // Starting the wrong way round makes the first slab set both bounds; hi below lo afterwards
    // means that nothing was found.
    double lo = kInf, hi = -kInf;  // extent across the slabs (along x)
};

// The slab decomposition along x for rings given with x and y (swap them for the extent in y).
Streifenergebnis streifen(const Ring& a, const Ring& b, double eps) {
    std::vector<double> xs;
    for (const Ring* r : {&a, &b})
        for (int i = 0; i < r->n; ++i) xs.push_back(r->x[i]);
    // Abscissae of all crossings between any two edges (of either ring).
    struct Kante {
        double xa, ya, xb, yb;
    };
    std::vector<Kante> k;
    for (const Ring* r : {&a, &b})
        for (int i = 0; i < r->n; ++i) {
            const int j = (i + 1) % r->n;
            k.push_back({r->x[i], r->y[i], r->x[j], r->y[j]});
        }
    // Pairs within one ring are included, so that self-crossing outlines also keep their order
    // inside a slab. The effort grows with the square of the total number of edges.
    for (std::size_t p = 0; p < k.size(); ++p) {
        for (std::size_t q = p + 1; q < k.size(); ++q) {
            const Kante& e = k[p];
            const Kante& f = k[q];
            if (std::max(e.xa, e.xb) < std::min(f.xa, f.xb) || std::max(f.xa, f.xb) < std::min(e.xa, e.xb)) continue;
            const double d1x = e.xb - e.xa, d1y = e.yb - e.ya;
            const double d2x = f.xb - f.xa, d2y = f.yb - f.ya;
            const double den = d1x * d2y - d1y * d2x;
            // Parallel edges need no entry: where they overlap, the common part ends at corners,
            // whose abscissae are in the list already.
            if (den == 0.0) continue;
            const double wx = f.xa - e.xa, wy = f.ya - e.ya;
            const double t = (wx * d2y - wy * d2x) / den;
            const double u = (wx * d1y - wy * d1x) / den;
            // Only crossings strictly inside both edges are added; those at an end are corners and
            // already listed.
            if (t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0) xs.push_back(e.xa + t * d1x);
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    Streifenergebnis erg;
    std::vector<double> ia, ib;
    for (std::size_t s = 0; s + 1 < xs.size(); ++s) {
        const double w = xs[s + 1] - xs[s];
        const double xm = xs[s] + w / 2.0;
        // Two abscissae can be so close that their middle rounds onto one of them, which would
        // break the condition schnittIntervalle relies on.
        if (!(xm > xs[s] && xm < xs[s + 1])) continue;  // no room between two abscissae
        schnittIntervalle(a, xm, ia);
        schnittIntervalle(b, xm, ib);
        double lo = kInf, hi = -kInf;
        const double l = gemeinsameLaenge(ia, ib, eps, &lo, &hi);
        if (l > 0.0) {
            // Length at the middle times width, exact because the length is linear in the slab: a
            // triangle part growing from 0 to 2 over width 3 adds 1 * 3 = 3.
            erg.flaeche += l * w;
            erg.lo = std::min(erg.lo, xs[s]);
            erg.hi = std::max(erg.hi, xs[s + 1]);
        }
    }
    return erg;
}

}  // namespace

int SchnittflaechePolygonPolygon(int na, const double* x1, const double* y1, int nb, const double* x2, const double* y2,
                                 double* area, double* width, double* height) {
    *area = 0.0;
    *width = *height = -kLeer;
    if (na < 3 || nb < 3) return 0;
    double xmin, ymin, xmax, ymax, xmin2, ymin2, xmax2, ymax2;
    Umgebungsrechteck(na, x1, y1, &xmin, &ymin, &xmax, &ymax);
    Umgebungsrechteck(nb, x2, y2, &xmin2, &ymin2, &xmax2, &ymax2);
    // Cheap rejection of outlines whose boxes are apart. Boxes that merely touch go on and end
    // with area 0, which also returns 0, leaving width and height at -2e100.
    if (xmax < xmin2 || xmax2 < xmin || ymax < ymin2 || ymax2 < ymin) return 0;
    const double massstab = std::max({xmax - xmin, ymax - ymin, xmax2 - xmin2, ymax2 - ymin2, std::fabs(xmin),
                                      std::fabs(ymin), std::fabs(xmax), std::fabs(ymax)});
    // Relative limit for slivers: with a largest dimension or coordinate of 1000, common lengths
    // up to 1e-6 are ignored. The inner maximum keeps the limit above 0 for tiny figures.
    const double eps = 1e-9 * std::max(massstab, 1e-9);
    const Streifenergebnis inX = streifen({na, x1, y1}, {nb, x2, y2}, eps);
    if (!(inX.flaeche > 0.0)) return 0;
    // The second run, with x and y exchanged, is needed for the height alone; area and width come
    // from the first.
    const Streifenergebnis inY = streifen({na, y1, x1}, {nb, y2, x2}, eps);
    *area = inX.flaeche;
    *width = inX.hi - inX.lo;
    *height = inY.hi > inY.lo ? inY.hi - inY.lo : 0.0;
    return 1;
}

double SchnittflaechePolygone(int na, const double* x1, const double* y1, int nb, const double* x2, const double* y2) {
    double a, w, h;
    return SchnittflaechePolygonPolygon(na, x1, y1, nb, x2, y2, &a, &w, &h) ? a : 0.0;
}

double LaengePolygon1inPolygon2(int na, const double* x1, const double* y1, int nb, const double* x2,
                                const double* y2) {
    // Every edge of polygon 1 is split at its crossings with polygon 2 (sorted along the edge);
    // a piece counts when its middle lies inside or on polygon 2.
    double laenge = 0.0;
    std::vector<double> sx, sy, t;
    for (int i = 0; i < na; ++i) {
        const int p = (i + na - 1) % na;
        const double ax = x1[p], ay = y1[p], dx = x1[i] - ax, dy = y1[i] - ay;
        const double l2 = dx * dx + dy * dy;
        // Edges without length are skipped, since l2 divides below.
        if (l2 == 0.0) continue;
        const int k = SchnittpunktPolygonStrecke(nb, x2, y2, 1, ax, ay, x1[i], y1[i], sx, sy);
        // The ends 0 and 1 join the crossings, so consecutive values cover the whole edge. An edge
        // of length 10 entering at 2 and leaving at 6 gives 0, 0.2, 0.6, 1; only the piece with
        // middle 0.4 is inside and adds 0.4 * 10 = 4.
        t.assign({0.0, 1.0});
        for (int j = 0; j < k; ++j) t.push_back(std::clamp(((sx[j] - ax) * dx + (sy[j] - ay) * dy) / l2, 0.0, 1.0));
        std::sort(t.begin(), t.end());
        for (std::size_t j = 0; j + 1 < t.size(); ++j) {
            if (t[j + 1] <= t[j]) continue;
            const double tm = (t[j] + t[j + 1]) / 2.0;
            // Nonzero includes the boundary code 2, so a piece running along an edge of polygon 2
            // counts as well. Repeated crossings give pieces without length and were skipped
            // above.
            if (PunktInPolygon(nb, x2, y2, ax + tm * dx, ay + tm * dy) != 0)
                laenge += (t[j + 1] - t[j]) * std::sqrt(l2);
        }
    }
    return laenge;
}

int PolygonSelbstschnitte(int n, const double* x, const double* y, int closed) {
    int zahl = 0;
    const int jmax = closed ? n : n - 1;
    for (int i = 0; i + 1 < n; ++i) {
        // Compares each edge with the later ones, so a pair is met once. j names the end corner of
        // the second edge, and j = n is the closing edge when the outline is closed.
        for (int j = i + 2; j <= jmax; ++j) {
            const int ja = j - 1, jb = j % n;
            double sx, sy;
            if (!SchnittpunktStrecken(x[i], y[i], x[i + 1], y[i + 1], x[ja], y[ja], x[jb], y[jb], &sx, &sy)) continue;
            const bool amStart = gleich5(sx, x[i]) && gleich5(sy, y[i]);
            const bool amEnde = gleich5(sx, x[i + 1]) && gleich5(sy, y[i + 1]);
            // Neighbouring edges meet at their common corner, which is no self-intersection, so
            // hits at the ends of edge i are left out. The closed bow tie (0,0), (1,1), (1,0),
            // (0,1) counts 1, for the crossing at (0.5, 0.5).
            if (!amStart && !amEnde) ++zahl;
        }
    }
    return zahl;
}

// ============================================================================================
// Building and bounding
// ============================================================================================

int KreisPolygon(double r, double cx, double cy, int n, double* x, double* y) {
    if (n <= 0) return 0;
    const double phi = 2.0 * std::numbers::pi / n;
    // The radius is enlarged so that the polygon has the area of the circle, n / 2 * R^2 *
    // sin(phi) = pi * r^2. For n = 4, R is about 1.253 r, so the corners lie outside the circle. n
    // must be at least 3, as the sine has no usable value below that.
    const double R = r * std::sqrt(phi / std::sin(phi));
    for (int i = 0; i < n; ++i) {
        x[i] = cx + R * std::cos(i * phi);
        y[i] = cy + R * std::sin(i * phi);
    }
    return 0;
}

// Counterclockwise from the lower left corner for positive w and h; both arrays need four places.
void RechteckPolygon(double w, double h, double cx, double cy, double* x, double* y) {
    x[0] = cx - w / 2.0;
    y[0] = cy - h / 2.0;
    x[1] = cx + w / 2.0;
    y[1] = cy - h / 2.0;
    x[2] = cx + w / 2.0;
    y[2] = cy + h / 2.0;
    x[3] = cx - w / 2.0;
    y[3] = cy + h / 2.0;
}

int Umgebungsrechteck(int n, const double* x, const double* y, double* xmin, double* ymin, double* xmax, double* ymax) {
    *xmin = *ymin = kInf;
    *xmax = *ymax = -kInf;
    // Without corners the start values remain, with the minimum above the maximum; the return
    // value is 0 either way and does not report this.
    for (int i = 0; i < n; ++i) {
        *xmin = std::min(*xmin, x[i]);
        *ymin = std::min(*ymin, y[i]);
        *xmax = std::max(*xmax, x[i]);
        *ymax = std::max(*ymax, y[i]);
    }
    return 0;
}

int TeilPolygon(int n, const double* x, const double* y, const double* lx, const double* ly, int* count,
                std::vector<double>& ox, std::vector<double>& oy) {
    std::vector<double> px, py;
    // A corner contributes at most itself and the cut point of the edge that follows, so twice n
    // is enough room.
    px.reserve(2 * static_cast<std::size_t>(std::max(n, 0)));
    py.reserve(px.capacity());
    const double theta = WinkelStrecke(lx[0], ly[0], lx[1], ly[1]);
    const double s = std::sin(theta), c = std::cos(theta);
    // Cut point of each edge (vertex a to the next), when the line meets it.
    struct Schnitt {
        bool da = false;
        double x = 0.0, y = 0.0;
    };
    // All cuts are found before any corner is judged, because a corner's fate depends on the edge
    // before it as well as the one after.
    std::vector<Schnitt> kante(static_cast<std::size_t>(std::max(n, 0)));
    for (int a = 0; a < n; ++a) {
        const int b = (a + 1) % n;
        const double sx[2] = {x[a], x[b]}, sy[2] = {y[a], y[b]};
        Schnitt& k = kante[static_cast<std::size_t>(a)];
        k.da = SchnittpunktStreckenFeld(&k.x, &k.y, lx, ly, sx, sy) == 1;
    }
    int geschnitten = 0;
    for (int i = 1; i <= n; ++i) {
        const int a = i - 1;
        const double abstand = (lx[0] - x[a]) * s + (y[a] - ly[0]) * c;  // positive on the left
        // A vertex on the line (to 4 decimals) is dropped: the cut points of its edges stand in for
        // it.  One that lies on the left by less than that while neither of its edges reaches the
        // line (an edge along the line at 3e-5, say) has no stand-in: without it the part lost
        // the strip between its neighbours, a square on the left came back as its upper edge.
        const bool links = runde(abstand, 4) > 0.0;
        const bool ohneErsatz = abstand > 1e-9 && !kante[static_cast<std::size_t>(a)].da &&
                                !kante[static_cast<std::size_t>((a + n - 1) % n)].da;
        if (links || ohneErsatz) {
            px.push_back(x[a]);
            py.push_back(y[a]);
        }
        const Schnitt& k = kante[static_cast<std::size_t>(a)];
        // The cut follows its edge's first corner, which keeps the outline's order. The square
        // (0,0), (2,0), (2,2), (0,2) cut by the upward line x = 1 yields (0,0), (1,0), (1,2),
        // (0,2). A line through a corner may enter that point twice, once per edge.
        if (k.da) {
            px.push_back(k.x);
            py.push_back(k.y);
            geschnitten = 1;
        }
    }
    *count = static_cast<int>(px.size());
    setzeVektoren(ox, oy, std::move(px), std::move(py));
    return geschnitten;
}

// ============================================================================================
// Changing polygons
// ============================================================================================

int PolygonSkalieren(int n, double* x, double* y, double f) {
    // Scales about the centroid, which stays fixed: f = 2 doubles the distance of the corners from
    // it, f = 1 changes nothing. An outline without area has a NaN centroid and would be turned to
    // NaN.
    if (n <= 0) return 0;
    double xs, ys;
    PolygonSchwerpunkt(n, x, y, &xs, &ys);
    for (int i = 0; i < n; ++i) {
        x[i] = xs + f * (x[i] - xs);
        y[i] = ys + f * (y[i] - ys);
    }
    return 0;
}

int PolygonVergroessern(int n, double* x, double* y, double a, double b) {
    if (n <= 0) return 0;
    double xs, ys;
    PolygonSchwerpunkt(n, x, y, &xs, &ys);
    // The shift has a fixed size and takes only its sign from the side of the centroid. A 4 by 2
    // rectangle with a = 1 and b = 0.5 becomes 6 by 3. Corners level with the centroid to 4
    // decimals do not move in that direction.
    auto weg = [](double u, double m) {
        const double r = runde(u, 4);
        return r < 0.0 ? -m : (r > 0.0 ? m : 0.0);
    };
    for (int i = 0; i < n; ++i) {
        const double mx = weg(x[i] - xs, a), my = weg(y[i] - ys, b);
        x[i] += mx;
        y[i] += my;
    }
    return 0;
}

int PolygonEckenVerschieben(int n, double* x, double* y, double d) {
    if (n <= 0) return 0;
    double xs, ys;
    PolygonSchwerpunkt(n, x, y, &xs, &ys);
    // The corners are overwritten one by one below; the copies let each corner see its original
    // neighbours and the test polygon stay unchanged.
    std::vector<double> ux(x, x + n), uy(y, y + n);  // unchanged, relative to the centroid
    for (int i = 0; i < n; ++i) {
        ux[i] -= xs;
        uy[i] -= ys;
    }
    for (int j = 0; j < n; ++j) {
        const int p = (j + n - 1) % n, q = (j + 1) % n;
        // Bisector of the corner from the unit directions towards both neighbours; on a straight
        // continuation the normal of the edge.
        double ax = ux[p] - ux[j], ay = uy[p] - uy[j], bx = ux[q] - ux[j], by = uy[q] - uy[j];
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        if (la > 0.0) {
            ax /= la;
            ay /= la;
        }
        if (lb > 0.0) {
            bx /= lb;
            by /= lb;
        }
        double wx = ax + bx, wy = ay + by;
        double lw = std::hypot(wx, wy);
        // On a straight continuation the two unit directions cancel and leave no bisector; the
        // normal takes its place, formed from whichever neighbour does not coincide with the
        // corner.
        if (lw < 1e-12) {
            wx = -(la > 0.0 ? ay : by);
            wy = la > 0.0 ? ax : bx;
            lw = std::hypot(wx, wy);
        }
        if (lw == 0.0) continue;  // all neighbours coincide: no direction
        wx /= lw;
        wy /= lw;
        const double tx = ux[j] + d * wx, ty = uy[j] + d * wy;
        // Tries the corner moved by d along the bisector; if that point is in or on the polygon,
        // the corner goes the opposite way. For a square with corners at 1 and d = sqrt(2), (1,1)
        // would reach the centre, so it moves out to (2,2). d is measured along the bisector, not
        // as a distance between edges.
        const double f = PunktInPolygon(n, ux.data(), uy.data(), tx, ty) != 0 ? -d : d;
        x[j] = xs + ux[j] + f * wx;
        y[j] = ys + uy[j] + f * wy;
    }
    return 0;
}

// Offsets the line to its left by d. A positive count means a closed polygon, a negative one an
// open line of |count| points; fewer than 2 or more than 99 points are left unchanged. A
// counterclockwise 4 by 4 square with d = 1 shrinks to 2 by 2.
void PolygonParallel(double* x, double* y, int count, double d) {
    const int n = std::abs(count);
    if (n <= 1 || n >= 100) return;
    const double x0 = x[0], y0 = y[0], xl = x[n - 1], yl = y[n - 1];
    // VerschiebeStrecke overwrites both ends of a segment, so the original position of the next
    // corner is saved before each shift.
    double ux = x[1], uy = y[1];  // unshifted point i
    VerschiebeStrecke(&x[0], &y[0], d);
    double ex = x[1], ey = y[1];  // shifted end of the previous segment
    if (n == 2) return;
    for (int i = 1; i <= n - 2; ++i) {
        x[i] = ux;
        y[i] = uy;
        ux = x[i + 1];
        uy = y[i + 1];
        VerschiebeStrecke(&x[i], &y[i], d);
        const double sx = x[i], sy = y[i];
        double px, py;
        // The new corner is where the previous and the current shifted line meet. x[i - 1] may
        // already be such a corner, but it still lies on the previous shifted line. On a straight
        // continuation the lines are parallel and the mean of the two shifted ends is taken.
        if (SchnittpunktGeraden(x[i - 1], y[i - 1], ex, ey, sx, sy, x[i + 1], y[i + 1], &px, &py) == 0) {
            x[i] = px;
            y[i] = py;
        } else {
            x[i] = (ex + sx) / 2.0;
            y[i] = (ey + sy) / 2.0;
        }
        ex = x[i + 1];
        ey = y[i + 1];
    }
    // An open line is finished here: its first and last points are just shifted, without a corner
    // to form.
    if (count < 0) return;
    // The closing edge must be built from the saved original ends, since both arrays are shifted
    // by now. Its shifted line then meets the first segment at corner 0 and the last one at corner
    // n - 1.
    double cx[2] = {xl, x0}, cy[2] = {yl, y0};
    VerschiebeStrecke(cx, cy, d);
    double px, py;
    if (SchnittpunktGeraden(cx[0], cy[0], cx[1], cy[1], x[0], y[0], x[1], y[1], &px, &py) == 0) {
        x[0] = px;
        y[0] = py;
    } else {
        x[0] = (cx[1] + x[0]) / 2.0;
        y[0] = (cy[1] + y[0]) / 2.0;
    }
    if (SchnittpunktGeraden(x[n - 2], y[n - 2], x[n - 1], y[n - 1], cx[0], cy[0], cx[1], cy[1], &px, &py) == 0) {
        x[n - 1] = px;
        y[n - 1] = py;
    } else {
        x[n - 1] = (x[n - 1] + cx[0]) / 2.0;
        y[n - 1] = (y[n - 1] + cy[0]) / 2.0;
    }
}

int MakePolygonKonvex(int n, double* x, double* y) {
    if (n <= 0) return 0;
    // A clockwise outline turns right at its convex corners: there every corner counted as reflex
    // and nothing was kept.  The turn is taken in the outline's own sense.
    const double sinn = signedArea2(n, x, y) < 0.0 ? -1.0 : 1.0;
    std::vector<double> kx, ky;
    for (int k = 0; k < n; ++k) {
        const int p = (k + n - 1) % n, q = (k + 1) % n;
        // Turn at corner k from the edge before and the edge after. In the counterclockwise L
        // shape (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) it is -1 at (1,1), so that corner is
        // dropped. Corners on a straight edge have 0 and stay.
        const double kreuz = (x[k] - x[p]) * (y[q] - y[k]) - (y[k] - y[p]) * (x[q] - x[k]);
        if (sinn * kreuz >= 0.0) {
            kx.push_back(x[k]);
            ky.push_back(y[k]);
        }
    }
    // The arrays are overwritten only now because the turns above need the original neighbours.
    // Entries behind the returned count keep their old values.
    std::copy(kx.begin(), kx.end(), x);
    std::copy(ky.begin(), ky.end(), y);
    return static_cast<int>(kx.size());
}

int PolygonNulllinenRed(int n, double* x, double* y) {
    if (n <= 0) return 0;
    const double x0 = x[0], y0 = y[0];  // the last vertex is compared with the unchanged first
    int m = 0;
    for (int j = 0; j < n; ++j) {
        const double nx = j + 1 < n ? x[j + 1] : x0, ny = j + 1 < n ? y[j + 1] : y0;
        // A corner is dropped when its successor equals it to 5 decimals, so the last of a run
        // survives. (0,0), (0,0), (1,0), (1,1), (0,0) is reduced to three corners. If all corners
        // coincide, even a single one, the result is 0.
        if (gleich5(x[j], nx) && gleich5(y[j], ny)) continue;
        x[m] = x[j];  // m <= j: the vertices still to be compared are untouched
        y[m] = y[j];
        ++m;
    }
    return m;
}

// ============================================================================================
// Point lists
// ============================================================================================

namespace {
// Compares instead of subtracting: a difference such as 0.3 cut to int would become 0 and make
// unequal values look equal.
int vergleich(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
// The comparison functions take untyped pointers, as std::qsort requires, so the sorted array must
// consist of PUNKT2D elements.
const PUNKT2D& punkt(const void* p) { return *static_cast<const PUNKT2D*>(p); }
}  // namespace

// Looks at x alone; points with equal x compare as 0, and std::qsort leaves their mutual order
// open.
int VergleichXAuf(const void* a, const void* b) { return vergleich(punkt(a).x, punkt(b).x); }
// Descending order comes from exchanging the two arguments, which keeps the result for equal
// values at 0.
int VergleichXAb(const void* a, const void* b) { return vergleich(punkt(b).x, punkt(a).x); }
int VergleichYAuf(const void* a, const void* b) { return vergleich(punkt(a).y, punkt(b).y); }
int VergleichYAb(const void* a, const void* b) { return vergleich(punkt(b).y, punkt(a).y); }
