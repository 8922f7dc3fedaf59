// The material laws and layers of a section: concrete and steel stresses at known strains, the
// concrete resultant in closed form and mirrored, the circle's area and the T-section's centroid.
#include "concrete/biegegesetz.h"

#include <cmath>

#include <gtest/gtest.h>
#include <numbers>

namespace {

// The record is value-initialised before the defaults are set, because InitBIEGEQUERSCHNITT writes
// only element 0 of the layer arrays; the other elements would otherwise be indeterminate when the
// struct is returned by value.
BIEGEQUERSCHNITT Rechteck() {
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    return q;
}

TEST(BiegeGesetz, InitialisedRecordIsTheDefaultRectangle) {
    BIEGEQUERSCHNITT q{};
    // Dirty values go in first, so that the test tells the fields which are reset (nFest, AFest up
    // to its last element) from the layer element that must survive.
    q.zo[1] = 7.0;
    q.nFest = 3;
    q.AFest[49] = 5.0;
    InitBIEGEQUERSCHNITT(&q);
    EXPECT_EQ(q.nSchichten, 1);
    EXPECT_DOUBLE_EQ(q.h, 0.2);
    EXPECT_DOUBLE_EQ(q.Beton.fc, 17500.0);
    EXPECT_DOUBLE_EQ(q.StahlUnten.Es, 2.1e8);
    EXPECT_DOUBLE_EQ(q.StahlFest.eps_u, 0.005);
    EXPECT_EQ(q.nFest, 0);
    EXPECT_DOUBLE_EQ(q.AFest[49], 0.0);
    EXPECT_DOUBLE_EQ(q.zo[1], 7.0);  // the caller's to fill
    EXPECT_DOUBLE_EQ(q.Reserve, 100.0);
}

TEST(BiegeGesetz, ConcreteStressOfParabolaAndTension) {
    BETONGESETZ b = Rechteck().Beton;
    // Half of eps_c1 = -0.002 gives 1 - (1 - 0.5)^2 = 0.75 on the parabola, and 0.75 * 17500 =
    // 13125.
    EXPECT_DOUBLE_EQ(BetonSpannung(&b, -0.001), -13125.0);
    EXPECT_DOUBLE_EQ(BetonSpannung(&b, -0.003), -17500.0);  // plateau, also beyond eps_cu
    EXPECT_DOUBLE_EQ(BetonSpannung(&b, -0.01), -17500.0);
    EXPECT_DOUBLE_EQ(BetonSpannung(&b, 0.001), 0.0);
    b.fct = 2000.0;
    b.eps_ct1 = 0.0001;
    b.eps_ctu = 0.0002;
    // Tension follows the same parabola up to eps_ct1 (0.00005 / 0.0001 = 0.5, hence 0.75), stays
    // at fct up to eps_ctu and drops to zero beyond it.
    EXPECT_DOUBLE_EQ(BetonSpannung(&b, 0.00005), 2000.0 * 0.75);
    EXPECT_DOUBLE_EQ(BetonSpannung(&b, 0.00015), 2000.0);
    EXPECT_DOUBLE_EQ(BetonSpannung(&b, 0.00025), 0.0);
    b.art = 1;
    // With art = 1 the field exponent, here 2.0, is read as k of the Sargin-type curve; the
    // strength goes in negative so that the result is a compressive stress.
    EXPECT_NEAR(BetonSpannung(&b, -0.001), BetonSargin(-17500.0, 2.0, 0.5), 1e-9);
}

TEST(BiegeGesetz, SteelStressWithHardeningAndDisplacedConcrete) {
    BIEGEQUERSCHNITT q = Rechteck();
    STAHLGESETZ s = q.StahlUnten;
    // Elastically 0.01 * 2.1e8 would be 2100000, so the yield plateau governs; the strain is also
    // beyond eps_u = 0.005, which does not cut the stress off.
    EXPECT_DOUBLE_EQ(StahlSpannung(&s, nullptr, 0.01), 500000.0);
    EXPECT_DOUBLE_EQ(StahlSpannung(&s, nullptr, 0.001), 210000.0);
    EXPECT_DOUBLE_EQ(StahlSpannung(&s, nullptr, -0.001), -210000.0);
    s.k = 1.05;
    s.eps_u = 0.05;
    const double ey = 500000.0 / 2.1e8;
    // The hardening line runs from fy at ey = 0.00238 to 1.05 fy at eps_u = 0.05, a slope of
    // 525000. At 0.01 it adds 0.00762 * 525000 = 4000, giving 504000.
    EXPECT_NEAR(StahlSpannung(&s, nullptr, 0.01), 500000.0 + (0.01 - ey) * 0.05 * 500000.0 / (0.05 - ey), 1e-6);
    // not capped at eps_u
    EXPECT_GT(StahlSpannung(&s, nullptr, 0.08), 1.05 * 500000.0);
    STAHLGESETZ a = q.StahlUnten;
    a.abzug = 1;
    // The concrete at the bar's place would carry -17500 at this strain; with abzug = 1 that share
    // is taken off the bar, leaving -482500.
    EXPECT_DOUBLE_EQ(StahlSpannung(&a, &q.Beton, -0.0035), -500000.0 + 17500.0);
}

TEST(BiegeGesetz, ConcreteResultantInClosedForm) {
    BIEGEQUERSCHNITT q = Rechteck();
    double N, M;
    // uniform strain
    BetonSchnittkraefte(&q.Beton, 1, q.zo, q.zu, q.db, q.b0, -0.001, -0.001, 0.0, 0.2, &N, &M);
    EXPECT_NEAR(N, -13125.0 * 0.2, 1e-9);
    // The moment is about the top edge: 0.2 m² of unit-width section times the lever 0.1 m gives
    // the factor 0.02.
    EXPECT_NEAR(M, -13125.0 * 0.02, 1e-9);
    // -3.5 / 5 per mille: parabola-rectangle block, compression depth x = 0.2 * 3.5 / 8.5
    BetonSchnittkraefte(&q.Beton, 1, q.zo, q.zu, q.db, q.b0, -0.0035, 0.005, 0.0, 0.2, &N, &M);
    const double x = 0.2 * 3.5 / 8.5;
    // Both coefficients follow from integrating the parabola-rectangle block for -2 and -3.5 per
    // mille: the fullness is 1 - 2 / (3 * 3.5) = 17/21, and the resultant lies 99/238 = 0.416 of x
    // below the compressed edge. M / N is that depth directly because M is taken about depth 0.
    const double alphaR = 17.0 / 21.0, ka = 99.0 / 238.0;
    EXPECT_NEAR(N, -alphaR * 17500.0 * x, 1e-6);
    EXPECT_NEAR(M / N, ka * x, 1e-9);
    // fully in tension, no concrete tension
    BetonSchnittkraefte(&q.Beton, 1, q.zo, q.zu, q.db, q.b0, 0.001, 0.002, 0.0, 0.2, &N, &M);
    EXPECT_EQ(N, 0.0);
    EXPECT_EQ(M, 0.0);
    // z_b <= 0
    BetonSchnittkraefte(&q.Beton, 1, q.zo, q.zu, q.db, q.b0, -0.002, -0.002, 0.0, 0.0, &N, &M);
    EXPECT_EQ(N, 0.0);
}

TEST(BiegeGesetz, CompressionAtTheBottomMirrorsTheTop) {
    BIEGEQUERSCHNITT q = Rechteck();
    double N1, M1, N2, M2;
    BetonSchnittkraefte(&q.Beton, 1, q.zo, q.zu, q.db, q.b0, -0.0035, 0.002, 0.0, 0.2, &N1, &M1);
    BetonSchnittkraefte(&q.Beton, 1, q.zo, q.zu, q.db, q.b0, 0.002, -0.0035, 0.0, 0.2, &N2, &M2);
    EXPECT_NEAR(N1, N2, 1e-9);
    // The mirror symmetry holds only about mid-depth, so both moments are moved from the top edge
    // to 0.1 m before their signs are compared.
    EXPECT_NEAR(M2 - N2 * 0.1, -(M1 - N1 * 0.1), 1e-9);
}

TEST(BiegeGesetz, CircleLayersHaveTheCircleArea) {
    BIEGEQUERSCHNITT q = Rechteck();
    ASSERT_EQ(InitKreisLagen(&q, 0.5, 0.0), 1);
    const double theta = 2.0 * std::numbers::pi / 128.0;
    // A 128-gon with circumradius R has the area 64 R² sin(theta), the circle 64 theta r².
    // Equating them gives R = r sqrt(theta / sin(theta)), so h is slightly more than the diameter:
    // about 1.0002 for r = 0.5.
    EXPECT_NEAR(q.h, 2.0 * 0.5 * std::sqrt(theta / std::sin(theta)), 1e-15);
    EXPECT_EQ(q.nSchichten, 64);
    double A = 0.0;
    for (int i = 0; i < q.nSchichten; ++i) A += (q.zu[i] - q.zo[i]) * (q.bo[i] + q.bu[i]) / 2.0;
    EXPECT_NEAR(A, std::numbers::pi * 0.25, 1e-12);
    EXPECT_NEAR(q.Kreisversatz, q.h / 2.0 - 0.5, 1e-15);
    EXPECT_NEAR(LagenSchwerpunkt(&q), q.zs, 1e-12);
    // uniform strain over the layers gives the stress times the area
    double N, M;
    BetonSchnittkraefte(&q.Beton, q.nSchichten, q.zo, q.zu, q.db, q.b0, -0.001, -0.001, 0.0, q.h, &N, &M);
    EXPECT_NEAR(N, -13125.0 * A, 1e-6);
    // a ring has less area
    BIEGEQUERSCHNITT r = Rechteck();
    InitKreisLagen(&r, 0.5, 0.3);
    double Ar = 0.0;
    for (int i = 0; i < r.nSchichten; ++i) Ar += (r.zu[i] - r.zo[i]) * (r.bo[i] + r.bu[i]) / 2.0;
    EXPECT_NEAR(Ar, std::numbers::pi * (0.25 - 0.09), 0.01);
}

TEST(BiegeGesetz, TSectionCentroid) {
    BIEGEQUERSCHNITT q = Rechteck();
    InitPlattenbalkenLagen(&q, 0.6, 0.2, 1.0, 0.3);
    EXPECT_EQ(q.nSchichten, 2);
    const double A1 = 0.2, A2 = 0.4 * 0.3;
    // Flange 0.2 m² at depth 0.1 and web 0.12 m² at depth 0.4 give 0.068 / 0.32 = 0.2125.
    EXPECT_NEAR(q.zs, (A1 * 0.1 + A2 * 0.4) / (A1 + A2), 1e-12);
    EXPECT_NEAR(LagenSchwerpunkt(&q), q.zs, 1e-12);
    q.nSchichten = 0;
    EXPECT_EQ(LagenSchwerpunkt(&q), 0.0);
}

}  // namespace
