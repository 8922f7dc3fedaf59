// The lowest library of the layer check's test tree of direct dependencies.
#include "unten/unten.h"

int unten() { return 1; }
