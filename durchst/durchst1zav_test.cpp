// The list blocks of the punching check after DIN 1045-1, mostly on one square footing: perimeter
// lengths, beta, the resistance, kappa, stirrup rows, bar diameters, bent-up bars and sections.
#include "durchst/durchst1zav.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "dialog/imsg.h"
#include "durchst/durchstliste.h"
#include "durchst/durchstzav.h"
#include "listensatz/zavrender.h"
#include "platform/modulereset.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::matchesGolden;
using talp::test::writtenBy;

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// Whether every line record of the first graphic block lies inside the window the block declares.
::testing::AssertionResult linienImFenster(const std::string& text) {
    const std::size_t anfang = text.find("#SHOWGRAFIC\n");
    if (anfang == std::string::npos) return ::testing::AssertionFailure() << "no graphic block";
    std::istringstream in(text.substr(anfang));
    std::string zeile;
    for (int i = 0; i < 5 && std::getline(in, zeile); ++i) {
    }
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (std::sscanf(zeile.c_str(), "%lf %lf %lf %lf", &x0, &x1, &y0, &y1) != 4)
        return ::testing::AssertionFailure() << "no window: " << zeile;
    int linien = 0;
    while (std::getline(in, zeile) && zeile != " -1") {
        std::istringstream satz(zeile);
        int art = 0;
        double a = 0, b = 0, c = 0, d = 0;
        if (!(satz >> art >> a >> b >> c >> d) || art != 1) continue;
        ++linien;
        for (const double x : {a, c})
            if (x < x0 - 1e-9 || x > x1 + 1e-9) return ::testing::AssertionFailure() << "outside in x: " << zeile;
        for (const double y : {b, d})
            if (y < y0 - 1e-9 || y > y1 + 1e-9) return ::testing::AssertionFailure() << "outside in y: " << zeile;
    }
    if (linien == 0) return ::testing::AssertionFailure() << "no lines";
    return ::testing::AssertionSuccess();
}

DQM_SCHNITT rechteckSchnitt(int klasse) {
    DQM_SCHNITT s;
    s.aLang = 0.4;
    s.bKurz = 0.3;
    s.a1 = 0.4;
    s.b1 = 0.3;
    s.u = 2.5;
    s.uOhneAuss = 2.5;
    s.Klasse = klasse;
    return s;
}

class DurchstListeTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();  // with the margins and stored positions of the list writer
        ZavLegendeLoeschen();
        ZavLiteraturLoeschen();
        MsgSetMode(kMsgVerwerfen);
        p.a[0] = 0.4;
        p.b[0] = 0.3;
        p.dm = 0.2;
    }
    std::string laenge(const DQM_SCHNITT& s, int kind, int limits = 1) {
        return writtenBy([&](FILE* f) { ZavRundschnittLaenge(f, &p, &s, kind, "crit", "1.5╬/.╬rd╬\\m╬r", limits); });
    }
    DQM p;
};

struct LaengenFall {
    int kind;
    int klasse;
    bool langB;  // the longer side of the section lies along side b
    const char* zeile;
};

TEST_F(DurchstListeTest, LengthLineByKindAndClass) {
    const LaengenFall faelle[] = {
        {0, 0, false,
         "u╬\\crit╬r = 2╬/.╬r(c╬\\x╬r+c╬\\y╬r+\xC9╬/.╬r1.5╬/.╬rd╬\\m╬r) = "
         "2.50 m"},
        {0, 1, false, "u╬\\crit╬r = c╬\\x╬r+2╬/.╬r(r╬\\y╬r+c╬\\y╬r)+\xC9╬/."},
        {0, 1, true, "u╬\\crit╬r = c╬\\y╬r+2╬/.╬r(r╬\\y╬r+c╬\\x╬r)+\xC9╬/."},
        {0, 2, false, "u╬\\crit╬r = c╬\\y╬r+2╬/.╬r(r╬\\x╬r+c╬\\x╬r)+\xC9╬/."},
        {0, 2, true, "u╬\\crit╬r = c╬\\x╬r+2╬/.╬r(r╬\\x╬r+c╬\\y╬r)+\xC9╬/."},
        {0, 3, false,
         "u╬\\crit╬r = "
         "c╬\\x╬r+c╬\\y╬r+r╬\\x╬r+r╬\\y╬r+\xC9╬/.╬r1.5╬/.╬rd╬\\m╬r/2 = 2.50 "
         "m"},
        {2, 2, false, "u╬\\crit╬r = b╬\\1╬r+2╬/.╬ra╬\\1╬r+\xC9╬/."},
        {3, 3, false, "u╬\\crit╬r = a╬\\1╬r+b╬\\1╬r+\xC9╬/.╬r1.5╬/.╬rd╬\\m╬r/2 = 2.50 m"},
        {1, 0, false, "u╬\\crit╬r = 2╬/.╬r\xC9╬/.╬r(d╬\\St╬r/2+1.5╬/.╬rd╬\\m╬r) = 2.50 m"},
        {1, 1, false, "(d╬\\St╬r/2+1.5╬/.╬rd╬\\m╬r)+2r╬\\y╬r+d╬\\St╬r = 2.50 m"},
        {1, 2, false, "(d╬\\St╬r/2+1.5╬/.╬rd╬\\m╬r)+2r╬\\x╬r+d╬\\St╬r = 2.50 m"},
        {1, 3, false, "(d╬\\St╬r/2+1.5╬/.╬rd╬\\m╬r)/2+r╬\\x╬r+r╬\\y╬r+d╬\\St╬r = 2.50 m"},
    };
    for (const LaengenFall& c : faelle) {
        SCOPED_TRACE(c.zeile);
        DQM_SCHNITT s = rechteckSchnitt(c.klasse);
        if (c.langB) s.aLang = p.b[0] + 0.2;
        s.a1 = s.aLang;
        const std::string text = laenge(s, c.kind);
        EXPECT_TRUE(enthaelt(text, c.zeile)) << text;
    }
}

TEST_F(DurchstListeTest, ClassOutsideTheKnownOnesWritesNoLengthLine) {
    const std::string text = laenge(rechteckSchnitt(7), 0);
    EXPECT_FALSE(enthaelt(text, "u╬\\crit╬r ="));
}

TEST_F(DurchstListeTest, LimitedSidesNameA1B1AndPrintTheLimitLinesOnlyWhenAsked) {
    DQM_SCHNITT s = rechteckSchnitt(0);
    s.aLang = 1.2;
    s.a1 = 0.9;
    s.b1 = 0.3;
    const std::string mit = laenge(s, 0, 1);
    EXPECT_TRUE(enthaelt(mit, "b╬\\1╬r = min{b, 2.8╬/.╬rd╬\\m╬r} = 0.30 m"));
    EXPECT_TRUE(enthaelt(mit, "a╬\\1╬r = min{a, 2╬/.╬rb, 5.6╬/.╬rd╬\\m╬r-b╬\\1╬r} = 0.90 m"));
    EXPECT_TRUE(enthaelt(mit, "2╬/.╬r(a╬\\1╬r+b╬\\1╬r+"));
    const std::string ohne = laenge(s, 0, 0);
    EXPECT_FALSE(enthaelt(ohne, "min{"));
    EXPECT_TRUE(enthaelt(ohne, "2╬/.╬r(a╬\\1╬r+b╬\\1╬r+"));
}

TEST_F(DurchstListeTest, DimensionSuffixAndOpeningDeduction) {
    DurchstListe().Abmessung = ",cal";
    p.nAussparungen = 1;
    DQM_SCHNITT s = rechteckSchnitt(0);
    s.uOhneAuss = 2.8;
    s.u = 2.45;
    const std::string text = laenge(s, 0);
    EXPECT_TRUE(enthaelt(text, "\xA3u╬\\Lf╬r = 0.35 m"));
    EXPECT_TRUE(enthaelt(text,
                         "2╬/.╬r(c╬\\x,cal╬r+c╬\\y,cal╬r+\xC9╬/.╬r1.5╬/"
                         ".╬rd╬\\m╬r)-\xA3u╬\\Lf╬r = 2.45 m"));
}

TEST_F(DurchstListeTest, BetaFromTheEccentricity) {
    DQM_LAST L;
    DQM_ERGEBNIS_NEU r;
    r.e = 0.0;
    std::string text = writtenBy([&](FILE* f) { ZavBeiwertBeta(f, &p, &L, &r); });
    EXPECT_TRUE(enthaelt(text, "M╬\\Ed╬r = 0.00 kNm \x88 \xBB = 1.00"));
    EXPECT_FALSE(enthaelt(text, "e = "));
    EXPECT_TRUE(enthaelt(text, "für verschiebliche Systeme nach [1]"));

    L.MEdx[0] = 10.0;
    L.MEdy[0] = 20.0;
    r.e = 0.125;
    r.lc = 0.391;
    r.beta = 1.32;
    text = writtenBy([&](FILE* f) { ZavBeiwertBeta(f, &p, &L, &r); });
    EXPECT_TRUE(enthaelt(text, "╬/0.5╬r = 12.5 cm"));
    EXPECT_TRUE(enthaelt(text, "l╬\\c╬r = 2╬/.╬r(c╬\\x╬r╬/.╬rc╬\\y╬r)╬/0.5╬r = 39.1 cm"));
    EXPECT_TRUE(enthaelt(text, "\xBB = 1 + e/l╬\\c╬r = 1.32"));

    p.Art[0] = 1;
    L.MEdx[0] = 0.0;
    text = writtenBy([&](FILE* f) { ZavBeiwertBeta(f, &p, &L, &r); });
    EXPECT_TRUE(enthaelt(text, "e = M╬\\Ed,y╬r/V╬\\Ed╬r = 12.5 cm"));
    EXPECT_TRUE(enthaelt(text, "\xBB = 1 + e/d╬\\St╬r = 1.32"));
    EXPECT_FALSE(enthaelt(text, "l╬\\c╬r"));
}

DQM fundament(double breite, double stuetze, double dm) {
    DQM p;
    p.Plattenart = 2;
    p.h = dm + 0.05;
    p.dm = dm;
    p.a[0] = p.b[0] = stuetze;
    const double r0 = (breite - stuetze) / 2.0;
    p.xFundament = {0.0, breite, breite, 0.0};
    p.yFundament = {0.0, 0.0, breite, breite};
    p.xLast = {r0, r0 + stuetze, r0 + stuetze, r0};
    p.yLast = {r0, r0, r0 + stuetze, r0 + stuetze};
    p.aRmin = p.aRmax = r0;
    p.Beton.fck = 30000.0;
    p.Beton.alpha = 0.85;
    p.Beton.Dichte = 2200.0;
    p.Stahl.fyk = 500000.0;
    return p;
}

// The checked footing of several tests: 3 m square, 0.4 m column, 0.3 m depth, 800 kN.
struct Fundamentlauf {
    DQM q;
    DQM_LAST L;
    DQM_OPTION o;
    DQM_ERGEBNIS_NEU r[2];
    int rc = -1;
    explicit Fundamentlauf(double vEd = 800.0) : q(fundament(3.0, 0.4, 0.3)) {
        L.VEd[0] = vEd;
        o.asx = o.asy = 0.001;
        rc = DurchstanzenDIN1045neu(&q, &L, &o, r);
    }
};

std::string kritisch(const DQM& p, const DQM_LAST& L, const DQM_OPTION& o, const DQM_ERGEBNIS_NEU& r) {
    return writtenBy([&](FILE* f) { ZavKritischerRundschnitt(f, &p, &L, &o, &r); });
}

TEST_F(DurchstListeTest, CriticalPerimeterOfAFooting) {
    const Fundamentlauf lauf;
    ASSERT_EQ(lauf.rc, 0);
    const DQM& q = lauf.q;
    const DQM_LAST& L = lauf.L;
    const DQM_OPTION& o = lauf.o;
    const DQM_ERGEBNIS_NEU* r = lauf.r;
    ASSERT_EQ(r[0].Kompakt, 0);
    const std::string text = kritisch(q, L, o, r[0]);
    EXPECT_FALSE(enthaelt(text, "Randabstand"));
    EXPECT_TRUE(enthaelt(text, "V╬\\Ed,cal╬r = \xBB╬/.╬r(V╬\\Ed╬r - 0.5╬/.╬rA╬\\crit╬r"));
    EXPECT_TRUE(enthaelt(text, "V╬\\Ed,crit╬r = V╬\\Ed,cal╬r = "));
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/kritischer_rundschnitt.zav"));
}

TEST_F(DurchstListeTest, CompactFootingPrintsTheReducedSection) {
    const DQM q = fundament(1.2, 0.4, 0.3);
    DQM_LAST L;
    L.VEd[0] = 800.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.001;
    o.KompaktRegel = 1;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&q, &L, &o, r), 0);
    ASSERT_NE(r[0].Kompakt, 0);
    const std::string text = kritisch(q, L, o, r[0]);
    EXPECT_TRUE(enthaelt(text, "Randabstand von der Stütze"));
    EXPECT_TRUE(enthaelt(text, "Kritischer Rundschnitt im Abstand a╬\\crit,red╬r"));
    EXPECT_TRUE(enthaelt(text, "v╬\\Ed,crit╬r = V╬\\Ed,crit╬r/u╬\\crit,red╬r"));
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/kritischer_rundschnitt_kompakt.zav"));
}

// The critical-perimeter text of a compact footing 1.2 m square with a column of 0.4 m, mean
// effective depth `dm` and least edge distance `aR`, under V_Ed = 800 kN (700 kN after the
// deduction).
std::string kompaktMitRandabstand(double aR, double dm) {
    DQM q = fundament(1.2, 0.4, dm);
    q.aRmin = aR;
    DQM_LAST L;
    L.VEd[0] = 800.0;
    DQM_OPTION o;
    DQM_ERGEBNIS_NEU r;
    r.Kompakt = 1;
    r.Schnitt[0] = rechteckSchnitt(0);
    r.Schnitt[2] = rechteckSchnitt(0);
    r.VEdcal = 700.0;
    return kritisch(q, L, o, r);
}

TEST_F(DurchstListeTest, EdgeDistanceAtMostDmStillPrintsTheWholeCheck) {
    const std::string text = kompaktMitRandabstand(0.3, 0.3);
    EXPECT_TRUE(enthaelt(text, "a╬\\R╬r = 0.30 = d╬\\m╬r = 0.30 m"));
    EXPECT_TRUE(enthaelt(text, "\x88 der Nachweis kann entspr. [1] entfallen."));
    EXPECT_TRUE(enthaelt(text, "Aufzunehmende Durchstanzlast"));
}

// The edge distance against d_m and 3.0 d_m is the calculation's decision to 0.1 mm; the line
// prints the two lengths with two decimals unless those would show the opposite, and its sign is
// that of the printed lengths.  a_R = 0.30504 against d_m = 0.305 (the double just below): the
// difference 0.00004 rounds to 0.0000, so the check may be left out, but with two decimals the
// lengths print as 0.31 and 0.30; with three both are 0.305.  a_R = 0.5996 against 3.0 d_m = 0.6: the
// footing is compact (difference -0.0004), but 0.60 and 0.600 show no "<"; with four decimals
// 0.5996 < 0.6000.  0.30 against 0.30 stays as it was.
struct RandabstandFall {
    double aR, dm;
    const char* zeile;
};
const RandabstandFall kRandabstandFaelle[] = {
    {0.30504, 0.305, "a╬\\R╬r = 0.305 = d╬\\m╬r = 0.305 m"},
    {0.5996, 0.2, "a╬\\R╬r = 0.5996 < 3.0╬/.╬rd╬\\m╬r = 0.6000 m"},
    {0.3, 0.3, "a╬\\R╬r = 0.30 = d╬\\m╬r = 0.30 m"},
};

TEST_F(DurchstListeTest, EdgeDistanceLineShowsTheDecisionWithItsOwnNumbers) {
    for (const RandabstandFall& fall : kRandabstandFaelle) {
        SCOPED_TRACE(fall.zeile);
        const std::string text = kompaktMitRandabstand(fall.aR, fall.dm);
        EXPECT_TRUE(enthaelt(text, fall.zeile)) << text;
    }
}

TEST_F(DurchstListeTest, ShareFactorWithoutLimitedSectionTransfersNoLoad) {
    const DQM q = fundament(3.0, 0.4, 0.3);
    DQM_LAST L;
    DQM_OPTION o;
    o.kQ = 0.5;
    DQM_ERGEBNIS_NEU r;
    r.Schnitt[0] = rechteckSchnitt(0);
    r.VEdcal = 600.0;
    std::string text = kritisch(q, L, o, r);
    EXPECT_FALSE(enthaelt(text, "Lastzuweisung"));
    EXPECT_TRUE(enthaelt(text, "V╬\\Ed,crit╬r = V╬\\Ed,cal╬r = 600.00 kN"));

    r.Schnitt[0].xGekappt = 1;
    r.Schnitt[1] = rechteckSchnitt(0);
    r.Schnitt[1].u = 3.5;
    r.VEdQ = 100.0;
    text = kritisch(q, L, o, r);
    EXPECT_TRUE(enthaelt(text, "Lastzuweisung Querkraftbereiche"));
    EXPECT_TRUE(enthaelt(text, "u╬\\Q╬r = u╬\\ges╬r-u╬\\crit╬r = 1.00 m"));
    EXPECT_TRUE(enthaelt(text, "V╬\\Ed,crit╬r = (V╬\\Ed,cal╬r-V╬\\Ed,Q╬r) = 500.00 kN"));
}

std::string tragfaehigkeit(const DQM& p, const DQM_OPTION& o, const DQM_LAST& L, const DQM_ERGEBNIS_NEU& r) {
    return writtenBy([&](FILE* f) { ZavTragfaehigkeitOhneBewehrung(f, &p, &o, &L, &r); });
}

TEST_F(DurchstListeTest, ResistanceOfAFooting) {
    const Fundamentlauf lauf;
    ASSERT_EQ(lauf.rc, 0);
    const DQM& q = lauf.q;
    const DQM_LAST& L = lauf.L;
    const DQM_OPTION& o = lauf.o;
    const DQM_ERGEBNIS_NEU* r = lauf.r;
    const std::string text = tragfaehigkeit(q, o, L, r[0]);
    EXPECT_TRUE(enthaelt(text, "v╬\\Rd,ct╬r = 0.21/\xC0╬\\c╬r╬/.╬r\xD5╬/.╬r(100"));
    EXPECT_TRUE(enthaelt(text, "vorh A╬\\s,x,crit╬r = 10.00 cm"));
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/tragfaehigkeit_ohne_bewehrung.zav"));
}

struct KappaFall {
    double kappa;
    const char* ende;
};

TEST_F(DurchstListeTest, KappaIsClampedOnlyAboveTwo) {
    const KappaFall faelle[] = {
        {1.816, "= 1.816 \xF3 2.0"},
        {2.0, "= 2.000 \xF3 2.0"},
        {2.0005, " > 2.0 \x88 \xD5╬\\cal╬r = 2.0"},
    };
    const DQM q = fundament(3.0, 0.4, 0.3);
    DQM_LAST L;
    DQM_OPTION o;
    for (const KappaFall& c : faelle) {
        SCOPED_TRACE(c.kappa);
        DQM_ERGEBNIS_NEU r;
        r.Schnitt[0].kappa = c.kappa;
        r.eta1 = r.Stahlfaktor = 1.0;
        EXPECT_TRUE(enthaelt(tragfaehigkeit(q, o, L, r), c.ende));
    }
}

TEST_F(DurchstListeTest, EditionFactorsAndLightweightCitation) {
    DQM q = fundament(3.0, 0.4, 0.3);
    q.Plattenart = 0;
    DQM_LAST L;
    L.sigmacdx[0] = -1.5;
    DQM_OPTION o;
    DQM_ERGEBNIS_NEU r;
    r.eta1 = 0.9;
    r.Stahlfaktor = 0.92;
    r.Schnitt[0].kappa = 1.8;
    r.sigmacd = -0.75;
    r.vRdct = 150.0;
    SetDurchstanzAusgabe2008(1);
    std::string text = tragfaehigkeit(q, o, L, r);
    EXPECT_TRUE(enthaelt(text, "[0.21/\xC0╬\\c╬r╬/.╬r\xC1╬\\1╬r╬/.╬r\xBA╬\\s╬r╬/."));
    EXPECT_TRUE(enthaelt(text, "-0.12\xCC╬\\cd╬r]"));
    EXPECT_TRUE(enthaelt(text, "0.5╬/.╬rf╬\\cd╬r/f╬\\yd╬r=0.01955}"));
    EXPECT_EQ(ZavLiteraturNr("DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1, Juli 2001"), 1);

    SetDurchstanzAusgabe2008(0);
    L.sigmacdx[0] = 0.0;
    text = tragfaehigkeit(q, o, L, r);
    EXPECT_TRUE(enthaelt(text, "v╬\\Rd,ct╬r = 0.14╬/.╬r\xC1╬\\1╬r"));
    EXPECT_FALSE(enthaelt(text, "-0.12"));
    EXPECT_TRUE(enthaelt(text, "0.4╬/.╬rf╬\\cd╬r/(\xBA╬\\c╬/.╬rf╬\\yd╬r)="));
}

DQM_SCHNITT reihe(double s, double u, double vEd, double asw, double aswMin, int n, double asVorh) {
    DQM_SCHNITT r;
    r.s = s;
    r.u = u;
    r.vEd = vEd;
    r.Asw = asw;
    r.AswMin = aswMin;
    r.n = n;
    r.AsVorh = asVorh;
    return r;
}

TEST_F(DurchstListeTest, SingleStirrupRowShowsTheNextRowWithFootnoteThree) {
    DQM_SCHNITT R[2] = {reihe(0.15, 3.2, 250.0, 0.0012, 0.0004, 8, 0.00126),
                        reihe(0.375, 4.6, 0.0, 0.0, 0.0006, 8, 0.00126)};
    R[1].nMinMassg = 1;
    double breite = 0.0;
    const std::string text = writtenBy([&](FILE* f) { breite = ZavBuegelreihen(f, 1, R, 0.010, 2, 0.3, 0, 2); });
    EXPECT_EQ(breite, 11.0);
    EXPECT_TRUE(enthaelt(text, " 2 1 -1 -1 4\n 2.5 16.5 33.5 44.5\n"));
    EXPECT_TRUE(enthaelt(text, "  1   15.0   3.20  0.2500   ╬b12.00╬r      ╬r 4.00╬r "));
    EXPECT_TRUE(enthaelt(text,
                         "  2   37.5   4.60   -----    ----      ╬b 6.00╬r╬/3╬r  ╬b  8 \x8C 10 "
                         "(12.60)╬r╬r╬/1╬r"));
    EXPECT_TRUE(enthaelt(text, "╬/3) zweite Reihe mit Mindestbew."));
    EXPECT_TRUE(enthaelt(text, "╬/1) Wegen der Begrenzung"));
    EXPECT_FALSE(enthaelt(text, "╬/2)"));
    // The picture of the rows beside the table, with the distances of its rows.
    EXPECT_TRUE(enthaelt(text, "«l╬\\w,1╬r»"));
    EXPECT_TRUE(enthaelt(text, "«2-schnittig»"));
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/buegelreihen.zav"));
}

TEST_F(DurchstListeTest, StirrupRowsWithoutBarsAndWithDynamicLoad) {
    DQM_SCHNITT R[3] = {reihe(0.15, 3.2, 250.0, 0.0, 0.0004, 0, -1.0),
                        reihe(0.375, 4.6, 180.0, 0.0008, 0.0006, 0, -1.0), DQM_SCHNITT{}};
    R[0].vEddyn = 40.0;
    R[1].AswDyn = 0.001;
    double breite = 0.0;
    const std::string text = writtenBy([&](FILE* f) { breite = ZavBuegelreihen(f, 2, R, 0.010, 1, 0.3, 1, 2); });
    EXPECT_EQ(breite, 13.0);
    EXPECT_TRUE(enthaelt(text, " 2 1 -1 -1 5\n"));
    EXPECT_FALSE(enthaelt(text, "«l╬\\w,1╬r»"));
    // Footnote 2 after the row needing no reinforcement; the dynamic area governs the second row.
    EXPECT_TRUE(enthaelt(text, "╬r 0.00╬r╬r╬/2╬r"));
    EXPECT_TRUE(enthaelt(text, "╬b10.00╬r"));
    EXPECT_TRUE(enthaelt(text, "╬/2) für diesen Schnitt"));
    size_t n = 0;
    for (size_t i = text.find("        ----"); i != std::string::npos; i = text.find("        ----", i + 1)) ++n;
    EXPECT_EQ(n, 2u);
    EXPECT_TRUE(enthaelt(text, "liegt ganz oder teilweise ausserhalb\n"));
    EXPECT_FALSE(enthaelt(text, "Konstruktiv"));
    EXPECT_FALSE(enthaelt(text, "nachzuweisen!"));
}

TEST_F(DurchstListeTest, OuterPerimeter) {
    const DQM q = fundament(3.0, 0.4, 0.3);
    DQM_ERGEBNIS_NEU r;
    r.beta = r.betaRed = 1.0;
    DQM_SCHNITT a = rechteckSchnitt(0);
    a.u = 6.1;
    a.vEd = 90.0;
    a.kappa = 0.652;
    a.kappaCal = 0.71;

    a.Status = 1;
    std::string text = writtenBy([&](FILE* f) { EXPECT_EQ(ZavAeussererRundschnitt(f, &q, &a, 0, 2, 80.0, &r), 0); });
    EXPECT_FALSE(enthaelt(text, "Nachweis"));

    a.Status = 0;
    text = writtenBy([&](FILE* f) { EXPECT_EQ(ZavAeussererRundschnitt(f, &q, &a, 0, 2, 80.0, &r), 1); });
    EXPECT_TRUE(enthaelt(text,
                         "u╬\\a╬r = "
                         "2╬/.╬r(c╬\\x╬r+c╬\\y╬r+\xC9╬/.╬r(l╬\\w,2╬r+1.5╬/"
                         ".╬rd╬\\m╬r)) = 6.10 m"));
    EXPECT_TRUE(enthaelt(text, "= 0.652 < 0.71"));
    EXPECT_TRUE(enthaelt(text, "\x88 \xD5╬\\a,cal╬r = 0.71╬r"));
    EXPECT_TRUE(enthaelt(text, "= \xD5╬\\a,cal╬r╬/.╬r╬bv╬\\Rd,ct╬r╬b = 80.00 kN/m < v╬\\Ed,a"));

    a.kappa = 0.8;
    a.kappaCal = 0.8;
    r.betaRed = 1.1;
    r.beta = 1.4;
    r.VEdQ = 10.0;
    text = writtenBy([&](FILE* f) { EXPECT_EQ(ZavAeussererRundschnitt(f, &q, &a, 0, 2, 90.004, &r), 0); });
    EXPECT_TRUE(enthaelt(text, "= 0.800 \xF2 0.71"));
    EXPECT_TRUE(enthaelt(text, "\xBB╬\\red╬r = max{"));
    EXPECT_TRUE(enthaelt(text, "\xBB╬\\red╬r/\xBB╬/.╬rV╬\\Ed,crit╬r/u╬\\a╬r = 90.00 kN/m"));
    EXPECT_TRUE(enthaelt(text, "v╬\\Rd,ct,a╬r = \xD5╬\\a╬r╬/.╬rv╬\\Rd,ct╬r = 90.00 kN/m \xF2 v╬\\Ed,a"));
}

struct DurchmesserFall {
    double option, grenze, gewaehlt;
    const char* zeile;
};

TEST_F(DurchstListeTest, BarDiameterLine) {
    const DurchmesserFall faelle[] = {
        {0.016, 0.015, 0.014, "d╬\\s,max╬r > 0.05╬/.╬rd╬\\m╬r = 15.0 mm  \x88  gewählt d╬\\s╬r = 14 mm"},
        {0.012, 0.015, 0.012, "d╬\\s,max╬r \xF3 0.05╬/.╬rd╬\\m╬r = 15.0 mm  \x88  gewählt d╬\\s╬r = 12 mm"},
        {0.016, 0.005, 0.0, "= 5.0 mm  \x88 ╬bAchtung der zulässige Stabdurchmesser ist kleiner als 6 mm !"},
    };
    for (const DurchmesserFall& c : faelle) {
        SCOPED_TRACE(c.zeile);
        const std::string text = writtenBy([&](FILE* f) { ZavStabdurchmesser(f, c.option, c.grenze, c.gewaehlt); });
        EXPECT_TRUE(enthaelt(text, c.zeile)) << text;
    }
}

TEST_F(DurchstListeTest, MinimumRatioCitesDin10451) {
    const std::string text = writtenBy([&](FILE* f) { ZavMindestbewehrungsgrad(f, 1, 0, 0, 0.00093); });
    EXPECT_TRUE(enthaelt(text,
                         "\xCB╬\\w,min╬r = 0.6╬/.╬r\xCB = "
                         "0.6╬/.╬r0.16╬/.╬rf╬\\ctm╬r/f╬\\yk╬r╬/.╬r\xC1╬\\1╬r = 0.00093"));
    EXPECT_EQ(ZavLegendeAnzahl(), 3);
    EXPECT_EQ(ZavLiteraturNr(DurchstDIN1045_1Zitat()), 1);
}

TEST_F(DurchstListeTest, BentUpBars) {
    const DQM q = fundament(3.0, 0.4, 0.3);
    DQM_OPTION o;
    o.dsMax = 0.020;
    DQM_SCHNITT s = rechteckSchnitt(0);
    s.u = 2.2;
    s.vEd = 310.0;
    s.vEddyn = 60.0;
    s.Asw = 0.0008;
    s.AswDyn = 0.0;
    s.AswMin = 0.0009;
    s.n = 6;
    s.AsVorh = 0.00094;
    const std::string text =
        writtenBy([&](FILE* f) { EXPECT_EQ(ZavSchraegstaebe(f, &q, &o, &s, 0, 0.00093, 0.024, 0.014), 0); });
    EXPECT_TRUE(enthaelt(text,
                         "u╬\\╬r = 2╬/.╬r(c╬\\x╬r+c╬\\y╬r+\xC9╬/.╬r0.5╬/.╬rd╬\\m╬r) "
                         "= 2.20 m"));
    EXPECT_TRUE(enthaelt(text, ") = ╬r8.00╬r cm"));
    EXPECT_TRUE(enthaelt(text, "dynam. Belastung nicht maßgebend"));
    EXPECT_TRUE(enthaelt(text, ") = ╬b9.00╬r cm"));
    EXPECT_TRUE(enthaelt(text, "\xF3 0.08╬/.╬rd╬\\m╬r = 24.0 mm"));
    EXPECT_TRUE(matchesGolden(text, "durchst/testdata/schraegstaebe.zav"));

    s.AsVorh = -1.0;
    s.vEddyn = 0.0;
    const std::string ohne = writtenBy([&](FILE* f) { ZavSchraegstaebe(f, &q, &o, &s, 0, 0.00093, 0.024, 0.014); });
    EXPECT_FALSE(enthaelt(ohne, "Gewählt"));
    EXPECT_FALSE(enthaelt(ohne, "v╬\\Ed,dyn"));
}

const char* const kUrteilVRdMax =
    "╬b\x88 Nachweis gegen Durchstanzen nicht eingehalten, maximale Querkrafttragfähigkeit überschritten.";
const char* const kUrteilAussen =
    "╬b\x88 Nachweis gegen Durchstanzen nicht eingehalten, Querkrafttragfähigkeit längs des äußeren "
    "Rundschnittes überschritten.";

struct AbschnittFall {
    const char* name;
    double vEd;
    int status;
    const char* zeile;
};

TEST_F(DurchstListeTest, SectionOfAFootingByResultStatus) {
    const AbschnittFall faelle[] = {
        {"abschnitt_ohne_bewehrung", 300.0, 0, "zusätzliche Bewehrung erforderlich"},
        {"abschnitt_buegel", 1500.0, 2, "Ermittlung einer Durchstanzbewehrung aus Bügelreihen"},
        {"abschnitt_vrdmax", 6000.0, 3, kUrteilVRdMax},
    };
    for (const AbschnittFall& c : faelle) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Fundamentlauf lauf(c.vEd);
        const DQM& q = lauf.q;
        const DQM_LAST& L = lauf.L;
        const DQM_OPTION& o = lauf.o;
        const DQM_ERGEBNIS_NEU* r = lauf.r;
        ASSERT_EQ(r[0].Status, c.status);
        // The frame of the drawings, as the calculation sets it for a footing before the section
        // is written: the 3 m footing takes 5 cm of paper with a fifth to spare.
        SetDurchstanzZeichenrahmen(5.0 / (1.2 * 3.0));
        const std::string text = writtenBy([&](FILE* f) { ZavDurchstanzenDIN1045neu(f, 1.0, &q, &L, &o, r); });
        EXPECT_TRUE(enthaelt(text, c.zeile));
        EXPECT_EQ(enthaelt(text, "nicht eingehalten"), c.status == 3);
        EXPECT_TRUE(linienImFenster(text));
        EXPECT_TRUE(matchesGolden(text, std::string("durchst/testdata/") + c.name + ".zav"));
    }
}

TEST_F(DurchstListeTest, StirrupsFailWhenTheOuterPerimeterFails) {
    const Fundamentlauf lauf(1500.0);
    ASSERT_EQ(lauf.r[0].Status, 2);
    ASSERT_EQ(lauf.r[0].Aussen.Status, 0);
    DQM_ERGEBNIS_NEU r[2] = {lauf.r[0], lauf.r[1]};
    auto text = [&] {
        return writtenBy([&](FILE* f) { ZavDurchstanzenDIN1045neu(f, 1.0, &lauf.q, &lauf.L, &lauf.o, r); });
    };
    EXPECT_FALSE(enthaelt(text(), "nicht eingehalten"));
    r[0].vRdctAussen = 0.5 * r[0].Aussen.vEd;  // the outer perimeter no longer holds
    const std::string t = text();
    EXPECT_TRUE(enthaelt(t, "kN/m < v╬\\Ed,a╬r"));
    EXPECT_TRUE(enthaelt(t, kUrteilAussen));
}

// Where v_Rd,max is reached only with more longitudinal reinforcement (DIN 1045-1, 10.5.5 (2)),
// the stirrup rows and the outer perimeter work with the resistance of that reinforcement; the
// list names it, so that kappa_a*v_Rd,ct of the outer perimeter can be followed.  Footing 3 m,
// column 0.4 m, d = 0.30 m, C30/37, a_s = 10 cm^2/m, V_Ed = 1500 kN (rho_l,erf = 0.00664):
//   v_Rd,ct = 0.21/1.5*1.8165*(100*0.006642*30)^(1/3)*0.30 = 0.20684 MN/m = 206.84 kN/m
//   (= v_Ed,crit/1.5 = 310.26/1.5), and v_Rd,ct,a = 0.834*206.84 = 172.56 kN/m.
TEST_F(DurchstListeTest, StirrupsWithIncreasedReinforcementNameTheResistanceTheyUse) {
    const Fundamentlauf lauf(1500.0);
    ASSERT_EQ(lauf.r[0].Status, 2);
    ASSERT_LT(lauf.r[0].VerhMax, 0.999);
    const std::string text =
        writtenBy([&](FILE* f) { ZavDurchstanzenDIN1045neu(f, 1.0, &lauf.q, &lauf.L, &lauf.o, lauf.r); });
    const std::size_t zeile = text.find("(100╬/.╬r\xCB╬\\l,erf╬r╬/.╬rf╬\\ck╬r)");
    ASSERT_NE(zeile, std::string::npos) << text;
    EXPECT_TRUE(enthaelt(text.substr(zeile, 80), "= 206.84 kN/m"));
    // It stands before the rows that use it.
    EXPECT_LT(zeile, text.find("Bügelreihen"));
    EXPECT_TRUE(enthaelt(text, "= 172.56 kN/m"));
}

// Every way a punching check after DIN 1045-1 fails ends it with its verdict, in the words of the
// lists' other verdicts (the last text line of the section), and hands the summary's point back;
// a check that holds hands back nothing.  The footing of 3 m, column 40 cm, d_m as fundament():
//   V_Ed = 300 kN: v_Rd,ct >= v_Ed,crit, no reinforcement (status 0);
//   V_Ed = 6000 kN: v_Ed,crit > v_Rd,max = 1.5·v_Rd,ct (10.5.5 (2)): status 3;
//   V_Ed = 1500 kN: stirrups, and the outer perimeter (10.5.5 (4)) made to fail by a v_Rd,ct,a of
//     half its v_Ed,a; the same with bent-up bars (their outer perimeter);
//   a column-head strengthening with l_H <= 1.5 h_H whose d_St,cal exceeds 3.5 d_m (10.5.2 (4)):
//     the load area is larger than the check allows, it cannot be made.
struct UrteilFall {
    const char* name;
    double vEd;
    int art;  // 0 as computed, 1 outer perimeter of the stirrups fails, 2 of the bent-up bars, 3 load area
    const char* urteil;
    const char* punkt;
};

class DurchstUrteil : public DurchstListeTest, public ::testing::WithParamInterface<UrteilFall> {};

TEST_P(DurchstUrteil, AFailedCheckSaysSoAtItsEnd) {
    const UrteilFall& c = GetParam();
    Fundamentlauf lauf(c.vEd);
    ASSERT_EQ(lauf.rc, 0);
    DQM_ERGEBNIS_NEU* r = lauf.r;
    if (c.art == 1) {
        ASSERT_EQ(r[0].Status, 2);
        r[0].vRdctAussen = 0.5 * r[0].Aussen.vEd;
    } else if (c.art == 2) {
        ASSERT_EQ(r[0].Status, 2);
        lauf.o.BewArt = 1;
        r[0].SchraegAussen = r[0].Aussen;
        r[0].vRdcta = 0.5 * r[0].Aussen.vEd;
    } else if (c.art == 3) {
        lauf.q.Verstaerkung[0] = 2;
        lauf.q.hs[0] = 0.4;
        lauf.q.lsx[0] = 0.3;  // l_H = 30 cm <= 1.5·h_H = 60 cm
        r[0].a = 3.6 * lauf.q.dm;
    }
    SetDurchstanzZeichenrahmen(5.0 / (1.2 * 3.0));
    std::string punkt;
    const std::string text =
        writtenBy([&](FILE* f) { punkt = ZavDurchstanzenDIN1045neu(f, 1.0, &lauf.q, &lauf.L, &lauf.o, r); });
    EXPECT_EQ(punkt, c.punkt);
    if (!*c.urteil) {
        EXPECT_FALSE(enthaelt(text, "nicht eingehalten")) << text;
        EXPECT_FALSE(enthaelt(text, "nicht geführt")) << text;
        return;
    }
    const std::size_t u = text.find(c.urteil);
    ASSERT_NE(u, std::string::npos) << text;
    EXPECT_EQ(text.find("╬\\", u + std::strlen(c.urteil)), std::string::npos) << text.substr(u);
    EXPECT_FALSE(enthaelt(text, "NACHWEIS NICHT"));
}

const char* const kPunktVRdMax =
    "Nachweis gegen Durchstanzen nicht erbracht, maximale Querkrafttragfähigkeit überschritten.";
const char* const kPunktAussen =
    "Nachweis gegen Durchstanzen nicht erbracht, Querkrafttragfähigkeit längs des äußeren Rundschnittes "
    "überschritten.";

const UrteilFall kUrteilFaelle[] = {
    {"OhneBewehrung", 300.0, 0, "", ""},
    {"Buegel", 1500.0, 0, "", ""},
    {"UeberVRdMax", 6000.0, 0, kUrteilVRdMax, kPunktVRdMax},
    {"BuegelAeussererRundschnitt", 1500.0, 1, kUrteilAussen, kPunktAussen},
    {"SchraegstaebeAeussererRundschnitt", 1500.0, 2, kUrteilAussen, kPunktAussen},
    {"LasteinleitungZuGross", 800.0, 3, "╬b\x88 Der Nachweis kann nicht geführt werden.",
     "Durchstanznachweis konnte nicht geführt werden."},
};

INSTANTIATE_TEST_SUITE_P(Faelle, DurchstUrteil, ::testing::ValuesIn(kUrteilFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DurchstListeTest, LongStrengtheningOfASlabListsBothCases) {
    DQM q = fundament(3.0, 0.4, 0.25);
    q.Plattenart = 0;  // slab with a column-head strengthening
    q.h = 0.3;
    q.Verstaerkung[0] = 1;
    q.hs[0] = 0.2;
    q.lsx[0] = q.lsy[0] = 0.5;  // 1.5 h_s < l_s: the strengthening is long
    DQM_LAST L;
    L.VEd[0] = 300.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.002;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&q, &L, &o, r), 0);
    ASSERT_EQ(r[0].Link, 1);
    const std::string text = writtenBy([&](FILE* f) { ZavDurchstanzenDIN1045neu(f, 1.0, &q, &L, &o, r); });
    EXPECT_TRUE(enthaelt(text, "Fallunterscheidung für kritischen Runschnitt"));
    EXPECT_TRUE(enthaelt(text, "FALL A: ╬_Durchstanzen der Stütze durch die Verstärkung"));
    EXPECT_TRUE(enthaelt(text, "FALL B: ╬_Durchstanzen der Verstärkung durch die Platte"));
    // Case A lists the column inside the strengthening, case B the enlarged area.
    EXPECT_TRUE(enthaelt(text, "c╬\\x,in╬r =  40.0 cm"));
    EXPECT_TRUE(enthaelt(text, "c╬\\x,ex╬r = 140.0 cm"));
}

}  // namespace

namespace {

// The long strengthening of a slab checks two cases, the column through the strengthening (A)
// and the strengthening through the slab (B): where case A lies beyond v_Rd,max, the check fails
// though case B holds, and its verdict ends the section after case B.
TEST_F(DurchstListeTest, TheFailureOfCaseAFailsTheCheckThoughCaseBHolds) {
    DQM q = fundament(3.0, 0.4, 0.25);
    q.Plattenart = 0;
    q.h = 0.3;
    q.Verstaerkung[0] = 1;
    q.hs[0] = 0.2;
    q.lsx[0] = q.lsy[0] = 0.5;
    DQM_LAST L;
    L.VEd[0] = 300.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.002;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&q, &L, &o, r), 0);
    ASSERT_EQ(r[0].Link, 1);
    ASSERT_NE(r[0].Status, 3);
    std::string punkt;
    const auto liste = [&] {
        return writtenBy([&](FILE* f) { punkt = ZavDurchstanzenDIN1045neu(f, 1.0, &q, &L, &o, r); });
    };
    EXPECT_FALSE(enthaelt(liste(), "nicht eingehalten"));
    EXPECT_EQ(punkt, "");
    r[1].Status = 3;  // case A beyond v_Rd,max
    r[1].Schnitt[0].Status = 0;
    const std::string text = liste();
    const std::size_t b = text.find("FALL B:");
    const std::size_t u = text.find(kUrteilVRdMax);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(u, std::string::npos) << text;
    EXPECT_LT(b, u);
    EXPECT_EQ(punkt, "Nachweis gegen Durchstanzen nicht erbracht, maximale Querkrafttragfähigkeit überschritten.");
}

// An edge column of a flat slab (0.4 m square, 0.1 m from the free edge y = 0, d_m = 0.25 m,
// C30/37, BSt 500, a_s = 10 cm²/m both ways, V_Ed = 400 kN, beta = 1.0, spans 6 m) worked by hand
// after DIN 1045-1, 10.5 and Table 14; the section prints every value as derived:
//   u_crit = c_x + 2(r_y + c_y) + pi 1.5 d = 0.4 + 2(0.1 + 0.4) + pi 0.375 = 2.578 m -> 2.58 m
//   v_Ed = 400 / 2.578 = 155.15 kN/m
//   rho_l = 0.001 / 0.25 = 0.004, kappa = 1 + (200/250)^0.5 = 1.894
//   v_Rd,ct = 0.21/1.5 1.894 (100 0.004 30)^(1/3) 0.25 m = 0.14 1.894 2.289 250 = 151.80 kN/m
//   v_Rd,ct <= v_Ed <= 1.5 v_Rd,ct = 227.70: stirrups (Eq. 105/106, kappa_s = 0.7 for d <= 400 mm)
//   row 1 at 0.5 d = 12.5 cm: u_1 = 1.4 + pi 0.125 = 1.79 m, v_Ed = 400/1.7927 = 0.2231 MN/m,
//     A_sw = (223.13 - 151.80) 1.7927 / (0.7 434.78 MN/m²) = 4.20 cm²,
//     min A_sw = rho_w,min u_1 d = 0.6 0.16 2.896/500 1.7927 0.25 = 2.50 cm²
//   outer perimeter at 0.125 + 1.5 d = 0.5 m: u_a = 1.4 + pi 0.5 = 2.97 m, v_Ed,a = 134.64 kN/m,
//     kappa_a = 1 - 0.29 0.125/(3.5 0.25) = 0.959, v_Rd,ct,a = 0.9586 151.80 = 145.51 kN/m: holds,
//     so one row; the second (minimum) row at 12.5 + 0.75 25 = 31.25 cm: u_2 = 1.4 + pi 0.3125
//     = 2.38 m, min A_sw = 0.1875 0.000557 2.3817 = 2.49 cm²
//   Table 14, edge parallel to x: eta = 0.25 (x top), 0 (x bottom), 0.125 (y top and bottom):
//     m = 100.00, 0, 50.00, 50.00 kNm/m; width for x 0.15 L_y = 0.90 m, for y per metre.
//     a_s for m = 100 kNm/m (h = 0.3, d = 0.25, f_cd = 17 MN/m²): the strain plane with
//     eps_s = 25 ‰ and x = 0.0306 m gives F_c = 0.4215 MN; the steel's rising branch reaches
//     525/1.15 = 456.5 MN/m² at 25 ‰: a_s = 0.4215/456.5 = 9.23 cm²/m; m = 50 kNm/m: x = 0.0183 m,
//     F_c = 0.2056 MN, a_s = 4.50 cm²/m.
TEST_F(DurchstListeTest, AnEdgeColumnOfASlabListsItsRowsAndMinimumMomentsAsWorkedByHand) {
    DQM q;
    q.Plattenart = 0;
    q.h = 0.3;
    q.dm = 0.25;
    q.a[0] = q.b[0] = 0.4;
    q.Lage[0] = 1;
    q.rx[0] = 1e100;
    q.ry[0] = 0.1;
    q.Lx[0] = q.Ly[0] = 6.0;
    q.Beton.fck = 30000.0;
    q.Beton.alpha = 0.85;
    q.Beton.Dichte = 2200.0;
    q.Beton.eps_c2 = -0.002;
    q.Beton.eps_c2u = -0.0035;
    q.Beton.n = 2.0;
    q.Stahl.fyk = 500000.0;
    q.Stahl.ftk = 525000.0;
    q.Stahl.eps_su = 0.025;
    q.Stahl.Es = 200000000.0;
    DQM_LAST L;
    L.VEd[0] = 400.0;
    DQM_OPTION o;
    o.asx = o.asy = 0.001;
    o.SpannweitenDrucken = 1;
    DQM_ERGEBNIS_NEU r[2];
    ASSERT_EQ(DurchstanzenDIN1045neu(&q, &L, &o, r), 0);
    ASSERT_EQ(r[0].Status, 2);
    SetDurchstanzZeichenrahmen(2.0);
    const std::string text = writtenBy([&](FILE* f) { ZavDurchstanzenDIN1045neu(f, 0.0, &q, &L, &o, r); });
    for (const char* zeile : {
             "u╬\\crit╬r = c╬\\x╬r+2╬/.╬r(r╬\\y╬r+c╬\\y╬r)+\xC9╬/.╬r1.5╬/.╬rd╬\\m╬r = 2.58 m\n",
             "v╬\\Ed,crit╬r = V╬\\Ed,crit╬r/u╬\\crit╬r = 155.15 kN/m\n",
             "╬/1/3╬r╬/.╬rd╬\\m╬r = 151.80 kN/m\n",
             "v╬\\Rd,max╬r = 1.5╬/.╬rv╬\\Rd,ct╬r = 227.70 kN/m\n",
             "  1   12.5   1.79  0.2231   ╬b 4.20╬r      ╬r 2.50╬r ",
             "  2   31.2   2.38   -----    ----      ╬b 2.49╬r╬/3╬r",
             "(l╬\\w,1╬r+1.5╬/.╬rd╬\\m╬r) = 2.97 m\n",
             "v╬\\Ed,a╬r = \xBB╬/.╬rV╬\\Ed╬r/u╬\\a╬r = 134.64 kN/m\n",
             "= 0.959 \xF2 0.71\n",
             "v╬\\Rd,ct,a╬r = \xD5╬\\a╬r╬/.╬rv╬\\Rd,ct╬r = 145.51 kN/m \xF2 v╬\\Ed,a╬r\n",
             "  oben        x     0.250   100.00      9.23      ----      0.90\n",
             " ╬_             y     0.125    50.00      4.50      ----  (je m Plattenbreite)            \n",
             "  unten       x     0.000     0.00      ----      ----      0.90\n",
             "              y     0.125    50.00      ----      4.50  (je m Plattenbreite)\n",
             " ╬bKonstruktiver Hinweis:\n",
         })
        EXPECT_TRUE(enthaelt(text, zeile)) << zeile;
    EXPECT_FALSE(enthaelt(text, "NICHT M"));
}

// The notes on an outer perimeter beyond the footing's edges (partly: state 2) or beyond the
// strengthening of a slab keep their wording "ausserhalb", as the list has always printed it.
TEST_F(DurchstListeTest, NotesOnTheOuterPerimeterKeepTheirWording) {
    DQM_SCHNITT reihen[2];
    reihen[0].s = 0.2;
    reihen[0].u = 2.86;
    reihen[1].s = 0.5;
    reihen[1].u = 4.74;
    const std::string fundament = writtenBy([&](FILE* f) { ZavBuegelreihen(f, 2, reihen, 0.010, 2, 0.4, 2, 2); });
    EXPECT_TRUE(enthaelt(fundament,
                         "Hinweis: Ein zugehöriger äußerer Rundschnitt zu Schnitt 2, liegt ganz oder teilweise "
                         "ausserhalb\n"));
    EXPECT_TRUE(enthaelt(fundament,
                         "╬bHinweis: Da der äußere Rundschnitt nicht an allen Fundamenträdern ausserhalb liegt, "
                         "wird\n"));
    const std::string platte = writtenBy([&](FILE* f) { ZavBuegelreihen(f, 2, reihen, 0.010, 2, 0.4, 1, 0); });
    EXPECT_TRUE(enthaelt(platte,
                         "Hinweis: Ein zugehöriger äußerer Rundschnitt zu Schnitt 2, liegt ausserhalb der "
                         "Verstärkung.\n"));
}

// The rendered text of a list fragment, as the reader sees it ("d_m", "ρ_l").
std::string gelesen(const std::string& zav) { return zavrender::textOfBytes(zav, "abschnitt.zav"); }

// The symbols a rendered legend names: the part of each entry before " - ", a pair such as
// "b_x,crit/b_y,crit" split into its parts.
std::vector<std::string> legendenSymbole(const std::string& legende) {
    std::vector<std::string> symbole;
    std::istringstream in(legende);
    std::string zeile;
    while (std::getline(in, zeile)) {
        std::size_t bei = 0;
        while (true) {
            const std::size_t strich = zeile.find(" - ", bei);
            if (strich == std::string::npos) break;
            std::size_t anfang = zeile.rfind("     ", strich);
            anfang = anfang == std::string::npos || anfang < bei ? bei : anfang + 5;
            std::string symbol = zeile.substr(anfang, strich - anfang);
            symbol.erase(0, symbol.find_first_not_of(' '));
            std::size_t teil = 0;
            while (teil <= symbol.size()) {
                const std::size_t ende = std::min(symbol.find('/', teil), symbol.size());
                if (ende > teil) symbole.push_back(symbol.substr(teil, ende - teil));
                teil = ende + 1;
            }
            const std::size_t naechste = zeile.find("     ", strich);
            if (naechste == std::string::npos) break;
            bei = naechste;
        }
    }
    return symbole;
}

// A legend lists only the symbols its section uses: every symbol the punching legend names
// stands in the text of the section above it.  The coefficient for long-term effects alpha_c
// enters only the limit of the 2001 edition, rho_l <= 0.4 f_cd/(alpha_c f_yd); the 2008 edition
// limits rho_l to 0.5 f_cd/f_yd (DIN 1045-1, 10.5.4 (1)), so its legend has no alpha_c.  The
// cases run the footing of 3 m without reinforcement (300 kN), with stirrup rows (1500 kN) and
// beyond v_Rd,max (6000 kN).
TEST_F(DurchstListeTest, TheLegendNamesOnlySymbolsTheSectionUses) {
    const struct {
        double vEd;
        int ausgabe2008;
        bool alphaC;
    } faelle[] = {{300.0, 1, false}, {1500.0, 1, false}, {6000.0, 1, false}, {300.0, 0, true}, {1500.0, 0, true}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.vEd << " kN, 2008: " << c.ausgabe2008);
        SetUp();
        SetDurchstanzAusgabe2008(c.ausgabe2008);
        const Fundamentlauf lauf(c.vEd);
        ASSERT_EQ(lauf.rc, 0);
        SetDurchstanzZeichenrahmen(5.0 / (1.2 * 3.0));
        const std::string abschnitt =
            gelesen(writtenBy([&](FILE* f) { ZavDurchstanzenDIN1045neu(f, 1.0, &lauf.q, &lauf.L, &lauf.o, lauf.r); }));
        const std::string legende = gelesen(writtenBy([](FILE* f) { ZavLegende(f); }));
        const std::vector<std::string> symbole = legendenSymbole(legende);
        ASSERT_GE(symbole.size(), 8u) << legende;
        for (const std::string& s : symbole) EXPECT_TRUE(enthaelt(abschnitt, s)) << s << "\n" << abschnitt;
        EXPECT_EQ(enthaelt(legende, "\xCE\xB1_c - Dauerstandbeiwert"), c.alphaC) << legende;
    }
}

}  // namespace
