// The punching check counts the bending reinforcement inside the column strip. Without the
// interactive bar choice no bars are chosen: the required bottom reinforcement of the bending
// design counts there by the share of the plate width that the column strip covers (it counted
// nothing, and the check asked for longitudinal bars the design had already required).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/modell/projektdaten.h"
#include "material/core/stbmaterial.h"
#include "platform/cp850.h"
#include "tests/e2e/beispiellauf.h"

namespace {

class Stuetzenstreifen : public talp::test::BeispielLauf {};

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
