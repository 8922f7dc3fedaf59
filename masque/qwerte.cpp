// Section values of rectangles, T, I and ring sections, their normal stresses, and the course of
// the shear and principal stresses over the height.
#include "masque/qwerte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// One rectangular part of a T or I: width, thickness and the depth of its own centroid below the
// top edge.
struct Teil {
    double breite, dicke, tiefe;
};

}  // namespace

// Output pointers may be null, and r is 0 for every kind. An unknown kind or a shape without area
// leaves the zeros and still returns 1.
int QuerschnittswerteEinfach(int art, double a, double b, double c, double d, double e, double f, double* A, double* Iy,
                             double* zs, double* Iz, double* r) {
    double vA = 0, vIy = 0, vzs = 0, vIz = 0;
    auto schreibe = [&]() {
        if (A) *A = vA;
        if (Iy) *Iy = vIy;
        if (zs) *zs = vzs;
        if (Iz) *Iz = vIz;
        if (r) *r = 0.0;
    };
    if (art == 4) {
        schreibe();
        return 0;
    }
    if (art == 0) {
        if (a > 0 && b > 0) {
            vA = a * b;
            vzs = a / 2;
            vIy = b * a * a * a / 12;
            vIz = a * b * b * b / 12;
        }
    } else if (art == 1 || art == 2) {
        // The web fills what the flanges leave of the height. A T with a = 50 and c = 10 gets a 40
        // high web centred at depth 10 + 20 = 30.
        const double hw = art == 1 ? a - c : a - c - e;
        Teil teile[3] = {{d, c, c / 2}, {b, hw, c + hw / 2}, {f, e, c + hw + e / 2}};
        const int n = art == 1 ? 2 : 3;
        double sA = 0, sAz = 0;
        for (int i = 0; i < n; ++i) {
            if (teile[i].breite <= 0 || teile[i].dicke <= 0) continue;
            sA += teile[i].breite * teile[i].dicke;
            sAz += teile[i].breite * teile[i].dicke * teile[i].tiefe;
        }
        if (sA > 0) {
            vA = sA;
            vzs = sAz / sA;
            for (int i = 0; i < n; ++i) {
                const Teil& t = teile[i];
                // The same parts must be skipped here as in the sum above, or the second moments
                // would not belong to vA and vzs.
                if (t.breite <= 0 || t.dicke <= 0) continue;
                const double at = t.breite * t.dicke;
                // Own second moment plus area times squared distance to the common centroid, so
                // vzs has to be final before this loop.
                vIy += t.breite * t.dicke * t.dicke * t.dicke / 12 + at * (vzs - t.tiefe) * (vzs - t.tiefe);
                // No distance term: the parts are centred on one vertical axis.
                vIz += t.dicke * t.breite * t.breite * t.breite / 12;
            }
        }
    } else if (art == 3) {
        if (a > 0 && c < a) {
            // A negative inner radius counts as a full circle.
            const double ci = std::max(c, 0.0);
            vA = std::numbers::pi * (a * a - ci * ci);
            vIy = vIz = (a * a * a * a - ci * ci * ci * ci) * 0.785398163397448279;
            vzs = a;
        }
    }
    schreibe();
    return 1;
}

int SpannungEinfach(int art, double a, double b, double c, double d, double e, double f, double N, double M1, double M2,
                    double y, double z, double* sigma) {
    if (sigma) *sigma = 0.0;
    if (art == 4) return 0;
    double A = 0, Iy = 0, zs = 0, Iz = 0, r = 0;
    QuerschnittswerteEinfach(art, a, b, c, d, e, f, &A, &Iy, &zs, &Iz, &r);
    if (A <= 0 || Iy <= 0 || Iz <= 0) return 1;
    // The second moment about the vertical axis belongs to the second moment.
    if (sigma) *sigma = 10 * N / A + 1000 * ((z - zs) * M1 / Iy - y * M2 / Iz);
    return 1;
}

int Schubspannungsverlauf(int art, double a, double b, double c, double d, double e, double f, double N, double M,
                          double V, double* sigma1max, double* sigma2min, double* taumax, double* summax) {
    double s1 = 0, s2 = 0, tm = 0, sm = 0;
    auto schreibe = [&]() {
        if (sigma1max) *sigma1max = s1;
        if (sigma2min) *sigma2min = s2;
        if (taumax) *taumax = tm;
        if (summax) *summax = sm;
    };
    if (art == 4) {
        schreibe();
        return 0;
    }
    double A = 0, Iy = 0, zs = 0, Iz = 0, r = 0;
    QuerschnittswerteEinfach(art, a, b, c, d, e, f, &A, &Iy, &zs, &Iz, &r);
    if (A <= 0 || Iy <= 0) {
        schreibe();
        return 1;
    }
    // The ring is given by its radii: its height is the outer diameter.
    const double hoehe = art == 3 ? 2 * a : a;
    // The extremes are taken from eleven depths, top and bottom edge included.
    for (int k = 0; k <= 10; ++k) {
        const double z = k * hoehe / 10;
        const double sig = 10 * N / A + 1000 * M * (z - zs) / Iy;
        double tau = 0;
        if (art == 0) {
            // First moment of the area above z about the centroid. For 30 x 20 and V = 100 at z =
            // 15 it is 2250, so tau = 2.5.
            tau = 10 * V * (b * z * (zs - z / 2)) / (Iy * b);
        } else if (art == 1 || art == 2) {
            const double z1 = std::min(c, z);
            double S = d * z1 * (zs - z1 / 2);
            double w = d;
            const double steg = art == 1 ? a : a - e;
            // At the joint itself the flange width still applies; the margin keeps rounding in z
            // from switching to the web early.
            if (z > c + 0.0001) {
                const double zw = std::min(z, steg) - c;
                S += b * zw * ((zs - c) - zw / 2);
                w = b;
            }
            if (art == 2 && z > a - e + 0.0001) {
                const double zu = z - (a - e);
                S += f * zu * ((zs - (a - e)) - zu / 2);
                w = f;
            }
            tau = w > 0 ? 10 * V * S / (Iy * w) : 0;
        } else if (art == 3) {
            if (c > 0.0001) {
                const double rm = (a + c) / 2;
                // Beyond the mean radius the ratio is clamped, which keeps the root real and gives
                // zero shear at the outer edge.
                const double s = std::clamp((z - zs) / rm, -1.0, 1.0);
                tau = 20 * V / A * std::sqrt(1 - s * s);
            } else {
                const double s = std::clamp((z - zs) / a, -1.0, 1.0);
                tau = 15 * V / A * (1 - s * s);
            }
        }
        // As w is at least |sig|, p1 is never negative and p2 never positive, so starting the
        // extremes at 0 loses nothing. sig = 3 and tau = 2 give w = 5, p1 = 4, p2 = -1.
        const double w = std::sqrt(sig * sig + 4 * tau * tau);
        const double p1 = (sig + w) / 2, p2 = (sig - w) / 2;
        s1 = std::max(s1, p1);
        s2 = std::min(s2, p2);
        tm = std::max(tm, tau);
        sm = std::max(sm, std::fabs(p1) + std::fabs(p2));
    }
    schreibe();
    return 1;
}
