// The program talp as a batch run: its exit codes, what it writes and says, driven by event
// scripts in a work folder of its own.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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
        fs::copy_file(talp::test::sourceDir() / "examples/einzelfundament-stuetze/POS1.INP", inp());
        // The shipped data files, so that a calculation (also the one on leaving with saving) can
        // build its checks; without them it is aborted, and a scripted run ends with exit code 5.
        fs::copy(talp::test::sourceDir() / "data", work_.path() / "DATA", fs::copy_options::recursive);
    }

    std::string inp() const { return work_.file("B/POS1.INP"); }
    std::string bauteil() const { return work_.file("B/POS1"); }
    // The load-transfer file that 7Q-KORV leaves for the component when it calls the program.
    void uebergabe() const {
        RegistriereLastfallDaten();
        EinwirkungsGruppe* g = Create_EinwirkungsGruppe();
        Einwirkung* e = Create_Add_Einwirkung(g, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Create_Add_TeilEinwirkung(e, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
        LASTUEB_DATEN d;
        LASTUEB_LAST l;
        l.LfdNr = l.Nummer = 1;
        l.Werte[0] = 500.0;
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
        return talp::test::runProgram(args, env, work_.path().string(), dateiGrenze_);
    }

    TempDir work_;
    long dateiGrenze_ = 0;  // bytes of the file-size limit of the next runs (0: none)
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
    EXPECT_EQ(l.rc, 1) << l.err;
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
    EXPECT_EQ(l.rc, 1) << l.err;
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
// and leaves no backup in the input file).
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
    EXPECT_EQ(l.rc, 0) << l.err;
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
