// The binary profile file PROFIL (DATA folder): 160-byte records of standard rolled sections,
// sorted by name, searched by bisection through a one-entry cache.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

constexpr int PROFIL_Satzlaenge = 160;
constexpr int PROFIL_Werte = 35;
constexpr int PROFIL_Satzzahl = 2364;  // records searched at most

// One record as it lies in the file.
struct PROFIL_Satz {
    char name[16];          // blank padded
    float p[PROFIL_Werte];  // p0..p34
    char typ[4];            // type text
};

// Record count of an open PROFIL file from its size (whole records only).
int PROFIL_Anzahl_Saetze(std::FILE* file);

// Search the first n records of the open file (bounded by the records the file holds). name is cut
// at its first blank. Found: values (35 floats) and type (4 characters + zero) filled, 1-based
// record number returned. Not found: values 0, type "ERR", result 0.
int Suche_PROFIL(std::string& name, std::FILE* file, int n, float* values, char* type);
// The same search the other way round: 1 when the name is not found, 0 when it is.
int Fehlt_PROFIL(std::string& name, std::FILE* file, int n, float* values, char* type);

// Cached lookup in DATA/PROFIL. name is cut at its first blank. Returns the record number, 0 when
// not found (values 0, type "ERR") or when DATA or the file is missing (values and type untouched).
int Lies_PROFIL_Werte(std::string& name, float* values, char* type);

// Empties the cache (tests, and whenever the file may have changed).
void Reset_PROFIL_Cache();

// Writes one record to an open file; false when the write fails. The name is cut to 16
// characters and padded with blanks, the type to 4 characters.
bool Schreib_PROFIL_Satz(std::FILE* file, const std::string& name, const float* values, const char* type);
