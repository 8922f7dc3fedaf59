// Stresses through the thickness of a steel plate from its stress resultants per unit width,
// and their utilisation against the design strengths of the plate's steel grade.
#pragma once

#include <cstdint>

#include "steel/stahlguete.h"

// Stress-check selection bits (also used by the steel section checks).
constexpr uint32_t StahlNachweis_Normal = 0x4;      // normal stresses, compression and tension
constexpr uint32_t StahlNachweis_Schub = 0x8;       // shear stress
constexpr uint32_t StahlNachweis_Vergleich = 0x10;  // equivalent (von Mises) stress
constexpr uint32_t StahlNachweis_Druck = 0x100;     // normal stress, compression only
constexpr uint32_t StahlNachweis_Zug = 0x200;       // normal stress, tension only
constexpr uint32_t StahlNachweis_Alle = 0x31c;

// The plate (or section) to check.
struct StahlPlatte {
    int32_t Art = 0;                           // kind of the section; 0 a plate
    double Dicke = 0.0;                        // thickness, cm
    uint32_t Nachweise = 0;                    // check selection bits
    int32_t StahlGuete = StahlGuete_Standard;  // steel-grade code
    double GammaM = 0.0;                       // partial factor of the material
};

// Stress resultants per unit width: membrane forces and transverse shear in kN/m, moments in kNm/m.
struct StahlSchnittgroessen {
    double n1 = 0, n2 = 0, n12 = 0;
    double v1 = 0, v2 = 0;
    double m1 = 0, m2 = 0, m12 = 0;
};

// Stresses in MN/m². Face -1 ("_m") and face +1 ("_p"); positions are thickness coordinates
// from -1 to +1 (0 mid-thickness).
struct StahlSpannungen {
    double sigma1_m = 0, sigma2_m = 0, tau12_m = 0;
    double sigmaI_m = 0, sigmaII_m = 0, radius_m = 0;
    double sigma1_p = 0, sigma2_p = 0, tau12_p = 0;
    double sigmaI_p = 0, sigmaII_p = 0, radius_p = 0;
    double tau13 = 0, tau23 = 0;
    double sigma_max = 0, sigma_min = 0, tau_max = 0, sigmav_max = 0, abs_sigma_max = 0;
    double pos_sigma_max = 0, pos_sigma_min = 0, pos_tau_max = 0, pos_sigmav_max = 0, pos_abs_sigma_max = 0;
};

struct StahlAusnutzung {
    double Druck = 0;      // compression
    double Zug = 0;        // tension
    double Schub = 0;      // shear
    double Vergleich = 0;  // equivalent stress
    double Max = 0;        // the largest utilisation
    double Normal = 0;     // the larger of compression and tension
    double PosMax = 0;     // position of the stress that gives the largest utilisation
};

// Message of a plate whose thickness is zero, negative or not a number.
inline constexpr const char* kStahlDickeFehlerText = "Die Blechdicke muss größer als 0 sein!";

// Stresses of the plate: 1 when computed; 0 for a null argument, and 0 with the message
// kStahlDickeFehlerText (through the base services' message hook) for a thickness that is not
// positive, the stress record then all zero.
int Calc_Stahl_Spannungen(const StahlPlatte* platte, const StahlSchnittgroessen* s, StahlSpannungen* out);

// Utilisations of the selected checks: 1 when formed, 0 for a null argument.
int Calc_Stahl_Ausnutzung(uint32_t nachweise, const StahlGueteBemessung* festigkeit, const StahlSpannungen* sp,
                          StahlAusnutzung* out);

// Stresses and utilisations. 0 when an argument is null (nothing computed). Otherwise both records
// are filled; the result is 1 when the stresses were computed (a positive thickness), the grade
// code names a row of the table and the partial factor is positive, else 0: the utilisations are then not a valid check
// (a factor that is not positive gives zero strengths and zero utilisations) and the caller must treat the result as an
// error.
int Calc_Spannungsausnutzung(const StahlPlatte* platte, const StahlSchnittgroessen* s, StahlSpannungen* spannungen,
                             StahlAusnutzung* ausnutzung);
