// The program talp as a batch run: its exit codes, what it writes and says, driven by event
// scripts in a work folder of its own.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastueb.h"
#include "foundation/shell/shell.h"
#include "lastmodell/loadcase.h"
#include "platform/cp850.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;
using talp::test::readFile;
using talp::test::TempDir;
using talp::test::writeFile;

// The "Ende" entry of the right bar and the calculate entry of the left bar (screen 1024 x 768).
constexpr const char* kEnde = "move 998 23\nclick 998 23\n";

using Lauf = talp::test::ProgramRun;

class Programm : public testing::Test {
protected:
    void SetUp() override {
        for (const char* d : {"EXEC/7Q-TALP", "DATA", "TEMP", "B"}) fs::create_directories(work_.path() / d);
        fs::copy_file(talp::test::sourceDir() / "foundation/exec/7Q-TALP/TALP.INP",
                      work_.path() / "EXEC/7Q-TALP/TALP.INP");
        // The version file that names the program in the list's head (a scripted run without it is refused).
        fs::copy_file(talp::test::sourceDir() / "foundation/exec/7Q-TALP/VERSION",
                      work_.path() / "EXEC/7Q-TALP/VERSION");
        fs::copy_file(talp::test::sourceDir() / "examples/einzelfundament-stuetze/POS1.INP", inp());
        // The shipped data files, so that a calculation (also the one on leaving with saving) can
        // build its checks; without them it is aborted, and a scripted run ends with exit code 5.
        fs::copy(talp::test::sourceDir() / "data", work_.path() / "DATA", fs::copy_options::recursive);
    }

    std::string inp() const { return work_.file("B/POS1.INP"); }
    std::string bauteil() const { return work_.file("B/POS1"); }
    // The load-transfer file that 7Q-KORV leaves for the component when it calls the program.
    void uebergabe(double last = 500.0) const {
        RegistriereLastfallDaten();
        EinwirkungsGruppe* g = Create_EinwirkungsGruppe();
        Einwirkung* e = Create_Add_Einwirkung(g, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Create_Add_TeilEinwirkung(e, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
        LASTUEB_DATEN d;
        LASTUEB_LAST l;
        l.LfdNr = l.Nummer = 1;
        l.Werte[0] = last;
        l.Name = "g";
        d.Lasten = {l};
        d.Normkennung = 1;
        ASSERT_EQ(SchreibLastuebergabe(bauteil(), "Stütze", g, &d, nullptr, nullptr), 0);
        Destroy_EinwirkungsGruppe(g);
    }

    // Runs talp with the arguments, the script and extra environment values (an empty value
    // removes the variable).
    Lauf run(std::vector<std::string> args, const std::string& script,
             std::vector<std::pair<std::string, std::string>> extra = {}) {
        writeFile(work_.file("skript.txt"), script);
        std::vector<std::pair<std::string, std::string>> set = {{"DATA", work_.file("DATA")},
                                                                {"EXEC", work_.file("EXEC")},
                                                                {"TEMP", work_.file("TEMP")},
                                                                {"TALP_SCRIPT", work_.file("skript.txt")}};
        for (const auto& e : extra) {
            bool replaced = false;
            for (auto& s : set)
                if (s.first == e.first) {
                    s.second = e.second;
                    replaced = true;
                }
            if (!replaced) set.push_back(e);
        }
        std::vector<std::string> env = talp::test::environmentWithout([&set](const std::string& key) {
            bool overridden = key == "DISPLAY";
            for (const auto& s : set) overridden = overridden || s.first == key;
            return overridden;
        });
        for (const auto& s : set)
            if (!s.second.empty()) env.push_back(s.first + "=" + s.second);
        args.insert(args.begin(), TALP_EXE);
        args.insert(args.begin(), vorProgramm_.begin(), vorProgramm_.end());
        return talp::test::runProgram(args, env, work_.path().string(), dateiGrenze_);
    }

    // The next runs as the user nobody (uid and gid 65534), started by setpriv; every folder of
    // the work folder becomes writable for every user.  False where this cannot be (a test run
    // that is not the superuser's, no setpriv).
    bool alsAndererNutzer() {
        if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0) return false;
        fs::permissions(work_.path(), fs::perms::all);
        for (const auto& e : fs::recursive_directory_iterator(work_.path()))
            if (e.is_directory()) fs::permissions(e.path(), fs::perms::all);
        vorProgramm_ = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        return true;
    }

    TempDir work_;
    long dateiGrenze_ = 0;                  // bytes of the file-size limit of the next runs (0: none)
    std::vector<std::string> vorProgramm_;  // what starts the program (empty: itself)
};

struct Ablehnung {
    const char* name;
    std::vector<std::string> args;
    const char* application;
    const char* text;
};

class ProgrammAblehnung : public Programm, public testing::WithParamInterface<Ablehnung> {};

// A scripted run refused before the graphic mode ends with exit code 2 (a batch caller can tell
// it from a run left without saving), says why on standard output and on standard error, and
// writes nothing: not even the lock of a component.
TEST_P(ProgrammAblehnung, RefusesBeforeTheGraphicModeWithExitCodeTwo) {
    const Ablehnung& c = GetParam();
    std::vector<std::string> args = c.args;
    const Lauf l = run(args, "", {{"TALP_APPLICATION", c.application}});
    EXPECT_EQ(l.rc, 2) << l.err;
    EXPECT_NE(l.out.find(c.text), std::string::npos) << l.out;
    EXPECT_NE(l.err.find(c.text), std::string::npos) << l.err;
    EXPECT_FALSE(fs::exists(".LCK"));
    EXPECT_FALSE(fs::exists(".HIS"));
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.LCK")));
}

INSTANTIATE_TEST_SUITE_P(Faelle, ProgrammAblehnung,
                         testing::Values(Ablehnung{"OhneBauteil", {}, "57", "Bauteilkennung\n"},
                                         // an empty path would name hidden files of the working folder
                                         Ablehnung{"LeeresBauteil", {""}, "57", "Bauteilkennung leer"},
                                         Ablehnung{
                                             "PositionOhneProzessNr", {"/x/B1", "x"}, "59", "ProzessNr nicht lesbar"},
                                         Ablehnung{"AufrufZuWenig",
                                                   {"/x/B1", "7Q-KORV"},
                                                   "33",
                                                   "Fehler beim Aufruf durch 7Q-Korv: zu wenig Parameter !!"}),
                         [](const testing::TestParamInfo<Ablehnung>& i) { return std::string(i.param.name); });

TEST_F(Programm, EndeWithSavingWritesTheInputAndTheHistoryAndExitsWithOne) {
    const Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 1\n");
    EXPECT_EQ(l.rc, 1) << l.err;
    const std::string his = readFile(work_.file("B/POS1.HIS"));
    EXPECT_NE(his.find(") - Eingabedaten gespeichert\n"), std::string::npos) << his;
    EXPECT_FALSE(readFile(inp()).empty());
}

TEST_F(Programm, CancellingTheFinishDialogGoesOnAndTheCloseRequestLeavesWithoutSaving) {
    const std::string before = readFile(inp());
    // TALP_VERBOSE shows the close question that the script's end answers.
    const Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 3\n", {{"TALP_VERBOSE", "1"}});
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.err.find("Aktuelle Bearbeitung abbrechen? -> Ja"), std::string::npos) << l.err;
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.HIS")));
    EXPECT_EQ(readFile(inp()), before);
}

TEST_F(Programm, ANewComponentRunsOnTheDefaultInputAndIsWrittenOnSaving) {
    const std::string neu = work_.file("B/NEU");
    const Lauf l = run({neu}, std::string(kEnde) + "sheet 1\n");
    // Saved; the default input holds no design loads ("Für die Stahlbetonbemessung liegen keine
    // Bemessungslasten vor"), so the calculation on leaving was not successful: 9, not 1.
    EXPECT_EQ(l.rc, 9) << l.err;
    EXPECT_TRUE(fs::exists(neu + ".INP"));
}

TEST_F(Programm, WithoutTheDefaultInputTheProgramGoesOnWithDefaults) {
    fs::remove(work_.file("EXEC/7Q-TALP/TALP.INP"));
    const Lauf l = run({work_.file("B/NEU")}, "");
    EXPECT_EQ(l.rc, 0);
    EXPECT_NE(l.err.find("Lesefehler !!!"), std::string::npos) << l.err;
    EXPECT_NE(l.err.find("Daten werden auf Default Werte gesetzt!"), std::string::npos) << l.err;
}

TEST_F(Programm, ACorruptInputFileStopsTheProgramAndStaysAsItWas) {
    writeFile(inp(), " 7.700000  # Datenversionsnummer\n kaputt\n");
    const Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 1\n");
    EXPECT_EQ(l.rc, 6);
    EXPECT_NE(l.err.find("Datensatz korrupt!"), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()), " 7.700000  # Datenversionsnummer\n kaputt\n");
}

TEST_F(Programm, TheBackupQuestionRewritesTheFileWithoutTheBackupEitherWay) {
    const std::string regular = readFile(inp());
    for (const char* answer : {"no", "yes"}) {
        writeFile(inp(), regular + "\n#temp\n" + regular);
        const Lauf l = run({bauteil()}, std::string("answer ") + answer + "\n");
        EXPECT_EQ(l.rc, 0) << answer;
        const std::string now = readFile(inp());
        EXPECT_EQ(now.find("#temp"), std::string::npos) << answer;
        EXPECT_FALSE(now.empty());
    }
}

TEST_F(Programm, ABatchRunLoadsOrDropsTheBackupOnlyWhenItsScriptOrItsEnvironmentSaysSo) {
    const std::string regular = readFile(inp());
    const std::string mitSicherung = regular + "\n#temp\n" + regular;
    writeFile(inp(), mitSicherung);
    // The documented batch run: its first line is a move for the index sheet, no answer.
    const Lauf ohne = run({bauteil()}, "move 273 23\nclick 273 23\nsheet 200\n");
    EXPECT_EQ(ohne.rc, 4) << ohne.err;
    EXPECT_NE(ohne.err.find("TALP_SICHERUNG"), std::string::npos) << ohne.err;
    EXPECT_EQ(readFile(inp()), mitSicherung);  // untouched
    const Lauf mitUmgebung = run({bauteil()}, "", {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(mitUmgebung.rc, 0) << mitUmgebung.err;
    EXPECT_EQ(readFile(inp()).find("#temp"), std::string::npos);
}

// Without its folders a scripted run stops with exit code 2 and names what is missing.
TEST_F(Programm, WithoutItsFoldersTheProgramStops) {
    const Lauf l = run({bauteil()}, "", {{"TEMP", ""}, {"DATA", ""}});
    EXPECT_EQ(l.rc, 2);
    EXPECT_NE(l.err.find("GSU ist nicht korrekt installiert"), std::string::npos) << l.err;
    EXPECT_NE(l.err.find("nicht gesetzt: DATA, TEMP"), std::string::npos) << l.err;
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.LCK")));
}

TEST_F(Programm, WithoutADisplayAndWithoutAScriptTheProgramSaysSo) {
    const Lauf l = run({bauteil()}, "", {{"TALP_SCRIPT", ""}});
    EXPECT_EQ(l.rc, 0);
    EXPECT_NE(l.err.find("kein Bildschirm"), std::string::npos) << l.err;
}

TEST_F(Programm, TheCalledModeWithCalcCalculatesSavesAndEndsWithoutInput) {
    // The called mode takes its data from the program's own data folder.
    fs::create_directories(work_.path() / "EXEC/7Q-TALP/DATA");
    fs::copy(talp::test::sourceDir() / "data", work_.path() / "EXEC/7Q-TALP/DATA", fs::copy_options::recursive);
    uebergabe();
    const Lauf l = run({bauteil(), "7Q-KORV", "CALC"}, "", {{"TALP_APPLICATION", "33"}});
    // Saved; the transfer's one characteristic load gives the plate no design loads, so the
    // calculation was not successful: a scripted run ends with 9, not 1.
    EXPECT_EQ(l.rc, 9) << l.err;
    EXPECT_TRUE(fs::exists(work_.file("B/POS1_tal.INP")));
    EXPECT_NE(readFile(work_.file("B/POS1.HIS")).find("Fundamentdaten gespeichert"), std::string::npos);
    EXPECT_FALSE(fs::exists(work_.file("B/POS1_tal.ret")));
}

TEST_F(Programm, TheCalledModeForInputAnswersWithAReturnRecordOnSaving) {
    writeFile(work_.file("B/POS1_tal.ret"), "alt");
    uebergabe();
    // Without saving the old record is gone and no new one is written.
    Lauf l = run({bauteil(), "7Q-KORV", "INPUT"}, "", {{"TALP_APPLICATION", "33"}});
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_FALSE(fs::exists(work_.file("B/POS1_tal.ret")));
    // "bestaetigen" (the right bar's third entry) leaves with saving.
    l = run({bauteil(), "7Q-KORV", "INPUT"}, "move 990 23\nclick 990 23\n", {{"TALP_APPLICATION", "33"}});
    EXPECT_EQ(l.rc, 1) << l.err;
    EXPECT_TRUE(fs::exists(work_.file("B/POS1_tal.ret")));
    EXPECT_NE(readFile(work_.file("B/POS1.HIS")).find("Fundamentdaten gespeichert"), std::string::npos);
}

// The command line's help: German usage with the modes, the environment and the exit codes on
// standard output, exit code 0, and nothing made or changed anywhere (no component "--help").
TEST_F(Programm, HelpPrintsTheUsageAndTouchesNothing) {
    const std::string vorher = readFile(inp());
    for (const char* arg : {"--help", "-h"}) {
        SCOPED_TRACE(arg);
        const Lauf l = run({arg}, "");
        EXPECT_EQ(l.rc, 0) << l.err;
        for (const char* text : {"Aufruf: talp BAUTEIL", "TALP_SCRIPT", "TALP_CLOCK", "Exit-Codes:", "  5  "})
            EXPECT_NE(l.out.find(text), std::string::npos) << text << "\n" << l.out;
        EXPECT_EQ(l.err, "");
    }
    EXPECT_EQ(readFile(inp()), vorher);
    EXPECT_EQ(std::distance(fs::directory_iterator(work_.file("B")), {}), 1);
    EXPECT_FALSE(fs::exists("--help.INP"));
    EXPECT_FALSE(fs::exists("--help.HIS"));
}

// A component named with its input file is that component: its data are read and written, and no
// "POS1.INP.ZAV" or "POS1.INP.INP" appears beside it.
TEST_F(Programm, AComponentGivenWithItsInputFileIsThatComponent) {
    const Lauf l = run({inp()}, std::string(kEnde) + "sheet 1\n");
    EXPECT_EQ(l.rc, 1) << l.err;
    EXPECT_TRUE(fs::exists(work_.file("B/POS1.HIS")));
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.INP.INP")));
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.INP.HIS")));
}

// While another run holds the component (its lock file), a second run says so in one line and
// ends without touching the component (a scripted run with exit code 8); once the lock is free it
// runs, and at its end it removes the lock file.
TEST_F(Programm, ASecondRunOfTheSameComponentIsRefusedWhileTheFirstHoldsIt) {
    const std::string vorher = readFile(inp());
    const int fd = ::open(work_.file("B/POS1.LCK").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 1\n");
    EXPECT_EQ(l.rc, 8) << l.err;
    EXPECT_EQ(l.out, "Die Position wird bereits bearbeitet.\n");
    EXPECT_NE(l.err.find("Die Position wird bereits bearbeitet."), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()), vorher);
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.HIS")));
    ::close(fd);
    l = run({bauteil()}, std::string(kEnde) + "sheet 1\n");
    EXPECT_EQ(l.rc, 1) << l.err;
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.LCK")));
}

// One lock covers every mode's files of a component: a column-base position of POS1 (and the
// called mode) is refused while a footing run of POS1 holds it, and its start-up clean-up does
// not take the side list that the running footing calculation is writing.
TEST_F(Programm, AColumnBaseRunBesideAFootingRunOfTheSameComponentIsRefused) {
    const int fd = ::open(work_.file("B/POS1.LCK").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const std::string seitenliste = work_.file("B/POS1_grd.zav.talpAb12Cd");
    writeFile(seitenliste, "die Bodenliste der laufenden Berechnung");
    const Lauf stuetzenfuss = run({bauteil(), "x", "1"}, "", {{"TALP_APPLICATION", "59"}});
    EXPECT_EQ(stuetzenfuss.rc, 8) << stuetzenfuss.err;
    EXPECT_EQ(stuetzenfuss.out, "Die Position wird bereits bearbeitet.\n");
    const Lauf aufgerufen = run({bauteil(), "7Q-KORV", "INPUT"}, "", {{"TALP_APPLICATION", "33"}});
    EXPECT_EQ(aufgerufen.rc, 8) << aufgerufen.err;
    EXPECT_EQ(readFile(seitenliste), "die Bodenliste der laufenden Berechnung");
    EXPECT_FALSE(fs::exists(work_.file("B/POS1_01.LCK")));
    EXPECT_FALSE(fs::exists(work_.file("B/POS1_tal.LCK")));
    ::close(fd);
}

// Files a killed run left (side files of a save, a list and a PDF, the plate solver's work files,
// the error list) are removed by the next run; a file of the user's beside them stays.
TEST_F(Programm, TheNextRunRemovesWhatAKilledRunLeft) {
    const std::vector<std::string> reste = {"POS1.INP.talpAb12Cd",
                                            "POS1.ZAV.talpQ9x7Zt",
                                            ".POS1.pdf.talp0aB1cD",
                                            "POS1_grd.zav.talpZZ11aa",
                                            "POS1.net",
                                            "POS1.fin",
                                            "POS1.ERR"};
    for (const std::string& r : reste) writeFile(work_.file("B/" + r), "rest");
    for (const char* eigen : {"POS1.INP.backup", "POS1.ZAV.talp", "POS10.INP.talpAb12Cd"})
        writeFile(work_.file("B/") + eigen, "eigen");
    const Lauf l = run({bauteil()}, "");
    EXPECT_EQ(l.rc, 0) << l.err;
    for (const std::string& r : reste) EXPECT_FALSE(fs::exists(work_.file("B/" + r))) << r;
    for (const char* eigen : {"POS1.INP.backup", "POS1.ZAV.talp", "POS10.INP.talpAb12Cd"})
        EXPECT_EQ(readFile(work_.file("B/") + eigen), "eigen") << eigen;
}

// A scripted calculation that is aborted (here: the data folder lacks the check definitions)
// ends the run with exit code 5 and says why, naming the missing file.
TEST_F(Programm, AnAbortedCalculationEndsAScriptedRunWithExitCodeFive) {
    fs::remove(work_.file("DATA/NACH0057.DEF"));
    const Lauf l = run({bauteil()}, "move 273 23\nclick 273 23\n");
    EXPECT_EQ(l.rc, 5) << l.err;
    EXPECT_NE(l.err.find("Berechnung mit Fehler abgebrochen (5)"), std::string::npos) << l.err;
    EXPECT_NE(l.err.find("NACH0057.DEF fehlt"), std::string::npos) << l.err;
}

// The column-base example with a work file of the plate solver made unusable (a folder with a
// file in it at its name, which the clean-up of a killed run's files cannot take): the
// calculation is aborted, exit code 5, and standard error and the list's error block name the
// file, in place of a list of zero plate stresses with exit code 0.
class ProgrammArbeitsdatei : public Programm, public testing::WithParamInterface<const char*> {};

TEST_P(ProgrammArbeitsdatei, AWorkFileThatCannotBeWrittenAbortsTheCalculation) {
    fs::copy_file(talp::test::sourceDir() / "examples/fussplatte/POS4.INP", work_.file("B/POS4.INP"));
    const std::string datei = work_.file("B/POS4") + GetParam();
    fs::create_directories(datei + "/belegt");
    const Lauf l = run({work_.file("B/POS4")}, "move 273 23\nclick 273 23\nsheet 200\n", {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(l.rc, 5) << l.err;
    EXPECT_NE(l.err.find("Berechnung mit Fehler abgebrochen"), std::string::npos) << l.err;
    const std::string text = "Die Arbeitsdatei " + datei + " der FE-Berechnung kann nicht geschrieben werden";
    EXPECT_NE(l.err.find(text), std::string::npos) << l.err;
    const std::string liste = readFile(work_.file("B/POS4.ZAV"));
    EXPECT_NE(liste.find("Abbruch der Berechnung nach folgendem Fehler"), std::string::npos);
    EXPECT_NE(liste.find(text), std::string::npos);
    EXPECT_EQ(liste.find("Spannungen und Ausnutzungen"), std::string::npos);
    EXPECT_TRUE(fs::exists(datei + "/belegt"));  // the user's folder stays as it is
}

INSTANTIATE_TEST_SUITE_P(Dateien, ProgrammArbeitsdatei, testing::Values(".fin", ".net", ".ele", ".kne", ".ane"),
                         [](const auto& i) { return std::string(i.param + 1); });

// As a person works: the plate sheet from the left bar, a value changed and confirmed; "Hilfe"
// from the right bar; then, the mouse still resting in that bar, one click on "Datenzustand
// sichern" saves the input file (and the history says so), before the run is left without saving.
TEST_F(Programm, OneClickOnSavingWithTheMouseRestingInTheBarSavesTheInputFile) {
    const std::string vorher = readFile(inp());
    const Lauf l = run({bauteil()},
                       "move 40 60\nmove 64 23\nclick 64 23\n"  // "Fundamentplatte"
                       "text \"45\"\nsheet 1002\n"              // a value, confirmed
                       "move 917 23\nclick 917 23\n"            // "Hilfe"
                       "move 957 23\nclick 957 23\n");          // "Datenzustand sichern"
    EXPECT_EQ(l.rc, 0) << l.err;
    const std::string nachher = readFile(inp());
    EXPECT_FALSE(nachher == vorher) << l.err;
    EXPECT_NE(nachher.find("4.500000e-001"), std::string::npos) << "the value typed, in m";
    EXPECT_NE(readFile(work_.file("B/POS1.HIS")).find(" - Eingabedaten gespeichert"), std::string::npos) << l.err;
}

// A batch run draws its sheets without their pictures unless snapshots are asked for: the
// example's calculation (the calculate entry, then the reinforcement choice taken as it is) gives
// the same exit code and the same list, byte for byte, either way.
TEST_F(Programm, TheBatchListIsTheSameWithAndWithoutThePicturesOfItsSheets) {
    const std::string skript = "move 273 23\nclick 273 23\nsheet 200\n";
    const std::vector<std::pair<std::string, std::string>> basis = {{"TALP_SICHERUNG", "nein"},
                                                                    {"TALP_BASICNAME", "POS1"}};
    const Lauf ohne = run({bauteil()}, skript, basis);
    ASSERT_EQ(ohne.rc, 0) << ohne.err;
    const std::string listeOhne = readFile(bauteil() + ".ZAV");
    ASSERT_FALSE(listeOhne.empty());
    fs::remove(bauteil() + ".ZAV");
    fs::create_directories(work_.path() / "bilder");
    auto mitBildern = basis;
    mitBildern.emplace_back("TALP_SNAPSHOT_DIR", work_.file("bilder"));
    const Lauf mit = run({bauteil()}, skript, mitBildern);
    ASSERT_EQ(mit.rc, 0) << mit.err;
    EXPECT_FALSE(fs::is_empty(work_.path() / "bilder"));  // the sheets were painted and saved
    EXPECT_TRUE(readFile(bauteil() + ".ZAV") == listeOhne);
}

// TALP_CLOCK dates what the program writes: the history line of a save carries the chosen date
// (1 March 2024 was a Friday).
TEST_F(Programm, TheChosenClockDatesTheHistory) {
    const Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 1\n", {{"TALP_CLOCK", "2024-03-01T12:30:00"}});
    EXPECT_EQ(l.rc, 1) << l.err;
    EXPECT_NE(readFile(work_.file("B/POS1.HIS")).find("Fr 01.03.2024 (12:30) - Eingabedaten gespeichert"),
              std::string::npos);
}

// A file that cannot be read says which file and where: the line and the section.
TEST_F(Programm, AnUnreadableInputFileIsNamedWithItsPlace) {
    std::string text = readFile(inp());
    // The moment increase factor, the second field of the third line, becomes "nan".
    const std::size_t zeile3 = text.find('\n', text.find('\n') + 1) + 1;
    const std::size_t feld = text.find("1.100000e+000", zeile3);
    ASSERT_LT(feld, text.find('\n', zeile3));
    text.replace(feld, 13, "nan");
    writeFile(inp(), text);
    const Lauf l = run({bauteil()}, "");
    EXPECT_EQ(l.rc, 6);
    EXPECT_NE(l.err.find("Datensatz korrupt!"), std::string::npos) << l.err;
    EXPECT_NE(l.err.find(inp()), std::string::npos) << l.err;
    EXPECT_NE(l.err.find("Zeile 3, Abschnitt \"Parameter\""), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()), text);
}

// A record that the file's own lines cannot hold whole (the soil layer's short name and the rest
// of its line commented out behind a word), and a choice out of its range (the column
// connection 7 of 0 to 2): both were read, the second calculated; now the run stops with exit 6
// and names the file, the line, the section and why, and the file stays as it was.
TEST_F(Programm, AFieldItsRecordCannotHoldIsRefusedWithItsPlace) {
    const std::string beispiel = readFile(inp());
    struct Fall {
        std::string vorher, nachher, ort;
    };
    const Fall faelle[] = {
        {"Auff\x81llung,\x8CSand\x8Cschluffig  A  8.000000e-001",
         "Auff\x81llung,\x8CSand\x8Cschluffig\n# A  8.000000e-001",
         "Zeile 51, Abschnitt \"Boden\": der Zeile fehlt ein Feld"},
        {"\n 0  0  0  0  1  0  1  0  1  1 \n", "\n 0  7  0  0  1  0  1  0  1  1 \n",
         "Zeile 2, Abschnitt \"Parameter\": Wert 7 außerhalb des zulässigen Bereichs 0 bis 2"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ort);
        std::string text = beispiel;
        const std::size_t pos = text.find(fall.vorher);
        ASSERT_NE(pos, std::string::npos);
        text.replace(pos, fall.vorher.size(), fall.nachher);
        writeFile(inp(), text);
        const Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 1\n");
        EXPECT_EQ(l.rc, 6) << l.err;
        EXPECT_NE(l.err.find(inp()), std::string::npos) << l.err;
        EXPECT_NE(l.err.find(cp850::toUtf8(fall.ort)), std::string::npos) << l.err;
        EXPECT_EQ(readFile(inp()), text);
        EXPECT_FALSE(fs::exists(work_.file("B/POS1.ZAV")));
    }
}

// The calculate entry of the left bar, then the reinforcement choice taken as it is: the list is
// written and viewed (as PDF beside it).
constexpr const char* kRechnen = "move 273 23\nclick 273 23\nsheet 200\n";

// Every failure of a scripted run ends with a code of its own, other than 0 and 1, and says why
// on standard error.  (Refusals before the graphic mode: ProgrammAblehnung; the dry script and
// the unanswered backup question: 4; an aborted calculation: 5, above.)
struct Fehlschlag {
    const char* name;
    int code;
    const char* grund;  // on standard error
};

class ProgrammFehlschlag : public Programm, public testing::WithParamInterface<Fehlschlag> {
protected:
    // Makes the fault of the case in the work folder.
    void vorbereiten(const std::string& fall) {
        if (fall == "EingabeUnlesbar") writeFile(inp(), " 7.700000  # Datenversionsnummer\n kaputt\n");
        // a read-only input file is never replaced, also not by a run of the superuser
        if (fall == "SpeichernMisslingt")
            fs::permissions(inp(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // a folder where the PDF would go
        if (fall == "PdfNichtGeschrieben") fs::create_directories(work_.path() / "B/POS1.pdf");
        // a FIFO where the list would go: it is never opened
        if (fall == "ListeNichtGeoeffnet") {
            ASSERT_EQ(::mkfifo(work_.file("B/POS1.ZAV").c_str(), 0644), 0);
        }
    }
    // Runs the program on it.
    Lauf laufen(const std::string& fall) {
        if (fall == "SkriptFehlt") return run({bauteil()}, "", {{"TALP_SCRIPT", work_.file("fehlt.txt")}});
        if (fall == "SkriptzeileUnlesbar") return run({bauteil()}, "klick 1 2\n");
        if (fall == "SpeichernMisslingt") return run({bauteil()}, std::string(kEnde) + "sheet 1\n");
        if (fall == "UebergabeFehlt") return run({bauteil(), "7Q-KORV", "INPUT"}, "", {{"TALP_APPLICATION", "33"}});
        if (fall == "PdfNichtGeschrieben" || fall == "ListeNichtGeoeffnet")
            return run({bauteil()}, kRechnen, {{"TALP_SICHERUNG", "nein"}});
        return run({bauteil()}, "");
    }
};

TEST_P(ProgrammFehlschlag, EndsWithItsOwnCodeAndItsReason) {
    const Fehlschlag& c = GetParam();
    vorbereiten(c.name);
    const std::string vorher = readFile(inp());
    const Lauf l = laufen(c.name);
    EXPECT_EQ(l.rc, c.code) << l.err;
    EXPECT_NE(l.err.find(c.grund), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()), vorher);  // the input file stays as it was
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.LCK")));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ProgrammFehlschlag,
    testing::Values(Fehlschlag{"SkriptFehlt", 2, "Ereignisskript"}, Fehlschlag{"SkriptzeileUnlesbar", 2, "Zeile 1"},
                    Fehlschlag{"EingabeUnlesbar", 6, "Datensatz korrupt!"},
                    // the called mode without the data its caller transfers
                    Fehlschlag{"UebergabeFehlt", 6, "Datei mit Daten f"},
                    Fehlschlag{"SpeichernMisslingt", 7,
                               "Die Eingabedatei kann nicht geschrieben werden: keine Schreibrechte"},
                    Fehlschlag{"PdfNichtGeschrieben", 5, "keine normale Datei"},
                    // "Fehler beim öffnen des Ergebnisfiles!" keeps its text; the file and the
                    // cause stand beside it
                    Fehlschlag{"ListeNichtGeoeffnet", 5, "B/POS1.ZAV: keine normale Datei"}),
    [](const testing::TestParamInfo<Fehlschlag>& i) { return std::string(i.param.name); });

// The ends without a failure, in each mode: the close request leaves without saving with 0, in
// the column-base mode with 1 (its environment's code), and no lock file stays.
struct Ende {
    const char* name;
    const char* application;
    std::vector<std::string> argumente;  // after the component
    int code;
};

class ProgrammEnde : public Programm, public testing::WithParamInterface<Ende> {};

TEST_P(ProgrammEnde, TheCloseRequestEndsWithTheCodeOfTheMode) {
    std::vector<std::string> args = {bauteil()};
    for (const std::string& a : GetParam().argumente) args.push_back(a);
    if (std::string(GetParam().application) == "33") uebergabe();  // the caller's transfer file
    const Lauf l = run(args, "", {{"TALP_APPLICATION", GetParam().application}});
    EXPECT_EQ(l.rc, GetParam().code) << l.err;
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.LCK")));
}

INSTANTIATE_TEST_SUITE_P(Modi, ProgrammEnde,
                         testing::Values(Ende{"Fundament", "57", {}, 0}, Ende{"Stuetzenfuss", "59", {"x", "1"}, 1},
                                         Ende{"Aufgerufen", "33", {"7Q-KORV", "INPUT"}, 0}),
                         [](const testing::TestParamInfo<Ende>& i) { return std::string(i.param.name); });

// In a window the same failures keep the codes the environment expects: 0 for every end without
// saving.  (Without a display the window cannot open; the refusal is the window run's.)
TEST_F(Programm, AWindowRunKeepsExitCodeZeroForARefusal) {
    const Lauf l = run({""}, "", {{"TALP_SCRIPT", ""}});
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.out.find("Bauteilkennung leer"), std::string::npos) << l.out;
}

// What is read is opened only when it is an ordinary file: an input file that is a FIFO (which
// would wait for a writer) or a device (which gives bytes for ever) is refused at once, in German,
// and stays as it is; a history file that is a FIFO is not appended to (the run goes on, says so,
// leaves no backup in the input file, and a scripted run ends with 11, the code of a history
// line not written).
TEST_F(Programm, SpecialFilesAreRefusedAtOnceInsteadOfWaitedFor) {
    fs::remove(inp());
    ASSERT_EQ(::mkfifo(inp().c_str(), 0644), 0);
    Lauf l = run({bauteil()}, "");
    EXPECT_EQ(l.rc, 6) << l.err;
    EXPECT_NE(l.err.find("keine normale Datei (FIFO)"), std::string::npos) << l.err;
    EXPECT_TRUE(fs::is_fifo(inp()));
    fs::remove(inp());
    // A character device like /dev/zero (1, 5), made in the test's own folder.
    if (::mknod(inp().c_str(), S_IFCHR | 0644, ::makedev(1, 5)) == 0) {
        l = run({bauteil()}, "");
        EXPECT_EQ(l.rc, 6) << l.err;
        EXPECT_NE(l.err.find("keine normale Datei (Ger\xC3\xA4t)"), std::string::npos) << l.err;
        EXPECT_TRUE(fs::is_character_file(inp()));
        fs::remove(inp());
    }
    fs::copy_file(talp::test::sourceDir() / "examples/einzelfundament-stuetze/POS1.INP", inp());
    ASSERT_EQ(::mkfifo(work_.file("B/POS1.HIS").c_str(), 0644), 0);
    l = run({bauteil()}, kRechnen, {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(l.rc, 11) << l.err;
    EXPECT_NE(l.err.find("wird nicht fortgeschrieben: keine normale Datei (FIFO)"), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()).find("#temp"), std::string::npos);
    EXPECT_TRUE(fs::is_fifo(work_.file("B/POS1.HIS")));
}

// The work file of the generation of collectives is a private temporary file: a symlink at the
// name the component's work file once had is neither followed nor removed.
TEST_F(Programm, TheWorkFileOfTheGenerationFollowsNoLink) {
    writeFile(work_.file("ziel.txt"), "unber\xFChrt");
    fs::create_symlink(work_.file("ziel.txt"), work_.file("B/POS1LGRP.TMP"));
    const Lauf l = run({bauteil()}, kRechnen, {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_EQ(readFile(work_.file("ziel.txt")), "unber\xFChrt");
    EXPECT_TRUE(fs::is_symlink(work_.file("B/POS1LGRP.TMP")));
    EXPECT_TRUE(fs::is_empty(work_.file("TEMP")));  // removed when the generation ended
}

// At a file-size limit the program is not killed by the signal: the writes fail as on a full
// disk, the backup is cut out of the input file again, the run ends with its code and names the
// cause, and the next run starts without a question about a broken backup.
TEST_F(Programm, AFileSizeLimitEndsTheRunWithItsCauseAndLeavesNoHalfBackup) {
    const std::string vorher = readFile(inp());
    // Room for the input file, not for its backup beside it, nor for the list.
    dateiGrenze_ = static_cast<long>(vorher.size()) + 4096;
    const Lauf l = run({bauteil()}, kRechnen, {{"TALP_SICHERUNG", "nein"}});
    dateiGrenze_ = 0;
    EXPECT_EQ(l.rc, 5) << l.err;
    EXPECT_NE(l.err.find("Datei zu gro\xC3\x9F"), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()), vorher);
    EXPECT_FALSE(fs::exists(bauteil() + ".ZAV"));
    const Lauf danach = run({bauteil()}, "");
    EXPECT_EQ(danach.rc, 0) << danach.err;
}

// A backup that cannot be read is dropped with a message, and the regular data are loaded: the
// question does not come back at every start.
TEST_F(Programm, ABrokenBackupIsDroppedWithAMessage) {
    const std::string regular = readFile(inp());
    writeFile(inp(), regular + "\n#temp\n 7.700000  # Datenversionsnummer\n halb");
    Lauf l = run({bauteil()}, "", {{"TALP_SICHERUNG", "ja"}});
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.err.find("Die tempor\xC3\xA4re Sicherung ist fehlerhaft."), std::string::npos) << l.err;
    EXPECT_NE(l.err.find("Sie wird verworfen"), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()).find("#temp"), std::string::npos);
    l = run({bauteil()}, "");  // no answer needed any more
    EXPECT_EQ(l.rc, 0) << l.err;
}

// The PDF of the list follows the savers' rule: what stands at its path is replaced only when it
// is an ordinary file (or nothing); a symlink is written through, a device directly; a FIFO, a
// folder and a read-only file stay as they are, and the run says why and ends with code 5.
struct PdfZiel {
    const char* name;
    int code;
};

class ProgrammPdf : public Programm, public testing::WithParamInterface<PdfZiel> {};

TEST_P(ProgrammPdf, ThePdfReplacesOnlyAnOrdinaryFile) {
    const std::string fall = GetParam().name;
    const std::string pdf = bauteil() + ".pdf";
    const std::string ziel = work_.file("anderswo.pdf");
    if (fall == "Symlink") {
        writeFile(ziel, "alt");
        fs::create_symlink(ziel, pdf);
    } else if (fall == "Fifo") {
        ASSERT_EQ(::mkfifo(pdf.c_str(), 0644), 0);
    } else if (fall == "Ordner") {
        fs::create_directories(pdf);
    } else if (fall == "Schreibgeschuetzt") {
        writeFile(pdf, "alt");
        fs::permissions(pdf, fs::perms::owner_read);
    } else if (fall == "Geraet") {
        // like /dev/null (1, 3), in the test's own folder
        if (::mknod(pdf.c_str(), S_IFCHR | 0644, ::makedev(1, 3)) != 0) GTEST_SKIP() << "mknod";
    }
    const Lauf l = run({bauteil()}, kRechnen, {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(l.rc, GetParam().code) << l.err;
    if (fall == "Symlink") {
        EXPECT_TRUE(fs::is_symlink(pdf));
        EXPECT_EQ(readFile(ziel).rfind("%PDF", 0), 0u);
    } else if (fall == "Fifo") {
        EXPECT_TRUE(fs::is_fifo(pdf));
    } else if (fall == "Ordner") {
        EXPECT_TRUE(fs::is_directory(pdf));
    } else if (fall == "Schreibgeschuetzt") {
        EXPECT_EQ(readFile(pdf), "alt");
        EXPECT_NE(l.err.find("keine Schreibrechte"), std::string::npos) << l.err;
    } else if (fall == "Geraet") {
        EXPECT_TRUE(fs::is_character_file(pdf));
    }
    if (GetParam().code != 0) {
        EXPECT_NE(l.err.find("PDF-Datei kann nicht angelegt werden: " + pdf), std::string::npos) << l.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ProgrammPdf,
                         testing::Values(PdfZiel{"Symlink", 0}, PdfZiel{"Geraet", 0}, PdfZiel{"Fifo", 5},
                                         PdfZiel{"Ordner", 5}, PdfZiel{"Schreibgeschuetzt", 5}),
                         [](const testing::TestParamInfo<PdfZiel>& i) { return std::string(i.param.name); });

// A full disk, at several levels of free room (a tmpfs of that size mounted in the test's own
// folder holds the component and the TEMP folder): each failure names its own cause and file,
// never a bound of collectives that was not reached nor a definition file that is there; the
// input file keeps no backup; and the list and PDF of the previous run do not stay beside a run
// that aborted.
class ProgrammVollePlatte : public Programm, public testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        if (eingehaengt_) ::umount2(platte_.c_str(), MNT_DETACH);
    }
    std::string platte_;
    bool eingehaengt_ = false;
};

TEST_P(ProgrammVollePlatte, EachFailureNamesItsCauseAndNoOldListStays) {
    platte_ = work_.file("platte");
    fs::create_directories(platte_);
    const std::string groesse = "size=" + std::to_string(GetParam()) + "k";
    if (::mount("tmpfs", platte_.c_str(), "tmpfs", 0, groesse.c_str()) != 0) GTEST_SKIP() << "no tmpfs can be mounted";
    eingehaengt_ = true;
    fs::create_directories(platte_ + "/TEMP");
    const std::string bauteil = platte_ + "/POS1";
    fs::copy_file(inp(), bauteil + ".INP");
    const std::string vorher = readFile(bauteil + ".INP");
    writeFile(bauteil + ".ZAV", "die Liste der vorigen Berechnung");
    writeFile(bauteil + ".pdf", "ihr PDF");
    const Lauf l = run({bauteil}, kRechnen, {{"TALP_SICHERUNG", "nein"}, {"TEMP", platte_ + "/TEMP"}});
    SCOPED_TRACE(l.err);
    EXPECT_TRUE(l.rc == 0 || l.rc == 5) << l.rc;
    EXPECT_EQ(l.err.find("50000 Lastkollektiven"), std::string::npos);
    EXPECT_EQ(l.err.find("fehlt oder ist fehlerhaft"), std::string::npos);
    EXPECT_EQ(readFile(bauteil + ".INP"), vorher);
    if (l.rc != 0) {
        EXPECT_NE(l.err.find("kein Speicherplatz auf dem Datentr\xC3\xA4ger"), std::string::npos);
        EXPECT_NE(readFile(bauteil + ".ZAV"), "die Liste der vorigen Berechnung");
        EXPECT_NE(readFile(bauteil + ".pdf"), "ihr PDF");
    }
}

INSTANTIATE_TEST_SUITE_P(Stufen, ProgrammVollePlatte, testing::Values(24, 40, 64, 96, 128, 192, 256, 384));

// Names from a file reach no list as markup: an action and a load case whose names carry a line
// break with "#INCLUDE" and a file beside the component, and the list escape "╬{" that would
// swallow the rest, are calculated into a list (every chapter and side list that writes names)
// that includes no such file and holds no escape of theirs, and its PDF is written; the names
// are saved as they were cleaned, so nothing of the markup persists.
TEST_F(Programm, NamesFromAFileCannotWriteIntoTheList) {
    writeFile(work_.file("B/notiz.txt"), "GEHEIM\n");
    std::string text = readFile(inp());
    const std::string lastfall = "\xAEg Eigengewicht und Ausbau\xAF";
    const std::string aktion =
        "\xAE"
        "Eigengewicht\xAF";
    ASSERT_NE(text.find(lastfall), std::string::npos);
    ASSERT_NE(text.find(aktion), std::string::npos);
    text.replace(text.find(lastfall), lastfall.size(), "\xAEg Eigen\n#INCLUDE\nnotiz.txt\n\xCE{gewicht\xAF");
    text.replace(text.find(aktion), aktion.size(),
                 "\xAE"
                 "Eigen\r\n#INCLUDE\r\n/etc/passwd\r\n\xCE"
                 "bgewicht\xAF");
    writeFile(inp(), text);
    const Lauf l = run({bauteil()}, std::string(kRechnen) + kEnde + "sheet 1\n", {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(l.rc, 1) << l.err;
    for (const char* liste : {"B/POS1.ZAV", "B/POS1_grd.zav", "B/POS1_stl.zav"}) {
        const std::string zav = readFile(work_.file(liste));
        SCOPED_TRACE(liste);
        EXPECT_EQ(zav.find("notiz.txt\n"), std::string::npos);
        EXPECT_EQ(zav.find("/etc/passwd\n"), std::string::npos);
        EXPECT_EQ(zav.find("\xCE{gewicht"), std::string::npos);
        EXPECT_EQ(zav.find("\xCE"
                           "bgewicht"),
                  std::string::npos);
    }
    EXPECT_NE(readFile(work_.file("B/POS1.ZAV")).find("g Eigen #INCLUDE notiz.txt +{gewicht"), std::string::npos);
    EXPECT_EQ(readFile(work_.file("B/POS1.pdf")).rfind("%PDF", 0), 0u);
    const std::string gesichert = readFile(inp());
    EXPECT_NE(gesichert.find("\xAEg Eigen #INCLUDE notiz.txt +{gewicht\xAF"), std::string::npos);
    EXPECT_NE(gesichert.find("\xAE"
                             "Eigen  #INCLUDE  /etc/passwd  +bgewicht\xAF"),
              std::string::npos);
}

TEST(FatalStop, AFatalSignalEndsTheRunWithExitCodeThree) {
    EXPECT_EXIT(
        {
            InstallFatalSignalHandler();
            std::raise(SIGSEGV);
        },
        testing::ExitedWithCode(3), "schwerer Fehler");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The component's lock.

// A side file that another run of the component may be writing: no run that does not hold the
// lock may take it for a killed run's rest.
constexpr const char* kFremdeSeitendatei = "B/POS1.INP.talpAb12Cd";

// A lock that cannot be taken refuses the run with exit code 10 and says why, naming the lock
// file: what stands at COMPONENT.LCK stays as it is, the input file and the side file another run
// may be writing stay, and no history is written.  (Before, such a run went on unlocked, removed
// the other run's files as a killed run's rest and saved.)
class ProgrammSperrdatei : public Programm, public testing::WithParamInterface<const char*> {};

TEST_P(ProgrammSperrdatei, WhatIsNoOrdinaryFileAtTheLockRefusesTheRun) {
    const std::string fall = GetParam();
    const std::string sperre = work_.file("B/POS1.LCK");
    std::string art;
    if (fall == "Ordner") {
        fs::create_directories(sperre);
        art = "Ordner";
    } else if (fall == "Fifo") {
        ASSERT_EQ(::mkfifo(sperre.c_str(), 0644), 0);
        art = "FIFO";
    } else {
        fs::create_symlink(work_.file("nirgends"), sperre);
        art = "symbolischer Verweis ins Leere";
    }
    writeFile(work_.file(kFremdeSeitendatei), "halb geschrieben");
    const std::string vorher = readFile(inp());
    const Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 1\n");
    EXPECT_EQ(l.rc, 10) << l.err;
    const std::string grund =
        "Die Sperrdatei " + sperre + " kann nicht gesperrt werden: keine normale Datei (" + art + ")";
    EXPECT_NE(l.err.find(grund), std::string::npos) << l.err;
    EXPECT_NE(l.err.find("Die Position wird nicht bearbeitet."), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()), vorher);
    EXPECT_EQ(readFile(work_.file(kFremdeSeitendatei)), "halb geschrieben");
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.HIS")));
    if (fall == "Ordner") {
        EXPECT_TRUE(fs::is_directory(sperre));
    }
    if (fall == "Fifo") {
        EXPECT_TRUE(fs::is_fifo(sperre));
    }
    if (fall == "Verweis") {
        EXPECT_TRUE(fs::is_symlink(sperre));
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, ProgrammSperrdatei, testing::Values("Ordner", "Fifo", "Verweis"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// A lock file that another user's run left (mode 0644, owned by the superuser here): this user
// locks it for reading.  While the other run holds it the run is refused with 8 and the other
// run's side file stays; once free, the run works under the lock.  A lock file this user may not
// even read (0600) cannot be locked: exit code 10, the cause named.
TEST_F(Programm, ALockFileOfAnotherUserStillLocks) {
    const std::string sperre = work_.file("B/POS1.LCK");
    const int fd = ::open(sperre.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchmod(fd, 0644), 0);
    if (!alsAndererNutzer()) {
        ::close(fd);
        GTEST_SKIP() << "no run as another user";
    }
    writeFile(work_.file(kFremdeSeitendatei), "halb geschrieben");
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 1\n");
    EXPECT_EQ(l.rc, 8) << l.err;
    EXPECT_EQ(readFile(work_.file(kFremdeSeitendatei)), "halb geschrieben");
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.HIS")));
    ::flock(fd, LOCK_UN);
    l = run({bauteil()}, "");
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_FALSE(fs::exists(work_.file(kFremdeSeitendatei)));  // under the lock it is a killed run's rest
    ::close(fd);

    writeFile(work_.file(kFremdeSeitendatei), "halb geschrieben");
    const int geschuetzt = ::open(sperre.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(geschuetzt, 0);
    ASSERT_EQ(::fchmod(geschuetzt, 0600), 0);
    ::close(geschuetzt);
    l = run({bauteil()}, "");
    EXPECT_EQ(l.rc, 10) << l.err;
    EXPECT_NE(l.err.find("Die Sperrdatei " + sperre + " kann nicht gesperrt werden: keine Zugriffsrechte"),
              std::string::npos)
        << l.err;
    EXPECT_EQ(readFile(work_.file(kFremdeSeitendatei)), "halb geschrieben");
}

// ---------------------------------------------------------------------------------------------
// A scripted run whose checks fail.

// The single footing made 1.00 x 1.00 m (from 2.60 x 2.60 m): the column's 1748 kN of LK 8 alone
// would press the soil with about 1750 kN/m², far beyond its bearing capacity.  The run goes
// through and writes its list and PDF; its exit code 9 tells the batch job that the checks were
// not met (before: 0, as for a passing design), and standard error names the points.
TEST_F(Programm, AScriptedRunWhoseChecksFailEndsWithNine) {
    std::string text = readFile(inp());
    const std::string platte = "7.000000e-001  2.600000e+000  2.600000e+000";
    const std::size_t p = text.find(platte);
    ASSERT_NE(p, std::string::npos);
    text.replace(p, platte.size(), "7.000000e-001  1.000000e+000  1.000000e+000");
    writeFile(inp(), text);
    const Lauf l = run({bauteil()}, kRechnen, {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(l.rc, 9) << l.err;
    EXPECT_NE(l.err.find("Bemessung konnte nicht erfolgreich durchgef\xC3\xBChrt werden:"), std::string::npos) << l.err;
    EXPECT_FALSE(readFile(bauteil() + ".ZAV").empty());
    EXPECT_EQ(readFile(bauteil() + ".pdf").rfind("%PDF", 0), 0u);
    EXPECT_EQ(readFile(inp()), text);  // no backup left behind
    // Left with saving after the same failing calculation: the input file and the history are
    // written, and the code is still 9.
    const Lauf s = run({bauteil()}, std::string(kRechnen) + kEnde + "sheet 1\n", {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(s.rc, 9) << s.err;
    EXPECT_NE(readFile(work_.file("B/POS1.HIS")).find("Eingabedaten gespeichert"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The history of a save.

// Left with saving, the input file written but its history line not (POS1.HIS no ordinary file):
// exit code 11, not the 1 of a save with its history; standard error names the history file and
// why, and the thing at its name stays as it is.
class ProgrammHistorie : public Programm, public testing::WithParamInterface<const char*> {};

TEST_P(ProgrammHistorie, ASaveWithoutItsHistoryLineEndsWithEleven) {
    const std::string fall = GetParam();
    const std::string his = work_.file("B/POS1.HIS");
    if (fall == "Fifo") {
        ASSERT_EQ(::mkfifo(his.c_str(), 0644), 0);
    } else if (fall == "Ordner") {
        fs::create_directories(his);
    } else if (::mknod(his.c_str(), S_IFCHR | 0644, ::makedev(1, 3)) != 0) {
        GTEST_SKIP() << "mknod";
    }
    fs::remove(inp());  // a new component: the save writes the input file
    const Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 1\n");
    EXPECT_EQ(l.rc, 11) << l.err;
    EXPECT_NE(l.err.find("Die Historie " + his + " wird nicht fortgeschrieben: " +
                         (fall == "Fifo"     ? "keine normale Datei (FIFO)"
                          : fall == "Ordner" ? "ist ein Ordner"
                                             : "keine normale Datei (Ger\xC3\xA4t)")),
              std::string::npos)
        << l.err;
    EXPECT_FALSE(readFile(inp()).empty());
    EXPECT_EQ(fall == "Fifo"     ? fs::is_fifo(his)
              : fall == "Ordner" ? fs::is_directory(his)
                                 : fs::is_character_file(his),
              true);
}

INSTANTIATE_TEST_SUITE_P(Arten, ProgrammHistorie, testing::Values("Fifo", "Ordner", "Geraet"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// ---------------------------------------------------------------------------------------------
// The environment's folders and the component's name.

// EXEC or TEMP that is no folder, a TEMP that takes no file, and a component without a name:
// exit code 2, the variable (or the argument), the path and the fault named; nothing written in
// the component's folder (no hidden ".ZAV", ".HIS" of a nameless component).
struct Umgebungsfehler {
    const char* name;
    const char* text;  // on standard error, "@" standing for the work folder's path
};

class ProgrammUmgebung : public Programm, public testing::WithParamInterface<Umgebungsfehler> {};

TEST_P(ProgrammUmgebung, EachFaultOfTheEnvironmentRefusesTheRunWithTwo) {
    const std::string fall = GetParam().name;
    std::vector<std::pair<std::string, std::string>> umgebung;
    std::vector<std::string> args = {bauteil()};
    if (fall == "ExecFehlt") umgebung = {{"EXEC", work_.file("fehlt")}};
    if (fall == "ExecDatei" || fall == "TempDatei") {
        writeFile(work_.file("datei"), "x");
        umgebung = {{fall == "ExecDatei" ? "EXEC" : "TEMP", work_.file("datei")}};
    }
    if (fall == "TempFehlt") umgebung = {{"TEMP", work_.file("fehlt")}};
    if (fall == "TempNichtBeschreibbar") {
        if (!alsAndererNutzer()) GTEST_SKIP() << "no run as another user";
        fs::permissions(work_.path() / "TEMP", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                   fs::perms::others_read | fs::perms::others_exec);
    }
    if (fall == "OrdnerOhneName") args = {work_.file("B/")};
    // Without the version file the list's head would lose "(7Q-TALP Version 1.00)" without a word.
    if (fall == "VersionFehlt") fs::remove(work_.file("EXEC/7Q-TALP/VERSION"));
    if (fall == "VersionOrdner") {
        fs::remove(work_.file("EXEC/7Q-TALP/VERSION"));
        fs::create_directory(work_.file("EXEC/7Q-TALP/VERSION"));
    }
    const std::string vorher = readFile(inp());
    const Lauf l = run(args, "", umgebung);
    EXPECT_EQ(l.rc, 2) << l.err;
    std::string text = GetParam().text;
    if (const std::size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, work_.str());
    EXPECT_NE(l.err.find(text), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()), vorher);
    for (const char* versteckt : {"B/.ZAV", "B/.HIS", "B/.ZAV.pdf", "B/.pdf", "B/POS1.HIS", "B/POS1.ZAV"})
        EXPECT_FALSE(fs::exists(work_.file(versteckt))) << versteckt;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ProgrammUmgebung,
    testing::Values(Umgebungsfehler{"ExecFehlt", "EXEC @/fehlt: Datei oder Ordner nicht vorhanden"},
                    Umgebungsfehler{"ExecDatei", "EXEC @/datei: kein Ordner"},
                    Umgebungsfehler{"TempFehlt", "TEMP @/fehlt: Datei oder Ordner nicht vorhanden"},
                    Umgebungsfehler{"TempDatei", "TEMP @/datei: kein Ordner"},
                    Umgebungsfehler{"TempNichtBeschreibbar",
                                    "TEMP @/TEMP: keine Datei anlegbar (keine Zugriffsrechte)"},
                    Umgebungsfehler{"OrdnerOhneName", "Bauteilkennung ohne Namen (nur ein Ordner): @/B/"},
                    Umgebungsfehler{"VersionFehlt",
                                    "EXEC @/EXEC/7Q-TALP/VERSION: Datei oder Ordner nicht vorhanden "
                                    "(die Versionsangabe im Kopf der Liste)"},
                    Umgebungsfehler{"VersionOrdner", "EXEC @/EXEC/7Q-TALP/VERSION: keine normale Datei"}),
    [](const testing::TestParamInfo<Umgebungsfehler>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// The list files.

// What stands at a list's name (the soil checks' side list POS1_grd.zav of a calculation, the
// list POS1.ZAV of the calculation on leaving with saving) is treated as a save treats its
// target: an ordinary file is replaced, a symlink written through (the link stays), a device of
// the main list written directly; a FIFO, a folder, a read-only file (and a device at the side
// list, which the main list reads back by its name) stay as they are and the run ends with 5,
// naming the file.  A file this run did not write is never taken as its own side list.
struct ListenZiel {
    const char* name;
    const char* endung;  // "_grd.zav" or ".ZAV"
    int code;
};

class ProgrammListe : public Programm, public testing::WithParamInterface<ListenZiel> {};

TEST_P(ProgrammListe, AListReplacesOnlyWhatASaveWouldReplace) {
    const ListenZiel& c = GetParam();
    const std::string fall = c.name;
    const bool seitenliste = std::string(c.endung) == "_grd.zav";
    const std::string liste = bauteil() + c.endung;
    const std::string ziel = work_.file("anderswo.zav");
    if (fall == "Fifo") {
        ASSERT_EQ(::mkfifo(liste.c_str(), 0644), 0);
    } else if (fall == "Ordner") {
        fs::create_directories(liste);
    } else if (fall == "Schreibgeschuetzt") {
        writeFile(liste, "alt");
        fs::permissions(liste, fs::perms::owner_read);
    } else if (fall == "Verweis") {
        writeFile(ziel, "alt");
        fs::create_symlink(ziel, liste);
    } else if (fall == "Geraet") {
        if (::mknod(liste.c_str(), S_IFCHR | 0644, ::makedev(1, 3)) != 0) GTEST_SKIP() << "mknod";
    } else if (fall == "Fremd") {
        writeFile(liste, "alt");
    } else if (fall == "Unveraenderlich") {
        // an immutable file (chattr +i) holding old text: it cannot be removed, and before it was
        // taken as the side list of an earlier pass (exit 0, its chapter missing from the PDF)
        writeFile(liste, "alt");
        if (std::system(("chattr +i '" + liste + "' 2>/dev/null").c_str()) != 0) GTEST_SKIP() << "chattr +i";
    }
    const std::string skript = seitenliste ? std::string(kRechnen) : std::string(kEnde) + "sheet 1\n";
    const Lauf l = run({bauteil()}, skript, {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(l.rc, c.code) << l.err;
    if (fall == "Fifo") {
        EXPECT_TRUE(fs::is_fifo(liste));
    }
    if (fall == "Ordner") {
        EXPECT_TRUE(fs::is_directory(liste));
    }
    if (fall == "Geraet") {
        EXPECT_TRUE(fs::is_character_file(liste));
    }
    if (fall == "Schreibgeschuetzt") {
        EXPECT_EQ(readFile(liste), "alt");
    }
    if (fall == "Unveraenderlich") {
        EXPECT_EQ(readFile(liste), "alt");
        EXPECT_EQ(std::system(("chattr -i '" + liste + "'").c_str()), 0);
    }
    if (fall == "Verweis") {
        EXPECT_TRUE(fs::is_symlink(liste));
        EXPECT_NE(readFile(ziel), "alt");
        EXPECT_GT(readFile(ziel).size(), 1000u);
    }
    if (fall == "Fremd") {
        EXPECT_NE(readFile(liste), "alt");
        EXPECT_GT(readFile(liste).size(), 1000u);
    }
    if (c.code == 5) {
        EXPECT_NE(l.err.find("talp: " + liste + ": "), std::string::npos) << l.err;
    }
    if (seitenliste && c.code == 0) {
        // the main list includes the side list this run wrote
        EXPECT_NE(readFile(bauteil() + ".ZAV").find("#INCLUDE\nPOS1_grd.zav\n"), std::string::npos);
        EXPECT_EQ(readFile(bauteil() + ".pdf").rfind("%PDF", 0), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ProgrammListe,
                         testing::Values(ListenZiel{"Fifo", "_grd.zav", 5}, ListenZiel{"Ordner", "_grd.zav", 5},
                                         ListenZiel{"Schreibgeschuetzt", "_grd.zav", 5},
                                         ListenZiel{"Geraet", "_grd.zav", 5}, ListenZiel{"Verweis", "_grd.zav", 0},
                                         ListenZiel{"Fremd", "_grd.zav", 0},
                                         ListenZiel{"Unveraenderlich", "_grd.zav", 5}, ListenZiel{"Fifo", ".ZAV", 5},
                                         ListenZiel{"Ordner", ".ZAV", 5}, ListenZiel{"Schreibgeschuetzt", ".ZAV", 5},
                                         ListenZiel{"Geraet", ".ZAV", 1}, ListenZiel{"Verweis", ".ZAV", 1}),
                         [](const testing::TestParamInfo<ListenZiel>& i) {
                             return std::string(i.param.name) +
                                    (std::string(i.param.endung) == ".ZAV" ? "Liste" : "Seitenliste");
                         });

// ---------------------------------------------------------------------------------------------
// Names of any length.

// The action "Eigengewicht" renamed with 254, 255, 300 and 5000 characters: the calculation reads
// the structure of actions back whole (at 255 and more it was refused before: exit 5, "NACH0057.DEF
// fehlt oder ist fehlerhaft" although that file was fine), the save keeps the name whole, and the
// saved file is read and calculated again (over 4000 characters it was "Datensatz korrupt").
class ProgrammLangerName : public Programm, public testing::WithParamInterface<int> {};

TEST_P(ProgrammLangerName, ANameOfAnyLengthGoesThroughCalculationSaveAndReload) {
    std::string text = readFile(inp());
    const std::string alt =
        "\xAE"
        "Eigengewicht\xAF";
    const std::size_t p = text.find(alt);
    ASSERT_NE(p, std::string::npos);
    std::string name;
    while (name.size() < static_cast<std::size_t>(GetParam())) name += "Eigengewicht ";
    name.resize(static_cast<std::size_t>(GetParam()));
    name.back() = 'E';
    text.replace(p, alt.size(), "\xAE" + name + "\xAF");
    writeFile(inp(), text);
    Lauf l = run({bauteil()}, std::string(kRechnen) + kEnde + "sheet 1\n", {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(l.rc, 1) << l.err;
    EXPECT_EQ(l.err.find("Lesefehler"), std::string::npos) << l.err;
    EXPECT_NE(readFile(inp()).find("\xAE" + name + "\xAF"), std::string::npos);
    l = run({bauteil()}, kRechnen, {{"TALP_SICHERUNG", "nein"}});
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_FALSE(readFile(bauteil() + ".ZAV").empty());
}

INSTANTIATE_TEST_SUITE_P(Laengen, ProgrammLangerName, testing::Values(254, 255, 300, 5000));

// A name without its opening « (an input file converted to UTF-8 has C2 AB there) read as an
// empty name and the run went on: the file is refused with its place, and stays as it was.
TEST_F(Programm, ANameWithoutItsOpeningGuillemetRefusesTheFile) {
    std::string text = readFile(inp());
    const std::size_t p = text.find(
        "\xAE"
        "Eigengewicht\xAF");
    ASSERT_NE(p, std::string::npos);
    text.replace(p, 14, "Eigengewicht\xAF");
    writeFile(inp(), text);
    const Lauf l = run({bauteil()}, "");
    EXPECT_EQ(l.rc, 6) << l.err;
    EXPECT_NE(l.err.find("Datensatz korrupt!"), std::string::npos) << l.err;
    EXPECT_NE(l.err.find("Abschnitt \"Lastf\xC3\xA4lle\""), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()), text);
}

// ---------------------------------------------------------------------------------------------
// The called mode's load transfer.

// A transfer whose load is not finite or beyond 1e15 in magnitude is refused as the input file's
// reader refuses it: exit code 6, the file and the cause named, and no input file written that
// the next run could not read (before: listed as "*" or "-1.00e+30", saved as "nan" or as a
// 309-digit number, which the next run refused).
struct Uebergabewert {
    const char* name;
    double wert;
    const char* grund;
};

class ProgrammUebergabe : public Programm, public testing::WithParamInterface<Uebergabewert> {};

TEST_P(ProgrammUebergabe, ATransferWithANumberNoInputFileHoldsIsRefused) {
    uebergabe(GetParam().wert);
    const Lauf l = run({bauteil(), "7Q-KORV", "INPUT"}, std::string(kEnde) + "sheet 1\n", {{"TALP_APPLICATION", "33"}});
    EXPECT_EQ(l.rc, 6) << l.err;
    EXPECT_NE(l.err.find("Datei mit Daten f\xC3\xBCr Last\xC3\xBC"
                         "bergabe an Fundament konnten nicht gelesen werden!"),
              std::string::npos)
        << l.err;
    EXPECT_NE(l.err.find(bauteil() + "_tal.lst"), std::string::npos) << l.err;
    EXPECT_NE(l.err.find(GetParam().grund), std::string::npos) << l.err;
    EXPECT_FALSE(fs::exists(bauteil() + "_tal.INP"));
}

INSTANTIATE_TEST_SUITE_P(Werte, ProgrammUebergabe,
                         testing::Values(Uebergabewert{"NaN", std::nan(""), "Zahl nicht endlich"},
                                         Uebergabewert{"Unendlich", -HUGE_VAL, "Zahl nicht endlich"},
                                         Uebergabewert{"Riesig", -1e308,
                                                       "Betrag der Zahl \xC3\xBC"
                                                       "ber 1e15"},
                                         Uebergabewert{"UeberGrenze", 2e15,
                                                       "Betrag der Zahl \xC3\xBC"
                                                       "ber 1e15"}),
                         [](const testing::TestParamInfo<Uebergabewert>& i) { return std::string(i.param.name); });
