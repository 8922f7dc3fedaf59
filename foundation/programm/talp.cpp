// The entry point of the program talp: the run-time start-up, then the program's main function,
// whose result is the exit code (1 saved, 0 otherwise; 3 a fatal stop; 4 a scripted run that
// still waits when its script is dry).
#include "foundation/talpshell.h"
#include "foundation/talpstart.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    InstallFatalSignalHandler();
    TalpStartEinrichten();
    window::request(true);
    return TalpMain(argc, argv);
}
