// The footing drawing of the output list: the choice of the drawing scale from the fixed list so
// that the footing fits a box of 5 cm, the shared scale that the list graphics read, and the
// scaling of the stored dimensions for a sheet that shows them in display units.
#pragma once

#include <cstdio>

#include "report/iolischnitt.h"

// The scale list of the system drawing (1:25 ... 1:400).
constexpr int SYSTEM_MASSSTAB_ANZAHL = 12;
extern const double SystemMassstaebe[SYSTEM_MASSSTAB_ANZAHL];

// Dimensions the scale choice tests.
struct SYSTEM_ABMESSUNGEN {
    int Streifen = 0;     // 1 strip footing
    int Streifenart = 0;  // 1 wall end, 2 wall gap
    double a = 0, b = 0, h = 0, KoecherHoehe = 0, StuetzeBy = 0, Wandabstand = 0;
};
// Index of the first scale at which the footing fits a box of 5 cm, or -1 when none does.
int SystemMassstabSuchen(const SYSTEM_ABMESSUNGEN& abm);

// 0 a scale was found (SystemMassstabIndex/SystemMassstabFaktor hold it), 1 none fits: the
// message goes out and the shared scale is marked as not chosen.
int ZavPlotSystemMassstab();

// Index of the chosen scale in the list (-1: none chosen) and the drawing length in cm of one
// metre (0 while no scale is chosen).
int SystemMassstabIndex();
double SystemMassstabFaktor();
// The chosen factor, or the fallback for a reader that must draw without a chosen scale.
double SystemMassstabFaktorOder(double ersatz);

// Multiplies the stored plate, column and pocket dimensions by f.
void SkaliereGeometrie(double f);

// The concrete parts of the footing as the section drawing takes them: one layer per part (plate,
// column or wall, base plate, pocket walls, pocket opening or its profiling rings, the joint under
// the column foot), stacked from the underside of the plate; a negative thickness reaches down
// from the top of the part below. The three switches of a part are its x, y and z dimensioning.
// The strips hold the steel column on a base plate. Lengths are metres times faktor.
struct SYSTEM_ZEICHNUNG {
    OLIS_SCHICHTEN teile;
    OLIS_STREIFEN stuetze;
    double stummel = 0.5;  // how far columns and walls are drawn above the plate
    double laenge = 0.0;   // strip footing: drawn length of the strip
    int ringe = 0;         // profiling rings of a toothed pocket
};
void SystemZeichnungAufbauen(double faktor, SYSTEM_ZEICHNUNG* z);

// Draws the footing into the list: the caption with the scale, for a single footing the elevation
// in x, the plan and the elevation in y, for a strip footing the plan and the cross-section.
// 0 drawn; 1 no scale fits (the message went out, nothing is drawn).
int ZavPlotSystem(std::FILE* liste, double faktor);
// The same; with profil set and the stability checks reading the soil layers, the soil profile
// stands beside the drawing (the calculation list). ZavPlotSystemVorschau: without it (previews).
int ZavPlotSystemMitProfil(std::FILE* liste, double faktor, bool profil);
int ZavPlotSystemVorschau(std::FILE* liste, double faktor);

void ZavSystemReset();
