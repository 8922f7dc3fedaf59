// The list of the soil pressures under the footing for the reinforced-concrete collectives, with
// the wall load per metre of a strip footing.
#include "foundation/liste/sohldrliste.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "boden/standerdwiderstand.h"
#include "foundation/modell/lastresult.h"
#include "foundation/modell/plattenwerte.h"
#include "foundation/modell/projektdaten.h"
#include "masque/sohldruck.h"
#include "platform/brovgrft.h"
#include "report/ioliwrt.h"
#include "report/listenbilder.h"

namespace {

// The resultant of a strip footing's wall load per metre with the surface load q over one metre
// of the strip's width b = 2·b2, about the strip's axis at the base joint (depth h): the wall's
// n and h with its moment and the lever of its position across the strip; the components along
// the wall take no part.  A braced structure carries no moment into the footing.
STUETZENLAST wandlastJeMeter(double b2, double h, const LK& lk, double q) {
    STUETZENLAST w = lk.Stuetzenlast;
    w.Hx = w.My = 0.0;
    STUETZENLAST r = LastResultierendeVersetzen(w, w.x, b2, h);
    r.N += q * 2.0 * b2;
    r.My = 0.0;
    if (Talp().Param.Ausgesteift) r.Mx = 0.0;
    return r;
}

}  // namespace

void _ZavSohldruck(std::FILE* l, double q, double mob) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const PLATTE& p = t.Platte;
    const bool streifen = pa.Fundamenttyp == 1;
    // A circular plate has no corners: its outline is a polygon of many points on the circle, one
    // column each would make a table far wider than the page, headed by numbers the legend does
    // not show.  It is listed as a strip is, by the smallest and the largest pressure at its edge,
    // about the centre of the circle.
    const bool kreis = PlatteIstKreis(p, streifen);
    const bool randwerte = streifen || kreis;
    // A plate of an outline of its own (neither the rectangle of its dimensions nor a circle).
    const bool vieleck = !randwerte && p.Plattenform != 0 && p.UmrissAnzahl() >= 3;
    const double m0 = ZavGetLinkerRand();
    // A strip footing is listed per metre of wall, whatever slice of it the punching check works
    // on at a wall end or gap: one metre of the strip under the wall load per metre.
    double a2 = streifen ? 0.5 : p.PlatteBx / 2.0, b2 = p.PlatteBy / 2.0;
    if (kreis) {
        double d = 0.0;
        PlattenKreis(p, &d, &a2, &b2);
    }
    const double xc = t.Stuetze.StuetzeX, yc = t.Stuetze.StuetzeY;
    bool aussermittig = RundeDezimal(std::fabs(b2 - yc), 2) != 0.0;
    if (!streifen && RundeDezimal(std::fabs(a2 - xc), 2) != 0.0) aussermittig = true;

    if (pa.NormBoden == 1) {
        ZavUeberschrift(l, 2, "%s", "Sohldruck");
        ZavHinweisZeile(l, "%s", "Ermittlung der Sohldrücke unter Annahme linearer Bodenspannungen und Zugausfall");
    } else {
        ZavUeberschrift(l, 2, "%s", "Bodenpressung");
        ZavHinweisZeile(l, "%s",
                        "Ermittlung der Bodenpressungen unter Annahme linearer Bodenspannungen und Zugausfall");
    }
    // What the pressures hold: these are those of the plate design, which takes the weight of the
    // plate and its cover as one surface load over the whole base and no buoyancy (the soil
    // checks' table says what it holds in its own line).
    ZavHinweisZeile(l, "Mit Platte und Bodenauflast g = %.2f kN/m╬/2╬r auf der ganzen Fläche, ohne Auftrieb", q);
    if (streifen) {
        ZavHinweisZeile(
            l, "%s",
            "Minimale und maximale Spannungen: ╠╬\\Min╬r, ╠╬\\Max╬r, Spannung im Schwerpunkt der Platte: ╠╬\\SP╬r");
    } else if (kreis) {
        ZavHinweisZeile(l, "%s",
                        "Minimale und maximale Spannungen am Rand: ╠╬\\Min╬r, ╠╬\\Max╬r, Spannung im Mittelpunkt der "
                        "Platte: ╠╬\\SP╬r");
    } else if (vieleck) {
        // The picture shows the corners of a rectangle; an outline of its own is numbered in the
        // order of its input, its centroid after its last corner.
        ZavHinweisZeile(l,
                        "Spannung in den Eckpunkten des Plattenumrisses (in der Reihenfolge der Eingabe): %s╬\\1╬r "
                        "bis %s╬\\%d╬r, Spannung im Schwerpunkt: %s╬\\%d╬r",
                        "╠", "╠", p.UmrissAnzahl(), "╠", p.UmrissAnzahl() + 1);
    } else {
        ZavHinweisZeile(l, "Spannung in den Eckpunkten: %s╬\\1╬r bis %s╬\\4╬r, Spannung im Schwerpunkt: %s╬\\5╬r", "╠",
                        "╠", "╠");
        int pos = ZavPositionMerken(l);
        ZavBildEckpunkte(l, 2.5, 2.5, "╠");
        ZavPositionZurueck(l, pos);
        ZavSetLinkerRand(l, m0 + 3.5);
    }
    if (aussermittig) ZavHinweisZeile(l, "%s", "Spannung im Schwerpunkt der Stütze: ╠╬\\ST╬r");

    // The base about the centre of its bounding dimensions, x and y as in the plate's frame.  A
    // rectangle has its corners numbered as the settlement check sums its shares: 1 at (-a/2, -b/2),
    // 2 at (a/2, -b/2), 3 at (a/2, b/2), 4 at (-a/2, b/2); other outlines keep their own order.
    const bool rechteck = streifen || p.Plattenform == 0 || p.UmrissAnzahl() < 3;
    const int n = rechteck ? 4 : p.UmrissAnzahl();
    std::vector<double> X(n), Y(n);
    if (rechteck) {
        X = {-a2, a2, a2, -a2};
        Y = {-b2, -b2, b2, b2};
    } else {
        for (int j = 0; j < n; ++j) {
            X[j] = p.UmrissX[j] - a2;
            Y[j] = p.UmrissY[j] - b2;
        }
    }
    const double sxc = streifen ? 0.0 : xc - a2, syc = yc - b2;
    // The centroid, where the legend says: that of a rectangle or a circle is the origin, that
    // of an outline of its own (an L, a trapezium) lies elsewhere than the middle of its extent.
    double sx5 = 0.0, sy5 = 0.0;
    if (vieleck) PolygonSchwerpunkt(n, X.data(), Y.data(), &sx5, &sy5);
    const LAST& g = t.LastStahlbeton();
    const int nk = g.Anzahl();
    const int w = n + 2;
    std::vector<double> werte(static_cast<size_t>(nk) * w, ZAV_NICHT_ERMITTELT);
    for (int i = 0; i < nk; ++i) {
        STUETZENLAST r = streifen ? wandlastJeMeter(b2, p.PlatteH, g.Kollektive[i], q)
                                  : LastResultierendeSohle(a2, b2, p.PlatteH, g.Kollektive[i], q);
        if (RundeDezimal(mob, 2) > 0.0) {
            double dMx = 0, dMy = 0;
            StandErdwiderstand(n, X.data(), Y.data(), mob, r.Hx, r.Hy, nullptr, nullptr, &dMx, &dMy);
            r.Mx += dMx;
            r.My += dMy;
        }
        double* z = &werte[static_cast<size_t>(i) * w];
        std::vector<double> ecken(n);
        if (Sigma0Punkte(n, X.data(), Y.data(), r.N, r.Mx, r.My, ecken.data()) != 0) continue;
        for (int j = 0; j < n; ++j) z[j] = ecken[j];
        z[n] = Sigma0Punkt(n, X.data(), Y.data(), r.N, r.Mx, r.My, sx5, sy5);
        z[n + 1] = Sigma0Punkt(n, X.data(), Y.data(), r.N, r.Mx, r.My, sxc, syc);
    }
    const double m1 = ZavGetLinkerRand();

    std::vector<OLITABSPALTE> sp;
    std::vector<std::string> titel;
    std::vector<std::vector<double>> spalten;
    titel.reserve(w + 4);
    auto spalte = [&](const std::string& t1, std::vector<double> daten, int breite) {
        titel.push_back(t1);
        spalten.push_back(std::move(daten));
        OLITABSPALTE s;
        s.Titel = "";
        s.Symbol = t1;
        s.Typ = "kN/m╬/2";
        s.Breite = breite;
        s.Nachkomma = 2;
        sp.push_back(s);
    };
    OLITABSPALTE lk;
    lk.Titel = "LK";
    lk.Symbol = "Nr";
    lk.Typ = "ZZ";
    lk.Breite = std::max(3, AnzahlZiffern(nk));
    lk.Nachkomma = 1;
    sp.push_back(lk);
    std::vector<int> auswahl(nk, 0);
    const bool alle = pa.AusgabeAlleLastkollektive && nk <= pa.MaxTabellenLastkollektive;
    if (!randwerte) {
        for (int j = 0; j < w; ++j) {
            if (j == n + 1 && !aussermittig) {
                // Still a governing row when the column is not shown.
            }
            std::vector<double> c(nk);
            for (int i = 0; i < nk; ++i) c[i] = werte[static_cast<size_t>(i) * w + j];
            int best = -1;
            double mx = -1e100;
            for (int i = 0; i < nk; ++i)
                if (c[i] > mx) {
                    mx = c[i];
                    best = i;
                }
            if (best >= 0) auswahl[best] = 1;
            if (j < n)
                spalte("╠╬\\" + std::to_string(j + 1) + "╬r", c, 8);
            else if (j == n)
                spalte(vieleck ? "╠╬\\" + std::to_string(n + 1) + "╬r" : std::string("╠╬\\5╬r"), c, 8);
            else if (aussermittig)
                spalte("╠╬\\ST╬r", c, 8);
        }
    } else {
        std::vector<double> mn(nk, ZAV_NICHT_ERMITTELT), mx(nk, ZAV_NICHT_ERMITTELT), sp5(nk), st(nk);
        int iMin = -1, iMax = -1;
        double vMin = 1e100, vMax = -1e100;
        for (int i = 0; i < nk; ++i) {
            const double* z = &werte[static_cast<size_t>(i) * w];
            sp5[i] = z[n];
            st[i] = z[n + 1];
            if (z[0] < 1e99) {
                double a = 1e100, b = -1e100;
                for (int j = 0; j < n; ++j) {
                    a = std::min(a, z[j]);
                    b = std::max(b, z[j]);
                }
                mn[i] = a;
                mx[i] = b;
            }
            if (mn[i] < vMin) {
                vMin = mn[i];
                iMin = i;
            }
            if (mx[i] > vMax) {
                vMax = mx[i];
                iMax = i;
            }
        }
        if (iMin >= 0) auswahl[iMin] = 1;
        if (iMax >= 0) auswahl[iMax] = 1;
        spalte("╠╬\\Min╬r", mn, 7);
        spalte("╠╬\\Max╬r", mx, 7);
        spalte("╠╬\\SP╬r", sp5, 7);
        if (aussermittig) spalte("╠╬\\ST╬r", st, 7);
    }
    std::vector<OLITABSPALTE> tab;
    InitAllocOLITABSPALTE(static_cast<int>(sp.size()), &tab);
    for (size_t k = 0; k < sp.size(); ++k) {
        tab[k] = sp[k];
        if (k > 0) tab[k].Daten = spalten[k - 1].data();
    }
    // The governing pressure is the largest: over the corners (and the centre) of a single footing;
    // of a strip or a circle in its column sigma_Max (column 3), also where sigma_Min is as large.
    ZavTabelleSUEK(l, static_cast<int>(tab.size()), nk, tab.data(), alle ? nullptr : auswahl.data(),
                   randwerte ? 3 : 999, 0, nullptr, nullptr, 0, nullptr);
    ZavSetLinkerRand(l, m1);
    ZAV_setYPositionCM(l, 4, -0.5);
    ZAV_setFlags(l, 896);
}
