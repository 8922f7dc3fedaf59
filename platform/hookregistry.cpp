// The registry of upward hooks: registration with the question whether a hook is set, and the list of
// hooks still unset.
#include "platform/hookregistry.h"

#include <algorithm>
#include <tuple>

namespace talp {

namespace {

// A function-local static is built at the first call, so static initialisers in other files can
// register hooks whatever order the files are initialised in.
std::vector<HookEntry>& registry() {
    static std::vector<HookEntry> entries;
    return entries;
}

// A depth rather than a flag: with two nested StartupWiring objects it goes 1, 2, 1, 0, and the
// wiring ends only with the outer one.
int& wiringDepth() {
    static int depth = 0;
    return depth;
}

}  // namespace

bool registerHook(const char* layer, const char* name, HookIsSetFn isSet, HookKind kind, const char* reason) {
    std::vector<HookEntry>& entries = registry();
    // The name alone decides: the same name under another layer is dropped too, and the first
    // entry keeps its isSet.
    const bool known =
        std::any_of(entries.begin(), entries.end(), [name](const HookEntry& e) { return e.name == name; });
    if (!known && name && isSet)
        entries.push_back({layer ? layer : "", name, isSet, kind != HookKind::hook, reason ? reason : "", kind});
    return true;
}

std::vector<HookEntry> registeredHooks() {
    // Sorts a copy, so the registry keeps its registration order.
    std::vector<HookEntry> entries = registry();
    std::sort(entries.begin(), entries.end(), [](const HookEntry& a, const HookEntry& b) {
        return std::tie(a.layer, a.name) < std::tie(b.layer, b.name);
    });
    return entries;
}

// Asks each hook's isSet anew at every call.
std::vector<std::string> unsetHooks() {
    std::vector<std::string> names;
    for (const HookEntry& e : registeredHooks())
        if (!e.optional && !e.isSet()) names.push_back(e.layer + ": " + e.name);
    return names;
}

StartupWiring::StartupWiring() { ++wiringDepth(); }
StartupWiring::~StartupWiring() { --wiringDepth(); }
bool inStartupWiring() { return wiringDepth() > 0; }

}  // namespace talp
