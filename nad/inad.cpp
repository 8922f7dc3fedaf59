// The active national annex of a run: its name, loading and activation, its display name and flag, and
// its name and record read from and written to a component or annex file.
#include "nad/inad.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/idatei.h"
#include "base/ilesen.h"
#include "dialog/ienv.h"
#include "dialog/imsg.h"
#include "nad/inadfile.h"
#include "nad/inadliste.h"
#include "platform/modulereset.h"

namespace {

struct AktivState {
    NAD aktiv;
    bool ec1Ausstehend = true;
    bool nameGesetzt = false;
    std::string name;
    int flagge = 0;
    int interaktiv = 0;
    std::string anzeige;
    std::vector<std::string> gemeldet;  // annex files reported missing in this run
};

AktivState& state() {
    static AktivState s;
    return s;
}

void zuruecksetzen() {
    AktivState& s = state();
    NAD& a = s.aktiv;
    if (s.ec1Ausstehend) Lies_EC1_Tabellen(&a.EC1);
    a.Flagge = 19;
    a.Benutzer = 0;
    a.Modus = 0;
    SetzeNADName(&a, "EC-Standard");
    Init_NAD_EC0(&a.EC0);
    Lade_EC1_Standardwerte(&a.EC1);
    Init_NAD_EC2(&a.EC2);
    Init_NAD_EC3(&a.EC3);
    Init_NAD_EC5(&a.EC5);
    s.ec1Ausstehend = false;
}

// A national annex whose file is missing or unreadable leaves the Eurocode's recommended values
// in force.  That is said once per file and run, in the current message buffer (a calculation
// collects it into its list of errors and warnings) and on standard error, so that a batch run
// without a user shows it too; nothing waits for an answer.
void fehlendeDateiMelden(int nummer, const std::string& name) {
    std::string datei = nummer > 0 ? NADBenutzerDatei(nummer) : NADStandardDatei(name.c_str());
    if (datei.empty())
        datei = nummer > 0 ? "KOLT/NADS/" + std::to_string(nummer) + ".NAD" : "DATA/NAD/" + name + ".NAD";
    AktivState& s = state();
    for (const std::string& d : s.gemeldet)
        if (d == datei) return;
    s.gemeldet.push_back(datei);
    const std::string text = "Die Datei des nationalen Anhangs \"" + datei +
                             "\" fehlt oder ist nicht lesbar; es gelten die empfohlenen Werte der Eurocodes";
    MsgWarnungM(kMsgPuffer, "%s", text.c_str());
    std::fprintf(stderr, "talp: WARNUNG: %s!\n", text.c_str());
    std::fflush(stderr);
}

void sicherAktiviert() {
    if (!state().nameGesetzt) Aktiviere_NAD(nullptr);
}

template <typename T>
T* zugriff(T NAD::*set) {
    sicherAktiviert();
    if (state().aktiv.Flagge < 0) zuruecksetzen();
    return &(state().aktiv.*set);
}

}  // namespace

void SetzeNADName(NAD* nad, const char* name) {
    if (!nad) return;
    std::snprintf(nad->Name, sizeof nad->Name, "%.*s", NAD_NAME_LEN - 1, name ? name : "");
}

bool AktivesNADNameGesetzt() { return state().nameGesetzt; }

void SetzeAktivesNADName(const char* name) {
    state().name = name ? name : "";
    state().nameGesetzt = true;
}

int Lade_AktivesNAD() {
    AktivState& s = state();
    int i = NADListeSuche(s.nameGesetzt ? s.name.c_str() : nullptr);
    if (i < 0) {
        SetzeAktivesNADName("Deutschland");
        i = 1;
    }
    const NADListenEintrag* e = NADListeEintrag(i);
    int nummer = 0;
    std::string datei = i == 0 ? "Standard" : "Deutschland";
    if (e) {
        s.flagge = e->Flagge;
        nummer = e->Nummer;
    } else {
        s.flagge = i == 0 ? 19 : 18;
    }
    zuruecksetzen();
    const int geladen = Lade_NAD(nummer, datei.c_str(), &s.aktiv);
    if (!geladen) {
        // A file that breaks off has already been read up to its break; none of it counts, so
        // that the recommended values the warning names are the ones in force.
        zuruecksetzen();
        fehlendeDateiMelden(nummer, datei);
    }
    return geladen;
}

void Aktiviere_NAD(const char* name) {
    Lies_NADListe();
    const bool benannt = name && std::strcmp(name, "lokale Definitionen") != 0;
    const std::string gewuenscht = benannt ? name : "Deutschland";
    SetzeAktivesNADName(gewuenscht.c_str());
    Lade_AktivesNAD();
    if (benannt && state().name != gewuenscht) NADWarnung(gewuenscht.c_str(), state().name.c_str());
}

const char* AktivesNADName() {
    sicherAktiviert();
    return state().name.c_str();
}

const char* NADAnzeigeName() {
    sicherAktiviert();
    AktivState& s = state();
    if (s.name == "Deutschland" || s.name == "EC-Standardparameter") return s.name.c_str();
    s.anzeige = s.name + " (benutzerdefiniert)";
    return s.anzeige.c_str();
}

int AktivesNADFlagge() {
    sicherAktiviert();
    return state().flagge;
}

void ZeichneAktivesNADFlagge(int x, int y) { ZeichneNADFlagge(x, y, x + 24, y + 18, 0, AktivesNADFlagge()); }

NAD_EC0* Get_Aktiv_NAD_EC0() { return zugriff(&NAD::EC0); }
NAD_EC1* Get_Aktiv_NAD_EC1() { return zugriff(&NAD::EC1); }
NAD_EC2* Get_Aktiv_NAD_EC2() { return zugriff(&NAD::EC2); }
NAD_EC3* Get_Aktiv_NAD_EC3() { return zugriff(&NAD::EC3); }
NAD_EC5* Get_Aktiv_NAD_EC5() { return zugriff(&NAD::EC5); }

NAD* AktivesNAD() {
    zugriff(&NAD::EC0);
    return &state().aktiv;
}

void Lies_ACTIV_NADNAME(std::FILE* f) {
    std::string name;
    if (f && Env_FindKeyLine("ACTIV_NADNAME", f, nullptr) && ReadQuotedString(f, &name) > 0)
        Aktiviere_NAD(name.c_str());
    else
        Aktiviere_NAD(nullptr);
}

void Schreib_ACTIV_NADNAME(std::FILE* f) {
    if (!f) return;
    sicherAktiviert();
    std::fprintf(f, "\n\nACTIV_NADNAME\n");
    WriteQuotedString(f, state().name.c_str());
    std::fputc('\n', f);
}

// 0 when the file was written and closed; a file that cannot be created gives 1 like a failed
// close, so that no caller takes an unwritten annex file for a saved one.
int Speichere_AktivesNAD(const char* path) {
    if (!path) return 1;
    sicherAktiviert();
    const std::string datei = std::string(path) + "_EC2.NAD";
    SichereDatei ausgabe(datei);
    if (!ausgabe.datei()) return 1;
    Schreib_NADDatei(ausgabe.datei(), &state().aktiv);
    return ausgabe.Abschliessen();
}

void Lade_EC1_DIN1055() { Lade_EC1_Werte(0, "DIN 1055-(4+5)", Get_Aktiv_NAD_EC1()); }

void SetNADInteraktiv(int interactive) { state().interaktiv = interactive; }
int GetNADInteraktiv() { return state().interaktiv; }

void ResetAktivesNAD() { state() = AktivState{}; }

TALP_MODULE_RESET(Nad, "nad/inad", ResetAktivesNAD)
