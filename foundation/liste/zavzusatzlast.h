// The plan sketch of the extra single and line loads of one load case in the output list, with
// the tables of the loads beside it.
#pragma once

#include <cstdio>

// einzel holds nEinzel triples (P, x, y), linien nLinien quintuples (q, x1, y1, x2, y2);
// positions in m, P in kN, q in kN/m.
void _ZavZusatzlast(std::FILE* liste, int nEinzel, const double* einzel, int nLinien, const double* linien);

// The scale of the sketch (cm of paper per m): half the scale of the footing drawing, or, when no
// scale of the list fits the footing, the one at which the plate fills 2.5 cm.
double ZusatzlastMassstab();
