// The shipped data: the default input, the example components and the profile file of the
// standard sections, read as the program reads them.
#include "foundation/modell/beispiele.h"

#include <gtest/gtest.h>

#include "base/iversdat.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "steel/profilgen.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::MemoryFile;

class ShippedData : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        SetDatensatzLesenErlaubt(1);
        SetDatensatzSchreibenErlaubt(1);
    }
    static std::string written() {
        return talp::test::writtenBy([](std::FILE* f) { ASSERT_EQ(SchreibDatensatz(f), 0); });
    }
    // The checked-in file is what the writer makes, and reading it gives the same bytes again.
    static void checkShipped(const std::string& path) {
        const std::string text = written();
        EXPECT_TRUE(talp::test::matchesGolden(text, path));
        InitDatensatz();
        MemoryFile file(text);
        ASSERT_EQ(LiesDatensatz(file.f()), 0) << path;
        EXPECT_EQ(written(), text) << path;
    }
};

TEST_F(ShippedData, TheDefaultInput) {
    SetzeStandardeingabe();
    checkShipped("foundation/exec/7Q-TALP/TALP.INP");
    EXPECT_EQ(AnzahlLastfaelle(), 1);
}

TEST_F(ShippedData, TheExampleComponents) {
    for (const BEISPIEL& b : Beispiele()) {
        b.setzen();
        checkShipped(std::string("examples/") + b.ordner + "/" + b.datei);
        EXPECT_GE(AnzahlLastfaelle(), 4) << b.ordner;
        EXPECT_EQ(Talp().Boden.Profil.Anzahl, 3) << b.ordner;
    }
}

TEST_F(ShippedData, TheProfileFileOfTheStandardSections) {
    talp::test::TempDir dir;
    ASSERT_TRUE(Schreib_PROFIL_Datei(dir.file("PROFIL"), PROFIL_Standardsaetze()));
    EXPECT_TRUE(talp::test::matchesGolden(talp::test::readFile(dir.file("PROFIL")), "data/PROFIL"));
}

}  // namespace
