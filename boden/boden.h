// Soil layers and the soil profile, the safety factors of the soil checks after DIN 1054 (11.76)
// and DIN 1054 (1.05), their sections of the typed-field data file, the column descriptions and
// the data side of the soil-layer table, their list output, and the small functions on layered
// profiles and on eccentrically loaded bases.
//
// Units as stored: lengths m, unit weights kN/m³, strengths and moduli kN/m², k_s kN/m³, angles in
// degrees.  The table and the lists show q_c, q_u, E_s, E_m in MN/m² and k_s in MN/m³.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Soil layer and soil profile.
// ---------------------------------------------------------------------------------------------

// Soil types.
constexpr int BODEN_NICHTBINDIG = 0;
constexpr int BODEN_BINDIG = 1;
constexpr int BODEN_FELSIG = 2;

// The numeric values of a layer, d .. K_pch: plain data, so that a table row can carry them.
struct BODEN_SCHICHT_WERTE {
    double d = 0.0;                   // thickness
    double Gamma = 0.0;               // unit weight
    double GammaS = 0.0;              // unit weight under buoyancy
    double Phi = 0.0;                 // friction angle
    double c = 0.0;                   // cohesion
    double cu = 0.0;                  // shear strength of the undrained soil
    double qc = 0.0;                  // mean cone resistance
    double qu = 0.0;                  // uniaxial compressive strength
    double qbk[3] = {0.0, 0.0, 0.0};  // pile tip resistances
    double qskSsgStern = 0.0;         // skin friction at mobilisation of the failure state
    double qskSsg = 0.0;              // skin friction at the limit settlement
    int EModus = 0;                   // 1 E_s typed (E_m derived), 2 E_m typed; 0 in records no table wrote
    double EsO = 0.0, EsU = 0.0;      // constrained modulus top / bottom
    double Kappa = 1.0;               // E_m = E_s / kappa
    double EmO = 0.0, EmU = 0.0;      // mean compression modulus top / bottom
    double ksO = 0.0, ksU = 0.0;      // modulus of subgrade reaction top / bottom
    int EigenDeltaA = 0;
    double DeltaA = 0.0;
    double fA = 0.0;
    int EigenDeltaP = 0;
    double DeltaP = 0.0;
    double fP = 0.0;
    int EigenKagh = 0, EigenKach = 0;
    double Kagh = 0.0, Kach = 0.0;
    int EigenKpgh = 0, EigenKpch = 0;
    double Kpgh = 0.0, Kpch = 0.0;
};

struct BODEN_SCHICHT : BODEN_SCHICHT_WERTE {
    int Reserviert = 0;    // not used, not copied, not stored
    int Typ = 0;           // 0 nicht bindig, 1 bindig, 2 felsig
    std::string Name;      // designation
    std::string KurzName;  // short designation
};

constexpr int BODEN_SPALTEN = 31;

struct BODEN_PROFIL {
    double Oberkante = 0.0;                    // depth of the top of the first layer
    int Anzahl = 0;                            // number of layers
    std::vector<BODEN_SCHICHT> Schicht;        // top layer first; holds at least Anzahl records
    std::array<int, BODEN_SPALTEN> Spalten{};  // shown columns of the layer table (memory only)
    int Einstellung1 = 0;
    double Einstellung2 = 0.0;
    double Einstellung3 = 19.0;
    int Einstellung4 = 0;
    double Einstellung5 = 100.0;
    double Einstellung6 = 100.0;
    int Einstellung7 = 1;
};

void InitBODEN_SCHICHT(BODEN_SCHICHT* s);
// n <= 0: empty array; else n default layers named "Schicht 0", "Schicht 1", ...
void InitAllocBODEN_SCHICHT(int n, std::vector<BODEN_SCHICHT>* out);
void InitBODEN_PROFIL(BODEN_PROFIL* p);
void CopyBODEN_SCHICHT(BODEN_SCHICHT* ziel, const BODEN_SCHICHT* quelle);
// Copies everything but the shown-column flags of the destination.
void CopyBODEN_PROFIL(BODEN_PROFIL* ziel, const BODEN_PROFIL* quelle);
void DestroyBODEN_PROFIL(BODEN_PROFIL* p);

BODEN_SCHICHT* PresetBODEN_SCHICHT_Ton(BODEN_SCHICHT* s);
BODEN_SCHICHT* PresetBODEN_SCHICHT_Sand1(BODEN_SCHICHT* s);
BODEN_SCHICHT* PresetBODEN_SCHICHT_Sand2(BODEN_SCHICHT* s);
BODEN_SCHICHT* PresetBODEN_SCHICHT_Sand3(BODEN_SCHICHT* s);
BODEN_SCHICHT* PresetBODEN_SCHICHT_Sand1b(BODEN_SCHICHT* s);
BODEN_SCHICHT* PresetBODEN_SCHICHT_Ton2(BODEN_SCHICHT* s);
BODEN_SCHICHT* PresetBODEN_SCHICHT_Sand2b(BODEN_SCHICHT* s);

// Layer section (structure version 1.17) and profile section (1.12) of the typed-field data file,
// on the current input / output stream.  0 success, 1 failure.
constexpr double BODEN_SCHICHT_VERSION = 1.17;
constexpr double BODEN_PROFIL_VERSION = 1.12;
int SchreibBODEN_SCHICHT(int n, const BODEN_SCHICHT* schichten);
int LiesBODEN_SCHICHT(int n, BODEN_SCHICHT* schichten);
int SchreibBODEN_PROFIL(int n, const BODEN_PROFIL* profile);
int LiesBODEN_PROFIL(int n, BODEN_PROFIL* profile);

// ---------------------------------------------------------------------------------------------
// Safety factors.
// ---------------------------------------------------------------------------------------------

// Partial safety factors after DIN 1054 (1.05).  Rows 1 to 11 are E[0..10], rows 12 to 23 are
// R[0..11]; the second index is the load case LF 1 .. LF 3.
struct BODEN_GAMMA {
    double E[11][3] = {};
    double GZ2_G = 1.0;
    double GZ2_Q = 1.0;
    double R[12][3] = {};
    int Flags = 0;  // groups shown (not stored)
};

constexpr int BODEN_GAMMA_GZ1A = 1;
constexpr int BODEN_GAMMA_GZ1B = 2;
constexpr int BODEN_GAMMA_GZ1C = 4;
constexpr int BODEN_GAMMA_GZ2 = 8;
constexpr int BODEN_GAMMA_OHNE_PFAEHLE = 0x200;
constexpr int BODEN_GAMMA_OHNE_ANKER = 0x400;
constexpr int BODEN_GAMMA_FLAGS_PROJEKT = 1546;

// Global safety factors after DIN 1054 (11.76): nine rows of LF 1 .. LF 3.
struct BODEN_SICHERHEIT_GLOBAL {
    double Wert[9][3] = {};
};

// The standard values.
const BODEN_GAMMA& StandardBODEN_GAMMA();
const BODEN_SICHERHEIT_GLOBAL& StandardBODEN_SICHERHEIT_GLOBAL();

BODEN_GAMMA* InitBODEN_GAMMA(BODEN_GAMMA* g, int einwirkung, int widerstand, int flags);
void CopyBODEN_GAMMA(BODEN_GAMMA* ziel, const BODEN_GAMMA* quelle);
int VergleichBODEN_GAMMA_E(const BODEN_GAMMA* g);  // 1 when every action-side value is standard
int VergleichBODEN_GAMMA_R(const BODEN_GAMMA* g);  // the same for rows 12 to 23
void InitBODEN_SICHERHEIT_GLOBAL(BODEN_SICHERHEIT_GLOBAL* s);
void CopyBODEN_SICHERHEIT_GLOBAL(BODEN_SICHERHEIT_GLOBAL* ziel, const BODEN_SICHERHEIT_GLOBAL* quelle);

constexpr double BODEN_GAMMA_VERSION = 1.3;
constexpr double BODEN_SICHERHEIT_GLOBAL_VERSION = 1.0;
// Sections of the typed-field data file on the current stream: 0 success, 1 failure (also for a
// null record).
int SchreibBODEN_GAMMA(const BODEN_GAMMA* g);
int LiesBODEN_GAMMA(BODEN_GAMMA* g);
int SchreibBODEN_SICHERHEIT_GLOBAL(const BODEN_SICHERHEIT_GLOBAL* s);
int LiesBODEN_SICHERHEIT_GLOBAL(BODEN_SICHERHEIT_GLOBAL* s);

// Data-side checks of the safety-factor sheet: a factor must be positive (they are divisors of the
// checks).  Returns 0 when every factor of the record is positive; otherwise 1 after the message
// "<name> darf den Wert 0.01 nicht unterschreiten" for the first offending factor, which is set to
// that minimum.
constexpr double BODEN_FAKTOR_MIN = 0.01;
int PruefeBODEN_GAMMA(BODEN_GAMMA* g);
int PruefeBODEN_SICHERHEIT_GLOBAL(BODEN_SICHERHEIT_GLOBAL* s);

// Data side of the safety-factor sheet.  Page heights in pixels from the flag word: resistance
// page 380 with GZ 1B (else 120), less 100 without piles, less 70 without anchors, plus 170 with
// GZ 1C; action page 120 plus 130 (GZ 1A), 115 (GZ 1B), 70 (GZ 1C), 70 (GZ 2).  The sheet is as
// high as the larger page; the global page is 350 high.
int SeitenHoeheBODEN_GAMMA_E(int flags);
int SeitenHoeheBODEN_GAMMA_R(int flags);
int SheetHoeheSicherheitsbeiwerte(const BODEN_GAMMA* g, int konzept);
// A field is drawn red when its value differs from the standard value at all (the restore link
// compares after rounding to 2 decimals): 1 = red, 0 = standard value or a row or load case
// outside the record.
int RotBODEN_GAMMA_E(const BODEN_GAMMA* g, int zeile, int lf);  // rows 1 .. 11; row 0: GZ 2 (lf 0 G, 1 Q)
int RotBODEN_GAMMA_R(const BODEN_GAMMA* g, int zeile, int lf);  // rows 12 .. 23
int RotBODEN_SICHERHEIT_GLOBAL(const BODEN_SICHERHEIT_GLOBAL* s, int zeile, int lf);  // rows 1 .. 9

// One editing of the safety factors: the records as they were when the sheet opened, restored on
// cancel.
struct SICHERHEITSBEIWERTE_BEARBEITUNG {
    BODEN_SICHERHEIT_GLOBAL* Global = nullptr;
    BODEN_GAMMA* Gamma = nullptr;
    BODEN_SICHERHEIT_GLOBAL SicherungGlobal;
    BODEN_GAMMA SicherungGamma;
    int Konzept = 0;
};
// 0 when nothing is to be shown (concept 0 without a global record), else 1.
int SicherheitsbeiwerteBeginnen(SICHERHEITSBEIWERTE_BEARBEITUNG* b, BODEN_SICHERHEIT_GLOBAL* global, BODEN_GAMMA* gamma,
                                int konzept);
// The restore links: one side back to its standard values, the flag word kept.
void SicherheitsbeiwerteStandardE(SICHERHEITSBEIWERTE_BEARBEITUNG* b);
void SicherheitsbeiwerteStandardR(SICHERHEITSBEIWERTE_BEARBEITUNG* b);
// End of the editing: confirmed (1) checks the factors (PruefeBODEN_*), cancelled (0) puts both
// records back.  Returns the result.
int SicherheitsbeiwerteBeenden(SICHERHEITSBEIWERTE_BEARBEITUNG* b, int bestaetigt);

// ---------------------------------------------------------------------------------------------
// Column descriptions and the data side of the soil-layer table.
// ---------------------------------------------------------------------------------------------

struct BODEN_SPALTE {
    std::string Symbol;   // at most 29 characters
    std::string Index;    // at most 14
    std::string Einheit;  // at most 14
    std::string Text;     // at most 99
};

// Fills the 31 column descriptions; partner-dependent texts follow the flags.
void InitSpalten_BODEN_SCHICHT(const int* flags);
const BODEN_SPALTE& Spalte_BODEN_SCHICHT(int spalte);
void SetSpaltenSymbol_BODEN_SCHICHT(int spalte, const char* text);
void SetSpaltenIndex_BODEN_SCHICHT(int spalte, const char* text);
void SetSpaltenEinheit_BODEN_SCHICHT(int spalte, const char* text);
void SetSpaltenText_BODEN_SCHICHT(int spalte, const char* text);
// Character widths of the fields back to their start values.
void ResetSpaltenBreiten_BODEN_SCHICHT();
int SpaltenZeichen_BODEN_SCHICHT(int spalte);  // character width of the column's field; 0 outside 0 .. 30
// The current columns: the profile's flags, or with a selection the entries set in both.
std::array<int, BODEN_SPALTEN> AktuelleSpalten_BODEN_SCHICHT(const BODEN_PROFIL* p, const int* auswahl);
// Layout in pixels; returns the total width (the type column counted as 142).  x of a hidden
// column is -1000.
int _SpaltenLayout_BODEN_SCHICHT(const int* flags);
int SpaltenLayout_BODEN_SCHICHT(const int* flags);  // the same, the total width
int SpaltenX_BODEN_SCHICHT(int spalte);             // x of the last layout; -1000 outside 0 .. 30
int SpaltenBreite_BODEN_SCHICHT(int spalte);        // width of the last layout; 0 outside 0 .. 30
// Width of the type list field in pixels, as the dialog measured it (default 120).
void SetTypListenBreite_BODEN_SCHICHT(int pixel);
// Width of the name column in pixels (167, or more where the names' fields need it, as the dialog
// measured them; the column advances 3 more), and the width set.
void SetNamenBreite_BODEN_SCHICHT(int pixel);
int NamenBreite_BODEN_SCHICHT();

// One row of the layer table.  The table keeps its rows as raw bytes, so the record is plain
// data: the texts are blank-padded, zero-terminated character arrays.
constexpr int BODEN_ZEILE_NAME = 19;           // characters of the name field: shorter names are padded
constexpr int BODEN_ZEILE_NAME_MAX = 4000;     // characters of a name a row holds whole (and takes typed)
constexpr int BODEN_ZEILE_NAME_SICHTBAR = 49;  // characters of a name its field shows (the rest scrolls)
constexpr int BODEN_ZEILE_KURZNAME = 4;        // characters of the short name in a row
struct BODEN_SCHICHT_ZEILE {
    int Nr = 0;
    // Padded with blanks to 19 characters, a longer name whole; one byte more than the longest
    // name, so that the field takes a character beyond it, which the row then refuses.
    char Name[BODEN_ZEILE_NAME_MAX + 2] = {};
    char KurzName[8] = {};  // padded to 4 characters
    int Typ = 0;
    BODEN_SCHICHT_WERTE Werte;  // q_c, q_u, E_s, E_m in MN/m², k_s in MN/m³
    int Bindig = 0, NichtBindig = 0, Felsig = 0;
};
static_assert(std::is_trivially_copyable_v<BODEN_SCHICHT_ZEILE>);

// The template of a new row.
BODEN_SCHICHT_ZEILE NeueZeile_BODEN_SCHICHT();
// Pads the row's name and short name with blanks to their full 19 and 4 characters again (a
// longer name stays as it is).
void NamenAuffuellen_BODEN_SCHICHT(BODEN_SCHICHT_ZEILE* z);
// The rows of the profile's layers (units changed, names padded, a name longer than a row holds
// and the short name cut).
std::vector<BODEN_SCHICHT_ZEILE> SetValues_BODEN_SCHICHT(const BODEN_PROFIL* p);
// The derived moduli and activity flags of a row as the row editor shows them: the soil-type
// flags; in mode 1 (E_s typed) E_m = E_s / kappa, in mode 2 E_s = kappa * E_m, when columns 16, 18
// and 19 are all shown.  A kappa of 0 or less derives nothing and gives 1 after the message
// "Kappa darf den Wert 0.01 nicht unterschreiten" (kappa is then set to that minimum).
int AktualisiereZeile_BODEN_SCHICHT(BODEN_SCHICHT_ZEILE* z, const int* flags);
// Earth-pressure coefficients of columns 27 to 30 limited to 0 .. 50 with the range messages;
// 0 when nothing had to be limited.
int PruefeZeile_BODEN_SCHICHT(BODEN_SCHICHT_ZEILE* z);
// The range of a layer's thickness d where it is typed in the layer table, m.
constexpr double BODEN_DICKE_MIN = 0.01;
constexpr double BODEN_DICKE_MAX = 999.99;
// Takes the rows back into the profile.  1 after "Es muß mindestens eine Schicht beschrieben
// werden" when there are none, or after the refusal of a row whose thickness rounds to 0.00 m or
// less while the thickness column is shown (profile unchanged); else 0.  Without rebuild only as many rows as
// the profile has layers are written.
int GetValues_BODEN_SCHICHT(const std::vector<BODEN_SCHICHT_ZEILE>& zeilen, int neu, BODEN_PROFIL* p,
                            const int* auswahl);
// Row operations of the table.
void ZeileEinfuegen_BODEN_SCHICHT(std::vector<BODEN_SCHICHT_ZEILE>* zeilen, int vor);
void ZeileAnhaengen_BODEN_SCHICHT(std::vector<BODEN_SCHICHT_ZEILE>* zeilen);
void ZeileLoeschen_BODEN_SCHICHT(std::vector<BODEN_SCHICHT_ZEILE>* zeilen, int index);
// Copies the chosen columns from rows of b into the rows of a with the same row number.
void KopiereSpalten_BODEN_SCHICHT(std::vector<BODEN_SCHICHT_ZEILE>* a, const std::vector<BODEN_SCHICHT_ZEILE>& b,
                                  const int* wahl);

// ---------------------------------------------------------------------------------------------
// List output.
// ---------------------------------------------------------------------------------------------

void Zav_BODEN_GAMMA_E(std::FILE* liste, int ebene, const BODEN_GAMMA* g);
void Zav_BODEN_GAMMA_R(std::FILE* liste, int ebene, const BODEN_GAMMA* g);
void Zav_BODEN_PROFIL_SCHICHTEN(std::FILE* liste, const BODEN_PROFIL* p, const int* auswahl);

// ---------------------------------------------------------------------------------------------
// Profile functions.
// ---------------------------------------------------------------------------------------------

// Thickness-weighted mean of the values over [b, b + a]; a <= 0: the value at depth b.  The last
// entry reaches down without end.
double BPSchichtMittel_cal(double a, double b, int n, const double* dicken, const double* werte);
// Reduced rectangle of an eccentric load; returns the reduced area.
double BPFlaecheRechteck_cal(double N, double M1, double M2, double seite1, double seite2, double* red1, double* red2);
// Reduced circle; the reduced radius is not below 0.
double BPFlaecheKreis_cal(double N, double M1, double M2, double radius, double* redRadius);
// Soil kind of the whole profile: the kind (0 nicht bindig, 1 bindig, 2 felsig) all layers share,
// 3 when they differ, -1 without layers or with a layer of unknown kind.
int BPBodenart(const BODEN_PROFIL* p);
const BODEN_SCHICHT* BPSchichtInTiefe(const BODEN_PROFIL* p, double z1, double z2);
double BPSchichtOberkante(const BODEN_PROFIL* p, const BODEN_SCHICHT* s);
double BPSchichtUnterkante(const BODEN_PROFIL* p, const BODEN_SCHICHT* s);
double BPGamma_cal(const BODEN_PROFIL* p, double oben, double unten, double tw);

// Module state (column descriptions, layout, list literature) back to the start (for tests).
void ResetBodenState();
