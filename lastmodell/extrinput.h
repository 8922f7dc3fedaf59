// Input file of the extreme-value engine: the load sections "EINWIRK", "LOADBOXES", "LOADCASES"
// and "ADDLOADS" and the checks section "#NACHWEISE".  Reading builds fresh objects; every error
// is shown through PrintMessage and ends the read with 0.
#pragma once

#include <cstdio>

#include "lastmodell/brovextr.h"

// Reads the load sections into a new action group (an action group passed in is destroyed
// first); 1 on success.
int Read_Einwirkungen_InputFILE(FILE* f, EinwirkungsGruppe** gruppe);

// Reads the checks section (keyword null: "#NACHWEISE").  Mode bit 1 appends to the check group
// passed in, otherwise that group is destroyed first; mode bit 0 selects every model item of each
// check.  With a filter list only check objects whose option index is in the list are taken.
// 1 on success, 0 after a message
int Read_Nachweise_InputFILE(FILE* f, EinwirkungsGruppe* einwirkungen, NachweisGruppe** gruppe,
                             NachweisBeschreibungFkt beschreibung, const char* keyword, const int* filter,
                             int filterAnzahl, int unbenutzt, int modus);
// as Read_Nachweise_InputFILE, with a filter list of the one option index
int Read_Nachweise_InputFILE_Option(FILE* f, EinwirkungsGruppe* einwirkungen, NachweisGruppe** gruppe,
                                    NachweisBeschreibungFkt beschreibung, const char* keyword, int option, int modus);
// Both parts with the default keyword; when either fails both are destroyed.
int Read_InputFILE(FILE* f, EinwirkungsGruppe** einwirkungen, NachweisGruppe** nachweise,
                   NachweisBeschreibungFkt beschreibung);
