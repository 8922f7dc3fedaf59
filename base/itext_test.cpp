// Tests of the cleaning of outside texts: line breaks, carriage returns, tabs, NUL, the list
// escape byte and other control bytes in a name, and what of it reaches the list.
#include "base/itext.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct Fall {
    const char* name;
    std::string ein, aus;
};

class Fremdtext : public testing::TestWithParam<Fall> {};

// What a name can carry from a file or the keyboard into a list, and what of it reaches the list.
TEST_P(Fremdtext, KeepsTheNameOnOneLineWithoutMarkup) {
    EXPECT_EQ(FremdtextBereinigen(GetParam().ein), GetParam().aus);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Fremdtext,
                         testing::Values(Fall{"Unveraendert", "Eigengewicht Stütze (g1)", "Eigengewicht Stütze (g1)"},
                                         // a line break followed by a directive would stand at the start of a list line
                                         Fall{"Zeilenumbruch", "Wind\n#INCLUDE\nnotiz.txt", "Wind #INCLUDE notiz.txt"},
                                         Fall{"WagenruecklaufUndTab", "a\r\nb\tc", "a  b c"},
                                         // NUL inside the text: it stays whole when saved and read again
                                         Fall{"Nul", "Schnee\0Nord"s, "Schnee Nord"},
                                         // "╬{" would open an in-line drawing that swallows the rest, "╬b" bold type
                                         Fall{"Fluchtzeichen",
                                              "LF \xCE{ 1 \xCE"
                                              "b2",
                                              "LF +{ 1 +b2"},
                                         Fall{"Steuerzeichen", "\x01\x1B[0m\x7F", "  [0m "}),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// The type that carries an outside text to the list: it holds the cleaned bytes from its making
// on, a second making changes nothing, and a missing text is the empty one.
TEST(FremdtextTyp, HoldsTheCleanedTextFromItsMakingOn) {
    const ::Fremdtext name(
        std::string("Auff\x81llung \xCE{ 1 \xCE"
                    "B\n2"));
    EXPECT_EQ(name.str(), "Auff\x81llung +{ 1 +B 2");
    EXPECT_STREQ(name.c_str(), "Auff\x81llung +{ 1 +B 2");
    EXPECT_EQ(::Fremdtext(name.str()).str(), name.str());
    EXPECT_TRUE(::Fremdtext(static_cast<const char*>(nullptr)).empty());
    EXPECT_EQ(::Fremdtext("Sand, mitteldicht").str(), "Sand, mitteldicht");
}

}  // namespace
