// Tests of the application definitions: all rules shown without definitions, and the scan that takes
// only numbered files that use annexes, in the test's own folder.
#include "nad/inadapp.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "tests/support/testsupport.h"

namespace {

// Gives each test its own temporary folder as EXEC and puts the current application number back
// afterwards. The tests write small definition files there, run the scan and then check the table
// and the display decision drawn from it.
class Anwendungen : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        setenv("EXEC", dir_.str().c_str(), 1);
        // Has to follow setenv, so that the configuration takes up the new EXEC.
        talp::laufKonfigurationNeuLesen();
        oldApp_ = CurOb_Application_Number();
    }
    void TearDown() override {
        FreshState::TearDown();
        Set_CurOb_Application_Number(oldApp_);
    }
    void app(const std::string& rel, const std::string& text) {
        // A failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(talp::test::writeFile(dir_.file(rel), text));
    }
    talp::test::TempDir dir_;
    int oldApp_ = 0;
};

TEST_F(Anwendungen, WithoutDefinitionsAllRulesAreShown) {
    LiesAnwendungsDefinitionen();
    EXPECT_EQ(NADAnwendungenAnzahl(), 0);
    Set_CurOb_Application_Number(150);
    EXPECT_EQ(DarstellungsAnwendung(), 0);
    EXPECT_EQ(AlleRegelnDarstellenWert(), 1);
}

TEST_F(Anwendungen, ScanTakesOnlyNumberedFilesThatUseAnnexes) {
    // Covers both notations: the name on the line after its keyword, the service on the same line.
    app("7Q-TALP/APP0150.DEF", "#NAME\n«Fundamente»\n#NADS 1\n#SERVICE «Position»\n");
    app("7Q-KORV/APP0152.DEF", "#NADS 2\n");
    app("7Q-XXX/APP0000.DEF", "#NADS 1\n");
    app("7Q-YYY/APPabcd.DEF", "#NADS 1\n");
    app("7Q-ZZZ/APP0032.DEF", "#NADS 0\n");
    LiesAnwendungsDefinitionen();
    ASSERT_EQ(NADAnwendungenAnzahl(), 2);
    // Expects the scan to deliver 7Q-KORV before 7Q-TALP, although it was written second.
    const NADAnwendung* korv = NADAnwendungEintrag(0);
    const NADAnwendung* talp = NADAnwendungEintrag(1);
    EXPECT_EQ(korv->Name, "7Q-KORV");
    EXPECT_EQ(korv->Service, "Bauteil");
    EXPECT_EQ(talp->Name, "FUNDAMENTE");
    EXPECT_EQ(talp->Service, "Position");
    EXPECT_EQ(talp->Nummer, 150);

    Set_CurOb_Application_Number(150);
    EXPECT_EQ(DarstellungsAnwendung(), 150);
    EXPECT_EQ(AlleRegelnDarstellenWert(), 0);
    SetzeDarstellung(0, 0);
    EXPECT_EQ(DarstellungsAnwendung(), 0);
    EXPECT_EQ(AlleRegelnDarstellenWert(), 1);
    SetzeDarstellung(1, 0);
    // Index 0 is the entry with 152; the explicit choice outweighs the current component, still
    // 150.
    EXPECT_EQ(DarstellungsAnwendung(), 152);
}

}  // namespace
