// EC0 load-factor set of a national annex: partial factors for actions and combination factors.
#pragma once

#include <cstdio>

// Design situations and action kinds of the factor pairs.
constexpr int NAD_EC0_SITUATIONEN = 4;
constexpr int NAD_EC0_ARTEN = 7;
constexpr int NAD_EC0_PAARE = NAD_EC0_SITUATIONEN * NAD_EC0_ARTEN;  // 28
constexpr int NAD_EC0_KATEGORIEN = 12;

struct NAD_EC0 {
    // Pair 7 * situation + kind: [0] gamma_F,sup, [1] gamma_F,inf.
    double Gamma[NAD_EC0_PAARE][2];
    // Per category of variable action: psi0, psi1, psi2.
    double Psi[NAD_EC0_KATEGORIEN][3];
};

// Printed names of the action kinds, the categories, their letters and the situations.
extern const char* const NAD_EC0_ArtName[NAD_EC0_ARTEN];
extern const char* const NAD_EC0_KategorieName[NAD_EC0_KATEGORIEN];
extern const char* const NAD_EC0_KategorieBuchstabe[NAD_EC0_KATEGORIEN];
extern const char* const NAD_EC0_SituationName[NAD_EC0_SITUATIONEN];

NAD_EC0* Init_NAD_EC0(NAD_EC0* set);
void Schreib_NAD_EC0(std::FILE* f, const NAD_EC0* set);
// Block mode != 0: the file stands after the "#EC0" line; 0: the heading " Lastfaktoren" is
// searched before the next "#NAD". Returns 0 when everything expected was read, 1 when a value
// could not be scanned (the values read so far stay), 2 when the heading was not found.
int Lies_NAD_EC0(std::FILE* f, NAD_EC0* set, int blockMode);
int Vergleich_NAD_EC0(const NAD_EC0* a, const NAD_EC0* b);  // 0 equal, 1 different (or a null set)
void Copy_NAD_EC0(NAD_EC0* dst, const NAD_EC0* src);
