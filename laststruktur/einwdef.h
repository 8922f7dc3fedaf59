// Stored load-structure definitions: the file "Einwirk.def" in the folder named by KOLT, which
// keeps any number of load structures under names of the user's choosing ("Belastungsschema"),
// its index, the batch operations on it and the sheet "Import / Export" that offers them.
//
// File: a sequence of entries, each a header line "#NUMBER VERSION «NAME»" (byte 0xAE before,
// 0xAF after the name) followed by the headerless section EINWIRK-2003 of the structure; every
// body line begins with a blank.  An entry ends where the next line with '#' in its first column
// begins.  Entries are addressed by their position in the file, never by their number.
//
// Every change of the file is written to a side file and renamed over "Einwirk.def" only when
// every write and the close went well, so a failure leaves the stored definitions as they were.
#pragma once

#include <string>
#include <vector>

constexpr int kEinwirkDefNameLaenge = 28;  // width of the name field of the sheet
constexpr int kEinwirkDefIndexName = 31;   // characters of a name kept in the index

struct EinwirkDefEintrag {
    int number = 0;     // the entry number of the header line
    int version = 1;    // the version of the body; 1 when the header line has none
    long position = 0;  // byte position of the character after the '#'
    std::string name;   // the name between the guillemets, at most 31 characters
};

// Full path of "Einwirk.def"; empty when KOLT is not set.
std::string EinwirkDef_Datei();

// Rebuilds the index from the file and returns the count of entries.  Every header line with a
// number is listed (there is no limit on the count); a header line without guillemets is listed
// with an empty name, so that it can be renamed or deleted; an empty quoted name ends the list.
// 0 when KOLT is not set or the file cannot be read.
int Lies_EinwirkDefListe();
// The index of the last reading.
const std::vector<EinwirkDefEintrag>& EinwirkDef_Index();

// Results of the batch operations (EinwirkDef_Sichern, _Laden, _Umbenennen, _Loeschen).
constexpr int kEinwDefOk = 0;
constexpr int kEinwDefKeinName = 1;   // the name is nothing but blanks
constexpr int kEinwDefKeinOrt = 2;    // KOLT not set, the file or the entry missing
constexpr int kEinwDefSchreiben = 3;  // a write, the close or the rename failed (file unchanged)
constexpr int kEinwDefLesen = 4;      // the body does not scan (the editor keeps its structure)
constexpr int kEinwDefAbbruch = 5;    // the user did not confirm

// Appends the program's structure under name (cut or padded to 28 characters; guillemets in it
// become '"') with the index count as entry number and version 6.  An empty name shows "Bitte
// wählen Sie eine lesbare Bezeichnung."; a failed write shows a message and keeps the old file.
int EinwirkDef_Sichern(const std::string& name);
// Replaces the program's structure by the entry at index position pos; imperfections of kinds
// the structure does not allow are dropped.  With frage != 0 and actions or load cases present
// the warning question is asked first.  After a load the actions are sorted and the editor's
// refresh hook runs.
int EinwirkDef_Laden(int pos, int frage = 0);
// Puts name (28 characters) between the guillemets of the entry's header line; number, version
// and every other byte of the file stay as they are.  A blank name changes nothing.
int EinwirkDef_Umbenennen(int pos, const std::string& name);
// Removes the entry at pos (its header line up to the next header line or the end of the file)
// and rebuilds the index.
int EinwirkDef_Loeschen(int pos);

// What the editor does after a structure was loaded: remove the tree elements, rebuild the tree
// and show its start page when the tree is open.  The setter puts a stand-in (or none) in its
// place, a test's seam that the module's reset takes back.
void Set_EinwirkDef_Ladehook(void (*hook)());

// The sheet "Import / Export" (modal): save, load, rename and delete entries.
void Dialog_EinwirkDef();

void Reset_EinwirkDef_Zustand();
