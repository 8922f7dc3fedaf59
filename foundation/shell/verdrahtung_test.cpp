// The start-up wiring, run in a fresh process: no hook of a lower layer is left unset, and the
// hooks of the list and the column base are registered.
#include "foundation/shell/verdrahtung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/hookregistry.h"

namespace {

// The program's wiring as `talp` runs it at start-up leaves no hook of a lower layer unset: each
// layer registers its hooks where it declares them, so that a new hook nobody sets fails here.
// The check runs in a fresh process of this test program, so that no other test has set a hook.
void startUndPruefen() {
    TalpStartEinrichten();
    const auto offen = talp::unsetHooks();
    for (const std::string& n : offen) std::fprintf(stderr, "nicht gesetzt: %s\n", n.c_str());
    std::exit(offen.empty() && !talp::registeredHooks().empty() ? 0 : 1);
}

TEST(ProgrammVerdrahtung, EveryHookOfTheLowerLayersIsSetAtStartUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(startUndPruefen(), ::testing::ExitedWithCode(0), "");
}

// The hooks this test relies on are registered at all (a registry that lost them would pass).
TEST(ProgrammVerdrahtung, TheHooksOfTheListAndTheColumnBaseAreRegistered) {
    bool quelle = false, faktor = false;
    for (const talp::HookEntry& e : talp::registeredHooks()) {
        quelle = quelle || e.name == "Set_Laststruktur_Quelle";
        faktor = faktor || e.name == "SetFussPlatteFaktorTabelle";
        if (e.optional) {
            EXPECT_FALSE(e.reason.empty()) << e.name;
        }
    }
    EXPECT_TRUE(quelle);
    EXPECT_TRUE(faktor);
}

}  // namespace
