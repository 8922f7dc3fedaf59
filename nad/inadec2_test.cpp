// Tests of the EC2 parameter set: the values of the DIN codes and the recommended values, comparison
// tolerance, validation and repair, the national mode, copies and the text form of old and new versions.
#include "nad/inadec2.h"

#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

#include "nad/inorm.h"

namespace {

// An in-memory stream holding text.
using Strom = talp::test::MemoryFile;

// Gives the text that Schreib_NAD_EC2 produces for s, for comparing and for editing in the tests
// below.
std::string geschrieben(const NAD_EC2& s) {
    Strom st;
    Schreib_NAD_EC2(st.f(), &s);
    return st.text();
}

// Replaces the format version (line 8) of a written body.
std::string mitVersion(std::string body, int v) {
    size_t pos = 0;
    for (int i = 0; i < 7; ++i) pos = body.find('\n', pos) + 1;
    const size_t end = body.find('\n', pos);
    return body.replace(pos, end - pos, " " + std::to_string(v));
}

class EC2Set : public talp::test::FreshState {};

TEST_F(EC2Set, DinCodesGiveOneSetAndCode4TheRecommendedValues) {
    NAD_EC2 ec, din0, din1, din7, norm4;
    Init_NAD_EC2(&ec);
    Init_NAD_EC2_Norm(0, &din0);
    Init_NAD_EC2_Norm(1, &din1);
    Init_NAD_EC2_Norm(7, &din7);
    Init_NAD_EC2_Norm(4, &norm4);
    // A comparison byte for byte is possible because Init_NAD_EC2 clears the padding as well. It
    // is stricter than Vergleich_NAD_EC2, since it also covers Version, the names and the reserve
    // values.
    EXPECT_EQ(std::memcmp(&ec, &norm4, sizeof ec), 0);
    EXPECT_EQ(Vergleich_NAD_EC2(&din0, &din1), 0);
    EXPECT_EQ(Vergleich_NAD_EC2(&din0, &din7), 0);
    EXPECT_EQ(Vergleich_NAD_EC2(&din0, &ec), 1);
    EXPECT_DOUBLE_EQ(din1.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(din1.cot_theta_min, 0.5773503);
    EXPECT_DOUBLE_EQ(din1.k4_Riss, 1 / 3.6);
    EXPECT_STREQ(ec.ExpKlasse[1], "X0 ");
    EXPECT_STREQ(ec.SituationName[0], "ständig/veränderlich");
    EXPECT_EQ(ec.Version, 1);
}

// Sets the edition switch before each initialisation, because the rows are chosen at that moment.
// In edition 1 all four nu_Fuge values are copies of nu_V, hence 0.75 throughout. The switch is
// back at 0 for the second half.
TEST_F(EC2Set, DinJointRowsFollowTheEdition) {
    NAD_EC2 s;
    SetNormAusgabe(1);
    Init_NAD_EC2_Norm(1, &s);
    const double c2001[4] = {2.4, 2.0, 1.4, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(s.c_Fuge[i], c2001[i]);
        EXPECT_DOUBLE_EQ(s.nu_Fuge[i], 0.75);
    }
    SetNormAusgabe(0);
    Init_NAD_EC2_Norm(1, &s);
    const double c2008[4] = {0.5, 0.4, 0.2, 0}, nu2008[4] = {0.7, 0.5, 0.2, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(s.c_Fuge[i], c2008[i]);
        EXPECT_DOUBLE_EQ(s.nu_Fuge[i], nu2008[i]);
    }
}

TEST_F(EC2Set, Typ2DiffersFromTheRecommendedValues) {
    NAD_EC2 s;
    EXPECT_EQ(Init_NAD_EC2_Typ2(&s), 0);
    EXPECT_EQ(s.Modus, 1);
    EXPECT_DOUBLE_EQ(s.nu_V, 0.675);
    EXPECT_DOUBLE_EQ(s.nu_T, 0.525);
    EXPECT_EQ(s.Wahl_nu_V, 1);
    EXPECT_DOUBLE_EQ(s.alpha_ct, 0.85);
    // A null pointer also gives 0, the same result as a filled set.
    EXPECT_EQ(Init_NAD_EC2_Typ2(nullptr), 0);
}

TEST_F(EC2Set, ComparisonTolerance) {
    NAD_EC2 a, b;
    Init_NAD_EC2(&a);
    Init_NAD_EC2(&b);
    // The limit itself: the comparison uses a strict "greater than", so a difference of 0.0001
    // still counts as equal, while 0.00011 does not.
    b.gamma_c[0] = a.gamma_c[0] + 0.0001;
    EXPECT_EQ(Vergleich_NAD_EC2(&a, &b), 0);
    b.gamma_c[0] = a.gamma_c[0] + 0.00011;
    EXPECT_EQ(Vergleich_NAD_EC2(&a, &b), 1);
    Init_NAD_EC2(&b);
    // Integers have no tolerance; a single different choice word is enough.
    b.Brand_Stahlklasse = 1;
    EXPECT_EQ(Vergleich_NAD_EC2(&a, &b), 1);
    Init_NAD_EC2(&b);
    b.ReserveWert[2] = 7;  // not compared
    b.Version = 5;
    EXPECT_EQ(Vergleich_NAD_EC2(&a, &b), 0);
    EXPECT_EQ(Vergleich_NAD_EC2(&a, nullptr), 1);
}

TEST_F(EC2Set, ASetWhoseReadFailedMatchesNoOtherSet) {
    NAD_EC2 a, damaged;
    Init_NAD_EC2(&a);
    Init_NAD_EC2(&damaged);
    damaged.Version = 0;
    EXPECT_EQ(Vergleich_NAD_EC2(&a, &damaged), 1);
    EXPECT_EQ(Vergleich_NAD_EC2(&damaged, &a), 1);
    // The same object equals itself even at Version 0, because identity is tested before the
    // version.
    EXPECT_EQ(Vergleich_NAD_EC2(&damaged, &damaged), 0);
}

TEST_F(EC2Set, ValidationCountsAndRepairs) {
    NAD_EC2 s;
    Init_NAD_EC2(&s);
    // One word below its range of 1 to 2, one above it, and one above the range of 1 to 3, which
    // makes three. The repairing call must return 3 as well, since it counts what it found and not
    // what is left.
    s.Wahl_k2 = 0;
    s.Wahl_nu_V = 3;
    s.Brand_HFB_Klasse = 4;
    EXPECT_EQ(Pruefe_NAD_EC2(&s, 0), 3);
    EXPECT_EQ(s.Wahl_k2, 0);
    EXPECT_EQ(Pruefe_NAD_EC2(&s, 1), 3);
    EXPECT_EQ(s.Wahl_k2, 2);
    EXPECT_EQ(s.Wahl_nu_V, 2);
    EXPECT_EQ(s.Brand_HFB_Klasse, 1);
    EXPECT_EQ(Pruefe_NAD_EC2(&s, 0), 0);

    s.Reserve_Option = -1;  // unsigned test: negative is invalid
    s.Brand_Stahlklasse = 2;
    EXPECT_EQ(Pruefe_NAD_EC2(&s, 1), 2);
    EXPECT_EQ(s.Reserve_Option, 1);
    EXPECT_EQ(s.Brand_Stahlklasse, 0);
    EXPECT_EQ(Pruefe_NAD_EC2(nullptr, 1), 0);
}

// Starts from the recommended 1.1 and 0.95 and calls the check without repair. Both values still
// become 1.0, and the result stays 0 because this is not counted as an error.
TEST_F(EC2Set, NationalModeFixesTheFireCoefficients) {
    NAD_EC2 s;
    Init_NAD_EC2(&s);
    SetModus_NAD_EC2(&s, 1);
    EXPECT_EQ(Pruefe_NAD_EC2(&s, 0), 0);
    EXPECT_DOUBLE_EQ(s.k_Brand_Querschnitt, 1.0);
    EXPECT_DOUBLE_EQ(s.k_m_Brand, 1.0);
}

TEST_F(EC2Set, CopyKeepsVersionNamesAndReserve) {
    NAD_EC2 src, dst;
    Init_NAD_EC2_Norm(1, &src);
    src.ReserveWert[0] = 9;
    src.Version = 13;
    Init_NAD_EC2(&dst);
    // Version, reserve value and joint name differ from the source on purpose, so that each shows
    // whether the copy left it alone. The sets still compare equal afterwards, as none of the
    // three takes part in the comparison.
    dst.Version = 4;
    dst.ReserveWert[0] = 3;
    std::snprintf(dst.FugenName[0], sizeof dst.FugenName[0], "anders");
    Copy_NAD_EC2(&dst, &src);
    EXPECT_EQ(dst.Version, 4);
    EXPECT_DOUBLE_EQ(dst.ReserveWert[0], 3);
    EXPECT_STREQ(dst.FugenName[0], "anders");
    EXPECT_DOUBLE_EQ(dst.cot_theta_min, 0.5773503);
    EXPECT_EQ(Vergleich_NAD_EC2(&dst, &src), 0);
    Copy_NAD_EC2(&dst, nullptr);
    EXPECT_EQ(dst.Version, 4);
}

TEST_F(EC2Set, TextFormRoundTrip) {
    NAD_EC2 s, r;
    Init_NAD_EC2_Norm(1, &s);
    s.ReserveWert[0] = 1.5;
    s.ReserveWert[3] = -2.25;
    // The DIN set already has both fire coefficients at 1.0, so the check at the end of the read,
    // which forces them to 1.0 for this Modus, changes nothing and the second text can match the
    // first.
    s.Modus = 1;
    const std::string text = geschrieben(s);
    Strom st(text);
    EXPECT_EQ(Lies_NAD_EC2(st.f(), &r), 0);
    EXPECT_EQ(r.Version, 13);
    EXPECT_EQ(Vergleich_NAD_EC2(&s, &r), 0);
    EXPECT_DOUBLE_EQ(r.ReserveWert[0], 1.5);
    EXPECT_DOUBLE_EQ(r.ReserveWert[3], -2.25);
    // The reread value has lost its seventh decimal, 0.5773503 having been written as 0.577350.
    // Writing it once more gives the same digits, so the texts are identical although the doubles
    // are not.
    EXPECT_DOUBLE_EQ(r.cot_theta_min, 0.57735);
    EXPECT_DOUBLE_EQ(r.k4_Riss, 0.277778);
    EXPECT_EQ(geschrieben(r), text);
}

TEST_F(EC2Set, Version6BodyConvertsTheOlderMeaning) {
    NAD_EC2 s, r, ec;
    Init_NAD_EC2_Norm(1, &s);
    s.v_min = 0.04;
    s.nu_V = 0.8;
    s.nu_l_V = 0.7;
    Strom st(mitVersion(geschrieben(s), 6));
    EXPECT_EQ(Lies_NAD_EC2(st.f(), &r), 0);
    Init_NAD_EC2(&ec);
    EXPECT_EQ(r.Version, 6);
    EXPECT_NEAR(r.v_min, 0.06, 1e-12);
    EXPECT_DOUBLE_EQ(r.nu_T, 0.8);
    EXPECT_DOUBLE_EQ(r.nu_l_T, 0.7);
    EXPECT_EQ(r.Modus, 0);
    EXPECT_DOUBLE_EQ(r.gamma_c[3], ec.gamma_c[3]);
    EXPECT_DOUBLE_EQ(r.gamma_cE, ec.gamma_cE);
    EXPECT_DOUBLE_EQ(r.k_p, s.k_p);  // present from version 6
}

TEST_F(EC2Set, Version0BodyEndsAfterTheVersion) {
    NAD_EC2 s, r;
    Init_NAD_EC2_Norm(1, &s);
    std::string body = mitVersion(geschrieben(s), 0);
    // Cuts the text right after the version line. The earlier lines end in numbers with six
    // decimals, so the first " 0" followed by a newline is the version itself. No item may be
    // requested after it, or the read would fail.
    body.resize(body.find(" 0\n") + 3);
    Strom st(body);
    EXPECT_EQ(Lies_NAD_EC2(st.f(), &r), 0);
    EXPECT_EQ(r.Version, 0);
    EXPECT_NEAR(r.v_min, 0.0, 1e-12);  // DIN v_min 0 times 1.5
    EXPECT_DOUBLE_EQ(r.nu_T, r.nu_V);
    EXPECT_DOUBLE_EQ(r.K_Schlankheit[1], 1.3);  // EC value
}

TEST_F(EC2Set, Version12SkipsTheReserveWords) {
    NAD_EC2 s, r;
    Init_NAD_EC2(&s);
    s.ReserveWert[0] = s.ReserveWert[1] = s.ReserveWert[2] = 4;
    std::string body = mitVersion(geschrieben(s), 12);
    // The fourth item of line 4 is no number in such files.
    size_t line4 = 0;
    for (int i = 0; i < 3; ++i) line4 = body.find('\n', line4) + 1;
    size_t item = line4;
    // Each step moves to the character after the next space. Since the line begins with a space,
    // four steps lead to the first character of the fourth item, the place of ReserveWert[3].
    for (int i = 0; i < 4; ++i) item = body.find(' ', item) + 1;
    body.replace(item, body.find(' ', item) - item, "xyz");
    {
        Strom st(body);
        EXPECT_EQ(Lies_NAD_EC2(st.f(), &r), 0);
        EXPECT_EQ(r.Version, 12);
        // The value 4 is still in the text for three of the places and "xyz" for the last; all
        // zeros show that the words were passed over and not converted.
        for (double v : r.ReserveWert) EXPECT_EQ(v, 0.0);
    }
    // The same body fails under the neighbouring versions, because both require a number in the
    // fourth place.
    for (int v : {11, 13}) {
        Strom st(mitVersion(body, v));
        EXPECT_EQ(Lies_NAD_EC2(st.f(), &r), -1) << v;
        EXPECT_EQ(r.Version, 0);
    }
}

TEST_F(EC2Set, StreamEndingInsideABodyFails) {
    NAD_EC2 s, r;
    Init_NAD_EC2_Norm(1, &s);
    std::string body = geschrieben(s);
    size_t pos = 0;
    for (int i = 0; i < 15; ++i) pos = body.find('\n', pos) + 1;
    body.resize(pos + 20);  // inside line 16
    Strom st(body);
    EXPECT_EQ(Lies_NAD_EC2(st.f(), &r), -1);
    EXPECT_EQ(r.Version, 0);
    EXPECT_DOUBLE_EQ(r.gamma_c[0], 1.5);
    // The recommended value would be 1.0, so this shows that items read before the break stay in
    // the set.
    EXPECT_DOUBLE_EQ(r.cot_theta_min, 0.57735);  // read before the break
}

// The long word stands in front of the first item, so the read ends before any field is filled.
TEST_F(EC2Set, OverlongWordFailsTheRead) {
    NAD_EC2 s, r;
    Init_NAD_EC2(&s);
    std::string body = geschrieben(s);
    body.insert(0, " " + std::string(2000, '7'));
    Strom st(body);
    EXPECT_EQ(Lies_NAD_EC2(st.f(), &r), -1);
    EXPECT_EQ(r.Version, 0);
}

TEST_F(EC2Set, NullArguments) {
    NAD_EC2 s;
    Init_NAD_EC2(&s);
    EXPECT_EQ(Lies_NAD_EC2(nullptr, &s), 0);
    // Version is still 1, so the set was not initialised again or marked as failed. The calls that
    // follow only have to return without touching a null pointer.
    EXPECT_EQ(s.Version, 1);
    Schreib_NAD_EC2(nullptr, &s);
    Init_NAD_EC2(nullptr);
    Init_NAD_EC2_Norm(1, nullptr);
}

}  // namespace
