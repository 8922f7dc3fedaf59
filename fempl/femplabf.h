// Result queries of the column-base calculation on the held collective and the current plate
// model: element centres, contact area and its force, the area above a pressure limit, the
// equivalent stress and the steel stress check of the plate per element. Stresses in kN/cm².
#pragma once

#include <cstdint>

#include "fempl/femplerg.h"

// 0, or 1 when the mesh cannot be read or the element does not exist.
int FemPlElementMittelpunkt(int element, double* x, double* y);
// Contact area (cm²) of collective k; -1 when it cannot be read. The force output is the
// resultant of the pressures when there is any positive pressure, else 0.
double FemPlDruckflaeche(int k, double* kraft = nullptr);
// Area above the pressure limit; -1 when collective k cannot be read.
double FemPlPressungsflaecheUeber(int k, double grenze, double* kraft = nullptr);
// The largest pressure of collective k over the elements' own (not smoothed) pressures, the values
// the contact area and the areas above a limit are formed from; -1e100 when it cannot be read.
double FemPlGroesstePressung(int k);
// Von Mises stress of an element of the held collective from the plastic modulus t²/4.
double FemPlVergleichsspannung(int element, bool geglaettet);
// Steel stress check of the plate at one element of the held collective: the governing
// utilisation. -1 when the element does not exist (all outputs -1) or when the steel grade or
// the partial factor allows no check (the stresses are still given, the utilisation is -1).
double FemPlElementSpannungsnachweis(int element, int32_t stahlguete, double gammaM, bool geglaettet,
                                     double* sigma = nullptr, double* tau = nullptr, double* sigmav = nullptr,
                                     double* ausnutzung = nullptr);
// The element with the largest utilisation of collective k: 0, or 1 when k cannot be read or
// the check cannot be made.
int FemPlMaxAusnutzungElement(int k, int32_t stahlguete, double gammaM, int* element = nullptr, double* sigma = nullptr,
                              double* tau = nullptr, double* sigmav = nullptr, double* ausnutzung = nullptr);
// The element with the largest ratio of equivalent stress to the admissible stress.
FemPlElementWerte FemPlMaxVergleichsspannungElement(int k, double zulaessig, double* sigmav = nullptr,
                                                    double* verhaeltnis = nullptr);
