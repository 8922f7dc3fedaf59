// The lower library of the reset-order check's test tree: it registers its state under the
// layer of the library above it.
#include "platform/modulereset.h"

TALP_MODULE_RESET(Oben, "unten/unten", [] {})
