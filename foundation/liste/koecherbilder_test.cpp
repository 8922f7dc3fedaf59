// The pocket pictures in the list: the ties of the wall model and of the block model, and a
// picture beside the text that leaves margin and position as they were.
#include "foundation/liste/koecherbilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;

class KoecherBild : public talp::test::FreshState {
protected:
    template <typename F>
    std::string schreiben(F f) {
        const std::string name = dir.file("liste.zav");
        std::FILE* l = std::fopen(name.c_str(), "w");
        f(l);
        std::fclose(l);
        return readFile(name);
    }
    static bool hat(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }
    TempDir dir;
};

// The walls carry the shear force back with T_h1 and T_v1; the pocket in the plate has only the
// ties from the column tension.
TEST_F(KoecherBild, TheWallModelShowsTheShearTiesTheBlockModelDoesNot) {
    const std::string w = schreiben([](std::FILE* l) { ZavKoecherBildDBV(l, 0, "V╬\\Ed╬r"); });
    const std::string b = schreiben([](std::FILE* l) { ZavKoecherBildDBV(l, 1, nullptr); });
    for (const char* t : {"T╬\\h1╬r", "T╬\\v1╬r", "T╬\\v2╬r", "V╬\\Ed╬r", "a╬\\w╬r", "C╬\\1╬r"}) {
        EXPECT_TRUE(hat(w, t)) << t;
        EXPECT_FALSE(hat(b, t) && std::string(t) != "C╬\\1╬r") << t;
    }
    for (const char* t : {"T╬\\v╬r", "T╬\\h╬r", "F╬\\s╬r"}) EXPECT_TRUE(hat(b, t)) << t;
}

// Beside the text: one graphic block at the given margin, then margin and position back.
TEST_F(KoecherBild, APictureBesideTheTextLeavesMarginAndPositionAsTheyWere) {
    const std::string s = schreiben([](std::FILE* l) {
        ZavSetLinkerRand(l, 1.0);
        ZavKoecherBildDaneben(l, 12.5, 1, 0, nullptr);
        EXPECT_DOUBLE_EQ(ZavGetLinkerRand(), 1.0);
    });
    const size_t block = s.find("#SHOWGRAFIC");
    ASSERT_NE(block, std::string::npos);
    EXPECT_LT(s.find("@@ZAV STOREY 0"), block);
    EXPECT_LT(s.find("12.5"), block);
    EXPECT_GT(s.find("@@ZAV RESTOREY 0"), block);
    for (const char* t : {"h╬\\St,x╬r", "t╬\\F,y╬r", "d╬\\w,x╬r"}) EXPECT_TRUE(hat(s, t)) << t;
}

}  // namespace
