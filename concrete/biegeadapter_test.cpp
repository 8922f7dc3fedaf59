#include "concrete/biegeadapter.h"

#include <gtest/gtest.h>

namespace {

STB_MATERIAL Material()
{
    STB_MATERIAL m;
    InitSTB_MATERIAL(&m, 1);
    return m;
}

TEST(BiegeAdapter, SlabStripInBending)
{
    double Ao = 0, Au = 0, eo = 0, eu = 0;
    const int r = BiegeBemRechteckInt(0.20, 1.0, 0.03, 0.04, Material(), 1.5, 1.15, 0.0, 50.0, 0, 0, &Ao, &Au, &eo, &eu);
    EXPECT_EQ(r, 0);
    EXPECT_NEAR(Au * 1e4, 7.56, 0.01);
    EXPECT_NEAR(Ao, 0.0, 1e-9);
    EXPECT_NEAR(eo, -0.0035, 1e-9);
}

}  // namespace
