// The comparison lines of the writers that print their own numbers: sign and verdict follow the
// two numbers as printed.
#include "material/vergleich.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fall {
    double a;
    const char* relation;
    double b;
    int stellen;
    char zeichen;
    bool gilt;
};

// Worked by hand from the printed numbers: 1.006 prints as 1.01 against 1.00, so ">" and "<=" does
// not hold (the line that must never read "1.01 <= 1.00 eingehalten"); 0.996 and 1.004 both print
// as 1.00, and their difference rounded to two decimals is 0.00, so "=" and "<=" holds; 2.996
// against 3.0 prints as 3.00 = 3.00, so a strict "<" does not hold at two decimals, while with
// three (2.996 < 3.000) it does; 24.9 against 24.8 at one decimal is ">" and ">=" holds; a relation
// the writer does not know never holds.
const Fall kFaelle[] = {
    {1.006, "<=", 1.0, 2, '>', false}, {1.004, "<=", 1.0, 2, '=', true}, {0.996, "<=", 1.0, 2, '=', true},
    {2.996, "<", 3.0, 2, '=', false},  {2.996, "<", 3.0, 3, '<', true},  {24.9, ">=", 24.8, 1, '>', true},
    {24.7, ">=", 24.8, 1, '<', false}, {0.5, "~", 1.0, 2, '<', false},
};

TEST(GezeigterVergleich, ZeichenUndUrteilFolgenDenGedrucktenZahlen) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(std::to_string(f.a) + " " + f.relation + " " + std::to_string(f.b) + " mit " +
                     std::to_string(f.stellen) + " Stellen");
        const GezeigterVergleich v = ZavGezeigterVergleich(f.a, f.relation, f.b, f.stellen);
        EXPECT_EQ(v.zeichen, f.zeichen);
        EXPECT_EQ(v.gilt, f.gilt);
        // The sign never contradicts the verdict of "<=": '>' exactly when it fails.
        if (std::string(f.relation) == "<=") {
            EXPECT_EQ(v.zeichen == '>', !v.gilt);
        }
    }
}

// A relation decided with a finer tolerance is printed with the line's own decimals where they show
// it, with more where they would show the opposite, and with the most allowed where none does.
TEST(GezeigterVergleich, StellenZeigenDieRelation) {
    EXPECT_EQ(ZavStellenFuerRelation(0.5, "<=", 1.0, 2, 4), 2);
    EXPECT_EQ(ZavStellenFuerRelation(2.996, "<", 3.0, 2, 4), 3);
    EXPECT_EQ(ZavStellenFuerRelation(1.006, "<=", 1.0, 2, 4), 4);
}

}  // namespace
