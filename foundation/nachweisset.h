// The foundation's design-check set: registration of the program's check definition and the
// check data that older input files carry.
#pragma once

#include <cstdio>

// Name of the program's check-definition file.
constexpr const char* kTalpaNachweisDatei = "NACH0057.DEF";

// Registers the program's check definition once per run.
void Registriere_TALPA_Nachweisdefinition();
int TALPA_NachweisdefinitionRegistriert();
// Registers if not yet done and reads the check data of an older input file; 0 success, 1 failure.
int LiesNachweisdaten(std::FILE* f);

void ResetNachweisset();
