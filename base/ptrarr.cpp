// The growable pointer array: growth in steps of ten, set, insert and remove, sorting and
// searching.
#include "base/ptrarr.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "base/ingo.h"
#include "base/isort.h"

namespace {

// Resizes the block to n slots and clears the new ones; false (array unchanged) on failure.
bool growTo(PtrArray* a, int n) {
    // Capacity only rises here, so a request that already fits succeeds without touching the
    // block.
    if (n <= a->capacity) return true;
    // The result goes into a local first: if null comes back, a->items, count and capacity still
    // hold their old values, which is what lets callers report failure with the array unchanged.
    void* p = MemRealloc(MEMSITE, a->items, static_cast<std::size_t>(n) * sizeof(void*));
    if (!p) return false;
    a->items = static_cast<void**>(p);
    // Must run before capacity is updated, because the old capacity marks where the new slots
    // begin. Clearing them keeps the rule that slots from count up to capacity are null, on which
    // SetPtrArrayItem relies when it skips slots.
    std::fill(a->items + a->capacity, a->items + n, nullptr);
    a->capacity = n;
    return true;
}

// The growth rule: the larger of the needed size and the capacity plus 10.
int grownCapacity(int needed, int capacity) {
    // With no block and index 25 wanted, needed is 26 and the step 10, so 26 wins; a full block of
    // 10 that needs 11 goes to 20. Near INT_MAX the step is capped so the addition cannot
    // overflow.
    int step = capacity > INT_MAX - 10 ? INT_MAX : capacity + 10;
    return std::max(needed, step);
}

}  // namespace

PtrArray* CreatePtrArray(int n) {
    // The zeroed record already is a valid empty array: null block, count 0, capacity 0. With n
    // below 1 no block is allocated until the first set or insert.
    PtrArray* a = static_cast<PtrArray*>(MemCalloc(MEMSITE, 1, sizeof(PtrArray)));
    if (!a) return nullptr;
    if (n >= 1 && !growTo(a, n)) {
        MemFree(MEMSITE, a);
        return nullptr;
    }
    return a;
}

int InitPtrArray(PtrArray* a, int n) {
    if (!a) return 0;
    // The fields are set before growTo reads them, so the record may hold garbage on entry and is
    // a valid empty array even when the allocation fails.
    a->items = nullptr;
    a->count = 0;
    a->capacity = 0;
    if (n >= 1 && !growTo(a, n)) return 0;
    return 1;
}

int ResizePtrArray(PtrArray* a, int n) {
    if (!a) return 0;
    // A size of zero or less releases the block and counts as success.
    if (n <= 0) {
        FreePtrArray(a);
        return 1;
    }
    void* p = MemRealloc(MEMSITE, a->items, static_cast<std::size_t>(n) * sizeof(void*));
    if (!p) return 0;
    a->items = static_cast<void**>(p);
    // Only growth has new slots to clear; when shrinking, the range would run backwards.
    if (n > a->capacity) std::fill(a->items + a->capacity, a->items + n, nullptr);
    // Items beyond the new size drop out of the array but are not released, since the array does
    // not own them.
    if (a->count > n) a->count = n;
    a->capacity = n;
    return 1;
}

void FreePtrArray(PtrArray* a) {
    if (!a) return;
    MemFree(MEMSITE, a->items);
    a->items = nullptr;
    a->count = 0;
    a->capacity = 0;
}

void DestroyPtrArray(PtrArray* a) {
    if (!a) return;
    // The block goes first, because its address is stored in the record.
    FreePtrArray(a);
    MemFree(MEMSITE, a);
}

int GetPtrArrayCount(const PtrArray* a) { return a ? a->count : 0; }
int GetPtrArrayCapacity(const PtrArray* a) { return a ? a->capacity : 0; }

void* GetPtrArrayItem(const PtrArray* a, int i) {
    if (!a || i < 0 || i >= a->count) return nullptr;
    return a->items[i];
}

void* SetPtrArrayItem(PtrArray* a, int i, void* p) {
    if (!a || i < 0) return nullptr;
    if (i >= a->capacity) {
        // The INT_MAX test comes first so that i + 1 cannot overflow.
        if (i == INT_MAX || !growTo(a, grownCapacity(i + 1, a->capacity))) return nullptr;
    }
    // Slots between the old count and i are already null and become part of the array as gaps.
    // Null is returned here because nothing was replaced, so the result alone does not tell this
    // case from a failure.
    if (i >= a->count) {
        a->items[i] = p;
        a->count = i + 1;
        return nullptr;
    }
    void* old = a->items[i];
    a->items[i] = p;
    return old;
}

void* InsertPtrArrayItem(PtrArray* a, int i, void* p) {
    if (!a || i < 0) return nullptr;
    if (i >= a->count) {
        SetPtrArrayItem(a, i, p);
        // Since SetPtrArrayItem returns null both on failure and when it appends, success is read
        // from the array: after a failed growth, count is still at or below i.
        return (i < a->count && a->items[i] == p) ? p : nullptr;
    }
    if (a->count >= a->capacity) {
        if (a->count == INT_MAX || !growTo(a, grownCapacity(a->count + 1, a->capacity))) return nullptr;
    }
    // Source and target overlap, hence memmove. With count 10 and i = 0, ten pointers move to
    // slots 1 to 10.
    std::memmove(a->items + i + 1, a->items + i, static_cast<std::size_t>(a->count - i) * sizeof(void*));
    a->items[i] = p;
    ++a->count;
    return p;
}

void* RemovePtrArrayItem(PtrArray* a, int i) {
    if (!a || i < 0 || i >= a->count) return nullptr;
    void* item = a->items[i];
    // For the last item the length is zero and nothing moves.
    std::memmove(a->items + i, a->items + i + 1, static_cast<std::size_t>(a->count - i - 1) * sizeof(void*));
    --a->count;
    // After the shift the old last slot still holds a stale pointer; clearing it keeps the free
    // slots null.
    a->items[a->count] = nullptr;
    return item;
}

void SortPtrArray(PtrArray* a, PtrArrayCompareFn compare) {
    if (!a || a->count < 2) return;
    QuickSortRange(a->items, a->count, [compare](const void* x, const void* y) {
        // x null and y set gives 1 - 0 = 1, the reverse gives -1, two nulls give 0. The callback
        // therefore never sees a null, and without a callback the sort only separates nulls from
        // the rest.
        if (!x || !y) return (x ? 0 : 1) - (y ? 0 : 1);  // nulls behind all others
        if (!compare) return 0;
        int c = compare(x, y);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    });
}

void* SearchPtrArray(const PtrArray* a, const void* key, PtrArraySearchFn compare, int* outIndex) {
    int n = GetPtrArrayCount(a);
    if (compare) {
        for (int i = 0; i < n; ++i) {
            const void* item = a->items[i];
            const void* k = key;
            // The callback gets addresses of local copies, one level deeper than the sort
            // callback, and null items are passed on too.
            if (compare(&item, &k) == 0) {
                if (outIndex) *outIndex = i;
                return a->items[i];
            }
        }
    }
    if (outIndex) *outIndex = n;
    return nullptr;
}

void* BSearchPtrArray(const PtrArray* a, const void* key, PtrArraySearchFn compare, int* outIndex) {
    int n = GetPtrArrayCount(a);
    // The items must already be in the order this callback defines.
    auto cmp = [&](int i) {
        const void* item = a->items[i];
        const void* k = key;
        return compare(&item, &k);
    };
    auto done = [&](int index, void* result) {
        if (outIndex) *outIndex = index;
        return result;
    };
    if (n == 0 || !compare) return done(0, nullptr);
    // Both ends are probed before the loop, so a key outside the range is settled in at most two
    // calls, with the insertion index as result: n behind the last item, 0 before the first.
    int c = cmp(n - 1);
    if (c == 0) return done(n - 1, a->items[n - 1]);
    if (c < 0) return done(n, nullptr);
    c = cmp(0);
    if (c == 0) return done(0, a->items[0]);
    if (c > 0) return done(0, nullptr);
    int lo = 0, hi = n;
    // For items 10, 20, 30 and key 25, mid 1 holds 20 and moves lo to 2, then mid 2 holds 30 and
    // moves hi to 2; index 2 is where 25 would be inserted. Among equal items, whichever is probed
    // first is the hit.
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        c = cmp(mid);
        if (c == 0) return done(mid, a->items[mid]);
        if (c > 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return done(lo, nullptr);
}

void* FindPtrArrayItem(const PtrArray* a, const void* arg, PtrArrayPredicateFn predicate, int* outIndex) {
    int n = GetPtrArrayCount(a);
    if (predicate) {
        for (int i = 0; i < n; ++i) {
            // Null items reach the predicate as well. If it accepts one, the result is null and
            // only an index below the count shows the hit.
            if (predicate(a->items[i], arg)) {
                if (outIndex) *outIndex = i;
                return a->items[i];
            }
        }
    }
    if (outIndex) *outIndex = n;
    return nullptr;
}
