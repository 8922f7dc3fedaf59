// The upper library of the layer check's test tree: it names only the middle library and still
// includes the lowest one.
#include "oben/oben.h"

#include "mitte/mitte.h"
#include "unten/unten.h"

int oben() { return mitte() + unten(); }
