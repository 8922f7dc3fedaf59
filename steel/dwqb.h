// Thin-walled cross-section model (nodes on the plate mid-lines, straight walls of constant
// thickness between them), its analysis and the result record.
#pragma once

#include <cstdint>
#include <string>

constexpr int Linienmodell_Max = 100;

// Line model of the last analysed section, as the member checks read it.
struct Linienmodell {
    char name[28] = {};
    int n = 0;
    int knotenNummer[Linienmodell_Max] = {};
    float knotenY[Linienmodell_Max] = {};
    float knotenZ[Linienmodell_Max] = {};
    int m = 0;
    int linienNummer[Linienmodell_Max] = {};
    int linienI[Linienmodell_Max] = {};  // 0-based node positions
    int linienJ[Linienmodell_Max] = {};
    float linienDicke[Linienmodell_Max] = {};
    // 0 outstand free at node i, 1 free at node j, 2 internal, -1 curved, -2 not classified
    int LinienArt[Linienmodell_Max] = {};
    double LinienCT[Linienmodell_Max] = {};
};

// Bits of the given-mask.
constexpr int DWQB_DickwandigeTraegheit = 1;  // thick-wall second moments (a switch)
constexpr int DWQB_Gegeben_Flaeche = 2;       // area, centroid and principal values
constexpr int DWQB_Gegeben_Torsion = 4;       // torsion constant
constexpr int DWQB_Gegeben_Woelb = 8;         // warping constant
constexpr int DWQB_Gegeben_Plastisch = 16;    // plastic section moduli

struct DWQB_Ergebnis {
    std::string name = " ";
    int werte[3] = {-1, -1, -1};
    int gegeben = 0;
    Linienmodell modell;
    int zellen = 0;
    double A = 0, yS = 0, zS = 0, Sy = 0, Sz = 0;
    double Izz0 = 0, Iyy0 = 0, Iyz0 = 0;
    double IT = 0;
    double Iy = 0, Iz = 0, Iyz = 0;
    double weiterer = 0;
    double alpha = 0, I1 = 0, I2 = 0;
    double W1p = 0, W1m = 0, W2p = 0, W2m = 0;
    double rv = 0, ru = 0;
    double yM = 0, zM = 0;
    double ip2 = 0;
    double romega = 0;
    double Iomegay = 0, Iomegaz = 0;
    double IomegaS = 0, Iomega = 0;
    double ypl = 0, zpl = 0;
    double kappay = 0, kappaz = 0;
    double Wpl1 = 0, Wpl2 = 0;
    double omegaMin = 0, omegaMax = 0;
    double torsionMin = 0, torsionMax = 0;
    double qMin = 0, qMax = 0;
    double tauMin = 0, tauMax = 0;
    double yMin = 0, yMax = 0, zMin = 0, zMax = 0;
    double tMax = 0;
};

// The result record of the one process-wide model.
DWQB_Ergebnis& Get_DWQB_Ergebnis();

// Analysis statuses.
constexpr int DWQB_OK = 0;
constexpr int DWQB_Leer = 1;            // no node or no wall
constexpr int DWQB_Laenge = 2;          // a wall of length <= 0
constexpr int DWQB_Dicke = 3;           // a wall of thickness <= 0
constexpr int DWQB_NichtVerbunden = 4;  // a node not connected to the first node
constexpr int DWQB_Zellfehler = 5;      // a cell whose walls cannot be followed
constexpr int DWQB_KnotenFehlt = 6;     // a wall named a node that does not exist

// Frees the model, clears the status word and resets the result record.
void Reset_DWQB();
// Appends a node / a wall (node numbers; the status word becomes 6 when one is missing).
void Make_Node(int nummer, double y, double z);
void Make_Line(int nummer, int knotenI, int knotenJ, double dicke);
// Takes the first wall with that number out of the model; an end node that no other wall uses
// any more goes with it.  1, or 0 when there is no such wall.
int Free_Line(int nummer);
// Takes the node with that number out, only when no wall ends at it; 1 when it was taken out.
int Free_Node(int nummer);
// Empties the model (walls and nodes) and clears the status word.
void Free_Nodes_Lines();
// Gives up the cell polygons of the last analysis (Get_Cell_Line_Sign has none to read then).
void Free_CellPolys();
// Sets the thickness addition of the wall with that number (half of it is exported with t).
void Set_Line_Zusatz(int nummer, double zusatz);

// Number of nodes / walls in the model, and the status word (0, or DWQB_KnotenFehlt once a wall
// named a node that does not exist).
int DWQB_Knotenzahl();
int DWQB_Linienzahl();
int DWQB_Status();

// Extent of the wall outlines.
void Calc_Bounding_Box(double* yMin, double* zMin, double* yMax, double* zMax);
// Every node: shifted by (dy, dz), then turned about the origin by the angle.
void Move_Nodes(double dy, double dz, double winkel);
// Copies nodes and walls into the line-model arrays; 1 when more than 100 had to be cut.
int Save_Linienmodell();

// The analysis: 0, or a status 1..6.
int Calc_DWQB_Querschnitt();

// Per-wall results after the analysis (first wall with that number); 1, or 0 when none.
int Get_Line_Shear_Flows(int nummer, double* omegaA, double* omegaE, double* torsion, double qy[11], double qz[11],
                         double qomega[11]);
int Get_Line_Strand(int nummer, int* lagerung, int* endLinie1, int* endLinie2, int* flag1, int* flag2, double* laenge,
                    double* dicke);
// The first moments of the centroidal z (s1) and y (s2) at the 11 points of the wall with that
// number, in the wall's direction; 1, or 0 when no wall has the number.
int Get_Line_Arrays(int nummer, double s1[11], double s2[11]);
// +1 / -1 for a wall of the cell (0-based cell, wall number) along / against its direction;
// 1, or 0 when the wall is not part of that cell.
int Get_Cell_Line_Sign(int zelle, int nummer, int* vorzeichen);
