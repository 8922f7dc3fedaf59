// The file of one national annex: its path, its writer and reader, saving and loading, and the keyword
// search inside larger files.
#include "nad/inadfile.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/idatei.h"
#include "base/ilesen.h"
#include "dialog/ienv.h"
#include "nad/inad.h"
#include "nad/nadtext.h"
#include "platform/laufkonfig.h"

namespace {

std::string envPath(const std::optional<std::string>& v, const std::string& rest) {
    if (!v) return {};
    return *v + rest;
}

}  // namespace

std::string NADBenutzerDatei(int n) {
    return envPath(talp::laufKonfiguration().kolt, "/NADS/" + std::to_string(n) + ".NAD");
}

std::string NADStandardDatei(const char* name) {
    return envPath(talp::laufKonfiguration().data, std::string("/NAD/") + (name ? name : "") + ".NAD");
}

int SucheSchluesselwortVersion(std::FILE* f, const char* keyword, const char* stop, int* version) {
    if (!f || !keyword) return 0;
    const long start = std::ftell(f);
    const size_t keyLen = std::strlen(keyword);
    const size_t stopLen = stop ? std::strlen(stop) : 0;
    std::string line;
    int c = 0;
    while (c != EOF) {
        line.clear();
        while ((c = std::fgetc(f)) != EOF && c != '\n') line += static_cast<char>(c);
        if (line.empty() && c == EOF) break;
        if (line.compare(0, keyLen, keyword) == 0) {
            if (version) {
                const char* p = line.c_str() + keyLen;
                char* end = nullptr;
                const long v = std::strtol(p, &end, 10);
                if (end != p) *version = static_cast<int>(v);
            }
            return 1;
        }
        if (stopLen && line.compare(0, stopLen, stop) == 0) {
            std::fseek(f, start, SEEK_SET);
            return 2;
        }
    }
    std::clearerr(f);
    std::fseek(f, start, SEEK_SET);
    return 0;
}

void Schreib_NADDatei(std::FILE* f, const NAD* nad) {
    if (!f || !nad) return;
    std::fprintf(f, "NAD/Version 1\n\n");
    std::fprintf(f, " %d ", nad->Flagge);
    WriteQuotedString(f, nad->Name);
    std::fprintf(f, " %d\n", nad->Modus);
    std::fprintf(f, "\n\n#EC0\n");
    Schreib_NAD_EC0(f, &nad->EC0);
    std::fprintf(f, "\n\n#EC2\n");
    Schreib_NAD_EC2(f, &nad->EC2);
    std::fprintf(f, "\n\n#EC3\n");
    Schreib_NAD_EC3(f, &nad->EC3);
    std::fprintf(f, "\n\n#EC5\n");
    Schreib_NAD_EC5(f, &nad->EC5);
}

int Lies_NADDatei(std::FILE* f, NAD* nad) {
    if (!f || !nad) return 0;
    std::rewind(f);
    int version = 0;
    if (std::fscanf(f, "NAD/Version %d", &version) != 1) return 0;
    int flag = 0, mode = 0;
    std::string name;
    if (nadtext::Ganzzahl(f, flag)) nad->Flagge = flag;
    ReadQuotedString(f, &name);
    SetzeNADName(nad, name.c_str());
    if (nadtext::Ganzzahl(f, mode)) nad->Modus = mode;
    // The blocks may stand in any order; a missing block leaves its set as it was.  A block that
    // is there but ends early (a cut file) makes the whole file unreadable.
    if (Env_FindKeyLine("#EC0", f, nullptr) && Lies_NAD_EC0(f, &nad->EC0, 1) == 1) return 0;
    if (Env_FindKeyLine("#EC2", f, nullptr) && Lies_NAD_EC2(f, &nad->EC2) < 0) return 0;
    if (Env_FindKeyLine("#EC3", f, nullptr) && Lies_NAD_EC3(f, &nad->EC3, 1) == 1) return 0;
    if (Env_FindKeyLine("#EC5", f, nullptr) && Lies_NAD_EC5(f, &nad->EC5, 1) == 1) return 0;
    return 1;
}

// 0 when the file was written (or removed); a missing user folder or a file that cannot be
// created gives 1 like a failed removal or close, never the 0 of success.
int Speichere_NAD(int n, const NAD* nad) {
    const std::string path = NADBenutzerDatei(n);
    if (path.empty()) return 1;
    if (!nad) return std::remove(path.c_str()) == 0 ? 0 : 1;
    SichereDatei datei(path);
    if (!datei.datei()) return 1;
    Schreib_NADDatei(datei.datei(), nad);
    return datei.Abschliessen();
}

int Lade_NAD(int n, const char* name, NAD* nad) {
    if (!nad) return 0;
    const std::string path = n > 0 ? NADBenutzerDatei(n) : NADStandardDatei(name);
    if (path.empty()) return 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    if (!Lies_NADDatei(f, nad)) {
        std::fclose(f);
        return 0;
    }
    nad->Benutzer = n > 0 ? 1 : 0;
    Lade_EC1_Werte(n > 0 ? n : 0, nad->Name, &nad->EC1);
    SetModus_NAD_EC1(&nad->EC1, nad->Modus);
    SetModus_NAD_EC2(&nad->EC2, nad->Modus);
    SetModus_NAD_EC3(&nad->EC3, nad->Modus);
    SetModus_NAD_EC5(&nad->EC5, nad->Modus);
    std::fclose(f);
    return 1;
}
