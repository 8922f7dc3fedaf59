// A component's input file from elsewhere: the whole data set (parameters, footing, column,
// pocket, soil, reinforcement choice, column base), its load cases and design-check data, and the
// "#temp" backup of a calculation behind it, read as the program reads the file at its start.
#include "base/ingo.h"
#include "foundation/modell/eingabedatei.h"
#include "fuzz/eingabe.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"

namespace {
void still(int, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = fuzz::alsStream(data, size);
    if (!f) return 0;
    fuzz::ohneKonsole();
    SetBasisMeldung(still);
    InitDatensatz();
    SetDatensatzLesenErlaubt(1);
    // The notice on the 2001 edition of DIN 1045-1 (a file without the edition switch) is a sheet
    // that waits for its user, once for the data set and once for a backup behind it: the user
    // confirms it, as at the program's start.  What is left unused goes with the reset below.
    scripted::pushSheetResult(100);
    scripted::pushSheetResult(100);
    long position = 0;
    if (FindeTempSicherung(f, &position) == 1) LiesDatensatz(f);
    std::fclose(f);
    talp::resetAllModuleState();
    return 0;
}
