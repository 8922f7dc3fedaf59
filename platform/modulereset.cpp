// The registry of module-state resets and the reset of the whole program, highest layer first.
#include "platform/modulereset.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "platform/scripted.h"

namespace talp {

namespace {

// The name is the caller's string, kept as it is (names are literals that live as long as the
// program): a registration from a static initialiser then neither copies nor compares anything.
struct Entry {
    ResetLayer layer;
    std::string_view name;
    ModuleResetFn reset;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        e.reserve(256);  // the program's modules, without growing the registry at start-up
        return e;
    }();
    return entries;
}

// Highest layer first, then by name, so the order does not depend on the order of initialisation.
// A name registered more than once counts with its first registration.
std::vector<Entry> ordered() {
    std::vector<Entry> entries = registry();
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    entries.erase(
        std::unique(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name == b.name; }),
        entries.end());
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return std::tie(b.layer, a.name) < std::tie(a.layer, b.name); });
    return entries;
}

}  // namespace

// The platform layer (screen, events, sheets, messages, clock, environment values, ...) is reset
// as one, by scripted::reset(); it is registered here, so that it takes part in every program that
// uses the registry.
TALP_MODULE_RESET(Platform, "platform", scripted::reset)

bool registerModuleReset(ResetLayer layer, const char* name, ModuleResetFn reset) {
    if (name && reset) registry().push_back({layer, name, reset});
    return true;
}

void resetAllModuleState() {
    for (const Entry& e : ordered()) e.reset();
}

std::vector<std::string> registeredModuleResets() {
    std::vector<std::string> names;
    for (const Entry& e : ordered()) names.emplace_back(e.name);
    return names;
}

}  // namespace talp
