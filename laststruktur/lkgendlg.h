// The old place of nachweisverw/lkgendlg.h, kept for the callers that still include it from here.
#pragma once

#include "nachweisverw/lkgendlg.h"
