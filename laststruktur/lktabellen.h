// The old place of nachweisverw/lktabellen.h, kept for the callers that still include it from here.
#pragma once

#include "nachweisverw/lktabellen.h"
