// Plate model of a steel base plate for the plate finite-element solver, the line-load values of
// one load collective, and the splitting of wide line loads into parallel sub-lines.
//
// Units: lengths cm, forces kN, stresses and bedding pressures kN/cm², moments per length
// kNcm/cm, shear forces per length kN/cm, bedding modulus kN/cm³.
#pragma once

#include <vector>

struct FemPlModell {
    int mode = 0;                  // calculation mode handed to the solver (always 0)
    double Lx = 0.0;               // plate length in x
    double Ly = 0.0;               // plate length in y
    double t = 0.0;                // plate thickness
    double E = 0.0;                // modulus of elasticity
    int nx = 0;                    // elements in x (the solver keeps 10..80)
    int ny = 0;                    // elements in y (10..80)
    double Bettungsmodul = 0.0;    // modulus of the compression-only bedding
    double Bettungsgrenze = -1.0;  // second bedding value: 100 times it limits the bedding; -1 none

    int nAnker = 0;
    std::vector<double> AnkerX, AnkerY;
    std::vector<double> AnkerSteifigkeit;  // exactly -1.0: the solver's default spring
    std::vector<double> AnkerDrehfeder;    // rotational spring
    std::vector<double> AnkerRadius1, AnkerRadius2;
    std::vector<double> AnkerGroesse;  // drawn width in the contour plot

    int nKnoten = 0;  // line-load nodes
    std::vector<double> KnotenX, KnotenY;

    int nLinien = 0;                    // line loads
    std::vector<int> KnotenI, KnotenJ;  // 0-based end nodes
    std::vector<double> Breite;         // loaded width; <= 0 a plain line

    int Unterteilungen = 1;              // sub-lines of a line load of positive width
    double Eigengewicht = 0.0;           // self-weight density (used when > 0)
    double Flaechenlast = 0.0;           // uniform area load (used when > 0)
    int Iterationen = 1;                 // maximum number of contact iterations
    int Glaetten = 0;                    // result queries use smoothed values when non-zero
    double GlaettungAbfall = 1.0;        // factor g of the weight exp(-g (d/R)^2)
    double GlaettungRadiusFaktor = 1.0;  // factor of the smoothing radius R
};

// Line-load values of one load collective, one entry per line load.
struct FemPlLinienlasten {
    int Kollektiv = 0;             // 1-based collective number; 1 starts new result files
    std::vector<double> p1i, p1j;  // vertical load per length at node i and node j, kN/cm
    std::vector<double> p2i, p2j;  // distributed moment per length at node i and node j, kNcm/cm
};

void InitFemPlModell(FemPlModell* m, int anker, int knoten, int linien);
void ResizeFemPlModell(FemPlModell* m, int anker, int knoten, int linien);
void CopyFemPlModell(FemPlModell* ziel, const FemPlModell* quelle);
void FreeFemPlModell(FemPlModell* m);

void InitFemPlLinienlasten(FemPlLinienlasten* l, int linien);
void ResizeFemPlLinienlasten(FemPlLinienlasten* l, int linien);
void ClearFemPlLinienlasten(FemPlLinienlasten* l);
void FreeFemPlLinienlasten(FemPlLinienlasten* l);

// The current plate model: the model of the last solver run (non-owning; null when none).
const FemPlModell* FemPlAktuellesModell();
void FemPlSetzeAktuellesModell(const FemPlModell* m);

// Splits the line loads of the current plate model into n parallel sub-lines each (line loads of
// positive width only; others give one unshifted sub-line). The outputs are replaced; without a
// current model all counts are 0.
void FemPlLinienlastenTeilen(int n, const FemPlLinienlasten& lasten, int* nKnoten, std::vector<double>* knotenX,
                             std::vector<double>* knotenY, int* nLinien, std::vector<int>* knotenI,
                             std::vector<int>* knotenJ, FemPlLinienlasten* geteilt);
