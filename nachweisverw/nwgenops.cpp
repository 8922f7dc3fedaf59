// The table of the generator services the check editor calls, with the library's own generator
// (lkgen.h, lkgenvor.h) as its default.
#include "nachweisverw/nwgenops.h"
#include "platform/hookregistry.h"

#include "nachweisverw/lkgen.h"
#include "nachweisverw/lkgenvor.h"
#include "platform/modulereset.h"

namespace {

// Both the setter and the reset replace the whole table in one function-local static, so services
// are never mixed from two sources unless the caller's table does so itself. NW_LkGenerator hands
// out a reference to that static, and a table set later therefore shows through a reference taken
// earlier. The reset builds the defaults anew instead of restoring a saved copy.
NW_LkGeneratorOps Generator() {
    NW_LkGeneratorOps o;
    o.Lies_Faktortabelle = [](std::FILE* f, NW_LKGENERIERUNG* g) { Lies_Faktortabelle(f, g); };
    o.Schreib_Faktortabelle = Schreib_Faktortabelle;
    o.Load_Generierungsvorschrift = Load_Generierungsvorschrift;
    o.Init_LkGenerierung_Listen = Init_LkGenerierung_Listen;
    o.Apply_Generierungsvorschrift = Apply_Generierungsvorschrift;
    o.Generiere_Lastkollektive = Generiere_Lastkollektive;
    // Looks up the list head at each call, so the result follows the generator's present state and
    // not the one at table creation.
    o.Ergebnisliste = [] { return Get_LkGenerierung().Sammelnachweis.ErstesLastkollektiv; };
    o.Reset_LkGenerierung = Reset_LkGenerierung;
    o.Create_Generierungsvorschrift = Create_Generierungsvorschrift;
    o.Has_Lastkollektiv_Sonderlast = Has_Lastkollektiv_Sonderlast;
    o.Has_Lastkollektiv_Erdbebenlast = Has_Lastkollektiv_Erdbebenlast;
    return o;
}

NW_LkGeneratorOps& Zustand() {
    static NW_LkGeneratorOps z = Generator();
    return z;
}

}  // namespace

void NW_SetLkGenerator(const NW_LkGeneratorOps& ops) { Zustand() = ops; }
TALP_TEST_SEAM(Nachweisverw, "NW_SetLkGenerator",
               "the library's own generator holds; tests put a stand-in in its place",
               [] { return Zustand().Generiere_Lastkollektive != nullptr; })
const NW_LkGeneratorOps& NW_LkGenerator() { return Zustand(); }
void NW_ResetLkGenerator() { Zustand() = Generator(); }

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwgenops", NW_ResetLkGenerator)
