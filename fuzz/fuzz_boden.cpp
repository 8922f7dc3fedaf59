// A typed-field data file holding a soil profile: the typed-field reader and the soil sections.
#include "base/iversdat.h"
#include "boden/boden.h"
#include "fuzz/eingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
