// The steel column base POS4 of the examples, calculated from its input file into a finished list,
// and the numbers a checking engineer recomputes compared with his hand calculation; the plate
// stresses and anchor forces, which only the plate model gives, against the same plate on a mesh
// with twice the element counts.
//
// POS4: column HE 240 B of S235 (h = b = 240 mm, s = 10 mm, t = 17 mm, r = 21 mm) in the middle of
// the base plate 450 x 450 x 60 mm of S235, grout joint 20 mm, four anchors M22 of S235 without
// shaft (A_Sp = 3.03 cm², l = 450 mm) 60 mm from the plate's edges, friction in the joint.  The
// plate stands in the middle of the footing 2.20 x 2.20 x 0.60 m of C25/30.  Load cases: g N 420;
// q N 260; s N 110; wind N -35, H_x 30, M_y 45 (kN, kNm).  γ_M = 1.1, γ_c = 1.5, γ_μ = 1.2.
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
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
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

class StuetzenfussHandrechnung : public talp::test::Stuetzenfussrechnung {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        rechne(nullptr);
    }
    // Calculates POS4 into its list; `vorher` may change the component after it was read.
    void rechne(const std::function<void()>& vorher) {
        int ergebnis = -1;
        rechneEingabe(beispielEingabe(), vorher, &ergebnis);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(ergebnis, 0);
    }
};

// Collective 31, Lf1 + 1.5·Lf4: N = 420 - 1.5·35 = 367.50 kN, H_x = 1.5·30 = 45.00 kN,
// M_y = 1.1·1.5·45 = 74.25 kNm (the 10 % increase of the moments, section 1.4).
// Collective 8, 1.35·Lf1 + 1.5·Lf2 + 0.5·1.5·Lf3: N = 567 + 390 + 82.5 = 1039.50 kN.
TEST_F(StuetzenfussHandrechnung, DesignLoads) {
    const std::vector<double> lk31 = zeile("3.2.2. Stützenlast", 31);
    ASSERT_EQ(lk31.size(), 5u);
    EXPECT_NEAR(lk31[0], 367.50, 0.005);
    EXPECT_NEAR(lk31[1], 45.00, 0.005);
    EXPECT_NEAR(lk31[4], 74.25, 0.005);
    const std::vector<double> lk8 = zeile("3.2.2. Stützenlast", 8);
    ASSERT_EQ(lk8.size(), 5u);
    EXPECT_NEAR(lk8[0], 1039.50, 0.005);
    EXPECT_NEAR(lk8[4], 0.0, 0.005);
    // The increase is listed as one of the steel column base as well as of the footing.
    EXPECT_TRUE(hat("1.4. Erhöhungsfaktor für Momente bei Stahlbeton und Stahl"));
}

// Weld of the column (DIN 18800-1, elements 519 and 829):
//   the plate is 60 mm thick, above 40 mm: f_y,k = 215 N/mm² (the column's flange, 17 mm: 240);
//   the weaker α_w·f_y,k is the plate's: σ_w,R,d = 0.95·21.5/1.1 = 18.57 kN/cm².
//   a_min = √60 - 0.5 = 7.246 mm: the weld built is a whole millimetre, so a starts at 8 mm and
//   grows in steps of 1 mm until σ < 18.57; a_max = 0.7·17 = 11.9 mm.
//   M_y acts on the two flange welds, each pair of fillets of length b = 24 cm with
//   W = a·b²/3 = 192·a cm³; H_x on the flange welds' length l_f = 2(b + t) - s - 2r = 46.2 cm.
//   LK 9 (M_y = 44.55 kNm, H = 27 kN): a = 8 mm, σ = 2227.5/(192·0.8) = 14.50,
//     τ = 13.5/(0.8·46.2) = 0.37, σ_v = 14.51, U = 14.51/18.57 = 0.78.
//   LK 31 (M_y = 74.25 kNm, H = 45 kN): 8 mm σ = 24.17, 9 mm 21.48, 10 mm 19.34 > 18.57, 11 mm
//     σ = 3712.5/(192·1.1) = 17.58: τ = 22.5/(1.1·46.2) = 0.44, σ_v = 17.58, U = 0.95 (the stress
//     alone needs 3712.5/(192·18.57) = 10.41 mm).
//   Thickness check of element 519: a_w,max = 11 mm <= 0.7·17 = 11.9 mm, and U = 0.95 <= 1: the
//   weld passes, and the summary names no weld.  The minimum √(max t) - 0.5 = 7.25 mm (max t =
//   60 mm) stands beside the table.  The web weld carries nothing: a compression goes to 0 % through
//   the weld, and no collective pulls.
TEST_F(StuetzenfussHandrechnung, WeldsOfTheColumn) {
    EXPECT_TRUE(hat("mit f_y,k(t>40mm)"));
    EXPECT_EQ(text.find("f_y,k(t\xE2\x89\xA4"
                        "40mm)"),
              std::string::npos);  // "≤" in UTF-8
    EXPECT_TRUE(hat("Maßgebender Wert der Streckgrenze  f_y,k = 21.5 kN/cm²"));
    EXPECT_TRUE(hat("Die Normalkraft wird zu 0 % durch die Schweißnaht übertragen."));
    const std::size_t flansch = finde("Flanschnaht");
    ASSERT_NE(flansch, std::string::npos);
    EXPECT_NE(text.find("Mindestnahtdicke  a_w \xE2\x89\xA5 (max t)^0.5 - 0.5 = 7.25 mm  (max t = 60.0 mm)", flansch),
              std::string::npos);  // "≥" in UTF-8
    const std::vector<double> lk9 = zeileAb(flansch, 9);
    ASSERT_EQ(lk9.size(), 6u);
    EXPECT_EQ(lk9[0], 8.0);
    EXPECT_NEAR(lk9[1], 14.50, 0.005);
    EXPECT_NEAR(lk9[2], 0.37, 0.005);
    EXPECT_NEAR(lk9[3], 14.51, 0.005);
    EXPECT_NEAR(lk9[4], 18.57, 0.005);
    EXPECT_NEAR(lk9[5], 0.78, 0.005);
    const std::vector<double> lk31 = zeileAb(flansch, 31);
    ASSERT_EQ(lk31.size(), 6u);
    EXPECT_EQ(lk31[0], 11.0);
    EXPECT_NEAR(lk31[1], 17.58, 0.005);
    EXPECT_NEAR(lk31[2], 0.44, 0.005);
    EXPECT_NEAR(lk31[3], 17.58, 0.005);
    EXPECT_NEAR(lk31[5], 0.95, 0.005);
    EXPECT_NE(text.find("Maximale Nahtdicke a_w,max = 11.0 < 11.9 mm", flansch), std::string::npos);
    EXPECT_EQ(finde("Zulässige Schweißnahtdicke überschritten", flansch), std::string::npos);
    EXPECT_NE(text.find("Maximale Ausnutzung U = 0.95 < 1.00", flansch), std::string::npos);
    EXPECT_FALSE(hat("Die Schweißnaht zwischen Stütze und Fußplatte kann die Belastung nicht aufnehmen."));
}

// Concrete pressure (DIN 1045-1, 9.1.6 and 10.7):
//   f_cd = 0.85·25/1.5 = 14.17 N/mm² = 1.42 kN/cm².
//   f_Rd,u: the load spreads through the footing's depth h = 60 cm to b_2 <= b_1 + h = 45 + 60 =
//   105 cm (below 3·45 and within the footing), so f_Rd,u = 1.417·105/45 = 3.31 kN/cm².
//   LK 8 is centric: the whole plate presses, A = 45·45 = 2025 cm², no anchor pulls,
//   σ_c,m = 1039.5/2025 = 0.51 kN/cm², U = 0.513/1.417 = 0.36.
TEST_F(StuetzenfussHandrechnung, ConcretePressure) {
    EXPECT_TRUE(hat("Die Platte wird in 30 Elemente in X-Richtung und 30 Elemente in Y-Richtung eingeteilt."));
    const std::vector<double> lk8 = zeile("Betonpressung unter der Fußplatte", 8);
    ASSERT_EQ(lk8.size(), 7u);
    EXPECT_NEAR(lk8[0], 3.31, 0.005);
    EXPECT_NEAR(lk8[1], 2025.0, 0.05);
    EXPECT_NEAR(lk8[3], 0.51, 0.005);
    EXPECT_NEAR(lk8[4], 1.42, 0.005);
    EXPECT_NEAR(lk8[5], 0.36, 0.005);
    // σ_c,max and the share of the contact area above f_cd come from the same element pressures:
    // a collective with a share above f_cd has σ_c,max above f_cd (LK 31, lifted on one side,
    // presses its edge beyond f_cd), one without has σ_c,max within it.
    int mitAnteil = 0;
    for (int lk = 1; lk <= 38; ++lk) {
        const std::vector<double> z = zeile("Betonpressung unter der Fußplatte", lk);
        ASSERT_EQ(z.size(), 7u) << lk;
        if (z[6] > 0.0) {
            ++mitAnteil;
            EXPECT_GT(z[2], z[4]) << "LK " << lk << ": sigma_c,max " << z[2] << ", " << z[6] << " % above f_cd";
        } else {
            EXPECT_LE(z[2], z[4] + 0.005) << lk;
        }
    }
    EXPECT_GE(mitAnteil, 1);
    EXPECT_GT(zeile("Betonpressung unter der Fußplatte", 31)[6], 0.0);
    // The plot of the governing LK 8 ends its scale at the σ_c,max of its row.
    const std::size_t plot = finde("Pressungsverteilung");
    ASSERT_NE(plot, std::string::npos);
    char skala[64];
    std::snprintf(skala, sizeof skala, "Werte 0.00 bis %.2f]", lk8[2]);
    EXPECT_NE(text.find(skala, plot), std::string::npos) << text.substr(plot, 200);
}

// Anchors (DIN 18800-1, element 804): M22 without shaft, S235: f_y,b,k = 24, f_u,b,k = 36 kN/cm²,
//   σ_1,R,d = 24/(1.1·1.1) = 19.83, σ_2,R,d = 36/(1.25·1.1) = 26.18 kN/cm²,
//   Z_R,d = 3.03·min(19.83; 26.18) = 60.10 kN; spring c = E·A/l = 21000·3.03/45 = 1414.00 kN/cm.
// LK 31 lifts the plate on the side of anchors 2 and 4 (they take the same force by symmetry),
// anchors 1 and 3 on the pressed side take none.  The joint carries N + Z_2 + Z_4 (sliding table),
// and H_Rd = 0.6/1.2·N_z,d (DIN V 4141-1).
TEST_F(StuetzenfussHandrechnung, AnchorsAndSliding) {
    EXPECT_TRUE(hat("Die Ersatzfeder für die Anker wird angesetzt mit c = E·A/l = 1414.00 kN/cm."));
    const std::vector<double> lk31 = zeile("Ankerzugkräfte", 31);
    ASSERT_EQ(lk31.size(), 6u);
    EXPECT_TRUE(std::isnan(lk31[0]));
    EXPECT_TRUE(std::isnan(lk31[2]));
    EXPECT_NEAR(lk31[1], lk31[3], 0.005);
    EXPECT_GT(lk31[1], 10.0);
    EXPECT_NEAR(lk31[4], 60.10, 0.005);
    EXPECT_NEAR(lk31[5], lk31[1] / 60.10, 0.006);
    const std::vector<double> gleiten = zeile("Nachweis gegen Gleiten der Fußplatte", 31);
    ASSERT_EQ(gleiten.size(), 4u);
    EXPECT_NEAR(gleiten[0], 45.00, 0.005);
    EXPECT_NEAR(gleiten[1], 367.50 + lk31[1] + lk31[3], 0.02);
    EXPECT_NEAR(gleiten[2], 0.5 * gleiten[1], 0.01);
}

// Pure tension on the POS4 plate, e.g. g N 50 with wind N -200: N = 50 - 200 = -250 kN.  The
// plate lifts off the concrete, which takes no tension, and the four anchors at the corners,
// symmetric about the column, share the whole force: Z = 250/4 = 62.50 kN each, more than
// Z_R,d = 60.10 kN (U = 62.50/60.10 = 1.04): the anchors do not suffice.
TEST_F(StuetzenfussHandrechnung, PureTensionIsSharedByTheFourAnchors) {
    FussPlatteBlockAusFundament(&StahlFussPlatteTalpa(), 2.2, 2.2, 0.6, 0.0, 0.0, &Talp().Platte.Material);
    const double gM[5] = {1.1, 1.0, 1.0, 1.0, 1.0}, gC[5] = {1.5, 1.3, 1.5, 1.5, 1.0},
                 gMu[5] = {1.2, 1.0, 1.0, 1.0, 1.0};
    FUSSPLATTE_LASTGRUPPE g;
    g.lk.push_back({1, 0, -250.0, 0.0, 0.0, 0.0, 0.0});
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, gM, gC, gMu, g), 0);
    const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
    ASSERT_EQ(StahlFussPlatte().Ankerzahl, 4);
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(-r.Zd[j], 62.50, 0.005) << j;
        EXPECT_NEAR(r.ZRd[j], 60.10, 0.005) << j;
        EXPECT_NEAR(-r.Zd[j] / r.ZRd[j], 1.04, 0.005) << j;
    }
}

// The plate model: the governing collective 31 on the automatic mesh (as listed) and on the
// same plate with twice the counts; plate stress and anchor force within 5 %.
TEST_F(StuetzenfussHandrechnung, PlateStressesAgainstTwiceTheMesh) {
    const std::vector<double> listeSpannung = zeile("Spannungen und Ausnutzungen", 31);
    ASSERT_EQ(listeSpannung.size(), 5u);
    const std::vector<double> listeAnker = zeile("Ankerzugkräfte", 31);
    ASSERT_EQ(listeAnker.size(), 6u);
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    ASSERT_EQ(f.AutoNetz, 1);
    // The plate on the footing, as the footing's column-base step places it.
    FussPlatteBlockAusFundament(&StahlFussPlatteTalpa(), 2.2, 2.2, 0.6, 0.0, 0.0, &Talp().Platte.Material);
    const double gM[5] = {1.1, 1.0, 1.0, 1.0, 1.0}, gC[5] = {1.5, 1.3, 1.5, 1.5, 1.0},
                 gMu[5] = {1.2, 1.0, 1.0, 1.0, 1.0};
    FUSSPLATTE_LASTGRUPPE g;
    g.lk.push_back({31, 0, 367.5, 45.0, 0.0, 0.0, 74.25});
    struct Werte {
        double sigma, z;
    };
    auto rechnen = [&] {
        EXPECT_EQ(StahlFussPlatteClc(nullptr, 1, gM, gC, gMu, g), 0);
        const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
        double z = 0;
        for (int j = 0; j < f.Ankerzahl; ++j) z = std::max(z, std::fabs(r.Zd[j]));
        return Werte{r.sigmaPlV, z};
    };
    const Werte automatisch = rechnen();
    int nx = 0, ny = 0;
    FussPlatteElementierung(&nx, &ny);
    EXPECT_EQ(nx, 30);
    EXPECT_EQ(ny, 30);
    // The run of the list and this one agree.
    EXPECT_NEAR(automatisch.sigma, listeSpannung[2], 0.006);
    EXPECT_NEAR(automatisch.z, listeAnker[1], 0.006);
    f.AutoNetz = 0;
    f.nx = 2 * nx;
    f.ny = 2 * ny;
    const Werte fein = rechnen();
    EXPECT_NEAR(automatisch.sigma / fein.sigma, 1.0, 0.05) << automatisch.sigma << " " << fein.sigma;
    EXPECT_NEAR(automatisch.z / fein.z, 1.0, 0.05) << automatisch.z << " " << fein.z;
}

// POS4 with the design values of the column load given directly ("direkt vorgeben"): one
// design-value load case, N = 500 kN.  Design values are already factored, so every collective
// of the steel and of the concrete design takes them with 1.0: N_St,d = 1.0*500 = 500.00 kN, and
// never 1.35*500 = 675.00 kN (the standard table's factor of a permanent action).  The ordinary
// load cases carry no design values and take no part in the steel check: one collective, Lf5.
class StuetzenfussBemessungswerte : public StuetzenfussHandrechnung {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        rechne([] {
            Talp().Param.BemessungslastenDirekt = 1;
            LASTBILD_WERTE w;
            w.Art = LASTBILD_BEMESSUNG;
            w.Werte[0] = 500.0;
            ASSERT_EQ(Add_Bemessungslastfall(&w, "Bemessung", 0), 0);
        });
    }
};

TEST_F(StuetzenfussBemessungswerte, DesignValuesEnterTheCollectivesOnce) {
    const std::size_t stahl = finde("3.2.2. Stützenlast");
    ASSERT_NE(stahl, std::string::npos);
    const std::vector<double> lk1 = zeileAb(stahl, 1);
    ASSERT_EQ(lk1.size(), 5u);
    EXPECT_NEAR(lk1[0], 500.00, 0.005);
    const std::string stahlText = text.substr(stahl, finde("3.3. ", stahl) - stahl);
    EXPECT_EQ(stahlText.find("\n  2 "), std::string::npos) << stahlText;
    EXPECT_EQ(stahlText.find("675.00"), std::string::npos) << stahlText;
    const std::size_t beton = finde("4.1.2. Stützenlast");
    ASSERT_NE(beton, std::string::npos);
    const std::string betonText = text.substr(beton, finde("4.2. ", beton) - beton);
    EXPECT_NE(betonText.find("500.00"), std::string::npos) << betonText;
    EXPECT_EQ(betonText.find("675.00"), std::string::npos) << betonText;
}

}  // namespace
