// Structural-steel and bolt grades: two constant tables chosen by a grade code
// (high 16 bits the table, low 16 bits the row).
#pragma once

#include <cstdint>

struct StahlGuete {
    int32_t code;      // row number 0..34
    const char* name;  // grade name as printed
    double E;          // N/mm²
    double G;          // N/mm²
    double nu;
    double alpha_T;  // 1/K
    double fyk1;     // f_y,k up to t1, N/mm²
    double fyk2;     // f_y,k above t1, N/mm²
    double t1;       // mm
    double t2;       // mm
    double fuk;      // N/mm²
    double alpha_w;  // weld factor
};

// Design strengths of a grade (N/mm²).
struct StahlGueteBemessung {
    double Druck;      // compression
    double Zug;        // tension
    double Schub;      // shear: f_y,d / sqrt(3)
    double Vergleich;  // equivalent stress
};

constexpr int32_t StahlGuete_Anzahl = 35;
constexpr int32_t StahlGuete_Standard = 5;

// True when the row of the code names a row of the tables (0..34).
bool Is_StahlGuete_Code_Gueltig(int32_t code);

// The grade record of the code; row 0 of the selected table when the row is above 34.
const StahlGuete* Get_StahlGuete(int32_t code);
// f_y,k for the thickness t in mm: fyk2 when t > t1, else fyk1.
double Get_StahlGuete_fyk(int32_t code, double t);
const char* Get_StahlGuete_Name(int32_t code);

// Design strengths f_y,k(t) / gamma_M. Returns 0 for a null result; 0 as well (values written all
// the same) for a code whose row is outside the table or a partial factor that is not positive,
// since no check can be made with either; else 1.
int Calc_StahlGuete_Bemessung(int32_t code, double t, double gamma_M, StahlGueteBemessung* result);

// Appends the names of the n grades to a string list of a property sheet; returns the position
// of the last code equal to current (0 when none is); 0 and no entry for null codes or n <= 0.
int Fill_StahlGueten_Liste(int liste, const int32_t* codes, int n, int32_t current);

// codes[position], or the standard code 5 when position is outside 0..n-1.
int32_t Get_StahlGuete_Code(int position, const int32_t* codes, int n);
