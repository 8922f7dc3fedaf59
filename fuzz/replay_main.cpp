// Replays the seeds and reproducers of a fuzz harness in the ordinary build: every file named on
// the command line, or found below a folder named there, is one input.  Used by ctest, so every
// harness runs on the tree's own files in every build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/eingabe.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        const fs::path p = argv[i];
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            for (const auto& e : fs::recursive_directory_iterator(p, ec))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else if (fs::is_regular_file(p, ec)) {
            dateien.push_back(p);
        } else {
            std::fprintf(stderr, "%s: no file or folder\n", argv[i]);
            return 2;
        }
    }
    for (const fs::path& p : dateien) {
        std::ifstream in(p, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs replayed\n", dateien.size());
    return dateien.empty() ? 1 : 0;
}
