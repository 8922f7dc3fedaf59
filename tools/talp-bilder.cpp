// talp-bilder: draws the pictures of the program's sheets with the drawing calls of the platform
// layer and writes them as 24-bit BMP files into the shipped program folder (EXEC/7Q-TALP) and
// the shipped data folder, together with the national-annex files of the data folder:
//
//   talp-bilder EXECORDNER DATAORDNER [--png VORSCHAUORDNER]
//
// (in the tree: talp-bilder foundation/exec/7Q-TALP data). Every picture is drawn on a ground
// of its own: the layers that the sheets lay over each other on white, which they draw as
// transparent, the others on the colour their sheet gives. With --png each picture is also
// written as a PNG for looking at it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "boden/boden.h"
#include "nad/inadec0.h"
#include "nad/inadmitgeliefert.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "report/zavsymbol.h"

namespace {

namespace fs = std::filesystem;
constexpr double kPi = std::numbers::pi;

// ---- colours and the drawing calls -----------------------------------------------------------

struct RGB {
    int r, g, b;
};

// Palette slots of the pictures' colours (each colour once).
int farbe(RGB c) {
    static std::map<int, int> slots;
    static int naechster = 160;
    const int key = (c.r << 16) | (c.g << 8) | c.b;
    auto it = slots.find(key);
    if (it != slots.end()) return it->second;
    const int slot = naechster++;
    pxSCR(slot, c.r, c.g, c.b);
    slots[key] = slot;
    return slot;
}

const RGB kWeiss{255, 255, 255}, kSchwarz{0, 0, 0}, kMasse{0, 0, 150}, kLast{190, 0, 0};
const RGB kBetonOben{214, 214, 210}, kBetonVorn{186, 186, 182}, kBetonSeite{160, 160, 156};
const RGB kStahl{110, 130, 160}, kStahlHell{150, 170, 200}, kBoden{222, 206, 170}, kBodenPunkt{196, 176, 136};
const RGB kMenue{212, 208, 200}, kKnopf{200, 200, 200}, kHell{236, 236, 232}, kGelb{255, 255, 0}, kBlau{0, 0, 255};

void rechteck(int x1, int y1, int x2, int y2, RGB c) {
    pxFgc(farbe(c));
    pxRect(x1, y1, x2, y2);
}
void rahmen(int x1, int y1, int x2, int y2, RGB c) {
    pxFgc(farbe(c));
    pxFrame(x1, y1, x2, y2);
}
void linie(double x1, double y1, double x2, double y2, RGB c, int breite = 1) {
    pxFgc(farbe(c));
    const int a = static_cast<int>(std::lround(x1)), b = static_cast<int>(std::lround(y1));
    const int d = static_cast<int>(std::lround(x2)), e = static_cast<int>(std::lround(y2));
    if (breite > 1)
        pxTkLn(a, b, d, e, breite);
    else
        pxLine(a, b, d, e);
}
void flaeche(const std::vector<double>& xs, const std::vector<double>& ys, RGB fuell, RGB rand) {
    std::vector<int> x, y;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        x.push_back(static_cast<int>(std::lround(xs[i])));
        y.push_back(static_cast<int>(std::lround(ys[i])));
    }
    pxFgc(farbe(fuell));
    pxFill(static_cast<int>(x.size()), x.data(), y.data());
    for (std::size_t i = 0; i < xs.size(); ++i)
        linie(xs[i], ys[i], xs[(i + 1) % xs.size()], ys[(i + 1) % xs.size()], rand);
}
// Text with its baseline at y; font 4096 normal, 4098 small, | 0x10000 bold.
int text(int x, int y, const char* t, RGB c = kSchwarz, int font = 4096) {
    pxSFnt(font);
    pxFgc(farbe(c));
    pxText(x, y, t);
    int xs[4], ys[4];
    pxQTxX(t, xs, ys);
    return xs[1] - xs[0];
}
// A symbol with its index in the small font, starting at x on the baseline y.
int symbol(int x, int y, const char* s, const char* index, RGB c = kSchwarz) {
    int w = text(x, y, s, c, 4096 | 0x10000);
    if (index && *index) w += text(x + w + 1, y + 4, index, c, 4098) + 1;
    return w;
}
void mitteText(int x1, int y1, int x2, int y2, const char* t, RGB c = kSchwarz, int font = 4096) {
    pxSFnt(font);
    pxFgc(farbe(c));
    pxBTxt(x1, y1, x2, y2, t, -1, 209);
}
void pfeil(double x1, double y1, double x2, double y2, RGB c, int breite = 1, double kopf = 9) {
    linie(x1, y1, x2, y2, c, breite);
    const double w = std::atan2(y2 - y1, x2 - x1), b = kopf * 0.4;
    flaeche({x2, x2 - kopf * std::cos(w) - b * std::sin(w), x2 - kopf * std::cos(w) + b * std::sin(w)},
            {y2, y2 - kopf * std::sin(w) + b * std::cos(w), y2 - kopf * std::sin(w) - b * std::cos(w)}, c, c);
}
void doppelpfeil(double x1, double y1, double x2, double y2, RGB c) {
    pfeil(x1, y1, x2, y2, c, 2);
    const double l = std::hypot(x2 - x1, y2 - y1);
    pfeil(x1, y1, x2 - 8 * (x2 - x1) / l, y2 - 8 * (y2 - y1) / l, c, 2);
}
// A dimension line with ticks at both ends and its label beside its middle (dx, dy).
void mass(double x1, double y1, double x2, double y2, const char* s, const char* index, double dx, double dy) {
    linie(x1, y1, x2, y2, kMasse);
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) linie(x - 4, y + 4, x + 4, y - 4, kMasse, 2);
    symbol(static_cast<int>((x1 + x2) / 2 + dx), static_cast<int>((y1 + y2) / 2 + dy), s, index, kMasse);
}

// ---- bodies seen obliquely: x to the right, the depth (y) going back up to the right --------

struct Schraeg {
    double dx, dy;  // page offset of the full depth
};

// A box: front face from (x, y) (bottom left) b wide and h high, depth t of the full depth.
void quader(double x, double y, double b, double h, double tx, double ty, RGB oben = kBetonOben, RGB vorn = kBetonVorn,
            RGB seite = kBetonSeite) {
    flaeche({x, x + b, x + b + tx, x + tx}, {y - h, y - h, y - h - ty, y - h - ty}, oben, kSchwarz);
    // The side face seen: the right one when the depth goes back to the right, else the left one.
    const double xs = tx >= 0 ? x + b : x;
    flaeche({xs, xs + tx, xs + tx, xs}, {y, y - ty, y - h - ty, y - h}, seite, kSchwarz);
    flaeche({x, x + b, x + b, x}, {y, y, y - h, y - h}, vorn, kSchwarz);
}

// The plate of the single footing: front edge at y = 318 from x = 100, 250 wide, 50 high, its
// depth going back to the left (the fields of the plate page stand around it: the plate's width a
// below the front edge, its height h right of the front, its depth b right of the top face, the
// column's position left of the plate, the column's size over its head).
constexpr double kPx = 100, kPy = 318, kPa = 250, kPh = 50, kDx = -70, kDy = 60;
// Centre of the top face.
constexpr double kMx = kPx + kPa / 2 + kDx / 2, kMy = kPy - kPh - kDy / 2;

void platte() { quader(kPx, kPy, kPa, kPh, kDx, kDy); }

void stuetzeRechteck(double fuss, double hoehe, RGB o = kBetonOben, RGB v = kBetonVorn, RGB s = kBetonSeite) {
    const double b = 64, f = 0.3;
    quader(kMx - b / 2 - f * kDx / 2, fuss + f * kDy / 2, b, hoehe, f * kDx, f * kDy, o, v, s);
}

void koecher() {
    const double b = 140, f = 0.62, h = 60;
    quader(kMx - b / 2 - f * kDx / 2, kMy + f * kDy / 2, b, h, f * kDx, f * kDy);
    // The joint around the column in the pocket's top face.
    const double fb = 84, ff = 0.4, y = kMy - h;
    flaeche({kMx - fb / 2 - ff * kDx / 2, kMx + fb / 2 - ff * kDx / 2, kMx + fb / 2 + ff * kDx / 2,
             kMx - fb / 2 + ff * kDx / 2},
            {y + ff * kDy / 2, y + ff * kDy / 2, y - ff * kDy / 2, y - ff * kDy / 2}, {150, 150, 146}, kSchwarz);
}

void zylinder(double cx, double fuss, double r, double hoehe) {
    auto punkte = [&](double y, std::vector<double>& xs, std::vector<double>& ys) {
        for (int i = 0; i < 36; ++i) {
            const double a = 2 * kPi * i / 36;
            xs.push_back(cx + r * std::cos(a) + 0.45 * r * std::sin(a) * kDx / 139);
            ys.push_back(y - 0.45 * r * std::sin(a) * kDy / 139 * 1.6);
        }
    };
    std::vector<double> ux, uy, ox, oy;
    punkte(fuss, ux, uy);
    punkte(fuss - hoehe, ox, oy);
    std::vector<double> mx, my;
    for (int i = 0; i <= 18; ++i) {
        mx.push_back(ux[static_cast<std::size_t>((36 - i) % 36)]);
        my.push_back(uy[static_cast<std::size_t>((36 - i) % 36)]);
    }
    for (int i = 18; i >= 0; --i) {
        mx.push_back(ox[static_cast<std::size_t>((36 - i) % 36)]);
        my.push_back(oy[static_cast<std::size_t>((36 - i) % 36)]);
    }
    flaeche(mx, my, kBetonVorn, kSchwarz);
    flaeche(ox, oy, kBetonOben, kSchwarz);
}

void stahlstuetze() {
    // Base plate, then an I-section: the front flange, the web going back, the rear flange.
    const double f = 0.42;
    quader(kMx - 60 - f * kDx / 2, kMy + f * kDy / 2, 120, 9, f * kDx, f * kDy, kStahlHell, kStahl, kStahl);
    const double fuss = kMy - 9, h = 150, b = 60, t = 0.24;
    const double x0 = kMx - b / 2 - t * kDx / 2, y0 = fuss + t * kDy / 2;
    quader(x0 + t * kDx, y0 - t * kDy, b, h, 2, 2, kStahlHell, kStahl, kStahl);
    quader(x0 + b / 2 - 3, y0, 6, h, t * kDx, t * kDy, kStahlHell, kStahl, kStahl);
    quader(x0, y0, b, h, 2, 2, kStahlHell, kStahl, kStahl);
    // The anchors at the corners of the plate.
    for (const double dx : {-48.0, 48.0})
        for (const double df : {-0.15, 0.15}) {
            const double x = kMx + dx + df * kDx, y = kMy - 9 - df * kDy;
            rechteck(static_cast<int>(x) - 2, static_cast<int>(y) - 6, static_cast<int>(x) + 2, static_cast<int>(y),
                     kSchwarz);
        }
}

// The strip footing: a strip 400 wide along x, the wall along x in the middle of its width.
// art 0: through wall; 1: wall end; 2: wall gap.
// The strip footing: the strip along x with its depth going back to the right, the wall along
// x in the middle of the strip's width. art 0: through wall; 1: wall end; 2: wall gap.
constexpr double kSx = 40, kSy = 318, kSa = 360, kSh = 45, kSdx = 90, kSdy = 75;
// The wall's top stays below the plate page's concrete box (to its row 177, the picture's 124).
constexpr double kWf = 0.26, kWh = 96;
constexpr double kWx = kSx + (0.5 - kWf / 2) * kSdx, kWy = kSy - kSh - (0.5 - kWf / 2) * kSdy;
// Where the wall ends short of the strip's left end, and the gap.
constexpr double kWandende = 70, kLueckeVon = 258, kLueckeBis = 318;

void streifen(int art) {
    quader(kSx, kSy, kSa, kSh, kSdx, kSdy);
    auto wand = [&](double von, double bis) { quader(kWx + von, kWy, bis - von, kWh, kWf * kSdx, kWf * kSdy); };
    if (art == 1) {
        wand(kWandende, kSa);
    } else if (art == 2) {
        wand(0, kLueckeVon);
        wand(kLueckeBis, kSa);
    } else {
        wand(0, kSa);
    }
}

// ---- the pictures ----------------------------------------------------------------------------

struct Bild {
    std::string pfad;  // relative to the EXEC or DATA folder
    bool daten;        // in the data folder
    int w, h;
    RGB grund;
    std::function<void(int w, int h)> malen;
};

// An icon face of a button bar: frame states at x = frame * w, one row at y0.
void knopfFlaeche(int x, int y, int w, int h, int zustand) {
    const RGB grund = zustand == 0 ? kKnopf : zustand == 1 ? RGB{225, 225, 240} : RGB{200, 200, 200};
    rechteck(x, y, x + w - 1, y + h - 1, grund);
    rahmen(x, y, x + w - 1, y + h - 1, zustand == 1 ? RGB{60, 60, 140} : RGB{120, 120, 120});
}

// A small pictogram of the thing a button or picture stands for.
void piktogramm(const std::string& was, int x, int y, int w, int h, bool inaktiv) {
    const RGB s = inaktiv ? RGB{150, 150, 150} : kSchwarz, b = inaktiv ? RGB{190, 190, 190} : kBetonVorn;
    const int cx = x + w / 2, cy = y + h / 2;
    if (was == "optionen") {
        for (int i = 0; i < 3; ++i) {
            linie(x + 6, y + 9 + 7 * i, x + w - 7, y + 9 + 7 * i, s);
            rechteck(x + 9 + 6 * i, y + 6 + 7 * i, x + 13 + 6 * i, y + 12 + 7 * i, b);
        }
    } else if (was == "platte") {
        flaeche({x + 4.0, x + w - 10.0, x + w - 4.0, x + 10.0},
                {y + h - 12.0, y + h - 12.0, y + h - 18.0, y + h - 18.0}, b, s);
        rechteck(x + 4, y + h - 12, x + w - 10, y + h - 7, b);
        rahmen(x + 4, y + h - 12, x + w - 10, y + h - 7, s);
        rechteck(cx - 4, y + 5, cx + 2, y + h - 16, b);
        rahmen(cx - 4, y + 5, cx + 2, y + h - 16, s);
    } else if (was == "koecher") {
        rechteck(x + 8, y + h - 16, x + w - 9, y + h - 6, b);
        rahmen(x + 8, y + h - 16, x + w - 9, y + h - 6, s);
        rechteck(cx - 4, y + 5, cx + 3, y + h - 12, {220, 220, 220});
        rahmen(cx - 4, y + 5, cx + 3, y + h - 12, s);
    } else if (was == "stuetzenfuss") {
        rechteck(x + 8, y + h - 10, x + w - 9, y + h - 7, kStahl);
        rechteck(cx - 7, y + 5, cx + 6, y + 7, kStahl);
        rechteck(cx - 1, y + 7, cx + 1, y + h - 10, kStahl);
        rechteck(cx - 7, y + h - 12, cx + 6, y + h - 10, kStahl);
    } else if (was == "standsicherheit") {
        rechteck(x + 6, y + 14, x + w - 7, y + 20, b);
        rahmen(x + 6, y + 14, x + w - 7, y + 20, s);
        flaeche({x + 6.0, x + w - 7.0, x + w - 7.0, x + 6.0}, {y + 21.0, y + 21.0, y + 31.0, y + 24.0}, {230, 190, 120},
                s);
    } else if (was == "einwirkungen") {
        for (int i = 0; i < 3; ++i) pfeil(x + 9 + 8 * i, y + 5, x + 9 + 8 * i, y + h - 12, inaktiv ? s : kLast);
        linie(x + 5, y + h - 10, x + w - 6, y + h - 10, s, 2);
    } else if (was == "lastbilder") {
        rahmen(x + 6, y + 6, x + w - 7, y + h - 7, s);
        pfeil(cx, y + 8, cx, cy + 4, inaktiv ? s : kLast, 2);
        linie(x + 9, y + h - 11, x + w - 10, y + h - 11, s, 2);
    } else if (was == "berechnen") {
        rahmen(x + 8, y + 5, x + w - 9, y + h - 6, s);
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k) rechteck(x + 12 + 8 * k, y + 14 + 6 * i, x + 16 + 8 * k, y + 17 + 6 * i, b);
        rechteck(x + 12, y + 8, x + w - 13, y + 11, inaktiv ? b : RGB{60, 140, 60});
    } else if (was == "drucken") {
        rechteck(x + 10, y + 5, x + w - 11, y + 14, kWeiss);
        rahmen(x + 10, y + 5, x + w - 11, y + 14, s);
        rechteck(x + 5, y + 14, x + w - 6, y + 26, b);
        rahmen(x + 5, y + 14, x + w - 6, y + 26, s);
    } else if (was == "hilfe") {
        mitteText(x, y, x + w - 1, y + h - 1, "?", inaktiv ? s : kMasse, 4096 | 0x10000);
    } else if (was == "ende" || was == "abbrechen") {
        linie(x + 10, y + 9, x + w - 11, y + h - 10, inaktiv ? s : kLast, 3);
        linie(x + w - 11, y + 9, x + 10, y + h - 10, inaktiv ? s : kLast, 3);
    } else if (was == "bestaetigen") {
        linie(x + 9, cy, cx - 2, y + h - 9, inaktiv ? s : RGB{0, 120, 0}, 3);
        linie(cx - 2, y + h - 9, x + w - 9, y + 8, inaktiv ? s : RGB{0, 120, 0}, 3);
    } else if (was == "sichern") {
        rechteck(x + 8, y + 6, x + w - 9, y + h - 7, inaktiv ? b : RGB{60, 80, 140});
        rechteck(x + 12, y + 6, x + w - 13, y + 13, kHell);
        rechteck(x + 12, y + h - 15, x + w - 13, y + h - 8, kHell);
    } else {
        mitteText(x, y, x + w - 1, y + h - 1, was.c_str(), s, 4098);
    }
}

void hauptknoepfe(int, int) {
    // The bar's items: their picture column (x) and what they show, three rows of 37 pixels
    // (normal, under the mouse, inactive).
    const std::vector<std::pair<int, const char*>> knoepfe = {
        {1, "optionen"},     {37, "platte"},     {73, "koecher"},      {109, "standsicherheit"}, {181, "einwirkungen"},
        {217, "lastbilder"}, {253, "berechnen"}, {298, "drucken"},     {334, "hilfe"},           {370, "ende"},
        {442, "abbrechen"},  {478, "hilfe"},     {514, "bestaetigen"}, {586, "sichern"},         {622, "stuetzenfuss"}};
    for (const auto& [x, was] : knoepfe)
        for (int zustand = 0; zustand < 3; ++zustand) {
            const int w = std::string(was) == "berechnen" ? 44 : 35, y = 1 + 37 * zustand;
            knopfFlaeche(x, y, w, 36, zustand);
            piktogramm(was, x, y, w, 36, zustand == 2);
        }
}

// The heads of the load tables: a symbol with its index and the unit over each 64-pixel column.
void lastKoepfe(int x0, int y, const std::vector<std::array<const char*, 3>>& spalten) {
    for (std::size_t k = 0; k < spalten.size(); ++k) {
        const int x = x0 + 64 * static_cast<int>(k);
        symbol(x + 14, y, spalten[k][0], spalten[k][1]);
        text(x + 14, y + 16, spalten[k][2], {60, 60, 60}, 4098);
    }
}

const std::vector<std::array<const char*, 3>> kStuetzenKoepfe = {{"N", "", "[kN]"},   {"H", "x", "[kN]"},
                                                                 {"H", "y", "[kN]"},  {"M", "x", "[kNm]"},
                                                                 {"M", "y", "[kNm]"}, {"h", "", "[m]"}};
const std::vector<std::array<const char*, 3>> kWandKoepfe = {
    {"N", "", "[kN/m]"}, {"H", "y", "[kN/m]"}, {"M", "x", "[kNm/m]"}, {"h", "", "[m]"}};

// The column or wall with its load at the head (x, y the head, k the scale).
void lastSkizze(double x, double y, double k, bool wand) {
    rechteck(static_cast<int>(x - 40 * k), static_cast<int>(y + 60 * k), static_cast<int>(x + 40 * k),
             static_cast<int>(y + 72 * k), kBetonVorn);
    rahmen(static_cast<int>(x - 40 * k), static_cast<int>(y + 60 * k), static_cast<int>(x + 40 * k),
           static_cast<int>(y + 72 * k), kSchwarz);
    rechteck(static_cast<int>(x - (wand ? 12 : 7) * k), static_cast<int>(y), static_cast<int>(x + (wand ? 12 : 7) * k),
             static_cast<int>(y + 60 * k), kBetonOben);
    rahmen(static_cast<int>(x - (wand ? 12 : 7) * k), static_cast<int>(y), static_cast<int>(x + (wand ? 12 : 7) * k),
           static_cast<int>(y + 60 * k), kSchwarz);
    pfeil(x, y - 30 * k, x, y, kLast, 2);
    symbol(static_cast<int>(x + 4), static_cast<int>(y - 18 * k), "N", "");
    // The labels stand above their arrows with their indices (4 pixels below the baseline) clear
    // of the arrows' heads.
    pfeil(x, y, x + 34 * k, y, kLast, 2);
    symbol(static_cast<int>(x + 22 * k), static_cast<int>(y - 10), "H", wand ? "y" : "x");
    doppelpfeil(x - 4 * k, y + 10 * k, x - 36 * k, y + 10 * k, kLast);
    symbol(static_cast<int>(x - 38 * k), static_cast<int>(y), "M", wand ? "x" : "y");
    mass(x + 46 * k, y + 60 * k, x + 46 * k, y, "h", nullptr, 6, 4);
}

// ---- engineering sketch helpers ----------------------------------------------------------------

// The size of the picture being drawn (the clip rectangle goes back to it).
int gBildW = 0, gBildH = 0;

void ganzesBild() { pxView(0, 0, gBildW - 1, gBildH - 1); }

// A rectangle hatched at 45 degrees (a cut face), filled first, its outline last.
void schnittRechteck(int x1, int y1, int x2, int y2, RGB fuell = kStahlHell, RGB schraffur = kStahl, int abstand = 6) {
    rechteck(x1, y1, x2, y2, fuell);
    pxView(std::max(x1, 0), std::max(y1, 0), std::min(x2, gBildW - 1), std::min(y2, gBildH - 1));
    for (int c = x1 - (y2 - y1); c <= x2; c += abstand) linie(c, y2, c + (y2 - y1), y1, schraffur);
    ganzesBild();
    rahmen(x1, y1, x2, y2, kSchwarz);
}

// A ring (a tube cut across), hatched like the rectangles.
void schnittRing(double cx, double cy, double ra, double ri, RGB fuell = kStahlHell, RGB schraffur = kStahl) {
    for (int y = static_cast<int>(cy - ra); y <= static_cast<int>(cy + ra); ++y) {
        const double dy = y - cy;
        if (std::abs(dy) > ra) continue;
        const double xa = std::sqrt(ra * ra - dy * dy);
        const double xi = std::abs(dy) < ri ? std::sqrt(ri * ri - dy * dy) : -1;
        if (xi < 0) {
            linie(cx - xa, y, cx + xa, y, fuell);
        } else {
            linie(cx - xa, y, cx - xi, y, fuell);
            linie(cx + xi, y, cx + xa, y, fuell);
        }
    }
    for (int c = static_cast<int>(-2 * ra); c <= static_cast<int>(2 * ra); c += 6)
        for (int t = static_cast<int>(-2 * ra); t <= static_cast<int>(2 * ra); ++t) {
            // The hatch line x - cx = c - (y - cy): the points of the ring on it.
            const double dx = c + t / 2.0, dy = -t / 2.0, r = std::hypot(dx, dy);
            if (r >= ri + 0.5 && r <= ra - 0.5 && t % 2 == 0)
                rechteck(static_cast<int>(std::lround(cx + dx)), static_cast<int>(std::lround(cy + dy)),
                         static_cast<int>(std::lround(cx + dx)), static_cast<int>(std::lround(cy + dy)), schraffur);
        }
    std::vector<double> xa, ya, xi, yi;
    for (int i = 0; i < 72; ++i) {
        const double a = 2 * kPi * i / 72;
        xa.push_back(cx + ra * std::cos(a));
        ya.push_back(cy + ra * std::sin(a));
        xi.push_back(cx + ri * std::cos(a));
        yi.push_back(cy + ri * std::sin(a));
    }
    for (std::size_t i = 0; i < xa.size(); ++i) {
        linie(xa[i], ya[i], xa[(i + 1) % xa.size()], ya[(i + 1) % xa.size()], kSchwarz);
        linie(xi[i], yi[i], xi[(i + 1) % xi.size()], yi[(i + 1) % xi.size()], kSchwarz);
    }
}

// A dimension with arrow heads at both ends between the extension lines at (x1, y1) and (x2, y2).
void masspfeil(double x1, double y1, double x2, double y2, RGB c = kMasse) {
    pfeil((x1 + x2) / 2, (y1 + y2) / 2, x1, y1, c, 1, 7);
    pfeil((x1 + x2) / 2, (y1 + y2) / 2, x2, y2, c, 1, 7);
}
// Short arrows from outside onto a thin part (a wall or plate thickness) at both faces.
void dickenpfeil(double x1, double y1, double x2, double y2, RGB c = kMasse) {
    const double l = std::hypot(x2 - x1, y2 - y1), ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    pfeil(x1 - 16 * ux, y1 - 16 * uy, x1, y1, c, 1, 7);
    pfeil(x2 + 16 * ux, y2 + 16 * uy, x2, y2, c, 1, 7);
    linie(x1, y1, x2, y2, c);
}
// A field's place on a picture: the input field of 6 characters stands with its text baseline at
// (x, y) of the sheet; the picture lies 5 pixels lower, so its frame is drawn where the field goes.
struct Feldort {
    int x, y;
};
constexpr int kBildVersatz = 5;
int feldLinks(Feldort f) { return f.x; }
int feldOben(Feldort f) { return f.y - kBildVersatz - 13; }
int feldRechts(Feldort f) { return f.x + 55; }
int feldUnten(Feldort f) { return f.y - kBildVersatz + 5; }
// The symbol of a field left of it ("h =").
void feldSymbol(Feldort f, const char* s, const char* index = nullptr) {
    pxSFnt(4096 | 0x10000);
    int xs[4], ys[4];
    std::string t = std::string(s);
    pxQTxX(t.c_str(), xs, ys);
    int w = xs[1] - xs[0];
    if (index && *index) {
        pxSFnt(4098);
        pxQTxX(index, xs, ys);
        w += xs[1] - xs[0] + 1;
    }
    const int x = f.x - w - 16, y = f.y - kBildVersatz - 1;
    symbol(x, y, s, index, kMasse);
    text(f.x - 12, y, "=", kMasse);
}

// A dash-dot centre line.
void achse(double x1, double y1, double x2, double y2, RGB c = {0, 128, 0}) {
    const double l = std::hypot(x2 - x1, y2 - y1), ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    for (double s = 0; s < l; s += 16) {
        const double e = std::min(s + 9, l);
        linie(x1 + ux * s, y1 + uy * s, x1 + ux * e, y1 + uy * e, c);
        if (s + 12 < l) linie(x1 + ux * (s + 12), y1 + uy * (s + 12), x1 + ux * (s + 13), y1 + uy * (s + 13), c);
    }
}

// ---- the column base: the typified sections with their dimension fields ----------------------

// Field places of the typified-dimensions sheet (sheet coordinates, the picture 5 lower).
constexpr Feldort kIh{63, 134}, kIb{151, 49}, kIt{246, 163}, kIs{199, 217};
constexpr Feldort kMh{14, 164}, kMb{168, 54}, kMt{51, 86}, kMs{162, 80};
constexpr Feldort kRh{30, 172}, kRt{224, 72};

// The symbol of a field right of it.
void feldSymbolRechts(Feldort f, const char* s) {
    symbol(feldRechts(f) + 5, f.y - kBildVersatz - 1, s, nullptr, kMasse);
}

void typisiertI(int, int) {
    // Rolled I-section: flanges 124..246 wide from y 64 to 262, web in the middle.
    const int l = 124, r = 246, o = 64, u = 262, tf = 18, m = 185, s2 = 7;
    achse(m, 40, m, 278);
    achse(100, (o + u) / 2, 330, (o + u) / 2);
    schnittRechteck(l, o, r, o + tf);
    schnittRechteck(l, u - tf, r, u);
    schnittRechteck(m - s2, o + tf, m + s2, u - tf);
    // b over the top flange.
    linie(l, o - 3, l, 50, kMasse);
    linie(r, o - 3, r, 50, kMasse);
    masspfeil(l, 54, r, 54);
    feldSymbol(kIb, "b");
    // h at the left.
    linie(l - 3, o, 18, o, kMasse);
    linie(l - 3, u, 18, u, kMasse);
    masspfeil(24, o, 24, u);
    feldSymbol(kIh, "h");
    // t at the right end of the top flange, led down to its field.
    linie(r + 3, o, 262, o, kMasse);
    linie(r + 3, o + tf, 262, o + tf, kMasse);
    dickenpfeil(256, o, 256, o + tf);
    linie(256, o + tf + 16, feldLinks(kIt) + 20, feldOben(kIt) - 1, kMasse);
    feldSymbolRechts(kIt, "t");
    // s across the web above its field.
    dickenpfeil(m - s2, 186, m + s2, 186);
    linie(m + s2 + 16, 186, feldLinks(kIs) + 14, feldOben(kIs) - 1, kMasse);
    feldSymbolRechts(kIs, "s");
}

void typisiertMSH(int, int) {
    // Rectangular hollow section: outside 116..306 by 100..266, sides t, top and bottom s thick.
    const int l = 116, r = 306, o = 100, u = 266, t = 16, s = 14, mx = (l + r) / 2, my = (o + u) / 2;
    achse(mx, 84, mx, 280);
    achse(100, my, 330, my);
    schnittRechteck(l, o, r, u);
    rechteck(l + t + 1, o + s + 1, r - t - 1, u - s - 1, kWeiss);
    rahmen(l + t, o + s, r - t, u - s, kSchwarz);
    achse(mx, o + s + 2, mx, u - s - 2);
    achse(l + t + 2, my, r - t - 2, my);
    // b over the top.
    linie(l, o - 3, l, 54, kMasse);
    linie(r, o - 3, r, 54, kMasse);
    masspfeil(l, 58, r, 58);
    feldSymbol(kMb, "b");
    // s through the top wall, right of its field.
    dickenpfeil(262, o, 262, o + s);
    linie(feldRechts(kMs) + 14, (feldOben(kMs) + feldUnten(kMs)) / 2, 262, o - 16, kMasse);
    feldSymbolRechts(kMs, "s");
    // t through the left wall, led up to its field.
    dickenpfeil(l, 124, l + t, 124);
    linie(feldLinks(kMt) + 40, feldUnten(kMt) + 1, l - 16, 124, kMasse);
    feldSymbol(kMt, "t");
    // h at the left.
    linie(l - 3, o, 90, o, kMasse);
    linie(l - 3, u, 90, u, kMasse);
    masspfeil(96, o, 96, u);
    feldSymbolRechts(kMh, "h");
}

void typisiertRohr(int, int) {
    // Circular hollow section: outer diameter h, wall t.
    const double cx = 200, cy = 170, ra = 92, ri = 79;
    achse(cx, 48, cx, 280);
    achse(84, cy, 320, cy);
    schnittRing(cx, cy, ra, ri);
    linie(cx - 3, cy - ra, 88, cy - ra, kMasse);
    linie(cx - 3, cy + ra, 88, cy + ra, kMasse);
    masspfeil(94, cy - ra, 94, cy + ra);
    feldSymbol(kRh, "h");
    const double xt = cx + 12, ya = cy - std::sqrt(ra * ra - 12 * 12), yi = cy - std::sqrt(ri * ri - 12 * 12);
    dickenpfeil(xt, ya, xt, yi);
    linie(xt, ya - 16, feldLinks(kRt) - 2, ya - 16, kMasse);
    feldSymbolRechts(kRt, "t");
}

// ---- the column base sheet's menu, tabs and buttons ---------------------------------------------

// Pictograms of the column base's own pages and commands (a 39 x 37 cell or a tab).
void stahlPiktogramm(const std::string& was, int x, int y, int w, int h, bool grau) {
    const RGB s = grau ? RGB{150, 150, 150} : kSchwarz, st = grau ? RGB{175, 175, 175} : kStahl,
              pl = grau ? RGB{205, 205, 205} : kStahlHell, rot = grau ? RGB{160, 160, 160} : kLast;
    const int cx = x + w / 2;
    if (was == "vorschau") {
        rechteck(x + 7, y + 5, x + w - 12, y + h - 6, kWeiss);
        rahmen(x + 7, y + 5, x + w - 12, y + h - 6, s);
        for (int i = 0; i < 4; ++i) linie(x + 10, y + 10 + 4 * i, x + w - 16, y + 10 + 4 * i, s);
        std::vector<double> xs, ys;
        for (int i = 0; i < 24; ++i) {
            xs.push_back(x + w - 15 + 6 * std::cos(2 * kPi * i / 24));
            ys.push_back(y + h - 16 + 6 * std::sin(2 * kPi * i / 24));
        }
        flaeche(xs, ys, grau ? RGB{230, 230, 230} : RGB{200, 225, 245}, s);
        linie(x + w - 11, y + h - 12, x + w - 6, y + h - 6, s, 3);
    } else if (was == "stuetze") {
        // An I-column standing on its plate.
        rechteck(x + 6, y + h - 10, x + w - 7, y + h - 7, st);
        rechteck(cx - 8, y + 5, cx + 7, y + 7, st);
        rechteck(cx - 1, y + 7, cx + 1, y + h - 13, st);
        rechteck(cx - 8, y + h - 13, cx + 7, y + h - 11, st);
    } else if (was == "fussplatte") {
        flaeche({x + 4.0, x + w - 14.0, x + w - 5.0, x + 13.0},
                {y + h - 12.0, y + h - 12.0, y + h - 22.0, y + h - 22.0}, pl, s);
        flaeche({x + 4.0, x + w - 14.0, x + w - 14.0, x + 4.0}, {y + h - 12.0, y + h - 12.0, y + h - 9.0, y + h - 9.0},
                st, s);
        rechteck(cx - 3, y + 6, cx + 1, y + h - 18, st);
    } else if (was == "anker") {
        rechteck(x + 5, y + 12, x + w - 6, y + 15, st);
        for (const int ax : {x + 12, x + w - 13}) {
            rechteck(ax - 1, y + 6, ax + 1, y + h - 6, s);
            rechteck(ax - 4, y + 9, ax + 4, y + 11, s);
            rechteck(ax - 5, y + h - 8, ax + 5, y + h - 6, s);
        }
        rechteck(x + 5, y + 16, x + w - 6, y + h - 4, grau ? RGB{215, 215, 215} : kBetonOben);
        rahmen(x + 5, y + 16, x + w - 6, y + h - 4, s);
        for (const int ax : {x + 12, x + w - 13}) {
            rechteck(ax - 1, y + 16, ax + 1, y + h - 8, s);
            rechteck(ax - 5, y + h - 9, ax + 5, y + h - 7, s);
        }
    } else if (was == "schub") {
        // The plate with the shear connector under it in the concrete, and the shear force.
        rechteck(x + 5, y + 18, x + w - 6, y + h - 4, grau ? RGB{215, 215, 215} : kBetonOben);
        rahmen(x + 5, y + 18, x + w - 6, y + h - 4, s);
        rechteck(x + 8, y + 14, x + w - 9, y + 17, st);
        rechteck(cx - 6, y + 18, cx + 5, y + 19, st);
        rechteck(cx - 1, y + 19, cx, y + h - 9, st);
        rechteck(cx - 6, y + h - 9, cx + 5, y + h - 8, st);
        pfeil(x + 6, y + 9, x + w - 8, y + 9, rot, 2, 7);
    } else if (was == "fem") {
        rechteck(x + 6, y + 6, x + w - 7, y + h - 7, pl);
        for (int i = 0; i <= 4; ++i) {
            const int xx = x + 6 + (w - 13) * i / 4, yy = y + 6 + (h - 13) * i / 4;
            linie(xx, y + 6, xx, y + h - 7, grau ? s : RGB{0, 128, 0});
            linie(x + 6, yy, x + w - 7, yy, grau ? s : RGB{0, 128, 0});
        }
    } else if (was == "belastung") {
        rechteck(cx - 2, y + 14, cx + 1, y + h - 9, st);
        rechteck(x + 6, y + h - 9, x + w - 7, y + h - 6, st);
        pfeil(cx, y + 3, cx, y + 13, rot, 2, 7);
        pfeil(x + 5, y + 16, cx - 4, y + 16, rot, 2, 7);
    } else if (was == "ausnutzung") {
        for (int i = 0; i < 3; ++i) {
            const int yy = y + 8 + 8 * i, l = (i == 1 ? 26 : 16 + 5 * i);
            rechteck(x + 6, yy, x + w - 7, yy + 5, {220, 220, 220});
            rechteck(x + 6, yy, x + 6 + l * (w - 13) / 30, yy + 5, grau ? s : RGB{0, 140, 0});
            rahmen(x + 6, yy, x + w - 7, yy + 5, {120, 120, 120});
        }
    } else {
        piktogramm(was, x, y, w, h, grau);
    }
}

void stahlMenue(int, int) {
    // Cells of 39 x 37: per command a picture column, per state a row (normal, under the mouse,
    // not available, chosen).
    const std::pair<int, const char*> spalten[] = {{1, "drucken"}, {87, "sichern"},   {130, "hilfe"},
                                                   {173, "ende"},  {216, "vorschau"}, {259, "optionen"}};
    for (const auto& [x, was] : spalten)
        for (int zustand = 0; zustand < 4; ++zustand) {
            const int y = 51 + 38 * zustand, w = 39, h = 37;
            const RGB grund = zustand == 1 ? RGB{232, 232, 244} : zustand == 3 ? RGB{176, 176, 176} : kKnopf;
            rechteck(x, y, x + w - 1, y + h - 1, grund);
            if (zustand == 3) {
                linie(x, y, x + w - 1, y, {90, 90, 90});
                linie(x, y, x, y + h - 1, {90, 90, 90});
                linie(x + 1, y + h - 1, x + w - 1, y + h - 1, kWeiss);
                linie(x + w - 1, y + 1, x + w - 1, y + h - 1, kWeiss);
            } else {
                linie(x, y, x + w - 1, y, kWeiss);
                linie(x, y, x, y + h - 1, kWeiss);
                linie(x + 1, y + h - 1, x + w - 1, y + h - 1, {110, 110, 110});
                linie(x + w - 1, y + 1, x + w - 1, y + h - 1, {110, 110, 110});
                if (zustand == 1) rahmen(x + 1, y + 1, x + w - 2, y + h - 2, {60, 60, 140});
            }
            stahlPiktogramm(was, x + (zustand == 3 ? 1 : 0), y + (zustand == 3 ? 1 : 0), w, h, zustand == 2);
        }
}

// The seven tabs of the column base sheet, 50 wide at a pitch of 51: a pictogram and a short caption.
void stahlRegister(int, int h) {
    const char* was[7] = {"stuetze", "fussplatte", "anker", "schub", "fem", "belastung", "ausnutzung"};
    const char* titel[7] = {"Stütze", "Platte", "Anker", "Schub", "FEM", "Lasten", "Ergebnis"};
    for (int i = 0; i < 7; ++i) {
        const int x = 51 * i;
        stahlPiktogramm(was[i], x + 6, 2, 38, 30, false);
        mitteText(x, h - 14, x + 49, h - 2, titel[i], kSchwarz, 4098);
    }
}

// The kinds of section of the column page: standard, typified I, rectangular hollow, circular
// hollow, imported; 40 x 36 per entry, the grey column beside.
void profiltypen(int, int) {
    for (int grau = 0; grau < 2; ++grau)
        for (int i = 0; i < 5; ++i) {
            const int x = 40 * grau, y = 36 * i, cx = x + 20, cy = y + 18;
            const RGB s = grau ? RGB{150, 150, 150} : kSchwarz, f = grau ? RGB{210, 210, 210} : kStahlHell;
            if (i <= 1) {
                // The standard section marked with its table, the typified one with its sizes.
                const int ix = cx + 6;
                rechteck(ix - 8, cy - 12, ix + 8, cy - 9, f);
                rechteck(ix - 8, cy + 9, ix + 8, cy + 12, f);
                rechteck(ix - 1, cy - 9, ix + 1, cy + 9, f);
                rahmen(ix - 8, cy - 12, ix + 8, cy - 9, s);
                rahmen(ix - 8, cy + 9, ix + 8, cy + 12, s);
                rahmen(ix - 2, cy - 9, ix + 2, cy + 9, s);
                if (i == 0) {
                    rahmen(x + 2, cy - 8, x + 14, cy + 8, s);
                    for (int k = 0; k < 4; ++k) linie(x + 4, cy - 5 + 4 * k, x + 12, cy - 5 + 4 * k, s);
                } else {
                    linie(x + 8, cy - 12, x + 8, cy + 12, grau ? s : kMasse);
                    pfeil(x + 8, cy, x + 8, cy - 12, grau ? s : kMasse, 1, 5);
                    pfeil(x + 8, cy, x + 8, cy + 12, grau ? s : kMasse, 1, 5);
                }
            } else if (i == 2) {
                rechteck(cx - 9, cy - 12, cx + 9, cy + 12, f);
                rechteck(cx - 6, cy - 9, cx + 6, cy + 9, kWeiss);
                rahmen(cx - 9, cy - 12, cx + 9, cy + 12, s);
                rahmen(cx - 6, cy - 9, cx + 6, cy + 9, s);
            } else if (i == 3) {
                std::vector<double> xa, ya, xi, yi;
                for (int k = 0; k < 32; ++k) {
                    xa.push_back(cx + 12 * std::cos(2 * kPi * k / 32));
                    ya.push_back(cy + 12 * std::sin(2 * kPi * k / 32));
                    xi.push_back(cx + 8 * std::cos(2 * kPi * k / 32));
                    yi.push_back(cy + 8 * std::sin(2 * kPi * k / 32));
                }
                flaeche(xa, ya, f, s);
                flaeche(xi, yi, kWeiss, s);
            } else {
                flaeche({cx - 12.0, cx + 4.0, cx + 12.0, cx + 12.0, cx - 4.0, cx - 4.0, cx - 12.0},
                        {cy - 12.0, cy - 12.0, cy - 4.0, cy + 12.0, cy + 12.0, cy - 4.0, cy - 4.0}, f, s);
                text(x + 26, y + 34, "Q", grau ? s : kMasse, 4098);
            }
        }
}

// The button face "open the editor" of the column base pages: frames inactive, normal, under the
// pointer, pressed, 144 x 22 each.
void bearbeitenKnopf(int, int) {
    for (int f = 0; f < 4; ++f) {
        const int x = 144 * f, w = 144, h = 22;
        const RGB grund = f == 2 ? RGB{232, 232, 244} : f == 3 ? RGB{180, 180, 180} : kKnopf;
        const RGB s = f == 0 ? RGB{150, 150, 150} : kSchwarz;
        rechteck(x, 0, x + w - 1, h - 1, grund);
        rahmen(x, 0, x + w - 1, h - 1, f == 3 ? RGB{60, 60, 60} : RGB{120, 120, 120});
        if (f != 3) {
            linie(x + 1, 1, x + w - 2, 1, kWeiss);
            linie(x + 1, 1, x + 1, h - 2, kWeiss);
        }
        // A pencil over a sheet, then the text.
        rechteck(x + 6, 4, x + 18, 18, kWeiss);
        rahmen(x + 6, 4, x + 18, 18, s);
        linie(x + 12, 15, x + 22, 5, f == 0 ? s : RGB{200, 120, 30}, 3);
        linie(x + 11, 17, x + 12, 15, s);
        mitteText(x + 26, 1, x + w - 4, h - 2, "Bearbeiten ...", s, 4098);
    }
}

// The steel column on its base plate with the design loads at the plate's top (x, y).
void stahlLastSkizze(double x, double y) {
    rechteck(static_cast<int>(x - 70), static_cast<int>(y + 8), static_cast<int>(x + 70), static_cast<int>(y + 30),
             kBetonOben);
    rahmen(static_cast<int>(x - 70), static_cast<int>(y + 8), static_cast<int>(x + 70), static_cast<int>(y + 30),
           kSchwarz);
    schnittRechteck(static_cast<int>(x - 44), static_cast<int>(y), static_cast<int>(x + 44), static_cast<int>(y + 8));
    for (const int dx : {-34, 34}) {
        rechteck(static_cast<int>(x) + dx - 1, static_cast<int>(y - 6), static_cast<int>(x) + dx + 1,
                 static_cast<int>(y + 26), kSchwarz);
        rechteck(static_cast<int>(x) + dx - 4, static_cast<int>(y - 4), static_cast<int>(x) + dx + 4,
                 static_cast<int>(y - 2), kSchwarz);
    }
    // The column in elevation: the flanges seen from the side.
    rechteck(static_cast<int>(x - 20), static_cast<int>(y - 62), static_cast<int>(x + 20), static_cast<int>(y - 1),
             kStahlHell);
    rahmen(static_cast<int>(x - 20), static_cast<int>(y - 62), static_cast<int>(x + 20), static_cast<int>(y - 1),
           kSchwarz);
    linie(x - 14, y - 62, x - 14, y - 1, kStahl);
    linie(x + 14, y - 62, x + 14, y - 1, kStahl);
    pfeil(x, y - 40, x, y - 2, kLast, 2);
    symbol(static_cast<int>(x + 4), static_cast<int>(y - 28), "N", "", kLast);
    pfeil(x - 60, y - 4, x - 22, y - 4, kLast, 2);
    symbol(static_cast<int>(x - 62), static_cast<int>(y - 9), "H", "x", kLast);
    pfeil(x + 40, y - 24, x + 22, y - 6, kLast, 2);
    symbol(static_cast<int>(x + 42), static_cast<int>(y - 24), "H", "y", kLast);
    doppelpfeil(x + 22, y - 46, x + 60, y - 46, kLast);
    symbol(static_cast<int>(x + 62), static_cast<int>(y - 42), "M", "y", kLast);
    doppelpfeil(x - 22, y - 54, x - 46, y - 30, kLast);
    symbol(static_cast<int>(x - 76), static_cast<int>(y - 44), "M", "x", kLast);
}

void stahlLastKopf(int w, int) {
    text(10, 20, "Bemessungswerte der Lasten am Stützenfuß", kSchwarz, 4096 | 0x10000);
    text(10, 40, "je Bemessungslastfall, Schnittgrößen an der Oberkante der Fußplatte", {60, 60, 60}, 4098);
    // Local axes of the plate as on the plan drawing.
    pfeil(30, 96, 70, 96, {0, 128, 0});
    pfeil(30, 96, 30, 60, {0, 128, 0});
    text(74, 100, "x'", {0, 128, 0}, 4098);
    text(34, 62, "y'", {0, 128, 0}, 4098);
    stahlLastSkizze(560, 80);
    rechteck(0, 114, w - 1, 145, kMenue);
    text(12, 134, "Lastfall", kSchwarz, 4098);
    text(212, 134, "Situation", kSchwarz, 4098);
    lastKoepfe(335, 128, kStuetzenKoepfe);
}

// ---- the material panels: stress-strain lines of the design ------------------------------------

// A dashed line (for the values read off a diagram).
void strichlinie(double x1, double y1, double x2, double y2, RGB c) {
    const double l = std::hypot(x2 - x1, y2 - y1), ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    for (double s = 0; s < l; s += 6) {
        const double e = std::min(s + 3, l);
        linie(x1 + ux * s, y1 + uy * s, x1 + ux * e, y1 + uy * e, c);
    }
}

// Axes of a diagram from the origin (x0, y0) to (x1, y1) with their arrows and labels.
void diagrammAchsen(int x0, int y0, int x1, int y1, const char* ordinate, const char* oindex, const char* abszisse,
                    const char* aindex) {
    pfeil(x0, y0, x1, y0, kSchwarz, 1, 7);
    pfeil(x0, y0, x0, y1, kSchwarz, 1, 7);
    symbol(x0 + 5, y1 + 10, ordinate, oindex);
    symbol(x1 - 14, y0 + 16, abszisse, aindex);
}

// Reinforcing steel: the rise with E_s up to f_yk, then the hardening up to f_tk at eps_su.
void stahlArbeitslinie(int, int) {
    const RGB linieFarbe{190, 0, 0};
    const int x0 = 44, y0 = 118;
    diagrammAchsen(x0, y0, 210, 8, zavsymbol::kSigma, "s", zavsymbol::kEpsilon, "s");
    const int xy = 78, yy = 44, xu = 178, yu = 30;
    linie(x0, y0, xy, yy, linieFarbe, 2);
    linie(xy, yy, xu, yu, linieFarbe, 2);
    strichlinie(x0, yy, xy, yy, kMasse);
    strichlinie(x0, yu, xu, yu, kMasse);
    strichlinie(xu, yu, xu, y0, kMasse);
    symbol(6, yy + 4, "f", "yk", kMasse);
    symbol(6, yu + 2, "f", "tk", kMasse);
    symbol(xu - 10, y0 + 16, zavsymbol::kEpsilon, "su", kMasse);
    // The slope triangle of the modulus.
    linie(52, 100, 64, 100, kMasse);
    linie(64, 100, 64, 82, kMasse);
    symbol(68, 98, "E", "s", kMasse);
}

// Concrete: the parabola of exponent n up to eps_c2, the rectangle up to eps_cu2, its top
// alpha * f_ck, and the secant of E_cm.
void betonArbeitslinie(int, int) {
    const RGB linieFarbe{190, 0, 0};
    const int x0 = 40, y0 = 150;
    diagrammAchsen(x0, y0, 214, 14, zavsymbol::kSigma, "c", zavsymbol::kEpsilon, "c");
    const int xc2 = 116, xcu = 178, yf = 52, ytop = 34;
    double px = x0, py = y0;
    for (int i = 1; i <= 24; ++i) {
        const double e = i / 24.0, s = 1 - std::pow(1 - e, 2.0);
        const double x = x0 + e * (xc2 - x0), y = y0 - s * (y0 - yf);
        linie(px, py, x, y, linieFarbe, 2);
        px = x;
        py = y;
    }
    linie(xc2, yf, xcu, yf, linieFarbe, 2);
    linie(xcu, yf, xcu, y0, linieFarbe, 2);
    strichlinie(x0, yf, xc2, yf, kMasse);
    strichlinie(xc2, yf, xc2, y0, kMasse);
    strichlinie(x0, ytop, xcu + 10, ytop, {120, 120, 120});
    symbol(4, ytop + 4, "f", "ck", {90, 90, 90});
    int w = symbol(4, yf + 14, zavsymbol::kAlpha, "", kMasse);
    symbol(4 + w + 2, yf + 14, "f", "ck", kMasse);
    symbol(xc2 - 12, y0 + 16, zavsymbol::kEpsilon, "c2", kMasse);
    symbol(xcu - 14, y0 + 16, zavsymbol::kEpsilon, "c2u", kMasse);
    const int wp = text(122, 100, "Parabel, ", {90, 90, 90}, 4098);
    symbol(122 + wp, 100, "n", "", kMasse);
    // The secant modulus from the origin.
    strichlinie(x0, y0, x0 + 36, y0 - 90, {0, 128, 0});
    symbol(6, 124, "E", "cm", {0, 128, 0});
    linie(32, 120, x0 + 10, y0 - 28, {0, 128, 0});
}

// ---- the fields of the plate page -------------------------------------------------------------

// A field of the plate page: its top left corner on the sheet and its width. The page draws the
// layers of its picture from their row 20 at (14, 73) of the sheet, so a field covers the picture
// from (x - 14, y - 53), 19 rows high.
struct PlattenFeld {
    int x, y, w;
};
constexpr PlattenFeld kPfBx{101, 109, 47}, kPfBy{275, 110, 47}, kPfLx{52, 189, 57}, kPfLy{22, 337, 57},
    kPfA{282, 389, 57}, kPfB{343, 223, 57}, kPfH{377, 312, 47};
int pfLinks(PlattenFeld f) { return f.x - 14; }
int pfRechts(PlattenFeld f) { return f.x - 14 + f.w; }
int pfOben(PlattenFeld f) { return f.y - 53; }
int pfUnten(PlattenFeld f) { return f.y - 53 + 19; }
// The symbol of a field beside it, right or left.
void plattenSymbol(PlattenFeld f, const char* s, const char* index, bool rechts) {
    const int y = pfUnten(f) - 5;
    if (rechts) {
        symbol(pfRechts(f) + 5, y, s, index, kMasse);
        return;
    }
    pxSFnt(4096 | 0x10000);
    int xs[4], ys[4];
    pxQTxX(s, xs, ys);
    int w = xs[1] - xs[0];
    if (index && *index) {
        pxSFnt(4098);
        pxQTxX(index, xs, ys);
        w += xs[1] - xs[0] + 1;
    }
    symbol(pfLinks(f) - w - 5, y, s, index, kMasse);
}

// The fields of the strip footing's page: the page draws its pictures 30 pixels further right.
constexpr PlattenFeld kSfLuecke{390 - 30, 330, 47}, kSfDickeEnde{130 - 30, 125, 47}, kSfDicke{85 - 30, 140, 47},
    kSfEnde{52 - 30, 189, 57}, kSfLage{22 - 30, 245, 57}, kSfB{50 - 30, 370, 57}, kSfH{225 - 30, 385, 47};

void streifenMasse(int art) {
    const double yt = kSy - kSh;
    // b and the wall's position y_W along the strip's left top edge, outside it.
    const double l = std::hypot(kSdx, kSdy), nx = -kSdy / l, ny = -kSdx / l;
    mass(kSx + 24 * nx, yt + 24 * ny, kSx + kSdx + 24 * nx, yt - kSdy + 24 * ny, "", nullptr, 0, 0);
    linie(kSx + 24 * nx, yt + 24 * ny + 4, pfLinks(kSfB) + 20, pfOben(kSfB) - 1, kMasse);
    plattenSymbol(kSfB, "b", nullptr, true);
    mass(kSx + 10 * nx, yt + 10 * ny, kSx + kSdx / 2 + 10 * nx, yt - kSdy / 2 + 10 * ny, "", nullptr, 0, 0);
    linie(kSx + kSdx / 4 + 10 * nx, yt - kSdy / 4 + 10 * ny, pfRechts(kSfLage) - 4, pfUnten(kSfLage) + 1, kMasse);
    plattenSymbol(kSfLage, "y", "W", true);
    strichlinie(kSx + kSdx / 2, yt - kSdy / 2, kWx + (art == 1 ? kWandende : 0), yt - kSdy / 2, kMasse);
    // h on the front face, its field under it.
    const double xh = pfLinks(kSfH) - 6;
    mass(xh, kSy, xh, yt, "", nullptr, 0, 0);
    linie(xh, kSy, pfLinks(kSfH) + 4, pfOben(kSfH) - 1, kMasse);
    plattenSymbol(kSfH, "h", nullptr, true);
    // The wall's thickness d across its top near the left end.
    const double xd = kWx + (art == 1 ? kWandende : 0) + 24, yd = kWy - kWh;
    mass(xd, yd, xd + kWf * kSdx, yd - kWf * kSdy, "", nullptr, 0, 0);
    const PlattenFeld fd = art == 1 ? kSfDickeEnde : kSfDicke;
    if (art == 1)
        linie(xd + kWf * kSdx / 2, yd - kWf * kSdy / 2, pfLinks(fd) + 20, pfUnten(fd) + 1, kMasse);
    else
        linie(xd + kWf * kSdx / 2, yd - kWf * kSdy / 2, pfRechts(fd) + 1, (pfOben(fd) + pfUnten(fd)) / 2, kMasse);
    plattenSymbol(fd, "d", nullptr, art != 1);
    if (art == 1) {
        // a_R from the strip's left end to the wall's end, above the strip.
        const double y = pfUnten(kSfEnde) - 8;
        linie(kWx, kWy, kWx, y - 4, kMasse);
        linie(kWx + kWandende, kWy - kWh, kWx + kWandende, y - 4, kMasse);
        mass(kWx, y, kWx + kWandende, y, "", nullptr, 0, 0);
        symbol(static_cast<int>(kWx + kWandende / 2 - 8), static_cast<int>(y - 6), "a", "R", kMasse);
    }
    if (art == 2) {
        // l_L along the gap at the wall's foot, led down to its field.
        const double y = kWy + 8;
        mass(kWx + kLueckeVon, y, kWx + kLueckeBis, y, "", nullptr, 0, 0);
        linie(kWx + (kLueckeVon + kLueckeBis) / 2, y, pfLinks(kSfLuecke) + 10, pfOben(kSfLuecke) - 1, kMasse);
        plattenSymbol(kSfLuecke, "l", "L", true);
    }
}

// ---- the national annex editor: formula pictures ----------------------------------------------

// A formula line from x on the baseline y: plain text in the normal font, "_{...}" an index and
// "^{...}" an exponent in the small font, "@x" the annex value x in bold; returns the width.
int formel(int x, int y, const std::string& f, RGB c = kSchwarz) {
    int cx = x;
    std::string stueck;
    auto schreib = [&](int font, int dy) {
        if (stueck.empty()) return;
        cx += text(cx, y + dy, stueck.c_str(), c, font);
        stueck.clear();
    };
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] == '@' && i + 1 < f.size()) {
            // The annex value, in bold and in the colour of the fields' symbols.
            schreib(4096, 0);
            stueck = f.substr(i + 1, 1);
            cx += text(cx, y, stueck.c_str(), kMasse, 4096 | 0x10000);
            stueck.clear();
            ++i;
        } else if ((f[i] == '_' || f[i] == '^') && i + 1 < f.size() && f[i + 1] == '{') {
            schreib(4096, 0);
            const std::size_t e = f.find('}', i + 2);
            stueck = f.substr(i + 2, e - i - 2);
            schreib(4098, f[i] == '_' ? 4 : -6);
            cx += 1;
            i = e;
        } else {
            stueck += f[i];
        }
    }
    schreib(4096, 0);
    return cx - x;
}

// A formula picture of the annex editor: 177 x 41 on white (the editor's cells show through),
// the formula of the parameter as a function of the annex value x, one or two lines.
void formelBild(const std::string& zeile1, const std::string& zeile2) {
    if (zeile2.empty()) {
        formel(4, 25, zeile1);
    } else {
        formel(4, 16, zeile1);
        formel(4, 35, zeile2);
    }
}

// The EC0 factor tables under the fields of the load-factor editor (381 x 1500 on white): the
// texts and lines of the tables; the editor sets the value fields on the rows' baselines, the
// factor pairs at x 262 and 321, the combination factors at x 231, 281 and 331.
void ec0Tafeln(int w, int) {
    const RGB band{205, 254, 244}, zeile{234, 255, 251}, linieGrau{130, 130, 130};
    const char* arten[7] = {"ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
                            "Zwang",           "Vorspannung",          "außergewöhnliche Einwirkungen",
                            "Erdbeben"};
    auto kopf = [&](int y, const char* z1, const char* z2) {
        rechteck(4, y, w - 5, y + 36, band);
        text(10, y + 15, z1, kSchwarz, 4096 | 0x10000);
        text(10, y + 31, z2, kSchwarz, 4096 | 0x10000);
    };
    auto tabelle = [&](int y0, const char* z1, const char* z2, const std::vector<std::pair<int, int>>& zeilen) {
        // y0: the baseline of the first row; the head two rows above it.
        kopf(y0 - 84, z1, z2);
        text(10, y0 - 26, "Einwirkungsart", {60, 60, 60}, 4098);
        symbol(264, y0 - 26, zavsymbol::kGamma, "F,sup");
        symbol(323, y0 - 26, zavsymbol::kGamma, "F,inf");
        linie(4, y0 - 19, w - 5, y0 - 19, linieGrau);
        for (const auto& [art, y] : zeilen) {
            if (art % 2 == 0) rechteck(4, y - 15, w - 5, y + 6, zeile);
            text(10, y, arten[art], kSchwarz, art == 2 ? 4098 : 4096);
            linie(4, y + 7, w - 5, y + 7, {200, 220, 215});
        }
        linie(250, y0 - 40, 250, zeilen.back().second + 7, linieGrau);
        linie(312, y0 - 40, 312, zeilen.back().second + 7, linieGrau);
    };
    tabelle(94, "Bemessungssituation:", "ständig und vorübergehend", {{0, 94}, {1, 116}, {2, 138}, {3, 160}, {4, 182}});
    tabelle(339, "Bemessungssituation:", "außergewöhnlich",
            {{0, 339}, {1, 361}, {2, 383}, {3, 405}, {4, 427}, {5, 449}});
    tabelle(583, "Bemessungssituation:", "Erdbeben",
            {{0, 583}, {1, 605}, {2, 627}, {3, 649}, {4, 671}, {5, 693}, {6, 715}});
    // The seismic situation has no factor for accidental actions.
    text(276, 693, "-", {120, 120, 120});
    text(335, 693, "-", {120, 120, 120});
    tabelle(831, "Gebrauchstauglichkeits- und", "Ermüdungsnachweise",
            {{0, 831}, {1, 853}, {2, 875}, {3, 897}, {4, 919}});
    // The combination factors per category of variable action.
    const int y0 = 1083;
    kopf(y0 - 110, "Kombinationsbeiwerte", "veränderlicher Einwirkungen");
    text(10, y0 - 48, "Einwirkung", {60, 60, 60}, 4098);
    text(168, y0 - 48, "Kategorie", {60, 60, 60}, 4098);
    symbol(234, y0 - 48, zavsymbol::kPsi, "0");
    symbol(284, y0 - 48, zavsymbol::kPsi, "1");
    symbol(334, y0 - 48, zavsymbol::kPsi, "2");
    linie(4, y0 - 41, w - 5, y0 - 41, linieGrau);
    const char* gruppen[3] = {"Nutzlasten im Hochbau", "Verkehrs- und Dachlasten", "weitere Einwirkungen"};
    const int gruppenY[3] = {1061, 1149, 1237};
    for (int g = 0; g < 3; ++g) text(10, gruppenY[g], gruppen[g], kSchwarz, 4098 | 0x10000);
    const char* const* kategorie = NAD_EC0_KategorieName;  // the annex sheet's own names
    const char* buchstabe[6] = {"A, B", "C, D", "E", "F", "G", "H"};
    const int ky[12] = {1083, 1105, 1127, 1171, 1193, 1215, 1259, 1281, 1303, 1325, 1347, 1369};
    for (int k = 0; k < 12; ++k) {
        if (k % 2 == 0) rechteck(4, ky[k] - 15, w - 5, ky[k] + 6, zeile);
        text(10, ky[k], kategorie[k], kSchwarz, 4098);
        if (k < 6) text(188, ky[k], buchstabe[k], kSchwarz, 4098);
        linie(4, ky[k] + 7, w - 5, ky[k] + 7, {200, 220, 215});
    }
    for (const int x : {220, 270, 320}) linie(x, y0 - 62, x, ky[11] + 7, linieGrau);
    text(8, 1405, "Anmerkung:", kSchwarz, 4098 | 0x10000);
    text(8, 1421, "Flüssigkeitsdruck/Maschinenlasten, Zwang sowie", kSchwarz, 4098);
    text(8, 1435, "Baugrundsetzungen, sonstige Einwirkungen sind", kSchwarz, 4098);
    text(8, 1449, "nicht Teil der EN 1990 (Eurocode).", kSchwarz, 4098);
}

// The EC5 editor's bands (376 x 945 on the colour the editor draws as transparent): each band
// holds the texts and lines of its section; the editor sets its fields, radio items and check
// box on them. Band tops: 1 kmod 0, 2 table NA.1 142, 3 kdef 244, 4 deflection limits 310,
// 5 material factors 418, 6 crack factor 540, 7 third serviceability check 700, 8 fire 832.
void ec5Baender(int, int) {
    const RGB band{205, 254, 244}, zeile{234, 255, 251}, grau{130, 130, 130};
    auto klein = [](int x, int y, const char* t) { text(x, y, t, kSchwarz, 4098); };
    // The head of the service classes over the field columns from x0, 54 apart.
    auto nutzungsklassen = [&](int y0, int x0) {
        rechteck(2, y0 + 2, 366, y0 + 22, band);
        for (int n = 0; n < 3; ++n) klein(x0 + 54 * n, y0 + 17, n == 0 ? "NKL 1" : n == 1 ? "NKL 2" : "NKL 3");
        klein(250, y0 + 17, "Nutzungsklasse");
        linie(2, y0 + 22, 366, y0 + 22, grau);
    };
    // 1 kmod: the classes of load duration, the fields at x 78, 132, 186 on rows 40 + 18 k.
    nutzungsklassen(0, 60);
    klein(6, 17, "KLED");
    const char* kled[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
    for (int k = 0; k < 5; ++k) {
        if (k % 2 == 0) rechteck(2, 40 + 18 * k - 12, 366, 40 + 18 * k + 5, zeile);
        klein(6, 40 + 18 * k, kled[k]);
    }
    symbol(250, 80, "k", "mod");
    klein(250, 96, "Vollholz, BSH");
    // 2 table NA.1, index (b): the check box at (10, 75).
    {
        const int y0 = 142;
        rechteck(2, y0 + 2, 366, y0 + 56, zeile);
        klein(6, y0 + 18, "Klassen der Lasteinwirkungsdauer für Einwirkungen");
        klein(6, y0 + 32, "mit dem Index (b) der Tab. NA.1 (z. B. Schnee");
        klein(6, y0 + 46, "in Höhenlagen): Zuordnung nach NA anwenden");
        klein(30, y0 + 75, "Index (b) nach Tab. NA.1 anwenden");
    }
    // 3 kdef: fields at x 76, 130, 184 on row 48.
    nutzungsklassen(244, 58);
    symbol(6, 244 + 48, "k", "def");
    klein(250, 244 + 48, "Vollholz, BSH");
    // 4 deflection limits: span divisors at x 90 (beam) and 154 (cantilever) on rows 50 + 21 i.
    {
        const int y0 = 310;
        rechteck(2, y0 + 2, 366, y0 + 34, band);
        klein(6, y0 + 28, "Durchbiegung");
        klein(76, y0 + 15, "Träger");
        klein(140, y0 + 15, "Kragträger");
        klein(76, y0 + 28, "w " ZAV_KLEINER_GLEICH " l / ...");
        klein(140, y0 + 28, "w " ZAV_KLEINER_GLEICH " l / ...");
        linie(2, y0 + 34, 366, y0 + 34, grau);
        const char* w[3][2] = {{"w", "inst"}, {"w", "fin - wG,inst"}, {"w", "net,fin"}};
        for (int i = 0; i < 3; ++i) {
            const int y = y0 + 50 + 21 * i;
            if (i % 2 == 0) rechteck(2, y - 13, 366, y + 6, zeile);
            symbol(6, y, w[i][0], w[i][1]);
            klein(76, y, "l /");
            klein(140, y, "l /");
        }
        klein(220, y0 + 71, "Enddurchbiegung");
        klein(220, y0 + 92, "ohne Überhöhung");
    }
    // 5 material factors: fields at x 185 on rows 36, 58 and 112.
    {
        const int y0 = 418;
        rechteck(2, y0 + 2, 366, y0 + 20, band);
        klein(6, y0 + 15, "Bemessungssituation");
        klein(120, y0 + 15, "Holzart");
        symbol(186, y0 + 15, zavsymbol::kGamma, "M");
        linie(2, y0 + 20, 366, y0 + 20, grau);
        rechteck(2, y0 + 24, 366, y0 + 66, zeile);
        klein(6, y0 + 36, "ständig und");
        klein(6, y0 + 50, "vorübergehend");
        klein(120, y0 + 36, "Vollholz");
        klein(120, y0 + 58, "Brettschichtholz");
        linie(2, y0 + 66, 366, y0 + 66, {200, 220, 215});
        klein(6, y0 + 112, "außergewöhnlich");
        klein(120, y0 + 112, "alle Arten");
        linie(116, y0 + 20, 116, y0 + 120, grau);
        linie(176, y0 + 20, 176, y0 + 120, grau);
    }
    // 6 crack factor: radio items at (10, 30) and (10, 100), the factors at x 171 on rows 52, 72.
    {
        const int y0 = 540;
        klein(30, y0 + 30, "nach DIN EN 1995-1-1, 6.1.7 (2):");
        const char* z[2] = {"Voll- und Brettschichtholz", "andere Holzwerkstoffe"};
        for (int i = 0; i < 2; ++i) {
            const int y = y0 + 52 + 20 * i;
            symbol(120, y, "k", "cr");
            text(150, y, "=", kSchwarz);
            klein(214, y, z[i]);
        }
        klein(30, y0 + 100, "nach NA-DE:");
        const char* na[4] = {"k cr = 2,0/f v,k  für Nadelholz", "k cr = 0,67  für Laubholz",
                             "k cr = 2,5/f v,k  für Brettschichtholz", "k cr = 1,0  sonst"};
        for (int i = 0; i < 4; ++i) klein(46, y0 + 114 + 11 * i, na[i]);
    }
    // 7 third partial check of serviceability: radio items at (10, 40) and (10, 90).
    {
        const int y0 = 700;
        klein(6, y0 + 18, "Nachweis der Enddurchbiegung w net,fin:");
        klein(30, y0 + 40, "w net,fin = w fin - w c");
        klein(30, y0 + 54, "(mit Überhöhung w c)");
        klein(30, y0 + 90, "w net,fin = w fin");
        klein(30, y0 + 104, "(ohne Überhöhung)");
    }
    // 8 fire: the factor at x 184 on row 35, radio items at (23, 84) and (23, 105).
    {
        const int y0 = 832;
        rechteck(2, y0 + 20, 366, y0 + 44, zeile);
        klein(6, y0 + 35, "Brandschutz");
        klein(120, y0 + 35, "alle Arten");
        symbol(150, y0 + 14, zavsymbol::kGamma, "M,fi");
        klein(6, y0 + 66, "Bemessungsverfahren im Brandfall:");
        klein(42, y0 + 84, "mit reduziertem Querschnitt");
        klein(42, y0 + 105, "mit reduzierten Eigenschaften");
    }
}

// ---- the layer table's head on the stability sheet ---------------------------------------------

// The columns the foundation's soil profile shows (name, d, gamma, gamma', phi, c, E_m, delta_p,
// K_pgh); the table lays them out by the soil library's column layout.
constexpr std::array<int, 9> kSchichtSpalten = {1, 3, 4, 5, 6, 7, 19, 25, 29};

// 712 x 209 from (30, 10) of the page; the table's rows start at y 225 of the page, their fields 45
// pixels right of the table's left edge (x 30) at the columns of the layout. Above the column heads
// a sketch of the layered ground under the footing and the meaning of the columns.
void schichtKopf(int w, int) {
    std::array<int, BODEN_SPALTEN> an{};
    for (const int s : kSchichtSpalten) an[static_cast<std::size_t>(s)] = 1;
    InitSpalten_BODEN_SCHICHT(an.data());
    const int breite = SpaltenLayout_BODEN_SCHICHT(an.data());
    // The sketch: ground surface, the footing embedded, three layers, the ground water level.
    const int x0 = 8, x1 = 230, gok = 40;
    const RGB schicht[3] = {{236, 222, 186}, {214, 196, 160}, {196, 182, 160}};
    const int grenze[4] = {gok, 78, 118, 158};
    for (int i = 0; i < 3; ++i) {
        rechteck(x0, grenze[i], x1, grenze[i + 1], schicht[i]);
        for (int y = grenze[i] + 4; y < grenze[i + 1]; y += 7)
            for (int x = x0 + (y / 7 % 2) * 4 + 3; x < x1; x += 9) rechteck(x, y, x, y, {150, 130, 100});
        linie(x0, grenze[i + 1], x1, grenze[i + 1], {120, 100, 70});
        const std::string n = std::to_string(i + 1);
        text(x1 - 40, grenze[i] + 22, ("Schicht " + n).c_str(), kSchwarz, 4098);
    }
    linie(x0, gok, x1, gok, {90, 70, 40}, 2);
    rechteck(60, gok - 14, 150, gok + 18, kBetonVorn);
    rahmen(60, gok - 14, 150, gok + 18, kSchwarz);
    rechteck(96, 4, 114, gok - 14, kBetonOben);
    rahmen(96, 4, 114, gok - 14, kSchwarz);
    // The ground water under the first layer's top.
    const int gw = 96;
    linie(x0, gw, x1 - 60, gw, kBlau);
    flaeche({30.0, 40.0, 35.0}, {gw - 8.0, gw - 8.0, gw - 1.0}, {0, 0, 255}, kBlau);
    text(44, gw - 3, "GW", kBlau, 4098);
    // Layer thicknesses.
    for (int i = 1; i < 3; ++i) mass(x1 - 52, grenze[i], x1 - 52, grenze[i + 1], "d", nullptr, -14, 4);
    text(160, gok - 4, "GOK", kSchwarz, 4098);
    // The meaning of the columns.
    int ly = 16;
    for (const int s : kSchichtSpalten) {
        if (s == 1) continue;
        const BODEN_SPALTE& sp = Spalte_BODEN_SCHICHT(s);
        symbol(258, ly, sp.Symbol.c_str(), sp.Index.c_str(), kMasse);
        text(300, ly, sp.Text.c_str(), {60, 60, 60}, 4098);
        ly += 18;
    }
    // The column heads over the fields: symbol, index and unit centred on each column.
    rechteck(0, 168, w - 1, 208, kWeiss);
    for (const int s : kSchichtSpalten) {
        const BODEN_SPALTE& sp = Spalte_BODEN_SCHICHT(s);
        const int mitte = 45 + SpaltenX_BODEN_SCHICHT(s) + SpaltenBreite_BODEN_SCHICHT(s) / 2;
        pxSFnt(4096 | 0x10000);
        int xs[4], ys[4];
        pxQTxX(sp.Symbol.c_str(), xs, ys);
        int sw = xs[1] - xs[0];
        if (!sp.Index.empty()) {
            pxSFnt(4098);
            pxQTxX(sp.Index.c_str(), xs, ys);
            sw += xs[1] - xs[0] + 1;
        }
        symbol(std::min(mitte - sw / 2, w - 2 - sw), 184, sp.Symbol.c_str(), sp.Index.c_str());
        pxSFnt(4096);
        pxQTxX(sp.Einheit.c_str(), xs, ys);
        text(mitte - (xs[1] - xs[0]) / 2, 200, sp.Einheit.c_str(), {110, 110, 112});
    }
    linie(45, 206, 45 + breite, 206, kSchwarz);
}

// The head of the design-situation page of the loads sheet (741 x 146): on the right a footing
// with the failure surface of the ground that the situations LF 1 to LF 3 are checked for, at the
// bottom the heads of the rows' columns (name at 29, the boxes at 289, 349, 409).
void bemessungssituationKopf(int, int) {
    // The sketch ends before x 645, where the wall's narrower sheet (665 pixels) ends its page.
    const int x0 = 390, gok = 60;
    rechteck(x0, gok, x0 + 240, 112, kBoden);
    linie(x0, gok, x0 + 240, gok, {120, 100, 70}, 2);
    rechteck(x0 + 70, gok - 4, x0 + 150, gok + 16, kBetonVorn);
    rahmen(x0 + 70, gok - 4, x0 + 150, gok + 16, kSchwarz);
    rechteck(x0 + 100, 22, x0 + 120, gok - 4, kBetonOben);
    rahmen(x0 + 100, 22, x0 + 120, gok - 4, kSchwarz);
    pfeil(x0 + 110, 6, x0 + 110, 21, kLast, 2, 7);
    pfeil(x0 + 70, 30, x0 + 99, 30, kLast, 2, 7);
    // The failure surface under the footing.
    std::vector<double> xs, ys;
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        xs.push_back(x0 + 70 + 140 * t);
        ys.push_back(gok + 16 + 30 * std::sin(kPi * t) * (1 - 0.4 * t));
    }
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) linie(xs[i], ys[i], xs[i + 1], ys[i + 1], kLast, 2);
    linie(x0 + 210, gok + 16, x0 + 232, gok, kLast, 2);
    text(x0 + 154, 40, "LF 1, LF 2, LF 3", kSchwarz, 4098);
    // The table covers the picture from about row 136: the heads stand above it.
    linie(25, 134, 440, 134, {150, 150, 150});
    text(29, 131, "Lastfall", kSchwarz, 4098);
    const char* lf[3] = {"LF 1", "LF 2", "LF 3"};
    for (int i = 0; i < 3; ++i) {
        pxSFnt(4098);
        int xs4[4], ys4[4];
        pxQTxX(lf[i], xs4, ys4);
        text(295 + 60 * i - (xs4[1] - xs4[0]) / 2, 131, lf[i], kSchwarz, 4098);
    }
}

// A picture button of the annex dialogs: four frames (inactive, normal, under the pointer,
// pressed) side by side from the row y, each w x h, with a glyph drawn into each frame.
void nadKnopf(int y, int w, int h, const std::function<void(int x, int y, RGB farbe)>& glyphe) {
    for (int f = 0; f < 4; ++f) {
        const int x = f * w;
        const RGB grund = f == 2 ? RGB{232, 232, 244} : f == 3 ? RGB{180, 180, 180} : kKnopf;
        rechteck(x, y, x + w - 1, y + h - 1, grund);
        rahmen(x, y, x + w - 1, y + h - 1, f == 3 ? RGB{60, 60, 60} : RGB{120, 120, 120});
        if (f != 3) {
            linie(x + 1, y + 1, x + w - 2, y + 1, kWeiss);
            linie(x + 1, y + 1, x + 1, y + h - 2, kWeiss);
        }
        glyphe(x + (f == 3 ? 1 : 0), y + (f == 3 ? 1 : 0), f == 0 ? RGB{150, 150, 150} : kSchwarz);
    }
}

void nadKnoepfe(int, int) {
    // 435 cancel and 458 confirm (20 x 20), 587 edit the annex files and 598 choose an annex (24 x 12).
    nadKnopf(435, 20, 20, [](int x, int y, RGB c) {
        const RGB r = c.r == 0 ? kLast : c;
        linie(x + 5, y + 5, x + 14, y + 14, r, 2);
        linie(x + 14, y + 5, x + 5, y + 14, r, 2);
    });
    nadKnopf(458, 20, 20, [](int x, int y, RGB c) {
        const RGB g = c.r == 0 ? RGB{0, 120, 0} : c;
        linie(x + 4, y + 10, x + 8, y + 14, g, 2);
        linie(x + 8, y + 14, x + 15, y + 5, g, 2);
    });
    nadKnopf(587, 24, 12, [](int x, int y, RGB c) {
        // A sheet with a pencil: edit.
        rechteck(x + 5, y + 2, x + 12, y + 9, kWeiss);
        rahmen(x + 5, y + 2, x + 12, y + 9, c);
        linie(x + 10, y + 8, x + 18, y + 2, c.r == 0 ? RGB{200, 120, 30} : c, 2);
    });
    nadKnopf(598, 24, 12, [](int x, int y, RGB c) {
        // A list with the chosen entry: choose.
        for (int i = 0; i < 3; ++i) linie(x + 5, y + 3 + 3 * i, x + 18, y + 3 + 3 * i, c);
        rechteck(x + 4, y + 5, x + 19, y + 7, c.r == 0 ? kMasse : c);
    });
}

// The pictures in the order they are drawn; each step below adds those of one sheet or group.
class Bildliste {
public:
    void operator()(std::string pfad, int w, int h, RGB grund, std::function<void(int, int)> f, bool daten = false) {
        liste.push_back(Bild{std::move(pfad), daten, w, h, grund, std::move(f)});
    }
    std::vector<Bild> liste;
};

void hauptUndPlattenBilder(Bildliste& add) {
    // The main view and page 1 of the plate sheet: layers of 512 × 365 on white.
    const int W = 512, H = 365;
    add("Mainbuts.bmp", 660, 112, kMenue, hauptknoepfe);
    add("Untergrund.bmp", W, H, kBoden, [](int w, int h) {
        rechteck(0, 0, w - 1, 120, {232, 236, 240});
        for (int y = 124; y < h; y += 9)
            for (int x = (y / 9) % 2 * 5; x < w; x += 10) rechteck(x, y, x + 1, y + 1, kBodenPunkt);
        linie(0, 121, w - 1, 121, {120, 100, 70}, 2);
    });
    add("PlatteRechteck.bmp", W, H, kWeiss, [](int, int) { platte(); });
    add("PlatteRechteckAbmessungen.bmp", W, H, kWeiss, [](int, int) {
        // a under the front edge, h at the front's right edge, b beside the top face's right edge.
        const double yt = kPy - kPh;
        for (const double x : {kPx, kPx + kPa}) linie(x, kPy + 4, x, kPy + 18, kMasse);
        mass(kPx, kPy + 14, kPx + kPa, kPy + 14, "", nullptr, 0, 0);
        plattenSymbol(kPfA, "a", nullptr, false);
        for (const double y : {yt, kPy}) linie(kPx + kPa + 4, y, kPx + kPa + 14, y, kMasse);
        mass(kPx + kPa + 8, kPy, kPx + kPa + 8, yt, "", nullptr, 0, 0);
        plattenSymbol(kPfH, "h", nullptr, true);
        const double nx = 0.65 * 10, ny = -0.76 * 10;
        mass(kPx + kPa + nx, yt + ny, kPx + kPa + kDx + nx, yt - kDy + ny, "", nullptr, 0, 0);
        linie(pfLinks(kPfB) + 10, pfUnten(kPfB) + 1, kPx + kPa + 0.5 * kDx + nx, yt - 0.5 * kDy + ny, kMasse);
        plattenSymbol(kPfB, "b", nullptr, true);
    });
    add("PositionStuetze.bmp", W, H, kWeiss, [](int, int) {
        // The column's axis is at x_St from the plate's left edge (measured along the back edge)
        // and at y_St from its front edge (measured along the left edge); the axes at the corner.
        const double yt = kPy - kPh, xh = kMx - kDx / 2, yh = kMy - kDy / 2;
        strichlinie(kMx, kMy, xh, yh, kMasse);
        strichlinie(kMx, kMy, kPx + kDx / 2, kMy, kMasse);
        for (const double x : {kPx + kDx, xh}) linie(x, yh - 2, x, yh - 40, kMasse);
        mass(kPx + kDx, yh - 34, xh, yh - 34, "", nullptr, 0, 0);
        plattenSymbol(kPfLx, "x", "St", true);
        const double nx = 0.65 * 9, ny = -0.76 * 9;
        mass(kPx + nx, yt + ny, kPx + kDx / 2 + nx, kMy + ny, "", nullptr, 0, 0);
        linie(pfLinks(kPfLy) + 40, pfOben(kPfLy) - 1, kPx + kDx / 4 + nx, (yt + kMy) / 2 + ny, kMasse);
        plattenSymbol(kPfLy, "y", "St", true);
        const double ox = 44, oy = kPy + 28;
        pfeil(ox, oy, ox + 30, oy, kSchwarz);
        pfeil(ox, oy, ox + 0.4 * kDx, oy - 0.4 * kDy, kSchwarz);
        text(static_cast<int>(ox + 34), static_cast<int>(oy + 4), "x");
        text(static_cast<int>(ox + 0.4 * kDx - 10), static_cast<int>(oy - 0.4 * kDy + 4), "y");
    });
    // The circular plate: a disc of the rectangle's width, its top face about the same centre.
    constexpr double kKr = 125;
    add("PlatteKreis.bmp", W, H, kWeiss, [](int, int) { zylinder(kMx, kMy + kPh, kKr, kPh); });
    add("PlatteKreisAbmessungen.bmp", W, H, kWeiss, [](int, int) {
        // D below the disc, h at its right, the column's axis at x_St from the circle's left and at
        // y_St from its front tangent (measured in the depth beside the disc); the axes below.
        const double fuss = kMy + kPh, yd = fuss + 44;
        for (const double x : {kMx - kKr, kMx + kKr}) linie(x, fuss + 4, x, yd + 4, kMasse);
        mass(kMx - kKr, yd, kMx + kKr, yd, "", nullptr, 0, 0);
        plattenSymbol(kPfA, "D", nullptr, false);
        const double xh = kMx + kKr + 10;
        for (const double y : {fuss - kPh, fuss}) linie(kMx + kKr + 4, y, xh + 6, y, kMasse);
        mass(xh, fuss, xh, fuss - kPh, "", nullptr, 0, 0);
        plattenSymbol(kPfH, "h", nullptr, true);
        // The depth of the picture's circle: a point at the front lies (tx, ty) before the centre.
        const double tx = -0.45 * kKr * kDx / 139, ty = 0.45 * kKr * kDy / 139 * 1.6;
        const double yx = kMy - ty - 14;
        strichlinie(kMx, kMy, kMx - kKr - 14, kMy, kMasse);
        for (const double x : {kMx - kKr, kMx}) linie(x, kMy - 4, x, yx - 4, kMasse);
        mass(kMx - kKr, yx, kMx, yx, "", nullptr, 0, 0);
        linie(pfRechts(kPfLx) + 1, pfUnten(kPfLx) + 1, kMx - kKr + 20, yx, kMasse);
        plattenSymbol(kPfLx, "x", "St", true);
        const double xl = kMx - kKr - 24;
        strichlinie(kMx + tx, kMy + ty, xl + tx - 6, kMy + ty, kMasse);
        mass(xl + tx, kMy + ty, xl, kMy, "", nullptr, 0, 0);
        linie(pfRechts(kPfLy) - 20, pfOben(kPfLy) - 1, xl + tx / 2, kMy + ty / 2, kMasse);
        plattenSymbol(kPfLy, "y", "St", true);
        const double ox = 44, oy = kPy + 28;
        pfeil(ox, oy, ox + 30, oy, kSchwarz);
        pfeil(ox, oy, ox + 0.4 * kDx, oy - 0.4 * kDy, kSchwarz);
        text(static_cast<int>(ox + 34), static_cast<int>(oy + 4), "x");
        text(static_cast<int>(ox + 0.4 * kDx - 10), static_cast<int>(oy - 0.4 * kDy + 4), "y");
    });
    add("StuetzeRechteck.bmp", W, H, kWeiss, [](int, int) { stuetzeRechteck(kMy, 165); });
    add("StuetzeRechteckAbmessungen.bmp", W, H, kWeiss, [](int, int) {
        // b_x along the head's back edge, b_y beside its right edge.
        const double b = 64, f = 0.3, x = kMx - b / 2 - f * kDx / 2, y = kMy + f * kDy / 2 - 165;
        const double xb = x + f * kDx, yb = y - f * kDy;
        for (const double xx : {xb, xb + b}) linie(xx, yb - 2, xx, yb - 14, kMasse);
        mass(xb, yb - 10, xb + b, yb - 10, "", nullptr, 0, 0);
        linie(pfRechts(kPfBx) + 1, (pfOben(kPfBx) + pfUnten(kPfBx)) / 2, xb - 4, yb - 10, kMasse);
        plattenSymbol(kPfBx, "b", "x", false);
        const double nx = 0.65 * 10, ny = -0.76 * 10;
        mass(x + b + nx, y + ny, xb + b + nx, yb + ny, "", nullptr, 0, 0);
        linie(pfLinks(kPfBy) - 1, (pfOben(kPfBy) + pfUnten(kPfBy)) / 2, x + b + f * kDx / 2 + nx + 3,
              y - f * kDy / 2 + ny, kMasse);
        plattenSymbol(kPfBy, "b", "y", true);
    });
    add("StuetzeKreis.bmp", W, H, kWeiss, [](int, int) { zylinder(kMx, kMy, 36, 165); });
    add("StuetzeKreisAbmessungen.bmp", W, H, kWeiss, [](int, int) {
        const double y = kMy - 165 - 24;
        for (const double x : {kMx - 36, kMx + 36}) linie(x, y + 16, x, y - 4, kMasse);
        mass(kMx - 36, y, kMx + 36, y, "", nullptr, 0, 0);
        linie(pfRechts(kPfBx) + 1, (pfOben(kPfBx) + pfUnten(kPfBx)) / 2, kMx - 40, y, kMasse);
        plattenSymbol(kPfBx, "D", nullptr, false);
    });
    add("StuetzeKoecher.bmp", W, H, kWeiss, [](int, int) {
        koecher();
        stuetzeRechteck(kMy - 60, 120);
    });
    add("StuetzeStahl.bmp", W, H, kWeiss, [](int, int) { stahlstuetze(); });
    const char* streifenName[3] = {"PlatteStreifenDurch", "PlatteStreifenEnde", "PlatteStreifenLuecke"};
    for (int art = 0; art < 3; ++art) {
        add(std::string(streifenName[art]) + ".bmp", W, H, kWeiss, [art](int, int) { streifen(art); });
        add(std::string(streifenName[art]) + "Abmessungen.bmp", W, H, kWeiss, [art](int, int) { streifenMasse(art); });
    }
    add("RandabstandRechteck.bmp", 320, 258, kWeiss, [](int, int) {
        // A section through the plate's edge with the top and bottom layers and their covers.
        rechteck(20, 60, 250, 200, kBetonOben);
        rahmen(20, 60, 250, 200, kSchwarz);
        for (int i = 0; i < 8; ++i) {
            const int x = 42 + 28 * i;
            rechteck(x - 3, 73, x + 3, 79, kSchwarz);
            rechteck(x - 3, 181, x + 3, 187, kSchwarz);
        }
        linie(36, 84, 240, 84, kSchwarz, 2);
        linie(36, 176, 240, 176, kSchwarz, 2);
        mass(260, 60, 260, 76, "c", "oben", 6, 4);
        mass(260, 184, 260, 200, "c", "unten", 6, 4);
    });
}

// The shear reinforcement kinds and the shear sections of the plate sheet.
void schubBilder(Bildliste& add) {
    add("SchubewBuegel.bmp", 152, 81, kMenue, [](int w, int h) {
        rechteck(4, 20, w - 5, h - 8, kBetonOben);
        rahmen(4, 20, w - 5, h - 8, kSchwarz);
        for (int x = 30; x < w - 20; x += 30) rahmen(x, 26, x + 8, h - 14, kSchwarz);
        mitteText(0, 2, w - 1, 18, "Bügel", kSchwarz, 4098);
    });
    add("SchubewSchraeg.bmp", 152, 81, kMenue, [](int w, int h) {
        rechteck(4, 20, w - 5, h - 8, kBetonOben);
        rahmen(4, 20, w - 5, h - 8, kSchwarz);
        for (int x = 20; x < w - 40; x += 40) linie(x, h - 14, x + 30, 26, kSchwarz, 2);
        mitteText(0, 2, w - 1, 18, "Schrägstäbe", kSchwarz, 4098);
    });
    add("SchubewDuebel.bmp", 152, 81, kMenue, [](int w, int h) {
        rechteck(4, 20, w - 5, h - 8, kBetonOben);
        rahmen(4, 20, w - 5, h - 8, kSchwarz);
        for (int x = 26; x < w - 20; x += 26) {
            linie(x, 28, x, h - 16, kSchwarz, 2);
            rechteck(x - 4, 26, x + 4, 29, kSchwarz);
            rechteck(x - 4, h - 17, x + 4, h - 14, kSchwarz);
        }
        mitteText(0, 2, w - 1, 18, "Kopfbolzendübel", kSchwarz, 4098);
    });
    // The shear-section page shows it at (30, 15) of its area of 427 pixels, above the table's
    // headings at 183: 390 × 160 fits.
    add("schubschnitte.bmp", 390, 160, kWeiss, [](int, int) {
        // The plate in plan with an x-section and a y-section.
        rechteck(50, 18, 310, 138, kBetonOben);
        rahmen(50, 18, 310, 138, kSchwarz);
        rechteck(155, 58, 205, 98, kBetonSeite);
        rahmen(155, 58, 205, 98, kSchwarz);
        for (int x = 50; x < 310; x += 12) linie(x, 114, x + 6, 114, kLast, 2);
        for (int y = 18; y < 138; y += 12) linie(250, y, 250, y + 6, kMasse, 2);
        text(315, 118, "x-Schnitt", kLast, 4098);
        text(254, 14, "y-Schnitt", kMasse, 4098);
        pfeil(14, 132, 50, 132, kSchwarz);
        pfeil(14, 132, 14, 96, kSchwarz);
        text(42, 146, "x", kSchwarz, 4098);
        text(4, 100, "y", kSchwarz, 4098);
    });
}

void koecherBilder(Bildliste& add) {
    // The pocket sheet: layers of 310 × 300 on white, at (12, 71) of the page; the page's rows stand
    // right of them.  The pictures' texts and dimension lines keep to the bands at the height
    // between the rows (y 17 to 39, 53 to 75, ... of the picture are the rows' heights, every 36
    // pixels), the top above the first row and the strip at the right.
    auto koecherSchnitt = [](bool rau) {
        rechteck(20, 230, 290, 280, kBetonVorn);
        rechteck(70, 86, 100, 230, kBetonVorn);
        rechteck(210, 86, 240, 230, kBetonVorn);
        rechteck(128, 20, 182, 200, kBetonOben);
        rahmen(20, 230, 290, 280, kSchwarz);
        rahmen(70, 86, 100, 230, kSchwarz);
        rahmen(210, 86, 240, 230, kSchwarz);
        rahmen(128, 20, 182, 200, kSchwarz);
        for (int y = 88; y < 228; y += 8) {
            if (rau) {
                linie(100, y, 106, y + 4, kSchwarz);
                linie(106, y + 4, 100, y + 8, kSchwarz);
                linie(210, y, 204, y + 4, kSchwarz);
                linie(204, y + 4, 210, y + 8, kSchwarz);
            }
        }
        text(4, 12, rau ? "Fuge rau / verzahnt" : "Fuge glatt", kSchwarz, 4098);
    };
    add("Koecher_rauh.bmp", 310, 300, kWeiss, [koecherSchnitt](int, int) { koecherSchnitt(true); });
    add("Koecher_glatt.bmp", 310, 300, kWeiss, [koecherSchnitt](int, int) { koecherSchnitt(false); });
    add("Koecher_Abmessungen.bmp", 310, 300, kWeiss, [](int, int) {
        // Wall and joint on the wall's top edge, between the second and third rows; the column's
        // width above it, in the top band; the pocket's height right of the units.
        // The band between those rows is 11 pixels high: short ticks and the small font there.
        linie(70, 83, 128, 83, kMasse);
        for (int x : {70, 100, 128}) linie(x - 3, 86, x + 3, 80, kMasse);
        const int dw = text(50, 87, "d", kMasse, 4098 | 0x10000);
        text(51 + dw, 87, "w", kMasse, 4098);
        const int tf = text(132, 87, "t", kMasse, 4098 | 0x10000);
        text(133 + tf, 87, "F", kMasse, 4098);
        mass(128, 8, 182, 8, "h", "St", 30, 5);
        mass(300, 86, 300, 230, "t", nullptr, 3, 4);
    });
    add("Koecher_Stahlabstand.bmp", 310, 300, kWeiss, [](int, int) {
        linie(76, 90, 76, 270, kLast, 2);
        linie(234, 90, 234, 270, kLast, 2);
        linie(70, 83, 76, 83, kMasse);
        for (int x : {70, 76}) linie(x - 3, 86, x + 3, 80, kMasse);
        const int d1 = text(50, 87, "d", kMasse, 4098 | 0x10000);
        text(51 + d1, 87, "1", kMasse, 4098);
    });
    add("KoecherVertBew2.bmp", 310, 300, kWeiss, [](int, int) {
        for (int x : {76, 84, 226, 234}) linie(x, 90, x, 270, kLast, 2);
        text(150, 12, "lotrechte Bewehrung", kSchwarz, 4098);
    });
    add("KoecherBewStuetze.bmp", 310, 300, kWeiss, [](int, int) {
        // The column's bars, whole: the page's rows stand right of the picture.
        for (int x : {134, 176}) linie(x, 44, x, 196, kLast, 2);
        text(190, 112, "Stützenbewehrung", kSchwarz, 4098);
    });
}

void einstellungsBilder(Bildliste& add) {
    // The general settings.
    auto option = [&](std::string name, std::function<void()> f) {
        add(std::move(name), 151, 141, kHell, [f](int w, int h) {
            rahmen(0, 0, w - 1, h - 1, {150, 150, 150});
            f();
        });
    };
    auto kleinePlatte = [](bool kreis) {
        if (kreis) {
            std::vector<double> xs, ys;
            for (int i = 0; i < 36; ++i) {
                xs.push_back(75 + 60 * std::cos(2 * kPi * i / 36));
                ys.push_back(100 + 22 * std::sin(2 * kPi * i / 36));
            }
            rechteck(15, 100, 135, 116, kBetonVorn);
            flaeche(xs, ys, kBetonOben, kSchwarz);
        } else {
            quader(15, 120, 95, 20, 30, 24);
        }
    };
    option("OptionPlatteRechteck2.bmp", [kleinePlatte] { kleinePlatte(false); });
    option("OptionPlatteKreis2.bmp", [kleinePlatte] { kleinePlatte(true); });
    for (int art = 0; art < 3; ++art) {
        const char* n[3] = {"OptionPlatteStreifen2.bmp", "OptionPlatteStreifenEnde2.bmp",
                            "OptionPlatteStreifenLuecke2.bmp"};
        option(n[art], [art] {
            quader(8, 120, 110, 18, 30, 24);
            auto wand = [](double a, double e) { quader(8 + 11 + a, 120 - 18 - 9, e - a, 60, 8, 6); };
            if (art == 1)
                wand(0, 70);
            else if (art == 2) {
                wand(0, 40);
                wand(70, 110);
            } else
                wand(0, 110);
        });
    }
    // The column pictures lie over the plate's (white is transparent there): the column alone.
    auto kleineStuetze = [](int art) {
        if (art == 1) quader(42, 108, 42, 16, 14, 11);
        if (art == 2) {
            quader(40, 107, 46, 4, 14, 11, kStahlHell, kStahl, kStahl);
            quader(55, 103, 18, 70, 6, 5, kStahlHell, kStahl, kStahl);
        } else {
            quader(54, art == 1 ? 92 : 106, 18, art == 1 ? 56 : 70, 8, 6);
        }
    };
    auto auflage = [&](std::string name, std::function<void()> f) {
        add(std::move(name), 151, 141, kWeiss, [f](int, int) { f(); });
    };
    auflage("OptionStuetzeBetonMonolithisch2.bmp", [kleineStuetze] { kleineStuetze(0); });
    auflage("OptionStuetzeBetonKoecher2.bmp", [kleineStuetze] { kleineStuetze(1); });
    auflage("OptionStuetzeStahlPlatte2.bmp", [kleineStuetze] { kleineStuetze(2); });
    add("OptionStahl.bmp", 91, 71, kHell, [](int, int) {
        rechteck(25, 10, 65, 16, kStahl);
        rechteck(42, 16, 48, 54, kStahl);
        rechteck(25, 54, 65, 60, kStahl);
    });
    add("OptionStahlbeton.bmp", 91, 71, kHell, [](int, int) {
        rechteck(15, 12, 75, 60, kBetonOben);
        rahmen(15, 12, 75, 60, kSchwarz);
        for (int x = 22; x <= 68; x += 11) rechteck(x - 2, 51, x + 2, 55, kSchwarz);
    });
    add("OptionStandsicherheit.bmp", 91, 71, kHell, [](int, int) {
        rechteck(12, 28, 78, 38, kBetonOben);
        rahmen(12, 28, 78, 38, kSchwarz);
        rechteck(40, 6, 50, 28, kBetonOben);
        rahmen(40, 6, 50, 28, kSchwarz);
        flaeche({12, 78, 78, 12}, {39, 39, 62, 46}, {230, 190, 120}, kSchwarz);
    });
    add("horizontal_unverschieblich.bmp", 131, 101, kHell, [](int, int) {
        quader(20, 80, 70, 16, 20, 14);
        quader(48, 50, 14, 40, 6, 4);
        for (int y = 20; y < 90; y += 8) linie(110, y, 118, y - 8, kSchwarz);
        linie(110, 14, 110, 90, kSchwarz, 2);
        pfeil(70, 40, 108, 40, kLast, 2);
    });
}

void standsicherheitsBilder(Bildliste& add) {
    // The stability sheet.  The embedment picture lies at (60, 80) of the page under the rows
    // "Einbindetiefe" and "Grundwasserstand unter OK Boden" (texts from x 20, fields at x 250 to
    // about 305, baselines at y 150 and 230 of the page): its drawing keeps out of their bands (y 55
    // to 78 and 135 to 158 of the picture, x up to 245), so the footing stands below the second
    // row, the column rises right of the fields, and the ground water is drawn just under its row.
    add("einbindung.bmp", 356, 269, kWeiss, [](int w, int) {
        const int gok = 90, gw = 170, oben = 178, sohle = 220;
        rechteck(0, gok, w - 1, 268, kBoden);
        linie(0, gok, w - 1, gok, {120, 100, 70}, 2);
        text(8, gok - 4, "Geländeoberfläche", kSchwarz, 4098);
        linie(0, gw, 190, gw, kBlau);
        flaeche({12.0, 24.0, 18.0}, {gw - 9.0, gw - 9.0, gw - 1.0}, {0, 0, 255}, kBlau);
        rechteck(200, oben, 336, sohle, kBetonVorn);
        rahmen(200, oben, 336, sohle, kSchwarz);
        rechteck(256, 20, 282, oben, kBetonOben);
        rahmen(256, 20, 282, oben, kSchwarz);
        // The embedment depth, from the ground surface to the footing's base.
        mass(346, gok, 346, sohle, "d", nullptr, -14, 4);
    });
    // The passive earth pressure against the footing's side, laid over the embedment picture at
    // (180, 80) of the page: its right edge is the footing's left face.
    add("epgh.bmp", 81, 221, kWeiss, [](int, int) {
        flaeche({80, 62, 20, 80}, {178, 178, 220, 220}, {200, 220, 240}, kMasse);
        for (int y : {190, 202, 214}) pfeil(44, y, 78, y, kMasse);
        symbol(2, 212, "e", "ph");
    });
    add("tab_kopf_schichten.bmp", 712, 209, kWeiss, schichtKopf);
}

void lastBilder(Bildliste& add) {
    // The loads sheet.
    auto lastSeite = [](bool wand, const char* titel) {
        return [wand, titel](int w, int) {
            text(10, 20, titel, kSchwarz, 4096 | 0x10000);
            // The wall's sheet is 665 pixels wide (the column's 755): its page shows the picture
            // only up to about x 645, so the wall's sketch stands further left.
            lastSkizze(wand ? 560 : w - 120, 36, 1.0, wand);
            rechteck(0, 114, w - 1, 145, kMenue);
            text(12, 130, "Lastfall", kSchwarz, 4098);
            lastKoepfe(265, 122, wand ? kWandKoepfe : kStuetzenKoepfe);
        };
    };
    add("LastStuetze.bmp", 741, 146, kHell, lastSeite(false, "Charakteristische Stützenlast"));
    add("LastWand.bmp", 741, 146, kHell, lastSeite(true, "Charakteristische Wandlast"));
    add("LastStuetzeSkizze.bmp", 241, 96, kHell, [](int, int) { lastSkizze(120, 26, 0.9, false); });
    add("LastWandSkizze.bmp", 241, 96, kHell, [](int, int) { lastSkizze(120, 26, 0.9, true); });
    add("LastStuetzeBemTabKopf.bmp", 741, 46, kMenue, [](int, int) {
        text(12, 26, "Lastfall", kSchwarz, 4098);
        text(212, 26, "Situation", kSchwarz, 4098);
        lastKoepfe(335, 20, kStuetzenKoepfe);
    });
    add("LastWandBemTabKopf.bmp", 741, 46, kMenue, [](int, int) {
        text(12, 26, "Lastfall", kSchwarz, 4098);
        text(212, 26, "Situation", kSchwarz, 4098);
        lastKoepfe(335, 20, kWandKoepfe);
    });
    // Drawn over the column-load picture with the sheets' blue (palette slot BLUE_CI, 0/0/129)
    // transparent: the ground is that blue, so only the pocket and its height show.
    add("Lasteinleitungshoehe_koecher.bmp", 67, 51, RGB{0, 0, 129}, [](int, int) {
        rechteck(8, 30, 58, 48, kBetonVorn);
        rahmen(8, 30, 58, 48, kSchwarz);
        mass(4, 30, 4, 6, "h", nullptr, 3, 2);
    });
    auto einzelSeite = [](bool linienlast) {
        return [linienlast](int w, int) {
            text(10, 20, linienlast ? "Linienlasten" : "Einzellasten", kSchwarz, 4096 | 0x10000);
            rahmen(658, 15, 703, 75, {120, 120, 120});
            rechteck(672, 28, 690, 46, kWeiss);
            rahmen(672, 28, 690, 46, kSchwarz);
            linie(688, 44, 698, 56, kSchwarz, 3);
            text(660, 88, "Vorschau", kSchwarz, 4098);
            rechteck(0, 114, w - 1, 145, kMenue);
            text(12, 134, "Lastfall", kSchwarz, 4098);
            const char* k[5] = {linienlast ? "q [kN/m]" : "P [kN]", linienlast ? "x1 [cm]" : "x [cm]",
                                linienlast ? "y1 [cm]" : "y [cm]", "x2 [cm]", "y2 [cm]"};
            for (int i = 0; i < (linienlast ? 5 : 3); ++i) text(220 + 64 * i, 134, k[i], kSchwarz, 4098);
        };
    };
    add("LastEinzel.bmp", 741, 146, kHell, einzelSeite(false));
    add("LastLinie.bmp", 741, 146, kHell, einzelSeite(true));
    add("LastBemsit.bmp", 741, 146, kHell, bemessungssituationKopf);
}

// The switches and the preview button.
void schalterBilder(Bildliste& add) {
    add("switch_on.bmp", 13, 13, kWeiss, [](int, int) {
        rechteck(1, 3, 11, 9, {60, 150, 60});
        rechteck(7, 2, 11, 10, kSchwarz);
    });
    add("switch_off.bmp", 13, 13, kWeiss, [](int, int) {
        rechteck(1, 3, 11, 9, {170, 170, 170});
        rechteck(1, 2, 5, 10, kSchwarz);
    });
    add("switch_on_inaktive.bmp", 13, 13, kWeiss, [](int, int) {
        rechteck(1, 3, 11, 9, {180, 210, 180});
        rechteck(7, 2, 11, 10, {140, 140, 140});
    });
    add("switch_off_inaktive.bmp", 13, 13, kWeiss, [](int, int) {
        rechteck(1, 3, 11, 9, {210, 210, 210});
        rechteck(1, 2, 5, 10, {140, 140, 140});
    });
    for (const auto& [name, grund] :
         {std::pair{"TextButtonBg.bmp", RGB{225, 225, 220}}, std::pair{"TextButtonBg_ro.bmp", RGB{235, 235, 250}},
          std::pair{"TextButtonBgInaktive.bmp", RGB{215, 215, 215}},
          std::pair{"TextButtonBgInaktive_ro.bmp", RGB{220, 220, 225}}}) {
        const RGB g = grund;
        add(name, 200, 24, g, [g](int w, int h) {
            rahmen(0, 0, w - 1, h - 1, {130, 130, 130});
            linie(1, 1, w - 2, 1, kWeiss);
        });
    }
    // The preview button of the second plate sheet: an eye, under the mouse on a light ground.
    for (const auto& [name, grund] :
         {std::pair{"preview.bmp", kWeiss}, std::pair{"preview_over.bmp", RGB{215, 230, 250}}}) {
        const RGB g = grund;
        add(name, 35, 30, g, [g](int w, int h) {
            if (g.r != kWeiss.r || g.g != kWeiss.g || g.b != kWeiss.b) rahmen(0, 0, w - 1, h - 1, {110, 140, 190});
            std::vector<double> xs, ys;
            for (int i = 0; i < 36; ++i) {
                const double t = 2 * kPi * i / 36;
                xs.push_back(w / 2.0 + 14 * std::cos(t));
                ys.push_back(h / 2.0 + 7 * std::sin(t) * (std::sin(t) > 0 ? 1.0 : 1.2));
            }
            flaeche(xs, ys, kWeiss, kSchwarz);
            xs.clear();
            ys.clear();
            for (int i = 0; i < 24; ++i) {
                xs.push_back(w / 2.0 + 5 * std::cos(2 * kPi * i / 24));
                ys.push_back(h / 2.0 + 5 * std::sin(2 * kPi * i / 24));
            }
            flaeche(xs, ys, {40, 80, 150}, kSchwarz);
            rechteck(w / 2 - 1, h / 2 - 1, w / 2 + 1, h / 2 + 1, kSchwarz);
        });
    }
}

// The pictures and extra buttons of the other sheets: import and export, info, the checks, the
// free material definition, the annex editor's buttons.
void blattBilder(Bildliste& add) {
    // The head of the sheet "Import / Export" (290 x 28 pixels between its edges): the stored
    // definitions as a disk and the current ones as a sheet of paper, with arrows both ways.  No
    // faces of buttons: the sheet's tabs and buttons are its controls.
    add("copysave.bmp", 290, 28, {192, 192, 192}, [](int, int) {
        const int x0 = 101;  // the group stands in the middle
        rechteck(x0, 3, x0 + 21, 24, {40, 70, 140});
        rahmen(x0, 3, x0 + 21, 24, kSchwarz);
        rechteck(x0 + 5, 3, x0 + 16, 10, {220, 220, 220});
        rechteck(x0 + 4, 15, x0 + 17, 24, kWeiss);
        pfeil(x0 + 28, 10, x0 + 60, 10, kSchwarz, 1, 6);
        pfeil(x0 + 60, 17, x0 + 28, 17, kSchwarz, 1, 6);
        rechteck(x0 + 67, 2, x0 + 85, 25, kWeiss);
        rahmen(x0 + 67, 2, x0 + 85, 25, kSchwarz);
        for (int i = 0; i < 4; ++i) linie(x0 + 70, 7 + 5 * i, x0 + 82, 7 + 5 * i, {110, 110, 110});
    });
    add("infospot.bmp", 61, 61, {192, 192, 192}, [](int w, int) {
        std::vector<double> xs, ys;
        for (int i = 0; i < 36; ++i) {
            xs.push_back(w / 2 + 22 * std::cos(2 * kPi * i / 36));
            ys.push_back(w / 2 + 22 * std::sin(2 * kPi * i / 36));
        }
        flaeche(xs, ys, {60, 110, 190}, kSchwarz);
        mitteText(0, 0, w - 1, w - 1, "i", kWeiss, 4096 | 0x10000);
    });
    add("del_lpic.bmp", 66, 66, kWeiss, [](int, int) {
        rechteck(16, 14, 50, 56, {200, 200, 200});
        rahmen(16, 14, 50, 56, kSchwarz);
        linie(12, 10, 54, 60, kLast, 4);
        linie(54, 10, 12, 60, kLast, 4);
    });
    add("checkpic.bmp", 73, 56, kGelb, [](int, int) {
        rahmen(8, 8, 64, 48, kSchwarz);
        linie(18, 28, 32, 40, {0, 120, 0}, 4);
        linie(32, 40, 56, 14, {0, 120, 0}, 4);
    });
    add("nchwexud.bmp", 185, 101, {192, 192, 192}, [](int, int) {
        for (int i = 0; i < 3; ++i) {
            rechteck(10 + 20 * i, 10 + 20 * i, 110 + 20 * i, 50 + 20 * i, kHell);
            rahmen(10 + 20 * i, 10 + 20 * i, 110 + 20 * i, 50 + 20 * i, kSchwarz);
        }
        text(20, 96, "Nachweise", kSchwarz, 4098);
    });
    // The load-structure editor draws this picture over its toolbar with its ground colour
    // transparent; the toolbar's buttons carry their own faces ("S/L", "E+", ... "OK") at their
    // own places, so the picture is the ground alone (faces of other buttons drawn into it lay
    // over the real ones).
    add("Einwbuts.bmp", 526, 33, {192, 192, 192}, [](int, int) {});
    // The extra buttons of the checks editor (34 x 26): the detail check points, the annex values.
    add("dtlnchwb.bmp", 34, 26, kKnopf, [](int, int) {
        rechteck(5, 4, 22, 21, kWeiss);
        rahmen(5, 4, 22, 21, kSchwarz);
        for (int i = 0; i < 4; ++i) rechteck(8, 7 + 4 * i, 10, 8 + 4 * i, kLast);
        for (int i = 0; i < 4; ++i) linie(12, 7 + 4 * i, 19, 7 + 4 * i, kSchwarz);
        std::vector<double> xs, ys;
        for (int i = 0; i < 20; ++i) {
            xs.push_back(22 + 5 * std::cos(2 * kPi * i / 20));
            ys.push_back(15 + 5 * std::sin(2 * kPi * i / 20));
        }
        flaeche(xs, ys, {200, 225, 245}, kSchwarz);
        linie(25, 19, 30, 24, kSchwarz, 2);
    });
    add("NAD/Nad-EC2-Button.bmp", 34, 26, kKnopf, [](int, int) {
        rechteck(3, 4, 30, 21, {0, 51, 153});
        for (int i = 0; i < 8; ++i) {
            const double a = 2 * kPi * i / 8;
            rechteck(static_cast<int>(16 + 6 * std::cos(a)), static_cast<int>(12 + 6 * std::sin(a)),
                     static_cast<int>(16 + 6 * std::cos(a)) + 1, static_cast<int>(12 + 6 * std::sin(a)) + 1, kGelb);
        }
        mitteText(3, 4, 30, 21, "EC2", kWeiss, 4098 | 0x10000);
    });
    // The free material definition: concrete carries compression only (the parabola up to
    // eps_c2, then constant to eps_c2u), reinforcing steel tension and compression alike.
    add("btn_mat3.bmp", 264, 111, kWeiss, [](int, int) {
        const int x0 = 40, y0 = 88;
        diagrammAchsen(x0, y0, 240, 6, zavsymbol::kSigma, "c", zavsymbol::kEpsilon, "c");
        const int xc2 = 130, xcu = 200, yf = 30;
        double px = x0, py = y0;
        for (int i = 1; i <= 20; ++i) {
            const double e = i / 20.0, sg = 1 - (1 - e) * (1 - e);
            const double x = x0 + e * (xc2 - x0), y = y0 - sg * (y0 - yf);
            linie(px, py, x, y, {190, 0, 0}, 2);
            px = x;
            py = y;
        }
        linie(xc2, yf, xcu, yf, {190, 0, 0}, 2);
        linie(xcu, yf, xcu, y0, {190, 0, 0}, 2);
        strichlinie(x0, yf, xc2, yf, kMasse);
        strichlinie(xc2, yf, xc2, y0, kMasse);
        symbol(4, yf + 4, "f", "ck", kMasse);
        symbol(xc2 - 10, y0 + 15, zavsymbol::kEpsilon, "c2", kMasse);
        symbol(xcu - 12, y0 + 15, zavsymbol::kEpsilon, "c2u", kMasse);
        text(x0 + 100, y0 - 20, "nur Druck", {90, 90, 90}, 4098);
    });
    add("btn_mat4.bmp", 264, 111, kWeiss, [](int, int) {
        const int x0 = 132, y0 = 60;
        pfeil(14, y0, 250, y0, kSchwarz, 1, 7);
        pfeil(x0, 106, x0, 2, kSchwarz, 1, 7);
        symbol(x0 + 6, 10, zavsymbol::kSigma, "s");
        symbol(238, y0 - 6, zavsymbol::kEpsilon, "s");
        const RGB r{190, 0, 0};
        for (const int v : {1, -1}) {
            linie(x0, y0, x0 + v * 30, y0 - v * 36, r, 2);
            linie(x0 + v * 30, y0 - v * 36, x0 + v * 100, y0 - v * 46, r, 2);
        }
        strichlinie(x0, y0 - 36, x0 + 30, y0 - 36, kMasse);
        strichlinie(x0, y0 - 46, x0 + 100, y0 - 46, kMasse);
        strichlinie(x0 + 100, y0 - 46, x0 + 100, y0, kMasse);
        symbol(x0 - 30, y0 - 32, "f", "yk", kMasse);
        symbol(x0 - 30, y0 - 44, "f", "tk", kMasse);
        symbol(x0 + 90, y0 + 15, zavsymbol::kEpsilon, "su", kMasse);
        text(x0 + 30, y0 + 42, "Zug und Druck", {90, 90, 90}, 4098);
    });
    add("NAD/Buttons.bmp", 96, 620, kMenue, nadKnoepfe);
}

void stuetzenfussBilder(Bildliste& add) {
    // The column base sheet.
    add("stahl/profil_edit.bmp", 4 * 144, 22, kKnopf, bearbeitenKnopf);
    add("stahl/profiltypen.bmp", 80, 180, kWeiss, profiltypen);
    // The typified sections: 351 x 284 from (0, 5) of the dimensions page, the fields on them.
    add("stahl/Typisiert_I_PROFIL.bmp", 351, 284, kWeiss, typisiertI);
    add("stahl/Typisiert_MSH_PROFIL.bmp", 351, 284, kWeiss, typisiertMSH);
    add("stahl/Typisiert_R_PROFIL.bmp", 351, 284, kWeiss, typisiertRohr);
    add("stahl/LastFplTabKopf.bmp", 741, 146, kHell, stahlLastKopf);
    add("stahl/menueknoepfe.bmp", 300, 204, {192, 192, 192}, stahlMenue);
    add("stahl/registerreiter.bmp", 7 * 51, 45, {192, 192, 192}, stahlRegister);
    // The material panels, on the colour they draw as transparent.
    add("tools/bemop_fyk.bmp", 217, 142, {239, 253, 238}, stahlArbeitslinie);
    add("tools/bemop_fcd.bmp", 221, 193, {239, 253, 238}, betonArbeitslinie);
}

// The annex editor: the formulas of its choice groups, its tables, the flags.
void anhangBilder(Bildliste& add) {
    // The formulas beside the annex editor's choice groups ("= Funktion von x", "mit x ="): each
    // parameter as the function of x that the annex sets, with the Greek letters of the symbol
    // glyphs (report/zavsymbol.h).
    const std::pair<const char*, std::array<const char*, 2>> formeln[] = {
        {"NAD_Func1.bmp",
         {"k_{2} = @x (0.6 + 0.0014/" ZAV_EPSILON "_{cu2})", "k_{4} = @x (0.6 + 0.0014/" ZAV_EPSILON "_{cu2})"}},
        {"NAD_Func2a.bmp", {ZAV_NU "_{min} = @x k^{3/2} f_{ck}^{1/2}", ""}},
        {"NAD_Func2b.bmp", {ZAV_NU " = @x (1 - f_{ck}/250)", ""}},
        {"NAD_Func2c.bmp", {ZAV_NU "_{l,min} = @x k^{3/2} f_{lck}^{1/2}", ""}},
        {"NAD_Func2d.bmp", {ZAV_NU "_{l} = @x " ZAV_ETA "_{1} (1 - f_{lck}/250)", ""}},
        {"NAD_Func3a.bmp", {"A_{s,min} = @x N_{Ed}/f_{yd}", "A_{s,min} " ZAV_GROESSER_GLEICH " (min A_{s,min}) A_{c}"}},
        {"NAD_Func3b.bmp", {"A_{s,vmin} = @x A_{c}", ""}},
        {"NAD_Func4.bmp",
         {ZAV_LAMBDA "_{c} = " ZAV_LAMBDA "_{c,u} + @x (" ZAV_LAMBDA "_{c,o} - " ZAV_LAMBDA "_{c,u})",
          ZAV_LAMBDA "_{c,o}, " ZAV_LAMBDA "_{c,u}: Grenzwerte (" ZAV_THETA ")"}},
        {"NAD_Func5.bmp", {"A_{s,min} = @x f_{ctm}/f_{yk} b_{t} d", ""}},
        {"NAD_Func6.bmp", {ZAV_RHO "_{w,min} = @x f_{ck}^{1/2}/f_{yk}", ""}},
        {"NAD_Func7.bmp", {ZAV_NU "_{1} = @x (1 - f_{ck}/250)", ZAV_NU "_{1l} = @x " ZAV_ETA "_{1} (1 - f_{lck}/250)"}},
        {"NAD_Func8.bmp", {ZAV_LAMBDA "_{lim} = @x A B C / n^{1/2}", ""}},
    };
    for (const auto& [n, z] : formeln) {
        const std::string z1 = z[0], z2 = z[1];
        add(
            std::string("NAD/") + n, 177, 41, kWeiss, [z1, z2](int, int) { formelBild(z1, z2); }, true);
    }
    add("NAD/NAD-Kbws.bmp", 382, 1501, kWeiss, ec0Tafeln, true);
    add("NAD/EC5KarstNads.bmp", 376, 945, {255, 251, 240}, ec5Baender, true);
    add(
        "NAD/EuroFlags.bmp", 24 * 20, 18, kWeiss,
        [](int, int) {
            for (int i = 0; i < 20; ++i) {
                const int x = 24 * i;
                const RGB c = i == 18 ? RGB{0, 0, 0} : i == 19 ? RGB{0, 51, 153} : RGB{90 + 7 * i, 120, 160};
                rechteck(x + 1, 1, x + 22, 16, c);
                if (i == 18) {
                    rechteck(x + 1, 6, x + 22, 11, {221, 0, 0});
                    rechteck(x + 1, 11, x + 22, 16, {255, 206, 0});
                }
                rahmen(x + 1, 1, x + 22, 16, {80, 80, 80});
            }
        },
        true);
}

// The busy animations.
void animationsBilder(Bildliste& add) {
    add("Anima1.bmp", 63 * 18, 63, kMenue, [](int, int) {
        for (int i = 0; i < 18; ++i) {
            const double a = 2 * kPi * i / 18;
            pfeil(63 * i + 31, 31, 63 * i + 31 + 22 * std::cos(a), 31 + 22 * std::sin(a), kMasse, 3);
        }
    });
    add("Anima2.bmp", 1 + 85 * 12, 86, kMenue, [](int, int) {
        for (int k = 0; k < 12; ++k) {
            const double a = 2 * kPi * k / 12;
            pfeil(1 + 85 * k + 42, 43, 1 + 85 * k + 42 + 30 * std::cos(a), 43 + 30 * std::sin(a), kMasse, 3);
        }
    });
    add("animsandclock.bmp", 31 * 12 + 1, 62, kMenue, [](int, int) {
        for (int k = 0; k < 12; ++k) {
            const int x = 31 * k;
            flaeche({x + 4.0, x + 27.0, x + 15.5}, {6, 6, 31}, {230, 220, 180}, kSchwarz);
            flaeche({x + 15.5, x + 27.0, x + 4.0}, {31, 56, 56}, {230, 220, 180}, kSchwarz);
            rechteck(x + 8, 56 - 2 * k, x + 23, 55, {200, 160, 60});
        }
    });
}

std::vector<Bild> bilder() {
    Bildliste add;
    hauptUndPlattenBilder(add);
    schubBilder(add);
    koecherBilder(add);
    einstellungsBilder(add);
    standsicherheitsBilder(add);
    lastBilder(add);
    schalterBilder(add);
    blattBilder(add);
    stuetzenfussBilder(add);
    anhangBilder(add);
    animationsBilder(add);
    return std::move(add.liste);
}

// ---- writing ----------------------------------------------------------------------------------

bool schreibeBmp(const std::string& pfad, int w, int h) {
    std::vector<unsigned char> puffer(static_cast<std::size_t>(pxQSvR(0, 0, w - 1, h - 1)));
    pxSvRc(0, 0, w - 1, h - 1, puffer.data());
    const unsigned char* px = puffer.data() + 4 * sizeof(int);
    const int zeile = (3 * w + 3) / 4 * 4;
    const std::uint32_t groesse = 54 + static_cast<std::uint32_t>(zeile * h);
    std::vector<unsigned char> d(groesse, 0);
    auto u32 = [&](std::size_t o, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) d[o + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    u32(2, groesse);
    u32(10, 54);
    u32(14, 40);
    u32(18, static_cast<std::uint32_t>(w));
    u32(22, static_cast<std::uint32_t>(h));
    d[26] = 1;
    d[28] = 24;
    u32(34, static_cast<std::uint32_t>(zeile * h));
    u32(38, 2835);
    u32(42, 2835);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0;
            pxQCR(px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)], &r, &g,
                  &b);
            const std::size_t o = 54 + static_cast<std::size_t>((h - 1 - y) * zeile + 3 * x);
            d[o] = static_cast<unsigned char>(b);
            d[o + 1] = static_cast<unsigned char>(g);
            d[o + 2] = static_cast<unsigned char>(r);
        }
    fs::create_directories(fs::path(pfad).parent_path());
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
    return static_cast<bool>(aus);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: talp-bilder EXECORDNER DATAORDNER [--png VORSCHAUORDNER]\n");
        return 2;
    }
    const std::string exec = argv[1], data = argv[2];
    const std::string vorschau = argc >= 5 && std::string(argv[3]) == "--png" ? argv[4] : "";
    unsetenv("DISPLAY");
    setenv("TALP_SCREEN", "2048x2048", 1);
    if (Init_Grafik_Mode() != 0) {
        std::fprintf(stderr, "talp-bilder: keine Zeichenfläche\n");
        return 1;
    }
    int fehler = 0;
    for (const Bild& b : bilder()) {
        gBildW = b.w;
        gBildH = b.h;
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        rechteck(0, 0, b.w + 2, b.h + 2, b.grund);
        pxView(0, 0, b.w - 1, b.h - 1);
        b.malen(b.w, b.h);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        const std::string ziel = (b.daten ? data : exec) + "/" + b.pfad;
        if (!schreibeBmp(ziel, b.w, b.h)) {
            std::fprintf(stderr, "talp-bilder: %s nicht geschrieben\n", ziel.c_str());
            fehler = 1;
        }
        if (!vorschau.empty()) {
            std::string n = b.pfad;
            for (char& c : n)
                if (c == '/') c = '_';
            fs::create_directories(vorschau);
            scripted::savePng(vorschau + "/" + n + ".png", 0, 0, b.w - 1, b.h - 1);
        }
    }
    fs::create_directories(data + "/NAD");
    if (SchreibeMitgelieferteNADs(data + "/NAD") != 0) {
        std::fprintf(stderr, "talp-bilder: die Dateien der nationalen Anhänge sind nicht geschrieben\n");
        fehler = 1;
    }
    Exit_Grafik_Mode();
    return fehler;
}
