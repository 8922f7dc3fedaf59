// Tests of the code page: source literals compiled to CP850 bytes, bytes to Unicode, the symbol bytes and
// UTF-8 names converted to CP850.
#include "platform/cp850.h"
#include "platform/cp850utf8.h"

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

// File and folder names are UTF-8: in a list they are code page 850, and back on the terminal
// UTF-8 again. Bytes that are no UTF-8 (a name that already is CP850) stay as they are.
TEST(Charset, Utf8NamesBecomeCp850) {
    const struct {
        const char* utf8;
        const char* cp850;
    } faelle[] = {
        {"Pos 9\xC3\xA4", "Pos 9ä"},
        {"Fu\xC3\x9F"
         "platte \xC3\x9C"
         "berbau",
         "Fußplatte Überbau"},
        {"POS1", "POS1"},
        {"a\xE2\x82\xAC"
         "b",
         "a?b"},                     // the euro sign is not in the code page
        {"Pos 9\x84", "Pos 9\x84"},  // already CP850
        {"\xC3", "\xC3"},            // a sequence cut short
        {"\xC0\xAF", "\xC0\xAF"},    // an overlong form is no character
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(cp850::fromUtf8(f.utf8), f.cp850) << f.utf8;
    }
    EXPECT_EQ(cp850::toUtf8(cp850::fromUtf8("Pos 9\xC3\xA4 Gr\xC3\xBC"
                                            "n")),
              "Pos 9\xC3\xA4 Gr\xC3\xBC"
              "n");
}
