// The one place that ends the process.
#pragma once
#include <cstdlib>
[[noreturn]] inline void prozessBeenden(int code) { std::exit(code); }
