// Tests of the list graphics: openers and rotated windows, texts and their angles, line types, groups,
// lines, areas, circles and arcs, dimensions, arrows, level marks and labels, and the plot file.
#include "report/ioliplot.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <numbers>
#include "listensatz/zavrender.h"
#include "report/zavpara.h"
#include "tests/support/testsupport.h"

namespace {

// A list stream in memory; the records written into it are read back as text.
using Liste = talp::test::MemoryFile;

class Grafik : public ::testing::Test {
protected:
    void SetUp() override { ZavGrafikReset(); }
    void TearDown() override {
        PlotDateiSchliessen();
        ZavGrafikReset();
    }
    // The golden lists are whole lists: the block is closed as the callers close it.
    void golden(const std::string& name) {
        ZavSchreiben(liste_.f(), " -1\n");
        EXPECT_TRUE(talp::test::matchesGolden(liste_.text(), "report/testdata/" + name));
    }
    Liste liste_;
};

TEST_F(Grafik, OpenerWithoutAndWithCaptions) {
    ZavGrafikAnfangMassstab(liste_.f(), 0, 0, 4, 2, 1.5, 0, nullptr);
    ZAV_GRAFIKTITEL t{};
    std::snprintf(t.Zeile[0], 80, "Grundriss");
    std::snprintf(t.Zeile[2], 80, "M 1:50");
    std::snprintf(t.Zeile[4], 80, "zweite Gruppe");
    ZavGrafikAnfang(liste_.f(), 0, 2, 4, 0, 1, 2, 0, &t);
    EXPECT_EQ(liste_.text(),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 6.000000 0.000000 3.000000\n"
              "#SHOWGRAFIC\n 1 0 1\n Grundriss\n M 1:50\n 0 1 0\n zweite Gruppe\n-1\n"
              "0.000000 4.000000 4.000000 0.000000\n");
    EXPECT_EQ(ZavGrafik().yRichtung, 2);
    EXPECT_EQ(ZavGrafik().vorzeichen, -1.0);
}

TEST_F(Grafik, RotatedWindowAndDirections) {
    ZavGrafikAnfang(liste_.f(), 0, 0, 4, 2, 1, 2, std::numbers::pi / 2, nullptr);
    EXPECT_NE(liste_.text().find("\n0.000000 2.000000 -8.000000 0.000000\n"), std::string::npos);
    // A window with x1 = x2 counts as running backwards.
    ZavGrafikAnfangAlt(liste_.f(), 1, 0, 1, 2, 1, 1);
    EXPECT_EQ(ZavGrafik().xRichtung, 3);
    // A rotation that rounds to 0 leaves the window but still turns the points.
    Liste l;
    ZavGrafikAnfang(l.f(), 0, 0, 4, 2, 1, 1, 0.0004, nullptr);
    ZavLinie(1, 0, 2, 0);
    const std::string s = l.text();
    EXPECT_NE(s.find("\n0.000000 4.000000 0.000000 2.000000\n"), std::string::npos);
    EXPECT_NE(s.find(" 1  1.000000 -0.000400 2.000000 -0.000800\n"), std::string::npos);
}

TEST_F(Grafik, ZeroScaleIsRefused) {
    EXPECT_EQ(ZavGrafikAnfangMassstab(liste_.f(), 0, 0, 4, 2, 0.0, 0, nullptr), 1);
    ZavLinie(0, 0, 1, 1);
    ZavMassZahl(0, 0, 1, 0, 0.2);
    ZavKastenText("1", 0, 0, 0.3, 1.0);
    EXPECT_EQ(liste_.text(), "");
    double wx = 7, wy = 7;
    EXPECT_EQ(ZavMassstabUmrechnen(1.0, &wx, &wy), 1);
    EXPECT_EQ(wx, 0.0);
    EXPECT_EQ(ZavGrafikAnfang(liste_.f(), 0, 0, 1, 1, 1, -2, 0, nullptr), 1);
    EXPECT_EQ(ZavGrafikAnfangMassstab(liste_.f(), 0, 0, 4, 2, 2.0, 0, nullptr), 0);
    EXPECT_EQ(ZavMassstabUmrechnen(1.0, &wx, &wy), 0);
    EXPECT_DOUBLE_EQ(wx, 0.5);
}

TEST_F(Grafik, TextAngleFollowsTheDirectionSign) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 4, 2, 1, 1);
    ZavSetTextWinkel(7.0);
    EXPECT_NEAR(ZavGetTextWinkel(), 7.0 - 2 * std::numbers::pi, 1e-12);
    ZavGrafikAnfangAlt(liste_.f(), 0, 2, 4, 0, 1, 1);
    ZavSetTextWinkel(7.0);
    EXPECT_DOUBLE_EQ(ZavGetTextWinkel(), -7.0);
}

TEST_F(Grafik, LineTypesPatternsAndColours) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 1, 1, 1, 1);
    for (int art : {1, 2, 3, 4, 0}) ZavSetLinienart(art);
    ZavSetFuellung(0);
    ZavSetFuellmuster(12);
    EXPECT_EQ(ZavGrafik().fuellmuster, 12);
    ZavSetFuellung(1);
    ZavSetFuellmuster(12);
    // Outside colour mode a colour is stored, nothing written.
    ZavSetStiftFarbeRGB(200, 100, 50);
    ZavCode59();
    ZavSetFarbModus(1);
    ZavSetStiftHelligkeit(20);
    ZavSetFuellFarbeRGB(250, 250, 250);
    ZavSetFuellHelligkeit(50);  // brightened beyond 255 is clamped
    ZavSetMusterFarbe(3, 7);
    ZavSetFuellung(0);
    ZavSetMusterFarbe(3, 7);
    golden("grafik_stil.zav");
}

TEST_F(Grafik, NestedGroupsRestoreWhatEachSaved) {
    ZavGrafikAnfang(liste_.f(), 0, 0, 1, 1, 1, 1, 0.3, nullptr);
    ZavSetTextWinkel(0.1);
    ZavGruppeAnfang();
    ZavSetTextWinkel(0.2);
    ZavGruppeAnfang();
    ZavSetTextWinkel(0.5);
    ZavGruppeEnde();
    EXPECT_DOUBLE_EQ(ZavGetTextWinkel(), 0.2);
    ZavGruppeEnde();
    EXPECT_DOUBLE_EQ(ZavGetTextWinkel(), 0.1);
    EXPECT_DOUBLE_EQ(ZavGrafik().rotation, 0.3);
    EXPECT_NE(liste_.text().find(" 30\n 30\n 31\n 31\n"), std::string::npos);
}

struct CodeFall {
    int ausrichtung, art, code, position;
};

TEST_F(Grafik, AlignmentCodesAndPlotPositions) {
    const CodeFall faelle[] = {{4, 4, 210, 5}, {7, 1, 228, 5}, {0, 2, 201, 5}, {0, 1, 204, 3},
                               {0, 3, 201, 1}, {2, 4, 226, 8}, {4, 1, 212, 6}, {-1, 4, 226, 5}};
    for (const CodeFall& f : faelle) {
        EXPECT_EQ(ZavTextCode(f.ausrichtung, f.art), f.code) << f.ausrichtung << "/" << f.art;
        EXPECT_EQ(ZavTextPlotPosition(f.ausrichtung, f.art), f.position) << f.ausrichtung << "/" << f.art;
    }
}

TEST_F(Grafik, TextsInARotatedBlock) {
    ZavGrafikAnfang(liste_.f(), 0, 0, 10, 10, 1, 1, 30 * std::numbers::pi / 180, nullptr);
    ZavText(1, 0, "ungedreht");
    ZavTextGedreht(1, 0, "gedreht");
    ZavTextRichtung(1, 0, "mitte");
    ZavTextPos6(1, 1, "p6");
    ZavTextPos5(1, 1, "p5");
    ZavTextPos5Senkrecht(1, 1, "p5s");
    ZavTextPos8(1, 1, "p8");
    ZavTextPos2(1, 1, "p2");
    ZavTextF(1, 1, 0, 1, "%d%%", 50);
    ZavTextRichtungF(1, 1, 4, 4, "%s", "frei");
    golden("grafik_texte.zav");
}

TEST_F(Grafik, UserTextsAreNeverFormats) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 1, 1, 1, 1);
    ZavText(0, 0, "100 % %s %n");
    ZavKastenTextCm(0.5, 0.5, 0.3, "%d");
    const std::string s = liste_.text();
    EXPECT_NE(s.find("\xAE"
                     "100 % %s %n\xAF"),
              std::string::npos);
    EXPECT_NE(s.find("\xAE%d\xAF"), std::string::npos);
}

TEST_F(Grafik, PrintfTextsAreCutAt255) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 1, 1, 1, 1);
    ZavTextF(0, 0, 0, 1, "%s", std::string(300, 'x').c_str());
    const std::string s = liste_.text();
    const size_t a = s.find('\xAE'), b = s.find('\xAF');
    EXPECT_EQ(b - a - 1, 255u);
}

TEST_F(Grafik, LinesPolygonsAndRectangles) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 10, 10, 2, 1);
    double xs[3] = {0, 1, 1}, ys[3] = {0, 0, 1};
    ZavPolygon(-3, xs, ys);
    ZavPolygon(3, xs, ys);
    ZavPolygon(1, xs, ys);
    ZavGrafikLinie(0, 0, 1, 1, 5, 5);
    ZavRechteckMitte(5, 5, 2, 1);
    ZavRechteckGefuellt(3, 4, 1, 2);
    ZavRechteckMitLoch(0, 0, 4, 4, 1, 1, 2, 2);
    ZavRechteckMitLoch(0, 0, 4, 4, 0, 1, 2, 2);  // the hole touches the edge: no hole
    ZavPolygonGefuellt(3, xs, ys);
    ZavStreifen(0, 0, 2, 0, 0.1, 1);
    golden("grafik_linien.zav");
}

TEST_F(Grafik, FilledRectangleInAReversedYBlock) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 10, 10, 0, 1, 1);
    ZavRechteckGefuellt(1, 1, 3, 4);
    EXPECT_NE(liste_.text().find(" 24  1.000000 1.000000 3.000000 4.000000\n"), std::string::npos);
}

TEST_F(Grafik, FilledPolygonGivesTheArraysBack) {
    ZavGrafikAnfang(liste_.f(), 0, 0, 10, 10, 1, 1, 0.7, nullptr);
    double xs[4] = {0, 2, 2, 0}, ys[4] = {0, 0, 1, 1};
    ZavPolygonGefuellt(4, xs, ys);
    EXPECT_NEAR(xs[1], 2, 1e-12);
    EXPECT_NEAR(ys[2], 1, 1e-12);
    ZavSetFuellung(0);
    const std::string vorher = liste_.text();
    ZavPolygonGefuellt(4, xs, ys);
    EXPECT_EQ(liste_.text(), vorher);
}

TEST_F(Grafik, CirclesRingsSectorsArcsAndSlots) {
    ZavGrafikAnfangAlt(liste_.f(), -5, -5, 5, 5, 1, 1);
    ZavKreis(0, 0, 2);
    ZavKreisDiagramm(1, 1, 1);
    ZavEllipse(0, 0, 4, 2);
    ZavKreisSektor(0, 0, 2, 0, 50);
    ZavBogen(0, 0, 2, -30, 60);
    ZavBogen(0, 0, 2, 0, 200);
    ZavLangloch(0, 0, 4, 1);
    ZavLanglochGefuellt(0, 0, 4, 1);
    double xs[4] = {-4, 4, 4, -4}, ys[4] = {-4, -4, 4, 4};
    double hx[3] = {-3, -2, -2}, hy[3] = {-3, -3, -2};
    const int hn[1] = {3};
    const double kx[1] = {2}, ky[1] = {2}, ka[1] = {std::numbers::pi};
    ZavFlaecheMitLoechern(4, xs, ys, 1, hn, hx, hy, 1, kx, ky, ka);
    golden("grafik_kreise.zav");
}

TEST_F(Grafik, SectorPoints) {
    ZavGrafikAnfangAlt(liste_.f(), -5, -5, 5, 5, 1, 1);
    ZavKreisSektor(0, 0, 2, 0, 50);
    EXPECT_NE(liste_.text().find(" 18 7 "), std::string::npos);
}

struct MassFall {
    double laenge;
    const char* text;
    const char* hoch;
};

TEST_F(Grafik, DimensionNumbers) {
    const MassFall faelle[] = {{0.366, "36", "5"}, {0.368, "37", ""},   {1.236, "1.23", "5"}, {1.238, "1.24", ""},
                               {0.855, "85", "5"}, {1.242, "1.24", ""}, {1.248, "1.25", ""},  {0.60, "60", ""}};
    for (const MassFall& f : faelle) {
        char text[32], hoch[8];
        ASSERT_TRUE(ZavMassZahlText(f.laenge, text, sizeof text, hoch, sizeof hoch)) << f.laenge;
        EXPECT_STREQ(text, f.text) << f.laenge;
        EXPECT_STREQ(hoch, f.hoch) << f.laenge;
    }
    char text[32], hoch[8];
    EXPECT_FALSE(ZavMassZahlText(0.005, text, sizeof text, hoch, sizeof hoch));
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 10, 10, 1, 1);
    EXPECT_EQ(ZavMassZahl(0, 0, 0.005, 0, 0.2), 0.0);
    EXPECT_EQ(liste_.text().find(" 30\n"), std::string::npos);
}

// The half centimetres a dimension prints agree with its text: 36.6 cm prints 36 and a raised 5
// (73 halves), 36.8 cm 37 (74), 1.236 m 1.23⁵ (247), 1.238 m 1.24 (248), 0.60 m 60 (120); below
// 0.01 m nothing.
TEST_F(Grafik, HalfCentimetresOfADimensionNumber) {
    const std::pair<double, long> faelle[] = {{0.366, 73},  {0.368, 74}, {1.236, 247},
                                              {1.238, 248}, {0.60, 120}, {0.005, 0}};
    for (const auto& [laenge, halbe] : faelle) EXPECT_EQ(ZavMassHalbeZentimeter(laenge), halbe) << laenge;
}

struct KettenFall {
    const char* name;
    std::vector<double> lagen;  // m
    std::vector<long> teile;    // half centimetres
};

// A chain's parts add up to its whole as printed, each part its own rounding or the next half
// centimetre up where its remainder is among the largest:
// - a 40 cm column centred on a plate of 280.5 cm: 120.25 + 40 + 120.25 cm; alone each side
//   prints 1.20⁵ (241 halves) and the three 2.81 against the whole's 2.80⁵ (561); the parts'
//   whole halves 240 + 80 + 240 = 560 leave one, which goes to the first of the two equal
//   remainders: 1.20⁵ + 0.40 + 1.20;
// - thirds of a metre, 33.33 + 33.34 + 33.33 cm: each alone 33⁵, together 100.5 against 100; whole
//   halves 66 + 66 + 66 = 198 of 200, the two left to the largest remainders 0.68 (the middle
//   part) and then the first 0.66: 33⁵ + 33⁵ + 33;
// - parts that print as they are stay: 1.30 + 1.30 = 2.60;
// - a part below 1 cm is not printed: 0.4 cm + 99.6 cm, the second 199.2 halves, to the whole's
//   200: it prints 100.
TEST_F(Grafik, AChainsPartsAddUpToItsWholeAsPrinted) {
    const KettenFall faelle[] = {
        {"MittigeStuetze", {0.0, 1.2025, 1.6025, 2.805}, {241, 80, 240}},
        {"Drittel", {0.0, 0.3333, 0.6667, 1.0}, {67, 67, 66}},
        {"Glatt", {0.0, 1.3, 2.6}, {260, 260}},
        {"Winzig", {0.0, 0.004, 1.0}, {0, 200}},
    };
    for (const KettenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<long> t = ZavMasskettenTeile(f.lagen);
        EXPECT_EQ(t, f.teile);
        long summe = 0;
        for (long x : t) summe += x;
        EXPECT_EQ(summe, ZavMassHalbeZentimeter(f.lagen.back() - f.lagen.front()));
    }
    // Written with the number given: 241 halves over 1.2025 m read 1.20 with the raised 5, 240 read 1.20.
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 10, 10, 1, 1);
    ZavMassZahlHalbe(0, 0, 1.2025, 0, 0.1, 241);
    ZavMassZahlHalbe(0, 1, 1.2025, 1, 0.1, 240);
    const std::string l = liste_.text();
    auto anzahl = [&l](const std::string& t) {
        int n = 0;
        for (std::size_t p = l.find(t); p != std::string::npos; p = l.find(t, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(anzahl("\xAE"
                     "1.20\xAF"),
              2)
        << l;
    EXPECT_EQ(anzahl("\xAE"
                     "5\xAF"),
              1)
        << l;
}

// A dimension of 1.175 m ("1.17" and the raised "5") drawn in each of the four directions: on the
// page its number reads from the left or from below, and the raised 5 closes up to the end of
// the number, a little above its baseline.
TEST_F(Grafik, DimensionNumbersReadUpwardWithTheirHalfCentimetreAttached) {
    struct Fall {
        double x1, y1, x2, y2;
        double winkel;  // how the number reads on the page
    };
    const Fall faelle[] = {{1, 5, 2.175, 5, 0}, {5, 1, 5, 2.175, 90}, {2.175, 5, 1, 5, 0}, {5, 2.175, 5, 1, 90}};
    talp::test::TempDir dir;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x1 * 10 + f.y1);
        Liste liste;
        ZavGrafikReset();
        ZavGrafikAnfangMassstab(liste.f(), 0, 0, 8, 8, 1, 0, nullptr);
        ZavMassZahl(f.x1, f.y1, f.x2, f.y2, 0.12);
        ZavSchreiben(liste.f(), " -1\n");
        const std::string pfad = dir.file("mass.zav");
        talp::test::writeFile(pfad, liste.text());
        const zavrender::Layout l = zavrender::layoutOf(pfad);
        const zavrender::Box *zahl = nullptr, *fuenf = nullptr;
        for (const zavrender::Box& b : l.boxes) {
            if (b.text == "1.17") zahl = &b;
            if (b.text == "5") fuenf = &b;
        }
        ASSERT_TRUE(zahl && fuenf);
        EXPECT_NEAR(zahl->angle, f.winkel, 1e-6);
        EXPECT_NEAR(fuenf->angle, f.winkel, 1e-6);
        if (f.winkel == 0) {
            // after the number, from 0.2 to 1 mm on, and above its baseline
            EXPECT_GT(fuenf->x0 - zahl->x1, 0.0);
            EXPECT_LT(fuenf->x0 - zahl->x1, 0.1);
            EXPECT_LT(fuenf->y1, zahl->y1);
        } else {
            // above the number that reads upward, and left of it (its raised side)
            EXPECT_GT(zahl->y0 - fuenf->y1, 0.0);
            EXPECT_LT(zahl->y0 - fuenf->y1, 0.1);
            EXPECT_LT(fuenf->x1, zahl->x1);
        }
    }
}

TEST_F(Grafik, DimensionTextsThatDoNotFitAlternate) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 10, 10, 1, 1);
    EXPECT_DOUBLE_EQ(ZavMassLinie(0, 0, 1, 0, 0.2, "lang", "", 5, 0), 2.0);
    EXPECT_DOUBLE_EQ(ZavMassLinie(0, 0, 1, 0, 0.2, "lang", "", 5, 0), 3.2);
    EXPECT_DOUBLE_EQ(ZavMassLinie(0, 0, 1, 0, 0.2, "lang", "", 5, 0), 2.0);
    EXPECT_DOUBLE_EQ(ZavMassLinie(0, 0, 1, 0, 0.2, "kurz", "", 0.5, 0), 0.0);
    EXPECT_EQ(ZavGrafik().massToggle, 0);
}

// A drawing may set where the text of one dimension stands (a sloping dimension kept clear of
// the lines around it): at a distance from the line on either side and shifted along it.
TEST_F(Grafik, DimensionTextAtAGivenPlace) {
    // Scale 2 (1 m of drawing is 2 cm of paper), a line 2 m long along x: the text "2.00"
    // stands over its middle x = 1 m, i.e. 2 cm of paper.
    struct Fall {
        double abstand, laengs;  // paper cm
        const char* punkt;       // the text's point on the paper
    };
    const Fall faelle[] = {
        {0, 0, " 2.000000 0.160000 "},        // the usual 1.6 h = 1.6 x 0.1 cm above the line
        {0.5, 0, " 2.000000 0.500000 "},      // 0.5 cm above
        {-0.4, 0, " 2.000000 -0.400000 "},    // on the far side, below the line
        {-0.4, 0.6, " 2.600000 -0.400000 "},  // and 0.6 cm further along: 2 + 0.6
    };
    for (const Fall& f : faelle) {
        Liste l;
        ZavGrafikAnfangMassstab(l.f(), -1, -2, 3, 2, 2.0, 0, nullptr);
        ZavMassTextLage(f.abstand, f.laengs);
        ZavMassZahl(0, 0, 2, 0, 0.1);
        ZavMassTextLage(0, 0);
        const std::string s = l.text();
        EXPECT_NE(s.find(std::string(" 10") + f.punkt), std::string::npos) << f.abstand << " " << f.laengs << "\n" << s;
    }
    // Back to (0, 0) the next dimension stands at the usual place again.
    Liste l;
    ZavGrafikAnfangMassstab(l.f(), -1, -2, 3, 2, 2.0, 0, nullptr);
    ZavMassZahl(0, 0, 2, 0, 0.1);
    EXPECT_NE(l.text().find(" 10 2.000000 0.160000 "), std::string::npos);
}

TEST_F(Grafik, DimensionLinesWithEndFlags) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 10, 10, 1, 1);
    ZavMassZahl(0, 0, 0.366, 0, 0.2);
    ZavSetMassEnden(3);
    ZavMassZahl(0, 1, 1.236, 1, 0.2);
    ZavSetMassEnden(8);
    ZavMassZahl(0, 2, 0, 3, 0.2);
    ZavMassZahlEinheit(0, 4, 2.5, 4, 0.2, 0.01, 2);
    ZavMassZahlZehntel(0, 5, 2.37, 5, 0.2, 0);
    double xs[3] = {3, 0, 1.5}, ys[3] = {6, 6, 6};
    ZavMasskettePolygon(3, xs, ys, 0, 7, 1, 7, 0.2);
    golden("grafik_mass.zav");
}

TEST_F(Grafik, ReversedYTurnsTheDimensionText) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 10, 10, 0, 1, 1);
    ZavMassLinie(0, 0, 1, 0, 0.2, "1", "", 0, 0);
    // alpha = 0, y reversed: alpha + pi, times the direction sign -1.
    EXPECT_NE(liste_.text().find(" 14 -180.000000 0\n"), std::string::npos);
}

TEST_F(Grafik, ArrowsLevelMarksAndLabels) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 10, 10, 1, 1);
    ZavPfeilMitText(1, 1, "x", "z", 1.0, 0);
    ZavPfeilMitFussstrich(2, 2, 1.0, std::numbers::pi / 2, "H");
    ZavHoehenKote(3, 3, "±0.00", 1, 1.0);
    ZavWasserspiegel(4, 4, "GW", 1.0);
    ZavHoehenKoteMitLinie(5, 5, 2, "-1.20", "OK", 64, 1.0);
    ZavKastenText("1", 6, 6, 0.3, 1.0);
    ZavKastenTextFaktor(7, 7, 0.3, 1.0, "12345");
    ZavKreisZahl(8, 8, 0.3, 1.0, 3);
    golden("grafik_symbole.zav");
}

// The plot writer closes the plot stream itself, so these tests hand it files of their own.
TEST_F(Grafik, PlotFileGreyAndColourHeaders) {
    talp::test::TempDir dir;
    ZavGrafikAnfangMassstab(liste_.f(), 0, 0, 10, 5, 2, 0, nullptr);
    PlotDateiOeffnenGrau(std::fopen(dir.file("grau.plt").c_str(), "wb"), 0, 0, 10, 5, 2, 0, "Titel %d", 1);
    ZavLinie(0, 0, 1, 1);
    ZavRechteckGefuellt(0, 0, 1, 1);
    ZavKreis(2, 2, 1);
    ZavTextPos2(1, 5, "oben");
    ZavBogen(5, 2, 2, 0, 90);
    PlotDateiSetLayer(9);
    PlotDateiSchliessen();
    const std::string grau = talp::test::readFile(dir.file("grau.plt"));
    EXPECT_TRUE(talp::test::matchesGolden(grau, "report/testdata/plot_grau.plt"));
    EXPECT_NE(grau.find("\n20.000000 10.000000\n"), std::string::npos);
    EXPECT_NE(grau.find("-pens 43\n"), std::string::npos);
    EXPECT_NE(grau.find(" 0 \xAE"
                        "1:50\xAF 50 0 -0.000000 -0.000000"),
              std::string::npos);
    EXPECT_EQ(grau.substr(grau.size() - 6), "*EOI\n\n");

    // A second plot file continues the entity and point numbers of the first.
    const int entitaet = ZavGrafik().entitaet;
    PlotDateiOeffnenFarbe(std::fopen(dir.file("farbe.plt").c_str(), "wb"), 0, 0, 10, 5, 2, 0, "%s", "Farbe");
    ZavLinie(0, 0, 1, 1);
    PlotDateiSchliessen();
    const std::string farbe = talp::test::readFile(dir.file("farbe.plt"));
    EXPECT_NE(farbe.find("-pens 42\n"), std::string::npos);
    EXPECT_NE(farbe.find("-fillings 18\n"), std::string::npos);
    EXPECT_NE(farbe.find("-line @" + std::to_string(entitaet) + " "), std::string::npos);
}

TEST_F(Grafik, PlotSettersClamp) {
    PlotDateiSetStift(100);
    EXPECT_EQ(ZavGrafik().plotStift, 41);
    PlotDateiSetFuellung(-3);
    EXPECT_EQ(ZavGrafik().plotFuellung, 0);
    PlotDateiSetSchrift(12);
    EXPECT_EQ(ZavGrafik().plotSchrift, 11);
    PlotDateiSetLinienart(5);
    EXPECT_EQ(ZavGrafik().plotLinienart, 3);
    talp::test::TempDir dir;
    PlotDateiOeffnen(std::fopen(dir.file("p.plt").c_str(), "wb"), 0, 0, 1, 1, 1, 0, "", nullptr);
    PlotDateiSetLayer(9);
    PlotDateiSetLayer(-2);
    PlotDateiSchliessen();
    EXPECT_EQ(talp::test::readFile(dir.file("p.plt")),
              "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n-setlayer 4\n-setlayer 0\n*EOI\n\n");
}

TEST_F(Grafik, PatternSheet) {
    ZavFuellmusterTafel(liste_.f());
    const std::string s = liste_.text();
    EXPECT_NE(s.find("Auswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"), std::string::npos);
    EXPECT_NE(s.find("\xAE"
                     "64\xAF"),
              std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 4), " -1\n");
}

TEST_F(Grafik, NullStreamWritesNothing) {
    ZavGrafikAnfangMassstab(nullptr, 0, 0, 1, 1, 1, 0, nullptr);
    ZavLinie(0, 0, 1, 1);
    ZavMassZahl(0, 0, 1, 0, 0.2);
    EXPECT_EQ(ZavSchreibFehler(), 0);
}

}  // namespace

namespace {

// A line record is written without printf, each number exactly as "%lf" prints it: rounded to
// six places (a tie to the even digit of the double's exact value), a negative value that rounds
// to zero with its sign, large values in full; a value that is not finite as printf prints it.
TEST_F(Grafik, LineRecordsPrintTheirNumbersAsPrintfDoes) {
    ZavGrafikAnfangAlt(liste_.f(), 0, 0, 1, 1, 1, 1);
    const std::string kopf = liste_.text();
    const double werte[] = {0.0,        -0.0,         1.0,       -2.5, 0.0000005,         0.0000015,  -0.0000004,
                            123.456789, 2.3611111111, 1e-300,    1e15, -9.87654321e20,    5.55555549, 0.1 + 0.2,
                            1e300,      INFINITY,     -INFINITY, NAN,  4503599627370497.5};
    std::string erwartet;
    const size_t n = sizeof werte / sizeof werte[0];
    for (size_t i = 0; i < n; ++i) {
        const double a = werte[i], b = werte[(i + 1) % n], c = werte[(i + 5) % n], d = werte[(i + 11) % n];
        ZavLinie(a, b, c, d);
        char z[1400];
        std::snprintf(z, sizeof z, " 1  %lf %lf %lf %lf\n", a, b, c, d);
        erwartet += z;
    }
    const std::string text = liste_.text().substr(kopf.size());
    EXPECT_EQ(text, erwartet);
    // Hand checks: the double nearest 0.0000005 lies a little below it (4.99999999999999977e-7)
    // and rounds down, the one nearest 0.0000015 a little above (1.50000000000000004e-6) and
    // rounds up; 2.3611111111 rounds to 2.361111.
    EXPECT_NE(text.find(" 1  0.000000 0.000002 "), std::string::npos);
    EXPECT_NE(text.find(" 2.361111 "), std::string::npos);
}

}  // namespace
