// The punching check counts the bending reinforcement inside the column strip. Without the
// interactive bar choice no bars are chosen: the required bottom reinforcement of the bending
// design counts there by the share of the plate width that the column strip covers (it counted
// nothing, and the check asked for longitudinal bars the design had already required).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "foundation/talpcalc.h"
#include "foundation/talpdaten.h"
#include "foundation/talpdatei.h"
#include "foundation/talpstart.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "platform/zavrender.h"
#include "steel/profilgen.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

class Stuetzenstreifen : public talp::test::ScriptedPlatform {
protected:
    // The example folder and its component.
    virtual std::pair<std::string, std::string> beispiel() const { return {"einzelfundament-stuetze", "POS1"}; }

    void SetUp() override {
        const auto [ordner, pos] = beispiel();
        name = pos;
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgVerwerfen);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        fs::copy_file(talp::test::sourceDir() / "examples" / ordner / (pos + ".INP"), dir.file(pos + ".INP"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file(pos).c_str());
        Set_CurOb_Basicname(pos.c_str());
        SetDatensatzLesenErlaubt(1);
        TalpStartEinrichten();
        ASSERT_EQ(LadeDatensatz(dir.file(pos + ".INP")), 0);
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }

    // Calculates the component as it stands (the reinforcement choice between the passes takes
    // the bars as proposed) and returns the text of the list from its summary on.
    std::string liste() {
        TalpProgramm().Veraltet = 1;
        scripted::pushSheetResult(200);
        EXPECT_EQ(StartCalc(0), 0);
        std::vector<std::string> schaden;
        const std::string text = zavrender::textOf(dir.file(name + ".ZAV"), &schaden);
        EXPECT_TRUE(schaden.empty());
        return text;
    }

    talp::test::TempDir dir;
    std::string name;
};

// The number after the text in the list (UTF-8), or -1.
double zahlNach(const std::string& text, const char* vor) {
    const std::size_t k = text.find(cp850::toUtf8(vor));
    if (k == std::string::npos) return -1.0;
    return std::atof(text.c_str() + k + cp850::toUtf8(vor).size());
}

// POS1: plate 2.60 x 2.60 x 0.70 m, column 0.40 x 0.40 m in the middle, bottom edge distances
// 5 and 6 cm: d = 0.70 - 0.055 = 0.645 m.
TEST_F(Stuetzenstreifen, WithoutTheChoiceTheRequiredBarsCountByTheColumnStripsShare) {
    struct Fall {
        const char* name;
        int norm;
        double a;  // half-width added to the column on either side
        const char* erfX;
        const char* vorhX;
        const char* erfY;
        const char* vorhY;
    };
    // DIN 1045-1: a = 1.5 d = 0.9675 m, column strip 0.40 + 2 a = 2.335 m (= b_crit), share
    // 2.335 / 2.60 = 0.898. DIN 1045 (7.88): a = 0.5 d = 0.3225 m, strip 1.045 m, share 0.402.
    for (const Fall& f : {Fall{"DIN 1045-1", 1, 1.5 * 0.645,
                               "Bemessung für Mindestbemessungsmoment:", "vorh A_s,x,crit =", "", "vorh A_s,y,crit ="},
                          Fall{"DIN 1045 (7.88)", 0, 0.5 * 0.645,
                               "Bemessung für LK 8:", "vorh A_sx,r =", "Bemessung für LK 12:", "vorh A_sy,r ="}}) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(LadeDatensatz(dir.file(name + ".INP")), 0);
        TALP_DATEN& t = Talp();
        t.Param.InteraktiveBewehrungswahl = 0;
        if (f.norm == 0) {
            t.Param.NormBeton = 0;
            InitSTB_GAMMA(0, 0, &t.Param.GammaBeton);
            InitSTB_MATERIAL(&t.Platte.Material, 0);
        }
        const std::string text = liste();
        const double anteil = (0.40 + 2.0 * f.a) / 2.60;
        // The required bottom reinforcement of x, then of y: the first and the second design line.
        const std::string a = cp850::toUtf8("erf A_s,u =");
        const std::size_t kx = text.find(cp850::toUtf8(f.erfX));
        ASSERT_NE(kx, std::string::npos);
        const std::size_t ex = text.find(a, kx);
        const std::size_t ey = text.find(a, ex + 1);
        ASSERT_NE(ey, std::string::npos);
        const double erfX = std::atof(text.c_str() + ex + a.size());
        const double erfY = std::atof(text.c_str() + ey + a.size());
        EXPECT_GT(erfX, 15.0);
        EXPECT_GT(erfY, 15.0);
        // The design lines print one decimal: the shares of them to within 0.05 cm².
        EXPECT_NEAR(zahlNach(text, f.vorhX), anteil * erfX, 0.06);
        EXPECT_NEAR(zahlNach(text, f.vorhY), anteil * erfY, 0.06);
    }
}

}  // namespace
