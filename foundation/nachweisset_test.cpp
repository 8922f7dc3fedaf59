#include "foundation/nachweisset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "brovextr/brovnchw.h"
#include "brovextr/brovnwfc.h"
#include "brovextr/lkgen.h"
#include "brovextr/loadnchw.h"
#include "brovextr/nwbeiwrt.h"
#include "brovextr/nwdefdat.h"
#include "brovextr/nwgncalc.h"
#include "brovextr/nwlisten.h"
#include "brovextr/nwrecord.h"
#include "foundation/lastfall.h"
#include "foundation/talpcalc.h"
#include "foundation/talpdatei.h"
#include "foundation/talpdaten.h"
#include "foundation/talpstart.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {


TEST(Situationsname, NamesByGroupKind) {
    EXPECT_STREQ(SituationsName(0, 1), "außergewöhnlich");
    EXPECT_STREQ(SituationsName(2, 0), "ständig und vorübergehend");
    EXPECT_STREQ(SituationsName(1, 2), "LF 3");
}

TEST(Bereinigen, DropsRepeatedAndEmptyCollectivesButKeepsTheFirst) {
    LAST g;
    LK a;
    a.Faktor = {0.0, 0.0};
    a.Faktor2 = {0.0, 0.0};
    LK b;
    b.Faktor = {1.35, 1.5};
    b.Faktor2 = {1.0, 1.0};
    b.Stuetzenlast.N = 10.0;
    LK c = b;
    LK d = b;
    d.Faktor2 = {0.0, 0.0};
    g.Kollektive = {a, b, c, d};
    LastkollektiveBereinigen(&g);
    ASSERT_EQ(g.Anzahl(), 2);
    EXPECT_DOUBLE_EQ(g.Kollektive[0].Stuetzenlast.N, 0.0);
    EXPECT_DOUBLE_EQ(g.Kollektive[1].Stuetzenlast.N, 10.0);
}

}  // namespace
