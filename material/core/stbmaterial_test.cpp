#include "material/core/stbmaterial.h"

#include <gtest/gtest.h>

namespace {

TEST(StbMaterial, DefaultsOfBothCodeFamilies)
{
    STB_MATERIAL m;
    EXPECT_EQ(InitSTB_MATERIAL(&m, 1), 0);
    EXPECT_EQ(m.Betonguete, 8);
    EXPECT_EQ(m.StahlBiegung, 3);
    EXPECT_DOUBLE_EQ(m.Beton.fck, 25000.0);
    EXPECT_DOUBLE_EQ(m.Beton.alpha, 0.85);
    EXPECT_DOUBLE_EQ(m.StahlBiegungNeu.fyk, 500000.0);
    EXPECT_DOUBLE_EQ(m.StahlBiegungNeu.ftk, 525000.0);
    EXPECT_EQ(m.BetonAlt.Name, "B55");  // grade 8 is taken as the last old class
    STB_MATERIAL alt;
    InitSTB_MATERIAL(&alt, 0);
    EXPECT_EQ(alt.Betonguete, 1);
    EXPECT_EQ(alt.StahlBiegung, 2);
    EXPECT_DOUBLE_EQ(alt.Beton.fck, 25000.0);  // the new-code record is always C25/30
    STB_MATERIAL kopie;
    CopySTB_MATERIAL(&kopie, &m);
    EXPECT_EQ(kopie.Beton.Name, m.Beton.Name);
    EXPECT_EQ(kopie.StahlSchub, 3);
}

TEST(StbMaterial, PartialFactorsByTypeAndKind)
{
    STB_GAMMA g;
    InitSTB_GAMMA(2, 1, &g);
    const double c[5] = {1.5, 1.3, 1.3, 1.5, 1.0};
    const double s[5] = {1.15, 1.0, 1.0, 1.15, 1.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(g.gamma_c[i], c[i]);
        EXPECT_DOUBLE_EQ(g.gamma_s[i], s[i]);
    }
    InitSTB_GAMMA(2, 0, &g);
    EXPECT_DOUBLE_EQ(g.gamma_c[1], 1.2);
    EXPECT_DOUBLE_EQ(g.gamma_c[2], 1.2);
    InitSTB_GAMMA(0, 0, &g);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(g.gamma_c[i], 1.0);
    STB_GAMMA h;
    CopySTB_GAMMA(&h, &g);
    EXPECT_DOUBLE_EQ(h.gamma_s[3], 1.0);
}

}  // namespace
