// The pocket step of the foundation calculation and the anchorage of the vertical pocket bars.
#include "foundation/rechnung/koecherschritt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/einheiten.h"
#include "base/ingo.h"
#include "concrete/verankerung.h"
#include "dialog/imsg.h"
#include "foundation/liste/lastliste.h"
#include "foundation/modell/lastfall.h"
#include "foundation/rechnung/koecher.h"
#include "foundation/rechnung/koecher411.h"
#include "foundation/rechnung/koecherintern.h"
#include "foundation/rechnung/urteil.h"
#include "report/ioliwrt.h"
#include "werkstoffe/bewwahlpos.h"
#include "werkstoffe/staebe.h"

namespace {

// The bond of the bars anchored in the pocket is raised by half for a cover of more than 10 d_s
// secured all round by reinforcement (DIN 1045-1, 12.5) only in the block, where the plate's
// concrete surrounds the grouted column foot.  In a pocket with walls above the plate the vertical
// stirrups lie in walls a few centimetres from their outer faces, and the column's bars stand in
// the walls' height: no such cover is secured there, and the basic anchorage length is not reduced.
int gesicherteDeckung(int block) { return block ? 1 : 0; }

// Bar diameter of a position (m).
double BewWahlDurchmesser(const BEWWAHLPOS& p) {
    const int i = std::clamp(p.dm_index, 0, STABDURCHMESSER_ANZAHL - 1);
    return StabDurchmesserTabelle[i];
}

// Available lap length of the pocket bars with the column bars and the clear distance between
// them (m).
void uebergreifungsmasse(double* lUe, double* an) {
    const TALP_DATEN& t = Talp();
    const KOECHER& k = t.Koecher;
    const BEWWAHLPOS* p = t.Bewehrungswahl.Stuetze;
    const double a = KoecherErgebnis().a;
    *lUe = k.KoecherTiefe - 0.035 + (k.KoecherSchalter == 2 ? k.KoecherHoehe : 0.0) - k.FugeUnten - k.CnomStuetze;
    *an = std::max(a - (BewWahlDurchmesser(p[0]) + k.DsMax) / 2.0, a - (BewWahlDurchmesser(p[1]) + k.DsMax) / 2.0);
}

// DIN 1045 (7.88): the column bars in the pocket.
void verankerungStuetzeAlt(std::FILE* l, double lVorh, double lUe, double an, int block) {
    const TALP_DATEN& t = Talp();
    const KOECHER_ERGEBNIS& e = KoecherErgebnis();
    const KOECHER& k = t.Koecher;
    const STB_MATERIAL& m = t.Stuetze.StuetzeMaterial;
    const double ds = k.DsMax;
    const int gut = k.Verbund1 == 1;
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "Vorhandene Verankerungslänge vorh l╬\\1╬r = t - c╬\\nom,St,u╬r = %.1f cm", inCm(lVorh));
    ZavLegendeEintrag("t", "%s", "Einbindetiefe der Stütze");
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬bGrundmaß der Verankerungslänge");
    const double l0 =
        ZavVerankerungGrundmass1988(l, &m.BetonAlt, &m.StahlBiegungAlt, ds, gut, 0, 0, "", gesicherteDeckung(block),
                                    "durch die Vergussfuge ist diese Betondeckung gesichert");
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬bErforderliche Verankerungslänge");
    const double c = k.KoecherSchalter == 2 ? k.RandStuetzenbewehrung - ds / 2.0 : 1e100;
    const double alpha1 = ZavVerankerungBeiwert1988(l, k.Verbund2, 0, 0, c, 1, 0, ds);
    double mx = -1.0, my = -1.0;
    for (double v : e.AsStX) mx = std::max(mx, v);
    for (double v : e.AsStY) my = std::max(my, v);
    const double rx = k.AsVorh1 > 0.0 ? mx / k.AsVorh1 : -1.0, ry = k.AsVorh3 > 0.0 ? my / k.AsVorh3 : -1.0;
    const bool y = ry >= rx;
    _ZavTxtZeile(l, "Ungünstigstes Verhältnis von erf A╬\\s╬r/vorh A╬\\s╬r = %.2f", std::max(rx, ry));
    const double dbr = ZavBiegerollendurchmesser(nullptr, 1, ds);
    const double l1 = ZavVerankerungslaenge1988(l, k.Verbund2, alpha1, l0, std::max(y ? my : mx, 0.0),
                                                y ? k.AsVorh3 : k.AsVorh1, ds, dbr, lVorh);
    if (RundeDezimal(l1 - lVorh, 3) > 0.0)
        NachweisNichtEingehalten(l, "Verankerungslänge der Stützenlängsbewehrung nicht eingehalten.",
                                 "Verankerungslänge der Stützenlängsbewehrung ist nicht ausreichend.");
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬bÜbergreifungslänge mit den vertikalen Stehbügelschenkeln");
    _ZavTxtZeile(l, "Vorhandene Übergreifungslänge  vorh l╬\\ü╬r = t - c╬\\nom,St,u╬r - c╬\\nom,F,o╬r = %.1f cm",
                 inCm(lUe));
    _ZavTxtZeile(l, "Lichter Stababstand a╬\\n╬r = a - (d╬\\s,St╬r - d╬\\s,K╬r) = %.1f cm", inCm(an));
    const double lue = ZavUebergreifung1988(l, k.Verbund2 == 3, gut, 1.0, ds, dbr, l1, l0, an, lUe);
    if (RundeDezimal(lue - lUe, 3) > 0.0)
        NachweisNichtEingehalten(l, "Übergreifungslänge der Stützenlängsbewehrung nicht eingehalten.",
                                 "Übergreifungslänge der Stützenlängsbewehrung ist nicht ausreichend.");
}

// DIN 1045 (7.88): the vertical pocket bars in the plate.
void verankerungKoecherAlt(std::FILE* l, int ende, double ds, double erf, double vorh, int block) {
    const STB_MATERIAL& m = Talp().Platte.Material;
    _ZavTxtZeile(l, "%s", "╬bGrundmaß der Verankerungslänge");
    const double l0 =
        ZavVerankerungGrundmass1988(l, &m.BetonAlt, &m.StahlBiegungAlt, ds, 1, 0, 0, "", gesicherteDeckung(block), "");
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬berforderliche Verankerungslänge");
    _ZavTxtZeile(l, "Ungünstigstes Verhältnis von A╬\\s,erf╬r/A╬\\s,vorh╬r = %.2f", erf / vorh);
    const double dbr = ZavBiegerollendurchmesser(ende == 3 ? l : nullptr, 1, ds);
    const double alpha1 = ZavVerankerungBeiwert1988(l, ende, 0, 0, 1e100, 0, 0, ds);
    const double l1 = ZavVerankerungslaenge1988(l, ende, alpha1, l0, erf, vorh, ds, dbr, 0.0);
    double lUe, an;
    uebergreifungsmasse(&lUe, &an);
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬bÜbergreifungslänge mit der Stützenlängsbewehrung");
    const double lue = ZavUebergreifung1988(l, ende == 3, 1, 1.0, ds, dbr, l1, l0, an, lUe);
    if (RundeDezimal(lue - lUe, 3) > 0.0)
        NachweisNichtEingehalten(l, "Übergreifungslänge der lotrechten Köcherbewehrung nicht eingehalten.",
                                 "Übergreifungslänge der lotrechten Köcherbewehrung ist nicht ausreichend.");
}

// What the pocket design needs beyond what column and pocket hold reaches the summary: the
// column's longitudinal bars of the pocket sheet (per side pair, in compression and in tension),
// and with the bar choice the pocket bars chosen (a count the user fixed).
// Each shortfall ends the pocket's listing with its verdict.
void bewehrungPruefen(std::FILE* l, bool heft411) {
    const TALP_DATEN& t = Talp();
    const KOECHER& k = t.Koecher;
    const KOECHER_ERGEBNIS& e = KoecherErgebnis();
    auto zuWenig = [](double erf, double vorh) { return RundeDezimal(inCm2(vorh - erf), 2) < 0.0; };
    const struct {
        const char* seiten;
        double erf, vorh;
    } seiten[] = {{"1 und 2", std::max(e.MaxDruckX, e.MaxZugX), k.AsVorh1},
                  {"3 und 4", std::max(e.MaxDruckY, e.MaxZugY), k.AsVorh3}};
    char zeile[300];
    for (const auto& s : seiten)
        if (RundeDezimal(s.erf, 8) > 0.0 && zuWenig(s.erf, s.vorh)) {
            std::snprintf(zeile, sizeof zeile,
                          "Die vorhandene Stützenlängsbewehrung (Seite %s: %.1f cm╬/2╬r) ist geringer als die "
                          "erforderliche (%.1f cm╬/2╬r).",
                          s.seiten, inCm2(s.vorh), inCm2(s.erf));
            NachweisNichtEingehalten(l, zeile, zeile);
        }
    if (!t.Param.InteraktiveBewehrungswahl) return;
    const BEWWAHLPOS* p = heft411 ? t.Bewehrungswahl.Koecher : t.Bewehrungswahl.Stuetze;
    for (int i = 0; i < 3; ++i)
        if (BEWWAHLPOS_ZuWenigGewaehlt(&p[i])) {
            std::snprintf(zeile, sizeof zeile, "Die gewählte Köcherbewehrung (%s) ist geringer als die erforderliche.",
                          Fremdtext(p[i].name).c_str());
            NachweisNichtEingehalten(l, zeile, zeile);
        }
}

}  // namespace

void KoecherVerankerungKoecherbewehrung(std::FILE* l, int L, int block) {
    TALP_DATEN& t = Talp();
    const KOECHER_ERGEBNIS& e = KoecherErgebnis();
    const BEWWAHLPOS* p = t.Bewehrungswahl.Stuetze;
    ZavUeberschrift(l, L, "%s", "Verankerung der lotrechten Bügel");
    const double vx = KoecherMaximum(e.AsvX), vy = KoecherMaximum(e.AsvY);
    const bool nx = RundeDezimal(vx, 8) != 0.0, ny = RundeDezimal(vy, 8) != 0.0;
    int ebene;  // 0 x (sides 1/2), 1 y (sides 3/4)
    if (nx && !ny) {
        ebene = 0;
    } else if (ny && !nx) {
        ebene = 1;
    } else if (p[0].dm_index != p[1].dm_index) {
        ebene = p[0].dm_index > p[1].dm_index ? 0 : 1;
    } else {
        const double ax = p[0].as_vorh, ay = p[1].as_vorh;
        double rx, ry;
        if (ax <= 0.0 && ay <= 0.0) {
            rx = vx;
            ry = vy;
        } else {
            rx = ax > 0.0 ? vx / ax : 0.0;
            ry = ay > 0.0 ? vy / ay : 0.0;
        }
        ebene = rx > ry ? 0 : 1;
    }
    const BEWWAHLPOS& pos = p[ebene];
    const double erf = ebene == 0 ? vx : vy;
    if (RundeDezimal(pos.as_vorh, 8) <= 0.0) {
        ZavTxtZeileMarkiert(l, "╬bKeine zu verankernde Köcherbewehrung vorhanden!", 0);
        return;
    }
    const int ende = std::abs(p[0].schnitte) == 2 ? 3 : 0;
    const STB_MATERIAL& m = t.Platte.Material;
    const double ds = BewWahlDurchmesser(pos);
    if (t.Param.NormBeton != 1) {
        verankerungKoecherAlt(l, ende, ds, erf, pos.as_vorh, block);
        return;
    }
    const LAST& grp = t.Gruppen[LAST_KOECHER];
    double lbMax = -1.0;
    int massg = 0;
    for (int j = 0; j < grp.Anzahl(); ++j) {
        const int sit = grp.Kollektive[j].Situation;
        const double lb = ZavVerankerungGrundmass(nullptr, &m.Beton, &m.StahlBiegungNeu, KoecherGammaC(m, sit),
                                                  KoecherGammaS(sit), ds, 1, "", 0.0, "", gesicherteDeckung(block), "");
        if (lb > lbMax) {
            lbMax = lb;
            massg = j;
        }
    }
    const int sit = grp.Anzahl() > 0 ? grp.Kollektive[massg].Situation : 0;
    _ZavTxtZeile(l, "%s", "╬bGrundmaß der Verankerungslänge");
    const double lb = ZavVerankerungGrundmass(l, &m.Beton, &m.StahlBiegungNeu, KoecherGammaC(m, sit),
                                              KoecherGammaS(sit), ds, 1, "", 0.0, "", gesicherteDeckung(block), "");
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬berforderliche Verankerungslänge");
    _ZavTxtZeile(l, "Ungünstigstes Verhältnis von A╬\\s,erf╬r/A╬\\s,vorh╬r = %.2f", erf / pos.as_vorh);
    const double alpha = ZavVerankerungBeiwert(l, ende, 0, 1, 1e100, 0, 0, ds);
    const double lbNet = ZavVerankerungslaenge(l, 1, alpha, lb, erf, pos.as_vorh, ds, 0.0);
    const KOECHER& k = t.Koecher;
    const double lUe =
        k.KoecherTiefe - 0.035 + (k.KoecherSchalter == 2 ? k.KoecherHoehe : 0.0) - k.FugeUnten - k.CnomStuetze;
    const double dsK1 = BewWahlDurchmesser(p[0]), dsK2 = BewWahlDurchmesser(p[1]);
    const double an = std::max(e.a - (dsK1 + k.DsMax) / 2.0, e.a - (dsK2 + k.DsMax) / 2.0);
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬bÜbergreifungslänge mit der Stützenlängsbewehrung");
    // The lap length below is compared with the lap available and adds a_n - 4 d_s: both are named
    // here with their values.  The available lap is t less the column's bottom cover and the
    // plate's assumed top cover of 3.5 cm, where t reaches to the top of the walls as it does here.
    if ((k.KoecherSchalter == 2) == (block == 0)) {
        _ZavTxtZeile(l, "Vorhandene Übergreifungslänge  vorh l╬\\s╬r = t - c╬\\nom,St,u╬r - c╬\\nom,F,o╬r = %.1f cm",
                     inCm(lUe));
        ZavLegendeEintrag("c╬\\nom,F,o╬r", "%s", "angenommene obere Betondeckung der Fundamentplatte (3.5 cm)");
    } else {
        _ZavTxtZeile(l, "Vorhandene Übergreifungslänge  vorh l╬\\s╬r = %.1f cm", inCm(lUe));
    }
    // a_n is the larger of the two planes', that of the thinner pocket bar.
    _ZavTxtZeile(l, "Lichter Stababstand a╬\\n╬r = a - (d╬\\s,St╬r + d╬\\s,K╬r)/2 = %.1f - (%.1f + %.1f)/2 = %.2f cm",
                 inCm(e.a), inCm(k.DsMax), inCm(std::min(dsK1, dsK2)), inCm(an));
    ZavLegendeEintrag("a╬\\n╬r", "%s", "lichter Abstand der gestoßenen Stäbe");
    ZavLegendeEintrag("d╬\\s,St╬r/d╬\\s,K╬r", "%s", "Durchmesser der Stützenlängs- und der lotrechten Köcherbewehrung");
    const double ls = ZavUebergreifung(l, 0, 1, alpha, 1.0, ds, lbNet, lb, an, lUe);
    if (RundeDezimal(ls - lUe, 3) > 0.0)
        NachweisNichtEingehalten(l, "Übergreifungslänge der lotrechten Köcherbewehrung nicht eingehalten.",
                                 "Übergreifungslänge der lotrechten Köcherbewehrung ist nicht ausreichend.");
}

void KoecherVerankerungStuetzenbewehrung(std::FILE* l, int L, int block) {
    TALP_DATEN& t = Talp();
    const KOECHER_ERGEBNIS& e = KoecherErgebnis();
    const KOECHER& k = t.Koecher;
    const STB_MATERIAL& m = t.Stuetze.StuetzeMaterial;
    ZavUeberschrift(l, L, "%s", "Verankerung der Stützenlängsbewehrung");
    const double tE = k.KoecherTiefe - k.FugeUnten + (block ? 0.0 : k.KoecherHoehe);
    const double lVorh = tE - k.CnomStuetze;
    const double lUe = k.KoecherTiefe - 0.035 + (block ? 0.0 : k.KoecherHoehe) - k.FugeUnten - k.CnomStuetze;
    const BEWWAHLPOS* p = t.Bewehrungswahl.Stuetze;
    const double ds = k.DsMax;
    const double an =
        std::max(e.a - (BewWahlDurchmesser(p[0]) + ds) / 2.0, e.a - (BewWahlDurchmesser(p[1]) + ds) / 2.0);
    if (t.Param.NormBeton != 1) {
        verankerungStuetzeAlt(l, lVorh, lUe, an, block);
        return;
    }
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "Vorhandene Verankerungslänge vorh l╬\\b╬r = t - c╬\\nom,St,u╬r = %.1f cm", inCm(lVorh));
    ZavLegendeEintrag("t", "%s", "Einbindetiefe der Stütze");
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬bGrundmaß der Verankerungslänge");
    const LAST& grp = t.Gruppen[LAST_KOECHER];
    const char* gesichert = "durch die Vergussfuge ist diese Betondeckung gesichert";
    auto grundmass = [&](std::FILE* f, int sit) {
        return ZavVerankerungGrundmass(f, &m.Beton, &m.StahlBiegungNeu, KoecherGammaC(m, sit), KoecherGammaS(sit), ds,
                                       k.Verbund1 == 1, "", 0.0, "", gesicherteDeckung(block), gesichert);
    };
    double lbMax = -1.0;
    int massg = 0;
    for (int j = 0; j < grp.Anzahl(); ++j) {
        const double lb = grundmass(nullptr, grp.Kollektive[j].Situation);
        if (lb > lbMax) {
            lbMax = lb;
            massg = j;
        }
    }
    const double lb = grundmass(l, grp.Anzahl() > 0 ? grp.Kollektive[massg].Situation : 0);
    const double c = block ? 1e100 : k.RandStuetzenbewehrung - ds / 2.0;
    // The least favourable ratio of required to provided bars (sides 3/4 on ties).
    auto verhaeltnis = [&](double x, double y, double* erf, double* vorh, bool* seiteY) {
        const double rx = (RundeDezimal(x, 5) > 0.0 && k.AsVorh1 > 0.0) ? x / k.AsVorh1 : -1.0;
        const double ry = (RundeDezimal(y, 5) > 0.0 && k.AsVorh3 > 0.0) ? y / k.AsVorh3 : -1.0;
        *seiteY = ry >= rx;
        *erf = *seiteY ? y : x;
        *vorh = *seiteY ? k.AsVorh3 : k.AsVorh1;
        return std::max(rx, ry);
    };
    double erf, vorh;
    bool seiteY;
    double lc = 0.0, lt = 0.0, lbMin = 0.0, alphaZug = 1.0, tv2fs = 0.0;
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬bVerankerung als Druckbewehrung");
    if (RundeDezimal(e.MaxDruckX, 5) > 0.0 || RundeDezimal(e.MaxDruckY, 5) > 0.0) {
        const double alpha = ZavVerankerungBeiwert(l, 0, 0, 1, c, 1, 0, ds);
        const double v = verhaeltnis(e.MaxDruckX, e.MaxDruckY, &erf, &vorh, &seiteY);
        _ZavTxtZeile(l, "Ungünstigstes Verhältnis von erf A╬\\s,Druck╬r/vorh A╬\\s╬r = %.2f", v);
        lc = ZavVerankerungslaenge(l, 0, alpha, lb, erf, vorh, ds, lVorh);
    } else {
        _ZavTxtZeile(l, "%s", "Nicht erforderlich");
    }
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬bVerankerung als Biegezugbewehrung");
    if (RundeDezimal(e.MaxZugX, 5) > 0.0 || RundeDezimal(e.MaxZugY, 5) > 0.0) {
        alphaZug = ZavVerankerungBeiwert(l, k.Verbund2, 0, 1, c, 1, 0, ds);
        const double v = verhaeltnis(e.MaxZugX, e.MaxZugY, &erf, &vorh, &seiteY);
        tv2fs = seiteY ? e.Tv2FsY : e.Tv2FsX;
        _ZavTxtZeile(l, "Ungünstigstes Verhältnis von erf A╬\\s,Zug╬r/vorh A╬\\s╬r = %.2f", v);
        lt = ZavVerankerungslaenge(l, 1, alphaZug, lb, erf, vorh, ds, lVorh);
        lbMin = std::max(0.3 * alphaZug * lb, 10.0 * ds);
    } else {
        _ZavTxtZeile(l, "%s", "Nicht erforderlich");
    }
    if (RundeDezimal(lc - lVorh, 3) > 0.0 || RundeDezimal(lt - lVorh, 3) > 0.0)
        NachweisNichtEingehalten(l, "Verankerungslänge der Stützenlängsbewehrung nicht eingehalten.",
                                 "Verankerungslänge der Stützenlängsbewehrung ist nicht ausreichend.");
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬bÜbergreifungslänge der Biegezugbewehrung mit den vertikalen Stehbügelschenkeln");
    if (RundeDezimal(lt, 3) > 0.0) {
        _ZavTxtZeile(l, "Vorhandene Übergreifungslänge  vorh l╬\\b╬r = t - c╬\\nom,St,u╬r - c╬\\nom,F,o╬r = %.1f cm",
                     inCm(lUe));
        _ZavTxtZeile(l, "Lichter Stababstand a╬\\n╬r = a - (d╬\\s,St╬r + d╬\\s,K╬r)/2. = %.1f cm", inCm(an));
        const double lRed = std::max(tv2fs * lt, lbMin);
        if (lRed < lt)
            _ZavTxtZeile(l,
                         "Reduzierte Verankerungslänge  l╬\\b,net╬r = max { (T╬\\v2╬r/F╬\\s╬r)╬/.╬rl╬\\b,net╬r,  "
                         "l╬\\b,min╬r } = %.1f cm",
                         inCm(std::min(lRed, lt)));
        const double ls = ZavUebergreifung(l, k.Verbund2, 1, alphaZug, 1.0, ds, std::min(lRed, lt), lb, an, lUe);
        if (RundeDezimal(ls - lUe, 3) > 0.0)
            NachweisNichtEingehalten(l, "Übergreifungslänge der Stützenlängsbewehrung nicht eingehalten.",
                                     "Übergreifungslänge der Stützenlängsbewehrung ist nicht ausreichend.");
    } else {
        _ZavTxtZeile(l, "%s", "Nicht erforderlich");
    }
}

TalpSchrittErgebnis KoecherInt(std::FILE* l, double /*g*/) {
    TALP_DATEN& t = Talp();
    KOECHER& k = t.Koecher;
    const LAST& grp = t.Gruppen[LAST_KOECHER];
    const bool dbv = k.Bemessungsmodell == 1;
    const int block = RundeDezimal(k.KoecherHoehe - 0.1, 3) < 0.0 ? 1 : 0;
    ZavLegendeLoeschen();
    if (dbv) {
        if (k.Fuge != 1) ZavKoecherModellDBV(l, block);
    } else {
        ZavKoecherLiteraturHeft411(l);
    }
    // The design loads of the pocket group; load cases from the first transferred design-value
    // load case on are marked.
    ZavProtokollLastkollektive(l, 2, t.Param.NormBeton == 1 ? "d" : "", grp, nullptr,
                               ErsterUebernommenerBemessungslastfall() - 1, -1.0, 0, nullptr);
    std::vector<STUETZENLAST> lasten;
    for (const LK& lk : grp.Kollektive) lasten.push_back(lk.Stuetzenlast);
    for (int j = 0; j < grp.Anzahl(); ++j) {
        if (RundeDezimal(grp.Kollektive[j].Stuetzenlast.N, 3) < 0.0) {
            MsgFehler("Köcherbemessung unter Zugbeanspruchung (LK %d) nicht möglich", j + 1);
            ZavZeilenVorschub(l, 0.5);
            ZavTxtZeileMarkiert(l, "╬bKöcherbemessung unter Zugbeanspruchung nicht möglich.", 0);
            ZavListeZeile(1, "%s", "Die Köcherbemessung ist nicht möglich.");
            ZavZeilenVorschub(l, 1.0);
            return SCHRITT_DURCHGELAUFEN;
        }
    }
    if (lasten.empty()) return SCHRITT_DURCHGELAUFEN;
    // The variant of the pocket designed, for either model, so that what is stored with the
    // input file describes this pocket.
    k.KoecherSchalter = block ? 1 : 2;
    constexpr TalpSchrittErgebnis kParameterUnzulaessig{TalpSchrittErgebnis::PARAMETER_UNZULAESSIG};
    int r;
    if (dbv) {
        if (k.Fuge == 1) {
            ZavListeZeile(2, "%s",
                          "Unzulässiger Parameter für Köcherbemessung: Modell nach DBV nicht für glatte "
                          "Köcherbemessung zulässig");
            return kParameterUnzulaessig;
        }
        // The strut in the joint turns the column's tie into the horizontal tie T_h2 = T_v2/tan theta:
        // at 0 degrees that force has no bound, at 90 degrees and beyond it vanishes or turns
        // against the tie, and the pocket would be designed without its horizontal stirrups.
        const double theta = k.Druckstrebenwinkel;
        if (!(theta > 0.0 && theta < 90.0)) {
            ZavListeZeile(2,
                          "Unzulässiger Parameter für Köcherbemessung: Druckstrebenwinkel in der Fuge %.0f° "
                          "(zulässig über 0° und unter 90°)",
                          std::isfinite(theta) ? theta : 0.0);
            return kParameterUnzulaessig;
        }
        r = KoecherBemessungDBV(grp.Anzahl(), lasten, block);
        if (r == 0) r = ZavKoecherDBV(l, 1, block);
    } else {
        // The vertical stirrups are designed for the moment at the plate top raised by f: a factor
        // of 0 or below would design them for no moment or for the reversed one.
        const double f = k.Heft411Wert;
        if (!(f > 0.0) || !std::isfinite(f)) {
            ZavListeZeile(2,
                          "Unzulässiger Parameter für Köcherbemessung: Beiwert für Bemessung der "
                          "Vertikalbewehrung f = %.1f (zulässig über 0)",
                          std::isfinite(f) ? f : 0.0);
            return kParameterUnzulaessig;
        }
        r = KoecherBemessungHeft411(grp.Anzahl(), lasten);
        if (r == 0) r = ZavKoecherHeft411(l, 1);
    }
    if (r > 0) {
        // A missing column reinforcement has put its reason into the error block already.
        if (r != 1) ZavListeZeile(2, "%s", "Bemessung der Köcherbewehrung nicht möglich");
        return TalpSchrittErgebnis::ausCode(r);
    }
    bewehrungPruefen(l, !dbv);
    ZavLegende(l);
    return SCHRITT_DURCHGELAUFEN;
}
