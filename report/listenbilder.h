// The explanatory pictures beside the list tables, drawn as list graphics in the room the list
// keeps for them: each opens a graphic block of the given size (cm) at the current list position
// and left margin, as a symbol picture of the list does, and leaves the list position where the
// symbol picture leaves it.
#pragma once

#include <cstdio>

// The plan of a rectangular footing with the axes x and y, its corners numbered as the corner
// values of the soil-pressure and settlement tables (1 at the origin, 2 at (a, 0), 3 at (a, b),
// 4 at (0, b)) and the centroid 5. symbol is the value's letter in the table ("╠" for the soil
// pressure, "s" for the settlement); each label reads symbol with the number as index.
void ZavBildEckpunkte(std::FILE* liste, double breite, double hoehe, const char* symbol);

// The load at the head of the column or wall above the footing with its components in the
// directions of the axes and the lever h above the top face it acts at.
enum class LastBildArt {
    Stuetze,  // column on the plate: N, H_x, H_y, M_x, M_y (index St), h above the plate
    Wand,     // wall of a strip footing along x: n, h, m (index W) across the wall, h above the plate
    Koecher,  // column in a pocket: as the column, h above the top of the pocket
};
// kraefte: the horizontal forces and the lever h are shown (not for a footing held horizontally);
// momente: the moments are shown (not for a stiffened footing) - as the load table lists them.
void ZavBildLastRichtung(std::FILE* liste, double breite, double hoehe, LastBildArt art, bool kraefte = true,
                         bool momente = true);

// Section through the plate at the loaded area with the stirrup rows i = 1 and 2 at their
// distances l_w from the face of the loaded area; schnitte is the number of legs of a stirrup.
void ZavBildBuegelreihen(std::FILE* liste, double breite, double hoehe, int schnitte);

// The diameter sign as a drawing inside an open graphic block: a circle with a stroke, of the
// given height (cm), centred at (x, y) in block units.
void ZavDurchmesserZeichen(double x, double y, double hoehe);
