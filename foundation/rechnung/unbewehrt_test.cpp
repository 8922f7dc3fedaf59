// The unreinforced plate with hand checks after DIN 1045-1 and DIN 1045 (7.88): the required
// height, high strength and tension, the table limit, the partial-area loading and the old code.
#include "foundation/rechnung/unbewehrt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/igeo2d.h"
#include "foundation/modell/projektdaten.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"
#include "werkstoffe/stbmaterial.h"

namespace {

class UnbewehrtePlatte : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        InitPARAM(&Talp().Param);
        InitPLATTE(&Talp().Platte);
        SetPlattenUmriss(&Talp().Platte);  // 3.0 x 3.0 m: a = 1.30 m beside the 0.4 m column
    }
    // ex: eccentricity of the column load in x (M_y = -N ex).
    int pruefen(double sigma, std::string* liste, double ex = 0.0) {
        LK lk;
        lk.Stuetzenlast = {sigma * 9.0, 0, 0, 0, -sigma * 9.0 * ex, 1.5, 1.5, 0.8};
        Talp().LastStahlbeton().Kollektive = {lk};
        int r = -1;
        *liste = talp::test::writtenBy([&](std::FILE* f) { r = UnbewBemZulaessig(f); });
        return r;
    }
};

TEST_F(UnbewehrtePlatte, RequiredHeightAfterDin1045_1) {
    struct Fall {
        double sigma, h;
        int teilflaeche, ergebnis;
        const char* text;
    } faelle[] = {
        {400.0, 0.8, 0, 0, "2.08"},  // h_erf = 1.666 m
        // x = 3 * 200/1011.1 = 0.593 < 1: a * sqrt(x)/0.85 = 1.18 m < a, h_erf = a = 1.30 m (not
        // a/0.85 = 1.53 m, which the formula does not give).
        {200.0, 1.0, 0, 0, "1.30"},
        {200.0, 1.6, 0, 1, "Die Fundamentplatte darf unbewehrt ausgeführt werden."},
        {200.0, 1.6, 1, 1, "vorhandene Fundamenthöhe ausreichend."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Talp().Platte.PlatteH = f.h;
        Talp().Platte.Teilflaechenbelastung = f.teilflaeche;
        std::string l;
        EXPECT_EQ(pruefen(f.sigma, &l), f.ergebnis);
        EXPECT_NE(l.find(f.text), std::string::npos);
    }
}

TEST_F(UnbewehrtePlatte, HighStrengthConcreteAndTensionAreReinforced) {
    Talp().Platte.Material.Beton.fck = 40000.0;
    std::string l;
    EXPECT_EQ(pruefen(100.0, &l), 0);
    EXPECT_NE(l.find("Bei Betonfestigkeiten höher als C35/45"), std::string::npos);
    EXPECT_EQ(pruefen(-10.0, &l), 0);
    EXPECT_TRUE(l.empty());
}

TEST_F(UnbewehrtePlatte, Din1045TableLimit) {
    Talp().Param.NormBeton = 0;
    Talp().Platte.Material.BetonAlt.beta_WN = 25000.0;
    Talp().Platte.Teilflaechenbelastung = 0;
    Talp().Platte.PlatteH = 1.5;  // d/a = 1.15 against 1.10 from the table at 250 kN/m²
    std::string l;
    EXPECT_EQ(pruefen(250.0, &l), 1);
    EXPECT_NE(l.find("min (d/a) = 1.10"), std::string::npos);
    EXPECT_EQ(pruefen(500.001, &l), 0);
    EXPECT_NE(l.find("überschritten"), std::string::npos);
}

// The partial-area loading under the 0.40 x 0.40 m column of a plate that passed the height
// check (DIN 1045-1, 10.7; C25/30, gamma_c = 1.5): f_cd = 0.85 * 25/1.5 = 14.17 MN/m2,
// A_c1 = 0.16 m2.  Edge distance a = 1.30 m in both directions.
//   h = 1.6 m: b_2 = min(0.4 + min(2 * 1.3, 1.6), 3 * 0.4) = 1.2 m, A_c2 = 1.44 m2,
//   F_Rdu = min(0.16 * 14167 * (1.44/0.16)^0.5, 3.0 * 14167 * 0.16) = 6800 kN.
//   sigma = 200 kN/m2: N = 1800 kN, N/F_Rdu = 0.26: the plate may stay unreinforced.
//   sigma = 800 kN/m2, h = 2.5 m (h_erf = 1.3 * (3 * 0.8/1.0)^0.5 / 0.85 = 2.37 m with
//   f_ctd = 1.8/(1.2 * 1.5) = 1.0 MN/m2): N = 7200 kN > 6800 kN, reinforced.
//   sigma = 200, e_x = 0.05 m: b_x,eff = 0.4 - 2 * 0.05 = 0.30 m, A_c1,eff = 0.12 m2,
//   b_2x = min(0.3 + 1.6, 0.9) = 0.9 m, A_c2 = 0.9 * 1.2 = 1.08 m2, F_Rdu = 0.12 * 14167 * 3 =
//   5100 kN, N/F_Rdu = 0.35.
//   e_x = 0.25 m > 0.4/2: the effective area vanishes, reinforced.
//   sigma = 759.341 kN/m2, h = 2.5 m (h_erf = 1.3 * (3 * 0.759341)^0.5 / 0.85 = 2.31 m): N =
//   6834.07 kN, N/F_Rdu = 1.00501, printed 1.01 > 1.0: not held, although F_Rdu/N = 0.99501 is
//   1.00 to two decimals.
TEST_F(UnbewehrtePlatte, ThePartialAreaLoadingDecidesASingleFooting) {
    struct Fall {
        double sigma, h, ex;
        int ergebnis;
        std::vector<const char*> texte;
    } faelle[] = {
        {200.0,
         1.6,
         0.0,
         1,
         {"Zulässige Teilflächenbelastung", "Abschn. 10.7:", "A╬\\c1╬r = 0.160 m╬/2", "1.440", "6800.00",
          "(N╬\\st╬r/F╬\\Rdu╬r)╬\\max╬r = ╬b0.26 < 1.0╬r", "zulässige Teilflächenbelastung eingehalten.",
          "Die Fundamentplatte darf unbewehrt ausgeführt werden."}},
        {800.0,
         2.5,
         0.0,
         0,
         {"vorhandene Fundamenthöhe ausreichend.", "╬b1.06 > 1.0╬r", "zulässige Teilflächenbelastung überschritten.",
          "Die Fundamentplatte muss bewehrt ausgeführt werden."}},
        {200.0,
         1.6,
         0.05,
         1,
         {"A╬\\c1,eff╬r╬/1)╬r", "0.120", "1.080", "5100.00", "╬b0.35 < 1.0╬r", "aus exzentrischer Belastung",
          "Die Fundamentplatte darf unbewehrt ausgeführt werden."}},
        {200.0,
         1.6,
         0.25,
         0,
         {"Die Resultierende Stützenlast eines oder mehrerer Lastkombinationen liegt außerhalb",
          "Die effektive Belastungsfläche wird kleiner Null.", "Die Fundamentplatte muss bewehrt ausgeführt werden."}},
        {759.341,
         2.5,
         0.0,
         0,
         {"vorhandene Fundamenthöhe ausreichend.", "╬b1.01 > 1.0╬r", "zulässige Teilflächenbelastung überschritten.",
          "Die Fundamentplatte muss bewehrt ausgeführt werden."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.texte.front());
        ZavIoliwrtReset();
        Talp().Platte.PlatteH = f.h;
        std::string l;
        EXPECT_EQ(pruefen(f.sigma, &l, f.ex), f.ergebnis);
        for (const char* t : f.texte) EXPECT_NE(l.find(t), std::string::npos) << t;
    }
}

// A circular column under an eccentric load (DIN 1045-1 10.7): the effective loaded area is the
// largest circle inside the column that is centred on the resultant, of diameter D - 2e.
// D = 0.50 m, N = 200 kN/m2 * 9 m2 = 1800 kN, e = 0.05 m: D_eff = 0.40 m,
// A_c1,eff = pi/4 * 0.40^2 = 0.126 m2 (A_c1 = pi/4 * 0.50^2 = 0.196 m2).  The resultant stands at
// x = 1.55 m; b_2 = min(0.40 + min(2 * 1.25, h = 1.6), 3 * 0.40) = 1.20 m both ways, A_c2 =
// pi/4 * 1.20^2 = 1.131 m2, (A_c2/A_c1,eff)^0.5 = 3.0, f_cd = 0.85 * 25/1.5 = 14.1667 MN/m2:
// F_Rdu = 3.0 * 14166.67 * 0.125664 = 5340.71 kN, N/F_Rdu = 0.34.
// (A diameter D - e = 0.45 m would give A_c1,eff = 0.159 m2 and F_Rdu = 6759.3 kN, unsafe.)
TEST_F(UnbewehrtePlatte, AnEccentricLoadNarrowsACircularColumnOnBothSides) {
    STUETZE& st = Talp().Stuetze;
    st.Querschnitt = 1;
    st.StuetzeBx = st.StuetzeBy = 0.50;
    Talp().Platte.PlatteH = 1.6;
    std::string l;
    EXPECT_EQ(pruefen(200.0, &l, 0.05), 1);
    for (const char* t : {"A╬\\c1╬r = 0.196 m╬/2", "A╬\\c1,eff╬r╬/1)╬r", "0.126", "1.131", "5340.71", "╬b0.34 < 1.0╬r",
                          "zulässige Teilflächenbelastung eingehalten."})
        EXPECT_NE(l.find(t), std::string::npos) << t << "\n" << l;
}

// The distribution area is geometrically similar to the loaded area (DIN 1045-1 10.7, Bild 55):
// one factor for both sides, the smallest that the edges, the spread h >= b_2 - b_1 and the limit
// b_2 <= 3 b_1 allow.  Column 0.30 x 0.60 m in the middle of a 3.00 x 1.40 m plate, h = 1.70 m,
// N = 200 kN/m2 * 4.2 m2 = 840 kN (a = 1.35 m, h_erf = 1.35/0.85 = 158.8 cm: the height holds):
//   x: 0.30 + min(2 * 1.35, 1.70) = 2.00 m, at most 3 * 0.30 = 0.90 m: factor 3.0;
//   y: 0.60 + min(2 * 0.40, 1.70) = 1.40 m: factor 2.333 (the plate's edges), which governs;
//   A_c2 = 0.70 * 1.40 = 0.980 m2, A_c1 = 0.18 m2, (A_c2/A_c1)^0.5 = 2.333,
//   F_Rdu = 0.18 * 14166.67 * 2.3333 = 5950.00 kN, N/F_Rdu = 0.14.
// (Each side for itself gave 0.90 x 1.40 = 1.260 m2 and F_Rdu = 0.18 * 14166.67 * 7^0.5 = 6746.7 kN.)
TEST_F(UnbewehrtePlatte, TheDistributionAreaIsSimilarToTheLoadedArea) {
    PLATTE& p = Talp().Platte;
    p.PlatteBx = 3.0;
    p.PlatteBy = 1.4;
    SetPlattenUmriss(&p);
    p.PlatteH = 1.7;
    STUETZE& st = Talp().Stuetze;
    st.StuetzeBx = 0.30;
    st.StuetzeBy = 0.60;
    st.StuetzeX = 1.5;
    st.StuetzeY = 0.7;
    LK lk;
    lk.Stuetzenlast = {840.0, 0, 0, 0, 0, 1.5, 0.7, 0.0};
    Talp().LastStahlbeton().Kollektive = {lk};
    int r = -1;
    const std::string l = talp::test::writtenBy([&](std::FILE* f) { r = UnbewBemZulaessig(f); });
    EXPECT_EQ(r, 1);
    for (const char* t : {"a = 135.0 cm", "A╬\\c1╬r = 0.180 m╬/2", "0.980", "5950.00", "╬b0.14 < 1.0╬r"})
        EXPECT_NE(l.find(t), std::string::npos) << t << "\n" << l;
}

// DIN 1045 (7.88), 17.3.3, B 25 (beta_R = 17.5 MN/m2), h = 1.5 m, sigma = 250 kN/m2 (d/a passes,
// see above): N = 2250 kN, A_c1 = 0.16 m2, A_c2 = 1.2^2 = 1.44 m2,
// zul sigma_1 = min(17.5/2.1 * 3, 1.4 * 17.5) = 24.5 MN/m2, vorh sigma_1 = 2250/0.16 = 14.063 MN/m2,
// ratio 1.74.
TEST_F(UnbewehrtePlatte, TheOldCodeComparesThePermissiblePressure) {
    Talp().Param.NormBeton = 0;
    InitSTB_MATERIAL(&Talp().Platte.Material, 0);
    Talp().Platte.PlatteH = 1.5;
    std::string l;
    EXPECT_EQ(pruefen(250.0, &l), 1);
    for (const char* t :
         {"Zulässige Druckspannung bei Teilflächenpressung", "Abschn. 17.3.3:", "14.063", "24.500", "╬b1.74 > 1.0╬r",
          "zulässige Teilflächenpressung eingehalten.", "Die Fundamentplatte darf unbewehrt ausgeführt werden."})
        EXPECT_NE(l.find(t), std::string::npos) << t;
}

// A circular plate of 2.60 m diameter (the 32-gon of the circle's area) under a centred column of
// 0.40 x 0.40 m, C25/30 (f_ctm = 2.6 MN/m2, DIN 1045-1 Tab. 9; f_ctk;0.05 = 0.7 f_ctm = 1.82 MN/m2;
// gamma_c = 1.5): f_ctd = 1.82/(1.2 * 1.5) = 1.0111 MN/m2.  The cantilever beyond the column's face
// (DIN 1045-1 / EN 1992-1-1 12.9.3) is a = r - c/2 = 1.30 - 0.20 = 1.10 m (not the 1.079 m from a
// plate edge's line to the nearest column corner).  h_erf = max(a sqrt(3 sigma/f_ctd)/0.85, a):
//   sigma = 400 kN/m2: x = 1200/1011.1 = 1.1868, sqrt = 1.0894, h_erf = 1.10 * 1.0894/0.85 =
//   1.410 m; with h = 1.20 m h_erf/h = 1.17 > 1: reinforced.
//   sigma = 200 kN/m2: x = 0.5934, a sqrt(x)/0.85 = 0.997 m < a: h_erf = a = 110.0 cm; with
//   h = 1.20 m 0.92 < 1: the plate may stay unreinforced.
TEST_F(UnbewehrtePlatte, ACircularPlatesCantileverIsTheProjectionBeyondTheColumnFace) {
    PLATTE& p = Talp().Platte;
    p.Plattenform = 2;
    p.UmrissX.assign(32, 0.0);
    p.UmrissY.assign(32, 0.0);
    KreisPolygon(1.30, 1.30, 1.30, 32, p.UmrissX.data(), p.UmrissY.data());
    p.PlatteH = 1.20;
    p.Teilflaechenbelastung = 0;
    Talp().Stuetze.StuetzeX = Talp().Stuetze.StuetzeY = 1.30;
    Talp().Stuetze.StuetzeBx = Talp().Stuetze.StuetzeBy = 0.40;
    const double A = PolygonFlaeche(32, p.UmrissX.data(), p.UmrissY.data());
    struct Fall {
        double sigma;
        int ergebnis;
        std::vector<const char*> texte;
    } faelle[] = {
        {400.0, 0, {"a = 110.0 cm", "  141.0", "╬b1.17 > 1.0╬r"}},
        {200.0, 1, {"a = 110.0 cm", "  110.0", "╬b0.92 < 1.0╬r", "Die Fundamentplatte darf unbewehrt"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sigma);
        ZavIoliwrtReset();
        LK lk;
        lk.Stuetzenlast = {f.sigma * A, 0, 0, 0, 0, 1.30, 1.30, 0.0};
        Talp().LastStahlbeton().Kollektive = {lk};
        int r = -1;
        const std::string l = talp::test::writtenBy([&](std::FILE* o) { r = UnbewBemZulaessig(o); });
        EXPECT_EQ(r, f.ergebnis);
        for (const char* t : f.texte) EXPECT_NE(l.find(t), std::string::npos) << t << "\n" << l;
    }
}

// The list prints the formula it computes: the lower bound a stands inside the maximum.
TEST_F(UnbewehrtePlatte, TheRequiredHeightsFormulaIsTheOneComputed) {
    std::string l;
    pruefen(200.0, &l);
    EXPECT_NE(l.find("h╬\\erf╬r = max{a╬/.╬r(3╬/.╬r\xCC╬\\bm╬r/f╬\\ctd╬r)╬/0.5╬r/0.85; a}"), std::string::npos) << l;
}

}  // namespace
