// The unreinforced plate with hand checks after DIN 1045-1 and DIN 1045 (7.88): the required
// height, high strength and tension, the table limit, the partial-area loading and the old code.
#include "foundation/rechnung/unbewehrt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/modell/projektdaten.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"
#include "werkstoffe/stbmaterial.h"

namespace {

class UnbewehrtePlatte : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        InitPARAM(&Talp().Param);
        InitPLATTE(&Talp().Platte);
        SetPlattenUmriss(&Talp().Platte);  // 3.0 x 3.0 m: a = 1.30 m beside the 0.4 m column
    }
    // ex: eccentricity of the column load in x (M_y = -N ex).
    int pruefen(double sigma, std::string* liste, double ex = 0.0) {
        LK lk;
        lk.Stuetzenlast = {sigma * 9.0, 0, 0, 0, -sigma * 9.0 * ex, 1.5, 1.5, 0.8};
        Talp().LastStahlbeton().Kollektive = {lk};
        int r = -1;
        *liste = talp::test::writtenBy([&](std::FILE* f) { r = UnbewBemZulaessig(f); });
        return r;
    }
};

TEST_F(UnbewehrtePlatte, RequiredHeightAfterDin1045_1) {
    struct Fall {
        double sigma, h;
        int teilflaeche, ergebnis;
        const char* text;
    } faelle[] = {
        {400.0, 0.8, 0, 0, "2.08"},  // h_erf = 1.666 m
        {200.0, 0.8, 0, 0, "1.91"},  // x < 1: h_erf = a / 0.85 = 1.529 m
        {200.0, 1.6, 0, 1, "Die Fundamentplatte darf unbewehrt ausgeführt werden."},
        {200.0, 1.6, 1, 1, "vorhandene Fundamenthöhe ausreichend."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Talp().Platte.PlatteH = f.h;
        Talp().Platte.Teilflaechenbelastung = f.teilflaeche;
        std::string l;
        EXPECT_EQ(pruefen(f.sigma, &l), f.ergebnis);
        EXPECT_NE(l.find(f.text), std::string::npos);
    }
}

TEST_F(UnbewehrtePlatte, HighStrengthConcreteAndTensionAreReinforced) {
    Talp().Platte.Material.Beton.fck = 40000.0;
    std::string l;
    EXPECT_EQ(pruefen(100.0, &l), 0);
    EXPECT_NE(l.find("Bei Betonfestigkeiten höher als C35/45"), std::string::npos);
    EXPECT_EQ(pruefen(-10.0, &l), 0);
    EXPECT_TRUE(l.empty());
}

TEST_F(UnbewehrtePlatte, Din1045TableLimit) {
    Talp().Param.NormBeton = 0;
    Talp().Platte.Material.BetonAlt.beta_WN = 25000.0;
    Talp().Platte.Teilflaechenbelastung = 0;
    Talp().Platte.PlatteH = 1.5;  // d/a = 1.15 against 1.10 from the table at 250 kN/m²
    std::string l;
    EXPECT_EQ(pruefen(250.0, &l), 1);
    EXPECT_NE(l.find("min (d/a) = 1.10"), std::string::npos);
    EXPECT_EQ(pruefen(500.001, &l), 0);
    EXPECT_NE(l.find("überschritten"), std::string::npos);
}

// The partial-area loading under the 0.40 x 0.40 m column of a plate that passed the height
// check (DIN 1045-1, 10.7; C25/30, gamma_c = 1.5): f_cd = 0.85 * 25/1.5 = 14.17 MN/m2,
// A_c1 = 0.16 m2.  Edge distance a = 1.30 m in both directions.
//   h = 1.6 m: b_2 = min(0.4 + min(2 * 1.3, 1.6), 3 * 0.4) = 1.2 m, A_c2 = 1.44 m2,
//   F_Rdu = min(0.16 * 14167 * (1.44/0.16)^0.5, 3.0 * 14167 * 0.16) = 6800 kN.
//   sigma = 200 kN/m2: N = 1800 kN, N/F_Rdu = 0.26: the plate may stay unreinforced.
//   sigma = 800 kN/m2, h = 2.5 m (h_erf = 1.3 * (3 * 0.8/1.0)^0.5 / 0.85 = 2.37 m with
//   f_ctd = 1.8/(1.2 * 1.5) = 1.0 MN/m2): N = 7200 kN > 6800 kN, reinforced.
//   sigma = 200, e_x = 0.05 m: b_x,eff = 0.4 - 2 * 0.05 = 0.30 m, A_c1,eff = 0.12 m2,
//   b_2x = min(0.3 + 1.6, 0.9) = 0.9 m, A_c2 = 0.9 * 1.2 = 1.08 m2, F_Rdu = 0.12 * 14167 * 3 =
//   5100 kN, N/F_Rdu = 0.35.
//   e_x = 0.25 m > 0.4/2: the effective area vanishes, reinforced.
TEST_F(UnbewehrtePlatte, ThePartialAreaLoadingDecidesASingleFooting) {
    struct Fall {
        double sigma, h, ex;
        int ergebnis;
        std::vector<const char*> texte;
    } faelle[] = {
        {200.0,
         1.6,
         0.0,
         1,
         {"Zulässige Teilflächenbelastung", "Abschn. 10.7:", "A╬\\c1╬r = 0.160 m╬/2", "1.440", "6800.00",
          "(N╬\\st╬r/F╬\\Rdu╬r)╬\\max╬r = ╬b0.26 < 1.0╬r", "zulässige Teilflächenbelastung eingehalten.",
          "Die Fundamentplatte darf unbewehrt ausgeführt werden."}},
        {800.0,
         2.5,
         0.0,
         0,
         {"vorhandene Fundamenthöhe ausreichend.", "╬b1.06 > 1.0╬r", "zulässige Teilflächenbelastung überschritten.",
          "Die Fundamentplatte muss bewehrt ausgeführt werden."}},
        {200.0,
         1.6,
         0.05,
         1,
         {"A╬\\c1,eff╬r╬/1)╬r", "0.120", "1.080", "5100.00", "╬b0.35 < 1.0╬r", "aus exzentrischer Belastung",
          "Die Fundamentplatte darf unbewehrt ausgeführt werden."}},
        {200.0,
         1.6,
         0.25,
         0,
         {"Die Resultierende Stützenlast eines oder mehrerer Lastkombinationen liegt außerhalb",
          "Die effektive Belastungsfläche wird kleiner Null.", "Die Fundamentplatte muss bewehrt ausgeführt werden."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.texte.front());
        ZavIoliwrtReset();
        Talp().Platte.PlatteH = f.h;
        std::string l;
        EXPECT_EQ(pruefen(f.sigma, &l, f.ex), f.ergebnis);
        for (const char* t : f.texte) EXPECT_NE(l.find(t), std::string::npos) << t;
    }
}

// DIN 1045 (7.88), 17.3.3, B 25 (beta_R = 17.5 MN/m2), h = 1.5 m, sigma = 250 kN/m2 (d/a passes,
// see above): N = 2250 kN, A_c1 = 0.16 m2, A_c2 = 1.2^2 = 1.44 m2,
// zul sigma_1 = min(17.5/2.1 * 3, 1.4 * 17.5) = 24.5 MN/m2, vorh sigma_1 = 2250/0.16 = 14.063 MN/m2,
// ratio 1.74.
TEST_F(UnbewehrtePlatte, TheOldCodeComparesThePermissiblePressure) {
    Talp().Param.NormBeton = 0;
    InitSTB_MATERIAL(&Talp().Platte.Material, 0);
    Talp().Platte.PlatteH = 1.5;
    std::string l;
    EXPECT_EQ(pruefen(250.0, &l), 1);
    for (const char* t :
         {"Zulässige Druckspannung bei Teilflächenpressung", "Abschn. 17.3.3:", "14.063", "24.500", "╬b1.74 > 1.0╬r",
          "zulässige Teilflächenpressung eingehalten.", "Die Fundamentplatte darf unbewehrt ausgeführt werden."})
        EXPECT_NE(l.find(t), std::string::npos) << t;
}

}  // namespace
