// The upper folder of the layer check's test tree: it uses the folder below it, as it may.
#include "fundament/oben/oben.h"

#include "fundament/unten/unten.h"

int oben() { return unten() + 1; }
