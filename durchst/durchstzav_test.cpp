// Tests of the punching list output: the frame by scale, single and all sections with the legend,
// opening gaps, dashed pieces, numbers or dashes, the minimum reinforcement tables, wall gaps.
#include "durchst/durchstzav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "dialog/imsg.h"
#include "durchst/durchst1.h"
#include "platform/modulereset.h"
#include "report/ioliplot.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::matchesGolden;
using talp::test::writtenBy;

DQM kleinesFundament() {
    DQM p;
    p.Plattenart = 2;
    p.h = 0.15;
    p.dm = 0.1;
    p.a[0] = p.b[0] = 0.2;
    p.xFundament = {0.0, 0.8, 0.8, 0.0};
    p.yFundament = {0.0, 0.0, 0.8, 0.8};
    p.xLast = {0.3, 0.5, 0.5, 0.3};
    p.yLast = {0.3, 0.3, 0.5, 0.5};
    p.aRmin = p.aRmax = 0.3;
    p.Beton.fck = 30000.0;
    p.Beton.alpha = 0.85;
    p.Beton.Dichte = 2200.0;
    p.Stahl.fyk = 500000.0;
    return p;
}

class DurchstZavTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        MsgSetMode(kMsgVerwerfen);
        SetDurchstanzZeichenrahmen(5.0);  // 1 m window
    }
    // A 1.6 m footing, 25 cm thick, under a 40 cm column in its middle: under 500 kN it needs
    // stirrup rows, so that every kind of check section is drawn (in a 2 m window).
    static DQM mitBuegelreihen() {
        DQM p = kleinesFundament();
        p.h = 0.25;
        p.dm = 0.2;
        p.xFundament = {0.0, 1.6, 1.6, 0.0};
        p.yFundament = {0.0, 0.0, 1.6, 1.6};
        p.xLast = {0.6, 1.0, 1.0, 0.6};
        p.yLast = {0.6, 0.6, 1.0, 1.0};
        p.a[0] = p.b[0] = 0.4;
        p.aRmin = p.aRmax = 0.6;
        SetDurchstanzZeichenrahmen(2.5);
        return p;
    }
    // The check of p under 500 kN with the options o, into r.
    static void bemessen(DQM& p, DQM_OPTION& o, DQM_ERGEBNIS_NEU* r) {
        DQM_LAST L;
        L.VEd[0] = 500.0;
        ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    }
};

TEST_F(DurchstZavTest, FrameFollowsTheScale) {
    EXPECT_DOUBLE_EQ(DurchstZav().W, 1.0);
    EXPECT_DOUBLE_EQ(DurchstZav().H, 1.0);
    EXPECT_DOUBLE_EQ(DurchstZav().M, 0.06);
}

TEST_F(DurchstZavTest, SingleSectionOfAFooting) {
    DQM p = kleinesFundament();
    DQM_LAST L;
    L.VEd[0] = 60.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.0004;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    const std::string text = writtenBy([&](FILE* f) { ZavNachweisschnitte(f, &p, &o, &r[0], 1); });
    EXPECT_NE(text.find("Nachweisschnitt"), std::string::npos);
    EXPECT_EQ(text.find("Kritischer Rundschnitt"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), " -1\n");
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/nachweisschnitt.zav"));
}

TEST_F(DurchstZavTest, AllSectionsWithLegend) {
    DQM p = mitBuegelreihen();
    DQM_OPTION o;
    o.asx = o.asy = 0.0004;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_NO_FATAL_FAILURE(bemessen(p, o, r));
    ASSERT_EQ(r[0].Status, 2);
    const std::string alle = writtenBy([&](FILE* f) { ZavNachweisschnitte(f, &p, &o, &r[0], 0); });
    const std::string eins = writtenBy([&](FILE* f) { ZavNachweisschnitte(f, &p, &o, &r[0], 1); });
    EXPECT_NE(alle.find("Kritischer Rundschnitt"), std::string::npos);
    EXPECT_NE(alle.find("Nachweisschn. der Bew.Reihen"), std::string::npos);
    EXPECT_NE(alle.find(" 38 2 0.1 0.1 0\n"), std::string::npos);
    EXPECT_NE(alle.find(" 38 2 0.03 0.05 0\n"), std::string::npos);
    EXPECT_GT(alle.size(), eins.size());
}

TEST_F(DurchstZavTest, OpeningShadowLeavesAGap) {
    const int art[1] = {0};
    const double a[2] = {-0.1, 0.5}, e[2] = {0.1, 0.5}, m[2] = {0, 0};
    const double s1[1] = {6.0}, s2[1] = {0.2};  // the shadow wraps through the +y axis
    DQM_ERGEBNIS_NEU r;
    const std::string ohne = writtenBy([&](FILE* f) {
        ZavGrafikAnfangMassstab(f, 0, 0, 1, 1, 5.0, 0.0, nullptr);
        ZavSchnittZeichnen(1, art, a, e, m, 0, s1, s2, 0.5, 0.0, 0);
    });
    const std::string mit = writtenBy([&](FILE* f) {
        ZavGrafikAnfangMassstab(f, 0, 0, 1, 1, 5.0, 0.0, nullptr);
        ZavSchnittZeichnen(1, art, a, e, m, 1, s1, s2, 0.5, 0.0, 0);
    });
    EXPECT_GT(ohne.size(), mit.size());
}

// The line records " 1  x1 y1 x2 y2" of a list.
struct Strecke {
    double x1, y1, x2, y2;
};
std::vector<Strecke> linien(const std::string& text) {
    std::vector<Strecke> l;
    std::istringstream in(text);
    std::string zeile;
    while (std::getline(in, zeile)) {
        Strecke s{};
        if (zeile.rfind(" 1  ", 0) == 0 &&
            std::sscanf(zeile.c_str(), " 1 %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2) == 4)
            l.push_back(s);
    }
    return l;
}

double abstand(double px, double py, const Strecke& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, d2 = dx * dx + dy * dy;
    const double t = d2 > 0.0 ? std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / d2, 0.0, 1.0) : 0.0;
    return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
}

double naechste(double px, double py, const std::vector<Strecke>& l) {
    double d = 1e100;
    for (const Strecke& s : l) d = std::min(d, abstand(px, py, s));
    return d;
}

// The section drawn as it was drawn before: every step of 0.001 m whose middle lies outside the
// shadows as a line of its own (scale 5: the page coordinates are 5 times the metres).
std::vector<Strecke> schritte(int art, const double* a, const double* e, const double* c, int nAuss, const double* d1,
                              const double* d2, double x0, double y0) {
    std::vector<Strecke> l;
    const double step = 0.001, k = 5.0;
    auto linie = [&](double xa, double ya, double xb, double yb) {
        l.push_back({k * (x0 + xa), k * (y0 + ya), k * (x0 + xb), k * (y0 + yb)});
    };
    const double x1 = a[0], y1 = a[1], x2 = e[0], y2 = e[1];
    if (art == 0) {
        const double len = std::hypot(x2 - x1, y2 - y1);
        const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
        for (double t = 0.0; t + step <= len + 1e-12; t += step) {
            if (PunktImSchatten(x1 + ux * (t + step / 2), y1 + uy * (t + step / 2), nAuss, d1, d2)) continue;
            linie(x1 + ux * t, y1 + uy * t, x1 + ux * (t + step), y1 + uy * (t + step));
        }
    } else {
        const double xm = c[0], ym = c[1], R = std::hypot(x2 - xm, y2 - ym), ch = std::hypot(x2 - x1, y2 - y1);
        const double len = 2.0 * R * std::asin(std::min(1.0, ch / (2.0 * R))) - 0.00001;
        const double a0 = std::atan2(y1 - ym, x1 - xm);
        double da = std::atan2(y2 - ym, x2 - xm) - a0;
        while (da > std::numbers::pi) da -= 2.0 * std::numbers::pi;
        while (da < -std::numbers::pi) da += 2.0 * std::numbers::pi;
        const double sgn = da < 0.0 ? -1.0 : 1.0;
        for (int j = 0; j < static_cast<int>(len / step); ++j) {
            const double w = a0 + sgn * (j + 0.5) * step / R;
            if (PunktImSchatten(xm + R * std::cos(w), ym + R * std::sin(w), nAuss, d1, d2)) continue;
            const double w1 = a0 + sgn * j * step / R, w2 = a0 + sgn * (j + 1) * step / R;
            linie(xm + R * std::cos(w1), ym + R * std::sin(w1), xm + R * std::cos(w2), ym + R * std::sin(w2));
        }
    }
    return l;
}

// A section is drawn as few lines as its look needs, and they show what the steps of 0.001 m
// showed: every step outside the shadows lies under a line, and every line lies on steps (no
// line bridges a gap of a shadow, whose smallest is one step, 0.005 cm on the page), within
// 0.0006 cm on the page (the chords keep within 0.0005 cm of the circle; a pixel at 300 dpi is
// 0.0085 cm).
struct SchnittFall {
    const char* name;
    int art;
    double a[2], e[2], c[2];
    int nAuss;
    double d1, d2;      // shadow directions (radians from +y, clockwise)
    size_t hoechstens;  // lines at most
};

class SchnittStuecke : public talp::test::FreshState, public ::testing::WithParamInterface<SchnittFall> {};

TEST_P(SchnittStuecke, FewLinesShowWhatTheStepsShowed) {
    const SchnittFall& f = GetParam();
    const std::string text = writtenBy([&](FILE* d) {
        ZavGrafikAnfangMassstab(d, 0, 0, 1, 1, 5.0, 0.0, nullptr);
        ZavSchnittZeichnen(1, &f.art, f.a, f.e, f.c, f.nAuss, &f.d1, &f.d2, 0.5, 0.5, 0);
    });
    const std::vector<Strecke> neu = linien(text);
    const std::vector<Strecke> alt = schritte(f.art, f.a, f.e, f.c, f.nAuss, &f.d1, &f.d2, 0.5, 0.5);
    ASSERT_FALSE(alt.empty());
    ASSERT_FALSE(neu.empty());
    EXPECT_LE(neu.size(), f.hoechstens);
    constexpr double kTol = 0.0006;
    for (const Strecke& s : alt)
        for (double t : {0.0, 0.5, 1.0})
            ASSERT_LE(naechste(s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1), neu), kTol) << f.name;
    for (const Strecke& s : neu)
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            ASSERT_LE(naechste(s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1), alt), kTol) << f.name;
        }
}

// Coordinates about the load centre (0.5, 0.5 of the 1 m window); shadows from the centre. The
// lines at most: a straight run is one line; the shadow 6.0 .. 0.2 rad cuts the line y = 0.35 at
// x = 0.35 tan(6.0 - 2 pi) = -0.102 and 0.35 tan(0.2) = 0.071 into two runs. A chord of angle t
// stands R (1 - cos(t / 2)) from the circle, at most 0.0005 cm / 5 on the page at scale 5:
// t = 2 acos(1 - 0.0001 / R), a whole number of 0.001 m steps. R = 0.2: t = 0.0632, 12 steps,
// a quarter (314 steps) in 27 chords; R = 0.4: t = 0.0447, 17 steps, 628 steps in 37;
// R = 0.25: t = 0.0566, 14 steps, 392 steps in 28, and two more where a shadow splits the run;
// R = 0.02: t = 0.2000, 4 steps, 31 steps in 8.
const SchnittFall kSchnittFaelle[] = {
    {"Gerade", 0, {-0.3, 0.35}, {0.3, 0.35}, {0, 0}, 0, 0, 0, 1},
    {"GeradeMitSchatten", 0, {-0.3, 0.35}, {0.3, 0.35}, {0, 0}, 1, 6.0, 0.2, 2},
    {"Viertelkreis", 1, {0.2, 0.0}, {0.0, 0.2}, {0.0, 0.0}, 0, 0, 0, 27},
    {"ViertelkreisImUhrzeigersinn", 1, {0.0, 0.4}, {0.4, 0.0}, {0.0, 0.0}, 0, 0, 0, 37},
    {"BogenMitSchatten", 1, {0.35, 0.1}, {0.1, 0.35}, {0.1, 0.1}, 1, 0.5, 0.8, 30},
    {"KleinerBogen", 1, {0.02, 0.0}, {0.0, 0.02}, {0.0, 0.0}, 0, 0, 0, 8},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, SchnittStuecke, ::testing::ValuesIn(kSchnittFaelle),
                         [](const ::testing::TestParamInfo<SchnittFall>& i) { return std::string(i.param.name); });

// Under a dashed line type no line is longer than its first dash (0.1 cm, and 0.03 cm for the
// fine one), so that each shows whole as the steps of 0.001 m did; under the solid one the
// straight pieces of a section are single lines.
TEST_F(DurchstZavTest, DashedSectionsAreDrawnInPiecesShorterThanTheirDash) {
    DQM p = mitBuegelreihen();
    DQM_OPTION o;
    o.asx = o.asy = 0.0004;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_NO_FATAL_FAILURE(bemessen(p, o, r));
    const std::string text = writtenBy([&](FILE* f) { ZavNachweisschnitte(f, &p, &o, &r[0], 0); });
    std::istringstream in(text);
    std::string zeile;
    double strich = 0.0, laengste[3] = {0, 0, 0};
    int art = 0, anzahl[3] = {0, 0, 0};
    while (std::getline(in, zeile)) {
        if (zeile.rfind(" 38 ", 0) == 0) {
            double m = 0;
            const int n = std::sscanf(zeile.c_str(), " 38 %d %lf", &art, &m);
            strich = n == 2 && art != 0 ? m : 0.0;
            art = strich == 0.0 ? 0 : strich > 0.05 ? 1 : 2;
            continue;
        }
        Strecke s{};
        if (zeile.rfind(" 1  ", 0) != 0 ||
            std::sscanf(zeile.c_str(), " 1 %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2) != 4)
            continue;
        if (s.y1 >= 5.0 && s.y2 >= 5.0) continue;  // the legend's samples above the frame (5 cm)
        const double l = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        laengste[art] = std::max(laengste[art], l);
        ++anzahl[art];
        if (art != 0) {
            EXPECT_LE(l, strich) << zeile;
        }
    }
    EXPECT_GT(anzahl[1], 0);
    EXPECT_GT(anzahl[2], 0);
    EXPECT_GT(laengste[0], 0.5);  // a straight side of the critical section (0.4 m at 1:2.5 and longer)
}

}  // namespace

#include "durchst/durchstzwb.h"
#include "report/ioliwrt.h"

namespace {

TEST_F(DurchstZavTest, NumberOrDashes) {
    EXPECT_EQ(ZavZahlOderStriche(0.0, 8, 2), "    ----");
    EXPECT_EQ(ZavZahlOderStriche(1e100, 8, 2), "    ----");
    EXPECT_EQ(ZavZahlOderStriche(12.345, 8, 2), "   12.35");
    // Every text is its own: an eleventh value does not overwrite the first.
    std::string t[11];
    for (int i = 0; i < 11; ++i) t[i] = ZavZahlOderStriche(i + 1.0, 6, 1);
    EXPECT_EQ(t[0], "   1.0");
}

TEST_F(DurchstZavTest, MinimumReinforcementTables) {
    ZavLiteraturLoeschen();
    ZavLegendeLoeschen();
    DQM p;
    p.h = 0.6;
    p.dm = 0.5;
    p.Lx[0] = 5.0;
    p.Ly[0] = 4.0;
    p.Beton.fck = 30000.0;
    p.Beton.alpha = 0.85;
    p.Beton.eps_c2 = -0.002;
    p.Beton.eps_c2u = -0.0035;
    p.Beton.n = 2.0;
    p.Stahl.fyk = 500000.0;
    p.Stahl.ftk = 525000.0;
    p.Stahl.eps_su = 0.025;
    p.Stahl.Es = 200000000.0;
    DQM_MINDESTMOMENTE innen, ecke;
    MindestmomenteDIN1045neu(0, &p, 800.0, &innen);
    p.Lage[0] = 3;
    MindestmomenteDIN1045neu(0, &p, 800.0, &ecke);
    const std::string text = writtenBy([&](FILE* f) {
        ZavMindestlaengsbewehrung(f, 2, 0, &innen);
        ZavMindestlaengsbewehrung(f, 2, 3, &ecke);
    });
    // DIN 1045-1 Table 14 worked by hand: interior column, tension at the top, eta = 0.125 in
    // both directions over a width of 0.3 of the span across (0.3 x 4.0 = 1.20 m for x, 0.3 x 5.0
    // = 1.50 m for y): m_Ed,min = 0.125 x 800 kN = 100 kNm/m; corner column, eta = 0.5 at the top
    // and at the bottom: m_Ed,min = 0.5 x 800 = 400 kNm/m per metre of plate width.
    EXPECT_NE(text.find("  oben        x     0.125   100.00 "), std::string::npos) << text;
    EXPECT_NE(text.find("      1.20\n              y     0.125   100.00 "), std::string::npos);
    EXPECT_NE(text.find("      1.50\n#END_OF_TEXT"), std::string::npos);
    EXPECT_NE(text.find("  unten       x     0.500   400.00 "), std::string::npos);
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/mindestlaengsbewehrung.zav"));
}

TEST_F(DurchstZavTest, IntermediateRegionDetailsOnlyOnTheFirstSlot) {
    ZavLiteraturLoeschen();
    DurchstZwbZuruecksetzen();
    DurchstZwbZustand& z = DurchstZwb();
    for (int i = 0; i < 2; ++i) {
        DQM_ZWISCHENBEREICH& s = z.Slot[i];
        s.benutzt = 1;
        s.kQ = 0.5;
        s.vEdQ = 80.0 + 100.0 * i;
        s.cnom = 0.045;
        s.z = 0.19;
        s.vRdct = 100.0;
        s.theta = 30.0;
        s.vRdmax = 500.0;
        s.dm = 0.25;
        s.rhoL = 0.002;
        s.asErf = 0.0008;
        s.dAs = 0.0003;
        s.aswErf = 0.0002;
    }
    z.BemessungErfolgt = 1;
    const std::string text = writtenBy([&](FILE* f) {
        ZavZwischenbereiche(f, 0);
        ZavZwischenbereiche(f, 1);
        ZavZwischenbereiche(f, 2);  // not in use: nothing
    });
    EXPECT_EQ(z.BemessungErfolgt, 0);
    EXPECT_EQ(z.HinweiseOffen, 1);
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/zwischenbereiche.zav"));
}

// The verdict of an intermediate region and its sign follow the shear forces as the lines above
// print them (kN/m, two decimals): 99.996 and 100.004 both print as 100.00 against v_Rd,ct =
// 100.00, so "=" and no additional reinforcement; 100.006 prints as 100.01, so additional
// reinforcement with v_Ed < v_Rd,max = 500.00; 600.0 exceeds v_Rd,max.
struct ZwbUrteilFall {
    double vEdQ;
    const char* zeile;
};
const ZwbUrteilFall kZwbUrteilFaelle[] = {
    {99.996, "╬bv╬\\Ed╬r╬b = v╬\\Rd,ct╬r╬b  \x88 ╬_keine╬r╬b zusätzliche Bewehrung erforderlich╬r"},
    {100.004, "╬bv╬\\Ed╬r╬b = v╬\\Rd,ct╬r╬b  \x88 ╬_keine╬r╬b zusätzliche Bewehrung erforderlich╬r"},
    {100.006, "╬bv╬\\Rd,ct╬r╬b < v╬\\Ed╬r╬b < v╬\\Rd,max╬r╬b  \x88 ╬_zusätzliche╬r╬b Bewehrung erforderlich╬r"},
    {600.0, "╬bv╬\\Rd,max╬r╬b < v╬\\Ed╬r╬b  \x88 ╬_Querkrafttragfähigkeit überschritten╬r"},
};

TEST_F(DurchstZavTest, IntermediateRegionVerdictFollowsThePrintedShearForces) {
    for (const ZwbUrteilFall& fall : kZwbUrteilFaelle) {
        SCOPED_TRACE(fall.vEdQ);
        DurchstZwbZuruecksetzen();
        DQM_ZWISCHENBEREICH& s = DurchstZwb().Slot[0];
        s.benutzt = 1;
        s.kQ = 1.0;
        s.vEdQ = fall.vEdQ;
        s.cnom = 0.045;
        s.z = 0.19;
        s.vRdct = 100.0;
        s.theta = 30.0;
        s.vRdmax = 500.0;
        s.dm = 0.25;
        s.rhoL = 0.002;
        DurchstZwb().BemessungErfolgt = 1;
        const std::string text = writtenBy([&](FILE* f) { ZavZwischenbereiche(f, 0); });
        EXPECT_NE(text.find(fall.zeile), std::string::npos) << text;
    }
}

}  // namespace

namespace {

// A slab column with two openings: the one the critical perimeter counts is marked "*" and the
// footnote cites the standard; the one outside it stands without a mark.
TEST_F(DurchstZavTest, AnOpeningThatThePerimeterCountsIsMarkedWithItsFootnote) {
    DQM p = kleinesFundament();
    p.Plattenart = 0;
    p.nAussparungen = 2;
    p.AussForm[0] = p.AussForm[1] = 1;
    p.AussX[0] = 0.3;  // beside the column
    p.AussX[1] = -0.45;
    p.AussY[1] = 0.4;  // far off
    p.AussLx[0] = p.AussLy[0] = p.AussLx[1] = p.AussLy[1] = 0.08;
    DQM_OPTION o;
    DQM_ERGEBNIS_NEU r{};
    r.Schnitt[0].AussZaehlt[0] = 1;
    const std::string text = writtenBy([&](FILE* f) { ZavNachweisschnitte(f, &p, &o, &r, 1); });
    std::size_t sterne = 0;
    for (std::size_t k = text.find("\xAE*\xAF"); k != std::string::npos; k = text.find("\xAE*\xAF", k + 1)) ++sterne;
    EXPECT_EQ(sterne, 1u) << text;
    EXPECT_NE(text.find("* Lochfläche mit l1>l2 entsprechend [1] Bild 40"), std::string::npos);
    r.Schnitt[0].AussZaehlt[0] = 0;
    const std::string ohne = writtenBy([&](FILE* f) { ZavNachweisschnitte(f, &p, &o, &r, 1); });
    EXPECT_EQ(ohne.find("Lochfläche"), std::string::npos);
}

// A footing under a wall gap draws the critical perimeter of the wall end on each side of the gap.
TEST_F(DurchstZavTest, AWallGapDrawsTheCriticalPerimeterOnBothSides) {
    DQM p = kleinesFundament();
    DQM_LAST L;
    L.VEd[0] = 60.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.0004;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    const std::string einmal = writtenBy([&](FILE* f) { ZavNachweisschnitte(f, &p, &o, &r[0], 1); });
    p.Art[0] = 4;
    p.Wandlaenge = 0.1;
    const std::string zweimal = writtenBy([&](FILE* f) { ZavNachweisschnitte(f, &p, &o, &r[0], 1); });
    auto linien = [](const std::string& t) {
        std::size_t n = 0;
        for (std::size_t k = t.find("\n 1 "); k != std::string::npos; k = t.find("\n 1 ", k + 1)) ++n;
        return n;
    };
    EXPECT_GT(linien(zweimal), linien(einmal) * 3 / 2) << linien(einmal) << " " << linien(zweimal);
}

// A compact footing whose edge lies nearer than 1.5 d_m: its critical perimeter runs straight to
// that edge (DIN 1045-1, 10.5.2, Bild 39) and is drawn so, not as the ring that leaves the
// footing.  Column 0.40 m square, d_m = 0.55 m, s = 0.825 m, the left edge 0.675 m from the
// column face (x = -0.875 m about the column's centre): the top and bottom sides run on to
// x = -0.875 m at y = +-(0.20 + 0.825) = +-1.025 m; the ring reached x = -0.20 - 0.825 = -1.025 m.
TEST_F(DurchstZavTest, APerimeterLedToTheFreeEdgeIsDrawnSo) {
    DQM p;
    p.Plattenart = 2;
    p.h = 0.60;
    p.dm = 0.55;
    p.a[0] = p.b[0] = 0.40;
    p.xFundament = {-0.875, 2.2, 2.2, -0.875};
    p.yFundament = {-1.6, -1.6, 1.6, 1.6};
    p.xLast = {-0.2, 0.2, 0.2, -0.2};
    p.yLast = {-0.2, -0.2, 0.2, 0.2};
    p.aRmin = 0.675;
    p.aRmax = 2.0;
    p.Beton.fck = 30000.0;
    p.Beton.alpha = 0.85;
    p.Beton.Dichte = 2200.0;
    p.Stahl.fyk = 500000.0;
    DQM_LAST L;
    L.VEd[0] = 800.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.002;
    o.KompaktRegel = 1;
    o.RedAbstandRegel = 1;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    ASSERT_EQ(r[0].Schnitt[0].FundamentRand, 1);
    SetDurchstanzZeichenrahmen(1.25);  // cm per m
    const std::string text = writtenBy([&](FILE* f) { ZavNachweisschnitte(f, &p, &o, &r[0], 1); });
    // The lines drawn with pen 2 (the sections), in m.
    std::istringstream in(text.substr(text.find("\n 4 2\n")));
    std::string zeile;
    double xMin = 1e100;
    bool oben = false, unten = false;
    while (std::getline(in, zeile)) {
        std::istringstream z(zeile);
        int art = 0;
        double x1, y1, x2, y2;
        if (!(z >> art) || art != 1 || !(z >> x1 >> y1 >> x2 >> y2)) continue;
        for (double* v : {&x1, &y1, &x2, &y2}) *v /= 1.25;
        xMin = std::min({xMin, x1, x2});
        for (const double x : {x1, x2}) {
            const double y = x == x1 ? y1 : y2;
            if (std::fabs(x + 0.875) < 2e-3 && std::fabs(y - 1.025) < 2e-3) oben = true;
            if (std::fabs(x + 0.875) < 2e-3 && std::fabs(y + 1.025) < 2e-3) unten = true;
        }
    }
    EXPECT_GE(xMin, -0.875 - 2e-3);
    EXPECT_TRUE(oben);
    EXPECT_TRUE(unten);
}

}  // namespace
