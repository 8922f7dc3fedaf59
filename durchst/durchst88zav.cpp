// List output of the punching check after DIN 1045 (7.88): the load area and its strengthening,
// the critical round sections with their diameters, perimeters, shear forces and stresses, the
// reinforcement ratio with its limits and the factors kappa_1 and tau_011, the shear
// reinforcement, the verdict, the minimum bending reinforcement, the fatigue note and the remarks.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/einheiten.h"
#include "base/ingo.h"
#include "durchst/durchst1zav.h"
#include "durchst/durchst88.h"
#include "material/zavbewwahl.h"
#include "platform/brovgrft.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"

namespace {

using namespace zavsymbol;

// The titles double as citation keys: ZavLiteraturNr turns one into the number printed as [%d].
// Citing through these constants keeps the wording of a source identical wherever it is quoted.
const char* const kHeft240 =
    "DAfStb Heft 240: Hilfsmittel zur Berech. der Schnittgr. und Formänderungen von Stahlbetontragwerken, "
    "3.Aufl., 1991";
const char* const kVorlesung =
    "Vorlesung über Massivbau, Teil 2: Sonderfälle der Bemessung im Stahlbetonbau, 3. Auflage 1986";
const char* const kDIN4227 =
    "DIN 4227-1: Bauteile aus Normalbeton mit beschränkter oder voller Vorspannung, Teil 1, Dezember 1979";

// The format attribute lets the compiler check arguments against the format string, so a percent
// sign meant for the list has to be written as %%.
void out(FILE* f, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void out(FILE* f, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(f, fmt, ap);
    va_end(ap);
}

// The text goes through "%s", so a percent sign in it is printed as it stands and placeholders are
// not expanded. Entries that carry a symbol argument use ZavLegendeEintragF or ZavLegendeEintrag
// directly.
void legende(const char* sym, const char* text) { ZavLegendeEintrag(sym, "%s", text); }

// The additional longitudinal areas per direction of the bar-choice run (m²), with the depth letter
// of the ratio formulas.
void zusatzZeilen(FILE* f, double dAsx, double dAsy, char hl) {
    // The formula shows required ratio times d_r times h less the existing area, but nothing is
    // computed here: the figure is the finished difference handed in, converted from m² to cm².
    _ZavTxtZeile(f,
                 " erf dA╬\\sx,r╬r = %s╬\\G,erf╬r╬/.╬rd╬\\r╬r╬/.╬rh╬\\%c╬r - vorh "
                 "A╬\\sx,r╬r = %.1f cm╬/2",
                 zavsymbol::kMu, hl, inCm2(dAsx));
    _ZavTxtZeile(f,
                 " erf dA╬\\sy,r╬r = %s╬\\G,erf╬r╬/.╬rd╬\\r╬r╬/.╬rh╬\\%c╬r - vorh "
                 "A╬\\sy,r╬r = %.1f cm╬/2",
                 zavsymbol::kMu, hl, inCm2(dAsy));
    legende("erf dA╬\\sx,r╬r/dA╬\\sy,r╬r", "zusätzlich zur vorh. Biegebew. im Rundschnitt erf. Längsbew.");
}

// Fills a pattern holding one %s, used to build legend symbols. Results longer than 199 characters
// are cut off by snprintf. Callers take c_str() of the temporary, which lives until the end of the
// calling statement.
std::string fmt(const char* f, const char* a) {
    char b[200];
    std::snprintf(b, sizeof b, f, a);
    return b;
}

}  // namespace

namespace {

// What the steps of one list section share: the inputs, the two records with the governing one,
// and the words formed while writing.
struct AltListe {
    // The members up to hl have no defaults and are filled by position in ZavDurchstanzenAlt, so
    // inserting or reordering one means changing that initialiser too.
    FILE* f;
    const DQM* p;
    const DQM_LAST* L;
    const DQM_OPTION* o;
    // The three records are references into the caller's array. They must stay references:
    // schubspannung recognises the governing record by its address, which a copy would not share.
    const DQM_ERGEBNIS_ALT& r0;  // the record of the perimeter outside the strengthening
    const DQM_ERGEBNIS_ALT& ri;  // the inner record, r0 when there is none
    const DQM_ERGEBNIS_ALT& G;   // the governing record
    bool zwei;                   // the inner record exists
    // 'r' when the inner record governs, otherwise 'm', so the ratio formulas name h_r or h_m to
    // match G.
    char hl;                     // depth letter of the ratio formulas
    // 0 means no strengthening. Kind 2 has a single projection, taken from lsx[0]; the other kinds
    // are examined in x and y.
    int vk = 0;                  // kind of the column-head strengthening
    // Stays 'a' without strengthening; otherwise set by verstaerkungsFall, which has to run before
    // durchmesser reads it.
    char fall = 'a';             // case a), b) or c) of the strengthening
    // Stress index, "r,cal" once increase factors are printed.  The formulas of the required
    // ratios use it too: the ratio is worked from the raised stress, and a formula naming tau_r
    // there would not give the printed value.
    const char* tauIdx = "r";
    // Switched by grenzeBewehrungsgrad, so the kappa_1 and kappa_2 lines must be written after it
    // to name the ratio that was really used.
    const char* muIdx = "G";  // ratio index, "G,cal" once the ratio is limited
    // Ends with the multiplication dot so that it can be put straight in front of the next factor.
    // Empty when no thickness factor is chosen, and the formulas then read correctly without it.
    std::string kWort{};      // plate-thickness factor before the tau_011 term
    // Set by schubbewehrung when no design is possible. It suppresses the minimum reinforcement
    // block and makes the entry function print and return the failure text.
    bool keineBemessung = false;
};

// Governing record: the inner one unless its shear stress is the smaller.
const DQM_ERGEBNIS_ALT& massgebend(const DQM_ERGEBNIS_ALT* rec) {
    const DQM_ERGEBNIS_ALT& r0 = rec[0];
    // Innen is both flag and index: zero or less means there is no inner record, a positive value
    // is its position in rec.
    if (r0.Innen <= 0) return r0;
    const DQM_ERGEBNIS_ALT& ri = rec[r0.Innen];
    // Equal stresses go to the inner record. With 800 inside and 900 outside the outer one
    // governs; with 900 for both the inner one does.
    return ri.taurcal < r0.taurcal ? r0 : ri;
}

// Sets the margin and opens the text block that the later steps write into. The block stays open
// until one of the verdict functions, or kegelOhneNachweis, writes #END_OF_TEXT.
void blockOeffnen(const AltListe& s, double rand) {
    ZavSetLinkerRand(s.f, rand);
    ZAV_setFlags(s.f, 640);
    // List 0 collects the remarks that anmerkungen prints at the end. It has to be emptied here,
    // before any step adds to it, or remarks of an earlier section would show up again.
    ZavListeLoeschen(0);
    ZAV_setYPositionCM(s.f, 1, -0.4);
    if (s.p->Plattenart == 2)
        out(s.f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    else
        out(s.f, "#SHOWTABLE\n 0 1 0\n Schubbemessung\n 0 0 -1 -1\n");
}

// Column-head strengthening: its projections against h_s and 1.5(h_m + h_s) give case a), b) or c).
void verstaerkungsFall(AltListe& s) {
    const DQM* p = s.p;
    FILE* f = s.f;
    const int vk = s.vk;
    if (vk == 0) return;
    legende("l╬\\s╬r", "Länge der Stützenkopfverstärkung ab Stützenkante");
    legende("h╬\\s╬r", "Höhe der Stützenkopfverstärkung");
    // With h_m = 20 cm and h_s = 30 cm the upper limit is 75 cm. A projection of 25 cm then gives
    // case a), 50 cm case b) and 80 cm case c).
    const double hs = p->hs[0], grenze = 1.5 * (p->dm + hs);
    int klasse = 0;
    // Writes the comparison line for one projection and returns its class 0, 1 or 2, so a call is
    // needed for its output as well as for its result.
    auto zeile = [&](const char* name, double l) {
        if (l <= hs) {
            out(f, "  %s %s h╬\\s╬r\n", name, kKleinerGleich);
            return 0;
        }
        if (l < grenze) {
            out(f, "  1.5╬/.╬r(h╬\\m╬r+h╬\\s╬r) = %.1f cm %s %s > h╬\\s╬r\n", inCm(grenze), kGroesserGleich, name);
            return 1;
        }
        out(f, "  %s > 1.5╬/.╬r(h╬\\m╬r+h╬\\s╬r) = %.1f cm\n", name, inCm(grenze));
        return 2;
    };
    if (vk == 2) {
        klasse = zeile("l╬\\s╬r", p->lsx[0]);
    } else {
        klasse = zeile("l╬\\s,x╬r", p->lsx[0]);
        // Both directions are written out, and the larger class decides: case a) in x with case c)
        // in y counts as case c).
        klasse = std::max(klasse, zeile("l╬\\s,y╬r", p->lsy[0]));
    }
    // Class 0, 1 or 2 becomes the letter a, b or c. durchmesser later uses only the distinction
    // between 'b' and the rest.
    s.fall = static_cast<char>('a' + klasse);
    out(f, "  ╬s%s entspricht Fall %c) nach [%d],\n    ╬sAbschn.3.6.1.2\n", kPfeil, s.fall, ZavLiteraturNr(kHeft240));
}

// The punching cone cuts the footing's side faces: no check, and the block closes.
bool kegelOhneNachweis(const AltListe& s) {
    // A true result means the block is already closed here, so the caller must return without
    // running the verdict, which would close it a second time.
    if (!s.r0.Kegel) return false;
    out(s.f, "  d╬\\k╬r = d╬\\st╬r + 2╬/.╬rh╬\\m╬r = %.1f cm\n", inCm(s.r0.dk));
    out(s.f, " ╬b%s Nachweis nicht erforderlich\n", kPfeil);
    out(s.f, "#END_OF_TEXT\n");
    return true;
}

// Column diameter and the diameter of the perimeter of one record.
void durchmesser(const AltListe& s, const DQM_ERGEBNIS_ALT& r, bool innen) {
    // Only the wording is chosen here; the figures come from the record. The branches must
    // therefore follow the same case distinctions as the values they describe.
    const DQM* p = s.p;
    FILE* f = s.f;
    const int vk = s.vk;
    // The outer perimeter counts as lying outside the strengthening only if there is one. Without
    // it the column itself is described.
    const bool aussen = vk != 0 && !innen;
    // In case b) the projection is taken into account with h_s, in cases a) and c) with its full
    // length l_s.
    const char* ls2 = s.fall == 'b' ? "h╬\\s╬r" : "l╬\\s╬r";
    if (p->Art[0] != 1 && aussen && vk == 1) {
        legende("b,d", "Seitenlängen der Stütze mit b < d");
        out(f, "  b╬\\cal╬r = b + 2╬/.╬r%s = %.1f cm\n", ls2, inCm(r.b));
        // The longer side counts up to 1.5 times the shorter one. For b_cal = 60 cm and a longer
        // side of 100 cm the limit of 90 cm applies, and d_st = 1.13 * sqrt(60 * 90) = 83.0 cm.
        // The tolerance of 1e-5 m keeps rounding noise from selecting the limit line.
        if (r.dcal < r.d - 1e-5)
            out(f, "  d╬\\cal╬r = 1.5╬/.╬rb╬\\cal╬r = %.1f cm\n", inCm(r.dcal));
        else
            out(f, "  d╬\\cal╬r = d + 2╬/.╬r%s = %.1f cm\n", ls2, inCm(r.dcal));
        legende("b╬\\cal╬r", "Rechn. Wert für kürzere Seite");
        out(f,
            "  d╬\\st╬r = 1.13╬/.╬r(b╬\\cal╬r╬/.╬rd╬\\cal╬r)╬/1/2╬r = %.1f "
            "cm\n",
            inCm(r.dst));
        legende("d╬\\cal╬r", "Rechn. Ansetzbarer Wert für längere Seite");
        legende("d╬\\st╬r", "Ersatzdurchmesser der Stütze");
    } else if (p->Art[0] != 1) {
        legende("b,d", "Seitenlängen der Stütze mit b < d");
        // The same 1.5 limit as above, but for the bare column sides. Sides equal within 1e-5 m
        // are shown as d_cal = d.
        if (r.d - 1e-5 <= r.dcal)
            out(f, "  d╬\\cal╬r = d = %.1f cm\n", inCm(r.dcal));
        else
            out(f, "  d╬\\cal╬r = 1.5╬/.╬rb = %.1f cm\n", inCm(r.dcal));
        out(f, "  d╬\\st╬r = 1.13╬/.╬r(b╬/.╬rd╬\\cal╬r)╬/1/2╬r = %.1f cm\n", inCm(r.dst));
        legende("d╬\\cal╬r", "Rechn. Ansetzbarer Wert für längere Seite");
        legende("d╬\\st╬r", "Ersatzdurchmesser der Stütze");
    } else {
        legende("d╬\\st╬r", "Stützendurchmesser");
    }
    // The inner perimeter uses the depth h_r within the strengthening. Where Voute is set the
    // depth falls off along the slope, so a share of h_s is taken away; with h_m = 20, h_s = 30
    // and l_s = 50 cm the second formula gives 50 - 50/100 * 30 = 35 cm.
    if (innen) {
        if (p->Voute[0] && vk == 1)
            out(f,
                "  h╬\\r╬r = "
                "h╬\\m╬r+h╬\\s╬r-(h╬\\m╬r+h╬\\s╬r)/(l╬\\s,x╬r+l╬\\s,y╬r)╬/"
                ".╬rh╬\\s╬r = %.1f cm\n",
                inCm(r.h));
        else if (p->Voute[0] && vk == 2)
            out(f,
                "  h╬\\r╬r = "
                "h╬\\m╬r+h╬\\s╬r-(h╬\\m╬r+h╬\\s╬r)/(2╬/.╬rl╬\\s╬r)╬/"
                ".╬rh╬\\s╬r = %.1f cm\n",
                inCm(r.h));
        else
            out(f, "  h╬\\r╬r = h╬\\m╬r + h╬\\s╬r = %.1f cm\n", inCm(r.h));
        out(f, "  d╬\\r╬r = d╬\\st╬r + h╬\\r╬r = %.1f cm\n", inCm(r.dr));
    } else if (aussen && p->Art[0] == 1) {
        // For a round column d_st is the column alone, so the projection is added on both sides
        // here. For a rectangular column with kind 1 it is already contained in b_cal and d_cal
        // and must not appear twice.
        out(f, "  d╬\\r╬r = d╬\\st╬r + 2╬/.╬r%s + h╬\\m╬r = %.1f cm\n", ls2, inCm(r.dr));
    } else {
        out(f, "  d╬\\r╬r = d╬\\st╬r + h╬\\m╬r = %.1f cm\n", inCm(r.dr));
    }
    legende("d╬\\r╬r", "Durchmesser des Rundschnittes");
}

// Perimeter of one record, reduced at edges, corners and re-entrant corners.
void umfang(const AltListe& s, const DQM_ERGEBNIS_ALT& r) {
    FILE* f = s.f;
    // Lage 0 is the undisturbed position, 1 and 2 are a near edge in y or x, 4 is a re-entrant
    // corner, and the remaining values are treated as a corner near both edges.
    const int lage = r.Lage;
    if (lage == 0 || s.p->Plattenart == 2) {
        if (r.redu < 1.0) {
            // The record holds the reduced perimeter, so the full one is recovered by division: u
            // = 2.40 m with a factor of 0.60 gives u_0 = 4.00 m.
            out(f, "  u╬\\0╬r = %s╬/.╬rd╬\\r╬r = %.2f m\n", kPi, r.u / r.redu);
            out(f, "  red╬\\u╬r = %.2f  ╬snach [%d], Abschn. 6.5.3\n", r.redu, ZavLiteraturNr(kVorlesung));
            out(f, "  u = red╬\\u╬r╬/.╬ru╬\\0╬r = %.2f m\n", r.u);
            legende("u", "infolge Randsituation red. Wert u0");
        } else {
            out(f, "  u = u╬\\0╬r = %s╬/.╬rd╬\\r╬r = %.2f m\n", kPi, r.u);
            legende("u", "Umfang des Rundschnittes");
        }
        return;
    }
    // A reduction factor of zero would make the division meaningless, so 0.00 is printed in that
    // case.
    out(f, "  u╬\\0╬r = %s╬/.╬rd╬\\r╬r = %.2f m\n", kPi, r.redu > 0 ? r.u / r.redu : 0.0);
    legende("u╬\\0╬r", "Umfang des Rundschnittes");
    if (lage == 1)
        out(f, "  r╬\\y╬r < 0.3╬/.╬rL╬\\y╬r\n");
    else if (lage == 2)
        out(f, "  r╬\\x╬r < 0.3╬/.╬rL╬\\x╬r\n");
    else
        out(f, "  r╬\\x╬r < 0.3╬/.╬rL╬\\x╬r  r╬\\y╬r < 0.3╬/.╬rL╬\\y╬r\n");
    // The re-entrant corner has its own legend text and no citation, because the quoted section is
    // given only for the edge and corner reductions.
    if (lage == 4) {
        legende("r╬\\x╬r,r╬\\y╬r", "Abstände Stützenkopfaussenkante/Einspr.ecke");
        out(f, "  %s red╬\\u╬r = %.2f\n", kPfeil, r.redu);
    } else {
        legende("r╬\\x╬r,r╬\\y╬r", "Abstände Stützenkopfaussenkante/Plattenrand");
        out(f, "  %s red╬\\u╬r = %.2f  ╬snach [%d], Abschn. 6.5.3\n", kPfeil, r.redu, ZavLiteraturNr(kVorlesung));
    }
    out(f, "  u = red╬\\u╬r╬/.╬ru╬\\0╬r = %.2f m\n", r.u);
    legende("u", "infolge Randsituation red. Wert u0");
}

// Shear force in the perimeter: the column load less the load or soil pressure inside it.
void querkraft(const AltListe& s, const DQM_ERGEBNIS_ALT& r) {
    const DQM* p = s.p;
    FILE* f = s.f;
    const int lage = r.Lage;
    // The deduction depends on the kind of plate: kind 2 takes the mean soil pressure over the
    // foot circle, kind 0 the slab load within d_r, and the remaining kinds the soil pressure
    // within the larger d_k.
    if (p->Plattenart == 2) {
        out(f, "  d╬\\k╬r = d╬\\st╬r + 2╬/.╬rh╬\\m╬r = %.1f cm\n", inCm(r.dk));
        legende("d╬\\k╬r", "Durchmesser des Fusskreises");
        out(f, "  A╬\\k╬r(d╬\\k╬r) = %.3f m╬/2╬r\n", r.Ar);
        legende("A╬\\k╬r", "maßgeb. Fläche des Fusskreises");
        out(f, "  %s╬\\Bm╬r  = %.3f kN/m╬/2╬r\n", kSigma, r.sigmaBm);
        ZavLegendeEintragF("%s╬\\Bm╬r", "mittl. Bodenpressung innerhalb von A╬\\k╬r", kSigma);
        out(f, "  Q╬\\r╬r = N╬\\St╬r-%s╬\\Bm╬r╬/.╬rA╬\\k╬r = %.2f kN\n", kSigma, r.Qr);
    } else if (s.L->pEd <= 0.0) {
        out(f, "  Q╬\\r╬r = N╬\\St╬r = %.2f kN\n", r.Qr);
    } else if (p->Plattenart == 0) {
        if (lage == 0) {
            // In the undisturbed position the area is a full circle and can be written into the
            // formula. N = 500 kN, q = 10 kN/m² and d_r = 0.60 m give 500 - 10 * 0.283 = 497.17
            // kN. Near edges the circle is cut, so the area gets its own line.
            out(f, "  Q╬\\r╬r = N╬\\St╬r-q╬/.╬r%s╬/.╬rd╬\\r╬r╬/2╬r/4 = %.2f kN\n", kPi, r.Qr);
        } else {
            out(f, "  A╬\\r╬r(d╬\\r╬r) = %.4f m╬/2╬r\n", r.Ar);
            legende("A╬\\r╬r", "maßgeb. Fläche innerhalb von d╬\\r╬r");
            out(f, "  Q╬\\r╬r = N╬\\St╬r-q╬/.╬rA╬\\r╬r = %.2f kN\n", r.Qr);
        }
    } else {
        if (r.redu < 1.0)
            out(f,
                "  d╬\\k╬r = (d╬\\st╬r + 2╬/.╬rh╬\\m╬r)╬/.╬rred╬\\u╬r = %.1f "
                "cm\n",
                inCm(r.dk * r.redu));
        else
            out(f, "  d╬\\k╬r = d╬\\st╬r + 2╬/.╬rh╬\\m╬r = %.1f cm\n", inCm(r.dk));
        legende("d╬\\k╬r", "Durchmesser des Fusskreises");
        if (lage == 0) {
            out(f,
                "  Q╬\\r╬r = N╬\\St╬r-%s╬\\B╬r╬/.╬r%s╬/.╬rd╬\\k╬r╬/2╬r/4 "
                "= "
                "%.2f kN\n",
                kSigma, kPi, r.Qr);
        } else {
            out(f, "  A╬\\k╬r(d╬\\k╬r) = %.4f m╬/2╬r\n", r.Ar);
            legende("A╬\\k╬r", "maßgeb. Fläche innerhalb von d╬\\k╬r");
            out(f, "  Q╬\\r╬r = N╬\\St╬r-%s╬\\B╬r╬/.╬rA╬\\k╬r = %.2f kN\n", kSigma, r.Qr);
        }
    }
    legende("Q╬\\r╬r", "maßgeb. Wert der Querkraft im Rundschnitt");
}

// Shear stress of one record with the increase for eccentricity and openings.
void schubspannung(const AltListe& s, const DQM_ERGEBNIS_ALT& r, bool innen) {
    const DQM* p = s.p;
    FILE* f = s.f;
    // The line is left open after the equals sign. It is completed either by the basic stress,
    // when increase factors follow, or directly by the final stress at the end of the function.
    if (innen)
        out(f, "  %s╬\\r╬r = Q╬\\r╬r/(u╬/.╬rh╬\\r╬r) = ", kTau);
    else
        out(f, "  %s╬\\r╬r = Q╬\\r╬r/(u╬/.╬rh╬\\m╬r) = ", kTau);
    ZavLegendeEintragF("%s╬\\r╬r", "rechn. Schubspannung", kTau);
    // Decided for the record being printed. The entry function applies the same condition to the
    // governing record for tauIdx, so the two tests have to be kept in step.
    const bool erhoeht = r.kappaEx > 1.00001 || p->nAussparungen > 0;
    if (erhoeht) {
        ZavLegendeEintragF("%s╬\\r╬r", "Grundwert der rechn. Schubspannung", kTau);
        ZavLegendeEintragF("%s╬\\r,cal╬r", "erhöhte  rechn. Schubspannung ", kTau);
        // Stresses are held in kN/m²; the factor 0.001 turns them into N/mm².
        out(f, "%.3f N/mm╬/2╬r\n", r.taur * 0.001);
        if (p->nAussparungen > 0) {
            legende("A╬\\Lf╬r", "Summe der Aussparungen im krit. Bereich");
            ZavLegendeEintrag(fmt("%s╬\\Lf╬r", kKappa).c_str(), "Erhöhungsfaktor für %s╬\\r╬r infolge Aussparungen",
                              kTau);
            out(f, "  A╬\\Lf╬r = %.2f cm╬/2╬r  ╬snach [%d], Abschn. 5.5.4\n", inCm2(r.ALf), ZavLiteraturNr(kVorlesung));
            // Openings of 80 cm² beside a 40 by 40 cm column give 1 + 0.5 * 80/(0.25 * 1600) =
            // 1.10.
            out(f, "  %s %s╬\\Lf╬r = 1+0.5╬/.╬r(A╬\\Lf╬r/(0.25╬/.╬rb╬/.╬rd)) = %.2f\n", kPfeil, kKappa, r.kappaLf);
        }
        out(f, "  %s╬\\%s╬r = ", kTau, "r,cal");
        // Each factor is named only if it takes part, so the formula reads correctly with
        // eccentricity, openings or both.
        if (r.kappaEx > 1.00001) out(f, "%s╬\\ex╬r╬/.╬r", kKappa);
        if (p->nAussparungen > 0) out(f, "%s╬\\Lf╬r╬/.╬r", kKappa);
        out(f, "%s╬\\r╬r = ", kTau);
    }
    // Compares addresses, not values, so exactly one of two perimeters is marked even if their
    // stresses are equal. With a single perimeter the mark would say nothing and is left out.
    if (s.zwei && &r == &s.G)
        out(f, "╬_%.3f╬r N/mm╬/2╬r (maßgeb.)\n", r.taurcal * 0.001);
    else
        out(f, "%.3f N/mm╬/2╬r\n", r.taurcal * 0.001);
}

// One critical perimeter: the inner one under "Schubspannung Verstärkung", the outer one under
// "Schubspannung Platte" when there are two.
void rundschnitt(const AltListe& s, bool innen) {
    const DQM_ERGEBNIS_ALT& r = innen ? s.ri : s.r0;
    if (s.zwei) {
        out(s.f, "\n");
        if (innen) {
            out(s.f, "  Schubspannung Verstärkung\n");
            // Remembers the legend state before the inner perimeter adds its entries. The matching
            // ZavLegendeZurueck is in rundschnitteAbschliessen; both depend on zwei and must stay
            // paired.
            ZavLegendeMerken();
        } else {
            out(s.f, "  Schubspannung Platte\n");
        }
    }
    durchmesser(s, r, innen);
    umfang(s, r);
    querkraft(s, r);
    schubspannung(s, r, innen);
}

// After the perimeters: the inner perimeter's legend gives way to h_r; footings show the given
// longitudinal reinforcement.
void rundschnitteAbschliessen(const AltListe& s) {
    FILE* f = s.f;
    out(f, "\n");
    if (s.zwei) {
        ZavLegendeZurueck();
        // Added after the legend has been set back, since h_r is still needed by the later
        // formulas when the inner perimeter governs.
        legende("h╬\\r╬r", "maßgeb. Nutzhöhe im Bereich der Verstärkung");
    }
    if (s.p->Plattenart == 2) {
        // For footings asx and asy are areas within the whole perimeter, which is why the ratio
        // formulas for this kind divide by d_r as well as by the depth.
        out(f, "  vorh A╬\\sx,r╬r = %.1f cm╬/2\n", inCm2(s.o->asx));
        out(f, "  vorh A╬\\sy,r╬r = %.1f cm╬/2\n", inCm2(s.o->asy));
        legende("vorh A╬\\sx,r╬r/vorh A╬\\sy,r╬r", "vorh. Längsbewehrung im Rundschnitt");
    }
}

// Longitudinal reinforcement ratio of G, with the ideal ratio of the longitudinal stresses.
void bewehrungsgrad(const AltListe& s) {
    const DQM_ERGEBNIS_ALT& G = s.G;
    FILE* f = s.f;
    const char hl = s.hl;
    // With no noticeable share from longitudinal stresses the steel ratio is already mu_G and one
    // line is enough. Otherwise mu_s and mu_vi are shown separately and then added.
    if (std::fabs(G.muvi) >= 1e-5) {
        if (s.p->Plattenart == 2)
            out(f,
                "  %s╬\\s╬r = "
                "(A╬\\sx,r╬r+A╬\\sy,r╬r)/(2╬/.╬rd╬\\r╬r╬/.╬rh╬\\%c╬r) = "
                "%.2f%%\n",
                kMu, hl, G.mus * 100.0);
        else
            out(f, "  %s╬\\s╬r = (a╬\\sx╬r+a╬\\sy╬r)/(2╬/.╬rh╬\\%c╬r) = %.2f%%\n", kMu, hl, G.mus * 100.0);
        ZavLegendeEintragF("%s╬\\s╬r", "Bew.grad aus Betonstahl", kMu);
        // The minus sign makes compression, which is negative, raise the ratio: -1 N/mm² in both
        // directions with beta_s = 500 N/mm² gives 2/1000 = 0.20 %.
        out(f, "  %s╬\\vi╬r = -(%s╬\\b,Nx╬r+%s╬\\b,Ny╬r)/(2╬/.╬r%s╬\\s╬r) = %.2f%%\n", kMu, kSigma, kSigma, kBeta,
            G.muvi * 100.0);
        out(f, "  %s╬\\G╬r = %s╬\\s╬r + %s╬\\vi╬r = %.2f%%\n", kMu, kMu, kMu, (G.mus + G.muvi) * 100.0);
        ZavLegendeQuelleF("%s╬\\vi╬r", "ideeller Bew.grad infolge Längsspannung entsprechend [%d] Abschn.12.9", kMu,
                          kDIN4227);
        // A negative share comes from tension. Rounding to four decimals keeps tiny values quiet:
        // -0.00003 adds no remark, -0.0003 does. The remark goes into list 0 and appears at the
        // end of the section.
        if (RundeDezimal(G.muvi, 4) < 0.0) {
            ZavListeZeile(0,
                          "Der Ansatz zur Berücksichtigung von Längsspannungen nach [%d] Abschn.12.9 ist nicht "
                          "ausdrücklich",
                          ZavLiteraturNr(kDIN4227));
            ZavListeZeile(0, "%s", "für Zugspannungen vorgesehen!");
        }
    } else if (s.p->Plattenart == 2) {
        out(f,
            "  %s╬\\G╬r = "
            "(A╬\\sx,r╬r+A╬\\sy,r╬r)/(2╬/.╬rd╬\\r╬r╬/.╬rh╬\\%c╬r) = "
            "%.2f%%\n",
            kMu, hl, G.mus * 100.0);
    } else {
        out(f, "  %s╬\\G╬r = (a╬\\sx╬r+a╬\\sy╬r)/(2╬/.╬rh╬\\%c╬r) = %.2f%%\n", kMu, hl, G.mus * 100.0);
    }
    ZavLegendeEintragF("%s╬\\G╬r", "vorh. Längsbew.grad", kMu);
}

// The ratio against its limit 25 beta_WN/beta_s and 1.5 %; a limited ratio is printed as G,cal.
void grenzeBewehrungsgrad(AltListe& s) {
    const DQM_ERGEBNIS_ALT& G = s.G;
    FILE* f = s.f;
    // The uncapped sum is compared, while the ratio printed after capping is muG from the record.
    const double mu = G.mus + G.muvi;
    bool gekappt = false;
    // The smaller of the two limits decides. A ratio of 1.6 % is cut to 1.4 % if muMax is 1.4 %,
    // and to 1.5 % if muMax is 1.8 %. A ratio exactly on the limit is handled as limited.
    if (G.muMax <= 0.015) {
        if (mu < G.muMax) {
            out(f, "  %s╬\\G╬r < %.2f%% = 25╬/.╬r%s╬\\WN╬r/%s╬\\s╬r < 1.5%%\n", kMu, G.muMax * 100.0, kBeta, kBeta);
        } else {
            out(f, "  %s╬\\G╬r > %.2f%% = 25╬/.╬r%s╬\\WN╬r/%s╬\\s╬r < 1.5%%\n", kMu, G.muMax * 100.0, kBeta, kBeta);
            gekappt = true;
        }
    } else if (mu >= 0.015) {
        out(f, "  %s╬\\G╬r > 1.5%% < %.2f%% = 25╬/.╬r%s╬\\WN╬r/%s╬\\s╬r\n", kMu, G.muMax * 100.0, kBeta, kBeta);
        gekappt = true;
    } else {
        out(f, "  %s╬\\G╬r < 1.5%% < %.2f%% = 25╬/.╬r%s╬\\WN╬r/%s╬\\s╬r\n", kMu, G.muMax * 100.0, kBeta, kBeta);
    }
    if (gekappt) {
        out(f, "  %s %s╬\\G,cal╬r = %.2f%%\n", kPfeil, kMu, G.muG * 100.0);
        ZavLegendeEintragF("%s╬\\G,cal╬r", "ansetzbarer Längsbew.grad", kMu);
        // From here on the kappa formulas name the limited ratio, in line with the value they are
        // worked from.
        s.muIdx = "G,cal";
    }
}

// Plate-thickness factor k_1 or k_2 by the option switch (0 writes nothing).
void plattendickenFaktor(AltListe& s) {
    const DQM_OPTION* o = s.o;
    FILE* f = s.f;
    // Without one of the two factors kWort stays empty and the later tau_011 terms are printed
    // without a thickness factor.
    if (o->AltKFaktor != 1 && o->AltKFaktor != 2) return;
    const bool eins = o->AltKFaktor == 1;
    const double kv = eins ? s.G.k1 : s.G.k2;
    // Slightly below the nominal 0.5 and 0.7 because the value is printed with two decimals: 0.496
    // appears as 0.50, and "0.50 < 0.5" would contradict itself. The upper bound of 1.004 works
    // the same way.
    const double unten = eins ? 0.496 : 0.696;
    if (eins)
        out(f, "  k╬\\1╬r = 0.2/d╬\\0╬r + 0.33 = %.2f", kv);
    else
        out(f, "  k╬\\2╬r = 0.12/d╬\\0╬r + 0.6 = %.2f", kv);
    // Completes the line begun above. A plate of 0.50 m gives k_1 = 0.73, which is within the
    // range and ends the line; 0.25 m gives 1.13, which is followed by the limit 1.00.
    if (kv < unten)
        out(f, eins ? " < 0.5\n  %s k╬\\1╬r = 0.50\n" : " < 0.7\n  %s k╬\\2╬r = 0.70\n", kPfeil);
    else if (kv <= 1.004)
        out(f, "\n");
    else
        out(f, eins ? " > 1.0\n  %s k╬\\1╬r = 1.00\n" : " > 1.0\n  %s k╬\\2╬r = 1.00\n", kPfeil);
    legende(eins ? "k╬\\1╬r" : "k╬\\2╬r", "Beiwert zur Berücksichtigung der Plattendicke");
    legende("d╬\\0╬r", "Plattendicke");
    s.kWort = eins ? "k╬\\1╬r╬/.╬r" : "k╬\\2╬r╬/.╬r";
}

void kappa1Zeile(const AltListe& s) {
    out(s.f, "  %s╬\\1╬r = 1.3╬/.╬r%s╬\\s╬r╬/.╬r%s╬\\%s╬r╬/1/2╬r  = %.3f\n", kKappa, kAlpha, kMu, s.muIdx, s.G.kappa1);
    char t[160];
    // The steel name is formatted into the buffer first and the result passed through "%s", so a
    // percent sign in the name cannot be taken for a placeholder. Text beyond the buffer is cut
    // off.
    std::snprintf(t, sizeof t, "Beiwert für Stahlgüte (%.1f für %s)", s.p->StahlAlt.Faktor,
                  Fremdtext(s.p->StahlAlt.Name).c_str());
    ZavLegendeEintrag(fmt("%s╬\\s╬r", kAlpha).c_str(), "%s", t);
}

// The option chooses which of the concrete's two range 1 values applies. Both are printed under
// the symbol tau_011, so verdict lines must fetch the value from here rather than from the
// material.
double tau011(const AltListe& s) { return s.o->AltTau011 ? s.p->BetonAlt.tau011 : s.p->BetonAlt.tau012; }

void tau011Zeile(const AltListe& s) { out(s.f, "  %s╬\\011╬r = %.2f N/mm╬/2╬r\n", kTau, tau011(s) * 0.001); }

// Verdict, range 1 holds: no additional reinforcement.
void keineZusatzbewehrung(const AltListe& s) {
    FILE* f = s.f;
    tau011Zeile(s);
    ZavLegendeEintragF("%s╬\\011╬r", "zul. Wert der Schubspannung Bereich 1 (Tab.13)", kTau);
    out(f, "  %s╬\\r╬r %s %s%s╬\\1╬r╬/.╬r%s╬\\011╬r = %.3f N/mm╬/2╬r\n", kTau, kKleinerGleich, s.kWort.c_str(), kKappa,
        kTau, s.G.tau1zul * 0.001);
    out(f, "\n");
    out(f, " ╬b%s ╬_keine╬r╬b zusätzliche Bewehrung erforderlich\n\n", kPfeil);
    out(f, "#END_OF_TEXT\n");
}

// Verdict, remedy 1: more longitudinal reinforcement brings the stress into range 1.
void laengsbewehrungErhoehen(const AltListe& s) {
    const DQM_ERGEBNIS_ALT& G = s.G;
    const DQM_OPTION* o = s.o;
    FILE* f = s.f;
    // Points into s.kWort, which must not be changed while this function is writing.
    const char* kw = s.kWort.c_str();
    tau011Zeile(s);
    ZavLegendeEintragF("%s╬\\011╬r", "zul. Wert der Schubspannung Bereich 1 (Tab.13)", kTau);
    out(f, "  %s╬\\%s╬r > %s%s╬\\1╬r╬/.╬r%s╬\\011╬r = %.3f N/mm╬/2╬r\n", kTau, s.tauIdx, kw, kKappa, kTau,
        G.tau1zul * 0.001);
    out(f, "\n");
    // Both branches close the block exactly once: the bar-choice run before its text lines, the
    // plain run after the last formula.
    if (o->BewWahl) {
        // The bar-choice run: the block closes, and the additional areas per direction that
        // the chosen bars of the perimeter have to hold follow as text lines.
        out(f, "#END_OF_TEXT\n");
        ZavZeilenVorschub(f, -0.5);
        _ZavTxtZeile(f, "╬b%s Erhöhung der Längsbewehrung\n", kPfeil);
        // This is the range 1 condition solved for the ratio, hence the square. A stress of 1.0
        // N/mm², alpha_s = 1.4, tau_011 = 0.5 N/mm² and no thickness factor give (1/0.91)² = 1.21
        // %.
        _ZavTxtZeile(f,
                     " %s╬\\G,erf╬r = "
                     "(%s╬\\%s╬r/(1.3╬/.╬r%s╬\\s╬r╬/.╬r%s%s╬\\011╬r))╬/2╬r = "
                     "%.2f%%\n",
                     kMu, kTau, s.tauIdx, kAlpha, kw, kTau, G.muGerf1 * 100.0);
        zusatzZeilen(f, G.dAsx1, G.dAsy1, s.hl);
        // The bars chosen for the additional areas, one position per direction.
        if (BEWWAHLPOS* pos = Durchstanz().Positionen)
            ZavBEWWAHLPOS_Gewaehlt(f, s.p->StahlAlt.Name.c_str(), 2, pos + DQM_POS_LAENGS_X);
        ZavZeilenVorschub(f, 1.0);
    } else {
        out(f, " ╬b%s Erhöhung der Längsbewehrung\n", kPfeil);
        out(f,
            "  %s╬\\G,erf╬r = "
            "(%s╬\\%s╬r/(1.3╬/.╬r%s╬\\s╬r╬/.╬r%s%s╬\\011╬r))╬/2╬r = "
            "%.2f%%\n",
            kMu, kTau, s.tauIdx, kAlpha, kw, kTau, G.muGerf1 * 100.0);
        // One figure serves both directions: the mean of the existing areas plus the addition. 10
        // and 12 cm²/m with 2 cm²/m more give 13 cm²/m.
        out(f, "  a╬\\s,erf╬r = ╬u%.2f╬r cm╬/2╬r/m (je Richtung)\n", inCm2((o->asx + o->asy) / 2.0 + G.das1));
        legende("a╬\\s,erf╬r", "erforderliche Flächenbew. inkl. vorh. Bew.(je Richtung)");
        out(f, "#END_OF_TEXT\n");
    }
}

void asbueZeile(const AltListe& s) {
    const DQM_ERGEBNIS_ALT& G = s.G;
    out(s.f, "  A╬\\sbü,erf╬r = 1.31╬/.╬rQ╬\\r╬r/%s╬\\s╬r/sin(%s) = ", kBeta, kAlpha);
    // The u markup goes to the governing amount. It is set here only if the static requirement
    // exceeds the dynamic one; on a tie schwingnachweis marks the dynamic value instead.
    if (G.Asbue > G.AsbueDyn)
        out(s.f, "╬u%.2f╬r cm╬/2╬r\n", inCm2(G.Asbue));
    else
        out(s.f, "%.2f cm╬/2╬r\n", inCm2(G.Asbue));
    legende("A╬\\sbü,erf╬r", "erforderliche Schubbewehrung");
}

// Range 3 in the bar-choice run: additional longitudinal bars per direction and the shear
// reinforcement as text lines after the closed block.
void schubbewehrungBewWahl(const AltListe& s) {
    const DQM_ERGEBNIS_ALT& G = s.G;
    const DQM_OPTION* o = s.o;
    FILE* f = s.f;
    // Closes the block before the text lines, so schubbewehrung has to clear its offen flag after
    // this call.
    out(f, "#END_OF_TEXT\n");
    ZavZeilenVorschub(f, -0.5);
    _ZavTxtZeile(f, "╬b%s Erhöhung der Längsbewehrung und Schubbewehrung erforderlich\n", kPfeil);
    _ZavTxtZeile(f,
                 "  %s╬\\G,erf╬r = "
                 "(%s╬\\%s╬r/(0.45╬/.╬r%s╬\\s╬r╬/.╬r%s%s╬\\02╬r))"
                 "╬/2╬r = %.2f%%\n",
                 kMu, kTau, s.tauIdx, kAlpha, s.kWort.c_str(), kTau, G.muGerf2 * 100.0);
    zusatzZeilen(f, G.dAsx2, G.dAsy2, s.hl);
    ZavZeilenVorschub(f, 0.3);
    // The inclination counts only for BewArt 1; other kinds are taken as vertical.
    const double alpha = o->BewArt == 1 ? o->alphaSchraeg : 90.0;
    // Rounded to one decimal, so 89.97° is treated as vertical. The sine is then 1 and is dropped
    // from the formula.
    if (RundeDezimal(alpha - 90.0, 1) < 0.0) {
        _ZavTxtZeile(f, " Neigungswinkel für Schubbewehrung:  %s = %.1f°", kAlpha, alpha);
        _ZavTxtZeile(f,
                     " A╬\\sbü,erf╬r = 1.31╬/.╬rQ╬\\r╬r/%s╬\\s╬r/sin(%s) = %.2f "
                     "cm╬/2╬r\n",
                     kBeta, kAlpha, inCm2(G.Asbue));
    } else {
        _ZavTxtZeile(f, " A╬\\sbü,erf╬r = 1.31╬/.╬rQ╬\\r╬r/%s╬\\s╬r = %.2f cm╬/2╬r\n", kBeta, inCm2(G.Asbue));
    }
    legende("A╬\\sbü,erf╬r", "erforderliche Schubbewehrung");
    // The bars chosen for the additional longitudinal areas and for the shear reinforcement.
    if (BEWWAHLPOS* pos = Durchstanz().Positionen)
        ZavBEWWAHLPOS_Gewaehlt(f, s.p->StahlAlt.Name.c_str(), 3, pos + DQM_POS_LAENGS_MAX_X);
    ZavZeilenVorschub(f, 1.0);
}

// Verdict, shear reinforcement: range 2, or range 3 with more longitudinal reinforcement, or no
// design possible.
void schubbewehrung(AltListe& s) {
    const DQM_ERGEBNIS_ALT& G = s.G;
    const DQM_OPTION* o = s.o;
    FILE* f = s.f;
    const char* kw = s.kWort.c_str();
    // Guards the single #END_OF_TEXT at the end. A branch that closes the block earlier in order
    // to write text lines must set it to false.
    bool offen = true;  // the text block is still open
    out(f, "  %s╬\\2╬r = 0.45╬/.╬r%s╬\\s╬r╬/.╬r%s╬\\%s╬r╬/1/2╬r = %.3f\n", kKappa, kAlpha, kMu, s.muIdx, G.kappa2);
    tau011Zeile(s);
    out(f, "  %s╬\\02╬r  = %.2f N/mm╬/2╬r\n", kTau, s.p->BetonAlt.tau02 * 0.001);
    {
        char sym[60];
        std::snprintf(sym, sizeof sym, "%s╬\\011╬r, %s╬\\02╬r", kTau, kTau);
        legende(sym, "zul. Werte der Schubspannung Bereich 1 u. 2 (Tab.13)");
    }
    // The ratio is at least 1 when the stress stays within kappa_2 tau_02; the small allowance
    // lets 0.9995 still pass as range 2. urteil uses the same threshold for range 1.
    if (G.Verh2 >= 0.999) {
        out(f, "  %s╬\\%s╬r > %s%s╬\\1╬r╬/.╬r%s╬\\011╬r = %.3f N/mm╬/2╬r\n", kTau, s.tauIdx, kw, kKappa, kTau,
            G.tau1zul * 0.001);
        out(f, "  %s╬\\%s╬r < %s╬\\2╬r╬/.╬r%s╬\\02╬r = %.3f N/mm╬/2╬r\n", kTau, s.tauIdx, kKappa, kTau,
            G.tau2zul * 0.001);
        out(f, "\n");
        out(f, " ╬b%s Schubbewehrung erforderlich\n", kPfeil);
        asbueZeile(s);
        // The bar-choice run chose the shear reinforcement alone when more longitudinal
        // reinforcement could not do or was not to be taken for it: its bars follow the closed
        // block, as those of the other measures do.
        if (o->BewWahl && !(G.das1 > 0.0 && o->LaengsOption)) {
            // The block is closed early only if there are bars to print. Without positions it
            // stays open and is closed at the end as usual.
            if (BEWWAHLPOS* pos = Durchstanz().Positionen) {
                out(f, "#END_OF_TEXT\n");
                offen = false;
                ZavZeilenVorschub(f, -0.5);
                ZavBEWWAHLPOS_Gewaehlt(f, s.p->StahlAlt.Name.c_str(), 1, pos + DQM_POS_SCHUB);
                ZavZeilenVorschub(f, 1.0);
            }
        }
    } else {
        out(f, "  %s╬\\%s╬r > %s╬\\2╬r╬/.╬r%s╬\\02╬r = %.3f N/mm╬/2╬r\n", kTau, s.tauIdx, kKappa, kTau,
            G.tau2zul * 0.001);
        // Exactly -1.0 is a marker, not an area, so it must be tested before das2 is added to the
        // existing reinforcement below.
        if (G.das2 == -1.0) {
            out(f, "\n");
            out(f, " ╬b%s keine Bemessung möglich!\n", kPfeil);
            s.keineBemessung = true;
        } else if (o->BewWahl) {
            schubbewehrungBewWahl(s);
            offen = false;
        } else {
            out(f, "\n");
            out(f, " ╬b%s Erhöhung der Längsbewehrung\n  ╬bund Schubbewehrung erforderlich\n", kPfeil);
            out(f,
                "  %s╬\\G,erf╬r = "
                "(%s╬\\%s╬r/(0.45╬/.╬r%s╬\\s╬r╬/.╬r%s%s╬\\02╬r))"
                "╬/2╬r = %.2f%%\n",
                kMu, kTau, s.tauIdx, kAlpha, kw, kTau, G.muGerf2 * 100.0);
            // Mean of the existing areas plus das2, formed as in laengsbewehrungErhoehen but with
            // the addition needed for range 2.
            out(f, "  %s a╬\\s,erf╬r = ╬u%.2f╬r cm╬/2╬r/m (je Richtung)\n", kPfeil,
                inCm2((o->asx + o->asy) / 2.0 + G.das2));
            legende("a╬\\s,erf╬r", "erforderliche Flächenbew. inkl. vorh. Bew.(je Richtung)");
            asbueZeile(s);
        }
    }
    if (offen) out(f, "#END_OF_TEXT\n");
}

// The order matters: first no measure at all, then longitudinal steel alone if it suffices and the
// option allows it, and shear reinforcement for what remains. Exactly one branch runs, and it
// closes the open block.
void urteil(AltListe& s) {
    if (s.G.Verh1 >= 0.999)
        keineZusatzbewehrung(s);
    else if (s.G.das1 > 0.0 && s.o->LaengsOption)
        laengsbewehrungErhoehen(s);
    else
        schubbewehrung(s);
}

// Minimum bending reinforcement of slabs (kind 0) per direction against 0.5 %.
void mindestbiegebewehrung(const AltListe& s) {
    // After a failed check no minimum is listed. keineBemessung is set during the verdict, so this
    // step has to come after urteil.
    if (s.p->Plattenart != 0 || s.keineBemessung) return;
    const DQM_ERGEBNIS_ALT& G = s.G;
    FILE* f = s.f;
    ZAV_setYPositionCM(f, 1, -0.1);
    out(f, "#SHOWTABLE\n 0 1 0\n Mindestbiegebewehrung\n 0 0 -1 -1\n");
    out(f, "  %s╬\\x╬r = a╬\\s,x╬r/h╬\\%c╬r =", kMu, s.hl);
    // Rounding the difference to seven decimals keeps a ratio of exactly 0.5 % from failing
    // through floating-point noise: a shortfall of 1e-11 counts as zero.
    if (RundeDezimal(G.mux - 0.005, 7) < 0.0) {
        out(f, " %.2f < %.2f%%", G.mux * 100.0, 0.5);
        out(f,
            " ╬b%s Erhöhung der Bewehrung in x-Richtung:╬r a╬\\s,x,erf╬r = ╬u%.2f╬r "
            "cm╬/2╬r/m\n",
            kPfeil, inCm2(G.asxmin));
    } else {
        out(f, " %.2f > %.2f%%\n", G.mux * 100.0, 0.5);
    }
    out(f, "  %s╬\\y╬r = a╬\\s,y╬r/h╬\\%c╬r =", kMu, s.hl);
    if (RundeDezimal(G.muy - 0.005, 7) < 0.0) {
        out(f, " %.2f < %.2f%%", G.muy * 100.0, 0.5);
        out(f,
            " ╬b%s Erhöhung der Bewehrung in y-Richtung:╬r a╬\\s,y,erf╬r = ╬u%.2f╬r "
            "cm╬/2╬r/m\n",
            kPfeil, inCm2(G.asymin));
    } else {
        out(f, " %.2f > %.2f%%\n", G.muy * 100.0, 0.5);
    }
    out(f, "#END_OF_TEXT\n");
}

// Fatigue check of the shear reinforcement under a dynamic column load.
void schwingnachweis(const AltListe& s) {
    // A record needs the fatigue check if it has shear reinforcement that was not replaced by
    // additional longitudinal steel, the same condition urteil uses to choose between the two.
    auto braucht = [&](const DQM_ERGEBNIS_ALT& r) { return r.Asbue > 1e-5 && !(r.das1 > 0.0 && s.o->LaengsOption); };
    // Either perimeter can trigger the block, although the areas printed are those of the
    // governing record. The inner one is asked only if it exists.
    if (!(s.L->VEddyn[0] > 1e-5 && (braucht(s.r0) || (s.zwei && braucht(s.ri))))) return;
    const DQM_ERGEBNIS_ALT& G = s.G;
    FILE* f = s.f;
    ZAV_setYPositionCM(f, 1, -0.1);
    out(f, "#SHOWTABLE\n 0 1 0\n Schwingnachweis\n 0 0 -1 -1\n");
    // ZAV_DELTA_GROSS is joined to the format at compile time and takes no argument; the two %s
    // belong to sigma and alpha.
    out(f,
        "  A╬\\sbü,dyn,erf╬r = 0.75╬/.╬r0.6╬/.╬rN╬\\st,dyn╬r/" ZAV_DELTA_GROSS
        "%s╬\\sbü╬r/sin(%s) "
        "= ",
        kSigma, kAlpha);
    // Counterpart to asbueZeile: the larger of the static and dynamic areas carries the mark, and
    // a tie goes to the dynamic one.
    if (G.Asbue <= G.AsbueDyn)
        out(f, "╬u%.2f╬r cm╬/2╬r > %.2f cm╬/2╬r\n", inCm2(G.AsbueDyn), inCm2(G.Asbue));
    else
        out(f, "%.2f cm╬/2╬r < ╬u%.2f╬r cm╬/2╬r\n", inCm2(G.AsbueDyn), inCm2(G.Asbue));
    legende("A╬\\sbü,dyn,erf╬r", "erf. Schubbew. zur Einhaltung der zul. Schwingbreite");
    out(f, "#END_OF_TEXT\n");
}

void anmerkungen(FILE* f) {
    // The heading is written only if a step has left a remark in list 0 since blockOeffnen emptied
    // it.
    if (ZavListeAnzahl(0) > 0) {
        _ZavTxtZeile(f, "%s", "╬bAnmerkungen:");
        ZavListe(0, 0, f);
    }
}

}  // namespace

// Writes the whole section from finished records; the design itself is not repeated here. rec must
// hold the entry that rec[0].Innen points to. The result is empty if the check passes, is not
// required or there is no file, and holds the failure text if no design is possible.
std::string ZavDurchstanzenAlt(FILE* f, double rand, const DQM* p, const DQM_LAST* L, const DQM_OPTION* o,
                               const DQM_ERGEBNIS_ALT* rec) {
    if (!f) return std::string();
    const DQM_ERGEBNIS_ALT& r0 = rec[0];
    const bool zwei = r0.Innen > 0;
    const DQM_ERGEBNIS_ALT& G = massgebend(rec);
    // Without an inner record ri falls back to r0, so the reference is valid in either case. The
    // depth letter becomes 'r' only if the inner record exists and governs.
    AltListe s{f, p, L, o, r0, zwei ? rec[r0.Innen] : r0, G, zwei, zwei && &G != &r0 ? 'r' : 'm'};
    s.vk = p->Verstaerkung[0];
    s.tauIdx = (G.kappaEx > 1.00001 || p->nAussparungen > 0) ? "r,cal" : "r";

    blockOeffnen(s, rand);
    verstaerkungsFall(s);
    if (kegelOhneNachweis(s)) return std::string();
    legende("h╬\\m╬r", "mittl. Nutzhöhe");
    // The inner perimeter comes first, because its legend entries are remembered there and
    // withdrawn once both have been written.
    if (zwei) rundschnitt(s, true);
    rundschnitt(s, false);
    rundschnitteAbschliessen(s);
    bewehrungsgrad(s);
    // Must come before kappa1Zeile and urteil, which print the ratio index it may change.
    // plattendickenFaktor likewise has to fill kWort before the verdict.
    grenzeBewehrungsgrad(s);
    if (p->Plattenart == 2) out(f, " \n");
    plattendickenFaktor(s);
    kappa1Zeile(s);
    urteil(s);
    if (s.keineBemessung) {
        // Not even the most longitudinal reinforcement brings the stress below kappa_2 tau_02:
        // the check fails, and says so at its end.
        ZavSetLinkerRand(f, rand);
        ZavZeilenVorschub(f, -0.3);
        ZavDurchstanzNichtEingehalten(
            f, "Nachweis gegen Durchstanzen nicht eingehalten, maximale Querkrafttragfähigkeit überschritten.");
    }
    mindestbiegebewehrung(s);
    schwingnachweis(s);
    anmerkungen(f);
    return s.keineBemessung
               ? std::string(
                     "Nachweis gegen Durchstanzen nicht erbracht, maximale Querkrafttragfähigkeit überschritten.")
               : std::string();
}
