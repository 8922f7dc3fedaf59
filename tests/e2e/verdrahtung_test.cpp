// The program's wiring and a reset of the module states: a host that calculates several
// components resets between them, and the wiring of the start-up stays.
#include <string>

#include <gtest/gtest.h>

#include "platform/hookregistry.h"
#include "platform/modulereset.h"
#include "tests/e2e/beispiellauf.h"

namespace {

// The single footing, wired at start-up and then reset: the component is given and loaded again
// as after a start, but the wiring is not done again.
class NachDemZuruecksetzen : public talp::test::BeispielLauf {
protected:
    void SetUp() override {
        BeispielLauf::SetUp();
        talp::resetAllModuleState();
        MsgSetMode(kMsgVerwerfen);
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file(name).c_str());
        Set_CurOb_Basicname(name.c_str());
        SetDatensatzLesenErlaubt(1);
        ASSERT_EQ(LadeDatensatz(dir.file(name + ".INP")), 0);
    }
};

// Before, 9 required hooks were unset after the reset (the dialogs of the check manager, the
// load-structure editor, the reinforcement choice, the column base's factor table) and the
// calculation's steps were gone: the list said "Für die Stahlbetonbemessung liegen keine
// Bemessungslasten vor" in 3,758 bytes, and StartCalc returned 0.
TEST_F(NachDemZuruecksetzen, NoHookIsUnsetAndTheExampleListsItsChecks) {
    std::string offen;
    for (const std::string& n : talp::unsetHooks()) offen += n + "\n";
    EXPECT_TRUE(offen.empty()) << offen;
    const std::string text = liste();
    EXPECT_EQ(text.find("keine Bemessungslasten"), std::string::npos);
    EXPECT_NE(text.find("Durchstanznachweis"), std::string::npos);
    EXPECT_NE(text.find("Grundbruch"), std::string::npos);
}

// A hook a test sets outside the start-up wiring goes back to the start-up value at the reset.
TEST_F(NachDemZuruecksetzen, AStandInGoesBackToTheWiringAtTheNextReset) {
    SetTalpSchritt(SCHRITT_DURCHSTANZEN, nullptr);
    talp::resetAllModuleState();
    EXPECT_TRUE(talp::unsetHooks().empty());
    Set_CurOb_Privat_Datapath(dir.str().c_str());
    SetComponentPath(dir.file(name).c_str());
    Set_CurOb_Basicname(name.c_str());
    SetDatensatzLesenErlaubt(1);
    ASSERT_EQ(LadeDatensatz(dir.file(name + ".INP")), 0);
    EXPECT_NE(liste().find("Durchstanznachweis"), std::string::npos);
}

}  // namespace
