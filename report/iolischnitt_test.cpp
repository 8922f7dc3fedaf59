// Tests of the section drawings of a footing: a golden list of plan and both sections, labels clear of
// lines in the rendered layout, mirrored corners, refusals, hatching per run of layers and bar circles.
#include "report/iolischnitt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "listensatz/zavrender.h"
#include "platform/modulereset.h"
#include "report/ioliplot.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testsupport.h"

namespace {

using Liste = talp::test::MemoryFile;

int zaehle(const std::string& s, const std::string& teil) {
    int n = 0;
    for (size_t p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1)) ++n;
    return n;
}

// A rectangle as the corners of layer i (bottom and top equal).
void rechteck(OLIS_SCHICHTEN& l, size_t erste, double x0, double y0, double x1, double y1) {
    const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    for (size_t k = 0; k < 4; ++k) {
        l.xUnten[erste + k] = l.xOben[erste + k] = xs[k];
        l.yUnten[erste + k] = l.yOben[erste + k] = ys[k];
    }
}

// A footing plate of 2.0 x 1.6 x 0.5 m with a column stub of 0.4 x 0.4 x 0.3 m and one row of
// five 12 mm bars at 0.15 m along x near the underside.
struct Fundament {
    OLIS_SCHICHTEN l;
    OLIS_BEWEHRUNG b;
    OLIS_ANSICHT a;
    OLIS_STREIFEN s;
    Fundament() {
        const int kap[2] = {4, 4}, form[1] = {2}, reihen[1] = {1};
        InitOLIS(&l, 2, kap, &b, 1, form, reihen, &a, 1);
        InitOLISStreifen(&s);
        l.dicke = {0.5, 0.3};
        l.nEcken = {4, 4};
        rechteck(l, 0, 0, 0, 2.0, 1.6);
        rechteck(l, 4, 0.8, 0.6, 1.2, 1.0);
        l.xKette = -0.3;
        l.yKette = -0.3;
        l.zKette = -0.2;
        b.form1 = {0.05, 1.95};
        b.form2 = {0, 0};
        b.form3 = {0.012, 0.012};
        b.ox = {0};
        b.oy = {1.0};
        b.oz = {0.06};
        b.rx = {1};
        b.ry = {0};
        b.rz = {0};
        b.ankerS = {1.0};
        b.ankerT = {0};
        b.anzahl = {5};
        b.abstand = {0.15};
        a.massstab = 2.0;
        a.schraffur = 1;
        a.x1 = {0};
        a.y1 = {0};
        a.z1 = {0};
        a.x2 = {0.8};
        a.y2 = {0.6};
        a.z2 = {0.5};
    }
};

class Schnitt : public talp::test::FreshState {};

TEST_F(Schnitt, InitialisedRecords) {
    OLIS_SCHICHTEN l;
    OLIS_BEWEHRUNG b;
    OLIS_ANSICHT a;
    a.x1 = {7};
    InitOLIS(&l, 0, nullptr, &b, 0, nullptr, nullptr, &a, 0);
    EXPECT_EQ(l.nSchichten, 0);
    EXPECT_TRUE(b.form1.empty());
    ASSERT_EQ(a.x1.size(), 1u);  // an extra count of 0 leaves the arrays as they were
    const int kap[1] = {6};
    InitOLIS(&l, 1, kap, nullptr, 0, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(l.xUnten.size(), 6u);
    EXPECT_EQ(l.nEcken[0], 0);
    EXPECT_EQ(l.sichtbar[0], 1);
    FreeOLIS(&l, &b, &a);
    EXPECT_TRUE(l.xUnten.empty());
    EXPECT_EQ(a.x1.size(), 1u);
}

TEST_F(Schnitt, FootingInPlanAndInBothSections) {
    Fundament f;
    Liste liste;
    double w = 0, h = 0;
    f.a.art = 0;
    f.a.schnitt = 0.25;
    EXPECT_EQ(ZavBetonSchnitt(liste.f(), f.l, f.s, f.b, f.a, &w, &h), 0);
    EXPECT_GT(w, 0);
    f.a.art = 1;
    f.a.schnitt = 0.8;
    f.a.achseZ = 0.9;
    EXPECT_EQ(ZavBetonSchnitt(liste.f(), f.l, f.s, f.b, f.a, &w, &h), 0);
    f.a.art = 2;
    f.a.schnitt = 1.0;
    EXPECT_EQ(ZavBetonSchnitt(liste.f(), f.l, f.s, f.b, f.a, &w, &h), 0);
    const std::string s = liste.text();
    EXPECT_TRUE(talp::test::matchesGolden(s, "report/testdata/schnitt_fundament.zav"));
    EXPECT_EQ(zaehle(s, "#SHOWGRAFIC"), 3);
    EXPECT_EQ(zaehle(s, " -1\n"), 3);
    // Bar count and diameter, the bar mark between them: "5 " before it and " 12" after it.
    EXPECT_NE(s.find("\xAE"
                     "5 \xAF"),
              std::string::npos);
    EXPECT_NE(s.find("\xAE"
                     " 12\xAF"),
              std::string::npos);
    EXPECT_NE(s.find("\xAE"
                     "60\xAF"),
              std::string::npos);                       // 5 bars at 0.15
    EXPECT_NE(s.find(" 20  59\n"), std::string::npos);  // hatching
}

// The footing's three views laid out as the list shows them: the bar labels stand beside their
// distribution line where the bars leave room (bars cut by the plane are dots on the line) and
// else beyond its end on the line drawn on (bars in the plane cross the line), the sloping
// dimension texts beside their lines; nothing runs through a text, no text covers another. The
// same with the block turned by 90 degrees (as the lists set the section along y) and mirrored.
TEST_F(Schnitt, LabelsStandClearOfTheLines) {
    struct Fall {
        int art;
        double schnitt, rotation;
        int spiegelX;
    };
    const Fall faelle[] = {{0, 0.25, 0, 0},
                           {1, 0.8, 0, 0},
                           {2, 1.0, 0, 0},
                           {2, 1.0, std::numbers::pi / 2, 0},
                           {0, 0.25, std::numbers::pi / 2, 0},
                           {0, 0.25, 0, 1}};
    for (const Fall& fall : faelle) {
        talp::resetAllModuleState();
        Fundament f;
        f.a.art = fall.art;
        f.a.schnitt = fall.schnitt;
        f.a.rotation = fall.rotation;
        f.a.spiegelX = fall.spiegelX;
        f.a.achseZ = 0.9;
        Liste liste;
        double w = 0, h = 0;
        ASSERT_EQ(ZavBetonSchnitt(liste.f(), f.l, f.s, f.b, f.a, &w, &h), 0);
        talp::test::TempDir dir;
        const std::string datei = dir.file("schnitt.zav");
        ASSERT_TRUE(talp::test::writeFile(datei, liste.text()));
        const zavrender::Layout layout = zavrender::layoutOf(datei);
        const std::string name = "Ansicht " + std::to_string(fall.art) + ", Drehung " + std::to_string(fall.rotation) +
                                 ", gespiegelt " + std::to_string(fall.spiegelX);
        EXPECT_EQ(talp::test::linesThroughTexts(layout, 5), std::vector<std::string>{}) << name;
        EXPECT_EQ(talp::test::textsOverEachOther(layout, 5), std::vector<std::string>{}) << name;
        // The bar mark (diameter 0.8 x 0.21 = 0.168 cm) stands between "5 " and " 12": their
        // boxes are at least that far apart, and no further than the mark and two blanks and
        // a little (0.5 cm), so that the two read as one label. (The plan cut at 0.25 m above
        // the bars and the section across them show the row; the section along the bars shows
        // the five bars on top of each other and no distribution line.)
        const zavrender::Box *anzahl = nullptr, *durchmesser = nullptr;
        for (const zavrender::Box& b : layout.boxes) {
            if (b.text == "5 ") anzahl = &b;
            if (b.text == " 12") durchmesser = &b;
        }
        if (fall.art == 1) {
            EXPECT_EQ(anzahl, nullptr) << name;
            continue;
        }
        ASSERT_NE(anzahl, nullptr) << name;
        ASSERT_NE(durchmesser, nullptr) << name;
        const double abstand = std::max({durchmesser->x0 - anzahl->x1, anzahl->x0 - durchmesser->x1,
                                         durchmesser->y0 - anzahl->y1, anzahl->y0 - durchmesser->y1});
        EXPECT_GE(abstand, 0.168) << name;
        EXPECT_LE(abstand, 0.5) << name;
    }
}

TEST_F(Schnitt, MirroredCornersComeBack) {
    Fundament f;
    f.l.xUnten[0] = f.l.xOben[0] = 0.2;
    f.l.xUnten[3] = f.l.xOben[3] = 0.2;
    f.l.xUnten[1] = f.l.xOben[1] = 1.4;
    f.l.xUnten[2] = f.l.xOben[2] = 1.4;
    const std::vector<double> vorher = f.l.xUnten;
    f.a.spiegelX = 1;
    Liste liste;
    double w, h;
    EXPECT_EQ(ZavBetonSchnitt(liste.f(), f.l, f.s, f.b, f.a, &w, &h), 0);
    EXPECT_EQ(f.l.xUnten, vorher);
    // The axis arrow stands at the mirror sum 0.2 + 1.4 = 1.6, drawn at scale 2 (3.2 cm).
    EXPECT_NE(liste.text().find(" 1  3.200000 "), std::string::npos);
}

TEST_F(Schnitt, RefusalStillClosesTheBlockAndRestoresTheCorners) {
    Fundament f;
    const int kap[3] = {4, 4, 4};
    InitOLIS(&f.l, 3, kap, nullptr, 0, nullptr, nullptr, nullptr, 0);
    f.l.dicke = {0.5, 0.3, 0.3};
    f.l.nEcken = {4, 4, 4};
    rechteck(f.l, 0, 0, 0, 2, 1.6);
    rechteck(f.l, 4, 0.8, 0.0, 1.2, 0.2);  // both upper layers miss the plane y = 0.8
    rechteck(f.l, 8, 0.8, 0.0, 1.2, 0.2);
    f.a.art = 1;
    f.a.schnitt = 0.8;
    f.a.spiegelX = 1;
    f.l.xUnten[0] = 0.1;
    const std::vector<double> vorher = f.l.xUnten;
    Liste liste;
    double w = -5, h = -5;
    EXPECT_EQ(ZavBetonSchnitt(liste.f(), f.l, f.s, f.b, f.a, &w, &h), 1);
    const std::string s = liste.text();
    EXPECT_EQ(s.substr(s.size() - 4), " -1\n");
    EXPECT_EQ(f.l.xUnten, vorher);
}

TEST_F(Schnitt, EveryRunOfLayersIsHatchedOnItsOwn) {
    OLIS_SCHICHTEN l;
    OLIS_BEWEHRUNG b;
    OLIS_ANSICHT a;
    OLIS_STREIFEN s;
    const int kap[5] = {4, 4, 4, 4, 4};
    InitOLIS(&l, 5, kap, &b, 0, nullptr, nullptr, &a, 0);
    l.dicke = {0.2, 0.2, 0.2, 0.2, 0.2};
    l.nEcken = {4, 4, 4, 4, 4};
    for (size_t i = 0; i < 5; ++i) {
        if (i % 2 == 0)
            rechteck(l, 4 * i, 0, 0, 1, 1);
        else
            rechteck(l, 4 * i, 0, 2, 1, 3);  // gaps: these layers miss y = 0.5
    }
    a.art = 1;
    a.schnitt = 0.5;
    a.schraffur = 1;
    Liste liste;
    double w, h;
    EXPECT_EQ(ZavBetonSchnitt(liste.f(), l, s, b, a, &w, &h), 0);
    const std::string t = liste.text();
    const size_t muster = t.find(" 20  59\n");
    ASSERT_NE(muster, std::string::npos);
    // Three runs give three filled polygons of four points each, never one across a gap.
    EXPECT_EQ(zaehle(t.substr(muster), " 18 4 "), 3);
}

TEST_F(Schnitt, BarCirclesOnlyWhereASegmentReachesThePlane) {
    OLIS_BEWEHRUNG b;
    const int form[1] = {2}, reihen[1] = {1};
    InitOLIS(nullptr, 0, nullptr, &b, 1, form, reihen, nullptr, 0);
    b.form1 = {0, 1};
    b.form2 = {0, 0};
    b.ox = {0};
    b.oy = {0.5};
    b.oz = {0.1};
    b.rx = {1};
    b.ry = {0};
    b.rz = {0};
    Liste liste;
    ZavGrafikAnfangMassstab(liste.f(), -1, -1, 3, 3, 1, 0, nullptr);
    ZavAs(b, 2, 0.5, 1);
    EXPECT_EQ(zaehle(liste.text(), " 18 32 "), 1);
    ZavAs(b, 2, 1.5, 1);  // the plane x = 1.5 lies beyond the bar's end
    EXPECT_EQ(zaehle(liste.text(), " 18 32 "), 1);
    // In the plan (z = 0.5 above the bar) the bar runs parallel and is drawn as a line.
    ZavAs(b, 0, 0.5, 1);
    EXPECT_NE(liste.text().find(" 1  0.000000 0.500000 1.000000 0.500000\n"), std::string::npos);
}

TEST_F(Schnitt, DistributionLineLabels) {
    Liste liste;
    ZavGrafikAnfangMassstab(liste.f(), -1, -1, 3, 3, 1, 0, nullptr);
    ZavVerteilungslinie(1, 5, 12, 0, 0, 0.125, 0);
    ZavVerteilungslinie(2, 5, 12, 0, 1, 1.25, 1);
    ZavVerteilungslinie(3, 5, 12, 0, 2, 0.005, 2);
    const std::string s = liste.text();
    EXPECT_NE(s.find("\xAE"
                     "12\xAF"),
              std::string::npos);
    EXPECT_NE(s.find("\xAE"
                     "1.25\xAF"),
              std::string::npos);
    EXPECT_EQ(zaehle(s,
                     "\xAE"
                     "5\xAF"),
              1);  // only the 0.125 line has the small 5
    EXPECT_EQ(zaehle(s,
                     "\xAE"
                     "3\xAF"),
              0);  // too short for a label
}

// The label of a row of 5 bars 0.15 m apart carries the diameter in whole millimetres after the
// bar mark (the count "5 " stands before it): 1.4 cm
// and 2.8 cm given as cm x 0.01 (0.013999999999999999 and 0.027999999999999997 in double) are
// 14 and 28 mm, not the 13 and 27 their thousandfold cut off gave; 12.5 mm keeps only its whole
// millimetres, 12.
TEST_F(Schnitt, TheRowLabelKeepsTheMillimetresOfADiameterGivenInCentimetres) {
    const std::pair<double, const char*> faelle[] = {
        {1.4 * 0.01, " 14"}, {2.8 * 0.01, " 28"}, {0.0125, " 12"}, {0.02, " 20"}};
    for (const auto& [d, text] : faelle) {
        Fundament f;
        f.b.form3 = {d, d};
        Liste liste;
        ZavSchnittZustandSetzen(2.0);
        ZavGrafikAnfangMassstab(liste.f(), -1, -1, 3, 3, 2.0, 0, nullptr);
        ZavAs(f.b, 0, 0.3, 1);
        EXPECT_NE(liste.text().find("\xAE" + std::string(text) + "\xAF"), std::string::npos) << text;
    }
    EXPECT_EQ(DurchmesserMm(std::nan("")), 0);
}

// A plate of 2.40 x 2.40 x 0.40 m, on it a frustum 0.30 m high from 1.60 x 1.60 m (x and y from
// 0.40 to 2.00) to 0.60 x 0.60 m (0.90 to 1.50), on that a column of 0.40 x 0.40 m (1.00 to 1.40),
// 0.50 m high; the section along x at y = 0.60 (drawn at 1:50, 2 cm of paper per m) misses the
// frustum's top face and the column. The frustum's sides leave the cut where their y reaches
// 0.60: at z = 0.40 + 0.30 x (0.60 - 0.40) / (0.90 - 0.40) = 0.52 m, at x = 0.40 + 0.50 x 0.4 =
// 0.60 and x = 2.00 - 0.20 = 1.80; the section ends there with the line from (0.60, 0.52) to
// (1.80, 0.52), on paper (1.20, 1.04)-(3.60, 1.04) cm. Nothing of the body stands at the column's
// bottom, z = 0.70 m: the line (1.20, 1.40)-(3.60, 1.40) drawn there before stood in the air.
TEST_F(Schnitt, ASectionEndingInsideATaperedLayerIsNotClosedAboveIt) {
    OLIS_SCHICHTEN l;
    OLIS_BEWEHRUNG b;
    OLIS_ANSICHT a;
    OLIS_STREIFEN st;
    const int kap[3] = {4, 4, 4};
    InitOLIS(&l, 3, kap, &b, 0, nullptr, nullptr, &a, 0);
    InitOLISStreifen(&st);
    l.dicke = {0.4, 0.3, 0.5};
    l.nEcken = {4, 4, 4};
    rechteck(l, 0, 0, 0, 2.4, 2.4);
    rechteck(l, 4, 0.4, 0.4, 2.0, 2.0);
    const double xt[4] = {0.9, 1.5, 1.5, 0.9}, yt[4] = {0.9, 0.9, 1.5, 1.5};
    for (size_t k = 0; k < 4; ++k) {
        l.xOben[4 + k] = xt[k];
        l.yOben[4 + k] = yt[k];
    }
    rechteck(l, 8, 1.0, 1.0, 1.4, 1.4);
    l.xKette = l.yKette = -0.3;
    l.zKette = -0.2;
    a.massstab = 2.0;
    a.art = 1;
    a.schnitt = 0.6;
    a.achseZ = 1.3;
    Liste liste;
    double w = 0, h = 0;
    ASSERT_EQ(ZavBetonSchnitt(liste.f(), l, st, b, a, &w, &h), 0);
    const std::string s = liste.text();
    EXPECT_NE(s.find(" 1  1.200000 1.040000 3.600000 1.040000\n"), std::string::npos);
    EXPECT_EQ(s.find(" 1  1.200000 1.400000 3.600000 1.400000\n"), std::string::npos);
}

}  // namespace
