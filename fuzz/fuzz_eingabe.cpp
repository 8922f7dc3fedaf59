// A component's input file from elsewhere: the whole data set (parameters, footing, column,
// pocket, soil, reinforcement choice, column base), its load cases and design-check data, and the
// "#temp" backup of a calculation behind it, read as the program reads the file at its start.
#include "base/ingo.h"
#include "foundation/talpdatei.h"
#include "fuzz/eingabe.h"
#include "platform/modulereset.h"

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
    long position = 0;
    if (FindeTempSicherung(f, &position) == 1) LiesDatensatz(f);
    std::fclose(f);
    talp::resetAllModuleState();
    return 0;
}
