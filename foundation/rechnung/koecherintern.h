// Helpers shared by the two pocket listings.
#pragma once

#include <cstdio>
#include <vector>

#include "report/ioliwrt.h"
#include "werkstoffe/stbmaterial.h"

void KoecherSpalteLK(OLITABSPALTE& s, int n);
void KoecherSpalte(OLITABSPALTE& s, const char* symbol, const char* einheit, int nachkomma, const double* daten,
                   double faktor);
// Index of the first largest value (-1 for none) and that value (0 for none).
int KoecherErstesMaximum(const std::vector<double>& v);
double KoecherMaximum(const std::vector<double>& v);
// Row selection of the tables: all rows, or only the rows of the first maxima of the given arrays
// when the collectives are not all listed.
void KoecherAuswahlSetzen(const std::vector<const std::vector<double>*>& massgebend);
const int* KoecherAuswahl();
// Frees the row selection and the result arrays at the end of a listing.
void KoecherAuswahlFreigeben();
// gamma_c of the material for the situation (raised for high strengths) and gamma_s.
double KoecherGammaC(const STB_MATERIAL& m, int situation);
double KoecherGammaS(int situation);
// Number of the DIN 1045-1 reference (the project's edition) in the list's literature; 0 when
// that list is full.
int KoecherDin10451Literatur();
// Name of the pocket's reinforcing steel grade by the code, heading the chosen bars.
const char* KoecherStahlName();
// A design steel strength that is not positive: message and error 2.
int KoecherStahlFehlt();
