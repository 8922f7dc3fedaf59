// The program talp as a batch run: its exit codes, what it writes and says, driven by event
// scripts in a work folder of its own.
#include <spawn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lastmodell/loadcase.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastueb.h"
#include "foundation/shell/shell.h"
#include "tests/support/testsupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using talp::test::readFile;
using talp::test::TempDir;
using talp::test::writeFile;

// The "Ende" entry of the right bar and the calculate entry of the left bar (screen 1024 x 768).
constexpr const char* kEnde = "move 998 23\nclick 998 23\n";

struct Lauf {
    int rc = -1;
    std::string out, err;
};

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
        std::vector<std::string> env;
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
        for (char** e = environ; *e; ++e) {
            const std::string kv = *e;
            const std::string key = kv.substr(0, kv.find('='));
            bool overridden = key == "DISPLAY";
            for (const auto& s : set) overridden = overridden || s.first == key;
            if (!overridden) env.push_back(kv);
        }
        for (const auto& s : set)
            if (!s.second.empty()) env.push_back(s.first + "=" + s.second);
        args.insert(args.begin(), TALP_EXE);
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        const std::string out = work_.file("out.txt"), err = work_.file("err.txt");
        posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        pid_t pid = 0;
        Lauf l;
        if (posix_spawn(&pid, TALP_EXE, &fa, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            l.rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&fa);
        l.out = readFile(out);
        l.err = readFile(err);
        return l;
    }

    TempDir work_;
};

struct Ablehnung {
    const char* name;
    std::vector<std::string> args;
    const char* application;
    const char* text;
};

class ProgrammAblehnung : public Programm, public testing::WithParamInterface<Ablehnung> {};

TEST_P(ProgrammAblehnung, RefusesBeforeTheGraphicModeWithExitCodeZero) {
    const Ablehnung& c = GetParam();
    std::vector<std::string> args = c.args;
    const Lauf l = run(args, "", {{"TALP_APPLICATION", c.application}});
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.out.find(c.text), std::string::npos) << l.out;
}

INSTANTIATE_TEST_SUITE_P(Faelle, ProgrammAblehnung,
                         testing::Values(Ablehnung{"OhneBauteil", {}, "57", "Bauteilkennung\n"},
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
    EXPECT_EQ(l.rc, 0);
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

TEST_F(Programm, WithoutItsFoldersTheProgramStops) {
    const Lauf l = run({bauteil()}, "", {{"TEMP", ""}});
    EXPECT_EQ(l.rc, 0);
    EXPECT_NE(l.err.find("GSU ist nicht korrekt installiert"), std::string::npos) << l.err;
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
// ends with exit code 0 without touching the component; once the lock is free it runs.
TEST_F(Programm, ASecondRunOfTheSameComponentIsRefusedWhileTheFirstHoldsIt) {
    const std::string vorher = readFile(inp());
    const int fd = ::open(work_.file("B/POS1.LCK").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 1\n");
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_EQ(l.out, "Die Position wird bereits bearbeitet.\n");
    EXPECT_EQ(readFile(inp()), vorher);
    EXPECT_FALSE(fs::exists(work_.file("B/POS1.HIS")));
    ::close(fd);
    l = run({bauteil()}, std::string(kEnde) + "sheet 1\n");
    EXPECT_EQ(l.rc, 1) << l.err;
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
    EXPECT_EQ(l.rc, 0);
    EXPECT_NE(l.err.find("Datensatz korrupt!"), std::string::npos) << l.err;
    EXPECT_NE(l.err.find(inp()), std::string::npos) << l.err;
    EXPECT_NE(l.err.find("Zeile 3, Abschnitt \"Parameter\""), std::string::npos) << l.err;
    EXPECT_EQ(readFile(inp()), text);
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
