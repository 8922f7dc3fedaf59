// The foundation picture of the main view and of the plate sheet, composed from the shipped
// pictures by the component's kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/blaetter/plattenblatt.h"
#include "foundation/modell/projektdaten.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

constexpr int kX = 144, kY = 73, kB = 512, kH = 365;  // where the index sheet draws it

class Hauptansicht : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        // The run's working folder is its program folder, with the shipped pictures.
        fs::copy(talp::test::sourceDir() / "foundation/exec/7Q-TALP", dir.file("7Q-TALP"), fs::copy_options::recursive);
        vorher = fs::current_path();
        fs::current_path(dir.file("7Q-TALP"));
    }
    void TearDown() override {
        fs::current_path(vorher);
        ScriptedPlatform::TearDown();
    }
    // The picture of the current data set on a clear ground, as colour values; with
    // TALP_SNAPSHOT_DIR set also as a PNG of that name.
    std::vector<int> zeichnen(const char* name) {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(MENUE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        DrawPlatteSkizze(kX, kY, 0, Talp().Stuetze.Querschnitt);
        if (const char* d = std::getenv("TALP_SNAPSHOT_DIR"); d && *d)
            scripted::savePng(std::string(d) + "/" + name + ".png", kX - 10, kY - 10, kX + kB + 40, kY + kH + 10);
        std::vector<unsigned char> p(static_cast<std::size_t>(pxQSvR(kX, kY, kX + kB + 29, kY + kH - 1)));
        pxSvRc(kX, kY, kX + kB + 29, kY + kH - 1, p.data());
        std::vector<int> rgb;
        for (std::size_t i = 4 * sizeof(int); i < p.size(); ++i) {
            int r, g, b;
            pxQCR(p[i], &r, &g, &b);
            rgb.push_back((r << 16) | (g << 8) | b);
        }
        return rgb;
    }
    static int unterschiede(const std::vector<int>& a, const std::vector<int>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    }
    talp::test::TempDir dir;
    fs::path vorher;
};

// The single footing, the footing with a pocket and the strip footing each show their own
// picture: the pocket stands on the plate around the column's foot, the strip carries a wall.
TEST_F(Hauptansicht, TheMainViewShowsTheKindOfTheFoundation) {
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = 0;
    t.Param.Stuetzenanschluss = 0;
    t.Stuetze.Querschnitt = 0;
    const std::vector<int> einzel = zeichnen("einzelfundament");
    t.Param.Stuetzenanschluss = 1;
    t.Koecher.KoecherHoehe = 0.6;
    const std::vector<int> koecher = zeichnen("koecherfundament");
    t.Param.Fundamenttyp = 1;
    t.Param.Stuetzenanschluss = 0;
    const std::vector<int> streifen = zeichnen("streifenfundament");

    // The plate's front face is drawn (not the ground), in each kind.
    const int hinter = einzel[0];
    const std::size_t vorn = static_cast<std::size_t>(272 * (kB + 30) + 220);
    EXPECT_NE(einzel[vorn], hinter);
    EXPECT_NE(koecher[vorn], hinter);
    // The pocket adds a body of some thousand pixels; the strip differs throughout.
    EXPECT_GT(unterschiede(einzel, koecher), 3000);
    EXPECT_GT(unterschiede(einzel, streifen), 20000);
    // The picture is the shipped one, not the stand-in of a folder without pictures.
    fs::remove(dir.file("7Q-TALP/PlatteRechteck.bmp"));
    t.Param.Fundamenttyp = 0;
    EXPECT_GT(unterschiede(zeichnen("ohne_bilder"), koecher), 20000);
}

}  // namespace
