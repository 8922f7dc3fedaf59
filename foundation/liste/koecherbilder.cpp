// The explanatory pictures of the pocket design in the list: the strut-and-tie models of the
// pocket and the designations of sides, joints and walls.
#include "foundation/liste/koecherbilder.h"

#include <cmath>
#include <numbers>

#include "platform/brovgrft.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"

namespace {

// Draws the pocket pictures as list graphics on a fixed 6.0 by 4.8 cm sheet, with all coordinates
// in cm from its lower left corner. Both drawing functions open the block, set a pen before each
// group of lines, draw outlines, ties, dimensions and labels, and close the block again. The pen
// is shared state of the open block, so the order of pen and line calls decides how a line looks.
// ZavKoecherBildDaneben wraps either picture so that the text can go on beside it.
constexpr double kBreite = 6.0, kHoehe = 4.8;  // cm

void blockAnfang(std::FILE* l) {
    ZavGrafikAnfang(l, 0.0, 0.0, kBreite, kHoehe, 1.0, 1.0, 0.0, nullptr);
    ZavSchreibenF(l, " 13 %lf\n", 0.22);
}
void blockEnde(std::FILE* l) { ZavSchreibenF(l, "%s", " -1\n"); }

// Writes width and line pattern on each call, so the dashes of the ties do not carry over to the
// solid lines that follow.
void stift(std::FILE* l, int breite, bool gestrichelt) {
    ZavSchreibenF(l, " 4 %d\n", breite);
    if (gestrichelt)
        ZavSchreibenF(l, " 38 %d %s %d\n", 2, "0.12 0.06", 0);
    else
        ZavSchreibenF(l, " 38 %d %s %d\n", 0, " ", 0);
}

// The modulo closes the outline: with n = 4 the last side runs from point 3 back to point 0, so
// callers do not repeat the first point.
void umriss(int n, const double* x, const double* y) {
    for (int i = 0; i < n; ++i) ZavLinie(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n]);
}

// A dimension line with oblique ticks at both ends and its label centred at (tx, ty).
void mass(std::FILE* l, double x1, double y1, double x2, double y2, const char* text, double tx, double ty) {
    stift(l, 1, false);
    ZavLinie(x1, y1, x2, y2);
    for (const double* p : {&x1, &x2}) {
        // Comparing the pointer with &x1 picks the y that belongs to this end. The tick keeps its
        // slant whatever the direction of the dimension line.
        const double x = *p, y = p == &x1 ? y1 : y2;
        ZavLinie(x - 0.07, y - 0.07, x + 0.07, y + 0.07);
    }
    ZavTextPos5(tx, ty, text);
}

// The tip lies at (x2, y2); the other two corners lie 0.18 back along the line and 0.07 to either
// side. For the arrow from (1.0, 4.25) to (2.2, 4.25) they are (2.02, 4.32) and (2.02, 4.18). The
// shaft uses the caller's pen.
void pfeil(double x1, double y1, double x2, double y2) {
    ZavLinie(x1, y1, x2, y2);
    const double w = std::atan2(y2 - y1, x2 - x1), s = 0.18, b = 0.07;
    double xs[3] = {x2, x2 - s * std::cos(w) - b * std::sin(w), x2 - s * std::cos(w) + b * std::sin(w)};
    double ys[3] = {y2, y2 - s * std::sin(w) + b * std::cos(w), y2 - s * std::sin(w) - b * std::cos(w)};
    ZavSetFuellmuster(55);
    ZavPolygonGefuellt(3, xs, ys);
}

void stuetze(std::FILE* l) {
    stift(l, 3, false);
    // The foot at 1.85 stays 0.25 above the pocket floor at 1.6, and the sides stay 0.3 inside the
    // pocket walls at 1.9 and 4.1.
    const double x[4] = {2.2, 3.8, 3.8, 2.2}, y[4] = {1.85, 1.85, 4.5, 4.5};
    umriss(4, x, y);
}

}  // namespace

void ZavKoecherBildDBV(std::FILE* l, int block, const char* querkraft) {
    blockAnfang(l);
    stift(l, 3, false);
    if (!block) {
        const double x[12] = {0.2, 5.8, 5.8, 4.7, 4.7, 4.1, 4.1, 1.9, 1.9, 1.3, 1.3, 0.2};
        const double y[12] = {0.7, 0.7, 1.6, 1.6, 3.8, 3.8, 1.6, 1.6, 3.8, 3.8, 1.6, 1.6};
        umriss(12, x, y);
    } else {
        const double x[8] = {0.2, 5.8, 5.8, 4.1, 4.1, 1.9, 1.9, 0.2};
        const double y[8] = {0.7, 0.7, 3.8, 3.8, 1.6, 1.6, 3.8, 3.8};
        umriss(8, x, y);
    }
    stuetze(l);
    // Ties dashed: the column bars and the vertical and horizontal pocket bars.
    stift(l, 2, true);
    // These bar positions recur in the strut and in the dimensions a, z and a_w below, for example
    // 2.45 to 3.55 for z; moving a bar means moving them too.
    ZavLinie(2.45, 4.4, 2.45, 2.05);
    ZavLinie(3.55, 4.4, 3.55, 2.05);
    ZavLinie(1.6, 3.55, 1.6, 0.95);
    ZavLinie(1.6, 3.55, 4.4, 3.55);
    if (!block) ZavLinie(4.4, 3.55, 4.4, 0.95);
    // The strut from the foot of the column bar up to the vertical pocket bar.
    stift(l, 3, false);
    ZavLinie(2.45, 2.05, 1.6, 3.55);
    stift(l, 1, false);
    ZavTextPos5(2.7, 3.95, "F╬\\s╬r");
    ZavTextPos5(2.15, 2.2, zavsymbol::kThetaZwei);
    ZavTextPos5(1.78, 2.25, "C╬\\1╬r");
    if (!block) {
        ZavTextPos5(0.85, 2.5, "T╬\\v2╬r");
        ZavTextPos5(5.2, 2.5, "T╬\\v1╬r");
        ZavTextPos5(5.15, 3.55, "T╬\\h1╬r");
        ZavTextPos5(0.85, 3.55, "T╬\\h2╬r");
        pfeil(1.0, 4.25, 2.2, 4.25);
        ZavTextPos5(1.3, 4.5, querkraft ? querkraft : "H");
        mass(l, 1.6, 0.4, 4.4, 0.4, "a╬\\w╬r", 3.0, 0.2);
    } else {
        ZavTextPos5(0.85, 2.5, "T╬\\v╬r");
        ZavTextPos5(0.85, 3.55, "T╬\\h╬r");
    }
    mass(l, 1.6, 1.2, 2.45, 1.2, "a", 2.02, 1.4);
    mass(l, 2.45, 1.2, 3.55, 1.2, "z", 3.0, 1.4);
    mass(l, 5.5, 1.85, 5.5, 3.8, "t", 5.7, 2.1);
    blockEnde(l);
}

void ZavKoecherBildWandBez(std::FILE* l) {
    blockAnfang(l);
    stift(l, 3, false);
    const double ax[4] = {1.2, 4.8, 4.8, 1.2}, ay[4] = {0.9, 0.9, 4.5, 4.5};
    const double ix[4] = {1.9, 4.1, 4.1, 1.9}, iy[4] = {1.6, 1.6, 3.8, 3.8};
    umriss(4, ax, ay);
    umriss(4, ix, iy);
    ZavSetFuellmuster(59);
    ZavRechteckGefuellt(2.35, 2.05, 3.65, 3.35);
    ZavRechteck(2.35, 2.05, 3.65, 3.35);
    stift(l, 1, false);
    // The column sides: 1 and 2 across x, 3 and 4 across y.
    ZavTextPos5(2.12, 2.7, "1");
    ZavTextPos5(3.88, 2.7, "2");
    ZavTextPos5(3.0, 1.82, "3");
    ZavTextPos5(3.0, 3.58, "4");
    mass(l, 1.2, 0.5, 1.9, 0.5, "d╬\\w,x╬r", 1.55, 0.25);
    // This label sits above its line because the joint is only 0.45 wide and the labels of both
    // neighbours stand below theirs.
    mass(l, 1.9, 0.5, 2.35, 0.5, "t╬\\F,x╬r", 2.12, 0.72);
    mass(l, 2.35, 0.5, 3.65, 0.5, "h╬\\St,x╬r", 3.0, 0.25);
    mass(l, 5.1, 0.9, 5.1, 1.6, "d╬\\w,y╬r", 5.55, 1.25);
    mass(l, 5.1, 1.6, 5.1, 2.05, "t╬\\F,y╬r", 5.55, 1.82);
    mass(l, 5.1, 2.05, 5.1, 3.35, "h╬\\St,y╬r", 5.55, 2.7);
    ZavPfeilMitText(0.2, 3.6, "x", "y", 0.7, 0.0);
    blockEnde(l);
}

void ZavKoecherBildDaneben(std::FILE* l, double rand, int bild, int block, const char* querkraft) {
    if (!l) return;
    // Margin and position are taken before the picture changes them, and both are put back
    // afterwards. Without a list nothing is touched.
    const double alt = ZavGetLinkerRand();
    const int pos = ZavPositionMerken(l);
    ZavSetLinkerRand(l, rand);
    if (bild == 0)
        ZavKoecherBildDBV(l, block, querkraft);
    else
        ZavKoecherBildWandBez(l);
    ZavSetLinkerRand(l, alt);
    ZavPositionZurueck(l, pos);
}
