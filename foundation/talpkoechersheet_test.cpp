#include "foundation/talpkoechersheet.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "foundation/talpcalc.h"
#include "foundation/talpdaten.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

class KoecherSheet : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        Talp().Param.Stuetzenanschluss = 1;
        TalpProgramm().Veraltet = 0;
        SetComponentPath((tempDir() + "/POS1").c_str());
    }
    static KOECHER_ANZEIGE& a() { return KoecherAnzeige(); }
    static std::vector<std::string> meldungen() {
        std::vector<std::string> t;
        for (const auto& m : messages())
            for (const auto& l : m.lines) t.push_back(l);
        return t;
    }
};

TEST_F(KoecherSheet, LowerJointsAreShownAndTakenBackAsLowerWalls) {
    KOECHER& k = Talp().Koecher;
    k.KoecherHoehe = 1.0;
    k.KoecherTiefe = 0.0;
    k.FugeObenX = 0.15;
    k.WandObenX = 0.25;
    k.WandUntenX = 0.35;
    KoecherWerteOeffnen();
    // j_u = j_o + (h + t)(w_o - w_u) / h
    EXPECT_NEAR(a().FugeUntenX, 5.0, 1e-9);
    a().FugeUntenX = 10.0;
    KoecherWerteUebernehmen();
    KoecherEingabePruefen(0);
    EXPECT_TRUE(KoecherFehlerFelder().empty());
}

TEST_F(KoecherSheet, WithoutHeightAndDepthTheLowerWallsStayAsTheyAre) {
    KoecherWerteOeffnen();
    a().Hoehe = 0.0;
    a().Tiefe = 0.0;
    a().FugeUntenX = 3.0;
    KoecherWerteUebernehmen();  // the preview converts without checking
    EXPECT_EQ(KoecherEingabePruefen(1), KF_HOEHE_X);
    const std::vector<std::string> m = meldungen();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0], "FEHLER: Köcherhöhe und Köchertiefe gleich Null!");
}

// The depth below the plate top with the model "Heft 411".
struct TiefeFall {
    const char* name;
    double tiefe;  // cm
    bool erlaubt;
};

class KoecherTiefe : public KoecherSheet, public ::testing::WithParamInterface<TiefeFall> {};

TEST_P(KoecherTiefe, Heft411OnlyForAPocketOnThePlate) {
    KoecherWerteOeffnen();
    a().Hoehe = 40.0;
    a().Tiefe = GetParam().tiefe;
    a().Modell = 1;
    KoecherEingabePruefen(1);
    const std::vector<std::string> m = meldungen();
    const bool heft =
        !m.empty() &&
        m[0] == "FEHLER: Glatte Fugenausbildung bzw. Bemessungsmodell 'Heft 411' nur für aufgesetzte Köcher zulässig!";
    EXPECT_EQ(heft, !GetParam().erlaubt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KoecherTiefe,
                         ::testing::Values(TiefeFall{"Aufgesetzt", 0.0, true}, TiefeFall{"Eingelassen", 5.0, false},
                                           TiefeFall{"Gerundet", 0.004, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(KoecherSheet, TheChecksRunInTheirOrder) {
    KoecherWerteOeffnen();
    a().FugeObenX = -1.0;
    a().RandStuetze = 30.0;  // more than half the column
    a().Automatisch = 0;
    a().AsErf12 = -1.0;
    a().DsMax = 5.994;
    EXPECT_EQ(KoecherEingabePruefen(1), KF_FUGE_OBEN_X);
    const std::vector<std::string> erwartet = {"FEHLER: Fugenbreite kleiner Null nicht zulässig!",
                                               "FEHLER: Stahlrandabstand muß kleiner als halbe Stützenbreite sein!",
                                               "FEHLER: Erforderliche Stützenbewehrung muß größer Null sein!",
                                               "FEHLER: Stabdurchmesser < 6 mm nicht zulässig!"};
    EXPECT_EQ(meldungen(), erwartet);
    EXPECT_EQ(KoecherFehlerFelder(), (std::vector<int>{KF_FUGE_OBEN_X, KF_RAND_STUETZE, KF_AS_ERF_12, KF_DS_MAX}));
}

TEST_F(KoecherSheet, ASmoothJointForcesHeft411AndNoHeightForcesAConstantWall) {
    KoecherWerteOeffnen();
    a().Fuge = 2;
    a().Modell = 2;
    a().Hoehe = 0.0;
    a().Wand = 2;
    KoecherZwaenge();
    EXPECT_EQ(a().Modell, 1);
    EXPECT_EQ(a().Wand, 1);
    a().Fuge = 1;
    KoecherZwaenge();
    EXPECT_EQ(a().Modell, 2);
}

TEST_F(KoecherSheet, ConfirmTakesTheValuesAndCancelLeavesTheRecords) {
    const KOECHER vorher = Talp().Koecher;
    nextSheetReturns(1000);
    EXPECT_EQ(EditKoecherPropertySheet(), 0);
    EXPECT_DOUBLE_EQ(Talp().Koecher.WandUntenX, vorher.WandUntenX);
    EXPECT_EQ(TalpProgramm().Veraltet, 0);

    nextSheetReturns(1002);
    EXPECT_EQ(EditKoecherPropertySheet(), 1);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
    EXPECT_EQ(Talp().Stuetze.StuetzeMaterial.StahlSchub, Talp().Stuetze.StuetzeMaterial.StahlBiegung);
}

TEST_F(KoecherSheet, ThePreviewWritesThePreviewListOnly) {
    nextSheetReturns(2000);
    nextSheetReturns(1000);
    EXPECT_EQ(EditKoecherPropertySheet(), 0);
    ASSERT_EQ(scripted::viewerCalls().size(), 1u);
    EXPECT_EQ(scripted::viewerCalls()[0].listFile, tempDir() + "/POS1_vorschau.ZAV");
    EXPECT_EQ(ComponentFileExists(".ZAV"), 0);
}

TEST_F(KoecherSheet, SnapshotOfTheSheet) {
    const char* d = std::getenv("KOECHER_PNG");
    const std::string png = (d ? std::string(d) : tempDir()) + "/koecher.png";
    snapshotAtNextWait(png);
    nextSheetReturns(1000);
    EXPECT_EQ(EditKoecherPropertySheet(), 0);
    EXPECT_FALSE(snapshotPending());
}

}  // namespace
