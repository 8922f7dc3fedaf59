// Reader of the binary profile file: the record count, the search by name with its cache, and the values
// of a found or missing profile.
#include "steel/profil.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

namespace {

// Looks up steel profiles by name in a binary file of fixed-length records: 16 name bytes,
// little-endian floats from byte 16, four type bytes at 156. Lies_PROFIL_Werte first asks a cache
// of one profile, shared by all callers, and otherwise opens PROFIL in the DATA folder and lets
// Suche_PROFIL narrow down the record. A hit refills the cache, a miss leaves it empty. The search
// relies on records sorted by name, and Schreib_PROFIL_Satz writes the same layout, so reader and
// writer must change together.
struct ProfilCache {
    std::string name;
    int nummer = 0;
    float werte[PROFIL_Werte] = {};
    char typ[5] = {};
};

ProfilCache& Cache() {
    static ProfilCache cache;
    return cache;
}

// The DATA folder of the desktop environment.
std::string DataOrdner(bool* gesetzt) {
    const char* v = talp::LaufKonfiguration::text(talp::laufKonfiguration().data);
    *gesetzt = v != nullptr;
    return v != nullptr ? std::string(v) : std::string();
}

// Changes the caller's string. A name that begins with a blank becomes empty, which Suche_PROFIL
// treats as not found.
void Kuerzen(std::string& name) {
    const auto p = name.find(' ');
    if (p != std::string::npos) name.erase(p);
}

bool Lies(std::FILE* f, long pos, void* buf, size_t n) {
    if (std::fseek(f, pos, SEEK_SET) != 0) return false;
    return std::fread(buf, 1, n, f) == n;
}

// Name of record k (1-based), up to its first blank; empty when unreadable.
std::string SatzName(std::FILE* f, int k) {
    char buf[16];
    if (!Lies(f, static_cast<long>(k - 1) * PROFIL_Satzlaenge, buf, sizeof buf)) return {};
    size_t n = 0;
    while (n < sizeof buf && buf[n] != ' ' && buf[n] != '\0') ++n;
    return std::string(buf, n);
}

bool GleichOhneGross(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Sought name (upper-cased) against the stored name, as unsigned bytes; a prefix is smaller.
int Vergleich(const std::string& gesucht, const std::string& gespeichert) {
    // Example: IPE30 against IPE300 agrees over five characters, so the length decides and the
    // result is -1.
    const size_t n = std::min(gesucht.size(), gespeichert.size());
    for (size_t i = 0; i < n; ++i) {
        const int a = std::toupper(static_cast<unsigned char>(gesucht[i]));
        const int b = static_cast<unsigned char>(gespeichert[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    if (gesucht.size() == gespeichert.size()) return 0;
    return gesucht.size() < gespeichert.size() ? -1 : 1;
}

bool LiesSatz(std::FILE* f, int k, float* values, char* type) {
    unsigned char buf[PROFIL_Satzlaenge];
    if (!Lies(f, static_cast<long>(k - 1) * PROFIL_Satzlaenge, buf, sizeof buf)) return false;
    for (int i = 0; i < PROFIL_Werte; ++i) {
        // Built byte by byte, low byte first, so the host's byte order does not matter: 00 00 80
        // 3F gives 0x3F800000, which is 1.0.
        uint32_t bits = static_cast<uint32_t>(buf[16 + 4 * i]) | static_cast<uint32_t>(buf[17 + 4 * i]) << 8 |
                        static_cast<uint32_t>(buf[18 + 4 * i]) << 16 | static_cast<uint32_t>(buf[19 + 4 * i]) << 24;
        std::memcpy(&values[i], &bits, 4);
    }
    std::memcpy(type, buf + 156, 4);
    type[4] = '\0';
    return true;
}

void NichtGefunden(float* values, char* type) {
    for (int i = 0; i < PROFIL_Werte; ++i) values[i] = 0.0f;
    std::strcpy(type, "ERR");
}

}  // namespace

int PROFIL_Anzahl_Saetze(std::FILE* file) {
    if (file == nullptr) return 0;
    const long alt = std::ftell(file);
    if (std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long groesse = std::ftell(file);
    std::fseek(file, alt < 0 ? 0 : alt, SEEK_SET);
    // Integer division drops an incomplete record at the end of the file.
    return groesse > 0 ? static_cast<int>(groesse / PROFIL_Satzlaenge) : 0;
}

int Suche_PROFIL(std::string& name, std::FILE* file, int n, float* values, char* type) {
    Kuerzen(name);
    if (values == nullptr || type == nullptr) return 0;
    // Search only records the file really holds.
    const int vorhanden = PROFIL_Anzahl_Saetze(file);
    if (n > vorhanden) n = vorhanden;
    if (file == nullptr || n < 1 || name.empty()) {
        NichtGefunden(values, type);
        return 0;
    }
    int lo = 1, hi = n;
    // A round cuts the range to about a quarter but keeps its bounds as candidates, so the range
    // never becomes empty and the round count ends a failed search. Example with 100 records and
    // the name at 60: 1..100, 50..75, 56..62, 59..60, then a hit at the upper bound.
    for (int schritt = 0; schritt < 11; ++schritt) {
        const int mid = (lo + hi) / 2;
        const std::string nlo = SatzName(file, lo);
        const std::string nhi = SatzName(file, hi);
        const std::string nmid = SatzName(file, mid);
        int treffer = 0;
        if (GleichOhneGross(name, nlo))
            treffer = lo;
        else if (GleichOhneGross(name, nmid))
            treffer = mid;
        else if (GleichOhneGross(name, nhi))
            treffer = hi;
        if (treffer > 0) {
            if (LiesSatz(file, treffer, values, type)) return treffer;
            break;
        }
        if (Vergleich(name, nmid) > 0) {
            const int q = (mid + hi) / 2;
            if (Vergleich(name, SatzName(file, q)) > 0)
                lo = q;
            else {
                lo = mid;
                hi = q;
            }
        } else {
            const int q = (lo + mid) / 2;
            if (Vergleich(name, SatzName(file, q)) < 0)
                hi = q;
            else {
                lo = q;
                hi = mid;
            }
        }
    }
    NichtGefunden(values, type);
    return 0;
}

int Fehlt_PROFIL(std::string& name, std::FILE* file, int n, float* values, char* type) {
    return Suche_PROFIL(name, file, n, values, type) <= 0 ? 1 : 0;
}

int Lies_PROFIL_Werte(std::string& name, float* values, char* type) {
    Kuerzen(name);
    if (values == nullptr || type == nullptr) return 0;
    ProfilCache& c = Cache();
    // A hit does not look at the DATA folder, so a changed folder or file goes unnoticed for this
    // name until the cache is reset or another name is looked up. The comparison is
    // case-sensitive, so another spelling searches the file again.
    if (!c.name.empty() && c.nummer > 0 && name == c.name) {
        std::memcpy(values, c.werte, sizeof c.werte);
        std::memcpy(type, c.typ, 5);
        return c.nummer;
    }
    // A failed lookup must not leave the old name answering with its values.
    c.nummer = 0;
    c.name.clear();
    bool gesetzt = false;
    const std::string data = DataOrdner(&gesetzt);
    // Without a folder or file, values and type stay untouched, whereas an unknown name gives
    // zeros and ERR. Callers must go by the returned 0.
    if (!gesetzt) return 0;
    std::FILE* f = std::fopen((data + "/PROFIL").c_str(), "rb");
    if (f == nullptr) return 0;
    c.nummer = Suche_PROFIL(name, f, PROFIL_Satzzahl, values, type);
    if (c.nummer > 0) {
        c.name = name.substr(0, 16);
        std::memcpy(c.werte, values, sizeof c.werte);
        std::memcpy(c.typ, type, 5);
    }
    std::fclose(f);
    return c.nummer;
}

void Reset_PROFIL_Cache() { Cache() = ProfilCache{}; }

bool Schreib_PROFIL_Satz(std::FILE* file, const std::string& name, const float* values, const char* type) {
    if (file == nullptr) return false;
    unsigned char buf[PROFIL_Satzlaenge];
    // Blanks fill a short name, and SatzName stops at the first one; a name of 16 characters has
    // no end mark.
    std::memset(buf, ' ', 16);
    std::memcpy(buf, name.data(), std::min<size_t>(name.size(), 16));
    for (int i = 0; i < PROFIL_Werte; ++i) {
        uint32_t bits;
        const float v = values != nullptr ? values[i] : 0.0f;
        std::memcpy(&bits, &v, 4);
        for (int b = 0; b < 4; ++b) buf[16 + 4 * i + b] = static_cast<unsigned char>(bits >> (8 * b));
    }
    // Zeros fill a short type. One of four characters has no terminator in the file, so LiesSatz
    // adds it and needs room for five.
    std::memset(buf + 156, 0, 4);
    if (type != nullptr) {
        const size_t n = std::strlen(type);
        std::memcpy(buf + 156, type, std::min<size_t>(n, 4));
    }
    return std::fwrite(buf, 1, sizeof buf, file) == sizeof buf;
}

TALP_MODULE_RESET(Steel, "steel/profil", Reset_PROFIL_Cache)
