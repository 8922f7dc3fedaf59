// The lists of the shipped examples as the checking engineer reads them: no unit stands alone on
// a line, broken off its value, and the legend of a soil check names only symbols the check uses.
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include "tests/e2e/bodenrechnung.h"

namespace {

using talp::test::Bodenrechnung;

struct Beispiel {
    const char* ordner;
    const char* name;
};

void PrintTo(const Beispiel& b, std::ostream* os) { *os << b.ordner; }

class Listenzeilen : public Bodenrechnung, public testing::WithParamInterface<Beispiel> {
protected:
    void SetUp() override {
        Bodenrechnung::SetUp();
        rechne(GetParam().ordner, GetParam().name);
    }
};

// The laid-out lines of the pages: the text runs of a page at one height, in the order of the
// layout, joined.
std::vector<std::string> seitenZeilen(const zavrender::Layout& l) {
    std::map<std::pair<int, long>, std::string> zeilen;
    for (const zavrender::Box& b : l.boxes)
        if (b.kind == "text") zeilen[{b.page, std::lround(b.y1 * 100.0)}] += b.text;
    std::vector<std::string> out;
    for (auto& [k, z] : zeilen) out.push_back("Seite " + std::to_string(k.first) + ": " + z);
    return out;
}

std::string ohneRand(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

TEST_P(Listenzeilen, NoUnitStandsAloneOnALine) {
    const zavrender::Layout l = zavrender::layoutOf(dir.file(std::string(GetParam().name) + ".ZAV"));
    ASSERT_GT(l.pages, 0);
    const std::set<std::string> einheiten = {"kN", "kNm",   "kN/m",  "kNm/m",  "m",     "cm",    "mm",
                                             "m²", "cm²",   "kN/m²", "kN/m³",  "MN/m²", "MN/m³", "°",
                                             "%",  "cm²/m", "N/mm²", "kN/cm²", "kg",    "kg/m³", "m³"};
    for (const std::string& z : seitenZeilen(l)) {
        const std::string text = ohneRand(z.substr(z.find(": ") + 2));
        EXPECT_EQ(einheiten.count(text), 0u) << z;
    }
}

// The sections of the soil checks (their headings at the second level, with their sub-sections)
// close with a legend; every symbol it names stands in the section's own lines.  A symbol with
// the index ",k" of characteristic values stands for its columns (M_0,k for M_0,x,k and M_0,y,k).
TEST_P(Listenzeilen, SoilCheckLegendsNameOnlySymbolsTheirSectionUses) {
    std::istringstream in(text);
    std::vector<std::vector<std::string>> abschnitte;
    const std::regex kopf(R"(^\d+\.\d+\. .*)"), eintrag(R"(^(\S+) - .*)");
    for (std::string z; std::getline(in, z);) {
        if (std::regex_match(z, kopf) || abschnitte.empty()) abschnitte.emplace_back();
        abschnitte.back().push_back(z);
    }
    int geprueft = 0;
    for (const std::vector<std::string>& a : abschnitte) {
        const std::string& k = a.front();
        const bool boden = k.find("Kippen") != std::string::npos || k.find("Gleitsicherheit") != std::string::npos ||
                           k.find("Grundbruch") != std::string::npos || k.find("Sohldruck") != std::string::npos ||
                           k.find("Setzungen") != std::string::npos || k.find("Abheben") != std::string::npos ||
                           k.find("Ausmitte") != std::string::npos || k.find("Resultierenden") != std::string::npos;
        if (!boden) continue;
        std::string rumpf;
        std::vector<std::string> legende;
        for (const std::string& z : a) {
            if (std::regex_match(z, eintrag))
                legende.push_back(z);
            else
                rumpf += z + "\n";
        }
        for (const std::string& z : legende) {
            const std::regex trenner(R"(\s{3,})");
            for (std::sregex_token_iterator t(z.begin(), z.end(), trenner, -1), e; t != e; ++t) {
                const std::string e1 = t->str();
                const std::size_t strich = e1.find(" - ");
                if (strich == std::string::npos) continue;
                std::string symbole = e1.substr(0, strich);
                std::size_t von = 0;
                while (von <= symbole.size()) {
                    const std::size_t bis = std::min(symbole.find('/', von), symbole.size());
                    std::string s = symbole.substr(von, bis - von);
                    von = bis + 1;
                    if (s.empty() || s == "n.e.") continue;
                    if (s.size() > 3 && s.compare(s.size() - 3, 3, "_,k") == 0) s.resize(s.size() - 3);
                    ++geprueft;
                    EXPECT_NE(rumpf.find(s), std::string::npos) << k << ": " << e1;
                }
            }
        }
    }
    EXPECT_GT(geprueft, 0);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Listenzeilen,
                         testing::Values(Beispiel{"einzelfundament-stuetze", "POS1"},
                                         Beispiel{"streifenfundament", "POS2"}, Beispiel{"koecherfundament", "POS3"},
                                         Beispiel{"fussplatte", "POS4"}, Beispiel{"streifenfundament-bewehrt", "POS5"},
                                         Beispiel{"einzelfundament-grundwasser", "POS6"},
                                         Beispiel{"einzelfundament-heft240", "POS7"}),
                         [](const testing::TestParamInfo<Beispiel>& i) {
                             std::string n = i.param.ordner;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
