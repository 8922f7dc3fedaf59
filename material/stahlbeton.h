// The reinforced-concrete material set of a design: a header with the design code, the partial
// factors and the design options, the concrete and steel entries with their derived design
// values and one EC2 parameter set.  Stresses in MN/m², strains in per mille, density in kg/m³.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nad/inadec2.h"

struct StahlBetonBeton {
    int Guete = 0;  // grade index (material/normwerte.h)
    int Leichtbeton = 0;
    double fck = 0.0;  // DIN 1045 (7.88): beta_WN
    double alpha = 0.0;
    double eps_c = 0.0;  // strain at reaching the strength (eps_c2; eps_c1 for the nonlinear law)
    double eps_cu = 0.0;
    double n = 0.0;  // parabola exponent; factor k of the nonlinear law; 100 or more: block
    double Ec = 0.0;
    double Dichte = 0.0;
    double fctm = 0.0;
    double fcm = 0.0;
    double reserve1[3] = {};
    double phi = 0.0;     // creep coefficient
    double eps_cs = 0.0;  // shrinkage strain (negative)
    int reserveInt[3] = {};
    double reserve2[6] = {};
    std::string Name;  // at most 24 characters
    double fcd = 0.0;  // DIN 1045 (7.88): beta_R
    double eta1 = 0.0;
    double fctk005 = 0.0;
    double reserve3[2] = {};
    int Sargin = 0;  // 1: design values of the nonlinear law
};

struct StahlBetonStahl {
    int Guete = 0;
    double fy = 0.0;
    double fyk = 0.0;
    double ftk = 0.0;
    double reserve1 = 0.0;
    double eps_su = 0.0;
    double eps_yd = 0.0;  // strain at the limit of the compression zone, or at yield
    double Es = 0.0;
    double reserve2 = 0.0;
    std::string Name;  // at most 24 characters
    double fyd = 0.0;
    double ftd = 0.0;
};

struct StahlBeton {
    int Norm = 0;            // 0 DIN 1045 (7.88), 1 new codes
    int DINFachbericht = 0;  // code 2
    int OENORM = 0;          // code 3
    int EC2 = 0;             // code 4
    int Situation = 0;       // 0 persistent and transient, 1 accidental, 2 factors given
    int reserve[2] = {};
    double gamma_c = 0.0;
    double gamma_s = 0.0;
    int Werkstoffgesetz = 0;  // 1 nonlinear, 2 and 3 linear-elastic, 4 no change, else parabola
    double n_Es_Ec = 0.0;
    int nBeton = 0;
    int nStahl = 0;
    std::vector<StahlBetonBeton> Beton;
    std::vector<StahlBetonStahl> Stahl;
    std::unique_ptr<::NAD_EC2> NAD_EC2;
    int Nichtlinear = 0;
    double xi_lim = 0.0;
};

// Design code number of a set: 4 with EC2, else 3 with OENORM, else 2 with DINFachbericht,
// else Norm.
int NormNummer_StahlBeton(const StahlBeton* set);

// 0 done, 1 without a set.
int Make_StahlBeton_Struct(StahlBeton* set, int nBeton, int nStahl);
void Free_StahlBeton_Struct(StahlBeton* set);
void Reset_StahlBeton_Struct(StahlBeton* set);
void Init_StahlBeton_Struct(StahlBeton* set);
void Copy_StahlBeton_Struct(const StahlBeton* quelle, StahlBeton* ziel);
void Copy_StahlBeton_Stahl(const StahlBetonStahl* quelle, StahlBetonStahl* ziel);
// Brings the set's choices into their ranges; always 0.
int Pruefe_StahlBeton_Struct(StahlBeton* set);
// Derives the design values; 1 when a steel's design yield strain exceeded its limit strain by
// more than 0.001 (it is then set to the limit), else 0.
int Berechne_StahlBeton_Struct(StahlBeton* set);
void SetzeWerte_StahlBeton(StahlBeton* set, int art, int stahl, double a, double b, double c, double d, double e,
                           double f, double g);
// Design values of the first concrete entry and of all steel entries.  The values before the
// conversion are kept until Zuruecksetzen_StahlBeton; a further conversion of the same set
// starts again from those kept values.  0 when the values of another set are still kept (or the
// set has no entries to convert), else 1.
int Bemessungswerte_StahlBeton(StahlBeton* set, double gamma_c, double gamma_s, int modus);
// Restores the kept values and derives the set again; 0 when nothing is kept for this set.
int Zuruecksetzen_StahlBeton(StahlBeton* set);

// The EC2 set that sets with the EC2 flag receive (null: the recommended values).  The set must
// outlive its use; it is not owned.
void SetStahlBetonEC2Quelle(const ::NAD_EC2* quelle);
// Back to the initial state: no kept values, no EC2 source (for tests).
void ResetStahlBetonModul();
