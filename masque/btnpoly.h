// Polygon cross-section (concrete area with single bars) and the evaluations of a registered
// section with their result record.
#pragma once

#include "masque/btnquer.h"
#include "masque/btntypen.h"

BTN_Querschnitt* Create_BTN_QuerschnittPolygon(int id, int n, const double* y, const double* z, int nStaebe,
                                               const double* yStab, const double* zStab, const double* flaeche,
                                               const Spannungsdehnungslinie* beton,
                                               const Spannungsdehnungslinie* stahl);

// Result record of an evaluation: 22 values, then the stresses and the strains of at most 256
// fibre points.
inline constexpr int BTN_MAX_FASERN = 256;
struct Querschnittsauswertung {
    double wert[22] = {};
    double spannung[BTN_MAX_FASERN] = {};
    double dehnung[BTN_MAX_FASERN] = {};
    int anzahl_fasern = 0;         // fibre points listed
    int fasern_abgeschnitten = 0;  // fibre points beyond the room of the record
};

// The registered section: Set returns 1, or 0 without a section; Reset returns 1 when a section was
// registered before.
int Set_BTN_Querschnitt_Aktuell(BTN_Querschnitt* q, int modus, int reset);
int Reset_BTN_Querschnitt_Aktuell();
// Always 1: an evaluation that cannot be made leaves the record empty.
int Calc_BTN_Querschnitt_Auswertung(int typ, const double vorgabe[6], Querschnittsauswertung* out);
// 1 = done, 0 = no strain plane found or an argument missing; Punkte is 0 also when a group has no
// line (the other points are listed).
int Calc_BTN_Querschnitt_Dehnungsebene_Einfach(BTN_Querschnitt* q, const double kraefte[3], BTN_Dehnungsebene* out);
int Calc_BTN_Querschnitt_Punkte(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, Querschnittsauswertung* out);
