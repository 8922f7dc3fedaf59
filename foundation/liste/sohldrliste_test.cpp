// The soil pressure table of the plate design: the governing pressure set bold where it stands,
// the head's line of a strip footing.
#include "foundation/liste/sohldrliste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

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

// A circular plate of D = 2.00 m, its outline the 32 points of the circle (R = 1 m, the centre at
// (1, 1)), the column 0.20 m right of the centre under N = 1000 kN.  The regular 32-gon:
//   A = n/2 R^2 sin(2 pi/n) = 16 sin(11.25 deg) = 3.121445 m2,
//   I = n R^4/24 sin(2 pi/n) (2 + cos(2 pi/n)) = 32/24 * 0.195090 * 2.980785 = 0.775366 m4
//   (for n = 4 the formula gives the square's 1/12);
// the kern reaches I/(A R) = 0.248 m > e = 0.20 m, so the whole base presses:
//   sigma = N/A + N e x/I = 320.36 + 257.94 x  (x from the centre):
//   edge x = -1: 62.42, edge x = +1: 578.31, centre 320.36, column x = 0.2: 371.95 kN/m2.
// Listed as smallest and largest edge pressure, not one column per point of the outline.
TEST_F(Sohldruckliste, ACircularPlateListsItsEdgesSmallestAndLargestPressure) {
    TALP_DATEN& t = Talp();
    PLATTE& p = t.Platte;
    p.PlatteBx = p.PlatteBy = 2.0;
    p.PlatteH = 0.5;
    p.Plattenform = 2;
    p.UmrissX.clear();
    p.UmrissY.clear();
    for (int i = 0; i < 32; ++i) {
        p.UmrissX.push_back(1.0 + std::cos(i * std::numbers::pi / 16.0));
        p.UmrissY.push_back(1.0 + std::sin(i * std::numbers::pi / 16.0));
    }
    t.Stuetze.StuetzeX = 1.2;
    t.Stuetze.StuetzeY = 1.0;
    LK lk;
    lk.Stuetzenlast = {1000.0, 0, 0, 0, 0, 1.2, 1.0, 0.0};
    t.LastStahlbeton().Kollektive = {lk};
    const std::string l = talp::test::writtenBy([](std::FILE* f) { _ZavSohldruck(f, 0.0, 0.0); });
    EXPECT_EQ(l.find("╠╬\\32╬r"), std::string::npos) << l;
    EXPECT_EQ(l.find("Eckpunkten"), std::string::npos) << l;
    EXPECT_NE(l.find("╠╬\\Min╬r"), std::string::npos) << l;
    EXPECT_NE(l.find("╠╬\\ST╬r"), std::string::npos) << l;
    const std::size_t zeile = l.find("62.42");
    ASSERT_NE(zeile, std::string::npos) << l;
    const std::string z = l.substr(zeile, l.find('\n', zeile) - zeile);
    const std::size_t mx = z.find("578.31"), sp = z.find("320.36"), st = z.find("371.95");
    ASSERT_NE(mx, std::string::npos) << z;
    ASSERT_NE(sp, std::string::npos) << z;
    ASSERT_NE(st, std::string::npos) << z;
    EXPECT_LT(mx, sp) << z;
    EXPECT_LT(sp, st) << z;
}

// An L-shaped plate of three 1 m squares, its outline of six corners in the order of the input:
// (0,0) (2,0) (2,1) (1,1) (1,2) (0,2).  A = 3 m2, the centroid at the mean of the squares' centres
// ((0.5+1.5+0.5)/3, (0.5+0.5+1.5)/3) = (5/6, 5/6), not at the middle (1, 1) of its 2 m extent.
// N = 300 kN at the centroid with M_x = 20 kNm: about the centroid I_x = I_y = 3/12 + (1/9+1/9+4/9)
// = 0.917 m4, I_xy = 1/9 - 2/9 - 2/9 = -0.333 m4, the slopes 20*0.917/0.729 = 25.1 and
// 20*0.333/0.729 = 9.1 kN/m3 change no corner (at most 7/6 m off) by more than 40 kN/m2: the
// whole base presses, and a linear pressure holds N/A = 100.00 kN/m2 at the centroid whatever
// the moment.  The corners are sigma_1 to sigma_6, the centroid sigma_7 (sigma_5 is a corner).
TEST_F(Sohldruckliste, AnOutlineOfItsOwnNumbersItsCentroidAfterItsLastCorner) {
    TALP_DATEN& t = Talp();
    PLATTE& p = t.Platte;
    p.PlatteBx = p.PlatteBy = 2.0;
    p.PlatteH = 0.5;
    p.Plattenform = 1;
    p.UmrissX = {0.0, 2.0, 2.0, 1.0, 1.0, 0.0};
    p.UmrissY = {0.0, 0.0, 1.0, 1.0, 2.0, 2.0};
    t.Stuetze.StuetzeX = t.Stuetze.StuetzeY = 5.0 / 6.0;
    LK lk;
    lk.Stuetzenlast = {300.0, 0, 0, 20.0, 0, 5.0 / 6.0, 5.0 / 6.0, 0.0};
    t.LastStahlbeton().Kollektive = {lk};
    const std::string l = talp::test::writtenBy([](std::FILE* f) { _ZavSohldruck(f, 0.0, 0.0); });
    EXPECT_NE(l.find("╠╬\\1╬r bis ╠╬\\6╬r, Spannung im Schwerpunkt: ╠╬\\7╬r"), std::string::npos) << l;
    EXPECT_NE(l.find("╠╬\\7╬r"), std::string::npos) << l;
    EXPECT_EQ(l.find("╠╬\\5╬r", l.find("╠╬\\6╬r", l.find("#SHOWTABLE"))), std::string::npos) << l;
    // The row: LK number, six corners, the centroid, the column.
    const std::size_t zeile = l.find("\n   1 ", l.find("#SHOWTABLE"));
    ASSERT_NE(zeile, std::string::npos) << l;
    std::string z = l.substr(zeile + 1, l.find('\n', zeile + 1) - zeile - 1);
    for (const std::string mark : {"╬b", "╬r"})
        for (std::size_t k = z.find(mark); k != std::string::npos; k = z.find(mark)) z.replace(k, mark.size(), " ");
    std::istringstream in(z);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    ASSERT_EQ(w.size(), 9u) << z;
    EXPECT_EQ(w[7], "100.00") << z;
    EXPECT_EQ(w[8], "100.00") << z;
    for (int j = 1; j <= 6; ++j) EXPECT_NE(w[static_cast<std::size_t>(j)], "100.00") << z;
}

}  // namespace
