// Standard welded fabrics (stock meshes) of two delivery programmes, the sheet "Auswahl
// Lagermatten" that picks one, and the zoom frame that lets a small sheet grow out of a button.
// Units of the fabric records: m²/m, m.
#pragma once

#include <string>

struct LAGERMATTE {
    std::string Typ = "Q188 A";                       // at most 16 characters
    double as_l = 0.000188;                           // cross-section of the longitudinal bars per metre
    double s_l = 0.15;                                // their spacing
    double d_l = 0.006;                               // their diameter
    int Doppelstab = 0;                               // 1: the longitudinal bars are double bars
    double as_q = 0.000188, s_q = 0.15, d_q = 0.006;  // the same for the transverse bars
};

// The fabrics of a delivery programme: 0 the programme from 2008 (11 fabrics), 1 the one from
// 2001 (10 fabrics).  *anzahl receives the count; another programme gives null and 0.
const LAGERMATTE* Lagermatten(int programm, int* anzahl);

// The clickable line of a fabric's row: spacing in mm, diameter in mm and, lengthwise, "d" after
// the diameter of double bars; quer 1 the transverse line.
std::string LagermattenZeile(const LAGERMATTE& matte, int quer);

// The picker: 1 when the user confirmed a fabric (copied into *matte), 0 when cancelled (the
// record stays untouched).  The sheet opens where the user last left it.
int PSLagermattenAuswahl(LAGERMATTE* matte);

// Draws the frame seven times on its way from (x1, y1, x2, y2) to (X1, Y1, X2, Y2), each time
// drawn and removed again in XOR mode; the screen is left as it was.
void PSZoomRahmen(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2);

// Screen position of the picker's centre (for tests); the screen centre until first moved.
void LagermattenZentrum(int* x, int* y);
