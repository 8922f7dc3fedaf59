// List output of the plate results: the contour plot of a value, the drawing of the mesh with
// its marks, and the table of one element over all collectives.
#include "fempl/femplzav.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "dialog/imsg.h"
#include "fempl/femplabf.h"
#include "fempl/femplerg.h"
#include "fempl/femplmod.h"
#include "platform/brovgrft.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"

namespace {

// Element counts of the mesh read last (the plate model's own counts may lie outside the
// solver's bounds).
void netz_teilung(const FemPlNetz& n, int& nx, int& ny) {
    // Rounded, since a quotient such as 9.9999 would otherwise be cut to 9. With a height of 40,
    // dy = 4 and 100 elements, ny is 10 and nx is 10. A dy that is not positive gives 0 for both.
    ny = n.dy > 0.0 ? static_cast<int>(std::lround((n.ymax - n.ymin) / n.dy)) : 0;
    nx = ny > 0 ? n.nElemente / ny : 0;
}

// Value of an element for the element value types, from the held collective.
double elementwert(int typ, int e, const FemPlKonturplot& p) {
    // Types 7 to 12 are the smoothed forms of 0, 1, 3, 4, 5 and 6; type 2 has no smoothed partner
    // here.
    const bool glatt = typ >= 7 && typ <= 12;
    const FemPlElementWerte* r = FemPlGehaltenesElement(e, glatt);
    // A missing element counts as 0 and goes into the node averages of the contour plot like a
    // real value.
    if (!r) return 0.0;
    switch (typ) {
    case 0:
    case 7:
        return r->m1;
    case 1:
    case 8:
        return r->q1;
    case 2:
        return r->sb;
    case 3:
    case 9:
        return FemPlBiegespannung(e, glatt);
    case 4:
    case 10:
        return FemPlSchubspannung(e, glatt);
    case 5:
    case 11: {
        double sv = 0.0;
        FemPlElementSpannungsnachweis(e, p.stahlguete, p.gammaM, glatt, nullptr, nullptr, &sv);
        return sv;
    }
    default:
        return FemPlVergleichsspannung(e, glatt);  // 6, 12
    }
}

// A mark drawn on the element plan: a ring of radius r, or a cross reaching hx, hy from its point.
struct Marke {
    // r decides the kind: above 0 it is a ring and hx, hy are ignored. An anchor with radius 0
    // therefore counts as a cross without extent, a mere point.
    double x, y, hx, hy, r;
};

// How far the box [x0, x1] x [y0, y1] keeps off a mark (negative: it covers it).
double abstand(double x0, double y0, double x1, double y1, const Marke& m) {
    // dx and dy lead from the point to the nearest place of the box and are 0 inside it. For the
    // box [0, 4] x [0, 4] and a ring at (7, 8) with r = 2 they are 3 and 4, so the distance is 5 -
    // 2 = 3.
    const double dx = std::max({x0 - m.x, m.x - x1, 0.0}), dy = std::max({y0 - m.y, m.y - y1, 0.0});
    if (m.r > 0.0) return std::hypot(dx, dy) - m.r;
    // A cross is taken as its bounding box. The larger of the two axis gaps counts, so the result
    // is negative only where both axes overlap; for boxes lying diagonally it is less than the
    // true distance.
    const double ax = std::max(x0 - (m.x + m.hx), (m.x - m.hx) - x1),
                 ay = std::max(y0 - (m.y + m.hy), (m.y - m.hy) - y1);
    return std::max(ax, ay);
}

// The middle of an element's label (half extents halbB, halbH) in the element [x1, x3] x
// [y1, y3]: its middle where the label keeps the gap luft off every mark; else the place nearest
// the middle that does, inside the element's edges; where none does, the place that keeps
// farthest off the marks and the element's edges alike (a label squeezed between an edge and a
// mark stands in the middle of the room between them).
std::pair<double, double> beschriftungsPlatz(double x1, double y1, double x3, double y3, double halbB, double halbH,
                                             double luft, const std::vector<Marke>& marken) {
    const double xm = (x1 + x3) / 2.0, ym = (y1 + y3) / 2.0;
    const double bx = std::fabs(x3 - x1) / 2.0, by = std::fabs(y3 - y1) / 2.0;
    // A label that stays inside the element cannot come closer than luft to the marks left out
    // here, which keeps the grid search short.
    std::vector<const Marke*> nah;  // the marks that reach into the element
    for (const Marke& m : marken)
        if (abstand(xm - bx, ym - by, xm + bx, ym + by, m) < luft) nah.push_back(&m);
    auto frei = [&](double x, double y) {
        // Without marks nearby this value stays, so the test below returns the middle at once and
        // no search is made.
        double f = 1e300;
        for (const Marke* m : nah) f = std::min(f, abstand(x - halbB, y - halbH, x + halbB, y + halbH, *m));
        return f;
    };
    if (frei(xm, ym) >= luft) return {xm, ym};
    const double rand = 0.2 * luft;  // off the element's own edges
    constexpr int kSchritte = 24;
    std::pair<double, double> naechster{xm, ym}, weitester{xm, ym};
    double naechsterWeg = 1e300, weitesterAbstand = -1e300, weitesterWeit = -1e300, weitesterWeg = 1e300;
    // Tries 25 x 25 places from edge to edge; i = k = 12 is the middle itself. One pass gathers
    // both answers, the nearest free place and the fallback.
    for (int i = 0; i <= kSchritte; ++i)
        for (int k = 0; k <= kSchritte; ++k) {
            const double dx = bx * (2.0 * i / kSchritte - 1.0), dy = by * (2.0 * k / kSchritte - 1.0);
            const double f = frei(xm + dx, ym + dy);
            // off the element's edges (negative: over them)
            const double kante = std::min(bx - halbB - std::fabs(dx), by - halbH - std::fabs(dy));
            // Measured in half extents of the element, so a step to the edge counts 1 in either
            // direction, even in a long, narrow element. bx and by must be above 0.
            const double weg = std::hypot(dx / bx, dy / by);
            if (f >= luft && kante >= rand - 1e-12 && weg < naechsterWeg - 1e-9) {
                naechsterWeg = weg;
                naechster = {xm + dx, ym + dy};
            }
            // (of equally far places the one farther off the other, too, then the one nearest the
            // middle)
            const double knapp = std::min(f, kante), weit = std::max(f, kante);
            // The 1e-9 margins keep rounding noise from deciding between places that are equally
            // good; such ties go on to the next criterion.
            const bool gleich = knapp > weitesterAbstand - 1e-9;
            if (knapp > weitesterAbstand + 1e-9 || (gleich && weit > weitesterWeit + 1e-9) ||
                (gleich && weit > weitesterWeit - 1e-9 && weg < weitesterWeg)) {
                weitesterAbstand = knapp;
                weitesterWeit = weit;
                weitesterWeg = weg;
                weitester = {xm + dx, ym + dy};
            }
        }
    // Still 1e300 means that no place met both the gap to the marks and the one to the edges.
    return naechsterWeg < 1e300 ? naechster : weitester;
}

bool ist_elementtyp(int typ) { return typ >= 0 && typ <= 12; }

// Any type outside 13 to 16 ends up with sb, negative ones included, since ist_elementtyp() takes
// only 0 to 12 away beforehand.
double knotenwert(int typ, int k) {
    const FemPlKnotenWerte* r = FemPlGehaltenerKnoten(k);
    if (!r) return 0.0;
    switch (typ) {
    case 13:
        return r->mx;
    case 14:
        return r->my;
    case 15:
        return r->qx;
    case 16:
        return r->qy;
    default:
        return r->sb;
    }
}

}  // namespace

void InitFemPlKonturplot(FemPlKonturplot* p) {
    if (p) *p = FemPlKonturplot{};
}

// Returns the width the plate takes up in the plot, 0 if the scale is not positive, and -1 without
// input or results. With a null liste it only measures, but it still reads the results and so
// changes which collective is held.
double ZavFemPlKonturplot(FILE* liste, const FemPlKonturplot* pp) {
    if (!pp) return -1.0;
    const FemPlKonturplot& p = *pp;
    const int von = p.kollektiv >= 0 ? p.kollektiv : 0;
    // A negative kollektiv asks for the envelope over that many collectives: -3 runs from 0 to 2.
    const int bis = p.kollektiv >= 0 ? p.kollektiv : -p.kollektiv - 1;
    std::vector<double> werte;
    double kleinst = 1e100, groesst = -1e100;
    for (int k = von; k <= bis; ++k) {
        // The value functions read from the held collective, so a successful read is not enough;
        // it must also be the one asked for.
        if (FemPlErgebnisseLesen(k) != 0 || FemPlGehaltenesKollektiv() != k) {
            MsgFehlerM(0, "Keine Ergebnisse für den Konturenplot vorhanden");
            return -1.0;
        }
        const FemPlNetz& n = FemPlAktuellesNetz();
        int nx = 0, ny = 0;
        netz_teilung(n, nx, ny);
        std::vector<double> v(static_cast<size_t>(n.nKnoten), 0.0);
        std::vector<double> ev;
        if (ist_elementtyp(p.werttyp)) {
            ev.resize(static_cast<size_t>(n.nElemente));
            // Worked out once per collective, as up to four nodes share an element's value.
            for (int e = 0; e < n.nElemente; ++e) ev[static_cast<size_t>(e)] = elementwert(p.werttyp, e, p);
        }
        for (int knoten = 0; knoten < n.nKnoten; ++knoten) {
            double w = 0.0;
            if (ist_elementtyp(p.werttyp)) {
                // Nodes run along y first, ny + 1 to a column. With ny = 10, node 25 lies in
                // column 2, row 3, so e1 = 23 and the elements around it are 23, 22, 13 and 12.
                const int a = ny >= 0 ? knoten / (ny + 1) : 0, b = knoten % (ny + 1);
                const int e1 = a * ny + b;
                int kand[4] = {e1, e1 - 1, e1 - ny, e1 - ny - 1};
                bool da[4] = {true, true, true, true};
                // Strikes out the neighbours beyond the mesh edge. Without this, e1 - 1 in the
                // bottom row would be an element of the column before. A corner averages one
                // element, an edge node two; with ny = 0 none remain and the node gets 0.
                if (a < 1) da[2] = da[3] = false;
                if (b < 1) da[1] = da[3] = false;
                if (a >= nx) da[0] = da[1] = false;
                if (b >= ny) da[0] = da[2] = false;
                double s = 0.0;
                int z = 0;
                for (int c = 0; c < 4; ++c)
                    if (da[c] && kand[c] >= 0 && kand[c] < n.nElemente) {
                        s += ev[static_cast<size_t>(kand[c])];
                        ++z;
                    }
                w = z > 0 ? s / z : 0.0;
            } else {
                w = knotenwert(p.werttyp, knoten);
            }
            v[static_cast<size_t>(knoten)] = w;
        }
        if (k == von || werte.size() != v.size()) {
            werte = v;
        } else {
            // The envelope is the signed maximum, not the largest magnitude: -5 and -2 give -2.
            for (size_t i = 0; i < v.size(); ++i) werte[i] = std::max(werte[i], v[i]);
        }
        // The extremes cover the values of all collectives read, so kleinst can lie below the
        // smallest value of the envelope that is drawn.
        for (const double w : v) {
            kleinst = std::min(kleinst, w);
            groesst = std::max(groesst, w);
        }
    }
    const FemPlNetz& n = FemPlAktuellesNetz();
    // A lower limit of 1e100 or more, or an upper one of -1e100 or less, means that the limit is
    // taken from the values.
    const double unten = p.untergrenze >= 1e100 ? kleinst : p.untergrenze;
    const double oben = p.obergrenze <= -1e100 ? groesst : p.obergrenze;
    // Plate length per unit of plot; the larger ratio makes both directions fit. A plate 40 x 20
    // in a plot 10 x 10 gives max(4, 2) = 4 and a drawn width of 10.
    const double s = std::max((n.xmax - n.xmin) / p.breite, (n.ymax - n.ymin) / p.hoehe);
    // Moves the plate up to the top of the frame, because ymax + yo = ymin + hoehe * s. In the
    // same example yo = 40 - 20 = 20, so the plate fills 20 to 40 of a frame from 0 to 40.
    const double yo = p.hoehe * s + n.ymin - n.ymax;
    if (!liste) return s > 0.0 ? (n.xmax - n.xmin) / s : 0.0;

    std::fprintf(liste, "\n\n#LOADNODES\n %d\n", n.nKnoten);
    for (int k = 0; k < n.nKnoten; ++k)
        std::fprintf(liste, " %.3f %.3f\n", n.knotenX[static_cast<size_t>(k)], n.knotenY[static_cast<size_t>(k)] + yo);
    ZAV_setBookmark(liste, 0, "");
    // Three flags say which titles follow, so empty ones are left out without shifting the others.
    // The second group of three works the same way.
    std::fprintf(liste, "#SHOWCON\n %d %d %d\n", !p.titel[0].empty(), !p.titel[1].empty(), !p.titel[2].empty());
    for (int t = 0; t < 3; ++t)
        if (!p.titel[t].empty()) std::fprintf(liste, " %s\n", p.titel[t].substr(0, 80).c_str());
    std::fprintf(liste, " %d %d %d\n", !p.titel[3].empty(), !p.titel[4].empty(), !p.titel[5].empty());
    for (int t = 3; t < 6; ++t)
        if (!p.titel[t].empty()) std::fprintf(liste, " %s\n", p.titel[t].substr(0, 80).c_str());
    std::fprintf(liste, " %d\n", static_cast<int>(std::lround(p.breite * p.hoehe * 1743.7534875069746)));
    std::fprintf(liste, " %.2f %.2f %.2f %.2f\n", n.xmin, n.xmin + p.breite * s, n.ymin, n.ymin + p.hoehe * s);
    std::fprintf(liste, " %.2f %.2f\n", unten, oben);
    for (int e = 0; e < n.nElemente; ++e) {
        const int* kn = &n.elementKnoten[static_cast<size_t>(e * n.knotenProElement)];
        if (p.werttyp >= 17 || p.werttyp < 0) {
            bool positiv = false;
            // For these types an element is drawn only if at least one of its nodes is still above
            // 0 after rounding to three decimals.
            for (int c = 0; c < n.knotenProElement; ++c)
                if (RundeDezimal(werte[static_cast<size_t>(kn[c])], 3) > 0.0) positiv = true;
            if (!positiv) continue;
        }
        std::fprintf(liste, " %d", n.knotenProElement);
        for (int c = 0; c < n.knotenProElement; ++c)
            std::fprintf(liste, " %d %.2f", kn[c], werte[static_cast<size_t>(kn[c])]);
        std::fprintf(liste, "\n");
    }
    std::fprintf(liste, " 0\n");
    // Writes the coordinates as given, so callers must add yo themselves; kreuz() below adds it
    // for its callers.
    auto linie = [&](double xa, double ya, double xb, double yb) {
        std::fprintf(liste, " 2 %.2f %.2f", xa, ya);
        std::fprintf(liste, " %.2f %.2f 0.0\n", xb, yb);
    };
    linie(n.xmin, n.ymin + yo, n.xmax, n.ymin + yo);
    linie(n.xmax, n.ymin + yo, n.xmax, n.ymax + yo);
    linie(n.xmax, n.ymax + yo, n.xmin, n.ymax + yo);
    linie(n.xmin, n.ymax + yo, n.xmin, n.ymin + yo);
    if (const FemPlModell* m = FemPlAktuellesModell()) {
        for (int l = 0; l < m->nLinien; ++l) {
            const auto i = static_cast<size_t>(m->KnotenI[static_cast<size_t>(l)]);
            const auto j = static_cast<size_t>(m->KnotenJ[static_cast<size_t>(l)]);
            // A negative node index turns into a huge size_t in the cast, so this one comparison
            // catches it as well.
            if (i >= m->KnotenX.size() || j >= m->KnotenX.size()) continue;
            linie(m->KnotenX[i], m->KnotenY[i] + yo, m->KnotenX[j], m->KnotenY[j] + yo);
        }
        for (int a = 0; a < m->nAnker; ++a) {
            const auto q = static_cast<size_t>(a);
            const double h = m->AnkerGroesse[q] / 2.0;
            linie(m->AnkerX[q] - h, m->AnkerY[q] + yo, m->AnkerX[q] + h, m->AnkerY[q] + yo);
            linie(m->AnkerX[q], m->AnkerY[q] - h + yo, m->AnkerX[q], m->AnkerY[q] + h + yo);
        }
    }
    // schalter is a set of bits: 1 draws the element edges, 2 the anchors, 4 the load points, so 5
    // draws edges and load points.
    if (p.schalter & 1)
        for (int e = 0; e < n.nElemente; ++e)
            for (int c = 0; c < n.knotenProElement; ++c) {
                const auto a = static_cast<size_t>(n.elementKnoten[static_cast<size_t>(e * n.knotenProElement + c)]);
                // The modulo leads from the last node back to the first and closes the outline.
                const auto b = static_cast<size_t>(
                    n.elementKnoten[static_cast<size_t>(e * n.knotenProElement + (c + 1) % n.knotenProElement)]);
                linie(n.knotenX[a], n.knotenY[a] + yo, n.knotenX[b], n.knotenY[b] + yo);
            }
    auto kreuz = [&](double x, double y, double h) {
        linie(x - h, y - h + yo, x + h, y + h + yo);
        linie(x - h, y + h + yo, x + h, y - h + yo);
    };
    if (p.schalter & 2)
        for (int a = 0; a < n.nAnker; ++a)
            kreuz(n.ankerX[static_cast<size_t>(a)], n.ankerY[static_cast<size_t>(a)], 3.0);
    if (p.schalter & 4)
        for (int l = 0; l < n.nLastpunkte; ++l)
            kreuz(n.lastX[static_cast<size_t>(l)], n.lastY[static_cast<size_t>(l)], 1.5);
    for (int l = 0; l < p.nLinien; ++l) {
        const auto q = static_cast<size_t>(l);
        // Stops at the shortest of the four vectors if nLinien promises more lines than they hold.
        if (q >= p.x1.size() || q >= p.y1.size() || q >= p.x2.size() || q >= p.y2.size()) break;
        // The caller's lines are in the plate's coordinates, like everything else of the plot.
        linie(p.x1[q], p.y1[q] + yo, p.x2[q], p.y2[q] + yo);
    }
    std::fprintf(liste, " 0\n 0\n");
    ZAV_setBookmark(liste, 15, "");
    return s > 0.0 ? (n.xmax - n.xmin) / s : 0.0;
}

void ZavFemPlElementVerlauf(FILE* liste, int element, int n) {
    const std::vector<FemPlElementWerte> roh = FemPlElementVerlauf(element, n, false);
    const std::vector<FemPlElementWerte> glatt = FemPlElementVerlauf(element, n, true);
    if (roh.empty()) return;
    ZavHinweisZeile(liste, "El.nr.%d, mit x╬\\m╬r/y╬\\m╬r = %.2f/%.2f cm", element, roh[0].x, roh[0].y);
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(7, &sp);
    sp[0].Symbol = "LK";
    sp[0].Typ = "ZZ";
    // At least 3 wide, more once n needs more digits: n = 1000 gives 4.
    sp[0].Breite = std::max(3, AnzahlZiffern(std::max(n, 1)));
    sp[0].Nachkomma = 1;
    struct Spalte {
        const char* symbol;
        const char* einheit;
        const std::vector<FemPlElementWerte>* werte;
        const double FemPlElementWerte::*feld;
    } const spalten[6] = {
        {"m╬\\1╬r", "kNcm/cm", &roh, &FemPlElementWerte::m1},
        {"q╬\\1╬r", "kN/cm", &roh, &FemPlElementWerte::q1},
        {ZAV_SIGMA "╬\\b╬r", "kN/cm╬/2", &roh, &FemPlElementWerte::sb},
        {"m╬\\1,gl╬r", "kNcm/cm", &glatt, &FemPlElementWerte::m1},
        {"q╬\\1,gl╬r", "kN/cm", &glatt, &FemPlElementWerte::q1},
        {ZAV_SIGMA "╬\\b,gl╬r", "kN/cm╬/2", &glatt, &FemPlElementWerte::sb},
    };
    for (int c = 0; c < 6; ++c) {
        auto& s = sp[static_cast<size_t>(c + 1)];
        s.Titel = "";
        s.Symbol = spalten[c].symbol;
        s.Typ = spalten[c].einheit;
        s.Breite = 8;
        s.Nachkomma = 2;
        // Points at the field in the first record, and Schrittweite leads from one record to the
        // next. The table reads straight from roh and glatt, so both must live until
        // ZavTabelleSUEK has returned.
        s.Daten = &((*spalten[c].werte)[0].*(spalten[c].feld));
        s.Schrittweite = static_cast<int>(sizeof(FemPlElementWerte));
        s.Faktor = 1.0;
    }
    ZavTabelleSUEK(liste, 7, n, sp.data(), nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
}

void ZavFemPlElementAmPunkt(FILE* liste, double x, double y, int n) {
    // A negative node count stands for a mesh not read yet; it is then read here, and a failed
    // read prints nothing.
    if (FemPlAktuellesNetz().nKnoten < 0 && FemPlNetzLesen() != 0) return;
    const FemPlNetz& netz = FemPlAktuellesNetz();
    const int m = netz.knotenProElement;
    std::vector<double> px(static_cast<size_t>(m)), py(static_cast<size_t>(m));
    for (int e = 0; e < netz.nElemente; ++e) {
        for (int c = 0; c < m; ++c) {
            const auto k = static_cast<size_t>(netz.elementKnoten[static_cast<size_t>(e * m + c)]);
            px[static_cast<size_t>(c)] = netz.knotenX[k];
            py[static_cast<size_t>(c)] = netz.knotenY[k];
        }
        // The first hit ends the search, so a point counted as inside several elements gives the
        // table of the lowest number. A point outside the mesh prints nothing.
        if (PunktInPolygon(m, px.data(), py.data(), x, y) != 0) {
            ZavFemPlElementVerlauf(liste, e, n);
            return;
        }
    }
}

// Returns 0 once drawn and 1 if the mesh, the size or the start of the graphic fails. markiert is
// an element number; one that does not occur in the mesh marks nothing.
int ZavFemPlElementierung(FILE* liste, double breite, double hoehe, int markiert) {
    if (FemPlNetzLesen() != 0) return 1;
    const FemPlNetz& n = FemPlAktuellesNetz();
    const FemPlModell* m = FemPlAktuellesModell();
    const double lx = m ? m->Lx : n.xmax - n.xmin;
    const double ly = m ? m->Ly : n.ymax - n.ymin;
    // Written as a negation so that NaN is turned away too.
    if (!(lx > 0.0) || !(ly > 0.0)) return 1;
    // Plot length per plate length, the reverse of s in the contour plot, so here the smaller
    // ratio makes both directions fit: 40 x 40 in 16 x 10 gives min(0.4, 0.25) = 0.25.
    const double massstab = std::min(breite / lx, hoehe / ly);
    if (!(massstab > 0.0)) return 1;
    ZavSetFarbModus(1);
    ZAV_reserveSpaceCM(liste, hoehe + 1.0);
    ZavHinweisZeile(liste, "Elementierung");
    if (ZavGrafikAnfangMassstab(liste, 0.0, 0.0, lx, ly, massstab, 0.0, nullptr) != 0) return 1;
    std::fprintf(liste, " 4 %d\n", 1);
    ZavRechteck(0.0, 0.0, lx, ly);
    std::fprintf(liste, " 4 %d\n", 2);
    // Radii of the anchors from the current plate model (0 without one).
    auto radius = [&](int welcher, int a) {
        if (!m) return 0.0;
        const std::vector<double>& v = welcher == 1 ? m->AnkerRadius1 : m->AnkerRadius2;
        return a < static_cast<int>(v.size()) ? v[static_cast<size_t>(a)] : 0.0;
    };
    for (int a = 0; a < n.nAnker; ++a) {
        const double x = n.ankerX[static_cast<size_t>(a)], y = n.ankerY[static_cast<size_t>(a)];
        ZavSetStiftFarbeRGB(153, 217, 234);
        ZavKreis(x, y, 2.0 * radius(2, a));
        ZavSetStiftFarbeRGB(40, 163, 193);
        ZavKreis(x, y, 2.0 * radius(1, a));
    }
    std::fprintf(liste, " 4 %d\n", 1);
    // Two sevenths of the shorter element side: 2 for an element 7 x 9. If that falls below the
    // converted 0.09, klein switches to split numbers.
    const double h = std::min(n.dx, n.dy) * 2.0 / 7.0;
    double grenze = 0.0, gy = 0.0;
    ZavMassstabUmrechnen(0.09, &grenze, &gy);
    const bool klein = grenze > h;
    std::fprintf(liste, " 12 %lf\n", (klein ? 1.2 * h : h) * massstab);
    double kx = 0.0, ky = 0.0;
    ZavMassstabUmrechnen(0.1, &kx, &ky);  // the crosses of the load points
    // The marks of the supports and load points, which the element numbers keep clear of.
    std::vector<Marke> marken;
    for (int a = 0; a < n.nAnker; ++a)
        marken.push_back({n.ankerX[static_cast<size_t>(a)], n.ankerY[static_cast<size_t>(a)], 0.0, 0.0,
                          std::max(radius(1, a), radius(2, a))});
    for (int p = 0; p < n.nLastpunkte; ++p)
        marken.push_back({n.lastX[static_cast<size_t>(p)], n.lastY[static_cast<size_t>(p)], kx / 2.0, ky / 2.0, 0.0});
    // A label is set at least 1.2 mm high, however small its element.
    double lesbar = 0.0;
    ZavMassstabUmrechnen(0.12, &lesbar, &gy);
    // Used only to reckon the room a label needs and its gap to the marks.
    const double schrift = std::max(klein ? 1.2 * h : h, lesbar);
    for (int e = 0; e < n.nElemente; ++e) {
        const int* kn = &n.elementKnoten[static_cast<size_t>(e * n.knotenProElement)];
        // Nodes 0 and 2 are taken as opposite corners, so the elements must be rectangles parallel
        // to the axes.
        const auto k1 = static_cast<size_t>(kn[0]), k3 = static_cast<size_t>(kn[2]);
        const double x1 = n.knotenX[k1], y1 = n.knotenY[k1], x3 = n.knotenX[k3], y3 = n.knotenY[k3];
        // Filled before the outline and the number are drawn, which would otherwise be covered.
        if (e == markiert) {
            ZavSetStiftFarbeRGB(150, 235, 169);
            ZavRechteckGefuellt(x1, y1, x3, y3);
        }
        ZavSetStiftFarbeRGB(34, 177, 76);
        ZavRechteck(x1, y1, x3, y3);
        char text[32];
        // The number's place in its element: the middle, or beside the marks that stand there.
        // (Small labels are hundreds above the rest, each 0.55 h off the place.)
        const bool zweiZeilig = klein && (e % 100 != 0 || e == 0);
        // Only the length returned by snprintf matters here; the text is written anew below.
        // Element 300 as "3h" counts 2 characters.
        const int ziffern =
            zweiZeilig ? 2 : std::snprintf(text, sizeof text, klein ? "%dh" : "%d", klein ? e / 100 : e);
        // Half the width estimated from the character count: three digits at schrift = 1 give 0.32
        // * 3 + 0.08 = 1.04.
        const double halbB = (0.32 * ziffern + 0.08) * schrift;
        const double halbH = 0.45 * schrift + (zweiZeilig ? 0.55 * h : 0.0);
        const auto [xm, ym] = beschriftungsPlatz(x1, y1, x3, y3, halbB, halbH, 0.3 * schrift, marken);
        if (!klein) {
            std::snprintf(text, sizeof text, "%d", e);
            ZavTextRichtung(xm, ym, text);
        } else if (e % 100 == 0 && e != 0) {
            std::snprintf(text, sizeof text, "%dh", e / 100);
            ZavTextRichtung(xm, ym, text);
        } else {
            // Element 345 shows 3 above 45, and 205 shows 3 - 1 = 2 above a plain 5 without a
            // leading zero. Below 100 the upper line stays empty, though its room was reserved;
            // element 0 comes here too and shows 0.
            if (e / 100 != 0) {
                std::snprintf(text, sizeof text, "%d", e / 100);
                ZavTextRichtung(xm, ym + 0.55 * h, text);
            }
            std::snprintf(text, sizeof text, "%d", e % 100);
            ZavTextRichtung(xm, ym - 0.55 * h, text);
        }
    }
    ZavSetStiftFarbeRGB(0, 64, 128);
    std::fprintf(liste, " 4 %d\n", 2);
    // Drawn after the elements so that the crosses lie on top of a filled one; the rings were
    // drawn before and can be covered by it.
    for (int a = 0; a < n.nAnker; ++a) {
        const double x = n.ankerX[static_cast<size_t>(a)], y = n.ankerY[static_cast<size_t>(a)];
        const double d = radius(1, a) / 2.0;
        ZavLinie(x - d, y - d, x + d, y + d);
        ZavLinie(x - d, y + d, x + d, y - d);
    }
    ZavSetStiftFarbeRGB(128, 0, 0);
    std::fprintf(liste, " 4 %d\n", 2);
    for (int p = 0; p < n.nLastpunkte; ++p) {
        const double x = n.lastX[static_cast<size_t>(p)], y = n.lastY[static_cast<size_t>(p)];
        // The same half extents as in marken; if the two drift apart, the numbers keep clear of
        // the wrong area.
        ZavLinie(x - kx / 2.0, y - ky / 2.0, x + kx / 2.0, y + ky / 2.0);
        ZavLinie(x - kx / 2.0, y + ky / 2.0, x + kx / 2.0, y - ky / 2.0);
    }
    std::fprintf(liste, " -1\n");
    return 0;
}
