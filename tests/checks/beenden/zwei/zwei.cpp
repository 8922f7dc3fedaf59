// What only looks like an end of the process: exit(1) in a comment, in a text, a member and a
// name that ends in _Exit.  None is named.
#include "platform/exitcode.h"

struct Tabelle {
    int exit(int) { return 0; }
};
int BemLastTabelle_Exit(int t) { return t; }

int zwei() {
    /* std::exit(2); */
    const char* text = "std::exit(2)";
    Tabelle t;
    (void)text;
    return t.exit(1) + BemLastTabelle_Exit(2);
}
void ende() { prozessBeenden(2); }
