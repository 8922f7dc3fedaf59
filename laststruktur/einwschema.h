// Building schemes of the load assistant: "DIN 1055-100 / Eurocode" and "Stahlbau nach DIN 18800".
// Each has a static parameter block (kept for the whole run, never stored), a parameter page
// built into a scrollable view area, and a generator that appends one action per kind of load
// with its load cases (and one folder per vehicle lane or crane runway) to the editor's lists.
//
// Generators continue the id counters and the numbers of the structure: on an empty structure
// the actions and load cases are numbered 1, 2, 3 ... in creation order; load cases that already
// exist (without action) keep ids and numbers of their own.  When a creation function returns
// none (after its own message) the generation stops there.
#pragma once

#include <string>

#include "laststruktur/einwstru.h"

constexpr int kHochbauArten = 20;  // kinds 0 .. 19 (4 and 5 unused)
constexpr int kSpuren30kN = 12;    // lanes of vehicles up to 30 kN
constexpr int kSpuren160kN = 9;    // lanes of vehicles up to 160 kN
constexpr int kStahlbauArten = 9;  // kinds 0 .. 8
constexpr int kKranbahnen = 9;     // crane runways

struct LASTSCHEMA_HOCHBAU {
    double Anzahl[kHochbauArten] = {};   // load cases per kind
    int Alternativ[kHochbauArten] = {};  // switch "alternativ" of kinds 6, 7, 8
    double Spuren30 = 0;                 // lanes of "Fahrzeuge bis 30 kN"
    double Lastfaelle30[kSpuren30kN] = {};
    int Alternativ30[kSpuren30kN] = {};
    double Spuren160 = 0;  // lanes of "Fahrzeuge bis 160 kN"
    double Lastfaelle160[kSpuren160kN] = {};
    int Alternativ160[kSpuren160kN] = {};
    int GebauteSpuren30 = 0, GebauteSpuren160 = 0;  // lane rows of the page's last build

    LASTSCHEMA_HOCHBAU();
};

struct LASTSCHEMA_STAHLBAU {
    double Anzahl[kStahlbauArten] = {};
    int Alternativ[kStahlbauArten] = {};  // switch "alternativ" of kinds 2, 3, 4
    double Kranbahnen = 0;
    double Stellungen[kKranbahnen] = {};  // alternative positions per runway
    int GebauteKranbahnen = 0;            // runway rows of the page's last build

    LASTSCHEMA_STAHLBAU();
};

// The blocks of the two schemes.
LASTSCHEMA_HOCHBAU& Lastschema_Hochbau();
LASTSCHEMA_STAHLBAU& Lastschema_Stahlbau();

// The editor's settings word (bit value 8: no imperfection row on the pages); set by the main
// dialog of the editor.  Default 8.
void Set_Lastschema_Vorgaben(int vorgaben);
int Get_Lastschema_Vorgaben();  // the settings word set

// Parameter pages (area: index of a scrollable view area; first non-zero: first build).  The
// pages limit the lane and runway numbers to the capacities above.
void Dialog_Lastschema_Hochbau(int area, int first);
void Dialog_Lastschema_Stahlbau(int area, int first);

// Generators.
void Generiere_Lastschema_Hochbau();
void Generiere_Lastschema_Stahlbau();

// Creation of generated objects, shared by the building and bridge generators.  Ids and numbers
// follow the structure's counters and its highest numbers, not 1 again: load cases without action
// may already stand in the structure when the assistant runs, and a second id or number of theirs
// would make the queries by id and number pick the wrong object.  Names are padded to their
// widths.  After a failed creation every further call returns null and Fehler() is true.
class EinwGenerator {
public:
    explicit EinwGenerator(Laststruktur& s);
    EINW_EINWIRKUNG* Einwirkung(const std::string& name, int art, int typ);
    EINW_ORDNER* Ordner(const std::string& name, int ordnertyp, int brueckentyp, EINW_EINWIRKUNG* e,
                        EINW_ORDNER* ober = nullptr);
    EINW_LASTFALL* Lastfall(const std::string& name, EINW_EINWIRKUNG* e, EINW_ORDNER* o = nullptr, int typ = 1,
                            int gruppe = 1);
    EINW_IMPERFEKTION* Imperfektion(const std::string& name, int nummer);
    bool Fehler() const { return fehler_; }
    Laststruktur& Struktur() { return s_; }

private:
    Laststruktur& s_;
    bool fehler_ = false;
};

// Count of objects that a count creates: the whole numbers i with 0 <= i < c.
int Lastschema_Anzahl(double c);
// printf into a std::string.
std::string Lastschema_Text(const char* format, int a, int b = 0);
