// Load resultants of a collective (moved, summed, over a polygon, over the whole plate) and the
// edge distances of the column on the plate.  Every step of the foundation calculation that turns
// a collective into one force uses them.
#pragma once

#include "foundation/modell/projektdaten.h"

// r moved to (X, Y, Z): forces unchanged, Mx' = Mx + Hy (Z - z) - N (Y - y),
// My' = My + N (X - x) - Hx (Z - z).
STUETZENLAST LastResultierendeVersetzen(const STUETZENLAST& r, double X, double Y, double Z);
// Sum of two resultants at (X, Y, Z).
STUETZENLAST LastResultierendeSumme(const STUETZENLAST& r1, const STUETZENLAST& r2, double X, double Y, double Z);
// Resultant of the loads of lk inside the polygon plus the surface load q over it: N, Hx, Hy, Mx,
// My of the column load when it stands inside, the centre (x, y) of all vertical loads and the
// column load's level.  With |N| < 1e-5 the centre is the polygon's centroid (no vertical load).
STUETZENLAST LastResultierendeImPolygon(int n, const double* x, const double* y, const LK& lk, double q);
// Resultant of lk over the whole plate outline of the current data, moved to (xs, ys, zs).
STUETZENLAST LastResultierendeSohle(double xs, double ys, double zs, const LK& lk, double q);

// Smallest (out[0]) and largest (out[1]) distance between the column (wall, pocket) and the
// plate edges of the current data.
void GetMinMaxRandabstand(double out[2]);
// The same distances for a rectangular loaded area dx x dy around the column centre of a single
// footing (the punching check's area: the column, or the pocket's outer faces); 0 when written,
// 1 (out untouched) for a strip footing, a circular column or a size not above 0.
int GetMinMaxRandabstandLastflaeche(double dx, double dy, double out[2]);
