// Shear design core: the design record, the single entry and the small shear operations.
//
// Units throughout: lengths cm, forces kN, moments kNm, stresses MN/m², reinforcement per length
// cm²/m, single areas cm², angles degrees.  A result that was not computed holds -1.0.
// Compression is negative.
#pragma once

#include "concrete/schubmat.h"

// Status bits of the shear design.
enum : int {
    SCHUB_FEHLER = 0x1,   // the design failed: with 0x8, 0x20, 0x40, 0x80 or a joint beyond its resistance
    SCHUB_MINDEST = 0x2,  // new codes: minimum reinforcement governs; DIN 1045 (7.88): compression, no neutral axis
    SCHUB_ZUG = 0x4,      // no neutral axis, axial tension
    SCHUB_UEBERSCHRITTEN = 0x8,  // shear resistance exceeded
    SCHUB_TORSION_FREI = 0x10,   // no torsion design needed
    SCHUB_TORSION = 0x20,        // torsion resistance exceeded / impossible
    SCHUB_INTERAKTION = 0x40,    // combined shear and torsion exceeded
    SCHUB_GURT = 0x80,           // flange strut exceeded
    SCHUB_PLATTE_RHO = 0x100,
    SCHUB_STEILER = 0x200,
    SCHUB_KEIN_MINDEST = 0x400,
    SCHUB_FUGE_BEW = 0x800,
    SCHUB_FUGE_2001 = 0x1000,
    SCHUB_UNGERISSEN_TEIL = 0x2000,
    SCHUB_UNGERISSEN_TORSION = 0x4000,
    SCHUB_UNGERISSEN = 0x8000,
    SCHUB_VMIN = 0x10000,
    SCHUB_VORH = 0x20000,
    SCHUB_FUGE_VRDMAX = 0x40000,
};

struct SCHUBBEMESSUNG {
    // Section.
    int Querschnitt = 0;              // 0 rectangle, 1 T, 2 I, 3 circle/annulus, 4 box
    double b = 0;                     // web width
    double bf1 = 0;                   // (first) flange width
    double bf2 = 0;                   // second flange width
    double h = 0;                     // height (circle: diameter)
    double hf1 = 0;                   // T, I: first flange depth; circle: outer radius
    double hf2 = 0;                   // I: second flange depth; circle: inner radius
    double xi = 0;                    // x/d (0 = not given)
    double zeta = 0;                  // z/d (outside 0.001 .. 0.999: not given)
    double d = 0;                     // effective depth
    double A = 0;                     // area [cm²]
    double I = 0;                     // second moment [cm⁴]
    double zs = 0;                    // centroid from the top face
    double ao = 0, au = 0;            // reinforcement centroids from the faces
    double t[4] = {};                 // box walls: two webs, top and bottom flange
    double cvl = 0;                   // cover of the longitudinal reinforcement
    double Anteil1 = 0, Anteil2 = 0;  // flange shares of the tension reinforcement (negative: automatic)
    double alpha = 90.0;              // inclination of the shear reinforcement
    double sigma_s = 300.0;           // steel stress for the ÖNORM B 4700 strut limits
    double As2 = 0;                   // compression reinforcement [cm²]
    // Actions.
    double N = 0, M = 0;
    double Asl = 0;  // new codes: tension reinforcement [cm²]; DIN 1045 (7.88): force factor, then lever arm
    double V = 0, V2 = 0, Vred = 0, T = 0;
    double a_v = 0;                  // length of the flange force change [m]
    double dM = 0;                   // moment change over that length [kNm]
    double asw_vorh = 0;             // provided shear reinforcement [cm²/m]
    StahlBeton* Material = nullptr;  // not owned
    // Options.
    int Bauteil = 0;     // 0 beam, > 0 slab
    int StahlGuete = 0;  // 0 .. 9
    int Option = 0;      // DIN 1045 (7.88): coverage; new codes: minimum reinforcement
    int Ungerissen = 0;
    int Winkel = 0;    // new codes: strut angle; DIN 1045 (7.88): slab factor choice
    int Variante = 0;  // < 0 principal compressive stress check
    int NullinieD = 0;
    int MinWiderstand = 1;
    int Fuge = 0;  // new codes: joint; DIN 1045 (7.88): no first shear zone
    int Rauigkeit = 2;
    int FugeWinkel = 0;
    int FugeErmuedung = 0;
    double beta = 1.0;
    double FugeN = 0;
    double FugeB = 0;
    double Buegelwirkung = 1.0;
    double HauptFaktor = 1.0;
    // Results.
    double asw[3] = {};    // web, flange 1, flange 2
    double asT[3] = {};    // torsion stirrups
    double AslT[3] = {};   // torsion longitudinal reinforcement
    double tau0[3] = {};   // DIN 1045 (7.88) tau0; new codes: V_Rd,ct, flange struts
    double tau[3] = {};    // DIN 1045 (7.88) tau; new codes: rho_l [%], cot theta_f
    double sigmaMass = 0;  // decisive stress / Delta F_td / principal compressive stress
    double Grenze = 0;     // zone limit / V_Rd,max / admissible stress
    double theta = 0;
    double z = 0;
    double asw_min = 0;
    double asw_vorMin = 0;
    double tauT[3] = {};  // torsional stresses; new codes: V incl. torsion, flange shear
    double TRdmax = 0;
    double Ausnutzung[3] = {};
    double t_eff = 0;
    double zT = 0;
    double fctd = 0;
    int Schubbereich[3] = {};
    double vEdFuge = 0, vRdctFuge = 0, thetaFuge = 0, asFuge = 0, vRdmaxFuge = 0, zFuge = 0;
    int FugeBereich = 0;
};

void InitSCHUBBEMESSUNG(SCHUBBEMESSUNG* s);

// Single entry: code switch non-zero for DIN 1045-1 and the Eurocode variants, 0 for DIN 1045 (7.88).
// Returns the status bits above (0: designed without remark); missing or unusable input gives 1
// with 8 for a shear force, 0x20 for a torsional moment and 0x40 for both.  A negative Variante
// returns the result of HauptdruckspannungNachweis.
int SchubBemQuerschnitt(int neueNorm, SCHUBBEMESSUNG* s);

// The rule sets (called by the entry after its input checks), returning the status bits above.
// SchubBemNeu gives 0x29 for a steel grade outside 0 .. 9 and for a section without web width or
// lever arm; SchubBemAlt refuses unknown grades and negative member kinds like the entry refuses
// missing input.
int SchubBemNeu(SCHUBBEMESSUNG* s);
int SchubBemAlt(SCHUBBEMESSUNG* s);
// Principal compressive stress against its admissible value: 0 held (within 0.01 above it the
// stress is set to the limit), 9 exceeded.
int HauptdruckspannungNachweis(SCHUBBEMESSUNG* s);

// Small operations.
void TorsionsbeiwerteRechteck(double a, double b, double* WT, double* IT);
double MindestbuegelStuetze(double dsl, int grossStab, double b, double h, int art, double laenge);
double MindestSchubbewehrungsgrad(int normArt, double fck, double fctm, double fyk, const NAD_EC2* ec2);
// Yield strength of the shear reinforcement [MN/m²] by the record's grade field (design value;
// fywk receives the characteristic one).  -1 for a grade outside 0 .. 9.
double SchubFywd(const SCHUBBEMESSUNG* s, double* fywk);
// Shear resistance of an unreinforced, uncracked section (no longitudinal reinforcement): 0 the
// whole height is uncracked, 8192 only the part above the neutral axis, 9 cracked or reinforced.
int VRdctUngerissen(SCHUBBEMESSUNG* s);
double VRdsyBuegel(SCHUBBEMESSUNG* s, double flaeche, int fuge);
// Shear and principal stresses over the height (null outputs allowed): 0 evaluated, 1 for section
// kind 4 (no section; outputs 0).
int SchubspannungsverlaufPruefen(int art, double h, double b, double hf, double bf, double, double, double, double,
                                 double N, double M, double V, double* sigma1, double* sigma2, double* taumax,
                                 double* summax);
