// The plate solver's support layer: the file-handle table, the work-memory pool and budget, and
// small text, argument, date and page-head services.
#include "fempl/femplio.h"

#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

namespace {

// Maps small slot numbers to POSIX descriptors; callers hold only the slot. A free entry is -1,
// because 0 is itself a valid descriptor and so cannot mark an empty slot.
struct DateiTabelle {
    int fd[FemPlDateiSlots];
    DateiTabelle() { std::fill(fd, fd + FemPlDateiSlots, -1); }
};
// The table is built on the first call, so it is ready even for code that runs during static
// initialisation.
DateiTabelle& dateien() {
    static DateiTabelle t;
    return t;
}

// Returns the lowest free slot, or -1 when the table is full. A closed slot is handed out again
// soon, so a slot number kept after closing may later name a different file.
int freier_slot() {
    auto& t = dateien();
    for (int i = 0; i < FemPlDateiSlots; ++i)
        if (t.fd[i] < 0) return i;
    return -1;
}

bool slot_gueltig(int slot) { return slot >= 0 && slot < FemPlDateiSlots && dateien().fd[slot] >= 0; }

// Looks for a slot before opening, so a full table leaves no descriptor behind. Only a successful
// open occupies the slot; the mode 0644 matters only when the flags create a file.
int oeffnen(const std::string& name, int flags) {
    const int slot = freier_slot();
    if (slot < 0) return -1;
    const int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    dateien().fd[slot] = fd;
    return slot;
}

// Work memory handed out by slot number. block and groesse belong together by index, and groesse
// keeps the byte count so that freeing can return exactly that amount to the budget.
struct Pool {
    bool init = false;
    void* block[FemPlSpeicherSlots] = {};
    int64_t groesse[FemPlSpeicherSlots] = {};
    // Every slot below hinweis is occupied, so the search for a free block can start here. The
    // slot at hinweis may itself be occupied.
    int hinweis = 0;
    // Bytes still available to the pool; -1 means no limit, and 0 means a limit that is used up.
    int64_t budget = -1;
};
Pool g_pool;

// Runs once per pool life, so a changed configuration takes effect only after
// SpeicherZuruecksetzen.
void pool_init() {
    if (g_pool.init) return;
    g_pool = Pool{};
    g_pool.init = true;
    if (const std::optional<std::string>& v = talp::laufKonfiguration().speicher) {
        long mb = 0;
        // The setting is read as a count of 2^20 bytes: "64" gives 67108864. Text without a
        // leading number, zero or a negative value leaves the pool unlimited.
        if (std::sscanf(v->c_str(), " %ld", &mb) == 1 && mb > 0)
            g_pool.budget = static_cast<int64_t>(mb) * (int64_t{1} << 20);
    }
}

// Tries to allocate and release `bytes`; true when it could be had.
bool probe(int64_t bytes) {
    // A size of 0 counts as available, which lets SpeicherVerfuegbar finish at once when the
    // budget is used up.
    if (bytes <= 0) return true;
    void* p = std::malloc(static_cast<size_t>(bytes));
    if (!p) return false;
    std::free(p);
    return true;
}

}  // namespace

int DateiNeuAnlegen(const std::string& name) {
    ::unlink(name.c_str());
    // The old directory entry is removed first, so this creates a new file; a handle still open on
    // the old one keeps its old contents.
    return oeffnen(name, O_WRONLY | O_CREAT | O_TRUNC);
}

// Modus 0 reads an existing file, 1 starts a new file for writing, and 2 reads and writes, keeping
// existing contents and creating the file if needed. Other values give -1.
int DateiOeffnen(const std::string& name, int modus) {
    switch (modus) {
    case 0:
        return oeffnen(name, O_RDONLY);
    case 1:
        ::unlink(name.c_str());
        return oeffnen(name, O_WRONLY | O_CREAT | O_TRUNC);
    case 2:
        return oeffnen(name, O_RDWR | O_CREAT);
    default:
        return -1;
    }
}

int DateiSchliessen(int slot) {
    if (!slot_gueltig(slot)) return -1;
    const int fd = dateien().fd[slot];
    // The slot is released before the close, so it is free again even when close reports an error.
    dateien().fd[slot] = -1;
    return ::close(fd) == 0 ? 0 : -1;
}

// Repeats read until anzahl bytes have arrived, since one call may deliver fewer. At the end of
// the file the smaller count is returned; an error gives -1 even if some bytes are already in the
// buffer.
int64_t DateiLesen(int slot, void* puffer, int64_t anzahl) {
    if (!slot_gueltig(slot) || anzahl < 0) return -1;
    auto* p = static_cast<char*>(puffer);
    int64_t gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t r = ::read(dateien().fd[slot], p + gelesen, static_cast<size_t>(anzahl - gelesen));
        if (r < 0) {
            // A signal interrupted the call before any data moved, so the same request is
            // repeated.
            if (errno == EINTR) continue;
            return -1;
        }
        if (r == 0) break;
        gelesen += r;
    }
    return gelesen;
}

// Counterpart of DateiLesen: continues after partial writes, so a result other than -1 equals
// anzahl. After -1, part of the data may already be in the file.
int64_t DateiSchreiben(int slot, const void* puffer, int64_t anzahl) {
    if (!slot_gueltig(slot) || anzahl < 0) return -1;
    const auto* p = static_cast<const char*>(puffer);
    int64_t geschrieben = 0;
    while (geschrieben < anzahl) {
        const ssize_t r = ::write(dateien().fd[slot], p + geschrieben, static_cast<size_t>(anzahl - geschrieben));
        if (r < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        geschrieben += r;
    }
    return geschrieben;
}

// Returns the new position counted from the start of the file. Abstand 0 with ursprung 1 therefore
// asks for the current position without moving.
int64_t DateiPositionieren(int slot, int64_t abstand, int ursprung) {
    if (!slot_gueltig(slot)) return -1;
    int wie;
    switch (ursprung) {
    case 0:
        wie = SEEK_SET;
        break;
    case 1:
        wie = SEEK_CUR;
        break;
    case 2:
        wie = SEEK_END;
        break;
    default:
        return -1;
    }
    const off_t r = ::lseek(dateien().fd[slot], static_cast<off_t>(abstand), wie);
    return r < 0 ? -1 : static_cast<int64_t>(r);
}

int DateiLeeren(int slot) {
    if (!slot_gueltig(slot)) return -1;
    // EINVAL is taken as success because it means the descriptor's kind, such as a pipe, does not
    // support syncing. errno is looked at only after fsync has failed.
    return ::fsync(dateien().fd[slot]) == 0 || errno == EINVAL ? 0 : -1;
}

int DateiExistiert(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 ? 1 : 0;
}

int DateiLoeschen(const std::string& name) { return ::unlink(name.c_str()) == 0 ? 0 : -1; }

// Takes the first word of a text field that may be blank-padded and need not end in a zero byte: "
// a.dat  x" gives "a.dat". A null or blank text gives an empty name and true. A name of
// FemPlDateinameMax characters or more gives false and leaves *name unchanged.
bool FemPlDateinameAusText(const char* text, int laenge, std::string* name) {
    std::string n;
    if (text != nullptr) {
        int i = 0;
        while (i < laenge && text[i] != '\0' && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        while (i < laenge && text[i] != '\0' && !std::isspace(static_cast<unsigned char>(text[i]))) n += text[i++];
    }
    if (n.size() >= static_cast<size_t>(FemPlDateinameMax)) return false;
    if (name) *name = n;
    return true;
}

int16_t DateiOeffnenT(const char* name, const int16_t* modus, int laenge) {
    std::string n;
    if (!modus || !FemPlDateinameAusText(name, laenge, &n)) return -1;
    return static_cast<int16_t>(DateiOeffnen(n, *modus));
}

int16_t DateiNeuAnlegenT(const char* name, int laenge) {
    std::string n;
    if (!FemPlDateinameAusText(name, laenge, &n)) return -1;
    return static_cast<int16_t>(DateiNeuAnlegen(n));
}

int DateiLoeschenT(const char* name, int laenge) {
    std::string n;
    if (!FemPlDateinameAusText(name, laenge, &n)) return -1;
    return DateiLoeschen(n);
}

int DateiExistiertT(const char* name, int laenge) {
    std::string n;
    // The answer is yes or no, so a name that is too long counts as not existing instead of giving
    // -1.
    if (!FemPlDateinameAusText(name, laenge, &n)) return 0;
    return DateiExistiert(n);
}

namespace {
// A null pointer becomes slot -1, which slot_gueltig rejects; the wrappers below therefore need no
// null check of their own for the slot.
int slotVon(const int16_t* slot) { return slot ? *slot : -1; }
}  // namespace

// The count arrives as 32 bits and DateiLesen never returns more than was asked for, so narrowing
// the result loses nothing.
int32_t DateiLesenR(const int16_t* slot, void* puffer, const int32_t* anzahl) {
    return anzahl ? static_cast<int32_t>(DateiLesen(slotVon(slot), puffer, *anzahl)) : -1;
}
int32_t DateiLesenR16(const int16_t* slot, void* puffer, const int16_t* anzahl) {
    return anzahl ? static_cast<int32_t>(DateiLesen(slotVon(slot), puffer, *anzahl)) : -1;
}
int32_t DateiLesenW(const int16_t* slot, void* puffer, int32_t anzahl) {
    return static_cast<int32_t>(DateiLesen(slotVon(slot), puffer, anzahl));
}
int32_t DateiSchreibenR(const int16_t* slot, const void* puffer, const int32_t* anzahl) {
    return anzahl ? static_cast<int32_t>(DateiSchreiben(slotVon(slot), puffer, *anzahl)) : -1;
}
int32_t DateiSchreibenR16(const int16_t* slot, const void* puffer, const int16_t* anzahl) {
    return anzahl ? static_cast<int32_t>(DateiSchreiben(slotVon(slot), puffer, *anzahl)) : -1;
}
int32_t DateiSchreibenW(const int16_t* slot, const void* puffer, int32_t anzahl) {
    return static_cast<int32_t>(DateiSchreiben(slotVon(slot), puffer, anzahl));
}
int32_t DateiPositionierenR(const int16_t* slot, const int32_t* abstand, const int16_t* ursprung) {
    if (!abstand || !ursprung) return -1;
    const int64_t p = DateiPositionieren(slotVon(slot), *abstand, *ursprung);
    // A position beyond the 32-bit range cannot be returned and is reported as -1; the file
    // position has moved all the same.
    return p > INT32_MAX ? -1 : static_cast<int32_t>(p);
}
int16_t DateiSchliessenR(const int16_t* slot) { return static_cast<int16_t>(DateiSchliessen(slotVon(slot))); }
int16_t DateiLeerenR(const int16_t* slot) { return static_cast<int16_t>(DateiLeeren(slotVon(slot))); }
int16_t DateiOhneWirkungR(const int16_t*, const int32_t*) { return 0; }
const void* AdresseVon(const void* x) { return x; }

void DateiTabelleZuruecksetzen() {
    // Slots that are already free just return -1 here, which is ignored.
    for (int i = 0; i < FemPlDateiSlots; ++i) DateiSchliessen(i);
}

// Reserves a block for n + 1 items of s bytes, less one byte, and returns its slot. It returns -1
// for non-positive sizes, a full table, an exceeded budget or a failed malloc; in these cases
// neither budget nor table changes.
int SpeicherBlockHolen(int64_t s, int64_t n) {
    if (s <= 0 || n <= 0) return -1;
    pool_init();
    int slot = -1;
    for (int i = std::max(g_pool.hinweis, 0); i < FemPlSpeicherSlots; ++i)
        if (!g_pool.block[i]) {
            slot = i;
            break;
        }
    if (slot < 0) return -1;
    // Ensures that (n + 1) * s below cannot overflow.
    if (n > (INT64_MAX / s) - 1) return -1;
    // With s = 8 and n = 10 this is 11 * 8 - 1 = 87 bytes. SpeicherVerfuegbar inverts this
    // formula, so the two must change together.
    const int64_t bytes = (n + 1) * s - 1;
    if (g_pool.budget >= 0 && bytes > g_pool.budget) return -1;
    void* p = std::malloc(static_cast<size_t>(bytes));
    if (!p) return -1;
    if (g_pool.budget >= 0) g_pool.budget -= bytes;
    g_pool.block[slot] = p;
    g_pool.groesse[slot] = bytes;
    // The hint moves only when its own slot was taken; otherwise it would skip slots not known to
    // be occupied.
    if (slot == g_pool.hinweis) g_pool.hinweis = slot + 1;
    return slot;
}

int16_t SpeicherBlockHolenR(const int16_t* s, const int32_t* n) {
    if (!s || !n) return -1;
    return static_cast<int16_t>(SpeicherBlockHolen(*s, *n));
}

// The pointer stays owned by the pool and is valid until the slot is freed. A free slot gives
// null.
void* SpeicherBlockAdresse(int slot) {
    if (!g_pool.init || slot < 0 || slot >= FemPlSpeicherSlots) return nullptr;
    return g_pool.block[slot];
}

int SpeicherBlockFreigeben(int slot) {
    if (!g_pool.init || slot < 0 || slot >= FemPlSpeicherSlots || !g_pool.block[slot]) return -1;
    std::free(g_pool.block[slot]);
    g_pool.block[slot] = nullptr;
    if (g_pool.budget >= 0) g_pool.budget += g_pool.groesse[slot];
    g_pool.groesse[slot] = 0;
    // Lowering the hint keeps the freed slot within reach of the next search.
    if (slot < g_pool.hinweis) g_pool.hinweis = slot;
    return 0;
}

void SpeicherBloeckeFreigeben() {
    if (!g_pool.init) return;
    for (int i = 0; i < FemPlSpeicherSlots; ++i) SpeicherBlockFreigeben(i);
}

int64_t SpeicherBudget() {
    pool_init();
    return g_pool.budget;
}

void SpeicherZuruecksetzen() {
    // The blocks must be freed first, since overwriting the pool drops their pointers. The next
    // use reads the configured budget again.
    SpeicherBloeckeFreigeben();
    g_pool = Pool{};
}

// Finds by trial allocation how large an n SpeicherBlockHolen could currently serve for item size
// s. It starts from the system's estimate, doubles upwards until a probe fails, then bisects.
// Nothing stays allocated, so the result is a snapshot and not a reservation.
int64_t SpeicherVerfuegbar(int64_t s) {
    pool_init();
    if (s <= 0) return -1;
    const int64_t budget = g_pool.budget;
    // Without a budget the candidate passes unchanged.
    auto begrenzt = [&](int64_t c) { return budget >= 0 ? std::min(c, budget) : c; };
    // Estimate of the free memory: the physical pages the system reports.
    int64_t c = 0;
    const long seiten = ::sysconf(_SC_AVPHYS_PAGES), groesse = ::sysconf(_SC_PAGESIZE);
    if (seiten > 0 && groesse > 0) c = static_cast<int64_t>(seiten) * groesse;
    int64_t unten = 0, oben = -1, versuch;
    bool fertig = false;
    int64_t antwort = 0;
    if (c > 0) {
        c = begrenzt(c);
        if (!probe(c)) {
            // The estimate was too high. The upward search restarts from half of it; if that fails
            // too, the bisection runs between 0 and that half.
            versuch = c / 2;
        } else if (c == budget) {
            antwort = c;
            fertig = true;
            // The whole remaining budget can be had, and more would be refused anyway.
            versuch = 0;
        } else if (!probe(c + 200000)) {
            antwort = c;
            fertig = true;
            // The estimate works but 200000 bytes more do not, which is already the precision of
            // the bisection.
            versuch = 0;
        } else {
            unten = c + 200000;
            versuch = 2 * (c + 200000);
        }
    } else {
        // The system gave no usable estimate, so the search begins at 2 million bytes.
        versuch = 2000000;
    }
    if (!fertig) {
        // Upward search by doubling; stop at the budget or at the first failure.
        for (;;) {
            versuch = begrenzt(versuch);
            if (probe(versuch)) {
                unten = versuch;
                if (versuch == budget) {
                    antwort = versuch;
                    fertig = true;
                    break;
                }
                // Ends the doubling where malloc keeps granting ever larger sizes.
                if (versuch > (int64_t{1} << 46)) {
                    antwort = versuch;
                    fertig = true;
                    break;
                }
                versuch *= 2;
            } else {
                oben = versuch;
                break;
            }
        }
    }
    if (!fertig) {
        // unten is 0 or a size that was granted, oben one that failed. Halving the gap down to
        // 200000 bytes keeps that true, so unten is the answer to use.
        while (oben - unten > 200000) {
            const int64_t mitte = unten + (oben - unten) / 2;
            if (probe(mitte))
                unten = mitte;
            else
                oben = mitte;
        }
        antwort = unten;
    }
    // Solves bytes = (n + 1) * s - 1 for n: 87 bytes with s = 8 give (87 - 8 + 1) / 8 = 10.
    const int64_t n = (antwort - s + 1) / s;
    return n < 0 ? -1 : n;
}

// Length without trailing blanks; other white space such as tabs counts as text.
int TextLaenge(const std::string& text) {
    size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return static_cast<int>(n);
}

// Returns the length of argument n after cutting it to laenge, and fills *text with blanks up to
// laenge: "plate" with laenge 8 gives 5 and "plate   ". Argument 0 gives 0 and leaves *text
// unchanged; a missing argument gives -1.
int ProgrammArgument(int n, std::string* text, int laenge) {
    if (n < 0) return -1;
    if (n == 0) return 0;
    // The kernel keeps the arguments of the process, each ended by a zero byte.
    std::ifstream f("/proc/self/cmdline", std::ios::binary);
    if (!f) return -1;
    std::string argument;
    // Entry 0 is the program itself, so n + 1 entries are read and the last one stays in argument.
    for (int i = 0; i <= n; ++i)
        if (!std::getline(f, argument, '\0')) return -1;
    const size_t platz = static_cast<size_t>(std::max(laenge, 0));
    argument.resize(std::min(argument.size(), platz));
    const int laengeArgument = static_cast<int>(argument.size());
    if (text) {
        argument.resize(platz, ' ');
        *text = argument;
    }
    return laengeArgument;
}

std::string UmgebungsWert(const std::string& name) {
    // Names and values may come from blank-padded fields, so trailing blanks are cut from both. An
    // unset variable gives the same empty text as a blank one.
    const std::string n = name.substr(0, static_cast<size_t>(TextLaenge(name)));
    const std::optional<std::string> v = talp::umgebung(n.c_str());
    if (!v) return {};
    std::string s = *v;
    s.resize(static_cast<size_t>(TextLaenge(s)));
    return s;
}

void TagesDatum(int16_t* jahr, int16_t* monat, int16_t* tag) {
    const std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    localtime_r(&jetzt, &tm);
    // tm_year counts from 1900 and tm_mon from 0.
    if (jahr) *jahr = static_cast<int16_t>(tm.tm_year + 1900);
    if (monat) *monat = static_cast<int16_t>(tm.tm_mon + 1);
    if (tag) *tag = static_cast<int16_t>(tm.tm_mday);
}

// Writes text into a field of anzahl characters at the 1-based column spalte, cutting it or
// filling with blanks, and lengthens the line if needed. The result is the column after the field:
// 50 and 8 give 58. An invalid column or width writes nothing.
int TextEinsetzen(const std::string& text, std::string& zeile, int spalte, int anzahl) {
    if (spalte < 1 || anzahl <= 0) return spalte + std::max(anzahl, 0);
    const size_t start = static_cast<size_t>(spalte - 1);
    if (zeile.size() < start + static_cast<size_t>(anzahl)) zeile.resize(start + static_cast<size_t>(anzahl), ' ');
    for (int k = 0; k < anzahl; ++k)
        zeile[start + static_cast<size_t>(k)] = k < static_cast<int>(text.size()) ? text[static_cast<size_t>(k)] : ' ';
    return spalte + anzahl;
}

// Writes wert with |breite| digits, at most 5. A breite below -1 shows leading zeros as blanks: 7
// gives "07" for 2 and " 7" for -2.
std::string ZahlText(int wert, int breite) {
    const int n = std::min(std::abs(breite), 5);
    std::string s(static_cast<size_t>(n), ' ');
    long rest = wert;
    long teiler = 1;
    for (int k = 1; k < n; ++k) teiler *= 10;
    bool fuehrend = breite < -1;
    for (int k = 0; k < n; ++k, teiler /= 10) {
        const long q = rest / teiler;
        rest -= q * teiler;
        const long code = q + 48;
        char c = (code < 0 || code > 255) ? '*' : static_cast<char>(code);
        // The last digit is exempt, so 0 with breite -4 still shows "   0". After the first digit
        // shown, later zeros are printed: 105 gives " 105".
        if (fuehrend && k < n - 1 && q == 0)
            c = ' ';
        else
            fuehrend = false;
        s[static_cast<size_t>(k)] = c;
    }
    return s;
}

void Seitenkopf(FILE* aus, const FemPlDruckKopf& kopf, int einheiten, int blatt, int seite, int* status) {
    // Set before aus is checked, so the caller gets 9 even when nothing is printed.
    if (status) *status = 9;
    if (!aus) return;
    std::string z3(72, ' '), z4(72, ' '), z5(72, ' '), z6(72, ' ');
    int16_t j = 0, m = 0, t = 0;
    // A header with a day above 0 brings its own date; otherwise today's date is used.
    if (kopf.tag > 0) {
        t = static_cast<int16_t>(kopf.tag);
        m = static_cast<int16_t>(kopf.monat);
        j = static_cast<int16_t>(kopf.jahr);
    } else {
        TagesDatum(&j, &m, &t);
    }
    // Always 8 characters, matching the field below: 3 July 2005 gives " 3. 7.05".
    const std::string datum = ZahlText(t, -2) + "." + ZahlText(m, -2) + "." + ZahlText(j % 100, 2);
    TextEinsetzen(datum, z3, 50, 8);
    TextEinsetzen(kopf.banner, z4, 1, 45);
    // The positions go in after the banner because their fields, columns 31 to 46, overlap its
    // columns 1 to 45 and must win.
    TextEinsetzen(kopf.position1, z4, 31, 8);
    TextEinsetzen(kopf.position2, z4, 39, 8);
    static const char* const einheit[] = {"           ", " (kN,m,sec)", " (N,cm,sec)", "(kN,cm,sec)",
                                          " (MN,m,sec)", " (N,mm,sec)", " (MN,m,sec)", "  ( MN,m ) "};
    TextEinsetzen(einheiten >= 0 && einheiten <= 7 ? einheit[einheiten] : einheit[0], z4, 47, 11);
    TextEinsetzen("Pos. Nr: ", z5, 1, 9);
    TextEinsetzen("Blatt", z5, 22, 5);
    TextEinsetzen("Seite", z5, 37, 5);
    // Sheet and page numbers of 0 or less leave their fields blank.
    if (blatt > 0) TextEinsetzen(ZahlText(blatt, -4), z5, 28, 4);
    if (seite > 0) TextEinsetzen(ZahlText(seite, -4), z5, 48, 4);
    TextEinsetzen("Pos.Bez: ", z6, 1, 9);
    TextEinsetzen(kopf.textfeld, z6, 60, 12);
    std::string projekt(59, ' ');
    // An empty project name or one starting with '@' is not printed; only the label appears,
    // further to the right.
    if (!kopf.projekt.empty() && kopf.projekt[0] != '@') {
        TextEinsetzen(" Projekt: ", projekt, 1, 10);
        TextEinsetzen(kopf.projekt, projekt, 11, 49);
    } else {
        TextEinsetzen(std::string(48, ' ') + "Projekt: ", projekt, 1, 57);
        projekt.resize(58);
    }
    // The form feed starts a new page. The project line has no blank in the format because its
    // text brings its own.
    std::fprintf(aus, "\f%s\n %s\n %s\n %s\n%s\n %s\n %s\n", kopf.zeile1.c_str(), kopf.zeile2.c_str(), z3.c_str(),
                 z4.c_str(), projekt.c_str(), z5.c_str(), z6.c_str());
}

// Registers a reset that closes the open files and frees the pool, so slots and block addresses
// obtained earlier are invalid afterwards.
TALP_MODULE_RESET(
    Fempl, "fempl/femplio", +[] {
        DateiTabelleZuruecksetzen();
        SpeicherZuruecksetzen();
    })
