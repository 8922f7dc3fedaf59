// The load assistant ("Assistent zur Laststrukturierung"): builds a first load structure from a
// few numbers entered for one scheme of a table of at most ten load schemes.  Page 1 chooses the
// scheme, page 2 shows the scheme's parameter page in a scrollable area; "fertig" runs the
// scheme's generator and rebuilds the editor's tree through the registered hook.
#pragma once

#include <string>
#include <vector>

constexpr int kLastschemata = 10;

struct LASTSCHEMA {
    int Freigabe = 0;                                       // non-zero: the scheme is offered
    std::string Bezeichnung = " ";                          // list text, at most 51 characters
    void (*Seitenfunktion)(int area, int first) = nullptr;  // builds or updates the parameter page
    void (*Generatorfunktion)() = nullptr;                  // appends the scheme's structure
};

// The table (10 entries).  Entries 0 to 7 get their texts and functions at the first opening of
// the assistant (or by Fuelle_Lastschemata); their enable flags stay as they are.
LASTSCHEMA* Get_Lastschemata();
void Fuelle_Lastschemata();

// Enable flags of the entries 0 .. n-1 (n above 10 counts as 10; n <= 0 changes nothing); when
// i equals preselect, the list selection becomes the position of entry i among the enabled
// entries (or of the nearest enabled entry before it; -1 when there is none).
void Set_Lastschemata(const int* flags, int preselect, int n);
// The selected list position (0-based).
int Get_Schemaauswahl();
// Texts of the enabled schemes in table order (the list of page 1).
std::vector<std::string> Lastschema_Liste();
// The scheme chosen on page 1 at the last opening (null before).
const LASTSCHEMA* Get_Aktuelles_Lastschema();

// What the editor does after a generation: rebuild the items of its tree view without re-creating
// the tree, and redraw it (null: nothing).
void Set_Assistent_Baumhook(void (*hook)());

// Shows the assistant; returns at once when no scheme is enabled.
void Assistent_Laststrukturierung();
