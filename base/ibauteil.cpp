// The component's files: the base path and the names formed from it with a suffix, opening,
// copying and removing them, the temporary files in the TEMP folder and the history lines.
#include "base/ibauteil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/idatei.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

namespace {

// Bounds how many OpenTempFile streams are open at once: a sixth request gets null until
// CloseTempFile or ResetComponentFiles frees a slot.
constexpr int kTempSlots = 5;

// A slot is free exactly while stream is null. The name is kept beside it because the file has to
// be removed after closing and a FILE* does not tell its path.
struct TempSlot {
    std::FILE* stream = nullptr;
    std::string name;
};

// The module's shared state. SetComponentPath sets base and dir together, ComponentFileName
// overwrites nameBuffer, and the temporary streams live in slots. The getters hand out pointers
// into these strings, so a caller that needs a name beyond the next change must copy it.
struct BauteilState {
    std::string base;
    std::string dir;
    std::string nameBuffer;
    TempSlot slots[kTempSlots];
};

BauteilState& st() {
    static BauteilState s;
    return s;
}

const char* nz(const char* s) { return s ? s : ""; }

// base path + suffix when it holds at most 260 characters; a file of the folder whose name differs
// from it only in case takes its place (FileIgnoringCase).
bool joinName(const char* suffix, std::string* name) {
    const BauteilState& s = st();
    std::size_t len = std::strlen(nz(suffix));
    // The limit is inclusive and is checked before the folder is searched: a base of 258
    // characters takes ".I" (260) but not ".IN" (261).
    if (s.base.size() + len > static_cast<std::size_t>(kMaxBauteilPfad)) {
        *name = (s.base + nz(suffix)).substr(0, kMaxBauteilPfad);
        return false;
    }
    *name = FileIgnoringCase(s.base + nz(suffix));
    return true;
}

// The casts matter: tolower is undefined for negative char values, which bytes above 127 can be.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Position behind which the last component of a path starts: behind its last separator, failing
// that behind its first colon, failing both 0.
std::size_t lastComponent(const std::string& path) {
    std::size_t sep = path.find_last_of("\\/");
    if (sep != std::string::npos) return sep + 1;
    // A colon counts only when there is no separator: "D:WAND1" gives 2, so the drive stays with
    // the folder part.
    std::size_t colon = path.find(':');
    if (colon != std::string::npos) return colon + 1;
    return 0;
}

std::string tempFolder() {
    // An empty setting counts as none. The value comes from the run configuration, so a TEMP
    // changed during the run is seen only once that is read again.
    const char* temp = talp::LaufKonfiguration::text(talp::laufKonfiguration().temp);
    if (temp && *temp) return temp;
    std::error_code ec;
    std::filesystem::path p = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/tmp") : p.string();
}

// Creates a new file "GSU_" + random part in the TEMP folder; its descriptor, or -1.
int makeTempFile(std::string* name) {
    std::string folder = tempFolder();
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    std::string templ = folder + "/GSU_XXXXXX";
    // mkstemp overwrites the six X in place, so it needs a writable buffer. It creates the file
    // exclusively, so an existing file is never taken over.
    std::string buf = templ;
    int fd = ::mkstemp(buf.data());
    if (fd < 0) return -1;
    *name = buf;
    return fd;
}

}  // namespace

std::string FileIgnoringCase(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling symlink counts as present and keeps its
    // name. A status error other than "not found" also returns the path unchanged.
    if (path.empty() || std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
        return path;
    const std::size_t start = lastComponent(path);
    const std::string name = path.substr(start);
    if (name.empty()) return path;
    const std::string folder = path.substr(0, start);
    std::string found;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        // Directory order is unspecified, so the smallest name is kept to make the choice
        // repeatable: "WAND1.inp" wins over "Wand1.Inp" because 'A' sorts before 'a'.
        if (sameIgnoringCase(candidate, name) && (found.empty() || candidate < found)) found = candidate;
    }
    return found.empty() ? path : folder + found;
}

// ---------------------------------------------------------------------------------------------
// Base path.

const char* SetComponentPath(const char* path) {
    BauteilState& s = st();
    s.base = nz(path);
    // Cut before the directory is derived, so that dir always belongs to the stored path.
    if (s.base.size() > static_cast<std::size_t>(kMaxBauteilPfad)) s.base.resize(kMaxBauteilPfad);
    std::size_t sep = s.base.find_last_of("\\/");
    if (sep == std::string::npos) sep = s.base.find_last_of(':');
    s.dir = sep == std::string::npos ? s.base : s.base.substr(0, sep);
    return s.base.c_str();
}

const char* GetComponentPath() { return st().base.c_str(); }
const char* GetComponentDir() { return st().dir.c_str(); }

std::string ComponentModePart(int mode, int processNumber) {
    if (mode == 1) return "_tal";
    if (mode == 2) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "_%02d", processNumber);
        return buf;
    }
    return std::string();
}

// ---------------------------------------------------------------------------------------------
// Files of the component.

char* MakeComponentFileName(char* dest, const char* suffix, int n) {
    // Unlike ComponentFileName, this neither looks for a file in another case nor applies the 260
    // limit; only n bounds the name. n includes the terminating zero: "ABCDEFGH.INP" has 12
    // characters and needs n = 13.
    if (!dest || n < 1) return nullptr;
    std::string full = st().base + nz(suffix);
    std::size_t size = static_cast<std::size_t>(n);
    if (full.size() < size) {
        std::memcpy(dest, full.c_str(), full.size() + 1);
        return dest;
    }
    std::memcpy(dest, full.data(), size - 1);
    dest[size - 1] = '\0';
    return nullptr;
}

const char* ComponentFileName(const char* suffix) {
    BauteilState& s = st();
    if (!joinName(suffix, &s.nameBuffer)) return nullptr;
    return s.nameBuffer.c_str();
}

std::FILE* OpenComponentFile(const char* suffix, const char* mode) {
    const char* name = ComponentFileName(suffix);
    if (!name || !mode) return nullptr;
    return std::fopen(name, mode);
}

int ComponentFileExists(const char* suffix) {
    const char* name = ComponentFileName(suffix);
    if (!name) return 0;
    // access follows symlinks, so a dangling link is reported as absent.
    return ::access(name, F_OK) == 0 ? 1 : 0;
}

// A file that is already missing gives 1 here, whereas RemoveComponentList gives 0 for it.
int RemoveComponentFile(const char* suffix) {
    const char* name = ComponentFileName(suffix);
    if (!name) return 1;
    return std::remove(name) == 0 ? 0 : 1;
}

int RemoveComponentList(const char* suffix) {
    const char* name = ComponentFileName(suffix);
    if (!name) return 1;
    struct stat st {};
    // lstat examines the link itself, so a symlink fails the S_ISREG test below and stays.
    if (::lstat(name, &st) != 0) return errno == ENOENT ? 0 : 1;
    // The write check is needed because deleting depends on the folder's rights: without it a
    // read-only list would be removed.
    if (!S_ISREG(st.st_mode) || SchreibZielPruefen(name) != SchreibZielArt::Datei) return 1;
    return std::remove(name) == 0 ? 0 : 1;
}

int CopyComponentFile(const char* suffix1, const char* suffix2, int flag) {
    // Two separate strings, since the shared nameBuffer would lose the first name when the second
    // is formed.
    std::string src, dst;
    if (!joinName(suffix1, &src) || !joinName(suffix2, &dst)) return 0;
    return GSUCopyFile(src.c_str(), dst.c_str(), flag) != 0 ? 1 : 0;
}

int RemoveComponentFiles(const char* pattern) {
    std::string full;
    if (!joinName(pattern, &full)) return -1;
    std::string search = full;
    if (search.find_first_of("\\/") == std::string::npos) search = "./" + search;
    std::string folderPart = full.substr(0, lastComponent(full));
    DOSFIND found;
    DOSFIND_HANDLE h = DOSFindFirstFile(search.c_str(), &found);
    int removed = 0;
    if (h != 0) {
        do {
            // In a do-while loop, continue jumps to the condition, so the search still moves on
            // past a folder.
            if (found.isDirectory) continue;
            std::string path = folderPart + found.name;
            // Only a file that is gone counts: a caller that cleans up must not take a file it
            // could not remove for removed.
            if (std::remove(path.c_str()) == 0) ++removed;
        } while (DOSFindNext(h, &found));
    }
    DOSFindClose(h);
    return removed;
}

// ---------------------------------------------------------------------------------------------
// Temporary files.

char* MakeTempFileName(char* dest) {
    if (!dest) return nullptr;
    std::string name = MakeTempFileName();
    if (name.empty() || name.size() > static_cast<std::size_t>(kMaxBauteilPfad)) {
        // The file already exists at this point, so a name too long for dest must not leave it
        // behind.
        if (!name.empty()) std::remove(name.c_str());
        return nullptr;
    }
    std::memcpy(dest, name.c_str(), name.size() + 1);
    return dest;
}

std::string MakeTempFileName() {
    std::string name;
    int fd = makeTempFile(&name);
    if (fd < 0) return std::string();
    ::close(fd);
    // The file stays on disk to keep the name taken; removing it is up to the caller.
    return name;
}

std::FILE* OpenTempFile(const char* mode) {
    BauteilState& s = st();
    if (!mode) return nullptr;
    for (TempSlot& slot : s.slots) {
        if (slot.stream) continue;
        std::string name;
        int fd = makeTempFile(&name);
        if (fd < 0) return nullptr;
        std::FILE* f = ::fdopen(fd, mode);
        if (!f) {
            ::close(fd);
            std::remove(name.c_str());
            return nullptr;
        }
        // The slot is filled only after every step has succeeded, so a failure above leaves it
        // free.
        slot.stream = f;
        slot.name = name;
        return f;
    }
    return nullptr;
}

int CloseTempFile(std::FILE* stream) {
    if (!stream) return 0;
    for (TempSlot& slot : st().slots) {
        if (slot.stream != stream) continue;
        int r = std::fclose(stream);
        std::remove(slot.name.c_str());
        // Freed even when fclose failed, because the stream may not be used again either way.
        slot.stream = nullptr;
        slot.name.clear();
        return r == 0 ? 1 : 0;
    }
    return 0;
}

const char* TempFileName(std::FILE* stream) {
    if (!stream) return nullptr;
    for (const TempSlot& slot : st().slots) {
        if (slot.stream == stream) return slot.name.c_str();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// History.

int AppendHistory(const char* message) {
    if (!message) return 0;
    std::string name = st().base + ".HIS";
    // Only an ordinary file is appended to: a FIFO in its place would stop the run until someone
    // reads it, a device would take the line somewhere else.
    std::string grund;
    std::FILE* f = OeffneNormaleDatei(name.c_str(), "a", &grund);
    if (!f) {
        // The path as the file system has it (UTF-8), the German text converted.
        std::fputs(
            ("talp: Die Historie " + name + cp850::toUtf8(" wird nicht fortgeschrieben: " + grund) + "\n").c_str(),
            stderr);
        return 1;
    }
    static const char* const kTage[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // Read once, so that all lines of one message carry the same time.
    std::tm t = GSULocalTime();
    const char* tag = (t.tm_wday >= 0 && t.tm_wday < 7) ? kTage[t.tm_wday] : "";
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "%s %02d.%02d.%04d (%02d:%02d) - ", tag, t.tm_mday, t.tm_mon + 1,
                  t.tm_year + 1900, t.tm_hour, t.tm_min);
    bool ok = true;
    const char* p = message;
    // "a\n\nb" gives three lines, the middle one just the prefix. A trailing newline adds no line,
    // and an empty message writes nothing.
    while (*p) {
        const char* nl = std::strchr(p, '\n');
        std::size_t len = nl ? static_cast<std::size_t>(nl - p) : std::strlen(p);
        if (std::fprintf(f, "%s%.*s\n", prefix, static_cast<int>(len), p) < 0) ok = false;
        if (!nl) break;
        p = nl + 1;
    }
    // Buffered text may reach the disk only here, so a full disk can first show as a failed close.
    if (std::fclose(f) != 0) ok = false;
    return ok ? 0 : 1;
}

void ResetComponentFiles() {
    BauteilState& s = st();
    for (TempSlot& slot : s.slots) {
        if (slot.stream) {
            std::fclose(slot.stream);
            std::remove(slot.name.c_str());
        }
        slot.stream = nullptr;
        slot.name.clear();
    }
    s.base.clear();
    s.dir.clear();
    s.nameBuffer.clear();
}

TALP_MODULE_RESET(Base, "base/ibauteil", ResetComponentFiles)
