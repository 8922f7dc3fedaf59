// Evaluations of the registered polygon section: the plane for forces with its fibres, the
// ultimate load factor, planes from edge strains, the required reinforcement, missing sections.
#include "masque/btnpoly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "masque/btnkontext.h"
#include "masque/btnsgr.h"
#include "masque/btntrag.h"
#include "tests/support/testsupport.h"

namespace {

const Spannungsdehnungslinie* linie(const char* n) { return Suche_BTN_Spannungsdehnungslinie(n); }

bool leer(const Querschnittsauswertung& a) {
    for (double v : a.wert)
        if (v != 0.0) return false;
    return a.anzahl_fasern == 0;
}

class Auswertung : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
        const double ys[2] = {0.0, 0.0}, zs[2] = {-0.2, 0.2}, as[2] = {1e-3, 1e-3};
        q = Create_BTN_QuerschnittPolygon(1, 4, y, z, 2, ys, zs, as, linie("B25"), linie("BSt 500 S"));
        Set_BTN_Querschnitt_Aktuell(q, 1, 1);
    }
    void TearDown() override {
        Reset_BTN_Querschnitt_Aktuell();
        Destroy_BTN_Querschnitt(q);
        FreshState::TearDown();
    }
    BTN_Querschnitt* q = nullptr;
};

TEST_F(Auswertung, PlaneForForcesListsTheFibres) {
    const double v[6] = {-300, -60, 0, 0, 0, 0};
    Querschnittsauswertung a;
    EXPECT_EQ(Calc_BTN_Querschnitt_Auswertung(2, v, &a), 1);
    EXPECT_NEAR(a.wert[3], -300, 1e-2);
    EXPECT_NEAR(a.wert[4], -60, 1e-2);
    EXPECT_NEAR(a.wert[5], 0, 1e-2);
    // Four corners and two bars.
    EXPECT_EQ(a.anzahl_fasern, 6);
    EXPECT_EQ(a.fasern_abgeschnitten, 0);
    // The top corners (z = 0.25) are the more compressed ones.
    EXPECT_LT(a.dehnung[2], a.dehnung[0]);
    EXPECT_LT(a.spannung[2], 0.0);
}

TEST_F(Auswertung, ForcesBeyondTheCapacityClearTheResult) {
    BTN_TraglastErgebnis t;
    const double L[3] = {-300, -60, 0};
    ASSERT_EQ(Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &t, 0), 1);
    const double f = 1.3 * t.lambda;
    const double v[6] = {-300 * f, -60 * f, 0, 0, 0, 0};
    Querschnittsauswertung a;
    a.wert[3] = 7.0;
    EXPECT_EQ(Calc_BTN_Querschnitt_Auswertung(2, v, &a), 1);
    EXPECT_TRUE(leer(a));
}

TEST_F(Auswertung, UltimateLoadFactor) {
    const double v[6] = {-300, -60, 0, 0, 0, 0};
    Querschnittsauswertung a;
    Calc_BTN_Querschnitt_Auswertung(3, v, &a);
    BTN_TraglastErgebnis t;
    const double L[3] = {-300, -60, 0};
    Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &t, 0);
    EXPECT_NEAR(a.wert[6], t.lambda, 1e-3 * t.lambda);
    EXPECT_NEAR(a.wert[3], -300, 1.0);
    EXPECT_NEAR(a.wert[4], -60, 0.5);
}

TEST_F(Auswertung, PlaneFromEdgeStrainsAndLeverArm) {
    // 90 degrees: the gradient along z; -3.5 at the lowest concrete fibre, 5 at the highest steel.
    const double v[6] = {90, -3.5, 5, 0, 0, 0};
    Querschnittsauswertung a;
    Calc_BTN_Querschnitt_Auswertung(1, v, &a);
    EXPECT_NEAR(a.wert[8], 90.0, 1e-9);
    EXPECT_NEAR(a.wert[14], -3.5, 1e-9);
    EXPECT_NEAR(a.wert[17], 5.0, 1e-9);
    Querschnittsauswertung h;
    Calc_BTN_Querschnitt_Auswertung(5, v, &h);
    EXPECT_LT(h.wert[3], 0.0);  // compression resultant
    EXPECT_GT(h.wert[9], 0.0);  // lever arm
    EXPECT_LT(h.wert[9], 0.45);
}

TEST_F(Auswertung, RequiredReinforcement) {
    // Safety factor 1; the bounds of the factor from the last two values.
    const double v[6] = {0, -300, 0, 1.0, 0.0, 0.4};
    Querschnittsauswertung a;
    // No bars are marked variable: the factor of the section as it stands.
    Calc_BTN_Querschnitt_Auswertung(4, v, &a);
    BTN_TraglastErgebnis t;
    const double L[3] = {0, -300, 0};
    Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &t, 0);
    EXPECT_NEAR(a.wert[6], t.lambda, 1e-3);
    ASSERT_LT(t.lambda, 1.0);
    // With the tension bar variable the design reaches the factor 1.
    const double an[2] = {1.0, 1.0};
    Set_BTN_Querschnittsgruppe_Zusatz(Get_BTN_Querschnitt_Gruppe(q, 1), an, nullptr);
    Calc_BTN_Querschnitt_Auswertung(4, v, &a);
    EXPECT_GT(a.wert[18], 1.0);
    EXPECT_NEAR(a.wert[6], 1.0, 2e-3);
}

TEST_F(Auswertung, NoRegisteredSection) {
    Reset_BTN_Querschnitt_Aktuell();
    const double v[6] = {-300, -60, 0, 0, 0, 0};
    Querschnittsauswertung a;
    EXPECT_EQ(Calc_BTN_Querschnitt_Auswertung(2, v, &a), 1);
    EXPECT_TRUE(leer(a));
    EXPECT_EQ(Reset_BTN_Querschnitt_Aktuell(), 0);
}

TEST(Fasern, MoreThanTheRecordHoldsAreCountedNotWritten) {
    Reset_BTN_Kontext();
    std::vector<double> y, z;
    for (int i = 0; i < 300; ++i) {
        y.push_back(std::cos(2 * BTN_PI * i / 300));
        z.push_back(std::sin(2 * BTN_PI * i / 300));
    }
    BTN_Querschnitt* q =
        Create_BTN_QuerschnittPolygon(1, 300, y.data(), z.data(), 0, nullptr, nullptr, nullptr, linie("B25"), nullptr);
    auto a = std::make_unique<Querschnittsauswertung[]>(2);
    const BTN_Dehnungsebene e{0.0, -1.0, 0.5};
    EXPECT_EQ(Calc_BTN_Querschnitt_Punkte(q, &e, &a[0]), 1);
    EXPECT_EQ(a[0].anzahl_fasern, BTN_MAX_FASERN);
    EXPECT_EQ(a[0].fasern_abgeschnitten, 300 - BTN_MAX_FASERN);
    // The record behind is untouched.
    for (double v : a[1].spannung) EXPECT_EQ(v, 0.0);
    Destroy_BTN_Querschnitt(q);
}

}  // namespace
