// One registry of the resets of all module state of the program.
//
// Every file that keeps module state (one place per module, single-threaded) registers the reset
// function of that state here, with the layer its folder belongs to.  resetAllModuleState() then
// puts the whole program back to its state after start-up: the test fixtures call it before each
// test.  The program calculates one component per process and does not call it.
//
// Registration happens from a static initialiser in the file that holds the state
// (TALP_MODULE_RESET below).  The folders are static libraries, and the linker takes a file of a
// library only when something refers to it; a file that is not taken has no state in the program
// either, so every state that exists in a program is registered before main() runs.  The registry
// itself is built on first use, so the order in which the initialisers of different files run does
// not matter.
//
// The per-module reset functions stay: callers that reset one module call them directly.
#pragma once

#include <string>
#include <vector>

namespace talp {

// The libraries of the tree, each a layer of its own, in an order in which every library stands
// after all it links (the levels of docs/architecture.md, lowest first; within a level by name).
// Resets run from the last down to the platform layer, so a module's reset may still use the
// libraries below it.  A file registers its state under its own library; the test
// check.reset_order holds this list to the libraries and links of the CMake files.
enum class ResetLayer {
    Platform,
    Base,
    Listensatz,
    Lastmodell,
    Masque,
    Werkstoffe,
    Dialog,
    Nad,
    Report,
    Boden,
    Material,
    Nachweisverw,
    Steel,
    Concrete,
    Fempl,
    Laststruktur,
    Durchst,
    Lastaustausch,
    Stuetzenfuss,
    FoundationModell,
    FoundationListe,
    FoundationRechnung,
    FoundationBlaetter,
    FoundationShell,
    Foundation,
};

using ModuleResetFn = void (*)();

// Registers the reset of one module state under its name ("folder/file", a string that lives as long
// as the program, such as a literal).  A name that is already registered keeps its first reset.
// Always returns true, so that it can initialise a static.
bool registerModuleReset(ResetLayer layer, const char* name, ModuleResetFn reset);

// Resets every registered module state: highest layer first, within a layer by name.
void resetAllModuleState();

// The registered names in the order resetAllModuleState() runs them.
std::vector<std::string> registeredModuleResets();

}  // namespace talp

#define TALP_MODULE_RESET_CAT2(a, b) a##b
#define TALP_MODULE_RESET_CAT(a, b) TALP_MODULE_RESET_CAT2(a, b)

// Registers the reset of the state of this file, at namespace scope of the file that holds it:
//     TALP_MODULE_RESET(Boden, "boden/erddruck", Erdd_Reset)
// The last argument is a function without arguments (a lambda without captures will do).
#define TALP_MODULE_RESET(layer, name, ...)                                                   \
    namespace {                                                                               \
    [[maybe_unused]] const bool TALP_MODULE_RESET_CAT(talpModuleResetRegistered_, __LINE__) = \
        ::talp::registerModuleReset(::talp::ResetLayer::layer, name, __VA_ARGS__);            \
    }
