// The punching step of the calculation: the check of every concrete collective, the governing
// case with its full output, and the longitudinal bars handed on to the shear step.
#include "foundation/rechnung/durchstanzen.h"
#include "platform/modulereset.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/einheiten.h"
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "base/isort.h"
#include "dialog/imsgfort.h"
#include "durchst/durchst.h"
#include "durchst/durchst1zav.h"
#include "durchst/durchst88.h"
#include "durchst/durchstzav.h"
#include "foundation/liste/lastliste.h"
#include "foundation/liste/zavsystem.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastresult.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/fundbieg.h"
#include "foundation/rechnung/urteil.h"
#include "nad/inorm.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"

namespace {

constexpr double kKeinWert = ZAV_STRICHE;  // "---": no value for the row

constexpr const char* kDin1045August2008 =
    "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion, August 2008";
constexpr const char* kDin1045Juli2001 =
    "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion, Juli 2001";
// The approach for the coefficient beta of sway systems.
constexpr const char* kBetaVerschieblich =
    "Durchstanzen von Platten bei ausmittiger Stützenlast, Beton- und Stahlbetonbau, 2001";

struct DurchstanzStep {
    BEWWAHLPOS positionen[DQM_POS_ANZAHL];
    DQM problem;
    DQM_LAST last;
    DQM_OPTION option;
    double d = 0.0;
    double dBau = 0.0;  // effective depth in the construction state of a pocket
};

DurchstanzStep& S() {
    static DurchstanzStep s;
    return s;
}

// The 21 punching positions of the reinforcement choice in the check's order.
std::vector<BEWWAHLPOS*> wahlPositionen(BEWEHRUNGSWAHL& w) {
    std::vector<BEWWAHLPOS*> p{&w.Rundschnitt[0], &w.Rundschnitt[1], &w.Durchstanz[0],
                               &w.Durchstanz[1],  &w.Durchstanz[2],  &w.DurchstanzZusatz};
    for (BEWWAHLPOS& r : w.Reihen) p.push_back(&r);
    return p;
}

void setOption(const PLATTENBEWEHRUNG& bw) {
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    DQM_OPTION& o = S().option;
    o = DQM_OPTION{};
    o.Norm = t.Param.NormBeton;
    o.MehrereFlaechen = 0;
    o.BewWahl = 0;
    o.AltVerfahren = p.SchubspannungNach;
    o.AltFaktor = 0.7;
    o.AltExzFaktor = p.Erhoehungsfaktor;
    o.AltKFaktor = 0;
    o.KompaktRegel = p.Heft525Hinweise;
    o.RedAbstandRegel = p.AcritRegel;
    o.lwFaktor = p.Bewehrungsbereich;
    o.ErsteReiheRegel = p.ErsteReiheArt;
    o.ErsteReiheFaktor = p.ErsteReihe;
    o.swFaktor = p.Reihenabstand;
    o.BetaMethode = p.BetaArt;
    o.Beta = p.Beta;
    o.SpannweitenDrucken = 0;
    o.asx = bw.StreifenX;
    o.asy = bw.StreifenY;
    o.AltTau011 = 0;
    o.Reserve20 = 0.0;
    o.LaengsOption = p.LaengsbewehrungZweck;
    o.AsSchraeg = 1e100;
    o.BewArt = p.DurchstanzBewehrungsart;
    o.Schnitte = 2;
    o.Reserve25 = 2;
    o.dsMax = 0.01;
    o.alphaSchraeg = p.Aufbiegewinkel;
    o.Reserve28 = 0.0;
    o.Reserve29 = 0;
    o.DeltaSigmaSw = 1e100;
    o.ZwbWiederholung = 1;
    o.kQ = 0.0;
    o.ZwbWinkelAuto = 1;
    o.ZwbTheta = 30.0;
}

void SetDQM(int row) {
    TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    const KOECHER& k = t.Koecher;
    DQM& q = S().problem;
    const bool streifen = t.Param.Fundamenttyp != 0;
    q.Plattenart = 2;
    q.h = p.PlatteH;
    q.nFlaechen = 1;
    q.Art[0] = streifen ? (p.Streifenart == 1 ? 2 : (p.Streifenart == 2 ? 4 : 0)) : s.Querschnitt;
    double a = s.StuetzeBx, b = s.StuetzeBy;
    if (!streifen && t.Param.Stuetzenanschluss == 1 && k.Fuge == 2 && std::fabs(k.KoecherTiefe) < 0.001) {
        a = 2.0 * (k.FugeObenX + k.WandObenX) + s.StuetzeBx;
        b = 2.0 * (k.FugeObenY + k.WandObenY) + s.StuetzeBy;
    }
    // After DIN 1045 (7.88) the load of a strip at a wall gap is that of the loaded length
    // a = Lasteinleitungslaenge * b_w (SetDQMLast), and the check takes the same a as the side of
    // its loaded area (d_st = 1.13 (b d_cal)^0.5, DIN 1045 22.5.2); the slice Y/2 of DIN 1045-1
    // (5.6 d) belongs to the perimeter of that code.
    if (streifen && t.Param.NormBeton != 1 && p.Streifenart == 2) a = p.Lasteinleitungslaenge * s.StuetzeBy;
    q.a[0] = a;
    q.b[0] = b;
    // The position kind of the load area follows the collective's mark (1 edge, 2 corner); the
    // construction state is an interior case.  Any other mark keeps the kind of the row before.
    if (row >= t.LastStahlbeton().Anzahl()) {
        q.Lage[0] = 0;
    } else {
        const int kennung = t.LastStahlbeton().Kollektive[row].LkKennung;
        if (kennung == 0 || kennung == 1) q.Lage[0] = kennung;
        if (kennung == 2) q.Lage[0] = 3;
    }
    const int n = p.UmrissAnzahl();
    const double xmin = p.UmrissX[IndexMinMaxD(n, p.UmrissX.data(), 0)];
    const double xmax = p.UmrissX[IndexMinMaxD(n, p.UmrissX.data(), 1)];
    const double ymin = p.UmrissY[IndexMinMaxD(n, p.UmrissY.data(), 0)];
    const double ymax = p.UmrissY[IndexMinMaxD(n, p.UmrissY.data(), 1)];
    double L = 0.0;
    if (!streifen) {
        q.rx[0] = std::min(s.StuetzeX - a / 2.0 - xmin, xmax - s.StuetzeX - a / 2.0);
        q.ry[0] = std::min(s.StuetzeY - b / 2.0 - ymin, ymax - s.StuetzeY - b / 2.0);
        // The edge distances of the area the perimeter is drawn round (with a toothed pocket its
        // outer faces, whichever section position the bending design uses).
        double mm[2];
        if (GetMinMaxRandabstandLastflaeche(a, b, mm) != 0) GetMinMaxRandabstand(mm);
        q.aRmin = mm[0];
        q.aRmax = mm[1];
        q.Wandlaenge = s.Wandabstand;
    } else {
        q.rx[0] = q.ry[0] = 0.0;
        const double Q = s.StuetzeY - b / 2.0 - ymin, R = ymax - s.StuetzeY - b / 2.0;
        q.aRmin = std::min(Q, R);
        q.aRmax = std::max(Q, R);
        if (p.Streifenart == 1) {
            q.aRmin = std::min(q.aRmin, s.Wandabstand);
            q.aRmax = std::max(q.aRmax, s.Wandabstand);
        }
        q.Wandlaenge = s.Wandabstand;
        L = std::max(a + 2.0 * s.Wandabstand, 5.0 * a);
        // The check after DIN 1045 (7.88) knows no wall: whether its punching cone leaves the
        // footing it decides from the distances of the loaded area to the footing's free edges,
        // which for the strip are those beside the wall; along the wall the strip goes on past a
        // wall gap (no free edge, as for a slab) and ends past a wall end.  With the distances 0
        // the cone would leave every strip and the check would never be made.  The DIN 1045-1
        // check works from the wall distance and the strip's slice itself.
        if (t.Param.NormBeton != 1) {
            q.rx[0] = p.Streifenart == 1 ? s.Wandabstand : 1e100;
            q.ry[0] = std::min(Q, R);
        }
    }
    q.Lx[0] = q.Ly[0] = 0.0;
    q.Verstaerkung[0] = 0;
    q.nAussparungen = 0;
    // Soil polygon in the check's frame (y mirrored at the plate width).
    if (!streifen) {
        q.xFundament.assign(n, 0.0);
        q.yFundament.assign(n, 0.0);
        PolygonSpiegeln(n, p.UmrissX.data(), p.UmrissY.data(), p.PlatteBy, q.xFundament.data(), q.yFundament.data());
    } else {
        q.xFundament.assign(4, 0.0);
        q.yFundament.assign(4, 0.0);
        RechteckPolygon(L, p.PlatteBy, L / 2.0, p.PlatteBy / 2.0, q.xFundament.data(), q.yFundament.data());
    }
    if (!streifen && q.Art[0] != 0) {
        q.xLast.assign(32, 0.0);
        q.yLast.assign(32, 0.0);
        KreisPolygon(s.StuetzeBx / 2.0, s.StuetzeX, p.PlatteBy - s.StuetzeY, 32, q.xLast.data(), q.yLast.data());
    } else {
        const double cx = streifen ? L - a / 2.0 - s.Wandabstand : s.StuetzeX;
        const double cy = streifen ? p.PlatteBy / 2.0 : p.PlatteBy - s.StuetzeY;
        q.xLast.assign(4, 0.0);
        q.yLast.assign(4, 0.0);
        RechteckPolygon(a, b, cx, cy, q.xLast.data(), q.yLast.data());
    }
    q.Reserve = 0;
    const bool bau = row >= t.LastStahlbeton().Anzahl();  // the construction state of a pocket
    q.dm = bau ? S().dBau : S().d;
    if (bau) q.h = p.PlatteH - k.KoecherTiefe;
    q.Betonklasse = p.Material.Betonguete;
    q.Stahlklasse = p.Material.StahlBiegung;
    q.BetonAlt = p.Material.BetonAlt;
    q.StahlAlt = p.Material.StahlBiegungAlt;
    q.Beton = p.Material.Beton;
    q.Stahl = p.Material.StahlBiegungNeu;
    const int sit = bau ? 0 : std::clamp(t.LastStahlbeton().Kollektive[row].Situation, 0, 4);
    q.Situation = sit;
    const double fck = p.Material.Beton.fck;
    q.gamma_c = t.Param.GammaBeton.gamma_c[sit] * std::max(1.0, 1.0 / (1.1 - 2e-6 * fck));
    q.gamma_s = t.Param.GammaBeton.gamma_s[sit];
    // The check after DIN 1045 (7.88) takes the bars of a footing as the areas that lie within the
    // critical perimeter (its mu_G is their ratio over the strip d_r wide).  The strip's bending
    // result holds areas per metre of wall: the share within d_r = d_st + h_m is that per metre
    // times d_r, with d_st as the check finds it for the loaded area.
    if (streifen && t.Param.NormBeton != 1) {
        const double dr = StuetzendurchmesserAlt(0, &q) + q.dm;
        const PLATTENBEWEHRUNG& bw = TalpPlattenbewehrung();
        S().option.asx = bw.StreifenX * dr;
        S().option.asy = bw.StreifenY * dr;
    }
}

void SetDQMLast(int row, double g) {
    TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    const bool streifen = t.Param.Fundamenttyp != 0;
    DQM_LAST& l = S().last;
    l = DQM_LAST{};
    if (row >= t.LastStahlbeton().Anzahl()) {  // construction state: the column load only
        l.VEd[0] = t.Koecher.BauzustandLast;
        return;
    }
    const LK& lk = t.LastStahlbeton().Kollektive[row];
    STUETZENLAST last = lk.Stuetzenlast;
    // The wall load of a strip stands on the wall: its reference point in the middle of the working
    // slice is no lever along the wall (the strip carries no moment along its wall), so the wall
    // end or gap gets the load without a moment from the slice's overhang.
    if (streifen) last.x = s.StuetzeX;
    const STUETZENLAST r = LastResultierendeVersetzen(last, s.StuetzeX, s.StuetzeY, p.PlatteH);
    // A strip at a wall end or gap takes the wall load over a = Lasteinleitungslaenge * b_w (at
    // least 2 b_w on the plate sheet).  After DIN 1045-1 (10.5.2) the perimeter is drawn round
    // the end's share of the cut-back loaded area (StuetzeBx = Y/2, Y = min(5.6 d - min(2.8 d,
    // b_w), 2 b_w)): the shear of the wall concentrates at its end, and the load of the longer
    // length goes through the shorter perimeter, as the whole load of an extended loaded area
    // goes through the perimeter round a1 x b1.  With a >= 2 b_w >= Y the load is never less
    // than that of the area itself.
    double f = streifen ? p.Lasteinleitungslaenge * s.StuetzeBy : 1.0;
    // The check works in the plan mirrored at the plate width (y' = By - y, see the soil polygon
    // of SetDQM): a moment about x turns its sense with the mirror, and the check counts the moment
    // about y as N·e_x where the foundation counts -N·e_x.  Both moments are handed over in the
    // check's frame, so that its soil deduction puts the larger pressure on the loaded side.
    l.VEd[0] = r.N * f;
    l.MEdx[0] = -r.Mx * f;
    l.MEdy[0] = -r.My * f;
    if (t.Param.Ausgesteift) l.MEdx[0] = l.MEdy[0] = 0.0;
    l.pEd = streifen ? r.N / p.PlatteBy : 0.0;
    l.g = g;
    l.Reserve = p.Lasteinleitungslaenge;
}

// The mark of a position whose required area the final run has not set.
constexpr double kNichtGefragt = -7.25e7;

// A position the run asked for whose chosen bars hold less than it requires (to the printed
// hundredth of a cm²).
bool zuWenigGewaehlt(const BEWWAHLPOS& q) { return BEWWAHLPOS_ZuWenigGewaehlt(&q) != 0; }

// Scale of the punching drawings (paper cm per m): the scale of the system drawing; when none of
// its scales fits, the plate is fitted into the 5 cm window with a margin.
double zeichenMassstab() {
    if (ZavPlotSystemMassstab() == 0 && SystemMassstabFaktor() > 0.0) return SystemMassstabFaktor();
    const PLATTE& p = Talp().Platte;
    const double b = std::max({p.PlatteBx, p.PlatteBy, 0.5});
    return 5.0 / (1.2 * b);
}

// With a wall gap the narrower perimeters of the compact rule seldom give a less favourable
// design: the user is told to compare with a run without that option.
void wandluckeHinweis() {
    Init_Message("Hinweis zum Durchstanznachweis nach Heft 525:");
    Fill_Message("");
    Fill_Message("Das Vorgehen nach Heft 525 führt bei Wandöffnungen meist nicht zu einer ungünstigeren Bemessung.");
    Fill_Message(
        "Insbesondere da sich durch die engere Rundschnittführung geringerer Überschneidungsbereiche ergeben.");
    Fill_Message("");
    Fill_Message("Es wird daher empfohlen, das Ergebnis mit einer Berechnung ohne diese Option zu vergleichen.");
    Set_Message_Symbol(1, 1, 0, 0);
    Draw_Message();
}

// The rows of the punching check and what their scan found: the collectives, and the construction
// state of a pocket foundation after them.
struct Zeilenlauf {
    bool neu = false;
    int n = 0;                // collectives
    bool bauzustand = false;  // a construction-state row after them
    int zeilen = 0;
    // The outcome of the row being checked, and that of the governing row so far (the final run
    // goes on from it): two records, however many rows (one is some 90 KB).
    std::unique_ptr<DQM_ERGEBNIS> zeile = std::make_unique<DQM_ERGEBNIS>();
    std::unique_ptr<DQM_ERGEBNIS> massgebend = std::make_unique<DQM_ERGEBNIS>();
    std::vector<double> beta, verh, das, asw;
    // DIN 1045-1: the status of each row's check (-1 not checked or left out, 0 held without a
    // measure, 1 more longitudinal bars, 2 punching reinforcement, 3 not possible).
    std::vector<int> status;
    int massg = -1, moeglich = 1, kegel = 0, kegelBau = 0;
    int schubZeile = -1;               // DIN 1045 (7.88): the row whose shear reinforcement the bars are chosen for
    std::vector<std::string> zuWenig;  // chosen positions of the final run below their requirement
    bool ungueltig = false;            // a row whose check gave no number
    int rangModus = 1;                 // DIN 1045 (7.88): rank by the first ratio until one passes
    double minimum = 1e100;
    // When row i has become the governing one, its record is kept.
    void merken(int i) {
        if (massg == i) std::swap(zeile, massgebend);
    }
};

// What one checked row brings to the choice of the governing row.
struct Zeilenrang {
    double rang = 1e100;
    int istKegel = 0;
    bool gesetzt = false;  // the row governs already (DIN 1045 (7.88): the first that passes)
};

// The summary values of row i by DIN 1045-1, and its rank.
Zeilenrang rangNeu(Zeilenlauf& z, int i) {
    const DQM_ERGEBNIS_NEU& e = z.zeile->Neu[0];
    z.beta[i] = e.beta;
    z.verh[i] = e.Verhaeltnis;
    if (e.dAs > 0.0) {
        z.das[i] = e.dAsx + e.dAsy;
        z.asw[i] = 0.0;
    } else {
        z.das[i] = e.dAsxMax + e.dAsyMax;
        z.asw[i] = e.SummeAsw;
    }
    if (e.Status == 3) {
        z.asw[i] = ZAV_NICHT_ERMITTELT;
        z.moeglich = 0;
    }
    z.status[i] = e.Entfaellt ? -1 : e.Status;
    Zeilenrang r;
    r.istKegel = e.Entfaellt;
    r.rang = e.Verhaeltnis;
    return r;
}

// DIN 1045 (7.88): the check found that more longitudinal reinforcement avoids the shear
// reinforcement, and the user takes it for that.
bool laengsbewehrungGenommen(const DQM_ERGEBNIS_ALT& e) { return e.das1 > 0.0 && S().option.LaengsOption != 0; }

// The summary values of row i by DIN 1045 (7.88), and its rank.
Zeilenrang rangAlt(Zeilenlauf& z, int i) {
    const DQM_ERGEBNIS_ALT& e = z.zeile->Alt[0];
    z.verh[i] = e.Verh1;
    // More longitudinal reinforcement is the measure only where the user lets it avoid the shear
    // reinforcement; otherwise the row needs the shear reinforcement the check designs.
    if (laengsbewehrungGenommen(e)) {
        z.das[i] = e.dAsx1 + e.dAsy1;
    } else {
        z.das[i] = e.dAsx2 + e.dAsy2;
        z.asw[i] = e.Asbue < 0.0 ? ZAV_NICHT_ERMITTELT : e.Asbue;
        if (e.Asbue < 0.0) z.moeglich = 0;
    }
    Zeilenrang r;
    r.istKegel = e.Kegel;
    if (!r.istKegel) {
        if (z.rangModus && e.Verh1 <= 0.999) {
            // The first row that passes governs at once; later rows compete by the second ratio.
            z.massg = i;
            z.minimum = e.Verh2;
            z.rangModus = 0;
            r.gesetzt = true;
        } else if (z.rangModus) {
            r.rang = e.Verh1;
        } else if (e.Verh1 <= 0.999) {
            r.rang = e.Verh2;
        }
        // Once a row needs a measure, a later row that passes without one (its second ratio is
        // the 1.0 of no measure) does not compete with the rows that need one.
    }
    return r;
}

// Checks every row and finds the governing one; a failed check's code (> 0) ends the scan.
int zeilenPruefen(Zeilenlauf& z, double g) {
    for (int i = 0; i < z.zeilen; ++i) {
        SetDQM(i);
        SetDQMLast(i, g);
        if (!(RundeDezimal(S().last.VEd[0], 3) > 0.0)) continue;
        *z.zeile = DQM_ERGEBNIS{};
        DQM_ERGEBNIS& erg = *z.zeile;
        int r = DurchstanzBerechnung(&S().problem, &S().last, &S().option, &erg, TalpFehlerliste());
        // A ratio that is no number (a material record without strengths) can neither govern
        // nor pass: the check of that row is not made, and the summary says so.
        if (std::isnan(z.neu ? erg.Neu[0].Verhaeltnis : erg.Alt[0].Verh1)) {
            z.ungueltig = true;
            MsgFortschritt_Step(1);
            continue;
        }
        if (r > 0) return r;
        const Zeilenrang rang = z.neu ? rangNeu(z, i) : rangAlt(z, i);
        if (rang.istKegel) {
            if (i < z.n) {
                z.kegel = 1;
                if (z.bauzustand) {
                    // The remaining final-state rows are left out; the construction state is checked.
                    if (z.massg < 0) z.massg = i;
                    z.merken(i);
                    i = z.n - 1;
                    MsgFortschritt_Step(1);
                    continue;
                }
                z.massg = i;
            } else {
                z.kegelBau = 1;
                if (z.massg < 0) z.massg = i;
            }
            z.merken(i);
            break;
        }
        if (!rang.gesetzt && rang.rang < z.minimum) {
            z.minimum = rang.rang;
            z.massg = i;
        }
        // A construction state that passes where the final state is a cone case governs.
        if (i == z.n && z.kegel && !rang.gesetzt) z.massg = i;
        z.merken(i);
        MsgFortschritt_Step(1);
    }
    return 0;
}

// The listing when the bending design failed: the punching check cannot be made.
void ohneBiegebemessung(std::FILE* l) {
    ZavZeilenVorschub(l, 0.5);
    _ZavTxtZeile(l, "%s", "Die Biegebemessung ist fehlgeschlagen.");
    ZavTxtZeileMarkiert(l, "╬b" ZAV_PFEIL " Der Nachweis kann nicht geführt werden.", 0);
    ZavListeZeile(1, "%s", "Durchstanznachweis konnte nicht geführt werden.");
    ZavZeilenVorschub(l, 1.0);
    ZavLegende(l);
}

// The listing when the scan found no governing row (no check could be made, or no row has a
// punching load); false when there is one.
bool ohneMassgebendeZeile(std::FILE* l, const Zeilenlauf& z) {
    if (z.ungueltig) ZavListeZeile(1, "%s", "Durchstanznachweis konnte nicht geführt werden.");
    if (z.massg < 0 && z.ungueltig) {
        ZavTxtZeileMarkiert(l, "╬b" ZAV_PFEIL " Der Nachweis kann nicht geführt werden.", 0);
        ZavLegende(l);
        return true;
    }
    if (z.massg < 0) {
        _ZavTxtZeile(l, "%s", "Keine Durchstanzbeanspruchung aus Stützenlast vorhanden. ");
        _ZavTxtZeile(l, "╬b%s Der Nachweis entfällt.", zavsymbol::kPfeil);
        ZavLegende(l);
        return true;
    }
    return false;
}

// The assumption on the soil pressure under a strip's overhang or wall gap.
void streifenAnnahme(std::FILE* l) {
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    if (t.Param.Fundamenttyp == 1 && p.Streifenart == 1) {
        ZavHinweisZeile(l, "%s",
                        "Annahme: die Bodenpressung unter dem Plattenüberstand ist mindestens halb so groß wie "
                        "unter der Wand.");
        ZavZeilenVorschub(l, 0.3);
    } else if (t.Param.Fundamenttyp == 1 && p.Streifenart == 2) {
        ZavHinweisZeile(l, "%s",
                        "Annahme: die Bodenpressung unter dem Wandöffnung ist genauso groß wie unter der Wand.");
        ZavZeilenVorschub(l, 0.3);
    }
}

// Final run of the governing row with the chosen bars; a chosen position below its requirement is
// kept for the check's verdict.
// DIN 1045 (7.88): the shear reinforcement of the final run is chosen for the largest one any row
// needs.  The governing row is the one with the highest shear stress, but the shear reinforcement
// carries the row's shear force Q_r (22.5.2: A_sbue = 0.75 max Q_r/(beta_S/1.75)); a row whose
// stress is raised by kappa_ex for an eccentric load may govern with less force than a centric
// one, whose reinforcement would then be missing.
void schubbewehrungAllerZeilen(Zeilenlauf& z) {
    BEWWAHLPOS& s = S().positionen[DQM_POS_SCHUB];
    const DQM_ERGEBNIS_ALT& e = z.massgebend->Alt[0];
    if (!(e.Asbue > 0.0) || laengsbewehrungGenommen(e) || s.as_erf == kNichtGefragt || s.as_erf >= 1e99) return;
    double aMax = e.Asbue;
    for (int i = 0; i < z.zeilen; ++i) {
        const double a = z.asw[static_cast<std::size_t>(i)];
        if (a < 1e99 && a > aMax + 1e-9) {
            aMax = a;
            z.schubZeile = i;
        }
    }
    if (z.schubZeile < 0) return;
    // Bars the choice follows are chosen anew; a count the user fixed stays, and is checked
    // against the larger area below.
    if (s.automatik) s.anzahl = -1;
    BewWahlBerechnen(1, &s, &aMax, 0);
}

int endlaufMitWahl(Zeilenlauf& z, double g, const std::vector<BEWWAHLPOS*>& wahl) {
    SetDQM(z.massg);
    SetDQMLast(z.massg, g);
    S().option.BewWahl = 1;
    for (int k = 0; k < DQM_POS_ANZAHL; ++k) CopyBEWWAHLPOS(&S().positionen[k], wahl[k]);
    // The positions the final run asks for are told apart from the others by a mark on the
    // required area; the others get their area back afterwards.
    std::vector<double> erfVorher(DQM_POS_ANZAHL);
    for (int k = 0; k < DQM_POS_ANZAHL; ++k) {
        erfVorher[k] = S().positionen[k].as_erf;
        S().positionen[k].as_erf = kNichtGefragt;
    }
    int r = DurchstanzBerechnung(&S().problem, &S().last, &S().option, z.massgebend.get(), TalpFehlerliste());
    if (r == 0 && !z.neu) schubbewehrungAllerZeilen(z);
    for (int k = 0; k < DQM_POS_ANZAHL; ++k) {
        BEWWAHLPOS& q = S().positionen[k];
        if (q.as_erf == kNichtGefragt) {
            q.as_erf = erfVorher[k];
        } else if (r == 0 && zuWenigGewaehlt(q)) {
            z.zuWenig.push_back(q.name);
        }
    }
    return r;
}

// The lines before the summary: the loaded length of a strip, the effective depth and the
// coefficient for an eccentric load.
void kopfwerte(std::FILE* l, bool neu) {
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    if (t.Param.Fundamenttyp == 1 && (p.Streifenart == 1 || p.Streifenart == 2))
        _ZavTxtZeile(l, "Länge der Lasteinleitungsfläche a = %.1f╬/.╬rb╬\\w╬r = %.1f cm", p.Lasteinleitungslaenge,
                     inCm(p.Lasteinleitungslaenge * t.Stuetze.StuetzeBy));
    _ZavTxtZeile(l, "Mittlere statische Nutzhöhe %s╬\\m╬r = %.1f cm", neu ? "d" : "h", inCm(S().d));
    if (neu && p.BetaArt == 0)
        _ZavTxtZeile(l, "Beiwert %s gewählt für nichtrotationssymmetrische Beanspruchung  (%s = 1.0 für alle LK)",
                     zavsymbol::kBeta, zavsymbol::kBeta);
    else if (neu && p.BetaArt == 1)
        _ZavTxtZeile(l, "Beiwert %s gewählt für unverschiebliche Systeme (entspr. Bild 44 aus [%d])", zavsymbol::kBeta,
                     ZavLiteraturNr(GetNormAusgabe() == 1 ? kDin1045Juli2001 : kDin1045August2008));
    else if (neu && p.BetaArt == 2)
        _ZavTxtZeile(l, "Beiwert %s gewählt für verschiebliche Systeme (Ansatz nach [%d])", zavsymbol::kBeta,
                     ZavLiteraturNr(kBetaVerschieblich));
    else if (neu && p.BetaArt == 3)
        _ZavTxtZeile(l, "Beiwert %s Benutzerdefiniert (für alle LK  %s = %.2f)", zavsymbol::kBeta, zavsymbol::kBeta,
                     p.Beta);
    else if (!neu)
        _ZavTxtZeile(l, "Erhöhungsfaktor für nichtrotationssymmetrische Beanspruchung  %s╬\\ex╬r = %.1f",
                     zavsymbol::kKappa, p.Erhoehungsfaktor);
}

// Columns of the summary tables: LK, (beta), the ratio, the additional bars, the punching bars.
std::vector<OLITABSPALTE> tabellenSpalten(bool neu, bool mitBeta, const double* b, const double* v, const double* a,
                                          const double* w, int anzahl) {
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(mitBeta ? 5 : 4, &sp);
    int c = 0;
    sp[c].Titel = "LK";
    sp[c].Symbol = "Nr";
    sp[c].Typ = "ZZ";
    sp[c].Breite = std::max(3, AnzahlZiffern(anzahl));
    sp[c].Nachkomma = 1;
    ++c;
    auto zahl = [&](const char* sym, const char* unit, int wd, int dec, const double* d, double f) {
        sp[c].Titel = "";
        sp[c].Symbol = sym;
        sp[c].Typ = unit;
        sp[c].Breite = wd;
        sp[c].Nachkomma = dec;
        sp[c].Daten = d;
        sp[c].Faktor = f;
        ++c;
    };
    if (mitBeta) zahl(zavsymbol::kBeta, "-", 5, 2, b, 1.0);
    zahl(neu ? "V╬\\Rd,ct╬r/V╬\\Ed╬r" : zavsymbol::kEta, "-", 8, 2, v, 1.0);
    zahl("erf " ZAV_DELTA_GROSS "A╬\\s", "cm╬/2", 8, 2, a, kCm2JeM2);
    zahl("erf A╬\\sw", "cm╬/2", 8, 2, w, kCm2JeM2);
    return sp;
}

// The summary tables: the collectives (unless the final state is a cone case) and the
// construction state; m is the left margin.
void uebersichtTabellen(std::FILE* l, Zeilenlauf& z, double m) {
    const TALP_DATEN& t = Talp();
    const int n = z.n;
    const bool bauMassg = z.massg >= n;
    bool tabelle = false;
    if (!z.kegel) {
        tabelle = true;
        const bool alle = t.Param.AusgabeAlleLastkollektive && n <= t.Param.MaxTabellenLastkollektive;
        std::vector<int> auswahl(n, 0);
        if (!bauMassg) auswahl[z.massg] = 1;
        std::vector<OLITABSPALTE> sp =
            tabellenSpalten(z.neu, z.neu, z.beta.data(), z.verh.data(), z.das.data(), z.asw.data(), n);
        // The governing collective has the smallest ratio: that minimum is underlined.
        if (!bauMassg) sp[z.neu ? 2 : 1].Unterstrichen = -1;
        ZavTabelleSUEK(l, static_cast<int>(sp.size()), n, sp.data(), alle ? nullptr : auswahl.data(), 0, 0, nullptr,
                       nullptr, 0, nullptr);
    }
    if (z.bauzustand && tabelle) {
        _ZavTxtZeile(l, "╬bBauzustand:╬r N = %.2f kN aus Einstellen der Stütze auf geschwächte Platte",
                     t.Koecher.BauzustandLast);
        _ZavTxtZeile(l,
                     z.neu ? "            mittlere statische Nutzhöhe im Bauzustand  d╬\\m╬r = %.1f cm"
                           : "            mittlere statische Nutzhöhe im Bauzustand  h╬\\m╬r = %.1f cm",
                     inCm(S().dBau));
        ZavSetLinkerRand(l, m + 1.7);
        std::vector<OLITABSPALTE> sp = tabellenSpalten(z.neu, false, nullptr, &z.verh[n], &z.das[n], &z.asw[n], 1);
        // The construction state has no collective number: its table shows the three values only.
        sp.erase(sp.begin());
        if (bauMassg) sp[0].Unterstrichen = -1;
        ZavTabelleSUEK(l, static_cast<int>(sp.size()), 1, sp.data(), nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        ZavSetLinkerRand(l, m);
    }
}

// The check may be left out by DIN 1045-1 (the edge distance is below f·d): the note, and where a
// section at f·d lies inside the footing at some edges, the drawing of the sections.
void entfaelltNeu(std::FILE* l, const Zeilenlauf& z, double m, double massstab, int position) {
    const double f = Talp().Platte.Heft525Hinweise ? 1.0 : 1.5;
    if (z.kegelBau)
        _ZavTxtZeile(l, "Sowohl im End- als auch im Bauzustand ist der Randabstand kleiner als %.1f╬/.╬rd╬\\m╬r", f);
    else
        _ZavTxtZeile(l, "Randabstand kleiner als %.1f╬/.╬rd╬\\m╬r", f);
    _ZavTxtZeile(l, "%s Nachweis kann entfallen.", zavsymbol::kPfeil);
    const DQM_ERGEBNIS_NEU& e = z.massgebend->Neu[0];
    if (e.Schnitt[0].Status == 2) {
        // A section at f·d lies inside the footing at some edges: the shear there is left
        // to a check of its own, and the drawing shows where the section runs.
        ZavZeilenVorschub(l, 0.5);
        _ZavTxtZeile(l, "╬bHinweis: Da ein Schnitt im Abstand %.1f╬/.╬r╬bd╬\\m╬r╬b nicht an allen", f);
        _ZavTxtZeile(l, "%s", "╬b         Fundamenträndern außerhalb liegt, wird empfohlen die");
        _ZavTxtZeile(l, "%s", "╬b         Querkrafttragfähigkeit in den betroffenen Schnittbereichen");
        _ZavTxtZeile(l, "%s", "╬b         gesondert nachzuweisen!");
        SetDurchstanzZeichenrahmen(massstab);
        if (position >= 0) ZavPositionZurueck(l, position);
        ZavZeilenVorschub(l, -0.5);
        ZavSetLinkerRand(l, m + 11.7);
        ZavNachweisschnitte(l, &S().problem, &S().option, &e, 1);
        ZavSetLinkerRand(l, m);
    }
}

// The check may be left out by DIN 1045 (7.88): the punching cone cuts the footing's sides.
void entfaelltAlt(std::FILE* l, const Zeilenlauf& z) {
    _ZavTxtZeile(l, "%s",
                 z.kegelBau ? "Sowohl im End- als auch im Bauzustand schneidet der Durchstanzkegel die "
                              "Seitenflächen des Fundamentes"
                            : "Der Durchstanzkegel schneidet die Seitenflächen des Fundamentes");
    _ZavTxtZeile(l, "%s Nachweis kann entfallen.", zavsymbol::kPfeil);
    if (z.massgebend->Alt[0].KegelUmfang == 2) {
        ZavZeilenVorschub(l, 0.5);
        _ZavTxtZeile(l, "%s", "╬bHinweis: Da der Durchstanzkegel nicht alle Seitenflächen schneidet ");
        _ZavTxtZeile(l, "%s", "╬b         wird empfohlen, die Querkrafttragfähigkeit an den Stellen");
        _ZavTxtZeile(l, "%s", "╬b         gesondert nachzuweisen , an denen der Durchstanzkegel");
        _ZavTxtZeile(l, "%s", "╬b         innerhalb der Fundamentabmessungen bleibt!");
    }
}

// The governing case in full (its heading and the check's own listing), or the note that the
// check may be left out.
void massgebenderNachweis(std::FILE* l, const Zeilenlauf& z, double m, double massstab) {
    const bool bauMassg = z.massg >= z.n;
    std::string versagen;
    if (!z.kegel || (z.bauzustand && !z.kegelBau && bauMassg)) {
        if (bauMassg)
            ZavUeberschrift(l, 3, "%s", "Maßgebender Nachweis im Bauzustand");
        else
            ZavUeberschrift(l, 3, "Maßgebendes Lastkollektiv %d", z.massg + 1);
        ZavZeilenVorschub(l, 1.5);
        SetDurchstanzZeichenrahmen(massstab);
        if (z.neu)
            versagen = ZavDurchstanzenDIN1045neu(l, m, &S().problem, &S().last, &S().option, &z.massgebend->Neu[0]);
        else
            versagen = ZavDurchstanzenAlt(l, m, &S().problem, &S().last, &S().option, &z.massgebend->Alt[0]);
        // The governing check's failure is a point of the summary (once: the failure of any row
        // beyond v_Rd,max is one already).
        bool genannt = versagen.empty();
        for (int i = 0; !genannt && i < ZavListeAnzahl(1); ++i) genannt = versagen == ZavListeEintrag(1, i);
        if (!genannt) ZavListeZeile(1, "%s", versagen.c_str());
    } else {
        ZavZeilenVorschub(l, 0.5);
        const int position = ZavPositionMerken(l);
        if (z.neu)
            entfaelltNeu(l, z, m, massstab, position);
        else
            entfaelltAlt(l, z);
        if (position >= 0) ZavPositionFreigeben(position);
    }
}

// Hand-back of the chosen bars and the additional longitudinal bars for the shear step; the
// outlines of the check are cleared.
void bewehrungUebergeben(const Zeilenlauf& z, const std::vector<BEWWAHLPOS*>& wahl, PLATTENBEWEHRUNG& bw) {
    const TALP_DATEN& t = Talp();
    for (int k = 0; k < DQM_POS_ANZAHL; ++k) CopyBEWWAHLPOS(wahl[k], &S().positionen[k]);
    const double v1 = z.neu ? z.massgebend->Neu[0].dAs
                            : (laengsbewehrungGenommen(z.massgebend->Alt[0]) ? z.massgebend->Alt[0].das1 : 0.0);
    const double v2 = z.neu ? z.massgebend->Neu[0].dAsMax : z.massgebend->Alt[0].das2;
    if (v1 > 1e-7) {
        bw.ZusatzX = t.Bewehrungswahl.Rundschnitt[0].as_vorh;
        bw.ZusatzY = t.Bewehrungswahl.Rundschnitt[1].as_vorh;
    } else if (v2 > 1e-7) {
        bw.ZusatzX = t.Bewehrungswahl.Durchstanz[0].as_vorh;
        bw.ZusatzY = t.Bewehrungswahl.Durchstanz[1].as_vorh;
    }
    S().problem.xFundament.clear();
    S().problem.yFundament.clear();
    S().problem.xLast.clear();
    S().problem.yLast.clear();
}

// A single footing whose bottom bars are distributed after Heft 240 and listed with their total:
// the bars the check adds within the critical perimeter belong to that total (the bending list
// could not know them yet); the total per direction with them.
void untereBewehrungInsgesamt(std::FILE* l, const PLATTENBEWEHRUNG& bw) {
    const TALP_DATEN& t = Talp();
    if (t.Param.Fundamenttyp != 0 || !t.Param.InteraktiveBewehrungswahl || t.Platte.Verteilung != 1) return;
    if (!(bw.ZusatzX > 1e-7 || bw.ZusatzY > 1e-7)) return;
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "Vorhandene untere Bewehrung insgesamt mit der Zulage im krit. Rundschnitt:");
    for (char achse : {'x', 'y'}) {
        const double biegung = achse == 'x' ? bw.UntenX : bw.UntenY;
        const double zulage = std::max(achse == 'x' ? bw.ZusatzX : bw.ZusatzY, 0.0);
        _ZavTxtZeile(l, "   in %c-Richtung  %s A╬\\s╬r = %.1f + %.1f = %.1f cm╬/2", achse, zavsymbol::kSigmaGross,
                     inCm2(biegung), inCm2(zulage), inCm2(biegung + zulage));
    }
}

// DIN 1045-1: the governing collective takes additional longitudinal bars within the critical
// perimeter where v_Rd,ct falls short of v_Ed,crit.  The bars lie in the plate under every
// collective, and v_Rd,ct grows with them as (rho_l)^(1/3) (DIN 1045-1, (105)): each collective
// that did not hold without them is checked again with the bars as chosen.  The list shows the
// ratio each of them reaches; a collective that still falls short fails the check, with its point
// in the summary (its punching reinforcement is not designed).
struct ZulageNachweis {
    std::vector<double> rho, verh;  // per row: rho_l and V_Rd,ct/V_Ed with the bars (unchecked rows: no value)
    std::vector<int> zeigen;        // per collective: 1 when listed
    std::vector<int> versagt;       // the rows that do not hold with the bars
    bool gefuehrt = false;
};

ZulageNachweis zeilenMitZulagePruefen(Zeilenlauf& z, double g, double zx, double zy) {
    ZulageNachweis n;
    n.rho.assign(z.zeilen, kKeinWert);
    n.verh.assign(z.zeilen, kKeinWert);
    n.zeigen.assign(z.n, 0);
    const DQM_OPTION option = S().option;
    const std::vector<BEWWAHLPOS> positionen(S().positionen, S().positionen + DQM_POS_ANZAHL);
    for (int i = 0; i < z.zeilen; ++i) {
        if (z.status[static_cast<std::size_t>(i)] <= 0) continue;
        SetDQM(i);
        SetDQMLast(i, g);
        S().option = option;
        S().option.BewWahl = 0;
        S().option.asx += zx;
        S().option.asy += zy;
        *z.zeile = DQM_ERGEBNIS{};
        const int r = DurchstanzBerechnung(&S().problem, &S().last, &S().option, z.zeile.get(), TalpFehlerliste());
        const DQM_ERGEBNIS_NEU& e = z.zeile->Neu[0];
        n.gefuehrt = true;
        if (i < z.n) n.zeigen[static_cast<std::size_t>(i)] = 1;
        n.rho[static_cast<std::size_t>(i)] = e.rhoL;
        n.verh[static_cast<std::size_t>(i)] = e.Verhaeltnis;
        if (r != 0 || e.Status != 0) n.versagt.push_back(i);
    }
    S().option = option;
    std::copy(positionen.begin(), positionen.end(), S().positionen);
    S().problem.xFundament.clear();
    S().problem.yFundament.clear();
    S().problem.xLast.clear();
    S().problem.yLast.clear();
    return n;
}

std::string zeilenName(const Zeilenlauf& z, int i) {
    return i < z.n ? "LK " + std::to_string(i + 1) : std::string("der Bauzustand");
}

void zeilenMitZulage(std::FILE* l, Zeilenlauf& z, double g, const PLATTENBEWEHRUNG& bw) {
    if (!z.neu || z.massg < 0 || !(z.massgebend->Neu[0].dAs > 1e-7)) return;
    const double zx = std::max(bw.ZusatzX, 0.0), zy = std::max(bw.ZusatzY, 0.0);
    if (!(zx + zy > 1e-9)) return;
    ZulageNachweis n = zeilenMitZulagePruefen(z, g, zx, zy);
    if (!n.gefuehrt) return;
    ZavZeilenVorschub(l, 0.5);
    _ZavTxtZeile(l, "%s",
                 "Lastkollektive mit v╬\\Rd,ct╬r < v╬\\Ed,crit╬r ohne Zulage, nachgewiesen mit der Zulage im krit. "
                 "Rundschnitt:");
    if (std::find(n.zeigen.begin(), n.zeigen.end(), 1) != n.zeigen.end()) {
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(3, &sp);
        sp[0].Titel = "LK";
        sp[0].Symbol = "Nr";
        sp[0].Typ = "ZZ";
        sp[0].Breite = std::max(3, AnzahlZiffern(z.n));
        sp[0].Nachkomma = 1;
        sp[1].Titel = "";
        sp[1].Symbol = std::string(zavsymbol::kRho) + "╬\\l";
        sp[1].Typ = "-";
        sp[1].Breite = 8;
        sp[1].Nachkomma = 5;
        sp[1].Daten = n.rho.data();
        sp[2].Titel = "";
        sp[2].Symbol = "V╬\\Rd,ct╬r/V╬\\Ed╬r";
        sp[2].Typ = "-";
        sp[2].Breite = 8;
        sp[2].Nachkomma = 2;
        sp[2].Daten = n.verh.data();
        ZavTabelleSUEK(l, 3, z.n, sp.data(), n.zeigen.data(), 0, 0, nullptr, nullptr, 0, nullptr);
    }
    if (z.bauzustand && z.n < z.zeilen && n.verh[static_cast<std::size_t>(z.n)] != kKeinWert)
        _ZavTxtZeile(l, "Bauzustand:  %s╬\\l╬r = %.5f   V╬\\Rd,ct╬r/V╬\\Ed╬r = %.2f", zavsymbol::kRho,
                     n.rho[static_cast<std::size_t>(z.n)], n.verh[static_cast<std::size_t>(z.n)]);
    // The governing collective's own shortfall (bars chosen below its requirement) has its verdict.
    if (!z.zuWenig.empty()) std::erase(n.versagt, z.massg);
    if (n.versagt.empty()) {
        _ZavTxtZeile(l,
                     "╬b%s Mit der Zulage ist v╬\\Rd,ct╬r╬b %s v╬\\Ed,crit╬r╬b in allen Lastkollektiven: keine "
                     "Durchstanzbewehrung erforderlich.",
                     zavsymbol::kPfeil, zavsymbol::kGroesserGleich);
        return;
    }
    std::string namen;
    for (std::size_t k = 0; k < n.versagt.size(); ++k)
        namen += (k == 0 ? "" : (k + 1 == n.versagt.size() ? " und " : ", ")) + zeilenName(z, n.versagt[k]);
    const std::string was = n.versagt.size() == 1 ? " hält" : " halten";
    NachweisNichtEingehalten(l,
                             "Mit der Zulage " + was.substr(1) + " " + namen +
                                 " nicht; die erforderliche Durchstanzbewehrung ist nicht bemessen, Nachweis gegen "
                                 "Durchstanzen nicht eingehalten.",
                             "Durchstanznachweis: " + namen + was +
                                 " auch mit der Zulage im krit. Rundschnitt nicht (Durchstanzbewehrung nicht "
                                 "bemessen).");
}

}  // namespace

BEWWAHLPOS* DurchstanzPositionenTalp() { return S().positionen; }

int DurchstanzenInt(std::FILE* l, double g) {
    TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    PLATTENBEWEHRUNG& bw = TalpPlattenbewehrung();
    if (t.Param.Fundamenttyp == 1 && p.Streifenart == 2 && p.Heft525Hinweise) wandluckeHinweis();
    ZavLegendeLoeschen();
    ZavUeberschrift(l, 2, "%s", "Durchstanznachweis");
    if (bw.Status == 0) {
        ohneBiegebemessung(l);
        return 0;
    }
    const double massstab = zeichenMassstab();
    setOption(bw);
    Zeilenlauf z;
    z.neu = t.Param.NormBeton == 1;
    z.n = t.LastStahlbeton().Anzahl();
    z.bauzustand = t.Param.Fundamenttyp == 0 && t.Param.Stuetzenanschluss == 1 && t.Koecher.BauzustandDurchstanzen != 0;
    z.zeilen = z.n + (z.bauzustand ? 1 : 0);
    z.beta.assign(z.zeilen, kKeinWert);
    z.verh.assign(z.zeilen, kKeinWert);
    z.das.assign(z.zeilen, 0.0);
    z.asw.assign(z.zeilen, 0.0);
    z.status.assign(z.zeilen, -1);
    S().d = p.PlatteH - (p.RandXUnten + p.RandYUnten) / 2.0;
    S().dBau = S().d - t.Koecher.KoecherTiefe;
    MsgFortschritt_TextStep(0, "Durchstanzen");
    MsgFortschritt_SetMax(1, z.zeilen);
    MsgFortschritt_SetCount(1, 0);
    int r = zeilenPruefen(z, g);
    if (r > 0) {
        ZavLegende(l);
        return r;
    }
    if (ohneMassgebendeZeile(l, z)) return 0;
    streifenAnnahme(l);
    std::vector<BEWWAHLPOS*> wahl = wahlPositionen(t.Bewehrungswahl);
    r = endlaufMitWahl(z, g, wahl);
    if (r > 0) {
        ZavLegende(l);
        return r;
    }
    if (!z.moeglich)
        ZavListeZeile(1, "%s",
                      "Nachweis gegen Durchstanzen nicht erbracht, maximale Querkrafttragfähigkeit überschritten.");
    kopfwerte(l, z.neu);
    ZAV_setFlags(l, 640);
    uebersichtTabellen(l, z, ZavGetLinkerRand());
    ZAV_setFlags(l, 896);
    if (z.massg < z.n)
        ZavProtokollLastkollektiveFaktorisierung(l, t.LastStahlbeton(), z.massg,
                                                 ErsterUebernommenerBemessungslastfall() - 1, 0.0, 0.0);
    massgebenderNachweis(l, z, ZavGetLinkerRand(), massstab);
    if (z.schubZeile >= 0) {
        // The chosen shear reinforcement is that of another row, which needs more.
        const double a = inCm2(z.asw[static_cast<std::size_t>(z.schubZeile)]);
        ZavZeilenVorschub(l, 0.3);
        if (z.schubZeile < z.n)
            _ZavTxtZeile(
                l, "╬bHinweis:╬r Die Schubbewehrung ist für LK %d gewählt, das mehr erfordert:", z.schubZeile + 1);
        else
            _ZavTxtZeile(l, "%s",
                         "╬bHinweis:╬r Die Schubbewehrung ist für den Bauzustand gewählt, der mehr erfordert:");
        _ZavTxtZeile(l, "          erf A╬\\sbü╬r = %.2f cm╬/2╬r", a);
    }
    // Chosen bars below what the check requires: the check fails at its end.
    for (const std::string& name : z.zuWenig) {
        NachweisNichtEingehalten(
            l,
            "Die gewählte Bewehrung (" + name +
                ") ist geringer als die erforderliche, Nachweis gegen Durchstanzen nicht "
                "eingehalten.",
            "Die gewählte Bewehrung des Durchstanznachweises (" + name + ") ist geringer als die erforderliche.");
    }
    bewehrungUebergeben(z, wahl, bw);
    untereBewehrungInsgesamt(l, bw);
    zeilenMitZulage(l, z, g, bw);
    ZavLegende(l);
    return 0;
}

TALP_MODULE_RESET(FoundationRechnung, "foundation/rechnung/durchstanzen", [] { S() = DurchstanzStep{}; })
