// A test fixture that calculates an example component as the program does in a run with a screen
// whose sheets are answered by script: the component is copied into the test's folder with the
// check definitions and the profile table, loaded, and calculated to its list.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "listensatz/zavrender.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "steel/profilgen.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace talp::test {

class BeispielLauf : public talp::test::ScriptedPlatform {
protected:
    // The example folder and its component.
    virtual std::pair<std::string, std::string> beispiel() const { return {"einzelfundament-stuetze", "POS1"}; }

    void SetUp() override {
        const auto [ordner, pos] = beispiel();
        name = pos;
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgVerwerfen);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        std::filesystem::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        std::filesystem::copy_file(talp::test::sourceDir() / "examples" / ordner / (pos + ".INP"),
                                   dir.file(pos + ".INP"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file(pos).c_str());
        Set_CurOb_Basicname(pos.c_str());
        SetDatensatzLesenErlaubt(1);
        TalpStartEinrichten();
        ASSERT_EQ(LadeDatensatz(dir.file(pos + ".INP")), 0);
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }

    // Calculates the component as it stands (the reinforcement choice between the passes takes
    // the bars as proposed) and returns the text of its list.
    std::string liste() {
        TalpProgramm().Veraltet = 1;
        scripted::pushSheetResult(200);
        EXPECT_EQ(StartCalc(0), 0);
        std::vector<std::string> schaden;
        const std::string text = zavrender::textOf(dir.file(name + ".ZAV"), &schaden);
        EXPECT_TRUE(schaden.empty());
        return text;
    }

    talp::test::TempDir dir;
    std::string name;
};

}  // namespace talp::test
