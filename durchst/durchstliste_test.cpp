// The stand-alone punching list: column text splitting, the input summaries and their beta
// lines, the choice of scale, the situation drawing with its dimensions, heading and errors.
#include "durchst/durchstliste.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "durchst/durchst.h"
#include "durchst/durchst1zav.h"
#include "durchst/durchstzav.h"
#include "listensatz/zavrender.h"
#include "nad/inorm.h"
#include "platform/modulereset.h"
#include "platform/zavtable.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::matchesGolden;
using talp::test::writtenBy;

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// The text blocks of a list, each without its opening and closing directives.
std::vector<std::string> bloecke(const std::string& text) {
    const std::string auf = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
    const std::string zu = "#END_OF_TEXT\n";
    std::vector<std::string> result;
    for (std::size_t pos = text.find(auf); pos != std::string::npos; pos = text.find(auf, pos)) {
        pos += auf.size();
        const std::size_t ende = text.find(zu, pos);
        result.push_back(text.substr(pos, ende - pos));
        pos = ende;
    }
    return result;
}

void fuellen(const std::vector<std::string>& zeilen) {
    SpaltenTextLoeschen();
    for (const auto& z : zeilen) SpaltenTextZeile(z.c_str());
}

struct SpaltenFall {
    std::vector<std::string> zeilen;
    int spalten;
    double hoehe;
    std::vector<std::string> erwartet;
};

// Columns and lines of the case, the line ends left out, for test listings.
void PrintTo(const SpaltenFall& f, std::ostream* os) {
    *os << f.spalten << " Spalten:";
    for (const std::string& z : f.zeilen) *os << ' ' << (z == "\n" ? std::string("-") : z.substr(0, z.find('\n')));
}

std::string spaltenFallName(const ::testing::TestParamInfo<SpaltenFall>& info) {
    static const char* const namen[] = {"TwoColumns", "GroupStaysTogether", "SeparatorAtTheTopIsLeftOut", "OneColumn"};
    return info.index < std::size(namen) ? namen[info.index] : "Fall" + std::to_string(info.index);
}

class SpaltenTextTest : public ::testing::TestWithParam<SpaltenFall> {};

TEST_P(SpaltenTextTest, SplitsIntoColumnsWithoutBreakingGroups) {
    const SpaltenFall& fall = GetParam();
    fuellen(fall.zeilen);
    double hoehe = 0.0;
    const std::string text = writtenBy([&](FILE* f) { hoehe = ZavSpaltenText(f, fall.spalten, 2.0, 5.0); });
    EXPECT_DOUBLE_EQ(hoehe, fall.hoehe);
    EXPECT_EQ(bloecke(text), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpaltenTextTest,
    ::testing::Values(SpaltenFall{{"a1\n", "a2\n", "a3\n", "b1\n", "b2\n", "b3\n", "b4\n"},
                                  2,
                                  3 * 0.38,
                                  {"a1\na2\na3\n", "b1\nb2\nb3\nb4\n"}},
                      // the fourth line continues the group of the third: the first column takes it along
                      SpaltenFall{{"a1\n", "a2\n", "a3\n", "~a4\n", "b1\n", "b2\n", "b3\n"},
                                  2,
                                  4 * 0.38,
                                  {"a1\na2\na3\na4\n", "b1\nb2\nb3\n"}},
                      // a separator at the top of a new column is left out
                      SpaltenFall{{"a1\n", "a2\n", "\n", "b1\n", "b2\n"}, 2, 2 * 0.38, {"a1\na2\n", "b1\nb2\n"}},
                      SpaltenFall{{"a1\n", "~a2\n", "a3\n"}, 1, 3 * 0.38, {"a1\na2\na3\n"}}),
    spaltenFallName);

TEST(SpaltenText, KeepsAtMostHundredLinesOf119Characters) {
    SpaltenTextLoeschen();
    SpaltenTextZeile(std::string(150, 'x').c_str());
    for (int i = 0; i < 120; ++i) SpaltenTextZeileF("z%.0f\n", i, 0.0);
    EXPECT_EQ(SpaltenTextAnzahl(), 100);
    const std::string text = writtenBy([](FILE* f) { ZavSpaltenText(f, 1, 0.0, 0.0); });
    EXPECT_TRUE(enthaelt(text, std::string(119, 'x') + "z0\n"));
    EXPECT_FALSE(enthaelt(text, std::string(120, 'x')));
    EXPECT_TRUE(enthaelt(text, "z98\n"));
    EXPECT_FALSE(enthaelt(text, "z99\n"));
}

class EingabeTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        DurchstZeichnung() = DurchstZeichnungsLage{};
        ZavPositionenLoeschen();
        p.a[0] = 0.4;
        p.b[0] = 0.3;
        p.dm = 0.25;
        p.Betonklasse = 8;
        p.Stahlklasse = 4;
        l.VEd[0] = 850.0;
        o.asx = 12.57e-4;
        o.asy = 10.05e-4;
    }
    std::string eingabe(int bewehrung = 0, int ermuedung = 0, double breite = 10.0) {
        return writtenBy([&](FILE* f) { ZavDurchstanzEingabe(f, &p, &l, &o, bewehrung, ermuedung, breite); });
    }
    DQM p;
    DQM_LAST l;
    DQM_OPTION o;
};

struct BetaFall {
    int art;
    int lage;
    const char* zeile;
};

TEST_F(EingabeTest, FixedBetaByKindAndPosition) {
    const BetaFall faelle[] = {
        {0, 0, "  \xBB = 1.05 (für Innenstütze)\n"}, {1, 4, "  \xBB = 1.05 (für Innenstütze)\n"},
        {0, 1, "  \xBB = 1.40 (für Randstütze)\n"},  {1, 2, "  \xBB = 1.40 (für Randstütze)\n"},
        {0, 3, "  \xBB = 1.50 (für Eckstütze)\n"},   {2, 3, "  \xBB = 1.35 (Wandende)\n"},
        {3, 0, "  \xBB = 1.20 (Wandecke)\n"},        {4, 1, "  \xBB = 1.35 (Wandlücke)\n"},
    };
    o.BetaMethode = 1;
    for (const BetaFall& fall : faelle) {
        p.Art[0] = fall.art;
        p.Lage[0] = fall.lage;
        EXPECT_TRUE(enthaelt(eingabe(), fall.zeile)) << "kind " << fall.art << " position " << fall.lage;
    }
}

TEST_F(EingabeTest, BetaOfTheOtherMethods) {
    o.BetaMethode = 3;
    o.Beta = 1.23;
    EXPECT_TRUE(enthaelt(eingabe(), "  \xBB = 1.23 (benutzerdef.)\n"));
    o.BetaMethode = 0;
    EXPECT_TRUE(enthaelt(eingabe(), "  ╬brotationssym. Querkraftvert.\n  \xBB = 1.00\n"));
    o.BetaMethode = 2;
    EXPECT_FALSE(enthaelt(eingabe(), "\xBB"));
}

TEST_F(EingabeTest, LoadTransferFactorAtItsLimit) {
    o.kQ = 0.991;
    EXPECT_TRUE(enthaelt(eingabe(), "  v╬\\Ed,Q╬r = 0.99╬/.╬rv╬\\Ed,crit╬r\n"));
    o.kQ = 0.9911;
    EXPECT_TRUE(enthaelt(eingabe(), "  v╬\\Ed,Q╬r = v╬\\Ed,crit╬r\n"));
    o.kQ = 0.001;
    EXPECT_FALSE(enthaelt(eingabe(), "Querkraftbereiche"));
}

TEST_F(EingabeTest, DrawingWidthChoosesBesideOrBelow) {
    EXPECT_EQ(bloecke(eingabe(0, 0, 13.9)).size(), 1u);
    EXPECT_GE(bloecke(eingabe(0, 0, 14.0)).size(), 2u);
}

TEST_F(EingabeTest, FullSummaryWithReinforcementAndFatigue) {
    o.SpannweitenDrucken = 1;
    p.Lx[0] = 6.0;
    p.Ly[0] = 5.5;
    p.Plattenart = 1;
    l.VEddyn[0] = 120.0;
    l.MEdx[0] = 45.0;
    l.pEd = 180.0;
    l.sigmacdy[0] = -1250.0;
    o.BetaMethode = 1;
    o.dsMax = 0.016;
    o.DeltaSigmaSw = 70000.0;
    o.kQ = 0.5;
    const std::string text = eingabe(1, 1, 14.0);
    // Worked by hand: the rows of reinforcement stand 0.75 d = 0.75 x 25 cm = 18.75 cm apart
    // (DIN 1045-1 10.5.5); an interior column takes beta = 1.05; the mean longitudinal stress
    // -1250 kN/m2 is -1.25 MN/m2; the load transfer 0.5 v_Ed,crit as given.
    EXPECT_TRUE(enthaelt(text, "s╬\\w╬r = 0.75╬/.╬rd╬\\m╬r = 18.75 cm\n"));
    EXPECT_TRUE(enthaelt(text, "\xBB = 1.05 (für Innenstütze)\n"));
    EXPECT_TRUE(enthaelt(text, " = -1.2500 MN/m"));
    EXPECT_TRUE(enthaelt(text, "V╬\\Ed,dyn╬r = 120.00 kN\n"));
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/eingabe_din1045_1.zav"));
}

}  // namespace

namespace {

struct MassstabFall {
    const char* name;
    int lage;
    double rx;
    double dm;
    double ls;     // projection of a rectangular strengthening, 0 none
    double aussX;  // position of a 0.2 m square opening, 0 none
    int ergebnis;
    double s;  // chosen scale, paper cm per m
};

DQM saeule(const MassstabFall& fall) {
    DQM p;
    p.a[0] = p.b[0] = 0.3;
    p.dm = fall.dm;
    p.Lage[0] = fall.lage;
    p.rx[0] = p.ry[0] = fall.rx;
    if (fall.ls > 0.0) {
        p.Verstaerkung[0] = 1;
        p.lsx[0] = p.lsy[0] = fall.ls;
    }
    if (fall.aussX != 0.0) {
        p.nAussparungen = 1;
        p.AussForm[0] = 1;
        p.AussX[0] = fall.aussX;
        p.AussLx[0] = p.AussLy[0] = 0.2;
    }
    return p;
}

// The case's name stands for it in test listings.
void PrintTo(const MassstabFall& f, std::ostream* os) { *os << f.name; }

class MassstabTest : public ::testing::TestWithParam<MassstabFall> {};

TEST_P(MassstabTest, ChoosesTheFirstFittingScale) {
    const MassstabFall& fall = GetParam();
    const DQM p = saeule(fall);
    EXPECT_EQ(DurchstanzMassstab(&p, 0.0), fall.ergebnis);
    EXPECT_DOUBLE_EQ(DurchstSystem().s, fall.s);
    EXPECT_DOUBLE_EQ(DurchstSystem().W, 5.0 / fall.s);
    EXPECT_DOUBLE_EQ(DurchstSystem().Reihenabstand, 1.2 / fall.s);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, MassstabTest,
    ::testing::Values(MassstabFall{"small_column", 0, 0.0, 0.25, 0.0, 0.0, 0, 4.0},
                      MassstabFall{"deep_plate", 0, 0.0, 0.5, 0.0, 0.0, 0, 2.0},
                      MassstabFall{"strengthening_fits", 0, 0.0, 0.25, 0.37, 0.0, 0, 4.0},
                      MassstabFall{"strengthening_too_wide", 0, 0.0, 0.25, 0.4, 0.0, 0, 2.0},
                      MassstabFall{"edge_far_away", 2, 1.0, 0.25, 0.0, 0.0, 0, 2.0},
                      MassstabFall{"opening_inside", 0, 0.0, 0.25, 0.0, 0.4, 0, 4.0},
                      MassstabFall{"opening_outside_every_window", 0, 0.0, 0.25, 0.0, 20.0, 1, 0.25}),
    [](const ::testing::TestParamInfo<MassstabFall>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class EingabeAltTest : public ::testing::Test {
protected:
    void SetUp() override {
        DurchstZeichnung() = DurchstZeichnungsLage{};
        ZavPositionenLoeschen();
        p.BetonAlt.Name = "B 25";
        p.StahlAlt.Name = "BSt 500 S";
        p.h = 0.6;
        l.VEd[0] = 900.0;
        l.VEddyn[0] = 100.0;
        o.asx = 15.0e-4;
        o.asy = 12.0e-4;
    }
    std::string eingabe(int schub, double breite) {
        return writtenBy([&](FILE* f) { ZavDurchstanzEingabeAlt(f, &p, &l, &o, schub, breite); });
    }
    DQM p;
    DQM_LAST l;
    DQM_OPTION o;
};

TEST_F(EingabeAltTest, EdgeColumnWithShearBelowTheDrawing) {
    p.Lage[0] = 3;
    p.Lx[0] = 5.0;
    p.Ly[0] = 4.5;
    l.MEdy[0] = 30.0;
    l.pEd = 150.0;
    o.SpannweitenDrucken = 1;
    o.AltExzFaktor = 1.3;
    o.AltTau011 = 1;
    o.DeltaSigmaSw = 80000.0;
    const std::string text = eingabe(1, 14.0);
    // The given values in the list's units: a_s = 15.0e-4 m2/m is 15.00 cm2/m, the admissible
    // range 80000 kN/m2 is 80.00 N/mm2, the increase factor for the edge column 1.30 as given.
    EXPECT_TRUE(enthaelt(text, "a╬\\s,x╬r = 15.00 cm╬/2╬r/m\n"));
    EXPECT_TRUE(enthaelt(text, "a╬\\s,y╬r = 12.00 cm╬/2╬r/m\n"));
    EXPECT_TRUE(enthaelt(text, " = 80.00 N/mm╬/2"));
    EXPECT_TRUE(enthaelt(text, "\\ex╬r = 1.30\n"));
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/eingabe_alt.zav"));
}

TEST_F(EingabeAltTest, WithoutShearTheDynamicAndAngleGroupsAreLeftOut) {
    const std::string text = eingabe(0, 10.0);
    EXPECT_FALSE(enthaelt(text, "dynamischer Anteil"));
    EXPECT_FALSE(enthaelt(text, "Neigungswinkel"));
    EXPECT_FALSE(enthaelt(text, "Erhöhungsfaktor"));  // interior column without moments
    EXPECT_TRUE(enthaelt(text, "  N╬\\st╬r = 900.00 kN\n"));
    EXPECT_TRUE(enthaelt(text, "  nicht gestaffelt\n"));
    EXPECT_TRUE(enthaelt(text, "  ╬bB 25\n  ╬bBSt 500 S\n"));
}

}  // namespace

namespace {

struct StuetzenFall {
    int art;
    int lage;
    int verstaerkung;
    int aussparungen;
    const char* text;
};

TEST(DurchstanzStuetzenText, NamesKindPositionStrengtheningAndOpenings) {
    const StuetzenFall faelle[] = {
        {0, 1, 0, 2, " Rechteckstütze im Randbereich mit 2 Aussparungen"},
        {1, 0, 1, 1, " Kreisstütze im Innenbereich mit Stützenkopfverstärkung und Aussparung"},
        {0, 4, 0, 0, " Rechteckstütze im Bereich einer einspringenden Ecke"},
        {2, 0, 0, 0, " Wandende"},
        {3, 3, 0, 1, " Wandecke mit Aussparung"},
    };
    for (const StuetzenFall& fall : faelle) {
        DQM p;
        p.Art[0] = fall.art;
        p.Lage[0] = fall.lage;
        p.Verstaerkung[0] = fall.verstaerkung;
        p.nAussparungen = fall.aussparungen;
        EXPECT_EQ(DurchstanzStuetzenText(&p), fall.text) << "kind " << fall.art;
    }
}

}  // namespace

namespace {

class SystemTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        DurchstZeichnung() = DurchstZeichnungsLage{};
        ZavPositionenLoeschen();
        ZavGrafikReset();
        p = DQM{};
        p.a[0] = 0.4;
        p.b[0] = 0.3;
        p.h = 0.5;
        p.dm = 0.42;
    }
    void oeffnung(int form, double x, double y, double lx, double ly) {
        const int i = p.nAussparungen++;
        p.AussForm[i] = form;
        p.AussX[i] = x;
        p.AussY[i] = y;
        p.AussLx[i] = lx;
        p.AussLy[i] = ly;
    }
    std::string zeichnen(double* breite = nullptr) {
        EXPECT_EQ(DurchstanzMassstab(&p, 0.0), 0);
        return writtenBy([&](FILE* f) {
            const double b = ZavDurchstanzSystem(f, &p);
            if (breite) *breite = b;
        });
    }
    DQM p;
};

TEST_F(SystemTest, WidthGrowsWithTheDimensionRowsOfTheOpenings) {
    const double ohne = 5.0 + 1.2 + 5.6;
    const double faelle[][2] = {{0, ohne}, {1, ohne + 1.2}, {2, ohne + 2.4}};
    for (const auto& fall : faelle) {
        SetUp();
        for (int i = 0; i < static_cast<int>(fall[0]); ++i) oeffnung(1, 0.5 + 0.3 * i, 0.0, 0.1, 0.1);
        double breite = 0.0;
        zeichnen(&breite);
        EXPECT_NEAR(breite, fall[1], 1e-9) << fall[0] << " openings";
    }
}

TEST_F(SystemTest, KeepsThePositionsAroundTheDrawingAndEndsBelowIt) {
    const std::string text = zeichnen();
    const DurchstZeichnungsLage& lage = DurchstZeichnung();
    ASSERT_GE(lage.SlotVor, 0);
    ASSERT_GE(lage.SlotUnter, 0);
    EXPECT_GT(lage.Hoehe, 5.0);
    const std::string zurueck = "@@ZAV RESTOREY " + std::to_string(lage.SlotUnter) + "\n";
    ASSERT_GE(text.size(), zurueck.size());
    EXPECT_EQ(text.substr(text.size() - zurueck.size()), zurueck);
}

// A short distance of an opening to the 40 x 30 column, its text with a raised half ("12" with
// its "5"), does not fit between its extension lines: it stands outside them, clear of every
// line of the plan, whichever side of the column the opening lies on.
TEST_F(SystemTest, ShortDistanceTextsStandClearOfTheExtensionLines) {
    struct Fall {
        const char* was;
        double x, y;  // middle of the 10 x 10 opening from the column's centre
    };
    const Fall faelle[] = {
        // 0.15 + 0.125 + 0.05: 12.5 cm above the column's edge, the row's free end at the column
        {"above", 0.9, 0.325},
        {"below", 0.9, -0.325},
        // 0.20 + 0.125 + 0.05: 12.5 cm beside it
        {"right", 0.375, 0.9},
        {"left", -0.375, 0.9},
        {"22.5 cm above", 0.9, 0.425},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        oeffnung(1, f.x, f.y, 0.1, 0.1);
        const std::string text = zeichnen();
        const talp::test::TempDir dir;
        const std::string datei = dir.file("plan.zav");
        std::FILE* d = std::fopen(datei.c_str(), "wb");
        ASSERT_NE(d, nullptr);
        std::fwrite(text.data(), 1, text.size(), d);
        std::fclose(d);
        const zavrender::Layout l = zavrender::layoutOf(datei);
        int haelften = 0;
        for (const zavrender::Box& b : l.boxes) haelften += b.kind == "drawing" && b.text == "5";
        EXPECT_GE(haelften, 1);
        for (const std::string& fund : talp::test::linesThroughTexts(l, 10)) ADD_FAILURE() << fund;
        for (const std::string& fund : talp::test::textsOverEachOther(l, 10)) ADD_FAILURE() << fund;
    }
}

TEST_F(SystemTest, EdgeColumnWithStrengtheningAndOpenings) {
    p.Lage[0] = 2;
    p.rx[0] = 0.3;
    p.Verstaerkung[0] = 1;
    p.lsx[0] = p.lsy[0] = 0.2;
    p.hs[0] = 0.15;
    oeffnung(1, 0.9, 0.2, 0.2, 0.3);
    oeffnung(2, 0.9, -0.5, 0.25, 0.0);
    const std::string text = zeichnen();
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/situation_rand.zav"));

    // The dimension rows of the openings lie outside the plan (below it and at its right side,
    // the window being 5 cm); each point they measure is joined to the plan by a line.
    std::istringstream in(text.substr(0, text.find("\n -1\n")));  // the plan, the first graphic
    std::string zeile;
    std::vector<std::vector<double>> linien, stiche;
    int imMass = 0;  // line records seen inside the current dimension (0: outside any)
    while (std::getline(in, zeile)) {
        if (zeile == " 30") imMass = 1;
        if (zeile == " 31") imMass = 0;
        std::istringstream satz(zeile);
        int art = 0;
        std::vector<double> l(4);
        if (!(satz >> art >> l[0] >> l[1] >> l[2] >> l[3]) || art != 1) continue;
        if (!imMass) linien.push_back(l);
        if (imMass && ++imMass >= 3 && imMass <= 4) stiche.push_back(l);  // the two end stubs
    }
    int reihenpunkte = 0;
    for (const auto& st : stiche) {
        const bool unten = st[0] == st[2] && st[1] < 0.0;
        const bool rechts = st[1] == st[3] && st[0] > 5.0;
        if (!unten && !rechts) continue;
        ++reihenpunkte;
        bool verbunden = false;
        for (const auto& l : linien)
            if (unten ? l[0] == st[0] && l[2] == st[0] && std::min(l[1], l[3]) < std::max(st[1], st[3]) &&
                            std::max(l[1], l[3]) > 0.0
                      : l[1] == st[1] && l[3] == st[1] && std::max(l[0], l[2]) > std::min(st[0], st[2]) &&
                            std::min(l[0], l[2]) < 5.0)
                verbunden = true;
        EXPECT_TRUE(verbunden) << "dimension point " << st[0] << " " << st[1] << " stands alone";
    }
    EXPECT_EQ(reihenpunkte, 14);  // below: two rows of two dimensions; at the side: one and two
}

}  // namespace

namespace {

class KopfTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        DurchstZeichnung() = DurchstZeichnungsLage{};
        ZavPositionenLoeschen();
        ZavLegendeLoeschen();
        ZavLiteraturLoeschen();
        MsgSetMode(kMsgVerwerfen);
        p.a[0] = p.b[0] = 0.4;
        p.h = 0.6;
        p.dm = 0.5;
    }
    DQM p;
};

struct KopfFall {
    int plattenart;
    int knoten;
    const char* zeile;
};

TEST_F(KopfTest, HeadingNamesNodePlateAndStandard) {
    SetNormAusgabe(0);
    const std::string norm = NormName(1, 1, 1);
    const KopfFall faelle[] = {
        {0, 3, "#SHOWTABLE\n1 1 1\n Knoten 3: Durchstanznachweis Deckenplatte "},
        {2, 0, "#SHOWTABLE\n1 1 1\n Durchstanznachweis Bodenplatte "},
    };
    for (const KopfFall& fall : faelle) {
        p.Plattenart = fall.plattenart;
        int rc = -1;
        double breite = 0.0;
        const std::string text = writtenBy([&](FILE* f) { rc = ZavDurchstanzKopf(f, 1, fall.knoten, &p, &breite); });
        EXPECT_EQ(rc, 0);
        EXPECT_TRUE(
            enthaelt(text, std::string(fall.zeile) + norm + "\n Rechteckstütze im Innenbereich\n Maßstab 1:50\n"))
            << text.substr(0, 300);
        EXPECT_NEAR(breite, 11.8, 1e-9);
        // The heading is a table whose captions (title, load area, scale) are followed by its
        // column line: the list reader finds no damage and no line of numbers left as text.
        const std::size_t anf = text.find("#SHOWTABLE\n1 1 1\n");
        ASSERT_NE(anf, std::string::npos);
        std::size_t pos = anf + std::string("#SHOWTABLE\n").size();
        auto naechste = [&](std::string& zeile) {
            const std::size_t ende = text.find('\n', pos);
            if (ende == std::string::npos) return false;
            zeile = text.substr(pos, ende - pos);
            pos = ende + 1;
            return true;
        };
        ZAV_TABLE tabelle;
        std::string schaden;
        EXPECT_TRUE(zavReadTableBody(naechste, tabelle, &schaden));
        EXPECT_EQ(schaden, "");
        EXPECT_EQ(tabelle.captions.size(), 3u);
        EXPECT_TRUE(tabelle.rows.empty());
    }
}

// The input summary of a drawing narrower than 14 cm stands beside it: the list returns to the
// position stored before the drawing, which the drawing keeps for it, and the summary's text
// follows that return (before, the drawing had freed the position and the summary started below
// the drawing's sections, at the drawing's right).
TEST_F(KopfTest, TheSummaryStandsBesideANarrowDrawing) {
    p.Plattenart = 0;
    p.h = 0.3;
    p.dm = 0.25;
    DQM_LAST l;
    l.VEd[0] = 400.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.001;
    double breite = 0.0;
    const std::string text = writtenBy([&](FILE* f) {
        ASSERT_EQ(ZavDurchstanzKopf(f, 1, 0, &p, &breite), 0);
        ZavDurchstanzEingabe(f, &p, &l, &o, 0, 0, breite);
    });
    ASSERT_GT(breite, 0.0);
    ASSERT_LT(breite, 14.0);
    const DurchstZeichnungsLage& lage = DurchstZeichnung();
    ASSERT_GE(lage.SlotVor, 0);
    const std::size_t summe = text.find("Bemessungswert der Querkraft");
    ASSERT_NE(summe, std::string::npos);
    const std::size_t zurueck = text.rfind("@@ZAV RESTOREY ", summe);
    ASSERT_NE(zurueck, std::string::npos);
    EXPECT_EQ(text.substr(zurueck, text.find('\n', zurueck) - zurueck),
              "@@ZAV RESTOREY " + std::to_string(lage.SlotVor));
    EXPECT_LT(text.rfind("#SHOWGRAFIC", summe), zurueck);
}

TEST_F(KopfTest, NoFittingScaleLeavesOutHeadingAndSummary) {
    p.nAussparungen = 1;
    p.AussForm[0] = 1;
    p.AussX[0] = 30.0;
    p.AussLx[0] = p.AussLy[0] = 0.2;
    DQM_LAST l;
    DQM_OPTION o;
    int rc = -1;
    const std::string text = writtenBy([&](FILE* f) { rc = ZavDurchstanzDaten(f, 1, 0, &p, &l, &o, 0, 0); });
    EXPECT_EQ(rc, 3);
    EXPECT_FALSE(enthaelt(text, "Durchstanznachweis"));
    EXPECT_FALSE(enthaelt(text, "Bemessungswert der Querkraft"));
}

class ListeTest : public KopfTest {
protected:
    void SetUp() override {
        KopfTest::SetUp();
        SetComponentPath(dir.file("BT01").c_str());
        ZavSetListenSuffix("_DS.ZAV");
        SetDurchstanzListenKopf("1", "Durchstanzen");
        beton(p);
    }
    static void beton(DQM& q) {
        q.Beton.fck = 30000.0;
        q.Beton.alpha = 0.85;
        q.Beton.Dichte = 2200.0;
        q.Beton.eps_c2 = -0.002;
        q.Beton.eps_c2u = -0.0035;
        q.Beton.n = 2.0;
        q.Stahl.fyk = 500000.0;
        q.Stahl.ftk = 525000.0;
        q.Stahl.eps_su = 0.025;
        q.Stahl.Es = 200000000.0;
    }
    std::string liste() const { return talp::test::readFile(dir.file("BT01_DS.ZAV")); }
    talp::test::TempDir dir;
};

TEST_F(ListeTest, WritesHeadingSummaryAndCheck) {
    DQM_LAST l;
    l.VEd[0] = 800.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.005 * 1.9 * 0.5;
    auto r = std::make_unique<DQM_ERGEBNIS>();
    EXPECT_EQ(DurchstanzListe(&p, &l, &o, r.get()), 0);
    const std::string text = liste();
    EXPECT_TRUE(enthaelt(text, "Durchstanznachweis Bodenplatte"));
    EXPECT_TRUE(enthaelt(text, "  V╬\\Ed╬r = 800.00 kN\n"));
    EXPECT_TRUE(enthaelt(text, "#SHOWGRAFIC"));
    EXPECT_FALSE(enthaelt(text, "Fehler im Bemessungsprozess"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("BT01_DS.ERR")));
}

TEST_F(ListeTest, RefusedCheckCopiesItsErrorLines) {
    p.Art[0] = 2;  // a wall end cannot be checked after the old standard
    DQM_LAST l;
    l.VEd[0] = 500.0;
    DQM_OPTION o;
    o.Norm = 0;
    auto r = std::make_unique<DQM_ERGEBNIS>();
    EXPECT_EQ(DurchstanzListe(&p, &l, &o, r.get()), 2);
    const std::string text = liste();
    EXPECT_TRUE(enthaelt(text, " ╬bFehler im Bemessungsprozess:\n"));
    EXPECT_TRUE(enthaelt(text, ">>> Berechnung nach alter Norm"));
    EXPECT_TRUE(enthaelt(text, "Durchstanznachweis Bodenplatte"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("BT01_DS.ERR")));
}

TEST_F(ListeTest, ListFileThatCannotBeOpened) {
    SetComponentPath(dir.file("fehlt/BT01").c_str());
    DQM_LAST l;
    DQM_OPTION o;
    auto r = std::make_unique<DQM_ERGEBNIS>();
    EXPECT_EQ(DurchstanzListe(&p, &l, &o, r.get()), 1);
}

// At a free plate edge the punching cone ends at the edge: no dashed line of the drawings (cone,
// continuing plate) leaves the plate at x < 0, for a column at or near the edge.
TEST_F(SystemTest, TheConeEndsAtAFreeEdge) {
    for (const double rx : {0.0, 0.1, 0.3}) {
        SetUp();
        p.Lage[0] = 2;
        p.rx[0] = rx;
        std::istringstream in(zeichnen());
        std::string z;
        bool gestrichelt = false;
        int linien = 0;
        while (std::getline(in, z)) {
            std::istringstream w(z);
            int art = 0;
            if (!(w >> art)) continue;
            if (art == 38) {
                int n = 0;
                w >> n;
                gestrichelt = n > 0;
            } else if (art == 1 && gestrichelt) {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                ASSERT_TRUE(w >> x1 >> y1 >> x2 >> y2) << z;
                EXPECT_GE(std::min(x1, x2), -1e-9) << "rx = " << rx << ": " << z;
                ++linien;
            }
        }
        EXPECT_GT(linien, 4) << "rx = " << rx;
    }
}

}  // namespace
// A grade outside the standard's tables prints the full material block: the concrete values and,
// beside them, the steel values.  The concrete block is the longer one; the partial factors and the
// punching check that follow stand below it, not over its last lines.
TEST_F(ListeTest, TheFullMaterialBlockIsNotWrittenOver) {
    p.Betonklasse = 2;
    p.Stahlklasse = 1;
    p.Beton.Name = "C30/37";
    p.Stahl.Name = "BSt 500 S";
    DQM_LAST l;
    l.VEd[0] = 800.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.005 * 1.9 * 0.5;
    auto r = std::make_unique<DQM_ERGEBNIS>();
    ASSERT_EQ(DurchstanzListe(&p, &l, &o, r.get()), 0);
    const zavrender::Layout lay = zavrender::layoutOf(dir.file("BT01_DS.ZAV"));
    // The first box of a word (the layout has one box per word).
    auto box = [&](const char* text) {
        for (const zavrender::Box& b : lay.boxes)
            if (b.text == text) return b;
        ADD_FAILURE() << "no box with " << text;
        return zavrender::Box{};
    };
    const zavrender::Box beton = box("mittlerer");  // its last line
    const zavrender::Box stahl = box("Betonstahlsorte");
    const zavrender::Box faktoren = box("Materialsicherheitsbeiwerte");
    const zavrender::Box pruefung = box("Kritischer");
    EXPECT_LT(stahl.y0, beton.y0);
    EXPECT_GT(stahl.x0, beton.x1 - 0.5);
    EXPECT_EQ(faktoren.page, beton.page);
    EXPECT_GE(faktoren.y0, beton.y1 - 1e-6);
    EXPECT_TRUE(pruefung.page > faktoren.page || pruefung.y0 >= faktoren.y1 - 1e-6);
    EXPECT_TRUE(pruefung.page > beton.page || pruefung.y0 >= beton.y1 - 1e-6);
}
