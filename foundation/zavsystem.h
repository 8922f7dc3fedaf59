// The footing drawing of the output list: the choice of the drawing scale from the fixed list so
// that the footing fits a box of 5 cm, the shared scale that the list graphics read, and the
// scaling of the stored dimensions for a sheet that shows them in display units.
#pragma once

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

void ZavSystemReset();
