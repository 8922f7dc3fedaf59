// Records of the bending design of layered reinforced-concrete sections: the section with its
// concrete layers, design bars, fixed bar layers and material laws, the result record, and the
// working storage of one design.
//
// Units: depths z downwards from the top edge in m, widths in m, areas in m², stresses in kN/m²,
// forces in kN, moments in kNm.  Strains are fractions, negative in compression.  N is positive
// in tension; M acts about zs and is positive with the bottom in tension.
#pragma once

#include <array>

constexpr int BIEGE_MAX_SCHICHTEN = 64;
constexpr int BIEGE_MAX_FEST = 50;
constexpr int BIEGE_MAX_STAEBE = 64;

// Concrete law.
struct BETONGESETZ {
    double fc;        // design compressive strength, positive
    double eps_cu;    // ultimate compressive strain
    double eps_c1;    // strain at which the curve reaches fc
    double exponent;  // exponent of the parabola, or k of the Sargin-type curve
    double fct;       // tensile strength; 0 means no tension
    double eps_ctu;   // tensile strain beyond which the concrete carries nothing
    double eps_ct1;   // tensile strain at which fct is reached
    int art;          // 1 Sargin-type curve, otherwise parabola with plateau
};

// Steel law of a bar group.
struct STAHLGESETZ {
    double fy;       // design yield strength in tension
    double k;        // ratio tensile strength / yield strength (1.0 no hardening)
    double eps_u;    // limit strain in tension
    double eps_lim;  // smallest tension-bar strain that does without compression steel
    double Es;       // modulus in tension
    double fy_c;     // design yield strength in compression
    double k_c;      // hardening ratio in compression
    double eps_uc;   // limit strain in compression (magnitude used)
    double Es_c;     // modulus in compression
    int abzug;       // 1: the bar displaces concrete
    int frei;        // not read
};

struct BIEGEQUERSCHNITT {
    int nSchichten;
    double h;
    double zo[BIEGE_MAX_SCHICHTEN];
    double zu[BIEGE_MAX_SCHICHTEN];
    double zs;
    double bo[BIEGE_MAX_SCHICHTEN];
    double bu[BIEGE_MAX_SCHICHTEN];
    double db[BIEGE_MAX_SCHICHTEN];
    double b0[BIEGE_MAX_SCHICHTEN];
    double zBewOben;
    double zBewUnten;
    double rAussen;
    double rInnen;
    BETONGESETZ Beton;
    STAHLGESETZ StahlOben;
    STAHLGESETZ StahlUnten;
    STAHLGESETZ StahlAllg;
    STAHLGESETZ StahlFest;
    double rhoMin;       // minimum reinforcement in percent of the concrete area
    double Reserve;      // carried along, never evaluated
    double AsMaxAussen;  // mode 3: largest area of the outer ring
    double AnteilInnen;  // mode 3: inner bars as a share of the 32 outer bars
    int nFest;
    double AFest[BIEGE_MAX_FEST];
    double zFest[BIEGE_MAX_FEST];
    int Status;  // 1 mirrored copy built, 2 iteration data built, 4 ring layout in place
    // How far the top of the equal-area polygon of a circular section lies above the real
    // circle (set by InitKreisLagen, 0 after InitBIEGEQUERSCHNITT).  Kept per section, so that
    // the depths reported for one circle do not shift those of later sections.
    double Kreisversatz;
};

struct BIEGEERGEBNIS {
    double epsOben;
    double epsUnten;
    double epsBewOben;
    double epsBewUnten;
    double zD;
    double zZ;
    double AsOben;
    double AsUnten;
    double AsGesamt;
    double gamma;
    double AnteilInnen;
    int nFest;
    double AFest[BIEGE_MAX_FEST];
    double zFest[BIEGE_MAX_FEST];
    int Status;  // 1 minimum reinforcement governed, 2 mode 1 result from the fallback
};

// Defaults of a section (1.0 m x 0.2 m rectangle, bars at 0.03 and 0.16); layer elements beyond
// the first keep their contents.
void InitBIEGEQUERSCHNITT(BIEGEQUERSCHNITT* q);

// Clears the result fields epsOben .. nFest and Status (the fixed-layer arrays stay).
void LoescheBIEGEERGEBNIS(BIEGEERGEBNIS* e);
// The failure pattern: strains and gamma 0, zD, zZ and the areas -1.
void FehlerBIEGEERGEBNIS(BIEGEERGEBNIS* e);

// Safety factor of DIN 1045 (7.88) from the strain of the tension reinforcement.
double GammaDIN1045(double epsStahl);
// gamma when |gamma| >= 1e-5, else the factor of DIN 1045 (7.88) for the strain.
double GammaRegel(double gamma, double epsStahl);

// Bar group of the two-bar strain iteration.
struct BEWGRUPPE {
    int n;
    double fy;
    double Es;  // modulus / 1000 (stresses from strains in per mille)
    double z[BIEGE_MAX_STAEBE];
    double AMax[BIEGE_MAX_STAEBE];
};

// Limit strains of the two-bar strain iteration, per mille.
struct ZWEISTABGRENZEN {
    double eps_cu;
    double eps_u;
    double eps_lim;
};

// Working storage of one bending design.  Every design builds its own, so nothing of one design
// is seen by the next.
struct BiegeKontext {
    BIEGEQUERSCHNITT qs{};  // working copy of the section
    int nBew = 0;           // design bars
    double zBew[BIEGE_MAX_STAEBE]{};
    double ABew[BIEGE_MAX_STAEBE]{};
    STAHLGESETZ gesetzBew[BIEGE_MAX_STAEBE]{};
    double ringAnteil = 0.0;
    BIEGEERGEBNIS erg2{};  // design without the fixed layers
    BIEGEQUERSCHNITT gespiegelt{};
    BEWGRUPPE gruppeOben{};
    BEWGRUPPE gruppeUnten{};
    ZWEISTABGRENZEN grenzen{};
};
