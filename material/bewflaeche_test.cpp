// The sheet that adds up bar areas, and the comment sheet of the reinforcement choice.
#include "material/bewflaeche.h"

#include <string>

#include <gtest/gtest.h>

#include "material/bewwahl.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"
#include "werkstoffe/staebe.h"

namespace {

class Stabflaeche : public talp::test::FreshState {};

TEST_F(Stabflaeche, CancelGivesMinusOneAndTakeOverTheSum) {
    scripted::pushSheetResult(1);
    EXPECT_DOUBLE_EQ(BewFlaecheStabstahlDialog(), -1.0);
    scripted::pushSheetResult(7);  // any other code recomputes and goes on
    scripted::pushSheetResult(2);
    EXPECT_DOUBLE_EQ(BewFlaecheStabstahlDialog(), 0.0);  // no bars chosen yet
    EXPECT_EQ(scripted::pending(), 0u);
}

TEST_F(Stabflaeche, CommentSheetConfirmTrimsAndCancelKeeps) {
    BEWWAHLPOS p;
    p.kommentar = "  alt  ";
    scripted::pushSheetResult(2);
    EXPECT_EQ(BewWahlKommentarBearbeiten(&p), 0);
    EXPECT_EQ(p.kommentar, "  alt  ");
    scripted::pushSheetResult(3);
    EXPECT_EQ(BewWahlKommentarBearbeiten(&p), 1);
    EXPECT_EQ(p.kommentar, "alt");
    // A clicked comment opens when its row is drawn next.
    BewWahlZeileBerechnen(&p, 0);
    p.kommentar = " neu ";
    BewWahlKommentarMerken(&p);
    scripted::pushSheetResult(3);
    BewWahlZeileBerechnen(&p, 0);
    EXPECT_EQ(p.kommentar, "neu");
    EXPECT_EQ(scripted::pending(), 0u);
    BewWahlZeileBerechnen(&p, 0);  // the mark is gone
}

}  // namespace
