// A component of the source tree made ready for its calculation in a benchmark's own process.
#include "bench/bauteil.h"

#include <cstdlib>

#include "base/ibauteil.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/shell/verdrahtung.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"
#include "steel/profilgen.h"

namespace bench {

namespace fs = std::filesystem;

bool bauteilLaden(const fs::path& dir, const std::string& eingabe, const std::function<void()>& vorLaden) {
    const fs::path quelle = TALP_QUELLBAUM;
    // For examples/fussplatte/POS4.INP this gives POS4.INP and, as `name`, POS4, so the component
    // path becomes dir/POS4.
    const fs::path datei = fs::path(eingabe).filename();
    const std::string name = datei.stem().string();
    // Deletes everything under `dir`, so it must be a folder of the caller's own; without this a
    // second run would throw, as copy_file refuses an existing target.
    fs::remove_all(dir);
    fs::create_directories(dir / "DATA");
    fs::create_directories(dir / "TEMP");
    talp::resetAllModuleState();
    ::setenv("DATA", (dir / "DATA").c_str(), 1);
    ::setenv("TEMP", (dir / "TEMP").c_str(), 1);
    Schreib_PROFIL_Datei((dir / "DATA" / "PROFIL").string(), PROFIL_Standardsaetze());
    fs::copy_file(quelle / "data" / "NACH0057.DEF", dir / "NACH0057.DEF");
    // A missing source file throws filesystem_error here; false is returned only when
    // LadeDatensatz gives nonzero.
    fs::copy_file(quelle / eingabe, dir / datei);
    Set_CurOb_Privat_Datapath(dir.c_str());
    SetComponentPath((dir / name).c_str());
    Set_CurOb_Basicname(name.c_str());
    TalpStartEinrichten();
    // The default `vorLaden` is empty, and calling it would throw bad_function_call.
    if (vorLaden) vorLaden();
    SetDatensatzLesenErlaubt(1);
    return LadeDatensatz((dir / datei).string()) == 0;
}

}  // namespace bench
