// Stored load-structure definitions "Einwirk.def": index, batch operations and the sheet.
#include "laststruktur/einwdef.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "base/idatei.h"
#include "dialog/ipstools.h"
#include "laststruktur/einwbaum.h"
#include "laststruktur/einwdatei.h"
#include "laststruktur/einwhook.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"
#include "platform/treeview.h"

namespace {

// The guillemets are single bytes here. The literals « and » written into header lines further
// down must come out as these same bytes, or ParseKopf finds no name.
constexpr unsigned char kAuf = 0xAE;  // « before the name
constexpr unsigned char kZu = 0xAF;   // » after the name

// After a structure was loaded the editor's tree, when it is open, shows it from its start.
void baumNeuAufbauen() {
    // Without an open tree there is nothing to rebuild. Otherwise the old elements are released
    // before the new ones are built, and the tree is redrawn before its selection is shown.
    if (!Einw_Baum()) return;
    Loese_Baumelemente(0);
    Baue_Laststrukturbaum(0);
    redrawTreeView(Einw_Baum());
    Baum_Auswahl_Zeigen(Einw_Baum());
}

// State of the module between calls. The default member values are also the reset state, so a
// reset puts the tree rebuild back as the load hook.
struct Zustand {
    // Entries in file order. Their positions are byte offsets into the file as it was last parsed,
    // so they have to be read again when definitions move.
    std::vector<EinwirkDefEintrag> Index;
    void (*Ladehook)() = &baumNeuAufbauen;
    // The sheet: the centre (x negative: not yet placed) and the tab last used (0 .. 3).
    int MitteX = -1, MitteY = -1;
    int Reiter = 0;
};

Zustand& Z() {
    // Created at the first call, so the state is usable even by code that runs during static
    // initialisation.
    static Zustand z;
    return z;
}

// The whole file as bytes; false when it cannot be read.
bool LiesDatei(const std::string& pfad, std::string* inhalt) {
    // Binary mode keeps line ends as they are, so that offsets in the string equal offsets in the
    // file; Laden seeks with them.
    std::FILE* f = OeffneNormaleDatei(pfad.c_str(), "rb");
    if (!f) return false;
    inhalt->clear();
    char puffer[8192];
    size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) inhalt->append(puffer, n);
    // fread returns 0 at the end of the file and on an error alike; ferror tells the two apart.
    const bool gut = std::ferror(f) == 0;
    std::fclose(f);
    return gut;
}

// Writes bytes to the file through a side file; 0 when the file now holds them.
int SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
    SichereDatei d(pfad, "wb");
    if (!d.datei()) return 1;
    // Empty content is valid, as when the sole definition of a file is deleted, and skips the
    // fwrite. A short write returns before Abschliessen is reached.
    if (!inhalt.empty() && std::fwrite(inhalt.data(), 1, inhalt.size(), d.datei()) != inhalt.size()) return 1;
    return d.Abschliessen();
}

// The name as it goes into a header line: 28 characters, no guillemets.
std::string HeaderName(const std::string& name) {
    // Replacing guillemets by '"' swaps one byte for another, so the length stays. ParseKopf takes
    // the first closing guillemet as the end of the name, so one inside the name would cut it.
    std::string n = Einw_Name(name, kEinwirkDefNameLaenge);
    for (char& c : n)
        if (static_cast<unsigned char>(c) == kAuf || static_cast<unsigned char>(c) == kZu) c = '"';
    return n;
}

// True for the empty string as well as for blanks, since both have no character other than a
// space.
bool NurLeer(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

void Meldung(const char* titel, const char* zeile) {
    Init_Message(titel);
    Fill_Message(zeile);
    Draw_Message();
}

void Schreibfehler() { Meldung("Fehler", "Die Definitionen konnten nicht gespeichert werden."); }

// Parsed header line beginning at the '#' at byte a of text.
struct Kopfzeile {
    bool nummer = false;  // a number could be read
    int number = 0;
    // A header without a second number counts as version 1: "#5 «x»" has number 5 and version 1.
    int version = 1;
    // npos means that the header has no name, which is different from an empty name between
    // guillemets.
    size_t auf = std::string::npos;  // byte of the opening guillemet
    size_t zu = std::string::npos;   // byte of the closing guillemet
    size_t ende = 0;                 // byte of the line end (or the file's end)
    std::string name;
};

// Reads a signed decimal number from *i on, skipping blanks and tabs, and stays before ende.
// Without a digit it returns false and leaves *i and *wert untouched, so the caller can go on
// parsing at the same place.
bool LiesZahl(const std::string& t, size_t* i, size_t ende, int* wert) {
    size_t j = *i;
    while (j < ende && (t[j] == ' ' || t[j] == '\t')) ++j;
    size_t k = j;
    if (k < ende && (t[k] == '-' || t[k] == '+')) ++k;
    const size_t ziffern = k;
    long v = 0;
    while (k < ende && t[k] >= '0' && t[k] <= '9') {
        // Stops the value at nine digits while the remaining ones are still skipped: "12345678901"
        // gives 123456789. The largest value is 999999999, which fits an int.
        if (v < 100000000) v = v * 10 + (t[k] - '0');
        ++k;
    }
    if (k == ziffern) return false;
    *wert = static_cast<int>(t[j] == '-' ? -v : v);
    *i = k;
    return true;
}

// Splits the header whose '#' stands at byte a. For "#3 6 «Wind»" with a = 0 it gives number 3,
// version 6, auf 5, zu 10, ende 11 and the name "Wind". Without a first number it returns early
// with nummer false.
Kopfzeile ParseKopf(const std::string& t, size_t a) {
    Kopfzeile k;
    k.ende = t.find('\n', a);
    if (k.ende == std::string::npos) k.ende = t.size();
    size_t i = a + 1;
    if (!LiesZahl(t, &i, k.ende, &k.number)) return k;
    k.nummer = true;
    int v = 0;
    if (LiesZahl(t, &i, k.ende, &v)) k.version = v;
    // find may hit a guillemet in a later line or return npos; the minimum limits both to the line
    // end, which then means that there is no name.
    i = std::min(t.find(static_cast<char>(kAuf), i), k.ende);
    if (i < k.ende) {
        k.auf = i;
        size_t z = t.find(static_cast<char>(kZu), i + 1);
        // A missing closing guillemet lets the name run to the line end. In a file with CR LF it
        // then ends in '\r', which is removed below.
        if (z == std::string::npos || z > k.ende) z = k.ende;
        k.zu = z;
        k.name = t.substr(i + 1, z - i - 1);
        if (!k.name.empty() && k.name.back() == '\r') k.name.pop_back();
    }
    return k;
}

// Byte of the '#' of every header line of the text.
std::vector<size_t> KopfStellen(const std::string& t) {
    std::vector<size_t> r;
    for (size_t i = 0; i < t.size();) {
        // i stands at a line start here, so a '#' inside a name is not taken for a header. Body
        // lines begin with a blank and cannot be mistaken either.
        if (t[i] == '#') r.push_back(i);
        const size_t n = t.find('\n', i);
        if (n == std::string::npos) break;
        i = n + 1;
    }
    return r;
}

int IndexAusText(const std::string& t) {
    Zustand& z = Z();
    z.Index.clear();
    for (size_t a : KopfStellen(t)) {
        const Kopfzeile k = ParseKopf(t, a);
        // The list ends at the first header that cannot be read; entries before it stay usable. A
        // header with empty guillemets ends it too, while one without guillemets is listed with an
        // empty name.
        if (!k.nummer) break;
        if (k.auf != std::string::npos && k.name.empty()) break;
        EinwirkDefEintrag e;
        e.number = k.number;
        e.version = k.version;
        // The position is the byte after the '#'. Laden continues from there to the line end;
        // renaming and deleting subtract 1 to get back to the '#'.
        e.position = static_cast<long>(a + 1);
        e.name = k.name.substr(0, kEinwirkDefIndexName);
        z.Index.push_back(e);
    }
    return static_cast<int>(z.Index.size());
}

// Callers pass list selections, which are 0 even when the list is empty; with an empty index this
// rejects them.
bool GueltigePosition(int pos) { return pos >= 0 && pos < static_cast<int>(Z().Index.size()); }

// Drops the imperfections of kinds the structure does not allow.
void ImperfektionenFiltern() {
    Laststruktur& s = Get_Laststruktur();
    for (EINW_IMPERFEKTION* p = s.Imperfektionen.head; p;) {
        // The successor is fetched before the node may be deleted.
        EINW_IMPERFEKTION* n = p->next;
        // Imperfektionsarten is a bit mask: bit 1 allows type 1, bit 2 allows type 2. With the
        // value 1 the entries of type 2 go; other type numbers are kept.
        const bool weg = (p->Imperfektionstyp == 1 && !(s.Imperfektionsarten & 1)) ||
                         (p->Imperfektionstyp == 2 && !(s.Imperfektionsarten & 2));
        if (weg) {
            (p->prev ? p->prev->next : s.Imperfektionen.head) = p->next;
            (p->next ? p->next->prev : s.Imperfektionen.tail) = p->prev;
            --s.Imperfektionen.Anzahl;
            // The current imperfection must not point to the node that is about to be deleted.
            if (s.AktImperfektion == p) s.AktImperfektion = nullptr;
            Free_Imperfektion_Daten(p->Daten);
            delete p;
        }
        p = n;
    }
}

}  // namespace

// The directory comes from the run configuration. The empty result means that there is no place
// for definitions, and the callers check for it before opening a file.
std::string EinwirkDef_Datei() {
    const char* kolt = talp::LaufKonfiguration::text(talp::laufKonfiguration().kolt);
    if (!kolt || !*kolt) return {};
    return std::string(kolt) + "/Einwirk.def";
}

int Lies_EinwirkDefListe() {
    // Cleared first, so that a missing directory or file leaves an empty list and not the entries
    // of an earlier read.
    Z().Index.clear();
    const std::string pfad = EinwirkDef_Datei();
    std::string t;
    if (pfad.empty() || !LiesDatei(pfad, &t)) return 0;
    return IndexAusText(t);
}

const std::vector<EinwirkDefEintrag>& EinwirkDef_Index() { return Z().Index; }

// Appends the current structure as a new definition by writing the old content, a header line and
// the headerless body into a new file. The index afterwards describes the content before the
// append; the new entry appears with the next Lies_EinwirkDefListe.
int EinwirkDef_Sichern(const std::string& name) {
    if (NurLeer(name)) {
        Meldung("Hinweis", "Bitte wählen Sie eine lesbare Bezeichnung.");
        return kEinwDefKeinName;
    }
    const std::string pfad = EinwirkDef_Datei();
    if (pfad.empty()) return kEinwDefKeinOrt;
    std::string alt;
    const bool vorhanden = LiesDatei(pfad, &alt);
    // The new number is the count of readable entries: with two of them the header becomes "#2 6
    // «...»". A file that does not exist yet is no error and starts with number 0.
    const int nummer = vorhanden ? IndexAusText(alt) : (Z().Index.clear(), 0);
    SichereDatei d(pfad, "wb");
    std::FILE* f = d.datei();
    if (!f) {
        Schreibfehler();
        return kEinwDefSchreiben;
    }
    bool gut = alt.empty() || std::fwrite(alt.data(), 1, alt.size(), f) == alt.size();
    // The leading line break puts the '#' at a line start even when the old content does not end
    // in one; KopfStellen depends on that. The print stands before "&& gut", so that it runs in
    // either case.
    gut = std::fprintf(f, "\n#%d %d «%s»\n", nummer, kEinwirkVersion, HeaderName(name).c_str()) > 0 && gut;
    // The body goes without its section line, because the version is already in the header. The
    // mode is shared by later writes and has to be switched off again right after.
    Set_EINWIRK_Kopflos(1, kEinwirkVersion);
    Schreib_EINWIRK(f);
    Set_EINWIRK_Kopflos(0, kEinwirkVersion);
    // Abschliessen runs only when the earlier writes succeeded, since || stops at a failed gut.
    if (!gut || d.Abschliessen() != 0) {
        Schreibfehler();
        return kEinwDefSchreiben;
    }
    return kEinwDefOk;
}

namespace {

// Loads the definition without calling the load hook: the sheet has to close first, while
// EinwirkDef_Laden calls the hook at once.
int Laden(int pos, int frage) {
    if (!GueltigePosition(pos)) return kEinwDefKeinOrt;
    Laststruktur& s = Get_Laststruktur();
    // The question appears when actions or load cases would be lost; folders or imperfections
    // alone do not trigger it.
    if (frage && (s.Einwirkungen.Anzahl > 0 || s.Lastfaelle.Anzahl > 0)) {
        Init_Message("Warnung");
        Set_Message_Symbol(MSG_SYMBOL_WARNING);
        for (const char* z :
             {"Es sind bereits Einwirkungen und/oder Lastfälle", "definiert! Das gespeicherte Belastungsschema",
              "wird die aktuellen Definitionen überschreiben!", " ", "Wenn bereits Lastbilder definiert sind, werden",
              "diese entweder gelöscht oder falsch zugeordnet.", " ", "Wollen Sie das wirklich?"})
            Fill_Message(z);
        if (!Answer_is_Yes()) return kEinwDefAbbruch;
    }
    const std::string pfad = EinwirkDef_Datei();
    if (pfad.empty()) return kEinwDefKeinOrt;
    std::FILE* f = OeffneNormaleDatei(pfad.c_str(), "rb");
    if (!f) return kEinwDefKeinOrt;
    const EinwirkDefEintrag e = Z().Index[static_cast<size_t>(pos)];
    int c = 0;
    // The position lies just behind the '#', so the rest of the header is skipped up to its line
    // break. The reader then starts at the first line of the body.
    if (std::fseek(f, e.position, SEEK_SET) == 0)
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    // The reader gets the version from the header, since the body does not name one. This is how
    // definitions stored in older layouts are read with their defaults.
    Set_EINWIRK_Kopflos(1, e.version);
    const int gelesen = Lies_EINWIRK(f);
    // Switched back before the result is looked at, so that a failed read does not leave the
    // headerless mode on either.
    Set_EINWIRK_Kopflos(0, kEinwirkVersion);
    std::fclose(f);
    if (!gelesen) return kEinwDefLesen;
    // Runs after the read because a stored definition can contain kinds that the current structure
    // excludes. On a failed read this point is not reached, and the structure keeps its old
    // content.
    ImperfektionenFiltern();
    Sortiere_Einwirkungen();
    return kEinwDefOk;
}

}  // namespace

int EinwirkDef_Laden(int pos, int frage) {
    const int r = Laden(pos, frage);
    // The hook runs after a successful load, and a null hook is skipped.
    if (r == kEinwDefOk && Z().Ladehook) Z().Ladehook();
    return r;
}

int EinwirkDef_Umbenennen(int pos, const std::string& name) {
    if (NurLeer(name)) return kEinwDefKeinName;
    if (!GueltigePosition(pos)) return kEinwDefKeinOrt;
    const std::string pfad = EinwirkDef_Datei();
    std::string t;
    if (pfad.empty() || !LiesDatei(pfad, &t)) return kEinwDefKeinOrt;
    const size_t a = static_cast<size_t>(Z().Index[static_cast<size_t>(pos)].position) - 1;
    // The offset comes from the last index read, but the file has just been read anew. If no '#'
    // stands there, the file has changed and is left alone.
    if (a >= t.size() || t[a] != '#') return kEinwDefKeinOrt;
    const Kopfzeile k = ParseKopf(t, a);
    const std::string neu = "«" + HeaderName(name) + "»";
    std::string ergebnis;
    if (k.auf != std::string::npos) {
        // Between and with the guillemets; a missing closing one ends at the line end.
        const size_t bis = k.zu < k.ende ? k.zu + 1 : k.ende;
        // The bytes before the opening and after the closing guillemet are kept, so number,
        // version, line end and body stay as they were.
        ergebnis = t.substr(0, k.auf) + neu + t.substr(bis);
    } else {
        // A header without a name gets one at its end: blanks before the line end are dropped and
        // a '\r' stays behind the name. "#4 \r\n" becomes "#4 «Neu»\r\n", with the name padded or
        // cut as HeaderName gives it.
        size_t e = k.ende;
        if (e > a && t[e - 1] == '\r') --e;
        size_t b = e;
        while (b > a + 1 && t[b - 1] == ' ') --b;
        ergebnis = t.substr(0, b) + " " + neu + t.substr(e);
    }
    if (SchreibeDatei(pfad, ergebnis) != 0) {
        Schreibfehler();
        return kEinwDefSchreiben;
    }
    // The same form and the same cut that IndexAusText would give, so the lists show the new name
    // without another read.
    Z().Index[static_cast<size_t>(pos)].name = HeaderName(name).substr(0, kEinwirkDefIndexName);
    return kEinwDefOk;
}

// Removes the bytes from the entry's '#' up to the next header, or to the end for the last entry.
// The line break before the removed header stays, so the following '#' still begins a line.
// Numbers in other headers are not changed; entries are addressed by their place in the index.
int EinwirkDef_Loeschen(int pos) {
    if (!GueltigePosition(pos)) return kEinwDefKeinOrt;
    const std::string pfad = EinwirkDef_Datei();
    std::string t;
    if (pfad.empty() || !LiesDatei(pfad, &t)) return kEinwDefKeinOrt;
    const size_t a = static_cast<size_t>(Z().Index[static_cast<size_t>(pos)].position) - 1;
    if (a >= t.size() || t[a] != '#') return kEinwDefKeinOrt;
    size_t b = t.size();
    // The places come in ascending order, so the first one behind a is the next header.
    for (size_t k : KopfStellen(t))
        if (k > a) {
            b = k;
            break;
        }
    if (SchreibeDatei(pfad, t.substr(0, a) + t.substr(b)) != 0) {
        Schreibfehler();
        return kEinwDefSchreiben;
    }
    // The entries behind the removed one have moved forward, so their positions are read again.
    Lies_EinwirkDefListe();
    return kEinwDefOk;
}

void Set_EinwirkDef_Ladehook(void (*hook)()) { Z().Ladehook = hook; }

void Reset_EinwirkDef_Zustand() { Z() = Zustand{}; }

TALP_MODULE_RESET(Laststruktur, "laststruktur/einwdef", Reset_EinwirkDef_Zustand)

// ---- the sheet ----------------------------------------------------------------------------------

namespace {

constexpr int kBreite = 310, kHoehe = 256;

// Data of the open sheet. The elements are given the addresses of the selections and names, so the
// object has to live until the sheet is undefined.
struct Blatt {
    int links = 0, oben = 0;
    int reiter[4] = {};
    // Elements per tab: field and OK; list and OK; list and field; list and remove button.
    int elemente[4][2] = {};
    int auswahl[4] = {};  // selections of the lists of tabs 1 to 3
    std::string sichernName;
    std::string neuerName;
};

void FuelleListen(Blatt& b) {
    // With no entry left there is no current name to show in the rename field.
    if (Z().Index.empty()) b.neuerName.clear();
    // Tab 0, saving, has no list, so the loop starts at 1.
    for (int t = 1; t <= 3; ++t) {
        const int liste = b.elemente[t][0];
        Truncate_Stringlist_of_PS(liste, 0);
        for (const EinwirkDefEintrag& e : Z().Index) Fill_Stringlist_of_PS(liste, e.name.c_str(), BLACK_CI);
        // Deleting the last row would leave the selection behind the end of the list; it goes back
        // to the first row.
        if (b.auswahl[t] >= static_cast<int>(Z().Index.size())) b.auswahl[t] = 0;
    }
}

// Switches the sheet to the tab in Z().Reiter: elements first, then the text strip. It is also
// called after changes to the list, because the state of the elements depends on whether there are
// entries.
void ZeigeReiter(Blatt& b) {
    const int tab = Z().Reiter;
    const bool eintraege = !Z().Index.empty();
    // Hide the other tabs' elements first: they share places with the current ones.
    for (int t = 0; t < 4; ++t)
        if (t != tab)
            for (int h : b.elemente[t]) Change_Activity_PS(h, 0);
    // Saving works without entries, so tab 0 gets 1 in any case; the other tabs get -1 while the
    // index is empty.
    for (int h : b.elemente[tab]) Change_Activity_PS(h, (tab == 0 || eintraege) ? 1 : -1);
    Set_Selected_Register_Member(b.reiter[tab]);
    const int x = b.links, y = b.oben;
    pxFgc(GetGSUColor(-1));
    // The strip is painted over before the new text: a tab with two lines would otherwise leave
    // the third line of the previous one standing.
    pxRect(x + 12, y + 88, x + kBreite - 12, y + 132);
    struct Text {
        const char* zeilen[3];
        const char* betont;
    };
    static const Text texte[4] = {
        {{"Sie können die aktuellen Definitionen", "von Einwirkungen und Lastfällen", "schreibtischbezogen speichern."},
         "speichern"},
        {{"Sie können bereits gespeicherte", "Definitionen laden. Hierdurch werden",
          "die aktuellen Definitionen überschrieben."},
         "laden"},
        {{"Sie können bereits gespeicherte", "Definitionen umbenennen.", nullptr}, "umbenennen"},
        {{"Sie können gespeicherte Definitionen", "löschen, wenn Sie sie nicht mehr benötigen.", nullptr}, "löschen"},
    };
    // Limits the emphasis to the first place where the verb occurs.
    bool betont = false;
    for (int i = 0; i < 3; ++i) {
        const char* zeile = texte[tab].zeilen[i];
        if (!zeile) continue;
        PXScreenText(x + 18, y + 100 + 14 * i, zeile, 4096, BLACK_CI);
        // The tab's verb emphasised where it stands in the text.
        const std::string z = zeile;
        const size_t stelle = z.find(texte[tab].betont);
        if (betont || stelle == std::string::npos) continue;
        betont = true;
        Pop_RFont(4096);
        int xs[4] = {}, ys[4] = {};
        // Measures the text before the verb; xs[1] - xs[0] is its width in pixels. In
        // "schreibtischbezogen speichern." the verb starts at character 20, so the width of the
        // first 20 characters is added to the line's left edge.
        pxQTxX(z.c_str(), xs, ys, static_cast<int>(stelle));
        Push_RFont();
        const int bx = x + 18 + xs[1] - xs[0];
        // The verb is drawn a second time, one pixel to the right of the first, which makes its
        // strokes thicker.
        PXScreenText(bx + 1, y + 100 + 14 * i, texte[tab].betont, 4096, BLACK_CI);
    }
    if (tab == 0) PXScreenText(x + 18, y + 158, "Bezeichnung", 4096, BLACK_CI);
    if (tab == 2) {
        PXScreenText(x + 18, y + 150, "Auswahl", 4096, BLACK_CI);
        PXScreenText(x + 18, y + 188, "aktuelle Bezeichnung", 4096, BLACK_CI);
    }
}

}  // namespace

// Runs the sheet with its four tabs until it is closed or a definition has been saved or loaded.
// Elements of the four tabs are created together, and ZeigeReiter decides which of them are
// active.
void Dialog_EinwirkDef() {
    Zustand& z = Z();
    if (z.MitteX < 0) {
        z.MitteX = NPIXEL_X / 2;
        z.MitteY = NPIXEL_Y / 2;
    }
    Lies_EinwirkDefListe();
    // Right and bottom are inclusive, hence the -1: with the centre at x = 512 the sheet runs from
    // 357 to 666, 310 pixels.
    int r[4] = {z.MitteX - kBreite / 2, z.MitteY - kHoehe / 2, z.MitteX - kBreite / 2 + kBreite - 1,
                z.MitteY - kHoehe / 2 + kHoehe - 1};
    Check_Prop_Sheet_Frames(r);
    Blatt b;
    // Taken after the frame check, so that texts drawn directly on the screen start from the same
    // corner as the sheet.
    b.links = r[0];
    b.oben = r[1];
    // The selection in the rename list starts at row 0, so the field starts with that entry's
    // name.
    b.neuerName = z.Index.empty() ? std::string() : z.Index.front().name;
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Import / Export", 20, 1);
    // Closing by the window button and by the keyboard both return 500, which the loop takes as
    // leaving without an action.
    Set_Windows_Break_Button(500);
    Set_Keyboard_Break_ReturnCode(500);
    pxDrawTransparentDIB("copysave.bmp", r[0] + 10, r[1] + 26, r[2] - 10, r[1] + 54, 1, -1, 192, 192, 192);
    Add_Register_to_PS(10, 58, kBreite - 10, kHoehe - 10, 82);
    static const char* const kReiter[4] = {"sichern", "laden", "umbenennen", "löschen"};
    const int w = (kBreite - 20) / 4;
    for (int t = 0; t < 4; ++t) {
        // 290 pixels divided by four tabs give 72 each and leave 2 over. The last tab takes the
        // rest by ending at the frame: 10 to 81, 82 to 153, 154 to 225 and 226 to 300.
        b.reiter[t] =
            Add_Member_to_Register(10 + t * w, t == 3 ? kBreite - 10 : 10 + (t + 1) * w - 1, 10001 + t, 1, kReiter[t]);
        // Captions centred on their tabs, in the small font where the normal one is too wide, and
        // smaller still (by the font's measure) where that one too would touch the tab's edges.
        int font = PSTextWidth(kReiter[t], 4096) <= w - 8 ? 4096 : 4098;
        // When font 4098 is wider than w - 8 = 64 pixels, 10 is tried and then 9. 9 stays even if
        // the caption is still too wide.
        for (int px = 10; font != 4096 && px >= 9 && PSTextWidth(kReiter[t], font) > w - 8; --px) font = px;
        PXScreenText(r[0] + 10 + t * w + (w - PSTextWidth(kReiter[t], font)) / 2, r[1] + 75, kReiter[t], font,
                     BLACK_CI);
    }
    // The codes given to the elements come back from Edit_Prop_Sheet: 101 saves, 201 loads, 302 is
    // the rename list, 301 the name field and 401 deletes. A changed code has to be changed in the
    // loop below too.
    b.elemente[0][0] = Add_Text_to_PS(18, 164, &b.sichernName, kEinwirkDefNameLaenge, kEinwirkDefNameLaenge, 0, 1);
    b.elemente[0][1] = Add_Single_Button_to_PS(kBreite - 50, kHoehe - 42, 1, 101, 0, SYMBOLIC_OK_RASTER);
    b.elemente[1][0] = Add_Stringlist_to_PS(18, 140, 28, 5, &b.auswahl[1], 0, 1);
    b.elemente[1][1] = Add_Single_Button_to_PS(kBreite - 50, kHoehe - 42, 1, 201, 0, SYMBOLIC_OK_RASTER);
    b.elemente[2][0] = Add_Stringlist_to_PS(18, 156, 28, 1, &b.auswahl[2], 302, 1);
    b.elemente[2][1] = Add_Text_to_PS(18, 194, &b.neuerName, kEinwirkDefNameLaenge, kEinwirkDefNameLaenge, 301, 1);
    b.elemente[3][0] = Add_Stringlist_to_PS(18, 140, 28, 5, &b.auswahl[3], 0, 1);
    b.elemente[3][1] = Add_Single_Button_to_PS(kBreite - 50, kHoehe - 42, 1, 401, 0, SYMBOLIC_NO_RASTER);
    FuelleListen(b);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    // dx and dy are handed over by address and added to the stored centre after the loop, so that
    // the sheet opens again where it was moved to.
    Prop_Sheet_Displacement(&dx, &dy);
    ZeigeReiter(b);
    bool geladen = false;
    // A failed or cancelled action leaves the sheet open, so the user can correct the name or
    // choose another entry.
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 500) break;
        if (code >= 10001 && code <= 10004) {
            // Kept in the module state, so the next call opens on the tab used last.
            z.Reiter = code - 10001;
            ZeigeReiter(b);
            continue;
        }
        if (code == 101) {
            if (EinwirkDef_Sichern(b.sichernName) == kEinwDefOk) break;
            continue;
        }
        if (code == 201) {
            // Laden is called instead of EinwirkDef_Laden, because the hook must wait until the
            // sheet is gone.
            if (Laden(b.auswahl[1], 1) == kEinwDefOk) {
                geladen = true;
                break;
            }
            continue;
        }
        if (code == 302) {
            // Choosing an entry copies its name into the field, which is then opened for editing.
            // Its code 301 brings the changed name back to the loop.
            if (GueltigePosition(b.auswahl[2])) b.neuerName = z.Index[static_cast<size_t>(b.auswahl[2])].name;
            Quick_Edit_Prop_Sheet(b.elemente[2][1]);
            continue;
        }
        if (code == 301) {
            EinwirkDef_Umbenennen(b.auswahl[2], b.neuerName);
            FuelleListen(b);
            ZeigeReiter(b);
            continue;
        }
        // The selection is checked before the question, so an empty list asks nothing.
        if (code == 401 && GueltigePosition(b.auswahl[3])) {
            Init_Message("Frage");
            Set_Message_Symbol(MSG_SYMBOL_QUESTION);
            Fill_Message("Eintrag wirklich löschen?");
            if (!Answer_is_Yes()) continue;
            EinwirkDef_Loeschen(b.auswahl[3]);
            // After the deletion the lists are filled from the index read anew, and ZeigeReiter
            // adapts the elements in case the last entry is gone.
            FuelleListen(b);
            ZeigeReiter(b);
        }
    }
    z.MitteX += dx;
    z.MitteY += dy;
    Undefine_Prop_Sheet();
    // The hook may redraw the editor's tree, so it runs after the sheet has been removed.
    if (geladen && z.Ladehook) z.Ladehook();
}
