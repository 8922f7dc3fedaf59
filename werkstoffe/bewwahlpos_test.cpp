// Test of the check for too little chosen reinforcement, compared at the printed hundredth.
#include "werkstoffe/bewwahlpos.h"

#include <gtest/gtest.h>

namespace {

// A position holds too little when it is in use, carries a required area of its own and its bars
// provide less than that to the hundredth of a cm² the lists print.  12 mm bars hold 1.131 cm²
// each: four hold 4.52 cm², so a requirement of 4.52 cm² is met and one of 4.53 cm² is not.
TEST(BewWahlPosZuWenig, ComparesAtThePrintedHundredth) {
    const double vier = 4.0 * 1.1309734e-4;  // m²
    const struct {
        const char* name;
        int aktiv;
        double erf, vorh;
        int zuWenig;
    } faelle[] = {
        {"reicht", 1, 4.50e-4, vier, 0},
        {"gleich auf den Hundertstel", 1, 4.5239e-4, vier, 0},
        {"zu wenig", 1, 4.53e-4, vier, 1},
        {"nicht in Gebrauch", 0, 4.53e-4, vier, 0},
        {"nichts verlangt", 1, 0.0, 0.0, 0},
        {"Anforderung geloescht", 1, 1e100, vier, 0},
        {"noch nicht berechnet", 1, -1e100, -1.0, 0},
        {"keine Staebe gewaehlt", 1, 4.53e-4, -1.0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        BEWWAHLPOS p;
        p.aktiv = f.aktiv;
        p.as_erf = f.erf;
        p.as_vorh = f.vorh;
        EXPECT_EQ(BEWWAHLPOS_ZuWenigGewaehlt(&p), f.zuWenig);
    }
    EXPECT_EQ(BEWWAHLPOS_ZuWenigGewaehlt(nullptr), 0);
}

// Bars chosen by spacing for an area per metre and then held to a largest spacing of 25 cm.
// A 12 mm bar holds pi/4 * 1.2² = 1.1310 cm²; the spacing for a required a_s is 113.10/a_s cm,
// taken down to the next 5 mm:
//   5.00 cm²/m: 22.62 cm -> 22.5 cm, 1.1310/0.225 = 5.03 cm²/m, below the limit, kept;
//   4.50 cm²/m: 25.13 cm -> 25.0 cm, 4.52 cm²/m, on the limit, kept;
//   1.76 cm²/m: 64.26 cm -> 64.0 cm (1.77 cm²/m), beyond it: 25.0 cm, 1.1310/0.25 = 4.52 cm²/m;
//   a spacing of 30 cm fixed by the user stays and is reported (1.1310/0.30 = 3.77 cm²/m).
TEST(BewWahlPosAbstand, ASpacingBeyondTheLimitIsHeldToIt) {
    const struct {
        const char* name;
        double erf;            // cm²/m
        double fest;           // spacing fixed by the user in cm, 0 = chosen
        double abstand, vorh;  // cm, cm²/m
        int meldung;
    } faelle[] = {
        {"unter der Grenze", 5.00, 0.0, 22.5, 5.03, 0},
        {"auf der Grenze", 4.50, 0.0, 25.0, 4.52, 0},
        {"ueber der Grenze", 1.76, 0.0, 25.0, 4.52, 0},
        {"vom Benutzer festgelegt", 1.76, 30.0, 30.0, 3.77, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        BEWWAHLPOS p;  // 12 mm bars
        if (f.fest > 0.0) {
            p.automatik = 0;
            p.abstand = f.fest / 100.0;
        }
        const double erf = f.erf * 1e-4;
        BewWahlBerechnen(1, &p, &erf, 1);
        EXPECT_EQ(BewWahlAbstandBegrenzen(&p, 0.25), f.meldung);
        EXPECT_NEAR(p.abstand * 100.0, f.abstand, 1e-9);
        EXPECT_NEAR(p.as_vorh * 1e4, f.vorh, 0.005);
    }
    BEWWAHLPOS anzahl;  // bars by count have no spacing to hold
    const double erf = 1.76e-4;
    BewWahlBerechnen(1, &anzahl, &erf, 0);
    EXPECT_EQ(BewWahlAbstandBegrenzen(&anzahl, 0.25), 0);
    EXPECT_EQ(anzahl.anzahl, 2);
    EXPECT_EQ(BewWahlAbstandBegrenzen(nullptr, 0.25), 0);
}

// The same limit carried by the position itself (abstand_max): the choice takes it wherever it
// chooses, with no later correction: 1.76 cm²/m of 12 mm bars at 25.0 cm (4.52 cm²/m), not 64.0.
TEST(BewWahlPosAbstand, ThePositionsLimitHoldsWhereTheBarsAreChosen) {
    BEWWAHLPOS p;
    p.abstand_max = 0.25;
    const double erf = 1.76e-4;
    BewWahlBerechnen(1, &p, &erf, 1);
    EXPECT_NEAR(p.abstand * 100.0, 25.0, 1e-9);
    EXPECT_NEAR(p.as_vorh * 1e4, 4.52, 0.005);
    EXPECT_NEAR(BewWahlAbstandAusAs(&p, 5.0e-4, 0.012) * 100.0, 22.5, 1e-9);  // below the limit
    BEWWAHLPOS frei;                                                          // no limit
    EXPECT_NEAR(BewWahlAbstandAusAs(&frei, erf, 0.012) * 100.0, 64.0, 1e-9);
}

// A position with a largest diameter takes no thicker bar than that: the standard diameters are
// 6, 8, 10, 12, ... mm.  Of 12 mm bars (the default) for 2.0 cm² with the largest diameter 9 mm
// 8 mm bars are taken, pi/4 * 0.8² = 0.5027 cm² each, 2.0/0.5027 = 3.98 -> 4 bars; 12 mm is
// kept up to a largest diameter of 12 mm and without one; below 6 mm the thinnest bar is left.
TEST(BewWahlPosGroessterDurchmesser, TheChoiceTakesNoThickerBar) {
    const struct {
        double dmMax;  // m
        int index, anzahl;
    } faelle[] = {{-1.0, 3, 2}, {0.0125, 3, 2}, {0.012, 3, 2}, {0.009, 1, 4}, {0.005, 0, 8}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dmMax);
        BEWWAHLPOS p;
        p.dm_max = f.dmMax;
        const double erf = 2.0e-4;
        BewWahlBerechnen(1, &p, &erf, 0);
        EXPECT_EQ(p.dm_index, f.index);
        EXPECT_EQ(p.anzahl, f.anzahl);
    }
}

}  // namespace
