// The program of the layer check's test tree: the library of the whole folder may include both
// of its folders.
#include "fundament/oben/oben.h"
#include "fundament/unten/unten.h"

int programm() { return oben() + unten(); }
