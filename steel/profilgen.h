// Generator of the PROFIL file shipped in the DATA folder: records of common rolled sections
// computed from their published nominal dimensions (h, b, s, t, root radius r in mm).
#pragma once

#include <string>
#include <vector>

#include "steel/profil.h"

struct PROFIL_Eintrag {
    std::string name;
    float p[PROFIL_Werte] = {};
    std::string typ;
};

// The standard records, sorted by name as the search expects.
std::vector<PROFIL_Eintrag> PROFIL_Standardsaetze();

// Sorts records into the file order (byte order of the upper-cased names).
void Sortiere_PROFIL(std::vector<PROFIL_Eintrag>& saetze);

// Writes the records to a file; false when it cannot be written.
bool Schreib_PROFIL_Datei(const std::string& pfad, const std::vector<PROFIL_Eintrag>& saetze);
