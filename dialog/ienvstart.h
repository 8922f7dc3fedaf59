// Starters of the desktop environment's tools in the folder EXEC: the picture viewer LUMENBOX,
// the profile manager SHAPEDB, the component selection GSOSelct and the plan editing DiagLens;
// the waiting panels while the program waits for a tool, the answer files a tool leaves in TEMP,
// and the lookup of a section's values in the profile table DATA/PROFIL.  Tools are started with
// their argument vector as given; no shell takes part.
#pragma once

#include <string>

// Answer of the component selection: two numbers and six texts.  A text that the answer file
// does not give keeps its value; every text is kept whole, however long.
struct ENV_GSOSELCT {
    int zahl[2] = {0, 0};
    std::string text[6];
};

// One record of the profile table: its code byte, the name (15 characters, blank-filled) and the
// first 27 of its values.
struct ENV_PROFIL {
    char code = 0;
    char name[16] = {};
    float werte[27] = {};
};

// The picture viewer with its argument; a viewer that still runs is brought to the front.
void Env_Start_LUMENBOX(const char* argument);
// Without transfer: starts the profile manager and returns null.  With transfer: waits (with the
// panel) for the manager and returns the name of the chosen profile (one word), or null.
const char* Env_Start_SHAPEDB(int transfer);
// The transfer run of the profile manager: removes an answer left by an earlier start, starts the
// manager when EXEC holds it, waits for its end and clears the waiting flag.
void Env_SHAPEDB_TransferThread(void*);
// Whether the last transfer run could start the profile manager (EXEC set and holding it), so
// that a caller tells a manager that is not installed from one that gave no answer.
bool Env_SHAPEDB_Gestartet();
// The component selection with its number; the answer, or null (tool running already, EXEC or
// TEMP not set, no answer file).
const ENV_GSOSELCT* Env_Start_GSOSelct(int nummer);
// The plan editing tool; 1 after its window has closed, 0 when it runs already or EXEC is not set.
int Env_Start_DiagLens(const char* argument);
// The first record of DATA/PROFIL whose name begins with the given name (upper case, without
// blanks, at most 15 characters), or null.
const ENV_PROFIL* Env_ReadProfil(const char* name);
