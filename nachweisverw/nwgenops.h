// The services of the load-collective generator and of the generation rules' factor tables that
// the check editor uses: the library's own generator (lkgen.h) unless a test sets a stand-in (a
// seam for tests; the module's reset takes it back).  Without a generator a generation fails; without the factor-table
// pair the exchange section writes and reads the rule's tables in the same layout itself.
#pragma once

#include <cstdio>

#include "nachweisverw/nwrecord.h"

struct NW_LkGeneratorOps {
    void (*Lies_Faktortabelle)(std::FILE* f, NW_LKGENERIERUNG* g) = nullptr;
    void (*Schreib_Faktortabelle)(std::FILE* f, const NW_LKGENERIERUNG* g) = nullptr;
    void (*Load_Generierungsvorschrift)(NW_LKGENERIERUNG* g) = nullptr;
    void (*Init_LkGenerierung_Listen)() = nullptr;
    void (*Apply_Generierungsvorschrift)(NW_LKGENERIERUNG* g) = nullptr;
    // Generates the collectives of the loaded rule and stores their number in the rule.
    void (*Generiere_Lastkollektive)() = nullptr;
    // The first collective of the generator's result list (linked by next).
    NW_LASTKOLLEKTIV* (*Ergebnisliste)() = nullptr;
    void (*Reset_LkGenerierung)() = nullptr;
    NW_LKGENERIERUNG* (*Create_Generierungsvorschrift)(NW_NACHWEIS* n, NW_LKGENERIERUNG* g) = nullptr;
    // 1 when a row of the collective is a load case of an accidental / earthquake action.
    int (*Has_Lastkollektiv_Sonderlast)(const NW_LASTKOLLEKTIV* k) = nullptr;
    int (*Has_Lastkollektiv_Erdbebenlast)(const NW_LASTKOLLEKTIV* k) = nullptr;
};

void NW_SetLkGenerator(const NW_LkGeneratorOps& ops);
const NW_LkGeneratorOps& NW_LkGenerator();
void NW_ResetLkGenerator();
