// Test of the check for too little chosen reinforcement, compared at the printed hundredth.
#include "material/core/bewwahlpos.h"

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

}  // namespace
