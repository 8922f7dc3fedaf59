// The heap policy of a run (mode.cpp): the graphic mode sets it when it opens, and a process that
// runs the calculation or renders lists without opening it (a benchmark) can set the same.
#pragma once

namespace platform {

// Keeps freed memory with the process (large blocks come from the heap, free memory at its top is
// not handed back) and offers the heap's first part for huge pages where the system grants them
// without compacting memory in the fault. Set once per process; later calls do nothing.
void keepFreedMemory();
// Whether the system grants huge pages on request and hands them out without compacting memory
// first (transparent huge pages "always" or "madvise", defrag "defer" or "never").
bool hugePagesOhneKompaktierung();

}  // namespace platform
