/*
 * Calculates one footing with CalcTalpa and checks the stability chapter of the resulting list.
 * The fixture resets the global program data, loads the default input and swaps in two fixed load
 * collectives; the test then reads POS1.ZAV from a temporary directory. The resets have to precede
 * the input, since both work on the same globals.
 */
#include "foundation/standnachweis.h"

#include <gtest/gtest.h>

#include <string>

#include "base/ibauteil.h"
#include "boden/boden.h"
#include "foundation/beispiele.h"
#include "foundation/talpcalc.h"
#include "foundation/talpdaten.h"
#include "foundation/talpstart.h"
#include "platform/gsu.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;
using talp::test::readFile;

// The position 1.5, 1.5 is the middle of the 3 m plate, so only Hx and My make the load eccentric.
LK kollektiv(double N, double Hx, double My, int lf) {
    LK k;
    k.Stuetzenlast = {N, Hx, 0.0, 0.0, My, 1.5, 1.5, 0.8};
    k.Situation = lf;
    return k;
}

// A single footing 3 m x 3 m with its check groups filled directly, calculated through the
// program's start-up wiring.
class Standsicherheit : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTalpDaten();
        TalpCalcReset();
        ZavIoliwrtReset();
        ResetStandnachweis();
        TalpStartEinrichten();
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        SetzeStandardeingabe();
        SetPlattenUmriss(&Talp().Platte);
        TALP_DATEN& t = Talp();
        t.Boden.Standsicherheit = 1;
        // With the plate design switched off, the list holds the stability checks without bending,
        // punching or shear sections.
        t.Platte.InnereTragfaehigkeit = 0;
        t.Platte.UnbewehrtPruefen = 0;
        t.Platte.Durchstanzen = 0;
        t.Platte.Schubbemessung = 0;
        // The first collective is centred; in the second My alone shifts the load by 150/1200 =
        // 0.125 m, well inside 3/6 = 0.5 m.
        const LK a = kollektiv(900.0, 0.0, 0.0, 0), b = kollektiv(1200.0, 60.0, -150.0, 0);
        t.LastStahlbeton().Kollektive = {a, b};
        for (LastGruppe g : {LAST_AUSMITTE_STAENDIG, LAST_AUSMITTE_GESAMT, LAST_REGELFALL, LAST_GRUNDBRUCH,
                             LAST_GRUNDBRUCH2, LAST_GLEITEN, LAST_GLEITEN2, LAST_SETZUNG})
            t.Gruppen[g].Kollektive = {a, b};
    }
    void TearDown() override {
        ResetTalpDaten();
        TalpCalcReset();
        ZavIoliwrtReset();
        ResetStandnachweis();
    }
    std::string liste() { return readFile(dir.file("POS1.ZAV")); }
    TempDir dir;
};

bool enthaelt(const std::string& s, const char* text) { return s.find(text) != std::string::npos; }

TEST_F(Standsicherheit, SingleFootingListsBearingCapacitySlidingAndSettlement) {
    ASSERT_EQ(CalcTalpa(0), 0);
    const std::string l = liste();
    EXPECT_TRUE(enthaelt(l, "Standsicherheit - Nachweis der Tragfähigkeit (GZ 1)"));
    EXPECT_TRUE(enthaelt(l, "Grundbruchsicherheit"));
    EXPECT_TRUE(enthaelt(l, "Gleitsicherheit"));
    EXPECT_TRUE(enthaelt(l, "Standsicherheit - Nachweis der Gebrauchstauglichkeit (GZ 2)"));
    EXPECT_TRUE(enthaelt(l, "Bemessungswerte der eingeleiteten Lasten siehe Grundbruch."));
    EXPECT_EQ(StandnachweisZustand().GZ2Ueberschrift, 1);
    EXPECT_STREQ(StandnachweisZustand().IndexD, "d");
    EXPECT_STREQ(StandnachweisZustand().IndexK, "k");
    // The golden file covers the whole list, so a changed text in any chapter fails here.
    EXPECT_TRUE(talp::test::matchesGolden(l, "foundation/testdata/standsicherheit.zav"));
}
}  // namespace
