// The program's check definition in the check library, its factor callback and the names of the
// situations of its check groups.
#include "foundation/modell/nachweisdefinition.h"

#include <cstdio>
#include <string>

#include "base/iversdat.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "lastaustausch/brovnchw.h"
#include "lastmodell/loadnchw.h"
#include "nachweisverw/einwirkungsbeiwerte.h"
#include "nachweisverw/nwdefdat.h"
#include "platform/modulereset.h"

namespace {

struct Zustand {
    bool registriert = false;
    std::string situationsName;
};

Zustand& zustand() {
    static Zustand z;
    return z;
}

enum class Klasse { Staendig, Veraenderlich, Aussergewoehnlich, Erdbeben };

Klasse klasseDerArt(int art) {
    if (art == 1) return Klasse::Staendig;
    if (art == 6 || art == 99 || art == 100) return Klasse::Aussergewoehnlich;
    if (art == 7) return Klasse::Erdbeben;
    return Klasse::Veraenderlich;
}

bool istBemessungswertanfrage(const BEIWERT_ANFRAGE* a) {
    return a->Kategorie >= kBemessungslastEinwirkung && a->Kategorie <= kBemessungslastEinwirkung + 4;
}

int setze(double* f, double v1, double v2, double v3, double v4, int ergebnis) {
    f[0] = v1;
    f[1] = v2;
    f[2] = v3;
    f[3] = v4;
    return ergebnis;
}

}  // namespace

int Bodenbeiwerte1976(const BEIWERT_ANFRAGE* a, double* f) {
    if (!a || !f) return 0;
    if (a->Einwirkungsart > 100) return setze(f, 1.0, 1.0, 1.0, 1.0, 1);
    const bool veraenderlich = klasseDerArt(a->Einwirkungsart) == Klasse::Veraenderlich;
    if (a->Nachweistyp == 403 && veraenderlich) return setze(f, 0.0, 0.0, 0.0, 0.0, 0);
    return setze(f, 1.0, 1.0, 1.0, veraenderlich ? 0.0 : 1.0, 1);
}

int Bodenbeiwerte2005(const BEIWERT_ANFRAGE* a, const BODEN_GAMMA& g, double* f) {
    if (!a || !f) return 0;
    const int s = a->Bemessungssituation;
    int lf = 0;
    if (s == 1)
        lf = 0;
    else if (s == 2)
        lf = 1;
    else if (s == 4 || s == 8 || s == 16)
        lf = 2;
    else
        return setze(f, 0.0, 0.0, 0.0, 0.0, 0);
    if (a->Einwirkungsart > 100) return setze(f, 1.0, 1.0, 0.0, 0.0, 1);
    const Klasse k = klasseDerArt(a->Einwirkungsart);
    const int typ = a->Nachweistyp;
    const auto keinTeil = [f] { return setze(f, 0.0, 0.0, 0.0, 0.0, 0); };
    if (typ == 433) {
        if (k != Klasse::Staendig) return keinTeil();
        return setze(f, 1.0, 1.0, g.GZ2_G, g.GZ2_G, 1);
    }
    // Accidental actions act in LF 3 of accidental loads only, earthquake actions in that of
    // earthquake loads.
    if ((k == Klasse::Aussergewoehnlich && s != 8) || (k == Klasse::Erdbeben && s != 16)) return keinTeil();
    if (typ == 434 || typ == 435) {
        // GZ 1B: gamma_G (row 5), gamma_G,inf (row 7), gamma_Q (row 8).
        switch (k) {
        case Klasse::Staendig:
            return setze(f, 1.0, 1.0, g.E[5][lf], g.E[7][lf], 1);
        case Klasse::Veraenderlich:
            return setze(f, 1.0, 1.0, g.E[8][lf], 0.0, 1);
        default:
            return setze(f, 1.0, 1.0, g.E[5][lf], g.E[5][lf], 1);
        }
    }
    if (typ == 431 || typ == 432 || typ == 436) {
        // GZ 2: the serviceability factors of permanent and variable actions.
        if (k == Klasse::Veraenderlich) return setze(f, 1.0, 1.0, g.GZ2_Q, 0.0, 1);
        return setze(f, 1.0, 1.0, g.GZ2_G, g.GZ2_G, 1);
    }
    return keinTeil();
}

int Einwirkungsbeiwerte(const BEIWERT_ANFRAGE* a, double* psiLead, double* psi, double* gammaSup, double* gammaInf) {
    if (!a) return 0;
    const int typ = a->Nachweistyp;
    double f[4] = {0.0, 0.0, 0.0, 0.0};
    int r = 0;
    if (istBemessungswertanfrage(a)) {
        const double v = (typ == 11 || typ == 31) ? 1.0 : 0.0;
        r = setze(f, v, v, v, v, 1);
    } else if (typ == 401 || typ == 402 || typ == 404 || typ == 405 || typ == 406) {
        r = Bodenbeiwerte1976(a, f);
    } else if (typ == 403) {
        r = a->Einwirkungsart == 1 ? Calc_Einwirkung_Beiwerte(a, &f[0], &f[1], &f[2], &f[3])
                                   : setze(f, 0.0, 0.0, 0.0, 0.0, 0);
    } else if (typ >= 431 && typ <= 436) {
        r = Bodenbeiwerte2005(a, Talp().Param.GammaBoden, f);
    } else {
        r = Calc_Einwirkung_Beiwerte(a, &f[0], &f[1], &f[2], &f[3]);
    }
    *psiLead = f[0];
    *psi = f[1];
    *gammaSup = f[2];
    *gammaInf = f[3];
    return r;
}

const char* SituationsName(int art, int index) {
    static constexpr const char* kLang[5] = {"ständig und vorübergehend", "außergewöhnlich", "Erdbeben", "Ermüdung",
                                             "Brand"};
    static constexpr const char* kLf[3] = {"LF 1", "LF 2", "LF 3"};
    std::string& s = zustand().situationsName;
    if (art == 0 || art == 2)
        s = (index >= 0 && index < 5) ? kLang[index] : "";
    else
        s = (index >= 0 && index < 3) ? kLf[index] : "";
    return s.c_str();
}

void Registriere_TALPA_Nachweisdefinition() {
    Zustand& z = zustand();
    if (z.registriert) return;
    Austausch_Einstellungen& e = Get_Austausch_Einstellungen();
    e.Editorflags = 0x428;
    e.Normfamilie = 0;
    e.Nachweisflags = 132;
    e.Nachweisoptionen = 11;
    e.Definitionsdatei = kTalpaNachweisDatei;
    Set_Einwirkung_Beiwerte_Hook(Einwirkungsbeiwerte);
    Init_Nachweis_DefDatei();
    z.registriert = true;
}

int TALPA_NachweisdefinitionRegistriert() { return zustand().registriert ? 1 : 0; }

namespace {

// The first check of the part at the stream's position whose type the check definitions do not
// hold, as the reason of the refusal; empty when every type is known, when the definitions cannot
// be read (the synchronisation names their file) or when the stream cannot go back (a pipe).  The
// stream is left where it was.
std::string unbekannterNachweistyp(std::FILE* f) {
    const long anfang = std::ftell(f);
    if (anfang < 0 || !NW_LiesDefinitionen()) return {};
    std::string grund;
    NachweisGruppe* g = Lies_NachweisGruppe(f, Get_Lastmodell());
    for (int i = 0; g && i < Count_Nachweise(g) && grund.empty(); ++i) {
        const Nachweis* n = Get_Nachweis(g, i);
        if (NW_FindNachweistyp(n->Typ)) continue;
        grund = "Typ des Nachweises «" + std::string(n->Name ? *n->Name : std::string()) + "» (Nummer " +
                std::to_string(n->Nummer) + "): Wert " + std::to_string(n->Typ) +
                " ist kein Nachweistyp der Nachweisdefinitionen";
    }
    Destroy_NachweisGruppe(g);
    if (std::fseek(f, anfang, SEEK_SET) != 0) return {};
    return grund;
}

}  // namespace

int LiesNachweisdaten(std::FILE* f) {
    Registriere_TALPA_Nachweisdefinition();
    if (!f) return 1;
    // The checks name the actions and load cases of the component's load model by their numbers:
    // they are read against it, as every other operation on the checks is.
    EinwirkungsGruppe* vorher = Get_Lastmodell();
    const NachweisGruppe* gruppeVorher = Get_Globale_NachweisGruppe();
    Set_Lastmodell_Extern(Talp().Lastfaelle);
    // A check of a type the definitions do not know would be dropped by the synchronisation without
    // a word: the part is read once ahead (where the stream can go back) and such a check refused.
    if (const std::string grund = unbekannterNachweistyp(f); !grund.empty()) {
        Set_Lastmodell_Extern(vorher);
        MeldeDatenFeldFehler(grund);
        return 1;
    }
    const int r = Lies_Nachweise_Abgleich(f);
    Set_Lastmodell_Extern(vorher);
    if (r == 1) return 0;
    // Checks that were read but cannot be matched to the types they name: where the definitions
    // of the types are missing, that is the cause, not the data.
    if (!DatenFeldFehler().empty()) return 1;  // the data's own fault, with its reason
    if (!NW_DefinitionenFehler().empty())
        MeldeDatenFeldFehler("die Nachweisdefinitionen fehlen: " + NW_DefinitionenFehler());
    else if (Get_Globale_NachweisGruppe() != gruppeVorher)
        MeldeDatenFeldFehler(
            "die gelesenen Nachweise ließen sich nicht mit den Lastfällen und den Nachweistypen abgleichen");
    return 1;
}

void ResetNachweisdefinition() { zustand() = Zustand{}; }

TALP_MODULE_RESET(FoundationModell, "foundation/modell/nachweisdefinition", ResetNachweisdefinition)
