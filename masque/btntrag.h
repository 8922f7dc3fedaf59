// Ultimate load factor of a general cross-section: by which factor a load triple may grow until
// the section reaches its ultimate strain state, and the ultimate strain plane.
#pragma once

#include "masque/btnquer.h"
#include "masque/btntypen.h"

struct BTN_TraglastErgebnis {
    double alpha = 0.0, eps0 = 0.0, kappa = 0.0;
    double N = 0.0, My = 0.0, Mz = 0.0;
    double residuum = 0.0;
    int iterationen = 0;
    double lambda = -1.0;
    double ausnutzung = 0.0;
    int status = 1;
};

struct BTN_GrenzzustandErgebnis {
    double alpha = 0.0, t = 0.0;
    double N = 0.0, My = 0.0, Mz = 0.0;
    double residuum = 0.0;
    int iterationen = 0;
    double lambda = -1.0;
    int status = 1;
};

inline constexpr int BTN_TRAG_START = 1;       // option bit 0: start from the result
inline constexpr int BTN_TRAG_NUR_ERSTER = 2;  // option bit 1: first attempt only

// The searches and solvers return 1 when the ultimate load was found (erg holds it) and 0 when
// not (erg->status says why) or when an argument is missing; Referenz is 1 when a reference
// state was found.
// Search with the limits before the steel factor (the engine's own order) ...
int Calc_BTN_Querschnitt_Traglast(BTN_Querschnitt* q, const double lasten[3], const BTN_Grenzwerte* limits,
                                  double stahlfaktor, BTN_TraglastErgebnis* erg, int optionen);
// ... and the public entry of the front ends (steel factor before the limits).
int Calc_BTN_Querschnitt_Traglast(BTN_Querschnitt* q, const double lasten[3], double stahlfaktor,
                                  const BTN_Grenzwerte* limits, BTN_TraglastErgebnis* erg, int optionen);
int Calc_BTN_Querschnitt_Traglast_Ausnutzung(BTN_Querschnitt* q, const double lasten[3], double stahlfaktor,
                                             const BTN_Grenzwerte* limits, BTN_TraglastErgebnis* erg, int optionen,
                                             double ziel);
int Calc_BTN_Querschnitt_Traglast_Grenzzustand(BTN_Querschnitt* q, const double lasten[3], double stahlfaktor,
                                               const BTN_Grenzwerte* limits, BTN_GrenzzustandErgebnis* erg,
                                               int optionen);
int Loese_BTN_Traglast(BTN_Querschnitt* q, const double lasten[3], const BTN_Grenzwerte* limits, double stahlfaktor,
                       const double referenz[3], double e, double f, BTN_TraglastErgebnis* erg, int optionen,
                       double ziel);
int Loese_BTN_Traglast_Grenzzustand(BTN_Querschnitt* q, const double lasten[3], const BTN_Grenzwerte* limits,
                                    double stahlfaktor, const double referenz[3], double e, double f,
                                    BTN_GrenzzustandErgebnis* erg, int optionen);
int Referenz_BTN_Traglast(BTN_Querschnitt* q, const double lasten[3], double referenz[3], double stahlfaktor, double* e,
                          double* f);
void Start_BTN_Traglast(BTN_Querschnitt* q, const double lasten[3], BTN_Grenzparameter* out, double stahlfaktor,
                        double e, double f);
double Lastfaktor_BTN_Vorgabe(const double lasten[3], const double referenz[3]);
void Basis_BTN_Lastrichtung();
void Residuum_BTN_Traglast(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Residuum_BTN_Traglast_Grenzzustand(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
