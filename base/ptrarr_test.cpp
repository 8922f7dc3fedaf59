// The growable pointer array: growth by ten slots, gaps left null, removal, resizing, sorting
// with nulls last, and the binary and linear searches.
#include "base/ptrarr.h"

#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// The pointers only carry numbers and are never dereferenced. P(0) would be a null pointer, which
// is why the tests store values from 1 up.
void* P(std::intptr_t v) { return reinterpret_cast<void*>(v); }

// Keys and items are small integers stored as pointers.
int cmpInt(const void* itemAddress, const void* keyAddress) {
    // Search callbacks get the address of the item, so one dereference yields the stored pointer,
    // whose value is the number.
    std::intptr_t item = reinterpret_cast<std::intptr_t>(*static_cast<void* const*>(itemAddress));
    std::intptr_t key = reinterpret_cast<std::intptr_t>(*static_cast<void* const*>(keyAddress));
    return item < key ? -1 : (item > key ? 1 : 0);
}

// A sort callback gets the items themselves, not their addresses. strcmp cannot take null, which
// works here because SortPtrArray settles nulls before calling it.
int cmpText(const void* a, const void* b) {
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

// Ties the array to the scope of a test, so it is released even when an ASSERT leaves the test
// early.
struct Arr {
    PtrArray* a = CreatePtrArray(0);
    ~Arr() { DestroyPtrArray(a); }
};

// Checks the rule that slots from count to capacity - 1 are null. It reads items directly because
// GetPtrArrayItem answers null beyond the count whatever the slot holds.
bool freeSlotsNull(const PtrArray* a) {
    for (int i = a->count; i < a->capacity; ++i)
        if (a->items[i]) return false;
    return true;
}

TEST(PtrArray, CreateEmptyThenFirstSetMakesTenSlots) {
    Arr x;
    ASSERT_NE(x.a, nullptr);
    EXPECT_EQ(x.a->items, nullptr);
    EXPECT_EQ(GetPtrArrayCount(x.a), 0);
    EXPECT_EQ(GetPtrArrayCapacity(x.a), 0);
    // Null is the success result here, as no earlier item was replaced; the count and capacity
    // checks below show that the item was stored.
    EXPECT_EQ(SetPtrArrayItem(x.a, 0, P(1)), nullptr);
    EXPECT_EQ(GetPtrArrayCapacity(x.a), 10);
    EXPECT_EQ(GetPtrArrayCount(x.a), 1);
    EXPECT_TRUE(freeSlotsNull(x.a));
}

TEST(PtrArray, SetFarBeyondTheEndLeavesSkippedSlotsNull) {
    Arr x;
    EXPECT_EQ(SetPtrArrayItem(x.a, 25, P(7)), nullptr);
    // Index 25 needs 26 slots, more than the 0 + 10 of the growth step, so the needed size
    // decides.
    EXPECT_EQ(GetPtrArrayCapacity(x.a), 26);
    EXPECT_EQ(GetPtrArrayCount(x.a), 26);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(GetPtrArrayItem(x.a, i), nullptr);
    EXPECT_EQ(GetPtrArrayItem(x.a, 25), P(7));
    // Replacing returns the old item; a negative index changes nothing.
    EXPECT_EQ(SetPtrArrayItem(x.a, 25, P(8)), P(7));
    EXPECT_EQ(SetPtrArrayItem(x.a, -1, P(9)), nullptr);
    EXPECT_EQ(GetPtrArrayCount(x.a), 26);
    EXPECT_EQ(GetPtrArrayItem(x.a, -1), nullptr);
    EXPECT_EQ(GetPtrArrayItem(x.a, 26), nullptr);
}

TEST(PtrArray, InsertIntoFullArrayGrowsByTen) {
    PtrArray* a = CreatePtrArray(10);
    for (int i = 0; i < 10; ++i) SetPtrArrayItem(a, i, P(i + 1));
    ASSERT_EQ(GetPtrArrayCapacity(a), 10);
    EXPECT_EQ(InsertPtrArrayItem(a, 0, P(100)), P(100));
    // The block was full: 11 slots are needed and the step gives 10 + 10 = 20, so 20 is taken.
    EXPECT_EQ(GetPtrArrayCapacity(a), 20);
    EXPECT_EQ(GetPtrArrayCount(a), 11);
    EXPECT_EQ(GetPtrArrayItem(a, 0), P(100));
    EXPECT_EQ(GetPtrArrayItem(a, 1), P(1));
    // The former last item moved from slot 9 to slot 10, which exists only since the growth.
    EXPECT_EQ(GetPtrArrayItem(a, 10), P(10));
    EXPECT_TRUE(freeSlotsNull(a));
    // Insert beyond the count acts as a set.
    EXPECT_EQ(InsertPtrArrayItem(a, 15, P(5)), P(5));
    // Index 15 lies within the 20 slots, so nothing grows; slots 11 to 14 become null gaps and
    // count towards the 16.
    EXPECT_EQ(GetPtrArrayCount(a), 16);
    EXPECT_EQ(InsertPtrArrayItem(a, -1, P(5)), nullptr);
    DestroyPtrArray(a);
}

TEST(PtrArray, RemoveClearsTheVacatedSlot) {
    Arr x;
    for (int i = 0; i < 3; ++i) SetPtrArrayItem(x.a, i, P(i + 1));
    // Removing the first of 1, 2, 3 shifts 2 and 3 forward, so the next removal at index 1 takes
    // 3, the last item, with nothing left to shift.
    EXPECT_EQ(RemovePtrArrayItem(x.a, 0), P(1));
    EXPECT_EQ(GetPtrArrayItem(x.a, 0), P(2));
    EXPECT_EQ(RemovePtrArrayItem(x.a, 1), P(3));
    EXPECT_EQ(GetPtrArrayCount(x.a), 1);
    // Read from the block itself, since the accessor would hide a stale pointer behind the count.
    EXPECT_EQ(x.a->items[1], nullptr);
    EXPECT_EQ(x.a->items[2], nullptr);
    EXPECT_EQ(RemovePtrArrayItem(x.a, 1), nullptr);
    EXPECT_EQ(RemovePtrArrayItem(x.a, -1), nullptr);
}

TEST(PtrArray, ResizeCutsTheCountAndFreeReleases) {
    Arr x;
    for (int i = 0; i < 5; ++i) SetPtrArrayItem(x.a, i, P(i + 1));
    EXPECT_EQ(ResizePtrArray(x.a, 3), 1);
    EXPECT_EQ(GetPtrArrayCount(x.a), 3);
    EXPECT_EQ(GetPtrArrayCapacity(x.a), 3);
    EXPECT_EQ(ResizePtrArray(x.a, 8), 1);
    // Growing from 3 to 8 slots leaves the count at 3, so slots 3 to 7 are checked, including the
    // two that held items 4 and 5 before the cut.
    EXPECT_TRUE(freeSlotsNull(x.a));
    EXPECT_EQ(ResizePtrArray(x.a, 0), 1);
    EXPECT_EQ(x.a->items, nullptr);
    EXPECT_EQ(GetPtrArrayCapacity(x.a), 0);
    // Left uninitialised on purpose of the test: InitPtrArray has to set each field without
    // reading it. The record lives on the stack, so it is ended with FreePtrArray; DestroyPtrArray
    // would also release the record.
    PtrArray embedded;
    EXPECT_EQ(InitPtrArray(&embedded, 4), 1);
    EXPECT_EQ(GetPtrArrayCapacity(&embedded), 4);
    FreePtrArray(&embedded);
    EXPECT_EQ(embedded.items, nullptr);
    DestroyPtrArray(nullptr);
}

TEST(PtrArray, SortPutsNullsLast) {
    Arr x;
    char a[] = "a", b[] = "b";
    // Setting null at index 0 still raises the count to 1, so both nulls are real items that the
    // sort has to move.
    SetPtrArrayItem(x.a, 0, nullptr);
    SetPtrArrayItem(x.a, 1, b);
    SetPtrArrayItem(x.a, 2, nullptr);
    SetPtrArrayItem(x.a, 3, a);
    SortPtrArray(x.a, cmpText);
    // Compares addresses, not text: the sort must hand back the very pointers that were stored.
    EXPECT_EQ(GetPtrArrayItem(x.a, 0), a);
    EXPECT_EQ(GetPtrArrayItem(x.a, 1), b);
    EXPECT_EQ(GetPtrArrayItem(x.a, 2), nullptr);
    EXPECT_EQ(GetPtrArrayItem(x.a, 3), nullptr);
}

TEST(PtrArray, BinarySearchCases) {
    Arr x;
    SetPtrArrayItem(x.a, 0, P(10));
    SetPtrArrayItem(x.a, 1, P(20));
    SetPtrArrayItem(x.a, 2, P(30));
    struct Case {
        std::intptr_t key;
        void* item;
        int index;
    } cases[] = {{25, nullptr, 2}, {5, nullptr, 0}, {35, nullptr, 3}, {30, P(30), 2}, {10, P(10), 0}, {20, P(20), 1}};
    for (const Case& c : cases) {
        // No search can return -7, so the check below also proves that the index was written.
        int index = -7;
        EXPECT_EQ(BSearchPtrArray(x.a, P(c.key), cmpInt, &index), c.item) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
    Arr empty;
    int index = -7;
    EXPECT_EQ(BSearchPtrArray(empty.a, P(1), cmpInt, &index), nullptr);
    EXPECT_EQ(index, 0);
}

// Ignores the extra argument, so the calls below can pass null for it.
int isEven(const void* item, const void*) { return reinterpret_cast<std::intptr_t>(item) % 2 == 0; }

TEST(PtrArray, LinearSearchesWithoutHitGiveTheCount) {
    Arr x;
    SetPtrArrayItem(x.a, 0, P(3));
    SetPtrArrayItem(x.a, 1, P(4));
    SetPtrArrayItem(x.a, 2, P(5));
    int index = -1;
    EXPECT_EQ(SearchPtrArray(x.a, P(5), cmpInt, &index), P(5));
    EXPECT_EQ(index, 2);
    // A miss gives the count, 3, rather than a negative index.
    EXPECT_EQ(SearchPtrArray(x.a, P(9), cmpInt, &index), nullptr);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(FindPtrArrayItem(x.a, nullptr, isEven, &index), P(4));
    EXPECT_EQ(index, 1);
    // Takes out 4, the only even item; 3 and 5 remain, so the next search misses and reports the
    // new count of 2.
    RemovePtrArrayItem(x.a, 1);
    EXPECT_EQ(FindPtrArrayItem(x.a, nullptr, isEven, &index), nullptr);
    EXPECT_EQ(index, 2);
    Arr empty;
    // With no items the predicate is never called and the index is the count, 0.
    EXPECT_EQ(FindPtrArrayItem(empty.a, nullptr, isEven, &index), nullptr);
    EXPECT_EQ(index, 0);
}

}  // namespace
