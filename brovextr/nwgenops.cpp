#include "brovextr/nwgenops.h"

namespace {
NW_LkGeneratorOps& Zustand() {
    static NW_LkGeneratorOps z;
    return z;
}
}  // namespace

void NW_SetLkGenerator(const NW_LkGeneratorOps& ops) { Zustand() = ops; }
const NW_LkGeneratorOps& NW_LkGenerator() { return Zustand(); }
void NW_ResetLkGenerator() { Zustand() = NW_LkGeneratorOps(); }
