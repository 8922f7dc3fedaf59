// The check editor's small queries and settings: the material factors written to the components file,
// the renumbering of scope objects, counts, kmod and timber settings, and the host's configuration.
#include "nachweisverw/nwabfrag.h"

#include <cstdio>

#include "base/ibauteil.h"
#include "base/idatei.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwseiten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Answers small queries about the check editor's records and settings, and holds the configuration
// its host gives it. That configuration is one static object reached through K(): the setters at
// the end write it, the module reset puts back its initial values, and its section flags decide
// whether the material factors are exported. The checks and the general settings lie outside it
// and are reached through NW_Editor() and NW_Einstellungen().
struct Konfiguration {
    int linear = 1;
    int abschnitte = 31;
    int standardGenerierung = 0;
    bool schema7 = false;
    int farben7[6] = {};
};

Konfiguration& K() {
    static Konfiguration k;
    return k;
}

// Assigning a fresh object also clears schema7, so the colours are looked up again after a reset.
void resetKonfiguration() { K() = Konfiguration{}; }

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwabfrag", resetKonfiguration)

void NW_SchreibBOP(const char*) {
    // Bit 2 (value 4): the section of the DIN 1045-1 material factors, as in the settings dialog.
    if (!(K().abschnitte & (1 << 2))) return;
    const char* name = ComponentFileName("_BOP.EIN");
    if (!name) return;
    // The calculation reads these factors pair by pair: a file cut by a full disk would mix the
    // user's factors with the standard ones, so it replaces the old file only when whole.
    SichereDatei datei(name);
    std::FILE* f = datei.datei();
    if (!f) return;
    const NW_EINSTELLUNGEN& s = NW_Einstellungen();
    std::fprintf(f, "V%d\n", 2);
    // Each value brings a blank on both sides, so two blanks separate neighbours (" 1.35  1.15 ");
    // the eighth ends the line instead.
    for (int i = 0; i < 8; ++i) std::fprintf(f, i < 7 ? " %.2f " : " %.2f\n", s.Beton[i]);
    datei.Abschliessen();
}

// New numbers are stored negative so that a later first-pass call cannot match them again. To
// exchange 3 and 4 in {3, 4, 9}, (3, 4) gives {-4, 4, 9}, (4, 3) gives {-4, -3, 9}, and the
// finishing call gives {4, 3, 9}. With positive numbers the second call would turn both entries
// into 3. The finishing call ignores alt and neu.
void NW_ObjektNummernAendern(int alt, int neu, int fertig, int art) {
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        if (!n->Typ) continue;
        for (int b = 0; b < NW_MAX_BEREICHE && b < n->Typ->AnzahlBereiche; ++b) {
            if (n->Bereichsmodus[b] != 2 || n->Bereichsliste[b].empty()) continue;
            if (art >= 0 && n->Typ->Bereiche[b].Objektart != art) continue;
            for (int& nummer : n->Bereichsliste[b]) {
                if (!fertig && nummer == alt) nummer = -neu;
                if (fertig && nummer < 0) nummer = -nummer;
            }
        }
    }
}

void NW_FaktorenAktuellesObjekt() {
    if (NW_EXTREMIERUNG* e = NW_Editor().Extremierung) NW_SeiteExtremierung(e);
}

// Walks the list anew on each call; a check without a type or with Flags 0 is left out.
int NW_AnzahlNachweiseVomTyp(int typId) {
    int anzahl = 0;
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next)
        if (n->Typ && n->Typ->Id == typId && n->Flags != 0) ++anzahl;
    return anzahl;
}

double NW_Kmod(int klasse) { return klasse >= 0 && klasse <= 4 ? NW_Einstellungen().Kmod[klasse] : 0.0; }

const int* NW_FarbenSchema7() {
    Konfiguration& k = K();
    // The colours are looked up on the first call and then kept; the returned pointer leads into
    // the static configuration, so the caller must not free it.
    if (!k.schema7) {
        k.farben7[0] = Nearest_Color_Index(0, 0, 0);
        k.farben7[1] = Nearest_Color_Index(192, 192, 192);
        k.farben7[2] = Nearest_Color_Index(128, 128, 128);
        k.farben7[3] = Nearest_Color_Index(255, 0, 0);
        // This entry stands for no colour, so it gets -1 directly instead of a lookup.
        k.farben7[4] = -1;
        k.farben7[5] = Nearest_Color_Index(255, 255, 255);
        k.schema7 = true;
    }
    return k.farben7;
}

// A null argument skips that setting. Writing through a returned address changes the general
// settings at once, without a range check here; kmod leads to the first element of an array
// indexed by load-duration class.
void NW_GetHolzEinstellungen(int** nutzungsklasse, int** holzStandard, int** kmodStandard, int** durchbiegungStandard,
                             double** gammaM1, double** gammaM2, double** gammaM3, double** kmod, double** kdef,
                             double** d1, double** d2, double** d3, double** d4, double** d5, double** d6) {
    NW_EINSTELLUNGEN& s = NW_Einstellungen();
    if (nutzungsklasse) *nutzungsklasse = &s.Nutzungsklasse;
    if (holzStandard) *holzStandard = &s.HolzStandard;
    if (kmodStandard) *kmodStandard = &s.KmodStandard;
    if (durchbiegungStandard) *durchbiegungStandard = &s.DurchbiegungStandard;
    if (gammaM1) *gammaM1 = &s.GammaM[0];
    if (gammaM2) *gammaM2 = &s.GammaM[1];
    if (gammaM3) *gammaM3 = &s.GammaM[2];
    if (kmod) *kmod = s.Kmod;
    if (kdef) *kdef = &s.Kdef;
    double** d[6] = {d1, d2, d3, d4, d5, d6};
    for (int i = 0; i < 6; ++i)
        if (d[i]) *d[i] = &s.Durchbiegung[i];
}

// Hands out copies, unlike the addresses above; index 1 is the earthquake factor and index 2 the
// accidental one.
void NW_GetHolzGammaM(double* staendig, double* erdbeben, double* aussergewoehnlich) {
    const NW_EINSTELLUNGEN& s = NW_Einstellungen();
    if (staendig) *staendig = s.GammaM[0];
    if (erdbeben) *erdbeben = s.GammaM[1];
    if (aussergewoehnlich) *aussergewoehnlich = s.GammaM[2];
}

void NW_SetLinear(int linear) { K().linear = linear; }
int NW_Linear() { return K().linear; }
// The flags are a bit mask: 31 sets bits 0 to 4, and 27 (31 without 4) turns off the export in
// NW_SchreibBOP.
void NW_SetEinstellungsAbschnitte(int flags) { K().abschnitte = flags; }
int NW_EinstellungsAbschnitte() { return K().abschnitte; }
void NW_SetStandardGenerierung(int an) { K().standardGenerierung = an; }
int NW_StandardGenerierung() { return K().standardGenerierung; }
