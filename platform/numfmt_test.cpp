// Tests of the number formatting rules, from a table of cases, and of its bounded buffer form.
#include "platform/brovwin.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct Case {
    double value;
    int flags, width, unused, decimals;
    const char* text;
};

TEST(FormatNumber, Rules) {
    const Case cases[] = {
        {1.5, 0, 6, 0, 2, "  1.50"},     // right-aligned, fixed decimals
        {1.5, 0x10, 4, 0, 0, "   2"},    // whole-number column, rounded
        {-0.001, 0, 6, 0, 2, "  0.00"},  // no minus sign on zero
        {1.5, 0x372, 20, 5, 2, "1.5"},   // short text: trailing zeros dropped, no padding
        {2.0, 0x372, 20, 5, 2, "2"},       {-1.25, 0x022, 8, 0, 3, "-1.25   "},  // left-aligned
        {1234.5678, 0, 0, 0, 1, "1234.6"}, {1e30, 0, 8, 0, 2, "1.00e+30"},       // too long for fixed notation
        {2.5, 0, 6, 2, 2, "  2.50"},       {std::numeric_limits<double>::quiet_NaN(), 0, 3, 0, 2, "  *"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.flags, c.width, c.unused, c.decimals), c.text) << c.value;
}

TEST(FormatNumber, BufferFormIsBounded) {
    char small[8];
    EXPECT_EQ(formatNumber(123.456, 0, 10, 0, 2, small, sizeof small), 6);
    EXPECT_STREQ(small, "123.46");  // the padding goes first
    char out[64];
    EXPECT_EQ(formatNumber(-7.0, 0x100, 10, 0, 1, out), 4);
    EXPECT_STREQ(out, "-7.0");
}

}  // namespace
