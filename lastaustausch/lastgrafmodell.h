// The load structure of the list graphic taken from the load-structure editor's lists: either
// the lists of a structure as they stand, or the structure of a load model read into lists of
// their own (the editor's own lists are not touched).
#pragma once

#include "laststruktur/lastgraf.h"

struct Laststruktur;
struct EinwirkungsGruppe;

// One entry per action, folder, load case and imperfection, in list order, with the indices of
// the owners; a load case's sequence number is its id in the editor's lists.
LS_Struktur LS_Struktur_aus_Laststruktur(const Laststruktur& s);
// The structure of the model as the editor would read it; an empty structure when the model is
// null or its section cannot be read.
LS_Struktur LS_Struktur_aus_Lastmodell(EinwirkungsGruppe* modell);
