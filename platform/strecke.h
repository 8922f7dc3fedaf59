// The part of a straight segment inside an axis-parallel box, found by the segment's parameter
// (Liang-Barsky clipping). The list renderer clips a drawing's lines to the drawing with it, the
// drawing writers keep their labels off the lines with it, and the layout checks of the tests
// find lines that run through texts with it.
#pragma once

#include <algorithm>

namespace strecke {

// Whether the box's edges belong to it: with Offen a segment that only touches the box or runs
// along an edge misses it; with Geschlossen it meets it.
enum class Rand { Offen, Geschlossen };

// True when a part of the segment from (x0, y0) to (x1, y1) lies in the box bx0..bx1, by0..by1;
// t0 and t1 are then the parameters (0 at the start, 1 at the end) of the part's ends.
inline bool imKasten(double x0, double y0, double x1, double y1, double bx0, double by0, double bx1, double by1,
                     Rand rand, double& t0, double& t1) {
    const bool offen = rand == Rand::Offen;
    t0 = 0;
    t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - bx0, bx1 - x0, y0 - by0, by1 - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (offen ? q[i] <= 0 : q[i] < 0) return false;  // parallel to that edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (offen ? t0 >= t1 : t0 > t1) return false;
    }
    return true;
}

}  // namespace strecke
