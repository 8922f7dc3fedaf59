#include "platform/modulereset.h"

#include <algorithm>
#include <tuple>

#include "platform/scripted.h"

namespace talp {

namespace {

struct Entry {
    ResetLayer layer;
    std::string name;
    ModuleResetFn reset;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

// Highest layer first, then by name, so the order does not depend on the order of initialisation.
std::vector<Entry> ordered() {
    std::vector<Entry> entries = registry();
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
    std::vector<Entry>& entries = registry();
    const bool known = std::any_of(entries.begin(), entries.end(), [name](const Entry& e) { return e.name == name; });
    if (!known && reset) entries.push_back({layer, name, reset});
    return true;
}

void resetAllModuleState() {
    for (const Entry& e : ordered()) e.reset();
}

std::vector<std::string> registeredModuleResets() {
    std::vector<std::string> names;
    for (const Entry& e : ordered()) names.push_back(e.name);
    return names;
}

}  // namespace talp
