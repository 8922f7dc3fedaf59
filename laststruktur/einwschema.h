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
#include <vector>

#include "laststruktur/einwstru.h"

constexpr int kHochbauArten = 20;  // kinds 0 .. 19 (4 and 5 unused)
constexpr int kSpuren30kN = 12;    // lanes of vehicles up to 30 kN
constexpr int kSpuren160kN = 9;    // lanes of vehicles up to 160 kN
constexpr int kStahlbauArten = 9;  // kinds 0 .. 8
constexpr int kKranbahnen = 9;     // crane runways

// The largest count of load cases a count field of the scheme pages takes (its three digits, format
// "%3.0f"): the load cases of a kind, of a vehicle lane or crane runway, the positions of a load
// model per track or lane.  Every count makes that many load cases and the generators number them
// one after another, so an absurd count (1e6, "inf") would fill the lists for hours; 999 keeps
// every generated name ("30 kN Fahrzeug (12/999)") inside its 24 characters.
constexpr int kLastschemaHoechstzahl = 999;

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
// pages limit the lane and runway numbers to the capacities above; every count field refuses a
// value below 0 or above its bound (the lanes and runways their capacity, the load cases
// kLastschemaHoechstzahl) with the range message, and the field shows its value before the edit.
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
    // The highest action and load-case numbers once known: the generator appends, so each new
    // number is the one before plus 1, without a walk over the whole list for every object.
    int einwHoechste_ = 0, lfHoechste_ = 0;
    bool einwBekannt_ = false, lfBekannt_ = false;
};

// Count of objects that a count creates: the whole numbers i with 0 <= i < c, at most `hoechst`
// (a count that reaches the generators beyond its page's bound makes no more than the bound).
int Lastschema_Anzahl(double c, int hoechst = kLastschemaHoechstzahl);

// The counts of a scheme page with their bounds.  A count that an edit leaves below 0, above its
// bound or not a number is refused with the range message ("Anzahl Felder darf den Wert 99 nicht
// überschreiten (zulässig 0 bis 99)") and the field takes the value it had before the edit again;
// a count entered with `kappen` is set to the nearest limit instead (the track or lane number of a
// bridge, which the page sets to 9).  Neu registers a field with its value as the one accepted.
class LastschemaGrenzen {
public:
    void Leeren() {
        e_.clear();
        abgelehnt_ = false;
    }
    void Neu(double* wert, int hoechst, const std::string& name, bool kappen = false);
    // Checks every registered count; true when one was refused or set to a limit.
    bool Pruefe();
    // Checks every count, as after an edit; true when one was refused by this check or by one
    // since the last call (the page then redraws its fields).
    bool AbgelehntSeitdem() {
        const bool jetzt = Pruefe();
        const bool vorher = abgelehnt_;
        abgelehnt_ = false;
        return jetzt || vorher;
    }
    // The callback of a count field: the count goes back at once when it is beyond its bound.
    void NachEingabe() {
        if (Pruefe()) abgelehnt_ = true;
    }

private:
    struct Eintrag {
        double* wert;
        int hoechst;
        std::string name;
        bool kappen;
        double angenommen;
    };
    std::vector<Eintrag> e_;
    bool abgelehnt_ = false;  // a count refused since the last AbgelehntSeitdem
};
// printf into a std::string.
std::string Lastschema_Text(const char* format, int a, int b = 0);
