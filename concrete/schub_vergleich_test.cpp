// The shear design by the old code, cut into steps, against the body it replaces: both run on the
// same records and must leave every field and the status word bit for bit the same.
#include "concrete/schubbem.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nad/inadec2.h"
#include "nad/inorm.h"

int SchubBemAlt_vorher(SCHUBBEMESSUNG* s);

namespace {

bool Gleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every field of the record, by name, that differs between the two.
std::string Unterschiede(const SCHUBBEMESSUNG& a, const SCHUBBEMESSUNG& b) {
    std::string u;
    auto d = [&](const char* n, double x, double y) {
        if (!Gleich(x, y)) u += std::string(n) + " " + std::to_string(x) + " / " + std::to_string(y) + "\n";
    };
    auto i = [&](const char* n, long x, long y) {
        if (x != y) u += std::string(n) + " " + std::to_string(x) + " / " + std::to_string(y) + "\n";
    };
#define D(f) d(#f, a.f, b.f)
#define D3(f) \
    for (int k = 0; k < 3; ++k) d(#f, a.f[k], b.f[k])
#define IN(f) i(#f, a.f, b.f)
    IN(Querschnitt);
    D(b);
    D(bf1);
    D(bf2);
    D(h);
    D(hf1);
    D(hf2);
    D(xi);
    D(zeta);
    D(d);
    D(A);
    D(I);
    D(zs);
    D(ao);
    D(au);
    for (int k = 0; k < 4; ++k) d("t", a.t[k], b.t[k]);
    D(cvl);
    D(Anteil1);
    D(Anteil2);
    D(alpha);
    D(sigma_s);
    D(As2);
    D(N);
    D(M);
    D(Asl);
    D(V);
    D(V2);
    D(Vred);
    D(T);
    D(a_v);
    D(dM);
    D(asw_vorh);
    if (a.Material != b.Material) u += "Material\n";
    IN(Bauteil);
    IN(StahlGuete);
    IN(Option);
    IN(Ungerissen);
    IN(Winkel);
    IN(Variante);
    IN(NullinieD);
    IN(MinWiderstand);
    IN(Fuge);
    IN(Rauigkeit);
    IN(FugeWinkel);
    IN(FugeErmuedung);
    D(beta);
    D(FugeN);
    D(FugeB);
    D(Buegelwirkung);
    D(HauptFaktor);
    D3(asw);
    D3(asT);
    D3(AslT);
    D3(tau0);
    D3(tau);
    D(sigmaMass);
    D(Grenze);
    D(theta);
    D(z);
    D(asw_min);
    D(asw_vorMin);
    D3(tauT);
    D(TRdmax);
    D3(Ausnutzung);
    D(t_eff);
    D(zT);
    D(fctd);
    for (int k = 0; k < 3; ++k) i("Schubbereich", a.Schubbereich[k], b.Schubbereich[k]);
    D(vEdFuge);
    D(vRdctFuge);
    D(thetaFuge);
    D(asFuge);
    D(vRdmaxFuge);
    D(zFuge);
    IN(FugeBereich);
#undef D
#undef D3
#undef IN
    return u;
}

// Draws from the lists below with a fixed seed, so every run sees the same records.
struct Wahl {
    std::mt19937 gen{20261216u};
    template <class T, std::size_t N>
    T operator()(const T (&w)[N]) {
        return w[gen() % N];
    }
    bool Ja(unsigned vonHundert) { return gen() % 100 < vonHundert; }
};

// A material set of the rule variants: the code flags, the EC2 set and its choice words, the
// edition switch, ordinary, high-strength and lightweight concrete.
struct Fall {
    StahlBeton m;
    SCHUBBEMESSUNG s;
    int ausgabe = 0;
};

void MaterialZiehen(Wahl& w, Fall& f) {
    StahlBeton& m = f.m;
    m.Norm = w.Ja(90) ? 1 : 0;
    m.EC2 = w.Ja(40) ? 1 : 0;
    m.OENORM = w.Ja(25) ? 1 : 0;
    m.DINFachbericht = w.Ja(20) ? 1 : 0;
    static const int situation[] = {0, 0, 1, 2};
    m.Situation = w(situation);
    static const double gc[] = {1.5, 1.5, 1.3, 0.0}, gs[] = {1.15, 1.15, 1.0, 0.0};
    m.gamma_c = w(gc);
    m.gamma_s = w(gs);
    m.Beton.resize(1);
    m.Stahl.resize(1);
    auto& bt = m.Beton[0];
    static const double fck[] = {12, 20, 25, 30, 45, 55, 70, 90};
    bt.fck = w(fck);
    bt.fcd = 0.85 * bt.fck / 1.5;
    bt.fctm = 0.3 * std::cbrt(bt.fck * bt.fck);
    static const double eta1[] = {1.0, 1.0, 0.85, 0.0};
    bt.eta1 = w(eta1);
    bt.Leichtbeton = w.Ja(20) ? 1 : 0;
    // A concrete without strength leaves V_Rd,max at 0.
    if (w.Ja(3)) bt.fcd = 1e-9;
    static const int guete[] = {0, 2, 4, 5, 8, 12, 16, 20, 24, 29, 30, 33};
    bt.Guete = w(guete);
    m.Stahl[0].fyd = 435.0;
    m.Stahl[0].fyk = 500.0;
    if (w.Ja(85)) {
        m.NAD_EC2 = std::make_unique<NAD_EC2>();
        Init_NAD_EC2_Norm(w.Ja(50) ? 4 : 1, m.NAD_EC2.get());
        auto& e = *m.NAD_EC2;
        e.Modus = w.Ja(50) ? 1 : 0;
        e.Wahl_v_min = w.Ja(50);
        e.Wahl_vl_min = w.Ja(50);
        e.Wahl_nu_V = w.Ja(50);
        e.Wahl_nu_l = w.Ja(50);
        e.Wahl_nu_1 = w.Ja(50);
        e.Wahl_nu_1l = w.Ja(50);
        if (w.Ja(10)) e.k_p = 0.0;
        // Strut limits of other national annexes (the lower one stays below the upper one).
        static const double cotMin[] = {0, 0, 0.4, 1.0}, cotMax[] = {0, 0, 1.3, 7.0};
        if (const double c = w(cotMin); c > 0) e.cot_theta_min = c;
        if (const double c = w(cotMax); c > 0) e.cot_theta_max = c;
    }
    f.ausgabe = w.Ja(30) ? 1 : 0;
}

// A record of every section kind with actions, options and joint data drawn from value lists
// that lie on both sides of the limits the design tests.
void RecordZiehen(Wahl& w, Fall& f) {
    SCHUBBEMESSUNG& s = f.s;
    InitSCHUBBEMESSUNG(&s);
    s.Material = &f.m;
    static const int art[] = {0, 0, 1, 2, 3, 4};
    s.Querschnitt = w(art);
    // Kinds the entry refuses still take a way through the rules.
    if (w.Ja(3)) s.Querschnitt = w.Ja(50) ? 5 : -1;
    static const double b[] = {20, 30, 50, 100, 300}, h[] = {20, 30, 60, 100, 150};
    s.b = w(b);
    s.h = w(h);
    if (w.Ja(2)) s.h = 0.0;
    if (w.Ja(2)) s.b = 0.0;
    static const double a[] = {2, 4, 6, 25};
    s.ao = w(a);
    s.au = w(a);
    // Negative distances and flange depths, which only the entry's checks keep out.
    if (w.Ja(2)) s.ao = -2.0;
    s.d = s.h - s.au;
    if (s.d < 1.0) s.d = 0.8 * s.h;
    s.A = s.b * s.h;
    s.I = s.b * s.h * s.h * s.h / 12.0;
    s.zs = s.h / 2.0;
    static const double bf[] = {0, 20, 80, 150, 250}, hf[] = {0, 8, 15, 25, 60};
    s.bf1 = w(bf);
    s.bf2 = w(bf);
    s.hf1 = w(hf);
    s.hf2 = w(hf);
    if (w.Ja(2)) s.hf1 = -10.0;
    if (s.Querschnitt == 3) {
        s.hf1 = s.h / 2.0;
        static const double innen[] = {0.0, 0.0, 0.5, 0.9, 1.0};
        s.hf2 = s.hf1 * w(innen);
    }
    if (s.Querschnitt == 4) {
        static const double t[] = {0, 8, 12, 30, 100};
        for (double& x : s.t) x = w(t);
        if (w.Ja(40)) s.t[0] = s.t[1] = s.t[2] = s.t[3] = w(t);
        if (w.Ja(5)) s.b = s.bf1 = 0.0;
    }
    static const double xi[] = {0, 0, 0.2, 0.45, 0.95, 1.0, 1.3, -0.2}, zeta[] = {0, 0, 0.85, 0.95, 1.2};
    s.xi = w(xi);
    s.zeta = w(zeta);
    static const double cvl[] = {0, 0, 3, 4.5, 60};
    s.cvl = w(cvl);
    static const double anteil[] = {-1, 0, 0.3, 0.6};
    s.Anteil1 = w(anteil);
    s.Anteil2 = w(anteil);
    static const double alpha[] = {90, 90, 0, 30, 45, 50, 60, 89.5, 95};
    s.alpha = w(alpha);
    static const double sig[] = {300, 0, 200, -100, 500};
    s.sigma_s = w(sig);
    static const double as2[] = {0, 10};
    s.As2 = w(as2);
    static const double N[] = {0, 0, -200, -1500, -6000, 300, 2000}, M[] = {0, 0, 80, -80, 400, -400};
    s.N = w(N);
    s.M = w(M);
    static const double asl[] = {0, 3, 10, 30, 400};
    s.Asl = w(asl);
    static const double V[] = {0, 20, 80, 250, 700, 2500, 9000}, V2[] = {0, 0, 0, 60, 300, 1000};
    s.V = w(V);
    s.V2 = w(V2);
    static const double vred[] = {1.0, 1.0, 0.8, 0.0};
    s.Vred = s.V * w(vred);
    if (w.Ja(5)) s.Vred = 100.0;
    static const double T[] = {0, 0, 0, 0.005, 2, 15, 60, 300, 2000};
    s.T = w(T);
    static const double av[] = {0, 1.0, 2.5}, dM[] = {0, 50, 400, 3000};
    s.a_v = w(av);
    s.dM = w(dM);
    static const double vorh[] = {0, 0, 2, 20, 200};
    s.asw_vorh = w(vorh);
    static const int bauteil[] = {0, 0, 1, 2, 3}, guete[] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 9, 10};
    s.Bauteil = w(bauteil);
    s.StahlGuete = w(guete);
    s.Option = w.Ja(60);
    s.Ungerissen = w.Ja(30);
    static const int winkel[] = {0, 0, 0, 20, 30, 40, 45, 60, 80};
    s.Winkel = w(winkel);
    s.Variante = w.Ja(30);
    s.NullinieD = w.Ja(30);
    s.MinWiderstand = w.Ja(70);
    s.Fuge = w.Ja(40);
    static const int rau[] = {-1, 0, 1, 2, 3, 4, 5};
    s.Rauigkeit = w(rau);
    static const int fw[] = {0, 0, 30, 50};
    s.FugeWinkel = w(fw);
    s.FugeErmuedung = w.Ja(25);
    static const double beta[] = {1.0, 0.5, -0.5, 1.5, 0.0};
    s.beta = w(beta);
    static const double fn[] = {0, 0, -50, -5000, 80};
    s.FugeN = w(fn);
    static const double fb[] = {0, 0, 15, 1000};
    s.FugeB = w(fb);
    static const double bw[] = {1.0, 0.5, 0.05, 1.5};
    s.Buegelwirkung = w(bw);
    static const double teff[] = {0, 0, 0, 5, 40, 1000};
    s.t_eff = w(teff);
    // The results as the entry leaves them before a design.
    for (int k = 0; k < 3; ++k) {
        s.tau0[k] = s.tau[k] = s.tauT[k] = -1.0;
        s.Ausnutzung[k] = 0.0;
    }
    s.sigmaMass = s.Grenze = s.theta = s.TRdmax = -1.0;
    s.vEdFuge = s.vRdctFuge = s.thetaFuge = s.vRdmaxFuge = s.zFuge = -1.0;
}

// The same records under the old rules: their grade indices, the force factor in the tension
// reinforcement field, the slab factor choice and the option without the first shear zone.
void AltZiehen(Wahl& w, Fall& f) {
    static const int guete[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, -1, 5};
    f.m.Beton[0].Guete = w(guete);
    static const double gam[] = {1.75, 1.75, 2.1, 1.0, 0.0, 0.0005, -1.75};
    f.s.Asl = w(gam);
    static const int guete2[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, -1, 10};
    f.s.StahlGuete = w(guete2);
    static const int bauteil[] = {0, 0, 1, 1, 2, 3, -1};
    f.s.Bauteil = w(bauteil);
    static const int winkel[] = {0, 1};
    f.s.Winkel = w(winkel);
    static const int variante[] = {0, 1, 2};
    f.s.Variante = w(variante);
    static const int option[] = {0, 1, 2};
    f.s.Option = w(option);
    static const double V[] = {0, 0.5, 10, 40, 100, 250, 700, 2500}, T[] = {0, 0, 1, 5, 20, 80, 400};
    f.s.V = w(V);
    static const double vred[] = {1.0, 1.0, 0.6, 0.0};
    f.s.Vred = f.s.V * w(vred);
    if (w.Ja(5)) f.s.Vred = 100.0;
    f.s.T = w(T);
    if (w.Ja(5)) f.s.N = -20000.0;
}

TEST(SchubAltVergleich, StepsGiveTheResultsOfTheOldBody) {
    Wahl w;
    int verglichen = 0;
    for (int n = 0; n < 200000; ++n) {
        Fall f;
        MaterialZiehen(w, f);
        RecordZiehen(w, f);
        AltZiehen(w, f);
        SCHUBBEMESSUNG alt = f.s, neu = f.s;
        const int stAlt = SchubBemAlt_vorher(&alt);
        const int stNeu = SchubBemAlt(&neu);
        ASSERT_EQ(stAlt, stNeu) << "record " << n;
        const std::string u = Unterschiede(alt, neu);
        ASSERT_TRUE(u.empty()) << "record " << n << ":\n" << u;
        ++verglichen;
    }
    EXPECT_EQ(200000, verglichen);
}

// Sections whose torsion shares come out negative, which only the entry's checks (or none) keep
// out: a T-section with a negative flange depth (the flange's share is negative) and a circle of
// negative radius with a negative reinforcement distance (the web's share is negative).
TEST(SchubAltVergleich, NegativeTorsionShares) {
    struct Zeile {
        int art;
        double b, h, bf1, hf1, au, teff;
    };
    const Zeile zeilen[] = {{1, 100, 60, 20, -10, 2, 40}, {3, 20, 20, 0, -1, -5, 0}};
    for (const Zeile& z : zeilen) {
        Fall f;
        Wahl w;
        MaterialZiehen(w, f);
        f.m.Beton[0].Guete = 1;
        InitSCHUBBEMESSUNG(&f.s);
        SCHUBBEMESSUNG& s = f.s;
        s.Material = &f.m;
        s.Querschnitt = z.art;
        s.b = z.b;
        s.h = z.h;
        s.bf1 = z.bf1;
        s.hf1 = z.hf1;
        s.ao = 2.0;
        s.au = z.au;
        s.d = z.h - 2.0;
        s.A = z.b * z.h;
        s.I = z.b * z.h * z.h * z.h / 12.0;
        s.t_eff = z.teff;
        s.Asl = 1.75;
        s.V = 100.0;
        s.Vred = 100.0;
        s.T = 100.0;
        s.StahlGuete = 2;
        SCHUBBEMESSUNG alt = s, neu = s;
        const int stAlt = SchubBemAlt_vorher(&alt);
        EXPECT_EQ(stAlt, SchubBemAlt(&neu)) << z.art;
        EXPECT_EQ("", Unterschiede(alt, neu)) << z.art;
    }
}

}  // namespace
