// Powell's hybrid method on the MINPACK kernels, with the iteration count and the step hook, and
// the drivers of the section analyses.
#include "masque/hybtreib.h"

#include <cminpack-1/cminpack.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Column-major element of the Jacobian.
inline double& el(double* a, int ld, int i, int j) { return a[i + static_cast<std::ptrdiff_t>(j) * ld]; }

// What the loop needs of the user function.
struct Aufgabe {
    virtual ~Aufgabe() = default;
    // Returns the iflag left by the user function. hybridLoop stops on a negative value and
    // carries on with zero or any positive one.
    virtual int residuen(int n, double* x, double* f) = 0;  // iflag 1
    // Fills fjac column by column. A version that spends residual evaluations on it adds them to
    // *nfev, because the loop compares that count with maxfev.
    virtual int jacobi(int n, double* x, double* f, double* fjac, int ld, int* nfev) = 0;
    virtual int schritt(int, double*, double*) { return 0; }  // iflag 3
    virtual int zeige(int, double*, double*) { return 0; }    // iflag 0
};

// Analytic-Jacobian variant. It keeps the same fjac and ld that BTN_Hybrj hands to hybridLoop, so
// jacobi can ignore its own array arguments and still fill the matrix the loop factorises.
struct JAufgabe : Aufgabe {
    BTN_HybrjFunktion fcn;
    double* fjac;
    int ld;
    JAufgabe(BTN_HybrjFunktion f, double* j, int l) : fcn(f), fjac(j), ld(l) {}
    int ruf(int n, double* x, double* f, int flag) {
        // Copies shield the loop's n and ld from changes made by fcn. An fcn that leaves iflag
        // alone returns the flag it was called with, which is not negative, so the solver goes on.
        int nn = n, l = ld, iflag = flag;
        fcn(&nn, x, f, fjac, &l, &iflag);
        return iflag;
    }
    int residuen(int n, double* x, double* f) override { return ruf(n, x, f, 1); }
    int jacobi(int n, double* x, double* f, double*, int, int*) override { return ruf(n, x, f, 2); }
    // The step p takes the place of fvec and may be changed in place. At this point fjac holds Q,
    // which the Broyden update still needs, so the hook must not write to it.
    int schritt(int n, double* x, double* p) override { return ruf(n, x, p, 3); }
    int zeige(int n, double* x, double* f) override { return ruf(n, x, f, 0); }
};

// Difference variant. MINPACK's fdjac1 builds the Jacobian from residual calls, with w1 and w2 of
// length n as its work arrays.
struct DAufgabe : Aufgabe {
    BTN_HybrdFunktion fcn;
    int ml, mu;
    double epsfcn;
    std::vector<double> w1, w2;
    DAufgabe(BTN_HybrdFunktion f, int n, int l, int u, double e) : fcn(f), ml(l), mu(u), epsfcn(e), w1(n), w2(n) {}
    // Bridge from fdjac1's callback form to the user's function; p carries the object. x arrives
    // const but fcn takes a mutable pointer, so it works on a copy and changes to that copy are
    // dropped.
    static int weiter(void* p, int n, const double* x, double* f, int iflag) {
        auto* a = static_cast<DAufgabe*>(p);
        std::vector<double> xs(x, x + n);
        int nn = n, fl = iflag;
        a->fcn(&nn, xs.data(), f, &fl);
        return fl;
    }
    int residuen(int n, double* x, double* f) override {
        int nn = n, fl = 1;
        fcn(&nn, x, f, &fl);
        return fl;
    }
    int jacobi(int n, double* x, double* f, double* fjac, int ld, int* nfev) override {
        // A banded Jacobian costs ml + mu + 1 evaluations, a full one n. With n = 2 and ml = mu =
        // 1 the count grows by min(3, 2) = 2.
        const int r = fdjac1(weiter, this, n, x, f, fjac, ld, ml, mu, epsfcn, w1.data(), w2.data());
        *nfev += std::min(ml + mu + 1, n);
        return r;
    }
    int zeige(int n, double* x, double* f) override {
        int nn = n, fl = 0;
        fcn(&nn, x, f, &fl);
        return fl;
    }
};

// Powell's hybrid method as published (hybrj/hybrd), on the MINPACK kernels.
int hybridLoop(Aufgabe& a, bool mitSchritt, int n, double* x, double* fvec, double* fjac, int ldfjac, double xtol,
               int maxfev, double* diag, int mode, double factor, int nprint, int* nfev, int* njev, double* r, int lr,
               double* qtf, double* wa1, double* wa2, double* wa3, double* wa4, int* iterationen) {
    const double p1 = 0.1, p5 = 0.5, p001 = 0.001, p0001 = 0.0001;
    const double epsmch = dpmpar(1);
    int info = 0, iflag = 0;
    *nfev = 0;
    if (njev) *njev = 0;
    *iterationen = 0;
    // Refused arguments return 0 with x untouched and the counters at zero. r must hold the packed
    // triangle, 3 values for n = 2 and 6 for n = 3.
    if (n <= 0 || ldfjac < n || xtol < 0.0 || maxfev <= 0 || factor <= 0.0 || lr < n * (n + 1) / 2) return 0;
    // In mode 2 the caller supplies the scale factors, and they must be positive because the step
    // calculation divides by them.
    if (mode == 2)
        for (int j = 0; j < n; ++j)
            if (diag[j] <= 0.0) return 0;

    // The count starts at 1 for the start point, then one per dogleg step tried.
    *iterationen = 1;
    std::vector<int> ipvt(static_cast<size_t>(n));
    // iter counts accepted points and moves on only when x does, whereas *iterationen also counts
    // rejected trial steps.
    int iter = 1, ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;
    double fnorm = 0.0, xnorm = 0.0, delta = 0.0;

    iflag = a.residuen(n, x, fvec);
    *nfev = 1;
    if (iflag < 0) goto ende;
    fnorm = enorm(n, fvec);

    for (;;) {
        // Jacobian and its QR factorisation.
        bool jeval = true;
        iflag = a.jacobi(n, x, fvec, fjac, ldfjac, nfev);
        if (njev) ++*njev;
        if (iflag < 0) goto ende;
        // Without pivoting ipvt is not used. Afterwards wa1 holds the diagonal of R, wa2 the
        // column norms of the Jacobian, and fjac the rest of R above the diagonal with the
        // Householder vectors on and below it.
        qrfac(n, n, fjac, ldfjac, 0, ipvt.data(), 1, wa1, wa2, wa3);
        if (iter == 1) {
            // A zero column gets the scale 1, which keeps every factor positive.
            if (mode != 2)
                for (int j = 0; j < n; ++j) diag[j] = wa2[j] != 0.0 ? wa2[j] : 1.0;
            for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
            xnorm = enorm(n, wa3);
            // The first trust radius is factor times the scaled length of x: for x = (3, 3),
            // scales of 1 and factor 100 it is about 424. A start at the origin would give radius
            // 0 and allow no step, hence the fallback to factor itself.
            delta = factor * xnorm;
            if (delta == 0.0) delta = factor;
        }
        // qtf = Q^T fvec.
        for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
        for (int j = 0; j < n; ++j) {
            // A zero here means that column has no reflection to apply; skipping it also avoids a
            // division by zero.
            if (el(fjac, ldfjac, j, j) != 0.0) {
                double sum = 0.0;
                for (int i = j; i < n; ++i) sum += el(fjac, ldfjac, i, j) * qtf[i];
                const double temp = -sum / el(fjac, ldfjac, j, j);
                for (int i = j; i < n; ++i) qtf[i] += el(fjac, ldfjac, i, j) * temp;
            }
        }
        // R packed by rows into r.
        bool sing = false;
        // Row packing for n = 3 stores R00 R01 R02 R11 R12 R22. Column 2 starts at l = 2, then
        // jumps by 2 to index 4 and by 1 to index 5, where the diagonal goes.
        for (int j = 0; j < n; ++j) {
            int l = j;
            for (int i = 0; i < j; ++i) {
                r[l] = el(fjac, ldfjac, i, j);
                l += n - i - 1;
            }
            r[l] = wa1[j];
            if (wa1[j] == 0.0) sing = true;
        }
        (void)sing;
        // Overwrites fjac with the explicit Q, so R must already be packed into r. It also uses
        // wa1 as work space, so the diagonal must have been read before.
        qform(n, n, fjac, ldfjac, wa1);
        // In mode 1 the scale factors can only grow from one Jacobian to the next.
        if (mode != 2)
            for (int j = 0; j < n; ++j) diag[j] = std::max(diag[j], wa2[j]);

        // Tries steps with one Jacobian, corrected by Broyden updates, until two poor steps in a
        // row call for a fresh one.
        for (;;) {
            if (nprint > 0) {
                if ((iter - 1) % nprint == 0) {
                    iflag = a.zeige(n, x, fvec);
                    if (iflag < 0) goto ende;
                }
            }
            ++*iterationen;
            dogleg(n, r, lr, diag, qtf, delta, wa1, wa2, wa3);
            // dogleg solves for +qtf, so the sign is turned to get the step that reduces the
            // residual.
            for (int j = 0; j < n; ++j) wa1[j] = -wa1[j];
            if (mitSchritt) {
                // The hook runs before the step is measured and used. The trial point, pnorm, the
                // predicted reduction and the next radius therefore all refer to the shortened
                // step.
                iflag = a.schritt(n, x, wa1);
                if (iflag < 0) goto ende;
            }
            for (int j = 0; j < n; ++j) {
                wa2[j] = x[j] + wa1[j];
                wa3[j] = diag[j] * wa1[j];
            }
            const double pnorm = enorm(n, wa3);
            if (iter == 1) delta = std::min(delta, pnorm);

            iflag = a.residuen(n, wa2, wa4);
            ++*nfev;
            if (iflag < 0) {
                // The function stopped the solver at the new point: keep it as the result.
                for (int j = 0; j < n; ++j) {
                    x[j] = wa2[j];
                    fvec[j] = wa4[j];
                }
                goto ende;
            }
            const double fnorm1 = enorm(n, wa4);
            // A residual that did not shrink counts as -1, which makes the ratio fail. Otherwise
            // the reduction is in the squared norm: a norm falling to 0.6 of its old value gives 1
            // - 0.36 = 0.64.
            double actred = -1.0;
            if (fnorm1 < fnorm) actred = 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm);
            // Forms qtf + R p, walking r row by row. Q is orthogonal, so its norm equals that of
            // the linear model's residual f + J p. The Broyden update below reads wa3 again.
            int l = 0;
            for (int i = 0; i < n; ++i) {
                double sum = 0.0;
                for (int j = i; j < n; ++j) {
                    sum += r[l] * wa1[j];
                    ++l;
                }
                wa3[i] = qtf[i] + sum;
            }
            const double temp = enorm(n, wa3);
            double prered = 0.0;
            if (temp < fnorm) prered = 1.0 - (temp / fnorm) * (temp / fnorm);
            const double ratio = prered > 0.0 ? actred / prered : 0.0;

            // pnorm / p5 is twice the step length. A ratio of 0.05 halves the radius, a first 0.3
            // leaves it, a second success raises it to at least twice the step, and 0.95 sets it
            // to exactly that, even if it was larger.
            if (ratio < p1) {
                ncsuc = 0;
                ++ncfail;
                delta = p5 * delta;
            } else {
                ncfail = 0;
                ++ncsuc;
                if (ratio >= p5 || ncsuc > 1) delta = std::max(delta, pnorm / p5);
                if (std::fabs(ratio - 1.0) <= p1) delta = pnorm / p5;
            }
            // Acceptance asks far less than the radius test: a ratio of 0.05 moves x but still
            // counts as a failure above.
            if (ratio >= p0001) {
                for (int j = 0; j < n; ++j) {
                    x[j] = wa2[j];
                    wa2[j] = diag[j] * x[j];
                    fvec[j] = wa4[j];
                }
                xnorm = enorm(n, wa2);
                fnorm = fnorm1;
                ++iter;
            }
            // nslow1 counts steps since the last reduction of at least 0.001. nslow2 counts only
            // the first step after each new Jacobian and is cleared by a reduction of 0.1.
            ++nslow1;
            if (actred >= p001) nslow1 = 0;
            if (jeval) ++nslow2;
            if (actred >= p1) nslow2 = 0;

            if (delta <= xtol * xnorm || fnorm == 0.0) info = 1;
            // Convergence leaves at once, so the failure codes below cannot overwrite it. Among
            // those the last one that applies wins.
            if (info != 0) goto ende;
            if (*nfev >= maxfev) info = 2;
            if (p1 * std::max(p1 * delta, pnorm) <= epsmch * xnorm) info = 3;
            if (nslow2 == 5) info = 4;
            if (nslow1 == 10) info = 5;
            if (info != 0) goto ende;
            if (ncfail == 2) break;  // new Jacobian

            // Broyden rank-one update of R and of Q^T fvec.
            for (int j = 0; j < n; ++j) {
                // sum is an element of Q^T times the new residual. wa2 takes the error of the
                // linear model and wa1 the scaled step, the two vectors of the rank-one change.
                // Rejected steps correct the Jacobian too, but qtf follows only when x has moved.
                double sum = 0.0;
                for (int i = 0; i < n; ++i) sum += el(fjac, ldfjac, i, j) * wa4[i];
                wa2[j] = (sum - wa3[j]) / pnorm;
                wa1[j] = diag[j] * ((diag[j] * wa1[j]) / pnorm);
                if (ratio >= p0001) qtf[j] = sum;
            }
            int s = 0;
            // r1updt makes R triangular again and leaves its rotations in wa2 and wa3. Q and qtf
            // must take the same rotations, or the three would no longer belong together.
            r1updt(n, n, r, lr, wa1, wa2, wa3, &s);
            r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
            r1mpyq(1, n, qtf, 1, wa2, wa3);
            jeval = false;
        }
    }
ende:
    if (iflag < 0) info = iflag;
    if (nprint > 0) a.zeige(n, x, fvec);
    return info;
}

}  // namespace

int BTN_Hybrj(BTN_HybrjFunktion fcn, int n, double* x, double* fvec, double* fjac, int ldfjac, double xtol, int maxfev,
              double* diag, int mode, double factor, int nprint, int* nfev, int* njev, double* r, int lr, double* qtf,
              double* wa1, double* wa2, double* wa3, double* wa4, int* iterationen) {
    JAufgabe a(fcn, fjac, ldfjac);
    return hybridLoop(a, true, n, x, fvec, fjac, ldfjac, xtol, maxfev, diag, mode, factor, nprint, nfev, njev, r, lr,
                      qtf, wa1, wa2, wa3, wa4, iterationen);
}

int BTN_Hybrd(BTN_HybrdFunktion fcn, int n, double* x, double* fvec, double xtol, int maxfev, int ml, int mu,
              double epsfcn, double* diag, int mode, double factor, int nprint, int* nfev, double* fjac, int ldfjac,
              double* r, int lr, double* qtf, double* wa1, double* wa2, double* wa3, double* wa4, int* iterationen) {
    // Must come before DAufgabe, whose vectors are sized by n.
    if (n <= 0) {
        *iterationen = 0;
        return 0;
    }
    DAufgabe a(fcn, n, ml, mu, epsfcn);
    return hybridLoop(a, false, n, x, fvec, fjac, ldfjac, xtol, maxfev, diag, mode, factor, nprint, nfev, nullptr, r,
                      lr, qtf, wa1, wa2, wa3, wa4, iterationen);
}

void Hybrj_Treiber(BTN_HybrjFunktion fcn, int* n, double* x, double* fvec, double* fjac, int* ldfjac, double* tol,
                   int* maxfev, int* info, double* wa, int* lwa, int* iterationen) {
    *info = 0;
    *iterationen = 0;
    const int nn = *n;
    // wa holds six vectors of length n (diag, qtf and four work arrays) and then packed R: 6n +
    // n(n + 1)/2 = n(n + 13)/2, which is 15 for n = 2.
    if (nn < 1 || *ldfjac < nn || *tol < 0.0 || *lwa < nn * (nn + 13) / 2) return;
    if (*maxfev < 1) *maxfev = 200;
    // Unit scale factors with mode 2 make the trust radius a plain Euclidean length in x.
    for (int j = 0; j < nn; ++j) wa[j] = 1.0;
    const int lr = nn * (nn + 1) / 2;
    int nfev = 0, njev = 0;
    int code = BTN_Hybrj(fcn, nn, x, fvec, fjac, *ldfjac, *tol, *maxfev, wa, 2, 100.0, 0, &nfev, &njev, wa + 6 * nn, lr,
                         wa + nn, wa + 2 * nn, wa + 3 * nn, wa + 4 * nn, wa + 5 * nn, iterationen);
    // Both codes mean slow progress, so callers see a single one.
    if (code == 5) code = 4;
    *info = code;
}

void Hybrd_Treiber(BTN_HybrdFunktion fcn, int* n, double* x, double* fvec, double* tol, int* maxfev, double* epsfcn,
                   int* info, double* wa, int* lwa, int* iterationen) {
    *info = 0;
    *iterationen = 0;
    const int nn = *n;
    // The Jacobian also lives in wa here, behind R. That adds n² to the six vectors and the
    // triangle: 12 + 3 + 4 = 19 for n = 2.
    if (nn < 1 || *tol < 0.0 || *lwa < nn * (3 * nn + 13) / 2) return;
    if (*maxfev < 1) *maxfev = 200;
    if (*epsfcn < 0.0) *epsfcn = 0.0;
    for (int j = 0; j < nn; ++j) wa[j] = 1.0;
    const int lr = nn * (nn + 1) / 2;
    int nfev = 0;
    // Band widths of n - 1 on both sides declare a full Jacobian.
    int code =
        BTN_Hybrd(fcn, nn, x, fvec, *tol, *maxfev, nn - 1, nn - 1, *epsfcn, wa, 2, 100.0, 0, &nfev, wa + 6 * nn + lr,
                  nn, wa + 6 * nn, lr, wa + nn, wa + 2 * nn, wa + 3 * nn, wa + 4 * nn, wa + 5 * nn, iterationen);
    if (code == 5) code = 4;
    *info = code;
}
