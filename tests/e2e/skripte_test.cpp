// The README's commands as a new user runs them: scripts/setup.sh, scripts/example.sh and
// scripts/test.sh, with cmake, dpkg-query and apt-get replaced by stand-ins that write down how
// they were called (a folder of the test first on PATH), and the program itself: the batch run
// of example.sh and the called mode in the work folder example.sh lays out.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "listensatz/zavrender.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;
using talp::test::readFile;
using talp::test::TempDir;
using talp::test::writeFile;

using Lauf = talp::test::ProgramRun;

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) z.push_back(text.substr(a, e - a));
    if (a < text.size()) z.push_back(text.substr(a));
    return z;
}

std::size_t anzahl(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

class Skripte : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(bin());
        // cmake: each call as one line of the log; "--build" prints ninja's progress and, with
        // TALP_TEST_BAU_FEHLER set, fails as a compiler error does.
        stellvertreter("cmake", R"(printf '%s\n' "$*" >>"$TALP_TEST_LOG"
case $1 in
--build)
  echo "[1/2] Building CXX object platform/CMakeFiles/platform.dir/x.cpp.o"
  if [ -n "${TALP_TEST_BAU_FEHLER:-}" ]; then
    echo "FAILED: platform/CMakeFiles/platform.dir/x.cpp.o"
    echo "x.cpp:1:1: error: erfundener Fehler"
    exit 1
  fi
  echo "[2/2] Linking CXX executable foundation/talp" ;;
esac)");
        // dpkg-query: knows every package but those in TALP_TEST_UNBEKANNT and has every one
        // installed but those in TALP_TEST_ENTFERNT.
        stellvertreter("dpkg-query", R"(echo "dpkg-query $*" >>"$TALP_TEST_LOG"
shift 2
rc=0
for p; do
  case " ${TALP_TEST_UNBEKANNT:-} " in *" $p "*) echo "dpkg-query: no packages found matching $p" >&2; rc=1; continue ;; esac
  case " ${TALP_TEST_ENTFERNT:-} " in
  *" $p "*) echo "$p deinstall ok config-files" ;;
  *) echo "$p install ok installed" ;;
  esac
done
exit $rc)");
        stellvertreter("apt-get", R"(echo "apt-get $*" >>"$TALP_TEST_LOG")");
        stellvertreter("sudo", R"(exec "$@")");
    }

    std::string bin() const { return dir_.file("bin"); }
    std::string log() const { return dir_.file("aufrufe.log"); }
    std::string build() const { return dir_.file("build"); }
    std::string work() const { return build() + "/example"; }

    void stellvertreter(const std::string& name, const std::string& body) {
        const std::string pfad = bin() + "/" + name;
        ASSERT_TRUE(writeFile(pfad, "#!/bin/sh\n" + body + "\n"));
        ::chmod(pfad.c_str(), 0755);
    }

    // The built program where example.sh looks for it in its build folder.
    void programmImBauordner() const {
        fs::create_directories(build() + "/foundation");
        fs::create_symlink(TALP_EXE, build() + "/foundation/talp");
    }

    // Runs the program with the environment of the test's own (the stand-ins first on PATH),
    // without the variables of a run, and the extra ones.
    Lauf run(std::vector<std::string> args, std::vector<std::pair<std::string, std::string>> extra = {}) const {
        std::vector<std::string> env = talp::test::environmentWithout([](const std::string& key) {
            return (key == "PATH" || key == "DISPLAY" || key == "DATA" || key == "EXEC" || key == "TEMP" ||
                    key.rfind("TALP_", 0) == 0) &&
                   key != "TALP_FONT_DIR" && key != "TALP_SOURCE_DIR";
        });
        const char* path = std::getenv("PATH");
        env.push_back("PATH=" + bin() + ":" + (path ? path : "/usr/bin:/bin"));
        env.push_back("TALP_TEST_LOG=" + log());
        for (const auto& e : extra) env.push_back(e.first + "=" + e.second);
        return talp::test::runProgram(args, env, dir_.path().string());
    }

    Lauf skript(const std::string& name, std::vector<std::string> args = {},
                std::vector<std::pair<std::string, std::string>> extra = {}) const {
        args.insert(args.begin(), (talp::test::sourceDir() / "scripts" / name).string());
        args.insert(args.begin(), "bash");
        extra.emplace_back("TALP_BUILD", build());
        return run(args, extra);
    }

    // The calls of one program in the log, one line each.
    std::vector<std::string> aufrufe(const std::string& wer) const {
        std::vector<std::string> z;
        for (const std::string& s : zeilen(readFile(log())))
            if (s.rfind(wer, 0) == 0) z.push_back(s);
        return z;
    }

    TempDir dir_;
};

// One dpkg-query for every package; apt-get only when something is missing, and then for exactly
// what is missing (a package dpkg does not know, one whose files were removed).
TEST_F(Skripte, SetupAsksOnceAndInstallsOnlyWhatIsMissing) {
    struct Fall {
        const char* unbekannt;
        const char* entfernt;
        std::vector<std::string> installiert;
    };
    for (const Fall& f : {Fall{"", "", {}}, Fall{"xdotool", "libsdl2-dev", {"libsdl2-dev", "xdotool"}}}) {
        SCOPED_TRACE(f.unbekannt);
        fs::remove(log());
        const Lauf l =
            skript("setup.sh", {}, {{"TALP_TEST_UNBEKANNT", f.unbekannt}, {"TALP_TEST_ENTFERNT", f.entfernt}});
        EXPECT_EQ(l.rc, 0) << l.err;
        EXPECT_EQ(aufrufe("dpkg-query").size(), 1u);
        const std::vector<std::string> apt = aufrufe("apt-get");
        if (f.installiert.empty()) {
            EXPECT_TRUE(apt.empty());
            EXPECT_EQ(l.out + l.err, "");
            continue;
        }
        ASSERT_EQ(apt.size(), 2u);
        EXPECT_EQ(apt[0], "apt-get update -qq");
        EXPECT_EQ(apt[1], "apt-get install -y -qq --no-install-recommends libsdl2-dev xdotool");
    }
}

// The README's two commands configure one build folder in one way, so that the second builds only
// what the first left; the build shows ninja's progress, and a step that fails shows the
// compiler's message and fails the command.  example.sh builds the program and zavrender.
TEST_F(Skripte, BothCommandsConfigureAlikeAndShowTheBuildAndItsErrors) {
    std::vector<std::string> konfiguration;
    for (const char* name : {"example.sh", "test.sh"}) {
        SCOPED_TRACE(name);
        fs::remove(log());
        const Lauf l = skript(name, {}, {{"TALP_TEST_BAU_FEHLER", "1"}});
        EXPECT_NE(l.rc, 0);
        EXPECT_NE(l.out.find("[1/2] Building CXX object platform/CMakeFiles/platform.dir/x.cpp.o"), std::string::npos)
            << l.out;
        EXPECT_NE(l.out.find("x.cpp:1:1: error: erfundener Fehler"), std::string::npos) << l.out;
        EXPECT_NE(l.err.find("Der Bau ist fehlgeschlagen"), std::string::npos) << l.err;
        const std::vector<std::string> cmake = aufrufe("-S ");
        ASSERT_EQ(cmake.size(), 1u);
        konfiguration.push_back(cmake[0]);
        const std::vector<std::string> bau = aufrufe("--build ");
        ASSERT_EQ(bau.size(), 1u);
        if (std::string(name) == "example.sh") {
            EXPECT_NE(bau[0].find(" --target talp zavrender"), std::string::npos) << bau[0];
        } else {
            EXPECT_EQ(bau[0].find("--target"), std::string::npos) << bau[0];  // everything
        }
    }
    EXPECT_EQ(konfiguration[0], konfiguration[1]);
    EXPECT_NE(konfiguration[0].find("-B " + build()), std::string::npos) << konfiguration[0];
    EXPECT_NE(konfiguration[0].find("-DTALP_WERROR=ON"), std::string::npos) << konfiguration[0];
}

// A successful run of example.sh says what it wrote in its last lines and names the PDF once; the
// close question that its script's end answers is not echoed, unless -v asks for every answer.
TEST_F(Skripte, AnExampleRunEndsWithWhatItWroteAndEchoesTheScriptsAnswersOnlyWhenAsked) {
    programmImBauordner();
    const std::string pos1 = work() + "/BAUTEILE/einzelfundament-stuetze/POS1";
    Lauf l = skript("example.sh");
    ASSERT_EQ(l.rc, 0) << l.out << l.err;
    const std::vector<std::string> z = zeilen(l.out);
    ASSERT_GE(z.size(), 3u) << l.out;
    EXPECT_EQ(z[z.size() - 3], "Geschrieben:");
    EXPECT_EQ(z[z.size() - 2], "  Liste (ZAV): " + pos1 + ".ZAV");
    EXPECT_EQ(z[z.size() - 1], "  Liste (PDF): " + pos1 + ".pdf");
    EXPECT_TRUE(fs::exists(pos1 + ".ZAV"));
    EXPECT_TRUE(fs::exists(pos1 + ".pdf"));
    EXPECT_EQ(anzahl(l.out + l.err, pos1 + ".pdf"), 1u) << l.out << l.err;
    EXPECT_EQ(l.err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << l.err;

    l = skript("example.sh", {"-v"});
    ASSERT_EQ(l.rc, 0) << l.out << l.err;
    EXPECT_NE(l.err.find("talp: Aktuelle Bearbeitung abbrechen? -> Ja"), std::string::npos) << l.err;
}

// The called mode (TALP_APPLICATION=33, started by 7Q-KORV) reads its definitions from the
// program folder's DATA and its loads from the transfer file that 7Q-KORV left: in the work folder
// example.sh lays out it calculates the example's transfer at once with "CALC" (the script takes
// the reinforcement choice as it is) and saves, and with "INPUT" it answers with a return record
// when its input is confirmed.
TEST_F(Skripte, TheCalledModeWorksInTheWorkFolderOfTheExample) {
    programmImBauordner();
    ASSERT_EQ(skript("example.sh").rc, 0);
    const std::string pos7 = work() + "/BAUTEILE/aufruf-7q-korv/POS7";
    ASSERT_TRUE(fs::exists(pos7 + "_tal.lst"));
    const std::string ereignisse = dir_.file("ereignisse.txt");
    auto aufgerufen = [&](const char* untermodus, const std::string& script) {
        writeFile(ereignisse, script);
        return run({"sh", "-c", "cd \"$EXEC/7Q-TALP\" && exec \"$0\" \"$@\"", TALP_EXE, pos7, "7Q-KORV", untermodus},
                   {{"DATA", work() + "/DATA"},
                    {"EXEC", work() + "/EXEC"},
                    {"TEMP", work() + "/TEMP"},
                    {"TALP_APPLICATION", "33"},
                    {"TALP_SCRIPT", ereignisse},
                    {"TALP_SICHERUNG", "nein"}});
    };
    Lauf l = aufgerufen("CALC", "sheet 200\n");
    EXPECT_EQ(l.rc, 1) << l.err;
    EXPECT_EQ(l.err, "");
    EXPECT_TRUE(fs::exists(pos7 + "_tal.INP"));
    std::vector<std::string> schaden;
    const std::string liste = zavrender::textOf(pos7 + "_tal.ZAV", &schaden);
    EXPECT_TRUE(schaden.empty());
    // The design value of the transfer, 1.35 * 820 + 1.5 * 380 = 1677 kN, designs the plate.
    EXPECT_NE(liste.find("Bemessungswerte St\xC3\xBCtzenlast aus 'GZT Grundkombination'"), std::string::npos) << liste;
    EXPECT_NE(liste.find("1677.00"), std::string::npos);
    EXPECT_NE(
        liste.find("Alle gef\xC3\xBChrten Nachweise und Bemessungen konnten erfolgreich durchgef\xC3\xBChrt werden."),
        std::string::npos)
        << liste;
    // "bestaetigen", the right bar's third entry of the called mode, leaves with saving.
    l = aufgerufen("INPUT", "move 990 23\nclick 990 23\n");
    EXPECT_EQ(l.rc, 1) << l.err;
    EXPECT_EQ(l.err.find("Definitionsdatei"), std::string::npos) << l.err;
    EXPECT_TRUE(fs::exists(pos7 + "_tal.ret"));
}

// setup.sh names what CMake (pkg-config) and the checks of the tests (python3) need itself,
// instead of leaving them to come as dependencies of other packages.
TEST_F(Skripte, SetupNamesPkgConfigAndPython) {
    const Lauf l = skript("setup.sh", {}, {{"TALP_TEST_ENTFERNT", "pkg-config python3"}});
    EXPECT_EQ(l.rc, 0) << l.err;
    const std::vector<std::string> apt = aufrufe("apt-get");
    ASSERT_EQ(apt.size(), 2u);
    EXPECT_EQ(apt[1], "apt-get install -y -qq --no-install-recommends pkg-config python3");
}

// A misspelt example, a file that is not there and the example without an input file are said
// before anything is set up, configured or built (no dpkg-query, no cmake); the examples offered
// are those that can be calculated.  Before, the message came after the whole build.
TEST_F(Skripte, ExampleChecksItsArgumentBeforeItBuilds) {
    struct Fall {
        std::string argument;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"einzelfundament", "example.sh: kein Beispiel und keine Datei: einzelfundament (Beispiele: "},
        {dir_.file("fehlt/POS9.INP"), "example.sh: kein Beispiel und keine Datei: " + dir_.file("fehlt/POS9.INP")},
        {"aufruf-7q-korv", "example.sh: aufruf-7q-korv hat keine Eingabedatei"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argument);
        fs::remove(log());
        const Lauf l = skript("example.sh", {f.argument});
        EXPECT_EQ(l.rc, 2);
        EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
        EXPECT_TRUE(aufrufe("dpkg-query").empty());
        EXPECT_TRUE(aufrufe("-S ").empty());
        EXPECT_TRUE(aufrufe("--build").empty());
        EXPECT_FALSE(fs::exists(work()));
        if (f.argument == "einzelfundament") {
            EXPECT_NE(l.err.find("einzelfundament-stuetze "), std::string::npos) << l.err;
            EXPECT_EQ(l.err.find("aufruf-7q-korv"), std::string::npos) << l.err;
        }
    }
}

// The installed talp-beispiel (laid out here as cmake --install lays it out, from the tree and
// the built program) answers --help with its usage and the examples it can calculate, and names
// the PDF of a run once.  Before, --help was taken for an example ("kein Beispiel mit
// Eingabedatei: --help", exit 2), the list of examples held aufruf-7q-korv, and the PDF was
// named on standard output and again on standard error.
TEST_F(Skripte, TheInstalledExampleRunnerAnswersHelpAndNamesThePdfOnce) {
    const fs::path prefix = dir_.file("prefix");
    const fs::path share = prefix / "share" / "talp";
    fs::create_directories(prefix / "bin");
    fs::create_directories(share / "EXEC");
    const fs::path quelle = talp::test::sourceDir();
    fs::copy_file(quelle / "scripts" / "talp-beispiel", prefix / "bin" / "talp-beispiel");
    fs::create_symlink(TALP_EXE, prefix / "bin" / "talp");
    fs::copy_file(quelle / "scripts" / "workfolder.sh", share / "workfolder.sh");
    fs::create_directory_symlink(quelle / "foundation" / "exec" / "7Q-TALP", share / "EXEC" / "7Q-TALP");
    fs::create_directory_symlink(quelle / "data", share / "DATA");
    fs::create_directory_symlink(quelle / "examples", share / "examples");
    const std::string beispiel = (prefix / "bin" / "talp-beispiel").string();
    for (const char* hilfe : {"--help", "-h"}) {
        SCOPED_TRACE(hilfe);
        const Lauf l = run({"bash", beispiel, hilfe});
        EXPECT_EQ(l.rc, 0) << l.err;
        EXPECT_NE(l.out.find("Aufruf: talp-beispiel [BEISPIEL] [ARBEITSORDNER]"), std::string::npos) << l.out;
        EXPECT_NE(l.out.find("einzelfundament-stuetze"), std::string::npos) << l.out;
        EXPECT_EQ(l.out.find("aufruf-7q-korv"), std::string::npos) << l.out;
        EXPECT_EQ(l.err, "");
    }
    Lauf l = run({"bash", beispiel, "aufruf-7q-korv"});
    EXPECT_EQ(l.rc, 2);
    const std::size_t angebot = l.err.find("(Beispiele: ");
    ASSERT_NE(angebot, std::string::npos) << l.err;
    EXPECT_NE(l.err.find("einzelfundament-stuetze", angebot), std::string::npos) << l.err;
    EXPECT_EQ(l.err.find("aufruf-7q-korv", angebot), std::string::npos) << l.err;

    const std::string arbeit = dir_.file("lauf");
    l = run({"bash", beispiel, "einzelfundament-stuetze", arbeit});
    ASSERT_EQ(l.rc, 0) << l.out << l.err;
    const std::string pdf = arbeit + "/BAUTEILE/einzelfundament-stuetze/POS1.pdf";
    EXPECT_TRUE(fs::is_regular_file(pdf));
    EXPECT_EQ(anzahl(l.out + l.err, pdf), 1u) << l.out << l.err;
    EXPECT_NE(l.out.find("  Liste (PDF): " + pdf), std::string::npos) << l.out;
}

}  // namespace
