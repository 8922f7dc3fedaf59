// The result records of the extreme-value engine: creation and release, their accumulation into check
// results, the adapters to the value hooks and the index records of a run.
#include "lastmodell/extrresult.h"

#include <algorithm>
#include <memory>
#include <new>

#include "platform/modulereset.h"

namespace {

// Allocates the result records of an evaluation and folds part results into the running extremes
// of a check. A creator takes row and component counts from the check's description, lays several
// views over one block of doubles and, with the origin switch on, adds origin tables.
// Eval_Extremierung leads one rule through it all: hook before, calculation through the value
// adapters, B extremes, post-processing, hook after, accumulation. The first part added to a check
// result initialises it, later ones widen it. Switch and current check share one static state, so
// the switch must be set before records are created.
struct ResultZustand {
    // 1 makes the creators attach origin tables; the adding functions look at the tables of the
    // records, not at this switch.
    int herkunft = 0;
    // Not owned here; Put_Extr_Result_RowItem reads it, and null there means a plain copy of the
    // item.
    Nachweis* aktuell = nullptr;
};

ResultZustand& Z() {
    static ResultZustand z;
    return z;
}

// The unary plus turns the captureless lambda into a plain function pointer; the reset puts switch
// and current check back to their defaults together.
TALP_MODULE_RESET(
    Lastmodell, "lastmodell/extrresult", +[] { Z() = ResultZustand{}; })

// Counts of one part: rows R, A components n, B components m.
struct Teil {
    const Nachweis_Data* d = nullptr;
    const Nachweis_Beschreibung* b = nullptr;
    const Nachweis_A_Teil* a = nullptr;
    // Null for a sub-part, which makes m 0 and leaves its B views without components.
    const Nachweis_Row_Hooks* hooks = nullptr;
    // Clamped to 0 or more by TeilVon, so the layouts can build sizes from them without testing
    // signs.
    int R = 0, n = 0, m = 0;
};

// Fills t for the whole check (index -1) or for one sub-part of its description. False without
// data or description, or when index lies outside 0 to AnzahlUnter - 1. A missing TeilA or TeilB
// is no failure, it leaves n or m at 0.
bool TeilVon(Nachweis* nw, int index, Teil* t) {
    t->d = Get_Nachweis_Daten(nw);
    if (!nw || !t->d || !t->d->Beschreibung) return false;
    const Nachweis_Beschreibung* b = t->d->Beschreibung;
    if (index != -1) {
        if (index < 0 || index >= b->AnzahlUnter || !b->Unter) return false;
        b = &b->Unter[index];
        t->hooks = nullptr;
    } else {
        // TeilB is read from the top description only, so row hooks exist just for the whole
        // check.
        t->hooks = static_cast<const Nachweis_Row_Hooks*>(b->TeilB);
    }
    t->b = b;
    t->a = static_cast<const Nachweis_A_Teil*>(b->TeilA);
    t->R = std::max(b->Zeilen, 0);
    t->n = t->a ? std::max(t->a->Komponenten, 0) : 0;
    t->m = t->hooks ? std::max(t->hooks->Komponenten, 0) : 0;
    return true;
}

// Gives the record zeilen times stride doubles, all 0.0, and one zero mask per row. At least one
// double is allocated, so that speicher.data() is a real address even without rows or with stride
// 0. The product is formed in size_t, since it could overflow an int. False means out of memory.
template <class T>
bool Speicher(T* r, int zeilen, int stride) {
    try {
        r->speicher.assign(
            std::max<std::size_t>(static_cast<std::size_t>(zeilen) * static_cast<std::size_t>(stride), 1), 0.0);
        r->masken.assign(static_cast<std::size_t>(zeilen), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Taken after the assign, which may move the storage; the pointer holds as long as masken is
    // not resized.
    r->maske = r->masken.data();
    return true;
}

// View whose rows begin with a k by k block of minima, followed by one of maxima. Line j of a
// block belongs to the extreme of component j and holds k values. With k = 3 the maxima start 9
// doubles after the minima, and the view covers 18 doubles of the stride.
Extr_Result_Block ExtrSicht(double* basis, int zeilen, int k, int stride) {
    Extr_Result_Block b;
    b.values = basis;
    b.rows = zeilen;
    b.components = k;
    b.stride = stride;
    b.minOffset = 0;
    b.maxOffset = k * k;
    return b;
}

// One line of k values per row. The stride is the distance to the next row and exceeds k when
// other views share the same storage.
Lin_Result_Block LinSicht(double* basis, int zeilen, int k, int stride) {
    Lin_Result_Block b;
    b.values = basis;
    b.rows = zeilen;
    b.components = k;
    b.stride = stride;
    return b;
}

// With the switch off nothing is made, and that counts as success. If only one table can be made
// the result is false, and the record's destroy function releases the other, which is already
// stored in the record.
bool Tabellen(int zeilen, int n, int m, Extr_Result_Info** a, Extr_Result_Info** b) {
    if (!Z().herkunft) return true;
    *a = Create_Extr_Result_Info(zeilen, n, 0);
    *b = Create_Extr_Result_Info(zeilen, m, 0);
    return *a && *b;
}

}  // namespace

// Any non-zero value becomes 1. The switch is read when a record is created, so a later change
// leaves existing records with or without tables as they were.
void Set_Extr_Herkunft_Schalter(int an) { Z().herkunft = an ? 1 : 0; }
int Get_Extr_Herkunft_Schalter() { return Z().herkunft; }
// Only the pointer is kept, so the check must stay alive until another one or null is set.
void Set_Extr_Aktueller_Nachweis(Nachweis* n) { Z().aktuell = n; }

// A row is inactive only when it leads to an object whose mark has bit 0 clear. Missing data, no
// row table and a row or object index out of range all count as active, so a check without object
// assignment evaluates every row.
int Is_Nachweis_Zeile_Aktiv(const Nachweis_Data* d, int zeile) {
    if (!d || !d->Beschreibung) return 1;
    const Nachweis_Beschreibung* b = d->Beschreibung;
    if (!b->ZeilenObjekte || zeile < 0 || zeile >= b->Zeilen) return 1;
    const int i = b->ZeilenObjekte[zeile];
    if (i < 0 || i >= b->AnzahlObjekte || i >= static_cast<int>(d->Marken.size())) return 1;
    return (d->Marken[static_cast<std::size_t>(i)] & 1) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Creation and destruction.

namespace {

// The skeleton of the part results: the counts of the part, the record, its storage of R rows of
// the stride the layout gives, then the layout's views and origin tables; null when the part does
// not exist or anything fails (what was made is destroyed).
template <class R, class Stride, class Sichten>
R* NeuesErgebnis(Nachweis* nw, int teil, Stride stride, Sichten sichten, void (*destroy)(R*)) {
    Teil t;
    if (!TeilVon(nw, teil, &t)) return nullptr;
    auto r = std::unique_ptr<R>(new (std::nothrow) R);
    if (!r) return nullptr;
    // The stride comes first because the storage size depends on it; the group layout also works
    // out here the w that its views need.
    const int s = stride(*r, t);
    bool ok = Speicher(r.get(), t.R, s);
    // The views point into speicher, so they are laid only after it has been allocated, and it
    // must not be resized afterwards.
    if (ok) ok = sichten(*r, t, s);
    if (!ok) {
        // The record's own destroy function is needed instead of the plain delete of unique_ptr,
        // because origin tables may already hang on it.
        destroy(r.release());
        return nullptr;
    }
    return r.release();
}

}  // namespace

// Per row: the n A values and the m B values of the collective.
Lastkollektiv_Result* Create_Lastkollektiv_Result(Nachweis* nw, int teil) {
    return NeuesErgebnis<Lastkollektiv_Result>(
        nw, teil, [](Lastkollektiv_Result&, const Teil& t) { return t.n + t.m; },
        [](Lastkollektiv_Result& r, const Teil& t, int stride) {
            r.A = LinSicht(r.speicher.data(), t.R, t.n, stride);
            // With n = 2 and m = 3 the stride is 5 and B starts 2 doubles into the row.
            r.B = LinSicht(r.speicher.data() + t.n, t.R, t.m, stride);
            if (Z().herkunft) return (r.herkunft = Create_Extr_Result_Info(t.R, 0, 1)) != nullptr;
            return true;
        },
        Destroy_Lastkollektiv_Result);
}

// Per row: the extremes of A, the B values of every A extreme, the extremes of B.
Extremierung_Result* Create_Extremierung_Result(Nachweis* nw, int teil) {
    return NeuesErgebnis<Extremierung_Result>(
        nw, teil,
        [](Extremierung_Result&, const Teil& t) {
            const int n = t.n, m = t.m;
            // For n = 2 and m = 3 a row takes 8 + 12 + 18 = 38 doubles; the middle share is one
            // line of m B values for each of the 2n extremes of A.
            return 2 * n * n + 2 * n * m + 2 * m * m;
        },
        [](Extremierung_Result& r, const Teil& t, int stride) {
            const int n = t.n, m = t.m;
            double* p = r.speicher.data();
            r.A = ExtrSicht(p, t.R, n, stride);
            // The view shows m components, but the room behind it holds 2n such lines, which
            // GruppenExtreme reaches with its own offset. In the example they fill doubles 8 to
            // 19, and B starts at 20.
            r.Bwerte = LinSicht(p + 2 * n * n, t.R, m, stride);
            r.B = ExtrSicht(p + 2 * n * n + 2 * n * m, t.R, m, stride);
            return Tabellen(t.R, n, m, &r.herkunftA, &r.herkunftB);
        },
        Destroy_Extremierung_Result);
}

// Per row: the kept A values (one column per member when the group works collective by
// collective, else two per component), the extremes of A, the kept B values, the extremes of B.
LastkollektivGruppe_Result* Create_LastkollektivGruppe_Result(LastkollektivGruppe* g, int teil) {
    if (!g) return nullptr;
    // Set by the stride function and read by the view function, which both hold it by reference;
    // NeuesErgebnis calls them in this order.
    int w = 0;
    return NeuesErgebnis<LastkollektivGruppe_Result>(
        g->BesitzerNachweis, teil,
        [g, &w](LastkollektivGruppe_Result& r, const Teil& t) {
            r.flagwort = Get_LastkollektivGruppe_Flags(g);
            const int n = t.n, m = t.m;
            // With bit 0 set, 5 collectives, n = 2 and m = 3, w is 5 and a row takes 10 + 8 + 15 +
            // 18 = 51 doubles. With the bit clear w is 4 and the row takes 8 + 8 + 12 + 18 = 46.
            w = (r.flagwort & 1) ? std::max(Count_GruppenLastkollektive(g), 0) : 2 * n;
            return w * n + 2 * n * n + w * m + 2 * m * m;
        },
        [&w](LastkollektivGruppe_Result& r, const Teil& t, int stride) {
            const int n = t.n, m = t.m;
            double* p = r.speicher.data();
            r.Awerte = LinSicht(p, t.R, n, stride);
            r.A = ExtrSicht(p + w * n, t.R, n, stride);
            r.Bwerte = LinSicht(p + w * n + 2 * n * n, t.R, m, stride);
            r.B = ExtrSicht(p + w * n + 2 * n * n + w * m, t.R, m, stride);
            return Tabellen(t.R, n, m, &r.herkunftA, &r.herkunftB);
        },
        Destroy_LastkollektivGruppe_Result);
}

// Per row: the extremes of A and of B.
Nachweis_Result* Create_Nachweis_Result(Nachweis* nw, int teil) {
    return NeuesErgebnis<Nachweis_Result>(
        nw, teil,
        [](Nachweis_Result&, const Teil& t) {
            const int n = t.n, m = t.m;
            // For n = 2 and m = 3 this is 8 + 18 = 26 doubles, with B starting at 8; no single B
            // values are kept at this level.
            return 2 * n * n + 2 * m * m;
        },
        [](Nachweis_Result& r, const Teil& t, int stride) {
            r.A = ExtrSicht(r.speicher.data(), t.R, t.n, stride);
            r.B = ExtrSicht(r.speicher.data() + 2 * t.n * t.n, t.R, t.m, stride);
            return Tabellen(t.R, t.n, t.m, &r.herkunftA, &r.herkunftB);
        },
        Destroy_Nachweis_Result);
}

Nachweis_Total_Result* Create_Nachweis_Total_Result(int zeilen, int breite) {
    auto r = std::unique_ptr<Nachweis_Total_Result>(new (std::nothrow) Nachweis_Total_Result);
    if (!r) return nullptr;
    r->zeilen = std::max(zeilen, 0);
    r->breite = std::max(breite, 0);
    r->stride = r->breite;
    bool ok = Speicher(r.get(), r->zeilen, r->stride);
    if (ok) {
        // A negative breite leaves werte null, while breite 0 gives a real address, as Speicher
        // allocates at least one double.
        r->werte = breite >= 0 ? r->speicher.data() : nullptr;
        if (Z().herkunft) ok = (r->herkunft = Create_Extr_Result_Info(r->zeilen, 0, r->breite)) != nullptr;
    }
    if (!ok) {
        Destroy_Nachweis_Total_Result(r.release());
        return nullptr;
    }
    return r.release();
}

// The record owns its origin table, which goes first. The vectors go with the record, so all views
// into them become invalid. Null is ignored.
void Destroy_Lastkollektiv_Result(Lastkollektiv_Result* r) {
    if (!r) return;
    Destroy_Extr_Result_Info(r->herkunft);
    delete r;
}
// Two tables are owned here, one for A and one for B; the group and check records below are
// released in the same way.
void Destroy_Extremierung_Result(Extremierung_Result* r) {
    if (!r) return;
    Destroy_Extr_Result_Info(r->herkunftA);
    Destroy_Extr_Result_Info(r->herkunftB);
    delete r;
}
void Destroy_LastkollektivGruppe_Result(LastkollektivGruppe_Result* r) {
    if (!r) return;
    Destroy_Extr_Result_Info(r->herkunftA);
    Destroy_Extr_Result_Info(r->herkunftB);
    delete r;
}
void Destroy_Nachweis_Result(Nachweis_Result* r) {
    if (!r) return;
    Destroy_Extr_Result_Info(r->herkunftA);
    Destroy_Extr_Result_Info(r->herkunftB);
    delete r;
}
void Destroy_Nachweis_Total_Result(Nachweis_Total_Result* r) {
    if (!r) return;
    Destroy_Extr_Result_Info(r->herkunft);
    delete r;
}

// ---------------------------------------------------------------------------------------------
// Accumulation into a check result.

namespace {

// An extreme-value part (rule, group or check) into a check result.
void ExtrTeilDazu(const Extr_Result_Block& A, const Extr_Result_Block& B, const int* maske, Extr_Result_Info* hA,
                  Extr_Result_Info* hB, Nachweis_Result* nr) {
    // The smaller component count of both sides is used, so a sub-part, which has m = 0, adds
    // nothing to B.
    const int n = std::min(A.components, nr->A.components);
    const int m = std::min(B.components, nr->B.components);
    // Origins are carried on only when all four tables exist; one record made with the switch off
    // reduces the addition to the values.
    const bool inf = hA && hB && nr->herkunftA && nr->herkunftB;
    // The target's storage starts at 0.0, so the first part has to initialise it. Widening at once
    // would keep 0 as the minimum of values that run from 5 to 9.
    if (!nr->initialisiert) {
        if (inf) {
            Extr_Init_Extr_Inf(&A, 0, n, &nr->A, 0, 0, 1.0, 1.0, hA, nr->herkunftA);
            // Only B goes through the masked variants, which take the row masks of source and
            // target along.
            Extr_Init_Extr_Msk_Inf(&B, 0, m, &nr->B, 0, 0, maske, nr->maske, hB, nr->herkunftB);
        } else {
            Extr_Init_Extr(&A, 0, n, &nr->A, 0, 0, 1, 1);
            Extr_Init_Extr_Msk(&B, 0, m, &nr->B, 0, 0, maske, nr->maske);
        }
        // One flag stands for A and B together, so it is set after both have been initialised.
        nr->initialisiert = 1;
    } else if (inf) {
        Extr_Alt_Extr_Inf(&A, 0, n, &nr->A, 0, 0, 1, 1, hA, nr->herkunftA);
        Extr_Alt_Extr_Msk_Inf(&B, 0, m, &nr->B, 0, 0, maske, nr->maske, hB, nr->herkunftB);
    } else {
        Extr_Alt_Extr(&A, 0, n, &nr->A, 0, 0, 1, 1);
        Extr_Alt_Extr_Msk(&B, 0, m, &nr->B, 0, 0, maske, nr->maske);
    }
}

}  // namespace

int Add_Lastkollektiv_Result(const Lastkollektiv_Result* teil, Nachweis_Result* nr) {
    if (!teil || !nr) return 0;
    // A part that was not calculated is no error: it adds nothing, and the answer is 1.
    if (!teil->initialisiert) return 1;
    const int n = std::min(teil->A.components, nr->A.components);
    const int m = std::min(teil->B.components, nr->B.components);
    // A collective's record has one origin table for A and B together, so three tables decide
    // here, and the same source table is passed in both calls.
    const bool inf = teil->herkunft && nr->herkunftA && nr->herkunftB;
    if (!nr->initialisiert) {
        if (inf) {
            Lin_Init_Extr_RowInf(&teil->A, 0, n, &nr->A, 0, 0, 1, 1, teil->herkunft, nr->herkunftA);
            Lin_Init_Extr_Msk_RowInf(&teil->B, 0, m, &nr->B, 0, 0, teil->maske, nr->maske, teil->herkunft,
                                     nr->herkunftB);
        } else {
            Lin_Init_Extr(&teil->A, 0, n, &nr->A, 0, 0, 1, 1);
            Lin_Init_Extr_Msk(&teil->B, 0, m, &nr->B, 0, 0, teil->maske, nr->maske);
        }
        nr->initialisiert = 1;
    } else if (inf) {
        Lin_Alt_Extr_RowInf(&teil->A, 0, n, &nr->A, 0, 0, 1, 1, teil->herkunft, nr->herkunftA);
        Lin_Alt_Extr_Msk_RowInf(&teil->B, 0, m, &nr->B, 0, 0, teil->maske, nr->maske, teil->herkunft, nr->herkunftB);
    } else {
        Lin_Alt_Extr(&teil->A, 0, n, &nr->A, 0, 0, 1, 1);
        Lin_Alt_Extr_Msk(&teil->B, 0, m, &nr->B, 0, 0, teil->maske, nr->maske);
    }
    return 1;
}

int Add_Extremierung_Result(const Extremierung_Result* teil, Nachweis_Result* nr) {
    if (!teil || !nr) return 0;
    // An uninitialised part leaves nr and its flag untouched, so the next calculated part still
    // does the initialising.
    if (teil->initialisiert) ExtrTeilDazu(teil->A, teil->B, teil->maske, teil->herkunftA, teil->herkunftB, nr);
    return 1;
}

int Add_LastkollektivGruppe_Result(const LastkollektivGruppe_Result* teil, Nachweis_Result* nr) {
    if (!teil || !nr) return 0;
    if (teil->initialisiert) ExtrTeilDazu(teil->A, teil->B, teil->maske, teil->herkunftA, teil->herkunftB, nr);
    return 1;
}

int Add_Nachweis_Result(const Nachweis_Result* quelle, Nachweis_Result* ziel) {
    if (!quelle || !ziel) return 0;
    // The flag of ziel decides in ExtrTeilDazu whether this source starts its extremes or widens
    // them.
    if (quelle->initialisiert)
        ExtrTeilDazu(quelle->A, quelle->B, quelle->maske, quelle->herkunftA, quelle->herkunftB, ziel);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Value-hook adapters.

int Call_ValueHook1(TeilEinwirkung* t, void* kontext, Lin_Result_Block* werte) {
    // The cast is unchecked: kontext must point to a Nachweis_A_Teil. The object is passed on as
    // its pair of numbers together with the user pointer. A missing object, context or hook gives
    // 0, otherwise the hook's answer is returned.
    const auto* a = static_cast<const Nachweis_A_Teil*>(kontext);
    if (!t || !a || !a->Wert1) return 0;
    return a->Wert1(t->Nummer, t->LfdNr, a->Benutzer, werte);
}

int Call_ValueHook2(Lastkollektiv* k, void* kontext, Lin_Result_Block* werte) {
    const auto* a = static_cast<const Nachweis_A_Teil*>(kontext);
    if (!k || !a || !a->Wert2) return 0;
    return a->Wert2(k->Nummer, k->LfdNr, a->Benutzer, werte);
}

// Same scheme as for Wert1, but the hook gets an extreme block, with minima and maxima, to fill.
int Call_ValueHook3(Einwirkung* e, void* kontext, Extr_Result_Block* werte) {
    const auto* a = static_cast<const Nachweis_A_Teil*>(kontext);
    if (!e || !a || !a->Wert3) return 0;
    return a->Wert3(e->Nummer, e->LfdNr, a->Benutzer, werte);
}

namespace {
using WertHook = int (*)(int, int, void*, void*, void*);
int Rufe(LastName* o, void* kontext, void* argument, int welcher) {
    // Unlike in the first three adapters, kontext must be a Nachweis_Wert_Kontext here, which
    // leads to the part and brings a wert pointer of its own for the hook.
    const auto* k = static_cast<const Nachweis_Wert_Kontext*>(kontext);
    if (!o || !k || !k->teil) return 0;
    // Every number other than 4 and 5 selects Wert6; the three callers pass 4, 5 and 6.
    const WertHook h = welcher == 4 ? k->teil->Wert4 : welcher == 5 ? k->teil->Wert5 : k->teil->Wert6;
    if (!h) return 0;
    return h(o->Nummer, o->LfdNr, k->wert, k->teil->Benutzer, argument);
}
}  // namespace

int Call_ValueHook4(LastName* o, void* kontext, void* argument) { return Rufe(o, kontext, argument, 4); }
int Call_ValueHook5(LastName* o, void* kontext, void* argument) { return Rufe(o, kontext, argument, 5); }
int Call_ValueHook6(LastName* o, void* kontext, void* argument) { return Rufe(o, kontext, argument, 6); }

// Lets the hook describe a whole block in v and then narrows v to the wanted row. No values are
// copied, so v->values points into the storage the hook supplied. After a failure v is an empty
// block.
int Get_Result_Row_Lin(int (*hook)(void*, int, int, Lin_Result_Block*), void* benutzer, int erstes, int zeile,
                       int zweites, Lin_Result_Block* v) {
    if (!v) return 0;
    // The order matters: the hook is called only for a row of 0 or more, and the row can be
    // compared with v->rows only after the hook has set it.
    if (!hook || zeile < 0 || !hook(benutzer, erstes, zweites, v) || zeile >= v->rows || !v->values) {
        *v = Lin_Result_Block{};
        return 0;
    }
    // With stride 38 and zeile 2 the pointer moves on by 76 doubles.
    v->values += static_cast<std::ptrdiff_t>(zeile) * v->stride;
    v->rows = 1;
    return 1;
}

int Get_Result_Row_Extr(int (*hook)(void*, int, int, Extr_Result_Block*), void* benutzer, int erstes, int zeile,
                        int zweites, Extr_Result_Block* v) {
    if (!v) return 0;
    if (!hook || zeile < 0 || !hook(benutzer, erstes, zweites, v) || zeile >= v->rows || !v->values) {
        *v = Extr_Result_Block{};
        return 0;
    }
    // minOffset and maxOffset stay as they are, because they count from the start of a row and so
    // fit the moved pointer too.
    v->values += static_cast<std::ptrdiff_t>(zeile) * v->stride;
    v->rows = 1;
    return 1;
}

// Stores an origin item in slot k of a table row. With a current check set, the slot first gets a
// record that refers to this check, and the item is merged in after that; otherwise the item is
// copied. 0 when the slot does not exist or a step fails.
int Put_Extr_Result_RowItem(const Extr_Result_Item* item, Extr_Result_Info* tabelle, int zeile, int k) {
    Extr_Result_Item* ziel = Get_Extr_Result_RowItem(tabelle, zeile, k);
    if (!ziel) return 0;
    if (!Z().aktuell) return Copy_Extr_Result_Item(item, ziel, 1.0f);
    const Extr_Origin_Record r{kExtrNachweis, 1.0f, 1.0f, Z().aktuell};
    if (!Set_Extr_Result_Item(&r, ziel)) return 0;
    return Merge_Extr_Result_Item(item, ziel, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Post-processing and the evaluation of one rule.

void Postprocess_Extr_Result(Nachweis_Data* d, int* maske, const Extr_Result_Block* B,
                             int (*teilzeile)(Nachweis_Data*, int, int, double*),
                             int (*zeile)(Nachweis_Data*, int, int, int, double*, double*)) {
    // The hooks may change the B extremes in place, as they get pointers into the block; their
    // answers are gathered in the mask of the row. Without mask or values there is nothing to do.
    if (!maske || !B || !B->values) return;
    const int m = B->components;
    for (int r = 0; r < B->rows; ++r) {
        if (!Is_Nachweis_Zeile_Aktiv(d, r)) continue;
        double* min = Extr_Min_Row(B, r);
        double* max = Extr_Max_Row(B, r);
        if (teilzeile && m > 0) {
            // Each call sees the mask with the bits of the calls before it, and all minima come
            // before the maxima. With m = 3, j = 2 hands over the line that starts 6 doubles into
            // the block.
            for (int j = 0; j < m; ++j) maske[r] |= teilzeile(d, r, maske[r], min + static_cast<std::ptrdiff_t>(m) * j);
            for (int j = 0; j < m; ++j) maske[r] |= teilzeile(d, r, maske[r], max + static_cast<std::ptrdiff_t>(m) * j);
        }
        // Runs last, so it gets both blocks as the line hooks left them, and the mask with their
        // bits.
        if (zeile) maske[r] |= zeile(d, r, maske[r], m, min, max);
    }
}

// Takes a line of m values into the B extremes of one row. erste must be true for the first line
// of that row, which starts the extremes, and false for later ones, which widen them. Both sides
// get the same origin record, since one line can supply minimum and maximum alike.
void extr_intern::HuelleB(const Lin_Result_Block* q, int m, const Extr_Result_Block* B, int zeile, bool erste,
                          const Extr_Origin_Record* rec, Extr_Result_Info* herkunftB) {
    if (herkunftB) {
        if (erste)
            Lin_Init_Extr_Inf(q, 0, m, B, zeile, 0, 1, 1, rec, rec, herkunftB);
        else
            Lin_Alt_Extr_Inf(q, 0, m, B, zeile, 0, 1, 1, rec, rec, herkunftB);
    } else if (erste) {
        Lin_Init_Extr(q, 0, m, B, zeile, 0, 1, 1);
    } else {
        Lin_Alt_Extr(q, 0, m, B, zeile, 0, 1, 1);
    }
}

// Lets the GruppenExtrem hook work out the B values that go with each extreme of A, and forms the
// B extremes from these lines. With n = 2 a row yields up to four lines, two components with two
// sides each. The caller must have made sure that b->GruppenExtrem is set.
void extr_intern::GruppenExtreme(Nachweis_Data* d, const Nachweis_Row_Hooks* b, Extremierung* innen,
                                 const Extr_Origin_Composite& quelle, const Extr_Result_Block* A,
                                 Extr_Result_Info* herkunftA, const Lin_Result_Block* Bwerte,
                                 const Extr_Result_Block* B, Extr_Result_Info* herkunftB, int* maske) {
    const int n = A->components, m = B->components;
    for (int row = 0; row < A->rows; ++row) {
        if (!Is_Nachweis_Zeile_Aktiv(d, row)) continue;
        for (int j = 0; j < n; ++j) {
            for (int seite = 0; seite <= 1; ++seite) {
                double* a = (seite ? Extr_Max_Row(A, row) : Extr_Min_Row(A, row)) + static_cast<std::ptrdiff_t>(n) * j;
                double* bw = Lin_Row(Bwerte, row) + static_cast<std::ptrdiff_t>(seite * n + j) * m;
                const int antwort =
                    b->GruppenExtrem(d, row, j, seite, bw, a, innen, Get_Extr_Result_Item(herkunftA, row, j, seite));
                // Answer 0 keeps this line out of the extremes and the mask, so a later line can
                // still be the first of the row.
                if (!antwort) continue;
                const Lin_Result_Block q = LinSicht(bw, 1, m, m);
                Extr_Origin_Composite z = quelle;
                z.component = j;
                z.side = seite;
                // The record holds the address of z, so z has to exist until HuelleB returns.
                const Extr_Origin_Record rec{kExtrZusammengesetzt, 1.0f, 1.0f, &z};
                // The mask also tells whether the row has taken in a line yet: 0 means this one is
                // the first. It may therefore be changed only after this call.
                HuelleB(&q, m, B, row, maske[row] == 0, &rec, herkunftB);
                maske[row] |= antwort;
            }
        }
    }
}

// Enters the source, completed with component and side, in the origin item of each A extreme.
// Inactive rows are included, as their state is not tested here.
void extr_intern::HerkunftVoran(const Extr_Result_Block* A, Extr_Result_Info* herkunftA,
                                const Extr_Origin_Composite& quelle) {
    for (int row = 0; row < A->rows; ++row)
        for (int j = 0; j < A->components; ++j)
            for (int seite = 0; seite <= 1; ++seite) {
                Extr_Origin_Composite z = quelle;
                z.component = j;
                z.side = seite;
                const Extr_Origin_Record rec{kExtrZusammengesetzt, 1.0f, 1.0f, &z};
                Insert_Extr_Result_Item(&rec, Get_Extr_Result_Item(herkunftA, row, j, seite));
            }
}

// Evaluates one rule for the whole check (teil -1) or a sub-part and adds the result to nr, if
// given. A null *rr is filled with a new record, otherwise the record is reused; it stays with the
// caller even when 0 is returned. 0 means a missing argument, a refusing hook, a part without A
// description or a failed calculation.
int Eval_Extremierung(Nachweis* nw, Extremierung* r, Nachweis_Result* nr, Extremierung_Result** rr, int teil) {
    if (!nw || !r || !rr) return 0;
    Nachweis_Data* d = Get_Nachweis_Daten(nw);
    if (!d || !d->Beschreibung) return 0;
    const auto* hooks = static_cast<const Nachweis_Eval_Hooks*>(d->Beschreibung->Auswertung);
    void* benutzer = hooks ? hooks->Benutzer : nullptr;
    // Answer 0 ends the rule before a record is created, and NachRegel is not called either.
    if (hooks && hooks->VorRegel && !hooks->VorRegel(d, nw, r, benutzer, teil)) return 0;
    Teil t;
    const bool mitTeil = TeilVon(nw, teil, &t) && t.a;
    int ok = 0;
    if (mitTeil) {
        if (!*rr) *rr = Create_Extremierung_Result(nw, teil);
        Extremierung_Result* e = *rr;
        if (e) {
            Extremierung_Kontext k;
            if (t.a->Wert1) k.lastfall = Call_ValueHook1;
            if (t.a->Wert3) k.einwirkung = Call_ValueHook3;
            // The context takes a pointer to non-const, but the adapters read it back as const
            // Nachweis_A_Teil.
            k.daten = const_cast<Nachweis_A_Teil*>(t.a);
            // Copies the view, not the values, so results written through it land in the record
            // itself.
            k.result = e->A;
            k.origins = e->herkunftA;
            ok = Calc_ExtremierungResults(r, &k);
            // A successful calculation without k.flag does not mark the record as filled, yet the
            // rule still counts as evaluated.
            if (ok && k.flag) {
                const Nachweis_Row_Hooks* b = t.hooks;
                if (teil == -1 && b && b->GruppenExtrem) {
                    Extr_Origin_Composite quelle;
                    quelle.rule = r;
                    extr_intern::GruppenExtreme(d, b, r, quelle, &e->A, e->herkunftA, &e->Bwerte, &e->B, e->herkunftB,
                                                e->maske);
                }
                // Has to follow GruppenExtreme, which forms the B extremes and the masks that
                // these hooks work on.
                if (b && (b->NachTeilzeile || b->NachZeile))
                    Postprocess_Extr_Result(d, e->maske, &e->B, b->NachTeilzeile, b->NachZeile);
                e->initialisiert = 1;
            }
        }
    }
    // Called even after a failed calculation, when *rr may still be null. Its 0 turns success into
    // failure, but no answer turns failure into success.
    if (hooks && hooks->NachRegel && !hooks->NachRegel(d, nw, r, *rr, benutzer, teil)) ok = 0;
    if (!ok) return 0;
    if (nr && *rr) {
        Extremierung_Result* e = *rr;
        // The rule is entered before the addition, so that nr receives origins that already refer
        // to it. Without nr the record keeps its origins as calculated.
        if (e->herkunftA) {
            Extr_Origin_Composite quelle;
            quelle.rule = r;
            extr_intern::HerkunftVoran(&e->A, e->herkunftA, quelle);
        }
        Add_Extremierung_Result(e, nr);
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Index records of a run.

int Init_Global_Extremierung_Data(int, int n, Global_Extremierung_Data* d) {
    // For n = 3 index becomes 1, 2, 3 and anzahl 3. With n below 1 the record stays empty and the
    // answer is still 1.
    if (!d) return 0;
    *d = Global_Extremierung_Data{};
    try {
        if (n >= 1) {
            d->index.resize(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) d->index[static_cast<std::size_t>(i)] = i + 1;
            // Set only after the vector has been filled, so the count never exceeds its size.
            d->anzahl = n;
        }
    } catch (const std::bad_alloc&) {
        *d = Global_Extremierung_Data{};
        return 0;
    }
    return 1;
}

// Leaves an empty record behind, so the call may be repeated and the record initialised again.
void Exit_Global_Extremierung_Data(Global_Extremierung_Data* d) {
    if (d) *d = Global_Extremierung_Data{};
}

// With anzahl = 2 and n = 3, nullen is 0, 0, einsBisN is 1, 2, 3 and nullBisN is 0, 1, 2. The two
// counts are independent, and one below 1 leaves its arrays empty. When memory runs out for one
// array, all are dropped and 0 is returned.
int Init_Global_Nachweis_Data(int anzahl, int n, Global_Nachweis_Data* d) {
    if (!d) return 0;
    *d = Global_Nachweis_Data{};
    try {
        if (anzahl >= 1) {
            d->nullen.assign(static_cast<std::size_t>(anzahl), 0);
            d->anzahl = anzahl;
        }
        if (n >= 1) {
            d->einsBisN.resize(static_cast<std::size_t>(n));
            d->nullBisN.resize(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                d->einsBisN[static_cast<std::size_t>(i)] = i + 1;
                d->nullBisN[static_cast<std::size_t>(i)] = i;
            }
            d->n = n;
        }
    } catch (const std::bad_alloc&) {
        *d = Global_Nachweis_Data{};
        return 0;
    }
    return 1;
}

void Exit_Global_Nachweis_Data(Global_Nachweis_Data* d) {
    if (d) *d = Global_Nachweis_Data{};
}
