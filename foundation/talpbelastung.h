// The chapter "Belastung" of the output list: the load structure, the design situations of the
// load cases, the load-direction symbol, the characteristic column or wall loads, the design
// values of the column load, the notes on the bearing, the moment increase and, per load case,
// the extra single and line loads.
#pragma once

#include <cstdio>
#include <vector>

// Writes the chapter with its heading at the level and its sections one level below.
void ZavProtokollBelastung(std::FILE* liste, int ebene);

// The extra loads of one load case: single loads as triples (P, x, y), line loads as quintuples
// (q, x1, y1, x2, y2), positions in m.  Writes the plan sketch (when one is registered) and the
// two tables beside it.
void ZavZusatzlastAusgabe(std::FILE* liste, int nEinzel, const double* einzel, int nLinie, const double* linie);

// The plan sketch of the extra loads (plate, column, loads), drawn by the system drawing; while
// none is registered the tables stand alone.
using ZUSATZLAST_SKIZZE = void (*)(std::FILE* liste, int nEinzel, const double* einzel, int nLinie,
                                   const double* linie);
void SetZusatzlastSkizze(ZUSATZLAST_SKIZZE skizze);

// True when the load case with the sequence number belongs to a design-value action.
int IstBemessungslastfallLfdNr(int lfdnr);

// Text of the design situation of a design-value action id ("ständig" for unknown ids).
const char* BemessungssituationText(int aktionsId);

void ResetBelastungListe();
