// Tests of the catalogue of standards: names under the edition switches, citations and their line counts,
// and the version file with its marks, short and missing files.
#include "nad/inorm.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/laufkonfig.h"
#include "tests/support/testsupport.h"

namespace {

// Exercises the catalogue of standards through its public functions. The edition switches are
// module state, so each test that needs a certain edition sets the switch itself before it asks
// for a name or citation. Returned texts last only until the next call and are compared at once.
// The tests of the version file use a derived fixture that points EXEC at a temporary folder and
// writes the VERSION file there.
class NormKatalog : public talp::test::FreshState {};

// One row of the name table: the first three values go to NormName in that order, the fourth into
// the edition switch. {1, 1, 0, 1} asks for code 1 with edition, long form, under the July 2001
// switch.
struct NameCase {
    int code, mitAusgabe, kurz, ausgabe;
    const char* expected;
};

TEST_F(NormKatalog, NamesUnderBothEditionSwitches) {
    // Without the edition, code 1 reads the same under both switches. The codes 14 and -1 lie just
    // outside the catalogue's 0 to 13 and must give an empty text.
    const NameCase cases[] = {
        {1, 1, 0, 1, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {1, 1, 1, 1, "DIN 1045-1 (7.01)"},
        {1, 1, 0, 0, "DIN 1045-1 (8.08)"},
        {1, 1, 1, 0, "DIN 1045-1 (8.08)"},
        {1, 0, 0, 1, "DIN 1045-1"},
        {1, 0, 0, 0, "DIN 1045-1"},
        {0, 1, 1, 0, "DIN 1045 (7.88)"},
        {2, 1, 1, 1, "DIN-Fb 102 (3.03)"},
        {2, 1, 0, 0, "DIN-Fachbericht 102 (3.09)"},
        {3, 1, 1, 1, "ÖN B 4700 (6.01)"},
        {4, 0, 1, 1, "EC 2"},
        {4, 1, 0, 1, "DIN EN 1992-1-1 (EC 2, 1.11)"},
        {4, 1, 1, 0, "EC 2 (1.11)"},
        {13, 1, 0, 1, "DIN EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"},
        {13, 0, 0, 1, "DIN EN 1993-1-8 (EC 3, Anschlüsse)"},
        {11, 1, 1, 0, "EC 0 (12.10)"},
        {8, 1, 0, 0, "DIN 1055-100 (3.01)"},
        {14, 1, 1, 1, ""},
        {-1, 1, 0, 1, ""},
    };
    for (const NameCase& c : cases) {
        // Set anew for each row, so that no row depends on the switch left by the one before.
        SetNormAusgabe(c.ausgabe);
        EXPECT_STREQ(NormName(c.code, c.mitAusgabe, c.kurz), c.expected)
            << "code " << c.code << " switch " << c.ausgabe;
    }
}

TEST_F(NormKatalog, StartsWithThe2001Edition) {
    EXPECT_EQ(GetNormAusgabe(), 1);
    EXPECT_EQ(GetBrandNormAusgabe(), 0);
}

TEST_F(NormKatalog, SwitchGuardsPutTheFoundValueBackOnEveryPath) {
    SetNormAusgabe(1);
    SetBrandNormAusgabe(0);
    {
        const NormAusgabeSchalter ausgabe(0);
        const BrandNormAusgabeSchalter brand(1);
        EXPECT_EQ(GetNormAusgabe(), 0);
        EXPECT_EQ(GetBrandNormAusgabe(), 1);
    }
    EXPECT_EQ(GetNormAusgabe(), 1);
    EXPECT_EQ(GetBrandNormAusgabe(), 0);
    // Leaving by an exception must restore the switch too: unwinding destroys the guard before the
    // handler is entered.
    try {
        const NormAusgabeSchalter ausgabe(0);
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(GetNormAusgabe(), 1);
}

TEST_F(NormKatalog, CitationLineCounts) {
    const char* zeilen[6] = {};
    EXPECT_EQ(NormZitat(1, zeilen), 4);
    EXPECT_STREQ(zeilen[1], "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005");
    SetNormAusgabe(0);
    EXPECT_EQ(NormZitat(1, zeilen), 3);
    EXPECT_STREQ(zeilen[1], "  Ausgabe August 2008");

    // A fresh array of nulls shows that a standard without citation lines leaves the first pointer
    // untouched.
    const char* unberuehrt[6] = {};
    EXPECT_EQ(NormZitat(7, unberuehrt), 0);
    EXPECT_EQ(unberuehrt[0], nullptr);

    // NormZitat also takes numbers beyond the NormCode list. Code 25 yields one empty line, which
    // differs from the count 0 of code 7, and code 19 fills all six pointers.
    EXPECT_EQ(NormZitat(25, zeilen), 1);
    EXPECT_STREQ(zeilen[0], "");
    EXPECT_EQ(NormZitat(19, zeilen), 6);
    EXPECT_EQ(NormZitat(16, zeilen), 4);
}

TEST_F(NormKatalog, FireCitationFollowsItsSwitch) {
    const char* zeilen[6] = {};
    ASSERT_EQ(NormZitat(10, zeilen), 4);
    // rfind with position 0 can match only at the very start, so this tests the prefix.
    EXPECT_EQ(std::string(zeilen[0]).rfind("DIN EN 1992-1-2,", 0), 0u);
    SetBrandNormAusgabe(1);
    ASSERT_EQ(NormZitat(10, zeilen), 4);
    EXPECT_EQ(std::string(zeilen[0]).rfind("DIN V ENV 1992-1-2,", 0), 0u);
}

class VersionsDatei : public NormKatalog {
protected:
    void SetUp() override {
        NormKatalog::SetUp();
        const char* old = std::getenv("EXEC");
        if (old) savedExec_ = old, hadExec_ = true;
        setenv("EXEC", dir_.str().c_str(), 1);
        // Follows each change of EXEC in this fixture and comes before the next LiesVersionsDatei.
        talp::laufKonfigurationNeuLesen();
    }
    void TearDown() override {
        // An EXEC that was not set before is removed again, not left behind as an empty value.
        if (hadExec_)
            setenv("EXEC", savedExec_.c_str(), 1);
        else
            unsetenv("EXEC");
        talp::laufKonfigurationNeuLesen();
        NormKatalog::TearDown();
    }
    // A failed ASSERT_TRUE leaves only this helper; the calling test runs on.
    void version(const std::string& text) { ASSERT_TRUE(talp::test::writeFile(dir_.file("7Q-NUREL/VERSION"), text)); }
    talp::test::TempDir dir_;
    std::string savedExec_;
    bool hadExec_ = false;
};

TEST_F(VersionsDatei, LaterMarkReplacesThePlaceholders) {
    // Two marks are present, <ab and <cd. The last one wins and its two letters take the place of
    // the closing xx.
    version("Version 3.2.xx\nirgendwas\nStand <ab vom Mai\nneuer <cd\n");
    const char* v = LiesVersionsDatei("7Q-NUREL");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, "Version 3.2.cd");
}

TEST_F(VersionsDatei, WithoutMarkTheFirstLineStays) {
    version("Version 3.2.xx\r\nnichts\n");
    EXPECT_STREQ(LiesVersionsDatei("7Q-NUREL"), "Version 3.2.xx");
}

TEST_F(VersionsDatei, ShortOrEmptyFilesDoNotBreak) {
    version("");
    EXPECT_STREQ(LiesVersionsDatei("7Q-NUREL"), "");
    // The first line has one character, too few for two letters to replace; in the next case the
    // mark itself is one letter short. Both times the first line stays as it is.
    version("x\n<ab\n");
    EXPECT_STREQ(LiesVersionsDatei("7Q-NUREL"), "x");
    version("xy\n<a\n");
    EXPECT_STREQ(LiesVersionsDatei("7Q-NUREL"), "xy");
}

TEST_F(VersionsDatei, MissingFileOrExecGivesNull) {
    EXPECT_EQ(LiesVersionsDatei("gibtsnicht"), nullptr);
    unsetenv("EXEC");
    talp::laufKonfigurationNeuLesen();
    EXPECT_EQ(LiesVersionsDatei("7Q-NUREL"), nullptr);
}

}  // namespace
