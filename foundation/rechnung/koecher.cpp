// The pocket design of a single footing: the strut-and-tie model of the DBV examples, the column
// reinforcement at the pocket, the governing collectives and the list output.
#include "foundation/rechnung/koecher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <numbers>
#include "base/einheiten.h"
#include "base/ingo.h"
#include "concrete/biegeadapter.h"
#include "dialog/imsg.h"
#include "foundation/liste/koecherbilder.h"
#include "foundation/rechnung/koecherintern.h"
#include "foundation/rechnung/koecherschritt.h"
#include "foundation/rechnung/urteil.h"
#include "material/vergleich.h"
#include "material/zavbewwahl.h"
#include "platform/brovgrft.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"
#include "werkstoffe/bewwahlpos.h"

namespace {

// The one result record that design and listing share. As a static it outlives each call, so
// values of the last design remain until AllocErgMem, a new calculation or KoecherReset replaces
// them.
KOECHER_ERGEBNIS& E() {
    static KOECHER_ERGEBNIS e;
    return e;
}

// Handed to ZavLiteraturNr, which supplies the number printed in square brackets in the
// explanations.
constexpr const char* kDbvBeispiele =
    "Deutscher Betonverein: Beispiele zur Bemessung nach DIN 1045-1, Band 1, Ernst & Sohn, 3.Aufl. 2009";

// The single list of the arrays that hold one value per collective. AllocErgMem and FreeErgMem
// both work through it, so an array added to KOECHER_ERGEBNIS must be entered here too, or it
// stays empty and writing to index j runs out of bounds. Auswahl is not in the list because
// KoecherAuswahlSetzen sizes it.
std::vector<std::vector<double>*> felder(KOECHER_ERGEBNIS& e) {
    return {&e.AsStX, &e.AsStY, &e.AsStDruckX, &e.AsStDruckY, &e.AsStZugX, &e.AsStZugY, &e.FsX,  &e.FsY,   &e.Th1X,
            &e.Th1Y,  &e.Tv1X,  &e.Tv1Y,       &e.Tv2X,       &e.Tv2Y,     &e.Th2X,     &e.Th2Y, &e.Th1fX, &e.Th1fY,
            &e.Th2fX, &e.Th2fY, &e.AshX,       &e.AshY,       &e.AsvX,     &e.AsvY,     &e.N,    &e.Hx,    &e.My,
            &e.Hy,    &e.Mx,    &e.eX,         &e.eY,         &e.BhX,      &e.BhY,      &e.M22X, &e.M22Y};
}

// Strain at the bar layer at distance d from the edge of strain e1 (the other edge e2, height h).
double lagenDehnung(double e1, double e2, double d, double h) {
    // Without a height there is no gradient to interpolate. Equal edge strains are returned as
    // they are, otherwise a huge value carries only the sign of the change, which is enough for
    // stuetzenEbene because it only tests signs.
    if (h == 0.0) {
        if (e1 == e2) return e1;
        return d >= 0.0 ? (e2 > e1 ? 1e100 : -1e100) : (e2 > e1 ? -1e100 : 1e100);
    }
    // Linear between the edges: e1 = -2, e2 = 3, d = 0.05 and h = 0.5 give -1.5.
    return e1 + (e2 - e1) * d / h;
}

// One plane of the column reinforcement; 0, 1 missing bars on the loaded sides, or the design
// error.
int stuetzenEbene(double h, double b, double A1, double A3, double N, double M, double gc, double gs,
                  const char* meldung, double* as, double* druck, double* zug) {
    const KOECHER& k = Talp().Koecher;
    const double d1 = k.RandStuetzenbewehrung;
    double d = d1;
    // The bars A3 of the unloaded sides are spread over the height, so each half of them is placed
    // midway between d1 and the section's middle, and d becomes the mean weighted by area. With h
    // = 0.4, d1 = 0.05 and A1 = A3 the side bars count at 0.125 and d is 0.0875. The condition
    // also keeps the division away from a zero sum of areas.
    if (RundeDezimal(A3, 5) > 0.0) d = (d1 * A1 + ((h / 2.0 - d1) / 2.0 + d1) * A3) / (A1 + A3);
    double A = 0.0, eo = 0.0, eu = 0.0;
    // The column force goes in with its sign reversed. Both area arguments point to the same A, so
    // one area stands for both bar layers.
    const int r =
        BiegeBemRechteckInt(h, b, d, d, Talp().Stuetze.StuetzeMaterial, gc, gs, -N, M, 0, 1, &A, &A, &eo, &eu);
    // Only positive codes end the design; the three output values are then left unwritten.
    if (r > 0) return r;
    if (RundeDezimal(A, 5) > 0.0) {
        // Reinforcement is required, but the sides that this moment loads have no bars to take a
        // share of it. The message goes both to the message function and into the list.
        if (RundeDezimal(A1, 5) <= 0.0) {
            MsgFehler("%s", meldung);
            ZavListeZeile(2, "%s", meldung);
            return 1;
        }
        // The loaded side gets its share in the ratio of the existing bars: of 10 cm² required, A1
        // = 6 and A3 = 2 leave 7.5 cm².
        A = A * A1 / (A1 + A3);
    }
    *as = A;
    // Strain at each outer layer, measured from its own edge, hence the swapped arguments. The
    // real distance d1 is used here, not the averaged d. Positive strain counts as tension and
    // zero as compression; with one layer in tension and the other compressed, the same area is
    // entered in both results.
    const double ea = lagenDehnung(eo, eu, d1, h), eb = lagenDehnung(eu, eo, d1, h);
    *zug = (RundeDezimal(ea, 8) > 0.0 || RundeDezimal(eb, 8) > 0.0) ? A : 0.0;
    *druck = (RundeDezimal(ea, 8) <= 0.0 || RundeDezimal(eb, 8) <= 0.0) ? A : 0.0;
    return 0;
}

}  // namespace

KOECHER_ERGEBNIS& KoecherErgebnis() { return E(); }

// The count n must be set beforehand. A negative n is raised to 0, since it would otherwise turn
// into a huge unsigned size. Existing contents are overwritten with zeros, so nothing from an
// earlier run is left in the arrays.
void AllocErgMem() {
    KOECHER_ERGEBNIS& e = E();
    for (std::vector<double>* v : felder(e)) v->assign(std::max(e.n, 0), 0.0);
}

// Empties the arrays but leaves n and the scalar results as they are, so n no longer tells the
// array length afterwards.
void FreeErgMem() {
    for (std::vector<double>* v : felder(E())) {
        v->clear();
        v->shrink_to_fit();
    }
}

// Assigning a fresh record empties the arrays and puts the maxima back to their start value of -1.
void KoecherReset() { E() = KOECHER_ERGEBNIS{}; }

double KoecherStahlfestigkeit(const STB_MATERIAL& m, int normBeton, double gamma_s) {
    // The factor is 1/1.75, and gamma_s plays no part in this branch. A strength of 500000 kN/m²
    // gives 285714 here, against 434783 in the other branch with gamma_s = 1.15.
    if (normBeton == 0) return m.StahlBiegungAlt.beta_S * 0.5714285714285714;
    return m.StahlBiegungNeu.fyk / gamma_s;
}

// The returned pointer refers to the name inside the project data, so it holds only as long as
// that name is not changed.
const char* KoecherStahlName() {
    const STB_MATERIAL& m = Talp().Koecher.KoecherMaterial;
    return Talp().Param.NormBeton == 0 ? m.StahlBiegungAlt.Name.c_str() : m.StahlBiegungNeu.Name.c_str();
}

// Reports the missing steel strength in both places and returns 2, to tell it from the 1 for
// missing column bars, so that a caller can return the result directly.
int KoecherStahlFehlt() {
    const char* text = "Keine Streckgrenze des Betonstahls von Stütze oder Köcher vorhanden";
    MsgFehler("%s", text);
    ZavListeZeile(2, "%s", text);
    return 2;
}

double KoecherGammaC(const STB_MATERIAL& m, int situation) {
    const PARAM& pa = Talp().Param;
    const int s = std::clamp(situation, 0, 4);
    // The first factor raises the partial factor for high-strength concrete and exceeds 1 only
    // above fck = 50000 kN/m². For 60000 it is 1/(1.1 - 0.12) = 1.02, so a gamma_c of 1.5 becomes
    // 1.53. The clamped situation keeps the table index within 0 to 4.
    return std::max(1.0, 1.0 / (1.1 - m.Beton.fck / 500000.0)) * pa.GammaBeton.gamma_c[s];
}

double KoecherGammaS(int situation) { return Talp().Param.GammaBeton.gamma_s[std::clamp(situation, 0, 4)]; }

// Treats each collective in both planes and keeps the largest areas. The caller must have set n
// and called AllocErgMem, because results are written by index. An error in one collective ends
// the loop, leaving the later ones at zero and the maxima incomplete.
int _KoecherStuetzenbewehrung(const std::vector<STUETZENLAST>& lasten) {
    KOECHER_ERGEBNIS& e = E();
    const TALP_DATEN& t = Talp();
    const KOECHER& k = t.Koecher;
    const STUETZE& s = t.Stuetze;
    // Starting below zero lets a required area of 0 count as a maximum; -1 remaining afterwards
    // means that no collective was processed.
    e.MaxDruckX = e.MaxDruckY = e.MaxZugX = e.MaxZugY = -1.0;
    const double A1 = k.AsVorh1, A3 = k.AsVorh3;
    const int n = std::min<int>(e.n, static_cast<int>(lasten.size()));
    for (int j = 0; j < n; ++j) {
        // Here the required areas are input values that do not depend on the load, so they are
        // entered for compression and tension alike.
        if (k.StuetzenbewehrungGegeben == 0) {
            e.AsStX[j] = e.AsStDruckX[j] = e.AsStZugX[j] = k.AsErf1;
            e.AsStY[j] = e.AsStDruckY[j] = e.AsStZugY[j] = k.AsErf3;
        } else {
            // A load without a matching collective in the pocket group is designed for situation
            // 0.
            const int sit = j < t.Gruppen[LAST_KOECHER].Anzahl() ? t.Gruppen[LAST_KOECHER].Kollektive[j].Situation : 0;
            const double gc = KoecherGammaC(s.StuetzeMaterial, sit), gs = KoecherGammaS(sit);
            const STUETZENLAST& L = lasten[j];
            // My bends the column over its width Bx, so sides 1/2 are the loaded ones and sides
            // 3/4 the side bars.
            int r = stuetzenEbene(s.StuetzeBx, s.StuetzeBy, A1, A3, L.N, L.My, gc, gs,
                                  "Keine Stützenbewehrung zur Übertragung von My vorhanden", &e.AsStX[j],
                                  &e.AsStDruckX[j], &e.AsStZugX[j]);
            if (r != 0) return r;
            // For Mx the section is turned: By becomes the height, and the two bar areas change
            // roles.
            r = stuetzenEbene(s.StuetzeBy, s.StuetzeBx, A3, A1, L.N, L.Mx, gc, gs,
                              "Keine Stützenbewehrung zur Übertragung von Mx vorhanden", &e.AsStY[j], &e.AsStDruckY[j],
                              &e.AsStZugY[j]);
            if (r != 0) return r;
        }
        e.MaxDruckX = std::max(e.MaxDruckX, e.AsStDruckX[j]);
        e.MaxDruckY = std::max(e.MaxDruckY, e.AsStDruckY[j]);
        e.MaxZugX = std::max(e.MaxZugX, e.AsStZugX[j]);
        e.MaxZugY = std::max(e.MaxZugY, e.AsStZugY[j]);
    }
    return 0;
}

void _KoecherZavStuetzenbewehrung(std::FILE* l, int seiten) {
    const KOECHER_ERGEBNIS& e = E();
    const KOECHER& k = Talp().Koecher;
    // 12 selects the x/z plane; any other value gives the y/z plane.
    const bool x = seiten == 12;
    _ZavTxtZeile(l, "%s", "╬bErforderliche Stützenbewehrung");
    // Calculated areas differ from one collective to the next and need a table, while input values
    // are constant and fit in two lines.
    if (k.StuetzenbewehrungGegeben != 0) {
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(4, &sp);
        KoecherSpalteLK(sp[0], e.n);
        KoecherSpalte(sp[1], "A╬\\s,St╬r (je Seite)", "cm╬/2", 1, x ? e.AsStX.data() : e.AsStY.data(), kCm2JeM2);
        // Must follow KoecherSpalte, which sets the width to 8.
        sp[1].Breite = 17;  // the heading "A_s,St (je Seite)" and a blank
        KoecherSpalte(sp[2], "A╬\\s,St,Druck╬r", "cm╬/2", 1, x ? e.AsStDruckX.data() : e.AsStDruckY.data(), kCm2JeM2);
        KoecherSpalte(sp[3], "A╬\\s,St,Zug╬r", "cm╬/2", 1, x ? e.AsStZugX.data() : e.AsStZugY.data(), kCm2JeM2);
        ZavTabelleSUEK(l, 4, e.n, sp.data(), KoecherAuswahl(), 0, 0, nullptr, nullptr, 0, nullptr);
    } else {
        const double a = inCm2(x ? k.AsErf1 : k.AsErf3);
        _ZavTxtZeile(l, "A╬\\s,St,Druck╬r = %.2f cm╬/2", a);
        _ZavTxtZeile(l, "A╬\\s,St,Zug╬r   = %.2f cm╬/2", a);
    }
}

// ---------------------------------------------------------------------------------------------
// Shared helpers of both listings.

void KoecherSpalteLK(OLITABSPALTE& s, int n) {
    s.Titel = "LK";
    s.Symbol = "Nr";
    s.Typ = "ZZ";
    // At least three places, more once the number of collectives has more than three digits.
    s.Breite = std::max(3, AnzahlZiffern(n));
    s.Nachkomma = 1;
}

// The column keeps the pointer, not a copy, so the array behind it must stay allocated until the
// table is written. The factor takes the stored unit to the printed one: 1.0 for forces, kCm2JeM2
// for areas.
void KoecherSpalte(OLITABSPALTE& s, const char* symbol, const char* einheit, int nachkomma, const double* daten,
                   double faktor) {
    s.Titel = "";
    s.Symbol = symbol;
    s.Typ = einheit;
    s.Breite = 8;
    s.Nachkomma = nachkomma;
    s.Daten = daten;
    s.Faktor = faktor;
}

// The strict comparison keeps the first of equal values: 2, 5, 5 gives index 1. An empty array
// gives -1.
int KoecherErstesMaximum(const std::vector<double>& v) {
    int m = -1;
    for (int i = 0; i < static_cast<int>(v.size()); ++i)
        if (m < 0 || v[i] > v[m]) m = i;
    return m;
}

// An empty array counts as 0, so callers can compare the result without a check of their own.
double KoecherMaximum(const std::vector<double>& v) {
    const int m = KoecherErstesMaximum(v);
    return m < 0 ? 0.0 : v[m];
}

// Marks the table rows to print. If all collectives are wanted and n is within the table limit,
// every row is marked; otherwise just the row of the first maximum of each governing array. Maxima
// at 3, 3, 0 and 5 mark rows 0, 3 and 5. The arrays must not be longer than n, as their index is
// used in Auswahl, and an array full of zeros marks row 0.
void KoecherAuswahlSetzen(const std::vector<const std::vector<double>*>& massgebend) {
    KOECHER_ERGEBNIS& e = E();
    const PARAM& pa = Talp().Param;
    e.Auswahl.assign(std::max(e.n, 0), 0);
    if (!pa.AusgabeAlleLastkollektive || e.n > pa.MaxTabellenLastkollektive) {
        for (const std::vector<double>* v : massgebend) {
            const int m = KoecherErstesMaximum(*v);
            if (m >= 0) e.Auswahl[m] = 1;
        }
    } else {
        std::fill(e.Auswahl.begin(), e.Auswahl.end(), 1);
    }
}

const int* KoecherAuswahl() {
    const KOECHER_ERGEBNIS& e = E();
    // A selection whose length does not match n belongs to another calculation and is withheld.
    return static_cast<int>(e.Auswahl.size()) == e.n ? e.Auswahl.data() : nullptr;
}

// Belongs after the last table, since the columns point into the arrays released here.
void KoecherAuswahlFreigeben() {
    E().Auswahl.clear();
    FreeErgMem();
}

// ---------------------------------------------------------------------------------------------
// DBV strut-and-tie model.

int KoecherBemessungDBV(int n, const std::vector<STUETZENLAST>& lasten, int block) {
    KOECHER_ERGEBNIS& e = E();
    const TALP_DATEN& t = Talp();
    const KOECHER& k = t.Koecher;
    const STUETZE& s = t.Stuetze;
    // Limited by the loads actually passed, and set before AllocErgMem, which takes the array size
    // from it.
    e.n = std::min<int>(n, static_cast<int>(lasten.size()));
    AllocErgMem();
    const double d1 = k.RandStuetzenbewehrung;
    // Distance between the centre lines of the opposite walls: column, two joints and half a wall
    // on each side. A column of 0.40 with joints of 0.075 and walls of 0.20 gives 0.75 m.
    e.awX = s.StuetzeBx + 2.0 * k.FugeObenX + k.WandObenX;
    e.awY = s.StuetzeBy + 2.0 * k.FugeObenY + k.WandObenY;
    // Horizontal offset between the column bars and the pocket bars. With walls above the plate it
    // reaches to the middle of the two bar legs: 0.075 + 0.05 + 0.04 + 0.10/2 = 0.215 m; for a
    // block the last term drops out, leaving 0.165 m.
    e.a = k.FugeObenX + d1 + k.RandKoecherbewehrung + (block ? 0.0 : k.Schenkelabstand / 2.0);
    // The column's bars of sides 3/4 stand across the joint of the y direction from the pocket's
    // bars: a pocket whose joints differ has its own offset in that plane.
    e.aY = k.FugeObenY + d1 + k.RandKoecherbewehrung + (block ? 0.0 : k.Schenkelabstand / 2.0);
    // The second term governs once the column is wider than eleven times d1. With d1 = 0.05 a
    // width of 0.40 gives 0.315 from the first term, and a width of 1.00 gives 0.90 from the
    // second.
    e.zX = std::max(0.9 * (s.StuetzeBx - d1), s.StuetzeBx - 2.0 * d1);
    e.zY = std::max(0.9 * (s.StuetzeBy - d1), s.StuetzeBy - 2.0 * d1);
    // Only T_v1 uses this depth, and that force is zero for a block, so the wall height can be
    // included in both cases.
    const double tE = k.KoecherHoehe + k.KoecherTiefe - k.FugeUnten;
    // Has to run before the loop, which derives the column's tie force from the tension areas
    // found here.
    const int r = _KoecherStuetzenbewehrung(lasten);
    if (r != 0) return r;
    // The loop only ever raises these ratios, so a value from an earlier calculation would survive
    // without this.
    e.Tv2FsX = e.Tv2FsY = 0.0;
    const double tanTheta = std::tan(k.Druckstrebenwinkel * std::numbers::pi / 180.0);
    for (int j = 0; j < e.n; ++j) {
        const STUETZENLAST& L = lasten[j];
        // A block is designed for the column's tension alone; with the horizontal forces at zero,
        // T_h1 and T_v1 vanish too.
        const double Hx = block ? 0.0 : L.Hx, Hy = block ? 0.0 : L.Hy;
        const int sit = j < t.Gruppen[LAST_KOECHER].Anzahl() ? t.Gruppen[LAST_KOECHER].Kollektive[j].Situation : 0;
        const double gs = KoecherGammaS(sit);
        const double fK = KoecherStahlfestigkeit(k.KoecherMaterial, t.Param.NormBeton, gs);
        const double fSt = KoecherStahlfestigkeit(s.StuetzeMaterial, t.Param.NormBeton, gs);
        // Written as a negation so that a NaN is caught as well as zero or a negative strength; fK
        // is a divisor below.
        if (!(fK > 0.0) || !(fSt > 0.0)) return KoecherStahlFehlt();
        // One plane for one collective. Example with tE = 0.8, aw = 0.75, z = 0.315, a = 0.215,
        // 45° and both strengths 434783: H = 50 gives T_v1 = 53.3; 10 cm² of tension steel give
        // F_s = 434.8, T_v2 = 434.8 * 0.315 / 0.53 = 258.4 and T_h2 the same. Vertically 311.7 kN
        // need 7.2 cm², horizontally 308.4 kN need 7.1 cm². A zero aw or z + a yields a zero force
        // instead of a division by zero.
        auto ebene = [&](double H, double aw, double z, double a, double zug, double* Th1, double* Tv1, double* Fs,
                         double* Tv2, double* Th2, double* Th1f, double* Th2f, double* Asv, double* Ash, double* verh) {
            *Th1 = std::fabs(H);
            *Tv1 = aw != 0.0 ? tE * std::fabs(H) / aw : 0.0;
            *Fs = zug * fSt;
            *Tv2 = (z + a) != 0.0 ? *Fs * z / (z + a) : 0.0;
            *Th2 = *Tv2 / tanTheta;
            *Th1f = *Th1 / fK;
            *Th2f = *Th2 / fK;
            *Asv = (*Tv1 + *Tv2) / fK;
            *Ash = *Th2 / fK + *Th1 / fK;
            // Tiny forces are left out, so a ratio of 0 means no collective brought noteworthy
            // column tension in this plane.
            if (*Fs > 0.1) *verh = std::max(*verh, *Tv2 / *Fs);
        };
        ebene(Hx, e.awX, e.zX, e.a, e.AsStZugX[j], &e.Th1X[j], &e.Tv1X[j], &e.FsX[j], &e.Tv2X[j], &e.Th2X[j],
              &e.Th1fX[j], &e.Th2fX[j], &e.AsvX[j], &e.AshX[j], &e.Tv2FsX);
        ebene(Hy, e.awY, e.zY, e.aY, e.AsStZugY[j], &e.Th1Y[j], &e.Tv1Y[j], &e.FsY[j], &e.Tv2Y[j], &e.Th2Y[j],
              &e.Th1fY[j], &e.Th2fY[j], &e.AsvY[j], &e.AshY[j], &e.Tv2FsY);
        // The forces as used in the design are stored, so for a block these are zeros, not the
        // loads passed in.
        e.Hx[j] = Hx;
        e.Hy[j] = Hy;
    }
    return 0;
}

int KoecherDin10451Literatur() {
    return ZavLiteraturNr(Talp().Din1045Ausgabe2008
                              ? "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
                                "Konstruktion, August 2008"
                              : "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
                                "Konstruktion, Juli 2001");
}

void ZavKoecherModellDBV(std::FILE* l, int block) {
    const TALP_DATEN& t = Talp();
    if (!t.Param.AusgabeErlaeuterungen) return;
    const bool alt = t.Param.NormBeton == 0;
    // The symbols follow the same switch as KoecherStahlfestigkeit: beta_s/1.75 for NormBeton 0,
    // otherwise the design yield strength.
    const std::string fK = alt ? ZAV_BETA "╬\\s,K╬r/1.75" : "f╬\\yd,K╬r";
    const std::string fSt = alt ? ZAV_BETA "╬\\s,St╬r/1.75" : "f╬\\yd,St╬r";
    const char* H = alt ? "H" : "V╬\\Ed╬r";
    const int lit = ZavLiteraturNr(kDbvBeispiele);
    // The model as a picture beside the lines that follow the first (which is too long to stand
    // beside it); the lines end at the lowest of both.
    const bool bild = t.Param.SystemgrafikMassstaeblich != 0;
    // The printed formulas describe the steps of KoecherBemessungDBV and have to be changed
    // together with them.
    if (!block) {
        ZavHinweisZeile(
            l, "Köcherbemessung mit einem Stabwerksmodell für ausgeprägte Momentenbeanspruchung nach [%d]:", lit);
        if (bild) ZavKoecherBildDaneben(l, 12.0, 0, block, H);
        ZavHinweisZeile(l, "Zurückhängen der Querkraft   T╬\\h1╬r = %s", H);
        ZavHinweisZeile(l, "%s", "Lotrechte Zugkraft aus Umlenkung von T╬\\h1╬r   T╬\\v1╬r = T╬\\h1╬r╬/.╬rt/a╬\\w╬r");
        ZavHinweisZeile(l, "maximale Stützenzugkraft F╬\\s╬r = erf A╬\\s,St,Zug╬/.╬r%s", fSt.c_str());
        ZavHinweisZeile(l, "%s",
                        "Lotrechte Zugkraft aus Stützenzugkraft F╬\\s╬r und Bew.versatz   T╬\\v2╬r = "
                        "F╬\\s╬r╬/.╬rz/(a+z)");
        ZavHinweisZeile(l, "Horizontalkomponente der Druckstrebe C╬\\1╬r   T╬\\h2╬r = T╬\\v2╬r/tan%s",
                        zavsymbol::kThetaZwei);
        ZavHinweisZeile(l, "Horizontale Bewehrung  erf A╬\\s,h╬r = (T╬\\h1╬r+T╬\\h2╬r)/(%s)", fK.c_str());
        ZavHinweisZeile(l, "Vertikale Bewehrung   erf A╬\\s,v╬r = (T╬\\v1╬r+T╬\\v2╬r)/(%s)", fK.c_str());
        ZavLegendeEintrag("t", "%s", "Einbindetiefe der Stütze");
    } else {
        // With no horizontal force only two ties remain; the T_v and T_h named here are the stored
        // T_v2 and T_h2.
        ZavHinweisZeile(l, "Bemessung mit einem Stabwerksmodell nach [%d], Abschnitt 11:", lit);
        if (bild) ZavKoecherBildDaneben(l, 12.0, 0, block, H);
        ZavHinweisZeile(l, "Maximale Stützenzugkraft F╬\\s╬r = erf A╬\\s,St,Zug╬/.╬r%s", fSt.c_str());
        ZavHinweisZeile(l, "%s",
                        "Lotrechte Zugkraft aus Stützenzugkraft F╬\\s╬r und Bew.versatz   T╬\\v╬r = "
                        "F╬\\s╬r╬/.╬rz/(a+z)");
        ZavHinweisZeile(l, "Horizontale Zugkraft aus Stützenzugkraft F╬\\s╬r und Bew.versatz   T╬\\h╬r = T╬\\v╬r/tan%s",
                        zavsymbol::kThetaZwei);
        ZavHinweisZeile(l, "Vertikale Bewehrung   erf A╬\\s,v╬r = T╬\\v╬r/(%s)", fK.c_str());
        ZavHinweisZeile(l, "Horizontale Bewehrung   erf A╬\\s,h╬r = T╬\\h╬r/(%s)", fK.c_str());
    }
    ZavLegendeEintrag("a", "%s", "Versatz der vertikalen Köcher- und Stützenbewehrung");
    ZavLegendeEintrag("z", "%s", "maßgebender innerer Hebelarm");
    ZavZeilenVorschub(l, 0.3);
    ZavHinweisZeile(l, "%s", "Voraussetzungen: Profilierte Seitenflächen des Stützenfußes");
    ZavHinweisZeile(l, "und der Innenflächen des Köchers entsprechend Bild 35 a) aus [%d].",
                    KoecherDin10451Literatur());
    ZAV_setYPositionCM(l, 4, -1.0);
}

namespace {

// Prints one plane from the stored results without calculating anything. KoecherAuswahlSetzen must
// have run before, because both tables take their rows from that selection.
void dbvEbene(std::FILE* l, int L, bool x, int block) {
    KOECHER_ERGEBNIS& e = E();
    const KOECHER& k = Talp().Koecher;
    const std::vector<double>& ash = x ? e.AshX : e.AshY;
    const std::vector<double>& asv = x ? e.AsvX : e.AsvY;
    ZavUeberschrift(l, L, "%s", x ? "Bemessung in x/z-Ebene" : "Bemessung in y/z-Ebene");
    // The limit of 1e-6 m² is 0.01 cm²; below it in both directions the plane gets a single
    // sentence instead of tables.
    if (std::fabs(KoecherMaximum(ash)) > 1e-6 || std::fabs(KoecherMaximum(asv)) > 1e-6) {
        ZavZeilenVorschub(l, 0.5);
        _KoecherZavStuetzenbewehrung(l, x ? 12 : 34);
        ZavZeilenVorschub(l, 0.3);
        if (!block) {
            if (x)
                _ZavTxtZeile(l, "a╬\\w╬r = h╬\\St,x╬r + 2╬/.╬rt╬\\F,x╬r + d╬\\w,x╬r = %.2f m", e.awX);
            else
                _ZavTxtZeile(l, "a╬\\w╬r = h╬\\St,y╬r + 2╬/.╬rt╬\\F,y╬r + d╬\\w,y╬r = %.2f m", e.awY);
            // The lever arm reaches the middle between the two legs of the pocket's bars.
            if (x)
                _ZavTxtZeile(l, "a = d╬\\1,St╬r + t╬\\F,x╬r + d╬\\1,K╬r + s╬\\K╬r/2 = %.1f cm", inCm(e.a));
            else
                _ZavTxtZeile(l, "a = d╬\\1,St╬r + t╬\\F,y╬r + d╬\\1,K╬r + s╬\\K╬r/2 = %.1f cm", inCm(e.aY));
        } else if (x) {
            _ZavTxtZeile(l, "a = d╬\\1,St╬r + t╬\\F,x╬r + d╬\\1,K╬r = %.1f cm", inCm(e.a));
        } else {
            _ZavTxtZeile(l, "a = d╬\\1,St╬r + t╬\\F,y╬r + d╬\\1,K╬r = %.1f cm", inCm(e.aY));
        }
        if (x)
            _ZavTxtZeile(l, "z = max{ 0.9╬/.╬r(h╬\\St,x╬r-d╬\\1╬r); (h╬\\St,x╬r-2╬/.╬rd╬\\1╬r) } = %.1f cm",
                         inCm(e.zX));
        else
            _ZavTxtZeile(l, "z = max{ 0.9╬/.╬r(h╬\\St,y╬r-d╬\\1╬r); (h╬\\St,y╬r-2╬/.╬rd╬\\1╬r) } = %.1f cm",
                         inCm(e.zY));
        ZavZeilenVorschub(l, 0.3);
        _ZavTxtZeile(l, "%s", "╬bErforderliche Köcherbewehrung");
        std::vector<OLITABSPALTE> sp;
        // Nine is the largest case, with walls above the plate: number, six forces and two areas.
        // A block uses fewer, so the table call gets the counter c, not 9.
        InitAllocOLITABSPALTE(9, &sp);
        int c = 0;
        KoecherSpalteLK(sp[c++], e.n);
        if (!block) {
            KoecherSpalte(sp[c++], x ? "H╬\\x╬r" : "H╬\\y╬r", "kN", 2, x ? e.Hx.data() : e.Hy.data(), 1.0);
            KoecherSpalte(sp[c++], "T╬\\h1╬r", "kN", 1, x ? e.Th1X.data() : e.Th1Y.data(), 1.0);
            KoecherSpalte(sp[c++], "T╬\\v1╬r", "kN", 1, x ? e.Tv1X.data() : e.Tv1Y.data(), 1.0);
            KoecherSpalte(sp[c++], "F╬\\s╬r", "kN", 1, x ? e.FsX.data() : e.FsY.data(), 1.0);
            KoecherSpalte(sp[c++], "T╬\\v2╬r", "kN", 1, x ? e.Tv2X.data() : e.Tv2Y.data(), 1.0);
            KoecherSpalte(sp[c++], "T╬\\h2╬r", "kN", 1, x ? e.Th2X.data() : e.Th2Y.data(), 1.0);
        } else {
            KoecherSpalte(sp[c++], "F╬\\s╬r", "kN", 1, x ? e.FsX.data() : e.FsY.data(), 1.0);
            KoecherSpalte(sp[c++], "T╬\\v╬r", "kN", 1, x ? e.Tv2X.data() : e.Tv2Y.data(), 1.0);
            if (!x) KoecherSpalte(sp[c++], "T╬\\h1╬r", "kN", 1, e.Th1Y.data(), 1.0);
            KoecherSpalte(sp[c++], x ? "T╬\\h╬r" : "T╬\\h2╬r", "kN", 1, x ? e.Th2X.data() : e.Th2Y.data(), 1.0);
        }
        KoecherSpalte(sp[c++], "erf A╬\\s,h,K╬r", "cm╬/2", 1, ash.data(), kCm2JeM2);
        KoecherSpalte(sp[c++], "erf A╬\\s,v,K╬r", "cm╬/2", 1, asv.data(), kCm2JeM2);
        ZavTabelleSUEK(l, c, e.n, sp.data(), KoecherAuswahl(), 0, 0, nullptr, nullptr, 0, nullptr);
    } else {
        ZavZeilenVorschub(l, 0.3);
        _ZavTxtZeile(l, "%s", "Keine Belastung des Köchers in dieser Richtung.");
    }
    (void)k;
}

}  // namespace

// Lists the results of a preceding KoecherBemessungDBV with the same block value and releases them
// at the end, so a second listing needs a new calculation.
int ZavKoecherDBV(std::FILE* l, int ebene, int block) {
    TALP_DATEN& t = Talp();
    KOECHER_ERGEBNIS& e = E();
    const KOECHER& k = t.Koecher;
    const int L = ebene + 1;
    // The designations of sides, joints and walls as a picture beside the input values.
    if (t.Param.SystemgrafikMassstaeblich) ZavKoecherBildDaneben(l, 12.5, 1, block, nullptr);
    ZavUeberschrift(l, L, "%s", "Eingangswerte");
    _ZavTxtZeile(l, "Randabstand Stützenlängsbew. d╬\\1,St╬r = %.1f cm", inCm(k.RandStuetzenbewehrung));
    _ZavTxtZeile(l, "Randabstand vert. Köcherbew. d╬\\1,K╬r = %.1f cm", inCm(k.RandKoecherbewehrung));
    if (!block) _ZavTxtZeile(l, "Abstand der Bew.schenkel s╬\\K╬r = %.1f cm", inCm(k.Schenkelabstand));
    _ZavTxtZeile(l, "Obere Fugendicke t╬\\F╬,x╬r/t╬\\F╬,y╬r = %.1f/%.1f cm", inCm(k.FugeObenX), inCm(k.FugeObenY));
    // Required areas are shown among the input values only if they were entered; calculated ones
    // appear in the table of each plane.
    if (k.StuetzenbewehrungGegeben == 0) {
        _ZavTxtZeile(l, "%s", "Erforderliche Stützenlängsbewehrung");
        _ZavTxtZeile(l, "╬/o╬r Seite 1 und 2: A╬\\s,St,1╬r = A╬\\s,St,2╬r = %.1f cm╬/2", inCm2(k.AsErf1));
        _ZavTxtZeile(l, "╬/o╬r Seite 3 und 4: A╬\\s,St,3╬r = A╬\\s,St,4╬r = %.1f cm╬/2", inCm2(k.AsErf3));
    }
    _ZavTxtZeile(l, "%s", "Vorhandene Stützenlängsbewehrung");
    _ZavTxtZeile(l, "╬/o╬r Seite 1 und 2: A╬\\s,St,1╬r = A╬\\s,St,2╬r = %.1f cm╬/2", inCm2(k.AsVorh1));
    _ZavTxtZeile(l, "╬/o╬r Seite 3 und 4: A╬\\s,St,3╬r = A╬\\s,St,4╬r = %.1f cm╬/2", inCm2(k.AsVorh3));
    _ZavTxtZeile(l, "Max. Durchmesser der vorhandenen Stützenlängsbewehrung  d╬\\s╬r = %s %.0f",
                 zavsymbol::kDurchmesser, k.DsMax * 1000.0);
    _ZavTxtZeile(l, "Annahme für untere Betondeckung im Stützenfuß  c╬\\nom,St,u╬r = %.1f cm", inCm(k.CnomStuetze));
    _ZavTxtZeile(l, "Annahme für obere Betondeckung in der Platte  c╬\\nom,F,o╬r = %.1f cm", 3.5);
    _ZavTxtZeile(l, "Annahme für Druckstrebenneigungswinkel in der Fuge  " ZAV_THETA_ZWEI " = %.0f °",
                 k.Druckstrebenwinkel);
    ZavLegendeEintrag("t╬\\F╬,x╬r/t╬\\F╬,y╬r", "%s", "obere Fugendicke in der jeweiligen Achsrichtung");
    if (t.Param.SystemgrafikMassstaeblich) ZAV_setYPositionCM(l, 4, 0.0);  // below the picture

    // Must precede both plane sections. The same rows are chosen for both, so a collective that
    // governs in one plane is also printed in the other.
    KoecherAuswahlSetzen({&e.AshX, &e.AshY, &e.AsvX, &e.AsvY});
    dbvEbene(l, L, true, block);
    dbvEbene(l, L, false, block);

    // Resulting horizontal pocket reinforcement.
    double Ah = std::max(KoecherMaximum(e.AshX), KoecherMaximum(e.AshY));
    // Ah holds the larger requirement of the two planes. With walls it is shared by two opposite
    // walls, so 12 cm² becomes 6 cm² per wall; a block keeps the full value for its enclosing
    // stirrups.
    if (!block) {
        ZavUeberschrift(l, L, "%s", "Resultierende horizontale Köcherbewehrung");
        _ZavTxtZeile(l, "Erforderliche Bewehrung je Köcherseite  erf A╬\\s,h,Wand╬r = %.1f / 2 = ╬b%.1f cm╬/2",
                     inCm2(Ah), inCm2(Ah / 2.0));
        Ah /= 2.0;
    }
    if (t.Param.InteraktiveBewehrungswahl) {
        ZavUeberschrift(l, L, "%s", "Wahl der Köcherbewehrung");
        const double m = ZavGetLinkerRand();
        double vx = KoecherMaximum(e.AsvX), vy = KoecherMaximum(e.AsvY);
        // Removes numerical residue, so that no bars are requested for a practically zero area.
        if (RundeDezimal(vx, 7) == 0.0) vx = 0.0;
        if (RundeDezimal(vy, 7) == 0.0) vy = 0.0;
        // The three positions are the vertical bars for x, the vertical bars for y and the
        // horizontal bars; erf has to keep this order. The entries belong to the project data, so
        // the names and cuts set here stay there.
        BEWWAHLPOS* p = t.Bewehrungswahl.Stuetze;
        const int variante = block ? 1 : 2;
        p[0].schnitte = p[1].schnitte = -variante;
        p[2].name = block ? "horizontale Umfassungsbügel" : "horizontal je Köcherseitenwand";
        p[2].schnitte = -2;
        const double erf[3] = {vx, vy, Ah};
        BewWahlBerechnen(3, p, erf, 0);
        // Restores the left margin read before the reinforcement choice, so that the following
        // lines start where the earlier ones did.
        ZavSetLinkerRand(l, m);
        const double summe = ZavBEWWAHLPOS_Gewaehlt(l, KoecherStahlName(), 3, p);
        if (std::fabs(summe) <= 1e-8) {
            ZavZeilenVorschub(l, 0.3);
            _ZavTxtZeile(l, "%s", "Keine Bewehrung für der den Köcher gewählt.");
        }
    }

    // Minimum embedment depth.
    ZavUeberschrift(l, L, "%s", "Mindesteinbindetiefe");
    // Unlike in the design, the wall height counts here only if there are walls above the plate.
    const double tE = k.KoecherTiefe - k.FugeUnten + (block ? 0.0 : k.KoecherHoehe);
    // The larger column side governs: a column of 0.40 by 0.50 m needs 0.75 m.
    const double minT = 1.5 * std::max(t.Stuetze.StuetzeBx, t.Stuetze.StuetzeBy);
    // The printed sign and the verdict come from the same comparison, made in cm with one decimal,
    // so the line cannot contradict the message below it.
    const GezeigterVergleich g = ZavGezeigterVergleich(inCm(minT), "<=", inCm(tE), 1);
    const bool fehlt = !g.gilt;
    char zeile[200];
    std::snprintf(zeile, sizeof zeile, "min t = 1.5╬/.╬rh╬\\St╬r = %s%.1f cm %c %.1f cm", fehlt ? "╬b" : "", inCm(minT),
                  g.zeichen, inCm(tE));
    ZavTxtZeileMarkiert(l, zeile, fehlt ? 0 : 1);
    if (fehlt)
        NachweisNichtEingehalten(l, "Mindesteinbindetiefe der Stütze nicht eingehalten.",
                                 "Die Mindesteinbindetiefe der Stütze wird nicht eingehalten.");

    // Evaluated while the arrays are still filled; after KoecherAuswahlFreigeben every maximum
    // would be 0.
    const bool belastet = std::fabs(KoecherMaximum(e.AshX)) > 1e-6 || std::fabs(KoecherMaximum(e.AsvX)) > 1e-6 ||
                          std::fabs(KoecherMaximum(e.AshY)) > 1e-6 || std::fabs(KoecherMaximum(e.AsvY)) > 1e-6;
    // The column bars are checked only on request and under load, while the pocket bars' anchorage
    // follows in every case.
    if (k.Mindesteinbindung && belastet) KoecherVerankerungStuetzenbewehrung(l, L, block);
    KoecherVerankerungKoecherbewehrung(l, L, block);

    KoecherAuswahlFreigeben();
    return 0;
}

// Registers KoecherReset, so that the static result record is cleared along with the other
// modules' state.
TALP_MODULE_RESET(FoundationRechnung, "foundation/rechnung/koecher", KoecherReset)
