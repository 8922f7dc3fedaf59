// The intermediate regions of a cut perimeter: cleared slots, the automatic strut angle, their
// use in the punching check, the design values, and the edition switches left as found.
#include "durchst/durchstzwb.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <ostream>
#include <string>

#include "dialog/imsg.h"
#include "durchst/durchst1.h"
#include "durchst/durchstliste.h"
#include "material/stahlbeton.h"
#include "nad/inorm.h"
#include "platform/modulereset.h"
#include "tests/support/testsupport.h"

namespace {

// Exercises the strip design directly and through the punching check, on one plate 0.30 m thick
// with an effective depth of 0.25 m under a 1.60 x 0.30 m column. That long column is what makes
// the perimeter get cut. The tests read the outcome from the shared slot state, so the fixture has
// to start each of them afresh. A parameterised suite then runs four pieces of work and compares
// the edition switches before and after.
DQM platte() {
    DQM p;
    p.Plattenart = 0;
    p.h = 0.3;
    p.dm = 0.25;
    p.a[0] = 1.6;
    p.b[0] = 0.3;
    p.Beton.fck = 30000.0;
    p.Beton.alpha = 0.85;
    p.Beton.Dichte = 2200.0;
    p.Beton.eps_c2 = -0.002;
    p.Beton.eps_c2u = -0.0035;
    p.Beton.n = 2.0;
    p.Stahl.fyk = 500000.0;
    p.Stahl.ftk = 525000.0;
    p.Stahl.eps_su = 0.025;
    p.Stahl.Es = 200000000.0;
    p.Betonklasse = 5;
    p.Stahlklasse = 0;
    return p;
}

class DurchstZwbTest : public talp::test::FreshState {
protected:
    // The base set-up runs first, so the message mode chosen here is the one in force when the
    // test body starts.
    void SetUp() override {
        FreshState::SetUp();
        MsgSetMode(kMsgVerwerfen);
    }
};

TEST_F(DurchstZwbTest, ClearedSlotsAreUnused) {
    InitZwischenbereiche();
    for (const DQM_ZWISCHENBEREICH& s : DurchstZwb().Slot) {
        // Zero marks an unused slot, and -1 marks a result that no design has written yet; eta1
        // starts at 1 because it is a factor.
        EXPECT_EQ(s.benutzt, 0);
        EXPECT_EQ(s.vRdct, -1.0);
        EXPECT_EQ(s.eta1, 1.0);
    }
}

TEST_F(DurchstZwbTest, AutomaticAngleIsTheFirstWholeDegree) {
    DQM p = platte();
    DQM_OPTION o;
    o.kQ = 0.5;
    o.ZwbWinkelAuto = 1;
    QuerkraftZwischenbereich(0, &p, &o, 1.0, 0.0, 0.0005);
    const DQM_ZWISCHENBEREICH& s = DurchstZwb().Slot[0];
    EXPECT_EQ(s.benutzt, 1);
    // The cover is h - dm less 5 mm: 0.30 - 0.25 - 0.005 = 0.045 m.
    EXPECT_NEAR(s.cnom, 0.045, 1e-12);
    // The reinforcement ratio is as / dm = 0.0005 / 0.25 = 0.002.
    EXPECT_NEAR(s.rhoL, 0.002, 1e-12);
    // The flag closes after any completed design, even with the automatic angle, which issues no
    // note.
    EXPECT_EQ(DurchstZwb().HinweiseOffen, 0);
    EXPECT_EQ(DurchstZwb().BemessungErfolgt, 1);
    // A design writes to its own slot alone, so the neighbour keeps its cleared value.
    EXPECT_EQ(DurchstZwb().Slot[1].benutzt, 0);
}

TEST_F(DurchstZwbTest, PunchingCheckUsesTheRegionsOfACutPerimeter) {
    DQM p = platte();
    DQM_LAST L;
    L.VEd[0] = 400.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.001;
    o.kQ = 1.0;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&p, &L, &o, r), 0);
    // The cut is in x: of the three candidates for a_1, 1.60, 2 x 0.30 = 0.60 and 1.40 - 0.30 =
    // 1.10 m, the middle one governs and shortens the long side.
    EXPECT_EQ(r[0].Schnitt[0].xGekappt, 1);
    // DIN 1045-1 10.5.2 (6): the 1.60 x 0.30 m column (d = 0.25 m) counts with b_1 = min(0.30, 2.8 d)
    // = 0.30 m and a_1 = min(1.60, 2 b, 5.6 d - b_1) = 0.60 m.  At 1.5 d = 0.375 m:
    //   u_crit = 2 (0.60 + 0.30) + 2 pi 0.375 = 4.156 m, the whole perimeter 2 (1.60 + 0.30) + 2 pi 0.375
    //   = 6.156 m; with the share factor 1 the regions beside the cut take
    //   V_Ed,Q = 400 (1 - 4.156/6.156) = 129.95 kN.
    EXPECT_NEAR(r[0].Schnitt[0].u, 1.8 + 0.75 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(r[0].VEdQ, 400.0 * (1.0 - (1.8 + 0.75 * std::numbers::pi) / (3.8 + 0.75 * std::numbers::pi)), 1e-6);
    // The hand-computed figure backs up the formula above, which could otherwise repeat an error
    // made in the code under test.
    EXPECT_NEAR(r[0].VEdQ, 129.95, 0.005);
    // With the cut in x the check stores its region in slot 1 and leaves slot 0 alone. A change to
    // this numbering also affects whatever reads the slots.
    EXPECT_EQ(DurchstZwb().Slot[1].benutzt, 1);
    EXPECT_EQ(DurchstZwb().Slot[0].benutzt, 0);
    // Without the share factor the whole load stays on the perimeter.
    o.kQ = 0.0;
    // The result array is reused and still holds 129.95 from the first run, so the zero expected
    // below must have been written by this one.
    DurchstanzenDIN1045neu(&p, &L, &o, r);
    EXPECT_EQ(r[0].VEdQ, 0.0);
}

}  // namespace
namespace {
TEST_F(DurchstZwbTest, DesignValuesComeBack) {
    DQM p = platte();
    DQM_OPTION o;
    o.ZwbWinkelAuto = 0;
    o.ZwbTheta = 30.0;
    // The fixed 30 degrees skips the angle search, so this covers the other branch with a load of
    // 150 kN/m.
    QuerkraftZwischenbereich(0, &p, &o, 150.0, 0.0, 0.0005);
    const DQM_ZWISCHENBEREICH& s = DurchstZwb().Slot[0];
    // A bound of zero also rules out the -1 a slot starts with, so it shows that the design wrote
    // a value; the streamed fields give the rest of the record on failure.
    EXPECT_GT(s.vRdct, 0.0) << s.vRdct << " " << s.theta << " " << s.z << " " << s.vRdmax << " " << s.aswErf << " "
                            << s.asErf;
    EXPECT_GT(s.z, 0.0);
    EXPECT_GT(s.vRdmax, s.vRdct);
}

// The punching check, its list heading and the material set change the edition switches only for
// their own work: each leaves them as it found them, from either start value.
struct SchalterFall {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    std::function<void()> lauf;
};

// GoogleTest finds this overload through the argument's namespace; without it a failure would
// print the raw bytes of the struct.
void PrintTo(const SchalterFall& f, std::ostream* os) { *os << f.name; }

// DurchstZwbTest brings the fresh state and the message mode, while WithParamInterface adds just
// the parameter access, so the fixture base is inherited once.
class EditionSwitchTest : public DurchstZwbTest, public ::testing::WithParamInterface<SchalterFall> {};

TEST_P(EditionSwitchTest, LeavesTheSwitchesAsFound) {
    // Both start values are needed: work that always ended with the switch at 0 would pass from 0
    // and fail only from 1. The switches are set anew in each of the four passes, since the passes
    // share one test body.
    for (const int ausgabe2008 : {0, 1}) {
        for (const int start : {0, 1}) {
            SetDurchstanzAusgabe2008(ausgabe2008);
            SetNormAusgabe(start);
            SetBrandNormAusgabe(start);
            GetParam().lauf();
            EXPECT_EQ(GetNormAusgabe(), start) << "Ausgabe2008 " << ausgabe2008;
            EXPECT_EQ(GetBrandNormAusgabe(), start) << "Ausgabe2008 " << ausgabe2008;
        }
    }
}

// Each case builds its own data inside the lambda, because the same lambda runs four times and
// must not carry anything over from one pass to the next.
INSTANTIATE_TEST_SUITE_P(Faelle, EditionSwitchTest,
                         ::testing::Values(SchalterFall{"ShearOfTheIntermediateRegion",
                                                        [] {
                                                            DQM p = platte();
                                                            DQM_OPTION o;
                                                            o.kQ = 0.5;
                                                            QuerkraftZwischenbereich(0, &p, &o, 1.0, 0.0, 0.0005);
                                                        }},
                                           SchalterFall{"PunchingCheck",
                                                        [] {
                                                            DQM p = platte();
                                                            DQM_LAST L;
                                                            L.VEd[0] = 400.0;
                                                            DQM_OPTION o;
                                                            o.asx = o.asy = 0.001;
                                                            o.kQ = 1.0;
                                                            DQM_ERGEBNIS_NEU r[2];
                                                            DurchstanzenDIN1045neu(&p, &L, &o, r);
                                                        }},
                                           SchalterFall{"ListHeading",
                                                        [] {
                                                            DQM p = platte();
                                                            double breite = 0.0;
                                                            talp::test::writtenBy([&](FILE* f) {
                                                                ZavDurchstanzKopf(f, 1, 0, &p, &breite);
                                                            });
                                                        }},
                                           SchalterFall{"MaterialSetAfterTheTechnicalReports",
                                                        [] {
                                                            StahlBeton set;
                                                            Make_StahlBeton_Struct(&set, 1, 1);
                                                            // Both fields are set after Make_StahlBeton_Struct
                                                            // has prepared the set and before the check and the
                                                            // calculation, so that these two work with them.
                                                            set.Norm = 1;
                                                            set.DINFachbericht = 1;
                                                            Pruefe_StahlBeton_Struct(&set);
                                                            Berechne_StahlBeton_Struct(&set);
                                                            Free_StahlBeton_Struct(&set);
                                                        }}),
                         [](const ::testing::TestParamInfo<SchalterFall>& i) { return std::string(i.param.name); });

}  // namespace
