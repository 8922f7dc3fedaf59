#include "boden/standerdwiderstand.h"

#include <gtest/gtest.h>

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

class ErdwiderstandTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStandZustand(); }
    void TearDown() override { ResetStandZustand(); }
};

}  // namespace

TEST_F(ErdwiderstandTest, SetUpComputesThePassiveResistanceOfTheSideFace) {
    STAND s = Platte(3.0, 1);
    StandSetFundament(&s, 0, 1);
    EXPECT_NEAR(StandZustand().ep, 108.0, 1e-9);
    EXPECT_NEAR(StandZustand().zp, 4.0 / 3.0, 1e-9);
    // At rest: the given coefficient falls back to its at-rest partner 0.5.
    ResetStandZustand();
    STAND r = Platte(3.0, 0);
    StandSetFundament(&r, 0, 1);
    EXPECT_NEAR(StandZustand().ep, 18.0, 1e-9);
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
        EXPECT_NEAR(dMy, f.Rx * 0.3, 1e-9);
    }
    StandErdwiderstand(4, x, y, 1.0, 100.0, 0.0, nullptr, nullptr, nullptr, nullptr);
}
