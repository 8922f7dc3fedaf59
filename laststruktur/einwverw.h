// The main dialog "Verwaltung der Einwirkungen" of the load-structure editor: the button bar, the
// tree of the structure on the left and the page of the chosen object on the right.  The caller
// configures it through a settings record of 13 words; the structure is edited in place.
#pragma once

// Settings record: flags, the current action, load-case and imperfection ids (on entry the objects
// to show; on finishing with code 12 the current ones), the fixed ids (flag 0x200), then count and
// array of the standard families (0x20), of the load-case types (0x40) and of the folder types
// (0x800).
struct EinwirkVorgaben {
    int Flags = 0;
    int AktEinwirkung = -1;
    int AktLastfall = -1;
    int AktImperfektion = -1;
    int FestEinwirkung = -1;
    int FestLastfall = -1;
    int FestImperfektion = -1;
    int AnzahlNormtypen = 0;
    const int* Normtypen = nullptr;
    int AnzahlLastfalltypen = 0;
    const int* Lastfalltypen = nullptr;
    int AnzahlOrdnertypen = 0;
    const int* Ordnertypen = nullptr;
};

// Flags of the record.
constexpr int EINW_OHNE_DEFINITIONEN = 0x1;
constexpr int EINW_OHNE_NEUE_EINWIRKUNG = 0x2;
constexpr int EINW_OHNE_NEUEN_LASTFALL = 0x4;
constexpr int EINW_OHNE_NEUE_IMPERFEKTION = 0x8;
constexpr int EINW_NORMTYPEN = 0x20;
constexpr int EINW_LASTFALLTYPEN = 0x40;
constexpr int EINW_LASTFALL_BRAUCHT_OBJEKT = 0x80;
constexpr int EINW_MARKE = 0x100;
constexpr int EINW_FESTE_OBJEKTE = 0x200;
constexpr int EINW_OHNE_NEUEN_ORDNER = 0x400;
constexpr int EINW_ORDNERTYPEN = 0x800;

// 1 when the user ended with "Bearbeitung\nbeenden" (code 12), 0 for "Bearbeitung\nabbrechen" or
// the close box (code 10).  Null: the built-in record (flags 0, ids -1, the default lists).
int Verwaltung_Einwirkungen(EinwirkVorgaben* vorgaben);
int Verwaltung_Einwirkungen_Standard();  // with the built-in record; 1 or 0 as above
// The dialog on the packed words of the checks' request: flags, three current ids, three fixed
// ids, then each list as its count followed by its entries (families, load-case types, folder
// types).  With result 1 words 1 to 3 receive the current ids.  Null: the built-in record.
int Verwaltung_Einwirkungen_Auftrag(int* auftrag);

// The dialogs of the editor's other parts that the window opens: the stored definitions
// (Dialog_EinwirkDef, einwdef.h) and the load assistant (Assistent_Laststrukturierung,
// einwassist.h).  The setter puts stand-ins in their place, a test's seam that the module's reset
// takes back; null leaves the button inactive (stored definitions) or does nothing (load assistant).
struct EinwVerwaltungHooks {
    void (*Dialog_EinwirkDef)() = nullptr;
    // Runs the load assistant on an empty structure; the structure holds what it made.
    void (*Assistent_Laststrukturierung)() = nullptr;
};
void Set_Verwaltung_Hooks(const EinwVerwaltungHooks& hooks);

// Screen rectangle of the dialog while it is open (for tests driving it).
void Einw_Verwaltung_Rahmen(int* x1, int* y1, int* x2, int* y2);
// Handle of a button of the bar by its code (0 when not made or the dialog is closed).
int Einw_Verwaltung_Knopf(int code);
