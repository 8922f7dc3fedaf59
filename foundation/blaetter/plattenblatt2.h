// The second sheet "Fundamentplatte": a register sheet of the dialog toolkit with the pages
// "Abmessungen", "Biegebemesung", "Durchstanzen" and "Schubbemessung".  It edits the global PLATTE
// and STUETZE in place; while it is open the values bound to unit fields are held in the units
// shown (lengths in cm, the basic reinforcement in cm²/m) and the dialog toolkit converts them
// back when the sheet ends.  A cancel restores both records from the copies taken at opening.
// Nothing in the program opens it; it is a complete alternative to EditPlattePropertySheet.
#pragma once

// A row of the section tables of the pages "Biegebemesung" and "Schubbemessung": row number,
// kind (1 x-section at a y position, 2 y-section at an x position) and position in m.
struct PLATTE2_SCHNITT {
    int Nr = 0;
    int Art = 1;
    double Lage = 0.0;
};

// The result of the register sheet: 0 when the sheet was left without taking the values (PLATTE
// and STUETZE are then as before), else non-zero.  The results-stale flag is not touched.
int EditPlattePropertySheet2();

// Page callbacks (the dialog toolkit calls init when the sheet is built, fill before each edit and
// check on confirmation, after the unit fields were converted back; a non-zero check keeps the
// sheet open).  The checks refuse plate and column values that cannot be calculated, each with
// its message.
void Platte2Abmessungen_Init(int table);
void Platte2Abmessungen_Fill(int area, int table);
int Platte2Abmessungen_Check(int table);
void Platte2Biegung_Init(int table);
void Platte2Biegung_Fill(int area, int table);
int Platte2Biegung_Check(int table);
void Platte2Durchstanzen_Init(int table);
void Platte2Durchstanzen_Fill(int area, int table);
int Platte2Durchstanzen_Check(int table);
void Platte2Schub_Init(int table);
void Platte2Schub_Fill(int area, int table);
int Platte2Schub_Check(int table);

// One row of a section table (record: PLATTE2_SCHNITT); 1.
int Platte2Schnitt_Row(int, int area, int x, int y, void* record);
int Platte2Schub_Row(int, int area, int x, int y, void* record);

// The system drawing of the values being edited, in the component's preview list (in m, whatever
// units the open sheet holds them in).
void Platte2Preview();

void ResetPlatteSheet2();
