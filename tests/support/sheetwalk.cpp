// Helpers of the tests that walk a modal sheet.
#include "tests/support/sheetwalk.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include "platform/scripted.h"

namespace talp::test {

namespace {

struct Schritte {
    std::vector<std::function<void()>> folge;
    std::size_t naechster = 0;
};
Schritte& schritte() {
    static Schritte s;
    return s;
}

struct BlattSchau {
    std::vector<std::string> fehler;
    std::string bild;
};
BlattSchau& schau() {
    static BlattSchau s;
    return s;
}

}  // namespace

std::string lookPath(const std::string& name) {
    const char* dir = std::getenv("TALP_LOOK_DIR");
    return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
}

void schritteSetzen(std::vector<std::function<void()>> folge) {
    schritte().folge = std::move(folge);
    schritte().naechster = 0;
}

void schritteWarten() {
    Schritte& s = schritte();
    if (scripted::pending() == 0 && s.naechster < s.folge.size()) s.folge[s.naechster++]();
}

void blattAnsehen() {
    if (scripted::pending() != 0) return;
    BlattSchau& s = schau();
    const scripted::SheetLayout l = scripted::sheetLayout();
    if (!s.bild.empty()) {
        scripted::savePng(s.bild);
        s.bild.clear();
    }
    for (const std::string& f : scripted::layoutFaults(l)) s.fehler.push_back(l.title + ": " + f);
    scripted::pushSheetResult(l.breakCode ? l.breakCode : 2);
}

void blattSchauBeginnen(const std::string& pngPath) {
    schau().fehler.clear();
    schau().bild = pngPath;
}

const std::vector<std::string>& blattFehler() { return schau().fehler; }

bool blattBildOffen() { return !schau().bild.empty(); }

}  // namespace talp::test
