// List output of the plate results into an open ZAV list: contour plot of a value over the
// plate, drawing of the finite-element mesh, and the table of one element over all collectives.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct FemPlKonturplot {
    std::string titel[6];              // written in the plot header when not empty (80 characters)
    int werttyp = 17;                  // what is plotted
    int frei = 0;                      // not read by the plot
    int kollektiv = -1;                // >= 0 that collective; < 0 envelope of 0 .. -kollektiv-1
    double untergrenze = 0.0;          // >= 1e100: the smallest plotted value
    double obergrenze = 0.0;           // <= -1e100: the largest plotted value
    double breite = 5.0, hoehe = 5.0;  // drawing area, cm
    int schalter = 0;                  // 1 element edges, 2 anchor crosses, 4 load-point crosses
    int nLinien = 0;                   // extra lines in world coordinates
    std::vector<double> x1, y1, x2, y2;
    int32_t stahlguete = -1;  // for the value types 5 and 11
    double gammaM = -1.0;
};

void InitFemPlKonturplot(FemPlKonturplot* p);
// Writes the plot; the drawn width in cm, or -1.0 when results cannot be read (nothing written).
double ZavFemPlKonturplot(FILE* liste, const FemPlKonturplot* p);
// Draws the mesh with anchors and load points; 1 when the mesh cannot be read or the scale is
// not positive, else 0.
int ZavFemPlElementierung(FILE* liste, double breite, double hoehe, int markiert);
// Table of the element's raw and smoothed values over the collectives 0 .. n-1.
void ZavFemPlElementVerlauf(FILE* liste, int element, int n);
// The table of the first element whose outline contains the point; nothing when none does.
void ZavFemPlElementAmPunkt(FILE* liste, double x, double y, int n);
