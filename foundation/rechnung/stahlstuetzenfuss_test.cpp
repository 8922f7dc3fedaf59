// The column-base step: the table of material factors by situation, the side list and its reuse,
// the footing as block during the run only, failures in the list, and an example's finished list.
#include "foundation/rechnung/stahlstuetzenfuss.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "base/igeo2d.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/rechnung/standnachweis.h"
#include "foundation/shell/verdrahtung.h"
#include "platform/gsu.h"
#include "report/ioliwrt.h"
#include "steel/profilgen.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;
using talp::test::writeFile;
namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// The table of the material partial factors.

struct FaktorFall {
    const char* name;
    int normBeton;
    int reibung;
    double gammaM0;  // gamma_M of the persistent situation
    double gammaM1;  // gamma_M of the accidental situation (no collective carries it)
    double gammaC0;  // stored gamma_c of the persistent situation
    const char* zeile;
    int spalten;
};

class Materialbeiwerte : public ::testing::TestWithParam<FaktorFall> {
protected:
    void SetUp() override {
        ResetTalpDaten();
        ZavIoliwrtReset();
        ResetFussPlatteModul();
    }
    void TearDown() override {
        ResetTalpDaten();
        ZavIoliwrtReset();
        ResetFussPlatteModul();
    }
};

TEST_P(Materialbeiwerte, RowsOfTheSituationsThatOccurWithDeviationsBold) {
    const FaktorFall& f = GetParam();
    PARAM pa;
    pa.NormBeton = f.normBeton;
    SetFussPlatteBetonNorm(f.normBeton);
    InitSTB_GAMMA(f.normBeton, 0, &pa.GammaBeton);
    InitSICHERHEIT_STAHL_M(0, &pa.GammaStahlM);
    InitSICHERHEIT_STAHL_2(0, &pa.GammaStahl2);
    pa.GammaStahlM.Wert[0] = f.gammaM0;
    pa.GammaStahlM.Wert[1] = f.gammaM1;
    pa.GammaBeton.gamma_c[0] = f.gammaC0;
    LAST g;
    g.Kollektive.resize(3);
    const std::string text =
        talp::test::writtenBy([&](std::FILE* l) { ZavStahlMaterialbeiwerte(l, pa, g, f.reibung); });
    EXPECT_NE(text.find("Materialsicherheitsbeiwerte"), std::string::npos);
    EXPECT_NE(text.find(f.zeile), std::string::npos) << text;
    EXPECT_EQ(text.find("außergew."), std::string::npos);
    EXPECT_EQ(text.find("└╬\\ã╬r") != std::string::npos, f.spalten == 4) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Materialbeiwerte,
    ::testing::Values(
        FaktorFall{"Defaults", 1, 1, 1.10, 1.0, 1.5, "   ständig     1.10   1.50   1.20\n", 4},
        FaktorFall{"AccidentalFactorWithoutItsSituation", 1, 1, 1.10, 1.05, 1.5, "   ständig     1.10   1.50   1.20\n",
                   4},
        FaktorFall{"DifferenceRoundsToNothing", 1, 0, 1.104, 1.0, 1.5, "   ständig     1.10   1.50\n", 3},
        FaktorFall{"DifferenceIsBold", 1, 0, 1.106, 1.0, 1.5, "   ständig   ╬b  1.11╬r   1.50\n", 3},
        FaktorFall{"OwnConcreteFactorIsBold", 1, 0, 1.10, 1.0, 1.6, "   ständig     1.10 ╬b  1.60╬r\n", 3},
        // The footing's global factor 1.0 of DIN 1045 (7.88) is not taken for the plate's
        // bedding: the column base designs with the partial factor 1.5.
        FaktorFall{"OldCodeFootingGetsThePartialFactor", 0, 0, 1.10, 1.0, 1.0, "   ständig     1.10   1.50\n", 3}),
    [](const ::testing::TestParamInfo<FaktorFall>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// The step in the calculation: side list, its reuse in the second pass, the footing as block.

struct Beobachtung {
    int aufrufe = 0;
    int blockGegeben = 0;
    double blockBx = 0, blockDx = 0, blockH = 0;
    int blockBeton = -1;
    double stuetzeBx = 0, stuetzeBy = 0;
};
Beobachtung& B() {
    static Beobachtung b;
    return b;
}

TalpSchrittErgebnis stahlBeobachten(std::FILE* l, double) {
    ++B().aufrufe;
    const STAHL_FUSSPLATTE_TALPA& t = StahlFussPlatteTalpa();
    B().blockGegeben = t.BlockGegeben;
    B().blockBx = t.BlockBx;
    B().blockDx = t.BlockDx;
    B().blockH = t.BlockH;
    B().blockBeton = t.Beton.Betonguete;
    ZavUeberschrift(l, 1, "%s", "Nachweis des Stahlstützenfußes");
    return SCHRITT_DURCHGELAUFEN;
}

TalpSchrittErgebnis stahlScheitert(std::FILE* l, double) {
    ZavUeberschrift(l, 1, "%s", "Nachweis des Stahlstützenfußes");
    ZavListeZeile(2, "%s", "Fehler bei der FEM-Berechnung in LK 1");
    return TalpSchrittErgebnis::ausCode(1);
}

TalpSchrittErgebnis biegungBeobachten(std::FILE*, double) {
    B().stuetzeBx = Talp().Stuetze.StuetzeBx;
    B().stuetzeBy = Talp().Stuetze.StuetzeBy;
    return SCHRITT_DURCHGELAUFEN;
}

TalpSchrittErgebnis bodenScheitert(std::FILE* l, double) {
    ZavUeberschrift(l, 1, "%s", "Standsicherheit");
    ZavListeZeile(2, "%s", "Grundbruch nicht berechenbar");
    return TalpSchrittErgebnis::ausCode(3);
}

void allesZuruecksetzen() {
    ResetTalpDaten();
    TalpCalcReset();
    ZavIoliwrtReset();
    ResetFussPlatteModul();
    ResetStandnachweis();
    B() = Beobachtung{};
}

class Stuetzenfussschritt : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        SetComponentPath(dir.file("POS4").c_str());
        Set_CurOb_Basicname("POS4");
        for (const BEISPIEL& b : Beispiele())
            if (std::string(b.ordner) == "fussplatte") b.setzen();
        TALP_DATEN& t = Talp();
        t.Boden.Standsicherheit = 0;
        t.Platte.UnbewehrtPruefen = 0;
        t.Platte.Durchstanzen = 0;
        t.Platte.Schubbemessung = 0;
        t.Stuetze.StuetzeX = 1.3;  // 0.2 m off the footing's centre in x
        LK lk;
        lk.Stuetzenlast = {700.0, 20.0, 0.0, 0.0, 30.0, 1.3, 1.1, 0.0};
        t.LastStahl().Titel = "Stahlnachweise";
        t.LastStahl().Kollektive = {lk};
        t.LastStahlbeton().Kollektive = {lk};
        SetTalpSchritt(SCHRITT_STUETZENFUSS, &stahlBeobachten);
        SetTalpSchritt(SCHRITT_BIEGUNG, &biegungBeobachten);
        SetTalpLastaufbau(&TalpGruppenBelassen);  // the design loads are the collectives above
    }
    void TearDown() override { reset(); }
    static void reset() { allesZuruecksetzen(); }
    std::string liste() { return readFile(dir.file("POS4.ZAV")); }
    std::string seitenliste() { return readFile(dir.file("POS4_stl.zav")); }
    TempDir dir;
};

TEST_F(Stuetzenfussschritt, WritesItsSideListAndTheListIncludesIt) {
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_EQ(B().aufrufe, 1);
    EXPECT_NE(seitenliste().find("Nachweis des Stahlstützenfußes"), std::string::npos);
    EXPECT_NE(liste().find("#INCLUDE\nPOS4_stl.zav\n"), std::string::npos);
    EXPECT_EQ(liste().find("Nachweis des Stahlstützenfußes"), std::string::npos);
}

TEST_F(Stuetzenfussschritt, TheFootingIsTheBlockUnderThePlateDuringTheRunOnly) {
    StahlFussPlatteTalpa().BlockGegeben = 0;
    const STAHL_FUSSPLATTE_TALPA vorher = StahlFussPlatteTalpa();
    Talp().Platte.Material.Betonguete = 9;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_EQ(B().blockGegeben, 1);
    EXPECT_DOUBLE_EQ(B().blockBx, 2.2);
    EXPECT_NEAR(B().blockDx, 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(B().blockH, 0.6);
    EXPECT_EQ(B().blockBeton, 9);
    EXPECT_EQ(StahlFussPlatteTalpa().BlockGegeben, vorher.BlockGegeben);
    EXPECT_EQ(StahlFussPlatteTalpa().Beton.Betonguete, vorher.Beton.Betonguete);
}

// A circular footing, D = 1.60 m, h = 0.50 m, with a 300 x 300 mm base plate 0.40 m off its centre:
// the block is the largest square about the plate inside the circle.  Half side s of the square on
// the plate's place: (0.40 + s)² + s² = 0.80², s² + 0.40 s − 0.24 = 0, s = 0.32915 m, the side
// 0.65830 m (k = 2.1943 on the plate).  The outline's extent (1.60 m about the centre) let the
// distribution area of 0.80 x 0.80 m reach r = 0.894 m, beyond the circle.
TEST_F(Stuetzenfussschritt, ACircularFootingIsTheBlockInsideTheCircleAboutThePlate) {
    TALP_DATEN& t = Talp();
    t.Platte.Plattenform = 2;
    t.Platte.PlatteBx = t.Platte.PlatteBy = 1.6;
    t.Platte.PlatteH = 0.5;
    t.Platte.UmrissX.assign(720, 0.0);
    t.Platte.UmrissY.assign(720, 0.0);
    KreisPolygon(0.8, 0.8, 0.8, 720, t.Platte.UmrissX.data(), t.Platte.UmrissY.data());
    t.Stuetze.StuetzeX = 1.2;
    t.Stuetze.StuetzeY = 0.8;
    StahlFussPlatte().bx = StahlFussPlatte().by = 300.0;
    StahlFussPlatteTalpa().BlockGegeben = 0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_EQ(B().blockGegeben, 1);
    EXPECT_NEAR(B().blockBx, 0.65830, 2e-4);
    EXPECT_DOUBLE_EQ(B().blockDx, 0.0);
    EXPECT_DOUBLE_EQ(B().blockH, 0.5);
}

TEST_F(Stuetzenfussschritt, ThePlateDesignTakesTheBasePlateAsItsColumn) {
    StahlFussPlatte().bx = 450.0;
    StahlFussPlatte().by = 380.0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_DOUBLE_EQ(B().stuetzeBx, 0.45);
    EXPECT_DOUBLE_EQ(B().stuetzeBy, 0.38);
    EXPECT_DOUBLE_EQ(Talp().Stuetze.StuetzeBx, 0.3);  // the user's column again
}

TEST_F(Stuetzenfussschritt, TheSecondPassTakesTheSideListOfTheFirst) {
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string erste = seitenliste();
    TalpProgramm().Veraltet = 1;
    ASSERT_EQ(CalcTalpa(1), TALP_ERFOLG);
    EXPECT_EQ(B().aufrufe, 1);
    EXPECT_EQ(seitenliste(), erste);
    EXPECT_NE(liste().find("#INCLUDE\nPOS4_stl.zav\n"), std::string::npos);
}

// Stale results: a side list of an earlier run is never included, also when the calculation is
// started without StartCalc (the recalculation when the program is left).
TEST_F(Stuetzenfussschritt, AStaleSideListIsWrittenAgain) {
    ASSERT_TRUE(writeFile(dir.file("POS4_stl.zav"), " alte Ergebnisse\n"));
    ASSERT_TRUE(writeFile(dir.file("POS4_grd.zav"), " alte Ergebnisse\n"));
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_EQ(B().aufrufe, 1);
    EXPECT_EQ(seitenliste().find("alte Ergebnisse"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS4_grd.zav")));
}

// A failure of the column-base calculation is a failed design step: the error block in the
// output list, stale results and the failure history line, never the success summary.
TEST_F(Stuetzenfussschritt, AFailedColumnBaseEndsTheRunWithTheErrorBlock) {
    SetTalpSchritt(SCHRITT_STUETZENFUSS, &stahlScheitert);
    EXPECT_EQ(CalcTalpa(0), TALP_SCHRITT_FEHLER);
    EXPECT_EQ(TalpLetzterSchrittfehler().schritt, SCHRITT_STUETZENFUSS);
    EXPECT_EQ(TalpLetzterSchrittfehler().code, 1);
    const std::string l = liste();
    EXPECT_NE(l.find("Abbruch der Berechnung nach folgendem Fehler im Bemessungsprozeß:"), std::string::npos);
    EXPECT_NE(l.find("Fehler bei der FEM-Berechnung in LK 1"), std::string::npos);
    EXPECT_EQ(l.find("Alle geführten Nachweise"), std::string::npos);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
    EXPECT_NE(readFile(dir.file("POS4.HIS")).find("Berechnung mit Fehler abgebrochen"), std::string::npos);
}

// A failing soil check in its side list: the error block goes into the output list, and both
// lists are closed complete.
TEST_F(Stuetzenfussschritt, AFailingSoilCheckWritesTheErrorBlockIntoTheOutputList) {
    Talp().Boden.Standsicherheit = 1;
    Talp().LastRegelfall().Kollektive = Talp().LastStahl().Kollektive;
    SetTalpSchritt(SCHRITT_STANDSICHERHEIT, &bodenScheitert);
    EXPECT_EQ(CalcTalpa(0), TALP_SCHRITT_FEHLER);
    EXPECT_EQ(TalpLetzterSchrittfehler().schritt, SCHRITT_STANDSICHERHEIT);
    EXPECT_EQ(TalpLetzterSchrittfehler().code, 3);
    const std::string l = liste();
    EXPECT_NE(l.find("Abbruch der Berechnung nach folgendem Fehler im Bemessungsprozeß:"), std::string::npos);
    EXPECT_NE(l.find("Grundbruch nicht berechenbar"), std::string::npos);
    EXPECT_NE(l.find("#INCLUDE\nPOS4_grd.zav\n"), std::string::npos);
    const std::string boden = readFile(dir.file("POS4_grd.zav"));
    EXPECT_NE(boden.find("Standsicherheit"), std::string::npos);
    EXPECT_EQ(boden.find("Abbruch der Berechnung"), std::string::npos);
}

TEST_F(Stuetzenfussschritt, ColumnBaseModeWritesIntoTheOutputList) {
    TalpProgramm().Modus = 2;
    TalpProgramm().ProzessNr = 3;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS4_stl.zav")));
    EXPECT_EQ(B().aufrufe, 1);
    EXPECT_EQ(B().blockGegeben, StahlFussPlatteTalpa().BlockGegeben);
}

// On the footing the base plate stands in the column's place (the plate design takes it as its
// column), so it is the base plate that has to stand on the footing.  The 2.20 x 2.20 m footing
// with the 450 x 450 mm plate: centred at x = 1.90 m it reaches 1.90 + 0.225 = 2.125 m <= 2.20 m;
// at 2.00 m it reaches 2.225 m, beside the footing, though the steel column (0.30 m: 2.15 m)
// stands on it.  A plate of 2400 mm about the centre reaches 1.10 ± 1.20 m, beside on both sides.
TEST_F(Stuetzenfussschritt, TheBasePlateHasToStandOnTheFooting) {
    struct Fall {
        double x, b;
        bool steht;
    };
    for (const Fall& f : {Fall{1.9, 450.0, true}, Fall{2.0, 450.0, false}, Fall{1.1, 2400.0, false}}) {
        SCOPED_TRACE(testing::Message() << f.x << " " << f.b);
        TalpProgramm().Veraltet = 1;
        Talp().Stuetze.StuetzeX = f.x;
        StahlFussPlatte().bx = StahlFussPlatte().by = f.b;
        B() = Beobachtung{};
        const int r = CalcTalpa(0);
        const std::string l = liste();
        if (f.steht) {
            EXPECT_EQ(r, TALP_ERFOLG);
            EXPECT_EQ(B().aufrufe, 1);
        } else {
            EXPECT_EQ(r, TALP_GEOMETRIE);
            EXPECT_EQ(B().aufrufe, 0);
            EXPECT_NE(l.find("Die Fußplatte steht nicht vollständig auf der Fundamentplatte."), std::string::npos);
        }
    }
}

// A column base without a collective of its own (design values switched on and none entered, or
// load cases without load) is not checked: the summary names it as a point not made and the run
// does not end as if every check had been passed, in the foundation and in the column-base mode,
// where the column base is all there is to check.  The footing still takes the base plate as its
// column.
TEST_F(Stuetzenfussschritt, AColumnBaseWithoutDesignLoadsIsNamedInTheSummary) {
    const char* punkt = "Für den Nachweis des Stahlstützenfußes liegen keine Bemessungslasten vor.";
    for (int modus : {0, 2}) {
        SCOPED_TRACE(modus);
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            if (e.path().extension() == ".ZAV") std::filesystem::remove(e.path());
        TalpProgramm().Modus = modus;
        TalpProgramm().Veraltet = 1;
        Talp().LastStahl().Kollektive.clear();
        StahlFussPlatte().bx = 450.0;
        StahlFussPlatte().by = 380.0;
        B() = Beobachtung{};
        ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
        EXPECT_EQ(B().aufrufe, 0);
        EXPECT_FALSE(std::filesystem::exists(dir.file("POS4_stl.zav")));
        // The list of the mode (the column-base mode names it after its process).
        std::string l;
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            if (e.path().extension() == ".ZAV") l += readFile(e.path().string());
        EXPECT_NE(l.find(punkt), std::string::npos);
        EXPECT_EQ(l.find("Alle geführten Nachweise"), std::string::npos);
        EXPECT_TRUE(TalpNachweiseNichtErfuellt());
        if (modus == 0) {
            EXPECT_DOUBLE_EQ(B().stuetzeBx, 0.45);
            EXPECT_DOUBLE_EQ(B().stuetzeBy, 0.38);
        }
    }
}

// The example component with a steel column base, read from its input file and calculated with
// the program's start-up wiring.
class StuetzenfussBeispiel : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        SetDatensatzLesenErlaubt(1);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        fs::copy_file(talp::test::sourceDir() / "examples/fussplatte/POS4.INP", dir.file("POS4.INP"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS4").c_str());
        Set_CurOb_Basicname("POS4");
        TalpStartEinrichten();
        ASSERT_EQ(LadeDatensatz(dir.file("POS4.INP")), 0);
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    TempDir dir;
};

TEST_F(StuetzenfussBeispiel, CalculatesToAFinishedListWithTheColumnBase) {
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    ASSERT_GT(Talp().LastStahl().Anzahl(), 0);
    const std::string l = readFile(dir.file("POS4.ZAV"));
    const std::string s = readFile(dir.file("POS4_stl.zav"));
    EXPECT_NE(l.find("Stahlstützenfuß mit Fußplatte auf Einzelfundament"), std::string::npos);
    EXPECT_NE(l.find("Fußplatte"), std::string::npos);
    EXPECT_NE(l.find("#INCLUDE\nPOS4_stl.zav\n"), std::string::npos);
    for (const char* teil : {"Nachweis des Stahlstützenfußes", "Materialsicherheitsbeiwerte",
                             "Bemessungswerte Stahlnachweise", "Stützenlast", "FE-Berechnung"})
        EXPECT_NE(s.find(teil), std::string::npos) << teil;
    EXPECT_EQ(FussPlatteRechenStatus(), 0);
    EXPECT_EQ(FussPlatteAnzahlLk(), Talp().LastStahl().Anzahl());
    EXPECT_TRUE(talp::test::matchesGolden(s, "foundation/testdata/stuetzenfuss.zav"));
}

// The example with design values switched on ("direkt vorgeben") and none entered: the ordinary
// load cases take no part in the steel check, so the column base has no collective and is not
// checked; the summary names it beside the plate, whose design has no design loads either.
TEST_F(StuetzenfussBeispiel, DesignValuesSwitchedOnAndNoneEnteredLeaveTheColumnBaseUnchecked) {
    Talp().Param.BemessungslastenDirekt = 1;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_EQ(Talp().LastStahl().Anzahl(), 0);
    const std::string l = readFile(dir.file("POS4.ZAV"));
    EXPECT_NE(l.find("Für den Nachweis des Stahlstützenfußes liegen keine Bemessungslasten vor."), std::string::npos);
    EXPECT_NE(l.find("Für die Stahlbetonbemessung liegen keine Bemessungslasten vor."), std::string::npos);
    EXPECT_EQ(l.find("Alle geführten Nachweise"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.file("POS4_stl.zav")));
    EXPECT_TRUE(TalpNachweiseNichtErfuellt());
}

// A fresh single footing whose only load case holds design values of the column load, with the
// soil checks switched on: design values carry no characteristic load for the soil (they take
// part in the steel and concrete checks only), so no soil group gets a collective.  The plate is
// designed; the soil checks are named as not made, never passed over as met.
class NurBemessungswerte : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        TalpStartEinrichten();
        SetzeStandardeingabe();
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    TempDir dir;
};

TEST_F(NurBemessungswerte, TheSoilChecksAreNamedAsNotMade) {
    Talp().Param.BemessungslastenDirekt = 1;
    Talp().Boden.Standsicherheit = 1;
    LASTBILD_WERTE w;
    w.Art = LASTBILD_BEMESSUNG;
    w.Werte[0] = 1500.0;
    ASSERT_EQ(Add_Bemessungslastfall(&w, "Bemessung", 0), 0);
    TalpProgramm().Veraltet = 1;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_GT(Talp().LastStahlbeton().Anzahl(), 0);
    EXPECT_EQ(Talp().LastAusmitteStaendig().Anzahl(), 0);
    EXPECT_EQ(Talp().LastRegelfall().Anzahl(), 0);
    EXPECT_EQ(Talp().LastGrundbruch().Anzahl(), 0);
    const std::string l = readFile(dir.file("POS1.ZAV"));
    EXPECT_NE(l.find("Bemessung der Fundamentplatte"), std::string::npos);
    EXPECT_NE(l.find("Für die Standsicherheitsnachweise liegen keine Lastkollektive vor."), std::string::npos);
    EXPECT_EQ(l.find("Alle geführten Nachweise"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.file("POS1_grd.zav")));
    EXPECT_TRUE(TalpNachweiseNichtErfuellt());
}

}  // namespace
