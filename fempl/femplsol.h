// The plate finite-element solver of the base plate: reads its input file, meshes the plate,
// places anchors and loads, assembles the plate stiffness in profile storage, iterates the
// contact state of the compression-only bedding and the tension-only anchors, and writes the
// mesh file and one result block per load collective.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Solver statuses.
constexpr int FemPlStatusOk = 0;
constexpr int FemPlStatusSpeicher = 1;     // not enough memory
constexpr int FemPlStatusSingulaer = 2;    // singular equation system
constexpr int FemPlStatusIteration = 3;    // iteration limit reached
constexpr int FemPlStatusAnkermoment = 4;  // anchor moments too high
constexpr int FemPlStatusEingabe = 5;      // input file missing or malformed
constexpr int FemPlStatusDatei = 6;        // a work file could not be written (FemPlDateiFehler names it)

// Fixed limits of the solver.
constexpr int FemPlMaxLinien = 100;
constexpr int FemPlMaxLinienKnoten = 200;
constexpr int FemPlMaxAnker = 241;
constexpr int FemPlSegmente = 20;  // load points per line load
constexpr int FemPlMinElemente = 10;
constexpr int FemPlMaxElemente = 80;
constexpr double FemPlAnkerFederStandard = 2100.0;
constexpr double FemPlVersteifungKonstante = 100.0;
constexpr double FemPlQuerdehnzahl = 0.3;

// Values of the solver input file, in the order of its records.
struct FemPlEingabe {
    int mode = 0;
    double Lx = 0, Ly = 0, t = 0;
    int nx = 0, ny = 0;
    double E = 0;
    std::vector<double> knotenX, knotenY;  // line-load nodes
    double c = 0, v = -1.0, sigb1 = 0;     // bedding modulus, second bedding value, pressure limit
    double gamma = 0, q = 0;               // self-weight density, area load
    struct Linie {
        int i = 0, j = 0;
        double p1i = 0, p1j = 0, p2i = 0, p2j = 0;
    };
    std::vector<Linie> linien;
    struct Anker {
        double x = 0, y = 0, k = 0, kr = 0, r1 = 0, r2 = 0;
    };
    std::vector<Anker> anker;
    int netz = 1;         // > 0: write the mesh file
    int iterationen = 1;  // maximum number of contact iterations
};

// Reads and checks the solver input file; false when it is missing, incomplete or out of range
// (counts above the limits, node indexes outside the node list, values that are not finite, a
// mode other than 0, fewer than one iteration).
bool FemPlEingabeLesen(const std::string& datei, FemPlEingabe* e);
// The same from the text of such a file.
bool FemPlEingabeAusText(const std::string& text, FemPlEingabe* e);

// Result of one solver run in memory: the mesh and the three result blocks in file order.
struct FemPlLoesung {
    int status = FemPlStatusOk;
    int iterationen = 0;  // contact iterations done
    int nx = 0, ny = 0, nkoor = 0, nele = 0, nank = 0, nlast = 0;
    double dx = 0, dy = 0;
    std::vector<double> knotenX, knotenY;  // mesh nodes
    std::vector<int> elementKnoten;        // 4 per element, 0-based
    std::vector<double> lastX, lastY;      // load points
    std::vector<double> w;                 // final displacements, 3 per node
    std::vector<double> knotenFeder;       // vertical spring of each node from bedding alone
    std::vector<double> bettung;           // element bedding of the last solve
    std::vector<double> last;              // load vector, 3 per node
    std::vector<int> ankerAktiv;           // per anchor: active in the last solve
    std::vector<double> ele;               // 10 per element
    std::vector<double> kne;               // 6 per node
    std::vector<double> ane;               // 1 per anchor
};

// A load point of a line load: place and its share of the vertical load and of the moment.
struct FemPlLastpunkt {
    double x = 0, y = 0, P1 = 0, P2 = 0;
};

// Cuts each line load into `segmente` equal pieces and gives the point at the middle of each
// piece with the load of the piece (line load after line load).
std::vector<FemPlLastpunkt> FemPlLinienlastPunkte(const std::vector<FemPlEingabe::Linie>& linien,
                                                  const std::vector<double>& knotenX,
                                                  const std::vector<double>& knotenY, int segmente);

// Adds the load points to the load vector (3 per node): each point to the four corners of the
// first element, in element order, whose rectangle holds it; points in no element are dropped.
// `koord` holds x, y per node, `elementKnoten` four nodes per element.
void FemPlLastpunkteVerteilen(const int32_t* elementKnoten, int nele, const double* koord,
                              const std::vector<FemPlLastpunkt>& punkte, double* last);

// Factor of the shear forces at a node at distance d from an anchor of radii r1 and r2: d over
// the mean radius (r1 + r2) / 2 inside it, else 1.  A node keeps the smallest factor of all anchors.
double FemPlQuerkraftFaktor(double r1, double r2, double d);

// The regular mesh of the solver: nx x ny elements of dx x dy, node n = i (ny + 1) + j.
struct FemPlRaster {
    int nx = 0, ny = 0;
    double dx = 0, dy = 0;
};

// Bedding update after a solve: `feder` the bedding spring of each node, `u` the displacements
// (3 per node), `alt` the element bedding of the solve just done, `neu` the bedding for the next
// solve; cStrich the bedding modulus used, `grenze` the upper bedding limit (none when <= 0),
// `iteration` the 1-based iteration number. Nothing changes when cStrich <= 0.
void FemPlBettungAnpassen(const FemPlRaster& raster, const double* koord, int nkoor, const double* feder,
                          const double* u, const int32_t* elementKnoten, int nele, const double* alt, double* neu,
                          double cStrich, double grenze, int iteration);
// The same update with each element's sum gathered on its own (the element-by-element form the
// row-wise sums of FemPlBettungAnpassen replace); kept for comparisons in tests and benchmarks.
void FemPlBettungAnpassenReferenz(const FemPlRaster& raster, const double* koord, int nkoor, const double* feder,
                                  const double* u, const int32_t* elementKnoten, int nele, const double* alt,
                                  double* neu, double cStrich, double grenze, int iteration);

// Order of the equations: node n of the mesh is equation block `position[n]` of the profile. The
// mesh is numbered along its shorter side, so that the columns of the profile stay low.
std::vector<int32_t> FemPlGleichungsfolge(int nx, int ny);

// The linear system of the first contact iteration in profile storage (the plate on full
// bedding, springs added, before factorisation), for comparisons with other solvers. Its
// equations stand in the order of FemPlGleichungsfolge.
struct FemPlSystem {
    int n = 0;                   // freedoms
    std::vector<int32_t> adr;    // diagonal addresses a(1..n+1)
    std::vector<double> K;       // profile
    std::vector<double> rechts;  // load vector
};

// The system in the banded upper storage of LAPACK (dpbsv with uplo 'U'): kd super-diagonals,
// column-major with leading dimension kd + 1, entry (i, j) at ab[(kd + i - j) + (j - 1)(kd + 1)]
// for 1-based max(1, j - kd) <= i <= j.
void FemPlSystemBand(const FemPlSystem& s, int* kd, std::vector<double>* ab);

// The state of one solve. The plain solve takes its work block from the pool, reports its
// iterations through the progress hooks and keeps its first factorisation for the next
// collective of the same plate. A solve that runs beside others on another thread takes memory
// of its own, reports nothing and only reads the kept factorisation (nobody may change it while
// such solves run); it counts its uses of it here.
//
// The matrices of the solves (the plate's assembled stiffness and the matrix each iteration
// factorises) are kept from one solve to the next: the plain solves keep them in the solver's
// module state, a context of its own keeps them in `speicher` for the solves it runs one after
// another. A solve beside others reads the plate's stiffness kept by the plain solves when it is
// that of its plate.
//
// A contact iteration whose springs agree with those of a factorisation held from before (the
// last solve's in the work matrix, or the kept one of the first iteration) in the first
// equations keeps that factorisation's columns up to there and factorises only the later ones
// (SkyNachzerlegenAus: the same bits as a full factorisation). `nachzerlegen` false factorises
// every system in full (comparisons in tests and benchmarks); a context takes the setting of
// FemPlNachzerlegungErlauben when it is made.
struct FemPlProfilspeicher;
bool FemPlNachzerlegungErlaubt();
struct FemPlKontext {
    bool eigenerSpeicher = false;
    bool meldet = true;
    bool merktZerlegung = true;
    int treffer = 0;
    std::shared_ptr<FemPlProfilspeicher> speicher;  // with eigenerSpeicher: made by the first solve
    bool nachzerlegen = FemPlNachzerlegungErlaubt();
    // The context of a solve beside others.
    static FemPlKontext nebenlaeufig() { return FemPlKontext{true, false, false, 0, nullptr}; }
};

// Solves one collective in memory. Returns the status (also in loesung->status); the result
// blocks are filled for statuses 0, 3 and 4. With `system` the system of the first iteration is
// copied out as well.
int FemPlRechnen(const FemPlEingabe& e, FemPlLoesung* loesung, FemPlSystem* system = nullptr);
int FemPlRechnen(FemPlKontext& kontext, const FemPlEingabe& e, FemPlLoesung* loesung, FemPlSystem* system = nullptr);

// The solver as called by the run: input file name, stem length (the mesh and result files are
// the first `nbase` characters of the name plus ".net", ".ele", ".kne", ".ane"), status out and
// the 1-based collective number (1 starts new result files).
void FEM_PL(const std::string& eingabe, int nbase, int* status, int lk);
// The work file of the last FEM_PL that ended with FemPlStatusDatei or FemPlStatusEingabe, and why,
// in German ("" after a run whose files were all written).
const std::string& FemPlDateiFehler();

// A collective solved ahead of its run: the input read from the text of its input file and the
// solution of that input.
struct FemPlVorab {
    FemPlEingabe eingabe;
    FemPlLoesung loesung;
};
// FEM_PL with the solution of the input file at hand: writes the mesh file and the result
// blocks exactly as FEM_PL does, without reading the file and solving again (`vorab` null:
// FEM_PL).
void FEM_PL(const std::string& eingabe, int nbase, int* status, int lk, const FemPlVorab* vorab);

// Number of solves run side by side: the environment variable TALP_THREADS when it holds a
// positive number, else the number of cores (at most 64).
int FemPlRechenThreads();
// Solves the inputs side by side on up to `threads` threads (null entries give status 5); the
// solutions in input order, each equal to that of FemPlRechnen. With `ersterAllein` the first
// input is solved alone first and keeps its factorisation for the others; otherwise all of them
// only read the kept one. A solve whose memory cannot be had gives status 1.
std::vector<FemPlLoesung> FemPlNebeneinanderRechnen(const std::vector<const FemPlEingabe*>& eingaben, int threads,
                                                    bool ersterAllein);

// Progress hooks of the column-base calculation; each defaults to doing nothing.
struct FemPlFortschritt {
    std::function<void(int& iteration)> iterationAnzeigen;
    std::function<void(double& aenderung, double& toleranz)> leerlauf;
};
void FemPlFortschrittRegistrieren(FemPlFortschritt hooks);
void FemPlIterationAnzeigen(int& iteration);
void FemPlLeerlauf(double& aenderung, double& toleranz);

// Forgets the factorisation shared by the collectives of one plate and the kept plate stiffness
// (tests, and the module reset); their memory stays for the next plate.
void FemPlGeteilteZerlegungVergessen();
// Number of runs whose first iteration used the shared factorisation (tests and benchmark).
int FemPlGeteilteZerlegungTreffer();
// Adds the uses counted by solves beside others, once they are done.
void FemPlGeteilteZerlegungTrefferAddieren(int n);

// Whether the contexts made from now on (also those the solver makes itself: FemPlRechnen
// without a context, FemPlNebeneinanderRechnen) refactorise only the columns from the first
// changed spring on; on by default (off: comparisons in tests and benchmarks).
void FemPlNachzerlegungErlauben(bool ja);

// Counts of the factorisations of the contact iterations since the start (tests and
// benchmarks): all of them, those that kept columns of a factorisation held from before, the
// columns of all of them and the columns kept, and the same weighted with the squares of the
// column heights (about the work of a column's reduction).
struct FemPlZerlegungsZaehler {
    int64_t zerlegungen = 0, nachzerlegungen = 0;
    int64_t spalten = 0, spaltenBehalten = 0;
    int64_t arbeit = 0, arbeitBehalten = 0;
};
FemPlZerlegungsZaehler FemPlZerlegungsStand();

// Marker value of a result block written for a collective that has no results.
constexpr double FemPlUngueltig = -2e100;
