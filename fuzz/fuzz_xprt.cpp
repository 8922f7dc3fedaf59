// The exchange file "XPRT.TMP" that the cross-section program 7Q-MIRL leaves: the section it
// holds taken into an imported-section node, and the node's lines read back.
#include <string>

#include "base/ibauteil.h"
#include "fuzz/eingabe.h"
#include "platform/modulereset.h"
#include "steel/mirl.h"
#include "steel/qimport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The component stands at the scratch path; its exchange file is made anew for each input.
    SetComponentPath(fuzz::scratchPfad().c_str());
    const std::string xprt = XPRT_Dateiname();
    if (std::FILE* f = std::fopen(xprt.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    if (QImport* q = Make_QImport()) {
        Fill_QImport(q);
        for (const char* wort : {"NODES", "LINES", "POLYS"}) {
            int anzahl = 0;
            if (Find_QImport_Keyword(q, wort, &anzahl))
                for (int i = 0; i < anzahl && Next_QImport_Line(); ++i) {
                }
        }
        Free_QImport(q);
    }
    std::remove(xprt.c_str());
    talp::resetAllModuleState();
    return 0;
}
