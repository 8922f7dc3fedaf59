#include "foundation/shell/hauptprogramm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/shell/shell.h"
#include "lastaustausch/brovnchw.h"
#include "lastmodell/loadcase.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;
using talp::test::writeFile;

using talp::Exitcode;

struct Ende {
    const char* name;
    Laufausgang ausgang;
    Exitcode exitCode;
};

// The documented exit codes (talp --help): a failure's code only in a scripted run; a window run
// keeps 0 or the 1 of a save; a scripted run tells a failed calculation (5) before a missing
// history line (11, of a save or of a calculation) before checks not met (9).
const Ende kEnden[] = {
    {"FensterVerlassen", {false, {}, Exitcode::Verlassen, false, false}, Exitcode::Verlassen},
    {"FensterGesichert", {false, {true, true, true}, Exitcode::Gesichert, false, true}, Exitcode::Gesichert},
    {"FensterFehlschlag", {false, {}, Exitcode::Eingabe, true, false}, Exitcode::Verlassen},
    {"SkriptVerlassen", {true, {}, Exitcode::Verlassen, false, false}, Exitcode::Verlassen},
    {"SkriptGesichert", {true, {}, Exitcode::Gesichert, false, false}, Exitcode::Gesichert},
    {"SkriptFehlschlag", {true, {true, true, true}, Exitcode::Gesperrt, true, true}, Exitcode::Gesperrt},
    {"SkriptBerechnungAbgebrochen",
     {true, {true, true, true}, Exitcode::Gesichert, false, true},
     Exitcode::BerechnungAbgebrochen},
    {"SkriptHistorieFehlt", {true, {false, true}, Exitcode::Gesichert, false, true}, Exitcode::Historie},
    // A calculation whose history line was not written, left without saving: 11 as for a save.
    {"SkriptRechenhistorieFehlt", {true, {false, true, true}, Exitcode::Verlassen, false, false}, Exitcode::Historie},
    {"FensterRechenhistorieFehlt",
     {false, {false, false, true}, Exitcode::Verlassen, false, false},
     Exitcode::Verlassen},
    {"SkriptNachweiseNichtErfuellt",
     {true, {false, true}, Exitcode::Verlassen, false, false},
     Exitcode::NachweiseNichtErfuellt},
};

class ExitCodes : public ::testing::TestWithParam<Ende> {};

TEST_P(ExitCodes, AreMadeFromTheRunsValues) { EXPECT_EQ(ExitCode(GetParam().ausgang), GetParam().exitCode); }

INSTANTIATE_TEST_SUITE_P(Enden, ExitCodes, ::testing::ValuesIn(kEnden),
                         [](const ::testing::TestParamInfo<Ende>& i) { return std::string(i.param.name); });

// ----- the input of the start: the component's file with a "#temp" backup of an interrupted
// calculation, or the default input of a new component

// The component POS1 in a folder of its own, read as the program's start reads it.
class StartEingabe : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        basis_ = dir_.file("POS1");
        inp_ = basis_ + ".INP";
        SetComponentPath(basis_.c_str());
        Shell().inpName = ".INP";
        Shell().exec = execDir();
        SetDatensatzLesenErlaubt(1);
        SetDatensatzSchreibenErlaubt(1);
        // A data set without load cases, as a fresh component holds it before any is entered.
        ASSERT_EQ(InitDatensatz(), 0);
        ASSERT_EQ(Talp().Lastfaelle, nullptr);
        ASSERT_EQ(SpeichereDatensatz(dir_.file("leer.INP")), 0);
        ohneLastfaelle_ = readFile(dir_.file("leer.INP"));
        // The shipped single footing and its five load cases.
        mitLastfaellen_ = readFile((talp::test::sourceDir() / "examples/einzelfundament-stuetze/POS1.INP").string());
        ASSERT_FALSE(ohneLastfaelle_.empty());
        ASSERT_FALSE(mitLastfaellen_.empty());
    }
    // The load cases of the component's file read alone, by a fresh start of the program.
    int lastfaelleImNeuenLauf() {
        if (Talp().Lastfaelle) Destroy_EinwirkungsGruppe(Talp().Lastfaelle);
        Talp().Lastfaelle = nullptr;
        EXPECT_TRUE(EingabeLesen());
        return AnzahlLastfaelle();
    }
    TempDir dir_;
    std::string basis_, inp_, ohneLastfaelle_, mitLastfaellen_;
};

// A backup holds the whole data set of the calculation that was interrupted.  Loaded, it replaces
// the regular data wholly: a backup taken after every load case was deleted holds none, and the
// two load cases of the older regular data must not come back with it (they did: a data set
// without load cases reads none and kept those the regular read had left).
TEST_F(StartEingabe, ALoadedBackupWithoutLoadCasesKeepsNoneOfTheRegularData) {
    writeFile(inp_, mitLastfaellen_ + "\n#temp\n" + ohneLastfaelle_);
    answerYes();
    ASSERT_TRUE(EingabeLesen());
    EXPECT_EQ(AnzahlLastfaelle(), 0);
    EXPECT_EQ(Get_Globale_NachweisGruppe(), nullptr);
    const std::string jetzt = readFile(inp_);
    EXPECT_EQ(jetzt.find("#temp"), std::string::npos);
    EXPECT_EQ(lastfaelleImNeuenLauf(), 0);
}

// Answered no, the regular data stay whole and the file is rewritten without the backup.
TEST_F(StartEingabe, ADroppedBackupKeepsTheRegularLoadCases) {
    writeFile(inp_, mitLastfaellen_ + "\n#temp\n" + ohneLastfaelle_);
    answerNo();
    ASSERT_TRUE(EingabeLesen());
    EXPECT_EQ(AnzahlLastfaelle(), 5);
    EXPECT_EQ(readFile(inp_).find("#temp"), std::string::npos);
    EXPECT_EQ(lastfaelleImNeuenLauf(), 5);
}

// A backup cut off behind its load cases (its last line, the design situations, is missing) is
// dropped and the regular data are loaded: those of a component that had no load case yet.  The
// load cases the broken backup had read stayed and were written into the file as regular data.
TEST_F(StartEingabe, ABrokenBackupLeavesNoneOfItsLoadCasesInTheRegularData) {
    std::string abgeschnitten = mitLastfaellen_;
    while (!abgeschnitten.empty() && (abgeschnitten.back() == '\n' || abgeschnitten.back() == '\r'))
        abgeschnitten.pop_back();
    abgeschnitten.erase(abgeschnitten.find_last_of('\n') + 1);
    writeFile(inp_, ohneLastfaelle_ + "#temp\n" + abgeschnitten);
    answerYes();
    ASSERT_TRUE(EingabeLesen());
    EXPECT_EQ(AnzahlLastfaelle(), 0);
    bool gemeldet = false;
    for (const auto& m : messages())
        for (const std::string& z : m.lines) gemeldet = gemeldet || z == "Die temporäre Sicherung ist fehlerhaft.";
    EXPECT_TRUE(gemeldet);
    EXPECT_EQ(readFile(inp_).find("#temp"), std::string::npos);
    EXPECT_EQ(lastfaelleImNeuenLauf(), 0);
}

// A new component (no input file) whose default input EXEC/7Q-TALP/TALP.INP is cut off behind its
// load cases: "Daten werden auf Default Werte gesetzt!", and so they are, without load cases.  (The
// five load cases the broken default had read stayed with the defaults.)
TEST_F(StartEingabe, ABrokenDefaultInputLeavesNoneOfItsLoadCases) {
    std::string abgeschnitten = mitLastfaellen_;
    while (!abgeschnitten.empty() && (abgeschnitten.back() == '\n' || abgeschnitten.back() == '\r'))
        abgeschnitten.pop_back();
    abgeschnitten.erase(abgeschnitten.find_last_of('\n') + 1);
    ASSERT_TRUE(std::filesystem::create_directories(execDir() + "/7Q-TALP"));
    writeFile(execDir() + "/7Q-TALP/TALP.INP", abgeschnitten);
    ASSERT_TRUE(EingabeLesen());
    EXPECT_EQ(AnzahlLastfaelle(), 0);
    bool gemeldet = false;
    for (const auto& m : messages())
        for (const std::string& z : m.lines) gemeldet = gemeldet || z == "Daten werden auf Default Werte gesetzt!";
    EXPECT_TRUE(gemeldet);
    // The component's own file is first written when the user saves.
    EXPECT_FALSE(std::filesystem::exists(inp_));
    // The whole default is read as it stands.
    writeFile(execDir() + "/7Q-TALP/TALP.INP", mitLastfaellen_);
    ASSERT_TRUE(EingabeLesen());
    EXPECT_EQ(AnzahlLastfaelle(), 5);
    EXPECT_FALSE(std::filesystem::exists(inp_));
}

}  // namespace
