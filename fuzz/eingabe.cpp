#include "fuzz/eingabe.h"

#include <cstdlib>
#include <filesystem>

namespace fuzz {

namespace {

std::string& ordner() {
    static std::string pfad = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string muster = std::string(tmp && *tmp ? tmp : "/tmp") + "/talp-fuzz-XXXXXX";
        if (!::mkdtemp(muster.data())) muster = tmp && *tmp ? tmp : "/tmp";
        std::atexit([] {
            std::error_code ec;
            if (ordner().find("/talp-fuzz-") != std::string::npos) std::filesystem::remove_all(ordner(), ec);
        });
        return muster;
    }();
    return pfad;
}

std::string& scratch() {
    static std::string pfad = ordner() + "/eingabe";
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
