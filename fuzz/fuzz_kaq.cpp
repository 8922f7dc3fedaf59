// A file of imported cross-sections (.KAQ) from elsewhere.
#include <string>

#include "base/ibauteil.h"
#include "fuzz/eingabe.h"
#include "steel/qimport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The component stands at the scratch path; its import file is made anew for each input.
    SetComponentPath(fuzz::scratchPfad().c_str());
    const std::string kaq = KAQ_Dateiname(-1);
    if (std::FILE* f = std::fopen(kaq.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    Read_QImports(-1);
    Free_All_QImports();
    std::remove(kaq.c_str());
    return 0;
}
