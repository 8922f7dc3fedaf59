// The input part of a column base in the output list, with the plan of the plate.
#include "stuetzenfuss/zavfusseingabe.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "base/einheiten.h"
#include "dialog/imsg.h"
#include "platform/brovgrft.h"
#include "platform/modulereset.h"
#include "platform/strecke.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavfreiraum.h"
#include "steel/stahlguete.h"
#include "stuetzenfuss/fussberechnung.h"
#include "stuetzenfuss/stahlprofil.h"

const double FussPlatteMassstaebe[FUSSPLATTE_MASSSTAEBE] = {5, 10, 25, 50, 75, 100, 125, 150, 175, 200, 250, 300};

namespace {

constexpr double kNull = 0.00001;

struct Zustand {
    int index = -1;
};
Zustand& Z() {
    static Zustand z;
    return z;
}

bool null(double v) { return std::fabs(v) < kNull; }

// Index of the first scale at which the plate fits, -1 when none does (or the plate has no size).
int waehleMassstab(const STAHL_FUSSPLATTE& f, double breite, double hoehe) {
    if (!(f.bx > 0.0) || !(f.by > 0.0)) return -1;
    const double g = std::min(breite / f.bx, hoehe / f.by);
    for (int i = 0; i < FUSSPLATTE_MASSSTAEBE; ++i)
        if (g > 0.1 / FussPlatteMassstaebe[i]) return i;
    return -1;
}

void zuKlein() {
    Msg("Benötigter Maßstab für Systemdarstellung  zu klein!\n  -> Geometriedaten überprüfen und korrigieren.");
}

// What a name in the numbering plan keeps clear of (plate millimetres): bars (a segment with
// its half thickness r; a point with r is a ring) and boxes (the other names).
struct Hindernis {
    double x1, y1, x2, y2, r;
};
using freiraum::Kasten;

// Filled strips along the lines of a line model placed on the plate (with balken: each also as a
// bar the names of the numbering plan keep clear of).
void streifen(const STAHLPROFIL& p, double winkel, double dx, double dy, int umriss,
              std::vector<Hindernis>* balken = nullptr) {
    const double phi = winkel * 0.017453292519943295;
    auto lage = [&](int k, double* x, double* y) {
        const double yn = p.KnotenY[k], zn = p.KnotenZ[k];
        *x = dx + std::cos(phi) * (-yn) - std::sin(phi) * zn;
        *y = dy + std::cos(phi) * zn + std::sin(phi) * (-yn);
    };
    for (int i = 0; i < std::min(p.Linienzahl, STAHLPROFIL_MAX_LINIEN); ++i) {
        const int a = p.LinienA[i], e = p.LinienE[i];
        if (a < 0 || e < 0 || a >= p.Knotenzahl || e >= p.Knotenzahl) continue;
        double x1, y1, x2, y2;
        lage(a, &x1, &y1);
        lage(e, &x2, &y2);
        // A strip reaches five times its width value to each side: a bar of the line's thickness.
        ZavStreifen(x1, y1, x2, y2, 0.1 * p.LinienDicke[i], umriss);
        if (balken) balken->push_back({x1, y1, x2, y2, 0.5 * p.LinienDicke[i]});
    }
}

// The strips of streifen filled once more, each `einzug` (plate millimetres) inside its outline
// (at a node where other strips go on, to its end): the edges where strips meet and overlap
// (web and flanges) are covered, the outline of the section keeps the whole pen of the plate's
// edge.
void streifenInnen(const STAHLPROFIL& p, double winkel, double dx, double dy, double einzug) {
    const double phi = winkel * 0.017453292519943295;
    const int n = std::min(p.Linienzahl, STAHLPROFIL_MAX_LINIEN);
    auto frei = [&](int knoten) {  // the node ends a single strip
        int m = 0;
        for (int i = 0; i < n; ++i) m += (p.LinienA[i] == knoten) + (p.LinienE[i] == knoten);
        return m <= 1;
    };
    auto lage = [&](int k, double* x, double* y) {
        const double yn = p.KnotenY[k], zn = p.KnotenZ[k];
        *x = dx + std::cos(phi) * (-yn) - std::sin(phi) * zn;
        *y = dy + std::cos(phi) * zn + std::sin(phi) * (-yn);
    };
    for (int i = 0; i < n; ++i) {
        const int a = p.LinienA[i], e = p.LinienE[i];
        if (a < 0 || e < 0 || a >= p.Knotenzahl || e >= p.Knotenzahl) continue;
        double x1, y1, x2, y2;
        lage(a, &x1, &y1);
        lage(e, &x2, &y2);
        const double l = std::hypot(x2 - x1, y2 - y1), h = 0.5 * p.LinienDicke[i] - einzug;
        if (l <= 2 * einzug || h <= 0) continue;
        const double ux = (x2 - x1) / l, uy = (y2 - y1) / l;  // along the line, and across it (-uy, ux)
        const double ea = frei(a) ? einzug : 0.0, ee = frei(e) ? einzug : 0.0;
        const double ax = x1 + ea * ux, ay = y1 + ea * uy, bx = x2 - ee * ux, by = y2 - ee * uy;
        double xs[4] = {ax - h * uy, bx - h * uy, bx + h * uy, ax + h * uy};
        double ys[4] = {ay + h * ux, by + h * ux, by - h * ux, ay - h * ux};
        ZavPolygonGefuellt(4, xs, ys);
    }
}

double punktStrecke(double px, double py, const Hindernis& h) {
    const double dx = h.x2 - h.x1, dy = h.y2 - h.y1, l2 = dx * dx + dy * dy;
    const double t = l2 > 0.0 ? std::clamp(((px - h.x1) * dx + (py - h.y1) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (h.x1 + t * dx), py - (h.y1 + t * dy));
}

// How far the box keeps off the bar (negative: it covers it).
double abstand(const Kasten& k, const Hindernis& h) {
    // the segment's points inside the box (clipped as a line through a window)
    double t0 = 0.0, t1 = 1.0;
    if (strecke::imKasten(h.x1, h.y1, h.x2, h.y2, k.x0, k.y0, k.x1, k.y1, strecke::Rand::Geschlossen, t0, t1))
        return -h.r;
    double d =
        std::min(std::hypot(std::max({k.x0 - h.x1, h.x1 - k.x1, 0.0}), std::max({k.y0 - h.y1, h.y1 - k.y1, 0.0})),
                 std::hypot(std::max({k.x0 - h.x2, h.x2 - k.x1, 0.0}), std::max({k.y0 - h.y2, h.y2 - k.y1, 0.0})));
    for (const double ex : {k.x0, k.x1})
        for (const double ey : {k.y0, k.y1}) d = std::min(d, punktStrecke(ex, ey, h));
    return d - h.r;
}

bool frei(const Kasten& k, const std::vector<Hindernis>& balken, const std::vector<Kasten>& kaesten, double luft) {
    for (const Hindernis& h : balken)
        if (abstand(k, h) < luft) return false;
    for (const Kasten& b : kaesten)
        if (k.x0 < b.x1 + luft && b.x0 < k.x1 + luft && k.y0 < b.y1 + luft && b.y0 < k.y1 + luft) return false;
    return true;
}

}  // namespace

int FussPlatteMassstabIndex() { return Z().index; }
void ResetFussEingabeModul() { Z() = Zustand{}; }

double FussPlatteMassstab(const STAHL_FUSSPLATTE* f, double breite, double hoehe) {
    if (f == nullptr) return -1.0;
    const int i = waehleMassstab(*f, breite, hoehe);
    if (i < 0) {
        zuKlein();
        return -1.0;
    }
    Z().index = i;
    return FussPlatteMassstaebe[i];
}

namespace {

// The dimension chains of the plan (plate millimetres): from the plate's edge over the rows of
// anchors to the other edge in the row `reihe` off the plate, and the plate's side in the row
// `reihe2`; thin extension lines from the edge to their row.
void bemassen(const STAHL_FUSSPLATTE& f, double bx, double by, double reihe, double reihe2) {
    std::vector<double> xs{-bx, bx}, ys{-by, by};
    for (int i = 0; i < std::clamp(f.Ankerzahl, 0, FUSSPLATTE_MAX_ANKER); ++i) {
        if (std::fabs(f.Anker[i].x) < bx) xs.push_back(f.Anker[i].x);
        if (std::fabs(f.Anker[i].y) < by) ys.push_back(f.Anker[i].y);
    }
    auto ordnen = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end(), [](double a, double b) { return std::fabs(a - b) < 0.05; }), v.end());
    };
    ordnen(xs);
    ordnen(ys);
    const double h = 0.1;  // the dimension's ticks, cm of the page
    const double y1 = -by - reihe, y2 = -by - reihe2, x1 = -bx - reihe, x2 = -bx - reihe2;
    ZavSetLinienart(0);
    for (const double x : xs) ZavLinie(x, -by, x, x == xs.front() || x == xs.back() ? y2 : y1);
    for (const double y : ys) ZavLinie(-bx, y, y == ys.front() || y == ys.back() ? x2 : x1, y);
    if (xs.size() > 2)
        for (size_t i = 0; i + 1 < xs.size(); ++i) ZavMassZahlZehntel(xs[i], y1, xs[i + 1], y1, h, 0);
    ZavMassZahlZehntel(-bx, y2, bx, y2, h, 0);
    // (along y from the top down, so that the texts stand on the plate's side of their line)
    if (ys.size() > 2)
        for (size_t i = ys.size() - 1; i > 0; --i) ZavMassZahlZehntel(x1, ys[i], x1, ys[i - 1], h, 0);
    ZavMassZahlZehntel(x2, by, x2, -by, h, 0);
}

}  // namespace

double ZavDraufsichtFussPlatte(std::FILE* liste, int modus, double breite, double hoehe) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const FUSSPLATTE_PARAM& par = FussPlatteParam();
    if (breite < 0) breite = modus == 1 ? 7.5 : par.SystemgrafikBreite;
    if (hoehe < 0) hoehe = modus == 1 ? 7.5 : par.SystemgrafikHoehe;
    int index;
    if (modus == 0 && !par.SystemgrafikGroesseNach) {
        index = std::clamp(par.SystemgrafikMassstab, 0, FUSSPLATTE_MASSSTAEBE - 1);
    } else {
        // (the listing's plan keeps 1.2 cm of its size for its dimensions)
        const double mass = modus == 0 ? 1.2 : 0.0;
        index = waehleMassstab(f, breite - mass, hoehe - mass);
        if (index < 0) {
            zuKlein();
            return 0.0;
        }
    }
    Z().index = index;
    const double nenner = FussPlatteMassstaebe[index];
    const double s = 0.1 / nenner;

    ZAV_setBookmark(liste, 0, modus == 0 ? "Draufsicht Fußplatte" : "Nummerierung");
    ZAV_GRAFIKTITEL titel{};
    _ZavTxtZeile(liste, modus == 0 ? "Draufsicht Fußplatte" : "Nummerierung");
    if (modus == 0) std::snprintf(titel.Zeile[0], sizeof titel.Zeile[0], "Maßstab 1:%.0f", nenner);
    const double bx = f.bx / 2, by = f.by / 2;
    // The plan of the listing is dimensioned: below the plate the anchors' rows across x and the
    // width b_x, left of it the same along y with b_y, in rows 0.65 and 1.1 cm of the page off the
    // edge (an axis' name that goes past the plate's edge keeps within the first 0.5 cm).
    const double reihe = 0.65 / s, reihe2 = 1.1 / s, massRand = modus == 0 ? reihe2 + 0.1 / s : 0.0;
    if (ZavGrafikAnfangMassstab(liste, -bx - massRand, -by - massRand, bx, by, s, 0.0, modus == 0 ? &titel : nullptr) !=
        0)
        return 0.0;
    ZavRechteck(-bx, -by, bx, by);
    if (modus == 0) bemassen(f, bx, by, reihe, reihe2);
    // What the names of the axes keep clear of in the numbering plan.
    std::vector<Hindernis> balken;
    std::vector<Kasten> kaesten;

    if (f.Schubart == 1) {
        STAHLPROFIL* d = Create_STAHLPROFIL_Normprofil(f.DuebelBezeichnung.c_str());
        if (d != nullptr) {
            ZavSetFuellmuster(11);
            streifen(*d, f.DuebelWinkel, 0.0, 0.0, 0, &balken);
            FreeSTAHLPROFIL(d);
            delete d;
        }
    }
    ZavSetFuellmuster(19);
    const STAHLPROFIL& p = f.Profil;
    // A circular tube, standard or typified, as its ring (the recomputation of the section gives
    // a standard tube its outer diameter and wall thickness as the dimensions h and t).
    if (p.Art == STAHLPROFIL_ROHR) {
        const double D = 10 * p.Mass[0], d = 10 * p.Mass[0] - 20 * p.Mass[5];
        ZavEllipse(p.dx, p.dy, D, d);
        ZavBogen(p.dx, p.dy, D, 0, 360);
        ZavBogen(p.dx, p.dy, d, 0, 360);
        balken.push_back({p.dx, p.dy, p.dx, p.dy, D / 2});
    } else {
        streifen(p, p.Winkel, p.dx, p.dy, 1, &balken);
        // (half the drawing pen of 0.2 mm on the page, in plate millimetres)
        streifenInnen(p, p.Winkel, p.dx, p.dy, 0.012 / s);
    }
    ZavSetFuellmuster(0);
    for (int i = 0; i < std::clamp(f.Ankerzahl, 0, FUSSPLATTE_MAX_ANKER); ++i) {
        const STAHL_ANKER& a = f.Anker[i];
        ZavKreis(a.x, a.y, a.s);
        ZavBogen(a.x, a.y, a.s, 0, 360);
        ZavLinie(a.x - 0.6 * a.s, a.y, a.x + 0.6 * a.s, a.y);
        ZavLinie(a.x, a.y - 0.6 * a.s, a.x, a.y + 0.6 * a.s);
        // The number stands beside its anchor, 2/3 of the nut width right of it and below, or,
        // for an anchor right of the plate's middle, as far left of it: right of an anchor near
        // the right edge the plate's edge would run through its number (the numbering plan is
        // drawn 3 cm small).
        if (modus == 1 && a.x > 0)
            ZavTextF(a.x - 2.0 / 3.0 * a.s, a.y - 2.0 / 3.0 * a.s, 9, 1, "%d", i + 1);
        else if (modus == 1)
            ZavTextF(a.x + 2.0 / 3.0 * a.s, a.y - 2.0 / 3.0 * a.s, 9, 0, "%d", i + 1);
        // the anchor's cross and its number (about 1.4 mm a digit, 2.4 mm high about the anchor)
        balken.push_back({a.x, a.y, a.x, a.y, 0.6 * a.s});
        const double ziffern = i + 1 >= 10 ? 2.0 : 1.0, breit = (0.03 + 0.14 * ziffern) / s;
        const double innen = a.x > 0 ? a.x - 2.0 / 3.0 * a.s : a.x + 2.0 / 3.0 * a.s;
        kaesten.push_back(
            {a.x > 0 ? innen - breit : innen, a.y - 0.12 / s, a.x > 0 ? innen : innen + breit, a.y + 0.12 / s});
    }
    // Local axes of the column: two arrows from the column's point along x' and y', 0.5 times the
    // section's extent plus 0.15 times the plate's smaller side long, their heads 0.08 of that,
    // named past their tips.  Where a name there would stand on a line or another text (the
    // section, an anchor and its number in the numbering plan drawn 3 cm small, the plate's
    // edge), it is moved clear of it, as below: a name run through by a line cannot be read.
    double ausdehnung = 0;
    for (int k = 0; k < p.Knotenzahl; ++k)
        ausdehnung = std::max({ausdehnung, std::fabs(p.KnotenY[k]), std::fabs(p.KnotenZ[k])});
    if (ausdehnung <= 0) ausdehnung = 0.25 * std::min(f.bx, f.by);
    const double laenge = ausdehnung * 0.5 + 0.15 * std::min(f.bx, f.by);
    const double phi = p.Winkel * 0.017453292519943295;
    // How far the section reaches from its point along x' and y' (the strips' half thickness
    // included), so that an axis name past its arrow's end stands clear of the section.
    double dicke = 0;
    for (int i = 0; i < std::clamp(p.Linienzahl, 0, STAHLPROFIL_MAX_LINIEN); ++i)
        dicke = std::max(dicke, p.LinienDicke[i]);
    double reichtX = 0, reichtY = 0;
    for (int k = 0; k < std::clamp(p.Knotenzahl, 0, STAHLPROFIL_MAX_KNOTEN); ++k) {
        reichtX = std::max(reichtX, -p.KnotenY[k] + 0.5 * dicke);
        reichtY = std::max(reichtY, p.KnotenZ[k] + 0.5 * dicke);
    }
    if (p.Art == STAHLPROFIL_ROHR) reichtX = reichtY = std::max(reichtX, 5 * p.Mass[0]);
    const double proCm = 1.0 / s;  // plate millimetres per centimetre of the page
    const double luft = 0.03 * proCm;
    // The box of a name written from (tx, ty) to the right: 1.3 mm a letter (an "y" with its
    // accent is 2.5 mm wide), from 0.7 mm below its baseline to 2.3 mm above it.
    auto namensKasten = [&](double tx, double ty, const char* text) {
        return Kasten{tx, ty - 0.07 * proCm, tx + 0.13 * static_cast<double>(std::strlen(text)) * proCm,
                      ty + 0.23 * proCm};
    };
    auto aufDerPlatte = [&](const Kasten& k) {
        return k.x0 >= -bx + luft && k.x1 <= bx - luft && k.y0 >= -by + luft && k.y1 <= by - luft;
    };
    // ersteSeite: the side of the arrow a name beside it tries first (1 its right, -1 its left).
    auto pfeil = [&](double wx, double wy, double reicht, const char* text, double ersteSeite) {
        const double k = 0.16 * laenge;
        double l = laenge;
        // (The numbering plan is drawn too small for that: there the arrow keeps its length, unless
        // its name goes past the section's end, below.)
        if (modus == 0 && l < reicht + 0.1 * proCm) l = reicht + 0.15 * proCm;
        // The name keeps off the plate's edge: where it would stand on the edge it goes past it
        // (the arrow then reaches over the edge).
        const double kante = std::fabs(wx) >= std::fabs(wy) ? (wx > 0 ? bx - p.dx : bx + p.dx) / std::fabs(wx)
                                                            : (wy > 0 ? by - p.dy : by + p.dy) / std::fabs(wy);
        const double anfang = l + 0.5 * k, ende = anfang + 0.11 * std::strlen(text) * proCm;
        if (anfang < kante && ende > kante) l = kante + 0.15 * proCm;
        // The name runs on away from the tip: right-aligned past a tip pointing left, hanging
        // below a tip pointing down.
        const bool rechts = !(wx < -0.5 || wy < -0.5);
        double tx = p.dx + (l + 0.5 * k) * wx, ty = p.dy + (l + 0.5 * k) * wy;
        bool daneben = false;
        // In the numbering plan a name past the tip that would stand on the section, an anchor
        // or the other axis goes past the section's end, where the plate has room for it, else
        // beside its arrow, clear of the section (first on the side away from the other axis).
        if (modus == 1 && rechts && !frei(namensKasten(tx, ty, text), balken, kaesten, luft)) {
            const double l2 = reicht + luft;
            const double tx2 = p.dx + (l2 + 0.5 * k) * wx, ty2 = p.dy + (l2 + 0.5 * k) * wy;
            const Kasten hinter = namensKasten(tx2, ty2 + 0.07 * proCm * (wy > 0.5 ? 1.0 : 0.0), text);
            if (l2 > l && aufDerPlatte(hinter) && frei(hinter, balken, kaesten, luft)) {
                l = l2;
                tx = hinter.x0;
                ty = hinter.y0 + 0.07 * proCm;
            } else {
                std::vector<Hindernis> mitSchaft = balken;
                mitSchaft.push_back({p.dx, p.dy, p.dx + l * wx, p.dy + l * wy, 0.0});
                const Kasten k0 = namensKasten(0.0, 0.0, text);
                const double b = k0.x1 - k0.x0, h = k0.y1 - k0.y0;
                // off the shaft as little as may be, from the tip back along the arrow
                for (int weiter = 0; weiter <= 8 && !daneben; ++weiter)
                    for (int schritt = 0; schritt <= 12 && !daneben; ++schritt) {
                        const double t = l * (1.0 - 0.05 * schritt);
                        for (const double seite : {ersteSeite, -ersteSeite}) {
                            // the middle of the name, off the shaft by its half extent across it
                            const double nx = wy * seite, ny = -wx * seite;
                            const double quer =
                                std::fabs(nx) * b / 2 + std::fabs(ny) * h / 2 + (3.0 + 1.5 * weiter) * luft;
                            const double mx = p.dx + t * wx + quer * nx, my = p.dy + t * wy + quer * ny;
                            const Kasten kk{mx - b / 2, my - h / 2, mx + b / 2, my + h / 2};
                            if (aufDerPlatte(kk) && frei(kk, mitSchaft, kaesten, luft)) {
                                tx = kk.x0;
                                ty = kk.y0 + 0.07 * proCm;
                                daneben = true;
                                break;
                            }
                        }
                    }
            }
        }
        const double ex = p.dx + l * wx, ey = p.dy + l * wy;
        ZavLinie(p.dx, p.dy, ex, ey);
        // Head: two strokes back from the tip, turned by +-25 degrees.
        for (double w : {0.436, -0.436}) {
            const double hx = -(wx * std::cos(w) - wy * std::sin(w)), hy = -(wx * std::sin(w) + wy * std::cos(w));
            ZavLinie(ex, ey, ex + 0.5 * k * hx, ey + 0.5 * k * hy);
        }
        balken.push_back({p.dx, p.dy, ex, ey, 0.0});
        if (!rechts) {
            ZavTextF(tx, ty, wy < -0.5 ? 0 : 2, wx < -0.5 ? 1 : 3, "%s", text);
        } else {
            ZavText(tx, ty, text);
            kaesten.push_back(namensKasten(tx, ty, text));
        }
    };
    // (each name beside its arrow first on the side away from the other axis)
    pfeil(std::cos(phi), std::sin(phi), reichtX, "x'", 1.0);
    pfeil(-std::sin(phi), std::cos(phi), reichtY, "y'", -1.0);
    std::fputs(" -1\n", liste);
    return (f.bx + massRand) * s;
}

namespace {

// The section picture by the project option: 0 never, 1 for sections that are not standard
// profiles, 2 always; only a line model with nodes has one.
bool querschnittsbild(const STAHL_FUSSPLATTE& f, const FUSSPLATTE_PARAM& par) {
    if (f.Profil.Knotenzahl <= 0) return false;
    return par.Querschnittsbeschreibung == 2 || (par.Querschnittsbeschreibung == 1 && !f.Profil.Normprofil);
}

// A table block of fixed text lines.
void textTabelle(std::FILE* l, const std::vector<std::string>& zeilen) {
    ZAV_setLayout(l, 4114);
    std::fprintf(l, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (const std::string& z : zeilen) std::fprintf(l, "%s", z.c_str());
    std::fprintf(l, "#END_OF_TEXT\n");
    ZAV_setLayout(l, 4115);
}

std::string zeile(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string zeile(const char* format, ...) {
    char puffer[256];
    va_list a;
    va_start(a, format);
    std::vsnprintf(puffer, sizeof puffer, format, a);
    va_end(a);
    return puffer;
}

}  // namespace

void ZavQuerschnittsbild(std::FILE* l, const STAHL_FUSSPLATTE& f) {
    const STAHLPROFIL& p = f.Profil;
    const int nk = std::clamp(p.Knotenzahl, 0, STAHLPROFIL_MAX_KNOTEN);
    const int nl = std::clamp(p.Linienzahl, 0, STAHLPROFIL_MAX_LINIEN);
    if (nk == 0) return;
    // Node positions in the column's own axes (mm), centred on their extent.
    std::vector<double> x(nk), y(nk);
    for (int k = 0; k < nk; ++k) StuetzenKnotenAufPlatte(&f, k, 1, &x[k], &y[k]);
    const auto [xmin, xmax] = std::minmax_element(x.begin(), x.end());
    const auto [ymin, ymax] = std::minmax_element(y.begin(), y.end());
    const double xm = (*xmin + *xmax) / 2.0, ym = (*ymin + *ymax) / 2.0;
    const double ausdehnung = std::max(*xmax - *xmin, *ymax - *ymin);
    const double d = ausdehnung <= 1000.0 ? 5.0 : ausdehnung > 2000.0 ? 9.0 : 0.002 * ausdehnung + 5.0;
    const double fak = ausdehnung > 0.0 ? (d - 1.0) / ausdehnung : 0.01;
    auto px = [&](int k) { return (x[k] - xm) * fak; };
    auto py = [&](int k) { return (y[k] - ym) * fak; };
    auto gueltig = [&](int i) {
        const int a = p.LinienA[i], e = p.LinienE[i];
        return a >= 0 && a < nk && e >= 0 && e < nk && std::hypot(x[e] - x[a], y[e] - y[a]) > 0.0;
    };
    // The four corners of a line widened by its thickness.
    auto ecken = [&](int i, double q[4][2]) {
        const int a = p.LinienA[i], e = p.LinienE[i];
        const double dx = px(e) - px(a), dy = py(e) - py(a), len = std::hypot(dx, dy);
        const double t = 0.5 * p.LinienDicke[i] * fak, nx = -dy / len * t, ny = dx / len * t;
        const double w[4][2] = {
            {px(a) + nx, py(a) + ny}, {px(e) + nx, py(e) + ny}, {px(e) - nx, py(e) - ny}, {px(a) - nx, py(a) - ny}};
        std::memcpy(q, w, sizeof w);
    };

    ZAV_setFlags(l, 896);
    ZAV_reserveSpaceCM(l, d + 2.0);
    _ZavTxtZeile(l, "╬bQuerschnittsbeschreibung des Stützenprofils (%s)", Fremdtext(Get_STAHLPROFIL_Name(&p)));
    const double rand = ZavGetLinkerRand();
    const int oben = ZavPositionMerken(l);
    std::fprintf(l, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n");
    std::fprintf(l, "%.3f %.3f %.3f %.3f\n", -d / 2.0, d / 2.0, -d / 2.0, d / 2.0);
    std::fprintf(l, "20 11\n");
    for (int i = 0; i < nl; ++i) {
        if (!gueltig(i)) continue;
        double q[4][2];
        ecken(i, q);
        std::fprintf(l, "18 4\n");
        for (int c = 0; c < 3; ++c) std::fprintf(l, "%.2f %.2f  ", q[c][0], q[c][1]);
        std::fprintf(l, "%.2f %.2f\n", q[3][0], q[3][1]);
    }
    std::fprintf(l, "7 %d\n20 1\n21 1\n23 1 20\n", 9);
    for (int i = 0; i < nl; ++i) {
        if (!gueltig(i)) continue;
        double q[4][2];
        ecken(i, q);
        const int a = p.LinienA[i], e = p.LinienE[i];
        std::fprintf(l, "6 0.01\n");
        for (int c = 0; c < 4; ++c)
            std::fprintf(l, "1 %f %f %f %f\n", q[c][0], q[c][1], q[(c + 1) % 4][0], q[(c + 1) % 4][1]);
        std::fprintf(l, "6 0.03\n1 %f %f %f %f\n", px(a), py(a), px(e), py(e));
        // The line's number stands beside its strip, on the side of the section's middle (the
        // node numbers stand outside): at the strip's middle itself the strip's outline would run
        // through it, the strips being drawn to their walls' thickness.
        const double mx = (px(a) + px(e)) / 2.0, my = (py(a) + py(e)) / 2.0;
        const double len = std::hypot(px(e) - px(a), py(e) - py(a));
        double nx = -(py(e) - py(a)) / len, ny = (px(e) - px(a)) / len;
        if (nx * mx + ny * my > 1e-9) nx = -nx, ny = -ny;
        const double abstand = 0.5 * p.LinienDicke[i] * fak + 0.22;
        std::fprintf(l, "30\n20 0\n4 1\n9 %f %f %f %f %d «%d»\n31\n", mx + abstand * nx, my + abstand * ny, 0.0, 0.0,
                     210, p.LinienNr[i]);
    }
    // A node's number stands outside, away from the section's middle, clear of the strips that
    // meet there (as a point's label, 65746, the list would set it above and right of the node,
    // on the strip of a flange that runs on to the right).
    std::vector<double> halbeDicke(nk, 0.0);
    for (int i = 0; i < nl; ++i) {
        if (!gueltig(i)) continue;
        for (int k : {p.LinienA[i], p.LinienE[i]})
            halbeDicke[k] = std::max(halbeDicke[k], 0.5 * p.LinienDicke[i] * fak);
    }
    std::fprintf(l, "7 %d\n20 0\n", 10);
    for (int k = 0; k < nk; ++k) {
        const double r = std::hypot(px(k), py(k));
        const double wx = r > 1e-9 ? px(k) / r : 0.0, wy = r > 1e-9 ? py(k) / r : 1.0;
        const double a = halbeDicke[k] + 0.08;
        // Alignment: left, centred or right of the point and above it, at its middle or below it.
        const int waagerecht = wx > 0.3 ? 1 : wx < -0.3 ? 4 : 2;
        const int senkrecht = wy > 0.3 ? 32 : wy < -0.3 ? 8 : 16;
        std::fprintf(l, "4 1\n9 %f %f %f %f %d «%d»\n", px(k) + a * wx, py(k) + a * wy, 0.0, 0.0,
                     192 + waagerecht + senkrecht, p.KnotenNr[k]);
    }
    std::fprintf(l, "-1\n\n");

    // The node and line tables beside the picture.
    ZavPositionZurueckHalten(l, oben);
    ZavSetLinkerRand(l, rand + d);
    ZAV_reserveSpaceCM(l, 3.0);
    textTabelle(l, {" Knotenkoordinaten\n"});
    std::vector<std::string> knoten = {"  Nr.      x'      y'\n", "   -       mm      mm\n"};
    for (int k = 0; k < nk; ++k) {
        double kx = 0, ky = 0;
        StuetzenKnotenAufPlatte(&f, k, 0, &kx, &ky);
        knoten.push_back(zeile(" %3d %8.1f%8.1f\n", p.KnotenNr[k], kx, ky));
    }
    textTabelle(l, knoten);
    if (rand + d < 9.5) {
        ZavPositionZurueckHalten(l, oben);
        ZavSetLinkerRand(l, rand + d + 3.75);
    }
    textTabelle(l, {" Linienelemente\n"});
    std::vector<std::string> linien = {"  Nr.  KnoA KnoE Dicke\n", "   -     -    -    mm\n"};
    for (int i = 0; i < nl; ++i) {
        const int a = std::clamp(p.LinienA[i], 0, nk - 1), e = std::clamp(p.LinienE[i], 0, nk - 1);
        linien.push_back(zeile(" %3d %5d%5d %6.1f\n", p.LinienNr[i], p.KnotenNr[a], p.KnotenNr[e], p.LinienDicke[i]));
    }
    textTabelle(l, linien);
    ZavPositionFreigeben(oben);
    ZavSetLinkerRand(l, rand);
    ZAV_setYPositionCM(l, 1, -0.5);
}

void ZavStuetzenfussEingabe(std::FILE* liste) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const STAHL_FUSSPLATTE_TALPA& t = StahlFussPlatteTalpa();
    const FUSSPLATTE_PARAM& par = FussPlatteParam();

    ZavPlatzReservieren(liste, (par.SystemgrafikHoehe + 0.5) / 0.38);
    const int slot = ZavPositionMerken(liste);
    const double rand = ZavGetLinkerRand();
    const double breite = ZavDraufsichtFussPlatte(liste, 0, -1, -1);
    ZavPositionZurueckHalten(liste, slot);
    ZavSetLinkerRand(liste, rand + breite + 0.75);
    ZavPositionZurueckHalten(liste, slot);

    const STAHLPROFIL& p = f.Profil;
    _ZavTxtZeile(liste, "╬bStützenquerschnitt");
    const char* guete = Get_StahlGuete_Name(f.StuetzenGuete);
    if (p.Normprofil) {
        _ZavTxtZeile(liste, "genormtes Profil: %s", Fremdtext(Get_STAHLPROFIL_Name(&p)));
        _ZavTxtZeile(liste, "%s, der Güte %s", Fremdtext(Get_STAHLPROFIL_Name(&p)), guete);
    } else {
        _ZavTxtZeile(liste, "%s%s", p.Art == STAHLPROFIL_QIMPORT ? "frei definiertes Profil: " : "nicht genormtes ",
                     Fremdtext(Get_STAHLPROFIL_Name(&p)));
        _ZavTxtZeile(liste, "%s, der Güte %s", Fremdtext(Get_STAHLPROFIL_Name(&p)), guete);
        if (p.Art == STAHLPROFIL_I)
            _ZavTxtZeile(liste, "h = %.1f mm  b = %.1f mm  s = %.1f mm  t = %.1f mm", 10 * p.Mass[0], 10 * p.Mass[1],
                         10 * p.Mass[6], 10 * p.Mass[5]);
        else if (p.Art == STAHLPROFIL_MSH)
            // By the letters of the dimensions sheet's picture: t the walls of height h (kept as
            // the web thickness), s those of width b (kept as the flange thickness).
            _ZavTxtZeile(liste, "h = %.1f mm  b = %.1f mm  s = %.1f mm  t = %.1f mm", 10 * p.Mass[0], 10 * p.Mass[1],
                         10 * p.Mass[5], 10 * p.Mass[6]);
        else if (p.Art == STAHLPROFIL_ROHR)
            _ZavTxtZeile(liste, "h = %.1f mm  t = %.1f mm", 10 * p.Mass[0], 10 * p.Mass[5]);
    }
    auto lageZeile = [liste](const char* anfang, const char* fx, const char* fy, double x, double y) {
        std::string z = anfang;
        char teil[80];
        if (!null(x)) {
            std::snprintf(teil, sizeof teil, fx, x, null(y) ? "" : ",");
            z += teil;
        }
        if (!null(y)) {
            std::snprintf(teil, sizeof teil, fy, y);
            z += teil;
        }
        _ZavTxtZeile(liste, "%s", z.c_str());
    };
    const bool exzentrisch = !null(p.dx) || !null(p.dy);
    if (exzentrisch) lageZeile("exzentrische Anordnung mit  ", "dx = %.0f mm%s ", "dy = %.0f mm ", p.dx, p.dy);
    if (!null(p.Winkel)) _ZavTxtZeile(liste, "%sverdreht mit  %.1f°", exzentrisch ? "und " : "", p.Winkel);
    ZavZeilenVorschub(liste, 0.3);

    _ZavTxtZeile(liste, "╬bFußplatte");
    _ZavTxtZeile(liste, "b╬\\x╬r = %.0f mm  b╬\\y╬r = %.0f mm  t = %.0f mm, der Güte %s", f.bx, f.by, f.tp,
                 Fremdtext(Get_StahlGuete_Name(f.PlattenGuete)));
    if (t.BlockGegeben && (!null(t.BlockDx) || !null(t.BlockDy)))
        lageZeile("exzentrische auf dem Fundament mit  ", "dx = %0.1f cm%s ", "dy = %0.1f cm ", inCm(t.BlockDx),
                  inCm(t.BlockDy));
    ZavZeilenVorschub(liste, 0.3);
    if (f.tF > 0.0001) {
        _ZavTxtZeile(liste, "╬bMörtelfuge");
        _ZavTxtZeile(liste, "t╬\\F╬r = %.0f mm", f.tF);
        ZavZeilenVorschub(liste, 0.3);
    }
    if (t.EigeneBettung) {
        _ZavTxtZeile(liste, "╬bUntergrund/Bettung");
        _ZavTxtZeile(liste, "E-Modul  E╬\\cm╬r = %.1f kN/cm²", t.Ecm);
        _ZavTxtZeile(liste, "zulässige Pressung  f╬\\c,k╬r = %.2f kN/cm²", t.fck);
        ZavZeilenVorschub(liste, 0.3);
    } else if (par.StuetzenfussModus) {
        _ZavTxtZeile(liste, "╬bUntergrund/Bettung");
        _ZavTxtZeile(liste, "Entsprechend des Betons %s",
                     FussPlatteBetonNorm() ? Fremdtext(t.Beton.Beton.Name) : Fremdtext(t.Beton.BetonAlt.Name));
        ZavZeilenVorschub(liste, 0.3);
    }
    if (f.Schubart == 1) {
        _ZavTxtZeile(liste, "╬bSchubdübel");
        _ZavTxtZeile(liste, "genormtes Profil: %s, der Güte %s", Fremdtext(f.DuebelBezeichnung),
                     Fremdtext(Get_StahlGuete_Name(f.DuebelGuete)));
        if (!null(f.DuebelWinkel)) _ZavTxtZeile(liste, "(um 90° gedreht)");
        ZavZeilenVorschub(liste, 0.3);
    }
    const STAHL_ANKER& a = f.Anker[0];
    _ZavTxtZeile(liste, "╬bAnker");
    _ZavTxtZeile(liste, "%d Anker, %s%s", f.Ankerzahl, Fremdtext(a.Text), a.OhneSchaft ? ", ohne Schaft" : "");
    if (a.FreieGuete)
        _ZavTxtZeile(liste, "Festigkeit f╬\\y,b,k╬r = %.2f N/mm╬/2╬r und f╬\\u,b,k╬r = %.2f N/mm╬/2╬r", 10 * a.fybk,
                     10 * a.fubk);
    if (f.AutoFeder) _ZavTxtZeile(liste, "mit einer Länge von %.0f mm", a.l);
    if (f.Anordnung == 1) {
        _ZavTxtZeile(liste, "Positionen auf der Fußplatte:");
        const int n = std::clamp(f.Ankerzahl, 0, FUSSPLATTE_MAX_ANKER);
        std::vector<double> x(n), y(n);
        for (int i = 0; i < n; ++i) {
            x[i] = f.Anker[i].x;
            y[i] = f.Anker[i].y;
        }
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(3, &sp);
        sp[0].Symbol = "Nr";
        sp[0].Typ = "ZZ";
        sp[0].Breite = 3;
        sp[0].Nachkomma = 1;
        sp[1].Symbol = "x'";
        sp[2].Symbol = "y'";
        for (int c = 1; c < 3; ++c) {
            sp[c].Typ = "mm";
            sp[c].Breite = 7;
            sp[c].Nachkomma = 0;
        }
        sp[1].Daten = x.data();
        sp[2].Daten = y.data();
        ZavTabelleSUEK(liste, 3, n, sp.data(), nullptr, 0, 64, nullptr, nullptr, 0, nullptr);
    } else {
        _ZavTxtZeile(liste, "Randabstände  a╬\\x╬r/a╬\\y╬r = %.0f/%.0f mm", f.ax, f.ay);
    }
    ZavZeilenVorschub(liste, 0.3);

    if (querschnittsbild(f, par)) ZavQuerschnittsbild(liste, f);

    ZavPositionFreigeben(slot);
    ZavSetLinkerRand(liste, rand);
    ZavZeilenVorschub(liste, 0.5);
    // What follows starts below the plan, also when the text beside it is shorter.
    ZAV_setYPositionCM(liste, 4, 0.0);
}

TALP_MODULE_RESET(Stuetzenfuss, "stuetzenfuss/zavfusseingabe", ResetFussEingabeModul)
