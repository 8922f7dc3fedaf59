// The user data of load cases and load pictures in the action library's container, their
// operation tables and file sections, and the design-value load cases by design situation.
#include "foundation/modell/lastfall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/iversdat.h"
#include "base/ptrarr.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/lastio.h"
#include "lastmodell/loadcase.h"
#include "platform/modulereset.h"

namespace {

// A design-value record saved while the load-structure editor runs.
struct GespeicherterWert {
    // Bild is null in this copy, and Lastfall and Aktion point into Zustand::kopie, not into the
    // live container, so they hold only as long as that copy exists.
    LASTBILD_WERTE Werte;
    int LfdNr = 0;    // sequence number of its load case in the saved container copy
    int Kennung = 0;  // identifier (Flagwort) of that load case's action
    // The extra single and line loads of the load case, in their order: the loads sheet offers
    // the design-value load cases for them too, and they come back with the design values.
    std::vector<LASTBILD_WERTE> Zusatzlasten;
};

// The module state.
struct Zustand {
    // While set, LiesLASTFALL_DATEN hands out a default record and takes nothing from the file.
    bool lastuebernahmeLesen = false;
    // Sticky: a failing record reader sets it, a later successful read leaves it set.
    // LastfallDatenLeseFehler(true) or a module reset clears it.
    bool leseFehler = false;
    // Holds the kind of the latest FuerAlleLastbildWerte walk; its other fields stay at their
    // defaults.
    LASTBILD_WERTE aktWalk;
    std::vector<GespeicherterWert> gespeichert;
    // Owned here. It outlives BemessungslastfaelleEinfuegen and is destroyed by the next
    // BemessungslastfaelleAuslagern or by the reset.
    EinwirkungsGruppe* kopie = nullptr;
    std::vector<std::string> namen;
    // Both transfer marks use -1 for "not set"; BemessungslastfaelleEinfuegen tests the second one
    // for that.
    int letzterLastfall = -1;
    int ersterBemessungslastfall = -1;
};

// As a function-local static the state is built on first use, so it does not depend on the
// initialisation order of other source files.
Zustand& zustand() {
    static Zustand z;
    return z;
}

// Returned by reference, so that bemessungslastfallAnlegen can store a newly created group in the
// project data.
EinwirkungsGruppe*& container() { return Talp().Lastfaelle; }

// A null pointer gives 0, which lies below the design-value range, so a load case without an
// action counts as an ordinary one.
int kennung(const LastName* k) { return k ? k->Flagwort : 0; }

// Every load case of the container in running order.
std::vector<TeilEinwirkung*> alleLastfaelle() {
    // A snapshot of pointers: the position in it is the index used by AddLastbildWerte,
    // Get_LastfallName and the walk callback. Adding pictures leaves it usable, but removing an
    // action leaves dangling entries, so it must be fetched again afterwards.
    std::vector<TeilEinwirkung*> out;
    const EinwirkungsGruppe* g = container();
    if (!g) return out;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        Einwirkung* e = Get_Einwirkung(g, i);
        for (int j = 0; j < Count_TeilEinwirkungen(e); ++j) out.push_back(Get_TeilEinwirkung(e, j));
    }
    return out;
}

// Adds a picture to the load case, taking only the kind and the six values from werte. Links in
// werte may therefore be null or belong to another container. A null werte gives an empty record
// of kind 0.
Lastbild* neuesBild(TeilEinwirkung* t, const LASTBILD_WERTE* werte) {
    if (!t) return nullptr;
    auto* rec = new LASTBILD_WERTE;
    InitLASTBILD_WERTE(werte ? werte->Art : 0, rec);
    if (werte) std::copy(werte->Werte, werte->Werte + 6, rec->Werte);
    Lastbild* b = Create_Add_Lastbild(t, kLastbildWerteTypcode, rec);
    // The picture owns the record only once it has been created; until then it has to be freed
    // here.
    if (!b) {
        delete rec;
        return nullptr;
    }
    // The links can be set only now, since the picture did not exist before and InitLASTBILD_WERTE
    // has reset them.
    rec->Bild = b;
    rec->Lastfall = t;
    rec->Aktion = t->Aktion;
    return b;
}

}  // namespace

// The two maxima are independent and may come from different actions. An empty group gives 0 and
// 0, so the first new action gets number 1.
void HoechsteEinwirkung(const EinwirkungsGruppe* g, int* nummer, int* lfdnr) {
    *nummer = 0;
    *lfdnr = 0;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        if (!e) continue;
        *nummer = std::max(*nummer, e->Nummer);
        *lfdnr = std::max(*lfdnr, e->LfdNr);
    }
}

namespace {

// The situation is coded in the flag word as an offset from the base: situation 3 gives 1000003. A
// situation outside 0 to 4 falls back to 0.
Einwirkung* neueBemessungsEinwirkung(EinwirkungsGruppe* g, int situation) {
    if (situation < 0 || situation > 4) situation = 0;
    int nummer = 0, lfdnr = 0;
    HoechsteEinwirkung(g, &nummer, &lfdnr);
    Einwirkung* e = Create_Einwirkung(kBemessungslastEinwirkung + situation, 1, 2, nummer + 1, lfdnr + 1,
                                      kBemessungslastName, 0, nullptr);
    if (!e) return nullptr;
    // A refused action still belongs to this function and must be destroyed here; the same holds
    // for the load case in neuerBemessungslastfall.
    if (!Add_Einwirkung(g, e)) {
        Destroy_Einwirkung(e);
        return nullptr;
    }
    return e;
}

TeilEinwirkung* neuerBemessungslastfall(Einwirkung* e, int nummer, int lfdnr, const char* name) {
    TeilEinwirkung* t = Create_TeilEinwirkung(kBemessungslastfallKennung, nummer, lfdnr, name, kLastfallDatenTypcode,
                                              nullptr, e, nullptr);
    if (!t) return nullptr;
    if (!Add_TeilEinwirkung(e, t)) {
        Destroy_TeilEinwirkung(t);
        return nullptr;
    }
    // AnzahlBemessungslastfaelle, LastbildWertePruefen and the swapping-out recognise a
    // design-value load case by this link alone.
    t->Aktion = e;
    return t;
}

}  // namespace

// --- operation tables -------------------------------------------------------------------------

const LastObjektOps LastbildWerteOps = {kLastbildWerteTypcode, CreateLASTBILD_WERTE,  FreeLASTBILD_WERTE,
                                        LiesLASTBILD_WERTE,    SchreibLASTBILD_WERTE, nullptr};
// LastfallDaten and LastbildWerte compare the address of these tables to recognise their own
// records, so a second table with equal contents would not be accepted.
const LastObjektOps LastfallDatenOps = {kLastfallDatenTypcode, CreateLASTFALL_DATEN,  FreeLASTFALL_DATEN,
                                        LiesLASTFALL_DATEN,    SchreibLASTFALL_DATEN, nullptr};

// Actions and their groups carry no user data in this program. Load cases and pictures get the
// same table whatever type code is asked for.
const LastObjektOps* GetEinwirkungOps(int) { return nullptr; }
const LastObjektOps* GetTeilEinwirkungsGruppeOps(int) { return nullptr; }
const LastObjektOps* GetTeilEinwirkungOps(int) { return &LastfallDatenOps; }
const LastObjektOps* GetLastbildOps(int) { return &LastbildWerteOps; }

const LastOpsTabelle* TalpLastOpsTabelle() {
    static const LastOpsTabelle tabelle{GetEinwirkungOps, GetTeilEinwirkungsGruppeOps, GetTeilEinwirkungOps,
                                        GetLastbildOps};
    return &tabelle;
}

void RegistriereLastfallDaten() { Set_Programm_LastOps(*TalpLastOpsTabelle()); }

// --- records ----------------------------------------------------------------------------------

void* CreateLASTFALL_DATEN(void* lastfall) {
    auto* d = new LASTFALL_DATEN;
    auto* t = static_cast<TeilEinwirkung*>(lastfall);
    // Load cases of design-value actions start without bits, others with the project's default.
    // The action link must be set before this call, otherwise the default is taken.
    d->LfBits = (t && t->Aktion && IstBemessungslastEinwirkung(t->Aktion)) ? 0 : Talp().LfVorgabeNeu;
    return d;
}

void FreeLASTFALL_DATEN(void* daten, const LastObjektOps*) { delete static_cast<LASTFALL_DATEN*>(daten); }

// The leading number is the version. Version 1 has four fields after it, version 2 one further
// integer before them: "2   0 1 4 0 3" gives Klasse 1, Situationen 4, LfBits 0 and Gruppierung 3.
// A failure frees the record, sets leseFehler and returns null.
void* LiesLASTFALL_DATEN(FILE* f, void* lastfall) {
    auto* d = static_cast<LASTFALL_DATEN*>(CreateLASTFALL_DATEN(lastfall));
    // This must come before the first read: SchreibLASTFALL_DATEN leaves no line for a load case
    // without a record, and reading here would consume the data that follows.
    if (zustand().lastuebernahmeLesen) return d;
    auto fail = [d]() -> void* {
        delete d;
        zustand().leseFehler = true;
        return nullptr;
    };
    int v = 0;
    if (!lastio::ReadInt(f, &v) || v > 2) {
        if (StrengeLesart::Aktiv() && v > 2)
            MeldeDatenFeldFehler("Fassung der Lastfalleinstellungen: Wert " + std::to_string(v) +
                                 " außerhalb des zulässigen Bereichs 0 bis 2");
        return fail();
    }
    // Version 0 has no fields, so the defaults from CreateLASTFALL_DATEN stand.
    if (v <= 0) return d;
    // Read from the input file, the settings are the line the program writes: its fields on the line
    // of the first, each within what the check-set walk sets.
    const bool streng = StrengeLesart::Aktiv();
    // Looks ahead to the next non-blank character without consuming it. A line end or the end of
    // the file there means the line is short, while a plain ReadInt could go on into the next
    // line.
    auto aufDerZeile = [f, streng]() {
        if (!streng) return true;
        int c = std::getc(f);
        while (c == ' ' || c == '\t') c = std::getc(f);
        // One pushed-back character is all the C library guarantees; the skipped blanks are not
        // restored, which does no harm between two numbers.
        if (c != EOF) std::ungetc(c, f);
        if (c != '\n' && c != '\r' && c != EOF) return true;
        MeldeDatenFeldFehler(
            "der Zeile der Lastfalleinstellungen fehlt ein Wert (Zeile gekürzt, die Werte dahinter "
            "verschöben sich)");
        return false;
    };
    // The line check has to run before the read, since afterwards the position may already be on
    // the next line.
    auto lies = [&](int* ziel) { return aufDerZeile() && lastio::ReadInt(f, ziel); };
    int ignoriert = 0;
    if (v == 2 && !lies(&ignoriert)) return fail();
    // The chain reads in the order SchreibLASTFALL_DATEN writes, and stops at the first field that
    // fails.
    if (!lies(&d->Klasse) || !lies(&d->Situationen) || !lies(&d->LfBits) || !lies(&d->Gruppierung)) return fail();
    // Outside strict reading the four integers are taken as they are, without range checks.
    if (!streng) return d;
    auto abgelehnt = [&](const std::string& grund) {
        MeldeDatenFeldFehler(grund);
        return fail();
    };
    // The class is the flag word of the load case's action (0, 1, the design-value actions
    // 1000000 to 1000004), or for a special load or an earthquake 30 to 39, as the walk gives it.
    const int k = d->Klasse;
    if (!(k == 0 || k == 1 || (k >= 30 && k <= 39) ||
          (k >= kBemessungslastEinwirkung && k <= kBemessungslastEinwirkung + 4)))
        return abgelehnt("Klasse des Lastfalls: Wert " + std::to_string(k) +
                         " ist keiner der zulässigen Werte 0, 1, 30 bis 39 und 1000000 bis 1000004");
    // The mask leaves just the bits that are not permitted: 5 (4 + 1) passes, 8 leaves 8 and is
    // rejected. LfBits is tested the same way below.
    if ((d->Situationen & ~kSituationenErlaubt) != 0)
        return abgelehnt("Bemessungssituationen des Lastfalls: Wert " + std::to_string(d->Situationen) +
                         " hält andere Bits als 1, 2, 4 und 16");
    if ((d->LfBits & ~kLfBitsErlaubt) != 0)
        return abgelehnt("LF-Bits des Lastfalls: Wert " + std::to_string(d->LfBits) + " hält andere Bits als " +
                         kLfBitsErlaubtText);
    // 0 none, 1 to 9 the groupings of the collective generation.
    if (d->Gruppierung < 0 || d->Gruppierung > 9)
        return abgelehnt("Gruppierung des Lastfalls: Wert " + std::to_string(d->Gruppierung) +
                         " außerhalb des zulässigen Bereichs 0 bis 9");
    return d;
}

int SchreibLASTFALL_DATEN(FILE* f, void* daten, const LastObjektOps*) {
    const auto* d = static_cast<const LASTFALL_DATEN*>(daten);
    // A load case without a record (a copy without user data, as in the load-transfer file)
    // writes nothing: the transfer reader reads nothing there either.
    if (!d) return 1;
    // Writes version 2; the constant 0 fills the place the reader skips as ignoriert. The result
    // is 1 on success and 0 on a write error.
    return std::fprintf(f, "%d   %d %d %d %d %d \n", 2, 0, d->Klasse, d->Situationen, d->LfBits, d->Gruppierung) < 0
               ? 0
               : 1;
}

// Takes the load case and its action from the picture's owner. Without a picture or owner the
// links stay null, so callers must not rely on them.
void* CreateLASTBILD_WERTE(void* bild) {
    auto* rec = new LASTBILD_WERTE;
    auto* b = static_cast<Lastbild*>(bild);
    rec->Bild = b;
    if (b) {
        rec->Lastfall = b->Besitzer;
        rec->Aktion = b->Besitzer ? b->Besitzer->Aktion : nullptr;
    }
    return rec;
}

void FreeLASTBILD_WERTE(void* daten, const LastObjektOps*) { delete static_cast<LASTBILD_WERTE*>(daten); }

// Reads two counted lists: integers, of which the first is the kind, then the load values. Outside
// strict reading the counts may differ: surplus entries are read and dropped, missing ones leave
// the defaults. A negative count fails in both modes.
void* LiesLASTBILD_WERTE(FILE* f, void* bild) {
    auto* rec = static_cast<LASTBILD_WERTE*>(CreateLASTBILD_WERTE(bild));
    auto fail = [rec]() -> void* {
        delete rec;
        zustand().leseFehler = true;
        return nullptr;
    };
    // Read from the input file, the record is the one the program writes: one int, the kind (0 to
    // 3), and six values.
    const bool streng = StrengeLesart::Aktiv();
    // Outside strict reading this accepts any value, so the limits passed to it bind only the
    // input file.
    auto bereich = [streng](int v, int von, int bis, const char* feld) {
        if (!streng || (v >= von && v <= bis)) return true;
        MeldeDatenFeldFehler(std::string(feld) + ": Wert " + std::to_string(v) + " außerhalb des zulässigen Bereichs " +
                             std::to_string(von) + " bis " + std::to_string(bis));
        return false;
    };
    int n = 0;
    if (!lastio::ReadInt(f, &n) || n < 0 || !bereich(n, 1, 1, "Anzahl der Kennzahlen des Lastbilds")) return fail();
    for (int i = 0; i < n; ++i) {
        int wert = 0;
        if (!lastio::ReadInt(f, &wert)) return fail();
        if (i == 0 && !bereich(wert, 0, 3, "Art des Lastbilds")) return fail();
        if (i == 0) rec->Art = wert;
    }
    if (!lastio::ReadInt(f, &n) || n < 0 || !bereich(n, 6, 6, "Anzahl der Lastwerte des Lastbilds")) return fail();
    // Strictly read, the six values stand on the line of their count: a line cut short fails at its
    // end, where its values would otherwise be read on from the next line.
    auto aufDerZeile = [f]() {
        int c = std::getc(f);
        while (c == ' ' || c == '\t') c = std::getc(f);
        if (c != EOF) std::ungetc(c, f);
        if (c != '\n' && c != '\r' && c != EOF) return true;
        MeldeDatenFeldFehler(
            "der Zeile der Lastwerte des Lastbilds fehlt ein Wert (Zeile gekürzt, die Werte "
            "dahinter verschöben sich)");
        return false;
    };
    for (int i = 0; i < n; ++i) {
        double wert = 0.0;
        if (streng && !aufDerZeile()) return fail();
        if (!lastio::ReadDouble(f, &wert)) return fail();
        // With a count of 8, the last two values are still read, so that the file position is
        // right for the next section, but not stored.
        if (i < 6) rec->Werte[i] = wert;
    }
    return rec;
}

// A missing record is written as a default one, unlike a missing load case record, because
// LiesLASTBILD_WERTE expects both lists in any case. Values keep four decimals: 12.34567 comes
// back as 12.3457.
int SchreibLASTBILD_WERTE(FILE* f, void* daten, const LastObjektOps*) {
    const auto* rec = static_cast<const LASTBILD_WERTE*>(daten);
    const LASTBILD_WERTE leer;
    if (!rec) rec = &leer;
    if (std::fprintf(f, "%d %d\n%d", 1, rec->Art, 6) < 0) return 0;
    for (double w : rec->Werte)
        if (std::fprintf(f, " %.4lf", w) < 0) return 0;
    return std::fputc('\n', f) == EOF ? 0 : 1;
}

void SetLastuebernahmeLesen(int aktiv) { zustand().lastuebernahmeLesen = aktiv != 0; }

// Returns the state from before the clearing, so one call can both query and reset the flag.
bool LastfallDatenLeseFehler(bool zuruecksetzen) {
    const bool fehler = zustand().leseFehler;
    if (zuruecksetzen) zustand().leseFehler = false;
    return fehler;
}

void InitLASTBILD_WERTE(int art, LASTBILD_WERTE* rec) {
    if (!rec) return;
    *rec = LASTBILD_WERTE{};
    rec->Art = art;
}

// The links are copied too: afterwards dst refers to the picture, load case and action of src.
// neuesBild avoids this by taking over only kind and values.
void CopyLASTBILD_WERTE(LASTBILD_WERTE* dst, const LASTBILD_WERTE* src) {
    if (dst && src) *dst = *src;
}

void CopyLASTFALL_DATEN(LASTFALL_DATEN* dst, const LASTFALL_DATEN* src) {
    if (dst && src) *dst = *src;
}

// Null for a load case whose data is of another type or absent, so callers have to test the result
// before using it.
LASTFALL_DATEN* LastfallDaten(const TeilEinwirkung* lastfall) {
    if (!lastfall || lastfall->Ops != &LastfallDatenOps) return nullptr;
    return static_cast<LASTFALL_DATEN*>(lastfall->Daten);
}

LASTBILD_WERTE* LastbildWerte(const Lastbild* bild) {
    if (!bild || bild->Ops != &LastbildWerteOps) return nullptr;
    return static_cast<LASTBILD_WERTE*>(bild->Daten);
}

// --- names ------------------------------------------------------------------------------------

void Init_LastfallNamen(int breite) {
    // A negative width would turn into a huge size in resize and append, so it is raised to 0,
    // which makes the names empty.
    breite = std::max(0, breite);
    std::vector<std::string>& namen = zustand().namen;
    namen.clear();
    for (TeilEinwirkung* t : alleLastfaelle()) {
        std::string name = (t && t->Name) ? *t->Name : std::string("?????");
        if (!t) name = "?????";
        // Cutting comes before padding, so the difference in the next step cannot be negative.
        // With width 6, "Wind" gets two blanks and "Verkehrslast" becomes "Verkeh".
        if (static_cast<int>(name.size()) > breite) name.resize(breite);
        name.append(breite - name.size(), ' ');
        namen.push_back(std::move(name));
    }
}

// The pointer is valid until the next Init_LastfallNamen or FreeLastfallNamen. The names are a
// snapshot and do not follow later changes to the container.
const char* Get_LastfallName(int i) {
    const std::vector<std::string>& namen = zustand().namen;
    if (i < 0 || i >= static_cast<int>(namen.size())) return "?????";
    return namen[i].c_str();
}

void FreeLastfallNamen() {
    zustand().namen.clear();
    zustand().namen.shrink_to_fit();
}

// --- walks ------------------------------------------------------------------------------------

void ZaehleLastbildArten(int anzahl[4]) {
    // Pictures without a record of this module, or with a kind outside 0 to 3, are not counted.
    std::fill(anzahl, anzahl + 4, 0);
    for (TeilEinwirkung* t : alleLastfaelle())
        for (int j = 0; j < Count_Lastbilder(t); ++j) {
            const LASTBILD_WERTE* rec = LastbildWerte(Get_Lastbild(t, j));
            if (rec && rec->Art >= 0 && rec->Art < 4) ++anzahl[rec->Art];
        }
}

// Calls fn with the running index of the load case and the live record, so fn may change values in
// place. It must not remove load cases, as their pointers were collected beforehand. The result is
// 1 even without a function.
int FuerAlleLastbildWerte(int art, LastbildWerteFkt fn, void* user) {
    if (!fn) return 1;
    InitLASTBILD_WERTE(art, &zustand().aktWalk);
    const std::vector<TeilEinwirkung*> faelle = alleLastfaelle();
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        TeilEinwirkung* t = faelle[i];
        for (int j = 0; j < Count_Lastbilder(t); ++j) {
            LASTBILD_WERTE* rec = LastbildWerte(Get_Lastbild(t, j));
            if (!rec || rec->Art != art) continue;
            fn(static_cast<int>(i), rec, user);
            // These two kinds count once per load case, so further records are passed over; the
            // single and line loads are all visited.
            if (art == LASTBILD_STUETZENLAST || art == LASTBILD_BEMESSUNG) break;
        }
    }
    return 1;
}

void Get_AktLastbildWerte(LASTBILD_WERTE* dst) {
    if (dst) *dst = zustand().aktWalk;
}

// Finds the load case by its sequence number, whereas AddLastbildWerte takes the position in
// running order. Both return 1 on success and 0 if there is no such load case.
int AddLastbildWerteNr(int lfdnr, const LASTBILD_WERTE* werte) {
    TeilEinwirkung* t = container() ? Find_TeilEinwirkung_LfdNr(container(), lfdnr) : nullptr;
    return (t && neuesBild(t, werte)) ? 1 : 0;
}

int AddLastbildWerte(int index, const LASTBILD_WERTE* werte) {
    const std::vector<TeilEinwirkung*> faelle = alleLastfaelle();
    if (index < 0 || index >= static_cast<int>(faelle.size())) return 0;
    return neuesBild(faelle[index], werte) ? 1 : 0;
}

// --- design-value load cases ------------------------------------------------------------------

bool IstBemessungslastEinwirkung(const Einwirkung* e) {
    // Five flag words count, one per design situation: with the base 1000000, 1000004 is accepted
    // and 1000005 is not.
    const int k = kennung(e);
    return e && k >= kBemessungslastEinwirkung && k <= kBemessungslastEinwirkung + 4;
}

int AnzahlBemessungslastfaelle() {
    int n = 0;
    for (TeilEinwirkung* t : alleLastfaelle())
        if (IstBemessungslastEinwirkung(t->Aktion)) ++n;
    return n;
}

void LoescheBemessungslastEinwirkungen() {
    EinwirkungsGruppe* g = container();
    if (!g) return;
    // Runs backwards because each removal moves the later actions down by one index.
    for (int i = Count_Einwirkungen(g) - 1; i >= 0; --i)
        if (IstBemessungslastEinwirkung(Get_Einwirkung(g, i))) Destroy_Einwirkung(Remove_Einwirkung(g, i));
}

namespace {

// Adds a design-value load case (see Add_Bemessungslastfall); the new load case, null on failure.
TeilEinwirkung* bemessungslastfallAnlegen(const LASTBILD_WERTE* werte, const char* name, int situation) {
    // The first design-value load case may be added to a project that has no container yet.
    if (!container()) container() = Create_EinwirkungsGruppe();
    EinwirkungsGruppe* g = container();
    if (!g) return nullptr;
    if (situation < 0 || situation > 4) situation = 0;
    Einwirkung* slot[5] = {};
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        Einwirkung* e = Get_Einwirkung(g, i);
        // The range test must come first, as it keeps the index within 0 to 4. If several actions
        // share a situation, the first one takes the new load case.
        if (IstBemessungslastEinwirkung(e) && !slot[kennung(e) - kBemessungslastEinwirkung])
            slot[kennung(e) - kBemessungslastEinwirkung] = e;
    }
    Einwirkung* e = slot[situation];
    if (!e) e = neueBemessungsEinwirkung(g, situation);
    if (!e) return nullptr;
    // Taken over the whole group, so the number is new, and it serves below to find the load case
    // again: a highest number of 12 gives 13.
    const int lfdnr = Max_TeilEinwirkung_LfdNr(g) + 1;
    TeilEinwirkung* t = neuerBemessungslastfall(e, Max_TeilEinwirkung_Nummer(g) + 1, lfdnr, name);
    if (!t) return nullptr;
    if (werte) {
        // Works on a copy, so the kind can be forced to the design value without changing the
        // caller's record.
        LASTBILD_WERTE rec = *werte;
        rec.Art = LASTBILD_BEMESSUNG;
        neuesBild(Find_TeilEinwirkung_LfdNr(g, lfdnr), &rec);
    }
    return t;
}

}  // namespace

// 0 means success here, the reverse of AddLastbildWerte and AddLastbildWerteNr.
int Add_Bemessungslastfall(const LASTBILD_WERTE* werte, const char* name, int situation) {
    return bemessungslastfallAnlegen(werte, name, situation) ? 0 : 1;
}

// Saves the design values, then removes their actions from the container;
// BemessungslastfaelleEinfuegen puts them back. If there is no container or the copy fails, it
// returns 0 and the container is unchanged.
int BemessungslastfaelleAuslagern() {
    Zustand& z = zustand();
    // Nothing of an earlier call is put back by a later insertion.
    z.gespeichert.clear();
    if (z.kopie) {
        Destroy_EinwirkungsGruppe(z.kopie);
        z.kopie = nullptr;
    }
    EinwirkungsGruppe* g = container();
    if (!g) return 0;
    const LastDatenKonverter keine[4] = {KeineDaten_Einwirkung, KeineDaten_TeilEinwirkungsGruppe,
                                         KeineDaten_TeilEinwirkung, KeineDaten_Lastbild};
    z.kopie = Copy_EinwirkungsGruppe(g, TalpLastOpsTabelle(), keine, 0);
    if (!z.kopie) return 0;
    for (TeilEinwirkung* t : alleLastfaelle()) {
        for (int j = 0; j < Count_Lastbilder(t); ++j) {
            const LASTBILD_WERTE* rec = LastbildWerte(Get_Lastbild(t, j));
            if (!rec || rec->Art != LASTBILD_BEMESSUNG) continue;
            GespeicherterWert w;
            w.Werte = *rec;
            w.LfdNr = t->LfdNr;
            w.Kennung = kennung(t->Aktion);
            w.Werte.Bild = nullptr;
            // Redirected to the copy, because the original load case is destroyed at the end of
            // this function; the insertion later takes the name from there.
            w.Werte.Lastfall = Find_TeilEinwirkung_LfdNr(z.kopie, t->LfdNr);
            w.Werte.Aktion = w.Werte.Lastfall ? w.Werte.Lastfall->Aktion : nullptr;
            // The load case goes out with its action: its extra loads would go with it.
            if (IstBemessungslastEinwirkung(t->Aktion))
                for (int b = 0; b < Count_Lastbilder(t); ++b) {
                    const LASTBILD_WERTE* zusatz = LastbildWerte(Get_Lastbild(t, b));
                    if (!zusatz || (zusatz->Art != LASTBILD_EINZELLAST && zusatz->Art != LASTBILD_LINIENLAST)) continue;
                    LASTBILD_WERTE kopie = *zusatz;
                    // The links would point to objects about to be destroyed; neuesBild sets new
                    // ones on insertion.
                    kopie.Bild = nullptr;
                    kopie.Lastfall = nullptr;
                    kopie.Aktion = nullptr;
                    w.Zusatzlasten.push_back(kopie);
                }
            z.gespeichert.push_back(std::move(w));
            // One entry per load case, even if it holds several design-value records.
            break;
        }
    }
    // Must stay after the loop, which still reads the load cases and records destroyed here.
    LoescheBemessungslastEinwirkungen();
    return 1;
}

// Creates the saved load cases anew behind those now in the container. If the highest number has
// meanwhile become 5, two saved ones get 6 and 7, and a marker that was set moves to 6.
void BemessungslastfaelleEinfuegen() {
    Zustand& z = zustand();
    // The marker of the first transferred design-value load case follows the load cases to their
    // new numbers: the listings take the load cases below it for ordinary ones.
    int erster = -1;
    for (const GespeicherterWert& w : z.gespeichert) {
        // Design values saved from a load case of an ordinary action are skipped: that load case
        // was never removed.
        if (w.Kennung < kBemessungslastEinwirkung || w.Kennung > kBemessungslastEinwirkung + 4) continue;
        const TeilEinwirkung* alt = w.Werte.Lastfall;
        // The text belongs to the container copy, so the copy must not be destroyed before this
        // loop ends.
        const char* name = (alt && alt->Name) ? alt->Name->c_str() : nullptr;
        TeilEinwirkung* t = bemessungslastfallAnlegen(&w.Werte, name, w.Kennung - kBemessungslastEinwirkung);
        if (!t) continue;
        for (const LASTBILD_WERTE& zusatz : w.Zusatzlasten) neuesBild(t, &zusatz);
        if (erster < 0 || t->Nummer < erster) erster = t->Nummer;
    }
    if (z.ersterBemessungslastfall >= 0 && erster >= 0) z.ersterBemessungslastfall = erster;
    // A second call without a new swapping-out therefore adds nothing.
    z.gespeichert.clear();
}

// Leaves each load case with one record of its main kind: the design value under a design-value
// action, the column load otherwise. The first one found is kept, later ones are deleted, and a
// missing one is added with default values. Pictures of other kinds stay.
void LastbildWertePruefen() {
    for (TeilEinwirkung* t : alleLastfaelle()) {
        const int art = IstBemessungslastEinwirkung(t->Aktion) ? LASTBILD_BEMESSUNG : LASTBILD_STUETZENLAST;
        bool gefunden = false;
        for (int j = 0; j < Count_Lastbilder(t);) {
            const LASTBILD_WERTE* rec = LastbildWerte(Get_Lastbild(t, j));
            if (rec && rec->Art == art) {
                if (gefunden) {
                    Destroy_Lastbild(Remove_Lastbild(t, j));
                    // The next picture has moved to index j, so j must not advance, or one of two
                    // adjacent duplicates would be missed.
                    continue;
                }
                gefunden = true;
            }
            ++j;
        }
        if (!gefunden) {
            LASTBILD_WERTE leer;
            InitLASTBILD_WERTE(art, &leer);
            AddLastbildWerteNr(t->LfdNr, &leer);
        }
    }
}

void ResetLastfallDaten() {
    Zustand& z = zustand();
    // Zustand holds the copy as a plain pointer, so it has to be destroyed before the assignment
    // overwrites it.
    if (z.kopie) Destroy_EinwirkungsGruppe(z.kopie);
    z = Zustand{};
}

int LetzterUebernommenerLastfall() { return zustand().letzterLastfall; }
int ErsterUebernommenerBemessungslastfall() { return zustand().ersterBemessungslastfall; }

// The design-value mark is compared with and replaced by TeilEinwirkung::Nummer values, not
// sequence numbers. With -1 it is unset, and BemessungslastfaelleEinfuegen then leaves it alone.
void SetzeUebernahmeMarken(int letzterLastfall, int ersterBemessungslastfall) {
    zustand().letzterLastfall = letzterLastfall;
    zustand().ersterBemessungslastfall = ersterBemessungslastfall;
}

TALP_MODULE_RESET(FoundationModell, "foundation/modell/lastfall", ResetLastfallDaten)
