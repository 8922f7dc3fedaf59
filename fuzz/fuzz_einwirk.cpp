// The action and load-case section of a component from elsewhere.
#include "lastmodell/loadcase.h"
#include "fuzz/eingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = fuzz::alsStream(data, size);
    if (!f) return 0;
    if (EinwirkungsGruppe* g = Lies_EinwirkungsGruppe(f)) Destroy_EinwirkungsGruppe(g);
    std::fclose(f);
    return 0;
}
