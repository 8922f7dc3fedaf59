// The program's check definition in the check library: the definition file and the settings it
// is registered with, the factor callback the library asks for the factors of an action in a
// check, the names of the situations of the check groups, and the check data of the input file.
// The input file reads the check data with the definition registered; the design-check set of the
// calculation is built on it.
#pragma once

#include <cstdio>

#include "foundation/modell/projektdaten.h"

struct BEIWERT_ANFRAGE;

// Name of the program's check-definition file.
constexpr const char* kTalpaNachweisDatei = "NACH0057.DEF";

// Registers the program's check definition once per run.
void Registriere_TALPA_Nachweisdefinition();
// 1 when the definition is registered, else 0.
int TALPA_NachweisdefinitionRegistriert();
// Registers if not yet done and reads the check data of an older input file; 0 success, 1 failure.
int LiesNachweisdaten(std::FILE* f);

// The factor callback of the check library: 1 when the action takes part with the factors given,
// 0 when it takes no part (or the query is null).
int Einwirkungsbeiwerte(const BEIWERT_ANFRAGE* anfrage, double* psiLead, double* psi, double* gammaSup,
                        double* gammaInf);
// The soil tables of the callback: global safety (DIN 1054 (11.76)) and partial factors of
// DIN 1054 (1.05) taken from the project's factors.  f: psi lead, psi, gamma unfavourable,
// gamma favourable; the result is 1 when the action takes part, 0 (f all 0) when it takes none.
int Bodenbeiwerte1976(const BEIWERT_ANFRAGE* anfrage, double* f);
int Bodenbeiwerte2005(const BEIWERT_ANFRAGE* anfrage, const BODEN_GAMMA& gamma, double* f);

// Long name of a situation for the group kind (static buffer, overwritten by the next call).
const char* SituationsName(int art, int index);

void ResetNachweisdefinition();
