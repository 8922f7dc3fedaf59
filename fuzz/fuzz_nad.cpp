// A national-annex file from elsewhere.
#include "fuzz/eingabe.h"
#include "nad/inad.h"
#include "nad/inadfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = fuzz::alsStream(data, size);
    if (!f) return 0;
    NAD nad;
    Lies_NADDatei(f, &nad);
    std::fclose(f);
    return 0;
}
