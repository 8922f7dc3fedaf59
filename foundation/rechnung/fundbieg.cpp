// Bending design of the footing plate: the design moments and bars of each direction, minimum
// reinforcement for ductility, the strips after DAfStb Heft 240 and the top bars of lifting regions.
#include "foundation/rechnung/fundbieg.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/einheiten.h"
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "concrete/biegeadapter.h"
#include "dialog/imsg.h"
#include "dialog/imsgfort.h"
#include "foundation/liste/lastliste.h"
#include "foundation/modell/lastfall.h"
#include "foundation/rechnung/bemhilfen.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/rechnung/schnittgr.h"
#include "foundation/rechnung/urteil.h"
#include "material/vergleich.h"
#include "material/zavbewwahl.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"
#include "werkstoffe/betonklasse.h"
#include "werkstoffe/bewwahlpos.h"
#include "werkstoffe/staebe.h"

#include <numbers>

namespace {

struct Fall {
    int lk = -1;
    double M = 0, Ao = 0, Au = 0, eo = 0, eu = 0;
};

// Both required areas of a direction whose moments could not all be found (no equilibrium in the
// soil joint), as _BiegeBemRechteckRichtung gives them: a result of that function, no table cell.
constexpr double BIEGUNG_OHNE_MOMENT = 2e100;

double gammaCFaktor(double fck) { return std::max(1.0, 1.0 / (1.1 - 2e-6 * fck)); }

constexpr const char* kHeft240 =
    "DAfStb Heft 240: Hilfsmittel zur Berech. der Schnittgr. und Formänderungen von Stahlbetontragwerken, "
    "Beuth Verlag, 3.Aufl., 1991";
constexpr const char* kNetzbewehrung =
    "Baumann, T.: Zur Frage der Netzbewehrung von Flächentragwerken, Der Bauingenieur 74, Okt. 1972";
constexpr const char* kDin1045August2008 =
    "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion, August 2008";
constexpr const char* kDin1045Juli1988 = "DIN 1045: Beton und Stahlbeton, Bemessung und Ausführung, Juli 1988";
constexpr const char* kDin1045Juli2001 =
    "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion, Juli 2001";

// Partial factors of a collective's design situation: under DIN 1045-1 gamma_c (raised for high
// strengths) and gamma_s; under DIN 1045 (7.88) the section design carries the code's global
// safety itself (see bemessen).
void teilsicherheiten(int situation, double fck, double* gc, double* gs) {
    const PARAM& pa = Talp().Param;
    *gc = *gs = 1.0;
    if (pa.NormBeton != 1) return;
    const int sit = std::clamp(situation, 0, 4);
    *gc = gammaCFaktor(fck) * pa.GammaBeton.gamma_c[sit];
    *gs = pa.GammaBeton.gamma_s[sit];
}

// The rectangular section design of the plate: under DIN 1045-1 with the partial factors and the
// design moment; under DIN 1045 (7.88) the moment is a service moment and the design takes the
// code's laws and its variable global safety (1.75 at a steel strain of 3 per mille and more,
// up to 2.1 at 0).
int bemessen(double h, double b, double cO, double cU, double gc, double gs, double M, double* Ao, double* Au,
             double* eo, double* eu) {
    const PLATTE& p = Talp().Platte;
    if (Talp().Param.NormBeton == 0)
        return BiegeBemRechteckIntDIN1045(h, b, cO, cU, p.Material, 0.0, M, 0, Ao, Au, eo, eu);
    return BiegeBemRechteckInt(h, b, cO, cU, p.Material, gc, gs, 0.0, M, 0, 0, Ao, Au, eo, eu);
}

// The factor line of collective k of the plate's group, with the line feeds given.
void faktorisierung(std::FILE* l, int k, double vor, double nach) {
    const LAST& g = Talp().LastStahlbeton();
    if (k < 0 || k >= g.Anzahl()) return;
    ZavProtokollLastkollektiveFaktorisierung(l, g, k, ErsterUebernommenerBemessungslastfall() - 1, vor, nach);
}

// The progress bar of a direction: k of `gesamt` moments evaluated, shown on a scale of n.
void fortschritt(int k, int gesamt, int n) {
    if (gesamt <= 0) return;
    MsgFortschritt_SetCount(1, static_cast<int>(std::lround(static_cast<double>(k) * n / gesamt)));
}

const char* stahlName() {
    const STB_MATERIAL& m = Talp().Platte.Material;
    return Talp().Param.NormBeton == 0 ? m.StahlBiegungAlt.Name.c_str() : m.StahlBiegungNeu.Name.c_str();
}

void _BiegeBemRechteckZavErgebnis(std::FILE* l, const std::string& label, const Fall& f, bool streifen) {
    const bool o = std::fabs(f.Ao) > 1e-10, u = std::fabs(f.Au) > 1e-10;
    std::string s = "╬b" + label + ":╬r  " ZAV_EPSILON "╬\\o╬r/" ZAV_EPSILON "╬\\u╬r = ";
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f/%.2f" ZAV_PROMILLE, f.eo * 1000.0, f.eu * 1000.0);
    s += buf;
    const char* A = streifen ? "a" : "A";
    const char* einheit = streifen ? "cm╬/2╬r/m" : "cm╬/2";
    if (o) {
        std::snprintf(buf, sizeof buf, streifen ? "   ╬berf %s╬\\s,o╬r╬b = %.2f %s" : "   ╬berf %s╬\\s,o╬r╬b = %.1f %s",
                      A, inCm2(f.Ao), einheit);
        s += buf;
    }
    if (u || !o) {
        std::snprintf(buf, sizeof buf, streifen ? "   ╬berf %s╬\\s,u╬r╬b = %.2f %s" : "   ╬berf %s╬\\s,u╬r╬b = %.1f %s",
                      A, inCm2(f.Au), einheit);
        s += buf;
    }
    _ZavTxtZeile(l, "%s", s.c_str());
}

// The plate's data in one direction as the steps below share them.
struct Richtung {
    char achse = 'x';
    bool x = true;          // the bars in x (the sections at positions x)
    bool strip = false;     // a strip footing: per metre
    double cO = 0, cU = 0;  // the covers to the bars, top and bottom
    double as0 = 0;         // the basic bottom reinforcement per metre
    double B = 0;           // the width the moments act on
    double c = 0;           // the column's width across it
    double sc = 0;          // the column's position across it
    double winkel = 0;      // the direction of the sections
    double h = 0, d = 0;    // the plate's depth and effective depth
    double fck = 0;
    std::vector<int> schnitte;  // the plate's sections of this direction
};

Richtung RichtungsDaten(char achse) {
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    Richtung r;
    r.achse = achse;
    r.strip = t.Param.Fundamenttyp == 1;
    r.x = achse == 'x';
    r.cO = r.x ? p.RandXOben : p.RandYOben;
    r.cU = r.x ? p.RandXUnten : p.RandYUnten;
    r.as0 = r.x ? p.GrundbewehrungX : p.GrundbewehrungY;
    r.B = r.strip ? 1.0 : (r.x ? p.PlatteBy : p.PlatteBx);
    r.c = r.strip ? 1.0 : (r.x ? s.StuetzeBy : s.StuetzeBx);
    r.sc = r.x ? s.StuetzeY : s.StuetzeX;
    r.winkel = r.x ? 1.5707963267948966 : 0.0;
    r.h = p.PlatteH;
    r.d = r.h - r.cU;
    r.fck = p.Material.Beton.fck;
    const int art = r.x ? 2 : 1;
    for (int i = 0; i < static_cast<int>(p.Schnitte.size()); ++i)
        if (p.Schnitte[i].Art == art) r.schnitte.push_back(i);
    return r;
}

// The head of the direction in the list: the covers and the basic reinforcement.
void RichtungsKopf(std::FILE* l, const Richtung& r) {
    ZavUeberschrift(l, 3,
                    r.strip ? "Längsbewehrung in %c-Richtung (senkrecht zur Wand)" : "Längsbewehrung in %c-Richtung",
                    r.achse);
    _ZavTxtZeile(l, "Stahlrandabstand oben/unten h╬\\so╬r/h╬\\su╬r = %.1f/%.1f cm", inCm(r.cO), inCm(r.cU));
    if (RundeDezimal(r.as0, 6) > 0.0) _ZavTxtZeile(l, "Grundbewehrung unten a╬\\s0,u╬r = %.2f cm╬/2/╬rm", inCm2(r.as0));
}

// The pocket's load in collective lk acts over the pocket's footprint, not at the column's centre
// where N holds it: the moment of its part beyond a section through the footprint, at u from the
// centre across a footprint B wide, G (B/2 - |u|)^2 / (2 B) (G B/8 at the centre).
double koecherMomentImSchnitt(const Richtung& r, const BIEGESCHNITT& sch, const LK& lk) {
    const TALP_DATEN& t = Talp();
    if (t.Param.Stuetzenanschluss != 1 || r.strip) return 0.0;
    const double G = KoecherLastImKollektiv(lk);
    const KOECHER& k = t.Koecher;
    const STUETZE& s = t.Stuetze;
    const double B =
        r.x ? s.StuetzeBx + 2.0 * (k.FugeObenX + k.WandObenX) : s.StuetzeBy + 2.0 * (k.FugeObenY + k.WandObenY);
    const double u = std::fabs(r.x ? sch.x - s.StuetzeX : sch.y - s.StuetzeY);
    if (!(B > 0.0) || u >= B / 2.0) return 0.0;
    return G * (B / 2.0 - u) * (B / 2.0 - u) / (2.0 * B);
}

// The moment of collective lk in plate section `schnitt`: under the column's centre the larger
// one just beside it; in the first two sections of the standard layout (SchnittLage 0) rounded
// off by the column load over the section's width, |M| - N b/8.  The pocket's load in N counts
// over its footprint instead.  None where the soil joint has no equilibrium.
std::optional<double> Bemessungsmoment(const Richtung& r, int schnitt, const LK& lk, double g, double mob) {
    const PLATTE& p = Talp().Platte;
    const STUETZE& s = Talp().Stuetze;
    const BIEGESCHNITT& sch = p.Schnitte[schnitt];
    const std::optional<double> mitte0 = MomentImSchnitt(lk, g, mob, sch.x, sch.y, r.winkel);
    if (!mitte0) return std::nullopt;
    double M = *mitte0;
    const double lage = r.x ? sch.x : sch.y;
    const double mitte = r.x ? s.StuetzeX : s.StuetzeY;
    if (std::fabs(mitte - lage) <= 1e-5) {
        for (double dv : {-0.0001, 0.0001}) {
            const std::optional<double> m2 =
                MomentImSchnitt(lk, g, mob, sch.x + (r.x ? dv : 0.0), sch.y + (r.x ? 0.0 : dv), r.winkel);
            if (m2 && std::fabs(*m2) > std::fabs(M)) M = *m2;
        }
    }
    M -= koecherMomentImSchnitt(r, sch, lk);
    const double N = lk.Stuetzenlast.N - (Talp().Param.Stuetzenanschluss == 1 ? KoecherLastImKollektiv(lk) : 0.0);
    if (schnitt < 2 && p.SchnittLage == 0 && N > 0.0) {
        double a = std::fabs(M) - N * 0.125 * sch.Breite;
        M = (M < 0 ? -1.0 : 1.0) * a;
    }
    return M;
}

// The moments of the direction: section k, collective j; none where the soil joint has no
// equilibrium.
using Momentenfeld = std::vector<std::vector<std::optional<double>>>;

Momentenfeld Momente(const Richtung& r, int n, const LK* lk, double g, double mob) {
    const int ns = static_cast<int>(r.schnitte.size());
    Momentenfeld mom(ns, std::vector<std::optional<double>>(n));
    for (int k = 0; k < ns; ++k)
        for (int j = 0; j < n; ++j) mom[k][j] = Bemessungsmoment(r, r.schnitte[k], lk[j], g, mob);
    return mom;
}

// The governing designs of the direction: the positive and the negative moment that need the
// most steel; the collectives whose section cannot carry its moment.
struct Bemessungsfaelle {
    Fall pos, neg;
    double sumPos = -1.0, sumNeg = -1.0;
    std::vector<int> versagt;  // per collective
    // A collective without equilibrium in the soil joint: the direction cannot be designed (its
    // positive case names the last such collective).
    bool ohneGleichgewicht = false;
};

// A collective without equilibrium in the soil joint: the error, and the direction's design
// cannot be done.
void KeinGleichgewicht(int j, Bemessungsfaelle& f) {
    MsgFehler("Bei der Berechnung der Biegebemessungsmomente (LK %d), kein Gleichgewicht in der Bodenfuge", j + 1);
    f.pos.lk = j;
    f.pos.Ao = f.pos.Au = 1e100;
    f.sumPos = 1e200;
    f.ohneGleichgewicht = true;
}

// The design of moment M of collective j, taken as governing where it needs more steel than the
// cases so far of its sign.
void BemesseMoment(const Richtung& r, int j, const LK& lk, double M, Bemessungsfaelle& f) {
    double gc = 1.0, gs = 1.0;
    teilsicherheiten(lk.Situation, r.fck, &gc, &gs);
    Fall fall;
    fall.lk = j;
    fall.M = M;
    // A section that cannot carry the moment (no strain state within the ultimate strains,
    // not even with compression bars) is a failed design, never a collective that needs no
    // steel: it takes no part in the governing cases and is reported below.
    if (bemessen(r.h, r.B, r.cO, r.cU, gc, gs, M, &fall.Ao, &fall.Au, &fall.eo, &fall.eu) > 0) {
        f.versagt[static_cast<std::size_t>(j)] = 1;
        return;
    }
    double summe = fall.Ao + fall.Au;
    if (RundeDezimal(M, 3) < 0.0 && summe > f.sumNeg) {
        f.neg = fall;
        f.sumNeg = summe;
    } else if (RundeDezimal(M, 3) > 0.0 && summe > f.sumPos) {
        f.pos = fall;
        f.sumPos = summe;
    }
}

// Designs every moment of the direction in the order of sections and collectives, with the
// progress bar on the way.
Bemessungsfaelle BemesseMomente(const Richtung& r, const Momentenfeld& mom, int n, const LK* lk) {
    Bemessungsfaelle f;
    f.pos.lk = f.neg.lk = -1;
    f.versagt.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
    const int ns = static_cast<int>(r.schnitte.size());
    MsgFortschritt_SetMax(1, n);
    MsgFortschritt_SetCount(1, 0);
    int ausgewertet = 0;
    for (int k = 0; k < ns; ++k) {
        for (int j = 0; j < n; ++j) {
            fortschritt(ausgewertet++, n * ns, n);
            if (!mom[k][j])
                KeinGleichgewicht(j, f);
            else
                BemesseMoment(r, j, lk[j], *mom[k][j], f);
        }
    }
    fortschritt(ausgewertet, n * ns, n);
    return f;
}

// The minimum moment for ductile behaviour (DIN 1045-1 with minimum reinforcement): the
// cracking moment f_ctm b h^2 / 6, governing where it needs more steel than the positive case.
// DIN 1045-1 13.1.1 (1) asks it for the face the design moments put in tension: where negative
// moments are designed (the top in tension), -M_cr likewise competes with the negative case.
struct Mindestmoment {
    double Mcr = -1.0;
    bool massgebend = false;      // for the bottom bars
    bool massgebendOben = false;  // for the top bars
};

Mindestmoment BemesseMindestmoment(const Richtung& r, int n, Bemessungsfaelle& f) {
    const PARAM& pa = Talp().Param;
    const PLATTE& p = Talp().Platte;
    Mindestmoment m;
    if (pa.NormBeton != 1 || !p.Mindestbewehrung) return m;
    double fctm = FctmBeton(r.fck, p.Material.Beton.Dichte);
    m.Mcr = r.h * r.h * r.B * fctm / 6.0;
    auto bemessen = [&](double M) {
        Fall fall;
        fall.lk = n;
        fall.M = M;
        BiegeBemRechteckInt(r.h, r.B, r.cO, r.cU, p.Material, gammaCFaktor(r.fck) * pa.GammaBeton.gamma_c[0],
                            pa.GammaBeton.gamma_s[0], 0.0, M, 0, 0, &fall.Ao, &fall.Au, &fall.eo, &fall.eu);
        return fall;
    };
    const Fall fall = bemessen(m.Mcr);
    if (fall.Ao + fall.Au > f.sumPos && !f.ohneGleichgewicht) {
        f.pos = fall;
        f.sumPos = fall.Ao + fall.Au;
        m.massgebend = true;
    }
    if (f.neg.lk >= 0 && RundeDezimal(f.neg.M, 3) < 0.0 && !f.ohneGleichgewicht) {
        const Fall oben = bemessen(-m.Mcr);
        if (oben.Ao + oben.Au > f.sumNeg) {
            f.neg = oben;
            f.sumNeg = oben.Ao + oben.Au;
            m.massgebendOben = true;
        }
    }
    return m;
}

// The table of the moments in the design sections (the governing collectives only, unless all
// are listed; a moment without equilibrium in the soil joint is not determined), and the minimum
// moment below it.
void Momententabelle(std::FILE* l, const Richtung& r, const Momentenfeld& momente, int n, const Bemessungsfaelle& f,
                     const Mindestmoment& m) {
    const PARAM& pa = Talp().Param;
    const PLATTE& p = Talp().Platte;
    const int ns = static_cast<int>(r.schnitte.size());
    std::vector<std::vector<double>> mom(momente.size());
    for (std::size_t k = 0; k < momente.size(); ++k)
        for (const std::optional<double>& M : momente[k]) mom[k].push_back(M.value_or(ZAV_NICHT_ERMITTELT));
    ZavZeilenVorschub(l, 0.5);
    _ZavTxtZeile(l, "%s", "╬bMomente in den Bemessungsschnitten");
    ZavZeilenVorschub(l, -0.2);
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(ns + 1, &sp);
    sp[0].Titel = "LK";
    sp[0].Symbol = "Nr";
    sp[0].Typ = "ZZ";
    sp[0].Breite = std::max(3, AnzahlZiffern(n));
    sp[0].Nachkomma = 1;
    for (int k = 0; k < ns; ++k) {
        const BIEGESCHNITT& sch = p.Schnitte[r.schnitte[k]];
        char buf[80];
        std::snprintf(buf, sizeof buf, "%c = %.1f cm", r.achse, inCm(r.x ? sch.x : sch.y));
        sp[k + 1].Titel = buf;
        if (k == 0 && p.SchnittLage == 0) sp[k + 1].Titel += " ╬/1)╬r";
        sp[k + 1].Symbol = "M";
        sp[k + 1].Typ = r.strip ? "kNm/m" : "kNm";
        sp[k + 1].Breite = 12;
        sp[k + 1].Nachkomma = 2;
        sp[k + 1].Daten = mom[k].data();
    }
    std::vector<int> auswahl(n, 0);
    if (f.pos.lk >= 0 && f.pos.lk < n) auswahl[f.pos.lk] = 1;
    if (f.neg.lk >= 0 && f.neg.lk < n) auswahl[f.neg.lk] = 1;
    const bool alle = pa.AusgabeAlleLastkollektive && n <= pa.MaxTabellenLastkollektive;
    const char* fuss[] = {r.strip ? "1) ausgerundetes Moment unter Wandmitte"
                                  : "1) ausgerundetes Moment unter Stützenmittelpunkt"};
    ZavTabelleSUEK(l, ns + 1, n, sp.data(), alle ? nullptr : auswahl.data(), 0, 0, nullptr, nullptr,
                   p.SchnittLage == 0 ? 1 : 0, fuss);
    if (pa.NormBeton == 1 && p.Mindestbewehrung) {
        const char* fett = m.massgebend || m.massgebendOben ? "╬b" : "";
        _ZavTxtZeile(l, "%s", "╬bMindestbemessungsmoment zur Sicherstellung eines duktilen Bauteilverhaltens");
        if (r.strip)
            _ZavTxtZeile(l, "m╬\\cr╬r = f╬\\ctm╬r╬/.╬rh╬/2╬r/6 = %s%.1f╬r kNm/m", fett, m.Mcr);
        else
            // The width across the bars: b_y for the bars in x, b_x for those in y.
            _ZavTxtZeile(l, "M╬\\cr╬r = f╬\\ctm╬r╬/.╬rb╬\\%c╬r╬/.╬rh╬/2╬r/6 = %s%.1f╬r kNm", r.x ? 'y' : 'x', fett,
                         m.Mcr);
        ZavLegendeEintrag("f╬\\ctm", "%s", "Mittelwert der zentrischen Zugfestigkeit des Betons");
        ZavZeilenVorschub(l, 0.5);
    }
}

// The collectives whose section cannot carry the moment: marked in the list and in the error list.
void VersagteKollektive(std::FILE* l, char achse, const std::vector<int>& versagt) {
    std::string versagtLK;
    for (std::size_t j = 0; j < versagt.size(); ++j) {
        if (!versagt[j]) continue;
        if (!versagtLK.empty()) versagtLK += ", ";
        versagtLK += std::to_string(j + 1);
    }
    if (versagtLK.empty()) return;
    const std::string z = "╬b" ZAV_PFEIL " Der Querschnitt kann das Moment nicht aufnehmen (LK " + versagtLK + ").";
    ZavTxtZeileMarkiert(l, z.c_str(), 0);
    ZavListeZeile(1, "Biegebemessung in %c-Richtung nicht möglich (LK %s).", achse, versagtLK.c_str());
    ZavZeilenVorschub(l, 0.3);
}

// The designs of the governing cases in the list with their collectives' factors; gives the
// required steel top and bottom.
void Bemessungsergebnis(std::FILE* l, const Richtung& r, Bemessungsfaelle& f, const Mindestmoment& m, double* erfO,
                        double* erfU) {
    const bool mindestMassgebend = m.massgebend;
    char label[80];
    if (f.neg.lk >= 0 && RundeDezimal(f.neg.M, 3) < 0.0) {
        if (m.massgebendOben) {
            std::snprintf(label, sizeof label, "%s", "Bemessung für Mindestbemessungsmoment (oben)");
            _BiegeBemRechteckZavErgebnis(l, label, f.neg, r.strip);
            ZavZeilenVorschub(l, 0.3);
        } else {
            std::snprintf(label, sizeof label, "Bemessung für LK %d", f.neg.lk + 1);
            _BiegeBemRechteckZavErgebnis(l, label, f.neg, r.strip);
            faktorisierung(l, f.neg.lk, 0.0, 0.3);
        }
    }
    if (f.pos.lk < 0 || RundeDezimal(f.pos.M, 3) <= 0.0) {
        // Where collectives failed, the line above says so: they carry bending that no design
        // took, and "no bending" would deny it.
        if (std::none_of(f.versagt.begin(), f.versagt.end(), [](int v) { return v != 0; }))
            _ZavTxtZeile(l, "%s", "Keine Biegebelastung in dieser Richtung vorhanden.");
        f.pos = Fall{};
    } else {
        if (mindestMassgebend)
            std::snprintf(label, sizeof label, "%s", "Bemessung für Mindestbemessungsmoment");
        else
            std::snprintf(label, sizeof label, "Bemessung für LK %d", f.pos.lk + 1);
        _BiegeBemRechteckZavErgebnis(l, label, f.pos, r.strip);
        if (!mindestMassgebend) faktorisierung(l, f.pos.lk, 0.0, 0.0);
    }
    ZavLegendeEintrag(ZAV_EPSILON "╬\\o╬r/" ZAV_EPSILON "╬\\u", "%s", "Dehnungen in den Randfasern (oben/unten)");
    *erfO = std::max(f.neg.lk >= 0 ? f.neg.Ao : 0.0, f.pos.Ao);
    *erfU = std::max(f.neg.lk >= 0 ? f.neg.Au : 0.0, f.pos.Au);
}

// The bars of a position whose count or spacing follows the required area (automatik) are chosen
// anew for this run's area: a count or spacing kept from a run before (with other loads) is no
// choice of this one.  One the user fixed stays as fixed.
void folgtDerFlaeche(BEWWAHLPOS& p) {
    if (!p.automatik) return;
    p.anzahl = -1;
    p.abstand = -1.0;
}

// The main bars of a slab stand at most 250 mm apart where h >= 250 mm, 150 mm where h <= 150 mm,
// linear between (there s_max = h): DIN 1045-1 13.3.2 (1), and so DIN 1045 (7.88) 20.1.6.2.
double groessterStababstand(double h) { return std::clamp(h, 0.15, 0.25); }

// Bars chosen by count over a width b stand b/n apart (each bar for its share of the width).  A
// count the choice follows is raised to the least that keeps them at most sMax apart, n =
// ceil(b/sMax), with the provided area of that count; false where a count the user fixed leaves
// them wider apart.
bool anzahlNachAbstand(BEWWAHLPOS& p, double b, double sMax) {
    if (p.modus != 0 || p.anzahl <= 0 || !(b > 0.0) || !(sMax > 0.0)) return true;
    const int nMin = static_cast<int>(std::ceil(b / sMax - 1e-6));
    if (p.anzahl >= nMin) return true;
    if (!p.automatik) return false;
    const int s = p.schnitte == 0 ? 1 : std::abs(p.schnitte);
    p.anzahl = nMin;
    p.as_vorh = s * AsStaebe(nMin, StabDurchmesser(std::abs(p.dm_index)));
    return true;
}

// The bars for the required steel: on top spread evenly; at the bottom over the strips of the
// distribution after Heft 240 (1 when it cannot be found), or spread evenly beside the basic
// reinforcement.
int Bewehrungswahl(const Richtung& r, double* erfO, double* erfU, HEFT240_STREIFEN* streifen) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const PLATTE& p = t.Platte;
    BEWEHRUNGSWAHL& w = t.Bewehrungswahl;
    BEWWAHLPOS& oben = r.x ? w.ObenX : w.ObenY;
    BEWWAHLPOS& unten = r.x ? w.UntenX : w.UntenY;
    if (pa.InteraktiveBewehrungswahl && std::fabs(*erfO) > 1e-10) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "in %c-Richtung gleichmäßig zu verteilen", r.achse);
        oben.name = buf;
        folgtDerFlaeche(oben);
        BewWahlBerechnen(1, &oben, erfO, 0);
        anzahlNachAbstand(oben, r.B, groessterStababstand(p.PlatteH));
    }
    if (p.Verteilung == 1) {
        int e = MomVertHeft240(r.B, r.c, r.sc, r.d, streifen);
        if (e == 1) {
            ZavListeZeile(2, "%s", "Stützenrand außerhalb des Plattenrandes");
            return 1;
        }
        if (e == 2) {
            ZavListeZeile(2, "%s", "Kontrolle in Fkt. MomVertHeft240 fehlgeschlagen");
            MsgFehler("%s", ">>> Kontrolle in Fkt. MomVertHeft240 fehlgeschlagen!");
            return 1;
        }
        BEWWAHLPOS* st = r.x ? w.StreifenX : w.StreifenY;
        double start = 0.0;
        double zus[8];
        for (int k = 0; k < streifen->Anzahl; ++k) {
            double basis = r.as0 * streifen->Breite[k];
            double erf = *erfU * streifen->Anteil[k];
            zus[k] = std::max(0.0, erf - basis);
            char buf[80];
            char andere = r.x ? 'y' : 'x';
            std::snprintf(buf, sizeof buf, "%c = %5.1f cm  bis  %c = %5.1f cm", andere, inCm(start), andere,
                          inCm(start + streifen->Breite[k]));
            st[k].name = buf;
            start += streifen->Breite[k];
        }
        for (int k = 0; k < streifen->Anzahl; ++k) folgtDerFlaeche(st[k]);
        BewWahlBerechnen(streifen->Anzahl, st, zus, 0);
        // Without basic reinforcement the strips' own bars are the main bars across the plate.
        if (RundeDezimal(r.as0, 6) <= 0.0)
            for (int k = 0; k < streifen->Anzahl; ++k)
                if (RundeDezimal(zus[k], 6) > 0.0)
                    anzahlNachAbstand(st[k], streifen->Breite[k], groessterStababstand(p.PlatteH));
    } else if (pa.InteraktiveBewehrungswahl) {
        char buf[80];
        double basis = r.strip ? r.as0 : r.as0 * r.B;
        if (r.strip)
            std::snprintf(buf, sizeof buf, "%s", "senkrecht zur Wand einzulegen");
        else
            std::snprintf(buf, sizeof buf, "in %c-Richtung gleichmäßig zu verteilen", r.achse);
        unten.name = buf;
        double zus = std::max(0.0, *erfU - basis);
        // The choice never takes a spacing that follows the required area wider (here and on the
        // choice sheet alike), nor a count over the width that leaves the bars wider apart where
        // they are the plate's only bottom bars; one fixed wider is named.
        const double sMax = groessterStababstand(p.PlatteH);
        unten.abstand_max = r.strip ? sMax : 0.0;
        if (RundeDezimal(zus, 6) > 0.0) {
            folgtDerFlaeche(unten);
            BewWahlBerechnen(1, &unten, &zus, r.strip ? 1 : 0);
            // A fixed spacing wider than the limit fails where the chosen bars are listed.
            if (r.strip)
                BewWahlAbstandBegrenzen(&unten, sMax);
            else if (RundeDezimal(r.as0, 6) <= 0.0)
                anzahlNachAbstand(unten, r.B, sMax);
        }
        streifen->Anzahl = 1;
        streifen->Breite[0] = r.B;
        streifen->Anteil[0] = 1.0;
    }
    return 0;
}

// One direction; returns 0 or 1 (Heft 240 failed).  erfO / erfU are BIEGUNG_OHNE_MOMENT when a
// moment could not be found.
// The moments are found first, then designed (with the progress and the errors of the soil
// joint on the way), then listed; the bars are chosen last.
int _BiegeBemRechteckRichtung(std::FILE* l, int n, const LK* lk, char achse, double g, double mob, double* erfO,
                              double* erfU, HEFT240_STREIFEN* streifen) {
    const Richtung r = RichtungsDaten(achse);
    RichtungsKopf(l, r);
    const Momentenfeld mom = Momente(r, n, lk, g, mob);
    Bemessungsfaelle f = BemesseMomente(r, mom, n, lk);
    const Mindestmoment m = BemesseMindestmoment(r, n, f);
    Momententabelle(l, r, mom, n, f, m);
    VersagteKollektive(l, achse, f.versagt);
    if (f.ohneGleichgewicht) {
        *erfO = *erfU = BIEGUNG_OHNE_MOMENT;
        return 0;
    }
    Bemessungsergebnis(l, r, f, m, erfO, erfU);
    return Bewehrungswahl(r, erfO, erfU, streifen);
}

// The bottom reinforcement inside the column strip [s - c/2 - a, s + c/2 + a] that the punching
// check counts. With the choice on: the chosen bars of each strip by the strip's share in the
// column strip, with that share of the basic reinforcement. With the choice off no bars are chosen
// and the positions hold no required areas of this run: the required reinforcement itself is
// counted, each strip (or the plate width B of the uniform distribution) by its share in the
// column strip, at least the basic reinforcement there. erfU is the required bottom
// reinforcement of the direction over its whole width.
double _BiegeBemRechteckAsStuetzenstreifen(const HEFT240_STREIFEN& st, const BEWWAHLPOS* positionen,
                                           const BEWWAHLPOS& einzel, bool verteilt, double as0, double s, double c,
                                           double a, bool wahl, double erfU, double B) {
    double e = s - c / 2.0 - a, f = s + c / 2.0 + a;
    if (!wahl && !verteilt) return StuetzenstreifenAnteil(0.0, B, e, f) * std::max(erfU, as0 * B);
    double summe = 0.0, p = 0.0;
    int anzahl = verteilt ? st.Anzahl : 1;
    for (int k = 0; k < anzahl; ++k) {
        const BEWWAHLPOS& pos = verteilt ? positionen[k] : einzel;
        double w = verteilt ? st.Breite[k] : (st.Anzahl > 0 ? st.Breite[0] : 0.0);
        double phi = StuetzenstreifenAnteil(p, p + w, e, f);
        if (wahl) {
            double ds = StabDurchmesser(pos.dm_index);
            double stueck = std::round(phi * std::max(pos.anzahl, 0));
            summe += stueck * std::numbers::pi / 4.0 * ds * ds + phi * as0 * w;
        } else {
            summe += phi * std::max(erfU * st.Anteil[k], as0 * w);
        }
        p += w;
    }
    return summe;
}

// The list block of the uniform bottom reinforcement: basic amount a, required amount R and the
// additional amount delta the position's bars are chosen for.
void _BiegeBemRechteckZavBewUnten(std::FILE* l, const BEWWAHLPOS& pos, const char* stahl, double a, double R,
                                  double delta, bool streifen) {
    if (RundeDezimal(a, 6) > 0.0) {
        if (RundeDezimal(delta, 6) > 0.0) {
            if (streifen) {
                _ZavTxtZeile(l, "erf %sa╬\\s╬r = erf a╬\\s╬r - vorh a╬\\s0╬r = %.2f cm╬/2╬r/m", zavsymbol::kDeltaGross,
                             inCm2(delta));
            } else {
                _ZavTxtZeile(l, "vorh A╬\\s0╬r = a╬\\s0╬r╬/.╬rb╬\\x╬r = %.1f cm╬/2", inCm2(a));
                _ZavTxtZeile(l, "erf %sA╬\\s╬r = erf A╬\\s╬r - vorh A╬\\s0╬r = %.1f cm╬/2", zavsymbol::kDeltaGross,
                             inCm2(delta));
            }
        } else {
            // The line states a decision taken to 0.01 cm²: it prints its areas with the usual
            // decimals unless those would show the opposite, and its sign from the printed areas.
            const int d = streifen ? 2 : 1;
            const int n = ZavStellenFuerRelation(inCm2(a), ">=", inCm2(R), d, d + 2);
            const char c = ZavGezeigterVergleich(inCm2(a), ">=", inCm2(R), n).zeichen;
            if (streifen)
                _ZavTxtZeile(l, "vorh a╬\\s0╬r = %.*f %c %.*f cm╬/2╬r/m  ╬b%s keine weitere Bewehrung erforderlich.", n,
                             inCm2(a), c, n, inCm2(R), zavsymbol::kPfeil);
            else
                _ZavTxtZeile(l,
                             "vorh A╬\\s0╬r = a╬\\s0╬r╬/.╬rb╬\\x╬r = %.*f cm╬/2╬r %c %.*f cm╬/2╬r  ╬b%s keine weitere "
                             "Bewehrung erforderlich.",
                             n, inCm2(a), c, n, inCm2(R), zavsymbol::kPfeil);
        }
    }
    ZavZeilenVorschub(l, -0.5);
    ZavBEWWAHLPOS(l, stahl, &pos, "Unten");
}

// The list block of the bottom reinforcement distributed after Heft 240.
void _BiegeBemRechteckZavBewUntenHeft240(std::FILE* l, const HEFT240_STREIFEN& st, double erfU, const double* basis,
                                         const BEWWAHLPOS* pos) {
    const int n = std::min(st.Anzahl, 8);
    if (n <= 0) return;
    std::vector<double> breite(n), anteil(n), erf(n), grund(n), vorh(n);
    double summe = 0.0, erfSumme = 0.0;
    for (int k = 0; k < n; ++k) {
        breite[k] = st.Breite[k];
        anteil[k] = st.Anteil[k];
        erf[k] = erfU * st.Anteil[k];
        grund[k] = basis ? basis[k] : 0.0;
        vorh[k] = grund[k] + std::max(pos[k].as_vorh, 0.0);
        summe += vorh[k];
        erfSumme += erf[k];
    }
    _ZavTxtZeile(l, "╬bUnten╬r (Verteilung nach [%d])", ZavLiteraturNr(kHeft240));
    ZavZeilenVorschub(l, 0.3);
    std::vector<ZAV_TABZEILE> z;
    auto zeile = [&](const char* name, const char* typ, int nachkomma, const void* daten, double faktor) {
        ZAV_TABZEILE r;
        r.Name = name;
        r.Typ = typ;
        r.Breite = 7;
        r.Nachkomma = nachkomma;
        r.Daten = daten;
        r.Faktor = faktor;
        z.push_back(r);
    };
    zeile("Breite", "cm", 1, breite.data(), kCmJeM);
    zeile("Verteilung", "%", 1, anteil.data(), 100.0);
    zeile("erf A╬\\s", "cm╬/2", 1, erf.data(), kCm2JeM2);
    if (basis) zeile("vorh A╬\\s0", "cm╬/2", 1, grund.data(), kCm2JeM2);
    const bool gewaehlt = RundeDezimal(summe, 6) > 0.0;
    if (gewaehlt) {
        zeile("gewählt", "GEW", 0, pos, 1.0);
        zeile("vorh A╬\\s", "cm╬/2", 1, vorh.data(), kCm2JeM2);
    }
    ZavTabelleTransponiert(l, static_cast<int>(z.size()), n, z.data());
    if (gewaehlt) {
        ZavZeilenVorschub(l, -0.3);
        _ZavTxtZeile(l, "Vorhandene untere Bewehrung insgesamt: %s A╬\\s╬r = %.1f %c %.1f cm╬/2",
                     zavsymbol::kSigmaGross, inCm2(summe),
                     ZavGezeigterVergleich(inCm2(summe), ">=", inCm2(erfSumme), 1).zeichen, inCm2(erfSumme));
    }
}

// The transverse reinforcement of a strip footing, parallel to the wall: 20 % of the required
// bottom reinforcement across the wall.  Returns the required amount.
double querbewehrung(std::FILE* l, double erfUy, PLATTENBEWEHRUNG* erg) {
    TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    BEWEHRUNGSWAHL& w = t.Bewehrungswahl;
    ZavUeberschrift(l, 3, "%s", "Längsbewehrung in x-Richtung (parallel zur Wand)");
    // The clause of the code the plate is designed to: DIN 1045 (7.88) asks the fifth of the main
    // bars in 20.1.6.3, DIN 1045-1 in 13.3.2 (2).
    if (t.Param.NormBeton == 0)
        _ZavTxtZeile(l,
                     "Nach [%d], Abschn. 20.1.6.3, ist bei einachsig gespannten Platten eine Mindestquerbewehrung von "
                     "20%%%% vorzusehen.",
                     ZavLiteraturNr(kDin1045Juli1988));
    else
        _ZavTxtZeile(l,
                     "Nach [%d], Abschn. 13.3.2(2), ist bei einachsig gespannten Platten eine Mindestquerbewehrung von "
                     "20%%%% vorzusehen.",
                     ZavLiteraturNr(t.Din1045Ausgabe2008 ? kDin1045August2008 : kDin1045Juli2001));
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "Stahlrandabstand oben/unten h╬\\so╬r/h╬\\su╬r = %.1f/%.1f cm", inCm(p.RandXOben),
                 inCm(p.RandXUnten));
    if (RundeDezimal(p.GrundbewehrungX, 6) > 0.0)
        _ZavTxtZeile(l, "Grundbewehrung unten a╬\\s0,u╬r = %.2f cm╬/2/╬rm", inCm2(p.GrundbewehrungX));
    ZavZeilenVorschub(l, 0.3);
    const double quer = 0.2 * erfUy;
    _ZavTxtZeile(l, "erf a╬\\s,u,x╬r = 0.2╬/.╬rerf a╬\\s,u,y╬r = %.2f cm╬/2╬r/m", inCm2(quer));
    w.UntenX.name = "parallel zur Wand einzulegen";
    if (!t.Param.InteraktiveBewehrungswahl) return quer;
    // Choice on: the bars of both bottom positions stand on top of the basic reinforcement.  The
    // amount is one per metre of wall, so its bars are chosen by spacing as those across the wall.
    double zus = std::max(0.0, quer - p.GrundbewehrungX);
    // DIN 1045-1 13.3.2 (2): the transverse reinforcement of slabs spanning one way holds at least
    // 20 % of the main reinforcement, its bars at most 250 mm apart.  The choice never takes a
    // spacing that follows the required area wider, here and on the choice sheet alike (the area
    // per metre then exceeds the requirement); one fixed wider is named.
    constexpr double kQuerAbstandMax = 0.25;
    w.UntenX.abstand_max = kQuerAbstandMax;
    if (RundeDezimal(zus, 6) > 0.0) {
        folgtDerFlaeche(w.UntenX);
        BewWahlBerechnen(1, &w.UntenX, &zus, 1);
        _ZavTxtZeile(l, "größter Stababstand s╬\\max╬r = %.1f cm", inCm(kQuerAbstandMax));
        if (BewWahlAbstandBegrenzen(&w.UntenX, kQuerAbstandMax)) {
            ZavTxtZeileMarkiert(l, "╬b" ZAV_PFEIL " Der gewählte Stababstand ist größer als s╬\\max╬r.", 0);
            ZavListeZeile(1,
                          "Der gewählte Stababstand der Bewehrung parallel zur Wand (%.1f cm) ist größer als %.1f cm.",
                          inCm(w.UntenX.abstand), inCm(kQuerAbstandMax));
        }
    } else {
        w.UntenX.as_erf = 0.0;
        w.UntenX.as_vorh = 0.0;
    }
    erg->UntenY = p.GrundbewehrungY + std::max(w.UntenY.as_vorh, 0.0);
    erg->UntenX = p.GrundbewehrungX + std::max(w.UntenX.as_vorh, 0.0);
    erg->StreifenY = erg->UntenY;
    erg->StreifenX = erg->UntenX;
    if (w.UntenY.as_vorh > 0.0) erg->DmUntenY = StabDurchmesser(w.UntenY.dm_index);
    if (w.UntenX.as_vorh > 0.0) erg->DmUntenX = StabDurchmesser(w.UntenX.dm_index);
    return quer;
}

// The top reinforcement of lifting plate parts of every collective: the zero line's points on
// the plate's edge, the lifting area, the moment in the zero line and the top steel per metre in
// x and y ("---" where nothing lifts or the design fails), and the collectives that govern.
struct Abhebend {
    explicit Abhebend(int n)
        : x1(n, ZAV_STRICHE),
          y1(n, ZAV_STRICHE),
          x2(n, ZAV_STRICHE),
          y2(n, ZAV_STRICHE),
          fl(n, ZAV_STRICHE),
          mom(n, ZAV_STRICHE),
          asx(n, ZAV_STRICHE),
          asy(n, ZAV_STRICHE) {}
    std::vector<double> x1, y1, x2, y2, fl, mom, asx, asy;
    int maxX = -1, maxY = -1;
    double aX = -1.0, aY = -1.0;
    std::string versagtLK;  // the collectives whose top section cannot carry the moment
};

// The head of the chapter in the list.
void AbhebendKopf(std::FILE* l, bool strip) {
    ZavUeberschrift(l, 3, "%s", "Bewehrung infolge abhebender Plattenbereiche");
    ZavHinweisZeile(l, "%s", "Bemessung der oberen Bewehrungslagen für das Moment in der Bodenpressungsnulllinie");
    if (!strip)
        ZavHinweisZeile(l, "Transformation des Bemessungsmomentes auf die Bewehrungsrichtungen nach [%d]",
                        ZavLiteraturNr(kNetzbewehrung));
    ZavZeilenVorschub(l, 0.3);
}

// The design of collective j whose plate lifts, moment m0 in the zero line from (X[0], Y[0]) to
// (X[1], Y[1]) over the lifting area F: the moment transformed onto the bar directions and the
// top steel for each per metre.
void BemesseAbhebend(int j, const LK& lk, double m0, double F, const double X[2], const double Y[2], Abhebend& a) {
    const PLATTE& p = Talp().Platte;
    double gc = 1.0, gs = 1.0;
    teilsicherheiten(lk.Situation, p.Material.Beton.fck, &gc, &gs);
    const double phi = WinkelStrecke(X[0], Y[0], X[1], Y[1]);
    double mBarX = 0.0, mBarY = 0.0;
    NullLinienMomentTransformieren(-m0, phi, &mBarX, &mBarY);
    double Ao = 0, Au = 0, eo = 0, eu = 0;
    // A top section that cannot carry its moment is a failed design (shown without a value).
    const bool xVersagt = bemessen(p.PlatteH, 1.0, p.RandXOben, p.RandXUnten, gc, gs, -mBarX, &Ao, &Au, &eo, &eu) > 0;
    a.asx[j] = xVersagt ? ZAV_STRICHE : Ao;
    const bool yVersagt = bemessen(p.PlatteH, 1.0, p.RandYOben, p.RandYUnten, gc, gs, -mBarY, &Ao, &Au, &eo, &eu) > 0;
    a.asy[j] = yVersagt ? ZAV_STRICHE : Ao;
    if (xVersagt || yVersagt) {
        if (!a.versagtLK.empty()) a.versagtLK += ", ";
        a.versagtLK += std::to_string(j + 1);
    }
    a.x1[j] = X[0];
    a.y1[j] = Y[0];
    a.x2[j] = X[1];
    a.y2[j] = Y[1];
    a.fl[j] = F;
    a.mom[j] = m0;
    if (a.asx[j] > a.aX) {
        a.aX = a.asx[j];
        a.maxX = j;
    }
    if (a.asy[j] > a.aY) {
        a.aY = a.asy[j];
        a.maxY = j;
    }
}

// Every collective in turn, with the progress bar: the zero line of the soil pressure, the error
// where the soil joint has no equilibrium, the design where the plate lifts (not where it lifts
// as a whole: then no zero line carries it).
Abhebend BemesseAbhebendeBereiche(int n, const LK* lk, double g) {
    MsgFortschritt_TextStep(0, "Bemessung abhebender Plattenteile");
    MsgFortschritt_SetMax(1, n);
    MsgFortschritt_SetCount(1, 0);
    Abhebend a(n);
    for (int j = 0; j < n; ++j) {
        MsgFortschritt_SetCount(1, j + 1);
        double F = 0.0, X[2] = {0, 0}, Y[2] = {0, 0};
        const double m0 = GetMNullLinie(lk[j], g, &F, X, Y);
        if (RundeDezimal(m0 - NULLLINIE_OHNE_GLEICHGEWICHT, 5) == 0.0) {
            MsgFehler(
                "Bei der Berechnung des Bemessungsmomentes für abhebende Plattenteile (LK %d), kein "
                "Gleichgewicht in der Bodenfuge",
                j + 1);
            continue;
        }
        if (RundeDezimal(m0, 5) <= 0.0 || m0 >= 1e99) continue;  // nothing lifts, or the whole plate
        BemesseAbhebend(j, lk[j], m0, F, X, Y, a);
    }
    return a;
}

// The table of the lifting parts (the governing collectives only, unless all are listed) and the
// required top steel over the plate's widths; false when there is nothing to reinforce.
bool AbhebendeListe(std::FILE* l, int n, double g, const Abhebend& a, double* Ax, double* Ay) {
    const PARAM& pa = Talp().Param;
    const PLATTE& p = Talp().Platte;
    _ZavTxtZeile(l, "Flächenlast aus Eigengewicht und Boden  g╬\\Ek╬r = %.2f kN/m╬/2", g);
    if (!a.versagtLK.empty()) {
        ZavZeilenVorschub(l, 0.3);
        const std::string z = "╬b" ZAV_PFEIL
                              " Der Querschnitt kann das Moment in der Bodenpressungsnulllinie nicht aufnehmen (LK " +
                              a.versagtLK + ").";
        ZavTxtZeileMarkiert(l, z.c_str(), 0);
        ZavListeZeile(1, "Bemessung abhebender Plattenbereiche nicht möglich (LK %s).", a.versagtLK.c_str());
        if (a.aX <= 0.0 && a.aY <= 0.0) return false;
    }
    if (a.aX <= 0.0 && a.aY <= 0.0) {
        ZavZeilenVorschub(l, 0.5);
        _ZavTxtZeile(l, "╬b%s keine abhebenden Plattenbereiche vorhanden, keine zusätzliche Bewehrung erforderlich.",
                     zavsymbol::kPfeil);
        return false;
    }
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(9, &sp);
    sp[0].Titel = "LK";
    sp[0].Symbol = "Nr";
    sp[0].Typ = "ZZ";
    sp[0].Breite = std::max(3, AnzahlZiffern(n));
    sp[0].Nachkomma = 1;
    auto zahl = [&](int c, const char* symbol, const char* einheit, int breite, int nachkomma, const double* daten,
                    double faktor) {
        sp[c].Titel = "";
        sp[c].Symbol = symbol;
        sp[c].Typ = einheit;
        sp[c].Breite = breite;
        sp[c].Nachkomma = nachkomma;
        sp[c].Daten = daten;
        sp[c].Faktor = faktor;
    };
    zahl(1, "x╬\\1," ZAV_SIGMA "B=0", "cm", 8, 1, a.x1.data(), kCmJeM);
    zahl(2, "y╬\\1," ZAV_SIGMA "B=0", "cm", 8, 1, a.y1.data(), kCmJeM);
    zahl(3, "x╬\\2," ZAV_SIGMA "B=0", "cm", 8, 1, a.x2.data(), kCmJeM);
    zahl(4, "y╬\\2," ZAV_SIGMA "B=0", "cm", 8, 1, a.y2.data(), kCmJeM);
    zahl(5, "A╬\\abhebend", "m╬/2", 8, 3, a.fl.data(), 1.0);
    zahl(6, pa.NormBeton == 0 ? "m╬\\vorh" : "m╬\\Ed", "kNm/m", 9, 2, a.mom.data(), 1.0);
    zahl(7, "a╬\\sx,o╬r", "cm╬/2╬r/m", 8, 2, a.asx.data(), kCm2JeM2);
    zahl(8, "a╬\\sy,o╬r", "cm╬/2╬r/m", 8, 2, a.asy.data(), kCm2JeM2);
    sp[7].Unterstrichen = 1;
    sp[8].Unterstrichen = 1;
    std::vector<int> auswahl(n, 0);
    if (a.maxX >= 0) auswahl[a.maxX] = 1;
    if (a.maxY >= 0) auswahl[a.maxY] = 1;
    const bool alle = pa.AusgabeAlleLastkollektive && n <= pa.MaxTabellenLastkollektive;
    ZavTabelleSUEK(l, 9, n, sp.data(), alle ? nullptr : auswahl.data(), 0, 0, nullptr, nullptr, 0, nullptr);
    ZavLegendeEintrag("(x╬\\1╬r/y╬\\1╬r)╬\\" ZAV_SIGMA "B=0╬r und (x╬\\2╬r/y╬\\2╬r)╬\\" ZAV_SIGMA "B=0", "%s",
                      "Schnittpunkte der Bodenpressungsnulllinie mit der Fundamentkante");
    *Ax = (a.maxX >= 0 ? a.aX : 0.0) * p.PlatteBy;
    *Ay = (a.maxY >= 0 ? a.aY : 0.0) * p.PlatteBx;
    if (std::fabs(*Ax) <= 1e-6) *Ax = -1.0;
    if (std::fabs(*Ay) <= 1e-6) *Ay = -1.0;
    _ZavTxtZeile(l,
                 "erforderliche Bewehrung (x-/y-Richtung): erf A╬\\so╬r = (erf a╬\\so╬r)╬\\max╬r╬/.╬rb = "
                 "╬b%.1f/%.1f╬r cm╬/2╬r",
                 inCm2(std::max(*Ax, 0.0)), inCm2(std::max(*Ay, 0.0)));
    return true;
}

// The top bars for the larger of the direction designs' amounts (obenX, obenY) and the lifting
// parts' (Ax, Ay), where the lifting parts need any.
void AbhebendeBewehrungswahl(double obenX, double obenY, double Ax, double Ay) {
    BEWEHRUNGSWAHL& w = Talp().Bewehrungswahl;
    for (int r = 0; r < 2; ++r) {
        BEWWAHLPOS& pos = r == 0 ? w.ObenX : w.ObenY;
        const double A = r == 0 ? Ax : Ay;
        const double ausRichtung = r == 0 ? obenX : obenY;
        double erf = std::max(ausRichtung, A);
        if (!(A > 0.0)) continue;
        if (std::fabs(ausRichtung) <= 1e-10) {
            char buf[80];
            std::snprintf(buf, sizeof buf, "in %c-Richtung gleichmäßig zu verteilen", r == 0 ? 'x' : 'y');
            pos.name = buf;
        }
        folgtDerFlaeche(pos);
        BewWahlBerechnen(1, &pos, &erf, 0);
        // The widths the totals Ax and Ay were taken over.
        const PLATTE& p = Talp().Platte;
        anzahlNachAbstand(pos, r == 0 ? p.PlatteBy : p.PlatteBx, groessterStababstand(p.PlatteH));
    }
}

// The top reinforcement of plate parts that lift off the soil: the moment in the zero line of
// the soil pressure, per metre, transformed onto the bar directions.  Raises the required top
// amounts *oX and *oY.
void abhebendeBereiche(std::FILE* l, int n, const LK* lk, double g, double* oX, double* oY) {
    const PARAM& pa = Talp().Param;
    AbhebendKopf(l, pa.Fundamenttyp == 1);
    const Abhebend a = BemesseAbhebendeBereiche(n, lk, g);
    double Ax = -1.0, Ay = -1.0;
    if (!AbhebendeListe(l, n, g, a, &Ax, &Ay)) return;
    // The top amounts of this run's direction designs (a recorded amount may stem from an earlier
    // run of the stored choice).
    const double obenX = *oX, obenY = *oY;
    *oX = std::max(*oX, Ax);
    *oY = std::max(*oY, Ay);
    faktorisierung(l, a.maxX, 0.3, 0.0);
    if (a.maxY != a.maxX) faktorisierung(l, a.maxY, 0.3, 0.0);
    if (!pa.InteraktiveBewehrungswahl) return;
    AbhebendeBewehrungswahl(obenX, obenY, Ax, Ay);
}

// Chosen bars that hold less than their position requires (a count or spacing the user fixed)
// leave the plate short of its bending reinforcement: the summary says so, position by position.
// erfUy: the required bottom steel across a strip's wall, per metre.
void zuWenigGewaehlt(std::FILE* l, bool strip, const HEFT240_STREIFEN& sx, const HEFT240_STREIFEN& sy, double erfUy) {
    const TALP_DATEN& t = Talp();
    const BEWEHRUNGSWAHL& w = t.Bewehrungswahl;
    auto pruefen = [l](const BEWWAHLPOS& p, const char* lage, char achse) {
        if (!BEWWAHLPOS_ZuWenigGewaehlt(&p)) return;
        char urteil[200], zusammen[300];
        std::snprintf(urteil, sizeof urteil,
                      "gewählte Biegebewehrung %s in %c-Richtung geringer als die erforderliche.", lage, achse);
        std::snprintf(zusammen, sizeof zusammen,
                      "Die gewählte Biegebewehrung %s in %c-Richtung (%s) ist geringer als die erforderliche.", lage,
                      achse, Fremdtext(p.name).c_str());
        NachweisNichtEingehalten(l, urteil, zusammen);
    };
    // DIN 1045-1 13.3.2 (1): bars across the wall, chosen beside the basic reinforcement, fixed
    // wider apart than s_max.
    const BEWWAHLPOS& quer = w.UntenY;
    const double sMax = groessterStababstand(t.Platte.PlatteH);
    const bool querGewaehlt = RundeDezimal(std::max(0.0, erfUy - t.Platte.GrundbewehrungY), 6) > 0.0;
    if (strip && querGewaehlt && quer.modus == 1 && RundeDezimal(quer.abstand - sMax, 4) > 0.0) {
        char zusammen[200];
        std::snprintf(zusammen, sizeof zusammen,
                      "Der gewählte Stababstand der Bewehrung senkrecht zur Wand (%.1f cm) ist größer als %.1f cm.",
                      inCm(quer.abstand), inCm(sMax));
        NachweisNichtEingehalten(l, "Der gewählte Stababstand senkrecht zur Wand ist größer als s╬\\max╬r.", zusammen);
    }
    // Bars by count that the user fixed so few that they stand wider apart than s_max over the
    // width they are spread on (the bottom ones where they are the plate's only bottom bars).
    auto abstand = [l, sMax](const BEWWAHLPOS& p, double breite, const char* lage, char achse) {
        BEWWAHLPOS probe = p;
        if (!BEWWAHLPOS_AsErfVorhanden(&p) || anzahlNachAbstand(probe, breite, sMax)) return;
        char urteil[200], zusammen[300];
        std::snprintf(urteil, sizeof urteil,
                      "Stababstand der gewählten Biegebewehrung %s in %c-Richtung größer als s╬\\max╬r.", lage, achse);
        std::snprintf(zusammen, sizeof zusammen,
                      "Der Stababstand der gewählten Biegebewehrung %s in %c-Richtung (%s: %d Stäbe auf %.1f cm) ist "
                      "größer als %.1f cm.",
                      lage, achse, Fremdtext(p.name).c_str(), p.anzahl, inCm(breite), inCm(sMax));
        NachweisNichtEingehalten(l, urteil, zusammen);
    };
    // DIN 1045-1 12.2 (1) (DIN 1045 (7.88) 18.2): the clear spacing of parallel bars at least d_s
    // and 20 mm.  Bars by spacing stand s apart, bars by count over a width b stand b/n apart.
    auto licht = [l](const BEWWAHLPOS& p, double breite, const char* lage, char achse) {
        if (!BEWWAHLPOS_AsErfVorhanden(&p)) return;
        const double ds = StabDurchmesser(std::abs(p.dm_index));
        const double s = p.modus == 1 ? p.abstand : (p.anzahl > 0 && breite > 0.0 ? breite / p.anzahl : 0.0);
        const double minimum = std::max(ds, 0.02);
        if (!(s > 0.0) || RundeDezimal(s - ds - minimum, 4) >= 0.0) return;
        char urteil[200], zusammen[300];
        std::snprintf(urteil, sizeof urteil,
                      "Lichter Stababstand der gewählten Biegebewehrung %s in %c-Richtung kleiner als "
                      "max(d╬\\s╬r; 20 mm).",
                      lage, achse);
        std::snprintf(zusammen, sizeof zusammen,
                      "Der lichte Stababstand der gewählten Biegebewehrung %s in %c-Richtung (%s: %.1f cm) ist "
                      "kleiner als %.1f cm.",
                      lage, achse, Fremdtext(p.name).c_str(), inCm(s - ds), inCm(minimum));
        NachweisNichtEingehalten(l, urteil, zusammen);
    };
    for (char achse : {'x', 'y'}) {
        const bool x = achse == 'x';
        const BEWWAHLPOS& oben = x ? w.ObenX : w.ObenY;
        pruefen(oben, "oben", achse);
        abstand(oben, x ? t.Platte.PlatteBy : (strip ? 1.0 : t.Platte.PlatteBx), "oben", achse);
        licht(oben, x ? t.Platte.PlatteBy : (strip ? 1.0 : t.Platte.PlatteBx), "oben", achse);
        const bool ohneGrund = RundeDezimal(x ? t.Platte.GrundbewehrungX : t.Platte.GrundbewehrungY, 6) <= 0.0;
        if (t.Platte.Verteilung == 1 && !(strip && x)) {
            const HEFT240_STREIFEN& st = x ? sx : sy;
            for (int k = 0; k < st.Anzahl && k < 8; ++k) {
                const BEWWAHLPOS& p = (x ? w.StreifenX : w.StreifenY)[k];
                pruefen(p, "unten", achse);
                if (ohneGrund) abstand(p, st.Breite[k], "unten", achse);
                licht(p, st.Breite[k], "unten", achse);
            }
        } else {
            const BEWWAHLPOS& p = x ? w.UntenX : w.UntenY;
            pruefen(p, "unten", achse);
            if (!strip && ohneGrund) abstand(p, x ? t.Platte.PlatteBy : t.Platte.PlatteBx, "unten", achse);
            licht(p, strip ? 1.0 : (x ? t.Platte.PlatteBy : t.Platte.PlatteBx), "unten", achse);
        }
    }
}

// The bars of both directions lie inside the plate, the top ones not below the bottom ones: else
// there is no section to design (the plate sheet refuses such edge distances, an input file may
// hold them).  Each direction that fails is named in the list.
bool randabstaendeInDerPlatte(std::FILE* l) {
    const PLATTE& p = Talp().Platte;
    bool gut = true;
    for (char achse : {'x', 'y'}) {
        const double o = achse == 'x' ? p.RandXOben : p.RandYOben;
        const double u = achse == 'x' ? p.RandXUnten : p.RandYUnten;
        if (o > 0.0 && u > 0.0 && o + u <= p.PlatteH) continue;
        gut = false;
        char z[300];
        std::snprintf(
            z, sizeof z,
            "Stahlrandabstände in %c-Richtung h╬\\so╬r/h╬\\su╬r = %.1f/%.1f cm unzulässig bei der "
            "Plattenhöhe h = %.1f cm (erforderlich: h╬\\so╬r > 0, h╬\\su╬r > 0, h╬\\so╬r + h╬\\su╬r " ZAV_KLEINER_GLEICH
            " h).",
            achse, inCm(o), inCm(u), inCm(p.PlatteH));
        _ZavTxtZeile(l, "%s", z);
    }
    return gut;
}

}  // namespace

// A bending design that failed leaves no bars of its own nor of a run before: the bending
// positions' required areas are cleared, so that the choice sheet shows none.
void biegewahlLoeschen(BEWEHRUNGSWAHL& w) {
    for (BEWWAHLPOS* p : {&w.ObenX, &w.ObenY, &w.UntenX, &w.UntenY}) BEWWAHLPOS_AsErfLoeschen(p);
    for (int k = 0; k < 8; ++k) {
        BEWWAHLPOS_AsErfLoeschen(&w.StreifenX[k]);
        BEWWAHLPOS_AsErfLoeschen(&w.StreifenY[k]);
    }
}

int BiegeBemRechteck(std::FILE* l, int n, const LK* lk, double g, double mob, double a, PLATTENBEWEHRUNG* erg) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const PLATTE& p = t.Platte;
    BEWEHRUNGSWAHL& w = t.Bewehrungswahl;
    const bool strip = pa.Fundamenttyp == 1;
    const bool wahl = pa.InteraktiveBewehrungswahl != 0;
    double oX = 0, uX = 0, oY = 0, uY = 0;
    const char* stahl = stahlName();
    // The column strip in which the punching check counts the bottom bars reaches a beyond the
    // column's faces across the bars.  DIN 1045 (7.88), 22.5.2, takes the bars within the width
    // d_r = d_st + h_m of the critical round section: the strip reaches a = h_m/2 beyond the
    // column's diameter d_st there, whatever the column's own width.  A toothed pocket without
    // depth below the plate top is the column of the punching check with its outer faces.
    // Under both codes: DIN 1045-1 10.5.4 takes the bars within the loaded area and 1.5 d beside it,
    // and the loaded area of the punching check is that pocket's footprint.
    double cx = t.Stuetze.StuetzeBx, cy = t.Stuetze.StuetzeBy;
    const KOECHER& k = t.Koecher;
    if (pa.Fundamenttyp == 0 && pa.Stuetzenanschluss == 1 && k.Fuge == 2 && std::fabs(k.KoecherTiefe) < 0.001) {
        cx += 2.0 * (k.FugeObenX + k.WandObenX);
        cy += 2.0 * (k.FugeObenY + k.WandObenY);
    }
    if (pa.NormBeton != 1) cx = cy = DurchstanzStuetzendurchmesserAlt(cx, cy, t.Stuetze.Querschnitt == 1);
    ZavUeberschrift(l, 2, "%s", "Bemessung für Biegung");
    if (!randabstaendeInDerPlatte(l)) {
        erg->Status = 0;
        ZavTxtZeileMarkiert(l, "╬b" ZAV_PFEIL " Eine Biegebemessung ist nicht möglich.", 0);
        ZavListeZeile(1, "%s", "Biegebemessung konnte nicht geführt werden.");
        ZavZeilenVorschub(l, 1.0);
        biegewahlLoeschen(w);
        return 0;
    }
    HEFT240_STREIFEN sx, sy;
    if (!strip) {
        MsgFortschritt_TextStep(0, "Biegebemessung X-Richtung");
        if (_BiegeBemRechteckRichtung(l, n, lk, 'x', g, mob, &oX, &uX, &sx) != 0) {
            biegewahlLoeschen(w);
            return 1;
        }
        w.StreifenXAnzahl = sx.Anzahl;
        if (oX == BIEGUNG_OHNE_MOMENT || uX == BIEGUNG_OHNE_MOMENT) {
            erg->Status = 0;
        } else {
            erg->StreifenX =
                _BiegeBemRechteckAsStuetzenstreifen(sx, w.StreifenX, w.UntenX, p.Verteilung == 1, p.GrundbewehrungX,
                                                    t.Stuetze.StuetzeY, cy, a, wahl, uX, p.PlatteBy);
        }
    }
    MsgFortschritt_TextStep(0, "Biegebemessung Y-Richtung");
    if (_BiegeBemRechteckRichtung(l, n, lk, 'y', g, mob, &oY, &uY, &sy) != 0) {
        biegewahlLoeschen(w);
        return 1;
    }
    w.StreifenYAnzahl = sy.Anzahl;
    if (oY == BIEGUNG_OHNE_MOMENT || uY == BIEGUNG_OHNE_MOMENT || erg->Status == 0) {
        erg->Status = 0;
        ZavZeilenVorschub(l, 0.3);
        _ZavTxtZeile(l, "%s", "Nicht für alle Lastkollektive konnte ein Bemessungsmoment ermittelt werden.");
        ZavTxtZeileMarkiert(l, "╬b" ZAV_PFEIL " Eine Biegebemessung ist nicht möglich.", 0);
        ZavListeZeile(1, "%s", "Biegebemessung konnte nicht geführt werden.");
        ZavZeilenVorschub(l, 1.0);
        biegewahlLoeschen(w);
        return 0;
    }
    if (!strip)
        erg->StreifenY =
            _BiegeBemRechteckAsStuetzenstreifen(sy, w.StreifenY, w.UntenY, p.Verteilung == 1, p.GrundbewehrungY,
                                                t.Stuetze.StuetzeX, cx, a, wahl, uY, p.PlatteBx);
    if (strip) uX = querbewehrung(l, uY, erg);
    if (p.AbhebendeBereiche) abhebendeBereiche(l, n, lk, g, &oX, &oY);
    if (!wahl) {
        erg->ObenX = oX;
        erg->ObenY = oY;
        // The transverse bars of a strip footing are not counted without the choice.
        erg->UntenX = strip ? 0.0 : uX;
        erg->UntenY = uY;
        erg->DmObenX = erg->DmObenY = erg->DmUntenX = erg->DmUntenY = 0.01;
        return 0;
    }
    for (char achse : {'x', 'y'}) {
        const bool x = achse == 'x';
        ZavUeberschrift(l, 3, "Gewählte Bewehrung in %c-Richtung", achse);
        ZavZeilenVorschub(l, -0.5);
        ZavBEWWAHLPOS(l, stahl, x ? &w.ObenX : &w.ObenY, "Oben");
        ZavZeilenVorschub(l, 0.5);
        const HEFT240_STREIFEN& st = x ? sx : sy;
        const double as0 = x ? p.GrundbewehrungX : p.GrundbewehrungY;
        const double erfU = x ? uX : uY;
        double summe = 0.0, dm = 0.0;
        if (p.Verteilung == 1 && !(strip && x)) {
            const BEWWAHLPOS* pos = x ? w.StreifenX : w.StreifenY;
            double basis[8] = {};
            for (int k = 0; k < st.Anzahl && k < 8; ++k) {
                basis[k] = as0 * st.Breite[k];
                summe += basis[k] + std::max(pos[k].as_vorh, 0.0);
                dm = std::max(dm, StabDurchmesser(pos[k].dm_index));
            }
            _BiegeBemRechteckZavBewUntenHeft240(l, st, erfU, RundeDezimal(as0, 6) > 0.0 ? basis : nullptr, pos);
        } else {
            const BEWWAHLPOS& u = x ? w.UntenX : w.UntenY;
            const double basis = strip ? as0 : as0 * (x ? p.PlatteBy : p.PlatteBx);
            summe = basis + std::max(u.as_vorh, 0.0);
            dm = StabDurchmesser(u.dm_index);
            _BiegeBemRechteckZavBewUnten(l, u, stahl, basis, erfU, std::max(0.0, erfU - basis), strip);
        }
        if (!strip) {
            (x ? erg->UntenX : erg->UntenY) = summe;
            (x ? erg->DmUntenX : erg->DmUntenY) = dm;
        }
    }
    zuWenigGewaehlt(l, strip, sx, sy, uY);
    erg->ObenX = std::max(w.ObenX.as_vorh, 0.0);
    erg->ObenY = std::max(w.ObenY.as_vorh, 0.0);
    erg->DmObenX = StabDurchmesser(w.ObenX.dm_index);
    erg->DmObenY = StabDurchmesser(w.ObenY.dm_index);
    return 0;
}
