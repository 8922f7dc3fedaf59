// Shear in the intermediate regions of the critical perimeter: where the limits for extended
// load areas cut the middle of the long sides out of the perimeter, the load carried there is
// designed as one-way shear of a one-metre plate strip.
#pragma once
#include "durchst/durchst1.h"

constexpr int DQM_ZWB_SLOTS = 6;

struct DQM_ZWISCHENBEREICH {
    int benutzt = 0;
    double kQ = 0.0;
    double vEdQ = 0.0;
    double cnom = 0.0;
    double z = 0.0;
    double aswErf = -1.0;  // m²/m²
    double dAs = -1.0;     // m²/m
    double vRdct = -1.0;
    double theta = -1.0;  // degrees
    double eta1 = 1.0;
    double vRdmax = -1.0;
    double sigmacd = 0.0;
    double dm = 0.0;
    double rhoL = 0.0;
    double asErf = -1.0;  // m²/m
};

struct DurchstZwbZustand {
    DQM_ZWISCHENBEREICH Slot[DQM_ZWB_SLOTS];
    int HinweiseOffen = 1;     // the angle notes are issued only while this is set
    int BemessungErfolgt = 0;  // set by every design, read and cleared by the list output
};
DurchstZwbZustand& DurchstZwb();
void DurchstZwbZuruecksetzen();

void InitZwischenbereiche();
// Always 0: the outcome stands in the slot's record.
int QuerkraftZwischenbereich(int slot, const DQM* problem, const DQM_OPTION* options, double vEdQ, double sigmacd,
                             double as);
