// Tests of the explanatory pictures, read back through the list renderer's layout: the corner plan, the
// load pictures and the stirrup picture name what their tables name; the diameter sign.
#include "report/listenbilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "listensatz/zavrender.h"
#include "platform/modulereset.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

// One picture written into a list file beside a table whose heads are the given symbols, as the
// list tables write them; the picture's labels and the table's heads as the renderer lays them
// out.
struct Gelesen {
    std::vector<zavrender::Box> bild;  // the drawing's labels
    std::vector<std::string> koepfe;   // the table's head texts
    std::vector<std::string> schaden;
    std::string datei;
};

class ListenBild : public talp::test::FreshState {
protected:
    Gelesen lesen(const std::function<void(std::FILE*)>& bild, const std::vector<std::string>& koepfe) {
        Gelesen g;
        g.datei = dir.file("bild" + std::to_string(++n) + ".zav");
        std::FILE* l = std::fopen(g.datei.c_str(), "w");
        bild(l);
        ZavSchreibenF(l, "%s", "\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.0\n ");
        for (const std::string& k : koepfe) ZavSchreibenF(l, "╬r%s ", k.c_str());
        ZavSchreibenF(l, "%s", "\n    \n  1\n#END_OF_TEXT\n");
        std::fclose(l);
        const zavrender::Layout lay = zavrender::layoutOf(g.datei);
        g.schaden = lay.damage;
        // The table's head line: its pieces (a symbol and its index are laid out apart) joined
        // where one ends at the start of the next.
        double kopfY = -1, ende = -1;
        for (const zavrender::Box& b : lay.boxes) {
            if (b.kind == "drawing") g.bild.push_back(b);
            if (b.kind != "table") continue;
            if (kopfY < 0) kopfY = b.y0;
            if (std::abs(b.y0 - kopfY) > 0.1) continue;
            if (!g.koepfe.empty() && std::abs(b.x0 - ende) < 0.02)
                g.koepfe.back() += b.text;
            else
                g.koepfe.push_back(b.text);
            ende = b.x1;
        }
        return g;
    }

    static bool hatLabel(const Gelesen& g, const std::string& text) {
        return std::any_of(g.bild.begin(), g.bild.end(), [&](const zavrender::Box& b) { return b.text == text; });
    }

    // Every table head stands as a label in the picture; the labels are legible (at least
    // 0.14 cm high at 100 %, a digit of the list's small print; a lone x, y or z 0.1 cm), lie inside the picture's room
    // and do not overlap each other.
    static void pruefen(const Gelesen& g, double breite, double hoehe) {
        EXPECT_TRUE(g.schaden.empty());
        ASSERT_FALSE(g.bild.empty());
        for (const std::string& k : g.koepfe)
            if (k.find_first_not_of(' ') != std::string::npos) {
                EXPECT_TRUE(hatLabel(g, k)) << "head " << k;
            }
        double x0 = 1e9, y0 = 1e9;
        for (const zavrender::Box& b : g.bild) {
            x0 = std::min(x0, b.x0);
            y0 = std::min(y0, b.y0);
        }
        for (std::size_t i = 0; i < g.bild.size(); ++i) {
            const zavrender::Box& a = g.bild[i];
            EXPECT_GE(a.y1 - a.y0, std::string("xyz").find(a.text) != std::string::npos ? 0.1 : 0.14) << a.text;
            for (std::size_t j = i + 1; j < g.bild.size(); ++j) {
                const zavrender::Box& b = g.bild[j];
                const bool deckt = a.x0 < b.x1 - 0.02 && b.x0 < a.x1 - 0.02 && a.y0 < b.y1 - 0.02 && b.y0 < a.y1 - 0.02;
                EXPECT_FALSE(deckt) << a.text << " covers " << b.text;
            }
        }
        // The labels' extent fits the room (measured from the leftmost and topmost label).
        for (const zavrender::Box& b : g.bild) {
            EXPECT_LE(b.x1 - x0, breite + 0.1) << b.text;
            EXPECT_LE(b.y1 - y0, hoehe + 0.1) << b.text;
        }
    }

    TempDir dir;
    int n = 0;
};

// The corner values of the soil-pressure table (σ₁ … σ₅) and of the settlement table (s₁ … s₅)
// are named in the picture beside them; corner 1 is the corner at the origin of x and y.
TEST_F(ListenBild, TheCornerPlanNamesTheCornersOfItsTable) {
    const std::vector<std::string> sigma = {"╠╬\\1", "╠╬\\2", "╠╬\\3", "╠╬\\4", "╠╬\\5"};
    const Gelesen g = lesen([](std::FILE* l) { ZavBildEckpunkte(l, 2.5, 2.5, "╠"); }, sigma);
    ASSERT_EQ(g.koepfe.size(), 5u);
    pruefen(g, 2.5, 2.5);
    EXPECT_TRUE(hatLabel(g, "x"));
    EXPECT_TRUE(hatLabel(g, "y"));
    // Corner 1 at the origin: left and low; 2 right of it, 3 above 2, 4 above 1; 5 between.
    auto mitte = [&](const std::string& t, double& x, double& y) {
        for (const zavrender::Box& b : g.bild)
            if (b.text == t) {
                x = (b.x0 + b.x1) / 2;
                y = (b.y0 + b.y1) / 2;  // page y grows downwards
                return true;
            }
        return false;
    };
    double x[5], y[5];
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(mitte(g.koepfe[static_cast<std::size_t>(i)], x[i], y[i])) << i;
    EXPECT_LT(x[0], x[1]);
    EXPECT_GT(y[0], y[3]);
    EXPECT_NEAR(x[1], x[2], 0.05);
    EXPECT_NEAR(x[0], x[3], 0.05);
    EXPECT_GT(y[1], y[2]);
    EXPECT_GT(x[4], x[0]);
    EXPECT_LT(x[4], x[1]);
    EXPECT_LT(y[4], y[0]);
    EXPECT_GT(y[4], y[3]);

    const Gelesen s =
        lesen([](std::FILE* l) { ZavBildEckpunkte(l, 2.5, 2.5, "s"); }, {"s╬\\1", "s╬\\2", "s╬\\3", "s╬\\4", "s╬\\5"});
    pruefen(s, 2.5, 2.5);
}

// The load pictures name the components the load tables list: the column's N, H and M in x and
// y with the lever h, the wall's n, h and m per metre with h.
TEST_F(ListenBild, TheLoadPicturesNameTheComponentsOfTheLoadTable) {
    const std::vector<std::string> stuetze = {"N╬\\St", "H╬\\x,St", "H╬\\y,St", "M╬\\x,St", "M╬\\y,St", "h"};
    for (LastBildArt art : {LastBildArt::Stuetze, LastBildArt::Koecher}) {
        const Gelesen g = lesen([art](std::FILE* l) { ZavBildLastRichtung(l, 3.0, 5.0, art); }, stuetze);
        ASSERT_EQ(g.koepfe.size(), 6u);
        pruefen(g, 3.0, 5.0);
        for (const char* a : {"x", "y", "z"}) EXPECT_TRUE(hatLabel(g, a)) << a;
    }
    const Gelesen w = lesen([](std::FILE* l) { ZavBildLastRichtung(l, 3.0, 5.0, LastBildArt::Wand); },
                            {"n╬\\W", "h╬\\W", "m╬\\W", "h"});
    ASSERT_EQ(w.koepfe.size(), 4u);
    pruefen(w, 3.0, 5.0);
    EXPECT_FALSE(hatLabel(w, "NSt"));
    // A footing held horizontally lists no horizontal forces and no lever, a stiffened one no
    // moments: the picture shows what the table lists.
    const Gelesen fest =
        lesen([](std::FILE* l) { ZavBildLastRichtung(l, 3.0, 5.0, LastBildArt::Stuetze, false, true); },
              {"N╬\\St", "M╬\\x,St", "M╬\\y,St"});
    pruefen(fest, 3.0, 5.0);
    for (const char* t : {"Hx,St", "Hy,St", "h"}) EXPECT_FALSE(hatLabel(fest, t)) << t;
    const Gelesen steif =
        lesen([](std::FILE* l) { ZavBildLastRichtung(l, 3.0, 5.0, LastBildArt::Stuetze, true, false); },
              {"N╬\\St", "H╬\\x,St", "H╬\\y,St", "h"});
    pruefen(steif, 3.0, 5.0);
    for (const char* t : {"Mx,St", "My,St"}) EXPECT_FALSE(hatLabel(steif, t)) << t;
}

// The stirrup rows: the row numbers i and the distances l_w of the table, and the legs of its
// head.
TEST_F(ListenBild, TheStirrupPictureNamesTheRowsAndDistances) {
    const Gelesen g = lesen([](std::FILE* l) { ZavBildBuegelreihen(l, 2.5, 2.5, 2); }, {"1", "2"});
    pruefen(g, 2.5, 2.5);
    bool lw1 = false, lw2 = false;
    for (const zavrender::Box& b : g.bild) {
        lw1 |= b.text == "lw,1";
        lw2 |= b.text == "lw,2";
    }
    EXPECT_TRUE(lw1 && lw2);
    EXPECT_TRUE(hatLabel(g, "2-schnittig"));
}

// The diameter sign is drawn where the symbol file of an installation stood: a closed circle
// with a stroke through it, of the size asked for on paper.
TEST_F(ListenBild, TheDiameterSignIsACircleWithAStroke) {
    talp::test::MemoryFile f;
    ZavGrafikAnfang(f.f(), 0, 0, 10, 10, 0.5, 0.5, 0, nullptr);
    ZavDurchmesserZeichen(4.0, 4.0, 0.3);
    const std::string s = f.text();
    int linien = 0;
    double xmin = 1e9, xmax = -1e9;
    for (std::size_t p = s.find("\n 1 "); p != std::string::npos; p = s.find("\n 1 ", p + 1)) {
        ++linien;
        double a, b, c, d;
        ASSERT_EQ(std::sscanf(s.c_str() + p, " 1 %lf %lf %lf %lf", &a, &b, &c, &d), 4);
        xmin = std::min({xmin, a, c});
        xmax = std::max({xmax, a, c});
    }
    EXPECT_EQ(linien, 17);
    // 0.7 × 0.3 cm across on paper: 0.21 cm, at 0.5 cm per unit around x = 4 (2 cm).
    EXPECT_NEAR(xmax - xmin, 0.21, 0.01);
    EXPECT_NEAR((xmax + xmin) / 2, 2.0, 0.01);
}

}  // namespace
