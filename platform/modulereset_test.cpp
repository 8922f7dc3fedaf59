#include "platform/modulereset.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/layer.h"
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
    const int leer = layer::rawPixel(5, 5);
    layer::setRawPixel(5, 5, leer == 3 ? 4 : 3);
    talp::resetAllModuleState();
    EXPECT_EQ(layer::rawPixel(5, 5), leer);  // the screen is cleared
}

}  // namespace
