// Renders a ZAV list file as a PDF report, as PNG pages or as plain UTF-8 text.
//
//   zavrender LIST.ZAV --pdf OUT.pdf
//   zavrender LIST.ZAV --png PREFIX [--dpi N]      writes PREFIX-1.png, PREFIX-2.png, ...
//   zavrender LIST.ZAV --text OUT.txt              ("-" writes to standard output)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/zavrender.h"

namespace {

int usage(const char* prog) {
    std::fprintf(stderr, "usage: %s LIST.ZAV (--pdf OUT.pdf | --png PREFIX [--dpi N] | --text OUT.txt|-)\n",
                 prog);
    return 2;
}

int report(const zavrender::Result& r) {
    for (const std::string& d : r.damage) std::fprintf(stderr, "Listenfehler: %s\n", d.c_str());
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", r.error.c_str());
        return 1;
    }
    for (const std::string& f : r.files) std::printf("%s\n", f.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage(argv[0]);
    const std::string list = argv[1], mode = argv[2], out = argv[3];
    double dpi = 100;
    if (argc >= 6 && std::strcmp(argv[4], "--dpi") == 0) dpi = std::atof(argv[5]);
    if (mode == "--pdf") return report(zavrender::toPdf(list, out));
    if (mode == "--png") return report(zavrender::toPng(list, out, dpi));
    if (mode == "--text") {
        if (out == "-") {
            std::vector<std::string> damage;
            const std::string t = zavrender::textOf(list, &damage);
            std::fwrite(t.data(), 1, t.size(), stdout);
            for (const std::string& d : damage) std::fprintf(stderr, "Listenfehler: %s\n", d.c_str());
            return 0;
        }
        return report(zavrender::toText(list, out));
    }
    return usage(argv[0]);
}
