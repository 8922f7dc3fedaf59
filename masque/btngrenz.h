// Strain extremes, utilization and the ultimate strain states of a cross-section.
#pragma once

#include "masque/btnquer.h"
#include "masque/btntypen.h"

struct BTN_Dehnungsextrema {
    double alpha = 0.0;
    double beton_min = 0.0, beton_max = 0.0;
    double stahl_min = 0.0, stahl_max = 0.0;
    double y_beton_min = 0.0, y_beton_max = 0.0;
    double y_stahl_min = 0.0, y_stahl_max = 0.0;
};

struct BTN_Ausnutzung {
    double negativ = 0.0;  // smallest negative ratio
    double positiv = 0.0;  // largest positive ratio
    double wert = 0.0;     // the utilization the searches read
};

struct BTN_Punkt_Kartesisch {
    int tag1 = 0, tag2 = 0;
    double y = 0.0, z = 0.0;
};

struct BTN_Punkt_Polar {
    double winkel = 0.0;
    int tag1 = 0, tag2 = 0;
    double radius = 0.0;
};

// Edge strains: direction, strain of the lower and of the upper fibre.
struct BTN_Randdehnungen {
    double alpha = 0.0;
    double unten = 0.0;
    double oben = 0.0;
};

// Each returns 1 when done and 0 when an argument is missing or the section gives no result (no
// strain limits, a zero direction).
int Calc_BTN_Querschnitt_Dehnungsextrema(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, BTN_Dehnungsextrema* out);
int Calc_BTN_Querschnitt_Ausnutzung(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, BTN_Ausnutzung* out);
int Calc_BTN_Querschnitt_Grenzdehnung_Standard(BTN_Querschnitt* q, const BTN_Grenzparameter* p, BTN_Dehnungsebene* out);
int Calc_BTN_Querschnitt_Grenzdehnungsebene(BTN_Querschnitt* q, const BTN_Grenzparameter* p, BTN_Dehnungsebene* out);
int Calc_BTN_Querschnitt_Grenzschnittgroessen(BTN_Querschnitt* q, const BTN_Grenzparameter* p, double stahlfaktor,
                                              double out[3]);
int Calc_BTN_Querschnitt_Grenzdehnungsextrema(BTN_Querschnitt* q, const BTN_Grenzparameter* p,
                                              BTN_Dehnungsextrema* out);
int Calc_BTN_Querschnitt_Grenzdehnung_Ableitung(BTN_Querschnitt* q, const BTN_Grenzparameter* p, double h,
                                                double out[3]);
int Calc_BTN_Querschnitt_Randdehnungen(BTN_Querschnitt* q, const BTN_Randdehnungen* r, int optionen,
                                       BTN_Dehnungsebene* out);
int Polar_BTN_Punkt(const BTN_Punkt_Kartesisch* p, BTN_Punkt_Polar* out);
int Kartesisch_BTN_Punkt(const BTN_Punkt_Polar* p, BTN_Punkt_Kartesisch* out);
