// The component's input file: byte-for-byte round trips of the defaults and every example,
// older, newer, truncated and damaged files, saves that never lose the old file, and backups.
#include "foundation/modell/eingabedatei.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/iversdat.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/nachweisdefinition.h"
#include "foundation/modell/projektdaten.h"
#include "lastaustausch/brovnchw.h"
#include "lastmodell/loadcase.h"
#include "lastmodell/loadnchw.h"
#include "nad/inorm.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"
#include "werkstoffe/bewwahlpos.h"

namespace {

using talp::test::MemoryFile;
using talp::test::TempDir;

class InputFile : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        resetModules();
        InitDatensatz();
        SetDatensatzLesenErlaubt(1);
        SetDatensatzSchreibenErlaubt(1);
    }
    void TearDown() override {
        resetModules();
        ScriptedPlatform::TearDown();
    }
    static void resetModules() {
        ResetTalpDaten();
        ResetTalpDatei();
        ResetLastfallDaten();
        ResetNachweisdefinition();
        ResetFussPlatteModul();
        ResetDatenDatei();
    }

    static std::string written(double version = kTalpDateiVersion) {
        return talp::test::writtenBy([version](std::FILE* f) { ASSERT_EQ(SchreibDatensatzAlsVersion(f, version), 0); });
    }
    // Defaults, then the text read; the reader's result.
    static int readBack(const std::string& text) {
        InitDatensatz();
        MemoryFile file(text);
        return LiesDatensatz(file.f());
    }

    // The single-footing example's input file as it is shipped.
    static std::string beispielText() {
        return talp::test::readFile((talp::test::sourceDir() / "examples/einzelfundament-stuetze/POS1.INP").string());
    }
    // `text` as a component's input file is refused: the message begins with the place `ort` (holds
    // it, with `amAnfang` false) and holds `grund`, and the file stays as it was.
    static void erwarteAbgelehnt(const std::string& text, const std::string& ort, const std::string& grund,
                                 bool amAnfang = true) {
        TempDir dir;
        const std::string path = dir.file("POS1.INP");
        ASSERT_TRUE(talp::test::writeFile(path, text));
        EXPECT_EQ(LadeDatensatz(path), 1);
        if (amAnfang)
            EXPECT_EQ(DatensatzLesefehler().rfind(ort, 0), 0u) << DatensatzLesefehler();
        else
            EXPECT_NE(DatensatzLesefehler().find(ort), std::string::npos) << DatensatzLesefehler();
        EXPECT_NE(DatensatzLesefehler().find(grund), std::string::npos) << DatensatzLesefehler();
        EXPECT_EQ(talp::test::readFile(path), text);
    }

    // `text` as a component's input file (named `name`) is read without a word.
    static void erwarteGelesen(const std::string& text, const char* name = "POS1.INP") {
        TempDir dir;
        const std::string path = dir.file(name);
        ASSERT_TRUE(talp::test::writeFile(path, text));
        EXPECT_EQ(LadeDatensatz(path), 0) << DatensatzLesefehler();
    }

    // Whether a message or sheet text shown so far holds the text.
    static bool shown(const std::string& text) {
        for (const auto& m : messages()) {
            if (m.title.find(text) != std::string::npos) return true;
            for (const auto& l : m.lines)
                if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // One action "Eigengewicht" with one load case carrying a column load.
    static void addLoadCase(double n) {
        TALP_DATEN& t = Talp();
        if (!t.Lastfaelle) t.Lastfaelle = Create_EinwirkungsGruppe();
        Einwirkung* e = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        ASSERT_NE(e, nullptr);
        TeilEinwirkung* lf = Create_Add_TeilEinwirkung(e, 1, 1, 1, "g Ausbau", kLastfallDatenTypcode, nullptr, nullptr);
        ASSERT_NE(lf, nullptr);
        LASTBILD_WERTE w;
        w.Werte[0] = n;
        w.Werte[3] = 12.5;
        ASSERT_EQ(AddLastbildWerteNr(1, &w), 1);
    }
};

TEST_F(InputFile, TheDefaultDataSetRoundTripsByteForByte) {
    addLoadCase(850.0);
    const std::string first = written();
    ASSERT_EQ(readBack(first), 0);
    EXPECT_EQ(written(), first);
    EXPECT_EQ(first.rfind(" 7.800000", 0), 0u) << first.substr(0, 40);
}

TEST_F(InputFile, ChangedValuesOfEveryRecordComeBack) {
    TALP_DATEN& t = Talp();
    t.Param.Ausgesteift = 1;
    t.Param.Momentenzuwachsfaktor = 1.25;
    t.Param.MaxLastkollektive = 777;
    t.Param.GammaStahl2.Wert[1] = 1.3;
    t.Param.Farbe = {7, 8};
    t.Param.FarbNummer = {2, 1};
    t.Platte.PlatteBx = 2.4;
    t.Platte.UmrissX = {0, 1, 2, 2, 0};
    t.Platte.UmrissY = {0, 0, 1, 2, 2};
    t.Platte.Schnitte.resize(3);
    t.Platte.Schnitte[2].Breite = 0.35;
    t.Platte.Schubschnitte.resize(2);
    t.Platte.Schubschnitte[1].Art = 2;
    t.Stuetze.StuetzeBx = 0.3;
    t.Koecher.AsVorh3 = 0.0031;
    t.Boden.HoheFestigkeitFaktor = 1.25;
    t.Boden.Sohlreibungswinkel = 22.5;
    t.Boden.Erdwiderstand = 1;
    t.Bewehrungswahl.ObenX.name = "oben in x";
    t.Bewehrungswahl.Reihen[14].anzahl = 9;
    t.LfStandard = 1;
    StahlFussPlatteTalpa().BlockH = 0.65;
    addLoadCase(400.0);

    ASSERT_EQ(readBack(written()), 0);
    EXPECT_EQ(t.Param.Ausgesteift, 1);
    EXPECT_DOUBLE_EQ(t.Param.Momentenzuwachsfaktor, 1.25);
    EXPECT_EQ(t.Param.MaxLastkollektive, 777);
    EXPECT_DOUBLE_EQ(t.Param.GammaStahl2.Wert[1], 1.3);
    EXPECT_EQ(t.Param.Farbe, (std::vector<int>{7, 8}));
    EXPECT_EQ(t.Param.FarbNummer, (std::vector<int>{2, 1}));
    EXPECT_DOUBLE_EQ(t.Platte.PlatteBx, 2.4);
    EXPECT_EQ(t.Platte.UmrissAnzahl(), 5);
    EXPECT_DOUBLE_EQ(t.Platte.UmrissY[4], 2.0);
    ASSERT_EQ(t.Platte.Schnitte.size(), 3u);
    EXPECT_DOUBLE_EQ(t.Platte.Schnitte[2].Breite, 0.35);
    ASSERT_EQ(t.Platte.Schubschnitte.size(), 2u);
    EXPECT_EQ(t.Platte.Schubschnitte[1].Art, 2);
    EXPECT_DOUBLE_EQ(t.Stuetze.StuetzeBx, 0.3);
    EXPECT_DOUBLE_EQ(t.Koecher.AsVorh3, 0.0031);
    EXPECT_DOUBLE_EQ(t.Boden.HoheFestigkeitFaktor, 1.25);
    EXPECT_DOUBLE_EQ(t.Boden.Sohlreibungswinkel, 22.5);
    EXPECT_EQ(t.Boden.Erdwiderstand, 1);
    EXPECT_EQ(t.Bewehrungswahl.ObenX.name, "oben in x");
    EXPECT_EQ(t.Bewehrungswahl.Reihen[14].anzahl, 9);
    EXPECT_EQ(t.LfStandard, 1);
    EXPECT_DOUBLE_EQ(StahlFussPlatteTalpa().BlockH, 0.65);
    ASSERT_EQ(AnzahlLastfaelle(), 1);
    int arten[4];
    ZaehleLastbildArten(arten);
    EXPECT_EQ(arten[LASTBILD_STUETZENLAST], 1);
}

// The increase factor for high soil strength was an int token up to 7.7: a factor of 1.5 came
// back as 1.  From 7.8 on the double is stored; the old token is still read.
TEST_F(InputFile, TheHighStrengthFactorKeepsItsFractionFromVersion78On) {
    Talp().Boden.HoheFestigkeitFaktor = 1.5;
    ASSERT_EQ(readBack(written(7.7)), 0);
    EXPECT_DOUBLE_EQ(Talp().Boden.HoheFestigkeitFaktor, 1.0);
    Talp().Boden.HoheFestigkeitFaktor = 1.5;
    ASSERT_EQ(readBack(written()), 0);
    EXPECT_DOUBLE_EQ(Talp().Boden.HoheFestigkeitFaktor, 1.5);
}

// Older files: the fields introduced later take the defaults of the file format, which are not
// always those of a new data set.
struct OlderVersion {
    const char* name;
    double version;
    bool gammaM, gamma2, maxKollektive, zuwachs, fussplatte;  // true: the changed value is read
};

class OlderFiles : public InputFile, public ::testing::WithParamInterface<OlderVersion> {};

TEST_P(OlderFiles, FieldsIntroducedLaterTakeTheirDefaults) {
    const OlderVersion& v = GetParam();
    TALP_DATEN& t = Talp();
    t.Param.GammaStahlM.Wert[0] = 1.4;
    t.Param.GammaStahl2.Wert[0] = 1.45;
    t.Param.MaxLastkollektive = 123;
    t.Param.Momentenzuwachsfaktor = 1.3;
    StahlFussPlatteTalpa().BlockH = 0.65;
    ASSERT_EQ(readBack(written(v.version)), 0);
    EXPECT_DOUBLE_EQ(t.Param.GammaStahlM.Wert[0], v.gammaM ? 1.4 : 1.1);
    EXPECT_DOUBLE_EQ(t.Param.GammaStahl2.Wert[0], v.gamma2 ? 1.45 : 1.2);
    EXPECT_EQ(t.Param.MaxLastkollektive, v.maxKollektive ? 123 : 5000);
    EXPECT_DOUBLE_EQ(t.Param.Momentenzuwachsfaktor, v.zuwachs ? 1.3 : 1.0);
    EXPECT_DOUBLE_EQ(StahlFussPlatteTalpa().BlockH, v.fussplatte ? 0.65 : 0.8);
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFiles,
                         ::testing::Values(OlderVersion{"v4_9", 4.9, false, false, false, false, false},
                                           OlderVersion{"v6_3", 6.3, false, false, false, true, false},
                                           OlderVersion{"v6_4", 6.4, true, false, false, true, false},
                                           OlderVersion{"v6_6", 6.6, true, true, false, true, false},
                                           OlderVersion{"v6_9", 6.9, true, true, false, true, true},
                                           OlderVersion{"v7_7", 7.7, true, true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFile, AFileOlderThan299IsRefused) {
    const std::string text = written(2.99);
    std::string older = text;
    older.replace(0, 9, " 2.980000");
    EXPECT_EQ(readBack(older), 1);
    EXPECT_TRUE(shown("Alte Fundamentversion nicht lesbar!"));
}

TEST_F(InputFile, AFileWithoutTheEditionSwitchShowsTheNoticeAndCalculatesWith2008) {
    nextSheetReturns(100);
    Talp().Din1045Ausgabe2008 = 0;
    // 3.7 has no edition switch; its check data are read by the check library (not here).
    readBack(written(3.7));
    EXPECT_EQ(Talp().Din1045Ausgabe2008, 1);
    EXPECT_EQ(GetNormAusgabe(), 0);
    // The notice sheet was shown: it took the queued sheet result.
    EXPECT_EQ(scripted::pending(), 0u);
}

TEST_F(InputFile, AFileWithTheEditionSwitchShowsNoNotice) {
    nextSheetReturns(100);
    ASSERT_EQ(readBack(written()), 0);
    EXPECT_EQ(scripted::pending(), 1u);
}

// A data set stands on its own: one without load cases, read after another, kept the load case,
// the checks and the situation settings that one had left (a backup without load cases loaded over
// regular data with five kept the five, and saved them).  It now reads as none, with no checks and
// the situation settings of a new data set (automatic on, standard "LF 1", the default bits 2), as
// the program start reads such a file.
TEST_F(InputFile, AComponentWithoutLoadCasesEndsAfterTheCount) {
    const std::string text = written();
    addLoadCase(100.0);
    Set_Globale_NachweisGruppe(Create_NachweisGruppe());
    Talp().LfAutomatisch = 0;
    Talp().LfStandard = 1;
    Talp().LfVorgabeNeu = 8;
    MemoryFile file(text);
    ASSERT_EQ(LiesDatensatz(file.f()), 0);
    EXPECT_EQ(file.rest().find_first_not_of(" \n"), std::string::npos);
    EXPECT_EQ(AnzahlLastfaelle(), 0);
    EXPECT_EQ(Get_Globale_NachweisGruppe(), nullptr);
    EXPECT_EQ(Talp().LfAutomatisch, 1);
    EXPECT_EQ(Talp().LfStandard, 0);
    EXPECT_EQ(Talp().LfVorgabeNeu, 2);
    // Written again, the file is the same.
    EXPECT_EQ(written(), text);
}

// The load cases of a data set replace those read before, and the checks built from those go with
// them (the program's files carry no checks: the calculation builds them from the load cases).
TEST_F(InputFile, ADataSetWithLoadCasesLeavesNoChecksOfTheOneBefore) {
    addLoadCase(100.0);
    const std::string text = written();
    addLoadCase(250.0);
    Set_Globale_NachweisGruppe(Create_NachweisGruppe());
    MemoryFile file(text);
    ASSERT_EQ(LiesDatensatz(file.f()), 0) << DatensatzLesefehler();
    EXPECT_EQ(AnzahlLastfaelle(), 1);
    EXPECT_EQ(Get_Globale_NachweisGruppe(), nullptr);
}

TEST_F(InputFile, AMalformedLoadCaseRecordFailsTheFile) {
    addLoadCase(100.0);
    std::string text = written();
    // The load case's record "2   0 ..." with an unknown version 3.
    const std::size_t at = text.find("\n2   0 ");
    ASSERT_NE(at, std::string::npos);
    text[at + 1] = '3';
    EXPECT_EQ(readBack(text), 1);
}

TEST_F(InputFile, ATruncatedFileFailsAtTheFirstMissingField) {
    const std::string text = written();
    EXPECT_EQ(readBack(text.substr(0, text.size() / 2)), 1);
}

// The number of bar rows of the reinforcement choice sizes the list read: a number beyond what
// the file can hold is damage, refused before anything is allocated for it.
TEST_F(InputFile, ARowCountBeyondTheFileIsRefused) {
    Talp().Bewehrungswahl.ReihenEinheitlich = 4711;  // written just before the count
    const std::string text = written();
    const std::size_t marke = text.find(" 4711 ");
    ASSERT_NE(marke, std::string::npos);
    const std::size_t zahl = text.find("15", marke + 6);
    ASSERT_NE(zahl, std::string::npos);
    ASSERT_EQ(text.find_first_not_of(' ', marke + 6), zahl);
    EXPECT_EQ(readBack(text), 0);
    for (const char* anzahl : {"999999999", "2147483647"}) {
        SCOPED_TRACE(anzahl);
        const std::string kaputt = text.substr(0, zahl) + anzahl + text.substr(zahl + 2);
        EXPECT_EQ(readBack(kaputt), 1);  // a stream of unknown size
        TempDir dir;
        const std::string path = dir.file("POS1.INP");
        ASSERT_TRUE(talp::test::writeFile(path, kaputt));
        InitDatensatz();
        EXPECT_EQ(LadeDatensatz(path), 1);  // a file: bounded by its size
    }
}

// Damage that a file can carry, each read from a file (whose size bounds every count) and from a
// pipe (where fixed limits do): a count of 10^9 for the outline, the design sections and the
// colour table is refused before anything is allocated for it; "nan", "inf" and a number beyond
// the range of a double are refused; both with the line and the section named.
TEST_F(InputFile, DamageIsRefusedWithItsPlaceFromAFileAndFromAPipe) {
    Talp().Platte.PlatteBx = 2.25;  // written as 2.250000e+000: the outline follows its count
    const std::string text = written();
    const std::size_t breite = text.find(" 2.250000e+000 ");
    ASSERT_NE(breite, std::string::npos);
    auto zeileVon = [&text](std::size_t pos) {
        return 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
    };
    struct Fall {
        const char* name;
        std::string kaputt;
        const char* abschnitt;
        const char* grund;
    };
    auto ersetze = [&text](std::size_t pos, std::size_t laenge, const std::string& neu) {
        return text.substr(0, pos) + neu + text.substr(pos + laenge);
    };
    // The outline count stands behind PlatteBy, the token after the width.
    const std::size_t by = text.find_first_not_of(' ', breite + 15);
    const std::size_t zahl = text.find_first_not_of(' ', text.find(' ', by));
    ASSERT_EQ(text.substr(zahl, 2), "4 ");
    const std::vector<Fall> faelle = {
        {"Umriss 10^9", ersetze(zahl, 1, "1000000000"), "Fundamentplatte", "Anzahl 1000000000"},
        {"nan", ersetze(breite + 1, 13, "nan"), "Fundamentplatte", "Zahl nicht endlich"},
        {"inf", ersetze(breite + 1, 13, "-inf"), "Fundamentplatte", "Zahl nicht endlich"},
        {"1e999", ersetze(breite + 1, 13, "1e999"), "Fundamentplatte", "Zahl nicht endlich"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string ort = "Zeile " + std::to_string(zeileVon(breite)) + ", Abschnitt \"" + f.abschnitt + "\"";
        TempDir dir;
        const std::string path = dir.file("POS1.INP");
        ASSERT_TRUE(talp::test::writeFile(path, f.kaputt));
        InitDatensatz();
        EXPECT_EQ(LadeDatensatz(path), 1);
        EXPECT_NE(DatensatzLesefehler().find(ort), std::string::npos) << DatensatzLesefehler();
        EXPECT_NE(DatensatzLesefehler().find(f.grund), std::string::npos) << DatensatzLesefehler();
        EXPECT_TRUE(std::isfinite(Talp().Platte.PlatteBx));  // a refused value is not taken
        // The same through a pipe: the section is named (a pipe cannot tell the line).
        std::signal(SIGPIPE, SIG_IGN);  // a reader that stops early must not end the writer's process
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        std::thread schreiber([&] {
            const ssize_t n = ::write(rohr[1], f.kaputt.data(), f.kaputt.size());
            (void)n;  // the reader may stop early; what was written is enough
            ::close(rohr[1]);
        });
        std::FILE* in = ::fdopen(rohr[0], "rb");
        InitDatensatz();
        EXPECT_EQ(LiesDatensatz(in), 1);
        std::fclose(in);
        schreiber.join();
        EXPECT_NE(DatensatzLesefehler().find(std::string("Abschnitt \"") + f.abschnitt), std::string::npos)
            << DatensatzLesefehler();
    }
    InitDatensatz();
    EXPECT_EQ(readBack(text), 0);
    EXPECT_EQ(DatensatzLesefehler(), "");
}

// A file without load cases ends after the count; data behind a count of 0 (fields shifted by a
// damaged line) are refused instead of read as "no load cases", while a backup behind the data,
// whole or blanked, is no damage.
TEST_F(InputFile, DataLeftBehindALoadCaseCountOfZeroAreDamage) {
    const std::string text = written();
    ASSERT_EQ(readBack(text), 0);
    EXPECT_EQ(readBack(text + " 1\n 5 0 0\n"), 1);
    EXPECT_NE(DatensatzLesefehler().find("Anzahl der Lastfälle"), std::string::npos) << DatensatzLesefehler();
    EXPECT_EQ(readBack(text + "\n#temp\n" + text), 0);
    TempDir dir;
    const std::string path = dir.file("POS1.INP");
    ASSERT_EQ(SpeichereDatensatz(path), 0);
    const long position = AnhaengenTempSicherung(path);
    ASSERT_GT(position, 0);
    ASSERT_EQ(LeerenTempSicherung(path, position), 0);
    EXPECT_EQ(LadeDatensatz(path), 0) << DatensatzLesefehler();
}

TEST_F(InputFile, ReadingAndWritingDoNothingUntilEnabled) {
    ResetTalpDatei();
    MemoryFile file;
    EXPECT_EQ(SchreibDatensatz(file.f()), 0);
    EXPECT_EQ(file.text(), "");
    MemoryFile garbage("kein Datensatz");
    EXPECT_EQ(LiesDatensatz(garbage.f()), 0);
}

TEST_F(InputFile, SavingReplacesTheFileWhole) {
    TempDir dir;
    const std::string path = dir.file("POS1.INP");
    ASSERT_TRUE(talp::test::writeFile(path, "alter Inhalt"));
    Talp().Platte.PlatteH = 0.95;
    ASSERT_EQ(SpeichereDatensatz(path), 0);
    ASSERT_EQ(LadeDatensatz(path), 0);
    EXPECT_DOUBLE_EQ(Talp().Platte.PlatteH, 0.95);
    // Nothing but the file itself is left in the folder.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(InputFile, AFailedSaveLeavesTheOldFileAndNoSideFile) {
    TempDir dir;
    // The target is a folder: the final rename fails.
    const std::string path = dir.file("POS1.INP");
    std::filesystem::create_directory(path);
    ASSERT_TRUE(talp::test::writeFile(path + "/inhalt", "bleibt"));
    EXPECT_EQ(SpeichereDatensatz(path), 1);
    EXPECT_EQ(talp::test::readFile(path + "/inhalt"), "bleibt");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists() ? 1 : 0;
    EXPECT_EQ(entries, 1);
    // A folder that does not exist.
    EXPECT_EQ(SpeichereDatensatz(dir.file("fehlt/POS1.INP")), 1);
}

// A full disk (a file-size limit of the child) and a folder without write rights (the child drops
// to an unprivileged user when the tests run as root): the save fails and the old file stays,
// with no side file beside it.
using InputFileDeathTest = InputFile;

TEST_F(InputFileDeathTest, AFailedWriteKeepsTheOldFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool vollePlatte : {true, false}) {
        SCOPED_TRACE(vollePlatte ? "Platte voll" : "Ordner schreibgeschützt");
        TempDir dir;
        const std::string path = dir.file("POS1.INP");
        ASSERT_TRUE(talp::test::writeFile(path, "alt"));
        ::chmod(path.c_str(), 0644);
        if (!vollePlatte) {
            // The unprivileged user must reach the folder: it lies in the fixture's TEMP folder.
            ::chmod(dir.path().parent_path().c_str(), 0755);
            ::chmod(dir.str().c_str(), 0555);
        }
        EXPECT_EXIT(
            {
                if (vollePlatte) {
                    std::signal(SIGXFSZ, SIG_IGN);
                    rlimit grenze{};
                    grenze.rlim_cur = grenze.rlim_max = 1024;
                    ::setrlimit(RLIMIT_FSIZE, &grenze);
                } else if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                    std::_Exit(2);
                }
                Talp().Platte.PlatteH = 0.95;
                const int r = SpeichereDatensatz(path);
                std::_Exit(r == 1 && talp::test::readFile(path) == "alt" ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
        ::chmod(dir.str().c_str(), 0755);
        EXPECT_EQ(talp::test::readFile(path), "alt");
        int files = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 1);
    }
}

// A nearly full disk (a file-size limit a little above the regular data, set for the moment of
// the write and lifted at once): the backup cannot be written whole and is cut back out, so the
// file holds exactly the regular data again, and the next start finds no "#temp" line to offer.
// The same for a second backup over the first one.
TEST_F(InputFile, ABackupThatCannotBeWrittenWholeIsCutBackOut) {
    addLoadCase(250.0);  // once: a second action of the same numbers would make the file unreadable
    for (const bool ueberErste : {false, true}) {
        SCOPED_TRACE(ueberErste ? "über die erste Sicherung" : "angehängt");
        TempDir dir;
        const std::string path = dir.file("POS1.INP");
        ASSERT_EQ(SpeichereDatensatz(path), 0);
        const std::string regulaer = talp::test::readFile(path);
        long erste = -1;
        if (ueberErste) {
            // A first backup stands; the second one goes over it and does not fit.
            erste = AnhaengenTempSicherung(path);
            ASSERT_EQ(erste, static_cast<long>(regulaer.size()));
        }
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit alt{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
        rlimit grenze = alt;
        grenze.rlim_cur = regulaer.size() + 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
        const long r = SchreibTempSicherung(path, erste);
        ::setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, signal);
        EXPECT_EQ(r, -1);
        EXPECT_EQ(talp::test::readFile(path), regulaer);
        std::FILE* f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        long found = -1;
        EXPECT_EQ(FindeTempSicherung(f, &found), 0);
        std::fclose(f);
    }
}

TEST_F(InputFile, TheTempBackupIsFoundUntilItIsBlanked) {
    TempDir dir;
    const std::string path = dir.file("POS1.INP");
    ASSERT_EQ(SpeichereDatensatz(path), 0);
    const long position = AnhaengenTempSicherung(path);
    ASSERT_GT(position, 0);

    std::FILE* f = std::fopen(path.c_str(), "r");
    long found = -1;
    EXPECT_EQ(FindeTempSicherung(f, &found), 1);
    EXPECT_EQ(found, position);
    EXPECT_EQ(LiesDatensatz(f), 0);  // the backup is a complete data set
    std::fclose(f);

    ASSERT_EQ(LeerenTempSicherung(path, position), 0);
    f = std::fopen(path.c_str(), "r");
    EXPECT_EQ(FindeTempSicherung(f, &found), 0);
    std::fclose(f);
    EXPECT_EQ(LadeDatensatz(path), 0);
}

}  // namespace

// Every shipped example, loaded and saved without a change, comes back byte for byte, with the
// profile table at hand: reading takes the dimensions of the standard profile from the table
// (HE280B: h = b = 28 cm where the file holds 20 and 10), which a save must not write into the
// unchanged steel-base sections, used or not.
TEST_F(InputFile, EveryShippedExampleRoundTripsByteForByte) {
    namespace fs = std::filesystem;
    setEnv("DATA", (talp::test::sourceDir() / "data").string());
    std::vector<fs::path> beispiele;
    for (const auto& e : fs::recursive_directory_iterator(talp::test::sourceDir() / "examples"))
        if (e.path().extension() == ".INP") beispiele.push_back(e.path());
    std::sort(beispiele.begin(), beispiele.end());
    ASSERT_GE(beispiele.size(), 6u);
    beispiele.push_back(talp::test::sourceDir() / "foundation" / "exec" / "7Q-TALP" / "TALP.INP");
    for (const fs::path& p : beispiele) {
        SCOPED_TRACE(p.string());
        resetModules();
        InitDatensatz();
        SetDatensatzLesenErlaubt(1);
        SetDatensatzSchreibenErlaubt(1);
        const std::string gelesen = talp::test::readFile(p.string());
        TempDir dir;
        const std::string path = dir.file(p.filename().string());
        ASSERT_TRUE(talp::test::writeFile(path, gelesen));
        ASSERT_EQ(LadeDatensatz(path), 0) << DatensatzLesefehler();
        ASSERT_EQ(SpeichereDatensatz(path), 0);
        const std::string geschrieben = talp::test::readFile(path);
        EXPECT_EQ(geschrieben.size(), gelesen.size());
        const auto [a, b] = std::mismatch(gelesen.begin(), gelesen.end(), geschrieben.begin(), geschrieben.end());
        if (a != gelesen.end() || b != geschrieben.end()) {
            const std::size_t at = static_cast<std::size_t>(a - gelesen.begin());
            const long zeile = 1 + std::count(gelesen.begin(), a, '\n');
            ADD_FAILURE() << "first difference in line " << zeile << ": read \"" << gelesen.substr(at, 60)
                          << "\", written \"" << geschrieben.substr(at, 60) << "\"";
        }
    }
}

// What changed after the read is saved: a change of either steel-base record, or of the concrete
// standard that decides the layout of the concrete block, writes the sections from the records
// (the profile then with the table's dimensions), and the change comes back.
TEST_F(InputFile, AChangedSteelBaseIsWrittenFromItsRecords) {
    setEnv("DATA", (talp::test::sourceDir() / "data").string());
    struct Fall {
        const char* name;
        std::function<void()> aendern;
        std::function<bool()> zurueck;
    };
    const std::vector<Fall> faelle = {
        {"plate thickness", [] { StahlFussPlatte().tp = 45.0; }, [] { return StahlFussPlatte().tp == 45.0; }},
        {"anchor", [] { StahlFussPlatte().Anker[1].x = -75.0; }, [] { return StahlFussPlatte().Anker[1].x == -75.0; }},
        {"concrete block", [] { StahlFussPlatteTalpa().BlockH = 1.25; },
         [] { return StahlFussPlatteTalpa().BlockH == 1.25; }},
        {"concrete standard", [] { Talp().Param.NormBeton = 1 - Talp().Param.NormBeton; },
         [] { return Talp().Param.NormBeton == 0; }},
    };
    const std::string gelesen =
        talp::test::readFile((talp::test::sourceDir() / "examples" / "einzelfundament-stuetze" / "POS1.INP").string());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        resetModules();
        InitDatensatz();
        SetDatensatzLesenErlaubt(1);
        SetDatensatzSchreibenErlaubt(1);
        TempDir dir;
        const std::string path = dir.file("POS1.INP");
        ASSERT_TRUE(talp::test::writeFile(path, gelesen));
        ASSERT_EQ(LadeDatensatz(path), 0) << DatensatzLesefehler();
        ASSERT_EQ(Talp().Param.NormBeton, 1);
        f.aendern();
        ASSERT_EQ(SpeichereDatensatz(path), 0);
        const std::string geschrieben = talp::test::readFile(path);
        EXPECT_NE(geschrieben, gelesen);
        // The profile written from the record, with h and b of HE280B from the table.
        EXPECT_NE(geschrieben.find(" 0  1  HE280B \n 0  2.800000e+001  0  2.800000e+001 "), std::string::npos);
        InitDatensatz();
        ASSERT_EQ(LadeDatensatz(path), 0) << DatensatzLesefehler();
        EXPECT_TRUE(f.zurueck());
    }
}

// A finite number too large for any component (its magnitude above 1e15) is refused like a
// non-finite one, in the fields of the reader itself and in the nested sections and the load
// values that other readers take from the same file, with the line and the section named; the
// bound itself and every value of the shipped files still load.
// A punching check that finds no reinforcement possible clears the required area of its bar
// rows to the marker 1e100; the component saved after such a run opens again with the marker,
// while any other number beyond the bound in that field is still refused.
TEST_F(InputFile, AClearedRequiredAreaOfABarRowIsSavedAndOpensAgain) {
    BEWWAHLPOS_AsErfLoeschen(&Talp().Bewehrungswahl.Reihen[0]);
    BEWWAHLPOS_AsErfLoeschen(&Talp().Bewehrungswahl.Reihen[1]);
    const std::string text = written();
    const std::string marke = " 1.000000e+100 ";
    const std::size_t pos = text.find(marke);
    ASSERT_NE(pos, std::string::npos);
    TempDir dir;
    const std::string path = dir.file("POS1.INP");
    ASSERT_TRUE(talp::test::writeFile(path, text));
    InitDatensatz();
    ASSERT_EQ(LadeDatensatz(path), 0) << DatensatzLesefehler();
    EXPECT_EQ(BEWWAHLPOS_AsErfLeer(&Talp().Bewehrungswahl.Reihen[0]), 1);
    EXPECT_EQ(BEWWAHLPOS_AsErfLeer(&Talp().Bewehrungswahl.Reihen[1]), 1);
    EXPECT_EQ(BEWWAHLPOS_AsErfLeer(&Talp().Bewehrungswahl.Reihen[2]), 0);
    EXPECT_EQ(written(), text);

    for (const char* wert : {"1e20", "-1e100", "inf"}) {
        SCOPED_TRACE(wert);
        const std::string kaputt = text.substr(0, pos + 1) + wert + text.substr(pos + marke.size() - 1);
        ASSERT_TRUE(talp::test::writeFile(path, kaputt));
        InitDatensatz();
        EXPECT_EQ(LadeDatensatz(path), 1);
        EXPECT_NE(DatensatzLesefehler().find("Abschnitt \"Bewehrungswahl\""), std::string::npos)
            << DatensatzLesefehler();
    }
    EXPECT_EQ(DatenZahlgrenze(), 0.0);
}

TEST_F(InputFile, HugeMagnitudesAreRefusedInEverySectionWithTheirPlace) {
    Talp().Platte.PlatteBx = 2.25;         // " 2.250000e+000 " in the plate section
    StahlFussPlatte().tp = 61.5;           // " 6.150000e+001 " in the steel-base section
    StahlFussPlatteTalpa().BlockH = 0.85;  // " 8.500000e-001 " in the steel base's concrete block
    addLoadCase(850.0);                    // " 850.0000" among the load values
    const std::string text = written();
    auto zeileVon = [&text](std::size_t pos) {
        return 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
    };
    struct Fall {
        const char* wert;  // the text put in place of the number
        const char* alt;   // the number as written
        const char* abschnitt;
        const char* grund;  // nullptr: the value is read
    };
    const char* zuGross = "Betrag der Zahl über 1e15";
    const std::vector<Fall> faelle = {
        {"1e308", " 2.250000e+000 ", "Fundamentplatte", zuGross},
        {"-1.000001e+015", " 2.250000e+000 ", "Fundamentplatte", zuGross},
        {"1e15", " 2.250000e+000 ", nullptr, nullptr},
        {"-1e15", " 2.250000e+000 ", nullptr, nullptr},
        {"1e20", " 6.150000e+001 ", "Stahlstützenfuß", zuGross},
        {"nan", " 6.150000e+001 ", "Stahlstützenfuß", "Zahl nicht endlich"},
        {"-1e300", " 8.500000e-001 ", "Stahlstützenfuß", zuGross},
        {"1e300", " 850.0000", "Lastfälle", zuGross},
        {"inf", " 850.0000", "Lastfälle", "Zahl nicht endlich"},
        {"999999999999999", " 850.0000", nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.wert) + " for" + f.alt);
        const std::size_t pos = text.find(f.alt);
        ASSERT_NE(pos, std::string::npos);
        const std::string kaputt =
            text.substr(0, pos + 1) + f.wert + " " + text.substr(pos + std::string(f.alt).size());
        TempDir dir;
        const std::string path = dir.file("POS1.INP");
        ASSERT_TRUE(talp::test::writeFile(path, kaputt));
        InitDatensatz();
        if (f.grund == nullptr) {
            EXPECT_EQ(LadeDatensatz(path), 0) << DatensatzLesefehler();
            continue;
        }
        EXPECT_EQ(LadeDatensatz(path), 1);
        const std::string ort = "Zeile " + std::to_string(zeileVon(pos)) + ", Abschnitt \"" + f.abschnitt + "\": ";
        EXPECT_EQ(DatensatzLesefehler(), ort + f.grund);
    }
    // The bound holds only while the data set is read.
    EXPECT_EQ(DatenZahlgrenze(), 0.0);
}

// The single footing's soil layer line split as an editor may leave it: the layer's number, its
// name behind a '#' at the start of a line of its own, the rest.  Read as a comment, the name went
// and every field shifted (name "A", d = 18.00 m, unit weight 10.0), and the run calculated on
// it.  Now the file is refused at the '#' line, in the section "Boden", saying why.
TEST_F(InputFile, AFieldBehindAHashAtTheStartOfItsLineIsRefusedWithItsPlace) {
    std::string text =
        talp::test::readFile((talp::test::sourceDir() / "examples/einzelfundament-stuetze/POS1.INP").string());
    const std::string schicht = " 0  Auff\x81llung,\x8CSand\x8Cschluffig  A  8.000000e-001";
    const std::size_t pos = text.find(schicht);
    ASSERT_NE(pos, std::string::npos);
    text.replace(pos, schicht.size(), " 0\n# Auff\x81llung,\x8CSand\x8Cschluffig\n A  8.000000e-001");
    const long zeile = 2 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
    TempDir dir;
    const std::string path = dir.file("POS1.INP");
    ASSERT_TRUE(talp::test::writeFile(path, text));
    EXPECT_EQ(LadeDatensatz(path), 1);
    EXPECT_NE(DatensatzLesefehler().find("Zeile " + std::to_string(zeile) + ", Abschnitt \"Boden\""), std::string::npos)
        << DatensatzLesefehler();
    EXPECT_NE(DatensatzLesefehler().find("ein Feld steht hinter # am Zeilenanfang"), std::string::npos)
        << DatensatzLesefehler();
    EXPECT_EQ(talp::test::readFile(path), text);
}

// A line of numbers commented out (the plate's dimensions behind a '#'): the fields behind it
// would be read one line early.  Refused at that line, in its section.
TEST_F(InputFile, ALineOfNumbersCommentedOutIsRefusedWithItsPlace) {
    std::string text =
        talp::test::readFile((talp::test::sourceDir() / "examples/einzelfundament-stuetze/POS1.INP").string());
    const std::size_t pos = text.find("\n 0  0  7.000000e-001  2.600000e+000  2.600000e+000");
    ASSERT_NE(pos, std::string::npos);
    text.insert(pos + 1, "#");
    const long zeile = 2 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
    TempDir dir;
    const std::string path = dir.file("POS1.INP");
    ASSERT_TRUE(talp::test::writeFile(path, text));
    EXPECT_EQ(LadeDatensatz(path), 1);
    EXPECT_NE(DatensatzLesefehler().find("Zeile " + std::to_string(zeile) + ", Abschnitt \"Fundamentplatte\""),
              std::string::npos)
        << DatensatzLesefehler();
    EXPECT_NE(DatensatzLesefehler().find("ein Feld steht hinter # am Zeilenanfang"), std::string::npos)
        << DatensatzLesefehler();
}

// A part of a line commented out behind a word that is no number and holds no text blank (0x8C)
// reads as any comment does; but the record it cuts short is written on a line of its own, and
// its line now ends before its last field: refused at that line, in its section, the file left
// as it was.  Before, the fields of the next line moved into the gap (the layer "Auffüllung" took
// "Sand, mitteldicht gelagert"'s fields, the plate its material's) and the file read.
TEST_F(InputFile, ARecordCutShortByACommentIsRefusedAtItsLine) {
    struct Fall {
        const char* abschnitt;
        std::string vorher;  // the fields where the line is cut
        std::string nachher;
    };
    const Fall faelle[] = {
        {"Boden", "Auff\x81llung,\x8CSand\x8Cschluffig  A  8.000000e-001",
         "Auff\x81llung,\x8CSand\x8Cschluffig\n# A  8.000000e-001"},
        {"Fundamentplatte", "\n 0  0  7.000000e-001  2.600000e+000", "\n 0  0\n#alt  7.000000e-001  2.600000e+000"},
        {"Parameter", "\n 0  0  0  0  1  0  1  0  1  1 ", "\n 0  0  0  0  1\n#Norm  0  1  0  1  1 "},
        {"Bewehrungswahl", "dummy  1  1  1  1 \n", "dummy  1  1\n#zeige  1  1 \n"},
        {"Stahlstützenfuß", "\n 0  1  HE280B \n", "\n 0  1\n#Profil  HE280B \n"},
    };
    const std::string beispiel = beispielText();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.abschnitt);
        std::string text = beispiel;
        const std::size_t pos = text.find(fall.vorher);
        ASSERT_NE(pos, std::string::npos);
        text.replace(pos, fall.vorher.size(), fall.nachher);
        // The short line: the one where the cut stands.
        const std::size_t schnitt = pos + fall.nachher.find("\n#");
        const long zeile =
            1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(schnitt), '\n'));
        erwarteAbgelehnt(text, "Zeile " + std::to_string(zeile) + ", Abschnitt \"" + fall.abschnitt + "\"",
                         "der Zeile fehlt ein Feld", false);
    }
}

// Mutants of the single-footing example that were read without a word, each with a value that
// no sheet sets and the record does not allow: a choice or a switch out of its range (the
// column connection 7 of 0 "monolithisch", 1 "mit Köcher", 2 "mit Fußplatte"; the plate shape 9
// of 0 rectangle, 1 outline, 2 circle; the pocket's design model -1 of 0 "Heft 411", 1 "DBV";
// the reference of the bearing capacity 3000000 of 1 "Last", 2 "Scherbeiwerte", 3
// "günstigste"; the soil type 5 of 0 non-cohesive, 1 cohesive, 2 rock; the bar diameter 30 of
// the ten standard diameters; the standard-profile flag 4 of the steel base's column), and a line
// of data behind the last field (the last line doubled).  Each is refused at its line, in its
// section.
TEST_F(InputFile, AValueItsRecordDoesNotAllowIsRefusedAtItsLine) {
    struct Fall {
        const char* abschnitt;
        long zeile;
        std::string vorher, nachher;
        const char* grund;  // empty: only the place
    };
    const Fall faelle[] = {
        {"Parameter", 2, "\n 0  0  0  0  1  0  1  0  1  1 \n", "\n 0  7  0  0  1  0  1  0  1  1 \n",
         "Wert 7 außerhalb des zulässigen Bereichs 0 bis 2"},
        {"Fundamentplatte", 22, "\n 0  0  7.000000e-001  2.600000e+000", "\n 9  0  7.000000e-001  2.600000e+000",
         "Wert 9 außerhalb des zulässigen Bereichs 0 bis 2"},
        {"Stütze und Köcher", 46, "\n 1  4.500000e+001  0  1.200000e+000 ", "\n -1  4.500000e+001  0  1.200000e+000 ",
         "Wert -1 außerhalb des zulässigen Bereichs 0 bis 1"},
        {"Boden", 58, "\n 1  3  5.000000e-001 \n", "\n 1  3000000  5.000000e-001 \n",
         "Wert 3000000 außerhalb des zulässigen Bereichs 1 bis 3"},
        {"Boden", 51, "\n 0  Auff\x81llung", "\n 5  Auff\x81llung", "Wert 5 außerhalb des zulässigen Bereichs 0 bis 2"},
        {"Bewehrungswahl", 64, "  -1  -1.000000e+000  3  1  1.000000e+000  2  0 ",
         "  -1  -1.000000e+000  30  1  1.000000e+000  2  0 ", "Wert 30 außerhalb des zulässigen Bereichs -9 bis 9"},
        {"Stahlstützenfuß", 129, "\n 0  1  HE280B \n", "\n 0  4  HE280B \n",
         "Wert 4 außerhalb des zulässigen Bereichs 0 bis 1"},
        // The punching options the plate sheet holds within its limits: the load length a/b_w at
        // least 2.0, the bent-up bars' angle 45° to 60°, the rows' spacing 0.50 to 0.75 d.
        {"Fundamentplatte", 30, "\n 1  2.000000e+000  0  6.000000e+001  1 \n",
         "\n 1  1.000000e+000  0  6.000000e+001  1 \n", "Wert 1 unter dem kleinsten zulässigen Wert 2"},
        {"Fundamentplatte", 30, "\n 1  2.000000e+000  0  6.000000e+001  1 \n",
         "\n 1  2.000000e+000  0  7.000000e+001  1 \n", "Wert 70 außerhalb des zulässigen Bereichs 45 bis 60"},
        {"Fundamentplatte", 32, "  5.000000e-001  7.500000e-001  1  2.000000e+000 \n",
         "  5.000000e-001  9.000000e-001  1  2.000000e+000 \n",
         "Wert 0.9 außerhalb des zulässigen Bereichs 0.5 bis 0.75"},
        {"Bemessungssituationen", 421, " 1  0  2 \n", " 1  0  2 \n 1  0  2 \n", "Daten hinter dem letzten Feld"},
    };
    const std::string beispiel = beispielText();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.vorher);
        std::string text = beispiel;
        const std::size_t pos =
            fall.abschnitt == std::string("Bemessungssituationen") ? text.rfind(fall.vorher) : text.find(fall.vorher);
        ASSERT_NE(pos, std::string::npos);
        text.replace(pos, fall.vorher.size(), fall.nachher);
        erwarteAbgelehnt(text, "Zeile " + std::to_string(fall.zeile) + ", Abschnitt \"" + fall.abschnitt + "\"",
                         fall.grund);
    }
}

// Design and shear sections of the single-footing example's plate of 2.60 m × 2.60 m: a section
// beside the plate was listed as checked with no force in it.  An extra design section at
// x = 3.00 m (kind 2, behind the two at the column's centroid) and the shear section moved from
// y = 0.50 m to 5.00 m (a typed 50 → 500 cm) are refused at their line, naming the section, its
// position and the plate's extent 0 … 260 cm; sections on the plate's edges read.
TEST_F(InputFile, ASectionBesideThePlateIsRefusedAtItsLine) {
    struct Fall {
        long zeile;  // 0: read without a word
        std::string vorher, nachher;
        const char* grund;
    };
    const std::string zweiSchnitte =
        "\n 0  2  1.300000e+000  1.300000e+000  4.000000e-001  0.000000e+000  1  1.300000e+000  1.300000e+000  "
        "4.000000e-001  7.853982e-001  2 \n";
    auto mitDrittem = [&](const char* x) {
        return "\n 0  3  1.300000e+000  1.300000e+000  4.000000e-001  0.000000e+000  1  1.300000e+000  "
               "1.300000e+000  4.000000e-001  7.853982e-001  2  " +
               std::string(x) + "  1.300000e+000  4.000000e-001  1.570796e+000  2 \n";
    };
    const std::string schub = "\n 1  1  5.000000e-001  5.000000e-001  0.000000e+000  1 \n";
    const Fall faelle[] = {
        {27, zweiSchnitte, mitDrittem("3.000000e+000"),
         "Bemessungsschnitt 3 bei x = 300 cm liegt außerhalb der Platte (0 bis 260 cm)"},
        {27, zweiSchnitte, mitDrittem("-1.000000e-002"),
         "Bemessungsschnitt 3 bei x = -1 cm liegt außerhalb der Platte (0 bis 260 cm)"},
        {0, zweiSchnitte, mitDrittem("2.600000e+000"), ""},
        {33, schub, "\n 1  1  5.000000e-001  5.000000e+000  0.000000e+000  1 \n",
         "Schubschnitt 1 bei y = 500 cm liegt außerhalb der Platte (0 bis 260 cm)"},
        {33, schub, "\n 1  1  2.700000e+000  5.000000e-001  1.570796e+000  2 \n",
         "Schubschnitt 1 bei x = 270 cm liegt außerhalb der Platte (0 bis 260 cm)"},
        {0, schub, "\n 1  1  5.000000e-001  0.000000e+000  0.000000e+000  1 \n", ""},
    };
    const std::string beispiel = beispielText();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nachher);
        std::string text = beispiel;
        const std::size_t pos = text.find(fall.vorher);
        ASSERT_NE(pos, std::string::npos);
        text.replace(pos, fall.vorher.size(), fall.nachher);
        if (fall.zeile == 0)
            erwarteGelesen(text);
        else
            erwarteAbgelehnt(text, "Zeile " + std::to_string(fall.zeile) + ", Abschnitt \"Fundamentplatte\"",
                             fall.grund);
    }
}

// Values of the stability sheet that no field of it leaves, each in the single-footing example
// (embedment 1.20 m, ground water 3.50 m below the ground, δ_s = 30°, mobilisation of the passive
// earth pressure 50 %): read, each changed the checks without a word.  A sole friction angle of
// 90° gives R_t,k = N·tan 90° without bound, so that the sliding check printed μ = 0.00 and
// "Gleitwiderstand ausreichend" for any horizontal load (DIN 1054 takes δ_s at most φ', the
// sheet 1° to 45°; a 0 left by older components still opens, on the safe side).  An embedment of
// −1.20 m put the sole above the ground; a ground-water level of −1.00 m lay above it; a plate of
// negative unit weight took load off the soil; a mobilisation of 500 % and a minimum angle of
// 120° are beyond the fields' 0 to 100 % and 0° to 99°; a wall friction factor δ_p/φ of 2 is
// none of the list's 0 to 1; a raise of the table pressure for high strength by 200 % is beyond
// the field's 0 to 50 %.  Each is refused at its line, in the section "Boden", and the file stays
// as it was; the sheet's own limits read back.
TEST_F(InputFile, AStabilityValueTheSheetDoesNotAllowIsRefusedAtItsLine) {
    struct Fall {
        long zeile;
        std::string vorher, nachher;
        const char* grund;  // nullptr: read
    };
    const char* zeile59 = "\n 1  3.000000e+001  5.000000e-001 \n";
    const Fall faelle[] = {
        {59, zeile59, "\n 1  9.000000e+001  5.000000e-001 \n", "Wert 90 außerhalb des zulässigen Bereichs 0 bis 45"},
        {59, zeile59, "\n 1  4.600000e+001  5.000000e-001 \n", "Wert 46 außerhalb des zulässigen Bereichs 0 bis 45"},
        {59, zeile59, "\n 1  -5.000000e+000  5.000000e-001 \n", "Wert -5 außerhalb des zulässigen Bereichs 0 bis 45"},
        {59, zeile59, "\n 1  0.000000e+000  5.000000e-001 \n", nullptr},  // older components: no resistance
        {59, zeile59, "\n 1  4.500000e+001  5.000000e-001 \n", nullptr},
        {59, zeile59, "\n 1  1.000000e+000  5.000000e-001 \n", nullptr},
        {59, zeile59, "\n 1  3.000000e+001  5.000000e+000 \n", "Wert 5 außerhalb des zulässigen Bereichs 0 bis 1"},
        {59, zeile59, "\n 1  3.000000e+001  1.000000e+000 \n", nullptr},
        {48, "\n 1  2.500000e+001  1.200000e+000 \n", "\n 1  2.500000e+001  -1.200000e+000 \n",
         "Wert -1.2 außerhalb des zulässigen Bereichs 0 bis 1000"},
        {48, "\n 1  2.500000e+001  1.200000e+000 \n", "\n 1  -2.500000e+001  1.200000e+000 \n",
         "Wert -25 unter dem kleinsten zulässigen Wert 0"},
        {48, "\n 1  2.500000e+001  1.200000e+000 \n", "\n 1  2.500000e+001  0.000000e+000 \n", nullptr},
        {49, "\n 3.500000e+000  1.120000 #", "\n -1.000000e+000  1.120000 #",
         "Wert -1 außerhalb des zulässigen Bereichs 0 bis 1000"},
        {49, "\n 3.500000e+000  1.120000 #", "\n 0.000000e+000  1.120000 #", nullptr},
        {55, "\n 0  0  3.000000e+001  6.666667e-001  2 ", "\n 0  0  1.200000e+002  6.666667e-001  2 ",
         "Wert 120 außerhalb des zulässigen Bereichs 0 bis 99"},
        {55, "\n 0  0  3.000000e+001  6.666667e-001  2 ", "\n 0  0  3.000000e+001  2.000000e+000  2 ",
         "Wert 2 außerhalb des zulässigen Bereichs 0 bis 1"},
        {56, "\n 1  1  1  0.000000e+000 \n", "\n 1  1  1  -5.000000e-001 \n",
         "Wert -0.5 außerhalb des zulässigen Bereichs 0 bis 1"},
        {58, "\n 1  3  5.000000e-001 \n", "\n 1  3  1.500000e+000 \n",
         "Wert 1.5 außerhalb des zulässigen Bereichs 0 bis 1"},
        // The example's table method is off (first field 0); the factor is read and bounded all the same.
        {57, "\n 0  0  1.900000e+001  1  0  1.500000e+000 ", "\n 0  0  1.900000e+001  1  0  3.000000e+000 ",
         "Wert 3 außerhalb des zulässigen Bereichs 1 bis 1.5"},
    };
    const std::string beispiel = beispielText();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nachher);
        std::string text = beispiel;
        const std::size_t pos = text.find(fall.vorher);
        ASSERT_NE(pos, std::string::npos);
        ASSERT_EQ(2 + std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'), fall.zeile);
        text.replace(pos, fall.vorher.size(), fall.nachher);
        if (fall.grund == nullptr) {
            erwarteGelesen(text);
            continue;
        }
        erwarteAbgelehnt(text, "Zeile " + std::to_string(fall.zeile) + ", Abschnitt \"Boden\"", fall.grund);
    }
}

// The pocket example's values that its sheet refuses, each read and designed on before: the
// sheet compares centimetres rounded to two decimals and refuses a joint, a height, a depth, an
// edge or a leg distance below zero, a provided column reinforcement below zero and a largest bar
// below 6 mm (a column edge distance of −5 cm on the 45 cm column made the lever arm of its bars
// 45 + 2·5 = 55 cm instead of 45 − 2·5 = 35 cm).  Each is refused at its line, in the section
// "Stütze und Köcher"; what rounds to the limit is still read.  A footing without a pocket is not
// designed on these values and keeps its file as it is.
TEST_F(InputFile, APocketValueItsSheetRefusesIsRefusedAtItsLine) {
    struct Fall {
        long zeile;
        std::string vorher, nachher;
        const char* grund;  // nullptr: read
    };
    const std::string fugen = "\n 7.500000e-002  7.500000e-002  5.000000e-002 \n";
    const std::string stuetze = "\n 5.000000e-002  1  2.510000e-003 ";
    const std::string ds = "  2.500000e-002  1  0  3.000000e-002 \n";
    const Fall faelle[] = {
        {41, fugen, "\n -7.500000e-002  7.500000e-002  5.000000e-002 \n",
         "Wert -0.075 unter dem kleinsten zulässigen Wert 0"},
        {41, fugen, "\n 7.500000e-002  7.500000e-002  -1.000000e-002 \n",
         "Wert -0.01 unter dem kleinsten zulässigen Wert 0"},
        {41, fugen, "\n 7.500000e-002  -4.000000e-005  5.000000e-002 \n", nullptr},  // −0.004 cm shows as 0.00
        {40, "\n 9.000000e-001  0.000000e+000 \n", "\n -9.000000e-001  0.000000e+000 \n",
         "Wert -0.9 unter dem kleinsten zulässigen Wert 0"},
        {45, stuetze, "\n -5.000000e-002  1  2.510000e-003 ", "Wert -0.05 unter dem kleinsten zulässigen Wert 0"},
        {45, ds, "  4.000000e-003  1  0  3.000000e-002 \n", "Wert 0.004 unter dem kleinsten zulässigen Wert 0.006"},
        {45, ds, "  6.000000e-003  1  0  3.000000e-002 \n", nullptr},
        {45, "  2.510000e-003  2.500000e-002 ", "  -2.510000e-003  2.500000e-002 ",
         "Wert -0.00251 unter dem kleinsten zulässigen Wert 0"},
    };
    const std::string beispiel =
        talp::test::readFile((talp::test::sourceDir() / "examples/koecherfundament/POS3.INP").string());
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nachher);
        std::string text = beispiel;
        const std::size_t pos = text.find(fall.vorher);
        ASSERT_NE(pos, std::string::npos);
        const long feld = static_cast<long>(pos) + (fall.vorher[0] == '\n' ? 1 : 0);
        ASSERT_EQ(1 + std::count(text.begin(), text.begin() + feld, '\n'), fall.zeile);
        text.replace(pos, fall.vorher.size(), fall.nachher);
        if (fall.grund == nullptr) {
            erwarteGelesen(text, "POS3.INP");
            continue;
        }
        erwarteAbgelehnt(text, "Zeile " + std::to_string(fall.zeile) + ", Abschnitt \"Stütze und Köcher\"", fall.grund);
    }
    // The single footing carries a pocket record it is not designed on: a negative joint there
    // is read as it stands.
    std::string einzel = beispielText();
    const std::string rand = "\n 1  4.000000e-002  1.500000e-001  1 \n";
    const std::size_t pos = einzel.find(rand);
    ASSERT_NE(pos, std::string::npos);
    einzel.replace(pos, rand.size(), "\n 1  -4.000000e-002  1.500000e-001  1 \n");
    erwarteGelesen(einzel);
    EXPECT_DOUBLE_EQ(Talp().Koecher.RandKoecherbewehrung, -0.04);
}

// The moment increase of the loads sheet (0 to 999 %, stored as 1 + p/100; the example's 10 %
// as 1.1): a factor of 0.5 was read and the design moments of the plate halved, printed as
// "M_St,Th.II.O = M_St · -50%" (the moment of collective 3: 37.5 · 0.5 = 18.75 kNm instead of
// 37.5 · 1.1 = 41.25 kNm).  Below 1 and above 10.99 the file is refused at its line; both ends
// of the sheet's range read back.
TEST_F(InputFile, AMomentIncreaseTheLoadsSheetDoesNotAllowIsRefusedAtItsLine) {
    const std::string zeile3 = "\n 0  1.100000e+000  50000 ";
    const struct {
        const char* wert;
        const char* grund;  // nullptr: read
    } faelle[] = {
        {"5.000000e-001", "Wert 0.5 außerhalb des zulässigen Bereichs 1 bis 10.99"},
        {"-1.100000e+000", "Wert -1.1 außerhalb des zulässigen Bereichs 1 bis 10.99"},
        {"1.100000e+001", "Wert 11 außerhalb des zulässigen Bereichs 1 bis 10.99"},
        {"1.000000e+000", nullptr},
        {"1.099000e+001", nullptr},
    };
    const std::string beispiel = beispielText();
    const std::size_t pos = beispiel.find(zeile3);
    ASSERT_NE(pos, std::string::npos);
    ASSERT_EQ(std::count(beispiel.begin(), beispiel.begin() + static_cast<long>(pos), '\n'), 1);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        const std::string text =
            beispiel.substr(0, pos) + "\n 0  " + fall.wert + "  50000 " + beispiel.substr(pos + zeile3.size());
        if (fall.grund == nullptr) {
            erwarteGelesen(text);
            continue;
        }
        erwarteAbgelehnt(text, "Zeile 3, Abschnitt \"Parameter\"", fall.grund);
    }
}

// A file that is no data set this program reads, or is cut off, was named with its line and
// section only ("Zeile 1, Abschnitt "Datenversion"", and for a cut file "der Zeile fehlt ein
// Feld (Zeile geteilt ...)" as for a line split by an editor).  Now the reason says what it is:
// empty, without its version number, a version too new or too old, or ending before its last
// field (cut within a line, or at the end of a line behind its comment).
TEST_F(InputFile, AFileThatIsNoDataSetOrIsCutOffSaysWhy) {
    const std::string beispiel = beispielText();
    const std::size_t umriss = beispiel.find("  4  0.000000e+000  2.600000e+000");
    ASSERT_NE(umriss, std::string::npos);
    const std::size_t zeile49 = beispiel.find("\n 3.500000e+000  1.120000 #");
    ASSERT_NE(zeile49, std::string::npos);
    const std::size_t hinterKommentar = beispiel.find('\n', zeile49 + 1) + 1;
    const struct {
        const char* name;
        std::string text;
        std::string ort;
        const char* grund;
    } faelle[] = {
        {"leer", "", "Zeile 1, Abschnitt \"Datenversion\"", "die Datei ist leer"},
        {"nur Leerzeilen", "\n  \n\n", "Abschnitt \"Datenversion\"", "die Datei ist leer"},
        {"keine Version", "Fundament\n" + beispiel, "Zeile 1, Abschnitt \"Datenversion\"",
         "die Datei beginnt nicht mit der Nummer ihrer Datenversion"},
        {"zu neu", " 9.100000  # Datenversionsnummer\n" + beispiel.substr(beispiel.find('\n') + 1),
         "Zeile 1, Abschnitt \"Datenversion\"", "Datenversion 9.1 neuer als die des Programms (7.8)"},
        {"zu alt", " 2.980000  # Datenversionsnummer\n" + beispiel.substr(beispiel.find('\n') + 1),
         "Zeile 1, Abschnitt \"Datenversion\"", "Datenversion 2.98 älter als 2.99"},
        {"in der Zeile", beispiel.substr(0, umriss + 25), "Zeile 22, Abschnitt \"Fundamentplatte\"",
         "die Datei endet vor dem letzten Feld (abgeschnitten)"},
        {"hinter einem Kommentar", beispiel.substr(0, hinterKommentar), "Abschnitt \"Boden\"",
         "die Datei endet vor dem letzten Feld (abgeschnitten)"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        erwarteAbgelehnt(fall.text, fall.ort, fall.grund, false);
    }
}

// A word that is no number of its field's kind was refused with its line and section only.  Now
// the reason names it: an editor's "abc" or decimal comma "0,7" for the plate height (a number),
// "2.5" for the reference of the bearing check (an int), and the soil's first line moved in
// place of the plate's, which puts the unit weight "2.500000e+001" where the plate's strip kind
// (an int) belongs.
TEST_F(InputFile, AWordThatIsNoNumberIsNamedInTheReason) {
    const std::string beispiel = beispielText();
    const std::string platte = "\n 0  0  7.000000e-001  2.600000e+000";
    const std::string grundbruch = "\n 1  3  5.000000e-001 \n";
    const std::size_t p = beispiel.find(platte);
    const std::size_t b = beispiel.find("\n 1  2.500000e+001  1.200000e+000 \n");
    ASSERT_NE(p, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    const std::size_t pEnde = beispiel.find('\n', p + 1);
    std::string getauscht = beispiel;
    getauscht.replace(p + 1, pEnde - p - 1, " 1  2.500000e+001  1.200000e+000 ");
    auto ersetze = [&beispiel](const std::string& alt, const std::string& neu) {
        std::string t = beispiel;
        const std::size_t pos = t.find(alt);
        if (pos != std::string::npos) t.replace(pos, alt.size(), neu);
        return t;
    };
    const struct {
        std::string text;
        const char* ort;
        const char* grund;
    } faelle[] = {
        {ersetze(platte, "\n 0  0  abc  2.600000e+000"), "Zeile 22, Abschnitt \"Fundamentplatte\"",
         "\"abc\" ist keine Zahl"},
        {ersetze(platte, "\n 0  0  0,7  2.600000e+000"), "Zeile 22, Abschnitt \"Fundamentplatte\"",
         "\"0,7\" ist keine Zahl"},
        {ersetze(grundbruch, "\n 1  2.5  5.000000e-001 \n"), "Zeile 58, Abschnitt \"Boden\"",
         "\"2.5\" ist keine ganze Zahl"},
        {getauscht, "Zeile 22, Abschnitt \"Fundamentplatte\"", "\"2.500000e+001\" ist keine ganze Zahl"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.grund);
        ASSERT_NE(fall.text, beispiel);
        erwarteAbgelehnt(fall.text, std::string(fall.ort) + ": " + fall.grund, fall.grund);
    }
}

// Mutants of the load-case part of the single-footing example that were read without a word: the
// action "Wind" (line 399, its type line 400, its counts of folders and load cases 401 and 402)
// and its load case "w Wind in +x" (line 403, its folder 404, its type code 405, its picture's
// type code 408, kind 409 and count of values 410).  A kind, a class, a type, a flag or a
// settings word (the load-duration class 0 to 4, bit 24 automatic) out of what the load model knows (class 20 read as
// it stood, saved as it was read), a type code other than the one its operations write (the code 7 of a load case read
// and saved as 1), a folder reference to no folder, a count below 0 (read as no load case at all), a header line
// without its sequence number (read as 0), a type line cut short (the missing settings read as 0) and a line of load
// values cut short (410, its last value read on from the next line): each is refused at its line, in the section
// "Lastfälle", and the file stays as it was.
TEST_F(InputFile, AMutatedLoadCaseLineIsRefusedAtItsLine) {
    struct Fall {
        long zeile;
        std::string vorher, nachher;
        const char* grund;
    };
    const std::string wind = "0x1 4 \xAEWind\xAF 4\n";
    const std::string typzeile = wind + "0 2 8 1 0\n";
    const std::string lastfall = "0x1e 4 \xAEw Wind in +x\xAF 4\n";
    const Fall faelle[] = {
        {399, wind, "0x4 4 \xAEWind\xAF 4\n", "Art der Einwirkung: Wert 4 ist keiner der zulässigen Werte"},
        {399, wind, "0x1 -4 \xAEWind\xAF 4\n", "Nummer: Wert -4 außerhalb des zulässigen Bereichs 0 bis"},
        {399, wind, "0x1 4 \xAEWind\xAF\n", "der Kopfzeile fehlt die laufende Nummer"},
        {399, wind, "0x1 4 \xAEWind\xAF 4 4\n", "die Kopfzeile hält mehr als die laufende Nummer"},
        {400, typzeile, wind + "0 20 8 1 0\n", "Klasse der Einwirkung: Wert 20 ist keiner der zulässigen Werte"},
        {400, typzeile, wind + "0 2 80 1 0\n", "Typ der Einwirkung: Wert 80 ist keiner der zulässigen Werte"},
        {400, typzeile, wind + "0 2 8 5 0\n", "Merkmale der Einwirkung: Wert 5"},
        {400, typzeile, wind + "0 2 8 1 5\n", "Einstellung der Einwirkung: Wert 5 ist keine Klasse"},
        {400, typzeile, wind + "0 2 8 1 16\n", "Einstellung der Einwirkung: Wert 16 ist keine Klasse"},
        {400, typzeile, wind + "3 2 8 1 0\n",
         "Typkennung der Einwirkung: Wert 3 außerhalb des zulässigen Bereichs 0 bis 0"},
        {400, typzeile, wind + "0 2 8 1\n", "der Typzeile der Einwirkung fehlt ein Feld"},
        {402, typzeile + "0\n2\n", typzeile + "0\n-2\n",
         "Anzahl der Lastfälle: Wert -2 außerhalb des zulässigen Bereichs 0 bis"},
        {403, lastfall, "0x3e 4 \xAEw Wind in +x\xAF 4\n",
         "Art des Lastfalls: Wert 62 ist keiner der zulässigen Werte"},
        {404, lastfall + "-1\n", lastfall + "3\n", "Ordner mit der laufenden Nummer 3 gibt es in der Einwirkung nicht"},
        {405, lastfall + "-1\n1\n", lastfall + "-1\n7\n",
         "Typkennung des Lastfalls: Wert 7 außerhalb des zulässigen Bereichs 1 bis 1"},
        {408, lastfall + "-1\n1\n2   0 0 1 2 0 \n1\n100\n", lastfall + "-1\n1\n2   0 0 1 2 0 \n1\n1000\n",
         "Typkennung des Lastbilds: Wert 1000 außerhalb des zulässigen Bereichs 100 bis 100"},
        {409, lastfall + "-1\n1\n2   0 0 1 2 0 \n1\n100\n1 0\n", lastfall + "-1\n1\n2   0 0 1 2 0 \n1\n100\n1 7\n",
         "Art des Lastbilds: Wert 7 außerhalb des zulässigen Bereichs 0 bis 3"},
        {410, lastfall + "-1\n1\n2   0 0 1 2 0 \n1\n100\n1 0\n6 ", lastfall + "-1\n1\n2   0 0 1 2 0 \n1\n100\n1 0\n5 ",
         "Anzahl der Lastwerte des Lastbilds: Wert 5 außerhalb des zulässigen Bereichs 6 bis 6"},
        {410, "6 0.0000 18.0000 0.0000 0.0000 42.0000 0.0000\n", "6 0.0000 18.0000 0.0000 0.0000 42.0000\n0.0000\n",
         "der Zeile der Lastwerte des Lastbilds fehlt ein Wert"},
    };
    const std::string beispiel = beispielText();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nachher);
        std::string text = beispiel;
        const std::size_t pos = text.find(fall.vorher);
        ASSERT_NE(pos, std::string::npos);
        text.replace(pos, fall.vorher.size(), fall.nachher);
        erwarteAbgelehnt(text, "Zeile " + std::to_string(fall.zeile) + ", Abschnitt \"Lastfälle\": ", fall.grund);
    }
}

// Check data behind the load cases of the single-footing example (its flag 0 of line 419 set to
// 1): a check group of one check "N" (line 421, type 0 at 422), its extremizations (count at 423)
// and collectives (count at 424), each with a header, its blocks, elements and kinds.  A count below
// 0 (read as none), a block mask or an element kind the record cannot hold were read without a
// word, the reading failing later, if at all, without its line's reason: each is refused at its
// line, in the section "Nachweisdaten", and the file stays as it was.
TEST_F(InputFile, AMutatedCheckDataLineIsRefusedAtItsLine) {
    struct Fall {
        long zeile;
        std::string nachweisdaten;
        const char* grund;
    };
    const std::string nachweis = " 1 \n1\n0x0 1 \xAEN\xAF 1\n0\n";
    const std::string extremierung = nachweis +
                                     "1\n0x0 1 \xAE"
                                     "E\xAF 1\n";
    const std::string kollektiv = nachweis + "0\n1\n0x0 1 \xAEK\xAF 1\n";
    // A check with a list of load-collective groups (bit 0x10000000): one group "G" (line 426).
    const std::string gruppe = " 1 \n1\n0x10000000 1 \xAEN\xAF 1\n0\n0\n0\n1\n0x0 1 \xAEG\xAF 1\n";
    const Fall faelle[] = {
        {420, " 1 \n-1\n", "Anzahl der Nachweise der Nachweisgruppe: Wert -1 außerhalb des zulässigen Bereichs 0 bis"},
        {423, nachweis + "-1\n0\n", "Anzahl der Extremierungen des Nachweises: Wert -1 außerhalb"},
        {424, nachweis + "0\n-1\n", "Anzahl der Lastkollektive des Nachweises: Wert -1 außerhalb"},
        {425,
         nachweis + "1\n0x80000 1 \xAE"
                    "E\xAF 1\n5\n",
         "Blöcke der Extremierung: Wert 5 außerhalb des zulässigen Bereichs 0 bis 3"},
        {425, extremierung + "-1\n", "Anzahl der Elemente der Extremierung: Wert -1 außerhalb"},
        {426, extremierung + "1\n3 1 1.0 1.0 0.0 0.0\n0\n",
         "Art des Elements der Extremierung: Wert 3 außerhalb des zulässigen Bereichs 1 bis 2"},
        {427,
         nachweis + "1\n0x80000 1 \xAE"
                    "E\xAF 1\n2\n0\n-1\n",
         "Anzahl der Unterextremierungen: Wert -1 außerhalb"},
        {426, nachweis + "0\n1\n0x80000 1 \xAEK\xAF 1\n2\n",
         "Blöcke des Lastkollektivs: Wert 2 außerhalb des zulässigen Bereichs 0 bis 1"},
        {426, kollektiv + "-2\n", "Anzahl der Elemente des Lastkollektivs: Wert -2 außerhalb"},
        {427, kollektiv + "1\n0 1 1.0 1.0\n",
         "Art des Elements des Lastkollektivs: Wert 0 außerhalb des zulässigen Bereichs 1 bis 2"},
        {420, " 1 \n1 5\n", "Typ der Nachweisgruppe: Wert 5 ist keiner der zulässigen Werte 0 und 100"},
        {420, " 1 \n1 0 7\n", "die Kopfzeile der Nachweisgruppe hält mehr als Anzahl und Typ"},
        {421, " 1 \n1\n0x8 1 \xAEN\xAF 1\n0\n",
         "Merkmale des Nachweises: Wert 0x8 hält andere Bits als 1, 2, 4, 0x1000 und 0x10000000"},
        {422, " 1 \n1\n0x0 1 \xAEN\xAF 1\n-3\n", "Typ des Nachweises: Wert -3 außerhalb des zulässigen Bereichs 0 bis"},
        {424,
         nachweis + "1\n0x3 1 \xAE"
                    "E\xAF 1\n",
         "Merkmale der Extremierung: Wert 0x3 ist kein zulässiges Merkmalwort"},
        {425, nachweis + "0\n1\n0x400000 1 \xAEK\xAF 1\n",
         "Merkmale des Lastkollektivs: Wert 0x400000 ist kein zulässiges Merkmalwort"},
        {427, gruppe + "7\n", "Art der Lastkollektivgruppe: Wert 7 ist keiner der zulässigen Werte 0 (Liste) und 100"},
    };
    const std::string ende = " 0 \n 1  0  2 \n";
    const std::string beispiel = beispielText();
    ASSERT_GE(beispiel.size(), ende.size());
    ASSERT_EQ(beispiel.substr(beispiel.size() - ende.size()), ende);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nachweisdaten);
        const std::string text = beispiel.substr(0, beispiel.size() - ende.size()) + fall.nachweisdaten + " 1  0  2 \n";
        erwarteAbgelehnt(text, "Zeile " + std::to_string(fall.zeile) + ", Abschnitt \"Nachweisdaten\": ", fall.grund);
    }
}

// A soil layer named with a leading '#' made the saved file unreadable (the name read as a
// comment, "Zeile 52, Abschnitt "Boden""): it is saved so that it reads back, with the fields
// behind it.
TEST_F(InputFile, ASoilNameBeginningWithAHashReadsBack) {
    BODEN_PROFIL& p = Talp().Boden.Profil;
    if (p.Anzahl < 1) p.Anzahl = 1;
    if (p.Schicht.size() < static_cast<std::size_t>(p.Anzahl)) p.Schicht.resize(static_cast<std::size_t>(p.Anzahl));
    p.Schicht[0].Name = "#1 Auffüllung";
    p.Schicht[0].KurzName = "#A";
    p.Schicht[0].d = 0.85;
    const std::string text = written();
    ASSERT_EQ(readBack(text), 0) << DatensatzLesefehler();
    EXPECT_EQ(p.Schicht[0].Name, "#1 Auffüllung");
    EXPECT_EQ(p.Schicht[0].KurzName, "#A");
    EXPECT_DOUBLE_EQ(p.Schicht[0].d, 0.85);
    EXPECT_EQ(written(), text);
}

// Check data that is itself correct (a group without checks, behind the flag 1) cannot be matched
// to the types of checks when their definition file is missing (the fixture's data folder holds
// none): the file was refused at the line behind the part, without a reason.  The reason is now
// the missing definition file, named; the file stays as it was.
TEST_F(InputFile, CheckDataReadWithoutItsDefinitionFileNamesTheFile) {
    const std::string ende = " 0 \n 1  0  2 \n";
    const std::string beispiel = beispielText();
    ASSERT_EQ(beispiel.substr(beispiel.size() - ende.size()), ende);
    const std::string text = beispiel.substr(0, beispiel.size() - ende.size()) + " 1 \n0\n 1  0  2 \n";
    erwarteAbgelehnt(text, "Abschnitt \"Nachweisdaten\": die Nachweisdefinitionen fehlen: Datei \"",
                     "NACH0057.DEF\" nicht lesbar (", false);
}

// Mutants of the single-footing example that were read without a word, each a field its record
// cannot hold: the switch of the steel design values (0 or 1); a lower limit above its upper one;
// a colour beyond the 256 of the palette; the joint of the pocket (1 "glatt", 2 "verzahnt"); the
// bar end of the column bars (0 straight, 1 hook, 3 loops); the pocket variant (1 block, 2
// walls); in the steel base, a node slot past the node count that holds a node, a line between
// nodes the section does not have, the 0 behind the imported section's place and that place below
// 0, a steel grade code of no grade table (row 35 of table 1), a
// mesh count out of 10 to 80 and an anchor grid of more than 60 anchors; in a load case's
// settings, a class no action gives, a design situation, an LF bit and a grouping the check set
// does not know, and the line cut short; in the settings of the design situations, a switch and a
// default LF word out of their range.  Each is refused at the line of the change, in its section,
// with its reason, and the file stays as it was.
TEST_F(InputFile, AFlagItsRecordDoesNotAllowIsRefusedAtItsLine) {
    struct Fall {
        const char* abschnitt;
        std::string vorher, nachher;
        const char* grund;
        int weiter = 0;  // the lines from the change to the line refused
    };
    const std::string settings = "\n2   0 0 1 2 0 \n";
    const Fall faelle[] = {
        {"Parameter", "\n 0  0  0  0  1  0  1  0  1  1 \n", "\n 0  0  0  0  1  2  1  0  1  1 \n",
         "Wert 2 außerhalb des zulässigen Bereichs 0 bis 1"},
        {"Parameter", " 0  0  -9.900000e+001  9.900000e+001  -9.9", " 0  0  9.900000e+001  -9.900000e+001  -9.9",
         "Grenzwerte: die untere Grenze 99.000000 liegt über der oberen -99.000000"},
        {"Parameter", "  5  240  1  240  2", "  5  256  1  240  2",
         "Wert 256 außerhalb des zulässigen Bereichs 0 bis 255"},
        {"Stütze und Köcher", "\n 2 \n 0  1  2.500000e-001", "\n 3 \n 0  1  2.500000e-001",
         "Wert 3 außerhalb des zulässigen Bereichs 1 bis 2"},
        {"Stütze und Köcher", "2.000000e-002  1  0  3.000000e-002", "2.000000e-002  1  2  3.000000e-002",
         "Wert 2 ist keiner der zulässigen Werte 0 (gerade), 1 (Haken) und 3 (Schlaufen)"},
        {"Stütze und Köcher", "\n 1  4.000000e-002  1.500000e-001  1 \n", "\n 0  4.000000e-002  1.500000e-001  1 \n",
         "Wert 0 außerhalb des zulässigen Bereichs 1 bis 2"},
        {"Stahlstützenfuß", "\n 0 \n -1  0.000000e+000  0.000000e+000 \n", "\n 0 \n 7  0.000000e+000  0.000000e+000 \n",
         "Knoten des Profils: ein Platz hinter der Anzahl hält Werte (Nummer 7)"},
        {"Stahlstützenfuß", "\n 0 \n -1  0  0  0.000000e+000 \n", "\n 1 \n -1  0  0  0.000000e+000 \n",
         "Linien des Profils: den Knoten 0 der Linie 1 gibt es nicht (0 Knoten, gezählt ab 0)", 1},
        {"Stahlstützenfuß", "\n 0  0  0 \n 0 \n 1  6.000000e+002", "\n 0  0  -1 \n 0 \n 1  6.000000e+002",
         "Wert -1 außerhalb des zulässigen Bereichs 0 bis 0"},
        {"Stahlstützenfuß", "\n 0  0  0 \n 0 \n 1  6.000000e+002", "\n 0  -2  0 \n 0 \n 1  6.000000e+002",
         "Wert -2 außerhalb des zulässigen Bereichs 0 bis 2147483647"},
        {"Stahlstützenfuß", "\n 0 \n 1  6.000000e+002", "\n 65571 \n 1  6.000000e+002",
         "Güte der Stütze: Wert 65571 ist keine Stahlgüte"},
        {"Stahlstützenfuß", "\n 1  20  20  1  0 ", "\n 1  20  8  1  0 ",
         "Wert 8 außerhalb des zulässigen Bereichs 10 bis 80"},
        {"Stahlstützenfuß", "\n 0  2  2  6.000000e+001", "\n 0  2  31  6.000000e+001",
         "Wert 31 außerhalb des zulässigen Bereichs 2 bis 30"},
        {"Lastfälle", settings, "\n2   0 5 1 2 0 \n",
         "Klasse des Lastfalls: Wert 5 ist keiner der zulässigen Werte 0, 1, 30 bis 39 und 1000000 bis 1000004"},
        {"Lastfälle", settings, "\n2   0 0 8 2 0 \n",
         "Bemessungssituationen des Lastfalls: Wert 8 hält andere Bits als 1, 2, 4 und 16"},
        {"Lastfälle", settings, "\n2   0 0 1 3 0 \n", "LF-Bits des Lastfalls: Wert 3 hält andere Bits als 2, 4, 8"},
        {"Lastfälle", settings, "\n2   0 0 1 2 10 \n",
         "Gruppierung des Lastfalls: Wert 10 außerhalb des zulässigen Bereichs 0 bis 9"},
        {"Lastfälle", settings, "\n2   0 0 1 2\n0 \n", "der Zeile der Lastfalleinstellungen fehlt ein Wert"},
        {"Lastfälle", settings, "\n3   0 0 1 2 0 \n",
         "Fassung der Lastfalleinstellungen: Wert 3 außerhalb des zulässigen Bereichs 0 bis 2"},
        {"Bemessungssituationen", " 1  0  2 \n", " 1  2  2 \n", "Wert 2 außerhalb des zulässigen Bereichs 0 bis 1"},
        {"Bemessungssituationen", " 1  0  2 \n", " 1  0  3 \n", "Wert 3 hält andere Bits als 2, 4, 8 (LF 1 bis LF 3)"},
    };
    const std::string beispiel = beispielText();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nachher);
        std::string text = beispiel;
        const bool amEnde = fall.abschnitt == std::string("Bemessungssituationen");
        const std::size_t pos = amEnde ? text.rfind(fall.vorher) : text.find(fall.vorher);
        ASSERT_NE(pos, std::string::npos);
        text.replace(pos, fall.vorher.size(), fall.nachher);
        // The line of the change: that of its first character that differs.
        std::size_t k = 0;
        while (k < fall.vorher.size() && fall.vorher[k] == fall.nachher[k]) ++k;
        const long zeile = 1 + fall.weiter +
                           static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(pos + k), '\n'));
        erwarteAbgelehnt(text,
                         "Zeile " + std::to_string(zeile) + ", Abschnitt \"" + fall.abschnitt + "\": ", fall.grund);
    }
}

// Numbers of the load model that the checks and the load values find their objects by, given
// twice (a mutant's changed number that meets another's): the action "Nutzlast Büro" (line 375)
// numbered 1 as "Eigengewicht", the load case "w Wind in -x" (line 411) with the number or the
// running number 1 of "g Eigengewicht und Ausbau", two folders of "Wind" (lines 402 and 405) with the
// running number 1.  And check data whose element names a load case
// the model does not hold (it was dropped without a word, the check losing a term of its
// combination); an element of the load case 1 is found (the reading goes on to the check types,
// whose definition file the fixture lacks).  Each is refused at its line, in its section, and the
// file stays as it was.
TEST_F(InputFile, ANumberGivenTwiceOrAReferenceToNoObjectIsRefused) {
    struct Fall {
        const char* abschnitt;
        long zeile;
        std::string vorher, nachher;
        const char* grund;
    };
    const std::string kollektiv = " 1 \n1\n0x0 1 \xAEN\xAF 1\n0\n0\n1\n0x0 1 \xAEK\xAF 1\n1\n";
    const std::string ende = " 0 \n 1  0  2 \n";
    const Fall faelle[] = {
        {"Lastfälle", 375, "0x1 2 \xAENutzlast B\x81ro\xAF 2\n", "0x1 1 \xAENutzlast B\x81ro\xAF 2\n",
         "Nummer 1 einer Einwirkung ist schon vergeben"},
        {"Lastfälle", 375, "0x1 2 \xAENutzlast B\x81ro\xAF 2\n", "0x1 2 \xAENutzlast B\x81ro\xAF 1\n",
         "laufende Nummer 1 einer Einwirkung ist schon vergeben"},
        {"Lastfälle", 411, "0x1e 5 \xAEw Wind in -x\xAF 5\n", "0x1e 1 \xAEw Wind in -x\xAF 5\n",
         "Nummer 1 eines Lastfalls ist schon vergeben"},
        {"Lastfälle", 411, "0x1e 5 \xAEw Wind in -x\xAF 5\n", "0x1e 5 \xAEw Wind in -x\xAF 1\n",
         "laufende Nummer 1 eines Lastfalls ist schon vergeben"},
        {"Lastfälle", 405, "0 2 8 1 0\n0\n2\n",
         "0 2 8 1 0\n2\n0x0 1 \xAEO\xAF 1\n-1\n0 0\n0x0 2 \xAEP\xAF 1\n-1\n0 0\n2\n",
         "laufende Nummer 1 eines Ordners ist in der Einwirkung schon vergeben"},
        {"Nachweisdaten", 427, ende, kollektiv + "2 99 1.0 1.0\n 1  0  2 \n",
         "Element des Lastkollektivs: einen Lastfall mit der Nummer 99 gibt es nicht"},
        {"Nachweisdaten", 427, ende, kollektiv + "1 7 1.0 1.0\n 1  0  2 \n",
         "Element des Lastkollektivs: eine Einwirkung mit der Nummer 7 gibt es nicht"},
        {"Nachweisdaten", 0, ende, kollektiv + "2 1 1.0 1.0\n0\n 1  0  2 \n", "die Nachweisdefinitionen fehlen: Datei"},
    };
    const std::string beispiel = beispielText();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nachher);
        std::string text = beispiel;
        const std::size_t pos = fall.vorher == ende ? text.size() - ende.size() : text.find(fall.vorher);
        ASSERT_NE(pos, std::string::npos);
        text.replace(pos, fall.vorher.size(), fall.nachher);
        const std::string ort = "Abschnitt \"" + std::string(fall.abschnitt) + "\": ";
        if (fall.zeile > 0)
            erwarteAbgelehnt(text, "Zeile " + std::to_string(fall.zeile) + ", " + ort, fall.grund);
        else
            erwarteAbgelehnt(text, ort, fall.grund, false);
    }
}

// Check data with the check definitions at hand (the shipped NACH0057.DEF in the data folder): a
// check of the type 431, one the definitions hold, is read and kept; a check of the type 9999,
// which they do not hold, was read and then dropped by the synchronisation without a word (the
// component came up without it).  It is refused, naming the check and its type, and the file
// stays as it was.
TEST_F(InputFile, ACheckOfATypeTheDefinitionsDoNotHoldIsRefused) {
    const std::string ordner = CurOb_Privat_Datapath();
    std::filesystem::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", ordner + "/NACH0057.DEF");
    std::filesystem::copy_file(talp::test::sourceDir() / "data" / "nachweis.val", ordner + "/nachweis.val");
    const std::string ende = " 0 \n 1  0  2 \n";
    const std::string beispiel = beispielText();
    ASSERT_EQ(beispiel.substr(beispiel.size() - ende.size()), ende);
    auto mitTyp = [&](const char* typ) {
        return beispiel.substr(0, beispiel.size() - ende.size()) + " 1 \n1\n0x0 1 \xAEN\xAF 1\n" + typ +
               "\n0\n0\n 1  0  2 \n";
    };
    TempDir dir;
    const std::string path = dir.file("POS1.INP");
    ASSERT_TRUE(talp::test::writeFile(path, mitTyp("431")));
    ASSERT_EQ(LadeDatensatz(path), 0) << DatensatzLesefehler();
    const NachweisGruppe* g = Get_Globale_NachweisGruppe();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(Count_Nachweise(g), 1);
    EXPECT_EQ(Get_Nachweis(g, 0)->Typ, 431);
    erwarteAbgelehnt(mitTyp("9999"), "Abschnitt \"Nachweisdaten\": ",
                     "Typ des Nachweises \xAEN\xAF (Nummer 1): Wert 9999 ist kein Nachweistyp der Nachweisdefinitionen",
                     false);
}
