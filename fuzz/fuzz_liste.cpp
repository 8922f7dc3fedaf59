// A list file from elsewhere through the list reader and its text rendering, read from memory as
// its file would be (its side lists are looked for beside the scratch path, where there are none).
#include <string_view>

#include "fuzz/eingabe.h"
#include "listensatz/zavrender.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> schaeden;
    (void)zavrender::textOfBytes(std::string_view(reinterpret_cast<const char*>(data), size), fuzz::scratchPfad(),
                                 &schaeden);
    return 0;
}
