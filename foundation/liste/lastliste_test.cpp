// Tests of the design-load listing of a check group: the factor texts, the factor tables and their
// counts per situation, the note in their place, strip footing loads and the column-load columns.
#include "foundation/liste/lastliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/modell/projektdaten.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

// Builds one collective per row of faktor, with each inner vector holding one value per load case.
// faktor2 is read with the same index k, so it needs at least as many rows as faktor.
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

// One case of the factor text: the two factor lists of a single collective, the limit, and the
// text and footnote flag expected for them. The name becomes part of the test name, so it must be
// unique and made of letters and digits.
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
    // This fixture does not derive from FreshState, so the shared project data is reset here
    // before the text is built.
    ResetTalpDaten();
    const LAST g = Gruppe({f.faktor}, {f.faktor2});
    // Must start as false: the function sets the flag when it writes a mark, and the unmarked
    // cases expect it unchanged.
    bool fussnote = false;
    EXPECT_EQ(LastkollektivFaktorText(g, 0, f.limit, &fussnote), f.text);
    EXPECT_EQ(fussnote, f.fussnote);
}

// A limit of -2 lies below every load-case number, so nothing is marked; a limit of 1 marks Lf1
// but not Lf2. Faktor2 is written ahead of Faktor and not multiplied in: 0.7 and 1.5 stay two
// factors, not 1.05. A zero in either list drops the load case, so {0.0, 1.5} with {1.0, 0.0}
// leaves an empty text.
const FaktorFall kFaelle[] = {
    {"AllOnes", {1.0, 1.0}, {1.0, 1.0}, -2, "Lf1+Lf2", false},
    {"SharedFactorInBrackets", {1.35, 1.35, 1.5}, {1.0, 1.0, 1.0}, -2, "1.35╬/.╬r(Lf1+Lf2)+1.5╬/.╬rLf3", false},
    {"CombinationFactorFirst", {1.0, 1.5, 0.0}, {1.0, 0.7, 1.0}, -2, "Lf1+0.7╬/.╬r1.5╬/.╬rLf2", false},
    {"ZeroFactorLeftOut", {0.0, 1.5}, {1.0, 0.0}, -2, "", false},
    {"DesignValueLoadCasesMarked", {1.0, 1.0}, {1.0, 1.0}, 1, "Lf1╬/*╬r+Lf2", true},
};

INSTANTIATE_TEST_SUITE_P(Faelle, FaktorText, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

class Abschnitt : public talp::test::FreshState {
protected:
    // The base SetUp is hidden by this override and has to be called explicitly.
    void SetUp() override {
        FreshState::SetUp();
        // Three collectives of two load cases; with all second factors at 1 their texts are 1.35
        // Lf1 + 1.5 Lf2, Lf1 alone, and Lf1+Lf2.
        g = Gruppe({{1.35, 1.5}, {1.0, 0.0}, {1.0, 1.0}}, {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}});
        g.Titel = "Stahlbetonbemessung";
        // Only the third collective leaves the default situation, which gives the split of two to
        // one that the tests count.
        g.Kollektive[2].Situation = 1;
        g.Kollektive[0].Stuetzenlast.N = 1234.5;
    }
    // The section as text, with limit -2 (no marks) and no characteristic group. The default e of
    // -1 is negative and so suppresses the line on earth resistance.
    std::string Liste(int level, const char* note = nullptr, double e = -1.0) {
        return talp::test::writtenBy(
            [&](std::FILE* f) { ZavProtokollLastkollektive(f, level, "d", g, nullptr, -2, e, 1, note); });
    }
    LAST g;
};

TEST_F(Abschnitt, TablesOfFactorsAndColumnLoads) {
    const std::string l = Liste(2);
    EXPECT_NE(l.find("Bemessungswerte Stahlbetonbemessung"), std::string::npos);
    EXPECT_NE(l.find("Faktorisierung der Lastfallkombinationen"), std::string::npos);
    EXPECT_NE(l.find("1.35╬/.╬rLf1+1.5╬/.╬rLf2"), std::string::npos);
    EXPECT_NE(l.find("außergew."), std::string::npos);
    // Every row shows its whole situation text.
    std::size_t staendig = 0;
    // The search resumes one byte after each hit, so every occurrence counts. Two are expected,
    // from the first and second collectives; a truncated cell would lower the count.
    for (std::size_t p = l.find("ständig"); p != std::string::npos; p = l.find("ständig", p + 1)) ++staendig;
    EXPECT_EQ(staendig, 2u);
    EXPECT_NE(l.find("N╬\\St,d"), std::string::npos);
    EXPECT_NE(l.find("1234.50"), std::string::npos);
    // With the tables listed there is neither the counts block nor a single factor line.
    EXPECT_EQ(l.find("Lastkollektive der Bemessungssituation"), std::string::npos);
    // Index 0 asks for the note line of the first collective, which stays empty while the full
    // table is listed.
    EXPECT_EQ(talp::test::writtenBy([&](std::FILE* f) {
                  ZavProtokollLastkollektiveFaktorisierung(f, g, 0, -2, 0, 0);
              }).find("maßgeb. LK"),
              std::string::npos);
}

TEST_F(Abschnitt, MoreCollectivesThanTableRowsAreCountedPerSituation) {
    // Three collectives against a maximum of two switch the section from tables to counts.
    Talp().Param.MaxTabellenLastkollektive = 2;
    const std::string l = Liste(2);
    EXPECT_NE(l.find("Die Anzahl der zu berechnenden Lastkollektive beträgt nach DIN 1055-100:"), std::string::npos);
    EXPECT_NE(l.find("2 Lastkollektive der Bemessungssituation 'ständig und vorübergehend'"), std::string::npos);
    EXPECT_NE(l.find("1 Lastkollektive der Bemessungssituation 'außergewöhnlich'"), std::string::npos);
    EXPECT_NE(l.find("3 Lastkollektive insgesamt"), std::string::npos);
    EXPECT_EQ(l.find("Faktorisierung der Lastfallkombinationen"), std::string::npos);
    // The governing collective then gets its factor line.
    const std::string z =
        talp::test::writtenBy([&](std::FILE* f) { ZavProtokollLastkollektiveFaktorisierung(f, g, 2, -2, 0, 0); });
    // Index 2 counts from zero and is printed as LK 3; its factors are all 1, so the load cases
    // stand without numbers.
    EXPECT_NE(z.find("(Faktorisierung für maßgeb. LK 3: Lf1+Lf2,  Bemessungssit.'außergewöhnlich')"),
              std::string::npos);
}

TEST_F(Abschnitt, ANoteReplacesTheTablesAndTheEarthResistanceIsNamed) {
    // With e at exactly 0 the line says the earth resistance is neglected, and it appears although
    // a note replaces the tables.
    const std::string l = Liste(2, "Bemessungswerte der eingeleiteten Lasten siehe Grundbruch.", 0.0);
    EXPECT_NE(l.find("Die Einwirkung aus Erdwiderstand wird vernachlässigt."), std::string::npos);
    EXPECT_NE(l.find("Bemessungswerte der eingeleiteten Lasten siehe Grundbruch."), std::string::npos);
    EXPECT_EQ(l.find("Faktorisierung der Lastfallkombinationen"), std::string::npos);
    // A positive e is printed as a factor with two decimals, 0.5 as 0.50.
    EXPECT_NE(Liste(2, "x", 0.5).find("e╬\\phg,mob╬r = 0.50╬/.╬re╬\\phg╬r"), std::string::npos);
}

TEST_F(Abschnitt, AStripFootingListsWallLoadsAndSingleLoadsOnce) {
    Talp().Param.Fundamenttyp = 1;
    // Only the second of three collectives gets a single load, so a table with one row per
    // collective would fail the row count below.
    g.Kollektive[1].Einzellasten.push_back({12.0, 0.5, 0.25});
    const std::string l = Liste(2);
    EXPECT_NE(l.find("Wandlast"), std::string::npos);
    EXPECT_NE(l.find("n╬\\W,d"), std::string::npos);
    // A wall has no moment column named after a column, so this symbol must be missing.
    EXPECT_EQ(l.find("M╬\\y,St"), std::string::npos);
    EXPECT_NE(l.find("Einzellasten"), std::string::npos);
    EXPECT_EQ(l.find("Linienlasten"), std::string::npos);
    int zeilen = 0;
    const std::string e =
        talp::test::writtenBy([&](std::FILE* f) { zeilen = _ZavProtokollLastkollektiveEinzellasten(f, g, "d"); });
    // The returned count is that of the loads written, here 1, not that of the three collectives.
    EXPECT_EQ(zeilen, 1);
    EXPECT_NE(e.find("Q,d"), std::string::npos);
    EXPECT_NE(e.find("12.00"), std::string::npos);
}

// The column-load columns in their order, each symbol with the suffix: a held column has no
// horizontal forces, a braced one no moments; a wall has n, h and m per metre.
TEST(StuetzenlastSpalten, TheColumnsFollowTheSupportOfTheColumnOrWall) {
    // One vector serves all five load components, since only the symbols are compared, not the
    // values.
    const std::vector<double> w{1.0};
    const struct {
        bool wand, mitH, mitM;
        std::vector<std::string> symbole;
    } faelle[] = {
        {false, true, true, {"N╬\\St,d", "H╬\\x,St,d", "H╬\\y,St,d", "M╬\\x,St,d", "M╬\\y,St,d"}},
        {false, false, true, {"N╬\\St,d", "M╬\\x,St,d", "M╬\\y,St,d"}},
        {false, true, false, {"N╬\\St,d", "H╬\\x,St,d", "H╬\\y,St,d"}},
        {true, true, true, {"n╬\\W,d", "h╬\\W,d", "m╬\\W,d"}},
        {true, false, false, {"n╬\\W,d"}},
    };
    for (const auto& f : faelle) {
        std::vector<OLITABSPALTE> sp;
        // The suffix is appended as it stands, so it brings its own comma, unlike the plain "d"
        // passed to the whole section.
        StuetzenlastSpalten(sp, f.wand, f.mitH, f.mitM, ",d", w, w, w, w, w);
        std::vector<std::string> symbole;
        for (const OLITABSPALTE& c : sp) symbole.push_back(c.Symbol);
        // Comparing whole vectors catches a missing, extra or misplaced column. The three flags
        // are printed on failure to identify the case, such as 101 for a column without horizontal
        // forces if wand were set.
        EXPECT_EQ(symbole, f.symbole) << f.wand << f.mitH << f.mitM;
    }
}

}  // namespace
