// Writes the checks block of the extreme-value engine's input: checks with their option values, rules
// (with the creep, timber and deflection variants), collectives, generation rules and scope objects.
#include "nachweisverw/nwengine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lastmodell/lastio.h"

#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwholz.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwobjaus.h"
#include "nachweisverw/nwrechen.h"
#include "nachweisverw/nwzav.h"
#include "nad/inadnw.h"

namespace {

int lastkollektivStandard(std::FILE* f, const NW_NACHWEIS* n, const NW_LASTKOLLEKTIV* k, int flags) {
    return NW_SchreibLastkollektiv(f, n, k, flags);
}

const NW_EngineSatzFcts kStandard{NW_SchreibExtremierungEngine, lastkollektivStandard, NW_SchreibLkGenVorschrift};

// 256 when a row names an accidental action, 512 an earthquake action.
int sonderFlags(const NW_EXTREMIERUNG* e) {
    int flags = 0;
    for (const NW_Faktorzeile& z : e->Zeilen)
        if (const NW_EINWIRKUNG* a = NW_EinwirkungDerZeile(e->Basis, z.Nummer)) {
            if (a->Art == 99) flags |= 256;
            if (a->Art == 100) flags |= 512;
        }
    return flags;
}

// Names stand between apostrophes: an apostrophe inside a name becomes a backquote.
std::string maskiert(const std::string& name) {
    std::string m = name;
    Mask_Hochkomma(&m);
    return m;
}

void kopf(std::FILE* f, const NW_EXTREMIERUNG* e, int flags, const char* ende) {
    std::fprintf(f, "    %d %d %d '%s'%s\n", e->Nummer, flags, static_cast<int>(e->Zeilen.size()),
                 maskiert(e->Name).c_str(), ende);
}

void elemente(std::FILE* f, const NW_EXTREMIERUNG* e, double gammaFaktor = 1.0) {
    for (const NW_Faktorzeile& z : e->Zeilen)
        std::fprintf(f, "        %d %f %f %f %f /\n", z.Nummer, z.PsiDom, z.PsiSub, z.GammaSup * gammaFaktor,
                     z.GammaInf * gammaFaktor);
}

void zeile(std::FILE* f, int nummer, double a, double b, double c, double d) {
    std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", nummer, a, b, c, d);
}

int objektanzahl(const NW_NACHWEIS* n) {
    int anzahl = 0;
    for (int b = 0; b < n->Typ->AnzahlBereiche && b < NW_MAX_BEREICHE; ++b) {
        if (n->Bereichsmodus[b] == 0) anzahl += NW_ObjAuswahlAnzahl(n->Typ->Bereiche[b].Objektart);
        if (n->Bereichsmodus[b] == 2) anzahl += static_cast<int>(n->Bereichsliste[b].size());
    }
    return anzahl;
}

}  // namespace

void NW_SchreibOptionswerte(const NW_NACHWEIS* n, std::FILE* f) {
    if (!n || !f) return;
    int werte[100] = {};
    bool radio[100] = {};
    int hoechste = 0;
    if (const NACHWEISTYP* t = n->Typ)
        for (int i = 0; i < t->AnzahlOptionen && i < NW_MAX_OPTIONSKNOEPFE; ++i) {
            const NW_Optionsknopf& k = t->IndivNachweisPropsButtons[i];
            if (k.Id < 1 || k.Id > 99) continue;
            if (k.Art == 1) {
                werte[k.Id] = n->Optionswerte[i];
            } else if (k.Art == 2 && !radio[k.Id]) {
                werte[k.Id] = n->Optionswerte[i];
                radio[k.Id] = true;
            } else {
                continue;
            }
            hoechste = std::max(hoechste, k.Id);
        }
    for (int nr = 1; nr <= hoechste; ++nr) std::fprintf(f, " %d", werte[nr]);
    std::fprintf(f, " /\n");
}

int NW_SchreibExtremierungEngine(std::FILE* f, const NW_NACHWEIS* n, const NW_EXTREMIERUNG* e, int flags) {
    if (!f || !n || !e) return 1;
    const int typ = n->Typ ? n->Typ->Id : 0;
    if (typ == 121) {
        NW_SchreibExtremierungHolz(f, n, e, flags);
    } else if (typ == 122) {
        NW_SchreibExtremierungDurchbiegung(f, n, e, flags);
    } else if (typ == 123) {
        NW_SchreibExtremierungKriechen(f, e, flags);
    } else {
        kopf(f, e, flags, " /");
        elemente(f, e);
    }
    return 1;
}

void NW_SchreibExtremierungKriechen(std::FILE* f, const NW_EXTREMIERUNG* e, int flags) {
    if (!f || !e) return;
    kopf(f, e, flags, " /");
    elemente(f, e, 1.0 + NW_Einstellungen().Kdef);
}

void NW_SchreibExtremierungHolz(std::FILE* f, const NW_NACHWEIS*, const NW_EXTREMIERUNG* e, int flags) {
    if (!f || !e) return;
    const double* gm = NW_Einstellungen().GammaM;
    if (NW_KmodSonderlast(e) || NW_KmodErdbeben(e)) {
        // An accidental action decides before an earthquake action.
        const bool sonder = NW_KmodSonderlast(e) != 0;
        kopf(f, e, flags, " 1 /");
        std::fprintf(f, "    0 2 0 %f %f \n", sonder ? gm[2] : gm[1],
                     sonder ? NW_KmodSonderlastWert() : NW_KmodErdbebenWert());
        std::fprintf(f, " / #EOF\n");
        elemente(f, e);
        return;
    }
    std::vector<int> gruppe(e->Zeilen.size() + 1, 0);
    double kmod[6] = {};
    int anzahl = 0;
    NW_HolzGruppen(e, gruppe.data(), kmod, &anzahl);
    kopf(f, e, flags, " 2 /");
    std::fprintf(f, "    %d / \n", anzahl);
    for (int i = 1; i <= anzahl; ++i) {
        int drin = 0;
        for (std::size_t j = 0; j < e->Zeilen.size(); ++j) drin += gruppe[j] >= 1 && gruppe[j] <= i;
        std::fprintf(f, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", i, flags, drin, i, kmod[i - 1]);
        std::fprintf(f, "    0 2 0 %f %f \n", gm[0], kmod[i - 1]);
        for (std::size_t j = 0; j < e->Zeilen.size(); ++j)
            if (gruppe[j] >= 1 && gruppe[j] <= i) {
                const NW_Faktorzeile& z = e->Zeilen[j];
                zeile(f, z.Nummer, z.PsiDom, z.PsiSub, z.GammaSup, z.GammaInf);
            }
    }
    std::fprintf(f, " / #EOF\n");
    elemente(f, e);
}

void NW_SchreibExtremierungDurchbiegung(std::FILE* f, const NW_NACHWEIS*, const NW_EXTREMIERUNG* e, int flags) {
    if (!f || !e) return;
    const int m = static_cast<int>(e->Zeilen.size());
    const double kdef = NW_Einstellungen().Kdef;
    kopf(f, e, flags, " 2 /");
    std::fprintf(f, "    2 / \n");
    std::fprintf(f, "    1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", flags, m);
    std::fprintf(f, "    1 0 0   1 \n");
    for (const NW_Faktorzeile& z : e->Zeilen) {
        const NW_EINWIRKUNG* a = NW_EinwirkungDerZeile(e->Basis, z.Nummer);
        if (a && a->Art == 1)
            zeile(f, z.Nummer, 0.0, 0.0, 0.0, 0.0);
        else
            zeile(f, z.Nummer, z.PsiDom, z.PsiSub, z.GammaSup, z.GammaInf);
    }
    std::fprintf(f, "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", flags, m);
    std::fprintf(f, "    1 0 0   2 \n");
    for (const NW_Faktorzeile& z : e->Zeilen) {
        const NW_EINWIRKUNG* a = NW_EinwirkungDerZeile(e->Basis, z.Nummer);
        if (!a)
            zeile(f, z.Nummer, z.PsiDom + kdef, z.PsiSub + kdef, z.GammaSup, z.GammaInf);
        else {
            const double c = NW_Psi2Einwirkung(a) * kdef;
            if (a->Art == 1)
                zeile(f, z.Nummer, c, c, z.GammaSup, z.GammaInf);
            else
                zeile(f, z.Nummer, z.PsiDom + c, z.PsiSub + c, z.GammaSup, z.GammaInf);
        }
    }
    std::fprintf(f, " / #EOF\n");
    elemente(f, e);
}

int NW_SchreibEngineNachweise(std::FILE* f, int linear, int nichtlinear, const NW_EngineSatzFcts* fcts) {
    if (!f) return 0;
    const NW_EngineSatzFcts& w = fcts ? *fcts : kStandard;
    Uebernimm_NAD_Lastfaktoren();
    int ergebnis = std::fprintf(f, "\n#NACHWEISE\n") > 0;
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        if (!(n->Flags & 1) || !n->Typ) continue;
        const int modus = n->Typ->Rechenmodus;
        if ((modus == 1 && !linear) || (modus == 2 && !nichtlinear)) continue;
        int anzahlE = 0;
        for (NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next) ++anzahlE;
        const int regeln = NW_Linear() ? anzahlE : 0;
        int anzahlK = 0, anzahlG = 0;
        for (NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k; k = k->next) ++anzahlK;
        for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next) ++anzahlG;
        if (regeln <= 0 && anzahlK == 0 && anzahlG == 0) continue;
        const std::string name = maskiert(NW_Aufgefuellt(n->Name, 50));
        std::fprintf(f, " %d %d %d %d %d '%s' %d /\n /\n", n->Nummer, n->Typ->Id, regeln, anzahlK, objektanzahl(n),
                     name.c_str(), anzahlG);
        NW_SchreibOptionswerte(n, f);
        if (regeln && w.Extremierung)
            for (NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next)
                ergebnis = w.Extremierung(f, n, e, (e->Basis == 0 ? 1 : 0) | (e->Regel == 4 ? 16 : 0) | sonderFlags(e));
        if (w.Lastkollektiv)
            for (NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k; k = k->next)
                ergebnis = w.Lastkollektiv(f, n, k, NW_LastkollektivFlags(k));
        if (w.LkGenerierung)
            for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next) ergebnis = w.LkGenerierung(f, n, g, 0);
        for (int b = 0; b < n->Typ->AnzahlBereiche && b < NW_MAX_BEREICHE; ++b) {
            const int art = n->Typ->Bereiche[b].Objektart;
            if (n->Bereichsmodus[b] == 2)
                for (int nummer : n->Bereichsliste[b]) std::fprintf(f, "    %d %d /\n", nummer, art);
            if (n->Bereichsmodus[b] == 0)
                if (const std::vector<NW_ObjAuswahl>* l = NW_ObjAuswahlListe(art))
                    for (const NW_ObjAuswahl& o : *l) std::fprintf(f, "    %d %d /\n", o.Nummer, art);
        }
    }
    ergebnis = std::fprintf(f, " 0 /\n") > 0;
    return ergebnis;
}

int NW_SchreibEngineNachweiseStandard(std::FILE* f, int linear, int nichtlinear) {
    return NW_SchreibEngineNachweise(f, linear, nichtlinear, nullptr);
}

void NW_AnzahlNachweiseRechenmodus(int* linear, int* nichtlinear) {
    int l = 0, nl = 0;
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        const int modus = n->Typ ? n->Typ->Rechenmodus : 0;
        if (modus == 1 || modus == 3) ++l;
        if (modus == 2 || modus == 3) ++nl;
    }
    if (linear) *linear = l;
    if (nichtlinear) *nichtlinear = nl;
}
