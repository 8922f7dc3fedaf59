// Text and file tools: keyword lines, names between guillemets, trimming, padding and the code
// page round trip, and on the scripted platform the text widths and the memory stop.
#include "dialog/ienv.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

using Strom = talp::test::MemoryFile;

TEST(EnvFindKeyLine, MatchesLineBeginningsOnly) {
    Strom st("x ABC 1\nABCD 3\nABC 7\nweiter\n");
    int v = -1;
    EXPECT_EQ(Env_FindKeyLine("ABC", st.f(), &v), 1);
    EXPECT_EQ(v, -1);  // "ABCD 3" matched first, and no number follows the key there
    EXPECT_EQ(st.rest(), "ABC 7\nweiter\n");
    EXPECT_EQ(Env_FindKeyLine("ABC ", st.f(), &v), 1);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(Env_FindKeyLine("weiter", st.f(), nullptr), 1);
    EXPECT_EQ(Env_FindKeyLine("fehlt", st.f(), &v), 0);
    EXPECT_EQ(Env_FindKeyLine("x", nullptr, &v), 0);
}

TEST(EnvFindKeyLine, LastLineWithoutLineEnd) {
    Strom st("eins\nACTIV_NADNAME");
    EXPECT_EQ(Env_FindKeyLine("ACTIV_NADNAME", st.f(), nullptr), 1);
}

TEST(EnvReadQuoted, NamesBetweenGuillemets) {
    char buf[256];
    {
        Strom st("  \n\t«Deutschland ABC» rest");
        EXPECT_EQ(Env_ReadQuoted(st.f(), buf), 15);
        EXPECT_STREQ(buf, "Deutschland ABC");
        EXPECT_EQ(st.rest(), " rest");
    }
    {
        Strom st("«»");
        EXPECT_EQ(Env_ReadQuoted(st.f(), buf), 0);
        EXPECT_STREQ(buf, "");
    }
    {
        Strom st("«offen");
        EXPECT_EQ(Env_ReadQuoted(st.f(), buf), 5);
        EXPECT_STREQ(buf, "offen");
    }
    {
        Strom st(" 7«x»");
        EXPECT_EQ(Env_ReadQuoted(st.f(), buf), -1);
        EXPECT_EQ(st.rest(), "«x»");
    }
    {
        // The buffer takes 255 bytes; the rest of the name is read past, so that what follows it
        // is read in its place.
        Strom st("«" + std::string(300, 'a') + "» 17");
        EXPECT_EQ(Env_ReadQuoted(st.f(), buf), 255);
        EXPECT_EQ(std::strlen(buf), 255u);
        EXPECT_EQ(st.rest(), " 17");
    }
}

// Into a string a name is read whole, however long (an action named with 255 characters or more
// made the structure of actions unreadable: the reader stopped at 255 bytes and read the rest as
// its fields); a file that ends inside the name, or no opening mark, gives -1.
TEST(EnvReadQuoted, NamesOfAnyLengthIntoAString) {
    for (const std::size_t n : {0u, 254u, 255u, 256u, 300u, 5000u}) {
        Strom st(" «" + std::string(n, 'a') + "» 17");
        std::string name = "alt";
        EXPECT_EQ(Env_ReadQuoted(st.f(), &name), static_cast<int>(n));
        EXPECT_EQ(name, std::string(n, 'a'));
        EXPECT_EQ(st.rest(), " 17");
    }
    std::string name;
    Strom offen("«offen");
    EXPECT_EQ(Env_ReadQuoted(offen.f(), &name), -1);
    Strom ohne(" 7«x»");
    EXPECT_EQ(Env_ReadQuoted(ohne.f(), &name), -1);
}

TEST(EnvText, TrimPadAndLengths) {
    EXPECT_STREQ(Env_TrimBlanks("  a b \t "), "a b \t");
    EXPECT_STREQ(Env_TrimBlanks("    "), "");
    EXPECT_STREQ(Env_PadBlanks("12345678901234567890", 15), "123456789012345");
    EXPECT_STREQ(Env_PadBlanks("ab", 4), "ab  ");
    EXPECT_EQ(Env_LenNoTrailingBlanks("ab  "), 2);
    EXPECT_EQ(Env_LenNoTrailingBlanks("   "), 0);
    char t[] = "a b?c";
    Env_BlanksToQuestion(t);
    EXPECT_STREQ(t, "a?b?c");
    Env_QuestionToBlanks(t);
    EXPECT_STREQ(t, "a b c");
    EXPECT_EQ(Env_Sign(0.0), 1);
    EXPECT_EQ(Env_Sign(-0.5), -1);
}

TEST(EnvText, CodePageRoundTrip) {
    const char ansi[] = {'M',
                         static_cast<char>(196),
                         static_cast<char>(214),
                         static_cast<char>(220),
                         static_cast<char>(228),
                         static_cast<char>(246),
                         static_cast<char>(252),
                         static_cast<char>(223),
                         'x',
                         0};
    const std::string oem = Env_AnsiToOem(ansi);
    EXPECT_EQ(oem, "MÄÖÜäöüßx");
    EXPECT_STREQ(Env_OemToAnsi(oem.c_str()), ansi);
}

TEST(EnvReadLine, RemovesTheLineBreak) {
    Strom st("abc\r\nzweite\n");
    char buf[8];
    EXPECT_STREQ(Env_ReadLine(buf, sizeof buf, st.f()), "abc");
    EXPECT_STREQ(Env_ReadLine(buf, 4, st.f()), "zwe");
    EXPECT_EQ(Env_ReadLine(buf, 0, st.f()), nullptr);
}

}  // namespace

// ---- text widths and the memory stop (on the scripted platform)

#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

class EnvScreen : public talp::test::ScriptedPlatform {};

TEST_F(EnvScreen, TextWidthIsTheExtentInTheFontAsked) {
    EXPECT_EQ(Env_TextWidth(nullptr), 0);
    EXPECT_EQ(Env_TextWidth(""), 0);
    Pop_RFont(4096);
    const int normal = Env_TextWidth("Fläche 12");
    int xs[4], ys[4];
    pxQTxX("Fläche 12", xs, ys);
    EXPECT_EQ(normal, xs[1] - xs[0]);
    EXPECT_GT(normal, 0);
    Push_RFont();
    // The font is selected only for the measure: the one in force stays.
    Pop_RFont(4098);
    const int small = Env_TextWidth("Fläche 12");
    EXPECT_EQ(Env_TextWidthFont("Fläche 12", 4096), normal);
    EXPECT_EQ(Env_TextWidth("Fläche 12"), small);
    EXPECT_LT(small, normal);
    Push_RFont();
}

TEST_F(EnvScreen, MemoryAbortShowsTheNoticeAndEndsAsAFailure) {
    EXPECT_EXIT(Env_MemoryAbort(), ::testing::ExitedWithCode(3), "Sitzung");
}

}  // namespace
