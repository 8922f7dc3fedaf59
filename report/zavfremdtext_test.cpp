// Tests of outside text in the list writers: a name goes into text lines, headings, collected
// lists, drawing texts and the list head as its cleaned bytes, while the writer's own markup
// stays; a format that does not take its arguments reads none of them.
#include "report/zavfremdtext.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "tests/support/testsupport.h"

namespace {

// The escapes "╬{" (an in-line drawing) and "╬B" (bold type) in a name, and the name as the
// list must hold it: "╬" becomes "+".
const char* const kName =
    "HE\xCE{240\xCE"
    "BB";
const char* const kGereinigt = "HE+{240+BB";

struct FormatFall {
    const char* format;
    const char* arten;  // the kinds of the arguments: i int, l long, f double, s text
    bool passt;
};

class FremdtextFormat : public testing::TestWithParam<FormatFall> {};

TEST_P(FremdtextFormat, TakesExactlyTheArgumentsOfItsConversions) {
    EXPECT_EQ(zavfremd::formatPasst(GetParam().format, GetParam().arten), GetParam().passt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, FremdtextFormat,
                         testing::Values(FormatFall{"Profil %s", "s", true},
                                         FormatFall{"\xCE"
                                                    "bLF %d: %s",
                                                    "is", true},
                                         FormatFall{"%s, b = %.1f/%5.2lf cm %s", "sffs", true},
                                         FormatFall{"100%%%% von %s", "s", true},  // "%%" takes nothing
                                         FormatFall{"%ld %s", "ls", true},
                                         FormatFall{"%d %s", "ls", false},  // a long where an int is read
                                         FormatFall{"%s", "i", false},      // a number where a text is read
                                         FormatFall{"%s %s", "s", false},   // one argument too few
                                         FormatFall{"%s", "ss", false},     // one too many
                                         FormatFall{"%*d %s", "iis", false}, FormatFall{"%n %s", "is", false}));

// The kinds are known when the program is built.
static_assert(zavfremd::formatPasst("%d: %s", "is"));
static_assert(zavfremd::art<Fremdtext>() == 's' && zavfremd::art<const char*>() == 's' && zavfremd::art<int>() == 'i' &&
              zavfremd::art<long long>() == 'l' && zavfremd::art<float>() == 'f');

class FremdtextSchreiber : public talp::test::FreshState {
protected:
    static std::string schreibe(const std::function<void(std::FILE*)>& calls) { return talp::test::writtenBy(calls); }
    static bool hat(const std::string& text, const std::string& was) { return text.find(was) != std::string::npos; }

    talp::test::TempDir dir;
};

// The name is cleaned, the format's bold type and index stay, the number is formatted.
TEST_F(FremdtextSchreiber, TextLinesAndHeadingsWriteTheNameCleaned) {
    const std::string bytes = schreibe([](std::FILE* f) {
        _ZavTxtZeile(f,
                     "\xCE"
                     "bProfil %s\xCE"
                     "r, b\xCE\\x\xCE"
                     "r = %.1f cm",
                     Fremdtext(kName), 24.0);
        ZavHinweisZeile(f, "Hinweis zu %s", Fremdtext(kName));
        ZavTitelZeile(f, "Titel %s", Fremdtext(kName));
        ZavUeberschrift(f, 1, "Schicht %d: %s", 1, Fremdtext(kName));
    });
    EXPECT_TRUE(hat(bytes, std::string("\xCE"
                                       "bProfil ") +
                               kGereinigt +
                               "\xCE"
                               "r, b\xCE\\x\xCE"
                               "r = 24.0 cm"))
        << bytes;
    EXPECT_TRUE(hat(bytes, std::string("Hinweis zu ") + kGereinigt));
    EXPECT_TRUE(hat(bytes, std::string("Titel ") + kGereinigt));
    EXPECT_TRUE(hat(bytes, std::string("Schicht 1: ") + kGereinigt));
    EXPECT_FALSE(hat(bytes, "HE\xCE{"));
}

// A format whose conversions do not take the arguments is written as it stands: no argument is
// read in place of another.
TEST_F(FremdtextSchreiber, AFormatThatDoesNotFitReadsNoArgument) {
    const std::string bytes = schreibe([](std::FILE* f) { EXPECT_GE(_ZavTxtZeile(f, "%d: %s", Fremdtext(kName)), 0); });
    EXPECT_TRUE(hat(bytes, "%d: %s")) << bytes;
    EXPECT_FALSE(hat(bytes, "HE"));
}

TEST_F(FremdtextSchreiber, CollectedListLineHoldsTheNameCleaned) {
    ZavListeLoeschen(2);
    ZavListeZeile(2, "Der Stützenquerschnitt %s kann nicht berechnet werden.", Fremdtext(kName));
    ASSERT_EQ(ZavListeAnzahl(2), 1);
    EXPECT_EQ(std::string(ZavListeEintrag(2, 0)),
              std::string("Der Stützenquerschnitt ") + kGereinigt + " kann nicht berechnet werden.");
}

// The position and its title are the user's: the list head holds them cleaned.
TEST_F(FremdtextSchreiber, ListHeadHoldsPositionAndTitleCleaned) {
    const std::string pfad = dir.file("KOPF.ZAV");
    std::FILE* f = ZavListeOeffnenDatei(pfad.c_str(),
                                        "1\xCE"
                                        "B",
                                        kName, 1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(ZavListeSchliessen(f), 0);
    EXPECT_TRUE(hat(talp::test::readFile(pfad), std::string("#CONTENTS\n POS. 1+B: ") + kGereinigt + "\n"));
}

// A drawing text from outside: cleaned, and a "»" in it cannot end the text early.
TEST_F(FremdtextSchreiber, DrawingTextsWriteTheNameCleaned) {
    talp::test::MemoryFile liste;
    ZavGrafikReset();
    ZavGrafikAnfangMassstab(liste.f(), 0, 0, 4, 2, 1, 0, nullptr);
    ZavText(1, 1, Fremdtext(std::string(kName) + "\xAF" + " 2 0 0 \xAE" + "x"));
    ZavTextPos5(1, 1, Fremdtext(kName));
    const std::string text = liste.text();
    EXPECT_TRUE(hat(text, std::string("\xAE") + kGereinigt + "> 2 0 0 \xAEx\xAF\n")) << text;
    EXPECT_EQ(text.find("\xCE"), std::string::npos);
    ZavGrafikReset();
}

}  // namespace
