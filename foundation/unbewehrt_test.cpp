#include "foundation/unbewehrt.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/talpdaten.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

class UnbewehrtePlatte : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTalpDaten();
        ZavIoliwrtReset();
        InitPARAM(&Talp().Param);
        InitPLATTE(&Talp().Platte);
        SetPlattenUmriss(&Talp().Platte);  // 3.0 x 3.0 m: a = 1.30 m beside the 0.4 m column
    }
    void TearDown() override {
        ResetTalpDaten();
        ZavIoliwrtReset();
    }
    int pruefen(double sigma, std::string* liste) {
        LK lk;
        lk.Stuetzenlast = {sigma * 9.0, 0, 0, 0, 0, 1.5, 1.5, 0.8};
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
        {200.0, 1.6, 1, 0, "vorhandene Fundamenthöhe aussreichend."},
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

}  // namespace
