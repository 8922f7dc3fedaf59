// The input file of the extreme-value engine: load sections and checks.
#include "fuzz/eingabe.h"
#include "lastmodell/extrinput.h"
#include "lastmodell/nwgncalc.h"

namespace {

const int kObjekte[] = {1, 2, 3, 10, 20};
const Nachweis_Beschreibung* Beschreibung(int typ) {
    static Nachweis_Beschreibung b = [] {
        Nachweis_Beschreibung x;
        x.AnzahlObjekte = 5;
        x.ObjektNummern = kObjekte;
        return x;
    }();
    return typ == 31 ? &b : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool eingerichtet = [] {
        NachweisOpsLookups l;
        l.LkGruppe = Get_LkGruppenOps;
        Set_Programm_NachweisOps(l);
        return true;
    }();
    (void)eingerichtet;
    std::FILE* f = fuzz::alsStream(data, size);
    if (!f) return 0;
    EinwirkungsGruppe* ew = nullptr;
    NachweisGruppe* nw = nullptr;
    if (Read_InputFILE(f, &ew, &nw, Beschreibung)) {
        Destroy_Nachweis_Data_Alle(nw);
        Destroy_NachweisGruppe(nw);
        Destroy_EinwirkungsGruppe(ew);
    }
    std::fclose(f);
    return 0;
}
