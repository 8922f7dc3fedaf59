// The punching step on single and pocket footings: the governing collective, cone cases, the
// construction state, wall gaps, cones leaving the footing and the soil deduction.
#include "foundation/rechnung/durchstanzen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/ibauteil.h"
#include "durchst/durchst1.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/fundbieg.h"
#include "foundation/shell/verdrahtung.h"
#include "listensatz/zavrender.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"
#include "werkstoffe/stbmaterial.h"

namespace {

// A stand-in for the pocket's design step where these tests leave it out (a step nobody set up
// would fail the run).
TalpSchrittErgebnis ohneKoecher(std::FILE*, double) { return SCHRITT_DURCHGELAUFEN; }

using talp::test::readFile;
using talp::test::TempDir;

// A single square footing 3.0 x 3.0 x 0.8 m with a centred column 0.4 x 0.4 m, DIN 1045-1.
class Durchstanzen : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        SetzeStandardeingabe();
        SetPlattenUmriss(&Talp().Platte);
        TalpStartEinrichten();
        SetTalpLastaufbau(&TalpGruppenBelassen);  // the check groups are filled directly
        Talp().Boden.Standsicherheit = 0;
        Talp().Param.NormBeton = 1;
        Talp().Platte.InnereTragfaehigkeit = 1;
        Talp().Platte.Durchstanzen = 1;
        Talp().Platte.Schubbemessung = 0;
    }
    void kollektive(std::initializer_list<double> n) {
        std::vector<LK> lk;
        for (double v : n) {
            LK a;
            a.Stuetzenlast = {
                v, 0.0, 0.0, 0.0, 0.0, Talp().Stuetze.StuetzeX, Talp().Stuetze.StuetzeY, Talp().Platte.PlatteH};
            lk.push_back(a);
        }
        Talp().LastStahlbeton().Kollektive = lk;
    }
    std::string liste() { return readFile(dir.file("POS1.ZAV")); }
    TempDir dir;
};

std::size_t finde(const std::string& l, const char* text) { return l.find(text); }

TEST_F(Durchstanzen, SingleFootingWritesTheSectionWithTheGoverningCollective) {
    kollektive({900.0, 1500.0, 1200.0});
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    const std::size_t kopf = l.find("#SHOWPARA", finde(l, "Durchstanznachweis\n"));
    ASSERT_NE(kopf, std::string::npos);
    EXPECT_NE(l.find("Mittlere statische Nutzhöhe d╬\\m╬r = ", kopf), std::string::npos);
    // The heaviest collective has the smallest V_Rd,ct/V_Ed and governs; its ratio is the one
    // underlined in the summary table (1500 kN: 1.70 against 2.83 and 2.13).
    EXPECT_NE(l.find("Maßgebendes Lastkollektiv 2", kopf), std::string::npos);
    const std::size_t tab = l.find("#SHOWTABLE", kopf);
    ASSERT_NE(tab, std::string::npos);
    const std::size_t z1 = l.find("\n   1 ", tab), z2 = l.find("\n   2 ", tab), z3 = l.find("\n   3 ", tab);
    ASSERT_TRUE(z1 != std::string::npos && z2 != std::string::npos && z3 != std::string::npos);
    EXPECT_EQ(l.substr(z1, z2 - z1).find("╬u"), std::string::npos);
    EXPECT_NE(l.substr(z2, z3 - z2).find("╬u"), std::string::npos);
    EXPECT_TRUE(talp::test::matchesGolden(l.substr(kopf), "foundation/testdata/durchstanzen.zav"));
}

TEST_F(Durchstanzen, EqualRatiosKeepTheEarlierCollective) {
    kollektive({1500.0, 1500.0});
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_NE(liste().find("Maßgebendes Lastkollektiv 1"), std::string::npos);
}

TEST_F(Durchstanzen, NoPositiveColumnLoadWritesOnlyTheNoteAndLeavesTheBarsAtZero) {
    kollektive({0.0004, -20.0});
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    EXPECT_NE(l.find("Keine Durchstanzbeanspruchung aus Stützenlast vorhanden. "), std::string::npos);
    EXPECT_NE(l.find("Der Nachweis entfällt."), std::string::npos);
    EXPECT_EQ(l.find("Maßgebendes Lastkollektiv"), std::string::npos);
    EXPECT_EQ(TalpPlattenbewehrung().ZusatzX, 0.0);
    EXPECT_EQ(TalpPlattenbewehrung().ZusatzY, 0.0);
}

// A small thick footing: the punching cone leaves the plate (edge distance 0.4 m < 1.5 d).
void kleinesDickesFundament() {
    TALP_DATEN& t = Talp();
    t.Platte.PlatteBx = t.Platte.PlatteBy = 1.2;
    t.Platte.PlatteH = 1.0;
    t.Stuetze.StuetzeX = t.Stuetze.StuetzeY = 0.6;
    SetPlattenUmriss(&t.Platte);
    for (BIEGESCHNITT& s : t.Platte.Schnitte) s.x = s.y = 0.6;
}

TEST_F(Durchstanzen, AConeCaseWithoutPocketEndsTheRowsAndWritesOnlyTheConeTexts) {
    kleinesDickesFundament();
    // So thick a plate could stay unreinforced and would not be checked for punching.
    Talp().Platte.UnbewehrtPruefen = 0;
    kollektive({400.0, 500.0});
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    const std::size_t k = l.find("Durchstanznachweis\n");
    ASSERT_NE(k, std::string::npos);
    EXPECT_NE(l.find("Randabstand kleiner als ", k), std::string::npos);
    EXPECT_NE(l.find("Nachweis kann entfallen.", k), std::string::npos);
    EXPECT_EQ(l.find("Maßgebendes Lastkollektiv", k), std::string::npos);
    EXPECT_EQ(l.find("Bauzustand", k), std::string::npos);
}

// A pocket foundation with the construction state: the column set into the plate weakened by the
// pocket depth.  (The pocket design itself is left out here.)
class DurchstanzenBauzustand : public Durchstanzen {
protected:
    void SetUp() override {
        Durchstanzen::SetUp();
        SetTalpSchritt(SCHRITT_KOECHER, &ohneKoecher);  // the pocket is left out
        TALP_DATEN& t = Talp();
        t.Param.Stuetzenanschluss = 1;
        t.Koecher.BauzustandDurchstanzen = 1;
        t.Koecher.BauzustandLast = 300.0;
        t.Koecher.Fuge = 1;
    }
};

TEST_F(DurchstanzenBauzustand, TheConstructionStateIsListedBelowTheSummaryOfTheCollectives) {
    Talp().Koecher.KoecherTiefe = 0.5;
    kollektive({900.0, 1500.0});
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    const std::size_t k = l.find("Durchstanznachweis\n");
    ASSERT_NE(k, std::string::npos);
    const std::size_t bau = l.find("Bauzustand:╬r N = 300.00 kN aus Einstellen der Stütze auf geschwächte Platte", k);
    ASSERT_NE(bau, std::string::npos);
    // d_B = d - pocket depth = 74.5 - 50 cm.
    EXPECT_NE(l.find("mittlere statische Nutzhöhe im Bauzustand  d╬\\m╬r = 24.5 cm", bau), std::string::npos);
    EXPECT_NE(l.find("Maßgebend", bau), std::string::npos);
}

TEST_F(DurchstanzenBauzustand, AConeCaseOfTheFinalStateLeadsToTheConstructionState) {
    kleinesDickesFundament();
    Talp().Koecher.KoecherTiefe = 0.7;  // d_B = 0.25 m: the cone stays inside the plate
    Talp().Koecher.BauzustandLast = 150.0;
    kollektive({400.0, 500.0});
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    const std::size_t k = l.find("Durchstanznachweis\n");
    ASSERT_NE(k, std::string::npos);
    EXPECT_NE(l.find("Maßgebender Nachweis im Bauzustand", k), std::string::npos);
    EXPECT_EQ(l.find("Maßgebendes Lastkollektiv", k), std::string::npos);
    // Without a cone in the construction state the texts of a cone in both states do not appear.
    EXPECT_EQ(l.find("Sowohl im End- als auch im Bauzustand", k), std::string::npos);
}

}  // namespace

namespace {

// The position kind of the load area follows the collective's mark: the coefficient beta of
// DIN 1045-1 (unshifted systems) is 1.05 inside, 1.4 at an edge and 1.5 at a corner; a mark the
// check does not know keeps the kind of the row before.
TEST_F(Durchstanzen, TheCollectivesMarkGivesThePositionOfTheColumn) {
    kollektive({900.0, 900.0, 900.0, 900.0});
    const int kennung[] = {0, 1, 2, 5};
    for (int i = 0; i < 4; ++i) Talp().LastStahlbeton().Kollektive[i].LkKennung = kennung[i];
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = zavrender::textOf(dir.file("POS1.ZAV"));
    const std::size_t k = l.find("Durchstanznachweis\n");
    ASSERT_NE(k, std::string::npos);
    const char* beta[] = {"1.05", "1.40", "1.50", "1.50"};
    for (int i = 0; i < 4; ++i) {
        const std::string anfang = "\n  " + std::to_string(i + 1) + " ";
        const std::size_t z = l.find(anfang, k);
        ASSERT_NE(z, std::string::npos) << i;
        const std::string zeile = l.substr(z + 1, l.find('\n', z + 1) - z - 1);
        EXPECT_NE(zeile.find(beta[i]), std::string::npos) << zeile;
    }
}

// A strip footing with a wall gap under the compact rule: the hint window comes before the
// section; other strips and the gap without the rule show nothing.
TEST_F(Durchstanzen, AWallGapWithTheCompactRuleShowsItsHintFirst) {
    struct Fall {
        int streifenart, heft525;
        bool hinweis;
    };
    for (const Fall f : {Fall{2, 1, true}, Fall{2, 0, false}, Fall{1, 1, false}}) {
        TALP_DATEN& t = Talp();
        t.Param.Fundamenttyp = 1;
        t.Platte.Streifenart = f.streifenart;
        t.Platte.Heft525Hinweise = f.heft525;
        t.Stuetze.Wandabstand = 0.5;
        t.Stuetze.StuetzeBy = 0.3;
        kollektive({300.0});
        TalpProgramm().Veraltet = 1;
        const std::size_t vorher = scripted::messages().size();
        // A punching check that fails says why in the error block of the list.
        if (CalcTalpa(0) != 0) {
            const std::string l = liste();
            const std::size_t a = l.find("Abbruch der Berechnung");
            ASSERT_NE(a, std::string::npos);
            EXPECT_NE(l.find(">>> ", a), std::string::npos) << l.substr(a);
        }
        bool gezeigt = false;
        for (std::size_t i = vorher; i < scripted::messages().size(); ++i)
            gezeigt = gezeigt || scripted::messages()[i].title == "Hinweis zum Durchstanznachweis nach Heft 525:";
        EXPECT_EQ(gezeigt, f.hinweis) << f.streifenart << " " << f.heft525;
    }
}

// A strip footing with a wall 0.30 m thick and a gap in it, after DIN 1045 (7.88): the wall end
// at the gap is the loaded area, as long along the wall as the loaded length whose load it takes,
// a = 2.0*b_w = 0.60 m (DIN 1045 22.5.2: b = 0.30, d = 0.60, d_cal = min(d, 1.5 b) = 0.45 m), so
// d_st = 1.13*(0.30*0.45)^0.5 = 0.415 m and, with h = 0.40 m and d = 0.345 m, the base circle
// reaches d_k/2 = (0.415 + 2*0.345)/2 = 0.55 m from its centre (on the wide strip the load of
// 300*0.60 = 180 kN less the strip's pressure 300/3.30 = 90.9 kN/m2 on pi*0.55^2 = 0.96 m2 leaves
// Q_r = 92.8 kN to check).  Along the wall the strip goes on past the gap; across it the wall stands 1.50 m from
// each edge of a strip 3.30 m wide (the circle stays inside: the check is made) and 0.10 m from
// those of a strip 0.50 m wide (it leaves the strip: no check needed).
TEST_F(Durchstanzen, UnderTheOldCodeAWallGapIsCheckedUnlessTheConeLeavesTheStrip) {
    struct Fall {
        double breite;
        bool kegel;
    };
    for (const Fall f : {Fall{3.30, false}, Fall{0.50, true}}) {
        TALP_DATEN& t = Talp();
        t.Param.Fundamenttyp = 1;
        t.Param.NormBeton = 0;
        InitSTB_MATERIAL(&t.Platte.Material, 0);
        t.Platte.Streifenart = 2;
        t.Platte.Heft525Hinweise = 0;
        t.Platte.PlatteH = 0.40;
        t.Platte.PlatteBy = f.breite;
        t.Stuetze.Wandabstand = 1.0;
        t.Stuetze.StuetzeBy = 0.30;
        t.Stuetze.StuetzeY = f.breite / 2.0;
        kollektive({300.0});
        TalpProgramm().Veraltet = 1;
        ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
        const std::string l = zavrender::textOf(dir.file("POS1.ZAV"));
        const std::size_t k = l.find("Durchstanznachweis\n");
        ASSERT_NE(k, std::string::npos);
        const std::string d = l.substr(k, l.find("Schubbemessung", k) - k);
        const auto steht = [&d](const char* text) { return d.find(cp850::toUtf8(text)) != std::string::npos; };
        EXPECT_EQ(steht("Der Durchstanzkegel schneidet die Seitenflächen des Fundamentes"), f.kegel) << d;
        EXPECT_EQ(steht("Nachweis kann entfallen."), f.kegel) << d;
        EXPECT_EQ(steht("d_st = 1.13·(b·d_cal)^(1/2) = 41.5 cm"), !f.kegel) << d;
    }
}

// A narrow, thick footing: the punching cone leaves it at its long sides but not at its ends.
// The check is left out with the note to check the shear where the section stays inside (with
// the section drawing under DIN 1045-1).
TEST_F(Durchstanzen, AConeThatLeavesTheFootingAtSomeEdgesOnlyAsksForTheShearThere) {
    struct Fall {
        int norm;
        const char* hinweis;
    };
    for (const Fall f : {Fall{1, "Hinweis: Da ein Schnitt im Abstand"},
                         Fall{0, "Hinweis: Da der Durchstanzkegel nicht alle Seitenflächen schneidet"}}) {
        TALP_DATEN& t = Talp();
        t.Param.NormBeton = f.norm;
        // A component of the old code holds its grades (B 25, BSt 500 S).
        if (f.norm == 0) InitSTB_MATERIAL(&t.Platte.Material, 0);
        t.Platte.PlatteBx = 1.2;
        t.Platte.PlatteBy = 4.0;
        t.Platte.PlatteH = 1.0;
        t.Stuetze.StuetzeX = 0.6;
        t.Stuetze.StuetzeY = 2.0;
        SetPlattenUmriss(&t.Platte);
        for (BIEGESCHNITT& s : t.Platte.Schnitte) {
            s.x = 0.6;
            s.y = 2.0;
        }
        kollektive({600.0});
        TalpProgramm().Veraltet = 1;
        ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
        const std::string l = liste();
        const std::size_t k = l.find("Durchstanznachweis\n");
        ASSERT_NE(k, std::string::npos);
        const std::size_t h = l.find(f.hinweis, k);
        EXPECT_NE(h, std::string::npos) << zavrender::textOf(dir.file("POS1.ZAV")).substr(k);
        EXPECT_NE(l.find("Nachweis kann entfallen.", k), std::string::npos);
        EXPECT_EQ(l.find("Maßgebendes Lastkollektiv", k), std::string::npos);
        // DIN 1045-1 draws the sections beside the note.
        if (f.norm == 1 && h != std::string::npos) {
            EXPECT_NE(l.find("Nachweisschnitt", h), std::string::npos);
        }
    }
}

}  // namespace

namespace {

// A column 0.4 x 0.4 m in a pocket in the middle of the 3.0 m plate of the standard input, pocket
// walls 0.25 m and top joints 0.05 m: with a toothed joint and no pocket depth the pocket's outer
// faces, 1.0 x 1.0 m, are the loaded area that the perimeters are drawn round, so the edge
// distance is (3.0 - 1.0)/2 = 1.00 m whichever section position the bending design uses; with a
// smooth joint the column is, (3.0 - 0.4)/2 = 1.30 m.
struct TaschenFall {
    int fuge, schnittLage;
    const char* randabstand;
};

class DurchstanzenKoecher : public Durchstanzen, public ::testing::WithParamInterface<TaschenFall> {};

TEST_P(DurchstanzenKoecher, TheEdgeDistanceIsThatOfTheLoadedArea) {
    const TaschenFall& f = GetParam();
    SetTalpSchritt(SCHRITT_KOECHER, &ohneKoecher);  // the pocket is left out
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = 1;
    t.Koecher.Fuge = f.fuge;
    t.Koecher.KoecherTiefe = 0.0;
    t.Koecher.BauzustandDurchstanzen = 0;
    t.Koecher.WandObenX = t.Koecher.WandObenY = 0.25;
    t.Koecher.FugeObenX = t.Koecher.FugeObenY = 0.05;
    t.Platte.SchnittLage = f.schnittLage;
    kollektive({1500.0});
    TalpProgramm().Veraltet = 1;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string text = zavrender::textOf(dir.file("POS1.ZAV"));
    const std::size_t k = text.find("Durchstanznachweis\n");
    ASSERT_NE(k, std::string::npos);
    EXPECT_NE(text.find(std::string("a_R = ") + f.randabstand + " < ", k), std::string::npos) << text.substr(k);
}

INSTANTIATE_TEST_SUITE_P(Fugen, DurchstanzenKoecher,
                         ::testing::Values(TaschenFall{2, 0, "1.00"}, TaschenFall{2, 1, "1.00"},
                                           TaschenFall{1, 0, "1.30"}));

}  // namespace

namespace {

// The soil deduction of the punching check under a column that stands 0.30 m off the centre in y
// (DIN 1045 (7.88), the mean soil pressure inside the foot circle is printed as sigma_Bm).
// Footing 3.0 x 3.0 m: A = 9.0 m², I = 3.0^4/12 = 6.75 m^4, centre y = 1.50 m; column at
// y = 1.20 m, N = 1000 kN with M_x = +/-100 kNm about the column (M_x = N*e_y: the resultant stands
// at y = 1.20 + M_x/N, inside the kern |e| < 0.50 m).  The pressure is linear, and the mean over the
// circle about the column (radius 0.97 m, inside the footing) is the pressure at the column:
//   sigma = N/A + N*(y_R - 1.50)*(1.20 - 1.50)/I
//   M_x = +100: y_R = 1.30, sigma = 111.111 + 1000*0.2*0.3/6.75 = 111.111 +  8.889 = 120.000 kN/m²
//   M_x = -100: y_R = 1.10, sigma = 111.111 + 1000*0.4*0.3/6.75 = 111.111 + 17.778 = 128.889 kN/m²
// (with the moment's sign turned the two values change places).  The plate's own weight is uniform
// and is taken off again, so it does not enter sigma_Bm.
TEST_F(Durchstanzen, TheSoilDeductionTakesTheMomentAboutXWithItsSignOffTheCentre) {
    struct Fall {
        double Mx, sigma;
    };
    for (const Fall f : {Fall{100.0, 120.000}, Fall{-100.0, 128.889}}) {
        SCOPED_TRACE(f.Mx);
        TalpCalcReset();
        ZavIoliwrtReset();
        DurchstanzZuruecksetzen();
        TalpStartEinrichten();
        SetTalpLastaufbau(&TalpGruppenBelassen);
        Talp().Param.NormBeton = 0;
        InitSTB_MATERIAL(&Talp().Platte.Material, 0);  // B 25, BSt 500 S
        ASSERT_DOUBLE_EQ(Talp().Platte.PlatteBy, 3.0);
        Talp().Stuetze.StuetzeY = 1.2;
        for (BIEGESCHNITT& s : Talp().Platte.Schnitte) s.y = 1.2;
        LK a;
        a.Stuetzenlast = {1000.0, 0.0, 0.0, f.Mx, 0.0, Talp().Stuetze.StuetzeX, 1.2, Talp().Platte.PlatteH};
        Talp().LastStahlbeton().Kollektive = {a};
        ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
        const std::string l = zavrender::textOf(dir.file("POS1.ZAV"));
        const std::size_t k = l.find("Durchstanznachweis\n");
        ASSERT_NE(k, std::string::npos);
        const std::size_t z = l.find(
            "\xCF\x83"
            "_Bm  = ",
            k);
        ASSERT_NE(z, std::string::npos) << l.substr(k, 3000);
        const std::size_t gl = l.find(" = ", z);
        ASSERT_NE(gl, std::string::npos);
        EXPECT_NEAR(std::strtod(l.c_str() + gl + 3, nullptr), f.sigma, 0.002);
    }
}

}  // namespace
namespace {

// The footing of this suite switched to DIN 1045 (7.88) as the settings sheet does it (B 25,
// BSt 500 S): 3.0 x 3.0 x 0.8 m, column 0.40 x 0.40 m in its centre, N = 1500 kN, the user's
// choice "zur Steigerung der Tragfähigkeit mit Durchstanzbewehrung" (LaengsbewehrungZweck 0).
//   h_m = 0.80 - (0.05 + 0.06)/2 = 0.745 m, d_st = 1.13*0.40 = 0.452 m, d_r = 1.197 m,
//   u = pi*1.197 = 3.760 m, d_k = 0.452 + 2*0.745 = 1.942 m, A_k = pi*0.971^2 = 2.962 m2,
//   sigma_Bm = 1500/9.00 = 166.667 kN/m2, Q_r = 1500 - 166.667*2.962 = 1006.33 kN,
//   tau_r = 1006.33/(3.760*0.745) = 0.359 N/mm2.
//   The bending bars within d_r (9.0 + 10.2 cm2) give mu_G = 19.2/(2*119.7*74.5) = 0.108 %:
//   kappa_1*tau_011 = 1.3*1.4*0.108^0.5*0.50 = 0.299 < tau_r <= kappa_2*tau_02 =
//   0.45*1.4*0.108^0.5*1.80 = 0.372 N/mm2 (DIN 1045 (7.88) 22.5.2, Tab. 13): range 2.  More
//   longitudinal reinforcement would keep the stress in range 1 (mu_G,erf = 0.108*(0.359/0.299)^2
//   = 0.16 % < 1.25 %), but the user has not chosen it for that: the shear reinforcement is
//   designed and chosen, A_sbue = 0.75*Q_r/(beta_S/1.75) = 0.75*1006.33*1.75/500000 = 26.42 cm2,
//   bars of 12 mm (1.131 cm2): 26.42/1.131 = 23.4, 24 bars = 27.1 cm2; no longitudinal bars are
//   added to the plate; the summary row shows the ratio 0.299/0.359 = 0.83 and that area.  With
//   the other choice the longitudinal bars are the measure.
class DurchstanzenAlteNorm : public Durchstanzen, public ::testing::WithParamInterface<int> {};

TEST_P(DurchstanzenAlteNorm, TheUsersChoiceOfPunchingReinforcementIsDesignedAndChosen) {
    const int zweck = GetParam();
    TALP_DATEN& t = Talp();
    t.Param.NormBeton = 0;
    InitSTB_GAMMA(0, 0, &t.Param.GammaBeton);
    InitSTB_MATERIAL(&t.Platte.Material, 0);
    InitSTB_MATERIAL(&t.Stuetze.StuetzeMaterial, 0);
    t.Platte.LaengsbewehrungZweck = zweck;
    kollektive({1500.0});
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    const std::size_t k = l.find("Durchstanznachweis\n");
    ASSERT_NE(k, std::string::npos);
    const std::string d = l.substr(k);
    for (const char* z : {"Q╬\\r╬r = N╬\\St╬r-╠╬\\Bm╬r╬/.╬rA╬\\k╬r = 1006.33 kN",
                          "= Q╬\\r╬r/(u╬/.╬rh╬\\m╬r) = 0.359 N/mm", "╬\\1╬r╬/.╬rÍ╬\\011╬r = 0.299 N/mm"})
        EXPECT_NE(d.find(z), std::string::npos) << z << "\n" << d;
    const PLATTENBEWEHRUNG& bw = TalpPlattenbewehrung();
    if (zweck == 0) {
        EXPECT_EQ(d.find("Erhöhung der Längsbewehrung"), std::string::npos) << d;
        EXPECT_NE(d.find("Schubbewehrung erforderlich"), std::string::npos) << d;
        EXPECT_NE(d.find("/sin(║) = ╬u26.42╬r cm"), std::string::npos) << d;
        // The summary row: no longitudinal increase, the shear reinforcement.
        EXPECT_NE(d.find("0.83╬r        -    26.42"), std::string::npos) << d;
        const std::size_t g = d.find("Schubbewehrung aus lotrechten Bügeln");
        ASSERT_NE(g, std::string::npos) << d;
        const std::size_t z = d.find('\n', g) + 1;
        EXPECT_NE(d.substr(z, d.find('\n', z) - z).find("24 î 12╬r╬u = 27.1 > 26.4 cm"), std::string::npos) << d;
        EXPECT_EQ(bw.ZusatzX, 0.0);
        EXPECT_EQ(bw.ZusatzY, 0.0);
    } else {
        EXPECT_NE(d.find("Erhöhung der Längsbewehrung"), std::string::npos) << d;
        EXPECT_EQ(d.find("Schubbewehrung erforderlich"), std::string::npos) << d;
        EXPECT_GT(bw.ZusatzX, 0.0);
        EXPECT_GT(bw.ZusatzY, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Zweck, DurchstanzenAlteNorm, ::testing::Values(0, 1));

// The same footing with two collectives and punching reinforcement as the user's choice:
// LK 1 N = 1500 kN centric, LK 2 N = 1100 kN with M_x = 100 kNm (kappa_ex = 1.4).
//   LK 1 as above: Q_r = 1006.33 kN, tau_r = 0.359 N/mm2, ratio 0.299/0.359 = 0.83,
//     A_sbue = 0.75*1006.33*1.75/500000 = 26.42 cm2.
//   LK 2: the mean pressure in the centred circle is that at the centre, 1100/9.00 = 122.22
//     kN/m2: Q_r = 1100 - 122.22*2.962 = 737.98 kN, tau_r = 737.98/(3.760*0.745) = 0.263,
//     tau_r,cal = 1.4*0.263 = 0.369 <= kappa_2*tau_02 = 0.372 N/mm2, ratio 0.299/0.369 = 0.81:
//     LK 2 governs, shear reinforcement alone, A_sbue = 0.75*737.98*1.75/500000 = 19.37 cm2.
//   The shear reinforcement carries Q_r (DIN 1045 (7.88) 22.5.2): it has to hold LK 1's 26.42
//   cm2, 24 bars of 12 mm = 27.1 cm2 (the 18 bars = 20.4 cm2 of LK 2 alone held less).
TEST_F(Durchstanzen, UnderTheOldCodeTheStirrupsHoldTheLargestShearForceOfAnyCollective) {
    TALP_DATEN& t = Talp();
    t.Param.NormBeton = 0;
    InitSTB_GAMMA(0, 0, &t.Param.GammaBeton);
    InitSTB_MATERIAL(&t.Platte.Material, 0);
    InitSTB_MATERIAL(&t.Stuetze.StuetzeMaterial, 0);
    t.Platte.LaengsbewehrungZweck = 0;
    kollektive({1500.0, 1100.0});
    t.LastStahlbeton().Kollektive[1].Stuetzenlast.Mx = 100.0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    const std::size_t k = l.find("Durchstanznachweis\n");
    ASSERT_NE(k, std::string::npos);
    const std::string d = l.substr(k);
    for (const char* z : {"   1     0.83        -    26.42", "   2 ╬u    0.81╬r        -    19.37",
                          "Maßgebendes Lastkollektiv 2", "= N╬\\St╬r-╠╬\\Bm╬r╬/.╬rA╬\\k╬r = 737.98 kN",
                          "= ı╬\\ex╬r╬/.╬rÍ╬\\r╬r = 0.369 N/mm", "/sin(║) = ╬u19.37╬r cm",
                          "Die Schubbewehrung ist für LK 1 gewählt, das mehr erfordert:", "erf A╬\\sbü╬r = 26.42 cm"})
        EXPECT_NE(d.find(z), std::string::npos) << z << "\n" << d;
    const std::size_t g = d.find("Schubbewehrung aus lotrechten Bügeln");
    ASSERT_NE(g, std::string::npos) << d;
    const std::size_t z = d.find('\n', g) + 1;
    EXPECT_NE(d.substr(z, d.find('\n', z) - z).find("24 î 12╬r╬u = 27.1 > 26.4 cm"), std::string::npos) << d;
    EXPECT_EQ(t.Bewehrungswahl.Durchstanz[2].anzahl, 24);
}

// Collectives near v_Rd,ct = v_Ed beside a governing one that takes more longitudinal bars (DIN
// 1045-1, 10.5.4, Heft 525 for a compact footing).  The footing of this suite, d_m = 0.745 m,
// column 0.40 m, a_R = 1.30 m < 3 d_m: compact, a_crit,red = min(0.5 a_R, d_m) = 0.65 m, beta = 1.05.
//   u_crit = 1.6 + 2 pi 1.1175 = 8.6215 m, u_crit,red = 1.6 + 2 pi 0.65 = 5.6841 m, k = 1.5168;
//   A_crit,red = 0.16 + 4*0.4*0.65 + pi 0.65^2 = 2.5273 m2, 2.5273/9 = 0.28 <= 0.4: kappa_red = 1,
//   sigma_m = V/9 (centric), so v_Ed = 1.05 V (1 - 0.28081)/5.6841 = 0.132853 V [kN/m].
// The bending design puts 23 d 12 = 26.01 cm2 (x) and 24 d 12 = 27.14 cm2 (y) within
// b_crit = 0.40 + 2*1.1175 = 2.635 m (its bars, as the list gives them):
//   rho_x = 26.01/(263.5*74.5) = 0.0013250, rho_y = 0.0013825, rho_l = 0.0013536,
//   kappa = 1 + (200/745)^0.5 = 1.5181, v_Rd,ct = 0.14*1.5181*(100*0.0013536*25)^(1/3)*0.745
//   = 237.72 kN/m, k v_Rd,ct = 360.57 kN/m.
//   LK 1, 3000 kN: v_Ed = 398.56, ratio 0.905: rho_l,erf = rho_l (398.56/360.57)^3 = 0.0018281,
//     Delta A_s,x = (0.0018281 - 0.0013250)*263.5*74.5 = 9.87 cm2, Delta A_s,y = 8.74 cm2:
//     governs, 9 d 12 = 10.18 and 8 d 12 = 9.05 cm2 (9.048, listed "9.0") are chosen;
//   LK 2, 2714.4 kN: v_Ed = 360.62 > 360.57 by 0.05 kN/m (360.6/360.6 = 1.00, listed 0.99 as it
//     fails): rho_l,erf = 0.0013541, Delta A_s,x = 0.57 cm2 (rho_y is enough already);
//   LK 3, 2716 kN: v_Ed = 360.83, ratio 0.9993, listed 0.99: rho_l,erf = 0.0013565, Delta A_s,x =
//     0.62 cm2 (rho_l,erf - rho_l = 0.000003: it once went to stirrups nobody designed);
//   LK 4, 2712 kN: v_Ed = 360.30 <= 360.57, holds.
// With the bars chosen for LK 1 every collective holds: rho_l = ((26.01 + 10.18)(27.14 + 9.05))^0.5
// /(263.5*74.5) = 0.0018436, v_Rd,ct grows by (0.0018436/0.0013536)^(1/3) = 1.1085 to 399.68 kN/m:
// LK 1 399.68/398.56 = 1.00, LK 2 1.11, LK 3 1.11.
TEST_F(Durchstanzen, CollectivesNearTheResistanceAreCheckedAgainWithTheBarsOfTheGoverningOne) {
    kollektive({3000.0, 2714.4, 2716.0, 2712.0});
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string t = zavrender::textOf(dir.file("POS1.ZAV"));
    const std::size_t k = t.find("Durchstanznachweis\n");
    ASSERT_NE(k, std::string::npos);
    const std::string d = t.substr(k);
    for (const char8_t* z8 :
         {u8"  1  1.05       0.90     18.62         -\n", u8"  2  1.05       0.99      0.57         -\n",
          u8"  3  1.05       0.99      0.62         -\n", u8"  4  1.05       1.00         -         -\n",
          u8"Maßgebendes Lastkollektiv 1", u8"9 ⌀ 12 = 10.2 > 9.9 cm²", u8"8 ⌀ 12 = 9.0 > 8.7 cm²",
          u8"nachgewiesen mit der Zulage im krit. Rundschnitt:", u8"  1  0.00184       1.00\n",
          u8"  2  0.00184       1.11\n", u8"  3  0.00184       1.11\n",
          u8"⇒ Mit der Zulage ist v_Rd,ct ≥ v_Ed,crit in allen Lastkollektiven: keine "
          u8"Durchstanzbewehrung erforderlich.",
          u8"Alle geführten Nachweise und Bemessungen konnten erfolgreich durchgeführt werden."}) {
        const std::string z(reinterpret_cast<const char*>(z8));
        EXPECT_NE(d.find(z), std::string::npos) << z << "\n" << d;
    }
    // LK 4 held without the bars: it is not listed again; no collective asks for stirrups.
    EXPECT_EQ(d.find("  4  0.00184"), std::string::npos) << d;
    EXPECT_EQ(d.find(reinterpret_cast<const char*>(u8"Bügelreihe")), std::string::npos) << d;
}

// The same footing with the bars fixed at 1 d 12 = 1.13 cm2 each way: rho_l = ((26.01 + 1.13)
// (27.14 + 1.13))^0.5/(263.5*74.5) = 0.0014112, v_Rd,ct grows by (0.0014112/0.0013536)^(1/3) =
// 1.0140 to 365.62 kN/m.  LK 1 (3000 kN, 398.56 kN/m) falls short, and its chosen bars say so;
// LK 2, 2800 kN: v_Ed = 0.132853*2800 = 371.99 kN/m > 365.62 (ratio 0.98) still needs punching
// reinforcement, which is not designed: the check fails for it, and the summary says so.
TEST_F(Durchstanzen, ACollectiveThatStillFallsShortWithTheChosenBarsFailsTheCheck) {
    TALP_DATEN& t = Talp();
    for (BEWWAHLPOS* p : {&t.Bewehrungswahl.Rundschnitt[0], &t.Bewehrungswahl.Rundschnitt[1]}) {
        p->anzahl = 1;
        p->automatik = 0;
    }
    kollektive({3000.0, 2800.0});
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = zavrender::textOf(dir.file("POS1.ZAV"));
    const std::size_t k = l.find("Durchstanznachweis\n");
    ASSERT_NE(k, std::string::npos);
    const std::string d = l.substr(k);
    for (const char8_t* z8 : {u8"  1  0.00141       0.92\n", u8"  2  0.00141       0.98\n",
                              u8"⇒ Mit der Zulage hält LK 2 nicht; die erforderliche Durchstanzbewehrung ist nicht "
                              u8"bemessen, Nachweis gegen Durchstanzen nicht eingehalten.",
                              u8"Durchstanznachweis: LK 2 hält auch mit der Zulage im krit. Rundschnitt nicht"}) {
        const std::string z(reinterpret_cast<const char*>(z8));
        EXPECT_NE(d.find(z), std::string::npos) << z << "\n" << d;
    }
    EXPECT_EQ(d.find("in allen Lastkollektiven"), std::string::npos) << d;
    EXPECT_EQ(d.find(reinterpret_cast<const char*>(u8"Alle geführten Nachweise")), std::string::npos) << d;
}

}  // namespace
