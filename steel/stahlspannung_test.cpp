// Tests of the plate stresses worked by hand: pure bending and shear, the equivalent stress, tension only,
// the selection bits, and errors for bad thickness, strength or null arguments.
#include "steel/stahlspannung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/ingo.h"

namespace {

StahlPlatte Platte(double dicke, double gamma = 1.1, int32_t guete = 5) {
    StahlPlatte p;
    p.Dicke = dicke;
    p.Nachweise = StahlNachweis_Alle;
    p.StahlGuete = guete;
    p.GammaM = gamma;
    return p;
}

TEST(StahlSpannung, ReineBiegung) {
    const StahlPlatte p = Platte(2.0);
    StahlSchnittgroessen s;
    s.m1 = 10.0;
    StahlSpannungen sp;
    StahlAusnutzung u;
    ASSERT_EQ(Calc_Spannungsausnutzung(&p, &s, &sp, &u), 1);
    EXPECT_NEAR(sp.sigma1_p, 150.0, 1e-9);
    EXPECT_NEAR(sp.sigma1_m, -150.0, 1e-9);
    EXPECT_NEAR(sp.sigma_max, 150.0, 1e-9);
    EXPECT_NEAR(sp.sigma_min, -150.0, 1e-9);
    EXPECT_NEAR(sp.sigmav_max, 150.0, 1e-9);
    EXPECT_NEAR(sp.abs_sigma_max, 150.0, 1e-9);
    EXPECT_EQ(sp.pos_abs_sigma_max, sp.pos_sigma_min);  // tie goes to sigma min
    EXPECT_EQ(sp.pos_sigma_min, -1.0);
    EXPECT_NEAR(sp.tau_max, 75.0, 1e-9);  // Mohr radius at a face
    EXPECT_NEAR(u.Druck, 0.6875, 1e-12);
    EXPECT_NEAR(u.Zug, 0.6875, 1e-12);
    EXPECT_NEAR(u.Vergleich, 0.6875, 1e-12);
    EXPECT_NEAR(u.Schub, 75.0 / 125.96748, 1e-6);
    EXPECT_NEAR(u.Max, 0.6875, 1e-12);
    EXPECT_EQ(u.PosMax, -1.0);  // compression counts first; equal values do not replace it
    EXPECT_NEAR(u.Normal, 0.6875, 1e-12);
}

TEST(StahlSpannung, ReinerQuerkraftschub) {
    const StahlPlatte p = Platte(2.0);
    StahlSchnittgroessen s;
    s.v1 = 100.0;
    StahlSpannungen sp;
    StahlAusnutzung u;
    ASSERT_EQ(Calc_Spannungsausnutzung(&p, &s, &sp, &u), 1);
    EXPECT_EQ(sp.sigma1_p, 0.0);
    EXPECT_EQ(sp.sigmaI_m, 0.0);
    EXPECT_NEAR(sp.tau_max, 7.5, 1e-12);
    EXPECT_EQ(sp.pos_tau_max, 0.0);
    EXPECT_NEAR(sp.sigmav_max, 12.990381, 1e-6);
    EXPECT_NEAR(sp.pos_sigmav_max, 0.0, 1e-12);
    EXPECT_EQ(u.Druck, 0.0);
    EXPECT_EQ(u.Zug, 0.0);
    EXPECT_NEAR(u.Max, 12.990381 / 218.181818, 1e-6);
}

// The equivalent-stress maximum against a dense scan of the thickness.
TEST(StahlSpannung, VergleichsspannungGleichAbtastung) {
    const StahlSchnittgroessen faelle[] = {
        {0, 0, 0, 100, 0, 0.2, 0, 0},    {0, 0, 0, 100, 0, 1.0, 0, 0},         {300, -200, 50, 80, 40, 0.5, -0.3, 0.2},
        {0, 0, 0, 50, 50, 0, 0, 0.1},    {-500, 0, 0, 200, 0, 0.3, 0.3, 0},    {1000, 1000, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 2.0, -1.0, 0.5}, {200, 0, 0, 150, -30, -0.1, 0.05, 0},
    };
    const StahlPlatte p = Platte(2.0);
    for (const auto& s : faelle) {
        StahlSpannungen sp;
        ASSERT_EQ(Calc_Stahl_Spannungen(&p, &s, &sp), 1);
        const double d = 0.02;
        double best = 0.0;
        for (int i = 0; i <= 200000; ++i) {
            const double z = -1.0 + i * 1e-5;
            const double s1 = (s.n1 / d + z * 6 * s.m1 / (d * d)) * 0.001;
            const double s2 = (s.n2 / d + z * 6 * s.m2 / (d * d)) * 0.001;
            const double t = (s.n12 / d + z * 6 * s.m12 / (d * d)) * 0.001;
            const double t13 = 1.5 * s.v1 / d * 0.001 * (1 - z * z);
            const double t23 = 1.5 * s.v2 / d * 0.001 * (1 - z * z);
            best = std::fmax(best, s1 * s1 + s2 * s2 - s1 * s2 + 3 * (t * t + t13 * t13 + t23 * t23));
        }
        EXPECT_NEAR(sp.sigmav_max, std::sqrt(best), 1e-6 * (1 + std::sqrt(best))) << s.n1 << " " << s.v1 << " " << s.m1;
    }
}

TEST(StahlSpannung, BiegungMitMaessigemSchubBleibtAmRand) {
    const StahlPlatte p = Platte(2.0);
    StahlSchnittgroessen s;
    s.m1 = 10.0;
    s.v1 = 100.0;
    StahlSpannungen sp;
    Calc_Stahl_Spannungen(&p, &s, &sp);
    EXPECT_NEAR(sp.sigmav_max, 150.0, 1e-9);
    EXPECT_EQ(std::fabs(sp.pos_sigmav_max), 1.0);
}

TEST(StahlSpannung, NurZugKeineDruckausnutzung) {
    const StahlPlatte p = Platte(2.0);
    StahlSchnittgroessen s;
    s.n1 = 2000.0;  // 100 MN/m²
    StahlSpannungen sp;
    StahlAusnutzung u;
    ASSERT_EQ(Calc_Spannungsausnutzung(&p, &s, &sp, &u), 1);
    EXPECT_EQ(u.Druck, 0.0);
    EXPECT_NEAR(u.Zug, 100.0 / 218.181818, 1e-6);
    EXPECT_EQ(u.PosMax, 1.0);
}

TEST(StahlSpannung, AuswahlBits) {
    StahlSpannungen sp;
    sp.sigma_max = 100;
    sp.sigma_min = -200;
    sp.tau_max = 50;
    sp.sigmav_max = 210;
    const StahlGueteBemessung f{200, 200, 100, 200};
    struct Fall {
        uint32_t bits;
        double druck, zug, schub, vergleich;
    } faelle[] = {
        {0x4, 1.0, 0.5, 0, 0}, {0x100, 1.0, 0, 0, 0},        {0x200, 0, 0.5, 0, 0}, {0x8, 0, 0, 0.5, 0},
        {0x10, 0, 0, 0, 1.05}, {0x31c, 1.0, 0.5, 0.5, 1.05}, {0, 0, 0, 0, 0},
    };
    for (const auto& c : faelle) {
        StahlAusnutzung u;
        ASSERT_EQ(Calc_Stahl_Ausnutzung(c.bits, &f, &sp, &u), 1);
        EXPECT_DOUBLE_EQ(u.Druck, c.druck) << c.bits;
        EXPECT_DOUBLE_EQ(u.Zug, c.zug) << c.bits;
        EXPECT_DOUBLE_EQ(u.Schub, c.schub) << c.bits;
        EXPECT_DOUBLE_EQ(u.Vergleich, c.vergleich) << c.bits;
        EXPECT_DOUBLE_EQ(u.Max, std::fmax(std::fmax(c.druck, c.zug), std::fmax(c.schub, c.vergleich)));
    }
}

// A plate without a positive thickness has no stresses: zero records, an error result and the
// message.
TEST(StahlSpannung, DickeNullOderNegativIstFehler) {
    static std::vector<std::string> meldungen;
    SetBasisMeldung([](int, const char* text) { meldungen.push_back(text); });
    for (const double dicke : {0.0, -1.5, std::nan("")}) {
        meldungen.clear();
        const StahlPlatte p = Platte(dicke);
        StahlSchnittgroessen s;
        s.m1 = 10.0;
        s.v1 = 5.0;
        StahlSpannungen sp;
        sp.sigma_max = 42.0;
        StahlAusnutzung u;
        EXPECT_EQ(Calc_Spannungsausnutzung(&p, &s, &sp, &u), 0) << dicke;
        EXPECT_EQ(sp.sigma_max, 0.0) << dicke;
        EXPECT_EQ(sp.sigmav_max, 0.0) << dicke;
        EXPECT_EQ(sp.tau_max, 0.0) << dicke;
        EXPECT_EQ(u.Max, 0.0) << dicke;
        EXPECT_EQ(Calc_Stahl_Spannungen(&p, &s, &sp), 0) << dicke;
        ASSERT_EQ(meldungen.size(), 2u) << dicke;
        EXPECT_EQ(meldungen[0], kStahlDickeFehlerText);
    }
    SetBasisMeldung(nullptr);
}

// The design strength of a thick plate follows its thickness in mm (cm x 10) through the grade table
// (DIN 18800-1 Tab. 1, EN 1993-1-1 Tab. 3.1): m_1 = 10 kNm/m gives σ = 6·m_1/d²·0.001 at the faces,
// γ_M = 1.1, utilisation σ / (f_y,k / 1.1):
//   d = 4.0 cm, S235 (St37):  37.5 MN/m², t = 40 mm = t_1 keeps 240: 37.5/218.18 = 0.171875
//   d = 4.5 cm, S235 (St37):  29.630 MN/m², 45 mm > 40 mm gives 215: 29.630/195.45 = 0.151593
//   d = 4.5 cm, S235 (EN):    the same 215: 0.151593
//   d = 4.0 cm, S355 (EN):    355: 37.5/322.73 = 0.116197
//   d = 8.0 cm, S355 (St52):  9.375 MN/m², 80 mm takes 335: 9.375/304.55 = 0.030784
//   d = 6.0 cm, S275 (St44):  16.667 MN/m², 255: 16.667/231.82 = 0.071895
TEST(StahlSpannung, DickeBlecheNehmenDieStreckgrenzeIhrerDicke) {
    struct Fall {
        double dicke;
        int32_t guete;
        double sigma, u;
    } faelle[] = {
        {4.0, 5, 37.5, 0.171875},     {4.5, 5, 29.629630, 0.151593}, {4.5, 65541, 29.629630, 0.151593},
        {4.0, 65543, 37.5, 0.116197}, {8.0, 7, 9.375, 0.030784},     {6.0, 6, 16.666667, 0.071895},
    };
    for (const Fall& f : faelle) {
        const StahlPlatte p = Platte(f.dicke, 1.1, f.guete);
        StahlSchnittgroessen s;
        s.m1 = 10.0;
        StahlSpannungen sp;
        StahlAusnutzung u;
        ASSERT_EQ(Calc_Spannungsausnutzung(&p, &s, &sp, &u), 1) << f.dicke << " " << f.guete;
        EXPECT_NEAR(sp.sigma_max, f.sigma, 1e-6) << f.dicke << " " << f.guete;
        EXPECT_NEAR(u.Zug, f.u, 1e-6) << f.dicke << " " << f.guete;
        EXPECT_NEAR(u.Druck, f.u, 1e-6) << f.dicke << " " << f.guete;
        EXPECT_NEAR(u.Vergleich, f.u, 1e-6) << f.dicke << " " << f.guete;
    }
}

// A check that cannot be made (partial factor 0, unknown grade) is reported as such.
TEST(StahlSpannung, UngueltigeFestigkeitIstFehler) {
    StahlSchnittgroessen s;
    s.m1 = 10.0;
    StahlSpannungen sp;
    StahlAusnutzung u;
    StahlPlatte p = Platte(2.0, 0.0);
    EXPECT_EQ(Calc_Spannungsausnutzung(&p, &s, &sp, &u), 0);
    EXPECT_EQ(u.Max, 0.0);
    EXPECT_NEAR(sp.sigma_max, 150.0, 1e-9);
    p = Platte(2.0, 1.1, 35);
    EXPECT_EQ(Calc_Spannungsausnutzung(&p, &s, &sp, &u), 0);
    EXPECT_NEAR(u.Max, 0.6875, 1e-12);  // row 0 strengths
}

TEST(StahlSpannung, NullArgumenteLassenRecordsUnberuehrt) {
    const StahlPlatte p = Platte(2.0);
    StahlSchnittgroessen s;
    StahlSpannungen sp;
    sp.sigma_max = 42;
    StahlAusnutzung u;
    u.Max = 7;
    EXPECT_EQ(Calc_Spannungsausnutzung(nullptr, &s, &sp, &u), 0);
    EXPECT_EQ(Calc_Spannungsausnutzung(&p, nullptr, &sp, &u), 0);
    EXPECT_EQ(Calc_Spannungsausnutzung(&p, &s, nullptr, &u), 0);
    EXPECT_EQ(Calc_Spannungsausnutzung(&p, &s, &sp, nullptr), 0);
    EXPECT_EQ(sp.sigma_max, 42);
    EXPECT_EQ(u.Max, 7);
    EXPECT_EQ(Calc_Stahl_Ausnutzung(0x31c, nullptr, &sp, &u), 0);
}

}  // namespace
