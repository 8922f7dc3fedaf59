// The sheet of a freely defined concrete or reinforcing steel, and the conversions between the
// grade records and the values the sheet edits.
#pragma once

#include <string>

#include "werkstoffe/betonklasse.h"

// neueNorm: 1 new codes, 0 DIN 1045 (7.88); beton: 1 concrete, 0 steel.  Values in MN/m² and
// positive per mille (see the module).  1 when the user confirmed valid data (values and name
// written back), 0 when the user cancelled (nothing written).
int PSMaterialFreiDefinieren(int neueNorm, int beton, std::string* name, double* x1, double* x2, double* x3, double* x4,
                             double* x5, int abbrechenErlaubt);

// The check of a concrete definition on confirming: F the strength, E the strength of the
// stress-strain law, eps the strain at the strength, epsU the ultimate strain, n the exponent.
// Null when the data are valid, else the message text.
const char* PruefeBetonFreiDefinition(double F, double E, double eps, double epsU, double n);
// The check of a steel definition on confirming: fyk and Es in MN/m², the strain limit epsSu in
// per mille. Null when the data are valid, else the message text.
const char* PruefeStahlFreiDefinition(double fyk, double epsSu, double Es);

// Values of the sheet from a concrete record and back.  The record's mean modulus follows the
// new fck (as the sheet shows it), scaled by the density for lightweight concrete.
void BetonFreiWerte(const BETONKLASSE& b, double* x1, double* x2, double* x3, double* x4, double* x5);
void BetonFreiUebernehmen(BETONKLASSE* b, double x1, double x2, double x3, double x4, double x5, int leichtbeton,
                          double dichte);
void StahlFreiWerte(const STAHLKLASSE& s, double* x1, double* x2, double* x3, double* x4, double* x5);
void StahlFreiUebernehmen(STAHLKLASSE* s, double x1, double x2, double x3, double x4, double x5);

// Remembered centre of the sheet back to the screen centre (for tests).
void ResetPSMaterial();
