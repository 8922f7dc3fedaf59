// The old place of nachweisverw/lkuebersicht.h, kept for the callers that still include it from here.
#pragma once

#include "nachweisverw/lkuebersicht.h"
