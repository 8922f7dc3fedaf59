// Tests of the list-graphics drawing library: golden graphic blocks of diagrams, arrows, loads, symbols and
// dimension chains, with the ticks, labels, angles and refusals checked one by one.
#include "report/zavzeichnen.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/igeo2d.h"
#include "base/ptrarr.h"
#include "report/ioliplot.h"
#include "report/zavpara.h"
#include "tests/support/testsupport.h"

namespace {

using Liste = talp::test::MemoryFile;

int zaehle(const std::string& s, const std::string& teil) {
    int n = 0;
    for (size_t p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1)) ++n;
    return n;
}

class Zeichnen : public ::testing::Test {
protected:
    void SetUp() override { ZavGrafikReset(); }
    void TearDown() override {
        PlotDateiSchliessen();
        ZavGrafikReset();
    }
    // A block of 1 cm per unit over 0..10 x 0..10.
    void block(double massstab = 1.0) { ZavGrafikAnfangMassstab(liste_.f(), 0, 0, 10, 10, massstab, 0, nullptr); }
    void golden(const std::string& name) {
        ZavSetDatei(liste_.f());
        ZavGrafikEnde();
        EXPECT_TRUE(talp::test::matchesGolden(liste_.text(), "report/testdata/" + name));
    }
    Liste liste_;
};

TEST_F(Zeichnen, AxisCrossDefaultsAndTicks) {
    ZAV_ACHSENKREUZ a;
    InitZAV_ACHSENKREUZ(&a);
    EXPECT_EQ(a.Breite, 5.0);
    EXPECT_EQ(a.XTeilung, -1.0);
    a.XTeilung = 10;
    a.YTeilung = 20;
    a.Gitter = 1;
    std::strcpy(a.XText, "x [m]");
    std::strcpy(a.YText, "p [kN/m\xFD]");
    ASSERT_EQ(ZavAchsenkreuz(liste_.f(), &a), 0);
    EXPECT_NEAR(ZavGrafik().sx, 0.04, 1e-12);
    EXPECT_NEAR(ZavGrafik().sy, 0.04, 1e-12);
    const std::string s = liste_.text();
    // Ticks at 10 .. 90 only: none at 0 and none at the end of the axis.
    EXPECT_EQ(zaehle(s,
                     "\xAE"
                     "10\xAF"),
              1);
    EXPECT_EQ(zaehle(s,
                     "\xAE"
                     "90\xAF"),
              1);
    EXPECT_EQ(zaehle(s,
                     "\xAE"
                     "100\xAF"),
              0);
    EXPECT_EQ(zaehle(s,
                     "\xAE"
                     "0\xAF"),
              0);
    golden("zeichnen_achsenkreuz.zav");
}

TEST_F(Zeichnen, AxisCrossTickDecimalsAndRefusal) {
    struct Fall {
        double schritt;
        const char* text;
    } faelle[] = {{0.05, "0.05"}, {0.5, "0.5"}, {2, "2"}};
    for (const Fall& f : faelle) {
        Liste l;
        ZAV_ACHSENKREUZ a;
        InitZAV_ACHSENKREUZ(&a);
        a.XMax = 4;
        a.XTeilung = f.schritt;
        ZavAchsenkreuz(l.f(), &a);
        EXPECT_NE(l.text().find(std::string("\xAE") + f.text + "\xAF"), std::string::npos) << f.schritt;
    }
    Liste l;
    ZAV_ACHSENKREUZ a;
    InitZAV_ACHSENKREUZ(&a);
    a.XMax = a.XMin;
    EXPECT_EQ(ZavAchsenkreuz(l.f(), &a), 1);
    EXPECT_EQ(l.text(), "");
}

// The drawn lines of a list text: " 1  x1 y1 x2 y2" records.
std::vector<std::string> linien(const std::string& s) {
    std::vector<std::string> out;
    for (size_t p = s.find("\n 1  "); p != std::string::npos; p = s.find("\n 1  ", p + 1))
        out.push_back(s.substr(p + 5, s.find('\n', p + 1) - p - 5));
    return out;
}

TEST_F(Zeichnen, CurveGraphicGolden) {
    // All x positive: the x range starts at 0; y takes in the negative value.
    const double x[4] = {1, 2, 3, 4}, y[4] = {1, 3, -1, 2};
    ASSERT_EQ(ZavKurvenGrafik(liste_.f(), 4, x, y, 1, 0, 8, 4), 0);
    EXPECT_EQ(ZavGrafik().datei, liste_.f());
    EXPECT_NEAR(ZavGrafik().sx, 2.0, 1e-12);
    EXPECT_NEAR(ZavGrafik().sy, 1.0, 1e-12);
    const std::string s = liste_.text();
    const std::vector<std::string> l = linien(s);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], "0.000000 0.000000 8.000000 0.000000");
    EXPECT_EQ(l[1], "0.000000 -1.000000 0.000000 3.000000");
    EXPECT_TRUE(talp::test::matchesGolden(s, "report/testdata/zeichnen_kurve.zav"));
}

TEST_F(Zeichnen, CurveGraphicFramesSinglePointAndRefusal) {
    struct Fall {
        int xRichtung, yUmkehr;
        const char* rahmen;
    } faelle[] = {
        {1, 0, "-1.000000 5.000000 -5.000000 1.000000"},
        {3, 0, "5.000000 -1.000000 -5.000000 1.000000"},
        {1, 1, "-1.000000 5.000000 1.000000 -5.000000"},
    };
    const double x[2] = {2, 1}, y[2] = {-2, -1};
    for (const Fall& f : faelle) {
        Liste l;
        ASSERT_EQ(ZavKurvenGrafik(l.f(), 2, x, y, f.xRichtung, f.yUmkehr, 4, 4), 0);
        EXPECT_NE(l.text().find("-1\n" + std::string(f.rahmen) + "\n"), std::string::npos) << l.text();
        EXPECT_EQ(l.text().substr(l.text().size() - 4), " -1\n");
    }
    // One point: the two axes only.
    Liste eins;
    ZavSetMassEnden(8);
    ASSERT_EQ(ZavKurvenGrafik(eins.f(), 1, x, y, 1, 0, 4, 4), 0);
    EXPECT_EQ(linien(eins.text()).size(), 2u);
    EXPECT_EQ(ZavGrafik().massEnden, 8) << "the dimension end flags stay";
    // No width: refused, nothing written.
    const double null[2] = {0, 0};
    Liste leer;
    EXPECT_EQ(ZavKurvenGrafik(leer.f(), 2, null, y, 1, 0, 4, 4), 1);
    EXPECT_EQ(ZavKurvenGrafik(leer.f(), 0, x, y, 1, 0, 4, 4), 1);
    EXPECT_EQ(ZavKurvenGrafik(leer.f(), 2, x, y, 1, 0, 0, 4), 1);
    EXPECT_EQ(leer.text(), "");
}

TEST_F(Zeichnen, EquidistantDiagramGoldenWithPlotTexts) {
    std::FILE* plot = std::tmpfile();  // closed by PlotDateiSchliessen
    ASSERT_NE(plot, nullptr);
    block();
    PlotDateiOeffnen(plot, 0, 0, 10, 10, 1.0, 0, "t", nullptr);
    double w[5] = {-4, 6, 1, 2, 0};
    ASSERT_EQ(ZavDiagrammAequidistant(1, 1, 8, 8, 0, 3, w, 5, "Sohldruck", "Verteilung", 0.3), 1);
    EXPECT_EQ(w[0], -4.0);
    const std::string s = liste_.text();
    // Positions equally spaced over the raised bottom 1.39 .. 8.
    for (const char* y : {"1.390000", "3.042500", "4.695000", "6.347500", "8.000000"})
        EXPECT_NE(s.find(std::string(" ") + y + " "), std::string::npos) << y;
    // Mixed values: the label beside the zero line, the caption under the middle of the value area.
    EXPECT_NE(s.find(" 9 3.676000 4.695000 3.676000 4.695000 466 \xAESohldruck\xAF\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" 9 4.630000 1.105000 4.630000 1.105000 210 \xAEVerteilung\xAF\n"), std::string::npos) << s;
    EXPECT_EQ(zaehle(s, " 13 "), 1) << "the text height is written once, for the tick numbers";
    std::fflush(plot);
    std::rewind(plot);
    std::string p;
    for (int ch; (ch = std::fgetc(plot)) != EOF;) p += static_cast<char>(ch);
    EXPECT_NE(p.find("-text / 1 10 0 2 1 5 3.676000 4.695000 90. 1.2 0. 0.\n    \xAESohldruck\xAF\n"),
              std::string::npos)
        << p;
    EXPECT_NE(p.find("-text / 1 11 0 2 1 5 4.630000 1.105000 0. 1.2 0. 0.\n    \xAEVerteilung\xAF\n"),
              std::string::npos)
        << p;
    golden("zeichnen_diagramm_aequidistant.zav");
}

TEST_F(Zeichnen, EquidistantDiagramRefusalsAndEdges) {
    std::vector<double> w(101, 1.0);
    w[3] = 2.0;
    struct Fall {
        int n;
        double erste, letzte;
        int ergebnis;
    } faelle[] = {{1, 0, 1, 0}, {101, 0, 1, 0}, {100, 0, 1, 1}, {2, 0, 0.05, 0}, {2, 1, 0.5, 0}, {2, 0, 0.1, 1}};
    for (const Fall& f : faelle) {
        Liste l;
        ZavGrafikAnfangMassstab(l.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
        const size_t vorher = l.text().size();
        EXPECT_EQ(ZavDiagrammAequidistant(0, 0, 5, 5, f.erste, f.letzte, w.data(), f.n, "q", "", 0.3), f.ergebnis)
            << f.n << " " << f.letzte;
        if (!f.ergebnis) {
            EXPECT_EQ(l.text().size(), vorher) << f.n;
        }
    }
    // All values -3: base line at the right edge, ticks -1 .. -3; the ends of the array become 0.
    // The plot y of the texts is mirrored in a block with y growing downwards.
    std::FILE* plot = std::tmpfile();
    ASSERT_NE(plot, nullptr);
    Liste l;
    ZavGrafikAnfang(l.f(), 0, 10, 10, 0, 1.0, 1.0, 0, nullptr);
    PlotDateiOeffnen(plot, 0, 10, 10, 0, 1.0, 0, "t", nullptr);
    double gleich[3] = {-3, -3, -3};
    ASSERT_EQ(ZavDiagrammAequidistant(0, 0, 5, 5, 0, 2, gleich, 3, "q", "", 0.3), 1);
    EXPECT_EQ(gleich[0], 0.0);
    EXPECT_EQ(gleich[1], -3.0);
    EXPECT_EQ(gleich[2], 0.0);
    const std::string s = l.text();
    EXPECT_NE(s.find(" 1  5.000000 0.000000 5.000000 5.000000\n"), std::string::npos) << s;
    for (const char* z : {"-1", "-2", "-3"}) EXPECT_NE(s.find(std::string("\xAE") + z + "\xAF"), std::string::npos);
    EXPECT_NE(s.find(" 9 5.280000 2.500000 5.280000 2.500000 466 \xAEq\xAF"), std::string::npos) << s;
    std::fflush(plot);
    std::rewind(plot);
    std::string p;
    for (int ch; (ch = std::fgetc(plot)) != EOF;) p += static_cast<char>(ch);
    EXPECT_NE(p.find(" 5.280000 7.500000 90. "), std::string::npos) << p;
}

// The ticks stop short of both ends of the axis, also where the ends are multiples of a step
// that has no exact binary value.
TEST_F(Zeichnen, AxisCrossTicksStopShortOfTheEnds) {
    struct Fall {
        double xmin, xmax, schritt;
        int ticks;
        const char* erste;
        const char* letzte;
        const char* keine[2];
    } faelle[] = {
        {0, 1, 0.1, 9, "0.1", "0.9", {"1.0", "0.0"}},
        {-1, 1, 0.1, 18, "-0.9", "0.9", {"-1.0", "1.0"}},
        {0, 0.95, 0.1, 9, "0.1", "0.9", {"1.0", "0.0"}},
    };
    for (const Fall& f : faelle) {
        Liste l;
        ZAV_ACHSENKREUZ a;
        InitZAV_ACHSENKREUZ(&a);
        a.XMin = f.xmin;
        a.XMax = f.xmax;
        a.XTeilung = f.schritt;
        ASSERT_EQ(ZavAchsenkreuz(l.f(), &a), 0);
        const std::string s = l.text();
        EXPECT_EQ(zaehle(s, " 4 2\n"), f.ticks + 1) << f.xmin << " " << f.xmax;
        for (const char* z : {f.erste, f.letzte})
            EXPECT_NE(s.find(std::string("\xAE") + z + "\xAF"), std::string::npos) << z;
        for (const char* z : f.keine) EXPECT_EQ(s.find(std::string("\xAE") + z + "\xAF"), std::string::npos) << z;
    }
}

TEST_F(Zeichnen, DiagramTickStepsAndRefusals) {
    struct Fall {
        std::vector<double> werte;
        std::vector<std::string> zahlen;  // tick numbers expected
        std::vector<std::string> keine;   // numbers not expected
    } faelle[] = {
        {{2, 5, 3}, {"3", "4", "5"}, {"2"}},
        {{-4, 6, 1}, {"0", "5"}, {"-5"}},
        {{0, 0.37, 0.1}, {"0.1", "0.2", "0.3"}, {"0.4"}},
        {{0, 0.3, 0.1}, {"0.1", "0.2", "0.3"}, {"0.4"}},  // the tick at the largest value stays
        {{0, 740, 10}, {"300", "600"}, {"900"}},
        {{-3, -3, -3}, {"-1", "-2", "-3"}, {"0"}},
    };
    for (const Fall& f : faelle) {
        Liste l;
        ZavGrafikAnfangMassstab(l.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
        const double pos[3] = {0, 1, 2};
        std::vector<double> w = f.werte;
        ASSERT_EQ(ZavDiagramm(0, 0, 5, 5, pos, w.data(), 3, "q", "", 0.3), 1);
        const std::string s = l.text();
        for (const auto& z : f.zahlen) EXPECT_NE(s.find("\xAE" + z + "\xAF"), std::string::npos) << z;
        for (const auto& z : f.keine) EXPECT_EQ(s.find("\xAE" + z + "\xAF"), std::string::npos) << z;
    }
    // All values equal: the ends of the caller's array become 0; otherwise the input stays.
    Liste l;
    ZavGrafikAnfangMassstab(l.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
    const double pos[3] = {0, 1, 2};
    double gleich[3] = {4, 4, 4};
    ZavDiagramm(0, 0, 5, 5, pos, gleich, 3, "q", "", 0.3);
    EXPECT_EQ(gleich[0], 0.0);
    EXPECT_EQ(gleich[1], 4.0);
    EXPECT_EQ(gleich[2], 0.0);
    double verschieden[3] = {2, 5, 3};
    ZavDiagramm(0, 0, 5, 5, pos, verschieden, 3, "q", "", 0.3);
    EXPECT_EQ(verschieden[0], 2.0);
    EXPECT_EQ(verschieden[2], 3.0);
    // Refused: one value, 101 values, a position span below 0.1.
    Liste r;
    ZavGrafikAnfangMassstab(r.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
    const size_t vorher = r.text().size();
    std::vector<double> p101(101), w101(101, 1.0);
    for (int i = 0; i < 101; ++i) p101[i] = i;
    EXPECT_EQ(ZavDiagramm(0, 0, 5, 5, p101.data(), w101.data(), 1, "q", "", 0.3), 0);
    EXPECT_EQ(ZavDiagramm(0, 0, 5, 5, p101.data(), w101.data(), 101, "q", "", 0.3), 0);
    const double eng[2] = {0, 0.05};
    EXPECT_EQ(ZavDiagramm(0, 0, 5, 5, eng, w101.data(), 2, "q", "", 0.3), 0);
    EXPECT_EQ(r.text().size(), vorher);
    EXPECT_EQ(ZavDiagramm(0, 0, 5, 5, p101.data(), w101.data(), 100, "q", "", 0.3), 1);
}

TEST_F(Zeichnen, DiagramGolden) {
    block();
    const double pos[4] = {0, 1, 2, 4};
    double w[4] = {2, 5, 3, 4};
    ZavDiagramm(1, 1, 8, 8, pos, w, 4, "Sohldruck", "Verteilung", 0.3);
    golden("zeichnen_diagramm.zav");
}

// Positions 2, 3, 4 with values 1, 2, 1 in the rectangle from (1, 1) to (8, 8), text height 0.3,
// no caption: the position scale is (8 - 1) / (4 - 2) = 3.5, so the positions stand at
// y = 1 + (p - 2) x 3.5 = 1, 4.5 and 8 (counted from 0 they stood at 8, 11.5 and 15, above the
// rectangle). The value area starts at 1 - 0.04 + 0.3 = 1.26; range 1, value scale 6.74, so the
// values stand at x = 1.26, 8 and 1.26; the two closing points lie on the base at 1.26. The value
// axis runs along the top y = 8.
TEST_F(Zeichnen, ADiagramWhosePositionsDoNotStartAtZeroFillsItsRectangle) {
    block();
    const double pos[3] = {2, 3, 4};
    double w[3] = {1, 2, 1};
    ASSERT_EQ(ZavDiagramm(1, 1, 8, 8, pos, w, 3, "q", "", 0.3), 1);
    const std::string s = liste_.text();
    EXPECT_NE(s.find(" 18 5 1.260000 1.000000 1.260000 1.000000 8.000000 4.500000 1.260000 8.000000 1.260000 "
                     "8.000000 \n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(" 1  1.260000 8.000000 8.000000 8.000000\n"), std::string::npos);
}

TEST_F(Zeichnen, LimitLineLabelsAndSignMarks) {
    struct Fall {
        std::vector<double> werte;
        int labels;
        int zeichen;
    } faelle[] = {{{1}, 1, 0}, {{1, 3, 2}, 3, 1}, {{3, 1, 2}, 3, 2}};
    for (const Fall& f : faelle) {
        Liste l;
        ZavGrafikAnfangMassstab(l.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
        ZAV_GRENZLINIE g;
        InitAlloc_ZAV_GRENZLINIE(&g, static_cast<int>(f.werte.size()));
        g.X2 = 6;
        for (size_t i = 0; i < f.werte.size(); ++i) {
            g.Position[i] = 2.0 * i;
            g.Wert[i] = f.werte[i];
        }
        ZavGrenzline(&g);
        const std::string s = l.text();
        EXPECT_EQ(zaehle(s, ".00\xAF"), f.labels);
        EXPECT_EQ(zaehle(s, "\xAE+\xAF") + zaehle(s, "\xAE-\xAF"), f.zeichen);
    }
}

TEST_F(Zeichnen, LimitLineGoldenAndCopy) {
    block();
    ZAV_GRENZLINIE g;
    InitAlloc_ZAV_GRENZLINIE(&g, 3);
    g.X1 = 1, g.Y1 = 5, g.X2 = 9, g.Y2 = 5;
    const double pos[3] = {0, 4, 20}, wert[3] = {1, 3, -2};
    for (int i = 0; i < 3; ++i) g.Position[i] = pos[i], g.Wert[i] = wert[i];
    g.Muster = -1;
    ZavGrenzline(&g);
    const std::string s = liste_.text();
    EXPECT_GT(s.find(" 20 "), s.find("\xAE")) << "pattern -1 writes no pattern record before the area";
    // The ordinate beyond the end of the line stands at P2; side 1 points positive values down.
    EXPECT_NE(s.find("9.000000 5.000000 9.000000 7.000000"), std::string::npos);
    golden("zeichnen_grenzlinie.zav");

    ZAV_GRENZLINIE leer, kopie;
    InitAlloc_ZAV_GRENZLINIE(&leer, 0);
    Copy_ZAV_GRENZLINIE(&kopie, &g);
    EXPECT_EQ(kopie.Wert[2], -2.0);
    Copy_ZAV_GRENZLINIE(&kopie, &leer);
    EXPECT_TRUE(kopie.Wert.empty());
    EXPECT_EQ(kopie.Anzahl, 0);
}

TEST_F(Zeichnen, LoadBandArrowCounts) {
    struct Fall {
        double x2;
        int pfeile;
    } faelle[] = {{1.0, 6}, {0.3, 3}, {0.0, 0}};
    for (const Fall& f : faelle) {
        Liste l;
        ZavGrafikAnfangMassstab(l.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
        const size_t vorher = l.text().size();
        ZavStreckenlast(0, 1, f.x2, f.x2 == 0 ? 3 : 1, 1.0, 0.25, "q");
        const std::string s = l.text().substr(vorher);
        EXPECT_EQ(zaehle(s, " 30\n") - (f.pfeile ? 1 : 0), f.pfeile) << f.x2;
    }
}

TEST_F(Zeichnen, ArrowsAndLoadsGolden) {
    block();
    ZavPfeil(2, 2, 0, 1, 0.3, 0.2, 0);
    ZavPfeil(2, 3, 0, 1, 0.3, 0.2, 1);
    ZavPfeilBeschriftung(2, 4, -std::numbers::pi / 2, 1, 0.3, 0.2, 2, 0.25, "A");
    ZavBogenPfeil(6, 2, 1, 0, std::numbers::pi, 0.3, 0.2, 2, 0.25, "M");
    ZavLastPfeilVertikal(5, 5, 1.5, "V");
    ZavLastPfeilHorizontal(1, 6, 1.5, "H");
    ZavStreckenlast(3, 7, 7, 7, 1, 0.25, "10 kN/m");
    ZavDoppelpfeil(1, 9, 5, 9, "", "2.00");
    ZavSchnittlinie(6, 4, 9, 4, 0.3, "A", "A");
    const std::string s = liste_.text();
    // Kind 3 draws nothing but the group records.
    Liste l;
    ZavGrafikAnfangMassstab(l.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
    const size_t vorher = l.text().size();
    ZavPfeil(2, 2, 0, 1, 0.3, 0.2, 3);
    EXPECT_EQ(l.text().substr(vorher), " 30\n 31\n");
    // An angle of -pi/2 counts as 3pi/2: the label goes above the tail (code 202).
    EXPECT_NE(s.find(" 202 \xAE"
                     "A\xAF"),
              std::string::npos);
    golden("zeichnen_pfeile.zav");
}

// The records of the load band, the two-headed arrow and the arc arrow in a block of 1 cm per
// unit, worked by hand:
// - band from (3, 7) to (7, 7), 1 high, text height 0.25, "10 kN/m" (7 characters): a blank box
//   1.3 · 0.25 = 0.325 high and 7 · 0.25 · 0.75 = 1.3125 wide about the band's middle
//   ((3 + 7) / 2, (7 + 7 + 1) / 2) = (5.0, 7.5), the text centred there (code 210);
// - two-headed arrow from (1, 9) to (5, 9) with "2.00" on it: a gap of 4 · 0.0625 = 0.25 on
//   either side of the middle 3.0, from 2.75 to 3.25 (0.5 cm);
// - arc about (6, 2), radius 1, from 0 to π, head 0.3, width 0.2: the end E = (5, 2), the tangent
//   β = 3π/2, the tip E + 0.3 · (0, -1) = (5, 1.7); the label one head width beyond the tail,
//   (5, 1.7) + 0.5 · (0, 1) = (5, 2.2), above it (β in [5π/4, 7π/4): code 202).
TEST_F(Zeichnen, LoadBandDoubleArrowAndArcArrowRecords) {
    struct Fall {
        const char* was;
        void (*zeichnen)();
        std::vector<std::string> records;  // in this order
        std::vector<std::string> nicht;    // records that are not written
    } faelle[] = {
        {"load band",
         [] { ZavStreckenlast(3, 7, 7, 7, 1, 0.25, "10 kN/m"); },
         {" 20  0\n", " 24  4.343750 7.662500 5.656250 7.337500\n", " 14 0.000000 0\n",
          " 10 5.000000 7.500000 5.000000 7.500000 210 \xAE"
          "10 kN/m\xAF\n",
          " 31\n"},
         {}},
        {"two-headed arrow",
         [] { ZavDoppelpfeil(1, 9, 5, 9, "", "2.00"); },
         {" 1  1.000000 9.000000 2.750000 9.000000\n", " 1  3.250000 9.000000 5.000000 9.000000\n",
          " 10 3.000000 9.000000 3.000000 9.000000 210 \xAE"
          "2.00\xAF\n"},
         {}},
        {"arc arrow",
         [] { ZavBogenPfeil(6, 2, 1, 0, std::numbers::pi, 0.3, 0.2, 2, 0.25, "M"); },
         {" 10 5.000000 2.200000 5.000000 2.200000 202 \xAE"
          "M\xAF\n",
          " 31\n 31\n"},
         {" \xAE\xAF\n"}},
    };
    for (const Fall& f : faelle) {
        Liste l;
        ZavGrafikReset();
        ZavGrafikAnfangMassstab(l.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
        const size_t vorher = l.text().size();
        f.zeichnen();
        const std::string s = l.text().substr(vorher);
        size_t p = 0;
        for (const std::string& r : f.records) {
            const size_t q = s.find(r, p);
            EXPECT_NE(q, std::string::npos) << f.was << ": " << r << " not after " << p << " in\n" << s;
            if (q != std::string::npos) p = q + r.size();
        }
        for (const std::string& r : f.nicht) EXPECT_EQ(s.find(r), std::string::npos) << f.was << ": " << r;
        EXPECT_EQ(zaehle(s, " 30\n"), zaehle(s, " 31\n")) << f.was;
    }
}

// The texts of the two-headed arrow and of the section line turn with the block's direction
// sign: in a block whose x axis runs backwards (sign -1) a line at 45° writes its text at
// -45° and the section letters at -(45° + 90°) = -135°; the caller's text angle comes back.
TEST_F(Zeichnen, ArrowTextAnglesFollowTheDirectionSign) {
    for (const double vorzeichen : {1.0, -1.0}) {
        Liste l;
        ZavGrafikReset();
        if (vorzeichen > 0)
            ZavGrafikAnfangMassstab(l.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
        else
            ZavGrafikAnfangMassstab(l.f(), 10, 0, 0, 10, 1.0, 0, nullptr);
        ASSERT_EQ(ZavGrafik().vorzeichen, vorzeichen);
        const double davor = ZavGetTextWinkel();
        size_t vorher = l.text().size();
        ZavDoppelpfeil(1, 1, 2, 2, "a", "b");
        char r[64];
        std::snprintf(r, sizeof r, " 14 %lf 0\n", 45.0 * vorzeichen);
        EXPECT_NE(l.text().substr(vorher).find(r), std::string::npos) << vorzeichen << l.text().substr(vorher);
        EXPECT_EQ(ZavGetTextWinkel(), davor);
        vorher = l.text().size();
        ZavSchnittlinie(1, 1, 2, 2, 0.3, "A", "A");
        std::snprintf(r, sizeof r, " 14 %lf 0\n", 135.0 * vorzeichen);
        EXPECT_NE(l.text().substr(vorher).find(r), std::string::npos) << vorzeichen << l.text().substr(vorher);
    }
}

TEST_F(Zeichnen, LabelledArrowAngles) {
    struct Fall {
        double winkel;
        const char* code;  // alignment code of the label, or null: nothing drawn
    } faelle[] = {
        {-std::numbers::pi / 2, " 202 "},
        {-5 * std::numbers::pi / 2, " 202 "},
        {-1e300, " "},  // brought into [0, 2pi) in one step
        {std::numbers::pi / 2, " 226 "},
        {std::numbers::pi, " 209 "},
        {-HUGE_VAL, nullptr},
        {std::nan(""), nullptr},
    };
    for (const Fall& f : faelle) {
        Liste l;
        ZavGrafikAnfangMassstab(l.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
        const size_t vorher = l.text().size();
        ZavPfeilBeschriftung(5, 5, f.winkel, 1, 0.3, 0.2, 2, 0.25, "A");
        const std::string s = l.text().substr(vorher);
        if (f.code) {
            EXPECT_NE(s.find(std::string(f.code) + "\xAE" + "A\xAF"), std::string::npos) << f.winkel << s;
        } else {
            EXPECT_EQ(s, "") << f.winkel;
        }
    }
}

TEST_F(Zeichnen, ReinforcementAnnotationTexts) {
    struct Fall {
        int guete, durchmesser, nummer;
        const char* name;
        const char* stab;
    } faelle[] = {
        {2, 2, 0,
         "\xAE"
         "BSt 500S\xAF",
         "   12/15.0"},
        {1, 0, 3,
         "\xAE"
         "BSt 420S Nr. 3\xAF",
         "   6/15.0"},
        {0, 10, 0,
         "\xAE"
         "BSt 220/340\xAF",
         "   0/15.0"},
    };
    for (const Fall& f : faelle) {
        Liste l;
        ZavGrafikAnfangMassstab(l.f(), 0, 0, 100, 100, 0.1, 0, nullptr);
        ZavBewehrungsangabe(10, 50, 90, 50, 0.1, f.guete, f.durchmesser, 15, 7.54, 0.05, 2, f.nummer);
        const std::string s = l.text();
        EXPECT_NE(s.find(f.name), std::string::npos) << f.name;
        EXPECT_NE(s.find(f.stab), std::string::npos) << f.stab;
        EXPECT_NE(s.find(" 7.54 cm\xFD"), std::string::npos);
        EXPECT_NE(s.find("C=5cm V=2"), std::string::npos);
        EXPECT_NE(s.find("%FONT%\\DURCHM.OCM"), std::string::npos);
    }
    Liste l;
    ZavGrafikAnfangMassstab(l.f(), 0, 0, 100, 100, 0.1, 0, nullptr);
    const size_t vorher = l.text().size();
    ZavBewehrungsangabe(10, 50, 14.9, 50, 0.1, 2, 2, 15, 7.54, 0.05, 2, 0);
    EXPECT_EQ(l.text().size(), vorher) << "a line shorter than 5 draws nothing";

    // The end marks keep their paper lengths (6 and 4.4 times the size beside the line) in a
    // block whose scales differ: here 1 cm per unit in x and 2 cm in y.
    Liste v;
    ZavGrafikAnfang(v.f(), 0, 0, 10, 10, 1.0, 2.0, 0, nullptr);
    ZavBewehrungsangabe(1, 5, 9, 5, 0.1, 2, 2, 15, 7.54, 0.05, 2, 0);
    EXPECT_NE(v.text().find(" 1  1.000000 10.600000 1.000000 9.560000\n"), std::string::npos) << v.text();
    EXPECT_NE(v.text().find(" 1  9.000000 10.600000 9.000000 9.560000\n"), std::string::npos) << v.text();
}

TEST_F(Zeichnen, SymbolsAndHatchBandGolden) {
    ZavGrafikAnfangMassstab(liste_.f(), 0, 0, 100, 100, 0.1, 0, nullptr);
    ZavAuflagerSymbol(20, 20, 0, 1, 1, 1, 4);
    ZavSchraffurSymbol(40, 20, 0, 4);
    ZavBewehrungsangabe(10, 50, 90, 50, 0.1, 2, 4, 12.5, 16.08, 0.05, 1, 2);
    ZavSchraffurBand(10, 80, 60, 80, 5, 1);
    golden("zeichnen_symbole.zav");
}

TEST_F(Zeichnen, SymbolKindsGolden) {
    ZavGrafikAnfangMassstab(liste_.f(), 0, 0, 100, 40, 0.1, 0, nullptr);
    for (int art = 0; art < 8; ++art) ZavSymbolArt(0, art, 4, 8 + 12 * art, 20, 6);
    Liste l;
    ZavGrafikAnfangMassstab(l.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
    const size_t vorher = l.text().size();
    ZavSymbolArt(0, 8, 1, 5, 5, 1);
    EXPECT_EQ(l.text().substr(vorher), " 30\n 6 0.020000\n 31\n");
    golden("zeichnen_symbolarten.zav");
}

TEST_F(Zeichnen, HatchBandPlotStrokesAndZeroWidth) {
    std::FILE* plot = std::tmpfile();  // closed by PlotDateiSchliessen
    ASSERT_NE(plot, nullptr);
    block();
    PlotDateiOeffnen(plot, 0, 0, 10, 10, 1.0, 0, "t", nullptr);
    const size_t vorher = liste_.text().size();
    ZavSchraffurBand(1, 5, 6, 5, 0, 1);
    EXPECT_EQ(liste_.text().size(), vorher) << "a band without width is refused";
    ZavSchraffurBand(1, 5, 6, 5, 1.0, 1);
    std::fflush(plot);
    std::rewind(plot);
    std::string p;
    for (int ch; (ch = std::fgetc(plot)) != EOF;) p += static_cast<char>(ch);
    // Strokes every d along the edge, none cut off at the band's end.
    EXPECT_GE(zaehle(p, "-line @"), 4);
    EXPECT_EQ(zaehle(p, "-line @"), zaehle(p, "-point @"));

    // An edge so far out that the band width is lost in its coordinates ends the walk.
    ZavSchraffurBand(1e20, 5, 2e20, 5, 1.0, 1);
    EXPECT_EQ(ZavGrafik().fuellmuster, 45);
}

TEST_F(Zeichnen, BoldTextAndShelfLabels) {
    block();
    ZavTextFett(1, 1, "Fett");
    char text[] = "abc  ";
    ZavFahnentext(0, 0, 1, 2, 0.25, text);
    EXPECT_STREQ(text, "abc");
    // A point right of a short shelf: the leader attaches at the far end (code 228).
    ZavFahnentextF(5, 1, 1, 4, 0.25, "%s", "x");
    ZavFahnentextMarke(0, 0, 1, 6, 0, 0.25, "Nr. %d", 4);
    ZavFahnentextMarke(0, 0, 1, 8, 1, 0.25, "ohne");
    const std::string s = liste_.text();
    EXPECT_EQ(zaehle(s,
                     "\xAE"
                     "Fett\xAF"),
              4);
    EXPECT_NE(s.find(" 228 \xAEx\xAF"), std::string::npos);
    golden("zeichnen_texte.zav");
}

TEST_F(Zeichnen, DimensionChainsGolden) {
    block();
    // A rectangle 1..7 x 2..5 with a notch, dimensioned below along x, on the left along y and
    // along its slanted diagonal, in metres, centimetres and millimetres.
    ZavRechteck(1, 2, 7, 5);
    PtrArray unten{};
    for (double x : {7.0, 1.0, 3.5, 4.25}) ZavMasspunktAnhaengen(&unten, x, 2);
    ZavMassketteAchse(&unten, nullptr, 2, 1.2, 0.25, 0, 0);
    PtrArray links{};
    for (double y : {5.0, 2.0, 3.6}) ZavMasspunktAnhaengen(&links, 1, y);
    ZavMassketteAchse(&links, "cm", 3, 0.2, 0.25, 0.01, 0);
    PtrArray schraeg{};
    ZavMasspunktAnhaengen(&schraeg, 1, 5);
    ZavMasspunktAnhaengen(&schraeg, 7, 2);
    ZavMasspunktAnhaengen(&schraeg, 4, 3.5);
    ZavMassketteGerichtet(&schraeg, "mm", 1, 5.8, std::atan2(-3.0, 6.0), 0.25, 0, 0);
    golden("zeichnen_massketten.zav");
}

TEST_F(Zeichnen, DimensionChainsThroughCollectedPoints) {
    block();
    PtrArray a{};
    for (double x : {3.0, 1.0, 1.000001, 2.0}) ASSERT_EQ(ZavMasspunktAnhaengen(&a, x, 7.0), 1);
    const size_t vorher = liste_.text().size();
    ZavMassketteAchse(&a, nullptr, 2, 1.0, 0.3, 0, 0);
    EXPECT_EQ(GetPtrArrayCount(&a), 0);
    const std::string achse = liste_.text().substr(vorher);
    // Dimensions 1-2 and 2-3; the coincident pair at 1 is skipped.
    EXPECT_EQ(zaehle(achse,
                     "\xAE"
                     "1.00\xAF"),
              2)
        << achse;

    PtrArray b{};
    ZavMasspunktAnhaengen(&b, 4, 1);
    ZavMasspunktAnhaengen(&b, 2, 3);
    ZavMasspunktAnhaengen(&b, 8, 2);
    const size_t vorher2 = liste_.text().size();
    ZavMassketteGerichtet(&b, nullptr, 0, 5, 0, 0.3, 0, 0);
    const std::string gerichtet = liste_.text().substr(vorher2);
    EXPECT_EQ(GetPtrArrayCount(&b), 0);
    EXPECT_NE(gerichtet.find("\xAE"
                             "2.00\xAF"),
              std::string::npos)
        << gerichtet;
    EXPECT_NE(gerichtet.find("\xAE"
                             "4.00\xAF"),
              std::string::npos)
        << gerichtet;

    // A chain along a vertical direction: the projected points share their x, and their order
    // along the chain is that of y.  Points at y = 1, 3, 0 give the dimensions 1.00 and 2.00
    // between neighbours, never 3.00 from the first to the last.
    PtrArray senkrecht{};
    for (double y : {1.0, 3.0, 0.0}) ZavMasspunktAnhaengen(&senkrecht, 2, y);
    const size_t vorher3 = liste_.text().size();
    ZavMassketteGerichtet(&senkrecht, nullptr, 5, 0, std::numbers::pi / 2, 0.3, 0, 0);
    const std::string kette = liste_.text().substr(vorher3);
    EXPECT_NE(kette.find("\xAE"
                         "1.00\xAF"),
              std::string::npos)
        << kette;
    EXPECT_NE(kette.find("\xAE"
                         "2.00\xAF"),
              std::string::npos)
        << kette;
    EXPECT_EQ(kette.find("\xAE"
                         "3.00\xAF"),
              std::string::npos)
        << kette;

    // One point, or a kind outside 0..3: nothing drawn, the collection stays.
    PtrArray c{};
    ZavMasspunktAnhaengen(&c, 1, 1);
    EXPECT_EQ(ZavMassketteGerichtet(&c, "cm", 0, 0, 0, 0.3, 0, 0), 0);
    ZavMasspunktAnhaengen(&c, 2, 1);
    EXPECT_EQ(ZavMassketteAchse(&c, "cm", 4, 0, 0.3, 0, 0), 0);
    EXPECT_EQ(GetPtrArrayCount(&c), 2);
    ZavMassketteAchse(&c, "cm", 2, 0, 0.3, 0.05, 0);
    EXPECT_EQ(GetPtrArrayCount(&c), 0);
}

}  // namespace
