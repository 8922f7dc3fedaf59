// Tests of the settlement check: half-space influence values, clamped tilt coefficients, the limit
// depth, rectangles, strips and circles, and the list with the levels named as in the profile.
#include "boden/standsetzung.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/imsgfort.h"
#include "listensatz/zavrender.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

STAND Fundament(int form, double a, double b, double t, int nSchichten = 1, double dicke = 99.0) {
    STAND s;
    Init_STAND(&s);
    s.Form = form;
    s.x = {a};
    s.y = {b};
    s.d = 0.0;
    s.t = t;
    s.SchichtenGegeben = 1;
    s.nSchichten = nSchichten;
    for (int i = 0; i < nSchichten; ++i) {
        STAND_SCHICHT sch;
        Init_STAND_SCHICHT(&sch);
        sch.d = dicke;
        sch.Gamma = 19.0;
        sch.Phi = 30.0;
        sch.Em = 10000.0;
        s.Schicht.push_back(sch);
    }
    if (form == STAND_STREIFEN) {
        s.KraftBuchstabe = 'n';
        s.MomentBuchstabe = 'm';
    }
    return s;
}

class SetzungTest : public talp::test::FreshState {};

}  // namespace

TEST_F(SetzungTest, InfluenceValuesOfTheHalfSpace) {
    EXPECT_NEAR(_SpannungRechteckPunkt(100.0, 2.0, 2.0, 1.0, 1.0, 2.0), 33.61, 0.005);
    EXPECT_NEAR(_SpannungRechteckPunkt(100.0, 2.0, 2.0, 1.74, 1.74, 2.0), 23.42, 0.005);
    EXPECT_NEAR(_SpannungRechteckPunkt(100.0, 2.0, 2.0, 1.74, 1.74, 0.0), 100.0, 1e-9);
    EXPECT_NEAR(SetzungsbeiwertKennPunkt(2.0, 2.0, 1.0), 0.3330, 5e-5);
    EXPECT_NEAR(SetzungsbeiwertKennPunkt(2.0, 2.0, 2.0), 0.4882, 5e-5);
    EXPECT_NEAR(SetzungsbeiwertKennPunkt(2.0, 2.0, 4.0), 0.6387, 5e-5);
    EXPECT_DOUBLE_EQ(_SetzungsbeiwertEcke(0.0, 1.0, 2.0), _SetzungsbeiwertEcke(100.0, 1.0, 2.0));
}

TEST_F(SetzungTest, TiltCoefficientIsClamped) {
    EXPECT_NEAR(Schiefstellungsbeiwert(1.0, 1.0), 3.6177, 1e-12);
    EXPECT_DOUBLE_EQ(Schiefstellungsbeiwert(10.0, 200.0), 5.09);
    EXPECT_DOUBLE_EQ(Schiefstellungsbeiwert(0.1, 0.01), 0.1);
    EXPECT_NEAR(KreisSpannungsbeiwert(1.0), 0.409, 1e-12);
}

TEST_F(SetzungTest, SettlementProducingPressure) {
    EXPECT_DOUBLE_EQ(SetzungSohlspannung(100.0, 40.0), 60.0);
    EXPECT_DOUBLE_EQ(SetzungSohlspannung(100.0, 60.0), 100.0);
}

TEST_F(SetzungTest, CentricRectangleWithGivenLimitDepth) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0, 0.0);
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    o.Grenztiefe = 2.0;
    STAND_LAST l;
    l.N = 400.0;
    double r = 0, k = 0;
    MsgFortschrittResetState();
    ASSERT_EQ(StandSetzungen(nullptr, 1, &s, 1, &l, &o, 1, &r, &k), 0);
    EXPECT_EQ(MsgFortschritt_CounterText(1), "1 von 1");
    const double sm = 0.4882 * 100.0 * 2.0 / 10000.0;
    EXPECT_NEAR(1.0 / r * o.ZulSetzung, sm, 1e-5);
    EXPECT_NEAR(k, 100.0 / sm, 1.0);
    EXPECT_EQ(StandMassgebendesLK(), 0);
}

TEST_F(SetzungTest, NoSublayersIsRefused) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0, 0.0, 0);
    STAND_SETZUNG o;
    STAND_LAST l;
    EXPECT_EQ(StandSetzungen(nullptr, 1, &s, 1, &l, &o, 1, nullptr, nullptr), 1);
}

TEST_F(SetzungTest, LimitDepthSearchMeetsTwentyPercentOfOverburden) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0, 1.0);
    StandSetFundament(&s, 0, 1);
    const double ds = SetzungGrenztiefe(100.0);
    const double sB = _SpannungRechteckPunkt(100.0, 2.0, 2.0, 1.74, 1.74, ds);
    EXPECT_NEAR(sB, 0.2 * 19.0 * (1.0 + ds), 0.002);
}

// A strip's tilt must not depend on how finely the soil is cut into sublayers.
TEST_F(SetzungTest, StripTiltDoesNotGrowWithTheNumberOfSublayers) {
    STAND_SETZUNG o;
    o.Grenztiefe = 4.0;
    STAND_LAST l;
    l.N = 200.0;
    l.Mx = 20.0;
    double r1 = 0, r2 = 0;
    STAND eins = Fundament(STAND_STREIFEN, 1.0, 2.0, 0.0, 1, 100.0);
    o.ZulSetzung = 100.0;  // the tilt governs
    StandSetzungen(nullptr, 1, &eins, 1, &l, &o, 1, &r1, nullptr);
    ResetStandZustand();
    STAND viele = Fundament(STAND_STREIFEN, 1.0, 2.0, 0.0, 8, 0.5);
    StandSetzungen(nullptr, 1, &viele, 1, &l, &o, 1, &r2, nullptr);
    EXPECT_NEAR(r1, r2, 1e-9 * r1);
}

struct NeigungFall {
    const char* name;
    double zulGrad;      // admissible tilt, degrees
    const char* urteil;  // the tilt part of the verdict line as listed
    bool eingehalten;
};

class SetzungNeigung : public SetzungTest, public ::testing::WithParamInterface<NeigungFall> {};

// A rigid strip b = 2 m on a soil of E_m = 10 MN/m², 300 m deep, with the limit depth given as
// d_s = 200 m, n = 200 kN/m and m = 20 kNm/m (DIN 4019-1, tilt of a rigid strip):
//   tan α = f_y·m/(b²·E_m); at z/b = 100 the strip's coefficient is that of the half-space,
//   f_y = 16/π = 5.09: tan α = 5.09·20/(4·10000) = 0.0025450, α = 0.14582°.
// The tilt is listed with three significant digits, 0.146° (one decimal showed 0.1°), the
// admissible tilt as it was given (0.2°, 0.12°), and the tilt is judged as listed: against 0.12° it is exceeded (the
// former judgement in radians to three decimals let 0.00254 - 0.00209 = 0.0005 rad pass).
TEST_P(SetzungNeigung, TiltIsListedAndJudgedWithThreeSignificantDigits) {
    const NeigungFall& c = GetParam();
    constexpr double kGrad = 3.14159265358979323846 / 180.0;
    STAND s = Fundament(STAND_STREIFEN, 1.0, 2.0, 0.0, 1, 300.0);
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    o.Grenztiefe = 200.0;
    o.ZulSetzung = 100.0;
    o.ZulNeigungX = c.zulGrad * kGrad;
    STAND_LAST l;
    l.N = 200.0;
    l.Mx = 20.0;
    double r = 0;
    ZavListeLoeschen(1);
    const std::string text =
        talp::test::writtenBy([&](std::FILE* f) { ASSERT_EQ(StandSetzungen(f, 1, &s, 1, &l, &o, 1, &r, nullptr), 0); });
    // The table row of the collective: s_1, s_2, s_3, s_max, then α.
    const std::size_t zeile = text.find(" 0.146", text.find("Resultierende Setzungen und Schiefstellung je LK"));
    EXPECT_NE(zeile, std::string::npos) << text;
    EXPECT_NE(text.find(c.urteil), std::string::npos) << text;
    EXPECT_EQ(ZavListeAnzahl(1) == 0, c.eingehalten);
    // The utilisation handed on: tan α against the admissible angle.
    EXPECT_NEAR(1.0 / r, std::atan(0.0025450) / (c.zulGrad * kGrad), 1e-4);
}

const NeigungFall kNeigungFaelle[] = {
    {"WithinTheLimit", 0.2, "= 0.146° < 0.2°", true},
    {"AboveTheLimit", 0.12, "= ╬b0.146° > 0.12°", false},
};

INSTANTIATE_TEST_SUITE_P(Streifen, SetzungNeigung, ::testing::ValuesIn(kNeigungFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetzungTest, StripWithoutMomentHasNoTilt) {
    STAND s = Fundament(STAND_STREIFEN, 1.0, 2.0, 0.0);
    StandSetFundament(&s, 0, 1);
    double sl[3], smax, a;
    _SetzungStreifenStarr(sl, &smax, &a, 0.0, 2.0, 100.0, 3.0);
    EXPECT_DOUBLE_EQ(sl[0], sl[1]);
    EXPECT_DOUBLE_EQ(sl[1], sl[2]);
    EXPECT_EQ(a, 0.0);
}

// Circles are computed on the square of equal area and get a verdict of their own.
TEST_F(SetzungTest, CircleIsComputedWithoutFalseFailure) {
    STAND s = Fundament(STAND_KREIS, 1.0, 0.0, 0.0);
    STAND_SETZUNG o;
    STAND_LAST l;
    l.N = 3000.0;
    double r = 0;
    ZavListeLoeschen(1);
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("k.zav").c_str(), "w+b");
    ASSERT_TRUE(f);
    StandSetzungen(f, 1, &s, 1, &l, &o, 1, &r, nullptr);
    std::fclose(f);
    EXPECT_GT(r, 1.0);
    EXPECT_LT(r, 999.0);
    EXPECT_EQ(ZavListeAnzahl(1), 0);
    const std::string text = talp::test::readFile(dir.file("k.zav"));
    EXPECT_NE(text.find("eingehalten"), std::string::npos);
}

TEST_F(SetzungTest, ListOfARectangleWithOneListedCollective) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0, 1.0, 2, 2.0);
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    o.ZulSetzung = 0.01;
    o.LKIndex = 1;
    STAND_LAST l[2];
    l[0].N = 500.0;
    l[1].N = 800.0;
    l[1].My = 100.0;
    ZavListeLoeschen(1);
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("s.zav").c_str(), "w+b");
    ASSERT_TRUE(f);
    StandSetzungen(f, 2, &s, 2, l, &o, 1, nullptr, nullptr);
    std::fclose(f);
    EXPECT_EQ(ZavListeAnzahl(1), 1);
    EXPECT_TRUE(
        talp::test::matchesGolden(talp::test::readFile(dir.file("s.zav")), "boden/testdata/setzung_rechteck.zav"));
}

// The layer table names the level of each sublayer's bottom as the soil profile names its levels,
// below the ground surface negative: with the base 1.0 m deep, a row z m below the base lies at
// the level -(1.0 + z).
TEST_F(SetzungTest, LevelsOfTheLayerTableAreNamedAsInTheSoilProfile) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0, 1.0, 2, 2.0);
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    o.ZulSetzung = 0.01;
    o.LKIndex = 1;
    STAND_LAST l[2];
    l[0].N = 500.0;
    l[1].N = 800.0;
    ZavListeLoeschen(1);
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("s.zav").c_str(), "w+b");
    ASSERT_TRUE(f);
    StandSetzungen(f, 2, &s, 2, l, &o, 1, nullptr, nullptr);
    std::fclose(f);
    std::istringstream text(zavrender::textOf(dir.file("s.zav")));
    std::string zeile;
    int zeilen = 0;
    bool tabelle = false;
    while (std::getline(text, zeile)) {
        if (zeile.find("Kote") != std::string::npos) tabelle = true;
        if (!tabelle) continue;
        // A row of the table: its eight numbers (Kote, z, f, f_x, f_y, s_m, s_x, s_y).
        std::istringstream z(zeile);
        std::vector<double> w;
        for (double x; z >> x;) w.push_back(x);
        if (w.size() != 8 || !z.eof()) {
            if (zeilen > 0) break;  // the end of the layer table
            continue;
        }
        const double kote = w[0], tiefe = w[1];
        EXPECT_NEAR(kote, -(1.0 + tiefe), 0.006) << zeile;
        ++zeilen;
    }
    EXPECT_EQ(zeilen, 2);
}

struct ModulFall {
    const char* name;
    int form;
    double grenztiefe;  // m below the base
    bool ermittelt;     // whether the layer without a modulus lies below the limit depth
    double s;           // the settlement then, m
};

class SetzungOhneModul : public SetzungTest, public ::testing::WithParamInterface<ModulFall> {};

// A layer without a compression modulus (E_m = 0: the layer table takes what is typed) compresses
// without bound: within the compressible depth its share s_i = σ_0'·b·(f_i − f_i−1)/E_m,i
// (DIN 4019 Teil 1) has no value, and neither has the settlement of the foundation.  Such a layer
// counted as rigid, its share 0, and the check said "eingehalten".  Below the limit depth the
// layer takes no part.
// Base at t = 0 on 2.00 m of soil with E_m = 10 MN/m² over the layer without a modulus, N = 400
// (σ_0 = σ_0' = N/A, no excavation relief); the settlement below the characteristic point at
// z = 2.00 m, f the sum of the four corner values (Steinbrenner) divided by b:
//   rectangle 2 m × 2 m: σ_0 = 100 kN/m², corners (1.74, 1.74), (1.74, 0.26), (0.26, 1.74),
//     (0.26, 0.26): 0.4351 + 0.2057 + 0.2057 + 0.1299 = 0.9764, f = 0.4882;
//     s = 0.4882·100·2/10000 = 0.009764 m;
//   strip b = 2 m (a long rectangle 200 m × 2 m): σ_0 = 200 kN/m², corners (174, 1.74),
//     (174, 0.26), (26, 1.74), (26, 0.26): 0.4611 + 0.2107 + 0.4611 + 0.2107 = 1.3436, f = 0.6718;
//     s = 0.6718·2·200/10000 = 0.02687 m.
TEST_P(SetzungOhneModul, ALayerWithoutModulusWithinTheLimitDepthLeavesTheSettlementUndetermined) {
    const ModulFall& c = GetParam();
    STAND s = Fundament(c.form, 1.0, 2.0, 0.0, 2, 2.0);
    if (c.form == STAND_RECHTECK) s.x = {2.0};
    s.Schicht[1].Em = 0.0;
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    o.Grenztiefe = c.grenztiefe;
    STAND_LAST l;
    l.N = 400.0;
    double r = -1, k = -1;
    ZavListeLoeschen(1);
    const std::string text =
        talp::test::writtenBy([&](std::FILE* f) { ASSERT_EQ(StandSetzungen(f, 1, &s, 1, &l, &o, 1, &r, &k), 0); });
    if (c.ermittelt) {
        EXPECT_NE(text.find("eingehalten"), std::string::npos) << text;
        EXPECT_EQ(ZavListeAnzahl(1), 0);
        // Without a moment there is no tilt: the ratio is zul s/s.
        EXPECT_NEAR(o.ZulSetzung / r, c.s, 2e-6);
        EXPECT_NEAR(k, 400.0 / (c.form == STAND_STREIFEN ? 2.0 : 4.0) / c.s, 0.5);
        return;
    }
    EXPECT_EQ(text.find("eingehalten"), std::string::npos) << text;
    EXPECT_NE(text.find("Im Lastkollektiv 1 hat eine Schicht bis zur Grenztiefe keinen Zusammendrückungsmodul"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Nachweis kann nicht geführt werden."), std::string::npos) << text;
    EXPECT_EQ(text.find("max s╬\\max"), std::string::npos) << text;
    ASSERT_EQ(ZavListeAnzahl(1), 1);
    EXPECT_STREQ(ZavListeEintrag(1, 0),
                 "Die Setzung kann nicht ermittelt werden: eine Schicht bis zur Grenztiefe hat keinen "
                 "Zusammendrückungsmodul (E_m = 0).");
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(k, 0.0);
    EXPECT_EQ(StandMassgebendesLK(), 0);
}

const ModulFall kModulFaelle[] = {
    {"RectangleWithin", STAND_RECHTECK, 3.0, false, 0.0},
    {"RectangleBelow", STAND_RECHTECK, 2.0, true, 0.009764},
    {"StripWithin", STAND_STREIFEN, 3.0, false, 0.0},
    {"StripBelow", STAND_STREIFEN, 2.0, true, 0.02687},
};

INSTANTIATE_TEST_SUITE_P(Schichten, SetzungOhneModul, ::testing::ValuesIn(kModulFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows of a table as the list file holds them: the lines after the head, the units and the
// rule of the first table after `nach`.
std::vector<std::string> TabellenZeilen(const std::string& text, std::size_t nach) {
    std::size_t p = text.find("#SHOWTABLE", nach);
    const std::size_t ende = text.find("#END_OF_TEXT", p);
    std::vector<std::string> z;
    for (int i = 0; i < 6 && p != std::string::npos; ++i) p = text.find('\n', p) + 1;
    while (p != std::string::npos && p < ende) {
        const std::size_t e = text.find('\n', p);
        // Without the table writer's marks (bold, underlined), which take no room.
        std::string zeile = text.substr(p, e - p);
        for (std::size_t m; (m = zeile.find('\xCE')) != std::string::npos;) zeile.erase(m, 2);
        z.push_back(zeile);
        p = e + 1;
    }
    return z;
}

// A rectangle 2 m x 3 m at t = 1 m whose first sublayer (0.5 m) lies above the base: its row is
// left out of the layer table, not shown empty.  Two collectives, one tilted about y by
// M_y = -2 kNm (alpha_y about -0.004°, listed with five decimals and its sign, "-0.00382"): the
// tilt column is as wide as its values, so that every row of the result table has the length of
// the untilted one.
TEST_F(SetzungTest, TablesHaveNoEmptyLayerRowAndTiltsFitTheirColumn) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0, 1.0, 2, 0.5);
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    STAND_LAST l[2];
    l[0].N = 500.0;
    l[1].N = 500.0;
    l[1].My = -2.0;
    const std::string text =
        talp::test::writtenBy([&](std::FILE* f) { StandSetzungen(f, 2, &s, 2, l, &o, 1, nullptr, nullptr); });
    const std::size_t lk1 = text.find("LK 1:");
    ASSERT_NE(lk1, std::string::npos) << text;
    const std::vector<std::string> schicht = TabellenZeilen(text, lk1);
    ASSERT_FALSE(schicht.empty()) << text;
    for (const std::string& z : schicht) EXPECT_NE(z.find_first_not_of(' '), std::string::npos) << text;
    const std::vector<std::string> ergebnis =
        TabellenZeilen(text, text.find("Resultierende Setzungen und Schiefstellung je LK"));
    ASSERT_EQ(ergebnis.size(), 2u) << text;
    EXPECT_NE(ergebnis[1].find(" -0.00"), std::string::npos) << ergebnis[1];
    EXPECT_EQ(ergebnis[1].size() - ergebnis[1].rfind('.'), 6u) << ergebnis[1];  // five decimals
    EXPECT_EQ(ergebnis[0].size(), ergebnis[1].size()) << ergebnis[0] << "\n" << ergebnis[1];
}

// The tilts about x and about y are one quantity: the table and the verdict write both with the
// decimals that show the larger with three significant digits, a zero tilt about x beside a
// tilt about y included (not "0.0" beside "0.0123").  A 2 m × 3 m rectangle under M_y alone tilts
// about y only.
TEST_F(SetzungTest, BothTiltsAreWrittenInOneFormat) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0, 1.0, 2, 2.0);
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    STAND_LAST l[2];
    l[0].N = 500.0;
    l[1].N = 800.0;
    l[1].My = 20.0;
    const std::string text =
        talp::test::writtenBy([&](std::FILE* f) { StandSetzungen(f, 2, &s, 2, l, &o, 1, nullptr, nullptr); });
    auto nachkomma = [](const std::string& zahl) {
        const std::size_t p = zahl.find('.');
        return p == std::string::npos ? 0 : static_cast<int>(zahl.size() - p - 1);
    };
    const std::vector<std::string> zeilen =
        TabellenZeilen(text, text.find("Resultierende Setzungen und Schiefstellung je LK"));
    ASSERT_EQ(zeilen.size(), 2u) << text;
    int d = -1;
    for (const std::string& z : zeilen) {
        std::istringstream w(z);
        std::vector<std::string> worte;
        for (std::string x; w >> x;) worte.push_back(x);
        ASSERT_GE(worte.size(), 2u) << z;
        const int dx = nachkomma(worte[worte.size() - 2]), dy = nachkomma(worte.back());
        EXPECT_EQ(dx, dy) << z;
        if (d < 0) d = dy;
        EXPECT_EQ(dy, d) << z;
    }
    EXPECT_GT(d, 1) << text;  // the tilt about y needs more than one decimal
    auto urteil = [&](const char* achse) {
        const std::string kopf = std::string("max |\xBA╬\\") + achse + "╬r| = ";
        const std::size_t p = text.find(kopf);
        if (p == std::string::npos) return std::string("?");
        const std::size_t a = p + kopf.size();
        return text.substr(a, text.find("\xF8", a) - a);
    };
    EXPECT_EQ(nachkomma(urteil("x")), d) << urteil("x") << "\n" << text;
    EXPECT_EQ(nachkomma(urteil("y")), d) << urteil("y");
}

// A strip tilts across its width b by the shares s_r of its sublayers, as its table names them.
TEST_F(SetzungTest, TheStripsTiltFormulaNamesWhatItsTableShows) {
    STAND s = Fundament(STAND_STREIFEN, 1.0, 2.0, 0.0);
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    STAND_LAST l;
    l.N = 200.0;
    l.Mx = 20.0;
    const std::string text =
        talp::test::writtenBy([&](std::FILE* f) { StandSetzungen(f, 1, &s, 1, &l, &o, 1, nullptr, nullptr); });
    EXPECT_NE(text.find("tan \xBA = 2╬/.╬r\xB2s╬\\r,i╬r/b"), std::string::npos) << text;
    EXPECT_NE(text.find("s╬\\r"), std::string::npos);
    EXPECT_EQ(text.find("s╬\\y,i"), std::string::npos) << text;
    EXPECT_EQ(text.find("b╬\\y"), std::string::npos) << text;
}

// A rigid rectangle under an eccentric load on two layers, worked by hand after DIN 4019 Teil 1 and
// Teil 2: a = 3.0 m (x), b = 2.0 m (y), t = 1.0 m, gamma = 19 kN/m³, layers 2.5 m thick from the
// ground surface, E_m = 10000 and 25000 kN/m², given limit depth d_s = 4.0 m.
//   G = 19·1·6 = 114 kN, N = 914 kN, sigma_0 = 914/6 = 152.333, sigma_a = 19.0 kN/m²,
//   sigma_0 - 2·sigma_a > 0: sigma_0' = 133.333 kN/m².
//   Rows at z = 1.5 m (bottom of layer 1) and z = d_s = 4.0 m (in layer 2).
//   f at the characteristic point (sum of the four corner values of 0.87/0.13 a, b, over b):
//     f(1.5) = 0.457984, f(4.0) = 0.725975.
//   s_m = 0.457984·133.333·2/10000 + (0.725975 - 0.457984)·133.333·2/25000
//       = 0.0122129 + 0.0028586 = 0.0150715 m.
//   Tilt coefficients (Kany, Abb. 19), bilinear between the rows and columns of the table:
//     f_x at b/a = 0.6667: z/b = 0.75 -> 2.593367, z/b = 2.0 -> 3.0737 + 1/3·0.8250 = 3.348700;
//     f_y at a/b = 1.5:    z/b = 0.75 -> 3.465150, z/b = 2.0 -> 3.8987 + 1/2·0.5089 = 4.153150.
//   s_x = Δf_x·M_y/(a²·b·E_m)·a/2 with M_y = 150 kNm: 0.00324171 + 0.00037767 = 0.00361938 m;
//   s_y = Δf_y·M_x/(b²·a·E_m)·b/2 with M_x = 100 kNm: 0.00288763 + 0.00022933 = 0.00311696 m.
//   s_1 = s_m + s_x - s_y = 1.5574 cm, s_2 = s_m - s_x - s_y = 0.8335 cm,
//   s_3 = s_m - s_x + s_y = 1.4569 cm, s_4 = s_m + s_x + s_y = 2.1808 cm, s_5 = 1.5071 cm;
//   alpha_y = atan(2·0.00361938/3.0) = 0.00241291 rad, alpha_x = atan(2·0.00311696/2.0) = 0.00311695 rad.
//   With zul s = 5 cm and 0.5 rad: u = 2.1808/5 = 0.43616, ratio 2.29276; sigma_0'/s_5 = 8846.7 kN/m³.
TEST_F(SetzungTest, EccentricRectangleOnTwoLayersWorkedByHand) {
    STAND s = Fundament(STAND_RECHTECK, 3.0, 2.0, 1.0, 2, 2.5);
    s.Schicht[1].Em = 25000.0;
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    o.Grenztiefe = 4.0;
    o.ZulSetzung = 0.05;
    STAND_LAST l;
    l.N = 800.0;
    l.Mx = 100.0;
    l.My = 150.0;
    double r = 0, k = 0;
    ASSERT_EQ(StandSetzungen(nullptr, 1, &s, 1, &l, &o, 1, &r, &k), 0);
    EXPECT_NEAR(r, 2.29276, 5e-5);
    EXPECT_NEAR(k, 8846.7, 0.5);

    double sw[5], sMax = 0, ax = 0, ay = 0;
    EXPECT_NEAR(_SetzungRechteckStarr(sw, &sMax, &ax, 100.0, 150.0, 3.0, 2.0, 914.0 / 6.0 - 19.0, 4.0, &ay), 0.0218078,
                5e-7);
    const double erwartet[5] = {0.0155739, 0.0083351, 0.0145691, 0.0218078, 0.0150715};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(sw[i], erwartet[i], 5e-7) << "s" << i + 1;
    EXPECT_NEAR(ay, 0.00241291, 5e-8);
    EXPECT_NEAR(ax, 0.00311695, 5e-8);
}

// Ground water lightens the soil in the overburden, in the excavation relief and under the
// footing alike (DIN 4019 Teil 1: effective stresses).  A rigid 2 m × 2 m footing, plate
// 0.50 m thick (γ_E = 25 kN/m³), base at t = 1.00 m in one soil of γ = 19, γ' = 11 kN/m³ and
// E_m = 10 MN/m², ground water at t_w = 0.50 m (the top of the plate), N = 400 kN:
//   G = 2·2·0.5·25 + 19·0.5·4 = 50 + 38 = 88 kN; the plate lies wholly in the water (t − t_w = d):
//   N_a = 0.5·4·10 = 20 kN; N = 88 + 400 − 20 = 468 kN, σ_0 = 117 kN/m².
//   σ_a = 19·0.5 + 11·0.5 = 15 kN/m²; σ_0 − 2·σ_a ≥ 0: σ_0' = 102 kN/m².
//   Limit depth: σ_B(z) below the characteristic point (corner rectangles 1.74/0.26 m,
//   Steinbrenner) equals 0.2·σ_ü(z) = 0.2·(15 + 11·z) at z = 3.652 m (both 11.03 kN/m²); with
//   γ = 19 throughout it would be 0.2·19·(1 + z).
//   s = f·σ_0'·b/E_m with f(3.652) = 0.62114: 0.62114·102·2/10000 = 0.012671 m; with zul s = 5 cm
//   the ratio is 0.05/0.012671 = 3.9459, σ_0'/s = 8049.7 kN/m³.
// The ground water within the compressible depth alone (t_w = 2.00 m, σ_0' = 100 kN/m²):
//   0.2·(19·2 + 11·(z − 1)) = σ_B(z) at z = 3.289 m (12.64 kN/m²), where the dry soil gives
//   2.922 m.
TEST_F(SetzungTest, GroundWaterLightensOverburdenReliefAndFootingAlike) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0, 1.0);
    s.d = 0.5;
    s.tw = 0.5;
    s.Schicht[0].GammaS = 11.0;
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    o.ZulSetzung = 0.05;
    STAND_LAST l;
    l.N = 400.0;
    double r = 0, k = 0;
    ASSERT_EQ(StandSetzungen(nullptr, 1, &s, 1, &l, &o, 1, &r, &k), 0);
    EXPECT_NEAR(StandZustand().Na, 20.0, 1e-9);
    EXPECT_NEAR(r, 3.9459, 5e-4);
    EXPECT_NEAR(k, 8049.7, 1.0);
    EXPECT_NEAR(SetzungGrenztiefe(102.0), 3.652, 0.002);

    for (const double tw : {2.0, 99.0}) {
        ResetStandZustand();
        STAND w = Fundament(STAND_RECHTECK, 2.0, 2.0, 1.0);
        w.tw = tw;
        w.Schicht[0].GammaS = 11.0;
        StandSetFundament(&w, 0, 1);
        EXPECT_NEAR(SetzungGrenztiefe(100.0), tw < 50.0 ? 3.289 : 2.922, 0.002) << tw;
    }
}
