// Test support of the walks through the input sheets: the setting every walk starts in.  The
// run's working folder is a copy of the program folder with its pictures; the component POS1
// lies in the test's temporary folder beside the check definition; the program's start-up wiring
// is in place and the example component's data are set.  A walk's own look at the sheets is its
// sheet wait hook, switched off again at the end.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/testsupport.h"

namespace rundgang {

class Umgebung {
public:
    // Sets up the walk in dir on the example of that folder below examples/; with profile the
    // standard steel sections are copied into the data folder dataDir (as the DATA folder holds
    // them), for the column base's sheets.
    void einrichten(const talp::test::TempDir& dir, const std::string& beispiel, const std::string& dataDir = {},
                    bool profile = false);
    // The walk's look at each sheet that waits.
    static void beobachten(void (*warten)());
    // Switches the look off and goes back to the folder the test ran in.
    void aufraeumen();

private:
    std::filesystem::path vorher_;
    bool profile_ = false;
    bool eingerichtet_ = false;
};

}  // namespace rundgang
