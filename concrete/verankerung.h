// Anchorage and lap lengths of reinforcing bars after DIN 1045 (7.88) and DIN 1045-1, each
// quantity computed and its derivation written line by line into the ZAV list (a null list
// file computes silently).  Lengths in m, bar diameters in m, stresses of the grade records in
// kN/m² (the transverse pressure p of DIN 1045-1 in N/mm²).
#pragma once

#include <cstdio>

#include "werkstoffe/betonklasse.h"

// Mandrel diameter d_br (flag non-zero: ribbed bars).
double ZavBiegerollendurchmesser(std::FILE* file, int flag, double ds);

// DIN 1045 (7.88).
double ZavVerankerungGrundmass1988(std::FILE* file, const BETON_DIN1045* beton, const STAHL_DIN1045* stahl, double ds,
                                   int guterVerbund, int, int querdruck, const char* querdruckText, int gesichert,
                                   const char* gesichertText);
// End type 0 straight, 1 hook, 2 angle hook, 3 loop; any other end type counts as straight.
double ZavVerankerungBeiwert1988(std::FILE* file, int ende, int nQuerstaebe, int faktorEins, double c,
                                 int keinQuerdruck, int keineBuegel, double ds);
double ZavVerankerungslaenge1988(std::FILE* file, int ende, double alpha1, double l0, double asErf, double asVorh,
                                 double ds, double dbr, double v);
double ZavUebergreifung1988(std::FILE* file, int schlaufe, int guterVerbund, double anteil, double ds, double dbr,
                            double l1, double, double an, double v);

// DIN 1045-1.  ZavVerankerungGrundmass returns -1.0 (and writes why) for a partial factor that
// is not positive.
double ZavVerankerungGrundmass(std::FILE* file, const BETONKLASSE* beton, const STAHLKLASSE* stahl, double gamma_c,
                               double gamma_s, double ds, int guterVerbund, const char* verbundText, double p,
                               const char* querdruckText, int gesichert, const char* gesichertText);
double ZavVerankerungBeiwert(std::FILE* file, int ende, int nQuerstaebe, int hakenWirksam, double c, int keinQuerdruck,
                             int keineBuegel, double ds);
double ZavVerankerungslaenge(std::FILE* file, int zug, double alphaA, double lb, double asErf, double asVorh, double ds,
                             double v);
double ZavUebergreifung(std::FILE* file, int, int zugStoss, double alphaA, double mehrAls30, double ds, double lbNet,
                        double lb, double an, double v);

// The project's DIN 1045-1 edition for the citations (non-zero: August 2008).  The foundation
// registers its project switch at start-up; without a source the 2008 edition is cited.
using Ausgabe2008Fn = int (*)();
void SetAusgabe2008Quelle(Ausgabe2008Fn fn);
int VerankerungAusgabe2008();
