// The explanatory pictures beside the list tables: corner plans, load directions, stirrups and the
// diameter sign, each drawn in a graphic block of its own.
#include "report/listenbilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/brovgrft.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"

namespace {

constexpr double kText = 0.2;  // cm: the labels' height, as the list's small print

// Opens the picture's block over 0..breite × 0..hoehe at 1 cm per unit.
bool blockAnfang(std::FILE* l, double breite, double hoehe) {
    if (!l || !(breite > 0.0) || !(hoehe > 0.0)) return false;
    if (ZavGrafikAnfang(l, 0.0, 0.0, breite, hoehe, 1.0, 1.0, 0.0, nullptr) != 0) return false;
    ZavSchreibenF(l, " 13 %lf\n", kText);
    return true;
}

// Closes the block and leaves the list position as a symbol picture leaves it.
void blockEnde(std::FILE* l) {
    ZavSchreibenF(l, "%s", " -1\n");
    ZAV_setYPositionCM(l, 1, -0.3);
}

void stift(std::FILE* l, int breite, bool gestrichelt = false) {
    ZavSchreibenF(l, " 4 %d\n", breite);
    if (gestrichelt)
        ZavSchreibenF(l, " 38 %d %s %d\n", 2, "0.08 0.05", 0);
    else
        ZavSchreibenF(l, " 38 %d %s %d\n", 0, " ", 0);
}

void linienzug(int n, const double* x, const double* y, bool geschlossen) {
    for (int i = 0; i + 1 < n; ++i) ZavLinie(x[i], y[i], x[i + 1], y[i + 1]);
    if (geschlossen && n > 2) ZavLinie(x[n - 1], y[n - 1], x[0], y[0]);
}

// A filled arrow head at (x2, y2) pointing away from (x1, y1).
void spitze(double x1, double y1, double x2, double y2, double s = 0.16, double b = 0.06) {
    const double w = std::atan2(y2 - y1, x2 - x1);
    double xs[3] = {x2, x2 - s * std::cos(w) - b * std::sin(w), x2 - s * std::cos(w) + b * std::sin(w)};
    double ys[3] = {y2, y2 - s * std::sin(w) + b * std::cos(w), y2 - s * std::sin(w) - b * std::cos(w)};
    ZavSetFuellmuster(55);
    ZavPolygonGefuellt(3, xs, ys);
}

// A force: a line with one head at its end.
void kraft(double x1, double y1, double x2, double y2) {
    ZavLinie(x1, y1, x2, y2);
    spitze(x1, y1, x2, y2);
}

// A moment as its vector: a line with two heads one behind the other at its end.
void moment(double x1, double y1, double x2, double y2) {
    ZavLinie(x1, y1, x2, y2);
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (!(l > 0.0)) return;
    const double ex = (x2 - x1) / l, ey = (y2 - y1) / l;
    spitze(x1, y1, x2, y2);
    spitze(x1, y1, x2 - 0.13 * ex, y2 - 0.13 * ey);
}

// A box seen obliquely: its front face (x, y) to (x + b, y + h) and the top and right faces
// going back by (dx, dy).
void quader(double x, double y, double b, double h, double dx, double dy) {
    const double fx[4] = {x, x + b, x + b, x}, fy[4] = {y, y, y + h, y + h};
    linienzug(4, fx, fy, true);
    const double ox[4] = {x, x + dx, x + b + dx, x + b}, oy[4] = {y + h, y + h + dy, y + h + dy, y + h};
    linienzug(4, ox, oy, false);
    const double rx[3] = {x + b + dx, x + b + dx, x + b}, ry[3] = {y + h + dy, y + dy, y};
    linienzug(3, rx, ry, false);
}

// A vertical dimension from y1 to y2 at x with short ticks and its label to the right (or left).
void hoehenmass(double x, double y1, double y2, const char* text, bool links = false) {
    ZavLinie(x, y1, x, y2);
    for (double y : {y1, y2}) {
        ZavLinie(x - 0.08, y, x + 0.08, y);
        ZavLinie(x - 0.05, y - 0.05, x + 0.05, y + 0.05);
    }
    ZavTextPos5(links ? x - 0.14 : x + 0.14, (y1 + y2) / 2.0, text);
}

// A horizontal dimension from x1 to x2 at y with oblique ticks, its label centred above.
void laengenmass(double x1, double x2, double y, const char* text) {
    ZavLinie(x1, y, x2, y);
    for (double x : {x1, x2}) {
        ZavLinie(x, y - 0.08, x, y + 0.08);
        ZavLinie(x - 0.05, y - 0.05, x + 0.05, y + 0.05);
    }
    ZavTextPos5((x1 + x2) / 2.0, y + 0.17, text);
}

void punkt(double x, double y, double d = 0.09) {
    ZavSetFuellmuster(55);
    ZavRechteckMitteGefuellt(x, y, d, d);
}

std::string index(const char* symbol, const char* nr) { return std::string(symbol ? symbol : "") + "╬\\" + nr + "╬r"; }

}  // namespace

void ZavBildEckpunkte(std::FILE* l, double breite, double hoehe, const char* symbol) {
    if (!blockAnfang(l, breite, hoehe)) return;
    // The plan fills the room but for a strip at the left and the bottom for the axes.
    const double x0 = 0.35 * breite / 2.5 + 0.2, y0 = 0.35 * hoehe / 2.5 + 0.2;
    const double x1 = breite - 0.3, y1 = hoehe - 0.15;
    stift(l, 3);
    ZavRechteck(x0, y0, x1, y1);
    stift(l, 1);
    // The axes from the corner 1 along the edges 1-2 (x) and 1-4 (y).
    const double ax = x0 - 0.22, ay = y0 - 0.22;
    kraft(ax, ay, ax + 0.75, ay);
    kraft(ax, ay, ax, ay + 0.75);
    ZavTextPos5(ax + 0.9, ay, "x");
    ZavTextPos5(ax, ay + 0.9, "y");
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    const double px[5] = {x0, x1, x1, x0, cx}, py[5] = {y0, y0, y1, y1, cy};
    const char* nr[5] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) {
        punkt(px[i], py[i]);
        // Corner labels stand inside the plan, diagonally off their corner; the centroid's
        // label below its point.
        const double tx = i == 4 ? cx : (px[i] < cx ? px[i] + 0.3 : px[i] - 0.3);
        const double ty = i == 4 ? cy - 0.22 : (py[i] < cy ? py[i] + 0.22 : py[i] - 0.22);
        ZavTextPos5(tx, ty, index(symbol, nr[i]).c_str());
    }
    blockEnde(l);
}

void ZavBildLastRichtung(std::FILE* l, double breite, double hoehe, LastBildArt art, bool kraefte, bool momente) {
    if (!blockAnfang(l, breite, hoehe)) return;
    const double s = std::min(breite / 3.0, hoehe / 5.0);  // drawn for 3 cm × 5 cm
    // The plate seen obliquely from the front: x to the right, z down, y towards the reader.
    const double dx = 0.5 * s, dy = 0.36 * s;  // the plate's depth going back
    const double px = 0.15 * s, py = 0.4 * s, pb = 2.3 * s, ph = 0.45 * s;
    stift(l, 3);
    quader(px, py, pb, ph, dx, dy);
    const double mx = px + pb / 2.0 + dx / 2.0, oben = py + ph + dy / 2.0;  // centre of the top face
    double fuss = oben;                                                     // level the lever is measured from
    double kopf;                                                            // level of the load
    const bool wand = art == LastBildArt::Wand;
    double rechts = mx + 0.45 * s;  // where the lever's dimension stands (left of a wall)
    if (wand) {
        // A slice of the wall along x in the middle of the strip's width.
        const double f = 0.28, lw = 1.0 * s;
        const double wx = mx - lw / 2.0 - f * dx / 2.0, wy = oben - f * dy / 2.0;
        kopf = 2.9 * s;
        quader(wx, wy, lw, kopf - wy, f * dx, f * dy);
        kopf += f * dy / 2.0;
        rechts = wx - 0.15 * s;
    } else {
        const double b = 0.4 * s, d = 0.17 * s, e = 0.12 * s;
        if (art == LastBildArt::Koecher) {
            const double kb = 0.95 * s, kd = 0.36 * s, ke = 0.26 * s, kh = 0.6 * s;
            quader(mx - kb / 2.0 - kd / 2.0, oben - ke / 2.0, kb, kh, kd, ke);
            fuss = oben + kh;
        }
        kopf = 3.0 * s;
        quader(mx - b / 2.0 - d / 2.0, fuss - e / 2.0, b, kopf - fuss, d, e);
        kopf += e / 2.0;
    }
    // The load at the centre of the head.
    stift(l, 2);
    const double ux = -0.81, uy = -0.585;  // unit direction of y on the page
    const double lx = mx, ly = kopf;
    kraft(lx, ly + 1.2 * s, lx, ly);
    const char* n = wand ? "n╬\\W╬r" : "N╬\\St╬r";
    ZavTextPos5(lx - 0.35 * s, ly + 1.0 * s, n);
    if (kraefte) {
        if (!wand) {
            kraft(lx, ly, lx + 0.6 * s, ly);
            ZavTextPos5(lx + 0.45 * s, ly + 0.2 * s, "H╬\\x,St╬r");
        }
        kraft(lx, ly, lx + 0.6 * s * ux, ly + 0.6 * s * uy);
        // The wall's load stands below the arrow's point on the wall's face: left of the arrow
        // runs the lever's dimension line.
        if (wand)
            ZavTextPos5(lx + 0.6 * s * ux + 0.25 * s, ly + 0.6 * s * uy - 0.2 * s, "h╬\\W╬r");
        else
            ZavTextPos5(lx + 0.35 * s * ux - 0.35 * s, ly + 0.35 * s * uy + 0.12 * s, "H╬\\y,St╬r");
    }
    if (momente) {
        moment(lx + 0.7 * s, ly, lx + 1.3 * s, ly);
        ZavTextPos5(lx + 1.0 * s, ly + 0.2 * s, wand ? "m╬\\W╬r" : "M╬\\x,St╬r");
        if (!wand) {
            moment(lx + 0.7 * s * ux, ly + 0.7 * s * uy, lx + 1.3 * s * ux, ly + 1.3 * s * uy);
            ZavTextPos5(lx + 1.0 * s * ux - 0.05 * s, ly + 1.0 * s * uy - 0.3 * s, "M╬\\y,St╬r");
        }
    }
    // The lever of the load above the top face of the plate or of the pocket.
    stift(l, 1);
    if (kraefte) hoehenmass(rechts, fuss, ly, "h", wand);
    // The axes: x to the right, y towards the reader, z down.
    stift(l, 1);
    const double ox = 2.35 * s, oy = 4.55 * s;
    kraft(ox, oy, ox + 0.45 * s, oy);
    kraft(ox, oy, ox + 0.42 * s * ux, oy + 0.42 * s * uy);
    kraft(ox, oy, ox, oy - 0.45 * s);
    ZavTextPos5(ox + 0.5 * s, oy + 0.15 * s, "x");
    ZavTextPos5(ox + 0.42 * s * ux - 0.1 * s, oy + 0.42 * s * uy - 0.12 * s, "y");
    ZavTextPos5(ox + 0.15 * s, oy - 0.5 * s, "z");
    blockEnde(l);
}

void ZavBildBuegelreihen(std::FILE* l, double breite, double hoehe, int schnitte) {
    if (!blockAnfang(l, breite, hoehe)) return;
    const double s = std::min(breite, hoehe) / 2.5;
    // The plate, the loaded area at its left and the rows to its right.
    stift(l, 3);
    const double pu = 0.45 * s, po = 1.3 * s, pr = breite - 0.1 * s, st = 0.55 * s;
    const double ux[6] = {0.1 * s, pr, pr, st, st, 0.1 * s};
    const double uy[6] = {pu, pu, po, po, 2.3 * s, 2.3 * s};
    linienzug(6, ux, uy, false);
    ZavLinie(0.1 * s, 2.3 * s, 0.1 * s, pu);
    stift(l, 1, true);
    ZavLinie(0.1 * s, po, st, po);
    // The stirrups: closed loops from the bottom to the top layer.
    const double reihe[2] = {1.15 * s, 1.8 * s};
    const char* nr[2] = {"1", "2"};
    for (int i = 0; i < 2; ++i) {
        stift(l, 2);
        ZavRechteck(reihe[i] - 0.05 * s, pu + 0.1 * s, reihe[i] + 0.05 * s, po - 0.1 * s);
        stift(l, 1);
        ZavTextPos5(reihe[i], pu - 0.2 * s, nr[i]);
    }
    ZavTextPos5(0.35 * s, pu - 0.2 * s, "i =");
    laengenmass(st, reihe[0], po + 0.3 * s, "l╬\\w,1╬r");
    laengenmass(st, reihe[1], po + 0.8 * s, "l╬\\w,2╬r");
    if (schnitte >= 2) {
        const std::string t = std::to_string(schnitte) + "-schnittig";
        ZavTextPos5(1.85 * s, 1.62 * s, t.c_str());
    }
    blockEnde(l);
}

void ZavDurchmesserZeichen(double x, double y, double hoehe) {
    const ZavGrafikZustand& g = ZavGrafik();
    if (!(g.sx > 0) || !(g.sy > 0) || !(hoehe > 0)) return;
    // Drawn on paper: the circle 0.7 of the height across, the stroke at 60° through it.
    const double r = 0.35 * hoehe, rx = r / g.sx, ry = r / g.sy;
    constexpr int kTeile = 16;
    for (int i = 0; i < kTeile; ++i) {
        const double a = 2.0 * std::numbers::pi * i / kTeile, b = 2.0 * std::numbers::pi * (i + 1) / kTeile;
        ZavLinie(x + rx * std::cos(a), y + ry * std::sin(a), x + rx * std::cos(b), y + ry * std::sin(b));
    }
    const double sx = 0.5 * hoehe * 0.5 / g.sx, sy = 0.5 * hoehe * 0.866 / g.sy;
    ZavLinie(x - sx, y - sy, x + sx, y + sy);
}
