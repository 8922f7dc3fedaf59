// Closed-form section values of solid and stacked rectangles, round bars and tubes, direct values and the
// formula values of the typified plate shapes.
#include "steel/vollquer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/einheiten.h"

namespace {

// Computes section values in closed form by breaking shapes into axis-parallel rectangles, summing
// their areas and second moments about the common centroid, and treating round and box shapes by
// direct formulas. One entry point fills a flat row of 17 values for solid, stacked, round or
// directly given sections; the other fills a record for thin-walled shapes, with bending and
// torsion chosen by flag bits. Torsion of solid rectangles interpolates in coefficient tables
// whose first column must ascend. Coordinates have y to the right and z downward, so top edges
// have the smaller z.
double Interpoliere(const double (*tab)[2], int n, double r) {
    // Ratios outside the table take the nearest end value; there is no extrapolation.
    if (r <= tab[0][0]) return tab[0][1];
    for (int i = 1; i < n; ++i) {
        if (r <= tab[i][0]) {
            // Fraction of the way between two rows. For r = 1.6 between 1.5 (0.231) and 1.7
            // (0.237) f is 0.5 and the result 0.234.
            const double f = (r - tab[i - 1][0]) / (tab[i][0] - tab[i - 1][0]);
            return tab[i - 1][1] + f * (tab[i][1] - tab[i - 1][1]);
        }
    }
    return tab[n - 1][1];
}

// Given by its upper left and lower right corners; swapped corners on one axis would make the area
// negative.
struct Rechteck {
    double y0, z0, y1, z1;
    double A() const { return (y1 - y0) * (z1 - z0); }
};

struct Summen {
    double A = 0, yS = 0, zS = 0, Iy = 0, Iz = 0, Iyz = 0;
};

// Needs two passes, because the parallel-axis terms depend on the centroid that the first pass
// finds. The parts must not overlap, or the shared area counts twice.
Summen Summiere(const std::vector<Rechteck>& teile) {
    Summen s;
    double Sy = 0, Sz = 0;
    for (const auto& q : teile) {
        s.A += q.A();
        Sy += q.A() * (q.y0 + q.y1) / 2;
        Sz += q.A() * (q.z0 + q.z1) / 2;
    }
    // Without area there is no centroid; the zero sums are returned before the division.
    if (s.A == 0) return s;
    s.yS = Sy / s.A;
    s.zS = Sz / s.A;
    for (const auto& q : teile) {
        const double w = q.y1 - q.y0, d = q.z1 - q.z0, a = q.A();
        const double yc = (q.y0 + q.y1) / 2 - s.yS, zc = (q.z0 + q.z1) / 2 - s.zS;
        s.Iy += w * d * d * d / 12 + a * zc * zc;
        s.Iz += d * w * w * w / 12 + a * yc * yc;
        // A rectangle parallel to the axes has no product moment of its own, so just the offset
        // term remains.
        s.Iyz += a * yc * zc;
    }
    return s;
}

}  // namespace

// Returns the torsion modulus and stores the torsion constant through IT, which may be null. The
// sides may come in either order. For 10 by 20 the ratio is 2, giving 0.246 * 20 * 100 = 492 and
// 0.229 * 20 * 1000 = 4580.
double Torsion_Rechteck(double* IT, double a, double c) {
    // Stress coefficient (torsion modulus) and stiffness coefficient (torsion constant) of a
    // solid rectangle by side ratio.  The two are not the same: the torsion constant of a square
    // is 0.1406 a^4 (Saint-Venant), and taking the stress coefficient 0.208 for it as well would
    // overstate the torsional stiffness by half; they meet at (1 - 0.63/r)/3 for long rectangles.
    static const double kAlpha[][2] = {{1, 0.208}, {1.25, 0.211}, {1.5, 0.231}, {1.7, 0.237},
                                       {2, 0.246}, {3, 0.267},    {4, 0.281}};
    static const double kBeta[][2] = {{1, 0.1406}, {1.25, 0.172}, {1.5, 0.196}, {1.75, 0.214},
                                      {2, 0.229},  {2.5, 0.249},  {3, 0.263},   {4, 0.280833}};
    const double L = std::max(std::fabs(a), std::fabs(c)), d = std::min(std::fabs(a), std::fabs(c));
    // A side of zero would divide by zero in the ratio, so both results are zero.
    if (d <= 0) {
        if (IT) *IT = 0;
        return 0;
    }
    const double r = L / d;
    const double kw = r >= 4 ? (1 - 0.63 / r) / 3 : Interpoliere(kAlpha, 7, r);
    const double kt = r >= 4 ? (1 - 0.63 / r) / 3 : Interpoliere(kBeta, 8, r);
    if (IT) *IT = kt * L * d * d * d;
    return kw * L * d * d;
}

// The form decides how many entries of m are read, up to index 12 for form 99. A null m counts as
// all zeros, and zeile must have room for anzahl values.
int Calc_Vollquerschnitt(int form, const float* m, double* zeile, int anzahl) {
    // Slots: 0 area, 1 torsion modulus, 2 and 3 section moduli at the bottom and top edge, 4 and 5
    // at the right and left edge, 8 and 9 second moments about y and z, 10 torsion constant, 12
    // centroid depth below the top, 13 to 16 the left, right, top and bottom edges. Moduli at top
    // and left are negative.
    double v[17] = {};
    auto d = [&](int i) { return m != nullptr ? static_cast<double>(m[i]) : 0.0; };
    // Stacked rectangles (width, height) from the top downward.
    auto gestapelt = [&](const std::vector<std::pair<double, double>>& teile, double torsionsBreite) {
        std::vector<Rechteck> r;
        double z = 0, bmax = 0, H = 0;
        for (auto [b, h] : teile) {
            // Each layer is centred on y = 0 and starts where the one above ends, so the section
            // stays symmetric and its product moment is zero.
            r.push_back({-b / 2, z, b / 2, z + h});
            z += h;
            bmax = std::max(bmax, b);
        }
        H = z;
        const Summen s = Summiere(r);
        v[0] = s.A;
        // Torsion takes the whole stack as one rectangle of height H and the width the caller
        // passes.
        v[1] = Torsion_Rechteck(&v[10], H, torsionsBreite);
        v[8] = s.Iy;
        v[9] = s.Iz;
        // A layer 40 by 10 over one 20 by 30 has its centroid at 17000 / 1000 = 17 and Iy of about
        // 144333, so the bottom modulus is Iy / 23 = 6275 and the top one -Iy / 17 = -8490.
        v[2] = H - s.zS != 0 ? s.Iy / (H - s.zS) : 0;
        v[3] = s.zS != 0 ? -s.Iy / s.zS : 0;
        v[4] = bmax != 0 ? s.Iz / (bmax / 2) : 0;
        v[5] = -v[4];
        const double a = H - s.zS;  // centroid above the bottom edge
        // For a single rectangle this equals two thirds of the area, the same value form 1 sets
        // directly.
        v[6] = a != 0 ? 2 * s.Iy / (a * a) : 0;
        v[7] = 2 * s.A / 3;
        v[11] = 0;
        v[12] = s.zS;
        v[13] = -bmax / 2;
        v[14] = bmax / 2;
        v[15] = 0;
        v[16] = H;
    };
    switch (form) {
    case 1: {
        const double b = d(0), h = d(1);
        v[0] = b * h;
        v[1] = Torsion_Rechteck(&v[10], b, h);
        v[8] = b * h * h * h / 12;
        v[9] = h * b * b * b / 12;
        v[2] = h != 0 ? v[8] / (h / 2) : 0;
        v[3] = -v[2];
        v[4] = b != 0 ? v[9] / (b / 2) : 0;
        v[5] = -v[4];
        v[6] = v[7] = 2 * v[0] / 3;
        v[12] = h / 2;
        v[13] = -b / 2;
        v[14] = b / 2;
        v[15] = 0;
        v[16] = h;
        break;
    }
    case 2:
        // The upper layer takes its width from entry 0 and its height from entry 3, the lower one
        // from entries 2 and 1.
        gestapelt({{d(0), d(3)}, {d(2), d(1)}}, d(0));
        break;
    case 3:
        // Here each layer is a height followed by its width, and the middle width serves for
        // torsion.
        gestapelt({{d(1), d(0)}, {d(3), d(2)}, {d(5), d(4)}}, d(3));
        break;
    case 4: {
        // Entries are the outer and inner diameter; an inner diameter of 0 gives the solid bar.
        const double R = d(0) / 2, r = d(1) / 2;
        const double I = std::numbers::pi / 4 * (R * R * R * R - r * r * r * r);
        v[0] = std::numbers::pi * (R * R - r * r);
        v[8] = v[9] = I;
        v[2] = v[4] = R != 0 ? I / R : 0;
        v[3] = v[5] = -v[2];
        v[1] = R != 0 ? 2 * I / R : 0;
        v[10] = 2 * I;
        v[6] = v[7] = r > 0 ? v[0] / 2 : 2 * v[0] / 3;
        v[12] = R;
        v[13] = -R;
        v[14] = R;
        v[15] = 0;
        v[16] = 2 * R;
        break;
    }
    case 99: {
        // Input of this form is in metres: 1e8 converts m^4 to cm^4 and 1e6 converts m³ to cm³.
        v[0] = inCm2(d(0));
        v[8] = d(1) * 1e8;
        v[9] = d(2) * 1e8;
        v[10] = d(3) * 1e8;
        const double b = inCm(d(4)), h = inCm(d(5));
        const double W1p = d(9) * 1e6, W1m = d(10) * 1e6, W2p = d(11) * 1e6, W2m = d(12) * 1e6;
        // Edge distances follow from I / W, or half the given depth or width when a modulus is
        // zero. I = 0.0001 m^4 and W = 0.001 m³ become 10000 cm^4 and 1000 cm³, hence 10 cm.
        const double cu = W1p != 0 ? std::fabs(v[8] / W1p) : h / 2;
        const double co = W1m != 0 ? std::fabs(v[8] / W1m) : h / 2;
        const double cr = W2p != 0 ? std::fabs(v[9] / W2p) : b / 2;
        const double cl = W2m != 0 ? std::fabs(v[9] / W2m) : b / 2;
        // Rebuilding the moduli from the distances also supplies those that were given as zero.
        v[2] = cu != 0 ? v[8] / cu : 0;
        v[3] = co != 0 ? -v[8] / co : 0;
        v[4] = cr != 0 ? v[9] / cr : 0;
        v[5] = cl != 0 ? -v[9] / cl : 0;
        v[6] = v[7] = 2 * v[0] / 3;
        v[1] = 0;
        v[12] = co;
        v[13] = -cl;
        v[14] = cr;
        v[15] = 0;
        v[16] = co + cu;
        break;
    }
    default:
        // Every other form code lands here and sets just the area and two moduli, with entry 3
        // going to the bottom slot and entry 2 to the top slot.
        v[0] = inCm2(d(0));
        v[2] = d(3) * 1e6;
        v[3] = d(2) * 1e6;
        break;
    }
    // Writes exactly anzahl values: a short row is cut off, a long one padded with zeros.
    for (int i = 0; i < anzahl; ++i) zeile[i] = i < 17 ? v[i] : 0.0;
    return 0;
}

// Returns 0 for a null pointer or an unknown art, with the record zeroed if there is one. Flag 0x2
// requests area and bending, 0x4 torsion, and gruppen records which were filled. No units are
// converted, so results follow those of zeile.
int Calc_Typ_Tragwerte(int art, const float* zeile, int flags, Typ_Tragwerte* e) {
    if (e == nullptr) return 0;
    *e = Typ_Tragwerte{};
    if (zeile == nullptr) return 0;
    // These four entries are read for every art; art 13 gives them other meanings and reads two
    // more.
    const double h = zeile[0], b = zeile[1], s = zeile[2], t = zeile[3];
    std::vector<Rechteck> teile;
    bool hauptachsen = false;
    switch (art) {
    case 1:
        // The origin is the centre of the enclosing box, so yS and zS are offsets from there. The
        // web ends at the flanges' inner faces to avoid overlap.
        teile = {{-b / 2, -h / 2, b / 2, -h / 2 + t},
                 {-b / 2, h / 2 - t, b / 2, h / 2},
                 {-s / 2, -h / 2 + t, s / 2, h / 2 - t}};
        break;
    case 2:
        teile = {{-b / 2, -h / 2, b / 2, -h / 2 + t}, {-s / 2, -h / 2 + t, s / 2, h / 2}};
        break;
    case 3:
        teile = {{-b / 2, -h / 2, b / 2, -h / 2 + t},
                 {-b / 2, h / 2 - t, b / 2, h / 2},
                 {-b / 2, -h / 2 + t, -b / 2 + s, h / 2 - t}};
        break;
    case 5:
        teile = {{-b / 2, -h / 2, -b / 2 + s, h / 2}, {-b / 2 + s, h / 2 - t, b / 2, h / 2}};
        // This shape has no symmetry axis parallel to y or z, so its bending values refer to
        // rotated principal axes.
        hauptachsen = true;
        break;
    case 6:
        teile = {{-b / 2, -h / 2, s / 2, -h / 2 + t},
                 {-s / 2, h / 2 - t, b / 2, h / 2},
                 {-s / 2, -h / 2 + t, s / 2, h / 2 - t}};
        hauptachsen = true;
        break;
    case 13: {
        // Q22: p0 height, p1/p4 thickness and width of the flange at the bottom, p2/p5 of the
        // flange at the top, p3 web thickness.
        const double H = zeile[0], t1 = zeile[1], t2 = zeile[2], sw = zeile[3], b1 = zeile[4], b2 = zeile[5];
        teile = {{-b2 / 2, -H / 2, b2 / 2, -H / 2 + t2},
                 {-b1 / 2, H / 2 - t1, b1 / 2, H / 2},
                 {-sw / 2, -H / 2 + t2, sw / 2, H / 2 - t1}};
        break;
    }
    case 4:
    case 7:
        break;
    default:
        return 0;
    }
    e->breite = art == 13 ? std::max(zeile[4], zeile[5]) : b;
    e->hoehe = h;
    if (flags & 0x2) {
        if (art == 4) {
            // Hollow box as outer minus inner rectangle. Both share one centre, so no offset terms
            // arise. For h = 20, b = 10 and walls of 1, A = 200 - 144 = 56.
            const double hi = h - 2 * t, bi = b - 2 * s;
            e->A = b * h - bi * hi;
            e->I1 = (b * h * h * h - bi * hi * hi * hi) / 12;
            e->I2 = (h * b * b * b - hi * bi * bi * bi) / 12;
            e->W1p = h != 0 ? e->I1 / (h / 2) : 0;
            e->W1m = -e->W1p;
            e->W2p = b != 0 ? e->I2 / (b / 2) : 0;
            e->W2m = -e->W2p;
        } else if (art == 7) {
            const double R = h / 2, r = R - s;
            e->A = std::numbers::pi * (R * R - r * r);
            e->I1 = e->I2 = e->A * (R * R + r * r) / 4;
            e->W1p = e->W2p = R != 0 ? e->I1 / R : 0;
            e->W1m = e->W2m = -e->W1p;
            e->breite = e->hoehe = h;
        } else {
            const Summen q = Summiere(teile);
            e->A = q.A;
            e->yS = q.yS;
            e->zS = q.zS;
            double I1 = q.Iy, I2 = q.Iz, alpha = 0;
            // A product moment that is negligible against Iy + Iz counts as zero and leaves the
            // axes unrotated.
            if (hauptachsen && std::fabs(q.Iyz) > 1e-6 * (std::fabs(q.Iy) + std::fabs(q.Iz))) {
                // This angle makes the product moment vanish and I1 the larger value at first.
                alpha = 0.5 * std::atan2(-2 * q.Iyz, q.Iy - q.Iz);
                const double c = std::cos(alpha), sn = std::sin(alpha);
                I1 = q.Iy * c * c + q.Iz * sn * sn - 2 * q.Iyz * sn * c;
                I2 = q.Iy * sn * sn + q.Iz * c * c + 2 * q.Iyz * sn * c;
                // Folds the angle into -45 to +45 degrees so that axis 1 stays the one nearer to
                // y. A quarter turn exchanges the axes, so the moments must be swapped with it. Iy
                // = 100, Iz = 300, Iyz = -50 gives 76.7 degrees, folded to -13.3, and I1 becomes
                // the smaller moment, 88.2.
                if (alpha > std::numbers::pi / 4) {
                    alpha -= std::numbers::pi / 2;
                    std::swap(I1, I2);
                }
                if (alpha < -std::numbers::pi / 4) {
                    alpha += std::numbers::pi / 2;
                    std::swap(I1, I2);
                }
            }
            e->alpha = alpha;
            e->I1 = I1;
            e->I2 = I2;
            if (!hauptachsen) {
                // The distances keep their signs, which makes the moduli at the top and left
                // negative.
                const double zo = -h / 2 - q.zS, zu = h / 2 - q.zS;
                const double yl = -e->breite / 2 - q.yS, yr = e->breite / 2 - q.yS;
                e->W1p = zu != 0 ? I1 / zu : 0;
                e->W1m = zo != 0 ? I1 / zo : 0;
                e->W2p = yr != 0 ? I2 / yr : 0;
                e->W2m = yl != 0 ? I2 / yl : 0;
            } else {
                const double c = std::cos(alpha), sn = std::sin(alpha);
                double umin = 0, umax = 0, vmin = 0, vmax = 0;
                for (const auto& r : teile) {
                    for (double y : {r.y0, r.y1}) {
                        for (double z : {r.z0, r.z1}) {
                            // Corner coordinates in the rotated axes. The extremes of a section
                            // made of rectangles lie at corners, so testing these is enough.
                            const double u = c * (y - q.yS) + sn * (z - q.zS);
                            const double v = c * (z - q.zS) - sn * (y - q.yS);
                            umin = std::min(umin, u);
                            umax = std::max(umax, u);
                            vmin = std::min(vmin, v);
                            vmax = std::max(vmax, v);
                        }
                    }
                }
                // I1 is taken about the u axis, so it pairs with the v distances, and I2 with the
                // u distances.
                e->W1p = vmax != 0 ? I1 / vmax : 0;
                e->W1m = vmin != 0 ? I1 / vmin : 0;
                e->W2p = umax != 0 ? I2 / umax : 0;
                e->W2m = umin != 0 ? I2 / umin : 0;
            }
        }
        e->gruppen |= 0x2;
    }
    if (flags & 0x4) {
        auto af = [](double a, double c) {
            const double mx = std::max(a, c);
            return mx > 0 ? 0.145 * std::min(a, c) / mx : 0.0;
        };
        auto ak = [](double a, double c) {
            const double mx = std::max(a, c);
            return mx > 0 ? 0.076 * std::min(a, c) / mx : 0.0;
        };
        // Diameters of the circles inscribed where the walls meet, Df at a T-joint and Dk at a
        // corner. With t = s = 1 they are 1.25 and 1.172.
        const double Df = t != 0 ? (t * t + s * s / 4) / t : 0;
        const double Dk = 2 * (t + s - std::sqrt(2 * t * s));
        switch (art) {
        case 1:
            // Sum of the thin strips plus a term for each joint. Each free strip end shortens its
            // length by 0.315 times the thickness, so a flange with two free ends loses 0.63 t.
            e->IT = (2 * t * t * t * (b - 0.63 * t) + s * s * s * (h - 2 * t)) / 3 + 2 * af(s, t) * std::pow(Df, 4);
            break;
        case 2:
            e->IT = (t * t * t * (b - 0.63 * t) + s * s * s * (h - t - 0.315 * s)) / 3 + af(s, t) * std::pow(Df, 4);
            break;
        case 3:
            e->IT = (2 * t * t * t * (b - 0.315 * t) + s * s * s * (h - 2 * t)) / 3 + 2 * ak(s, t) * std::pow(Dk, 4);
            break;
        case 5:
            e->IT = (t * t * t * (b - 0.315 * t) + s * s * s * (h - t - 0.315 * s)) / 3 + ak(s, t) * std::pow(Dk, 4);
            break;
        case 6:
            // Each flange runs from the outer edge to the far side of the web, a length of (s + b)
            // / 2.
            e->IT = (2 * t * t * t * ((s + b) / 2 - 0.315 * t) + s * s * s * (h - 2 * t)) / 3 +
                    2 * ak(s, t) * std::pow(Dk, 4);
            break;
        case 4: {
            // Closed thin-walled cell (Bredt), using the area enclosed by the wall centre lines.
            // For h = 20, b = 10 and walls of 1, n = 28 and IT = 2 * 361 * 81 / 28 = 2089.
            const double n = t * (h - t) + s * (b - s);
            e->IT = n != 0 ? 2 * t * s * (h - t) * (h - t) * (b - s) * (b - s) / n : 0;
            break;
        }
        case 7: {
            const double R = h / 2, r = R - s;
            e->IT = std::numbers::pi / 2 * (R * R * R * R - r * r * r * r);
            break;
        }
        case 13: {
            const double H = zeile[0], t1 = zeile[1], t2 = zeile[2], sw = zeile[3], b1 = zeile[4], b2 = zeile[5];
            // The flanges may differ in thickness, so each joint with the web gets its own circle.
            const double D1 = t1 != 0 ? (t1 * t1 + sw * sw / 4) / t1 : 0;
            const double D2 = t2 != 0 ? (t2 * t2 + sw * sw / 4) / t2 : 0;
            e->IT =
                (t2 * t2 * t2 * (b2 - 0.63 * t2) + sw * sw * sw * (H - t1 - t2) + t1 * t1 * t1 * (b1 - 0.63 * t1)) / 3 +
                af(sw, t1) * std::pow(D1, 4) + af(sw, t2) * std::pow(D2, 4);
            break;
        }
        default:
            break;
        }
        e->gruppen |= 0x4;
    }
    return 1;
}
