// External stability of a shallow foundation: the foundation record and its loads, the set-up of
// the shared state every check starts from (base, soil cover, weight, buoyancy, working soil
// profile, passive resistance), and the checks that need no bearing-capacity theory: soil-pressure
// distribution, eccentricity and overturning, admissible soil pressure by the table method,
// buoyancy, and the lists of the soil situation.
//
// Units: m, kN (kN/m for strips), kN/m³, kN/m², degrees.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Shapes.
constexpr int STAND_KREIS = 0;
constexpr int STAND_STREIFEN = 1;
constexpr int STAND_RECHTECK = 2;

// One soil layer of the checks.
struct STAND_SCHICHT {
    std::string Name;
    double d = 0.0;        // thickness
    double Gamma = 0.0;    // unit weight
    double GammaS = 0.0;   // unit weight under buoyancy
    double Phi = 0.0;      // friction angle
    double c = 0.0;        // cohesion
    double Kpgh = -1.0;    // passive earth-pressure coefficient (-1: automatic)
    double DeltaP = -1.0;  // wall friction angle (-1: wall-friction factor times phi)
    double Kappa = 1.0;
    double Em = 0.0;  // mean constrained modulus
    int Typ = -1;     // soil kind: 0 nicht bindig, 1 bindig, 2 felsig; -1 not known
    bool operator==(const STAND_SCHICHT&) const = default;
};

// The foundation record.
struct STAND {
    int Konzept = 1;             // 1 partial factors DIN 1054 (1.05), 0 global DIN 1054 (11.76)
    char KraftBuchstabe = 'N';   // 'n' for strips
    char MomentBuchstabe = 'M';  // 'm' for strips
    int Form = STAND_RECHTECK;   // 0 circle, 1 strip, 2 rectangle, n >= 3 polygon
    std::vector<double> x;       // circle: radius; rectangle: side in x; polygon: corners
    std::vector<double> y;       // rectangle: side in y; strip: width; polygon: corners
    double d = 0.0;              // plate thickness
    double GammaE = 25.0;        // plate unit weight
    double Eb = 28309400.0;      // plate modulus
    double StuetzenFlaeche = 0.0;
    double t = 0.0;  // embedment depth
    int SchichtenGegeben = 0;
    double BodenWichte = 19.0;
    int nSchichten = 0;
    std::vector<STAND_SCHICHT> Schicht;
    // The layers of the described profile, also where the checks take none (the simple cases):
    // the table method judges its precondition, ground of about one kind below the base, on them.
    std::vector<STAND_SCHICHT> ProfilSchichten;
    double tw = 99.0;          // groundwater depth below the ground surface
    int Auftrieb = 1;          // 1: buoyancy force computed
    int ErdwiderstandArt = 0;  // 0 at rest, 1 plane, 2 curved slip surfaces
    double PhiMin = 30.0;
    double WandreibungsFaktor = 2.0 / 3.0;
    double dG = 0.0;  // additional weight
    int SetupFertig = 0;
    bool operator==(const STAND&) const = default;
};

struct STAND_LAST {
    double N = 0.0, Hx = 0.0, Hy = 0.0, Mx = 0.0, My = 0.0;
    double Ep = -1.0;  // design passive resistance of a strip's sliding check (>= 0), else -1
};

struct STAND_FAKTOREN {
    double f[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
};

// A note of the caller written into the list under a check's heading.
using StandNotizFn = void (*)(std::FILE* liste);

struct STAND_SOHLDRUCK {
    double StuetzeX = 0.0;  // point below the column centre (1e100: none)
    double StuetzeY = 0.0;
    double Mobilisierung = 0.0;
    int ErstesLK = 0;
    StandNotizFn Notiz = nullptr;
    int AlleZeilen = 1;
};

struct STAND_AUSMITTE {
    StandNotizFn Notiz = nullptr;
};

struct STAND_KIPPEN {
    double Mobilisierung = 0.0;
    int ErstesLK = 0;
    StandNotizFn Notiz = nullptr;
    int AlleZeilen = 1;
};

struct STAND_REGELFALL {
    double Sohldruck = -1.0;  // given admissible soil pressure; negative: table method
    int Bodenart = 0;         // 0 non-cohesive, 1 cohesive, 2 rock
    int Setzungsempfindlich = 1;
    int HoheFestigkeit = 0;
    double Erhoehung = 1.5;
    int BindigTyp = 0;   // 0 reiner Schluff .. 3 fetter Ton
    int Konsistenz = 0;  // 0 steif, 1 halbfest, 2 fest
    int FelsLagerung = 1;
    int FelsZustand = 1;
    int ErstesLK = 0;
    StandNotizFn Notiz = nullptr;
    int AlleZeilen = 1;
};

struct STAND_AUFTRIEB {
    double GammaPlatte = 23.0;
    int ErstesLK = 0;
    StandNotizFn Notiz = nullptr;
};

void Init_STAND(STAND* s);
void Init_STAND_SCHICHT(STAND_SCHICHT* s);
void Init_STAND_LAST(STAND_LAST* l);
void Init_STAND_FAKTOREN(STAND_FAKTOREN* f);
void Init_STAND_SOHLDRUCK(STAND_SOHLDRUCK* o);
void Init_STAND_AUSMITTE(STAND_AUSMITTE* o);
void Init_STAND_KIPPEN(STAND_KIPPEN* o);
void Init_STAND_REGELFALL(STAND_REGELFALL* o);
void Init_STAND_AUFTRIEB(STAND_AUFTRIEB* o);

// The working soil profile from the ground surface down.
struct StandArbeitsprofil {
    int n = 0;
    std::vector<double> d, Gamma, Phi, c, Em, Kpgh, DeltaP;
};

// Shared state of the checks, valid from a set-up until the next.
struct STAND_ZUSTAND {
    std::FILE* Liste = nullptr;
    double t = 0.0, tw = 99.0;
    int Form = STAND_RECHTECK;
    int Konzept = 1;
    std::string N0, M0, M0x, M0y;  // symbol texts
    double a = 0.0, b = 0.0, r = 0.0, Winkel = 0.0;
    double A = 0.0;
    double d = 0.0, hA = 0.0;
    double GammaA = 0.0;
    double G = 0.0;
    double Na = 0.0;
    int Auftrieb = 1;
    int ErdwiderstandArt = 0;
    double PhiMin = 30.0;
    double WandreibungsFaktor = 2.0 / 3.0;
    StandArbeitsprofil Profil;
    double ep = 0.0, zp = 0.0;
    int ErstesLK = 0;
    int FehlerListe = 0;
    int MassgebendLK = -1;
    // The record the state was set up for and its inputs at that time.
    const STAND* Quelle = nullptr;
    STAND Eingabe;
};

STAND_ZUSTAND& StandZustand();
void ResetStandZustand();

// Sets the state up for the record.  A record whose set-up flag is set is not set up again as
// long as it is the record of the state and its inputs have not changed since: a flag alone
// would let a check run on the state of another record, or of this one before it was changed.
// The first load-collective number and the failure-list number are taken from every call, so that
// each check numbers its rows and files its failure lines as its own caller asks.
void StandSetFundament(STAND* s, int erstesLK, int fehlerListe);
// Builds the working profile of the state down to the depth.  Returns 0.
int _CalcBodenProfil(int n, const STAND_SCHICHT* schichten, double tw, double tiefe);
// Mean unit weight from the ground surface down to z.  The state's working profile stays: it
// was built down to the reach of the checks, and one cut off at z + 1 would leave the later
// checks of the same record without the soil below.
double StandMittlereWichte(int n, const STAND_SCHICHT* schichten, double tw, double z);
int StandMassgebendesLK();  // index of the governing collective of the last check; -1 none
// A normal force in the base joint that pulls (N_0 < 0 beyond the tolerance of the checks): the
// footing lifts off, and no check that needs a compressive resultant can be made.  A vanishing
// normal force keeps the rules of its own (no eccentricity, or an infinite one under a moment).
bool StandHebtAb(double N0);
// The cause in the failure list, once however many checks find it.
void StandAbhebenMelden(int fehlerListe);
// The verdict of a check that cannot be made because the footing lifts off in collective `lk`
// (counted from 1; 0 for the permanent load): the cause, the marked line and the failure.
void StandAbhebenUrteil(std::FILE* liste, int lk, int fehlerListe);
void StandErdwiderstandAnsatz(double* Rx, double* Ry, double* dMx, double mobilisierung, double Hx, double Hy,
                              double* dMy);
// Decimals that show the largest magnitude of n values (each times faktor) with three
// significant digits: at least `mindestens`, at most 6; values of 1e99 and more (the marks of a
// vanishing normal force) and values that are not finite do not count, and a largest magnitude
// below 0.5e-6 (zero at six decimals) counts as zero: `mindestens` decimals.
int StandSignifikanteNachkomma(const double* werte, int n, double faktor, int mindestens);
// What the comparison "a <sign> b" of a verdict line shows: the sign between a and b printed with
// the decimals, and whether the relation ("<=", ">=", "<", ">") holds for them, both by the rule of
// the check-line writer (ZavNachweisZeile), so that the sign and the verdict of a line that prints
// its own numbers follow the numbers as printed ("1.01 > 1.0" is never a passed check).
struct StandVergleich {
    char zeichen = '=';
    bool gilt = false;
};
StandVergleich StandGezeigterVergleich(double a, const char* relation, double b, int decimals);
// The effective base of a circular footing of radius r under a resultant at e from its centre
// (DIN 4017): the part of the circle whose centroid lies at the resultant, the overlap of the
// circle with its mirror about the line at e (centres 2e apart).  Area A', width b' = 2(r - e)
// and chord a' = 2·sqrt(r² - e²); false with all three 0 when the resultant reaches the edge.
bool StandKreisErsatzflaeche(double r, double e, double* A, double* b, double* a);
// The rectangle that stands for that effective base in the bearing-capacity formula and the
// table method (DIN 4017): of the same area, a'·b' = A', with the proportions of the lens,
// a'/b' = chord/width; a centric load gives the square a' = b' = r·sqrt(pi).  False with all three
// 0 when the resultant reaches the edge.
bool StandKreisErsatzrechteck(double r, double e, double* A, double* b, double* a);
void StandTiefenfaktor(double* fd, double* fc, double b, double g1, double p1, double c1, double g2, double p2,
                       double c2);
double StandAuftriebskraft(std::FILE* liste);
int StandSystemsteifigkeit(std::FILE* liste, STAND* s, int fehlerListe, double* Kx, double* Ky);  // always 0

// Checks.
void StandSohldruckVerteilung(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lasten,
                              const double* egFaktoren, const STAND_SOHLDRUCK* opt, int fehlerListe);
double StandAusmitteStaendig(std::FILE* liste, int ebene, STAND* s, STAND_LAST last, const STAND_AUSMITTE* opt,
                             int fehlerListe);
double StandKippenGesamt(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lasten,
                         const STAND_KIPPEN* opt, int fehlerListe, double* werte);
// The checks below return 0 always; their results go into the list, the failure list and the
// result arrays.
int StandRegelfallbem(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lasten,
                      const STAND_REGELFALL* opt, int ausmitteErfuellt, int fehlerListe, double* eta);
// Table 1 with its factor; -1 with the message, or 150.
double StandRegelfallTabelle1(double* f, std::string* meldung, double a, double b, double V, double Ha, double Hb);
int StandAuftrieb(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lasten,
                  const STAND_FAKTOREN* faktoren, const double* egFaktoren, const STAND_AUFTRIEB* opt, int fehlerListe,
                  double* ergebnis);

// The vertical column load of one collective for the check against lifting off, characteristic
// values (compression positive), with the partial factors of GZ 1A of the collective's situation.
struct STAND_ABHEBEN_LAST {
    double Ng = 0.0;     // permanent load: stabilising where it presses, destabilising where it pulls
    double NqZug = 0.0;  // sum of the variable loads that pull (0 or less); those that press do not count
    double gGstb = 0.9, gGdst = 1.0, gQdst = 1.5;
};
// Safety against lifting off with design values (DIN 1054 (1.05), GZ 1A): per collective
// E_dst,d = gamma_G,dst·G_dst,k + gamma_Q,dst·Q_dst,k against G_stb,d = gamma_G,stb·G_stb,k, the
// stabilising part the foundation's weight with its soil cover and a permanent column load that
// presses, the destabilising one the buoyancy, a permanent column load that pulls and the variable
// loads that pull.  mu = E_dst,d/G_stb,d into `mu` (may be null).  Returns 1 without a list when
// nothing destabilises (no buoyancy, no column that pulls), else 0; a failure ("Das Fundament
// hebt ab") goes into the failure list.
int StandAbheben(std::FILE* liste, int ebene, STAND* s, int n, const STAND_ABHEBEN_LAST* lasten, int erstesLK,
                 int fehlerListe, double* mu);
// Whether anything destabilises the footing of the record under the collectives (the buoyancy,
// or a column load that pulls), so that StandAbheben makes a check.
bool StandAbhebenNoetig(STAND* s, int n, const STAND_ABHEBEN_LAST* lasten);

// Lists of the soil situation.
// Fill pattern of a layer in the soil profile drawing: the soil hatch of its kind (sand, or gravel
// when the name says so, for non-cohesive soil; clay for cohesive soil; rock), and for a layer of
// unknown kind the alternating patterns 4 and 14 by its index.
int StandSchichtMuster(const STAND_SCHICHT& s, int index);
void ZavBodenprofilGrafik(std::FILE* liste, int n, const STAND_SCHICHT* schichten, double tw, double t, double d,
                          double zMax, double h);
int ZavEigengewichtErdauflast(std::FILE* liste, int ebene, STAND* s, int fehlerListe);  // always 0
void ZavBodenSchichtProtokollTab(std::FILE* liste, int n, const STAND_SCHICHT* schichten, int ebene);
