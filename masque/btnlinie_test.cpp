// Stress-strain lines: lookup of the predefined ones, the pieces of B 25 and BSt 500 S, rigid
// plastic lines, strain limits, slopes beyond the limit and reference counts of links.
#include "masque/btnlinie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "masque/btnint.h"

namespace {

// Exercises the line functions on copies of predefined lines and on lines created from ten
// parameters. Most tests take an owned line, build its piece list, and then compare either the
// pieces or the stresses read through the helper spannung. The list has to be built before a
// stress is asked for, and built again when the options change. Linie hands its line to Destroy at
// the end of its scope, so a test that stops early on a failed ASSERT still releases it.
struct LinieLoeschen {
    void operator()(Spannungsdehnungslinie* l) const { Destroy_BTN_Spannungsdehnungslinie(l); }
};
using Linie = std::unique_ptr<Spannungsdehnungslinie, LinieLoeschen>;

// The lookup gives a const pointer, but the piece builder writes into the line, so tests that
// build pieces work on a copy they own.
Linie kopie(const char* name) { return Linie(Copy_BTN_Spannungsdehnungslinie(Suche_BTN_Spannungsdehnungslinie(name))); }

// EXPECT_EQ does not stop the test: after a failed call the value left in s is still returned and
// compared.
double spannung(const Spannungsdehnungslinie* l, double eps) {
    double s = 0.0;
    EXPECT_EQ(Calc_BTN_Spannung(l, eps, &s), 1);
    return s;
}

TEST(Spannungsdehnungslinie, LookupIsExact) {
    const Spannungsdehnungslinie* b = Suche_BTN_Spannungsdehnungslinie("B25");
    ASSERT_NE(b, nullptr);
    // The ids checked here are negative and carry the digits of the name: -25 for B25, -100115 for
    // C100/115.
    EXPECT_EQ(b->kopf.id, -25);
    EXPECT_EQ(b->typ(), 1);
    EXPECT_TRUE(b->flags & BTN_LINIE_EXTERN);
    EXPECT_EQ(Suche_BTN_Spannungsdehnungslinie("b25"), nullptr);
    EXPECT_EQ(Suche_BTN_Spannungsdehnungslinie("B 25"), nullptr);
    EXPECT_EQ(Suche_BTN_Spannungsdehnungslinie(nullptr), nullptr);
    const Spannungsdehnungslinie* sa = Suche_BTN_Spannungsdehnungslinie("BSt 500 SA");
    ASSERT_NE(sa, nullptr);
    EXPECT_EQ(sa->p.epsu, 25.0);
    EXPECT_EQ(Suche_BTN_Spannungsdehnungslinie("BSt 500 S")->p.epsu, 5.0);
    EXPECT_EQ(Suche_BTN_Spannungsdehnungslinie("C100/115")->kopf.id, -100115);
}

TEST(Spannungsdehnungslinie, PiecesOfConcreteB25) {
    Linie l = kopie("B25");
    ASSERT_EQ(Calc_BTN_Spannungsdehnungslinie_Abschnitte(l.get(), nullptr), 1);
    ASSERT_EQ(l->anzahl_abschnitte, 3);
    const Abschnitt* a = l->abschnitte;
    EXPECT_EQ(a[0].art, 0);
    EXPECT_EQ(a[0].sigma0, -17500.0);
    EXPECT_EQ(a[0].eps_bis, -2.0);
    EXPECT_EQ(a[1].art, 2);
    // The parabola is q (1 - (1 - x)²) with x = h eps. At eps = -1, x = 0.5 and the stress is
    // -17500 * 0.75 = -13125; at -2, x = 1 and it meets the plateau of piece 0.
    EXPECT_EQ(a[1].q, -17500.0);
    EXPECT_EQ(a[1].h, -0.5);
    EXPECT_EQ(a[1].eps_bis, 0.0);
    EXPECT_EQ(a[2].art, -1);
    // The piece without stress reaches up to BTN_FLT_MAX, so that every usual tensile strain still
    // finds a piece.
    EXPECT_EQ(a[2].eps_bis, BTN_FLT_MAX);
    EXPECT_DOUBLE_EQ(spannung(l.get(), -1.0), -13125.0);
    EXPECT_DOUBLE_EQ(spannung(l.get(), -3.0), -17500.0);
    // -5 lies beyond the ultimate strain -3.5 of B25; without options the plateau goes on there.
    EXPECT_DOUBLE_EQ(spannung(l.get(), -5.0), -17500.0);
    EXPECT_DOUBLE_EQ(spannung(l.get(), 1.0), 0.0);
}

TEST(Spannungsdehnungslinie, PiecesOfSteelBSt500S) {
    Linie l = kopie("BSt 500 S");
    ASSERT_EQ(Calc_BTN_Spannungsdehnungslinie_Abschnitte(l.get(), nullptr), 1);
    ASSERT_EQ(l->anzahl_abschnitte, 3);
    const Abschnitt* a = l->abschnitte;
    EXPECT_EQ(a[0].art, 0);
    EXPECT_EQ(a[0].sigma0, -500000.0);
    EXPECT_EQ(a[0].eps_bis, -2.381);
    EXPECT_EQ(a[1].art, 1);
    EXPECT_EQ(a[1].eps_bis, 2.381);
    // Only the product q h is the slope of a linear piece, so the test leaves open how it is split
    // between the two.
    EXPECT_DOUBLE_EQ(a[1].q * a[1].h, 500000.0 / 2.381);
    EXPECT_EQ(a[2].art, 0);
    EXPECT_EQ(a[2].sigma0, 500000.0);
    EXPECT_DOUBLE_EQ(spannung(l.get(), -1.0), -500000.0 / 2.381);
    EXPECT_DOUBLE_EQ(spannung(l.get(), 10.0), 500000.0);
}

TEST(Spannungsdehnungslinie, RigidPlasticGivesTwoConstantPieces) {
    // In the order of BTN_Linienparameter the 10000 is the exponent. The expected law is a pure
    // jump at strain 0 from -20000 to 2000, which is why sprung_sigma is 22000.
    const double p[10] = {20000, 2000, -2, 0.1, -3.5, 0, 10000, 0, 0, 0};
    Linie l(Create_BTN_Spannungsdehnungslinie(1, 1, "rp", p));
    ASSERT_TRUE(l);
    Calc_BTN_Spannungsdehnungslinie_Abschnitte(l.get(), nullptr);
    ASSERT_EQ(l->anzahl_abschnitte, 2);
    EXPECT_EQ(l->abschnitte[0].sigma0, -20000.0);
    EXPECT_EQ(l->abschnitte[0].eps_bis, 0.0);
    EXPECT_EQ(l->abschnitte[0].sprung_sigma, 22000.0);
    EXPECT_EQ(l->abschnitte[1].sigma0, 2000.0);
    EXPECT_EQ(l->abschnitte[1].art, 0);
}

TEST(Spannungsdehnungslinie, StrainLimits) {
    double mn = 0, mx = 0;
    EXPECT_EQ(Grenzdehnungen_BTN_Spannungsdehnungslinie(Suche_BTN_Spannungsdehnungslinie("B25"), &mn, &mx), 1);
    EXPECT_EQ(mn, -3.5);
    // The largest float value marks the side without a limit.
    EXPECT_EQ(mx, 3.4028234663852886e38);
    EXPECT_EQ(Grenzdehnungen_BTN_Spannungsdehnungslinie(Suche_BTN_Spannungsdehnungslinie("BSt 500 SB"), &mn, &mx), 2);
    EXPECT_EQ(mn, -25.0);
    EXPECT_EQ(mx, 25.0);
    double p[10] = {1, 1, -2, 0, -3.5, 0, 2, 0, 0, 0};
    // Kind 3 is neither 1 nor 2, so the sign of epsu decides: -3.5 makes the line concrete-like,
    // 3.5 below makes it steel-like.
    Linie l(Create_BTN_Spannungsdehnungslinie(1, 3, "", p));
    EXPECT_EQ(Grenzdehnungen_BTN_Spannungsdehnungslinie(l.get(), &mn, &mx), 1);
    l->p.epsu = 3.5;
    EXPECT_EQ(Grenzdehnungen_BTN_Spannungsdehnungslinie(l.get(), &mn, &mx), 2);
    EXPECT_EQ(Grenzdehnungen_BTN_Spannungsdehnungslinie(nullptr, &mn, &mx), 0);
}

TEST(Spannungsdehnungslinie, LawsOfThePieces) {
    Abschnitt a;
    a.q = 1.0;
    a.h = 1.0;
    a.potenz = 2.0;
    double s = 0, e = 0;
    // The parabola keeps falling beyond its top; the capped laws stay at q.
    a.art = 2;
    // With q = h = 1 and exponent 2 the stress is 1 - (1 - 1.5)² = 0.75 and the tangent 2 (1 -
    // 1.5) = -1.
    BTN_Abschnitt_Werte(a, 1.5, &s, &e);
    EXPECT_DOUBLE_EQ(s, 0.75);
    EXPECT_DOUBLE_EQ(e, -1.0);
    for (int art : {3, 4, 5, 6}) {
        a.art = art;
        a.potenz = 3.0;
        BTN_Abschnitt_Werte(a, 1.5, &s, &e);
        EXPECT_DOUBLE_EQ(s, 1.0) << art;
        EXPECT_DOUBLE_EQ(e, 0.0) << art;
        // The tangent is the derivative of the stress.
        double s1, s2, e0;
        // Central difference over 2e-6 around 0.5, a strain below the cap; the tangents in e0 are
        // not used.
        BTN_Abschnitt_Werte(a, 0.5 + 1e-6, &s1, &e0);
        BTN_Abschnitt_Werte(a, 0.5 - 1e-6, &s2, &e0);
        BTN_Abschnitt_Werte(a, 0.5, &s, &e);
        EXPECT_NEAR(e, (s1 - s2) / 2e-6, 1e-6) << art;
    }
    a.art = -1;
    EXPECT_FALSE(BTN_Abschnitt_Werte(a, 0.5, &s, &e));
    // The stress is set to 0 even though the call returns false.
    EXPECT_EQ(s, 0.0);
}

TEST(Spannungsdehnungslinie, SteelWithProportionalLimitIsContinuous) {
    // Law kind 5: proportional limit 400000, strength 500000, E 200000 per permille,
    // strength reached at 5, plateau to 20, ultimate strain 50.
    const double p[10] = {500000, 400000, 5, 20, 50, 0, 1, 200000, 0, 0};
    // The low bits give typ() = 2 and bits 24 to 31 give fkt() = 5. The proportional limit is
    // reached at 400000 / 200000 = 2 permille, the first strain checked below.
    Linie l(Create_BTN_Spannungsdehnungslinie(1, 2u | (5u << 24), "", p));
    Calc_BTN_Spannungsdehnungslinie_Abschnitte(l.get(), nullptr);
    EXPECT_GE(l->anzahl_abschnitte, 5);
    EXPECT_NEAR(spannung(l.get(), 2.0), 400000.0, 1e-6);
    EXPECT_NEAR(spannung(l.get(), -2.0), -400000.0, 1e-6);
    EXPECT_NEAR(spannung(l.get(), 10.0), 500000.0, 1e-6);
    EXPECT_NEAR(spannung(l.get(), -10.0), -500000.0, 1e-6);
    // The last piece is left out because no piece follows its end. Across 2e-9 permille the
    // elastic slope of 200000 changes the stress by only 4e-4, so a difference above 1e-2 means a
    // jump.
    for (int i = 0; i + 1 < l->anzahl_abschnitte; ++i) {
        const double b = l->abschnitte[i].eps_bis;
        EXPECT_NEAR(spannung(l.get(), b - 1e-9), spannung(l.get(), b + 1e-9), 1e-2) << b;
    }
}

TEST(Spannungsdehnungslinie, ExtraSlopeBeyondTheLimit) {
    Linie l = kopie("B25");
    const BTN_Optionen o{1, 0.01};
    Calc_BTN_Spannungsdehnungslinie_Abschnitte(l.get(), &o);
    // 0.01 times the mean of the two strengths, here 175. The extra piece ends at -3.5, the
    // ultimate strain, and pushes the plateau to the next index.
    const double u = 0.01 * (17500 + 17500) / 2.0;
    EXPECT_EQ(l->abschnitte[0].art, 1);
    EXPECT_DOUBLE_EQ(l->abschnitte[0].q, u);
    EXPECT_EQ(l->abschnitte[0].eps_bis, -3.5);
    // Concrete excluded by option bit 1.
    const BTN_Optionen ohne{3, 0.01};
    Calc_BTN_Spannungsdehnungslinie_Abschnitte(l.get(), &ohne);
    EXPECT_EQ(l->abschnitte[0].art, 0);
}

// The bilinear design line of BSt 500 with hardening (DIN 1045-1 Fig. 27): f_yd = 500000/1.15 =
// 434782.6 kN/m² at eps_yd = f_yd/200000 = 2.1739 permille, rising to f_td = 1.05 f_yd = 456521.7
// at the limit 25 permille: slope s = (456521.7 - 434782.6)/(25 - 2.1739) = 952.38 per permille.
// At 10 permille 434782.6 + 952.38 (10 - 2.1739) = 442236.0; beyond the limit the stress stays
// f_td; compression mirrors tension.
TEST(Spannungsdehnungslinie, SteelWithHardeningUpToItsLimit) {
    const double fyd = 500000.0 / 1.15, eyd = fyd / 200000.0, ftd = 1.05 * fyd;
    // The hardening slope goes in as the eighth parameter, steigung; both strengths are positive
    // and only epsD carries the sign of compression.
    const double p[10] = {fyd, fyd, -eyd, eyd, 25.0, 0, 1, (ftd - fyd) / (25.0 - eyd), 0, 0};
    Linie l(Create_BTN_Spannungsdehnungslinie(1, 2u, "", p));
    Calc_BTN_Spannungsdehnungslinie_Abschnitte(l.get(), nullptr);
    const double faelle[][2] = {{1.0, 200000.0},    {2.0, 400000.0},    {10.0, 442236.0},
                                {25.0, 456521.7},   {30.0, 456521.7},   {-10.0, -442236.0},
                                {-25.0, -456521.7}, {-30.0, -456521.7}, {-2.0, -400000.0}};
    // The tolerance of 0.1 matches the table, whose stresses are rounded to one decimal.
    for (const auto& f : faelle) EXPECT_NEAR(spannung(l.get(), f[0]), f[1], 0.1) << f[0];
}

TEST(Spannungsdehnungslinie, SetLinkAndCopyCountReferences) {
    Linie a = kopie("B35"), b = kopie("B45");
    const int vorher = b->kopf.referenzen;
    EXPECT_EQ(Link_BTN_Spannungsdehnungslinie(a.get(), b.get(), 0.5), 1);
    EXPECT_EQ(b->kopf.referenzen, vorher + 1);
    EXPECT_EQ(a->faktor, 0.5);
    {
        Linie c(Copy_BTN_Spannungsdehnungslinie(a.get()));
        // The copy takes over the link of a and counts as a further reference to b; its
        // destruction at the end of the block gives that reference back.
        EXPECT_EQ(b->kopf.referenzen, vorher + 2);
        EXPECT_EQ(c->name, "B35");
    }
    EXPECT_EQ(b->kopf.referenzen, vorher + 1);
    // A plain struct copy takes no reference, so it can serve as a snapshot without disturbing the
    // count of b.
    const Spannungsdehnungslinie alt = *a;
    // Setting a line from itself must neither lose its name or link nor change the count.
    EXPECT_EQ(Set_BTN_Spannungsdehnungslinie(a.get(), a.get()), 1);
    EXPECT_EQ(a->name, alt.name);
    EXPECT_EQ(a->verweis, alt.verweis);
    EXPECT_EQ(b->kopf.referenzen, vorher + 1);
    // Linking to null releases the reference. b was declared after a and is destroyed first, so a
    // should no longer point to it by then.
    Link_BTN_Spannungsdehnungslinie(a.get(), nullptr, -1.0);
    EXPECT_EQ(b->kopf.referenzen, vorher);
    EXPECT_EQ(Create_BTN_Spannungsdehnungslinie(1, 1, "x", nullptr), nullptr);
}

}  // namespace
