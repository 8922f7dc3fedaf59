// A component's input file read through a pipe (a FIFO named as the component's input, or a
// stream from another program): the whole data set with every section, its load cases, design
// checks and the "#temp" backup behind it, where the reader cannot know how much is left to read,
// so that every count it reads is held to the fixed limits of the records.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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

// Writes the bytes from weg on to the pipe's end fd; false where a write fails (a reader that
// stopped and closed its end: no SIGPIPE, the write fails) or, on a non-blocking end, would wait.
bool schreiben(int fd, const std::uint8_t* data, std::size_t size, std::size_t& weg) {
    while (weg < size) {
        const ssize_t n = ::write(fd, data + weg, size - weg);
        if (n <= 0) return false;
        weg += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ohneSigpipe = [] { return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
    (void)ohneSigpipe;
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0) return 0;
    // What fits into the pipe's buffer (64 KiB, the fuzzer's longest input; widened for a longer
    // one where the system lets it) is written before the reader starts, without waiting; only the
    // rest of a longer input is fed from a thread of its own, which ends when it has written all or
    // the reader has closed its end.  The reader meets a pipe either way.
    if (size > 65536) ::fcntl(rohr[1], F_SETPIPE_SZ, static_cast<int>(std::min<std::size_t>(size, 1 << 20)));
    std::size_t weg = 0;
    const int flags = ::fcntl(rohr[1], F_GETFL);
    if (flags >= 0 && ::fcntl(rohr[1], F_SETFL, flags | O_NONBLOCK) == 0) {
        schreiben(rohr[1], data, size, weg);
        ::fcntl(rohr[1], F_SETFL, flags);
    }
    std::thread schreiber;
    if (weg < size) {
        schreiber = std::thread([fd = rohr[1], data, size, weg]() mutable {
            schreiben(fd, data, size, weg);
            ::close(fd);
        });
    } else {
        ::close(rohr[1]);
    }
    std::FILE* f = ::fdopen(rohr[0], "rb");
    if (!f) {
        ::close(rohr[0]);
        if (schreiber.joinable()) schreiber.join();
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
    if (schreiber.joinable()) schreiber.join();
    talp::resetAllModuleState();
    return 0;
}
