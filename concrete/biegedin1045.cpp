// The design iteration with the given or the variable safety factor of DIN 1045 (7.88), for one
// common area of all design bars along the ultimate-strain boundary.
#include "concrete/biegedin1045.h"

#include <algorithm>
#include <cmath>

#include "base/ingo.h"
#include "concrete/biegezustand.h"
#include "concrete/bruchsicherheit.h"
#include "concrete/nullstelle.h"

namespace {

// Depths and limit strains seen from the compressed edge, so that the walk needs no separate code
// for a compressed top and a compressed bottom. z1 is the compressed edge, z2 the opposite one and
// zs the bar nearer to z2. At zp the strain stays at eps_c1 once the whole section is compressed.
struct Seite {
    double z1, z2, zs, zp, eps_su, eps_c1, eps_cu;
    int unten;
};

Seite SeiteVon(const BIEGEQUERSCHNITT* q, int unten) {
    Seite s{};
    s.unten = unten;
    s.eps_c1 = q->Beton.eps_c1;
    s.eps_cu = q->Beton.eps_cu;
    s.eps_su = q->StahlAllg.eps_u;
    if (!unten) {
        s.z1 = 0.0;
        s.z2 = q->h;
        s.zs = q->zBewUnten;
        // With eps_c1 = -0.002, eps_cu = -0.0035 and h = 0.4, zp is 3/7 h = 0.171 m below the
        // compressed top. For a compressed bottom it is 4/7 h = 0.229 m from the top, the same
        // distance from its own edge.
        s.zp = (1.0 - s.eps_c1 / s.eps_cu) * q->h;
    } else {
        s.z1 = q->h;
        s.z2 = 0.0;
        s.zs = q->zBewOben;
        s.zp = (s.eps_c1 / s.eps_cu) * q->h;
    }
    return s;
}

// rN and rM are what is missing from equilibrium with the factored loads, A is the area of one
// bar, and Nc and Mc are the share of the concrete alone.
struct Bewertung {
    double rN, rM, A, g, MR, Nc, Mc;
};

Bewertung Bewerte(const BIEGEQUERSCHNITT* q, const STAHLGESETZ* laws, const double* z, int n, const Seite& s, double e1,
                  double e2, double gamma_given, double N, double M) {
    Bewertung b{};
    // The order matters: the tension bar strain fixes the factor, the factor fixes the loads, and
    // the area then follows from the normal force. That leaves the moment as the remainder to be
    // searched for along the boundary.
    const double es = DehnungAufGerade(s.z1, e1, s.z2, e2, s.zs);
    b.g = GammaRegel(gamma_given, es);
    // e1 and e2 belong to the compressed and the opposite edge, while the integration expects top
    // and bottom, so they are exchanged for a compressed bottom.
    const double eo = s.unten ? e2 : e1;
    const double eu = s.unten ? e1 : e2;
    double Nu, Mu, Su;
    b.rN = BewFlaecheAusNormalkraft(q, laws, z, n, b.g * N, eo, eu, &Nu, &Mu, &Su, &b.Nc, &b.Mc, &b.MR, &b.A);
    b.rM = b.MR - b.g * M;
    return b;
}

}  // namespace

double MomentenRestDIN1045(double s, void* params) {
    const MOMENTENRESTPARAM& p = *static_cast<const MOMENTENRESTPARAM*>(params);
    const Seite sd = SeiteVon(p.q, p.unten);
    // The start strains are copied, so each trial value s is measured from the same bracket start
    // and the root search may call this in any order.
    double e1 = p.e1, e2 = p.e2;
    DehnungsebeneSchritt(&e1, &e2, sd.z1, sd.zs, sd.z2, sd.zp, sd.eps_su, sd.eps_c1, sd.eps_cu, s);
    return Bewerte(p.q, p.gesetze, p.z, p.n, sd, e1, e2, p.gamma_given, p.N, p.M).rM;
}

int BiegeBemIterationDIN1045(BiegeKontext& k, int n, BIEGEERGEBNIS* e, double N, double M, double gamma_given) {
    const BIEGEQUERSCHNITT* q = &k.qs;
    STAHLGESETZ laws[BIEGE_MAX_STAEBE];
    n = std::clamp(n, 0, BIEGE_MAX_STAEBE);
    for (int i = 0; i < n; ++i) laws[i] = q->StahlAllg;
    const double* z = k.zBew;
    const double h = q->h;
    // 0.003 is the floor of both tolerances. For N = 0, M = 150 and h = 0.4 they are 0.003 kN and
    // 0.004 kNm, the latter from 0.025 x 0.16.
    const double tolN = std::max(0.003, std::min(0.001 * N, 0.005 * h));
    const double tolM = std::max(0.003, std::min(0.001 * M, 0.025 * h * h));
    // Depth at which the load resultant acts: N = -300 and M = 5 with zs = 0.2 give 0.183, inside
    // the section. For N = 0 the huge value makes innen false.
    const double ex = (N == 0.0) ? 1e100 : M / N + q->zs;
    const bool innen = 0.0 < ex && ex < h;
    int unten = M >= 0.0 ? 0 : 1;
    bool gewechselt = false;
    bool mindestVersucht = false;
    int zaehler = 0;

    double e1 = 0.0, e2 = 0.0, A = 0.0, g = 1.0;
    bool geloest = false;
    Seite sd{};

    auto gelingt = [&](const Bewertung& b) { return std::fabs(b.rN) < tolN && std::fabs(b.rM) < tolM; };

    while (true) {
        // side data, budget and start state
        sd = SeiteVon(q, unten);
        // Strain at the far edge when the concrete edge and the tension bar reach their limits
        // together. The path length built from it has 10 per cent to spare and is negative,
        // because the strains fall from tension to compression.
        const double e23 = DehnungAufGerade(sd.z1, sd.eps_cu, sd.zs, sd.eps_su, sd.z2);
        const double budget = 1.1 * (sd.eps_cu + sd.eps_c1 - 2.0 * e23);
        int K = 5;
        double B = budget;
        // The walk begins with uniform tension at the steel limit, which may already be the
        // solution for a centric tensile force.
        double startE1 = sd.eps_su, startE2 = sd.eps_su;
        e1 = startE1;
        e2 = startE2;
        Bewertung b = Bewerte(q, laws, z, n, sd, e1, e2, gamma_given, N, M);
        A = b.A;
        g = b.g;
        if (gelingt(b)) {
            geloest = true;
            break;
        }
        bool seiteWechseln = false;
        bool ende = false;
        // One turn is one pass with step B / K. The first pass crosses the boundary in coarse
        // steps; each later pass has ten times the K and covers either the noted bracket or the
        // whole boundary again.
        while (!ende && !seiteWechseln) {
            const double step = B / K;
            double fensterE1 = startE1, fensterE2 = startE2, fensterB = budget;
            bool fenster = false;
            // B is set either to budget itself or to an earlier step, so the exact comparison
            // tells a bracket pass from a full one.
            const bool fensterPass = B != budget;
            e1 = startE1;
            e2 = startE2;
            Bewertung vor = Bewerte(q, laws, z, n, sd, e1, e2, gamma_given, N, M);
            double gelaufen = 0.0;
            while (true) {
                const double pe1 = e1, pe2 = e2;
                const int r =
                    DehnungsebeneSchritt(&e1, &e2, sd.z1, sd.zs, sd.z2, sd.zp, sd.eps_su, sd.eps_c1, sd.eps_cu, step);
                b = Bewerte(q, laws, z, n, sd, e1, e2, gamma_given, N, M);
                A = b.A;
                g = b.g;
                gelaufen += step;
                // Passes are refined and repeated as long as nothing is found, so this counter is
                // what ends an unsuccessful search.
                if (++zaehler > 5000) {
                    if (gewechselt || q->nSchichten < 2) {
                        ende = true;
                    } else {
                        gewechselt = true;
                        seiteWechseln = true;
                    }
                    break;
                }
                // Two kinds of sign change count as a bracket: the moment remainder, if the normal
                // force is balanced at one end at least, or the normal force remainder, if it is
                // unbalanced at both ends.
                const bool klammer =
                    ((vor.rM < 0.0) != (b.rM < 0.0) && (std::fabs(vor.rN) <= 1e-5 || std::fabs(b.rN) <= 1e-5)) ||
                    ((vor.rN < 0.0) != (b.rN < 0.0) && std::fabs(vor.rN) > 1e-5 && std::fabs(b.rN) > 1e-5);
                if (klammer) {
                    if (gelingt(b)) {
                        geloest = true;
                        break;
                    }
                    MOMENTENRESTPARAM p{pe1, pe2, q, laws, n, z, gamma_given, N, M, unten};
                    int status = 0;
                    const double s =
                        NullstelleSuchen(0.0, step, MomentenRestDIN1045, 1000, 1e-20, 0.1 * tolM, &p, &status);
                    if (status > 0) {
                        double f1 = pe1, f2 = pe2;
                        DehnungsebeneSchritt(&f1, &f2, sd.z1, sd.zs, sd.z2, sd.zp, sd.eps_su, sd.eps_c1, sd.eps_cu, s);
                        // A sign change can also come from a jump, so the state at the root is
                        // evaluated again and accepted only if both remainders are within
                        // tolerance.
                        const Bewertung bw = Bewerte(q, laws, z, n, sd, f1, f2, gamma_given, N, M);
                        if (gelingt(bw)) {
                            e1 = f1;
                            e2 = f2;
                            A = bw.A;
                            g = bw.g;
                            geloest = true;
                            break;
                        }
                    }
                    // The root was not accepted: the step is noted for a finer pass and the walk
                    // goes on. A later bracket in the same pass replaces this one.
                    fenster = true;
                    fensterE1 = pe1;
                    fensterE2 = pe2;
                    fensterB = step;
                }
                // Compression the concrete alone may carry: try the smallest reinforcement.
                if (!mindestVersucht && innen && b.g * N < 1e-5 && b.Nc < 1e-5 &&
                    std::fabs(b.Nc) >= 0.95 * std::fabs(b.g * N) && std::fabs(b.Mc) >= 0.95 * std::fabs(b.g * M)) {
                    const double gN = b.g * N, gM = b.g * M;
                    // Angle in degrees between the factored load and the concrete resistance, both
                    // taken as vectors (N, M), from their cross and dot products. Above 15 degrees
                    // the concrete does not act in the direction of the load and the trial is left
                    // out.
                    const double w = std::atan2(gN * b.Mc - gM * b.Nc, gN * b.Nc + gM * b.Mc) * 57.29577951308232;
                    if (std::fabs(w) < 15.0) {
                        mindestVersucht = true;
                        // The total steel grows in steps of 5e-7 m2 up to 5e-5 m2, or 0.5 cm2,
                        // shared equally by the bars. The first trial passes no bars at all, and
                        // the first sufficient area is the smallest on this grid.
                        for (int kk = 0; kk <= 100; ++kk) {
                            double As[BIEGE_MAX_STAEBE];
                            const double a = n > 0 ? kk * 5e-7 / n : 0.0;
                            for (int i = 0; i < n; ++i) As[i] = a;
                            double nu = 0.0, eo = 0.0, eu = 0.0;
                            const int rb = Bruchsicherheit(q, As, z, kk == 0 ? 0 : n, N, M, 1, &nu, &eo, &eu);
                            if (rb != 0) continue;
                            const double gs = GammaRegel(gamma_given, DehnungAufGerade(0.0, eo, h, eu, sd.zs));
                            // Rounding to two decimals lets a factor pass that falls short by a
                            // few thousandths, such as 1.746 against 1.75.
                            if (RundeDezimal(nu - gs, 2) >= 0.0) {
                                // Bruchsicherheit gives top and bottom strains; they are put back
                                // into side order because the result is converted from that order
                                // at the end.
                                e1 = unten ? eu : eo;
                                e2 = unten ? eo : eu;
                                A = a;
                                g = gs;
                                geloest = true;
                                break;
                            }
                        }
                        if (geloest) break;
                    }
                }
                if (gelingt(b)) {
                    geloest = true;
                    break;
                }
                vor = b;
                // A pass over the whole boundary runs to uniform compression: the transitions
                // between the domains can use up the budget a little before its end.
                if (r == -2 || r == 1) break;
                // The steps of a bracket pass add up to B only within rounding, hence the small
                // relative slack.
                if (fensterPass && std::fabs(gelaufen) >= std::fabs(B) * (1.0 - 1e-12)) break;
            }
            if (geloest || ende || seiteWechseln) break;
            K *= 10;
            if (fenster) {
                startE1 = fensterE1;
                startE2 = fensterE2;
                B = fensterB;
            } else {
                B = budget;
            }
        }
        if (geloest || ende) break;
        unten = 1 - unten;
    }

    const double eo = unten ? e2 : e1;
    const double eu = unten ? e1 : e2;
    e->epsOben = eo;
    e->epsUnten = eu;
    e->epsBewOben = DehnungAufGerade(0.0, eo, h, eu, q->zBewOben);
    e->epsBewUnten = DehnungAufGerade(0.0, eo, h, eu, q->zBewUnten);
    // The depth of the tension force is not determined here, and -1 marks it as such.
    e->zZ = -1.0;
    e->AsOben = e->AsUnten = A;
    e->AsGesamt = n * A;
    e->gamma = g;
    // On failure the last state visited has been stored as well, so the caller must look at the
    // return value before using the areas.
    return geloest ? 0 : 1;
}
