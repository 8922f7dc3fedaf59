// Punching shear check after DIN 1045-1 of a plate around its load areas: critical perimeters,
// soil pressure inside them, resistance, punching reinforcement, minimum moments and the driver.
#include "durchst/durchst1.h"
#include "platform/hookregistry.h"

#include <algorithm>
#include <cmath>

#include <numbers>
#include "base/einheiten.h"
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "concrete/biegeadapter.h"
#include "concrete/biegebem.h"
#include "dialog/imsg.h"
#include "durchst/durchstzwb.h"
#include "masque/sohldruck.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "werkstoffe/staebe.h"

namespace {

DurchstanzZustand& zustand() {
    static DurchstanzZustand z;
    return z;
}

// The positions of the reinforcement choice that the calculation hands over at start-up (kept by
// the reset).
BEWWAHLPOS*& startPositionen() {
    static BEWWAHLPOS* p = nullptr;
    return p;
}

void listeZeile(const char* text) {
    if (FILE* f = zustand().Liste) std::fputs(text, f);
}

BEWWAHLPOS* position(int i) {
    BEWWAHLPOS* p = zustand().Positionen;
    return p ? p + i : nullptr;
}

void positionLoeschen(int i) {
    if (BEWWAHLPOS* p = position(i)) BEWWAHLPOS_AsErfLoeschen(p);
}

// Segment builder of one section.
struct Kette {
    std::vector<int> art;
    std::vector<double> anf, end, mit;
    void add(int k, double x1, double y1, double x2, double y2, double xm = 0.0, double ym = 0.0) {
        art.push_back(k);
        anf.insert(anf.end(), {x1, y1});
        end.insert(end.end(), {x2, y2});
        mit.insert(mit.end(), {xm, ym});
    }
    int n() const { return static_cast<int>(art.size()); }
    void setAnf(int i, double x, double y) {
        anf[2 * i] = x;
        anf[2 * i + 1] = y;
    }
    void setEnd(int i, double x, double y) {
        end[2 * i] = x;
        end[2 * i + 1] = y;
    }
    void frei(int i, double x1, double y1, double x2, double y2) {
        art[i] = 2;
        setAnf(i, x1, y1);
        setEnd(i, x2, y2);
        mit[2 * i] = mit[2 * i + 1] = 0.0;
    }
};

}  // namespace

DurchstanzZustand& Durchstanz() { return zustand(); }

void DurchstanzZuruecksetzen() {
    zustand() = DurchstanzZustand{};
    zustand().Positionen = startPositionen();
}

void SetDurchstanzAusgabe2008(int ausgabe2008) { zustand().Ausgabe2008 = ausgabe2008; }

void SetDurchstanzPositionen(BEWWAHLPOS* positionen) {
    talp::setHook(zustand().Positionen, startPositionen(), positionen);
}
TALP_HOOK(Durchst, "SetDurchstanzPositionen", [] { return zustand().Positionen != nullptr; })

void InitDQM_SCHNITT(DQM_SCHNITT* s) { *s = DQM_SCHNITT{}; }

void InitDQM_ERGEBNIS_NEU(DQM_ERGEBNIS_NEU* r) {
    *r = DQM_ERGEBNIS_NEU{};
    r->k = 1.0;
    r->Mindest.Breite[0] = r->Mindest.Breite[1] = -1.0;
}

double DurchstHquer() {
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    double sum = 0.0;
    int n = 0;
    for (double ls : {lf.lsx, lf.lsy}) {
        if (ls >= 0.0) {
            sum += lf.hs;
            ++n;
        }
    }
    return n ? sum / n : 0.0;
}

double DurchstNutzhoehe(double s) {
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    if (s <= 0.0) return lf.dm + DurchstHquer();
    auto h = [&](double ls, double n) { return ls >= s ? lf.hs - n * s : 0.0; };
    return lf.dm + 0.5 * (h(lf.lsx, lf.nx) + h(lf.lsy, lf.ny));
}

// ---------------------------------------------------------------------------------------------
// Critical perimeter

int SituationsklasseSchnitt(int /*area*/, const DQM* problem, double t) {
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    if (lf.Art == 3) return 3;
    if (lf.Art == 2 || lf.Art == 4) return 2;
    if (problem->Plattenart == 2) return 0;
    if (lf.rx <= t) return lf.ry <= t ? 3 : 2;
    return lf.ry <= t ? 1 : 0;
}

int PunktImSchatten(double x, double y, int nOpenings, const double* shadowStart, const double* shadowEnd) {
    double phi;
    if (std::fabs(y) < 1e-5) {
        phi = x >= 0.0 ? std::numbers::pi / 2.0 : 1.5 * std::numbers::pi;
    } else {
        phi = std::atan(x / y);
        if (y < 0.0)
            phi += std::numbers::pi;
        else if (x < 0.0)
            phi += 2.0 * std::numbers::pi;
    }
    for (int i = 0; i < nOpenings; ++i) {
        const double a = shadowStart[i], e = shadowEnd[i];
        if (a == e) continue;
        if (a <= e) {
            if (phi >= a && phi <= e) return 1;
        } else if (phi >= a || phi <= e) {
            return 1;
        }
    }
    return 0;
}

double LaengeRundschnitt(int n, const int* kinds, const double* starts, const double* ends, const double* centres,
                         int nOpenings, const double* shadowStart, const double* shadowEnd) {
    double u = 0.0;
    for (int i = 0; i < n; ++i) {
        if (kinds[i] == 2) continue;
        const double x1 = starts[2 * i], y1 = starts[2 * i + 1];
        const double x2 = ends[2 * i], y2 = ends[2 * i + 1];
        const double c = std::hypot(x2 - x1, y2 - y1);
        double len = c;
        double rho = 0.0, xm = 0.0, ym = 0.0;
        if (kinds[i] == 1) {
            xm = centres[2 * i];
            ym = centres[2 * i + 1];
            rho = std::hypot(x1 - xm, y1 - ym);
            len = rho > 0.0 ? 2.0 * rho * std::asin(std::min(1.0, c / (2.0 * rho))) : 0.0;
        }
        if (nOpenings <= 0) {
            u += len;
            continue;
        }
        const int steps = static_cast<int>(std::floor(len / 0.01 + 1e-9));
        for (int k = 0; k < steps; ++k) {
            const double t = (k * 0.01 + 0.005) / (len > 0.0 ? len : 1.0);
            double px, py;
            if (kinds[i] == 1) {
                const double a1 = std::atan2(y1 - ym, x1 - xm);
                double da = std::atan2(y2 - ym, x2 - xm) - a1;
                while (da > std::numbers::pi) da -= 2.0 * std::numbers::pi;
                while (da < -std::numbers::pi) da += 2.0 * std::numbers::pi;
                px = xm + rho * std::cos(a1 + t * da);
                py = ym + rho * std::sin(a1 + t * da);
            } else {
                px = x1 + t * (x2 - x1);
                py = y1 + t * (y2 - y1);
            }
            if (!PunktImSchatten(px, py, nOpenings, shadowStart, shadowEnd)) u += 0.01;
        }
    }
    return u;
}

double LaengeRundschnittImPolygon(const DQM_SCHNITT& sec, double xs, double ys, int n, const double* px,
                                  const double* py) {
    if (n < 3 || !px || !py) return 0.0;
    const int nSeg = std::min<int>(sec.nSeg, static_cast<int>(sec.SegArt.size()));
    double u = 0.0;
    for (int i = 0; i < nSeg && 2 * i + 1 < static_cast<int>(sec.SegEnd.size()); ++i) {
        const int art = sec.SegArt[static_cast<std::size_t>(i)];
        if (art == 2) continue;
        const double x1 = xs + sec.SegAnf[2 * i], y1 = ys + sec.SegAnf[2 * i + 1];
        const double x2 = xs + sec.SegEnd[2 * i], y2 = ys + sec.SegEnd[2 * i + 1];
        const bool bogen = art == 1;
        double xm = 0.0, ym = 0.0, rho = 0.0, a1 = 0.0, da = 0.0;
        if (bogen) {
            xm = xs + sec.SegMitte[2 * i];
            ym = ys + sec.SegMitte[2 * i + 1];
            rho = std::hypot(x1 - xm, y1 - ym);
            a1 = std::atan2(y1 - ym, x1 - xm);
            da = std::atan2(y2 - ym, x2 - xm) - a1;
            while (da > std::numbers::pi) da -= 2.0 * std::numbers::pi;
            while (da < -std::numbers::pi) da += 2.0 * std::numbers::pi;
        }
        const double laenge = bogen ? rho * std::fabs(da) : std::hypot(x2 - x1, y2 - y1);
        if (laenge <= 0.0) continue;
        auto punkt = [&](double t, double* x, double* y) {
            if (bogen) {
                *x = xm + rho * std::cos(a1 + t * da);
                *y = ym + rho * std::sin(a1 + t * da);
            } else {
                *x = x1 + t * (x2 - x1);
                *y = y1 + t * (y2 - y1);
            }
        };
        // Parameters along the piece where it crosses an edge of the polygon.
        std::vector<double> t = {0.0, 1.0};
        for (int e = 0; e < n; ++e) {
            const int f = (e + 1) % n;
            const double ex = px[f] - px[e], ey = py[f] - py[e];
            if (bogen) {
                // |P(v) - M| = rho for P(v) = E + v·(F - E), 0 <= v <= 1.
                const double fx = px[e] - xm, fy = py[e] - ym;
                const double A = ex * ex + ey * ey, B = 2.0 * (fx * ex + fy * ey), C = fx * fx + fy * fy - rho * rho;
                const double D = B * B - 4.0 * A * C;
                if (A <= 0.0 || D < 0.0) continue;
                for (double v : {(-B - std::sqrt(D)) / (2.0 * A), (-B + std::sqrt(D)) / (2.0 * A)}) {
                    if (v < 0.0 || v > 1.0) continue;
                    double w = std::atan2(fy + v * ey, fx + v * ex) - a1;
                    while (w > std::numbers::pi) w -= 2.0 * std::numbers::pi;
                    while (w < -std::numbers::pi) w += 2.0 * std::numbers::pi;
                    // The crossing lies on the arc when its angle runs the arc's way within it.
                    const double s = da != 0.0 ? w / da : -1.0;
                    if (s > 0.0 && s < 1.0) t.push_back(s);
                }
            } else {
                const double sx = x2 - x1, sy = y2 - y1;
                const double den = sx * ey - sy * ex;
                if (std::fabs(den) < 1e-15) continue;
                const double s = ((px[e] - x1) * ey - (py[e] - y1) * ex) / den;
                const double v = ((px[e] - x1) * sy - (py[e] - y1) * sx) / den;
                if (s > 0.0 && s < 1.0 && v >= 0.0 && v <= 1.0) t.push_back(s);
            }
        }
        std::sort(t.begin(), t.end());
        for (std::size_t k = 0; k + 1 < t.size(); ++k) {
            if (t[k + 1] - t[k] <= 0.0) continue;
            double x, y;
            punkt(0.5 * (t[k] + t[k + 1]), &x, &y);
            if (PunktInPolygon(n, px, py, x, y) != 0) u += (t[k + 1] - t[k]) * laenge;
        }
    }
    return u;
}

namespace {

// A section's closed ring (12 segments about a rectangle, or 4 quarter arcs of a circle) in a
// rectangular footing outline whose edges run along the load area's sides: the distances of the
// edges from the faces of the load area (left, bottom, right, top) and which of them lie nearer
// than the section's distance, so that the section runs straight to them (DIN 1045-1, 10.5.2,
// Bild 39).  `gilt` is false for any other outline or chain.
struct FreieRaender {
    bool gilt = false;
    bool kreis = false;
    double ha = 0.0;  // half the side along x (the radius of a circle)
    double r[4]{};
    bool frei[4]{};
};

FreieRaender freieRaender(const DQM_SCHNITT& sec, double xs, double ys, int n, const double* px, const double* py) {
    FreieRaender f;
    if (n < 3 || !px || !py) return f;
    const int nSeg = std::min<int>(sec.nSeg, static_cast<int>(sec.SegArt.size()));
    const bool vorhanden = 2 * nSeg <= static_cast<int>(sec.SegAnf.size()) &&
                           2 * nSeg <= static_cast<int>(sec.SegEnd.size()) &&
                           2 * nSeg <= static_cast<int>(sec.SegMitte.size());
    const bool rechteck = vorhanden && nSeg == 12;
    const bool kreis =
        vorhanden && nSeg == 4 && std::all_of(sec.SegArt.begin(), sec.SegArt.begin() + 4, [](int a) { return a == 1; });
    // The outline about the load area's centre: a rectangle whose edges run along the load area's
    // sides has four straight free edges; any other outline keeps the part of the ring on it.
    double x0 = 1e100, x1 = -1e100, y0 = 1e100, y1 = -1e100;
    for (int i = 0; i < n; ++i) {
        x0 = std::min(x0, px[i] - xs);
        x1 = std::max(x1, px[i] - xs);
        y0 = std::min(y0, py[i] - ys);
        y1 = std::max(y1, py[i] - ys);
    }
    bool achsen = n == 4 && x1 > x0 && y1 > y0;
    for (int i = 0; achsen && i < n; ++i) {
        const double x = px[i] - xs, y = py[i] - ys;
        achsen = (std::fabs(x - x0) < 1e-6 || std::fabs(x - x1) < 1e-6) &&
                 (std::fabs(y - y0) < 1e-6 || std::fabs(y - y1) < 1e-6);
    }
    if (achsen) achsen = std::fabs(PolygonFlaeche(n, px, py) - (x1 - x0) * (y1 - y0)) < 1e-6 * (x1 - x0) * (y1 - y0);
    if (!achsen || (!rechteck && !kreis)) return f;
    f.gilt = true;
    f.kreis = kreis;
    const double s = sec.s;
    f.ha = kreis ? sec.SegAnf[1] - s : sec.SegAnf[0];
    const double hb = sec.SegAnf[1] - s;
    f.r[0] = -f.ha - x0;
    f.r[1] = -hb - y0;
    f.r[2] = x1 - f.ha;
    f.r[3] = y1 - hb;
    for (int i = 0; i < 4; ++i) f.frei[i] = RundeDezimal(f.r[i] - s, 4) < 0.0;
    return f;
}

}  // namespace

double LaengeRundschnittAmFreienRand(const DQM_SCHNITT& sec, double xs, double ys, int n, const double* px,
                                     const double* py, int* zumRand) {
    if (zumRand) *zumRand = 0;
    if (n < 3 || !px || !py) return 0.0;
    const FreieRaender f = freieRaender(sec, xs, ys, n, px, py);
    if (!f.gilt) return LaengeRundschnittImPolygon(sec, xs, ys, n, px, py);
    const bool kreis = f.kreis;
    const double ha = f.ha;
    const double* r = f.r;
    const bool* frei = f.frei;
    auto laenge = [&](int i) {
        return LaengeRundschnitt(1, &sec.SegArt[static_cast<std::size_t>(i)], &sec.SegAnf[2 * i], &sec.SegEnd[2 * i],
                                 &sec.SegMitte[2 * i], 0, nullptr, nullptr);
    };
    // A corner (its arc, between the sides towards the edges p and q): round it when neither edge
    // is free; when one is, the other side runs on straight to that edge (for a circle from the
    // arc's end on the axis); between two free edges nothing is left.
    auto ecke = [&](int seg, int p, int q) {
        if (!frei[p] && !frei[q]) return laenge(seg);
        if (frei[p] && frei[q]) return 0.0;
        const double rand = frei[p] ? r[p] : r[q];
        return std::max(0.0, (kreis ? ha : 0.0) + rand);
    };
    double u = 0.0;
    if (kreis) {
        u = ecke(0, 3, 0) + ecke(1, 0, 1) + ecke(2, 1, 2) + ecke(3, 2, 3);
    } else {
        // The sides (as far as the limits of an extended load area leave them) count where their
        // edge is not free: top 0/1, left 3/4, bottom 6/7, right 9/10.
        if (!frei[3]) u += laenge(0) + laenge(1);
        if (!frei[0]) u += laenge(3) + laenge(4);
        if (!frei[1]) u += laenge(6) + laenge(7);
        if (!frei[2]) u += laenge(9) + laenge(10);
        u += ecke(2, 3, 0) + ecke(5, 0, 1) + ecke(8, 1, 2) + ecke(11, 2, 3);
    }
    if (zumRand) *zumRand = static_cast<int>(std::count(std::begin(f.frei), std::end(f.frei), true));
    return u;
}

bool RundschnittAmFreienRandKette(const DQM_SCHNITT& sec, double xs, double ys, int n, const double* px,
                                  const double* py, DQM_SCHNITT* kette) {
    if (!kette) return false;
    const FreieRaender f = freieRaender(sec, xs, ys, n, px, py);
    if (!f.gilt || std::none_of(std::begin(f.frei), std::end(f.frei), [](bool b) { return b; })) return false;
    *kette = sec;
    // The directions towards the edges: left, bottom, right, top.
    constexpr double kRichtung[4][2] = {{-1.0, 0.0}, {0.0, -1.0}, {1.0, 0.0}, {0.0, 1.0}};
    auto frei = [&](int seg) { kette->SegArt[static_cast<std::size_t>(seg)] = 2; };
    // A corner's arc runs from the side towards the edge p to the side towards the edge q.  Next
    // to one free edge it becomes the straight run of the other side to that edge (for a circle
    // the tangent at the arc's end on the axis); between two it lies along the edges.
    auto ecke = [&](int seg, int p, int q) {
        if (!f.frei[p] && !f.frei[q]) return;
        if (f.frei[p] && f.frei[q]) {
            frei(seg);
            return;
        }
        const int zu = f.frei[p] ? p : q;
        const std::size_t i = static_cast<std::size_t>(seg);
        const double laenge = std::max(0.0, (f.kreis ? f.ha : 0.0) + f.r[zu]);
        const double x = f.frei[p] ? sec.SegEnd[2 * i] : sec.SegAnf[2 * i];
        const double y = f.frei[p] ? sec.SegEnd[2 * i + 1] : sec.SegAnf[2 * i + 1];
        kette->SegArt[i] = 0;
        kette->SegAnf[2 * i] = x;
        kette->SegAnf[2 * i + 1] = y;
        kette->SegEnd[2 * i] = x + kRichtung[zu][0] * laenge;
        kette->SegEnd[2 * i + 1] = y + kRichtung[zu][1] * laenge;
        kette->SegMitte[2 * i] = kette->SegMitte[2 * i + 1] = 0.0;
    };
    if (f.kreis) {
        ecke(0, 3, 0);
        ecke(1, 0, 1);
        ecke(2, 1, 2);
        ecke(3, 2, 3);
    } else {
        const int seiten[4][2] = {{3, 4}, {6, 7}, {9, 10}, {0, 1}};  // the sides towards left, bottom, right, top
        for (int k = 0; k < 4; ++k)
            if (f.frei[k]) {
                frei(seiten[k][0]);
                frei(seiten[k][1]);
            }
        ecke(2, 3, 0);
        ecke(5, 0, 1);
        ecke(8, 1, 2);
        ecke(11, 2, 3);
    }
    return true;
}

namespace {

double winkel2Pi(double phi) {
    while (phi < 0.0) phi += 2.0 * std::numbers::pi;
    while (phi > 2.0 * std::numbers::pi) phi -= 2.0 * std::numbers::pi;
    return phi;
}

// Direction from the +y axis towards +x in [0, 2 pi).
double richtung(double x, double y) {
    if (std::fabs(y) < 1e-5) return x >= 0.0 ? std::numbers::pi / 2.0 : 1.5 * std::numbers::pi;
    double phi = std::atan(x / y);
    if (y < 0.0)
        phi += std::numbers::pi;
    else if (x < 0.0)
        phi += 2.0 * std::numbers::pi;
    return phi;
}

}  // namespace

void AussparungSchatten(int /*area*/, const DQM* /*problem*/, int shape, double x, double y, double lx, double ly,
                        double rotation, double* start, double* end, int* reduced) {
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    *reduced = 0;
    if (shape == 2) {
        const double dist = std::hypot(x, y);
        const double w = dist > 0.0 ? std::atan((lx / 2.0) / dist) : std::numbers::pi;
        const double phi = richtung(x, y);
        *start = winkel2Pi(phi - w);
        *end = winkel2Pi(phi + w);
        return;
    }
    if (std::fabs(y) + ly / 2.0 <= lf.b / 2.0 && lx > ly) {
        ly = std::sqrt(lx * ly);
        *reduced = 1;
    } else if (std::fabs(x) + lx / 2.0 <= lf.a / 2.0 && ly > lx) {
        lx = std::sqrt(lx * ly);
        *reduced = 1;
    }
    const double c = std::cos(rotation), s = std::sin(rotation);
    double lo = 1e100, hi = -1e100;
    const double dx[4] = {-0.5, 0.5, 0.5, -0.5}, dy[4] = {-0.5, -0.5, 0.5, 0.5};
    double ph[4];
    for (int k = 0; k < 4; ++k) {
        const double px = x + dx[k] * lx, py = y + dy[k] * ly;
        ph[k] = richtung(c * px - s * py, s * px + c * py);
    }
    // A shadow straddling the +y axis wraps through 0.
    double mn = *std::min_element(ph, ph + 4), mx = *std::max_element(ph, ph + 4);
    if (mx - mn > std::numbers::pi) {
        for (double& p : ph)
            if (p > std::numbers::pi) p -= 2.0 * std::numbers::pi;
        mn = *std::min_element(ph, ph + 4);
        mx = *std::max_element(ph, ph + 4);
    }
    lo = mn;
    hi = mx;
    *start = winkel2Pi(lo);
    *end = winkel2Pi(hi);
}

double AbstandAussparung(int /*area*/, const DQM* problem, int i) {
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    const double x = problem->AussX[i], y = problem->AussY[i];
    const double lx = problem->AussLx[i], ly = problem->AussLy[i];
    const bool kreis = problem->AussForm[i] == 2;
    auto luecke = [](double c, double h1, double h2) { return std::max(0.0, std::fabs(c) - h1 - h2); };
    if (lf.Art == 0 || lf.Art == 2 || lf.Art == 3 || lf.Art == 4) {
        if (kreis) {
            const double gx = luecke(x, lf.a / 2.0, 0.0), gy = luecke(y, lf.b / 2.0, 0.0);
            return std::max(0.0, std::hypot(gx, gy) - lx / 2.0);
        }
        return std::hypot(luecke(x, lf.a / 2.0, lx / 2.0), luecke(y, lf.b / 2.0, ly / 2.0));
    }
    if (lf.Art == 1) {
        if (kreis) return std::max(0.0, std::hypot(x, y) - lx / 2.0 - lf.a / 2.0);
        const double gx = luecke(x, lx / 2.0, 0.0), gy = luecke(y, ly / 2.0, 0.0);
        return std::max(0.0, std::hypot(gx, gy) - lf.a / 2.0);
    }
    return 0.0;
}

void GetRundschnittPolygon(int n, const double* x, const double* y, double s, std::vector<double>& px,
                           std::vector<double>& py) {
    px.clear();
    py.clear();
    if (n < 3) return;
    std::vector<double> xs(x, x + n), ys(y, y + n);
    PolygonMathPositiv(n, xs.data(), ys.data());
    // Offset edges: edge k from vertex k to k+1 shifted outward.
    std::vector<double> ax(n), ay(n), ex(n), ey(n);
    for (int k = 0; k < n; ++k) {
        const int k1 = (k + 1) % n;
        const double dx = xs[k1] - xs[k], dy = ys[k1] - ys[k];
        const double l = std::hypot(dx, dy);
        const double nx = l > 0.0 ? dy / l : 0.0, ny = l > 0.0 ? -dx / l : 0.0;
        ax[k] = xs[k] + s * nx;
        ay[k] = ys[k] + s * ny;
        ex[k] = xs[k1] + s * nx;
        ey[k] = ys[k1] + s * ny;
    }
    for (int k = 0; k < n; ++k) {
        px.push_back(ax[k]);
        py.push_back(ay[k]);
        px.push_back(ex[k]);
        py.push_back(ey[k]);
        // Arc about the end vertex of edge k towards the start of edge k+1; only the points
        // that exist are added (a vertex with too small a turn gets none).
        const int k1 = (k + 1) % n;
        const double vx = xs[k1], vy = ys[k1];
        const double a0 = std::atan2(ey[k] - vy, ex[k] - vx);
        double turn = std::atan2(ay[k1] - vy, ax[k1] - vx) - a0;
        while (turn < 0.0) turn += 2.0 * std::numbers::pi;
        if (turn >= std::numbers::pi || s <= 0.0) continue;  // re-entrant vertex: the offset edges cross, no arc
        const double step = turn / 6.0;
        for (int j = 1; j <= 5; ++j) {
            const double phi = step * j;
            if (phi >= turn - 1e-5) break;
            px.push_back(vx + s * std::cos(a0 + phi));
            py.push_back(vy + s * std::sin(a0 + phi));
        }
    }
}

namespace {

double abstandPunktStrecke(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
    const double t = l2 > 0.0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(px - x1 - t * dx, py - y1 - t * dy);
}

// Smallest distance between the segment and the closed polygon (0 when they cross).
double abstandStreckePolygon(double x1, double y1, double x2, double y2, int n, const double* x, const double* y) {
    double dmin = 1e100;
    for (int k = 0; k < n; ++k) {
        const int k1 = (k + 1) % n;
        const double d1 = (x2 - x1) * (y[k] - y1) - (y2 - y1) * (x[k] - x1);
        const double d2 = (x2 - x1) * (y[k1] - y1) - (y2 - y1) * (x[k1] - x1);
        const double d3 = (x[k1] - x[k]) * (y1 - y[k]) - (y[k1] - y[k]) * (x1 - x[k]);
        const double d4 = (x[k1] - x[k]) * (y2 - y[k]) - (y[k1] - y[k]) * (x2 - x[k]);
        if (((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) && ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0)))
            return 0.0;
        dmin = std::min({dmin, abstandPunktStrecke(x[k], y[k], x1, y1, x2, y2),
                         abstandPunktStrecke(x1, y1, x[k], y[k], x[k1], y[k1]),
                         abstandPunktStrecke(x2, y2, x[k], y[k], x[k1], y[k1])});
    }
    return dmin;
}

}  // namespace

double RundschnittPolygonDIN1045neu(int nOutline, const double* xOutline, const double* yOutline, int nArea,
                                    const double* xArea, const double* yArea, double s, std::vector<int>& kinds,
                                    std::vector<double>& starts, std::vector<double>& ends,
                                    std::vector<double>& centres) {
    kinds.clear();
    starts.clear();
    ends.clear();
    centres.clear();
    std::vector<double> px, py;
    GetRundschnittPolygon(nArea, xArea, yArea, s, px, py);
    const int n = static_cast<int>(px.size());
    if (n < 3) return 0.0;
    // Cumulative length along the closed perimeter.
    std::vector<double> cum(n + 1, 0.0);
    for (int i = 0; i < n; ++i) cum[i + 1] = cum[i] + std::hypot(px[(i + 1) % n] - px[i], py[(i + 1) % n] - py[i]);
    const double closed = cum[n];

    // Shortest open variant between two outline edges: the perimeter from vertex c1 to c2
    // (forward), every point on the plate, plus the perpendiculars to the two edges.
    double best = closed;
    int bc1 = -1, bc2 = -1;
    double bf1x = 0.0, bf1y = 0.0, bf2x = 0.0, bf2y = 0.0;
    if (nOutline >= 3) {
        std::vector<int> drinnen(n);
        for (int i = 0; i < n; ++i) drinnen[i] = PunktInPolygon(nOutline, xOutline, yOutline, px[i], py[i]) != 0;
        std::vector<int> nah;
        for (int e = 0; e < nOutline; ++e) {
            const int e1 = (e + 1) % nOutline;
            if (abstandStreckePolygon(xOutline[e], yOutline[e], xOutline[e1], yOutline[e1], nArea, xArea, yArea) <
                s - 1e-9)
                nah.push_back(e);
        }
        // The cut of an edge: the perimeter point on the plate nearest to the edge's line whose
        // foot lies within the edge.
        struct Schnitt {
            int i = -1;
            double fx = 0.0, fy = 0.0, l = 0.0;
        };
        auto schnitt = [&](int e) {
            Schnitt c;
            const int e1 = (e + 1) % nOutline;
            const double dx = xOutline[e1] - xOutline[e], dy = yOutline[e1] - yOutline[e];
            const double l2 = dx * dx + dy * dy;
            if (l2 <= 0.0) return c;
            double dmin = 1e100;
            for (int i = 0; i < n; ++i) {
                if (!drinnen[i]) continue;
                const double t = ((px[i] - xOutline[e]) * dx + (py[i] - yOutline[e]) * dy) / l2;
                if (t < 0.0 || t > 1.0) continue;
                const double fx = xOutline[e] + t * dx, fy = yOutline[e] + t * dy;
                const double dist = std::hypot(px[i] - fx, py[i] - fy);
                if (dist < dmin - 1e-9) {
                    dmin = dist;
                    c = Schnitt{i, fx, fy, dist};
                }
            }
            return c;
        };
        auto teil = [&](int c1, int c2) {  // forward length from c1 to c2, or -1 when it leaves the plate
            for (int i = c1;; i = (i + 1) % n) {
                if (!drinnen[i]) return -1.0;
                if (i == c2) break;
            }
            return c2 >= c1 ? cum[c2] - cum[c1] : closed - cum[c1] + cum[c2];
        };
        for (size_t a = 0; a < nah.size(); ++a)
            for (size_t b = a + 1; b < nah.size(); ++b) {
                const Schnitt s1 = schnitt(nah[a]), s2 = schnitt(nah[b]);
                if (s1.i < 0 || s2.i < 0 || s1.i == s2.i) continue;
                const Schnitt* c[2] = {&s1, &s2};
                for (int r = 0; r < 2; ++r) {
                    const Schnitt& u = *c[r];
                    const Schnitt& v = *c[1 - r];
                    const double t = teil(u.i, v.i);
                    if (t < 0.0) continue;
                    const double len = t + u.l + v.l;
                    if (len < best - 1e-9) {
                        best = len;
                        bc1 = u.i;
                        bc2 = v.i;
                        bf1x = u.fx;
                        bf1y = u.fy;
                        bf2x = v.fx;
                        bf2y = v.fy;
                    }
                }
            }
    }

    std::vector<double> qx, qy;  // the resulting polygon
    if (bc1 < 0) {
        qx = px;
        qy = py;
    } else {
        qx.push_back(bf1x);
        qy.push_back(bf1y);
        for (int i = bc1;; i = (i + 1) % n) {
            qx.push_back(px[i]);
            qy.push_back(py[i]);
            if (i == bc2) break;
        }
        qx.push_back(bf2x);
        qy.push_back(bf2y);
    }
    const int m = static_cast<int>(qx.size());
    double xs = 0.0, ys = 0.0;
    PolygonSchwerpunkt(m, qx.data(), qy.data(), &xs, &ys);
    const int nSeg = bc1 < 0 ? m : m - 1;
    for (int i = 0; i < nSeg; ++i) {
        const int j = (i + 1) % m;
        kinds.push_back(0);
        starts.insert(starts.end(), {qx[i] - xs, qy[i] - ys});
        ends.insert(ends.end(), {qx[j] - xs, qy[j] - ys});
        centres.insert(centres.end(), {0.0, 0.0});
    }
    return best;
}

namespace {

// The section's segments and its length from a chain.
void UebernimmKette(DQM_SCHNITT* sec, const Kette& k) {
    sec->nSeg = k.n();
    sec->SegArt = k.art;
    sec->SegAnf = k.anf;
    sec->SegEnd = k.end;
    sec->SegMitte = k.mit;
}

// The perimeter of a polygonal load area (kind 5): round the load area at s, cut at the footing's
// outline, without openings or free edges.
double PolygonalerRundschnitt(const DQM* problem, double s, double lang, double kurz, DQM_SCHNITT* sec) {
    Kette k;
    const int nS = static_cast<int>(std::min(problem->xLast.size(), problem->yLast.size()));
    const int nF = static_cast<int>(std::min(problem->xFundament.size(), problem->yFundament.size()));
    RundschnittPolygonDIN1045neu(nF, problem->xFundament.data(), problem->yFundament.data(), nS, problem->xLast.data(),
                                 problem->yLast.data(), s, k.art, k.anf, k.end, k.mit);
    sec->aLang = lang;
    sec->bKurz = kurz;
    sec->a1 = lang;
    sec->b1 = kurz;
    sec->Klasse = 0;
    UebernimmKette(sec, k);
    sec->u = sec->uOhneAuss =
        LaengeRundschnitt(k.n(), k.art.data(), k.anf.data(), k.end.data(), k.mit.data(), 0, nullptr, nullptr);
    return sec->u;
}

// The closed perimeter at s round a circle of radius ha (four quarter arcs) or round a rectangle
// of the half sides ha, hb (its sides halved at their middles, quarter arcs at the corners).
Kette GeschlossenerRundschnitt(bool kreis, double ha, double hb, double s) {
    Kette k;
    if (kreis) {
        const double r = ha + s;
        k.add(1, 0.0, r, -r, 0.0);
        k.add(1, -r, 0.0, 0.0, -r);
        k.add(1, 0.0, -r, r, 0.0);
        k.add(1, r, 0.0, 0.0, r);
        return k;
    }
    k.add(0, ha, hb + s, 0.0, hb + s);
    k.add(0, 0.0, hb + s, -ha, hb + s);
    k.add(1, -ha, hb + s, -ha - s, hb, -ha, hb);
    k.add(0, -ha - s, hb, -ha - s, 0.0);
    k.add(0, -ha - s, 0.0, -ha - s, -hb);
    k.add(1, -ha - s, -hb, -ha, -hb - s, -ha, -hb);
    k.add(0, -ha, -hb - s, 0.0, -hb - s);
    k.add(0, 0.0, -hb - s, ha, -hb - s);
    k.add(1, ha, -hb - s, ha + s, -hb, ha, -hb);
    k.add(0, ha + s, -hb, ha + s, 0.0);
    k.add(0, ha + s, 0.0, ha + s, hb);
    k.add(1, ha + s, hb, ha, hb + s, ha, hb);
    return k;
}

// An extended rectangular load area (perimeter over 11 d or sides over 2 : 1) counts only with
// b1 = min(b, 2.8 d) and a1 = min(a, 2 b, 5.6 d - b1): the sides of the closed rectangular chain
// are cut back to them.
void BegrenzeLastflaeche(Kette& k, double a, double b, double d, double s, double* a1, double* b1, DQM_SCHNITT* sec) {
    const double lang = std::max(a, b), kurz = std::min(a, b);
    const double ha = a / 2.0, hb = b / 2.0;
    const bool bedingung = 11.0 * d < 2.0 * (a + b) || (kurz > 0.0 && RundeDezimal(lang / kurz - 2.0, 3) > 0.0);
    if (!bedingung) return;
    *b1 = std::min(kurz, 2.8 * d);
    *a1 = std::min({lang, 2.0 * kurz, 5.6 * d - *b1});
    *a1 = std::max(*a1, 0.0);
    const bool langInX = a >= b;
    // Cuts the two sides along x (top: 0,1 bottom: 6,7) or along y (left: 3,4 right: 9,10).
    auto kappeX = [&](double halb) {
        k.setEnd(0, halb, hb + s);
        k.setAnf(1, -halb, hb + s);
        k.setEnd(6, -halb, -hb - s);
        k.setAnf(7, halb, -hb - s);
        if (halb > 0.005) sec->xGekappt = 1;
    };
    auto kappeY = [&](double halb) {
        k.setEnd(3, -ha - s, halb);
        k.setAnf(4, -ha - s, -halb);
        k.setEnd(9, ha + s, -halb);
        k.setAnf(10, ha + s, halb);
        if (halb > 0.005) sec->yGekappt = 1;
    };
    // The long side first, then the short one, each along its own direction.
    auto kappe = [&](bool inX, double halb) {
        if (inX)
            kappeX(halb);
        else
            kappeY(halb);
    };
    if (*a1 < lang) kappe(langInX, (lang - *a1) / 2.0);
    if (*b1 < kurz) kappe(!langInX, (kurz - *b1) / 2.0);
}

// The shadows of the openings within 6 d of the load area on the perimeter.
void SchattenDerAussparungen(int area, const DQM* problem, int nAuss, double d, DQM_SCHNITT* sec) {
    for (int i = 0; i < nAuss; ++i) {
        if (AbstandAussparung(area, problem, i) <= 6.0 * d + 1e-5) {
            int red = 0;
            double lx = problem->AussLx[i], ly = problem->AussLy[i];
            if (problem->AussForm[i] == 2) ly = lx;
            AussparungSchatten(area, problem, problem->AussForm[i], problem->AussX[i], problem->AussY[i], lx, ly,
                               problem->AussDrehung[i], &sec->SchattenAnf[i], &sec->SchattenEnd[i], &red);
            sec->AussZaehlt[i] = 1;
        }
    }
}

// The perimeter opened at the free edges of situation class `klasse` (1 an edge at y = ye, 2 an
// edge at x = xe, 3 a corner): the parts beyond an edge run along it as free segments (kind 2).
void OeffneAnFreienRaendern(Kette& k, int klasse, const DQM_LASTFLAECHE& lf, double ha, double hb, double s, double xe,
                            double ye, double a1, double b1) {
    const double a = lf.a, b = lf.b;
    if (lf.Art == 1) {
        const double r = ha + s;
        k = Kette{};
        if (klasse == 2) {
            k.add(0, 0.0, r, xe, r);
            k.add(2, xe, r, xe, -r);
            k.add(0, xe, -r, 0.0, -r);
            k.add(1, 0.0, -r, r, 0.0);
            k.add(1, r, 0.0, 0.0, r);
        } else if (klasse == 1) {
            k.add(1, 0.0, r, -r, 0.0);
            k.add(0, -r, 0.0, -r, ye);
            k.add(2, -r, ye, r, ye);
            k.add(0, r, ye, r, 0.0);
            k.add(1, r, 0.0, 0.0, r);
        } else {
            k.add(0, 0.0, r, xe, r);
            k.add(2, xe, r, xe, ye);
            k.add(2, xe, ye, r, ye);
            k.add(0, r, ye, r, 0.0);
            k.add(1, r, 0.0, 0.0, r);
        }
    } else if (klasse == 2) {
        k.setEnd(1, xe, hb + s);
        k.frei(2, xe, hb + s, xe, hb);
        k.frei(3, xe, hb, xe, 0.0);
        k.frei(4, xe, 0.0, xe, -hb);
        k.frei(5, xe, -hb, xe, -hb - s);
        k.setAnf(6, xe, -hb - s);
        if (lf.Art == 2 && a1 < a && a >= b) {
            k.art[1] = 2;
            k.art[6] = 2;
        }
    } else if (klasse == 3) {
        k.setEnd(1, xe, hb + s);
        k.frei(2, xe, hb + s, xe, hb);
        k.frei(3, xe, hb, xe, 0.0);
        k.frei(4, xe, 0.0, xe, ye);
        k.frei(5, xe, ye, -ha, ye);
        k.frei(6, -ha, ye, 0.0, ye);
        k.frei(7, 0.0, ye, ha, ye);
        k.frei(8, ha, ye, ha + s, ye);
        k.setAnf(9, ha + s, ye);
        if (lf.Art == 3) {
            // The limited halves next to the two edges: the top side's left half runs to the
            // edge in x, the right side's lower half to the edge in y.
            if (a1 < a) k.art[1] = 2;
            if (b1 < b) k.art[9] = 2;
        }
    } else {  // class 1
        k.setEnd(4, -ha - s, ye);
        k.frei(5, -ha - s, ye, -ha, ye);
        k.frei(6, -ha, ye, 0.0, ye);
        k.frei(7, 0.0, ye, ha, ye);
        k.frei(8, ha, ye, ha + s, ye);
        k.setAnf(9, ha + s, ye);
    }
}

// The part of the perimeter that falls into the gap beside a wall (load area kind 4, wall length
// g): 2 s acos(g / 2 s) + b1 once s reaches half of g, zero before.
double Wandluecke(const DQM_LASTFLAECHE& lf, const DQM* problem, double s, double b1) {
    if (lf.Art != 4) return 0.0;
    const double g = problem->Wandlaenge;
    if (RundeDezimal(0.5 * g - s, 3) <= 0.0 && s > 0.0) return 2.0 * s * std::acos(std::min(1.0, g / (2.0 * s))) + b1;
    return 0.0;
}

}  // namespace

double RundschnittDIN1045neu(int area, const DQM* problem, const DQM_OPTION* /*options*/, double d, double s, int limit,
                             DQM_SCHNITT* sec) {
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    sec->Status = 0;
    if (lf.lsx > 0.0 && lf.lsy > 0.0 && lf.lsx < s && lf.lsy < s) sec->Status = 1;
    sec->uWandluecke = 0.0;
    const int nAuss = problem->Plattenart == 2 ? 0 : std::min(problem->nAussparungen, DQM_MAX_AUSSPARUNGEN);
    sec->d = d;
    sec->s = s;
    sec->xGekappt = sec->yGekappt = 0;
    for (int i = 0; i < DQM_MAX_AUSSPARUNGEN; ++i) {
        sec->SchattenAnf[i] = sec->SchattenEnd[i] = 0.0;
        sec->AussZaehlt[i] = 0;
    }
    const double a = lf.a, b = lf.b;
    const double lang = std::max(a, b), kurz = std::min(a, b);
    if (lf.Art == 5) return PolygonalerRundschnitt(problem, s, lang, kurz, sec);

    int klasse = 0;
    if (lf.Art == 3)
        klasse = 3;
    else if (lf.Art == 2 || lf.Art == 4)
        klasse = 2;
    else
        klasse = SituationsklasseSchnitt(area, problem, 2.0 * s);

    const bool kreis = lf.Art == 1;
    const double ha = a / 2.0, hb = (kreis ? a : b) / 2.0;
    Kette k = GeschlossenerRundschnitt(kreis, ha, hb, s);
    double a1 = lang, b1 = kurz;
    if (!kreis && limit) BegrenzeLastflaeche(k, a, b, d, s, &a1, &b1, sec);
    sec->aLang = lang;
    sec->bKurz = kurz;
    sec->a1 = a1;
    sec->b1 = b1;
    SchattenDerAussparungen(area, problem, nAuss, d, sec);

    const Kette geschlossen = k;
    const double uGeschlossen = LaengeRundschnitt(k.n(), k.art.data(), k.anf.data(), k.end.data(), k.mit.data(), nAuss,
                                                  sec->SchattenAnf, sec->SchattenEnd);

    // Free edges: the open perimeter counts only where it is shorter than the closed one.
    const double xe = -ha - lf.rx, ye = -hb - lf.ry;
    const bool randX = klasse == 2 || klasse == 3;
    const bool randY = klasse == 1 || klasse == 3;
    const bool endlich = (!randX || lf.rx < 1e99) && (!randY || lf.ry < 1e99);
    if (klasse != 0 && endlich) OeffneAnFreienRaendern(k, klasse, lf, ha, hb, s, xe, ye, a1, b1);
    double uLuecke = Wandluecke(lf, problem, s, b1);
    double u = (klasse != 0 && endlich ? LaengeRundschnitt(k.n(), k.art.data(), k.anf.data(), k.end.data(),
                                                           k.mit.data(), nAuss, sec->SchattenAnf, sec->SchattenEnd)
                                       : uGeschlossen) -
               uLuecke;
    if (!endlich || u > uGeschlossen) {
        k = geschlossen;
        klasse = 0;
        u = uGeschlossen;
        uLuecke = 0.0;
    }
    sec->uWandluecke = uLuecke;
    sec->Klasse = klasse;
    sec->u = u;
    sec->uOhneAuss =
        LaengeRundschnitt(k.n(), k.art.data(), k.anf.data(), k.end.data(), k.mit.data(), 0, nullptr, nullptr);
    UebernimmKette(sec, k);
    return u;
}

int PunktInRundschnitt(int /*area*/, const DQM* /*problem*/, double s, double x, double y) {
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    const double ha = lf.a / 2.0, hb = (lf.Art == 1 ? lf.a : lf.b) / 2.0;
    x = std::fabs(x);
    y = std::fabs(y);
    if (!(x < ha + s && y < hb + s)) return 0;
    if (x >= ha && y >= hb) return std::hypot(x - ha, y - hb) < s ? 1 : 0;
    return 1;
}

double FlaecheRundschnitt(int area, const DQM* problem, double s) {
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    const double a = lf.a, b = lf.b, rx = lf.rx, ry = lf.ry;
    const int klasse = SituationsklasseSchnitt(area, problem, 2.0 * s);
    double A;
    if (lf.Art == 5) {
        // The polygonal load area: the area inside its offset perimeter.  Without a closed form
        // for it, a mark of -1 would go into the deduction as a negative area and raise the
        // design load; the offset polygon gives the area itself.
        const int nS = static_cast<int>(std::min(problem->xLast.size(), problem->yLast.size()));
        std::vector<double> px, py;
        GetRundschnittPolygon(nS, problem->xLast.data(), problem->yLast.data(), s, px, py);
        if (px.size() < 3) return -1.0;
        A = PolygonFlaeche(static_cast<int>(px.size()), px.data(), py.data());
    } else if (lf.Art == 1) {
        const double voll = std::numbers::pi * (a / 2.0 + s) * (a / 2.0 + s);
        double kl = voll;
        if (klasse == 2)
            kl = (2.0 * s + a) * rx + std::numbers::pi / 2.0 * (a / 2.0 + s) * (a / 2.0 + s);
        else if (klasse == 3)
            kl = (a + rx + s) * (a + ry + s) - (1.0 - std::numbers::pi / 4.0) * s * s;
        else if (klasse == 1)
            kl = (2.0 * s + a) * ry + std::numbers::pi / 2.0 * (a / 2.0 + s) * (a / 2.0 + s);
        A = std::min(kl, voll);
    } else {
        const double voll = a * b + 2.0 * s * (a + b) + std::numbers::pi * s * s;
        double kl = voll;
        if (klasse == 2)
            kl = a * b + rx * b + (2.0 * rx + 2.0 * a + b) * s + std::numbers::pi / 2.0 * s * s;
        else if (klasse == 3)
            kl = a * b + rx * b + (rx + a) * ry + (rx + a + b + ry) * s + std::numbers::pi / 4.0 * s * s;
        else if (klasse == 1)
            kl = a * b + ry * a + (2.0 * ry + 2.0 * b + a) * s + std::numbers::pi / 2.0 * s * s;
        A = std::min(kl, voll);
    }
    // Openings inside the perimeter.
    const int nAuss = std::min(problem->nAussparungen, DQM_MAX_AUSSPARUNGEN);
    for (int i = 0; i < nAuss; ++i) {
        const double x = problem->AussX[i], y = problem->AussY[i];
        const double lx = problem->AussLx[i], ly = problem->AussLy[i];
        if (problem->AussForm[i] == 2) {
            const double D = lx;
            double f = 0.0;
            if (PunktInRundschnitt(area, problem, s - D / 2.0, x, y))
                f = 1.0;
            else if (PunktInRundschnitt(area, problem, s, x, y))
                f = 0.75;
            else if (PunktInRundschnitt(area, problem, s + D / 2.0, x, y))
                f = 0.25;
            A -= std::numbers::pi * (D / 2.0) * (D / 2.0) * f;
        } else {
            static const double off[3] = {-0.38729833462074, 0.0, 0.38729833462074};
            double w = 0.0;
            for (int ix = 0; ix < 3; ++ix) {
                for (int iy = 0; iy < 3; ++iy) {
                    const int aussen = (ix != 1) + (iy != 1);
                    const double g = aussen == 2 ? 0.07716049382716 : aussen == 1 ? 0.12345679012346 : 0.19753086419753;
                    if (PunktInRundschnitt(area, problem, s, x + off[ix] * lx, y + off[iy] * ly)) w += g;
                }
            }
            A -= lx * ly * w;
        }
    }
    return A;
}

// ---------------------------------------------------------------------------------------------
// Soil pressure inside the perimeter

double GetSigmaBodenFundament(int standard, int /*area*/, const DQM* problem, double s, double V, double Mx, double My,
                              double g) {
    const int nF = static_cast<int>(std::min(problem->xFundament.size(), problem->yFundament.size()));
    const int nS = static_cast<int>(std::min(problem->xLast.size(), problem->yLast.size()));
    if (nF < 3 || nS < 3) return -1.0;
    double xS = 0.0, yS = 0.0, xF = 0.0, yF = 0.0;
    PolygonSchwerpunkt(nS, problem->xLast.data(), problem->yLast.data(), &xS, &yS);
    PolygonSchwerpunkt(nF, problem->xFundament.data(), problem->yFundament.data(), &xF, &yF);
    std::vector<double> fx(nF), fy(nF);
    for (int i = 0; i < nF; ++i) {
        fx[i] = problem->xFundament[i] - xS;
        fy[i] = problem->yFundament[i] - yS;
    }
    const double AF = PolygonFlaeche(nF, fx.data(), fy.data());
    const double G = AF * g;
    const double N = V + G;
    const double Mx1 = (yF - yS) * G + Mx;
    const double My1 = (xS - xF) * G - My;
    double e0 = 0.0, gx = 0.0, gy = 0.0, sk = 0.0;
    if (Eps0(nF, fx.data(), fy.data(), N, Mx1, My1, &e0, &gx, &gy, &sk) != 0) return -1.0;
    std::vector<double> px, py;
    if (standard == 1) {
        std::vector<double> lx(nS), ly(nS);
        for (int i = 0; i < nS; ++i) {
            lx[i] = problem->xLast[i] - xS;
            ly[i] = problem->yLast[i] - yS;
        }
        GetRundschnittPolygon(nS, lx.data(), ly.data(), s, px, py);
    } else {
        px.assign(64, 0.0);
        py.assign(64, 0.0);
        KreisPolygon(s, 0.0, 0.0, 64, px.data(), py.data());
    }
    const int nP = static_cast<int>(px.size());
    if (nP < 3) return -1.0;
    double NP = 0.0, MxP = 0.0, MyP = 0.0;
    Schnittgr0(nP, px.data(), py.data(), e0, gx, gy, sk, &NP, &MxP, &MyP);
    const double AP = PolygonFlaeche(nP, px.data(), py.data());
    if (AP <= 0.0) return -1.0;
    const double sm = NP / AP - g;
    return sm < 0.0 ? 0.0 : sm;
}

// ---------------------------------------------------------------------------------------------
// Resistance and punching reinforcement

namespace {

double cFaktor(const DQM* p) { return zustand().Ausgabe2008 ? 0.21 / p->gamma_c : 0.14; }

double eta1(const DQM* p) { return Eta1Leichtbeton(p->Beton.Dichte > 0.0 ? p->Beton.Dichte : 2200.0); }

double stahlfaktor(const DQM* p) { return std::min(1.0, 0.5 * (1.0 + p->Stahl.fyk / 1000.0 / 500.0)); }

double round1(double x) { return RundeDezimal(x, 1); }

double verhaeltnis(double r, double e) {
    const double n = round1(e);
    if (n <= 1e-5) return 1e100;
    return round1(r) / n;
}

// Number of leg groups of diameter ds for the area A.
int gruppen(double A, double ds, int legs) {
    if (legs < 1) legs = 1;
    int n = A > 0.0 ? AnzahlStaebe(A, ds) : 0;
    n = (n + legs - 1) / legs * legs;
    return n / legs;
}

double rhoErf(const DQM* p, double v, double k, double d, double sigmacd, double kappa) {
    const double fck = p->Beton.fck / 1000.0;
    const double x = (v / 1000.0 / (k * d) + 0.12 * sigmacd / 1000.0) / (cFaktor(p) * eta1(p) * stahlfaktor(p) * kappa);
    return x * x * x / (100.0 * fck);
}

}  // namespace

double VRdctDIN1045neu(const DQM* p, double d, double rho, double kappa, double sigmacd) {
    const double fck = p->Beton.fck / 1000.0;
    return d * (1000.0 * cFaktor(p) * eta1(p) * stahlfaktor(p) * kappa * std::cbrt(100.0 * rho * fck) - 0.12 * sigmacd);
}

double VRdsySchraegstaebe(int /*area*/, const DQM* problem, double As, double alpha, double u) {
    return 1.3 * problem->Stahl.fyk * As * std::sin(alpha * std::numbers::pi / 180.0) / (u * problem->gamma_s);
}

namespace {

int BemessungSchraegstaebe(int area, const DQM* p, double Vcrit, double Vdyn, double vRdct, DQM_SCHNITT* sec,
                           const DQM_OPTION* o, DQM_ERGEBNIS_NEU* r) {
    const double dq = DurchstNutzhoehe(0.0);
    const double u = sec->u;
    const double sa = std::sin(o->alphaSchraeg * std::numbers::pi / 180.0);
    sec->vEd = u > 0.0 ? Vcrit / u : 0.0;
    sec->vEddyn = u > 0.0 ? Vdyn / u : 0.0;
    const double fyk = p->Stahl.fyk;
    sec->Asw = std::max(0.0, (sec->vEd - vRdct) * u * p->gamma_s / (1.3 * fyk * sa));
    sec->AswDyn = o->DeltaSigmaSw < 1e99 && o->DeltaSigmaSw >= 1e-5
                      ? std::max(0.0, (sec->vEddyn - vRdct) * u / (1.3 * o->DeltaSigmaSw * sa))
                      : 0.0;
    sec->AswMin = std::max(0.0, r->rhoWmin * dq * u / sa);
    r->SummeAsw += sec->Asw;
    const double Amax = std::max({sec->Asw, sec->AswDyn, sec->AswMin});
    const int legs = std::max(1, o->Schnitte);
    sec->n = gruppen(Amax, r->ds, legs);
    sec->AsVorh = AsStaebe(sec->n * legs, r->ds);
    if (o->BewWahl && r->dAs < 0.0) {
        if (BEWWAHLPOS* pos = position(DQM_POS_SCHRAEG)) {
            pos->name.clear();
            pos->as_erf = Amax;
            pos->dm_max = r->dsGrenz;
            BewWahlBerechnen(1, pos, &Amax, 0);
            if (pos->anzahl > 0) {
                sec->n = std::max(sec->n, pos->anzahl);
                r->ds = StabDurchmesser(pos->dm_index);
                sec->AsVorh = AsStaebe(sec->n * legs, r->ds);
            } else {
                sec->AsVorh = -1.0;
            }
        }
    }
    // Outer section of the bent-up bar range.
    const double lw = o->lwFaktor * zustand().Lf.dm;
    const double sa2 = 1.5 * dq + lw;
    const double da = DurchstNutzhoehe(sa2);
    const double ua = RundschnittDIN1045neu(area, p, o, da, sa2, 1, &r->SchraegAussen);
    double vEda = ua > 0.0 ? Vcrit / ua : 0.0;
    const double beta = r->beta;
    const double betaRed = beta <= 1.1 ? beta : std::max(beta / (1.0 + 0.1 * lw / da), 1.1);
    r->betaRed = betaRed;
    if (beta > 0.0) vEda *= betaRed / beta;
    r->SchraegAussen.vEd = vEda;
    const double ka = 1.0 - 0.29 * lw / (3.5 * dq);
    r->SchraegAussen.kappa = ka;
    r->SchraegAussen.kappaCal = std::max(ka, 0.71);
    r->vRdcta = r->SchraegAussen.kappaCal * vRdct;
    auto v2 = [](double a, double b) {
        const double n = RundeDezimal(b, 2);
        return n <= 1e-5 ? 1e100 : RundeDezimal(a, 2) / n;
    };
    r->VerhSchraeg = std::min(v2(r->vRdsy, sec->vEd), v2(r->vRdcta, vEda));
    return 0;
}

void rundeAufSchnitte(int& n, int legs) {
    if (legs < 1) legs = 1;
    n = (n + legs - 1) / legs;
}

int BemessungBuegelreihen(int area, const DQM* p, const DQM_OPTION* o, double Vcrit, double Vdyn, double vRdc,
                          double sw, double ds, int legs, DQM_ERGEBNIS_NEU* r) {
    const double dq = DurchstNutzhoehe(0.0);
    const double fyd = p->Stahl.fyk / p->gamma_s;
    const double dsig = o->DeltaSigmaSw;
    double s0;
    if (o->ErsteReiheRegel == 2)
        s0 = o->ErsteReiheFaktor * dq;
    else
        s0 = r->Kompakt ? 0.3 * dq : 0.5 * dq;
    legs = std::max(1, legs);
    r->Schnitte = legs;
    r->ds = ds;
    int ergebnis = 0;
    int nReihen = 0;
    bool aussenVerlassen = false;
    auto reihe = [&](DQM_SCHNITT& q, double sk, double t, double dk, double Asw) {
        q.n = 0;
        const double nmin = std::ceil(q.u / (1.5 * dk) - 1e-9);
        // The tangential spacing gives a count of legs along the perimeter; n counts stirrups
        // of `legs` legs each, so the minimum is compared in stirrups in every run.
        q.nMin = static_cast<int>(nmin);
        rundeAufSchnitte(q.nMin, legs);
        (void)sk;
        (void)t;
        const double Amax = std::max({Asw, q.AswDyn, q.AswMin, 0.0});
        q.n = gruppen(Amax, ds, legs);
        q.nMinMassg = 0;
        if (q.n < q.nMin) {
            q.n = q.nMin;
            q.nMinMassg = 1;
        }
        q.AsVorh = AsStaebe(legs * q.n, ds);
    };
    for (int kR = 0; kR < DQM_MAX_BUEGELREIHEN; ++kR) {
        const double sk = s0 + kR * sw;
        const double dk = DurchstNutzhoehe(sk);
        const double t = kR == 0 ? dq : sw;
        DQM_SCHNITT& q = r->Reihe[kR];
        const double uk = RundschnittDIN1045neu(area, p, o, dk, sk, 1, &q);
        q.vEd = uk > 0.0 ? Vcrit / uk : 0.0;
        q.vEddyn = uk > 0.0 ? Vdyn / uk : 0.0;
        const double ks = 0.7 + 0.3 * (dk * 1000.0 - 400.0) / 400.0;
        q.kappa = ks;
        q.kappaCal = std::clamp(ks, 0.7, 1.0);
        q.Asw = std::max(0.0, (q.vEd - vRdc) * uk * t / (q.kappaCal * fyd * dk));
        r->SummeAsw += q.Asw;
        q.AswDyn =
            dsig >= 1e-5 && dsig < 1e99 ? std::max(0.0, (q.vEddyn - vRdc) * uk * t / (dsig * q.kappaCal * dk)) : 0.0;
        q.AswMin = r->rhoWmin * uk * t;
        reihe(q, sk, t, dk, q.Asw);
        nReihen = kR + 1;
        // Outer perimeter after the row.
        const double sa = sk + 1.5 * dk;
        const double ua = RundschnittDIN1045neu(area, p, o, dk, sa, 1, &r->Aussen);
        if (p->Plattenart == 2 && RundeDezimal(sa - p->aRmin, 4) > 0.0) {
            r->Aussen.Status = RundeDezimal(sa - p->aRmax, 4) < 0.0 ? 2 : 1;
            aussenVerlassen = true;
            break;
        }
        double vEda = ua > 0.0 ? Vcrit / ua : 0.0;
        const double beta = r->beta;
        const double betaRed = beta <= 1.1 ? beta : std::max(beta / (1.0 + 0.1 * sk / dk), 1.1);
        r->betaRed = betaRed;
        if (beta > 0.0) vEda *= betaRed / beta;
        r->Aussen.vEd = vEda;
        const double ka = 1.0 - 0.29 * sk / (3.5 * dk);
        r->Aussen.kappa = ka;
        r->Aussen.kappaCal = std::max(ka, 0.71);
        r->vRdctAussen = r->Aussen.kappaCal * vRdc;
        if (RundeDezimal(r->vRdctAussen - vEda, 2) > 0.0) break;
        if (kR == DQM_MAX_BUEGELREIHEN - 1) ergebnis = 1;
    }
    r->nReihen = nReihen;
    if (nReihen == 1) {
        // A single row always comes with a second row of minimum reinforcement.
        const double d0 = DurchstNutzhoehe(s0);
        const double s1 = aussenVerlassen ? s0 + (p->aRmin - s0) / 2.0 : s0 + 0.75 * d0;
        const double d1 = DurchstNutzhoehe(s1);
        DQM_SCHNITT& q = r->Reihe[1];
        const double u1 = RundschnittDIN1045neu(area, p, o, d1, s1, 1, &q);
        q.vEd = u1 > 0.0 ? Vcrit / u1 : 0.0;
        q.Asw = 0.0;
        q.AswDyn = 0.0;
        q.AswMin = (s1 - s0) * r->rhoWmin * u1;
        reihe(q, s1, s1 - s0, d1, 0.0);
    }
    // Bar choice of the rows.
    if (o->BewWahl && r->dAs < 0.0 && r->dAsMax != -1.0 && position(DQM_POS_REIHE1)) {
        const int nPos = std::max(2, nReihen);
        std::vector<double> erf(nPos);
        for (int i = 0; i < nPos; ++i) {
            BEWWAHLPOS* pos = position(DQM_POS_REIHE1 + i);
            const DQM_SCHNITT& q = r->Reihe[i];
            char name[64];
            std::snprintf(name, sizeof name, "%d. Bügelreihe (lw = %.1f cm)", i + 1, inCm(q.s));
            pos->name = name;
            erf[i] = std::max({q.Asw, q.AswDyn, q.AswMin});
            pos->as_erf = erf[i];
            // The chosen bars keep to the diameter limit of the punching reinforcement.
            pos->dm_max = r->dsGrenz;
        }
        BewWahlBerechnen(nPos, position(DQM_POS_REIHE1), erf.data(), 0);
        BEWWAHLPOS* p1 = position(DQM_POS_REIHE1);
        r->ds = StabDurchmesser(p1->dm_index);
        const int gew = p1->schnitte > 0 ? p1->schnitte : 1;
        r->Schnitte = gew;
        for (int i = 0; i < nPos; ++i) {
            BEWWAHLPOS* pos = position(DQM_POS_REIHE1 + i);
            DQM_SCHNITT& q = r->Reihe[i];
            const double dk = DurchstNutzhoehe(q.s);
            int nmin = static_cast<int>(std::ceil(q.u / (1.5 * dk) - 1e-9));
            rundeAufSchnitte(nmin, gew);
            q.nMin = nmin;
            q.n = std::max(pos->anzahl, nmin);
            if (pos->anzahl < q.n) pos->anzahl = q.n;
            q.AsVorh = pos->anzahl > 0 ? AsStaebe(q.n * gew, r->ds) : -1.0;
        }
    }
    return ergebnis;
}

}  // namespace

namespace {

// What the steps of the punching check of one load area hand on to each other.
struct Nachweisschritt {
    double dq = 0.0;                 // effective depth at the load area
    double scrit = 0.0;              // distance of the critical perimeter, 1.5 d
    double dcrit = 0.0;              // effective depth at the governing perimeter
    double ucrit = 0.0;              // length of the critical perimeter (its part on a footing)
    int xcut = 0, ycut = 0;          // the governing perimeter is cut along x, along y
    int gov = 0;                     // the governing section: 0 the critical one, 2 the reduced one
    double ugov = 0.0;               // its length
    double Vcrit = 0.0, Vdyn = 0.0;  // the shear force it takes, static and dynamic
    double vEd = 0.0;                // the shear force per length on it
    double kap = 0.0;                // kappa, at most 2
    double rhox = 0.0, rhoy = 0.0;   // the ratios of the longitudinal reinforcement
    double vRdcRows = 0.0;           // the concrete's resistance the reinforcement is designed from
    bool haeltVRdct = false;         // v_Ed <= k v_Rd,ct (unrounded)
    bool haeltVRdmax = false;        // v_Ed <= v_Rd,max (unrounded)
};

// The resistance carries the acting shear: v_Ed <= v_Rd (DIN 1045-1, 10.5.4), decided on the
// values as computed.  The printed ratio is that of the values to 0.1 kN/m, whose rounding could
// pass a shear up to 0.05 kN/m above the resistance, or fail one below it; a tolerance of 1e-9
// keeps a resistance equal to the shear from failing on the last bit.
bool traegt(double vRd, double vEd) { return vEd <= 1e-5 || vRd >= vEd * (1.0 - 1e-9); }

// The critical perimeter at 1.5 d with and without the limits of an extended load area, its part
// on a compact footing whose edge is nearer, and the reduced sections of a compact footing.
void KritischeSchnitte(int area, const DQM* p, const DQM_OPTION* o, DQM_ERGEBNIS_NEU* r, Nachweisschritt& n) {
    n.dq = DurchstNutzhoehe(0.0);
    n.scrit = 1.5 * n.dq;
    r->Schnitt[0].s = n.scrit;
    n.dcrit = DurchstNutzhoehe(n.scrit);
    n.ucrit = RundschnittDIN1045neu(area, p, o, n.dcrit, n.scrit, 1, &r->Schnitt[0]);
    RundschnittDIN1045neu(area, p, o, n.dcrit, n.scrit, 0, &r->Schnitt[1]);
    // A compact single footing whose edge lies nearer than 1.5 d: the critical perimeter leaves the
    // footing.  At such a free edge it runs straight to the edge (DIN 1045-1, 10.5.2, Bild 39, as
    // at the free edges of a slab), and nothing along the edge counts.  Its length on the footing is
    // the u_crit of the increase u_crit/u_crit,red, which stays at least 1.2.
    r->Schnitt[0].uFundament = -1.0;
    r->Schnitt[0].FundamentRand = 0;
    if (p->Plattenart == 2 && r->Kompakt && (p->Art[area] == 0 || p->Art[area] == 1) &&
        RundeDezimal(p->aRmin - n.scrit, 4) < 0.0) {
        const int nS = static_cast<int>(std::min(p->xLast.size(), p->yLast.size()));
        const int nF = static_cast<int>(std::min(p->xFundament.size(), p->yFundament.size()));
        double xs = 0.0, ys = 0.0;
        if (nS >= 3) PolygonSchwerpunkt(nS, p->xLast.data(), p->yLast.data(), &xs, &ys);
        if (nS >= 3 && nF >= 3) {
            n.ucrit = LaengeRundschnittAmFreienRand(r->Schnitt[0], xs, ys, nF, p->xFundament.data(),
                                                    p->yFundament.data(), &r->Schnitt[0].FundamentRand);
            r->Schnitt[0].uFundament = n.ucrit;
        }
    }
    n.xcut = r->Schnitt[0].xGekappt;
    n.ycut = r->Schnitt[0].yGekappt;
    n.gov = 0;
    if (r->Kompakt) {
        const double sr = r->Schnitt[2].s;
        n.dcrit = DurchstNutzhoehe(sr);
        RundschnittDIN1045neu(area, p, o, n.dcrit, sr, 1, &r->Schnitt[2]);
        RundschnittDIN1045neu(area, p, o, n.dcrit, sr, 0, &r->Schnitt[3]);
        n.xcut = r->Schnitt[2].xGekappt;
        n.ycut = r->Schnitt[2].yGekappt;
        n.gov = 2;
    }
}

// The shear force on the governing perimeter: where it was cut, the part over the cut-off length
// (weighted by kQ) goes to the intermediate regions; per length on the sections.
void Querkraft(int area, const DQM* p, const DQM_OPTION* o, double VEdcal, double VEddyn, DQM_ERGEBNIS_NEU* r,
               Nachweisschritt& n) {
    const DQM_SCHNITT& G = r->Schnitt[n.gov];
    n.ugov = G.u;
    n.Vcrit = VEdcal;
    n.Vdyn = VEddyn;
    r->VEdQ = 0.0;
    if (o->kQ > 0.001 && (n.xcut || n.ycut)) {
        DQM_SCHNITT tmp;
        const double uFull = RundschnittDIN1045neu(area, p, o, n.dcrit, G.s, 0, &tmp);
        const double q = n.ugov / ((uFull - n.ugov) * o->kQ + n.ugov);
        n.Vcrit = q * VEdcal;
        r->VEdQ = VEdcal - n.Vcrit;
        n.Vdyn = q * VEddyn;
    }
    r->Schnitt[0].vEd = n.ucrit > 0.0 ? n.Vcrit / n.ucrit : 0.0;
    if (r->Kompakt) r->Schnitt[2].vEd = r->Schnitt[2].u > 0.0 ? n.Vcrit / r->Schnitt[2].u : 0.0;
    n.vEd = G.vEd;
}

// The factors of the concrete, kappa = 1 + sqrt(200/d) (at most 2) and the largest ratio of the
// longitudinal reinforcement that counts.
void Betonbeiwerte(const DQM* p, DQM_ERGEBNIS_NEU* r, Nachweisschritt& n) {
    r->eta1 = eta1(p);
    r->Stahlfaktor = stahlfaktor(p);
    const double kappa = 1.0 + std::sqrt(200.0 / (n.dq * 1000.0));
    r->Schnitt[0].kappa = kappa;
    r->Schnitt[0].kappaCal = std::min(kappa, 2.0);
    n.kap = r->Schnitt[0].kappaCal;

    const double fcd = p->Beton.alpha * p->Beton.fck / p->gamma_c;
    const double fyd = p->Stahl.fyk / p->gamma_s;
    const bool neu = zustand().Ausgabe2008 != 0;
    r->rhoLmax = neu ? std::min(0.02, 0.5 * fcd / fyd)
                     : std::min(0.02, 0.4 * fcd / ((p->Beton.alpha > 0.0 ? p->Beton.alpha : 1.0) * fyd));
}

// The widths of the critical zone (on a footing up to its edges) and the ratios of the
// longitudinal reinforcement in them.
void Bewehrungsgrad(int area, const DQM* p, const DQM_OPTION* o, DQM_ERGEBNIS_NEU* r, Nachweisschritt& n) {
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    if (p->Plattenart == 2) {
        double fx0, fy0, fx1, fy1, sx0, sy0, sx1, sy1;
        const int nF = static_cast<int>(p->xFundament.size()), nS = static_cast<int>(p->xLast.size());
        Umgebungsrechteck(nF, p->xFundament.data(), p->yFundament.data(), &fx0, &fy0, &fx1, &fy1);
        Umgebungsrechteck(nS, p->xLast.data(), p->yLast.data(), &sx0, &sy0, &sx1, &sy1);
        const double aE = p->a[area], bE = p->Art[area] == 1 ? p->a[area] : p->b[area];
        r->bxcrit = aE + std::min(n.scrit, fx1 - sx1) + std::min(n.scrit, sx0 - fx0);
        r->bycrit = bE + std::min(n.scrit, fy1 - sy1) + std::min(n.scrit, sy0 - fy0);
        n.rhox = r->bycrit > 0.0 ? o->asx / (r->bycrit * n.dq) : 0.0;
        n.rhoy = r->bxcrit > 0.0 ? o->asy / (r->bxcrit * n.dq) : 0.0;
    } else {
        const DQM_SCHNITT& G = r->Schnitt[n.gov];
        r->bxcrit = lf.a + 2.0 * G.s;
        r->bycrit = lf.b + 2.0 * G.s;
        n.rhox = o->asx / n.dq;
        n.rhoy = o->asy / n.dq;
    }
    r->rhoL = std::sqrt(std::max(0.0, n.rhox * n.rhoy));
    r->rhoLcal = std::min(r->rhoL, r->rhoLmax);
}

// The resistance without shear reinforcement, raised by k on a compact footing, its ratio to the
// acting shear, and the minimum ratio of shear reinforcement.
void TragfaehigkeitOhneBewehrung(const DQM* p, double sigmacd, DQM_ERGEBNIS_NEU* r, Nachweisschritt& n) {
    r->vRdct = VRdctDIN1045neu(p, n.dq, r->rhoLcal, n.kap, sigmacd);
    if (r->Kompakt) {
        r->k = std::max(r->Schnitt[2].u > 0.0 ? n.ucrit / r->Schnitt[2].u : 1.0, 1.2);
    } else {
        r->k = 1.0;
    }
    r->kvRdct = r->k * r->vRdct;
    r->vRdmax = 1.5 * r->k * r->vRdct;
    n.haeltVRdct = traegt(r->kvRdct, n.vEd);
    r->Verhaeltnis = verhaeltnis(r->kvRdct, n.vEd);
    // The ratio is formed from the values rounded to 0.1 kN/m: a plate that does not carry the load
    // may give 0.997 or 281.8/281.8, which would be listed as 1.00 beside its additional bars.  A
    // failing ratio is rounded down there, so that the list never shows a failure as 1.00.
    if (!n.haeltVRdct && RundeDezimal(r->Verhaeltnis, 2) >= 1.0) r->Verhaeltnis = 0.99;
    n.haeltVRdmax = traegt(r->vRdmax, n.vEd);
    n.vRdcRows = r->vRdct;

    r->rhoWmin =
        0.6 * 0.16 * FctmBeton(p->Beton.fck, p->Beton.Dichte > 0.0 ? p->Beton.Dichte : 2200.0) / p->Stahl.fyk * r->eta1;
}

// The bars chosen for an additional longitudinal reinforcement in x and y.
void WaehleLaengsbewehrung(BEWWAHLPOS* px, double asx, double asy) {
    px[0].name = "in x-Richtung";
    px[1].name = "in y-Richtung";
    px[0].kommentar = px[1].kommentar = "zusätzlich im krit. Rundschnitt zu verteilen";
    const double erf[2] = {asx, asy};
    px[0].as_erf = erf[0];
    px[1].as_erf = erf[1];
    BewWahlBerechnen(2, px, erf, 0);
}

// With the longitudinal option: the ratio that carries the shear without shear reinforcement and
// the additional reinforcement it needs, where it lies between the present and the largest one.
void ZusaetzlicheLaengsbewehrung(const DQM* p, const DQM_OPTION* o, double sigmacd, DQM_ERGEBNIS_NEU* r,
                                 const Nachweisschritt& n) {
    if (!o->LaengsOption) return;
    r->rhoLerf = rhoErf(p, n.vEd, r->k, n.dq, sigmacd, n.kap);
    // Decided on the ratios as computed: a ratio of v_Rd,ct/v_Ed just below 1 needs a rho_l,erf
    // that differs from rho_l in the fifth decimal only, and gets its (small) additional bars.
    if (r->rhoLerf <= r->rhoLmax && r->rhoLerf > r->rhoLcal) {
        r->dAs = (r->rhoLerf - r->rhoL) * n.dq;
        r->dAsx = std::max(0.0, r->rhoLerf - n.rhox) * r->bycrit * n.dq;
        r->dAsy = std::max(0.0, r->rhoLerf - n.rhoy) * r->bxcrit * n.dq;
        if (o->BewWahl && position(DQM_POS_LAENGS_X))
            WaehleLaengsbewehrung(position(DQM_POS_LAENGS_X), r->dAsx, r->dAsy);
    }
}

// The largest bar diameter for the shear reinforcement (the stirrup rows are designed with it,
// whatever bars the bent-up bars choose); -1, with the line in the list and the chosen bars given
// up, when the effective depth is too small for any.
double Stabdurchmesser(const DQM_OPTION* o, DQM_ERGEBNIS_NEU* r) {
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    r->dsGrenz = (o->BewArt == 1 ? 0.08 : 0.05) * lf.dm;
    double ds = StabDmKleinerNorm(r->dsGrenz);
    if (ds < 0.0) {
        listeZeile(" >>> zul. Stabdurchmesser nicht ermittelbar, da statische Nutzhöhe zu klein ! <<<\n");
        positionLoeschen(DQM_POS_LAENGS_MAX_X);
        positionLoeschen(DQM_POS_LAENGS_MAX_Y);
        positionLoeschen(DQM_POS_SCHRAEG);
        positionLoeschen(DQM_POS_REIHE1);
        return -1.0;
    }
    ds = std::min(ds, o->dsMax);
    r->ds = ds;
    return ds;
}

// v_Rd,max: where it does not suffice, the longitudinal reinforcement that lets it suffice (for
// 2/3 of the shear) and the concrete's resistance with it, which the reinforcement rows then use.
void NachweisVRdmax(const DQM* p, const DQM_OPTION* o, double sigmacd, DQM_ERGEBNIS_NEU* r, Nachweisschritt& n) {
    r->VerhMax = verhaeltnis(r->vRdmax, n.vEd);
    if (n.haeltVRdmax) {
        r->dAsMax = 0.0;
        return;
    }
    r->rhoLerfMax = rhoErf(p, 2.0 / 3.0 * n.vEd, r->k, n.dq, sigmacd, n.kap);
    if (r->rhoLerfMax > r->rhoLmax || r->rhoLerfMax <= r->rhoLcal) {
        r->dAsMax = -1.0;
        return;
    }
    r->dAsMax = (r->rhoLerfMax - r->rhoL) * n.dq;
    r->dAsxMax = std::max(0.0, r->rhoLerfMax - n.rhox) * r->bycrit * n.dq;
    r->dAsyMax = std::max(0.0, r->rhoLerfMax - n.rhoy) * r->bxcrit * n.dq;
    if (o->BewWahl && r->dAs == -1.0 && position(DQM_POS_LAENGS_MAX_X))
        WaehleLaengsbewehrung(position(DQM_POS_LAENGS_MAX_X), r->dAsxMax, r->dAsyMax);
    r->vRdctMax = VRdctDIN1045neu(p, n.dq, r->rhoLerfMax, n.kap, sigmacd);
    n.vRdcRows = r->vRdctMax;
}

// Bent-up bars (designed, kind 1, or given, kind 2) within 0.5 d; false when they carry the
// shear alone, so that no stirrup rows are needed.
bool Schraegstaebe(int area, const DQM* p, const DQM_OPTION* o, DQM_ERGEBNIS_NEU* r, const Nachweisschritt& n) {
    if (o->BewArt != 1 && o->BewArt != 2) return true;
    const double s05 = 0.5 * n.dq;
    const double u05 = RundschnittDIN1045neu(area, p, o, n.dq, s05, 1, &r->Schraeg);
    const double Ag = o->BewArt == 2 ? o->AsSchraeg : 1e100;
    r->vRdsy = Ag < 1e99 && u05 > 0.0
                   ? Ag * 1.3 * p->Stahl.fyk * std::sin(o->alphaSchraeg * std::numbers::pi / 180.0) / (p->gamma_s * u05)
                   : (u05 > 0.0 ? 1e100 : 0.0);
    if (o->BewArt == 1) {
        // Designed bent-up bars: the resistance is that of the required area.
        r->vRdsy = 0.0;
    }
    BemessungSchraegstaebe(area, p, n.Vcrit, n.Vdyn, n.vRdcRows, &r->Schraeg, o, r);
    if (o->BewArt == 1) {
        // Bars designed for the required area carry the section; the ratio is that of
        // the outer section of the range.
        const double nenner = RundeDezimal(r->SchraegAussen.vEd, 2);
        r->VerhSchraeg = nenner <= 1e-5 ? 1e100 : RundeDezimal(r->vRdcta, 2) / nenner;
    }
    if (r->VerhSchraeg > 0.999) {
        r->nReihen = 0;
        return false;
    }
    if (o->BewArt == 2) {
        r->Schraeg.Asw = o->AsSchraeg;
    } else {
        r->vRdsy = 0.0;
        positionLoeschen(DQM_POS_SCHRAEG);
    }
    return true;
}

// The stirrup rows; false, with the line in the list and the chosen bars given up, when the
// largest number of rows does not carry the shear and no longitudinal reinforcement helps.
bool Buegelreihen(int area, const DQM* p, const DQM_OPTION* o, double ds, DQM_ERGEBNIS_NEU* r,
                  const Nachweisschritt& n) {
    const int fehl =
        BemessungBuegelreihen(area, p, o, n.Vcrit, n.Vdyn, n.vRdcRows, o->swFaktor * n.dcrit, ds, o->Schnitte, r);
    if (!fehl || r->dAs != -1.0) return true;
    char z[120];
    std::snprintf(z, sizeof z, " >>> Max. Anz. von Bewehrungsreihen (%d) reicht nicht aus ! <<<\n",
                  DQM_MAX_BUEGELREIHEN);
    listeZeile(z);
    positionLoeschen(DQM_POS_LAENGS_MAX_X);
    positionLoeschen(DQM_POS_LAENGS_MAX_Y);
    positionLoeschen(DQM_POS_REIHE1);
    return false;
}

// The design where the concrete alone does not carry: additional longitudinal reinforcement,
// v_Rd,max, bent-up bars and stirrup rows; 1 when the design cannot be done (the list says why).
int Durchstanzbewehrung(int area, const DQM* p, const DQM_OPTION* o, double sigmacd, DQM_ERGEBNIS_NEU* r,
                        Nachweisschritt& n) {
    r->dAs = -1.0;
    ZusaetzlicheLaengsbewehrung(p, o, sigmacd, r, n);
    const double ds = Stabdurchmesser(o, r);
    if (ds < 0.0) return 1;
    NachweisVRdmax(p, o, sigmacd, r, n);
    if (Schraegstaebe(area, p, o, r, n) && !Buegelreihen(area, p, o, ds, r, n)) return 1;
    return 0;
}

// The status of the check: 0 without shear reinforcement, 1 with additional longitudinal
// reinforcement, 2 with shear reinforcement, 3 not possible.
void SetzeStatus(const DQM_OPTION* o, DQM_ERGEBNIS_NEU* r, const Nachweisschritt& n) {
    if (n.haeltVRdct)
        r->Status = 0;
    else if (r->dAs != -1.0 && o->LaengsOption)
        r->Status = 1;
    else if (n.haeltVRdmax || r->dAsMax != -1.0)
        r->Status = 2;
    else
        r->Status = 3;
}

// The shear force over the cut-off parts of the perimeter, checked in the intermediate regions.
void Zwischenbereiche(int area, const DQM* p, const DQM_OPTION* o, double sigmacdx, double sigmacdy,
                      const DQM_ERGEBNIS_NEU* r, const Nachweisschritt& n) {
    if (!(r->VEdQ > 0.001 && (n.xcut || n.ycut))) return;
    const DQM_LASTFLAECHE& lf = zustand().Lf;
    DQM_SCHNITT tmp;
    const double uf = RundschnittDIN1045neu(area, p, o, n.dcrit, r->Schnitt[n.gov].s, 0, &tmp);
    const double vEdQ = uf - n.ugov > 0.0 ? r->VEdQ / (uf - n.ugov) : 0.0;
    const int fallB = lf.FallB ? 2 : 0;
    const bool fund = p->Plattenart == 2;
    if (n.ycut) QuerkraftZwischenbereich(0 + fallB, p, o, vEdQ, sigmacdx, fund ? o->asx : o->asx);
    if (n.xcut) QuerkraftZwischenbereich(1 + fallB, p, o, vEdQ, sigmacdy, fund ? o->asy : o->asy);
}

}  // namespace

int DurchstanzNachweisDIN1045neu(int area, const DQM* p, double VEdcal, double VEddyn, double sigmacdx, double sigmacdy,
                                 const DQM_OPTION* o, DQM_ERGEBNIS_NEU* r) {
    const double sigmacd = 0.5 * (sigmacdx + sigmacdy);
    r->sigmacd = sigmacd;
    Nachweisschritt n;
    KritischeSchnitte(area, p, o, r, n);
    Querkraft(area, p, o, VEdcal, VEddyn, r, n);
    Betonbeiwerte(p, r, n);
    Bewehrungsgrad(area, p, o, r, n);
    TragfaehigkeitOhneBewehrung(p, sigmacd, r, n);
    if (n.haeltVRdct) {
        r->dAs = 0.0;
        r->dAsMax = 0.0;
        r->VerhMax = verhaeltnis(r->vRdmax, n.vEd);
    } else if (Durchstanzbewehrung(area, p, o, sigmacd, r, n) != 0) {
        return 1;
    }
    SetzeStatus(o, r, n);
    Zwischenbereiche(area, p, o, sigmacdx, sigmacdy, r, n);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Minimum moments

int BiegeBemMindestmoment(double h, double dm, double m, const BETONKLASSE& c, const STAHLKLASSE& st, double gammaC,
                          double gammaS, double* area1, double* area2) {
    *area1 = *area2 = 0.0;
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    q.nSchichten = 1;
    q.h = h;
    q.zo[0] = 0.0;
    q.zu[0] = h;
    q.bo[0] = q.bu[0] = q.b0[0] = 1.0;
    q.db[0] = 0.0;
    q.zs = 0.5 * h;
    q.zBewOben = h - dm;
    q.zBewUnten = dm;
    q.rAussen = q.rInnen = 0.0;
    SetBiegeBetonGesetz(&q, c.fck, c.alpha, c.eps_c2, c.eps_c2u, c.n, st.fyk, st.ftk > 0.0 ? st.ftk : st.fyk, st.eps_su,
                        st.Es, gammaC, gammaS);
    BIEGEERGEBNIS e{};
    const int rc = BiegeBemQuerschnitt(&q, 0.0, m, 1.0, 0, &e);
    *area1 = e.AsOben;
    *area2 = e.AsUnten;
    return rc;
}

void MindestmomenteDIN1045neu(int area, const DQM* p, double VEd, DQM_MINDESTMOMENTE* blk) {
    // eta: x top, y top, x bottom, y bottom
    double eta[4];
    double bx, by;
    switch (p->Lage[area]) {
    case 0:
        eta[0] = 0.125;
        eta[2] = 0.0;
        eta[1] = 0.125;
        eta[3] = 0.0;
        bx = 0.3 * p->Ly[area];
        by = 0.3 * p->Lx[area];
        break;
    case 1:
        eta[0] = 0.25;
        eta[2] = 0.0;
        eta[1] = 0.125;
        eta[3] = 0.125;
        bx = 0.15 * p->Ly[area];
        by = -1.0;
        break;
    case 2:
        eta[0] = 0.125;
        eta[2] = 0.125;
        eta[1] = 0.25;
        eta[3] = 0.0;
        bx = -1.0;
        by = 0.15 * p->Lx[area];
        break;
    default:
        eta[0] = eta[1] = eta[2] = eta[3] = 0.5;
        bx = by = -1.0;
        break;
    }
    for (int i = 0; i < 4; ++i) {
        blk->eta[i] = eta[i];
        blk->mEdMin[i] = eta[i] * VEd;
    }
    blk->Breite[0] = bx;
    blk->Breite[1] = by;
    for (int i = 0; i < 2; ++i) {
        const double w = blk->Breite[i];
        if (w > -1.00001 && w < -0.99999) {
            blk->BreiteText[i] = "(je m Plattenbreite)";
        } else {
            char t[40];
            std::snprintf(t, sizeof t, "%8.2f", w);
            blk->BreiteText[i] = t;
        }
    }
    // Order x top, x bottom, y top, y bottom; the top moments are passed negated.
    const double h = p->h, dm = p->dm;
    auto bem = [&](double m, double* a1, double* a2) {
        if (std::fabs(m) < 1e-9) {
            *a1 = *a2 = 0.0;
            return;
        }
        BiegeBemMindestmoment(h, dm, m, p->Beton, p->Stahl, p->gamma_c, p->gamma_s, a1, a2);
    };
    bem(-blk->mEdMin[0], &blk->As[0], &blk->As[2]);
    bem(blk->mEdMin[2], &blk->As[4], &blk->As[6]);
    bem(-blk->mEdMin[1], &blk->As[1], &blk->As[3]);
    bem(blk->mEdMin[3], &blk->As[5], &blk->As[7]);
}

// ---------------------------------------------------------------------------------------------
// Driver

namespace {

// The passes over one load area: a long strengthening is checked twice, first on the
// strengthened area (case B), then through the strengthening on the entered area (case A) in a
// record of its own behind the load areas' records.
struct Durchgaenge {
    DQM_ERGEBNIS_NEU* rec = nullptr;  // the record of the current pass
    bool verstaerkungsPass = false;   // another pass follows this one
    bool zweiterPass = false;         // this is the second pass
};

// The sides of load area i: a circle's diameter both ways; a wall's length from its thickness
// times the wall length factor where that is set (both sides of a wall corner).
void Seitenlaengen(const DQM* p, int i, double* a, double* b) {
    *a = p->a[i];
    *b = p->b[i];
    const int art = p->Art[i];
    if (art == 1) {
        *b = *a;
    } else if (art == 2 || art == 3) {
        // A wall length factor that is not set keeps the entered wall dimensions.
        if (p->Wandfaktor > 1e-5) {
            const double a0 = *a, b0 = *b;
            *a = b0 * p->Wandfaktor;
            if (art == 3) *b = a0 * p->Wandfaktor;
        }
    }
}

// The distances of load area i to the free edges of a slab by its position (1 an edge in y, 2
// in x, 3 a corner); none on a footing.
void Randabstaende(const DQM* p, int i, double* rx, double* ry) {
    *rx = *ry = 1e100;
    if (p->Plattenart == 2) return;
    const int lage = p->Lage[i];
    if (lage == 2 || lage == 3) *rx = p->rx[i];
    if (lage == 1 || lage == 3) *ry = p->ry[i];
}

// A strengthening of load area i (a column head of depth hs): a short one, and a long one in
// its first pass, widens the load area by it (case B); a long one's second pass checks through
// the strengthening (case A) in the next record behind the load areas'.
void Verstaerkung(const DQM* p, int i, int n, DQM_ERGEBNIS_NEU* results, int& kVerst, Durchgaenge& d, double& a,
                  double& b, double& rx, double& ry) {
    DQM_LASTFLAECHE& lf = zustand().Lf;
    const double hs = p->hs[i];
    if (p->Verstaerkung[i] == 0 || hs <= 1e-5) return;
    const bool kreis = p->Verstaerkung[i] == 2;
    const double lx = p->lsx[i], ly = kreis ? p->lsx[i] : p->lsy[i];
    const bool lang = 1.5 * hs < lx || 1.5 * hs < ly;
    if (lang && d.zweiterPass) {
        // Case A: the check through the strengthening on the entered area.
        const int idx = n + kVerst;
        ++kVerst;
        results[i].Link = idx;
        d.rec = &results[idx];
        InitDQM_ERGEBNIS_NEU(d.rec);
        lf.hs = hs;
        lf.lsx = lx;
        lf.lsy = ly;
        if (p->Voute[i]) {
            lf.nx = lx > 1e-5 ? hs / lx : 0.0;
            lf.ny = ly > 1e-5 ? hs / ly : 0.0;
        }
        lf.FallB = 0;
        d.verstaerkungsPass = false;
    } else {
        a += 2.0 * lx;
        b += 2.0 * ly;
        rx -= lx;
        ry -= ly;
        lf.Art = kreis ? 1 : 0;
        if (lang) {
            lf.FallB = 1;
            d.verstaerkungsPass = true;
        }
    }
}

// The load increase factor beta of load area i (sides a, b as checked): fixed values by kind
// and position, from the eccentricity of the column load, or given.
void Lasterhoehungsfaktor(const DQM* p, const DQM_LAST* L, const DQM_OPTION* o, int i, double a, double b,
                          DQM_ERGEBNIS_NEU* rec) {
    const int art = p->Art[i];
    const double V = L->VEd[i];
    switch (o->BetaMethode) {
    case 1:
        if (art == 2 || art == 4)
            rec->beta = 1.35;
        else if (art == 3)
            rec->beta = 1.2;
        else if (p->Lage[i] == 1 || p->Lage[i] == 2)
            rec->beta = 1.4;
        else if (p->Lage[i] == 3)
            rec->beta = 1.5;
        else
            rec->beta = 1.05;
        break;
    case 2: {
        rec->lc = zustand().Lf.Art == 1 ? a : 2.0 * std::sqrt(a * b / std::numbers::pi);
        if (std::fabs(V) > 1e-5) {
            rec->e = std::hypot(L->MEdx[i] / V, L->MEdy[i] / V);
        } else {
            rec->e = 0.0;  // no column load: no eccentricity
        }
        rec->beta = 1.0 + (rec->lc > 0.0 ? rec->e / rec->lc : 0.0);
        break;
    }
    case 3:
        rec->beta = o->Beta;
        break;
    default:
        rec->beta = 1.0;
        break;
    }
    rec->betaRed = rec->beta;
}

// A footing whose edge lies within 1.5 d (1.0 d by the compact rule) of load area i needs no
// check (true; the perimeter at that distance is kept for the list); by the compact rule a
// footing within 3 d is compact, with the reduced section at aRed.
bool KompaktOderEntfaellt(const DQM* p, const DQM_OPTION* o, int i, double dh, DQM_ERGEBNIS_NEU* rec, double* aRed) {
    rec->Kompakt = 0;
    rec->Entfaellt = 0;
    if (p->Plattenart != 2) return false;
    const double f = o->KompaktRegel ? 1.0 : 1.5;
    const double t = f * dh;
    if (RundeDezimal(p->aRmin - t, 4) <= 0.0) {
        rec->Kompakt = o->KompaktRegel ? 1 : 0;
        rec->Entfaellt = 1;
        RundschnittDIN1045neu(i, p, o, t, t, 1, &rec->Schnitt[0]);
        rec->Schnitt[0].Status = RundeDezimal(t - p->aRmax, 4) < 0.0 ? 2 : 1;
        return true;
    }
    if (o->KompaktRegel && RundeDezimal(p->aRmin - 3.0 * dh, 4) < 0.0) {
        rec->Kompakt = 1;
        *aRed = o->RedAbstandRegel ? std::min(0.5 * p->aRmin, dh) : dh;
        rec->Schnitt[2].s = *aRed;
    }
    return false;
}

// The load inside the critical perimeter that is taken off the column load: the slab's area load
// (half of it on a slab of kind 1), on a footing the soil pressure under the perimeter (under
// the reduced one of a compact footing, with its factor kappa).
double Abzugslast(const DQM* p, const DQM_LAST* L, const DQM_OPTION* o, int i, double scrit, double aRed,
                  DQM_ERGEBNIS_NEU* rec) {
    if (p->Plattenart == 0) {
        rec->Acrit = FlaecheRundschnitt(i, p, scrit);
        return L->pEd * rec->Acrit;
    }
    if (p->Plattenart == 1) {
        rec->Acrit = FlaecheRundschnitt(i, p, scrit);
        return 0.5 * L->pEd * rec->Acrit;
    }
    double sA = scrit;
    if (rec->Kompakt) {
        sA = aRed;
        rec->Acrit = FlaecheRundschnitt(i, p, aRed);
        const int nF = static_cast<int>(p->xFundament.size());
        const double AF = PolygonFlaeche(nF, p->xFundament.data(), p->yFundament.data());
        const double q = AF > 0.0 ? rec->Acrit / AF : 0.0;
        rec->kappaBoden = q <= 0.4 ? 1.0 : q >= 0.8 ? 0.5 : 1.0 - 1.25 * (q - 0.4);
    } else {
        rec->Acrit = FlaecheRundschnitt(i, p, scrit);
        rec->kappaBoden = 0.5;
    }
    const double sm = GetSigmaBodenFundament(o->Norm, i, p, sA, L->VEd[i], L->MEdx[i], L->MEdy[i], L->g);
    if (sm < 0.0) {
        rec->sigmam = 0.0;
        MsgHinweis("%s",
                   "Kein Gleichgewicht in der Bodenfuge infolge Durchstanzlast -> mittlere "
                   "Bodenpressung wird zu Null angenommen");
        return 0.0;
    }
    rec->sigmam = sm;
    return rec->kappaBoden * sm * rec->Acrit;
}

// One pass of the check of load area i; 0, or the error that ends the whole check (the list
// says why).
int PruefeLastflaeche(const DQM* p, const DQM_LAST* L, const DQM_OPTION* o, int i, int n, DQM_ERGEBNIS_NEU* results,
                      int& kVerst, Durchgaenge& d) {
    DurchstanzZustand& z = zustand();
    d.rec->Link = 0;
    DQM_LASTFLAECHE& lf = z.Lf;
    double a = 0.0, b = 0.0;
    Seitenlaengen(p, i, &a, &b);
    if (a <= 1e-5 || b <= 1e-5) {
        if (z.Liste)
            std::fputs(" >>> Abmessungen der Lasteinleitungsfläche unzulässig (Seitenlänge Null) ! <<<\n", z.Liste);
        return 1;
    }
    double rx = 1e100, ry = 1e100;
    Randabstaende(p, i, &rx, &ry);
    lf.dm = p->dm;
    lf.hs = lf.lsx = lf.lsy = lf.nx = lf.ny = 0.0;
    lf.Art = p->Art[i];
    Verstaerkung(p, i, n, results, kVerst, d, a, b, rx, ry);
    DQM_ERGEBNIS_NEU* rec = d.rec;
    lf.a = a;
    lf.b = b;
    lf.rx = rx;
    lf.ry = ry;
    rec->Art = lf.Art;
    rec->a = a;
    rec->b = b;
    rec->rx = rx;
    rec->ry = ry;
    Lasterhoehungsfaktor(p, L, o, i, a, b, rec);

    double aRed = 0.0;
    const double dh = lf.dm + DurchstHquer();
    if (KompaktOderEntfaellt(p, o, i, dh, rec, &aRed)) return 0;
    const double scrit = 1.5 * dh;
    rec->Schnitt[0].s = scrit;
    const double D = Abzugslast(p, L, o, i, scrit, aRed, rec);
    const double V = L->VEd[i];
    rec->VEdcal = (std::fabs(V) - D) * rec->beta;
    if (RundeDezimal(rec->VEdcal, 3) < 0.0) {
        if (z.Liste)
            std::fputs(p->Plattenart == 0
                           ? " >>> nach Abzug der mittl. Flächenlast wird Bemessungslast kleiner Null ! <<<\n"
                           : " >>> nach Abzug der mittl. Bodenpressung wird Bemessungslast kleiner Null ! <<<\n",
                       z.Liste);
        return 1;
    }
    const int ergebnis =
        DurchstanzNachweisDIN1045neu(i, p, rec->VEdcal, L->VEddyn[i], L->sigmacdx[i], L->sigmacdy[i], o, rec);
    if (ergebnis > 0) return ergebnis;
    MindestmomenteDIN1045neu(i, p, std::fabs(V), &rec->Mindest);
    return 0;
}

}  // namespace

int DurchstanzenDIN1045neu(const DQM* p, const DQM_LAST* L, const DQM_OPTION* o, DQM_ERGEBNIS_NEU* results) {
    DurchstanzZustand& z = zustand();
    const int n = std::min(p->nFlaechen, DQM_MAX_FLAECHEN);
    if (n >= 2 && o->MehrereFlaechen) {
        PrintMessage("Noch nicht implementiert!");
        return 100;
    }
    if (n <= 0) return 0;
    int kVerst = 0;
    for (int i = 0; i < n; ++i) {
        Durchgaenge d;
        d.rec = &results[i];
        InitDQM_ERGEBNIS_NEU(d.rec);
        InitZwischenbereiche();
        z.Lf.FallB = 0;
        for (;;) {
            const int fehler = PruefeLastflaeche(p, L, o, i, n, results, kVerst, d);
            if (fehler > 0) return fehler;
            if (!d.verstaerkungsPass) break;
            d.zweiterPass = true;
        }
    }
    return 0;
}

TALP_MODULE_RESET(Durchst, "durchst/durchst1", DurchstanzZuruecksetzen)
