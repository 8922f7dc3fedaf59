// List output of the chosen reinforcement of bar positions.
#pragma once

#include <cstdio>

#include "werkstoffe/bewwahlpos.h"

// Text block of one position; returns the provided area (0 and nothing written when the position
// has no bars by count and no positive required area).  A cleared required area lists the bars
// without a comparison.
double _ZavBEWWAHLPOS(std::FILE* liste, const char* ueberschrift, const BEWWAHLPOS* position, const char* label);
// The same for an active position with a positive provided area; otherwise 0 without output.
double ZavBEWWAHLPOS(std::FILE* liste, const char* ueberschrift, const BEWWAHLPOS* position, const char* label);
// The blocks of all active positions with a positive provided area, the first labelled
// "Gewählt:"; the provided areas are stored back.  Returns the sum of the provided areas.
double ZavBEWWAHLPOS_Gewaehlt(std::FILE* liste, const char* ueberschrift, int n, BEWWAHLPOS positionen[]);
