// The plan sketch of a load case's extra single and line loads in the list, with their tables
// and the scale of the sketch.
#include "foundation/liste/zavzusatzlast.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/einheiten.h"
#include "base/igeo2d.h"
#include "foundation/liste/zavsystem.h"
#include "foundation/modell/projektdaten.h"
#include "platform/brovgrft.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"

namespace {

// Draws a plan of the plate, the pocket if there is one, the column and the extra loads, then sets
// up to two load tables beside it. Outline and scale come first, since margins, marks and label
// offsets are paper lengths divided by the scale. The tables return to the list position saved
// before the drawing, so that position must be saved first and released last. Loads keep their
// input index as number in both sketch and tables, which is how a reader matches them.
void plattenUmriss(std::vector<double>& x, std::vector<double>& y) {
    const PLATTE& p = Talp().Platte;
    const size_t n = std::min(p.UmrissX.size(), p.UmrissY.size());
    x.assign(p.UmrissX.begin(), p.UmrissX.begin() + static_cast<long>(n));
    y.assign(p.UmrissY.begin(), p.UmrissY.begin() + static_cast<long>(n));
    if (n < 3) {
        x = {0.0, p.PlatteBx, p.PlatteBx, 0.0};
        y = {p.PlatteBy, p.PlatteBy, 0.0, 0.0};
    }
}

// Both strokes come out d long, as 2 · 0.3536 · √2 is about 1.
void kreuz(double x, double y, double d) {
    const double e = 0.3536 * d;
    ZavLinie(x - e, y - e, x + e, y + e);
    ZavLinie(x - e, y + e, x + e, y - e);
}

// Daten points at the column's value in the first load and schritt counts doubles from one load to
// the next, turned into bytes here: 3 gives 24. The load array must outlive the table output.
void spalte(OLITABSPALTE& s, const char* symbol, const char* einheit, int breite, int nachkomma, const double* daten,
            int schritt, double faktor) {
    s.Titel = "";
    s.Symbol = symbol;
    s.Typ = einheit;
    s.Breite = breite;
    s.Nachkomma = nachkomma;
    s.Daten = daten;
    s.Schrittweite = schritt * static_cast<int>(sizeof(double));
    s.Faktor = faktor;
}

}  // namespace

double ZusatzlastMassstab() {
    // This call has to run before the factor is read; a result other than 0 means that factor must
    // not be used.
    if (ZavPlotSystemMassstab() == 0) return SystemMassstabFaktor() / 2.0;
    // No scale fits: the sketch is still drawn, with the plate filling 2.5 cm.
    std::vector<double> x, y;
    plattenUmriss(x, y);
    double x1, y1, x2, y2;
    Umgebungsrechteck(static_cast<int>(x.size()), x.data(), y.data(), &x1, &y1, &x2, &y2);
    const double l = std::max(x2 - x1, y2 - y1);
    // A plate 25 m long gives 2.5 / 25 = 0.1 cm per m; an outline without extent gets 1.0 instead
    // of a division by zero.
    return l > 0.0 ? 2.5 / l : 1.0;
}

void _ZavZusatzlast(std::FILE* l, int nE, const double* E, int nL, const double* L) {
    if (!l) return;
    // A null array counts as no loads and a negative count as zero, so the loops and tables below
    // need no checks of their own.
    nE = E ? std::max(nE, 0) : 0;
    nL = L ? std::max(nL, 0) : 0;
    const TALP_DATEN& t = Talp();
    const STUETZE& s = t.Stuetze;
    const KOECHER& k = t.Koecher;
    const double rand0 = ZavGetLinkerRand();
    const int pos = ZavPositionMerken(l);
    const double m = ZusatzlastMassstab();
    std::vector<double> ux, uy;
    plattenUmriss(ux, uy);
    double x1, y1, x2, y2;
    Umgebungsrechteck(static_cast<int>(ux.size()), ux.data(), uy.data(), &x1, &y1, &x2, &y2);
    // 0.3 cm of paper around the plate, expressed in metres: at m = 0.1 this is 3 m.
    const double e = 0.3 / m;
    ZavGrafikAnfangMassstab(l, x1 - e, y1 - e, x2 + e, y2 + e, m, 0.0, nullptr);
    ZavPolygon(static_cast<int>(ux.size()), ux.data(), uy.data());
    if (t.Param.Stuetzenanschluss == 1) {
        const bool waende = k.KoecherHoehe > 0.00001;
        // Outer size at the top of the pocket: a 0.45 m column with a 0.075 m joint and 0.25 m
        // walls gives 0.45 + 2 · 0.325 = 1.10 m. Without a wall height only the joint is added,
        // 0.60 m.
        const double bx = s.StuetzeBx + 2.0 * (k.FugeObenX + (waende ? k.WandObenX : 0.0));
        const double by = s.StuetzeBy + 2.0 * (k.FugeObenY + (waende ? k.WandObenY : 0.0));
        ZavRechteckMitte(s.StuetzeX, s.StuetzeY, bx, by);
    }
    ZavSchreibenF(l, " 4 %d\n", 3);
    ZavSetFuellmuster(59);
    if (s.Querschnitt == 1) {
        ZavKreis(s.StuetzeX, s.StuetzeY, s.StuetzeBx);
        ZavBogen(s.StuetzeX, s.StuetzeY, s.StuetzeBx, 0.0, 360.0);
    } else {
        ZavRechteckMitteGefuellt(s.StuetzeX, s.StuetzeY, s.StuetzeBx, s.StuetzeBy);
        ZavRechteckMitte(s.StuetzeX, s.StuetzeY, s.StuetzeBx, s.StuetzeBy);
    }
    ZavPfeilMitText(x1, y1, "x", "y", 0.5, 0.0);
    ZavSchreibenF(l, " 7 %d\n", 0);
    const double d = 0.15 / m;
    ZavSchreibenF(l, " 4 %d\n", 2);
    ZavSchreibenF(l, " 13 %lf\n", 0.18);  // labels smaller than the list text: the sketch is small
    for (int i = 0; i < nE; ++i) {
        const double* v = E + 3 * i;
        if (std::fabs(v[0]) < 0.00001) continue;  // keeps its number in the table, not drawn
        ZavBogen(v[1], v[2], d, 0.0, 360.0);
        kreuz(v[1], v[2], d);
        char text[16];
        std::snprintf(text, sizeof text, "Q%d", i + 1);
        // The name stands right beside the load's mark, clear of its circle and cross.
        ZavTextF(v[1] + 0.75 * d, v[2], 4, 3, "%s", text);
    }
    for (int i = 0; i < nL; ++i) {
        const double* v = L + 5 * i;
        if (std::fabs(v[0]) < 0.00001) continue;
        ZavSchreibenF(l, " 4 %d\n", 3);
        kreuz(v[1], v[2], d);
        kreuz(v[3], v[4], d);
        ZavLinie(v[1], v[2], v[3], v[4]);
        // True when the line falls in y as x grows. Its label then moves to +y, because the usual
        // offset (d, -d) would run along such a line and could land on it; level and upright lines
        // give 0 and keep the usual offset.
        const bool gegenlaeufig = (v[3] - v[1]) * (v[4] - v[2]) < 0.0;
        char text[16];
        std::snprintf(text, sizeof text, "q%d", i + 1);
        ZavText((v[1] + v[3]) / 2.0 + d, (v[2] + v[4]) / 2.0 + (gegenlaeufig ? 2.0 * d : -d), text);
    }
    ZavSchreibenF(l, "%s", " -1\n");

    // Each call starts again from pos, so both tables begin at the same height and differ only in
    // their indent from rand0.
    auto tabelle = [&](double rand, const char* titel, int n, const double* werte, bool linie) {
        if (n == 0) return;
        ZavPositionZurueckHalten(l, pos);
        ZavZeilenVorschub(l, 1.5);
        ZavSetLinkerRand(l, rand0 + rand);
        _ZavTxtZeile(l, "%s", titel);
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(linie ? 6 : 4, &sp);
        sp[0].Titel = "";
        sp[0].Symbol = "Nr";
        sp[0].Typ = "ZZ";
        sp[0].Breite = 2;
        sp[0].Nachkomma = 1;
        if (linie) {
            spalte(sp[1], "x╬\\a╬r", "cm", 6, 1, werte + 1, 5, kCmJeM);
            spalte(sp[2], "y╬\\a╬r", "cm", 6, 1, werte + 2, 5, kCmJeM);
            spalte(sp[3], "x╬\\e╬r", "cm", 6, 1, werte + 3, 5, kCmJeM);
            spalte(sp[4], "y╬\\e╬r", "cm", 6, 1, werte + 4, 5, kCmJeM);
            // The load is the first value of its group but the last column, hence werte without an
            // offset.
            spalte(sp[5], "q", "kN/m", 7, 2, werte, 5, 1.0);
        } else {
            spalte(sp[1], "x", "cm", 6, 1, werte + 1, 3, kCmJeM);
            spalte(sp[2], "y", "cm", 6, 1, werte + 2, 3, kCmJeM);
            spalte(sp[3], "Q", "kN", 8, 2, werte, 3, 1.0);
        }
        ZavTabelleSUEK(l, static_cast<int>(sp.size()), n, sp.data(), nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    };
    tabelle(3.5, "Einzellasten", nE, E, false);
    tabelle(8.5, "Linienlasten", nL, L, true);
    ZavPositionFreigeben(pos);
    ZAV_setYPositionCM(l, 4, 0.0);
    // The tables shifted the left margin; the caller gets its own back.
    ZavSetLinkerRand(l, rand0);
}
