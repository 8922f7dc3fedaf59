// Plastic checks of steel sections: the interaction conditions of DIN 18800-1 element 757, the
// partial internal forces method for circular tubes and for sections of up to three plates (upper
// flange, web, lower flange) with its search for the load factor of full utilisation and its list
// lines, the plate model of a profile, and the width-to-thickness limits of plate parts
// (EN 1993-1-1 Table 5.2, DIN 18800-1 Tables 12 to 15 and 18).
// Lengths in cm, forces in kN, moments in kNm at the interfaces, strengths in kN/cm².
#pragma once

#include <cstdint>
#include <cstdio>

struct ProfilDefinition;
struct StahlProfilWerte;

// Plate model of a section for the partial internal forces method. A circular tube has the plate
// count 1, its outer diameter in the web height and its wall thickness in the web thickness.
// Plate sections (count 2 or 3) lie in the section's own axes: the web runs along z through the
// reference point, the flanges are given by their centres; a plate of width or thickness 0 is
// missing.
struct TSV_Blechmodell {
    int32_t umlagerung = 0;  // 0 without, 1 with redistribution
    int32_t bleche = 1;      // 1 tube, else the three-plate model
    double winkel = 0.0;     // principal axes, rad
    double bezugY = 0.0, bezugZ = 0.0;
    double schubY = 0.0, schubZ = 0.0;
    double schwerY = 0.0, schwerZ = 0.0;
    double obenY = 0.0, obenZ = 0.0, obenB = 0.0, obenT = 0.0;
    double untenY = 0.0, untenZ = 0.0, untenB = 0.0, untenT = 0.0;
    double stegH = 0.0, stegT = 0.0;
};

// N, V1, V2, T, M1, M2, warping torsion moment, bimoment (kN, kNm).
struct TSV_Schnittgroessen {
    double N = 0.0, V1 = 0.0, V2 = 0.0, T = 0.0, M1 = 0.0, M2 = 0.0, Tw = 0.0, B = 0.0;
};

// State bits of the result.
constexpr uint32_t TSV_Berechnet = 0x10;
constexpr uint32_t TSV_Schub = 0x1;
constexpr uint32_t TSV_Gurtbiegung = 0x2;
constexpr uint32_t TSV_Normalkraft = 0x4;
constexpr uint32_t TSV_Biegung = 0x8;
constexpr uint32_t TSV_Durchgelaufen = 0x1000000;
constexpr uint32_t TSV_GurtOben = 0x100000;
constexpr uint32_t TSV_GurtUnten = 0x200000;
constexpr uint32_t TSV_Steg = 0x400000;
constexpr uint32_t TSV_Einblech = 0x800000;

// Result of the method; moments in kNcm.
struct TSV_Ergebnis {
    uint32_t zustand = 0;
    double Vo = 0.0, Vu = 0.0, Vs = 0.0;
    double Mxpo = 0.0, Mxpu = 0.0, Mxps = 0.0;
    double MSao = 0.0, MSau = 0.0;
    double N = 0.0, My = 0.0;
    double Nou = 0.0, Noo = 0.0, Nuu = 0.0, Nuo = 0.0, Nsu = 0.0, Nso = 0.0;  // per plate: lower, upper
    double Nunten = 0.0, Noben = 0.0;                                         // section
    double Myu = 0.0, Myo = 0.0;
    double tauRd = 0.0;
    double rhoO = 1.0, rhoU = 1.0, rhoS = 1.0;
    double Uschub = 0.0, UschubO = 0.0, UschubU = 0.0, UschubS = 0.0;
    double UMSa = 0.0, UMSaO = 0.0, UMSaU = 0.0;
    double UN = 0.0, UMy = 0.0, U = 0.0;
    double Upl = 0.0;  // 1 / load factor of full utilisation (0 when not searched)
};

// Runs the method once: 1 when it ran, 0 for a null record. The forces are taken in the principal
// axes (1 the axis nearest to y) and turned into the plate axes by the model's angle. A plate
// section without web or without any flange stays not computed (no state bits).
int Calc_TSV(TSV_Ergebnis* e, const TSV_Schnittgroessen* s, const TSV_Blechmodell* m, double fyd);

struct TSV_Reservedaten {
    const TSV_Schnittgroessen* s = nullptr;
    const TSV_Blechmodell* m = nullptr;
    double fyd = 0.0;
    double ziel = 0.995;
    TSV_Ergebnis* e = nullptr;
};
// Largest utilisation of the method under the forces times lambda minus the target; 10 with the
// flag set when the method did not pass all its stages.
double Calc_TSV_Reserve(double lambda, TSV_Reservedaten* d, int* abgebrochen);
// Runs the method and searches the load factor of full utilisation; 0 when it did not run.
int Calc_TSV_Laststeigerung(const TSV_Schnittgroessen* s, double fyd, const TSV_Blechmodell* m, TSV_Ergebnis* e);

// Builds the plate model from the section values of the last computation (reference point, shear
// centre, centroid, principal angle) and the profile's plates, then runs the method with the
// load-factor search. 1 when it ran, 0 when the profile has no plate model or an argument is null.
int Calc_TSV_Querschnitt(const TSV_Schnittgroessen* s, double fyd, const ProfilDefinition* def, StahlProfilWerte* werte,
                         const char* bezeichnung, TSV_Ergebnis* e, int umlagerung = 0);

// Builds the plate model of the profile (standard profiles from the PROFIL values h, b, s, t,
// typified shapes from their dimensions): three plates for I-like, two for T- and L-like shapes,
// one for tubes. Stores the plastic shape factors about y and z, the plate count and the first
// selection number (3 with, 2 without a plate model, in both norm halves) in the value record.
// 1 for a profile, 0 for none; modell (optional) receives the plates.
int Build_TSV_Blechmodell(int nachweis, const ProfilDefinition* def, StahlProfilWerte* werte, const char* bezeichnung,
                          TSV_Blechmodell* modell = nullptr);

// The list lines of the method, each prefixed by the indentation text.
void Write_TSV(std::FILE* f, int normmodus, const char* einzug, const TSV_Ergebnis* e);

// Failure of an interaction condition: 1 N/Npl, 2 V/Vpl, 3 N0/Npl, 4 M/Mpl; ratio and its limit.
struct Interaktion_Fehler {
    int nummer = 0;
    double wert = 0.0;
    double grenze = 0.0;
};

// One interaction condition 1 to 5 with the partial factor gammaM and the six interaction values
// of the section (four of the condition, f y,k, W el). 0 when the condition holds its ranges, the
// failure number when a ratio leaves them, -1 for another condition number (utilisation 0).
int Calc_Interaktion(double gammaM, double N, double M, double V, const double* werte, int bedingung, double* Mgr,
                     int* ueberschritten, double* U, Interaktion_Fehler* fehler);

// |a| with the sign of b.
double Copy_Sign(double a, double b);

// Width-to-thickness limits of one plate part.
constexpr int32_t Lagerung_Frei0 = 0;       // outstand, free edge at the first edge ("--o")
constexpr int32_t Lagerung_Frei1 = 1;       // outstand, free edge at the second edge
constexpr int32_t Lagerung_Beidseitig = 2;  // held on both edges ("o-o")

// Method the limits belong to: elastic (EN class 3, DIN Tables 12 to 14), elastic-plastic (class 2,
// Table 15), plastic (class 1, Table 18).
constexpr int Grenz_Elastisch = 0, Grenz_ElastischPlastisch = 1, Grenz_Plastisch = 2;

struct Grenzwert_Blech {
    uint32_t normmodus = 0;  // low half 1: EN 1993-1-1, else DIN 18800-1
    int32_t lagerung = Lagerung_Beidseitig;
    double sigma1 = 0.0, sigma2 = 0.0;  // edge stresses, compression negative (any unit)
    double fyk = 23.5;                  // kN/cm²
};

struct Grenzwert_Ergebnis {
    double grenz[3] = {};  // limit b/t (c/t) for the three methods
    double psi = 1.0;      // stress ratio of the plate part
    double alpha = 1.0;    // compressed share of the width (plastic stress distribution)
    double ksigma = 4.0;   // buckling factor
    double epsilon = 1.0;  // EN: sqrt(235 / f y) with f y in N/mm²; DIN: sqrt(24 / f y) with f y in kN/cm²
};

// The three limits of the plate part; 0, or 1 for a null argument or f y,k not above 0 (limits 0).
int Calc_Grenzwerte_bt(const Grenzwert_Blech* blech, double* grenz);
// The limits with the values they are formed from; same results.
int Calc_Grenzwerte_Blech(const Grenzwert_Blech* blech, Grenzwert_Ergebnis* ergebnis);
// Over the walls of the last section computation, with the stresses of the last stress evaluation:
// the largest ratio of the wall's width-to-thickness value (at least 1) to its limit for the method
// verfahren, over the walls held on both edges (max_oo) and over the outstands (max_o). f y in
// kN/cm². 0, or 1 when no section is computed.
int Calc_Grenzwerte_Profil(uint32_t normmodus, int verfahren, double fy, double* max_oo, double* max_o);
