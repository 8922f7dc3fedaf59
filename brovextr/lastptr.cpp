#include "brovextr/lastptr.h"

#ifdef BROVEXTR_STANDIN_PTRARR
// Stand-in while the base library is not yet built.
#include <algorithm>
#include <cstdlib>
#include <new>

PtrArray* CreatePtrArray(int n) {
    PtrArray* a = new (std::nothrow) PtrArray{nullptr, 0, 0};
    if (!a) return nullptr;
    if (n > 0) {
        a->items = static_cast<void**>(std::calloc(static_cast<std::size_t>(n), sizeof(void*)));
        if (!a->items) {
            delete a;
            return nullptr;
        }
        a->capacity = n;
    }
    return a;
}

void DestroyPtrArray(PtrArray* a) {
    if (!a) return;
    std::free(static_cast<void*>(a->items));
    delete a;
}

int GetPtrArrayCount(const PtrArray* a) { return a ? a->count : 0; }

void* GetPtrArrayItem(const PtrArray* a, int i) {
    return (a && i >= 0 && i < a->count) ? a->items[i] : nullptr;
}

static bool Grow(PtrArray* a, int n) {
    void** p = static_cast<void**>(std::realloc(static_cast<void*>(a->items), static_cast<std::size_t>(n) * sizeof(void*)));
    if (!p) return false;
    for (int k = a->capacity; k < n; ++k) p[k] = nullptr;
    a->items = p;
    a->capacity = n;
    return true;
}

void* SetPtrArrayItem(PtrArray* a, int i, void* p) {
    if (!a || i < 0) return nullptr;
    if (i >= a->capacity && !Grow(a, std::max(i + 1, a->capacity + 10))) return nullptr;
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
        return (i < a->count && a->items[i] == p) ? p : nullptr;
    }
    if (a->count >= a->capacity && !Grow(a, std::max(a->count + 1, a->capacity + 10))) return nullptr;
    for (int k = a->count; k > i; --k) a->items[k] = a->items[k - 1];
    a->items[i] = p;
    ++a->count;
    return p;
}

void* RemovePtrArrayItem(PtrArray* a, int i) {
    if (!a || i < 0 || i >= a->count) return nullptr;
    void* p = a->items[i];
    for (int k = i; k + 1 < a->count; ++k) a->items[k] = a->items[k + 1];
    a->items[--a->count] = nullptr;
    return p;
}

void SortPtrArray(PtrArray* a, PtrArrayCompareFn compare) {
    if (!a || a->count < 2) return;
    std::stable_sort(a->items, a->items + a->count, [compare](void* x, void* y) {
        if (!x) return false;
        if (!y) return true;
        return compare(x, y) < 0;
    });
}
#endif
