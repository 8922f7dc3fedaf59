// Section values of steel profiles: the one entry that builds a section's line model (standard,
// typified, imported or given by values), runs the thin-walled analysis, optionally takes
// tabulated values, and builds the stress-point table.
#pragma once

#include <cstdio>
#include <string>

#include "steel/dwqb.h"

// Section-value request.
struct Querschnitt_Anfrage {
    int wert = 0;  // carried value, not read here
    int satz = 0;  // PROFIL record number of a standard profile, else 0
    int art = -1;  // 0 standard, 1..14 typified, 99 imported, negative: direct values
    int frei = 0;
};

// Optional placement of the section: shift and angle (radians).
struct Querschnitt_Lage {
    double dy = 0, dz = 0, winkel = 0;
};

// Source bits: result groups taken from tables instead of the analysis.
constexpr int Quelle_Profil_Flaeche = 0x2, Quelle_Profil_Torsion = 0x4, Quelle_Profil_Woelb = 0x8,
              Quelle_Profil_Plastisch = 0x10;
constexpr int Quelle_Typ_Verschiebung = 12;  // typified bits are the profile bits << 12
// The source bits set (Quelle_*).
int Get_Querschnittsquelle();
void Set_Querschnittsquelle(int bits);

constexpr int Spannungspunkte_Max = 3300;

// Stress-point table of the last computation.
struct Spannungspunkttabelle {
    int modus = 0;
    int linien = 0, stationen = 0, punkte = 0;
    int LinienArt[Linienmodell_Max] = {};
    double LinienCT[Linienmodell_Max] = {};
    int bereich[Linienmodell_Max][2] = {};  // point range of each wall's plate element
    double alpha = 0, yS = 0, zS = 0, yM = 0, zM = 0;
    double torsion[Linienmodell_Max] = {};
    double omegaI[Linienmodell_Max] = {}, omegaJ[Linienmodell_Max] = {};
    double fluss[Linienmodell_Max * 11][3] = {};  // negated shear flows V-y, V-z, warping
    struct Punkt {
        double y, z, t, invA, kM1, kM2, kW, kV1, kV2, kT, kTw;
    } punkt[Spannungspunkte_Max] = {};
    double cosAlpha = 1, sinAlpha = 0;
};

const Spannungspunkttabelle& Get_Spannungspunkttabelle();
// Mode of the last computation (0 when it failed or nothing was computed).
int Get_Querschnittsmodus();

// The family name and the value row of a typified request (dimensions copied, rest 0); kind 14
// sets the turn mark '-' in *drehung.
void Get_Typ_Querschnittsname(int art, const float* masse, float* zeile, std::string& name, char* drehung);

// Computes the section. 0 or less: results and table valid for the mode. 1: the same request
// failed before; 99: imported section unreadable; 10/11: stress points or plate elements could
// not be built; others from the analysis. eingabe: the open cross-section input file (kind 99
// only); meldungen: receives one-line messages " %s\n" when not null.
int Calc_Profil_Querschnittswerte(const Querschnitt_Lage* lage, Querschnitt_Anfrage* anfrage, const char* text,
                                  const float* masse, int modus, std::FILE* eingabe, std::FILE* meldungen);
// The same without a position change (the same results).
int Calc_Profil_Querschnittswerte_Datei(Querschnitt_Anfrage* anfrage, const char* text, const float* masse, int modus,
                                        std::FILE* eingabe, std::FILE* meldungen);
// 1 on success, else 0; kind 99 uses the cross-section input file, opened here when needed.
int Calc_Querschnitt_Werte(const Querschnitt_Lage* lage, Querschnitt_Anfrage* anfrage, const float* masse,
                           const char* text, int modus);

void Reset_Querschnittswerte();
void Reset_Querschnittswerte_Cache();
