// Tests of the editor's queries: the material factors through the components file (also on a full disk),
// kmod by load-duration class and the renumbering of objects in the checks' scopes.
#include "nachweisverw/nwabfrag.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "base/ibauteil.h"
#include "lastmodell/brovnwfc.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwrecord.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

class CheckQueries : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        SetComponentPath((tempDir() + "/POS1").c_str());
    }
    void TearDown() override {
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    std::string bopFile() const { return tempDir() + "/POS1_BOP.EIN"; }
};

TEST_F(CheckQueries, TheMaterialFactorsGoToTheComponentsFileAndAreReadBack) {
    NW_Einstellungen().Beton[0] = 1.35;
    NW_SchreibBOP("V1");  // the name does not lead the file elsewhere
    EXPECT_EQ(talp::test::readFile(bopFile()), "V2\n 1.35  1.15  1.30  1.00  1.50  1.15  1.50  1.15\n");
    EXPECT_FALSE(std::filesystem::exists(tempDir() + "/V1_BOP.EIN"));
    std::vector<double> t(10, -1.0);
    Get_BOP_Faktoren(31, t.data());
    EXPECT_EQ(t, (std::vector<double>{1.0, 1.0, 1.35, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}));
}

// A full disk keeps the factors written before: a cut file would be read pair by pair and mix
// the user's factors with the standard ones.
using CheckQueriesDeathTest = CheckQueries;

TEST_F(CheckQueriesDeathTest, AFullDiskKeepsTheFactorsWrittenBefore) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(talp::test::writeFile(bopFile(), "V2\n 2.00  2.00  2.00  2.00  2.00  2.00  2.00  2.00\n"));
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit grenze{};
            grenze.rlim_cur = grenze.rlim_max = 20;
            ::setrlimit(RLIMIT_FSIZE, &grenze);
            NW_SchreibBOP("POS1");
            // The child runs the test anew, in a folder of its own: no side file may stay there.
            bool seitendatei = false;
            for (const auto& e : std::filesystem::directory_iterator(tempDir()))
                seitendatei = seitendatei || e.path().filename().string().rfind("POS1_BOP.EIN.", 0) == 0;
            std::exit(talp::test::readFile(bopFile()).rfind("V2\n 2.00", 0) == 0 && !seitendatei ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The concrete section is bit 2 (value 4) of the section flags, the one the settings dialog shows
// the DIN 1045-1 factors by; hiding the steel rule (bit 1, value 2) leaves the export on.
TEST_F(CheckQueries, WithoutTheConcreteSectionNoFileIsWritten) {
    NW_SetEinstellungsAbschnitte(31 & ~4);
    NW_SchreibBOP("POS1");
    EXPECT_FALSE(std::filesystem::exists(bopFile()));
    NW_SetEinstellungsAbschnitte(31 & ~2);
    NW_SchreibBOP("POS1");
    EXPECT_TRUE(std::filesystem::exists(bopFile()));
}

TEST_F(CheckQueries, KmodByLoadDurationClass) {
    const std::vector<std::pair<int, double>> cases{{-1, 0.0}, {0, 0.6}, {3, 0.9}, {4, 1.1}, {5, 0.0}};
    for (const auto& [klasse, kmod] : cases) EXPECT_DOUBLE_EQ(NW_Kmod(klasse), kmod) << klasse;
}

TEST_F(CheckQueries, RenumberingInTwoPassesExchangesNumbersInMatchingScopes) {
    NACHWEISTYP typ;
    typ.Id = 7;
    typ.AnzahlBereiche = 2;
    typ.Bereiche[0].Objektart = 1;
    typ.Bereiche[1].Objektart = 2;
    NW_NACHWEIS* n = NW_NeuerNachweis();
    n->Typ = &typ;
    n->Flags = 1;
    n->Bereichsmodus[0] = n->Bereichsmodus[1] = 2;
    n->Bereichsliste[0] = {3, 4, 9};
    n->Bereichsliste[1] = {3, 4};
    NW_ObjektNummernAendern(3, 4, 0, 1);
    NW_ObjektNummernAendern(4, 3, 0, 1);
    NW_ObjektNummernAendern(0, 0, 1, 1);
    EXPECT_EQ(n->Bereichsliste[0], (std::vector<int>{4, 3, 9}));
    EXPECT_EQ(n->Bereichsliste[1], (std::vector<int>{3, 4}));  // another object kind
    EXPECT_EQ(NW_AnzahlNachweiseVomTyp(7), 1);
    n->Flags = 0;
    EXPECT_EQ(NW_AnzahlNachweiseVomTyp(7), 0);
}

}  // namespace
