// Bar-shape schedule: one small graphic block per reinforcement group with the bar's shape, the
// length of every straight piece, the position number and the bar count, diameter and length.
#pragma once

#include <cstdio>

struct OLIS_BEWEHRUNG;

// Always 0.
int ZavBiegeformen(std::FILE* liste, const OLIS_BEWEHRUNG& bewehrung, double massstab);
