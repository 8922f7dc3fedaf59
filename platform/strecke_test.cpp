// Tests of the segment clipping against a box, from a table of segments worked by hand.
#include "platform/strecke.h"

#include <gtest/gtest.h>

namespace {

// Segments against the unit box 0..1 x 0..1. The parameters follow from the segment's points:
// from (-1, 0.5) to (2, 0.5) the box's edges x = 0 and x = 1 lie at t = 1/3 and t = 2/3.
struct Fall {
    const char* name;
    double x0, y0, x1, y1;
    strecke::Rand rand;
    bool trifft;
    double t0, t1;  // only when it meets the box
};

const Fall kFaelle[] = {
    {"through the middle", -1, 0.5, 2, 0.5, strecke::Rand::Offen, true, 1.0 / 3, 2.0 / 3},
    {"through the middle, edges counted", -1, 0.5, 2, 0.5, strecke::Rand::Geschlossen, true, 1.0 / 3, 2.0 / 3},
    {"from inside out at the top", 0.5, 0.5, 0.5, 2.5, strecke::Rand::Offen, true, 0.0, 0.25},
    {"along the bottom edge", -1, 0, 2, 0, strecke::Rand::Offen, false, 0, 0},
    {"along the bottom edge, edges counted", -1, 0, 2, 0, strecke::Rand::Geschlossen, true, 1.0 / 3, 2.0 / 3},
    {"touching the corner", 1, 1, 2, 2, strecke::Rand::Offen, false, 0, 0},
    {"touching the corner, edges counted", 1, 1, 2, 2, strecke::Rand::Geschlossen, true, 0.0, 0.0},
    {"passing beside", 2, -1, 2, 3, strecke::Rand::Geschlossen, false, 0, 0},
    {"ending before it", -3, 0.5, -1, 0.5, strecke::Rand::Geschlossen, false, 0, 0},
};

TEST(Strecke, ThePartOfASegmentInsideABox) {
    for (const Fall& f : kFaelle) {
        double t0 = -1, t1 = -1;
        EXPECT_EQ(strecke::imKasten(f.x0, f.y0, f.x1, f.y1, 0, 0, 1, 1, f.rand, t0, t1), f.trifft) << f.name;
        if (!f.trifft) continue;
        EXPECT_NEAR(t0, f.t0, 1e-15) << f.name;
        EXPECT_NEAR(t1, f.t1, 1e-15) << f.name;
    }
}

}  // namespace
