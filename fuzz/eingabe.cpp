#include "fuzz/eingabe.h"

#include <cstdlib>
#include <unistd.h>

namespace fuzz {

namespace {

std::string& scratch() {
    static std::string pfad = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string muster = std::string(tmp && *tmp ? tmp : "/tmp") + "/talp-fuzz-XXXXXX";
        const int fd = ::mkstemp(muster.data());
        if (fd >= 0) ::close(fd);
        std::atexit([] { ::unlink(scratch().c_str()); });
        return muster;
    }();
    return pfad;
}

}  // namespace

const std::string& alsDatei(const std::uint8_t* data, std::size_t size) {
    const std::string& pfad = scratch();
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return pfad;
}

std::FILE* alsStream(const std::uint8_t* data, std::size_t size) {
    return std::fopen(alsDatei(data, size).c_str(), "rb");
}

}  // namespace fuzz
