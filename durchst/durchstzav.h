// List output of the punching check after DIN 1045-1: the drawing of the check sections.
#pragma once
#include <cstdio>
#include <string>

#include "durchst/durchst1.h"

// Drawing frame of the punching list, set by the calculation driver before the list writers run:
// the scale (cm on paper per m), the window width and height 5.0/s and the margin 0.3/s (m).
struct DurchstZavZustand {
    double Massstab = 50.0;
    double W = 0.1, H = 0.1, M = 0.006;
    double ListenRand = 0.0;  // left text margin of the punching list in cm
};
DurchstZavZustand& DurchstZav();
void DurchstZavZuruecksetzen();
void SetDurchstanzZeichenrahmen(double massstab);

void ZavNachweisschnitte(FILE* list, const DQM* problem, const DQM_OPTION* options, const DQM_ERGEBNIS_NEU* record,
                         int single);
void ZavSchnittZeichnen(int segments, const int* kinds, const double* start, const double* end, const double* centre,
                        int openings, const double* dir1, const double* dir2, double x0, double y0, int mirror);
void ZavSchattenStrahlen(int openings, const double* dir1, const double* dir2, double cx, double cy, double length);

// Citation of DIN 1045-1 in the edition of the project.
const char* DurchstDIN1045_1Zitat();
// A number in a field of the given width, or dashes in its place when it is (about) zero.
std::string ZavZahlOderStriche(double value, int width, int decimals);
void ZavMindestlaengsbewehrung(FILE* list, int plateKind, int position, const DQM_MINDESTMOMENTE* moments);
void ZavZwischenbereiche(FILE* list, int slot);
