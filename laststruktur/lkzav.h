// The old place of nachweisverw/lkzav.h, kept for the callers that still include it from here.
#pragma once

#include "nachweisverw/lkzav.h"
