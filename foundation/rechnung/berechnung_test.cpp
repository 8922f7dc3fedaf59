// Calculation runs of the foundation: the list of a single and a strip footing, current results,
// failing steps and lists, the input file and its backup, pocket sections, messages and wait box.
#include "foundation/rechnung/berechnung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "base/igeo2d.h"
#include "dialog/imsg.h"
#include "dialog/imsgbuffer.h"
#include "dialog/imsgfort.h"
#include "foundation/blaetter/bewehrungsblatt.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "laststruktur/lastgraf.h"
#include "listensatz/zavrender.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;

TalpSchrittErgebnis ausgelassen(std::FILE*, double) { return SCHRITT_DURCHGELAUFEN; }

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
        andereSchritteAuslassen();
        SetTalpLastaufbau(&TalpGruppenBelassen);  // the design loads are the collectives filled below
        SetPlattenUmriss(&Talp().Platte);
        Talp().Boden.Standsicherheit = 0;
        Talp().Platte.SohldruckAusgeben = 1;
        LK a, b;
        a.Stuetzenlast = {900.0, 0.0, 0.0, 0.0, 0.0, 1.5, 1.5, 0.8};
        b.Stuetzenlast = {1200.0, 30.0, 0.0, 0.0, -150.0, 1.5, 1.5, 0.8};
        Talp().LastStahlbeton().Kollektive = {a, b};
    }
    std::string liste() { return readFile(dir.file("POS1.ZAV")); }
    // The steps of the other folders are left out of these lists: stand-ins that write nothing
    // (a step nobody set up would fail the run).
    static void andereSchritteAuslassen() {
        for (TalpSchritt k : {SCHRITT_STUETZENFUSS, SCHRITT_KOECHER, SCHRITT_DURCHSTANZEN, SCHRITT_STANDSICHERHEIT})
            SetTalpSchritt(k, &ausgelassen);
    }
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

// A strip footing at a wall end: plate 0.60 m, covers 0.05 m, wall 0.24 m thick at 0.30 m from
// the end.
void wandende(TALP_DATEN& t) {
    t.Param.Fundamenttyp = 1;
    t.Platte.Streifenart = 1;
    t.Platte.PlatteH = 0.6;
    t.Platte.RandXUnten = t.Platte.RandYUnten = 0.05;
    t.Stuetze.StuetzeBy = 0.24;
    t.Stuetze.Wandabstand = 0.3;
}

TEST_F(Berechnung, StripFootingWorksOnAnAdaptedSliceAndRestoresTheRecords) {
    TALP_DATEN& t = Talp();
    wandende(t);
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

// The steps see the working strip of a wall end in the run's copy of the data set, while the
// user's records keep the entered plate (2.00 m) beside it.  d = 0.60 − (0.05 + 0.05)/2 = 0.55 m;
// the load spreads over Y = min(5.6·0.55 − min(2.8·0.55, 0.24), 2·0.24) = min(2.84, 0.48) = 0.48 m;
// the working width is 0.30 + 0.48/2 = 0.54 m, the wall's centre 0.30 + 0.48/4 = 0.42 m.
struct Arbeitsblick {
    double arbeit = 0.0, eingabe = 0.0, stuetzeX = 0.0;
};
Arbeitsblick& blick() {
    static Arbeitsblick b;
    return b;
}
TalpSchrittErgebnis arbeitsstreifenMerken(std::FILE*, double) {
    blick() = {Talp().Platte.PlatteBx, TalpEingabe().Platte.PlatteBx, Talp().Stuetze.StuetzeX};
    return SCHRITT_DURCHGELAUFEN;
}

TEST_F(Berechnung, TheStepsSeeTheWorkingStripWhileTheUsersRecordsStayAsEntered) {
    TALP_DATEN& t = Talp();
    wandende(t);
    t.Platte.PlatteBx = 2.0;
    t.Platte.UnbewehrtPruefen = 0;
    t.Platte.InnereTragfaehigkeit = 1;
    blick() = {};
    SetTalpSchritt(SCHRITT_BIEGUNG, &arbeitsstreifenMerken);
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_NEAR(blick().arbeit, 0.54, 1e-12);
    EXPECT_NEAR(blick().stuetzeX, 0.42, 1e-12);
    EXPECT_DOUBLE_EQ(blick().eingabe, 2.0);
    EXPECT_EQ(&Talp(), &TalpEingabe());
    EXPECT_DOUBLE_EQ(Talp().Platte.PlatteBx, 2.0);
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

TalpSchrittErgebnis fehlerSchritt(std::FILE* l, double) {
    ZavListeZeile(2, "%s", "Der Schritt ist fehlgeschlagen");
    return TalpSchrittErgebnis::ausCode(l ? 7 : 8);
}

TEST_F(Berechnung, AFailingStepEndsWithTheErrorBlockAndStaleResults) {
    SetTalpSchritt(SCHRITT_BIEGUNG, &fehlerSchritt);
    Talp().Platte.UnbewehrtPruefen = 0;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(CalcTalpa(0), TALP_SCHRITT_FEHLER);
    // The step's own code is the detail of the run's result where it is printed.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "Berechnung mit Fehler abgebrochen (8: Bemessungsschritt Biegung, Fehler 7)"),
              std::string::npos);
    EXPECT_EQ(TalpLetzterSchrittfehler().schritt, SCHRITT_BIEGUNG);
    EXPECT_EQ(TalpLetzterSchrittfehler().code, 7);
    const std::string l = liste();
    EXPECT_NE(l.find("Abbruch der Berechnung nach folgendem Fehler im Bemessungsprozeß:"), std::string::npos);
    EXPECT_NE(l.find("Der Schritt ist fehlgeschlagen"), std::string::npos);
    EXPECT_EQ(l.find("Zusammenfassung"), std::string::npos);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
    EXPECT_NE(readFile(dir.file("POS1.HIS")).find("Berechnung mit Fehler abgebrochen"), std::string::npos);
}

int bodenGezaehlt = 0;
TalpSchrittErgebnis bodenZaehlen(std::FILE*, double) {
    ++bodenGezaehlt;
    return SCHRITT_DURCHGELAUFEN;
}

// The soil checks switched on while none of their groups holds a collective (the load cases are
// design values only, which carry no characteristic soil load, or carry no load): the checks are
// not made, so the summary names them as a point not made, and the run does not end as if every
// check had been passed.  With a collective in a soil group the checks run and nothing is named.
TEST_F(Berechnung, SoilChecksWithoutAnyCollectiveAreNamedInTheSummary) {
    const char* punkt = "Für die Standsicherheitsnachweise liegen keine Lastkollektive vor.";
    SetTalpSchritt(SCHRITT_STANDSICHERHEIT, &bodenZaehlen);
    Talp().Boden.Standsicherheit = 1;
    Talp().Platte.UnbewehrtPruefen = 0;
    bodenGezaehlt = 0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_EQ(bodenGezaehlt, 0);
    std::string l = liste();
    EXPECT_NE(l.find(punkt), std::string::npos);
    EXPECT_NE(l.find("Bemessung konnte ╬_nicht╬r╬b erfolgreich durchgeführt werden!"), std::string::npos);
    EXPECT_EQ(l.find("Alle geführten Nachweise"), std::string::npos);
    EXPECT_TRUE(TalpNachweiseNichtErfuellt());

    TalpProgramm().Veraltet = 1;
    Talp().LastAusmitteStaendig().Kollektive = Talp().LastStahlbeton().Kollektive;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_EQ(bodenGezaehlt, 1);
    l = liste();
    EXPECT_EQ(l.find(punkt), std::string::npos);
    EXPECT_NE(l.find("Alle geführten Nachweise"), std::string::npos);
    EXPECT_FALSE(TalpNachweiseNichtErfuellt());
}

// Whether the column stands on a circular plate, D = 2.00 m about (1.00, 1.00), R = 1.00 m: its
// footprint has to lie within the circle, not within the outline's extent 0 … 2.00 m.
//  - 0.40 x 0.40 m at (1.55, 1.00): far corner (1.75, 1.20), √(0.75² + 0.20²) = 0.776 m, on it.
//  - 0.40 x 0.40 m at (1.70, 1.70): corner (1.90, 1.90), √(0.90² + 0.90²) = 1.273 m, beside it
//    (within the extent, x and y up to 1.90 m).
//  - 0.40 x 0.40 m with its corners (1 + a + 0.20, 1 ± 0.20) on the circle:
//    (a + 0.20)² + 0.20² = 1, a = √0.96 − 0.20 = 0.779796 m: at x = 1.779796 m it stands on it,
//    at 1.79 m (corner 0.990 + 0.200: √(0.99² + 0.20²) = 1.010 m) beside it.
//  - circular column D = 0.40 m at (1.75, 1.00): 0.75 + 0.20 = 0.95 m, on it; at (1.60, 1.60):
//    √(0.60² + 0.60²) + 0.20 = 1.049 m, beside it (its extent reaches 1.80 m only).
TEST_F(Berechnung, AColumnOnACircularPlateStandsWithinTheCircle) {
    struct Fall {
        double x, y, b;
        int kreis;
        bool steht;
    };
    const Fall faelle[] = {{1.55, 1.00, 0.40, 0, true},  {1.70, 1.70, 0.40, 0, false}, {1.779796, 1.00, 0.40, 0, true},
                           {1.79, 1.00, 0.40, 0, false}, {1.75, 1.00, 0.40, 1, true},  {1.60, 1.60, 0.40, 1, false}};
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = 0;
    t.Platte.Plattenform = 2;
    t.Platte.PlatteBx = t.Platte.PlatteBy = 2.0;
    t.Platte.UmrissX.assign(720, 0.0);
    t.Platte.UmrissY.assign(720, 0.0);
    KreisPolygon(1.0, 1.0, 1.0, 720, t.Platte.UmrissX.data(), t.Platte.UmrissY.data());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << " " << f.y << " Kreis " << f.kreis);
        t.Stuetze.StuetzeX = f.x;
        t.Stuetze.StuetzeY = f.y;
        t.Stuetze.StuetzeBx = t.Stuetze.StuetzeBy = f.b;
        t.Stuetze.Querschnitt = f.kreis;
        EXPECT_EQ(TalpGeometriePruefen(), f.steht ? TALP_ERFOLG : TALP_GEOMETRIE);
    }
}

TalpSchrittErgebnis unbewehrtGenuegt(std::FILE*, double) { return SCHRITT_OHNE_BEWEHRUNG; }

// The check whether the plate may stay unreinforced answers with a result of its own: its "may
// stay unreinforced" makes the plate's design done, and is not the run's 1 (the list not opened).
// Another step's error code 1 (or 4, the run's code of the pocket's parameters) is the run's step
// failure, the code its detail: the step's codes never pass for the run's.
TEST_F(Berechnung, AStepsResultsAreApartFromTheRunsResults) {
    EXPECT_EQ(TalpLaufergebnis(SCHRITT_UNBEWEHRT, SCHRITT_OHNE_BEWEHRUNG), TALP_ERFOLG);
    EXPECT_EQ(TalpLaufergebnis(SCHRITT_UNBEWEHRT, SCHRITT_DURCHGELAUFEN), TALP_ERFOLG);
    EXPECT_EQ(TalpLaufergebnis(SCHRITT_UNBEWEHRT, TalpSchrittErgebnis::ausCode(3)), TALP_ERFOLG);
    for (int code : {1, 4, 5, 7, 102, 998}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(TalpLaufergebnis(SCHRITT_BIEGUNG, TalpSchrittErgebnis::ausCode(code)), TALP_SCHRITT_FEHLER);
        EXPECT_EQ(TalpLaufergebnis(SCHRITT_DURCHSTANZEN, TalpSchrittErgebnis::ausCode(code)), TALP_SCHRITT_FEHLER);
    }
    EXPECT_EQ(TalpLaufergebnis(SCHRITT_KOECHER, {TalpSchrittErgebnis::PARAMETER_UNZULAESSIG}), TALP_KOECHER_PARAMETER);
    EXPECT_EQ(TalpLaufergebnis(SCHRITT_SCHUB, SCHRITT_DURCHGELAUFEN), TALP_ERFOLG);

    // In a run: the plate may stay unreinforced, so bending is not designed and the run succeeds.
    SetTalpSchritt(SCHRITT_UNBEWEHRT, &unbewehrtGenuegt);
    SetTalpSchritt(SCHRITT_BIEGUNG, &fehlerSchritt);
    Talp().Platte.UnbewehrtPruefen = 1;
    Talp().Platte.InnereTragfaehigkeit = 1;
    Talp().Param.Stuetzenanschluss = 0;
    EXPECT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_FALSE(TalpBerechnungAbgebrochen());
    EXPECT_EQ(liste().find("Der Schritt ist fehlgeschlagen"), std::string::npos);
}

// A step the run needs that nobody set up (here bending, which the plate is designed for) ends the
// run with TALP_SCHRITT_FEHLT and the error block naming the step; before, the run went on as if
// the step had passed and listed the plate as designed.
TEST_F(Berechnung, AStepNobodySetUpFailsTheRunWithItsOwnCode) {
    SetTalpSchritt(SCHRITT_BIEGUNG, nullptr);
    Talp().Platte.UnbewehrtPruefen = 0;
    Talp().Platte.InnereTragfaehigkeit = 1;
    EXPECT_EQ(CalcTalpa(0), TALP_SCHRITT_FEHLT);
    const std::string l = liste();
    EXPECT_NE(l.find("Abbruch der Berechnung nach folgendem Fehler im Bemessungsprozeß:"), std::string::npos);
    EXPECT_NE(l.find("Der Bemessungsschritt \"Biegung\" ist im Programm nicht eingerichtet."), std::string::npos);
    EXPECT_EQ(l.find("Zusammenfassung"), std::string::npos);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
    EXPECT_TRUE(TalpBerechnungAbgebrochen());
}

// Without a load builder the first pass fails as without a step: its check groups would stand as
// an earlier run left them.  Before, the run went through on whatever they held.
TEST_F(Berechnung, ARunWithoutALoadBuilderFailsLikeOneWithoutAStep) {
    SetTalpLastaufbau(nullptr);
    EXPECT_EQ(CalcTalpa(0), TALP_NACHWEISE_NICHT_ERSTELLT);
    const std::string l = liste();
    EXPECT_NE(l.find("Abbruch der Berechnung nach folgendem Fehler im Bemessungsprozeß:"), std::string::npos);
    EXPECT_NE(l.find("Der Aufbau der Nachweise und ihrer Bemessungslasten ist im Programm nicht eingerichtet."),
              std::string::npos);
    EXPECT_EQ(l.find("Zusammenfassung"), std::string::npos);
    EXPECT_TRUE(TalpBerechnungAbgebrochen());
}

// The calculation holds its own design steps and load builder: without the program's start-up
// wiring, once the fixture's stand-ins are taken back by a reset, the footing is designed for
// punching.
TEST_F(Berechnung, TheCalculationHoldsItsOwnStepsWithoutTheStartUpWiring) {
    TalpCalcReset();
    SetTalpLastaufbau(&TalpGruppenBelassen);  // the design loads are the fixture's collectives
    Talp().Platte.Durchstanzen = 1;
    Talp().Platte.UnbewehrtPruefen = 0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    EXPECT_NE(l.find("Durchstanznachweis"), std::string::npos);
    EXPECT_EQ(l.find("ist im Programm nicht eingerichtet"), std::string::npos);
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
TalpSchrittErgebnis flaechenlastMerken(std::FILE*, double g) {
    bekommeneFlaechenlast = g;
    bekommeneMobilisierung = Talp().Boden.MobilZusatz;
    return SCHRITT_DURCHGELAUFEN;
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
    andereSchritteAuslassen();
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

TalpSchrittErgebnis gezaehlteBiegung(std::FILE*, double) {
    ++biegungen;
    return SCHRITT_DURCHGELAUFEN;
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

TalpSchrittErgebnis warnendeBiegung(std::FILE*, double) {
    ++biegungen;
    MsgWarnung("Normalkraft in der Sohlfuge N_d %s 0", zavsymbol::kKleinerGleich);
    return SCHRITT_DURCHGELAUFEN;
}

// A batch run says its messages on standard error once, for the pass whose list stays: a second
// pass with the chosen reinforcement replaces what the first would have said (it said the block
// twice), and the signs read as on the sheet and the page ("N_d ≤ 0", not the code page's "¾").
TEST_F(Berechnung, ABatchRunSaysItsMessagesOnceForTheLastPassWithTheSignsAsShown) {
    ASSERT_TRUE(talp::test::writeFile(dir.file("POS1.INP"), ""));
    Talp().Param.InteraktiveBewehrungswahl = 1;
    Talp().Platte.InnereTragfaehigkeit = 1;
    Talp().Platte.UnbewehrtPruefen = 0;
    Talp().Platte.Durchstanzen = 0;
    Talp().Platte.Schubbemessung = 0;
    SetTalpSchritt(SCHRITT_BIEGUNG, &warnendeBiegung);
    for (TalpBewehrungswahlFn wahl :
         {static_cast<TalpBewehrungswahlFn>(nullptr), &bewehrungBehalten, &bewehrungGeaendert}) {
        biegungen = bewehrungswahlen = 0;
        SetTalpBewehrungswahl(wahl);
        TalpProgramm().Veraltet = 1;
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(StartCalc(0), 0);
        const std::string fehler = ::testing::internal::GetCapturedStderr();
        SCOPED_TRACE(fehler);
        EXPECT_EQ(biegungen, wahl == &bewehrungGeaendert ? 2 : 1);
        const std::size_t erste = fehler.find("Fehler und Warnungen:\n");
        ASSERT_NE(erste, std::string::npos);
        EXPECT_EQ(fehler.find("Fehler und Warnungen:\n", erste + 1), std::string::npos);
        // The UTF-8 text stands outside the assertion, whose own text is a narrow string.
        const char* const warnung = reinterpret_cast<const char*>(u8"WARNUNG: Normalkraft in der Sohlfuge N_d ≤ 0!");
        EXPECT_NE(fehler.find(warnung), std::string::npos);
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

TalpSchrittErgebnis warnenderSchritt(std::FILE*, double) {
    MsgWarnung("%s", "Die Platte ist sehr dünn");
    MsgHinweis("%s", "Es wird weiter gerechnet");
    return SCHRITT_DURCHGELAUFEN;
}

TalpSchrittErgebnis stummerSchritt(std::FILE*, double) { return SCHRITT_DURCHGELAUFEN; }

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
    SetTalpLastaufbau(&TalpGruppenBelassen);
}

}  // namespace
