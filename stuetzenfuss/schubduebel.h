// Check of a shear connector: a short rolled profile welded under the base plate that carries
// the horizontal column forces by bearing on the concrete.  Lengths in cm, forces in kN, moments
// in kNcm, stresses in kN/cm².
#pragma once

#include <string>
#include <vector>

struct SCHUBDUEBEL_DATEN {
    std::string Bezeichnung;  // standard profile; cut at its first blank for the look-up
    double l = 0;             // length below the plate; not beyond the joint: found by the check
    double sigmaRd = 0;       // design normal strength of the connector steel
    double tauRd = 0;         // design shear strength
    double sigmaWRd = 0;      // design strength of the connector weld
    double fcd = 0;           // design strength of the concrete
    double StegFaktor = 1.5;  // on the pressure on the web face of an I-type connector
    double Fuge = 0;          // part of the length inside the joint
    double tp = 0;            // plate thickness
};

constexpr int SCHUBDUEBEL_ERGEBNISSE = 20;
constexpr double SCHUBDUEBEL_MAX_LAENGE = 5000.0;

// H1 presses on the web face, H2 on the flange face.  0 passes, -2 passes with a weld above its
// limit, -1 fails, 1 unknown or unsuitable profile (block all 0), 3 the searched length passed
// 5000 cm.
int Schubduebel_Nachweis(const SCHUBDUEBEL_DATEN& d, double H1, double H2, double erg[SCHUBDUEBEL_ERGEBNISSE]);

// One collective of a connector designed for all: its design values and forces.
struct SCHUBDUEBEL_FALL {
    SCHUBDUEBEL_DATEN d;
    double H1 = 0, H2 = 0;
};

// The one length of a connector for all collectives: the given length (d.l beyond the joint of the
// first case), or the shortest length in steps of 1 cm from the joint + 5 cm at which every
// collective passes.  The search stops where the largest utilisation of the collectives grew
// from one length to the next, or beyond 5000 cm.  *ergebnis as Schubduebel_Nachweis: 0 or -2 all
// pass, -1 not at the length returned, 1 unknown profile (length 0), 3 beyond 5000 cm.  Each
// collective is then checked with Schubduebel_Nachweis at that length.
double Schubduebel_Laenge(const std::vector<SCHUBDUEBEL_FALL>& faelle, int* ergebnis);
