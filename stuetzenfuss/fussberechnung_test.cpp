// Tests of the column-base calculation: partial-area strength, the plate model and mesh, compression,
// tension, horizontal force on the connector, anchors, failing steps, the list sections and collective runs.
#include "stuetzenfuss/fussberechnung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "fempl/femplber.h"
#include "fempl/femplerg.h"
#include "fempl/femplio.h"
#include "fempl/femplmod.h"
#include "listensatz/zavrender.h"
#include "platform/laufkonfig.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "steel/profil.h"
#include "steel/profilgen.h"
#include "steel/qimport.h"
#include "steel/quwerte.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/stahlprofil.h"
#include "tests/support/scriptedplatform.h"

namespace {

const double kGammaM[5] = {1.1, 1.0, 1.0, 1.0, 1.0};
const double kGammaC[5] = {1.5, 1.3, 1.5, 1.5, 1.0};
const double kGammaMu[5] = {1.1, 1.0, 1.0, 1.0, 1.0};

class FussBerechnung : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        Reset_PROFIL_Cache();
        Reset_Querschnittswerte_Cache();
        Reset_QImports();
        FemPlErgebnisZuruecksetzen();
        DateiTabelleZuruecksetzen();
        SpeicherZuruecksetzen();
        pfad_ = tempDir() + "/Stuetzenfuss";
        SetComponentPath(pfad_.c_str());
        ResetFussPlatteModul();
        ResetFussBerechnungModul();
        InitSTAHL_FUSSPLATTE(&StahlFussPlatte());
        InitSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa());
        for (int l = 0; l < ZAV_LISTEN_MIT_SPEICHER; ++l) ZavListeLoeschen(l);
    }
    static FUSSPLATTE_LASTGRUPPE gruppe(std::initializer_list<FUSSPLATTE_LASTKOLLEKTIV> lk) {
        FUSSPLATTE_LASTGRUPPE g;
        g.lk = lk;
        return g;
    }
    std::string pfad_;
};

TEST_F(FussBerechnung, PartialAreaStrengthWithAndWithoutBlock) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    STAHL_FUSSPLATTE_TALPA& t = StahlFussPlatteTalpa();
    const double fcd = 25000 * 0.85 / 1.5 * 1e-4;
    EXPECT_NEAR(FussPlatteTeilflaechenFestigkeit(fcd), 4.25, 1e-9);
    f.bx = f.by = 400;
    FussPlatteBlockAusFundament(&t, 1.0, 1.0, 0.3, 0.2, 0.0, nullptr);
    // DIN 1045-1, 10.7, with h = 30 cm: b2 <= b1 + h = 40 + 30 = 70 cm.  In x the plate stands
    // 20 cm off the centre of the 100 cm block: 70/2 + 20 = 55 > 50, so 70 - 2*5 = 60 cm; in y
    // 70 cm.  Similar to the square plate: 60 x 60 cm, f_Rd,u = f_cd*sqrt(3600/1600) = 1.5*f_cd.
    EXPECT_NEAR(FussPlatteTeilflaechenFestigkeit(fcd), 1.5 * fcd, 1e-9);
    EXPECT_NEAR(FussPlatteTeilflaechenFestigkeit(fcd), 2.125, 5e-4);
    // The example's plate 450 x 450 mm on a 60 cm footing of 2.2 m: 45 + 60 = 105 cm < 3*45, so
    // f_Rd,u = 1.417*105/45 = 3.31 kN/cm² (spread to a + 2h it was 3*f_cd = 4.25).
    f.bx = f.by = 450;
    FussPlatteBlockAusFundament(&t, 2.2, 2.2, 0.6, 0.0, 0.0, nullptr);
    EXPECT_NEAR(FussPlatteTeilflaechenFestigkeit(fcd), 3.306, 5e-4);
    // A plate 600 x 300 mm on the same footing: x 60 + 60 = 120 cm (factor 2), y 30 + 60 = 90 =
    // 3*30 cm (factor 3); the similar area takes the smaller factor: 120 x 60 cm, 2*f_cd.
    f.bx = 600;
    f.by = 300;
    EXPECT_NEAR(FussPlatteTeilflaechenFestigkeit(fcd), 2.0 * fcd, 1e-9);
    f.bx = f.by = 400;
    // A footing much larger than the plate.
    FussPlatteBlockAusFundament(&t, 5.0, 5.0, 1.0, 0.0, 0.0, nullptr);
    EXPECT_NEAR(FussPlatteTeilflaechenFestigkeit(fcd), 3 * fcd, 1e-12);
    // No plate: no strength instead of a division by zero.
    f.bx = 0;
    EXPECT_EQ(FussPlatteTeilflaechenFestigkeit(fcd), 0.0);
}

TEST_F(FussBerechnung, NodesArePlacedTurnedAndShifted) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.Profil.KnotenY[0] = 10;
    f.Profil.KnotenZ[0] = 20;
    f.Profil.dx = 5;
    f.Profil.dy = -5;
    double x = 0, y = 0;
    StuetzenKnotenAufPlatte(&f, 0, 0, &x, &y);
    EXPECT_DOUBLE_EQ(x, -10 + 5);
    EXPECT_DOUBLE_EQ(y, 20 - 5);
    f.Profil.Winkel = 90;
    StuetzenKnotenAufPlatte(&f, 0, 1, &x, &y);
    EXPECT_NEAR(x, -20, 1e-12);
    EXPECT_NEAR(y, -10, 1e-12);
}

struct AnkerFall {
    const char* name;
    int ohneSchaft;
    double ZRd;
};

class FussBerechnungAnker : public FussBerechnung, public ::testing::WithParamInterface<AnkerFall> {};

// M22 of a free grade with the record's strengths: Z_R,d = min(f_y,b,k A/1.21, f_u,b,k A_Sp/1.375).
TEST_P(FussBerechnungAnker, TensionResistance) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    for (int i = 0; i < 4; ++i) {
        f.Anker[i].FreieGuete = 1;
        f.Anker[i].ds = 22;
        f.Anker[i].OhneSchaft = GetParam().ohneSchaft;
    }
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, gruppe({{1, 0, 400, 0, 0, 0, 0}})), 0);
    EXPECT_NEAR(FussPlatteLkErgebnis(0).ZRd[0], GetParam().ZRd, 5e-3);
    EXPECT_NEAR(FussPlatteLkErgebnis(0).ZRd[3], GetParam().ZRd, 5e-3);
}

INSTANTIATE_TEST_SUITE_P(Schaft, FussBerechnungAnker,
                         ::testing::Values(AnkerFall{"OhneSchaft", 1, 60.10}, AnkerFall{"MitSchaft", 0, 75.40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FussBerechnung, CompressionIsCarriedByThePlateAndTheStoreIsFilled) {
    const FUSSPLATTE_LASTGRUPPE g = gruppe({{1, 0, 400, 0, 0, 0, 0}, {2, 0, 200, 0, 0, 0, 60}});
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, g), 0);
    EXPECT_EQ(FussPlatteAnzahlLk(), 2);
    EXPECT_EQ(FussPlatteRechenStatus(), 0);
    const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
    EXPECT_NEAR(r.fcd, 1.4167, 1e-4);
    EXPECT_NEAR(r.limSigma, 3 * r.fcd, 1e-9);
    EXPECT_NEAR(r.fydPlatte, 21.5 / 1.1, 1e-9);  // 60 mm lies above the limit thickness
    EXPECT_GT(r.ADruck, 0.1);
    EXPECT_GT(r.sigmaCmax, 0.0);
    // Pure compression: no anchor in tension, the joint carries N.
    EXPECT_NEAR(r.Nc, 400.0, 1.0);
    EXPECT_NEAR(r.sigmaCm, r.Nc / r.ADruck, 1e-9);
    // Without horizontal force the connector is not checked and the moments stay.
    EXPECT_EQ(r.duebelGeprueft, 0);
    // The moment of the second collective lifts one side: anchors in tension add to the
    // compression in the joint.
    const FUSSPLATTE_LK_ERGEBNIS& m = FussPlatteLkErgebnis(1);
    double zug = 0;
    for (int j = 0; j < 4; ++j) zug += std::min(m.Zd[j], 0.0);
    EXPECT_LT(zug, 0.0);
    EXPECT_NEAR(m.Nc, 200.0 - zug, 1e-9);
    EXPECT_GT(m.Nc, 200.0);
    // The weld of the I-section is designed.
    EXPECT_GT(r.naht.aF, 0.0);
    EXPECT_GT(r.sigmaWRd, 0.0);
}

TEST_F(FussBerechnung, OldConcreteCodeKeepsThePartialFactorOfTheConcrete) {
    SetFussPlatteBetonNorm(0);
    InitSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa());  // B 25
    const double global[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, global, kGammaMu, gruppe({{1, 0, 300, 0, 0, 0, 0}})), 0);
    const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
    BETONKLASSE b;
    InitBetonklasseAlt(&b, StahlFussPlatteTalpa().Beton.Betonguete);
    EXPECT_NEAR(r.fcd, b.fck * b.alpha / 1.5 * 1e-4, 1e-9);
}

// The anchors' grade gives f_y,b,k by the bar's diameter, as DIN 18800-1, Tab. 1 gives it by the
// thickness (gamma_M = 1.1, anchors without shaft, Z_R,d = min(f_y,b,k A_Sp/1.21, f_u,b,k A_Sp/1.375)):
//   S235JR M22 (22 <= 40 mm): f_y,b,k = 24.0: min(24.0*3.03/1.21, 36*3.03/1.375) = min(60.10, 79.33) = 60.10 kN;
//   S235JR M48 (48 > 40 mm):  f_y,b,k = 21.5: min(21.5*13.482/1.21, 36*13.482/1.375)
//                                          = min(239.56, 352.98) = 239.56 kN (267.41 with 24.0);
//   FK 4.6 M48 (t1 = 80 mm, 24.0 at any size): min(24*13.482/1.21, 40*13.482/1.375)
//                                          = min(267.41, 392.20) = 267.41 kN.
TEST_F(FussBerechnung, AnAnchorBarAboveTheLimitThicknessTakesTheLowerYieldStrength) {
    struct Fall {
        int guete, groesse;
        double ZRd;
    };
    for (const Fall& fall : {Fall{0, 3, 60.10}, Fall{0, 9, 239.56}, Fall{23, 9, 267.41}}) {
        SCOPED_TRACE(testing::Message() << fall.guete << " " << AnkerGroessen[fall.groesse].name);
        InitSTAHL_FUSSPLATTE(&StahlFussPlatte());
        STAHL_FUSSPLATTE& f = StahlFussPlatte();
        f.bx = f.by = 600;
        for (int i = 0; i < 4; ++i) {
            STAHL_ANKER& a = f.Anker[i];
            a.Guete = fall.guete;
            a.Groesse = fall.groesse;
            a.d = a.ds = AnkerGroessen[fall.groesse].d;
            a.ASp = AnkerGroessen[fall.groesse].ASp;
            a.s = AnkerGroessen[fall.groesse].s;
        }
        ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, gruppe({{1, 0, 400, 0, 0, 0, 0}})), 0);
        EXPECT_NEAR(FussPlatteLkErgebnis(0).ZRd[0], fall.ZRd, 5e-3);
        EXPECT_NEAR(FussPlatteLkErgebnis(0).ZRd[3], fall.ZRd, 5e-3);
    }
}

TEST_F(FussBerechnung, HighStrengthConcreteUnderThePlateRaisesItsPartialFactor) {
    // DIN 1045-1, 5.3.3 (9): from C55/67 on gamma_c is multiplied by gamma_c' = 1/(1.1 - f_ck/500),
    // f_ck in N/mm², and f_cd = alpha*f_ck/(gamma_c*gamma_c') with alpha = 0.85:
    //   C50/60:   gamma_c' = 1/(1.1 - 0.10) = 1.0 (no factor), f_cd = 0.85*5.0/1.5 = 2.8333 kN/cm²;
    //   C60/75:   gamma_c' = 1/(1.1 - 0.12) = 1.020408, gamma_c = 1.530612,
    //             f_cd = 0.85*6.0*0.98/1.5 = 3.3320 kN/cm² (3.40 without the factor);
    //   C100/115: gamma_c' = 1/(1.1 - 0.20) = 1.111111, gamma_c = 1.666667,
    //             f_cd = 0.85*10.0*0.90/1.5 = 5.1000 kN/cm².
    // Without a block the partial-area strength is 3*f_cd (DIN 1045-1, 10.7 (6)).
    SetFussPlatteBetonNorm(1);
    struct Fall {
        int klasse;  // index of the DIN 1045-1 class
        double gammaC, fcd;
    };
    for (const Fall& fall : {Fall{8, 1.5, 2.8333}, Fall{10, 1.530612, 3.3320}, Fall{14, 1.666667, 5.1000}}) {
        SCOPED_TRACE(fall.klasse);
        InitSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa());
        StahlFussPlatteTalpa().Beton.Betonguete = BETONGUETE_ERSTE_NEUE + fall.klasse;
        EXPECT_NEAR(FussPlatteGammaC(kGammaC, 0), fall.gammaC, 1e-6);
        ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, gruppe({{1, 0, 300, 0, 0, 0, 0}})), 0);
        const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
        EXPECT_NEAR(r.fcd, fall.fcd, 1e-4);
        EXPECT_NEAR(r.limSigma, 3 * fall.fcd, 3e-4);
    }
    // A bedding of the user's own is given by its pressure and keeps the given factor.
    StahlFussPlatteTalpa().EigeneBettung = 1;
    EXPECT_DOUBLE_EQ(FussPlatteGammaC(kGammaC, 0), 1.5);
}

TEST_F(FussBerechnung, HorizontalForceRunsTheConnectorAndCorrectsTheMoments) {
    const FUSSPLATTE_LASTGRUPPE g = gruppe({{1, 0, 400, 0, 30, 0, 0}});
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, g), 0);
    const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
    EXPECT_EQ(r.duebelGeprueft, 1);
    EXPECT_GT(r.duebel[0], 0.0);
    EXPECT_NEAR(r.Hres, 30.0, 1e-12);
    EXPECT_NEAR(r.HRd, r.Nc * 0.6 / 1.1, 1e-9);
}

// With the automatic mesh the calculation meshes with the counts of the plate, the column and the
// anchors of the run, whatever counts the record (a file) holds; the given counts otherwise.
TEST_F(FussBerechnung, TheAutomaticMeshIsTheCalculationsOwn) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const FUSSPLATTE_LASTGRUPPE g = gruppe({{1, 0, 400, 0, 0, 0, 0}});
    f.AutoNetz = 1;
    f.nx = f.ny = 20;
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, g), 0);
    int nx = 0, ny = 0, ax = 0, ay = 0;
    FussPlatteElementierung(&nx, &ny);
    FemAutoElementierung(f, &ax, &ay);
    EXPECT_EQ(nx, ax);
    EXPECT_EQ(ny, ay);
    EXPECT_FALSE(nx == 20 && ny == 20);
    ASSERT_NE(FemPlAktuellesModell(), nullptr);
    EXPECT_EQ(FemPlAktuellesModell()->nx, ax);
    EXPECT_EQ(FemPlAktuellesModell()->ny, ay);
    // The record keeps its counts (a file written later stores them as they were).
    EXPECT_EQ(f.nx, 20);
    f.AutoNetz = 0;
    f.nx = 24;
    f.ny = 36;
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, g), 0);
    FussPlatteElementierung(&nx, &ny);
    EXPECT_EQ(nx, 24);
    EXPECT_EQ(ny, 36);
}

// The automatic mesh is fine enough: the governing plate stress and anchor force of a plate of
// other proportions than the example's (360 x 480 x 40 mm, HE 200 B, anchors at +-130/+-190 mm)
// lie within 5 % of the same plate on a mesh with twice the counts, and no collective's stress
// lies more than 5 % below it.
TEST_F(FussBerechnung, TheAutomaticMeshIsWithinFivePercentOfTwiceTheCounts) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.Profil.Bezeichnung = "HE200B";
    Update_STAHLPROFIL(&f.Profil);
    f.bx = 360;
    f.by = 480;
    f.tp = 40;
    const double anker[4][2] = {{130, 190}, {130, -190}, {-130, 190}, {-130, -190}};
    for (int i = 0; i < 4; ++i) {
        f.Anker[i].x = anker[i][0];
        f.Anker[i].y = anker[i][1];
    }
    const FUSSPLATTE_LASTGRUPPE g =
        gruppe({{1, 0, 200, 20, 10, 15, 60}, {2, 0, 400, 0, 0, 0, 0}, {3, 0, 100, 0, 0, 30, 40}});
    struct Werte {
        std::vector<double> sigma;
        double sigmaMax = 0, zMax = 0;
    };
    auto rechnen = [&] {
        Werte w;
        EXPECT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, g), 0);
        for (int i = 0; i < FussPlatteAnzahlLk(); ++i) {
            const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(i);
            w.sigma.push_back(r.sigmaPlV);
            w.sigmaMax = std::max(w.sigmaMax, r.sigmaPlV);
            for (int j = 0; j < f.Ankerzahl; ++j) w.zMax = std::max(w.zMax, std::fabs(r.Zd[j]));
        }
        return w;
    };
    f.AutoNetz = 1;
    const Werte automatisch = rechnen();
    int nx = 0, ny = 0;
    FussPlatteElementierung(&nx, &ny);
    ASSERT_LE(2 * nx, 80);
    ASSERT_LE(2 * ny, 80);
    f.AutoNetz = 0;
    f.nx = 2 * nx;
    f.ny = 2 * ny;
    const Werte fein = rechnen();
    ASSERT_EQ(automatisch.sigma.size(), 3u);
    ASSERT_EQ(fein.sigma.size(), 3u);
    EXPECT_NEAR(automatisch.sigmaMax / fein.sigmaMax, 1.0, 0.05) << nx << " x " << ny;
    EXPECT_GT(fein.zMax, 1.0);  // the moments lift the plate
    EXPECT_NEAR(automatisch.zMax / fein.zMax, 1.0, 0.05);
    for (size_t i = 0; i < 3; ++i) EXPECT_GE(automatisch.sigma[i], 0.95 * fein.sigma[i]) << i;
}

TEST_F(FussBerechnung, SectionThatCannotBeAnalysedFailsTheStep) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.Profil.Normprofil = 0;
    f.Profil.Art = 3;
    EXPECT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, gruppe({{1, 0, 400, 0, 0, 0, 0}})), 2);
    EXPECT_EQ(FussPlatteRechenStatus(), 1);
    EXPECT_EQ(FussPlatteErgebnisse()[0], -1.0);
    // The failure is one of the errors that end the calculation.
    EXPECT_EQ(ZavListeAnzahl(2), 1);
}

// The default column, an HE 280 B (its line model 262 mm between the flanges' centre lines and
// 280 mm wide), on a plate of 450 x 450 mm: a plate of 200 mm, or the column shifted by 150 mm
// (at least 131 + 150 = 281 > 225 mm), puts part of the column beside the plate, and the step
// fails with the column page's text; shifted by 50 mm (at most 140 + 50 = 190 mm) it stands on
// the plate and is calculated.
TEST_F(FussBerechnung, AColumnPartlyBesideThePlateFailsTheStep) {
    struct Fall {
        double platte, dx;
        int ergebnis;
    };
    for (const Fall& fall : {Fall{200, 0, 2}, Fall{450, 150, 2}, Fall{450, -150, 2}, Fall{450, 50, 0}}) {
        SCOPED_TRACE(testing::Message() << fall.platte << " " << fall.dx);
        InitSTAHL_FUSSPLATTE(&StahlFussPlatte());
        for (int l = 0; l < ZAV_LISTEN_MIT_SPEICHER; ++l) ZavListeLoeschen(l);
        STAHL_FUSSPLATTE& f = StahlFussPlatte();
        f.bx = f.by = fall.platte;
        f.Profil.dx = fall.dx;
        // The default anchors (y = ±240 mm) brought onto the 450 mm plate.
        for (int j = 0; j < 4; ++j) f.Anker[j].y = std::clamp(f.Anker[j].y, -180.0, 180.0);
        const std::size_t gezeigt = messages().size();
        EXPECT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, gruppe({{1, 0, 400, 0, 0, 0, 0}})),
                  fall.ergebnis);
        bool meldung = false;
        for (std::size_t m = gezeigt; m < messages().size(); ++m)
            for (const auto& zeile : messages()[m].lines)
                meldung = meldung ||
                          zeile.find("Das Stützenprofil ist teilweise außerhalb der Fußplatte!") != std::string::npos;
        EXPECT_EQ(meldung, fall.ergebnis != 0);
        EXPECT_EQ(FussPlatteRechenStatus(), fall.ergebnis != 0 ? 1 : 0);
        EXPECT_EQ(ZavListeAnzahl(2), fall.ergebnis != 0 ? 1 : 0);
    }
}

// Anchors placed freely stay where they are when the plate is made smaller: an anchor beside the
// plate would be left out by the solver, and two anchors on one line would hold a plate under
// N = -200 kN as if the four listed did.  The step fails with the anchor page's text; on the edge
// (x = b_x/2 = 150 mm, no edge distance) counts as beside it, 1 mm inside as on it.
TEST_F(FussBerechnung, AnAnchorBesideThePlateFailsTheStep) {
    struct Fall {
        double x;
        int ergebnis;
    };
    for (const Fall& fall : {Fall{160, 2}, Fall{150, 2}, Fall{149, 0}}) {
        SCOPED_TRACE(fall.x);
        InitSTAHL_FUSSPLATTE(&StahlFussPlatte());
        for (int l = 0; l < ZAV_LISTEN_MIT_SPEICHER; ++l) ZavListeLoeschen(l);
        STAHL_FUSSPLATTE& f = StahlFussPlatte();
        f.Anordnung = 1;
        f.Anker[2].x = -fall.x;
        const std::size_t gezeigt = messages().size();
        EXPECT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, gruppe({{1, 0, -200, 0, 0, 0, 0}})),
                  fall.ergebnis);
        bool meldung = false;
        for (std::size_t m = gezeigt; m < messages().size(); ++m)
            for (const auto& zeile : messages()[m].lines)
                meldung = meldung || zeile.find("Anker Nr. 3 außerhalb der Fußplatte") != std::string::npos;
        EXPECT_EQ(meldung, fall.ergebnis != 0);
        EXPECT_EQ(FussPlatteRechenStatus(), fall.ergebnis != 0 ? 1 : 0);
        EXPECT_EQ(ZavListeAnzahl(2), fall.ergebnis != 0 ? 1 : 0);
    }
}

// An anchor without length has no spring E A / l: the given spring stands for it.
TEST_F(FussBerechnung, AnchorWithoutLengthTakesTheGivenSpring) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.Anker[1].l = 0.0;
    f.Feder = 777.0;
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, gruppe({{1, 0, 400, 0, 0, 0, 0}})), 0);
    const FemPlModell* m = FemPlAktuellesModell();
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->AnkerSteifigkeit[0], 21000 * 3.03 / 45.0, 1e-9);
    EXPECT_DOUBLE_EQ(m->AnkerSteifigkeit[1], 777.0);
    EXPECT_TRUE(std::isfinite(FussPlatteLkErgebnis(0).Nc));
}

// The column section whose line loads are checked: a standard profile, or a typified one with h, b,
// t and s in cm, turned by the given angle on the plate.
struct LinienlastFall {
    const char* name;
    const char* norm;  // nullptr: typified
    int art;
    double h, b, t, s;
    double winkel;
};

class FussBerechnungLinienlasten : public FussBerechnung, public ::testing::WithParamInterface<LinienlastFall> {};

// The plate carries the column's whole load: the line loads on the walls are in equilibrium with
// N, M_x and M_y.  Statics of the plate (X, Y in cm from the plate corner, the column in the plate
// centre X_c = b_x/2, Y_c = b_y/2): the loads, linear over each line of length L from p_i to p_j,
// give the force  Σ L·(p_i + p_j)/2 = N  and the moments  Σ ∫p·(X - X_c) ds = -100·M_y  and
// Σ ∫p·(Y - Y_c) ds = -100·M_x  (kNcm; N positive downward; a positive M_y of the record presses
// the side of smaller X, a positive M_x that of smaller Y, the plate's Y running against the
// section's z).  With M_x = 20 kNm and M_y = 40 kNm: -2000 and -4000 kNcm, whatever the section
// and its angle on the plate.
// The walls of a line model alone would not do it: for the HE 240 B the lines have
// A = 2·24·1.7 + (24 - 1.7)·1.0 = 103.9 cm² against the section's 106 cm² (the fillets), so N/A times
// the walls gives 0.980·N; the polygon of the tube 168.3 x 8.0 has less area than its circle.  A
// typified section is analysed on its lines and stays as it was.
TEST_P(FussBerechnungLinienlasten, LineLoadsCarryTheColumnForces) {
    const LinienlastFall& c = GetParam();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.bx = f.by = 600;
    if (c.norm != nullptr) {
        f.Profil.Bezeichnung = c.norm;
    } else {
        f.Profil.Normprofil = 0;
        f.Profil.Art = c.art;
        f.Profil.Mass[0] = c.h;
        f.Profil.Mass[1] = c.b;
        f.Profil.Mass[5] = c.t;
        f.Profil.Mass[6] = c.s;
    }
    f.Profil.Winkel = c.winkel;
    Update_STAHLPROFIL(&f.Profil);
    const double N = 300, Mx = 20, My = 40;
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, gruppe({{1, 0, N, 0, 0, Mx, My}})), 0);
    const FemPlModell* m = FemPlAktuellesModell();
    ASSERT_NE(m, nullptr);
    const FemPlLinienlasten& p = FussPlatteLinienlasten();
    ASSERT_GT(m->nLinien, 2);
    ASSERT_EQ(static_cast<int>(p.p1i.size()), m->nLinien);
    const double Xc = 30.0, Yc = 30.0;
    double F = 0, MX = 0, MY = 0;
    for (int i = 0; i < m->nLinien; ++i) {
        const auto a = static_cast<size_t>(m->KnotenI[i]), b = static_cast<size_t>(m->KnotenJ[i]);
        const double xa = m->KnotenX[a] - Xc, xb = m->KnotenX[b] - Xc;
        const double ya = m->KnotenY[a] - Yc, yb = m->KnotenY[b] - Yc;
        const double L = std::hypot(xb - xa, yb - ya);
        const double pa = p.p1i[static_cast<size_t>(i)], pb = p.p1j[static_cast<size_t>(i)];
        F += L * (pa + pb) / 2;
        MX += L / 6 * (2 * pa * xa + pa * xb + pb * xa + 2 * pb * xb);
        MY += L / 6 * (2 * pa * ya + pa * yb + pb * ya + 2 * pb * yb);
    }
    EXPECT_NEAR(F, N, 0.01);
    EXPECT_NEAR(MX, -100 * My, 0.5);
    EXPECT_NEAR(MY, -100 * Mx, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Querschnitte, FussBerechnungLinienlasten,
                         ::testing::Values(LinienlastFall{"HE240B", "HE240B", 0, 0, 0, 0, 0, 0},
                                           LinienlastFall{"HE240BGedreht", "HE240B", 0, 0, 0, 0, 0, 30},
                                           LinienlastFall{"TypisiertesI", nullptr, STAHLPROFIL_I, 30, 20, 1.5, 1.0, 0},
                                           LinienlastFall{"Hohlprofil", nullptr, STAHLPROFIL_MSH, 30, 20, 1.0, 1.0, 0},
                                           LinienlastFall{"HohlprofilGedreht", nullptr, STAHLPROFIL_MSH, 30, 20, 1.0,
                                                          1.0, 90},
                                           LinienlastFall{"Rohr", "R168.3X8.0", 0, 0, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pure tension lifts the whole plate off the concrete (its bedding takes no tension): the four
// anchors, placed symmetrically about the column's axis at (±90, ±240) mm, carry N = 250 kN
// together, 250/4 = 62.50 kN each (tension is a negative anchor force), and nothing is left for the
// joint: N_c = N - ΣZ = -250 + 250 = 0.
TEST_F(FussBerechnung, PureTensionIsCarriedByTheAnchorsInFull) {
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, gruppe({{1, 0, -250, 0, 0, 0, 0}})), 0);
    const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(r.Zd[j], -62.50, 0.005) << j;
    EXPECT_NEAR(r.Nc, 0.0, 0.02);
}

// Net uplift with a moment about both axes: while every anchor is in tension and the plate is off
// the concrete, the four anchors at (±9, ±24) cm alone hold the column, and their forces follow
// from statics whatever the plate's stiffness (the layout is symmetric about both axes):
// ΣZ = N, ΣZ·y = M_x, ΣZ·x = M_y give Z_i = N/4 ± M_x/(4·24 cm) ± M_y/(4·9 cm).
// N = -200 kN, M_x = 10 kNm, M_y = 5 kNm:
//   N/4 = -50, M_x/96 cm = 1000/96 = 10.417, M_y/36 cm = 500/36 = 13.889 kN:
//   -50 - 10.417 - 13.889 = -74.306, -50 + 10.417 - 13.889 = -53.472,
//   -50 - 10.417 + 13.889 = -46.528, -50 + 10.417 + 13.889 = -25.694 kN (tension negative).
// The moment about x tensions the anchors at y < 0 more, the moment about y those at x > 0.
TEST_F(FussBerechnung, NetUpliftWithBiaxialMomentsIsSharedByTheAnchorsByStatics) {
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, gruppe({{1, 0, -200, 0, 0, 10, 5}})), 0);
    const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    EXPECT_NEAR(r.ADruck, 0.0, 1e-9);
    for (int j = 0; j < 4; ++j) {
        const double hand = -50.0 + (f.Anker[j].y < 0 ? -10.417 : 10.417) + (f.Anker[j].x > 0 ? -13.889 : 13.889);
        EXPECT_NEAR(r.Zd[j], hand, 0.05) << f.Anker[j].x << " " << f.Anker[j].y;
    }
    EXPECT_NEAR(r.Nc, 0.0, 0.02);
}

}  // namespace

namespace {

// The list of the default column base under a compression, a moment and a horizontal force.
class FussBerechnungListe : public FussBerechnung {
protected:
    void SetUp() override {
        FussBerechnung::SetUp();
        ZavIoliwrtReset();
        ZavParaReset();
        ZavGrafikReset();
    }
    std::string liste(const FUSSPLATTE_LASTGRUPPE& g) {
        return talp::test::writtenBy(
            [&](std::FILE* f) { EXPECT_EQ(StahlFussPlatteClc(f, 2, kGammaM, kGammaC, kGammaMu, g), 0); });
    }
};

TEST_F(FussBerechnungListe, ConnectorCase) {
    const std::string text = liste(gruppe({{1, 0, 400, 0, 0, 0, 0}, {2, 0, 200, 20, 10, 15, 60}}));
    EXPECT_TRUE(talp::test::matchesGolden(text, "stuetzenfuss/testdata/fussplatte_duebel.zav"));
    for (int i = 0; i < 5; ++i) EXPECT_GE(FussPlatteErgebnisse()[i], 0.0) << i;
}

TEST_F(FussBerechnungListe, FrictionCaseOnAHollowSection) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.Profil.Normprofil = 0;
    f.Profil.Art = STAHLPROFIL_MSH;
    f.Profil.Mass[0] = 20;
    f.Profil.Mass[1] = 20;
    f.Profil.Mass[5] = 1.0;
    f.Profil.Mass[6] = 1.0;
    Update_STAHLPROFIL(&f.Profil);
    f.Schubart = 0;
    f.Spannungsart = 0;
    const std::string text = liste(gruppe({{1, 0, 400, 10, 0, 0, 0}, {2, 1, 0, 20, 0, 0, 0}}));
    EXPECT_TRUE(talp::test::matchesGolden(text, "stuetzenfuss/testdata/fussplatte_gleiten.zav"));
    // The second collective has a horizontal force but no compression in the joint.
    EXPECT_GE(FussPlatteErgebnisse()[FUSSPLATTE_ERG_SCHUB], 9999.0);
    // No anchor carries tension: the anchor check shows the utilisation 0, not its start value.
    const std::size_t anker = text.find("Ankerzugkr\204fte");
    ASSERT_NE(anker, std::string::npos);
    const std::size_t zeile = text.find("Maximale Ausnutzung U =", anker);
    ASSERT_NE(zeile, std::string::npos);
    const std::string pruef = text.substr(zeile, text.find('\n', zeile) - zeile);
    EXPECT_NE(pruef.find("0.00"), std::string::npos) << pruef;
    EXPECT_EQ(pruef.find("-1.00"), std::string::npos) << pruef;
}

// A given mesh outside the 10 to 80 elements a side that the plate solver keeps (the sheet allows
// no other counts, a file may hold any) is meshed by the solver with the nearest counts it keeps,
// and the list names those: 5 x 300 elements mesh as 10 x 80, 800 elements.
TEST_F(FussBerechnungListe, TheListNamesTheMeshTheSolverKeeps) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.AutoNetz = 0;
    f.nx = 5;
    f.ny = 300;
    const std::string text = liste(gruppe({{1, 0, 400, 0, 0, 0, 0}}));
    EXPECT_NE(text.find("Die Platte wird in 10 Elemente in X-Richtung und 80 Elemente in Y-Richtung eingeteilt."),
              std::string::npos);
    int nx = 0, ny = 0;
    FussPlatteElementierung(&nx, &ny);
    EXPECT_EQ(nx, 10);
    EXPECT_EQ(ny, 80);
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    EXPECT_EQ(FemPlAktuellesNetz().nElemente, 800);
    // The record keeps the counts it holds.
    EXPECT_EQ(f.nx, 5);
    EXPECT_EQ(f.ny, 300);
}

// A collective whose welds carry nothing (compression only, the welds' share of the normal force
// 0) has no weld check: its row shows no stresses and no utilisation ("---"), not "U = 0.00";
// the collective with a moment is checked.
TEST_F(FussBerechnungListe, AWeldRowWithoutACheckShowsNoUtilisation) {
    StahlFussPlatte().NahtAnteilN = 0.0;
    const std::string text = liste(gruppe({{1, 0, 400, 0, 0, 0, 0}, {2, 0, 200, 20, 10, 15, 60}}));
    talp::test::TempDir dir;
    talp::test::writeFile(dir.file("n.zav"), text);
    std::istringstream zeilen(zavrender::textOf(dir.file("n.zav")));
    std::string z;
    int reihen = 0, ohne = 0;
    bool naht = false;
    while (std::getline(zeilen, z)) {
        if (z.find("U_w,") != std::string::npos && z.find("LK") != std::string::npos) naht = true;
        if (!naht) continue;
        std::istringstream w(z);
        int lk = 0;
        std::string a;
        if (!(w >> lk >> a)) {
            if (reihen > 0) break;
            continue;
        }
        std::string letzte, x;
        while (w >> x) letzte = x;
        ++reihen;
        ohne += a == "---";
        if (a == "---")
            EXPECT_EQ(letzte, "---") << z;
        else
            EXPECT_NE(letzte, "---") << z;
    }
    EXPECT_EQ(reihen, 2);
    EXPECT_EQ(ohne, 1);
}

// Contour plots of the plate stresses and the pressures: the governing collective alone, or
// every collective (and for the pressures their envelope) with the options for all.
TEST_F(FussBerechnungListe, ContourPlotsFollowTheOptions) {
    struct Fall {
        int alle;
        std::size_t plots;  // stress plots + pressure plots
    };
    for (const Fall c : {Fall{0, 2}, Fall{1, 2 + 3}}) {
        FussPlatteParam().AusgabePlattenspannungen = 1;
        FussPlatteParam().AusgabePressungen = 1;
        FussPlatteParam().AusgabePlattenspannungenAlle = c.alle;
        FussPlatteParam().AusgabePressungenAlle = c.alle;
        const std::string text = liste(gruppe({{1, 0, 400, 0, 0, 0, 0}, {2, 0, 200, 20, 10, 15, 60}}));
        const std::size_t spannung = text.find("Spannungsverteilung - ");
        const std::size_t pressung = text.find("Pressungsverteilung [kN/cm");
        ASSERT_NE(spannung, std::string::npos);
        ASSERT_NE(pressung, std::string::npos);
        std::size_t n = 0;
        for (std::size_t k = text.find("#LOADNODES", spannung); k != std::string::npos && k < text.find("Ankerzugkr");
             k = text.find("#LOADNODES", k + 1))
            ++n;
        EXPECT_EQ(n, c.plots) << c.alle;
        EXPECT_EQ(text.find("Extremale Pressungen") != std::string::npos, c.alle == 1);
    }
}

}  // namespace

namespace {

// The collectives of a column base solved side by side give the list, the solver's files and the
// results of a run one after another, byte for byte.
class FussBerechnungNebeneinander : public FussBerechnungListe {
protected:
    void TearDown() override {
        if (alt_)
            setenv("TALP_THREADS", alt_->c_str(), 1);
        else
            unsetenv("TALP_THREADS");
        talp::laufKonfigurationNeuLesen();
        FussBerechnungListe::TearDown();
    }
    struct Lauf {
        std::string liste;
        std::vector<std::string> dateien;
        std::vector<double> werte;
        int genutzt = 0;
    };
    Lauf rechnen(const char* threads, const FUSSPLATTE_LASTGRUPPE& g) {
        setenv("TALP_THREADS", threads, 1);
        talp::laufKonfigurationNeuLesen();
        ZavIoliwrtReset();
        ZavParaReset();
        ZavGrafikReset();
        FemPlErgebnisZuruecksetzen();
        for (int l = 0; l < ZAV_LISTEN_MIT_SPEICHER; ++l) ZavListeLoeschen(l);
        const int vorher = FemPlVorausGenutzt();
        Lauf l;
        l.liste = liste(g);
        l.genutzt = FemPlVorausGenutzt() - vorher;
        for (const char* endung : {".fin", ".net", ".ele", ".kne", ".ane"}) {
            std::ifstream in(pfad_ + endung, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            l.dateien.push_back(ss.str());
            EXPECT_FALSE(l.dateien.back().empty()) << endung;
        }
        for (int i = 0; i < FussPlatteAnzahlLk(); ++i) {
            const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(i);
            l.werte.insert(l.werte.end(), {r.sigmaPlV, r.ausnutzungPl, r.ADruck, r.sigmaCmax, r.anteilFcd, r.anteilLim,
                                           r.Nc, r.element.sb});
            l.werte.insert(l.werte.end(), r.Zd, r.Zd + 4);
        }
        return l;
    }
    std::optional<std::string> alt_ =
        std::getenv("TALP_THREADS") ? std::optional<std::string>(std::getenv("TALP_THREADS")) : std::nullopt;
};

TEST_F(FussBerechnungNebeneinander, EightCollectivesAsOneAfterAnother) {
    FussPlatteParam().AusgabePressungen = 1;
    FussPlatteParam().AusgabePressungenAlle = 1;
    const FUSSPLATTE_LASTGRUPPE g = gruppe({{1, 0, 400, 0, 0, 0, 0},
                                            {2, 0, 200, 20, 10, 15, 60},
                                            {3, 1, 100, 0, 0, 0, 80},
                                            {4, 0, 600, 5, 0, 30, 0},
                                            {5, 2, 50, 0, 15, 0, -70},
                                            {6, 0, 300, 10, 10, 20, 20},
                                            {7, 1, 800, 0, 0, -10, 0},
                                            {8, 0, 250, 0, 30, 40, 40}});
    const Lauf eins = rechnen("1", g);
    const Lauf vier = rechnen("4", g);
    EXPECT_EQ(eins.genutzt, 0);
    EXPECT_EQ(vier.genutzt, 8);
    ASSERT_EQ(FussPlatteAnzahlLk(), 8);
    EXPECT_TRUE(eins.liste == vier.liste);
    for (size_t d = 0; d < eins.dateien.size(); ++d) EXPECT_TRUE(eins.dateien[d] == vier.dateien[d]) << d;
    EXPECT_TRUE(eins.werte == vier.werte);
    // Some collective lifts the plate: the anchors take tension.
    EXPECT_NE(std::find_if(eins.werte.begin(), eins.werte.end(), [](double v) { return v < 0.0; }), eins.werte.end());
}

}  // namespace

namespace {

// A collective that reaches the iteration limit ends the calculation with the same errors and
// files whether the collectives were solved ahead side by side or not; what was solved ahead for
// the later ones is forgotten.
TEST_F(FussBerechnungNebeneinander, FailingCollectiveEndsTheRunAsOneAfterAnother) {
    const FUSSPLATTE_LASTGRUPPE g =
        gruppe({{1, 0, 400, 0, 0, 0, 0}, {2, 0, 300, 0, 0, 0, 0}, {3, 0, 100, 0, 0, 0, 90}, {4, 0, 400, 0, 0, 0, 0}});
    struct Ergebnis {
        int rueckgabe, anzahl;
        std::string fehler, ele;
    };
    auto lauf = [&](const char* threads) {
        setenv("TALP_THREADS", threads, 1);
        talp::laufKonfigurationNeuLesen();
        for (int l = 0; l < ZAV_LISTEN_MIT_SPEICHER; ++l) ZavListeLoeschen(l);
        Ergebnis e;
        e.rueckgabe = StahlFussPlatteClc(nullptr, 1, kGammaM, kGammaC, kGammaMu, g);
        e.anzahl = FussPlatteAnzahlLk();
        e.fehler = talp::test::writtenBy([](std::FILE* f) { ZavListe(2, 0, f); });
        std::ifstream in(pfad_ + ".ele", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        e.ele = ss.str();
        EXPECT_EQ(FemPlVorausAnzahl(), 0);
        return e;
    };
    StahlFussPlatte().MaxIterationen = 3;  // too few for the first collective already
    const Ergebnis eins = lauf("1");
    const Ergebnis vier = lauf("4");
    EXPECT_EQ(eins.rueckgabe, 1);
    EXPECT_EQ(eins.anzahl, 0);
    EXPECT_NE(eins.fehler.find("Fehler bei der FEM-Berechnung in LK"), std::string::npos);
    EXPECT_EQ(vier.rueckgabe, eins.rueckgabe);
    EXPECT_EQ(vier.anzahl, eins.anzahl);
    EXPECT_EQ(vier.fehler, eins.fehler);
    EXPECT_TRUE(vier.ele == eins.ele);
}

}  // namespace
