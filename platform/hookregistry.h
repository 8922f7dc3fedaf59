// One registry of the hooks that a lower layer offers to be set by a higher one, and of the seams
// that are no such hooks.
//
// A folder reaches upwards only through a hook (a function pointer or a record of them) that the
// program's start-up wiring sets.  Every file that declares such a hook registers it here, beside
// its setter, with the question whether it is set:
//     TALP_HOOK(Laststruktur, "Set_Laststruktur_Quelle", [] { return gQuelle != nullptr; })
// A setter that the start-up wiring does not set is no hook but a seam, registered as what it is,
// with the reason:
//     TALP_SEAM             the program sets it outside the wiring (the main function, a sheet)
//     TALP_TEST_SEAM        only tests set it (a stand-in in place of the library's own)
//     TALP_SEAM_NO_CALLER   the design of the library offers it, but nothing in this program
//                           sets it (the library's own behaviour holds)
// A test starts the program's wiring and asserts that every hook is set, so that a new hook that
// nobody sets is found; the check of the tree (tests/checks/haken.py) asserts that each kind is
// what its callers say: a hook and a seam of the program have a caller in the program, a test
// seam has callers in tests only, a seam without caller has none.
//
// As with the reset registry, registration runs from a static initialiser of the file that holds
// the hook; a file the linker does not take has no hook in the program.
#pragma once

#include <string>
#include <vector>

namespace talp {

using HookIsSetFn = bool (*)();

enum class HookKind {
    hook,          // the start-up wiring sets it
    seam,          // the program sets it outside the wiring
    testSeam,      // only tests set it
    seamNoCaller,  // nothing in this program sets it
};

struct HookEntry {
    std::string layer;
    std::string name;
    HookIsSetFn isSet = nullptr;
    bool optional = false;  // a seam: the start-up wiring leaves it unset
    std::string reason;     // why the start-up wiring leaves a seam unset
    HookKind kind = HookKind::hook;
};

// Registers a hook or a seam under its setter's name; a name already registered is not added
// again.  Always returns true, so that it can initialise a static.
bool registerHook(const char* layer, const char* name, HookIsSetFn isSet, HookKind kind, const char* reason);

// The registered hooks, sorted by layer and name.
std::vector<HookEntry> registeredHooks();
// The names of the hooks (not the seams) that are not set.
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
#define TALP_HOOK_REGISTER(layer, name, kind, reason, ...)                                                      \
    namespace {                                                                                                 \
    [[maybe_unused]] const bool TALP_HOOK_CAT(talpHookRegistered_,                                              \
                                              __LINE__) = ::talp::registerHook(#layer, name, __VA_ARGS__,       \
                                                                               ::talp::HookKind::kind, reason); \
    }
#define TALP_HOOK(layer, name, ...) TALP_HOOK_REGISTER(layer, name, hook, "", __VA_ARGS__)
#define TALP_SEAM(layer, name, reason, ...) TALP_HOOK_REGISTER(layer, name, seam, reason, __VA_ARGS__)
#define TALP_TEST_SEAM(layer, name, reason, ...) TALP_HOOK_REGISTER(layer, name, testSeam, reason, __VA_ARGS__)
#define TALP_SEAM_NO_CALLER(layer, name, reason, ...) TALP_HOOK_REGISTER(layer, name, seamNoCaller, reason, __VA_ARGS__)
