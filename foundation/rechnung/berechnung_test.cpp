// Calculation runs of the foundation: the list of a single and a strip footing, current results,
// failing steps and lists, the input file and its backup, pocket sections, messages and wait box;
// the examples varied where none goes (punching, bending and pocket), checked by hand.
#include "foundation/rechnung/berechnung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "dialog/imsgbuffer.h"
#include "dialog/imsgfort.h"
#include "foundation/blaetter/bewehrungsblatt.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/plattenwerte.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/shell/verdrahtung.h"
#include "lastmodell/loadcase.h"
#include "laststruktur/lastgraf.h"
#include "listensatz/zavrender.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "steel/profilgen.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;

class Berechnung : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        SetzeStandardeingabe();
        // The tree of actions and load cases is the program's (wired at start-up): these lists
        // are written without it, whatever other tests of the run wired.
        Set_Laststruktur_Quelle(nullptr);
        // The reinforcement choice between the passes is the sheet's, as the wiring sets it.
        SetTalpBewehrungswahl(&EditBewehrungswahlPropertySheet);
        SetPlattenUmriss(&Talp().Platte);
        Talp().Boden.Standsicherheit = 0;
        Talp().Platte.SohldruckAusgeben = 1;
        LK a, b;
        a.Stuetzenlast = {900.0, 0.0, 0.0, 0.0, 0.0, 1.5, 1.5, 0.8};
        b.Stuetzenlast = {1200.0, 30.0, 0.0, 0.0, -150.0, 1.5, 1.5, 0.8};
        Talp().LastStahlbeton().Kollektive = {a, b};
    }
    std::string liste() { return readFile(dir.file("POS1.ZAV")); }
    TempDir dir;
};

TEST_F(Berechnung, SingleFootingWritesHeadDimensionsSoilPressureAndSummary) {
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    EXPECT_NE(l.find(" Einzelfundament\n"), std::string::npos);
    EXPECT_NE(l.find(" Stahlbetonbemessung nach "), std::string::npos);
    EXPECT_NE(l.find("Bemessung der Fundamentplatte"), std::string::npos);
    EXPECT_NE(l.find("Sohldruck"), std::string::npos);
    EXPECT_NE(l.find("Alle geführten Nachweise und Bemessungen konnten erfolgreich durchgeführt werden."),
              std::string::npos);
    EXPECT_TRUE(talp::test::matchesGolden(l, "foundation/testdata/einzelfundament.zav"));
    EXPECT_EQ(TalpProgramm().Veraltet, 0);
    EXPECT_NE(readFile(dir.file("POS1.HIS")).find("Berechnung durchgeführt"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS1.ERR")));
}

TEST_F(Berechnung, CurrentResultsCalculateNothingButTheHistoryLine) {
    TalpProgramm().Veraltet = 0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS1.ZAV")));
    EXPECT_NE(readFile(dir.file("POS1.HIS")).find("Berechnung durchgeführt"), std::string::npos);
}

TEST_F(Berechnung, StripFootingWorksOnAnAdaptedSliceAndRestoresTheRecords) {
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = 1;
    t.Platte.Streifenart = 1;
    t.Platte.PlatteH = 0.6;
    t.Platte.RandXUnten = t.Platte.RandYUnten = 0.05;
    t.Stuetze.StuetzeBy = 0.24;
    t.Stuetze.Wandabstand = 0.3;
    PLATTE vorher;
    CopyPLATTE(&vorher, &t.Platte);
    const STUETZE s = t.Stuetze;
    TalpArbeitsdatenAnpassen();
    EXPECT_NEAR(t.Stuetze.StuetzeBx, 0.24, 1e-12);
    EXPECT_NEAR(t.Platte.PlatteBx, 0.54, 1e-12);
    EXPECT_NEAR(t.Stuetze.StuetzeX, 0.42, 1e-12);
    EXPECT_EQ(t.Platte.UmrissAnzahl(), 4);
    CopyPLATTE(&t.Platte, &vorher);
    t.Stuetze = s;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_DOUBLE_EQ(t.Platte.PlatteBx, vorher.PlatteBx);
    EXPECT_DOUBLE_EQ(t.Stuetze.StuetzeBx, s.StuetzeBx);
    EXPECT_DOUBLE_EQ(t.Stuetze.StuetzeX, s.StuetzeX);
    EXPECT_EQ(t.Platte.Durchstanzen, vorher.Durchstanzen);
    EXPECT_NE(liste().find(" Streifenfundament mit Wandende\n"), std::string::npos);
}

TEST_F(Berechnung, ThroughWallIsAOneMetreSliceWithoutPunching) {
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = 1;
    TalpArbeitsdatenAnpassen();
    EXPECT_DOUBLE_EQ(t.Platte.PlatteBx, 1.0);
    EXPECT_DOUBLE_EQ(t.Stuetze.StuetzeX, 0.5);
    EXPECT_EQ(t.Platte.Durchstanzen, 0);
}

// One metre of a wall along x: the wall's horizontal load and moment across the wall (Hy, Mx)
// are what the strip is designed for; what acts along the wall (Hx, My) is dropped.
TEST_F(Berechnung, AStripFootingKeepsTheLoadsAcrossTheWallAndDropsThoseAlongIt) {
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = 1;
    t.Platte.UnbewehrtPruefen = 0;
    LK a;
    a.Stuetzenlast = {300.0, 20.0, 6.0, 9.0, 40.0, 0.5, 1.1, 0.0};
    t.LastStahlbeton().Kollektive = {a};
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const STUETZENLAST& r = t.LastStahlbeton().Kollektive[0].Stuetzenlast;
    EXPECT_DOUBLE_EQ(r.N, 300.0);
    EXPECT_DOUBLE_EQ(r.Hy, 6.0);
    EXPECT_DOUBLE_EQ(r.Mx, 9.0);
    EXPECT_DOUBLE_EQ(r.Hx, 0.0);
    EXPECT_DOUBLE_EQ(r.My, 0.0);
    // The wall-load table of the design loads shows them.
    const std::string l = zavrender::textOf(dir.file("POS1.ZAV"));
    const std::size_t w = l.find("Wandlast", l.find("Bemessung der Fundamentplatte"));
    ASSERT_NE(w, std::string::npos) << l;
    const std::size_t z = l.find("\n  1 ", w);
    ASSERT_NE(z, std::string::npos) << l.substr(w);
    const std::string zeile = l.substr(z + 1, l.find('\n', z + 1) - z - 1);
    EXPECT_NE(zeile.find("300.00"), std::string::npos) << zeile;
    EXPECT_NE(zeile.find("6.00"), std::string::npos) << zeile;
    EXPECT_NE(zeile.find("9.00"), std::string::npos) << zeile;
}

int fehlerSchritt(std::FILE* l, double) {
    ZavListeZeile(2, "%s", "Der Schritt ist fehlgeschlagen");
    return l ? 7 : 8;
}

TEST_F(Berechnung, AFailingStepEndsWithTheErrorBlockAndStaleResults) {
    SetTalpSchritt(SCHRITT_BIEGUNG, &fehlerSchritt);
    Talp().Platte.UnbewehrtPruefen = 0;
    EXPECT_EQ(CalcTalpa(0), 7);
    const std::string l = liste();
    EXPECT_NE(l.find("Abbruch der Berechnung nach folgendem Fehler im Bemessungsprozeß:"), std::string::npos);
    EXPECT_NE(l.find("Der Schritt ist fehlgeschlagen"), std::string::npos);
    EXPECT_EQ(l.find("Zusammenfassung"), std::string::npos);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
    EXPECT_NE(readFile(dir.file("POS1.HIS")).find("Berechnung mit Fehler abgebrochen"), std::string::npos);
}

TEST_F(Berechnung, AListThatCannotBeOpenedFailsAndKeepsTheRecords) {
    SetComponentPath(dir.file("fehlt/POS1").c_str());
    const double bx = Talp().Platte.PlatteBx;
    EXPECT_EQ(CalcTalpa(0), TALP_LISTE_NICHT_GEOEFFNET);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
    EXPECT_DOUBLE_EQ(Talp().Platte.PlatteBx, bx);
}

TEST_F(Berechnung, StartCalcLeavesTheInputFileWithoutBackupMarker) {
    const std::string inp = dir.file("POS1.INP");
    ASSERT_TRUE(talp::test::writeFile(inp, ""));
    // The reinforcement choice between the passes takes the bars as proposed.
    scripted::pushSheetResult(200);
    ASSERT_EQ(StartCalc(0), 0);
    EXPECT_EQ(readFile(inp).find("#temp"), std::string::npos);
}

// Sections at the faces of a toothed pocket without depth: the four outer faces of the pocket
// (o_x = 15 + 25 cm, o_y = 10 + 25 cm beside the 40 cm column at 1.5 m) are designed, on a section list of their own
// size; the user's two sections are back afterwards.
TEST_F(Berechnung, TheFourPocketFacesAreTheDesignSectionsOfTheRun) {
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = 1;
    t.Platte.SchnittLage = 1;
    t.Platte.Durchstanzen = t.Platte.Schubbemessung = 0;
    ASSERT_EQ(t.Platte.Schnitte.size(), 2u);
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    for (const char* s : {"x = 90.0 cm", "x = 210.0 cm", "y = 95.0 cm", "y = 205.0 cm"})
        EXPECT_NE(l.find(s), std::string::npos) << s;
    EXPECT_EQ(t.Platte.Schnitte.size(), 2u);
}

// The surface load on the plate that the plate steps get: self-weight plus the soil cover above
// the plate, whose unit weight comes from the layers when the checks use them.
double bekommeneFlaechenlast = -1.0;
double bekommeneMobilisierung = -1.0;
int flaechenlastMerken(std::FILE*, double g) {
    bekommeneFlaechenlast = g;
    bekommeneMobilisierung = Talp().Boden.MobilZusatz;
    return 0;
}

struct Bodenfall {
    const char* was;
    int standsicherheit;  // soil checks on the layers' values
    int biegung;          // bending design on (else punching only, which takes no passive earth pressure)
    double einbindetiefe;
    double g;            // expected surface load, kN/m²
    double mobilZusatz;  // expected mobilisation of the plate design
};

class Flaechenlast : public Berechnung, public ::testing::WithParamInterface<Bodenfall> {};

// Plate 0.5 m of 25 kN/m³.  Layers: 1.0 m of 18 (10 under buoyancy) over 20 (11), ground water
// 1.2 m down; sheet value 17 kN/m³.  Bending with passive earth pressure, or the soil checks,
// need the layers' values; punching alone does not.  By hand, embedment 2.0 m: cover q = 1.5 m, mean unit weight
// (1.0·18 + 0.2·20 + 0.3·11)/1.5 = 16.87, g = 0.5·25 + 25.3 = 37.8; without the layers
// g = 12.5 + 1.5·17 = 38.0.
TEST_P(Flaechenlast, TheCoverTakesTheLayersWhenTheChecksUseThemElseTheSheetValue) {
    const Bodenfall& f = GetParam();
    TALP_DATEN& t = Talp();
    t.Platte.PlatteH = 0.5;
    t.Platte.UnbewehrtPruefen = 0;
    t.Boden.WichtePlatte = 25.0;
    t.Boden.WichteUeberPlatte = 17.0;
    t.Boden.Einbindetiefe = f.einbindetiefe;
    t.Boden.Grundwasser = 1.2;
    t.Boden.Erdwiderstand = 1;
    t.Boden.MobilZusatz = 0.3;
    t.Boden.Standsicherheit = f.standsicherheit;
    t.Platte.InnereTragfaehigkeit = f.biegung;
    t.Platte.Durchstanzen = 1;
    t.Boden.Nachweisfuehrung = 1;
    BODEN_PROFIL& p = t.Boden.Profil;
    p.Anzahl = 2;
    p.Schicht.resize(2);
    const double werte[2][3] = {{1.0, 18.0, 10.0}, {4.0, 20.0, 11.0}};
    for (int i = 0; i < 2; ++i) {
        InitBODEN_SCHICHT(&p.Schicht[i]);
        p.Schicht[i].d = werte[i][0];
        p.Schicht[i].Gamma = werte[i][1];
        p.Schicht[i].GammaS = werte[i][2];
    }
    SetTalpSchritt(SCHRITT_BIEGUNG, &flaechenlastMerken);
    SetTalpSchritt(SCHRITT_DURCHSTANZEN, &flaechenlastMerken);
    bekommeneFlaechenlast = bekommeneMobilisierung = -1.0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_NEAR(bekommeneFlaechenlast, f.g, 1e-9) << f.was;
    EXPECT_DOUBLE_EQ(bekommeneMobilisierung, f.mobilZusatz) << f.was;
    // The user's record keeps its mobilisation.
    EXPECT_DOUBLE_EQ(t.Boden.MobilZusatz, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Boden, Flaechenlast,
                         ::testing::Values(Bodenfall{"Schichten, Grundwasser in der Überdeckung", 1, 1, 2.0, 37.8, 0.3},
                                           Bodenfall{"Schichten, Überdeckung über dem Grundwasser", 1, 1, 1.3,
                                                     12.5 + 0.8 * 18.0, 0.3},
                                           Bodenfall{"Erdwiderstand der Biegung: Schichten", 0, 1, 2.0, 37.8, 0.3},
                                           Bodenfall{"ohne Schichtwerte: Wichte des Blatts", 0, 0, 2.0, 38.0, 0.0},
                                           Bodenfall{"Einbindung kleiner als die Plattendicke", 1, 1, 0.4, 12.5, 0.3}));

// After a calculation, failed or not, the input file is exactly what it was before: no backup
// stays behind for the next start to offer.
TEST_F(Berechnung, TheBackupIsTakenOutOfTheInputFileAfterEveryCalculation) {
    const std::string inp = dir.file("POS1.INP");
    const std::string vorher = "Eingabedaten\n";
    ASSERT_TRUE(talp::test::writeFile(inp, vorher));
    SetTalpSchritt(SCHRITT_BIEGUNG, &fehlerSchritt);
    Talp().Platte.UnbewehrtPruefen = 0;
    TalpProgramm().Veraltet = 1;
    // The reinforcement choice between the passes takes the bars as proposed.
    scripted::pushSheetResult(200);
    EXPECT_EQ(StartCalc(0), 1);
    EXPECT_EQ(readFile(inp), vorher);

    TalpCalcReset();
    SetTalpBewehrungswahl(&EditBewehrungswahlPropertySheet);
    for (int i = 0; i < 2; ++i) {
        TalpProgramm().Veraltet = 1;
        // The reinforcement choice between the passes takes the bars as proposed.
        scripted::pushSheetResult(200);
        ASSERT_EQ(StartCalc(0), 0);
        EXPECT_EQ(readFile(inp), vorher);
    }
}

int biegungen = 0;
int bewehrungswahlen = 0;

int gezaehlteBiegung(std::FILE*, double) {
    ++biegungen;
    return 0;
}

// The user keeps the proposed bars, or confirms a change.
int bewehrungBehalten() {
    ++bewehrungswahlen;
    return 0;
}
int bewehrungGeaendert() {
    ++bewehrungswahlen;
    return 1;
}

// The run asks the reinforcement choice through its hook, once after a first pass that designed
// reinforcement: a confirmed change is calculated in a second pass, an unchanged choice and a run
// without the hook keep the first pass.
TEST_F(Berechnung, TheReinforcementChoiceIsAskedThroughItsHookAndAChangeIsCalculatedOnceMore) {
    ASSERT_TRUE(talp::test::writeFile(dir.file("POS1.INP"), ""));
    Talp().Param.InteraktiveBewehrungswahl = 1;
    Talp().Platte.InnereTragfaehigkeit = 1;
    Talp().Platte.UnbewehrtPruefen = 0;
    Talp().Platte.Durchstanzen = 0;
    Talp().Platte.Schubbemessung = 0;
    SetTalpSchritt(SCHRITT_BIEGUNG, &gezaehlteBiegung);
    const struct {
        TalpBewehrungswahlFn wahl;
        int fragen, paesse;
    } faelle[] = {
        {nullptr, 0, 1},
        {&bewehrungBehalten, 1, 1},
        {&bewehrungGeaendert, 1, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.fragen << " question(s), " << f.paesse << " pass(es)");
        biegungen = bewehrungswahlen = 0;
        SetTalpBewehrungswahl(f.wahl);
        TalpProgramm().Veraltet = 1;
        ASSERT_EQ(StartCalc(0), 0);
        EXPECT_EQ(bewehrungswahlen, f.fragen);
        EXPECT_EQ(biegungen, f.paesse);
    }
}

// The backup itself: at the end of the file, or over an earlier one at its offset.
TEST(TempSicherung, ABackupAtAnOffsetReplacesTheEarlierOneAndIsCutOffAgain) {
    TempDir d;
    const std::string inp = d.file("POS.INP");
    ASSERT_TRUE(talp::test::writeFile(inp, "Daten\n"));
    const long a = SchreibTempSicherung(inp, -1);
    ASSERT_EQ(a, 6);
    const std::string eins = readFile(inp);
    EXPECT_EQ(eins.compare(6, 7, "\n#temp\n"), 0);
    ASSERT_TRUE(talp::test::writeFile(inp, eins + "Rest einer älteren Sicherung\n"));
    EXPECT_EQ(SchreibTempSicherung(inp, a), a);
    EXPECT_EQ(readFile(inp), eins);
    EXPECT_EQ(LeerenTempSicherung(inp, a), 0);
    EXPECT_EQ(readFile(inp).find("#temp"), std::string::npos);
    EXPECT_EQ(EntfernenTempSicherung(inp, a), 0);
    EXPECT_EQ(readFile(inp), "Daten\n");
    EXPECT_NE(EntfernenTempSicherung(inp, 100), 0);
}

}  // namespace

namespace {

int warnenderSchritt(std::FILE*, double) {
    MsgWarnung("%s", "Die Platte ist sehr dünn");
    MsgHinweis("%s", "Es wird weiter gerechnet");
    return 0;
}

int stummerSchritt(std::FILE*, double) { return 0; }

// The messages of a run are collected in the buffer "Fehler und Warnungen" and shown together
// when the run is over; a run without a screen writes them to standard error under the buffer's
// title (a sheet would wait there for an answer nobody gives).  Nothing goes to a message box on
// the way, afterwards the messages go where they went before, and a run without messages says
// nothing.
TEST_F(Berechnung, TheMessagesOfARunAreShownTogetherAtItsEnd) {
    struct Fall {
        TalpSchrittFn schritt;
        bool gemeldet;
    };
    for (const Fall& c : {Fall{&warnenderSchritt, true}, Fall{&stummerSchritt, false}}) {
        scripted::reset();
        TalpProgramm().Veraltet = 1;
        SetTalpSchritt(SCHRITT_BIEGUNG, c.schritt);
        Talp().Platte.UnbewehrtPruefen = 0;
        const int modus = MsgGetMode();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(CalcTalpa(0), TALP_ERFOLG);
        const std::string fehler = ::testing::internal::GetCapturedStderr();
        const std::size_t titel = fehler.find("Fehler und Warnungen:\n");
        EXPECT_EQ(titel != std::string::npos, c.gemeldet) << fehler;
        if (c.gemeldet) {
            EXPECT_NE(fehler.find(cp850::toUtf8("  WARNUNG: Die Platte ist sehr dünn!\n"), titel), std::string::npos)
                << fehler;
            EXPECT_NE(fehler.find("  HINWEIS: Es wird weiter gerechnet.\n", titel), std::string::npos) << fehler;
        }
        EXPECT_TRUE(scripted::messages().empty());
        EXPECT_EQ(MsgGetMode(), modus);
        for (int n = 0; n < kMsgPufferAnzahl; ++n) EXPECT_EQ(MsgBuffer_IsOpen(n), 0) << n;
    }
}

// A given shear connector shorter than the mortar joint (after rounding to 0.01 mm) is told
// about before the run: the steel base keeps its length and the check finds one of its own.
TEST_F(Berechnung, AShearConnectorShorterThanTheMortarJointIsToldAbout) {
    struct Fall {
        double laenge, fuge;
        bool hinweis;
    };
    for (const Fall& c :
         {Fall{15.0, 20.0, true}, Fall{20.004, 20.0, true}, Fall{20.01, 20.0, false}, Fall{0.0, 20.0, false}}) {
        scripted::reset();
        Talp().Param.Fundamenttyp = 0;
        Talp().Param.Stuetzenanschluss = 2;
        StahlFussPlatte().DuebelLaenge = c.laenge;
        StahlFussPlatte().tF = c.fuge;
        ::testing::internal::CaptureStderr();
        TalpArbeitsdatenAnpassen();
        const std::string fehler = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(
            fehler.find(cp850::toUtf8("Hinweis: Dübellänge zu kurz:\n"
                                      "  Die Vorgegebene Dübellänge ist kleiner als die Höhe der Mörtelfuge\n"
                                      "  Vom Programm wird eine ausreichende Länge ermittelt.\n")) != std::string::npos,
            c.hinweis)
            << c.laenge << ": " << fehler;
        EXPECT_DOUBLE_EQ(StahlFussPlatte().DuebelLaenge, c.laenge);
        EXPECT_TRUE(scripted::messages().empty());
    }
    StahlFussPlatte() = STAHL_FUSSPLATTE{};
}

// Building the check set of more than six load cases opens the wait box, which is closed again
// before the list is written.
TEST_F(Berechnung, TheWaitBoxShowsWhileTheCheckSetOfManyLoadCasesIsBuilt) {
    static bool offen = false;
    SetTalpLastaufbau([] {
        offen = MsgWarten_IsOpen() != 0;
        return 0;
    });
    for (const int faelle : {7, 6}) {
        ResetLastfallDaten();
        RegistriereLastfallDaten();
        Talp().Lastfaelle = Create_EinwirkungsGruppe();
        Einwirkung* e = Create_Add_Einwirkung(Talp().Lastfaelle, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        for (int i = 1; i <= faelle; ++i)
            Create_Add_TeilEinwirkung(e, 1, i, i, "g", kLastfallDatenTypcode, nullptr, nullptr);
        ASSERT_EQ(AnzahlLastfaelle(), faelle);
        offen = false;
        TalpProgramm().Veraltet = 1;
        CalcTalpa(0);
        EXPECT_EQ(offen, faelle > 6) << faelle;
        EXPECT_EQ(MsgWarten_IsOpen(), 0);
    }
    SetTalpLastaufbau(nullptr);
}

}  // namespace

namespace {

// Shipped examples varied where no example goes (a round column, a column at the edge, too thin
// and too thick plates, a pocket under a large horizontal load), calculated from their input files
// through the program's start-up into finished lists, and read against the hand calculation.
class Handrechnung : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgVerwerfen);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        std::filesystem::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    // Calculates examples/`ordner`/`name`.INP with the records changed by `daten` after reading;
    // the reinforcement choice between the passes takes the proposed bars.
    void rechne(const char* ordner, const char* name, const std::function<void(TALP_DATEN&)>& daten) {
        const std::string inp = dir.file(std::string(name) + ".INP");
        std::filesystem::copy_file(talp::test::sourceDir() / "examples" / ordner / (std::string(name) + ".INP"), inp);
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file(name).c_str());
        Set_CurOb_Basicname(name);
        SetDatensatzLesenErlaubt(1);
        TalpStartEinrichten();
        ASSERT_EQ(LadeDatensatz(inp), 0);
        daten(Talp());
        TalpProgramm().Veraltet = 1;
        scripted::pushSheetResult(200);
        ASSERT_EQ(StartCalc(0), 0);
        std::vector<std::string> schaden;
        text = zavrender::textOf(dir.file(std::string(name) + ".ZAV"), &schaden);
        ASSERT_TRUE(schaden.empty());
    }
    // The position of `was` (a CP850 text) in the list's text (UTF-8) at or after `ab`.
    std::size_t finde(const char* was, std::size_t ab = 0) const { return text.find(cp850::toUtf8(was), ab); }
    // The numbers of the first table row of collective (or row) `lk` after `ab`; `ende` gets the
    // position after it.
    std::vector<double> zeileAb(std::size_t ab, int lk, std::size_t* ende = nullptr) const {
        while (ab != std::string::npos && ab < text.size()) {
            const std::size_t nl = text.find('\n', ab);
            const std::string z = text.substr(ab, nl == std::string::npos ? std::string::npos : nl - ab);
            ab = nl == std::string::npos ? nl : nl + 1;
            std::istringstream w(z);
            int nr = 0;
            if (!(w >> nr) || nr != lk) continue;
            std::vector<double> v;
            for (double x = 0.0; w >> x;) v.push_back(x);
            if (v.empty()) continue;
            if (ende) *ende = ab;
            return v;
        }
        return {};
    }
    // The row of collective `lk` in the first table after the heading `abschnitt`.
    std::vector<double> zeile(const char* abschnitt, int lk) const {
        const std::size_t p = finde(abschnitt);
        return p == std::string::npos ? std::vector<double>{} : zeileAb(text.find('\n', p), lk);
    }
    // The text from the heading `abschnitt` to the next heading.
    std::string abschnittText(const char* abschnitt) const {
        const std::size_t p = finde(abschnitt);
        if (p == std::string::npos) return {};
        std::size_t e = text.find('\n', p);
        while (e != std::string::npos && e + 1 < text.size()) {
            const char c = text[e + 1];
            if (c >= '1' && c <= '9' && text.find(". ", e + 1) < text.find('\n', e + 1)) break;
            e = text.find('\n', e + 1);
        }
        return text.substr(p, e == std::string::npos ? std::string::npos : e - p);
    }
    // The punching section of the list.
    std::string abschnitt() const {
        const std::size_t von = finde("Durchstanznachweis\n");
        const std::size_t bis = finde("Schubbemessung\n", von);
        return von == std::string::npos ? std::string() : text.substr(von, bis - von);
    }
    static void erwarteTexte(const std::string& d, std::initializer_list<const char8_t*> texte) {
        // The list text is UTF-8; the Greek letters have no code page 850 form.
        for (const char8_t* t : texte) {
            const std::string u(reinterpret_cast<const char*>(t));
            EXPECT_NE(d.find(u), std::string::npos) << u;
        }
    }
    TempDir dir;
    std::string text;
};

// Punching (DIN 1045-1, C25/30, BSt 500 S(A)).  POS1: 2.60 x 2.60 x 0.70 m, column 0.40 m at the
// centre.  The governing collective is LK 8 = 1.35 g + 1.5 q + 0.5*1.5 s:
// N = 1.35*820 + 1.5*380 + 0.75*95 = 1748.25 kN, M_y = 1.1*1.5*25 = 41.25 kNm; the mean soil
// pressure of the column load is sigma_m = 1748.25/6.76 = 258.62 kN/m2 (the moment leaves the mean
// over a perimeter about the centre unchanged), beta = 1.05 (Bild 44, inner column),
// gamma_c = 1.5, f_yd = 500/1.15 = 434.78 N/mm2.
// A round column of 0.45 m: d_m = 0.70 - (0.05 + 0.06)/2 = 0.645 m.  Its edge distance, from the
// area-equal 32-gon of the column (corner radius 0.225*(pi/(16 sin(pi/16)))^0.5 = 0.22573 m), is
// a_R = 1.30 - 0.22573 = 1.0743 m < 3 d_m = 1.935 m: a compact footing after Heft 525,
// a_crit,red = min(0.5 a_R, d_m) = 0.5371 m.
//   u_crit = 2 pi (0.225 + 1.5*0.645) = 7.494 m, u_crit,red = 2 pi (0.225 + 0.5371) = 4.789 m;
//   A_crit,red = pi (0.225 + 0.5371)^2 = 1.8248 m2, A_crit,red/A_F = 0.27 <= 0.4: kappa_red = 1.0;
//   V_Ed,cal = 1.05 (1748.25 - 1.8248*258.62) = 1340.14 kN, v_Ed = 1340.14/4.789 = 279.86 kN/m.
//   Bars within b_crit = 0.45 + 2*1.5*0.645 = 2.385 m: 18.10 and 19.23 cm2,
//   rho_l = (18.10/238.5 * 19.23/238.5)^0.5/64.5 = 0.00121, kappa = 1 + (200/645)^0.5 = 1.557,
//   v_Rd,ct = 0.21/1.5 * 1.557 * (100*0.00121*25)^(1/3) * 645 = 203.46 kN/m;
//   k = max(7.494/4.789, 1.2) = 1.56, k v_Rd,ct = 318.35 kN/m >= 279.86: no punching reinforcement.
TEST_F(Handrechnung, ARoundColumnOnACompactFooting) {
    rechne("einzelfundament-stuetze", "POS1", [](TALP_DATEN& t) {
        t.Stuetze.Querschnitt = 1;
        t.Stuetze.StuetzeBx = t.Stuetze.StuetzeBy = 0.45;
        t.Platte.Schnitte = PlattenStandardschnitte(t.Stuetze, t.Platte.SchnittLage);
    });
    erwarteTexte(abschnitt(),
                 {u8"Maßgebendes Lastkollektiv 8", u8"a_R = 1.07 < 3.0·d_m = 1.93 m",
                  u8"a_crit,red = min{0.5 a_R, d_m} = 0.54 m", u8"u_crit = 2·π·(d_St/2+1.5·d_m) = 7.49 m",
                  u8"u_crit,red = 2·π·(d_St/2+a_crit,red) = 4.79 m", u8"A_crit,red = 1.8248 m²", u8"κ_red = 1.00",
                  u8"σ_m = 258.62 kN/m²", u8"= 1340.14 kN", u8"v_Ed,crit = V_Ed,crit/u_crit,red = 279.86 kN/m",
                  u8"vorh A_s,x,crit = 18.10 cm²", u8"vorh A_s,y,crit = 19.23 cm²", u8"= 0.00121", u8"= 1.557",
                  u8"·d_m = 203.46 kN/m", u8"k = max{u_crit/u_crit,red, 1.2} = 1.56",
                  u8"v_Rd,ct = k·V_Rd,ct = 318.35 kN/m", u8"keine zusätzliche Bewehrung erforderlich"});
}

// A plate of 0.30 m: d_m = 0.245 m; a_R = 1.10 m > 3 d_m, not compact.
//   u_crit = 2 (0.4 + 0.4 + pi*1.5*0.245) = 3.909 m;
//   A_crit = 0.16 + 2*0.8*0.3675 + pi*0.3675^2 = 1.1723 m2;
//   V_Ed,cal = 1.05 (1748.25 - 0.5*1.1723*258.62) = 1676.50 kN (half the soil pressure inside the
//   critical perimeter, DIN 1045-1 10.5.3), v_Ed = 1676.50/3.909 = 428.87 kN/m.
//   21 of the 49 bars of 12 mm in x (and in y) lie within b_crit = 0.4 + 2*0.3675 = 1.135 m:
//   23.75 cm2 each, rho_l = 23.75/113.5/24.5 = 0.00854, kappa = 1 + (200/245)^0.5 = 1.904,
//   v_Rd,ct = 0.14 * 1.904 * (100*0.00854*25)^(1/3) * 245 = 181.13 kN/m,
//   v_Rd,max = 1.5 v_Rd,ct = 271.70 kN/m < 428.87: the plate cannot be punching-reinforced.  The
//   run itself goes through; the list and its summary say that the check failed.
TEST_F(Handrechnung, AThinFootingFailsAtTheUpperLimitAndTheSummarySaysSo) {
    rechne("einzelfundament-stuetze", "POS1", [](TALP_DATEN& t) { t.Platte.PlatteH = 0.30; });
    const std::string d = abschnitt();
    erwarteTexte(d, {u8"Maßgebendes Lastkollektiv 8", u8"u_crit = 2·(c_x+c_y+π·1.5·d_m) = 3.91 m",
                     u8"A_crit = 1.1723 m²", u8"V_Ed,cal = β·(V_Ed - 0.5·A_crit·σ_m) = 1676.50 kN",
                     u8"v_Ed,crit = V_Ed,crit/u_crit = 428.87 kN/m", u8"vorh A_s,x,crit = 23.75 cm²", u8"= 0.00854",
                     u8"= 1.904", u8"·d_m = 181.13 kN/m", u8"v_Rd,max = 1.5·v_Rd,ct = 271.70 kN/m",
                     u8"maximale Querkrafttragfähigkeit überschritten!", u8"NACHWEIS NICHT MÖGLICH!"});
    // The row of LK 8 in the summary table: beta, V_Rd,ct/V_Ed (no longitudinal variant, A_sw n.e.).
    const std::vector<double> z = zeileAb(finde("Durchstanznachweis\n"), 8);
    ASSERT_GE(z.size(), 2u);
    EXPECT_NEAR(z[0], 1.05, 0.001);
    EXPECT_NEAR(z[1], 0.42, 0.005);
    const std::size_t s = finde("Zusammenfassung\n");
    ASSERT_NE(s, std::string::npos);
    const std::string zus = text.substr(s);
    erwarteTexte(zus, {u8"Nachweis gegen Durchstanzen nicht erbracht, maximale Querkrafttragfähigkeit überschritten.",
                       u8"Bemessung konnte nicht erfolgreich durchgeführt werden!"});
}

// A plate of 0.42 m, the longitudinal reinforcement not raised for v_Rd,ct: d_m = 0.365 m,
// u_crit = 1.6 + 2 pi*0.5475 = 5.040 m, A_crit = 0.16 + 1.6*0.5475 + pi*0.5475^2 = 1.9777 m2,
// V_Ed,cal = 1.05 (1748.25 - 0.5*1.9777*258.62) = 1567.14 kN, v_Ed = 310.94 kN/m > v_Rd,max.
//   The ratio that keeps v_Rd,max: rho_l = ((2/3*0.31094/0.365)/(0.14*1.7402))^3/2500 = 0.00507,
//   v_Rd,ct' = 0.14*1.7402*(100*0.00507*25)^(1/3)*0.365 = 0.20730 MN/m.
//   Stirrup rows (kappa_s = 0.7 for d <= 400 mm), the first at 0.5 d = 18.2 cm, then 0.75 d apart:
//   row 1: u = 1.6 + 2 pi*0.1825 = 2.747 m, v_Ed = 1567.14/2.747 = 0.5706 MN/m,
//          A_sw = (0.5706 - 0.2073)*2.747*0.365/(0.7*434.78*0.365) = 32.78 cm2,
//          min A_sw = 0.6*0.16*2.6/500 * 2.747*0.365 = 5.00 cm2;
//   row 2 at 45.6 cm: u = 1.6 + 2 pi*0.45625 = 4.467 m, v_Ed = 0.3508 MN/m,
//          A_sw = (0.3508 - 0.2073)*4.467*0.27375/(0.7*434.78*0.365) = 15.80 cm2.
TEST_F(Handrechnung, StirrupRowsOfAThinFooting) {
    rechne("einzelfundament-stuetze", "POS1", [](TALP_DATEN& t) {
        t.Platte.PlatteH = 0.42;
        t.Platte.LaengsbewehrungZweck = 0;
    });
    erwarteTexte(abschnitt(), {u8"u_crit = 2·(c_x+c_y+π·1.5·d_m) = 5.04 m", u8"A_crit = 1.9777 m²", u8"= 1567.14 kN",
                               u8"v_Ed,crit = V_Ed,crit/u_crit = 310.94 kN/m", u8"= 0.00507",
                               u8"ρ_w,min = 0.6·ρ = 0.6·0.16·f_ctm/f_yk = 0.00050"});
    const std::size_t reihen = finde("Ermittlung einer Durchstanzbewehrung aus Bügelreihen");
    ASSERT_NE(reihen, std::string::npos) << abschnitt();
    std::size_t ende = 0;
    const std::vector<double> r1 = zeileAb(reihen, 1, &ende);
    ASSERT_GE(r1.size(), 5u);
    const double soll1[] = {18.2, 2.75, 0.5706, 32.78, 5.00};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(r1[i], soll1[i], 0.006) << i;
    const std::vector<double> r2 = zeileAb(ende, 2);
    ASSERT_GE(r2.size(), 4u);
    const double soll2[] = {45.6, 4.47, 0.3508, 15.80};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r2[i], soll2[i], 0.006) << i;
}

// Bending (DIN 1045-1, C25/30, f_ctm = 2.6 N/mm2, BSt 500 S(A) with the rising branch to
// 525/1.15 = 456.5 N/mm2 at 25 per mille).

// POS1 with the column at the edge x = 0, its centre at x = 0.20 m.  The section of the x design
// runs through the column's centre, LK 1 = g: N = 820 kN, and the plate with its cover
// g = 0.7*25 + 0.5*18 = 26.5 kN/m2 over 6.76 m2 = 179.14 kN.  The resultant of both lies at
// x_R = (820*0.20 + 179.14*1.30)/999.14 = 0.3972 m: the joint gapes, the pressure is a triangle of
// length 3*0.3972 = 1.1917 m (the zero line of the lifting part at x = 119.2 cm) with
// sigma_max = 2*999.14/(1.1917*2.6) = 644.9 kN/m2.  Beyond the section (x > 0.20 m):
//   soil: sigma(0.20) = 644.9*(1 - 0.20/1.1917) = 536.7 kN/m2, R = 536.7*0.9917/2*2.6 = 691.9 kN at
//   0.9917/3 = 0.3306 m: 228.7 kNm; load of plate and cover 26.5*2.4*2.6 = 165.4 kN at 1.20 m:
//   198.4 kNm; M = 30.3 kNm;
//   rounded over the column's width (sections at the centre): 30.3 - 820*0.40/8 = -10.7 kNm: the
//   rounding turns the sign.
// The lifting part beyond the zero line, 2.60 - 1.1917 = 1.408 m long, carries only the surface load:
//   m = 26.5*1.408^2/2 = 26.28 kNm/m.
TEST_F(Handrechnung, AColumnAtTheEdgeOfTheFooting) {
    rechne("einzelfundament-stuetze", "POS1", [](TALP_DATEN& t) {
        t.Stuetze.StuetzeX = 0.2;
        t.Platte.Schnitte = PlattenStandardschnitte(t.Stuetze, t.Platte.SchnittLage);
    });
    const std::vector<double> m = zeile("Längsbewehrung in x-Richtung", 1);
    ASSERT_EQ(m.size(), 1u) << abschnittText("Längsbewehrung in x-Richtung");
    EXPECT_NEAR(m[0], -10.72, 0.05);
    const std::vector<double> a = zeile("Bewehrung infolge abhebender Plattenbereiche", 1);
    ASSERT_GE(a.size(), 6u) << abschnittText("Bewehrung infolge abhebender Plattenbereiche");
    EXPECT_NEAR(a[0], 119.2, 0.06);
    EXPECT_NEAR(a[2], 119.2, 0.06);
    EXPECT_NEAR(a[5], 26.28, 0.02);
}

// POS1 with a plate of 1.40 m (the unreinforced check switched off): the moments of the collectives
// stay below the cracking moment, M_cr = f_ctm b h^2/6 = 2600*2.6*1.96/6 = 2208.3 kNm, which
// governs.  Its design, d = 1.35 m, f_cd = 0.85*25/1.5 = 14.17 N/mm2: with eps_c = -1.55 per mille
// and the steel at 25 per mille, x = 1.35*1.55/26.55 = 0.0788 m, alpha_R = 1.55/2 - 1.55^2/12 =
// 0.5748, k_a = (8 - 1.55)/(4*(6 - 1.55)) = 0.3624, F_c = 0.5748*2.6*0.0788*14170 = 1669 kN,
// z = 1.35 - 0.3624*0.0788 = 1.3214 m, M = 2205 kNm; A_s = 1669/45.65 = 36.6 cm2, the strain at the
// bottom face (1.40 - 0.0788)/0.0788*1.55 = 25.98 per mille.  The edge distance 1.10 m is below
// d_m = 1.345 m: the punching check is left out, with no hint (the largest distance is smaller
// too).
TEST_F(Handrechnung, AVeryThickPlateTakesTheMinimumReinforcement) {
    rechne("einzelfundament-stuetze", "POS1", [](TALP_DATEN& t) {
        t.Platte.PlatteH = 1.4;
        t.Platte.UnbewehrtPruefen = 0;
    });
    const std::string x = abschnittText("Längsbewehrung in x-Richtung");
    EXPECT_NE(x.find(cp850::toUtf8("= 2208.3 kNm")), std::string::npos) << x;
    // The list text is UTF-8; the Greek letters have no code page 850 form.
    const std::string mindest = reinterpret_cast<const char*>(
        u8"Bemessung für Mindestbemessungsmoment:  ε_o/ε_u = -1.55/25.98‰   erf A_s,u = 36.6 cm²");
    EXPECT_NE(x.find(mindest), std::string::npos) << x;
    const std::string d = abschnittText("Durchstanznachweis");
    const std::string entfaellt = reinterpret_cast<const char*>(u8"Randabstand kleiner als 1.0·d_m");
    EXPECT_NE(d.find(entfaellt), std::string::npos) << d;
    EXPECT_EQ(d.find("Hinweis"), std::string::npos) << d;
}

// POS7 (3.00 x 2.60 m, column 0.40 m) with the column's centre at x = 0.25 m, the bottom bars in y
// distributed after Heft 240: c1 = 0.05 m, c2 = 2.55 m, the symmetric width b = 2*2.55 + 0.4 = 5.5 m,
// c/b = 0.0727 (below the table: the rows 0.1 and 0.2 extended), eight strips of 0.6875 m with the
// shares 0.0673, 0.10, 0.14, 0.1927 (and mirrored).  The excess 2.5 m lies at x = 0: the first three
// strips go, the fourth keeps 0.25 m and 0.0701 of its share; the removed 0.4299 is spread by width
// over the 3.00 m: 0.0701 + 0.25/3*0.4299 = 0.106, 0.1927 + 0.6875/3*0.4299 = 0.291, then 0.239,
// 0.199, 0.166.
TEST_F(Handrechnung, Heft240StripsOfAColumnNearTheEdge) {
    rechne("einzelfundament-heft240", "POS7", [](TALP_DATEN& t) {
        t.Stuetze.StuetzeX = 0.25;
        t.Platte.Schnitte = PlattenStandardschnitte(t.Stuetze, t.Platte.SchnittLage);
    });
    const std::size_t y = finde("Gewählte Bewehrung in y-Richtung");
    ASSERT_NE(y, std::string::npos) << text;
    auto reihe = [&](const char* name) {
        std::vector<double> v;
        const std::size_t p = finde(name, y);
        if (p == std::string::npos) return v;
        const std::size_t a = p + 1;  // the name stands at the start of its line
        std::istringstream w(text.substr(a, text.find('\n', a) - a));
        std::string wort;
        w >> wort >> wort;  // the name and the unit
        for (double z = 0.0; w >> z;) v.push_back(z);
        return v;
    };
    const std::vector<double> breite = reihe("\nBreite "), anteil = reihe("\nVerteilung ");
    const std::vector<double> sollBreite = {25.0, 68.8, 68.8, 68.8, 68.8}, sollAnteil = {10.6, 29.1, 23.9, 19.9, 16.6};
    ASSERT_EQ(breite.size(), sollBreite.size()) << text.substr(y, 800);
    ASSERT_EQ(anteil.size(), sollAnteil.size()) << text.substr(y, 800);
    for (std::size_t i = 0; i < sollBreite.size(); ++i) {
        EXPECT_NEAR(breite[i], sollBreite[i], 0.06) << i;
        EXPECT_NEAR(anteil[i], sollAnteil[i], 0.06) << i;
    }
}

// POS3 designed after Heft 411 with a smooth pocket (0.90 m high, walls 0.25 m at the top and
// 0.30 m at the bottom, the column 0.45 m) and a wind load of H_x = 300 kN with M_y = 900 kNm in
// place of the example's wind in +x.  LK 37 = g + 1.5 w: N = 1150 + 27.23 (the pocket's weight
// 1.21*0.90*25) = 1177.22 kN, H_x = 1.5*300 = 450 kN, M_y = 1.1*1.5*900 = 1485 kNm at the top of the
// pocket.
//   e = 1485/1177.22 = 1.26 m, e/h_St = 2.80 >= 0.67: the large eccentricity of Heft 411,
//   B_h = 0.53 (|N| + 2 H + Z_s) with the column's steel force Z_s = 2704.59 kN of the list (its
//   tension bars 62.2 cm2 at f_yd = 43.48 kN/cm2): 0.53*(1177.22 + 900 + 2704.59) = 2534.4 kN,
//   B_h/2 = 1267.2 kN per wall, erf A_s,h = 1267.2/43.478 = 29.15 cm2.
//   Vertical stirrups for the moment at the plate top times f = 1.2:
//   (1485 - 0.90*450)*1.2 = 1296.0 kNm.
//   e/h_St = 2.80 > 2.5: a smooth pocket must be profiled (summary), and the embedment
//   t_erf = 1.5*0.45*35.16/25*500/420 = 1.130 m times 0.4*2.80 = 1.27 m > t = 0.85 m asks for more
//   than the minimum embedment (notes).
TEST_F(Handrechnung, ASmoothPocketUnderALargeHorizontalLoad) {
    rechne("koecherfundament", "POS3", [](TALP_DATEN& t) {
        t.Koecher.Bemessungsmodell = 0;
        t.Koecher.Fuge = 1;
        // The wind in +x, the fourth load case: N, H_x, H_y, M_x, M_y, height.
        FuerAlleLastbildWerte(
            LASTBILD_STUETZENLAST,
            [](int index, LASTBILD_WERTE* w, void*) {
                if (index != 3) return;
                const double werte[6] = {0.0, 300.0, 0.0, 0.0, 900.0, 0.0};
                for (int i = 0; i < 6; ++i) w->Werte[i] = werte[i];
            },
            nullptr);
    });
    const std::size_t h = finde("Horizontalbügel");
    ASSERT_NE(h, std::string::npos) << text;
    // The table of the x/z plane after the column's reinforcement: Z_s, N, H_x, M_y, e, B_h, B_h/2,
    // erf A_s,h.
    const std::size_t xz = finde("Belastung in x/z-Ebene", h);
    ASSERT_NE(xz, std::string::npos);
    const std::size_t tab = finde("B_h/2", xz);
    ASSERT_NE(tab, std::string::npos);
    const std::vector<double> z = zeileAb(tab, 37);
    ASSERT_EQ(z.size(), 8u);
    const double soll[] = {2704.59, 1177.2, 450.0, 1485.0, 1.26, 2534.4, 1267.2, 29.15};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(z[i], soll[i], 0.06) << i;
    const std::vector<double> v = zeileAb(finde("Vertikalbügel", tab), 37);
    ASSERT_GE(v.size(), 3u);
    EXPECT_NEAR(v[2], 1296.0, 0.06);
    EXPECT_NE(finde("e_s/h_St = 2.80 > 2.50"), std::string::npos);
    const std::size_t s = finde("Zusammenfassung\n");
    ASSERT_NE(s, std::string::npos);
    EXPECT_NE(finde("Exzentrizität der Stützenlast von e_s/h_St > 2.5 erfordern eine Köcherprofilierung.", s),
              std::string::npos);
    EXPECT_NE(finde("Für bezogene Exzentrizitäten > 2.5 wird in [1] gefordert, den Mindestwert der", s),
              std::string::npos);
}

}  // namespace
