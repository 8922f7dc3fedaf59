// An event script from elsewhere.
#include <string>

#include "fuzz/eingabe.h"
#include "platform/scripted.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fehler;
    scripted::loadScriptText(std::string(reinterpret_cast<const char*>(data), size), &fehler);
    scripted::reset();
    return 0;
}
