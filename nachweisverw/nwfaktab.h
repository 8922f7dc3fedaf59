// Factor tables of extremisation rules: the standard table a check type prescribes, the table for
// the superposition rule, check kind, combination and permanent-load variant the user chose, the
// rows of bridge superposition types, and the comparison of two tables.
#pragma once

#include <vector>

#include "nachweisverw/nwrecord.h"

// Rows of the selected actions (basis 0) or load cases (basis 1) in list order.  Without keep
// all a row stays only when one psi is above 0 and gamma unfavourable is above 0.
std::vector<NW_Faktorzeile> NW_FaktortabelleAusListe(int basis, const double* gammaInf, const double* gammaSup,
                                                     const double* psiDom, const double* psiSub, int alle);
// Rows of the selected load cases of bridge folders.
std::vector<NW_Faktorzeile> NW_FaktortabelleBruecke(const NW_NACHWEIS* n, int alle);
// The standard table of the check's type, with the rule, basis, check kind and combination it
// stands for; empty when the type allows no extremisation or no table applies.
std::vector<NW_Faktorzeile> NW_StandardFaktorenExtremierung(const NW_NACHWEIS* n, int* regel, int* basis, int* art,
                                                            int* kombination);
// The table for the user's choice: rule as a single bit, basis 0 actions or 1 load cases, check
// kind 1 or 2, combination 1, 2 or 4, permanent-load variant 0, 1 or 2; the selected objects of
// the basis become rows.  Empty when nothing applies.
std::vector<NW_Faktorzeile> NW_StandardFaktorenLastkollektiv(const NW_NACHWEIS* n, int regel, int basis, int art,
                                                             int kombination, int variante);
// 0 when both tables hold the same rows in the same order, 1 otherwise.
int NW_FaktortabellenVergleich(const NW_Faktorzeile* a, int na, const NW_Faktorzeile* b, int nb);
