// The fixed-point numbers of the lists' PDF files (listensatz/pdfzahlen.cpp).
#pragma once

#include <cstddef>

namespace pdfzahlen {

// Prints d as snprintf(s, maxlen, format, …) would, for the formats "%f", "%.Nf" (N up to 40)
// and "%.*f" (`stern` the star's precision) in a locale whose decimal point is '.'; returns the
// length of the whole text as snprintf does.  -1 (and s untouched) for any other format, a
// number that is not finite or a precision beyond 40: glibc prints those.
int festkomma(char* s, std::size_t maxlen, const char* format, double d, int stern = 0);

// A number as cairo's formatter prints it into its PDF text: "%f" (begrenzt false: six places,
// as many more as there are zeros after the point below 0.1, up to 17) or "%g" (three places),
// without the trailing zeros of its places and without a point left alone. text holds at least
// 400 characters; returns the length (the text ends with a NUL).
std::size_t cairoZahl(char* text, double d, bool begrenzt);

}  // namespace pdfzahlen
