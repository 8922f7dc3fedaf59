// Safe saves through a side file that replaces the target only when finished, keeping symlinks
// and rights, and the guarded opening of ordinary files of bounded size.
#include "base/idatei.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <system_error>

#include "platform/fehlertext.h"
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
    if (art != SchreibZielArt::Neu && art != SchreibZielArt::Datei) {
        struct stat st {};
        grund_ = ::stat(ziel_.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? "keine Schreibrechte" : "keine normale Datei";
        return;
    }
    std::string muster = ziel_ + kSeitendateiEndung;
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) {
        fehler(errno);
        return;
    }
    // mkstemp makes the file readable for its owner only; a saved file keeps the usual rights.
    ::fchmod(fd, static_cast<mode_t>(SchreibRechte(ziel_)));
    datei_ = ::fdopen(fd, "wb");
    if (!datei_) {
        fehler(errno);
        ::close(fd);
        ::unlink(muster.c_str());
        return;
    }
    seite_ = muster;
    const bool anhaengen = mode && mode[0] == 'a';
    if (anhaengen && !kopiereAlt(ziel_, datei_)) {
        fehler(errno);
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

void SichereDatei::fehler(int e) {
    if (grund_.empty()) grund_ = platform::fehlerText(e ? e : EIO);
}

int SichereDatei::Abschliessen() {
    if (!datei_) {
        if (grund_.empty()) grund_ = "nicht geöffnet";
        return 1;
    }
    // The first failure names the cause: a write that failed earlier left its errno in the
    // stream's error flag only, so the flush and the sync tell it again.
    const bool schreibfehler = std::ferror(datei_) != 0;
    if (schreibfehler) grund_ = SchreibfehlerUrsache(datei_);
    errno = 0;
    bool gut = std::fflush(datei_) == 0;
    if (!gut) fehler(errno);
    if (::fsync(::fileno(datei_)) != 0 && errno != EINVAL && errno != EROFS) {
        gut = false;
        fehler(errno);
    }
    if (std::fclose(datei_) != 0) {
        gut = false;
        fehler(errno);
    }
    datei_ = nullptr;
    if (schreibfehler) gut = false;
    if (!gut) return 1;
    if (std::rename(seite_.c_str(), ziel_.c_str()) != 0) {
        fehler(errno);
        return 1;
    }
    seite_.clear();
    return 0;
}

std::string SchreibfehlerUrsache(std::FILE* stream) {
    const int fd = stream ? ::fileno(stream) : -1;
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // The file reached the size limit of the process (a run under "ulimit -f").
        struct rlimit grenze {};
        if (::getrlimit(RLIMIT_FSIZE, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY &&
            static_cast<rlim_t>(st.st_size) >= grenze.rlim_cur)
            return platform::fehlerText(EFBIG);
        // The file system has no block left for the user.
        struct statvfs fs {};
        if (::fstatvfs(fd, &fs) == 0 && fs.f_bavail == 0) return platform::fehlerText(ENOSPC);
    }
    return platform::fehlerText(EIO);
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

std::FILE* OeffneNormaleDatei(const char* path, const char* mode) { return OeffneNormaleDatei(path, mode, nullptr); }

std::FILE* OeffneNormaleDatei(const char* path, const char* mode, std::string* grund) {
    const auto nein = [grund](std::string text) -> std::FILE* {
        if (grund) *grund = std::move(text);
        return nullptr;
    };
    if (grund) grund->clear();
    if (!path || !*path || !mode || !*mode) return nein("kein Dateiname");
    const bool plus = std::strchr(mode, '+') != nullptr;
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (mode[0] == 'r')
        flags |= plus ? O_RDWR : O_RDONLY;
    else if (mode[0] == 'a')
        flags |= (plus ? O_RDWR : O_WRONLY) | O_APPEND | O_CREAT;
    else
        return nein("keine Öffnungsart");  // a file to be replaced goes through SichereDatei
    // Without blocking: a FIFO without a writer (or reader) would wait here for ever, a terminal
    // or a device would be taken as the file.  What is opened is checked, not the name.
    const int fd = ::open(path, flags, 0666);
    if (fd < 0) {
        if (errno == ENXIO) return nein("keine normale Datei (FIFO)");
        return nein(platform::fehlerText(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nein(S_ISDIR(st.st_mode)                          ? "ist ein Ordner"
                    : S_ISFIFO(st.st_mode)                       ? "keine normale Datei (FIFO)"
                    : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "keine normale Datei (Gerät)"
                                                                 : "keine normale Datei");
    }
    // An ordinary file never blocks; the flag goes so that the stream behaves as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) {
        const int e = errno;
        ::close(fd);
        return nein(platform::fehlerText(e));
    }
    return f;
}
