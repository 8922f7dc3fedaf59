// Whether the footing plate may be built without reinforcement: the admissible soil pressure and
// d/a after Tafel 2.8 (DIN 1045 (7.88)) or the required height after the tensile strength of
// plain concrete (DIN 1045-1), for the collectives of the reinforced-concrete group.
#pragma once

#include <cstdio>

// 1 when the plate may stay unreinforced, 0 otherwise (also after a collective with tension,
// which stops the check before anything is written).
int UnbewBemZulaessig(std::FILE* liste);
