// Steel section check: the norm mode of a design check, the text variant switch, the selection
// of the checks a section gets, the grade code with the norm's table, the sections the partial
// internal forces method takes, and the data provider through which the check fetches the
// profile of a check number.
#pragma once

#include <cstdint>
#include <string>

#include "steel/profdef.h"

struct Nachweis;
struct Nachweis_Data;

// Check values of a section as the user of the check keeps them with its profile.
struct StahlProfilWerte {
    int32_t art = 0;          // negative: general section given by A and two section moduli
    int32_t auswahl[4] = {};  // selection numbers w0..w3: low half DIN 18800-1, high half EN
    int32_t interaktion = 0;  // interaction condition 1 to 5, 0 without
    uint32_t klasse = 0;      // class word; 0x1000000: the partial internal forces method applies
    int32_t bleche = 0;       // plate count of the plate model
    double interaktionswerte[6] = {};
    double formbeiwert[2] = {};  // plastic shape factors about y and z
    double dicke = 0.0;          // thickness for the strength, cm
};

// Norm mode word: low half 1 for EN 1993-1-1 (0 DIN 18800-1), high half 1 for the Eurocode
// variant with plastic checks.
uint32_t Get_Stahl_Normmodus(const Nachweis_Data* daten);
uint32_t Get_Stahl_Normmodus_Owner(const Nachweis* nachweis);

// Text variant switch; Set returns the previous value.
int32_t Set_Stahl_Option(int32_t option);
int32_t Get_Stahl_Option();

// Selection bits of the check.
constexpr uint32_t StahlAuswahl_Interaktion = 0x1;
constexpr uint32_t StahlAuswahl_Normal = 0x4;
constexpr uint32_t StahlAuswahl_Schub = 0x8;
constexpr uint32_t StahlAuswahl_Vergleich = 0x10;
constexpr uint32_t StahlAuswahl_El747 = 0x20;
constexpr uint32_t StahlAuswahl_El749 = 0x40;
constexpr uint32_t StahlAuswahl_El750 = 0x80;
constexpr uint32_t StahlAuswahl_Grenzwerte = 0x1000;
constexpr uint32_t StahlAuswahl_TSV = 0x100000;
constexpr uint32_t StahlAuswahl_Umlagerung = 0x200000;

// The checks of the section (the selection bits above).
uint32_t Get_Stahl_Nachweisauswahl(uint32_t normmodus, const ProfilDefinition* def, const char* bezeichnung,
                                   const StahlProfilWerte* werte, int raeumlich);
// Grade code with the table of the norm in its high half.
int32_t Make_Stahl_Code(uint32_t normmodus, int32_t code);
// 1 when the partial internal forces method can be used for the section, else 0.
int Is_TSV_Profil(const ProfilDefinition* def, const StahlProfilWerte* werte, const char* bezeichnung);

// Data provider of the check: fills the profile, its values and its designation for a check
// number; 1 when it knows the number.
using StahlDatenFkt = int (*)(int nachweis, ProfilDefinition* def, StahlProfilWerte* werte, std::string* bezeichnung);
void Set_Stahl_Provider(StahlDatenFkt fkt);
// 1 when the provider gave the data; 0 (nothing filled) without a provider or for an unknown number.
int Get_Stahl_Daten(int nachweis, ProfilDefinition* def, StahlProfilWerte* werte, std::string* bezeichnung);
void Reset_Stahl_Provider();

// Back to the start-up state: no provider, option 0.
void Reset_Stahl_Nachweis();
