// The upper library of the layer check's test tree: it uses the library below it, as it may.
#include "oben/oben.h"

#include "unten/unten.h"

int oben() { return unten() + 1; }
