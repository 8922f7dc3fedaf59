// Choice list of the national annexes on this machine, the choice dialog, the flags.
#pragma once

constexpr int NAD_LISTE_MAX = 300;

struct NADListenEintrag {
    const char* Name;
    int Flagge;
    int Nummer;  // user annex number; 0 for the two built-in entries
};

// Builds the list: "EC-Standardparameter", "Deutschland" and the user files 1, 2, ... below
// KOLT/NADS (up to the first missing number, at most NAD_LISTE_MAX entries in all).
void Lies_NADListe();
int NADListeAnzahl();  // number of entries
// Entry i (0 .. count - 1); null outside.
const NADListenEintrag* NADListeEintrag(int i);
// Index of the entry of that name, or -1.
int NADListeSuche(const char* name);

// Draws flag tile `flag` of DATA/NAD/EuroFlags.bmp into the rectangle; flags above 18 draw tile
// 17, negative flags tile 0.
void ZeichneNADFlagge(int x0, int y0, int x1, int y1, int mode, int flag);
// Tile of a flag number as drawn.
int NADFlaggenKachel(int flag);

void ResetNADListe();
