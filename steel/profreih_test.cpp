// Tests of the designation series: counts, names, the separate HP names and the bounds.
#include "steel/profreih.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ProfilReihen, Anzahlen) {
    const int soll[Profil_Reihen] = {43, 22, 19, 194, 114, 109, 3, 390, 6, 19, 24, 175, 9};
    int summe = 0;
    for (int r = 1; r <= Profil_Reihen; ++r) {
        EXPECT_EQ(Get_Profil_Reihe_Anzahl(r), soll[r - 1]) << r;
        summe += Get_Profil_Reihe_Anzahl(r);
    }
    EXPECT_EQ(summe, 1127);
    EXPECT_EQ(Get_Profil_Reihe_Anzahl(0), 0);
    EXPECT_EQ(Get_Profil_Reihe_Anzahl(14), 0);
}

TEST(ProfilReihen, Namen) {
    EXPECT_STREQ(Get_Profil_Reihe_Name(5, 32), "IPE300");
    EXPECT_STREQ(Get_Profil_Reihe_Name(5, 113), "IPN550");
    EXPECT_STREQ(Get_Profil_Reihe_Name(7, 2), "M100X100X24.2");
    EXPECT_EQ(Get_Profil_Reihe_Name(7, 3), nullptr);
    EXPECT_EQ(Get_Profil_Reihe_Name(5, -1), nullptr);
    EXPECT_STREQ(Get_Profil_Reihe_Name(13, 8), "Z160");
}

// The fused row of series 4 holds one name; the rows behind it keep their names.
TEST(ProfilReihen, GetrennteHPNamen) {
    EXPECT_STREQ(Get_Profil_Reihe_Name(4, 185), "HP360X410X176");
    EXPECT_STREQ(Get_Profil_Reihe_Name(4, 186), "HP360X410X213");
    EXPECT_STREQ(Get_Profil_Reihe_Name(4, 192), "HX1000R");
    EXPECT_STREQ(Get_Profil_Reihe_Name(4, 193), "HP360X410X194");
    for (int r = 1; r <= Profil_Reihen; ++r) {
        std::set<std::string> namen;
        for (int z = 0; z < Get_Profil_Reihe_Anzahl(r); ++z) {
            const std::string n = Get_Profil_Reihe_Name(r, z);
            EXPECT_LE(n.size(), 15u) << n;
            EXPECT_TRUE(namen.insert(n).second) << n;
        }
    }
}

TEST(ProfilReihen, Begrenzung) {
    EXPECT_EQ(Clamp_Profil_Reihe_Zeile(5, 200), 113);
    EXPECT_EQ(Clamp_Profil_Reihe_Zeile(7, 5), 2);
    EXPECT_EQ(Clamp_Profil_Reihe_Zeile(7, -5), 0);
}

}  // namespace
