// A test of the lower folder of the layer check's test tree: its tests link the upper folder, so
// it may include it.
#include "fundament/unten/unten.h"

#include "fundament/oben/oben.h"

int untenTest() { return oben() - unten(); }
