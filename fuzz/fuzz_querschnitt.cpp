// The text form of a general cross-section: a section read from a stream from elsewhere, written
// and listed again.
#include "fuzz/eingabe.h"
#include "masque/btntext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = fuzz::alsStream(data, size);
    if (!f) return 0;
    BTN_Querschnitt* q = Lies_BTN_Querschnitt(f);
    std::fclose(f);
    if (!q) return 0;
    if (std::FILE* aus = std::tmpfile()) {
        Schreib_BTN_Querschnitt(aus, q);
        Liste_BTN_Querschnitt(aus, q);
        std::fclose(aus);
    }
    Destroy_BTN_Querschnitt(q);
    return 0;
}
