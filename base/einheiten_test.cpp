// The unit turns of the records: each is the one operation the values were always turned with, so
// that a value taken to the sheet and back is the value the record held.
#include "base/einheiten.h"

#include <gtest/gtest.h>

namespace {

// 1.15 m is not exactly representable: times 100 it is 114.99999999999999, the next double below
// 115.  Both ways back (÷ 100, × 0.01) give 1.15 again, so a plate of 1.15 m opened and taken
// back unchanged keeps its record to the last bit.
static_assert(inCm(1.15) == 114.99999999999999);
static_assert(inM(inCm(1.15)) == 1.15);
static_assert(inMMalHundertstel(inCm(1.15)) == 1.15);

TEST(Einheiten, LaengeHinUndZurueckBehaeltDenWert) {
    for (double m : {0.07, 0.29, 0.35, 0.57, 1.15, 2.01}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(inM(inCm(m)), m);
    }
}

// The two ways back are not the same operation: 35 / 100 rounds to 0.35, while 0.01 is itself
// rounded (0.01000000000000000020816681711721685...) and 35 × that rounds to the double above
// 0.35.  A field typed as 35 cm in a load table (÷ 100) and in the plate sheet (× 0.01) is stored
// as these two values, as it always was.
TEST(Einheiten, QuotientUndProduktBleibenGetrennt) {
    EXPECT_EQ(inM(35.0), 0.35);
    EXPECT_EQ(inMMalHundertstel(35.0), 0.35000000000000003);
    EXPECT_NE(inM(35.0), inMMalHundertstel(35.0));
    EXPECT_EQ(inM(115.0), 1.15);
    EXPECT_EQ(inMMalHundertstel(115.0), 1.1500000000000001);
}

// Reinforcement: 5.03 cm²/m (a ø 8 / 10 cm mesh) is held as 0.000503 m²/m; shown it is
// 5.029999999999999 and taken back (× 0.0001) it is 0.000503 again.
TEST(Einheiten, BewehrungHinUndZurueckBehaeltDenWert) {
    EXPECT_EQ(inCm2(0.000503), 5.029999999999999);
    for (double m2 : {0.000335, 0.000503, 0.000785, 0.001131}) {
        SCOPED_TRACE(m2);
        EXPECT_EQ(inM2MalZehntausendstel(inCm2(m2)), m2);
    }
}

// The two ways back of an area differ as those of a length: 3 cm² / 10000 is 0.0003 m², 3 cm² ×
// 0.0001 the double above it; the shear section of the punching check hands its stirrups back by
// the quotient.
TEST(Einheiten, FlaecheZurueckDurchQuotientUndProdukt) {
    EXPECT_EQ(inM2(3.0), 0.0003);
    EXPECT_EQ(inM2MalZehntausendstel(3.0), 0.00030000000000000003);
    EXPECT_EQ(inM2(5.03), 0.000503);
    EXPECT_NE(inM2(5.03), inM2MalZehntausendstel(5.03));
}

}  // namespace
