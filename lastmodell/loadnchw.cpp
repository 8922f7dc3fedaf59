// The check model: creation and destruction of check groups, checks, rules, collectives and their groups,
// their native text written and read, counts and paths, walks and the removal of references.
#include "lastmodell/loadnchw.h"
#include "base/iversdat.h"
#include "lastmodell/loadcase.h"
#include "platform/hookregistry.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <string>
#include <type_traits>

#include "lastmodell/lastio.h"
#include "lastmodell/lastptr.h"
#include "platform/modulereset.h"

namespace {

// State shared by the whole module: the host's tables of operations and the count of elements
// dropped while reading. The creators and readers copy a pointer from the tables into each new
// object's Ops, so replacing the tables later does not change objects that already exist.
struct LoadNchwZustand {
    NachweisOpsLookups lookups;
    // Counts up in lenient reading, once per dropped element. Lies_NachweisGruppe and
    // Lies_NachweisGruppe_Dazu set it back to 0 at their start, so after a read it belongs to that
    // read alone.
    int verworfen = 0;
};

// The static local is built on the first call, so a registration that runs during start-up finds
// it ready whatever the initialisation order of the other translation units.
LoadNchwZustand& Zustand() {
    static LoadNchwZustand z;
    return z;
}

// With no lookup registered this gives null, as the two functions below do. A null Ops is a normal
// state: the creators, writers, readers and destructors here test it before use and then skip the
// type's own data.
const NachweisOps* GruppenOps(int typ) {
    auto f = Zustand().lookups.Gruppe;
    return f ? f(typ) : nullptr;
}
const NachweisOps* NachweisOpsFuer(int typ) {
    auto f = Zustand().lookups.Nachweis;
    return f ? f(typ) : nullptr;
}
const LkGruppenOps* LkOpsFuer(int art) {
    auto f = Zustand().lookups.LkGruppe;
    return f ? f(art) : nullptr;
}

void Verworfen() { ++Zustand().verworfen; }

// A record without a name yields null instead of an empty text, in the form that Set_LastName and
// the creators take for their name argument.
const char* NameOf(const LastName* k) { return k->Name ? k->Name->c_str() : nullptr; }

using lastliste_intern::CItemOf;
using lastliste_intern::ItemOf;
using lastliste_intern::ObjOf;

}  // namespace

void Set_Programm_NachweisOps(const NachweisOpsLookups& lookups) { Zustand().lookups = lookups; }
// The condition asks for the lookups of checks and of collective groups; the one for check groups
// is not tested here, and without it GruppenOps answers null.
TALP_HOOK(Lastmodell, "Set_Programm_NachweisOps",
          [] { return Zustand().lookups.Nachweis != nullptr && Zustand().lookups.LkGruppe != nullptr; })
int Get_Verworfene_Elemente() { return Zustand().verworfen; }
// Goes further than the module reset at the end: the registered lookups are dropped too, so
// objects created afterwards have no Ops until Set_Programm_NachweisOps runs again.
void Reset_LoadNchw_Zustand() { Zustand() = LoadNchwZustand{}; }

// The check that owns the rule of an element (used by the superposition category).
Nachweis* Brovextr_Element_Nachweis(const ExtremierungsElement* el) {
    // An element made with a null rule has no owner, and a rule not yet added to a check has no
    // BesitzerNachweis; in both cases the answer is null, so callers must test it.
    if (!el || !el->Besitzer) return nullptr;
    return el->Besitzer->BesitzerNachweis;
}

// =============================================================================================
// Constructors and destructors
// =============================================================================================

NachweisGruppe* Create_NachweisGruppe_Ex(int flagwort, int nummer, int lfdnr, const char* name, int typ, void* daten) {
    // The nothrow form turns a failed allocation into a null result. The creators here report
    // failure that way, and their callers test for it.
    auto* g = new (std::nothrow) NachweisGruppe;
    if (!g) return nullptr;
    g->Nachweise = CreatePtrArray(0);
    if (!g->Nachweise) {
        delete g;
        return nullptr;
    }
    g->Typ = typ;
    g->Ops = GruppenOps(typ);
    // Type, operations and header are set before Ops->Create runs, because Create receives the
    // group itself and may look at them.
    Set_LastName(flagwort, nummer, lfdnr, name, g);
    g->Daten = daten;
    // Data handed in by the caller takes precedence, and Create runs just when there is none.
    // Either way the pointer ends up in Daten and is passed to Ops->Destroy with the group, so the
    // caller must not release it as well.
    if (!g->Daten && g->Ops && g->Ops->Create) g->Daten = g->Ops->Create(g);
    return g;
}

NachweisGruppe* Create_NachweisGruppe() { return Create_NachweisGruppe_Ex(0, 0, 0, nullptr, 0, nullptr); }

// Builds a check that stands alone with three empty lists. New_Nachweis is the variant that also
// adds it to a group; after a direct call the caller owns the check until Add_Nachweis succeeds.
Nachweis* Create_Nachweis(int flagwort, int nummer, int lfdnr, const char* name, int typ, void* daten) {
    auto* n = new (std::nothrow) Nachweis;
    if (!n) return nullptr;
    n->Extremierungen = CreatePtrArray(0);
    n->Lastkollektive = CreatePtrArray(0);
    n->LkGruppen = CreatePtrArray(0);
    if (!n->Extremierungen || !n->Lastkollektive || !n->LkGruppen) {
        Destroy_Nachweis(n);
        return nullptr;
    }
    n->Typ = typ;
    n->Ops = NachweisOpsFuer(typ);
    // The group bit is set whatever the caller passes, because Schreib_Nachweis writes the list of
    // collective groups for every check, even with count 0. Without the bit Lies_Nachweis would
    // not read that count, and the text after it would be taken for something else.
    Set_LastName(flagwort | kNachweisMitGruppen, nummer, lfdnr, name, n);
    n->Daten = daten;
    if (!n->Daten && n->Ops && n->Ops->Create) n->Daten = n->Ops->Create(n);
    return n;
}

Extremierung* Create_Extremierung(int flagwort, int nummer, int lfdnr, const char* name) {
    auto* r = new (std::nothrow) Extremierung;
    if (!r) return nullptr;
    r->Elemente = CreatePtrArray(0);
    r->Unterextremierungen = CreatePtrArray(0);
    if (!r->Elemente || !r->Unterextremierungen) {
        // The destructor tests both lists for null before releasing them, so a rule with just one
        // of its lists can go through it.
        Destroy_Extremierung(r);
        return nullptr;
    }
    // The same 10, 10, 0 goes to Lies_LastParam when a rule or collective is read; change the
    // values together.
    Realloc_LastParam(&r->Parameter, 10, 10, 0);
    Set_LastName(flagwort, nummer, lfdnr, name, r);
    return r;
}

// Makes an element without putting it in the list of r; r is merely noted as owner. The caller
// must add it or release it with Free_ExtremierungsElement. The object is referred to, not copied,
// so elements pointing to an action or load case have to be removed, see
// Delete_Nachweis_Referenzen, before that object is destroyed.
ExtremierungsElement* Make_ExtremierungsElement(Extremierung* r, int art, LastName* objekt, double gammaInf,
                                                double gammaSup, double psi, double psiLead) {
    if (!objekt) return nullptr;
    auto* el = new (std::nothrow) ExtremierungsElement;
    if (!el) return nullptr;
    el->Art = art;
    el->Objekt = objekt;
    el->GammaInf = gammaInf;
    el->GammaSup = gammaSup;
    el->Psi = psi;
    el->PsiLead = psiLead;
    el->Besitzer = r;
    return el;
}

// Makes the element and appends it to the rule in one step. Returns 1 when the rule has taken it
// over; on 0 nothing is left behind, because an element that could not be appended is freed here.
int Create_ExtremierungsElement(Extremierung* r, int art, LastName* objekt, double gammaInf, double gammaSup,
                                double psi, double psiLead) {
    if (!r || !objekt) return 0;
    ExtremierungsElement* el = Make_ExtremierungsElement(r, art, objekt, gammaInf, gammaSup, psi, psiLead);
    if (!el) return 0;
    if (!PtrListe_Add(r->Elemente, el)) {
        Free_ExtremierungsElement(el);
        return 0;
    }
    return 1;
}

void Free_ExtremierungsElement(ExtremierungsElement* el) { delete el; }

Lastkollektiv* Create_Lastkollektiv(int flagwort, int nummer, int lfdnr, const char* name) {
    auto* k = new (std::nothrow) Lastkollektiv;
    if (!k) return nullptr;
    k->Elemente = CreatePtrArray(0);
    if (!k->Elemente) {
        delete k;
        return nullptr;
    }
    Realloc_LastParam(&k->Parameter, 10, 10, 0);
    Set_LastName(flagwort, nummer, lfdnr, name, k);
    return k;
}

// Counterpart of Make_ExtremierungsElement for collectives, with two factors instead of four
// values. Here too the element is not yet in a list and k may be null.
LastkollektivElement* Make_LastkollektivElement(Lastkollektiv* k, int art, LastName* objekt, double f1, double f2) {
    if (!objekt) return nullptr;
    auto* el = new (std::nothrow) LastkollektivElement;
    if (!el) return nullptr;
    el->Art = art;
    el->Objekt = objekt;
    el->Faktor1 = f1;
    el->Faktor2 = f2;
    el->Besitzer = k;
    return el;
}

int Create_LastkollektivElement(Lastkollektiv* k, int art, LastName* objekt, double f1, double f2) {
    if (!k || !objekt) return 0;
    LastkollektivElement* el = Make_LastkollektivElement(k, art, objekt, f1, f2);
    if (!el) return 0;
    if (!PtrListe_Add(k->Elemente, el)) {
        Free_LastkollektivElement(el);
        return 0;
    }
    return 1;
}

void Free_LastkollektivElement(LastkollektivElement* el) { delete el; }

// Creates a group of collectives together with its inner rule. Unlike a check, a group has no list
// of its own collectives here: they are reached through Ops->Count and Ops->Get, which work on the
// data of the kind given by art.
LastkollektivGruppe* Create_LastkollektivGruppe(int flagwort, int nummer, int lfdnr, const char* name, int art,
                                                void* daten) {
    auto* g = new (std::nothrow) LastkollektivGruppe;
    if (!g) return nullptr;
    g->Art = art;
    g->Ops = LkOpsFuer(art);
    Set_LastName(flagwort, nummer, lfdnr, name, g);
    // The inner rule carries the number and name of the group and belongs to it;
    // Destroy_LastkollektivGruppe releases it. It is made before Ops->Create so that Create
    // receives a group whose Innen is already set. Lies_LastkollektivGruppe repeats this
    // construction with the same 0x40000.
    g->Innen = Create_Extremierung(0x40000, nummer, lfdnr, name);
    if (!g->Innen) {
        delete g;
        return nullptr;
    }
    g->Daten = daten;
    if (!g->Daten && g->Ops && g->Ops->Create) g->Daten = g->Ops->Create(g);
    return g;
}

// Frees the rule with its elements and, recursively, its sub-rules. It does not take the rule out
// of the list of its parent or check: the caller must have done so, as the Delete functions do, or
// the list keeps a dangling pointer. The actions and load cases named by the elements are left
// alone.
void Destroy_Extremierung(Extremierung* r) {
    if (!r) return;
    for (int i = 0; i < PtrListe_Count(r->Elemente); ++i)
        Free_ExtremierungsElement(static_cast<ExtremierungsElement*>(PtrListe_Get(r->Elemente, i)));
    if (r->Elemente) DestroyPtrArray(r->Elemente);
    for (int i = 0; i < PtrListe_Count(r->Unterextremierungen); ++i)
        Destroy_Extremierung(ObjOf<Extremierung>(PtrListe_Get(r->Unterextremierungen, i)));
    if (r->Unterextremierungen) DestroyPtrArray(r->Unterextremierungen);
    Destroy_LastParam(&r->Parameter);
    Destroy_LastName(r);
    delete r;
}

void Destroy_Lastkollektiv(Lastkollektiv* k) {
    if (!k) return;
    for (int i = 0; i < PtrListe_Count(k->Elemente); ++i)
        Free_LastkollektivElement(static_cast<LastkollektivElement*>(PtrListe_Get(k->Elemente, i)));
    if (k->Elemente) DestroyPtrArray(k->Elemente);
    Destroy_LastParam(&k->Parameter);
    Destroy_LastName(k);
    delete k;
}

void Destroy_LastkollektivGruppe(LastkollektivGruppe* g) {
    if (!g) return;
    // The kind's own data goes first, while the inner rule and the header still exist.
    if (g->Ops && g->Ops->Destroy) g->Ops->Destroy(g->Daten, g->Ops);
    Destroy_Extremierung(g->Innen);
    Destroy_LastName(g);
    delete g;
}

void Destroy_Nachweis(Nachweis* n) {
    if (!n) return;
    // Clearing works through the three lists, so it has to come before the arrays are released.
    // The check's own data follows after that, which means Ops->Destroy runs when the rules,
    // collectives and groups are already gone.
    Clear_Nachweis(n);
    if (n->Extremierungen) DestroyPtrArray(n->Extremierungen);
    if (n->Lastkollektive) DestroyPtrArray(n->Lastkollektive);
    if (n->LkGruppen) DestroyPtrArray(n->LkGruppen);
    if (n->Ops && n->Ops->Destroy) n->Ops->Destroy(n->Daten, n->Ops);
    Destroy_LastName(n);
    delete n;
}

// Frees the group and the checks it holds. The checks go before the group's own data, so they can
// still be destroyed while that data exists.
void Destroy_NachweisGruppe(NachweisGruppe* g) {
    if (!g) return;
    for (int i = 0; i < PtrListe_Count(g->Nachweise); ++i)
        Destroy_Nachweis(ObjOf<Nachweis>(PtrListe_Get(g->Nachweise, i)));
    if (g->Nachweise) DestroyPtrArray(g->Nachweise);
    if (g->Ops && g->Ops->Destroy) g->Ops->Destroy(g->Daten, g->Ops);
    Destroy_LastName(g);
    delete g;
}

// =============================================================================================
// Native text: writers
// =============================================================================================

namespace {

// Writes the header with a flag word other than the stored one. The record is const and must not
// change through writing, so the altered word goes into a temporary header.
int SchreibKopf(FILE* f, const LastName* k, int flagwort) {
    LastName kopie;
    kopie.Flagwort = flagwort;
    kopie.Nummer = k->Nummer;
    kopie.LfdNr = k->LfdNr;
    kopie.Name = k->Name;
    return Schreib_LastName(f, &kopie);
}

// The writers refuse what the readers could not resolve: the text holds a kind and a number, and
// just kinds 1 and 2 lead back to an object.
bool GueltigesElementObjekt(int art, const LastName* objekt) { return (art == 1 || art == 2) && objekt; }

}  // namespace

// Writes header, optional mask line, optional parameters, element count and elements, then the
// optional sub-rules in the same form. Lies_Extremierung reads in exactly this order. A return of
// 0 can leave part of the text already in the stream.
int Schreib_Extremierung(FILE* f, const Extremierung* r) {
    if (!f || !r) return 0;
    // Bit 1 stands for a parameter block, bit 2 for sub-rules. A rule with parameters and two
    // sub-rules gets 1 | 2 = 3; one with neither gets 0, and then the mask line is left out
    // altogether.
    int maske = (Belegt_LastParam(&r->Parameter) ? 1 : 0) | (Count_Unterextremierungen(r) > 0 ? 2 : 0);
    // The flag is derived from the contents at the time of writing and a stale one is removed,
    // because the reader decides by it whether a mask line follows.
    int flagwort = maske ? (r->Flagwort | kMaskeFolgt) : (r->Flagwort & ~kMaskeFolgt);
    if (!SchreibKopf(f, r, flagwort)) return 0;
    if (maske && std::fprintf(f, "%d\n", maske) < 0) return 0;
    if ((maske & 1) && !Schreib_LastParam(f, &r->Parameter)) return 0;
    int n = Count_ExtremierungsElemente(r);
    if (std::fprintf(f, "%d\n", n) < 0) return 0;
    for (int i = 0; i < n; ++i) {
        const ExtremierungsElement* el = Get_ExtremierungsElement(r, i);
        if (!el || !GueltigesElementObjekt(el->Art, el->Objekt)) return 0;
        // The object goes out as its number, not as a pointer, so numbers must be unique within
        // their kind for the element to find the same object again. The values have six decimals:
        // 1.35 becomes 1.350000.
        if (std::fprintf(f, "%d %d\n%f %f %f %f\n", el->Art, el->Objekt->Nummer, el->GammaInf, el->GammaSup, el->Psi,
                         el->PsiLead) < 0)
            return 0;
    }
    if (maske & 2) {
        int u = Count_Unterextremierungen(r);
        if (std::fprintf(f, "%d\n", u) < 0) return 0;
        for (int i = 0; i < u; ++i) {
            const Extremierung* s = Get_Unterextremierung(r, i);
            if (!s || !Schreib_Extremierung(f, s)) return 0;
        }
    }
    return 1;
}

// Same layout as for a rule, but the mask can announce parameters alone, since a collective has no
// sub-rules. The mask line is therefore the fixed text 1 or absent.
int Schreib_Lastkollektiv(FILE* f, const Lastkollektiv* k) {
    if (!f || !k) return 0;
    bool block = Belegt_LastParam(&k->Parameter) != 0;
    int flagwort = block ? (k->Flagwort | kMaskeFolgt) : (k->Flagwort & ~kMaskeFolgt);
    if (!SchreibKopf(f, k, flagwort)) return 0;
    if (block && (std::fputs("1\n", f) == EOF || !Schreib_LastParam(f, &k->Parameter))) return 0;
    int n = Count_LastkollektivElemente(k);
    if (std::fprintf(f, "%d\n", n) < 0) return 0;
    for (int i = 0; i < n; ++i) {
        const LastkollektivElement* el = Get_LastkollektivElement(k, i);
        if (!el || !GueltigesElementObjekt(el->Art, el->Objekt)) return 0;
        if (std::fprintf(f, "%d %d\n%f %f\n", el->Art, el->Objekt->Nummer, el->Faktor1, el->Faktor2) < 0) return 0;
    }
    return 1;
}

int Schreib_LastkollektivGruppe(FILE* f, const LastkollektivGruppe* g) {
    if (!f || !g) return 0;
    if (!Schreib_LastName(f, g)) return 0;
    if (std::fprintf(f, "%d\n", g->Art) < 0) return 0;
    // The kind's data follows directly after the kind and carries no length. Read and Write of one
    // kind must therefore consume and produce the same text, or the next record starts in the
    // wrong place.
    if (g->Ops && g->Ops->Write && !g->Ops->Write(f, g->Daten, g->Ops)) return 0;
    return 1;
}

// Writes header, type, the type's data and then three counted lists: rules, collectives,
// collective groups. The reader relies on this order, as nothing in the text marks where a list
// begins.
int Schreib_Nachweis(FILE* f, const Nachweis* n) {
    if (!f || !n) return 0;
    if (!Schreib_LastName(f, n)) return 0;
    if (std::fprintf(f, "%d\n", n->Typ) < 0) return 0;
    if (n->Ops && n->Ops->Write && !n->Ops->Write(f, n->Daten, n->Ops)) return 0;
    int c = Count_Extremierungen(n);
    if (std::fprintf(f, "%d\n", c) < 0) return 0;
    for (int i = 0; i < c; ++i) {
        const Extremierung* r = Get_Extremierung(n, i);
        if (!r || !Schreib_Extremierung(f, r)) return 0;
    }
    c = Count_Lastkollektive(n);
    if (std::fprintf(f, "%d\n", c) < 0) return 0;
    for (int i = 0; i < c; ++i) {
        const Lastkollektiv* k = Get_Lastkollektiv(n, i);
        if (!k || !Schreib_Lastkollektiv(f, k)) return 0;
    }
    c = Count_LastkollektivGruppen(n);
    if (std::fprintf(f, "%d\n", c) < 0) return 0;
    for (int i = 0; i < c; ++i) {
        const LastkollektivGruppe* g = Get_LastkollektivGruppe(n, i);
        if (!g || !Schreib_LastkollektivGruppe(f, g)) return 0;
    }
    return 1;
}

int Schreib_NachweisGruppe(FILE* f, const NachweisGruppe* g) {
    if (!f || !g) return 0;
    int c = Count_Nachweise(g);
    // Count and type stand before the header, unlike in a check, where the type follows it. The
    // reader takes the presence of the type on this line as the sign that a header and group data
    // follow.
    if (std::fprintf(f, "%d %d\n", c, g->Typ) < 0) return 0;
    if (!Schreib_LastName(f, g)) return 0;
    if (g->Ops && g->Ops->Write && !g->Ops->Write(f, g->Daten, g->Ops)) return 0;
    for (int i = 0; i < c; ++i) {
        const Nachweis* n = Get_Nachweis(g, i);
        if (!n || !Schreib_Nachweis(f, n)) return 0;
    }
    // The error mark of a stream stays set until it is cleared, so one test at the end also
    // catches a failed write inside a nested writer or an Ops->Write that did not report it.
    return std::ferror(f) ? 0 : 1;
}

// =============================================================================================
// Native text: readers
// =============================================================================================

namespace {

// Read from the input file (StrengeLesart), a field of the check data outside what its record
// holds is refused with its range; other texts keep the lenient reading.
bool ImBereich(int v, int von, int bis, const char* feld) {
    // In lenient reading every value passes, so a true result does not prove the range there;
    // callers that depend on it test again. Read strictly, 4 with the range 0 to 3 gives a message
    // and false.
    if (!StrengeLesart::Aktiv() || (v >= von && v <= bis)) return true;
    MeldeDatenFeldFehler(std::string(feld) + ": Wert " + std::to_string(v) + " außerhalb des zulässigen Bereichs " +
                         std::to_string(von) + " bis " + std::to_string(bis));
    return false;
}

// Refuses negative counts when read strictly. In lenient reading a count of -1 passes and the
// reading loops simply do not run, so the list stays empty.
bool Anzahl(int v, const char* feld) { return ImBereich(v, 0, INT_MAX, feld); }

// A flag word whose low half-word is an element kind (0 none given, 1 actions, 2 load cases) and
// whose high half holds only the bits in `bits`; `erlaubt` names them.
// The stream goes back to the end of the header line, so that the message names its line.
bool FlagwortPasst(FILE* f, int wort, int bits, const char* feld, const char* erlaubt) {
    if (!StrengeLesart::Aktiv()) return true;
    // Both halves are tested separately. With bits 0x380000 the word 0x80001 passes: the low half
    // is 1 and 0x80000 is allowed. The word 0x40001 passes for a rule with 0x3F0000, but is
    // refused for a collective, whose mask lacks 0x40000.
    if ((wort & 0xFFFF) <= 2 && (wort & ~0xFFFF & ~bits) == 0) return true;
    std::ungetc('\n', f);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%x", static_cast<unsigned>(wort));
    MeldeDatenFeldFehler(std::string(feld) + ": Wert " + hex + " ist kein zulässiges Merkmalwort (" + erlaubt + ")");
    return false;
}

// A kind or type code of a few values (`erlaubt` names them).
bool EinerVon(int v, std::initializer_list<int> werte, const char* feld, const char* erlaubt) {
    // As in ImBereich, lenient reading lets any value through, so callers must cope with a code
    // outside the list.
    if (!StrengeLesart::Aktiv()) return true;
    for (int w : werte)
        if (v == w) return true;
    MeldeDatenFeldFehler(std::string(feld) + ": Wert " + std::to_string(v) + " ist keiner der zulässigen Werte " +
                         erlaubt);
    return false;
}

// Every kind other than 1 is looked up as a load case. The readers have refused anything but 1 and
// 2 before they call this.
LastName* FindeObjekt(EinwirkungsGruppe* modell, int art, int nummer) {
    if (art == 1) return Find_Einwirkung_Nummer(modell, nummer);
    return Find_TeilEinwirkung_Nummer(modell, nummer);
}

// An element whose action or load case the model does not hold: read strictly, refused (the check
// would lose a term of its combination without a word); otherwise dropped and counted.
bool ObjektFehlt(int art, int nummer, const char* feld) {
    // True tells the caller to skip the element and go on, false to give up the whole record. The
    // caller must have read the complete element before asking, so that skipping leaves the stream
    // at the next one.
    if (StrengeLesart::Aktiv()) {
        MeldeDatenFeldFehler(std::string(feld) + ": " + (art == 1 ? "eine Einwirkung" : "einen Lastfall") +
                             " mit der Nummer " + std::to_string(nummer) + " gibt es nicht");
        return false;
    }
    Verworfen();
    return true;
}

}  // namespace

// Reads what Schreib_Extremierung writes and resolves object numbers against the model, which must
// therefore already hold its actions and load cases. On failure the partly built rule is
// destroyed, null is returned and the stream stays where reading stopped.
Extremierung* Lies_Extremierung(FILE* f, EinwirkungsGruppe* modell) {
    if (!f) return nullptr;
    LastName kopf;
    if (!Lies_LastName(f, &kopf)) return nullptr;
    if (!FlagwortPasst(f, kopf.Flagwort, 0x3F0000, "Merkmale der Extremierung",
                       "Elementart 0 bis 2 und die Bits 0x10000 bis 0x200000"))
        return nullptr;
    int maske = 0;
    // The mask line is present just when the header says so. Without the flag the mask stays 0 and
    // neither parameters nor sub-rules are looked for.
    if ((kopf.Flagwort & kMaskeFolgt) && !lastio::ReadInt(f, &maske)) return nullptr;
    if (!ImBereich(maske, 0, 3, "Blöcke der Extremierung")) return nullptr;
    // The flag describes the text, not the rule, so it is not kept in memory; the writer works it
    // out anew.
    Extremierung* r = Create_Extremierung(kopf.Flagwort & ~kMaskeFolgt, kopf.Nummer, kopf.LfdNr, NameOf(&kopf));
    if (!r) return nullptr;
    // From here on the rule exists, and each failing exit must go through this to release it with
    // the elements and sub-rules read so far.
    auto fail = [r]() -> Extremierung* {
        Destroy_Extremierung(r);
        return nullptr;
    };
    if ((maske & 1) && !Lies_LastParam(f, 10, 10, 0, &r->Parameter)) return fail();
    int n = 0;
    if (!lastio::ReadInt(f, &n) || !Anzahl(n, "Anzahl der Elemente der Extremierung")) return fail();
    for (int i = 0; i < n; ++i) {
        int art = 0, nummer = 0;
        // The factors are read as doubles: a single-precision reading would turn the written
        // 1.350000 into 1.3500000238..., and every product of the evaluation would carry that error.
        double w[4] = {0, 0, 0, 0};
        if (!lastio::ReadInt(f, &art) || !lastio::ReadInt(f, &nummer)) return fail();
        if (!ImBereich(art, 1, 2, "Art des Elements der Extremierung")) return fail();
        for (double& v : w)
            if (!lastio::ReadDouble(f, &v)) return fail();
        // Needed for lenient reading, where ImBereich has let any kind pass. An unknown kind ends
        // the rule instead of being looked up as a load case.
        if (art != 1 && art != 2) return fail();
        LastName* objekt = FindeObjekt(modell, art, nummer);
        if (!objekt) {
            if (!ObjektFehlt(art, nummer, "Element der Extremierung")) return fail();
            continue;
        }
        if (!Create_ExtremierungsElement(r, art, objekt, w[0], w[1], w[2], w[3])) return fail();
    }
    if (maske & 2) {
        int u = 0;
        if (!lastio::ReadInt(f, &u) || !Anzahl(u, "Anzahl der Unterextremierungen")) return fail();
        for (int i = 0; i < u; ++i) {
            // Sub-rules use the complete format, so they may have parameters and sub-rules of
            // their own. A failure at any depth makes the enclosing rules fail as well.
            Extremierung* s = Lies_Extremierung(f, modell);
            if (!s || !Add_Unterextremierung(r, s)) return fail();  // Add destroys s on failure
        }
    }
    return r;
}

// Counterpart of Schreib_Lastkollektiv, built like Lies_Extremierung: elements whose object is
// missing are dropped and counted in lenient reading, and the collective is lost on any other
// error.
Lastkollektiv* Lies_Lastkollektiv(FILE* f, EinwirkungsGruppe* modell) {
    if (!f) return nullptr;
    LastName kopf;
    if (!Lies_LastName(f, &kopf)) return nullptr;
    if (!FlagwortPasst(f, kopf.Flagwort, 0x380000, "Merkmale des Lastkollektivs",
                       "Elementart 0 bis 2 und die Bits 0x80000, 0x100000 und 0x200000"))
        return nullptr;
    int maske = 0;
    if ((kopf.Flagwort & kMaskeFolgt) && !lastio::ReadInt(f, &maske)) return nullptr;
    if (!ImBereich(maske, 0, 1, "Blöcke des Lastkollektivs")) return nullptr;
    Lastkollektiv* k = Create_Lastkollektiv(kopf.Flagwort & ~kMaskeFolgt, kopf.Nummer, kopf.LfdNr, NameOf(&kopf));
    if (!k) return nullptr;
    auto fail = [k]() -> Lastkollektiv* {
        Destroy_Lastkollektiv(k);
        return nullptr;
    };
    if ((maske & 1) && !Lies_LastParam(f, 10, 10, 0, &k->Parameter)) return fail();
    int n = 0;
    if (!lastio::ReadInt(f, &n) || !Anzahl(n, "Anzahl der Elemente des Lastkollektivs")) return fail();
    for (int i = 0; i < n; ++i) {
        int art = 0, nummer = 0;
        double f1 = 0, f2 = 0;
        // The chain stops at the first failure, so in strict reading a wrong kind is reported
        // before the number and factors of that element are read.
        if (!lastio::ReadInt(f, &art) || !ImBereich(art, 1, 2, "Art des Elements des Lastkollektivs") ||
            !lastio::ReadInt(f, &nummer) || !lastio::ReadDouble(f, &f1) || !lastio::ReadDouble(f, &f2))
            return fail();
        if (art != 1 && art != 2) return fail();
        LastName* objekt = FindeObjekt(modell, art, nummer);
        if (!objekt) {
            if (!ObjektFehlt(art, nummer, "Element des Lastkollektivs")) return fail();
            continue;
        }
        if (!Create_LastkollektivElement(k, art, objekt, f1, f2)) return fail();
    }
    return k;
}

// Reads the header and kind, then leaves the rest to Ops->Read of that kind. A kind without a Read
// function has no further text, matching the writer, which adds nothing when Write is missing.
LastkollektivGruppe* Lies_LastkollektivGruppe(FILE* f, EinwirkungsGruppe* modell) {
    if (!f) return nullptr;
    LastName kopf;
    if (!Lies_LastName(f, &kopf)) return nullptr;
    int art = 0;
    // 0 a list of collectives, 100 collectives generated by rule: the kinds whose data can be read.
    if (!lastio::ReadInt(f, &art) ||
        !EinerVon(art, {0, 100}, "Art der Lastkollektivgruppe", "0 (Liste) und 100 (nach Vorschrift erzeugt)"))
        return nullptr;
    // The group is put together here instead of with Create_LastkollektivGruppe, because that
    // would let Ops->Create make default data, while here Ops->Read delivers it. Header and inner
    // rule are set first, since Read receives the group.
    auto* g = new (std::nothrow) LastkollektivGruppe;
    if (!g) return nullptr;
    Set_LastName(kopf.Flagwort, kopf.Nummer, kopf.LfdNr, NameOf(&kopf), g);
    g->Innen = Create_Extremierung(0x40000, kopf.Nummer, kopf.LfdNr, NameOf(&kopf));
    if (!g->Innen) {
        delete g;
        return nullptr;
    }
    g->Art = art;
    g->Ops = LkOpsFuer(art);
    if (g->Ops && g->Ops->Read) {
        // The model is passed on because the kind's data can refer to actions and load cases by
        // number. A null result counts as a failed read and ends the group.
        g->Daten = g->Ops->Read(f, g, modell);
        if (!g->Daten) {
            Destroy_LastkollektivGruppe(g);
            return nullptr;
        }
    }
    return g;
}

// Reads header, type, the type's data and the lists in the order Schreib_Nachweis writes them. The
// check is returned complete or not at all: an error in a nested rule, collective or group
// destroys everything read for it.
Nachweis* Lies_Nachweis(FILE* f, EinwirkungsGruppe* modell) {
    if (!f) return nullptr;
    LastName kopf;
    if (!Lies_LastName(f, &kopf)) return nullptr;
    // Bits 1, 2 and 4 (rules, collectives, groups), 0x1000 inactive, 0x10000000 a group list follows.
    if (StrengeLesart::Aktiv() && (kopf.Flagwort & ~0x10001007) != 0) {
        std::ungetc('\n', f);
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%x", static_cast<unsigned>(kopf.Flagwort));
        MeldeDatenFeldFehler(std::string("Merkmale des Nachweises: Wert ") + hex +
                             " hält andere Bits als 1, 2, 4, 0x1000 und 0x10000000");
        return nullptr;
    }
    int typ = 0;
    if (!lastio::ReadInt(f, &typ) || !ImBereich(typ, 0, INT_MAX, "Typ des Nachweises")) return nullptr;
    auto* n = new (std::nothrow) Nachweis;
    if (!n) return nullptr;
    auto fail = [n]() -> Nachweis* {
        Destroy_Nachweis(n);
        return nullptr;
    };
    n->Extremierungen = CreatePtrArray(0);
    n->Lastkollektive = CreatePtrArray(0);
    n->LkGruppen = CreatePtrArray(0);
    Set_LastName(kopf.Flagwort, kopf.Nummer, kopf.LfdNr, NameOf(&kopf), n);
    if (!n->Extremierungen || !n->Lastkollektive || !n->LkGruppen) return fail();
    n->Typ = typ;
    // Ops is chosen by the type just read and must be set before the data, because the type alone
    // determines how much text follows. For a type without operations the rule count is expected
    // next.
    n->Ops = NachweisOpsFuer(typ);
    if (n->Ops && n->Ops->Read) {
        // Check data that cannot be read would shift the rest of the text: the check fails.
        n->Daten = n->Ops->Read(f, n);
        if (!n->Daten) return fail();
    }
    int c = 0;
    if (!lastio::ReadInt(f, &c) || !Anzahl(c, "Anzahl der Extremierungen des Nachweises")) return fail();
    for (int i = 0; i < c; ++i) {
        Extremierung* r = Lies_Extremierung(f, modell);
        if (!r) return fail();
        // A failed Add leaves the rule with the caller, so it is destroyed here before the check.
        // Once added, the check owns it and destroying the check is enough; doing both would free
        // it twice. The same holds for collectives and groups below.
        if (!Add_Extremierung(n, r)) {
            Destroy_Extremierung(r);
            return fail();
        }
        r->BesitzerNachweis = n;
    }
    if (!lastio::ReadInt(f, &c) || !Anzahl(c, "Anzahl der Lastkollektive des Nachweises")) return fail();
    for (int i = 0; i < c; ++i) {
        Lastkollektiv* k = Lies_Lastkollektiv(f, modell);
        if (!k) return fail();
        if (!Add_Lastkollektiv(n, k)) {
            Destroy_Lastkollektiv(k);
            return fail();
        }
        k->BesitzerNachweis = n;
    }
    // The third list is read just when the header announces it; without the bit the check ends
    // after its collectives.
    if (n->Flagwort & kNachweisMitGruppen) {
        if (!lastio::ReadInt(f, &c) || !Anzahl(c, "Anzahl der Lastkollektivgruppen des Nachweises")) return fail();
        for (int i = 0; i < c; ++i) {
            LastkollektivGruppe* g = Lies_LastkollektivGruppe(f, modell);
            if (!g) return fail();
            if (!Add_LastkollektivGruppe(n, g)) {
                Destroy_LastkollektivGruppe(g);
                return fail();
            }
            g->BesitzerNachweis = n;
            // The collectives of a stored list were read before their group had an owner.
            if (g->Art == 0 && g->Ops && g->Ops->Count && g->Ops->Get)
                for (int k = 0; k < g->Ops->Count(g, g->Ops); ++k)
                    if (Lastkollektiv* lk = g->Ops->Get(g, k, g->Ops)) lk->BesitzerNachweis = n;
        }
    } else {
        // A check read without a group list gets the bit now, because writing it will output a
        // group count. Reading that new text would go wrong if the header did not say so.
        n->Flagwort |= kNachweisMitGruppen;
    }
    return n;
}

namespace {

// Count line of a check group: the count, then the rest of the line with the type, when there.
bool LiesGruppenZeile(FILE* f, int* anzahl, int* typ, bool* mitTyp) {
    if (!lastio::ReadInt(f, anzahl) || !Anzahl(*anzahl, "Anzahl der Nachweise der Nachweisgruppe")) return false;
    std::string rest;
    lastio::ReadRestOfLine(f, &rest, 99);
    *mitTyp = lastio::FirstInt(rest, typ);
    if (!StrengeLesart::Aktiv()) return true;
    // Read strictly, the line holds the count and at most the type; the type is 0 or 100 (the
    // parameter record of a check group).  A refused line is named: the stream goes back to its end.
    const auto abgelehnt = [f](const std::string& grund) {
        std::ungetc('\n', f);
        MeldeDatenFeldFehler(grund);
        return false;
    };
    int zahlen = 0;
    // Steps through the rest of the line number by number. strtol leaves ende at p when it finds
    // no number; then just blanks may remain. With "3 100 5" the rest holds two numbers and is
    // refused, with "3 100 x" the x is refused, and a carriage return at the end is accepted.
    for (const char* p = rest.c_str(); *p;) {
        char* ende = nullptr;
        std::strtol(p, &ende, 10);
        if (ende == p) {
            while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
            if (*p) return abgelehnt("die Kopfzeile der Nachweisgruppe hält mehr als Anzahl und Typ");
            break;
        }
        ++zahlen;
        p = ende;
    }
    if (zahlen > 1) return abgelehnt("die Kopfzeile der Nachweisgruppe hält mehr als Anzahl und Typ");
    if (*mitTyp && *typ != 0 && *typ != 100)
        return abgelehnt("Typ der Nachweisgruppe: Wert " + std::to_string(*typ) +
                         " ist keiner der zulässigen Werte 0 und 100");
    return true;
}

}  // namespace

// Reads a complete group into a new object that the caller owns. Any check that fails destroys the
// group with the checks already added, so the caller never gets a partial one.
NachweisGruppe* Lies_NachweisGruppe(FILE* f, EinwirkungsGruppe* modell) {
    if (!f) return nullptr;
    Zustand().verworfen = 0;
    int anzahl = 0, typ = 0;
    bool mitTyp = false;
    if (!LiesGruppenZeile(f, &anzahl, &typ, &mitTyp)) return nullptr;
    auto* g = new (std::nothrow) NachweisGruppe;
    if (!g) return nullptr;
    auto fail = [g]() -> NachweisGruppe* {
        Destroy_NachweisGruppe(g);
        return nullptr;
    };
    g->Nachweise = CreatePtrArray(0);
    if (!g->Nachweise) return fail();
    // A type on the count line means that the group's header and data follow in the text. Without
    // it the checks start at once; the group then gets type 0 and default data from Ops->Create.
    if (mitTyp) {
        if (!Lies_LastName(f, g)) return fail();
        g->Typ = typ;
        g->Ops = GruppenOps(typ);
        if (g->Ops && g->Ops->Read) g->Daten = g->Ops->Read(f, g);
    } else {
        g->Typ = 0;
        g->Ops = GruppenOps(0);
        if (g->Ops && g->Ops->Create) g->Daten = g->Ops->Create(g);
    }
    for (int i = 0; i < anzahl; ++i) {
        Nachweis* n = Lies_Nachweis(f, modell);
        if (!n) return fail();
        // The group takes ownership with a successful Add. A refused check is still outside the
        // group and has to be destroyed separately.
        if (!Add_Nachweis(g, n)) {
            Destroy_Nachweis(n);
            return fail();
        }
    }
    return g;
}

// Appends the checks of a text to an existing group. That group keeps its own name, type and data.
// On an error null is returned, but g stays valid, still belongs to the caller and holds the
// checks appended before the error. With a null g it acts as a plain read.
NachweisGruppe* Lies_NachweisGruppe_Dazu(FILE* f, EinwirkungsGruppe* modell, NachweisGruppe* g) {
    if (!g) return Lies_NachweisGruppe(f, modell);
    if (!f) return nullptr;
    Zustand().verworfen = 0;
    int anzahl = 0, typ = 0;
    bool mitTyp = false;
    if (!LiesGruppenZeile(f, &anzahl, &typ, &mitTyp)) return nullptr;
    if (mitTyp) {
        LastName kopf;
        // The group header in the text is read into a temporary and dropped; reading it is needed
        // to bring the stream to the first check.
        if (!Lies_LastName(f, &kopf)) return nullptr;
        const NachweisOps* ops = GruppenOps(typ);
        if (ops && ops->Read) {
            // The data of the second group is likewise read just to get past it, then released
            // through the same operations that produced it. It must not be stored in g, whose
            // Daten would otherwise be lost.
            void* daten = ops->Read(f, g);
            if (ops->Destroy) ops->Destroy(daten, ops);
        }
    }
    for (int i = 0; i < anzahl; ++i) {
        Nachweis* n = Lies_Nachweis(f, modell);
        if (!n) return nullptr;
        if (!Add_Nachweis(g, n)) {
            Destroy_Nachweis(n);
            return nullptr;
        }
    }
    return g;
}

// =============================================================================================
// Accessors
// =============================================================================================

LASTLISTE_ZUGRIFFE(NachweisGruppe, Nachweise, Nachweis, Add_Nachweis, Remove_Nachweis, Count_Nachweise,
                   IndexOf_Nachweis, Get_Nachweis, Insert_Nachweis, Swap_Nachweise)
LASTLISTE_SUCHE(NachweisGruppe, Nachweise, Nachweis, Find_Nachweis_Nummer, Find_Nachweis_LfdNr, Find_Nachweis_Name)
LASTLISTE_ZUGRIFFE(Nachweis, Extremierungen, Extremierung, Add_Extremierung, Remove_Extremierung, Count_Extremierungen,
                   IndexOf_Extremierung, Get_Extremierung, Insert_Extremierung, Swap_Extremierungen)
LASTLISTE_SUCHE(Nachweis, Extremierungen, Extremierung, Find_Extremierung_Nummer, Find_Extremierung_LfdNr,
                Find_Extremierung_Name)
LASTLISTE_ZUGRIFFE(Nachweis, Lastkollektive, Lastkollektiv, Add_Lastkollektiv, Remove_Lastkollektiv,
                   Count_Lastkollektive, IndexOf_Lastkollektiv, Get_Lastkollektiv, Insert_Lastkollektiv,
                   Swap_Lastkollektive)
LASTLISTE_SUCHE(Nachweis, Lastkollektive, Lastkollektiv, Find_Lastkollektiv_Nummer, Find_Lastkollektiv_LfdNr,
                Find_Lastkollektiv_Name)
LASTLISTE_ZUGRIFFE(Nachweis, LkGruppen, LastkollektivGruppe, Add_LastkollektivGruppe, Remove_LastkollektivGruppe,
                   Count_LastkollektivGruppen, IndexOf_LastkollektivGruppe, Get_LastkollektivGruppe,
                   Insert_LastkollektivGruppe, Swap_LastkollektivGruppen)
LASTLISTE_SUCHE(Nachweis, LkGruppen, LastkollektivGruppe, Find_LastkollektivGruppe_Nummer,
                Find_LastkollektivGruppe_LfdNr, Find_LastkollektivGruppe_Name)

void Sort_Nachweise_Nummer(NachweisGruppe* g) {
    // Sorting rearranges the group's list itself, so an index obtained earlier may name another
    // check afterwards; pointers to the checks remain good.
    if (g) PtrListe_SortNummer(g->Nachweise);
}
void Sort_Nachweise_LfdNr(NachweisGruppe* g) {
    if (g) PtrListe_SortLfdNr(g->Nachweise);
}
void Sort_Extremierungen_Nummer(Nachweis* n) {
    if (n) PtrListe_SortNummer(n->Extremierungen);
}
void Sort_Lastkollektive_Nummer(Nachweis* n) {
    if (n) PtrListe_SortNummer(n->Lastkollektive);
}
void Sort_LastkollektivGruppen_Nummer(Nachweis* n) {
    if (n) PtrListe_SortNummer(n->LkGruppen);
}

int Count_ExtremierungsElemente(const Extremierung* r) { return r ? PtrListe_Count(r->Elemente) : 0; }
// Elements lie in their list as plain pointers and are cast straight back, while rules, checks,
// collectives and groups go through ItemOf and ObjOf. A new access must use the form with which
// the entry was stored.
ExtremierungsElement* Get_ExtremierungsElement(const Extremierung* r, int index) {
    return r ? static_cast<ExtremierungsElement*>(PtrListe_Get(r->Elemente, index)) : nullptr;
}
int Count_LastkollektivElemente(const Lastkollektiv* k) { return k ? PtrListe_Count(k->Elemente) : 0; }
LastkollektivElement* Get_LastkollektivElement(const Lastkollektiv* k, int index) {
    return k ? static_cast<LastkollektivElement*>(PtrListe_Get(k->Elemente, index)) : nullptr;
}
int Count_Unterextremierungen(const Extremierung* r) { return r ? PtrListe_Count(r->Unterextremierungen) : 0; }
Extremierung* Get_Unterextremierung(const Extremierung* r, int index) {
    return r ? ObjOf<Extremierung>(PtrListe_Get(r->Unterextremierungen, index)) : nullptr;
}
// Hands the sub-rule over to r. If appending fails the sub-rule is destroyed, unlike with
// Add_Extremierung, where the caller does that; a caller must not touch it again after such a
// failure.
int Add_Unterextremierung(Extremierung* r, Extremierung* unter) {
    if (!r || !unter) return 0;
    if (!PtrListe_Add(r->Unterextremierungen, ItemOf(unter))) {
        Destroy_Extremierung(unter);
        return 0;
    }
    // The back link is what Get_Extremierung_Pfad climbs, so a sub-rule has to be added through
    // this function for its path to be complete.
    unter->Eltern = r;
    return 1;
}

// Creates and adds in one step. The group owns the result, so the returned pointer is for use and
// must not be destroyed while the check is in the group.
Nachweis* New_Nachweis(NachweisGruppe* g, int flagwort, int nummer, int lfdnr, const char* name, int typ, void* daten) {
    if (!g) return nullptr;
    Nachweis* n = Create_Nachweis(flagwort, nummer, lfdnr, name, typ, daten);
    if (n && !Add_Nachweis(g, n)) {
        Destroy_Nachweis(n);
        return nullptr;
    }
    return n;
}

Extremierung* New_Extremierung(Nachweis* n, int flagwort, int nummer, int lfdnr, const char* name) {
    if (!n) return nullptr;
    Extremierung* r = Create_Extremierung(flagwort, nummer, lfdnr, name);
    if (!r) return nullptr;
    if (!Add_Extremierung(n, r)) {
        Destroy_Extremierung(r);
        return nullptr;
    }
    // Set after the Add has succeeded. Brovextr_Element_Nachweis reaches the check through this
    // link, so code that calls Create_Extremierung and Add_Extremierung itself has to set it too.
    r->BesitzerNachweis = n;
    return r;
}

Lastkollektiv* New_Lastkollektiv(Nachweis* n, int flagwort, int nummer, int lfdnr, const char* name) {
    if (!n) return nullptr;
    Lastkollektiv* k = Create_Lastkollektiv(flagwort, nummer, lfdnr, name);
    if (!k) return nullptr;
    if (!Add_Lastkollektiv(n, k)) {
        Destroy_Lastkollektiv(k);
        return nullptr;
    }
    k->BesitzerNachweis = n;
    return k;
}

LastkollektivGruppe* New_LastkollektivGruppe(Nachweis* n, int flagwort, int nummer, int lfdnr, const char* name,
                                             int art, void* daten) {
    if (!n) return nullptr;
    LastkollektivGruppe* g = Create_LastkollektivGruppe(flagwort, nummer, lfdnr, name, art, daten);
    if (!g) return nullptr;
    if (!Add_LastkollektivGruppe(n, g)) {
        Destroy_LastkollektivGruppe(g);
        return nullptr;
    }
    g->BesitzerNachweis = n;
    return g;
}

// =============================================================================================
// Removal
// =============================================================================================

void Clear_Nachweis(Nachweis* n) {
    // Empties the three lists but keeps the arrays, type and data, so the check can be filled
    // again. Going from the last index down keeps the remaining indexes valid while entries are
    // removed.
    if (!n) return;
    for (int i = Count_Extremierungen(n) - 1; i >= 0; --i) Destroy_Extremierung(Remove_Extremierung(n, i));
    for (int i = Count_Lastkollektive(n) - 1; i >= 0; --i) Destroy_Lastkollektiv(Remove_Lastkollektiv(n, i));
    for (int i = Count_LastkollektivGruppen(n) - 1; i >= 0; --i)
        Destroy_LastkollektivGruppe(Remove_LastkollektivGruppe(n, i));
}

// Destroys the rule just when it is found in this check's own list. A rule of another check, or a
// sub-rule, is left untouched without a message.
void Delete_Extremierung(Nachweis* n, Extremierung* r) {
    if (!n || !r) return;
    for (int i = Count_Extremierungen(n) - 1; i >= 0; --i)
        if (Get_Extremierung(n, i) == r) {
            Destroy_Extremierung(Remove_Extremierung(n, i));
            return;
        }
}

void Delete_Lastkollektiv(Nachweis* n, Lastkollektiv* k) {
    if (!n || !k) return;
    for (int i = Count_Lastkollektive(n) - 1; i >= 0; --i)
        if (Get_Lastkollektiv(n, i) == k) {
            Destroy_Lastkollektiv(Remove_Lastkollektiv(n, i));
            return;
        }
}

void Delete_LastkollektivGruppe(Nachweis* n, LastkollektivGruppe* g) {
    if (!n || !g) return;
    for (int i = Count_LastkollektivGruppen(n) - 1; i >= 0; --i)
        if (Get_LastkollektivGruppe(n, i) == g) {
            Destroy_LastkollektivGruppe(Remove_LastkollektivGruppe(n, i));
            return;
        }
}

// Searches the direct sub-rules of r; deeper ones are not found. The entry is taken out of the
// list before the rule is destroyed, so the list never holds a freed pointer.
void Delete_Unterextremierung(Extremierung* r, Extremierung* unter) {
    if (!r || !unter) return;
    for (int i = 0; i < Count_Unterextremierungen(r); ++i)
        if (Get_Unterextremierung(r, i) == unter) {
            PtrListe_Remove(r->Unterextremierungen, i);
            Destroy_Extremierung(unter);
            return;
        }
}

void Delete_ExtremierungsElement(Extremierung* r, ExtremierungsElement* el) {
    if (!r || !el) return;
    // The search compares the pointer, not the contents: another element with the same object and
    // factors does not match. An element that is not in the list is not freed.
    int i = PtrListe_IndexOf(r->Elemente, el);
    if (i < 0) return;
    PtrListe_Remove(r->Elemente, i);
    Free_ExtremierungsElement(el);
}

void Delete_LastkollektivElement(Lastkollektiv* k, LastkollektivElement* el) {
    if (!k || !el) return;
    int i = PtrListe_IndexOf(k->Elemente, el);
    if (i < 0) return;
    PtrListe_Remove(k->Elemente, i);
    Free_LastkollektivElement(el);
}

void Delete_ExtremierungsElemente_Objekt(Extremierung* r, const void* objekt) {
    if (!r || !objekt) return;
    // Runs backwards because removing an entry moves the later ones up. If entries 1 and 2 both
    // match, 2 goes first and then 1; a forward loop would remove 1, find the old 2 in its place
    // and step past it.
    for (int i = Count_ExtremierungsElemente(r) - 1; i >= 0; --i) {
        ExtremierungsElement* el = Get_ExtremierungsElement(r, i);
        if (el && el->Objekt == objekt) {
            PtrListe_Remove(r->Elemente, i);
            Free_ExtremierungsElement(el);
        }
    }
}

void Delete_LastkollektivElemente_Objekt(Lastkollektiv* k, const void* objekt) {
    if (!k || !objekt) return;
    for (int i = Count_LastkollektivElemente(k) - 1; i >= 0; --i) {
        LastkollektivElement* el = Get_LastkollektivElement(k, i);
        if (el && el->Objekt == objekt) {
            PtrListe_Remove(k->Elemente, i);
            Free_LastkollektivElement(el);
        }
    }
}

namespace {

// Handles the sub-rules to any depth before the rule's own elements. The rules themselves remain,
// even when they lose their last element.
void RegelReferenzen(Extremierung* r, const void* objekt) {
    for (int i = 0; i < Count_Unterextremierungen(r); ++i) RegelReferenzen(Get_Unterextremierung(r, i), objekt);
    Delete_ExtremierungsElemente_Objekt(r, objekt);
}

}  // namespace

// Call this before an action or load case is destroyed: it removes the rule and collective
// elements that point to it. Collective groups keep their references in data of their own kind, so
// they are told through Forget.
void Delete_Nachweis_Referenzen(Nachweis* n, void* objekt) {
    if (!n || !objekt) return;
    for (int i = 0; i < Count_Extremierungen(n); ++i) RegelReferenzen(Get_Extremierung(n, i), objekt);
    for (int i = 0; i < Count_Lastkollektive(n); ++i)
        Delete_LastkollektivElemente_Objekt(Get_Lastkollektiv(n, i), objekt);
    for (int i = 0; i < Count_LastkollektivGruppen(n); ++i)
        Forget_LastkollektivGruppe_Objekt(Get_LastkollektivGruppe(n, i), objekt);
}

void Delete_NachweisGruppe_Referenzen(NachweisGruppe* g, void* objekt) {
    for (int i = 0; i < Count_Nachweise(g); ++i) Delete_Nachweis_Referenzen(Get_Nachweis(g, i), objekt);
}

void Forget_LastkollektivGruppe_Objekt(LastkollektivGruppe* g, void* objekt) {
    // Forget is optional; a kind without it is passed over.
    if (g && objekt && g->Ops && g->Ops->Forget) g->Ops->Forget(g, objekt, g->Ops);
}

// =============================================================================================
// Flags and counts
// =============================================================================================

int Is_Lastkollektiv_Aussergewoehnlich(const Lastkollektiv* k) { return k ? (k->Flagwort & 0x100000) : 0; }
// Returns the masked bit, so a match gives 0x100000 and not 1. Test it against zero; comparing
// with 1 or storing it in a narrow type would lose the answer. The earthquake tests behave the
// same with 0x200000.
int Is_Aussergewoehnlich(const LastName* o) { return o ? (o->Flagwort & 0x100000) : 0; }
int Is_Lastkollektiv_Erdbeben(const Lastkollektiv* k) { return k ? (k->Flagwort & 0x200000) : 0; }
int Is_Erdbeben(const LastName* o) { return o ? (o->Flagwort & 0x200000) : 0; }
// The bit 0x1000 marks the inactive state, so a record with flag word 0 is active. A null record
// counts as inactive.
int Is_Aktiv(const LastName* o) { return (o && !(o->Flagwort & 0x1000)) ? 1 : 0; }
// Returns the state before the change, 1 or 0, so a caller can switch a record off for a while and
// pass the value back to restore it.
int Set_Aktiv(LastName* o, int an) {
    if (!o) return 0;
    int vorher = Is_Aktiv(o);
    if (an)
        o->Flagwort &= ~0x1000;
    else
        o->Flagwort |= 0x1000;
    return vorher;
}

// The number comes from the kind's Count at each call and is not stored, because collectives may
// be generated rather than listed.
int Count_GruppenLastkollektive(LastkollektivGruppe* g) {
    if (!g || !g->Ops || !g->Ops->Count) return 0;
    return g->Ops->Count(g, g->Ops);
}

int Count_Nachweis_GruppenLastkollektive(const Nachweis* n) {
    int s = 0;
    for (int i = 0; i < Count_LastkollektivGruppen(n); ++i)
        s += Count_GruppenLastkollektive(Get_LastkollektivGruppe(n, i));
    return s;
}

int Count_NachweisGruppe_GruppenLastkollektive(const NachweisGruppe* g) {
    int s = 0;
    for (int i = 0; i < Count_Nachweise(g); ++i) s += Count_Nachweis_GruppenLastkollektive(Get_Nachweis(g, i));
    return s;
}

int Count_Nachweis_Unteralternativen(const Nachweis* n) {
    int s = 0;
    for (int i = 0; i < Count_Extremierungen(n); ++i) {
        int u = Count_Unterextremierungen(Get_Extremierung(n, i));
        // The first sub-rule adds nothing, each further one counts as an extra alternative. Rules
        // with 0, 1 and 3 direct sub-rules give 0 + 0 + 2 = 2.
        if (u >= 2) s += u - 1;
    }
    return s;
}

// The flag bits choose what is added up. For three rules with 0, 1 and 3 sub-rules, flags 0x1001
// give 3 + 2 = 5. Bit 4 counts the groups themselves; the collectives inside them are counted by
// Count_Nachweis_GruppenLastkollektive.
int Count_Nachweis_Teile(const Nachweis* n, int flags) {
    if (!n) return 0;
    int s = 0;
    if (flags & 1) s += Count_Extremierungen(n);
    if (flags & 2) s += Count_Lastkollektive(n);
    if (flags & 4) s += Count_LastkollektivGruppen(n);
    if (flags & 0x1000) s += Count_Nachweis_Unteralternativen(n);
    return s;
}

int Count_NachweisGruppe_Teile(const NachweisGruppe* g, int flags) {
    int s = 0;
    for (int i = 0; i < Count_Nachweise(g); ++i) s += Count_Nachweis_Teile(Get_Nachweis(g, i), flags);
    return s;
}

Lastkollektiv* Get_GruppenLastkollektiv(LastkollektivGruppe* g, int index) {
    // Negative indexes are caught here; the upper limit is left to the kind's Get, so stay below
    // Count_GruppenLastkollektive.
    if (!g || index < 0 || !g->Ops || !g->Ops->Get) return nullptr;
    return g->Ops->Get(g, index, g->Ops);
}

Lastkollektiv* Find_GruppenLastkollektiv_Nummer(LastkollektivGruppe* g, int nummer) {
    if (!g || !g->Ops || !g->Ops->Count || !g->Ops->Get) return nullptr;
    int n = g->Ops->Count(g, g->Ops);
    // Returns the first match when a number occurs more than once, and skips positions for which
    // Get delivers nothing.
    for (int i = 0; i < n; ++i) {
        Lastkollektiv* k = g->Ops->Get(g, i, g->Ops);
        if (k && k->Nummer == nummer) return k;
    }
    return nullptr;
}

int Get_LastkollektivGruppe_Flags(LastkollektivGruppe* g) {
    if (!g || !g->Ops || !g->Ops->Flags) return 0;
    return g->Ops->Flags(g, g->Ops);
}

// =============================================================================================
// Visitor, path label, copy
// =============================================================================================

int ForEach_Nachweis(NachweisGruppe* g, NachweisBesucherFkt besucher, void* benutzer) {
    if (!g || !besucher || Count_Nachweise(g) == 0) return 0;
    int r = 0;
    int i = 0;
    // The count is asked anew in every round, because the visitor may add or remove checks.
    while (i < Count_Nachweise(g)) {
        Nachweis* n = Get_Nachweis(g, i);
        if (!n) {
            ++i;
            continue;
        }
        // The visitor gets the address of the index and can move the walk; the increment below
        // starts from what it leaves there.
        r = besucher(n, &i, benutzer);
        if (r == 0) return 0;
        if (r == -1) {
            // The position is looked up again since the visitor may have changed the list. After
            // removal i points at the same place: when check 1 of three goes, the former check 2
            // now sits at 1 and is visited next.
            int k = IndexOf_Nachweis(g, n);
            if (k >= 0) Remove_Nachweis(g, k);
            Destroy_Nachweis(n);
            if (k >= 0) i = k;
            if (i >= Count_Nachweise(g)) return -1;
        } else {
            ++i;
        }
    }
    return r;
}

namespace {

// Climbs to the topmost rule first and writes the numbers on the way back, so the outermost stands
// in front: sub-rule 2 of rule 3 gives "3/2".
void _Schreib_Extremierung_Pfad(std::string* out, const Extremierung* r) {
    if (r->Eltern) {
        _Schreib_Extremierung_Pfad(out, r->Eltern);
        out->push_back('/');
    }
    *out += std::to_string(r->Nummer);
}

}  // namespace

std::string Get_Extremierung_Pfad(const Extremierung* r) {
    std::string s;
    if (r) _Schreib_Extremierung_Pfad(&s, r);
    return s;
}

// Writes the path into a fixed buffer, cut if necessary but always terminated. "3/12" in a buffer
// of 3 becomes "3/" with result 0; with 5 or more it fits and the result is 1. A null rule gives
// an empty text and 1.
int Get_Extremierung_Pfad(char* buffer, std::size_t size, const Extremierung* r) {
    if (!buffer || size == 0) return 0;
    std::string s = Get_Extremierung_Pfad(r);
    std::size_t n = s.size() < size ? s.size() : size - 1;
    s.copy(buffer, n);
    buffer[n] = '\0';
    return n == s.size() ? 1 : 0;
}

// The copy has its own parameters and elements, but the elements point to the same actions and
// load cases as the original. An element without an object makes the whole copy fail, so no
// collective with a missing term is returned.
Lastkollektiv* Copy_Lastkollektiv(const Lastkollektiv* k) {
    if (!k) return nullptr;
    Lastkollektiv* neu = Create_Lastkollektiv(k->Flagwort, k->Nummer, k->LfdNr, NameOf(k));
    if (!neu) return nullptr;
    Copy_LastParam(&neu->Parameter, &k->Parameter);
    for (int i = 0; i < Count_LastkollektivElemente(k); ++i) {
        const LastkollektivElement* el = Get_LastkollektivElement(k, i);
        if (!el) continue;
        if (!el->Objekt || !Create_LastkollektivElement(neu, el->Art, el->Objekt, el->Faktor1, el->Faktor2)) {
            Destroy_Lastkollektiv(neu);
            return nullptr;
        }
    }
    // The owner links are taken over, yet the copy is in no list. The caller must add it somewhere
    // or destroy it; destroying the check will not free it.
    neu->BesitzerNachweis = k->BesitzerNachweis;
    neu->BesitzerGruppe = k->BesitzerGruppe;
    return neu;
}

// The host's lookups and warning function, registered at start-up, stay.
TALP_MODULE_RESET(
    Lastmodell, "lastmodell/loadnchw", +[] { Zustand().verworfen = 0; })
