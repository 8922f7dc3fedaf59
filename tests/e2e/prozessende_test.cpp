// How a scripted run of the built program ends where a batch job must tell it from a success: the
// refusals at the start (exit code 2, before the lock), an interrupt (a code of its own, the
// input file as it was, no lock file, no list as if complete) and a calculation whose history line
// could not be written (11, the list and PDF written).  Each run works in a work folder of its own
// laid out by scripts/workfolder.sh inside the test's temporary folder.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/exitcode.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;
using talp::Exitcode;
using talp::exitcodeZahl;
using talp::test::readFile;
using talp::test::TempDir;
using talp::test::writeFile;

class Prozessende : public testing::Test {
protected:
    void SetUp() override {
        const talp::test::ProgramRun l = talp::test::runProgram(
            {"bash", (talp::test::sourceDir() / "scripts" / "workfolder.sh").string(), work()},
            talp::test::environmentWithout([](const std::string&) { return false; }), dir_.str());
        ASSERT_EQ(l.rc, 0) << l.err;
        // The calculation entry of the index sheet; the dry script's close request then leaves
        // the program without saving.
        ASSERT_TRUE(writeFile(script(), "move 273 23\nclick 273 23\nsheet 200\n"));
    }

    std::string work() const { return dir_.file("work"); }
    std::string script() const { return dir_.file("berechnen.txt"); }
    std::string beispiel(const std::string& name, const std::string& pos) const {
        return work() + "/BAUTEILE/" + name + "/" + pos;
    }

    // The environment of a scripted run in the work folder, and the extra variables.
    std::vector<std::string> umgebung(std::vector<std::pair<std::string, std::string>> extra = {}) const {
        std::vector<std::string> env = talp::test::environmentWithout([](const std::string& key) {
            return (key == "DISPLAY" || key == "DATA" || key == "EXEC" || key == "TEMP" ||
                    key.rfind("TALP_", 0) == 0) &&
                   key != "TALP_FONT_DIR";
        });
        for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{{"DATA", work() + "/DATA"},
                                                                                   {"EXEC", work() + "/EXEC"},
                                                                                   {"TEMP", work() + "/TEMP"},
                                                                                   {"TALP_SCRIPT", script()},
                                                                                   {"TALP_SICHERUNG", "nein"}})
            env.push_back(k + "=" + v);
        for (const auto& e : extra) env.push_back(e.first + "=" + e.second);
        return env;
    }

    // The program in the program folder of the work folder, as the README starts it.
    talp::test::ProgramRun talp(std::vector<std::string> args,
                                std::vector<std::pair<std::string, std::string>> extra = {}) const {
        args.insert(args.begin(), {"sh", "-c", "cd \"$EXEC/7Q-TALP\" && exec \"$0\" \"$@\"", TALP_EXE});
        return talp::test::runProgram(args, umgebung(std::move(extra)), dir_.str());
    }

    TempDir dir_;
};

// Each refusal at the start: exit code 2 with the reason in German on standard error, before the
// lock (no lock file anywhere) and before anything is read or written.  Before, a missing folder
// gave 10 with a message about the lock file, a line break in the path 5 after the whole start,
// and an unknown sub-mode of the called mode 0 without a word.
TEST_F(Prozessende, RefusalsAtTheStartEndWithTwoAndSayWhy) {
    struct Fall {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> extra;
        std::string grund;
    };
    const std::string fehlt = work() + "/BAUTEILE/fehlt";
    const Fall faelle[] = {
        {"OrdnerFehlt",
         {fehlt + "/POS1"},
         {},
         "Der Ordner des Bauteils " + fehlt + " fehlt: Datei oder Ordner nicht vorhanden."},
        {"Zeilenumbruch", {beispiel("einzelfundament-stuetze", "POS1\nX")}, {}, "Bauteilkennung mit Zeilenumbruch"},
        {"Wagenruecklauf", {beispiel("einzelfundament-stuetze", "POS1\r")}, {}, "Bauteilkennung mit Zeilenumbruch"},
        {"UnbekannterAuftrag",
         {beispiel("aufruf-7q-korv", "POS7"), "7Q-KORV", "BOGUS"},
         {{"TALP_APPLICATION", "33"}},
         "Fehler beim Aufruf durch 7Q-KORV: unbekannter Auftrag \"BOGUS\" (erwartet INPUT oder CALC)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto vorher = fs::directory_iterator(work() + "/BAUTEILE/aufruf-7q-korv");
        const std::size_t dateienVorher = std::distance(fs::begin(vorher), fs::end(vorher));
        const talp::test::ProgramRun l = talp(f.args, f.extra);
        EXPECT_EQ(l.rc, exitcodeZahl(Exitcode::Abgelehnt)) << l.err;
        EXPECT_NE(l.err.find("talp: " + f.grund), std::string::npos) << l.err;
        EXPECT_EQ(l.err.find("Sperrdatei"), std::string::npos) << l.err;
        EXPECT_FALSE(fs::exists(beispiel("einzelfundament-stuetze", "POS1.LCK")));
        EXPECT_FALSE(fs::exists(beispiel("aufruf-7q-korv", "POS7.LCK")));
        const auto nachher = fs::directory_iterator(work() + "/BAUTEILE/aufruf-7q-korv");
        EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::begin(nachher), fs::end(nachher))), dateienVorher);
    }
}

// A calculation without saving whose history line cannot be written (the history file is a
// folder) ends with 11, as a save does; its list and PDF are written.  Before, it ended with 0.
TEST_F(Prozessende, ACalculationWhoseHistoryLineIsNotWrittenEndsWithEleven) {
    const std::string pos1 = beispiel("einzelfundament-stuetze", "POS1");
    fs::create_directories(pos1 + ".HIS");
    const talp::test::ProgramRun l = talp({pos1});
    EXPECT_EQ(l.rc, exitcodeZahl(Exitcode::Historie)) << l.err;
    EXPECT_NE(l.err.find(".HIS"), std::string::npos) << l.err;
    EXPECT_TRUE(fs::is_regular_file(pos1 + ".ZAV"));
    EXPECT_TRUE(fs::is_regular_file(pos1 + ".pdf"));
    // With its history the same run ends with 0.
    fs::remove(pos1 + ".HIS");
    EXPECT_EQ(talp({pos1}).rc, 0);
}

// An interrupt of a scripted run while it calculates (the plate solver of the column base takes
// the better part of a second): the run ends at once with its own code and a German line that
// names the signal; the input file holds its data as before with the backup of the calculation
// behind them (as after a kill), the lock file is gone, no list stands at the list's name, and
// the next run calculates as usual.  Before, SIGINT ended the run with 0, no list and nothing on
// standard error (the signal sheet took the script's events), and SIGTERM or SIGHUP killed it.
TEST_F(Prozessende, AnInterruptEndsAScriptedRunAtOnceWithItsOwnCode) {
    const std::string pos4 = beispiel("fussplatte", "POS4");
    const std::string eingabe = readFile(pos4 + ".INP");
    ASSERT_FALSE(eingabe.empty());
    struct Fall {
        int signal;
        const char* name;
    };
    for (const Fall& f : {Fall{SIGINT, "SIGINT"}, Fall{SIGTERM, "SIGTERM"}, Fall{SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(writeFile(pos4 + ".INP", eingabe));
        fs::remove(pos4 + ".ZAV");
        fs::remove(pos4 + ".pdf");
        const std::string fehler = dir_.file(std::string(f.name) + ".err");
        const std::vector<std::string> env = umgebung();
        std::vector<std::string> args = {TALP_EXE, pos4};
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envKopie = env;
        for (std::string& e : envKopie) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string programmOrdner = work() + "/EXEC/7Q-TALP";
        posix_spawn_file_actions_addchdir_np(&aktionen, programmOrdner.c_str());
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, TALP_EXE, &aktionen, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&aktionen);
        // The backup of the calculation is written at its start.
        bool rechnet = false;
        for (int i = 0; i < 3000 && !rechnet; ++i) {
            rechnet = readFile(pos4 + ".INP").find("#temp") != std::string::npos;
            if (!rechnet) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ::kill(pid, f.signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(rechnet);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), exitcodeZahl(Exitcode::Signal));
        const std::string err = readFile(fehler);
        EXPECT_NE(err.find(std::string("talp: Signal ") + f.name), std::string::npos) << err;
        EXPECT_NE(err.find("der Lauf wird sofort beendet (Exit-Code 12)"), std::string::npos) << err;
        const std::string danach = readFile(pos4 + ".INP");
        EXPECT_EQ(danach.substr(0, eingabe.size()), eingabe);
        EXPECT_NE(danach.find("#temp", eingabe.size()), std::string::npos);
        EXPECT_FALSE(fs::exists(pos4 + ".LCK"));
        EXPECT_FALSE(fs::exists(pos4 + ".ZAV"));
        EXPECT_FALSE(fs::exists(pos4 + ".pdf"));
    }
    // The next run takes the regular data (TALP_SICHERUNG=nein), removes what the interrupted one
    // left and writes its list.
    const talp::test::ProgramRun l = talp({pos4});
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_TRUE(fs::is_regular_file(pos4 + ".ZAV"));
    for (const auto& e : fs::directory_iterator(fs::path(pos4).parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".talp"), std::string::npos) << e.path();
}

}  // namespace
