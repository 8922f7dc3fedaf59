// Tests of the list renderer: text, PDF and PNG output of every block, layout rules checked on the
// golden lists, page heads and breaks, damaged and fuzzed lists, and printing the PDF beside a list.
#include "listensatz/zavrender.h"

#include <cairo.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "listensatz/zavseiten_test.h"
#include "platform/cp850.h"
#include "platform/cp850utf8.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::writeFile;

// UTF-8 text written in the source (the other literals are code page 850).
#define U8(s) std::string(reinterpret_cast<const char*>(u8##s))

std::string quelle(const std::string& rel) { return (talp::test::sourceDir() / rel).string(); }

// Brightness 0..255 of a pixel of a PNG page.
// The page image is decoded once per file version: the checks below read thousands of pixels.
int hell(const std::string& png, double xCm, double yCm, double dpi = 100) {
    struct Bild {
        std::string pfad;
        std::filesystem::file_time_type zeit{};
        std::uintmax_t groesse = 0;
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s{nullptr, &cairo_surface_destroy};
    };
    static Bild bild;
    std::error_code ec;
    const auto zeit = std::filesystem::last_write_time(png, ec);
    const auto groesse = std::filesystem::file_size(png, ec);
    if (ec) return -1;
    if (!bild.s || bild.pfad != png || bild.zeit != zeit || bild.groesse != groesse) {
        bild.s.reset(cairo_image_surface_create_from_png(png.c_str()));
        bild.pfad = png;
        bild.zeit = zeit;
        bild.groesse = groesse;
        if (cairo_surface_status(bild.s.get()) != CAIRO_STATUS_SUCCESS) {
            bild.s.reset();
            return -1;
        }
        cairo_surface_flush(bild.s.get());
    }
    cairo_surface_t* s = bild.s.get();
    const int x = static_cast<int>(xCm / 2.54 * dpi), y = static_cast<int>(yCm / 2.54 * dpi);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s)) return -1;
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    uint32_t px = 0;
    std::memcpy(&px, d + y * stride + 4 * x, sizeof px);
    return static_cast<int>(((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF)) / 3;
}

// The darkest pixel of a small square around a point (lines are thin).
int dunkelstes(const std::string& png, double xCm, double yCm) {
    int m = 255;
    for (double dx = -0.06; dx <= 0.061; dx += 0.02)
        for (double dy = -0.06; dy <= 0.061; dy += 0.02) m = std::min(m, hell(png, xCm + dx, yCm + dy));
    return m;
}

// The darkest pixel of a 0.3 cm square with its top left corner at a point (hatch marks are
// spread over their tile).
int dunkelsterImQuadrat(const std::string& png, double xCm, double yCm) {
    int m = 255;
    for (double a = 0; a < 0.31; a += 0.02)
        for (double b = 0; b < 0.31; b += 0.02) m = std::min(m, hell(png, xCm + a, yCm + b));
    return m;
}

TEST(ListRenderer, TableAsAlignedText) {
    const std::string t = zavrender::textOf(quelle("report/testdata/tabelle_spalten.zav"));
    // The numbers of a column stand on one decimal point: x = 0.00, 1.25, 2.50 and the stresses
    // -12.5, 140.2 (140.25 rounded), 90.0 of the three rows.
    std::vector<size_t> punkteX, punkteS;
    for (const char* zeile : {"   1   0.00    -12.5", "   2   1.25    140.2", "   3   2.50     90.0"}) {
        const size_t p = t.find(zeile);
        ASSERT_NE(p, std::string::npos) << zeile << "\n" << t;
        const size_t anfang = t.rfind('\n', p) + 1;
        punkteX.push_back(t.find('.', p) - anfang);
        punkteS.push_back(t.find('.', t.find('.', p) + 1) - anfang);
    }
    EXPECT_EQ(punkteX, std::vector<size_t>(3, punkteX[0]));
    EXPECT_EQ(punkteS, std::vector<size_t>(3, punkteS[0]));
    EXPECT_TRUE(talp::test::matchesGolden(t, "listensatz/testdata/tabelle_spalten.txt"));
}

TEST(ListRenderer, HeadingsParagraphsAndLegendAsText) {
    for (const char* name : {"ueberschriften", "legende_literatur", "absatz_wechsel"}) {
        std::vector<std::string> schaden;
        const std::string t = zavrender::textOf(quelle(std::string("report/testdata/") + name + ".zav"), &schaden);
        EXPECT_TRUE(schaden.empty()) << name << ": " << (schaden.empty() ? "" : schaden[0]);
        EXPECT_TRUE(talp::test::matchesGolden(t, std::string("listensatz/testdata/") + name + ".txt"));
    }
}

TEST(ListRenderer, PdfWithOutline) {
    talp::test::TempDir dir;
    const std::string pdf = dir.file("ueberschriften.pdf");
    const zavrender::Result r = zavrender::toPdf(quelle("report/testdata/ueberschriften.zav"), pdf);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.pages, 1);
    const std::string bytes = readFile(pdf);
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_NE(bytes.find("/Outlines"), std::string::npos);
    EXPECT_EQ(zavrender::pdfPathFor("/a/b/BAUTEIL.ZAV"), "/a/b/BAUTEIL.pdf");
}

// A drawing of 10 x 5 cm with a line along its lower edge and a table with two columns.
const char* kZeichnung =
    "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n"
    " 1  0.000000 0.000000 10.000000 0.000000\n"
    " 24  2.000000 4.000000 3.000000 3.000000\n"
    " -1\n";

TEST(ListRenderer, PngPagesAreDeterministicAndShowTheDrawing) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("z.zav");
    writeFile(liste, kZeichnung);
    const zavrender::Result a = zavrender::toPng(liste, dir.file("a"));
    const zavrender::Result b = zavrender::toPng(liste, dir.file("b"));
    ASSERT_TRUE(a.ok && b.ok);
    ASSERT_EQ(a.files.size(), 1u);
    EXPECT_EQ(readFile(a.files[0]), readFile(b.files[0]));
    // The block stands at the left margin (2 cm) below the page head (text from 2.3 cm, the block
    // 0.05 cm lower): the line along y = 0 lies 5 cm below the block's top edge, the filled square
    // 1 to 2 cm below it.
    const double oben = 2.3 + 0.05;
    EXPECT_LT(dunkelstes(a.files[0], 2.0 + 5.0, oben + 5.0), 160);
    EXPECT_LT(hell(a.files[0], 2.0 + 2.5, oben + 1.5), 200);
    EXPECT_GT(hell(a.files[0], 2.0 + 7.0, oben + 2.5), 250);
}

// A fill in colour mode without a fill colour of its own takes the pen's colour (the marked
// element and the anchors of a mesh); the mesh's label height record sets the size of its labels.
TEST(ListRenderer, FillsTakeThePenColourAndMeshLabelsTheirHeight) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("f.zav");
    writeFile(liste,
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n"
              " 1  0.000000 0.000000 10.000000 0.000000\n"
              "50 0 200 0\n"
              " 24  2.000000 4.000000 3.000000 3.000000\n"
              " 12 0.150000\n"
              " 10 7.000000 2.000000 7.000000 2.000000 210 \xAE"
              "47\xAF\n"
              " -1\n");
    const zavrender::Result r = zavrender::toPng(liste, dir.file("f"));
    ASSERT_TRUE(r.ok) << r.error;
    const double oben = 2.3 + 0.05;
    EXPECT_LT(hell(r.files[0], 2.0 + 2.5, oben + 1.5), 100);  // green, not the grey of a plain fill
    const zavrender::Layout l = zavrender::layoutOf(liste);
    bool gefunden = false;
    for (const zavrender::Box& b : l.boxes)
        if (b.kind == "drawing" && b.text.find("47") != std::string::npos) {
            gefunden = true;
            EXPECT_LT(b.y1 - b.y0, 0.22) << "label " << b.y1 - b.y0 << " cm high";
        }
    EXPECT_TRUE(gefunden);
}

TEST(ListRenderer, TableRulesWhereTheyBelong) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("t.zav");
    writeFile(liste,
              "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n  ╬rNr ╬rWert\n    ╬r   ╬rkN\n"
              "    1    1.50\n    2    2.50\n#END_OF_TEXT\n");
    const zavrender::Result r = zavrender::toPng(liste, dir.file("t"));
    ASSERT_TRUE(r.ok);
    // The rule under the two head lines spans the table; a blank page area stays white.
    EXPECT_LT(dunkelstes(r.files[0], 2.6, 2.3 + 2 * 0.351 + 0.03), 160);
    EXPECT_GT(hell(r.files[0], 15.0, 10.0), 250);
}

// A head text as long as its column, or longer, is set a little inside the rules: it never
// touches the rule before or after it.
TEST(ListRenderer, HeadTextsKeepOffTheRules) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("t.zav");
    writeFile(liste,
              "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n 4.000000 12.000000 20.000000\n"
              "  ╬rNr ╬rGenau acht ╬rViel zu lang ╬rEnde\n"
              "    ╬r   ╬rkN         ╬rkN         ╬rkN\n"
              "   1      1.50    2.50      3.50\n#END_OF_TEXT\n");
    const zavrender::Layout l = zavrender::layoutOf(liste, {});
    ASSERT_EQ(l.rules.size(), 1u);
    const std::vector<double>& x = l.rules[0].x;
    ASSERT_EQ(x.size(), 3u);
    const double zelle = (x[1] - x[0]) / 8.0;
    int gesehen = 0;
    for (const zavrender::Box& b : l.boxes) {
        if (b.kind != "table" || (b.text.find("acht") == std::string::npos && b.text.find("lang") == std::string::npos))
            continue;
        ++gesehen;
        for (double r : x) EXPECT_TRUE(b.x1 < r - 0.1 * zelle || b.x0 > r + 0.1 * zelle) << b.text << " at " << r;
    }
    EXPECT_GE(gesehen, 2);
}

// A head text longer than its column ("Bemessungssit.", 14 characters, over a first column of
// 11) widens the column: it is set in the letters of the table, a cell each, and the rule after
// it stands clear of it; the rows keep their cells.
TEST(ListRenderer, AHeadLongerThanItsColumnWidensTheColumn) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("t.zav");
    writeFile(liste,
              "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 3\n 11.000000 18.000000 25.000000\n"
              " ╬rBemessungssit.  ╬rgM     ╬rgc     ╬rgm   \n"
              "   ständig     1.10   1.50   1.20\n#END_OF_TEXT\n");
    const zavrender::Layout l = zavrender::layoutOf(liste, {});
    ASSERT_EQ(l.rules.size(), 1u);
    const std::vector<double>& x = l.rules[0].x;
    ASSERT_EQ(x.size(), 3u);
    const zavrender::Box *kopf = nullptr, *wert = nullptr, *zweiter = nullptr;
    for (const zavrender::Box& b : l.boxes) {
        if (b.kind != "table") continue;
        if (b.text == "Bemessungssit.") kopf = &b;
        if (b.text == "1.10") wert = &b;
        if (b.text == "1.50") zweiter = &b;
    }
    ASSERT_TRUE(kopf && wert && zweiter);
    const double zelle = (wert->x1 - wert->x0) / 4.0;  // a cell of the rows
    EXPECT_NEAR(kopf->x1 - kopf->x0, 14 * zelle, 0.02 * zelle);
    EXPECT_NEAR(zweiter->x1 - zweiter->x0, 4 * zelle, 0.02 * zelle);
    EXPECT_LT(kopf->x1, x[0] - 0.1 * zelle);
    EXPECT_GT(wert->x0, x[0] + 0.1 * zelle);
}

// The check boxes of an options drawing: a ticked box (Okay_Box) and an empty one (Empty_Box),
// each beside its label.
TEST(ListRenderer, CheckBoxesAreDrawnTickedOrEmpty) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("t.zav");
    writeFile(liste,
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n -1\n 0 16.3 2.600000 0\n 7 4\n"
              "34 0.600000 1.400000 Okay_Box\n2 1.200000 1.300000 \xAEMindestbewehrung\xAF\n"
              "34 0.600000 2.400000 Empty_Box\n2 1.200000 2.300000 \xAEOhne\xAF\n0\n");
    const zavrender::Layout l = zavrender::layoutOf(liste, {});
    EXPECT_TRUE(l.damage.empty());
    const zavrender::Box* an = nullptr;
    const zavrender::Box* aus = nullptr;
    for (const zavrender::Box& b : l.boxes) {
        if (b.text == "[x]") an = &b;
        if (b.text == "[ ]") aus = &b;
    }
    ASSERT_TRUE(an && aus);
    EXPECT_NEAR(an->x1 - an->x0, an->y1 - an->y0, 1e-9);  // square
    EXPECT_GT(an->x1 - an->x0, 0.2);
    EXPECT_GT(aus->y0, an->y1);  // the second option below the first
    const zavrender::Result r = zavrender::toPng(liste, dir.file("t"), 200);
    ASSERT_TRUE(r.ok);
    const double mitte = (an->x0 + an->x1) / 2;
    // The tick crosses the ticked box's lower middle; the empty box is white inside, framed.
    EXPECT_LT(hell(r.files[0], mitte - 0.02, an->y0 + 0.7 * (an->y1 - an->y0), 200), 150);
    EXPECT_GT(hell(r.files[0], mitte, (aus->y0 + aus->y1) / 2, 200), 240);
    EXPECT_LT(hell(r.files[0], aus->x0 + 0.003, (aus->y0 + aus->y1) / 2, 200), 150);
}

// A lowered run of column group headings keeps each heading on the columns the writer counted
// it on: nothing of "aus Belastung" is drawn before the rule its column begins at.
TEST(ListRenderer, LoweredGroupHeadingsStayOnTheirColumns) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("t.zav");
    writeFile(liste,
              "#SHOWTABLE\n 0 0 0\n 2 1 -1 -1 2\n 2.5 16.5\n"
              " ╬b╬\\Nr  Rundschnitt   aus Belastung╬r\n"
              "  i    l╬\\w╬r     u╬\\╬r     v╬\\Ed╬r    erf A╬\\sw╬r\n"
              "  1   15.0   2.54  0.5403    27.86\n#END_OF_TEXT\n");
    const zavrender::Layout l = zavrender::layoutOf(liste, {});
    ASSERT_EQ(l.rules.size(), 1u);
    ASSERT_EQ(l.rules[0].x.size(), 2u);
    const double zelle = (l.rules[0].x[1] - l.rules[0].x[0]) / 14.0, rechts = l.rules[0].x[1];
    const zavrender::Box* aus = nullptr;
    for (const zavrender::Box& b : l.boxes)
        if (b.text == "aus") aus = &b;
    ASSERT_TRUE(aus);
    const zavrender::Result r = zavrender::toPng(liste, dir.file("t"), 150);
    ASSERT_TRUE(r.ok);
    const double y = aus->y1 - 0.08;  // through the lowered letters
    int tinte = 255;
    for (double x = rechts - 3 * zelle; x < rechts - 0.2 * zelle; x += 0.03)
        tinte = std::min(tinte, hell(r.files[0], x, y, 150));
    EXPECT_GT(tinte, 200) << "ink before the rule of the heading's column";
    int danach = 255;
    for (double x = rechts + 1.5 * zelle; x < rechts + 4.5 * zelle; x += 0.03)
        danach = std::min(danach, hell(r.files[0], x, y, 150));
    EXPECT_LT(danach, 120);
}

TEST(ListRenderer, IncludedListsAreFollowedButNeverInALoop) {
    talp::test::TempDir dir;
    writeFile(dir.file("a.zav"), "#INCLUDE\n" + dir.file("b.zav") + "\n#INCLUDE\n" + dir.file("fehlt.zav") + "\n");
    writeFile(dir.file("b.zav"),
              "#SHOWTABLE\n 0 0 0\n0 0 -1 -1\n aus b\n#END_OF_TEXT\n#INCLUDE\n" + dir.file("a.zav") + "\n");
    std::vector<std::string> schaden;
    const std::string t = zavrender::textOf(dir.file("a.zav"), &schaden);
    EXPECT_NE(t.find("aus b"), std::string::npos);
    ASSERT_EQ(schaden.size(), 2u);
    EXPECT_NE(schaden[0].find("bindet sich selbst ein"), std::string::npos);
    EXPECT_NE(schaden[1].find("nicht gefunden"), std::string::npos);
    EXPECT_NE(t.find("[Listenfehler: Eingebundene Liste nicht gefunden"), std::string::npos);
}

TEST(ListRenderer, DamagedListsAreMarkedNotFatal) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("d.zav");
    writeFile(liste, "#UNBEKANNT\n\n#SHOWPARA\n0x0\n7\n-1\n Text ohne Ende\n");
    std::vector<std::string> schaden;
    const std::string t = zavrender::textOf(liste, &schaden);
    EXPECT_NE(t.find("Text ohne Ende"), std::string::npos);
    ASSERT_EQ(schaden.size(), 2u);
    EXPECT_NE(schaden[0].find("#UNBEKANNT"), std::string::npos);
    EXPECT_TRUE(zavrender::toPng(liste, dir.file("d")).ok);
}

// Mutated golden lists (bytes changed, lines dropped or doubled, files cut short) are rendered
// without a crash.
TEST(ListRenderer, FuzzedListsNeverCrash) {
    talp::test::TempDir dir;
    std::mt19937 rng(20261215);
    const char* namen[] = {"tabelle_spalten", "ueberschriften",    "grafik_symbole", "grafik_kreise",
                           "absatz_wechsel",  "tabelle_gew_summe", "listen_rahmen"};
    int n = 0;
    for (const char* name : namen) {
        const std::string original = readFile(quelle(std::string("report/testdata/") + name + ".zav"));
        ASSERT_FALSE(original.empty()) << name;
        for (int k = 0; k < 25; ++k, ++n) {
            std::string m = original;
            const int aenderungen = 1 + static_cast<int>(rng() % 8);
            for (int a = 0; a < aenderungen && !m.empty(); ++a) {
                const size_t p = rng() % m.size();
                switch (rng() % 4) {
                case 0:
                    m[p] = static_cast<char>(rng() % 256);
                    break;
                case 1:
                    m.erase(p, std::min<size_t>(m.size() - p, rng() % 40));
                    break;
                case 2:
                    m.insert(p, m.substr(p, std::min<size_t>(m.size() - p, rng() % 60)));
                    break;
                default:
                    m.resize(p);
                    break;
                }
            }
            const std::string liste = dir.file("f" + std::to_string(n) + ".zav");
            writeFile(liste, m);
            zavrender::textOf(liste);
            EXPECT_TRUE(zavrender::toPng(liste, dir.file("f" + std::to_string(n)), 30).ok);
        }
    }
}

// ---- the lists of the tree, walked as a whole ----

// Every list kept in the source tree (the build folders left out).
std::vector<std::string> alleListen() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const fs::path wurzel = talp::test::sourceDir();
    for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.rfind("build", 0) == 0 || name[0] == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        std::string ext = it->path().extension().string();
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (it->is_regular_file() && ext == ".zav") out.push_back(fs::relative(it->path(), wurzel).string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

const std::map<std::string, zavrender::Layout>& alleLayouts() {
    static const std::map<std::string, zavrender::Layout> l = [] {
        std::map<std::string, zavrender::Layout> m;
        zavrender::Options o;
        o.component = "BAUTEIL";
        o.date = "15.12.2026";
        for (const std::string& liste : alleListen()) m[liste] = zavrender::layoutOf(quelle(liste), o);
        return m;
    }();
    return l;
}

// Byte images of writer calls that are pieces of a list, not whole lists, with the notes they
// get on purpose.
const std::map<std::string, std::vector<std::string>> kStueckeVonListen = {
    // two opened lists joined by a separator line
    {"report/testdata/liste_oeffnen.zav", {U8("Zeile außerhalb eines Blocks: ----")}},
    // in-line drawings written on their own, outside a text block
    {"report/testdata/symbole_inline.zav",
     {U8("Zeile außerhalb eines Blocks: ╬{╬L 0 0.000000 2.000000 0.000000 1.000000 }  ╬{╬L 0 -1 -1 0")}},
};

TEST(GoldenLists, EveryDirectiveAndRecordIsRendered) {
    ASSERT_GT(alleLayouts().size(), 90u);
    for (const auto& [liste, layout] : alleLayouts()) {
        const auto soll = kStueckeVonListen.find(liste);
        const std::vector<std::string> erwartet =
            soll == kStueckeVonListen.end() ? std::vector<std::string>{} : soll->second;
        EXPECT_EQ(layout.damage, erwartet) << liste;
        EXPECT_GE(layout.pages, 1) << liste;
    }
}

TEST(GoldenLists, EveryTableCellLiesInsideItsColumn) {
    int geprueft = 0;
    for (const auto& [liste, layout] : alleLayouts()) {
        for (const zavrender::TableRules& r : layout.rules)
            for (const zavrender::Box& b : layout.boxes) {
                if (b.kind != "table" || b.block != r.block || b.page != r.page || b.y1 < r.top || b.y0 > r.bottom)
                    continue;
                ++geprueft;
                for (double x : r.x)
                    EXPECT_FALSE(b.x0 + 1e-6 < x && x < b.x1 - 1e-6)
                        << liste << ": \"" << b.text << "\" (Seite " << b.page << ") crosses the rule at " << x;
            }
    }
    EXPECT_GT(geprueft, 1000);
}

TEST(GoldenLists, NothingIsSetPastTheMargins) {
    for (const auto& [liste, layout] : alleLayouts())
        for (const zavrender::Box& b : layout.boxes) {
            EXPECT_GE(b.x0, layout.left - 0.01) << liste << ": \"" << b.text << "\" (" << b.kind << ")";
            EXPECT_LE(b.x1, layout.right + 0.01) << liste << ": \"" << b.text << "\" (" << b.kind << ")";
            if (b.kind == "head" || b.kind == "foot") continue;
            EXPECT_GE(b.y0, layout.top - 0.6) << liste << ": \"" << b.text << "\" (" << b.kind << ")";
            EXPECT_LE(b.y1, layout.bottom + 0.2) << liste << ": \"" << b.text << "\" (" << b.kind << ")";
        }
}

// Texts of a page stand apart: no two runs of text, table or caption cover each other (the
// writers move up after their blocks and set blocks side by side).
TEST(GoldenLists, NoTextIsSetOverAnother) {
    for (const auto& [liste, layout] : alleLayouts()) {
        std::vector<const zavrender::Box*> texte;
        for (const zavrender::Box& b : layout.boxes)
            if ((b.kind == "text" || b.kind == "table" || b.kind == "caption") &&
                b.text.find_first_not_of(" ") != std::string::npos)
                texte.push_back(&b);
        int gemeldet = 0;
        for (size_t i = 0; i < texte.size() && gemeldet < 3; ++i)
            for (size_t k = i + 1; k < texte.size() && gemeldet < 3; ++k) {
                const zavrender::Box& a = *texte[i];
                const zavrender::Box& b = *texte[k];
                if (a.page != b.page) continue;
                const double breit = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                const double hoch = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                if (breit > 0.05 && hoch > 0.06) {
                    ADD_FAILURE() << liste << " (Seite " << a.page << "): \"" << a.text << "\" over \"" << b.text
                                  << "\"";
                    ++gemeldet;
                }
            }
    }
}

// Lists of the drawing writers' own tests that set a label across a line on purpose, each with
// where: their drawings' findings are left out of the check below. Tables, texts and captions of
// these lists are checked all the same, and so is every other list of the tree (the lists of the
// examples are checked as a whole where they are calculated).
const std::map<std::string, const char*> kBeschriftungenAufLinien = {
    {"report/testdata/grafik_mass.zav", "a dimension of the writer's test is set across a line"},
    {"report/testdata/zeichnen_symbole.zav",
     "the diameter sign is drawn into the leading blanks of its bar text, on purpose"},
    {"report/testdata/zeichnen_pfeile.zav",
     "the load band's text stands on its blank box over the arrows, the two-headed arrow leaves 0.0625 cm a "
     "character for its text and the arc arrow's label stands at its arrow, as the drawing library places them"},
};

// No text run is crossed by a line: neither a table's rule nor a line of a drawing (its edges of
// filled areas included) runs through a text, and a table's column rules keep off the cells
// beside them (underlines and the rules of the page head and foot are not checked).
TEST(GoldenLists, NoTextIsCrossedByALine) {
    size_t linien = 0;
    for (const auto& [liste, layout] : alleLayouts()) {
        linien += layout.lines.size();
        const bool offen = kBeschriftungenAufLinien.count(liste) > 0;
        for (const std::string& f : talp::test::linesThroughTexts(layout, 100)) {
            const bool zeichnung = f.find("(drawing) crossed by a drawing") != std::string::npos ||
                                   f.find("(drawing) crossed by a outline") != std::string::npos;
            if (offen && zeichnung) continue;
            ADD_FAILURE() << liste << ", " << f;
        }
    }
    EXPECT_GT(linien, 1000u);
    // The lists left out above still have such findings (a list that no longer has any leaves the
    // table).
    for (const auto& [liste, grund] : kBeschriftungenAufLinien) {
        const auto l = alleLayouts().find(liste);
        ASSERT_NE(l, alleLayouts().end()) << liste;
        EXPECT_FALSE(talp::test::linesThroughTexts(l->second, 1).empty()) << liste << ": " << grund;
    }
}

// The rule under a table's head keeps off the first row: as much room from the rule to its
// capitals as between two rows.
TEST(GoldenLists, HeadRulesKeepTheRowClearanceAboveTheFirstRow) {
    size_t regeln = 0;
    for (const auto& [liste, layout] : alleLayouts()) {
        for (const zavrender::Line& r : layout.lines) regeln += r.kind == "rule" && r.y0 == r.y1;
        for (const std::string& f : talp::test::kopfRegelnAufZeilen(layout, 10)) ADD_FAILURE() << liste << ", " << f;
    }
    EXPECT_GT(regeln, 100u);
}

// No heading stands alone at the foot of a page, no verdict or legend alone at the top of one.
TEST(GoldenLists, NoHeadingVerdictOrLegendIsLeftAloneAtAPageEdge) {
    size_t rollen = 0;
    for (const auto& [liste, layout] : alleLayouts()) {
        for (const zavrender::Box& b : layout.boxes) rollen += !b.role.empty();
        for (const std::string& f : talp::test::alleinAmSeitenrand(layout, 10)) ADD_FAILURE() << liste << ", " << f;
    }
    EXPECT_GT(rollen, 100u);
}

// Lists of the drawing writers' own tests that set texts at one point on purpose (their
// alignments side by side).
const std::map<std::string, const char*> kTexteAufEinemPunkt = {
    {"report/testdata/grafik_texte.zav", "the alignments of texts at one point"},
};

// Every text of a drawing reads from the left or from below, whatever direction its list wrote
// it in; the texts of a drawing stand apart.
TEST(GoldenLists, DrawingTextsReadUpwardAndStandApart) {
    size_t texte = 0;
    for (const auto& [liste, layout] : alleLayouts()) {
        for (const zavrender::Box& b : layout.boxes) texte += b.kind == "drawing";
        for (const std::string& f : talp::test::abwaertsLesendeTexte(layout, 10)) ADD_FAILURE() << liste << ", " << f;
        if (kTexteAufEinemPunkt.count(liste)) continue;
        for (const std::string& f : talp::test::zeichnungsTexteUebereinander(layout, 10))
            ADD_FAILURE() << liste << ", " << f;
    }
    EXPECT_GT(texte, 500u);
}

// A drawing text written to read downward or upside down is turned half round in its place:
// it reads upward or from the left and covers the same spot of the drawing.
TEST(ListRenderer, DrawingTextsAreTurnedToReadFromBelowOrFromTheLeft) {
    talp::test::TempDir dir;
    struct Fall {
        double geschrieben, gelesen;
    };
    const Fall faelle[] = {{0, 0}, {90, 90}, {-90, 90}, {270, 90}, {180, 0}, {135, -45}, {-135, 45}, {45, 45}};
    std::map<double, zavrender::Box> ohne;  // the box of each text written reading upward or right
    for (int runde = 0; runde < 2; ++runde)
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.geschrieben);
            const std::string liste = dir.file("w.zav");
            char rec[160];
            std::snprintf(rec, sizeof rec,
                          " 14 %f 0\n 10 2.0 2.0 2.0 2.0 210 \xAE"
                          "1.10\xAF\n",
                          f.geschrieben);
            writeFile(liste, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4 0 4\n" + std::string(rec) + " -1\n");
            const zavrender::Layout l = zavrender::layoutOf(liste);
            const zavrender::Box* b = nullptr;
            for (const zavrender::Box& x : l.boxes)
                if (x.kind == "drawing") b = &x;
            ASSERT_NE(b, nullptr);
            EXPECT_NEAR(b->angle, f.gelesen, 1e-6);
            if (runde == 0 && f.geschrieben == f.gelesen) ohne[f.gelesen] = *b;
            if (runde == 1 && ohne.count(f.gelesen)) {
                // centred on its point either way: the same box
                EXPECT_NEAR(b->x0, ohne[f.gelesen].x0, 0.02);
                EXPECT_NEAR(b->y0, ohne[f.gelesen].y0, 0.02);
                EXPECT_NEAR(b->x1, ohne[f.gelesen].x1, 0.02);
                EXPECT_NEAR(b->y1, ohne[f.gelesen].y1, 0.02);
            }
        }
}

// No number a list shows is a negative zero ("-0.00"): a value that rounds to zero is zero.
TEST(GoldenLists, NoNumberShowsANegativeZero) {
    auto negativeNull = [](const std::string& t) {
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != '-' || (i > 0 && (std::isalnum(static_cast<unsigned char>(t[i - 1])) || t[i - 1] == '.')))
                continue;
            size_t k = i + 1;
            bool ziffer = false, nurNull = true;
            for (; k < t.size() && (std::isdigit(static_cast<unsigned char>(t[k])) || t[k] == '.'); ++k) {
                ziffer = ziffer || std::isdigit(static_cast<unsigned char>(t[k]));
                nurNull = nurNull && (t[k] == '0' || t[k] == '.');
            }
            if (ziffer && nurNull && std::isdigit(static_cast<unsigned char>(t[i + 1])) &&
                (k == t.size() || (t[k] != 'e' && t[k] != 'E')))
                return true;
        }
        return false;
    };
    for (const auto& [liste, layout] : alleLayouts())
        for (const zavrender::Box& b : layout.boxes)
            EXPECT_FALSE(negativeNull(b.text)) << liste << " (Seite " << b.page << "): \"" << b.text << "\"";
}

// ---- signs, page head and text output ----

bool gueltigesUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (!n || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

std::string absatz(const std::string& zeile) {
    return "\n#SHOWPARA\n0x0\n7\n-1\n " + zeile + "\n#END_OF_TEXT\n0x0\n-1\n";
}

// Adds numbered paragraphs to `anfang` (written to `liste` each time) until the first page's last
// text stands less than `rest` mm above the page's bottom, so that what follows must break.
void fuelleBisZumSeitenende(const std::string& liste, std::string& anfang, double rest) {
    for (int k = 0; k < 200; ++k) {
        anfang += absatz("Zeile " + std::to_string(k));
        writeFile(liste, anfang);
        const zavrender::Layout l = zavrender::layoutOf(liste);
        double unten = 0;
        for (const zavrender::Box& b : l.boxes)
            if (b.kind == "text") unten = std::max(unten, b.y1);
        if (l.pages == 1 && unten > l.bottom - rest) return;
    }
}

bool hatBox(const zavrender::Layout& l, const std::string& teil, const std::string& art, int seite = 0) {
    for (const zavrender::Box& b : l.boxes)
        if (b.kind == art && (seite == 0 || b.page == seite) && b.text.find(teil) != std::string::npos) return true;
    return false;
}

// A list includes its side lists by their file name beside it; lists written with the side
// list's whole path (where the component stood when it was calculated) find it beside them as
// well, so that a component's lists can be moved or copied together. Without its side list a
// list is not rendered at all: pages would be missing without a word.
TEST(ListRenderer, AMovedListFindsItsSideListsBesideIt) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("kopie/POS1.ZAV");
    writeFile(liste, absatz("Hauptliste") + "#INCLUDE\n/alter/ort/POS1_grd.zav\n#INCLUDE\nPOS1_stl.zav\n");
    writeFile(dir.file("kopie/POS1_grd.zav"), absatz("Grundbaunachweise"));
    writeFile(dir.file("kopie/POS1_stl.zav"), absatz("Stützenfuß"));
    std::vector<std::string> schaden;
    const std::string t = zavrender::textOf(liste, &schaden);
    EXPECT_TRUE(schaden.empty()) << schaden.front();
    EXPECT_NE(t.find("Grundbaunachweise"), std::string::npos);
    EXPECT_NE(t.find(U8("Stützenfuß")), std::string::npos);
    EXPECT_TRUE(zavrender::toPdf(liste, dir.file("kopie/POS1.pdf")).ok);

    std::filesystem::remove(dir.file("kopie/POS1_grd.zav"));
    std::filesystem::remove(dir.file("kopie/POS1.pdf"));
    for (const auto& r :
         {zavrender::toPdf(liste, dir.file("kopie/POS1.pdf")), zavrender::toPng(liste, dir.file("kopie/s"), 20),
          zavrender::toText(liste, dir.file("kopie/POS1.txt"))}) {
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("POS1_grd.zav"), std::string::npos) << r.error;
        EXPECT_TRUE(r.files.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("kopie/POS1.pdf")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("kopie/s-1.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("kopie/POS1.txt")));
}

// A list whose bytes are at hand reads as its file does: every list of the tree gives the same
// text and the same notes, side lists are found beside the path it is given (the bytes are not
// written there), and a line too long is cut and noted alike.
TEST(ListRenderer, AListInMemoryReadsAsItsFileDoes) {
    int listen = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(talp::test::sourceDir());
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && it.depth() == 0 && (name.rfind("build", 0) == 0 || name == ".git")) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string p = it->path().string();
        if (it->path().extension() != ".zav" || it->path().parent_path().filename() != "testdata") continue;
        std::vector<std::string> ausDatei, ausSpeicher;
        const std::string erwartet = zavrender::textOf(p, &ausDatei);
        EXPECT_EQ(zavrender::textOfBytes(talp::test::readFile(p), p, &ausSpeicher), erwartet) << p;
        EXPECT_EQ(ausSpeicher, ausDatei) << p;
        ++listen;
    }
    EXPECT_GT(listen, 20);

    talp::test::TempDir dir;
    const std::string haupt = absatz("Hauptliste") + "#INCLUDE\nPOS1_grd.zav\n";
    writeFile(dir.file("POS1_grd.zav"), absatz("Grundbaunachweise"));
    std::vector<std::string> schaden;
    const std::string t = zavrender::textOfBytes(haupt, dir.file("POS1.ZAV"), &schaden);
    EXPECT_TRUE(schaden.empty());
    EXPECT_NE(t.find("Grundbaunachweise"), std::string::npos) << t;
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS1.ZAV")));

    const std::string lang = absatz(std::string((1 << 20) + 10, 'x')) + absatz("danach");
    writeFile(dir.file("lang.zav"), lang);
    std::vector<std::string> ausDatei, ausSpeicher;
    const std::string erwartet = zavrender::textOf(dir.file("lang.zav"), &ausDatei);
    EXPECT_EQ(zavrender::textOfBytes(lang, dir.file("lang.zav"), &ausSpeicher), erwartet);
    EXPECT_EQ(ausSpeicher, ausDatei);
    ASSERT_FALSE(ausDatei.empty());
    EXPECT_NE(ausDatei.front().find("Zu lange Zeile"), std::string::npos) << ausDatei.front();
}

// A writer that sets values and heads up to its columns' boundaries ("-" right in the last cell
// before the rule, a head word right after it): the rules stand clear of them, as if a blank
// stood between, and the cells stay in their columns. The layout records every rule and line it
// draws: a line of a drawing through its label is found.
TEST(ListRenderer, ColumnRulesKeepOffTextSetUpToThem) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("t.zav");
    writeFile(liste,
              "#SHOWTABLE\n 0 0 0\n 2 1 -1 -1 2\n 4.000000 12.000000 20.000000\n"
              "   Nr        Einheit Zusatz\n"
              "  LK Wert    kN      -\n"
              "    1       -       -       -\n"
              "   12 1234.56    7.50    8.25\n"
              "#END_OF_TEXT\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n"
              " 13 0.300000\n"
              " 2 1.000000 2.000000 \xAE"
              "Beschriftung\xAF\n"
              " 1  0.500000 2.050000 6.000000 2.050000\n"
              " -1\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    ASSERT_EQ(l.rules.size(), 1u);
    ASSERT_EQ(l.rules[0].x.size(), 3u);
    int zellen = 0;
    for (const zavrender::Box& b : l.boxes) {
        if (b.kind != "table") continue;
        ++zellen;
        for (double x : l.rules[0].x) {
            EXPECT_FALSE(b.x0 - 0.06 < x && x < b.x1 + 0.06) << "\"" << b.text << "\" at the rule " << x;
        }
    }
    EXPECT_GE(zellen, 12);
    // The only finding is the drawing's line through its label.
    const std::vector<std::string> funde = talp::test::linesThroughTexts(l, 10);
    ASSERT_EQ(funde.size(), 1u);
    EXPECT_NE(funde[0].find("\"Beschriftung\" (drawing) crossed by a drawing line"), std::string::npos) << funde[0];
}

// A table that runs over pages repeats its head lines at the top of every page it goes on on,
// with the rule under them; the rows keep their order.
TEST(ListRenderer, ALongTableRepeatsItsHeadOnEveryPage) {
    talp::test::TempDir dir;
    std::string t = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 8.0\n  \xCErLastfall \xCErWert\n  \xCEr-        \xCErkN\n";
    for (int i = 1; i <= 150; ++i) {
        char z[64];
        std::snprintf(z, sizeof z, "  %8d %8.2f\n", i, i * 1.5);
        t += z;
    }
    t += "#END_OF_TEXT\n";
    const std::string liste = dir.file("lang.zav");
    writeFile(liste, t);
    const zavrender::Layout l = zavrender::layoutOf(liste);
    ASSERT_GE(l.pages, 3);
    for (int seite = 1; seite <= l.pages; ++seite) {
        double kopfY = -1, ersteZeile = 1e9;
        for (const zavrender::Box& b : l.boxes) {
            if (b.page != seite || b.kind != "table") continue;
            if (b.text.find("Lastfall") != std::string::npos)
                kopfY = b.y0;
            else if (b.text.find_first_of("0123456789") != std::string::npos)
                ersteZeile = std::min(ersteZeile, b.y0);
        }
        ASSERT_GE(kopfY, 0) << "page " << seite << " without the head";
        EXPECT_LT(kopfY, ersteZeile) << "page " << seite;
        EXPECT_LT(kopfY, l.top + 0.5) << "page " << seite;
    }
    // Every row once, in its order.
    const std::string text = zavrender::textOf(liste);
    size_t p = 0;
    for (int i = 1; i <= 150; ++i) {
        char z[32];
        std::snprintf(z, sizeof z, "%8.2f", i * 1.5);
        p = text.find(z, p);
        ASSERT_NE(p, std::string::npos) << i;
    }
}

// A verdict and the legend after it close their table: wherever the table ends on its page,
// they stand on the page of its last row; a heading keeps its table's head and first rows.
TEST(ListRenderer, VerdictsAndHeadingsStayWithTheirTables) {
    talp::test::TempDir dir;
    auto tabelle = [](int n) {
        std::string t = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 8.0\n  \xCErLastfall \xCErWert\n  \xCEr-        \xCErkN\n";
        for (int i = 1; i <= n; ++i) {
            char z[64];
            std::snprintf(z, sizeof z, "  %8d %8.2f\n", i, i * 1.5);
            t += z;
        }
        return t + "#END_OF_TEXT\n@@ZAV YPOS 1 -0.4\n";
    };
    const std::string urteil = absatz(
        "\xCE\\max\xCEr = 0.39 < 1.0  \xCE"
        "b\x88 Grundbruchwiderstand ausreichend");
    const std::string legende = "#SHOWTABLE\n 0 0 3\n Legende 1\n Legende 2\n Legende 3\n0 0 -1 -1\n#END_OF_TEXT\n";
    const std::string kopf =
        "\n#SHOWPARA\n0x40\n4\n0x0 1\n1 1.14\n-1\n \xCEH"
        "4.8.\xCEtBruchlast\xCEr\n#END_OF_TEXT\n0x0\n-1\n";
    int umbrochen = 0, gesehen = 0;
    for (int n = 50; n <= 110; n += 3) {
        // A table of n rows closed by its verdict and legend; then, after n text lines, a
        // heading, a bold lead-in line and a table.
        std::string fuelle;
        for (int i = 0; i < n; ++i) fuelle += absatz("Zeile " + std::to_string(i));
        const std::string liste = dir.file("u" + std::to_string(n) + ".zav");
        writeFile(liste, tabelle(n) + urteil + legende + "#NEWPAGE\n" + fuelle + kopf +
                             absatz("\xCE"
                                    "bSchnittgr\x94\xE1"
                                    "en") +
                             tabelle(12));
        const zavrender::Layout l = zavrender::layoutOf(liste);
        for (const std::string& f : talp::test::alleinAmSeitenrand(l, 10)) ADD_FAILURE() << n << " rows: " << f;
        int tabelleBis = 0, urteilAuf = 0, kopfAuf = 0;
        for (const zavrender::Box& b : l.boxes) {
            if (b.element == 0) tabelleBis = std::max(tabelleBis, b.page);
            if (b.role == "verdict") urteilAuf = b.page;
            if (b.role == "heading" && b.text == "4.8.") kopfAuf = b.page;
        }
        ++gesehen;
        EXPECT_EQ(urteilAuf, tabelleBis) << n;
        EXPECT_GT(kopfAuf, 0) << n;
        umbrochen += tabelleBis > 1;
    }
    EXPECT_GT(umbrochen, 5);
    EXPECT_EQ(gesehen, 21);
}

// A row of a combination with many raised multiplication dots: the text after each dot closes
// up to it as after the first one, so that no blank seems to stand after the last dot.
TEST(ListRenderer, RaisedDotsCloseUpAlikeHoweverManyStandInARow) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("p.zav");
    writeFile(liste,
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  1.35\xCE/.\xCErLf1+1.5\xCE/.\xCErLf2+0.5\xCE/.\xCEr"
              "1.5\xCE/.\xCErLf3+0.6\xCE/.\xCEr1.5\xCE/.\xCErLf4          \n#END_OF_TEXT\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    std::vector<const zavrender::Box*> b;
    for (const zavrender::Box& x : l.boxes)
        if (x.kind == "table") b.push_back(&x);
    std::sort(b.begin(), b.end(), [](auto* p, auto* q) { return p->x0 < q->x0; });
    std::vector<double> luecken;
    for (size_t k = 0; k + 1 < b.size(); ++k)
        if (b[k]->text == ".") luecken.push_back(b[k + 1]->x0 - b[k]->x1);
    ASSERT_EQ(luecken.size(), 6u);
    for (double g : luecken) EXPECT_NEAR(g, luecken.front(), 0.005);
}

// An underlined value in a padded cell is underlined under its digits only, and the underline
// keeps clear of the capitals of the row below.
TEST(ListRenderer, AnUnderlineRulesTheValueItselfClearOfTheNextRow) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("u.zav");
    writeFile(liste, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 1\n 6.0\n  16 \xCEu   0.39\xCEr\n  17    0.19\n#END_OF_TEXT\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    const zavrender::Box *wert = nullptr, *unten = nullptr;
    for (const zavrender::Box& b : l.boxes) {
        if (b.text == "0.39") wert = &b;
        if (b.text == "0.19") unten = &b;
    }
    ASSERT_TRUE(wert && unten);
    int linien = 0;
    for (const zavrender::Line& u : l.lines) {
        if (u.kind != "underline") continue;
        ++linien;
        EXPECT_NEAR(u.x0, wert->x0, 0.005);
        EXPECT_NEAR(u.x1, wert->x1, 0.005);
        EXPECT_GT(u.y0, talp::test::zellenschrift(*wert).grundlinie);
        // Half the clearance between the rows stays between the line and the next capitals.
        const double zwischen = talp::test::zellenschrift(*unten).versal - talp::test::zellenschrift(*wert).unterlaenge;
        EXPECT_GT(talp::test::zellenschrift(*unten).versal - u.y0, zwischen / 2) << zwischen;
    }
    EXPECT_EQ(linien, 1);
}

// A legend goes with the end of its table: wherever the table ends on its page, the legend
// after it stands on the page of the table's last row, never alone on the next page.
TEST(ListRenderer, ALegendStaysWithTheEndOfItsTable) {
    talp::test::TempDir dir;
    int umbrochen = 0;
    for (int n = 50; n <= 110; n += 2) {
        std::string t = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 8.0\n  \xCErLastfall \xCErWert\n  \xCEr-        \xCErkN\n";
        for (int i = 1; i <= n; ++i) {
            char z[64];
            std::snprintf(z, sizeof z, "  %8d %8.2f\n", i, i * 1.5);
            t += z;
        }
        t += "#END_OF_TEXT\n@@ZAV YPOS 1 -0.4\n#SHOWTABLE\n 0 0 4\n Legende 1\n Legende 2\n Legende 3\n Legende "
             "4\n0 0 -1 -1\n#END_OF_TEXT\n";
        const std::string liste = dir.file("l" + std::to_string(n) + ".zav");
        writeFile(liste, t);
        const zavrender::Layout l = zavrender::layoutOf(liste);
        char letzte[32];
        std::snprintf(letzte, sizeof letzte, "%.2f", n * 1.5);
        int seiteZeile = 0, seiteLegende = 0;
        for (const zavrender::Box& b : l.boxes) {
            if (b.kind == "table" && b.text.find(letzte) != std::string::npos) seiteZeile = b.page;
            if (b.kind == "caption" && b.text.find("Legende") != std::string::npos && !seiteLegende)
                seiteLegende = b.page;
        }
        ASSERT_GT(seiteZeile, 0) << n;
        EXPECT_EQ(seiteLegende, seiteZeile) << n << " rows";
        umbrochen += seiteZeile > 1;
    }
    EXPECT_GT(umbrochen, 0);
}

// A verdict ("⇒ ...") and a comparison ("≥", "≤") stay with the lines they conclude, and a
// lead-in line with what it leads into, however long the lead-in: wherever the page breaks
// near them, the two stand on one page. The list font writes "⇒" as 0x88, "≥" as 0xF2 and "≤"
// as 0xF3.
TEST(ListRenderer, VerdictsComparisonsAndLeadInsStayWithTheirLines) {
    talp::test::TempDir dir;
    std::string tabelle =
        "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 8.0\n  \xCErLastfall \xCErWert\n  \xCEr-        \xCErkN\n";
    for (int i = 1; i <= 8; ++i) tabelle += "  " + std::to_string(i) + "          " + std::to_string(i) + ".50\n";
    tabelle += "#END_OF_TEXT\n@@ZAV YPOS 1 -0.4\n";
    struct Fall {
        const char* name;
        std::string bloecke;  // the case's blocks after the filler lines
        const char* vorn;     // a text of the first block of the pair
        const char* hinten;   // a text of the second
    } faelle[] = {
        {"verdict after a table",
         tabelle + absatz("\xCE"
                          "b\x88 zul\x84ssige Setzung und Schiefstellung eingehalten"),
         "8.50", "Schiefstellung"},
        {"verdict after a text",
         absatz("Nachweis der Gleitsicherheit nach DIN 1054") + absatz("\xCE"
                                                                       "b\x88 Der Nachweis entf\x84llt."),
         "DIN", "entf"},
        {"comparison with \xF2 after a table", tabelle + absatz("vorh a 5 mm \xF2 erf a 4 mm"), "8.50", "vorh"},
        {"comparison with \xF3 after a text", absatz("Schubspannung im Schnitt") + absatz("vorh v 0.3 \xF3 zul v 0.5"),
         "Schubspannung", "zul"},
        {"short lead-in",
         absatz("\xCE"
                "bSchnittgr\x94\xE1"
                "en") +
             tabelle,
         "Schnittgr", "Lastfall"},
        {"long lead-in",
         absatz("\xCE"
                "bMindestbemessungsmoment zur Sicherstellung eines duktilen Bauteilverhaltens") +
             absatz("Das Moment wird nach Gleichung (1) bestimmt.") + absatz("Dann folgt der Nachweis."),
         "duktilen", "Gleichung"},
        {"lead-in with an index",
         absatz("\xCE"
                "bKritischer Rundschnitt im Abstand a\xCE\\crit,red\xCEr") +
             absatz("Der Rundschnitt liegt im Abstand a von der St\x81tze.") + absatz("Dann folgt der Nachweis."),
         "Kritischer", "liegt"},
    };
    for (const Fall& f : faelle) {
        int umbrochen = 0;
        for (int n = 40; n <= 70; ++n) {
            std::string fuelle;
            for (int i = 0; i < n; ++i) fuelle += absatz("Zeile " + std::to_string(i));
            const std::string liste = dir.file("f.zav");
            writeFile(liste, fuelle + f.bloecke + absatz("Schluss"));
            const zavrender::Layout l = zavrender::layoutOf(liste);
            int vorn = 0, hinten = 0, fuelleBis = 0;
            for (const zavrender::Box& b : l.boxes) {
                if (b.text.find(f.vorn) != std::string::npos) vorn = b.page;
                if (!hinten && b.text.find(f.hinten) != std::string::npos) hinten = b.page;
                if (b.text.find("Zeile") != std::string::npos) fuelleBis = b.page;
            }
            ASSERT_GT(vorn, 0) << f.name;
            EXPECT_EQ(vorn, hinten) << f.name << " after " << n << " lines";
            for (const std::string& a : talp::test::alleinAmSeitenrand(l, 10))
                ADD_FAILURE() << f.name << " after " << n << " lines: " << a;
            umbrochen += hinten > fuelleBis;
        }
        EXPECT_GT(umbrochen, 0) << f.name << ": no page break fell into the case";
    }
}

// A heading with its short text is no heading alone when the room the writer reserves for the
// next section sends that section to the next page: the first section stays where it fits.
TEST(ListRenderer, AHeadingWithItsShortTextStaysWhenTheNextSectionMovesOn) {
    talp::test::TempDir dir;
    int getrennt = 0;
    for (int n = 50; n <= 64; ++n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += absatz("Zeile " + std::to_string(i));
        t += "\n#SHOWPARA\n0x0\n4\n-1\n 4.10. Nachweis der Gleitsicherheit\n#END_OF_TEXT\n0x0\n-1\n";
        t += absatz("Es sind keine Horizontallasten vorhanden.");
        t += "@@ZAV RESERVE 6\n";
        t += "\n#SHOWPARA\n0x0\n4\n-1\n 5. Standsicherheit\n#END_OF_TEXT\n0x0\n-1\n";
        t += absatz("Danach");
        const std::string liste = dir.file("r.zav");
        writeFile(liste, t);
        const zavrender::Layout l = zavrender::layoutOf(liste);
        int kopf = 0, text = 0, naechster = 0, fuelleBis = 0;
        for (const zavrender::Box& b : l.boxes) {
            if (b.text.find("Gleitsicherheit") != std::string::npos) kopf = b.page;
            if (b.text.find("Horizontallasten") != std::string::npos) text = b.page;
            if (b.text.find("Standsicherheit") != std::string::npos) naechster = b.page;
            if (b.text.find("Zeile") != std::string::npos) fuelleBis = b.page;
        }
        EXPECT_EQ(kopf, text) << n;
        getrennt += kopf == fuelleBis && naechster > kopf;
    }
    EXPECT_GT(getrennt, 0);
}

// The room a writer reserves before a drawing does not send the drawing on where it fits below
// the text before it: the drawing (3 cm high) stays on that page whenever 5 cm are left there
// (its heading and the drawing), though the writer reserved 7 cm.
TEST(ListRenderer, ADrawingThatFitsIsNotSentOnByTheRoomReservedForIt) {
    talp::test::TempDir dir;
    int knapp = 0;
    for (int n = 44; n <= 56; ++n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += absatz("Zeile " + std::to_string(i));
        t += "\n#SHOWPARA\n0x0\n4\n-1\n 4.3.1. Ma\xE1gebendes Lastkollektiv\n#END_OF_TEXT\n0x0\n-1\n";
        t += "@@ZAV RESERVE 7\n@@ZAV YPOS 1 -0.7\n";
        t += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 3\n 1  0.000000 0.000000 10.000000 3.000000\n"
             " 2 1.000000 2.000000 0 0 \xAESchnitt\xAF\n -1\n";
        t += absatz("Danach");
        const std::string liste = dir.file("b.zav");
        writeFile(liste, t);
        const zavrender::Layout l = zavrender::layoutOf(liste);
        int fuelleSeite = 0, bildSeite = 0;
        double fuelleBis = 0;
        for (const zavrender::Box& b : l.boxes)
            if (b.text.find("Zeile") != std::string::npos) {
                fuelleSeite = b.page;
                fuelleBis = b.y1;
            }
        for (const zavrender::Line& li : l.lines)
            if (li.kind == "drawing" && !bildSeite) bildSeite = li.page;
        ASSERT_GT(bildSeite, 0) << n;
        const double frei = l.bottom - fuelleBis;
        if (frei >= 5.0) {
            EXPECT_EQ(bildSeite, fuelleSeite) << n << " lines, " << frei << " cm left";
        }
        knapp += frei >= 5.0 && frei < 7.5;
        for (const std::string& a : talp::test::alleinAmSeitenrand(l, 10)) ADD_FAILURE() << n << " lines: " << a;
    }
    EXPECT_GT(knapp, 0);
}

// A table carried over a page break takes at least two of its rows along, and leaves at least
// two behind; a table of three rows goes whole.
TEST(ListRenderer, ATableCarriedOverAPageBreakTakesTwoRowsAlong) {
    talp::test::TempDir dir;
    for (int zeilen : {3, 4, 7}) {
        int umbrochen = 0;
        for (int n = 50; n <= 66; ++n) {
            std::string t;
            for (int i = 0; i < n; ++i) t += absatz("Zeile " + std::to_string(i));
            t += "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 8.0\n  \xCErLastfall \xCErWert\n  \xCEr-        \xCErkN\n";
            for (int i = 1; i <= zeilen; ++i)
                t += "  " + std::to_string(i) + "          " + std::to_string(i) + ".25\n";
            t += "#END_OF_TEXT\n";
            const std::string liste = dir.file("t.zav");
            writeFile(liste, t);
            const zavrender::Layout l = zavrender::layoutOf(liste);
            std::map<int, int> proSeite;
            for (const zavrender::Box& b : l.boxes)
                if (b.kind == "table" && b.text.find(".25") != std::string::npos) ++proSeite[b.page];
            if (proSeite.size() > 1) ++umbrochen;
            for (const auto& [seite, anzahl] : proSeite)
                EXPECT_GE(anzahl, std::min(zeilen, proSeite.size() > 1 ? 2 : zeilen))
                    << zeilen << " rows after " << n << " lines, page " << seite;
            if (zeilen <= 3) {
                EXPECT_EQ(proSeite.size(), 1u) << n;
            }
        }
        if (zeilen > 3) {
            EXPECT_GT(umbrochen, 0) << zeilen;
        }
    }
}

// A heading goes to the page of the table its lead-in leads into, lines of the lead-in and all:
// the lines of a lead-in are paragraphs of their own ("s_1 = Σ(...)" and "tan α = ..." over the
// settlements' table), and two of them no longer leave the heading with them at the foot of a
// page whose table went on to the next.
TEST(ListRenderer, AHeadingAndItsLeadInLinesGoToThePageOfTheirTable) {
    talp::test::TempDir dir;
    auto notiz = [](const std::string& zeile) {
        return "\n#SHOWPARA\n0x0\n3\n-1\n " + zeile + "\n#END_OF_TEXT\n0x0\n-1\n";
    };
    for (int n = 40; n <= 62; ++n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += absatz("Zeile " + std::to_string(i));
        t += "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH5.4.3.\xCEtResultierende Setzungen\xCEr\n#END_OF_TEXT\n0x0\n-1\n";
        t += notiz("s1 = Summe der Anteile") + notiz("tan a = 2 s/b");
        t += "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 8.0\n  \xCErLK     \xCErs\n  \xCEr-       \xCErcm\n";
        for (int i = 1; i <= 8; ++i) t += "  " + std::to_string(i) + "       0." + std::to_string(i) + "\n";
        t += "#END_OF_TEXT\n" +
             absatz(
                 "\xCE"
                 "b\x88 zul\x84ssige Setzung eingehalten") +
             "#SHOWTABLE\n 0 0 3\n s - Setzung\n b - Breite\n a - Winkel\n0 0 -1 -1\n#END_OF_TEXT\n";
        const std::string liste = dir.file("t.zav");
        writeFile(liste, t);
        const zavrender::Layout l = zavrender::layoutOf(liste);
        int kopf = 0, zeile = 0, tabelle = 0;
        for (const zavrender::Box& b : l.boxes) {
            if (b.text.find("Resultierende") != std::string::npos) kopf = b.page;
            if (b.text == "s/b") zeile = b.page;
            if (b.kind == "table" && b.text.find("0.1") != std::string::npos && !tabelle) tabelle = b.page;
        }
        EXPECT_EQ(kopf, tabelle) << n << " lines before";
        EXPECT_EQ(zeile, tabelle) << n << " lines before";
    }
}

// A heading whose lead-in lines lead into its first sub-section goes to the page of that
// sub-section: "5.4. Setzungen" with its three lines is not left at the foot of a page whose
// "5.4.1." went on to the next with its lines and table.
TEST(ListRenderer, AHeadingAndItsLeadInGoWithTheirFirstSubSection) {
    talp::test::TempDir dir;
    auto notiz = [](const std::string& zeile) {
        return "\n#SHOWPARA\n0x0\n3\n-1\n " + zeile + "\n#END_OF_TEXT\n0x0\n-1\n";
    };
    int umbrochen = 0;
    for (int n = 40; n <= 62; ++n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += absatz("Zeile " + std::to_string(i));
        t += "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH5.4.\xCEtSetzungen\xCEr\n#END_OF_TEXT\n0x0\n-1\n";
        t += notiz("Ermittlung der Setzung") + notiz("Zulaessige Setzung 5.0 cm") + notiz("Zulaessige Neigung 0.5");
        t += "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH5.4.1.\xCEtSohlspannung und Grenztiefe\xCEr\n#END_OF_TEXT\n0x0\n-1\n";
        t += notiz("Mittlere Sohlspannung") + notiz("Grenztiefe");
        t += "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 8.0\n  \xCErLK     \xCErs\n  \xCEr-       \xCErcm\n";
        for (int i = 1; i <= 8; ++i) t += "  " + std::to_string(i) + "       0." + std::to_string(i) + "\n";
        t += "#END_OF_TEXT\n";
        const std::string liste = dir.file("u.zav");
        writeFile(liste, t);
        const zavrender::Layout l = zavrender::layoutOf(liste);
        int kopf = 0, vorspann = 0, unter = 0, tabelle = 0, fuelle = 0;
        for (const zavrender::Box& b : l.boxes) {
            if (b.text.find("Setzungen") != std::string::npos) kopf = b.page;
            if (b.text.find("Neigung") != std::string::npos) vorspann = b.page;
            if (b.text.find("Grenztiefe") != std::string::npos && !unter) unter = b.page;
            if (b.kind == "table" && b.text.find("0.1") != std::string::npos && !tabelle) tabelle = b.page;
            if (b.text.find("Zeile") != std::string::npos) fuelle = b.page;
        }
        EXPECT_EQ(kopf, unter) << n << " lines before";
        EXPECT_EQ(vorspann, unter) << n << " lines before";
        EXPECT_EQ(unter, tabelle) << n << " lines before";
        umbrochen += tabelle > fuelle;
        for (const std::string& a : talp::test::alleinAmSeitenrand(l, 10)) ADD_FAILURE() << n << " lines: " << a;
    }
    EXPECT_GT(umbrochen, 0);
}

// The lowest point of the blocks set side by side belongs to its page: after a page break the
// move below them (YPOS mode 4) starts at the top of the new page.
TEST(ListRenderer, TheBottomOfSideBySideBlocksIsThatOfItsPage) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("s.zav");
    std::string text;
    for (int i = 0; i < 40; ++i) text += absatz("Zeile " + std::to_string(i));
    writeFile(liste, text + "#NEWPAGE\n@@ZAV YPOS 4 0\n" + absatz("Oben auf Seite zwei"));
    const zavrender::Layout l = zavrender::layoutOf(liste);
    bool gefunden = false;
    for (const zavrender::Box& b : l.boxes)
        if (b.text.find("Oben") != std::string::npos) {
            gefunden = true;
            EXPECT_LT(b.y0, l.top + 1.0) << "page " << b.page;
        }
    EXPECT_TRUE(gefunden);
}

TEST(ListRenderer, ADamagedLineHidesNothingAfterIt) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("d.zav");
    // A stray line with code-page bytes (and bytes that are no text at all) between two paragraphs.
    writeFile(liste, absatz("Erster Absatz") +
                         "Stra\xE1"
                         "e \x81"
                         "ber \xFF\xFE\x01 au\xE1"
                         "en\n" +
                         absatz("Zweiter Absatz"));
    const zavrender::Layout l = zavrender::layoutOf(liste);
    EXPECT_TRUE(hatBox(l, "Zweiter", "text"));
    EXPECT_TRUE(hatBox(l, "Seite 1 von 1", "foot"));
    ASSERT_EQ(l.damage.size(), 1u);
    EXPECT_TRUE(gueltigesUtf8(l.damage[0])) << l.damage[0];
    EXPECT_NE(l.damage[0].find(U8("außerhalb eines Blocks: Straße über")), std::string::npos) << l.damage[0];
    const std::string t = zavrender::textOf(liste);
    EXPECT_TRUE(gueltigesUtf8(t));
    EXPECT_NE(t.find("Zweiter Absatz"), std::string::npos);
    // The PNG page shows the footer line below the second paragraph.
    const zavrender::Result r = zavrender::toPng(liste, dir.file("d"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_LT(dunkelstes(r.files[0], 10.0, 28.25), 200);
}

// A list is read in blocks: lines that end in CR LF lose their CR, a line longer than the reader
// keeps (1 MiB) is cut and named as damage (its 2 MiB run over many blocks without a line end),
// and a last line without a line end is read all the same.
TEST(ListRenderer, LinesAreReadWholeAcrossBlocksAndAnOverlongLineIsCut) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("l.zav");
    auto crlf = [](std::string t) {
        std::string r;
        for (char c : t) r += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return r;
    };
    std::string zweiter = crlf(absatz("Zweiter Absatz"));
    zweiter.resize(zweiter.size() - 2);  // the file ends without a line end
    writeFile(liste, crlf(absatz("Erster Absatz")) + std::string(2u << 20, 'x') + "\n" + zweiter);
    std::vector<std::string> schaden;
    const std::string t = zavrender::textOf(liste, &schaden);
    EXPECT_NE(t.find("Erster Absatz"), std::string::npos);
    EXPECT_NE(t.find("Zweiter Absatz"), std::string::npos);
    EXPECT_EQ(t.find('\r'), std::string::npos);
    bool gekuerzt = false;
    for (const std::string& s : schaden) gekuerzt = gekuerzt || s.find("Zu lange Zeile") != std::string::npos;
    EXPECT_TRUE(gekuerzt);
}

TEST(ListRenderer, PageHeadAndFootOnEveryPage) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("k.zav");
    writeFile(liste, "#CONTENTS\n POS. 12a: Einzelfundament\n" + absatz("Seite eins") + "#NEWPAGE\n" +
                         absatz("Seite zwei") + "#CONTENTS\n POS. 13: Streifen\n" + absatz("dritte Position"));
    zavrender::Options o;
    o.component = "BT01";
    o.date = "01.02.2026";
    const zavrender::Layout l = zavrender::layoutOf(liste, o);
    ASSERT_EQ(l.pages, 2);
    EXPECT_TRUE(hatBox(l, "POS. 12a: Einzelfundament", "head", 1));
    EXPECT_TRUE(hatBox(l, "POS. 12a: Einzelfundament", "head", 2));
    EXPECT_TRUE(hatBox(l, "BT01", "head", 2));
    EXPECT_TRUE(hatBox(l, "01.02.2026", "head", 1));
    EXPECT_TRUE(hatBox(l, "Seite 1 von 2", "foot", 1));
    EXPECT_TRUE(hatBox(l, "Seite 2 von 2", "foot", 2));
    // The PDF's outline lists the positions.
    const std::string pdf = dir.file("k.pdf");
    ASSERT_TRUE(zavrender::toPdf(liste, pdf, o).ok);
    const std::string bytes = readFile(pdf);
    EXPECT_NE(bytes.find("/Outlines"), std::string::npos);
    EXPECT_NE(bytes.find("POS. 12a: Einzelfundament"), std::string::npos);
    EXPECT_NE(bytes.find("POS. 13: Streifen"), std::string::npos);
}

// The page head names the position, the component and the date once each: the component's
// name only where the position the list names does not show it already, in the position's place
// where the list names none. The PDF's title is the head's position and name.
TEST(ListRenderer, ThePageHeadNamesPositionComponentAndDateOnceEach) {
    struct Fall {
        const char* eintrag;  // the list's contents entry (none: nullptr)
        const char* bauteil;
        const char* links;
        const char* rechts;
        const char* titel;
    };
    const Fall faelle[] = {
        {" POS1", "POS1", "POS1", "16.12.2026", "POS1"},
        {nullptr, "POS1", "POS1", "16.12.2026", "POS1"},
        {" POS. 3: Halle", "POS3", "POS. 3: Halle", "POS3   16.12.2026", "POS. 3: Halle POS3"},
        {" POS. 3: Halle POS3", "POS3", "POS. 3: Halle POS3", "16.12.2026", "POS. 3: Halle POS3"},
        {" POS12", "POS1", "POS12", "POS1   16.12.2026", "POS12 POS1"},
        {" Fundamentbemessung", "", "Fundamentbemessung", "16.12.2026", "Fundamentbemessung"},
    };
    talp::test::TempDir dir;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.links);
        const std::string liste = dir.file("k.zav");
        writeFile(liste, (f.eintrag ? "#CONTENTS\n" + std::string(f.eintrag) + "\n" : std::string()) + absatz("Text"));
        zavrender::Options o;
        o.component = f.bauteil;
        o.date = "16.12.2026";
        const zavrender::Layout l = zavrender::layoutOf(liste, o);
        std::vector<std::string> kopf;
        for (const zavrender::Box& b : l.boxes)
            if (b.kind == "head") kopf.push_back(b.text);
        EXPECT_EQ(kopf, (std::vector<std::string>{f.links, f.rechts}));
        const std::string pdf = dir.file("k.pdf");
        ASSERT_TRUE(zavrender::toPdf(liste, pdf, o).ok);
        EXPECT_NE(readFile(pdf).find("/Title (" + std::string(f.titel) + ")"), std::string::npos);
    }
}

// A position text too long for the head's line (a long component name, a position's title of 50
// characters with its number) keeps clear of the component's name and the date at the right: it
// takes more lines, upwards from the head's line, and is shown whole; a word longer than the room
// is broken between its characters.
TEST(ListRenderer, ALongPositionInThePageHeadKeepsClearOfNameAndDate) {
    const std::string ohneLuecke(150, 'X');
    const std::string faelle[] = {
        " POS. 123456: Einzelfundament unter der Innenst\x81tze Achse B/12 im Treppenhaus Nord des Neubaus",
        " " + ohneLuecke,
    };
    talp::test::TempDir dir;
    for (const std::string& eintrag : faelle) {
        SCOPED_TRACE(eintrag);
        const std::string liste = dir.file("k.zav");
        writeFile(liste, "#CONTENTS\n" + eintrag + "\n" + absatz("Text"));
        zavrender::Options o;
        o.component = "Verwaltungsbau-3";
        o.date = "16.12.2026";
        const zavrender::Layout l = zavrender::layoutOf(liste, o);
        std::vector<const zavrender::Box*> kopf;
        const zavrender::Box* datum = nullptr;
        for (const zavrender::Box& b : l.boxes)
            if (b.kind == "head" && b.page == 1) {
                if (b.text.find("16.12.2026") != std::string::npos)
                    datum = &b;
                else
                    kopf.push_back(&b);
            }
        ASSERT_NE(datum, nullptr);
        EXPECT_EQ(datum->text, "Verwaltungsbau-3   16.12.2026");
        std::string gezeigt;
        for (const zavrender::Box* b : kopf) {
            gezeigt += b->text;
            EXPECT_GE(b->x0, l.left - 0.01) << b->text;
            EXPECT_LE(b->x1, datum->x0 - 0.2) << "\"" << b->text << "\" runs into the date";
            EXPECT_GE(b->y0, 0.3) << b->text;
        }
        // The whole position, its words parted by the line breaks.
        std::string ohneBlanks, erwartet;
        for (char c : gezeigt)
            if (c != ' ') ohneBlanks += c;
        for (char c : cp850::toUtf8(eintrag))
            if (c != ' ') erwartet += c;
        EXPECT_EQ(ohneBlanks, erwartet);
    }
}

TEST(ListRenderer, TextOutputKeepsTheSigns) {
    struct Fall {
        const char* zeile;  // code page 850 with escapes
        std::string text;   // UTF-8
    };
    const Fall faelle[] = {
        {"0.6╬/.╬r0.16╬/.╬rf╬\\ctm╬r", U8("0.6·0.16·f_ctm")},
        {"A = 12.5 cm╬/2╬r, W = 3 m╬/3╬r", U8("A = 12.5 cm², W = 3 m³")},
        {"(1 + \xE0)╬/0.5╬r", U8("(1 + α)^0.5")},
        {"v╬\\Rd,ct╬r \xF3 v╬\\Rd,max╬r", U8("v_Rd,ct ≤ v_Rd,max")},
        {"5\x8C"
         "12, \xC0╬\\c╬r = 1.50, \xCC, \xDA",
         U8("5⌀12, γ_c = 1.50, σ, φ")},
        {"╬bFett╬r und ╬uunterstrichen╬r", U8("Fett und unterstrichen")},
        {"10╬/-3╬r", U8("10⁻³")},
        {"-\xEC bis \xEC", U8("-∞ bis ∞")},
        // a footnote written raised from its start is small print, its indices stay indices
        {"╬/1) Wegen vorh A╬\\sw╬r╬/ >> erf A╬\\sw╬r", U8("1) Wegen vorh A_sw >> erf A_sw")},
    };
    talp::test::TempDir dir;
    for (const Fall& f : faelle) {
        const std::string liste = dir.file("s.zav");
        writeFile(liste, absatz(f.zeile));
        EXPECT_EQ(zavrender::textOf(liste), std::string(f.text) + "\n") << f.text;
    }
}

// Indices and exponents in the texts of a drawing are set as in paragraphs: smaller, lowered or
// raised against the same letters set plain.
TEST(ListRenderer, DrawingTextsLowerIndicesAndRaiseExponents) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("g.zav");
    writeFile(liste,
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 13 0.3\n"
              " 2 1 1 \xAETh1\xAF\n 2 1 2 \xAET\xCE\\h1\xCEr\xAF\n"
              " 2 1 3 \xAEm2\xAF\n 2 1 4 \xAEm\xCE/2\xCEr\xAF\n 1 0 0 10 5\n -1\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    auto box = [&](const std::string& text, int nr) {
        int k = 0;
        for (const zavrender::Box& b : l.boxes)
            if (b.kind == "drawing" && b.text == text && k++ == nr) return b;
        ADD_FAILURE() << "no drawing text " << text;
        return zavrender::Box{};
    };
    const zavrender::Box th1 = box("Th1", 0), tIndex = box("Th1", 1);
    const zavrender::Box m2 = box("m2", 0), mHoch = box("m2", 1);
    // Against the same letters set plain, the line with the lowered index reaches further down
    // and the one with the raised exponent further up (so both are taller), and both are narrower.
    auto hoehe = [](const zavrender::Box& b) { return b.y1 - b.y0; };
    EXPECT_GT(hoehe(tIndex), hoehe(th1) + 0.02);
    EXPECT_LT(tIndex.x1 - tIndex.x0, th1.x1 - th1.x0 - 0.02);
    EXPECT_GT(hoehe(mHoch), hoehe(m2) + 0.02);
    EXPECT_LT(mHoch.x1 - mHoch.x0, m2.x1 - m2.x0);
}

// The node numbers of a section picture (texts marked as point labels) stand above and right of
// their nodes, off the line that carries the line's own number at its middle.
TEST(ListRenderer, NodeNumbersStandBesideTheirNodesOffTheLine) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("q.zav");
    writeFile(liste,
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n-2 2 -2 2\n 13 0.3\n 1 -1.5 0 1.5 0\n"
              " 9 0 0 0 0 210 \xAE"
              "7\xAF\n"
              " 9 -1.5 0 0 0 65746 \xAE"
              "1\xAF\n 9 1.5 0 0 0 65746 \xAE"
              "2\xAF\n-1\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    std::map<std::string, zavrender::Box> b;
    for (const zavrender::Box& x : l.boxes)
        if (x.kind == "drawing") b[x.text] = x;
    ASSERT_EQ(b.size(), 3u);
    const double linie = (b["7"].y0 + b["7"].y1) / 2;  // the line number is centred on its line
    for (const char* knoten : {"1", "2"}) {
        EXPECT_LT(b[knoten].y1, linie) << knoten;  // above the line
        EXPECT_TRUE(b[knoten].x1 < b["7"].x0 || b[knoten].x0 > b["7"].x1) << knoten;
    }
}

// A hatch repeats every 0.3 cm over the whole fill: every small square of a filled area holds
// marks of its pattern (soil hatches are dots and dashes, not a few specks).
TEST(ListRenderer, HatchesCoverTheirFillEvenly) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("h.zav");
    writeFile(liste, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 4\n 20 4\n 24 0 0 3 4\n 20 14\n 24 3.5 0 6.5 4\n -1\n");
    const zavrender::Result r = zavrender::toPng(liste, dir.file("h"));
    ASSERT_TRUE(r.ok && r.files.size() == 1u);
    const double oben = 2.3 + 0.05;  // the block's top edge (as in the drawing test above)
    for (double x0 : {0.0, 3.5})
        for (double dx = 0.5; dx < 2.6; dx += 0.6)
            for (double dy = 0.5; dy < 3.6; dy += 0.6)
                EXPECT_LT(dunkelsterImQuadrat(r.files[0], 2.0 + x0 + dx, oben + dy), 170)
                    << "x " << x0 + dx << " y " << dy;
}

// A section picture gives its size in its head (width times height in cm, times 1710) and its
// window in drawing units, its filled walls with the points on the next line; the tables that
// follow stand beside it (the position remembered before the picture, margins and position set
// by directives), and the text after them below it.
TEST(ListRenderer, SectionPictureAtItsSizeWithTheTablesBesideIt) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("q.zav");
    writeFile(liste,
              "#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 0\n Bild\n0 0 0\n69255\n"
              "100.0 0.0 200.0 0.0\n20 11\n18 4\n10.00 10.00  90.00 10.00  90.00 30.00\n10.00 30.00\n"
              " 9 50 20 50 20 210 \xAE"
              "7\xAF\n-1\n\n#SETMARGINS\n257 6.0 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 1.0\n"
              "#SHOWTABLE\n 0 1 0\n Knoten\n 1 1 -1 -1 1\n 5.4\n   Nr.      y\n    -      mm\n    1    10.0\n"
              "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n" +
                  absatz("Danach"));
    const zavrender::Layout l = zavrender::layoutOf(liste);
    EXPECT_TRUE(l.damage.empty()) << l.damage.front();
    std::map<std::string, zavrender::Box> b;
    for (const zavrender::Box& x : l.boxes) b[x.text] = x;
    ASSERT_TRUE(b.count("7") && b.count("Danach") && b.count("Bild"));
    const zavrender::Box& marke = b["7"];
    const double mx = (marke.x0 + marke.x1) / 2, my = (marke.y0 + marke.y1) / 2;
    // 4.5 cm wide, 9 cm high: the window's middle in y (the writer's order: high to low)
    EXPECT_NEAR(mx, l.left + 2.25, 0.1);
    EXPECT_GT(marke.y1 - marke.y0, 0.2);  // the label keeps its size on the page
    const zavrender::Box* tabelle = nullptr;
    for (const zavrender::Box& x : l.boxes)
        if (x.kind == "table" && x.text.find("10.0") != std::string::npos) tabelle = &x;
    ASSERT_NE(tabelle, nullptr);
    EXPECT_GE(tabelle->x0, l.left + 6.0 - 0.01);  // beside the picture ...
    EXPECT_LT(tabelle->y1, my + 4.0);             // ... not below it
    EXPECT_GT(b["Danach"].y0, my + 8.0);          // the text after them below the picture
    // The wall (z 10 to 30 about the label's z 20) is filled, its surroundings are not.
    const zavrender::Result r = zavrender::toPng(liste, dir.file("q"));
    ASSERT_TRUE(r.ok && r.files.size() == 1u);
    auto dunkel = [&](double x, double y) { return dunkelsterImQuadrat(r.files[0], x, y); };
    EXPECT_LT(dunkel(mx + 0.8, my - 0.15), 170);
    EXPECT_GT(dunkel(mx + 0.8, my + 1.2), 250);
}

// The caption lines of a strip graphic are written for a wider window: a line that runs over
// the column goes on in the next one, so the next line's words follow on the wrapped row.
TEST(ListRenderer, StripCaptionLinesThatRunOverAreOneParagraph) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("s.zav");
    std::string lang;
    for (int i = 0; i < 30; ++i) lang += " Wort";
    writeFile(liste, "#STRIPEGRAFIC\n1 1 0\n" + lang + "\n Ende\n0 0 0\n-2\n0 2200 0 85\n 2 0 46 \xAEx\xAF\n0\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    EXPECT_TRUE(l.damage.empty()) << l.damage.front();
    std::vector<double> reihen;  // the rows of the caption
    double ende = -1, letztesWort = -2;
    for (const zavrender::Box& b : l.boxes)
        if (b.kind == "caption") {
            if (std::none_of(reihen.begin(), reihen.end(), [&](double y) { return std::fabs(y - b.y0) < 0.05; }))
                reihen.push_back(b.y0);
            if (b.text.find("Ende") != std::string::npos) ende = b.y0;
            if (b.text.find("Wort") != std::string::npos) letztesWort = b.y0;
        }
    EXPECT_EQ(reihen.size(), 2u);
    EXPECT_NEAR(ende, letztesWort, 0.01);
}

// A row of a strip graphic keeps its texts apart: a load case's long name does not run into its
// superposition text in the right column, and a long kind text of an action (the kind "veränderliche
// Nutzlasten in Versammlungs-, Verkaufsräumen" of the load structure) does not run past the right
// margin. Such a text is set smaller to fit its room; it is shown whole, word for word.
TEST(ListRenderer, TextsOfAStripRowKeepToTheirColumnAndTheMargin) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("s.zav");
    const std::string name =
        "1: g Eigengewicht Fundament, St\x81tze, Decken \x81"
        "ber EG, 1.OG und 2.OG einschl. Ausbau";
    const std::string art = "ver\x84nderliche Nutzlasten in Versammlungs-, Verkaufsr\x84umen";
    auto text = [](const char* xy, const std::string& t) { return std::string(" 2 ") + xy + " \xAE" + t + "\xAF\n"; };
    // The legend strip, an action's row and a load case's row, as the load structure writes them.
    const std::string legende = "0 2000 0 85\n7 4\n" + text("0 46", "Symbole:") + "0\n";
    const std::string aktion = "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n" + text("90 16", "3: Nutzlast") +
                               text("92 16", "3: Nutzlast") + text("900 16", art) + text("902 16", art) + "0\n";
    const std::string lastfall = "58 58\n27 45 53 %FONT%\\LOADCASE.OCM\n7 4\n" + text("135 16", name) +
                                 text("900 16", "additiv") + " 1 25 30 25 58\n 1 25 30 45 30\n0\n";
    writeFile(liste, "@@ZAV MARGINS 1 1.14 0\n#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n" + legende + aktion + lastfall);
    const zavrender::Layout l = zavrender::layoutOf(liste);
    ASSERT_TRUE(l.damage.empty()) << l.damage.front();
    // The texts of the rows: no two that stand in the same line cover each other, none runs past
    // the margin.
    std::vector<const zavrender::Box*> texte;
    for (const zavrender::Box& b : l.boxes)
        if (b.kind == "drawing" && b.text.find_first_not_of(' ') != std::string::npos &&
            b.text.find(".OCM") == std::string::npos)
            texte.push_back(&b);
    std::string gezeigt;
    for (const zavrender::Box* t : texte) {
        gezeigt += t->text + " ";
        EXPECT_LE(t->x1, l.right + 0.01) << "\"" << t->text << "\" past the margin";
        for (const zavrender::Box* u : texte) {
            const bool nebeneinander = std::min(t->y1, u->y1) - std::max(t->y0, u->y0) > 0.02;
            if (t != u && nebeneinander && t->x0 < u->x0) {
                EXPECT_LE(t->x1, u->x0 + 0.01) << "\"" << t->text << "\" runs into \"" << u->text << "\"";
            }
        }
    }
    // Nothing of either text is left out.
    for (const std::string& wort :
         {U8("Verkaufsräumen"), std::string("Ausbau"), std::string("additiv"), std::string("2.OG")})
        EXPECT_NE(gezeigt.find(wort), std::string::npos) << wort;
}

// A legend sets its entries side by side, parted by wide gaps: a line that runs over the column
// breaks between two entries, never inside one.
TEST(ListRenderer, LegendLinesBreakBetweenEntries) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("l.zav");
    std::string zeile;
    for (int k = 1; k <= 9; ++k)
        zeile += " a" + std::to_string(k) + " - Wert" + std::to_string(k) + " Eintrag" + std::to_string(k) + "    ";
    writeFile(liste, "#SHOWTABLE\n 0 0 2\n" + zeile + "\n" + zeile + "\n0 0 -1 -1\n#END_OF_TEXT\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    EXPECT_TRUE(l.damage.empty()) << l.damage.front();
    std::map<std::string, std::vector<double>> reihe;  // word -> the rows it stands in
    std::vector<double> reihen;
    for (const zavrender::Box& b : l.boxes)
        if (b.kind == "caption") {
            reihe[b.text].push_back(b.y0);
            if (std::none_of(reihen.begin(), reihen.end(), [&](double y) { return std::fabs(y - b.y0) < 0.05; }))
                reihen.push_back(b.y0);
        }
    EXPECT_GT(reihen.size(), 2u);  // each line is wrapped
    for (int k = 1; k <= 9; ++k) {
        const auto& anfang = reihe["a" + std::to_string(k)];
        const auto& ende = reihe["Eintrag" + std::to_string(k)];
        ASSERT_EQ(anfang.size(), 2u) << k;
        ASSERT_EQ(ende.size(), 2u) << k;
        for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(anfang[i], ende[i], 0.01) << "entry " << k;
    }
}

// A fill that stands for an unbounded region (the soil below the last layer, drawn 60 units
// deep) is cut near the window instead of shrinking the drawing to a strip.
TEST(ListRenderer, AFillFarBeyondTheWindowDoesNotShrinkTheDrawing) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("b.zav");
    writeFile(liste,
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.000000 0.000000 4.000000\n"
              " 1  0.000000 0.000000 5.000000 0.000000\n"
              " 24  1.000000 1.000000 2.000000 -60.000000\n"
              " 2 0.000000 2.000000 \xAELinks\xAF\n"
              " 2 5.000000 2.000000 \xAERechts\xAF\n"
              " -1\n" +
                  absatz("Danach"));
    const zavrender::Layout l = zavrender::layoutOf(liste);
    EXPECT_TRUE(l.damage.empty()) << l.damage.front();
    EXPECT_EQ(l.pages, 1);
    std::map<std::string, zavrender::Box> b;
    for (const zavrender::Box& x : l.boxes) b[x.text] = x;
    ASSERT_TRUE(b.count("Links") && b.count("Rechts") && b.count("Danach"));
    EXPECT_NEAR(b["Rechts"].x0 - b["Links"].x0, 5.0, 0.05);  // at its scale of 1
    EXPECT_LT(b["Danach"].y0 - b["Links"].y0, 6.0);          // 2 units below the window's top
    // The fill is drawn down to where the drawing is cut.
    const zavrender::Result r = zavrender::toPng(liste, dir.file("b"));
    ASSERT_TRUE(r.ok && r.files.size() == 1u);
    EXPECT_LT(hell(r.files[0], b["Links"].x0 + 1.5, b["Links"].y0 + 2.5), 240);
}

// An underline that a writer ends only after the blanks that pad a cell ("\xCEuName\xCEr\xCEu
// \xCEr") rules the name, not the gap to the next column.
TEST(ListRenderer, BlanksAreNotUnderlined) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("u.zav");
    writeFile(liste, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCEuNAME\xCEr\xCEu            \xCErX\n#END_OF_TEXT\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    std::map<std::string, zavrender::Box> b;
    for (const zavrender::Box& x : l.boxes) b[x.text] = x;
    ASSERT_TRUE(b.count("NAME") && b.count("X"));
    const zavrender::Result r = zavrender::toPng(liste, dir.file("u"), 200);
    ASSERT_TRUE(r.ok && r.files.size() == 1u);
    const double linie = b["NAME"].y1 + 0.034;  // the underline, 0.06 cm below the base line
    auto dunkel = [&](double x) {
        int m = 255;
        for (double dy = -0.03; dy <= 0.031; dy += 0.01) m = std::min(m, hell(r.files[0], x, linie + dy, 200));
        return m;
    };
    EXPECT_LT(dunkel((b["NAME"].x0 + b["NAME"].x1) / 2), 200);
    EXPECT_GT(dunkel((b["NAME"].x1 + b["X"].x0) / 2), 250);
}

// A picture stored beside the text that follows (STOREY, the picture, RESTOREY) and that does not
// fit in the rest of the page goes to the next page with the stored position: the text set
// beside it stands at the top of that page, not below the picture's room.
TEST(ListRenderer, AStoredPositionGoesAlongWithAPictureToTheNextPage) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("s.zav");
    std::string anfang;
    fuelleBisZumSeitenende(liste, anfang, 3.0);
    writeFile(liste, anfang +
                         "@@ZAV STOREY 0\n@@ZAV MARGINS 1 12 0\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3.0 0 5.0\n"
                         " 1  0.000000 0.000000 3.000000 5.000000\n-1\n@@ZAV MARGINS 1 0 0\n@@ZAV RESTOREY 0\n" +
                         absatz("Daneben"));
    const zavrender::Layout l = zavrender::layoutOf(liste);
    EXPECT_TRUE(l.damage.empty()) << l.damage.front();
    ASSERT_EQ(l.pages, 2);
    const zavrender::Box* daneben = nullptr;
    for (const zavrender::Box& b : l.boxes)
        if (b.text == "Daneben") daneben = &b;
    ASSERT_NE(daneben, nullptr);
    EXPECT_EQ(daneben->page, 2);
    EXPECT_LT(daneben->y0, l.top + 1.0);
}

// A 3 cm square drawn at the right (the writer sets it at the margin 11.5 cm and goes back up to
// its top), then the margins of the page again.
constexpr const char* kBildRechts =
    "@@ZAV STOREY 0\n@@ZAV MARGINS 1 11.5 0\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3.0 0 3.0\n"
    " 1  0.000000 0.000000 3.000000 0.000000\n 1  3.000000 0.000000 3.000000 3.000000\n"
    " 1  3.000000 3.000000 0.000000 3.000000\n 1  0.000000 3.000000 0.000000 0.000000\n"
    "-1\n@@ZAV MARGINS 1 0 0\n@@ZAV RESTOREY 0\n";

// The left edge and the foot of what a layout draws.
std::pair<double, double> bildGrenzen(const zavrender::Layout& l) {
    double links = 1e9, unten = 0;
    for (const zavrender::Line& z : l.lines)
        if (z.kind == "drawing") {
            links = std::min({links, z.x0, z.x1});
            unten = std::max({unten, z.y0, z.y1});
        }
    return {links, unten};
}

// A drawing set at the right (a larger left margin) after which the writer goes back up to its
// top: the text set beside it at the left margin ends before the drawing. By hand: the text area
// begins 2.0 cm from the page's left edge, the drawing's margin is 11.5 cm, so the drawing begins
// at 13.5 cm; a line of 25 words runs far past that, so beside the drawing it is wrapped, and no
// word beside the drawing reaches beyond 13.5 cm. Below the drawing's foot the page's width holds.
TEST(ListRenderer, TextSetBesideADrawingAtTheRightEndsBeforeIt) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("b.zav");
    std::string lang = "Anfang";
    for (int i = 0; i < 23; ++i) lang += " Wort" + std::to_string(i);
    lang += " Ende";
    std::string unter = "Unten";
    for (int i = 0; i < 23; ++i) unter += " Breit" + std::to_string(i);
    writeFile(liste, std::string(kBildRechts) + absatz(lang) + "@@ZAV YPOS 1 4.0\n" + absatz(unter));
    const zavrender::Layout l = zavrender::layoutOf(liste);
    EXPECT_TRUE(l.damage.empty()) << l.damage.front();
    const auto [bildLinks, bildUnten] = bildGrenzen(l);
    ASSERT_LT(bildLinks, 1e9);
    EXPECT_NEAR(bildLinks, 13.5, 0.15);
    std::map<std::string, zavrender::Box> b;
    for (const zavrender::Box& x : l.boxes) b[x.text] = x;
    ASSERT_TRUE(b.count("Anfang") && b.count("Ende") && b.count("Unten") && b.count("Breit22"));
    EXPECT_GT(b["Ende"].y0, b["Anfang"].y0 + 0.2);  // wrapped
    int daneben = 0;
    for (const zavrender::Box& x : l.boxes)
        if (x.kind == "text" && x.y0 < bildUnten) {
            ++daneben;
            EXPECT_LE(x.x1, bildLinks + 0.01) << x.text;
        }
    EXPECT_GT(daneben, 5);
    // Below the drawing the lines take the page's width again: the second paragraph's words
    // beyond 13.5 cm stand on its first line.
    EXPECT_GT(b["Unten"].y0, bildUnten);
    double weiteste = 0;
    for (const zavrender::Box& x : l.boxes)
        if (x.kind == "text" && std::fabs(x.y0 - b["Unten"].y0) < 0.05) weiteste = std::max(weiteste, x.x1);
    EXPECT_GT(weiteste, bildLinks + 1.0);
}

// A table beside such a drawing that is too wide for the room there begins below the drawing,
// a narrow one stays beside it. By hand: a table character is 0.156 cm wide, twelve columns of
// seven characters take 12 * 7 * 0.156 = 13.1 cm, from 2.0 cm to past 15 cm, beyond the
// drawing's left edge at 13.5 cm; two such columns take 2.2 cm and end near 4.2 cm.
TEST(ListRenderer, ATableTooWideBesideADrawingAtTheRightBeginsBelowIt) {
    const auto liste = [](const talp::test::TempDir& dir, int spalten) {
        std::string tabelle = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 " + std::to_string(spalten) + "\n";
        for (int i = 0; i < spalten; ++i) tabelle += " " + std::to_string(7 * (i + 1)) + ".000000";
        tabelle += "\n";
        for (int i = 0; i < spalten; ++i) tabelle += "  Kopf" + std::to_string(i % 10);
        tabelle += "\n";
        for (int r = 1; r <= 4; ++r) {
            for (int i = 0; i < spalten; ++i) tabelle += "   " + std::to_string(r) + ".25";
            tabelle += "\n";
        }
        tabelle += "#END_OF_TEXT\n";
        const std::string pfad = dir.file("t" + std::to_string(spalten) + ".zav");
        writeFile(pfad, std::string(kBildRechts) + tabelle);
        return pfad;
    };
    talp::test::TempDir dir;
    for (const int spalten : {12, 2}) {
        const zavrender::Layout l = zavrender::layoutOf(liste(dir, spalten));
        EXPECT_TRUE(l.damage.empty()) << l.damage.front();
        const auto [bildLinks, bildUnten] = bildGrenzen(l);
        ASSERT_LT(bildLinks, 1e9);
        double oben = 1e9, rechts = 0;
        for (const zavrender::Box& b : l.boxes)
            if (b.kind == "table") {
                oben = std::min(oben, b.y0);
                rechts = std::max(rechts, b.x1);
            }
        ASSERT_LT(oben, 1e9) << spalten;
        if (spalten == 12) {
            EXPECT_GT(rechts, bildLinks + 1.0);
            EXPECT_GE(oben, bildUnten);
        } else {
            EXPECT_LT(rechts, bildLinks - 5.0);
            EXPECT_LT(oben, bildUnten - 2.0);
        }
    }
}

// A contents entry points at the page of its heading: where the heading goes on to the next page
// (too little room at the foot of the page for it and the lines after it), the entry goes along.
// By hand: the entry written before the first heading stands with it on page 1; the second
// heading comes when less than 1 cm is left on page 1, too little for it and three lines
// (4 * 0.42 cm), so it begins page 2, and so does its entry.
TEST(ListRenderer, AContentsEntryPointsAtThePageOfItsHeading) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("m.zav");
    const auto ueberschrift = [](const std::string& text) {
        // (A bold heading: the escapes 0xCE 'H' and 0xCE 'r' around its text.)
        return "@@ZAV BOOKMARK 0 " + text + "\n\n#SHOWPARA\n0x0\n4\n-1\n \xceH" + text +
               "\xcer\n#END_OF_TEXT\n0x0\n-1\n";
    };
    std::string anfang = ueberschrift("Erster Abschnitt");
    fuelleBisZumSeitenende(liste, anfang, 1.0);
    writeFile(liste, anfang + ueberschrift("Zweiter Abschnitt") + absatz("Text eins") + absatz("Text zwei") +
                         absatz("Text drei") + absatz("Text vier"));
    const zavrender::Layout l = zavrender::layoutOf(liste);
    EXPECT_TRUE(l.damage.empty()) << l.damage.front();
    ASSERT_EQ(l.pages, 2);
    std::map<std::string, zavrender::Box> b;
    for (const zavrender::Box& x : l.boxes) b[x.text] = x;
    ASSERT_TRUE(b.count("Erster") && b.count("Zweiter"));
    EXPECT_EQ(b["Erster"].page, 1);
    EXPECT_EQ(b["Zweiter"].page, 2);
    // The PDF's outline: the entry's destination is the second page object.
    const std::string pdf = dir.file("m.pdf");
    ASSERT_TRUE(zavrender::toPdf(liste, pdf).ok);
    const std::string bytes = readFile(pdf);
    const size_t kids = bytes.find("/Kids [");
    ASSERT_NE(kids, std::string::npos);
    std::vector<int> seiten;
    {
        std::istringstream ss(bytes.substr(kids + 7, bytes.find(']', kids) - kids - 7));
        int nr = 0, gen = 0;
        std::string r;
        while (ss >> nr >> gen >> r) seiten.push_back(nr);
    }
    ASSERT_EQ(seiten.size(), 2u);
    const auto seiteVon = [&](const std::string& titel) {
        const size_t t = bytes.find("(" + titel + ")");
        if (t == std::string::npos) return 0;
        const size_t d = bytes.find("/Dest [", t);
        if (d == std::string::npos) return 0;
        const int nr = std::atoi(bytes.c_str() + d + 7);
        for (size_t i = 0; i < seiten.size(); ++i)
            if (seiten[i] == nr) return static_cast<int>(i) + 1;
        return 0;
    };
    EXPECT_EQ(seiteVon("Erster Abschnitt"), 1);
    EXPECT_EQ(seiteVon("Zweiter Abschnitt"), 2);
    // The layout lists the entries with their pages.
    ASSERT_EQ(l.bookmarks.size(), 2u);
    EXPECT_EQ(l.bookmarks[0].text, "Erster Abschnitt");
    EXPECT_EQ(l.bookmarks[0].page, 1);
    EXPECT_EQ(l.bookmarks[0].level, 3);
    EXPECT_EQ(l.bookmarks[1].text, "Zweiter Abschnitt");
    EXPECT_EQ(l.bookmarks[1].page, 2);
    EXPECT_NEAR(l.bookmarks[1].y, b["Zweiter"].y0, 0.5);
}

// The captions of a table go to the next page with it when the rest of the page does not hold
// them, its head and its first rows.
TEST(ListRenderer, TableCaptionsStayWithTheirTable) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("t.zav");
    const std::string tabelle =
        "#SHOWTABLE\n0 1 1\n Einleitung der Tabelle\n zweite Zeile\n1 0 -1 -1 2\n6.0 12.0\n Nr    Wert  Last\n"
        "  1    0.10  1.0\n  2    0.20  2.0\n  3    0.30  3.0\n#END_OF_TEXT\n";
    std::string anfang;
    fuelleBisZumSeitenende(liste, anfang, 1.6);
    writeFile(liste, anfang + tabelle);
    const zavrender::Layout l = zavrender::layoutOf(liste);
    EXPECT_TRUE(l.damage.empty()) << l.damage.front();
    int seiteTitel = 0, seiteTabelle = 0;
    for (const zavrender::Box& b : l.boxes) {
        if (b.text == "Einleitung") seiteTitel = b.page;
        if (b.kind == "table" && b.text == "0.10") seiteTabelle = b.page;
    }
    EXPECT_EQ(seiteTabelle, 2);
    EXPECT_EQ(seiteTitel, seiteTabelle);
}

// A hatched area larger than a tile of its hatch shows the hatch, however small the drawing;
// only marks and arrow heads below that size are filled solid.
TEST(ListRenderer, SmallHatchedAreasAreNotFilledSolid) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("h.zav");
    writeFile(liste,
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 4.000000 0.000000 2.000000\n"
              " 1  0.000000 0.000000 4.000000 0.000000\n"
              " 20  59\n 24  1.000000 1.500000 1.560000 0.940000\n"
              " 24  3.000000 1.500000 3.200000 1.300000\n -1\n");
    const zavrender::Result r = zavrender::toPng(liste, dir.file("h"), 200);
    ASSERT_TRUE(r.ok && r.files.size() == 1u);
    const double oben = 2.3 + 0.05;  // the window's top: y = 2
    cairo_surface_t* bild = cairo_image_surface_create_from_png(r.files[0].c_str());
    ASSERT_EQ(cairo_surface_status(bild), CAIRO_STATUS_SUCCESS);
    const int stride = cairo_image_surface_get_stride(bild);
    const unsigned char* d = cairo_image_surface_get_data(bild);
    int hellste = 0, dunkelste = 255;
    const double px = 200 / 2.54;
    for (int y = static_cast<int>((oben + 0.55) * px); y < static_cast<int>((oben + 1.02) * px); ++y)
        for (int x = static_cast<int>(3.05 * px); x < static_cast<int>(3.52 * px); ++x) {
            const uint32_t p = *reinterpret_cast<const uint32_t*>(d + y * stride + 4 * x);
            const int h = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
            hellste = std::max(hellste, h);
            dunkelste = std::min(dunkelste, h);
        }
    cairo_surface_destroy(bild);
    EXPECT_GT(hellste, 200);                                      // not solid ...
    EXPECT_LT(dunkelste, 150);                                    // ... but hatched
    EXPECT_LT(hell(r.files[0], 2.0 + 3.1, oben + 0.6, 200), 60);  // the small mark is solid
}

// A block that only shows a picture of the installation that the tree does not hold shows the
// picture's name in its room instead of a blank.
TEST(ListRenderer, AMissingPictureShowsItsName) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("p.zav");
    writeFile(liste, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5.0 0 3.0\n 27 0 3.0 %FONT%\\Lagerbild.ocm\n-1\n");
    const zavrender::Result r = zavrender::toPng(liste, dir.file("p"), 200);
    ASSERT_TRUE(r.ok && r.files.size() == 1u);
    const double oben = 2.3 + 0.05;
    int dunkel = 255;
    for (double x = 1.0; x < 4.0; x += 0.02) dunkel = std::min(dunkel, hell(r.files[0], 2.0 + x, oben + 1.45, 200));
    EXPECT_LT(dunkel, 200);
    const std::string text = zavrender::textOf(liste);
    EXPECT_EQ(text.find("%FONT%"), std::string::npos);
}

// A wrapped line that begins with blanks (a literature entry) goes on under its own start.
TEST(ListRenderer, WrappedLinesKeepTheirIndent) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("w.zav");
    std::string zeile = "   [4] Anfang";
    for (int i = 0; i < 40; ++i) zeile += " Wort";
    writeFile(liste, "#SHOWTABLE\n 0 0 1\n" + zeile + " Ende\n0 0 -1 -1\n#END_OF_TEXT\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    std::map<std::string, zavrender::Box> b;
    for (const zavrender::Box& x : l.boxes) b[x.text] = x;
    ASSERT_TRUE(b.count("[4]") && b.count("Ende"));
    EXPECT_GT(b["Ende"].y0, b["[4]"].y0 + 0.2);  // wrapped
    EXPECT_GT(b["[4]"].x0, l.left + 0.1);
    for (const zavrender::Box& x : l.boxes) {
        if (x.kind == "caption" && x.y0 > b["[4]"].y0 + 0.2) {
            EXPECT_GE(x.x0, b["[4]"].x0 - 0.01) << x.text;
        }
    }
}

// In a monospaced block an index takes whole cells, but what follows it without a blank closes
// up to it ("(1 - f_lck/250)"); after a blank the text is back on the character grid.
TEST(ListRenderer, TextRightAfterAnIndexClosesUpToIt) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("i.zav");
    writeFile(liste,
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n (1 - f\xCE\\lck\xCEr/250)\n d\xCE\\cal\xCEr  = d\n"
              " d     = d\n#END_OF_TEXT\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    std::map<std::string, std::vector<zavrender::Box>> b;
    for (const zavrender::Box& x : l.boxes) b[x.text].push_back(x);
    ASSERT_EQ(b["lck"].size(), 1u);
    ASSERT_EQ(b["/250)"].size(), 1u);
    ASSERT_EQ(b["(1"].size(), 1u);
    ASSERT_EQ(b["-"].size(), 1u);
    const double zelle = (b["-"][0].x0 - b["(1"][0].x0) / 3;
    EXPECT_LT(b["/250)"][0].x0, b["(1"][0].x0 + 9 * zelle - 0.05);  // left of its own cell ...
    EXPECT_LT(b["/250)"][0].x0 - b["lck"][0].x1, 0.02);             // ... up to the index
    ASSERT_EQ(b["="].size(), 2u);
    EXPECT_NEAR(b["="][0].x0, b["="][1].x0, 0.01);  // "d_cal  =" and "d     =": on the grid
}

// The text output keeps a blank between two columns whose texts would touch.
TEST(ListRenderer, TextOutputKeepsColumnsApart) {
    const std::string t = zavrender::textOf(quelle("boden/testdata/auftrieb.zav"));
    const std::string eta = U8("η_erf η_vorh/η_erf"), zusammen = U8("N_dμ"), getrennt = U8("N_d  μ");
    EXPECT_NE(t.find(eta), std::string::npos) << t;
    const std::string g = zavrender::textOf(quelle("boden/testdata/grundbruch_teilsicherheit.zav"));
    EXPECT_EQ(g.find(zusammen), std::string::npos) << g;
    EXPECT_NE(g.find(getrennt), std::string::npos) << g;
}

// Blank lines that close a table keep their room but get no column rules.
TEST(ListRenderer, ClosingBlankLinesOfATableHaveNoRules) {
    talp::test::TempDir dir;
    const std::string tabelle = "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.0\n Nr  Wert\n    1  7.0\n    2  8.0\n";
    const std::string mit = dir.file("m.zav"), ohne = dir.file("o.zav");
    writeFile(mit, tabelle + " \n \n#END_OF_TEXT\n" + absatz("Danach"));
    writeFile(ohne, tabelle + "#END_OF_TEXT\n" + absatz("Danach"));
    const zavrender::Layout a = zavrender::layoutOf(mit), b = zavrender::layoutOf(ohne);
    ASSERT_FALSE(a.rules.empty());
    ASSERT_FALSE(b.rules.empty());
    EXPECT_NEAR(a.rules.back().bottom, b.rules.back().bottom, 0.01);
    double danachA = 0, danachB = 0;
    for (const zavrender::Box& x : a.boxes)
        if (x.text == "Danach") danachA = x.y0;
    for (const zavrender::Box& x : b.boxes)
        if (x.text == "Danach") danachB = x.y0;
    EXPECT_GT(danachA, danachB + 0.5);  // the blank lines keep their room
}

// The heading pieces of a table stand in their own columns also after symbols of the code page
// (ν is one character of the list, two bytes of UTF-8).
TEST(ListRenderer, HeadingsAfterSymbolsStayInTheirColumns) {
    const zavrender::Layout l = zavrender::layoutOf(quelle("boden/testdata/grundbruch_teilsicherheit.zav"));
    const zavrender::TableRules* regeln = nullptr;
    for (const zavrender::TableRules& r : l.rules)
        if (r.x.size() == 9u) regeln = &r;
    ASSERT_NE(regeln, nullptr);
    std::vector<const zavrender::Box*> nue, i;
    for (const zavrender::Box& b : l.boxes) {
        if (b.block != regeln->block || b.y1 > regeln->top + 0.5) continue;
        if (b.text == U8("ν")) nue.push_back(&b);
        if (b.text == "i") i.push_back(&b);
    }
    ASSERT_EQ(nue.size(), 3u);
    ASSERT_EQ(i.size(), 3u);
    // The writer sets the pieces one column (7 characters) apart, as the columns are: the six
    // heading letters stand at equal distances, each inside its column.
    std::vector<const zavrender::Box*> kopf = nue;
    kopf.insert(kopf.end(), i.begin(), i.end());
    const std::vector<double>& x = regeln->x;
    const double spalte = x[4] - x[3];
    for (size_t k = 0; k + 1 < kopf.size(); ++k) EXPECT_NEAR(kopf[k + 1]->x0 - kopf[k]->x0, spalte, 0.02) << k;
    for (size_t k = 0; k < kopf.size(); ++k) {
        EXPECT_GE(kopf[k]->x0, x[3 + k]) << k;
        if (k + 4 < x.size()) {
            EXPECT_LE(kopf[k]->x1, x[4 + k]) << k;
        }
    }
}

// ---- outside input is bounded ----

struct Vorlage {
    const char* name;
    std::string liste;   // the list (%D is the fixture's folder)
    const char* notiz;   // a part of the expected note, or "" for none
    bool fehlt = false;  // an included list is missing: nothing is rendered
};

class BoundedInput : public ::testing::TestWithParam<Vorlage> {};

std::string grafikMit(const std::string& satz) {
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 13 0.3\n" + satz + "\n 2 1 1 \xAETextx\xAF\n 1 0 0 10 5\n -1\n";
}

TEST_P(BoundedInput, RendersWithoutHarm) {
    talp::test::TempDir dir;
    std::string inhalt = GetParam().liste;
    for (size_t p; (p = inhalt.find("%D")) != std::string::npos;) inhalt.replace(p, 2, dir.str());
    const std::string liste = dir.file("liste.zav");
    writeFile(liste, inhalt);
    std::filesystem::create_directory(dir.file("ordner"));
    ::mkfifo(dir.file("fifo").c_str(), 0600);
    // A chain of lists, each including the next.
    for (int i = 0; i < 20; ++i)
        writeFile(dir.file("kette" + std::to_string(i) + ".zav"),
                  (i < 19 ? "#INCLUDE\nkette" + std::to_string(i + 1) + ".zav\n" : std::string()) +
                      absatz("Glied " + std::to_string(i)));
    // Nine lists, each including the next eight times (8^8 inclusions of the last one).
    for (int i = 0; i < 9; ++i) {
        std::string f = absatz("Fächer " + std::to_string(i));
        for (int k = 0; i < 8 && k < 8; ++k) f += "#INCLUDE\nfaecher" + std::to_string(i + 1) + ".zav\n";
        writeFile(dir.file("faecher" + std::to_string(i) + ".zav"), f);
    }
    std::vector<std::string> schaden;
    zavrender::textOf(liste, &schaden);
    const zavrender::Result r = zavrender::toPng(liste, dir.file("p"), 20);
    if (GetParam().fehlt) {
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(cp850::toUtf8("Die eingebundene Liste fehlt")), std::string::npos) << r.error;
        EXPECT_TRUE(r.files.empty());
    } else {
        EXPECT_TRUE(r.ok) << r.error;
    }
    std::string alle;
    for (const std::string& d : schaden) alle += d + "\n";
    std::string notiz = GetParam().notiz;
    for (size_t p; (p = notiz.find("%D")) != std::string::npos;) notiz.replace(p, 2, dir.str());
    if (!notiz.empty())
        EXPECT_NE(alle.find(cp850::toUtf8(notiz)), std::string::npos) << alle;
    else
        EXPECT_TRUE(schaden.empty()) << alle;
    // The notes stand on the pages: no folder of the machine that rendered them.
    EXPECT_EQ(alle.find(dir.str()), std::string::npos) << alle;
}

INSTANTIATE_TEST_SUITE_P(
    Reproducers, BoundedInput,
    ::testing::Values(
        Vorlage{"HugeStyle", "\n#SHOWPARA\n0x0\n1e300\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n", ""},
        Vorlage{"NanSpace", "\n#SHOWPARA\n0x10\n7\n2 nan\n-1\n Text\n#END_OF_TEXT\n0x1000\n2 inf\n-1\n", ""},
        Vorlage{"HugeTabCount", "\n#SHOWPARA\n0x40\n7\n0x0 1e300\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n", ""},
        Vorlage{"HugeCaptionCount", "#SHOWTABLE\n 1e300 0 0\n 0 0 -1 -1\n x\n#END_OF_TEXT\n", ""},
        Vorlage{"NanHeadCount", "#SHOWTABLE\n 0 0 0\n nan 1 -1 -1 1e300\n 5\n x\n#END_OF_TEXT\n", ""},
        Vorlage{"HugePattern", grafikMit(" 20 1e300\n 24 1 1 2 2"), ""},
        Vorlage{"PatternTimesSevenOverflows", grafikMit(" 20 2147483647\n 24 1 1 2 2"), ""},
        Vorlage{"HugeDashCount", grafikMit(" 38 300000000 0.1 0.1 0"), ""},
        Vorlage{"InfiniteDashCount", grafikMit(" 38 inf 0.1 0"), ""},
        Vorlage{"HugeTextHeight", grafikMit(" 13 1e300"), ""},
        Vorlage{"HugeRecordCode", grafikMit(" 1e300 1 2 3 4"), ""},
        Vorlage{"HugePolygonCount", grafikMit(" 18 1e300 0 0 1 1 2 0"), ""},
        Vorlage{"InfiniteWindow", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 inf 0 5\n -1\n", "Grafik ohne Fensterzeile"},
        Vorlage{"HugeContourNodeCount", "#LOADNODES\n 1e300\n", "Knotenzahl"},
        Vorlage{"ContourNodeBeyondTheNodes",
                "#LOADNODES\n 2\n 0 0\n 1 1\n#SHOWCON\n 0 0 0\n 0 0 0\n 100\n 0 1 0 1\n 0 1\n 3 0 0.5 1 0.2 "
                "99999999999 1\n 0\n 0\n 0\n",
                ""},
        // An absolute path names a file beside the list: a device elsewhere is never opened.
        Vorlage{"IncludeOfADevice", "#INCLUDE\n/dev/zero\n", "nicht gefunden: zero", true},
        Vorlage{"IncludeOfAFifo", "#INCLUDE\n%D/fifo\n", "keine gewöhnliche Datei"},
        Vorlage{"IncludeOfAFolder", "#INCLUDE\nordner\n", "ist ein Ordner"},
        Vorlage{"IncludeOfStandardInput", "#INCLUDE\n/dev/stdin\n", "nicht gefunden: stdin", true},
        Vorlage{"IncludeOfAFileElsewhere", "#INCLUDE\n/etc/passwd\n", "nicht gefunden: passwd", true},
        Vorlage{"IncludesFanningOut", "#INCLUDE\nfaecher0.zav\n", "Zu viele eingebundene Listen"},
        Vorlage{"IncludesTooDeep", "#INCLUDE\nkette0.zav\n", "zu tief verschachtelt"},
        Vorlage{"RelativeIncludeBesideTheList", "#INCLUDE\nkette18.zav\n", ""}),
    [](const ::testing::TestParamInfo<Vorlage>& i) { return std::string(i.param.name); });

// ---- saves that lose nothing ----

// A list of some pages, so that its outputs are larger than a small file-size limit.
std::string langeListe() {
    std::string s;
    for (int i = 0; i < 300; ++i)
        s += absatz("Zeile " + std::to_string(i) + " mit etwas Text, damit die Seiten voll werden");
    return s;
}

enum class Ausgabe { Pdf, Png, Text };

class SavesLoseNothing : public ::testing::TestWithParam<Ausgabe> {
protected:
    zavrender::Result schreiben(const std::string& liste, const std::string& ziel) {
        switch (GetParam()) {
        case Ausgabe::Pdf:
            return zavrender::toPdf(liste, ziel);
        case Ausgabe::Png:
            return zavrender::toPng(liste, ziel.substr(0, ziel.size() - 6), 40);
        case Ausgabe::Text:
            return zavrender::toText(liste, ziel);
        }
        return {};
    }
    // The file that must keep its old content (the first page for PNG).
    static std::string zielIn(const std::string& ordner) {
        return ordner + (GetParam() == Ausgabe::Png ? "/out-1.png" : "/out.bin");
    }
    // In a child process: the save under a file-size limit (a full disk) fails and keeps the old file.
    void beiVollerPlatte(const std::string& liste, const std::string& ziel, const std::string& ordner) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim {};
        lim.rlim_cur = lim.rlim_max = 2000;
        ::setrlimit(RLIMIT_FSIZE, &lim);
        const zavrender::Result r = schreiben(liste, ziel);
        const bool gut = !r.ok && !r.error.empty() && readFile(ziel) == "alt" && nurZiel(ordner);
        if (!gut) std::fprintf(stderr, "ok=%d error=%s\n", r.ok, r.error.c_str());
        std::_Exit(gut ? 0 : 1);
    }
    // In a child process: the save into a read-only folder fails and keeps the old file. Root
    // writes into any folder, so the save runs as an unprivileged user.
    void ohneSchreibrecht(const std::string& liste, const std::string& ziel) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        const zavrender::Result r = schreiben(liste, ziel);
        const bool gut = !r.ok && !r.error.empty() && readFile(ziel) == "alt";
        if (!gut) std::fprintf(stderr, "ok=%d error=%s\n", r.ok, r.error.c_str());
        std::_Exit(gut ? 0 : 1);
    }
    static bool nurZiel(const std::string& ordner) {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(ordner)) {
            (void)e;
            ++n;
        }
        return n == 1;
    }
};

TEST_P(SavesLoseNothing, AFullDiskKeepsTheOldFile) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("lang.zav");
    writeFile(liste, langeListe());
    const std::string ordner = dir.file("aus");
    std::filesystem::create_directory(ordner);
    const std::string ziel = zielIn(ordner);
    writeFile(ziel, "alt");
    EXPECT_EXIT(beiVollerPlatte(liste, ziel, ordner), ::testing::ExitedWithCode(0), "");
}

TEST_P(SavesLoseNothing, AReadOnlyFolderKeepsTheOldFile) {
    talp::test::TempDir dir;
    ::chmod(dir.str().c_str(), 0755);
    const std::string liste = dir.file("kurz.zav");
    writeFile(liste, absatz("kurz"));
    ::chmod(liste.c_str(), 0644);
    const std::string ordner = dir.file("aus");
    std::filesystem::create_directory(ordner);
    const std::string ziel = zielIn(ordner);
    writeFile(ziel, "alt");
    ::chmod(ordner.c_str(), 0555);
    EXPECT_EXIT(ohneSchreibrecht(liste, ziel), ::testing::ExitedWithCode(0), "");
    ::chmod(ordner.c_str(), 0755);
}

TEST_P(SavesLoseNothing, ASuccessfulSaveReplacesTheFileAndLeavesNoSideFile) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("kurz.zav");
    writeFile(liste, absatz("kurz"));
    const std::string ordner = dir.file("aus");
    std::filesystem::create_directory(ordner);
    const std::string ziel = zielIn(ordner);
    writeFile(ziel, "alt");
    const zavrender::Result r = schreiben(liste, ziel);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_NE(readFile(ziel), "alt");
    EXPECT_TRUE(nurZiel(ordner));
}

// What stands at the target: a symlink is followed (the linked file gets the output, the link
// stays, nothing is left beside either); a FIFO and a read-only file are refused at once and stay
// as they are; a device (as root, a private full-device node in the test's folder) is written
// directly and never replaced, and a write that fails there is reported as the failure it is.
TEST_P(SavesLoseNothing, TargetsThatAreNoWritableFileAreNeverReplaced) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("l.zav");
    writeFile(liste, langeListe());
    const std::string ordner = dir.file("echt");
    std::filesystem::create_directory(ordner);
    const std::string echt = zielIn(ordner);
    writeFile(echt, "alt");
    const std::string linkOrdner = dir.file("link");
    std::filesystem::create_directory(linkOrdner);
    const std::string link = zielIn(linkOrdner);
    std::filesystem::create_symlink(echt, link);
    zavrender::Result r = schreiben(liste, link);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(readFile(echt), "alt");
    EXPECT_TRUE(nurZiel(ordner));

    struct Fall {
        const char* name;
        std::string ziel;
    };
    std::vector<Fall> faelle;
    const std::string fifoOrdner = dir.file("fifo");
    std::filesystem::create_directory(fifoOrdner);
    ASSERT_EQ(::mkfifo(zielIn(fifoOrdner).c_str(), 0644), 0);
    faelle.push_back({"FIFO", zielIn(fifoOrdner)});
    const std::string rOrdner = dir.file("nurlesen");
    std::filesystem::create_directory(rOrdner);
    writeFile(zielIn(rOrdner), "alt");
    ::chmod(zielIn(rOrdner).c_str(), 0444);
    faelle.push_back({"schreibgeschützt", zielIn(rOrdner)});
    const std::string gOrdner = dir.file("geraet");
    std::filesystem::create_directory(gOrdner);
    if (::geteuid() == 0 && ::mknod(zielIn(gOrdner).c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        faelle.push_back({"volles Gerät", zielIn(gOrdner)});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        struct stat vorher {};
        ASSERT_EQ(::lstat(f.ziel.c_str(), &vorher), 0);
        r = schreiben(liste, f.ziel);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        struct stat nachher {};
        ASSERT_EQ(::lstat(f.ziel.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_mode, vorher.st_mode);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_TRUE(nurZiel(std::filesystem::path(f.ziel).parent_path().string()));
    }
    EXPECT_EQ(readFile(zielIn(rOrdner)), "alt");
}

// A new output takes the user's umask (mkstemp alone would leave it to its owner).
TEST_P(SavesLoseNothing, ANewOutputTakesTheUmask) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("l.zav");
    writeFile(liste, absatz("x"));
    const mode_t alt = ::umask(027);
    const zavrender::Result r = schreiben(liste, zielIn(dir.str()));
    ::umask(alt);
    ASSERT_TRUE(r.ok) << r.error;
    struct stat st {};
    ASSERT_EQ(::stat(zielIn(dir.str()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

INSTANTIATE_TEST_SUITE_P(Outputs, SavesLoseNothing, ::testing::Values(Ausgabe::Pdf, Ausgabe::Png, Ausgabe::Text),
                         [](const ::testing::TestParamInfo<Ausgabe>& i) {
                             return i.param == Ausgabe::Pdf ? "Pdf" : i.param == Ausgabe::Png ? "Png" : "Text";
                         });

TEST(ListRenderer, InputsThatAreNoListWriteNothing) {
    talp::test::TempDir dir;
    std::filesystem::create_directory(dir.file("ordner"));
    for (const std::string& eingabe : {dir.file("fehlt.zav"), dir.file("ordner"), std::string("/dev/null")}) {
        const zavrender::Result r = zavrender::toPdf(eingabe, dir.file("x.pdf"));
        EXPECT_FALSE(r.ok) << eingabe;
        EXPECT_FALSE(r.error.empty()) << eingabe;
        EXPECT_FALSE(std::filesystem::exists(dir.file("x.pdf"))) << eingabe;
    }
    writeFile(dir.file("l.zav"), absatz("x"));
    for (double dpi : {0.0, -5.0, 3000.0, std::nan("")}) {
        const zavrender::Result r = zavrender::toPng(dir.file("l.zav"), dir.file("p"), dpi);
        EXPECT_FALSE(r.ok) << dpi;
        EXPECT_NE(r.error.find("dpi"), std::string::npos) << r.error;
        EXPECT_FALSE(std::filesystem::exists(dir.file("p-1.png")));
    }
}

}  // namespace

#include "platform/brovwin.h"
#include "platform/scripted.h"

TEST(ListPrinter, PrintWritesThePdfBesideTheList) {
    scripted::reset();
    zavrender::listendruckEinrichten();
    talp::test::TempDir dir;
    const std::string liste = dir.file("BAUTEIL.ZAV");
    writeFile(liste, kZeichnung);
    EXPECT_EQ(Quick_ZAV_Print(dir.file("BAUTEIL").c_str(), liste.c_str()), 0);
    EXPECT_EQ(readFile(dir.file("BAUTEIL.pdf")).rfind("%PDF", 0), 0u);
    ASSERT_EQ(scripted::viewerCalls().size(), 1u);
    EXPECT_TRUE(scripted::viewerCalls()[0].print);
    // A bare list name is found beside the component.
    writeFile(dir.file("B_stl.zav"), kZeichnung);
    EXPECT_EQ(Quick_ZAV_View(dir.file("B").c_str(), "B_stl.zav"), 0);
    EXPECT_FALSE(readFile(dir.file("B_stl.pdf")).empty());
    // The list's suffix (the calculation's convention) names the file after the component path.
    writeFile(dir.file("B_07.ZAV"), kZeichnung);
    EXPECT_EQ(Quick_ZAV_View(dir.file("B").c_str(), "_07.ZAV"), 0);
    EXPECT_FALSE(readFile(dir.file("B_07.pdf")).empty());
    scripted::reset();
}

// The page head names the component as its file is named: a name with umlauts and blanks
// (UTF-8 on the disk) shows as it is, not as the bytes of its UTF-8 read as code page 850.
TEST(ListPrinter, TheComponentsNameInThePageHeadKeepsItsUmlauts) {
    scripted::reset();
    zavrender::listendruckEinrichten();
    talp::test::TempDir dir;
    const std::string bauteil = dir.file(U8("Pos 9ä Übergang"));
    const std::string liste = bauteil + ".ZAV";
    writeFile(liste, absatz("Text"));
    zavrender::Options o;
    o.component = cp850::fromUtf8(std::filesystem::path(bauteil).filename().string());
    const zavrender::Layout l = zavrender::layoutOf(liste, o);
    EXPECT_TRUE(hatBox(l, U8("Pos 9ä Übergang"), "head", 1));
    EXPECT_FALSE(hatBox(l, U8("├"), "head"));
    EXPECT_EQ(Quick_ZAV_Print(bauteil.c_str(), liste.c_str()), 0);
    EXPECT_EQ(readFile(bauteil + ".pdf").rfind("%PDF", 0), 0u);
    scripted::reset();
}

// Printing says where the printout went: the PDF beside the list; a list that cannot be rendered
// says nothing of a PDF.
TEST(ListPrinter, PrintingNamesThePdfItWrote) {
    scripted::reset();
    zavrender::listendruckEinrichten();
    talp::test::TempDir dir;
    const std::string liste = dir.file("B001.ZAV");
    ASSERT_TRUE(talp::test::writeFile(liste, " Erste Zeile der Liste\n"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Quick_ZAV_Print(dir.file("B001").c_str(), liste.c_str()), 0);
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(scripted::messages().empty());
    const scripted::ShownMessage& m = scripted::messages().back();
    EXPECT_EQ(m.title, "Ergebnisse drucken");
    EXPECT_EQ(m.lines, (std::vector<std::string>{"Die Liste ist als PDF gespeichert:", dir.file("B001.pdf")}));
    const std::size_t vorher = scripted::messages().size();
    testing::internal::CaptureStderr();
    EXPECT_NE(Quick_ZAV_Print(dir.file("B002").c_str(), dir.file("B002.ZAV").c_str()), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(scripted::messages().size(), vorher);
    scripted::reset();
}

// A heading never stands alone at the foot of a page: wherever the text before it ends, the
// heading and the first line after it share a page.
TEST(ListRenderer, AHeadingGoesToThePageOfTheTextAfterIt) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("u.zav");
    for (int n = 50; n <= 75; ++n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += absatz("Zeile " + std::to_string(i));
        text += "\n#SHOWPARA\n0x0\n4\n-1\n 3.5 Schubbemessung\n#END_OF_TEXT\n0x0\n-1\n";
        for (int i = 0; i < 4; ++i) text += absatz("Danach " + std::to_string(i));
        writeFile(liste, text);
        const zavrender::Layout l = zavrender::layoutOf(liste);
        int kopf = 0, danach = 0;
        for (const zavrender::Box& b : l.boxes) {
            if (b.text.find("Schubbemessung") != std::string::npos) kopf = b.page;
            if (danach == 0 && b.text.find("Danach") != std::string::npos) danach = b.page;
        }
        ASSERT_GT(kopf, 0) << n;
        EXPECT_EQ(kopf, danach) << n << " lines before the heading";
    }
}

// A heading followed by a drawing that does not fit below it goes to the next page with the
// drawing, and the page count in the foot counts that page.
TEST(ListRenderer, AHeadingGoesToThePageOfTheDrawingAfterIt) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("g.zav");
    std::string text;
    for (int i = 0; i < 52; ++i) text += absatz("Zeile " + std::to_string(i));
    text += "\n#SHOWPARA\n0x0\n4\n-1\n 3.5 Schubbemessung\n#END_OF_TEXT\n0x0\n-1\n";
    text += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 8\n 20 4\n 24 0 0 3 4\n -1\n";
    text += absatz("Danach");
    writeFile(liste, text);
    const zavrender::Layout l = zavrender::layoutOf(liste);
    int kopf = 0, danach = 0;
    std::string fussText;
    for (const zavrender::Box& b : l.boxes) {
        if (b.text.find("Schubbemessung") != std::string::npos) kopf = b.page;
        if (b.text.find("Danach") != std::string::npos) danach = b.page;
        if (b.kind == "foot" && b.page == l.pages) fussText = b.text;
    }
    ASSERT_EQ(danach, 2);  // the drawing does not fit below the heading on page 1
    EXPECT_EQ(kopf, 2);
    EXPECT_NE(fussText.find("von " + std::to_string(l.pages)), std::string::npos) << fussText;
}

// A lead-in set bold with its unit in plain brackets after it (the column base's "Spannungsverteilung
// - σ_Pl,V [kN/cm²]" over its contour plot) is a heading all the same: it goes to the page of the
// drawing after it. A bold word followed by plain text of another kind is no heading.
TEST(ListRenderer, ABoldLeadInWithItsUnitGoesToThePageOfTheDrawingAfterIt) {
    struct Fall {
        const char* zeile;
        int seite;  // the page of the line
    };
    const Fall faelle[] = {
        {" \xCE"
         "bSpannungsverteilung - \xE5\xCE\\Pl,V\xCE"
         "r [kN/cm\xCE/2\xCE"
         "r]",
         2},
        {" \xCE"
         "bSpannungsverteilung\xCE"
         "r siehe Bild",
         1},
    };
    talp::test::TempDir dir;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const std::string liste = dir.file("g.zav");
        std::string text;
        for (int i = 0; i < 52; ++i) text += absatz("Zeile " + std::to_string(i));
        text += "\n#SHOWPARA\n0x0\n7\n-1\n" + std::string(f.zeile) + "\n#END_OF_TEXT\n0x0\n-1\n";
        text += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 8\n 20 4\n 24 0 0 3 4\n -1\n";
        writeFile(liste, text);
        const zavrender::Layout l = zavrender::layoutOf(liste);
        int seite = 0;
        for (const zavrender::Box& b : l.boxes)
            if (b.text.find("Spannungsverteilung") != std::string::npos) seite = b.page;
        ASSERT_EQ(l.pages, 2);
        EXPECT_EQ(seite, f.seite);
    }
}

// The numbers of a list line: plain decimal words (read by the fast path), the forms only
// strtod takes (a leading plus, hex, inf, nan) and words that are no number.
TEST(ListRenderer, LineNumbersReadEachWordAsTheCLibraryDoes) {
    struct Fall {
        const char* zeile;
        bool ok;
        std::vector<double> zahlen;
    };
    const std::vector<Fall> faelle = {
        {" 1  0.000000 -0.250000 3.466667 0.933333", true, {1, 0, -0.25, 3.466667, 0.933333}},
        {"\t18 1e3 -2.5E-1 .5 5. -0", true, {18, 1000, -0.25, 0.5, 5, -0.0}},
        {"+2 0x10 0X1p-1", true, {2, 16, 0.5}},  // hex 0x1p-1 = 1 * 2^-1
        {"", true, {}},
        {"   ", true, {}},
        {"1.5e", false, {}},  // the exponent lacks its digits
        {"1 2x", false, {}},
        {"-", false, {}},
        {"1..2", false, {}},
    };
    for (const Fall& f : faelle) {
        std::vector<double> v{99};
        EXPECT_EQ(zavrender::lineNumbers(f.zeile, v), f.ok) << f.zeile;
        if (!f.ok) continue;
        ASSERT_EQ(v.size(), f.zahlen.size()) << f.zeile;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i], f.zahlen[i]) << f.zeile << " word " << i;
            EXPECT_EQ(std::signbit(v[i]), std::signbit(f.zahlen[i])) << f.zeile << " word " << i;
        }
    }
    // Out of range and special values as strtod gives them: 1e400 overflows to infinity,
    // 4.9e-324 is the smallest subnormal (2^-1074), inf and nan are taken in any case.
    std::vector<double> v;
    ASSERT_TRUE(zavrender::lineNumbers("1e400 -1e400 4.9e-324 1e-400 inf NaN", v));
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], HUGE_VAL);
    EXPECT_EQ(v[1], -HUGE_VAL);
    EXPECT_EQ(v[2], std::ldexp(1.0, -1074));
    EXPECT_EQ(v[3], 0.0);
    EXPECT_TRUE(std::isinf(v[4]));
    EXPECT_TRUE(std::isnan(v[5]));
    // A word with a zero byte counts up to it.
    ASSERT_TRUE(zavrender::lineNumbers(std::string("2.5\0x 3", 7), v));
    EXPECT_EQ(v, (std::vector<double>{2.5, 3}));

    // Words as writers print them (%f, %g, %.17g, %e of values over many magnitudes), bit for bit
    // as strtod reads them.
    std::mt19937_64 zufall(53);
    std::uniform_real_distribution<double> mantisse(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    const char* formate[] = {"%f", "%g", "%.17g", "%.3e", "%.0f", "%.12f"};
    for (int i = 0; i < 20000; ++i) {
        char wort[64];
        std::snprintf(wort, sizeof wort, formate[i % 6], std::ldexp(mantisse(zufall), exponent(zufall)));
        std::vector<double> gelesen;
        ASSERT_TRUE(zavrender::lineNumbers(std::string(" ") + wort + " ", gelesen)) << wort;
        ASSERT_EQ(gelesen.size(), 1u) << wort;
        const double soll = std::strtod(wort, nullptr);
        EXPECT_EQ(std::memcmp(&gelesen[0], &soll, sizeof soll), 0) << wort;
    }
}

// Plain decimal words at the edges of the exact short path (sixteen digits, 2^53 and beyond,
// twenty-two and more places behind the point, zeros only, a lone point) read bit for bit as
// strtod reads them, and the words that are no number stay refused.
TEST(ListRenderer, LineNumbersReadLongAndShortDecimalsAsTheCLibraryDoes) {
    const char* woerter[] = {
        "9007199254740991",               // 2^53 - 1: the largest integer m of the short path
        "9007199254740992",               // 2^53: exact, but beyond the short path
        "9007199254740993",               // 2^53 + 1 rounds to even (2^53)
        "-900719925474099.3",             // sixteen digits with a point
        "0.1",                            // 1/10: the quotient rounds as the decimal does
        "0.3000000000000000444",          // nineteen digits: the general path
        "1.0000000000000000000001",       // twenty-two places
        "0.00000000000000000000001",      // twenty-three places: the general path
        "123456789.123456",               // %f of a large value
        "-0.000000",                      // a negative zero
        "000000000000000000000000042.5",  // leading zeros do not count as digits
        "5.",
        ".5",
        "-.75",
        "0",
        "-0",
    };
    for (const char* wort : woerter) {
        std::vector<double> v;
        ASSERT_TRUE(zavrender::lineNumbers(std::string("  ") + wort + "\t7", v)) << wort;
        ASSERT_EQ(v.size(), 2u) << wort;
        const double soll = std::strtod(wort, nullptr);
        EXPECT_EQ(std::memcmp(&v[0], &soll, sizeof soll), 0) << wort;
        EXPECT_EQ(v[1], 7.0) << wort;
    }
    for (const char* keins : {".", "-.", "--1", "1.2.3", "1-2", "0.5-"}) {
        std::vector<double> v;
        EXPECT_FALSE(zavrender::lineNumbers(keins, v)) << keins;
    }
}

// The characters of a monospaced table row go to the PDF as one run of glyphs: its pages come out
// the same, pixel for pixel, as with each character shown by itself (the pages rasterised by
// pdftoppm, when the system has it).
TEST(ListRenderer, GlyphRunsDrawThePdfPagesAsCharacterByCharacter) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is missing";
    talp::test::TempDir dir;
    for (const char* rel : {"foundation/testdata/einzelfundament.zav", "foundation/testdata/standsicherheit.zav",
                            "report/testdata/listen_rahmen.zav"}) {
        std::vector<std::string> seiten[2];
        for (int lauf = 0; lauf < 2; ++lauf) {
            zavrender::Options o;
            o.date = "01.01.2000";
            o.glyphRuns = lauf == 0;
            const std::string pdf = dir.file("l" + std::to_string(lauf) + ".pdf");
            const zavrender::Result r = zavrender::toPdf(quelle(rel), pdf, o);
            ASSERT_TRUE(r.ok) << rel << ": " << r.error;
            const std::string prefix = dir.file("s" + std::to_string(lauf));
            ASSERT_EQ(std::system(("pdftoppm -r 60 -png '" + pdf + "' '" + prefix + "'").c_str()), 0) << rel;
            for (int n = 1; n <= r.pages; ++n) {
                char nr[16];
                std::snprintf(nr, sizeof nr, r.pages >= 10 ? "-%02d.png" : "-%d.png", n);
                seiten[lauf].push_back(readFile(prefix + nr));
                ASSERT_FALSE(seiten[lauf].back().empty()) << rel << " page " << n;
            }
        }
        ASSERT_EQ(seiten[0].size(), seiten[1].size()) << rel;
        for (size_t n = 0; n < seiten[0].size(); ++n)
            EXPECT_TRUE(seiten[0][n] == seiten[1][n]) << rel << ": page " << n + 1 << " differs";
    }
}

// The lines of a drawing are stroked together while the pen stays the same, and a line that goes
// straight on from the one before is drawn as one with it. The drawings (window 10 x 5 cm, lines
// inside it, set at scale 1 at the left margin 2 cm, its top 2.35 cm down the page) are checked
// at points worked out from their records: page x = 2 + x, page y = 2.35 + (5 - y).
namespace linien {

struct Punkt {
    double x, y;  // drawing coordinates (cm)
};

std::string zeichnung(const std::string& saetze) {
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n" + saetze + " -1\n";
}

std::string linie(double x0, double y0, double x1, double y1) {
    char z[128];
    std::snprintf(z, sizeof z, " 1 %.6f %.6f %.6f %.6f\n", x0, y0, x1, y1);
    return z;
}

// A line from a to b in n pieces, each beginning where the one before ends.
std::string stuecke(Punkt a, Punkt b, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        const double t0 = static_cast<double>(i) / n, t1 = static_cast<double>(i + 1) / n;
        s += linie(a.x + t0 * (b.x - a.x), a.y + t0 * (b.y - a.y), a.x + t1 * (b.x - a.x), a.y + t1 * (b.y - a.y));
    }
    return s;
}

// An arc of radius 20 cm through (1, 1) and (9, 1) in 4000 pieces: its centre lies
// sqrt(20^2 - 4^2) = 19.5959 cm below the chord, at (5, -18.5959), so its top (5, 1.4041) stands
// 0.404 cm above the middle of the chord (5, 1).
std::string bogen() {
    const double cy = 1.0 - std::sqrt(400.0 - 16.0), phi = std::asin(4.0 / 20.0);
    std::string s;
    double x0 = 0, y0 = 0;
    for (int i = 0; i <= 4000; ++i) {
        const double p = -phi + 2 * phi * i / 4000.0;
        char a[32], b[32];
        std::snprintf(a, sizeof a, "%.6f", 5.0 + 20.0 * std::sin(p));
        std::snprintf(b, sizeof b, "%.6f", cy + 20.0 * std::cos(p));
        const double x = std::stod(a), y = std::stod(b);
        if (i > 0) s += linie(x0, y0, x, y);
        x0 = x;
        y0 = y;
    }
    return s;
}

struct Fall {
    const char* name;
    std::string saetze;
    std::vector<Punkt> dunkel;    // on a line: its darkest pixel nearby below 100
    std::vector<Punkt> leer;      // off every line: white
    std::vector<Punkt> rot = {};  // on a red line: the darkest pixel that of full red (85)
};

}  // namespace linien

TEST(ListRenderer, LinesDrawnTogetherKeepTheirShapePenAndDashes) {
    using namespace linien;
    const std::vector<Fall> faelle = {
        // 800 pieces of 0.01 cm along y = 4: the whole line is drawn.
        {"gerade in Stuecken", "6 0.06\n" + stuecke({1, 4}, {9, 4}, 800), {{1.05, 4}, {5, 4}, {8.95, 4}}, {{5, 3.7}}},
        // The arc keeps its bow: its top is drawn, the chord's middle 0.4 cm below stays white.
        {"flacher Bogen",
         "6 0.06\n" + bogen(),
         {{5, 1.4041}, {1.05, 1.0}, {8.95, 1.0}, {3, 1.3}},
         {{5, 1.0}, {3, 1.1}}},
        // A corner: both legs are drawn, not the diagonal from (1, 1) to (5, 4.5) through (3, 2.75).
        {"Ecke", "6 0.06\n" + linie(1, 1, 5, 1) + linie(5, 1, 5, 4.5), {{3, 1}, {5, 3}}, {{3, 2.75}}},
        // Dashes 0.3 on, 0.3 off run on over a line that begins where the one before ended, as
        // over a polyline: the lines 1 to 1.5 and 1.5 to 2 are drawn from 1 to 1.3 and from 1.6
        // to 1.9; begun afresh on the second line, its dash would cover 1.5 to 1.8.
        {"Strichelung ueber verbundene Linien",
         "6 0.06\n38 2 0.3 0.3\n" + linie(1, 2.5, 1.5, 2.5) + linie(1.5, 2.5, 2, 2.5),
         {{1.15, 2.5}, {1.75, 2.5}},
         {{1.4, 2.5}, {1.5, 2.5}}},
        // A line that begins elsewhere begins its dashes afresh: the second line (1.55 to 2.05)
        // is drawn from 1.55 to 1.85, where the run of the first would have left a gap.
        {"Strichelung je getrennter Linie",
         "6 0.06\n38 2 0.3 0.3\n" + linie(1, 2.5, 1.5, 2.5) + linie(1.55, 2.5, 2.05, 2.5),
         {{1.15, 2.5}, {1.65, 2.5}},
         {{1.4, 2.5}, {1.97, 2.5}}},
        // A dashed line drawn as 800 pieces of 0.01 cm, each far shorter than a dash, still
        // shows its gaps: 0.3 on, 0.3 off from x = 1 (gaps from 1.3 to 1.6, 1.9 to 2.2, ...).
        {"gestrichelt in Stuecken",
         "6 0.06\n38 2 0.3 0.3\n" + stuecke({1, 4}, {9, 4}, 800),
         {{1.15, 4}, {1.75, 4}, {4.75, 4}, {8.95, 4}},
         {{1.45, 4}, {2.05, 4}, {4.45, 4}, {8.65, 4}}},
        // A pen change between two lines that go straight on: the first black, the second red.
        {"Stiftwechsel",
         "6 0.1\n" + linie(1, 3, 5, 3) + "50 255 0 0\n" + linie(5, 3, 9, 3),
         {{3, 3}},
         {{7, 3.4}},
         {{7, 3}}},
    };
    talp::test::TempDir dir;
    const double oben = 2.3 + 0.05;
    for (const Fall& f : faelle) {
        const std::string liste = dir.file("l.zav");
        writeFile(liste, zeichnung(f.saetze));
        const zavrender::Result r = zavrender::toPng(liste, dir.file(f.name));
        ASSERT_TRUE(r.ok && r.files.size() == 1) << f.name << ": " << r.error;
        for (const Punkt& p : f.dunkel)
            EXPECT_LT(dunkelstes(r.files[0], 2 + p.x, oben + 5 - p.y), 100) << f.name << " at " << p.x << "/" << p.y;
        for (const Punkt& p : f.leer)
            EXPECT_GT(dunkelstes(r.files[0], 2 + p.x, oben + 5 - p.y), 240) << f.name << " at " << p.x << "/" << p.y;
        for (const Punkt& p : f.rot) {
            const int d = dunkelstes(r.files[0], 2 + p.x, oben + 5 - p.y);
            EXPECT_TRUE(d > 70 && d < 100) << f.name << " at " << p.x << "/" << p.y << ": " << d;
        }
        if (f.rot.empty()) continue;
        // The black line stays black.
        EXPECT_LT(dunkelstes(r.files[0], 2 + 3, oben + 5 - 3), 30) << f.name;
    }
}

// A straight line that a writer draws as 800 short pieces takes no more room in the PDF than
// the same line drawn at once, give or take the few bytes of the path's numbers.
TEST(ListRenderer, ALineInManyPiecesIsOneLineInThePdf) {
    using namespace linien;
    talp::test::TempDir dir;
    std::uintmax_t groesse[2] = {0, 0};
    const std::string saetze[2] = {linie(1, 4, 9, 4), stuecke({1, 4}, {9, 4}, 800)};
    for (int i = 0; i < 2; ++i) {
        const std::string liste = dir.file("l" + std::to_string(i) + ".zav"),
                          pdf = dir.file(std::to_string(i) + ".pdf");
        writeFile(liste, zeichnung(saetze[i]));
        zavrender::Options o;
        o.date = "01.01.2000";
        const zavrender::Result r = zavrender::toPdf(liste, pdf, o);
        ASSERT_TRUE(r.ok) << r.error;
        groesse[i] = std::filesystem::file_size(pdf);
    }
    EXPECT_LT(groesse[1], groesse[0] + 64) << groesse[0] << " bytes for the line, " << groesse[1] << " in pieces";
}

// The texts measured for one list are kept for the lists after it in the same run: a list
// rendered again after others comes out as it did the first time, byte for byte, as PDF and as
// PNG pages.
TEST(ListRenderer, AListRenderedAgainAfterOthersComesOutTheSame) {
    talp::test::TempDir dir;
    zavrender::Options o;
    o.date = "01.01.2000";
    const std::string a = quelle("foundation/testdata/einzelfundament.zav");
    const std::string b = quelle("report/testdata/ueberschriften.zav");
    std::string pdf[2], png[2];
    for (int i = 0; i < 2; ++i) {
        const std::string p = dir.file("a" + std::to_string(i) + ".pdf");
        ASSERT_TRUE(zavrender::toPdf(a, p, o).ok);
        pdf[i] = readFile(p);
        const zavrender::Result r = zavrender::toPng(a, dir.file("a" + std::to_string(i)), 50, o);
        ASSERT_TRUE(r.ok && !r.files.empty());
        png[i] = readFile(r.files.back());
        ASSERT_TRUE(zavrender::toPdf(b, dir.file("b.pdf"), o).ok);
        ASSERT_TRUE(zavrender::toPng(b, dir.file("b"), 72, o).ok);
    }
    EXPECT_TRUE(pdf[0] == pdf[1]);
    EXPECT_TRUE(png[0] == png[1]);
}

// A line through a label is covered across the whole label: the white ground fills each
// letter's hull, so no line shows through the inside of an "O" (where it would read as a theta);
// beside the label the line is drawn.
TEST(ListRenderer, ALabelHidesTheLineThroughItsLetters) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("o.zav");
    writeFile(liste,
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 13 1.0\n 1 0 1 10 1\n"
              " 9 5 1 0 0 210 \xAEO\xAF\n -1\n");
    const zavrender::Layout l = zavrender::layoutOf(liste);
    zavrender::Box o;
    for (const zavrender::Box& b : l.boxes)
        if (b.kind == "drawing" && b.text == "O") o = b;
    ASSERT_GT(o.x1 - o.x0, 0.3) << "no label O";
    double linieY = -1;
    for (const zavrender::Line& li : l.lines)
        if (li.kind == "drawing" && std::abs(li.y1 - li.y0) < 1e-9 && li.x1 - li.x0 > 5) linieY = li.y0;
    ASSERT_GT(linieY, o.y0);  // the line runs through the letter
    ASSERT_LT(linieY, o.y1);
    const zavrender::Result r = zavrender::toPng(liste, dir.file("o"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_GT(dunkelstes(r.files[0], (o.x0 + o.x1) / 2, linieY), 250);  // the inside of the O
    EXPECT_LT(dunkelstes(r.files[0], o.x0 - 1.0, linieY), 200);         // the line beside it
    // The PDF page the same (its letters are text in the embedded font over the same ground).
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is missing";
    const std::string pdf = dir.file("o.pdf");
    ASSERT_TRUE(zavrender::toPdf(liste, pdf).ok);
    ASSERT_EQ(std::system(("pdftoppm -r 100 -png '" + pdf + "' '" + dir.file("p") + "'").c_str()), 0);
    EXPECT_GT(dunkelstes(dir.file("p-1.png"), (o.x0 + o.x1) / 2, linieY), 250);
    EXPECT_LT(dunkelstes(dir.file("p-1.png"), o.x0 - 1.0, linieY), 200);
}

// The labels of a drawing go to the PDF as text: a reader finds them, and the page carries their
// letters once (not as outlines drawn twice, for the white ground and the letters).
TEST(ListRenderer, DrawingLabelsAreTextInThePdf) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is missing";
    talp::test::TempDir dir;
    const std::string liste = dir.file("b.zav"), pdf = dir.file("b.pdf"), txt = dir.file("b.txt");
    writeFile(liste,
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n"
              " 1  1.000000 1.000000 9.000000 1.000000\n"
              " 2 3.000000 1.000000 0 0 \xAE"
              "Schnitt A-A\xAF\n"
              " -1\n");
    const zavrender::Result r = zavrender::toPdf(liste, pdf);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(std::system(("pdftotext '" + pdf + "' '" + txt + "'").c_str()), 0);
    EXPECT_NE(readFile(txt).find("Schnitt A-A"), std::string::npos) << readFile(txt);
}

// ---- texts shown from cached glyphs ----

// The texts of a page keep their characters in the PDF: a reader takes each back as the list
// wrote it (code page 850 to Unicode: "ä" 0x84 → U+00E4, "ß" 0xE1 → U+00DF, "µ" 0xE6 → U+00B5
// (the micro sign, not the Greek letter the font draws for both), "±" 0xF1 → U+00B1, "½" 0xAB
// → U+00BD, "§" 0xF5 → U+00A7, "°" 0xF8 → U+00B0), in a paragraph and in the page head.
TEST(ListRenderer, TextsReadBackFromThePdfAsTheListWroteThem) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is missing";
    talp::test::TempDir dir;
    const std::string liste = dir.file("t.zav"), pdf = dir.file("t.pdf"), txt = dir.file("t.txt");
    writeFile(liste,
              "\n#SHOWPARA\n0x0\n7\n-1\n Fläche Größe Maß µm ±5 ½ § 90°\n#END_OF_TEXT\n0x0\n-1\n"
              "\n#SHOWPARA\n0x0\n7\n-1\n ÄÖÜ äöü ß\n#END_OF_TEXT\n0x0\n-1\n");
    zavrender::Options o;
    o.date = "01.01.2000";
    o.component = "Stützenfuß";
    const zavrender::Result r = zavrender::toPdf(liste, pdf, o);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
    const std::string t = readFile(txt);
    for (const std::string& erwartet : {U8("Fläche Größe Maß µm ±5 ½ § 90°"), U8("ÄÖÜ äöü ß"), U8("Stützenfuß"),
                                        std::string("Seite 1 von 1"), std::string("01.01.2000")})
        EXPECT_NE(t.find(erwartet), std::string::npos) << erwartet << " not in:\n" << t;
}

// The raised full stop of a combination ("1.35╬/.╬rLf1") is the multiplication dot: a reader
// takes it from the PDF as "·" (U+00B7), in a paragraph, in a table row and in a drawing's
// label, as the text list gives it; the decimal points stay full stops.
TEST(ListRenderer, TheRaisedDotReadsBackFromThePdfAsTheMultiplicationDot) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is missing";
    talp::test::TempDir dir;
    const std::string liste = dir.file("m.zav"), pdf = dir.file("m.pdf"), txt = dir.file("m.txt");
    writeFile(liste, absatz("Kombination 1.35\xCE/.\xCErLf1+1.5\xCE/.\xCErLf2") +
                         "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  24 LF 1  1.35\xCE/.\xCErLf3+0.75\xCE/.\xCErLf4\n"
                         "#END_OF_TEXT\n"
                         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n"
                         " 10 2.000000 2.000000 2.000000 2.000000 200 \xAE"
                         "1.5\xCE/.\xCErLf5+1.2\xCE/.\xCErLf6\xAF\n"
                         " -1\n");
    const zavrender::Result r = zavrender::toPdf(liste, pdf);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
    const std::string t = readFile(txt);
    for (const std::string& erwartet : {U8("1.35·Lf1+1.5·Lf2"), U8("1.35·Lf3+0.75·Lf4"), U8("1.5·Lf5+1.2·Lf6")})
        EXPECT_NE(t.find(erwartet), std::string::npos) << erwartet << " not in:\n" << t;
    EXPECT_EQ(t.find(".Lf"), std::string::npos) << t;
    EXPECT_EQ(zavrender::textOf(liste).find(".Lf"), std::string::npos);
}

// A text's glyphs stand one advance after the other: the ink of a line begins and ends inside
// its measured width, short of its ends by no more than the side bearings of "H" and "l" (about
// 0.03 cm at the paragraph size, under 0.05 cm), in plain, accented and wide characters alike
// (one in a hundred off over the 32 letters of the last line would put its end 0.07 cm out).
// The width is the layout's, measured for the whole text at once; the glyphs are set character
// by character.
TEST(ListRenderer, AShownTextEndsWhereItsMeasuredWidthEnds) {
    talp::test::TempDir dir;
    for (const std::string zeile : {"Hallo Well", "Höhe Größe Maß ½ µm ± § °l", "HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHl"}) {
        const std::string liste = dir.file("z.zav");
        writeFile(liste, "\n#SHOWPARA\n0x0\n7\n-1\n " + zeile + "\n#END_OF_TEXT\n0x0\n-1\n");
        const zavrender::Layout l = zavrender::layoutOf(liste);
        // The line's extent: its words' boxes together.
        zavrender::Box b;
        b.x0 = b.y0 = 1e9;
        b.x1 = b.y1 = -1e9;
        for (const zavrender::Box& x : l.boxes)
            if (x.kind == "text" && x.page == 1) {
                b.x0 = std::min(b.x0, x.x0);
                b.y0 = std::min(b.y0, x.y0);
                b.x1 = std::max(b.x1, x.x1);
                b.y1 = std::max(b.y1, x.y1);
            }
        ASSERT_GT(b.x1 - b.x0, 1.0) << zeile;
        const double dpi = 200;
        const zavrender::Result r = zavrender::toPng(liste, dir.file("z"), dpi);
        ASSERT_TRUE(r.ok) << r.error;
        // The first and last columns with ink between the box's top and bottom, looked for
        // around the box's ends.
        auto tinte = [&](double x) {
            for (double y = b.y0; y <= b.y1; y += 2.54 / dpi)
                if (hell(r.files[0], x, y, dpi) < 128) return true;
            return false;
        };
        double links = 1e9, rechts = -1e9;
        for (double x = b.x0 - 0.3; x <= b.x0 + 0.3; x += 2.54 / dpi)
            if (tinte(x)) links = std::min(links, x);
        for (double x = b.x1 - 0.3; x <= b.x1 + 0.3; x += 2.54 / dpi)
            if (tinte(x)) rechts = std::max(rechts, x);
        EXPECT_GE(links, b.x0) << zeile;
        EXPECT_LT(links, b.x0 + 0.05) << zeile;
        EXPECT_LE(rechts, b.x1) << zeile;
        EXPECT_GT(rechts, b.x1 - 0.05) << zeile;
    }
}

// The measured width of a text is the sum of its characters' advances in the font. The advance
// widths of DejaVu Sans (its hmtx table, in units of 2048 to the em): "H" 1540, "l" 569, "W" 2025,
// "ö" 1253. At whatever size the paragraph is set, "HHHHHHHHHHl" is (10·1540 + 569)/(1540 + 569)
// = 15969/2109 = 7.57183 times as wide as "Hl", and "Wöl" (2025 + 1253 + 569)/2109 = 3847/2109
// = 1.82409 times (the advances are kept to 1/65536 of the em, so the ratios hold to 1e-4).
TEST(ListRenderer, AMeasuredWidthIsTheSumOfTheAdvancesOfTheFont) {
    talp::test::TempDir dir;
    auto breite = [&](const std::string& zeile) {
        const std::string liste = dir.file("b.zav");
        writeFile(liste, "\n#SHOWPARA\n0x0\n7\n-1\n " + zeile + "\n#END_OF_TEXT\n0x0\n-1\n");
        for (const zavrender::Box& b : zavrender::layoutOf(liste).boxes)
            if (b.kind == "text" && b.text == cp850::toUtf8(zeile)) return b.x1 - b.x0;
        return -1.0;
    };
    const double hl = breite("Hl");
    ASSERT_GT(hl, 0.1);
    EXPECT_NEAR(breite("HHHHHHHHHHl") / hl, 15969.0 / 2109.0, 1e-4);
    EXPECT_NEAR(breite("Wöl") / hl, 3847.0 / 2109.0, 1e-4);
}

// ---- reading a list: number words, drawing records, side lists -----------------------------

// Decimal words of every length up to eighteen digits, the point at every place, with and
// without a sign and at every offset in the line: each is read bit for bit as strtod reads it
// when a blank, a tab or the line's end follows it, and refused when a byte that is no blank
// follows it directly (strtod stops before that byte, so the word is no number as a whole). The
// bytes right beside the digits ('/' and ':'), letters and bytes of the upper half are among
// them.
TEST(ListRenderer, LineNumbersReadWordsOfEveryLengthAndPlaceAsTheCLibraryDoes) {
    const std::string ziffern = "907199254740993182";
    const char* dahinter[] = {"", " ", "\t", " 7 7 7 7 7 7 7 7"};
    const char* fremd[] = {"/", ":", "x", "\x80", "\xB9", "\xBA", "\xFF", "e", "+"};
    int geprueft = 0;
    for (size_t n = 1; n <= ziffern.size(); ++n) {
        for (size_t punkt = 0; punkt <= n + 1; ++punkt) {  // n + 1: no point
            std::string wort = ziffern.substr(ziffern.size() - n);
            if (punkt <= n) wort.insert(punkt, ".");
            for (const char* zeichen : {"", "-"}) {
                const std::string w = zeichen + wort;
                const double soll = std::strtod(w.c_str(), nullptr);
                for (size_t vorne = 0; vorne < 10; ++vorne) {
                    const std::string blanks(vorne, ' ');
                    for (const char* d : dahinter) {
                        std::vector<double> v;
                        const std::string zeile = blanks + w + d;
                        ASSERT_TRUE(zavrender::lineNumbers(zeile, v)) << zeile;
                        ASSERT_EQ(v.size(), std::string(d).size() > 1 ? 9u : 1u) << zeile;
                        EXPECT_EQ(std::memcmp(&v[0], &soll, sizeof soll), 0) << zeile;
                        ++geprueft;
                    }
                    for (const char* f : fremd) {
                        std::vector<double> v;
                        const std::string zeile = blanks + w + f + " 1 2 3 4 5 6 7 8";
                        EXPECT_FALSE(zavrender::lineNumbers(zeile, v)) << zeile;
                    }
                }
            }
        }
    }
    EXPECT_GT(geprueft, 10000);
}

namespace {

// A drawing of a 10 x 5 cm window with the given record lines.
std::string zeichnung(const std::string& saetze) {
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n" + saetze + " -1\n";
}

std::vector<zavrender::Line> zeichnungsLinien(const zavrender::Layout& l) {
    std::vector<zavrender::Line> out;
    for (const zavrender::Line& li : l.lines)
        if (li.kind == "drawing" || li.kind == "outline") out.push_back(li);
    return out;
}

}  // namespace

// A drawing's records mean their numbers, whatever form a number takes (a plain decimal, an
// exponent, a sign, hex, surplus places) and wherever the points of a filled area stand (on the
// record's line or on the lines after it): the drawing is the same, line for line.
TEST(ListRenderer, DrawingRecordsMeanTheirNumbersInEveryForm) {
    talp::test::TempDir dir;
    const std::string schlicht = dir.file("schlicht.zav"), anders = dir.file("anders.zav");
    writeFile(schlicht, zeichnung(" 1 1.000000 1.000000 9.000000 1.000000\n"
                                  " 1 2.5 0.5 2.5 4.5\n"
                                  " 18 3 3.000000 3.000000 6.000000 3.000000 4.500000 4.000000\n"
                                  " 1 0.125 2 8.75 2\n"));
    writeFile(anders, zeichnung("1 1e0 +1 9.000000000000000000000000 0x1p0\n"
                                "\t1  25e-1 .5   2.50 4.5\t\n"
                                " 18 3\n 3.0 3.0\n 6 3e0 4.5 4\n"
                                " 1.0 0.125000000000000000000001 2.0 875e-2 0x2\n"));
    const zavrender::Layout a = zavrender::layoutOf(schlicht), b = zavrender::layoutOf(anders);
    EXPECT_TRUE(a.damage.empty());
    EXPECT_TRUE(b.damage.empty()) << b.damage[0];
    const auto la = zeichnungsLinien(a), lb = zeichnungsLinien(b);
    ASSERT_EQ(la.size(), lb.size());
    ASSERT_GE(la.size(), 3u + 3u);  // three lines and the triangle's three edges
    for (size_t k = 0; k < la.size(); ++k) {
        EXPECT_EQ(la[k].kind, lb[k].kind) << k;
        EXPECT_EQ(la[k].x0, lb[k].x0) << k;
        EXPECT_EQ(la[k].y0, lb[k].y0) << k;
        EXPECT_EQ(la[k].x1, lb[k].x1) << k;
        EXPECT_EQ(la[k].y1, lb[k].y1) << k;
    }
    // The first line runs 8 cm across the drawing, the second 4 cm down (the drawing is set at
    // its window's size or scaled alike in both directions: the ratio holds).
    const double quer = la[0].x1 - la[0].x0, hoch = std::fabs(la[1].y1 - la[1].y0);
    EXPECT_NEAR(la[0].y1 - la[0].y0, 0.0, 1e-9);
    EXPECT_NEAR(la[1].x1 - la[1].x0, 0.0, 1e-9);
    EXPECT_NEAR(quer / hoch, 8.0 / 4.0, 1e-9);
}

// A damaged drawing names what it lacks in the order the reader meets it: a filled area whose
// points run short (its points gathered from the lines after it up to a line that is no
// numbers), a record that is no numbers (left unshown, no damage), and the drawing's missing end.
TEST(ListRenderer, ADamagedDrawingNamesItsFaultsInTheirOrder) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("g.zav");
    writeFile(liste,
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n"
              " 18 4 1 1\n 2 2 3 1\n Unsinn 1 2\n 1 1 1 9 1\n 18 3 1 1 2 2\n"
              "#SHOWPARA\n0x0\n7\n-1\n Danach\n#END_OF_TEXT\n0x0\n-1\n");
    std::vector<std::string> schaden;
    const std::string t = zavrender::textOf(liste, &schaden);
    ASSERT_EQ(schaden.size(), 3u);
    EXPECT_EQ(schaden[0], U8("Fläche mit fehlenden Punkten: 18 4 1 1 2 2 3 1"));
    EXPECT_EQ(schaden[1], U8("Fläche mit fehlenden Punkten: 18 3 1 1 2 2"));
    EXPECT_EQ(schaden[2], "Grafik ohne Abschluss");
    EXPECT_NE(t.find("Danach"), std::string::npos);
    const auto linien = zeichnungsLinien(zavrender::layoutOf(liste));
    EXPECT_FALSE(linien.empty());  // the line record between them is drawn
}

// The drawings of side lists are drawn as those of the list itself, also when several side
// lists are read one after another (each side list's text is gone from the reader by then).
TEST(ListRenderer, DrawingsOfSideListsAreDrawnAsTheirOwn) {
    talp::test::TempDir dir;
    const std::string linie = " 1 1.000000 1.000000 9.000000 1.000000\n 1 2 0.5 2 4.5\n";
    writeFile(dir.file("allein.zav"), zeichnung(linie) + zeichnung(linie) + zeichnung(linie));
    writeFile(dir.file("b.zav"), zeichnung(linie));
    writeFile(dir.file("c.zav"), zeichnung(linie) + "#INCLUDE\nd.zav\n");
    writeFile(dir.file("d.zav"), zeichnung(linie));
    writeFile(dir.file("a.zav"), "#INCLUDE\nb.zav\n#INCLUDE\nc.zav\n");
    const zavrender::Layout allein = zavrender::layoutOf(dir.file("allein.zav"));
    const zavrender::Layout a = zavrender::layoutOf(dir.file("a.zav"));
    EXPECT_TRUE(a.damage.empty());
    const auto la = zeichnungsLinien(allein), lb = zeichnungsLinien(a);
    ASSERT_EQ(la.size(), 6u);
    ASSERT_EQ(lb.size(), la.size());
    for (size_t k = 0; k < la.size(); ++k) {
        EXPECT_EQ(la[k].page, lb[k].page) << k;
        EXPECT_EQ(la[k].x0, lb[k].x0) << k;
        EXPECT_EQ(la[k].y0, lb[k].y0) << k;
        EXPECT_EQ(la[k].x1, lb[k].x1) << k;
        EXPECT_EQ(la[k].y1, lb[k].y1) << k;
    }
}

#include "platform/zavrecord.h"

// The lengths of layout records are C-locale numbers: every form strtod reads as a whole (a
// plain decimal, an exponent, a sign, hex, a value beyond the doubles) gives strtod's value bit
// for bit, and a word strtod does not read to its end makes the record unreadable.
TEST(ListRenderer, LayoutRecordLengthsReadAsTheCLibraryDoes) {
    for (const char* wort :
         {"-0.76", "16.5", ".5", "-.5", "5.", "0", "-0", "1e-3", "2.5E+1", "+2", "0x10", "1e400", "-1e400", "4.9e-324",
          "9007199254740993", "0.1", "1.0000000000000000000001", "123456789.123456789"}) {
        const double soll = std::strtod(wort, nullptr);
        const auto ypos = zav::parseRecord(std::string("@@ZAV YPOS 1 ") + wort);
        ASSERT_TRUE(ypos.has_value()) << wort;
        EXPECT_EQ(ypos->kind, zav::RecordKind::YPosition);
        EXPECT_EQ(std::memcmp(&ypos->cm, &soll, sizeof soll), 0) << wort;
        const auto raender = zav::parseRecord(std::string("@@ZAV MARGINS 3 ") + wort + " " + wort);
        ASSERT_TRUE(raender.has_value()) << wort;
        EXPECT_EQ(std::memcmp(&raender->left, &soll, sizeof soll), 0) << wort;
        EXPECT_EQ(std::memcmp(&raender->right, &soll, sizeof soll), 0) << wort;
    }
    for (const char* keins : {"1.5x", "-", ".", "1..2", "1e", "0x", "1,5", "1-2", "--1", "e5"})
        EXPECT_FALSE(zav::parseRecord(std::string("@@ZAV RESERVE ") + keins).has_value()) << keins;
}
