// The program of the layer check's test tree: the library of the whole folder names both of its
// folders, so it may include both.
#include "fundament/oben/oben.h"
#include "fundament/unten/unten.h"

int programm() { return oben() + unten(); }
