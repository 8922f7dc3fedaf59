// The line reader: line ends of both kinds, a last line without an end, empty lines, bytes kept.
#include "platform/textzeile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> zeilenVon(const std::string& inhalt) {
    std::FILE* f = std::tmpfile();
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::rewind(f);
    std::vector<std::string> zeilen;
    std::string z;
    while (LiesTextzeile(f, z)) zeilen.push_back(z);
    std::fclose(f);
    return zeilen;
}

TEST(Textzeile, LinesOfEveryKind) {
    struct Fall {
        std::string inhalt;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"", {}},
        {"\n", {""}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},      // CR LF ends
        {"a\nletzte", {"a", "letzte"}},  // the last line without its end
        {"\n\nx\n", {"", "", "x"}},      // empty lines count
        {"a\rb\n", {"a\rb"}},            // a CR inside a line stays
        {std::string("n\0ul\n", 5), {std::string("n\0ul", 4)}},
        {"\xAE"
         "Fl\x84"
         "che\xAF\r\n",
         {"\xAE"
          "Fl\x84"
          "che\xAF"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(zeilenVon(f.inhalt), f.zeilen) << f.inhalt;
}

}  // namespace
