// The steel column base as a step of the calculation: its material factors in the list, the
// loads of its check group, the side list of its checks and the footing as its concrete block.
#include "foundation/rechnung/stahlstuetzenfuss.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/ingo.h"
#include "foundation/liste/lastliste.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/plattenwerte.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/nachweisset.h"
#include "report/ioliwrt.h"
#include "stuetzenfuss/fussplatte.h"
#include "werkstoffe/stbmaterial.h"

namespace {

constexpr int kSituationen = 5;
constexpr int kTextLaenge = 10;
const char* const kSituationsZeilen[kSituationen] = {"ständig", "außergew.", "Erdbeben.", "Ermüdung", "Brand."};

int abweichend(double wert, double vorgabe) { return RundeDezimal(std::fabs(wert - vorgabe), 2) != 0.0 ? 1 : 0; }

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
    // Only the column loads: no second group, no earth-resistance line, no single or line loads.
    if (modus != 2) ZavProtokollLastkollektive(l, 2, "d", g, nullptr, 0, -1.0, 0, nullptr);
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
    const PLATTE& p = d.Platte;
    if (PlatteIstKreis(p, false)) {
        // A circular footing: the block is the largest rectangle similar to the base plate about
        // the plate's place that lies inside the circle (diameter of the outline's area), so that
        // the distribution area of the partial-area loading stays in the concrete; the extent of
        // the outline would let its corners reach beyond the circle.
        double D = 0.0, mx = 0.0, my = 0.0;
        PlattenKreis(p, &D, &mx, &my);
        const STAHL_FUSSPLATTE& f = StahlFussPlatte();
        const double u = f.bx / 2000.0, v = f.by / 2000.0;  // half sides, mm to m
        const double P = std::fabs(d.Stuetze.StuetzeX - mx), Q = std::fabs(d.Stuetze.StuetzeY - my);
        const double R = D / 2.0;
        // (P + k u)² + (Q + k v)² = R²: the factor k on the plate of the farthest corner on the circle.
        double k = 1.0;
        const double qa = u * u + v * v, qb = P * u + Q * v, qc = P * P + Q * Q - R * R;
        if (qa > 0.0 && qc < 0.0) k = std::max(1.0, (-qb + std::sqrt(qb * qb - qa * qc)) / qa);
        FussPlatteBlockAusFundament(&StahlFussPlatteTalpa(), 2.0 * k * u, 2.0 * k * v, p.PlatteH, 0.0, 0.0,
                                    &p.Material);
        return;
    }
    // The footing's plan: the extent of its outline (the rectangle without one).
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
