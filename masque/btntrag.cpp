// The ultimate load factor of a general cross-section for a load triple and its ultimate strain
// plane, by a reference search and the hybrid solvers.
#include "masque/btntrag.h"

#include <algorithm>
#include <cmath>

#include "masque/btnebene.h"
#include "masque/btngrenz.h"
#include "masque/btnkontext.h"
#include "masque/btnsgr.h"
#include "masque/hybtreib.h"

namespace {

double dot3(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double len3(const double* a) { return std::sqrt(dot3(a, a)); }

// Forces moved to the reference point of the solver state.
void verschiebe(const double* F, double* out) {
    // These offsets are the ones the solvers store before a run. The same shift turns the load
    // into z.last, so forces and load directions are compared about one point.
    const BTN_Loeserzustand& z = BTN_Engine().loeser;
    out[0] = F[0];
    out[1] = F[1] - F[0] * z.zS;
    out[2] = F[2] + F[0] * z.yS;
}

// Least-squares factor: the lambda for which lambda * L comes closest to F. The size test comes
// before the division, so a zero load takes the capped branch (0 >= 0) and gives 1e10 instead of
// dividing by zero.
double lambdaVon(const double* L, const double* F) {
    const double ll = dot3(L, L), lf = dot3(L, F);
    if (std::fabs(lf) >= 1e10 * ll) return lf >= 0.0 ? 1e10 : -1e10;
    return lf / ll;
}

// ersatz is what the caller gets when no utilization can be computed, and callers choose it to
// steer their own test. The residual passes the target, while the search passes -1 or 0.
double ausnutzungVon(BTN_Querschnitt* q, const BTN_Dehnungsebene& e, double ersatz) {
    BTN_Ausnutzung a;
    if (!Calc_BTN_Querschnitt_Ausnutzung(q, &e, &a)) return ersatz;
    return a.wert;
}

// Restores the target utilization at the end of a search.
class Ziel {
public:
    // Residuum_BTN_Traglast has a fixed solver signature and can only read the target from the
    // engine, so the target is set there for the lifetime of this object. Nested objects each
    // restore the value they found, which works because scopes end in reverse order.
    explicit Ziel(double c) : alt_(BTN_Engine().zielausnutzung) { BTN_Engine().zielausnutzung = c; }
    ~Ziel() { BTN_Engine().zielausnutzung = alt_; }
    Ziel(const Ziel&) = delete;
    Ziel& operator=(const Ziel&) = delete;

private:
    double alt_;
};

// Cosine between two force triples (0 when either is zero).
double kosinus(const double* a, const double* b) {
    const double la = len3(a), lb = len3(b);
    if (la == 0.0 || lb == 0.0) return 0.0;
    return dot3(a, b) / (la * lb);
}

}  // namespace

// Factor that lifts a very small load to a thousandth of the reference length, so that the solvers
// work with usable magnitudes. With load length 0.5 and reference length 1000, h is 1 and the
// factor 2. The cap of 1e6 also catches a zero load before the division; if both lengths are zero,
// the first test returns 1. The callers multiply the resulting lambda by this factor again.
double Lastfaktor_BTN_Vorgabe(const double lasten[3], const double referenz[3]) {
    const double g = len3(lasten), h = 0.001 * len3(referenz);
    if (g >= h) return 1.0;
    if (h >= 1e6 * g) return 1e6;
    return h / g;
}

// Probes up to three limit states for the reference point (e, f) and for a magnitude of each force
// component. A failed probe is no error: the load's own component then serves as reference. The
// result is 0 only for a missing argument.
int Referenz_BTN_Traglast(BTN_Querschnitt* q, const double lasten[3], double referenz[3], double stahlfaktor, double* e,
                          double* f) {
    if (!q || !lasten || !referenz || !e || !f) return 0;
    const double N = lasten[0], My = lasten[1], Mz = lasten[2];
    *e = 0.0;
    *f = 0.0;
    double Fu[3];
    BTN_Grenzparameter p{0.0, N > 0.0 ? 33.0 : 0.0};
    if (Calc_BTN_Querschnitt_Grenzschnittgroessen(q, &p, stahlfaktor, Fu)) {
        // The point (e, f) is where the moments of this state vanish. For Fu = (-1000, 50, -20), e
        // = -0.02 and f = -0.05, so 50 - 1000 * 0.05 = 0 and -20 + 1000 * 0.02 = 0. With almost no
        // axial force the quotients would blow up, so the point stays at the origin.
        if (std::fabs(Fu[0]) > 1e-6 * std::hypot(Fu[1], Fu[2])) {
            *e = -Fu[2] / Fu[0];
            *f = Fu[1] / Fu[0];
        }
        referenz[0] = std::max(std::fabs(N), std::fabs(Fu[0]));
    } else {
        referenz[0] = std::fabs(N);
    }
    // From here on moments are taken about (e, f), and the sign of each one selects the side on
    // which its limit state is probed.
    const double M1 = My - N * *f, M2 = Mz + N * *e;
    p = BTN_Grenzparameter{M1 >= 0.0 ? BTN_PI / 2.0 : -BTN_PI / 2.0, 12.0};
    if (Calc_BTN_Querschnitt_Grenzschnittgroessen(q, &p, stahlfaktor, Fu))
        referenz[1] = std::max(std::fabs(M1), std::fabs(Fu[1] - Fu[0] * *f));
    else
        referenz[1] = std::fabs(M1);
    p = BTN_Grenzparameter{M2 >= 0.0 ? BTN_PI : 0.0, 12.0};
    if (Calc_BTN_Querschnitt_Grenzschnittgroessen(q, &p, stahlfaktor, Fu))
        referenz[2] = std::max(std::fabs(M2), std::fabs(Fu[2] + Fu[0] * *e));
    else
        referenz[2] = std::fabs(M2);
    return 1;
}

// Builds an orthonormal basis whose first vector is the load direction. The residuals measure the
// force direction along the other two, and both parts are zero exactly when the forces lie on the
// line of the load. It reads z.last, so that must be filled first. A zero load has no direction
// and gets the unit axes.
void Basis_BTN_Lastrichtung() {
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    double(&d)[3][3] = z.basis;
    const double l = len3(z.last);
    z.basis_gebaut = true;
    if (l == 0.0) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) d[i][j] = i == j ? 1.0 : 0.0;
        return;
    }
    for (int j = 0; j < 3; ++j) d[0][j] = z.last[j] / l;
    // The place of the smallest component (ties go to the later one).
    int k = 0;
    // Leaving out the smallest component keeps v well away from zero length: the other two squares
    // of a unit vector sum to at least 2/3. For the load (0, 3, 4), d[0] = (0, 0.6, 0.8), k = 0, v
    // = (0, -0.8, 0.6) and the third vector becomes (1, 0, 0).
    for (int i = 1; i < 3; ++i)
        if (std::fabs(d[0][i]) <= std::fabs(d[0][k])) k = i;
    double v[3] = {0, 0, 0};
    if (k == 0) {
        v[1] = -d[0][2];
        v[2] = d[0][1];
    } else if (k == 1) {
        v[0] = d[0][2];
        v[2] = -d[0][0];
    } else {
        v[0] = -d[0][1];
        v[1] = d[0][0];
    }
    const double lv = len3(v);
    for (int j = 0; j < 3; ++j) d[1][j] = v[j] / lv;
    // The cross product of two perpendicular unit vectors already has length 1, so no scaling
    // follows.
    d[2][0] = d[0][1] * d[1][2] - d[0][2] * d[1][1];
    d[2][1] = d[0][2] * d[1][0] - d[0][0] * d[1][2];
    d[2][2] = d[0][0] * d[1][1] - d[0][1] * d[1][0];
}

// Estimates a limit state {alpha, t} whose forces point roughly along the load. First t comes from
// the ratio of axial force to moment, then alpha from a linearized moment-curvature relation, and
// finally t is corrected if the direction is still far off.
void Start_BTN_Traglast(BTN_Querschnitt* q, const double lasten[3], BTN_Grenzparameter* out, double stahlfaktor,
                        double e, double f) {
    const double N = lasten[0];
    const double M1 = lasten[1] - N * f, M2 = lasten[2] + N * e;
    const double m = std::hypot(M1, M2);
    double t0 = 16.0;
    // Since m is not negative, the angle lies within a quarter turn either way and the raw value
    // between 1 and 31. Pure bending gives 16, N = -m gives 8.5, a purely negative N gives 1, and
    // a purely positive N gives 31, cut to 20.
    if (N != 0.0 || m != 0.0) t0 = std::clamp(16.0 + (30.0 / BTN_PI) * std::atan2(N, m), 1.0, 20.0);

    // Linear map from the curvature direction to the moment pair, from two probes.
    auto probe = [&](double alpha, bool cosinus, double& a1, double& a2, double d1, double d2) {
        BTN_Grenzparameter p{alpha, t0};
        BTN_Dehnungsebene pl;
        double F[3];
        a1 = d1;
        a2 = d2;
        if (!Calc_BTN_Querschnitt_Grenzdehnungsebene(q, &p, &pl) || pl.kappa == 0.0 ||
            !Calc_BTN_Querschnitt_Schnittgroessen(q, &pl, stahlfaktor, F))
            return;
        const double k = pl.kappa * (cosinus ? std::cos(pl.alpha) : std::sin(pl.alpha));
        if (k == 0.0) return;
        a1 = (F[1] - F[0] * f) / k;
        a2 = (F[2] + F[0] * e) / k;
    };
    double a11, a21, a12, a22;
    probe(M2 >= 0.0 ? BTN_PI : 0.0, true, a11, a21, 1.0, 0.0);
    probe(M1 >= 0.0 ? BTN_PI / 2.0 : -BTN_PI / 2.0, false, a12, a22, 0.0, 1.0);
    // Cramer's rule for the curvature components c and s that produce M1 and M2. Only their
    // direction is used. A singular matrix falls back to the moment direction turned by a quarter
    // circle, which agrees with the angles of the probes: M1 > 0 alone gives pi/2, M2 > 0 alone
    // gives pi.
    const double det = a11 * a22 - a21 * a12;
    double alpha0 = 0.0;
    if (det != 0.0) {
        const double c = (M1 * a22 - a12 * M2) / det, s = (M2 * a11 - a21 * M1) / det;
        alpha0 = (c != 0.0 || s != 0.0) ? std::atan2(s, c) : 0.0;
    } else {
        alpha0 = m > 0.0 ? std::atan2(M2, M1) + BTN_PI / 2.0 : 0.0;
    }
    auto cosBei = [&](double t) {
        BTN_Grenzparameter p{alpha0, t};
        double F[3];
        if (!Calc_BTN_Querschnitt_Grenzschnittgroessen(q, &p, stahlfaktor, F)) return 0.0;
        return kosinus(lasten, F);
    };
    // A cosine under 0.5 means that the forces are more than 60 degrees off the load. Only then is
    // t moved, with alpha0 held fixed.
    const double cos0 = cosBei(t0);
    double t = t0;
    if (cos0 < 0.5) {
        double step = N > 0.0 ? 0.5 : -0.5;
        // A neighbour outside 0 to 33 is given the value cos0, so it cannot count as an
        // improvement and the walk does not start in that direction.
        const double c1 = (t0 + step >= 0.0 && t0 + step <= 33.0) ? cosBei(t0 + step) : cos0;
        const double c2 = (t0 - step >= 0.0 && t0 - step <= 33.0) ? cosBei(t0 - step) : cos0;
        if (c2 > c1) step = -step;
        if (std::max(c1, c2) > cos0) {
            double best = cos0;
            // Walks in steps of 0.5 as long as the cosine grows and keeps the last improving t, so
            // it ends at a local maximum. The negated comparison also ends the walk on a NaN.
            for (double tt = t0 + step; tt >= 0.0 && tt <= 33.0; tt += step) {
                const double c = cosBei(tt);
                if (!(c > best)) break;
                best = c;
                t = tt;
            }
        }
    }
    out->alpha = alpha0;
    out->t = t;
}

// Callback for the three unknowns of a strain plane. Two equations require the force direction to
// have no part across the load, the third requires the utilization to equal the target. Forces
// opposite to the load also satisfy the first two, which is why traglastSuche checks the sign of
// lambda. *iflag selects values (1) or the Jacobian (2), and setting it to -1 reports convergence.
void Residuum_BTN_Traglast(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
    BTN_Kontext& k = BTN_Engine();
    BTN_Loeserzustand& z = k.loeser;
    // Built on the first call of a run and then reused, since the load does not change while the
    // solver iterates.
    if (!z.basis_gebaut) Basis_BTN_Lastrichtung();
    const BTN_Dehnungsebene e = BTN_Ebene_Aus_X(x);
    const double ziel = k.zielausnutzung;
    if (*iflag == 1) {
        const double u = ausnutzungVon(z.querschnitt, e, ziel);
        double F0[3], F[3];
        if (!Calc_BTN_Querschnitt_Schnittgroessen(z.querschnitt, &e, z.stahlfaktor, F0)) {
            for (int i = 0; i < *n; ++i) fvec[i] = 0.0;
            return;
        }
        verschiebe(F0, F);
        double nv[3];
        const double lf = len3(F);
        if (lf > 0.0) {
            for (int i = 0; i < 3; ++i) nv[i] = F[i] / lf;
        } else {
            // Zero forces have no direction; the sign of the strain eps0 then picks a direction
            // along the N axis, which avoids a division by zero.
            nv[0] = e.eps0 < 0.0 ? -1.0 : 1.0;
            nv[1] = nv[2] = 0.0;
        }
        fvec[0] = dot3(nv, z.basis[1]);
        fvec[1] = dot3(nv, z.basis[2]);
        fvec[2] = ziel - u;
        // The threshold is a squared length, so no root is needed. The solvers accept a run only
        // if it ended through this signal.
        if (dot3(fvec, fvec) <= z.toleranz2) *iflag = -1;
    } else if (*iflag == 2) {
        // Column-major storage: row i and column j are at i + j * ld. Clearing it first leaves the
        // two direction rows at zero if no stiffness or force is available.
        const int ld = *ldfjac;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) fjac[i + j * ld] = 0.0;
        BTN_Schnittgroessen s;
        if (Calc_BTN_Querschnitt_Steifigkeit(z.querschnitt, &e, z.stahlfaktor, &s)) {
            double F0[3] = {s.N, s.My, s.Mz}, F[3];
            verschiebe(F0, F);
            const double lf = len3(F);
            if (lf > 0.0) {
                double nv[3];
                for (int i = 0; i < 3; ++i) nv[i] = F[i] / lf;
                for (int j = 0; j < 3; ++j) {
                    const double sg = j == 0 ? -1.0 : 1.0;
                    double dF0[3] = {sg * s.t(0, j), sg * s.t(1, j), sg * s.t(2, j)}, dF[3];
                    verschiebe(dF0, dF);
                    for (int r = 0; r < 2; ++r) {
                        const double* d = z.basis[r + 1];
                        const double nd = dot3(nv, d);
                        double sum = 0.0;
                        // Derivative of a normalized vector: of the change dF only the part
                        // perpendicular to nv turns the direction, and dividing by the length lf
                        // scales it. Changes along nv merely lengthen the force and drop out.
                        for (int i = 0; i < 3; ++i) sum += (d[i] - nd * nv[i]) * dF[i];
                        fjac[r + j * ld] = sum / lf;
                    }
                }
            }
        }
        // The utilization row is a central difference over a width of 0.002, hence the factor 500.
        // The sign is negative because the residual is target minus utilization: up = 1.02 and um
        // = 1.00 give -10.
        for (int j = 0; j < 3; ++j) {
            double xp[3] = {x[0], x[1], x[2]}, xm[3] = {x[0], x[1], x[2]};
            xp[j] += 0.001;
            xm[j] -= 0.001;
            const double up = ausnutzungVon(z.querschnitt, BTN_Ebene_Aus_X(xp), ziel);
            const double um = ausnutzungVon(z.querschnitt, BTN_Ebene_Aus_X(xm), ziel);
            fjac[2 + j * ld] = -(up - um) * 500.0;
        }
    }
}

// Solves for the plane that has the target utilization and whose forces point along the load. With
// BTN_TRAG_START the plane in erg is the starting point and must be filled by the caller;
// otherwise Start_BTN_Traglast supplies one. The problem goes to the callback through the engine's
// shared solver state, so two runs must not overlap.
int Loese_BTN_Traglast(BTN_Querschnitt* q, const double lasten[3], const BTN_Grenzwerte* limits, double stahlfaktor,
                       const double referenz[3], double e, double f, BTN_TraglastErgebnis* erg, int optionen,
                       double ziel) {
    if (!erg) return 0;
    erg->status = 1;
    if (!q || !lasten || !referenz) return 0;
    const BTN_Grenzwerte lim = limits ? *limits : BTN_Grenzwerte{};
    Ziel zg(ziel);
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    if (!(optionen & BTN_TRAG_START)) {
        BTN_Grenzparameter p;
        Start_BTN_Traglast(q, lasten, &p, stahlfaktor, e, f);
        BTN_Dehnungsebene pl;
        Calc_BTN_Querschnitt_Grenzdehnungsebene(q, &p, &pl);
        erg->alpha = pl.alpha;
        erg->eps0 = pl.eps0;
        erg->kappa = pl.kappa;
    }
    z.querschnitt = q;
    z.lasten = lasten;
    z.stahlfaktor = stahlfaktor;
    z.toleranz2 = lim.toleranz * lim.toleranz;
    z.yS = e;
    z.zS = f;
    z.last[0] = lasten[0];
    z.last[1] = lasten[1] - lasten[0] * f;
    z.last[2] = lasten[2] + lasten[0] * e;
    z.momentbetrag = std::hypot(z.last[1], z.last[2]);
    // Makes the first callback rebuild the basis for this load. Without the reset the residuals
    // would be measured against the direction of an earlier run.
    z.basis_gebaut = false;

    double x[3], fvec[3] = {0, 0, 0}, fjac[9], wa[24];
    BTN_X_Aus_Ebene(BTN_Dehnungsebene{erg->alpha, erg->eps0, erg->kappa}, x);
    int n = 3, ld = 3, maxfev = lim.max_auswertungen, info = 0, lwa = 24, iter = 0;
    // The driver's own tolerance is a thousand times finer, so that normally the residual test in
    // the callback ends the run.
    double tol = lim.toleranz * 0.001;
    Hybrj_Treiber(Residuum_BTN_Traglast, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    // The state lives longer than this call, so it must not keep pointers to the caller's section
    // and load.
    z.querschnitt = nullptr;
    z.lasten = nullptr;

    const BTN_Dehnungsebene pl = BTN_Ebene_Aus_X(x);
    erg->alpha = pl.alpha;
    erg->eps0 = pl.eps0;
    erg->kappa = pl.kappa;
    double F[3] = {0, 0, 0};
    Calc_BTN_Querschnitt_Schnittgroessen(q, &pl, stahlfaktor, F);
    erg->N = F[0];
    erg->My = F[1];
    erg->Mz = F[2];
    // The forces are evaluated again at the final plane and the factor is taken from them. This
    // happens for a run that did not converge too, and traglastSuche uses that value as a hint for
    // its next stages.
    erg->lambda = lambdaVon(lasten, F);
    erg->residuum = len3(fvec);
    erg->iterationen = iter;
    // Convergence arrives as info = -1, so status 0 means solved and other values keep the
    // driver's reason shifted by one.
    erg->status = info + 1;
    erg->ausnutzung = ziel;
    return info == -1 ? 1 : 0;
}

namespace {

// Forces of the ultimate state {alpha, t} moved to the reference point and normalized.
bool richtungGrenzzustand(double t, double alpha, double* nv) {
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    BTN_Grenzparameter p{alpha, t};
    double F0[3], F[3];
    if (!Calc_BTN_Querschnitt_Grenzschnittgroessen(z.querschnitt, &p, z.stahlfaktor, F0)) return false;
    verschiebe(F0, F);
    const double l = len3(F);
    if (l > 0.0) {
        for (int i = 0; i < 3; ++i) nv[i] = F[i] / l;
    } else {
        // Without forces the side of t = 16, the value Start_BTN_Traglast uses for pure bending,
        // decides the sign along the N axis.
        nv[0] = t < 16.0 ? -1.0 : 1.0;
        nv[1] = nv[2] = 0.0;
    }
    return true;
}

// On failure both residuals are zero, which looks like a perfect solution, so the result must be
// checked before the values are taken for convergence.
bool residuenGrenzzustand(double t, double alpha, double* r) {
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    double nv[3];
    if (!richtungGrenzzustand(t, alpha, nv)) {
        r[0] = r[1] = 0.0;
        return false;
    }
    r[0] = dot3(nv, z.basis[1]) * z.winkelgewicht[0];
    r[1] = dot3(nv, z.basis[2]) * z.winkelgewicht[1];
    return true;
}

}  // namespace

// Callback for the two unknowns t and alpha. Only limit states are visited, so there is no
// utilization equation and just the two direction residuals remain.
void Residuum_BTN_Traglast_Grenzzustand(int*, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    if (!z.basis_gebaut) Basis_BTN_Lastrichtung();
    const double t = x[0], alpha = x[1];
    if (*iflag == 1) {
        if (residuenGrenzzustand(t, alpha, fvec) && fvec[0] * fvec[0] + fvec[1] * fvec[1] <= z.toleranz2) *iflag = -1;
    } else if (*iflag == 2) {
        const int ld = *ldfjac;
        double r0[2], rt[2], rp[2], rm[2];
        residuenGrenzzustand(t, alpha, r0);
        // The t column is a backward difference over 0.001 and so does not evaluate beyond the
        // current t; the angle column is central over 0.002.
        residuenGrenzzustand(t - 0.001, alpha, rt);
        residuenGrenzzustand(t, alpha + 0.001, rp);
        residuenGrenzzustand(t, alpha - 0.001, rm);
        for (int i = 0; i < 2; ++i) {
            fjac[i] = (r0[i] - rt[i]) * 1000.0;
            fjac[i + ld] = (rp[i] - rm[i]) * 500.0;
        }
    } else if (*iflag == 3) {
        // Step hook: limit the change of t and of the angle per iteration.
        double a = 2.0;
        if (t <= 3.0)
            a = std::fabs(t) / 2.0;
        else if (t >= 30.0)
            a = std::fabs(33.0 - t) / 2.0;
        a = std::clamp(a, 0.5, 2.0);
        const double w = std::hypot(fvec[0] / a, fvec[1] * 20.0 / 7.0);
        if (w > 1.0) {
            fvec[0] /= w;
            fvec[1] /= w;
        }
    }
}

// Same procedure as Loese_BTN_Traglast, but searching among the limit states {alpha, t}.
// BTN_TRAG_START takes t and alpha from erg. It sets no target utilization, so traglastSuche sets
// one around its call.
int Loese_BTN_Traglast_Grenzzustand(BTN_Querschnitt* q, const double lasten[3], const BTN_Grenzwerte* limits,
                                    double stahlfaktor, const double referenz[3], double e, double f,
                                    BTN_GrenzzustandErgebnis* erg, int optionen) {
    if (!erg) return 0;
    erg->status = 1;
    if (!q || !lasten || !referenz) return 0;
    const BTN_Grenzwerte lim = limits ? *limits : BTN_Grenzwerte{};
    if (!(optionen & BTN_TRAG_START)) {
        BTN_Grenzparameter p;
        Start_BTN_Traglast(q, lasten, &p, stahlfaktor, e, f);
        erg->alpha = p.alpha;
        erg->t = p.t;
    }
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    z.querschnitt = q;
    z.lasten = lasten;
    z.stahlfaktor = stahlfaktor;
    z.toleranz2 = lim.toleranz * lim.toleranz;
    z.yS = e;
    z.zS = f;
    z.sN = z.sM = 1.0;
    z.winkelgewicht[0] = z.winkelgewicht[1] = 1.0;
    z.last[0] = lasten[0];
    z.last[1] = lasten[1] - lasten[0] * f;
    z.last[2] = lasten[2] + lasten[0] * e;
    z.basis_gebaut = false;

    double x[2] = {erg->t, erg->alpha}, fvec[2] = {0, 0}, fjac[4], wa[15];
    int n = 2, ld = 2, maxfev = lim.max_auswertungen, info = 0, lwa = 15, iter = 0;
    double tol = lim.toleranz * 0.001;
    Hybrj_Treiber(Residuum_BTN_Traglast_Grenzzustand, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    z.querschnitt = nullptr;
    z.lasten = nullptr;

    erg->t = x[0];
    // The solver may run the angle through several turns, so it is brought back to its normal
    // range before being stored and used for the forces.
    erg->alpha = BTN_Winkel_Normiert(x[1]);
    BTN_Grenzparameter p{erg->alpha, erg->t};
    double F[3] = {0, 0, 0};
    Calc_BTN_Querschnitt_Grenzschnittgroessen(q, &p, stahlfaktor, F);
    erg->N = F[0];
    erg->My = F[1];
    erg->Mz = F[2];
    erg->lambda = lambdaVon(lasten, F);
    erg->residuum = std::hypot(fvec[0], fvec[1]);
    erg->iterationen = iter;
    erg->status = info + 1;
    return info == -1 ? 1 : 0;
}

namespace {

// One side of the load bracket: the load multiplier E, the utilization u found there and its
// strain plane, valid only once da is set.
struct Klammer {
    bool da = false;
    double E = 0.0, u = 0.0;
    BTN_Dehnungsebene ebene;
};

// Translates a solution given as {alpha, t} into the strain plane of the general result.
// Utilization and iteration count are left to the caller.
void ausFamilie(BTN_Querschnitt* q, const BTN_GrenzzustandErgebnis& g, BTN_TraglastErgebnis* erg) {
    BTN_Grenzparameter p{g.alpha, g.t};
    BTN_Dehnungsebene pl;
    Calc_BTN_Querschnitt_Grenzdehnungsebene(q, &p, &pl);
    erg->alpha = pl.alpha;
    erg->eps0 = pl.eps0;
    erg->kappa = pl.kappa;
    erg->N = g.N;
    erg->My = g.My;
    erg->Mz = g.Mz;
    erg->residuum = g.residuum;
    erg->lambda = g.lambda;
    erg->status = g.status == 0 ? 0 : g.status;
}

// The search of the load factor at which the utilization reaches c.
int traglastSuche(BTN_Querschnitt* q, const double lasten[3], const BTN_Grenzwerte* limits, double sf,
                  BTN_TraglastErgebnis* erg, int optionen, double c) {
    if (!erg) return 0;
    erg->lambda = -1.0;
    erg->status = 1;
    if (!q || !lasten) return 0;
    double ref[3], e = 0.0, f = 0.0;
    Referenz_BTN_Traglast(q, lasten, ref, sf, &e, &f);
    const double rho = Lastfaktor_BTN_Vorgabe(lasten, ref);
    const double L[3] = {lasten[0] * rho, lasten[1] * rho, lasten[2] * rho};
    int summe = 0;
    // Exits after the scaling go through here, because lambda still refers to L = rho * lasten.
    // With rho = 2, a factor of 5 on L is 10 on the given load. The iteration count becomes the
    // sum over all attempts.
    auto ende = [&](int ok) {
        erg->iterationen = summe;
        erg->lambda *= rho;
        // A failed search never carries the converged status of a part of it.
        if (!ok && erg->status == 0) erg->status = 1;
        return ok;
    };

    // First attempt: the ultimate plane whose forces point along the load.
    int ok = Loese_BTN_Traglast(q, L, limits, sf, ref, e, f, erg, optionen, c);
    summe += erg->iterationen;
    const double l1 = erg->lambda, r1 = erg->residuum;
    // A converged run with negative lambda found forces opposite to the load and does not count as
    // a solution.
    if ((ok && l1 >= 0.0) || (optionen & BTN_TRAG_NUR_ERSTER)) return ende(ok && l1 >= 0.0 ? 1 : 0);
    double E = 1.0, Fb = 0.1;
    // A near miss still tells the order of magnitude: with lambda 3 and residual 0.05 the stepping
    // starts at 1.5, and the second attempt must get below 0.05 to replace that start.
    if (!ok && l1 > 0.0 && r1 < 0.1) {
        E = l1 / 2.0;
        Fb = r1;
    }
    // Kept because this is the result handed back if the stepping finds no lower bracket.
    const BTN_TraglastErgebnis erster = *erg;

    // Second attempt: the ultimate family in {t, alpha}.
    {
        Ziel zg(c);
        BTN_GrenzzustandErgebnis g;
        const int ok2 = Loese_BTN_Traglast_Grenzzustand(q, L, limits, sf, ref, e, f, &g, 0);
        summe += g.iterationen;
        if (ok2 && g.lambda >= 0.0) {
            BTN_Grenzparameter p{g.alpha, g.t};
            BTN_Dehnungsebene pl;
            Calc_BTN_Querschnitt_Grenzdehnungsebene(q, &p, &pl);
            // With -1 as substitute, a plane without a utilization cannot pass the test that
            // follows.
            const double u = ausnutzungVon(q, pl, -1.0);
            if (std::fabs(u - 1.0) <= 0.001) {
                ausFamilie(q, g, erg);
                erg->ausnutzung = u;
                return ende(1);
            }
        }
        // A family solution that is not at the target, or a first attempt that did not
        // converge, is no answer: the load stepping below decides.
        if (!ok2 && g.lambda > 0.0 && g.residuum < Fb) E = g.lambda / 2.0;
    }

    // Load stepping between a lower and an upper bracket.
    Klammer lo, hi;
    bool nahe = false;
    // Each pass solves the plane for the load L * E, sorts it into the bracket by its utilization
    // and chooses the next E. The limit of 100 ends the loop if neither the direct solve nor the
    // narrowing does.
    for (int pass = 0; pass < 100; ++pass) {
        BTN_DehnungsebeneErgebnis d;
        int flags = 0;
        if (lo.da && hi.da) {
            const double w = (E - lo.E) / (hi.E - lo.E);
            d.eps0 = w * hi.ebene.eps0 + (1.0 - w) * lo.ebene.eps0;
            // Curvature is interpolated as a vector, not by its angle. Halfway between angles 3.1
            // and -3.1 the mean of the numbers is 0, the opposite side, whereas the vector gives
            // pi.
            const double gy =
                (1.0 - w) * lo.ebene.kappa * std::cos(lo.ebene.alpha) + w * hi.ebene.kappa * std::cos(hi.ebene.alpha);
            const double gz =
                (1.0 - w) * lo.ebene.kappa * std::sin(lo.ebene.alpha) + w * hi.ebene.kappa * std::sin(hi.ebene.alpha);
            d.kappa = std::hypot(gy, gz);
            d.alpha = d.kappa != 0.0 ? std::atan2(gz, gy) : 0.0;
            flags = BTN_START_VORGEGEBEN;
        } else if (lo.da || hi.da) {
            // With only one side known, its plane is scaled in proportion to the load as a
            // starting guess.
            const Klammer& k = lo.da ? lo : hi;
            d.alpha = k.ebene.alpha;
            d.eps0 = k.ebene.eps0 * E / k.E;
            d.kappa = k.ebene.kappa * E / k.E;
            flags = BTN_START_VORGEGEBEN;
        }
        const double LE[3] = {L[0] * E, L[1] * E, L[2] * E};
        const int okd = Loese_BTN_Dehnungsebene(q, LE, limits, sf, &d, flags);
        summe += d.iterationen;
        if (!okd) {
            // No equilibrium at this load: go back to a quarter of the way above the lower
            // bracket. With lo.E = 2 and E = 6 the next multiplier is 3; without a lower bracket
            // it is 1.5.
            E = E / 4.0 + (lo.da ? 0.75 * lo.E : 0.0);
            continue;
        }
        const BTN_Dehnungsebene pl{d.alpha, d.eps0, d.kappa};
        const double u = ausnutzungVon(q, pl, 0.0);
        // Equality goes to the lower side, so lo never holds a utilization above c and can serve
        // as the final answer.
        Klammer& k = (u > c) ? hi : lo;
        k.da = true;
        k.E = E;
        k.u = u;
        k.ebene = pl;
        // For c = 1 this holds up to a utilization of 4. Once reached, every later pass with a
        // solved plane also tries the direct solve from it.
        if (std::fabs(c - u) <= 3.0 * c) nahe = true;
        if (nahe) {
            BTN_TraglastErgebnis t;
            t.alpha = pl.alpha;
            t.eps0 = pl.eps0;
            t.kappa = pl.kappa;
            const int okt = Loese_BTN_Traglast(q, L, limits, sf, ref, e, f, &t, BTN_TRAG_START, c);
            summe += t.iterationen;
            if (okt && t.lambda >= 0.0) {
                *erg = t;
                return ende(1);
            }
        }
        if (!hi.da) {
            // Without an upper side the multiplier is extrapolated in proportion: E = 1 with
            // utilization 0.4 and c = 1 gives 2.5. A zero utilization doubles E instead of
            // dividing by it, and if the estimate does not grow, a 25 percent increase guarantees
            // progress.
            const double En = lo.u > 0.0 ? lo.E * c / lo.u : 2.0 * E;
            E = En > E ? En : 1.25 * E;
        } else if (!lo.da) {
            const double En = hi.E * c / hi.u;
            E = En < E ? En : 0.75 * E;
        } else {
            // Stops when the bracket is narrower than one percent of its lower end or the lower
            // utilization is within one percent of c.
            if (hi.E - lo.E < 0.01 * lo.E || c - lo.u < 0.01 * c) break;
            // Linear interpolation to c: (2, 0.8) and (3, 1.3) with c = 1 give w = 0.4 and E =
            // 2.4. The divisor is positive because lo.u <= c < hi.u.
            const double w = (c - lo.u) / (hi.u - lo.u);
            E = w * hi.E + (1.0 - w) * lo.E;
        }
    }
    if (!lo.da) {
        *erg = erster;
        return ende(0);
    }
    // The direct solve never succeeded, so the lower bracket is the answer. It reports its actual
    // utilization lo.u, which may lie somewhat below c.
    double F[3] = {0, 0, 0};
    Calc_BTN_Querschnitt_Schnittgroessen(q, &lo.ebene, sf, F);
    erg->alpha = lo.ebene.alpha;
    erg->eps0 = lo.ebene.eps0;
    erg->kappa = lo.ebene.kappa;
    erg->N = F[0];
    erg->My = F[1];
    erg->Mz = F[2];
    erg->lambda = lambdaVon(L, F);
    erg->ausnutzung = lo.u;
    erg->status = 0;
    return ende(1);
}

}  // namespace

// Target utilization 1. The overload below differs only in the order of limits and steel factor,
// and the argument types select between them.
int Calc_BTN_Querschnitt_Traglast(BTN_Querschnitt* q, const double lasten[3], const BTN_Grenzwerte* limits,
                                  double stahlfaktor, BTN_TraglastErgebnis* erg, int optionen) {
    return traglastSuche(q, lasten, limits, stahlfaktor, erg, optionen, 1.0);
}

int Calc_BTN_Querschnitt_Traglast(BTN_Querschnitt* q, const double lasten[3], double stahlfaktor,
                                  const BTN_Grenzwerte* limits, BTN_TraglastErgebnis* erg, int optionen) {
    return traglastSuche(q, lasten, limits, stahlfaktor, erg, optionen, 1.0);
}

// Same search for a freely chosen target; ziel = 1 gives the result of the two functions above.
int Calc_BTN_Querschnitt_Traglast_Ausnutzung(BTN_Querschnitt* q, const double lasten[3], double stahlfaktor,
                                             const BTN_Grenzwerte* limits, BTN_TraglastErgebnis* erg, int optionen,
                                             double ziel) {
    return traglastSuche(q, lasten, limits, stahlfaktor, erg, optionen, ziel);
}

// A single solve within the limit states, with no fallback to other methods. With BTN_TRAG_START,
// t and alpha in erg are the start values.
int Calc_BTN_Querschnitt_Traglast_Grenzzustand(BTN_Querschnitt* q, const double lasten[3], double stahlfaktor,
                                               const BTN_Grenzwerte* limits, BTN_GrenzzustandErgebnis* erg,
                                               int optionen) {
    if (!erg) return 0;
    erg->status = 1;
    if (!q || !lasten) return 0;
    double ref[3], e = 0.0, f = 0.0;
    Referenz_BTN_Traglast(q, lasten, ref, stahlfaktor, &e, &f);
    const double rho = Lastfaktor_BTN_Vorgabe(lasten, ref);
    const double L[3] = {lasten[0] * rho, lasten[1] * rho, lasten[2] * rho};
    const int ok = Loese_BTN_Traglast_Grenzzustand(q, L, limits, stahlfaktor, ref, e, f, erg, optionen);
    // Converts the factor back to the unscaled load, also for a run that did not converge. The
    // sign is not tested here, so a negative value, meaning forces opposite to the load, reaches
    // the caller.
    erg->lambda *= rho;
    return ok;
}
