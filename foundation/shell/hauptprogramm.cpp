// The program's main function: start-up in the mode of the run, reading the component's input
// (with the recovery of a backup left by an interrupted calculation), the main loop and leaving.
#include "foundation/shell/hauptprogramm.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "base/idatei.h"
#include "base/isignal.h"
#include "dialog/imsg.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastueb.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/fortschritt.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/shell/indexblatt.h"
#include "foundation/shell/shell.h"
#include "lastmodell/loadcase.h"
#include "platform/brovwin.h"
#include "platform/cp850.h"
#include "platform/fehlertext.h"
#include "platform/frage.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "steel/qimport.h"
#include "stuetzenfuss/fussblatt.h"

namespace {

void verlassen() {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
}

// A scripted run (TALP_SCRIPT set): its caller is a batch job that can only tell by the exit code.
bool skriptlauf() { return talp::LaufKonfiguration::belegt(talp::laufKonfiguration().skript); }

using talp::Exitcode;

// The exit code of a failure (ExitCode).
Exitcode fehlerCode(Exitcode code) { return ExitCode({skriptlauf(), TalpLaufstand{}, code, true, false}); }

// Refusal before the graphic mode: the text on standard output, in a scripted run also on
// standard error (UTF-8 for the terminal); exit code 0 in a window, `code` in a scripted run.  The process stops here
// at once: nothing of the component is read or locked yet, and the refusals sit in helpers of the start-up that have no
// way back into the main function's flow.
[[noreturn]] void ablehnen(const std::string& text, Exitcode code) {
    std::fputs(cp850::toUtf8(text).c_str(), stdout);
    if (skriptlauf()) std::fputs(cp850::toUtf8("talp: " + text).c_str(), stderr);
    std::fflush(nullptr);
    talp::prozessBeenden(fehlerCode(code));
}

// The lock of the component, held from the start to the end of the run.
struct Sperre {
    std::string name;
    int fd = -1;
};
Sperre& sperre() {
    static Sperre s;
    return s;
}

// At the end of the run the lock file goes, while the lock is still held: a run that opened the
// file meanwhile finds it gone from its folder once it holds the lock and takes a new one.
void sperreFreigeben() {
    Sperre& s = sperre();
    if (s.fd < 0) return;
    ::unlink(s.name.c_str());
    ::close(s.fd);
    s.fd = -1;
}

// The same from a signal handler that ends the run at once: only the lock file goes (unlink is
// safe there; the lock itself goes with the process).  The name is set before the handler is.
void sperreImSignalFreigeben() {
    const Sperre& s = sperre();
    if (s.fd >= 0) ::unlink(s.name.c_str());
}

}  // namespace

// A reset gives the lock back, as the end of the run does.
TALP_MODULE_RESET(FoundationShell, "foundation/shell/hauptprogramm", sperreFreigeben)

namespace {

// What stands at a path that is no ordinary file, for a message: "Ordner", "FIFO", ...
std::string dateiArt(const std::string& pfad) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0) return "";
    if (S_ISLNK(st.st_mode))
        return ::stat(pfad.c_str(), &st) == 0 ? "symbolischer Verweis" : "symbolischer Verweis ins Leere";
    if (S_ISDIR(st.st_mode)) return "Ordner";
    if (S_ISFIFO(st.st_mode)) return "FIFO";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "Gerät";
    if (S_ISSOCK(st.st_mode)) return "Socket";
    return "";
}

// The outcome of taking the component's lock.
enum class Sperrstand {
    Gesperrt,    // this run holds it
    Belegt,      // another run holds it
    Unmoeglich,  // it cannot be taken: the reason says why
};

// One run per component, in every mode: an exclusive flock on the lock file of the component
// (its bare path with ".LCK", the same file for the foundation, the column-base positions and the
// called mode, whose files share the side lists and the history), held until the process ends, so
// that a dead process leaves no stale lock.  A lock file another user's run left (which this user
// may read but not write) is locked through a descriptor for reading: flock needs no write right.
// A lock that cannot be taken (no lock file can be made, or what stands at its name is no ordinary
// file: a folder, a FIFO, a symlink) refuses the run, as one that another run holds does: without
// the lock no other run is kept from the component's files.
Sperrstand bauteilSperren(std::string* grund) {
    const char* name = ComponentFileName(".LCK");
    if (!name) {
        *grund = "Der Name der Sperrdatei ist zu lang.";
        return Sperrstand::Unmoeglich;
    }
    const std::string pfad = name;
    auto unmoeglich = [&](const std::string& warum) {
        *grund = "Die Sperrdatei " + pfad + " kann nicht gesperrt werden: " + warum + ".";
        return Sperrstand::Unmoeglich;
    };
    for (int versuch = 0; versuch < 100; ++versuch) {
        constexpr int kArt = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
        int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | kArt, 0666);
        int fehler = errno;
        if (fd < 0 && (fehler == EACCES || fehler == EPERM || fehler == EROFS)) {
            fd = ::open(pfad.c_str(), O_RDONLY | kArt);
            if (fd < 0 && errno != ENOENT) fehler = errno;
        }
        if (fd < 0) {
            const std::string art = dateiArt(pfad);
            return unmoeglich(art.empty() ? platform::fehlerText(fehler) : "keine normale Datei (" + art + ")");
        }
        struct stat offen {};
        if (::fstat(fd, &offen) != 0 || !S_ISREG(offen.st_mode)) {
            ::close(fd);
            const std::string art = dateiArt(pfad);
            return unmoeglich("keine normale Datei" + (art.empty() ? std::string() : " (" + art + ")"));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            fehler = errno;
            ::close(fd);
            if (fehler == EWOULDBLOCK) return Sperrstand::Belegt;
            return unmoeglich(platform::fehlerText(fehler));
        }
        // The run before may have removed the file between our open and our lock: only the file
        // that still stands at the name is the lock.
        struct stat dort {};
        if (::stat(pfad.c_str(), &dort) == 0 && dort.st_dev == offen.st_dev && dort.st_ino == offen.st_ino) {
            sperre().name = pfad;
            sperre().fd = fd;
            std::atexit(sperreFreigeben);
            return Sperrstand::Gesperrt;  // the descriptor stays open for the whole run
        }
        ::close(fd);
    }
    return Sperrstand::Belegt;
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

// Defaults of the whole data set without load cases or checks, what a data set is read into.  A
// data set that holds no load case reads none (and no checks): read after another one, it would
// keep the load cases and checks that one left.  False after "Datenfehler !!!".
bool leererDatensatz() {
    TALP_DATEN& t = Talp();
    if (t.Lastfaelle) {
        Destroy_EinwirkungsGruppe(t.Lastfaelle);
        t.Lastfaelle = nullptr;
    }
    Destroy_TALPA_Nachweise();
    return vorgaben();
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
    const int antwort = Answer_is_Yes_Explicitly(talp::laufKonfiguration().sicherung);
    if (antwort < 0) {
        std::fflush(stdout);
        std::fputs(cp850::toUtf8("talp: Die Eingabedatei enthält eine temporäre Sicherung (Abbruch während der "
                                 "letzten Berechnung). Ein Skriptlauf muß die Frage beantworten, ob sie geladen "
                                 "wird: \"answer yes\" oder \"answer no\" als erstes Ereignis des Skripts, oder "
                                 "TALP_SICHERUNG=ja|nein. Abbruch mit Exit-Code 4, die Datei bleibt unverändert.\n")
                       .c_str(),
                   stderr);
        std::fflush(nullptr);
        // A stop at once, before the file is touched: the script's own code for a question it
        // does not answer (as for a script that runs dry), whatever the run's state.
        talp::prozessBeenden(Exitcode::SkriptZuEnde);
    }
    return antwort != 0;
}

// Where reading failed: the file and the line, section and cause.
void leseOrt(const std::string& pfad) {
    PrintMessage(("Datei: " + pfad).c_str());
    if (!DatensatzLesefehler().empty()) PrintMessage(DatensatzLesefehler().c_str());
}

}  // namespace

bool EingabeLesen() {
    const std::string pfad = inputDatei();
    std::string grund;
    // Only an ordinary file is read: a FIFO would wait for a writer, a device would give bytes
    // for ever.  Neither is opened for long.
    std::FILE* f = pfad.empty() ? nullptr : OeffneNormaleDatei(pfad.c_str(), "rb", &grund);
    if (!f && !pfad.empty() && ::access(pfad.c_str(), F_OK) == 0) {
        MsgLesefehler();
        PrintMessage(("Datei: " + pfad).c_str());
        PrintMessage(("Die Eingabedatei kann nicht gelesen werden: " + grund).c_str());
        PrintMessage("Programm wird abgebrochen!");
        return false;
    }
    if (!f) {
        if (!vorgaben()) return false;
        const std::string standard = Shell().exec + "/7Q-TALP/TALP.INP";
        std::FILE* d = OeffneNormaleDatei(standard.c_str(), "rb");
        if (!d || LiesDatensatz(d) != 0) {
            if (d) std::fclose(d);
            MsgLesefehler();
            leseOrt(standard);
            PrintMessage("Daten werden auf Default Werte gesetzt!");
            // Defaults indeed: no load case of a default file read up to its fault stays.
            return leererDatensatz();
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
        // The backup is a whole data set of its own: it replaces the regular one, also where it
        // holds fewer load cases (none) than that.
        if (sicherungLaden() && (!leererDatensatz() || LiesDatensatz(f) != 0)) {
            // A backup that cannot be read is of no use, and asked about at every start it would
            // keep the component from being worked on: it is dropped, the regular data are read
            // once more, and the user is told.
            MsgLesefehler();
            PrintMessage("Die temporäre Sicherung ist fehlerhaft.");
            leseOrt(pfad);
            PrintMessage("Sie wird verworfen; die reguläre Sicherung wird geladen.");
            std::rewind(f);
            if (!leererDatensatz() || FindeTempSicherung(f, &position) != 1) {
                std::fclose(f);
                MsgLesefehler();
                PrintMessage("Datensatz korrupt!");
                leseOrt(pfad);
                PrintMessage("Programm wird abgebrochen!");
                return false;
            }
        }
        std::fclose(f);
        // Rewritten from the data now held, without the backup section.
        if (InputDateiSchreiben() != 0) EingabeSchreibfehlerMelden();
        return true;
    }
    std::fclose(f);
    return true;
}

namespace {

// What the environment lacks of DATA, EXEC and TEMP, on standard error ("GSU ist nicht korrekt
// installiert" names none of them).
void fehlendeOrdnerNennen() {
    std::string fehlt;
    const talp::LaufKonfiguration& k = talp::laufKonfiguration();
    for (const auto& [name, wert] : {std::pair{"DATA", &k.data}, {"EXEC", &k.exec}, {"TEMP", &k.temp}}) {
        if (!talp::LaufKonfiguration::belegt(*wert)) fehlt += std::string(fehlt.empty() ? "" : ", ") + name;
    }
    if (fehlt.empty()) {
        const char* privat = CurOb_Privat_Datapath();
        if (!privat || !*privat) fehlt = "TALP_PRIVATE_DATA";
    }
    if (!fehlt.empty())
        std::fputs(cp850::toUtf8("talp: nicht gesetzt: " + fehlt + " (die Ordner der Umgebung)\n").c_str(), stderr);
    else if (const std::string mangel = shell::OrdnerMangel(); !mangel.empty())
        std::fputs(cp850::toUtf8("talp: " + mangel + " (die Ordner der Umgebung)\n").c_str(), stderr);
}

// What is wrong with the program's version file EXEC/7Q-TALP/VERSION, empty where it is an
// ordinary file that can be read.
std::string versionsdateiMangel() {
    const std::string pfad = Shell().exec + "/7Q-TALP/VERSION";
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return "EXEC " + pfad + ": " + platform::fehlerText(errno);
    if (!S_ISREG(st.st_mode)) return "EXEC " + pfad + ": keine normale Datei";
    if (::access(pfad.c_str(), R_OK) != 0) return "EXEC " + pfad + ": " + platform::fehlerText(errno);
    return "";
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

void EingabeSchreibfehlerMelden() {
    MsgSchreibfehler();
    PrintMessage(("Datei: " + inputDatei()).c_str());
    if (!DatensatzSchreibfehler().empty()) PrintMessage(DatensatzSchreibfehler().c_str());
}

int InputDateiSchreiben() {
    const std::string pfad = inputDatei();
    if (pfad.empty()) return 1;
    return SpeichereDatensatz(pfad);
}

namespace {

// What keeps a component path from naming a component whose files the run can write: a line
// break or carriage return (the list names its files on lines of their own), or a folder that
// is not there; empty when there is none.
std::string bauteilpfadMangel(const std::string& pfad) {
    if (pfad.find_first_of("\n\r") != std::string::npos)
        return "Bauteilkennung mit Zeilenumbruch oder Wagenrücklauf: die Dateien des Bauteils könnten in "
               "der Liste nicht genannt werden.";
    const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
    if (ordner.empty()) return "";
    struct stat st {};
    if (::stat(ordner.c_str(), &st) != 0)
        return "Der Ordner des Bauteils " + ordner.string() + " fehlt: " + platform::fehlerText(errno) + ".";
    if (!S_ISDIR(st.st_mode)) return "Der Ordner des Bauteils " + ordner.string() + " ist kein Ordner.";
    return "";
}

}  // namespace

Exitcode TalpMain(int argc, char** argv) {
    // At a file-size limit a write fails with EFBIG, like one on a full disk, and the program
    // takes its clean way (the backup cut out, side files removed, the cause said) instead of
    // dying silently by the signal.
    std::signal(SIGXFSZ, SIG_IGN);
    // A signal to a scripted run ends it at once, and takes the lock file away once the run holds
    // it: its batch job has nobody to answer the signal sheet.
    if (skriptlauf()) SignalSofortEnde(sperreImSignalFreigeben);
    TalpShell aufruf;
    std::string refusal;
    if (AufrufAuswerten(argc, argv, CurOb_Application_Number(), &aufruf, &refusal) != 0)
        ablehnen(refusal, Exitcode::Abgelehnt);
    // An empty path names no component: its files would be hidden files of the working folder.
    if (!argv[1] || !*argv[1]) ablehnen("Bauteilkennung leer\n", Exitcode::Abgelehnt);
    // Nor does a folder without a name ("B/", "B/.", ".."): its files would be hidden files there.
    if (const std::string name = std::filesystem::path(argv[1]).filename().string();
        name.empty() || name == "." || name == "..")
        ablehnen("Bauteilkennung ohne Namen (nur ein Ordner): " + std::string(argv[1]) + "\n", Exitcode::Abgelehnt);
    if (const std::string mangel = bauteilpfadMangel(argv[1]); !mangel.empty())
        ablehnen(mangel + " Die Position wird nicht bearbeitet.\n", Exitcode::Abgelehnt);
    // A batch job that calls the program as another program would must say what it wants: an
    // unknown sub-mode would open the index sheet and leave it without a word.  (In a window the
    // run opens the index sheet, as the caller's user sees.)
    if (aufruf.modus == kModusAufgerufen && aufruf.untermodus == kUntermodusKeiner && skriptlauf())
        ablehnen("Fehler beim Aufruf durch " + aufruf.aufrufer + ": unbekannter Auftrag \"" +
                     std::string(argc > 3 && argv[3] ? argv[3] : "") + "\" (erwartet INPUT oder CALC)\n",
                 Exitcode::Abgelehnt);
    SetComponentPath(argv[1]);
    // The clean-up of what a killed run left, and everything after it, runs only under the lock.
    std::string sperrgrund;
    switch (bauteilSperren(&sperrgrund)) {
    case Sperrstand::Gesperrt:
        break;
    case Sperrstand::Belegt:
        ablehnen("Die Position wird bereits bearbeitet.\n", Exitcode::Gesperrt);
    case Sperrstand::Unmoeglich:
        ablehnen(sperrgrund + " Die Position wird nicht bearbeitet.\n", Exitcode::SperreUnmoeglich);
    }
    Shell() = aufruf;
    TalpShell& p = Shell();
    resteEntfernen(p);
    if (p.modus == kModusStuetzenfuss) {
        SetKAQDateiname((p.modusTeil + ".KAQ").c_str());
        SetMIRLEINDateiname((p.modusTeil + ".XIN").c_str());
    }

    const intptr_t token = SetStdioFunktionen();
    if (Init_Grafik_Mode(token) != 0) {
        // The graphic mode said why (a script that cannot be read, no display).  A stop at once:
        // nothing was read.
        std::fflush(nullptr);
        talp::prozessBeenden(fehlerCode(Exitcode::Abgelehnt));
    }
    SetTalpFortschrittsanzeige(1);
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
    Init_RFont();
    InitSignalBehandlung(shell::_programm_abbrechen);
    Init_Prop_Sheets();
    shell::_farben_setzen();
    if (shell::_pfade_setzen() != 0) {
        fehlendeOrdnerNennen();
        Undefine_Prop_Sheet();
        verlassen();
        std::fflush(nullptr);
        // A stop at once, before the component's input is read (the lock goes with the process).
        talp::prozessBeenden(fehlerCode(Exitcode::Abgelehnt));
    }
    // The list's head names the program's version from the program folder's version file: a
    // scripted run without it would write a list lacking it without a word.
    if (const std::string mangel = versionsdateiMangel(); skriptlauf() && !mangel.empty()) {
        std::fputs(cp850::toUtf8("talp: " + mangel + " (die Versionsangabe im Kopf der Liste)\n").c_str(), stderr);
        Undefine_Prop_Sheet();
        verlassen();
        std::fflush(nullptr);
        // A stop at once, before the component's input is read (a scripted run only).
        talp::prozessBeenden(fehlerCode(Exitcode::Abgelehnt));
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
        titel = StuetzenfussTitel(p.positionNr, p.positionTitel, CurOb_Basicname());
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
    if (!EingabeLesen()) {
        verlassen();
        return fehlerCode(Exitcode::Eingabe);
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
        return fehlerCode(Exitcode::Eingabe);
    }

    TalpProgramm().Veraltet = 1;
    Registriere_TALPA_Nachweisdefinition();
    RUECKGABE rueckgabe;
    InitRUECKGABE(&rueckgabe);

    const int speichern = p.modus == kModusStuetzenfuss ? EditStuetzenfussPropertySheet(1) : EditIndexPropertySheet();
    if (speichern) {
        if (p.modus != kModusAufgerufen && TalpProgramm().Veraltet) {
            RemoveComponentList(p.zavName.c_str());
            CalcTalpa(0);
        }
        if (InputDateiSchreiben() != 0) {
            EingabeSchreibfehlerMelden();
            verlassen();
            return fehlerCode(Exitcode::Speichern);
        }
        // The input file is written; a history line that was not (standard error names the file
        // and why) is a failure of its own, not the 1 of a save with its history.
        const bool historieFehlt = AppendHistory(SicherungsHistorie()) != 0;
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
        // (A window run keeps the 1 of a save: its input file was written.)
        return ExitCode({skriptlauf(), TalpLaufstandLesen(), Exitcode::Gesichert, false, historieFehlt});
    }
    verlassen();
    shell::_fem_dateien_loeschen();
    return ExitCode({skriptlauf(), TalpLaufstandLesen(), Exitcode::Verlassen, false, false});
}

Exitcode ExitCode(const Laufausgang& a) {
    if (a.fehlschlag) return a.skript ? a.code : Exitcode::Verlassen;
    if (!a.skript) return a.code;
    if (a.rechnung.berechnungAbgebrochen) return Exitcode::BerechnungAbgebrochen;
    if (a.historieFehlt || a.rechnung.historieFehlt) return Exitcode::Historie;
    if (a.rechnung.nachweiseNichtErfuellt) return Exitcode::NachweiseNichtErfuellt;
    return a.code;
}
