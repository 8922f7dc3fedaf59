#include "fuzz/eingabe.h"

#include <cstdlib>
#include <filesystem>

namespace fuzz {

namespace {

// Never destroyed: the exit handler that removes the folder runs after the statics are gone.
const std::string& ordner() {
    static const std::string* pfad = [] {
        const char* tmp = std::getenv("TMPDIR");
        auto* muster = new std::string(std::string(tmp && *tmp ? tmp : "/tmp") + "/talp-fuzz-XXXXXX");
        if (!::mkdtemp(muster->data())) {
            *muster = tmp && *tmp ? tmp : "/tmp";
        } else {
            std::atexit([] {
                std::error_code ec;
                std::filesystem::remove_all(ordner(), ec);
            });
        }
        return muster;
    }();
    return *pfad;
}

const std::string& scratch() {
    static const std::string* pfad = new std::string(ordner() + "/eingabe");
    return *pfad;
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

void ohneKonsole() {
    static const bool einmal = [] {
        std::fflush(stdout);
        return std::freopen("/dev/null", "w", stdout) != nullptr;
    }();
    (void)einmal;
}

std::FILE* alsStream(const std::uint8_t* data, std::size_t size) {
    return std::fopen(alsDatei(data, size).c_str(), "rb");
}

}  // namespace fuzz
