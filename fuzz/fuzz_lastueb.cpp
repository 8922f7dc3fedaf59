// The files of the load transfer with 7Q-KORV from elsewhere: the transfer file "_tal.lst" with
// its records taken over as load cases, the return file "_tal.ret" and the desktop list
// "#DESKTOP" of a project folder that names the components.
#include <filesystem>
#include <string>

#include "base/ingo.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastueb.h"
#include "fuzz/eingabe.h"
#include "lastmodell/loadcase.h"
#include "platform/modulereset.h"

namespace {

void still(int, const char*) {}

void schreib(const std::string& pfad, const std::uint8_t* data, std::size_t size) {
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ohneKonsole();
    SetBasisMeldung(still);
    RegistriereLastfallDaten();
    const std::string& basis = fuzz::alsDatei(data, size);
    // The desktop list names components whose ".GSU" file exists.
    static const bool gsu = [&basis] {
        schreib(basis + ".GSU", nullptr, 0);
        return true;
    }();
    (void)gsu;

    // The transfer file and the load cases made from it.
    const std::string lst = LastuebDateiName(basis);
    schreib(lst, data, size);
    LASTUEB_KOPF kopf;
    EinwirkungsGruppe* gruppe = nullptr;
    LASTUEB_DATEN daten;
    LASTUEB_WERTE werte;
    int extra = 0;
    if (LastUeb_LiesDatei(basis, &kopf, &gruppe, &daten, &werte, &extra) == 0) {
        if (gruppe) Destroy_EinwirkungsGruppe(gruppe);
        LastUeb_UebernehmeLasten(&daten);
        for (int i = 0; i < LastUeb_AnzahlGruppen(&daten); ++i) {
            int anzahl = 0;
            LastUeb_UebernehmeBemessungslasten(LastUeb_GetGruppe(&daten, i), &anzahl);
        }
    }

    // The same bytes as the return file.
    if (std::FILE* f = std::fopen(basis.c_str(), "rb")) {
        RUECKGABE r;
        LiesRUECKGABE(f, &r);
        std::fclose(f);
    }

    // And as the desktop list of the scratch file's folder (naming the scratch file itself, so
    // that its transfer file is read through the list as well).
    const std::filesystem::path ordner = std::filesystem::path(basis).parent_path();
    const std::string desktop = (ordner / "#DESKTOP").string();
    schreib(desktop, data, size);
    std::vector<LASTUEB_KOPF> koepfe;
    LastUeb_SucheKomponenten(ordner.string(), &koepfe);
    std::remove(desktop.c_str());
    std::remove(lst.c_str());
    talp::resetAllModuleState();
    return 0;
}
