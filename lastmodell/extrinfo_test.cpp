// Tests of the origin tables: the pool's growth, item addressing, set, insert and composite records, the
// labels of combinations and nested rules, the binary round trip and damaged blocks refused.
#include "lastmodell/extrinfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "lastmodell/loadnchw.h"

namespace {

// Deleter for InfoPtr, so that a table is destroyed even when a failed ASSERT leaves the test
// early.
struct InfoWeg {
    void operator()(Extr_Result_Info* t) const { Destroy_Extr_Result_Info(t); }
};
using InfoPtr = std::unique_ptr<Extr_Result_Info, InfoWeg>;

// Closing a std::tmpfile also removes it. unique_ptr skips the deleter for null, so fclose gets no
// null pointer.
struct DateiWeg {
    void operator()(FILE* f) const { std::fclose(f); }
};
using DateiPtr = std::unique_ptr<FILE, DateiWeg>;

// Label of an item as a string. The buffer is filled with 'x' instead of zeros, so the terminator
// has to come from the function itself. A refused call gives "<-1>", which cannot be confused with
// the empty label of an empty item.
std::string Text(const Extr_Result_Item* it, int options = 0, const char* const* namen = nullptr, int size = 400) {
    std::vector<char> b(static_cast<std::size_t>(size) + 1, 'x');
    const int n = Sprint_Extr_Result_Item(b.data(), size, it, options, namen);
    if (n < 0) return "<-1>";
    return std::string(b.data());
}

// Fixture with numbered objects for the records to refer to and a table of 10 rows, 3 components
// and 1 row item. The records hold raw pointers to these objects; the table is declared last and
// therefore destroyed first.
class Herkunft : public ::testing::Test {
protected:
    // These numbers reappear in the expected labels, such as Lf1, Ew3 or Gr4.
    Herkunft() {
        lf1.Nummer = 1;
        lf2.Nummer = 2;
        // Expected as "Ip3" in the label of a record with kind bit 1 set, so the 50000 does not
        // show.
        ip3.Nummer = 50003;
        ew3.Nummer = 3;
        nw.Nummer = 1;
        ex.Nummer = 2;
        lk.Nummer = 3;
        gr.Nummer = 4;
    }
    TeilEinwirkung lf1, lf2, ip3;
    Einwirkung ew3;
    Nachweis nw;
    Extremierung ex;
    Lastkollektiv lk;
    LastkollektivGruppe gr;
    InfoPtr t{Create_Extr_Result_Info(10, 3, 1)};
};

// The step here is 2 * 10 + 100 = 120: the first entry creates the pool, entries 2 to 120 fill it
// and entry 121 takes it to 240.
TEST_F(Herkunft, PoolGrowsInStepsOfTwiceTheRowsPlusHundred) {
    EXPECT_EQ(t->capacity, 0);
    EXPECT_EQ(t->perRow, 7);
    Extr_Result_Item* it = Get_Extr_Result_Item(t.get(), 4, 2, 1);
    ASSERT_NE(it, nullptr);
    const Extr_Origin_Record r{kExtrTeilEinwirkung, 1.0f, 1.0f, &lf1};
    ASSERT_EQ(Add_Extr_Result_Item(&r, it), 1);
    EXPECT_EQ(t->capacity, 120);
    // Starts at 1 because one entry is already in, so the loop ends with the pool exactly full.
    for (int i = 1; i < 120; ++i) ASSERT_EQ(Add_Extr_Result_Item(&r, it), 1);
    EXPECT_EQ(t->capacity, 120);
    ASSERT_EQ(Add_Extr_Result_Item(&r, it), 1);
    EXPECT_EQ(t->capacity, 240);
    EXPECT_EQ(it->count, 121);
    EXPECT_EQ(t->maxChain, 121);

    // Clearing hands the whole chain back; the entries are used again before the pool grows.
    ASSERT_EQ(Clear_Extr_Result_Item(it), 1);
    EXPECT_EQ(it->count, 0);
    EXPECT_EQ(t->freeHeader->count, 240);
    // An item of another row: the free entries belong to the table and not to the item that gave
    // them up.
    Extr_Result_Item* anderes = Get_Extr_Result_RowItem(t.get(), 9, 0);
    for (int i = 0; i < 240; ++i) ASSERT_EQ(Add_Extr_Result_Item(&r, anderes), 1);
    EXPECT_EQ(t->capacity, 240);
    // Reset returns the entries and sets the longest chain to 0, but the pool keeps its 240
    // entries.
    ASSERT_EQ(Reset_Extr_Result_Info(t.get()), 1);
    EXPECT_EQ(anderes->count, 0);
    EXPECT_EQ(t->maxChain, 0);
    EXPECT_EQ(t->freeHeader->count, 240);
}

// A row holds 3 min items, 3 max items and then the row items, so an item's index is row * 7 +
// component + 3 * side. Row 1, component 2, max is item 12, and the row item of row 1 is item 13.
TEST_F(Herkunft, ItemAddressing) {
    EXPECT_EQ(Get_Extr_Result_Item(t.get(), 0, 0, 0), &t->items[0]);
    EXPECT_EQ(Get_Extr_Result_Item(t.get(), 1, 2, 1), &t->items[7 + 2 + 3]);
    EXPECT_EQ(Get_Extr_Result_Item(t.get(), 1, 2, 5), &t->items[7 + 2]);  // any other side is min
    EXPECT_EQ(Get_Extr_Result_RowItem(t.get(), 1, 0), &t->items[7 + 6]);
    // Row 10, component 3 and row item 1 are each one past the last valid index.
    EXPECT_EQ(Get_Extr_Result_Item(t.get(), 10, 0, 0), nullptr);
    EXPECT_EQ(Get_Extr_Result_Item(t.get(), 0, 3, 0), nullptr);
    EXPECT_EQ(Get_Extr_Result_RowItem(t.get(), 0, 1), nullptr);
    EXPECT_EQ(Get_Extr_Result_Item(nullptr, 0, 0, 0), nullptr);
    // Negative dimensions count as 0. One item remains because the table holds rows * perRow + 1
    // of them, the same sum that gives 71 items in the round trip below.
    InfoPtr neg{Create_Extr_Result_Info(-3, -1, -2)};
    ASSERT_NE(neg, nullptr);
    EXPECT_EQ(neg->rows, 0);
    EXPECT_EQ(neg->items.size(), 1u);
}

TEST_F(Herkunft, LabelOfACombination) {
    struct Fall {
        std::vector<Extr_Origin_Record> records;
        int options;
        const char* text;
    };
    const char* namen[] = {"N", "V", "M"};
    const std::vector<Fall> faelle = {
        {{{kExtrTeilEinwirkung, 1.35f, 1, &lf1},
          {kExtrTeilEinwirkung, 1.35f, 1, &lf2},
          {kExtrEinwirkung, 1.5f, 1, &ew3}},
         0,
         "1.35*(Lf1+Lf2)+1.5*Ew3"},
        {{{kExtrTeilEinwirkung, 1, 1, &lf1}, {kExtrTeilEinwirkung, 1, 1, &lf2}, {kExtrEinwirkung, 1, 1, &ew3}},
         0,
         "Lf1+Lf2+Ew3"},
        {{{kExtrTeilEinwirkung | 1, 1, 1, &ip3}}, 0, "Ip3"},
        {{{kExtrTeilEinwirkung, 1.5f, 0.7f, &lf1}, {kExtrEinwirkung, 1, 0.6f, &ew3}}, 0, "0.7*1.5*Lf1+0.6*Ew3"},
        {{{kExtrTeilEinwirkung, 2.0f, 1, &lf1},
          {kExtrTeilEinwirkung, 0.0f, 1, &lf2},
          {kExtrTeilEinwirkung, 2, 1, &lf1}},
         0,
         "2*Lf1+2*Lf1"},
        {{{kExtrTeilEinwirkung, 1.35f, 1, &lf1}, {kExtrTeilEinwirkung, 1.35f, 1, &lf2}}, 0, "1.35*(Lf1+Lf2)"},
        {{{kExtrKombiLastkollektiv, 1, 1, &lk}, {kExtrTeilEinwirkung, 1, 1, nullptr}, {0x800, 1, 1, &lf1}},
         0,
         "Lk3+??+??"},
        {{{kExtrNachweis, 1, 1, &nw},
          {kExtrExtremierung, 1, 1, &ex},
          {kExtrLastkollektiv, 0, 0, &lk},
          {kExtrTeilEinwirkung, 1, 1, &lf1}},
         0,
         "Nw1:Ex2:Lk3:Lf1"},
        {{{kExtrNachweis, 1, 1, &nw}, {kExtrExtremierung, 2, 1, &ex}, {kExtrLkGruppe, 1, 0, &gr}},
         8,
         "Nw1:Ex2[max M]:Gr4[min V]:"},
        {{{kExtrLkGruppe, 1, -1, &gr}}, 8, "Gr4[2]:"},
        {{{kExtrNachweis, 1, 1, &nw},
          {kExtrExtremierung, 1, 1, &ex},
          {kExtrLastkollektiv, 0, 0, &lk},
          {kExtrLkGruppe, 0, 0, &gr},
          {kExtrTeilEinwirkung, 1, 1, &lf1}},
         1 + 2 + 4 + 16,
         "Lf1"},
    };
    for (const Fall& f : faelle) {
        Extr_Result_Item* it = Get_Extr_Result_Item(t.get(), 0, 0, 0);
        // The cases share one item, so the entries of the case before have to go first.
        Clear_Extr_Result_Item(it);
        for (const auto& r : f.records) ASSERT_EQ(Add_Extr_Result_Item(&r, it), 1);
        EXPECT_EQ(Text(it, f.options, namen), f.text);
    }
}

// The parent's number stands before the slash, the rule's own after it. The entry has factor 0 and
// still prints, unlike a load case with factor 0.
TEST_F(Herkunft, LabelOfANestedRuleAndWithoutNames) {
    Extremierung eltern;
    eltern.Nummer = 1;
    ex.Eltern = &eltern;
    Extr_Result_Item* it = Get_Extr_Result_Item(t.get(), 0, 0, 0);
    const Extr_Origin_Record r{kExtrExtremierung, 0, 1, &ex};
    Add_Extr_Result_Item(&r, it);
    EXPECT_EQ(Text(it), "Ex1/2:");
    EXPECT_EQ(Text(it, 8, nullptr), "Ex1/2:");  // option 8 needs component names
    EXPECT_EQ(Text(Get_Extr_Result_Item(t.get(), 1, 0, 0)), "");
}

// The size includes the terminator, so a label has at most size - 1 characters, and the return
// value is the length written.
TEST_F(Herkunft, LabelIsCutWithDots) {
    Extr_Result_Item* it = Get_Extr_Result_Item(t.get(), 0, 0, 0);
    for (auto* lf : {&lf1, &lf2, &lf1, &lf2}) {
        const Extr_Origin_Record r{kExtrTeilEinwirkung, 1, 1, lf};
        Add_Extr_Result_Item(&r, it);
    }
    ASSERT_EQ(Text(it), "Lf1+Lf2+Lf1+Lf2");
    char b[16];
    // 9 characters are available: 6 of the label and 3 dots.
    EXPECT_EQ(Sprint_Extr_Result_Item(b, 10, it, 0, nullptr), 9);
    EXPECT_STREQ(b, "Lf1+Lf...");
    // With room for 2 characters nothing of the label stays, and the dots themselves are cut.
    EXPECT_EQ(Sprint_Extr_Result_Item(b, 3, it, 0, nullptr), 2);
    EXPECT_STREQ(b, "..");
    // The 15 characters and the terminator fit exactly; with one byte less, in the next call, 11
    // characters and 3 dots remain.
    EXPECT_EQ(Sprint_Extr_Result_Item(b, 16, it, 0, nullptr), 15);
    EXPECT_STREQ(b, "Lf1+Lf2+Lf1+Lf2");
    EXPECT_EQ(Sprint_Extr_Result_Item(b, 15, it, 0, nullptr), 14);
    EXPECT_STREQ(b, "Lf1+Lf2+Lf1...");
    EXPECT_EQ(Sprint_Extr_Result_Item(nullptr, 10, it, 0, nullptr), -1);
    EXPECT_EQ(Sprint_Extr_Result_Item(b, 0, it, 0, nullptr), -1);
    EXPECT_EQ(Sprint_Extr_Result_Item(b, 10, nullptr, 0, nullptr), -1);
}

TEST_F(Herkunft, SetInsertAndReferences) {
    Extr_Result_Item* it = Get_Extr_Result_Item(t.get(), 2, 1, 1);
    const Extr_Origin_Record a{kExtrTeilEinwirkung, 1, 1, &lf1};
    const Extr_Origin_Record b{kExtrTeilEinwirkung, 2, 1, &lf2};
    Add_Extr_Result_Item(&a, it);
    Add_Extr_Result_Item(&b, it);
    // Without a record the call reports 0, yet the two old entries are gone.
    EXPECT_EQ(Set_Extr_Result_Item(nullptr, it), 0);
    EXPECT_EQ(it->count, 0);

    // A reference to an empty item appends nothing and succeeds.
    Extr_Result_Item* leer = Get_Extr_Result_Item(t.get(), 3, 0, 0);
    const Extr_Origin_Record refLeer{kExtrReferenz, 2, 0, leer};
    EXPECT_EQ(Add_Extr_Result_Item(&refLeer, it), 1);
    EXPECT_EQ(it->count, 0);

    // Insert of a record that expands to three entries in front of two.
    Add_Extr_Result_Item(&a, it);
    Add_Extr_Result_Item(&b, it);
    Extr_Result_Item* drei = Get_Extr_Result_Item(t.get(), 4, 0, 0);
    for (const auto* e : {&a, &a, &b}) Add_Extr_Result_Item(e, drei);
    // The factors 1, 1, 2 of the referenced item become 1.5, 1.5, 3, and the entries keep their
    // order in front of the two old ones.
    const Extr_Origin_Record ref{kExtrReferenz, 1.5f, 0, drei};
    EXPECT_EQ(Insert_Extr_Result_Item(&ref, it), 1);
    EXPECT_EQ(it->count, 5);
    EXPECT_GE(t->maxChain, 5);
    EXPECT_EQ(Text(it), "1.5*(Lf1+Lf1)+3*Lf2+Lf1+2*Lf2");
    EXPECT_EQ(Insert_Extr_Result_Item(&refLeer, it), 1);
    EXPECT_EQ(it->count, 5);

    // Copy and merge scale factor 1; a copy onto itself scales in place.
    Extr_Result_Item* ziel = Get_Extr_Result_Item(t.get(), 5, 0, 0);
    // An entry that the copy has to replace rather than append to.
    Add_Extr_Result_Item(&b, ziel);
    EXPECT_EQ(Copy_Extr_Result_Item(drei, ziel, 2.0f), 1);
    EXPECT_EQ(Text(ziel), "2*(Lf1+Lf1)+4*Lf2");
    EXPECT_EQ(Merge_Extr_Result_Item(drei, ziel, 1.0f), 1);
    EXPECT_EQ(Text(ziel), "2*(Lf1+Lf1)+4*Lf2+Lf1+Lf1+2*Lf2");
    // Source and target are the same chain: 1, 1, 2 must become 2, 2, 4, which clearing the target
    // first would lose.
    EXPECT_EQ(Copy_Extr_Result_Item(drei, drei, 2.0f), 1);
    EXPECT_EQ(Text(drei), "2*(Lf1+Lf1)+4*Lf2");
    // Merging onto itself doubles the chain once, from 3 to 6; the appended entries are not taken
    // as further source entries.
    EXPECT_EQ(Merge_Extr_Result_Item(drei, drei, 1.0f), 1);
    EXPECT_EQ(drei->count, 6);
    // Unlike Set with a null record, a null source counts as success.
    EXPECT_EQ(Copy_Extr_Result_Item(nullptr, ziel, 1.0f), 1);
    EXPECT_EQ(ziel->count, 0);
}

TEST_F(Herkunft, CompositeRecords) {
    Lastkollektiv* k = Create_Lastkollektiv(0, 3, 3, "K");
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(Create_LastkollektivElement(k, 2, &lf1, 1.35, 1.0));
    ASSERT_TRUE(Create_LastkollektivElement(k, 1, &ew3, 1.5, 0.7));
    struct Fall {
        bool mitLk;
        bool mitGruppe;
        int bits;
        const char* text;
        int anzahl;
    };
    // The entries come in the order check, rule, group, collective, elements.
    // kExtrOhneLastkollektiv drops the group together with a given collective, but keeps a group
    // that comes without one. The last case counts 5 because each of the two elements is an entry
    // of its own.
    const Fall faelle[] = {
        {true, true, 0, "Nw1:Ex2:Gr4:Lk3:", 4},
        {true, true, kExtrOhneLastkollektiv, "Nw1:Ex2:", 2},
        {false, true, kExtrOhneLastkollektiv, "Nw1:Ex2:Gr4:", 3},
        {true, false, kExtrMitElementen | kExtrReferenz, "Nw1:Ex2:Lk3:1.35*Lf1+0.7*1.5*Ew3", 5},
    };
    for (const Fall& f : faelle) {
        Extr_Result_Item* it = Get_Extr_Result_Item(t.get(), 0, 0, 1);
        Clear_Extr_Result_Item(it);
        EXPECT_EQ(Add_Extr_Result_Origin(&nw, &ex, f.mitLk ? k : nullptr, f.mitGruppe ? &gr : nullptr, 1, 1, f.bits,
                                         1.0f, 1.0f, it),
                  1);
        EXPECT_EQ(Text(it), f.text);
        EXPECT_EQ(it->count, f.anzahl);
    }
    // A composite nests the entries of another item, scaled.
    Extr_Result_Item* innen = Get_Extr_Result_Item(t.get(), 1, 0, 1);
    const Extr_Origin_Record a{kExtrTeilEinwirkung, 1.0f, 1.0f, &lf2};
    Add_Extr_Result_Item(&a, innen);
    Extr_Origin_Composite z;
    z.item = innen;
    z.check = &nw;
    // The 1.5 scales the nested entry and leaves the check's label in front of it alone.
    const Extr_Origin_Record r{kExtrZusammengesetzt, 1.5f, 1.0f, &z};
    Extr_Result_Item* it = Get_Extr_Result_Item(t.get(), 2, 0, 1);
    EXPECT_EQ(Add_Extr_Result_Item(&r, it), 1);
    EXPECT_EQ(Text(it), "Nw1:1.5*Lf2");
    // A collective's elements, scaled by the given factor.
    Extr_Result_Item* el = Get_Extr_Result_Item(t.get(), 3, 0, 1);
    // The given factor multiplies the first factor of an element and not the second: 2 * 1.35 =
    // 2.7 and 2 * 1.5 = 3, while 0.7 stays.
    EXPECT_EQ(Add_Extr_Result_Lastkollektiv(k, el, 2.0f), 1);
    EXPECT_EQ(Text(el), "2.7*Lf1+0.7*3*Ew3");
    Destroy_Lastkollektiv(k);
}

TEST_F(Herkunft, BinaryBlockRoundTrip) {
    const Extr_Origin_Record a{kExtrTeilEinwirkung, 1.35f, 1, &lf1};
    const Extr_Origin_Record b{kExtrEinwirkung, 1.5f, 1, &ew3};
    // The last max item and a row item of the first row, so that both kinds of item and both ends
    // of the table take part.
    Extr_Result_Item* x = Get_Extr_Result_Item(t.get(), 9, 2, 1);
    Extr_Result_Item* y = Get_Extr_Result_RowItem(t.get(), 0, 0);
    Add_Extr_Result_Item(&a, x);
    Add_Extr_Result_Item(&b, x);
    Add_Extr_Result_Item(&b, y);
    DateiPtr f{std::tmpfile()};
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Extr_Result_Info(f.get(), t.get()), 1);
    const long laenge = std::ftell(f.get());
    const long n = 10 * 7 + 1;
    const long ref = static_cast<long>(sizeof(void*));
    // Item count, 71 items, pool size, 120 pool entries. With pointers of 8 bytes this is 4 + 1420
    // + 4 + 2880 = 4308 bytes.
    EXPECT_EQ(laenge, 4 + n * (12 + ref) + 4 + 120 * (16 + ref));

    // The same run reads it back into the table that wrote it.
    Reset_Extr_Result_Info(t.get());
    // An entry that the block does not contain; reading has to remove it.
    Add_Extr_Result_Item(&a, Get_Extr_Result_Item(t.get(), 0, 0, 0));
    std::rewind(f.get());
    ASSERT_EQ(Read_Extr_Result_Info(f.get(), t.get()), 1);
    EXPECT_EQ(Text(x), "1.35*Lf1+1.5*Ew3");
    EXPECT_EQ(Text(y), "1.5*Ew3");
    EXPECT_EQ(Get_Extr_Result_Item(t.get(), 0, 0, 0)->count, 0);
    EXPECT_EQ(t->freeHeader->count, 117);
    Extr_Result_Item* z = Get_Extr_Result_Item(t.get(), 1, 1, 0);
    // Uses up the 117 free entries. A free chain that overlapped the occupied entries would
    // overwrite the label of x or make the pool grow.
    for (int i = 0; i < 117; ++i) ASSERT_EQ(Add_Extr_Result_Item(&a, z), 1);
    EXPECT_EQ(t->capacity, 120);
    EXPECT_EQ(Text(x), "1.35*Lf1+1.5*Ew3");

    // A table of other dimensions refuses the block and is left reset.
    InfoPtr anders{Create_Extr_Result_Info(9, 3, 1)};
    Add_Extr_Result_Item(&a, Get_Extr_Result_Item(anders.get(), 0, 0, 0));
    std::rewind(f.get());
    EXPECT_EQ(Read_Extr_Result_Info(f.get(), anders.get()), 0);
    EXPECT_EQ(Get_Extr_Result_Item(anders.get(), 0, 0, 0)->count, 0);

    // A smaller table with a larger pool keeps its extra entries as free entries.
    InfoPtr gross{Create_Extr_Result_Info(10, 3, 1)};
    Extr_Result_Item* g = Get_Extr_Result_Item(gross.get(), 0, 0, 0);
    for (int i = 0; i < 121; ++i) Add_Extr_Result_Item(&a, g);
    ASSERT_EQ(gross->capacity, 240);
    std::rewind(f.get());
    ASSERT_EQ(Read_Extr_Result_Info(f.get(), gross.get()), 1);
    // 240 entries less the 3 occupied ones of the block.
    EXPECT_EQ(gross->freeHeader->count, 237);
    EXPECT_EQ(Text(Get_Extr_Result_Item(gross.get(), 9, 2, 1)), "1.35*Lf1+1.5*Ew3");
}

// Each damaged copy differs from a good block in one place, so a refusal can be traced to that
// place.
TEST_F(Herkunft, DamagedBlocksAreRefused) {
    const Extr_Origin_Record a{kExtrTeilEinwirkung, 1.35f, 1, &lf1};
    Add_Extr_Result_Item(&a, Get_Extr_Result_Item(t.get(), 0, 0, 0));
    DateiPtr f{std::tmpfile()};
    ASSERT_EQ(Write_Extr_Result_Info(f.get(), t.get()), 1);
    const long laenge = std::ftell(f.get());
    std::rewind(f.get());
    std::vector<unsigned char> block(static_cast<std::size_t>(laenge));
    ASSERT_EQ(std::fread(block.data(), 1, block.size(), f.get()), block.size());
    const std::size_t ref = sizeof(void*);
    // Offset of the pool size, which follows the item count and the 71 items.
    const std::size_t kapazitaet = 4 + 71 * (12 + ref);
    // Writes the bytes to a fresh file and reads them into the fixture's table, whose contents the
    // call replaces or resets.
    auto lies = [&](std::vector<unsigned char> daten) {
        DateiPtr g{std::tmpfile()};
        std::fwrite(daten.data(), 1, daten.size(), g.get());
        std::rewind(g.get());
        return Read_Extr_Result_Info(g.get(), t.get());
    };
    // Stores a value with its low byte first: 500, or 0x1f4, becomes f4 01 00 00.
    auto setze = [](std::vector<unsigned char>* d, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) (*d)[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    // Ends the block inside its last pool entry.
    std::vector<unsigned char> kurz(block.begin(), block.end() - 5);
    EXPECT_EQ(lies(kurz), 0);
    std::vector<unsigned char> riesig = block;
    // Claims about 2.1 billion pool entries, for which the file holds no data.
    setze(&riesig, kapazitaet, 0x7ffffff0u);
    EXPECT_EQ(lies(riesig), 0);
    std::vector<unsigned char> kette = block;
    setze(&kette, 4 + 4, 500);  // first entry of item 0 beyond the pool
    EXPECT_EQ(lies(kette), 0);
    EXPECT_EQ(Get_Extr_Result_Item(t.get(), 0, 0, 0)->count, 0);
    // The intact block is still accepted, so the refusals before it came from the damage and left
    // the table usable.
    EXPECT_EQ(lies(block), 1);
    EXPECT_EQ(Text(Get_Extr_Result_Item(t.get(), 0, 0, 0)), "1.35*Lf1");
}

// A line breaks before the last '+' within its width, and the rest goes out whole once it fits.
// "+Lf1+Lf2+Lf1" at width 8 breaks after "+Lf1", then "+Lf2+Lf1" fills the last line.
TEST_F(Herkunft, LinesOfALabel) {
    Extr_Result_Item* it = Get_Extr_Result_Item(t.get(), 0, 0, 0);
    for (auto* lf : {&lf1, &lf2, &lf1, &lf2, &lf1}) {
        const Extr_Origin_Record r{kExtrTeilEinwirkung, 1, 1, lf};
        Add_Extr_Result_Item(&r, it);
    }
    struct Fall {
        const char* prefix;
        int erste;
        int weitere;
        char fuell;
        const char* text;
    };
    // The fill character pads broken lines to their width but not the last one. A first width of 0
    // moves the label to the next line. Without a '+' in reach the text is cut at the width, and a
    // further width of 0 then ends the output.
    const Fall faelle[] = {
        {"> ", 10, 8, '.', "> Lf1+Lf2...\n  +Lf1....\n  +Lf2+Lf1"},
        {"", 40, 8, 0, "Lf1+Lf2+Lf1+Lf2+Lf1"},
        {"", 10, 8, 0, "Lf1+Lf2\n  +Lf1\n  +Lf2+Lf1"},
        {"", 0, 0, 0, ""},
        {"", 0, 30, 0, "\n  Lf1+Lf2+Lf1+Lf2+Lf1"},
        {"", 2, 0, 0, "Lf\n"},
    };
    for (const Fall& f : faelle) {
        DateiPtr d{std::tmpfile()};
        ASSERT_EQ(Print_Extr_Result_Item(d.get(), it, 0, f.prefix, f.erste, "  ", f.weitere, f.fuell, nullptr), 1);
        const long n = std::ftell(d.get());
        std::rewind(d.get());
        std::string s(static_cast<std::size_t>(n), '\0');
        ASSERT_EQ(std::fread(s.data(), 1, s.size(), d.get()), s.size());
        EXPECT_EQ(s, f.text) << f.erste << "/" << f.weitere;
    }
    // An empty item has nothing to print, so even a null file succeeds.
    EXPECT_EQ(Print_Extr_Result_Item(nullptr, Get_Extr_Result_Item(t.get(), 1, 0, 0), 0, "", 5, "", 5, 0, nullptr), 1);
}

}  // namespace
