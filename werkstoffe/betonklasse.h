// Concrete and reinforcing-steel grade records, the built-in grade tables and the material
// formulas that go with them.
//
// Units in all records: stresses and moduli in kN/m², strains as fractions (negative in
// compression), density in kg/m³.
#pragma once

#include <string>

// Concrete class of the new codes.
struct BETONKLASSE {
    std::string Name;      // class name, at most 56 characters
    double fck = 0.0;      // characteristic cylinder strength
    double alpha = 0.0;    // long-term reduction factor
    double eps_c1 = 0.0;   // strain at peak stress of the nonlinear law
    double eps_c1u = 0.0;  // ultimate strain of the nonlinear law
    double eps_c2 = 0.0;   // strain on reaching the strength, parabola-rectangle law
    double eps_c2u = 0.0;  // ultimate strain, parabola-rectangle law
    double n = 0.0;        // exponent of the parabola
    int Leichtbeton = 0;   // 0 normal-weight, 1 lightweight concrete
    double Dichte = 0.0;   // density
    int gueltig = 0;       // 1 when the record has been filled (modulus computed from fck)
    double Ecm = 0.0;      // mean modulus of elasticity

    bool operator==(const BETONKLASSE&) const = default;
};

// Reinforcing steel of the new codes.
struct STAHLKLASSE {
    std::string Name;     // at most 56 characters
    double fyk = 0.0;     // characteristic yield strength
    double ftk = 0.0;     // characteristic tensile strength
    double eps_su = 0.0;  // strain limit used in design
    double Es = 0.0;      // modulus

    bool operator==(const STAHLKLASSE&) const = default;
};

// Concrete of DIN 1045 (7.88).
struct BETON_DIN1045 {
    std::string Name;      // at most 24 characters
    double beta_WN = 0.0;  // nominal strength
    double beta_R = 0.0;   // design strength
    double tau011 = 0.0;
    double tau012 = 0.0;
    double tau02 = 0.0;
    double tau_4 = 0.0;  // allowable bond stress, good bond conditions
    double tau_5 = 0.0;  // allowable bond stress, poor bond conditions
    double E_b = 0.0;    // modulus

    bool operator==(const BETON_DIN1045&) const = default;
};

// Reinforcing steel of DIN 1045 (7.88).
struct STAHL_DIN1045 {
    std::string Name;     // at most 24 characters
    double beta_S = 0.0;  // yield strength
    double eps_s = 0.0;   // steel strain limit
    double Faktor = 0.0;  // grade factor (1.01, 1.3, 1.4)
    double E_s = 0.0;

    bool operator==(const STAHL_DIN1045&) const = default;
};

// Number of concrete classes of the new codes (class index 0 .. 14).
constexpr int BETONKLASSEN_ANZAHL = 15;
// Number of old concrete classes (0 .. 4) and old steel grades (0 .. 2).
constexpr int BETONKLASSEN_ALT_ANZAHL = 5;
constexpr int STAHLKLASSEN_ALT_ANZAHL = 3;

// One row of the concrete class table of the new codes.
struct BetonklassenZeile {
    const char* name;
    const char* nameLeicht;  // empty for the classes without a lightweight form
    double fck;
    double eps_c1;
    double eps_c1u;
    double eps_c2;
    double eps_c2u;
    double n;
};
extern const BetonklassenZeile BetonklassenTabelle[BETONKLASSEN_ANZAHL];

// One row of the old concrete classes (all values in kN/m²).
struct BetonklassenAltZeile {
    const char* name;
    double beta_WN, beta_R, tau011, tau012, tau02, tau_4, tau_5, E_b;
};
extern const BetonklassenAltZeile BetonklassenAltTabelle[BETONKLASSEN_ALT_ANZAHL];

// One row of the old steel grades.
struct StahlklassenAltZeile {
    const char* name;
    double beta_S;
    double zugfestigkeit;  // tensile strength, used by the old-grade form of STAHLKLASSE
    double Faktor;
};
extern const StahlklassenAltZeile StahlklassenAltTabelle[STAHLKLASSEN_ALT_ANZAHL];

// The concrete grade code of material records and files: the codes below BETONGUETE_ERSTE_NEUE name
// the old classes (negative codes count as the first), the next BETONKLASSEN_ANZAHL codes the classes
// of the new codes, every code above is a free definition (BETONGUETE_FREI).
constexpr int BETONGUETE_ERSTE_NEUE = BETONKLASSEN_ALT_ANZAHL;
constexpr int BETONGUETE_ERSTE_FREIE = BETONGUETE_ERSTE_NEUE + BETONKLASSEN_ANZAHL;
enum class BetonguetenArt { Alt, Neu, Frei };
BetonguetenArt BetonguetenArtVon(int guete);
// Index of a new-code class in BetonklassenTabelle, -1 for a code of another kind.
int BetonklassenIndex(int guete);
// Fills the class of a grade code (old class or class of the new codes; leichtbeton and dichte
// count for the new classes only). Returns 0 when it filled the record, 1 for a free definition,
// which leaves the record as it was.
int InitBetonklasseAusGuete(BETONKLASSE* b, int guete, int leichtbeton, double dichte);

// Initialisers (each fills the record passed in).
void InitBetonklasse(BETONKLASSE* b, int index, int leichtbeton, double dichte);
void InitBetonklasseAlt(BETONKLASSE* b, int indexAlt);
void InitStahlklasse(STAHLKLASSE* s, int index);
void InitStahlklasseAlt(STAHLKLASSE* s, int indexAlt);
void InitBetonDIN1045(BETON_DIN1045* b, int indexAlt);
void InitStahlDIN1045(STAHL_DIN1045* s, int indexAlt);
int DefaultBetonDIN1045(BETON_DIN1045* b);
int DefaultStahlDIN1045(STAHL_DIN1045* s);

// Formulas (strengths in kN/m², density in kg/m³).
double Eta1Leichtbeton(double rho);
double FctmBeton(double fck, double rho);
double Fctk005Beton(double fck, double rho);
double Ec0mBeton(double fck);
double EcmBeton(double fck);
double BetaCC(double t, int zementklasse);
double GammaCBeton(double fck, int situation);
double GammaSStahl(int situation);

// Text form of freely defined grades: nested structures of the typed-field data file (the
// module's input or output stream of base/iversdat.h).  0 ok, 1 on a failed field or a newer
// structure version.
int SchreibBetonklasse(const BETONKLASSE* b);
int LiesBetonklasse(BETONKLASSE* b);
int SchreibStahlklasse(const STAHLKLASSE* s);
int LiesStahlklasse(STAHLKLASSE* s);

// Where the material notices and messages go.  art 0: a notice that is printed on standard
// output and also handed to the hook (the message buffer); art 1: a message shown to the user
// (standard output when no hook is set).  The material library registers the dialog toolkit's
// message functions at start-up; null removes the hook.
using MaterialMeldungFn = void (*)(int art, const char* text);
void SetMaterialMeldung(MaterialMeldungFn fn);
MaterialMeldungFn GetMaterialMeldung();
// Hands a text to the hook as described above.
void MaterialMeldung(int art, const char* text);
