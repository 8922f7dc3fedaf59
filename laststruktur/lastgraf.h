// List graphic of the load structure: the tree of actions, load-case folders, load cases and
// imperfections of the action editor as a strip graphic of the output list, with a legend and the
// table of the alternative groups.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The action editor's lists as the drawing reads them (indices refer into the vectors).
struct LS_Einwirkung {
    std::string Name;
    int Nummer = 0;
    int Klasse = 0;
    int Typ = 0;
};
struct LS_Ordner {
    std::string Name;
    int Ueberlagerung = 0;  // 0 general additive, 1 general alternative, 2 bridge, 999 additive in sections
    int Brueckentyp = 0;    // 0 to 26
    int Eltern = -1;        // folder index, -1 at the top level
    int Einwirkung = -1;    // action index
};
struct LS_Lastfall {
    std::string Name;
    int Nummer = 0;
    int LfdNr = 0;
    int Ueberlagerung = 1;  // 1 additive, 2 alternative in a group, 999 additive in sections
    int Gruppe = 0;         // 1 for group A
    int Ordner = -1;        // folder index, -1 directly under the action
    int Einwirkung = -1;    // action index, -1 for a load case of no action
};
struct LS_Imperfektion {
    std::string Name;
    int Nummer = 0;
};
struct LS_Struktur {
    std::vector<LS_Einwirkung> Einwirkungen;
    std::vector<LS_Ordner> Ordner;
    std::vector<LS_Lastfall> Lastfaelle;
    std::vector<LS_Imperfektion> Imperfektionen;
    std::string Gruppennamen[10];  // "A: name" ... "J: name"
};

// The load-structure editor hands its lists over through this source.
void Set_Laststruktur_Quelle(const LS_Struktur* (*quelle)());

// Filter: sequence number of a load case -> non-zero when it is not to be shown.
using LastfallFilter = int (*)(int lfdnr);
// Writes the block into the open list file from the editor's lists; flag 2 leaves the
// imperfections out.  Without a source it draws an empty structure.
void ZavLastStrukturGrafik(FILE* f, int flags, LastfallFilter filter);
void ZavLastStrukturGrafik_Struktur(FILE* f, const LS_Struktur& s, int flags, LastfallFilter filter);

// Text of an action kind for the editor's standard family (0: DIN 1055-100 / Eurocode).
const char* Einwirkungsart_Text(int klasse, int typ, int familie = 0);
// Superposition text of a folder; null gives "additiv".
std::string Ueberlagerungstext_Ordner(const LS_Ordner* ordner);
