#include "steel/stahlnachweis.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "brovextr/brovextr.h"
#include "platform/modulereset.h"

namespace {

struct StahlNachweisZustand {
    int32_t option = 0;
    StahlDatenFkt provider = nullptr;
};

StahlNachweisZustand& Z() {
    static StahlNachweisZustand z;
    return z;
}

constexpr uint32_t kElastischDIN = 0x3fc;  // bits 0x4 to 0x200
constexpr uint32_t kElastischEN = 0x10;

bool IstNormprofil(const ProfilDefinition* def) {
    return def != nullptr && def->typisiert == 0 && def->typ != ProfilTyp_QImport;
}

bool BeginntMit(const char* text, const char* zeichen) {
    if (text == nullptr || *text == '\0') return false;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
    return std::strchr(zeichen, c) != nullptr;
}

}  // namespace

TALP_MODULE_RESET(Steel, "steel/stahlnachweis", Reset_Stahl_Nachweis)

void Reset_Stahl_Nachweis() { Z() = StahlNachweisZustand{}; }

uint32_t Get_Stahl_Normmodus(const Nachweis_Data* daten) {
    if (daten == nullptr) return 0;
    switch (daten->Typ) {
    case 212:
    case 213:
        return 0x10001;
    case 211: {
        const int einstellungen = std::min(daten->AnzahlInts, static_cast<int>(daten->Ints.size()));
        return einstellungen > 0 && daten->Ints[0] != 0 ? 0x10001 : 0x1;
    }
    default:
        return 0;
    }
}

uint32_t Get_Stahl_Normmodus_Owner(const Nachweis* nachweis) {
    return Get_Stahl_Normmodus(Get_Nachweis_Daten(nachweis));
}

int32_t Set_Stahl_Option(int32_t option) {
    const int32_t alt = Z().option;
    Z().option = option;
    return alt;
}

int32_t Get_Stahl_Option() { return Z().option; }

uint32_t Get_Stahl_Nachweisauswahl(uint32_t normmodus, const ProfilDefinition* def, const char* bezeichnung,
                                   const StahlProfilWerte* werte, int raeumlich) {
    if (werte == nullptr) return 0;
    const bool en = (normmodus & 0xffff) == 1;
    int32_t w[4];
    for (int i = 0; i < 4; ++i) w[i] = en ? (werte->auswahl[i] >> 16) & 0xffff : werte->auswahl[i] & 0xffff;
    if (werte->art < 0) return (w[2] & 1) ? StahlAuswahl_Normal : 0;
    const uint32_t elastisch = en ? kElastischEN : kElastischDIN;

    uint32_t r = w[0] == 1 ? StahlAuswahl_Interaktion : w[0] == 3 ? StahlAuswahl_TSV : 0;
    if (w[1] != 0) r |= StahlAuswahl_Grenzwerte;
    if (w[2] & 1) r |= StahlAuswahl_Normal;
    if (w[2] & 2) r |= StahlAuswahl_Schub;
    if (w[2] & 4) r |= StahlAuswahl_Vergleich;
    if (w[3] & 1) r |= StahlAuswahl_El747;
    if (w[3] & 2) r |= StahlAuswahl_El749;
    if (w[3] & 4) r |= StahlAuswahl_El750;

    if (r & StahlAuswahl_Interaktion) {
        if (raeumlich == 0 && werte->interaktion >= 1 && werte->interaktion <= 5) {
            r &= ~(elastisch | StahlAuswahl_TSV);
        } else {
            r &= ~StahlAuswahl_Interaktion;
            r |= elastisch;
        }
    }
    if (r & StahlAuswahl_TSV) {
        r &= ~(StahlAuswahl_TSV | StahlAuswahl_Interaktion);
        r |= elastisch;
        if ((werte->klasse & 0x1000000) && werte->bleche >= 1 && werte->bleche <= 3) {
            r &= ~elastisch;
            r |= (w[3] & 0x1000) ? (StahlAuswahl_TSV | StahlAuswahl_Umlagerung) : StahlAuswahl_TSV;
        }
    }
    if (r & (StahlAuswahl_El747 | StahlAuswahl_El749 | StahlAuswahl_El750)) {
        r |= 0x31c;
        if (!(IstNormprofil(def) && BeginntMit(bezeichnung, "HISW"))) r &= ~StahlAuswahl_El750;
    }
    return r;
}

int32_t Make_Stahl_Code(uint32_t normmodus, int32_t code) {
    const int32_t tabelle = (normmodus & 0xffff) == 1 ? 1 : 0;
    return static_cast<int32_t>((static_cast<uint32_t>(tabelle) << 16) | (static_cast<uint32_t>(code) & 0xffff));
}

int Is_TSV_Profil(const ProfilDefinition* def, const StahlProfilWerte* /*werte*/, const char* bezeichnung) {
    if (def == nullptr) return 0;
    if (IstNormprofil(def)) return BeginntMit(bezeichnung, "1CDHILRSTUWZ") ? 1 : 0;
    if (def->typisiert == 1) {
        switch (def->typ) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 13:
            return 1;
        default:
            return 0;
        }
    }
    return 0;
}

void Set_Stahl_Provider(StahlDatenFkt fkt) { Z().provider = fkt; }

int Get_Stahl_Daten(int nachweis, ProfilDefinition* def, StahlProfilWerte* werte, std::string* bezeichnung) {
    if (Z().provider == nullptr) return 0;
    return Z().provider(nachweis, def, werte, bezeichnung) ? 1 : 0;
}

void Reset_Stahl_Provider() { Z().provider = nullptr; }
