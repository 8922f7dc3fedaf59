#include "durchst/durchstzav.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog/imsg.h"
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
    DQM_LAST L;
    L.VEd[0] = 500.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.0004;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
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

}  // namespace
