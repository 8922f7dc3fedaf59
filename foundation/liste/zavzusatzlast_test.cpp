// The sketch of the extra loads: numbering in input order, zero loads left out of the drawing,
// only tables that have rows, and the scale of the sketch.
#include "foundation/liste/zavzusatzlast.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/liste/zavsystem.h"
#include "foundation/modell/projektdaten.h"
#include "platform/brovgrft.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;

class Zusatzlast : public talp::test::FreshState {
protected:
    std::string schreiben(int nE, const double* E, int nL, const double* L) {
        const std::string name = dir.file("liste.zav");
        std::FILE* f = std::fopen(name.c_str(), "w");
        ZAV_setLayout(f, 4115);
        ZAV_setFlags(f, 896);
        _ZavZusatzlast(f, nE, E, nL, L);
        std::fclose(f);
        const std::string s = readFile(name);
        // For a look at the page: ZUSATZLAST_ZAV=FOLDER keeps the list there.
        if (const char* d = std::getenv("ZUSATZLAST_ZAV")) {
            if (std::FILE* k = std::fopen((std::string(d) + "/zusatzlast.zav").c_str(), "w")) {
                std::fputs(s.c_str(), k);
                std::fclose(k);
            }
        }
        return s;
    }
    static int anzahl(const std::string& s, const std::string& t) {
        int n = 0;
        for (size_t p = s.find(t); p != std::string::npos; p = s.find(t, p + 1)) ++n;
        return n;
    }
    TempDir dir;
};

// A zero load keeps its number (Q2 is missing in the sketch, Q3 follows) and its table row.
TEST_F(Zusatzlast, LoadsAreNumberedInInputOrderAndZeroLoadsAreNotDrawn) {
    const double E[] = {50.0, 0.5, 0.5, 0.0, 1.0, 1.0, -20.0, 2.5, 2.0};
    const double L[] = {10.0, 0.2, 0.2, 2.8, 0.2};
    const std::string s = schreiben(3, E, 1, L);
    EXPECT_NE(s.find("Q1"), std::string::npos);
    EXPECT_EQ(s.find("Q2"), std::string::npos);
    EXPECT_NE(s.find("Q3"), std::string::npos);
    EXPECT_NE(s.find("q1"), std::string::npos);
    EXPECT_EQ(anzahl(s, "#SHOWGRAFIC"), 1);
    EXPECT_NE(s.find("Einzellasten"), std::string::npos);
    EXPECT_NE(s.find("Linienlasten"), std::string::npos);
    EXPECT_NE(s.find("-20.00"), std::string::npos);  // the table holds every row
    EXPECT_NE(s.find("280.0"), std::string::npos);   // positions in cm
}

TEST_F(Zusatzlast, OnlyTheTablesThatHaveRowsAreWritten) {
    const double E[] = {0.0, 1.0, 1.0};
    const std::string s = schreiben(1, E, 0, nullptr);
    EXPECT_EQ(anzahl(s, "#SHOWGRAFIC"), 1);
    EXPECT_NE(s.find("Einzellasten"), std::string::npos);
    EXPECT_EQ(s.find("Linienlasten"), std::string::npos);
    EXPECT_EQ(s.find("Q1"), std::string::npos);
}

// The sketch uses half the scale of the footing drawing; a plate that fits no scale of the list
// is still sketched, at 2.5 cm for its longer side, not at a factor left from the last scale tried.
TEST_F(Zusatzlast, TheSketchScaleFollowsTheDrawingOrFitsThePlate) {
    EXPECT_NEAR(ZusatzlastMassstab(), 4.0 / 3.0 / 2.0, 1e-12);
    TALP_DATEN& t = Talp();
    t.Platte.PlatteBx = 25.0;
    t.Platte.UmrissX = {0.0, 25.0, 25.0, 0.0};
    EXPECT_NEAR(ZusatzlastMassstab(), 0.1, 1e-12);
    EXPECT_EQ(SystemMassstabIndex(), -1);
    const double E[] = {50.0, 12.0, 1.5};
    const std::string s = schreiben(1, E, 0, nullptr);
    EXPECT_NE(s.find("Q1"), std::string::npos);
}

}  // namespace
