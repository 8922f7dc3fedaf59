// The soil pressures under the footing for the collectives of the reinforced-concrete group:
// a linear distribution with a gaping joint, listed per corner, at the centre and under the
// column (single footing) or as smallest, largest and centre value (strip footing, circular plate).
#pragma once

#include <cstdio>

void _ZavSohldruck(std::FILE* liste, double q, double mob);
