// The program talp as a batch run: its exit codes, what it writes and says, driven by event
// scripts in a work folder of its own.
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brovextr/loadcase.h"
#include "foundation/lastfall.h"
#include "foundation/lastueb.h"
#include "foundation/talpshell.h"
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
    const Lauf l = run({bauteil()}, std::string(kEnde) + "sheet 3\n");
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << l.err;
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

TEST(FatalStop, AFatalSignalEndsTheRunWithExitCodeThree) {
    EXPECT_EXIT(
        {
            InstallFatalSignalHandler();
            std::raise(SIGSEGV);
        },
        testing::ExitedWithCode(3), "schwerer Fehler");
}

}  // namespace
