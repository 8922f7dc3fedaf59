// Growable array of untyped pointers.  The array owns its slot block, never the items.
#pragma once

struct PtrArray {
    void** items;  // block of capacity slots, or null
    int count;     // slots 0 .. count-1 in use
    int capacity;  // slots in the block; 0 when there is no block
};

// Orders two non-null items: negative, zero or positive as a belongs before, level with or
// after b.
using PtrArrayCompareFn = int (*)(const void* a, const void* b);
// Search callback: receives the address of (a copy of) the slot's item and the address of (a copy
// of) the key; 0 is a hit.  For BSearchPtrArray: negative when the item lies before the key.
using PtrArraySearchFn = int (*)(const void* itemAddress, const void* keyAddress);
// Predicate of FindPtrArrayItem: non-zero for a match.
using PtrArrayPredicateFn = int (*)(const void* item, const void* arg);

// Life cycle.
PtrArray* CreatePtrArray(int n);             // null when memory fails
int InitPtrArray(PtrArray* array, int n);    // 1, or 0 (array then empty)
int ResizePtrArray(PtrArray* array, int n);  // 1, or 0 (array unchanged)
void FreePtrArray(PtrArray* array);          // releases the block; record stays usable
void DestroyPtrArray(PtrArray* array);       // FreePtrArray and releases the record; null ignored

// Access.
int GetPtrArrayCount(const PtrArray* array);                // items held (0 for null)
int GetPtrArrayCapacity(const PtrArray* array);             // room allocated (0 for null)
void* GetPtrArrayItem(const PtrArray* array, int i);        // null outside 0 .. count-1
void* SetPtrArrayItem(PtrArray* array, int i, void* p);     // the replaced item or null
void* InsertPtrArrayItem(PtrArray* array, int i, void* p);  // p, or null on failure
void* RemovePtrArrayItem(PtrArray* array, int i);           // the removed item or null

// Ordering and search.  outIndex may be null.
void SortPtrArray(PtrArray* array, PtrArrayCompareFn compare);  // nulls last, not stable
void* SearchPtrArray(const PtrArray* array, const void* key, PtrArraySearchFn compare, int* outIndex);
void* BSearchPtrArray(const PtrArray* array, const void* key, PtrArraySearchFn compare, int* outIndex);
void* FindPtrArrayItem(const PtrArray* array, const void* arg, PtrArrayPredicateFn predicate, int* outIndex);
