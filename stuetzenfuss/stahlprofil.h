// The column cross-section of a column base: its profile choice for the steel-section library,
// the thin-walled line model kept in the record, the section analysis handed to the calculation,
// the exchange with the cross-section program and the section's name.
#pragma once

#include "steel/profdef.h"
#include "stuetzenfuss/fussplatte.h"

// Stations per line and stress points per station of the section analysis.
constexpr int STAHLPROFIL_STATIONEN = 11;
constexpr int STAHLPROFIL_PUNKTE_JE_STATION = 3;
constexpr int STAHLPROFIL_MAX_PUNKTE = 3300;

// Outputs of Calc_STAHLPROFIL_Querschnitt; every pointer may be null.  The per-point arrays hold
// the coefficients of the stress at a point for a unit force: normal stress for N, M_x, M_y and
// shear stress for V_x, V_y (kN, kNcm, kN/cm²), and the point coordinates in cm.
struct STAHLPROFIL_QUERSCHNITT {
    int* punkte = nullptr;
    float* kN = nullptr;
    float* kMx = nullptr;
    float* kMy = nullptr;
    float* kVx = nullptr;
    float* kVy = nullptr;
    float* y = nullptr;
    float* z = nullptr;
    int* knoten = nullptr;
    int* knotenNr = nullptr;
    double* knotenY = nullptr;  // mm
    double* knotenZ = nullptr;
    int* linien = nullptr;
    int* linienNr = nullptr;
    int* linienA = nullptr;
    int* linienE = nullptr;
    double* linienDicke = nullptr;  // mm
    int* stationen = nullptr;
    int* zellen = nullptr;
    double* linienWert = nullptr;
};

// 1 the definition was set, 0 not (null argument or a typified kind without a definition).
int Set_ProfilDefinition_STAHLPROFIL(ProfilDefinition* def, const STAHLPROFIL* p);
void Update_STAHLPROFIL(STAHLPROFIL* p);
// 1 computed, 0 failed.  The limits bound the per-point arrays and the node and line arrays.
int Calc_STAHLPROFIL_Querschnitt(const STAHLPROFIL* p, const STAHLPROFIL_QUERSCHNITT* aus, int maxPunkte, int maxKnoten,
                                 int maxLinien);
// A new record of a standard profile (the first 17 characters of the designation).  The caller
// releases it with FreeSTAHLPROFIL and deletes it.
STAHLPROFIL* Create_STAHLPROFIL_Normprofil(const char* bezeichnung);
void Edit_STAHLPROFIL_QImport(STAHLPROFIL* p);
// 1 when the line model became the record's imported section, 0 when there is none or the export failed.
int Export_STAHLPROFIL_QImport(STAHLPROFIL* p, const char* name, int objekt);
// Node or line i of the record's line model (the sources of the export): 1 given, 0 no such one.
int STAHLPROFIL_Knoten(int i, int* nummer, double* y, double* z, void* profil);
int STAHLPROFIL_Linie(int i, int* nummer, int* knotenA, int* knotenE, double* dicke, void* profil);
// At most 16 characters in a buffer of its own that the next call overwrites.
const char* Get_STAHLPROFIL_Name(const STAHLPROFIL* p);
// Kind of a standard profile from the first character of its designation: 1 M, 2 C or U, 3 T,
// 4 L, 6 R, otherwise 0 (I).
int STAHLPROFIL_ArtAusBezeichnung(const std::string& bezeichnung);

// Forgets the name buffer (tests and the reset registry).
void ResetStahlprofilModul();
