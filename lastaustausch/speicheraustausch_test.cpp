// Tests of the exchange in memory: what is written is read back byte for byte with the readers'
// seeks, empty sections read as empty files, and nothing is read while a section is written.
#include "lastaustausch/speicheraustausch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string alles(std::FILE* f) {
    std::string s;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) s += static_cast<char>(c);
    return s;
}

// What is written is read back byte for byte (CP850 bytes and line ends included), with the
// seeks the section readers make: the end of the stream is the length of the section.
TEST(SpeicherAustausch, ReadsBackWhatWasWritten) {
    SpeicherAustausch a;
    std::FILE* w = a.schreiben();
    ASSERT_NE(w, nullptr);
    const std::string text = "EINWIRK-2003\n  1 \"St\x84nder\" 2.5\r\n\n#ENDE";
    std::fputs(text.c_str(), w);
    std::fprintf(w, " %d %.3f\n", 42, 1.5);
    ASSERT_TRUE(a.geschrieben());
    std::FILE* r = a.lesen();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(std::fseek(r, 0, SEEK_END), 0);
    EXPECT_EQ(std::ftell(r), static_cast<long>(text.size() + 10));  // " 42 1.500\n" is 10 bytes
    std::rewind(r);
    EXPECT_EQ(alles(r), text + " 42 1.500\n");
    // A second reading starts from the beginning again.
    EXPECT_EQ(alles(a.lesen()), text + " 42 1.500\n");
}

// An empty section reads as an empty file; a new writing drops the section before it; nothing
// is read while a section is still being written.
TEST(SpeicherAustausch, EmptySectionsNewWritingsAndUnfinishedOnes) {
    SpeicherAustausch a;
    EXPECT_FALSE(a.geschrieben());
    ASSERT_NE(a.schreiben(), nullptr);
    ASSERT_TRUE(a.geschrieben());
    std::FILE* r = a.lesen();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::fgetc(r), EOF);
    std::fputs("erste", a.schreiben());
    ASSERT_TRUE(a.geschrieben());
    std::FILE* w = a.schreiben();
    std::fputs("zweite", w);
    EXPECT_EQ(a.lesen(), nullptr);
    ASSERT_TRUE(a.geschrieben());
    EXPECT_EQ(alles(a.lesen()), "zweite");
}

}  // namespace
