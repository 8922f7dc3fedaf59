// The pointer array as the load library uses it.
#pragma once

#include "base/ptrarr.h"
