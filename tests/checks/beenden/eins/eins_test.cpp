// A test may end its own process: not named.
#include <cstdlib>
int main() { std::exit(0); }
