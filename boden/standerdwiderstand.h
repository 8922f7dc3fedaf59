// Passive earth resistance in front of the embedded side face of a foundation: the resistance per
// metre between two depths of the working soil profile, the resisting force of a base outline
// against a horizontal load, and the list block "Erdwiderstand".
#pragma once

#include <cstdio>

#include "boden/erddruck.h"
#include "boden/standsicherheit.h"

// Passive earth resistance per metre between two depths of the working profile.  Always 0 (ep
// and zp are 0 without a working profile).
int _CalcErdwiderstand(double* ep, double* zp, double zOben, double zUnten);

// Resisting force of the outline against the load (Hx, Hy) and its moments about the base.  Every
// output may be null.
void StandErdwiderstand(int n, const double* x, const double* y, double fMob, double Hx, double Hy, double* Rx,
                        double* Ry, double* dMx, double* dMy);

// The diagram of the last computation (the plate's side face after the set-up).
const ERDDR_DIAGRAMM& StandErdwiderstandDiagramm();

// The list block; always 0.
int ZavErdwiderstand(std::FILE* liste, int ebene, STAND* s, int fehlerListe);
