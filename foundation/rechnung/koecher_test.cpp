// The pocket design on the example footing: the ties of a hand calculation, anchorage of the
// column bars, blocks, given reinforcement, refusals, Heft 411, and the shared system scale.
#include "foundation/rechnung/koecher.h"
#include "foundation/rechnung/koecher411.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/ibauteil.h"
#include "durchst/durchst1.h"
#include "foundation/liste/zavsystem.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "platform/gsu.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;

LK kollektiv(double N, double Hx, double Hy, double Mx, double My, double g = 1.35, double q = 1.5) {
    LK lk;
    lk.Stuetzenlast = {N, Hx, Hy, Mx, My, 1.4, 1.4, 0.8};
    // The combination the design values stand for, as the list shows it.
    lk.Faktor = {g, q};
    lk.Faktor2 = {1.0, 1.0};
    return lk;
}

// The pocket footing of the examples (2.8 x 2.8 x 0.8 m, column 45 x 45 cm in a pocket with walls
// 0.9 m above the plate, DIN 1045-1), calculated through the program's start-up.  The design
// loads are given to the pocket and concrete groups directly.
class Koecher : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        SetComponentPath(dir.file("POS3").c_str());
        Set_CurOb_Basicname("POS3");
        for (const BEISPIEL& b : Beispiele())
            if (std::string(b.ordner) == "koecherfundament") b.setzen();
        TalpStartEinrichten();
        SetTalpLastaufbau(&TalpGruppenBelassen);  // the check groups are filled directly
        TALP_DATEN& t = Talp();
        t.Boden.Standsicherheit = 0;
        t.Param.NormBeton = 1;
        InitSTB_GAMMA(1, 0, &t.Param.GammaBeton);
        t.Platte.InnereTragfaehigkeit = 1;
        t.Platte.Durchstanzen = 0;
        t.Platte.Schubbemessung = 0;
        t.LastKoecher().Kollektive = {kollektiv(1700.0, 20.0, 0.0, 0.0, 60.0),
                                      kollektiv(1600.0, 55.0, 0.0, 0.0, 320.0, 1.0),
                                      kollektiv(1550.0, 0.0, 40.0, -220.0, 0.0, 1.35, 0.0)};
        t.LastStahlbeton().Kollektive = t.LastKoecher().Kollektive;
    }
    std::string liste() { return readFile(dir.file("POS3.ZAV")); }
    static std::vector<STUETZENLAST> lasten() {
        std::vector<STUETZENLAST> v;
        for (const LK& lk : Talp().LastKoecher().Kollektive) v.push_back(lk.Stuetzenlast);
        return v;
    }
    TempDir dir;
};

TEST_F(Koecher, TheExampleListsThePocketDesignBeforeThePlate) {
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    const std::size_t k = l.find("Kraftübertragung von der Stütze auf das Fundament");
    ASSERT_NE(k, std::string::npos);
    EXPECT_LT(k, l.find("Bemessung der Fundamentplatte"));
    for (const char* s :
         {"Eingangswerte", "Bemessung in x/z-Ebene", "Bemessung in y/z-Ebene",
          "Resultierende horizontale Köcherbewehrung", "Mindesteinbindetiefe", "Verankerung der lotrechten Bügel"})
        EXPECT_NE(l.find(s), std::string::npos) << s;
    // The chosen bars name the pocket's steel grade before their position.
    EXPECT_NE(l.find("BSt 500 S(A)╬r╬u,  vertikal für Seite 1 und 2 jeweils"), std::string::npos);
    EXPECT_EQ(l.find("╬b╬r╬u,  "), std::string::npos);
    EXPECT_TRUE(talp::test::matchesGolden(l, "foundation/testdata/koecherfundament.zav"));
}

// Given column reinforcement of 10 cm² per side and the wall variant: F_s = A·f_yd = 434.8 kN,
// z = 36 cm, a = 7.5 + 5 + 4 + 15/2 = 24 cm, T_v2 = F_s·z/(z+a) = 260.9 kN = T_h2 (45°),
// t = 85 cm = a_w, so T_v1 = T_h1 = |H_x| = 35 kN.
TEST_F(Koecher, TheStrutAndTieModelGivesTheTiesOfAHandCalculation) {
    KOECHER& k = Talp().Koecher;
    k.StuetzenbewehrungGegeben = 0;
    k.AsErf1 = k.AsErf3 = 0.001;
    Talp().LastKoecher().Kollektive = {kollektiv(1600.0, 35.0, 0.0, 0.0, 300.0)};
    ASSERT_EQ(KoecherBemessungDBV(1, lasten(), 0), 0);
    const KOECHER_ERGEBNIS& e = KoecherErgebnis();
    const double fyd = 500000.0 / 1.15;
    EXPECT_NEAR(e.FsX[0], 0.001 * fyd, 1e-9);
    EXPECT_NEAR(e.zX, 0.36, 1e-12);
    EXPECT_NEAR(e.a, 0.24, 1e-12);
    EXPECT_NEAR(e.Tv2X[0], 0.001 * fyd * 0.36 / 0.60, 1e-9);
    EXPECT_NEAR(e.Th2X[0], e.Tv2X[0], 1e-9);
    EXPECT_NEAR(e.Tv1X[0], 35.0, 1e-9);
    EXPECT_NEAR(e.Th1X[0], 35.0, 1e-9);
    EXPECT_NEAR(e.AsvX[0], (35.0 + e.Tv2X[0]) / fyd, 1e-12);
    EXPECT_NEAR(e.AshX[0], (35.0 + e.Tv2X[0]) / fyd, 1e-12);
    EXPECT_NEAR(e.Tv2FsX, 0.6, 1e-12);
    // The block has no horizontal loads.
    ASSERT_EQ(KoecherBemessungDBV(1, lasten(), 1), 0);
    EXPECT_DOUBLE_EQ(e.Th1X[0], 0.0);
    EXPECT_DOUBLE_EQ(e.Tv1X[0], 0.0);
}

// A pocket whose joints differ: the bars of sides 3/4 stand across the joint of the y direction,
// 2.5 cm, from the pocket's bars.  Given 10 cm2 per side: F_s = 10 43.48 = 434.8 kN in both planes,
// z = 36 cm; x/z: a = 5 + 7.5 + 4 + 15/2 = 24 cm, T_v2 = 434.8 36/60 = 260.9 kN; y/z: a = 5 + 2.5 +
// 4 + 15/2 = 19 cm, T_v2 = 434.8 36/55 = 284.6 kN, erf A_s,v = (T_v1 + T_v2)/f_yd with T_v1 = 0 (no
// H_y) = 284.6/43.48 = 6.55 cm2.
TEST_F(Koecher, EachPlaneOfTheStrutAndTieModelTakesTheOffsetOfItsJoint) {
    KOECHER& k = Talp().Koecher;
    k.StuetzenbewehrungGegeben = 0;
    k.AsErf1 = k.AsErf3 = 0.001;
    k.FugeObenY = 0.025;
    Talp().LastKoecher().Kollektive = {kollektiv(1600.0, 0.0, 0.0, -300.0, 300.0)};
    ASSERT_EQ(KoecherBemessungDBV(1, lasten(), 0), 0);
    const KOECHER_ERGEBNIS& e = KoecherErgebnis();
    EXPECT_NEAR(e.a, 0.24, 1e-12);
    EXPECT_NEAR(e.aY, 0.19, 1e-12);
    EXPECT_NEAR(e.Tv2X[0], 260.87, 0.01);
    EXPECT_NEAR(e.Tv2Y[0], 284.58, 0.01);
    EXPECT_NEAR(e.AsvY[0] * 1e4, 6.545, 0.001);
}

TEST_F(Koecher, WithTheCheckSwitchedOnTheColumnBarsAreAnchoredInThePocket) {
    Talp().Koecher.Mindesteinbindung = 1;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    const std::size_t v = l.find("Verankerung der Stützenlängsbewehrung");
    ASSERT_NE(v, std::string::npos);
    EXPECT_LT(v, l.find("Verankerung der lotrechten Bügel"));
    for (const char* s : {"Vorhandene Verankerungslänge vorh l╬\\b╬r = t - c╬\\nom,St,u╬r = 82.0 cm",
                          "Verankerung als Druckbewehrung", "Verankerung als Biegezugbewehrung",
                          "Übergreifungslänge der Biegezugbewehrung mit den vertikalen Stehbügelschenkeln"})
        EXPECT_NE(l.find(s), std::string::npos) << s;
}

// The bond is raised by half for a cover secured all round (DIN 1045-1 12.5 (2)) only in the block:
// in the walls above the plate the stirrups lie a few centimetres from the walls' faces.  The
// pocket stirrups d_s 12 of C25/30 and BSt 500: f_bd = 2.25*1.82/1.5 = 2.73 N/mm2, l_b = (12/4)*
// 434.78/2.73 = 47.8 cm in the walls; with the raise (the block) f_bd = 4.09 N/mm2, l_b = 31.9 cm.
TEST_F(Koecher, OnlyTheBlockRaisesTheBondForASecuredCover) {
    for (const bool block : {false, true}) {
        SCOPED_TRACE(block);
        KOECHER& k = Talp().Koecher;
        k.Mindesteinbindung = 1;
        if (block) {
            k.KoecherHoehe = 0.05;
            k.KoecherTiefe = 0.7;
        }
        Talp().Bewehrungswahl.Stuetze[0].dm_index = Talp().Bewehrungswahl.Stuetze[1].dm_index = 3;  // d_s 12
        TalpProgramm().Veraltet = 1;
        ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
        const std::string l = liste();
        const std::size_t buegel = l.find("Verankerung der lotrechten Bügel");
        ASSERT_NE(buegel, std::string::npos);
        const std::string stuetze = l.substr(0, buegel), koecher = l.substr(buegel);
        EXPECT_EQ(stuetze.find("durch die Vergussfuge ist diese Betondeckung gesichert") != std::string::npos, block);
        EXPECT_EQ(koecher.find("Erhöhung der Verbundspannung um 50%") != std::string::npos, block);
        EXPECT_NE(koecher.find(block ? "= 31.9 cm" : "= 47.8 cm"), std::string::npos) << koecher;
    }
}

TEST_F(Koecher, UnderTheOldCodeTheColumnBarsAreAnchoredWithItsRules) {
    TALP_DATEN& t = Talp();
    t.Param.NormBeton = 0;
    InitSTB_GAMMA(0, 0, &t.Param.GammaBeton);
    for (STB_MATERIAL* m : {&t.Platte.Material, &t.Stuetze.StuetzeMaterial, &t.Koecher.KoecherMaterial})
        InitSTB_MATERIAL(m, 0);
    t.Koecher.Mindesteinbindung = 1;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    for (const char* s : {"Vorhandene Verankerungslänge vorh l╬\\1╬r = t - c╬\\nom,St,u╬r = 82.0 cm",
                          "Übergreifungslänge mit den vertikalen Stehbügelschenkeln",
                          "Verankerung der lotrechten Bügel", "Übergreifungslänge mit der Stützenlängsbewehrung"})
        EXPECT_NE(l.find(s), std::string::npos) << s;
}

// A steel grade without yield strength cannot carry a tie: the design stops with a message
// instead of dividing by zero.
TEST_F(Koecher, ASteelWithoutYieldStrengthStopsTheDesign) {
    Talp().Koecher.KoecherMaterial.StahlBiegungNeu.fyk = 0.0;
    EXPECT_EQ(CalcTalpa(0), TALP_SCHRITT_FEHLER);
    EXPECT_EQ(TalpLetzterSchrittfehler().schritt, SCHRITT_KOECHER);
    EXPECT_EQ(TalpLetzterSchrittfehler().code, 2);
    EXPECT_NE(liste().find("Keine Streckgrenze des Betonstahls von Stütze oder Köcher vorhanden"), std::string::npos);
}

// A pocket that hardly rises above the plate is a block: no horizontal ties, the offset without
// the leg distance, surrounding stirrups, and the embedment without the pocket height.
TEST_F(Koecher, ABlockHasItsOwnTablesStirrupsAndEmbedment) {
    KOECHER& k = Talp().Koecher;
    k.KoecherHoehe = 0.05;
    k.KoecherTiefe = 0.7;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    for (const char* s : {"Bemessung mit einem Stabwerksmodell nach [1], Abschnitt 11:",
                          "a = d╬\\1,St╬r + t╬\\F,x╬r + d╬\\1,K╬r = 16.5 cm", "horizontale Umfassungsbügel",
                          "min t = 1.5╬/.╬rh╬\\St╬r = ╬b67.5 cm > 65.0 cm"})
        EXPECT_NE(l.find(s), std::string::npos) << s;
    EXPECT_EQ(l.find("Resultierende horizontale Köcherbewehrung"), std::string::npos);
    EXPECT_NE(l.find("Die Mindesteinbindetiefe der Stütze wird nicht eingehalten."), std::string::npos);
}

// The pocket with walls: the offset of the tie reaches the middle between the two legs of the
// pocket bars.  a = d_1,St + t_F,x + d_1,K + s_K/2 = 5 + 7.5 + 4 + 15/2 = 24.0 cm; the list names
// the legs' distance it adds and gives its value among the input values.
TEST_F(Koecher, TheWallOffsetNamesTheLegDistanceItAdds) {
    KOECHER& k = Talp().Koecher;
    k.RandStuetzenbewehrung = 0.05;
    k.FugeObenX = 0.075;
    k.RandKoecherbewehrung = 0.04;
    k.Schenkelabstand = 0.15;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    EXPECT_NE(l.find("Abstand der Bew.schenkel s╬\\K╬r = 15.0 cm"), std::string::npos);
    EXPECT_NE(l.find("a = d╬\\1,St╬r + t╬\\F,x╬r + d╬\\1,K╬r + s╬\\K╬r/2 = 24.0 cm"), std::string::npos);
    EXPECT_EQ(l.find("d╬\\w,x╬r/2"), std::string::npos);
}

TEST_F(Koecher, GivenColumnReinforcementIsTakenForEveryCollective) {
    KOECHER& k = Talp().Koecher;
    k.StuetzenbewehrungGegeben = 0;
    k.AsErf1 = 0.0012;
    k.AsErf3 = 0.0008;
    KoecherErgebnis().n = 3;
    AllocErgMem();
    ASSERT_EQ(_KoecherStuetzenbewehrung(lasten()), 0);
    const KOECHER_ERGEBNIS& e = KoecherErgebnis();
    for (int j = 0; j < 3; ++j) {
        EXPECT_DOUBLE_EQ(e.AsStZugX[j], 0.0012);
        EXPECT_DOUBLE_EQ(e.AsStDruckY[j], 0.0008);
    }
    EXPECT_DOUBLE_EQ(e.MaxZugY, 0.0008);
}

TEST_F(Koecher, AMomentOnSidesWithoutBarsStopsTheDesignWithItsMessage) {
    KOECHER& k = Talp().Koecher;
    k.AsVorh3 = 0.0;
    Talp().LastKoecher().Kollektive = {kollektiv(200.0, 0.0, 40.0, -400.0, 0.0)};
    KoecherErgebnis().n = 1;
    AllocErgMem();
    EXPECT_EQ(_KoecherStuetzenbewehrung(lasten()), 1);
    // In the calculation the run ends with the error block.
    Talp().LastStahlbeton().Kollektive = Talp().LastKoecher().Kollektive;
    EXPECT_EQ(CalcTalpa(0), TALP_SCHRITT_FEHLER);
    EXPECT_EQ(TalpLetzterSchrittfehler().code, 1);
    const std::string l = liste();
    EXPECT_NE(l.find("Abbruch der Berechnung"), std::string::npos);
    EXPECT_NE(l.find("Keine Stützenbewehrung zur Übertragung von Mx vorhanden"), std::string::npos);
}

TEST_F(Koecher, ASmoothPocketIsRefusedByTheStrutAndTieModel) {
    Talp().Koecher.Fuge = 1;
    EXPECT_EQ(CalcTalpa(0), TALP_KOECHER_PARAMETER);
    EXPECT_NE(liste().find("Modell nach DBV nicht für glatte Köcherbemessung zulässig"), std::string::npos);
}

// A strut angle in the joint of 0 degrees gives T_h2 = T_v2/tan 0 without bound; 90 degrees gives
// T_h2 = 0 and beyond it a negative tie that lowers erf A_s,h = (T_h1 + T_h2)/f_yd below the
// hanging-back of the shear force alone; a Heft 411 factor f of 0 designs the vertical stirrups
// for no moment.  Each is refused as a pocket parameter, as the smooth joint under DBV is.
TEST_F(Koecher, AStrutAngleOrFactorWithoutMeaningIsRefused) {
    const struct {
        int modell;
        double theta, f;
        const char* text;
    } faelle[] = {{1, 0.0, 1.2, "Druckstrebenwinkel in der Fuge 0° (zulässig über 0° und unter 90°)"},
                  {1, 90.0, 1.2, "Druckstrebenwinkel in der Fuge 90°"},
                  {1, -30.0, 1.2, "Druckstrebenwinkel in der Fuge -30°"},
                  {0, 45.0, 0.0, "Vertikalbewehrung f = 0.0 (zulässig über 0)"}};
    for (const auto& f : faelle) {
        KOECHER& k = Talp().Koecher;
        k.Bemessungsmodell = f.modell;
        k.Druckstrebenwinkel = f.theta;
        k.Heft411Wert = f.f;
        EXPECT_EQ(CalcTalpa(0), TALP_KOECHER_PARAMETER) << f.text;
        EXPECT_NE(liste().find(f.text), std::string::npos) << f.text;
    }
}

TEST_F(Koecher, AColumnInTensionSkipsThePocketDesignAndGoesOn) {
    Talp().LastKoecher().Kollektive[1].Stuetzenlast.N = -10.0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    EXPECT_NE(l.find("Köcherbemessung unter Zugbeanspruchung nicht möglich."), std::string::npos);
    EXPECT_NE(l.find("Die Köcherbemessung ist nicht möglich."), std::string::npos);
    EXPECT_EQ(l.find("Mindesteinbindetiefe"), std::string::npos);
}

TEST_F(Koecher, Heft411ListsStirrupsDimensionsAndEmbedment) {
    Talp().Koecher.Bemessungsmodell = 0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    for (const char* s :
         {"Horizontalbügel", "Vertikalbügel", "Mindestbewehrung", "Köcherabmessungen",
          "erforderliche Einspanntiefe der Stütze für bezogene Exzentrizitäten bis 2.5", "erforderliche Wanddicken"})
        EXPECT_NE(l.find(s), std::string::npos) << s;
    // The formula as the bars are computed, A_s,h = B_h / 2 / f_yd,K: the divisor in brackets.
    EXPECT_NE(l.find("erf A╬\\s,h╬r = B╬\\h╬r/(2╬/.╬rf╬\\yd,K╬r)"), std::string::npos);
    EXPECT_EQ(l.find("B╬\\h╬r/2╬/.╬rf╬\\yd,K"), std::string::npos);
    EXPECT_TRUE(talp::test::matchesGolden(l, "foundation/testdata/koecherheft411.zav"));
}

// A column force that rounds to no force: the moment acts at an infinite lever arm, so the
// high-eccentricity force 0.42 (|N| + 2|H| + Z_s) governs instead of a division by zero.
TEST_F(Koecher, Heft411TakesAVanishingColumnForceAsHighEccentricity) {
    KOECHER& k = Talp().Koecher;
    k.StuetzenbewehrungGegeben = 0;
    k.AsErf1 = k.AsErf3 = 0.0;
    Talp().LastKoecher().Kollektive = {kollektiv(-0.0004, 30.0, 0.0, 0.0, 80.0)};
    ASSERT_EQ(KoecherBemessungHeft411(1, lasten()), 0);
    const KOECHER_ERGEBNIS& e = KoecherErgebnis();
    EXPECT_TRUE(std::isfinite(e.eX[0]));
    EXPECT_NEAR(e.BhX[0], 0.42 * (0.0004 + 60.0), 1e-9);
    EXPECT_NEAR(e.BhY[0], 0.4 * 0.0004, 1e-12);
}

// Beyond a relative eccentricity of 2.5 Heft 411 asks for a deeper embedment, t_erf (e/h)/2.5; a
// pocket shallower than that is a check not met, listed with its comparison and its verdict.
// Pocket C25/30, BSt 500: t_erf = 1.5 h_St,max (35.156/25) (500/420) = 1.5 0.45 1.40625 1.19048 =
// 1.1300 m.  N = 200 kN, M_y = 360 kNm: e = 1.80 m, e/h = 1.80/0.45 = 4.00 > 2.5, so
// t_2 = t_erf 4.00/2.5 = 1.1300 1.6 = 1.8080 m.  t_vorh = h_K - 5 cm (no depth below the plate):
// h_K = 1.30 m gives 1.25 m < 1.808 m (not met), h_K = 1.90 m gives 1.85 m (met).  h_K = 1.856 m
// gives 1.806 m: the line prints 180.8 > 180.6 cm, 2 mm short, which is not met either.
// The vertical stirrups of a pocket with walls after Heft 411: the box at the plate top with the
// bars' centre half the leg distance further in, whatever variant an earlier strut-and-tie run
// left stored, and the area of the whole wall, not of a metre of it.  M = M_y f = 300 1.2 =
// 360 kNm, N = 0; box 1.10 x 1.10 m (2 (25 + 7.5) + 45 cm), walls 30 cm; bars 30 - 4 - 15/2 =
// 18.5 cm from the faces, d = 91.5 cm, the box's centre at 55 cm.  DIN 1045-1: C25/30 f_cd =
// 0.85 25/1.5 = 14.17 N/mm2 (parabola-rectangle), BSt 500 f_yd = 434.8, at 25 per mille 525/1.15 =
// 456.5 N/mm2.  Bars on both faces: eps_s1 = 25, eps_c = 1.94 per mille, x = 1.94/26.94 91.5 =
// 6.59 cm (in the 30 cm flange), alpha_R = 0.656, k_a = 0.373, F_c = 0.656 0.0659 1.10 14.17 =
// 0.674 MN; the upper bars at 18.5 cm: eps_s2 = 25 (18.5 - 6.59)/(91.5 - 6.59) = 3.51 per mille,
// sigma_s2 = 436.1 N/mm2; A_s = F_c/(456.5 + 436.1) = 7.56 cm2 per face; check M = 0.674 (0.55 -
// 0.373 0.0659) + 7.56e-4 0.365 (456.5 - 436.1) = 0.354 + 0.006 = 0.360 MNm.  Bars on the tension
// face alone: eps_c = 1.39 per mille, F_c = 0.401 MN, A_s = 0.401/456.5 = 8.78 cm2.  The smaller:
// erf A_s,v = 7.56 cm2 per wall.  (Per metre of the 1.10 m wall it would read 6.87; with the bars
// at 26 cm from the face d = 84 cm and the area grows.)
TEST_F(Koecher, Heft411VerticalStirrupsOfWallsWhateverVariantIsStored) {
    TALP_DATEN& t = Talp();
    t.Koecher.Bemessungsmodell = 0;
    t.LastKoecher().Kollektive = {kollektiv(1000.0, 0.0, 0.0, 0.0, 300.0)};
    for (int gespeichert : {1, 2}) {
        t.Koecher.KoecherSchalter = gespeichert;
        ASSERT_EQ(KoecherBemessungHeft411(1, lasten()), 0);
        const KOECHER_ERGEBNIS& e = KoecherErgebnis();
        EXPECT_NEAR(e.M22X[0], 360.0, 1e-9);
        EXPECT_NEAR(e.AsvX[0] * 1e4, 7.56, 0.02) << gespeichert;
        EXPECT_NEAR(e.AsvY[0], 0.0, 1e-9);
    }
}

struct TiefeFall {
    double hK;
    const char* zeile;
    bool eingehalten;
};
class KoecherTiefeBeiHoherExzentrizitaet : public Koecher, public ::testing::WithParamInterface<TiefeFall> {};

TEST_P(KoecherTiefeBeiHoherExzentrizitaet, IsComparedAndAShortfallIsNotMet) {
    const TiefeFall& f = GetParam();
    TALP_DATEN& t = Talp();
    t.Koecher.Bemessungsmodell = 0;
    t.Koecher.KoecherHoehe = f.hK;
    t.LastKoecher().Kollektive = {kollektiv(200.0, 0.0, 0.0, 0.0, 360.0)};
    t.LastStahlbeton().Kollektive = t.LastKoecher().Kollektive;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    EXPECT_NE(l.find("maximale Exzentrizität e╬\\s╬r/h╬\\St╬r = ╬b4.00 > 2.50"), std::string::npos);
    EXPECT_NE(l.find(f.zeile), std::string::npos);
    EXPECT_EQ(l.find("Die Einspanntiefe der Stütze ist nicht ausreichend.") == std::string::npos, f.eingehalten);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KoecherTiefeBeiHoherExzentrizitaet,
                         ::testing::Values(TiefeFall{1.30, "= ╬b180.8╬r╬b > 125.0╬r cm", false},
                                           TiefeFall{1.90, "= ╬b180.8╬r < 185.0╬r cm", true},
                                           TiefeFall{1.856, "= ╬b180.8╬r╬b > 180.6╬r cm", false}));

TEST(KoecherEinspanntiefe, IsOneAndAHalfColumnWidthsAndAtLeastHalfAMetre) {
    EXPECT_NEAR(KoecherEinspanntiefeErf(0.45, 1.0, 1.0), 0.675, 1e-12);
    EXPECT_NEAR(KoecherEinspanntiefeErf(0.30, 1.0, 1.0), 0.5, 1e-12);
    EXPECT_NEAR(KoecherEinspanntiefeErf(0.40, 35156.25 / 25000.0, 1.0), 0.84375, 1e-12);
}

// The grade factors of the embedment depth belong to the pocket's concrete (the column is set
// into it): a weak pocket concrete raises t_erf, a strong column concrete does not lower it.
TEST_F(Koecher, Heft411GradeFactorsComeFromThePocketConcrete) {
    TALP_DATEN& t = Talp();
    t.Koecher.Bemessungsmodell = 0;
    InitSTB_MATERIAL(&t.Stuetze.StuetzeMaterial, 1);
    t.Stuetze.StuetzeMaterial.Beton.fck = 50000.0;
    t.Koecher.KoecherMaterial.Beton.fck = 25000.0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    EXPECT_NE(l.find("Betongüte schlechter als B45"), std::string::npos);
    EXPECT_NE(l.find("f╬\\ck,B45╬r/f╬\\ck╬r"), std::string::npos);
}

struct MassstabFall {
    const char* name;
    double a, b, h;
    int ergebnis, index;
    double faktor;
};

class SystemMassstab : public talp::test::FreshState, public ::testing::WithParamInterface<MassstabFall> {};

TEST_P(SystemMassstab, TheFirstScaleAtWhichTheFootingFitsIsShared) {
    const MassstabFall& f = GetParam();
    TALP_DATEN& t = Talp();
    t.Platte.PlatteBx = f.a;
    t.Platte.PlatteBy = f.b;
    t.Platte.PlatteH = f.h;
    t.Koecher.KoecherHoehe = 1.0;
    EXPECT_EQ(ZavPlotSystemMassstab(), f.ergebnis);
    EXPECT_EQ(SystemMassstabIndex(), f.index);
    EXPECT_NEAR(SystemMassstabFaktor(), f.faktor, 1e-4);
}

// A failed choice leaves no scale behind (not the 1:400 of the last scale tried), so a reader
// that draws all the same takes its own fallback.
INSTANTIATE_TEST_SUITE_P(Faelle, SystemMassstab,
                         ::testing::Values(MassstabFall{"Platte3m", 3.0, 3.0, 0.8, 0, 2, 1.3333},
                                           MassstabFall{"Platte21m", 21.0, 21.0, 0.8, 1, -1, 0.0},
                                           MassstabFall{"Platte1m", 1.0, 1.0, 0.5, 0, 0, 4.0}),
                         [](const ::testing::TestParamInfo<MassstabFall>& i) { return std::string(i.param.name); });

TEST(SystemMassstabLeser, AFailedChoiceGivesTheReaderItsFallback) {
    ResetTalpDaten();
    Talp().Platte.PlatteBx = 3.0;
    Talp().Platte.PlatteBy = 3.0;
    ASSERT_EQ(ZavPlotSystemMassstab(), 0);
    EXPECT_NEAR(SystemMassstabFaktorOder(2.0), 4.0 / 3.0, 1e-12);
    Talp().Platte.PlatteBx = 21.0;
    ASSERT_EQ(ZavPlotSystemMassstab(), 1);
    EXPECT_DOUBLE_EQ(SystemMassstabFaktorOder(2.0), 2.0);
    ResetTalpDaten();
    ZavSystemReset();
}

TEST(SkaliereGeometrie, ScalesPlateColumnAndPocketLengths) {
    ResetTalpDaten();
    TALP_DATEN& t = Talp();
    t.Platte.UmrissX = {0.0, 3.0};
    t.Platte.UmrissY = {0.0, 2.0};
    const double h = t.Platte.PlatteH, k = t.Koecher.KoecherHoehe, s = t.Stuetze.StuetzeX;
    SkaliereGeometrie(100.0);
    EXPECT_DOUBLE_EQ(t.Platte.PlatteH, h * 100.0);
    EXPECT_DOUBLE_EQ(t.Koecher.KoecherHoehe, k * 100.0);
    EXPECT_DOUBLE_EQ(t.Stuetze.StuetzeX, s * 100.0);
    EXPECT_DOUBLE_EQ(t.Platte.UmrissX[1], 300.0);
    SkaliereGeometrie(0.01);
    EXPECT_NEAR(t.Platte.PlatteH, h, 1e-12);
    ResetTalpDaten();
}

}  // namespace
