// Section forces of the footing plate under one load collective: moment and shear force in a
// straight design section (for the part beyond the section seen from the column) and the moment
// per metre along the zero line of the soil pressure for a lifting plate part.
#pragma once

#include <optional>

#include "foundation/modell/projektdaten.h"

// (x0, y0) a point of the section line, alpha its direction angle (radians).  0 success; 1 when
// the base joint has no equilibrium (M and V stay -1).
int GetQMSchnitt(const LK& lk, double q, double mob, double x0, double y0, double alpha, double* M, double* V);
// The moment of GetQMSchnitt; none without equilibrium in the base joint.
std::optional<double> MomentImSchnitt(const LK& lk, double q, double mob, double x0, double y0, double alpha);
// The moment of GetQMSchnitt, or MSCHNITT_OHNE_GLEICHGEWICHT without equilibrium (the design
// steps ask MomentImSchnitt).
constexpr double MSCHNITT_OHNE_GLEICHGEWICHT = -1e100;
double GetMSchnitt(const LK& lk, double q, double mob, double x0, double y0, double alpha);
// Moment per metre along the zero line of the lifting part: NULLLINIE_GANZ_ABHEBEND when the
// whole plate lifts, 0.0 when nothing lifts (also when the zero line only touches the plate),
// NULLLINIE_OHNE_GLEICHGEWICHT without equilibrium.  F the lifting area; X, Y the zero line's end
// points on the outline.
constexpr double NULLLINIE_GANZ_ABHEBEND = 1e100;
constexpr double NULLLINIE_OHNE_GLEICHGEWICHT = -1.0;
double GetMNullLinie(const LK& lk, double q, double* F, double X[2], double Y[2]);
