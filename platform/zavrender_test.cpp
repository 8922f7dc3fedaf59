/*
 * Renders sample lists from the source tree and small lists written into a temporary directory,
 * then checks the text, PDF and PNG results. Text is compared with golden files, while pages are
 * sampled at positions in centimetres that the helpers turn into pixels. Damage notes are compared
 * in the order in which the reader met the faults. The last test runs the print and view calls on
 * the scripted platform, whose recorded viewer calls are shared state and are therefore cleared
 * before and after.
 */
#include "platform/zavrender.h"

#include <cairo.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::writeFile;

std::string quelle(const std::string& rel) { return (talp::test::sourceDir() / rel).string(); }

// Brightness 0..255 of a pixel of a PNG page.
int hell(const std::string& png, double xCm, double yCm, double dpi = 100) {
    // An image that does not load gives -1, which lies outside the brightness range.
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return -1;
    }
    // Cairo requires the flush before the pixel memory is read directly.
    cairo_surface_flush(s);
    // Centimetres become pixels by way of inches, truncated: 7 cm at 100 dpi is 275.59, so pixel
    // 275.
    const int x = static_cast<int>(xCm / 2.54 * dpi), y = static_cast<int>(yCm / 2.54 * dpi);
    // The stride is the byte length of a row and may exceed four times the width, so the row
    // offset has to use it.
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    const uint32_t px = *reinterpret_cast<const uint32_t*>(d + y * stride + 4 * x);
    cairo_surface_destroy(s);
    // The mean of the three colour channels: pure red (255, 0, 0) gives 85.
    return static_cast<int>(((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF)) / 3;
}

// The darkest pixel of a small square around a point (lines are thin).
int dunkelstes(const std::string& png, double xCm, double yCm) {
    int m = 255;
    // Seven offsets per axis, from -0.06 to 0.06 cm. The limit is 0.061 because the summed steps
    // of 0.02 may end slightly above 0.06 and the last offset would be lost.
    for (double dx = -0.06; dx <= 0.061; dx += 0.02)
        for (double dy = -0.06; dy <= 0.061; dy += 0.02) m = std::min(m, hell(png, xCm + dx, yCm + dy));
    return m;
}

TEST(ListRenderer, TableAsAlignedText) {
    const std::string t = zavrender::textOf(quelle("report/testdata/tabelle_spalten.zav"));
    EXPECT_TRUE(talp::test::matchesGolden(t, "platform/testdata/tabelle_spalten.txt"));
}

TEST(ListRenderer, HeadingsParagraphsAndLegendAsText) {
    for (const char* name : {"ueberschriften", "legende_literatur", "absatz_wechsel"}) {
        std::vector<std::string> schaden;
        const std::string t =
            zavrender::textOf(quelle(std::string("report/testdata/") + name + ".zav"), &schaden);
        // The first note is read only when there is one, since indexing an empty vector is
        // undefined.
        EXPECT_TRUE(schaden.empty()) << name << ": " << (schaden.empty() ? "" : schaden[0]);
        EXPECT_TRUE(talp::test::matchesGolden(t, std::string("platform/testdata/") + name + ".txt"));
    }
}

TEST(ListRenderer, PdfWithOutline) {
    talp::test::TempDir dir;
    const std::string pdf = dir.file("ueberschriften.pdf");
    const zavrender::Result r = zavrender::toPdf(quelle("report/testdata/ueberschriften.zav"), pdf);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.pages, 1);
    const std::string bytes = readFile(pdf);
    // A search that may start no later than position 0 can match only at the beginning, so this
    // tests the file signature.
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
    // Two runs over the same list must agree byte for byte, so nothing that varies from run to run
    // may enter the PNG.
    EXPECT_EQ(readFile(a.files[0]), readFile(b.files[0]));
    // The block stands at the left margin (2 cm) below the top margin (1.5 cm): the line along
    // y = 0 lies 5 cm below the block's top edge, the filled square 1 to 2 cm below it.
    EXPECT_LT(dunkelstes(a.files[0], 2.0 + 5.0, 1.5 + 5.0), 160);
    // The point 2.5 cm right of and 1.5 cm below the block's corner is (2.5, 3.5) in the drawing,
    // the middle of the square from (2, 3) to (3, 4).
    EXPECT_LT(hell(a.files[0], 2.0 + 2.5, 1.5 + 1.5), 200);
    // This is the drawing's point (7, 2.5), inside the block but away from both the line and the
    // square.
    EXPECT_GT(hell(a.files[0], 2.0 + 7.0, 1.5 + 2.5), 250);
}

TEST(ListRenderer, TableRulesWhereTheyBelong) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("t.zav");
    // The column line asks for 1 + 1 head lines and one column boundary; the next line gives that
    // boundary as 5 characters.
    writeFile(liste, "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n  ╬rNr ╬rWert\n    ╬r   ╬rkN\n"
                     "    1    1.50\n    2    2.50\n#END_OF_TEXT\n");
    const zavrender::Result r = zavrender::toPng(liste, dir.file("t"));
    ASSERT_TRUE(r.ok);
    // The rule under the two head lines spans the table; a blank page area stays white.
    EXPECT_LT(dunkelstes(r.files[0], 2.6, 1.5 + 2 * 0.351 + 0.03), 160);
    EXPECT_GT(hell(r.files[0], 15.0, 10.0), 250);
}

TEST(ListRenderer, IncludedListsAreFollowedButNeverInALoop) {
    talp::test::TempDir dir;
    writeFile(dir.file("a.zav"), "#INCLUDE\n" + dir.file("b.zav") + "\n#INCLUDE\n" + dir.file("fehlt.zav") +
                                     "\n");
    // b.zav shows its table before it includes a.zav again, so the text "aus b" must survive
    // although the second include is refused.
    writeFile(dir.file("b.zav"), "#SHOWTABLE\n 0 0 0\n0 0 -1 -1\n aus b\n#END_OF_TEXT\n#INCLUDE\n" +
                                     dir.file("a.zav") + "\n");
    std::vector<std::string> schaden;
    const std::string t = zavrender::textOf(dir.file("a.zav"), &schaden);
    EXPECT_NE(t.find("aus b"), std::string::npos);
    ASSERT_EQ(schaden.size(), 2u);
    // The loop is met inside b.zav, before the reader returns to a.zav and reaches the missing
    // file; the order of the notes follows from that.
    EXPECT_NE(schaden[0].find("bindet sich selbst ein"), std::string::npos);
    EXPECT_NE(schaden[1].find("nicht gefunden"), std::string::npos);
    EXPECT_NE(t.find("[Listenfehler: Eingebundene Liste nicht gefunden"), std::string::npos);
}

TEST(ListRenderer, DamagedListsAreMarkedNotFatal) {
    talp::test::TempDir dir;
    const std::string liste = dir.file("d.zav");
    // Two faults in one list: a directive nobody knows, and a paragraph that the end of the file
    // cuts off before its end mark.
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
    // With a fixed seed the generator yields the same sequence each run, so a failing list can be
    // produced again.
    std::mt19937 rng(20261215);
    const char* namen[] = {"tabelle_spalten", "ueberschriften", "grafik_symbole", "grafik_kreise",
                           "absatz_wechsel", "tabelle_gew_summe", "listen_rahmen"};
    int n = 0;
    for (const char* name : namen) {
        const std::string original = readFile(quelle(std::string("report/testdata/") + name + ".zav"));
        ASSERT_FALSE(original.empty()) << name;
        for (int k = 0; k < 25; ++k, ++n) {
            std::string m = original;
            const int aenderungen = 1 + static_cast<int>(rng() % 8);
            // An earlier change may have emptied the string; the test for that keeps the remainder
            // by m.size() below from dividing by zero.
            for (int a = 0; a < aenderungen && !m.empty(); ++a) {
                const size_t p = rng() % m.size();
                switch (rng() % 4) {
                    case 0: m[p] = static_cast<char>(rng() % 256); break;
                    // The length is limited to what is left after p; up to 39 bytes go here, and
                    // up to 59 are doubled in the next case.
                    case 1: m.erase(p, std::min<size_t>(m.size() - p, rng() % 40)); break;
                    case 2: m.insert(p, m.substr(p, std::min<size_t>(m.size() - p, rng() % 60))); break;
                    default: m.resize(p); break;
                }
            }
            const std::string liste = dir.file("f" + std::to_string(n) + ".zav");
            writeFile(liste, m);
            zavrender::textOf(liste);
            // At 30 dpi the bitmaps stay small, which matters for 7 lists times 25 variants.
            EXPECT_TRUE(zavrender::toPng(liste, dir.file("f" + std::to_string(n)), 30).ok);
        }
    }
}

}  // namespace

#include "platform/brovwin.h"
#include "platform/scripted.h"

// The PDF must appear under the list's own name, whether the list is given by full path, by bare
// name or by suffix.
TEST(ListPrinter, PrintWritesThePdfBesideTheList) {
    scripted::reset();
    talp::test::TempDir dir;
    const std::string liste = dir.file("BAUTEIL.ZAV");
    writeFile(liste, kZeichnung);
    EXPECT_EQ(Quick_ZAV_Print(dir.file("BAUTEIL").c_str(), liste.c_str()), 0);
    EXPECT_EQ(readFile(dir.file("BAUTEIL.pdf")).rfind("%PDF", 0), 0u);
    // Exactly one viewer call is expected so far, and it must carry the print flag.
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
