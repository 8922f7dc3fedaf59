// Passive earth resistance in front of a foundation's side face: resistance per metre between
// two depths, the resisting force of a base outline, and the list block "Erdwiderstand".
#include "boden/standerdwiderstand.h"

#include <algorithm>
#include <cmath>

#include <numbers>
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "platform/brovgrft.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"

namespace {

// Working data of the last computation. _CalcErdwiderstand fills it, and the list block and
// StandErdwiderstandDiagramm read it afterwards, so a further computation replaces what they show.
struct Arbeit {
    ERDDR_PROFIL profil;
    ERDDR_WAND wand;
    ERDDR_DIAGRAMM diagramm;
};
Arbeit& Ar() {
    static Arbeit a;
    return a;
}

// Sign of x, with zero counted as positive, so the result is never 0.
double vz(double x) { return x >= 0.0 ? 1.0 : -1.0; }

}  // namespace

// Translates the working profile into the earth pressure library's layers, wall and diagram,
// integrates the pressure between zOben and zUnten and keeps the ordinates for the list. Both
// outputs may be null. They are zeroed first, so a profile without layers yields zero resistance.
int _CalcErdwiderstand(double* ep, double* zp, double zOben, double zUnten) {
    if (ep) *ep = 0.0;
    if (zp) *zp = 0.0;
    const STAND_ZUSTAND& z = StandZustand();
    const StandArbeitsprofil& sp = z.Profil;
    if (sp.n <= 0) return 0;
    Arbeit& a = Ar();
    Erdd_Init_ERDDR_PROFIL(&a.profil, 0, 0, sp.n, nullptr);
    a.profil.zOK = 0.0;
    a.profil.zGW = z.tw;
    // Modes 1 and 2 mobilise the full passive pressure; with 0 the earth pressure at rest remains.
    a.profil.mobilisierung = (z.ErdwiderstandArt == 1 || z.ErdwiderstandArt == 2) ? 1.0 : 0.0;
    // The limit 99 lies above any real friction angle, so only mode 2 sets a limit, PhiMin, from
    // which curved sliding surfaces apply.
    a.profil.phiGrenz = z.ErdwiderstandArt == 2 ? z.PhiMin : 99.0;
    a.profil.verfahrenKpgh = 1;
    for (int k = 0; k < sp.n; ++k) {
        ERDDR_SCHICHT& s = a.profil.Schichten[static_cast<std::size_t>(k)];
        s.dicke = sp.d[k];
        s.phi = sp.Phi[k];
        // Both weights get the same number, so the water level zGW cannot change the weight used
        // within a layer.
        s.gamma = s.gammaStrich = sp.Gamma[k];
        s.c = 0.0;
        s.delta = sp.DeltaP[k];
        // A negative coefficient means that none was given.
        s.Kgh = sp.Kpgh[k];
        // A given coefficient is mobilised from the layer's own pressure at rest (Jaky), not from
        // a placeholder: at rest it is that pressure whatever coefficient was given.
        if (s.Kgh >= 0.0) s.K0gh = Erdd_K0gh(0.0, 0.0, s.delta, s.phi);
    }
    Erdd_Init_ERDDR_WAND(&a.wand, nullptr);
    a.wand.zOben = zOben;
    a.wand.zUnten = zUnten;
    a.wand.breite = -1.0;
    Erdd_Init_ERDDR_DIAGRAMM(&a.diagramm, 0, 0);
    a.diagramm.art = 1;
    a.diagramm.symbol1 = "e";
    a.diagramm.index1 = "ph";
    a.diagramm.n1 = Erdd_Egh(0, &a.profil, &a.wand, &a.diagramm.ordinaten1);
    // zp is a depth below the ground surface, not below the wall's top. With K = 3, γ = 18 and a
    // face from 0 to 2 m, ep = ½·18·2²·3 = 108 kN/m and zp = 4/3 m.
    Erdd_DiagrammResultierende(ep, nullptr, nullptr, zp, a.diagramm.n1, a.diagramm.ordinaten1.data());
    return 0;
}

const ERDDR_DIAGRAMM& StandErdwiderstandDiagramm() { return Ar().diagramm; }

// Needs ep, zp and t in the shared state, so the foundation must be set up first.
void StandErdwiderstand(int n, const double* x, const double* y, double fMob, double Hx, double Hy, double* Rx,
                        double* Ry, double* dMx, double* dMy) {
    const STAND_ZUSTAND& z = StandZustand();
    // Direction across the load, taken from the absolute components; the signs come back through
    // vz below. For a load along x, th is 90° and w is the outline's extent in y.
    const double th = WinkelStrecke(0.0, 0.0, std::fabs(Hx), std::fabs(Hy)) + std::numbers::pi / 2.0;
    const double w = AusdehnungInRichtung(n, x, y, th);
    const double H = std::sqrt(Hx * Hx + Hy * Hy);
    // The resistance cannot exceed the load it opposes: with w = 3 m, ep = 10 and fMob = 1, a load
    // of 100 kN meets 30 kN, but one of 20 kN only 20 kN.
    const double E = std::min(w * z.ep * fMob, H);
    // Since th is turned by 90°, its sine gives the x share and its cosine the y share.
    const double rx = -vz(Hx) * std::fabs(E * std::sin(th));
    const double ry = -vz(Hy) * std::fabs(E * std::cos(th));
    if (Rx) *Rx = rx;
    if (Ry) *Ry = ry;
    // The force acts at the height t − z_p above the base.  A horizontal force there turns about
    // the base as the loads do (M_x += H_y·h, M_y −= H_x·h): the resistance against H_x takes
    // moment off, as StandErdwiderstandAnsatz of the soil checks does; with ΔM_y = +R_x·h it
    // added to the moment of the load it resists.
    if (dMx) *dMx = ry * (z.t - z.zp);
    // With t = 1.5 m, zp = 1.2 m and rx = −30 kN the moment is 30·0.3 = +9 kNm.
    if (dMy) *dMy = -rx * (z.t - z.zp);
}

// The set-up through StandSetFundament comes first because it computes the diagram and the state
// values printed below.
int ZavErdwiderstand(std::FILE* liste, int L, STAND* s, int fehlerListe) {
    STAND_ZUSTAND& z = StandZustand();
    z.Liste = liste;
    StandSetFundament(s, 0, fehlerListe);
    ZavUeberschrift(liste, L, "%s", z.Konzept == 1 ? "Charakteristischer Erdwiderstand" : "Erdwiderstand");
    ZavZeilenVorschub(liste, 0.2);
    const double f = z.WandreibungsFaktor;
    // Compares to three decimals, so 0.667 prints as 2/3, while 0.66 differs by 0.007 and prints
    // as a decimal number.
    auto gleich = [&](double v) { return RundeDezimal(std::fabs(f - v), 3) == 0.0; };
    char text[64];
    if (gleich(0.0))
        std::snprintf(text, sizeof text, "0");
    else if (gleich(1.0 / 3.0))
        std::snprintf(text, sizeof text, "1/3╬/.╬r" ZAV_PHI);
    else if (gleich(2.0 / 3.0))
        std::snprintf(text, sizeof text, "2/3╬/.╬r" ZAV_PHI);
    else if (gleich(1.0))
        std::snprintf(text, sizeof text, ZAV_PHI);
    else
        std::snprintf(text, sizeof text, "%.2f╬/.╬r" ZAV_PHI, f);
    _ZavTxtZeile(
        liste, "Der Wandreibungswinkel wird, sofern nicht vorgegeben, mit " ZAV_DELTA "╬\\p╬r = %s angenommen.", text);
    switch (z.ErdwiderstandArt) {
    case 1:
        _ZavTxtZeile(liste,
                     "Der Erdwiderstandsbeiwert K╬\\pgh╬r wird, sofern nicht vorgegeben, für ebene "
                     "Gleitflächen ermittelt.");
        break;
    case 2: {
        const int lit = ZavLiteraturNr("DIN 4085: Baugrund, Berechnung des Erddrucks, Oktober 2007");
        _ZavTxtZeile(liste, "Der Erdwiderstandsbeiwert K╬\\pgh╬r wird, sofern nicht vorgegeben,");
        _ZavTxtZeile(
            liste, "   bei " ZAV_PHI " " ZAV_GROESSER_GLEICH " %.0f° für gekrümmte Gleitflächen nach [%d], Anhang C, ",
            z.PhiMin, lit);
        _ZavTxtZeile(liste, "   bei " ZAV_PHI " < %.0f° für ebene Gleitflächen ermittelt.", z.PhiMin);
        break;
    }
    case 0:
        _ZavTxtZeile(liste,
                     "Der Erdwiderstandsbeiwert wird, sofern nicht vorgegeben, für Erdruhedruck ermittelt "
                     "K╬\\pgh╬r = K╬\\pgh,0╬r.");
        break;
    default:
        break;
    }
    _ZavTxtZeile(liste, "Eventuell vorhandene Kohäsion wird vernachlässigt.");
    ZavZeilenVorschub(liste, 0.5);

    const Arbeit& a = Ar();
    ERDDR_DIAGRAMMLAYOUT layout;
    Erdd_Init_Diagrammlayout(&layout);
    layout.hoehe = 3.0;
    layout.breite = 5.0;
    layout.tiefeVon = a.wand.zOben;
    layout.tiefeBis = a.wand.zUnten;
    ZAV_reserveSpaceCM(liste, layout.hoehe + 1.0);
    // The remembered position lets the table start at the diagram's height, beside it; the left
    // margin is moved past the diagram for the table and put back afterwards.
    const int slot = ZavPositionMerken(liste);
    Erdd_Zav_Diagramm(liste, layout, &a.profil, 1, &a.diagramm);
    ZavPositionZurueck(liste, slot);
    ZavPositionFreigeben(slot);
    const double rand = ZavGetLinkerRand();
    ZavSetLinkerRand(liste, rand + layout.breite + 0.5);
    // Sets bits 23, 25 and 29, the upper bits of the two-bit groups 11, 12 and 14.
    const int aus = (1 << (2 * 11 + 1)) | (1 << (2 * 12 + 1)) | (1 << (2 * 14 + 1));
    Erdd_Zav_Tabelle(liste, 'p', &a.profil, &a.wand, a.diagramm.n1, a.diagramm.ordinaten1.data(), 0.0, 0, nullptr, 0,
                     aus);
    ZavSetLinkerRand(liste, rand);
    ZAV_setYPositionCM(liste, 4, -0.5);
    double ep = 0.0, zp = 0.0;
    // Taken from the same ordinates as the diagram and table, so the sentence agrees with them.
    Erdd_DiagrammResultierende(&ep, nullptr, nullptr, &zp, a.diagramm.n1, a.diagramm.ordinaten1.data());
    _ZavTxtZeile(liste,
                 "Der resultierende maximale Erdwiderstand ergibt sich zu E╬\\phg╬r = %.2f kN/m,  bei "
                 "z╬\\s╬r = %.2f m.",
                 ep, zp);
    ZavZeilenVorschub(liste, 1.0);
    return 0;
}

TALP_MODULE_RESET(
    Boden, "boden/standerdwiderstand", +[] { Ar() = Arbeit{}; })
