// Updates of the check editor's records from the values of its pages: tables, numbers and names
// are taken into the current records, the lists are kept sorted and the tree is built again.
#pragma once

#include <vector>

#include "nachweisverw/nwrecord.h"

void NW_UebernimmExtremierungstabelle();
void NW_UebernimmLastkollektivtabelle();
// Completes the rows of a load-collective table by the table's edit mode: 1 factor = psi * gamma,
// 2 psi = factor / gamma, 3 gamma = factor / psi (a divisor of exactly 0 is taken as 1 first),
// 0 keeps the rows; every row's second value becomes 1.
void NW_LkTabelleVervollstaendigen(int modus, std::vector<NW_LkZeile>* zeilen);
// Standard (1) or user-defined (2) extremisation rule.
void NW_ExtremierungModus(int modus);
void NW_NummerGeaendert();
void NW_LkNameGeaendert();
void NW_LkGenNameGeaendert();
void NW_LastkollektivDuplizieren();
// Whether a number typed into a number field fits, truncated, the whole number of a record
// (-2147483648 to 2147483647); otherwise false after the message "Die eingegebene Nummer" /
// "ist zu groß!" (or "ist zu klein!").
bool NW_NummerPasst(double feld);
// The message that a number is taken ("<was> <nummer>" / "ist bereits vergeben!").
void NW_MeldeNummerVergeben(const char* was, int nummer);
