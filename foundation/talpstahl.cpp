#include "foundation/talpstahl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/ingo.h"
#include "foundation/lastfall.h"
#include "foundation/nachweisset.h"
#include "foundation/talpcalc.h"
#include "material/core/stbmaterial.h"
#include "report/ioliwrt.h"
#include "stuetzenfuss/fussplatte.h"

namespace {

constexpr int kSituationen = 5;
constexpr int kTextLaenge = 10;
const char* const kSituationsZeilen[kSituationen] = {"ständig", "außergew.", "Erdbeben.", "Ermüdung", "Brand."};

int abweichend(double wert, double vorgabe) { return RundeDezimal(std::fabs(wert - vorgabe), 2) != 0.0 ? 1 : 0; }

int stellen(int n) {
    int d = 1;
    for (; n >= 10; n /= 10) ++d;
    return d;
}

// Number of collectives per situation, for the list of a group too large for tables.
void anzahlBlock(std::FILE* l, const LAST& g) {
    int anzahl[10] = {};
    int gesamt = 0, belegt = 0, groesste = 0;
    for (const LK& lk : g.Kollektive)
        if (lk.Situation >= 0 && lk.Situation < 10) ++anzahl[lk.Situation];
    for (int a : anzahl) {
        gesamt += a;
        if (a > 0) ++belegt;
        groesste = std::max(groesste, a);
    }
    groesste = std::max(groesste, gesamt);
    ZavZeilenVorschub(l, 0.5);
    _ZavTxtZeile(l, "Die Anzahl der zu Berechnenden Lastkollketive beträgt nach %s:", "DIN 1055-100");
    const int w = stellen(groesste);
    for (int s = 0; s < kSituationen; ++s)
        if (anzahl[s] > 0)
            _ZavTxtZeile(l, "%*d Lastkollektive der Bemessungssituation '%s'", w, anzahl[s],
                         SituationsName(LAST_ART_STAHL, s));
    if (belegt > 1) _ZavTxtZeile(l, "%d Lastkollektive insgesamt", gesamt);
    ZavZeilenVorschub(l, 0.5);
}

// The design loads of the column-base group: its heading and the table of the column loads (or
// the counts per situation when the group is too large for a table).
void bemessungslasten(std::FILE* l, const PARAM& pa, const LAST& g) {
    ZavUeberschrift(l, 2, "Bemessungswerte %s", g.Titel.c_str());
    const int n = g.Anzahl();
    if (n > pa.MaxTabellenLastkollektive || !pa.AusgabeBemessungslasten) {
        anzahlBlock(l, g);
        return;
    }
    if (n == 0) return;
    ZavUeberschrift(l, 3, "%s", "Stützenlast");
    std::vector<double> werte[5];
    for (const LK& lk : g.Kollektive) {
        const STUETZENLAST& s = lk.Stuetzenlast;
        const double v[5] = {s.N, s.Hx, s.Hy, s.Mx, s.My};
        for (int k = 0; k < 5; ++k) werte[k].push_back(v[k]);
    }
    struct Spalte {
        const char* symbol;
        const char* einheit;
        int breite;
        int wert;
    };
    std::vector<Spalte> auswahl = {{"N╬\\St,d", "kN", 8, 0}};
    if (!pa.Unverschieblich) {
        auswahl.push_back({"H╬\\x,St,d", "kN", 7, 1});
        auswahl.push_back({"H╬\\y,St,d", "kN", 7, 2});
    }
    auswahl.push_back({"M╬\\x,St,d", "kNm", 8, 3});
    auswahl.push_back({"M╬\\y,St,d", "kNm", 8, 4});
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(static_cast<int>(auswahl.size()) + 1, &sp);
    sp[0].Symbol = "LK";
    sp[0].Typ = "ZZ";
    sp[0].Breite = std::max(3, stellen(n));
    sp[0].Nachkomma = 1;
    for (std::size_t c = 0; c < auswahl.size(); ++c) {
        OLITABSPALTE& s = sp[c + 1];
        s.Symbol = auswahl[c].symbol;
        s.Typ = auswahl[c].einheit;
        s.Breite = auswahl[c].breite;
        s.Nachkomma = 2;
        s.Daten = werte[auswahl[c].wert].data();
    }
    ZavTabelleSUEK(l, static_cast<int>(sp.size()), n, sp.data(), nullptr, 0, 1, nullptr, nullptr, 0, nullptr);
}

void listenOptionen(FUSSPLATTE_PARAM& f, const PARAM& pa) {
    f.AusgabeSchweissnaehte = pa.AusgabeSchweissnaehte;
    f.AusgabeAlleLastkollektive = pa.AusgabeAlleLastkollektive;
    f.MaxTabellenLastkollektive = pa.MaxTabellenLastkollektive;
    f.AusgabePlattenspannungen = pa.AusgabePlattenspannungen;
    f.AusgabePlattenspannungenAlle = pa.AusgabePlattenspannungenAlle;
    f.AusgabePressungen = pa.AusgabePressungen;
    f.AusgabePressungenAlle = pa.AusgabePressungenAlle;
    f.SystemgrafikGroesseNach = pa.SystemgrafikGroesseNach;
    f.SystemgrafikMassstab = pa.SystemgrafikMassstab;
    f.SystemgrafikBreite = pa.SystemgrafikBreite;
    f.SystemgrafikHoehe = pa.SystemgrafikHoehe;
    f.Querschnittsbeschreibung = pa.Querschnittsbeschreibung;
}

}  // namespace

void ZavStahlMaterialbeiwerte(std::FILE* l, const PARAM& pa, const LAST& g, int reibung) {
    int kommt[kSituationen] = {};
    for (const LK& lk : g.Kollektive)
        if (lk.Situation >= 0 && lk.Situation < kSituationen) kommt[lk.Situation] = 1;
    ZavUeberschrift(l, 2, "%s", "Materialsicherheitsbeiwerte");
    SICHERHEIT_STAHL vorgabeM, vorgabeMu;
    InitSICHERHEIT_STAHL_M(pa.NormStahl, &vorgabeM);
    InitSICHERHEIT_STAHL_2(pa.NormStahl, &vorgabeMu);
    // Under DIN 1045 (7.88) the column base takes the partial factor of DIN 1045-1 for the
    // concrete (its footing factors are global ones): that is the value listed and compared.
    STB_GAMMA vorgabeC;
    InitSTB_GAMMA(pa.NormBeton == 0 ? 1 : pa.NormBeton, 0, &vorgabeC);
    std::vector<char> texte;
    std::vector<double> gM, gC, gMu;
    std::vector<int> fM, fC, fMu;
    for (int k = 0; k < kSituationen; ++k) {
        if (!kommt[k]) continue;
        char zeile[kTextLaenge] = {};
        std::memcpy(zeile, kSituationsZeilen[k], std::min<std::size_t>(std::strlen(kSituationsZeilen[k]), kTextLaenge));
        texte.insert(texte.end(), zeile, zeile + kTextLaenge);
        gM.push_back(pa.GammaStahlM.Wert[k]);
        gC.push_back(FussPlatteGammaC(pa.GammaBeton.gamma_c, k));
        gMu.push_back(pa.GammaStahl2.Wert[k]);
        fM.push_back(abweichend(gM.back(), vorgabeM.Wert[k]));
        fC.push_back(abweichend(gC.back(), vorgabeC.gamma_c[k]));
        fMu.push_back(abweichend(gMu.back(), vorgabeMu.Wert[k]));
    }
    const int n = static_cast<int>(gM.size());
    if (n == 0) return;
    const int spalten = reibung ? 4 : 3;
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(spalten, &sp);
    sp[0].Symbol = "Bemessungssit.";
    sp[0].Typ = "TXT";
    sp[0].Breite = kTextLaenge;
    sp[0].Daten = texte.data();
    const char* titel[3] = {"└╬\\M╬r", "└╬\\c╬r", "└╬\\ã╬r"};
    const std::vector<double>* daten[3] = {&gM, &gC, &gMu};
    const std::vector<int>* fett[3] = {&fM, &fC, &fMu};
    for (int c = 1; c < spalten; ++c) {
        sp[c].Symbol = titel[c - 1];
        sp[c].Typ = "-";
        sp[c].Breite = 6;
        sp[c].Nachkomma = 2;
        sp[c].Daten = daten[c - 1]->data();
        sp[c].FettZeilen = fett[c - 1]->data();
    }
    ZavTabelleSUEK(l, spalten, n, sp.data(), nullptr, 0, 1, nullptr, nullptr, 0, nullptr);
}

FUSSPLATTE_LASTGRUPPE StahlLastgruppe(const LAST& g) {
    FUSSPLATTE_LASTGRUPPE r;
    r.gruppe = &g;
    r.aktion = ErsterUebernommenerBemessungslastfall();
    for (int i = 0; i < g.Anzahl(); ++i) {
        const LK& lk = g.Kollektive[i];
        FUSSPLATTE_LASTKOLLEKTIV k;
        k.Nummer = i + 1;
        k.Situation = lk.Situation;
        k.N = lk.Stuetzenlast.N;
        k.Hx = lk.Stuetzenlast.Hx;
        k.Hy = lk.Stuetzenlast.Hy;
        k.Mx = lk.Stuetzenlast.Mx;
        k.My = lk.Stuetzenlast.My;
        r.lk.push_back(k);
    }
    return r;
}

int StahlStuetzenfussSchritt(std::FILE* l, double) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const LAST& g = t.LastStahl();
    const int modus = TalpProgramm().Modus;
    if (pa.NormStahl == 0) {
        ZavUeberschrift(l, 1, "%s", modus == 2 ? "Nachweis" : "Nachweis des Stahlstützenfußes");
        ZavStahlMaterialbeiwerte(l, pa, g, StahlFussPlatte().Schubart == 0 ? 1 : 0);
    }
    if (modus != 2) bemessungslasten(l, pa, g);
    ResetFussPlatteErgebnisse();
    return StahlFussPlatteClc(l, 2, pa.GammaStahlM.Wert, pa.GammaBeton.gamma_c, pa.GammaStahl2.Wert,
                              StahlLastgruppe(g));
}

StuetzenfussLauf::StuetzenfussLauf(const TALP_DATEN& d, int modus, int prozess)
    : talpa_(StahlFussPlatteTalpa()), param_(FussPlatteParam()) {
    FUSSPLATTE_PARAM& f = FussPlatteParam();
    listenOptionen(f, d.Param);
    f.StuetzenfussModus = modus == 2 ? 1 : 0;
    f.Prozess = modus == 2 ? prozess : -1;
    if (modus == 2 || d.Param.Fundamenttyp != 0 || d.Param.Stuetzenanschluss != 2) return;
    // The footing's plan: the extent of its outline (the rectangle without one).
    const PLATTE& p = d.Platte;
    double x0 = 0.0, x1 = p.PlatteBx, y0 = 0.0, y1 = p.PlatteBy;
    if (p.UmrissAnzahl() > 0 && p.UmrissY.size() == p.UmrissX.size()) {
        x0 = *std::min_element(p.UmrissX.begin(), p.UmrissX.end());
        x1 = *std::max_element(p.UmrissX.begin(), p.UmrissX.end());
        y0 = *std::min_element(p.UmrissY.begin(), p.UmrissY.end());
        y1 = *std::max_element(p.UmrissY.begin(), p.UmrissY.end());
    }
    FussPlatteBlockAusFundament(&StahlFussPlatteTalpa(), x1 - x0, y1 - y0, p.PlatteH,
                                d.Stuetze.StuetzeX - (x0 + x1) / 2.0, d.Stuetze.StuetzeY - (y0 + y1) / 2.0,
                                &p.Material);
}

StuetzenfussLauf::~StuetzenfussLauf() {
    StahlFussPlatteTalpa() = talpa_;
    FussPlatteParam() = param_;
}
