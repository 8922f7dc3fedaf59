// The setting every sheet walk starts in: the program folder and the component in the test's
// temporary folder, the start-up wiring, an example's data, and the sheet wait hook.
#include "foundation/blaetter/rundgangumgebung_test.h"

#include "base/ibauteil.h"
#include "foundation/modell/beispiele.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "steel/profil.h"

void TalpStartEinrichten();

namespace rundgang {

namespace fs = std::filesystem;

void Umgebung::einrichten(const talp::test::TempDir& dir, const std::string& beispiel, const std::string& dataDir,
                          bool profile) {
    fs::copy(talp::test::sourceDir() / "foundation/exec/7Q-TALP", dir.file("7Q-TALP"), fs::copy_options::recursive);
    fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
    profile_ = profile;
    if (profile_) {
        fs::copy_file(talp::test::sourceDir() / "data" / "PROFIL", fs::path(dataDir) / "PROFIL");
        Reset_PROFIL_Cache();
    }
    vorher_ = fs::current_path();
    eingerichtet_ = true;
    fs::current_path(dir.file("7Q-TALP"));
    Set_CurOb_Privat_Datapath(dir.str().c_str());
    SetComponentPath(dir.file("POS1").c_str());
    Set_CurOb_Basicname("POS1");
    TalpStartEinrichten();
    for (const BEISPIEL& b : Beispiele())
        if (beispiel == b.ordner) b.setzen();
}

void Umgebung::beobachten(void (*warten)()) { scripted::setSheetWaitHook(warten); }

void Umgebung::aufraeumen() {
    scripted::setSheetWaitHook(nullptr);
    if (profile_) Reset_PROFIL_Cache();
    if (eingerichtet_) fs::current_path(vorher_);
    eingerichtet_ = false;
}

}  // namespace rundgang
