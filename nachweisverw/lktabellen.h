// Factor rows of user-defined load collectives: the rules that pick the partial-factor and
// combination-coefficient tables of a standard and the design situation for the ticked load cases
// of the check editor's lists, the row builder, and the rows of the bridge standards.
#pragma once

#include <vector>

#include "nachweisverw/nwrecord.h"

struct NACHWEISTYP;

// One element row of a collective: number (negated for an imperfection), acting flag (1 the
// partial factor came from the table, 0 a permanent load case used as favourable), psi, gamma
// times the scale, and gamma times psi.
using LkFaktorZeile = NW_LkZeile;

// Standards as bit values.
enum LkNorm {
    LK_DIN1055 = 1,
    LK_EUROCODE = 2,
    LK_DIN18800 = 4,
    LK_ALTE_NORM = 8,
    LK_DIN1072 = 16,
    LK_FB101 = 32,
};

// A partial-factor set: kinds 1 to 5, the column of accidental and earthquake kinds, the factor
// of a permanent load case used as favourable.
struct LkGammaSatz {
    double G[7];
};
// A combination-coefficient set indexed by the combination index 0 to 10.
struct LkPsiSatz {
    double P[11];
};

// The rows of the ticked load cases (and, with imperfection mode 2, imperfections) in list order.
// mode 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800 (leit is then the choice "Hauptkombination" 0 /
// "Nebenkombination" 1), anything else psi 1.0.  anzahl receives the row count (0: empty).
std::vector<LkFaktorZeile> Lk_Faktoren_Tabellen(int modus, int leit, double guenstig, const LkGammaSatz& gamma,
                                                const LkPsiSatz& psiLeit, const LkPsiSatz& psiSonst, int* anzahl,
                                                double skalierung);

// The rows for standard (bit), leading action (position in the action list; the DIN 18800
// choice for DIN 18800), limit state (1, 2), combination (1, 2, 4) and partial-factor choice
// (0, 1, 2); empty with count 0 when the check type allows no collectives under the current
// rule or a choice is out of range.  Messages name accidental and earthquake situations (unless
// the check editor suppresses them) and zero products.
std::vector<LkFaktorZeile> Lk_Faktoren_Norm(const NACHWEISTYP* typ, int* anzahl, int norm, int leit, int grenzzustand,
                                            int kombination, int gammaWahl);

// Rows of the bridge standards from the folders' superposition codes; empty without bridge
// parameters (Set_LkTabellen_Brueckenparameter) or ticked load cases.
std::vector<LkFaktorZeile> Lk_Faktoren_Bruecke(const NACHWEISTYP* typ, int* anzahl, int leit);

// The bridge parameters for the following calls (null: none); the pointer is kept, not copied.
void Set_LkTabellen_Brueckenparameter(const int* optionen);

void Reset_LkTabellen();

// The sheet "Programmgestütze Erzeugung von Lastkollektiv-Tabellen" for a collective of a check of
// that type: the user chooses standard, leading action, limit state, combination or partial
// factor of permanent actions and ticks the load cases; "erzeugen" (code 32) stores the settings
// and replaces the rows with those of Lk_Faktoren_Norm, every other end leaves the collective as
// it was.  The check manager opens it for a new collective (NW_DialogLkTabellen).
void Dialog_LkTabellen(NACHWEISTYP* typ, NW_LASTKOLLEKTIV* k);
