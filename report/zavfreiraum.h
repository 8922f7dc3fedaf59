// Room for the labels of a drawing: its lines and the boxes of its texts in the frame of the
// page (axis-parallel boxes, as the page layout measures texts: a sloping text's box is the box
// around the turned text), and the tests of whether a line runs through a box.
#pragma once

#include <algorithm>
#include <cstddef>

namespace freiraum {

struct Strecke {
    double x0, y0, x1, y1;
};

struct Kasten {
    double x0 = 1e100, y0 = 1e100, x1 = -1e100, y1 = -1e100;
    void um(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool leer() const { return !(x1 >= x0 && y1 >= y0); }
};

// Does the line run through the inside of the box?
bool kreuzt(const Strecke& l, const Kasten& k);
// Do the insides of the two boxes overlap?
bool ueberlappen(const Kasten& a, const Kasten& b);
// The box grown by rand on every side (shrunk when rand is negative).
Kasten groesser(Kasten k, double rand);
// The box around a rectangle given in a frame of its own (s0..s1 along, t0..t1 across; origin
// (x0, y0), turned by w radians).
Kasten gedrehterKasten(double s0, double t0, double s1, double t1, double x0, double y0, double w);
// The width of a label text in units of its height (the digits, blanks and points of the list's
// sans-serif font, a little generous; other signs as wide letters).
double textBreite(const char* text);
// The text of a length of l metres as the drawings write it beside a bar or a piece of a bar:
// below 1 m in centimetres ("64"), else in metres with two decimals ("1.50"). True when a half
// centimetre is set as the small raised "5" after it; the text then holds the whole centimetres.
bool laengenText(double l, char* text, std::size_t groesse);

}  // namespace freiraum
