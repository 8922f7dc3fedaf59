// List output of the punching check after DIN 1045-1: the critical and outer perimeters, the
// factor beta, the resistances, stirrup rows, bent-up bars, minimum ratio and the verdict.
#include "durchst/durchst1zav.h"

#include <algorithm>
#include <cmath>

#include "base/einheiten.h"
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "durchst/durchstzav.h"
#include "material/vergleich.h"
#include "material/zavbewwahl.h"
#include "platform/brovgrft.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/listenbilder.h"
#include "report/zavsymbol.h"

namespace {

using namespace zavsymbol;

// Turns finished results of the punching calculation into a printed list, mostly choosing formula
// texts, relation signs and notes around values read from the result records.
// ZavDurchstanzenDIN1045neu drives a run: it resets the state behind DurchstListe, decides whether
// a strengthened column needs one case or two, and prints perimeter, load, resistance and verdict
// for a case in that order. The verdict step picks the reinforcement output that follows. Index
// suffixes and the case label live in the shared state and must be set before the printing
// routines run, because the formulas take them from there.
constexpr double kNull = 0.00001;

// The band is open on both sides, so a value of exactly 0.00001 already counts as different from
// zero. The same limit serves moments, eccentricities and lengths in their stored units, for
// example 0.01 mm for a length in metres.
bool nahNull(double x) { return x > -kNull && x < kNull; }

// A footing's section that, run straight to the free edges, keeps no length on the footing.
bool ganzAusserhalb(const DQM_SCHNITT& s) { return s.uFundament >= 0.0 && s.FundamentRand > 0 && s.uFundament < 0.005; }

// Fills one text into a pattern that must hold exactly one %s. The buffer takes 199 characters and
// snprintf cuts off the rest, so this suits short formula pieces and not whole lines.
std::string format1(const char* f, const char* a) {
    char b[200];
    std::snprintf(b, sizeof b, f, a);
    return b;
}

// Names of the two load-area dimensions; limited is set when the sides of an extended load area
// were limited (a_1, b_1).
struct Abmessungsnamen {
    // Symbols as they appear in the formulas, markup included. They are inserted through %s, so a
    // percent sign in them would do no harm.
    std::string x, y;
    bool begrenzt = false;
};

// Chooses between the real column sides and the limited sides. By the formulas printed later, a =
// 1.00 m, b = 0.30 m and d_m = 0.20 m give b_1 = min{0.30, 0.56} = 0.30 and a_1 = min{1.00, 0.60,
// 0.82} = 0.60, so a_1 falls short of a and the names a_1, b_1 are used. Kinds 2 and 3 get these
// names even when nothing was cut.
Abmessungsnamen abmessungsnamen(const DQM_SCHNITT& s, int kind) {
    Abmessungsnamen n;
    const std::string& suffix = DurchstListe().Abmessung;
    if (s.a1 - s.aLang >= -kNull && s.b1 - s.bKurz >= -kNull && kind != 2 && kind != 3) {
        // The suffix goes in before the closing ╬r and so becomes part of the index: with ",cal"
        // the symbol reads c with index x,cal. An empty suffix leaves the plain symbol.
        n.x = format1("c╬\\x%s╬r", suffix.c_str());
        n.y = format1("c╬\\y%s╬r", suffix.c_str());
    } else {
        n.x = "a╬\\1╬r";
        n.y = "b╬\\1╬r";
        n.begrenzt = true;
    }
    return n;
}

}  // namespace

// The three source texts are handed to ZavLiteraturNr, which supplies the number shown in square
// brackets. The text itself is therefore printed data: a changed character changes the citation.
const char* const kDurchstZitatBetaAufsatz =
    "Durchstanzbemessung bei ausmittiger Stützenlast, Beton- und Stahlbau 96, Heft 8, August 2001, "
    "Ernst & Sohn";
const char* const kDurchstZitatBK2004 =
    "Beton-Kalender 2004, Teil 2: Bemessung von Stahlbeton- und Spannbetonbauteilen im Brücken- und Hochbau, "
    "Ernst & Sohn, 2004";
const char* const kDurchstZitatHeft525 =
    "DAfStb Heft 525: Erläuterungen zu DIN 1045-1, 2. überarbeitete Auflage 2010, Beuth Verlag";

// Holds the one state object shared by the printing routines: the suffix for load-area symbols,
// the suffix for effective depths and the case label. It is created on the first call. Pointers
// from c_str() on its strings stay usable only until the string is assigned again, so the routines
// fetch them anew on entry.
DurchstListeZustand& DurchstListe() {
    static DurchstListeZustand z;
    return z;
}

// Assigns a fresh object over the existing one instead of replacing it, so a reference taken
// earlier still refers to the live state, with its fields back at their initial values.
void DurchstListeZuruecksetzen() { DurchstListe() = DurchstListeZustand{}; }

// Prints the length of one perimeter as a formula with its result. The value is always s->u; the
// code picks just the formula that fits the load-area kind and the edge class (0 no free edge, 1
// and 2 one edge, 3 both edges). name is the index of u, distance the ready-made text for the
// distance from the load area. A class outside 0 to 3 prints no formula.
void ZavRundschnittLaenge(FILE* f, const DQM* p, const DQM_SCHNITT* s, int kind, const char* name, const char* distance,
                          int showLimits) {
    if (!f || !p || !s) return;
    const std::string& suffix = DurchstListe().Abmessung;
    Abmessungsnamen n;
    // Kind 1 is the circular load area. It has a diameter instead of two sides, so no side names
    // are formed and n stays empty.
    if (kind != 1) {
        n = abmessungsnamen(*s, kind);
        if (n.begrenzt) {
            // The caller asks for the two limit formulas at the first perimeter of a case and
            // passes 0 for later ones, which keeps the same pair of lines from being repeated. The
            // legend entry for a_1 and b_1 is made either way.
            if (showLimits) {
                _ZavTxtZeile(f, "b╬\\1╬r = min{b, 2.8╬/.╬rd╬\\m╬r} = %.2f m\n", s->b1);
                _ZavTxtZeile(f, "a╬\\1╬r = min{a, 2╬/.╬rb, 5.6╬/.╬rd╬\\m╬r-b╬\\1╬r} = %.2f m\n", s->a1);
                ZavLegendeEintrag("a,b", "%s", "längere und kürzere Seite der Lasteinleitungsfläche");
            }
            ZavLegendeEintrag("a╬\\1╬r,b╬\\1╬r", "%s", "maßgeb. Abschnitte bei ausgedehnten Auflagerflächen");
        }
    }
    std::string abzug;
    // With openings the length made ineffective is the difference between the perimeter without
    // them and the one used. For 3.28 m and 2.90 m the line shows 0.38 m. The term also goes into
    // abzug, so that the formula below ends in a subtraction and agrees with its result.
    if (p->nAussparungen >= 1) {
        _ZavTxtZeile(f, "%su╬\\Lf╬r = %.2f m\n", kDeltaGross, s->uOhneAuss - s->u);
        ZavLegendeEintragF("%su╬\\Lf╬r",
                           kind == 1 ? "unwirksame Länge des krit. Rundschnittes infolge Aussparungen"
                                     : "unwirksame Länge des Rundschnittes infolge Aussparungen",
                           kDeltaGross);
        abzug = format1("-%su╬\\Lf╬r", kDeltaGross);
    }
    // These pointers refer to local strings that are not changed from here on. Without openings ab
    // is an empty text and the %s for it leaves no trace in the formula.
    const char* ab = abzug.c_str();
    const char* sx = suffix.c_str();
    const double u = s->u;
    if (kind == 1) {
        ZavLegendeEintrag("d╬\\St╬r", "%s", "Durchmesser der Lasteinleitungsfl.");
        switch (s->Klasse) {
        case 0:
            // Full circle around the column. With a diameter of 0.30 m and a distance of 0.30 m
            // this is 2 * 3.1416 * (0.15 + 0.30) = 2.83 m.
            _ZavTxtZeile(f, "u╬\\%s╬r = 2╬/.╬r%s╬/.╬r(d╬\\St%s╬r/2+%s)%s = %.2f m\n", name, kPi, sx, distance, ab, u);
            break;
        case 1:
            // One free edge: a half circle plus two straight pieces from the column's axis to the
            // edge. A piece measures r_y + d/2, so both together give 2 r_y + d. With r_y = 0.20
            // m, d = 0.30 m and a distance of 0.30 m the sum is 1.41 + 0.40 + 0.30 = 2.11 m.
            _ZavTxtZeile(f, "u╬\\%s╬r = %s╬/.╬r(d╬\\St%s╬r/2+%s)+2r╬\\y╬r+d╬\\St%s╬r%s = %.2f m\n", name, kPi, sx,
                         distance, sx, ab, u);
            ZavLegendeEintrag("r╬\\y╬r", "%s", "Abstand Lasteinleitungsfl./Plattenrand");
            break;
        case 2:
            _ZavTxtZeile(f, "u╬\\%s╬r = %s╬/.╬r(d╬\\St%s╬r/2+%s)+2r╬\\x╬r+d╬\\St%s╬r%s = %.2f m\n", name, kPi, sx,
                         distance, sx, ab, u);
            ZavLegendeEintrag("r╬\\x╬r", "%s", "Abstand Lasteinleitungsfl./Plattenrand");
            break;
        case 3:
            // Two free edges: a quarter circle plus one straight piece to either edge. The two
            // halves of the diameter add up to the single d in the formula. With r_x = r_y = 0.20
            // m, d = 0.30 m and a distance of 0.30 m this is 0.71 + 0.40 + 0.30 = 1.41 m.
            _ZavTxtZeile(f,
                         "u╬\\%s╬r = "
                         "%s╬/.╬r(d╬\\St%s╬r/2+%s)/2+r╬\\x╬r+r╬\\y╬r+d╬\\St%s╬r%s = %.2f m\n",
                         name, kPi, sx, distance, sx, ab, u);
            ZavLegendeEintrag("r╬\\x╬r,r╬\\y╬r", "%s", "Abstände Lasteinleitungsfl./Plattenrand");
            break;
        default:
            break;
        }
        // The circular formulas are complete here. What follows needs side names, which were not
        // formed for this kind.
        return;
    }
    // The longer side of the section lies along side a of the first load area.
    const bool langA = std::fabs(s->aLang - p->a[0]) < kNull;
    const char* X = n.x.c_str();
    const char* Y = n.y.c_str();
    switch (s->Klasse) {
    case 0:
        // Four straight sides and four quarter circles, written as twice the sum. For sides of
        // 0.30 m and 0.40 m at a distance of 0.30 m: 2 * (0.30 + 0.40 + 0.94) = 3.28 m.
        _ZavTxtZeile(f, "u╬\\%s╬r = 2╬/.╬r(%s+%s+%s╬/.╬r%s)%s = %.2f m\n", name, X, Y, kPi, distance, ab, u);
        break;
    case 1:
        _ZavTxtZeile(f, "u╬\\%s╬r = %s+2╬/.╬r(r╬\\y╬r+%s)+%s╬/.╬r%s%s = %.2f m\n", name, langA ? X : Y, langA ? Y : X,
                     kPi, distance, ab, u);
        ZavLegendeEintrag("r╬\\y╬r", "%s", "Abstand Lasteinleitungsfl./Plattenrand");
        break;
    case 2:
        // Kind 2 reaches up to the edge itself, so its formula has no edge distance: one short
        // side, two long ones and a half circle. The legend entry for r_x is left out with it.
        if (kind == 2) {
            _ZavTxtZeile(f, "u╬\\%s╬r = %s+2╬/.╬r%s+%s╬/.╬r%s%s = %.2f m\n", name, Y, X, kPi, distance, ab, u);
        } else {
            _ZavTxtZeile(f, "u╬\\%s╬r = %s+2╬/.╬r(r╬\\x╬r+%s)+%s╬/.╬r%s%s = %.2f m\n", name, langA ? Y : X,
                         langA ? X : Y, kPi, distance, ab, u);
            ZavLegendeEintrag("r╬\\x╬r", "%s", "Abstand Lasteinleitungsfl./Plattenrand");
        }
        break;
    case 3:
        // Kind 3 differs from the other corner formula in the same way: the distances r_x and r_y
        // do not occur, and one side of either direction plus a quarter circle remain.
        if (kind == 3)
            _ZavTxtZeile(f, "u╬\\%s╬r = %s+%s+%s╬/.╬r%s/2%s = %.2f m\n", name, X, Y, kPi, distance, ab, u);
        else
            _ZavTxtZeile(f, "u╬\\%s╬r = %s+%s+r╬\\x╬r+r╬\\y╬r+%s╬/.╬r%s/2%s = %.2f m\n", name, X, Y, kPi, distance, ab,
                         u);
        ZavLegendeEintrag("r╬\\x╬r,r╬\\y╬r", "%s", "Abstände Lasteinleitungsfl./Plattenrand");
        break;
    default:
        break;
    }
}

// Shows how the factor beta follows from the eccentricity of the column load. e, l_c and beta come
// from the result record; the moments in L merely decide which form of the formula is printed.
void ZavBeiwertBeta(FILE* f, const DQM* p, const DQM_LAST* L, const DQM_ERGEBNIS_NEU* r) {
    if (!f || !p || !L || !r) return;
    const DurchstListeZustand& z = DurchstListe();
    _ZavTxtZeile(f, "╬bBeiwert %s für verschiebliche Systeme nach [%d] %s", kBeta,
                 ZavLiteraturNr(kDurchstZitatBetaAufsatz), z.Fall.c_str());
    ZavLegendeEintrag(kBeta, "%s", "Beiwert zur Berücks. nichtrotationssym. Querkraftverteilung");
    // Without eccentricity there is no quotient to show, so the moment is printed as 0.00 and the
    // factor as the fixed text 1.00.
    if (nahNull(r->e)) {
        _ZavTxtZeile(f, "M╬\\Ed╬r = 0.00 kNm %s %s = 1.00\n", kPfeil, kBeta);
    } else {
        // If one moment is practically zero, the formula shrinks to the other one. With both
        // present the components combine as a root of squares: 3 cm and 4 cm give e = 5.0 cm.
        if (nahNull(L->MEdx[0]))
            _ZavTxtZeile(f, "e = M╬\\Ed,y╬r/V╬\\Ed╬r = %.1f cm\n", inCm(r->e));
        else if (nahNull(L->MEdy[0]))
            _ZavTxtZeile(f, "e = M╬\\Ed,x╬r/V╬\\Ed╬r = %.1f cm\n", inCm(r->e));
        else
            _ZavTxtZeile(f,
                         "e = {(M╬\\Ed,x╬r/V╬\\Ed╬r)╬/2╬r + "
                         "(M╬\\Ed,y╬r/V╬\\Ed╬r)╬/2╬r}╬/0.5╬r = %.1f cm\n",
                         inCm(r->e));
        ZavLegendeEintrag("e", "%s", "Exzentrizität der Stützenlast");
        const char* sx = z.Abmessung.c_str();
        // Art 1 is the round column, whose diameter is the reference length directly. With e = 5
        // cm and a diameter of 50 cm the factor is 1 + 5/50 = 1.10. Other shapes use the length
        // l_c from the result.
        if (p->Art[0] == 1) {
            _ZavTxtZeile(f, "%s = 1 + e/d╬\\St%s╬r = %.2f\n", kBeta, sx, r->beta);
        } else {
            _ZavTxtZeile(f, "l╬\\c╬r = 2╬/.╬r(c╬\\x%s╬r╬/.╬rc╬\\y%s╬r)╬/0.5╬r = %.1f cm\n", sx, sx, inCm(r->lc));
            ZavLegendeEintrag("l╬\\c╬r", "%s",
                              "Durchmesser eines flächengleichen Kreisquerschnittes zur Lasteinleitung");
            _ZavTxtZeile(f, "%s = 1 + e/l╬\\c╬r = %.2f\n", kBeta, r->beta);
        }
    }
    ZavZeilenVorschub(f, 0.5);
}

// Prints the geometry at the critical perimeter and the load that acts along it. Four sections of
// the result are used: Schnitt[0] at 1.5 d_m, Schnitt[1] its whole length without cut-off ranges,
// Schnitt[2] the reduced perimeter of a compact footing and Schnitt[3] the whole length belonging
// to that one.
void ZavKritischerRundschnitt(FILE* f, const DQM* p, const DQM_LAST* L, const DQM_OPTION* o,
                              const DQM_ERGEBNIS_NEU* r) {
    if (!f || !p || !L || !o || !r) return;
    const DurchstListeZustand& z = DurchstListe();
    const char* hs = z.Hoehe.c_str();
    // This flag switches the routine as a whole: it adds the explanation of the edge distance and
    // the second perimeter, and it moves the load per metre from Schnitt[0] to Schnitt[2].
    const bool kompakt = r->Kompakt != 0;
    const double dm = p->dm;
    const DQM_SCHNITT& crit = r->Schnitt[0];
    const DQM_SCHNITT& ges = r->Schnitt[1];
    const DQM_SCHNITT& critRed = r->Schnitt[2];

    if (kompakt) {
        // Art 2 and 4 are walls. The same pair decides further down about the line for the load at
        // the wall.
        const bool wand = p->Art[0] == 2 || p->Art[0] == 4;
        _ZavTxtZeile(f, wand ? "╬bRandabstand von der Wand\n" : "╬bRandabstand von der Stütze\n");
        const double aR = p->aRmin;
        // The branches are the calculation's decisions (to 0.1 mm); each line prints its lengths with
        // two decimals unless those would show the opposite, and its sign from the printed lengths.
        if (RundeDezimal(aR - dm, 4) <= 0.0) {
            // The number of decimals is found first and then used for both lengths and for the
            // sign, so the printed relation agrees with the printed figures. The search runs from
            // 2 to 4 decimals, the latter being the precision at which the branch was decided.
            const int n = ZavStellenFuerRelation(aR, "<=", dm, 2, 4);
            _ZavTxtZeile(f, "a╬\\R╬r = %.*f %c d╬\\m╬r = %.*f m\n", n, aR,
                         ZavGezeigterVergleich(aR, "<=", dm, n).zeichen, n, dm);
            _ZavTxtZeile(f, "%s der Nachweis kann entspr. [%d] entfallen.\n", kPfeil,
                         ZavLiteraturNr(kDurchstZitatBK2004));
        } else if (RundeDezimal(aR - 3.0 * dm, 4) < 0.0) {
            // Here the footing is compact but not so small that the check can be dropped. With d_m
            // = 0.40 m the range runs from just above 0.40 m to just below 1.20 m. By the rule
            // printed below, a_R = 0.60 m gives a reduced distance of min{0.30, 0.40} = 0.30 m.
            const int n = ZavStellenFuerRelation(aR, "<", 3.0 * dm, 2, 4);
            _ZavTxtZeile(f, "a╬\\R╬r = %.*f %c 3.0╬/.╬rd╬\\m╬r = %.*f m\n", n, aR,
                         ZavGezeigterVergleich(aR, "<", 3.0 * dm, n).zeichen, n, 3.0 * dm);
            _ZavTxtZeile(f, "%s der Nachweis wird entspr. [%d] für ein gedrungenes Fundament\n", kPfeil,
                         ZavLiteraturNr(kDurchstZitatHeft525));
            _ZavTxtZeile(f, "geführt:\n");
            _ZavTxtZeile(f, "   ╬/.╬r kritischer Rundschnitt für Tragfähigkeit ohne Durchstanz-\n");
            if (o->RedAbstandRegel)
                _ZavTxtZeile(f,
                             "     bewehrung nach [%d] bei a╬\\crit,red╬r = min{0.5 a╬\\R╬r, "
                             "d╬\\m╬r} = %.2f m\n",
                             ZavLiteraturNr(kDurchstZitatBK2004), critRed.s);
            else
                _ZavTxtZeile(f, "     bewehrung im Abstand a╬\\crit,red╬r = d╬\\m╬r = %.2f m\n", critRed.s);
            _ZavTxtZeile(f, "   ╬/.╬r gegebenenfalls erhöhter Abzug der Bodenpressungen unter dem\n");
            _ZavTxtZeile(f, "     verkleinerten Rundschnitt\n");
            _ZavTxtZeile(f,
                         "   ╬/.╬r Erhöhung von V╬\\Rd,ct╬r im Verhältnis "
                         "u╬\\crit╬r/u╬\\crit,red╬r\n");
            // The note on the first row at 0.3 d_m appears when the plain resistance was not
            // enough (Status other than 0) and the option asks for this distance. Otherwise it
            // would explain a row that the list does not contain.
            if (r->Status != 0 && o->ErsteReiheRegel == 1)
                _ZavTxtZeile(f,
                             "   ╬/.╬r Erster Nachweisschnitt für Durchstanzbew. bei "
                             "0.3╬/.╬rd╬\\m╬r = %.1f cm\n",
                             inCm(0.3 * dm));
            ZavZeilenVorschub(f, 0.5);
        }
    }

    // Built once with the depth suffix of the current case and reused as the distance text for the
    // perimeter, the edge comparison and the whole length. In the internal case it reads 1.5
    // d_m,in.
    const std::string abstand = format1("1.5╬/.╬rd╬\\m%s╬r", hs);
    _ZavTxtZeile(f, "╬bKritischer Rundschnitt im Abstand 1.5╬/.╬r╬bd╬\\m╬r╬b %s", z.Fall.c_str());
    ZavRundschnittLaenge(f, p, &crit, r->Art, "crit", abstand.c_str(), 1);
    if (crit.uFundament >= 0.0) {
        // The section at 1.5 d leaves the footing: at a free edge it runs straight to the edge
        // (or, in an outline without straight edges along the load area, its part on the footing).
        _ZavTxtZeile(f, "a╬\\R╬r = %.2f < %s = %.2f m: der Rundschnitt reicht über den Fundamentrand,\n", p->aRmin,
                     abstand.c_str(), crit.s);
        // The number is fetched before the branches because two of the three texts cite it.
        const int lit = ZavLiteraturNr(DurchstDIN1045_1Zitat());
        if (ganzAusserhalb(crit)) {
            // Run straight to the free edges, the section keeps no length on the footing: the u_crit
            // above is the whole perimeter, the one here what is left of it.
            _ZavTxtZeile(f, "er wird nach [%d], 10.5.2 (Bild 39) geradlinig zu den freien Rändern geführt\n", lit);
            _ZavTxtZeile(f, "und liegt dann ganz außerhalb des Fundamentes; es verbleibt  u╬\\crit╬r = 0.00 m\n");
        } else if (crit.FundamentRand > 0)
            _ZavTxtZeile(f, "er wird nach [%d], 10.5.2 (Bild 39) geradlinig %s geführt  u╬\\crit╬r = %.2f m\n", lit,
                         crit.FundamentRand == 1 ? "zum freien Rand" : "zu den freien Rändern", crit.uFundament);
        else
            _ZavTxtZeile(f, "angesetzt wird nur seine Länge auf dem Fundament  u╬\\crit╬r = %.2f m\n", crit.uFundament);
    }
    ZavLegendeEintrag("d╬\\m╬r", "%s", "mittl. Nutzhöhe");
    ZavLegendeEintrag("u╬\\crit╬r", "%s", "maßgeb. Länge des krit. Rundschnittes für Durchstanzen");
    ZavZeilenVorschub(f, 0.5);
    // The limits of the sides are not repeated for the second perimeter, hence the 0 as last
    // argument. The distance is given by its symbol, as its value was explained in the lines on
    // the compact footing.
    if (kompakt) {
        _ZavTxtZeile(f, "╬bKritischer Rundschnitt im Abstand a╬\\crit,red╬r");
        ZavRundschnittLaenge(f, p, &critRed, r->Art, "crit,red", "a╬\\crit,red╬r", 0);
        ZavZeilenVorschub(f, 0.5);
    }
    // From here on this is the perimeter that counts for the check. The length u_Q further down is
    // measured against it, so the cut-off part and the remaining part always refer to the same
    // distance.
    const DQM_SCHNITT& massg = kompakt ? critRed : crit;

    _ZavTxtZeile(f, "╬bRechenwert der Querkraft");
    // Plate kind 2 is the footing, where soil pressure under the load area relieves the punching
    // load. The other branches subtract a surface load or pressure if one is given, and otherwise
    // leave the column load as it is.
    if (p->Plattenart == 2) {
        if (p->Art[0] == 2 || p->Art[0] == 4) _ZavTxtZeile(f, " V╬\\Ed╬r = n╬\\w╬r╬/.╬ra = %.2f kN\n", L->VEd[0]);
        _ZavTxtZeile(f, "A╬\\crit%s╬r = %.4f m╬/2╬r\n", kompakt ? ",red" : "", r->Acrit);
        if (kompakt) {
            // The corner coordinates lie in two vectors, so the shorter one limits the number of
            // usable points. Fewer than three points enclose no area; the area is then 0 and the
            // guard in the next step prints the ratio as 0.00 instead of dividing by it.
            const int nf = static_cast<int>(std::min(p->xFundament.size(), p->yFundament.size()));
            const double aFund = nf >= 3 ? PolygonFlaeche(nf, p->xFundament.data(), p->yFundament.data()) : 0.0;
            const double q = aFund > 0.0 ? r->Acrit / aFund : 0.0;
            const double kappa = r->kappaBoden;
            char t[120];
            // The text is chosen from kappa and not from the ratio, so the relation sign belongs
            // to the factor that was actually used. Rounding to two decimals makes 0.997 count as
            // 1.00, which is also what the line shows.
            if (RundeDezimal(kappa - 1.0, 2) >= 0.0)
                std::snprintf(t, sizeof t, "A╬\\crit,red╬r/A╬\\Fund╬r = %.2f " ZAV_KLEINER_GLEICH " 0.4", q);
            else if (RundeDezimal(kappa - 0.5, 2) <= 0.0)
                std::snprintf(t, sizeof t, "A╬\\crit,red╬r/A╬\\Fund╬r = %.2f " ZAV_GROESSER_GLEICH " 0.8", q);
            else
                std::snprintf(t, sizeof t, "0.4 < A╬\\crit,red╬r/A╬\\Fund╬r = %.2f < 0.8", q);
            _ZavTxtZeile(f, "%s " ZAV_PFEIL " " ZAV_KAPPA "╬\\red╬r = %.2f", t, kappa);
        }
        _ZavTxtZeile(f, "%s╬\\m╬r = %.2f kN/m╬/2\n", kSigma, r->sigmam);
        ZavLegendeEintragF("%s╬\\m╬r", "mittl. Bodenpressung im krit. Rundschnitt", kSigma);
        // Both forms subtract pressure times area and differ in the share. With beta = 1.05, V_Ed
        // = 1000 kN, A = 2.0 m2 and 200 kN/m2, the share 0.5 gives 1.05 * 800 = 840 kN, while
        // kappa_red = 0.8 on the same figures gives 1.05 * 680 = 714 kN.
        if (kompakt)
            _ZavTxtZeile(f,
                         "V╬\\Ed,cal╬r = %s╬/.╬r(V╬\\Ed╬r - " ZAV_KAPPA
                         "╬\\red╬r╬/.╬rA╬\\crit,red╬r╬/.╬r%s╬\\m╬r) = %.2f kN\n",
                         kBeta, kSigma, r->VEdcal);
        else
            _ZavTxtZeile(f,
                         "V╬\\Ed,cal╬r = %s╬/.╬r(V╬\\Ed╬r - "
                         "0.5╬/.╬rA╬\\crit╬r╬/.╬r%s╬\\m╬r) = %.2f kN\n",
                         kBeta, kSigma, r->VEdcal);
    } else if (L->pEd >= kNull) {
        _ZavTxtZeile(f, "A╬\\crit╬r = %.4f m╬/2╬r\n", r->Acrit);
        // Plate kind 0 takes off the full surface load within the perimeter, the remaining kind
        // half of the soil pressure. The area line above is shared by both.
        if (p->Plattenart == 0)
            _ZavTxtZeile(f,
                         "V╬\\Ed,cal╬r = %s╬/.╬r(V╬\\Ed╬r - "
                         "A╬\\crit╬r╬/.╬rp╬\\Ed╬r) = %.2f kN\n",
                         kBeta, r->VEdcal);
        else
            _ZavTxtZeile(f,
                         "V╬\\Ed,cal╬r = %s╬/.╬r(V╬\\Ed╬r - "
                         "A╬\\crit╬r╬/.╬r%s╬\\B,Ed╬r/2) = %.2f kN\n",
                         kBeta, kSigma, r->VEdcal);
    } else {
        // Without a surface load there is nothing to take off, so no area is printed and the
        // column load is just multiplied by beta.
        _ZavTxtZeile(f, "V╬\\Ed,cal╬r = %s╬/.╬rV╬\\Ed╬r = %.2f kN\n", kBeta, r->VEdcal);
    }
    ZavZeilenVorschub(f, 0.5);

    // Left side of the load split, exchanged below if part of the load goes to the shear ranges.
    // The line for V_Ed,crit then shows the formula that belongs to its value.
    const char* last = "V╬\\Ed,cal╬r";
    // Part of the load goes to the cut-off lengths if the option factor is positive and the
    // perimeter was cut in x or y. The factor stands in a denominator below, so the test also
    // keeps a zero out of the printed formula.
    if (RundeDezimal(o->kQ, 2) > 0.0 && (crit.xGekappt || crit.yGekappt)) {
        _ZavTxtZeile(f, "╬bLastzuweisung Querkraftbereiche");
        const DQM_SCHNITT& voll = kompakt ? r->Schnitt[3] : ges;
        ZavRundschnittLaenge(f, p, &voll, r->Art, kompakt ? "ges,red" : "ges", abstand.c_str(), 0);
        ZavLegendeEintrag("u╬\\ges╬r", "%s", "gesamte Länge des krit. Rundschnittes");
        _ZavTxtZeile(f, "u╬\\Q╬r = u╬\\ges╬r-u╬\\crit╬r = %.2f m\n", voll.u - massg.u);
        // k_Q is the ratio of the load per metre on the critical part to that on the shear part,
        // here as a divisor of u_crit. With 900 kN, u_crit = 3.0 m, u_Q = 1.5 m and k_Q = 2 the
        // share is 900 * 1.5 / (1.5 + 1.5) = 450 kN. That is 300 kN/m on u_Q against 150 kN/m on
        // u_crit.
        _ZavTxtZeile(f,
                     "V╬\\Ed,Q╬r = "
                     "(V╬\\Ed,cal╬r╬/.╬ru╬\\Q╬r)/(u╬\\crit╬r/%.2f+u╬\\Q╬r) = %.2f kN\n",
                     o->kQ, r->VEdQ);
        ZavLegendeEintrag("u╬\\Q╬r", "%s", "maßgeb. Länge des krit. Rundschnittes für Querkraftnachweis");
        last = "(V╬\\Ed,cal╬r-V╬\\Ed,Q╬r)";
        ZavZeilenVorschub(f, 0.5);
    }

    _ZavTxtZeile(f, "╬bAufzunehmende Durchstanzlast im kritischen Rundschnitt");
    // The difference is formed whether or not the split was printed. The result record must
    // therefore hold 0 in VEdQ when no load was split off, or the figure would not match the
    // formula beside it.
    _ZavTxtZeile(f, "V╬\\Ed,crit╬r = %s = %.2f kN\n", last, r->VEdcal - r->VEdQ);
    if (kompakt)
        _ZavTxtZeile(f, "v╬\\Ed,crit╬r = V╬\\Ed,crit╬r/u╬\\crit,red╬r = %.2f kN/m\n", critRed.vEd);
    else
        _ZavTxtZeile(f, "v╬\\Ed,crit╬r = V╬\\Ed,crit╬r/u╬\\crit╬r = %.2f kN/m\n", crit.vEd);
    ZavLegendeEintrag("v╬\\Ed,crit╬r", "%s", "aufzunehmende Durchstanzlast im krit. Rundschnitt");
    ZavZeilenVorschub(f, 0.5);
}

// Derives the resistance without punching reinforcement step by step: optional factors,
// reinforcement ratio, its upper limit, size factor kappa and at last v_Rd,ct. The formula texts
// depend on the edition flag, and a compact footing adds the increase by k.
void ZavTragfaehigkeitOhneBewehrung(FILE* f, const DQM* p, const DQM_OPTION* o, const DQM_LAST* L,
                                    const DQM_ERGEBNIS_NEU* r) {
    if (!f || !p || !o || !L || !r) return;
    const char* const eta = kEta;
    const char* const rho = kRho;
    const char* const alpha = kAlpha;
    const char* const kappa = kKappa;
    const DurchstListeZustand& z = DurchstListe();
    const char* hs = z.Hoehe.c_str();
    const bool ausgabe2008 = Durchstanz().Ausgabe2008 != 0;
    // A factor within 0.00001 of 1 is treated as absent, and its line, legend and place in the
    // formula are dropped together.
    auto eins = [](double x) { return x > 0.99999 && x < 1.00001; };

    _ZavTxtZeile(f, "╬bDurchstanztragfähigkeit ohne Durchstanzbewehrung %s", z.Fall.c_str());
    // These stay empty for normal concrete and the usual steel, so the resistance formulas can
    // contain both places at all times.
    std::string etaEinschub, stahlEinschub;
    // With a density of 1600 the printed formula gives 0.4 + 0.6 * 1600/2200 = 0.84.
    if (!eins(r->eta1)) {
        _ZavTxtZeile(f, "%s╬\\1╬r = 0.4+0.6╬/.╬r%s╬\\c╬r/2200 = %.2f\n", eta, rho, r->eta1);
        // The factor for lightweight concrete is always cited from the July 2001 text.
        char t[120];
        std::snprintf(t, sizeof t, "Beiwert für Leichtbeton nach [%d] Tab.10",
                      ZavLiteraturNr("DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1, Juli 2001"));
        ZavLegendeEintragF("%s╬\\1╬r", t, eta);
        etaEinschub = format1("╬/.╬r%s╬\\1╬r", eta);
    }
    // For f_y,k = 400 the printed formula gives 0.5 * (1 + 0.8) = 0.90, and for 500 it gives 1, in
    // which case the block is skipped.
    if (!eins(r->Stahlfaktor)) {
        _ZavTxtZeile(f, "%s╬\\s╬r = 0.5╬/.╬r(1+f╬\\y,k╬r[MN/m╬/2╬r]/500) = %.2f\n", alpha, r->Stahlfaktor);
        ZavLegendeEintragF("%s╬\\s╬r", "Red.faktor für Stahlgüten mit fyk<500 MN/m╬/2╬r (nach Autor)", alpha);
        stahlEinschub = format1("╬/.╬r%s╬\\s╬r", alpha);
    }

    // There are three ways to the same ratio, the geometric mean of both directions over the
    // depth. Walls on footings and slabs use steel per metre; columns on footings use the steel
    // within the width of the perimeter and divide by that width first. For slabs, 10 cm2/m in
    // both directions and d_m = 0.20 m give 0.00500.
    if (p->Plattenart == 2 && (p->Art[0] == 2 || p->Art[0] == 4)) {
        _ZavTxtZeile(f,
                     "%s╬\\l╬r = (vorh a╬\\s,u,x╬r╬/.╬rvorh "
                     "a╬\\s,u,y╬r)╬/0.5╬r/d╬\\m%s╬r = %.5f\n",
                     rho, hs, r->rhoL);
    } else if (p->Plattenart == 2) {
        _ZavTxtZeile(f, "b╬\\y,crit╬r = %.1f cm   vorh A╬\\s,x,crit╬r = %5.2f cm╬/2╬r\n", inCm(r->bycrit),
                     inCm2(o->asx));
        _ZavTxtZeile(f, "b╬\\x,crit╬r = %.1f cm   vorh A╬\\s,y,crit╬r = %5.2f cm╬/2╬r\n", inCm(r->bxcrit),
                     inCm2(o->asy));
        _ZavTxtZeile(f,
                     "%s╬\\l╬r = "
                     "(A╬\\s,x╬r/b╬\\y,crit╬r╬/.╬rA╬\\s,y╬r/b╬\\x,crit╬r)╬/0.5╬r/"
                     "d╬\\m%s╬r = %.5f\n",
                     rho, hs, r->rhoL);
        ZavLegendeEintrag("b╬\\x,crit╬r/b╬\\y,crit╬r", "%s",
                          "Abmessung des krit. Rundschnittes in den Bew. Richtungen");
        ZavLegendeEintrag("A╬\\s,x,crit╬r/A╬\\s,y,crit╬r", "%s", "vorh. Längsbewehrung innerhalb von b╬\\crit╬r");
    } else {
        _ZavTxtZeile(f, "%s╬\\l╬r = (a╬\\s,x╬r╬/.╬ra╬\\s,y╬r)╬/0.5╬r/d╬\\m%s╬r = %.5f\n", rho, hs, r->rhoL);
    }

    // The design strengths are formed here because the list shows the limit as a number and not
    // just the resulting ratio. For f_ck = 30, alpha = 0.85 and gamma_c = 1.5, f_cd is 17.0; for
    // f_yk = 500 and gamma_s = 1.15, f_yd is 434.8.
    const double fcd = p->Beton.alpha * p->Beton.fck / p->gamma_c;
    const double fyd = p->Stahl.fyk / p->gamma_s;
    if (ausgabe2008) {
        // With f_cd = 17.0 and f_yd = 434.8 the limit is 0.5 * 17.0/434.8 = 0.01955, just below
        // the fixed 0.02. A steel strength of zero leads to a limit of 0 instead of a division by
        // zero.
        const double grenze = fyd > 0.0 ? 0.5 * fcd / fyd : 0.0;
        _ZavTxtZeile(f, "%s╬\\l,cal╬r = min{%s╬\\l╬r, 0.02, 0.5╬/.╬rf╬\\cd╬r/f╬\\yd╬r=%.5f} = %.5f\n", rho, rho, grenze,
                     r->rhoLcal);
    } else {
        // The coefficient alpha is contained in f_cd and is divided out again. The figures used
        // above give 0.4 * 17.0/(0.85 * 434.8) = 0.01840, a little less than in the other branch.
        const double nenner = p->Beton.alpha * fyd;
        const double grenze = nenner > 0.0 ? 0.4 * fcd / nenner : 0.0;
        _ZavTxtZeile(f,
                     "%s╬\\l,cal╬r = min{%s╬\\l╬r, 0.02, "
                     "0.4╬/.╬rf╬\\cd╬r/(%s╬\\c╬/.╬rf╬\\yd╬r)=%.5f} = %.5f\n",
                     rho, rho, alpha, grenze, r->rhoLcal);
        // Only the limit of the 2001 edition names the coefficient for long-term effects.
        ZavLegendeEintragF("%s╬\\c╬r", "Dauerstandbeiwert", alpha);
    }
    ZavLegendeEintragF("%s╬\\l╬r", "Längsbewehrungsgrad", rho);

    // kappa is taken from the section at 1.5 d_m for compact footings too, since it depends on the
    // depth and not on the perimeter.
    const double k0 = r->Schnitt[0].kappa;
    std::string zeile;
    {
        char t[160];
        // The line is put together in two steps because its end depends on the limit 2.0. A depth
        // of 160 mm gives 2.118 and the addition that 2.0 is used; 250 mm gives 1.894 and just the
        // comparison.
        std::snprintf(t, sizeof t, "%s = 1+(200/d╬\\m%s╬r[mm])╬/0.5╬r = %.3f", kappa, hs, k0);
        zeile = t;
        // Compared at the three decimals that are printed, so a depth of 200 mm counts as keeping
        // the limit and the line never reads 2.000 > 2.0.
        if (RundeDezimal(k0 - 2.0, 3) > 0.0) {
            std::snprintf(t, sizeof t, " > 2.0 %s %s╬\\cal╬r = 2.0\n", kPfeil, kappa);
        } else {
            std::snprintf(t, sizeof t, " %s 2.0\n", kKleinerGleich);
        }
        zeile += t;
    }
    _ZavTxtZeile(f, "%s", zeile.c_str());

    const char* e1 = etaEinschub.c_str();
    const char* es = stahlEinschub.c_str();
    if (std::fabs(L->sigmacdx[0]) >= kNull) {
        // The printed stress is the mean of both directions. It enters the resistance as -0.12
        // sigma_cd, so a negative stress raises the resistance and a positive one lowers it.
        _ZavTxtZeile(f, "%s╬\\cd╬r = (%s╬\\cd,x╬r+%s╬\\cd,y╬r)/2 = %.3f MN/m╬/2╬r\n", kSigma, kSigma, kSigma,
                     r->sigmacd);
        if (ausgabe2008)
            _ZavTxtZeile(f,
                         "v╬\\Rd,ct╬r = "
                         "[0.21/" ZAV_GAMMA
                         "╬\\c╬r%s%s╬/.╬r%s╬/.╬r(100╬/.╬r%s╬\\l,cal╬r╬/"
                         ".╬rf╬\\ck╬r)╬/1/3╬r-0.12%s╬\\cd╬r]╬/.╬rd╬\\m%s╬r = %.2f kN/m\n",
                         e1, es, kappa, rho, kSigma, hs, r->vRdct);
        else
            _ZavTxtZeile(f,
                         "v╬\\Rd,ct╬r = "
                         "[0.14%s%s╬/.╬r%s╬/.╬r(100╬/.╬r%s╬\\l,cal╬r╬/.╬rf╬\\ck╬r)╬/1/"
                         "3╬r-0.12%s╬\\cd╬r]╬/.╬rd╬\\m%s╬r = %.2f kN/m\n",
                         e1, es, kappa, rho, kSigma, hs, r->vRdct);
    } else if (ausgabe2008) {
        // For gamma_c = 1.5 the factor 0.21/gamma_c equals the 0.14 of the other branch. Example:
        // kappa = 2.0, ratio 0.005, f_ck = 30 and d_m = 0.20 m give 0.14 * 2.0 * 15^(1/3) * 0.20 =
        // 0.138 MN/m, printed as 138 kN/m because the stored value is in kN/m.
        _ZavTxtZeile(f,
                     "v╬\\Rd,ct╬r = "
                     "0.21/" ZAV_GAMMA
                     "╬\\c╬r%s%s╬/.╬r%s╬/.╬r(100╬/.╬r%s╬\\l,cal╬r╬/"
                     ".╬rf╬\\ck╬r)╬/1/3╬r╬/.╬rd╬\\m%s╬r = %.2f kN/m\n",
                     e1, es, kappa, rho, hs, r->vRdct);
    } else {
        _ZavTxtZeile(f,
                     "v╬\\Rd,ct╬r = "
                     "0.14%s%s╬/.╬r%s╬/.╬r(100╬/.╬r%s╬\\l,cal╬r╬/.╬rf╬\\ck╬r)╬/"
                     "1/3╬r╬/.╬rd╬\\m%s╬r = %.2f kN/m\n",
                     e1, es, kappa, rho, hs, r->vRdct);
    }
    ZavLegendeEintrag("v╬\\Rd,ct╬r", "%s", "Querkrafttragfähigkeit längs des krit. Rundschnittes");
    ZavZeilenVorschub(f, 0.5);

    // The resistance belongs to the perimeter at 1.5 d_m, while the load of a compact footing is
    // checked on the shorter one. The factor k makes up for this: 5.0 m against 4.0 m gives 1.25,
    // and 4.4 m against 4.0 m gives 1.10, raised to 1.20.
    if (r->Kompakt) {
        _ZavTxtZeile(f, "╬bErhöhung der Querkrafttragfähigkeit\n");
        if (ganzAusserhalb(r->Schnitt[0])) {
            // No part of the section at 1.5 d lies on the footing: u_crit/u_crit,red = 0, and k
            // takes its lower bound.
            _ZavTxtZeile(
                f,
                "Der Rundschnitt im Abstand 1.5╬/.╬rd╬\\m╬r liegt ganz außerhalb des Fundamentes (u╬\\crit╬r = 0),\n");
            _ZavTxtZeile(f, "k nimmt daher seinen Mindestwert an:  k = max{u╬\\crit╬r/u╬\\crit,red╬r, 1.2} = %.2f\n",
                         r->k);
        } else {
            _ZavTxtZeile(f, "k = max{u╬\\crit╬r/u╬\\crit,red╬r, 1.2} = %.2f\n", r->k);
        }
        _ZavTxtZeile(f, "v╬\\Rd,ct╬r = k╬/.╬rV╬\\Rd,ct╬r = %.2f kN/m\n", r->kvRdct);
        ZavZeilenVorschub(f, 0.5);
    }
}

namespace {

// Bold marker ('b') for the governing one of the static, dynamic and minimum area, regular ('r')
// for the others; the static area wins ties, then the dynamic one.
struct Marken {
    // The letters are put straight into the markup after ╬, so nothing but valid style letters may
    // be stored here.
    char statisch = 'r', dynamisch = 'r', minimum = 'r';
};

// The areas are compared at six decimals of a square metre, which is 0.01 cm2 and thus the last
// printed digit. Two figures that look equal in the list count as a tie. If the static area is not
// the largest, the dynamic one is compared with the minimum.
Marken marken(const DQM_SCHNITT& s) {
    const double a = RundeDezimal(s.Asw, 6), d = RundeDezimal(s.AswDyn, 6), m = RundeDezimal(s.AswMin, 6);
    Marken k;
    if (a >= d && a >= m)
        k.statisch = 'b';
    else if (d >= m)
        k.dynamisch = 'b';
    else
        k.minimum = 'b';
    return k;
}

std::string zelle(double flaeche) { return ZavZahlOderStriche(inCm2(flaeche), 5, 2); }

}  // namespace

// Writes the table of stirrup rows with its footnotes and, when the outer perimeter lies outside,
// the note that no more rows are needed. rows is the number of designed rows in R; for rows equal
// to 1 the array must hold a second entry, which is printed as an additional row.
double ZavBuegelreihen(FILE* f, int rows, const DQM_SCHNITT* R, double dsUsed, int legs, double /*dm*/, int outerState,
                       int plateKind) {
    if (!f) return 11.0;
    // Without an array the count is forced to zero, so the tests below never touch R and an empty
    // table with headings remains.
    if (!R) rows = 0;
    // The first row decides whether the dynamic columns exist for the whole table. The count is
    // tested first, which keeps R[0] from being read in an empty table.
    const bool dyn = rows >= 1 && std::fabs(R[0].vEddyn) >= kNull;
    // The left margin is restored from the shared state after the figure and at the end. The
    // caller must have stored it there before this table is printed.
    const double rand = DurchstZav().ListenRand;
    const char* const durchm = kDurchmesser;
    const int lit = ZavLiteraturNr(DurchstDIN1045_1Zitat());
    // The figure stands beside the table. The position is remembered first and taken up again
    // after drawing, so the table starts at the height where the figure began. With fewer than two
    // legs no figure is drawn.
    if (legs >= 2) {
        const int slot = ZavPositionMerken(f);
        ZavSetLinkerRand(f, rand + 14.0);
        ZavBildBuegelreihen(f, 2.5, 2.5, legs);
        ZavPositionZurueck(f, slot);
        ZavSetLinkerRand(f, rand);
    }
    std::fprintf(f, "#SHOWTABLE\n 0 0 0\n");
    // The number before the line break tells how many column positions follow, 5 with the dynamic
    // columns and 4 without. The headings and row texts below must be changed along with it.
    std::fprintf(f, dyn ? " 2 1 -1 -1 5\n 2.5 16.5 33.5 51.5 62.5\n" : " 2 1 -1 -1 4\n 2.5 16.5 33.5 44.5\n");
    std::fprintf(f, " ╬b╬\\Nr  Rundschnitt   aus Belastung   %sMindestbew      ╬r╬bgewählt╬r\n",
                 dyn ? "aus dynam.Belast. " : "");
    std::fprintf(f,
                 "  i    l╬\\w╬r     u╬\\╬r     v╬\\Ed╬r    erf A╬\\sw╬r%s   erf "
                 "A╬\\sw╬r     ╬r(%d-schnittig)╬r\n",
                 dyn ? "  v╬\\Ed,dyn╬r  erf A╬\\sw╬r" : "", legs);
    std::fprintf(f, "       cm     m     MN/m      cm╬/2╬r  %s     cm╬/2╬r           cm╬/2╬r \n",
                 dyn ? "   MN/m      cm╬/2╬r " : "");

    bool fuss1 = false, fuss2 = false, fuss3 = false;
    // No bars are shown if no diameter was found, if there are no rows or if the first row carries
    // a negative steel area. The negative value is the mark for a missing choice, and the first
    // row speaks for the whole table.
    const bool keineStaebe = !(dsUsed > 0.0) || rows < 1 || R[0].AsVorh < 0.0;
    if (rows < 1) {
        std::fprintf(f, "#END_OF_TEXT\n");
        ZavZeilenVorschub(f, -0.5);
    } else {
        // The bars of a row ("----" without a bar choice), in the row's style; a count that the
        // spacing limit made governing gets footnote 1.
        auto staebe = [&](std::string& z, const DQM_SCHNITT& s, const char* stil) {
            if (keineStaebe) {
                z += "        ----";
                return;
            }
            char t[200];
            std::snprintf(t, sizeof t, "  %s%3d %s%3.0f (%5.2f)╬r", stil, s.n, durchm, dsUsed * 1000.0,
                          inCm2(s.AsVorh));
            z += t;
            if (s.nMinMassg) {
                z += "╬r╬/1╬r";
                fuss1 = true;
            }
        };
        for (int i = 0; i < rows; ++i) {
            const DQM_SCHNITT& s = R[i];
            // The governing area is found for one row at a time, so the bold figure can change its
            // column from row to row.
            const Marken m = marken(s);
            std::string z;
            char t[200];
            std::snprintf(t, sizeof t, " %2d  %5.1f  %5.2f  %5.4f   ╬%c%5.2f╬r", i + 1, inCm(s.s), s.u, s.vEd * 0.001,
                          m.statisch, inCm2(s.Asw));
            z = t;
            // A required area below 0.01 cm2 would be printed as 0.00. Footnote 2 then explains
            // why the row is still listed; the blank in the other branch keeps the columns
            // aligned.
            if (RundeDezimal(inCm2(s.Asw), 2) < 0.01) {
                z += "╬r╬/2╬r";
                fuss2 = true;
            } else {
                z += " ";
            }
            // The two additional columns go between the static and the minimum area, in the same
            // order as the headings.
            if (dyn) {
                std::snprintf(t, sizeof t, "   %5.4f   ╬%c%s╬r", s.vEddyn * 0.001, m.dynamisch,
                              zelle(s.AswDyn).c_str());
                z += t;
            }
            std::snprintf(t, sizeof t, "     ╬%c%s╬r ", m.minimum, zelle(s.AswMin).c_str());
            z += t;
            staebe(z, s, "╬u╬b");
            std::fprintf(f, "%s\n", z.c_str());
        }
        // A single designed row is followed by a second one that carries just the minimum
        // reinforcement. It has no load of its own, so dashes stand in the load columns, and
        // footnote 3 gives the reason. The entry R[1] supplies its distance, length and bars.
        if (rows == 1) {
            const DQM_SCHNITT& s = R[1];
            std::string z;
            char t[200];
            std::snprintf(t, sizeof t, " %2d  %5.1f  %5.2f   -----    ---- ", 2, inCm(s.s), s.u);
            z = t;
            if (dyn) z += "    -----     ---";
            std::snprintf(t, sizeof t, "     ╬b%5.2f╬r╬/3╬r", inCm2(s.AswMin));
            z += t;
            staebe(z, s, "╬b");
            std::fprintf(f, "%s\n", z.c_str());
            fuss3 = true;
        }
        std::fprintf(f, "#END_OF_TEXT\n");
        ZavZeilenVorschub(f, -0.5);
    }

    // The footnotes are written after the table text is closed, and just for marks that were set
    // in the rows above. With none set, the line feeds are skipped as well.
    if (fuss1 || fuss2 || fuss3) {
        ZavZeilenVorschub(f, -0.8);
        if (fuss1)
            ZavHinweisZeile(f,
                            " ╬/1) Wegen der Begrenzung der Stababstände nach [%d] Bild 72 ist vorh "
                            "A╬\\sw╬r╬/ >> erf A╬\\sw╬r\n",
                            lit);
        if (fuss2)
            ZavHinweisZeile(f,
                            " ╬/2) für diesen Schnitt ist nach [%d] Gl.109 keine Bew. erf., aber "
                            "v╬\\Rd,ct,a╬r╬/ nach Gl.112 noch nicht ausreichend\n",
                            lit);
        if (fuss3) ZavHinweisZeile(f, " ╬/3) zweite Reihe mit Mindestbew. entsprechend [%d] Abschn.13.3.3 (7)\n", lit);
        ZavZeilenVorschub(f, 0.5);
    }

    // A state other than 0 means that the outer perimeter is not wholly on the slab or footing.
    // ZavAeussererRundschnitt prints no check for it then, so this note is the place where the
    // reader learns why.
    if (outerState != 0) {
        ZavPlatzReservieren(f, 3);
        if (plateKind == 2) {
            _ZavTxtZeile(f,
                         "Hinweis: Ein zugehöriger äußerer Rundschnitt zu Schnitt %d, liegt ganz oder "
                         "teilweise ausserhalb",
                         rows);
            _ZavTxtZeile(
                f, "         der Fundamentfläche %s es brauchen keine weiteren Bewehrungsreihen bemessen zu werden.",
                kPfeil);
            if (rows == 1)
                _ZavTxtZeile(f,
                             "         Konstruktiv wird aber eine zweite Reihe im Abstand l╬\\w,2╬r = "
                             "l╬\\w,1╬r+(a╬\\R╬r-l╬\\w,1╬r)/2 angeordnet.");
            // State 2 is the case where the outer perimeter leaves the footing on some sides and
            // stays on it elsewhere. The general note would be too broad there, so a
            // recommendation in bold follows.
            if (outerState == 2) {
                ZavZeilenVorschub(f, 0.5);
                ZavPlatzReservieren(f, 3);
                _ZavTxtZeile(f,
                             "╬bHinweis: Da der äußere Rundschnitt nicht an allen Fundamenträdern "
                             "ausserhalb liegt, wird");
                _ZavTxtZeile(f,
                             "╬b         empfohlen die Querkrafttragfähigkeit in den betroffenen "
                             "Schnittbereichen gesondert");
                _ZavTxtZeile(f, "╬b         nachzuweisen!");
            }
        } else {
            _ZavTxtZeile(f,
                         "Hinweis: Ein zugehöriger äußerer Rundschnitt zu Schnitt %d, liegt ausserhalb der "
                         "Verstärkung.",
                         rows);
            _ZavTxtZeile(f, "         %s es brauchen keine weiteren Bewehrungsreihen bemessen zu werden.", kPfeil);
            _ZavTxtZeile(f,
                         "         Konstruktiv wird aber eine zweite Reihe im Abstand s╬\\w╬r = "
                         "0.75╬/.╬rd╬\\m╬r angeordnet.");
        }
    }

    ZavLegendeEintrag("l╬\\w╬r", "%s", "Abstand von der Lasteinleitungsfläche");
    ZavLegendeEintrag("u", "%s", "maßgeb. Länge des Nachweisschn. der Bew. Reihe");
    ZavLegendeEintrag("v╬\\Ed╬r", "%s", "aufzunehmende Querkraft im Nachweisschn.");
    ZavLegendeEintrag("erf A╬\\sw╬r", "%s", "erf. Bügelbew. im Nachweisschn.");
    ZavLegendeEintrag("vorh A╬\\sw╬r", "%s", "gewählte Bügelbew. im Nachweisschn.");
    ZavSetLinkerRand(f, rand);
    ZAV_setFlags(f, 896);
    // The return value is 13.0 with the dynamic columns and 11.0 without them, the latter also for
    // a missing output file.
    return dyn ? 13.0 : 11.0;
}

// Checks the perimeter beyond the last reinforcement, where the slab must carry the load alone.
// Returns 1 if the resistance falls short and 0 otherwise; the caller turns the 1 into a failed
// check. rows names the last stirrup row, and 0 stands for bent-up bars, which have no row number.
int ZavAeussererRundschnitt(FILE* f, const DQM* p, const DQM_SCHNITT* a, int kind, int rows, double vRdcta,
                            const DQM_ERGEBNIS_NEU* r) {
    if (!f || !p || !a || !r) return 0;
    // The outer perimeter lies outside the loaded part, so there is nothing to check. The result
    // is 0 as in a passed check, and for stirrups the table has already printed its note.
    if (a->Status != 0) {
        ZavZeilenVorschub(f, 0.5);
        return 0;
    }
    const DurchstListeZustand& z = DurchstListe();
    const char* hs = z.Hoehe.c_str();
    const char* const kappa = kKappa;
    _ZavTxtZeile(f, "╬bNachweis des äußeren Rundschnittes");
    char t[200];
    if (rows != 0)
        std::snprintf(t, sizeof t, "(l╬\\w,%d╬r+1.5╬/.╬rd╬\\m%s╬r)", rows, hs);
    else
        std::snprintf(t, sizeof t, "(l╬\\w╬r+1.5╬/.╬rd╬\\m%s╬r)", hs);
    ZavRundschnittLaenge(f, p, a, kind, "a", t, 0);
    ZavLegendeEintrag("u╬\\a╬r", "%s", "maßgeb. Länge des äußeren Rundschnittes");

    // If the reduced factor equals beta at two decimals, the plain formula suffices. Otherwise the
    // reduction with growing distance is shown: beta = 1.40 and l_w = 2 d_m give 1.40/1.2 = 1.17,
    // while 4 d_m would give 1.00 and is raised to 1.10.
    if (RundeDezimal(r->beta - r->betaRed, 2) == 0.0) {
        _ZavTxtZeile(f, "v╬\\Ed,a╬r = %s╬/.╬rV╬\\Ed╬r/u╬\\a╬r = %.2f kN/m\n", kBeta, a->vEd);
    } else {
        _ZavTxtZeile(f, ZAV_BETA "╬\\red╬r = max{" ZAV_BETA "/(1+0.1╬/.╬rl╬\\w,%d╬r/d╬\\m╬r), 1.1} = %.2f\n", rows,
                     r->betaRed);
        // If load was split off to the shear ranges, the rest V_Ed,crit is the starting value. It
        // already contains beta, so it is multiplied by beta_red/beta; the column load in the
        // other branch takes beta_red directly.
        if (r->VEdQ > 0.001)
            _ZavTxtZeile(f, "v╬\\Ed,a╬r = " ZAV_BETA "╬\\red╬r/" ZAV_BETA "╬/.╬rV╬\\Ed,crit╬r/u╬\\a╬r = %.2f kN/m\n",
                         a->vEd);
        else
            _ZavTxtZeile(f, "v╬\\Ed,a╬r = %s╬\\red╬r╬/.╬rV╬\\Ed╬r/u╬\\a╬r = %.2f kN/m\n", kBeta, a->vEd);
    }

    std::string zeile;
    // The factor falls in a straight line with the distance: 1.25 d_m gives 1 - 0.29 * 1.25/3.5 =
    // 0.896, and 3.5 d_m gives 0.710. Beyond that the lower limit applies, as at 4 d_m, where
    // 0.669 is replaced by 0.71.
    if (rows != 0)
        std::snprintf(t, sizeof t, "%s╬\\a╬r = 1-0.29╬/.╬rl╬\\w,%d╬r/(3.5╬/.╬rd╬\\m%s╬r) = %.3f", kappa, rows, hs,
                      a->kappa);
    else
        std::snprintf(t, sizeof t, "%s╬\\a╬r = 1-0.29╬/.╬rl╬\\w╬r/(3.5╬/.╬rd╬\\m%s╬r) = %.3f", kappa, hs, a->kappa);
    zeile = t;
    std::string faktor;
    // Equal values mean that the limit did not take effect. The branch also settles which symbol
    // stands in the resistance formula below, so that it names the factor really used.
    if (std::fabs(a->kappaCal - a->kappa) < kNull) {
        std::snprintf(t, sizeof t, " %s 0.71\n", kGroesserGleich);
        faktor = format1("%s╬\\a╬r", kappa);
    } else {
        std::snprintf(t, sizeof t, " < 0.71\n %s %s╬\\a,cal╬r = 0.71╬r\n", kPfeil, kappa);
        faktor = format1("%s╬\\a,cal╬r", kappa);
    }
    zeile += t;
    _ZavTxtZeile(f, "%s", zeile.c_str());
    ZavLegendeEintragF("%s╬\\a╬r", "Beiwert zur Berücksichtigung des Übergangs zum Plattenbereich", kappa);

    int ergebnis = 0;
    // Both sides are rounded to the two decimals of the list before they are compared. A
    // resistance of 119.996 against a load of 120.004 is shown as 120.00 on both sides and passes.
    const double vR = RundeDezimal(vRdcta, 2), vE = RundeDezimal(a->vEd, 2);
    if (vR < vE) {
        _ZavTxtZeile(f,
                     "╬bv╬\\Rd,ct,a╬r╬b = %s╬/.╬r╬bv╬\\Rd,ct╬r╬b = %.2f kN/m < "
                     "v╬\\Ed,a╬r╬b\n",
                     faktor.c_str(), vRdcta);
        ergebnis = 1;
    } else {
        _ZavTxtZeile(f, "v╬\\Rd,ct,a╬r = %s╬/.╬rv╬\\Rd,ct╬r = %.2f kN/m %s v╬\\Ed,a╬r\n", faktor.c_str(), vRdcta,
                     kGroesserGleich);
    }
    ZavLegendeEintrag("v╬\\Rd,ct,a╬r", "%s", "Querkrafttragfähigkeit längs des äußeren Rundschnittes");
    ZavZeilenVorschub(f, 0.5);
    return ergebnis;
}

// Prints the upper bound that punching reinforcement cannot exceed, 1.5 times the resistance
// without it: 138 kN/m allow 207 kN/m.
void ZavVRdMax(FILE* f, double vRdmax) {
    if (!f) return;
    _ZavTxtZeile(f, "╬bMaximale Querkrafttragfähigkeit");
    _ZavTxtZeile(f, "v╬\\Rd,max╬r = 1.5╬/.╬rv╬\\Rd,ct╬r = %.2f kN/m\n", vRdmax);
    ZavLegendeEintrag("v╬\\Rd,max╬r", "%s", "max. Querkraftragf. bei Anordnung einer Durchstanzbew.");
    ZavZeilenVorschub(f, 0.5);
}

namespace {

// Bar-diameter line; faktor is the factor of d_m in the limit ("0.05" stirrups, "0.08" bent-up
// bars).
void stabdurchmesserZeile(FILE* f, const char* faktor, double dsMaxOption, double dsLimit, double dsUsed) {
    char t[160];
    // The sign shows whether the chosen maximum diameter respects the limit from the depth. With
    // the factor 0.05 and d_m = 0.20 m the limit is 10 mm, so an option of 12 mm prints > and one
    // of 10 mm prints the less-or-equal sign. Lengths are stored in metres and shown in
    // millimetres.
    if (RundeDezimal(dsLimit, 5) < RundeDezimal(dsMaxOption, 5)) {
        const std::string form = std::string("d╬\\s,max╬r > ") + faktor + "╬/.╬rd╬\\m╬r = %.1f mm";
        std::snprintf(t, sizeof t, form.c_str(), dsLimit * 1000.0);
    } else {
        const std::string form = std::string("d╬\\s,max╬r " ZAV_KLEINER_GLEICH " ") + faktor + "╬/.╬rd╬\\m╬r = %.1f mm";
        std::snprintf(t, sizeof t, form.c_str(), dsLimit * 1000.0);
    }
    // A used diameter of 0 means that no bar met the limit. The line then warns that the permitted
    // diameter lies below 6 mm instead of naming a choice.
    if (dsUsed > 0.0)
        _ZavTxtZeile(f, "%s  %s  gewählt d╬\\s╬r = %.0f mm\n", t, kPfeil, dsUsed * 1000.0);
    else
        _ZavTxtZeile(f, "%s  %s ╬bAchtung der zulässige Stabdurchmesser ist kleiner als %.0f mm !\n", t, kPfeil,
                     1000.0 * 0.006);
}

}  // namespace

void ZavStabdurchmesser(FILE* f, double dsMaxOption, double dsLimit, double dsUsed) {
    if (f) stabdurchmesserZeile(f, "0.05", dsMaxOption, dsLimit, dsUsed);
}

// Prints the minimum ratio for stirrups, which is 0.6 times the basic value. For f_ctm = 2.9 and
// f_yk = 500 the formula gives 0.6 * 0.16 * 2.9/500 = 0.00056. The two unnamed arguments have no
// influence.
void ZavMindestbewehrungsgrad(FILE* f, int lightweight, int, int, double rhoWmin) {
    if (!f) return;
    const char* const rho = kRho;
    // The line grows from pieces because format1 takes one symbol at a time. The factor for
    // lightweight concrete is added before the result, so the formula stays complete.
    std::string zeile = format1("%s╬\\w,min╬r = 0.6╬/.╬r", rho);
    zeile += format1("%s = 0.6╬/.╬r0.16╬/.╬rf╬\\ctm╬r/f╬\\yk╬r", rho);
    if (lightweight) zeile += format1("╬/.╬r%s╬\\1╬r", kEta);
    char t[40];
    std::snprintf(t, sizeof t, " = %.5f", rhoWmin);
    zeile += t;
    _ZavTxtZeile(f, "%s", zeile.c_str());
    const char* din = DurchstDIN1045_1Zitat();
    ZavLegendeQuelle(rho, "Grundwerte der Mindestbew. nach [%d], Tab.29", din);
    ZavLegendeQuelleF("%s╬\\w,min╬r", "Mindestbewehrungsgrad nach [%d] 13.3.3 (2)", rho, din);
    ZavLegendeQuelle("f╬\\ctm╬r", "Mittelwert der zentr. Zugfestigkeit des Betons nach [%d] Tab.9", din);
}

// Prints the design of bent-up bars on the single section at 0.5 d_m: static, dynamic and minimum
// area, followed by the chosen bars. The return value is 0 in either course; whether the check
// passes is decided afterwards at the outer perimeter.
int ZavSchraegstaebe(FILE* f, const DQM* p, const DQM_OPTION* o, const DQM_SCHNITT* s, int kind, double rhoWmin,
                     double dsLimit, double dsUsed) {
    if (!f || !p || !o || !s) return 0;
    const char* const alpha = kAlpha;
    const char* const gamma = kGamma;
    const char* const rho = kRho;
    const Marken m = marken(*s);
    const bool dyn = std::fabs(s->vEddyn) >= kNull;
    const DurchstListeZustand& z = DurchstListe();

    _ZavTxtZeile(f, "╬bBemessung für Schrägstäbe");
    const std::string abstand = format1("0.5╬/.╬rd╬\\m%s╬r", z.Hoehe.c_str());
    // The index is empty, so the length appears as plain u, the symbol used by the formulas that
    // follow.
    ZavRundschnittLaenge(f, p, s, kind, "", abstand.c_str(), 0);

    _ZavTxtZeile(f, "v╬\\Ed╬r = %s╬/.╬rV╬\\Ed╬r/u = %.2f kN/m\n", kBeta, s->vEd);
    // The part of the load above the resistance is carried by the inclined bars. For 300 and 200
    // kN/m, u = 2.0 m, an angle of 45 degrees and 43.5 kN/cm2 this is 200/(1.3 * 0.707 * 43.5) =
    // 5.00 cm2.
    _ZavTxtZeile(f,
                 "erf A╬\\sw╬r = "
                 "(v╬\\Ed╬r-v╬\\Rd,ct╬r)╬/.╬ru/(1.3╬/.╬rsin(%s)╬/.╬rf╬\\yk╬r/"
                 "%s╬\\s╬r) = ╬%c%.2f╬r cm╬/2╬r",
                 alpha, gamma, m.statisch, inCm2(s->Asw));
    if (dyn) {
        char t[200];
        std::snprintf(t, sizeof t, "v╬\\Ed,dyn╬r = %s╬/.╬rV╬\\Ed,dyn╬r/u = %.2f kN/m", kBeta, s->vEddyn);
        // A dynamic area that rounds to zero means the dynamic load stays within the resistance.
        // The load and the conclusion then share one line, which is why the text in t has no line
        // end of its own.
        if (RundeDezimal(s->AswDyn, 6) != 0.0) {
            _ZavTxtZeile(f, "%s\n", t);
            _ZavTxtZeile(f,
                         "erf A╬\\sw,dyn╬r = "
                         "(v╬\\Ed,dyn╬r-v╬\\Rd,ct╬r)╬/.╬ru/(1.3╬/.╬rsin(%s)╬/"
                         ".╬r" ZAV_DELTA_GROSS "%s╬\\sw╬r) =╬%c%.2f╬r cm╬/2╬r",
                         alpha, kSigma, m.dynamisch, inCm2(s->AswDyn));
        } else {
            _ZavTxtZeile(f, "%s %s v╬\\rd,ct╬r %s dynam. Belastung nicht maßgebend", t, kKleinerGleich, kPfeil);
        }
    }
    const std::string eta1 = p->Beton.Leichtbeton ? format1("╬/.╬r%s╬\\1╬r", kEta) : std::string();
    _ZavTxtZeile(f, "min %s╬\\w╬r = 0.16╬/.╬rf╬\\ctm╬r/f╬\\yk╬r%s = %.5f\n", rho, eta1.c_str(), rhoWmin);
    // Unlike the required area, this one does not depend on the load. A ratio of 0.00093, d_m =
    // 0.20 m, u = 2.0 m and 45 degrees give about 5.25 cm2, which would outweigh 5.00 cm2 of
    // static steel and be printed in bold.
    _ZavTxtZeile(f,
                 "min A╬\\sw╬r = min %s╬\\w╬r╬/.╬rd╬\\m╬r╬/.╬ru/sin(%s) = "
                 "╬%c%.2f╬r cm╬/2╬r",
                 rho, alpha, m.minimum, inCm2(s->AswMin));
    // A negative area marks that no bars were chosen; the lines for diameter and selection are
    // then left out.
    if (s->AsVorh >= 0.0) {
        stabdurchmesserZeile(f, "0.08", o->dsMax, dsLimit, dsUsed);
        _ZavTxtZeile(f,
                     "Gewählt: ╬bvorh A╬\\sw╬r╬b = ╬u%d %s %.0f╬r╬b╬u (%.2f "
                     "cm╬/2╬r╬b╬u)╬r╬b╬u",
                     s->n, kDurchmesser, dsUsed * 1000.0, inCm2(s->AsVorh));
    }
    ZavZeilenVorschub(f, 0.5);
    return 0;
}

namespace {

// How a punching check fails: the verdict at its end and the summary's point.
struct Versagen {
    // The two texts of a pair describe the same failure. The first goes into the list, the second
    // is returned to the caller. The constants below live as long as the program, so functions may
    // return pointers to them.
    const char* urteil;
    const char* zusammenfassung;
};
constexpr Versagen kLasteinleitungZuGross{"Der Nachweis kann nicht geführt werden.",
                                          "Durchstanznachweis konnte nicht geführt werden."};
constexpr Versagen kVRdMaxUeberschritten{
    "Nachweis gegen Durchstanzen nicht eingehalten, maximale Querkrafttragfähigkeit überschritten.",
    "Nachweis gegen Durchstanzen nicht erbracht, maximale Querkrafttragfähigkeit überschritten."};
constexpr Versagen kAussenUeberschritten{
    "Nachweis gegen Durchstanzen nicht eingehalten, Querkrafttragfähigkeit längs des äußeren Rundschnittes "
    "überschritten.",
    "Nachweis gegen Durchstanzen nicht erbracht, Querkrafttragfähigkeit längs des äußeren Rundschnittes "
    "überschritten."};

// Closes a failed check: the margin is set back first, because the preceding output may have moved
// it, then the verdict is printed. The return value becomes the result of the whole routine.
std::string nichtEingehalten(FILE* f, double rand, const Versagen& v) {
    ZavSetLinkerRand(f, rand);
    ZavZeilenVorschub(f, 0.3);
    ZavDurchstanzNichtEingehalten(f, v.urteil);
    return v.zusammenfassung;
}

// Builds the multiplication sign and symbol for an optional factor, or an empty text for a factor
// of 1. It uses the same band as the lines in which the factors were introduced, so a factor
// without an explanation does not turn up here.
std::string einschub(double wert, const char* symbol, const char* index) {
    if (wert > 0.99999 && wert < 1.00001) return std::string();
    return format1((std::string("╬/.╬r%s╬\\") + index + "╬r").c_str(), symbol);
}

// Required ratio line; formB is the form of the v_Rd,max step.
void verhaeltnisZeile(FILE* f, const DQM_ERGEBNIS_NEU& r, bool formB, double wert) {
    const char* const rho = kRho;
    const char* const kappa = kKappa;
    const std::string e1 = einschub(r.eta1, kEta, "1");
    const std::string es = einschub(r.Stahlfaktor, kAlpha, "s");
    const bool sigma = std::fabs(r.sigmacd) >= kNull;
    const std::string grund = Durchstanz().Ausgabe2008 ? "0.21/" ZAV_GAMMA "╬\\c╬r" : "0.14";
    std::string form;
    if (!formB) {
        const char* k = r.Kompakt ? "/k" : "";
        if (sigma)
            form = std::string("%s╬\\l,erf╬r = [((v╬\\Ed╬r") + k + "/d╬\\m╬r)+0.12" + kSigma + "╬\\cd╬r)/(" + grund +
                   "%s%s╬/.╬r%s)]╬/3╬r/(100╬/.╬rf╬\\ck╬r) = %.5f\n";
        else
            form = std::string("%s╬\\l,erf╬r = [(v╬\\Ed╬r") + k + "/d╬\\m╬r)/(" + grund +
                   "%s%s╬/.╬r%s)]╬/3╬r/(100╬/.╬rf╬\\ck╬r) = %.5f\n";
    } else if (sigma) {
        form = std::string("%s╬\\l,erf╬r = [((v╬\\Ed╬r/(1.5╬/.╬rd╬\\m╬r))+0.12") + kSigma + "╬\\cd╬r)/(" + grund +
               "%s%s╬/.╬r%s)]╬/3╬r/(100╬/.╬rf╬\\ck╬r) = %.5f\n";
    } else {
        form = std::string("%s╬\\l,erf╬r = [(v╬\\Ed╬r/d╬\\m╬r)/(1.5╬/.╬r") + grund +
               "%s%s╬/.╬r%s)]╬/3╬r/(100╬/.╬rf╬\\ck╬r) = %.5f\n";
    }
    char t[400];
    std::snprintf(t, sizeof t, form.c_str(), rho, e1.c_str(), es.c_str(), kappa, wert);
    _ZavTxtZeile(f, "%s", t);
}

// Required longitudinal reinforcement lines.
void bewehrungsZeilen(FILE* f, const DQM* p, const DQM_OPTION* o, const DQM_ERGEBNIS_NEU& first,
                      const DQM_ERGEBNIS_NEU& r, bool formB) {
    const char* const rho = kRho;
    const char* hs = DurchstListe().Hoehe.c_str();
    // The record holds two sets of additional steel: one that makes reinforcement against punching
    // unnecessary and one that lifts v_Rd,max up to the load. formB chooses the set, and the ratio
    // printed before must come from the same one.
    const double dAs = formB ? r.dAsMax : r.dAs;
    const double dAsx = formB ? r.dAsxMax : r.dAsx;
    const double dAsy = formB ? r.dAsyMax : r.dAsy;
    // Slabs show the total per metre, not the addition: the mean of both existing directions plus
    // the increase. With 10 and 12 cm2/m and an increase of 2.5 the line reads 13.50 cm2/m.
    if (p->Plattenart != 2) {
        _ZavTxtZeile(f, "a╬\\s,erf╬r = ╬b%.2f╬r cm╬/2╬r/m (je Richtung)\n", inCm2((o->asx + o->asy) / 2.0 + dAs));
        ZavLegendeEintrag("a╬\\s,erf╬r", "%s", "erforderliche Längsbew. inkl. vorh. Bew.(je Richtung)");
        return;
    }
    const char* legende = "zusätzlich zur vorh. Biegebew. im krit. Rundschnitt erf. Längsbew.";
    BEWWAHLPOS* pos = Durchstanz().Positionen;
    if (formB) {
        _ZavTxtZeile(f,
                     "erf dA╬\\s,x,crit╬r = %s╬\\l,erf╬r╬/.╬rb╬\\y,crit╬r╬/.╬rd╬\\m%s╬r - "
                     "vorh A╬\\s,x,crit╬r = ╬b%.1f cm╬/2",
                     rho, hs, inCm2(dAsx));
        _ZavTxtZeile(f,
                     "erf dA╬\\s,y,crit╬r = %s╬\\l,erf╬r╬/.╬rb╬\\x,crit╬r╬/.╬rd╬\\m%s╬r - "
                     "vorh A╬\\s,y,crit╬r = ╬b%.1f cm╬/2",
                     rho, hs, inCm2(dAsy));
        ZavLegendeEintrag("erf dA╬\\s,x,crit╬r/dA╬\\s,y,crit╬r", "%s", legende);
        // Without a position table the bar choice is left out and the required areas stand alone.
        // The choices for the two purposes begin at different places in the table, so they do not
        // overwrite each other.
        if (pos) ZavBEWWAHLPOS_Gewaehlt(f, p->Stahl.Name.c_str(), 2, pos + DQM_POS_LAENGS_MAX_X);
        return;
    }
    if (p->Art[0] == 2 || p->Art[0] == 4) {
        const std::string text = first.Kompakt ? std::string("a╬\\crit,red╬r") : format1("1.5╬/.╬rd╬\\m%s╬r", hs);
        const char* tx = text.c_str();
        // A wall end is widened by the distance on both long sides but just at its free end in the
        // other direction, hence the factor 2 in one width and not in the other. The widths come
        // from first, the main record of the check.
        auto breiteY = [&] { _ZavTxtZeile(f, "b╬\\crit,y╬r = b╬\\1╬r +2╬/.╬r%s = %.1f cm\n", tx, inCm(first.bycrit)); };
        auto breiteX = [&] { _ZavTxtZeile(f, "b╬\\crit,x╬r = a╬\\1╬r +  %s = %.1f cm\n", tx, inCm(first.bxcrit)); };
        // The ratio rests on the product of both directions. If one needs no addition, the other
        // must bring the product up alone, so the square of the required value is divided by the
        // steel of the unchanged direction. For 12 required and 10 present both ways: 144/10 - 10
        // = 4.4 cm2/m.
        if (RundeDezimal(dAsy, 8) == 0.0) {
            breiteY();
            _ZavTxtZeile(f,
                         "erf dA╬\\s,crit,x╬r = ((%s╬\\l,erf╬r╬/.╬r%s)╬/2╬r/vorh "
                         "a╬\\s,u,y╬r-vorh a╬\\s,u,x╬r)╬/.╬rb╬\\crit,y╬r = %.1f cm╬/2",
                         rho, tx, inCm2(dAsx));
        } else if (RundeDezimal(dAsx, 8) == 0.0) {
            breiteX();
            _ZavTxtZeile(f,
                         "erf dA╬\\s,crit,y╬r = ((%s╬\\l,erf╬r╬/.╬r%s)╬/2╬r/vorh "
                         "a╬\\s,u,x╬r-vorh a╬\\s,u,y╬r)╬/.╬rb╬\\crit,x╬r = %.1f cm╬/2",
                         rho, tx, inCm2(dAsy));
        } else {
            // Both directions get an addition here, so the required value is compared with the
            // steel of one direction at a time and both widths are needed.
            breiteX();
            breiteY();
            _ZavTxtZeile(f,
                         "erf dA╬\\s,crit,x╬r = (%s╬\\l,erf╬r╬/.╬r%s - vorh "
                         "a╬\\s,u,x╬r)╬/.╬rb╬\\crit,y╬r = %.1f cm╬/2",
                         rho, tx, inCm2(dAsx));
            _ZavTxtZeile(f,
                         "erf dA╬\\s,crit,y╬r = (%s╬\\l,erf╬r╬/.╬r%s - vorh "
                         "a╬\\s,u,y╬r)╬/.╬rb╬\\crit,x╬r = %.1f cm╬/2",
                         rho, tx, inCm2(dAsy));
        }
        ZavLegendeEintrag("b╬\\crit,x╬r/b╬\\crit,y╬r", "%s",
                          "Abmessung des krit. Rundschnittes in den Bew. Richtungen");
    } else {
        _ZavTxtZeile(f,
                     "erf dA╬\\s,crit,x╬r = %s╬\\l,erf╬r╬/.╬rb╬\\y,crit╬r╬/.╬rd╬\\m%s╬r - "
                     "vorh A╬\\s,x,crit╬r = %.1f cm╬/2",
                     rho, hs, inCm2(dAsx));
        _ZavTxtZeile(f,
                     "erf dA╬\\s,crit,y╬r = %s╬\\l,erf╬r╬/.╬rb╬\\x,crit╬r╬/.╬rd╬\\m%s╬r - "
                     "vorh A╬\\s,y,crit╬r = %.1f cm╬/2",
                     rho, hs, inCm2(dAsy));
    }
    ZavLegendeEintrag("erf dA╬\\s,crit╬r", "%s", legende);
    if (pos) ZavBEWWAHLPOS_Gewaehlt(f, p->Stahl.Name.c_str(), 2, pos + DQM_POS_LAENGS_X);
}

// The resistance with the longitudinal reinforcement that lets v_Rd,max suffice: the stirrup rows
// (or bent-up bars) and the outer perimeter are designed with it in place of the v_Rd,ct above,
// so the list gives it before them.
void erhoehteTragfaehigkeit(FILE* f, const DQM_ERGEBNIS_NEU& r) {
    const char* const rho = kRho;
    const char* const kappa = kKappa;
    const std::string e1 = einschub(r.eta1, kEta, "1");
    const std::string es = einschub(r.Stahlfaktor, kAlpha, "s");
    const std::string grund = Durchstanz().Ausgabe2008 ? "0.21/" ZAV_GAMMA "╬\\c╬r" : "0.14";
    const char* hs = DurchstListe().Hoehe.c_str();
    _ZavTxtZeile(f, "Für die Durchstanzbewehrung und den äußeren Rundschnitt gilt mit %s╬\\l,erf╬r:", rho);
    std::string form;
    if (std::fabs(r.sigmacd) >= kNull)
        form = "v╬\\Rd,ct╬r = [" + grund + "%s%s╬/.╬r%s╬/.╬r(100╬/.╬r%s╬\\l,erf╬r╬/.╬rf╬\\ck╬r)╬/1/3╬r-0.12" + kSigma +
               "╬\\cd╬r]╬/.╬rd╬\\m%s╬r = %.2f kN/m\n";
    else
        form = "v╬\\Rd,ct╬r = " + grund +
               "%s%s╬/.╬r%s╬/.╬r(100╬/.╬r%s╬\\l,erf╬r╬/.╬rf╬\\ck╬r)╬/1/3╬r╬/.╬rd╬\\m%s╬r = %.2f kN/m\n";
    // The finished line is written through %s, not used as a pattern again. The arguments must
    // match both forms above, which differ just in the stress term.
    char t[400];
    std::snprintf(t, sizeof t, form.c_str(), e1.c_str(), es.c_str(), kappa, rho, hs, r.vRdctMax);
    _ZavTxtZeile(f, "%s", t);
}

// The maximum resistance is printed first for both results in which the plain resistance and
// longitudinal steel do not settle the check.
void vRdMaxKopf(FILE* f, const DQM_ERGEBNIS_NEU& r) {
    ZavVRdMax(f, r.vRdmax);
    ZavZeilenVorschub(f, 0.5);
}

// Verdict and reinforcement of one pass; null when the pass passed, else how it failed.
const Versagen* urteil(FILE* f, double rand, const DQM* p, const DQM_OPTION* o, const DQM_ERGEBNIS_NEU& first,
                       const DQM_ERGEBNIS_NEU& r) {
    // The calculation has already sorted the result: 0 passes as it is, 1 passes with more
    // longitudinal steel, 2 needs punching reinforcement and 3 exceeds the maximum resistance. The
    // printed relations are not tested again here.
    switch (r.Status) {
    case 0:
        ZavZeilenVorschub(f, 0.5);
        _ZavTxtZeile(f,
                     "╬bv╬\\Rd,ct╬r╬b %s v╬\\Ed,crit╬r╬b %s ╬_keine╬r╬b zusätzliche "
                     "Bewehrung erforderlich\n",
                     kGroesserGleich, kPfeil);
        ZavZeilenVorschub(f, 1.0);
        return nullptr;
    case 1:
        ZavZeilenVorschub(f, 0.5);
        _ZavTxtZeile(f, "╬bv╬\\Rd,ct╬r╬b < v╬\\Ed,crit╬r╬b ╬b%s ╬_Erhöhung der Längsbewehrung\n", kPfeil);
        ZavZeilenVorschub(f, 1.0);
        _ZavTxtZeile(f, "╬bErforderliche Längsbewehrung im krit. Rundschnitt um v╬\\Rd,ct╬r╬b einzuhalten\n");
        verhaeltnisZeile(f, r, false, r.rhoLerf);
        bewehrungsZeilen(f, p, o, first, r, false);
        ZavZeilenVorschub(f, 0.5);
        // More longitudinal steel is a requirement that can be met, so this result counts as
        // passed although the present steel is not enough.
        return nullptr;
    case 2: {
        vRdMaxKopf(f, r);
        // An additional area above zero means that even v_Rd,max is too small at first. The
        // longitudinal steel is then raised as well, and the higher resistance is printed before
        // the tables that are based on it.
        if (r.dAsMax > 0.0) {
            _ZavTxtZeile(f,
                         "╬bv╬\\Rd,max╬r╬b < v╬\\Ed,crit╬r╬b ╬b%s ╬_Erhöhung der "
                         "Längsbewehrung",
                         kPfeil);
            _ZavTxtZeile(f, "                       ╬b╬_und Durchstanzbewehrung erforderlich\n");
            ZavZeilenVorschub(f, 1.0);
            _ZavTxtZeile(f, "╬bErforderliche Längsbewehrung um v╬\\Rd,max╬r╬b einzuhalten\n");
            verhaeltnisZeile(f, r, true, r.rhoLerfMax);
            bewehrungsZeilen(f, p, o, first, r, true);
            ZavZeilenVorschub(f, 0.5);
            erhoehteTragfaehigkeit(f, r);
            ZavZeilenVorschub(f, 0.5);
        } else {
            _ZavTxtZeile(f,
                         "╬bv╬\\Rd,ct╬r╬b %s v╬\\Ed,crit╬r╬b %s v╬\\Rd,max╬r╬b %s "
                         "╬_Durchstanzbewehrung erforderlich\n",
                         kKleinerGleich, kKleinerGleich, kPfeil);
            ZavZeilenVorschub(f, 1.0);
        }
        ZavSetLinkerRand(f, rand);
        // Bent-up bars have one section and no table. The outer perimeter is therefore checked
        // with row number 0 and with the outer section and resistance kept for this type of bar.
        if (o->BewArt == 1) {
            ZavSchraegstaebe(f, p, o, &r.Schraeg, r.Art, r.rhoWmin, r.dsGrenz, r.ds);
            return ZavAeussererRundschnitt(f, p, &r.SchraegAussen, r.Art, 0, r.vRdcta, &r) == 0
                       ? nullptr
                       : &kAussenUeberschritten;
        }
        // Space is reserved before the heading so that it is not parted from the lines that belong
        // to it.
        ZAV_reserveSpaceCM(f, 4.0);
        _ZavTxtZeile(f, "╬bErmittlung einer Durchstanzbewehrung aus Bügelreihen\n");
        ZavHinweisZeile(f, "Hinweis: die gewählte Bew. ist jeweils gleichmäßig im Schnitt zu verteilen");
        ZavZeilenVorschub(f, 0.3);
        if (o->ErsteReiheRegel == 2)
            _ZavTxtZeile(f,
                         "gewählter Abstand für die erste Bewehrungsreihe:  l╬\\w1╬r = "
                         "%.2f╬/.╬rd╬\\m╬r (Benutzervorgabe)\n",
                         o->ErsteReiheFaktor);
        ZavMindestbewehrungsgrad(f, p->Beton.Leichtbeton, 0, 0, r.rhoWmin);
        ZavStabdurchmesser(f, o->dsMax, r.dsGrenz, r.ds);
        ZavZeilenVorschub(f, 0.3);
        // The upper bound is one less than the length of the array, which leaves an entry after
        // the last row. With one designed row the table reads exactly this entry, R[1], for the
        // constructive second row.
        const int rows = std::clamp(r.nReihen, 0, DQM_MAX_BUEGELREIHEN - 1);
        ZavBuegelreihen(f, rows, r.Reihe, r.ds, o->Schnitte, p->dm, r.Aussen.Status, p->Plattenart);
        // Stirrups pass only when the outer perimeter needs no further reinforcement.
        return ZavAeussererRundschnitt(f, p, &r.Aussen, r.Art, rows, r.vRdctAussen, &r) == 0 ? nullptr
                                                                                             : &kAussenUeberschritten;
    }
    case 3:
        vRdMaxKopf(f, r);
        _ZavTxtZeile(f,
                     "╬bv╬\\Rd,max╬r╬b < v╬\\Ed,crit╬r╬b %s ╬_maximale "
                     "Querkrafttragfähigkeit überschritten!\n",
                     kPfeil);
        ZavZeilenVorschub(f, 0.5);
        return &kVRdMaxUeberschritten;
    default:
        return nullptr;
    }
}

}  // namespace

void ZavDurchstanzNichtEingehalten(FILE* f, const char* text) {
    if (f) _ZavTxtZeile(f, "╬b%s %s", kPfeil, text);
}

// Prints the whole check and returns an empty text when it passed, otherwise the sentence for the
// summary. A null argument ends the routine before any output, also with an empty text. result is
// the main record; a strengthened column can have a second one, found through Link.
std::string ZavDurchstanzenDIN1045neu(FILE* f, double rand, const DQM* p, const DQM_LAST* L, const DQM_OPTION* o,
                                      const DQM_ERGEBNIS_NEU* result) {
    if (!f || !p || !L || !o || !result) return std::string();
    // ZavBuegelreihen does not receive the margin as an argument but reads it from this shared
    // place, so it must be stored before the first table.
    DurchstZav().ListenRand = rand;
    std::fflush(f);
    ZAV_setLayout(f, 4115);
    ZAV_setFlags(f, 896);
    ZavSetLinkerRand(f, rand);
    ZAV_setYPositionCM(f, 1, -0.4);
    // A previous check can leave ",ex" and the label for the external case behind. Without this
    // reset they would appear in the formulas of a column that has no strengthening.
    DurchstListeZuruecksetzen();
    DurchstListeZustand& z = DurchstListe();
    bool zweiFaelle = false;
    const DQM_ERGEBNIS_NEU* cur = result;
    const char* const le = kKleinerGleich;

    if (p->Verstaerkung[0] != 0) {
        _ZavTxtZeile(f, "╬bLasteinleitungsfläche\n");
        // The limit of 1.5 times the strengthening's height decides between one and two cases. A
        // height of 20 cm gives 30 cm: a projection of 25 cm is treated as part of the column, one
        // of 35 cm calls for two checks.
        const double h15 = 1.5 * p->hs[0];
        if (p->Verstaerkung[0] == 2) {
            if (p->lsx[0] > h15) {
                _ZavTxtZeile(f, "l╬\\H╬r > 1.5╬/.╬rh╬\\H╬r = %.1f cm\n", inCm(h15));
                zweiFaelle = true;
            } else {
                _ZavTxtZeile(f, "l╬\\H╬r %s 1.5╬/.╬rh╬\\H╬r = %.1f cm\n", le, inCm(h15));
                _ZavTxtZeile(f, "d╬\\St,cal╬r = d╬\\St╬r + 2╬/.╬rl╬\\H╬r = %.1f cm\n", inCm(result->a));
                // The enlarged round area must not exceed 3.5 d_m. A 30 cm column with a
                // projection of 25 cm has 80 cm, and d_m = 20 cm permits 70 cm, so the check ends
                // here before perimeter or figure are printed. The small addition lets an exact
                // 3.5 d_m pass.
                if (3.5 * p->dm + kNull < result->a) {
                    ZavZeilenVorschub(f, 1.0);
                    _ZavTxtZeile(f, "╬bd╬\\St,cal╬r╬b > 3.5╬/.╬r╬bd╬\\m╬r╬b\n");
                    _ZavTxtZeile(f,
                                 "╬b%s Durchmesser der Lasteinleitungsfläche größer als nach [%d], Abschn. "
                                 "10.5.2, zulässig!\n",
                                 kPfeil, ZavLiteraturNr(DurchstDIN1045_1Zitat()));
                    return nichtEingehalten(f, rand, kLasteinleitungZuGross);
                }
            }
        } else {
            // Both directions must keep the limit for the strengthening to count as part of the
            // column. If one of them exceeds it, two cases are needed.
            const bool xIn = p->lsx[0] <= h15, yIn = p->lsy[0] <= h15;
            const std::string tx =
                xIn ? format1("l╬\\H,x╬r %s 1.5╬/.╬rh╬\\H╬r", le) : std::string("l╬\\H,x╬r > 1.5╬/.╬rh╬\\H╬r");
            const std::string ty =
                yIn ? format1("l╬\\H,y╬r %s 1.5╬/.╬rh╬\\H╬r", le) : std::string("l╬\\H,y╬r > 1.5╬/.╬rh╬\\H╬r");
            _ZavTxtZeile(f, "%s = %.1f cm\n", tx.c_str(), inCm(h15));
            _ZavTxtZeile(f, "%s = %.1f cm\n", ty.c_str(), inCm(h15));
            ZavLegendeEintrag("l╬\\H,x╬r,l╬\\H,y╬r", "%s", "Abstand Stützenrand/Verstärkungsrand");
            ZavLegendeEintrag("h╬\\H╬r", "%s", "Verstärkungshöhe");
            if (xIn && yIn) {
                _ZavTxtZeile(f, "c╬\\x,cal╬r = c╬\\x╬r + 2╬/.╬rl╬\\H,x╬r = %.1f cm\n", inCm(result->a));
                _ZavTxtZeile(f, "c╬\\y,cal╬r = c╬\\y╬r + 2╬/.╬rl╬\\H,y╬r = %.1f cm\n", inCm(result->b));
                // From here on the formulas name the enlarged sides, c_x,cal and c_y,cal, because
                // the perimeter is computed with them.
                z.Abmessung = ",cal";
                ZavLegendeEintrag("c╬\\x╬r,c╬\\y╬r", "%s", "maßgeb. Abmessungen der Lasteinleitungsfläche");
            } else {
                zweiFaelle = true;
            }
        }
        if (zweiFaelle) _ZavTxtZeile(f, "%s Fallunterscheidung für kritischen Runschnitt\n", kPfeil);
        ZavZeilenVorschub(f, 0.5);
        // Case A needs the strengthening record; without one the case distinction cannot be printed.
        if (zweiFaelle && result->Link <= 0) zweiFaelle = false;
        if (zweiFaelle) {
            // Link is the distance from the main record to that of the internal case within the
            // same array. It must be positive, which the line before the branch has secured.
            cur = result + result->Link;
            // Set before the first pass, so that perimeters, depths and headings of case A carry
            // the index for the internal section.
            z.Abmessung = z.Hoehe = ",in";
            z.Fall = "(intern)";
            ZavZeilenVorschub(f, 0.5);
            ZAV_reserveSpaceCM(f, 7.75);
            _ZavTxtZeile(f, "╬bFALL A: ╬_Durchstanzen der Stütze durch die Verstärkung");
            ZavZeilenVorschub(f, 0.25);
            if (p->Verstaerkung[0] == 2)
                _ZavTxtZeile(f, "d╬\\St,in╬r = %.1f cm   d╬\\m,in╬r = %.1f cm\n", inCm(cur->a),
                             inCm(cur->Schnitt[0].d));
            else
                _ZavTxtZeile(f, "c╬\\x,in╬r = %5.1f cm   c╬\\y,in╬r = %5.1f cm   d╬\\m,in╬r = %4.1f cm\n", inCm(cur->a),
                             inCm(cur->b), inCm(cur->Schnitt[0].d));
            ZavZeilenVorschub(f, 0.75);
        }
    }

    // A case that fails fails the check, whichever of the two it is.
    const Versagen* versagen = nullptr;
    // Runs once for a plain check and twice for a strengthened column, first through the
    // strengthening and then through the slab. cur points to the record of the current pass.
    for (int pass = 0;; ++pass) {
        ZAV_reserveSpaceCM(f, 7.0);
        // The figure is drawn first at the right, and the text then starts again at the remembered
        // height beside it. slot marks this height, slot2 the end of the figure.
        const int slot = ZavPositionMerken(f);
        ZAV_setYPositionCM(f, 1, -0.7);
        ZavSetLinkerRand(f, rand + 11.7);
        const DQM_SCHNITT& massg = cur->Kompakt ? cur->Schnitt[2] : cur->Schnitt[0];
        bool aussen = massg.Status != 0;
        int single = 1;
        // With punching reinforcement the figure may show more than one perimeter, unless the
        // governing one lies outside. If the maximum resistance is exceeded, the outside mark is
        // cleared, so that case A is not skipped and the failure is reported.
        if (cur->Status == 2)
            single = aussen ? 1 : 0;
        else if (cur->Status == 3)
            aussen = false;
        ZavNachweisschnitte(f, p, o, cur, single);
        ZavSetLinkerRand(f, rand);
        const int slot2 = ZavPositionMerken(f);
        ZavPositionZurueck(f, slot);
        // Only case A can be dropped for this reason, because zweiFaelle is already false in the
        // second pass. After the two lines the position returns to the end of the figure, so that
        // following output does not run into it.
        if (zweiFaelle && aussen) {
            _ZavTxtZeile(f, "╬bDer kritische Rundschnitt liegt außerhalb der Verstärkung.");
            ZavZeilenVorschub(f, 0.5);
            _ZavTxtZeile(f, "╬b%s FALL A nicht maßgebend.", kPfeil);
            ZavPositionZurueck(f, slot2);
        } else {
            // The position below the figure is not needed when the full text is printed, so its
            // slot is given back.
            ZavPositionFreigeben(slot2);
            if (o->BetaMethode == 2) ZavBeiwertBeta(f, p, L, cur);
            ZavKritischerRundschnitt(f, p, L, o, cur);
            ZavTragfaehigkeitOhneBewehrung(f, p, o, L, cur);
            const Versagen* v = urteil(f, rand, p, o, *result, *cur);
            // The first failure is kept and the second case is still printed in full. If both
            // cases fail, the final verdict names that of case A.
            if (!versagen) versagen = v;
        }
        ZavZwischenbereiche(f, pass == 0 ? 0 : 2);
        ZavZwischenbereiche(f, pass == 0 ? 1 : 3);
        // Clearing the flag right after the test makes the second pass the last one. It also has
        // to happen before that pass so that case B cannot be skipped as not governing.
        if (!zweiFaelle) break;
        zweiFaelle = false;
        z.Fall = "(extern)";
        z.Abmessung = z.Hoehe = ",ex";
        ZavZeilenVorschub(f, 0.75);
        ZAV_reserveSpaceCM(f, 7.75);
        _ZavTxtZeile(f, "╬bFALL B: ╬_Durchstanzen der Verstärkung durch die Platte");
        ZavZeilenVorschub(f, 0.25);
        if (p->Verstaerkung[0] == 2)
            _ZavTxtZeile(f, "d╬\\St,ex╬r = %.1f cm   d╬\\m,ex╬r = %.1f cm\n", inCm(result->a),
                         inCm(result->Schnitt[0].d));
        else
            _ZavTxtZeile(f, "c╬\\x,ex╬r = %5.1f cm   c╬\\y,ex╬r = %5.1f cm   d╬\\m,ex╬r = %4.1f cm\n", inCm(result->a),
                         inCm(result->b), inCm(result->Schnitt[0].d));
        ZavZeilenVorschub(f, 0.75);
        cur = result;
    }

    // cur equals result here whether one or two passes were run, so the minimum reinforcement
    // belongs to the main record. It is left out after a failed check.
    if (o->SpannweitenDrucken && !versagen) {
        ZAV_setYPositionCM(f, 4, -0.2);
        ZavSetLinkerRand(f, rand);
        ZAV_setFlags(f, 896);
        ZavMindestlaengsbewehrung(f, p->Plattenart, p->Lage[0], &cur->Mindest);
    }
    // The note on edge reinforcement concerns slabs, not footings, and leaves out the kinds 2 and
    // 3. One edge distance up to d_m is enough: with d_m = 0.20 m an r_x of 0.15 m triggers it
    // even if r_y is large.
    if (p->Plattenart != 2 && p->Art[0] != 2 && p->Art[0] != 3 && (cur->rx <= p->dm || cur->ry <= p->dm)) {
        ZAV_setYPositionCM(f, 4, -0.2);
        ZavSetLinkerRand(f, rand);
        // The text between the two keywords is read as one table block by the list output, so the
        // closing line must be written in the same branch.
        std::fprintf(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
        std::fprintf(f, " ╬bKonstruktiver Hinweis:\n");
        std::fprintf(f,
                     " Bei Lasteinleitungsflächen mit einem Randabstand kleiner als d╬\\m╬r ist eine Randbewehrung\n");
        std::fprintf(f,
                     " nach [%d] 13.3.2 (10) erforderlich, wenn es sich nicht um ein innenliegendes Bauteil handelt.\n",
                     ZavLiteraturNr(DurchstDIN1045_1Zitat()));
        std::fprintf(f, "#END_OF_TEXT\n");
    }
    // The verdict comes last, after the notes, and covers both cases. Without a failure nothing
    // more is printed and the empty text tells the caller that the check passed.
    return versagen ? nichtEingehalten(f, rand, *versagen) : std::string();
}

// Names the function that puts the shared list state back to its initial values.
// ZavDurchstanzenDIN1045neu also calls it at its start, so a full check does not rely on this
// entry.
TALP_MODULE_RESET(Durchst, "durchst/durchst1zav", DurchstListeZuruecksetzen)
