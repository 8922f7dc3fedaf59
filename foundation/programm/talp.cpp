// The entry point of the program talp: the run-time start-up, then the program's main function,
// whose result is the exit code (1 saved, 0 otherwise; 3 a fatal stop; 4 a scripted run that
// still waits when its script is dry).
#include <csignal>
#include <cstdlib>
#include <unistd.h>

#include "foundation/talpshell.h"
#include "foundation/talpstart.h"
#include "platform/window.h"

namespace {
// A fatal signal (bad memory access, illegal instruction, bus error) ends the run with exit code 3.
void fatal(int) {
    static const char text[] = "talp: schwerer Fehler (Signal), Programmabbruch\n";
    const ssize_t n = ::write(2, text, sizeof text - 1);
    (void)n;
    ::_exit(3);
}
}  // namespace

int main(int argc, char** argv) {
    for (int s : {SIGSEGV, SIGBUS, SIGILL}) std::signal(s, fatal);
    TalpStartEinrichten();
    window::request(true);
    return TalpMain(argc, argv);
}
