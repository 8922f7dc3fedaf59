// Batch tool of the input file: read, write, round-trip, and the shipped data sets.
//
//   talp-io read FILE              reads the file and prints a short summary
//   talp-io write FILE             writes the default input
//   talp-io roundtrip IN OUT       reads IN and saves it as OUT; tells whether the bytes are equal
//   talp-io ship ROOT              writes foundation/exec/7Q-TALP/TALP.INP, examples/ and data/PROFIL
//                                  below ROOT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/cp850.h"
#include "lastmodell/loadcase.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "steel/profilgen.h"

namespace {

std::string bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int usage() {
    std::fputs("talp-io read FILE | write FILE | roundtrip IN OUT | ship ROOT\n", stderr);
    return 2;
}

int save(const std::string& path) {
    if (SpeichereDatensatz(path) != 0) {
        std::fprintf(stderr, "talp-io: %s not written\n", path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string cmd = argv[1];
    InitDatensatz();
    SetDatensatzLesenErlaubt(1);
    SetDatensatzSchreibenErlaubt(1);
    if (cmd == "read") {
        if (LadeDatensatz(argv[2]) != 0) {
            std::fprintf(stderr, "talp-io: %s not readable (%s)\n", argv[2],
                         cp850::toUtf8(DatensatzLesefehler()).c_str());
            return 1;
        }
        const TALP_DATEN& t = Talp();
        std::printf("Fundamenttyp %d, Stuetzenanschluss %d, Platte %.3f x %.3f x %.3f m, %d Lastfaelle\n",
                    t.Param.Fundamenttyp, t.Param.Stuetzenanschluss, t.Platte.PlatteBx, t.Platte.PlatteBy,
                    t.Platte.PlatteH, AnzahlLastfaelle());
        return 0;
    }
    if (cmd == "write") {
        SetzeStandardeingabe();
        return save(argv[2]);
    }
    if (cmd == "roundtrip" && argc >= 4) {
        if (LadeDatensatz(argv[2]) != 0) return 1;
        if (save(argv[3]) != 0) return 1;
        const bool same = bytes(argv[2]) == bytes(argv[3]);
        std::printf("%s\n", same ? "identisch" : "verschieden");
        return same ? 0 : 1;
    }
    if (cmd == "ship") {
        const std::filesystem::path root = argv[2];
        std::filesystem::create_directories(root / "foundation/exec/7Q-TALP");
        SetzeStandardeingabe();
        if (save((root / "foundation/exec/7Q-TALP/TALP.INP").string()) != 0) return 1;
        for (const BEISPIEL& b : Beispiele()) {
            std::filesystem::create_directories(root / "examples" / b.ordner);
            b.setzen();
            if (save((root / "examples" / b.ordner / b.datei).string()) != 0) return 1;
        }
        // The profile file of the standard steel sections, which the column base reads from DATA.
        std::filesystem::create_directories(root / "data");
        return Schreib_PROFIL_Datei((root / "data/PROFIL").string(), PROFIL_Standardsaetze()) ? 0 : 1;
    }
    return usage();
}
