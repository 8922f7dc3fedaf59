// The stability step of the foundation calculation: contact pressure, overturning, regular case,
// bearing capacity, sliding and settlement per check group, and the foundation record of the soil.
#include "foundation/rechnung/standnachweis.h"
#include "platform/modulereset.h"

#include <algorithm>
#include <cmath>

#include <numbers>
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "boden/boden.h"
#include "boden/standgleiten.h"
#include "boden/standgrundbruch.h"
#include "boden/standsetzung.h"
#include "boden/standsicherheit.h"
#include "dialog/imsgfort.h"
#include "foundation/liste/lastliste.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastresult.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/modell/standregeln.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/rechnung/rechenergebnis.h"
#include "lastmodell/loadcase.h"
#include "report/ioliwrt.h"

namespace {

constexpr const char* kDin1054_2005 = "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005";

// Rows of the partial factors: gamma_G, gamma_G,inf (action side), gamma_Gr, gamma_Gl (resistance).
constexpr int kGammaGstb = 0;
constexpr int kGammaGdst = 1;
constexpr int kGammaQdst = 2;
constexpr int kGammaG = 5;
constexpr int kGammaGinf = 7;
constexpr int kGammaGr = 0;
constexpr int kGammaGl = 1;

// The step's working record and reference point during one run.
struct Lauf {
    STAND stand;
    double xs = 0.0, ys = 0.0, zs = 0.0;
};

STANDNACHWEIS_ZUSTAND& zustand() {
    static STANDNACHWEIS_ZUSTAND z;
    return z;
}

int lfIndex(const LK& lk) { return std::clamp(lk.Situation, 0, 2); }

STAND_LAST lastItem(const Lauf& lauf, const LK& lk) {
    const STUETZENLAST r = LastResultierendeSohle(lauf.xs, lauf.ys, lauf.zs, lk, 0.0);
    STAND_LAST l;
    l.N = r.N;
    l.Hx = r.Hx;
    l.Hy = r.Hy;
    l.Mx = r.Mx;
    l.My = r.My;
    l.Ep = -1.0;
    return l;
}

std::vector<STAND_LAST> lastItems(const Lauf& lauf, const LAST& gruppe) {
    std::vector<STAND_LAST> v;
    v.reserve(gruppe.Kollektive.size());
    for (const LK& lk : gruppe.Kollektive) v.push_back(lastItem(lauf, lk));
    return v;
}

// The output flag of a check's option record for n collectives.
int alleZeilen(int n) {
    const PARAM& p = Talp().Param;
    return n <= std::max(p.MaxTabellenLastkollektive, 1) ? p.AusgabeAlleLastkollektive : 0;
}

// The passive mobilisation a check and its listing receive.
double mobil(double faktor) { return Talp().Boden.Erdwiderstand ? faktor : 0.0; }

// The design-load listing of a group (characteristic values) with the mobilisation its check
// takes.
void gruppenKopf(std::FILE* l, const LAST& g, double mobilisierung) {
    ZavProtokollLastkollektive(l, 2, "k", g, nullptr, -1, mobilisierung, 0, nullptr);
}

// The factorisation of a check's governing collective, collective i of its group g (written only
// where the design-load listing has no factor table of its own).  A check that found no governing
// collective (i < 0) writes nothing: the factor table of every collective is not this line.
void massgebendeFaktorisierung(std::FILE* l, const LAST& g, int i, double vor) {
    if (i < 0 || i >= g.Anzahl()) return;
    ZavProtokollLastkollektiveFaktorisierung(l, g, i, -1, vor, 0.0);
}

// Soil-pressure table of a group's collectives.
void _CallSohldruck(std::FILE* l, Lauf& lauf, const LAST& g, double mobilisierung) {
    const std::vector<STAND_LAST> items = lastItems(lauf, g);
    STAND_SOHLDRUCK opt;
    Init_STAND_SOHLDRUCK(&opt);
    opt.StuetzeX = 1e100;
    opt.StuetzeY = 1e100;
    opt.Mobilisierung = mobilisierung;
    opt.ErstesLK = 0;
    opt.Notiz = nullptr;
    opt.AlleZeilen = alleZeilen(g.Anzahl());
    StandSohldruckVerteilung(l, 3, &lauf.stand, g.Anzahl(), items.data(), nullptr, &opt, 1);
    ZavZeilenVorschub(l, 1.0);
}

// The admissible resultant position under permanent load (first collective of its group).
double _CallAusmitteStaendig(std::FILE* l, Lauf& lauf) {
    const TALP_DATEN& t = Talp();
    const LAST& g = t.Gruppen[LAST_AUSMITTE_STAENDIG];
    gruppenKopf(l, g, 0.0);
    if (t.Boden.ResultierendeSohldruck) _CallSohldruck(l, lauf, g, 0.0);
    STAND_AUSMITTE opt;
    Init_STAND_AUSMITTE(&opt);
    const double u = StandAusmitteStaendig(l, 2, &lauf.stand, lastItem(lauf, g.Kollektive[0]), &opt, 1);
    ZavZeilenVorschub(l, 1.0);
    return u;
}

void _HinweisLF3(std::FILE* l) {
    _ZavTxtZeile(l, "Nach [%d] Absch. 7.5.1(5) wird auf den Nachweis für LK's der Bemessungsit. LF 3 verzichtet.",
                 ZavLiteraturNr(kDin1054_2005));
    ZavZeilenVorschub(l, 0.5);
}

double kippenGesamt(std::FILE* l, Lauf& lauf) {
    TALP_DATEN& t = Talp();
    const BODEN& b = t.Boden;
    // The check and its soil pressures take the characteristic collectives of the overturning
    // group, the loads its heading names (N_0,k, M_0,k).  The plate design's collectives (design
    // values with the concrete's moment increase) are no loads of this check: the switch of
    // older data that chose them is kept in the file, but no longer read here.
    const LAST& g = t.LastAusmitteGesamt();
    if (g.Anzahl() == 0) return -1.0;
    gruppenKopf(l, g, mobil(b.MobilKippen));
    if (b.KippenSohldruck) _CallSohldruck(l, lauf, g, mobil(b.MobilKippen));
    std::vector<STAND_LAST> items;
    std::vector<int> herkunft;  // the collective of the group each item stands for
    bool ohneLF3 = false;
    for (int i = 0; i < g.Anzahl(); ++i) {
        const LK& lk = g.Kollektive[static_cast<std::size_t>(i)];
        if (b.Grundbruch && lk.Situation == 2) {
            ohneLF3 = true;
            continue;
        }
        items.push_back(lastItem(lauf, lk));
        herkunft.push_back(i);
    }
    STAND_KIPPEN opt;
    Init_STAND_KIPPEN(&opt);
    opt.Mobilisierung = mobil(b.MobilKippen);
    opt.ErstesLK = 0;
    opt.Notiz = ohneLF3 ? &_HinweisLF3 : nullptr;
    opt.AlleZeilen = alleZeilen(static_cast<int>(items.size()));
    MsgFortschritt_TextStep(0, "Kippen unter Gesamtlast");
    std::vector<double> werte(items.size() + 1, 0.0);
    const double u =
        StandKippenGesamt(l, 2, &lauf.stand, static_cast<int>(items.size()), items.data(), &opt, 1, werte.data());
    const int m = StandMassgebendesLK();
    massgebendeFaktorisierung(l, g, m >= 0 && m < static_cast<int>(herkunft.size()) ? herkunft[m] : -1, 0.5);
    ZavZeilenVorschub(l, 1.0);
    return u;
}

bool staendigerLastfall(int j);

// The vertical load that the load cases of collective `lk` bring into the base, split by their
// kind: the permanent part (*ng, signed), and the sum of the variable load cases that pull
// (*nqZug, 0 or less).  Column, single and line loads of each load case with the collective's
// factor, as the collective sums them.  Without load cases to split (design values given
// directly) a pulling load counts as variable and a pressing one not at all.
void lastAnteile(const Lauf& lauf, const LK& lk, double* ng, double* nqZug) {
    *ng = *nqZug = 0.0;
    const TALP_DATEN& td = Talp();
    const EinwirkungsGruppe* m = td.Lastfaelle;
    const int anzahl = m ? Count_TeilEinwirkungen_Gesamt(m) : 0;
    const double x = td.Param.Fundamenttyp == 1 ? td.Platte.PlatteBx / 2.0 : td.Stuetze.StuetzeX;
    const double y = td.Stuetze.StuetzeY;
    bool zerlegt = false;
    for (int j = 0; j < anzahl; ++j) {
        const std::size_t uj = static_cast<std::size_t>(j);
        const double S = uj < lk.Faktor.size() && uj < lk.Faktor2.size() ? lk.Faktor[uj] * lk.Faktor2[uj] : 0.0;
        const TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(m, j);
        if (!(S > 0.0) || !t) continue;
        LK teil;
        teil.Stuetzenlast.x = x;
        teil.Stuetzenlast.y = y;
        for (int b = 0; b < Count_Lastbilder(t); ++b) {
            const LASTBILD_WERTE* w = LastbildWerte(Get_Lastbild(t, b));
            if (!w) continue;
            if (w->Art == LASTBILD_STUETZENLAST) {
                teil.Stuetzenlast.N += S * w->Werte[0];
            } else if (w->Art == LASTBILD_EINZELLAST) {
                teil.Einzellasten.push_back(EINZELLAST{S * w->Werte[0], w->Werte[1], w->Werte[2]});
            } else if (w->Art == LASTBILD_LINIENLAST) {
                teil.Linienlasten.push_back(
                    LINIENLAST{S * w->Werte[0], w->Werte[1], w->Werte[2], w->Werte[3], w->Werte[4]});
            }
        }
        const double N = LastResultierendeSohle(lauf.xs, lauf.ys, lauf.zs, teil, 0.0).N;
        zerlegt = true;
        if (staendigerLastfall(j))
            *ng += N;
        else if (N < 0.0)
            *nqZug += N;
    }
    if (!zerlegt) {
        const double N = lastItem(lauf, lk).N;
        if (N < 0.0) *nqZug = N;
    }
}

// The check against lifting off with design values (partial factors, GZ 1A) on the collectives
// of the overturning group; their listing stands before it when the overturning check did not
// list them.
void abheben(std::FILE* l, Lauf& lauf, bool kopfGeschrieben) {
    TALP_DATEN& t = Talp();
    const LAST& g = t.LastAusmitteGesamt();
    if (g.Anzahl() == 0) return;
    const BODEN_GAMMA& gamma = t.Param.GammaBoden;
    std::vector<STAND_ABHEBEN_LAST> items;
    for (const LK& lk : g.Kollektive) {
        STAND_ABHEBEN_LAST a;
        lastAnteile(lauf, lk, &a.Ng, &a.NqZug);
        const int lf = lfIndex(lk);
        a.gGstb = gamma.E[kGammaGstb][lf];
        a.gGdst = gamma.E[kGammaGdst][lf];
        a.gQdst = gamma.E[kGammaQdst][lf];
        items.push_back(a);
    }
    // Nothing to check without a destabilising action: no listing either.
    if (!StandAbhebenNoetig(&lauf.stand, static_cast<int>(items.size()), items.data())) return;
    if (!kopfGeschrieben) gruppenKopf(l, g, 0.0);
    MsgFortschritt_TextStep(0, "Abheben");
    if (StandAbheben(l, 2, &lauf.stand, static_cast<int>(items.size()), items.data(), 0, 1, nullptr) < 1)
        ZavZeilenVorschub(l, 1.0);
}

bool regelfall(std::FILE* l, Lauf& lauf, double u) {
    TALP_DATEN& t = Talp();
    const BODEN& b = t.Boden;
    const LAST& g = t.LastRegelfall();
    gruppenKopf(l, g, 0.0);
    const std::vector<STAND_LAST> items = lastItems(lauf, g);
    STAND_REGELFALL opt;
    Init_STAND_REGELFALL(&opt);
    opt.Sohldruck = b.SohldruckAusGutachten ? b.SigmaZul : -1.0;
    opt.Bodenart = b.Baugrund;
    opt.Setzungsempfindlich = b.Setzungsempfindlich;
    opt.HoheFestigkeit = b.HoheFestigkeit;
    opt.Erhoehung = b.HoheFestigkeitFaktor;
    opt.BindigTyp = b.Bodenzusammensetzung;
    opt.Konsistenz = b.Bodenkonsistenz;
    opt.FelsLagerung = b.Lagerungszustand;
    opt.FelsZustand = b.Gesteinszustand;
    opt.AlleZeilen = alleZeilen(g.Anzahl());
    const int erfuellt = RundeDezimal(u - 1.0, 2) >= 0.0 ? 1 : 0;
    MsgFortschritt_TextStep(0, "Regelfallbemessung");
    std::vector<double> eta(items.size() + 1, 0.0);
    const int r = StandRegelfallbem(l, 2, &lauf.stand, g.Anzahl(), items.data(), &opt, erfuellt, 1, eta.data());
    massgebendeFaktorisierung(l, g, StandMassgebendesLK(), 0.3);
    if (r < 1) ZavZeilenVorschub(l, 1.0);
    return b.SohldruckAusGutachten != 0;
}

// Items of both groups and the global factors of the bearing-capacity and sliding checks.
struct Paar {
    std::vector<STAND_LAST> d, k;
    std::vector<STAND_FAKTOREN> f;
};

Paar paar(const Lauf& lauf, const LAST& g1, const LAST& g2) {
    const int konzept = Talp().Param.NormBoden;
    // The project's global factors, as the safety-factor sheet edits them and the input file keeps
    // them (the standard values unless the user changed them).
    const BODEN_SICHERHEIT_GLOBAL& gl = Talp().Param.SicherheitBodenGlobal;
    Paar p;
    for (int i = 0; i < g1.Anzahl(); ++i) {
        const LK& lk = g1.Kollektive[i];
        p.d.push_back(lastItem(lauf, lk));
        p.k.push_back(i < g2.Anzahl() ? lastItem(lauf, g2.Kollektive[i]) : p.d.back());
        STAND_FAKTOREN f;
        Init_STAND_FAKTOREN(&f);
        if (konzept == 0) {
            const int lf = lfIndex(lk);
            f.f[0] = gl.Wert[0][lf];
            f.f[1] = gl.Wert[2][lf];
            f.f[2] = gl.Wert[1][lf];
            f.f[3] = gl.Wert[3][lf];
            f.f[4] = gl.Wert[4][lf];
        }
        p.f.push_back(f);
    }
    return p;
}

// The design-load listing of a check with two groups: under DIN 1054 (1.05) the design values of
// the first with the characteristic values of the second, under DIN 1054 (11.76) the first group
// alone without index text.
void zweiGruppenKopf(std::FILE* l, const LAST& g1, const LAST& g2, double mobilisierung, const char* note = nullptr) {
    if (Talp().Param.NormBoden == 1)
        ZavProtokollLastkollektive(l, 2, "d", g1, g2.Anzahl() > 0 ? &g2 : nullptr, -1, mobilisierung, 0, note);
    else
        ZavProtokollLastkollektive(l, 2, "", g1, nullptr, -1, mobilisierung, 0, note);
}

// Whether load case `j` of the load model (the index of the collectives' factor arrays) belongs to
// a permanent action.
bool staendigerLastfall(int j) {
    const EinwirkungsGruppe* m = Talp().Lastfaelle;
    if (!m || j < 0 || j >= Count_TeilEinwirkungen_Gesamt(m)) return false;
    const TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(m, j);
    return t && t->Aktion && !IstBemessungslastEinwirkung(t->Aktion) && t->Aktion->Klasse == 1;
}

// The factor with which collective `lk` takes its permanent load: that of its first permanent
// load case, -1 when it holds none (design values given directly, or no permanent load).
double staendigerFaktor(const LK& lk) {
    const std::size_t n = std::min(lk.Faktor.size(), lk.Faktor2.size());
    for (std::size_t j = 0; j < n; ++j) {
        const double f = lk.Faktor[j] * lk.Faktor2[j];
        if (f > 0.0 && staendigerLastfall(static_cast<int>(j))) return f;
    }
    return -1.0;
}

}  // namespace

int _ErsterLastfallKlasse0(void* objekt, int*, void*) {
    const auto* lf = static_cast<const TeilEinwirkung*>(objekt);
    const LASTFALL_DATEN* d = lf ? LastfallDaten(lf) : nullptr;
    if (d && d->Klasse == 0 && zustand().LastfallIndex < 0) zustand().LastfallIndex = lf->Nummer - 1;
    return 1;
}

namespace {

void grundbruch(std::FILE* l, Lauf& lauf) {
    TALP_DATEN& t = Talp();
    const BODEN& b = t.Boden;
    const LAST& g1 = t.LastGrundbruch();
    const LAST& g2 = t.LastGrundbruch2();
    zweiGruppenKopf(l, g1, g2, mobil(b.MobilGrundbruch));
    // The footing's weight is permanent load of each collective's own combination: it takes the
    // factor the collective gives its permanent load cases (1.0 where the permanent load is
    // favourable, gamma_G where not), gamma_G of the collective's LF where it holds none.
    zustand().LastfallIndex = -1;
    if (t.Lastfaelle) ForEach_TeilEinwirkung(t.Lastfaelle, _ErsterLastfallKlasse0, nullptr);
    const Paar p = paar(lauf, g1, g2);
    const int n = g1.Anzahl();
    std::vector<double> gG(n, 1.0), gGr(n, 1.0);
    if (t.Param.NormBoden == 1) {
        const BODEN_GAMMA& gamma = t.Param.GammaBoden;
        for (int i = 0; i < n; ++i) {
            const LK& lk = g1.Kollektive[i];
            const int lf = lfIndex(lk);
            const double f = staendigerFaktor(lk);
            gG[i] = f > 0.0 ? f : gamma.E[kGammaG][lf];
            gGr[i] = gamma.R[kGammaGr][lf];
        }
    }
    STAND_GRUNDBRUCH opt;
    Init_STAND_GRUNDBRUCH(&opt);
    opt.Reserviert = 0.0;
    opt.Sohlneigung = 0.0;
    opt.Bezugsgroesse = b.Bezugsgroesse;
    opt.Tiefenbeiwerte = 0;
    opt.Mobilisierung = mobil(b.MobilGrundbruch);
    opt.ErstesLK = 0;
    opt.Notiz = nullptr;
    opt.AlleZeilen = alleZeilen(n);
    MsgFortschritt_TextStep(0, "Grundbruch");
    std::vector<double> e(n + 1, 0.0);
    const int r = StandGrundbruch(l, 2, &lauf.stand, n, p.d.data(), p.k.data(), p.f.data(), gG.data(), gGr.data(), &opt,
                                  1, e.data());
    massgebendeFaktorisierung(l, g1, StandMassgebendesLK(), 0.3);
    if (r < 1) ZavZeilenVorschub(l, 1.0);
}

void gleiten(std::FILE* l, Lauf& lauf, bool nachGrundbruch) {
    TALP_DATEN& t = Talp();
    const BODEN& b = t.Boden;
    const LAST& g1 = t.LastGleiten();
    const LAST& g2 = t.LastGleiten2();
    zweiGruppenKopf(l, g1, g2, mobil(b.MobilGleiten),
                    nachGrundbruch ? "Bemessungswerte der eingeleiteten Lasten siehe Grundbruch." : nullptr);
    const Paar p = paar(lauf, g1, g2);
    const int n = g1.Anzahl();
    std::vector<double> gG(n, 1.0), gEp(n, 1.0), gGl(n, 1.0);
    if (t.Param.NormBoden == 1) {
        const BODEN_GAMMA& gamma = t.Param.GammaBoden;
        for (int i = 0; i < n; ++i) {
            const int lf = lfIndex(g1.Kollektive[i]);
            gG[i] = gamma.E[kGammaGinf][lf];
            gEp[i] = gamma.R[kGammaGr][lf];
            gGl[i] = gamma.R[kGammaGl][lf];
        }
    }
    STAND_GLEITEN opt;
    Init_STAND_GLEITEN(&opt);
    opt.Reserve = 0.0;
    opt.Sohlneigung = 0.0;
    opt.Sohlreibungswinkel = b.Sohlreibungswinkel;
    opt.Mobilisierung = mobil(b.MobilGleiten);
    opt.ErstesLK = 0;
    opt.Notiz = nullptr;
    opt.AlleZeilen = alleZeilen(n);
    MsgFortschritt_TextStep(0, "Gleiten");
    std::vector<double> e(n + 1, 0.0);
    const int r = StandGleiten(l, 2, &lauf.stand, n, p.d.data(), p.k.data(), p.f.data(), gG.data(), gEp.data(),
                               gGl.data(), &opt, 1, e.data());
    massgebendeFaktorisierung(l, g1, StandMassgebendesLK(), 0.3);
    if (r < 1) ZavZeilenVorschub(l, 1.0);
}

void setzung(std::FILE* l, Lauf& lauf) {
    TALP_DATEN& t = Talp();
    const BODEN& b = t.Boden;
    const LAST& g = t.LastSetzung();
    gruppenKopf(l, g, mobil(b.MobilSetzung));
    const std::vector<STAND_LAST> items = lastItems(lauf, g);
    const int n = g.Anzahl();
    STAND_SETZUNG opt;
    Init_STAND_SETZUNG(&opt);
    opt.Grenztiefe = b.GrenztiefeVorgeben ? b.Grenztiefe : -1.0;
    opt.ZulSetzung = b.SetzungZul;
    opt.ZulNeigungX = b.SchiefstellungX;
    opt.ZulNeigungY = b.SchiefstellungY;
    opt.Mobilisierung = mobil(b.MobilSetzung);
    opt.ErstesLK = 0;
    opt.Notiz = nullptr;
    MsgFortschritt_TextStep(0, "Setzung");
    std::vector<double> v(n + 1, 0.0), k(n + 1, 0.0);
    int r = 0;
    if (alleZeilen(n)) {
        opt.LKIndex = -1;
        r = StandSetzungen(l, 2, &lauf.stand, n, items.data(), &opt, 1, v.data(), k.data());
    } else {
        StandSetzungen(nullptr, 2, &lauf.stand, n, items.data(), &opt, 1, v.data(), k.data());
        opt.LKIndex = StandMassgebendesLK();
        r = StandSetzungen(l, 2, &lauf.stand, n, items.data(), &opt, 1, v.data(), k.data());
    }
    massgebendeFaktorisierung(l, g, StandMassgebendesLK(), 0.3);
    if (r < 1) ZavZeilenVorschub(l, 1.0);
}

}  // namespace

STANDNACHWEIS_ZUSTAND& StandnachweisZustand() { return zustand(); }

void ResetStandnachweis() { zustand() = STANDNACHWEIS_ZUSTAND{}; }

void _SetLastTitelNorm() {
    struct Titel {
        int gruppe;
        const char* neu;  // DIN 1054 (1.05)
        const char* alt;  // DIN 1054 (11.76)
    };
    static const Titel titel[] = {
        {LAST_AUSMITTE_STAENDIG, "Zulässige Lage der Sohldruckresultierenden (GZ 2)", "Ausmitte unter ständiger Last"},
        {LAST_AUSMITTE_GESAMT, "Kippsicherheit (GZ 1A)", "Ausmitte unter Gesamtlast"},
        {LAST_REGELFALL, "aufnehmbarer Sohldruck (GZ 2)", "Regelfallbemessung"},
        {LAST_GRUNDBRUCH, "Grundbruch (GZ 1B)", "Grundbruch"},
        {LAST_GRUNDBRUCH2, "Grundbruch (GZ 2)", "Grundbruch"},
        {LAST_GLEITEN, "Gleiten (GZ 1B)", "Gleiten"},
        {LAST_GLEITEN2, "Gleiten (GZ 2)", "Gleiten"},
        {LAST_SETZUNG, "Setzung (GZ 2)", "Setzung"},
        {LAST_KOECHER, "Köcherbemessung", "Köcherbemessung"},
        {LAST_STAHLBETON, "Stahlbetonbemessung", "Stahlbetonbemessung"},
    };
    TALP_DATEN& t = Talp();
    const bool neu = t.Param.NormBoden == 1;
    for (const Titel& e : titel) t.Gruppen[e.gruppe].Titel = neu ? e.neu : e.alt;
}

void _SetStand(STAND* s) {
    TALP_DATEN& t = Talp();
    const PLATTE& pl = t.Platte;
    const BODEN& b = t.Boden;
    const bool streifen = t.Param.Fundamenttyp == 1;
    s->Konzept = t.Param.NormBoden == 1 ? 1 : 0;
    s->KraftBuchstabe = streifen ? 'n' : 'N';
    s->MomentBuchstabe = streifen ? 'm' : 'M';
    if (streifen) {
        s->Form = STAND_STREIFEN;
        s->x = {1.0};
        s->y = {pl.PlatteBy};
    } else if (pl.Plattenform == 2 && pl.UmrissAnzahl() >= 3 &&
               PolygonFlaeche(pl.UmrissAnzahl(), pl.UmrissX.data(), pl.UmrissY.data()) > 1e-12) {
        // A circular plate: the circle of its outline's area, about its centre.
        s->Form = STAND_KREIS;
        s->x = {std::sqrt(PolygonFlaeche(pl.UmrissAnzahl(), pl.UmrissX.data(), pl.UmrissY.data()) / std::numbers::pi)};
        s->y = {0.0};
    } else if (pl.Plattenform != 0 && pl.UmrissAnzahl() >= 3) {
        s->Form = pl.UmrissAnzahl();
        s->x = pl.UmrissX;
        s->y = pl.UmrissY;
    } else {
        s->Form = STAND_RECHTECK;
        s->x = {pl.PlatteBx};
        s->y = {pl.PlatteBy};
    }
    s->d = pl.PlatteH;
    s->GammaE = b.WichtePlatte;
    s->Eb = t.Param.NormBeton == 1 ? pl.Material.Beton.Ecm : pl.Material.BetonAlt.E_b;
    const STUETZE& st = t.Stuetze;
    if (streifen)
        // The soil checks of a strip footing take one metre of it: the wall stands on 1 m × its
        // thickness, whatever slice of the strip the punching check works on at a wall end or gap.
        s->StuetzenFlaeche = 1.0 * st.StuetzeBy;
    else if (st.Querschnitt != 0)
        s->StuetzenFlaeche = std::numbers::pi * (st.StuetzeBx / 2.0) * (st.StuetzeBx / 2.0);
    else if (t.Param.Stuetzenanschluss == 0)
        s->StuetzenFlaeche = st.StuetzeBx * st.StuetzeBy;
    else
        s->StuetzenFlaeche = KoecherGrundflaeche();  // 0 but for a pocket
    s->t = b.Einbindetiefe;
    s->BodenWichte = b.WichteUeberPlatte;
    _ConvertBODEN_SCHICHT2STAND_SCHICHT(&s->nSchichten, &s->Schicht);
    s->SchichtenGegeben = BodenkennwerteErforderlich();
    BodenProfilSchichten(&s->ProfilSchichten);
    s->tw = b.Grundwasser;
    s->ErdwiderstandArt = b.ErddruckModus;
    s->PhiMin = b.MindestReibungswinkel;
    s->WandreibungsFaktor = b.Wandreibungsfaktor;
    // The pocket's weight, less its buoyancy where it stands below the ground water.
    s->dG = 0.0;
    if (t.Param.Stuetzenanschluss != 0 && st.Querschnitt == 0) {
        double w = KoecherEigengewicht();
        const double e = b.Einbindetiefe - b.Grundwasser - pl.PlatteH;
        if (e > 0.0) w -= 10.0 * KoecherGrundflaeche() * std::min(e, t.Koecher.KoecherHoehe);
        s->dG = w;
    }
    s->SetupFertig = 0;
}

int _CallStandsicherheit(std::FILE* l) {
    TALP_DATEN& t = Talp();
    const BODEN& b = t.Boden;
    STANDNACHWEIS_ZUSTAND& z = zustand();
    const bool teil = t.Param.NormBoden == 1;
    z.IndexD = teil ? "d" : "";
    z.IndexK = teil ? "k" : "";
    // The check mode of the stability sheet decides which checks run (the records are the run's
    // working copies).
    SetStandNachweisModus();
    Lauf lauf;
    Init_STAND(&lauf.stand);
    _SetStand(&lauf.stand);
    if (t.Platte.UmrissAnzahl() >= 3)
        PolygonSchwerpunkt(t.Platte.UmrissAnzahl(), t.Platte.UmrissX.data(), t.Platte.UmrissY.data(), &lauf.xs,
                           &lauf.ys);
    else {
        lauf.xs = t.Platte.PlatteBx / 2.0;
        lauf.ys = t.Platte.PlatteBy / 2.0;
    }
    lauf.zs = t.Platte.PlatteH;
    const bool konzept = lauf.stand.Konzept == 1;
    ZavUeberschrift(l, 1, "%s",
                    konzept ? "Standsicherheit - Nachweis der Tragfähigkeit (GZ 1)" : "Standsicherheitsnachweise");
    ZavHinweisErdbeben(l);
    if (konzept) {
        Zav_BODEN_GAMMA_E(l, 2, &t.Param.GammaBoden);
        Zav_BODEN_GAMMA_R(l, 2, &t.Param.GammaBoden);
    }
    // Each check closes with the legend of its own symbols, so that it stands with the tables
    // it explains and names each symbol once.
    auto legende = [l] {
        if (ZavLegendeAnzahl() == 0) return;
        ZavLegende(l);
        ZavLegendeLoeschen();
    };
    // A check switched on whose own group holds no collective (its load cases left out of it) is
    // not made: the summary names it, in place of passing over it as if it had been met.
    auto nichtGefuehrt = [](const char* nachweis) {
        ZavListeZeile(1, "Für den Nachweis %s liegen keine Lastkollektive vor.", nachweis);
    };
    const bool ausmitte = b.Resultierende && t.LastAusmitteStaendig().Anzahl() > 0;
    if (b.Resultierende && !ausmitte) nichtGefuehrt("der zulässigen Lage der Sohldruckresultierenden");
    if (!konzept && ausmitte) _CallAusmitteStaendig(l, lauf);
    legende();
    z.Kippen = -1.0;
    if (b.Kippen && t.LastAusmitteGesamt().Anzahl() > 0)
        z.Kippen = kippenGesamt(l, lauf);
    else if (b.Kippen)
        nichtGefuehrt("der Sicherheit gegen Kippen");
    legende();
    if (konzept) abheben(l, lauf, b.Kippen && t.LastAusmitteGesamt().Anzahl() > 0);
    legende();
    bool gegeben = false;
    if (b.Regelfall && t.LastAusmitteGesamt().Anzahl() > 0 && t.LastRegelfall().Anzahl() > 0)
        gegeben = regelfall(l, lauf, z.Kippen);
    else if (b.Regelfall)
        nichtGefuehrt("des aufnehmbaren Sohldrucks");
    legende();
    bool grundbruchLief = false;
    if (b.Grundbruch && t.LastGrundbruch().Anzahl() > 0 && t.LastGrundbruch2().Anzahl() > 0) {
        grundbruch(l, lauf);
        grundbruchLief = true;
    } else if (b.Grundbruch) {
        nichtGefuehrt("der Grundbruchsicherheit");
    }
    legende();
    if ((b.Gleiten || gegeben) && t.LastGleiten().Anzahl() > 0 && !t.Param.Unverschieblich)
        gleiten(l, lauf, grundbruchLief);
    else if ((b.Gleiten || gegeben) && !t.Param.Unverschieblich)
        nichtGefuehrt("der Gleitsicherheit");
    legende();
    z.GZ2Ueberschrift = 0;
    if (konzept && (b.Setzungen || b.Resultierende)) {
        ZavZeilenVorschub(l, 1.0);
        ZavUeberschrift(l, 1, "%s", "Standsicherheit - Nachweis der Gebrauchstauglichkeit (GZ 2)");
        z.GZ2Ueberschrift = 1;
    }
    if (konzept && ausmitte) _CallAusmitteStaendig(l, lauf);
    legende();
    if (b.Setzungen && t.LastSetzung().Anzahl() > 0)
        setzung(l, lauf);
    else if (b.Setzungen)
        nichtGefuehrt("der Setzungen");
    legende();
    return 0;
}

int StandsicherheitSchritt(std::FILE* liste, double /*g*/) {
    // Checks that need the soil's values cannot run without a soil layer: the run ends with a
    // message instead of leaving them out silently.
    const BODEN& b = Talp().Boden;
    if (BodenkennwerteErforderlich() && (b.Profil.Anzahl < 1 || b.Profil.Schicht.empty())) {
        ZavListeZeile(2, "%s", "Für die Grundbaunachweise ist keine Bodenschicht angegeben.");
        return TALP_EINGABEFEHLER;
    }
    return _CallStandsicherheit(liste);
}

TALP_MODULE_RESET(FoundationRechnung, "foundation/rechnung/standnachweis", ResetStandnachweis)
