// Reader of the old national-annex list and of an input file's project-local annex definitions, and the
// one-time migration of the old list into numbered annex files.
#include "nad/inadalt.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <list>
#include <string>

#include "base/ilesen.h"
#include "dialog/ienv.h"
#include "dialog/imsg.h"
#include "nad/inad.h"
#include "nad/inadfile.h"
#include "nad/nadtext.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"
#include "platform/textzeile.h"

namespace {

// Keeps the entries of the old list in one state object, together with a pointer to the entry in
// use, and shares both with the readers and accessors below. Lies_NADListe_Alt fills the list once
// and picks an entry; Lies_ACTIV_NAD_EC2 calls it first and then points to an equal entry or
// appends its own. The pointer refers into the std::list, where appending leaves addresses of
// existing entries valid. The migration stands apart from this state: it reads the old file itself
// and hands each entry to Speichere_NAD.
struct AltState {
    std::list<NAD_Alt> liste;
    const NAD_Alt* inGebrauch = nullptr;
    bool gelesen = false;
};

AltState& state() {
    static AltState s;
    return s;
}

// Cuts the name to maxLen bytes, and in any case to the size of the field, with the terminating
// zero included: with maxLen 25 a name of 30 bytes keeps its first 25.
void setName(NAD_Alt& e, const std::string& name, size_t maxLen) {
    std::snprintf(e.Name, sizeof e.Name, "%.*s", static_cast<int>(maxLen), name.c_str());
}

// Gives callers a complete entry to overwrite. Zustand is 0 for the built-in entry, 1 for entries
// from the old file and 2 for the local definitions.
NAD_Alt standardEintrag(int zustand) {
    NAD_Alt e;
    e.Kennung = 16;
    e.Zustand = zustand;
    setName(e, "EC-Standardparameter", NAD_ALT_NAME_LEN - 1);
    Init_NAD_EC2(&e.EC2);
    Init_NAD_EC3(&e.EC3);
    Init_NAD_EC5(&e.EC5);
    Init_NAD_EC0(&e.EC0);
    return e;
}

// Reads the three sets one after the other from the current file position, so the order of the
// calls is the order in the file. The load factors follow behind them and are left to the caller.
void liesSaetze(std::FILE* f, NAD_Alt& e) {
    Init_NAD_EC2(&e.EC2);
    Init_NAD_EC3(&e.EC3);
    Init_NAD_EC5(&e.EC5);
    Lies_NAD_EC2(f, &e.EC2);
    Lies_NAD_EC3(f, &e.EC3, 0);
    Lies_NAD_EC5(f, &e.EC5, 0);
}

}  // namespace

// Writes straight into the set: after a failure the values read so far stay in it and the rest
// keep what the caller put there, which is why callers pass a set filled with standard values.
int Lies_NAD_EC0_Alt(std::FILE* f, NAD_EC0* s) {
    if (!f || !s) return 1;
    std::string word;
    if (!nadtext::Wort(f, word) || word != "Lastfaktoren") return 1;
    int v = 0;
    if (!nadtext::Ganzzahl(f, v)) return 1;
    for (int i = 0; i < NAD_EC0_PAARE; ++i) {
        // The first NAD_EC0_ARTEN pairs are read whatever v says; the pairs after them are read if
        // v is positive. With v = 0 the Psi values follow directly after pair NAD_EC0_ARTEN.
        if (i >= NAD_EC0_ARTEN && v <= 0) break;
        if (!nadtext::Zahl(f, s->Gamma[i][0]) || !nadtext::Zahl(f, s->Gamma[i][1])) return 1;
    }
    for (auto& t : s->Psi)
        for (double& x : t)
            if (!nadtext::Zahl(f, x)) return 1;
    return 0;
}

void Lies_NADListe_Alt() {
    AltState& s = state();
    if (s.gelesen) return;
    // The standard entry goes in before the file is looked for, so the list is not empty and
    // front() below is valid even without KOLT or without the file.
    s.liste.push_back(standardEintrag(0));
    const std::optional<std::string> kolt = talp::laufKonfiguration().kolt;
    std::FILE* f = kolt ? std::fopen((*kolt + "/NADs-EC2.DEF").c_str(), "rb") : nullptr;
    if (f) {
        std::string line;
        while (LiesTextzeile(f, line)) {
            if (line.compare(0, 4, "#NAD") != 0) continue;
            NAD_Alt e = standardEintrag(1);
            nadtext::Ganzzahl(f, e.Kennung);
            std::string name;
            ReadQuotedString(f, &name);
            setName(e, name, 25);
            liesSaetze(f, e);
            Lies_NAD_EC0_Alt(f, &e.EC0);
            s.liste.push_back(e);
        }
        std::fclose(f);
    }
    // The first entry with Kennung 18 wins, otherwise the standard entry stays in use. With the
    // numbers 16, 5, 18, 18 the third entry is chosen.
    s.inGebrauch = &s.liste.front();
    for (const NAD_Alt& e : s.liste)
        if (e.Kennung == 18) {
            s.inGebrauch = &e;
            break;
        }
    // Set even if the file could not be opened, so no further attempt is made until
    // ResetNADListeAlt.
    s.gelesen = true;
}

int Lies_ACTIV_NAD_EC2(std::FILE* f) {
    Lies_NADListe_Alt();
    if (!f || !Env_FindKeyLine("ACTIV_NAD_EC2", f, nullptr)) return 0;
    AltState& s = state();
    NAD_Alt neu = standardEintrag(2);
    neu.Kennung = 17;
    setName(neu, "lokale Definitionen", NAD_ALT_NAME_LEN - 1);
    liesSaetze(f, neu);
    Init_NAD_EC0(&neu.EC0);
    Lies_NAD_EC0_Alt(f, &neu.EC0);
    // A listed entry with the same sets stands for the local definitions; different values are
    // kept as local definitions.
    for (const NAD_Alt& q : s.liste) {
        // All four sets must agree; name and Kennung are not compared. Definitions appended by an
        // earlier call are in the list too, so reading the same section again does not add them
        // twice.
        if (Vergleich_NAD_EC2(&neu.EC2, &q.EC2) == 0 && Vergleich_NAD_EC3(&neu.EC3, &q.EC3) == 0 &&
            Vergleich_NAD_EC5(&neu.EC5, &q.EC5) == 0 && Vergleich_NAD_EC0(&neu.EC0, &q.EC0) == 0) {
            s.inGebrauch = &q;
            return 1;
        }
    }
    s.liste.push_back(neu);
    // Points to the copy in the list, because neu ends with this call.
    s.inGebrauch = &s.liste.back();
    return 1;
}

const char* NADName_Alt() {
    const NAD_Alt* e = state().inGebrauch;
    return e ? e->Name : "*** unbekannt ***";
}

int Safeguard_Proper_Version() {
    namespace fs = std::filesystem;
    int fehler = 0;
    const char* kolt = talp::LaufKonfiguration::text(talp::laufKonfiguration().kolt);
    if (!kolt) {
        fehler = 1;
    } else {
        const fs::path ordner = fs::path(kolt) / "NADS";
        std::error_code ec;
        // An existing folder marks the migration as done, so the old list is not gone through
        // again.
        if (fs::is_directory(ordner, ec)) return 0;
        // create_directory also returns false for a folder that has appeared in the meantime; the
        // second check keeps that from counting as an error.
        if (!fs::create_directory(ordner, ec) && !fs::is_directory(ordner, ec)) {
            fehler = 2;
        } else if (!fs::is_directory(ordner, ec)) {
            fehler = 3;
        } else if (std::FILE* f = std::fopen((fs::path(kolt) / "NADs-EC2.DEF").c_str(), "rb")) {
            std::string line;
            // If the second of three entries cannot be saved, the first gets number 1 and the
            // third number 2.
            int n = 1;
            while (LiesTextzeile(f, line)) {
                if (line.compare(0, 4, "#NAD") != 0) continue;
                // Every entry starts from the standard values: what an entry does not hold is
                // never taken over from the entry before.
                NAD arbeit;
                arbeit.Benutzer = 1;
                Init_NAD_EC0(&arbeit.EC0);
                Init_NAD_EC2(&arbeit.EC2);
                Init_NAD_EC3(&arbeit.EC3);
                Init_NAD_EC5(&arbeit.EC5);
                int flagge = 0;
                nadtext::Ganzzahl(f, flagge);
                std::string name;
                ReadQuotedString(f, &name);
                Lies_NAD_EC2(f, &arbeit.EC2);
                Lies_NAD_EC3(f, &arbeit.EC3, 0);
                Lies_NAD_EC5(f, &arbeit.EC5, 0);
                Lies_NAD_EC0(f, &arbeit.EC0, 0);
                arbeit.Flagge = flagge;
                arbeit.Modus = 0;
                SetzeNADName(&arbeit, name.c_str());
                // Only written files are numbered: the list stops at the first missing number.
                if (Speichere_NAD(n, &arbeit) == 0)
                    ++n;
                else
                    MsgWarnungM(kMsgPuffer, "NAD \"%s\" konnte nicht gespeichert werden", arbeit.Name);
            }
            std::fclose(f);
        }
    }
    if (fehler) {
        std::printf("Safeguard_Proper_Version: ERROR %d\n", fehler);
        MsgFehlerM(kMsgPuffer, "Safeguard_Proper_Version: ERROR %d", fehler);
    }
    return fehler;
}

int NADListeAltAnzahl() { return static_cast<int>(state().liste.size()); }

// Counts i down while walking, as a std::list has no index access; past the end the result is
// null.
const NAD_Alt* NADListeAltEintrag(int i) {
    if (i < 0) return nullptr;
    for (const NAD_Alt& e : state().liste)
        if (i-- == 0) return &e;
    return nullptr;
}

const NAD_Alt* NADAltInGebrauch() { return state().inGebrauch; }

// Ends the life of all entries, so pointers and names handed out before must not be used
// afterwards.
void ResetNADListeAlt() { state() = AltState{}; }

TALP_MODULE_RESET(Nad, "nad/inadalt", ResetNADListeAlt)
