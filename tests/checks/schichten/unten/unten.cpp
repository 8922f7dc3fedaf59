// The lower library of the layer check's test tree: it reaches up into the library above it.
#include "unten/unten.h"

#include "oben/oben.h"

int unten() { return 1; }
