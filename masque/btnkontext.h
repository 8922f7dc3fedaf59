// Working state of the cross-section engine, gathered in one place: the prestrain factor,
// the target utilization and the state of the solver run that the residual functions read.
#pragma once

#include "masque/btnsgr.h"
#include "masque/btntypen.h"

struct BTN_Querschnitt;

struct BTN_Loeserzustand {
    BTN_Querschnitt* querschnitt = nullptr;
    const double* lasten = nullptr;  // loads as handed in, during one run
    double last[3] = {0, 0, 0};      // scaled (or moved) loads
    double stahlfaktor = 1.0;
    double toleranz2 = 0.0;
    double yS = 0.0, zS = 0.0;  // reference point
    double sN = 1.0, sM = 1.0;  // load scales
    // Ultimate-load searches.
    double basis[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    bool basis_gebaut = false;
    double momentbetrag = 0.0;
    double winkelgewicht[2] = {1.0, 1.0};
    // Reinforcement design.
    double rho_min = 0.0, rho_max = 0.0;
    double ln_rho_min = 0.0, ln_rho_max = 0.0;
    double gamma = 0.0;
};

struct BTN_Kontext {
    // Section registered for the evaluations, and whether given moments refer to its centroid.
    BTN_Querschnitt* aktuell = nullptr;
    int momente_im_schwerpunkt = 1;
    double vordehnungsfaktor = 1.0;
    double zielausnutzung = 1.0;
    BTN_Loeserzustand loeser;
    // Section values the strain-plane solver takes for the section `werte_fuer` instead of
    // computing them (Set_BTN_Loeser_Querschnittswerte).
    const BTN_Querschnitt* werte_fuer = nullptr;
    BTN_Querschnittswerte werte_schwerpunkt, werte_alle;
};

// The engine's one context.
BTN_Kontext& BTN_Engine();
// Puts the engine back to its start state (tests, and after an aborted run).
void Reset_BTN_Kontext();
