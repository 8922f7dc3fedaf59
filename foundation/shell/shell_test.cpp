// Tests of the program's start and shut-down: the modes of the command line, the position file, the
// close handler, work files, folders and colours, the save line and the load transfer of 7Q-KORV.
#include "foundation/shell/shell.h"

#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastueb.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::TempDir;
using talp::test::writeFile;

// ----- command line and mode

struct AufrufFall {
    // Becomes the test's suffix through the lambda at the end of the table, so it must be unique
    // there and hold only letters, digits and underscores, as GoogleTest asks of test names.
    const char* name;
    // Starts with the program's name, so its size is argc. The vector holds bare pointers, and
    // whatever they point to must live until the test has run.
    std::vector<const char*> argv;
    // Passed on as the application number. In the table '9' and 'A' lead to mode 0, ';' to mode 2
    // and '!' to mode 1.
    int application;
    // expected
    const char* refusal;  // null: accepted
    // This field and the three after it are compared only for accepted rows; a refused row fills
    // them with 0 and "" merely to complete the initializer.
    int modus;
    int untermodus;
    const char* modusTeil;
    const char* aufrufer;
};

class Aufruf : public testing::TestWithParam<AufrufFall> {};

// A refused row is done after result and text, and nothing is asserted about the struct then. An
// accepted row also checks that the four file names are the mode part plus extension: "_07" gives
// "_07.INP", while the empty part of mode 0 gives plain ".INP".
TEST_P(Aufruf, ModeNamesAndRefusals) {
    const AufrufFall& c = GetParam();
    TalpShell p;
    std::string refusal;
    // The vector has no null pointer after its last element, unlike the argv of main, so the
    // function has to go by argc alone. A local TalpShell takes the result, which leaves the
    // shared Shell() untouched.
    const int r = AufrufAuswerten(static_cast<int>(c.argv.size()), c.argv.data(), c.application, &p, &refusal);
    if (c.refusal) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(refusal, c.refusal);
        return;
    }
    ASSERT_EQ(r, 0) << refusal;
    EXPECT_EQ(p.modus, c.modus);
    EXPECT_EQ(p.untermodus, c.untermodus);
    EXPECT_EQ(p.modusTeil, c.modusTeil);
    EXPECT_EQ(p.aufrufer, c.aufrufer);
    const std::string teil = c.modusTeil;
    EXPECT_EQ(p.inpName, teil + ".INP");
    EXPECT_EQ(p.zavName, teil + ".ZAV");
    EXPECT_EQ(p.errName, teil + ".ERR");
    EXPECT_EQ(p.txtName, teil + ".TXT");
}

// One character more than the 260 that the refusal text allows. It stands at namespace scope
// because the row PfadZuLang keeps only its c_str() pointer, which must still be valid when the
// test runs.
const std::string kLangerPfad(261, 'x');

// The number is padded to at least two digits, never cut: 7 gives "_07", 123 gives "_123". The
// sub-mode word must match whole and in capitals; "input" and "CALCULATE" are still accepted but
// leave sub-mode 0. The called mode needs four arguments counting the program's name, and a caller
// of 33 characters is cut to its first 30.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Aufruf,
    testing::Values(
        AufrufFall{"NurProgrammname", {"talp"}, '9', "usage: talp Bauteilkennung\n", 0, 0, "", ""},
        // The program's name, not the path it was started by.
        AufrufFall{"NurProgrammnameMitPfad", {"/opt/gsu/bin/talp"}, '9', "usage: talp Bauteilkennung\n", 0, 0, "", ""},
        AufrufFall{"NurProgrammnameRelativ", {"./build/talp"}, '9', "usage: talp Bauteilkennung\n", 0, 0, "", ""},
        AufrufFall{"Fundament", {"talp", "/p/B001"}, '9', nullptr, 0, 0, "", ""},
        AufrufFall{"AndereAnwendungIstFundament", {"talp", "/p/B001", "x", "7"}, 'A', nullptr, 0, 0, "", ""},
        AufrufFall{"Position7", {"talp", "/p/B001", "x", "7"}, ';', nullptr, 2, 0, "_07", ""},
        AufrufFall{"Position123", {"talp", "/p/B001", "x", "123"}, ';', nullptr, 2, 0, "_123", ""},
        AufrufFall{"PositionOhneNummer", {"talp", "/p/B001", "x"}, ';', "ProzessNr nicht lesbar\n", 0, 0, "", ""},
        AufrufFall{"PositionLeereNummer", {"talp", "/p/B001", "x", ""}, ';', "ProzessNr nicht lesbar\n", 0, 0, "", ""},
        AufrufFall{"PositionKeineZahl", {"talp", "/p/B001", "x", "abc"}, ';', "ProzessNr nicht lesbar\n", 0, 0, "", ""},
        // Read as "%d" reads it: blanks before it and a sign are taken, what follows the digits is not.
        AufrufFall{"PositionMitLeerzeichen", {"talp", "/p/B001", "x", " 7"}, ';', nullptr, 2, 0, "_07", ""},
        AufrufFall{"PositionMitNachsatz", {"talp", "/p/B001", "x", "12b"}, ';', nullptr, 2, 0, "_12", ""},
        // A number beyond the range of an int is no process number: it named the files of
        // position 1215752191 (99999999999 modulo 2^32) or of -2147483648 (2^31).
        AufrufFall{
            "PositionZuGross", {"talp", "/p/B001", "x", "99999999999"}, ';', "ProzessNr nicht lesbar\n", 0, 0, "", ""},
        AufrufFall{"PositionEinsUeberIntMax",
                   {"talp", "/p/B001", "x", "2147483648"},
                   ';',
                   "ProzessNr nicht lesbar\n",
                   0,
                   0,
                   "",
                   ""},
        AufrufFall{"PositionIntMax", {"talp", "/p/B001", "x", "2147483647"}, ';', nullptr, 2, 0, "_2147483647", ""},
        AufrufFall{"AufgerufenInput", {"talp", "/p/B001", "7Q-KORV", "INPUT"}, '!', nullptr, 1, 1, "_tal", "7Q-KORV"},
        AufrufFall{"AufgerufenCalc", {"talp", "/p/B001", "7Q-KORV", "CALC"}, '!', nullptr, 1, 2, "_tal", "7Q-KORV"},
        AufrufFall{"AufgerufenKleingeschrieben",
                   {"talp", "/p/B001", "7Q-KORV", "input"},
                   '!',
                   nullptr,
                   1,
                   0,
                   "_tal",
                   "7Q-KORV"},
        AufrufFall{
            "AufgerufenCalculate", {"talp", "/p/B001", "7Q-KORV", "CALCULATE"}, '!', nullptr, 1, 0, "_tal", "7Q-KORV"},
        AufrufFall{"AufruferAuf30Zeichen",
                   {"talp", "/p/B001", "123456789012345678901234567890XYZ", "INPUT"},
                   '!',
                   nullptr,
                   1,
                   1,
                   "_tal",
                   "123456789012345678901234567890"},
        AufrufFall{"AufgerufenZuWenig",
                   {"talp", "/p/B001", "7Q-KORV"},
                   '!',
                   "Fehler beim Aufruf durch 7Q-Korv: zu wenig Parameter !!\n",
                   0,
                   0,
                   "",
                   ""},
        AufrufFall{"PfadZuLang",
                   {"talp", kLangerPfad.c_str()},
                   '9',
                   "Bauteilkennung zu lang (höchstens 260 Zeichen)\n",
                   0,
                   0,
                   "",
                   ""}),
    [](const testing::TestParamInfo<AufrufFall>& i) { return std::string(i.param.name); });

// ----- position file

struct PositionFall {
    const char* name;
    const char* inhalt;  // null: no file
    // A result of 1 does not mean that nothing was read: a file whose title line is absent gives 1
    // together with its number.
    int result;
    const char* nummer;
    const char* titel;
};

class Position : public testing::TestWithParam<PositionFall> {};

// Number and title are checked after failures as well, because the reader has to replace what an
// earlier call left even when there is no file.
TEST_P(Position, NumberAndTitle) {
    const PositionFall& c = GetParam();
    TempDir dir;
    const std::string file = dir.file("P_07.TXT");
    // Null leaves the file out and "" creates an empty one; these are two separate cases, though
    // both must give 1.
    if (c.inhalt) {
        ASSERT_TRUE(writeFile(file, c.inhalt));
    }
    // A value that no row expects, so a reader that returned early without clearing the fields
    // would be noticed.
    Shell().positionNr = "alt";
    Shell().positionTitel = "alt";
    EXPECT_EQ(LiesPositionDatei(file.c_str()), c.result);
    EXPECT_EQ(Shell().positionNr, c.nummer);
    EXPECT_EQ(Shell().positionTitel, c.titel);
}

// Two layouts are read. A first line with a colon holds number and title; otherwise the second
// line is the number and the third the title, with carriage returns dropped. "1234567" is cut to
// the six characters "123456" and a title of 60 digits to 50. The long first line guards against
// reading a line in pieces, where its remainder would pass for the next line.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Position,
    testing::Values(PositionFall{"KeineDatei", nullptr, 1, "", ""}, PositionFall{"LeereDatei", "", 1, "", ""},
                    PositionFall{"EineZeile", "12A:Stütze Achse 3\n", 0, "12A", "Stütze Achse 3"},
                    PositionFall{"EineZeileOhneZeilenende", "12A:Stütze Achse 3", 0, "12A", "Stütze Achse 3"},
                    PositionFall{"NummerAufSechs", "1234567:x\n", 0, "123456", "x"},
                    PositionFall{"TitelAufFuenfzig", "1:123456789012345678901234567890123456789012345678901234567890\n",
                                 0, "1", "12345678901234567890123456789012345678901234567890"},
                    PositionFall{"DreiZeilen", "unbenutzt\r\n7B\r\nFundament Achse A\r\n", 0, "7B",
                                 "Fundament Achse A"},
                    PositionFall{"ZweiZeilenOhneTitel", "unbenutzt\n7B\n", 1, "7B", ""},
                    PositionFall{"LangeErsteZeileBleibtEineZeile",
                                 "1:"
                                 "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                                 "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",
                                 0, "1", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}),
    [](const testing::TestParamInfo<PositionFall>& i) { return std::string(i.param.name); });

// The column base's frame title names its position: the file's number and title, else the
// component's name (the title read "7Q-TORVE [Position :]").
TEST(PositionDatei, TheColumnBaseTitleShowsItsPosition) {
    // The four calls go down the fallbacks: number and title, number alone without the colon, the
    // base name in place of the number, and last no base name at all, where the null pointer must
    // be tolerated and leaves the place empty.
    EXPECT_EQ(StuetzenfussTitel("12A", "Stütze Achse 3", "POS1"), "7Q-TORVE [Position 12A:Stütze Achse 3]");
    EXPECT_EQ(StuetzenfussTitel("7B", "", "POS1"), "7Q-TORVE [Position 7B]");
    EXPECT_EQ(StuetzenfussTitel("", "", "POS1"), "7Q-TORVE [Position POS1]");
    EXPECT_EQ(StuetzenfussTitel("", "", nullptr), "7Q-TORVE [Position ]");
}

// A FIFO where the position file would be is not read (it would wait for a writer for ever).
TEST(PositionDatei, AFifoIsNotReadAndDoesNotWait) {
    TempDir dir;
    const std::string file = dir.file("P_07.TXT");
    // Opening a FIFO for reading blocks until a writer comes, and none ever does here, so a reader
    // that simply opened the path would hang the whole test run instead of failing.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    EXPECT_EQ(LiesPositionDatei(file.c_str()), 1);
    // Shell() is shared by all tests in the process, so a number from an earlier one could still
    // stand here if the refusal did not clear it.
    EXPECT_EQ(Shell().positionNr, "");
}

// The position file of a component is the first four characters of its name and the mode part's
// ".TXT" name, in the component's own folder: "<dir>/POS12" reads "<dir>/POS1_07.TXT" (the first
// four characters of its path were taken before, "/tmp" + "_07.TXT", outside every folder of the
// component).  A component of fewer characters takes its whole name.
TEST(PositionDatei, NameIsTheFirstFourCharactersOfTheComponentsNameInItsFolder) {
    TempDir dir;
    ResetTalpShell();
    // Set by hand because no command line is evaluated here; LiesPosition takes the end of the
    // file name from this field.
    Shell().txtName = "_07.TXT";
    ASSERT_TRUE(writeFile(dir.file("POS1_07.TXT"), "9:Titel\n"));
    EXPECT_EQ(LiesPosition((dir.str() + "/POS12").c_str()), 0);
    EXPECT_EQ(Shell().positionNr, "9");
    EXPECT_EQ(Shell().positionTitel, "Titel");
    ASSERT_TRUE(writeFile(dir.file("P_07.TXT"), "3:Kurz\n"));
    EXPECT_EQ(LiesPosition((dir.str() + "/P").c_str()), 0);
    EXPECT_EQ(Shell().positionNr, "3");
    // "FEHLT" is cut to "FEHL", and no "FEHL_07.TXT" was written, so the result is that of an
    // absent file.
    EXPECT_EQ(LiesPosition((dir.str() + "/FEHLT").c_str()), 1);
}

// ----- close handler, work files, folders, colours

class Shutdown : public talp::test::ScriptedPlatform {
protected:
    // The shell state is global, so each test starts from the defaults: mode 0, empty paths and no
    // message buffer.
    void SetUp() override {
        ScriptedPlatform::SetUp();
        ResetTalpShell();
    }
    // A component path set by a test names that test's own temporary folder, so it is dropped here
    // before another test could use it. The base class goes last, the reverse of SetUp.
    void TearDown() override {
        ResetComponentFiles();
        ResetTalpShell();
        ScriptedPlatform::TearDown();
    }
};

// Answer 1 stands for yes and 0 for no. A yes returns 0x8000 with the exit code in the low bits:
// code 0 in mode 0 gives 0x8000, code 1 in mode 2 gives 0x8001. A no gives plain 0 in both modes.
TEST_F(Shutdown, CloseHandlerAsksAndLeavesWithoutSaving) {
    const struct {
        int modus;
        int answer;
        int result;
    } cases[] = {{0, 1, 0x8000}, {2, 1, 0x8001}, {0, 0, 0}, {2, 0, 0}};
    for (const auto& c : cases) {
        Shell().modus = c.modus;
        // The answer is queued before the call, since the handler asks its question and needs the
        // reply before it returns.
        scripted::pushAnswer(c.answer);
        EXPECT_EQ(shell::_bearbeitung_abbrechen(), c.result) << "mode " << c.modus;
        // An assertion and not an expectation, because back() on an empty list would be undefined
        // behaviour.
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back().lines.front(), "Aktuelle Bearbeitung abbrechen?");
    }
}

TEST_F(Shutdown, WorkFilesOfThePlateSolverGoInTheirModesOnly) {
    TempDir dir;
    // The path ends in the component's base name without an extension; mode part and extension are
    // appended to it, as in "B1" + "_07" + ".net".
    SetComponentPath((dir.str() + "/B1").c_str());
    const char* exts[] = {".bak", ".fin", ".net", ".ele", ".kne", ".ane", ".cmp"};
    for (int modus : {0, 1, 2}) {
        Shell().modus = modus;
        Shell().modusTeil = ComponentModePart(modus, 7);
        // The files are written anew in every round, so a removal in one mode cannot make the
        // check of a later mode pass.
        for (const char* e : exts) ASSERT_TRUE(writeFile(dir.file("B1" + Shell().modusTeil + e), "x"));
        ASSERT_TRUE(writeFile(dir.file("B1" + Shell().modusTeil + ".INP"), "x"));
        shell::_fem_dateien_loeschen();
        // The expected value is 1, still there, only for the called mode; modes 0 and 2 must have
        // removed all seven.
        for (const char* e : exts)
            EXPECT_EQ(ComponentFileExists((Shell().modusTeil + e).c_str()), modus == 1 ? 1 : 0)
                << "mode " << modus << " " << e;
        // The input file shares base name and mode part with the work files, so a removal by a
        // wider name pattern would take the user's data with it.
        EXPECT_EQ(ComponentFileExists((Shell().modusTeil + ".INP").c_str()), 1);
    }
}

// Each round takes away exactly one of the three folders, which shows that every one of them is
// required by itself. The message is the same whichever is absent.
TEST_F(Shutdown, FoldersMustBeKnown) {
    for (const char* missing : {"DATA", "EXEC", "TEMP"}) {
        scripted::reset();
        setEnv("TALP_PRIVATE_DATA", dataDir());
        // All variables are set again in each round because the round before removed one of them.
        setEnv("DATA", dataDir());
        setEnv("EXEC", execDir());
        setEnv("TEMP", tempDir());
        setEnv(missing, std::nullopt);
        EXPECT_EQ(shell::_pfade_setzen(), 1) << missing;
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back().lines, (std::vector<std::string>{"ABBRUCH", "GSU ist nicht korrekt installiert",
                                                                     "(DATA, EXEC oder/und TEMP unbekannt)"}));
    }
}

TEST_F(Shutdown, TheCalledModeTakesItsDataBelowTheProgramFolder) {
    // Points to a different folder than the one expected, to show that the called mode passes over
    // this variable.
    setEnv("TALP_PRIVATE_DATA", dataDir());
    Shell().modus = kModusAufgerufen;
    ASSERT_EQ(shell::_pfade_setzen(), 0);
    EXPECT_EQ(Shell().privatPfad, execDir() + "/7Q-TALP/DATA");
    // The path is kept in two places, the shell state and the one behind CurOb_Privat_Datapath,
    // and both must name the same folder.
    EXPECT_EQ(std::string(CurOb_Privat_Datapath()), execDir() + "/7Q-TALP/DATA");
    EXPECT_EQ(Shell().temp, tempDir());

    Shell().modus = kModusFundament;
    // Set once more so that the second half does not depend on what the first call left in the
    // environment.
    setEnv("TALP_PRIVATE_DATA", dataDir());
    ASSERT_EQ(shell::_pfade_setzen(), 0);
    EXPECT_EQ(Shell().privatPfad, dataDir());
}

TEST_F(Shutdown, MenuColoursComeFromTheEnvironmentOrTheirDefaults) {
    setEnv("BUTTON.CI", "10 20 30");
    setEnv("MENUE.CI", "10 20");  // incomplete: the default stands
    shell::_farben_setzen();
    // Draws one dot in the palette index and reads back its colour, so the palette itself is
    // tested and not just the stored index. Each call overwrites the same pixel.
    auto rgbOf = [](int index) {
        pxFgc(index);
        pxDot(0, 0);
        return scripted::pixelRGB(0, 0);
    };
    // The three decimal numbers of BUTTON.CI are red, green and blue: 10, 20, 30 are 0x0A, 0x14,
    // 0x1E.
    EXPECT_EQ(rgbOf(14), 0x0A141Eu);
    // MENUE.CI has only two of its three numbers, so neither is used and the whole default 148,
    // 116, 79 stands; the 10 and 20 must not be mixed into it.
    EXPECT_EQ(rgbOf(13), (148u << 16) | (116u << 8) | 79u);
    EXPECT_EQ(rgbOf(9), (194u << 16) | (194u << 8) | 194u);
    EXPECT_EQ(EDIT_CI, 9);
    EXPECT_EQ(GREY_CI, 2);
    // Menu and button colours are compared with what GetGSUColor returns for their negative codes,
    // unlike the two fixed indices above.
    EXPECT_EQ(MENUE_CI, GetGSUColor(-1));
    EXPECT_EQ(BUTTON_CI, GetGSUColor(-4));
}

TEST(History, TheSaveLineNamesTheMode) {
    const struct {
        int modus;
        const char* text;
    } cases[] = {
        {0, "Eingabedaten gespeichert"}, {1, "Fundamentdaten gespeichert"}, {2, "Stützenfußdaten gespeichert"}};
    for (const auto& c : cases) {
        Shell().modus = c.modus;
        EXPECT_STREQ(SicherungsHistorie(), c.text);
    }
    // This test has no fixture to clean up after it, and the loop leaves mode 2 in the shared
    // state.
    ResetTalpShell();
}

// ----- load transfer of the caller 7Q-KORV

class KorvUebernahme : public talp::test::ScriptedPlatform {
protected:
    // Builds two sets of actions: the caller's, which goes into the transfer file, and the
    // component's own, which the transfer replaces. Load cases 1 and 2 agree in number and name
    // and count as coming back; load case 3 exists only on the component's side and is lost.
    void SetUp() override {
        ScriptedPlatform::SetUp();
        RegistriereLastfallDaten();
        basis_ = dir_.file("POS7");
        SetComponentPath(basis_.c_str());
        // The sibling's actions: load cases 1 "g" and 2 "g2".
        EinwirkungsGruppe* s = Create_EinwirkungsGruppe();
        Einwirkung* e = Create_Add_Einwirkung(s, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Create_Add_TeilEinwirkung(e, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
        Create_Add_TeilEinwirkung(e, 1, 2, 2, "g2", kLastfallDatenTypcode, nullptr, nullptr);
        // Kept by the fixture, which also destroys it; schreibe hands it to the writer of the
        // transfer file.
        geschwister_ = s;
        // The component's own: load case 2 with a single load, load case 3 with a line load, the
        // LF bits of load case 1.
        TALP_DATEN& t = Talp();
        t.Lastfaelle = Create_EinwirkungsGruppe();
        Einwirkung* a = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        TeilEinwirkung* l1 = Create_Add_TeilEinwirkung(a, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
        Create_Add_TeilEinwirkung(a, 1, 2, 2, "g2", kLastfallDatenTypcode, nullptr, nullptr);
        Create_Add_TeilEinwirkung(a, 1, 3, 3, "weg", kLastfallDatenTypcode, nullptr, nullptr);
        // A setting that the transfer must carry over to the new load case 1, checked later by its
        // bits.
        LastfallDaten(l1)->LfBits = LF_BIT_3;
        LASTBILD_WERTE w;
        InitLASTBILD_WERTE(LASTBILD_EINZELLAST, &w);
        w.Werte[0] = 25.0;
        // The first argument is the load case's number, not its position. Load case 2 gets the
        // load that has to survive, load case 3 below the one that has to be announced.
        ASSERT_EQ(AddLastbildWerteNr(2, &w), 1);
        InitLASTBILD_WERTE(LASTBILD_LINIENLAST, &w);
        ASSERT_EQ(AddLastbildWerteNr(3, &w), 1);
    }
    void TearDown() override {
        Destroy_EinwirkungsGruppe(geschwister_);
        ScriptedPlatform::TearDown();
    }
    // Writes a transfer file for the component with one load "g" and one group of design values.
    // Design code 1 is accepted by LastuebernahmeKorv, 0 makes it end the run.
    void schreibe(int normkennung, const LASTUEB_WERTE& w) {
        LASTUEB_DATEN d;
        LASTUEB_LAST l;
        l.LfdNr = l.Nummer = 1;
        l.Werte[0] = 500.0;
        l.Name = "g";
        d.Lasten = {l};
        LASTUEB_GRUPPE g;
        g.Name = "Stütze Achse B";
        // The design values carry -1 in place of a number, unlike the load "g" above, which has
        // number 1.
        l.LfdNr = l.Nummer = -1;
        l.Name = "LK 1";
        // The same record twice, so the group yields two design-value load cases, the count the
        // test of the transfer expects.
        g.Lasten = {l, l};
        d.Gruppen = {g};
        d.Normkennung = normkennung;
        // An ASSERT inside a helper leaves only the helper. The calling test goes on after a
        // failed write and then fails at its own checks.
        ASSERT_EQ(SchreibLastuebergabe(basis_, "Stütze Achse B", geschwister_, &d, &w, nullptr), 0);
    }
    // Looks in the group that is current at the time of the call. A transfer replaces that group,
    // so a pointer obtained before it must not be used afterwards.
    static TeilEinwirkung* lastfall(int nummer) { return Find_TeilEinwirkung_Nummer(Talp().Lastfaelle, nummer); }
    // Counts the load pictures of one kind in a load case; a picture without a value record is
    // passed over.
    static int bilder(const TeilEinwirkung* t, int art) {
        int n = 0;
        for (int i = 0; i < Count_Lastbilder(t); ++i) {
            const LASTBILD_WERTE* w = LastbildWerte(Get_Lastbild(t, i));
            if (w && w->Art == art) ++n;
        }
        return n;
    }
    TempDir dir_;
    std::string basis_;
    EinwirkungsGruppe* geschwister_ = nullptr;
};

TEST_F(KorvUebernahme, TakesTheLoadsAndKeepsWhatComesBack) {
    LASTUEB_WERTE w;
    // Indices start at 0, so values 3 to 10 of the transfer are Wert[2] to Wert[9]. Their order is
    // not that of STB_GAMMA: fatigue comes before earthquake here, so Wert[7] goes to gamma_s[3]
    // and Wert[8] to gamma_c[2].
    w.Wert[2] = 1.4;  // gamma c, persistent and transient
    w.Wert[3] = 0.0;  // not greater than 0: unchanged
    w.Wert[8] = 1.2;  // gamma c, earthquake
    w.Wert[7] = 1.3;  // gamma s, fatigue
    schreibe(1, w);
    // A copy taken before the transfer, needed to show that factors without a usable transferred
    // value keep their old ones.
    STB_GAMMA vorher = Talp().Param.GammaBeton;
    ASSERT_EQ(LastuebernahmeKorv(), 0);
    TALP_DATEN& t = Talp();
    ASSERT_NE(lastfall(1), nullptr);
    // Searched by name, since looking for number 3 would mislead if a newly created load case
    // received that number.
    for (int i = 0; i < Count_TeilEinwirkungen_Gesamt(t.Lastfaelle); ++i)
        EXPECT_NE(Get_TeilEinwirkung_Gesamt(t.Lastfaelle, i)->Name.value_or(""), "weg");
    EXPECT_EQ(bilder(lastfall(2), LASTBILD_EINZELLAST), 1);
    EXPECT_EQ(LastfallDaten(lastfall(1))->LfBits, LF_BIT_3);
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 2);
    EXPECT_EQ(t.Param.Nachweisname, "Stütze Achse B");
    // Follows from the design values created just above; the flag stays 0 when a transfer brings
    // none.
    EXPECT_EQ(t.Param.BemessungslastenDirekt, 1);
    const STB_GAMMA& g = t.Param.GammaBeton;
    EXPECT_DOUBLE_EQ(g.gamma_c[0], 1.4);
    EXPECT_DOUBLE_EQ(g.gamma_s[0], vorher.gamma_s[0]);
    EXPECT_DOUBLE_EQ(g.gamma_c[2], 1.2);
    EXPECT_DOUBLE_EQ(g.gamma_s[3], 1.3);
    EXPECT_DOUBLE_EQ(g.gamma_c[1], vorher.gamma_c[1]);
    // The line load of load case 3 is announced in the buffer the index sheet shows.
    const int n = Shell().verloreneLastbilder;
    ASSERT_GE(n, 0);
    std::vector<std::string> zeilen;
    for (int i = 0; i < MsgBuffer_Count(n); ++i) zeilen.push_back(MsgBuffer_Line(n, i));
    // Two heading lines, a blank one, the single name, another blank one and the closing line make
    // six; every further lost load case adds one.
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[0], "Folgender Lastfall, der nicht mehr vorhanden ist,\n");
    EXPECT_EQ(zeilen[3], "weg\n");
    EXPECT_EQ(zeilen[5], "Die zugehörigen Lastbilder wurden gelöscht!\n");
    EXPECT_EQ(MsgBuffer_Symbol(n), 2);
    // Collecting messages in a buffer must be switched off again after the notice, or later
    // messages would not appear as boxes.
    EXPECT_EQ(MsgGetMode(), kMsgBox);
}

// Two load cases that the caller no longer transfers, one with a single and a line load: the
// notice takes the plural and names each load case once, in the order met; a transferred factor
// below 0 leaves its material factor as it was, as one of 0 does.
TEST_F(KorvUebernahme, SeveralLostLoadCasesAreNamedOnceEachInThePluralNotice) {
    // The one action that SetUp created; load case 4 is added to it and has no counterpart in the
    // transfer file.
    Einwirkung* a = Get_Einwirkung(Talp().Lastfaelle, 0);
    ASSERT_NE(a, nullptr);
    Create_Add_TeilEinwirkung(a, 1, 4, 4, "weg 2", kLastfallDatenTypcode, nullptr, nullptr);
    LASTBILD_WERTE w;
    InitLASTBILD_WERTE(LASTBILD_EINZELLAST, &w);
    w.Werte[0] = 10.0;
    ASSERT_EQ(AddLastbildWerteNr(4, &w), 1);
    InitLASTBILD_WERTE(LASTBILD_LINIENLAST, &w);
    // The second load picture of the same load case. A notice built per picture would name "weg 2"
    // twice.
    ASSERT_EQ(AddLastbildWerteNr(4, &w), 1);
    LASTUEB_WERTE werte;
    werte.Wert[4] = -1.3;  // gamma c, accidental: below 0, unchanged
    // The last transferred value belongs to gamma_s[2], the earthquake factor of the steel, which
    // is compared below.
    werte.Wert[9] = -1.0;  // gamma s, earthquake: unchanged
    schreibe(1, werte);
    const STB_GAMMA vorher = Talp().Param.GammaBeton;
    ASSERT_EQ(LastuebernahmeKorv(), 0);
    EXPECT_DOUBLE_EQ(Talp().Param.GammaBeton.gamma_c[1], vorher.gamma_c[1]);
    EXPECT_DOUBLE_EQ(Talp().Param.GammaBeton.gamma_s[2], vorher.gamma_s[2]);
    const int n = Shell().verloreneLastbilder;
    ASSERT_GE(n, 0);
    std::vector<std::string> zeilen;
    for (int i = 0; i < MsgBuffer_Count(n); ++i) zeilen.push_back(MsgBuffer_Line(n, i));
    // The whole list is compared, which fixes the order of the names too: load case 3 before load
    // case 4.
    const std::vector<std::string> erwartet = {"Folgende Lastfälle, die nicht mehr vorhanden sind,\n",
                                               "enthielten Einzel- und/oder Linienlasten:\n",
                                               " \n",
                                               "weg\n",
                                               "weg 2\n",
                                               " \n",
                                               "Die zugehörigen Lastbilder wurden gelöscht!\n"};
    EXPECT_EQ(zeilen, erwartet);
    // The single load of load case 2 "g2", which the caller still transfers, is back.
    EXPECT_EQ(bilder(lastfall(2), LASTBILD_EINZELLAST), 1);
}

TEST_F(KorvUebernahme, AnUnreadableFileEndsTheRunAndKeepsTheLoads) {
    // No transfer file was written, so reading fails. Comparing the pointer shows that the
    // component's group was not even replaced by an equal copy.
    EinwirkungsGruppe* vorher = Talp().Lastfaelle;
    EXPECT_EQ(LastuebernahmeKorv(), 1);
    EXPECT_EQ(Talp().Lastfaelle, vorher);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().lines.at(0),
              "Datei mit Daten für Lastübergabe an Fundament konnten nicht gelesen werden!");
}

TEST_F(KorvUebernahme, AnotherDesignCodeEndsTheRun) {
    schreibe(0, LASTUEB_WERTE{});
    // Queued beforehand because the notice sheet opens inside the call below and needs its return
    // value there.
    nextSheetReturns(100);  // the notice sheet is closed
    EXPECT_EQ(LastuebernahmeKorv(), 1);
}

TEST_F(KorvUebernahme, ImportFollowUpSetsTheDirectFlagByWhatWasCreated) {
    LASTUEB_DATEN d;
    LASTUEB_WERTE w;
    w.Wert[4] = 1.3;  // gamma c, accidental
    // Without any group no design-value load case arises and the flag is 0, yet the material
    // factor is taken over: the two do not depend on each other.
    LastimportUebernehmen(d, w);
    EXPECT_EQ(Talp().Param.BemessungslastenDirekt, 0);
    EXPECT_DOUBLE_EQ(Talp().Param.GammaBeton.gamma_c[1], 1.3);
    LASTUEB_GRUPPE g;
    LASTUEB_LAST l;
    l.Name = "LK 1";
    g.Lasten = {l};
    d.Gruppen = {g};
    LastimportUebernehmen(d, w);
    // The same call with one group of one load turns the flag to 1, so it is set afresh by each
    // import.
    EXPECT_EQ(Talp().Param.BemessungslastenDirekt, 1);
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 1);
    // Every load case carries its record of the column load again.
    EXPECT_EQ(bilder(lastfall(1), LASTBILD_STUETZENLAST), 1);
}

// An import of two checks' design values: the marker of the first transferred design-value load
// case stays at the first group's, so the second group's design values are not taken for ordinary
// load cases by the listings.
TEST_F(KorvUebernahme, AnImportOfTwoGroupsKeepsTheMarkerAtTheFirstGroupsDesignValues) {
    LASTUEB_DATEN d;
    LASTUEB_WERTE w;
    LASTUEB_GRUPPE a, b;
    LASTUEB_LAST l;
    l.Name = "LK 1 A";
    a.Lasten = {l};
    l.Name = "LK 1 B";
    b.Lasten = {l};
    d.Gruppen = {a, b};
    LastimportUebernehmen(d, w);
    ASSERT_EQ(AnzahlBemessungslastfaelle(), 2);
    // -1 stands for not found; the comparisons after the loops fail if either name is absent.
    int ersterA = -1, ersterB = -1;
    for (int i = 0; i < Count_Einwirkungen(Talp().Lastfaelle); ++i) {
        const Einwirkung* e = Get_Einwirkung(Talp().Lastfaelle, i);
        for (int j = 0; e && j < Count_TeilEinwirkungen(e); ++j) {
            const TeilEinwirkung* t = Get_TeilEinwirkung(e, j);
            // The name is optional and must be tested before it is dereferenced.
            if (!t->Name) continue;
            if (*t->Name == "LK 1 A") ersterA = t->Nummer;
            if (*t->Name == "LK 1 B") ersterB = t->Nummer;
        }
    }
    ASSERT_GT(ersterA, 0);
    // The numbers must rise from the first group to the second; only then does a marker at the
    // first group's number cover the design values of both.
    ASSERT_GT(ersterB, ersterA);
    EXPECT_EQ(ErsterUebernommenerBemessungslastfall(), ersterA);
}

}  // namespace
