// The program's main function: start-up in the mode of the run, reading the component's input
// (with the recovery of a backup left by an interrupted calculation), the main loop and leaving.
#include "foundation/shell/hauptprogramm.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "base/idatei.h"
#include "base/isignal.h"
#include "dialog/imsg.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastueb.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/fortschritt.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/shell/indexblatt.h"
#include "foundation/shell/shell.h"
#include "stuetzenfuss/fussblatt.h"
#include "platform/brovwin.h"
#include "platform/cp850.h"
#include "platform/frage.h"
#include "platform/scripted.h"
#include "platform/gsu.h"
#include "steel/qimport.h"

namespace {

void verlassen() {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
}

// Refusal before the graphic mode: the text on standard output, exit code 0.
[[noreturn]] void ablehnen(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(nullptr);
    std::exit(0);
}

// One run per component: an exclusive flock on the lock file beside the input file, held until the
// process ends (a dead process leaves no stale lock).  False when another run holds it.  A lock
// file that cannot be made (a read-only folder) takes no lock: such a run cannot write anyway.
bool bauteilSperren(const std::string& modusTeil) {
    const char* name = ComponentFileName((modusTeil + ".LCK").c_str());
    if (!name) return true;
    const int fd = ::open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    return true;  // the descriptor stays open for the whole run
}

// Files a killed run of this component left behind: the side files of saves and lists that were
// never put in place (the name of the file and six characters, a PDF's with a leading dot), the
// plate solver's work files, the error list and the work file of the check library.  Called only
// while holding the component's lock, so no other run is writing them.
void resteEntfernen(const TalpShell& p) {
    namespace fs = std::filesystem;
    shell::_fem_dateien_loeschen();
    RemoveComponentFile(p.errName.c_str());
    RemoveComponentFile("KRST.TMP");
    const char* pfad = GetComponentPath();
    if (!pfad || !*pfad) return;
    const fs::path bauteil(pfad);
    const std::string basis = bauteil.filename().string();
    const fs::path ordner = bauteil.has_parent_path() ? bauteil.parent_path() : fs::path(".");
    const std::string eigene[] = {p.inpName,  p.zavName,  p.modusTeil + ".pdf", "_stl.zav",
                                  "_grd.zav", "_tal.ZAV", "_tal.pdf",           "_tal.ret"};
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(ordner, ec)) {
        std::string name = e.path().filename().string();
        if (!name.empty() && name[0] == '.') name.erase(0, 1);
        // The name of the file, ".talp" and the six characters of mkstemp.
        constexpr std::size_t kEnde = 11;
        if (name.size() < basis.size() + kEnde || name.compare(0, basis.size(), basis) != 0) continue;
        const std::string ende = name.substr(name.size() - kEnde);
        bool zufall = ende.compare(0, 5, ".talp") == 0;
        for (std::size_t k = 5; k < ende.size(); ++k)
            zufall = zufall && std::isalnum(static_cast<unsigned char>(ende[k]));
        if (!zufall) continue;
        const std::string ziel = name.substr(basis.size(), name.size() - basis.size() - kEnde);
        for (const std::string& s : eigene)
            if (ziel == s && e.is_regular_file(ec)) {
                fs::remove(e.path(), ec);
                break;
            }
    }
}

std::string inputDatei() {
    return ComponentFileName(Shell().inpName.c_str()) ? ComponentFileName(Shell().inpName.c_str()) : "";
}

// Defaults of the whole data set; false after "Datenfehler !!!".
bool vorgaben() {
    if (InitDatensatz() > 0) {
        MsgDatenfehler();
        return false;
    }
    return true;
}

// The question after a "#temp" backup was found.
bool sicherungLaden() {
    Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 0, 0);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    Init_Message();
    Set_Message_Symbol(3, 1, 0, 0);
    Fill_Message("Es existiert noch eine temporäre Sicherung, die vor");
    Fill_Message("der letzten Berechnung der Position gespeichert wurde.");
    Fill_Message("Dies läßt auf einen irregulären Abbruch während der");
    Fill_Message("Berechnung schließen.");
    Fill_Message(" ");
    Fill_Message("Soll die temporäre Sicherung anstelle der");
    Fill_Message("älteren regulären Sicherung geladen werden?");
    // A batch run must say which data it calculates: a script answers with an "answer" line or
    // the environment with TALP_SICHERUNG; otherwise the run stops before it touches the file.
    const int antwort = Answer_is_Yes_Explicitly("TALP_SICHERUNG");
    if (antwort < 0) {
        std::fflush(stdout);
        std::fputs(cp850::toUtf8("talp: Die Eingabedatei enthält eine temporäre Sicherung (Abbruch während der "
                                 "letzten Berechnung). Ein Skriptlauf muß die Frage beantworten, ob sie geladen "
                                 "wird: \"answer yes\" oder \"answer no\" als erstes Ereignis des Skripts, oder "
                                 "TALP_SICHERUNG=ja|nein. Abbruch mit Exit-Code 4, die Datei bleibt unverändert.\n")
                       .c_str(),
                   stderr);
        std::fflush(nullptr);
        std::exit(scripted::kDryScriptExitCode);
    }
    return antwort != 0;
}

// Where reading failed: the file and the line, section and cause.
void leseOrt(const std::string& pfad) {
    PrintMessage(("Datei: " + pfad).c_str());
    if (!DatensatzLesefehler().empty()) PrintMessage(DatensatzLesefehler().c_str());
}

// Reads the component's input (or the default input of a new component).  False: main returns 0.
bool eingabeLesen() {
    const std::string pfad = inputDatei();
    std::FILE* f = pfad.empty() ? nullptr : std::fopen(pfad.c_str(), "rb");
    if (!f) {
        if (!vorgaben()) return false;
        const std::string standard = Shell().exec + "/7Q-TALP/TALP.INP";
        std::FILE* d = std::fopen(standard.c_str(), "rb");
        if (!d || LiesDatensatz(d) != 0) {
            if (d) std::fclose(d);
            MsgLesefehler();
            leseOrt(standard);
            PrintMessage("Daten werden auf Default Werte gesetzt!");
            return vorgaben();
        }
        std::fclose(d);
        return true;
    }
    if (!vorgaben()) {
        std::fclose(f);
        return false;
    }
    long position = 0;
    const int gefunden = FindeTempSicherung(f, &position);
    if (gefunden < 0) {
        std::fclose(f);
        MsgLesefehler();
        PrintMessage("Datensatz korrupt!");
        leseOrt(pfad);
        PrintMessage("Programm wird abgebrochen!");
        return false;
    }
    if (gefunden == 1) {
        if (sicherungLaden() && LiesDatensatz(f) != 0) {
            std::fclose(f);
            MsgLesefehler();
            PrintMessage("Die temporäre Sicherung ist fehlerhaft.");
            leseOrt(pfad);
            return false;
        }
        std::fclose(f);
        // Rewritten from the data now held, without the backup section.
        if (InputDateiSchreiben() != 0) MsgSchreibfehler();
        return true;
    }
    std::fclose(f);
    return true;
}

}  // namespace

namespace {
// The calculation reads the mode, the caller and the position from its own program record.
void programmZustandTeilen() {
    const TalpShell& p = Shell();
    TALP_PROGRAMM& t = TalpProgramm();
    t.Modus = p.modus;
    std::snprintf(t.Aufrufer, sizeof t.Aufrufer, "%s", p.aufrufer.c_str());
    t.ProzessNr = p.prozessNr;
    std::snprintf(t.PositionNr, sizeof t.PositionNr, "%s", p.positionNr.c_str());
    std::snprintf(t.PositionTitel, sizeof t.PositionTitel, "%s", p.positionTitel.c_str());
}
}  // namespace

int InputDateiSchreiben() {
    const std::string pfad = inputDatei();
    if (pfad.empty()) return 1;
    return SpeichereDatensatz(pfad);
}

int TalpMain(int argc, char** argv) {
    TalpShell aufruf;
    std::string refusal;
    if (AufrufAuswerten(argc, argv, CurOb_Application_Number(), &aufruf, &refusal) != 0) ablehnen(refusal);
    SetComponentPath(argv[1]);
    if (!bauteilSperren(aufruf.modusTeil)) ablehnen("Die Position wird bereits bearbeitet.\n");
    Shell() = aufruf;
    TalpShell& p = Shell();
    resteEntfernen(p);
    if (p.modus == kModusStuetzenfuss) {
        SetKAQDateiname((p.modusTeil + ".KAQ").c_str());
        SetMIRLEINDateiname((p.modusTeil + ".XIN").c_str());
    }

    const intptr_t token = SetStdioFunktionen();
    if (Init_Grafik_Mode(token) != 0) {
        std::fflush(nullptr);
        std::exit(0);
    }
    SetTalpFortschrittsanzeige(1);
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
    Init_RFont();
    InitSignalBehandlung(shell::_programm_abbrechen);
    Init_Prop_Sheets();
    shell::_farben_setzen();
    if (shell::_pfade_setzen() != 0) {
        Undefine_Prop_Sheet();
        verlassen();
        std::fflush(nullptr);
        std::exit(0);
    }
    Init_Helpview(p.privatPfad.c_str(), p.modus == kModusStuetzenfuss ? "DAVODUV.hlp" : "TALP.hlp");
    // The program's own short help on its bar and sheets, shipped in its folder: it answers the
    // keys the help file of the private data folder does not hold.
    // In the column-base mode its own topics (its start page, its loads page) come first.
    if (p.modus == kModusStuetzenfuss) Append_Helpfile((Shell().exec + "/7Q-TALP/TALPFUSS.hlp").c_str());
    Append_Helpfile((Shell().exec + "/7Q-TALP/TALPHILF.hlp").c_str());
    Activate_Screen_Care_Function(1);
    Set_Helpview_Call_Allways_Flag(0);
    GSUSetCloseFct(shell::_bearbeitung_abbrechen);

    std::string titel;
    if (p.modus == kModusFundament) {
        const char* name = CurOb_Basicname();
        titel = std::string("7Q-TALP [") + (name ? name : "") + "]";
    } else if (p.modus == kModusStuetzenfuss) {
        LiesPosition(argv[1]);
        titel = "7Q-TORVE [Position " + p.positionNr + ":" + p.positionTitel + "]";
    } else {
        titel = "7Q-TALP [Aufgerufen von " + p.aufrufer + "]";
        if (p.untermodus == kUntermodusInput) titel += " -> Eingabe";
        if (p.untermodus == kUntermodusCalc) titel += " -> Bewehrungswahl";
    }
    GSUSetFrameTitle(titel.c_str());
    programmZustandTeilen();
    RemoveComponentFile("_tal.ret");

    SetDatensatzLesenErlaubt(1);
    SetDatensatzSchreibenErlaubt(1);
    if (!eingabeLesen()) {
        verlassen();
        return 0;
    }

    TALP_DATEN& d = Talp();
    if (p.modus == kModusStuetzenfuss) {
        d.Param.InteraktiveBewehrungswahl = 0;
        d.Platte.InnereTragfaehigkeit = 0;
        d.Platte.Durchstanzen = 0;
        d.Platte.Schubbemessung = 0;
        d.Boden.Standsicherheit = 0;
    }
    if (p.modus == kModusAufgerufen && p.aufrufer == "7Q-KORV" && LastuebernahmeKorv() != 0) {
        verlassen();
        return 0;
    }

    TalpProgramm().Veraltet = 1;
    Registriere_TALPA_Nachweisdefinition();
    RUECKGABE rueckgabe;
    InitRUECKGABE(&rueckgabe);

    const int speichern = p.modus == kModusStuetzenfuss ? EditStuetzenfussPropertySheet(1) : EditIndexPropertySheet();
    if (speichern) {
        if (p.modus != kModusAufgerufen && TalpProgramm().Veraltet) {
            RemoveComponentFile(p.zavName.c_str());
            CalcTalpa(0);
        }
        if (InputDateiSchreiben() != 0) {
            MsgSchreibfehler();
            verlassen();
            return 0;
        }
        AppendHistory(SicherungsHistorie());
        if (p.modus == kModusAufgerufen && p.untermodus == kUntermodusInput) {
            rueckgabe.Status = 1;
            // Whole or not at all: the caller takes a missing record for "not saved".
            if (const char* name = ComponentFileName("_tal.ret")) {
                SichereDatei r(name);
                if (r.datei() && SchreibRUECKGABE(r.datei(), &rueckgabe) == 0) r.Abschliessen();
            }
        }
        verlassen();
        shell::_fem_dateien_loeschen();
        return shell::ScriptExitCode(1);
    }
    verlassen();
    shell::_fem_dateien_loeschen();
    return shell::ScriptExitCode(0);
}
