// The pictures the program names are shipped, and they are what the picture tool draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

std::string klein(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Every picture file name in the program's sources (tests excluded), with its folder part.
std::set<std::string> genannteBilder() {
    std::set<std::string> namen;
    const std::regex bild(R"re("([A-Za-z0-9_\-\\/]+\.[bB][mM][pP])")re");
    for (const char* ordner : {"platform", "base", "dialog", "report", "nad", "material", "masque", "concrete",
                               "durchst", "boden", "lastmodell", "nachweisverw", "laststruktur", "lastaustausch",
                               "steel", "fempl", "stuetzenfuss", "foundation"}) {
        for (const auto& e : fs::recursive_directory_iterator(talp::test::sourceDir() / ordner)) {
            const std::string p = e.path().string();
            if (!e.is_regular_file() || p.ends_with("_test.cpp") || p.find("/tools/") != std::string::npos ||
                !(p.ends_with(".cpp") || p.ends_with(".h")))
                continue;
            const std::string text = talp::test::readFile(p);
            for (std::sregex_iterator it(text.begin(), text.end(), bild), end; it != end; ++it) {
                std::string n = (*it)[1];
                std::replace(n.begin(), n.end(), '\\', '/');
                for (std::size_t k; (k = n.find("//")) != std::string::npos;) n.erase(k, 1);
                while (!n.empty() && n[0] == '/') n.erase(0, 1);
                namen.insert(n);
            }
        }
    }
    return namen;
}

// The shipped files below a folder, by their lower-case relative path.
std::set<std::string> geliefert(const fs::path& ordner) {
    std::set<std::string> s;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        if (e.is_regular_file()) s.insert(klein(fs::relative(e.path(), ordner).generic_string()));
    return s;
}

TEST(Bilder, EveryPictureTheProgramNamesIsShipped) {
    const std::set<std::string> exec = geliefert(talp::test::sourceDir() / "foundation/exec/7Q-TALP");
    const std::set<std::string> data = geliefert(talp::test::sourceDir() / "data");
    const std::set<std::string> namen = genannteBilder();
    ASSERT_GT(namen.size(), 80u);
    for (const std::string& n : namen) {
        // Names with a folder of their own are looked up below the program folder, the annex
        // pictures below the data folder; the editors of the annex take theirs from DATA/NAD.
        const std::string k = klein(n);
        const bool gefunden = exec.count(k) || data.count(k) || data.count("nad/" + k);
        EXPECT_TRUE(gefunden) << n;
    }
}

// The shipped pictures and annex files are the tool's: drawn again they are the same bytes.
TEST(Bilder, TheShippedPicturesAreTheToolsOwn) {
    talp::test::TempDir dir;
    const std::string aufruf = std::string(TALP_BILDER_PROGRAM) + " " + dir.file("exec") + " " + dir.file("data");
    ASSERT_EQ(std::system(aufruf.c_str()), 0);
    int verglichen = 0;
    for (const char* ordner : {"exec", "data"}) {
        const fs::path neu = dir.file(ordner);
        const fs::path alt =
            talp::test::sourceDir() / (std::string(ordner) == "exec" ? "foundation/exec/7Q-TALP" : "data");
        for (const auto& e : fs::recursive_directory_iterator(neu)) {
            if (!e.is_regular_file()) continue;
            const fs::path rel = fs::relative(e.path(), neu);
            EXPECT_TRUE(talp::test::matchesGolden(talp::test::readFile(e.path().string()), (alt / rel).string()))
                << rel;
            ++verglichen;
        }
    }
    EXPECT_GT(verglichen, 80);
}

// Width and height of a shipped BMP from its header (0, 0 when it is none).
std::pair<int, int> bmpGroesse(const fs::path& datei) {
    const std::string d = talp::test::readFile(datei.string());
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return {0, 0};
    auto u32 = [&](std::size_t o) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[o + static_cast<std::size_t>(i)]);
        return static_cast<int>(v);
    };
    return {u32(18), std::abs(u32(22))};
}

// The pictures that the sheets cut into cells, frames or bands hold every part the sheets take
// out of them: a cell beyond the picture's edge would draw nothing.
TEST(Bilder, ThePicturesHoldEveryCellTheSheetsCutFromThem) {
    struct Fall {
        const char* datei;
        int breite, hoehe;  // the least size, from the cells the sheet names
    };
    const Fall faelle[] = {
        // The column base menu: cells of 39 x 37 at the columns x 1 ... 259 and the rows 51 ... 165.
        {"foundation/exec/7Q-TALP/stahl/menueknoepfe.bmp", 259 + 39, 165 + 37},
        // A picture button holds four frames of its size side by side: 144 x 22 ...
        {"foundation/exec/7Q-TALP/stahl/profil_edit.bmp", 4 * 144, 22},
        // ... and the annex dialogs' buttons 20 x 20 from rows 435 and 458, 24 x 12 from 587 and 598.
        {"foundation/exec/7Q-TALP/NAD/Buttons.bmp", 4 * 24, 598 + 12},
        // The five kinds of section as 40 x 36 entries, the grey column beside them.
        {"foundation/exec/7Q-TALP/stahl/profiltypen.bmp", 2 * 40, 5 * 36},
        // The typified sections fill 350 x 283 of the dimensions page.
        {"foundation/exec/7Q-TALP/stahl/Typisiert_I_PROFIL.bmp", 351, 284},
        {"foundation/exec/7Q-TALP/stahl/Typisiert_MSH_PROFIL.bmp", 351, 284},
        {"foundation/exec/7Q-TALP/stahl/Typisiert_R_PROFIL.bmp", 351, 284},
        // The annex editors: the EC0 tables 381 x 1500, the EC5 bands down to row 944, 376 wide.
        {"data/NAD/NAD-Kbws.bmp", 382, 1501},
        {"data/NAD/EC5KarstNads.bmp", 376, 945},
    };
    for (const Fall& f : faelle) {
        const auto [b, h] = bmpGroesse(talp::test::sourceDir() / f.datei);
        EXPECT_GE(b, f.breite) << f.datei;
        EXPECT_GE(h, f.hoehe) << f.datei;
    }
}

}  // namespace
