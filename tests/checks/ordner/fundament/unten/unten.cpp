// The lower folder of the layer check's test tree: it reaches up into the folder above it.
#include "fundament/unten/unten.h"

#include "fundament/oben/oben.h"

int unten() { return 1; }
