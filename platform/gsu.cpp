// The desktop environment: environment values, the current object, the standard-I/O table, the
// frame title, processes, file copy and search, threads and free memory.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/layer.h"
#include "platform/modulereset.h"

// Backs the desktop environment calls with one process-wide record, reached through G() and
// guarded by gsuLock(). The current object's values are copied into it from the run's
// configuration on first use, after which its setters change only the record. Searches, threads
// and processes started without waiting live in maps keyed by the integer handles given to the
// caller, and each later call looks its handle up there. layer::resetGsu empties the record, while
// the configuration below has its own cache and its own re-read. Paths from callers go through
// layer::findFile, which makes backslashes and wrong letter case work on a case-sensitive file
// system.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The initialisers are positional, so their order must follow the members of GSU_STDIO_TABLE; the
// leading 18 counts the function pointers behind it.
const GSU_STDIO_TABLE kLibcTable = {
    18,           &std::fopen,  &std::fclose,  &std::fread,   &std::fwrite, &std::ferror, &std::fscanf, &std::fprintf,
    &std::fseek,  &std::ftell,  &std::fsetpos, &std::fgetpos, &std::fgets,  &std::fgetc,  &std::fputs,  &std::fputc,
    &std::ungetc, &std::sscanf, &std::sprintf};

// A child can be reaped by waitpid just once, so its end and exit status are kept here for later
// questions.
struct Process {
    pid_t pid = 0;
    bool ended = false;
    int status = -1;
};

// A search is a finished list taken when it starts; changes in the folder afterwards do not show
// up in it.
struct Search {
    std::vector<DOSFIND> found;
    std::size_t next = 0;
};

// Lives on the heap because the new thread reads fct and arg from it while the starter goes on;
// whoever joins the thread deletes it.
struct Thread {
    pthread_t id{};
    GSU_THREAD_FCT fct = nullptr;
    void* arg = nullptr;
};

struct Gsu {
    bool loaded = false;
    std::map<std::string, std::deque<std::string>> env;  // values handed out (stable addresses)
    int application = 57;
    std::optional<std::string> basicname, privatePath, dataPath;
    std::string frameTitle;
    std::map<intptr_t, Process> processes;
    std::map<intptr_t, Search> searches;
    // Handles count from 1 because 0 tells the caller that nothing was found or started.
    intptr_t nextSearch = 1;
    std::map<intptr_t, Thread*> threads;
    intptr_t nextThread = 1;
};

std::recursive_mutex& gsuLock() {
    static std::recursive_mutex m;
    return m;
}
using Guard = std::lock_guard<std::recursive_mutex>;

// The reference is not protected by itself: callers take gsuLock() first and hold it while they
// use the record.
Gsu& G() {
    static Gsu g;
    return g;
}

// Must be called with the lock held. The loaded flag makes it run once per reset, so values set
// later through the setters are not overwritten by the configuration.
void load() {
    Gsu& g = G();
    if (g.loaded) return;
    g.loaded = true;
    g.application = 57;
    const talp::LaufKonfiguration& k = talp::laufKonfiguration();
    if (const std::optional<std::string>& a = k.anwendung) {
        char* end = nullptr;
        const long v = std::strtol(a->c_str(), &end, 10);
        // Accepts only a complete number in the range of int: "59" gives 59, while "59x", "" and
        // "-1" leave the default 57 in place.
        if (end && *end == '\0' && !a->empty() && v >= 0 && v <= INT_MAX) g.application = static_cast<int>(v);
    }
    g.basicname = k.basisname;
    g.privatePath = k.privatDaten;
    if (!g.privatePath) g.privatePath = k.data;
}

// Takes a reference and returns a pointer into that very string, so it may only be given a stored
// value, not a temporary. The pointer ends when the value is replaced.
const char* cstr(const std::optional<std::string>& s) { return s ? s->c_str() : nullptr; }

std::string lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 have where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Wildcard match without regard to case ('*' any run, '?' one character).
bool match(const std::string& pattern, const std::string& name) {
    // Without this shortcut "*.*" would demand a literal dot and miss names such as "7Q-TALP".
    if (pattern == "*.*" || pattern == "*") return true;
    const std::string p = lower(pattern), n = lower(name);
    // star holds the position of the last '*' in the pattern and mark the place in the name up to
    // which that '*' has swallowed characters; together they allow backtracking without recursion.
    std::size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            // The '*' first stands for an empty run; it grows only when the rest of the pattern
            // fails.
            star = pi++;
            mark = ni;
        } else if (star != std::string::npos) {
            // Lets the last '*' take one more character and retries behind it. With "a*b" and
            // "acb", 'b' fails on 'c', so the star takes "c" and 'b' then meets 'b'.
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    // The name is used up here, so anything left but stars means no match: "a?" against "a" still
    // has its '?' over.
    return pi == p.size();
}

// Reads the folder without holding the lock and takes it only to register the finished list under
// a new handle.
DOSFIND_HANDLE findFirst(const char* pattern, DOSFIND* found, bool directories) {
    if (!pattern) return 0;
    const std::string path = layer::slashPath(pattern);
    const std::size_t slash = path.rfind('/');
    // Splits at the last separator: "APP*.DEF" searches ".", "/x*" searches "/", and "d/x*"
    // searches "d". Only the name part may hold wildcards, since the folder goes through findFile.
    const std::string folderName = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string namePattern = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string folder = layer::findFile(folderName);
    if (folder.empty()) return 0;
    Search s;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const bool isDir = it->is_directory(ec);
        if (isDir != directories) continue;
        const std::string name = it->path().filename().string();
        if (name == "." || name == "..") continue;
        if (!match(namePattern, name)) continue;
        DOSFIND f;
        f.name = name;
        f.isDirectory = isDir ? 1 : 0;
        f.size = isDir ? 0 : static_cast<long long>(it->file_size(ec));
        s.found.push_back(std::move(f));
    }
    // Without a match no handle is registered and *found stays untouched, so there is nothing to
    // close.
    if (s.found.empty()) return 0;
    // The directory iterator promises no order. The comparison is by bytes, so capitals come
    // before small letters: "B" before "a".
    std::sort(s.found.begin(), s.found.end(), [](const DOSFIND& a, const DOSFIND& b) { return a.name < b.name; });
    Guard g(gsuLock());
    const intptr_t h = G().nextSearch++;
    if (found) *found = s.found.front();
    // Entry 0 counts as delivered even when the caller passed no DOSFIND to receive it.
    s.next = 1;
    G().searches.emplace(h, std::move(s));
    return h;
}

// Adapts the void callback to the signature pthread_create wants. It leaves the record alone,
// because the joining side still needs its id.
void* threadMain(void* p) {
    auto* t = static_cast<Thread*>(p);
    t->fct(t->arg);
    return nullptr;
}

}  // namespace

// ----- inner services

namespace layer {

std::string slashPath(std::string_view path) {
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// Returns a path that exists, or an empty string. The exact spelling wins; otherwise
// "/data/PROFIL.DAT" is resolved step by step to, say, "/data/Profil.dat".
std::string findFile(std::string_view path) {
    const std::string p = slashPath(path);
    if (p.empty()) return {};
    std::error_code ec;
    if (fs::exists(p, ec)) return p;
    // Walk the components, taking the spelling the folder holds where the exact one is missing.
    fs::path current = p[0] == '/' ? fs::path("/") : fs::path(".");
    const fs::path whole(p);
    bool first = true;
    for (const fs::path& part : whole.relative_path()) {
        const std::string name = part.string();
        if (name.empty()) continue;
        fs::path exact = current / part;
        // The first part of a relative path is used bare, so that the result does not gain a "./"
        // in front.
        if (first && p[0] != '/') exact = part;
        first = false;
        if (fs::exists(exact, ec)) {
            current = exact;
            continue;
        }
        bool hit = false;
        const std::string want = lower(name);
        for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            // If several entries differ only in case, the first one the iterator delivers is
            // taken.
            if (lower(it->path().filename().string()) == want) {
                current = it->path();
                hit = true;
                break;
            }
        }
        if (!hit) return {};
    }
    std::string out = current.string();
    // A first part found by scanning "." comes back as "./Daten"; the prefix is removed unless the
    // caller wrote it.
    if (out.rfind("./", 0) == 0 && p.rfind("./", 0) != 0) out = out.substr(2);
    return out;
}

void resetGsu() {
    std::map<intptr_t, Thread*> threads;
    {
        Guard g(gsuLock());
        // The threads are taken out under the lock but joined without it: a thread still running
        // may need the lock to finish, and joining while holding it would deadlock.
        threads.swap(G().threads);
    }
    for (auto& [h, t] : threads) {
        pthread_join(t->id, nullptr);
        delete t;
    }
    Guard g(gsuLock());
    // Ends the pointers handed out from the record, restarts the handles at 1 and clears loaded,
    // so the next access reads the configuration again.
    G() = Gsu{};
    GSU_STDIO_FCT = &kLibcTable;
}

}  // namespace layer

// ----- standard-I/O table

const GSU_STDIO_TABLE* GSU_STDIO_FCT = &kLibcTable;

intptr_t GSUSetStdioFctPtr(const GSU_STDIO_TABLE* table) {
    GSU_STDIO_FCT = table ? table : &kLibcTable;
    return reinterpret_cast<intptr_t>(GSU_STDIO_FCT);
}

// ----- environment values

const char* GSUGetEnv(const char* name) {
    if (!name || !*name) return nullptr;
    // A variable of the run is the record's value; the other keys are the desktop environment's.
    std::optional<std::string> v;
    const auto& variablen = talp::laufVariablen();
    const auto var = std::find_if(variablen.begin(), variablen.end(),
                                  [name](const talp::LaufVariable& l) { return std::strcmp(l.name, name) == 0; });
    // Names in the table are answered from the cached configuration, so a later change of the
    // process environment shows only after a re-read; other names are looked up live.
    if (var != variablen.end())
        v = talp::laufKonfiguration().*(var->feld);
    else
        v = talp::umgebung(name);
    if (!v) return nullptr;
    Guard g(gsuLock());
    std::deque<std::string>& values = G().env[name];
    // Appends only when the value changed, so the answers "a", "a", "b" store two strings. A deque
    // does not move its elements on appending, which keeps pointers returned earlier valid.
    if (values.empty() || values.back() != *v) values.emplace_back(*v);
    return values.back().c_str();
}

// ----- current object

int CurOb_Application_Number() {
    Guard g(gsuLock());
    load();
    return G().application;
}
void Set_CurOb_Application_Number(int number) {
    Guard g(gsuLock());
    // Loading first matters: otherwise the first getter after this would load and replace the
    // number just set. The other CurOb setters do the same.
    load();
    G().application = number;
}
const char* CurOb_Basicname() {
    Guard g(gsuLock());
    load();
    return cstr(G().basicname);
}
void Set_CurOb_Basicname(const char* name) {
    Guard g(gsuLock());
    load();
    G().basicname = name ? std::optional<std::string>(name) : std::nullopt;
}
const char* CurOb_Privat_Datapath() {
    Guard g(gsuLock());
    load();
    return cstr(G().privatePath);
}
void Set_CurOb_Privat_Datapath(const char* path) {
    Guard g(gsuLock());
    load();
    G().privatePath = path ? std::optional<std::string>(path) : std::nullopt;
}
void Set_GSU_Data_Path(const char* path) {
    // No load() here, since this path has no source in the configuration.
    Guard g(gsuLock());
    G().dataPath = path ? std::optional<std::string>(path) : std::nullopt;
}
const char* GSU_Data_Path() {
    Guard g(gsuLock());
    return cstr(G().dataPath);
}

long long Available_Extended_Memory() {
    const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widens before multiplying: 1048576 pages of 4096 bytes are 4294967296, too much for a 32-bit
    // long.
    return static_cast<long long>(pages) * size;
}

void GSUSetFrameTitle(const char* title) {
    Guard g(gsuLock());
    G().frameTitle = title ? title : "";
}
const char* GSUGetFrameTitle() {
    Guard g(gsuLock());
    return G().frameTitle.c_str();
}

// ----- processes

intptr_t GSUSpawnv(int mode, const char* path, const char* const* argv) {
    if (!path || !*path) return -1;
    std::string program = layer::findFile(path);
    if (program.empty()) {
        const std::string p = layer::slashPath(path);
        // Compares the ending without regard to case, so "tool.EXE" falls back to "tool"; a path
        // of just ".exe" is left out because nothing would remain.
        if (p.size() > 4 && lower(p.substr(p.size() - 4)) == ".exe")
            program = layer::findFile(p.substr(0, p.size() - 4));
    }
    if (program.empty()) return -1;
    std::vector<char*> args;
    if (argv)
        for (const char* const* a = argv; *a; ++a) args.push_back(const_cast<char*>(*a));
    // A missing or empty vector still gives the program an argv[0], namely the path as the caller
    // wrote it.
    if (args.empty()) args.push_back(const_cast<char*>(path));
    args.push_back(nullptr);
    // Writes out buffered output first, so that it appears ahead of what the child prints to the
    // same place.
    std::fflush(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, args.data(), environ) != 0) return -1;
    if (mode == 0) {
        int status = 0;
        // A signal may interrupt the wait; only other errors end it.
        while (waitpid(pid, &status, 0) < 0)
            if (errno != EINTR) return -1;
        // A program ended by a signal has no exit status and yields -1, the same result as a
        // failed start.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    Guard g(gsuLock());
    // The process id serves as the handle. Assigning replaces an older entry, should the system
    // have given out the same id again.
    G().processes[pid] = Process{pid, false, -1};
    return pid;
}

int CheckGSUProcess(intptr_t handle) {
    Guard g(gsuLock());
    auto it = G().processes.find(handle);
    if (it == G().processes.end()) return 1;
    Process& p = it->second;
    if (p.ended) return 1;
    int status = 0;
    // WNOHANG makes this a poll: 0 means still running. A positive result reaps the child, and an
    // error also counts as ended, with status -1.
    const pid_t r = waitpid(p.pid, &status, WNOHANG);
    if (r == 0) return 0;
    p.ended = true;
    p.status = (r > 0 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return 1;
}

int GSUProcessExitCode(intptr_t handle) {
    // Polls by itself, so the caller need not have called CheckGSUProcess before.
    if (!CheckGSUProcess(handle)) return -1;
    Guard g(gsuLock());
    auto it = G().processes.find(handle);
    return it == G().processes.end() ? -1 : it->second.status;
}

int ShowGSUProcessWindow(intptr_t, int) { return 0; }
intptr_t FindGSUWindow(const char*) { return 0; }

// ----- files

std::string SymlinkZiel(const std::string& pfad) {
    namespace fs = std::filesystem;
    fs::path p(pfad);
    for (int schritt = 0; schritt < 40; ++schritt) {
        std::error_code ec;
        // symlink_status looks at the link itself rather than its target, so a link to a file that
        // does not exist yet is still followed to that name.
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) break;
        const fs::path weiter = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative target counts from the folder of the link: "/a/b/link" pointing to "../c"
        // becomes "/a/b/../c".
        p = weiter.is_absolute() ? weiter : p.parent_path() / weiter;
    }
    return p.string();
}

int GSUCopyFile(const char* src, const char* dst, int) {
    if (!src || !dst) return 0;
    const std::string from = layer::findFile(src);
    if (from.empty()) return 0;
    std::error_code ec;
    // Only the source is searched without regard to case; the target may not exist yet and keeps
    // its given spelling, apart from the separators.
    fs::copy_file(from, layer::slashPath(dst), fs::copy_options::overwrite_existing, ec);
    return ec ? 0 : 1;
}

DOSFIND_HANDLE DOSFindFirstFile(const char* pattern, DOSFIND* found) { return findFirst(pattern, found, false); }
DOSFIND_HANDLE DOSFindFirstDirectory(const char* pattern, DOSFIND* found) { return findFirst(pattern, found, true); }

int DOSFindNext(DOSFIND_HANDLE handle, DOSFIND* found) {
    Guard g(gsuLock());
    auto it = G().searches.find(handle);
    // An unknown handle and an exhausted list both give 0 and leave *found as it was; the
    // exhausted search stays registered until DOSFindClose.
    if (it == G().searches.end() || it->second.next >= it->second.found.size()) return 0;
    if (found) *found = it->second.found[it->second.next];
    ++it->second.next;
    return 1;
}

void DOSFindClose(DOSFIND_HANDLE handle) {
    Guard g(gsuLock());
    G().searches.erase(handle);
}

// ----- threads

intptr_t GSUBeginThread(GSU_THREAD_FCT fct, unsigned stackSize, void* arg) {
    if (!fct) return 0;
    // Requested sizes are hints: the layer gives every thread at least 256 KiB.
    const std::size_t minimum = std::max<std::size_t>(PTHREAD_STACK_MIN, 256 * 1024);
    // A hint of 500 thus becomes 262144 bytes, unless PTHREAD_STACK_MIN is larger.
    const std::size_t size = std::max<std::size_t>(stackSize, minimum);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, size);
    auto* t = new Thread{{}, fct, arg};
    const int rc = pthread_create(&t->id, &attr, &threadMain, t);
    pthread_attr_destroy(&attr);
    // No thread has taken over the record in this case, so it is deleted here.
    if (rc != 0) {
        delete t;
        return 0;
    }
    Guard g(gsuLock());
    const intptr_t h = G().nextThread++;
    // The thread may already have finished by now; being joinable, it keeps its id valid until
    // GSUWaitThread or the reset joins it.
    G().threads[h] = t;
    return h;
}

int GSUWaitThread(intptr_t handle) {
    Thread* t = nullptr;
    {
        Guard g(gsuLock());
        auto it = G().threads.find(handle);
        if (it == G().threads.end()) return -1;
        t = it->second;
        // Removing the entry under the lock gives the record to exactly one waiter; the join then
        // runs unlocked, so the thread can still use calls that need the lock.
        G().threads.erase(it);
    }
    pthread_join(t->id, nullptr);
    delete t;
    return 0;
}

// ----- the run's configuration (platform/laufkonfig.h)

namespace talp {

namespace {

using K = LaufKonfiguration;

// The single list behind reading the configuration, GSUGetEnv and the help text: each row ties a
// name to the field that holds its value. A '\n' in a meaning starts a continuation line in the
// help.
constexpr LaufVariable kVariablen[] = {
    {"DATA", &K::data, "Datenordner (erforderlich)"},
    {"EXEC", &K::exec, "Ordner der Programme, Programmordner EXEC/7Q-TALP (erforderlich)"},
    {"TEMP", &K::temp, "Temporärordner (erforderlich)"},
    {"KOLT", &K::kolt, "Ordner der Benutzerdaten (Nationale Anhänge, gespeicherte Einwirkungen)"},
    {"TALP_APPLICATION", &K::anwendung, "57 Fundament (Vorgabe), 59 Stützenfuß-Position, 33 Aufruf von außen"},
    {"TALP_BASICNAME", &K::basisname, "Basisname des Bauteils"},
    {"TALP_PRIVATE_DATA", &K::privatDaten, "privater Datenordner (Vorgabe: DATA)"},
    {"TALP_SCRIPT", &K::skript, "Ereignisskript: Lauf ohne Fenster (Stapellauf)"},
    {"TALP_SICHERUNG", &K::sicherung,
     "Stapellauf: ja|nein, ob die temporäre Sicherung einer abgebrochenen\n"
     "Berechnung geladen wird (ohne Antwort endet der Lauf mit Exit-Code 4)"},
    {"TALP_VERBOSE", &K::gespraechig,
     "1: jede Meldung mit ihrer Antwort auf der Fehlerausgabe, auch die vom\n"
     "Ereignisskript beantworteten"},
    {"TALP_SNAPSHOT_DIR", &K::bilderOrdner, "Ordner für PNG-Bilder jedes Blatts"},
    {"TALP_CLOCK", &K::uhr, "feste Uhrzeit JJJJ-MM-TTTHH:MM:SS (UTC) für Datum und Historie"},
    {"TALP_SCREEN", &K::bildschirm, "Bildschirmgröße BxH (Vorgabe 1024x768)"},
    {"TALP_FONT_DIR", &K::schriftOrdner, "Ordner der DejaVu-Schriften"},
    {"TALP_THREADS", &K::threads, "Rechenthreads des Plattenlösers (Vorgabe: Zahl der Kerne, höchstens 64)"},
    {"RIRERID", &K::speicher, "Grenze des Arbeitsspeichers des Plattenlösers in MB (Vorgabe: keine)"},
    {"DISPLAY", &K::display, "X-Anzeige für das Fenster"},
    {"WAYLAND_DISPLAY", &K::wayland, "Wayland-Anzeige für das Fenster (ohne beide Anzeigen kein Fenster)"},
};

LaufKonfiguration ausDerUmgebung() {
    LaufKonfiguration k;
    for (const LaufVariable& v : kVariablen) k.*(v.feld) = umgebung(v.name);
    return k;
}

// Read on first use and then kept; references given out by laufKonfiguration refer to this one
// object.
LaufKonfiguration& konfiguration() {
    static LaufKonfiguration k = ausDerUmgebung();
    return k;
}

}  // namespace

const LaufKonfiguration& laufKonfiguration() { return konfiguration(); }

// Assigns in place, so existing references see the new values. No lock is taken, so no other
// thread may be reading the configuration meanwhile. Values already copied by load() stay until
// resetGsu.
void laufKonfigurationNeuLesen() { konfiguration() = ausDerUmgebung(); }

std::span<const LaufVariable> laufVariablen() { return kVariablen; }

std::string laufVariablenHilfe() {
    constexpr std::size_t kSpalte = 22;  // the meanings start in one column
    std::string text;
    for (const LaufVariable& v : kVariablen) {
        std::string zeile = std::string("  ") + v.name;
        // Pads up to the column: "  DATA" has 6 characters and gets 16 blanks. A name reaching the
        // column still gets one blank.
        zeile.append(zeile.size() < kSpalte ? kSpalte - zeile.size() : 1, ' ');
        for (const char* c = v.bedeutung; *c; ++c) {
            if (*c == '\n')
                zeile += "\n" + std::string(kSpalte, ' ');
            else
                zeile += *c;
        }
        text += zeile + "\n";
    }
    return text;
}

std::optional<std::string> umgebung(const char* name) {
    if (!name || !*name) return std::nullopt;
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    // Copies the text, as a later change of the environment may invalidate the pointer from
    // getenv. A variable set to nothing gives an empty string, not nullopt.
    return std::string(v);
}

}  // namespace talp

TALP_MODULE_RESET(Platform, "platform/laufkonfig", talp::laufKonfigurationNeuLesen)
