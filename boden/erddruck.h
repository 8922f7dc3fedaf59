// Earth pressure on a wall after DIN 4085 (October 2007) over a layered soil profile: the profile
// and wall records with their life cycle, the coefficients for soil weight, surcharge and cohesion,
// the distribution from soil weight and cohesion, and the diagram record with the resultant of a
// pressure figure.
//
// Depths in m downwards from the wall's top, angles in degrees, unit weights kN/m³, pressures
// kN/m².  -1 in a field of a given value: not given, computed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct ERDDR_LAST {
    double xA = -1.0, xB = -1.0, b = -1.0;
    double winkel = 45.0;
    int art = 0;
    double w[6] = {0, 0, 0, 0, 0, 0};
    int i[3] = {0, 0, 1};
    double v[2] = {0, 0};
    int letzte = -1;
    long erweiterung = 0;
};

struct ERDDR_GELAENDE {
    double laengeEben = 0.0, laengeBoeschung = 0.0, hoeheBoeschung = 0.0;
    double phiEinfluss = 25.0, gammaAuflast = 0.0;
    long erweiterung = 0;
};

struct ERDDR_SCHICHT {
    double dicke = 0.0, phi = 30.0, gamma = 20.0, gammaStrich = 10.0, c = 0.0, delta = -1.0;
    double faktorDeltaAktiv = 2.0 / 3.0, faktorDeltaPassiv = 2.0 / 3.0;
    int regelDeltaPassiv = 0;
    double alpha = 0.0, Kgh = -1.0, K0gh = 0.5, Kch = -1.0;
    int nTeilschichten = 1;
    long erweiterung = 0;
};

struct ERDDR_PROFIL;
struct ERDDR_WAND;

// Hooks of the record kinds; every pointer may be null.
struct ERDDR_HOOKS {
    void (*lastInit)(ERDDR_LAST*) = nullptr;
    void (*lastCopy)(ERDDR_LAST*, const ERDDR_LAST*) = nullptr;
    void (*lastRead)(ERDDR_LAST*) = nullptr;
    void (*lastWrite)(const ERDDR_LAST*) = nullptr;
    void (*lastFree)(ERDDR_LAST*) = nullptr;
    void (*gelaendeInit)(ERDDR_GELAENDE*) = nullptr;
    void (*gelaendeCopy)(ERDDR_GELAENDE*, const ERDDR_GELAENDE*) = nullptr;
    void (*gelaendeRead)(ERDDR_GELAENDE*) = nullptr;
    void (*gelaendeWrite)(const ERDDR_GELAENDE*) = nullptr;
    void (*gelaendeFree)(ERDDR_GELAENDE*) = nullptr;
    void (*schichtInit)(ERDDR_SCHICHT*) = nullptr;
    void (*schichtCopy)(ERDDR_SCHICHT*, const ERDDR_SCHICHT*, const ERDDR_HOOKS*) = nullptr;
    void (*schichtRead)(ERDDR_SCHICHT*) = nullptr;
    void (*schichtWrite)(const ERDDR_SCHICHT*) = nullptr;
    void (*schichtFree)(ERDDR_SCHICHT*) = nullptr;
    void (*profilInit)(ERDDR_PROFIL*) = nullptr;
    void (*profilCopy)(ERDDR_PROFIL*, const ERDDR_PROFIL*) = nullptr;
    void (*profilRead)(ERDDR_PROFIL*) = nullptr;
    void (*profilWrite)(const ERDDR_PROFIL*) = nullptr;
    void (*profilFree)(ERDDR_PROFIL*) = nullptr;
    void (*wandInit)(ERDDR_WAND*) = nullptr;
    void (*wandCopy)(ERDDR_WAND*, const ERDDR_WAND*, const ERDDR_HOOKS*) = nullptr;
    void (*wandRead)(ERDDR_WAND*) = nullptr;
    void (*wandWrite)(const ERDDR_WAND*) = nullptr;
    void (*wandFree)(ERDDR_WAND*) = nullptr;
};
void Erdd_Init_ERDDR_HOOKS(ERDDR_HOOKS* h);

struct ERDDR_PROFIL {
    int nLasten = 0;
    std::vector<ERDDR_LAST> Lasten;
    int nGelaende = 0;
    std::vector<ERDDR_GELAENDE> Gelaende;
    int nSchichten = 0;
    std::vector<ERDDR_SCHICHT> Schichten;
    double zOK = 0.0, alphaOK = 0.0, zGW = 100.0;
    int gleitwinkelVereinfacht = 0;
    double mobilisierung = 1.0, faktorKohaesionPassiv = 1.0, faktorKohaesionAktiv = 1.0;
    double reserve1 = -1.0, reserve2 = 0.0, reserve3 = 0.0, reserve4 = 1.0;
    double phiGrenz = 30.0;
    int verfahrenKpgh = 0, verfahrenKpch = 0, verfahrenRaeumlich = 2, schalterVerteilung = 1;
    long erweiterung = 0;
    const ERDDR_HOOKS* hooks = nullptr;
};

struct ERDDR_WAND {
    double zOben = 0.0, zUnten = 10.0, reserve1 = 0.0, reserve2 = -1.0, breite = -1.0, breite2 = -1.0;
    long erweiterung = 0;
};

// Life cycle.  Init replaces whatever the record held; Copy into itself changes nothing.
void Erdd_Init_ERDDR_PROFIL(ERDDR_PROFIL* p, int nLasten, int nGelaende, int nSchichten, const ERDDR_HOOKS* hooks);
void Erdd_Free_ERDDR_PROFIL(ERDDR_PROFIL* p);
void Erdd_Copy_ERDDR_PROFIL(ERDDR_PROFIL* ziel, const ERDDR_PROFIL* quelle);
void Erdd_Init_ERDDR_LAST(ERDDR_LAST* l, const ERDDR_HOOKS* hooks);
void Erdd_Init_ERDDR_GELAENDE(ERDDR_GELAENDE* g, const ERDDR_HOOKS* hooks);
void Erdd_Init_ERDDR_SCHICHT(ERDDR_SCHICHT* s, const ERDDR_HOOKS* hooks);
void Erdd_Init_ERDDR_WAND(ERDDR_WAND* w, const ERDDR_HOOKS* hooks);
void Erdd_Copy_ERDDR_LAST(ERDDR_LAST* ziel, const ERDDR_LAST* quelle, const ERDDR_HOOKS* hooks);
void Erdd_Copy_ERDDR_SCHICHT(ERDDR_SCHICHT* ziel, const ERDDR_SCHICHT* quelle, const ERDDR_HOOKS* hooks);
void Erdd_Copy_ERDDR_WAND(ERDDR_WAND* ziel, const ERDDR_WAND* quelle, const ERDDR_HOOKS* hooks);
int Erdd_Free_ERDDR_SCHICHT(ERDDR_SCHICHT* s, const ERDDR_HOOKS* hooks);  // always 0
int Erdd_Free_ERDDR_WAND(ERDDR_WAND* w, const ERDDR_HOOKS* hooks);        // always 0

// The library's working profile and wall record.
ERDDR_PROFIL& Erdd_Arbeitsprofil();
ERDDR_WAND& Erdd_Arbeitswand();
void Erdd_Reset();

// Splits the layers of the working profile into their nTeilschichten equal sublayers.
void SchichtenDiskretisieren();

// One ordinate record of a pressure figure (32 words, see the word constants).
struct ERDDR_ORDINATE {
    double w[32];
};
constexpr int ERDD_Z_OBEN = 0, ERDD_Z_UNTEN = 1, ERDD_SIGMA_O = 2, ERDD_SIGMA_U = 3;
constexpr int ERDD_SIGMACAL_O = 4, ERDD_SIGMACAL_U = 5, ERDD_CCAL = 6, ERDD_ALPHA = 7;
constexpr int ERDD_KGH_CAL = 8, ERDD_KGH = 9, ERDD_K0GH = 10, ERDD_KGH_MIN = 11, ERDD_KCH = 12;
constexpr int ERDD_FAKTOR = 16, ERDD_ZRES = 17, ERDD_EH_O = 18, ERDD_EH_U = 19, ERDD_EV_O = 20;
constexpr int ERDD_EV_U = 21, ERDD_EHW_O = 22, ERDD_EHW_U = 23;
// Gives n records their defaults; returns a pointer behind the last (null for n <= 0).
ERDDR_ORDINATE* Erdd_Init_Ordinaten(int n, ERDDR_ORDINATE* ordinaten);

// Coefficients (aktiv 1 active side, 0 passive side).
double Erdd_KghEben(int aktiv, double alpha, double beta, double delta, double phi);
double Erdd_K0gh(double alpha, double beta, double delta, double phi);
double Erdd_Kaph(double alpha, double beta, double delta, double phi);
double Erdd_K0ph(double alpha, double beta, double delta, double phi);
double Erdd_KpghTabelle(double delta, double phi);
double Erdd_KpghGekruemmt(double alpha, double beta, double delta, double phi);
double Erdd_KpphGekruemmt(double alpha, double beta, double delta, double phi);
double Erdd_KpchGekruemmt(double alpha, double beta, double delta, double phi);
double Erdd_KpchGekruemmtEben(double alpha, double delta, double phi);
void Erdd_GleitkoerperWinkel(double delta, double phi, double* th1, double* th2, double* th3, double* f);
double Erdd_KpghGleitkoerper(double delta, double phi);
double Erdd_KpchGleitkoerper(double delta, double phi);
double Erdd_Kgh(int aktiv, double mobilisierung, double alpha, double beta, double delta, double phi, double phiGrenz,
                int verfahren, double* K, double* K0);
double Erdd_Kch(int aktiv, int verfahren, double faktor, double alpha, double delta, double phi, double phiGrenz);
double Erdd_KchGelaende(int aktiv, double faktor, double alpha, double beta, double delta, double phi, double phiGrenz,
                        int verfahren);
double Erdd_Gleitwinkel(int aktiv, double alpha, double beta, double delta, double phi);
double Erdd_KLinienlast(int vereinfacht, double alpha, double beta, double delta, double phi);
double Erdd_Vertikalkomponente(double Eh, int aktiv, double alpha, double delta);
double Erdd_Resultierende(double Eh, int aktiv, double alpha, double delta);
void Erdd_ErsatzbreitenRaeumlich(int aktiv, double* bG, double* bC, double t, double phi);
double Erdd_ErsatzbreiteG(double h, double phi, double b, double t);
double Erdd_ErsatzbreiteC(double h, double phi, double b, double t);

// Layer preparation alone; the prepared layers stay in the working profile.  Their number.
int Erdd_Schichten_BetaCalc(int aktiv, const ERDDR_PROFIL* profil, const ERDDR_WAND* wand);
// Distribution from soil weight and cohesion on a wall of unlimited width.  The ordinates are
// replaced; returns their number.
int Erdd_Egh(int aktiv, const ERDDR_PROFIL* profil, const ERDDR_WAND* wand, std::vector<ERDDR_ORDINATE>* ordinaten);

// Pressure from surcharge load number last of the profile (start xA and end xB from the wall,
// width b, spreading angle winkel, level w[0], intensity w[3]; i[0], i[1], v[0], v[1] the load type,
// spread switch and lengths, i[2] the coefficient rule of the load ordinates).  The ordinates are
// replaced; returns their number (0 for a load number the profile does not hold).
int Erdd_Elh(int aktiv, int last, const ERDDR_PROFIL* profil, const ERDDR_WAND* wand,
             std::vector<ERDDR_ORDINATE>* ordinaten);

// A diagram with up to two figures.
struct ERDDR_DIAGRAMM {
    int art = 0, variante = 0, muster1 = -1, muster2 = -1, farbe = 0;
    double keinWert = -1e100;
    std::string symbol1, index1;
    int n1 = 0;
    std::vector<ERDDR_ORDINATE> ordinaten1;
    double faktor1 = 1.0;
    std::string symbol2, index2;
    int n2 = 0;
    std::vector<ERDDR_ORDINATE> ordinaten2;
    double faktor2 = 1.0;
};
void Erdd_Init_ERDDR_DIAGRAMM(ERDDR_DIAGRAMM* d, int n1, int n2);
void Erdd_Free_ERDDR_DIAGRAMM(ERDDR_DIAGRAMM* d);

// Resultant of a figure: horizontal force, vertical force with its horizontal position, depth.
void Erdd_DiagrammResultierende(double* Eh, double* Ev, double* xv, double* zs, int n, const ERDDR_ORDINATE* ordinaten);
void Erdd_DiagrammResultierende2(double* E, double* z, int n, const ERDDR_ORDINATE* ordinaten);

// ---- List output -------------------------------------------------------------------------------

struct OLITABSPALTE;

struct ERDDR_DIAGRAMMLAYOUT {
    int breiteAusInhalt = 1;
    double erstePosition = 2.5, abstand = 5.0;
    int reserve = 0;
    double hoehe = 5.0, breite = 5.0;
    double massstabV = -1.0, massstabH = -1.0;
    double randOben = 0.5, randLinks = 0.25, randRechts = 0.25, randUnten = 0.2;
    double luecke1 = 0.5, luecke2 = 1.0;
    double texthoehe = 0.2;
    double tiefenBezug = 0.0;
    double tiefeVon = 0.0, tiefeBis = 100.0;
};
void Erdd_Init_Diagrammlayout(ERDDR_DIAGRAMMLAYOUT* l);

// The zig-zag marker of a stretch without values.
void Erdd_Zav_Blitz(int seite, double x, double z, double w, double h);
// Filled areas of one figure on one side of the axis (x = xAchse; values times massstab).
void _Erdd_Zav_Diagramm_Flaeche(int n, const ERDDR_ORDINATE* o, int fuellmuster, double massstab, int randmuster,
                                int farbmodus, double keinWert, int art, int zweiteKurve, int seite, double xAchse,
                                double wertebereich, double abstandText, double texthoehe, double pfeilbreite,
                                double tiefenmassstab, const double* zOben, const double* zUnten);
// The diagrams side by side in one list graphic; nothing for fewer than one.
void Erdd_Zav_Diagramm(std::FILE* liste, ERDDR_DIAGRAMMLAYOUT layout, const ERDDR_PROFIL* profil, int nDiagramme,
                       const ERDDR_DIAGRAMM* diagramme);
// Switch bits of the table columns (lower bit of a pair on, higher off).
constexpr int ERDD_SP_NR = 0, ERDD_SP_TIEFE = 2, ERDD_SP_SPANNUNG = 4, ERDD_SP_C = 6, ERDD_SP_KGH = 8;
constexpr int ERDD_SP_KCH = 10, ERDD_SP_KPH = 12, ERDD_SP_LG = 14, ERDD_SP_LC = 16, ERDD_SP_LP = 18;
constexpr int ERDD_SP_EH = 20, ERDD_SP_EV = 22, ERDD_SP_ERES = 24, ERDD_SP_EHW = 26, ERDD_SP_RES = 28;
// The table of the ordinates in the list; always 0.
int Erdd_Zav_Tabelle(std::FILE* liste, char seite, const ERDDR_PROFIL* profil, const ERDDR_WAND* wand, int n,
                     const ERDDR_ORDINATE* o, double tiefenBezug, int nExtra, const OLITABSPALTE* extra, int satz,
                     int schalter);

// ---- File form (data version 1.22) ------------------------------------------------------------

constexpr double ERDDR_DATENVERSION = 1.22;
// Reads a profile and its wall record.  0; 1 when the version line cannot be read or is newer,
// a count is negative or implausibly large, or any field cannot be read (the profile is then
// left empty).
int Lies_ERDDR_PROFIL(std::FILE* datei, ERDDR_PROFIL* profil, ERDDR_WAND* wand, const ERDDR_HOOKS* hooks);
// Writes both; 0, or 1 on a write failure.
int Schreib_ERDDR_PROFIL(std::FILE* datei, const ERDDR_PROFIL* profil, const ERDDR_WAND* wand);

// ---- Further operations on pressure figures ---------------------------------------------------

// Active minus passive (horizontal) or their sum (vertical), split where either changes and at
// every zero crossing; Erdd_ResAktiv and Erdd_ResPassiv return the number of records.
void _Erdd_ResAktivPassiv(int nAktiv, const ERDDR_ORDINATE* aktiv, int nPassiv, const ERDDR_ORDINATE* passiv,
                          std::vector<ERDDR_ORDINATE>* ergebnis, int horizontal);
int Erdd_ResAktiv(int nAktiv, const ERDDR_ORDINATE* aktiv, int nPassiv, const ERDDR_ORDINATE* passiv,
                  std::vector<ERDDR_ORDINATE>* ergebnis);
int Erdd_ResPassiv(int nAktiv, const ERDDR_ORDINATE* aktiv, int nPassiv, const ERDDR_ORDINATE* passiv,
                   std::vector<ERDDR_ORDINATE>* ergebnis);
// Appends m records; returns the new count.
int Erdd_ResAdd(int m, const ERDDR_ORDINATE* dazu, int n, std::vector<ERDDR_ORDINATE>* feld);
// Horizontal pressure just above and just below the depth z.
void Erdd_EhInTiefe(int n, const ERDDR_ORDINATE* o, double z, double* eOben, double* eUnten);
// Water pressure on the wall over the layers of the profile within bereich[0] .. bereich[1].  The
// ordinates are replaced; returns their number.
int Erdd_Ewh(const ERDDR_PROFIL* profil, const double bereich[2], double z1, double z2, double w1, double w2,
             std::vector<ERDDR_ORDINATE>* ordinaten);

// ---- Terrain sections and influence lines (on the working profile) ---------------------------

constexpr double ERDD_KEINE_TIEFE = 1e100;
void Erdd_GelaendePunkt(int k, double* x, double* z);
// Splits layer i at t below its top (nothing when t reaches its bottom or i is no layer).
void Erdd_SchichtTeilen(int i, double t);
// Depth where the influence line from the slope foot of section k meets the wall; 1000 when not.
double Erdd_GelaendeEinflussTiefe(int k, double beta);
// Depth where the line at the friction angle (or at the sliding-plane angle) from (x, z) meets
// the wall; ERDD_KEINE_TIEFE when it does not.
double Erdd_PhiLinieTiefe(int aktiv, int k, double* faktor, double x, double z);
double Erdd_GleitlinieTiefe(int aktiv, int k, double x, double z);

// Pressure lines of terrain section k (slope angle beta) whose influence begins at depth zS, over
// the layers of the working profile with the unit weights and cohesion terms of the distribution:
// per layer the slope factor s and the depths where the slope line meets the line of horizontal
// terrain without (zKnick1) and with (zKnick2) the section's raised soil; parallel lines give 0.
// The stress offset of the slope line through sigmaS.
void Erdd_GelaendeAbschnitt(int aktiv, int k, double* sigmaS, double beta, double zS, std::vector<double>* s,
                            std::vector<double>* zKnick1, std::vector<double>* zKnick2);

// Ordinates of a load stretch between z1 and z2 (intensities p1, p2) over the layers of the
// working profile; appended to the array; returns the new count.
int Erdd_LastOrdinaten(int aktiv, int verfahren, int art, double z1, double z2, double p1, double p2, double beta,
                       int lastTyp, int ausgebreitet, double m, double o, std::vector<ERDDR_ORDINATE>* ordinaten);
// Sum of k figures over the common depth grid (stresses, horizontal and vertical pressures, water
// ordinates); with flag set the vertical pressures follow from the horizontal ones and the wall
// friction of the layer at each record's middle.  Returns the number of records.
int Erdd_Ueberlagerung(int flag, const ERDDR_PROFIL* profil, const void* reserve, int k,
                       const ERDDR_ORDINATE* const* figuren, int* anzahlen, std::vector<ERDDR_ORDINATE>* ergebnis);
