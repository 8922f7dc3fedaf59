// Biaxial shear of rectangles after DIN 1045-1 (C25/30, BSt 500 S, edition 2008): the second
// force alone, and the passage through r = 1 where the second force begins to govern.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/schubbem.h"
#include "nad/inorm.h"
#include "werkstoffe/betonklasse.h"

namespace {

struct Material {
    StahlBeton set;
    Material() {
        BETONKLASSE b;
        STAHLKLASSE s;
        BETON_DIN1045 ba;
        STAHL_DIN1045 sa;
        InitBetonklasse(&b, 3, 0, 2200);
        InitStahlklasse(&s, 0);
        InitBetonDIN1045(&ba, 1);
        InitStahlDIN1045(&sa, 2);
        EXPECT_EQ(0, IntMaterialStahlBeton(1, 8, 3, &ba, &sa, &b, &s, 1.5, 1.15, 0, &set));
    }
    ~Material() { Free_StahlBeton_Struct(&set); }
};

SCHUBBEMESSUNG Rechteck(double b, double h, double a, StahlBeton* m) {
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

class ZweiachsigerSchub : public ::testing::Test {
protected:
    void SetUp() override { SetNormAusgabe(0); }
    Material m;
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
