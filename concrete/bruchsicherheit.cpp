// The ultimate load factor of a layered section: the search along the action's direction for
// the ultimate strain state and the factor that reaches it.
#include "concrete/bruchsicherheit.h"

#include <algorithm>
#include <cmath>

#include "base/ingo.h"
#include "base/isort.h"
#include "concrete/biegezustand.h"
#include "concrete/nullstelle.h"

namespace {

// Boundary data of one side of the search.
void SeitenDaten(WINKELPARAM* p, int unten) {
    // zc is the compressed edge and zo the opposite one. Expressing the state by these two lets
    // one step routine serve both bending directions. q, z, n and flag must be set beforehand.
    const BIEGEQUERSCHNITT* q = p->q;
    p->unten = unten;
    p->eps_c1 = q->Beton.eps_c1;
    p->eps_cu = q->Beton.eps_cu;
    if (!unten) {
        p->zc = 0.0;
        p->zo = q->h;
        // The bar farthest from the compressed edge reaches its limit strain first, so it becomes
        // the steel pivot; the other side therefore looks for the smallest depth.
        if (p->n > 0) {
            p->zs = p->z[0];
            for (int i = 1; i < p->n; ++i) p->zs = std::max(p->zs, p->z[i]);
        } else {
            // Without design bars there is still a pivot to turn about: the bar depth stored in
            // the section.
            p->zs = q->zBewUnten;
        }
        p->eps_su = p->flag == 0 ? q->StahlUnten.eps_u : q->StahlAllg.eps_u;
    } else {
        p->zc = q->h;
        p->zo = 0.0;
        if (p->n > 0) {
            p->zs = p->z[0];
            for (int i = 1; i < p->n; ++i) p->zs = std::min(p->zs, p->z[i]);
        } else {
            p->zs = q->zBewOben;
        }
        p->eps_su = p->flag == 0 ? q->StahlOben.eps_u : q->StahlAllg.eps_u;
    }
    // Depth at which a line from eps_cu at zc to zero at zo has the strain eps_c1. For h = 0.2,
    // -0.002 and -0.0035 it is 0.0857 with the top compressed and 0.1143 with the bottom
    // compressed.
    p->zp = p->zc + (1.0 - p->eps_c1 / p->eps_cu) * (p->zo - p->zc);
}

void NachRand(const WINKELPARAM& p, double ec, double et, double* e_o, double* e_u) {
    if (p.unten) {
        *e_o = et;
        *e_u = ec;
    } else {
        *e_o = ec;
        *e_u = et;
    }
}

// Inverse of NachRand; both must use the same side, or compressed and opposite edge are swapped.
void AusRand(const WINKELPARAM& p, double e_o, double e_u, double* ec, double* et) {
    if (p.unten) {
        *ec = e_u;
        *et = e_o;
    } else {
        *ec = e_o;
        *et = e_u;
    }
}

// Zero counts as positive, so going from 0 to a negative angle is a change, but from 0 to a
// positive one is not.
bool Vorzeichenwechsel(double a, double b) { return (a < 0.0) != (b < 0.0); }

}  // namespace

double WinkelVerfolgung(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M,
                        int flag, double e_o, double e_u, double step, WINKELDATEN* d) {
    double lambda = 0.0;
    const double w = LastWinkel(q, As, z, n, N, M, flag, e_o, e_u, &lambda);
    if (d->ersterAufruf) {
        // The first state has no predecessor to form a bracket with and is only stored below.
        d->ersterAufruf = 0;
    } else if (Vorzeichenwechsel(d->vorWinkel, w) && !(d->vorWinkel == 0.0 && d->vorLambda == 0.0) &&
               !(w == 0.0 && lambda == 0.0) && d->vorLambda >= 0.0 && lambda >= 0.0) {
        // Both factors must be non-negative: where the resultant opposes the action the angle
        // jumps between +pi and -pi, and that sign change is no root. A zero resultant has no
        // direction and is excluded as well.
        WINKELKLAMMER alle[6];
        for (int i = 0; i < 5; ++i) alle[i] = d->eintrag[i];
        // The bracket keeps the state before the change and the step that crossed it, so the root
        // search can repeat that step in part.
        alle[5] = WINKELKLAMMER{d->vorWinkel, d->vorEo, d->vorEu, d->vorLambda, step};
        double betrag[6];
        for (int i = 0; i < 6; ++i) betrag[i] = std::fabs(alle[i].winkel);
        int idx[6];
        // Six candidates compete for five places by the size of their angle; empty places hold
        // 1e100 and so count as the worst.
        QsortIndexD(betrag, idx, 6);
        for (int i = 0; i < 5; ++i) d->eintrag[i] = alle[idx[i]];
        d->anzahl = std::min(d->anzahl + 1, 5);
    }
    d->vorWinkel = w;
    d->vorEo = e_o;
    d->vorEu = e_u;
    d->vorLambda = lambda;
    return w;
}

// Root function for the refinement: every call starts again from the stored strains, so the result
// depends on s alone and the solver may try values in any order.
double WinkelNachSchritt(double s, void* params) {
    const WINKELPARAM& p = *static_cast<const WINKELPARAM*>(params);
    double ec, et;
    AusRand(p, p.eo, p.eu, &ec, &et);
    DehnungsebeneSchritt(&ec, &et, p.zc, p.zs, p.zo, p.zp, p.eps_su, p.eps_c1, p.eps_cu, s);
    double e_o, e_u, lambda;
    NachRand(p, ec, et, &e_o, &e_u);
    return LastWinkel(p.q, p.As, p.z, p.n, p.N, p.M, p.flag, e_o, e_u, &lambda);
}

int Bruchsicherheit(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M, int flag,
                    double* nu, double* e_o, double* e_u) {
    *nu = 0.0;
    *e_o = 0.0;
    *e_u = 0.0;
    const bool nullN = std::fabs(N) < 1e-5;
    const bool nullM = std::fabs(M) < 1e-5;
    // A vanishing action can be scaled without limit; returning here also keeps LastWinkel from
    // dividing by zero.
    if (nullN && nullM) {
        *nu = 1e100;
        return 0;
    }
    double summe = 0.0;
    for (int i = 0; i < n; ++i) summe += As[i];
    // Practically no steel area: the angle tolerance is wider and the search may go down to a
    // smaller step.
    const bool ohneBew = RundeDezimal(std::fabs(summe), 7) == 0.0;
    const double tolW = ohneBew ? 0.0004 : 0.0001;
    const double minSchritt = ohneBew ? 1e-7 : 1e-6;
    // For an action with a vanishing component the root is driven far below the angle
    // tolerance, so that the vanishing component of the resultant is practically zero too.
    const double ftolWurzel = (nullN || nullM) ? 1e-11 : tolW;

    WINKELPARAM p{};
    p.q = q;
    p.As = As;
    p.z = z;
    p.n = n;
    p.N = N;
    p.M = M;
    p.flag = flag;

    const double epsSu0 = flag == 0 ? std::min(q->StahlOben.eps_u, q->StahlUnten.eps_u) : q->StahlAllg.eps_u;
    // Half the strain range, negative to walk from tension to compression. With 0.025 and -0.0035
    // it is -0.01425; each reduction takes a tenth, so with steel five step sizes down to 1.425e-6
    // are tried.
    double step = -(epsSu0 - q->Beton.eps_cu) / 2.0;
    // A positive moment compresses the top, so that side is searched first.
    int unten = M >= 0.0 ? 0 : 1;
    bool andereSeiteVersucht = false;

    while (true) {
        SeitenDaten(&p, unten);
        WINKELDATEN d;
        // 1e100 marks an empty place, which the refinement skips and the final selection rejects.
        for (auto& k : d.eintrag) k = WINKELKLAMMER{1e100, 0.0, 0.0, 0.0, 0.0};
        d.ersterAufruf = 1;
        d.anzahl = 0;
        double ec, et;
        double eo, eu;
        if (n > 0) {
            // With bars the walk starts at uniform tension, where the state already lies on the
            // steel pivot.
            ec = et = p.eps_su;
        } else {
            // Without bars the walk starts from a slight compression of the edge instead,
            // -0.0001425 for a step of -0.01425. Each pass below halves ec towards zero while the
            // strain at zs stays at eps_su.
            double dd = (step < 0.0 ? -1.0 : 1.0) * std::max(std::fabs(step) * 0.01, 1e-7);
            ec = dd;
            et = DehnungAufGerade(p.zc, ec, p.zs, p.eps_su, p.zo);
            NachRand(p, ec, et, &eo, &eu);
            double w = WinkelVerfolgung(q, As, z, n, N, M, flag, eo, eu, step, &d);
            int zahl = 1;
            bool gefunden = false;
            while (zahl < 1002) {
                dd /= 2.0;
                ec -= dd;
                et = DehnungAufGerade(p.zc, ec, p.zs, p.eps_su, p.zo);
                NachRand(p, ec, et, &eo, &eu);
                const double w2 = WinkelVerfolgung(q, As, z, n, N, M, flag, eo, eu, step, &d);
                ++zahl;
                // The start is accepted once halving changes the angle by less than five percent;
                // the equality test is needed for an angle of zero, where the relative test cannot
                // succeed.
                if (w2 == w || std::fabs(w2 - w) < 0.05 * std::fabs(w)) {
                    gefunden = true;
                    break;
                }
                w = w2;
            }
            if (!gefunden) return 1;
        }
        NachRand(p, ec, et, &eo, &eu);
        WinkelVerfolgung(q, As, z, n, N, M, flag, eo, eu, step, &d);
        for (int schritte = 0; schritte < 200000; ++schritte) {
            const int r = DehnungsebeneSchritt(&ec, &et, p.zc, p.zs, p.zo, p.zp, p.eps_su, p.eps_c1, p.eps_cu, step);
            NachRand(p, ec, et, &eo, &eu);
            WinkelVerfolgung(q, As, z, n, N, M, flag, eo, eu, step, &d);
            // Any code other than 0 ends the walk: a uniform limit state is reached or the state
            // lies on no pivot.
            if (r == -2 || r == 1 || r == -1) break;
        }
        // Refinement of the brackets.
        for (auto& k : d.eintrag) {
            if (k.winkel >= 1e100 || std::fabs(k.winkel) <= tolW) continue;
            // The refinement works on a copy because SeitenDaten sets the side from the strains of
            // this bracket, and p must keep the side of the walk.
            WINKELPARAM pk = p;
            SeitenDaten(&pk, k.eu <= k.eo ? 1 : 0);
            pk.eo = k.eo;
            pk.eu = k.eu;
            int status = 0;
            const double s = NullstelleSuchen(0.0, k.schritt, WinkelNachSchritt, 1000, 1e-15, ftolWurzel, &pk, &status);
            if (status > 0) {
                double c1, c2;
                AusRand(pk, k.eo, k.eu, &c1, &c2);
                // The solver returns only the step length, so the step is repeated with it to
                // recover the strains.
                DehnungsebeneSchritt(&c1, &c2, pk.zc, pk.zs, pk.zo, pk.zp, pk.eps_su, pk.eps_c1, pk.eps_cu, s);
                NachRand(pk, c1, c2, &k.eo, &k.eu);
                k.winkel = LastWinkel(q, As, z, n, N, M, flag, k.eo, k.eu, &k.lambda);
                // A resultant with almost no component along the action gives no usable factor.
                if (std::fabs(k.lambda) <= 1e-5) k.winkel = 1e100;
            } else {
                k.winkel = 1e100;
            }
        }
        int best = -1;
        for (int i = 0; i < 5; ++i) {
            const auto& k = d.eintrag[i];
            // Of several states in the action's direction the one with the smallest factor
            // governs, since it is reached first as the load grows.
            if (std::fabs(k.winkel) < tolW && std::fabs(k.lambda) > 1e-5 &&
                (best < 0 || k.lambda < d.eintrag[best].lambda))
                best = i;
        }
        if (best >= 0) {
            *nu = d.eintrag[best].lambda;
            *e_o = d.eintrag[best].eo;
            *e_u = d.eintrag[best].eu;
            // With only one action component the result is rounded to remove the small remainders
            // of the root search.
            if (nullN || nullM) {
                *nu = RundeDezimal(*nu, 5);
                *e_o = RundeDezimal(*e_o, 10);
                *e_u = RundeDezimal(*e_u, 10);
            }
            return 0;
        }
        // With steel both sides are searched before the step is refined; without it each step size
        // is tried on one side, and the side changes with every refinement.
        if (!ohneBew && !andereSeiteVersucht) {
            andereSeiteVersucht = true;
            unten = 1 - unten;
        } else {
            step *= 0.1;
            unten = 1 - unten;
            andereSeiteVersucht = false;
            // The step has become too small to go on, so the outputs are cleared and the code
            // tells a single-component action (1) from a combined one (2).
            if (std::fabs(step) < minSchritt) {
                *nu = *e_o = *e_u = 0.0;
                return (nullN || nullM) ? 1 : 2;
            }
        }
    }
}
