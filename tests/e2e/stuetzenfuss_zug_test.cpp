// The steel column base POS4 of the examples with its column in tension (a tie-down column under
// wind), calculated from its input file into a finished list, and the numbers a checking engineer
// recomputes by hand.
//
// POS4: column HE 240 B in the middle of the base plate 450 x 450 x 60 mm of S235, four anchors
// M22 of S235 without shaft (A_Sp = 3.03 cm²) at x, y = ±165 mm, i.e. 60 mm from the plate's
// edges, spring c = E A/l = 21000 3.03/45 = 1414 kN/cm; the plate on the footing 2.20 x 2.20 x
// 0.60 m of C25/30; γ_M = 1.1, γ_μ = 1.2.  Its four load cases are replaced: every one pulls
// (G N = -40, Q N = -20, S N = -10, wind N = -20 with H_x = 6 kN and M_y = 10 kNm), or the
// permanent and imposed loads press and the wind pulls.  The collectives are those of the example
// (LK 1 = Lf1, LK 9 = Lf1 + 0.6 1.5 Lf4, LK 11 = Lf1 + 1.5 Lf2 + 0.6 1.5 Lf4, LK 31 = Lf1 +
// 1.5 Lf4, ...), the moments increased by 10 % (M_y,d = 1.1 0.9 10 = 9.90 kNm in LK 9 and 11).
//
// Anchor resistance (DIN 18800-1, element 804), the same in every case: Z_R,d = min(A_Sp f_y,b,k/
// (1.1 γ_M); A_Sp f_u,b,k/(1.25 γ_M)) = min(3.03 24/1.21; 3.03 36/1.375) = min(60.10; 79.33) =
// 60.10 kN.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "fempl/femplabf.h"
#include "fempl/femplerg.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "listensatz/zavrender.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "steel/profilgen.h"
#include "stuetzenfuss/fussberechnung.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/e2e/stuetzenfussrechnung.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

// The load values of the four load cases: N, H_x, M_y (kN, kNm).
struct Lasten {
    double N[4], Hx4, My4;
};

const Lasten kAlleZiehen{{-40.0, -20.0, -10.0, -20.0}, 6.0, 10.0};

class StuetzenfussZug : public talp::test::Stuetzenfussrechnung {
protected:
    // POS4 with the loads `l` written into the test's folder, then calculated into its list;
    // `vorher` may change the component after it was read.
    void rechne(const Lasten& l, const std::function<void()>& vorher = nullptr) {
        std::string inp = beispielEingabe();
        const char* alt[4] = {
            "6 420.0000 0.0000 0.0000 0.0000 0.0000 0.0000", "6 260.0000 0.0000 0.0000 0.0000 0.0000 0.0000",
            "6 110.0000 0.0000 0.0000 0.0000 0.0000 0.0000", "6 -35.0000 30.0000 0.0000 0.0000 45.0000 0.0000"};
        for (int i = 0; i < 4; ++i) {
            const std::size_t p = inp.find(alt[i]);
            ASSERT_NE(p, std::string::npos) << alt[i];
            char neu[96];
            std::snprintf(neu, sizeof neu, "6 %.4f %.4f 0.0000 0.0000 %.4f 0.0000", l.N[i], i == 3 ? l.Hx4 : 0.0,
                          i == 3 ? l.My4 : 0.0);
            inp.replace(p, std::string(alt[i]).size(), neu);
        }
        rechneEingabe(inp, vorher, nullptr);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(finde("Fehler bei der FE"), std::string::npos) << text;
        ASSERT_NE(finde("Ankerzugkräfte"), std::string::npos) << text;
    }
};

// Every load case pulls.
//   LK 1, N = -40 kN centric: the plate lifts off, the four anchors symmetric about the column
//   share it, Z = 40/4 = 10.00 kN each, U = 10/60.10 = 0.17; no concrete pressure.
//   LK 11, N = -88 kN, M_y = 9.90 kNm: e = 990/88 = 11.25 cm < 16.5 cm, every anchor pulls and the
//   group is statically determinate, Z = 88/4 -+ 990/(2 33) = 22.00 -+ 15.00 = 7.00 and 37.00 kN
//   (anchors 1, 3 and 2, 4); the solver puts each line load of the column on 20 points, whose
//   moment is that of the line to 0.1 %: 0.02 kN.
//   LK 9, N = -58 kN, M_y = 9.90 kNm: 58/4 - 990/66 = -0.50 < 0, the near anchors would have to
//   press: the plate tips about its edge, 6 cm beyond the near anchors and 39 cm from the far ones.
//   Moments about the edge: sum Z d = M + N 22.5 cm = 990 + 58 22.5 = 2295 kNcm.  A rigid plate
//   turning about the edge: Z = k θ d, 2 k θ (6² + 39²) = 2295, Z_near = 4.42, Z_far = 28.74; the
//   plate bends and lifts less at the near row (down to Z_near = 0: Z_far = 2295/78 = 29.42), and
//   the contact a strip wide (up to 1.5 cm, one element, in from the edge) shortens the arms (Z_near
//   = 0: Z_far = (2295 - 58 1.5)/(2 37.5) = 29.44).  So Z_far = 28.74 ... 29.44, Z_near = 0 ... 4.42.
//   Sum V: the joint carries N_c = 2 (Z_near + Z_far) - 58 > 0, which the sliding table lists.
TEST_F(StuetzenfussZug, AnchorsCarryTheTensionAndThePlateTipsAboutItsEdge) {
    rechne(kAlleZiehen);
    const std::vector<double> lk1 = zeile("Ankerzugkräfte", 1);
    ASSERT_EQ(lk1.size(), 6u);
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(lk1[j], 10.00, 0.005) << j;
    EXPECT_NEAR(lk1[4], 60.10, 0.005);
    EXPECT_NEAR(lk1[5], 0.17, 0.005);
    const std::vector<double> lk11 = zeile("Ankerzugkräfte", 11);
    ASSERT_EQ(lk11.size(), 6u);
    EXPECT_NEAR(lk11[0], 7.00, 0.02);
    EXPECT_NEAR(lk11[2], 7.00, 0.02);
    EXPECT_NEAR(lk11[1], 37.00, 0.02);
    EXPECT_NEAR(lk11[3], 37.00, 0.02);
    const std::vector<double> lk9 = zeile("Ankerzugkräfte", 9);
    ASSERT_EQ(lk9.size(), 6u);
    EXPECT_NEAR(lk9[0], lk9[2], 0.005);
    EXPECT_NEAR(lk9[1], lk9[3], 0.005);
    EXPECT_GE(lk9[1], 28.74 - 0.005);
    EXPECT_LE(lk9[1], 29.44 + 0.005);
    EXPECT_GE(lk9[0], 0.0);
    EXPECT_LE(lk9[0], 4.42 + 0.005);
    const std::vector<double> gleiten9 = zeile("Nachweis gegen Gleiten der Fußplatte", 9);
    ASSERT_EQ(gleiten9.size(), 4u);
    EXPECT_NEAR(gleiten9[1], 2 * (lk9[0] + lk9[1]) - 58.0, 0.03);
    EXPECT_GT(gleiten9[1], 0.0);
    // The contact of LK 9 carries that force: A_Druck σ_c,m = N_c.
    const std::vector<double> beton9 = zeile("Betonpressung unter der Fußplatte", 9);
    ASSERT_EQ(beton9.size(), 7u);
    EXPECT_GT(beton9[1], 0.0);
    EXPECT_NEAR(beton9[1] * beton9[3], gleiten9[1], 0.01 * beton9[1] + 0.03);
}

// The same plate, LK 9 alone, on the solver: the contact resultant and the anchor forces balance
// the column's loads.  Sum V: C = sum Z + N (N = -58 pulls).  Sum M about the contact resultant
// x_C (plate frame, the column at 22.5 cm): sum Z_j (x_j - x_C) + N (22.5 - x_C) = ±M = ±990 kNcm.
// The pressures are element values at the element centres, 0.75 cm from the nodes that bear:
// C 0.75 of the moment, under 1 %.
TEST_F(StuetzenfussZug, TheContactAndTheAnchorsBalanceTheTippingColumn) {
    rechne(kAlleZiehen);
    FussPlatteBlockAusFundament(&StahlFussPlatteTalpa(), 2.2, 2.2, 0.6, 0.0, 0.0, &Talp().Platte.Material);
    const double gM[5] = {1.1, 1.0, 1.0, 1.0, 1.0}, gC[5] = {1.5, 1.3, 1.5, 1.5, 1.0},
                 gMu[5] = {1.2, 1.0, 1.0, 1.0, 1.0};
    FUSSPLATTE_LASTGRUPPE g;
    g.lk.push_back({9, 0, -58.0, 5.4, 0.0, 0.0, 9.9});
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, gM, gC, gMu, g), 0);
    const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    double C = 0, Cx = 0;
    std::vector<FemPlElementWerte> elemente;  // as the solver gave them, not smoothed
    ASSERT_GT(FemPlElementErgebnisse(0, &elemente), 0);
    for (const FemPlElementWerte& w : elemente) {
        EXPECT_GE(w.sb, 0.0);
        const double kraft = w.sb * FemPlAktuellesNetz().dx * FemPlAktuellesNetz().dy;
        C += kraft;
        Cx += kraft * w.x;
    }
    ASSERT_GT(C, 1.0);
    const double xC = Cx / C;
    double zug = 0, moment = 0;
    for (int j = 0; j < f.Ankerzahl; ++j) {
        const double x = 0.1 * f.bx / 2.0 + 0.1 * f.Anker[j].x;
        zug += -r.Zd[j];
        moment += -r.Zd[j] * (x - xC);
    }
    EXPECT_NEAR(C, zug - 58.0, 0.01);
    EXPECT_NEAR(r.Nc, C, 0.01);
    moment += -58.0 * (22.5 - xC);
    EXPECT_NEAR(std::fabs(moment), 990.0, 0.01 * 990.0) << "x_C = " << xC;
    // The contact lies at the pressed edge, beyond the near anchors (6 cm in from the edge).
    EXPECT_TRUE(xC < 6.0 || xC > 39.0) << xC;
}

// Plate, welds and concrete for the collectives in tension.
//   Welds: the whole tension goes through them; LK 1, N = -40 kN on the welds of the HE 240 B
//   (b = 24, t = 1.7, s = 1.0, r = 2.1 cm): flanges a = 8 mm over 2 (2 (24 + 1.7) - 1.0 - 2 2.1) =
//   2 46.2 = 92.4 cm, web a = 5 mm (element (519), Anmerkung 1) over 2 (24 - 2 1.7 - 2 2.1) = 32.8 cm:
//   A_w = 92.4 0.8 + 32.8 0.5 = 90.32 cm², σ_w = 40/90.32 = 0.44 kN/cm² in both.
//   Concrete: the collectives whose plate hangs on its anchors (LK 1, 11) have no pressure, the
//   section says so; a tipping one (LK 9) presses.
TEST_F(StuetzenfussZug, WeldsTakeTheWholeTensionAndTheConcreteOnlyWhereThePlateBears) {
    rechne(kAlleZiehen);
    EXPECT_TRUE(hat("Die Normalkraft (Zug) wird vollständig durch die Schweißnaht übertragen."));
    const std::vector<double> steg1 = zeile("Stegnaht", 1), flansch1 = zeile("Flanschnaht", 1);
    ASSERT_EQ(steg1.size(), 6u);
    ASSERT_EQ(flansch1.size(), 6u);
    EXPECT_EQ(steg1[0], 5.0);
    EXPECT_EQ(flansch1[0], 8.0);
    EXPECT_NEAR(steg1[1], 0.44, 0.005);
    EXPECT_NEAR(flansch1[1], 0.44, 0.005);
    // The plate's bending from the plate model, with its check, for every collective.
    const std::string platte = abschnitt("Spannungen und Ausnutzungen", "Betonpressung unter der Fußplatte");
    for (int lk = 1; lk <= 38; ++lk) {
        const std::vector<double> z = zeile("Spannungen und Ausnutzungen", lk);
        ASSERT_EQ(z.size(), 5u) << lk;
        EXPECT_GT(z[2], 0.0) << lk;
        EXPECT_NEAR(z[4], z[2] / z[3], 0.006) << lk;
    }
    const std::vector<double> beton1 = zeile("Betonpressung unter der Fußplatte", 1);
    ASSERT_EQ(beton1.size(), 7u);
    EXPECT_EQ(beton1[1], 0.0);
    EXPECT_TRUE(std::isnan(beton1[2]) && std::isnan(beton1[3]) && std::isnan(beton1[5])) << beton1[3];
    EXPECT_TRUE(std::isnan(zeile("Betonpressung unter der Fußplatte", 11)[3]));
    EXPECT_FALSE(std::isnan(zeile("Betonpressung unter der Fußplatte", 9)[3]));
    const std::string beton = abschnitt("Betonpressung unter der Fußplatte", "Ankerzugkräfte");
    EXPECT_NE(beton.find(cp850::toUtf8("Ohne Betonpressung (---): in LK 1 bis 8, 11, 12,")), std::string::npos)
        << beton;
    EXPECT_NE(beton.find(cp850::toUtf8("hebt die auf Zug beanspruchte Stütze die Fußplatte vom Beton ab")),
              std::string::npos)
        << beton;
}

// Sliding of a column in tension: friction needs a compressive force in the column (EN 1993-1-8,
// 6.2.2 (6) with its note: F_f,Rd = 0 for a column in tension); where the plate hangs on its anchors
// (LK 11: N = -88 kN, all anchors pull) N_z,d = 0 and H_Rd = 0, and where it tips about its edge
// (LK 9: N = -58 kN) the contact force N_z,d > 0 only balances the anchors' pull: H_Rd = 0 too.
// The horizontal force H = 0.9 6 = 5.40 kN must go to a shear connector; no utilisation is the
// verdict ("U = 0.00 < 1.00" of the collectives without H would contradict it).
TEST_F(StuetzenfussZug, WithoutCompressionThereIsNoFrictionAndTheCheckFails) {
    rechne(kAlleZiehen);
    const std::vector<double> lk11 = zeile("Nachweis gegen Gleiten der Fußplatte", 11);
    ASSERT_EQ(lk11.size(), 4u);
    EXPECT_NEAR(lk11[0], 5.40, 0.005);
    EXPECT_EQ(lk11[1], 0.0);
    EXPECT_EQ(lk11[2], 0.0);
    EXPECT_TRUE(std::isnan(lk11[3]));
    const std::vector<double> lk9 = zeile("Nachweis gegen Gleiten der Fußplatte", 9);
    ASSERT_EQ(lk9.size(), 4u);
    EXPECT_GT(lk9[1], 0.0);
    EXPECT_EQ(lk9[2], 0.0);
    EXPECT_TRUE(std::isnan(lk9[3]));
    const std::string gleiten = abschnitt("Nachweis gegen Gleiten der Fußplatte", "Bemessung der Fundamentplatte");
    EXPECT_EQ(gleiten.find("9999.99"), std::string::npos) << gleiten;
    EXPECT_EQ(gleiten.find("Maximale Ausnutzung"), std::string::npos) << gleiten;
    EXPECT_NE(gleiten.find(cp850::toUtf8("ist die Stütze auf Zug beansprucht: ein Reibungswiderstand besteht nicht")),
              std::string::npos)
        << gleiten;
    EXPECT_NE(gleiten.find(cp850::toUtf8("ein Reibungswiderstand besteht nicht (H_Rd = 0).")), std::string::npos)
        << gleiten;
    EXPECT_NE(gleiten.find(cp850::toUtf8("Die Horizontalkraft muss durch einen Schubdübel übertragen werden.")),
              std::string::npos);
    EXPECT_NE(gleiten.find(cp850::toUtf8("Kein Gleitwiderstand bei Zug in der Stütze")), std::string::npos);
    const std::size_t summe = finde("Zusammenfassung");
    ASSERT_NE(summe, std::string::npos);
    EXPECT_NE(finde("Kein Gleitwiderstand unter der Fußplatte: die Stütze ist auf Zug beansprucht", summe),
              std::string::npos)
        << text.substr(summe);
    EXPECT_GT(FussPlatteErgebnisse()[FUSSPLATTE_ERG_SCHUB], 1.0);
}

// The same column base with a shear connector IPE 140 under the plate instead of friction: the
// horizontal force of every collective goes to the connector, whether the column presses or pulls,
// and the connector is checked; no friction is needed, so nothing fails for want of it.  The
// connector's length is designed, l = 7.0 cm, l_c = 7.0 - 2.0 (grout joint) = 5.0 cm in the
// concrete; H_x bears on the web between the flanges, b = h - 2 t_f = 140 - 2 6.9 = 126.2 mm:
//   LK 31 (H = 1.5 6 = 9.00 kN): σ_c,Steg = 9.00/(5.0 12.62) = 0.143 kN/cm² = 1.43 N/mm²,
//   with f_σ,Steg = 1.5: 2.14 N/mm²; f_cd = 0.85 25/1.5 = 14.17 N/mm², U = 2.14/14.17 = 0.15.
//   LK 11, all anchors pulling (H = 0.9 6 = 5.40 kN): 5.40/(5.0 12.62) = 0.86 N/mm².
TEST_F(StuetzenfussZug, AShearConnectorTakesTheHorizontalForce) {
    rechne(kAlleZiehen, [] { StahlFussPlatte().Schubart = 1; });
    EXPECT_FALSE(hat("Nachweis gegen Gleiten der Fußplatte"));
    EXPECT_FALSE(hat("Kein Gleitwiderstand"));
    EXPECT_FALSE(hat("9999.99"));
    ASSERT_TRUE(hat("Schubdübel zur Einleitung der Horizontalkraft in das Fundament"));
    EXPECT_TRUE(hat("Länge im Beton l_c = 5.0 cm"));
    const std::vector<double> lk31 = zeile("Schubdübel zur Einleitung", 31);
    ASSERT_EQ(lk31.size(), 5u);
    EXPECT_NEAR(lk31[1], 1.43, 0.005);
    EXPECT_NEAR(lk31[2], 2.14, 0.005);
    EXPECT_NEAR(lk31[3], 14.17, 0.005);
    EXPECT_NEAR(lk31[4], 0.15, 0.005);
    const std::vector<double> lk11 = zeile("Schubdübel zur Einleitung", 11);
    ASSERT_EQ(lk11.size(), 5u);
    EXPECT_NEAR(lk11[1], 0.86, 0.005);
    EXPECT_LE(FussPlatteErgebnisse()[FUSSPLATTE_ERG_SCHUB], 1.0);
}

// Permanent and imposed loads press, the wind pulls: G N = 60, Q N = 20, S N = 10, wind N = -100
// with H_x = 6 kN and M_y = 2 kNm.
//   LK 1 (Lf1), N = 60 kN centric: the whole plate bears, A = 45 45 = 2025 cm², σ_c,m = 60/2025 =
//   0.03 kN/cm²; no anchor pulls; no horizontal force.  The weld carries 0 % of a compression.
//   LK 12 (1.35 Lf1 + 1.5 Lf2 + 0.9 Lf4), N = 81 + 30 - 90 = 21 kN, H = 5.40 kN, M_y = 1.98 kNm:
//   it presses (no anchor pulls), N_z,d = 21.00, H_Rd = 0.6/1.2 21 = 10.50 kN, U = 5.40/10.50 =
//   0.51.
//   LK 9 (Lf1 + 0.9 Lf4), N = 60 - 90 = -30 kN, M_y = 1.98 kNm: every anchor pulls,
//   Z = 30/4 -+ 198/66 = 7.50 -+ 3.00 = 4.50 and 10.50 kN; no contact, no friction (H = 5.40 kN).
//   LK 31 (Lf1 + 1.5 Lf4), N = 60 - 150 = -90 kN, M_y = 1.1 1.5 2 = 3.30 kNm: Z = 22.50 -+ 5.00 =
//   17.50 and 27.50 kN; the weld carries the whole tension, the web weld (5 mm) σ_w = 90/90.32 =
//   1.00 kN/cm².
//   Every collective whose column pulls has no friction (EN 1993-1-8, 6.2.2 (6)), also those whose
//   plate still presses at an edge (N_z,d > 0 in LK 10, 14, 23, 25).
TEST_F(StuetzenfussZug, CollectivesInCompressionAndInTensionSideBySide) {
    rechne(Lasten{{60.0, 20.0, 10.0, -100.0}, 6.0, 2.0});
    EXPECT_TRUE(hat("Eine Druckkraft wird zu 0 % durch die Schweißnaht übertragen, eine Zugkraft vollständig."));
    EXPECT_TRUE(std::isnan(zeile("Stegnaht", 1)[0]));
    const std::vector<double> steg31 = zeile("Stegnaht", 31);
    ASSERT_EQ(steg31.size(), 6u);
    EXPECT_NEAR(steg31[1], 1.00, 0.005);
    const std::vector<double> beton1 = zeile("Betonpressung unter der Fußplatte", 1);
    ASSERT_EQ(beton1.size(), 7u);
    EXPECT_NEAR(beton1[1], 2025.0, 0.05);
    EXPECT_NEAR(beton1[3], 0.03, 0.005);
    EXPECT_TRUE(std::isnan(zeile("Betonpressung unter der Fußplatte", 9)[3]));
    EXPECT_TRUE(std::isnan(zeile("Betonpressung unter der Fußplatte", 31)[3]));
    const std::vector<double> anker9 = zeile("Ankerzugkräfte", 9), anker31 = zeile("Ankerzugkräfte", 31);
    ASSERT_EQ(anker9.size(), 6u);
    ASSERT_EQ(anker31.size(), 6u);
    EXPECT_NEAR(anker9[0], 4.50, 0.02);
    EXPECT_NEAR(anker9[1], 10.50, 0.02);
    EXPECT_NEAR(anker31[0], 17.50, 0.02);
    EXPECT_NEAR(anker31[1], 27.50, 0.02);
    EXPECT_TRUE(std::isnan(zeile("Ankerzugkräfte", 1)[0]));
    const std::vector<double> gleiten12 = zeile("Nachweis gegen Gleiten der Fußplatte", 12);
    ASSERT_EQ(gleiten12.size(), 4u);
    EXPECT_NEAR(gleiten12[1], 21.00, 0.01);
    EXPECT_NEAR(gleiten12[2], 10.50, 0.01);
    EXPECT_NEAR(gleiten12[3], 0.51, 0.005);
    const std::vector<double> gleiten31 = zeile("Nachweis gegen Gleiten der Fußplatte", 31);
    ASSERT_EQ(gleiten31.size(), 4u);
    EXPECT_EQ(gleiten31[2], 0.0);
    EXPECT_TRUE(std::isnan(gleiten31[3]));
    const std::string gleiten = abschnitt("Nachweis gegen Gleiten der Fußplatte", "Bemessung der Fundamentplatte");
    EXPECT_NE(gleiten.find(cp850::toUtf8("In LK 9, 10, 13, 14, 23, 25, 31 bis 38 ist die Stütze auf Zug beansprucht:")),
              std::string::npos)
        << gleiten;
    EXPECT_NE(gleiten.find(cp850::toUtf8("Kein Gleitwiderstand bei Zug in der Stütze")), std::string::npos);
}

}  // namespace
