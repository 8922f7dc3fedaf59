// How the programs talp and talp-io are called: their help and usage, the component named by
// its input file whatever the case of the file's name, and what a successful batch run says.
#include <strings.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;
using talp::test::readFile;
using talp::test::TempDir;
using talp::test::writeFile;

// The "Ende" entry of the right bar, and the finish dialog's choice to leave with saving.
constexpr const char* kEndeMitSichern = "move 998 23\nclick 998 23\nsheet 1\n";
// The calculate entry of the left bar; the reinforcement choice taken as it is.
constexpr const char* kBerechnen = "move 273 23\nclick 273 23\nsheet 200\n";

using Lauf = talp::test::ProgramRun;

class Aufruf : public testing::Test {
protected:
    void SetUp() override {
        for (const char* d : {"EXEC/7Q-TALP", "DATA", "TEMP", "B"}) fs::create_directories(work_.path() / d);
        fs::copy_file(talp::test::sourceDir() / "foundation/exec/7Q-TALP/TALP.INP",
                      work_.path() / "EXEC/7Q-TALP/TALP.INP");
        // The version file that names the program in the list's head (a scripted run without it is refused).
        fs::copy_file(talp::test::sourceDir() / "foundation/exec/7Q-TALP/VERSION",
                      work_.path() / "EXEC/7Q-TALP/VERSION");
        fs::copy(talp::test::sourceDir() / "data", work_.path() / "DATA", fs::copy_options::recursive);
    }

    // Runs the program (its full path as argument 0) in the test's folders with an event script.
    Lauf run(const char* program, std::vector<std::string> args, const std::string& script = "",
             std::vector<std::pair<std::string, std::string>> extra = {}) {
        writeFile(work_.file("skript.txt"), script);
        std::vector<std::string> env = talp::test::environmentWithout([](const std::string& key) {
            return key == "DISPLAY" || key == "DATA" || key == "EXEC" || key == "TEMP" ||
                   (key.rfind("TALP_", 0) == 0 && key != "TALP_FONT_DIR");
        });
        extra.insert(extra.begin(), {{"DATA", work_.file("DATA")},
                                     {"EXEC", work_.file("EXEC")},
                                     {"TEMP", work_.file("TEMP")},
                                     {"TALP_SCRIPT", work_.file("skript.txt")},
                                     {"TALP_SICHERUNG", "nein"}});
        for (const auto& e : extra) env.push_back(e.first + "=" + e.second);
        args.insert(args.begin(), program);
        return talp::test::runProgram(args, env, work_.path().string());
    }

    TempDir work_;
};

// The help names every variable a batch run may need, the answer to the backup question and the
// switch that echoes the script's answers among them.
TEST_F(Aufruf, TheHelpNamesTheBackupAnswerAndTheVerboseSwitch) {
    const Lauf l = run(TALP_EXE, {"--help"});
    EXPECT_EQ(l.rc, 0) << l.err;
    for (const char* text : {"TALP_SICHERUNG", "ja|nein", "TALP_VERBOSE"})
        EXPECT_NE(l.out.find(text), std::string::npos) << text << "\n" << l.out;
}

// Without a component the usage names the program, not the path it was started by; a scripted
// run refuses it with exit code 2 and the usage on standard error.
TEST_F(Aufruf, TheUsageNamesTheProgramByItsName) {
    ASSERT_NE(std::string(TALP_EXE).find('/'), std::string::npos);
    const Lauf l = run(TALP_EXE, {});
    EXPECT_EQ(l.rc, 2) << l.err;
    EXPECT_NE(l.err.find("usage: talp Bauteilkennung\n"), std::string::npos) << l.err;
    EXPECT_EQ(l.err.find(TALP_EXE), std::string::npos) << l.err;
}

// talp-io says what each of its commands does: on --help on standard output (exit code 0), on a
// call it cannot take on standard error (exit code 2).
TEST_F(Aufruf, TalpIoDescribesItsCommands) {
    struct Fall {
        std::vector<std::string> args;
        int rc;
        bool aufStandardausgabe;
    };
    for (const Fall& f :
         {Fall{{"--help"}, 0, true}, Fall{{"-h"}, 0, true}, Fall{{}, 2, false}, Fall{{"lesen", "x"}, 2, false}}) {
        SCOPED_TRACE(f.args.empty() ? "" : f.args[0]);
        const Lauf l = run(TALP_IO_EXE, f.args);
        EXPECT_EQ(l.rc, f.rc);
        const std::string& hilfe = f.aufStandardausgabe ? l.out : l.err;
        for (const char* text :
             {"talp-io read DATEI", "talp-io write DATEI", "talp-io roundtrip EIN AUS", "talp-io ship WURZEL",
              "Fundamenttyp", "Vorgabe-Eingabe", "identisch", "examples/", "Exit-Codes"})
            EXPECT_NE(hilfe.find(text), std::string::npos) << text << "\n" << hilfe;
    }
}

// A component named by its input file is found whatever the case of the file's name: the user's
// POS7.inp is read and saved in place (the default input would be saved otherwise), and no second
// input file appears.  Where the named file is not there as named, the run says so on standard
// error, naming the file it takes instead where there is one.
TEST_F(Aufruf, TheUsersInputFileIsReadWhateverTheCaseOfItsName) {
    struct Fall {
        const char* datei;    // the user's file in B/ ("" none)
        const char* genannt;  // the argument, below B/
        const char* meldung;  // on standard error ("" nothing about the input file)
        const char* gesichert;
    };
    const std::string beispiel =
        readFile((talp::test::sourceDir() / "examples/einzelfundament-stuetze/POS1.INP").string());
    ASSERT_EQ(readFile(work_.file("EXEC/7Q-TALP/TALP.INP")).find("Eigengewicht und Ausbau"), std::string::npos);
    for (const Fall& f :
         {Fall{"POS7.inp", "POS7.inp", "", "POS7.inp"},
          Fall{"POS7.inp", "POS7.INP", "gibt es nicht: %B/POS7.INP (in anderer Schreibweise", "POS7.inp"},
          Fall{"pos7.INP", "POS7", "", "pos7.INP"},
          Fall{"", "POS9.INP", "Die genannte Eingabedatei gibt es nicht: %B/POS9.INP\n", "POS9.INP"}}) {
        SCOPED_TRACE(f.genannt);
        fs::remove_all(work_.file("B"));
        fs::create_directories(work_.file("B"));
        if (*f.datei) writeFile(work_.file("B/") + f.datei, beispiel);
        const Lauf l = run(TALP_EXE, {work_.file("B/") + f.genannt}, kEndeMitSichern);
        // Saved; the default input of a new component holds no design loads, so its calculation on
        // leaving does not design the plate and the scripted run ends with 9 (checks not met).
        EXPECT_EQ(l.rc, *f.datei ? 1 : 9) << l.err;
        std::string meldung = f.meldung;
        if (const std::size_t p = meldung.find("%B"); p != std::string::npos) meldung.replace(p, 2, work_.file("B"));
        if (*f.meldung) {
            EXPECT_NE(l.err.find(meldung), std::string::npos) << l.err;
        } else {
            EXPECT_EQ(l.err.find("Eingabedatei"), std::string::npos) << l.err;
        }
        // Only the file that was there (or the new one) holds the component's input.
        int eingaben = 0;
        for (const auto& e : fs::directory_iterator(work_.file("B")))
            eingaben += strcasecmp(e.path().extension().c_str(), ".INP") == 0;
        EXPECT_EQ(eingaben, 1);
        // Saved from what was read: the example's load case "g Eigengewicht und Ausbau" (a
        // name the default input lacks), or the default input for a new component.
        const std::string gesichert = readFile(work_.file("B/") + f.gesichert);
        EXPECT_EQ(gesichert.find("Eigengewicht und Ausbau") != std::string::npos, *f.datei != '\0');
    }
}

// A successful batch run names the PDF of its list once and does not echo the close question
// that its script's end answers; TALP_VERBOSE=1 echoes it with its answer.
TEST_F(Aufruf, ASuccessfulBatchRunDoesNotEchoTheScriptsAnswers) {
    fs::copy_file(talp::test::sourceDir() / "examples/einzelfundament-stuetze/POS1.INP", work_.file("B/POS1.INP"));
    Lauf l = run(TALP_EXE, {work_.file("B/POS1")}, kBerechnen);
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_EQ(l.err, "Liste als PDF: " + work_.file("B/POS1.pdf") + "\n");
    l = run(TALP_EXE, {work_.file("B/POS1")}, kBerechnen, {{"TALP_VERBOSE", "1"}});
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.err.find("talp: Aktuelle Bearbeitung abbrechen? -> Ja\n"), std::string::npos) << l.err;
}

}  // namespace
