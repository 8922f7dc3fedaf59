// Shear tables of the footing sections: a set of rectangular sections (one per load case at one
// cut) designed for shear and listed as one table in the ZAV list.
#pragma once

#include <cstdio>
#include <vector>

#include "werkstoffe/stbmaterial.h"

// One section: forces [kN, kNm], compression-zone depth and lever arm [m], design situation and
// its partial factors.  OhneSchnittgroessen: the section's forces could not be found (no
// equilibrium in the soil joint); its row shows no values ("---") and takes no part in the design.
struct SCHUBSCHNITT {
    double N = 0, M = 0, V = 0, T = 0;
    double x = 0, z = 0;
    int Situation = 0;
    double gamma_c = 1.5, gamma_s = 1.15;
    bool OhneSchnittgroessen = false;
};

// What the design of a set needs beyond the concrete: the shear reinforcement of the table's
// last line (m²/m) and the 1-based rows whose sections need it.
struct SCHUBERGEBNIS {
    double ErfAsw = 0.0;
    std::vector<int> Zeilen;
};

// The section set of one direction of the footing, filled by the foundation calculation
// (lengths m, areas m²).
struct SCHUBSCHNITTE {
    int Bauteil = 0;   // member kind of the design record
    int ProMeter = 0;  // non-zero: 1 m wide, table per metre
    double h = 0, b = 0;
    double ao = 0, au = 0;
    double Aso = 0, Asu = 0;
    double dso = 0, dsu = 0;
    int NormArt = 1;  // 0 DIN 1045 (7.88), else the interface's kind (1 or 2)
    const STB_MATERIAL* Material = nullptr;
    int PlattenVariante = 0;
    int PlattenFaktor = 0;  // DIN 1045 (7.88): 1 selects k1
    int MindestOption = 0;
    int WinkelFrei = 0;  // 0: the strut angle below is prescribed
    double Winkel = 0;   // [°]
    double alpha = 90;   // inclination of the shear reinforcement [°]
    int n = 0;
    const SCHUBSCHNITT* Schnitte = nullptr;
    int KeineMarke = 0;
    SCHUBERGEBNIS* Ergebnis = nullptr;  // when set, receives what the design needs (new codes)
};

// Designs every section and, under the new codes, writes the table.  Always 0.
int IntSchubRechteck(std::FILE* file, const SCHUBSCHNITTE* set);
