// A test may write a record's name as it stands.
#include "boden/boden.h"
#include "report/ioliwrt.h"

void SchichtTest(std::FILE* l, const BODEN_SCHICHT& s) { _ZavTxtZeile(l, "%s", s.Name.c_str()); }
