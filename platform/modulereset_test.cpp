#include "platform/modulereset.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/brovwin.h"
#include "platform/scripted.h"

namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

void resetHigh() { calls().push_back("high"); }
void resetLowB() { calls().push_back("lowB"); }
void resetLowA() { calls().push_back("lowA"); }

// Registered from a static initialiser, as the modules of the tree do.
TALP_MODULE_RESET(Foundation, "test/high", resetHigh)

TEST(ModuleReset, RunsEveryResetOnceHighestLayerFirstThenByName) {
    talp::registerModuleReset(talp::ResetLayer::Base, "test/lowB", resetLowB);
    talp::registerModuleReset(talp::ResetLayer::Base, "test/lowA", resetLowA);
    talp::registerModuleReset(talp::ResetLayer::Base, "test/lowA", resetLowB);  // known name: kept once
    calls().clear();
    talp::resetAllModuleState();
    EXPECT_EQ(calls(), (std::vector<std::string>{"high", "lowA", "lowB"}));

    const std::vector<std::string> names = talp::registeredModuleResets();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "test/high");
    EXPECT_EQ(names.back().rfind("platform", 0), 0u);  // the layer is reset last
    EXPECT_EQ(std::count(names.begin(), names.end(), "platform"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "test/lowA"), 1);
}

TEST(ModuleReset, ResetsThePlatformLayer) {
    scripted::reset();
    Quick_ZAV_View("bauteil", "liste.zav");
    ASSERT_EQ(scripted::viewerCalls().size(), 1u);
    talp::resetAllModuleState();
    EXPECT_TRUE(scripted::viewerCalls().empty());
}

}  // namespace
