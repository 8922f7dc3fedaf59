// List output of the punching check after DIN 1045-1: the blocks of the critical perimeter, the
// design shear force and the factor beta.
#pragma once
#include <cstdio>
#include <string>

#include "durchst/durchst1.h"

// Shared state of the DIN 1045-1 punching list blocks, set by the section writer for each case.
struct DurchstListeZustand {
    std::string Abmessung;  // suffix of the load-area dimensions: "", ",cal", ",in", ",ex"
    std::string Hoehe;      // suffix of d_m: "", ",in", ",ex"
    std::string Fall;       // case label behind block headings: "", "(intern)", "(extern)"
};
DurchstListeZustand& DurchstListe();
void DurchstListeZuruecksetzen();

// Cited documents of the blocks.
extern const char* const kDurchstZitatBetaAufsatz;
extern const char* const kDurchstZitatBK2004;
extern const char* const kDurchstZitatHeft525;

// Length line of one check section; kind is the kind of load area of the result, name the
// subscript of u, distance the text of the distance from the load area.
void ZavRundschnittLaenge(FILE* list, const DQM* problem, const DQM_SCHNITT* section, int kind, const char* name,
                          const char* distance, int showLimits);
// Factor beta from the eccentricity of the column load (written when the beta method is 2; the
// caller decides).
void ZavBeiwertBeta(FILE* list, const DQM* problem, const DQM_LAST* loads, const DQM_ERGEBNIS_NEU* record);
// Critical perimeter (compact footing, u_crit, u_crit,red), design shear force, load transfer to
// the intermediate regions and the punching load per metre.
void ZavKritischerRundschnitt(FILE* list, const DQM* problem, const DQM_LAST* loads, const DQM_OPTION* options,
                              const DQM_ERGEBNIS_NEU* record);
// Punching resistance without punching reinforcement (v_Rd,ct, and its increase for a compact
// footing).
void ZavTragfaehigkeitOhneBewehrung(FILE* list, const DQM* problem, const DQM_OPTION* options, const DQM_LAST* loads,
                                    const DQM_ERGEBNIS_NEU* record);

// Punching reinforcement blocks.
// Table of the stirrup rows with footnotes and the notes on the outer perimeter (with one row the
// next row section, rowSections[1], is read as well); 13.0 when the
// dynamic columns are shown, else 11.0.
double ZavBuegelreihen(FILE* list, int rows, const DQM_SCHNITT* rowSections, double dsUsed, int legs, double dm,
                       int outerState, int plateKind);
// Check of the outer perimeter beyond the reinforced zone: 1 when v_Ed,a exceeds v_Rd,ct,a.
int ZavAeussererRundschnitt(FILE* list, const DQM* problem, const DQM_SCHNITT* outer, int kind, int rows, double vRdcta,
                            const DQM_ERGEBNIS_NEU* record);
void ZavVRdMax(FILE* list, double vRdmax);
// Design of bent-up bars in the section at 0.5 d_m; always 0.
int ZavSchraegstaebe(FILE* list, const DQM* problem, const DQM_OPTION* options, const DQM_SCHNITT* section, int kind,
                     double rhoWmin, double dsLimit, double dsUsed);
// Bar-diameter line of stirrups (limit 0.05 d_m); diameters in m.
void ZavStabdurchmesser(FILE* list, double dsMaxOption, double dsLimit, double dsUsed);
// Minimum ratio of the punching reinforcement with its legend entries.
void ZavMindestbewehrungsgrad(FILE* list, int lightweight, int, int, double rhoWmin);

// The verdict of a punching check that fails: "⇒ text" bold as the last line of the check (the
// words of the lists' other verdicts).
void ZavDurchstanzNichtEingehalten(FILE* list, const char* text);

// Section of one punching case after DIN 1045-1: drawing, critical perimeter, resistance,
// verdict, required reinforcement and the closing notes. result is the first record of the case.
// The summary's point of a check that fails (it ends with its verdict); empty when it holds.
std::string ZavDurchstanzenDIN1045neu(FILE* list, double margin, const DQM* problem, const DQM_LAST* loads,
                                      const DQM_OPTION* options, const DQM_ERGEBNIS_NEU* result);
