// The punching check after DIN 1045 (7.88) on slabs and footings, partly worked by hand: the
// substitute diameter, reduced perimeters, stress limits, strengthenings, openings, list and bars.
#include "durchst/durchst88.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "base/igeo2d.h"
#include "dialog/imsg.h"
#include "durchst/durchst.h"

namespace {

DQM platte(double a, double b) {
    DQM p;
    p.Plattenart = 0;
    p.h = 0.3;
    p.dm = 0.25;
    p.a[0] = a;
    p.b[0] = b;
    p.BetonAlt.beta_WN = 35000.0;
    p.BetonAlt.tau011 = 600.0;
    p.BetonAlt.tau012 = 500.0;
    p.BetonAlt.tau02 = 1800.0;
    p.StahlAlt.beta_S = 500000.0;
    p.StahlAlt.Faktor = 1.4;
    p.Beton.fck = 30000.0;
    p.Beton.alpha = 0.85;
    p.Beton.Dichte = 2200.0;
    p.Stahl.fyk = 500000.0;
    return p;
}

// The 0.4 m square column on a slab (plattenart 0) or on a footing of 3 x 3 m, 0.6 m thick
// (plattenart 2), with steel BSt 500 S.
DQM altePlatte(int plattenart) {
    DQM p = platte(0.4, 0.4);
    p.StahlAlt.Name = "BSt 500 S";
    if (plattenart == 2) {
        p.Plattenart = 2;
        p.h = 0.6;
        p.dm = 0.5;
        p.xFundament = {-1.5, 1.5, 1.5, -1.5};
        p.yFundament = {-1.5, -1.5, 1.5, 1.5};
        p.xLast = {-0.2, 0.2, 0.2, -0.2};
        p.yLast = {-0.2, -0.2, 0.2, 0.2};
        p.rx[0] = p.ry[0] = 1.3;
        p.aRmin = p.aRmax = 1.3;
    }
    return p;
}

class Durchst88Test : public ::testing::Test {
protected:
    void SetUp() override {
        DurchstanzZuruecksetzen();
        MsgSetMode(kMsgVerwerfen);
    }
    DQM_ERGEBNIS_ALT r[2 * DQM_MAX_FLAECHEN];
};

TEST_F(Durchst88Test, SubstituteDiameterOfARectangle) {
    DQM p = platte(0.4, 0.8);
    DQM_LAST L;
    L.VEd[0] = 300.0;
    DQM_OPTION o;
    o.Norm = 0;
    o.asx = o.asy = 0.001;
    ASSERT_EQ(DurchstanzenDIN1045alt(&p, &L, &o, r), 0);
    EXPECT_NEAR(r[0].b, 0.40, 1e-12);
    EXPECT_NEAR(r[0].d, 0.80, 1e-12);
    EXPECT_NEAR(r[0].dcal, 0.60, 1e-12);
    EXPECT_NEAR(r[0].dst, 1.13 * std::sqrt(0.24), 1e-12);
    EXPECT_NEAR(r[0].dst, 0.554, 5e-4);
    EXPECT_NEAR(r[0].u, std::numbers::pi * (r[0].dst + 0.25), 1e-12);
    EXPECT_NEAR(r[0].taur, 300.0 / (r[0].u * 0.25), 1e-9);
}

TEST_F(Durchst88Test, PerimeterReductionByEdgeSituation) {
    DQM p = platte(0.4, 0.4);
    double red = 0;
    int lage = -1;
    RundschnittUmfangAlt(0, &p, 0.8, &red, &lage);
    EXPECT_EQ(red, 1.0);
    p.Lage[0] = 2;
    p.Lx[0] = 5.0;
    p.rx[0] = 0.5;
    RundschnittUmfangAlt(0, &p, 0.8, &red, &lage);
    EXPECT_NEAR(red, 0.6 + (0.4 / 0.3) * 0.1, 1e-12);
    // A footing whose circle passes both sides.
    p.Plattenart = 2;
    p.Lage[0] = 0;
    p.rx[0] = p.ry[0] = 0.1;
    RundschnittUmfangAlt(0, &p, 0.8, &red, &lage);
    EXPECT_EQ(red, 0.3);
}

TEST_F(Durchst88Test, ZeroShearStressNeedsNoMeasure) {
    DQM p = platte(0.4, 0.4);
    DQM_LAST L;
    DQM_OPTION o;
    o.Norm = 0;
    o.asx = o.asy = 0.001;
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    EXPECT_EQ(r[0].Verh1, 1e100);
    EXPECT_EQ(r[0].Verh2, 1.0);
    EXPECT_EQ(r[0].d0, 0.3);
}

TEST_F(Durchst88Test, RatioLimits) {
    DQM p = platte(0.4, 0.4);
    DQM_LAST L;
    L.VEd[0] = 300.0;
    DQM_OPTION o;
    o.Norm = 0;
    o.asx = o.asy = 0.01;  // 4 % is cut to 1.5 %
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    EXPECT_NEAR(r[0].muG, 0.015, 1e-12);
    p.BetonAlt.beta_WN = 25000.0;  // 25 * 25 / 500 = 1.25 %
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    EXPECT_NEAR(r[0].muG, 0.0125, 1e-12);
    // Tensile longitudinal stresses beyond the reinforcement: 0, not NaN.
    L.sigmacdx[0] = L.sigmacdy[0] = 100000.0;
    o.asx = o.asy = 0.0001;
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    EXPECT_EQ(r[0].muG, 0.0);
    EXPECT_EQ(r[0].muNegativ, 1);
    EXPECT_FALSE(std::isnan(r[0].tau1zul));
}

TEST_F(Durchst88Test, HighLoadNeedsShearReinforcement) {
    DQM p = platte(0.4, 0.4);
    DQM_LAST L;
    L.VEd[0] = 450.0;
    DQM_OPTION o;
    o.Norm = 0;
    o.asx = o.asy = 0.002;
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    EXPECT_LT(r[0].Verh1, 0.999);
    EXPECT_EQ(r[0].d0, -1.0);
    EXPECT_GE(r[0].Verh2, 0.999);
    EXPECT_NEAR(r[0].Asbue, 0.75 * 450.0 / (500000.0 / 1.75), 1e-12);
}

TEST_F(Durchst88Test, StrengtheningPerimeters) {
    DQM p = platte(0.4, 0.4);
    p.Verstaerkung[0] = 2;
    p.hs[0] = 0.2;
    DQM_LAST L;
    L.VEd[0] = 300.0;
    DQM_OPTION o;
    o.Norm = 0;
    o.asx = o.asy = 0.002;
    p.lsx[0] = 0.15;  // l_s <= h_s: one perimeter
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    EXPECT_NEAR(r[0].dst, 0.7, 1e-12);
    EXPECT_EQ(r[0].Innen, 0);
    p.lsx[0] = 0.8;  // >= 1.5 (h_m + h_s): two
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    EXPECT_NEAR(r[0].dst, 2.0, 1e-12);
    EXPECT_EQ(r[0].Innen, 1);
    EXPECT_NEAR(r[1].h, 0.45, 1e-12);
    EXPECT_NEAR(r[1].dst, 1.13 * 0.4, 1e-12);
}

TEST_F(Durchst88Test, OpeningDistance) {
    DQM p = platte(0.4, 0.4);
    p.nAussparungen = 1;
    p.AussForm[0] = 1;
    p.AussX[0] = 0.0;
    p.AussY[0] = 1.0;
    p.AussLx[0] = 0.6;
    p.AussLy[0] = 0.4;
    EXPECT_NEAR(AbstandAussparungAlt(0, &p, 0), 0.8, 1e-12);
}

TEST_F(Durchst88Test, EntryRoutesAndRefusesWallsUnderTheOldCode) {
    DQM p = platte(0.4, 0.4);
    p.Art[0] = 2;
    DQM_LAST L;
    L.VEd[0] = 300.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.002;
    DQM_ERGEBNIS e;
    o.Norm = 1;
    std::FILE* g = std::tmpfile();
    EXPECT_EQ(DurchstanzBerechnung(&p, &L, &o, &e, g), 0);
    std::rewind(g);
    char z[300] = {};
    if (std::fgets(z, sizeof z, g)) ADD_FAILURE() << z;
    std::fclose(g);
    EXPECT_GT(e.Neu[0].VEdcal, 0.0);
    o.Norm = 0;
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(DurchstanzBerechnung(&p, &L, &o, &e, f), 1);
    std::rewind(f);
    char buf[200] = {};
    ASSERT_TRUE(std::fgets(buf, sizeof buf, f));
    EXPECT_EQ(std::string(buf), ">>> Berechnung nach alter Norm für aktuellen Stützenquerschnitt nicht möglich! <<<\n");
    std::fclose(f);
    EXPECT_EQ(DurchstanzBerechnung(&p, &L, &o, &e, nullptr), 1);
    p.Art[0] = 0;
    EXPECT_EQ(DurchstanzBerechnung(&p, &L, &o, &e, nullptr), 0);
    EXPECT_GT(e.Alt[0].taur, 0.0);
}

}  // namespace

#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

TEST_F(Durchst88Test, ListSections) {
    struct Fall {
        const char* datei;
        int plattenart;
        double V;
        double sigma;
    };
    const Fall faelle[] = {
        {"durchst/testdata/alt_keine.zav", 0, 200.0, 0.0},
        {"durchst/testdata/alt_schub.zav", 0, 450.0, 0.0},
        {"durchst/testdata/alt_zug.zav", 0, 300.0, 2000.0},
        {"durchst/testdata/alt_fundament.zav", 2, 600.0, 0.0},
    };
    for (const Fall& fall : faelle) {
        ZavLiteraturLoeschen();
        ZavLegendeLoeschen();
        DQM p = altePlatte(fall.plattenart);
        DQM_LAST L;
        L.VEd[0] = fall.V;
        L.sigmacdx[0] = L.sigmacdy[0] = fall.sigma;
        DQM_OPTION o;
        o.Norm = 0;
        o.asx = o.asy = fall.plattenart == 2 ? 0.003 : 0.0008;
        DurchstanzenDIN1045alt(&p, &L, &o, r);
        const std::string text = talp::test::writtenBy([&](FILE* f) { ZavDurchstanzenAlt(f, 1.0, &p, &L, &o, r); });
        EXPECT_TRUE(talp::test::matchesGolden(text, fall.datei)) << fall.datei;
        if (fall.plattenart == 0) {
            EXPECT_NE(text.find("Mindestbiegebewehrung"), std::string::npos);
        } else {
            EXPECT_EQ(text.find("Mindestbiegebewehrung"), std::string::npos);
        }
    }
}

}  // namespace

namespace {

TEST_F(Durchst88Test, PlateThicknessFactorFollowsTheSwitch) {
    DQM p = platte(0.4, 0.4);
    p.h = 0.5;  // k1 = 0.73, k2 = 0.84
    DQM_LAST L;
    L.VEd[0] = 300.0;
    DQM_OPTION o;
    o.Norm = 0;
    o.asx = o.asy = 0.001;
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    const double ohne = r[0].tau1zul;
    o.AltKFaktor = 1;
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    EXPECT_NEAR(r[0].tau1zul / ohne, 0.2 / 0.5 + 0.33, 1e-12);
    o.AltKFaktor = 2;
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    EXPECT_NEAR(r[0].tau1zul / ohne, 0.12 / 0.5 + 0.6, 1e-12);
}

}  // namespace

namespace {

// h_m = 0.25 m, h_s = 0.2 m: 1.5(h_m + h_s) = 67.5 cm separates the cases b and c.
TEST_F(Durchst88Test, ListSectionsWithColumnHeadStrengthening) {
    struct Fall {
        const char* datei;
        int art;           // column kind
        int verstaerkung;  // 1 rectangular, 2 uniform
        double lsx, lsy;
        int voute;
        char fall;
    };
    const Fall faelle[] = {
        {"durchst/testdata/alt_verstaerkung_a.zav", 0, 1, 0.15, 0.1, 0, 'a'},
        {"durchst/testdata/alt_verstaerkung_b.zav", 0, 1, 0.5, 0.3, 0, 'b'},
        {"durchst/testdata/alt_verstaerkung_c.zav", 0, 1, 1.0, 0.5, 1, 'c'},
        {"durchst/testdata/alt_verstaerkung_kreis.zav", 1, 2, 0.8, 0.0, 1, 'c'},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        ZavLiteraturLoeschen();
        ZavLegendeLoeschen();
        DQM p = platte(0.4, 0.4);
        p.StahlAlt.Name = "BSt 500 S";
        p.Art[0] = fall.art;
        p.Verstaerkung[0] = fall.verstaerkung;
        p.lsx[0] = fall.lsx;
        p.lsy[0] = fall.lsy;
        p.hs[0] = 0.2;
        p.Voute[0] = fall.voute;
        DQM_LAST L;
        L.VEd[0] = 450.0;
        DQM_OPTION o;
        o.Norm = 0;
        o.asx = o.asy = 0.0008;
        DurchstanzenDIN1045alt(&p, &L, &o, r);
        const std::string text = talp::test::writtenBy([&](FILE* f) { ZavDurchstanzenAlt(f, 1.0, &p, &L, &o, r); });
        EXPECT_TRUE(talp::test::matchesGolden(text, fall.datei));
        const std::string satz = std::string("Fall ") + fall.fall + ")";
        EXPECT_NE(text.find(satz), std::string::npos);
        EXPECT_EQ(text.find("Schubspannung Verst") != std::string::npos, fall.fall == 'c');
    }
}

}  // namespace

namespace {

// The bar-choice run writes the additional areas per direction that the chosen perimeter bars
// have to hold.  Slab 0.4 x 0.4 m column, h_m = 0.25 m, a_s = 8 cm²/m each way, BSt 500 S
// (alpha_s = 1.4, beta_S = 500 N/mm²), beta_WN = 35 N/mm², tau_011 = 0.50, tau_02 = 1.80 N/mm²:
//   d_st = 1.13*0.4 = 0.452 m, d_r = d_st + h_m = 0.702 m, u = pi*d_r = 2.2054 m,
//   mu_s = (8 + 8)/(2*25) = 0.32 %.
// V = 300 kN: tau_r = 300/(2.2054*0.25) = 544.1 kN/m² > kappa_1*tau_011 = 1.3*1.4*0.566*500 = 514.8,
//   mu_G,erf = (0.5441/(1.3*1.4*0.50))² = 0.3575 %, erf dA_sx,r = (0.3575 - 0.32) % * d_r * h_m
//   = 0.000375*0.702*0.25 = 0.66 cm².
// V = 450 kN with the longitudinal option off: tau_r = 816.2 > kappa_2*tau_02 = 0.45*1.4*0.566*1800
//   = 641.5, mu_G,erf = (0.8162/(0.45*1.4*1.80))² = 0.518 %, erf dA = 0.00198*0.702*0.25 = 3.48 cm²;
//   bent-up bars at 45°: A_sbü,erf = 0.75*1.75*Q_r/beta_S/sin 45° = 1.3125*450/500000/0.7071
//   = 16.71 cm².
TEST_F(Durchst88Test, TheBarChoiceRunWritesTheAdditionalAreasPerDirection) {
    auto text = [&](double V, int laengs, int bewArt) {
        ZavLiteraturLoeschen();
        ZavLegendeLoeschen();
        DQM p = platte(0.4, 0.4);
        p.StahlAlt.Name = "BSt 500 S";
        DQM_LAST L;
        L.VEd[0] = V;
        DQM_OPTION o;
        o.Norm = 0;
        o.asx = o.asy = 0.0008;
        o.LaengsOption = laengs;
        o.BewArt = bewArt;
        o.alphaSchraeg = 45.0;
        o.BewWahl = 1;
        DurchstanzenDIN1045alt(&p, &L, &o, r);
        return talp::test::writtenBy([&](FILE* f) { ZavDurchstanzenAlt(f, 1.0, &p, &L, &o, r); });
    };
    const std::string eins = text(300.0, 1, 0);
    EXPECT_NE(eins.find("Erhöhung der Längsbewehrung\n"), std::string::npos);
    EXPECT_NE(eins.find("╬r = 0.36%"), std::string::npos) << eins;
    EXPECT_NE(eins.find("- vorh A╬\\sx,r╬r = 0.7 cm"), std::string::npos) << eins;
    EXPECT_NE(eins.find("- vorh A╬\\sy,r╬r = 0.7 cm"), std::string::npos) << eins;
    EXPECT_EQ(eins.find("a╬\\s,erf╬r = "), std::string::npos);
    const std::string zwei = text(450.0, 0, 1);
    EXPECT_NE(zwei.find("Erhöhung der Längsbewehrung und Schubbewehrung erforderlich"), std::string::npos);
    EXPECT_NE(zwei.find("╬r = 0.52%"), std::string::npos) << zwei;
    EXPECT_NE(zwei.find("- vorh A╬\\sx,r╬r = 3.5 cm"), std::string::npos) << zwei;
    EXPECT_NE(zwei.find("Neigungswinkel für Schubbewehrung:  \xBA = 45.0°"), std::string::npos) << zwei;
    EXPECT_NE(zwei.find("/sin(\xBA) = 16.71 cm"), std::string::npos) << zwei;
}

}  // namespace

namespace {

// An opening in the critical region raises the shear stress by kappa_Lf; the legend names both
// A_Lf and kappa_Lf.  Slab, 0.4 m square column, h_m = 0.25 m: d_st = 1.13·0.4 = 0.452 m; the
// critical region reaches (3.6·h_m + d_st)/2 = 0.676 m from the centre.  A 0.2 m × 0.2 m opening
// centred 0.5 m off in x is 0.4 m away (inside): A_Lf = 0.04 m², kappa_Lf = 1 + 0.5·0.04/(pi·0.452²/16)
// = 1 + 0.02/0.040115 = 1.50.
TEST_F(Durchst88Test, AnOpeningNamesItsIncreaseFactorInTheLegend) {
    ZavLiteraturLoeschen();
    ZavLegendeLoeschen();
    DQM p = platte(0.4, 0.4);
    p.StahlAlt.Name = "BSt 500 S";
    p.nAussparungen = 1;
    p.AussForm[0] = 1;
    p.AussX[0] = 0.5;
    p.AussLx[0] = p.AussLy[0] = 0.2;
    DQM_LAST L;
    L.VEd[0] = 300.0;
    DQM_OPTION o;
    o.Norm = 0;
    o.asx = o.asy = 0.0008;
    DQM_ERGEBNIS_ALT r[2];
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    EXPECT_NEAR(r[0].kappaLf, 1.0 + 0.5 * 0.04 / (std::numbers::pi * 0.452 * 0.452 / 16.0), 1e-9);
    const std::string text = talp::test::writtenBy([&](FILE* f) {
        ZavDurchstanzenAlt(f, 1.0, &p, &L, &o, r);
        ZavLegende(f);
    });
    EXPECT_NE(text.find("(0.25╬/.╬rb╬/.╬rd)) = 1.50\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Summe der Aussparungen im krit. Bereich"), std::string::npos);
    EXPECT_NE(text.find("\xD5╬\\Lf╬r"), std::string::npos) << text;
    EXPECT_NE(text.find("Erhöhungsfaktor für \xD6╬\\r╬r infolge Aussparungen"), std::string::npos) << text;
}

// A column load that not even the largest longitudinal reinforcement brings below
// kappa_2·tau_02 (DIN 1045 (7.88), 22.5.1.1: range 3 ends there, no design is possible): the
// check ends with its verdict, in the words of the other verdicts, and hands the summary's point
// back; one within range 1 ends with no verdict and hands back nothing.  Slab and footing alike.
struct AltUrteilFall {
    const char* name;
    int plattenart;
    double V;
    bool versagt;
};

class Durchst88Urteil : public Durchst88Test, public ::testing::WithParamInterface<AltUrteilFall> {};

TEST_P(Durchst88Urteil, AFailedCheckSaysSoAtItsEnd) {
    const AltUrteilFall& c = GetParam();
    DQM p = altePlatte(c.plattenart);
    DQM_LAST L;
    L.VEd[0] = c.V;
    DQM_OPTION o;
    o.Norm = 0;
    o.asx = o.asy = c.plattenart == 2 ? 0.003 : 0.0008;
    DurchstanzenDIN1045alt(&p, &L, &o, r);
    std::string punkt;
    const std::string text = talp::test::writtenBy([&](FILE* f) { punkt = ZavDurchstanzenAlt(f, 1.0, &p, &L, &o, r); });
    const std::string urteil =
        "╬b\x88 Nachweis gegen Durchstanzen nicht eingehalten, maximale Querkrafttragfähigkeit überschritten.";
    const std::size_t u = text.find(urteil);
    if (!c.versagt) {
        EXPECT_EQ(u, std::string::npos);
        EXPECT_EQ(punkt, "");
        return;
    }
    ASSERT_NE(text.find("keine Bemessung möglich!"), std::string::npos) << text;
    ASSERT_NE(u, std::string::npos) << text;
    // It is the check's last text line.
    EXPECT_EQ(text.find("╬\\", u + urteil.size()), std::string::npos) << text.substr(u);
    EXPECT_EQ(punkt, "Nachweis gegen Durchstanzen nicht erbracht, maximale Querkrafttragfähigkeit überschritten.");
}

const AltUrteilFall kAltUrteilFaelle[] = {
    {"PlatteHaelt", 0, 200.0, false},
    {"PlatteUeberMaximum", 0, 3000.0, true},
    {"FundamentHaelt", 2, 600.0, false},
    {"FundamentUeberMaximum", 2, 20000.0, true},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Durchst88Urteil, ::testing::ValuesIn(kAltUrteilFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A corner column of a flat slab after DIN 1045 (7.88), worked by hand: the 0.4 m square column,
// h_m = 0.25 m, both free edges r = 0.5 m off in spans of 5.0 m (r/L = 0.1), q = 10 kN/m²,
// a_s = 8 cm²/m each way, beta_WN = 35, BSt 500 S (alpha_s = 1.4), tau_011 = 0.50 N/mm²
// (unstaggered), kappa_ex = 1.4 for the edge situation.
//   red_u = r_x/L_x + r_y/L_y + (1/0.9)·(r_x/L_x)·(r_y/L_y) + 0.3 = 0.1 + 0.1 + 0.011111 + 0.3 = 0.511111;
//   d_st = 1.13·0.4 = 0.452 m, d_r = 0.702 m, u = pi·0.702·0.511111 = 1.127203 m;
//   A_r for r = d_r·red_u/2 = 0.1794 m (e_x = e_y = 0.7 m): min(pi r²/4 + 1.4 r + 0.49, pi r²)
//     = pi·0.1794² = 0.101110 m², Q_r = 100 - 10·0.101110 = 98.9889 kN;
//   tau_r = 98.9889/(1.127203·0.25) = 351.27 kN/m², tau_r,cal = 1.4·351.27 = 491.78 kN/m²;
//   mu_s = 0.0008/0.25 = 0.32 %, kappa_1 = 1.3·1.4·sqrt(0.32) = 1.029547,
//   tau_1,zul = 1.029547·500 = 514.77 kN/m², ratio 1 = 514.77/491.78 = 1.0468: no measure.
TEST_F(Durchst88Test, SlabCornerColumnWorkedByHand) {
    DQM p = platte(0.4, 0.4);
    p.Lage[0] = 3;
    p.rx[0] = p.ry[0] = 0.5;
    p.Lx[0] = p.Ly[0] = 5.0;
    DQM_LAST L;
    L.VEd[0] = 100.0;
    L.pEd = 10.0;
    DQM_OPTION o;
    o.Norm = 0;
    o.AltExzFaktor = 1.4;
    o.asx = o.asy = 0.0008;
    ASSERT_EQ(DurchstanzenDIN1045alt(&p, &L, &o, r), 0);
    EXPECT_NEAR(r[0].redu, 0.511111, 5e-7);
    EXPECT_NEAR(r[0].u, 1.127203, 5e-7);
    EXPECT_NEAR(r[0].Ar, 0.101110, 5e-7);
    EXPECT_NEAR(r[0].Qr, 98.9889, 5e-5);
    EXPECT_NEAR(r[0].kappaEx, 1.4, 1e-12);
    EXPECT_NEAR(r[0].taur, 351.27, 0.005);
    EXPECT_NEAR(r[0].taurcal, 491.78, 0.005);
    EXPECT_NEAR(r[0].tau1zul, 514.77, 0.005);
    EXPECT_NEAR(r[0].Verh1, 1.0468, 5e-5);
    EXPECT_EQ(r[0].muGerf1, 0.0);
}

namespace {

// A footing 3.0 x 3.0 m, h_m = 0.50 m, under DIN 1045 (7.88) with B 25 (beta_WN 25, tau_011 0.50
// unstaggered, tau_02 1.80 N/mm2) and BSt 500 S (alpha_s 1.4), the column kind, size and position
// x_c given; the load-area polygon and the edge distances as the punching step describes them.
DQM fundament88(int art, double a, double xc) {
    DQM p = altePlatte(2);
    p.h = 0.6;
    p.dm = 0.5;
    p.Art[0] = art;
    p.a[0] = p.b[0] = a;
    p.BetonAlt.beta_WN = 25000.0;
    p.BetonAlt.tau011 = 350.0;
    p.BetonAlt.tau012 = 500.0;
    p.BetonAlt.tau02 = 1800.0;
    if (art == 1) {
        p.xLast.assign(32, 0.0);
        p.yLast.assign(32, 0.0);
        KreisPolygon(a / 2.0, xc, 0.0, 32, p.xLast.data(), p.yLast.data());
    } else {
        p.xLast = {xc - a / 2.0, xc + a / 2.0, xc + a / 2.0, xc - a / 2.0};
        p.yLast = {-a / 2.0, -a / 2.0, a / 2.0, a / 2.0};
    }
    p.rx[0] = std::min(xc - a / 2.0 + 1.5, 1.5 - xc - a / 2.0);
    p.ry[0] = 1.5 - a / 2.0;
    p.aRmin = p.rx[0];
    p.aRmax = 1.5 + std::fabs(xc) - a / 2.0;
    return p;
}

// Footings worked by hand after DIN 1045 (7.88) 22.5 (A_sx,r = A_sy,r = 10 cm2 within the
// perimeter, the longitudinal option on).
// A circular column D = 0.50 m in the centre, N = 2000 kN:
//   d_st = D = 0.50 m, d_r = 1.00 m, u = pi*1.00 = 3.1416 m, d_k = 1.50 m, A_k = pi*0.75^2 =
//   1.7671 m2, sigma_Bm = 2000/9.00 = 222.22 kN/m2, Q_r = 2000 - 222.22*1.7671 = 1607.30 kN,
//   tau_r = 1607.30/(3.1416*0.50) = 1023.24 kN/m2; mu_s = 10/(100*50) = 0.20 %,
//   kappa_1 = 1.3*1.4*0.2^0.5 = 0.81393, tau_1 = 0.81393*500 = 406.96 kN/m2;
//   remedy 1: mu_G,erf = 0.2*(1023.24/406.96)^2 = 1.264 % above 25*25/500 = 1.25 %: impossible;
//   kappa_2 = 0.45*1.4*0.2^0.5 = 0.28174, tau_2 = 507.14 kN/m2, ratio 2 = 0.4956;
//   mu_G,erf2 = 0.2*(1023.24/507.14)^2 = 0.8142 %, dA_s,r = (0.008142 - 0.002)*1.00*0.50 =
//   30.71 cm2 each way, A_sbue = 0.75*1607.30*1.75/500000 = 42.19 cm2.
// A square column 0.40 m at x_c = -0.70 m (0.60 m to the near edge), N = 1000 kN, g = 20 kN/m2:
//   d_st = 1.13*0.40 = 0.452 m, d_r = 0.952 m, d_k = 1.452 m: d_k/2 = 0.726 <= 0.60 + 0.20, the
//   check is made; A_k = pi*0.726^2 = 1.6559 m2.  N + G = 1000 + 9*20 = 1180 kN acts 700/1180 =
//   0.5932 m off the centre, beyond b/6 = 0.50 m: the joint gapes; c = 1.5 - 0.5932 = 0.9068 m,
//   contact 3c = 2.7203 m, sigma_max = 2*1180/(3*0.9068*3.0) = 289.18 kN/m2; the circle (0.074 to
//   1.526 m from the edge) lies in contact, its mean is the pressure at its centre 0.80 m from
//   the edge: 289.18*(1 - 0.80/2.7203) = 204.14, less g: sigma_Bm = 184.14 kN/m2;
//   Q_r = 1000 - 184.14*1.6559 = 695.09 kN, tau_r = 695.09/(pi*0.952*0.50) = 464.82 kN/m2.
// The same column at x_c = -0.95 m (0.35 m to the edge): d_k/2 = 0.726 > 0.35 + 0.20 = 0.55 m,
//   the cone cuts the side faces, not all of them (0.726 < 2.25 m to the far edge).
TEST_F(Durchst88Test, FootingsWorkedByHand) {
    DQM_OPTION o;
    o.Norm = 0;
    o.LaengsOption = 1;
    o.asx = o.asy = 0.0010;
    {
        DQM p = fundament88(1, 0.5, 0.0);
        DQM_LAST L;
        L.VEd[0] = 2000.0;
        ASSERT_EQ(DurchstanzenDIN1045alt(&p, &L, &o, r), 0);
        EXPECT_EQ(r[0].Kegel, 0);
        EXPECT_NEAR(r[0].dst, 0.50, 1e-12);
        EXPECT_NEAR(r[0].u, 3.1416, 5e-5);
        EXPECT_NEAR(r[0].Ar, 1.7671, 5e-5);
        EXPECT_NEAR(r[0].sigmaBm, 222.22, 5e-3);
        EXPECT_NEAR(r[0].Qr, 1607.30, 5e-3);
        EXPECT_NEAR(r[0].taur, 1023.24, 5e-3);
        EXPECT_NEAR(r[0].mus, 0.0020, 1e-9);
        EXPECT_NEAR(r[0].tau1zul, 406.96, 5e-3);
        EXPECT_EQ(r[0].muGerf1, -1.0);
        EXPECT_NEAR(r[0].tau2zul, 507.14, 5e-3);
        EXPECT_NEAR(r[0].muGerf2, 0.008142, 5e-7);
        EXPECT_NEAR(r[0].dAsx2, 30.71e-4, 5e-7);
        EXPECT_NEAR(r[0].dAsy2, 30.71e-4, 5e-7);
        EXPECT_NEAR(r[0].Asbue, 42.19e-4, 5e-7);
    }
    {
        DQM p = fundament88(0, 0.4, -0.70);
        DQM_LAST L;
        L.VEd[0] = 1000.0;
        L.g = 20.0;
        ASSERT_EQ(DurchstanzenDIN1045alt(&p, &L, &o, r), 0);
        EXPECT_EQ(r[0].Kegel, 0);
        EXPECT_NEAR(r[0].Ar, 1.6559, 5e-5);
        EXPECT_NEAR(r[0].sigmaBm, 184.14, 5e-3);
        EXPECT_NEAR(r[0].Qr, 695.09, 5e-3);
        EXPECT_NEAR(r[0].taur, 464.82, 5e-3);
    }
    {
        DQM p = fundament88(0, 0.4, -0.95);
        DQM_LAST L;
        L.VEd[0] = 1000.0;
        ASSERT_EQ(DurchstanzenDIN1045alt(&p, &L, &o, r), 0);
        EXPECT_EQ(r[0].Kegel, 1);
        EXPECT_EQ(r[0].KegelUmfang, 2);
    }
}

}  // namespace
