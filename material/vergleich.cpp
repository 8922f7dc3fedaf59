// Comparison lines of the writers that print their own numbers: the sign and the verdict taken
// from the numbers as printed, through the check-line writer's rule.
#include "material/vergleich.h"

#include "report/ioliwrt.h"

GezeigterVergleich ZavGezeigterVergleich(double a, const char* relation, double b, int decimals) {
    GezeigterVergleich v;
    v.zeichen = ZavVergleichZeichen(a, b, decimals);
    // Without a file the check-line writer only judges the line it would write.
    v.gilt = ZavNachweisZeile(nullptr, nullptr, a, relation, b, decimals, nullptr, nullptr, nullptr) == 1;
    return v;
}

int ZavStellenFuerRelation(double a, const char* relation, double b, int decimals, int hoechstens) {
    for (int n = decimals; n < hoechstens; ++n)
        if (ZavGezeigterVergleich(a, relation, b, n).gilt) return n;
    return hoechstens;
}
