// A file that ends the process itself: the check names its line.
#include <cstdlib>

void aufhoeren() { std::exit(3); }
