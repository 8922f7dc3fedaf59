// The soil pressure table of the plate design: the governing pressure set bold where it stands,
// the head's line of a strip footing.
#include "foundation/liste/sohldrliste.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/modell/projektdaten.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

class Sohldruckliste : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        InitPARAM(&Talp().Param);
        InitPLATTE(&Talp().Platte);
    }
    // A strip 2.00 m wide (one metre of it) under a centred wall load of n kN/m.
    static std::string streifen(double n) {
        TALP_DATEN& t = Talp();
        t.Param.Fundamenttyp = 1;
        PLATTE& p = t.Platte;
        p.PlatteBx = 1.0;
        p.PlatteBy = 2.0;
        p.UmrissX = {0.0, 1.0, 1.0, 0.0};
        p.UmrissY = {2.0, 2.0, 0.0, 0.0};
        t.Stuetze.StuetzeX = 0.5;
        t.Stuetze.StuetzeY = 1.0;
        LK lk;
        lk.Stuetzenlast = {n, 0, 0, 0, 0, 0.5, 1.0, 0.0};
        t.LastStahlbeton().Kollektive = {lk};
        return talp::test::writtenBy([](std::FILE* f) { _ZavSohldruck(f, 0.0, 0.0); });
    }
};

// n = 600 kN/m on b = 2.00 m: sigma = 300.00 kN/m2 everywhere, sigma_Min = sigma_Max = sigma_SP.
// The governing pressure is the largest: the bold cell is that of sigma_Max, the second of the
// three, not sigma_Min before it.
TEST_F(Sohldruckliste, TheStripsGoverningPressureIsBoldInTheMaximumsColumn) {
    const std::string l = streifen(600.0);
    const std::size_t zeile = l.find("300.00");
    ASSERT_NE(zeile, std::string::npos) << l;
    const std::size_t ende = l.find('\n', zeile);
    const std::string z = l.substr(zeile, ende - zeile);
    const std::size_t fett = z.find("╬b");
    ASSERT_NE(fett, std::string::npos) << z;
    // Before the bold mark one plain 300.00 (sigma_Min), after it the bold one and sigma_SP.
    EXPECT_EQ(z.find("300.00"), 0u) << z;
    EXPECT_NE(z.find("300.00", 6), std::string::npos) << z;
    EXPECT_LT(z.find("300.00", 6), z.rfind("300.00")) << z;
    EXPECT_GT(fett, z.find("300.00")) << z;
    EXPECT_LT(fett, z.find("300.00", 6)) << z;
}

TEST_F(Sohldruckliste, TheStripsHeadSaysMinimumAndMaximumPressures) {
    const std::string l = streifen(600.0);
    EXPECT_NE(l.find("Minimale und maximale Spannungen:"), std::string::npos) << l;
    EXPECT_EQ(l.find("maximal Spannungen"), std::string::npos);
}

}  // namespace
