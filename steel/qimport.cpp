// The run's list of imported cross-sections with their use counts, their file of the component written and
// read safely, the cross-section input file, and keyword lookups in a section's exchange text.
#include "steel/qimport.h"

#include <cstring>
#include <filesystem>
#include <list>

#include "base/ibauteil.h"
#include "base/idatei.h"
#include "base/ilesen.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// State shared by the whole module. The sections sit in a std::list because their nodes never
// move, so a QImport* handed out stays valid until that section is erased. cursor points into the
// text of cursorKnoten, so both are cleared together whenever that section is freed.
struct QImportZustand {
    std::list<QImport> liste;
    std::string kaqSuffix = ".KAQ";
    std::string mirlName = "MIRL.EIN";
    const QImport* cursorKnoten = nullptr;
    const char* cursor = nullptr;
};

// The state is built on the first call, so it does not depend on the initialisation order of other
// modules.
QImportZustand& Z() {
    static QImportZustand z;
    return z;
}

// Compares addresses only and reads nothing through q, so a section that is not in the list gives
// end().
std::list<QImport>::iterator Finde(const QImport* q) {
    auto& l = Z().liste;
    for (auto it = l.begin(); it != l.end(); ++it)
        if (&*it == q) return it;
    return l.end();
}

void Meldungsbox(std::initializer_list<const char*> zeilen) {
    Init_Message();
    for (const char* z : zeilen) Fill_Message(z);
    Draw_Message();
}

// Start of the first line (after a line end) that begins with the keyword, or null.
const char* FindeZeile(const std::string& text, size_t ab, const char* keyword) {
    // The search steps from line end to line end, so text before the first '\n' is never a match.
    // In "\nNODES 3\n" the '\n' at 0 is found and "NODES" is compared at 1. Only the beginning of
    // the line has to agree; "NODES" would also match a line starting "NODESX".
    const size_t n = std::strlen(keyword);
    size_t pos = ab;
    while ((pos = text.find('\n', pos)) != std::string::npos) {
        ++pos;
        if (text.compare(pos, n, keyword) == 0) return text.c_str() + pos;
    }
    return nullptr;
}

// Null when no line end follows. After a final '\n' the result points at the terminating zero
// instead, and Next_QImport_Line treats both as the end.
const char* NaechsteZeile(const char* p) {
    const char* e = std::strchr(p, '\n');
    return e != nullptr ? e + 1 : nullptr;
}

}  // namespace

// The fixed width matters beyond looks: Read_QImports stops at a name that is not exactly 24 long,
// and Compare_QImports compares the blanks too.
std::string QImport_Name24(const std::string& name) {
    std::string n = name.substr(0, 24);
    n.resize(24, ' ');
    return n;
}

QImport* Make_QImport() {
    Z().liste.emplace_back();
    return &Z().liste.back();
}

// Null or a section outside the list is ignored. The line cursor and the prepared outlines are
// dropped before the erase, since both are tied to the node's address, which a later section may
// get again.
void Free_QImport(QImport* q) {
    if (q == nullptr) return;
    auto it = Finde(q);
    if (it == Z().liste.end()) return;
    if (Z().cursorKnoten == q) {
        Z().cursorKnoten = nullptr;
        Z().cursor = nullptr;
    }
    Forget_QImport_Bilder(q);
    Z().liste.erase(it);
}

// The copy is appended at the end of the list with use count and list mark 0. Free_Unused_QImports
// therefore removes it unless Use_QImport is called on it first.
QImport* Duplicate_QImport(const QImport* q) {
    if (q == nullptr) return nullptr;
    QImport* d = Make_QImport();
    d->kind = q->kind;
    d->textLaenge = q->textLaenge;
    d->name = q->name;
    d->text = q->text;
    return d;
}

void Use_QImport(QImport* q, int n) {
    if (q != nullptr) q->benutzt += n;
}

// Only a count of exactly 0 frees a section; a negative one keeps it. Freeing moves the later
// sections up, so numbers from Get_QImport_Number taken earlier no longer hold.
void Free_Unused_QImports() {
    auto& l = Z().liste;
    for (auto it = l.begin(); it != l.end();) {
        if (it->benutzt == 0) {
            if (Z().cursorKnoten == &*it) {
                Z().cursorKnoten = nullptr;
                Z().cursor = nullptr;
            }
            Forget_QImport_Bilder(&*it);
            // erase returns the following node, so the loop advances only in the other branch.
            it = l.erase(it);
        } else {
            ++it;
        }
    }
}

int Compare_QImports(const QImport* a, const QImport* b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->kind != b->kind || a->textLaenge != b->textLaenge || a->name != b->name) return 1;
    // With textLaenge 0 the texts are not compared: such records are equal when kind and name
    // agree. Use count and list mark play no part.
    if (a->textLaenge > 0 && a->text != b->text) return 1;
    return 0;
}

// Looks for the first other section with the same content, adds q's use count to it and frees q.
// The caller must go on with the returned pointer, as q is gone after a match. With counts 1 and 2
// the remaining section ends up with 3.
QImport* Merge_QImport(QImport* q) {
    if (q == nullptr) return nullptr;
    for (auto& x : Z().liste) {
        if (&x == q) continue;
        if (Compare_QImports(&x, q) == 0) {
            x.benutzt += q->benutzt;
            Free_QImport(q);
            return &x;
        }
    }
    return q;
}

int Get_QImport_Kind(const QImport* q) { return q != nullptr ? q->kind : 0; }

int Get_QImport_Number(const QImport* q) {
    if (q == nullptr) return 0;
    int k = 1;
    for (const auto& x : Z().liste) {
        if (&x == q) return k;
        ++k;
    }
    return 0;
}

// Counterpart of Get_QImport_Number: walks the list from 1, and gives null for 0, negative numbers
// and numbers beyond the end.
QImport* Get_QImport_by_Number(int n) {
    if (n <= 0) return nullptr;
    int k = 1;
    for (auto& x : Z().liste) {
        if (k == n) return &x;
        ++k;
    }
    return nullptr;
}

const char* Get_QImport_Name(const QImport* q) { return q != nullptr ? q->name.c_str() : nullptr; }

int Count_QImports() { return static_cast<int>(Z().liste.size()); }

// The record's name is set first and stays set even when the text has no field for it. The field
// is the first «...» after the OBJECT line, and it must close on the line where it opens. Once
// OBJECT is found the shared line cursor moves, so do not call this between Find_QImport_Keyword
// and its Next_QImport_Line calls.
int Rename_QImport(QImport* q, const char* name) {
    if (q == nullptr || name == nullptr) return 0;
    q->name = QImport_Name24(name);
    const char* z = q->text.empty() ? nullptr : FindeZeile(q->text, 0, "OBJECT");
    if (z == nullptr) return 0;
    const char* naechste = NaechsteZeile(z);
    Z().cursorKnoten = q;
    Z().cursor = naechste;
    if (naechste == nullptr) return 0;
    const char* auf = std::strchr(naechste, '«');
    if (auf == nullptr) return 0;
    const char* zeilenEnde = std::strchr(auf, '\n');
    const char* zu = std::strchr(auf + 1, '»');
    if (zu == nullptr || (zeilenEnde != nullptr && zu > zeilenEnde)) return 0;
    const size_t start = static_cast<size_t>(auf + 1 - q->text.c_str());
    const size_t w = static_cast<size_t>(zu - auf - 1);
    // The new name is cut or blank-filled to the width of the existing field, not to 24. The text
    // thus keeps its length and textLaenge stays right: "X" in a field of width 5 becomes "X" and
    // four blanks.
    std::string feld = std::string(name).substr(0, w);
    feld.resize(w, ' ');
    q->text.replace(start, w, feld);
    Z().cursor = q->text.c_str() + (naechste - q->text.c_str());
    return 1;
}

void Clear_QImport_Marks() {
    for (auto& x : Z().liste) x.listMarke = 0;
}

void Mark_QImport(QImport* q) {
    if (q != nullptr) q->listMarke = 1;
}

void Free_All_QImports() {
    Forget_QImport_Bilder(nullptr);
    Z().liste.clear();
    Z().cursorKnoten = nullptr;
    Z().cursor = nullptr;
}

void SetKAQDateiname(const char* suffix) {
    if (suffix != nullptr) Z().kaqSuffix = std::string(suffix).substr(0, 99);
}

namespace {
// The import files belong to a component: without a component path their names would be plain
// names in the working folder, where nothing may be written or removed.
bool ohneKomponente() {
    const char* p = GetComponentPath();
    return p == nullptr || *p == '\0';
}
}  // namespace

// The whole base path of the component, not only its first four characters: those are the start
// of the folder's path here ("/tmp"), and even of the component's name alone they would give the
// components of one folder whose names begin alike one common file, each save overwriting the
// imported sections of the others.
std::string KAQ_Dateiname(int prozess) {
    // A std::string cannot be built from a null pointer, so Write_QImports and Read_QImports check
    // ohneKomponente before they ask for the name.
    std::string n = GetComponentPath();
    if (prozess >= 0) n += std::to_string(prozess);
    return n + Z().kaqSuffix;
}

// Each block is a "@SYNCk@" line, then kind, text length and the quoted name, with the text
// directly after the closing quote. The marks count from 1 without gaps, which Read_QImports
// relies on. Without a component nothing is touched and 0 is returned.
int Write_QImports(int prozess) {
    if (ohneKomponente()) return 0;
    const std::string name = KAQ_Dateiname(prozess);
    if (Z().liste.empty()) {
        std::remove(name.c_str());
        return 0;
    }
    // Written beside the old file and moved over it when complete.
    const std::string neu = name + "#";
    std::FILE* f = std::fopen(neu.c_str(), "w");
    if (f == nullptr) {
        Meldungsbox({"Dateieröffnungsfehler:", name.c_str(), "Die aus 7Q-MIRL importierten",
                     "Querschnitte können nicht", "gesichert werden!"});
        return 1;
    }
    bool ok = std::fputs("KARST-MIRL-ConversionFile V.1\n", f) >= 0;
    int k = 1;
    for (const auto& q : Z().liste) {
        // After the first failed write ok stays false and the && chain skips the remaining writes.
        ok = ok &&
             std::fprintf(f, "\n@SYNC%d@\n%d %d «%s»", k, q.kind, q.textLaenge, QImport_Name24(q.name).c_str()) > 0;
        if (q.textLaenge > 1) {
            // textLaenge counts the terminating zero, which is not written: a length of 4 puts
            // three bytes into the file. The minimum keeps fwrite inside the text when the record
            // states more than it holds.
            const size_t n = std::min<size_t>(static_cast<size_t>(q.textLaenge - 1), q.text.size());
            ok = ok && std::fwrite(q.text.data(), 1, n, f) == n;
        }
        ok = ok && std::fputc('\n', f) != EOF;
        ++k;
    }
    // fclose stands first so that the file is closed even after a failed write. It also flushes
    // the buffer, so a full disk may show only here, before the rename replaces the old file.
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(neu, name, ec);
    if (!ok || ec) {
        std::remove(neu.c_str());
        Meldungsbox({"Dateieröffnungsfehler:", name.c_str(), "Die aus 7Q-MIRL importierten",
                     "Querschnitte können nicht", "gesichert werden!"});
        return 1;
    }
    return 0;
}

// The old list is freed before anything else, so it ends up empty when there is no component or no
// file. Reading stops at the first missing mark or bad block header; sections read before it are
// kept. Use counts start again at 0.
void Read_QImports(int prozess) {
    Free_All_QImports();
    if (ohneKomponente()) return;
    std::FILE* f = std::fopen(KAQ_Dateiname(prozess).c_str(), "r");
    if (f == nullptr) return;
    for (int k = 1;; ++k) {
        char marke[32];
        std::snprintf(marke, sizeof marke, "@SYNC%d@", k);
        if (!FindKeywordLine(f, marke, 0)) break;
        int kind = 0, laenge = 0;
        if (std::fscanf(f, "%d%d", &kind, &laenge) != 2) break;
        std::string name;
        if (ReadQuotedString(f, &name) != 24) break;
        // A block without a text length (never written) ends the file; so does a length beyond
        // any section text (a damaged file), before anything is reserved for it.
        constexpr int kTextLaengeMax = 16 << 20;
        if (laenge < 1 || laenge > kTextLaengeMax) break;
        QImport* q = Make_QImport();
        q->kind = kind;
        q->textLaenge = laenge;
        q->name = name;
        // Reserves no more than the file can still supply, so a large stored length in a short
        // file does not claim memory up front. A negative result of RestBytes falls back to the
        // stored length.
        const long rest = RestBytes(f);
        q->text.reserve(static_cast<size_t>(rest >= 0 && rest < laenge - 1 ? rest : laenge - 1));
        // Reads by count and not by line, because the text itself contains line ends. A stored
        // length of 10 takes up to 9 bytes.
        for (int i = 0; i < laenge - 1; ++i) {
            const int c = std::fgetc(f);
            if (c == EOF) break;
            q->text += static_cast<char>(c);
        }
        // The rest of the buffer up to the stored length stays zero.
        q->text.resize(static_cast<size_t>(laenge - 1), '\0');
    }
    std::fclose(f);
}

void SetMIRLEINDateiname(const char* name) {
    if (name != nullptr) Z().mirlName = std::string(name).substr(0, 99);
}

std::FILE* Open_MIRL_EIN(const char* mode) {
    if (ohneKomponente()) return nullptr;
    return OpenComponentFile(Z().mirlName.c_str(), mode);
}

// Converts the exchange text of every section into one numbered block; " -1" marks a block whose
// data is missing or breaks off. The lookups use the shared line cursor, so a position held by a
// caller is lost. Without a component it returns 0 and writes nothing.
int Write_MIRL_EIN() {
    if (ohneKomponente()) return 0;
    const char* ziel = ComponentFileName(Z().mirlName.c_str());
    // The box names the file (the component path and the name; the name alone when the path is too
    // long to form it).
    const std::string datei = ziel ? ziel : Z().mirlName;
    const auto fehler = [&datei] {
        Meldungsbox({"Dateieröffnungsfehler:", datei.c_str(), "Die Querschnittsdatei kann", "nicht erzeugt werden!"});
        return 1;
    };
    if (ziel == nullptr) return fehler();
    // Written beside the old file and moved over it only when every write went well: a full disk
    // keeps the sections the solver read last time.
    SichereDatei sicher(ziel);
    std::FILE* f = sicher.datei();
    if (f == nullptr) return fehler();
    const int n = Count_QImports();
    for (int k = 1; k <= n; ++k) {
        QImport* q = Get_QImport_by_Number(k);
        // The block number is the section's position in the list: the second section gets
        // "#Q000002". A kind other than 1 or 2 gets this header and nothing more.
        std::fprintf(f, "\n#Q%06d\n %d /\n '%s' /\n", k, q->kind, QImport_Name24(q->name).c_str());
        int anzahl = 0;
        if (q->kind == 1) {
            if (!Find_QImport_Keyword(q, "NODES", &anzahl)) {
                std::fputs(" -1\n", f);
                continue;
            }
            // The count is written before the lines are read, so when a line cannot be read " -1"
            // follows fewer entries than announced.
            std::fprintf(f, " %d /\n", anzahl);
            bool ok = true;
            for (int i = 0; i < anzahl && ok; ++i) {
                const char* z = Next_QImport_Line();
                int nr;
                double y, zz;
                ok = z != nullptr && std::sscanf(z, "%d%lf%lf", &nr, &y, &zz) == 3;
                if (ok) std::fprintf(f, " %d %f %f /\n", nr, y, zz);
            }
            // Find_QImport_Keyword searches from the start of the text again, so LINES may stand
            // before or after NODES. It also sets the cursor to the first line after LINES.
            if (!ok || !Find_QImport_Keyword(q, "LINES", &anzahl)) {
                std::fputs(" -1\n", f);
                continue;
            }
            std::fprintf(f, " %d /\n", anzahl);
            for (int i = 0; i < anzahl; ++i) {
                const char* z = Next_QImport_Line();
                int nr, a, b;
                double t;
                if (z == nullptr || std::sscanf(z, "%d%d%d%lf", &nr, &a, &b, &t) != 4) {
                    std::fputs(" -1\n", f);
                    break;
                }
                std::fprintf(f, " %d %d %d %f /\n", nr, a, b, t);
            }
        } else if (q->kind == 2) {
            if (!Find_QImport_Keyword(q, "POLYS", &anzahl)) {
                std::fputs(" -1\n", f);
                continue;
            }
            std::fprintf(f, " %d /\n", anzahl);
            bool ok = true;
            // Runs to anzahl inclusive, because POLYS counts the contours beyond the first. "POLYS
            // 0" reads one contour and "POLYS 2" reads three, each a line with its point count
            // followed by that many point lines.
            for (int c = 0; c <= anzahl && ok; ++c) {
                const char* z = Next_QImport_Line();
                int m = 0;
                ok = z != nullptr && std::sscanf(z, "%d", &m) == 1;
                if (!ok) break;
                std::fprintf(f, " %d /\n", m);
                for (int i = 0; i < m && ok; ++i) {
                    const char* p = Next_QImport_Line();
                    int nr;
                    double y, zz, bogen;
                    ok = p != nullptr && std::sscanf(p, "%d%lf%lf%lf", &nr, &y, &zz, &bogen) == 4;
                    if (ok) std::fprintf(f, " %d %f %f %f /\n", nr, y, zz, bogen);
                }
            }
            // Both loops end at the first unreadable line, so a broken section gets this mark
            // once.
            if (!ok) std::fputs(" -1\n", f);
        }
    }
    // The single fprintf results are not looked at; a nonzero result here is what leads to the
    // message box and the return value 1.
    return sicher.Abschliessen() == 0 ? 0 : fehler();
}

// The number after the keyword is optional: without one the result is still 1 and *wert keeps its
// old value, so callers set it beforehand. When nothing is found the cursor stays where it was.
int Find_QImport_Keyword(QImport* q, const char* keyword, int* wert) {
    if (q == nullptr || keyword == nullptr || q->text.empty()) return 0;
    const char* z = FindeZeile(q->text, 0, keyword);
    if (z == nullptr) return 0;
    if (wert != nullptr) {
        int w;
        if (std::sscanf(z + std::strlen(keyword), "%d", &w) == 1) *wert = w;
    }
    Z().cursorKnoten = q;
    Z().cursor = NaechsteZeile(z);
    return 1;
}

// Returns a pointer into the section's text, not a copy, and the string runs on past the line end
// to the end of the text. Call it after Find_QImport_Keyword; changing or freeing that section
// invalidates the pointer. At the end it gives null, also on further calls.
const char* Next_QImport_Line() {
    QImportZustand& z = Z();
    if (z.cursor == nullptr || *z.cursor == '\0') {
        z.cursor = nullptr;
        return nullptr;
    }
    const char* zeile = z.cursor;
    z.cursor = NaechsteZeile(zeile);
    return zeile;
}

int Get_QImport_Value(QImport* q, const char* key, double* wert) {
    if (q == nullptr || key == nullptr || q->text.empty()) return 0;
    const char* v = FindeZeile(q->text, 0, "VALUES");
    if (v == nullptr) return 0;
    // Starting at the VALUES line leaves out equal keys further up in the text. The shared line
    // cursor is not moved.
    const size_t ab = static_cast<size_t>(v - q->text.c_str());
    const char* z = FindeZeile(q->text, ab, key);
    if (z == nullptr || std::strlen(z) < 4) return 0;
    double x;
    // The number is read from behind a key of four characters: for ".I11 1234.5" the scan starts
    // at " 1234.5" and gives 1234.5. *wert is set only on success.
    if (std::sscanf(z + 4, "%lf", &x) != 1) return 0;
    if (wert != nullptr) *wert = x;
    return 1;
}

void Reset_QImports() {
    Free_All_QImports();
    Z().kaqSuffix = ".KAQ";
    Z().mirlName = "MIRL.EIN";
}

TALP_MODULE_RESET(Steel, "steel/qimport", Reset_QImports)
