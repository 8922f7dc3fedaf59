// Safe saves through a side file that replaces the target only when finished, keeping symlinks
// and rights, and the guarded opening of ordinary files of bounded size.
#include "base/idatei.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/gsu.h"

namespace {

// Copies the old target into the side file; a missing target is an empty start.
bool kopiereAlt(const std::string& ziel, std::FILE* aus) {
    std::FILE* ein = std::fopen(ziel.c_str(), "rb");
    if (!ein) return errno == ENOENT;
    char puffer[8192];
    bool gut = true;
    for (;;) {
        const std::size_t n = std::fread(puffer, 1, sizeof puffer, ein);
        if (n > 0 && std::fwrite(puffer, 1, n, aus) != n) {
            gut = false;
            break;
        }
        if (n < sizeof puffer) {
            gut = std::ferror(ein) == 0;
            break;
        }
    }
    std::fclose(ein);
    return gut;
}

}  // namespace

std::string SchreibZiel(const std::string& pfad) { return SymlinkZiel(pfad); }

SchreibZielArt SchreibZielPruefen(const std::string& ziel) {
    struct stat st {};
    if (::stat(ziel.c_str(), &st) != 0) return errno == ENOENT ? SchreibZielArt::Neu : SchreibZielArt::Abgelehnt;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return SchreibZielArt::Geraet;
    if (!S_ISREG(st.st_mode)) return SchreibZielArt::Abgelehnt;
    // A file without any write right stays as it is, also for the superuser, whom access() lets by.
    if ((st.st_mode & 0222) == 0 || ::access(ziel.c_str(), W_OK) != 0) return SchreibZielArt::Abgelehnt;
    return SchreibZielArt::Datei;
}

unsigned SchreibRechte(const std::string& ziel) {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    struct stat alt {};
    return ::stat(ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode) ? (alt.st_mode & 07777) : (0666 & ~maske);
}

SichereDatei::SichereDatei(std::string ziel, const char* mode) : ziel_(std::move(ziel)) {
    if (ziel_.empty()) return;
    ziel_ = SchreibZiel(ziel_);
    const SchreibZielArt art = SchreibZielPruefen(ziel_);
    if (art != SchreibZielArt::Neu && art != SchreibZielArt::Datei) return;
    std::string muster = ziel_ + kSeitendateiEndung;
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) return;
    // mkstemp makes the file readable for its owner only; a saved file keeps the usual rights.
    ::fchmod(fd, static_cast<mode_t>(SchreibRechte(ziel_)));
    datei_ = ::fdopen(fd, "wb");
    if (!datei_) {
        ::close(fd);
        ::unlink(muster.c_str());
        return;
    }
    seite_ = muster;
    const bool anhaengen = mode && mode[0] == 'a';
    if (anhaengen && !kopiereAlt(ziel_, datei_)) {
        std::fclose(datei_);
        datei_ = nullptr;
        ::unlink(seite_.c_str());
        seite_.clear();
    }
}

SichereDatei::~SichereDatei() {
    if (datei_) std::fclose(datei_);
    if (!seite_.empty()) ::unlink(seite_.c_str());
}

int SichereDatei::Abschliessen() {
    if (!datei_) return 1;
    bool gut = std::ferror(datei_) == 0;
    gut = std::fflush(datei_) == 0 && gut;
    gut = ::fsync(::fileno(datei_)) == 0 && gut;
    gut = std::fclose(datei_) == 0 && gut;
    datei_ = nullptr;
    if (!gut) return 1;
    if (std::rename(seite_.c_str(), ziel_.c_str()) != 0) return 1;
    seite_.clear();
    return 0;
}

int IstNormaleDatei(const char* path) {
    struct stat st {};
    return path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

long RestBytes(std::FILE* stream) {
    if (!stream) return -1;
    struct stat st {};
    if (::fstat(::fileno(stream), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    const long pos = std::ftell(stream);
    if (pos < 0) return -1;
    return st.st_size > pos ? static_cast<long>(st.st_size - pos) : 0;
}

bool AnzahlMoeglich(std::FILE* stream, long long anzahl, long bytesJeEintrag, long long grenzeOhneGroesse) {
    if (anzahl < 0) return false;
    if (anzahl == 0) return true;
    const long rest = RestBytes(stream);
    if (rest < 0) return anzahl <= grenzeOhneGroesse;
    const long je = bytesJeEintrag > 0 ? bytesJeEintrag : 1;
    return anzahl <= rest / je;
}

std::FILE* OeffneNormaleDatei(const char* path, const char* mode) {
    if (!IstNormaleDatei(path)) return nullptr;
    std::FILE* f = std::fopen(path, mode);
    if (!f) return nullptr;
    // The name may have been swapped between the check and the open: check the open file too.
    struct stat st {};
    if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}
