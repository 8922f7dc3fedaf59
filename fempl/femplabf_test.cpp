// Result queries on a plate from a solver run with written result blocks: contact area, equal
// maxima, equivalent stress, the steel stress check, smoothing and mesh coordinates.
#include "fempl/femplabf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "fempl/femplber.h"
#include "fempl/femplerg.h"
#include "fempl/femplio.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

void le_schreiben(const std::string& name, const std::vector<double>& v) {
    std::string b;
    for (const double d : v) {
        uint64_t bits;
        std::memcpy(&bits, &d, 8);
        for (int k = 0; k < 8; ++k) b += static_cast<char>((bits >> (8 * k)) & 0xff);
    }
    talp::test::writeFile(name, b);
}

// A 10 x 10 mesh of a plate 40 x 40 x 2 from a solver run; the tests then write the result
// blocks they need.
class FemPlAbfrage : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        pfad = dir.file("Fussplatte");
        SetComponentPath(pfad.c_str());
        InitFemPlModell(&modell, 2, 2, 1);
        modell.Lx = modell.Ly = 40.0;
        modell.t = 2.0;
        modell.E = 21000.0;
        modell.nx = modell.ny = 10;
        modell.Bettungsmodul = 1.0;
        modell.KnotenX = {10, 30};
        modell.KnotenY = {20, 20};
        modell.KnotenJ = {1};
        modell.AnkerX = {5, 35};
        modell.AnkerY = {5, 35};
        InitFemPlLinienlasten(&lasten, 1);
        lasten.Kollektiv = 1;
        ASSERT_EQ(FemPlBerechnen(-1, &modell, &lasten, -1, 0.0f), 0);
        ele.assign(1000, 0.0);
        kne.assign(121 * 6, 0.0);
        for (int e = 0; e < 100; ++e) {
            ele[10 * e] = 2.0 + 4.0 * (e / 10);
            ele[10 * e + 1] = 2.0 + 4.0 * (e % 10);
        }
    }
    void TearDown() override {
        FreeFemPlModell(&modell);
        FreshState::TearDown();
    }
    // Element value v (0 x, 1 y, 2 m1, 3 q1, 4 sb, 5 mx, 6 my, 7 mxy, 8 qx, 9 qy).
    void setze(int e, int v, double w) { ele[static_cast<size_t>(10 * e + v)] = w; }
    void schreiben(const std::vector<double>& anker = {-3.0, 0.0}) {
        le_schreiben(pfad + ".ele", ele);
        le_schreiben(pfad + ".kne", kne);
        le_schreiben(pfad + ".ane", anker);
        FemPlErgebnisseNeu();
    }
    TempDir dir;
    std::string pfad;
    FemPlModell modell;
    FemPlLinienlasten lasten;
    std::vector<double> ele, kne;
};

TEST_F(FemPlAbfrage, Druckflaeche) {
    for (int e = 0; e < 100; ++e) setze(e, 4, e < 50 ? 0.02 : (e < 60 ? 1e-6 : -0.001));
    schreiben();
    double kraft = -1;
    EXPECT_DOUBLE_EQ(FemPlDruckflaeche(0, &kraft), 50 * 16.0);
    EXPECT_NEAR(kraft, 16.0 * (50 * 0.02 + 10 * 1e-6 - 40 * 0.001), 1e-12);
    EXPECT_DOUBLE_EQ(FemPlPressungsflaecheUeber(0, 0.01, &kraft), 50 * 16.0);
    EXPECT_DOUBLE_EQ(FemPlPressungsflaecheUeber(0, 0.02, &kraft), 0.0);
    EXPECT_EQ(kraft, 0.0);
    // No positive pressure: area and force 0.
    for (int e = 0; e < 100; ++e) setze(e, 4, 0.0);
    schreiben();
    EXPECT_DOUBLE_EQ(FemPlDruckflaeche(0, &kraft), 0.0);
    EXPECT_EQ(kraft, 0.0);
    EXPECT_EQ(FemPlDruckflaeche(3, &kraft), -1.0);
}

TEST_F(FemPlAbfrage, GleicheMaximaErstesElement) {
    for (const int e : {17, 42, 88}) setze(e, 4, 0.05);
    setze(5, 4, 0.01);
    schreiben({-3.0, -7.0});
    EXPECT_EQ(FemPlMaxPressungElement(0).index, 17);
    EXPECT_EQ(FemPlMinPressungElement(0).index, 0);
    EXPECT_EQ(FemPlMinAnkerkraft(0).kraft, -7.0);
    EXPECT_EQ(FemPlMittlereAnkerkraft(0), -5.0);
    EXPECT_EQ(FemPlAnkerErgebnis(0, 1).kraft, -7.0);
    EXPECT_EQ(FemPlAnkerErgebnis(0, 2).index, -1);
}

TEST_F(FemPlAbfrage, Vergleichsspannung) {
    setze(3, 5, 10.0);  // mx only: 4 m / t²
    setze(4, 8, 1.0);   // qx only: sqrt(3) qx / t
    schreiben();
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    EXPECT_DOUBLE_EQ(FemPlVergleichsspannung(3, false), 10.0);
    EXPECT_NEAR(FemPlVergleichsspannung(4, false), std::sqrt(3.0) * 0.5, 1e-12);
    double sv = 0, r = 0;
    EXPECT_EQ(FemPlMaxVergleichsspannungElement(0, 5.0, &sv, &r).index, 3);
    EXPECT_DOUBLE_EQ(sv, 10.0);
    EXPECT_DOUBLE_EQ(r, 2.0);
    // An admissible stress of 0 is no ratio; the largest stress still governs.
    EXPECT_EQ(FemPlMaxVergleichsspannungElement(0, 0.0, &sv, &r).index, 3);
    EXPECT_EQ(r, 1e100);
}

TEST_F(FemPlAbfrage, Stahlspannungsnachweis) {
    setze(7, 5, 10.0);  // m_1 = 10 kNm/m on a plate of 20 mm
    setze(9, 5, 10.0);  // the same utilisation: the lower element is reported
    setze(8, 8, 1.0);   // v_1 = 100 kN/m
    schreiben();
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    double s, t, v, u;
    EXPECT_NEAR(FemPlElementSpannungsnachweis(7, 5, 1.1, false, &s, &t, &v, &u), 0.6875, 1e-12);
    EXPECT_NEAR(s, 15.0, 1e-12);
    EXPECT_NEAR(v, 15.0, 1e-12);
    FemPlElementSpannungsnachweis(8, 5, 1.1, false, &s, &t, &v, &u);
    EXPECT_NEAR(t, 0.75, 1e-12);
    EXPECT_NEAR(v, 1.2990381, 1e-6);
    int e = -5;
    EXPECT_EQ(FemPlMaxAusnutzungElement(0, 5, 1.1, &e, &s, &t, &v, &u), 0);
    EXPECT_EQ(e, 7);
    EXPECT_NEAR(u, 0.6875, 1e-12);
    // A partial factor of 0 or an unknown grade is no check, not a pass.
    for (const auto& [grade, gamma] : {std::pair{5, 0.0}, {99, 1.1}}) {
        EXPECT_EQ(FemPlElementSpannungsnachweis(7, grade, gamma, false, &s, &t, &v, &u), -1.0);
        EXPECT_EQ(u, -1.0);
        EXPECT_NEAR(v, 15.0, 1e-12);
        EXPECT_EQ(FemPlMaxAusnutzungElement(0, grade, gamma, &e), 1);
        EXPECT_EQ(e, -1);
    }
}

TEST_F(FemPlAbfrage, GlaettungUndKontaktflaecheRoh) {
    // One element with pressure, its neighbours at 4 cm; smoothing radius 0.5 * 10 = 5 cm.
    setze(44, 4, 0.08);
    setze(44, 2, 8.0);
    modell.Glaetten = 1;
    modell.GlaettungRadiusFaktor = 10.0;
    modell.GlaettungAbfall = 1.0;
    schreiben();
    EXPECT_DOUBLE_EQ(FemPlGlaettungsradius(), 5.0);
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    const double w = std::exp(-16.0 / 25.0);
    EXPECT_NEAR(FemPlGehaltenesElement(44, true)->sb, 0.08 / (1 + 4 * w), 1e-12);
    EXPECT_NEAR(FemPlGehaltenesElement(45, true)->sb, 0.08 * w / (1 + 4 * w), 1e-12);
    EXPECT_EQ(FemPlGehaltenesElement(55, true)->sb, 0.0);  // diagonal at 5.66 cm
    EXPECT_NEAR(FemPlElementErgebnis(0, 44).sb, 0.08 / (1 + 4 * w), 1e-12);
    // The contact area counts the raw pressures.
    double kraft = 0;
    EXPECT_DOUBLE_EQ(FemPlDruckflaeche(0, &kraft), 16.0);
    EXPECT_NEAR(kraft, 16.0 * 0.08, 1e-12);
    // Radius factor so small that no neighbour is reached: every element keeps its values.
    modell.GlaettungRadiusFaktor = 1.0;
    FemPlErgebnisseNeu();
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    EXPECT_EQ(FemPlGehaltenesElement(44, true)->sb, 0.08);
}

TEST_F(FemPlAbfrage, GeglaetteteWerteAuchOhneGlaettungDerAbfragen) {
    // With smoothing off the queries use the raw values; the smoothed values asked for all the
    // same are those a run with smoothing on gives, for this and for the next collective.
    setze(44, 4, 0.08);
    setze(44, 2, 8.0);
    modell.Glaetten = 0;
    modell.GlaettungRadiusFaktor = 10.0;
    schreiben();
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    EXPECT_EQ(FemPlElementErgebnis(0, 44).sb, 0.08);
    const double w = std::exp(-16.0 / 25.0);
    for (int runde = 0; runde < 2; ++runde) {
        FemPlErgebnisseNeu();
        ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
        ASSERT_NE(FemPlGehaltenesElement(45, true), nullptr);
        EXPECT_NEAR(FemPlGehaltenesElement(45, true)->sb, 0.08 * w / (1 + 4 * w), 1e-12);
        EXPECT_EQ(FemPlGehaltenesElement(45, false)->sb, 0.0);
    }
}

TEST_F(FemPlAbfrage, NetzKoordinaten) {
    int n = 0;
    std::vector<double> x = {1, 2, 3}, y;
    EXPECT_EQ(FemPlKnotenKoord(&n, &x, &y, 1), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(x, (std::vector<double>{5, 35}));
    EXPECT_EQ(FemPlKnotenKoord(&n, &x, &y, 2), 0);
    EXPECT_EQ(n, 20);
    EXPECT_EQ(FemPlKnotenKoord(&n, &x, &y, 0), 0);
    EXPECT_EQ(n, 121);
    EXPECT_EQ(y[12], 4.0);
    int ne = 0, npe = 0;
    std::vector<int> tab;
    EXPECT_EQ(FemPlElementKnoten(&ne, &npe, &tab), 0);
    EXPECT_EQ(ne, 100);
    EXPECT_EQ(npe, 4);
    EXPECT_EQ(std::vector<int>(tab.begin() + 4 * 13, tab.begin() + 4 * 14), (std::vector<int>{14, 25, 26, 15}));
}

TEST_F(FemPlAbfrage, ElementMittelpunktUndVerlauf) {
    double x = 0, y = 0;
    EXPECT_EQ(FemPlElementMittelpunkt(13, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 6.0);
    EXPECT_DOUBLE_EQ(y, 14.0);
    EXPECT_EQ(FemPlElementMittelpunkt(100, &x, &y), 1);
    schreiben();
    const auto v = FemPlElementVerlauf(13, 2, false);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].index, 13);
    EXPECT_EQ(v[1].index, -1);
    EXPECT_EQ(v[1].sb, -2e100);
}

}  // namespace
