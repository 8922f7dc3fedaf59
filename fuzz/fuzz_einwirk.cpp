// The action and load-case section of a component from elsewhere.
#include "fuzz/eingabe.h"
#include "lastmodell/loadcase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = fuzz::alsStream(data, size);
    if (!f) return 0;
    if (EinwirkungsGruppe* g = Lies_EinwirkungsGruppe(f)) Destroy_EinwirkungsGruppe(g);
    std::fclose(f);
    return 0;
}
