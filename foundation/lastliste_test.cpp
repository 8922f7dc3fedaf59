/*
 * Checks how LastkollektivFaktorText writes a load combination as a sum of load cases with their
 * factors. Each row of kFaelle is one run: Gruppe builds a group with a single combination from
 * the row's two factor lists, and the test compares the text and the footnote flag.
 */
#include "foundation/lastliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/talpdaten.h"

namespace {

// Both lists need the same number of rows, since faktor2 is read with the index of faktor.
LAST Gruppe(const std::vector<std::vector<double>>& faktor, const std::vector<std::vector<double>>& faktor2) {
    LAST g;
    for (std::size_t k = 0; k < faktor.size(); ++k) {
        LK lk;
        lk.Faktor = faktor[k];
        lk.Faktor2 = faktor2[k];
        g.Kollektive.push_back(lk);
    }
    return g;
}

struct FaktorFall {
    const char* name;
    std::vector<double> faktor, faktor2;
    int limit;
    const char* text;
    bool fussnote;
};

class FaktorText : public ::testing::TestWithParam<FaktorFall> {};

// Load cases without a load model keep their sequence numbers 1, 2, ...
TEST_P(FaktorText, GroupsEqualFactorsAndLeavesOutOnes) {
    const FaktorFall& f = GetParam();
    ResetTalpDaten();
    const LAST g = Gruppe({f.faktor}, {f.faktor2});
    bool fussnote = false;
    EXPECT_EQ(LastkollektivFaktorText(g, 0, f.limit, &fussnote), f.text);
    EXPECT_EQ(fussnote, f.fussnote);
}

// In the third row the factors 1.5 and 0.7 print as 0.7 times 1.5, and the load case with factor 0
// is dropped.
const FaktorFall kFaelle[] = {
    {"AllOnes", {1.0, 1.0}, {1.0, 1.0}, -2, "Lf1+Lf2", false},
    {"SharedFactorInBrackets", {1.35, 1.35, 1.5}, {1.0, 1.0, 1.0}, -2, "1.35╬/.╬r(Lf1+Lf2)+1.5╬/.╬rLf3", false},
    {"CombinationFactorFirst", {1.0, 1.5, 0.0}, {1.0, 0.7, 1.0}, -2, "Lf1+0.7╬/.╬r1.5╬/.╬rLf2", false},
    {"ZeroFactorLeftOut", {0.0, 1.5}, {1.0, 0.0}, -2, "", false},
    {"DesignValueLoadCasesMarked", {1.0, 1.0}, {1.0, 1.0}, 1, "Lf1╬/*╬r+Lf2", true},
};

INSTANTIATE_TEST_SUITE_P(Faelle, FaktorText, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
