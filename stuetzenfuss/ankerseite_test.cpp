// Tests of the anchors page of the column-base sheet on the scripted platform: the default grid, count
// limits, edge and spacing tolerances, the anchor rows the check writes, and the coordinates table.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "platform/scripted.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/seitenhilfen.h"
#include "tests/support/scriptedplatform.h"

namespace {

// f is the same plate the page functions reach through StahlFussPlatte(), so a test sets its input
// there and reads the results from it.
class AnkerSeiteTest : public talp::test::ScriptedPlatform {
protected:
    STAHL_FUSSPLATTE& f = StahlFussPlatte();

    // The texts of the message boxes shown so far, each box's lines joined by line breaks.
    static std::vector<std::string> meldungen() {
        std::vector<std::string> r;
        for (const auto& m : messages()) {
            std::string t;
            // The line break goes in front of a line once there is text before it, so a box of one
            // line compares without a trailing break.
            for (const auto& l : m.lines) t += (t.empty() ? "" : "\n") + l;
            r.push_back(t);
        }
        return r;
    }
    // Searches for the part in every box shown so far, so other warnings may come before or after
    // it.
    static bool enthaelt(const std::string& teil) {
        for (const auto& t : meldungen())
            if (t.find(teil) != std::string::npos) return true;
        return false;
    }
};

// Expected values by hand: x = 60 - 300/2 = -90 and y = 60 - 600/2 = -240, mirrored on the far
// side. The order also fixes the numbering, with x changing before y.
TEST_F(AnkerSeiteTest, TheDefaultPlateWithATwoByTwoGridPutsTheAnchorsSixtyMillimetresFromTheEdges) {
    // The expected positions hold for this plate size only, so a changed default stops the test
    // here.
    ASSERT_EQ(f.bx, 300.0);
    ASSERT_EQ(f.by, 600.0);
    f.RasterNx = f.RasterNy = 2;
    Anker_Regelmaessig();
    ASSERT_EQ(f.Ankerzahl, 4);
    const std::pair<double, double> soll[4] = {{-90, -240}, {90, -240}, {-90, 240}, {90, 240}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(f.Anker[k].x, soll[k].first) << k;
        EXPECT_DOUBLE_EQ(f.Anker[k].y, soll[k].second) << k;
    }
}

// Requested grid counts, the counts expected after correction, and whether the message about too
// many anchors must appear.
struct Raster {
    int nx, ny;
    int sollX, sollY;
    bool zuViele;
};

class AnkerRaster : public AnkerSeiteTest, public ::testing::WithParamInterface<Raster> {};

TEST_P(AnkerRaster, CountsAreRaisedToTwoAndLoweredToSixtyAnchors) {
    const Raster& r = GetParam();
    f.RasterNx = r.nx;
    f.RasterNy = r.ny;
    // The message opens a sheet, so its scripted answer has to be queued before the call.
    if (r.zuViele) nextSheetReturns(200);  // the buffer sheet "Zu viele Anker"
    Anker_Regelmaessig();
    EXPECT_EQ(f.RasterNx, r.sollX);
    EXPECT_EQ(f.RasterNy, r.sollY);
    EXPECT_EQ(f.Ankerzahl, r.sollX * r.sollY);
    const auto& h = seite::LetzterHinweis();
    if (r.zuViele) {
        // The recorded message consists of the title followed by its single line.
        ASSERT_EQ(h.size(), 2u);
        EXPECT_EQ(h[0], "Zu viele Anker");
        EXPECT_EQ(h[1], "Die Gesamtzahl der Anker darf nicht größer werden als 60!");
    } else {
        EXPECT_TRUE(h.empty());
    }
    // The outer rows keep their edge distances.
    EXPECT_DOUBLE_EQ(f.Anker[0].x, f.ax - f.bx / 2);
    // The last anchor reaches the far edge distance only if the spacing was computed from the
    // corrected counts, not from the requested ones.
    EXPECT_DOUBLE_EQ(f.Anker[f.Ankerzahl - 1].y, f.by / 2 - f.ay);
}

// 8 x 8 is a tie and lowers y. 10 x 9 goes through 9 x 9, 9 x 8 and 8 x 8 to 8 x 7. 6 x 10 is
// exactly 60 and stays. 1 x 61 is first raised to 2 x 61, then lowered to 2 x 30.
INSTANTIATE_TEST_SUITE_P(Raster, AnkerRaster,
                         ::testing::Values(Raster{8, 8, 8, 7, true}, Raster{10, 9, 8, 7, true},
                                           Raster{1, 1, 2, 2, false}, Raster{6, 10, 6, 10, false},
                                           Raster{1, 61, 2, 30, true}),
                         [](const auto& info) {
                             // Names each case by its requested counts, such as 8x8.
                             return std::to_string(info.param.nx) + "x" + std::to_string(info.param.ny);
                         });

// Two anchors of M22 (hole d_s = 22 mm) at the given places on the default plate.
struct Lage {
    // Serves as the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    double x1, y1, x2, y2;
    int ergebnis;
    const char* meldung;  // part of the message expected, or null for none
};

class AnkerLage : public AnkerSeiteTest, public ::testing::WithParamInterface<Lage> {};

// Warnings leave the result at 0; only an anchor on or beyond the edge gives 1. An edge distance
// of 26.5 lies just under the 26.51 where warnings start, and 52.3 just under 52.31 for the
// spacing. The message shows 26.5 as 26 because the tie rounds to the even number.
TEST_P(AnkerLage, EdgeAndSpacingLimitsHaveAToleranceOfHalfAMillimetre) {
    const Lage& l = GetParam();
    f.Ankerzahl = 2;
    // The hole diameter is set in all rows, as both limits are computed from it.
    for (STAHL_ANKER& a : f.Anker) a.ds = 22.0;
    f.Anker[0].x = l.x1;
    f.Anker[0].y = l.y1;
    f.Anker[1].x = l.x2;
    f.Anker[1].y = l.y2;
    EXPECT_EQ(Anker_Lage_Pruefen(), l.ergebnis);
    // Without an expected text no box at all may appear, which also rules out warnings about the
    // second anchor.
    if (l.meldung)
        EXPECT_TRUE(enthaelt(l.meldung)) << (meldungen().empty() ? "" : meldungen().front());
    else
        EXPECT_TRUE(messages().empty()) << meldungen().front();
}

// The plate is 300 x 600 mm: the edge at x = 150.  Edge limit 1.2 (22 + 0.5) = 27.0 mm, spacing
// limit 2.4 * 22 = 52.8 mm.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, AnkerLage,
    ::testing::Values(Lage{"RandAbstand26_5Warnt", 150 - 26.5, 0, -100, 0, 0,
                           "Randabstand von Anker Nr. 1 kleiner als 1.2*Lochdurchmesser!\n e = 26 < 27 mm"},
                      Lage{"RandAbstand26_6Nicht", 150 - 26.6, 0, -100, 0, 0, nullptr},
                      Lage{"AufDemRandAusserhalb", 150, 0, -100, 0, 1, "Anker Nr. 1 außerhalb der Fußplatte!"},
                      Lage{"ZweiterAusserhalb", 0, 0, 0, 400, 1, "Anker Nr. 2 außerhalb der Fußplatte!"},
                      Lage{"Lochabstand52_3Warnt", -26.15, 0, 26.15, 0, 0,
                           "Lochabstand zwischen Anker Nr. 1 und Nr. 2 kleiner als 2.4*Lochdurchmesser\n bzw. e = 52 < "
                           "53 mm"},
                      Lage{"Lochabstand52_4Nicht", -26.2, 0, 26.2, 0, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs the check twice on the same rows, first with the free grade and then with a listed one, to
// show that the second run clears the free flag again.
TEST_F(AnkerSeiteTest, TheCheckWritesGradeSizeLengthAndTextIntoEveryAnchorRow) {
    Anker_Init(-1);
    AnkerSeite& w = AnkerSeiteWerte();
    w.guete = kAnkerGueteFrei;
    w.fybk = 300.0;
    w.fubk = 500.0;
    w.groesse = 0;
    w.laenge = 0.0;  // no length: the spring c = E*A/l needs one
    w.ohneSchaft = 0;
    f.Anordnung = 0;
    // Gives the anchors valid positions, since the page check ends with the position check.
    Anker_Regelmaessig();
    EXPECT_EQ(Anker_Seite_Pruefen(-1), 0);
    // Goes through all rows, including those beyond the four anchors of the grid.
    for (const STAHL_ANKER& a : f.Anker) {
        EXPECT_EQ(a.FreieGuete, 1);
        EXPECT_DOUBLE_EQ(a.fybk, 30.0);
        EXPECT_DOUBLE_EQ(a.fubk, 50.0);
        EXPECT_EQ(a.Groesse, AnkerGroessen[0].index);
        EXPECT_DOUBLE_EQ(a.ds, AnkerGroessen[0].ds);
        EXPECT_EQ(a.OhneSchaft, 0);
        EXPECT_GT(a.l, 0.0);
        // With the free grade the text is the size name alone; a listed grade puts its own wording
        // in front, as tested below.
        EXPECT_EQ(a.Text, AnkerGroessen[0].name);
    }
    w.guete = 1;  // FK 4.6 ... the second grade of the list, code 23
    EXPECT_EQ(Anker_Seite_Pruefen(-1), 0);
    EXPECT_EQ(f.Anker[0].FreieGuete, 0);
    EXPECT_EQ(f.Anker[0].Guete, 23);
    // A result of 0 from rfind with start 0 means the text begins with these words.
    EXPECT_EQ(f.Anker[0].Text.rfind("der Güte ", 0), 0u) << f.Anker[0].Text;
}

// Code 24 is entry 24 - 22 = 2. Code 3 lies below the first anchor grade, so the 2 from the first
// call must survive.
TEST_F(AnkerSeiteTest, TheInitTakesRowOneAndKeepsTheSelectionForAGradeOutsideTheList) {
    f.Anker[0].Guete = 24;
    f.Anker[0].FreieGuete = 0;
    f.Anker[0].Groesse = 5;
    Anker_Init(-1);
    EXPECT_EQ(AnkerSeiteWerte().guete, 2);
    EXPECT_EQ(AnkerSeiteWerte().groesse, 5);
    f.Anker[0].Guete = 3;  // not an anchor grade
    Anker_Init(-1);
    EXPECT_EQ(AnkerSeiteWerte().guete, 2);
    // The free flag wins over the code, which is still 3 here.
    f.Anker[0].FreieGuete = 1;
    Anker_Init(-1);
    EXPECT_EQ(AnkerSeiteWerte().guete, kAnkerGueteFrei);
}

// The coordinates table: rows of x and y in mm.
struct Zeile {
    // Stands in for the table record of the page and must keep the same layout, two doubles with x
    // first, because rows are exchanged through untyped pointers.
    double x, y;
};

// Takes the table through filling, refusal when empty, acceptance of three rows, and refusal of a
// fourth on the plate's edge.
TEST_F(AnkerSeiteTest, TheCoordinatesTableNeedsOneRowAndItsRowsBecomeTheAnchors) {
    f.RasterNx = f.RasterNy = 2;
    Anker_Regelmaessig();
    const int area = SVA_Create(0, 0, 300, 300, 0, 1);
    const int t = Tab_Create(area, 55, 35, 212, 20, static_cast<int>(sizeof(Zeile)), AnkerKoordinaten_Zeile);
    AnkerKoordinaten_Init(t);
    ASSERT_EQ(Tab_RowCount(t), 4);
    const auto* erste = static_cast<const Zeile*>(Tab_FirstRow(t));
    EXPECT_EQ(erste->x, -90.0);
    EXPECT_EQ(erste->y, -240.0);

    Tab_ClearRows(t);
    EXPECT_EQ(AnkerKoordinaten_Pruefen(t), 1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines.at(0), "Es muss mindestens ein Anker angeordnet werden");
    EXPECT_EQ(f.Ankerzahl, 4) << "nothing is taken from a refused table";

    const Zeile neu[3] = {{0, -200}, {0, 0}, {0, 200}};
    for (const Zeile& z : neu) Tab_AppendRow(t, &z);
    EXPECT_EQ(AnkerKoordinaten_Pruefen(t), 0);
    EXPECT_EQ(f.Ankerzahl, 3);
    EXPECT_EQ(f.Anker[2].y, 200.0);

    const Zeile draussen{0, 300};  // on the edge of the 600 mm plate
    Tab_AppendRow(t, &draussen);
    EXPECT_EQ(AnkerKoordinaten_Pruefen(t), 1);
    // The table was created on the area, so it is deleted before it.
    Tab_Delete(t);
    SVA_Delete(area);
}

TEST_F(AnkerSeiteTest, CancellingTheCoordinatesSheetPutsTheAnchorsBack) {
    f.RasterNx = f.RasterNy = 2;
    Anker_Regelmaessig();
    // -50 is not a grid position, so it survives only if the sheet restores the copy and does not
    // compute the grid anew.
    f.Anker[0].x = -50.0;
    // This scripted answer ends the sheet as cancelled, which the function reports as 0.
    nextSheetReturns(100);
    EXPECT_EQ(AnkerKoordinaten_Bearbeiten(), 0);
    EXPECT_EQ(f.Anker[0].x, -50.0);
    EXPECT_EQ(f.Ankerzahl, 4);
}

}  // namespace
