// The list chapter of the required checks: each activated check with its rules, collectives and
// generation rules, the timber groups and deflection lines, and the warning about the collective limit.
#include "nachweisverw/nwzav.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/itext.h"
#include "nachweisverw/lkzav.h"
#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwgenops.h"
#include "nachweisverw/nwholz.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "nad/inadnw.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct ZavZustand {
    int grafik = 1, regeln = 1, bereiche = 1, generierteLk = 1;
    int grenze = -1;
    std::string programm;
};

ZavZustand& Z() {
    static ZavZustand z;
    return z;
}

void resetZav() { Z() = ZavZustand{}; }

std::string getrimmt(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

int typId(const NW_NACHWEIS* n) { return n->Typ ? n->Typ->Id : 0; }

const char* regelText(int bit) {
    switch (bit) {
    case 1:
        return "Überlagerungsregel: DIN1055-100\n";
    case 2:
        return "Überlagerungsregel: Eurocode\n";
    case 4:
        return "Überlagerungsregel: DIN 18800\n";
    case 8:
        return "Überlagerungsregel: alte Norm\n";
    case 16:
        return "Überlagerungsregel: DIN 1072\n";
    case 32:
        return "Überlagerungsregel: FB101\n";
    default:
        return "Überlagerungsregel: ?????????\n";
    }
}

enum class Situation { Staendig, Aussergewoehnlich, Erdbeben };

Situation situationDerRegel(const NW_EXTREMIERUNG* e) {
    bool erdbeben = false;
    for (const NW_Faktorzeile& z : e->Zeilen) {
        const NW_EINWIRKUNG* a = NW_EinwirkungDerZeile(e->Basis, z.Nummer);
        if (a && a->Art == 99) return Situation::Aussergewoehnlich;
        if (a && a->Art == 100) erdbeben = true;
    }
    return erdbeben ? Situation::Erdbeben : Situation::Staendig;
}

// The concrete material line of type 31; the pairs of the general settings are persistent,
// accidental, fatigue and earthquake.
void betonZeile(std::FILE* f, Situation s) {
    const double* b = NW_Einstellungen().Beton;
    if (s == Situation::Aussergewoehnlich)
        std::fprintf(f,
                     " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f (außergewöhnliche "
                     "Bemessungssituation)\n",
                     b[2], b[3]);
    else if (s == Situation::Erdbeben)
        std::fprintf(f, " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f (Erdbeben-Bemessungssituation)\n",
                     b[6], b[7]);
    else
        std::fprintf(f, " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f\n", b[0], b[1]);
}

void zeileFaktoren(std::FILE* f, const NW_Faktorzeile& z) {
    std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f", z.Nummer, z.PsiDom, z.PsiSub, z.GammaSup, z.GammaInf);
}

const char* basisKopf(const NW_EXTREMIERUNG* e) { return e->Basis == 0 ? " Einw." : "  LF  "; }

bool regelnZaehlen(const NW_NACHWEIS* n) { return NW_Linear() && n->ErsteExtremierung; }

void optionsgrafik(std::FILE* f, const NW_NACHWEIS* n) {
    const NACHWEISTYP* t = n->Typ;
    const int anzahl = std::min(t->AnzahlOptionen, NW_MAX_OPTIONSKNOEPFE);
    double h = 0.5;
    for (int i = 0; i < anzahl; ++i) h += 0.45 + t->IndivNachweisPropsButtons[i].Abstand * 0.45 / 19;
    std::fprintf(f, "#SETFLAGS\n0\n#SHOWGRAFIC\n 0 1 0\n ╬H╬_Nachweisoptionen zum Nachweis %d:╬r\n 0 0 0\n -1\n",
                 n->Nummer);
    std::fprintf(f, " 0 16.3 %f 0\n 7 4\n", h - 0.25);
    double y = 0.5;
    for (int i = 0; i < anzahl; ++i) {
        const NW_Optionsknopf& k = t->IndivNachweisPropsButtons[i];
        const double x = k.Einzug / 30.0 + 0.1;
        y += k.Abstand * 0.45 / 19;
        if (k.Art == 1 || k.Art == 2) {
            bool an = n->Optionswerte[i] != 0;
            if (k.Art == 2) {
                int erster = i;
                for (int j = 0; j < anzahl; ++j)
                    if (t->IndivNachweisPropsButtons[j].Art == 2 &&
                        t->IndivNachweisPropsButtons[j].Gruppe == k.Gruppe) {
                        erster = j;
                        break;
                    }
                an = n->Optionswerte[erster] == k.Wahl;
            }
            std::fprintf(f, "34 %f %f %s\n", x, y, an ? "Okay_Box" : "Empty_Box");
            std::fprintf(f, "2 %f %f «%s»\n", x + 0.6, y - 0.1, Fremdtext(k.Text).c_str());
        } else if (k.Art == 3) {
            std::fprintf(f, "2 %f %f «%s»\n", x, y - 0.1, Fremdtext(k.Text).c_str());
        }
        y += 0.45;
    }
    std::fprintf(f, "0\n");
}

void extremierung(std::FILE* f, const NW_NACHWEIS* n, const NW_EXTREMIERUNG* e) {
    const int typ = typId(n);
    if (typ == 122) {
        NW_ZavDurchbiegungHolz(f, e, n->Nummer);
        return;
    }
    if (typ == 123) {
        NW_ZavDurchbiegungKriechen(f, e, n->Nummer);
        return;
    }
    const Situation s = situationDerRegel(e);
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n ╬H%d: %s╬r\n \n", typ == 31 || typ == 121 ? 3 : 2, e->Nummer,
                 FremdtextBereinigen(e->Name).c_str());
    std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d╬r, %s%s", n->Nummer,
                 e->Modus == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ", regelText(e->Regel));
    const double* gm = NW_Einstellungen().GammaM;
    if (typ == 31) betonZeile(f, s);
    if (typ == 121) {
        if (s == Situation::Aussergewoehnlich) {
            NW_KmodSonderlast(e);
            std::fprintf(f,
                         " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f, kmod = %.2f (außergewöhnliche "
                         "Bemessungssituation)\n",
                         gm[2], NW_KmodSonderlastWert());
        } else if (s == Situation::Erdbeben) {
            NW_KmodErdbeben(e);
            std::fprintf(f, " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f, kmod = %.2f (Erdbeben-Bemessungssituation)\n",
                         gm[1], NW_KmodErdbebenWert());
        } else {
            std::fprintf(f,
                         " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f - Die aufgeführten Gruppen werden einzeln "
                         "extremiert und mit dem zugeordneten k╬\\mod╬r-Wert nachgewiesen.\n",
                         gm[0]);
        }
    }
    const bool alt = e->Regel == 8;
    std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n%s%s\n", basisKopf(e),
                 alt ? "   └╬Tsup╬r  └╬Tinf╬r" : "  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r");
    if (typ == 121 && s == Situation::Staendig) {
        NW_ZavHolzGruppen(f, e);
        return;
    }
    for (const NW_Faktorzeile& z : e->Zeilen) {
        if (alt)
            std::fprintf(f, "%4d   %5.2f %5.2f\n", z.Nummer, z.GammaSup, z.GammaInf);
        else {
            zeileFaktoren(f, z);
            std::fprintf(f, "\n");
        }
    }
    std::fprintf(f, "#END_OF_TEXT\n\n");
}

void lastkollektiv(std::FILE* f, const NW_NACHWEIS* n, const NW_LASTKOLLEKTIV* k) {
    const int typ = typId(n);
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n ╬H%d: %s╬r \n", typ == 31 || typ == 121 || typ == 125 ? 2 : 1, k->Nummer,
                 FremdtextBereinigen(k->Name).c_str());
    std::fprintf(f, " Lastkollektiv zum Nachweis %d   -  negative Lastfallnummern beziehen sich auf Imperfektionen\n",
                 n->Nummer);
    const NW_LkGeneratorOps& ops = NW_LkGenerator();
    const bool sonder = ops.Has_Lastkollektiv_Sonderlast && ops.Has_Lastkollektiv_Sonderlast(k);
    const bool erdbeben = !sonder && ops.Has_Lastkollektiv_Erdbebenlast && ops.Has_Lastkollektiv_Erdbebenlast(k);
    if (typ == 31)
        betonZeile(f, sonder ? Situation::Aussergewoehnlich : erdbeben ? Situation::Erdbeben : Situation::Staendig);
    if (typ == 121) {
        const double kmod = NW_MaxLastfallBeiwert(static_cast<int>(k->Zeilen.size()), k->Zeilen.data());
        const double* gm = NW_Einstellungen().GammaM;
        const char* text = sonder     ? "(außergewöhnliche Bemessungssituation)"
                           : erdbeben ? "(Erdbeben-Bemessungssituation)"
                                      : "(ständige und vorübergehende Bemessungssituation)";
        std::fprintf(f, " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f %s;  kmod = %.2f\n",
                     sonder     ? gm[2]
                     : erdbeben ? gm[1]
                                : gm[0],
                     text, kmod);
    }
    const bool alt = k->Regel == 8;
    std::fprintf(f, "1 0 -1 -1 1\n6.0\n  LF  %s", alt ? "    └\n" : "   ©  *  └ = Faktor\n");
    for (const NW_LkZeile& z : k->Zeilen) {
        if (alt)
            std::fprintf(f, "%4d   %5.2f\n", z.Lastfall, z.Faktor);
        else
            std::fprintf(f, "%4d   %5.2f %5.2f %5.2f\n", z.Lastfall, z.Psi, z.Gamma, z.Faktor);
    }
    std::fprintf(f, "#END_OF_TEXT\n\n");
}

void generierung(std::FILE* f, NW_NACHWEIS* n, NW_LKGENERIERUNG* g) {
    const int typ = typId(n);
    static const int bits[6] = {1, 2, 4, 8, 16, 32};
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n ╬H%d: %s╬r\n \n", typ == 31 ? 3 : 2, g->Nummer,
                 FremdtextBereinigen(g->Name).c_str());
    std::fprintf(f, " Generierungsvorschrift zum Nachweis %d╬r, %s%s", n->Nummer,
                 g->Definition == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ",
                 regelText(g->Regel >= 0 && g->Regel < 6 ? bits[g->Regel] : 0));
    if (typ == 31) betonZeile(f, Situation::Staendig);
    std::fprintf(f, "0 0 0 0 0\n#END_OF_TEXT\n\n");
    const NW_LkGeneratorOps& ops = NW_LkGenerator();
    if (ops.Load_Generierungsvorschrift) ops.Load_Generierungsvorschrift(g);
    if (ops.Apply_Generierungsvorschrift) ops.Apply_Generierungsvorschrift(g);
    if (ops.Generiere_Lastkollektive) ops.Generiere_Lastkollektive();
    ZavGenerierteLastkollektive(n, g, f);
    if (ops.Reset_LkGenerierung) ops.Reset_LkGenerierung();
}

void nachweis(std::FILE* f, NW_NACHWEIS* n) {
    const std::string typName = n->Typ ? getrimmt(n->Typ->Name) : std::string();
    const std::string beschreibung = n->Typ ? n->Typ->Beschreibung : std::string();
    // Every table block is closed, so that the next block does not run into it.
    std::fprintf(f, "#SHOWTABLE\n 1 2 0\n Nachweis %d: %s\n \n ╬H╬_%s:╬r %s\n 0 0 0 0 0\n#END_OF_TEXT\n\n", n->Nummer,
                 FremdtextBereinigen(n->Name).c_str(), typName.c_str(), beschreibung.c_str());
    const bool regeln = regelnZaehlen(n);
    if (!regeln && !n->ErstesLastkollektiv && !n->ErsteLkGenerierung) {
        std::fprintf(f, "#SHOWTEXT\n Bemerkung:\n");
        if (NW_Linear())
            std::fprintf(f,
                         " der Nachweis wird nicht geführt, da ihm weder Extremalbildungsvorschriften\n noch "
                         "Lastkollektive zugeordnet sind.\n");
        else
            std::fprintf(f, " der Nachweis wird nicht geführt, da ihm keine Lastkollektive zugeordnet sind.\n");
        std::fprintf(f, "#END_OF_TEXT\n\n");
    } else if (typId(n) == 33) {
        const double* b = NW_Einstellungen().Beton;
        std::fprintf(f,
                     "#SHOWTABLE\n 0 1 0\n Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f\n 0 0 0 0 "
                     "0\n#END_OF_TEXT\n\n",
                     b[4], b[5]);
    }
    const ZavZustand& z = Z();
    if (z.grafik && n->Typ && n->Typ->AnzahlOptionen > 0) optionsgrafik(f, n);
    if (!z.regeln) return;
    if (regeln)
        for (NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next) extremierung(f, n, e);
    if (n->ErstesLastkollektiv) {
        const bool alsTabelle = z.generierteLk && ZavGenerierteLastkollektive(n, nullptr, f) != 0;
        if (!alsTabelle)
            for (NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k; k = k->next) lastkollektiv(f, n, k);
    }
    for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next) generierung(f, n, g);
    // The scope lists go to a writer that writes nothing in this program.
}

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwzav", resetZav)

void NW_SetZavOptionen(int grafik, int regeln, int bereiche) {
    Z().grafik = grafik;
    Z().regeln = regeln;
    Z().bereiche = bereiche;
}

void NW_SetZavGenerierteLk(int an) { Z().generierteLk = an; }

void NW_ZavBeschreibung(std::FILE* f) {
    const ZavZustand& z = Z();
    if (!f || !NW_Editor().ErsterNachweis || (!z.grafik && !z.regeln && !z.bereiche)) return;
    Uebernimm_NAD_Lastfaktoren();
    std::fprintf(f, "\n#CONTENTS\n Beschreibung der geforderten Nachweise\n#SETFLAGS\n80\n\n\n#SHOWTABLE\n 0 1 0\n");
    std::fprintf(f, " Im Nachfolgenden bedeuten:\n 0 0 -1 -1 0\n");
    std::fprintf(f,
                 "  ©╬H╬Tdom╬r bei Überlagerungsregel DIN 1055-100: Kombinationsbeiwert für eine führende "
                 "Verkehrslasteinwirkung\n");
    std::fprintf(f, "       bei Überlagerungsregel DIN 18800:    Kombinationsbeiwert für eine Nebenkombination\n");
    std::fprintf(f,
                 "  ©╬H╬Tsub╬r bei Überlagerungsregel DIN 1055-100: Kombinationsbeiwert für eine nichtführ. "
                 "Verkehrslasteinwirkung\n");
    std::fprintf(f, "       bei Überlagerungsregel DIN 18800:    Kombinationsbeiwert für eine Hauptkombination\n");
    std::fprintf(f, "  └╬H╬Tsup╬r Teilsicherheitsbeiwert für ungünstig wirkende Laststellungen\n");
    std::fprintf(f, "  └╬H╬Tinf╬r Teilsicherheitsbeiwert für günstig wirkende Laststellungen\n \n");
    std::fprintf(f, "  Überlagerungsregeln FB101 und Eurocode verhalten sich wie DIN 1055-100\n");
    std::fprintf(f, "  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unberücksichtigt\n");
    std::fprintf(f, "#END_OF_TEXT\n\n");
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next)
        if (n->Flags != 0) nachweis(f, n);
}

void NW_HolzGruppen(const NW_EXTREMIERUNG* e, int* gruppe, double* gruppenKmod, int* anzahlGruppen) {
    *anzahlGruppen = 0;
    if (!e) return;
    const std::size_t m = e->Zeilen.size();
    std::vector<double> kmod(m, 0.01);
    for (std::size_t i = 0; i < m; ++i) {
        gruppe[i] = 0;
        if (const NW_EINWIRKUNG* a = NW_EinwirkungDerZeile(e->Basis, e->Zeilen[i].Nummer))
            kmod[i] = a->Lastdauerklasse >= 0 && a->Lastdauerklasse <= 4 ? NW_Kmod(a->Lastdauerklasse) : 0.0;
    }
    double vorher = 0.0;
    for (int g = 1; g <= 6; ++g) {
        const double schwelle = g == 1 ? 0.0 : vorher + 0.0001;
        int beste = -1;
        for (std::size_t i = 0; i < m; ++i)
            if (kmod[i] > schwelle && (beste < 0 || kmod[i] < kmod[static_cast<std::size_t>(beste)]))
                beste = static_cast<int>(i);
        if (beste < 0) break;
        const double wert = kmod[static_cast<std::size_t>(beste)];
        for (std::size_t i = 0; i < m; ++i)
            if (std::fabs(kmod[i] - wert) < 0.0001) gruppe[i] = g;
        gruppenKmod[g - 1] = wert;
        *anzahlGruppen = g;
        vorher = wert;
    }
}

void NW_ZavHolzGruppen(std::FILE* f, const NW_EXTREMIERUNG* e) {
    if (!f || !e) return;
    std::vector<int> gruppe(e->Zeilen.size() + 1, 0);
    double kmod[6] = {};
    int anzahl = 0;
    NW_HolzGruppen(e, gruppe.data(), kmod, &anzahl);
    for (int j = 1; j <= anzahl; ++j) {
        std::fprintf(f, " ╬{╬R0xf00} ╬bGruppe %d: kmod = %.2f╬r\n", j, kmod[j - 1]);
        for (std::size_t i = 0; i < e->Zeilen.size(); ++i)
            if (gruppe[i] >= 1 && gruppe[i] <= j) {
                zeileFaktoren(f, e->Zeilen[i]);
                std::fprintf(f, "\n");
            }
    }
    std::fprintf(f, "#END_OF_TEXT\n\n");
}

void NW_ZavDurchbiegungHolz(std::FILE* f, const NW_EXTREMIERUNG* e, int nr) {
    if (!f || !e) return;
    const double kdef = NW_Einstellungen().Kdef;
    std::fprintf(f, "#SHOWTABLE\n0 1 3\n ╬H%d: %s╬r\n \n", e->Nummer, FremdtextBereinigen(e->Name).c_str());
    std::fprintf(f,
                 " ╬HA:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis A:╬r  w╬TQ,inst╬r ¾ "
                 "w╬TA,zul╬r\n",
                 nr);
    std::fprintf(f, " mit w╬TQ,inst╬r = Durchbiegungen aus ╬_veränderlichen╬r Einwirkungen ╬_ohne╬r Kriecheinfluss\n");
    std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n%s  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r\n", basisKopf(e));
    for (const NW_Faktorzeile& z : e->Zeilen) {
        const NW_EINWIRKUNG* a = NW_EinwirkungDerZeile(e->Basis, z.Nummer);
        if (a && a->Art == 1)
            zeileFaktoren(f, NW_Faktorzeile{z.Nummer, 0.0, 0.0, 0.0, 0.0});
        else
            zeileFaktoren(f, z);
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "#END_OF_TEXT\n\n#SHOWTABLE\n0 0 4\n");
    std::fprintf(f,
                 " ╬HB:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis B:╬r  w╬Tfin╬r - "
                 "w╬TG,inst╬r ¾ w╬TB,zul╬r\n",
                 nr);
    std::fprintf(f,
                 " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w╬Tfin╬r werden mit dem "
                 "Verformungsbeiwert k╬Tdef╬r = %.2f berücksichtigt.\n",
                 kdef);
    std::fprintf(f,
                 " Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich "
                 "hierdurch modifizierte Kombinationsbeiwerte:\n");
    std::fprintf(f,
                 " für ständige Einwirkungen: ©╬Tdom╬r = ©╬Tsub╬r = k╬Tdef╬r;   für veränderlich Einwirkungen: "
                 "©╬Tdom╬r = 1 + ©╬T2╬r k╬Tdef╬r  und  ©╬Tsub╬r = ©╬T0╬r + ©╬T2╬r k╬Tdef╬r\n");
    std::fprintf(f, "1 0 -1 -1 3\n6.0 18.5 31.5\n%s  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r    ©╬T2╬r\n",
                 basisKopf(e));
    for (const NW_Faktorzeile& z : e->Zeilen) {
        const NW_EINWIRKUNG* a = NW_EinwirkungDerZeile(e->Basis, z.Nummer);
        const double psi2 = a ? NW_Psi2Einwirkung(a) : 1.0;
        if (a && a->Art == 1)
            std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n", z.Nummer, psi2 * kdef, psi2 * kdef, z.GammaSup,
                         z.GammaInf);
        else
            std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", z.Nummer, z.PsiDom + psi2 * kdef,
                         z.PsiSub + psi2 * kdef, z.GammaSup, z.GammaInf, psi2);
    }
    std::fprintf(f, "#END_OF_TEXT\n\n");
}

void NW_ZavDurchbiegungKriechen(std::FILE* f, const NW_EXTREMIERUNG* e, int nr) {
    if (!f || !e) return;
    const double kdef = NW_Einstellungen().Kdef;
    std::fprintf(f, "#SHOWTABLE\n0 1 4\n ╬H%d: %s╬r\n \n", e->Nummer, FremdtextBereinigen(e->Name).c_str());
    std::fprintf(f,
                 " Extremalbildungsvorschrift zum Nachweis %d: w╬Tfin╬r ¾ w╬Tzul╬r mit w╬Tfin╬r = Durchbiegung "
                 "unter Berücksichtigung des Kriecheinflusses.\n",
                 nr);
    std::fprintf(f,
                 " Die zeitabhängigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
                 "Teilsicherheitsfaktoren mit (1 + k╬Tdef╬r)\n");
    std::fprintf(f, " berücksichtigt. (k╬Tdef╬r = %.2f)\n", kdef);
    std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n%s  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r\n", basisKopf(e));
    for (const NW_Faktorzeile& z : e->Zeilen)
        std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", z.Nummer, z.PsiDom, z.PsiSub, z.GammaSup * (1 + kdef),
                     z.GammaInf * (1 + kdef));
    std::fprintf(f, "#END_OF_TEXT\n\n");
}

void NW_SetLkGrenze(int grenze, const char* programm) {
    Z().grenze = grenze;
    Z().programm = programm ? std::string(programm).substr(0, 43) : std::string();
}

int NW_LkAnzahlGesamt() {
    int anzahl = 0;
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        anzahl += n->AnzahlLastkollektive + 1;
        // A rule that generated more collectives than the generator keeps holds their number
        // negated ("more than"): it counts with that number, not against the others.
        for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next)
            anzahl += g->AnzahlLastkollektive < 0 ? -g->AnzahlLastkollektive : g->AnzahlLastkollektive;
    }
    return anzahl;
}

void NW_LkGrenzeWarnung() {
    const ZavZustand& z = Z();
    if (z.grenze < 0 || !NW_Editor().ErsterNachweis) return;
    const int anzahl = NW_LkAnzahlGesamt();
    if (z.grenze >= anzahl) return;
    char zeile[160];
    Init_Message("Warnung");
    Set_Message_Symbol(MSG_SYMBOL_WARNING);
    std::snprintf(zeile, sizeof zeile, "Das Programm %s beschränkt die mögliche Anzahl der Lastkollektive",
                  z.programm.c_str());
    Fill_Message(zeile);
    std::snprintf(zeile, sizeof zeile, "auf insgesamt %d. Es sind aktuell %d Lastkollektive definiert.", z.grenze,
                  anzahl);
    Fill_Message(zeile);
    Fill_Message("Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen");
    Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
    Draw_Message();
}
