// Strength, strain, modulus and partial-factor values of concrete and reinforcing-steel grades per
// design code.  Strengths and moduli in MN/m², strains in per mille (negative in compression),
// densities in kg/m³.
//
// Design codes: 0 DIN 1045 (7.88), 1 DIN 1045-1, 2 DIN-Fachbericht 102, 3 ÖNORM B 4700,
// 4 DIN EN 1992-1-1 (where stated a negative code counts as 4).  Concrete grade index: 0..4 the
// old classes B 15..B 55, 5..19 C12/15..C100/115, 20..29 the ÖNORM classes, 30 and above a free
// grade identified by its fck.  Steel grade index: 0..2 the old grades, 3, 4 BSt 500 (A), (B),
// 5 the glass-fibre bar, 6 the lattice girder, 7, 8 the ÖNORM steels.
#pragma once

struct NAD_EC2;

// Rows of the class table (position p = grade index - 5).
constexpr int NORM_KLASSEN_ANZAHL = 25;
struct NormKlasse {
    const char* name;
    double fck;
    double eps_c2, eps_cu2, eps_c3, eps_cu3, eps_c1, eps_c1u, n;
    double E_oenorm, fctm_oenorm;
};
extern const NormKlasse NormKlassenTabelle[NORM_KLASSEN_ANZAHL];

// Names of the entries of a material set (each begins with a blank): concrete grades 0..29 and
// steel grades 0..8.
const char* BetonGueteName(int index);  // " frei" for 30 and above, "" for a negative index
const char* StahlGueteName(int index);  // " frei" for 9 and above, "" for a negative index

void GammaFaktorenNorm(int code, double fck, int situation, double* gamma_c, double* gamma_s, const NAD_EC2* ec2);
double GammaFaktorHochfest(int situation, double fck, double gamma_c);
double TauRdBetonklasse(int index, double fck);
double FckBetonklasse(int code, int index);
// Row of the class table for fck: the class of that strength (to 0.001), else the first above it,
// else the last row.
int KlassenPosition(double fck);
// The same in the six classes of the old code (index 5 above them all).
int AltKlassenIndex(double fck);
double AlphaI_Norm(int code, double fcm);
double Fcm_Norm(int code, double fck, double dichte);
double EpsC2_Norm(int code, int index, double fck, double dichte, double* eps_cu2);
double EpsC3_Norm(int code, int index, double fck, double dichte, double* eps_cu3);
double EpsC1_Norm(int code, int index, double fck, double dichte, double* eps_c1u);
double Ecm_Norm(int code, int index, double fck, double dichte, double* E0);
double Ec0m_Norm(int code, int index, double fck, double dichte);
double SarginK_Norm(int code, int index, double fck, double dichte, double f, double E);
double Fctm_Norm(int code, int index, double fck, double dichte, double wert);
double Fctm1575_Norm(int code, int index, double fck, double dichte, double wert);
double N_Norm(int code, int index, double fck);
double Grenzwert_Norm(int code, int flag);
double Fyk_Stahlsorte(int index);
double Ftk_Stahlsorte(int index, double fy, double* eps_su);
double Es_Stahlsorte(int index);
double StbWert24(int flag, int flag2, double x);
