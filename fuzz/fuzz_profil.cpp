// The profile file PROFIL: the search of a designation in a file from elsewhere.
#include <string>

#include "fuzz/eingabe.h"
#include "steel/profil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const char* gesucht : {"HEB 200", "IPE 300", "RO 168.3x8", "L 100x10"}) {
        std::FILE* f = fuzz::alsStream(data, size);
        if (!f) return 0;
        std::string name = gesucht;
        float werte[35] = {};
        char typ[8] = {};
        Suche_PROFIL(name, f, 1 << 20, werte, typ);
        std::fclose(f);
    }
    return 0;
}
