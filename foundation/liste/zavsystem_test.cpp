// The system drawing of the list: column stubs, round columns, toothed and smooth pocket
// openings, the views of single and strip footings, the soil profile beside it and unfit scales.
#include "foundation/liste/zavsystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "foundation/modell/projektdaten.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;

TEST(Systemmassstab, FirstScaleAtWhichTheFootingFits) {
    SYSTEM_ABMESSUNGEN m;
    m.a = 3.0;
    m.b = 3.0;
    m.h = 0.8;
    m.KoecherHoehe = 1.0;
    int k = SystemMassstabSuchen(m);
    ASSERT_EQ(k, 2);
    EXPECT_EQ(SystemMassstaebe[k], 75.0);
    EXPECT_NEAR(100.0 / SystemMassstaebe[k], 1.3333, 1e-4);
    m.a = 21.0;
    EXPECT_EQ(SystemMassstabSuchen(m), -1);
    SYSTEM_ABMESSUNGEN s;
    s.Streifen = 1;
    s.b = 1.2;
    EXPECT_EQ(SystemMassstaebe[SystemMassstabSuchen(s)], 50.0);  // 1.5 b = 1.8 m fits 2.5 m
}

class SystemZeichnung : public talp::test::FreshState {
protected:
    SYSTEM_ZEICHNUNG aufbauen() {
        SYSTEM_ZEICHNUNG z;
        SystemZeichnungAufbauen(1.0, &z);
        return z;
    }
    static double hoehe(const SYSTEM_ZEICHNUNG& z) {
        return std::accumulate(z.teile.dicke.begin(), z.teile.dicke.end(), 0.0);
    }
    static std::string schalter(const SYSTEM_ZEICHNUNG& z, int i) {
        const size_t k = static_cast<size_t>(i);
        return std::to_string(z.teile.xBemassung[k]) + std::to_string(z.teile.yBemassung[k]) +
               std::to_string(z.teile.zBemassung[k]);
    }
    // The list the drawing writes into.
    std::string zeichnen(int* ergebnis) {
        const std::string name = dir.file("liste.zav");
        std::FILE* f = std::fopen(name.c_str(), "w");
        *ergebnis = ZavPlotSystem(f, 1.0);
        std::fclose(f);
        return readFile(name);
    }
    static int bloecke(const std::string& s) {
        int n = 0;
        for (size_t p = s.find("#SHOWGRAFIC"); p != std::string::npos; p = s.find("#SHOWGRAFIC", p + 1)) ++n;
        return n;
    }
    TempDir dir;
};

struct StummelFall {
    const char* name;
    double h, stummel;
};

class ColumnStub : public SystemZeichnung, public ::testing::WithParamInterface<StummelFall> {};

TEST_P(ColumnStub, TheColumnRisesHalfThePlateHeightButAtLeastHalfAMetre) {
    Talp().Platte.PlatteH = GetParam().h;
    const SYSTEM_ZEICHNUNG z = aufbauen();
    ASSERT_EQ(z.teile.nSchichten, 2);
    EXPECT_DOUBLE_EQ(z.teile.dicke[0], GetParam().h);
    EXPECT_DOUBLE_EQ(z.teile.dicke[1], GetParam().stummel);
    EXPECT_EQ(schalter(z, 0), "111");
    EXPECT_EQ(schalter(z, 1), "110");  // the stub's height is not dimensioned
}

INSTANTIATE_TEST_SUITE_P(Hoehen, ColumnStub,
                         ::testing::Values(StummelFall{"Platte60", 0.6, 0.5}, StummelFall{"Platte140", 1.4, 0.7}),
                         [](const ::testing::TestParamInfo<StummelFall>& i) { return std::string(i.param.name); });

TEST_F(SystemZeichnung, ACircularColumnIsA32Gon) {
    TALP_DATEN& t = Talp();
    t.Stuetze.Querschnitt = 1;
    t.Stuetze.StuetzeBx = t.Stuetze.StuetzeBy = 0.4;
    const SYSTEM_ZEICHNUNG z = aufbauen();
    ASSERT_EQ(z.teile.nSchichten, 2);
    EXPECT_EQ(z.teile.nEcken[1], 32);
    const size_t k = static_cast<size_t>(z.teile.nEcken[0]);  // the first corner of the column
    EXPECT_NEAR(z.teile.xUnten[k] - t.Stuetze.StuetzeX, 0.2, 1e-12);
    EXPECT_NEAR(z.teile.yUnten[k + 8] - t.Stuetze.StuetzeY, 0.2, 1e-12);  // a quarter turn on
}

// The texts of the graphic block k (0 the first) of a list: the dimension values and the axis
// letters, in the order written.
std::vector<std::string> blockTexte(const std::string& s, int k) {
    size_t p = s.find("#SHOWGRAFIC");
    for (int i = 0; i < k && p != std::string::npos; ++i) p = s.find("#SHOWGRAFIC", p + 1);
    std::vector<std::string> texte;
    if (p == std::string::npos) return texte;
    const size_t ende = std::min(s.find("#SHOWGRAFIC", p + 1), s.size());
    for (size_t z = s.find("\n 10 ", p); z < ende; z = s.find("\n 10 ", z + 1)) {
        const size_t a = s.find('\xAE', z), b = s.find('\xAF', z);
        const size_t zeilenende = s.find('\n', z + 1);
        if (a < zeilenende && b < zeilenende && a < b) texte.push_back(s.substr(a + 1, b - a - 1));
    }
    return texte;
}

// A circular plate of 2.60 m with a circular column of 0.40 m in its middle is dimensioned in the
// plan as an engineer draws it: by the plate's diameter and the column's position and diameter,
// 1.10 + 0.40 + 1.10 = 2.60 m in x and in y, not by a chain through the 32 corners of each circle.
TEST_F(SystemZeichnung, ACircularPlateIsDimensionedByItsDiameterAndTheColumnsPosition) {
    TALP_DATEN& t = Talp();
    PLATTE& p = t.Platte;
    p.Plattenform = 2;
    p.PlatteBx = p.PlatteBy = 2.6;
    p.UmrissX.assign(32, 0.0);
    p.UmrissY.assign(32, 0.0);
    for (int i = 0; i < 32; ++i) {
        const double w = i * std::numbers::pi / 16.0;
        p.UmrissX[static_cast<size_t>(i)] = 1.3 + 1.3 * std::cos(w);
        p.UmrissY[static_cast<size_t>(i)] = 1.3 + 1.3 * std::sin(w);
    }
    STUETZE& st = t.Stuetze;
    st.Querschnitt = 1;
    st.StuetzeBx = st.StuetzeBy = 0.4;
    st.StuetzeX = st.StuetzeY = 1.3;
    int r = -1;
    const std::string s = zeichnen(&r);
    ASSERT_EQ(r, 0);
    ASSERT_EQ(bloecke(s), 3);
    std::vector<std::string> plan = blockTexte(s, 1);
    std::erase_if(plan, [](const std::string& x) { return x == "x" || x == "y"; });
    std::sort(plan.begin(), plan.end());
    const std::vector<std::string> erwartet = {"1.10", "1.10", "1.10", "1.10", "2.60", "2.60", "40", "40"};
    EXPECT_EQ(plan, erwartet);
}

// A circular column in a smooth pocket of a 3.00 m plate: the opening and the column are
// dimensioned by their extent, the opening 0.40 + 2 * 0.05 = 0.50 m wide at its top, in walls
// 0.50 + 2 * 0.25 = 1.00 m wide.
TEST_F(SystemZeichnung, ACircularColumnInAPocketIsDimensionedByItsExtent) {
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = 1;
    t.Stuetze.Querschnitt = 1;
    t.Stuetze.StuetzeBx = t.Stuetze.StuetzeBy = 0.4;
    t.Koecher.Fuge = 1;
    t.Koecher.FugeObenX = t.Koecher.FugeObenY = 0.05;
    const SYSTEM_ZEICHNUNG z = aufbauen();
    for (int i = 1; i < z.teile.nSchichten; ++i) {
        if (z.teile.nEcken[static_cast<size_t>(i)] != 32) continue;
        EXPECT_EQ(z.teile.xBemassung[static_cast<size_t>(i)], 2) << "part " << i;
        EXPECT_EQ(z.teile.yBemassung[static_cast<size_t>(i)], 2) << "part " << i;
    }
    int r = -1;
    std::vector<std::string> plan = blockTexte(zeichnen(&r), 1);
    // In x the wall 0.25, the joint 0.05 at the top, the taper 0.05 down to the lower wall face
    // (0.35 - 0.25 wider walls below), the opening's foot 0.30; in y the lower walls are 0.05 wider,
    // so that the foot of the opening meets the column.
    const std::vector<std::string> erwartet = {"1.00", "25", "5",  "5", "30", "5",    "5",    "25",   "1.00", "1.00",
                                               "25",   "5",  "40", "5", "25", "1.00", "3.00", "3.00", "x",    "y"};
    EXPECT_EQ(plan, erwartet);
}

struct RingFall {
    const char* name;
    double hoehe, tiefe;
    int ringe;
};

class ToothedPocket : public SystemZeichnung, public ::testing::WithParamInterface<RingFall> {};

// Walls, one ring per 0.15 m of opening depth, the joint under the column foot and the column:
// the stack reaches the pocket top plus the stub, and the rings step inwards ring by ring.
TEST_P(ToothedPocket, TheOpeningIsDrawnAsProfilingRings) {
    const RingFall& f = GetParam();
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = 1;
    KOECHER& k = t.Koecher;
    k.Fuge = 2;
    k.KoecherHoehe = f.hoehe;
    k.KoecherTiefe = f.tiefe;
    const SYSTEM_ZEICHNUNG z = aufbauen();
    EXPECT_EQ(z.ringe, f.ringe);
    // Plate, walls, the top of the opening (no height: it only carries its dimensions), the rings.
    ASSERT_EQ(z.teile.nSchichten, 3 + f.ringe + 2);
    EXPECT_EQ(z.teile.dicke[2], 0.0);
    EXPECT_EQ(schalter(z, 2), "110");
    EXPECT_EQ(schalter(z, 3), "000");
    const int erster = 3;
    double ringTiefe = 0.0;
    for (int i = erster; i < erster + f.ringe; ++i) ringTiefe += z.teile.dicke[static_cast<size_t>(i)];
    EXPECT_NEAR(ringTiefe, -(f.hoehe + f.tiefe), 1e-12);
    EXPECT_EQ(z.teile.nEcken[static_cast<size_t>(erster + f.ringe)], 0);  // the joint has no outline
    EXPECT_DOUBLE_EQ(z.teile.dicke[static_cast<size_t>(erster + f.ringe)], k.FugeUnten);
    EXPECT_NEAR(hoehe(z), t.Platte.PlatteH + f.hoehe + z.stummel, 1e-12);
    // Ring tops: widened by FugeObenX at the top, then (WandUnten - WandOben)/k less per ring.
    size_t e = static_cast<size_t>(z.teile.nEcken[0] + z.teile.nEcken[1] + z.teile.nEcken[2]);
    const double x0 = t.Stuetze.StuetzeX - t.Stuetze.StuetzeBx / 2.0;
    EXPECT_NEAR(x0 - z.teile.xUnten[e], k.FugeObenX, 1e-12);
    e += 4;
    EXPECT_NEAR(x0 - z.teile.xUnten[e], k.FugeObenX - (k.WandUntenX - k.WandObenX) / f.ringe, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Tiefen, ToothedPocket,
                         ::testing::Values(RingFall{"Tiefe100", 1.0, 0.0, 7}, RingFall{"Tiefe45", 0.3, 0.15, 3},
                                           RingFall{"Tiefe90", 0.9, 0.0, 6}),
                         [](const ::testing::TestParamInfo<RingFall>& i) { return std::string(i.param.name); });

TEST_F(SystemZeichnung, ASmoothPocketOpeningTapersToTheLowerWalls) {
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = 1;
    KOECHER& k = t.Koecher;
    k.Fuge = 1;
    const SYSTEM_ZEICHNUNG z = aufbauen();
    ASSERT_EQ(z.teile.nSchichten, 5);  // plate, walls, opening, joint, column
    EXPECT_NEAR(z.teile.dicke[2], -(k.KoecherHoehe + k.KoecherTiefe), 1e-12);
    const size_t e = static_cast<size_t>(z.teile.nEcken[0] + z.teile.nEcken[1]);
    const double x0 = t.Stuetze.StuetzeX - t.Stuetze.StuetzeBx / 2.0;
    EXPECT_NEAR(x0 - z.teile.xUnten[e], k.FugeObenX, 1e-12);
    EXPECT_NEAR(x0 - z.teile.xOben[e], k.FugeObenX + k.WandObenX - k.WandUntenX, 1e-12);
    // Walls around the column: d_x + 2 (joint + wall).
    const size_t w = static_cast<size_t>(z.teile.nEcken[0]);
    EXPECT_NEAR(z.teile.xUnten[w + 1] - z.teile.xUnten[w], t.Stuetze.StuetzeBx + 2 * (k.FugeObenX + k.WandObenX),
                1e-12);
}

TEST_F(SystemZeichnung, AStripFootingIsDrawnOverOneAndAHalfWidths) {
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = 1;
    t.Platte.PlatteBy = 1.2;
    SYSTEM_ZEICHNUNG z = aufbauen();
    EXPECT_DOUBLE_EQ(z.laenge, 1.8);
    ASSERT_EQ(z.teile.nSchichten, 2);
    EXPECT_EQ(schalter(z, 0), "011");
    EXPECT_EQ(schalter(z, 1), "010");
    EXPECT_DOUBLE_EQ(z.teile.xUnten[0], -0.25);

    // A wall gap: two wall pieces with the gap between them, which goes back down to the plate.
    t.Platte.Streifenart = 2;
    t.Stuetze.StuetzeBy = 0.3;
    t.Stuetze.Wandabstand = 1.0;
    z = aufbauen();
    EXPECT_DOUBLE_EQ(z.laenge, 2.2);  // 4 d + w
    ASSERT_EQ(z.teile.nSchichten, 4);
    EXPECT_EQ(schalter(z, 1), "110");
    EXPECT_EQ(schalter(z, 2), "000");
    EXPECT_DOUBLE_EQ(z.teile.dicke[2], -z.teile.dicke[1]);
    EXPECT_DOUBLE_EQ(z.teile.xUnten[8], 0.6);  // the gap from (T - w)/2
    EXPECT_DOUBLE_EQ(z.teile.xUnten[9], 1.6);  // to (T + w)/2
}

TEST_F(SystemZeichnung, ASingleFootingGetsThreeViewsAndTheScaleCaption) {
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = 1;
    t.Koecher.Fuge = 2;
    int r = -1;
    const std::string s = zeichnen(&r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(bloecke(s), 3);
    EXPECT_NE(s.find("Maßstab 1:75, Profilierung nicht maßstäblich"), std::string::npos);
}

TEST_F(SystemZeichnung, AStripFootingGetsPlanAndCrossSection) {
    Talp().Param.Fundamenttyp = 1;
    Talp().Platte.PlatteBy = 1.2;
    int r = -1;
    const std::string s = zeichnen(&r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(bloecke(s), 2);
    EXPECT_NE(s.find("Maßstab 1:50"), std::string::npos);
}

// When the stability checks read the soil layers, the soil profile stands beside the drawing:
// back at the drawing's top, 12 cm from the left, and the list goes on below the drawing.
TEST_F(SystemZeichnung, TheSoilProfileStandsBesideTheDrawingWhenTheChecksReadTheLayers) {
    TALP_DATEN& t = Talp();
    InitBODEN(&t.Boden);
    BODEN_PROFIL& p = t.Boden.Profil;
    p.Anzahl = 3;
    p.Schicht.resize(3);
    const char* namen[] = {"Auffüllung", "Schluff", "Kies"};
    const double dicken[] = {1.0, 2.5, 4.0};
    for (size_t i = 0; i < 3; ++i) {
        p.Schicht[i].Name = namen[i];
        p.Schicht[i].d = dicken[i];
    }
    t.Boden.Einbindetiefe = 1.5;
    t.Boden.Grundwasser = 2.2;
    t.Boden.Standsicherheit = 1;
    t.Boden.Nachweisfuehrung = 0;  // the simple check reads no layers
    int r = -1;
    EXPECT_EQ(zeichnen(&r).find("Bodenprofil"), std::string::npos);
    t.Boden.Nachweisfuehrung = 1;
    const std::string s = zeichnen(&r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(bloecke(s), 4);
    const size_t profil = s.find("Bodenprofil");
    ASSERT_NE(profil, std::string::npos);
    const size_t rand = s.rfind("@@ZAV MARGINS 1 12", profil);
    ASSERT_NE(rand, std::string::npos);
    EXPECT_NE(s.rfind("@@ZAV RESTOREY", profil), std::string::npos);
    EXPECT_NE(s.find("@@ZAV RESTOREY", profil), std::string::npos);  // back below the drawing
    EXPECT_TRUE(talp::test::matchesGolden(s, "foundation/testdata/system_bodenprofil.zav"));
    // The previews show the drawing alone.
    const std::string name = dir.file("vorschau.zav");
    std::FILE* f = std::fopen(name.c_str(), "w");
    EXPECT_EQ(ZavPlotSystemVorschau(f, 1.0), 0);
    std::fclose(f);
    EXPECT_EQ(readFile(name).find("Bodenprofil"), std::string::npos);
}

struct OhneGroesse {
    const char* name;
    int fundamenttyp, querschnitt;
    double PLATTE::*platte;
    double STUETZE::*stuetze;
    double wert;
};

class ZeichnungOhneGroesse : public SystemZeichnung, public ::testing::WithParamInterface<OhneGroesse> {};

// A body of no size (the input checks refuse it, the error list still shows the dimensions) is
// no drawing: a note, no block.  Before, a column of no width gave its side view coordinates of
// no meaning (1e86), which the renderer refused with "Grafik ohne Fensterzeile".
TEST_P(ZeichnungOhneGroesse, IsANoteAndNoBlock) {
    const OhneGroesse& c = GetParam();
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = c.fundamenttyp;
    t.Stuetze.Querschnitt = c.querschnitt;
    if (c.platte) t.Platte.*c.platte = c.wert;
    if (c.stuetze) t.Stuetze.*c.stuetze = c.wert;
    int r = -1;
    const std::string s = zeichnen(&r);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(bloecke(s), 0);
    EXPECT_NE(s.find("Keine Systemdarstellung: die Abmessungen müssen größer Null sein."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZeichnungOhneGroesse,
                         ::testing::Values(OhneGroesse{"StuetzeOhneBreite", 0, 0, nullptr, &STUETZE::StuetzeBx, 0.0},
                                           OhneGroesse{"StuetzeOhneTiefe", 0, 0, nullptr, &STUETZE::StuetzeBy, 1e-300},
                                           OhneGroesse{"RundeStuetzeOhneDurchmesser", 0, 1, nullptr,
                                                       &STUETZE::StuetzeBx, 0.0},
                                           OhneGroesse{"PlatteOhneHoehe", 0, 0, &PLATTE::PlatteH, nullptr, 0.0},
                                           OhneGroesse{"WandOhneDicke", 1, 0, nullptr, &STUETZE::StuetzeBy, 0.0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(SystemZeichnung, NoFittingScaleDrawsNothing) {
    Talp().Platte.PlatteBx = 21.0;
    Talp().Platte.UmrissX = {0.0, 21.0, 21.0, 0.0};
    int r = -1;
    const std::string s = zeichnen(&r);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(bloecke(s), 0);
    EXPECT_EQ(s.find("Maßstab"), std::string::npos);
}

}  // namespace
