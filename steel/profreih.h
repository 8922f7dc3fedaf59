// Designation series of standard profiles, compiled into the program: the names a definition
// takes when it changes its shape type.
#pragma once

constexpr int Profil_Reihen = 13;

// Number of names of series 1..13 (0 for any other number).
int Get_Profil_Reihe_Anzahl(int reihe);
// Name of a row (0-based) of a series, or nullptr outside the series.
const char* Get_Profil_Reihe_Name(int reihe, int zeile);
// The row clamped to 0..count-1 of the series.
int Clamp_Profil_Reihe_Zeile(int reihe, int zeile);
