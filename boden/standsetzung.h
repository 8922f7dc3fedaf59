// Settlement and tilt of a rigid shallow foundation after DIN 4019 Teil 1 (1979) and Teil 2 (1981):
// the half-space influence values below the characteristic point, the tilt coefficients of a rigid
// rectangle, the layer-by-layer settlement of a rigid rectangle and the settlement check with its
// list block.
//
// Units: m, kN/m², kNm; settlements in m (the lists show cm), tilts in radians inside.
#pragma once

#include <cstdio>

#include "boden/standsicherheit.h"

// Influence value of the vertical stress below the characteristic point of a circle, by z/r.
constexpr int KREIS_SPANNUNG_ZEILEN = 14;
extern const double KreisSpannungsTabelle[KREIS_SPANNUNG_ZEILEN][2];
double KreisSpannungsbeiwert(double zDurchR);

// Tilt coefficient of a rigid rectangle (two-way table: row key side ratio, column key z/b_min),
// read bilinearly with extrapolation and clamped to 0.1 .. 5.09.
extern const double SchiefstellungsbeiwertTabelle[8][6];
double Schiefstellungsbeiwert(double verhaeltnis, double zDurchB);

// Vertical stress at depth z below the point (x, y) of a rectangle La × Lb under the pressure p.
double _SpannungRechteckPunkt(double p, double La, double Lb, double x, double y, double z);
// Settlement coefficient below the corner of a rectangle a × b at depth z (a <= 0.00001: 100·b).
double _SetzungsbeiwertEcke(double a, double b, double z);
// Coefficient below the characteristic point of a rectangle A × B (divided by B).
double SetzungsbeiwertKennPunkt(double A, double B, double z);

// Settlement and tilt of a rigid rectangle (a along x, b along y) on the working profile of the
// state; the layer table goes to the state's list file.  Returns s_max.  A sublayer down to d_s
// without a compression modulus (E_m <= 0) has shares that cannot be determined ("n.e." in the
// layer table): *ohneModul (when given) says so, and the settlements and tilts returned are then
// those of the other sublayers, not of the foundation.
double _SetzungRechteckStarr(double s[5], double* sMax, double* alphaX, double Mx, double My, double a, double b,
                             double sigma0, double ds, double* alphaY, bool* ohneModul = nullptr);
// The same for a strip of width b under the moment per metre Mx.  s[0..2] = s1, s2, s3.
double _SetzungStreifenStarr(double s[3], double* sMax, double* alpha, double Mx, double b, double sigma0, double ds,
                             bool* ohneModul = nullptr);

// Settlement-producing base pressure: sigma0 - sigmaA, or sigma0 where 2·sigmaA exceeds sigma0.
double SetzungSohlspannung(double sigma0, double sigmaA);

struct STAND_SETZUNG {
    double Grenztiefe = -1.0;  // m below the base; not positive: found per collective
    double ZulSetzung = 5.0;   // m
    double ZulNeigungX = 0.5;  // rad; strips: the only one
    double ZulNeigungY = 0.5;  // rad
    double Mobilisierung = 0.0;
    int ErstesLK = 0;
    StandNotizFn Notiz = nullptr;
    int LKIndex = -1;  // -1 all collectives listed; else only this one
};

void Init_STAND_SETZUNG(STAND_SETZUNG* o);

// Limit depth below the base for the pressure sigma0 (strip, rectangle, polygon's equivalent
// rectangle or circle of the state); may thicken the last sublayer of the working profile.
double SetzungGrenztiefe(double sigma0);

// The check.  1 when the working profile has no sublayers, else 0.
int StandSetzungen(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lasten, const STAND_SETZUNG* opt,
                   int fehlerListe, double* verhaeltnis, double* bettungsmodul);
