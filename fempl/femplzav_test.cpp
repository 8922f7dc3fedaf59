// List output of a plate with anchors under three collectives: contour plots, the envelope, the
// mesh drawing with its numbers beside the marks, and the element table.
#include "fempl/femplzav.h"

#include <gtest/gtest.h>

#include <cctype>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "fempl/femplber.h"
#include "fempl/femplerg.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::matchesGolden;
using talp::test::readFile;
using talp::test::TempDir;

// Plate 40 x 30 under a large moment on 10 x 10 elements with two anchors on the tension side,
// three collectives of growing load.
class FemPlListe : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        pfad = dir.file("Position 7");
        SetComponentPath(pfad.c_str());
        InitFemPlModell(&modell, 2, 4, 2);
        modell.Lx = 40.0;
        modell.Ly = 30.0;
        modell.t = 2.0;
        modell.E = 21000.0;
        modell.nx = modell.ny = 10;
        modell.Bettungsmodul = 1.0;
        modell.Iterationen = 60;
        modell.KnotenX = {30, 30, 12, 12};
        modell.KnotenY = {6, 24, 6, 24};
        modell.KnotenI = {0, 2};
        modell.KnotenJ = {1, 3};
        modell.AnkerX = {4, 4};
        modell.AnkerY = {6, 24};
        modell.AnkerSteifigkeit = {-1.0, -1.0};
        modell.AnkerRadius1 = {1.0, 1.0};
        modell.AnkerRadius2 = {2.0, 2.0};
        modell.AnkerGroesse = {3.0, 3.0};
        InitFemPlLinienlasten(&lasten, 2);
        for (int lk = 1; lk <= 3; ++lk) {
            lasten.Kollektiv = lk;
            lasten.p1i = lasten.p1j = {5.0 * lk / 18.0, -4.0 * lk / 18.0};
            ASSERT_EQ(FemPlBerechnen(-1, &modell, &lasten, -1, 0.0f), 0) << FemPlLetzterFehler();
        }
    }
    void TearDown() override {
        FreeFemPlModell(&modell);
        FreshState::TearDown();
    }
    std::string schreibe(const std::function<void(FILE*)>& f) {
        const std::string name = dir.file("liste.zav");
        FILE* d = std::fopen(name.c_str(), "w");
        f(d);
        std::fclose(d);
        return readFile(name);
    }
    TempDir dir;
    std::string pfad;
    FemPlModell modell;
    FemPlLinienlasten lasten;
};

TEST_F(FemPlListe, KonturplotPressung) {
    FemPlKonturplot p;
    InitFemPlKonturplot(&p);
    EXPECT_EQ(p.werttyp, 17);
    EXPECT_EQ(p.kollektiv, -1);
    p.titel[0] = "Bodenpressung";
    p.titel[4] = "LK 2";
    p.kollektiv = 1;
    p.breite = p.hoehe = 4.0;
    p.obergrenze = 0.05;
    double breite = 0;
    const std::string t = schreibe([&](FILE* f) { breite = ZavFemPlKonturplot(f, &p); });
    EXPECT_DOUBLE_EQ(breite, 4.0);
    EXPECT_TRUE(matchesGolden(t, "fempl/testdata/konturplot_pressung.zav"));
}

TEST_F(FemPlListe, KonturplotHuellkurveVergleichsspannung) {
    FemPlKonturplot p;
    InitFemPlKonturplot(&p);
    p.werttyp = 6;
    p.kollektiv = -3;
    p.untergrenze = 1e100;
    p.obergrenze = -1e100;
    p.schalter = 7;
    p.nLinien = 1;
    p.x1 = {0};
    p.y1 = {0};
    p.x2 = {40};
    p.y2 = {30};
    const std::string t = schreibe([&](FILE* f) { ZavFemPlKonturplot(f, &p); });
    EXPECT_TRUE(matchesGolden(t, "fempl/testdata/konturplot_huelle.zav"));
    // The extra line joins two corners of the plate, shifted like its outline.
    EXPECT_NE(t.find("\n 2 0.00 10.00 40.00 10.00 0.0\n"), std::string::npos);
    EXPECT_NE(t.find("\n 2 0.00 10.00 40.00 40.00 0.0\n 0\n 0\n"), std::string::npos);
    // The envelope is at least the value of every single collective.
    FemPlKonturplot q = p;
    q.kollektiv = 2;
    const std::string einzeln = schreibe([&](FILE* f) { ZavFemPlKonturplot(f, &q); });
    EXPECT_NE(einzeln, t);
}

TEST_F(FemPlListe, KonturplotNimmtDieTeilungDesNetzes) {
    FemPlKonturplot p;
    InitFemPlKonturplot(&p);
    p.werttyp = 2;
    p.kollektiv = 0;
    const std::string vorher = schreibe([&](FILE* f) { ZavFemPlKonturplot(f, &p); });
    modell.nx = 5;  // the mesh was made with 10 x 10
    modell.ny = 200;
    const std::string nachher = schreibe([&](FILE* f) { ZavFemPlKonturplot(f, &p); });
    EXPECT_EQ(vorher, nachher);
    // A corner node carries the value of its one element.
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    char erwartet[64];
    std::snprintf(erwartet, sizeof erwartet, "\n 4 0 %.2f ", FemPlGehaltenesElement(0, false)->sb);
    EXPECT_NE(nachher.find(erwartet), std::string::npos) << erwartet;
}

TEST_F(FemPlListe, KonturplotOhneErgebnisse) {
    FemPlKonturplot p;
    InitFemPlKonturplot(&p);
    p.kollektiv = 5;
    const std::string t = schreibe([&](FILE* f) { EXPECT_EQ(ZavFemPlKonturplot(f, &p), -1.0); });
    EXPECT_TRUE(t.empty());
}

TEST_F(FemPlListe, Elementierung) {
    const std::string t = schreibe([&](FILE* f) { EXPECT_EQ(ZavFemPlElementierung(f, 4.0, 4.0, 44), 0); });
    EXPECT_TRUE(matchesGolden(t, "fempl/testdata/elementierung.zav"));
    EXPECT_EQ(schreibe([&](FILE* f) { EXPECT_EQ(ZavFemPlElementierung(f, -4.0, 4.0, 0), 1); }), "");
}

// The element numbers stand beside the rings and crosses of the anchors and the crosses of the
// load points, inside their elements (10 x 10 elements of 4 x 3): anchors with rings of 0.75 in
// the middles of elements 24 and 67, drawn at 1:5 (elements of 0.8 x 0.6 cm, the labels 1.7 mm
// high); load lines through the middles of the columns 3 and 5, drawn at 1:8 (elements of
// 0.5 x 0.375 cm, the labels 1.2 mm high, the crosses of 1 mm of the load points one chain).
TEST_F(FemPlListe, ElementNumbersStandBesideTheMarks) {
    struct Fall {
        const char* was;
        double groesse;
        std::vector<double> ankerX, ankerY, knotenX, knotenY;
    };
    const Fall faelle[] = {
        // element 24: column 2 (x 8..12), row 4 (y 12..15); element 67: column 6, row 7
        {"anchors in the middles of elements", 8.0, {10, 26}, {13.5, 22.5}, {30, 30, 12, 12}, {6, 24, 6, 24}},
        // the columns x 12..16 and 20..24 halved by the lines
        {"load lines through the middles", 5.0, {4, 4}, {6, 24}, {22, 22, 14, 14}, {3, 27, 3, 27}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        modell.Iterationen = 1;
        modell.AnkerX = f.ankerX;
        modell.AnkerY = f.ankerY;
        modell.AnkerRadius1 = {0.4, 0.4};
        modell.AnkerRadius2 = {0.75, 0.75};
        modell.KnotenX = f.knotenX;
        modell.KnotenY = f.knotenY;
        lasten.Kollektiv = 1;
        lasten.p1i = lasten.p1j = {0.0, 0.0};
        ASSERT_EQ(FemPlBerechnen(-1, &modell, &lasten, -1, 0.0f), 0) << FemPlLetzterFehler();
        ASSERT_EQ(FemPlNetzLesen(), 0);
        ASSERT_EQ(FemPlAktuellesNetz().nElemente, 100);
        ASSERT_EQ(FemPlAktuellesNetz().nAnker, 2);
        ASSERT_GT(FemPlAktuellesNetz().nLastpunkte, 4);
        schreibe([&](FILE* d) { EXPECT_EQ(ZavFemPlElementierung(d, f.groesse, f.groesse, -1), 0); });
        const zavrender::Layout l = zavrender::layoutOf(dir.file("liste.zav"));
        int nummern = 0;
        for (const zavrender::Box& b : l.boxes)
            if (b.kind == "drawing" && !b.text.empty() && std::isdigit(static_cast<unsigned char>(b.text[0])))
                ++nummern;
        EXPECT_EQ(nummern, 100);
        // Neither a ring nor a cross nor an element's edge runs through a number.
        for (const std::string& fund : talp::test::linesThroughTexts(l, 10)) ADD_FAILURE() << fund;
        for (const std::string& fund : talp::test::textsOverEachOther(l, 10)) ADD_FAILURE() << fund;
    }
}

TEST_F(FemPlListe, ElementierungKleineSchrift) {
    // 80 x 80 elements on 4 cm: labels by hundreds.
    modell.nx = modell.ny = 80;
    modell.Iterationen = 1;
    lasten.p1i = lasten.p1j = {0.0, 0.0};
    lasten.Kollektiv = 1;
    ASSERT_EQ(FemPlBerechnen(-1, &modell, &lasten, -1, 0.0f), 0);
    const std::string t = schreibe([&](FILE* f) { ZavFemPlElementierung(f, 4.0, 4.0, -1); });
    EXPECT_NE(t.find("\xAE"
                     "3h\xAF"),
              std::string::npos)
        << t.substr(0, 2000);
}

TEST_F(FemPlListe, ElementTabelle) {
    const std::string t = schreibe([&](FILE* f) { ZavFemPlElementAmPunkt(f, 37.0, 15.0, 3); });
    EXPECT_NE(t.find("El.nr.94, mit x"), std::string::npos) << t;
    EXPECT_TRUE(matchesGolden(t, "fempl/testdata/elementverlauf.zav"));
    EXPECT_TRUE(schreibe([&](FILE* f) { ZavFemPlElementAmPunkt(f, 41.0, 15.0, 3); }).empty());
}

}  // namespace
