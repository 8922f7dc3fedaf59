// Components that no shipped example covers, built from the examples and calculated into finished
// lists, read as a checking engineer reads them: the values he recomputes first, worked by hand in
// the comments (DIN 1045-1, DIN 1045 (7.88), DIN 1054 (1.05), DIN 4017, DAfStb Heft 411).
// POS1 leaves the table method of the admissible soil pressure off (its till lies within twice the
// width below the base): its list follows the overturning check (4.4) with the bearing capacity
// (4.5 loads, 4.6 check) and the sliding (4.7, 4.8); a case that switches the table method on has
// it as 4.5 and 4.6 before them.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/modell/lastfall.h"
#include "foundation/modell/plattenwerte.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "tests/e2e/bodenrechnung.h"

namespace {

using talp::test::Bodenrechnung;

// The column loads of the load cases in their order: N, H_x, H_y, M_x, M_y, h per load case; the
// load cases not named keep theirs.
void stuetzenlasten(const std::vector<std::vector<double>>& lasten) {
    FuerAlleLastbildWerte(
        LASTBILD_STUETZENLAST,
        [](int index, LASTBILD_WERTE* w, void* user) {
            const auto& l = *static_cast<const std::vector<std::vector<double>>*>(user);
            if (index < 0 || index >= static_cast<int>(l.size())) return;
            const std::vector<double>& z = l[static_cast<std::size_t>(index)];
            for (std::size_t i = 0; i < z.size() && i < 6; ++i) w->Werte[i] = z[i];
        },
        const_cast<std::vector<std::vector<double>>*>(&lasten));
}

class Pruefung : public Bodenrechnung {
protected:
    // The number after the last " = " of the first line after the heading `abschnitt` that holds
    // `vor` (both CP850 texts).
    double wertNach(const char* abschnitt, const char* vor) const {
        const std::size_t p = finde(abschnitt);
        if (p == std::string::npos) return NAN;
        const std::size_t q = finde(vor, p);
        if (q == std::string::npos) return NAN;
        const std::size_t nl = text.find('\n', q);
        const std::size_t gl = text.rfind(" = ", nl);
        if (gl == std::string::npos || gl < q) return NAN;
        return std::strtod(text.c_str() + gl + 3, nullptr);
    }
    // The text of the summary chapter.
    std::string zusammenfassung() const {
        const std::size_t p = finde("Zusammenfassung\n");
        return p == std::string::npos ? std::string() : text.substr(p, text.find(" [1]", p) - p);
    }
};

void erwarteZeile(const std::vector<double>& ist, const std::vector<double>& soll, double tol) {
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) EXPECT_NEAR(ist[i], soll[i], tol) << "Spalte " << i;
}

// POS1 with the column off the centre in both directions, at x = 1.00, y = 1.60 m on the 2.60 m
// plate (0.30 m towards x min and 0.30 m towards y max), and the permanent load case with moments
// about both axes: g N 820, M_x 300, M_y 400 (q, s and wind as in POS1).
//
// Overturning, LK 1 (g alone, characteristic), weight of plate and cover G = 177.70 kN:
//   N_0 = 997.70 kN; M_0,y = 400 + 820*0.30 = 646.00 kNm (a positive M_y and the column towards x min
//   both press the edge x min), M_0,x = 300 + 820*0.30 = 546.00 kNm (both press y max);
//   e_x = 646.00/997.70 = 0.6475 m, e_y = 546.00/997.70 = 0.5473 m,
//   (e_x/b_x)^2 + (e_y/b_y)^2 = 0.0620 + 0.0443 = 0.106 < 1/9.
//   LK 5 (g + wind +x): M_0,y = 442 + 246 - 18*0.70 = 675.40 kNm, e_x = 0.6770 m:
//   0.0678 + 0.0443 = 0.112 > 1/9: the resultant lies outside the second kern, the joint gapes past
//   the centroid, and the summary says so.
// Soil pressure of LK 1 with the gaping joint: the plane sigma = s_5 + a*x + b*y, cut off where it
//   turns negative, whose volume is N_0 and whose centroid lies at (-e_x, +e_y), solved apart from
//   the program by Newton's method on the three equilibrium conditions with the pressure integrated
//   over 240 x 240 cells: s_5 = 54.85, corners 1 (x min, y min) 108.69, 2 (x max, y min) 0,
//   3 (x max, y max) 1.02, 4 (x min, y max) 760.12 kN/m2.
// Bearing capacity, effective base: a' = 2.60 - 2*0.5473 = 1.505 m, b' = 2.60 - 2*0.6475 = 1.305 m.
// Concrete design, LK 12 = 1.35 g + 1.5 q + 0.6*1.5 w(+x), the moments increased by 10 %:
//   N = 1.35*820 + 1.5*380 = 1677.00 kN, H_x = 0.9*18 = 16.20 kN, M_x = 1.1*1.35*300 = 445.50 kNm,
//   M_y = 1.1*(1.35*400 + 1.5*25 + 0.9*42) = 1.1*615.30 = 676.83 kNm.
TEST_F(Pruefung, ColumnOffTheCentreWithMomentsAboutBothAxesOpensTheJoint) {
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN& t) {
        t.Stuetze.StuetzeX = 1.0;
        t.Stuetze.StuetzeY = 1.6;
        t.Platte.Schnitte = PlattenStandardschnitte(t.Stuetze, t.Platte.SchnittLage);
        stuetzenlasten({{820.0, 0.0, 0.0, 300.0, 400.0, 0.0}});
    });
    erwarteZeile(zeile("4.4. Nachweis der Sicherheit gegen Kippen", 1), {997.70, 546.00, 646.00, 0.65, 0.55, 0.106},
                 0.006);
    const std::vector<double> lk5 = zeile("4.4. Nachweis der Sicherheit gegen Kippen", 5);
    ASSERT_EQ(lk5.size(), 6u);
    EXPECT_NEAR(lk5[2], 675.40, 0.005);
    EXPECT_NEAR(lk5[5], 0.112, 0.0006);
    EXPECT_NE(finde("außerhalb der 2. Kernfläche"), std::string::npos);
    EXPECT_NE(zusammenfassung().find(cp850::toUtf8("klaffende Fuge über den Schwerpunkt hinaus infolge Gesamtlast")),
              std::string::npos)
        << zusammenfassung();

    erwarteZeile(zeile("4.3.3. Sohldruck", 1), {108.69, 0.0, 1.02, 760.12, 54.85}, 0.05);

    const std::vector<double> ers = zeile("4.6.1. Belastung und Ersatzabmessungen", 1);
    ASSERT_GE(ers.size(), 5u);
    EXPECT_NEAR(ers[3], 1.505, 0.006);
    EXPECT_NEAR(ers[4], 1.305, 0.006);

    erwarteZeile(zeile("3.1.2. Stützenlast", 12), {1677.00, 16.20, 0.0, 445.50, 676.83}, 0.006);
}

// POS1 designed after DIN 1045 (7.88) with B 25 and BSt 500 S (working loads, no partial factors;
// the moments of the list increased by 10 % as its heading says).
//
// Bending in x, LK 8 = g + q + s + w(+x): N = 1295 kN, H_x = 18 kN, M_y = 1.1*(25 + 42) = 73.70 kNm
//   at the plate top, at the base 73.70 - 18*0.70 = 61.10 kNm.  Section through the column centre
//   over the whole width b = 2.60 m: the centric share sigma*b*(b/2)^2/2 with sigma = 1295/6.76 =
//   191.568 kN/m2 is 191.568*2.6*1.69/2 = 420.87 kNm; the linear share of the pressed side
//   M*b*(b/2)^3/(3*I) = 0.5*M = 30.55 kNm; the rounding over the column N*c/8 = 1295*0.40/8 =
//   64.75 kNm: M = 420.87 + 30.55 - 64.75 = 386.67 kNm.
// Required steel, gamma = 1.75, beta_R = 17.5 MN/m2, d = 0.65 m, steel at 5 per mille:
//   1.75*386.67 = 676.7 kNm; with eps_c = 0.69 per mille: x = 0.65*0.69/5.69 = 0.0788 m,
//   alpha_R = 0.69/2 - 0.69^2/12 = 0.3053, k_a = (8 - 0.69)/(4*(6 - 0.69)) = 0.3442,
//   F_c = 0.3053*17500*2.6*0.0788 = 1095 kN, z = 0.65 - 0.3442*0.0788 = 0.6229 m;
//   A_s = 676.7/0.6229/50 kN/cm2 = 21.7 cm2 (20 bars of 12 mm, 22.6 cm2).
// Punching (22.5), LK 4 = g + q + s, N = 1295 kN, h_m = 64.5 cm, column 40 x 40 cm:
//   d_st = 1.13*sqrt(40*40) = 45.2 cm, d_r = 45.2 + 64.5 = 109.7 cm, u = pi*1.097 = 3.446 m;
//   d_k = 45.2 + 2*64.5 = 174.2 cm, A_k = pi*1.742^2/4 = 2.383 m2;
//   Q_r = 1295 - 191.568*2.383 = 838.43 kN; tau_r = 838.43/(3.446*0.645) = 0.377 MN/m2,
//   tau_r,cal = 1.4*0.377 = 0.528 MN/m2.  Within d_r lie 8 bars of 12 mm each way (9.05 cm2):
//   mu_G = (9.05 + 9.05)/(2*109.7*64.5) = 0.128 %, kappa_1 = 1.3*1.4*sqrt(0.128) = 0.651,
//   kappa_1*tau_011 = 0.651*0.50 = 0.326 < 0.528: mu_G,erf = (0.528/(1.3*1.4*0.50))^2 = 0.337 %,
//   erf dA_s = 0.00337*109.7*64.5 - 9.05 = 14.8 cm2 each way.
//   These bars are chosen like the bending bars, 12 mm of 1.131 cm2: 14.8/1.131 = 13.1, so
//   14 bars of 12 mm = 15.8 cm2 in each direction, listed under the required areas.
TEST_F(Pruefung, SingleFootingAfterDin1045Of1988) {
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN& t) {
        t.Param.NormBeton = 0;
        InitSTB_MATERIAL(&t.Platte.Material, 0);
    });
    const std::vector<double> m = zeile("3.3.1. Längsbewehrung in x-Richtung", 8);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0], 386.67, 0.02);
    EXPECT_NEAR(wertNach("3.3.1. Längsbewehrung in x-Richtung", "Bemessung für LK 8:"), 21.7, 0.051);
    // The list text is UTF-8; the bar sign has no place in the source's execution character set.
    const std::string gewaehlt = reinterpret_cast<const char*>(u8"20 ⌀ 12 = 22.6 > 21.7 cm²");
    EXPECT_NE(text.find(gewaehlt), std::string::npos) << abschnittText("3.3.4.");

    const char* k = "3.4.1. Maßgebendes Lastkollektiv 4";
    ASSERT_NE(finde(k), std::string::npos) << text;
    const struct {
        const char* vor;
        double soll, tol;
    } werte[] = {{"d_st = 1.13", 45.2, 0.051},   {"d_r = d_st + h_m", 109.7, 0.051}, {"A_k(d_k) = ", 2.383, 0.0006},
                 {"Q_r = N_St", 838.43, 0.05},   {"Q_r/(u·h_m) = ", 0.377, 0.0006},  {"_r,cal = ", 0.528, 0.0006},
                 {"vorh A_sx,r = ", 9.0, 0.051}, {"_1 = 1.3·", 0.651, 0.0006},       {"erf dA_sx,r = ", 14.8, 0.051},
                 {"erf dA_sy,r = ", 14.8, 0.051}};
    for (const auto& w : werte) EXPECT_NEAR(wertNach(k, w.vor), w.soll, w.tol) << cp850::toUtf8(w.vor);
    const std::string punkt = abschnittText(k);
    const std::string zusatz =
        reinterpret_cast<const char*>(u8"14 ⌀ 12 = 15.8 > 14.8 cm² (zusätzlich im Rundschnitt zu verteilen)");
    const std::size_t x = punkt.find(reinterpret_cast<const char*>(u8"Gewählt:  BSt 500 S,  in x-Richtung"));
    const std::size_t y = punkt.find(reinterpret_cast<const char*>(u8"BSt 500 S,  in y-Richtung"));
    ASSERT_NE(x, std::string::npos) << punkt;
    ASSERT_NE(y, std::string::npos) << punkt;
    EXPECT_NE(punkt.find(zusatz, x), std::string::npos) << punkt;
    EXPECT_NE(punkt.find(zusatz, y), std::string::npos) << punkt;
}

// A grade of DIN 1045-1 under DIN 1045 (7.88) (POS1's C25/30 and BSt 500 S(A), the code switched on
// the settings sheet and the plate sheet not visited since): the old code has no values for them,
// and the design used to fail in every section with "Der Querschnitt kann das Moment nicht
// aufnehmen", then "Keine Biegebelastung in dieser Richtung vorhanden." under 386 kNm, and the
// punching "kann nicht geführt werden", none of it saying why.  The run is refused with the
// fields named, as the other input errors are.
TEST_F(Pruefung, GradeOfTheOtherCodeIsRefusedWithTheFieldNamed) {
    talp::test::writeFile(
        dir.file("POS1.INP"),
        talp::test::readFile((talp::test::sourceDir() / "examples" / "einzelfundament-stuetze" / "POS1.INP").string()));
    Set_CurOb_Privat_Datapath(dir.str().c_str());
    SetComponentPath(dir.file("POS1").c_str());
    Set_CurOb_Basicname("POS1");
    SetDatensatzLesenErlaubt(1);
    TalpStartEinrichten();
    ASSERT_EQ(LadeDatensatz(dir.file("POS1.INP")), 0);
    Talp().Param.NormBeton = 0;
    TalpProgramm().Veraltet = 1;
    testing::internal::CaptureStderr();
    scripted::pushSheetResult(200);
    EXPECT_NE(StartCalc(0), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    text = zavrender::textOf(dir.file("POS1.ZAV"));
    EXPECT_NE(finde("Abbruch der Berechnung"), std::string::npos) << text;
    for (const char* z : {"Eingabefehler (Betongüte der Fundamentplatte): C25/30 ist keine Betongüte nach DIN 1045 "
                          "(7.88)",
                          "Eingabefehler (Stahlgüte der Biegebewehrung der Fundamentplatte): BSt 500 S(A) ist keine "
                          "Stahlgüte nach DIN 1045 (7.88)",
                          "Eingabefehler (Stahlgüte der Schubbewehrung der Fundamentplatte): BSt 500 S(A) ist keine "
                          "Stahlgüte nach DIN 1045 (7.88)"}) {
        EXPECT_NE(finde(z), std::string::npos) << text;
        EXPECT_NE(err.find(cp850::toUtf8(z)), std::string::npos) << err;
    }
    EXPECT_EQ(finde("Keine Biegebelastung in dieser Richtung vorhanden."), std::string::npos);
}

// POS1 as a plain-concrete footing: plate 2.60 x 2.60 x 1.35 m, g N 300, q N 100, no other loads.
//   Largest design pressure LK 4 = 1.35 g + 1.5 q: N = 555 kN, sigma_bm = 555/6.76 = 82.10 kN/m2
//   (the weight of the plate does not bend it).  f_ctd = f_ctk;0.05/(1.2*gamma_c) = 1.82/1.8 =
//   1.01 MN/m2; x = 3*0.0821/1.011 = 0.2436, a sqrt(x)/0.85 = 1.10*0.4936/0.85 = 63.9 cm below the
//   lower bound h >= a (EN 1992-1-1 12.9.3 with the list's "≥ a"): h_erf = a = 110.0 cm,
//   110.0/135 = 0.81 < 1.
//   Partial-area loading: A_c1 = 0.16 m2, b_2 = min(0.40 + min(2*1.10, 1.35), 3*0.40) = 1.20 m,
//   A_c2 = 1.44 m2, f_cd = 0.85*25/1.5 = 14.167 MN/m2, F_Rdu = min(0.16*14167*3, 3*14167*0.16) =
//   6800 kN, 555/6800 = 0.08.
TEST_F(Pruefung, PlainConcreteFooting) {
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN& t) {
        t.Platte.PlatteH = 1.35;
        stuetzenlasten(
            {{300, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
    });
    erwarteZeile(zeile("3.2.1. Erforderliche Fundamenthöhe", 4), {82.10, 1.01, 110.0, 0.81}, 0.006);
    erwarteZeile(zeile("3.2.2. Zulässige Teilflächenbelastung", 4), {1.440, 6800.00, 0.08}, 0.006);
    EXPECT_NE(finde("Die Fundamentplatte darf unbewehrt ausgeführt werden."), std::string::npos);
    EXPECT_EQ(finde("3.3. Bemessung für Biegung"), std::string::npos);
}

// POS1 as a plain-concrete footing at the limit of its height: plate 2.60 x 2.60 m, g N 1000,
// q N 300, no other loads; the plate 1.14 m or 1.16 m thick.
//   LK 4 = 1.35 g + 1.5 q: N = 1350 + 450 = 1800 kN, sigma_bm = 1800/6.76 = 266.27 kN/m2;
//   f_ctd = 1.82/(1.2*1.5) = 1.0111 MN/m2; x = 3*0.26627/1.0111 = 0.7900 (< 1, the root governs
//   over the bound a only because 1/0.85 lifts it: a*sqrt(x)/0.85 = 1.10*0.88883/0.85 = 1.1503 m
//   > a = 1.10 m): h_erf = 115.0 cm.
//   h = 1.14 m: h_erf/h = 115.03/114 = 1.009, rounded 1.01 > 1: the plate must be reinforced, and
//   the bending design follows.  LK 4 at the column centre x = 130 cm: 266.27*2.60*1.30²/2 =
//   585.00 kNm, rounded under the column by N*0.40/8 = 90.00: M = 495.00 kNm.  The minimum moment
//   M_cr = f_ctm*b*h²/6 = 2600*2.60*1.14²/6 = 1464.2 kNm governs; d = 1.09 m, edge strains
//   -1.57/26.22 permille (25 permille in the steel, sigma_s = 456.5 MN/m2 on the rising branch),
//   x = 1.57/26.57*1.09 = 0.0644 m, alpha_R = 1.57/2 - 1.57²/12 = 0.5796: C = 0.5796*2.60*0.0644*
//   14.17 = 1.375 MN, A_s = 1.375/456.5 = 30.1 cm2.
//   h = 1.16 m: 115.03/116 = 0.992, rounded 0.99 < 1: the height suffices; partial-area loading:
//   b_2 = min(0.40 + min(2*1.10, 1.16), 3*0.40) = 1.20 m, A_c2 = 1.44 m2, F_Rdu = 6800 kN,
//   1800/6800 = 0.26: the plate may stay unreinforced.
TEST_F(Pruefung, PlainConcreteFootingAtTheLimitOfItsHeight) {
    for (const double h : {1.14, 1.16}) {
        SCOPED_TRACE(h);
        rechne("einzelfundament-stuetze", "POS1", nullptr, [h](TALP_DATEN& t) {
            t.Platte.PlatteH = h;
            stuetzenlasten({{1000, 0, 0, 0, 0, 0},
                            {300, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0}});
        });
        const bool dick = h > 1.15;
        erwarteZeile(zeile("3.2.1. Erforderliche Fundamenthöhe", 4), {266.27, 1.01, 115.0, dick ? 0.99 : 1.01}, 0.006);
        if (dick) {
            erwarteZeile(zeile("3.2.2. Zulässige Teilflächenbelastung", 4), {1.440, 6800.00, 0.26}, 0.006);
            EXPECT_NE(finde("Die Fundamentplatte darf unbewehrt ausgeführt werden."), std::string::npos);
            EXPECT_EQ(finde("Bemessung für Biegung"), std::string::npos);
        } else {
            EXPECT_NE(finde("Fundamenthöhe nicht ausreichend."), std::string::npos);
            EXPECT_NE(finde("Die Fundamentplatte muss bewehrt ausgeführt werden."), std::string::npos);
            EXPECT_EQ(finde("Zulässige Teilflächenbelastung"), std::string::npos);
            EXPECT_NE(finde("3.3. Bemessung für Biegung"), std::string::npos);
            const std::vector<double> m = zeile("3.3.1. Längsbewehrung in x-Richtung", 4);
            ASSERT_EQ(m.size(), 1u);
            EXPECT_NEAR(m[0], 495.00, 0.006);
            EXPECT_NE(finde("= 1464.2"), std::string::npos);
            EXPECT_NE(finde("erf A_s,u = 30.1 cm²"), std::string::npos);
        }
    }
}

// POS1 as a plain-concrete footing after DIN 1045 (7.88), B 25 (beta_WN = 25 N/mm2, beta_R =
// 17.5 N/mm2), under working loads g N 1400 and q N 300 alone: sigma_bm = 1700/6.76 = 251.48 kN/m2
// (g alone 1400/6.76 = 207.10), between the columns 200 and 300 of Tafel 2.8 (DAfStb Heft 240) in
// the row B 25: min (d/a) = 1.0 + 0.2*0.5148 = 1.103, printed 1.10; a = (2.60 - 0.40)/2 = 1.10 m.
//   h = 1.20 m: vorh d/a = 1.0909, 1.09 < 1.10: the plate must be reinforced; bending at the column
//   centre 251.48*2.60*1.30²/2 - 1700*0.40/8 = 552.50 - 85.00 = 467.50 kNm.
//   h = 1.25 m: 1.136, 1.14 > 1.10; partial-area pressure (DIN 1045 17.3.3): b_2 = min(0.40 +
//   min(2*1.10, 1.25), 3*0.40) = 1.20 m, A_c2/A_c1 = 1.44/0.16 = 9, zul sigma_1 = min(17.5/2.1*3,
//   1.4*17.5) = 24.50 MN/m2, vorh sigma_1 = 1700/0.16 = 10.625 MN/m2, ratio 2.31: unreinforced.
TEST_F(Pruefung, PlainConcreteFootingAfterDin1045Of1988BetweenTheColumnsOfTafel28) {
    for (const double h : {1.20, 1.25}) {
        SCOPED_TRACE(h);
        rechne("einzelfundament-stuetze", "POS1", nullptr, [h](TALP_DATEN& t) {
            t.Param.NormBeton = 0;
            InitSTB_MATERIAL(&t.Platte.Material, 0);
            t.Platte.PlatteH = h;
            stuetzenlasten({{1400, 0, 0, 0, 0, 0},
                            {300, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0}});
        });
        const std::vector<double> s1 = zeile("3.2.1. Zulässige Bodenpressung", 1);
        const std::vector<double> s2 = zeile("3.2.1. Zulässige Bodenpressung", 2);
        ASSERT_EQ(s1.size(), 1u);
        ASSERT_EQ(s2.size(), 1u);
        EXPECT_NEAR(s1[0], 207.10, 0.006);
        EXPECT_NEAR(s2[0], 251.48, 0.006);
        EXPECT_NE(finde("min (d/a) = 1.10"), std::string::npos);
        EXPECT_NE(finde("a = 110.0 cm"), std::string::npos);
        if (h < 1.22) {
            EXPECT_NE(finde("vorh (d/a) = 1.09 < 1.10"), std::string::npos);
            EXPECT_NE(finde("Die Fundamentplatte muss bewehrt ausgeführt werden."), std::string::npos);
            const std::vector<double> m = zeile("3.3.1. Längsbewehrung in x-Richtung", 2);
            ASSERT_EQ(m.size(), 1u);
            EXPECT_NEAR(m[0], 467.50, 0.006);
        } else {
            EXPECT_NE(finde("vorh (d/a) = 1.14 > 1.10"), std::string::npos);
            erwarteZeile(zeile("3.2.2. Zulässige Druckspannung bei Teilflächenpressung", 2),
                         {1.440, 10.625, 24.500, 2.31}, 0.0006);
            EXPECT_NE(finde("Die Fundamentplatte darf unbewehrt ausgeführt werden."), std::string::npos);
            EXPECT_EQ(finde("Bemessung für Biegung"), std::string::npos);
        }
    }
}

// POS1 under g N 4000, H_x 600, M_y 900 (q, s and wind as in POS1): the soil checks that fail say
// so, in their sections and in the summary.
//   Bearing capacity LK 1 (g alone, characteristic and favourable): N = 4000 + 177.70 = 4177.70 kN,
//   M_0,y = 900 - 600*0.70 = 480 kNm, e = 0.1149 m, a' = 2.60, b' = 2.60 - 0.2298 = 2.370 m.
//   Failure body 3.02 m deep: phi_m = (2.60*32.5 + 0.42*27.5)/3.02 = 31.80, gamma_2 = (2.30*19 +
//   0.72*11)/3.02 = 17.09, c_2 = 0.42*10/3.02 = 1.39; factors of DIN 4017 (2006) at 31.80:
//   N_d0 = tan²(60.90°)·e^(pi·tan 31.80°) = 22.64, N_b0 = (N_d0 - 1)·tan 31.80° = 13.42,
//   N_c0 = (N_d0 - 1)/tan 31.80° = 34.90; nu_b = 1 - 0.3*0.9115 = 0.727, nu_d = 1 + 0.9115*sin 31.8 =
//   1.480, nu_c = (1.480*22.64 - 1)/21.64 = 1.503; H_x across b' (Tab. 3): m = (2 + 0.9115)/(1 +
//   0.9115) = 1.523, 1 - H/(V + A'c/tan phi) = 1 - 600/4191.5 = 0.8569: i_d = 0.8569^1.523 = 0.790,
//   i_b = 0.8569^2.523 = 0.677, i_c = (0.790*22.64 - 1)/21.64 = 0.781;
//   R_n,k = 6.162*(17.09*2.37*13.42*0.727*0.677 + 18.33*1.2*22.64*1.480*0.790 + 1.39*34.90*1.503*0.781)
//         = 1647.6 + 3590.1 + 350.6 = 5588 kN, R_n,d = 3992 kN; LK 2 (1.35 g): N_d = 5639.90 kN,
//   mu = 1.41 > 1 (with the 1979 table and its cubes: 5245 kN, mu = 1.51).
//   Sliding LK 2: R_t,k = 4177.70*tan 30 = 2412.00 kN, R_t,d = 2192.72 kN, H_d = 1.35*600 = 810 kN,
//   mu = 0.37.
//   Settlement LK 1: sigma_0 = 4177.70/6.76 = 618.00, sigma_a = 0.8*18 + 0.4*19 = 22.00,
//   sigma_0' = 596.00 kN/m2.
TEST_F(Pruefung, FailingSoilChecksReachTheSummary) {
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN& t) {
        t.Boden.Regelfall = 1;  // the table method, which the shipped POS1 leaves off
        stuetzenlasten({{4000.0, 600.0, 0.0, 0.0, 900.0, 0.0}});
    });
    const std::vector<double> r = zeile("4.8.4. Bruch- und zulässige Last", 2);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_NEAR(r[0], 5588.0, 5.6);  // within 0.1 %, the soil values are rounded in the hand check
    EXPECT_NEAR(r[3], 5639.90, 0.01);
    EXPECT_NEAR(r[4], 1.41, 0.006);
    const std::vector<double> gl = zeile("4.10. Nachweis der Gleitsicherheit", 2);
    ASSERT_EQ(gl.size(), 8u);
    EXPECT_NEAR(gl[1], 2412.00, 0.01);
    EXPECT_NEAR(gl[4], 2192.72, 0.01);
    EXPECT_NEAR(gl[6], 810.00, 0.01);
    erwarteZeile(zeile("5.4.1. Ermittlung von setzungserzeugender Sohlspannung und Grenztiefe", 1),
                 {4177.70, 0.0, 480.00, 618.00, 596.00, 8.16}, 0.006);
    const std::string z = zusammenfassung();
    // POS1's till begins 2.60 m below the base, within twice its width (5.20 m): the tables of the
    // admissible soil pressure do not hold, and the summary says so.
    EXPECT_NE(z.find(cp850::toUtf8("Die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben.")),
              std::string::npos)
        << z;
    EXPECT_NE(z.find(cp850::toUtf8("Der Grundbruchwiderstand ist überschritten.")), std::string::npos) << z;
    EXPECT_NE(z.find(cp850::toUtf8("Bemessung konnte nicht erfolgreich durchgeführt werden!")), std::string::npos) << z;
}

// The pocket footing POS3 with the model of DAfStb Heft 411 and a toothed (rough) pocket wall.
// Column 45 x 45 cm, C25/30, BSt 500 S(A); the design loads at the pocket top are the column's
// alone (the pocket's weight stands below them, on the plate): LK 1 (g alone) N = 1150 kN, LK 37 =
// g + 1.5 w(+x) N = 1150 kN, H_x = 1.5*35 = 52.50 kN, M_y = 1.1*1.5*180 = 297.00 kNm.
//   Horizontal stirrups at the top, small eccentricity (e/h < 0.67):
//   B_h = (0.276 + 0.641*e/h)*N >= 0.4*N.
//   LK 1: e = 0, B_h = 0.4*1150 = 460.0 kN, per wall B_h/2 = 230.0 kN,
//         erf A_s,h = B_h/(2 f_yd,K) = 230.0/43.478 kN/cm2 = 5.29 cm2.
//   LK 37: e = 297.00/1150 = 0.2583 m, e/h = 0.574: B_h = (0.276 + 0.3679)*1150 = 740.5 kN,
//          370.2 kN per wall, 8.52 cm2.
//   Embedment for e/h up to 2.5 with concrete below B 45 and steel above BSt 420 S:
//   t_erf = 1.5*45*f_ck,B45/25*500/420 = 113.0 cm (f_ck,B45 = 35.15 N/mm2) > t = 85 cm: the check
//   fails and the summary says so.
TEST_F(Pruefung, PocketAfterHeft411) {
    rechne("koecherfundament", "POS3", nullptr, [](TALP_DATEN& t) {
        t.Koecher.Bemessungsmodell = 0;
        t.Koecher.Fuge = 2;
    });
    const std::size_t x = finde("3.2.1. Belastung in x/z-Ebene");
    ASSERT_NE(x, std::string::npos) << text;
    // The table of the x/z plane: Z_s, N, H_x, M_y, e, B_h, B_h/2, erf A_s,h (Z_s, the steel force of
    // the column, is not used by the small eccentricity).
    const std::size_t tab = finde("B_h/2", x);
    ASSERT_NE(tab, std::string::npos);
    const struct {
        int lk;
        double n, h, m, e, bh, halb, as;
    } faelle[] = {{1, 1150.0, 0.0, 0.0, 0.0, 460.0, 230.0, 5.29}, {37, 1150.0, 52.5, 297.0, 0.26, 740.5, 370.2, 8.52}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lk);
        const std::vector<double> z = zeileAb(tab, f.lk);
        ASSERT_EQ(z.size(), 8u);
        erwarteZeile(std::vector<double>(z.begin() + 1, z.end()), {f.n, f.h, f.m, f.e, f.bh, f.halb, f.as}, 0.06);
    }
    EXPECT_NEAR(wertNach("3.4. Köcherabmessungen", "t_erf = max"), 113.0, 0.051);
    EXPECT_NE(finde("= 113.0 > 85 cm"), std::string::npos);
    // The check ends with its verdict where it fails.
    const std::string urteil(
        reinterpret_cast<const char*>(u8"⇒ erforderliche Einspanntiefe der Stütze nicht eingehalten."));
    EXPECT_NE(text.find(urteil), std::string::npos) << urteil;
    EXPECT_NE(zusammenfassung().find(cp850::toUtf8("Die Einspanntiefe der Stütze ist nicht ausreichend.")),
              std::string::npos)
        << zusammenfassung();
}

// POS6 with the ground water 0.20 m below the ground, 1.30 m above the base (t = 1.50 m, plate
// 2.80 x 2.80 x 0.70 m, cover 0.80 m): the cover is 0.20 m of fill at 18 and 0.60 m at
// gamma' = 10 kN/m3, mean 12.0 kN/m3.
//   G = 7.84*0.7*25 + (7.84 - 0.2025)*0.8*12.0 = 137.20 + 73.32 = 210.52 kN; buoyancy of the plate
//   7.84*0.7*10 = 54.88 kN; LK 1 (g N 980): N_0 = 980 + 210.52 - 54.88 = 1135.64 kN.
//   Plate design surface load g = 0.7*25 + 0.8*12.0 = 27.10 kN/m2.
// Bearing capacity LK 1 (centric, a' = b' = 2.80 m):
//   gamma_1 = (0.2*18 + 0.6*10 + 0.7*11)/1.5 = 11.53, phi_1 = (0.8*27.5 + 0.7*32.5)/1.5 = 29.83;
//   failure body 4.41 m: phi_m = (2.30*32.5 + 2.11*27.5)/4.41 = 30.11, gamma_2 = 11 (gamma' of both
//   layers), c_2 = 2.11*10/4.41 = 4.79; factors of DIN 4017 (2006) at 30.11: N_d0 = tan²(60.055°)·
//   e^(pi·tan 30.11°) = 18.63, N_b0 = 17.63·tan 30.11° = 10.23, N_c0 = 17.63/tan 30.11° = 30.41;
//   nu_b = 0.7, nu_d = 1 + sin 30.11 = 1.502, nu_c = (1.502*18.63 - 1)/17.63 = 1.530;
//   R_n,k = 7.84*(11*2.8*10.23*0.7 + 11.53*1.5*18.63*1.502 + 4.79*30.41*1.530)
//         = 7.84*(220.5 + 483.9 + 222.9) = 7269 kN (0.1 %, rounded soil values), R_n,d = R_n,k/1.4
//   (the 1979 table gave 7199 kN).
TEST_F(Pruefung, GroundWaterAboveTheBase) {
    rechne("einzelfundament-grundwasser", "POS6", nullptr, [](TALP_DATEN& t) { t.Boden.Grundwasser = 0.2; });
    EXPECT_NE(finde("G = 210.52 kN, mit Auftrieb N_a = 54.88 kN"), std::string::npos) << text;
    EXPECT_NE(finde("g = 27.10 kN/m²"), std::string::npos);
    const std::vector<double> k = zeile("4.4. Nachweis der Sicherheit gegen Kippen", 1);
    ASSERT_GE(k.size(), 1u);
    EXPECT_NEAR(k[0], 1135.64, 0.006);
    const std::size_t gb = finde("Nachweis der Grundbruchsicherheit");
    ASSERT_NE(gb, std::string::npos);
    erwarteZeile(zeileAb(finde("Maßgebende Bodenkennwerte", gb), 1), {11.53, 29.83, 4.41, 30.11, 11.00, 4.79}, 0.006);
    const std::vector<double> r = zeileAb(finde("Bruch- und zulässige Last", gb), 1);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_NEAR(r[0], 7269.0, 7.3);
    EXPECT_NEAR(r[2], r[0] / 1.4, 0.01);
}

// The reinforced strip POS5 after DIN 1045 (7.88) with B 25 and BSt 500 S: width 2.20 m, h = 0.45 m,
// wall 0.30 m in the middle, LK 8 = g + q + s + w: n = 310 + 120 + 25 + 18 = 473 kN/m.
//   sigma_bm = 473/2.20 = 215.00 kN/m2; moment at the wall centre 215.00*1.10^2/2 = 130.08 kNm/m,
//   rounded over the wall by n*t/8 = 473*0.30/8 = 17.74: M = 112.34 kNm/m.
//   gamma = 1.75: 196.6 kNm/m, d = 0.39 m, steel at 5 per mille and eps_c = 1.08 per mille:
//   x = 0.39*1.08/6.08 = 0.0693 m, alpha_R = 0.54 - 1.08^2/12 = 0.4428, k_a = 6.92/19.68 = 0.3516,
//   z = 0.39 - 0.3516*0.0693 = 0.3656 m, a_s = 196.6/0.3656/50 = 10.75 cm2/m.
// The shear of the strip is not designed under this code (the shear sections are designed after
// DIN 1045-1 only), though it governs here: V at 0.5 h from the wall face 215.00*(0.95 - 0.225) =
// 155.9 kN/m, tau_0 = 155.9/(0.85*0.39) = 0.47 MN/m2 > k_1*tau_011 = (0.2/0.39 + 0.33)*0.50 =
// 0.42 MN/m2 (DIN 1045 (7.88) 17.5.5, slab without shear reinforcement).  The list must say that
// it was left to the engineer.
TEST_F(Pruefung, StripAfterDin1045Of1988SaysItsShearIsNotDesigned) {
    rechne("streifenfundament-bewehrt", "POS5", nullptr, [](TALP_DATEN& t) {
        t.Param.NormBeton = 0;
        InitSTB_MATERIAL(&t.Platte.Material, 0);
    });
    const std::vector<double> s = zeile("3.3.1. Zulässige Bodenpressung", 8);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0], 215.00, 0.006);
    const std::vector<double> m = zeile("3.4.1. Längsbewehrung in y-Richtung", 8);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0], 112.34, 0.006);
    EXPECT_NEAR(wertNach("3.4.1. Längsbewehrung in y-Richtung", "Bemessung für LK 8:"), 10.75, 0.006);
    const std::size_t a = finde("Anmerkungen:");
    ASSERT_NE(a, std::string::npos) << zusammenfassung();
    EXPECT_NE(finde("Die Querkrafttragfähigkeit der Fundamentplatte wird nur nach DIN 1045-1 nachgewiesen; nach "
                    "DIN 1045 (7.88) ist sie gesondert nachzuweisen.",
                    a),
              std::string::npos)
        << text.substr(a, 600);
}

// POS1 under g N 200, M_y 400 and nothing else: a moment about one axis with the resultant
// between the second kern and the edge.  Weight of plate and cover G = 177.70 kN.
//   LK 1: N_0 = 377.70 kN, e_x = 400/377.70 = 1.0590 m (b/2 = 1.30 m), e_x/b_x = 0.4073,
//   (e_x/b_x)^2 = 0.166 > 1/9: the check fails and says so.
//   Soil pressure, a triangle over the pressed strip at x min: contact length 3*(1.30 - 1.0590) =
//   0.7229 m, sigma_max = 2*377.70/(0.7229*2.60) = 401.92 kN/m2 at corners 1 and 4, 0 at corners
//   2 and 3 and at the centroid (it lies in the gaping part).
//   Bearing capacity: a' = 2.60, b' = 2.60 - 2*1.0590 = 0.482 m; the failure body (about 0.83 m)
//   stays in the sand: phi_m = 32.5, gamma_2 = 19, c_2 = 0, factors of DIN 4017 (2006) N_d0 =
//   tan²(61.25°)·e^(pi·tan 32.5°) = 24.585, N_b0 = 23.585·tan 32.5° = 15.025;
//   gamma_1 = (0.8*18 + 0.4*19)/1.2 = 18.33; b'/a' = 0.18535: nu_b = 0.9444, nu_d = 1 + 0.18535*
//   sin 32.5 = 1.0996; R_n,k = 2.60*0.482*(19*0.482*15.025*0.9444 + 18.33*1.2*24.585*1.0996) =
//   1.2532*(129.95 + 594.66) = 908.0 kN, R_n,d = 648.6 kN; LK 2 (1.35 g): N_d = 509.90 kN,
//   mu = 0.79 (the 1979 table's 25 and 15 gave 920.30 kN).
// With M_y 600 the resultant leaves the base, e_x = 600/377.70 = 1.589 m > 1.30 m: no soil
// pressure is printed ("n.e."), (e_x/b_x)^2 = 0.373 > 1/9, and the effective width is 0: the
// bearing capacity cannot be found, and the list says so in place of a number.
TEST_F(Pruefung, MomentAboutOneAxisPutsTheResultantOutsideTheSecondKern) {
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN&) {
        stuetzenlasten(
            {{200, 0, 0, 0, 400, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
    });
    erwarteZeile(zeile("4.4. Nachweis der Sicherheit gegen Kippen", 1), {377.70, 0.0, 400.00, 1.06, 0.0, 0.166},
                 0.0006);
    EXPECT_NE(finde("((e_x/b_x)² + (e_y/b_y)²)_max = 0.166 > 1/9"), std::string::npos) << abschnittText("4.4.");
    EXPECT_NE(finde("Die maßgebende Resultierende befindet sich außerhalb der 2. Kernfläche"), std::string::npos);
    EXPECT_NE(zusammenfassung().find(cp850::toUtf8("klaffende Fuge über den Schwerpunkt hinaus infolge Gesamtlast")),
              std::string::npos)
        << zusammenfassung();
    erwarteZeile(zeile("4.3.3. Sohldruck", 1), {401.92, 0.0, 0.0, 401.92, 0.0}, 0.006);
    const std::vector<double> ers = zeile("4.6.1. Belastung und Ersatzabmessungen", 1);
    ASSERT_GE(ers.size(), 5u);
    EXPECT_NEAR(ers[3], 2.60, 0.006);
    EXPECT_NEAR(ers[4], 0.48, 0.006);
    const std::vector<double> gb2 = zeile("4.6.4. Bruch- und zulässige Last", 2);
    ASSERT_EQ(gb2.size(), 5u);
    EXPECT_NEAR(gb2[0], 908.0, 0.9);  // within 0.1 %, b' is rounded in the hand check
    EXPECT_NEAR(gb2[2], 648.6, 0.65);
    erwarteZeile({gb2[1], gb2[3], gb2[4]}, {1.40, 509.90, 0.79}, 0.006);

    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN&) {
        stuetzenlasten(
            {{200, 0, 0, 0, 600, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
    });
    EXPECT_NE(abschnittText("4.3.3. Sohldruck").find("n.e."), std::string::npos) << abschnittText("4.3.3.");
    EXPECT_NE(finde("((e_x/b_x)² + (e_y/b_y)²)_max = 0.373 > 1/9"), std::string::npos) << abschnittText("4.4.");
    const std::string gb = abschnittText("4.6.4. Bruch- und zulässige Last");
    EXPECT_NE(gb.find(cp850::toUtf8("Nachweis kann nicht geführt werden.")), std::string::npos) << gb;
    EXPECT_EQ(gb.find(cp850::toUtf8("Grundbruchwiderstand ausreichend")), std::string::npos) << gb;
    const std::string z = zusammenfassung();
    EXPECT_NE(z.find(cp850::toUtf8("Die Sohldruckresultierende liegt außerhalb der Sohlfläche.")), std::string::npos)
        << z;
    EXPECT_NE(z.find(cp850::toUtf8("Der Grundbruchwiderstand konnte nicht ermittelt werden.")), std::string::npos) << z;
}

// POS1 under a pull alone: g N -300 kN, nothing else.  N_0 = -300 + 177.70 = -122.30 kN: the
// footing lifts off, there is no soil pressure to print and the design does not pass.
//   Overturning (GZ 1A), LK 1 = g: N_0,k = -122.30 kN < 0, no resultant in the base, so no
//   eccentricity to compare: the check cannot be made and fails, and with it the precondition of
//   the admissible soil pressure.  The admissible position under permanent load (GZ 2) likewise.
//   Lifting off with design values (GZ 1A, the project's factors of DIN 1054 (1.05) Tab. 2):
//   G_stb,d = 0.95*177.70 = 168.815 kN against E_dst,d = 1.05*300 = 315.00 kN (the permanent pull),
//   mu = 1.87: the footing lifts off.
//   Bearing capacity (GZ 1B), LK 2 = 1.35 g: N_d = 1.35*(-300 + 177.70) = -165.10 kN <= 0 (LK 1
//   with 1.0 g: -122.30 kN): the footing lifts off, no utilisation is given and the check fails.
// The summary names the cause of the checks on characteristic loads once, not once per limit
// state; the checks on design values add theirs.
TEST_F(Pruefung, PullOnTheColumnLiftsTheFootingOff) {
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN& t) {
        // The table method on, with the sand down to 6.80 m (below 1.20 + 2*2.60 = 6.40 m), so
        // that the failed overturning check alone takes away its precondition.
        t.Boden.Regelfall = 1;
        t.Boden.Profil.Schicht[1].d = 6.0;
        stuetzenlasten(
            {{-300, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
    });
    const std::string abheben = cp850::toUtf8("Das Fundament hebt ab (Normalkraft in der Sohlfuge N < 0).");
    const std::string nichtGefuehrt = cp850::toUtf8("Nachweis kann nicht geführt werden.");
    const std::string ausserhalb = cp850::toUtf8("Die Sohldruckresultierende liegt außerhalb der Sohlfläche.");
    for (const char* s : {"4.3.3. Sohldruck", "5.1.3. Sohldruck"}) {
        const std::string a = abschnittText(s);
        EXPECT_NE(a.find("n.e."), std::string::npos) << a;
        EXPECT_NE(a.find(abheben), std::string::npos) << a;
        EXPECT_EQ(a.find(ausserhalb), std::string::npos) << a;
    }
    for (const char* s :
         {"4.4. Nachweis der Sicherheit gegen Kippen", "5.2. Zulässige Lage der Sohldruckresultierenden"}) {
        const std::string a = abschnittText(s);
        EXPECT_NE(a.find(nichtGefuehrt), std::string::npos) << a;
        EXPECT_EQ(a.find(cp850::toUtf8("entfällt")), std::string::npos) << a;
        EXPECT_EQ(a.find("ausreichend"), std::string::npos) << a;
    }
    const std::vector<double> kippen = zeile("4.4. Nachweis der Sicherheit gegen Kippen", 1);
    ASSERT_GE(kippen.size(), 1u);
    EXPECT_NEAR(kippen[0], -122.30, 0.006);
    const std::size_t lage = finde("N_0_,k = ", finde("5.2. Zulässige Lage der Sohldruckresultierenden"));
    ASSERT_NE(lage, std::string::npos);
    EXPECT_NEAR(std::strtod(text.c_str() + lage + 9, nullptr), -122.30, 0.006);
    const std::vector<double> ab = zeile("4.5. Nachweis der Sicherheit gegen Abheben", 1);
    erwarteZeile(ab, {177.70, 300.00, 0.00, 168.815, 315.00, 1.87}, 0.006);
    const std::string regelfall = abschnittText("4.7. Ermittlung des aufnehmbaren Sohldruckes");
    EXPECT_EQ(regelfall.find("eingehalten"), std::string::npos) << regelfall;
    EXPECT_NE(regelfall.find(cp850::toUtf8("nicht gegeben")), std::string::npos) << regelfall;
    const std::vector<double> r = zeile("4.9.1. Belastung und Ersatzabmessungen", 1);
    ASSERT_GE(r.size(), 1u);
    EXPECT_NEAR(r[0], -122.30, 0.006);
    const std::vector<double> gb = zeile("4.9.4. Bruch- und zulässige Last", 2);
    ASSERT_EQ(gb.size(), 4u);  // R_n,k, gamma_Gr, R_n,d, N_d; mu not determined
    EXPECT_NEAR(gb[3], -165.10, 0.006);
    const std::string bruch = abschnittText("4.9.4. Bruch- und zulässige Last");
    EXPECT_NE(bruch.find("Im Lastkollektiv 1 hebt das Fundament ab (N_d"), std::string::npos) << bruch;
    EXPECT_EQ(bruch.find("ausreichend"), std::string::npos) << bruch;
    const std::string z = zusammenfassung();
    const std::size_t erst = z.find(abheben);
    EXPECT_NE(erst, std::string::npos) << z;
    EXPECT_EQ(z.find(abheben, erst + 1), std::string::npos) << z;
    EXPECT_EQ(z.find(ausserhalb), std::string::npos) << z;
    EXPECT_NE(z.find(cp850::toUtf8("Die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben.")),
              std::string::npos)
        << z;
    EXPECT_NE(z.find(cp850::toUtf8("Bemessung konnte nicht erfolgreich durchgeführt werden!")), std::string::npos) << z;
}

// POS1 as it stands, its bearing capacity after DIN 1054 (11.76) (global safety eta_p = 2.0 on the
// failure load, working loads) and after DIN 1054 (1.05) (R_n,d = R_n,k/1.4 against N_d with
// gamma_G = 1.35): the failure load of a collective is the same in both, from its characteristic
// loads; only the factors differ.
//   g alone, centric: N = 820 + 177.70 = 997.70 kN, a' = b' = 2.60 m.  Failure body after the
//   damped iteration from the fill's 27.5 deg: 27.50 -> 29.21 -> 29.98 -> 30.32 deg, d_s = 2.60*
//   sin(60.16 deg)*e^(1.0500*tan 30.32) = 4.167 m, phi_m = (2.60*32.5 + 1.567*27.5)/4.167 = 30.62
//   (within 1 %); gamma_2 = (2.30*19 + 0.30*11 + 1.567*11)/4.167 = 15.42 (water at 3.50 m),
//   c_2 = 1.567*10/4.167 = 3.76.
//   DIN 1054 (11.76) with DIN 4017 Teil 1 (1979), table factors at 30.62: N_b 11.24, N_d 19.74,
//   N_c 31.74; nu_b = 0.7, nu_d = 1 + sin 30.62 = 1.5093, nu_c = (1.5093*19.735 - 1)/18.735 = 1.5365;
//   V_b = 6.76*(15.42*2.6*11.24*0.7 + 18.33*1.2*19.74*1.509 + 3.76*31.74*1.537)
//       = 2131.65 + 4429.90 + 1239.63 = 7801.18 kN; V_zul = 3900.59 kN, V_zul/V_vorh = 3.91.
//   DIN 1054 (1.05) with DIN 4017 (2006), closed forms at 30.62: N_d0 = tan²(60.31°)·
//   e^(pi·tan 30.62°) = 19.749, N_b0 = 18.749·tan 30.62° = 11.097, N_c0 = 18.749/tan 30.62° = 31.677;
//   nu_c = (1.5093*19.749 - 1)/18.749 = 1.5365;
//   R_n,k = 6.76*(15.42*2.6*11.097*0.7 + 18.33*1.2*19.749*1.5093 + 3.76*31.677*1.5365)
//         = 2105.25 + 4432.20 + 1237.14 = 7774.58 kN, R_n,d = 5553.27 kN; LK 2 = 1.35 g:
//   N_d = 1346.89 kN, mu = 0.24.
//   The two margins differ by the factors and by the editions' bearing factors:
//   (R_n,d/N_d)/(V_zul/V_vorh) = (7774.58/7801.18)*eta_p/(1.4*1.35) = 0.99659*1.0582 = 1.0546.
// Sliding, g + w(+x), H = 18 kN, delta_s = 30 deg: S = R_t,k = 997.70*tan 30 = 576.02 kN.
//   DIN 1054 (11.76): eta = 576.02/18 = 32.00 against eta_erf = 1.5, 21.33.
//   DIN 1054 (1.05), LK 9 = g + 1.5 w: R_t,d = 576.02/1.1 = 523.66 kN against H_d = 27.00 kN,
//   mu = 0.05; (R_t,d/H_d)/(eta/eta_erf) = 1.5/(1.1*1.5) = 0.9091.
TEST_F(Pruefung, SoilChecksAfterBothEditionsOfDin1054) {
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN& t) { t.Param.NormBoden = 0; });
    const std::vector<double> alt = zeile("4.6.4. Bruch- und zulässige Last", 1);
    const std::vector<double> altQ = zeile("4.6.4. Bruch- und zulässige Last", 2);  // g + q
    ASSERT_EQ(alt.size(), 5u);
    ASSERT_EQ(altQ.size(), 5u);
    erwarteZeile(alt, {7801.18, 2.00, 3900.59, 997.70, 3.91}, 0.006);
    const std::vector<double> gleitenAlt = zeile("4.8. Nachweis der Gleitsicherheit", 5);
    ASSERT_EQ(gleitenAlt.size(), 7u);
    erwarteZeile(gleitenAlt, {997.70, 576.02, 0.00, 18.00, 32.00, 1.50, 21.33}, 0.006);

    rechne("einzelfundament-stuetze", "POS1");
    const std::vector<double> neu = zeile("4.6.4. Bruch- und zulässige Last", 1);
    const std::vector<double> neuG = zeile("4.6.4. Bruch- und zulässige Last", 2);  // 1.35 g
    const std::vector<double> neuQ = zeile("4.6.4. Bruch- und zulässige Last", 3);  // g + 1.5 q
    ASSERT_EQ(neuG.size(), 5u);
    ASSERT_EQ(neuQ.size(), 5u);
    ASSERT_EQ(neu.size(), 5u);
    EXPECT_NEAR(neu[0], 7774.58, 0.8);  // within 0.01 %, the soil values are rounded in the hand check
    EXPECT_NEAR(neu[2], 5553.27, 0.6);
    erwarteZeile({neu[1], neu[3], neu[4]}, {1.40, 997.70, 0.18}, 0.006);
    erwarteZeile({neuG[1], neuG[3], neuG[4]}, {1.40, 1346.89, 0.24}, 0.006);
    EXPECT_NEAR(neuG[0], neu[0], 0.006);
    EXPECT_NEAR((neuG[2] / neuG[3]) / (alt[2] / alt[3]), 7774.58 / 7801.18 * 2.0 / (1.4 * 1.35), 0.0005);
    // g + q: the failure load of the characteristic loads differs between the editions only by
    // their bearing factors (centric, no inclination: by the ratio of LK 1).
    EXPECT_NEAR(neuQ[0] / altQ[0], neu[0] / alt[0], 0.002);
    const std::vector<double> gleiten = zeile("4.8. Nachweis der Gleitsicherheit", 9);
    ASSERT_EQ(gleiten.size(), 8u);
    erwarteZeile(gleiten, {997.70, 576.02, 1.10, 1.40, 523.66, 0.00, 27.00, 0.05}, 0.006);
    EXPECT_NEAR((gleiten[4] / gleiten[6]) / (gleitenAlt[4] / gleitenAlt[5]), 1.5 / (1.1 * 1.5), 0.0005);
}

// POS1 on a weaker layer: the sand below the fill only 1.50 m thick (0.80 ... 2.30 m, 1.10 m of it
// below the base at 1.20 m), the marl below it at phi = 15 deg, c = 5 kN/m2 (21/11 kN/m3, water at
// 3.50 m).  g alone, centric, a' = b' = 2.60 m.  The failure body reaches into the marl, whose
// angle lies more than 5 deg from any mean with the sand's 32.5, so the smallest angle governs
// with its own depth (DIN 4017):
//   phi_m = 15 deg, d_s = 2.60*sin(52.5 deg)*e^(0.9163*tan 15) = 2.637 m;
//   gamma_2 = (1.10*19 + 1.20*21 + 0.337*11)/2.637 = 18.89, c_2 = 1.537*5/2.637 = 2.91;
//   factors of DIN 4017 (2006) at 15 deg: N_d0 = tan²(52.5°)·e^(pi·tan 15°) = 3.941, N_b0 =
//   2.941·tan 15° = 0.788, N_c0 = 2.941/tan 15° = 10.977; nu_b = 0.7, nu_d = 1 + sin 15 = 1.2588,
//   nu_c = (1.2588*3.941 - 1)/2.941 = 1.3468;
//   R_n,k = 6.76*(18.89*2.6*0.788*0.7 + 18.33*1.2*3.941*1.2588 + 2.91*10.977*1.3468)
//         = 183.16 + 737.69 + 290.81 = 1211.66 kN, R_n,d = 865.47 kN; LK 2 = 1.35 g:
//   N_d = 1346.89 kN, mu = 1.56 > 1: the check fails (the 1979 table: 1272.71 kN, mu = 1.48).
TEST_F(Pruefung, WeakerLayerBelowTheBaseGovernsTheBearingCapacity) {
    rechne(
        "einzelfundament-stuetze", "POS1",
        [](std::vector<std::string>& z) {
            for (std::string& l : z) {
                if (l.rfind(" 0  Sand,", 0) == 0) l.replace(l.find("3.000000e+000"), 13, "1.500000e+000");
                if (l.rfind(" 1  Geschiebe", 0) == 0)
                    l.replace(l.find("2.750000e+001  1.000000e+001"), 28, "1.500000e+001  5.000000e+000");
            }
        },
        nullptr);
    const std::vector<double> k = zeile("4.6.2. Maßgebende Bodenkennwerte", 2);
    ASSERT_EQ(k.size(), 6u);  // gamma_1, phi_1, d_s, phi_m, gamma_2, c_2 (c_1 has no value)
    erwarteZeile(k, {18.33, 29.17, 2.64, 15.00, 18.89, 2.91}, 0.006);
    const std::vector<double> gb = zeile("4.6.4. Bruch- und zulässige Last", 2);
    ASSERT_EQ(gb.size(), 5u);
    EXPECT_NEAR(gb[0], 1211.66, 1.2);  // within 0.1 %, the soil values are rounded in the hand check
    EXPECT_NEAR(gb[2], 865.47, 0.87);
    erwarteZeile({gb[1], gb[3], gb[4]}, {1.40, 1346.89, 1.56}, 0.006);
    EXPECT_NE(zusammenfassung().find(cp850::toUtf8("Der Grundbruchwiderstand ist überschritten.")), std::string::npos)
        << zusammenfassung();
}

// POS1 with no soil on the plate: embedment t = 0.70 m, the plate's own height.
//   G = 6.76*0.70*25 = 118.30 kN; g alone N_0 = 938.30 kN.
//   Bearing capacity: gamma_1 = 18 and phi_1 = 27.5 (the fill alone above the base); the damped
//   iteration from 27.5 deg settles at d_s = 4.251 m, phi_m = (0.10*27.5 + 3.00*32.5 + 1.151*27.5)
//   /4.251 = 31.03; gamma_2 = (0.10*18 + 2.70*19 + 0.30*11 + 1.151*11)/4.251 = 16.25, c_2 =
//   1.151*10/4.251 = 2.71; factors of DIN 4017 (2006) at 31.03: N_d0 = tan²(60.515°)·
//   e^(pi·tan 31.03°) = 20.702, N_b0 = 19.702·tan 31.03° = 11.852, N_c0 = 19.702/tan 31.03° = 32.751;
//   nu_d = 1 + sin 31.03 = 1.5155, nu_c = (1.5155*20.702 - 1)/19.702 = 1.5417;
//   R_n,k = 6.76*(16.25*2.6*11.852*0.7 + 18*0.7*20.702*1.5155 + 2.71*32.751*1.5417)
//   = 2369.61 + 2672.32 + 924.98 = 5966.91 kN, R_n,d = 4262.08 kN; LK 2 = 1.35 g: N_d = 1266.70 kN,
//   mu = 0.30 (the 1979 table: 6032.94 kN, mu = 0.29).
//   Settlement: sigma_0 = 938.30/6.76 = 138.80, sigma_a = 0.70*18 = 12.60, sigma_0' = 126.20 kN/m2.
TEST_F(Pruefung, FootingWithoutSoilCover) {
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN& t) { t.Boden.Einbindetiefe = 0.7; });
    EXPECT_NE(finde("Die Höhe der Erdauflast beträgt h_A = 0.00 m."), std::string::npos);
    EXPECT_NE(finde("G = 118.30 kN, ohne Auftrieb"), std::string::npos);
    erwarteZeile(zeile("4.6.2. Maßgebende Bodenkennwerte", 1), {18.00, 27.50, 4.25, 31.03, 16.25, 2.71}, 0.006);
    const std::vector<double> gb = zeile("4.6.4. Bruch- und zulässige Last", 2);
    ASSERT_EQ(gb.size(), 5u);
    EXPECT_NEAR(gb[0], 5966.91, 6.0);  // within 0.1 %, the soil values are rounded in the hand check
    EXPECT_NEAR(gb[2], 4262.08, 4.3);
    erwarteZeile({gb[1], gb[3], gb[4]}, {1.40, 1266.70, 0.30}, 0.006);
    const std::vector<double> s = zeile("5.4.1. Ermittlung von setzungserzeugender Sohlspannung und Grenztiefe", 1);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_NEAR(s[3], 138.80, 0.006);
    EXPECT_NEAR(s[4], 126.20, 0.006);
    EXPECT_NEAR(wertNach("5.4.1. Ermittlung", "Aushubentlastung infolge Gründungstiefe"), 12.60, 0.006);
}

// The strip POS2 (b = 1.00 m, h = 0.50 m, wall 0.24 m, t = 0.80 m) under a horizontal load alone:
// g h_y 5 kN/m at the top of the plate, no vertical wall load.  Weight of plate and cover
// n_0 = 16.604 kN/m, m_0 = 5*0.50 = 2.50 kNm/m, e = 2.50/16.604 = 0.1506 m (e/b = 0.15 < 1/6).
//   Soil pressure: 16.60 -+ 6*2.50/1.00^2 = 1.60 / 31.60 kN/m2.
//   Table method: b' = 1.00 - 2*0.1506 = 0.699 m, sigma_0,vorh = 16.604/0.699 = 23.76 kN/m2;
//   settlement-sensitive table at b' = 0.699: 239.77 (t = 0.5), 309.77 (t = 1.0), at t = 0.80:
//   281.77 kN/m2; inclined load f = (1 - H/V)^2 = (1 - 5/16.604)^2 = 0.488: 137.62 kN/m2, mu 0.17.
//   Bearing capacity (sand, phi_m = 32.5, DIN 4017 (2006): N_d0 = 24.585, N_b0 = 15.025; strip:
//   nu = 1, the load across its width: m = 2 (Tab. 3)):
//   i_d = (1 - 0.3011)^2 = 0.4884, i_b = (1 - 0.3011)^3 = 0.3413;
//   R_n,k = 0.699*(19*0.699*15.025*0.3413 + 18*0.8*24.585*0.4884) = 0.699*(68.11 + 172.91)
//         = 168.47 kN/m, R_n,d = 120.34 kN/m; LK 2 = 1.35 g: n_d = 22.42 kN/m, mu = 0.19
//   (the 1979 table and cubes: 171.19 kN/m).
//   Sliding, LK 2: R_t,k = 16.604*tan 30 = 9.59, R_t,d = 8.71 kN/m against h_d = 1.35*5 = 6.75 kN/m
//   (the same permanent action unfavourable for the push, at its characteristic value for the
//   friction), mu = 0.77.
TEST_F(Pruefung, StripUnderAHorizontalLoadAlone) {
    rechne("streifenfundament", "POS2", nullptr, [](TALP_DATEN&) {
        stuetzenlasten(
            {{0, 0, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
    });
    erwarteZeile(zeile("4.3.3. Sohldruck", 1), {1.60, 31.60, 16.60}, 0.006);
    erwarteZeile(zeile("4.4. Nachweis der Sicherheit gegen Kippen", 1), {16.60, 2.50, 0.15, 0.15}, 0.006);
    std::size_t ende = 0;
    erwarteZeile(zeileAb(finde("4.6. Ermittlung des aufnehmbaren Sohldruckes"), 1, &ende),
                 {16.60, 2.50, 0.70, 281.77, 0.49}, 0.006);
    erwarteZeile(zeileAb(ende, 1), {137.62, 23.76, 0.17}, 0.006);  // sigma_0,zul, sigma_0,vorh, mu
    const std::vector<double> b = zeile("4.8.3. Tragfähigkeits-, Form-, Lastneigungs- und Tiefenbeiwerte", 2);
    ASSERT_EQ(b.size(), 6u);  // N_b0, N_d0, nu_b, nu_d, i_b, i_d (no cohesion)
    erwarteZeile(b, {15.025, 24.585, 1.00, 1.00, 0.34, 0.49}, 0.006);
    const std::vector<double> gb = zeile("4.8.4. Bruch- und zulässige Last", 2);
    ASSERT_EQ(gb.size(), 5u);
    EXPECT_NEAR(gb[0], 168.47, 0.17);  // within 0.1 %, b' is rounded in the hand check
    EXPECT_NEAR(gb[2], 120.34, 0.12);
    erwarteZeile({gb[1], gb[3], gb[4]}, {1.40, 22.42, 0.19}, 0.006);
    erwarteZeile(zeile("4.10. Nachweis der Gleitsicherheit", 2), {16.60, 9.59, 1.10, 1.40, 8.71, 0.00, 6.75, 0.77},
                 0.006);
}

// The pocket footing POS3 (column 45 x 45 cm, C25/30, BSt 500 S(A), profiled joint, the strut-and-tie
// model of the DBV examples) with a very short pocket: height 0.45 m, the column foot 0.05 m above
// the pocket's floor, so the embedment is t = 0.40 m.
//   Minimum embedment 1.5*h_St = 67.5 cm > 40.0 cm: the check fails and the summary says so.
//   LK 44 = 1.35 g + 1.5 (q + w_x) + 0.75 s at the pocket top, the column's load alone (the pocket's
//   weight stands below it): N = 1552.5 + 630 + 120 = 2302.50 kN, H_x = 1.5*(12 + 35) = 70.50 kN,
//   M_y = 1.1*1.5*(35 + 180) = 354.75 kNm.
//   Column bars: 25.1 cm2 on each of the four sides; the side bars 3/4 count at the middle between
//   d_1 = 5 cm and the axis, d = (5 + (17.5/2 + 5))/2 = 9.375 cm; the symmetric design of the
//   45 x 45 section (f_cd = 14.17 N/mm2, parabola-rectangle, f_yd = 434.8 N/mm2) for N 2302.50 kN
//   and M 354.75 kNm needs 26.33 cm2 per face (eps_c = 3.5 permille at the top; 26.49 cm2 for
//   N 2320.88 kN), of which sides 1/2 take the share 25.1/50.2: A_s,St = 13.2 cm2, F_s =
//   13.17*43.48 = 572.4 kN.
//   a_w = 0.45 + 2*0.075 + 0.25 = 0.85 m, a = 5 + 7.5 + 4 + 7.5 = 24.0 cm, z = 0.9*40 = 36.0 cm;
//   T_h1 = 70.50 kN, T_v1 = 70.50*0.40/0.85 = 33.2 kN, T_v2 = F_s*0.36/0.60 = 343.4 kN, T_h2 = T_v2
//   (theta 45 deg), erf A_s,h = (70.5 + 343.4)/43.48 = 9.5 cm2, erf A_s,v = (33.2 + 343.4)/43.48 =
//   8.7 cm2.
TEST_F(Pruefung, VeryShortPocket) {
    rechne("koecherfundament", "POS3", nullptr, [](TALP_DATEN& t) { t.Koecher.KoecherHoehe = 0.45; });
    const std::vector<double> last = zeile("3.1.2. Stützenlast", 44);
    ASSERT_EQ(last.size(), 5u);
    erwarteZeile(last, {2302.50, 70.50, 0.0, 0.0, 354.75}, 0.006);
    const std::size_t x = finde("3.3. Bemessung in x/z-Ebene");
    ASSERT_NE(x, std::string::npos) << text;
    std::size_t ende = 0;
    const std::vector<double> st = zeileAb(x, 44, &ende);
    ASSERT_EQ(st.size(), 3u);
    EXPECT_NEAR(st[0], 13.2, 0.051);
    const std::vector<double> k = zeileAb(ende, 44);
    ASSERT_EQ(k.size(), 8u);
    erwarteZeile({k[0], k[1], k[2], k[4], k[5], k[6], k[7]}, {70.50, 70.5, 33.2, 343.4, 343.4, 9.5, 8.7}, 0.051);
    EXPECT_NEAR(k[3], 572.4, 0.5);  // F_s, within the hand design's rounding
    EXPECT_NE(finde("min t = 1.5·h_St = 67.5 cm > 40.0 cm"), std::string::npos) << abschnittText("3.7.");
    EXPECT_NE(zusammenfassung().find(cp850::toUtf8("Die Mindesteinbindetiefe der Stütze wird nicht eingehalten.")),
              std::string::npos)
        << zusammenfassung();
}

// POS3 after Heft 411 with pocket walls of 0.15 m at the top and 0.20 m at the bottom: the mean
// wall 17.5 cm is thinner than d_w,erf = 0.5 * 45 = 22.5 cm.  The check ends with its verdict, and
// the summary names it.
TEST_F(Pruefung, AThinPocketWallFailsWhereItIsChecked) {
    rechne("koecherfundament", "POS3", nullptr, [](TALP_DATEN& t) {
        t.Koecher.Bemessungsmodell = 0;
        t.Koecher.Fuge = 2;
        t.Koecher.WandObenX = t.Koecher.WandObenY = 0.15;
        t.Koecher.WandUntenX = t.Koecher.WandUntenY = 0.20;
    });
    EXPECT_NE(finde("= 22.5 > 17.5 cm"), std::string::npos) << abschnittText("3.4. Köcherabmessungen");
    const std::string urteil(reinterpret_cast<const char*>(u8"⇒ erforderliche Köcherwanddicke nicht eingehalten."));
    const std::size_t k = text.find(urteil);
    EXPECT_NE(k, std::string::npos) << urteil;
    EXPECT_LT(k, finde("Zusammenfassung\n"));
    EXPECT_NE(zusammenfassung().find(cp850::toUtf8("Die Köcherwanddicke ist nicht ausreichend.")), std::string::npos)
        << zusammenfassung();
}

// POS1 with its wind taken as an accidental action (LF 3 after DIN 1054 (1.05)): both wind load
// cases belong to it, so the collectives 5 to 12 of the overturning group (g with wind) are LF 3
// and 1 to 4 (g, q, s) LF 1.
//   Overturning: the LF 3 collectives are left out (7.5.1(5)), the note says so, and the rows that
//   remain are collectives 1 to 4 under their own numbers; LK 4 = g + q + s: N_0,k = 820 + 380 +
//   95 + 177.70 = 1472.70 kN, M_0,y = 25 kNm: (25/1472.70/2.60)² = 0.000043.
//   Bearing capacity (GZ 1B), LF 3: gamma_G = 1.10 (the project's table), the accidental action
//   1.10, gamma_Gr = 1.20; LK 10 = 1.1 (g + w(+x)): N_d = 1.10*997.70 = 1097.47 kN.  LF 1: LK 8 =
//   1.35 g + 1.5 (q + s): N_d = 1.35*997.70 + 1.5*475 = 2059.39 kN, gamma_Gr = 1.40.
//   Sliding LK 9 = g + 1.1 w(+x): R_t,k = 997.70*tan 30° = 576.02 kN, gamma_Gl = 1.10, gamma_Ep =
//   1.20 (LF 3): R_t,d = 523.66 kN, H_d = 1.1*18 = 19.80 kN, mu = 0.04.
TEST_F(Pruefung, AnAccidentalActionIsCheckedInLf3) {
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN& t) {
        TeilEinwirkung* wind = Get_TeilEinwirkung_Gesamt(t.Lastfaelle, 3);
        ASSERT_TRUE(wind && wind->Aktion);
        wind->Aktion->Klasse = 6;  // accidental
    });
    const char* kippen = "4.4. Nachweis der Sicherheit gegen Kippen";
    EXPECT_NE(
        abschnittText(kippen).find(cp850::toUtf8("wird auf den Nachweis für LK's der Bemessungsit. LF 3 verzichtet.")),
        std::string::npos);
    erwarteZeile(zeile(kippen, 4), {1472.70, 0.00, 25.00, 0.02, 0.00, 0.000043}, 0.006);
    // The rows of the overturning table: collectives 1 to 4 only.
    std::vector<int> zeilen;
    std::istringstream kt(abschnittText(kippen));
    std::string kopf;
    std::getline(kt, kopf);  // the heading
    for (std::string z; std::getline(kt, z);) {
        std::istringstream w(z);
        int nr = 0;
        double wert = 0.0;
        if (w >> nr >> wert) zeilen.push_back(nr);
    }
    EXPECT_EQ(zeilen, (std::vector<int>{1, 2, 3, 4}));

    const char* bruch = "4.6.4. Bruch- und zulässige Last";
    const std::vector<double> lk10 = zeile(bruch, 10);
    ASSERT_EQ(lk10.size(), 5u);
    EXPECT_NEAR(lk10[1], 1.20, 1e-9);
    EXPECT_NEAR(lk10[3], 1097.47, 0.006);
    const std::vector<double> lk8 = zeile(bruch, 8);
    ASSERT_EQ(lk8.size(), 5u);
    EXPECT_NEAR(lk8[1], 1.40, 1e-9);
    EXPECT_NEAR(lk8[3], 2059.39, 0.006);

    erwarteZeile(zeile("4.8. Nachweis der Gleitsicherheit", 9), {997.70, 576.02, 1.10, 1.20, 523.66, 0.00, 19.80, 0.04},
                 0.006);
}

// POS1 with the passive earth pressure considered (mobilised to 0.5 in sliding) and a permanent
// horizontal column load g: N 820, H_x 300.  The plate's face from its top at z = 0.50 m to the base
// at t = 1.20 m; the earth pressure coefficient, as none is given, that of the earth pressure at
// rest K = 1 - sin phi: fill (phi 27.5°, 18 kN/m3) 0.538, sand (32.5°, 19 kN/m3) 0.463; cohesion
// neglected.  e_ph = K * sigma_z: z 0.50: 0.538*9.00 = 4.84; 0.80: 0.538*14.40 = 7.75 and
// 0.463*14.40 = 6.66; 1.20: 0.463*22.00 = 10.18 kN/m2.  E_phg = (4.84 + 7.75)/2*0.30 + (6.66 +
// 10.18)/2*0.40 = 1.889 + 3.368 = 5.26 kN/m at z_s = (1.889*0.662 + 3.368*1.014)/5.26 = 0.89 m.
// Sliding (DIN 1054 (1.05), GZ 1B, LF 1): E_p,d = 0.5*5.2565*2.60/1.40 = 4.88 kN; LK 1 (g):
// R_t,k = 997.70*tan 30° = 576.02, R_t,d = 576.02/1.10 = 523.66, H_d = 300: mu = 300/(523.66 +
// 4.88) = 0.57; LK 2 (1.35 g): H_d = 405, mu = 0.77.
TEST_F(Pruefung, SlidingWithThePassiveEarthPressureOfThePlatesFace) {
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN& t) {
        t.Boden.Erdwiderstand = 1;
        stuetzenlasten({{820.0, 300.0, 0.0, 0.0, 0.0, 0.0}});
    });
    const char* ep = "2.2. Charakteristischer Erdwiderstand";
    const std::vector<std::vector<double>> soll = {
        {0.50, 9.00, 0.538, 4.84}, {0.80, 14.40, 0.538, 7.75}, {0.80, 14.40, 0.463, 6.66}, {1.20, 22.00, 0.463, 10.18}};
    const std::string block = abschnittText(ep);
    std::istringstream in(block);
    std::vector<std::vector<double>> ist;
    for (std::string z; std::getline(in, z);) {
        std::istringstream w(z);
        std::vector<double> v;
        for (double x = 0.0; w >> x;) v.push_back(x);
        if (v.size() == 4 && w.eof()) ist.push_back(v);
    }
    ASSERT_EQ(ist.size(), soll.size()) << block;
    for (std::size_t i = 0; i < soll.size(); ++i) erwarteZeile(ist[i], soll[i], 0.006);
    EXPECT_NE(block.find(cp850::toUtf8("E_phg = 5.26 kN/m,  bei z_s = 0.89 m")), std::string::npos) << block;
    const char* gleiten = "4.8. Nachweis der Gleitsicherheit";
    erwarteZeile(zeile(gleiten, 1), {997.70, 576.02, 1.10, 1.40, 523.66, 4.88, 300.00, 0.57}, 0.006);
    erwarteZeile(zeile(gleiten, 2), {997.70, 576.02, 1.10, 1.40, 523.66, 4.88, 405.00, 0.77}, 0.006);
}

}  // namespace
