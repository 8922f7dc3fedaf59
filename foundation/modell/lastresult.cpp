// Load resultants of a collective (moved, summed, within a polygon, on the base) and the edge
// distances of the column or the loaded area on the plate.
#include "foundation/modell/lastresult.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/igeo2d.h"
#include "base/ingo.h"

STUETZENLAST LastResultierendeVersetzen(const STUETZENLAST& r, double X, double Y, double Z) {
    STUETZENLAST o = r;
    o.Mx = r.Mx + r.Hy * (Z - r.z) - r.N * (Y - r.y);
    o.My = r.My + r.N * (X - r.x) - r.Hx * (Z - r.z);
    o.x = X;
    o.y = Y;
    o.z = Z;
    return o;
}

STUETZENLAST LastResultierendeSumme(const STUETZENLAST& a, const STUETZENLAST& b, double X, double Y, double Z) {
    STUETZENLAST ma = LastResultierendeVersetzen(a, X, Y, Z);
    STUETZENLAST mb = LastResultierendeVersetzen(b, X, Y, Z);
    STUETZENLAST o;
    o.N = a.N + b.N;
    o.Hx = a.Hx + b.Hx;
    o.Hy = a.Hy + b.Hy;
    o.Mx = ma.Mx + mb.Mx;
    o.My = ma.My + mb.My;
    o.x = X;
    o.y = Y;
    o.z = Z;
    return o;
}

STUETZENLAST LastResultierendeImPolygon(int n, const double* x, const double* y, const LK& lk, double q) {
    STUETZENLAST r;
    double A = PolygonFlaeche(n, x, y);
    if (RundeDezimal(A, 3) <= 0.0) return r;
    double xs = 0, ys = 0;
    PolygonSchwerpunkt(n, x, y, &xs, &ys);
    double sx = 0.0, sy = 0.0;
    const STUETZENLAST& s = lk.Stuetzenlast;
    if (PunktInPolygon(n, x, y, s.x, s.y) != 0) {
        r = s;
        sx = s.N * s.x;
        sy = s.N * s.y;
    }
    for (const EINZELLAST& e : lk.Einzellasten) {
        if (PunktInPolygon(n, x, y, e.x, e.y) == 0) continue;
        r.N += e.F;
        sx += e.F * e.x;
        sy += e.F * e.y;
    }
    for (const LINIENLAST& l : lk.Linienlasten) {
        std::vector<double> ox, oy;
        int k = SchnittpunktPolygonStrecke(n, x, y, 1, l.x1, l.y1, l.x2, l.y2, ox, oy);
        int p1 = PunktInPolygon(n, x, y, l.x1, l.y1);
        int p2 = PunktInPolygon(n, x, y, l.x2, l.y2);
        double ax = 0, ay = 0, bx = 0, by = 0;
        bool teil = false;
        if (k == 0) {
            if (p1 != 0) {
                ax = l.x1;
                ay = l.y1;
                bx = l.x2;
                by = l.y2;
                teil = true;
            }
        } else if (k == 1) {
            if (p1 == 0) {
                if (p2 == 1) {
                    ax = ox[0];
                    ay = oy[0];
                    bx = l.x2;
                    by = l.y2;
                    teil = true;
                }
            } else if (p1 == 2) {
                if (p2 != 0) {
                    ax = l.x1;
                    ay = l.y1;
                    bx = l.x2;
                    by = l.y2;
                    teil = true;
                }
            } else {
                ax = l.x1;
                ay = l.y1;
                bx = ox[0];
                by = oy[0];
                teil = true;
            }
        } else if (k == 2) {
            ax = ox[0];
            ay = oy[0];
            bx = ox[1];
            by = oy[1];
            teil = true;
        }
        if (!teil) continue;
        double L = std::hypot(bx - ax, by - ay);
        double P = l.q * L;
        r.N += P;
        sx += P * (ax + bx) / 2.0;
        sy += P * (ay + by) / 2.0;
    }
    if (lk.LkWert > 0.0) {  // area load of the collective
        r.N += lk.LkWert * A;
        sx += lk.LkWert * A * xs;
        sy += lk.LkWert * A * ys;
    }
    r.N += q * A;
    sx += q * A * xs;
    sy += q * A * ys;
    if (std::fabs(r.N) >= 1e-5) {
        r.x = sx / r.N;
        r.y = sy / r.N;
    } else {
        // No vertical load: the undivided sums are no coordinate; the centroid stands in.
        r.x = xs;
        r.y = ys;
    }
    return r;
}

STUETZENLAST LastResultierendeSohle(double xs, double ys, double zs, const LK& lk, double q) {
    const PLATTE& p = Talp().Platte;
    int n = p.UmrissAnzahl();
    STUETZENLAST r = LastResultierendeImPolygon(n, p.UmrissX.data(), p.UmrissY.data(), lk, q);
    STUETZENLAST o = r;
    if (Talp().Param.Ausgesteift) {
        double xc = 0, yc = 0;
        PolygonSchwerpunkt(n, p.UmrissX.data(), p.UmrissY.data(), &xc, &yc);
        o.Mx = r.N * (yc - ys);
        o.My = r.N * (xs - xc);
    } else {
        o.Mx = r.Mx + r.Hy * (zs - r.z) - r.N * (ys - r.y);
        o.My = r.My + r.N * (xs - r.x) - r.Hx * (zs - r.z);
    }
    o.x = xs;
    o.y = ys;
    o.z = zs;
    return o;
}

namespace {

// Smallest and largest of the per-edge distances between the polygon and the plate outline: for
// each edge the nearest polygon vertex to the line through it.
void randabstaende(const std::vector<double>& cx, const std::vector<double>& cy, double out[2]) {
    const PLATTE& p = Talp().Platte;
    const int n = p.UmrissAnzahl();
    double mn = 1e100, mx = 0.0;
    for (int j = 0; j < n; ++j) {
        const int i = j == 0 ? n - 1 : j - 1;
        double d = 1e100;
        for (std::size_t v = 0; v < cx.size(); ++v)
            d = std::min(d, AbstandPunktGerade(cx[v], cy[v], p.UmrissX[i], p.UmrissY[i], p.UmrissX[j], p.UmrissY[j]));
        mn = std::min(mn, d);
        mx = std::max(mx, d);
    }
    out[0] = mn;
    out[1] = mx;
}

// The supported part's dimensions: the column, or with a toothed pocket without depth below the
// plate top, where the sections lie at its faces, the pocket's outer faces.
void stuetzenmasse(double* dx, double* dy) {
    const TALP_DATEN& t = Talp();
    const STUETZE& s = t.Stuetze;
    const KOECHER& k = t.Koecher;
    *dx = s.StuetzeBx;
    *dy = s.StuetzeBy;
    if (t.Param.Stuetzenanschluss == 1 && t.Platte.SchnittLage == 1 && k.Fuge == 2 &&
        std::fabs(k.KoecherTiefe) < 0.001) {
        *dx += 2.0 * (k.FugeObenX + k.WandObenX);
        *dy += 2.0 * (k.FugeObenY + k.WandObenY);
    }
}

// A circular plate (the circle of its outline's area about the outline's centroid): the plate's
// projection beyond each face of the column, measured across that face, as the cantilever of the
// unreinforced footing is (DIN 1045-1 / EN 1992-1-1 12.9.3): r - c/2 about a centred column.  A
// circular column has its faces all round: r + e - d/2 the largest, r - e - d/2 the smallest.
void kreisRandabstaende(double out[2]) {
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    const int n = p.UmrissAnzahl();
    const double r = std::sqrt(std::fabs(PolygonFlaeche(n, p.UmrissX.data(), p.UmrissY.data())) / std::numbers::pi);
    double mx = 0, my = 0;
    PolygonSchwerpunkt(n, p.UmrissX.data(), p.UmrissY.data(), &mx, &my);
    const double ex = mx - s.StuetzeX, ey = my - s.StuetzeY;
    if (s.Querschnitt == 1) {
        const double e = std::hypot(ex, ey);
        out[0] = r - e - s.StuetzeBx / 2.0;
        out[1] = r + e - s.StuetzeBx / 2.0;
        return;
    }
    double dx = 0, dy = 0;
    stuetzenmasse(&dx, &dy);
    const double a[4] = {r + ex - dx / 2.0, r - ex - dx / 2.0, r + ey - dy / 2.0, r - ey - dy / 2.0};
    out[0] = *std::min_element(a, a + 4);
    out[1] = *std::max_element(a, a + 4);
}

}  // namespace

void GetMinMaxRandabstand(double out[2]) {
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    if (t.Param.Fundamenttyp == 1) {
        double a = p.PlatteBy - s.StuetzeY - s.StuetzeBy / 2.0;
        double b = s.StuetzeY - s.StuetzeBy / 2.0;
        out[0] = std::min(a, b);
        out[1] = std::max(a, b);
        // Beyond a wall end the plate reaches out by the wall-end distance, a cantilever like the
        // parts beside the wall; a wall gap is counted with its length.
        if (p.Streifenart == 1 || p.Streifenart == 2) {
            out[0] = std::min(out[0], s.Wandabstand);
            out[1] = std::max(out[1], s.Wandabstand);
        }
        return;
    }
    if (p.Plattenform == 2 && p.UmrissAnzahl() >= 3) {
        kreisRandabstaende(out);
        return;
    }
    std::vector<double> cx, cy;
    if (s.Querschnitt == 1) {
        cx.resize(32);
        cy.resize(32);
        KreisPolygon(s.StuetzeBx / 2.0, s.StuetzeX, s.StuetzeY, 32, cx.data(), cy.data());
    } else {
        double dx = 0, dy = 0;
        stuetzenmasse(&dx, &dy);
        cx.resize(4);
        cy.resize(4);
        RechteckPolygon(dx, dy, s.StuetzeX, s.StuetzeY, cx.data(), cy.data());
    }
    randabstaende(cx, cy, out);
}

int GetMinMaxRandabstandLastflaeche(double dx, double dy, double out[2]) {
    const TALP_DATEN& t = Talp();
    if (t.Param.Fundamenttyp == 1 || t.Stuetze.Querschnitt == 1 || !(dx > 0.0) || !(dy > 0.0)) return 1;
    std::vector<double> cx(4), cy(4);
    RechteckPolygon(dx, dy, t.Stuetze.StuetzeX, t.Stuetze.StuetzeY, cx.data(), cy.data());
    randabstaende(cx, cy, out);
    return 0;
}
