// Section forces, tangent, gross section values and small derived answers of a cross-section
// for a strain plane.
#pragma once

#include "masque/btnquer.h"
#include "masque/btntypen.h"

struct BTN_Querschnittswerte {
    double A = 0.0, yS = 0.0, zS = 0.0;
    double Szz = 0.0, Syy = 0.0, Syz = 0.0;  // about the transform's origin
    double I1 = 0.0, I2 = 0.0, phi = 0.0;
};

struct BTN_Resultierende {
    double Nt = 0.0, yt = 0.0, zt = 0.0;
    double Nc = 0.0, yc = 0.0, zc = 0.0;
};

struct BTN_Nulllinie {
    double winkel = 0.0, y = 0.0, z = 0.0;
};

struct BTN_Umriss {
    double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
};

// Group filter bits of the section values.
inline constexpr int BTN_FILTER_BETON = 1;
inline constexpr int BTN_FILTER_STAHL_VARIABEL = 2;
inline constexpr int BTN_FILTER_STAHL_FEST = 4;
inline constexpr int BTN_FILTER_ANDERE = 1 << 16;
inline constexpr int BTN_FILTER_ALLE =
    BTN_FILTER_BETON | BTN_FILTER_STAHL_VARIABEL | BTN_FILTER_STAHL_FEST | BTN_FILTER_ANDERE;

// Unless said otherwise, 1 = done, 0 = an argument missing or a group not integrated.
int Calc_BTN_Querschnitt_Integral(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, BTN_Schnittgroessen* s,
                                  double stahlfaktor, int flags);
int Calc_BTN_Querschnitt_Schnittgroessen(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, double stahlfaktor,
                                         double out[3]);
int Calc_BTN_Querschnitt_Steifigkeit(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, double stahlfaktor,
                                     BTN_Schnittgroessen* s);
int Calc_BTN_Querschnittswerte(BTN_Querschnitt* q, int filter, int stufe, BTN_Querschnittswerte* out);
int Calc_BTN_Querschnitt_Vordehnungsmittel(BTN_Querschnitt* q, int filter, BTN_Dehnungsebene* out);
int Calc_BTN_Querschnitt_Dehnung(const BTN_Querschnitt* q, const BTN_Dehnungsebene* e, double y, double z, double* eps);
// Neutral line; 0 also for the zero plane (eps0 = kappa = 0), whose neutral line is undefined.
int Calc_BTN_Querschnitt_Nulllinie(const BTN_Querschnitt* q, const BTN_Dehnungsebene* e, BTN_Nulllinie* out);
int Calc_BTN_Querschnitt_Resultierende(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, double stahlfaktor,
                                       BTN_Resultierende* out);
int Trans_BTN_Dehnungsebene(const BTN_Dehnungsebene* e, const BTN_Transformation* t, BTN_Dehnungsebene* out,
                            int invert);
int Trans_BTN_Dehnungsebene_Werte(const BTN_Dehnungsebene* e, double y0, double z0, double winkel,
                                  BTN_Dehnungsebene* out, int invert);
int Trans_BTN_Schnittgroessen(const double in[3], const BTN_Transformation* t, double out[3], int invert);
int Trans_BTN_Schnittgroessen_Werte(const double in[3], double y0, double z0, double winkel, double out[3], int invert);
void Add_BTN_Schnittgroessen(const BTN_Schnittgroessen* a, const BTN_Schnittgroessen* b, BTN_Schnittgroessen* out);
int Calc_BTN_Querschnitt_Umriss(BTN_Querschnitt* q, int transformiert, BTN_Umriss* out);

// Factor of a group in an analysis (group factor times the steel factor for switched steel).
double BTN_Gruppenfaktor(const Querschnittsgruppe* g, double stahlfaktor);
// True when the group passes the filter of the section values.
bool BTN_Gruppe_Im_Filter(const Querschnittsgruppe* g, int filter);
