// Stand-alone punching list: the column-text list of the input summaries, the input summaries of
// both standards, the scale of the situation drawing and the column text of the heading.
#pragma once
#include <cstdio>
#include <string>

#include "durchst/durchst1.h"

// Positions of the situation drawing, kept by the heading writer for the input summary: the slot
// stored before the drawing, the slot stored below it (-1: none) and the drawing height in cm.
struct DurchstZeichnungsLage {
    int SlotVor = -1;
    int SlotUnter = -1;
    double Hoehe = 0.0;
};
DurchstZeichnungsLage& DurchstZeichnung();

// Column-text list: up to 100 lines of up to 119 characters. A line starting with '~' belongs to
// the group of the line before it; a line shorter than 2 characters is an empty separator.
void SpaltenTextLoeschen();
void SpaltenTextZeile(const char* text);
void SpaltenTextZeileF(const char* format, double a, double b);
void SpaltenTextZeileFS(const char* format, const char* text, double a, double b);
int SpaltenTextAnzahl();  // rows collected so far
// Writes the list in columns and returns the reserved height in cm.
double ZavSpaltenText(FILE* list, int columns, double leftMargin, double columnStep);

// Input summary of a DIN 1045-1 punching check beside or below the situation drawing, followed by
// the material values.
void ZavDurchstanzEingabe(FILE* list, const DQM* problem, const DQM_LAST* loads, const DQM_OPTION* options,
                          int withReinforcement, int withFatigue, double drawingWidth);

// Frame of the situation drawing chosen by DurchstanzMassstab: scale s (paper cm per m), window
// width and height W = 5/s (m), margin 0.3/s, section depth 2.1/s and dimension-row distance
// 1.2/s.
struct DurchstSystemRahmen {
    double s = 0.0;
    double W = 0.0, H = 0.0;
    double Rand = 0.0;
    double Schnitttiefe = 0.0;
    double Reihenabstand = 0.0;
};
const DurchstSystemRahmen& DurchstSystem();
// Chooses the largest drawing scale at which column, strengthening, nearby plate edges and
// openings fit the window, with the margin g kept free around the column: 0 found, 1 none fits
// (the last scale is kept and a message shown).
int DurchstanzMassstab(const DQM* problem, double g);

// Input summary of a punching check after DIN 1045 (7.88) beside or below the situation drawing:
// the material names and the column-text list of the input; withShear adds the dynamic part and
// the angle of the shear reinforcement.
void ZavDurchstanzEingabeAlt(FILE* list, const DQM* problem, const DQM_LAST* loads, const DQM_OPTION* options,
                             int withShear, double drawingWidth);

// Description of the column behind the heading of the stand-alone list: column kind, position,
// strengthening and openings (e.g. " Rechteckstütze im Randbereich mit 2 Aussparungen").
std::string DurchstanzStuetzenText(const DQM* problem);

// Draws the situation at the scale of DurchstanzMassstab: the plan view around the column and the
// vertical sections in x (below the plan) and in y (beside it). Stores the positions before and
// below the drawing (DurchstZeichnung) and leaves the list below it; returns the width in cm that
// plan and section in y take, 0 without a scale.
double ZavDurchstanzSystem(FILE* list, const DQM* problem);

struct DQM_ERGEBNIS;

// Position number and title of the list file of the stand-alone punching list (empty at start).
void SetDurchstanzListenKopf(const char* position, const char* title);

// Heading and situation drawing of the stand-alone list: 0, or 1 when no drawing scale fits.
// standard: non-zero DIN 1045-1, 0 DIN 1045 (7.88); node >= 1 prefixes the node number.
int ZavDurchstanzKopf(FILE* list, int standard, int node, const DQM* problem, double* drawingWidth);
// Heading, drawing and input summary: 3 when no drawing scale fits, else 0.
int ZavDurchstanzDaten(FILE* list, int standard, int node, const DQM* problem, const DQM_LAST* loads,
                       const DQM_OPTION* options, int withShear, int flag);
// Complete punching list of one load case in the component's list file: 0 written, 1 the list
// file cannot be opened, 2 the check refused or failed (its error lines are in the list).
int DurchstanzListe(DQM* problem, DQM_LAST* loads, DQM_OPTION* options, DQM_ERGEBNIS* result);
