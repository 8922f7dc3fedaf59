// Tests of the module-state resets: every reset runs once in layer and name order, the platform layer is
// reset, and the test fixtures reset before and after a test and around a script run.
#include "platform/modulereset.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/layer.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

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

// The tests' shared fixture: before the test and again at its end the registry's resets run
// (here "test/high" and the platform layer), then the fixture's own.
class FrischerTest : public talp::test::FreshState {
protected:
    FrischerTest() { calls().clear(); }
    void alsoReset() override { calls().push_back("also"); }
};

TEST_F(FrischerTest, ResetsTheRegistryThenItsOwnBeforeAndAfterTheTest) {
    for (int lauf : {0, 1}) {
        SCOPED_TRACE(lauf == 0 ? "before the test" : "at its end");
        ASSERT_FALSE(calls().empty());
        EXPECT_EQ(calls().back(), "also");
        EXPECT_EQ(std::count(calls().begin(), calls().end(), "also"), 1);
        EXPECT_EQ(std::count(calls().begin(), calls().end(), "high"), 1);
        calls().clear();
        const int leer = layer::rawPixel(5, 5);
        layer::setRawPixel(5, 5, leer == 3 ? 4 : 3);
        TearDown();  // as the test's end does
        EXPECT_EQ(layer::rawPixel(5, 5), leer);
    }
}

// The scripted fixture is one: its own resets run once the run's folders are in the environment.
class FrischesSkript : public talp::test::ScriptedPlatform {
protected:
    void alsoReset() override {
        const char* d = std::getenv("DATA");
        dataBeimReset = d ? d : "";
    }
    std::string dataBeimReset;
};

TEST_F(FrischesSkript, ResetsWithTheFoldersOfTheRunInPlace) {
    EXPECT_FALSE(dataBeimReset.empty());
    EXPECT_EQ(dataBeimReset, dataDir());
}

}  // namespace
