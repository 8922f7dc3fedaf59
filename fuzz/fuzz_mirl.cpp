// The section file "MIRL.EIN" of the imported cross-sections, as the section analysis reads an
// imported section (kind 99) from it.
#include "fuzz/eingabe.h"
#include "platform/modulereset.h"
#include "steel/quwerte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = fuzz::alsStream(data, size);
    if (!f) return 0;
    Querschnitt_Anfrage anfrage;
    anfrage.art = 99;
    Calc_Profil_Querschnittswerte(nullptr, &anfrage, "#Q000001", nullptr, 0, f, nullptr);
    std::fclose(f);
    talp::resetAllModuleState();
    return 0;
}
