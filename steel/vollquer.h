// Closed-form section values: solid rectangles, stacked rectangles, round bars and tubes, direct
// values, and the formula values of the typified plate shapes.
#pragma once

// Torsion of a solid rectangle a x c: returns the torsion modulus W_T = k L d² (k from the
// stress table), and sets I_T = beta L d³ (beta from the stiffness table), L the longer and d
// the shorter side.
double Torsion_Rechteck(double* IT, double a, double c);

// Row of a solid shape (up to 17 values): 0 A, 1 W_T, 2/3 W1+/W1-, 4/5 W2+/W2-, 6/7 shear areas
// of directions 1 and 2, 8 I1, 9 I2, 10 I_T, 11 y_S, 12 z_S from the top, 13/14 y-extent,
// 15/16 z-extent. Forms: 1 rectangle (b, h), 2 two stacked rectangles, 3 three stacked
// rectangles, 4 round bar or tube (D, d inner), 99 direct values in m units, other: area and
// two moduli. Values beyond 17 are 0. Returns 0.
int Calc_Vollquerschnitt(int form, const float* masse, double* zeile, int anzahl);

// Formula values of a typified shape.
struct Typ_Tragwerte {
    double breite = 0, hoehe = 0;
    double A = 0, yS = 0, zS = 0, IT = 0, alpha = 0, I1 = 0, I2 = 0;
    double W1p = 0, W1m = 0, W2p = 0, W2m = 0;
    double Wpl1 = 0, Wpl2 = 0, Iomega = 0;
    int gruppen = 0;  // groups computed: 0x2 basic group, 0x4 torsion constant
};

// Kinds 1 I, 2 T, 3 U, 4 hollow, 5 L, 6 Z, 7 round tube, 13 welded I with unequal flanges, from
// the row h = p0, b = p1, s = p2, t = p3 (kind 13: the Q22 row). flags: 0x2 basic group, 0x4
// torsion constant. 1 when computed, 0 for an unknown kind or no row.
int Calc_Typ_Tragwerte(int art, const float* zeile, int flags, Typ_Tragwerte* ergebnis);
