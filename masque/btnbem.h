// Required reinforcement factor of a general cross-section and the safety factor of a plane.
#pragma once

#include "masque/btngrenz.h"
#include "masque/btnquer.h"
#include "masque/btntrag.h"
#include "masque/btntypen.h"

// Design input: minimum and maximum factor, a value not read, and the safety factor
// (a value <= 0 selects the steel-strain dependent factor of DIN 1045 (7.88)).
struct BTN_Bemessungsvorgabe {
    double rho_min = 0.0;
    double rho_max = 0.0;
    double frei = 0.0;
    double gamma = 0.0;
};

inline constexpr int BTN_BEM_GEFUNDEN = 0;
inline constexpr int BTN_BEM_MINIMUM = 1;
inline constexpr int BTN_BEM_MAXIMUM_ZU_KLEIN = 2;
inline constexpr int BTN_BEM_SUCHE_FEHLER = 4096;

struct BTN_BemessungErgebnis {
    BTN_TraglastErgebnis traglast;
    double bewehrungsfaktor = 0.0;
    int code = 0;
};

// 1 when the design's load search ended with status 0, 0 otherwise; erg->code says which case
// (BTN_BEM_*).
int Calc_BTN_Querschnitt_Bemessung(BTN_Querschnitt* q, const double lasten[3], const double vorgabe[4],
                                   const BTN_Grenzwerte* limits, BTN_BemessungErgebnis* erg);
// 1 = done (also with gamma > 0 and no extrema asked for), 0 = an argument missing or no strain
// extrema.
int Calc_BTN_Sicherheitsbeiwert(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, double gamma, double* out,
                                BTN_Dehnungsextrema* extrema);
void Residuum_BTN_Bemessung(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
