// Tests of the column cross-section: kind and dimensions by designation, the centred line model in mm,
// nodes and lines in cm, the section's names and a created standard profile.
#include "stuetzenfuss/stahlprofil.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "steel/profil.h"
#include "steel/profilgen.h"
#include "steel/qimport.h"
#include "steel/quwerte.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Stuetzenprofil : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        Reset_PROFIL_Cache();
        Reset_Querschnittswerte_Cache();
        Reset_QImports();
        ResetFussPlatteModul();
        ResetStahlprofilModul();
    }
    static STAHLPROFIL normprofil(const char* name) {
        STAHLPROFIL p;
        InitSTAHLPROFIL(&p);
        p.Bezeichnung = name;
        Update_STAHLPROFIL(&p);
        return p;
    }
};

TEST_F(Stuetzenprofil, KindAndDimensionsFollowTheDesignation) {
    struct Fall {
        const char* name;
        int art;
        double h, t5, s6;
    };
    const Fall faelle[] = {
        {"HE280B", 0, 28.0, 1.8, 1.05},
        {"R114.3X6.3", 6, 11.43, 0.63, 0.0},
        {"U200", 2, 20.0, 1.15, 0.85},
        {"1PE200", 0, 28.0, 1.8, 1.05},  // not in the file: those of the default stay
    };
    for (const Fall& c : faelle) {
        const STAHLPROFIL p = normprofil(c.name);
        EXPECT_EQ(p.Art, c.art) << c.name;
        EXPECT_NEAR(p.Mass[0], c.h, 1e-5) << c.name;
        EXPECT_NEAR(p.Mass[5], c.t5, 1e-5) << c.name;
        EXPECT_NEAR(p.Mass[6], c.s6, 1e-5) << c.name;
    }
}

TEST_F(Stuetzenprofil, LineModelIsCentredInMillimetres) {
    STAHLPROFIL p;
    InitSTAHLPROFIL(&p);
    p.Normprofil = 0;
    p.Art = STAHLPROFIL_I;
    p.Mass[0] = 30;
    p.Mass[1] = 20;
    p.Mass[5] = 2;
    p.Mass[6] = 1;
    Update_STAHLPROFIL(&p);
    ASSERT_GT(p.Knotenzahl, 0);
    ASSERT_GT(p.Linienzahl, 0);
    const auto [ymin, ymax] = std::minmax_element(p.KnotenY, p.KnotenY + p.Knotenzahl);
    const auto [zmin, zmax] = std::minmax_element(p.KnotenZ, p.KnotenZ + p.Knotenzahl);
    EXPECT_NEAR(*ymin + *ymax, 0.0, 1e-6);
    EXPECT_NEAR(*zmin + *zmax, 0.0, 1e-6);
    // Mid-lines of the flanges: 300 - 20 mm apart; the flanges are 200 mm wide.
    EXPECT_NEAR(std::max(*ymax - *ymin, *zmax - *zmin), 280.0, 1e-3);
    EXPECT_NEAR(std::min(*ymax - *ymin, *zmax - *zmin), 200.0, 1e-3);
    EXPECT_EQ(p.Zellen, 0);
    double dicken = 0;
    for (int i = 0; i < p.Linienzahl; ++i) dicken = std::max(dicken, p.LinienDicke[i]);
    EXPECT_NEAR(dicken, 20.0, 1e-4);

    std::vector<float> kN(3300), kMx(3300);
    int punkte = 0, stationen = 0, linien = 0;
    STAHLPROFIL_QUERSCHNITT aus;
    aus.punkte = &punkte;
    aus.kN = kN.data();
    aus.kMx = kMx.data();
    aus.stationen = &stationen;
    aus.linien = &linien;
    ASSERT_EQ(Calc_STAHLPROFIL_Querschnitt(&p, &aus, 3300, 100, 100), 1);
    EXPECT_EQ(stationen, 11);
    EXPECT_EQ(linien, p.Linienzahl);
    EXPECT_EQ(punkte, 33 * linien);
    EXPECT_GT(kN[0], 0.0f);
}

TEST_F(Stuetzenprofil, KindWithoutMappingKeepsTheLineModel) {
    STAHLPROFIL p = normprofil("HE280B");
    const int knoten = p.Knotenzahl;
    p.Normprofil = 0;
    p.Art = 3;
    ProfilDefinition def;
    Init_ProfilDefinition(&def);
    EXPECT_EQ(Set_ProfilDefinition_STAHLPROFIL(&def, &p), 0);
    Update_STAHLPROFIL(&p);
    EXPECT_EQ(p.Knotenzahl, knoten);
    EXPECT_EQ(Calc_STAHLPROFIL_Querschnitt(&p, nullptr, 3300, 100, 100), 0);
}

TEST_F(Stuetzenprofil, NamesOfTheSection) {
    STAHLPROFIL p;
    InitSTAHLPROFIL(&p);
    EXPECT_STREQ(Get_STAHLPROFIL_Name(nullptr), "?????");
    p.Bezeichnung = "HE280B   ";
    EXPECT_STREQ(Get_STAHLPROFIL_Name(&p), "HE280B");
    p.Bezeichnung = "H    ";
    EXPECT_STREQ(Get_STAHLPROFIL_Name(&p), "H ");
    p.Normprofil = 0;
    const std::pair<int, const char*> arten[] = {
        {0, "I-Profil"}, {1, "MSH-Profil"}, {6, "R-Profil"}, {2, "?????"}, {-1, "?????"}};
    for (const auto& [art, name] : arten) {
        p.Art = art;
        EXPECT_STREQ(Get_STAHLPROFIL_Name(&p), name) << art;
    }
    QImport* q = Merge_QImport(Make_QImport());
    q->name = QImport_Name24("Sonderquerschnitt");
    p.qimport = q;
    EXPECT_STREQ(Get_STAHLPROFIL_Name(&p), "Sonderquerschnit");
    p.qimport = nullptr;
}

TEST_F(Stuetzenprofil, NodesAndLinesAreHandedOutInCentimetres) {
    STAHLPROFIL p = normprofil("IPE140");
    int nr = 0, a = 0, e = 0;
    double y = 0, z = 0, t = 0;
    ASSERT_EQ(STAHLPROFIL_Knoten(0, &nr, &y, &z, &p), 1);
    EXPECT_DOUBLE_EQ(y, p.KnotenY[0] * 0.1);
    EXPECT_EQ(STAHLPROFIL_Knoten(p.Knotenzahl, &nr, &y, &z, &p), 0);
    EXPECT_EQ(STAHLPROFIL_Knoten(-1, &nr, &y, &z, &p), 0);
    ASSERT_EQ(STAHLPROFIL_Linie(0, &nr, &a, &e, &t, &p), 1);
    EXPECT_EQ(a, p.KnotenNr[p.LinienA[0]]);
    EXPECT_DOUBLE_EQ(t, p.LinienDicke[0] * 0.1);
    EXPECT_EQ(STAHLPROFIL_Linie(p.Linienzahl, &nr, &a, &e, &t, &p), 0);
    STAHLPROFIL leer;
    EXPECT_EQ(Export_STAHLPROFIL_QImport(&leer, nullptr, 0), 0);
}

TEST_F(Stuetzenprofil, CreatedStandardProfileIsComputed) {
    STAHLPROFIL* p = Create_STAHLPROFIL_Normprofil("IPE140XXXXXXXXXXXXXXX");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Bezeichnung.size(), 17u);
    delete p;
    p = Create_STAHLPROFIL_Normprofil("IPE140");
    EXPECT_NEAR(p->Mass[0], 14.0, 1e-5);
    EXPECT_GT(p->Linienzahl, 0);
    FreeSTAHLPROFIL(p);
    delete p;
}

}  // namespace
