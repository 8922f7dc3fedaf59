// Text forms, comparison and copy of the EC0, EC3 and EC5 sets.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

#include "nad/inadec0.h"
#include "nad/inadec3.h"
#include "nad/inadec5.h"

namespace {

using Strom = talp::test::MemoryFile;

TEST(EC0Set, StandardValues) {
    NAD_EC0 s;
    Init_NAD_EC0(&s);
    EXPECT_DOUBLE_EQ(s.Gamma[0][0], 1.35);  // permanent, persistent situation
    EXPECT_DOUBLE_EQ(s.Gamma[1][0], 1.5);
    EXPECT_DOUBLE_EQ(s.Gamma[7 * 1 + 5][1], 1.0);  // accidental action, accidental situation
    EXPECT_DOUBLE_EQ(s.Gamma[7 * 2 + 6][0], 1.0);  // seismic
    EXPECT_DOUBLE_EQ(s.Psi[7][2], 0.2);
    EXPECT_DOUBLE_EQ(s.Psi[10][0], 1.0);
    EXPECT_STREQ(NAD_EC0_KategorieName[6], "Schnee/Eis bis 1000 m ü.NN");
}

TEST(EC0Set, RoundTripWithTwoDecimals) {
    NAD_EC0 s, r;
    Init_NAD_EC0(&s);
    s.Gamma[3][0] = 1.234;
    Strom st;
    Schreib_NAD_EC0(st.f(), &s);
    const std::string text = st.text();
    Strom in(text);
    Init_NAD_EC0(&r);
    EXPECT_EQ(Lies_NAD_EC0(in.f(), &r, 1), 0);
    EXPECT_DOUBLE_EQ(r.Gamma[3][0], 1.23);
    s.Gamma[3][0] = 1.23 + 0.0001;
    EXPECT_EQ(Vergleich_NAD_EC0(&s, &r), 0);
    s.Gamma[3][0] = 1.24;
    EXPECT_EQ(Vergleich_NAD_EC0(&s, &r), 1);
}

TEST(EC0Set, OldListModeReadsVersion0AndStopsAtTheNextAnnex) {
    NAD_EC0 s, std0;
    Init_NAD_EC0(&std0);
    std::string text = " Lastfaktoren 0\n";
    for (int i = 0; i < 7; ++i) text += " 2.00 0.50\n";
    for (int i = 0; i < 12; ++i) text += " 0.10 0.20 0.30\n";
    {
        Strom st(text);
        std::string skip;
        Init_NAD_EC0(&s);
        EXPECT_EQ(Lies_NAD_EC0(st.f(), &s, 0), 0);
        EXPECT_DOUBLE_EQ(s.Gamma[6][0], 2.0);
        EXPECT_DOUBLE_EQ(s.Gamma[7][0], std0.Gamma[7][0]);  // pairs of the other situations stay
        EXPECT_DOUBLE_EQ(s.Psi[11][2], 0.3);
    }
    {
        Strom st("eins\n#NAD\n Lastfaktoren\n");
        Init_NAD_EC0(&s);
        EXPECT_EQ(Lies_NAD_EC0(st.f(), &s, 0), 2);
        EXPECT_EQ(std::ftell(st.f()), 0);
        EXPECT_EQ(Vergleich_NAD_EC0(&s, &std0), 0);
    }
    NAD_EC0 d = s;
    Copy_NAD_EC0(&d, nullptr);
    EXPECT_EQ(Vergleich_NAD_EC0(&d, &s), 0);
}

TEST(EC0Set, DamagedBlockIsReported) {
    NAD_EC0 s;
    Init_NAD_EC0(&s);
    Strom st(" 1.0 2.0\n 3.0 x\n");
    EXPECT_EQ(Lies_NAD_EC0(st.f(), &s, 1), 1);
    EXPECT_DOUBLE_EQ(s.Gamma[1][0], 3.0);
}

// A word that is no finite number is no factor: "nan" or "inf" in place of gamma_G,sup, or a
// number beyond the range of a double, ends the read as damaged (the whole annex file is then not
// loaded), where it used to enter the load factors and, through them, every combination.
TEST(EC0Set, AWordThatIsNoFiniteNumberIsDamage) {
    for (const char* wort : {"nan", "-nan", "inf", "-Infinity", "1e999"}) {
        NAD_EC0 s;
        Init_NAD_EC0(&s);
        Strom st(std::string(" ") + wort + " 1.00\n 1.50 0.00\n");
        EXPECT_EQ(Lies_NAD_EC0(st.f(), &s, 1), 1) << wort;
        EXPECT_DOUBLE_EQ(s.Gamma[0][0], 1.35) << wort;  // the value held before the read
    }
    // The forms a number may take in a file still read: the writer's two decimals, a shorter
    // form, an exponent.
    NAD_EC0 s;
    Init_NAD_EC0(&s);
    Strom st(" 1.40 1\n 1.5e0 0\n");
    EXPECT_EQ(Lies_NAD_EC0(st.f(), &s, 1), 1);  // breaks off after two pairs
    EXPECT_DOUBLE_EQ(s.Gamma[0][0], 1.4);
    EXPECT_DOUBLE_EQ(s.Gamma[0][1], 1.0);
    EXPECT_DOUBLE_EQ(s.Gamma[1][0], 1.5);
}

TEST(EC3Set, RoundTripInBlockMode) {
    NAD_EC3 s, r;
    Init_NAD_EC3_NA(&s);
    Strom st;
    Schreib_NAD_EC3(st.f(), &s);
    Strom in(st.text());
    EXPECT_EQ(Lies_NAD_EC3(in.f(), &r, 1), 0);
    EXPECT_EQ(r.EC3_1.Version, 2);
    EXPECT_EQ(r.EC3_8.Version, 1);
    EXPECT_DOUBLE_EQ(r.EC3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(r.EC3_1.gamma_M2_A, 1.15);
    EXPECT_EQ(r.EC3_1.f_LT, 1);
    EXPECT_DOUBLE_EQ(r.EC3_8.gamma_M7, 1.1);
}

TEST(EC3Set, OlderPartVersions) {
    NAD_EC3_1 p;
    {
        Strom st(" 1 1.1 1.2 1.3 2.1 2.2 2.3 1\n");
        EXPECT_EQ(Lies_NAD_EC3_1(st.f(), &p), 0);
        EXPECT_DOUBLE_EQ(p.gamma_M2_A, 2.3);
        EXPECT_EQ(p.f_LT, 0);
    }
    {
        Strom st(" 0 1.1 1.2 1.3 2.1\n");
        EXPECT_EQ(Lies_NAD_EC3_1(st.f(), &p), 0);
        EXPECT_DOUBLE_EQ(p.gamma_M2, 1.3);
        EXPECT_DOUBLE_EQ(p.gamma_M0_A, 1.0);
    }
    NAD_EC3_8 q;
    Strom st(" 1 1.0 1.0 1.0 1.0 1.0\n");
    EXPECT_EQ(Lies_NAD_EC3_8(st.f(), &q), 1);
    EXPECT_EQ(q.Version, 0);
}

TEST(EC3Set, EveryStoredFactorCountsInCompareAndCopy) {
    NAD_EC3 a, b;
    Init_NAD_EC3(&a);
    Init_NAD_EC3(&b);
    b.EC3_1.gamma_M2_A = 1.5;
    EXPECT_EQ(Vergleich_NAD_EC3(&a, &b), 1);
    Init_NAD_EC3(&b);
    b.EC3_1.f_LT = 1;
    EXPECT_EQ(Vergleich_NAD_EC3(&a, &b), 1);
    // Old parts (version 1 and less) carry too little to compare.
    b.EC3_1.Version = 1;
    EXPECT_EQ(Vergleich_NAD_EC3_1(&a.EC3_1, &b.EC3_1), 0);

    NAD_EC3 src, dst;
    Init_NAD_EC3_NA(&src);
    Init_NAD_EC3(&dst);
    dst.EC3_1.Version = 7;
    Copy_NAD_EC3(&dst, &src);
    EXPECT_EQ(dst.Modus, 1);
    EXPECT_DOUBLE_EQ(dst.EC3_1.gamma_M2_A, 1.15);
    EXPECT_EQ(dst.EC3_1.f_LT, 1);
    EXPECT_EQ(dst.EC3_1.Version, 7);
}

TEST(EC5Set, RoundTripKeepsTheRowPrecision) {
    NAD_EC5 s, r;
    Init_NAD_EC5_NA(&s);
    s.kmod[2][1] = 0.777;
    s.Grenzwert[1][0] = 250.4;
    Strom st;
    EXPECT_EQ(Schreib_NAD_EC5(st.f(), &s), 0);
    Strom in(st.text());
    EXPECT_EQ(Lies_NAD_EC5(in.f(), &r, 1), 0);
    EXPECT_EQ(r.Version, 10);
    EXPECT_EQ(r.Modus, 1);
    EXPECT_DOUBLE_EQ(r.kmod[2][1], 0.78);
    EXPECT_DOUBLE_EQ(r.Grenzwert[1][0], 250);
    EXPECT_DOUBLE_EQ(r.gamma_M_BSH, 1.3);
    EXPECT_EQ(r.Gebrauch_Teilnachweis3, 2);
    EXPECT_EQ(r.NA1_Index_b, 1);
}

TEST(EC5Set, Version6BlockKeepsTheLaterFieldsAtTheirDefaults) {
    NAD_EC5 na, r, ed;
    Init_NAD_EC5_NA(&na);
    Init_NAD_EC5(&ed);
    Strom st;
    Schreib_NAD_EC5(st.f(), &na);
    std::string text = st.text();
    text.replace(0, text.find('\n'), " 6");
    Strom in(text);
    EXPECT_EQ(Lies_NAD_EC5(in.f(), &r, 1), 0);
    EXPECT_EQ(r.Version, 6);
    EXPECT_EQ(r.BDK_NA, 1);
    EXPECT_EQ(r.NA1_Index_b, ed.NA1_Index_b);
    EXPECT_DOUBLE_EQ(r.gamma_M_BSH, ed.gamma_M_BSH);  // rows 6 and 7 positions are dropped
    EXPECT_DOUBLE_EQ(r.gamma_M_LVL, 1.3);
    EXPECT_EQ(r.Rissfaktor_Regel, ed.Rissfaktor_Regel);
}

TEST(EC5Set, ComparisonCoversEveryFieldWithOneTolerance) {
    NAD_EC5 a, b;
    Init_NAD_EC5(&a);
    Init_NAD_EC5(&b);
    b.gamma_M_Brand = 1.2;
    EXPECT_EQ(Vergleich_NAD_EC5(&a, &b), 1);
    Init_NAD_EC5(&b);
    b.kmod[0][0] += 0.00001;
    EXPECT_EQ(Vergleich_NAD_EC5(&a, &b), 0);
    b.kmod[0][0] += 0.001;
    EXPECT_EQ(Vergleich_NAD_EC5(&a, &b), 1);
    a.Version = b.Version = 9;
    EXPECT_EQ(Vergleich_NAD_EC5(&a, &b), 0);
    NAD_EC5 d;
    Init_NAD_EC5(&d);
    d.Version = 3;
    Copy_NAD_EC5(&d, &b);
    EXPECT_EQ(d.Version, 3);
    EXPECT_DOUBLE_EQ(d.kmod[0][0], b.kmod[0][0]);
}

}  // namespace
