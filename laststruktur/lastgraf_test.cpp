// Tests of the load structure's list graphic: a whole structure, edge cases, names that cannot write into
// the list, the connectors of deep nesting and the texts.
#include "laststruktur/lastgraf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/testsupport.h"

namespace {

std::string Zeichne(const LS_Struktur& s, int flags, LastfallFilter filter) {
    FILE* f = tmpfile();
    ZavLastStrukturGrafik_Struktur(f, s, flags, filter);
    std::fflush(f);
    long n = std::ftell(f);
    std::string text(static_cast<std::size_t>(n), '\0');
    std::rewind(f);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    return text;
}

int Bemessungswerte(int lfdnr) { return lfdnr >= 90 ? 1 : 0; }

LS_Struktur Beispiel() {
    LS_Struktur s;
    s.Einwirkungen = {{"Eigengewicht", 1, 1, 1}, {"Schnee", 2, 2, 7}, {"Bemessungswerte", 3, 1, 1000000}};
    s.Ordner = {{"Ausbau", 0, 0, -1, 0}, {"Brücke", 2, 13, -1, 0}, {"innen", 1, 0, 1, 0}};
    s.Lastfaelle = {{"Decke", 1, 1, 1, 0, 0, 0},       {"Gehweg", 2, 2, 1, 0, 2, 0}, {"Schnee A", 3, 3, 2, 3, -1, 1},
                    {"Schnee B", 4, 4, 999, 0, -1, 1}, {"NEd", 90, 90, 1, 0, -1, 2}, {"frei", 5, 5, 1, 0, -1, -1}};
    s.Imperfektionen = {{"Schiefstellung", 1}, {"Vorkrümmung", 2}};
    s.Gruppennamen[2] = "C: Schneeverteilung";
    s.Gruppennamen[4] = "E: ";
    return s;
}

TEST(LastStrukturGrafikTest, WholeStructure) {
    const std::string text = Zeichne(Beispiel(), 0, Bemessungswerte);
    EXPECT_TRUE(talp::test::matchesGolden(text, "laststruktur/testdata/laststruktur.zav"));
    // Each level of the tree stands 45 units further right: the action at 90, its folder at 135,
    // the folder's load case at 180; the properties all stand at 900.
    const auto npos = std::string::npos;
    const std::size_t aktion = text.find(
        " 2 90 16 \xAE"
        "1: Eigengewicht\xAF\n");
    const std::size_t ordner = text.find(
        " 2 135 16 \xAE"
        "Ausbau\xAF\n");
    const std::size_t lastfall = text.find(
        " 2 180 16 \xAE"
        "1: Decke\xAF\n");
    ASSERT_NE(aktion, npos);
    ASSERT_NE(ordner, npos);
    ASSERT_NE(lastfall, npos);
    EXPECT_LT(aktion, ordner);
    EXPECT_LT(ordner, lastfall);
    EXPECT_NE(text.find(" 2 900 16 \xAE"
                        "st\x84ndige Lasten\xAF\n"),
              npos);
    EXPECT_NE(text.find(" 2 900 16 \xAE"
                        "allgemein additiv\xAF\n"),
              npos);
}

TEST(LastStrukturGrafikTest, EdgeCases) {
    LS_Struktur s;
    s.Einwirkungen = {{"G", 1, 1, 1}};
    s.Lastfaelle = {{"g", 1, 1, 1, 0, -1, 0}};
    std::string ohne = Zeichne(s, 0, nullptr);
    EXPECT_NE(ohne.find("0 0 3\n"), std::string::npos);
    EXPECT_NE(ohne.find("27 785 89 %FONT%\\LOADCASE.OCM\n 2 870 46 \xAELastfall\xAF\n"), std::string::npos);
    EXPECT_EQ(ohne.find("LCSEFOLDER"), std::string::npos);
    EXPECT_EQ(ohne.find("#SHOWTABLE"), std::string::npos);

    LS_Struktur b = Beispiel();
    std::string ohneImperfektionen = Zeichne(b, 2, Bemessungswerte);
    EXPECT_EQ(ohneImperfektionen.find("IMPRFOLDER"), std::string::npos);
    EXPECT_EQ(ohneImperfektionen.find("Bemessungswerte"), std::string::npos);
    EXPECT_NE(ohneImperfektionen.find("    C    Schneeverteilung\n#END_OF_TEXT\n\n"), std::string::npos);
    EXPECT_EQ(ohneImperfektionen.find("    E"), std::string::npos);
}

// Every name the drawing writes (action, folder, load case, imperfection, alternative group) may
// come from a file or the keyboard: none can start a line of the list ("#INCLUDE" and the file on
// the next line), open an escape ("╬{" would swallow the rest of the line) or end its text early.
TEST(LastStrukturGrafikTest, NamesCannotWriteIntoTheList) {
    const std::string boese = "x\n#INCLUDE\nnotiz.txt\r\n\xCE{y\xAFz";
    LS_Struktur s;
    s.Einwirkungen = {{"A " + boese, 1, 1, 1}};
    s.Ordner = {{"O " + boese, 0, 0, -1, 0}};
    s.Lastfaelle = {{"L " + boese, 1, 1, 1, 0, 0, 0}, {"F " + boese, 2, 2, 1, 0, -1, -1}};
    s.Imperfektionen = {{"I " + boese, 1}};
    s.Gruppennamen[0] = "A: G " + boese;
    const std::string text = Zeichne(s, 0, nullptr);
    EXPECT_EQ(text.find("\n#INCLUDE"), std::string::npos) << text;
    EXPECT_EQ(text.find("\nnotiz.txt"), std::string::npos) << text;
    EXPECT_EQ(text.find('\xCE'), std::string::npos) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    // each name whole, on one line, within its text
    for (const char* art : {"A ", "O ", "L ", "F ", "I ", "G "})
        EXPECT_NE(text.find(std::string(art) + "x #INCLUDE notiz.txt  +{y>z"), std::string::npos) << art << "\n"
                                                                                                  << text;
}

TEST(LastStrukturGrafikTest, DeepNestingKeepsTheParentsConnectors) {
    LS_Struktur s;
    s.Einwirkungen = {{"G", 1, 1, 1}};
    const int tiefe = 600;
    for (int i = 0; i < tiefe; ++i) s.Ordner.push_back({"o", 0, 0, i - 1, 0});
    s.Lastfaelle = {{"g", 1, 1, 1, 0, tiefe - 1, 0}, {"h", 2, 2, 1, 0, -1, 0}};
    std::string text = Zeichne(s, 0, nullptr);
    // the action's own connector (x 25) is still drawn in the rows of the deepest levels
    std::size_t letzteZeile = text.rfind(
        "\xAE"
        "1: g\xAF");
    ASSERT_NE(letzteZeile, std::string::npos);
    std::size_t zeilenEnde = text.find("\n0\n", letzteZeile);
    EXPECT_NE(text.substr(letzteZeile, zeilenEnde - letzteZeile).find(" 1 25 0 25 58\n"), std::string::npos);
}

TEST(LastStrukturGrafikTest, Texts) {
    EXPECT_STREQ(Einwirkungsart_Text(2, 7), "veränderliche Schneelasten");
    EXPECT_STREQ(Einwirkungsart_Text(4, 1), "????????");
    EXPECT_STREQ(Einwirkungsart_Text(3, 0), "Flüssigkeitsdruck/Maschinenlasten (\xC0=1.35)");
    EXPECT_STREQ(Einwirkungsart_Text(2, 5, 1), "sonstige veränderliche Einwirkungen");
    LS_Ordner o{"x", 2, 27, -1, 0};
    EXPECT_EQ(Ueberlagerungstext_Ordner(&o), "Brückenbau:  ??? ");
    EXPECT_EQ(Ueberlagerungstext_Ordner(nullptr), "additiv");
    o.Ueberlagerung = 5;
    EXPECT_EQ(Ueberlagerungstext_Ordner(&o), "?????");
}

}  // namespace
