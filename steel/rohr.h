// Round tubes: the tables of diameters and wall thicknesses, the tube names of the PROFIL file
// and the parser of tube designations such as "R168.3X8.0".
#pragma once

#include <string>

constexpr int Rohr_Durchmesser_Anzahl = 55;
constexpr int Rohr_Wanddicken_Anzahl = 38;

// Diameter text (6 characters, mm) of position i, or nullptr outside 0..54.
const char* Get_Rohr_Durchmesser_Text(int i);
// Wall text (4 characters, mm) of position i, or nullptr outside 0..37.
const char* Get_Rohr_Wanddicke_Text(int i);
// First and last wall position of diameter i; false outside 0..54.
bool Get_Rohr_Wandbereich(int i, int* erste, int* letzte);

// Appends the 55 diameter texts, or the wall texts of a diameter's range, to a string list of a
// property sheet in the colour given.
void Fill_Rohr_Durchmesser(int liste, int farbe);
void Fill_Rohr_Wanddicken(int durchmesser, int liste, int farbe);

// The PROFIL name of the tube (diameter position, wall position); " ??? " when there is none.
void Get_Rohr_Bezeichnung(int durchmesser, int wand, std::string& name);

// Parses "R<diameter>X<wall>": 1 when diameter and wall are tabulated; the outputs start at -1.
int Parse_Rohr_Bezeichnung(const std::string& text, int* durchmesser, int* wandImBereich, int* wand);

// Clamps the diameter to the table and the wall to the diameter's range.
void Clamp_Rohr_Index(int* durchmesser, int* wand, int* wandImBereich);
