// Bending design of slab strips, columns and circles: the design modes, steel on the tension
// side, symmetric and ring reinforcement, minimum reinforcement, fixed layers and refused laws.
#include "concrete/biegebem.h"

#include <cmath>

#include <gtest/gtest.h>

#include "concrete/biegeadapter.h"
#include "concrete/biegegesetz.h"
#include "concrete/biegesym.h"
#include "concrete/biegezustand.h"
#include "concrete/bruchsicherheit.h"

namespace {

// Slab strip 1.0 x 0.2 m of C25/30 with BSt 500, bars 0.03 below the top and 0.04 above the
// bottom.
BIEGEQUERSCHNITT Platte() {
    // The record is zeroed and then run through InitBIEGEQUERSCHNITT, because the height, the
    // layer and the centroid of the strip are left at the values set there. Forces are in kN and
    // lengths in m, so 25000 is a strength in kN/m2, and strains are plain numbers, not per mille.
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    q.zBewOben = 0.03;
    q.zBewUnten = 0.16;
    SetBiegeBetonGesetz(&q, 25000.0, 0.85, -0.002, -0.0035, 2.0, 500000.0, 525000.0, 0.025, 2e8, 1.5, 1.15);
    return q;
}

// Column 0.4 x 0.4 m with bars 0.04 from the edges.
BIEGEQUERSCHNITT Stuetze() {
    BIEGEQUERSCHNITT q = Platte();
    // Height, layer edge, widths and centroid describe the same rectangle and have to be changed
    // together. b0 equals bo and bu because the width does not vary with depth.
    q.h = 0.4;
    q.zu[0] = 0.4;
    q.bo[0] = q.bu[0] = q.b0[0] = 0.4;
    q.zs = 0.2;
    q.zBewOben = 0.04;
    q.zBewUnten = 0.36;
    return q;
}

BIEGEQUERSCHNITT Kreis(double r, double rBew) {
    BIEGEQUERSCHNITT q = Platte();
    // This replaces the height, the centroid and the layers of the strip but leaves zBewOben and
    // zBewUnten at 0.03 and 0.16. A ring design sets these two depths itself.
    InitKreisLagen(&q, r, 0.0);
    q.rAussen = rBew;
    q.rInnen = 0.5 * rBew;
    return q;
}

TEST(BiegeBem, OtherModesDesignLikeModeZero) {
    BIEGEERGEBNIS e0{}, e1{}, e4{};
    BIEGEQUERSCHNITT q = Platte();
    ASSERT_EQ(BiegeBemQuerschnitt(&q, 0.0, 50.0, 1.0, 0, &e0), 0);
    EXPECT_NEAR(e0.AsUnten * 1e4, 7.56, 0.01);
    EXPECT_NEAR(e0.epsOben, -0.0035, 1e-9);
    // With -0.0035 at the top and 0.01547 at the bar, the compression zone is 0.0035 / 0.01897 =
    // 0.1845 of the bar depth 0.16, so 0.0295 m. The concrete force is about 0.8095 x 0.0295 x
    // 14167 = 338 kN, and its lever arm of 0.1477 m gives the 50 kNm.
    EXPECT_NEAR(e0.epsBewUnten, 0.01547, 0.0001);
    EXPECT_NEAR(e0.zZ, 0.16, 1e-9);
    EXPECT_NEAR(e0.zD, 0.416 * 0.1845 * 0.16, 0.0005);
    ASSERT_EQ(BiegeBemQuerschnitt(&q, 0.0, 50.0, 1.0, -1, &e1), 0);
    ASSERT_EQ(BiegeBemQuerschnitt(&q, 0.0, 50.0, 1.0, 4, &e4), 0);
    // Exact equality, not a tolerance, is asked for: both values must run through the same
    // calculation as mode 0.
    EXPECT_EQ(e1.AsUnten, e0.AsUnten);
    EXPECT_EQ(e4.AsUnten, e0.AsUnten);
    EXPECT_EQ(e4.epsOben, e0.epsOben);
}

TEST(BiegeBem, NegativeMomentPutsTheSteelOnTop) {
    BIEGEQUERSCHNITT q = Platte();
    q.zBewUnten = 0.17;  // symmetric bars
    BIEGEERGEBNIS p{}, n{};
    ASSERT_EQ(BiegeBemQuerschnitt(&q, 0.0, 50.0, 1.0, 0, &p), 0);
    ASSERT_EQ(BiegeBemQuerschnitt(&q, 0.0, -50.0, 1.0, 0, &n), 0);
    EXPECT_NEAR(n.AsOben, p.AsUnten, 1e-7);
    EXPECT_NEAR(n.AsUnten, 0.0, 1e-9);
    EXPECT_NEAR(n.epsUnten, -0.0035, 1e-9);
    EXPECT_NEAR(n.zZ, 0.03, 1e-9);
}

TEST(BiegeBem, ConsecutiveDesignsDoNotShareState) {
    BIEGEQUERSCHNITT q = Platte();
    BIEGEERGEBNIS vorher{};
    ASSERT_EQ(BiegeBemQuerschnitt(&q, 0.0, 50.0, 1.0, 0, &vorher), 0);
    // The circle is the disturbing design in between: its layers carry a Kreisversatz of about
    // 6e-5 m for r = 0.3. If that survived into the next call, the depths of the strip would shift
    // and the exact comparisons below would fail.
    BIEGEQUERSCHNITT k = Kreis(0.3, 0.25);
    BIEGEERGEBNIS ring{};
    ASSERT_LE(BiegeBemQuerschnitt(&k, -500.0, 80.0, 1.0, 2, &ring), 0);
    BIEGEERGEBNIS nachher{};
    BIEGEQUERSCHNITT q2 = Platte();
    ASSERT_EQ(BiegeBemQuerschnitt(&q2, 0.0, 50.0, 1.0, 0, &nachher), 0);
    EXPECT_EQ(nachher.zZ, vorher.zZ);  // no circle offset carried over
    EXPECT_EQ(nachher.AsUnten, vorher.AsUnten);
    EXPECT_EQ(nachher.zD, vorher.zD);
}

TEST(BiegeBem, SymmetricColumnDesign) {
    BIEGEQUERSCHNITT q = Stuetze();
    BIEGEERGEBNIS e{};
    ASSERT_EQ(BiegeBemQuerschnitt(&q, -1500.0, 150.0, 1.0, 1, &e), 0);
    EXPECT_GT(e.AsOben, 0.0);
    EXPECT_DOUBLE_EQ(e.AsOben, e.AsUnten);
    EXPECT_DOUBLE_EQ(e.AsGesamt, 2.0 * e.AsOben);
    EXPECT_EQ(e.nFest, 0);
    double NR, MR;
    // The resisting forces are integrated afresh from the areas and edge strains of the result.
    // With the factor 1.0 they must give back the loads themselves.
    SchnittkraefteZweiStaebe(&q, e.AsOben, e.AsUnten, e.epsOben, e.epsUnten, 1, &NR, &MR);
    EXPECT_NEAR(NR, -1500.0, 0.01);
    EXPECT_NEAR(MR, 150.0, 0.05);
}

TEST(BiegeBem, RingReinforcementOfACircle) {
    BIEGEQUERSCHNITT q = Kreis(0.3, 0.25);
    BIEGEERGEBNIS e{};
    // A negative result still counts as designed, so only positive ones stop the test.
    ASSERT_LE(BiegeBemQuerschnitt(&q, -1000.0, 400.0, 1.0, 2, &e), 0);
    EXPECT_EQ(e.AsOben, 0.0);
    EXPECT_EQ(e.AsUnten, 0.0);
    EXPECT_GT(e.AsGesamt, 0.0);
    EXPECT_EQ(e.AnteilInnen, 0.0);  // mode 2: the outer ring only
    // The design writes to the caller's record as well: bit 4 of Status marks the ring, and the
    // bar depths become the highest and lowest points of the outer ring around the centroid.
    EXPECT_TRUE(q.Status & 4);
    EXPECT_DOUBLE_EQ(q.zBewOben, q.zs - 0.25);
    EXPECT_DOUBLE_EQ(q.zBewUnten, q.zs + 0.25);
    EXPECT_GT(e.zZ, q.zs);
}

TEST(BiegeBem, InnerRingShareIsTruncatedToWholeBars) {
    BIEGEQUERSCHNITT q = Kreis(0.3, 0.25);
    // Shares are cut down to thirty-seconds: 0.1 x 32 = 3.2 becomes 3, and 3 / 32 = 0.09375. The
    // share 0.5 used further down is exactly 16 / 32 and stays as it is.
    q.AnteilInnen = 0.1;
    BIEGEERGEBNIS e{};
    ASSERT_LE(BiegeBemQuerschnitt(&q, -1000.0, 150.0, 1.0, 3, &e), 0);
    EXPECT_DOUBLE_EQ(e.AnteilInnen, 0.09375);
    // the radii come in the wrong order: they are exchanged in the caller's record
    BIEGEQUERSCHNITT v = Kreis(0.3, 0.1);
    v.rInnen = 0.25;
    v.AnteilInnen = 0.5;
    ASSERT_LE(BiegeBemQuerschnitt(&v, -1000.0, 150.0, 1.0, 3, &e), 0);
    EXPECT_DOUBLE_EQ(v.rAussen, 0.25);
    EXPECT_DOUBLE_EQ(v.rInnen, 0.1);
    EXPECT_DOUBLE_EQ(e.AnteilInnen, 0.5);
}

TEST(BiegeBem, InnerRingThatWouldNeedMoreThan32Bars) {
    BIEGEQUERSCHNITT q = Kreis(0.3, 0.25);
    q.AnteilInnen = 0.5;
    // The limit of 1e-6 m2 is 0.01 cm2, so nearly all the steel would have to move to the inner
    // ring. The call then fails with 2, marks the area with -1 and leaves the ring bit in the
    // record unset.
    q.AsMaxAussen = 1e-6;  // the outer ring may hold almost nothing
    BIEGEERGEBNIS e{};
    EXPECT_EQ(BiegeBemQuerschnitt(&q, -1000.0, 300.0, 1.0, 3, &e), 2);
    EXPECT_EQ(e.AsGesamt, -1.0);
    EXPECT_EQ(e.gamma, 0.0);
    EXPECT_FALSE(q.Status & 4);
}

TEST(BiegeBem, MinimumReinforcementGoverns) {
    BIEGEQUERSCHNITT q = Platte();
    BIEGEERGEBNIS ohne{};
    ASSERT_EQ(BiegeBemQuerschnitt(&q, 0.0, 5.0, 1.0, 0, &ohne), 0);
    // rhoMin is in per cent of the concrete area: 0.8 / 100 x 1.0 x 0.2 m gives the 0.0016 m2 used
    // as the full ratio below.
    q.rhoMin = 0.8;
    BIEGEERGEBNIS mit{};
    const int r = BiegeBemQuerschnitt(&q, 0.0, 5.0, 1.0, 0, &mit);
    // The minimum may come with the remark -4 or without one; bit 1 of Status is what tells that
    // it governed.
    EXPECT_TRUE(r == 0 || r == -4);
    EXPECT_TRUE(mit.Status & 1);
    EXPECT_GT(mit.AsUnten, ohne.AsUnten);
    EXPECT_NEAR(mit.AsOben, 0.0, 1e-12);  // all of it goes where the steel was
    EXPECT_GE(mit.gamma, 1.0);
    // the minimum is referred to the concrete the loads need: rho x Ac x g / nu, nu the load
    // factor with the full ratio rho x Ac on the tension bar
    double nu = 0, eo = 0, eu = 0;
    const double voll[2] = {0.0, 0.0016};
    const double z[2] = {q.zBewOben, q.zBewUnten};
    ASSERT_EQ(Bruchsicherheit(&q, voll, z, 2, 0.0, 5.0, 0, &nu, &eo, &eu), 0);
    // With the required factor g = 1.0 the expression rho x Ac x g / nu shrinks to 0.0016 / nu.
    // The more the fully reinforced section exceeds the load, the less steel is kept.
    EXPECT_NEAR(mit.AsUnten, 0.0016 / nu, 1e-9);
    // switched off with rhoMin 0 and with no loads
    q.rhoMin = 0.8;
    BIEGEERGEBNIS leer{};
    // Without loads no concrete is needed either, so even rhoMin = 0.8 must neither add steel nor
    // set the bit.
    EXPECT_EQ(BiegeBemQuerschnitt(&q, 0.0, 0.0, 1.0, 0, &leer), 0);
    EXPECT_EQ(leer.AsGesamt, 0.0);
    EXPECT_FALSE(leer.Status & 1);
}

TEST(BiegeBem, MinimumWithoutBarsGoesToTheTensionBar) {
    BIEGEQUERSCHNITT q = Platte();
    q.rhoMin = 0.8;
    double As[2] = {0.0, 0.0};
    const double z[2] = {q.zBewOben, q.zBewUnten};
    BIEGEERGEBNIS e{};
    // Both areas start at zero, so there is no distribution to scale up. The positive moment makes
    // the lower bar the tension bar, which receives the whole minimum while the upper one stays at
    // exactly zero.
    EXPECT_EQ(BiegeMindestBewehrung(&q, As, z, 0, 1, 2, 0.0, 5.0, 0, 1.0, &e), 0);
    EXPECT_EQ(As[0], 0.0);
    double nu = 0, eo = 0, eu = 0;
    const double voll[2] = {0.0, 0.0016};
    ASSERT_EQ(Bruchsicherheit(&q, voll, z, 2, 0.0, 5.0, 0, &nu, &eo, &eu), 0);
    EXPECT_NEAR(As[1], 0.0016 / nu, 1e-12);
    EXPECT_GT(e.gamma, 1.0);
    EXPECT_TRUE(e.Status & 1);
    // enough steel already: nothing changes
    double genug[2] = {0.001, 0.001};
    BIEGEERGEBNIS f{};
    EXPECT_EQ(BiegeMindestBewehrung(&q, genug, z, 0, 1, 2, 0.0, 5.0, 0, 1.0, &f), 0);
    EXPECT_EQ(genug[1], 0.001);
    EXPECT_EQ(f.Status, 0);
}

TEST(BiegeBem, SymmetricFallbackKeepsTheMinimumReinforcement) {
    // 0.4 x 0.4 m column with the default laws under the variable factor: the symmetric
    // strategies find no state and the two-bar procedure designs the section.
    auto stuetze = [](double rhoMin) {
        BIEGEQUERSCHNITT q{};
        InitBIEGEQUERSCHNITT(&q);
        q.h = 0.4;
        q.zu[0] = 0.4;
        q.bo[0] = q.bu[0] = q.b0[0] = 0.4;
        q.zs = 0.2;
        q.zBewOben = 0.04;
        q.zBewUnten = 0.36;
        q.rhoMin = rhoMin;
        return q;
    };
    BIEGEQUERSCHNITT ohneMin = stuetze(0.0);
    BIEGEERGEBNIS a{};
    // The factor 0.0 asks for the variable one. The remark -1 and bit 2 of Status go together and
    // report the change to the two-bar procedure; bit 1 is independent and must follow rhoMin on
    // this path too.
    ASSERT_EQ(BiegeBemQuerschnitt(&ohneMin, -500.0, 100.0, 0.0, 1, &a), -1);
    EXPECT_TRUE(a.Status & 2);
    EXPECT_FALSE(a.Status & 1);
    BIEGEQUERSCHNITT mitMin = stuetze(0.8);
    BIEGEERGEBNIS b{};
    ASSERT_EQ(BiegeBemQuerschnitt(&mitMin, -500.0, 100.0, 0.0, 1, &b), -1);
    EXPECT_TRUE(b.Status & 2);
    EXPECT_TRUE(b.Status & 1);
    // The margin of 1e-5 m2 is 0.1 cm2, enough to show that the minimum really added steel and
    // that the difference is not rounding.
    EXPECT_GT(b.AsGesamt, a.AsGesamt + 1e-5);
    EXPECT_DOUBLE_EQ(b.AsGesamt, b.AsOben + b.AsUnten);
}

TEST(BiegeBem, FixedLayersTakePartOfTheSteel) {
    BIEGEQUERSCHNITT q = Platte();
    q.nFest = 1;
    q.AFest[0] = 0.0004;
    q.zFest[0] = 0.16;
    BIEGEERGEBNIS e{};
    const int r = BiegeBemQuerschnitt(&q, 0.0, 50.0, 1.0, 0, &e);
    ASSERT_EQ(r, 0);
    EXPECT_EQ(e.nFest, 1);
    EXPECT_EQ(e.AFest[0], 0.0004);
    EXPECT_EQ(e.zFest[0], 0.16);
    // The strip needs 7.56 cm2 at this depth and the fixed layer brings 4 cm2, which leaves about
    // 3.6 cm2. The bound of 4.56 cm2 leaves room for the changed strain state.
    EXPECT_LT(e.AsUnten, 7.56e-4 - 0.0003);
    // in mode 1 fixed layers are ignored
    BIEGEQUERSCHNITT s = Stuetze();
    s.nFest = 1;
    s.AFest[0] = 0.001;
    s.zFest[0] = 0.36;
    BIEGEERGEBNIS m{};
    ASSERT_LE(BiegeBemQuerschnitt(&s, -1500.0, 150.0, 1.0, 1, &m), 0);
    EXPECT_EQ(m.nFest, 0);
}

TEST(BiegeBem, DegenerateLawsAreRejected) {
    struct Fall {
        const char* name;
        void (*aendern)(BIEGEQUERSCHNITT*);
    } faelle[] = {
        {"no modulus", [](BIEGEQUERSCHNITT* q) { q->StahlUnten.Es = 0.0; }},
        {"hardening without length",
         [](BIEGEQUERSCHNITT* q) { q->StahlOben.eps_u = q->StahlOben.fy / q->StahlOben.Es; }},
        {"no concrete strength", [](BIEGEQUERSCHNITT* q) { q->Beton.fc = 0.0; }},
    };
    for (const Fall& f : faelle) {
        // Each case starts from a fresh strip, so one spoiled law does not carry over into the
        // next case.
        BIEGEQUERSCHNITT q = Platte();
        f.aendern(&q);
        BIEGEERGEBNIS e{};
        EXPECT_EQ(BiegeBemQuerschnitt(&q, 0.0, 50.0, 1.0, 0, &e), 1) << f.name;
        // A refused design marks areas and force depths with -1 and leaves the strains at 0, so no
        // value can be mistaken for a result.
        EXPECT_EQ(e.AsUnten, -1.0) << f.name;
        EXPECT_EQ(e.zZ, -1.0) << f.name;
        EXPECT_EQ(e.epsOben, 0.0) << f.name;
    }
}

TEST(BiegeBem, MirroredCompressionDesignWithoutFixedLayersIgnoresThem) {
    // A compressive force between the bars with M < 0: the design without the fixed layers
    // must not take them in through the mirrored section.
    BIEGEQUERSCHNITT q = Platte();
    q.zBewUnten = 0.17;
    BIEGEERGEBNIS ohne{};
    // The eccentricity is -30 / -3000 = 0.01 m, which keeps the force between the bars. With the
    // factor 1.5 the load is 4500 kN, more than the concrete of 0.2 m2 carries, so the bars have
    // to take compression.
    ASSERT_LE(BiegeBemQuerschnitt(&q, -3000.0, -30.0, 1.5, 0, &ohne), 0);
    q.nFest = 1;
    q.AFest[0] = 1e-6;
    q.zFest[0] = 0.1;
    BIEGEERGEBNIS mit{};
    ASSERT_LE(BiegeBemQuerschnitt(&q, -3000.0, -30.0, 1.5, 0, &mit), 0);
    // The fixed layer holds only 1e-6 m2, so the totals may differ by that order. Anything larger
    // would mean that the layer was counted where it should be left out.
    EXPECT_NEAR(mit.AsGesamt, ohne.AsGesamt, 2e-6);
}

}  // namespace

namespace {

TEST(BiegeBemSymmetrisch, WalkMeetsTheLoadWithEqualAreas) {
    struct Fall {
        double N, M, g;
    } faelle[] = {
        {-1500.0, 150.0, 1.0}, {-1500.0, -150.0, 1.0}, {0.0, 120.0, 1.0}, {400.0, 60.0, 1.0}, {-2500.0, 200.0, 0.0}};
    for (const Fall& f : faelle) {
        BiegeKontext k;
        // BiegeBemQuerschnitt is bypassed here, so the working copy and the bar depths of the
        // context have to be filled by hand before the call.
        k.qs = Stuetze();
        k.nBew = 2;
        k.zBew[0] = k.qs.zBewOben;
        k.zBew[1] = k.qs.zBewUnten;
        BIEGEERGEBNIS e{};
        ASSERT_EQ(BiegeBemSymmetrisch(k, 2, &e, f.N, f.M, f.g), 0) << f.N << " " << f.M;
        EXPECT_DOUBLE_EQ(e.AsOben, e.AsUnten);
        EXPECT_DOUBLE_EQ(e.AsGesamt, 2.0 * e.AsOben);
        EXPECT_EQ(e.zZ, 0.0);
        double NR, MR;
        SchnittkraefteZweiStaebe(&k.qs, e.AsOben, e.AsUnten, e.epsOben, e.epsUnten, 1, &NR, &MR);
        // The state is found for the factored loads, so the comparison uses the factor in the
        // result; for the last case that is not the given 0.0.
        EXPECT_NEAR(NR, e.gamma * f.N, 0.5) << f.N << " " << f.M;
        EXPECT_NEAR(MR, e.gamma * f.M, 0.0025 * std::fabs(e.gamma * f.M) + 1e-3) << f.N << " " << f.M;
    }
}

TEST(BiegeBemSymmetrisch, NegligibleMoment) {
    BiegeKontext k;
    k.qs = Stuetze();
    k.nBew = 2;
    k.zBew[0] = k.qs.zBewOben;
    k.zBew[1] = k.qs.zBewUnten;
    BIEGEERGEBNIS e{};
    ASSERT_EQ(BiegeBemSymmetrisch(k, 2, &e, 0.0, 0.0, 0.0), 0);
    // Without loads every factor would do; 1e100 stands for an unlimited one and no steel is
    // needed.
    EXPECT_EQ(e.gamma, 1e100);
    EXPECT_EQ(e.AsGesamt, 0.0);
    ASSERT_EQ(BiegeBemSymmetrisch(k, 2, &e, 800.0, 0.0, 0.0), 0);
    EXPECT_DOUBLE_EQ(e.gamma, 1.75);
    // uniform tension at the limit strain, on the hardening line
    EXPECT_NEAR(e.AsGesamt, 1.75 * 800.0 / (k.qs.StahlAllg.k * k.qs.StahlAllg.fy), 1e-9);
}

}  // namespace
