// Tests of the bending design of the footing plate: required amounts and default bars, failed
// designs, the old code's global safety, the Heft 240 strips and the top bars of lifting regions.
#include "foundation/rechnung/fundbieg.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/modell/projektdaten.h"
#include "platform/cp850.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"
#include "werkstoffe/stbmaterial.h"

namespace {

class Biegung : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        InitPARAM(&Talp().Param);
        InitPLATTE(&Talp().Platte);
        SetPlattenUmriss(&Talp().Platte);
        Talp().Param.InteraktiveBewehrungswahl = 0;
        lk.Stuetzenlast = {900.0, 0.0, 0.0, 0.0, 0.0, 1.5, 1.5, 0.8};
    }
    std::string rechnen(PLATTENBEWEHRUNG* erg, double g = 0.0) {
        return talp::test::writtenBy(
            [&](std::FILE* f) { EXPECT_EQ(BiegeBemRechteck(f, 1, &lk, g, 0.0, 1.1, erg), 0); });
    }
    // DIN 1045 (7.88) with B 25 and BSt 500 S.
    void alteNorm() {
        Talp().Param.NormBeton = 0;
        InitSTB_MATERIAL(&Talp().Platte.Material, 0);
    }
    static bool enthaelt(const std::string& l, const char* text) { return l.find(text) != std::string::npos; }
    LK lk;
};

TEST_F(Biegung, WithoutChoiceTheRequiredAmountsAndDefaultDiametersGoToTheResult) {
    Talp().Platte.Mindestbewehrung = 0;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_EQ(erg.Status, 1);
    EXPECT_GT(erg.UntenX, 0.0);
    EXPECT_GT(erg.UntenY, 0.0);
    EXPECT_DOUBLE_EQ(erg.ObenX, 0.0);
    EXPECT_DOUBLE_EQ(erg.DmUntenX, 0.01);
    EXPECT_DOUBLE_EQ(erg.DmObenY, 0.01);
    // 100 kN/m² over 1.5 m of a 3 m wide plate, less 900 * 0.125 * 0.4 under the column.
    EXPECT_NE(l.find("292.50"), std::string::npos);
    EXPECT_NE(l.find("ausgerundetes Moment unter Stützenmittelpunkt"), std::string::npos);
    EXPECT_EQ(l.find("Gewählte Bewehrung"), std::string::npos);
}

// The rounded moment at the centre line is the column's under a single footing and the wall's
// under a strip footing.
TEST_F(Biegung, TheRoundedMomentNamesTheColumnOrTheWall) {
    for (const auto& [typ, text] : {std::pair<int, const char*>{0, "ausgerundetes Moment unter Stützenmittelpunkt"},
                                    std::pair<int, const char*>{1, "ausgerundetes Moment unter Wandmitte"}}) {
        Talp().Param.Fundamenttyp = typ;
        Talp().Platte.Mindestbewehrung = 0;
        PLATTENBEWEHRUNG erg;
        const std::string l = rechnen(&erg);
        EXPECT_NE(l.find(text), std::string::npos) << typ;
        EXPECT_EQ(l.find(typ == 0 ? "unter Wandmitte" : "Stützenmittelpunkt"), std::string::npos) << typ;
    }
}

TEST_F(Biegung, SectionsAtTheFacesAreNotRounded) {
    PLATTE& p = Talp().Platte;
    p.SchnittLage = 1;
    p.Mindestbewehrung = 0;
    p.Schnitte[0].y = 1.7;
    p.Schnitte[1].x = 1.7;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_NE(l.find("253.50"), std::string::npos);  // 100 * 3.0 * 1.3² / 2
    EXPECT_EQ(l.find("ausgerundetes Moment"), std::string::npos);
}

TEST_F(Biegung, NoEquilibriumMakesTheDesignImpossible) {
    lk.Stuetzenlast.My = -900.0 * 2.0;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_EQ(erg.Status, 0);
    EXPECT_NE(l.find("Eine Biegebemessung ist nicht möglich."), std::string::npos);
    EXPECT_EQ(ZavListeAnzahl(1), 1);
    // The moment table shows the collective's moments as not determined.
    EXPECT_NE(l.find("n.e."), std::string::npos);
}

// The cracking moment M_cr = f_ctm b h^2/6 takes the plate's width across the bars: b_y for the bars
// in x (sections along y), b_x for those in y; the label names the width the value holds.
TEST_F(Biegung, TheCrackingMomentNamesTheWidthAcrossTheBars) {
    Talp().Platte.Mindestbewehrung = 1;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    const std::size_t x = l.find("Längsbewehrung in x-Richtung"), y = l.find("Längsbewehrung in y-Richtung");
    ASSERT_NE(x, std::string::npos);
    ASSERT_NE(y, std::string::npos);
    const std::size_t mx = l.find("M╬\\cr╬r = f╬\\ctm╬r╬/.╬rb╬\\y╬r╬/.╬rh╬/2╬r/6", x);
    const std::size_t my = l.find("M╬\\cr╬r = f╬\\ctm╬r╬/.╬rb╬\\x╬r╬/.╬rh╬/2╬r/6", y);
    EXPECT_TRUE(mx != std::string::npos && mx < y) << l;
    EXPECT_NE(my, std::string::npos) << l;
}

// With the choice on, a design that fails clears the bending positions: what a run before chose
// (2.0 cm² bottom in x, say) is no offer of this one.
TEST_F(Biegung, AFailedDesignClearsWhatItChose) {
    Talp().Param.InteraktiveBewehrungswahl = 1;
    BEWEHRUNGSWAHL& w = Talp().Bewehrungswahl;
    for (BEWWAHLPOS* p : {&w.ObenX, &w.ObenY, &w.UntenX, &w.UntenY, &w.StreifenX[0], &w.StreifenY[7]}) {
        p->as_erf = 2.0e-4;
        p->as_vorh = 2.26e-4;
    }
    lk.Stuetzenlast.My = -900.0 * 2.0;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_EQ(erg.Status, 0);
    EXPECT_NE(l.find("Eine Biegebemessung ist nicht möglich."), std::string::npos);
    for (const BEWWAHLPOS* p : {&w.ObenX, &w.ObenY, &w.UntenX, &w.UntenY, &w.StreifenX[0], &w.StreifenY[7]})
        EXPECT_EQ(BEWWAHLPOS_AsErfLeer(p), 1) << p->name;
}

// A plate far too thin for its moment: N = 900 kN on 3.0 x 3.0 m gives M = 292.5 kNm at the column
// (see above); 0.12 m thick, d = 0.07 m: mu_Eds = 0.2925/(3.0*0.07^2*14.17) = 1.40, far beyond the
// 0.37 a singly reinforced section reaches at the yield strain, and the top bars, 0.05 m below the
// top, lie only 0.02 m above the bottom bars.  The section design finds no strain state: the design fails, it does not
// turn into a collective without steel, and the failure reaches the summary.
TEST_F(Biegung, ASectionThatCannotCarryTheMomentIsAFailedDesign) {
    PLATTE& p = Talp().Platte;
    p.PlatteH = 0.12;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_NE(l.find("Der Querschnitt kann das Moment nicht aufnehmen (LK 1)."), std::string::npos) << l;
    EXPECT_EQ(ZavListeAnzahl(1), 2);
    // Only the minimum moment was designed; it is not presented as the plate's design.
    EXPECT_EQ(l.find("Bemessung für LK 1:"), std::string::npos) << l;
}

TEST_F(Biegung, Heft240StripsGetTheirLabels) {
    Talp().Platte.Verteilung = 1;
    PLATTENBEWEHRUNG erg;
    rechnen(&erg);
    EXPECT_EQ(Talp().Bewehrungswahl.StreifenXAnzahl, 8);
    EXPECT_EQ(Talp().Bewehrungswahl.StreifenX[0].name, "y =   0.0 cm  bis  y =  37.5 cm");
}

// DIN 1045 (7.88), 17.2: the service moment is designed with the global safety gamma = 1.75 (the
// steel strain is 5 per mille >= 3 per mille), beta_R = 17.5 MN/m2 (B 25) on the
// parabola-rectangle, beta_S = 500 MN/m2.
// Centric N = 900 kN on 3.0 x 3.0 m: sigma = 100 kN/m2, moment at the column centre of the whole
// width M = 100 * 3.0 * 1.5^2 / 2 - 900 * 0.125 * 0.4 = 292.5 kNm, M_u = 1.75 * 292.5 = 511.9 kNm.
//   x bars, d = 0.80 - 0.05 = 0.75 m, b = 3.0 m: eps_b = 0.459 per mille at eps_s = 5 per mille,
//   alpha_R = eps_b/2 - eps_b^2/12 = 0.2121, k_a = (8 - eps_b)/(4 (6 - eps_b)) = 0.3402,
//   x = eps_b/(eps_b + 5) d = 0.0631 m, D = 0.2121 * 0.0631 * 3.0 * 17500 = 702.6 kN,
//   z = d - k_a x = 0.7285 m (D z = 511.9 kNm), A_s = D/beta_S = 14.05 cm2.
//   y bars, d = 0.74 m: the same way A_s = 14.25 cm2.
// Without the safety factor the same section gets about 8 cm2.
TEST_F(Biegung, TheOldCodeDesignsTheServiceMomentWithItsGlobalSafety) {
    alteNorm();
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_EQ(erg.Status, 1);
    EXPECT_NEAR(erg.UntenX * 1e4, 14.05, 0.02);
    EXPECT_NEAR(erg.UntenY * 1e4, 14.25, 0.02);
    EXPECT_NEAR(erg.ObenX, 0.0, 1e-9);
    EXPECT_TRUE(enthaelt(l, "erf A╬\\s,u╬r╬b = 14.2 cm"));  // the y bars
}

// The uniform bottom block with a basic reinforcement (choice on, old code for the hand values
// above: erf A_s,u,y = 14.25 cm2).
//   a_s0 = 1.0 cm2/m: vorh A_s0 = 1.0 * 3.0 = 3.0 cm2, erf dA_s = 14.25 - 3.0 = 11.25 cm2.
//   a_s0 = 10.0 cm2/m: vorh A_s0 = 30.0 cm2 > 14.25 cm2, no further bars.
TEST_F(Biegung, TheUniformBlockWeighsTheBasicReinforcement) {
    alteNorm();
    Talp().Param.InteraktiveBewehrungswahl = 1;
    struct Fall {
        double as0;
        const char* zeile;
    } faelle[] = {
        {1.0e-4, "vorh A╬\\s0╬r = a╬\\s0╬r╬/.╬rb╬\\x╬r = 3.0 cm╬/2"},
        {1.0e-4,
         "erf \xA3"
         "A╬\\s╬r = erf A╬\\s╬r - vorh A╬\\s0╬r = 11.2 cm╬/2"},
        {10.0e-4,
         "vorh A╬\\s0╬r = a╬\\s0╬r╬/.╬rb╬\\x╬r = 30.0 cm╬/2╬r > 14.2 cm╬/2╬r  ╬b\x88 keine weitere "
         "Bewehrung erforderlich."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Talp().Platte.GrundbewehrungX = Talp().Platte.GrundbewehrungY = f.as0;
        Talp().Bewehrungswahl = BEWEHRUNGSWAHL{};
        PLATTENBEWEHRUNG erg;
        const std::string l = rechnen(&erg);
        EXPECT_TRUE(enthaelt(l, f.zeile));
        EXPECT_TRUE(enthaelt(l, "Gewählte Bewehrung in x-Richtung"));
    }
}

// A basic reinforcement within 0.005 cm² short of the required amount needs no further bars (the
// decision is taken to 0.01 cm²).  Under N = 900.7 kN the required area is 14.0535 cm² (the basic
// amount from which on no bars are added is 14.0485 cm², 0.005 cm² below it); a_s0 = 14.049/3 =
// 4.683 cm²/m gives vorh A_s0 = 14.049 cm².  To one decimal the line would read 14.0 against 14.1
// under "no further bars"; with two decimals both are 14.05.
TEST_F(Biegung, TheBasicReinforcementLineShowsAsMuchAsItStates) {
    alteNorm();
    Talp().Param.InteraktiveBewehrungswahl = 1;
    lk.Stuetzenlast.N = 900.7;
    Talp().Platte.GrundbewehrungX = Talp().Platte.GrundbewehrungY = 14.049e-4 / 3.0;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_TRUE(enthaelt(l, "vorh A╬\\s0╬r = a╬\\s0╬r╬/.╬rb╬\\x╬r = 14.05 cm╬/2╬r = 14.05 cm╬/2╬r  ╬b"));
    EXPECT_FALSE(enthaelt(l, "14.0 cm╬/2╬r = 14.1"));
}

// Heft 240, c/b = 0.4/3.0 = 0.133: shares of the eighths between the rows 0.1 and 0.2 of the
// table, edge 0.07 + 0.333 * 0.01 = 0.0733, second 0.10, third 0.14, centre 0.19 - 0.333 * 0.01 =
// 0.1867 (sum over both halves 1.0); eight strips of 3.0/8 = 37.5 cm.  The bars of the strips
// cover their share: in total at least the required amount.
TEST_F(Biegung, TheHeft240BlockListsTheStripsAndTheirTotal) {
    Talp().Param.InteraktiveBewehrungswahl = 1;
    Talp().Platte.Verteilung = 1;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    for (const char* s : {"╬bUnten╬r (Verteilung nach [", "Breite", "Verteilung", "erf A╬\\s", "gewählt", " 7.3 ",
                          " 18.7 ", " 37.5 ", "Vorhandene untere Bewehrung insgesamt: \xB2 A╬\\s╬r = "})
        EXPECT_TRUE(enthaelt(l, s)) << s;
    EXPECT_FALSE(enthaelt(l, "vorh A╬\\s0"));  // no basic reinforcement
    EXPECT_GE(erg.UntenX, 0.0);
}

// A plate part lifting off the soil (old code for the hand values).  N = 900 kN, M_y = -1350 kNm
// at the centre, g = 100 kN/m2: N = 900 + 100 * 9 = 1800 kN, e = 1350/1800 = 0.75 m > a/6:
// contact length 3 (1.5 - 0.75) = 2.25 m, the zero line x = 0.75 m from edge to edge.  The part
// x < 0.75 m carries only g: m_0 = 100 * 0.75^2 / 2 = 28.13 kNm/m about the zero line, which runs
// along y: the x bars carry it all (the y bars nothing).
// Top x bars, d = 0.75 m, M_u = 1.75 * 28.125 = 49.22 kNm/m: eps_b = 0.235 per mille,
// alpha_R = 0.1130, x = 0.0337 m, D = 66.63 kN, z = 0.7387 m, a_sx,o = 1.33 cm2/m;
// A_x = 1.333 * 3.0 = 4.0 cm2 (the design's strain iteration lands within 0.5 % of this at so
// small a concrete strain).
TEST_F(Biegung, LiftingPlatePartsGetTopBarsForTheMomentInTheZeroLine) {
    alteNorm();
    lk.Stuetzenlast.My = -1350.0;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg, 100.0);
    for (const char* s :
         {"Bewehrung infolge abhebender Plattenbereiche",
          "Bemessung der oberen Bewehrungslagen für das Moment in der Bodenpressungsnulllinie",
          "Transformation des Bemessungsmomentes auf die Bewehrungsrichtungen nach [",
          "Flächenlast aus Eigengewicht und Boden  g╬\\Ek╬r = 100.00 kN/m╬/2", "28.13", "75.0", "300.0", "2.250",
          "erforderliche Bewehrung (x-/y-Richtung): erf A╬\\so╬r = (erf a╬\\so╬r)╬\\max╬r╬/.╬rb = "
          "╬b4.0/0.0╬r cm╬/2╬r"})
        EXPECT_TRUE(enthaelt(l, s)) << s;
    EXPECT_NEAR(erg.ObenX * 1e4, 4.00, 0.02);
    EXPECT_NEAR(erg.ObenY, 0.0, 1e-9);
}

// The same lifting part on a 12 cm plate (DIN 1045-1): m_0 = 100 * 0.75^2/2 = 28.13 kNm/m on the top
// x bars at d = 0.12 - 0.05 = 0.07 m, mu_Eds = 0.02813/(1.0*0.07^2*14.17) = 0.41, beyond the 0.37 of a
// section at the yield strain, with the bottom bars 0.02 m from the top ones: the top design fails
// and says so, instead of "keine abhebenden Plattenbereiche vorhanden".
TEST_F(Biegung, ALiftingPartTheSectionCannotCarryIsAFailedDesign) {
    Talp().Platte.PlatteH = 0.12;
    lk.Stuetzenlast.My = -1350.0;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg, 100.0);
    EXPECT_TRUE(enthaelt(l, "Der Querschnitt kann das Moment in der Bodenpressungsnulllinie nicht aufnehmen (LK 1)."))
        << l;
    EXPECT_FALSE(enthaelt(l, "keine abhebenden Plattenbereiche vorhanden")) << l;
    bool genannt = false;
    for (int i = 0; i < ZavListeAnzahl(1); ++i)
        genannt = genannt || std::string(ZavListeEintrag(1, i)).find("abhebender Plattenbereiche") != std::string::npos;
    EXPECT_TRUE(genannt);
}

// Nothing lifts under a centric load: only the surface load and the conclusion; the top amounts
// stay as the direction designs left them.
TEST_F(Biegung, WithoutLiftingPartsOnlyTheConclusionIsWritten) {
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg, 20.0);
    EXPECT_TRUE(enthaelt(l, "keine abhebenden Plattenbereiche vorhanden, keine zusätzliche Bewehrung erforderlich."));
    EXPECT_FALSE(enthaelt(l, "A╬\\abhebend"));
    EXPECT_NEAR(erg.ObenX, 0.0, 1e-12);
    Talp().Platte.AbhebendeBereiche = 0;
    EXPECT_FALSE(enthaelt(rechnen(&erg, 20.0), "Bewehrung infolge abhebender Plattenbereiche"));
}

// A choice that follows the required area (automatik) chooses its bars for the area of this run,
// not the count of a run before with other loads.  DIN 1045-1, C25/30 (f_cd = 0.85 * 25/1.5 =
// 14.167 MN/m2, parabola-rectangle 2/3.5 per mille), BSt 500 S(A) (456.52 MN/m2 at the strain
// limit 25 per mille), bars in x at d = 0.80 - 0.05 = 0.75 m over b = 3.0 m, 12 mm (1.131 cm2).
//   N = 1800 kN: M = 200 * 3.0 * 1.5^2/2 - 1800 * 0.4/8 = 585.0 kNm; eps_c = 1.292 per mille at
//     eps_s = 25: alpha_R = eps_c/2 - eps_c^2/12 = 0.5069, k_a = (8 - eps_c)/(4 (6 - eps_c)) =
//     0.3562, x = 1.292/26.292 * 0.75 = 0.03685 m, F = 0.5069 * 0.03685 * 3.0 * 14167 = 793.9 kN,
//     z = 0.75 - 0.3562 * 0.03685 = 0.7369 m (F z = 585.0), A_s = 793.9/456.52 = 17.39 cm2:
//     17.39/1.131 = 15.4, 16 bars (18.10 cm2, 18.75 cm apart).
//   N = 2700 kN: M = 300 * 3.0 * 1.5^2/2 - 2700 * 0.4/8 = 877.5 kNm; eps_c = 1.665 per mille:
//     alpha_R = 0.6015, k_a = 0.3653, x = 0.04683 m, F = 0.6015 * 0.04683 * 3.0 * 14167 =
//     1197.3 kN, z = 0.7329 m (F z = 877.5), A_s = 1197.3/456.52 = 26.23 cm2: 23.2, 24 bars,
//     27.14 cm2.
// Before, the second run kept the 16 bars of the first (18.10 < 26.23 cm2, the summary saying the
// chosen bars fall short).  A count the user fixed stays, and the shortfall is named.
TEST_F(Biegung, AnAutomaticChoiceFollowsTheAreaOfThisRun) {
    Talp().Param.InteraktiveBewehrungswahl = 1;
    Talp().Platte.Mindestbewehrung = 0;
    Talp().Platte.AbhebendeBereiche = 0;
    const BEWWAHLPOS& u = Talp().Bewehrungswahl.UntenX;
    lk.Stuetzenlast.N = 1800.0;
    PLATTENBEWEHRUNG erg;
    rechnen(&erg);
    EXPECT_NEAR(u.as_erf * 1e4, 17.39, 0.01);
    EXPECT_EQ(u.anzahl, 16);
    lk.Stuetzenlast.N = 2700.0;
    PLATTENBEWEHRUNG erg2;
    rechnen(&erg2);
    EXPECT_NEAR(u.as_erf * 1e4, 26.23, 0.01);
    EXPECT_EQ(u.anzahl, 24);
    EXPECT_NEAR(u.as_vorh * 1e4, 27.14, 0.01);
    EXPECT_NEAR(erg2.UntenX * 1e4, 27.14, 0.01);
    EXPECT_EQ(ZavListeAnzahl(1), 0);
    // Fixed by the user: 16 bars stay, and the summary says they fall short.
    Talp().Bewehrungswahl.UntenX.automatik = 0;
    Talp().Bewehrungswahl.UntenX.anzahl = 16;
    PLATTENBEWEHRUNG erg3;
    rechnen(&erg3);
    EXPECT_EQ(u.anzahl, 16);
    EXPECT_NEAR(u.as_vorh * 1e4, 18.10, 0.01);
    ASSERT_EQ(ZavListeAnzahl(1), 1);
    EXPECT_NE(std::string(ZavListeEintrag(1, 0)).find("geringer als die erforderliche"), std::string::npos);
}

// DIN 1045-1 13.3.2 (1) (and DIN 1045 (7.88) 20.1.6.2): the main bars of a slab with h >= 250 mm
// stand at most 250 mm apart.  Bars by count over a width b stand b/n apart, so n >= b/s_max.
// The footing above with N = 900 kN: M = 292.5 kNm, A_s = 8.64 cm2 (eps_c = 0.865 per mille:
// alpha_R = 0.3701, x = 0.865/25.865 * 0.75 = 0.02508 m, F = 0.3701 * 0.02508 * 3.0 * 14167 =
// 394.6 kN, z = 0.7413 m, F z = 292.5, A_s = 394.6/456.52), by area 8 bars of 12 mm (9.05 cm2),
// 3.00/8 = 37.5 cm apart; the plate is 0.80 m thick, s_max = 25 cm: n = 3.00/0.25 = 12 bars,
// 13.57 cm2.  Before, the 8 bars were chosen.  Across the Heft 240 strips of 37.5 cm (c/b = 0.133,
// see above) each strip takes at least 37.5/25 = 1.5, 2 bars: the edge strip's share 0.0733 *
// 8.64 = 0.63 cm2 gave 1 bar.  A basic reinforcement is the plate's bottom mesh, the chosen bars
// are added to it: their count follows the area only.  A count the user fixed is named.
TEST_F(Biegung, BarsChosenByCountStandAtMostTheLargestSpacingApart) {
    Talp().Param.InteraktiveBewehrungswahl = 1;
    Talp().Platte.Mindestbewehrung = 0;
    Talp().Platte.AbhebendeBereiche = 0;
    const BEWWAHLPOS& u = Talp().Bewehrungswahl.UntenX;
    PLATTENBEWEHRUNG erg;
    rechnen(&erg);
    EXPECT_NEAR(u.as_erf * 1e4, 8.64, 0.01);
    EXPECT_EQ(u.anzahl, 12);
    EXPECT_NEAR(u.as_vorh * 1e4, 13.57, 0.01);
    EXPECT_NEAR(erg.UntenX * 1e4, 13.57, 0.01);
    EXPECT_EQ(ZavListeAnzahl(1), 0);
    // Fixed by the user at 8 bars: named, the list and the summary.
    Talp().Bewehrungswahl.UntenX.automatik = 0;
    Talp().Bewehrungswahl.UntenX.anzahl = 8;
    const std::string l2 = rechnen(&erg);
    EXPECT_EQ(u.anzahl, 8);
    EXPECT_TRUE(enthaelt(l2, "Stababstand der gewählten Biegebewehrung unten in x-Richtung größer als s╬\\max╬r."))
        << l2;
    ASSERT_EQ(ZavListeAnzahl(1), 1);
    EXPECT_NE(std::string(ZavListeEintrag(1, 0))
                  .find("(in x-Richtung gleichmäßig zu verteilen: 8 Stäbe auf 300.0 "
                        "cm) ist größer als 25.0 cm."),
              std::string::npos)
        << ZavListeEintrag(1, 0);
    // With a basic reinforcement the added bars follow the area: 8.64 - 1.0 * 3.0 = 5.64 cm2, 5 bars.
    Talp().Bewehrungswahl = BEWEHRUNGSWAHL{};
    Talp().Platte.GrundbewehrungX = Talp().Platte.GrundbewehrungY = 1.0e-4;
    rechnen(&erg);
    EXPECT_EQ(u.anzahl, 5);
    // The Heft 240 strips without basic reinforcement.
    Talp().Bewehrungswahl = BEWEHRUNGSWAHL{};
    Talp().Platte.GrundbewehrungX = Talp().Platte.GrundbewehrungY = 0.0;
    Talp().Platte.Verteilung = 1;
    rechnen(&erg);
    ASSERT_EQ(Talp().Bewehrungswahl.StreifenXAnzahl, 8);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Talp().Bewehrungswahl.StreifenX[k].anzahl, 2) << k;
}

// Edge distances of the bars that leave no section in the plate: a negative one puts the bars
// outside the concrete (d = 0.80 + 0.05 = 0.85 m > h, designed before as if the lever arm were
// that long: 21.85 cm2 in x, success), a zero one on its face, and top and bottom distances that
// together reach the depth put the top bars at or below the bottom ones (h = 0.08 m with 0.05 +
// 0.05 m, designed before: 7.23 cm2 at d = 0.03 m).  The plate sheet refuses them; from an input
// file the design names them and is not done.
TEST_F(Biegung, EdgeDistancesOutsideThePlateLeaveNoSectionToDesign) {
    Talp().Platte.Mindestbewehrung = 0;
    struct Fall {
        double h, oben, unten;
        const char* zeile;
    } faelle[] = {
        {0.80, 0.05, -0.05, "in x-Richtung h╬\\so╬r/h╬\\su╬r = 5.0/-5.0 cm unzulässig bei der Plattenhöhe h = 80.0 cm"},
        {0.80, 0.0, 0.05, "in x-Richtung h╬\\so╬r/h╬\\su╬r = 0.0/5.0 cm unzulässig"},
        {0.08, 0.05, 0.05, "in x-Richtung h╬\\so╬r/h╬\\su╬r = 5.0/5.0 cm unzulässig bei der Plattenhöhe h = 8.0 cm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        SetUp();
        Talp().Platte.Mindestbewehrung = 0;
        Talp().Platte.PlatteH = f.h;
        Talp().Platte.RandXOben = f.oben;
        Talp().Platte.RandXUnten = f.unten;
        PLATTENBEWEHRUNG erg;
        const std::string l = rechnen(&erg);
        EXPECT_EQ(erg.Status, 0);
        EXPECT_TRUE(enthaelt(l, f.zeile)) << l;
        EXPECT_TRUE(enthaelt(l, "Eine Biegebemessung ist nicht möglich."));
        EXPECT_FALSE(enthaelt(l, "Momente in den Bemessungsschnitten"));
        ASSERT_EQ(ZavListeAnzahl(1), 1);
        EXPECT_STREQ(ZavListeEintrag(1, 0), "Biegebemessung konnte nicht geführt werden.");
    }
    // The y distances as well; edge distances inside the plate are designed.
    Talp().Platte.PlatteH = 0.80;
    Talp().Platte.RandXOben = Talp().Platte.RandXUnten = 0.05;
    Talp().Platte.RandYUnten = 0.80;
    PLATTENBEWEHRUNG erg;
    EXPECT_TRUE(enthaelt(rechnen(&erg), "in y-Richtung h╬\\so╬r/h╬\\su╬r = 6.0/80.0 cm unzulässig"));
    EXPECT_EQ(erg.Status, 0);
    Talp().Platte.RandYUnten = 0.06;
    PLATTENBEWEHRUNG erg2;
    rechnen(&erg2);
    EXPECT_EQ(erg2.Status, 1);
}

// The bottom reinforcement inside the column strip that the punching check counts, with the Heft
// 240 strips of the footing above (x bars: A_s = 8.64 cm2, eighths of 37.5 cm with the shares
// 0.0733, 0.10, 0.14, 0.1867 from the edge; 2 bars of 12 mm each, 2.26 cm2).  The column strip
// reaches a = 1.1 m beyond the column's faces: 1.5 -/+ (0.2 + 1.1) = 0.2 .. 2.8 m, the two edge
// strips lie (0.375 - 0.2)/0.375 = 0.467 inside it, the six others wholly.
//   Choice on: round(0.467 * 2) = 1 bar in each edge strip, 2 in each other: 14 bars, 15.83 cm2.
//   Choice off: the required areas by their share in the strip, 8.64 * (2 * 0.467 * 0.0733 + 2 *
//   (0.10 + 0.14 + 0.1867)) = 8.64 * 0.9218 = 7.96 cm2.
TEST_F(Biegung, TheColumnStripCountsTheBarsAndSharesInsideIt) {
    Talp().Platte.Mindestbewehrung = 0;
    Talp().Platte.Verteilung = 1;
    for (const auto& [wahl, soll] : {std::pair<int, double>{1, 15.83}, std::pair<int, double>{0, 7.96}}) {
        SCOPED_TRACE(wahl);
        Talp().Param.InteraktiveBewehrungswahl = wahl;
        Talp().Bewehrungswahl = BEWEHRUNGSWAHL{};
        PLATTENBEWEHRUNG erg;
        rechnen(&erg);
        EXPECT_NEAR(erg.StreifenX * 1e4, soll, 0.006);
    }
}

// DIN 1045-1 13.1.1 (1): the reinforcement for ductile behaviour is designed for the cracking
// moment at the face the loads put in tension.  A tension column held down by the plate's weight
// and its cover: N = -200 kN, g = 50 kN/m2 on 3.0 x 3.0 m, soil pressure (9 * 50 - 200)/9 =
// 27.78 kN/m2 against the load of 50: the moment at the centre (no rounding under a pulling
// column) is -22.22 * 3.0 * 1.5^2/2 = -75.0 kNm, the top in tension.
//   Design: top x bars at d = 0.80 - 0.05 = 0.75 m (eps_c = 0.415 per mille at 25: alpha_R =
//   0.1931, x = 0.01227 m, F = 100.6 kN, z = 0.7458 m) A_s,o = 100.6/456.52 = 2.20 cm2.
//   Cracking moment: f_ctm = 2.6 MN/m2 (C25/30), M_cr = 2600 * 3.0 * 0.80^2/6 = 832.0 kNm:
//   eps_c = 1.609 per mille, alpha_R = 0.5886, k_a = 0.3639, x = 0.04534 m, F = 1134.2 kN,
//   z = 0.7335 m (F z = 832.0), A_s = 1134.2/456.52 = 24.85 cm2 in x; in y (d = 0.74 m) 25.19 cm2.
// Before, the minimum went only to the bottom, never in tension here, and the top kept 2.20 cm2.
// The bottom keeps its minimum.
TEST_F(Biegung, TheMinimumReinforcementGoesToTheFaceInTension) {
    lk.Stuetzenlast.N = -200.0;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg, 50.0);
    EXPECT_NEAR(erg.ObenX * 1e4, 24.85, 0.02);
    EXPECT_NEAR(erg.ObenY * 1e4, 25.19, 0.02);
    EXPECT_NEAR(erg.UntenX * 1e4, 24.85, 0.02);
    EXPECT_NEAR(erg.UntenY * 1e4, 25.19, 0.02);
    EXPECT_TRUE(enthaelt(l, "-75.00")) << l;
    EXPECT_TRUE(enthaelt(l, "╬bBemessung für Mindestbemessungsmoment (oben):╬r")) << l;
    EXPECT_TRUE(enthaelt(l, "M╬\\cr╬r = f╬\\ctm╬r╬/.╬rb╬\\y╬r╬/.╬rh╬/2╬r/6 = ╬b832.0╬r kNm")) << l;
    // Without the minimum the top takes the design moment.
    Talp().Platte.Mindestbewehrung = 0;
    PLATTENBEWEHRUNG erg2;
    rechnen(&erg2, 50.0);
    EXPECT_NEAR(erg2.ObenX * 1e4, 2.20, 0.04);
}

// DIN 1045-1 12.2 (1): the clear spacing of parallel bars is at least d_s and 20 mm.  A strip
// 2.20 m wide, 0.45 m thick (d = 0.45 - 0.06 = 0.39 m), wall 0.30 m in the middle, n = 2400 kN/m:
// sigma = 2400/2.20 = 1090.9 kN/m2, at the wall's face m = 1090.9 * 0.95^2/2 = 492.3 kNm/m.
// mu_Eds = 0.4923/(0.39^2 * 14.167) = 0.228: eps_c = 3.5 per mille, eps_s = 7.217 per mille,
// x = 3.5/10.717 * 0.39 = 0.1274 m, F = 0.8095 * 0.1274 * 14167 = 1460.7 kN, z = 0.39 - 0.416 *
// 0.1274 = 0.3370 m (F z = 492.3), sigma_s = 434.78 + 21.74 * 5.043/22.826 = 439.58 MN/m2,
// a_s = 33.23 cm2/m.  Bars of 12 mm: 1.131/33.23 = 3.40 cm, chosen 3.0 cm (37.70 cm2/m), clear
// 3.0 - 1.2 = 1.8 cm < 2.0 cm: named (before, not).  Bars of 16 mm: 2.011/33.23 = 6.05 cm, 6.0 cm,
// clear 4.4 cm.
TEST_F(Biegung, BarsCloserThanTheirClearSpacingAllowsAreNamed) {
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = 1;
    t.Param.InteraktiveBewehrungswahl = 1;
    PLATTE& p = t.Platte;
    p.Mindestbewehrung = 0;
    p.AbhebendeBereiche = 0;
    p.PlatteH = 0.45;
    p.PlatteBx = 1.0;
    p.PlatteBy = 2.2;
    SetPlattenUmriss(&p);
    p.SchnittLage = 1;
    p.Schnitte = {BIEGESCHNITT{0.5, 1.25, 0.3, 0.0, 1}};
    t.Stuetze.StuetzeX = 0.5;
    t.Stuetze.StuetzeY = 1.1;
    t.Stuetze.StuetzeBx = 1.0;
    t.Stuetze.StuetzeBy = 0.3;
    lk.Stuetzenlast = {2400.0, 0.0, 0.0, 0.0, 0.0, 0.5, 1.1, 0.45};
    const BEWWAHLPOS& u = t.Bewehrungswahl.UntenY;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_NEAR(u.as_erf * 1e4, 33.23, 0.02);
    EXPECT_NEAR(u.abstand, 0.030, 1e-9);
    EXPECT_TRUE(enthaelt(l, "Lichter Stababstand der gewählten Biegebewehrung unten in y-Richtung kleiner als")) << l;
    bool genannt = false;
    for (int i = 0; i < ZavListeAnzahl(1); ++i)
        genannt = genannt || std::string(ZavListeEintrag(1, i)) ==
                                 "Der lichte Stababstand der gewählten Biegebewehrung unten in y-Richtung (senkrecht "
                                 "zur Wand einzulegen: 1.8 cm) ist kleiner als 2.0 cm.";
    EXPECT_TRUE(genannt);
    t.Bewehrungswahl = BEWEHRUNGSWAHL{};
    t.Bewehrungswahl.UntenY.dm_index = 5;  // 16 mm
    PLATTENBEWEHRUNG erg2;
    EXPECT_FALSE(enthaelt(rechnen(&erg2), "Lichter Stababstand"));
    EXPECT_NEAR(u.abstand, 0.060, 1e-9);
}

}  // namespace
