// Passive earth resistance before the side face, with the table checked by hand after Coulomb:
// the set-up, the resisting force of a rectangle, and the list block with its diagram.
#include "boden/standerdwiderstand.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "tests/support/testsupport.h"

namespace {

STAND Platte(double kpgh, int art) {
    STAND s;
    Init_STAND(&s);
    s.Form = STAND_RECHTECK;
    s.x = {2.0};
    s.y = {3.0};
    s.d = 2.0;
    s.t = 2.0;
    s.SchichtenGegeben = 1;
    s.nSchichten = 1;
    s.ErdwiderstandArt = art;
    STAND_SCHICHT sch;
    Init_STAND_SCHICHT(&sch);
    sch.Gamma = 18.0;
    sch.Phi = 30.0;
    sch.Kpgh = kpgh;
    s.Schicht = {sch};
    return s;
}

class ErdwiderstandTest : public talp::test::FreshState {};

}  // namespace

TEST_F(ErdwiderstandTest, SetUpComputesThePassiveResistanceOfTheSideFace) {
    STAND s = Platte(3.0, 1);
    StandSetFundament(&s, 0, 1);
    EXPECT_NEAR(StandZustand().ep, 108.0, 1e-9);
    EXPECT_NEAR(StandZustand().zp, 4.0 / 3.0, 1e-9);
    // At rest: the given coefficient gives way to the layer's pressure at rest, 1 − sin 30° = 0.5.
    ResetStandZustand();
    STAND r = Platte(3.0, 0);
    StandSetFundament(&r, 0, 1);
    EXPECT_NEAR(StandZustand().ep, 18.0, 1e-9);
}

// Soil without friction (undrained clay, φ = 0) at rest: K_0 = 1 − sin φ = 1 (Jaky), the
// formula of the inclined terrain reduced to horizontal ground, where it reads (sin φ − sin²φ)/sin φ
// and has no value at φ = 0.  That gap gave e_p = NaN, and a NaN resistance took every horizontal
// load off the collectives of the soil checks (min(|H|, NaN) is |H|), with a moment H·t in its
// place.  Plate 2 m × 3 m, 0.7 m thick, base at t = 1.2 m (soil cover h_A = 0.5 m), γ = 19 kN/m³:
//   e_0 = ½·19·(1.2² − 0.5²)·1 = 11.305 kN/m; trapezoid 9.5 … 22.8 kN/m² over 0.7 m:
//   z_p = 0.5 + 0.7·(9.5 + 2·22.8)/(3·(9.5 + 22.8)) = 0.5 + 0.39804 = 0.89804 m.
//   Without mobilisation the load H_x = 18 kN keeps its value; with 50 %: R_x = −min(18,
//   0.5·11.305·3) = −16.9575 kN, ΔM_y = 16.9575·(1.2 − 0.89804) = 5.1205 kNm.
TEST_F(ErdwiderstandTest, SoilWithoutFrictionAtRestPressesLikeAFluid) {
    STAND s = Platte(-1.0, 0);
    s.d = 0.7;
    s.t = 1.2;
    s.Schicht[0].Gamma = 19.0;
    s.Schicht[0].Phi = 0.0;
    s.Schicht[0].c = 30.0;
    StandSetFundament(&s, 0, 1);
    EXPECT_NEAR(StandZustand().ep, 11.305, 1e-9);
    EXPECT_NEAR(StandZustand().zp, 0.89804, 5e-6);
    double Rx = 1, Ry = 1, dMx = 1, dMy = 1;
    StandErdwiderstandAnsatz(&Rx, &Ry, &dMx, 0.0, 18.0, 0.0, &dMy);
    EXPECT_EQ(Rx, 0.0);
    EXPECT_EQ(dMy, 0.0);
    StandErdwiderstandAnsatz(&Rx, &Ry, &dMx, 0.5, 18.0, 0.0, &dMy);
    EXPECT_NEAR(Rx, -16.9575, 1e-9);
    EXPECT_NEAR(dMy, 5.1205, 5e-4);
    EXPECT_NEAR(Erdd_K0gh(0, 0, 0, 0), 1.0, 1e-12);
}

// At rest a given coefficient of passive pressure does not count ("sofern nicht vorgegeben" names
// the modes that compute K_pgh): the layer presses with its own pressure at rest after Jaky,
// K_0 = 1 − sin φ.  φ = 40°, γ = 18 kN/m³, plate d = t = 2 m, K_pgh given 6.0:
//   K_0 = 1 − sin 40° = 1 − 0.642788 = 0.357212; e_0 = ½·18·2²·0.357212 = 12.859646 kN/m
//   (the library's placeholder 0.5 gave 18 kN/m, 40 % more than at rest, for every φ).
TEST_F(ErdwiderstandTest, AtRestAGivenCoefficientFallsBackToTheLayersOwnPressureAtRest) {
    STAND s = Platte(6.0, 0);
    s.Schicht[0].Phi = 40.0;
    StandSetFundament(&s, 0, 1);
    EXPECT_NEAR(StandZustand().ep, 12.859646, 5e-6);
    EXPECT_NEAR(StandZustand().zp, 4.0 / 3.0, 1e-9);
}

// Two layers, the water table in the lower one, the lower layer with φ at the limit of curved
// sliding surfaces (passive mode 2, φ_min 30°).  Plate t = 2.0 m, d = 1.0 m (face 1.0 … 2.0 m):
//   layer 1: 0 … 1.5 m, φ 25°, γ 18, δ_p 15° given; plane surfaces (Coulomb, vertical wall,
//     horizontal ground): K = cos²25°/(1 − √(sin 25°·sin 40°/cos 15°))²
//     = 0.821394/(1 − √(0.422618·0.642788/0.965926))² = 0.821394/(1 − 0.530316)² = 3.723426;
//   layer 2: φ 35°, γ 19, γ' 11, δ_p 20° given; curved surfaces (DIN 4085, α = β = 0):
//     K_0pg = (1 + sin 35°)/(1 − sin 35°) = 3.690172, i = (1 + 0.53·0.349066)^(0.26 + 5.96·0.610865)
//     = 1.185005^3.900757 = 1.938940, K = 3.690172·1.938940·cos 20° = 6.723522;
//   water at t_w = 1.8 m: σ(1.0) = 18, σ(1.5) = 27, σ(1.8) = 27 + 0.3·19 = 32.7,
//     σ(2.0) = 32.7 + 0.2·11 = 34.9 kN/m²;
//   E = ½·3.723426·(18 + 27)·0.5 + ½·6.723522·(27 + 32.7)·0.3 + ½·6.723522·(32.7 + 34.9)·0.2
//     = 41.888544 + 60.212603 + 45.447544 = 147.548691 kN/m,
//   z_p from the moments of the three trapezoids about the ground surface = 1.620465 m.
TEST_F(ErdwiderstandTest, TwoLayersWithWaterAndCurvedSlidingSurfacesBelow) {
    STAND s = Platte(-1.0, 2);
    s.t = 2.0;
    s.d = 1.0;
    s.tw = 1.8;
    s.PhiMin = 30.0;
    s.Schicht[0].d = 1.5;
    s.Schicht[0].Phi = 25.0;
    s.Schicht[0].DeltaP = 15.0;
    STAND_SCHICHT unten = s.Schicht[0];
    unten.Phi = 35.0;
    unten.Gamma = 19.0;
    unten.GammaS = 11.0;
    unten.DeltaP = 20.0;
    s.Schicht.push_back(unten);
    s.nSchichten = 2;
    StandSetFundament(&s, 0, 1);
    EXPECT_NEAR(StandZustand().ep, 147.548691, 5e-6);
    EXPECT_NEAR(StandZustand().zp, 1.620465, 5e-6);
}

TEST_F(ErdwiderstandTest, EmptyProfileGivesNoResistance) {
    STAND s = Platte(3.0, 1);
    s.SchichtenGegeben = 0;
    StandSetFundament(&s, 0, 1);
    EXPECT_EQ(StandZustand().ep, 0.0);
    EXPECT_EQ(StandZustand().zp, 0.0);
}

TEST_F(ErdwiderstandTest, ResistingForceOfARectangle) {
    STAND s = Platte(3.0, 1);
    StandSetFundament(&s, 0, 1);
    StandZustand().ep = 10.0;
    StandZustand().zp = 1.2;
    StandZustand().t = 1.5;
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 3, 3};
    struct Fall {
        double Hx, Rx;
    } faelle[] = {{100.0, -30.0}, {20.0, -20.0}, {-100.0, 30.0}};
    for (const Fall& f : faelle) {
        double Rx = 0, Ry = 0, dMx = 0, dMy = 0;
        StandErdwiderstand(4, x, y, 1.0, f.Hx, 0.0, &Rx, &Ry, &dMx, &dMy);
        EXPECT_NEAR(Rx, f.Rx, 1e-9) << f.Hx;
        EXPECT_NEAR(Ry, 0.0, 1e-9);
        EXPECT_NEAR(dMy, -f.Rx * 0.3, 1e-9);  // the moment of a force R_x at 0.3 m above the base
    }
    StandErdwiderstand(4, x, y, 1.0, 100.0, 0.0, nullptr, nullptr, nullptr, nullptr);
}

// The resisting force turns about the base as the loads and the soil checks' own application of the
// passive resistance do: a horizontal force F at the height h above the base gives ΔM_x = +F_y·h
// and ΔM_y = −F_x·h.  Rectangle 2 m (x) × 3 m (y), e_p = 10 kN/m, f_mob = 1, t = 1.5 m, z_p = 1.2 m
// (h = 0.3 m):
//   H_x = 100 kN: width 3 m, R_x = −30 kN, ΔM_y = −(−30)·0.3 = +9 kNm (it gave −9 kNm: the moment
//     −H_x·h of the load grew where the resistance should reduce it);
//   H_y = 100 kN: width 2 m, R_y = −20 kN, ΔM_x = −20·0.3 = −6 kNm.
TEST_F(ErdwiderstandTest, TheResistingForceTurnsAboutTheBaseAsTheSoilChecksTakeIt) {
    STAND s = Platte(3.0, 1);
    StandSetFundament(&s, 0, 1);
    StandZustand().ep = 10.0;
    StandZustand().zp = 1.2;
    StandZustand().t = 1.5;
    const double x[4] = {-1, 1, 1, -1}, y[4] = {-1.5, -1.5, 1.5, 1.5};
    struct Fall {
        double Hx, Hy, Rx, Ry, dMx, dMy;
    };
    for (const Fall& f : {Fall{100.0, 0.0, -30.0, 0.0, 0.0, 9.0}, Fall{0.0, 100.0, 0.0, -20.0, -6.0, 0.0}}) {
        double Rx = 0, Ry = 0, dMx = 0, dMy = 0;
        StandErdwiderstand(4, x, y, 1.0, f.Hx, f.Hy, &Rx, &Ry, &dMx, &dMy);
        EXPECT_NEAR(Rx, f.Rx, 1e-9) << f.Hx;
        EXPECT_NEAR(Ry, f.Ry, 1e-9) << f.Hx;
        EXPECT_NEAR(dMx, f.dMx, 1e-9) << f.Hx;
        EXPECT_NEAR(dMy, f.dMy, 1e-9) << f.Hx;
        double aRx = 0, aRy = 0, aMx = 0, aMy = 0;
        StandErdwiderstandAnsatz(&aRx, &aRy, &aMx, 1.0, f.Hx, f.Hy, &aMy);
        EXPECT_NEAR(aMx, dMx, 1e-9) << f.Hx;
        EXPECT_NEAR(aMy, dMy, 1e-9) << f.Hx;
    }
}

#include <string>

#include "report/ioliplot.h"
#include "report/ioliwrt.h"

namespace {

std::string Liste(STAND* s) {
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("e.zav").c_str(), "w+b");
    if (!f) return {};
    ZavErdwiderstand(f, 2, s, 1);
    std::fclose(f);
    return talp::test::readFile(dir.file("e.zav"));
}

}  // namespace

TEST_F(ErdwiderstandTest, WallFrictionTextOfTheBlock) {
    struct Fall {
        double f;
        const char* text;
    } faelle[] = {{0.0, "= 0 angenommen"},
                  {1.0 / 3.0, "= 1/3╬/.╬r\xDA angenommen"},
                  {0.667, "= 2/3╬/.╬r\xDA angenommen"},
                  {1.0, "= \xDA angenommen"},
                  {0.5, "= 0.50╬/.╬r\xDA angenommen"}};
    for (const Fall& c : faelle) {
        ResetStandZustand();
        ZavIoliwrtReset();
        STAND s = Platte(-1.0, 1);
        s.WandreibungsFaktor = c.f;
        EXPECT_NE(Liste(&s).find(c.text), std::string::npos) << c.f;
    }
}

TEST_F(ErdwiderstandTest, ListBlockWithDiagramAndTable) {
    ZavIoliwrtReset();
    ZavGrafikReset();
    STAND s = Platte(-1.0, 2);
    s.d = 0.5;
    s.t = 2.0;
    s.Schicht[0].d = 1.2;
    STAND_SCHICHT unten = s.Schicht[0];
    unten.Phi = 27.5;
    unten.d = 99.0;
    s.Schicht.push_back(unten);
    s.nSchichten = 2;
    s.Konzept = 1;
    const std::string liste = Liste(&s);
    // Hand check of the table at z = 1.50 m, in the lower layer (phi = 27.5 deg, below 30 deg: a
    // plane sliding surface after Coulomb), wall friction delta = -2/3 phi, vertical wall, level
    // ground:
    //   K_pg = cos^2(phi) / (cos(delta) (1 - sqrt(sin(phi - delta) sin(phi) / cos(delta)))^2)
    //   phi = 27.5, delta = -18.333: K_pg = 0.78679 / (0.94924 * 0.40930^2) = 4.9477,
    //   K_pgh = K_pg cos(delta) = 4.6966;  sigma_v = 18 kN/m3 * 1.50 m = 27.0 kN/m2,
    //   e_ph = K_pgh sigma_v = 126.8 kN/m2.
    const double phi = 27.5 * std::numbers::pi / 180.0, delta = -2.0 / 3.0 * phi;
    const double kpg =
        std::pow(std::cos(phi), 2) /
        (std::cos(delta) * std::pow(1.0 - std::sqrt(std::sin(phi - delta) * std::sin(phi) / std::cos(delta)), 2));
    const double kpgh = kpg * std::cos(delta);
    const size_t zeile = liste.find("\n    1.50 ");
    ASSERT_NE(zeile, std::string::npos) << liste;
    double z = 0, sv = 0, k = 0, e = 0;
    ASSERT_EQ(std::sscanf(liste.c_str() + zeile, "%lf %lf %lf %lf", &z, &sv, &k, &e), 4);
    EXPECT_NEAR(sv, 27.0, 0.005);
    EXPECT_NEAR(k, kpgh, 0.0015);
    EXPECT_NEAR(e, kpgh * 27.0, 0.05);
    EXPECT_TRUE(talp::test::matchesGolden(liste, "boden/testdata/erdwiderstand_block.zav"));
}

TEST_F(ErdwiderstandTest, DiagramOfAZeroFigureAndOfMissingValues) {
    ZavIoliwrtReset();
    ZavGrafikReset();
    ERDDR_DIAGRAMM d;
    Erdd_Init_ERDDR_DIAGRAMM(&d, 2, 0);
    d.art = 1;
    d.ordinaten1[0].w[ERDD_Z_OBEN] = 0.0;
    d.ordinaten1[0].w[ERDD_Z_UNTEN] = 2.0;
    d.ordinaten1[0].w[ERDD_EH_O] = 10.0;
    d.ordinaten1[0].w[ERDD_EH_U] = -10.0;
    d.ordinaten1[1].w[ERDD_Z_OBEN] = 2.0;
    d.ordinaten1[1].w[ERDD_Z_UNTEN] = 3.0;
    d.ordinaten1[1].w[ERDD_EH_O] = -1e100;
    d.ordinaten1[1].w[ERDD_EH_U] = -1e100;
    ERDDR_DIAGRAMMLAYOUT l;
    Erdd_Init_Diagrammlayout(&l);
    l.tiefeBis = 3.0;
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("d.zav").c_str(), "w+b");
    ASSERT_TRUE(f);
    Erdd_Zav_Diagramm(f, l, nullptr, 1, &d);
    ERDDR_DIAGRAMM null;
    Erdd_Init_ERDDR_DIAGRAMM(&null, 1, 0);
    null.ordinaten1[0].w[ERDD_Z_UNTEN] = 1.0;
    Erdd_Zav_Diagramm(f, l, nullptr, 1, &null);
    std::fclose(f);
    const std::string bild = talp::test::readFile(dir.file("d.zav"));
    EXPECT_TRUE(talp::test::matchesGolden(bild, "boden/testdata/erddruck_diagramm.zav"));
    // The line starts at the value 10.0 at the top and runs down from it: the value stands on
    // the top edge, above the figure, where the line cannot strike it.
    const std::size_t p = bild.find(
        "\xAE"
        "10.0");
    ASSERT_NE(p, std::string::npos);
    const std::size_t a = bild.rfind("\n 10 ", p);
    ASSERT_NE(a, std::string::npos);
    double x = 0.0, y = 0.0;
    ASSERT_EQ(std::sscanf(bild.c_str() + a, " 10 %lf %lf", &x, &y), 2);
    EXPECT_GE(y, 0.0);
}

// A layer with φ = δ_p = 45° on plane sliding surfaces has no plane passive wedge (Coulomb's
// formula has its pole there): the side face took 3.85·10^32 kN/m, and with it every horizontal
// load off the soil checks.  Curved surfaces after DIN 4085 give K_pgh = 23.005484 (worked in
// ErddruckTest.PlanePassiveWedgeBeyondCoulombsPoleTakesCurvedSurfaces); plate d = t = 1 m,
// γ = 18 kN/m³: e_p = ½·18·1²·23.005484 = 207.049352 kN/m at z_p = 2/3 m.
TEST_F(ErdwiderstandTest, NoPlanePassiveWedgeAtFortyFiveDegrees) {
    STAND s = Platte(-1.0, 1);
    s.d = s.t = 1.0;
    s.Schicht[0].Phi = 45.0;
    s.Schicht[0].DeltaP = 45.0;
    StandSetFundament(&s, 0, 1);
    EXPECT_NEAR(StandZustand().ep, 207.049352, 5e-6);
    EXPECT_NEAR(StandZustand().zp, 2.0 / 3.0, 1e-9);
}
