// Strain states of the default rectangle: two-bar resultants, the area for a given normal force,
// the tension centroid, the angle to the action, the walk through the domains, and Brent's methods.
#include "concrete/biegezustand.h"

#include <cmath>

#include <gtest/gtest.h>

#include <numbers>
#include "concrete/biegegesetz.h"
#include "concrete/nullstelle.h"

namespace {

// Each test gets its own copy of the default section, so a changed law such as fy in one test
// cannot reach another.
BIEGEQUERSCHNITT Rechteck() {
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    return q;
}

// Uniform tension of 0.005 keeps the concrete out of the sum, so N shows the bar forces alone.
TEST(BiegeZustand, TwoBarsTakeTheUpperAndLowerLaw) {
    BIEGEQUERSCHNITT q = Rechteck();
    q.StahlOben.fy = 400000.0;  // the upper bar yields earlier
    const double As[2] = {0.001, 0.001};
    // The first bar is the deeper one here, so it must take StahlUnten although it comes first in
    // the array.
    const double zUmgekehrt[2] = {0.16, 0.03};
    double N1, M1;
    QuerschnittSchnittkraefte(&q, As, zUmgekehrt, 2, 0.005, 0.005, 0, &N1, &M1);
    EXPECT_NEAR(N1, 0.001 * 400000.0 + 0.001 * 500000.0, 1e-6);
    // With equal depths neither bar is the upper one by comparison; the first falls to StahlUnten
    // and the second to StahlOben, giving 500 + 400 = 900.
    const double zGleich[2] = {0.03, 0.03};
    QuerschnittSchnittkraefte(&q, As, zGleich, 2, 0.005, 0.005, 0, &N1, &M1);
    EXPECT_NEAR(N1, 0.001 * 500000.0 + 0.001 * 400000.0, 1e-6);
    // flag 1: every bar takes StahlAllg
    QuerschnittSchnittkraefte(&q, As, zUmgekehrt, 2, 0.005, 0.005, 1, &N1, &M1);
    // StahlAllg still has fy = 500000, so the lowered StahlOben must not show: 2 * 0.001 * 500000
    // = 1000.
    EXPECT_NEAR(N1, 1000.0, 1e-6);
    // no bars: only the concrete, about zs
    double Nc, Mc, N0, M0;
    BetonSchnittkraefte(&q.Beton, 1, q.zo, q.zu, q.db, q.b0, -0.0035, 0.001, 0.0, 0.2, &Nc, &Mc);
    // Null arrays are allowed with n = 0 because the bar branch is skipped before either is read.
    QuerschnittSchnittkraefte(&q, nullptr, nullptr, 0, -0.0035, 0.001, 0, &N0, &M0);
    EXPECT_DOUBLE_EQ(N0, Nc);
    EXPECT_NEAR(M0, Mc - Nc * q.zs, 1e-9);
}

TEST(BiegeZustand, AreaForAGivenNormalForce) {
    BIEGEQUERSCHNITT q = Rechteck();
    // This function does not pick upper and lower laws itself; the caller passes one law for each
    // bar.
    const STAHLGESETZ laws[2] = {q.StahlAllg, q.StahlAllg};
    const double z[2] = {0.03, 0.16};
    double Nu, Mu, Su, Nc, Mc, M, As;
    // uniform tension: N shared by both bars at fy
    double r = BewFlaecheAusNormalkraft(&q, laws, z, 2, 100.0, 0.005, 0.005, &Nu, &Mu, &Su, &Nc, &Mc, &M, &As);
    // Both bars yield at 500000, so Nu = 1e6 and the area is 100 / 1e6 = 1e-4.
    EXPECT_NEAR(As, 100.0 / 1e6, 1e-12);
    EXPECT_NEAR(r, 0.0, 1e-9);
    // every bar compressed but N asks for tension: no area, the residual stays
    r = BewFlaecheAusNormalkraft(&q, laws, z, 2, 100.0, -0.002, -0.002, &Nu, &Mu, &Su, &Nc, &Mc, &M, &As);
    // Nu is negative while N - Nc is positive, so the computed area would be negative and is cut
    // to zero.
    EXPECT_EQ(As, 0.0);
    EXPECT_NEAR(r, 100.0 - Nc, 1e-9);
    // Makes sure that the residual is a real imbalance and not rounding noise.
    EXPECT_GT(std::fabs(r), 1.0);
}

TEST(BiegeZustand, TensionCentroidOfTheDesignBars) {
    BiegeKontext k;
    InitBIEGEQUERSCHNITT(&k.qs);
    k.nBew = 2;
    k.zBew[0] = 0.03;
    k.zBew[1] = 0.16;
    k.gesetzBew[0] = k.gesetzBew[1] = k.qs.StahlAllg;
    k.ABew[0] = 0.001;
    k.ABew[1] = 0.002;
    // Both bars carry the same stress, so the areas act as weights: 0.00035 / 0.003 = 0.11667.
    EXPECT_NEAR(ZugSchwerpunktTiefe(k, 2, k.qs.Beton, 0.005, 0.005, 0.2), (0.001 * 0.03 + 0.002 * 0.16) / 0.003, 1e-12);
    // The upper bar has -0.0035 + 0.0085 * 0.15 = -0.002225 and is compressed, so only the lower
    // one counts.
    EXPECT_NEAR(ZugSchwerpunktTiefe(k, 2, k.qs.Beton, -0.0035, 0.005, 0.2), 0.16, 1e-12);
    EXPECT_EQ(ZugSchwerpunktTiefe(k, 2, k.qs.Beton, -0.002, -0.002, 0.2), -1.0);
    EXPECT_EQ(ZugSchwerpunktTiefe(k, 0, k.qs.Beton, 0.005, 0.005, 0.2), -1.0);
}

TEST(BiegeZustand, CircleOffsetStaysWithItsSection) {
    // A circle shifts its own reported depths; a later rectangle is not affected.
    BiegeKontext kreis;
    InitBIEGEQUERSCHNITT(&kreis.qs);
    InitKreisLagen(&kreis.qs, 0.5, 0.0);
    kreis.nBew = 1;
    kreis.zBew[0] = 0.8;
    kreis.ABew[0] = 0.001;
    kreis.gesetzBew[0] = kreis.qs.StahlAllg;
    // With a single tensile bar the centroid is its own depth, so the difference from 0.8 is
    // exactly the offset of this section.
    EXPECT_NEAR(ZugSchwerpunktTiefe(kreis, 1, kreis.qs.Beton, 0.005, 0.005, kreis.qs.h), 0.8 - kreis.qs.Kreisversatz,
                1e-12);
    BiegeKontext rechteck;
    InitBIEGEQUERSCHNITT(&rechteck.qs);
    rechteck.nBew = 1;
    rechteck.zBew[0] = 0.16;
    rechteck.ABew[0] = 0.001;
    rechteck.gesetzBew[0] = rechteck.qs.StahlAllg;
    // The offset is a field of the section in each context; a shared value left over from the
    // circle would show up here.
    EXPECT_DOUBLE_EQ(ZugSchwerpunktTiefe(rechteck, 1, rechteck.qs.Beton, 0.005, 0.005, 0.2), 0.16);
}

TEST(BiegeZustand, AngleToTheAction) {
    BIEGEQUERSCHNITT q = Rechteck();
    const double As[2] = {0.001, 0.001};
    const double z[2] = {0.03, 0.16};
    double NR, MR, lambda;
    QuerschnittSchnittkraefte(&q, As, z, 2, -0.0035, 0.004, 0, &NR, &MR);
    // The action is half the resultant, so both point the same way and the factor is 2.
    EXPECT_NEAR(LastWinkel(&q, As, z, 2, NR / 2.0, MR / 2.0, 0, -0.0035, 0.004, &lambda), 0.0, 1e-12);
    EXPECT_NEAR(lambda, 2.0, 1e-12);
    const double w = LastWinkel(&q, As, z, 2, -NR, -MR, 0, -0.0035, 0.004, &lambda);
    // For opposite directions the cross product is zero up to rounding, and its sign decides
    // between +pi and -pi; hence the absolute value.
    EXPECT_NEAR(std::fabs(w), std::numbers::pi, 1e-12);
    EXPECT_NEAR(lambda, -1.0, 1e-12);
}

// Boundary of the default rectangle, top compressed: z_1 = 0, z_s = 0.16, z_2 = 0.2.
struct Rand {
    // zp = 0.0857 is the depth where the line from -0.0035 at the top to 0 at the bottom passes
    // -0.002.
    double z1 = 0.0, zs = 0.16, z2 = 0.2, zp = (1.0 - 2.0 / 3.5) * 0.2;
    double su = 0.005, c1 = -0.002, cu = -0.0035;
    int schritt(double* e1, double* e2, double s) const {
        return DehnungsebeneSchritt(e1, e2, z1, zs, z2, zp, su, c1, cu, s);
    }
};

TEST(BiegeZustand, DomainWalkAroundTheSteelPivot) {
    const Rand r;
    // Corner state on both pivots: the edge at -0.0035, the bar at 0.005 and the bottom edge at
    // 0.007125.
    double e1 = -0.0035, e2 = DehnungAufGerade(0.0, -0.0035, 0.16, 0.005, 0.2);
    // The shares are 0.16/0.2 and 0.04/0.2 of the step: e1 rises by 0.0008 to -0.0027, e2 falls by
    // 0.0002 to 0.006925.
    EXPECT_EQ(r.schritt(&e1, &e2, 0.001), 0);
    EXPECT_GT(e1, -0.0035);
    EXPECT_NEAR(DehnungAufGerade(0.0, e1, 0.2, e2, 0.16), 0.005, 1e-12);  // rotated about the bar
    // The step would carry e1 far beyond 0.005, so both edges are set to that limit.
    EXPECT_EQ(r.schritt(&e1, &e2, 1.0), -1);
    EXPECT_EQ(e1, 0.005);
    EXPECT_EQ(e2, 0.005);
}

TEST(BiegeZustand, DomainWalkToUniformCompression) {
    const Rand r;
    double e1 = 0.005, e2 = 0.005;
    int code = 0, schritte = 0;
    bool kantenPivot = false, bereich5 = false;
    // The step limit ends the loop should the walk never report its end.
    while (code == 0 && schritte < 10000) {
        code = r.schritt(&e1, &e2, -0.0005);
        ++schritte;
        // Exact comparison works because the step assigns eps_cu itself when it holds the edge at
        // the limit.
        if (code == 0 && e1 == -0.0035 && e2 >= 0.0) kantenPivot = true;
        if (code == 0 && e2 < 0.0) {
            bereich5 = true;
            EXPECT_NEAR(DehnungAufGerade(0.0, e1, 0.2, e2, r.zp), -0.002, 1e-12);
        }
    }
    EXPECT_EQ(code, -2);
    EXPECT_TRUE(kantenPivot);
    EXPECT_TRUE(bereich5);
    EXPECT_EQ(e1, -0.002);
    EXPECT_EQ(e2, -0.002);
    // one large negative step from the steel pivot lands on the domain-5 line
    e1 = e2 = 0.005;
    // The turn about the bar gives e1 = -0.019 and e2 = 0.011; holding e1 at -0.0035 passes
    // -0.0155 on, so e2 = -0.0045 and the state moves to the third pivot within one call.
    EXPECT_EQ(r.schritt(&e1, &e2, -0.03), 0);
    EXPECT_LT(e2, 0.0);
    EXPECT_NEAR(DehnungAufGerade(0.0, e1, 0.2, e2, r.zp), -0.002, 1e-12);
    // a state on no pivot stays
    e1 = -0.001;
    e2 = 0.001;
    // The bar has only 0.0006, the edge is not at -0.0035 and the strain at zp is about -0.00014,
    // so no pivot matches.
    EXPECT_EQ(r.schritt(&e1, &e2, -0.001), 1);
    EXPECT_EQ(e1, -0.001);
    EXPECT_EQ(e2, 0.001);
}

double Kubisch(double x, void*) { return x * x * x - 2.0 * x - 5.0; }
double Parabel(double x, void*) { return (x - 0.3) * (x - 0.3) + 1.0; }

TEST(BiegeZustand, BrentRootAndMinimum) {
    int status = 0;
    const double x = NullstelleSuchen(2.0, 3.0, Kubisch, 100, 1e-14, 1e-12, nullptr, &status);
    EXPECT_GE(status, 1);
    EXPECT_NEAR(x, 2.0945514815423265, 1e-10);
    // Both end values are positive, so there is no sign change to work with: status -3 and result
    // 0.
    EXPECT_EQ(NullstelleBrent(3.0, 10.0, 4.0, 51.0, Kubisch, 100, 1e-14, 1e-12, nullptr, &status), 0.0);
    EXPECT_EQ(status, -3);
    // f(a) = 0 converges at the first test
    EXPECT_EQ(NullstelleBrent(0.3, 0.0, 1.0, 1.0, Parabel, 100, 1e-14, 0.0, nullptr, &status), 0.3);
    EXPECT_EQ(status, 1);
    // too few iterations
    NullstelleSuchen(2.0, 3.0, Kubisch, 1, 1e-14, 1e-15, nullptr, &status);
    EXPECT_EQ(status, -2);

    double xm = 0, fm = 0, breite = 0;
    int it = 0, fehler = 1;
    EXPECT_EQ(MinimumBrent(Parabel, nullptr, -1.0, 2.0, 0.0, 200, &xm, &fm, &breite, &it, &fehler), 1);
    // Near a minimum the value changes with the square of the distance, so 1e-5 in x matches 1e-10
    // in the value.
    EXPECT_NEAR(xm, 0.3, 1e-5);
    EXPECT_NEAR(fm, 1.0, 1e-10);
    EXPECT_EQ(fehler, 0);
    EXPECT_GT(it, 0);
    // Without a function the midpoint 0.5 of the interval comes back with the error flag set; a
    // null width pointer is accepted too.
    EXPECT_EQ(MinimumBrent(nullptr, nullptr, -1.0, 2.0, 0.0, 200, &xm, &fm, nullptr, &it, &fehler), 0);
    EXPECT_EQ(xm, 0.5);
    EXPECT_EQ(fehler, 1);
    EXPECT_EQ(it, 0);
}

}  // namespace
