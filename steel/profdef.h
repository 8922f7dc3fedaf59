// The cross-section of a steel member: a standard profile of the PROFIL file, a typified shape by
// its dimensions (possibly tapered), or an imported section; its text form, the conversion
// between shape types through basic dimensions, and the section-value request it gives.
#pragma once

#include <cstdio>
#include <string>

#include "steel/qimport.h"
#include "steel/quwerte.h"

constexpr int ProfilTyp_QImport = 999;

struct ProfilDefinition {
    int typ = 0;    // shape type 0..12, or 999 imported
    int wert1 = 5;  // carried into the request
    int wert2 = 110;
    int typisiert = 0;  // 1: the dimensions define a typified shape
    int reihe = 5;      // designation series
    int zeile = 32;     // row in the series; round tube: diameter position
    int anlauf = 0;     // 1: tapered
    int wand = 0;       // round tube: wall position
    int satz = 311;     // PROFIL record number of the standard name
    int weitere[3] = {0, 0, 0};
    int wert3 = 7319;
    double werte[10] = {180.0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0};
    double T[10] = {};            // dimensions at the start, cm
    double E[10] = {};            // dimensions at the end, cm
    std::string name = "IPE300";  // at most 15 characters
    QImport* qimport = nullptr;   // counted in its use count
};

// Basic dimensions: h, b, s, t, upper and lower width, upper and lower overhang, upper and lower
// thickness.
struct Grundmasse {
    double g[10] = {};
};

// 1, or 0 for a null definition.
int Init_ProfilDefinition(ProfilDefinition* def);
// 1, or 0 when either definition is null.
int Copy_ProfilDefinition(ProfilDefinition* dst, const ProfilDefinition* src);
// Gives back the definition's use of its imported section (and forgets the section).
void Release_ProfilDefinition(ProfilDefinition* def);
// The three set functions return 0 always (also for a null definition).
int Set_ProfilDefinition_Normprofil(ProfilDefinition* def, int wert1, int wert2, const char* name);
int Set_ProfilDefinition_Typisiert(ProfilDefinition* def, int wert1, int wert2, int typ, int anlauf,
                                   const Grundmasse* start, const Grundmasse* ende);
int Set_ProfilDefinition_QImport(ProfilDefinition* def, int wert1, int wert2, QImport* q);
// 1, or 0 for a null definition.
int Update_ProfilDefinition(ProfilDefinition* def);
void Get_ProfilDefinition_Grundmasse(const ProfilDefinition* def, Grundmasse* start, Grundmasse* ende);
void Set_ProfilDefinition_Grundmasse(ProfilDefinition* def, const Grundmasse* start, const Grundmasse* ende);
// 1, or 0 for a null definition.
int Set_ProfilDefinition_Typ(int typ, ProfilDefinition* def);
// Shape type named by the designation's first letter (0..6), -1 for none.
int Get_Profiltyp_Buchstabe(const char* bezeichnung);
// 0 always (also when nothing is tapered).
int Set_ProfilDefinition_Anlauf(ProfilDefinition* def, double a, double b);
// 1, or 0 when either definition is null.
int Copy_ProfilDefinition_an_Stelle(ProfilDefinition* dst, const ProfilDefinition* src, double x);

// Kind of the section-value request of a typified shape type (0..12), -1 for any other type.
int ProfilTyp_Anfrageart(int typ);

// The section-value request at position x: request, dimension row (8 floats) and designation
// text (at least 21 characters). 1, or 0 when no request can be formed.
int Get_ProfilDefinition_Querschnitt(const ProfilDefinition* def, double x, Querschnitt_Anfrage* a, float* masse,
                                     char* text);
// Section values of the definition at x: 1 on success, 0 on failure.
int Calc_ProfilDefinition_Werte(const ProfilDefinition* def, double x, const Querschnitt_Lage* lage, int modus);

// Text form of a definition.  Reading: 1, or 0 (the definition unchanged) for an incomplete text
// or an imported-section number that is not known.  Writing: 1 when everything was written, else 0.
int Lies_ProfilDefinition(std::FILE* f, ProfilDefinition* def);
int Schreib_ProfilDefinition(std::FILE* f, const ProfilDefinition* def);

// 1 always.
int Init_QImports();
int Save_QImports();
// 1, or 0 for a null definition or one that is not an imported section.
int Edit_ProfilDefinition_QImport(ProfilDefinition* def);
