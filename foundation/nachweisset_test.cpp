#include "foundation/nachweisset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "brovextr/brovnchw.h"
#include "brovextr/brovnwfc.h"
#include "brovextr/lkgen.h"
#include "brovextr/loadnchw.h"
#include "brovextr/nwbeiwrt.h"
#include "brovextr/nwdefdat.h"
#include "brovextr/nwgncalc.h"
#include "brovextr/nwlisten.h"
#include "brovextr/nwrecord.h"
#include "foundation/beispiele.h"
#include "foundation/lastfall.h"
#include "foundation/talpcalc.h"
#include "foundation/talpdatei.h"
#include "foundation/talpdaten.h"
#include "foundation/talpstart.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

void allesZuruecksetzen() {
    ResetNachweisset();
    Reset_BrovNchw_Zustand();
    Reset_LoadNchw_Zustand();
    Reset_NwGnCalc_Zustand();
    Reset_LkGenerierung_Zustand();
    NW_ResetRecords();
    NW_ResetListen();
    NW_ResetDefinitionen();
    NW_ResetBeiwerte();
    ResetTalpDaten();
    ResetLastfallDaten();
    TalpCalcReset();
    ZavIoliwrtReset();
}

// The single footing of the examples (permanent, imposed, snow and two wind load cases).
class Bemessungslasten : public ::testing::Test {
protected:
    void SetUp() override {
        scripted::reset();
        allesZuruecksetzen();
        std::filesystem::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        TalpStartEinrichten();
        for (const BEISPIEL& b : Beispiele())
            if (std::string(b.ordner) == "einzelfundament-stuetze") b.setzen();
        ASSERT_GE(AnzahlLastfaelle(), 4);
    }
    void TearDown() override {
        allesZuruecksetzen();
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        scripted::reset();
    }
    TempDir dir;
};

TEST_F(Bemessungslasten, ExampleGetsCollectivesInTheConcreteAndSoilGroups) {
    std::vector<int> vorher;
    for (int i = 0; i < AnzahlLastfaelle(); ++i)
        vorher.push_back(Get_TeilEinwirkung_Gesamt(Talp().Lastfaelle, i)->LfdNr);
    ASSERT_EQ(TalpLastaufbau(), 0);
    const TALP_DATEN& t = Talp();
    ASSERT_GT(t.Gruppen[LAST_STAHLBETON].Anzahl(), 0);
    EXPECT_EQ(t.Gruppen[LAST_KOECHER].Anzahl(), t.Gruppen[LAST_STAHLBETON].Anzahl());
    ASSERT_GT(t.Gruppen[LAST_GRUNDBRUCH].Anzahl(), 0);
    ASSERT_EQ(t.Gruppen[LAST_GRUNDBRUCH2].Anzahl(), t.Gruppen[LAST_GRUNDBRUCH].Anzahl());
    EXPECT_EQ(t.Gruppen[LAST_STAHL].Anzahl(), 0);  // monolithic column: no steel check
    // Factors per load case and a resultant at the column; the characteristic partner of a soil
    // collective takes each acting load case once.
    for (const LK& k : t.Gruppen[LAST_STAHLBETON].Kollektive) {
        ASSERT_EQ(static_cast<int>(k.Faktor.size()), AnzahlLastfaelle());
        EXPECT_GT(k.Stuetzenlast.N, 0.0);
        EXPECT_DOUBLE_EQ(k.Stuetzenlast.x, t.Stuetze.StuetzeX);
    }
    const LK& g = t.Gruppen[LAST_GRUNDBRUCH].Kollektive[0];
    const LK& gk = t.Gruppen[LAST_GRUNDBRUCH2].Kollektive[0];
    for (std::size_t i = 0; i < g.Faktor.size(); ++i) {
        EXPECT_EQ(gk.Faktor[i], g.Faktor[i] > 0.0 ? 1.0 : 0.0);
        if (g.Faktor[i] > 0.0) {
            EXPECT_EQ(gk.Faktor2[i], 1.0);
        }
    }
    // The load cases get their sequence numbers back.
    for (int i = 0; i < AnzahlLastfaelle(); ++i)
        EXPECT_EQ(Get_TeilEinwirkung_Gesamt(Talp().Lastfaelle, i)->LfdNr, vorher[static_cast<std::size_t>(i)]);
}

TEST_F(Bemessungslasten, TheCalculationOfTheExampleFindsDesignLoads) {
    SetTalpLastaufbau(TalpLastaufbau);  // not wired at start-up until the factors are right
    TalpProgramm().Veraltet = 1;
    CalcTalpa(0);
    const std::string l = talp::test::readFile(dir.file("POS1.ZAV"));
    EXPECT_EQ(l.find("Für die Stahlbetonbemessung liegen keine Bemessungslasten vor."), std::string::npos);
    EXPECT_NE(l.find("Bemessung der Fundamentplatte"), std::string::npos);
}

TEST(Situationsname, NamesByGroupKind) {
    EXPECT_STREQ(SituationsName(0, 1), "außergewöhnlich");
    EXPECT_STREQ(SituationsName(2, 0), "ständig und vorübergehend");
    EXPECT_STREQ(SituationsName(1, 2), "LF 3");
}

TEST(Bereinigen, DropsRepeatedAndEmptyCollectivesButKeepsTheFirst) {
    LAST g;
    LK a;
    a.Faktor = {0.0, 0.0};
    a.Faktor2 = {0.0, 0.0};
    LK b;
    b.Faktor = {1.35, 1.5};
    b.Faktor2 = {1.0, 1.0};
    b.Stuetzenlast.N = 10.0;
    LK c = b;
    LK d = b;
    d.Faktor2 = {0.0, 0.0};
    g.Kollektive = {a, b, c, d};
    LastkollektiveBereinigen(&g);
    ASSERT_EQ(g.Anzahl(), 2);
    EXPECT_DOUBLE_EQ(g.Kollektive[0].Stuetzenlast.N, 0.0);
    EXPECT_DOUBLE_EQ(g.Kollektive[1].Stuetzenlast.N, 10.0);
}

}  // namespace
