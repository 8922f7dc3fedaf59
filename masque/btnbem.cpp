// Required reinforcement factor of a general cross-section by Powell's hybrid method in four
// variables, and the safety factor of a strain plane.
#include "masque/btnbem.h"

#include <algorithm>
#include <cmath>

#include "masque/btnebene.h"
#include "masque/btnkontext.h"
#include "masque/btnsgr.h"
#include "masque/hybtreib.h"

// Finds the factor on the reinforcement at which the ultimate load factor lambda divided by the
// safety factor gamma becomes 1. The design first checks the upper bound, then narrows a bracket
// by weighted secant steps. When the bracket ends are close enough in value, it tries a solver run
// for the strain plane and ln of the factor together, and otherwise takes an ultimate-load run at
// the secant factor. The solver callback has no context argument, so section, scaled loads, gamma
// and factor bounds reach it through BTN_Engine().loeser and must be stored there before the
// solver starts.
int Calc_BTN_Sicherheitsbeiwert(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, double gamma, double* out,
                                BTN_Dehnungsextrema* extrema) {
    if (out) *out = gamma;
    if (!q || !e) return 0;
    // With a given gamma, the strains are computed just for a caller that asks for them.
    if (gamma > 0.0 && !extrema) return 1;
    BTN_Dehnungsextrema lokal;
    BTN_Dehnungsextrema* x = extrema ? extrema : &lokal;
    const int r = Calc_BTN_Querschnitt_Dehnungsextrema(q, e, x);
    // Linear in the largest steel strain in permille: 0 gives 2.1, 1.5 gives 2.1 - 0.175 = 1.925,
    // 3 gives 1.75. The clamp holds 2.1 under compression and 1.75 beyond 3.
    if (gamma <= 0.0 && out) *out = std::clamp(2.1 - 0.11666666666666665 * x->stahl_max, 1.75, 2.1);
    return r;
}

namespace {

// The solver works on ln of the factor, so the factor stays positive, and steps beyond the bounds
// are cut back here. With a minimum of 0 the lower bound is ln(1e-10).
double rhoVon(double s) {
    const BTN_Loeserzustand& z = BTN_Engine().loeser;
    return std::exp(std::clamp(s, z.ln_rho_min, z.ln_rho_max));
}

double gammaVon(const BTN_Dehnungsebene& e) {
    const BTN_Loeserzustand& z = BTN_Engine().loeser;
    double g = z.gamma;
    // A gamma <= 0 is worked out anew for the plane of the current iterate, so it changes during
    // the solver run.
    if (g <= 0.0) Calc_BTN_Sicherheitsbeiwert(z.querschnitt, &e, g, &g, nullptr);
    return g;
}

bool kraftResiduen(const BTN_Dehnungsebene& e, double rho, double gamma, double* r) {
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    double f[3];
    if (!Calc_BTN_Querschnitt_Schnittgroessen(z.querschnitt, &e, rho, f)) return false;
    // z.last already carries sN and sM, so just the internal forces are scaled here. The moments
    // are moved to the centroid in the same way as the loads in Skaliere_BTN_Lasten; both must use
    // the same signs.
    r[0] = z.sN * f[0] - gamma * z.last[0];
    r[1] = z.sM * (f[1] - f[0] * z.zS) - gamma * z.last[1];
    r[2] = z.sM * (f[2] + f[0] * z.yS) - gamma * z.last[2];
    return true;
}

double ausnutzung(const BTN_Dehnungsebene& e) {
    BTN_Ausnutzung a;
    // A failed evaluation counts as fully used, which makes the fourth residual 0.
    if (!Calc_BTN_Querschnitt_Ausnutzung(BTN_Engine().loeser.querschnitt, &e, &a)) return 1.0;
    return a.wert;
}

// The run in four variables: strain plane and ln of the factor.
int laufVier(BTN_Querschnitt* q, const double lasten[3], const BTN_Grenzwerte* limits, double gamma,
             const BTN_Dehnungsebene& start, double rho, BTN_BemessungErgebnis* erg) {
    const BTN_Grenzwerte lim = limits ? *limits : BTN_Grenzwerte{};
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    erg->bewehrungsfaktor = rho;
    erg->traglast.alpha = start.alpha;
    erg->traglast.eps0 = start.eps0;
    erg->traglast.kappa = start.kappa;
    erg->traglast.status = 1;
    z.querschnitt = q;
    z.lasten = lasten;
    z.stahlfaktor = 1.0;
    z.gamma = gamma;
    z.toleranz2 = lim.toleranz * lim.toleranz;
    BTN_Querschnittswerte w;
    // The centroid must be in z before Skaliere_BTN_Lasten, which refers the load moments to it.
    Calc_BTN_Querschnittswerte(q, BTN_FILTER_ALLE, 1, &w);
    z.yS = w.yS;
    z.zS = w.zS;
    Skaliere_BTN_Lasten(lasten);
    double x[4], fvec[4] = {0, 0, 0, 0}, fjac[16], wa[34];
    BTN_X_Aus_Ebene(start, x);
    // The floor 1e-10 keeps the logarithm finite and matches the floor used for ln_rho_min and
    // ln_rho_max.
    x[3] = std::log(std::clamp(rho, std::max(z.rho_min, 1e-10), std::max(z.rho_max, 1e-10)));
    int n = 4, ld = 4, maxfev = lim.max_auswertungen, info = 0, lwa = 34, iter = 0;
    double tol = lim.toleranz * 0.001;
    Hybrj_Treiber(Residuum_BTN_Bemessung, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    const double r = rhoVon(x[3]);
    z.querschnitt = nullptr;
    z.lasten = nullptr;
    const BTN_Dehnungsebene e = BTN_Ebene_Aus_X(x);
    BTN_TraglastErgebnis& t = erg->traglast;
    erg->bewehrungsfaktor = r;
    erg->code = BTN_BEM_GEFUNDEN;
    t.alpha = e.alpha;
    t.eps0 = e.eps0;
    t.kappa = e.kappa;
    t.residuum = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2] + fvec[3] * fvec[3]);
    t.iterationen = iter;
    double F[3] = {0, 0, 0};
    Calc_BTN_Querschnitt_Schnittgroessen(q, &e, r, F);
    t.N = F[0];
    t.My = F[1];
    t.Mz = F[2];
    const double ll = lasten[0] * lasten[0] + lasten[1] * lasten[1] + lasten[2] * lasten[2];
    // Projection of the internal forces on the loads: loads (-1000, 0, 0) and forces (-2100, 0, 0)
    // give 2.1. Zero loads give 0 instead of a division by zero.
    t.lambda = ll > 0.0 ? (lasten[0] * F[0] + lasten[1] * F[1] + lasten[2] * F[2]) / ll : 0.0;
    // Status 0 needs info = -1, the value the residual puts in iflag once its norm is within the
    // tolerance. Another way of stopping counts as failure.
    t.status = info + 1;
    return t.status == 0 ? 1 : 0;
}

// One end of the search bracket: the factor, f = lambda / gamma - 1 there, and the load result
// whose plane serves to interpolate the next start.
struct Punkt {
    double rho = 0.0;
    double f = 0.0;
    BTN_TraglastErgebnis erg;
};

}  // namespace

void Residuum_BTN_Bemessung(int*, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    const double rho = rhoVon(x[3]);
    const BTN_Dehnungsebene e = BTN_Ebene_Aus_X(x);
    const double gamma = gammaVon(e);
    if (*iflag == 1) {
        if (!kraftResiduen(e, rho, gamma, fvec)) {
            // iflag stays 1 here, so this zero residual does not pass for convergence.
            fvec[0] = fvec[1] = fvec[2] = fvec[3] = 0.0;
            return;
        }
        fvec[3] = 1.0 - ausnutzung(e);
        const double s = fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2] + fvec[3] * fvec[3];
        if (s <= z.toleranz2) *iflag = -1;
    } else if (*iflag == 2) {
        const int ld = *ldfjac;
        for (int i = 0; i < 16; ++i) fjac[i] = 0.0;
        BTN_Schnittgroessen s;
        if (!Calc_BTN_Querschnitt_Steifigkeit(z.querschnitt, &e, rho, &s)) return;
        for (int j = 0; j < 3; ++j) {
            // x[0] is -eps0, so the derivatives by the first variable change sign.
            const double sg = j == 0 ? -1.0 : 1.0;
            fjac[0 + j * ld] = sg * z.sN * s.t(0, j);
            fjac[1 + j * ld] = sg * z.sM * (s.t(1, j) - z.zS * s.t(0, j));
            fjac[2 + j * ld] = sg * z.sM * (s.t(2, j) + z.yS * s.t(0, j));
        }
        // Derivative by ln of the factor from the forces at 1.1 times the factor.
        double r0[3], r1[3];
        // Gamma times the loads cancels in the difference. For forces linear in the factor, a 10
        // percent step divided by 0.1 is exactly the derivative by its logarithm.
        if (kraftResiduen(e, rho, gamma, r0) && kraftResiduen(e, 1.1 * rho, gamma, r1))
            for (int i = 0; i < 3; ++i) fjac[i + 3 * ld] = (r1[i] - r0[i]) / 0.1;
        for (int j = 0; j < 3; ++j) {
            double xp[3] = {x[0], x[1], x[2]}, xm[3] = {x[0], x[1], x[2]};
            xp[j] += 0.001;
            xm[j] -= 0.001;
            // Central difference: the step 0.001 to both sides gives the divisor 0.002, hence the
            // 500.
            fjac[3 + j * ld] =
                ((1.0 - ausnutzung(BTN_Ebene_Aus_X(xp))) - (1.0 - ausnutzung(BTN_Ebene_Aus_X(xm)))) * 500.0;
        }
        fjac[3 + 3 * ld] = 0.0;
    }
}

int Calc_BTN_Querschnitt_Bemessung(BTN_Querschnitt* q, const double lasten[3], const double vorgabe[4],
                                   const BTN_Grenzwerte* limits, BTN_BemessungErgebnis* erg) {
    if (!erg) return 0;
    erg->traglast.status = 1;
    if (!q || !lasten || !vorgabe) return 0;
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    const double rmin = std::max(vorgabe[0], 0.0);
    // A maximum below the minimum is raised to it: 2 and 1 become 2 and 2.
    const double rmax = std::max(vorgabe[1], rmin);
    const double gVorgabe = vorgabe[3];
    z.rho_min = rmin;
    z.rho_max = rmax;
    z.ln_rho_min = std::log(std::max(rmin, 1e-10));
    z.ln_rho_max = std::log(std::max(rmax, 1e-10));
    int summe = 0;
    auto ende = [&](const BTN_TraglastErgebnis& t, double rho, int code) {
        erg->traglast = t;
        erg->bewehrungsfaktor = rho;
        erg->code = code;
        erg->traglast.iterationen = summe;
        return erg->traglast.status == 0 ? 1 : 0;
    };
    auto gammaBei = [&](const BTN_TraglastErgebnis& t) {
        double g = gVorgabe;
        if (g <= 0.0) {
            const BTN_Dehnungsebene e{t.alpha, t.eps0, t.kappa};
            Calc_BTN_Sicherheitsbeiwert(q, &e, g, &g, nullptr);
        }
        return g;
    };

    Punkt a;
    a.rho = rmax;
    if (!Calc_BTN_Querschnitt_Traglast(q, lasten, limits, rmax, &a.erg, 0)) {
        summe = 0;
        return ende(a.erg, rmax, BTN_BEM_SUCHE_FEHLER);
    }
    summe = a.erg.iterationen;
    const double qa = a.erg.lambda / gammaBei(a.erg);
    // The return value is still 1 if the load run ended with status 0; the caller must read the
    // code to see that the maximum is too small.
    if (qa < 0.999) return ende(a.erg, rmax, BTN_BEM_MAXIMUM_ZU_KLEIN);
    if (qa <= 1.001) return ende(a.erg, rmax, BTN_BEM_GEFUNDEN);

    a.f = qa - 1.0;
    Punkt b;
    // The lower end is assumed, not computed: no capacity at factor 0. The first secant step then
    // gives rmax / qa, for example 0.4 * rmax for qa = 2.5.
    b.rho = 0.0;
    b.f = -1.0;
    b.erg = a.erg;
    b.erg.eps0 = 0.0;
    b.erg.kappa = 0.0;
    double u = 3.0, fp = -1.0;
    for (int schritt = 0; schritt < 200; ++schritt) {
        const double lo = std::min(a.rho, b.rho), hi = std::max(a.rho, b.rho);
        // Absolute for small factors and relative for large ones: 0.001 at lo = 0, 0.005 at lo =
        // 4.
        const double tau = 0.001 * (lo + 1.0);
        const Punkt& oben = a.rho >= b.rho ? a : b;
        if (hi - lo <= tau) return ende(oben.erg, oben.rho, BTN_BEM_GEFUNDEN);
        if (hi <= rmin + tau) {
            if (hi < rmin - tau) {
                BTN_TraglastErgebnis t = oben.erg;
                int ok = Calc_BTN_Querschnitt_Traglast(q, lasten, limits, rmin, &t, BTN_TRAG_START);
                summe += t.iterationen;
                if (!ok) {
                    ok = Calc_BTN_Querschnitt_Traglast(q, lasten, limits, rmin, &t, 0);
                    summe += t.iterationen;
                }
                if (ok) return ende(t, rmin, BTN_BEM_MINIMUM);
                return ende(oben.erg, hi, BTN_BEM_MINIMUM);
            }
            return ende(oben.erg, oben.rho, BTN_BEM_MINIMUM);
        }
        const double w = a.f / (a.f - b.f);
        const double rn = w * b.rho + (1.0 - w) * a.rho;
        BTN_Dehnungsebene start;
        start.eps0 = (1.0 - w) * a.erg.eps0 + w * b.erg.eps0;
        // Curvatures are mixed as vectors, since angles wrap: the mean of 350 and 10 degrees would
        // point to 180 instead of 0.
        const double gy = (1.0 - w) * a.erg.kappa * std::cos(a.erg.alpha) + w * b.erg.kappa * std::cos(b.erg.alpha);
        const double gz = (1.0 - w) * a.erg.kappa * std::sin(a.erg.alpha) + w * b.erg.kappa * std::sin(b.erg.alpha);
        start.kappa = std::hypot(gy, gz);
        start.alpha = start.kappa != 0.0 ? BTN_Winkel_Normiert(std::atan2(gz, gy)) : 0.0;
        // fp is the unscaled f of b, so this is the true gap across the bracket. A failed run
        // halves the limit, from 3 to 1.5 to 0.75, so that the next try waits for a tighter
        // bracket.
        if (std::fabs(a.f - fp) < u) {
            BTN_BemessungErgebnis v;
            const int ok = laufVier(q, lasten, limits, gVorgabe, start, rn, &v);
            summe += v.traglast.iterationen;
            if (ok) return ende(v.traglast, v.bewehrungsfaktor, BTN_BEM_GEFUNDEN);
            u /= 2.0;
        }
        Punkt n;
        n.rho = rn;
        n.erg.alpha = start.alpha;
        n.erg.eps0 = start.eps0;
        n.erg.kappa = start.kappa;
        int ok = Calc_BTN_Querschnitt_Traglast(q, lasten, limits, rn, &n.erg, BTN_TRAG_START);
        summe += n.erg.iterationen;
        if (!ok) {
            ok = Calc_BTN_Querschnitt_Traglast(q, lasten, limits, rn, &n.erg, 0);
            summe += n.erg.iterationen;
        }
        if (!ok) return ende(n.erg, rn, BTN_BEM_SUCHE_FEHLER);
        n.f = n.erg.lambda / gammaBei(n.erg) - 1.0;
        if (std::fabs(n.f) <= 0.001) return ende(n.erg, rn, BTN_BEM_GEFUNDEN);
        // A sign change makes the old a the other end. Otherwise b stays and its f shrinks, which
        // draws the next step towards it: a.f = 1.5 and n.f = 0.3 give m = 0.8. If f did not fall,
        // it is halved. The old a is needed here, so a = n comes last.
        if (a.f * n.f < 0.0) {
            b = a;
            fp = a.f;
        } else {
            const double m = 1.0 - n.f / a.f;
            b.f *= m > 0.0 ? m : 0.5;
        }
        a = n;
    }
    // The bracket did not close: no answer.
    BTN_TraglastErgebnis t = a.erg;
    // The last load run may have ended with status 0, which would make ende return 1.
    t.status = 1;
    return ende(t, a.rho, BTN_BEM_SUCHE_FEHLER);
}
