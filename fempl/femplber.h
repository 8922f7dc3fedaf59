// Solver run of the base plate for one load collective: the solver input file, the call of the
// solver, its status message, the retry of a plate on two anchors, and the reading of the mesh.
#pragma once

#include <string>
#include <vector>

#include "fempl/femplmod.h"

// Base name of the work files: the whole component path, followed in the column-base position
// mode (process number >= 0) by "_" and the two-digit process number.
std::string FemPlBasisnameBilden(int prozess);

// Writes the solver input file. The line loads are given as already split. 0 written, 1 the file
// cannot be opened, 2 too many anchors (the file is then incomplete).
int FemPlEingabeSchreiben(const std::string& datei, const FemPlModell& m, int nKnoten,
                          const std::vector<double>& knotenX, const std::vector<double>& knotenY, int nLinien,
                          const std::vector<int>& knotenI, const std::vector<int>& knotenJ,
                          const FemPlLinienlasten& lasten, float druckgrenze);

// The same input as text (the file's content): 0, or 2 too many anchors (the text is then
// incomplete).
int FemPlEingabeText(std::string* text, const FemPlModell& m, int nKnoten, const std::vector<double>& knotenX,
                     const std::vector<double>& knotenY, int nLinien, const std::vector<int>& knotenI,
                     const std::vector<int>& knotenJ, const FemPlLinienlasten& lasten, float druckgrenze);

// One collective of a plate to be solved ahead: its line loads (with its collective number), the
// bedding limit of the model and the pressure limit of the run.
struct FemPlAuftrag {
    FemPlLinienlasten lasten;
    double bettungsgrenze = -1.0;
    float druckgrenze = 0.0f;
};
// Solves collectives of the model side by side on up to `threads` threads, ahead of their runs:
// the next FemPlBerechnen of each collective number whose input is the one solved here takes
// the solution instead of solving again, and writes the same files, messages and results as it
// would otherwise. Nothing is solved ahead with one thread, with fewer than two collectives or
// under a work-memory budget; the threads are at most as many as half of the free memory holds
// work blocks of the plate. `ersterAllein`: the first collective of a plate, see
// FemPlNebeneinanderRechnen.
void FemPlVorausBerechnen(const FemPlModell& modell, const std::vector<FemPlAuftrag>& auftraege, int threads,
                          bool ersterAllein);
// Forgets the solutions made ahead that no run took; their count.
void FemPlVorausVergessen();
int FemPlVorausAnzahl();  // number of solutions made ahead and not yet taken
// Number of runs that took a solution made ahead (since the module was reset).
int FemPlVorausGenutzt();

// Solves the plate for one collective. The model becomes the current plate model and must stay
// alive and unchanged until all results are read; the run does not change it (a lowered
// subdivision count and the retry's rotational springs are used on a copy). Errors go to the
// message box for a negative target, else to that collected text list. 0 success, 1 failure.
int FemPlBerechnen(int prozess, FemPlModell* modell, const FemPlLinienlasten* lasten, int meldeziel, float druckgrenze);

// Text of the last error of a run ("" after a successful one).
const std::string& FemPlLetzterFehler();
// The work file of the last FemPlBerechnen that could not be written or read, named with its
// cause in German ("" when there was none).
const std::string& FemPlLetzterDateiFehler();
// Number of solver calls of the last run (1, or 2 after the retry).
int FemPlLetzteVersuche();
