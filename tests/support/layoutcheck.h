// Checks of a laid-out list that every list must pass (the lists of the tree and the lists the
// examples calculate): what on a page runs through a text.
#pragma once

#include <string>
#include <vector>

#include "listensatz/zavrender.h"

namespace talp::test {

// Whether the line from (x0, y0) to (x1, y1) runs through the inside of the box [bx0, bx1] x
// [by0, by1] (the box's edges themselves are outside).
bool runsThrough(double x0, double y0, double x1, double y1, double bx0, double by0, double bx1, double by1);

// The text runs of the layout that a line crosses, each as "page n: "text" (kind) crossed by a
// KIND line from (x, y) to (x, y)" (at most max of them): neither a table's rule nor a line of
// a drawing (the edges of its filled areas included) runs through a text, and a table's column
// rules keep off the cells beside them. Not checked: underlines (they belong to their text) and
// the rules of the page head and foot (the page keeps its texts off them).
std::vector<std::string> linesThroughTexts(const zavrender::Layout& layout, size_t max = 5);

// Text runs of the layout (texts, table cells, captions) that cover each other, each as
// "page n: "a" over "b"" (at most max of them).
std::vector<std::string> textsOverEachOther(const zavrender::Layout& layout, size_t max = 3);

}  // namespace talp::test
