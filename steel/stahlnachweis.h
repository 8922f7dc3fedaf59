// Steel section check: the norm mode of a design check, the text variant switch, the selection
// of the checks a section gets, the grade code with the norm's table, the sections the partial
// internal forces method takes, and the data provider through which the check fetches the
// profile of a check number.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "steel/profdef.h"
#include "steel/stahlguete.h"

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
    double formbeiwert[2] = {};           // plastic shape factors about y and z
    double dicke = 0.0;                   // thickness for the strength, cm
    int32_t guete = StahlGuete_Standard;  // steel-grade code
    double gammaM = 1.1;                  // partial factor of the material
    // General section (negative kind): area and the section moduli of the upper and the lower
    // fibre, cm² and cm³.
    double A = 0.0, Wo = 0.0, Wu = 0.0;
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
// Clears the provider and the list files.
void Reset_Stahl_Provider();

// List files of the check: one for the check lines, one for the description lines; a writer
// writes nothing while its file is not set (null). The indentation texts prefix the lines (two and
// three blanks at start).
void Set_Stahl_Listen(std::FILE* nachweis, std::FILE* beschreibung);
void Set_Stahl_Einzug(const char* nachweis, const char* beschreibung);

// Edge stresses and utilisation of a plate part. faktoren: 1/A, 1/W upper, 1/W lower and the shear
// factor; spannungen (in-out): sigma upper, sigma lower, tau and a given stress; widerstaende: the
// lower and the upper normal-stress limit, the normal and the shear resistance and a fifth value.
// Mode 1 keeps the given edge stresses, any other mode forms sigma upper = (N/A + M/W upper) x 0.001
// and sigma lower = (N/A - M/W lower) x 0.001; tau = factor x |V| x 0.001 in every mode. With a
// non-zero action flag the utilisation is the largest of the given stress and the larger edge stress
// magnitude over the normal resistance and tau over the shear resistance (a stress over a resistance
// that is not positive counts as infinite); with a flag of 0 it is 0. A negative flag with a
// utilisation above 0.99 sets the edge stresses to their limits (the lower one for a negative
// stress), tau and the given stress to the shear resistance and the fifth value, the utilisation to
// 1. 0, or 1 for a null argument (nothing changed).
int Calc_Randspannung_Ausnutzung(int modus, double N, double M, double V, const double* faktoren, int wirkung,
                                 double* spannungen, double* U, const double* widerstaende);

// Corner stresses (MN/m²) of the section under N (kN), M about y and M2 about z (kNm), in the order
// (+y, upper), (-y, upper), (+y, lower), (-y, lower), upper being the fibre of the positive W about
// y. A general section has sigma = N/A minus M/W upper at both upper and plus M/W lower at both
// lower corners; kinds 2 and 5 take A and the four section moduli of the section values (a modulus
// of 0 adds nothing). Any other kind, or section values that cannot be computed, gives four zeros.
// 0, or 1 for a null argument or failed section values.
int Calc_Stahl_Randspannungen(const ProfilDefinition* def, const char* bezeichnung, const StahlProfilWerte* werte,
                              double N, double M, double M2, double* sigma);

// Internal forces of the check: kN, kNm, the bimoment in kNm².
struct StahlSchnittkraefte {
    double N = 0.0, V1 = 0.0, V2 = 0.0, T = 0.0, M1 = 0.0, M2 = 0.0, Tw = 0.0, B = 0.0;
    int aussergewoehnlich = 0;  // 1: accidental combination
    double gammaM = 0.0;        // partial factor of the combination; 0: that of the value record
};
// Plane forces are N, the shear V2 and the moment M1.

// Results of the section check; stresses in MN/m².
struct StahlQuerschnittErgebnis {
    double sigmaMax = 0.0, sigmaMin = 0.0, tauMax = 0.0, sigmaVMax = 0.0;
    double fyd = 0.0, tauRd = 0.0;
    double Usigma = 0.0, Utau = 0.0, Uv = 0.0, Upl = 0.0, U = 0.0;
    double sigmaVergleich = 0.0;         // U x f y,d, without a plastic check
    double grenzOO = 0.0, grenzO = 0.0;  // width-to-thickness ratios to their limits
    uint32_t auswahl = 0;                // the checks that ran
};

// Values of the elastic check line.
struct StahlElastischWerte {
    uint32_t auswahl = 0;  // 0x4 normal stresses, 0x8 shear, 0x10 equivalent stress
    double sigma = 0.0, sigmaRd = 0.0, Usigma = 0.0;
    double tau = 0.0, tauRd = 0.0, Utau = 0.0;
    double sigmaV = 0.0, sigmaVRd = 0.0, Uv = 0.0;
    int el747 = 0;  // equivalent stress not required (element 747)
    int el749 = 0;  // equivalent stress against 1.1 f y,d (element 749)
    int el750 = 0;  // stresses of the plastic moduli (element 750)
};

// Status words of the section check.
constexpr uint32_t StahlStatus_Elastisch = 0x700;
constexpr uint32_t StahlStatus_Allgemein = 0x2900;
constexpr uint32_t StahlStatus_Plastisch = 0x4800;
constexpr uint32_t StahlStatus_Ersatz = 0x11008000;      // plastic check replaced by the elastic set
constexpr uint32_t StahlStatus_KeineWerte = 0x1f008000;  // section values failed

// Runs the checks of the section, writes their lines into the check list and fills the results;
// returns the status word (0 for a null argument). raeumlich: 3D forces; optionen: bit 0x10 lets a
// fully used plastic section take the plastic width-to-thickness limits.
uint32_t Calc_Stahl_Querschnitt(uint32_t normmodus, const StahlSchnittkraefte* s, const ProfilDefinition* def,
                                const char* bezeichnung, StahlProfilWerte* werte, StahlQuerschnittErgebnis* out,
                                int raeumlich, uint32_t optionen);
// The same with the section first.
uint32_t Nachweis_Stahl_Querschnitt(const ProfilDefinition* def, const char* bezeichnung, StahlProfilWerte* werte,
                                    uint32_t normmodus, const StahlSchnittkraefte* s, StahlQuerschnittErgebnis* out,
                                    int raeumlich, uint32_t optionen);

// Description lines (description list). flag: 3D forces.
void Write_Stahl_Querschnitt(uint32_t normmodus, int nachweis, const ProfilDefinition* def,
                             const StahlProfilWerte* werte, const char* bezeichnung, int flag);
// Material line, section description and the values of the plastic check of the check number
// (through the provider).
void Write_Stahl_Material(uint32_t normmodus, int nachweis, int flag);
// The line that names the check of the check number and its limits.
void Write_Stahl_Nachweisart(int nachweis, const Nachweis* objekt, int flag);
// Material line with the thickness of the value record.
void Write_Stahl_Material_d(int nachweis);
// The elastic check line (check list).
void Write_Stahl_Elastisch(int nachweis, const StahlElastischWerte* werte);

// Back to the start-up state: no provider, no list files, option 0.
void Reset_Stahl_Nachweis();
