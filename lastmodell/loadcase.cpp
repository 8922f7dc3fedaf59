// The load library's base: object headers, parameter blocks and pointer lists, and the load model with
// its native text written and read, queries, walkers, clean-up and copy.
#include "lastmodell/loadcase.h"

#include "base/itext.h"
#include "base/iversdat.h"
#include "platform/hookregistry.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "lastmodell/lastio.h"
#include "lastmodell/lastptr.h"
#include "lastmodell/loadnchw.h"
#include "platform/modulereset.h"

// =============================================================================================
// Header
// =============================================================================================

int Init_LastName(LastName* kopf) {
    if (!kopf) return 0;
    kopf->Flagwort = 0;
    kopf->Nummer = 0;
    kopf->LfdNr = 0;
    kopf->Name.reset();
    return 1;
}

namespace {
// The longest name a file may hold (far beyond what a sheet shows or anyone types): a longer one
// is no name but a damaged file.
constexpr std::size_t kNamenGrenze = 64 * 1024;

// « and » would end or open the name in the file: they are written as quotes (as the names of
// the structure of actions are), so that the name reads back whole and the fields behind it stay.
std::string Maskiert(const std::string& name) {
    // Works on a copy, so the name in memory keeps its guillemets and only the file gets quotes.
    // The cast to unsigned char below is needed because a signed char would hold 0xAE as a
    // negative number and never match.
    std::string s = name;
    for (char& c : s)
        if (static_cast<unsigned char>(c) == 0xAE || static_cast<unsigned char>(c) == 0xAF) c = '"';
    return s;
}

// A field of the native text outside what its record allows: refused, and the reason kept for the
// reader's message (DatenFeldFehler), as every other record of the input file reports it.
bool& Streng() {
    // Off until a StrengeLesart object switches it on. While it is off, the range, count, kind and
    // number checks below let everything pass and record nothing.
    static bool streng = false;
    return streng;
}

// Both limits belong to the range. Equal limits demand one exact value, which TypcodePasst uses.
bool ImBereich(int v, int von, int bis, const char* feld) {
    if (!Streng() || (v >= von && v <= bis)) return true;
    MeldeDatenFeldFehler(std::string(feld) + ": Wert " + std::to_string(v) + " außerhalb des zulässigen Bereichs " +
                         std::to_string(von) + " bis " + std::to_string(bis));
    return false;
}

// Gives false in every case, so that a caller can write it as its return value or behind an "or"
// as the refusing branch of a condition.
bool Abgelehnt(const std::string& text) {
    MeldeDatenFeldFehler(text);
    return false;
}

// A count of a list in the text: none below 0, none beyond what a file of sensible size holds.
constexpr int kGroessteAnzahl = 100000;

// The integers of a rest of line, all of them; false when something else stands there.
bool ZeilenZahlen(const std::string& rest, std::vector<long>* werte) {
    // Numbers found before the failing place stay in werte: "3 x" gives false with one entry, "x"
    // false with none. Callers choose their message by that. An empty rest is true with no
    // entries.
    const char* p = rest.c_str();
    for (;;) {
        while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
        if (!*p) return true;
        char* ende = nullptr;
        errno = 0;
        const long v = std::strtol(p, &ende, 10);
        // strtol reports an overflow only through errno, so it is cleared before each number. The
        // comparison with the int limits is needed where long is wider than int.
        if (ende == p || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
        werte->push_back(v);
        p = ende;
    }
}

// The stream back at the end of the line just read, so that the reader's message names its line.
void ZurueckAnsZeilenende(FILE* f) { std::ungetc('\n', f); }

// The numbers given so far in the text read strictly: an action's number and running number among
// the actions, a load case's among all load cases of the text (the check data find them by their
// number, the load values by their running number).  0 is no number given.
struct Vergeben {
    std::set<int> aktionNummer, aktionLfdNr, lastfallNummer, lastfallLfdNr;
};
// One record for the whole reading, shared by the readers of actions and load cases. It is emptied
// at the start of each model and when strict reading is first switched on; otherwise the numbers
// of an earlier text would count as given.
Vergeben& vergeben() {
    static Vergeben v;
    return v;
}
// Whether the numbers of the header just read are new; the stream goes back to that line's end.
bool NummernNeu(FILE* f, const LastName* kopf, std::set<int>& nummern, std::set<int>& lfdNr, const char* was) {
    if (!Streng()) return true;
    for (auto [nr, menge, wort] :
         {std::tuple{kopf->Nummer, &nummern, "Nummer"}, std::tuple{kopf->LfdNr, &lfdNr, "laufende Nummer"}}) {
        // insert reports through second whether the number was new. Zeros are passed over, so
        // several objects may go without a number. As the load-case sets cover the whole text, a
        // second load case 3 is refused even when it stands in another action.
        if (nr == 0 || menge->insert(nr).second) continue;
        ZurueckAnsZeilenende(f);
        MeldeDatenFeldFehler(std::string(wort) + " " + std::to_string(nr) + " " + was +
                             " ist schon vergeben (die Nummern müssen eindeutig sein)");
        return false;
    }
    return true;
}
}  // namespace

int Set_LastName(int flagwort, int nummer, int lfdnr, const char* name, LastName* kopf) {
    if (!kopf) return 0;
    kopf->Flagwort = flagwort;
    kopf->Nummer = nummer;
    kopf->LfdNr = lfdnr;
    // Texts from outside are cleaned before they are stored. A null name leaves the header without
    // a name instead of keeping the former one.
    if (name)
        kopf->Name = FremdtextBereinigen(name);
    else
        kopf->Name.reset();
    return 1;
}

// Drops only the name; the numbers stay and the object itself belongs to the caller.
void Destroy_LastName(LastName* kopf) {
    if (kopf) kopf->Name.reset();
}

// Only the low four bits of the flag word: a flag word of 30 (0x1E) gives 14. The kinds 30, 56, 98
// or 1000 can therefore be told apart only by the whole Flagwort, as the functions below do.
int Get_LastName_Art(const LastName* kopf) { return kopf ? (kopf->Flagwort & 0xF) : 0; }

// Reads one line such as 0x1 3 «q3» 3: flag word, number, name, running number. The fields are
// stored only when the whole line has been accepted, so a failure leaves the header as it was.
int Lies_LastName(FILE* f, LastName* kopf) {
    if (!f || !kopf) return 0;
    int flagwort = 0, nummer = 0;
    if (!lastio::ReadIntAuto(f, &flagwort) || !lastio::ReadInt(f, &nummer)) return 0;
    if (!ImBereich(nummer, 0, INT_MAX, "Nummer")) return 0;
    // A name is kept whole, as long as it was written; one beyond any sensible length is no name
    // but a damaged file, and the reading fails (and says where).
    // A name without its opening « (a file converted to another code page, a hand-made one) or
    // without its closing » is no name: the file is refused rather than read as an empty name.
    std::string name;
    // One character more than the limit is asked for, because the reader silently cuts a longer
    // name; a kept length of limit + 1 shows that the name was too long.
    if (!lastio::ReadGuillemetName(f, &name, kNamenGrenze + 1) || name.size() > kNamenGrenze) return 0;
    std::string rest;
    int lfdnr = 0;
    // The line end is read along with the rest. When the stream ends right behind the name,
    // nothing is read and the running number stays 0.
    if (lastio::ReadRestOfLine(f, &rest, 199)) {
        // The line ends with the sequence number and nothing else: a line cut short, or one that
        // holds more, is no header the program wrote.
        std::vector<long> werte;
        // Without strict reading a missing or unreadable running number becomes 0 and anything
        // behind it is ignored.
        if (!Streng()) {
            if (!lastio::FirstInt(rest, &lfdnr)) lfdnr = 0;
        } else if (!ZeilenZahlen(rest, &werte) || werte.size() != 1) {
            ZurueckAnsZeilenende(f);
            return Abgelehnt(werte.empty() ? "der Kopfzeile fehlt die laufende Nummer"
                                           : "die Kopfzeile hält mehr als die laufende Nummer");
        }
        // Empty after the loose branch, so the value found there stays.
        if (!werte.empty()) lfdnr = static_cast<int>(werte[0]);
        if (!ImBereich(lfdnr, 0, INT_MAX, "laufende Nummer")) {
            ZurueckAnsZeilenende(f);
            return 0;
        }
    }
    kopf->Flagwort = flagwort;
    kopf->Nummer = nummer;
    kopf->LfdNr = lfdnr;
    // Read from a file: what a list could take for markup goes (also from files written before).
    kopf->Name = FremdtextBereinigen(name);
    return 1;
}

int Schreib_LastName(FILE* f, const LastName* kopf) {
    if (!f || !kopf) return 0;
    // A header without a name is written with an empty pair of guillemets, because the reader
    // insists on the pair. It comes back with an empty name in place of none.
    const std::string name = kopf->Name ? Maskiert(*kopf->Name) : std::string();
    return std::fprintf(f, "0x%x %d «%s» %d\n", static_cast<unsigned>(kopf->Flagwort), kopf->Nummer, name.c_str(),
                        kopf->LfdNr) > 0
               ? 1
               : 0;
}

// =============================================================================================
// Parameter block
// =============================================================================================

int Init_LastParam(LastParam* p) {
    if (!p) return 0;
    p->Ints.clear();
    p->Doubles.clear();
    p->Strings.clear();
    return 1;
}

int Realloc_LastParam(LastParam* p, int nInts, int nDoubles, int nStrings) {
    if (!p) return 0;
    // Entries below the new size keep their values and new ones start at zero or unset: {4, 5}
    // resized to 3 gives {4, 5, 0}. A size of 0 or less empties the list, which Lies_LastParam
    // relies on when it passes negative sizes.
    p->Ints.resize(nInts > 0 ? static_cast<std::size_t>(nInts) : 0, 0);
    p->Doubles.resize(nDoubles > 0 ? static_cast<std::size_t>(nDoubles) : 0, 0.0);
    p->Strings.resize(nStrings > 0 ? static_cast<std::size_t>(nStrings) : 0);
    // An emptied list is also asked to give its memory back, which resize alone does not do.
    if (p->Ints.empty()) p->Ints.shrink_to_fit();
    if (p->Doubles.empty()) p->Doubles.shrink_to_fit();
    if (p->Strings.empty()) p->Strings.shrink_to_fit();
    return 1;
}

void Destroy_LastParam(LastParam* p) {
    if (p) Init_LastParam(p);
}

int Copy_LastParam(LastParam* ziel, const LastParam* quelle) {
    if (!ziel) return 0;
    // Copying from nothing empties the target, so the target never keeps old values after a call
    // that returned 1.
    if (!quelle) return Realloc_LastParam(ziel, 0, 0, 0);
    if (ziel == quelle) return 1;
    ziel->Ints = quelle->Ints;
    ziel->Doubles = quelle->Doubles;
    ziel->Strings = quelle->Strings;
    return 1;
}

int Belegt_LastParam(const LastParam* p) {
    // A block without integers counts as unused even when it holds numbers or strings.
    // Schreib_LastParam draws the same line and writes no such block.
    if (!p || p->Ints.empty()) return 0;
    for (int v : p->Ints)
        if (v != 0) return 1;
    for (double v : p->Doubles)
        if (v != 0.0) return 1;
    // A string that is set counts as content, even an empty one; only an unset entry does not.
    for (const auto& s : p->Strings)
        if (s) return 1;
    return 0;
}

// Each output list is filled to the length the caller asks for: entries the block has come from
// the block, the rest from the defaults or, without defaults, as 0, 0.0 or an empty string. With
// two stored integers and nInts 4, the last two are defaults. An output passed as null is left
// out.
int Get_LastParam(const LastParam* p, int* ints, const int* intDefaults, int nInts, double* doubles,
                  const double* doubleDefaults, int nDoubles, const char** strings, const char* const* stringDefaults,
                  int nStrings) {
    // Static, because its address is handed to the caller and must outlive the call.
    static const char kLeer[] = "";
    if (!p) return 0;
    if (ints) {
        for (int i = 0; i < nInts; ++i)
            ints[i] = i < static_cast<int>(p->Ints.size()) ? p->Ints[static_cast<std::size_t>(i)]
                                                           : (intDefaults ? intDefaults[i] : 0);
    }
    if (doubles) {
        for (int i = 0; i < nDoubles; ++i)
            doubles[i] = i < static_cast<int>(p->Doubles.size()) ? p->Doubles[static_cast<std::size_t>(i)]
                                                                 : (doubleDefaults ? doubleDefaults[i] : 0.0);
    }
    if (strings) {
        for (int i = 0; i < nStrings; ++i) {
            if (i < static_cast<int>(p->Strings.size())) {
                const auto& s = p->Strings[static_cast<std::size_t>(i)];
                // The pointer leads into the block and holds only until that string is changed or
                // the block is emptied. An entry that exists but is unset gives null and not the
                // default.
                strings[i] = s ? s->c_str() : nullptr;
            } else {
                strings[i] = stringDefaults ? stringDefaults[i] : kLeer;
            }
        }
    }
    return 1;
}

namespace {

// One string of a parameter block: «text» of any length, an empty pair included.
bool _Read_String(FILE* f, std::string* out) {
    // Reads up to the closing guillemet without a length limit. Bytes in between are taken as they
    // stand, line ends included.
    out->clear();
    lastio::SkipWhite(f);
    if (std::getc(f) != lastio::kAuf) return false;
    for (;;) {
        int c = std::getc(f);
        if (c == EOF) return false;
        if (c == lastio::kZu) return true;
        out->push_back(static_cast<char>(c));
    }
}

}  // namespace

// The three sizes say how many entries the block shall have; the counts in the text say how many
// values follow. They may differ, which lets blocks of another length be read. A negative size
// means that its count is not in the text at all.
int Lies_LastParam(FILE* f, int intSize, int doubleSize, int stringSize, LastParam* p) {
    if (!f || !p) return 0;
    // Emptied first, because resizing keeps old entries: a text with fewer values than before
    // would otherwise leave former values in the block.
    Init_LastParam(p);
    int nI = 0, nD = 0, nS = 0;
    if (intSize >= 0 && !lastio::ReadInt(f, &nI)) return 0;
    if (doubleSize >= 0 && !lastio::ReadInt(f, &nD)) return 0;
    if (stringSize >= 0 && !lastio::ReadInt(f, &nS)) return 0;
    // A negative count of integers is taken as none, whereas a negative count of numbers or
    // strings refuses the block.
    if (nI < 0) nI = 0;
    if (nD < 0 || nS < 0) return 0;
    Realloc_LastParam(p, intSize, doubleSize, stringSize);
    for (int i = 0; i < nI; ++i) {
        int v = 0;
        if (!lastio::ReadInt(f, &v)) return 0;
        // Every value of the text is read even when it has no place, so that the stream stays in
        // step. With size 3 and five integers in the text, three are kept and two skipped; with
        // only two in the text, the third entry stays 0.
        if (i < static_cast<int>(p->Ints.size())) p->Ints[static_cast<std::size_t>(i)] = v;
    }
    for (int i = 0; i < nD; ++i) {
        double v = 0.0;
        if (!lastio::ReadDouble(f, &v)) return 0;
        if (i < static_cast<int>(p->Doubles.size())) p->Doubles[static_cast<std::size_t>(i)] = v;
    }
    for (int i = 0; i < nS; ++i) {
        std::string s;
        if (!_Read_String(f, &s)) return 0;
        if (i < static_cast<int>(p->Strings.size())) p->Strings[static_cast<std::size_t>(i)] = s;
    }
    return 1;
}

int Schreib_LastParam(FILE* f, const LastParam* p) {
    // Returns 0 for a block without integers, so a caller has to tell an empty block from a failed
    // write, for instance with Belegt_LastParam.
    if (!f || !p || p->Ints.empty()) return 0;
    if (std::fprintf(f, "%d %d %d\n", static_cast<int>(p->Ints.size()), static_cast<int>(p->Doubles.size()),
                     static_cast<int>(p->Strings.size())) < 0)
        return 0;
    for (int v : p->Ints)
        if (std::fprintf(f, " %d", v) < 0) return 0;
    if (std::fputs("\n", f) == EOF) return 0;
    if (!p->Doubles.empty()) {
        // Six decimals in exponent form, that is seven significant digits; a number with more
        // digits reads back rounded.
        for (double v : p->Doubles)
            if (std::fprintf(f, " %.6e", v) < 0) return 0;
        if (std::fputs("\n", f) == EOF) return 0;
    }
    for (const auto& s : p->Strings) {
        std::string leer;
        // An unset string is written like an empty one, because the count in the first line
        // demands an entry. It reads back as a set, empty string.
        if (!lastio::WriteGuillemetName(f, s ? &*s : &leer)) return 0;
        if (std::fputs("\n", f) == EOF) return 0;
    }
    return 1;
}

// =============================================================================================
// Pointer lists
// =============================================================================================

int PtrListe_Add(PtrArray* liste, void* item) {
    // Null items are refused, since the searches and walkers use null to mean that nothing is
    // there.
    if (!liste || !item) return 0;
    return InsertPtrArrayItem(liste, GetPtrArrayCount(liste), item) == item ? 1 : 0;
}

int PtrListe_Insert(PtrArray* liste, int index, void* item) {
    // An index equal to the count is allowed and appends.
    if (!liste || !item || index < 0 || index > GetPtrArrayCount(liste)) return 0;
    return InsertPtrArrayItem(liste, index, item) == item ? 1 : 0;
}

void* PtrListe_Remove(PtrArray* liste, int index) {
    if (!liste) return nullptr;
    // Only the entry leaves the list. The object stays alive, and the callers below destroy it
    // themselves afterwards.
    return RemovePtrArrayItem(liste, index);
}

int PtrListe_Swap(PtrArray* liste, int a, int b) {
    // Counted before the null test, which is fine because a null list counts 0.
    int n = PtrListe_Count(liste);
    if (!liste || a < 0 || b < 0 || a >= n || b >= n) return 0;
    if (a == b) return 1;
    void* pa = GetPtrArrayItem(liste, a);
    void* pb = GetPtrArrayItem(liste, b);
    SetPtrArrayItem(liste, a, pb);
    SetPtrArrayItem(liste, b, pa);
    return 1;
}

int PtrListe_Count(const PtrArray* liste) { return liste ? GetPtrArrayCount(liste) : 0; }

void* PtrListe_Get(const PtrArray* liste, int index) { return liste ? GetPtrArrayItem(liste, index) : nullptr; }

int PtrListe_IndexOf(const PtrArray* liste, const void* item) {
    // Compares addresses, not contents. A null item is never found, even if the list has an empty
    // place.
    if (!liste || !item) return -1;
    int n = GetPtrArrayCount(liste);
    for (int i = 0; i < n; ++i)
        if (GetPtrArrayItem(liste, i) == item) return i;
    return -1;
}

namespace {

// Gives the first hit in list order, so with double numbers the front one wins. The items are
// taken as LastName pointers; the function therefore fits lists of actions, folders and load
// cases, but not the Lastbild lists, whose entries are used as Lastbild pointers.
LastName* FindBy(const PtrArray* liste, int (*pred)(void*, void*), void* key) {
    int n = PtrListe_Count(liste);
    for (int i = 0; i < n; ++i) {
        void* item = GetPtrArrayItem(liste, i);
        if (pred(item, key)) return static_cast<LastName*>(item);
    }
    return nullptr;
}

}  // namespace

LastName* PtrListe_FindNummer(const PtrArray* liste, int nummer) { return FindBy(liste, Gleich_Nummer, &nummer); }
LastName* PtrListe_FindLfdNr(const PtrArray* liste, int lfdnr) { return FindBy(liste, Gleich_LfdNr, &lfdnr); }
LastName* PtrListe_FindName(const PtrArray* liste, const char* name) {
    if (!name) return nullptr;
    // The const is cast away only because the key travels as a void pointer; Gleich_Name just
    // reads it.
    return FindBy(liste, Gleich_Name, const_cast<char*>(name));
}

void PtrListe_SortNummer(PtrArray* liste) {
    if (liste) SortPtrArray(liste, Vergleich_Nummer);
}
void PtrListe_SortLfdNr(PtrArray* liste) {
    if (liste) SortPtrArray(liste, Vergleich_LfdNr);
}

int Gleich_Zeiger(void* item, void* key) { return item == key ? 1 : 0; }
int Gleich_Nummer(void* item, void* key) {
    if (!item || !key) return 0;
    return static_cast<LastName*>(item)->Nummer == *static_cast<int*>(key) ? 1 : 0;
}
int Gleich_LfdNr(void* item, void* key) {
    if (!item || !key) return 0;
    return static_cast<LastName*>(item)->LfdNr == *static_cast<int*>(key) ? 1 : 0;
}
int Gleich_Name(void* item, void* key) {
    if (!item || !key) return 0;
    const LastName* k = static_cast<LastName*>(item);
    // An object without a name matches no text, not even the empty one. Names must agree exactly,
    // including upper and lower case.
    if (!k->Name) return 0;
    return *k->Name == static_cast<const char*>(key) ? 1 : 0;
}

namespace {
// Compares instead of subtracting, since a difference such as INT_MIN - 1 would overflow and turn
// the order round.
int Differenz(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

int Vergleich_Nummer(const void* a, const void* b) {
    // Null entries sort behind all objects and equal each other, which keeps the order consistent
    // when a list has empty places.
    if (!a) return b ? 1 : 0;
    if (!b) return -1;
    return Differenz(static_cast<const LastName*>(a)->Nummer, static_cast<const LastName*>(b)->Nummer);
}
int Vergleich_LfdNr(const void* a, const void* b) {
    if (!a) return b ? 1 : 0;
    if (!b) return -1;
    return Differenz(static_cast<const LastName*>(a)->LfdNr, static_cast<const LastName*>(b)->LfdNr);
}

// =============================================================================================
// Type operations
// =============================================================================================

namespace {

// All changeable settings of this module apart from the strict-reading state: the host's lookups,
// the table installed at the moment and the superposition function. Keeping them in one record
// lets Reset_LoadCase_Zustand clear them with one assignment.
struct LoadCaseZustand {
    LastOpsTabelle programm;                  // the host's lookups
    const LastOpsTabelle* aktuell = nullptr;  // null: the standard table
    UeberlagerungFkt ueberlagerung = nullptr;
};

LoadCaseZustand& Zustand() {
    // Built at the first use, so it is ready even when another static object's start-up registers
    // something here.
    static LoadCaseZustand z;
    return z;
}

// Asks the host's lookup at the time of the call. The constant standard table can thus hold this
// function before the host has registered anything. Without a registered lookup the result is
// null, and the object lives without operations and with type code 0.
const LastObjektOps* StdEinwirkung(int code) {
    auto f = Zustand().programm.Einwirkung;
    return f ? f(code) : nullptr;
}
const LastObjektOps* StdOrdner(int code) {
    auto f = Zustand().programm.TeilEinwirkungsGruppe;
    return f ? f(code) : nullptr;
}
const LastObjektOps* StdLastfall(int code) {
    auto f = Zustand().programm.TeilEinwirkung;
    return f ? f(code) : nullptr;
}
const LastObjektOps* StdLastbild(int code) {
    auto f = Zustand().programm.Lastbild;
    return f ? f(code) : nullptr;
}

// The installed table may leave single entries null; each missing one falls back to the host's
// lookup on its own. The three functions below do the same for folders, load cases and load
// pictures.
const LastObjektOps* OpsEinwirkung(int code) {
    const LastOpsTabelle* t = Zustand().aktuell;
    return (t && t->Einwirkung) ? t->Einwirkung(code) : StdEinwirkung(code);
}
const LastObjektOps* OpsOrdner(int code) {
    const LastOpsTabelle* t = Zustand().aktuell;
    return (t && t->TeilEinwirkungsGruppe) ? t->TeilEinwirkungsGruppe(code) : StdOrdner(code);
}
const LastObjektOps* OpsLastfall(int code) {
    const LastOpsTabelle* t = Zustand().aktuell;
    return (t && t->TeilEinwirkung) ? t->TeilEinwirkung(code) : StdLastfall(code);
}
const LastObjektOps* OpsLastbild(int code) {
    const LastOpsTabelle* t = Zustand().aktuell;
    return (t && t->Lastbild) ? t->Lastbild(code) : StdLastbild(code);
}

// Installs a table for the time of one call and restores the previous one on every path.
class TabellenWechsel {
public:
    // The former table is remembered even when t is null. A null table changes nothing for the
    // call, so the one already installed stays in force.
    explicit TabellenWechsel(const LastOpsTabelle* t) : alt_(Zustand().aktuell) {
        if (t) Zustand().aktuell = t;
    }
    ~TabellenWechsel() { Zustand().aktuell = alt_; }
    // A copy would restore the old table a second time, at a moment when another one might be
    // installed, so copying is forbidden.
    TabellenWechsel(const TabellenWechsel&) = delete;
    TabellenWechsel& operator=(const TabellenWechsel&) = delete;

private:
    const LastOpsTabelle* alt_;
};

void DestroyDaten(const LastObjektOps* ops, void* daten) {
    // The hook is also called when daten is null, for objects whose data were never made or read;
    // a Destroy hook has to accept that. Without a hook the data are left alone.
    if (ops && ops->Destroy) ops->Destroy(daten, ops);
}

}  // namespace

const LastOpsTabelle Standard_LastOpsTabelle = {StdEinwirkung, StdOrdner, StdLastfall, StdLastbild};

// Copies the record, so the caller's table need not live on, but the lookups it names must.
void Set_Programm_LastOps(const LastOpsTabelle& programm) { Zustand().programm = programm; }
TALP_HOOK(Lastmodell, "Set_Programm_LastOps", [] { return Zustand().programm.TeilEinwirkung != nullptr; })
const LastOpsTabelle* Get_LastOpsTabelle() { return Zustand().aktuell ? Zustand().aktuell : &Standard_LastOpsTabelle; }
const LastOpsTabelle* Set_LastOpsTabelle(const LastOpsTabelle* tabelle) {
    // Taken through Get_LastOpsTabelle, so a caller gets the standard table instead of null when
    // none was installed. Handing it back later has the same effect as null, because its entries
    // lead to the host's lookups again.
    const LastOpsTabelle* alt = Get_LastOpsTabelle();
    Zustand().aktuell = tabelle;
    return alt;
}
// Forgets the host's registrations too, unlike the module reset at the end of the code, which
// drops only the installed table. After this call the lookups give null until the host registers
// again.
void Reset_LoadCase_Zustand() { Zustand() = LoadCaseZustand{}; }

// =============================================================================================
// Creation and destruction
// =============================================================================================

EinwirkungsGruppe* Create_EinwirkungsGruppe() {
    auto* g = new (std::nothrow) EinwirkungsGruppe;
    if (!g) return nullptr;
    // The list exists from the start, even when empty, because adding an action needs it; a model
    // without its list is therefore not handed out.
    g->Einwirkungen = CreatePtrArray(0);
    if (!g->Einwirkungen) {
        delete g;
        return nullptr;
    }
    return g;
}

Einwirkung* Create_Einwirkung(int art, int klasse, int typ, int nummer, int lfdnr, const char* name, int typcode,
                              void* daten) {
    auto* e = new (std::nothrow) Einwirkung;
    if (!e) return nullptr;
    e->Klasse = klasse;
    e->Typ = typ;
    e->Ops = OpsEinwirkung(typcode);
    // Data passed in are taken over and later destroyed through the operations; only without them
    // does the Create hook make new ones. The hook gets an unfinished object: class, type and
    // operations are set, but the lists, numbers and name are not yet.
    e->Daten = daten ? daten : ((e->Ops && e->Ops->Create) ? e->Ops->Create(e) : nullptr);
    e->Lastfaelle = CreatePtrArray(0);
    e->Ordner = CreatePtrArray(0);
    if (!e->Lastfaelle || !e->Ordner) {
        // The destroy function copes with missing lists, so the half-made action can go through
        // it, data included.
        Destroy_Einwirkung(e);
        return nullptr;
    }
    Set_LastName(art, nummer, lfdnr, name, e);
    // Bit 0 marks the form of the text in which the folder list and the folder references are
    // written; the reader looks for them only when it is set.
    e->Flags = 1;
    e->Einstellung = 0;
    return e;
}

TeilEinwirkungsGruppe* Create_TeilEinwirkungsGruppe(int art, int ordnertyp, int nummer, int lfdnr, const char* name,
                                                    int typcode, void* daten, Einwirkung* aktion,
                                                    TeilEinwirkungsGruppe* eltern) {
    auto* o = new (std::nothrow) TeilEinwirkungsGruppe;
    if (!o) return nullptr;
    o->Aktion = aktion;
    o->Ordnertyp = ordnertyp;
    o->Ops = OpsOrdner(typcode);
    // The Create hook can already read the action and the folder type, but not the parent, the
    // numbers or the name.
    o->Daten = daten ? daten : ((o->Ops && o->Ops->Create) ? o->Ops->Create(o) : nullptr);
    // Action and parent are plain references: the folder owns neither, and it is not in the
    // action's list until Add_TeilEinwirkungsGruppe puts it there.
    o->Eltern = eltern;
    Set_LastName(art, nummer, lfdnr, name, o);
    return o;
}

TeilEinwirkung* Create_TeilEinwirkung(int art, int nummer, int lfdnr, const char* name, int typcode, void* daten,
                                      Einwirkung* aktion, TeilEinwirkungsGruppe* ordner) {
    auto* t = new (std::nothrow) TeilEinwirkung;
    if (!t) return nullptr;
    t->Aktion = aktion;
    t->Ops = OpsLastfall(typcode);
    // As with the action, given data are adopted and the hook runs early: action and operations
    // are set, while the picture list, the folder and the header follow.
    t->Daten = daten ? daten : ((t->Ops && t->Ops->Create) ? t->Ops->Create(t) : nullptr);
    t->Lastbilder = CreatePtrArray(0);
    if (!t->Lastbilder) {
        Destroy_TeilEinwirkung(t);
        return nullptr;
    }
    t->Ordner = ordner;
    Set_LastName(art, nummer, lfdnr, name, t);
    return t;
}

Lastbild* Create_Lastbild(int typcode, void* daten, TeilEinwirkung* besitzer) {
    auto* b = new (std::nothrow) Lastbild;
    if (!b) return nullptr;
    b->Besitzer = besitzer;
    b->Ops = OpsLastbild(typcode);
    // The owner is set before the hook runs, so the hook can reach the load case and through it
    // the action.
    b->Daten = daten ? daten : ((b->Ops && b->Ops->Create) ? b->Ops->Create(b) : nullptr);
    return b;
}

Einwirkung* Create_Add_Einwirkung(EinwirkungsGruppe* g, int art, int klasse, int typ, int nummer, int lfdnr,
                                  const char* name, int typcode, void* daten) {
    if (!g) return nullptr;
    Einwirkung* e = Create_Einwirkung(art, klasse, typ, nummer, lfdnr, name, typcode, daten);
    // If the list does not take the action, it would belong to nobody; it is destroyed together
    // with its data and the caller gets null. The three functions below treat folders, load cases
    // and load pictures the same way.
    if (e && !Add_Einwirkung(g, e)) {
        Destroy_Einwirkung(e);
        return nullptr;
    }
    return e;
}

TeilEinwirkungsGruppe* Create_Add_TeilEinwirkungsGruppe(Einwirkung* e, int art, int ordnertyp, int nummer, int lfdnr,
                                                        const char* name, int typcode, void* daten,
                                                        TeilEinwirkungsGruppe* eltern) {
    // Without an action nothing is made, and data passed in still belong to the caller.
    if (!e) return nullptr;
    TeilEinwirkungsGruppe* o =
        Create_TeilEinwirkungsGruppe(art, ordnertyp, nummer, lfdnr, name, typcode, daten, e, eltern);
    if (o && !Add_TeilEinwirkungsGruppe(e, o)) {
        Destroy_TeilEinwirkungsGruppe(o);
        return nullptr;
    }
    return o;
}

TeilEinwirkung* Create_Add_TeilEinwirkung(Einwirkung* e, int art, int nummer, int lfdnr, const char* name, int typcode,
                                          void* daten, TeilEinwirkungsGruppe* ordner) {
    if (!e) return nullptr;
    TeilEinwirkung* t = Create_TeilEinwirkung(art, nummer, lfdnr, name, typcode, daten, e, ordner);
    if (t && !Add_TeilEinwirkung(e, t)) {
        Destroy_TeilEinwirkung(t);
        return nullptr;
    }
    return t;
}

Lastbild* Create_Add_Lastbild(TeilEinwirkung* t, int typcode, void* daten) {
    if (!t) return nullptr;
    Lastbild* b = Create_Lastbild(typcode, daten, t);
    if (b && !Add_Lastbild(t, b)) {
        Destroy_Lastbild(b);
        return nullptr;
    }
    return b;
}

void Destroy_Lastbild(Lastbild* b) {
    if (!b) return;
    // Does not touch the owner's list. Whoever destroys a picture that is still listed must take
    // it out first, as Delete_Lastbild does.
    DestroyDaten(b->Ops, b->Daten);
    delete b;
}

void Destroy_TeilEinwirkungsGruppe(TeilEinwirkungsGruppe* o) {
    if (!o) return;
    Destroy_LastName(o);
    DestroyDaten(o->Ops, o->Daten);
    delete o;
}

void Destroy_TeilEinwirkung(TeilEinwirkung* t) {
    if (!t) return;
    // The subaction belongs to the load case and goes with its own load cases and pictures, so
    // this function and Destroy_Einwirkung call each other. A null subaction is accepted.
    Destroy_Einwirkung(t->Unteraktion);
    t->Unteraktion = nullptr;
    int n = PtrListe_Count(t->Lastbilder);
    for (int i = 0; i < n; ++i) Destroy_Lastbild(static_cast<Lastbild*>(PtrListe_Get(t->Lastbilder, i)));
    Destroy_LastName(t);
    // The list is null when the load case failed halfway through its creation; the count above is
    // then 0 and only this step needs the test.
    if (t->Lastbilder) DestroyPtrArray(t->Lastbilder);
    DestroyDaten(t->Ops, t->Daten);
    delete t;
}

void Destroy_Einwirkung(Einwirkung* e) {
    if (!e) return;
    // Load cases go before folders, so that no living load case is left with a reference to a
    // destroyed folder. The lists themselves are freed only after their entries.
    int n = PtrListe_Count(e->Lastfaelle);
    for (int i = 0; i < n; ++i) Destroy_TeilEinwirkung(Objekt_Aus<TeilEinwirkung>(PtrListe_Get(e->Lastfaelle, i)));
    n = PtrListe_Count(e->Ordner);
    for (int i = 0; i < n; ++i)
        Destroy_TeilEinwirkungsGruppe(Objekt_Aus<TeilEinwirkungsGruppe>(PtrListe_Get(e->Ordner, i)));
    if (e->Lastfaelle) DestroyPtrArray(e->Lastfaelle);
    if (e->Ordner) DestroyPtrArray(e->Ordner);
    DestroyDaten(e->Ops, e->Daten);
    Destroy_LastName(e);
    delete e;
}

void Destroy_EinwirkungsGruppe(EinwirkungsGruppe* g) {
    if (!g) return;
    int n = PtrListe_Count(g->Einwirkungen);
    for (int i = 0; i < n; ++i) Destroy_Einwirkung(Objekt_Aus<Einwirkung>(PtrListe_Get(g->Einwirkungen, i)));
    if (g->Einwirkungen) DestroyPtrArray(g->Einwirkungen);
    // The sum of the permanent loads is not in the list of actions, so the loop has not reached
    // it.
    Destroy_Einwirkung(g->Summe);
    delete g;
}

// =============================================================================================
// Native text
// =============================================================================================

int Schreib_Lastbild(FILE* f, const Lastbild* b) {
    if (!f || !b) return 0;
    // The type code comes first because the reader finds the operations by it, and these alone
    // know how the data behind it are laid out. An object without operations writes 0 and no data.
    if (b->Ops) {
        if (std::fprintf(f, "%d\n", b->Ops->Typcode) < 0) return 0;
        if (b->Ops->Write && !b->Ops->Write(f, b->Daten, b->Ops)) return 0;
        return 1;
    }
    return std::fputs("0\n", f) == EOF ? 0 : 1;
}

int Schreib_TeilEinwirkung(FILE* f, const TeilEinwirkung* t) {
    if (!f || !t) return 0;
    if (!Schreib_LastName(f, t)) return 0;
    // The folder is written as its running number within the action, and as -1 for none. The order
    // of the lines here must stay the same as in Lies_TeilEinwirkung: header, folder, type code
    // with data, number of pictures, pictures.
    if (std::fprintf(f, "%d\n", t->Ordner ? t->Ordner->LfdNr : -1) < 0) return 0;
    if (t->Ops) {
        if (std::fprintf(f, "%d\n", t->Ops->Typcode) < 0) return 0;
        if (t->Ops->Write && !t->Ops->Write(f, t->Daten, t->Ops)) return 0;
    } else if (std::fputs("0\n", f) == EOF) {
        return 0;
    }
    int n = PtrListe_Count(t->Lastbilder);
    if (std::fprintf(f, "%d\n", n) < 0) return 0;
    for (int i = 0; i < n; ++i) {
        auto* b = static_cast<Lastbild*>(PtrListe_Get(t->Lastbilder, i));
        // The count is already written, so an empty place in the list cannot be skipped; the
        // writing fails instead of giving a text whose count is wrong.
        if (!b || !Schreib_Lastbild(f, b)) return 0;
    }
    return 1;
}

int Schreib_TeilEinwirkungsGruppe(FILE* f, const TeilEinwirkungsGruppe* o) {
    if (!f || !o) return 0;
    if (!Schreib_LastName(f, o)) return 0;
    // The parent's running number, -1 for a folder at the top. Since the reader looks for the
    // parent among the folders already read, a parent has to stand before its children in the
    // list.
    if (std::fprintf(f, "%d\n", o->Eltern ? o->Eltern->LfdNr : -1) < 0) return 0;
    if (o->Ops) {
        if (std::fprintf(f, "%d %d\n", o->Ops->Typcode, o->Ordnertyp) < 0) return 0;
        if (o->Ops->Write && !o->Ops->Write(f, o->Daten, o->Ops)) return 0;
    } else if (std::fprintf(f, "0 %d\n", o->Ordnertyp) < 0) {
        return 0;
    }
    return 1;
}

int Schreib_Einwirkung(FILE* f, const Einwirkung* e) {
    if (!f || !e) return 0;
    if (!Schreib_LastName(f, e)) return 0;
    if (e->Ops) {
        // Type code, class, type, flags and settings share one line, which the reader splits again
        // after the code. Flags are written as stored, and their bit 0 tells the reader whether
        // folder data follow.
        if (std::fprintf(f, "%d %d %d %d %d\n", e->Ops->Typcode, e->Klasse, e->Typ, e->Flags, e->Einstellung) < 0)
            return 0;
        if (e->Ops->Write && !e->Ops->Write(f, e->Daten, e->Ops)) return 0;
    } else if (std::fprintf(f, "0 %d %d %d %d\n", e->Klasse, e->Typ, e->Flags, e->Einstellung) < 0) {
        return 0;
    }
    // Folders stand before the load cases, because each load case names its folder and the reader
    // must already know it.
    int n = PtrListe_Count(e->Ordner);
    if (std::fprintf(f, "%d\n", n) < 0) return 0;
    for (int i = 0; i < n; ++i) {
        auto* o = static_cast<LastName*>(PtrListe_Get(e->Ordner, i));
        if (!o || !Schreib_TeilEinwirkungsGruppe(f, static_cast<TeilEinwirkungsGruppe*>(o))) return 0;
    }
    n = PtrListe_Count(e->Lastfaelle);
    if (std::fprintf(f, "%d\n", n) < 0) return 0;
    for (int i = 0; i < n; ++i) {
        auto* t = static_cast<LastName*>(PtrListe_Get(e->Lastfaelle, i));
        if (!t || !Schreib_TeilEinwirkung(f, static_cast<TeilEinwirkung*>(t))) return 0;
    }
    return 1;
}

int Schreib_EinwirkungsGruppe(FILE* f, const EinwirkungsGruppe* g) {
    if (!f || !g) return 0;
    int n = PtrListe_Count(g->Einwirkungen);
    if (std::fprintf(f, "%d\n", n) < 0) return 0;
    for (int i = 0; i < n; ++i) {
        auto* e = static_cast<LastName*>(PtrListe_Get(g->Einwirkungen, i));
        if (!e || !Schreib_Einwirkung(f, static_cast<Einwirkung*>(e))) return 0;
    }
    // Finds an earlier write error that a single call did not report. Text still in the stream's
    // buffer can fail later, so closing the file has to be checked as well.
    return std::ferror(f) ? 0 : 1;
}

namespace {

// The type code must be the one the object's operations write (0 for an object without them):
// another one would be read as if it were that one and saved changed.
bool TypcodePasst(int code, const LastObjektOps* ops, const char* feld) {
    // For an unknown code whose lookup gives null, only 0 is accepted. When a lookup answers code
    // 7 with the operations of code 0, the 7 is refused too, because saving would turn it into 0.
    const int soll = ops ? ops->Typcode : 0;
    return ImBereich(code, soll, soll, feld);
}

// In loose reading every count passes; a negative one then makes the loops run not at all.
bool AnzahlPasst(int n, const char* feld) { return ImBereich(n, 0, kGroessteAnzahl, feld); }

// A value of a field that allows a few ranges (kinds, classes, types); erlaubt names them.
bool InBereichen(int v, std::initializer_list<std::pair<int, int>> bereiche, const char* feld, const char* erlaubt) {
    // The ranges include both ends and a single value is written as a pair of equals. The text in
    // erlaubt is only for the message, so it has to be changed together with the ranges.
    if (!Streng()) return true;
    for (const auto& [von, bis] : bereiche)
        if (v >= von && v <= bis) return true;
    return Abgelehnt(std::string(feld) + ": Wert " + std::to_string(v) + " ist keiner der zulässigen Werte " + erlaubt);
}

// The kind in the flag word of a header line just read; the stream goes back to that line's end.
bool ArtPasst(FILE* f, const LastName* kopf, std::initializer_list<std::pair<int, int>> bereiche, const char* feld,
              const char* erlaubt) {
    // Must be called directly after the header line was read: only then does the line end put back
    // into the stream belong to the line with the wrong kind.
    if (InBereichen(kopf->Flagwort, bereiche, feld, erlaubt)) return true;
    ZurueckAnsZeilenende(f);
    return false;
}

// Read strictly, a read entry that gives no user data failed: the object fails at once, where the
// stream stands, instead of the reading going on from inside the user data's text.
bool LeserGelungen(const LastObjektOps* ops, const void* daten) {
    // Asked for load cases and load pictures. The readers of folders and actions accept null data
    // and go on.
    return !Streng() || !ops || !ops->Read || daten != nullptr;
}

// The folder of the reference just read: a negative one means none, another must be a folder of the
// action read before.
bool OrdnerBezug(FILE* f, Einwirkung* aktion, TeilEinwirkungsGruppe** ziel) {
    int ref = 0;
    if (!lastio::ReadInt(f, &ref)) return false;
    // *ziel stays as it was, which is null for an object just made.
    if (ref < 0) return true;
    *ziel = Find_TeilEinwirkungsGruppe_LfdNr(aktion, ref);
    if (*ziel) return true;
    // Refused in loose reading as well, since an object cannot be given a folder that does not
    // exist.
    return Abgelehnt("Ordner mit der laufenden Nummer " + std::to_string(ref) + " gibt es in der Einwirkung nicht");
}

}  // namespace

Lastbild* Lies_Lastbild(FILE* f, TeilEinwirkung* besitzer) {
    if (!f) return nullptr;
    int code = 0;
    if (!lastio::ReadInt(f, &code)) return nullptr;
    const LastObjektOps* ops = OpsLastbild(code);
    // Tested before the picture is made, so there is nothing to free on this path.
    if (!TypcodePasst(code, ops, "Typkennung des Lastbilds")) return nullptr;
    auto* b = new (std::nothrow) Lastbild;
    if (!b) return nullptr;
    b->Besitzer = besitzer;
    b->Ops = ops;
    b->Daten = (b->Ops && b->Ops->Read) ? b->Ops->Read(f, b) : nullptr;
    if (!LeserGelungen(b->Ops, b->Daten)) {
        // The data are null here and the Destroy hook gets them so.
        Destroy_Lastbild(b);
        return nullptr;
    }
    return b;
}

TeilEinwirkung* Lies_TeilEinwirkung(FILE* f, Einwirkung* aktion) {
    if (!f) return nullptr;
    auto* t = new (std::nothrow) TeilEinwirkung;
    if (!t) return nullptr;
    t->Aktion = aktion;
    // Frees the load case with the pictures read so far. It is not in the action's list yet, as
    // the caller adds it only after success, so it cannot be freed twice.
    auto fail = [t]() -> TeilEinwirkung* {
        Destroy_TeilEinwirkung(t);
        return nullptr;
    };
    t->Lastbilder = CreatePtrArray(0);
    if (!t->Lastbilder || !Lies_LastName(f, t)) return fail();
    if (!ArtPasst(f, t, {{0, 1}, {30, 56}, {98, 98}}, "Art des Lastfalls", "0, 1, 30 bis 56 und 98")) return fail();
    // Has to follow the header at once, before the folder reference is read, because on refusal
    // the stream goes back to the end of the header line.
    if (!NummernNeu(f, t, vergeben().lastfallNummer, vergeben().lastfallLfdNr, "eines Lastfalls")) return fail();
    // Texts of actions without flag bit 0 hold no folder reference. Reading one there would
    // swallow the type code and shift all that follows.
    if (aktion && (aktion->Flags & 1) && !OrdnerBezug(f, aktion, &t->Ordner)) return fail();
    int code = 0;
    if (!lastio::ReadInt(f, &code)) return fail();
    t->Ops = OpsLastfall(code);
    if (!TypcodePasst(code, t->Ops, "Typkennung des Lastfalls")) return fail();
    t->Daten = (t->Ops && t->Ops->Read) ? t->Ops->Read(f, t) : nullptr;
    if (!LeserGelungen(t->Ops, t->Daten)) return fail();
    int n = 0;
    if (!lastio::ReadInt(f, &n) || !AnzahlPasst(n, "Anzahl der Lastbilder")) return fail();
    // Each picture is owned by the load case only after it was added; if adding fails, it is
    // destroyed on its own before the load case goes.
    for (int i = 0; i < n; ++i) {
        Lastbild* b = Lies_Lastbild(f, t);
        if (!b) return fail();
        if (!Add_Lastbild(t, b)) {
            Destroy_Lastbild(b);
            return fail();
        }
    }
    return t;
}

TeilEinwirkungsGruppe* Lies_TeilEinwirkungsGruppe(FILE* f, Einwirkung* aktion) {
    if (!f) return nullptr;
    auto* o = new (std::nothrow) TeilEinwirkungsGruppe;
    if (!o) return nullptr;
    o->Aktion = aktion;
    // The folder is still outside the action's list, so it can be destroyed here without leaving
    // an entry behind.
    auto fail = [o]() -> TeilEinwirkungsGruppe* {
        Destroy_TeilEinwirkungsGruppe(o);
        return nullptr;
    };
    if (!Lies_LastName(f, o)) return fail();
    if (!ArtPasst(f, o, {{0, 1}, {30, 56}, {1000, 1000}}, "Art des Ordners", "0, 1, 30 bis 56 und 1000")) return fail();
    // The load cases and folders of the action find their folder by its running number.
    if (Streng() && aktion && o->LfdNr != 0 && Find_TeilEinwirkungsGruppe_LfdNr(aktion, o->LfdNr)) {
        ZurueckAnsZeilenende(f);
        Abgelehnt("laufende Nummer " + std::to_string(o->LfdNr) +
                  " eines Ordners ist in der Einwirkung schon vergeben (die Nummern müssen eindeutig sein)");
        return fail();
    }
    // The parent is searched among the folders added so far. The folder itself is not yet among
    // them, so it cannot become its own parent, and no ring of parents can arise from a text.
    if (aktion && (aktion->Flags & 1) && !OrdnerBezug(f, aktion, &o->Eltern)) return fail();
    int code = 0, typ = 0;
    if (!lastio::ReadInt(f, &code)) return fail();
    o->Ops = OpsOrdner(code);
    if (!TypcodePasst(code, o->Ops, "Typkennung des Ordners")) return fail();
    // The folder type follows the type code on the same line, before the user data. A missing
    // number fails in both ways of reading, the range 0 to 999 is tested only in strict reading.
    if (!lastio::ReadInt(f, &typ) || !ImBereich(typ, 0, 999, "Überlagerungstyp des Ordners")) return fail();
    o->Ordnertyp = typ;
    o->Daten = (o->Ops && o->Ops->Read) ? o->Ops->Read(f, o) : nullptr;
    return o;
}

Einwirkung* Lies_Einwirkung(FILE* f) {
    if (!f) return nullptr;
    auto* e = new (std::nothrow) Einwirkung;
    if (!e) return nullptr;
    // Destroys the action with all folders and load cases that were already added to it.
    auto fail = [e]() -> Einwirkung* {
        Destroy_Einwirkung(e);
        return nullptr;
    };
    // Both lists must stand before the first child is read, since the children are added one by
    // one and look up their folders in the list.
    e->Lastfaelle = CreatePtrArray(0);
    e->Ordner = CreatePtrArray(0);
    if (!e->Lastfaelle || !e->Ordner || !Lies_LastName(f, e)) return fail();
    // 0 permanent, 1 any other, 1000000 to 1000004 the design-value actions of a design situation.
    if (!ArtPasst(f, e, {{0, 1}, {1000000, 1000004}}, "Art der Einwirkung", "0, 1 und 1000000 bis 1000004"))
        return fail();
    if (!NummernNeu(f, e, vergeben().aktionNummer, vergeben().aktionLfdNr, "einer Einwirkung")) return fail();
    int code = 0;
    if (!lastio::ReadInt(f, &code)) return fail();
    e->Ops = OpsEinwirkung(code);
    if (!TypcodePasst(code, e->Ops, "Typkennung der Einwirkung")) return fail();
    std::string rest;
    if (lastio::ReadRestOfLine(f, &rest, 199)) {
        // The type line holds class, type, flags and settings: all four, or (the old form) none.
        // A line cut short or holding more is no type line the program wrote.
        int werte[4] = {0, 0, 0, 0};
        std::vector<long> zahlen;
        // Loose reading takes as many numbers as it finds and leaves the others 0: from "2 1" come
        // class 2, type 1, flags 0 and settings 0.
        if (!Streng()) {
            const char* p = rest.c_str();
            for (int& w : werte) {
                char* ende = nullptr;
                long v = std::strtol(p, &ende, 10);
                if (ende == p) break;
                w = static_cast<int>(v);
                p = ende;
            }
        } else if (!ZeilenZahlen(rest, &zahlen) || (zahlen.size() != 4 && !zahlen.empty())) {
            ZurueckAnsZeilenende(f);
            Abgelehnt(zahlen.size() < 4
                          ? "der Typzeile der Einwirkung fehlt ein Feld (Klasse, Typ, Merkmale, Einstellung)"
                          : "die Typzeile der Einwirkung hält mehr als Klasse, Typ, Merkmale und Einstellung");
            return fail();
        } else {
            for (std::size_t i = 0; i < zahlen.size(); ++i) werte[i] = static_cast<int>(zahlen[i]);
        }
        e->Klasse = werte[0];
        e->Typ = werte[1];
        e->Flags = werte[2];
        e->Einstellung = werte[3];
        // The mask 0x10003 holds the three known bits, so 3 and 65537 pass and 4 does not. The
        // refusal stands behind an "or" and runs only when the test before it fails. In the
        // settings, 0x1000002 passes as class 2 with the automatic bit, while 5 is no class and is
        // refused; they are not tested once the flags were refused.
        const bool merkmale = !Streng() || (e->Flags & ~0x10003) == 0 ||
                              Abgelehnt("Merkmale der Einwirkung: Wert " + std::to_string(e->Flags) +
                                        " hält andere Bits als 1, 2 und 65536");
        // The action editor's settings: the load-duration class 0 (permanent) to 4 (very short) in
        // bits 0 to 3, bit 24 when the class is chosen automatically.
        const bool einstellung =
            !merkmale || !Streng() || ((e->Einstellung & ~0x100000F) == 0 && (e->Einstellung & 0xF) <= 4) ||
            Abgelehnt("Einstellung der Einwirkung: Wert " + std::to_string(e->Einstellung) +
                      " ist keine Klasse der Lasteinwirkungsdauer 0 bis 4 (mit Bit 0x1000000 für automatisch)");
        // The classes 1 to 7 of the standard families (0: none given) and 99 and 100 (special load,
        // earthquake); the types 0 to 11 within a class and 1000000 to 1000004 of the design-value
        // actions.
        if (!InBereichen(e->Klasse, {{0, 7}, {99, 100}}, "Klasse der Einwirkung", "0 bis 7, 99 und 100") ||
            !InBereichen(e->Typ, {{0, 11}, {1000000, 1000004}}, "Typ der Einwirkung",
                         "0 bis 11 und 1000000 bis 1000004") ||
            !merkmale || !einstellung) {
            ZurueckAnsZeilenende(f);
            return fail();
        }
    } else {
        e->Klasse = e->Flagwort == 0 ? 1 : 2;
        e->Typ = 1;
        e->Flags = 0;
        e->Einstellung = 0;
    }
    // Class, type, flags and settings are already set when the Read hook runs, but folders and
    // load cases are not there yet.
    e->Daten = (e->Ops && e->Ops->Read) ? e->Ops->Read(f, e) : nullptr;
    // In a text without this bit the number of load cases follows directly. Otherwise all folders
    // are read first, as the load cases refer to them.
    if (e->Flags & 1) {
        int n = 0;
        if (!lastio::ReadInt(f, &n) || !AnzahlPasst(n, "Anzahl der Ordner")) return fail();
        for (int i = 0; i < n; ++i) {
            TeilEinwirkungsGruppe* o = Lies_TeilEinwirkungsGruppe(f, e);
            if (!o) return fail();
            if (!Add_TeilEinwirkungsGruppe(e, o)) {
                Destroy_TeilEinwirkungsGruppe(o);
                return fail();
            }
        }
    }
    int n = 0;
    if (!lastio::ReadInt(f, &n) || !AnzahlPasst(n, "Anzahl der Lastfälle")) return fail();
    for (int i = 0; i < n; ++i) {
        TeilEinwirkung* t = Lies_TeilEinwirkung(f, e);
        if (!t) return fail();
        // A load case that the list did not take has to be destroyed separately, since destroying
        // the action frees only listed ones.
        if (!Add_TeilEinwirkung(e, t)) {
            Destroy_TeilEinwirkung(t);
            return fail();
        }
    }
    // Whatever form the text had, the action now has a folder list and is written in the form with
    // folders the next time. It is set only here, because during the reading the bit tells how
    // this text is built.
    e->Flags |= 1;
    return e;
}

EinwirkungsGruppe* Lies_EinwirkungsGruppe(FILE* f) {
    if (!f) return nullptr;
    int n = 0;
    if (!lastio::ReadInt(f, &n) || !AnzahlPasst(n, "Anzahl der Einwirkungen")) return nullptr;
    // Numbers have to be unique within one model only, so each model starts with empty sets.
    vergeben() = Vergeben{};
    EinwirkungsGruppe* g = Create_EinwirkungsGruppe();
    if (!g) return nullptr;
    for (int i = 0; i < n; ++i) {
        Einwirkung* e = Lies_Einwirkung(f);
        if (!e || !Add_Einwirkung(g, e)) {
            // When reading failed, e is null and the call does nothing; when adding failed, e is
            // in no list and must go before the model does.
            Destroy_Einwirkung(e);
            Destroy_EinwirkungsGruppe(g);
            return nullptr;
        }
    }
    return g;
}

StrengeLesart::StrengeLesart() : vorher_(Streng()) {
    // Only the outermost object starts with empty sets. One created while strict reading is
    // already on leaves the numbers collected so far, so duplicates across both parts are still
    // found.
    if (!vorher_) vergeben() = Vergeben{};
    Streng() = true;
}
// Returns to the state before, so that an inner object does not end the strict reading of an outer
// one.
StrengeLesart::~StrengeLesart() { Streng() = vorher_; }
bool StrengeLesart::Aktiv() { return Streng(); }

EinwirkungsGruppe* Lies_EinwirkungsGruppe_Ops(FILE* f, const LastOpsTabelle* tabelle) {
    // The table holds for this one reading and is put back on every return, also when the reading
    // fails.
    TabellenWechsel wechsel(tabelle);
    return Lies_EinwirkungsGruppe(f);
}

// =============================================================================================
// Accessors
// =============================================================================================

LASTLISTE_ZUGRIFFE(EinwirkungsGruppe, Einwirkungen, Einwirkung, Add_Einwirkung, Remove_Einwirkung, Count_Einwirkungen,
                   IndexOf_Einwirkung, Get_Einwirkung, Insert_Einwirkung, Swap_Einwirkungen)
LASTLISTE_ZUGRIFFE(Einwirkung, Lastfaelle, TeilEinwirkung, Add_TeilEinwirkung, Remove_TeilEinwirkung,
                   Count_TeilEinwirkungen, IndexOf_TeilEinwirkung, Get_TeilEinwirkung, Insert_TeilEinwirkung,
                   Swap_TeilEinwirkungen)
LASTLISTE_ZUGRIFFE(Einwirkung, Ordner, TeilEinwirkungsGruppe, Add_TeilEinwirkungsGruppe, Remove_TeilEinwirkungsGruppe,
                   Count_TeilEinwirkungsGruppen, IndexOf_TeilEinwirkungsGruppe, Get_TeilEinwirkungsGruppe,
                   Insert_TeilEinwirkungsGruppe, Swap_TeilEinwirkungsGruppen)
LASTLISTE_ZUGRIFFE(TeilEinwirkung, Lastbilder, Lastbild, Add_Lastbild, Remove_Lastbild, Count_Lastbilder,
                   IndexOf_Lastbild, Get_Lastbild, Insert_Lastbild, Swap_Lastbilder)
LASTLISTE_SUCHE(EinwirkungsGruppe, Einwirkungen, Einwirkung, Find_Einwirkung_Nummer, Find_Einwirkung_LfdNr,
                Find_Einwirkung_Name)
LASTLISTE_SUCHE(Einwirkung, Lastfaelle, TeilEinwirkung, Einwirkung_Find_TeilEinwirkung_Nummer,
                Einwirkung_Find_TeilEinwirkung_LfdNr, Einwirkung_Find_TeilEinwirkung_Name)
LASTLISTE_SUCHE(Einwirkung, Ordner, TeilEinwirkungsGruppe, Find_TeilEinwirkungsGruppe_Nummer,
                Find_TeilEinwirkungsGruppe_LfdNr, Find_TeilEinwirkungsGruppe_Name)

void Sort_Einwirkungen(EinwirkungsGruppe* g) {
    // Sorts by number, not by running number. Indexes kept from before no longer fit afterwards.
    if (g) PtrListe_SortNummer(g->Einwirkungen);
}
void Sort_TeilEinwirkungen(Einwirkung* e) {
    if (e) PtrListe_SortNummer(e->Lastfaelle);
}
void Sort_TeilEinwirkungsGruppen(Einwirkung* e) {
    if (e) PtrListe_SortNummer(e->Ordner);
}

// =============================================================================================
// Queries
// =============================================================================================

namespace {
// Load cases with a number above this limit are left out by the maxima below and, when its flag
// asks for it, by the copy.
constexpr int kImperfektion = 50000;
// Bit 1 of the flags, value 2, marks the whole action; the limit above concerns the number of a
// single load case.
bool HaeltImperfektionen(const Einwirkung* e) { return (e->Flags & 2) != 0; }
}  // namespace

int Max_Nummer_TeilEinwirkungen(const Einwirkung* e) {
    int m = 0;
    for (int i = 0; i < Count_TeilEinwirkungen(e); ++i) {
        const TeilEinwirkung* t = Get_TeilEinwirkung(e, i);
        // The limit itself still counts: numbers 3, 12 and 50001 give 12, numbers 3 and 50000 give
        // 50000. Without a load case that counts the result is 0.
        if (t && t->Nummer <= kImperfektion && t->Nummer > m) m = t->Nummer;
    }
    return m;
}

int Max_LfdNr_TeilEinwirkungen(const Einwirkung* e) {
    int m = 0;
    for (int i = 0; i < Count_TeilEinwirkungen(e); ++i) {
        const TeilEinwirkung* t = Get_TeilEinwirkung(e, i);
        // Filters by number but compares running numbers: load case 50001 with running number 9
        // does not raise the result to 9.
        if (t && t->Nummer <= kImperfektion && t->LfdNr > m) m = t->LfdNr;
    }
    return m;
}

int Max_TeilEinwirkung_Nummer(const EinwirkungsGruppe* g) {
    int m = 0;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        // Marked actions are searched too, since the limit on the number already keeps their
        // high-numbered load cases out. The search for the running number below skips such actions
        // as a whole.
        int v = Max_Nummer_TeilEinwirkungen(Get_Einwirkung(g, i));
        if (v > m) m = v;
    }
    return m;
}

int Max_TeilEinwirkung_LfdNr(const EinwirkungsGruppe* g) {
    int m = 0;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        // An action marked with bit 1 is passed over with all its load cases, whatever their
        // numbers are.
        if (!e || HaeltImperfektionen(e)) continue;
        int v = Max_LfdNr_TeilEinwirkungen(e);
        if (v > m) m = v;
    }
    return m;
}

int Max_Einwirkung_Nummer(const EinwirkungsGruppe* g) {
    int m = 0;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        // Only the mark on the action decides here; its number is not held against the limit.
        if (e && !HaeltImperfektionen(e) && e->Nummer > m) m = e->Nummer;
    }
    return m;
}

int Max_Einwirkung_LfdNr(const EinwirkungsGruppe* g) {
    int m = 0;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        if (e && !HaeltImperfektionen(e) && e->LfdNr > m) m = e->LfdNr;
    }
    return m;
}

TeilEinwirkung* Find_TeilEinwirkung_Nummer(const EinwirkungsGruppe* g, int nummer) {
    // Actions are searched in list order and the first hit ends the search. Neither the sum of the
    // permanent loads nor subactions are included.
    for (int i = 0; i < Count_Einwirkungen(g); ++i)
        if (TeilEinwirkung* t = Einwirkung_Find_TeilEinwirkung_Nummer(Get_Einwirkung(g, i), nummer)) return t;
    return nullptr;
}

TeilEinwirkung* Find_TeilEinwirkung_LfdNr(const EinwirkungsGruppe* g, int lfdnr) {
    for (int i = 0; i < Count_Einwirkungen(g); ++i)
        if (TeilEinwirkung* t = Einwirkung_Find_TeilEinwirkung_LfdNr(Get_Einwirkung(g, i), lfdnr)) return t;
    return nullptr;
}

int Count_TeilEinwirkungen_Gesamt(const EinwirkungsGruppe* g) {
    int n = 0;
    // Empty places in the lists count as well, which keeps the total in step with the running
    // index of Get_TeilEinwirkung_Gesamt.
    for (int i = 0; i < Count_Einwirkungen(g); ++i) n += Count_TeilEinwirkungen(Get_Einwirkung(g, i));
    return n;
}

TeilEinwirkung* Get_TeilEinwirkung_Gesamt(const EinwirkungsGruppe* g, int index) {
    if (index < 0) return nullptr;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        int n = Count_TeilEinwirkungen(e);
        if (index < n) return Get_TeilEinwirkung(e, index);
        // Turns the running index into one within the next action. With 2 and 3 load cases, index
        // 3 passes the first action, becomes 1 and gives the second load case of the second
        // action.
        index -= n;
    }
    return nullptr;
}

int IndexOf_TeilEinwirkung_Gesamt(const EinwirkungsGruppe* g, const TeilEinwirkung* t) {
    if (!g || !t) return -1;
    int basis = 0;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        int k = IndexOf_TeilEinwirkung(e, t);
        // The reverse of Get_TeilEinwirkung_Gesamt: with 2 and 3 load cases, the second one of the
        // second action gives 2 + 1 = 3. Compared by address, so an equal copy is not found.
        if (k >= 0) return basis + k;
        basis += Count_TeilEinwirkungen(e);
    }
    return -1;
}

// =============================================================================================
// Walkers
// =============================================================================================

int ForEach_Einwirkung(EinwirkungsGruppe* g, LastBesucher besucher, void* benutzer) {
    if (!g || !besucher) return 0;
    int r = 0;
    int i = 0;
    // The count is asked anew for every step, because the walk itself removes entries.
    while (i < Count_Einwirkungen(g)) {
        Einwirkung* e = Get_Einwirkung(g, i);
        if (!e) {
            ++i;
            continue;
        }
        // The visitor gets the address of a copy, so writing to it does not disturb the walk.
        int idx = i;
        r = besucher(e, &idx, benutzer);
        // 0 also comes back for missing arguments and for a model without actions, because r
        // starts at 0. A caller cannot tell from the result alone whether a visitor stopped the
        // walk.
        if (r == 0) return 0;
        if (r == -1) {
            // Taken out of the list before it is destroyed, so the list never holds a dead
            // pointer. i stays, as the next action has moved up to this place.
            Remove_Einwirkung(g, i);
            Destroy_Einwirkung(e);
        } else {
            ++i;
        }
    }
    return r;
}

namespace {

// Walks the children of every action (folders or load cases) with their index pair; a visitor
// result of 0 stops, -1 removes and destroys the child.
template <typename Kind>
int kinderBesuchen(EinwirkungsGruppe* g, LastBesucher besucher, void* benutzer, int (*anzahl)(const Einwirkung*),
                   Kind* (*holen)(const Einwirkung*, int), Kind* (*entfernen)(Einwirkung*, int),
                   void (*zerstoeren)(Kind*)) {
    // Folders and load cases share this walk; the four functions passed in count, get, remove and
    // destroy the kind in question.
    if (!g || !besucher) return 0;
    int r = 0;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        Einwirkung* e = Get_Einwirkung(g, i);
        if (!e) continue;
        int k = 0;
        while (k < anzahl(e)) {
            Kind* kind = holen(e, k);
            if (!kind) {
                ++k;
                continue;
            }
            // First the index of the action, then that of the child within it. After a removal the
            // next child comes with the same pair.
            int idx[2] = {i, k};
            r = besucher(kind, idx, benutzer);
            // Ends the whole walk, not just that of the current action.
            if (r == 0) return 0;
            if (r == -1) {
                entfernen(e, k);
                zerstoeren(kind);
            } else {
                ++k;
            }
        }
    }
    return r;
}

}  // namespace

int ForEach_TeilEinwirkungsGruppe(EinwirkungsGruppe* g, LastBesucher besucher, void* benutzer) {
    return kinderBesuchen<TeilEinwirkungsGruppe>(g, besucher, benutzer, Count_TeilEinwirkungsGruppen,
                                                 Get_TeilEinwirkungsGruppe, Remove_TeilEinwirkungsGruppe,
                                                 Destroy_TeilEinwirkungsGruppe);
}

// Visits only load cases listed in the actions; those of subactions and of the sum of permanent
// loads are not reached.
int ForEach_TeilEinwirkung(EinwirkungsGruppe* g, LastBesucher besucher, void* benutzer) {
    return kinderBesuchen<TeilEinwirkung>(g, besucher, benutzer, Count_TeilEinwirkungen, Get_TeilEinwirkung,
                                          Remove_TeilEinwirkung, Destroy_TeilEinwirkung);
}

namespace {

// Walks the pictures of one load case; *r holds the last visitor result.  False: stop.
bool WalkBilder(TeilEinwirkung* t, int aktionIndex, LastBesucher besucher, void* benutzer, int* r) {
    int k = 0;
    while (k < Count_Lastbilder(t)) {
        Lastbild* b = Get_Lastbild(t, k);
        if (!b) {
            ++k;
            continue;
        }
        // The visitor learns the action's index only, not the picture's place; for the sum of
        // permanent loads it is -1.
        int idx = aktionIndex;
        *r = besucher(b, &idx, benutzer);
        if (*r == 0) return false;
        if (*r == -1) {
            // Same order as in the other walks: out of the list first, then destroyed, with k left
            // on the entry that moved up.
            Remove_Lastbild(t, k);
            Destroy_Lastbild(b);
        } else {
            ++k;
        }
    }
    return true;
}

bool WalkAktionBilder(Einwirkung* e, int aktionIndex, LastBesucher besucher, void* benutzer, int flags, int* r) {
    for (int k = 0; k < Count_TeilEinwirkungen(e); ++k) {
        TeilEinwirkung* t = Get_TeilEinwirkung(e, k);
        if (!t) continue;
        // Flag 2 lets the subaction stand in for its load case: its pictures are visited and the
        // load case's own are not, unless flag 1 asks for both, subaction first. Without flag 2,
        // or without a subaction, only the own pictures are visited.
        if ((flags & 2) && t->Unteraktion) {
            Einwirkung* u = t->Unteraktion;
            for (int j = 0; j < Count_TeilEinwirkungen(u); ++j) {
                TeilEinwirkung* ut = Get_TeilEinwirkung(u, j);
                if (ut && !WalkBilder(ut, aktionIndex, besucher, benutzer, r)) return false;
            }
            if ((flags & 1) && !WalkBilder(t, aktionIndex, besucher, benutzer, r)) return false;
        } else if (!WalkBilder(t, aktionIndex, besucher, benutzer, r)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int ForEach_Lastbild(EinwirkungsGruppe* g, LastBesucher besucher, void* benutzer, int flags) {
    if (!g || !besucher) return 0;
    int r = 0;
    bool summeGelaufen = false;
    // With flag 8 the sum of permanent loads is walked before the actions, if the model has one.
    if ((flags & 8) && g->Summe) {
        if (!WalkAktionBilder(g->Summe, -1, besucher, benutzer, flags, &r)) return 0;
        summeGelaufen = true;
    }
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        Einwirkung* e = Get_Einwirkung(g, i);
        if (!e) continue;
        // The sum already holds the loads of the permanent actions, so visiting these too would
        // count them twice. Flag 4 asks for them all the same. Without a walked sum they are never
        // skipped.
        if (summeGelaufen && !(flags & 4) && e->Flagwort == 0) continue;
        if (!WalkAktionBilder(e, i, besucher, benutzer, flags, &r)) return 0;
    }
    return r;
}

namespace {

// What the deletion walks look for and whether it was found. The mark is needed because the walk's
// own result does not show it.
struct Treffer {
    const void* ziel;
    bool gefunden;
};

// The find-once visitors of the identity deletions: 1 for other objects, -1 (destroy) for the first
// identical one, 0 (end of the walk) for every call after it.
int treffer(const void* objekt, Treffer* t) {
    // Tested first: after the hit the target is destroyed and its address must not be compared
    // with other objects again.
    if (t->gefunden) return 0;
    if (objekt == t->ziel) {
        t->gefunden = true;
        return -1;
    }
    return 1;
}

int Treffer_Einwirkung(void* objekt, int*, void* benutzer) { return treffer(objekt, static_cast<Treffer*>(benutzer)); }

int Treffer_TeilEinwirkungsGruppe(void* objekt, int*, void* benutzer) {
    return treffer(objekt, static_cast<Treffer*>(benutzer));
}

int Treffer_TeilEinwirkung(void* objekt, int*, void* benutzer) {
    return treffer(objekt, static_cast<Treffer*>(benutzer));
}

}  // namespace

int Delete_Einwirkung(EinwirkungsGruppe* g, Einwirkung* e) {
    if (!g || !e) return 0;
    Treffer t{e, false};
    // The walk takes the action out of the list and destroys it. Its result can be -1 or 0 after a
    // hit, depending on whether more actions follow, so only the mark counts.
    ForEach_Einwirkung(g, Treffer_Einwirkung, &t);
    return t.gefunden ? 1 : 0;
}

int Delete_TeilEinwirkungsGruppe(EinwirkungsGruppe* g, TeilEinwirkungsGruppe* o) {
    if (!g || !o) return 0;
    Treffer t{o, false};
    // Only the folder itself goes. The Ordner of its load cases and the Eltern of its subfolders
    // are not changed here, so the caller has to redirect them before.
    ForEach_TeilEinwirkungsGruppe(g, Treffer_TeilEinwirkungsGruppe, &t);
    return t.gefunden ? 1 : 0;
}

int Delete_TeilEinwirkung(EinwirkungsGruppe* g, TeilEinwirkung* lf) {
    if (!g || !lf) return 0;
    Treffer t{lf, false};
    // Destroys the load case with its pictures and its subaction. One that belongs to a subaction
    // or to the sum is not found, and the answer is 0.
    ForEach_TeilEinwirkung(g, Treffer_TeilEinwirkung, &t);
    return t.gefunden ? 1 : 0;
}

void Delete_Lastbild(Lastbild* b) {
    if (!b || !b->Besitzer || !b->Besitzer->Lastbilder) return;
    // The picture is searched through its owner. Without an owner, or when the owner does not list
    // it, nothing is destroyed and the caller still has it.
    int k = IndexOf_Lastbild(b->Besitzer, b);
    if (k < 0) return;
    Remove_Lastbild(b->Besitzer, k);
    Destroy_Lastbild(b);
}

namespace {

// One of the two is set, the other null; a null field matches nothing.
struct LoeschSchluessel {
    const TeilEinwirkung* lastfall;
    const Einwirkung* aktion;
};

int Lastbild_Loeschkriterium(void* objekt, int*, void* benutzer) {
    auto* b = static_cast<Lastbild*>(objekt);
    auto* k = static_cast<LoeschSchluessel*>(benutzer);
    // No key means that every picture visited goes, which Delete_Lastbilder uses.
    if (!k) return -1;
    if (!b->Besitzer) return 1;
    if (k->lastfall && b->Besitzer == k->lastfall) return -1;
    // Looks at the direct owner and that owner's action. For a picture below a subaction this is
    // the load case inside it, not the one that carries the subaction.
    if (k->aktion && b->Besitzer->Aktion == k->aktion) return -1;
    return 1;
}

}  // namespace

void Delete_Lastbilder(EinwirkungsGruppe* g, int flags) {
    // The flags decide which pictures are reached, with the meaning they have in ForEach_Lastbild;
    // pictures that are not visited stay.
    ForEach_Lastbild(g, Lastbild_Loeschkriterium, nullptr, flags);
}

int Delete_Lastbilder_TeilEinwirkung(EinwirkungsGruppe* g, TeilEinwirkung* t, int flags) {
    if (!g || !t) return 0;
    LoeschSchluessel k{t, nullptr};
    // The answer is that of the last visit and no count: -1 when the last picture visited was
    // deleted, 1 when it stayed, 0 when there was none to visit.
    return ForEach_Lastbild(g, Lastbild_Loeschkriterium, &k, flags);
}

int Delete_Lastbilder_Einwirkung(EinwirkungsGruppe* g, Einwirkung* e, int flags) {
    if (!g || !e) return 0;
    LoeschSchluessel k{nullptr, e};
    return ForEach_Lastbild(g, Lastbild_Loeschkriterium, &k, flags);
}

void Delete_Summe_Staendig(EinwirkungsGruppe* g) {
    if (!g) return;
    Destroy_Einwirkung(g->Summe);
    // The pointer is cleared because Destroy_EinwirkungsGruppe and the next creation of a sum
    // destroy whatever stands here.
    g->Summe = nullptr;
}

// =============================================================================================
// Clean-up
// =============================================================================================

int Bereinige_TeilEinwirkung(TeilEinwirkung* t) {
    if (!t) return -1;
    if (!t->Lastbilder) return 0;
    int k = 0;
    while (k < Count_Lastbilder(t)) {
        Lastbild* b = Get_Lastbild(t, k);
        // A picture without data is dropped, and so is an empty place; destroying null does
        // nothing.
        if (!b || !b->Daten) {
            Remove_Lastbild(t, k);
            Destroy_Lastbild(b);
        } else {
            // Puts the reference to the owner right in passing, since deletions go through it.
            b->Besitzer = t;
            ++k;
        }
    }
    return Count_Lastbilder(t);
}

int Bereinige_Einwirkung(Einwirkung* e, int flags) {
    if (!e) return -1;
    if (!e->Lastfaelle) return 0;
    int k = 0;
    while (k < Count_TeilEinwirkungen(e)) {
        TeilEinwirkung* t = Get_TeilEinwirkung(e, k);
        if (!t) {
            Remove_TeilEinwirkung(e, k);
            continue;
        }
        int n = Bereinige_TeilEinwirkung(t);
        // With flag 2 a load case goes when no picture is left after its own cleaning, or when it
        // has no picture list. Without the flag it stays, empty.
        if ((flags & 2) && n <= 0) {
            Remove_TeilEinwirkung(e, k);
            Destroy_TeilEinwirkung(t);
            continue;
        }
        t->Aktion = e;
        ++k;
    }
    // Sorted last, when no empty places are left. The result is the number of remaining load
    // cases, by which the caller decides about the action.
    Sort_TeilEinwirkungen(e);
    return Count_TeilEinwirkungen(e);
}

int Bereinige_EinwirkungsGruppe(EinwirkungsGruppe* g, int flags) {
    if (!g) return -1;
    if (!g->Einwirkungen) return 0;
    int k = 0;
    while (k < Count_Einwirkungen(g)) {
        Einwirkung* e = Get_Einwirkung(g, k);
        if (!e) {
            Remove_Einwirkung(g, k);
            continue;
        }
        // Working from the inside out makes one pass enough: with flags 3 an action whose load
        // cases held only pictures without data loses first the pictures, then the load cases and
        // then goes itself. With flag 1 alone, empty load cases keep it alive.
        int n = Bereinige_Einwirkung(e, flags);
        if ((flags & 1) && n <= 0) {
            Remove_Einwirkung(g, k);
            Destroy_Einwirkung(e);
            continue;
        }
        ++k;
    }
    Sort_Einwirkungen(g);
    return Count_Einwirkungen(g);
}

int Lastbild_Hat_Daten(void* bild, int*, void*) {
    auto* b = static_cast<Lastbild*>(bild);
    // Answers in the form the walkers expect: -1 has a picture without data removed and destroyed,
    // 1 goes on.
    return (b && b->Daten) ? 1 : -1;
}

// =============================================================================================
// Superposition category
// =============================================================================================

struct Extremierung;

int Ueberlagerung_TeilEinwirkung(const TeilEinwirkung* t) {
    if (!t) return 1;
    // Inside a folder the folder's kind decides and the load case's own is ignored: 0 stays 0, 30
    // becomes 56, and any other kind becomes 1. Only a load case without a folder gives its own
    // flag word.
    if (t->Ordner) {
        if (t->Ordner->Flagwort == 0) return 0;
        if (t->Ordner->Flagwort == 30) return 56;
        return 1;
    }
    return t->Flagwort;
}

int Ueberlagerung_TeilEinwirkung_Nachweis(const TeilEinwirkung* t, const ExtremierungsElement* el) {
    if (!t) return 1;
    if (!t->Ordner) return t->Flagwort;
    UeberlagerungFkt f = Zustand().ueberlagerung;
    // An installed function is asked for the folder in the check of this element and overrides the
    // folder's flag word. From its answers, 30 becomes 56 and every other one 1.
    if (f) return f(t->Ordner, Brovextr_Element_Nachweis(el)) == 30 ? 56 : 1;
    return Ueberlagerung_TeilEinwirkung(t);
}

int Ueberlagerung_TeilEinwirkungsGruppe(TeilEinwirkungsGruppe* o, Nachweis* n) {
    if (!o) return 1;
    UeberlagerungFkt f = Zustand().ueberlagerung;
    // The answer for the folder itself, passed on unchanged, and 30 stays 30; the functions for
    // the members of a folder turn it into 56.
    if (f) return f(o, n);
    return o->Flagwort == 30 ? 30 : 1;
}

int Ueberlagerung_Elterngruppe(const TeilEinwirkungsGruppe* o) {
    if (!o || !o->Eltern) return 1;
    UeberlagerungFkt f = Zustand().ueberlagerung;
    if (f) {
        // Asked without a check, as only the folder is known here. An answer of 0 is kept, 30
        // becomes 56 and the rest 1; the plain flag word below gives just 56 or 1.
        int a = f(o->Eltern, nullptr);
        return a == 0 ? 0 : (a == 30 ? 56 : 1);
    }
    return o->Eltern->Flagwort == 30 ? 56 : 1;
}

int Get_Lastfall_Ueberlagerungstyp(const void*, const TeilEinwirkung* t) {
    if (!t || !t->Ordner) return -1;
    // Folders of kind 1000 get a range of their own, so their types cannot be mixed up with those
    // of the others: type 4 becomes 105, in any other folder it stays 4. Load cases without a
    // folder give -1.
    if (t->Ordner->Flagwort == 1000) return 101 + t->Ordner->Ordnertyp;
    return t->Ordner->Ordnertyp;
}

UeberlagerungFkt Set_Ueberlagerung_Fkt(UeberlagerungFkt fkt) {
    // The former function is handed back so that the caller can install it again afterwards.
    UeberlagerungFkt alt = Zustand().ueberlagerung;
    Zustand().ueberlagerung = fkt;
    return alt;
}
TALP_SEAM_NO_CALLER(Lastmodell, "Set_Ueberlagerung_Fkt",
                    "no override of the superposition is installed: the folders' own superposition flags hold",
                    [] { return Zustand().ueberlagerung != nullptr; })

UeberlagerungFkt Get_Ueberlagerung_Fkt() { return Zustand().ueberlagerung; }

// =============================================================================================
// Sum of permanent loads
// =============================================================================================

namespace {

// What the visitor needs while it builds the sum: the action being built, its common load case for
// all ordinary loads, and the hook that adds one picture to a load case.
struct SummenKontext {
    Einwirkung* summe;
    TeilEinwirkung* s;
    int (*hook)(void*, void*);
};

int SummenBesucher(void* objekt, int*, void* benutzer) {
    auto* t = static_cast<TeilEinwirkung*>(objekt);
    auto* k = static_cast<SummenKontext*>(benutzer);
    // Only load cases of permanent actions, flag word 0, enter the sum. The answer 1 lets the walk
    // go on past the others.
    if (!t->Aktion || t->Aktion->Flagwort != 0) return 1;
    TeilEinwirkung* ziel = k->s;
    bool eigen = false;
    int art = t->Flagwort;
    // Load cases that exclude one another must not be added up. One from a folder of kind 30
    // therefore gets its own load case of kind 56 in the sum, and one without a folder and of kind
    // 30 to 56 keeps its kind. All the rest go into the common load case.
    if (t->Ordner && t->Ordner->Flagwort == 30) {
        eigen = true;
        art = 56;
    } else if (!t->Ordner && t->Flagwort >= 30 && t->Flagwort <= 56) {
        eigen = true;
    }
    if (eigen) {
        const char* name = t->Name ? t->Name->c_str() : nullptr;
        // Number, running number, name and type code are taken over, so the entry can be traced to
        // its origin. It gets no folder, as the sum has none; the folder's effect is already in
        // the kind.
        ziel = Create_Add_TeilEinwirkung(k->summe, art, t->Nummer, t->LfdNr, name, t->Ops ? t->Ops->Typcode : 0,
                                         nullptr, nullptr);
        if (!ziel) return 0;
    }
    for (int i = 0; i < Count_Lastbilder(t); ++i) {
        Lastbild* b = Get_Lastbild(t, i);
        // A refusal by the hook ends the walk with 0, and Erzeuge_Summe_Staendig then throws away
        // the whole sum instead of keeping a part of it.
        if (b && k->hook(b, ziel) == 0) return 0;
    }
    return 1;
}

}  // namespace

int Erzeuge_Summe_Staendig(EinwirkungsGruppe* g) {
    if (!g) return 0;
    // An old sum goes first, so that its loads cannot stay in force if the new one fails.
    Delete_Summe_Staendig(g);
    Einwirkung* summe = Create_Einwirkung(0, 1, 1, 0, 0, "Summe ständige Lasten", 0, nullptr);
    if (!summe) return 0;
    // Attached to the model at once; every failure below can then be cleaned up with
    // Delete_Summe_Staendig.
    g->Summe = summe;
    if (!summe->Ops || !summe->Ops->Summe) {
        Delete_Summe_Staendig(g);
        return 0;
    }
    TeilEinwirkung* s = Create_Add_TeilEinwirkung(summe, 98, 0, 0, "S", 0, nullptr, nullptr);
    if (!s) {
        Delete_Summe_Staendig(g);
        return 0;
    }
    SummenKontext k{summe, s, summe->Ops->Summe};
    // The walk runs over the listed actions only, so the load cases added to the sum on the way
    // are not visited themselves. A model without any load case also gives 0 here and ends up
    // without a sum.
    if (ForEach_TeilEinwirkung(g, SummenBesucher, &k) == 0) {
        Delete_Summe_Staendig(g);
        return 0;
    }
    return 1;
}

int Entferne_Unter_Einwirkung(TeilEinwirkung* t) {
    if (!t) return 0;
    Destroy_Einwirkung(t->Unteraktion);
    t->Unteraktion = nullptr;
    // The folder's kind comes before the load case's own, as in the superposition category. For a
    // permanent one the sum hook is called with a null second argument and its answer is returned;
    // the others give 1.
    int art = t->Ordner ? t->Ordner->Flagwort : t->Flagwort;
    if (art == 0 && t->Ops && t->Ops->Summe) return t->Ops->Summe(t, nullptr);
    return 1;
}

// =============================================================================================
// Deep copy
// =============================================================================================

void* KeineDaten_Einwirkung(void*, const LastObjektOps*, const LastObjektOps*) { return nullptr; }
// Standard converters give no data, whatever they get. The creation functions then make fresh data
// through the Create hook, so a copy without converters has the structure of the model but not the
// contents of the user data.
void* KeineDaten_TeilEinwirkungsGruppe(void*, const LastObjektOps*, const LastObjektOps*) { return nullptr; }
void* KeineDaten_TeilEinwirkung(void*, const LastObjektOps*, const LastObjektOps*) { return nullptr; }
void* KeineDaten_Lastbild(void*, const LastObjektOps*, const LastObjektOps*) { return nullptr; }

// The order is that of the art index in NeueOps: action, folder, load case, load picture.
const LastDatenKonverter Standard_LastDatenKonverter[4] = {KeineDaten_Einwirkung, KeineDaten_TeilEinwirkungsGruppe,
                                                           KeineDaten_TeilEinwirkung, KeineDaten_Lastbild};

namespace {

struct KopieKontext {
    const LastOpsTabelle* tabelle;
    // Filled with the standard converter where the caller gave none, so the copy functions call
    // the entries without a test.
    LastDatenKonverter konv[4];
    int flags;
};

int CodeOf(const LastObjektOps* ops) { return ops ? ops->Typcode : 0; }

const LastObjektOps* NeueOps(const KopieKontext& k, int art, int code) {
    // Tells the converter which operations the new data are for. Without a table for the copy it
    // gets null, although the new object still finds operations through the table in force.
    if (!k.tabelle) return nullptr;
    LastOpsLookup f = art == 0   ? k.tabelle->Einwirkung
                      : art == 1 ? k.tabelle->TeilEinwirkungsGruppe
                      : art == 2 ? k.tabelle->TeilEinwirkung
                                 : k.tabelle->Lastbild;
    return f ? f(code) : nullptr;
}

// Points into the source object, which outlives the creation call that takes the name.
const char* NameOf(const LastName* k) { return k->Name ? k->Name->c_str() : nullptr; }

bool CopyBilder(const KopieKontext& k, const TeilEinwirkung* alt, TeilEinwirkung* neu) {
    for (int i = 0; i < Count_Lastbilder(alt); ++i) {
        const Lastbild* b = Get_Lastbild(alt, i);
        if (!b) continue;
        int code = CodeOf(b->Ops);
        // The old data are converted for the operations found under the same type code;
        // Create_Lastbild then looks up its operations by that code again.
        void* daten = k.konv[3](b->Daten, b->Ops, NeueOps(k, 3, code));
        Lastbild* nb = Create_Lastbild(code, daten, nullptr);
        if (!nb) return false;
        if (!Add_Lastbild(neu, nb)) {
            Destroy_Lastbild(nb);
            return false;
        }
        // The pictures may come from a subaction, so the owner is set to the load case that
        // receives them and not to a counterpart of the old owner.
        nb->Besitzer = neu;
    }
    return true;
}

Einwirkung* CopyAktion(const KopieKontext& k, const Einwirkung* alt) {
    int code = CodeOf(alt->Ops);
    void* daten = k.konv[0](alt->Daten, alt->Ops, NeueOps(k, 0, code));
    Einwirkung* neu =
        Create_Einwirkung(alt->Flagwort, alt->Klasse, alt->Typ, alt->Nummer, alt->LfdNr, NameOf(alt), code, daten);
    if (!neu) return nullptr;
    // Create_Einwirkung has set its own start values for both fields; they are replaced by those
    // of the source.
    neu->Flags = alt->Flags;
    neu->Einstellung = alt->Einstellung;
    auto fail = [neu]() -> Einwirkung* {
        Destroy_Einwirkung(neu);
        return nullptr;
    };
    // Flag 2 leaves out the folders. The load cases are then copied without a folder reference.
    if (!(k.flags & 2)) {
        for (int i = 0; i < Count_TeilEinwirkungsGruppen(alt); ++i) {
            const TeilEinwirkungsGruppe* o = Get_TeilEinwirkungsGruppe(alt, i);
            if (!o) continue;
            int oc = CodeOf(o->Ops);
            void* od = k.konv[1](o->Daten, o->Ops, NeueOps(k, 1, oc));
            TeilEinwirkungsGruppe* no = Create_TeilEinwirkungsGruppe(o->Flagwort, o->Ordnertyp, o->Nummer, o->LfdNr,
                                                                     NameOf(o), oc, od, nullptr, nullptr);
            if (!no) return fail();
            if (!Add_TeilEinwirkungsGruppe(neu, no)) {
                Destroy_TeilEinwirkungsGruppe(no);
                return fail();
            }
            no->Aktion = neu;
        }
        // Parents are linked in a second pass, when all folders are there, so a parent may stand
        // behind its child. Old and new belong together by running number, which therefore has to
        // be unique within the action; with doubles the first one would be taken for both.
        for (int i = 0; i < Count_TeilEinwirkungsGruppen(neu); ++i) {
            TeilEinwirkungsGruppe* no = Get_TeilEinwirkungsGruppe(neu, i);
            const TeilEinwirkungsGruppe* ao = Find_TeilEinwirkungsGruppe_LfdNr(alt, no->LfdNr);
            if (ao && ao->Eltern) no->Eltern = Find_TeilEinwirkungsGruppe_LfdNr(neu, ao->Eltern->LfdNr);
        }
    }
    if (!(k.flags & 4)) {
        for (int i = 0; i < Count_TeilEinwirkungen(alt); ++i) {
            const TeilEinwirkung* t = Get_TeilEinwirkung(alt, i);
            if (!t) continue;
            // With flag 0x100 load cases numbered above the limit are left out, also in actions
            // that do not carry the mark.
            if ((k.flags & 0x100) && t->Nummer > kImperfektion) continue;
            int tc = CodeOf(t->Ops);
            void* td = k.konv[2](t->Daten, t->Ops, NeueOps(k, 2, tc));
            TeilEinwirkung* nt =
                Create_TeilEinwirkung(t->Flagwort, t->Nummer, t->LfdNr, NameOf(t), tc, td, nullptr, nullptr);
            if (!nt) return fail();
            if (!Add_TeilEinwirkung(neu, nt)) {
                Destroy_TeilEinwirkung(nt);
                return fail();
            }
            nt->Aktion = neu;
            // The reference is moved to the folder of the copy with the same running number.
            // Keeping the old pointer would tie the copy to a model that may be destroyed before
            // it.
            if (!(k.flags & 2) && t->Ordner) nt->Ordner = Find_TeilEinwirkungsGruppe_LfdNr(neu, t->Ordner->LfdNr);
            if (!(k.flags & 8)) {
                // With flag 0x20 the pictures of the subaction are put directly under the copied
                // load case, in place of its own or, with flag 0x10, before them. The subaction
                // itself is not rebuilt in the copy. Flag 8 leaves out all pictures.
                if ((k.flags & 0x20) && t->Unteraktion) {
                    for (int j = 0; j < Count_TeilEinwirkungen(t->Unteraktion); ++j) {
                        const TeilEinwirkung* ut = Get_TeilEinwirkung(t->Unteraktion, j);
                        if (ut && !CopyBilder(k, ut, nt)) return fail();
                    }
                    if ((k.flags & 0x10) && !CopyBilder(k, t, nt)) return fail();
                } else if (!CopyBilder(k, t, nt)) {
                    return fail();
                }
            }
        }
    }
    return neu;
}

}  // namespace

EinwirkungsGruppe* Copy_EinwirkungsGruppe(const EinwirkungsGruppe* g, const LastOpsTabelle* tabelle,
                                          const LastDatenKonverter* konverter, int flags) {
    // The creation functions find operations through the installed table, so it must be in force
    // for the whole copy and not only for the converters.
    TabellenWechsel wechsel(tabelle);
    EinwirkungsGruppe* neu = Create_EinwirkungsGruppe();
    if (!neu) return nullptr;
    // Flag 1, or no source at all, gives an empty model and not null; null stands for a failed
    // copy.
    if ((flags & 1) || !g) return neu;
    KopieKontext k{tabelle, {}, flags};
    for (int i = 0; i < 4; ++i) k.konv[i] = (konverter && konverter[i]) ? konverter[i] : Standard_LastDatenKonverter[i];
    bool summeKopiert = false;
    // Flag 0x80 copies the sum of permanent loads along. If the source has none, summeKopiert
    // stays false and the permanent actions are copied in any case.
    if ((flags & 0x80) && g->Summe) {
        neu->Summe = CopyAktion(k, g->Summe);
        if (!neu->Summe) {
            Destroy_EinwirkungsGruppe(neu);
            return nullptr;
        }
        summeKopiert = true;
    }
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        if (!e) continue;
        // The copied sum stands for the permanent actions, which are left out so that their loads
        // do not appear twice; flag 0x40 keeps them beside it.
        if (summeKopiert && !(flags & 0x40) && e->Flagwort == 0) continue;
        if ((flags & 0x100) && HaeltImperfektionen(e)) continue;
        Einwirkung* ne = CopyAktion(k, e);
        // A failed copy leaves ne null, a failed add leaves it unlisted; either way it is
        // destroyed apart from the model, and no partial copy is handed out.
        if (!ne || !Add_Einwirkung(neu, ne)) {
            Destroy_Einwirkung(ne);
            Destroy_EinwirkungsGruppe(neu);
            return nullptr;
        }
    }
    return neu;
}

// The host's lookups and superposition function, registered at start-up, stay.
TALP_MODULE_RESET(
    Lastmodell, "lastmodell/loadcase", +[] { Zustand().aktuell = nullptr; })
