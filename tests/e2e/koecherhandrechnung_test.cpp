// The pocket footing POS3 of the examples, calculated from its input file into a finished list:
// its characteristic loads and soil pressures compared with the hand calculation.
//
// POS3: plate 2.80 x 2.80 x 0.80 m, pocket 0.90 m high around a 0.45 m column (walls 0.25 m, joints
// 0.075 m at the top: footprint 0.45 + 2*0.075 + 2*0.25 = 1.10 m, 1.21 m2), embedment t = 1.50 m,
// soil cover 0.70 m of fill (18 kN/m3), groundwater 3.50 m below ground.  Load cases at the top of
// the pocket: g N 1150; q N 420, H_x 12, M_y 35; s N 160; wind +x H_x 35, M_y 180; wind +y H_y 28,
// M_x -150.
//
// Weight: plate 7.84*0.8*25 = 156.80 kN, pocket 1.21*0.90*25 = 27.23 kN, cover beside the pocket
// (7.84 - 1.21)*0.70*18 = 83.54 kN: G = 267.56 kN.
#include "tests/e2e/bodenrechnung.h"

namespace {

class Koecherhandrechnung : public talp::test::Bodenrechnung {
protected:
    void SetUp() override {
        Bodenrechnung::SetUp();
        rechne("koecherfundament", "POS3");
    }
};

// Collective 5 of the overturning group, g + wind +x (characteristic):
//   at the top of the plate N = 1150 kN, H_x = 35 kN, M_y = 180 - 35*0.90 = 148.50 kNm (the load
//   stands at the top of the pocket); at the base M_y = 148.50 - 35*0.80 = 120.50 kNm,
//   N_0,k = 1150 + 267.56 = 1417.56 kN.
// Soil pressure: sigma_5 = 1417.56/7.84 = 180.81, W = 2.8^3/6 = 3.6587 m3, 120.50/3.6587 = 32.94:
//   corners 1 and 4 (x = 0, pressed by the positive M_y) 213.75, corners 2 and 3 147.88 kN/m2;
//   collective 1 (g alone) 180.81 everywhere.
TEST_F(Koecherhandrechnung, CharacteristicLoadsAndSoilPressure) {
    const std::vector<double> last = zeile("5.3.2. Stützenlast", 5);
    ASSERT_EQ(last.size(), 5u);
    EXPECT_NEAR(last[0], 1150.0, 0.005);
    EXPECT_NEAR(last[1], 35.0, 0.005);
    EXPECT_NEAR(last[4], 148.50, 0.005);
    const std::vector<double> eins = zeile("5.3.3. Sohldruck", 1);
    ASSERT_EQ(eins.size(), 5u);
    for (double v : eins) EXPECT_NEAR(v, 180.81, 0.01);
    const std::vector<double> fuenf = zeile("5.3.3. Sohldruck", 5);
    ASSERT_EQ(fuenf.size(), 5u);
    EXPECT_NEAR(fuenf[0], 213.75, 0.01);
    EXPECT_NEAR(fuenf[1], 147.88, 0.01);
    EXPECT_NEAR(fuenf[2], 147.88, 0.01);
    EXPECT_NEAR(fuenf[3], 213.75, 0.01);
    EXPECT_NEAR(fuenf[4], 180.81, 0.01);
    EXPECT_NE(finde("G = 267.56 kN, ohne Auftrieb"), std::string::npos);
    const std::vector<double> kipp = zeile("Nachweis der Sicherheit gegen Kippen", 5);
    ASSERT_EQ(kipp.size(), 6u);
    EXPECT_NEAR(kipp[0], 1417.56, 0.01);
    EXPECT_NEAR(kipp[2], 120.50, 0.01);
}

}  // namespace
