// Shear and torsion design under the old and the new rules on worked beams and slabs: failure
// codes, strut angles, minimum reinforcement, flanges, joints and the uncracked resistance.
#include "concrete/schubbem.h"

#include <cmath>

#include <gtest/gtest.h>

#include <numbers>
#include "nad/inorm.h"
#include "werkstoffe/betonklasse.h"

namespace {

// Material set of the design interface for C25/30 with BSt 500 S (kind 1/2) or B 25 with BSt 500 (kind 0).
struct Material {
    StahlBeton set;
    explicit Material(int art, double gc = 1.5, double gs = 1.15, int situation = 0) {
        BETONKLASSE b;
        STAHLKLASSE s;
        BETON_DIN1045 ba;
        STAHL_DIN1045 sa;
        InitBetonklasse(&b, 3, 0, 2200);
        InitStahlklasse(&s, 0);
        InitBetonDIN1045(&ba, 1);
        InitStahlDIN1045(&sa, 2);
        EXPECT_EQ(0, IntMaterialStahlBeton(art, art == 0 ? 1 : 8, art == 0 ? 2 : 3, &ba, &sa, &b, &s, gc, gs, situation,
                                           &set));
    }
    ~Material() { Free_StahlBeton_Struct(&set); }
};

class SchubTest : public ::testing::Test {
protected:
    void SetUp() override { SetNormAusgabe(0); }
    void TearDown() override { SetNormAusgabe(0); }

    static SCHUBBEMESSUNG Rechteck(double b, double h, double a, StahlBeton* m) {
        SCHUBBEMESSUNG s;
        InitSCHUBBEMESSUNG(&s);
        s.b = b;
        s.h = h;
        s.ao = s.au = a;
        s.d = h - a;
        s.A = b * h;
        s.I = b * h * h * h / 12.0;
        s.zs = h / 2.0;
        s.Material = m;
        s.StahlGuete = 9;
        return s;
    }
};

TEST_F(SchubTest, DefaultsOfTheRecord) {
    SCHUBBEMESSUNG s;
    s.N = 5;
    InitSCHUBBEMESSUNG(&s);
    EXPECT_EQ(0.0, s.N);
    EXPECT_EQ(90.0, s.alpha);
    EXPECT_EQ(300.0, s.sigma_s);
    EXPECT_EQ(1, s.MinWiderstand);
    EXPECT_EQ(2, s.Rauigkeit);
    EXPECT_EQ(1.0, s.beta);
    EXPECT_EQ(1.0, s.Buegelwirkung);
    EXPECT_EQ(1.0, s.HauptFaktor);
    EXPECT_EQ(nullptr, s.Material);
}

TEST_F(SchubTest, ResistanceWithoutShearReinforcementMinimumGoverns) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(100, 50, 5, &m.set);
    s.Asl = 0.002 * 100 * 45;  // rho_l = 0.2 %
    s.V = s.Vred = 100;
    const int st = SchubBemQuerschnitt(1, &s);
    EXPECT_EQ(SCHUB_VMIN, st);
    EXPECT_NEAR(169.4, s.tau0[0], 0.05);
    EXPECT_NEAR(0.2, s.tau[0], 1e-9);
    EXPECT_EQ(0.0, s.asw[0]);
    EXPECT_NEAR(40.5, s.z, 1e-9);
}

TEST_F(SchubTest, MinimumResistanceFactorByDepthAndEdition) {
    Material m(1);
    struct Fall {
        double d;
        int ausgabe;
        double kappa1;  // 0: the 2001 form
    };
    const Fall faelle[] = {{100, 0, 0.0375}, {70, 0, 0.045}, {45, 0, 0.0525}, {45, 1, 0}};
    for (const Fall& f : faelle) {
        SetNormAusgabe(f.ausgabe);
        SCHUBBEMESSUNG s = Rechteck(100, f.d + 5, 5, &m.set);
        s.Asl = 0.0;
        s.V = s.Vred = 1;
        SchubBemQuerschnitt(1, &s);
        const double dmm = f.d * 10, k = std::min(2.0, 1 + std::sqrt(200 / dmm));
        const double vmin = f.kappa1 > 0 ? f.kappa1 / 1.5 * std::sqrt(k * k * k * 25)
                                         : 0.0525 / 1.5 * std::sqrt(25.0) * std::sqrt(k) * k;
        EXPECT_NEAR(vmin * 1000 * dmm / 1000, s.tau0[0], 1e-6) << f.d << " " << f.ausgabe;
    }
}

// DIN EN 1992-1-1/NA 6.2.2 (1): v_min = kappa_1/gamma_c * k^1.5 * f_ck^0.5 with kappa_1 = 0.0525 for d <= 600 mm,
// 0.0375 for d > 800 mm, linear between; the recommended rules keep v_min = 0.035 k^1.5 f_ck^0.5 at every depth.
// C25/30, gamma_c = 1.5, b = 1.00 m, no longitudinal steel (rho_l = 0, so v_min alone gives V_Rd,c = v_min b d):
//  d = 1000 mm: k = 1 + sqrt(200/1000) = 1.44721, k^1.5 = 1.74104; national kappa_1 = 0.0375:
//    v_min = 0.0375/1.5 * 1.74104 * 5 = 0.21763, V_Rd,c = 0.21763 * 1000 * 1000 = 217.63 kN;
//    recommended: 0.035 * 1.74104 * 5 = 0.30468, 304.68 kN.
//  d = 700 mm: k = 1 + sqrt(200/700) = 1.53452, k^1.5 = 1.90091; kappa_1 = 0.0525 - 100 * 0.0150/200 = 0.045:
//    v_min = 0.045/1.5 * 1.90091 * 5 = 0.28514, V_Rd,c = 199.60 kN.
//  d = 450 mm: k = 1.66667, k^1.5 = 2.15166; kappa_1 = 0.0525: v_min = 0.035 * 2.15166 * 5 = 0.37654, 169.44 kN.
TEST_F(SchubTest, MinimumResistanceOfTheNationalRulesFallsWithTheDepth) {
    struct Fall {
        double d;
        int modus;  // 0 recommended rules, 1 national rules
        double VRdc;
    };
    const Fall faelle[] = {{100, 1, 217.63}, {100, 0, 304.68}, {70, 1, 199.60}, {45, 1, 169.44}};
    for (const Fall& f : faelle) {
        Material m(2);
        m.set.NAD_EC2->Modus = f.modus;
        SCHUBBEMESSUNG s = Rechteck(100, f.d + 5, 5, &m.set);
        s.V = s.Vred = 1;
        SchubBemQuerschnitt(1, &s);
        EXPECT_NEAR(f.VRdc, s.tau0[0], 0.01) << f.d << " " << f.modus;
    }
}

TEST_F(SchubTest, MissingDimensionsGiveTheFailureCodes) {
    Material m(1);
    struct Fall {
        double V, T;
        int st;
    };
    for (const Fall f : {Fall{0, 0, 1}, Fall{10, 0, 9}, Fall{0, 5, 33}, Fall{10, 5, 105}}) {
        SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
        s.I = 0;
        s.V = s.Vred = f.V;
        s.T = f.T;
        EXPECT_EQ(f.st, SchubBemQuerschnitt(1, &s));
        EXPECT_EQ(-1.0, s.tau0[0]);
    }
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, nullptr);
    s.V = 10;
    EXPECT_EQ(9, SchubBemQuerschnitt(1, &s));
}

// A circle (kind 3) takes its area, lever arm and torsion box from the outer radius r_a and the inner radius r_i:
// without r_a the area pi (r_a² - r_i²) is 0 and V_Rd,ct came out as NaN with status 0 (success); an inner radius
// at or beyond the outer one gives a negative area (a compressive N turns into tension, t_eff < 0).  Such a section
// is refused like one with a missing dimension: 1, plus 8 with shear, 32 with torsion, 0x40 with both.
TEST_F(SchubTest, ACircleWithoutAValidRadiusIsRefused) {
    Material m(1);
    struct Fall {
        double ra, ri, V, T;
        int st;
    };
    for (const Fall f :
         {Fall{0, 0, 300, 0, 9}, Fall{20, 25, 300, 10, 105}, Fall{30, 30, 0, 10, 33}, Fall{30, -5, 300, 0, 9}}) {
        for (int neu : {0, 1}) {
            Material mat(neu);  // B 25 for the old rules, C25/30 for the new
            SCHUBBEMESSUNG s = Rechteck(60, 60, 6, &mat.set);
            if (!neu) {
                s.StahlGuete = 2;
                s.Asl = 1.75;
            }
            s.Querschnitt = 3;
            s.hf1 = f.ra;
            s.hf2 = f.ri;
            if (neu) s.Asl = 20;
            s.N = -500;
            s.V = s.Vred = f.V;
            s.T = f.T;
            EXPECT_EQ(f.st, SchubBemQuerschnitt(neu, &s)) << f.ra << "/" << f.ri << " " << neu;
            EXPECT_EQ(-1.0, s.tau0[0]);
        }
    }
    // A solid circle and a ring with their radii are designed.
    for (const double ri : {0.0, 20.0}) {
        SCHUBBEMESSUNG s = Rechteck(60, 60, 6, &m.set);
        s.Querschnitt = 3;
        s.hf1 = 30;
        s.hf2 = ri;
        s.Asl = 20;
        s.V = s.Vred = 300;
        EXPECT_EQ(0, SchubBemQuerschnitt(1, &s) & SCHUB_FEHLER) << ri;
        EXPECT_TRUE(std::isfinite(s.tau0[0]) && s.tau0[0] > 0) << ri;
    }
    Material alt(0);
    SCHUBBEMESSUNG s = Rechteck(60, 60, 6, &alt.set);
    s.StahlGuete = 2;
    s.Asl = 1.75;
    s.Querschnitt = 3;
    s.hf1 = 30;
    s.V = s.Vred = 300;
    SchubBemQuerschnitt(0, &s);
    EXPECT_NE(-1.0, s.tau0[0]);
}

TEST_F(SchubTest, OldRulesRefuseANewCodeGrade) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 1.75;
    s.V = s.Vred = 10;
    EXPECT_EQ(9, SchubBemQuerschnitt(0, &s));
}

TEST_F(SchubTest, TSectionWithNarrowFlangeIsMirrored) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(60, 80, 5, &m.set);
    s.Querschnitt = 1;
    s.bf1 = 30;
    s.hf1 = 20;
    s.ao = 4;
    s.au = 6;
    s.zs = 30;
    s.V = s.Vred = 50;
    SchubBemQuerschnitt(1, &s);
    EXPECT_EQ(30, s.b);
    EXPECT_EQ(60, s.bf1);
    EXPECT_EQ(60, s.hf1);
    EXPECT_EQ(50, s.zs);
    EXPECT_EQ(6, s.ao);
    EXPECT_EQ(4, s.au);
}

TEST_F(SchubTest, UnknownShearSteelGradeEndsTheDesign) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.StahlGuete = 10;
    s.V = s.Vred = 50;
    EXPECT_EQ(0x29, SchubBemQuerschnitt(1, &s));
}

TEST_F(SchubTest, StrutAngleLimits) {
    Material m(1);
    // Free angle: the limit of the strut-angle rule; a prescribed flat angle is raised to the lower limit.
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 10;
    s.V = s.Vred = 300;
    SchubBemQuerschnitt(1, &s);
    const double fcd = 0.85 * 25 / 1.5, z = 0.9 * 550;
    const double vrdc = 0.24 * z * 300 * std::cbrt(25.0);
    const double limit = std::clamp(1.2 / (1 - vrdc / 300000), 0.5773503, 3.0);
    EXPECT_NEAR(std::atan(1 / limit) * 180 / std::numbers::pi, s.theta, 1e-9);
    const double vrdmax = 0.75 * fcd * z * 300 / (limit + 1 / limit) / 1000;
    EXPECT_NEAR(vrdmax, s.Grenze, 1e-6);
    EXPECT_NEAR(300000 * 10 / (limit * 434.7826087 * z), s.asw[0], 1e-3);

    SCHUBBEMESSUNG p = Rechteck(30, 60, 5, &m.set);
    p.Asl = 10;
    p.V = p.Vred = 300;
    p.Winkel = 10;  // cot 10° = 5.67, above every limit
    SchubBemQuerschnitt(1, &p);
    EXPECT_NEAR(s.theta, p.theta, 1e-9);
    p.Winkel = 60;  // cot 60° = 0.577: the lower limit
    SchubBemQuerschnitt(1, &p);
    EXPECT_NEAR(60.0, p.theta, 1e-4);
}

TEST_F(SchubTest, StrutIsSteepenedWhenTheResistanceIsShort) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 10;
    s.V = s.Vred = 780;
    const int st = SchubBemQuerschnitt(1, &s);
    EXPECT_TRUE(st & SCHUB_STEILER) << st;
    EXPECT_FALSE(st & SCHUB_UEBERSCHRITTEN);
    EXPECT_NEAR(780.0, s.Grenze, 1e-6);
    const double V0 = 0.75 * 0.85 * 25 / 1.5 * 495 * 300;
    EXPECT_NEAR(std::asin(2 * 780000 / V0) / 2 * 180 / std::numbers::pi, s.theta, 1e-9);
    s.V = s.Vred = 900;  // beyond 45 degrees as well
    const int st2 = SchubBemQuerschnitt(1, &s);
    EXPECT_EQ(SCHUB_UEBERSCHRITTEN | SCHUB_FEHLER, st2 & (SCHUB_UEBERSCHRITTEN | SCHUB_FEHLER));
}

// DIN 1045-1 10.3.4 (3): 0.58 <= cot theta <= (1.2 - 1.4 sigma_cd/f_cd)/(1 - V_Rd,c/V_Ed) <= 3.0 for normal and
// <= 2.0 for lightweight concrete.  LC25/28 of density 1800: eta_1 = 0.4 + 0.6 * 1800/2200 = 0.89091; rectangle
// 30 x 60 cm, d = 55 cm, z = 0.9 d = 495 mm, rho_l = 1 %, V = 150 kN:
//  V_Rd,c = 0.24 * 0.89091 * 25^(1/3) * 495 * 300 = 92.843 kN; cot = 1.2/(1 - 92.843/150) = 3.149 -> 2.0;
//  a_sw = 150000 * 10/(2.0 * 434.783 * 495) = 3.4848 cm²/m (with 3.0 it would be 2.3232);
//  V_Rd,max = 0.75 * 0.89091 * 13.333 * 495 * 300/(2.0 + 0.5) = 529.20 kN (f_cd = 0.80 * 25/1.5).
TEST_F(SchubTest, LightweightConcreteKeepsTheStrutAtCotTwo) {
    BETONKLASSE b;
    STAHLKLASSE st;
    BETON_DIN1045 ba;
    STAHL_DIN1045 sa;
    InitBetonklasse(&b, 3, 1, 1800);
    InitStahlklasse(&st, 0);
    InitBetonDIN1045(&ba, 1);
    InitStahlDIN1045(&sa, 2);
    StahlBeton set;
    ASSERT_EQ(0, IntMaterialStahlBeton(1, 8, 3, &ba, &sa, &b, &st, 1.5, 1.15, 0, &set));
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &set);
    s.Asl = 16.5;
    s.V = s.Vred = 150;
    s.Option = 1;
    EXPECT_EQ(0, SchubBemQuerschnitt(1, &s));
    EXPECT_NEAR(2.0, 1.0 / std::tan(s.theta * std::numbers::pi / 180.0), 1e-9);
    EXPECT_NEAR(3.4848, s.asw[0], 1e-4);
    EXPECT_NEAR(529.20, s.Grenze, 0.01);
    Free_StahlBeton_Struct(&set);
}

TEST_F(SchubTest, WholeSectionInTensionUses45Degrees) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.N = 500;
    s.xi = 1.5;  // the neutral axis lies outside
    s.Asl = 10;
    s.V = s.Vred = 100;
    const int st = SchubBemQuerschnitt(1, &s);
    EXPECT_TRUE(st & SCHUB_ZUG);
    EXPECT_NEAR(45.0, s.theta, 1e-9);
    EXPECT_NEAR(50.0, s.z, 1e-9);
}

TEST_F(SchubTest, MinimumReinforcementOfWideSlabsStaysAtSixTenths) {
    Material m(1);
    // b/h = 8 with shear reinforcement required: the factor keeps 0.6 (not below it).
    SCHUBBEMESSUNG s = Rechteck(100, 12.5, 2.5, &m.set);
    s.Bauteil = 1;
    s.Option = 1;
    s.Asl = 0;
    s.V = s.Vred = 1;
    s.MinWiderstand = 0;  // with rho_l = 0 and no v_min every force needs reinforcement
    SchubBemQuerschnitt(1, &s);
    const double fctm = FctmBeton(25000, 2200) * 0.001;
    const double rho = 0.16 * fctm / 500.0;
    EXPECT_NEAR(rho * 0.6 * 10 * 1000, s.asw_min, 1e-9);
    EXPECT_NEAR(s.asw_min, s.asw[0], 1e-12);
    // Without required reinforcement a wide slab gets none.
    s.V = s.Vred = 0.0001;
    s.Asl = 5;
    SchubBemQuerschnitt(1, &s);
    EXPECT_EQ(0.0, s.asw[0]);
    // Beams: full factor.
    SCHUBBEMESSUNG b = Rechteck(30, 60, 5, &m.set);
    b.Option = 1;
    b.V = b.Vred = 10;
    b.Asl = 10;
    const int st = SchubBemQuerschnitt(1, &b);
    EXPECT_TRUE(st & SCHUB_MINDEST);
    EXPECT_NEAR(rho * 10 * 300, b.asw[0], 1e-9);
}

TEST_F(SchubTest, OldRulesWorkedBeam) {
    Material m(0);
    for (int option : {0, 1}) {
        SCHUBBEMESSUNG s = Rechteck(30, 55, 5, &m.set);
        s.zeta = 0.875;
        s.Asl = 1.75;
        s.V = s.Vred = 100;
        s.StahlGuete = 2;
        s.Option = option;
        EXPECT_EQ(0, SchubBemQuerschnitt(0, &s));
        EXPECT_NEAR(0.762, s.tau0[0], 5e-4);
        EXPECT_EQ(2, s.Schubbereich[0]);
        EXPECT_NEAR(1.8, s.Grenze, 1e-12);
        EXPECT_NEAR(43.75, s.Asl, 1e-12);  // the force factor became the lever arm
        if (option == 0) {
            EXPECT_NEAR(8.0, s.asw[0], 5e-3);
        } else {
            EXPECT_NEAR(0.323, s.tau[0], 1e-3);
            EXPECT_NEAR(3.39, s.asw[0], 5e-3);
        }
    }
}

TEST_F(SchubTest, OldRulesSlabFactorAndThinBeams) {
    Material m(0);
    // A 20 cm slab: k = 1.33 limited to 1.0, so the slab limit is tau011 itself (kind 2).
    SCHUBBEMESSUNG s = Rechteck(100, 20, 3, &m.set);
    s.Bauteil = 2;
    s.Asl = 1.75;
    s.zeta = 0.875;
    const double z = 0.875 * 17;
    s.V = s.Vred = 0.34 * z * 100 / 10;  // tau0 = 0.34 < 0.35
    SchubBemQuerschnitt(0, &s);
    EXPECT_EQ(1, s.Schubbereich[0]);
    // A 50 cm slab: k = 0.73, so the same stress is above k tau011.
    SCHUBBEMESSUNG t = Rechteck(100, 50, 3, &m.set);
    t.Bauteil = 2;
    t.Asl = 1.75;
    t.zeta = 0.875;
    t.V = t.Vred = 0.34 * 0.875 * 47 * 100 / 10;
    SchubBemQuerschnitt(0, &t);
    EXPECT_EQ(2, t.Schubbereich[0]);
    // tau0 between tau02 and tau03: fails in a 25 cm beam, zone 3 in a 40 cm beam.
    for (double h : {25.0, 40.0}) {
        SCHUBBEMESSUNG b = Rechteck(30, h, 3, &m.set);
        b.zeta = 0.875;
        b.Asl = 1.75;
        b.StahlGuete = 2;
        b.V = b.Vred = 2.4 * 0.875 * (h - 3) * 30 / 10;
        const int st = SchubBemQuerschnitt(0, &b);
        if (h < 30) {
            EXPECT_EQ(SCHUB_UEBERSCHRITTEN | SCHUB_FEHLER, st);
            EXPECT_EQ(2, b.Schubbereich[0]);
        } else {
            EXPECT_EQ(0, st);
            EXPECT_EQ(3, b.Schubbereich[0]);
        }
    }
}

TEST_F(SchubTest, OldRulesInteractionLimit) {
    Material m(0);
    double WT = 0;
    TorsionsbeiwerteRechteck(30, 60, &WT, nullptr);
    struct Fall {
        double u;
        double gespeichert;
        bool fehler;
    };
    for (const Fall f : {Fall{1.305, 1.3, false}, Fall{1.31, 1.31, true}, Fall{1.2, 1.2, false}}) {
        SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
        s.zeta = 0.875;
        s.Asl = 1.75;
        s.StahlGuete = 2;
        const double tauT = 0.9, tau0 = (f.u - tauT / 1.8) * 3.0;
        s.V = s.Vred = tau0 * 0.875 * 55 * 30 / 10;
        s.T = tauT * WT / 1000;
        const int st = SchubBemQuerschnitt(0, &s);
        EXPECT_NEAR(f.gespeichert, s.Ausnutzung[0], 1e-9) << f.u;
        EXPECT_EQ(f.fehler, (st & (SCHUB_INTERAKTION | SCHUB_FEHLER)) == (SCHUB_INTERAKTION | SCHUB_FEHLER)) << st;
        EXPECT_GT(s.asT[0], 0.0);
    }
}

TEST_F(SchubTest, OldRulesTorsionOnly) {
    Material m(0);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 1.75;
    s.StahlGuete = 2;
    s.T = 10;
    const int st = SchubBemQuerschnitt(0, &s);
    EXPECT_EQ(0, st & SCHUB_FEHLER);
    EXPECT_EQ(0.0, s.asw[0]);
    EXPECT_EQ(1, s.Schubbereich[0]);
    // a_sT = T' 0.875 / (A_k beta_S) 100 with the core (30 - 10) x 50.
    EXPECT_NEAR(10000 * 0.875 / (20 * 50 * 500.0) * 100, s.asT[0], 1e-9);
    EXPECT_NEAR(s.asT[0] * 140 * 0.01, s.AslT[0], 1e-12);
}

TEST_F(SchubTest, TorsionBoxOfASolidRectangle) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 10;
    s.V = s.Vred = 100;
    s.T = 20;
    SchubBemQuerschnitt(1, &s);
    EXPECT_NEAR(10.0, s.t_eff, 1e-12);
    EXPECT_NEAR(50.0, s.zT, 1e-12);
    // a_sT = T / (2 fywd A_k cot theta) with A_k = 200 x 500 mm².
    const double cot = 1 / std::tan(s.theta * std::numbers::pi / 180);
    EXPECT_NEAR(20e6 / (2 * 434.7826087 * 100000 * cot) * 10, s.asT[0], 1e-4);
    EXPECT_NEAR(1400 * 0.001 * cot * cot * s.asT[0], s.AslT[0], 1e-9);
    EXPECT_GT(s.TRdmax, 0.0);
}

TEST_F(SchubTest, JointShareIsClampedAndWrittenBack) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 10;
    s.V = s.Vred = 200;
    s.Fuge = 1;
    s.beta = 1.5;
    SchubBemQuerschnitt(1, &s);
    EXPECT_EQ(1.0, s.beta);
    EXPECT_NEAR(200000 / (0.9 * 550), s.vEdFuge, 1e-9);
    s.beta = -0.5;
    SchubBemQuerschnitt(1, &s);
    EXPECT_EQ(0.0, s.beta);
    EXPECT_EQ(0.0, s.vEdFuge);
    EXPECT_EQ(1, s.FugeBereich);
    s.beta = 1.0;
    s.Rauigkeit = 7;  // outside the tables: bounded, no read past them
    SchubBemQuerschnitt(1, &s);
    EXPECT_GE(s.vRdctFuge, 0.0);
}

TEST_F(SchubTest, FlangeRoles) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(30, 80, 5, &m.set);
    s.Querschnitt = 1;
    s.bf1 = 130;
    s.hf1 = 15;
    s.Asl = 20;
    s.V = s.Vred = 200;
    s.a_v = 1.0;
    s.dM = 100;
    s.M = 300;  // compression flange on top
    SchubBemQuerschnitt(1, &s);
    const double z = 0.9 * 750, ov = 500;
    EXPECT_NEAR(100e6 / z * ov / (2 * ov + 300) / 1000, s.tauT[1], 1e-9);
    s.M = -300;  // tension flange: share 0.3
    s.Anteil1 = -1;
    SchubBemQuerschnitt(1, &s);
    EXPECT_EQ(0.3, s.Anteil1);
    EXPECT_NEAR(100e6 / z * 0.3 / 1000, s.tauT[1], 1e-9);
    EXPECT_GT(s.asw[1], 0.0);
}

TEST_F(SchubTest, PrincipalCompressiveStressCheck) {
    Material m(0);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Variante = -1;
    s.V = 100;
    EXPECT_EQ(0, SchubBemQuerschnitt(0, &s));
    EXPECT_NEAR(17.5 / 2.1, s.Grenze, 1e-12);
    s.N = -20000;
    EXPECT_EQ(9, SchubBemQuerschnitt(1, &s));
}

TEST_F(SchubTest, AccidentalSituationScalesTheConcreteTermWithGammaC) {
    Material m(1, 1.3, 1.0, 1);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 10;
    s.V = s.Vred = 300;
    SchubBemQuerschnitt(1, &s);
    const double z = 0.9 * 550;
    const double vrdc = 0.24 * z * 300 * std::cbrt(25.0) * 1.5 / 1.3;
    const double limit = std::clamp(1.2 / (1 - vrdc / 300000), 0.5773503, 3.0);
    EXPECT_NEAR(std::atan(1 / limit) * 180 / std::numbers::pi, s.theta, 1e-9);
}

TEST_F(SchubTest, RecommendedTorsionCheckUsesTheBoxResistance) {
    Material m(2);
    m.set.NAD_EC2->Modus = 0;  // recommended rules
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 10;
    s.V = s.Vred = 10;
    s.T = 5;
    const int st = SchubBemQuerschnitt(1, &s);
    EXPECT_TRUE(st & SCHUB_TORSION_FREI) << st;
    EXPECT_EQ(0.0, s.asT[0]);
    EXPECT_NEAR(10.0, s.t_eff, 1e-12);  // 5 h b / (h + b) mm
}

TEST_F(SchubTest, UncrackedResistanceOfAnUnreinforcedSection) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.V = 50;
    s.Asl = 2;
    EXPECT_EQ(9, VRdctUngerissen(&s));  // reinforced
    s.Asl = 0;
    EXPECT_EQ(0, VRdctUngerissen(&s));
    const double f = std::min(s.fctd, 2.7 / 1.8);
    EXPECT_NEAR(std::sqrt(f * f) * 400 * 300 / 1000, s.tau0[0], 1e-9);
    EXPECT_NEAR(40.0, s.z, 1e-12);
    s.V = 800;  // principal tension above 1 MN/m²
    EXPECT_EQ(9, VRdctUngerissen(&s));
}

// DIN 1045-1 (2008) 10.3.3, uncracked in bending: V_Rd,ct = sqrt((f_ctd - sigma_cd) f_ctd) z b_w with
// sigma_cd = N/A of the compression zone of depth x = xi d.  C25/30: f_ctd = 0.7 * 2.6 / 1.8 = 1.0111.
// The zone of a circle is its segment of height x: A = r² acos((r - x)/r) - (r - x) sqrt(2 r x - x²).
//  solid r = 30, d = 54, x = 27: A = 900 * 1.470629 - 3 * 29.8496 = 1234.02 cm², sigma_cd = -500/1234.02 * 10
//    = -4.0518, z = 0.9 * 540 = 486 mm, b_w = 600 mm: V_Rd,ct = sqrt(5.0629 * 1.0111) * 486 * 600 = 659.76 kN;
//  ring 30/20, b_w = 200 mm, x = 15: A = (942.478 - 389.711) - (289.094 - 198.431) = 462.10 cm²,
//    sigma_cd = -300/462.10 * 10 = -6.4920: V_Rd,ct = sqrt(7.5031 * 1.0111) * 486 * 200 = 267.72 kN.
// The rectangle's zone b x: 30 x 27.5 = 825 cm², sigma_cd = -6.0606: sqrt(7.0717 * 1.0111) * 495 * 300 = 397.07 kN.
TEST_F(SchubTest, UncrackedCompressionZoneOfACircleIsItsSegment) {
    Material m(1);
    struct Fall {
        double ra, ri, b, N, VRdct;
    };
    for (const Fall f : {Fall{30, 0, 60, -500, 659.76}, Fall{30, 20, 20, -300, 267.72}}) {
        SCHUBBEMESSUNG s;
        InitSCHUBBEMESSUNG(&s);
        s.Querschnitt = 3;
        s.hf1 = f.ra;
        s.hf2 = f.ri;
        s.h = 2 * f.ra;
        s.A = std::numbers::pi * (f.ra * f.ra - f.ri * f.ri);
        s.I = std::numbers::pi / 4 * (std::pow(f.ra, 4) - std::pow(f.ri, 4));
        s.zs = f.ra;
        s.b = f.b;
        s.d = 54;
        s.ao = s.au = 6;
        s.Material = &m.set;
        s.StahlGuete = 9;
        s.N = f.N;
        s.V = s.Vred = 20;
        s.Ungerissen = 1;
        s.xi = (f.ri > 0 ? 15.0 : 27.0) / 54.0;
        const int st = SchubBemQuerschnitt(1, &s);
        EXPECT_TRUE(st & SCHUB_UNGERISSEN_TEIL) << st;
        EXPECT_NEAR(0.7 * 2.6 / 1.8, s.fctd, 1e-4);
        EXPECT_NEAR(f.VRdct, s.tau0[0], 0.05) << f.ra << "/" << f.ri;
        EXPECT_EQ(0.0, s.asw[0]);
    }
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.N = -500;
    s.V = s.Vred = 60;
    s.Ungerissen = 1;
    s.xi = 0.5;
    SchubBemQuerschnitt(1, &s);
    EXPECT_NEAR(397.07, s.tau0[0], 0.05);
}

// DIN 1045-1 (2008), beam 30/60, d = 55 cm, rho_l = 1 %, C25/30, BSt 500 (f_yd = 434.78), z = 0.9 d = 495 mm,
// vertical stirrups, worked by hand:
//  N = -300 kN, V = 400 kN: sigma_cd = -0.300/0.18 = -1.667; (73) V_Rd,c = 0.24 * 25^(1/3) * (1 - 1.2 * 1.667/14.167)
//    * 300 * 495 = 89.5 kN; (76) cot = (1.2 + 1.4 * 1.667/14.167)/(1 - 89.5/400) = 1.7581; V_Rd,max = 0.75 * 14.167
//    * 300 * 495/(1.7581 + 0.5688) = 678.08 kN; a_sw = 0.400/(434.78 * 0.495 * 1.7581) = 10.57 cm²/m;
//    (70) V_Rd,ct = (0.10 * 1.603 * 25^(1/3) + 0.12 * 1.667) * 300 * 550 = 110.34 kN.
//  the same with alpha = 45°: a_sw = 0.400/((1.7581 + 1) * 434.78 * 0.7071 * 0.495) = 9.53 cm²/m,
//    V_Rd,max = 1577.8 * (1.7581 + 1)/(1 + 1.7581²) = 1063.78 kN, min a_sw = 0.16 * 2.6/500 * 300 * 0.7071 = 1.765.
//  N = +200 kN, V = 150 kN: tension, cot = 3.0; a_sw = 0.150/(434.78 * 0.495 * 3) = 2.32 < min a_sw
//    = rho_w (Tab. 29: 0.16 * 2.6/500) * 300 = 2.496 cm²/m; V_Rd,ct = (0.4687 - 0.12 * 1.111) * 165000 = 55.34 kN.
//  torsion T = 30 kNm with V = 200 kN: t_eff = 2 * 5 = 10 cm, A_k = 20 * 50 = 1000 cm², u_k = 140 cm;
//    V_T = T z_k/(2 A_k) = 0.030 * 0.50/0.2 = 75 kN, web share V = 75 + 200 * 10/30 = 141.67 kN on b_w = t_eff;
//    V_Rd,c = 0.24 * 2.924 * 100 * 495 = 34.74 kN, cot = 1.2/(1 - 34.74/141.67) = 1.5898;
//    a_sT = 0.030/(2 * 0.1 * 434.78 * 1.5898) = 2.170 cm²/m, A_sl = T u_k cot/(2 A_k f_yd)
//    = 0.030 * 1.40 * 1.5898/(0.2 * 434.78) = 7.679 cm²;
//    T_Rd,max = 0.7 * 0.75 * 14.167 * 2 * 0.1 * 0.1/(1.5898 + 0.6290) = 67.04 kNm;
//    (T/T_Rd,max)² + (V/V_Rd,max)² = (30/67.04)² + (200/711.10)² = 0.2794.
//  joint "rau" (c = 0.40, mu = 0.7, nu = 0.50), V = 200 kN: v_Ed = 200000/495 = 404.04 N/mm, v_Rd,ct = 1.0111 * 0.40
//    * 300 = 121.33 N/mm, v_Rd,max = 0.5 * 0.50 * 14.167 * 300 = 1062.5 N/mm,
//    a_s = 10 * (404.04 - 121.33)/(1.2 * 0.7 * 434.78) = 7.741 cm²/m.
TEST_F(SchubTest, AxialForceTorsionAndJointWorkedByHand) {
    Material m(1);
    auto balken = [&](double N, double V) {
        SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
        s.Asl = 0.01 * 30 * 55;
        s.N = N;
        s.V = s.Vred = V;
        s.Option = 1;
        return s;
    };
    auto cot = [](const SCHUBBEMESSUNG& s) { return 1.0 / std::tan(s.theta * std::numbers::pi / 180.0); };
    {
        SCHUBBEMESSUNG s = balken(-300, 400);
        EXPECT_EQ(0, SchubBemQuerschnitt(1, &s));
        EXPECT_NEAR(110.34, s.tau0[0], 0.02);
        EXPECT_NEAR(1.7581, cot(s), 1e-4);
        EXPECT_NEAR(678.08, s.Grenze, 0.05);
        EXPECT_NEAR(10.57, s.asw[0], 0.005);
        s = balken(-300, 400);
        s.alpha = 45;
        EXPECT_EQ(0, SchubBemQuerschnitt(1, &s));
        EXPECT_NEAR(9.53, s.asw[0], 0.005);
        EXPECT_NEAR(1063.78, s.Grenze, 0.05);
        EXPECT_NEAR(1.765, s.asw_min, 0.001);
    }
    {
        SCHUBBEMESSUNG s = balken(200, 150);
        EXPECT_EQ(SCHUB_MINDEST, SchubBemQuerschnitt(1, &s));
        EXPECT_NEAR(3.0, cot(s), 1e-9);
        EXPECT_NEAR(55.34, s.tau0[0], 0.02);
        EXPECT_NEAR(2.32, s.asw_vorMin, 0.005);
        EXPECT_NEAR(2.496, s.asw[0], 0.001);
    }
    {
        SCHUBBEMESSUNG s = balken(0, 200);
        s.T = 30;
        EXPECT_EQ(0, SchubBemQuerschnitt(1, &s));
        EXPECT_NEAR(141.67, s.tauT[0], 0.01);
        EXPECT_NEAR(1.5898, cot(s), 1e-4);
        EXPECT_NEAR(2.170, s.asT[0], 0.001);
        EXPECT_NEAR(7.679, s.AslT[0], 0.002);
        EXPECT_NEAR(67.04, s.TRdmax, 0.01);
        EXPECT_NEAR(0.2794, s.Ausnutzung[0], 1e-4);
    }
    {
        SCHUBBEMESSUNG s = balken(0, 200);
        s.Fuge = 1;
        s.Rauigkeit = 1;
        SchubBemQuerschnitt(1, &s);
        EXPECT_NEAR(404.04, s.vEdFuge, 0.01);
        EXPECT_NEAR(121.33, s.vRdctFuge, 0.01);
        EXPECT_NEAR(1062.5, s.vRdmaxFuge, 0.01);
        EXPECT_NEAR(7.741, s.asFuge, 0.001);
    }
}

// EN 1992-1-1 6.2.5 (1), recommended rules: where the normal stress across the joint is tensile, c f_ctd is taken
// as 0 and the friction term vanishes, for every roughness (an indented joint too).  Rectangle 30 x 60 cm,
// d = 55 cm, z = 0.9 d = 495 mm, V = 400 kN, beta = 1: v_Edi = 400000/495 = 808.08 N/mm; v_Rdi without
// reinforcement = 0; indented (mu = 0.9), vertical bars: a_s = 10 * 808.08/(0.9 * 434.78) = 20.651 cm²/m.
// Without tension across, the indented joint keeps c = 0.5: v_Rdi = 0.5 * f_ctd * 300 with
// f_ctd = alpha_ct f_ctk;0.05/gamma_c = 1.0 * 0.7 * 2.6/1.5 = 1.21333 -> 182.00 N/mm.
TEST_F(SchubTest, RecommendedJointUnderTensionLosesItsCohesion) {
    Material m(2);
    Init_NAD_EC2(m.set.NAD_EC2.get());  // recommended values and rules
    auto fuge = [&](double nQuer) {
        SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
        s.Asl = 16.5;
        s.V = s.Vred = 400;
        s.Fuge = 1;
        s.Rauigkeit = 0;  // indented
        s.FugeN = nQuer;
        SchubBemQuerschnitt(1, &s);
        return s;
    };
    SCHUBBEMESSUNG s = fuge(50);
    EXPECT_NEAR(808.08, s.vEdFuge, 0.01);
    EXPECT_EQ(0.0, s.vRdctFuge);
    EXPECT_NEAR(20.651, s.asFuge, 0.001);
    s = fuge(0);
    EXPECT_NEAR(182.00, s.vRdctFuge, 0.01);
}

// Beams of 30 x 60 cm (d = 55 cm, z = 0.9 d = 495 mm, rho_l = 16.5/(30 * 55) = 1 %, vertical stirrups of
// BSt 500, f_yd = 434.78) worked by hand.
//  DIN EN 1992-1-1/NA, C25/30 (f_cd = 0.85 * 25/1.5 = 14.167), N = -1500 kN, V = 400 kN: sigma_cp = 8.333 is taken
//    as 0.2 f_cd = 2.8333 (6.2.2 (1)); k = 1 + sqrt(200/550) = 1.6030;
//    V_Rd,c = (0.15/1.5 * 1.6030 * 25^(1/3) + 0.12 * 2.8333) * 300 * 550 = (0.46872 + 0.34) * 165000 = 133.44 kN;
//    V_Rd,cc = 0.5 * 0.48 * 25^(1/3) * (1 - 1.2 * 0.2) * 300 * 495 = 79.20 kN,
//    cot = (1.2 + 1.4 * 0.2)/(1 - 79.20/400) = 1.8454 (6.7aDE);
//    V_Rd,max = 300 * 495 * 0.75 * 14.167/(1.8454 + 0.5419) = 660.92 kN; a_sw = 400000 * 10/(1.8454 * 434.78
//    * 495) = 10.072 cm²/m.
//  DIN 1045-1 (2008), C70/85 with gamma_c' = 1.5/(1.1 - 70/500) = 1.5625 (f_cd = 0.85 * 70/1.5625 = 38.08),
//    rho_l = 2.5 % taken as 2 %, V = 600 kN: V_Rd,ct = 0.15/1.5625 * 1.6030 * (2 * 70)^(1/3) * 165000 = 131.85 kN
//    (v_min = 0.0525/1.5625 * sqrt(1.6030³ * 70) = 0.5706 below); V_Rd,c = 0.24 * 70^(1/3) * 300 * 495
//    = 146.88 kN, cot = 1.2/(1 - 146.88/600) = 1.5890; V_Rd,max = 0.75 * 38.08 * 148500/(1.5890 + 0.6293)
//    = 1911.9 kN; a_sw = 600000 * 10/(1.5890 * 434.78 * 495) = 17.545 cm²/m; min rho_w = 0.16 * 4.6/500 (Tab. 29)
//    -> 4.416 cm²/m.
//  DIN 1045-1 (2008) joints, C25/30, V = 400 kN, beta = 1: v_Ed = 400000/495 = 808.08 N/mm; f_ctd of the shear
//    rules 0.7 * 2.6/1.8 = 1.0111; the web: V_Rd,c = 0.24 * 25^(1/3) * 148500 = 104.22 kN, cot = 1.2/(1 - 104.22
//    /400) = 1.6228, V_Rd,max = 0.75 * 14.167 * 148500/(1.6228 + 0.6162) = 704.69 kN.
//    indented (c = 0.50, mu = 0.9, nu = 0.70) with n = -200 kN/m across: sigma_n = -0.6667 N/mm²,
//      v_Rd,ct = 0.50 * 1.0111 * 300 + 0.9 * 0.6667 * 300 = 151.67 + 180.00 = 331.67 N/mm; v_Rd,max = 0.5 * 0.70
//      * 14.167 * 300 = 1487.5, but at most 704.69/0.495 = 1423.6 N/mm (the web's strut);
//      a_s = 10 * (808.08 - 331.67)/(1.2 * 0.9 * 434.78) = 10.146 cm²/m.
//    rough (mu = 0.7, nu = 0.50) with n = +50 kN/m (tension across): c = 0 and no friction, v_Rd,ct = 0;
//      v_Rd,max = 0.5 * 0.50 * 14.167 * 300 = 1062.5 N/mm; a_s = 10 * 808.08/(1.2 * 0.7 * 434.78) = 22.126 cm²/m.
//  DIN 1045-1 10.3.5, flange b_f = 100 cm, h_f = 15 cm in compression (M > 0), Delta M = 200 kNm over a_v = 1.0 m:
//    Delta F_d = 200e6/495 * 350/(2 * 350 + 300) = 141.41 kN; cot theta_f = 1.2;
//    V_Rd,max = 0.75 * 14.167 * 1000 * 150/(1/1.2 + 1.2) = 783.81 kN; a_sf = 141414 * 10/(434.78 * 1000 * 1.2)
//    = 2.7104 cm²/m.
TEST_F(SchubTest, BeamsOfTheNewRulesWorkedByHand) {
    auto cot = [](const SCHUBBEMESSUNG& s) { return 1.0 / std::tan(s.theta * std::numbers::pi / 180.0); };
    {
        Material m(2);
        SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
        s.Asl = 16.5;
        s.N = -1500;
        s.V = s.Vred = 400;
        s.Option = 1;
        EXPECT_EQ(0, SchubBemQuerschnitt(1, &s));
        EXPECT_NEAR(133.44, s.tau0[0], 0.01);
        EXPECT_NEAR(1.8454, cot(s), 1e-4);
        EXPECT_NEAR(660.92, s.Grenze, 0.01);
        EXPECT_NEAR(10.072, s.asw[0], 0.001);
    }
    {
        BETONKLASSE b;
        STAHLKLASSE st;
        BETON_DIN1045 ba;
        STAHL_DIN1045 sa;
        InitBetonklasse(&b, 11, 0, 2200);  // C70/85
        InitStahlklasse(&st, 0);
        InitBetonDIN1045(&ba, 1);
        InitStahlDIN1045(&sa, 2);
        StahlBeton set;
        ASSERT_EQ(0, IntMaterialStahlBeton(1, 16, 3, &ba, &sa, &b, &st, 1.5625, 1.15, 0, &set));
        SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &set);
        s.Asl = 0.025 * 30 * 55;
        s.V = s.Vred = 600;
        s.Option = 1;
        EXPECT_EQ(0, SchubBemQuerschnitt(1, &s));
        EXPECT_NEAR(2.0, s.tau[0], 1e-12);
        EXPECT_NEAR(131.85, s.tau0[0], 0.01);
        EXPECT_NEAR(1.5890, cot(s), 1e-4);
        EXPECT_NEAR(1911.9, s.Grenze, 0.1);
        EXPECT_NEAR(17.545, s.asw[0], 0.001);
        EXPECT_NEAR(4.416, s.asw_min, 0.001);
        Free_StahlBeton_Struct(&set);
    }
    Material m(1);
    auto fuge = [&](int rauigkeit, double nQuer) {
        SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
        s.Asl = 16.5;
        s.V = s.Vred = 400;
        s.Fuge = 1;
        s.Rauigkeit = rauigkeit;
        s.FugeN = nQuer;
        return s;
    };
    {
        SCHUBBEMESSUNG s = fuge(0, -200);
        EXPECT_EQ(SCHUB_FUGE_VRDMAX, SchubBemQuerschnitt(1, &s));
        EXPECT_NEAR(808.08, s.vEdFuge, 0.01);
        EXPECT_NEAR(331.67, s.vRdctFuge, 0.01);
        EXPECT_NEAR(1423.6, s.vRdmaxFuge, 0.1);
        EXPECT_NEAR(10.146, s.asFuge, 0.001);
        s = fuge(1, 50);
        SchubBemQuerschnitt(1, &s);
        EXPECT_EQ(0.0, s.vRdctFuge);
        EXPECT_NEAR(1062.5, s.vRdmaxFuge, 0.01);
        EXPECT_NEAR(22.126, s.asFuge, 0.001);
    }
    {
        SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
        s.Querschnitt = 1;
        s.bf1 = 100;
        s.hf1 = 15;
        s.A = 30 * 60 + 70 * 15;
        s.Asl = 16.5;
        s.V = s.Vred = 200;
        s.M = 300;
        s.a_v = 1.0;
        s.dM = 200;
        SchubBemQuerschnitt(1, &s);
        EXPECT_NEAR(141.41, s.tauT[1], 0.01);
        EXPECT_NEAR(1.2, s.tau[1], 1e-12);
        EXPECT_NEAR(783.81, s.tau0[1], 0.01);
        EXPECT_NEAR(2.7104, s.asw[1], 1e-4);
    }
}

// A joint beyond its v_Rd,max and a flange beyond its strut fail the design, not only their own result fields.
// Rectangle 30 x 60 cm, C25/30, d = 55 cm, z = 495 mm, V = 400 kN (the web alone passes):
//  smooth joint (nu = 0.20): v_Rd,max = 0.5 * 0.20 * 14.167 * 300 = 425.0 N/mm < v_Ed = 400000/495 = 808.08 N/mm.
//  T-section b_f = 100 cm, h_f = 5 cm in compression, Delta M = 2000 kNm over a_v = 1.0 m:
//    Delta F_d = 2000e6/495 * 350/(700 + 300) = 1414.1 kN > V_Rd,max = 0.75 * 14.167 * 1000 * 50/(1/1.2 + 1.2)
//    = 261.27 kN.
//  DIN 1045 (7.88), the same T-section of B 25 under V = 200 kN, Delta M = 2000 kNm: the flange's tau_0 lies
//    far beyond tau_02 = 1.8 MN/m².
TEST_F(SchubTest, AJointOrFlangeBeyondItsResistanceFailsTheDesign) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 16.5;
    s.V = s.Vred = 400;
    s.Fuge = 1;
    s.Rauigkeit = 2;  // smooth
    int st = SchubBemQuerschnitt(1, &s);
    EXPECT_NEAR(425.0, s.vRdmaxFuge, 0.01);
    EXPECT_EQ(-1.0, s.asFuge);
    EXPECT_EQ(SCHUB_FEHLER, st & SCHUB_FEHLER) << st;
    s.Rauigkeit = 0;  // indented: v_Rd,max 1487.5 capped at the web's 1423.6 N/mm, the joint passes
    st = SchubBemQuerschnitt(1, &s);
    EXPECT_GT(s.asFuge, 0.0);
    EXPECT_EQ(0, st & SCHUB_FEHLER) << st;

    for (int neu : {1, 0}) {
        Material mat(neu);
        SCHUBBEMESSUNG t = Rechteck(30, 60, 5, &mat.set);
        t.Querschnitt = 1;
        t.bf1 = 100;
        t.hf1 = 5;
        t.A = 30 * 60 + 70 * 5;
        t.Asl = neu ? 16.5 : 1.75;
        if (!neu) t.StahlGuete = 2;
        t.V = t.Vred = 200;
        t.M = 300;
        t.a_v = 1.0;
        t.dM = 2000;
        st = SchubBemQuerschnitt(neu, &t);
        EXPECT_EQ(SCHUB_GURT | SCHUB_FEHLER, st & (SCHUB_GURT | SCHUB_FEHLER)) << neu << " " << st;
        if (neu) {
            EXPECT_NEAR(1414.1, t.tauT[1], 0.1);
            EXPECT_NEAR(261.27, t.tau0[1], 0.01);
            EXPECT_EQ(-1.0, t.asw[1]);
        }
    }
}

TEST_F(SchubTest, JointAfterOenormBoundsTheCategoryAndNeedsC20) {
    Material m(1);
    m.set.OENORM = 1;
    m.set.Beton[0].Guete = 30;  // free grade: its own strength is the cube strength
    m.set.Beton[0].fck = 15.0;
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 10;
    s.V = s.Vred = 200;
    s.Fuge = 1;
    s.Rauigkeit = 5;
    SchubBemQuerschnitt(1, &s);
    EXPECT_EQ(2, s.Rauigkeit);
    EXPECT_EQ(-1.0, s.thetaFuge);
    EXPECT_EQ(-1.0, s.asFuge);
    m.set.Beton[0].fck = 30.0;
    SchubBemQuerschnitt(1, &s);
    EXPECT_EQ(0.5, s.thetaFuge);  // the friction coefficient of category 2
    EXPECT_GT(s.asFuge, 0.0);
}

TEST(Torsionsbeiwerte, Table) {
    struct Fall {
        double n, alpha, beta;
    };
    for (const Fall f : {Fall{1.0, 0.14, 0.208}, Fall{1.25, 0.171, 0.221}, Fall{7.0, 0.3025, 0.3025},
                         Fall{0.5, 0.14, 0.208}, Fall{12.0, 0.333, 0.333}}) {
        double W = 0, I = 0;
        TorsionsbeiwerteRechteck(10, 10 * f.n, &W, &I);
        EXPECT_NEAR(f.alpha * 1000 * 10 * f.n, I, 1e-9) << f.n;
        EXPECT_NEAR(f.beta * 100 * 10 * f.n, W, 1e-9) << f.n;
    }
}

TEST(Mindestbuegel, ColumnRule) {
    // d_sl 20 mm: stirrups of 6 mm, spacing min(24, 30, 30) = 24 cm.
    EXPECT_NEAR(std::numbers::pi / 2 * 0.36 / 0.24, MindestbuegelStuetze(20, 0, 30, 40, 0, 5), 1e-9);
    EXPECT_NEAR(2.2619467105846516 / 0.30, MindestbuegelStuetze(32, 1, 40, 40, 0, 5), 1e-9);
}

TEST(IntMaterial, KindsOfTheInterface) {
    BETONKLASSE b;
    STAHLKLASSE s;
    BETON_DIN1045 ba;
    STAHL_DIN1045 sa;
    InitBetonklasse(&b, 3, 0, 2200);
    InitStahlklasse(&s, 0);
    InitBetonDIN1045(&ba, 1);
    InitStahlDIN1045(&sa, 2);
    StahlBeton set;
    ASSERT_EQ(0, IntMaterialStahlBeton(1, 8, 3, &ba, &sa, &b, &s, 1.5, 1.15, 0, &set));
    EXPECT_EQ(1, set.Norm);
    EXPECT_EQ(0, set.EC2);
    EXPECT_NEAR(14.1667, set.Beton[0].fcd, 1e-4);
    EXPECT_NEAR(25.0, set.Beton[0].fck, 1e-12);
    EXPECT_NEAR(-2.0, set.Beton[0].eps_c, 1e-12);
    EXPECT_NEAR(500 / 1.15, set.Stahl[0].fyd, 1e-9);
    EXPECT_EQ(3.0, set.Stahl[0].eps_yd);
    EXPECT_EQ(-1, set.Werkstoffgesetz);
    EXPECT_EQ(10.0, set.n_Es_Ec);
    ASSERT_EQ(2u, set.Stahl.size());
    EXPECT_EQ(set.Stahl[0].fyd, set.Stahl[1].fyd);
    EXPECT_EQ(set.Stahl[0].Name, set.Stahl[1].Name);
    EXPECT_EQ(0, set.NAD_EC2->Modus);

    ASSERT_EQ(0, IntMaterialStahlBeton(2, 8, 3, &ba, &sa, &b, &s, 1.5, 1.15, 0, &set));
    EXPECT_EQ(1, set.EC2);
    EXPECT_EQ(1, set.NAD_EC2->Modus);
    EXPECT_EQ(0.85, set.NAD_EC2->alpha_ct);

    ASSERT_EQ(0, IntMaterialStahlBeton(0, 1, 2, &ba, &sa, &b, &s, 1.5, 1.15, 0, &set));
    EXPECT_EQ(0, set.Norm);
    EXPECT_EQ(1.0, set.gamma_c);
    EXPECT_EQ(1.0, set.gamma_s);
    EXPECT_NEAR(17.5, set.Beton[0].fcd, 1e-9);
    EXPECT_NEAR(500, set.Stahl[0].fyd, 1e-9);
    EXPECT_EQ(2200.0, set.Beton[0].Dichte);

    EXPECT_EQ(1, IntMaterialStahlBeton(3, 8, 3, &ba, &sa, &b, &s, 1.5, 1.15, 0, &set));
    EXPECT_EQ(0, set.Norm);  // unchanged
}

// The way back of a freely defined concrete: the class record takes the set's values in kN/m² and
// fractions, and a normal-weight concrete its density 2200 kg/m³ whatever the entry held; a
// lightweight one keeps the entry's density.
TEST(IntMaterial, FreeConcreteOnTheWayBack) {
    StahlBeton set;
    Make_StahlBeton_Struct(&set, 1, 2);
    set.Norm = 1;
    set.gamma_c = 1.5;
    set.gamma_s = 1.15;
    set.Stahl[0].Guete = 3;
    StahlBetonBeton& bt = set.Beton[0];
    bt.Guete = 25;
    bt.fck = 32.0;
    bt.eps_c = -2.1;
    bt.eps_cu = -3.4;
    bt.n = 1.9;
    bt.Ec = 31000.0;
    bt.alpha = 0.85;
    struct Fall {
        int leicht;
        double dichte, erwartet;
    };
    for (const Fall f : {Fall{0, 2400.0, 2200.0}, Fall{1, 1800.0, 1800.0}}) {
        bt.Leichtbeton = f.leicht;
        bt.Dichte = f.dichte;
        BETONKLASSE b;
        IntMaterialStahlBetonZurueck(&set, nullptr, nullptr, nullptr, nullptr, &b, nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
        EXPECT_EQ("Frei", b.Name);
        EXPECT_DOUBLE_EQ(32000.0, b.fck);
        EXPECT_DOUBLE_EQ(-0.0021, b.eps_c2);
        EXPECT_DOUBLE_EQ(-0.0034, b.eps_c2u);
        EXPECT_DOUBLE_EQ(31000000.0, b.Ecm);
        EXPECT_EQ(f.leicht, b.Leichtbeton);
        EXPECT_DOUBLE_EQ(f.erwartet, b.Dichte) << "lightweight " << f.leicht;
        EXPECT_DOUBLE_EQ(0.85, b.alpha);
    }
}

// Biaxial shear of rectangles after DIN 1045-1 (C25/30, BSt 500 S, edition 2008): the second
// force alone, and the passage through r = 1 where the second force begins to govern.
class ZweiachsigerSchub : public SchubTest {
protected:
    Material m{1};
};

// V_Rd,max = b_w z alpha_c f_cd / ((cot theta + tan theta) e_m), alpha_c = 0.75, f_cd = 0.85*25/1.5
// = 14.167 MN/m2; cot theta = 1.2/(1 - V_Rd,c/V_Ed) within 0.58 ... 3.0, V_Rd,c = 0.24 f_ck^(1/3) b_w z;
// a_sw = V_Ed e_a/(cot theta f_yd z), f_yd = 434.8 MN/m2 (DIN 1045-1 10.3.4).
// A square 40 x 40 cm (d = 35, z = 31.5 cm) under the second force alone, V2 = 300 kN: r = 0, so
// e_m = e_a = 1 on the width h = 40 cm: V_Rd,c = 0.24*2.924*400*315 = 88.42 kN, cot theta =
// 1.2/(1 - 88.42/300) = 1.7015, V_Rd,max = 400*315*0.75*14.167/(1.7015 + 0.5877) = 584.8 kN,
// a_sw = 300000/(1.7015*434.8*315) = 12.87 cm2/m, as for the force V = 300 kN about the other axis.
// (Taken as r = 2: e_m = 1 + 2/3 sqrt(0.5) = 1.471, e_a = 1.293, V_Rd,max = 397.4 kN, a_sw = 16.64.)
TEST_F(ZweiachsigerSchub, TheSecondForceAloneActsOnTheWidthH) {
    SCHUBBEMESSUNG s = Rechteck(40, 40, 5, &m.set);
    s.V = 0.0;
    s.V2 = 300.0;
    s.Vred = 300.0;
    SchubBemQuerschnitt(1, &s);
    EXPECT_NEAR(s.Grenze, 584.8, 0.1);
    EXPECT_NEAR(s.asw[0], 12.87, 0.01);
    SCHUBBEMESSUNG e = Rechteck(40, 40, 5, &m.set);
    e.V = e.Vred = 300.0;
    SchubBemQuerschnitt(1, &e);
    EXPECT_NEAR(s.Grenze, e.Grenze, 1e-9);
    EXPECT_NEAR(s.asw[0], e.asw[0], 1e-9);
    // A rectangle 30 x 60 cm (d = 55, z = 49.5 cm) under V2 = 300 kN alone: the width is h = 60 cm,
    // V_Rd,c = 0.24*2.924*600*495 = 208.4 kN, cot theta = 1.2/(1 - 208.4/300) = 3.93 -> 3.0,
    // V_Rd,max = 600*495*0.75*14.167/(3.0 + 0.333) = 946.7 kN.
    SCHUBBEMESSUNG r = Rechteck(30, 60, 5, &m.set);
    r.V = 0.0;
    r.V2 = 300.0;
    r.Vred = 300.0;
    SchubBemQuerschnitt(1, &r);
    EXPECT_NEAR(r.Grenze, 946.7, 0.1);
}

// The rectangle 30 x 60 cm under V = 10 kN and V2 = 5 kN: n = 60/30 = 2, r = 5/10*2 = 1, s = 1:
// b_eff = ((min(n, 1) - 1) s + 1) b = 30 cm, e_m = 1 + 2/3 = 5/3.  With V_Ed = 200 kN: V_Rd,c =
// 0.24*2.924*300*495 = 104.2 kN, cot theta = 1.2/(1 - 104.2/200) = 2.5055, V_Rd,max =
// 300*495*0.75*14.167/((2.5055 + 0.3991)*5/3) = 325.9 kN.  Just past r = 1 (V2 = 5.001 kN) the
// second force governs: r and n inverted, the width becomes h = 60 cm and b_eff =
// ((0.5 - 1)*1 + 1)*60 = 30 cm again (the width divided by the old n gave 15 and b_eff 7.5 cm).
TEST_F(ZweiachsigerSchub, TheEffectiveWidthRunsOnThroughREqualsOne) {
    for (double V2 : {5.0, 5.001}) {
        SCOPED_TRACE(V2);
        SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
        s.V = 10.0;
        s.V2 = V2;
        s.Vred = 200.0;
        SchubBemQuerschnitt(1, &s);
        EXPECT_NEAR(s.Grenze, 325.9, 0.2);
    }
}

}  // namespace

// When torsion steepens the strut, the web reinforcement is designed again with the new angle.
TEST_F(SchubTest, TorsionSteepeningRedesignsTheWeb) {
    Material m(1);
    SCHUBBEMESSUNG s = Rechteck(30, 60, 5, &m.set);
    s.Asl = 10;
    s.V = s.Vred = 150;
    s.T = 72;  // just above T_Rd,max: the strut is steepened from about 35 to 37.7 degrees
    const int st = SchubBemQuerschnitt(1, &s);
    ASSERT_NE(0, st & SCHUB_STEILER) << st;
    EXPECT_NEAR(37.74, s.theta, 0.01);
    const double cot = 1 / std::tan(s.theta * std::numbers::pi / 180);
    // a_sw = V_Ed / (z f_ywd cot theta) for vertical stirrups, with the steepened angle.
    ASSERT_GT(s.asw[0], s.asw_min);
    EXPECT_NEAR(150e3 * 10.0 / (cot * 434.7826087 * s.z * 10), s.asw[0], 1e-3);
    EXPECT_NEAR(72e6 / (2 * 434.7826087 * 100000 * cot) * 10, s.asT[0], 1e-4);
}
