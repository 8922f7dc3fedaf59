// The middle library of the layer check's test tree: it uses the library it names.
#include "mitte/mitte.h"

#include "unten/unten.h"

int mitte() { return unten() + 1; }
