// The data sets the program ships: the default input of a new component and the example
// components of the tree (single footing with a concrete column stub, strip footing, pocket
// foundation, single footing with a steel column base, reinforced strip footing, single footing in
// the ground water).
#pragma once

#include <string>
#include <vector>

// Sets the global data set to the default input: the defaults with one permanent action and an
// empty load case.
void SetzeStandardeingabe();

struct BEISPIEL {
    const char* ordner;  // sub-folder below examples/
    const char* datei;   // name of the input file
    void (*setzen)();    // fills the global data set
};
const std::vector<BEISPIEL>& Beispiele();
