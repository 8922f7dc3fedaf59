#include "platform/cp850.h"

#include <gtest/gtest.h>

TEST(Charset, SourceLiteralsAreCp850Bytes) {
    const std::string text = "Fläche";
    const std::string expected = "\x46\x6C\x84\x63\x68\x65";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(static_cast<unsigned char>(std::string("└")[0]), 0xC0);
}

TEST(Charset, BytesMapToUnicode) {
    EXPECT_EQ(cp850::toUnicode(0x84), U'ä');
    EXPECT_EQ(cp850::toUnicode(0xE1), U'ß');
    EXPECT_EQ(cp850::toUtf8("Fläche"), std::string("Fl\xC3\xA4"
                                                   "che"));
    EXPECT_EQ(cp850::fromUnicode(U'Ü'), 0x9A);
    EXPECT_EQ(cp850::fromUnicode(U'\u2264'), -1);  // less-or-equal is not in the code page
}

// The symbol font's private meanings: Greek letters and signs, and byte 6, the check mark that
// ends the status line of a section without findings.
TEST(Charset, SymbolBytes) {
    EXPECT_EQ(cp850::symbolToUnicode(0x06), U'\u2713');
    EXPECT_EQ(cp850::symbolToUnicode(0xC0), U'\u03B3');
    EXPECT_EQ(cp850::symbolToUnicode(0x84), U'ä');
}
