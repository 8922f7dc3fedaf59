// Test of the hook registry: an unset hook is reported until it is set, an optional one never.
#include "platform/hookregistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool gesetzt = false;

}  // namespace

TALP_HOOK(Platform, "test/gesetzt", [] { return gesetzt; })
TALP_TEST_SEAM(Platform, "test/frei", "a seam the test leaves unset", [] { return false; })
TALP_SEAM_NO_CALLER(Platform, "test/ohne", "nothing sets it", [] { return false; })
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

// The registry names each entry's kind: a hook, or a seam that the start-up wiring leaves unset
// (for tests, or one nothing of the program sets); only a hook counts as unset.
TEST(HookRegistry, TheRegistryNamesTheKindAndOnlyAHookCountsAsUnset) {
    struct Fall {
        const char* name;
        talp::HookKind art;
    };
    for (const Fall f : {Fall{"test/gesetzt", talp::HookKind::hook}, Fall{"test/frei", talp::HookKind::testSeam},
                         Fall{"test/ohne", talp::HookKind::seamNoCaller}}) {
        const auto h = talp::registeredHooks();
        const auto e = std::find_if(h.begin(), h.end(), [&](const talp::HookEntry& x) { return x.name == f.name; });
        ASSERT_NE(e, h.end()) << f.name;
        EXPECT_EQ(e->kind, f.art) << f.name;
        EXPECT_EQ(e->optional, f.art != talp::HookKind::hook) << f.name;
        EXPECT_EQ(offen(f.name), f.art == talp::HookKind::hook) << f.name;
    }
}

}  // namespace
