// The check editor's records: creation, linking, sorting and release of checks and their rules,
// collectives and generation rules, the current nodes, the window's state and the general settings.
#include "nachweisverw/nwrecord.h"

#include <algorithm>
#include <new>

#include "nachweisverw/nwlisten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Keeps the editor's records in one process-wide state and manages their intrusive doubly linked
// lists. The list of checks hangs off the editor state, and each check owns three child lists
// whose members point back to it. Creation appends at the tail and leaves the owner's counts
// alone, whereas freeing a linked child lowers its count, so callers must raise the count
// themselves after creating. Each release also clears the matching current-node pointer, so the
// editor keeps no pointer to a deleted node.
struct RecordZustand {
    NW_EditorAktuell editor;
    NW_VerwaltungDerNachweise verwaltung;
    NW_EINSTELLUNGEN einstellungen;
};

// The static is constructed on the first call, so code running during static initialisation can
// already use it. The accessors hand out references into this one object, and a reset assigns to
// it in place, so they stay valid.
RecordZustand& Zustand() {
    static RecordZustand z;
    return z;
}

void Speicherfehler(const char* zeile) {
    Init_Message("Speicherallokierungsfehler");
    Fill_Message(zeile);
    Draw_Message();
}

template <class T>
void Anhaengen(T** kopf, T** ende, T* x) {
    // The old tail must be read before it is overwritten below. Head and tail have to be null
    // together: an empty list is recognised by its tail alone.
    x->prev = *ende;
    x->next = nullptr;
    if (*ende)
        (*ende)->next = x;
    else
        *kopf = x;
    *ende = x;
}

// Takes x, which stands in the list, out of it.
template <class T>
void Ausklinken(T** kopf, T** ende, T* x) {
    if (x->prev)
        x->prev->next = x->next;
    else
        *kopf = x->next;
    if (x->next)
        x->next->prev = x->prev;
    else
        *ende = x->prev;
    // Clearing both links marks x as unlinked. AushaengenVomBesitzer relies on this to tell a node
    // already taken out from one still in the list.
    x->prev = x->next = nullptr;
}

// Unlinks x when it belongs to the list; true when it did.
template <class T>
bool Aushaengen(T** kopf, T** ende, T* x) {
    // The search is needed because a node that is in no list has two null links. Unlinking it
    // blindly would set head and tail to null and lose the whole list.
    for (T* p = *kopf; p; p = p->next)
        if (p == x) {
            Ausklinken(kopf, ende, x);
            return true;
        }
    return false;
}

// Unlinks x from the list of its owner in constant time: the caller has checked the owner, so x
// belongs to this list exactly when it is linked (the head, or the successor of its predecessor).
// True when it did.
template <class T>
bool AushaengenVomBesitzer(T** kopf, T** ende, T* x) {
    // A node that is not the head and has no predecessor is in no list, so the owner's count must
    // stay as it is.
    if (x != *kopf && !(x->prev && x->prev->next == x)) return false;
    Ausklinken(kopf, ende, x);
    return true;
}

template <class T>
void Sortiere(T** kopf, T** ende) {
    if (!kopf || !ende) return;
    std::vector<T*> v;
    for (T* p = *kopf; p; p = p->next) v.push_back(p);
    if (v.size() < 2) return;
    // The stable sort keeps records with equal numbers in their previous order: 3a, 1, 3b becomes
    // 1, 3a, 3b.
    std::stable_sort(v.begin(), v.end(), [](const T* a, const T* b) { return a->Nummer < b->Nummer; });
    *kopf = v.front();
    *ende = v.back();
    // Both links of each node are rebuilt from its position in the vector, so the old links no
    // longer matter.
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i]->prev = i ? v[i - 1] : nullptr;
        v[i]->next = i + 1 < v.size() ? v[i + 1] : nullptr;
    }
}

void ClearAktuell(NW_EditorAktuell& e) {
    e.Nachweis = nullptr;
    e.Extremierung = nullptr;
    e.Lastkollektiv = nullptr;
    e.LkGenerierung = nullptr;
}

// Deletes the children directly instead of through the NW_Free functions, so the counts of n are
// not lowered. Both callers delete n right afterwards.
void FreeKinder(NW_NACHWEIS* n) {
    NW_EditorAktuell& ed = Zustand().editor;
    for (NW_EXTREMIERUNG* e = n->ErsteExtremierung; e;) {
        // The successor is fetched first, because e can't be read after the delete.
        NW_EXTREMIERUNG* w = e->next;
        if (ed.Extremierung == e) ed.Extremierung = nullptr;
        delete e;
        e = w;
    }
    for (NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k;) {
        NW_LASTKOLLEKTIV* w = k->next;
        if (ed.Lastkollektiv == k) ed.Lastkollektiv = nullptr;
        delete k;
        k = w;
    }
    for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g;) {
        NW_LKGENERIERUNG* w = g->next;
        if (ed.LkGenerierung == g) ed.LkGenerierung = nullptr;
        delete g;
        g = w;
    }
    n->ErsteExtremierung = n->LetzteExtremierung = nullptr;
    n->ErstesLastkollektiv = n->LetztesLastkollektiv = nullptr;
    n->ErsteLkGenerierung = n->LetzteLkGenerierung = nullptr;
}

}  // namespace

NW_EditorAktuell& NW_Editor() { return Zustand().editor; }
NW_VerwaltungDerNachweise& NW_Verwaltung() { return Zustand().verwaltung; }
NW_EINSTELLUNGEN& NW_Einstellungen() { return Zustand().einstellungen; }

void NW_ResetRecords() {
    // The checks must be freed before the state is overwritten. The assignment nulls the list
    // head, and the records hold their children by raw pointers that no destructor follows.
    NW_FreeNachweise();
    Zustand() = RecordZustand();
}

NW_NACHWEIS* NW_NeuerNachweis() {
    // The nothrow form yields null when memory runs out, which leads to the message box; plain new
    // would throw past it.
    NW_NACHWEIS* n = new (std::nothrow) NW_NACHWEIS;
    if (!n) {
        Speicherfehler("Nachweis kann nicht erzeugt werden!");
        return nullptr;
    }
    NW_EditorAktuell& e = Zustand().editor;
    Anhaengen(&e.ErsterNachweis, &e.LetzterNachweis, n);
    return n;
}

NW_EXTREMIERUNG* NW_NeueExtremierung(NW_NACHWEIS* n) {
    if (!n) return nullptr;
    NW_EXTREMIERUNG* e = new (std::nothrow) NW_EXTREMIERUNG;
    if (!e) {
        Speicherfehler("Extremierung kann nicht erzeugt werden!");
        return nullptr;
    }
    e->Nachweis = n;
    Anhaengen(&n->ErsteExtremierung, &n->LetzteExtremierung, e);
    return e;
}

NW_LASTKOLLEKTIV* NW_NeuesLastkollektiv(NW_NACHWEIS* n) {
    if (!n) return nullptr;
    NW_LASTKOLLEKTIV* k = new (std::nothrow) NW_LASTKOLLEKTIV;
    if (!k) {
        Speicherfehler("Lastkollektiv kann nicht erzeugt werden!");
        return nullptr;
    }
    k->Nachweis = n;
    Anhaengen(&n->ErstesLastkollektiv, &n->LetztesLastkollektiv, k);
    return k;
}

NW_LKGENERIERUNG* NW_NeueLkGenerierungsvorschrift(NW_NACHWEIS* n) {
    if (!n) return nullptr;
    NW_LKGENERIERUNG* g = new (std::nothrow) NW_LKGENERIERUNG;
    if (!g) {
        Speicherfehler("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
        return nullptr;
    }
    g->Nachweis = n;
    Anhaengen(&n->ErsteLkGenerierung, &n->LetzteLkGenerierung, g);
    return g;
}

void NW_FreeNachweise() {
    NW_EditorAktuell& e = Zustand().editor;
    for (NW_NACHWEIS* n = e.ErsterNachweis; n;) {
        NW_NACHWEIS* w = n->next;
        FreeKinder(n);
        delete n;
        n = w;
    }
    e.ErsterNachweis = e.LetzterNachweis = nullptr;
    ClearAktuell(e);
}

void NW_FreeNachweis(NW_NACHWEIS* n) {
    if (!n) return;
    NW_EditorAktuell& e = Zustand().editor;
    // A check has no owner pointer, so the list is searched. One that isn't found is still freed,
    // along with its children.
    Aushaengen(&e.ErsterNachweis, &e.LetzterNachweis, n);
    if (e.Nachweis == n) e.Nachweis = nullptr;
    FreeKinder(n);
    delete n;
}

void NW_FreeExtremierung(NW_EXTREMIERUNG* x) {
    if (!x) return;
    // A non-null owner must still be alive here, since its list and count are changed. The count
    // drops only if x was really linked.
    if (NW_NACHWEIS* n = x->Nachweis)
        if (AushaengenVomBesitzer(&n->ErsteExtremierung, &n->LetzteExtremierung, x)) --n->AnzahlExtremierungen;
    if (Zustand().editor.Extremierung == x) Zustand().editor.Extremierung = nullptr;
    delete x;
}

void NW_FreeLastkollektiv(NW_LASTKOLLEKTIV* k) {
    if (!k) return;
    if (NW_NACHWEIS* n = k->Nachweis)
        if (AushaengenVomBesitzer(&n->ErstesLastkollektiv, &n->LetztesLastkollektiv, k)) --n->AnzahlLastkollektive;
    if (Zustand().editor.Lastkollektiv == k) Zustand().editor.Lastkollektiv = nullptr;
    delete k;
}

void NW_FreeLkGenerierungsvorschrift(NW_LKGENERIERUNG* g) {
    if (!g) return;
    if (NW_NACHWEIS* n = g->Nachweis)
        if (AushaengenVomBesitzer(&n->ErsteLkGenerierung, &n->LetzteLkGenerierung, g)) --n->AnzahlLkGenerierungen;
    if (Zustand().editor.LkGenerierung == g) Zustand().editor.LkGenerierung = nullptr;
    delete g;
}

void NW_SortiereNachweise() {
    NW_EditorAktuell& e = Zustand().editor;
    Sortiere(&e.ErsterNachweis, &e.LetzterNachweis);
}
void NW_SortiereExtremierungen(NW_EXTREMIERUNG** kopf, NW_EXTREMIERUNG** ende) { Sortiere(kopf, ende); }
void NW_SortiereLastkollektive(NW_LASTKOLLEKTIV** kopf, NW_LASTKOLLEKTIV** ende) { Sortiere(kopf, ende); }
void NW_SortiereLkGenerierungsvorschriften(NW_LKGENERIERUNG** kopf, NW_LKGENERIERUNG** ende) { Sortiere(kopf, ende); }

int NW_AnzahlNachweise() {
    int n = 0;
    for (NW_NACHWEIS* p = Zustand().editor.ErsterNachweis; p; p = p->next) ++n;
    return n;
}

int NW_AnzahlAktiveNachweise() {
    int n = 0;
    // Only bit 0 counts: flags 3 is active, flags 2 is not.
    for (NW_NACHWEIS* p = Zustand().editor.ErsterNachweis; p; p = p->next)
        if (p->Flags & 1) ++n;
    return n;
}

int NW_NachweisIndex(const NW_NACHWEIS* n) {
    int i = 0;
    for (NW_NACHWEIS* p = Zustand().editor.ErsterNachweis; p; p = p->next, ++i)
        if (p == n) return i;
    return 0;
}

int NW_MaxLkGenNummer(const NW_NACHWEIS* n) {
    if (!n) return 0;
    int m = 0;
    for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next) m = std::max(m, g->Nummer);
    return m;
}

double NW_MaxLastfallBeiwert(int anzahl, const NW_LkZeile* zeilen) {
    if (!zeilen) return 0.0;
    const NW_EINSTELLUNGEN& s = Zustand().einstellungen;
    double m = 0.0;
    for (int i = 0; i < anzahl; ++i) {
        const NW_LASTFALL* l = NW_FindLastfall(zeilen[i].Lastfall);
        if (!l || !l->Einwirkung) continue;
        int k = l->Einwirkung->Lastdauerklasse;
        // The class indexes Kmod directly, which has five entries. With the default table, classes
        // 0 and 3 give 0.6 and 0.9, so the result is 0.9.
        if (k < 0 || k > 4) continue;
        m = std::max(m, s.Kmod[k]);
    }
    return m;
}

std::string NW_Aufgefuellt(const std::string& name, std::size_t n) {
    // Lengths are counted in bytes. With n = 30, "leer" gets 26 blanks, and a name of 35 bytes
    // loses its last 5.
    std::string s = name.substr(0, std::min(name.size(), n));
    s.resize(n, ' ');
    return s;
}

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwrecord", NW_ResetRecords)
