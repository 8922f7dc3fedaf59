// List output of a reinforced-concrete material set: the concrete and the steel table side by
// side with their legends and notes.
#pragma once

#include <cstdio>

struct StahlBeton;

// extraStahl: a further steel grade 0..8 listed with its table values (any other value: none);
// zweiStaehle: list the second steel too; nichtlinear: the columns of the nonlinear law;
// legende: legends under the tables; rand / zeichen: left margin in cm and margin characters.
void Zav_StahlBeton(std::FILE* liste, const StahlBeton* set, int extraStahl, int zweiStaehle, int nichtlinear,
                    int legende, double rand, int zeichen);
// Text of the parabola exponent (module buffer): "  --- " below 0, " Block" from 100 on.
const char* TextExponent(double n);
