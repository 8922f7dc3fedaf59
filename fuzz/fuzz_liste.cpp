// A list file from elsewhere through the list reader and its text rendering.
#include "fuzz/eingabe.h"
#include "platform/zavrender.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> schaeden;
    (void)zavrender::textOf(fuzz::alsDatei(data, size), &schaeden);
    return 0;
}
