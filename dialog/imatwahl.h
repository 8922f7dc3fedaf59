// Pickers of the concrete and reinforcing-steel grade and the parameter panels of a freely
// defined material, in place or through a link to a small sheet.  The records keep kN/m², strain
// fractions and kg/m³; the panels show MN/m² and per mille through unit-scaled fields, so a record
// is in its own units again when its sheet closes.  Main thread only.
#pragma once

#include "dialog/ilistwahl.h"
#include "werkstoffe/betonklasse.h"

// The parameter rows of the grade; the height in pixels they take (107 steel, 183 concrete).
int VA_StahlParameter(int area, int x, int y, STAHLKLASSE* steel);
int VA_BetonParameter(int area, int x, int y, BETONKLASSE* concrete);
// Sheets of the free definition: they show the record as it is (a record never filled starts
// from the default grade); cancel puts back the values the record had before the sheet opened.
// 1 confirmed, 0 cancelled or no record.
int VA_StahlParameterSheet(STAHLKLASSE* steel);
int VA_BetonParameterSheet(BETONKLASSE* concrete);
void VA_StahlParameter_Fill(int area, int table);
void VA_BetonParameter_Fill(int area, int table);
// Return the height added below the picker's own row.
int VA_StahlAuswahl(int area, int x, int y, STAHLKLASSE* steel, const VA_StrLstMaterial* list, int* selected);
int VA_BetonAuswahl(int area, int x, int y, BETONKLASSE* concrete, const VA_StrLstMaterial* list, int* selected);

void VA_MatWahlResetState();
