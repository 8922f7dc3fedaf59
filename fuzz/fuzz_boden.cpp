// A typed-field data file holding a soil profile: the typed-field reader and the soil sections.
#include "base/ingo.h"
#include "base/iversdat.h"
#include "boden/boden.h"
#include "fuzz/eingabe.h"

namespace {
void still(int, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A newer data version is refused with a message box, a newer structure version with a line
    // on the console: both are the expected answer to most inputs, so the harness silences them.
    fuzz::ohneKonsole();
    SetBasisMeldung(still);
    std::FILE* f = fuzz::alsStream(data, size);
    if (!f) return 0;
    if (LiesDatenversion(f, 7.7) == 0) {
        BODEN_PROFIL p;
        InitBODEN_PROFIL(&p);
        LiesBODEN_PROFIL(1, &p);
    }
    std::fclose(f);
    ResetDatenDatei();
    ResetBodenState();
    return 0;
}
