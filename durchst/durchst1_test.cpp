// Tests of the punching check on worked cases: perimeters by load area, position and openings, the
// soil pressure inside them, resistance, stirrup rows, factor beta, minimum moments, compact footings.
#include "durchst/durchst1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <numbers>
#include "base/igeo2d.h"
#include "dialog/imsg.h"
#include "durchst/durchstzwb.h"
#include "platform/modulereset.h"
#include "tests/support/testsupport.h"

namespace {

void beton(DQM& p, double fck = 30000.0) {
    p.Beton.fck = fck;
    p.Beton.alpha = 0.85;
    p.Beton.Dichte = 2200.0;
    p.Beton.eps_c2 = -0.002;
    p.Beton.eps_c2u = -0.0035;
    p.Beton.n = 2.0;
    p.Stahl.fyk = 500000.0;
    p.Stahl.ftk = 525000.0;
    p.Stahl.eps_su = 0.025;
    p.Stahl.Es = 200000000.0;
    p.gamma_c = 1.5;
    p.gamma_s = 1.15;
}

// Square footing of side L around a centred square column of side c.
DQM fundament(double L, double c, double h, double dm) {
    DQM p;
    p.Plattenart = 2;
    p.h = h;
    p.dm = dm;
    p.a[0] = p.b[0] = c;
    p.xFundament = {-L / 2, L / 2, L / 2, -L / 2};
    p.yFundament = {-L / 2, -L / 2, L / 2, L / 2};
    p.xLast = {-c / 2, c / 2, c / 2, -c / 2};
    p.yLast = {-c / 2, -c / 2, c / 2, c / 2};
    p.aRmin = p.aRmax = (L - c) / 2;
    beton(p);
    return p;
}

class DurchstTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        MsgSetMode(kMsgVerwerfen);
    }
    void setzeLf(double a, double b, int art = 0, double rx = 1e100, double ry = 1e100, double dm = 0.4) {
        DQM_LASTFLAECHE& lf = Durchstanz().Lf;
        lf = DQM_LASTFLAECHE{};
        lf.a = a;
        lf.b = b;
        lf.Art = art;
        lf.rx = rx;
        lf.ry = ry;
        lf.dm = dm;
    }
    // A flat slab with only its kind set: enough for the geometry of the perimeters.
    static DQM platte() {
        DQM p;
        p.Plattenart = 0;
        return p;
    }
    // An interior column of 0.4 m square in a flat slab of thickness h and mean depth dm.
    static DQM innenstuetze(double h, double dm) {
        DQM p = platte();
        p.h = h;
        p.dm = dm;
        p.a[0] = p.b[0] = 0.4;
        beton(p);
        return p;
    }
    // The column load alone.
    static DQM_LAST last(double VEd) {
        DQM_LAST L;
        L.VEd[0] = VEd;
        return L;
    }
    // The slab's longitudinal reinforcement, the same both ways.
    static DQM_OPTION bewehrung(double as) {
        DQM_OPTION o;
        o.asx = o.asy = as;
        return o;
    }
    // The first line a check writes into its list (a refusal writes its reason there).
    static std::string ersteListenzeile(const DQM& p, const DQM_LAST& L, const DQM_OPTION& o, int erwartet) {
        talp::test::MemoryFile liste;
        Durchstanz().Liste = liste.f();
        DQM_ERGEBNIS_NEU r[2];
        EXPECT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), erwartet);
        Durchstanz().Liste = nullptr;
        const std::string text = liste.text();
        return text.substr(0, text.find('\n') + 1);
    }
};

TEST_F(DurchstTest, InteriorSquareColumnPerimeterAndArea) {
    DQM p = platte();
    setzeLf(0.4, 0.4);
    DQM_SCHNITT s;
    const double u = RundschnittDIN1045neu(0, &p, nullptr, 0.4, 0.6, 1, &s);
    EXPECT_NEAR(u, 1.6 + 2 * std::numbers::pi * 0.6, 1e-9);
    EXPECT_NEAR(u, 5.370, 5e-4);
    EXPECT_EQ(s.nSeg, 12);
    EXPECT_EQ(s.Klasse, 0);
    // a b + 2 s (a + b) + pi s^2
    EXPECT_NEAR(FlaecheRundschnitt(0, &p, 0.6), 0.16 + 1.2 * 0.8 + std::numbers::pi * 0.36, 1e-12);
}

TEST_F(DurchstTest, ExtendedLoadAreaCountsOnlyLimitedSides) {
    DQM p = platte();
    setzeLf(1.0, 0.4);
    DQM_SCHNITT s, voll;
    const double u = RundschnittDIN1045neu(0, &p, nullptr, 0.4, 0.6, 1, &s);
    const double ug = RundschnittDIN1045neu(0, &p, nullptr, 0.4, 0.6, 0, &voll);
    EXPECT_NEAR(s.a1, 0.8, 1e-12);
    EXPECT_NEAR(s.b1, 0.4, 1e-12);
    EXPECT_NEAR(u, 2 * 0.8 + 2 * 0.4 + 2 * std::numbers::pi * 0.6, 1e-9);
    EXPECT_EQ(s.xGekappt, 1);
    EXPECT_EQ(s.yGekappt, 0);
    EXPECT_NEAR(ug, 2 * 1.0 + 2 * 0.4 + 2 * std::numbers::pi * 0.6, 1e-9);
    EXPECT_EQ(voll.xGekappt, 0);
}

TEST_F(DurchstTest, EdgeColumnDropsTheSideTowardsTheEdge) {
    DQM p = platte();
    setzeLf(0.4, 0.4, 0, 0.2);
    DQM_SCHNITT s;
    const double u = RundschnittDIN1045neu(0, &p, nullptr, 0.4, 0.6, 1, &s);
    EXPECT_EQ(s.Klasse, 2);
    EXPECT_NEAR(u, 2 * 0.6 + 0.4 + std::numbers::pi * 0.6, 1e-9);
    // A far edge gives a longer open perimeter: the closed one is kept.
    setzeLf(0.4, 0.4, 0, 1.19);
    const double u2 = RundschnittDIN1045neu(0, &p, nullptr, 0.4, 0.6, 1, &s);
    EXPECT_EQ(s.Klasse, 0);
    EXPECT_NEAR(u2, 1.6 + 2 * std::numbers::pi * 0.6, 1e-9);
}

// A square wall corner (1.0 m, d = 0.15 m, s = 1.5 d = 0.225 m) with both free edges 0.2 m off:
// the extended-area limits give b_1 = min(1.0, 2.8 d) = 0.42 and a_1 = min(1.0, 2.0, 5.6 d - b_1)
// = 0.42, so every side keeps 0.21 m at each end beside the cut-out middle (1.0 - 0.42)/2 = 0.29.
// The left and the bottom side lie on the free edges; of the limited sides the halves next to the
// edges (top-left and right-bottom, each running 0.41 m to its edge) drop out as well, which
// leaves the two outer halves and the arc between them: u = 0.21 + 0.21 + pi/2 · 0.225. The
// situation is symmetric about the corner's diagonal, and so must be the perimeter.
TEST_F(DurchstTest, WallCornerDropsTheLimitedHalvesNextToBothEdges) {
    DQM p = platte();
    setzeLf(1.0, 1.0, 3, 0.2, 0.2, 0.15);
    DQM_SCHNITT s;
    const double u = RundschnittDIN1045neu(0, &p, nullptr, 0.15, 0.225, 1, &s);
    EXPECT_EQ(s.Klasse, 3);
    EXPECT_NEAR(s.a1, 0.42, 1e-12);
    EXPECT_NEAR(s.b1, 0.42, 1e-12);
    EXPECT_NEAR(u, 0.21 + 0.21 + std::numbers::pi / 2 * 0.225, 1e-9);
    // The segments that count: top right half, right top half, the top-right arc.
    for (int i = 0; i < s.nSeg; ++i) {
        const bool zaehlt = i == 0 || i == 10 || i == 11;
        EXPECT_EQ(s.SegArt[static_cast<std::size_t>(i)] != 2, zaehlt) << "segment " << i;
    }
}

TEST_F(DurchstTest, CircleAtACornerArea) {
    DQM p = platte();
    setzeLf(0.4, 0.4, 1, 0.1, 0.1);
    const double s = 0.6;
    const double erwartet = (0.4 + 0.1 + s) * (0.4 + 0.1 + s) - (1 - std::numbers::pi / 4) * s * s;
    EXPECT_NEAR(FlaecheRundschnitt(0, &p, s), erwartet, 1e-12);
    DQM_SCHNITT q;
    RundschnittDIN1045neu(0, &p, nullptr, 0.4, s, 1, &q);
    EXPECT_EQ(q.Klasse, 3);
}

TEST_F(DurchstTest, OpeningsShadowThePerimeterOnlyWithinSixD) {
    DQM p = platte();
    p.nAussparungen = 1;
    p.AussForm[0] = 2;
    p.AussLx[0] = 0.3;
    setzeLf(0.4, 0.4);
    DQM_SCHNITT s;
    p.AussX[0] = 3.0;  // clear distance 2.65 > 6 d = 2.4
    const double uFern = RundschnittDIN1045neu(0, &p, nullptr, 0.4, 0.6, 1, &s);
    // With openings the perimeter is walked in whole centimetres.
    EXPECT_NEAR(uFern, 1.6 + 2 * std::numbers::pi * 0.6, 0.02);
    EXPECT_EQ(s.AussZaehlt[0], 0);
    p.AussX[0] = 1.0;
    const double uNah = RundschnittDIN1045neu(0, &p, nullptr, 0.4, 0.6, 1, &s);
    EXPECT_EQ(s.AussZaehlt[0], 1);
    EXPECT_LT(uNah, uFern - 0.1);
}

TEST_F(DurchstTest, WalkCountsWholeCentimetres) {
    const int art[1] = {0};
    const double a[2] = {0.0, 0.0}, e[2] = {0.0, 0.1234}, m[2] = {0, 0};
    const double sa[1] = {std::numbers::pi}, se[1] = {std::numbers::pi + 0.1};  // a shadow behind the segment
    EXPECT_NEAR(LaengeRundschnitt(1, art, a, e, m, 1, sa, se), 0.12, 1e-12);
    EXPECT_NEAR(LaengeRundschnitt(1, art, a, e, m, 0, nullptr, nullptr), 0.1234, 1e-12);
}

TEST_F(DurchstTest, SoilPressureInsideThePerimeter) {
    DQM p = fundament(2.0, 0.4, 0.6, 0.5);
    // Centric: (V + G)/A_F - g = V/A_F.
    EXPECT_NEAR(GetSigmaBodenFundament(1, 0, &p, 0.75, 400.0, 0.0, 0.0, 10.0), 100.0, 1e-6);
    EXPECT_NEAR(GetSigmaBodenFundament(0, 0, &p, 0.75, 400.0, 0.0, 0.0, 10.0), 100.0, 1e-6);
    // Resultant outside the footing: no plane.
    EXPECT_EQ(GetSigmaBodenFundament(1, 0, &p, 0.75, 100.0, 0.0, 5000.0, 0.0), -1.0);
    // The self-weight exceeds the pressure in the perimeter: 0.
    EXPECT_EQ(GetSigmaBodenFundament(1, 0, &p, 0.75, -20.0, 0.0, 0.0, 10.0), 0.0);
}

TEST_F(DurchstTest, PerimeterPolygonHasOnlySetPoints) {
    const double x[4] = {-0.2, 0.2, 0.2, -0.2}, y[4] = {-0.2, -0.2, 0.2, 0.2};
    std::vector<double> px, py;
    GetRundschnittPolygon(4, x, y, 0.6, px, py);
    EXPECT_EQ(px.size(), 28u);
    for (size_t i = 0; i < px.size(); ++i) EXPECT_TRUE(std::isfinite(px[i]) && std::isfinite(py[i]));
}

// A 0.4 m square load area at s = 0.6 m; the closed perimeter has 24 chords of 15 degrees.
TEST_F(DurchstTest, PolygonPerimeterIsCutAtTwoNearEdges) {
    const double chord = 1.2 * std::sin(std::numbers::pi / 24.0);
    const double xa[4] = {-0.2, 0.2, 0.2, -0.2}, ya[4] = {-0.2, -0.2, 0.2, 0.2};
    struct Fall {
        const char* name;
        double x0, y0, x1, y1;  // plate outline rectangle
        double length;
        size_t segments;
    };
    const Fall faelle[] = {
        // Left and bottom edge 0.4 m from the load area: from the bottom edge over the right
        // and top side to the left edge, 10 chords, two sides and two perpendiculars of 0.1 m.
        {"corner", -0.6, -0.6, 3.0, 3.0, 10.0 * chord + 0.8 + 0.2, 14},
        {"far", -5.0, -5.0, 5.0, 5.0, 24.0 * chord + 1.6, 28},
        {"one edge", -0.6, -5.0, 5.0, 5.0, 24.0 * chord + 1.6, 28},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const double xo[4] = {f.x0, f.x1, f.x1, f.x0}, yo[4] = {f.y0, f.y0, f.y1, f.y1};
        std::vector<int> art;
        std::vector<double> anf, end, mit;
        const double u = RundschnittPolygonDIN1045neu(4, xo, yo, 4, xa, ya, 0.6, art, anf, end, mit);
        EXPECT_NEAR(u, f.length, 1e-9);
        ASSERT_EQ(art.size(), f.segments);
        EXPECT_NEAR(LaengeRundschnitt(static_cast<int>(art.size()), art.data(), anf.data(), end.data(), mit.data(), 0,
                                      nullptr, nullptr),
                    u, 1e-9);
        for (size_t i = 0; i + 1 < art.size(); ++i) {
            EXPECT_NEAR(end[2 * i], anf[2 * i + 2], 1e-12);
            EXPECT_NEAR(end[2 * i + 1], anf[2 * i + 3], 1e-12);
        }
    }
}

TEST_F(DurchstTest, CutPerimeterEndsPerpendicularOnTheEdges) {
    const double xa[4] = {-0.2, 0.2, 0.2, -0.2}, ya[4] = {-0.2, -0.2, 0.2, 0.2};
    const double xo[4] = {-0.6, 3.0, 3.0, -0.6}, yo[4] = {-0.6, -0.6, 3.0, 3.0};
    std::vector<int> art;
    std::vector<double> anf, end, mit;
    RundschnittPolygonDIN1045neu(4, xo, yo, 4, xa, ya, 0.6, art, anf, end, mit);
    ASSERT_EQ(art.size(), 14u);
    const size_t l = art.size() - 1;
    // The chain leaves the bottom edge upwards and ends running to the left edge.
    EXPECT_NEAR(anf[0], end[0], 1e-12);
    EXPECT_NEAR(end[1] - anf[1], 0.1, 1e-12);
    EXPECT_NEAR(anf[2 * l + 1], end[2 * l + 1], 1e-12);
    EXPECT_NEAR(anf[2 * l] - end[2 * l], 0.1, 1e-12);
    // Symmetric about the diagonal: the feet on y = -0.6 and x = -0.6 have equal offsets.
    EXPECT_NEAR(anf[1], end[2 * l], 1e-12);
}

TEST_F(DurchstTest, ResistanceOfTheWorkedCase) {
    DQM p;
    beton(p);
    EXPECT_NEAR(VRdctDIN1045neu(&p, 0.5, 0.005, 1.0 + std::sqrt(0.4), 0.0), 281.8, 0.05);
}

TEST_F(DurchstTest, FootingCheckWithoutReinforcement) {
    DQM p = fundament(4.0, 0.4, 0.6, 0.5);
    DQM_LAST L = last(800.0);
    L.g = 15.0;
    const DQM_OPTION o = bewehrung(0.005 * 1.9 * 0.5);  // rho = 0.5 % over b_crit = 1.9 m
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    EXPECT_EQ(r[0].Entfaellt, 0);
    EXPECT_NEAR(r[0].Schnitt[0].kappaCal, 1.632, 5e-4);
    EXPECT_NEAR(r[0].rhoL, 0.005, 1e-9);
    EXPECT_NEAR(r[0].rhoLmax, 0.01955, 1e-5);
    EXPECT_NEAR(r[0].vRdct, 281.8, 0.05);
    EXPECT_NEAR(r[0].kappaBoden, 0.5, 1e-12);
    EXPECT_NEAR(r[0].sigmam, 50.0, 1e-6);  // 800 / 16
    EXPECT_NEAR(r[0].VEdcal, 800.0 - 0.5 * 50.0 * r[0].Acrit, 1e-6);
    EXPECT_EQ(r[0].Status, 0);
    EXPECT_EQ(r[1].Link, 0);
    EXPECT_EQ(r[0].Link, 0);
    // Minimum moments of the interior column.
    EXPECT_NEAR(r[0].Mindest.mEdMin[0], 100.0, 1e-12);
    EXPECT_NEAR(r[0].Mindest.mEdMin[1], 100.0, 1e-12);
    EXPECT_EQ(r[0].Mindest.mEdMin[2], 0.0);
    EXPECT_EQ(r[0].Mindest.mEdMin[3], 0.0);
}

TEST_F(DurchstTest, FootingRulesOmittedAndCompact) {
    struct Fall {
        double aR;
        int regel;
        int entfaellt;
        int kompakt;
    };
    const double d = 0.5;
    const Fall faelle[] = {
        {1.5 * d, 0, 1, 0}, {1.5 * d + 0.01, 0, 0, 0}, {d, 1, 1, 1}, {2.0 * d, 1, 0, 1}, {3.0 * d, 1, 0, 0},
    };
    for (const Fall& f : faelle) {
        DQM p = fundament(0.4 + 2 * f.aR, 0.4, 0.6, d);
        const DQM_LAST L = last(300.0);
        DQM_OPTION o = bewehrung(0.002);
        o.KompaktRegel = f.regel;
        DQM_ERGEBNIS_NEU r[2];
        DurchstanzenDIN1045neu(&p, &L, &o, r);
        EXPECT_EQ(r[0].Entfaellt, f.entfaellt) << f.aR << " " << f.regel;
        EXPECT_EQ(r[0].Kompakt, f.kompakt) << f.aR << " " << f.regel;
        if (f.entfaellt) {
            EXPECT_GT(r[0].Schnitt[0].nSeg, 0);
        }
        if (f.kompakt && !f.entfaellt) {
            EXPECT_NEAR(r[0].Schnitt[2].s, d, 1e-12);
            EXPECT_GE(r[0].k, 1.2);
        }
    }
}

TEST_F(DurchstTest, StirrupRowsWithSecondMinimumRow) {
    DQM p = innenstuetze(0.3, 0.25);
    p.Lx[0] = p.Ly[0] = 6.0;
    const DQM_LAST L = last(700.0);
    DQM_OPTION o = bewehrung(0.001);
    o.Schnitte = 2;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    EXPECT_LT(r[0].Verhaeltnis, 0.999);
    EXPECT_EQ(r[0].Status, 2);
    ASSERT_GE(r[0].nReihen, 1);
    EXPECT_NEAR(r[0].Reihe[0].kappaCal, 0.7, 1e-12);  // d <= 0.4 m
    EXPECT_NEAR(r[0].Reihe[0].s, 0.5 * 0.25, 1e-12);
    EXPECT_GT(r[0].SummeAsw, 0.0);
    // The second row stands s_w = 0.75 d beyond the first (DIN 1045-1, 10.5.5): 0.125 + 0.1875 m,
    // also where one row would carry the load (the table then shows it as the minimum row).
    EXPECT_NEAR(r[0].Reihe[1].s, 0.125 + 0.75 * 0.25, 1e-12);
    EXPECT_GT(r[0].Reihe[1].AswMin, 0.0);
    for (int i = 0; i < r[0].nReihen; ++i) EXPECT_GE(r[0].Reihe[i].n, 1);
}

// In the bar-choice run the stirrup rows take no bar above the diameter limit of DIN 1045-1,
// 13.3.3 (9): d_s <= 0.05 d_m.  With d_m = 0.22 m the limit is 11 mm, so the standard 12 mm of a
// new position gives way to 10 mm, the largest standard diameter below it, the diameter the rows
// were designed with (min(10 mm, d_s,max = 10 mm of the options)).
TEST_F(DurchstTest, BarChoiceOfTheRowsKeepsToTheDiameterLimit) {
    DQM p = innenstuetze(0.27, 0.22);
    p.Lx[0] = p.Ly[0] = 6.0;
    const DQM_LAST L = last(650.0);
    DQM_OPTION o = bewehrung(0.001);
    o.Schnitte = 2;
    o.BewWahl = 1;
    std::vector<BEWWAHLPOS> pos(DQM_POS_ANZAHL);
    SetDurchstanzPositionen(pos.data());
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    SetDurchstanzPositionen(nullptr);
    ASSERT_EQ(r[0].Status, 2);
    EXPECT_NEAR(r[0].dsGrenz, 0.011, 1e-12);
    EXPECT_EQ(pos[DQM_POS_REIHE1].dm_index, 2);
    EXPECT_NEAR(r[0].ds, 0.010, 1e-12);
}

TEST_F(DurchstTest, StirrupFactorLimits) {
    // kappa_s = 0.7 + 0.3 (d - 400)/400 clamped to 0.7 .. 1.0: 0.775 at 0.5 m.
    const DQM p = innenstuetze(0.6, 0.5);
    const DQM_LAST L = last(2500.0);
    const DQM_OPTION o = bewehrung(0.0025);
    DQM_ERGEBNIS_NEU r[2];
    DurchstanzenDIN1045neu(&p, &L, &o, r);
    ASSERT_GE(r[0].nReihen, 1);
    EXPECT_NEAR(r[0].Reihe[0].kappa, 0.775, 1e-12);
}

TEST_F(DurchstTest, LongitudinalAlternativeGivesStatusOne) {
    const DQM p = innenstuetze(0.3, 0.25);
    const DQM_LAST L = last(800.0);
    DQM_OPTION o = bewehrung(0.001);
    o.LaengsOption = 1;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    EXPECT_LT(r[0].Verhaeltnis, 0.999);
    EXPECT_GT(r[0].dAs, 0.0);
    EXPECT_EQ(r[0].Status, 1);
    EXPECT_GT(r[0].rhoLerf, r[0].rhoL);
}

TEST_F(DurchstTest, BetaFixedValuesAndEccentricity) {
    DQM p = fundament(4.0, 0.4, 0.6, 0.5);
    DQM_LAST L = last(500.0);
    L.MEdx[0] = 100.0;
    DQM_OPTION o = bewehrung(0.005);
    o.BetaMethode = 2;
    DQM_ERGEBNIS_NEU r[2];
    DurchstanzenDIN1045neu(&p, &L, &o, r);
    const double lc = 2 * std::sqrt(0.16 / std::numbers::pi);
    EXPECT_NEAR(r[0].lc, lc, 1e-12);
    EXPECT_NEAR(r[0].beta, 1 + 0.2 / lc, 1e-12);
    // Zero column load: no division by zero.
    L.VEd[0] = 0.0;
    DurchstanzenDIN1045neu(&p, &L, &o, r);
    EXPECT_EQ(r[0].beta, 1.0);
    // Fixed values: a wall end gets 1.35 whatever its position.
    o.BetaMethode = 1;
    L.VEd[0] = 500.0;
    p.Art[0] = 2;
    p.Lage[0] = 3;
    DurchstanzenDIN1045neu(&p, &L, &o, r);
    EXPECT_EQ(r[0].beta, 1.35);
}

TEST_F(DurchstTest, WallEndKeepsItsLengthWhenTheFactorIsNotSet) {
    DQM p = fundament(4.0, 0.4, 0.6, 0.5);
    p.Art[0] = 2;
    p.a[0] = 1.2;
    p.b[0] = 0.3;
    const DQM_LAST L = last(500.0);
    const DQM_OPTION o = bewehrung(0.005);
    DQM_ERGEBNIS_NEU r[2];
    EXPECT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    EXPECT_EQ(r[0].a, 1.2);
    EXPECT_GT(r[0].Schnitt[0].u, 0.0);
    // With the factor the side follows it.
    p.Wandfaktor = 2.0;
    DurchstanzenDIN1045neu(&p, &L, &o, r);
    EXPECT_NEAR(r[0].a, 0.6, 1e-12);
    // A zero side is refused, not checked.
    p.Wandfaktor = 0.0;
    p.a[0] = 0.0;
    EXPECT_NE(ersteListenzeile(p, L, o, 1).find(">>>"), std::string::npos);
}

TEST_F(DurchstTest, NegativeDesignLoadIsRefused) {
    const DQM p = innenstuetze(0.3, 0.25);
    DQM_LAST L = last(10.0);
    L.pEd = 100.0;
    EXPECT_EQ(ersteListenzeile(p, L, DQM_OPTION{}, 1),
              " >>> nach Abzug der mittl. Flächenlast wird Bemessungslast kleiner Null ! <<<\n");
}

TEST_F(DurchstTest, LongStrengtheningFillsTwoLinkedRecords) {
    DQM p = innenstuetze(0.3, 0.25);
    p.Verstaerkung[0] = 1;
    p.hs[0] = 0.2;
    p.lsx[0] = p.lsy[0] = 0.5;  // 1.5 h_s = 0.3 < 0.5: long
    const DQM_LAST L = last(300.0);
    const DQM_OPTION o = bewehrung(0.002);
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    EXPECT_EQ(r[0].Link, 1);
    EXPECT_NEAR(r[0].a, 1.4, 1e-12);
    EXPECT_NEAR(r[1].a, 0.4, 1e-12);
    EXPECT_GT(r[1].Schnitt[0].s, r[0].Schnitt[0].s);
}

TEST_F(DurchstTest, MinimumMomentsByPosition) {
    DQM p;
    p.h = 0.6;
    p.dm = 0.5;
    p.Lx[0] = 5.0;
    p.Ly[0] = 4.0;
    beton(p);
    DQM_MINDESTMOMENTE m;
    MindestmomenteDIN1045neu(0, &p, 800.0, &m);
    EXPECT_EQ(m.mEdMin[0], 100.0);
    EXPECT_NEAR(m.Breite[0], 1.2, 1e-12);
    EXPECT_NEAR(m.Breite[1], 1.5, 1e-12);
    EXPECT_EQ(m.BreiteText[0], "    1.20");
    EXPECT_GT(m.As[0] + m.As[2], 0.0);
    EXPECT_EQ(m.As[4] + m.As[6], 0.0);  // zero moment: no reinforcement
    p.Lage[0] = 3;
    MindestmomenteDIN1045neu(0, &p, 800.0, &m);
    for (double v : m.mEdMin) EXPECT_EQ(v, 400.0);
    EXPECT_EQ(m.BreiteText[0], "(je m Plattenbreite)");
}

TEST_F(DurchstTest, MinimumStirrupCountIsInStirrupsOfTheGivenLegs) {
    const DQM p = innenstuetze(0.3, 0.25);
    const DQM_LAST L = last(700.0);
    DQM_OPTION o = bewehrung(0.001);
    for (int legs : {2, 4}) {
        o.Schnitte = legs;
        DQM_ERGEBNIS_NEU r[2];
        ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
        const DQM_SCHNITT& q = r[0].Reihe[0];
        const int beine = static_cast<int>(std::ceil(q.u / (1.5 * 0.25) - 1e-9));
        EXPECT_EQ(q.nMin, (beine + legs - 1) / legs) << legs;
        EXPECT_GE(q.n * legs, beine);
    }
}

TEST_F(DurchstTest, PolygonalLoadAreaHasAnArea) {
    DQM p = platte();
    p.xLast = {-0.2, 0.2, 0.2, -0.2};
    p.yLast = {-0.2, -0.2, 0.2, 0.2};
    setzeLf(0.4, 0.4, 5);
    const double A = FlaecheRundschnitt(0, &p, 0.6);
    // The arcs are polygons of six chords: a little below the exact area.
    const double exakt = 0.16 + 1.2 * 0.8 + std::numbers::pi * 0.36;
    EXPECT_GT(A, 0.97 * exakt);
    EXPECT_LT(A, exakt);
}

// The part of a critical perimeter that lies on a footing.  Square load area c = 1.10 m, section at
// s = 1.5*0.745 = 1.1175 m: its length round the whole is 4*1.10 + 2*pi*1.1175 = 11.4215 m.
//  - a footing 6.0 m wide holds it all;
//  - a square footing of 2.80 m (edges 0.85 m from the load area) holds of it only the middles of
//    the four corner arcs, between the angles acos(0.85/1.1175) = 0.706519 and asin(0.85/1.1175)
//    = 0.864277: 4*1.1175*0.157758 = 0.705181 m;
//  - one edge at 0.85 m, the others far: the straight side 1.10 m towards it and the outer
//    0.706519 rad of each of its two arcs fall off: 11.421459 - 1.10 - 2*1.1175*0.706519 = 8.742389 m.
TEST_F(DurchstTest, PerimeterOnTheFootingDropsWhatLiesBeyondItsEdges) {
    const struct {
        const char* name;
        double x0, x1, y0, y1;
        double u;
    } faelle[] = {{"ganz", -3.0, 3.0, -3.0, 3.0, 4.4 + 2.0 * std::numbers::pi * 1.1175},
                  {"Ecken", -1.40, 1.40, -1.40, 1.40, 0.705181},
                  {"eine Seite", -1.40, 3.0, -3.0, 3.0, 8.742389}};
    DQM p;
    p.Plattenart = 2;
    setzeLf(1.10, 1.10, 0, 1e100, 1e100, 0.745);
    DQM_SCHNITT s;
    const double voll = RundschnittDIN1045neu(0, &p, nullptr, 0.745, 1.1175, 1, &s);
    EXPECT_NEAR(voll, 11.4215, 1e-4);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const double x[4] = {f.x0, f.x1, f.x1, f.x0}, y[4] = {f.y0, f.y0, f.y1, f.y1};
        EXPECT_NEAR(LaengeRundschnittImPolygon(s, 0.0, 0.0, 4, x, y), f.u, 1e-5);
        // The load area's centre elsewhere moves the section with it.
        const double xv[4] = {f.x0 + 2.0, f.x1 + 2.0, f.x1 + 2.0, f.x0 + 2.0};
        EXPECT_NEAR(LaengeRundschnittImPolygon(s, 2.0, 0.0, 4, xv, y), f.u, 1e-5);
    }
}

// The compact footing of 2.80 m under the load area of 1.10 m (d_m = 0.745 m, a_R = 0.85 m < 3 d_m):
// the critical perimeter at 1.5 d_m = 1.1175 m leaves the footing at all four edges; run straight
// to them (DIN 1045-1, Bild 39) nothing of it is left on the footing (u_crit = 0), and the increase
// k = max(u_crit/u_crit,red, 1.2) stays at 1.2 (u_crit,red at min(0.5*0.85, 0.745) = 0.425 m:
// 4.4 + 2*pi*0.425 = 7.070 m).
TEST_F(DurchstTest, CompactFootingTakesThePerimeterOnTheFooting) {
    const DQM q = fundament(2.80, 1.10, 0.80, 0.745);
    const DQM_LAST L = last(2000.0);
    DQM_OPTION o = bewehrung(0.002);
    o.KompaktRegel = 1;
    o.RedAbstandRegel = 1;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&q, &L, &o, r), 0);
    ASSERT_NE(r[0].Kompakt, 0);
    EXPECT_NEAR(r[0].Schnitt[0].u, 11.4215, 1e-4);
    EXPECT_NEAR(r[0].Schnitt[0].uFundament, 0.0, 1e-9);
    EXPECT_EQ(r[0].Schnitt[0].FundamentRand, 4);
    EXPECT_NEAR(r[0].Schnitt[2].u, 4.4 + 2.0 * std::numbers::pi * 0.425, 1e-4);
    EXPECT_DOUBLE_EQ(r[0].k, 1.2);
    // A footing wide enough keeps the whole perimeter: 3*0.745 = 2.235 > a_R = 1.40 m > 1.1175 m.
    const DQM weit = fundament(3.90, 1.10, 0.80, 0.745);
    ASSERT_EQ(DurchstanzenDIN1045neu(&weit, &L, &o, r), 0);
    ASSERT_NE(r[0].Kompakt, 0);
    EXPECT_DOUBLE_EQ(r[0].Schnitt[0].uFundament, -1.0);
    EXPECT_NEAR(r[0].k, std::max(11.4215 / r[0].Schnitt[2].u, 1.2), 1e-4);
}

// DIN 1045-1, 10.5.2 (Bild 39): where the critical perimeter leaves the footing at a free edge it
// runs straight to that edge, at right angles to it, and nothing along the edge counts.  Square
// column c = 0.40 m, section at s = 1.5*0.55 = 0.825 m; its closed length 1.6 + 2*pi*0.825.
//  - left edge 0.675 m from the column face (the others beyond s): the top and bottom sides run on
//    to the edge, 0.675 m each; the left side and both left arcs drop:
//    u = 3*0.40 + pi*0.825 + 2*0.675 = 1.2 + 2.591814 + 1.35 = 5.141814 m
//    (the ring cut at the edge kept 2*0.825*asin(0.675/0.825) = 1.581099 m of the left arcs in
//    place of the 1.35 m: 5.372913 m);
//  - a corner, left 0.675 m and bottom 0.50 m: top and right sides, the top-right arc, the top side
//    on to the left edge and the right side down to the bottom edge; the bottom-left arc between
//    the two edges drops: u = 2*0.40 + pi*0.825/2 + 0.675 + 0.50 = 3.270907 m;
//  - left 0.675 m and right 0.50 m: top and bottom sides, each run on to both edges:
//    u = 2*(0.40 + 0.675 + 0.50) = 3.15 m;
//  - every edge nearer than s: nothing is left, u = 0;
//  - a circular column D = 0.40 m (ring radius R = 1.025 m), left edge 0.675 m from its face: the
//    right half circle pi*1.025 and two straight pieces from the top and bottom of the ring to the
//    edge, 0.20 + 0.675 m each: u = 3.220132 + 1.75 = 4.970133 m.
TEST_F(DurchstTest, PerimeterRunsStraightToTheFreeEdgesOfTheFooting) {
    const struct {
        const char* name;
        int art;
        double x0, x1, y0, y1;  // the footing about the column's centre
        double u;
        int raender;  // free edges
    } faelle[] = {
        {"Rand links", 0, -0.875, 3.0, -3.0, 3.0, 1.2 + std::numbers::pi * 0.825 + 1.35, 1},
        {"Ecke", 0, -0.875, 3.0, -0.70, 3.0, 0.8 + std::numbers::pi * 0.825 / 2.0 + 1.175, 2},
        {"zwei Raender", 0, -0.875, 0.70, -3.0, 3.0, 3.15, 2},
        {"alle Raender", 0, -0.875, 0.70, -0.70, 0.70, 0.0, 4},
        {"Kreis", 1, -0.875, 3.0, -3.0, 3.0, std::numbers::pi * 1.025 + 1.75, 1},
    };
    DQM p;
    p.Plattenart = 2;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        setzeLf(0.40, 0.40, f.art, 1e100, 1e100, 0.55);
        DQM_SCHNITT s;
        RundschnittDIN1045neu(0, &p, nullptr, 0.55, 0.825, 1, &s);
        const double x[4] = {f.x0, f.x1, f.x1, f.x0}, y[4] = {f.y0, f.y0, f.y1, f.y1};
        int zumRand = -1;
        EXPECT_NEAR(LaengeRundschnittAmFreienRand(s, 0.0, 0.0, 4, x, y, &zumRand), f.u, 1e-5);
        EXPECT_EQ(zumRand, f.raender);
        // The column elsewhere in the footing's frame moves the outline with it.
        const double xv[4] = {f.x0 + 2.0, f.x1 + 2.0, f.x1 + 2.0, f.x0 + 2.0};
        const double yv[4] = {f.y0 - 1.0, f.y0 - 1.0, f.y1 - 1.0, f.y1 - 1.0};
        EXPECT_NEAR(LaengeRundschnittAmFreienRand(s, 2.0, -1.0, 4, xv, yv, nullptr), f.u, 1e-5);
        // The chain drawn is the one counted: its pieces that count add up to u.
        DQM_SCHNITT kette;
        ASSERT_TRUE(RundschnittAmFreienRandKette(s, 2.0, -1.0, 4, xv, yv, &kette));
        EXPECT_NEAR(LaengeRundschnitt(kette.nSeg, kette.SegArt.data(), kette.SegAnf.data(), kette.SegEnd.data(),
                                      kette.SegMitte.data(), 0, nullptr, nullptr),
                    f.u, 1e-5);
    }
    // An outline without edges along the column's sides (a square turned by 45 degrees) keeps the
    // part of the ring on it.
    setzeLf(0.40, 0.40, 0, 1e100, 1e100, 0.55);
    DQM_SCHNITT s;
    RundschnittDIN1045neu(0, &p, nullptr, 0.55, 0.825, 1, &s);
    const double xr[4] = {0.0, 1.3, 0.0, -1.3}, yr[4] = {-1.3, 0.0, 1.3, 0.0};
    int zumRand = -1;
    EXPECT_DOUBLE_EQ(LaengeRundschnittAmFreienRand(s, 0.0, 0.0, 4, xr, yr, &zumRand),
                     LaengeRundschnittImPolygon(s, 0.0, 0.0, 4, xr, yr));
    EXPECT_EQ(zumRand, 0);
    DQM_SCHNITT kette;
    EXPECT_FALSE(RundschnittAmFreienRandKette(s, 0.0, 0.0, 4, xr, yr, &kette));
}

// A compact footing with its column 0.675 m from one edge: column 0.40 x 0.40 m, d_m = 0.55 m,
// footing from 0.675 m left of the column face to 2.0 m right of it and 1.40 m on either side
// (a_R,min = 0.675 < 3 d_m = 1.65 m: compact; > d_m: checked).  The critical perimeter at
// 1.5 d_m = 0.825 m runs straight to the left edge (above): u_crit = 5.141814 m.  u_crit,red at
// a_crit,red = min(0.5*0.675, 0.55) = 0.3375 m: 1.6 + 2*pi*0.3375 = 3.720575 m; so
// k = max(5.141814/3.720575, 1.2) = 1.381994 (the ring cut at the edge gave 5.372913/3.720575 =
// 1.444108, 4.5 % too much resistance).
TEST_F(DurchstTest, CompactFootingWithItsColumnNearAnEdge) {
    DQM q = fundament(3.0, 0.40, 0.60, 0.55);
    const double x0 = -0.2 - 0.675, x1 = 0.2 + 2.0;
    q.xFundament = {x0, x1, x1, x0};
    q.yFundament = {-1.6, -1.6, 1.6, 1.6};
    q.aRmin = 0.675;
    q.aRmax = 2.0;
    const DQM_LAST L = last(800.0);
    DQM_OPTION o = bewehrung(0.002);
    o.KompaktRegel = 1;
    o.RedAbstandRegel = 1;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&q, &L, &o, r), 0);
    ASSERT_NE(r[0].Kompakt, 0);
    EXPECT_NEAR(r[0].Schnitt[0].s, 0.825, 1e-9);
    EXPECT_NEAR(r[0].Schnitt[0].uFundament, 5.141814, 1e-5);
    EXPECT_EQ(r[0].Schnitt[0].FundamentRand, 1);
    EXPECT_NEAR(r[0].Schnitt[2].u, 3.720575, 1e-5);
    EXPECT_NEAR(r[0].k, 1.381994, 1e-5);
}

}  // namespace

// A corner column of a flat slab after DIN 1045-1 (2008), worked by hand: 0.4 m square, both free
// edges 0.2 m off, d_m = 0.25 m, C30/37 (gamma_c = 1.5), a_s = 10 cm²/m each way, V_Ed = 150 kN,
// beta by the fixed values: corner 1.5 (10.5.3 (4)).
//   s_crit = 1.5·0.25 = 0.375 m; both edges lie within 3 d: the perimeter runs straight to them
//   (10.5.2 (5), Bild 39): u = (0.4 + 0.2) + pi/2·0.375 + (0.4 + 0.2) = 1.789049 m, shorter than
//   the closed 1.6 + 2 pi·0.375 = 3.956194 m.
//   kappa = 1 + sqrt(200/250) = 1.894427, rho_l = 0.001/0.25 = 0.004,
//   v_Rd,ct = 0.21/1.5·1.894427·(100·0.004·30)^(1/3)·0.25 = 0.14·1.894427·2.289428·0.25 MN/m
//           = 151.80 kN/m;
//   v_Ed = 1.5·150/1.789049 = 125.77 kN/m; the ratio of the values to 0.1 kN/m: 151.8/125.8 = 1.2067,
//   no punching reinforcement.
TEST_F(DurchstTest, SlabCornerColumnWorkedByHand) {
    DQM p = innenstuetze(0.3, 0.25);
    p.Lage[0] = 3;
    p.rx[0] = p.ry[0] = 0.2;
    DQM_OPTION o = bewehrung(0.001);
    o.BetaMethode = 1;
    const DQM_LAST L = last(150.0);
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    EXPECT_EQ(r[0].Schnitt[0].Klasse, 3);
    EXPECT_NEAR(r[0].Schnitt[0].u, 1.789049, 5e-7);
    EXPECT_NEAR(r[0].Schnitt[0].kappaCal, 1.894427, 5e-7);
    EXPECT_NEAR(r[0].rhoL, 0.004, 1e-12);
    EXPECT_NEAR(r[0].vRdct, 151.80, 0.005);
    EXPECT_NEAR(r[0].Schnitt[0].vEd, 125.77, 0.005);
    EXPECT_NEAR(r[0].Verhaeltnis, 1.2067, 5e-5);
    EXPECT_EQ(r[0].Status, 0);
}

// Hand check after DIN 1045-1, 10.5 (interior column 0.4 m x 0.4 m, d = 0.25 m, C30/37,
// BSt 500, a_s = 10 cm^2/m both ways, V_Ed = 800 kN, beta = 1.05 after Bild 44):
//   u_crit = 2*(0.4 + 0.4) + 2*pi*1.5*0.25 = 3.9562 m, v_Ed = 1.05*800/3.9562 = 212.33 kN/m
//   rho_l = sqrt(0.004*0.004) = 0.004, kappa = 1 + sqrt(200/250) = 1.8944
//   v_Rd,ct (Gl. 105) = 0.21/1.5*1.8944*(100*0.004*30)^(1/3)*0.25 = 0.15180 MN/m = 151.80 kN/m
//   rho_l,req = ((0.21233/0.25)/(0.14*1.8944))^3/(100*30) = 0.010946 (below 0.5*f_cd/f_yd = 0.01955)
//   Delta a_s = (0.010946 - 0.004)*0.25 = 17.36 cm^2/m
// (0.21/gamma_c of 2008 and 0.14 of 2001 agree for gamma_c = 1.5.)
TEST_F(DurchstTest, LongitudinalIncreaseOfAnInteriorColumnWorkedByHand) {
    const DQM p = innenstuetze(0.3, 0.25);
    const DQM_LAST L = last(800.0);
    DQM_OPTION o = bewehrung(0.001);
    o.LaengsOption = 1;
    o.BetaMethode = 1;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    EXPECT_NEAR(r[0].beta, 1.05, 1e-9);
    EXPECT_NEAR(r[0].Schnitt[0].u, 3.9562, 5e-4);
    EXPECT_NEAR(r[0].Schnitt[0].vEd, 212.33, 0.01);
    EXPECT_NEAR(r[0].rhoL, 0.004, 1e-9);
    EXPECT_NEAR(r[0].Schnitt[0].kappa, 1.8944, 1e-4);
    EXPECT_NEAR(r[0].vRdct, 151.80, 0.01);
    EXPECT_EQ(r[0].Status, 1);
    EXPECT_NEAR(r[0].rhoLerf, 0.010946, 1e-6);
    EXPECT_NEAR(r[0].dAs * 1e4, 17.36, 0.01);
}

// A load just above v_Rd,ct needs punching reinforcement, and the check designs it (DIN 1045-1,
// 10.5.4: v_Ed <= v_Rd,ct).  Interior column 0.40 m in a slab, d_m = 0.50 m, rho_l = 0.0025/0.50 =
// 0.5 %, C30/37: kappa = 1 + sqrt(200/500) = 1.6325, v_Rd,ct = 0.14 * 1.6325 * (100 * 0.005 *
// 30)^(1/3) * 0.50 = 0.28182 MN/m = 281.8 kN/m; u_crit = 4 * 0.40 + 2 pi * 0.75 = 6.3124 m.
//  - V_Ed = 1750 kN: v_Ed = 277.2 kN/m, 281.8/277.2 = 1.017: no reinforcement;
//  - V_Ed = 1780.1 kN: v_Ed = 282.0 kN/m, 281.8/282.0 = 0.9993: stirrup rows, the first at
//    0.5 d = 0.25 m (the ratio rounded to 1.00 once left the rows undesigned under the verdict
//    "Durchstanzbewehrung erforderlich"); the failing ratio is rounded down to 0.99, not listed
//    as 1.00;
//  - V_Ed = 1790 kN: v_Ed = 283.6 kN/m, 0.994: stirrup rows.
TEST_F(DurchstTest, ALoadJustAboveTheResistanceGetsItsStirrupRows) {
    const DQM p = innenstuetze(0.6, 0.5);
    const struct {
        double VEd, verhaeltnis;
        int status;
    } faelle[] = {{1750.0, 281.8 / 277.2, 0}, {1780.1, 0.99, 2}, {1790.0, 281.8 / 283.6, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.VEd);
        const DQM_LAST L = last(f.VEd);
        const DQM_OPTION o = bewehrung(0.0025);
        DQM_ERGEBNIS_NEU r[2];
        ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
        EXPECT_NEAR(r[0].vRdct, 281.82, 0.005);
        EXPECT_NEAR(r[0].Verhaeltnis, f.verhaeltnis, 1e-9);
        EXPECT_EQ(r[0].Status, f.status);
        if (f.status == 0) {
            EXPECT_EQ(r[0].nReihen, 0);
            continue;
        }
        ASSERT_GE(r[0].nReihen, 1);
        EXPECT_NEAR(r[0].Reihe[0].s, 0.25, 1e-12);
        EXPECT_GT(r[0].SummeAsw, 0.0);
        EXPECT_GT(r[0].Aussen.u, 0.0);
    }
}

// Whether the plate carries the load without a measure, and whether more longitudinal bars are
// the measure, is decided on v_Ed <= v_Rd,ct as computed (DIN 1045-1, 10.5.4 (1)), not on the values
// rounded to 0.1 kN/m that the ratio is printed from.  The interior column of the test above
// (d_m = 0.50 m, rho_l = 0.005, C30/37, u_crit = 6.31239 m, v_Rd,ct = 281.819 kN/m), the
// longitudinal option on:
//  - V_Ed = 1778.50 kN: v_Ed = 1778.50/6.31239 = 281.748 kN/m <= 281.819: holds without a
//    measure (status 0);
//  - V_Ed = 1779.08 kN: v_Ed = 281.839 kN/m, printed 281.8/281.8 = 1.00, but v_Ed > v_Rd,ct by
//    0.020 kN/m: rho_l,erf = 0.005*(281.839/281.819)^3 = 0.0050011, Delta a_s = 0.0000011*0.50 m =
//    0.0055 cm2/m (the rounded ratio once passed it without one);
//  - V_Ed = 1779.78 kN: v_Ed = 281.950 kN/m, 281.8/282.0 = 0.9993: rho_l,erf = 0.005*(281.950/
//    281.819)^3 = 0.0050070, Delta a_s = 0.0000070*0.50 m = 0.035 cm2/m (rho_l,erf - rho_l rounded
//    to 4 decimals is 0, and the row once fell through to stirrups, status 2).
// The ratio listed is that of the rounded values, 281.8/281.7 = 1.0004 for the first, which holds;
// the two that fail would print 1.00 (281.8/281.8 = 1.0000 and 0.9993) and are listed as 0.99.
TEST_F(DurchstTest, ARatioJustBelowOneTakesItsSmallLongitudinalIncrease) {
    const DQM p = innenstuetze(0.6, 0.5);
    const struct {
        double VEd, vEd;
        int status;
        double dAsCm2, verh;
    } faelle[] = {{1778.50, 281.748, 0, 0.0, 281.8 / 281.7},
                  {1779.08, 281.839, 1, 0.0055, 0.99},
                  {1779.78, 281.950, 1, 0.035, 0.99}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.VEd);
        const DQM_LAST L = last(f.VEd);
        DQM_OPTION o = bewehrung(0.0025);
        o.LaengsOption = 1;
        DQM_ERGEBNIS_NEU r[2];
        ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
        EXPECT_NEAR(r[0].vRdct, 281.819, 0.0005);
        EXPECT_NEAR(r[0].Schnitt[0].vEd, f.vEd, 0.0005);
        EXPECT_EQ(r[0].Status, f.status);
        EXPECT_NEAR(r[0].Verhaeltnis, f.verh, 1e-9);
        if (f.status == 0) {
            EXPECT_EQ(r[0].dAs, 0.0);
            continue;
        }
        EXPECT_NEAR(r[0].rhoLerf, 0.005 * std::pow(f.vEd / 281.819, 3), 5e-8);
        EXPECT_NEAR(r[0].dAs * 1e4, f.dAsCm2, 0.0005);
    }
}

// A compact footing (DAfStb Heft 525 to DIN 1045-1, 10.5): footing 2.00 m, column 0.40 m, d_m =
// 0.50 m, a_R = 0.80 m < 3 d_m, V_Ed = 1200 kN centric, sigma_m = 1200/4 = 300 kN/m2, rho_l = 0.5 %
// (v_Rd,ct = 281.82 kN/m), u_crit = 1.6 + 2 pi 0.75 = 6.3124 m.  The section at a_crit,red:
//  - rule 0, a = d_m = 0.50 m: A_crit = 0.16 + 2*0.5*0.8 + pi*0.25 = 1.7454 m2, q = A_crit/A_F =
//    0.43635, kappa = 1 - 1.25 (q - 0.4) = 0.95456, V_Ed,cal = 1200 - 0.95456*300*1.7454 =
//    700.17 kN, u = 1.6 + pi = 4.7416 m, v_Ed = 147.67 kN/m, k = 6.3124/4.7416 = 1.3313,
//    ratio = round(1.3313*281.82)/round(147.67) = 375.2/147.7 = 2.5403;
//  - rule 1, a = min(0.5*0.80, 0.50) = 0.40 m: A_crit = 0.16 + 0.64 + pi*0.16 = 1.3027 m2,
//    q = 0.3257 <= 0.4: kappa = 1.0, V_Ed,cal = 1200 - 300*1.3027 = 809.20 kN, u = 1.6 + 0.8 pi =
//    4.1133 m, v_Ed = 196.73 kN/m, k = 1.5346, ratio = 432.5/196.7 = 2.1988.
TEST_F(DurchstTest, CompactFootingDeductsTheSoilPressureByTheAreaRatio) {
    const struct {
        int regel;
        double kappa, VEdcal, u, vEd, k, verhaeltnis;
    } faelle[] = {{0, 0.95456, 700.17, 4.7416, 147.67, 1.3313, 375.2 / 147.7},
                  {1, 1.0, 809.20, 4.1133, 196.73, 1.5346, 432.5 / 196.7}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.regel);
        const DQM p = fundament(2.0, 0.4, 0.6, 0.5);
        const DQM_LAST L = last(1200.0);
        DQM_OPTION o = bewehrung(0.005 * 1.9 * 0.5);
        o.KompaktRegel = 1;
        o.RedAbstandRegel = f.regel;
        DQM_ERGEBNIS_NEU r[2];
        ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
        ASSERT_NE(r[0].Kompakt, 0);
        EXPECT_NEAR(r[0].sigmam, 300.0, 1e-6);
        EXPECT_NEAR(r[0].kappaBoden, f.kappa, 5e-6);
        EXPECT_NEAR(r[0].VEdcal, f.VEdcal, 0.005);
        EXPECT_NEAR(r[0].Schnitt[2].u, f.u, 5e-5);
        EXPECT_NEAR(r[0].Schnitt[2].vEd, f.vEd, 0.005);
        EXPECT_NEAR(r[0].k, f.k, 5e-5);
        EXPECT_NEAR(r[0].Verhaeltnis, f.verhaeltnis, 1e-9);
        EXPECT_EQ(r[0].Status, 0);
    }
}

// A circular column D = 0.50 m in the middle of a 4.00 m footing, d_m = 0.60 m, V_Ed = 2000 kN
// (DIN 1045-1, 10.5): u_crit = pi (0.50 + 3*0.60) = 7.2257 m, A_crit = pi*1.15^2 = 4.1548 m2,
// sigma_m = 2000/16 = 125 kN/m2, V_Ed,cal = 2000 - 0.5*125*4.1548 = 1740.33 kN, v_Ed = 240.85
// kN/m; b_crit = 0.50 + 2*0.90 = 2.30 m, rho_l = 0.4 %, kappa = 1 + (200/600)^0.5 = 1.5774,
// v_Rd,ct = 0.14*1.5774*(100*0.004*30)^(1/3)*0.60 = 0.30334 MN/m; ratio 303.3/240.9 = 1.2590.
TEST_F(DurchstTest, CircularColumnOnAFootingWorkedByHand) {
    DQM p = fundament(4.0, 0.5, 0.7, 0.6);
    p.Art[0] = 1;
    p.xLast.assign(32, 0.0);
    p.yLast.assign(32, 0.0);
    KreisPolygon(0.25, 0.0, 0.0, 32, p.xLast.data(), p.yLast.data());
    const DQM_LAST L = last(2000.0);
    const DQM_OPTION o = bewehrung(0.004 * 2.3 * 0.6);
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    EXPECT_NEAR(r[0].Schnitt[0].u, std::numbers::pi * 2.3, 1e-9);
    EXPECT_NEAR(r[0].Acrit, std::numbers::pi * 1.15 * 1.15, 1e-9);
    EXPECT_NEAR(r[0].sigmam, 125.0, 1e-6);
    EXPECT_NEAR(r[0].VEdcal, 1740.33, 0.005);
    EXPECT_NEAR(r[0].Schnitt[0].vEd, 240.85, 0.005);
    EXPECT_NEAR(r[0].rhoL, 0.004, 1e-9);
    EXPECT_NEAR(r[0].vRdct, 303.34, 0.005);
    EXPECT_NEAR(r[0].Verhaeltnis, 303.3 / 240.9, 1e-9);
    EXPECT_EQ(r[0].Status, 0);
}

// An elongated column 0.90 x 0.30 m (a/b = 3 > 2) in the middle of a 4.00 m footing, d_m = 0.50 m,
// A_s = 50 cm2 each way, V_Ed = 1500 kN (DIN 1045-1, 10.5.2 (4) and 10.5.4):
//   b_1 = min(0.30, 2.8 d) = 0.30 m, a_1 = min(0.90, 2 b, 5.6 d - b_1) = 0.60 m,
//   u_crit = 2 (0.60 + 0.30) + 2 pi 0.75 = 6.5124 m (the full ring 7.1124 m);
//   A_crit = 0.27 + 1.5 (0.90 + 0.30) + pi 0.5625 = 3.8372 m2, sigma_m = 1500/16 = 93.75 kN/m2,
//   V_Ed,cal = 1500 - 0.5 * 93.75 * 3.8372 = 1320.13 kN, v_Ed = 202.71 kN/m;
//   rho_x = 0.005/(1.80 * 0.50) = 0.005556, rho_y = 0.005/(2.40 * 0.50) = 0.004167,
//   rho_l = (rho_x rho_y)^0.5 = 0.0048113, v_Rd,ct = 0.14 * 1.6325 * (100 * 0.0048113 * 30)^(1/3)
//   * 0.50 = 0.27823 MN/m; ratio 278.2/202.7 = 1.3725.
TEST_F(DurchstTest, ElongatedColumnOnAFootingWorkedByHand) {
    DQM p = fundament(4.0, 0.9, 0.6, 0.5);
    p.a[0] = 0.9;
    p.b[0] = 0.3;
    p.xLast = {-0.45, 0.45, 0.45, -0.45};
    p.yLast = {-0.15, -0.15, 0.15, 0.15};
    p.aRmin = 1.55;
    p.aRmax = 1.85;
    const DQM_LAST L = last(1500.0);
    const DQM_OPTION o = bewehrung(0.005);
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    EXPECT_NEAR(r[0].Schnitt[0].a1, 0.60, 1e-12);
    EXPECT_NEAR(r[0].Schnitt[0].b1, 0.30, 1e-12);
    EXPECT_NEAR(r[0].Schnitt[0].u, 1.8 + 1.5 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(r[0].Schnitt[1].u, 2.4 + 1.5 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(r[0].Acrit, 2.07 + 0.5625 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(r[0].VEdcal, 1320.13, 0.005);
    EXPECT_NEAR(r[0].Schnitt[0].vEd, 202.71, 0.005);
    EXPECT_NEAR(r[0].rhoL, 0.0048113, 5e-8);
    EXPECT_NEAR(r[0].vRdct, 278.23, 0.005);
    EXPECT_NEAR(r[0].Verhaeltnis, 278.2 / 202.7, 1e-9);
    EXPECT_EQ(r[0].Status, 0);
}
