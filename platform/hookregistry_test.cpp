// Test of the hook registry: an unset hook is reported until it is set, an optional one never.
#include "platform/hookregistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool gesetzt = false;

}  // namespace

TALP_HOOK(Platform, "test/gesetzt", [] { return gesetzt; })
TALP_HOOK_OPTIONAL(Platform, "test/frei", "a hook the test leaves unset", [] { return false; })
// A second registration under the same name is not added again.
TALP_HOOK(Platform, "test/gesetzt", [] { return false; })

namespace {

int anzahl(const char* name) {
    const auto h = talp::registeredHooks();
    return static_cast<int>(
        std::count_if(h.begin(), h.end(), [name](const talp::HookEntry& e) { return e.name == name; }));
}

bool offen(const char* name) {
    const auto o = talp::unsetHooks();
    return std::find(o.begin(), o.end(), std::string("Platform: ") + name) != o.end();
}

TEST(HookRegistry, AnUnsetHookIsReportedUntilItIsSetAndAnOptionalOneNever) {
    EXPECT_EQ(anzahl("test/gesetzt"), 1);
    EXPECT_EQ(anzahl("test/frei"), 1);
    gesetzt = false;
    EXPECT_TRUE(offen("test/gesetzt"));
    EXPECT_FALSE(offen("test/frei"));
    gesetzt = true;
    EXPECT_FALSE(offen("test/gesetzt"));
    gesetzt = false;
}

}  // namespace
