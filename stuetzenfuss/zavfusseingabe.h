// The input part of a column base in the output list, with the plan of the plate.
#pragma once

#include <cstdio>

#include "stuetzenfuss/fussplatte.h"

constexpr int FUSSPLATTE_MASSSTAEBE = 12;
extern const double FussPlatteMassstaebe[FUSSPLATTE_MASSSTAEBE];

void ZavStuetzenfussEingabe(std::FILE* liste);
// The column's line model as a picture with its node and line tables beside it.
void ZavQuerschnittsbild(std::FILE* liste, const STAHL_FUSSPLATTE& f);
// Mode 0 listing (scale from the project options), 1 with anchor numbers and the automatic scale.
// A negative width or height takes the default.  The drawing width in cm, 0 when no scale fits.
double ZavDraufsichtFussPlatte(std::FILE* liste, int modus, double breite, double hoehe);
// Denominator of the first standard scale at which the plate fits, or -1 after the message.
double FussPlatteMassstab(const STAHL_FUSSPLATTE* f, double breite, double hoehe);
// Index of the last chosen scale, -1 while none is chosen.
int FussPlatteMassstabIndex();
void ResetFussEingabeModul();
