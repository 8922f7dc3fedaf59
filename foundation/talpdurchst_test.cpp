/*
 * Checks the punching section of the list for a single footing, from the choice of the governing
 * collective to the case without load. Each test hands its column loads to kollektive, runs
 * CalcTalpa and searches POS1.ZAV. The fixture keeps its input in the globals behind Talp(), so it
 * resets them before and after each test.
 */
#include "foundation/talpdurchst.h"

#include <gtest/gtest.h>

#include <string>

#include "base/ibauteil.h"
#include "durchst/durchst1.h"
#include "foundation/beispiele.h"
#include "foundation/fundbieg.h"
#include "foundation/talpcalc.h"
#include "foundation/talpdaten.h"
#include "foundation/talpstart.h"
#include "platform/gsu.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;

// A single square footing 2.6 x 2.6 x 0.7 m with a centred column 0.4 x 0.4 m, DIN 1045-1.
class Durchstanzen : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTalpDaten();
        TalpCalcReset();
        ZavIoliwrtReset();
        DurchstanzZuruecksetzen();
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        SetzeStandardeingabe();
        SetPlattenUmriss(&Talp().Platte);
        TalpStartEinrichten();
        SetTalpLastaufbau(nullptr);  // the check groups are filled directly
        // Stability and shear are off, leaving punching as the check under test.
        Talp().Boden.Standsicherheit = 0;
        Talp().Param.NormBeton = 1;
        Talp().Platte.InnereTragfaehigkeit = 1;
        Talp().Platte.Durchstanzen = 1;
        Talp().Platte.Schubbemessung = 0;
    }
    void TearDown() override {
        ResetTalpDaten();
        TalpCalcReset();
        ZavIoliwrtReset();
        DurchstanzZuruecksetzen();
    }
    // Builds one collective per value, a purely vertical load at the column's own position, and
    // replaces the whole list. It reads the column and plate from Talp(), so the default input
    // must be loaded first.
    void kollektive(std::initializer_list<double> n) {
        std::vector<LK> lk;
        for (double v : n) {
            LK a;
            a.Stuetzenlast = {
                v, 0.0, 0.0, 0.0, 0.0, Talp().Stuetze.StuetzeX, Talp().Stuetze.StuetzeY, Talp().Platte.PlatteH};
            lk.push_back(a);
        }
        Talp().LastStahlbeton().Kollektive = lk;
    }
    std::string liste() { return readFile(dir.file("POS1.ZAV")); }
    TempDir dir;
};

std::size_t finde(const std::string& l, const char* text) { return l.find(text); }

TEST_F(Durchstanzen, SingleFootingWritesTheSectionWithTheGoverningCollective) {
    kollektive({900.0, 1500.0, 1200.0});
    ASSERT_EQ(CalcTalpa(0), 0);
    const std::string l = liste();
    // The search starts at the section's heading. If that is missing, finde returns npos, the
    // outer find does too, and the assertion stops the test before substr could throw.
    const std::size_t kopf = l.find("#SHOWPARA", finde(l, "Durchstanznachweis\n"));
    ASSERT_NE(kopf, std::string::npos);
    // The list numbers collectives from 1, so the 1500 at index 1 appears as 2.
    EXPECT_NE(l.find("Mittlere statische Nutzhöhe d╬\\m╬r = ", kopf), std::string::npos);
    // The heaviest collective has the smallest V_Rd,ct/V_Ed and governs.
    EXPECT_NE(l.find("Maßgebendes Lastkollektiv 2", kopf), std::string::npos);
    EXPECT_TRUE(talp::test::matchesGolden(l.substr(kopf), "foundation/testdata/durchstanzen.zav"));
}

// On a tie a later collective does not displace the first one found.
TEST_F(Durchstanzen, EqualRatiosKeepTheEarlierCollective) {
    kollektive({1500.0, 1500.0});
    ASSERT_EQ(CalcTalpa(0), 0);
    EXPECT_NE(liste().find("Maßgebendes Lastkollektiv 1"), std::string::npos);
}

TEST_F(Durchstanzen, NoPositiveColumnLoadWritesOnlyTheNoteAndLeavesTheBarsAtZero) {
    // The value 0.0004 is above zero but still counts as no load; -20 pulls on the column.
    kollektive({0.0004, -20.0});
    ASSERT_EQ(CalcTalpa(0), 0);
    const std::string l = liste();
    EXPECT_NE(l.find("Keine Durchstanzbeanspruchung aus Stützenlast vorhanden. "), std::string::npos);
    EXPECT_NE(l.find("Der Nachweis entfällt."), std::string::npos);
    EXPECT_EQ(l.find("Maßgebendes Lastkollektiv"), std::string::npos);
    EXPECT_EQ(TalpPlattenbewehrung().ZusatzX, 0.0);
    EXPECT_EQ(TalpPlattenbewehrung().ZusatzY, 0.0);
}

}  // namespace
