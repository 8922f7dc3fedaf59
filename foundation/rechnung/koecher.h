// Design of the pocket of a single footing: the transfer of the forces of a precast column into
// the footing, with the strut-and-tie model of the DBV design examples or with the design force of
// DAfStb Heft 411, the required longitudinal reinforcement of the column at the pocket and the
// list output of both models.  Lengths m, forces kN, areas m², strengths kN/m².
#pragma once

#include <cstdio>
#include <vector>

#include "foundation/modell/projektdaten.h"

// Results of the pocket design per collective, filled by the calculation, read by the listing.
struct KOECHER_ERGEBNIS {
    int n = 0;
    std::vector<int> Auswahl;  // row selection of the tables
    // Column reinforcement of sides 1/2 (x) and 3/4 (y): per side, in compression, in tension.
    std::vector<double> AsStX, AsStY, AsStDruckX, AsStDruckY, AsStZugX, AsStZugY;
    // Column steel force (Heft 411: Z_s).
    std::vector<double> FsX, FsY;
    // Ties of the DBV model.
    std::vector<double> Th1X, Th1Y, Tv1X, Tv1Y, Tv2X, Tv2Y, Th2X, Th2Y;
    std::vector<double> Th1fX, Th1fY, Th2fX, Th2fY;
    // Required horizontal and vertical pocket reinforcement.
    std::vector<double> AshX, AshY, AsvX, AsvY;
    // Heft 411 values.
    std::vector<double> N, Hx, My, Hy, Mx, eX, eY, BhX, BhY, M22X, M22Y;
    double awX = 0, awY = 0, a = 0, zX = 0, zY = 0;
    double aY = 0;                  // the offset of the y/z plane, with that plane's joint (a: the x/z plane's)
    double Tv2FsX = 0, Tv2FsY = 0;  // largest ratio T_v2/F_s per plane
    double MaxDruckX = -1, MaxDruckY = -1, MaxZugX = -1, MaxZugY = -1;
    double MinAshX = 0, MinAshY = 0, MinAsv = 0;  // Heft 411 minimum reinforcements
    double MaxRelExz = 0;                         // Heft 411: largest relative eccentricity
};
KOECHER_ERGEBNIS& KoecherErgebnis();

// Sizes the per-collective arrays to KoecherErgebnis().n (zero-filled) and frees them.
void AllocErgMem();
void FreeErgMem();

// Required column reinforcement at the pocket for the column loads of the pocket group.  0; 1 a
// moment needs column bars on sides that have none (message in the message buffer); or the error
// of the section design.
int _KoecherStuetzenbewehrung(const std::vector<STUETZENLAST>& lasten);
// List block of the required column reinforcement for the side pair 12 (x/z) or 34 (y/z).
void _KoecherZavStuetzenbewehrung(std::FILE* liste, int seiten);

// DBV strut-and-tie model; block 1 for a pocket without walls above the plate.  0 or the error
// of the column reinforcement.
int KoecherBemessungDBV(int n, const std::vector<STUETZENLAST>& lasten, int block);
void ZavKoecherModellDBV(std::FILE* liste, int block);
// The list section of the DBV design, its headings one level below ebene.  Always 0.
int ZavKoecherDBV(std::FILE* liste, int ebene, int block);

// Design steel strength for the code (0 DIN 1045 (7.88): beta_s/1.75, 1: f_yk/gamma_s).
double KoecherStahlfestigkeit(const STB_MATERIAL& m, int normBeton, double gamma_s);

void KoecherReset();
