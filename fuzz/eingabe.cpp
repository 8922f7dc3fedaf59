// Helpers of the fuzz harnesses: the input of one run as a scratch file in a folder of its own or as
// a stream of a file in memory, and standard output sent to /dev/null.
#include "fuzz/eingabe.h"

#include <sys/mman.h>
#include <unistd.h>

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

// The file in memory behind every stream (-1 where memfd_create is not there).
int speicher() {
    static const int fd = ::memfd_create("talp-fuzz-eingabe", MFD_CLOEXEC);
    return fd;
}

bool allesSchreiben(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t weg = 0;
    while (weg < size) {
        const ssize_t n = ::pwrite(fd, data + weg, size - weg, static_cast<off_t>(weg));
        if (n <= 0) return false;
        weg += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

const std::string& scratchPfad() {
    static const std::string* pfad = new std::string(ordner() + "/eingabe");
    return *pfad;
}

const std::string& alsDatei(const std::uint8_t* data, std::size_t size) {
    const std::string& pfad = scratchPfad();
    std::remove(pfad.c_str());
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return pfad;
}

std::FILE* alsStream(const std::uint8_t* data, std::size_t size) {
    const int fd = speicher();
    if (fd < 0) return std::fopen(alsDatei(data, size).c_str(), "rb");
    if (::ftruncate(fd, 0) != 0 || !allesSchreiben(fd, data, size)) return nullptr;
    // The stream reads through a descriptor of its own, which shares the offset: from the start.
    const int kopie = ::dup(fd);
    if (kopie < 0) return nullptr;
    if (::lseek(kopie, 0, SEEK_SET) != 0) {
        ::close(kopie);
        return nullptr;
    }
    std::FILE* f = ::fdopen(kopie, "rb");
    if (!f) ::close(kopie);
    return f;
}

void ohneKonsole() {
    static const bool einmal = [] {
        std::fflush(stdout);
        return std::freopen("/dev/null", "w", stdout) != nullptr;
    }();
    (void)einmal;
}

}  // namespace fuzz
