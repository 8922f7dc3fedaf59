// A component's input file read through a pipe (a FIFO named as the component's input, or a
// stream from another program): the whole data set with every section, its load cases, design
// checks and the "#temp" backup behind it, where the reader cannot know how much is left to read,
// so that every count it reads is held to the fixed limits of the records.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "base/ingo.h"
#include "foundation/modell/eingabedatei.h"
#include "fuzz/eingabe.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"

namespace {
void still(int, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ohneSigpipe = [] { return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
    (void)ohneSigpipe;
    int rohr[2];
    if (::pipe(rohr) != 0) return 0;
    // The writer feeds the pipe from its own thread; when the reader stops early and closes its
    // end, the writer's next write fails (no SIGPIPE) and it ends.
    std::thread schreiber([fd = rohr[1], data, size] {
        std::size_t weg = 0;
        while (weg < size) {
            const ssize_t n = ::write(fd, data + weg, size - weg);
            if (n <= 0) break;
            weg += static_cast<std::size_t>(n);
        }
        ::close(fd);
    });
    std::FILE* f = ::fdopen(rohr[0], "rb");
    if (!f) {
        ::close(rohr[0]);
        schreiber.join();
        return 0;
    }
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
    schreiber.join();
    talp::resetAllModuleState();
    return 0;
}
