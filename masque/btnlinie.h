// Stress-strain lines of the general cross-section: record, life, predefined lines, strain
// limits and the builder of the piece list that the integration evaluates.
// Stresses in kN/m², strains in permille, compression negative.
#pragma once

#include <cstdint>
#include <string>

#include "masque/btntypen.h"

// Class descriptor of the objects of the cross-section model.
struct BTN_Klasse {
    const char* name;
    const char* kennung;
    int nummer;
};

extern const BTN_Klasse BTN_Klasse_Linie;
extern const BTN_Klasse BTN_Klasse_Knoten;
extern const BTN_Klasse BTN_Klasse_Kante;
extern const BTN_Klasse BTN_Klasse_Gruppe;
extern const BTN_Klasse BTN_Klasse_Querschnitt;

// Common header of every object of the model.
struct BTN_Kopf {
    const BTN_Klasse* klasse = nullptr;
    int id = 0;
    int nummer = 0;
    int referenzen = 0;
};

// The ten parameters of a line, one block in this order.
struct BTN_Linienparameter {
    double betaD = 0.0;
    double betaZ = 0.0;
    double epsD = 0.0;
    double epsZ = 0.0;
    double epsu = 0.0;
    double epsV = 0.0;
    double exponent = 0.0;
    double steigung = 0.0;
    double kappaV = 0.0;
    double alphaV = 0.0;
};

// One piece of the law; stress sigma0 + q f(h (eps - eps_ref)) by art.
struct Abschnitt {
    double eps_ref = 0.0;
    double eps_bis = 0.0;
    double sprung_sigma = 0.0;
    double sprung_steigung = 0.0;
    double sigma0 = 0.0;
    double q = 0.0;
    double h = 1.0;
    double potenz = 0.0;
    int art = -1;
};

inline constexpr int BTN_MAX_ABSCHNITTE = 10;

// Options of the piece builder (held by the section).
struct BTN_Optionen {
    int flags = 0;
    double faktor = 0.0;
};

inline constexpr uint32_t BTN_LINIE_EXTERN = 1u << 15;
inline constexpr uint32_t BTN_LINIE_VERWEIS = 1u << 23;

struct Spannungsdehnungslinie {
    BTN_Kopf kopf;
    uint32_t flags = 0;
    std::string name;
    BTN_Linienparameter p;
    Spannungsdehnungslinie* verweis = nullptr;
    double faktor = -1.0;
    int verweis_nummer = 0;
    BTN_Dehnungsebene zustand;
    BTN_Dehnungsebene vordehnung;
    int anzahl_abschnitte = 0;
    Abschnitt abschnitte[BTN_MAX_ABSCHNITTE];

    // The line's kind (low bits of flags) and its law number (bits 24..31).
    int typ() const { return static_cast<int>(flags & 0x7fffu); }
    int fkt() const { return static_cast<int>((flags >> 24) & 0xffu); }
};

Spannungsdehnungslinie* Create_BTN_Spannungsdehnungslinie(int id, uint32_t flags, const char* name,
                                                          const double* parameter);
void Destroy_BTN_Spannungsdehnungslinie(Spannungsdehnungslinie* linie);
// Set, Link and Abschnitte return 1 when done and 0 when an argument is missing or no piece list
// could be built.
int Set_BTN_Spannungsdehnungslinie(Spannungsdehnungslinie* linie, const Spannungsdehnungslinie* quelle);
Spannungsdehnungslinie* Copy_BTN_Spannungsdehnungslinie(const Spannungsdehnungslinie* linie);
int Link_BTN_Spannungsdehnungslinie(Spannungsdehnungslinie* linie, Spannungsdehnungslinie* andere, double faktor);
const Spannungsdehnungslinie* Suche_BTN_Spannungsdehnungslinie(const char* name);
// Strain limits of a line: 2 for a steel-like line (limits ±epsu), 1 for a concrete-like one (max
// unbounded), 0 when an argument is missing.
int Grenzdehnungen_BTN_Spannungsdehnungslinie(const Spannungsdehnungslinie* linie, double* min, double* max);
int Calc_BTN_Spannungsdehnungslinie_Abschnitte(Spannungsdehnungslinie* linie, const BTN_Optionen* optionen);

// True for a steel-like line (typ 2, or a typ other than 1 and 2 with epsu >= 0).
bool BTN_Linie_Stahlartig(const Spannungsdehnungslinie* linie);

// Stress and tangent of one piece at a strain (the table of laws); false for a piece that
// carries nothing.
bool BTN_Abschnitt_Werte(const Abschnitt& a, double eps, double* sigma, double* tangente);
// Index of the piece of a strain: the first whose eps_bis is not below it; -1 above the last.
int BTN_Abschnitt_Index(const Spannungsdehnungslinie* linie, double eps);
