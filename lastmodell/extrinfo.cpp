// The origin tables of extremes: the pool of origin records, the chains of each value and their
// copy and merge, the binary block written and read, and the labels printed from a chain.
#include "lastmodell/extrinfo.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "lastmodell/loadnchw.h"
#include "lastmodell/nwgncalc.h"

namespace {

// An index counts as usable when it lies in 0 to capacity - 1; the end mark -1 fails the test.
// Chain walks and links test each index here before touching the pool, so a broken chain ends in a
// return of 0 or -1 instead of an access outside the vector.
bool Gueltig(const Extr_Result_Info* t, int index) { return index >= 0 && index < t->capacity; }

// Grows the pool by 2 x rows + 100 entries; the new entries become the free list.
bool Wachsen(Extr_Result_Info* t) {
    // The free list is headed by an ordinary item, the last one of the table. It is null until
    // Init has succeeded and again after Free, so a null header means that the table can't be
    // used.
    Extr_Result_Item* frei = t->freeHeader;
    if (!frei) return false;
    // The sum is formed in 64 bits so that it can't overflow before the limit is tested. With 50
    // rows the first growth goes from 0 to 200 entries and the next from 200 to 400.
    const long long neu = static_cast<long long>(t->capacity) + 2LL * t->rows + 100;
    // The limit keeps the byte size of the pool within a signed 32-bit number, so the new capacity
    // also fits the int indices of the chains.
    if (neu > 0x7fffffffLL / static_cast<long long>(sizeof(Extr_Pool_Entry))) return false;
    try {
        t->pool.resize(static_cast<std::size_t>(neu));
    } catch (const std::bad_alloc&) {
        return false;
    }
    const int alt = t->capacity;
    t->capacity = static_cast<int>(neu);
    // Each new entry points to its neighbour and the last one gets -1, which makes the new part a
    // complete chain before it is hooked to the free list.
    for (int i = alt; i < t->capacity; ++i) t->pool[i].next = (i + 1 < t->capacity) ? i + 1 : -1;
    if (frei->count == 0) {
        frei->first = alt;
    } else {
        if (!Gueltig(t, frei->last)) return false;
        t->pool[frei->last].next = alt;
    }
    frei->last = t->capacity - 1;
    frei->count += t->capacity - alt;
    return true;
}

// Appends one plain record to the chain of an item.
int PlainAnhaengen(const Extr_Origin_Record& r, Extr_Result_Item* item) {
    // Takes the first entry of the free list and hangs it behind the last entry of the item, so
    // the cost doesn't depend on the chain length. The kind bits are not looked at here;
    // references and composites have to be resolved by the caller.
    Extr_Result_Info* t = item->table;
    Extr_Result_Item* frei = t->freeHeader;
    if (!frei) return 0;
    // Init creates no pool entries, so the first append to a new table already grows the pool.
    if (frei->count <= 0 && !Wachsen(t)) return 0;
    const int e = frei->first;
    if (!Gueltig(t, e)) return 0;
    // Both chains are checked before either is changed; a failure up to this point leaves the item
    // and the free list as they were.
    if (item->count > 0 && !Gueltig(t, item->last)) return 0;
    frei->first = t->pool[e].next;
    // Once the last free entry is taken, both ends go back to -1, and the next append sees count 0
    // and grows the pool.
    if (--frei->count == 0) frei->first = frei->last = -1;
    t->pool[e].record = r;
    t->pool[e].next = -1;
    if (item->count > 0)
        t->pool[item->last].next = e;
    else
        item->first = e;
    item->last = e;
    ++item->count;
    // maxChain is a high-water mark: clearing items doesn't lower it, only Init, Reset and Read
    // set it anew.
    if (item->count > t->maxChain) t->maxChain = item->count;
    return 1;
}

int RecordAnhaengen(const Extr_Origin_Record& r, Extr_Result_Item* item);

// Appends the entries of a source item in chain order, factor 1 scaled.
int EintraegeAnhaengen(const Extr_Result_Item* quelle, Extr_Result_Item* ziel, float faktor) {
    const Extr_Result_Info* qt = quelle->table;
    if (!qt || !ziel->table) return 0;
    std::vector<Extr_Origin_Record> kopie;
    const bool gleich = qt == ziel->table;
    int e = quelle->first;
    // The count is fixed before the first append, because source and destination may be the same
    // item and its count then rises in the loop. Merging a chain of 2 entries into itself with
    // factor 0.5 gives 4 entries, the last two with half of factor 1.
    const int n = quelle->count;
    if (gleich) {
        // The pool may grow while appending: take the entries first.
        for (int k = 0; k < n; ++k) {
            if (!Gueltig(qt, e)) return 0;
            kopie.push_back(qt->pool[e].record);
            e = qt->pool[e].next;
        }
        for (auto& r : kopie) {
            r.factor1 *= faktor;
            if (!PlainAnhaengen(r, ziel)) return 0;
        }
        return 1;
    }
    // With two different tables only the destination pool can grow, so the source chain can be
    // walked directly and needs no intermediate copy. If an append fails, the entries added so far
    // stay in the destination.
    for (int k = 0; k < n; ++k) {
        if (!Gueltig(qt, e)) return 0;
        Extr_Origin_Record r = qt->pool[e].record;
        r.factor1 *= faktor;
        if (!PlainAnhaengen(r, ziel)) return 0;
        e = qt->pool[e].next;
    }
    return 1;
}

// Turns the elements of a collective into plain records, one for each element of a known Art. The
// last argument decides what a null element does: true ends with 0, false passes over it.
int LastkollektivAnhaengen(const Lastkollektiv* k, Extr_Result_Item* item, float faktor, bool fehlendeScheitern) {
    const int n = Count_LastkollektivElemente(k);
    for (int i = 0; i < n; ++i) {
        const LastkollektivElement* el = Get_LastkollektivElement(k, i);
        if (!el) {
            if (fehlendeScheitern) return 0;
            continue;
        }
        Extr_Origin_Record r;
        // Art 1 and Art 2 select the kind bit that later tells the label which type the object
        // pointer has. An element with another Art is left out and doesn't count as a failure.
        if (el->Art == 1)
            r.kind = kExtrEinwirkung;
        else if (el->Art == 2)
            r.kind = kExtrTeilEinwirkung;
        else
            continue;
        // The scaling goes into factor 1 only, factor 2 is taken over as it is. An element with
        // Faktor1 1.35 and a scale of 2 is stored with factor 1 = 2.7.
        r.factor1 = faktor * static_cast<float>(el->Faktor1);
        r.factor2 = static_cast<float>(el->Faktor2);
        r.object = el->Objekt;
        if (!PlainAnhaengen(r, item)) return 0;
    }
    return 1;
}

// Breaks a composite into plain records in a fixed order: check, rule, group, collective,
// elements, nested item. The label prints a chain in its stored order, so this order is also that
// of the text. When one part fails, the parts before it remain in the item.
int ZusammengesetztAnhaengen(const Extr_Origin_Record& r, Extr_Result_Item* item) {
    const auto* z = static_cast<const Extr_Origin_Composite*>(r.object);
    if (!z) return 0;
    // For rule, group and collective records the two factor fields don't hold factors but the
    // component and the side; the label reads them back by rounding.
    const float komp = static_cast<float>(z->component);
    const float seite = static_cast<float>(z->side);
    const bool ohneLk = (r.kind & kExtrOhneLastkollektiv) != 0;
    if (z->check && !PlainAnhaengen({kExtrNachweis, 1.0f, 1.0f, z->check}, item)) return 0;
    if (z->rule && !PlainAnhaengen({kExtrExtremierung, komp, seite, z->rule}, item)) return 0;
    // The group is left out when the composite also names a collective and the kind carries
    // kExtrOhneLastkollektiv. Without a collective the group is written whatever that bit says.
    if (z->group && !(z->collective && ohneLk) && !PlainAnhaengen({kExtrLkGruppe, komp, seite, z->group}, item))
        return 0;
    if (z->collective && !ohneLk && !PlainAnhaengen({kExtrLastkollektiv, komp, seite, z->collective}, item)) return 0;
    if ((r.kind & kExtrMitElementen) && z->collective && !LastkollektivAnhaengen(z->collective, item, 1.0f, true))
        return 0;
    // Only the nested item is scaled by factor 1 of the composite; its entries are copied, so
    // later changes to that item don't reach this chain.
    if (z->item && !EintraegeAnhaengen(z->item, item, r.factor1)) return 0;
    return 1;
}

// Decides by the kind bits how a record enters the chain. References and composites are expanded
// at once and their own record is not stored, so the pool doesn't keep a pointer to the item or
// composite behind them. The reference bit is tested first and wins if both are set.
int RecordAnhaengen(const Extr_Origin_Record& r, Extr_Result_Item* item) {
    if (!item->table) return 0;
    if (r.kind & kExtrReferenz) {
        const auto* quelle = static_cast<const Extr_Result_Item*>(r.object);
        if (!quelle) return 0;
        return EintraegeAnhaengen(quelle, item, r.factor1);
    }
    if (r.kind & kExtrZusammengesetzt) return ZusammengesetztAnhaengen(r, item);
    return PlainAnhaengen(r, item);
}

// Resets only the header and keeps the table pointer. Entries still linked to the item are not
// returned to the free list, so the caller must have saved or released them, or be relinking the
// whole pool.
void LeerMachen(Extr_Result_Item* it) {
    it->count = 0;
    it->first = -1;
    it->last = -1;
}

}  // namespace

// Sets up the items and leaves the pool empty. The items store the address of the table and
// freeHeader points into the items vector, so the table must stay at its address and the vector
// must not be resized afterwards. Negative sizes are taken as 0. On failure freeHeader stays null
// and the other functions refuse the table.
int Init_Extr_Result_Info(int rows, int components, int extra, Extr_Result_Info* table) {
    if (!table) return 0;
    table->rows = rows < 0 ? 0 : rows;
    table->components = components < 0 ? 0 : components;
    table->extra = extra < 0 ? 0 : extra;
    // A row holds the min values of all components, then their max values, then the extra items.
    // With 3 components and 2 extra items that makes 8 items per row.
    table->perRow = table->extra + 2 * table->components;
    table->maxChain = 0;
    table->capacity = 0;
    table->pool.clear();
    table->pool.shrink_to_fit();
    table->items.clear();
    table->freeHeader = nullptr;
    // The one item beyond the rows is the header of the free list, so even a table with 0 rows has
    // one item.
    const long long n = static_cast<long long>(table->rows) * table->perRow + 1;
    if (n > 0x7fffffffLL / static_cast<long long>(sizeof(Extr_Result_Item))) return 0;
    try {
        table->items.assign(static_cast<std::size_t>(n), Extr_Result_Item{0, -1, -1, table});
    } catch (const std::bad_alloc&) {
        return 0;
    }
    table->freeHeader = &table->items.back();
    return 1;
}

// The result belongs to the caller and is released with Destroy_Extr_Result_Info; null means that
// memory or the size limit was exceeded.
Extr_Result_Info* Create_Extr_Result_Info(int rows, int components, int extra) {
    auto* t = new (std::nothrow) Extr_Result_Info;
    if (!t) return nullptr;
    if (!Init_Extr_Result_Info(rows, components, extra, t)) {
        delete t;
        return nullptr;
    }
    return t;
}

// Releases the memory but not the table object itself. Item pointers handed out earlier become
// invalid, and Init has to run before the table is used again.
void Free_Extr_Result_Info(Extr_Result_Info* table) {
    if (!table) return;
    table->pool.clear();
    table->pool.shrink_to_fit();
    table->items.clear();
    table->items.shrink_to_fit();
    table->freeHeader = nullptr;
    table->capacity = 0;
}

void Destroy_Extr_Result_Info(Extr_Result_Info* table) { delete table; }

// Empties all chains but keeps the pool memory. Every entry is linked anew from 0 to capacity - 1
// without following the old chains, so this also works when those are broken.
int Reset_Extr_Result_Info(Extr_Result_Info* table) {
    if (!table || !table->freeHeader) return 0;
    table->maxChain = 0;
    // The header of the free list is one of these items and is emptied too; with a capacity of 0
    // it has to stay that way.
    for (auto& it : table->items) LeerMachen(&it);
    for (int i = 0; i < table->capacity; ++i) table->pool[i].next = (i + 1 < table->capacity) ? i + 1 : -1;
    if (table->capacity > 0) {
        table->freeHeader->count = table->capacity;
        table->freeHeader->first = 0;
        table->freeHeader->last = table->capacity - 1;
    }
    return 1;
}

Extr_Result_Item* Get_Extr_Result_Item(Extr_Result_Info* table, int row, int component, int side) {
    if (!table || !table->freeHeader) return nullptr;
    if (row < 0 || row >= table->rows || component < 0 || component >= table->components) return nullptr;
    // With 3 components and 2 extra items, row 1, component 2, side 1 gives 1 x 8 + 2 + 3 = 13;
    // the same value with side 0 gives 10.
    const std::size_t i =
        static_cast<std::size_t>(row) * table->perRow + component + (side == 1 ? table->components : 0);
    return &table->items[i];
}

Extr_Result_Item* Get_Extr_Result_RowItem(Extr_Result_Info* table, int row, int k) {
    if (!table || !table->freeHeader) return nullptr;
    if (row < 0 || row >= table->rows || k < 0 || k >= table->extra) return nullptr;
    // The extra items follow the 2 x components values of the row: with 3 components and 2 extra
    // items, row 1 and k = 1 give 8 + 6 + 1 = 15.
    return &table->items[static_cast<std::size_t>(row) * table->perRow + 2 * table->components + k];
}

int Add_Extr_Result_Item(const Extr_Origin_Record* record, Extr_Result_Item* item) {
    if (!record || !item || !item->table) return 0;
    return RecordAnhaengen(*record, item);
}

// Gives the whole chain back to the free list by relinking its ends, without visiting the entries
// between them. The records keep their content until the entries are used again.
int Clear_Extr_Result_Item(Extr_Result_Item* item) {
    if (!item || !item->table || !item->table->freeHeader) return 0;
    Extr_Result_Info* t = item->table;
    Extr_Result_Item* frei = t->freeHeader;
    if (item->count <= 0) {
        LeerMachen(item);
        return 1;
    }
    if (!Gueltig(t, item->first) || !Gueltig(t, item->last)) return 0;
    if (frei->count <= 0) {
        frei->count = item->count;
        frei->first = item->first;
        frei->last = item->last;
    } else {
        // The released chain goes in front of the free list, so its entries are the next ones to
        // be reused and the last index of the free list stays valid.
        t->pool[item->last].next = frei->first;
        frei->first = item->first;
        frei->count += item->count;
    }
    LeerMachen(item);
    return 1;
}

// Replaces the chain by the given record. The old chain is cleared first, so it is gone even when
// the record is null or can't be appended and the result is 0.
int Set_Extr_Result_Item(const Extr_Origin_Record* record, Extr_Result_Item* item) {
    if (!item) return 0;
    Clear_Extr_Result_Item(item);
    if (!record) return 0;
    return Add_Extr_Result_Item(record, item);
}

// Puts the record in front of the existing chain. The old header is set aside, the record is
// expanded into the emptied item as usual, and the old chain is then linked behind it; this also
// works for a record that expands to several entries.
int Insert_Extr_Result_Item(const Extr_Origin_Record* record, Extr_Result_Item* item) {
    if (!record || !item || !item->table) return 0;
    const Extr_Result_Item alt = *item;
    LeerMachen(item);
    const int ergebnis = RecordAnhaengen(*record, item);
    Extr_Result_Info* t = item->table;
    // Nothing was appended, so the old header goes back; otherwise its entries would belong to no
    // chain. If only a part was appended, the old chain still follows it and the result reports
    // the failure.
    if (item->count == 0) {
        *item = alt;
    } else if (alt.count > 0) {
        t->pool[item->last].next = alt.first;
        item->last = alt.last;
        item->count += alt.count;
        if (item->count > t->maxChain) t->maxChain = item->count;
    }
    return ergebnis;
}

// Replaces the destination by a scaled copy. A null or empty source counts as success and leaves
// the destination empty.
int Copy_Extr_Result_Item(const Extr_Result_Item* source, Extr_Result_Item* destination, float factor) {
    if (!destination || !destination->table) return 0;
    // Copying an item to itself must not reach the clearing below, which would release the very
    // entries to be copied.
    if (source == destination) {
        // Scale the chain in place.
        Extr_Result_Info* t = destination->table;
        int e = destination->first;
        for (int k = 0; k < destination->count; ++k) {
            if (!Gueltig(t, e)) return 0;
            t->pool[e].record.factor1 *= factor;
            e = t->pool[e].next;
        }
        return 1;
    }
    Clear_Extr_Result_Item(destination);
    if (!source || source->count <= 0) return 1;
    return EintraegeAnhaengen(source, destination, factor);
}

// Appends to the existing chain of the destination instead of replacing it. A null or empty source
// changes nothing and counts as success.
int Merge_Extr_Result_Item(const Extr_Result_Item* source, Extr_Result_Item* destination, float factor) {
    if (!destination || !destination->table) return 0;
    if (!source || source->count <= 0) return 1;
    return EintraegeAnhaengen(source, destination, factor);
}

int Add_Extr_Result_Lastkollektiv(const Lastkollektiv* collective, Extr_Result_Item* item, float factor) {
    if (!collective || !item || !item->table) return 0;
    return LastkollektivAnhaengen(collective, item, factor, false);
}

// Builds a composite on the stack and expands it at once. The local object may end with this call
// because only the pointers it holds go into the pool, not its own address.
int Add_Extr_Result_Origin(Nachweis* check, Extremierung* rule, Lastkollektiv* collective, LastkollektivGruppe* group,
                           int component, int side, int kind, float factor1, float factor2, Extr_Result_Item* item) {
    if (!item || !item->table) return 0;
    Extr_Origin_Composite z;
    z.component = component;
    z.side = side;
    z.collective = collective;
    z.rule = rule;
    z.group = group;
    z.check = check;
    Extr_Origin_Record r;
    // The reference bit has to be removed: it is tested before the composite bit, and the
    // composite would then be read as an item.
    r.kind = (kind & ~(kExtrReferenz | kExtrZusammengesetzt)) | kExtrZusammengesetzt;
    r.factor1 = factor1;
    r.factor2 = factor2;
    r.object = &z;
    return RecordAnhaengen(r, item);
}

// ---------------------------------------------------------------------------------------------
// Binary block.

namespace {

using Ref = std::uintptr_t;

// The bytes are written lowest first by shifting, so the block doesn't depend on the byte order of
// the machine. A -1 is stored as four bytes 0xFF and read back as -1.
bool Schreib32(FILE* f, std::uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return std::fwrite(b, 1, 4, f) == 4;
}
bool SchreibRef(FILE* f, Ref v) {
    unsigned char b[sizeof(Ref)];
    for (std::size_t i = 0; i < sizeof(Ref); ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    return std::fwrite(b, 1, sizeof b, f) == sizeof b;
}
bool Lies32(FILE* f, std::uint32_t* v) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, f) != 4) return false;
    *v = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
}
bool LiesInt(FILE* f, int* v) {
    std::uint32_t u = 0;
    if (!Lies32(f, &u)) return false;
    *v = static_cast<int>(static_cast<std::int32_t>(u));
    return true;
}
bool LiesFloat(FILE* f, float* v) {
    std::uint32_t u = 0;
    if (!Lies32(f, &u)) return false;
    std::memcpy(v, &u, 4);
    return true;
}
bool LiesRef(FILE* f, Ref* v) {
    unsigned char b[sizeof(Ref)];
    if (std::fread(b, 1, sizeof b, f) != sizeof b) return false;
    Ref r = 0;
    for (std::size_t i = 0; i < sizeof(Ref); ++i) r |= static_cast<Ref>(b[i]) << (8 * i);
    *v = r;
    return true;
}
// Copies the bit pattern instead of converting the value, so a factor comes back from the block
// exactly as it was.
std::uint32_t FloatBits(float x) {
    std::uint32_t u = 0;
    std::memcpy(&u, &x, 4);
    return u;
}

// The stored table pointer is read only to move past its field; the reader enters the address of
// its own table instead.
bool ItemLesen(FILE* f, Extr_Result_Item* it) {
    Ref ref = 0;
    return LiesInt(f, &it->count) && LiesInt(f, &it->first) && LiesInt(f, &it->last) && LiesRef(f, &ref);
}

// An item with count 0 passes whatever its ends say, since the reader replaces them by -1.
// Otherwise both ends must lie within the stored pool.
bool ItemStimmt(const Extr_Result_Item& it, int kapazitaet) {
    if (it.count < 0 || it.count > kapazitaet) return false;
    if (it.count == 0) return true;
    return it.first >= 0 && it.first < kapazitaet && it.last >= 0 && it.last < kapazitaet;
}

}  // namespace

// Writes the item count, the items with the free-list header last, the capacity and the whole pool
// including free entries. Since all entries keep their index, the links can be stored as they are.
// With 8-byte pointers an item takes 20 bytes and a pool entry 24.
int Write_Extr_Result_Info(FILE* f, const Extr_Result_Info* table) {
    if (!f || !table || !table->freeHeader) return 0;
    if (!Schreib32(f, static_cast<std::uint32_t>(table->items.size()))) return 0;
    for (const auto& it : table->items) {
        if (!Schreib32(f, static_cast<std::uint32_t>(it.count)) ||
            !Schreib32(f, static_cast<std::uint32_t>(it.first)) || !Schreib32(f, static_cast<std::uint32_t>(it.last)) ||
            !SchreibRef(f, reinterpret_cast<Ref>(it.table)))
            return 0;
    }
    if (!Schreib32(f, static_cast<std::uint32_t>(table->capacity))) return 0;
    for (int i = 0; i < table->capacity; ++i) {
        const Extr_Pool_Entry& e = table->pool[i];
        if (!Schreib32(f, static_cast<std::uint32_t>(e.record.kind)) || !Schreib32(f, FloatBits(e.record.factor1)) ||
            !Schreib32(f, FloatBits(e.record.factor2)) || !SchreibRef(f, reinterpret_cast<Ref>(e.record.object)) ||
            !Schreib32(f, static_cast<std::uint32_t>(e.next)))
            return 0;
    }
    return 1;
}

// Reads the block into local vectors, checks them and only then fills the table. The table is
// emptied at the start and again on failure, so a failed read leaves an empty table and not the
// previous content.
int Read_Extr_Result_Info(FILE* f, Extr_Result_Info* table) {
    if (!f || !Reset_Extr_Result_Info(table)) return 0;
    auto scheitern = [table] {
        Reset_Extr_Result_Info(table);
        return 0;
    };
    int n = 0;
    // The stored number includes the free-list header and must match the table exactly; the items
    // are not resized, because freeHeader and item pointers held by callers point into them.
    if (!LiesInt(f, &n) || n < 1 || static_cast<std::size_t>(n) != table->items.size()) return scheitern();
    std::vector<Extr_Result_Item> items(table->items.size());
    for (auto& it : items)
        if (!ItemLesen(f, &it)) return scheitern();
    int c = 0;
    if (!LiesInt(f, &c) || c < 0) return scheitern();
    // The pool entries are read in steps, so that a damaged count cannot ask for more memory
    // than the block holds.
    std::vector<Extr_Pool_Entry> pool;
    for (int i = 0; i < c; ++i) {
        Extr_Pool_Entry e;
        Ref obj = 0;
        if (!LiesInt(f, &e.record.kind) || !LiesFloat(f, &e.record.factor1) || !LiesFloat(f, &e.record.factor2) ||
            !LiesRef(f, &obj) || !LiesInt(f, &e.next))
            return scheitern();
        // A link may be -1 or an index within the stored pool; anything else would lead out of the
        // entries being read.
        if (e.next < -1 || e.next >= c) return scheitern();
        e.record.object = reinterpret_cast<void*>(obj);
        try {
            pool.push_back(e);
        } catch (const std::bad_alloc&) {
            return scheitern();
        }
    }
    for (const auto& it : items)
        if (!ItemStimmt(it, c)) return scheitern();
    const int alt = table->capacity;
    // The pool only grows here. If the table has more entries than the block, they are kept and
    // added to the free list below.
    if (c > alt) {
        try {
            table->pool.resize(static_cast<std::size_t>(c));
        } catch (const std::bad_alloc&) {
            return scheitern();
        }
        table->capacity = c;
    }
    for (int i = 0; i < c; ++i) table->pool[i] = pool[i];
    table->maxChain = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        table->items[i].count = items[i].count;
        table->items[i].first = items[i].count > 0 ? items[i].first : -1;
        table->items[i].last = items[i].count > 0 ? items[i].last : -1;
        table->items[i].table = table;
        // The last item is the free-list header; its count is the number of free entries and must
        // not enter the longest chain.
        if (i + 1 < items.size() && items[i].count > table->maxChain) table->maxChain = items[i].count;
    }
    Extr_Result_Item* frei = table->freeHeader;
    // If the block was written with 200 entries and the table has since grown to 400, entries 200
    // to 399 are chained, hooked behind the stored free list and added to its count.
    if (table->capacity > c) {
        // The entries beyond the stored pool join the stored free list.
        for (int i = c; i < table->capacity; ++i) table->pool[i].next = (i + 1 < table->capacity) ? i + 1 : -1;
        if (frei->count == 0) {
            frei->first = c;
        } else {
            table->pool[frei->last].next = c;
        }
        frei->last = table->capacity - 1;
        frei->count += table->capacity - c;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Origin text.

namespace {

// Three decimals without trailing zeros: 1.35 becomes "1.350" and then "1.35", 2 becomes "2.000"
// and then "2". Zeros are removed only if there is a decimal point, so that those of a whole
// number would stay.
std::string FaktorText(float f) {
    char b[64];
    std::snprintf(b, sizeof b, "%.3f", static_cast<double>(f));
    std::string s = b;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

// Writes into the caller's buffer and keeps it terminated after each piece. The size counts the
// terminator, so at most size - 1 characters of text fit.
struct Textpuffer {
    char* buffer;
    int size;
    int laenge = 0;
    bool voll = false;

    // Appends a piece; false once the text is full (it then ends with "...").
    bool Dazu(const std::string& stueck) {
        if (voll) return false;
        const long long n = static_cast<long long>(stueck.size());
        // Example with size 8 and the text "Nw1:": the piece "1.35*" needs 9 characters, 3 are
        // copied to give "Nw1:1.3", and the dots over the last three make it "Nw1:...". In a very
        // small buffer there are only as many dots as characters.
        if (laenge + n >= size) {
            const int passt = size - 1 - laenge;
            if (passt > 0) std::memcpy(buffer + laenge, stueck.data(), static_cast<std::size_t>(passt));
            laenge = size - 1;
            const int punkte = laenge < 3 ? laenge : 3;
            for (int i = 0; i < punkte; ++i) buffer[laenge - 1 - i] = '.';
            buffer[laenge] = '\0';
            voll = true;
            return false;
        }
        std::memcpy(buffer + laenge, stueck.data(), stueck.size());
        laenge += static_cast<int>(n);
        buffer[laenge] = '\0';
        return true;
    }
};

std::string SeiteKomponente(float seite, float komponente, const char* const* namen) {
    // Side and component were stored as floats; adding 0.5 before the cut gives back the nearest
    // whole number for values from 0 up. Any side other than 0 is shown as "max".
    const int s = static_cast<int>(seite + 0.5f);
    const int k = static_cast<int>(komponente + 0.5f);
    const char* name = (k >= 0 && namen[k]) ? namen[k] : "";
    return std::string("[") + (s != 0 ? "max" : "min") + " " + name + "]";
}

}  // namespace

int Sprint_Extr_Result_Item(char* buffer, int size, const Extr_Result_Item* item, int options,
                            const char* const* componentNames) {
    // Every failure gives -1, while 0 is a valid empty label. When there is a usable buffer it
    // holds an empty string after a failure.
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    if (!item || !item->table) return -1;
    const Extr_Result_Info* t = item->table;
    // Without names the component option is dropped, because the name table would otherwise be
    // read through a null pointer.
    if (!componentNames) options &= ~kExtrTextMitKomponente;
    // The entries in chain order.
    std::vector<const Extr_Origin_Record*> eintraege;
    int e = item->first;
    // The whole chain is collected before any text is written, so that a broken link gives no
    // partial label and each record can be compared with its successor.
    for (int k = 0; k < item->count; ++k) {
        if (!Gueltig(t, e)) {
            buffer[0] = '\0';
            return -1;
        }
        eintraege.push_back(&t->pool[e].record);
        e = t->pool[e].next;
    }
    Textpuffer text{buffer, size};
    bool kombiGeschrieben = false;
    bool gruppeOffen = false;
    const std::size_t n = eintraege.size();
    for (std::size_t k = 0; k < n && !text.voll; ++k) {
        const Extr_Origin_Record& r = *eintraege[k];
        const Extr_Origin_Record* naechster = k + 1 < n ? eintraege[k + 1] : nullptr;
        // A common factor can be put before a bracket only if both factors agree exactly with
        // those of the next record.
        const bool gleicheFaktoren = naechster && naechster->factor1 == r.factor1 && naechster->factor2 == r.factor2;
        std::string s;
        if (r.kind & kExtrNachweis) {
            if ((options & kExtrTextOhneNachweise) || !r.object) continue;
            s = "Nw" + std::to_string(static_cast<const Nachweis*>(r.object)->Nummer) + ":";
        } else if (r.kind & kExtrExtremierung) {
            if ((options & kExtrTextOhneExtremierungen) || !r.object) continue;
            const auto* x = static_cast<const Extremierung*>(r.object);
            s = "Ex" + (x->Eltern ? Get_Extremierung_Pfad(x) : std::to_string(x->Nummer));
            if (options & kExtrTextMitKomponente) s += SeiteKomponente(r.factor2, r.factor1, componentNames);
            s += ":";
        } else if (r.kind & kExtrLastkollektiv) {
            if ((options & kExtrTextOhneLastkollektive) || !r.object) continue;
            s = "Lk" + std::to_string(static_cast<const Lastkollektiv*>(r.object)->Nummer) + ":";
        } else if (r.kind & kExtrLkGruppe) {
            if ((options & kExtrTextOhneGruppen) || !r.object) continue;
            s = "Gr" + std::to_string(static_cast<const LastkollektivGruppe*>(r.object)->Nummer);
            // A negative factor 2 marks a member index instead of a side; it is printed counting
            // from 1, so a factor 1 of 2 gives "[3]".
            if (r.factor2 < 0)
                s += "[" + std::to_string(static_cast<int>(r.factor1 + 0.5f) + 1) + "]";
            else if (options & kExtrTextMitKomponente)
                s += SeiteKomponente(r.factor2, r.factor1, componentNames);
            s += ":";
        } else {
            // A term whose factors multiply to 0 adds nothing and is left out before the "+" is
            // written, so no empty term appears.
            if (r.factor1 * r.factor2 == 0.0f) continue;
            if (kombiGeschrieben) s += "+";
            kombiGeschrieben = true;
            // Within an open bracket the factors are already written. Otherwise factor 2 comes
            // first and factors of 1 are omitted: factor 2 = 1.5 and factor 1 = 0.7 give
            // "1.5*0.7*".
            if (!gruppeOffen) {
                bool faktor = false;
                if (r.factor2 != 1.0f) {
                    s += FaktorText(r.factor2);
                    faktor = true;
                }
                if (r.factor1 != 1.0f) {
                    if (faktor) s += "*";
                    s += FaktorText(r.factor1);
                    faktor = true;
                }
                if (faktor) {
                    // Two records with factor 1 = 1.35 and factor 2 = 1 followed by one with
                    // factor 2 = 1.5 give "1.35*(Lf1", then "+Lf2)", then "+1.5*Ew4". Terms
                    // without a printed factor get no bracket.
                    if (gleicheFaktoren) {
                        s += "*(";
                        gruppeOffen = true;
                    } else {
                        s += "*";
                    }
                }
            }
            const int art = r.kind & (kExtrTeilEinwirkung | kExtrEinwirkung | kExtrKombiLastkollektiv);
            if (!r.object) {
                s += "??";
            } else if (art & kExtrTeilEinwirkung) {
                const auto* te = static_cast<const TeilEinwirkung*>(r.object);
                if (Is_Imperfektion(te))
                    s += "Ip" + std::to_string(Get_Imperfektion_Nummer(te));
                else
                    s += "Lf" + std::to_string(te->Nummer);
            } else if (art & kExtrEinwirkung) {
                s += "Ew" + std::to_string(static_cast<const Einwirkung*>(r.object)->Nummer);
            } else if (art & kExtrKombiLastkollektiv) {
                s += "Lk" + std::to_string(static_cast<const Lastkollektiv*>(r.object)->Nummer);
            } else {
                s += "??";
            }
            if (gruppeOffen && naechster && !gleicheFaktoren) {
                s += ")";
                gruppeOffen = false;
            }
        }
        text.Dazu(s);
    }
    // A bracket still open at the last record is closed here, because the test in the loop needs a
    // successor. A full text already ends with dots and takes nothing more.
    if (gruppeOffen && !text.voll) text.Dazu(")");
    return text.laenge;
}

int Print_Extr_Result_Item(FILE* f, const Extr_Result_Item* item, int options, const char* prefix, int firstWidth,
                           const char* continuationPrefix, int continuationWidth, char fill,
                           const char* const* componentNames) {
    // Labels of more than 999 characters are shortened by Sprint_Extr_Result_Item and end with
    // dots.
    char puffer[1000];
    const int laenge = Sprint_Extr_Result_Item(puffer, sizeof puffer, item, options, componentNames);
    if (laenge < 0) return 0;
    // An empty label is a success and writes nothing at all, not even the prefix.
    if (laenge == 0) return 1;
    if (!f) return 0;
    const char* fortsetzung = continuationPrefix ? continuationPrefix : "";
    if (prefix && std::fputs(prefix, f) < 0) return 0;
    int breite = firstWidth;
    // With no room beside the prefix the label starts on a continuation line; if that has no width
    // either, only the prefix is written and the call still succeeds.
    if (breite < 1) {
        if (continuationWidth < 1) return 1;
        if (std::fputc('\n', f) == EOF || std::fputs(fortsetzung, f) < 0) return 0;
        breite = continuationWidth;
    }
    std::string rest(puffer, static_cast<std::size_t>(laenge));
    while (static_cast<int>(rest.size()) > breite) {
        // The line is broken before the last "+" within the width, and the "+" opens the next
        // line. With width 10, "1.35*Lf1+1.5*Ew4" gives "1.35*Lf1" and two fill characters, then
        // "+1.5*Ew4".
        std::size_t plus = rest.find_last_of('+', static_cast<std::size_t>(breite - 1));
        std::string stueck;
        // A "+" at position 0 is the one left from the previous break. Breaking there again would
        // remove nothing and the loop would not end, so the text is cut at the full width instead.
        if (plus == std::string::npos || plus == 0) {
            stueck = rest.substr(0, static_cast<std::size_t>(breite));
        } else {
            stueck = rest.substr(0, plus);
            if (fill) stueck.append(static_cast<std::size_t>(breite) - stueck.size(), fill);
        }
        if (std::fputs(stueck.c_str(), f) < 0) return 0;
        rest.erase(0, (plus == std::string::npos || plus == 0) ? static_cast<std::size_t>(breite) : plus);
        if (std::fputc('\n', f) == EOF) return 0;
        // Without a continuation width the output ends after this line and the rest of the label
        // is not written.
        if (continuationWidth < 1) return 1;
        if (std::fputs(fortsetzung, f) < 0) return 0;
        breite = continuationWidth;
    }
    // The last piece gets neither fill characters nor a line break; ending the line is left to the
    // caller.
    if (std::fputs(rest.c_str(), f) < 0) return 0;
    return 1;
}

int Extr_Result_Info_Dummy() { return 0; }
