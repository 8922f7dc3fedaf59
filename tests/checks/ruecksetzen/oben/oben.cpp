// The upper library of the reset-order check's test tree, registered under its own layer.
#include "platform/modulereset.h"

TALP_MODULE_RESET(Oben, "oben/oben", [] {})
