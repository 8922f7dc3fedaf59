// The entry into the punching check: routes a case to the check of the chosen concrete standard.
#pragma once
#include <cstdio>

#include "durchst/durchst1.h"
#include "durchst/durchst88.h"

// Result of one punching case: the records after DIN 1045 (7.88), then those after DIN 1045-1;
// each part has room for one record per load area and one per strengthening case.
struct DQM_ERGEBNIS {
    DQM_ERGEBNIS_ALT Alt[2 * DQM_MAX_FLAECHEN];
    DQM_ERGEBNIS_NEU Neu[2 * DQM_MAX_FLAECHEN];
};

// 0 success, 1 a refusal written to the list, 100 "Noch nicht implementiert!", other positive
// values from the checks.  The list may be null.
int DurchstanzBerechnung(DQM* problem, DQM_LAST* loads, DQM_OPTION* options, DQM_ERGEBNIS* result, FILE* list);
