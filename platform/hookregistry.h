// One registry of the hooks that a lower layer offers to be set by a higher one.
//
// A folder reaches upwards only through a hook (a function pointer or a record of them) that the
// program sets at start-up.  Every file that declares such a hook registers it here, beside its
// setter, with the question whether it is set:
//     TALP_HOOK(Laststruktur, "Set_Laststruktur_Quelle", [] { return gQuelle != nullptr; })
// A hook that the program may leave unset (a sheet sets it while it is open, or nothing of this
// program needs it) is registered with TALP_HOOK_OPTIONAL and the reason.  A test starts the
// program's wiring and asserts that every hook that is not optional is set, so that a new hook
// that nobody sets is found.
//
// As with the reset registry, registration runs from a static initialiser of the file that holds
// the hook; a file the linker does not take has no hook in the program.
#pragma once

#include <string>
#include <vector>

namespace talp {

using HookIsSetFn = bool (*)();

struct HookEntry {
    std::string layer;
    std::string name;
    HookIsSetFn isSet = nullptr;
    bool optional = false;
    std::string reason;  // why an optional hook may stay unset
};

// Registers a hook under its setter's name; a name already registered is not added again.
// Always returns true, so that it can initialise a static.
bool registerHook(const char* layer, const char* name, HookIsSetFn isSet, bool optional, const char* reason);

// The registered hooks, sorted by layer and name.
std::vector<HookEntry> registeredHooks();
// The names of the hooks that must be set and are not.
std::vector<std::string> unsetHooks();

// The program's start-up wiring runs while a StartupWiring lives: what a setter sets then is its
// hook's start-up value, which the reset of the hook's module puts back, so that
// resetAllModuleState() keeps the wiring.  A hook set outside of it (a test's stand-in) goes back
// to its start-up value (or to none) at the next reset.
class StartupWiring {
public:
    StartupWiring();
    ~StartupWiring();
    StartupWiring(const StartupWiring&) = delete;
    StartupWiring& operator=(const StartupWiring&) = delete;
};
// Whether a start-up wiring is running.
bool inStartupWiring();

// Sets a hook and, during the start-up wiring, its start-up value beside it.
template <class T>
void setHook(T& hook, T& startValue, const T& value) {
    hook = value;
    if (inStartupWiring()) startValue = value;
}

}  // namespace talp

#define TALP_HOOK_CAT2(a, b) a##b
#define TALP_HOOK_CAT(a, b) TALP_HOOK_CAT2(a, b)

// At namespace scope of the file that holds the hook; the last argument is a function without
// arguments that tells whether the hook is set (a lambda without captures will do).
#define TALP_HOOK(layer, name, ...)                                                                                   \
    namespace {                                                                                                       \
    [[maybe_unused]] const bool TALP_HOOK_CAT(talpHookRegistered_,                                                    \
                                              __LINE__) = ::talp::registerHook(#layer, name, __VA_ARGS__, false, ""); \
    }
#define TALP_HOOK_OPTIONAL(layer, name, reason, ...)                                                                   \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool TALP_HOOK_CAT(talpHookRegistered_, __LINE__) = ::talp::registerHook(#layer, name,      \
                                                                                                    __VA_ARGS__, true, \
                                                                                                    reason);           \
    }
