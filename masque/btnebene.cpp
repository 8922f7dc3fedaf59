// Strain plane of a cross-section for given section forces: the scaled loads, the start plane, the
// residual with its analytic tangent for Powell's hybrid method, and the ultimate-load fallback.
#include "masque/btnebene.h"

#include <cmath>

#include "masque/btnkontext.h"
#include "masque/btnsgr.h"
#include "masque/btntrag.h"
#include "masque/hybtreib.h"

// Finds the strain plane whose internal forces balance given loads. The solver sees the plane as
// (-eps0, kappa cos alpha, kappa sin alpha), and both forces and loads are referred to the
// centroid and scaled. Loese_BTN_Dehnungsebene stores section, centroid and tolerance in
// BTN_Engine().loeser, then scales the loads, picks a start plane and runs the solver, whose
// callback reads that state. If the direct run fails, Calc_BTN_Querschnitt_Dehnungsebene takes the
// ultimate-load plane, shrinks it and uses it as start for further runs.
double BTN_Winkel_Normiert(double alpha) {
    if (!std::isfinite(alpha)) return 0.0;
    alpha = std::fmod(alpha, BTN_2PI);
    // fmod keeps the sign of its argument, so a negative angle is moved up by one turn.
    if (alpha < 0.0) alpha += BTN_2PI;
    return alpha;
}

BTN_Dehnungsebene BTN_Ebene_Aus_X(const double* x) {
    BTN_Dehnungsebene e;
    e.eps0 = -x[0];
    e.kappa = std::hypot(x[1], x[2]);
    // Without curvature the direction is undefined and set to 0; an angle stored with kappa = 0 is
    // therefore lost on the way through x.
    e.alpha = e.kappa != 0.0 ? BTN_Winkel_Normiert(std::atan2(x[2], x[1])) : 0.0;
    return e;
}

void BTN_X_Aus_Ebene(const BTN_Dehnungsebene& e, double* x) {
    x[0] = -e.eps0;
    x[1] = e.kappa * std::cos(e.alpha);
    x[2] = e.kappa * std::sin(e.alpha);
}

namespace {

// The section values of all groups (stufe 1: area and centroid; 0: also the moments of inertia),
// those given for the section, or computed.
void loeserWerte(BTN_Querschnitt* q, int stufe, BTN_Querschnittswerte* w) {
    const BTN_Kontext& k = BTN_Engine();
    // The stored values are matched by the section's address alone. After a change to the section
    // they must be set again, or the old ones stay in use.
    if (q && k.werte_fuer == q)
        *w = stufe == 1 ? k.werte_schwerpunkt : k.werte_alle;
    else
        Calc_BTN_Querschnittswerte(q, BTN_FILTER_ALLE, stufe, w);
}

}  // namespace

void Set_BTN_Loeser_Querschnittswerte(const BTN_Querschnitt* q, const BTN_Querschnittswerte* schwerpunkt,
                                      const BTN_Querschnittswerte* alle) {
    BTN_Kontext& k = BTN_Engine();
    // An incomplete set of arguments clears the stored values. This comes first because the next
    // two lines depend on it.
    k.werte_fuer = q && schwerpunkt && alle ? q : nullptr;
    k.werte_schwerpunkt = k.werte_fuer ? *schwerpunkt : BTN_Querschnittswerte{};
    k.werte_alle = k.werte_fuer ? *alle : BTN_Querschnittswerte{};
}

void Skaliere_BTN_Lasten(const double lasten[3]) {
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    BTN_Querschnittswerte w;
    loeserWerte(z.querschnitt, 0, &w);
    const double f = w.A > 0.0 ? 1.0 / w.A : 1.0;
    const double ii = std::sqrt(w.I1 * w.I1 + w.I2 * w.I2);
    const double m = ii != 0.0 ? 1.0 / ii : 1.0;
    const double N = lasten[0];
    const double mc1 = lasten[1] - N * z.zS, mc2 = lasten[2] + N * z.yS;
    // With this R the scaled loads have the norm 1, so the tolerance is relative to the load. For
    // N alone, sN = 1 / |N| and last[0] is 1 or -1.
    const double R = m * (mc1 * mc1 + mc2 * mc2) + f * N * N;
    if (R > 0.0) {
        z.sN = std::sqrt(f / R);
        z.sM = std::sqrt(m / R);
    } else {
        // Without loads there is nothing to relate to, and the residual is measured in absolute
        // terms.
        z.sN = z.sM = 1.0;
    }
    z.last[0] = z.sN * N;
    z.last[1] = z.sM * mc1;
    z.last[2] = z.sM * mc2;
}

void Start_BTN_Dehnungsebene(const double lasten[3], BTN_Dehnungsebene* ebene) {
    BTN_Querschnitt* q = BTN_Engine().loeser.querschnitt;
    BTN_Querschnittswerte w;
    loeserWerte(q, 0, &w);
    double vmin = 0.0, vmax = 0.0;
    bool gefunden = false;
    if (q)
        for (const Querschnittsgruppe* g : q->gruppen) {
            if (!g->linie || (g->linie->typ() != 1 && g->linie->typ() != 2)) continue;
            const double v = g->linie->vordehnung.eps0;
            if (!gefunden || v < vmin) vmin = v;
            if (!gefunden || v > vmax) vmax = v;
            gefunden = true;
        }
    // Starts with slight compression at the centroid, less the middle of the prestrain range:
    // prestrains from 0 to 4 give -2.0001.
    const double epsc = -1e-4 - (vmin + vmax) / 2.0;
    const double N = lasten[0];
    const double mc1 = lasten[1] - N * w.zS, mc2 = lasten[2] + N * w.yS;
    const double I1 = w.I1 > 0.0 ? w.I1 : 1.0, I2 = w.I2 > 0.0 ? w.I2 : 1.0;
    const double c = std::cos(w.phi), s = std::sin(w.phi);
    // The moments are turned into the principal axes and divided by the moments of inertia there,
    // which gives the direction of curvature of an elastic section.
    const double u = (mc1 * c + mc2 * s) / I1;
    const double v = (mc2 * c - mc1 * s) / I2;
    BTN_Dehnungsebene e;
    if (u != 0.0 || v != 0.0) {
        const double A = w.A > 0.0 ? w.A : 1.0;
        e.alpha = w.phi + std::atan2(v, u);
        // The size of the curvature comes from the section, not from the loads. For a 0.3 by 0.5
        // rectangle the root is about 0.149 and kappa about 0.067; the floor 0.01 limits kappa to
        // 1.
        e.kappa = 0.01 / std::max(std::sqrt(std::sqrt(w.I1 * w.I1 + w.I2 * w.I2) / A), 0.01);
    }
    // eps0 belongs to the origin of the axes, so the share of the curvature at the centroid is
    // taken off to leave epsc there.
    e.eps0 = epsc - e.kappa * (w.yS * std::cos(e.alpha) + w.zS * std::sin(e.alpha));
    *ebene = e;
}

void Residuum_BTN_Dehnungsebene(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    const BTN_Dehnungsebene e = BTN_Ebene_Aus_X(x);
    if (*iflag == 1) {
        double f[3];
        if (!Calc_BTN_Querschnitt_Schnittgroessen(z.querschnitt, &e, z.stahlfaktor, f)) {
            // No valid forces: a zero residual, but never reported as converged.
            for (int i = 0; i < *n; ++i) fvec[i] = 0.0;
            return;
        }
        fvec[0] = z.sN * f[0] - z.last[0];
        fvec[1] = z.sM * (f[1] - f[0] * z.zS) - z.last[1];
        fvec[2] = z.sM * (f[2] + f[0] * z.yS) - z.last[2];
        const double r2 = fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2];
        // Setting iflag to -1 stops the solver and is the sole sign of success that
        // Loese_BTN_Dehnungsebene accepts.
        if (r2 <= z.toleranz2) *iflag = -1;
    } else if (*iflag == 2) {
        BTN_Schnittgroessen s;
        const int ok = Calc_BTN_Querschnitt_Steifigkeit(z.querschnitt, &e, z.stahlfaktor, &s);
        const int ld = *ldfjac;
        for (int j = 0; j < 3; ++j) {
            const double sg = (j == 0) ? -1.0 : 1.0;
            // Without a valid stiffness the matrix is filled with zeros, so that it does not keep
            // old values.
            const double dN = ok ? s.t(0, j) : 0.0, dMy = ok ? s.t(1, j) : 0.0, dMz = ok ? s.t(2, j) : 0.0;
            fjac[0 + j * ld] = sg * z.sN * dN;
            fjac[1 + j * ld] = sg * z.sM * (dMy - z.zS * dN);
            fjac[2 + j * ld] = sg * z.sM * (dMz + z.yS * dN);
        }
    }
}

int Loese_BTN_Dehnungsebene(BTN_Querschnitt* q, const double lasten[3], const BTN_Grenzwerte* limits,
                            double stahlfaktor, BTN_DehnungsebeneErgebnis* erg, int flags) {
    if (!erg) return 0;
    erg->status = 1;
    if (!q || !lasten) return 0;
    const BTN_Grenzwerte lim = limits ? *limits : BTN_Grenzwerte{};
    BTN_Loeserzustand& z = BTN_Engine().loeser;
    z.querschnitt = q;
    z.lasten = lasten;
    z.stahlfaktor = stahlfaktor;
    z.toleranz2 = lim.toleranz * lim.toleranz;
    BTN_Querschnittswerte w;
    loeserWerte(q, 1, &w);
    z.yS = w.yS;
    z.zS = w.zS;
    Skaliere_BTN_Lasten(lasten);
    // With BTN_START_VORGEGEBEN the caller must have put the start plane into erg, which this call
    // then overwrites with the result.
    if (!(flags & BTN_START_VORGEGEBEN)) {
        BTN_Dehnungsebene s;
        Start_BTN_Dehnungsebene(lasten, &s);
        erg->alpha = s.alpha;
        erg->eps0 = s.eps0;
        erg->kappa = s.kappa;
    }
    double x[3], fvec[3] = {0, 0, 0}, fjac[9], wa[24];
    BTN_X_Aus_Ebene(BTN_Dehnungsebene{erg->alpha, erg->eps0, erg->kappa}, x);
    int n = 3, ld = 3, maxfev = lim.max_auswertungen, info = 0, lwa = 24, iter = 0;
    double tol = lim.toleranz * 0.001;
    Hybrj_Treiber(Residuum_BTN_Dehnungsebene, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    const BTN_Dehnungsebene e = BTN_Ebene_Aus_X(x);
    erg->alpha = e.alpha;
    erg->eps0 = e.eps0;
    erg->kappa = e.kappa;
    erg->residuum = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2]);
    erg->iterationen = iter;
    erg->status = info + 1;
    // Section and loads belong to the caller, so the shared state drops its pointers once the run
    // is over.
    z.querschnitt = nullptr;
    z.lasten = nullptr;
    return info == -1 ? 1 : 0;
}

int Calc_BTN_Querschnitt_Dehnungsebene(BTN_Querschnitt* q, const double lasten[3], double stahlfaktor,
                                       const BTN_Grenzwerte* limits, BTN_DehnungsebeneErgebnis* erg, int flags) {
    if (!erg) return 0;
    erg->status = 1;
    if (!q || !lasten) return 0;
    int ok = Loese_BTN_Dehnungsebene(q, lasten, limits, stahlfaktor, erg, flags);
    if (ok || (flags & BTN_OHNE_RUECKFALL)) return ok;
    int summe = erg->iterationen;
    BTN_TraglastErgebnis t;
    const int tr = Calc_BTN_Querschnitt_Traglast(q, lasten, limits, stahlfaktor, &t, 0);
    summe += t.iterationen;
    // Stored before the early return, so that a failed call also reports the iterations of the
    // load search.
    erg->iterationen = summe;
    // A search that fails, or ends with the factor 0, gives no start for the re-runs: the
    // result then holds the failed direct run and the call fails.
    if (!tr || t.lambda == 0.0) return 0;
    const double lam = t.lambda;
    const double teiler[4] = {8.0, 4.0, 2.0, 1.0};
    ok = 0;
    for (double tt : teiler) {
        // The start grows towards the plane expected at the actual load: lambda = 2 gives 1/16,
        // 1/8, 1/4 and 1/2 of the ultimate plane.
        const double d = 1.0 / (tt * lam);
        // Filled again in each pass, because the failed run before has overwritten erg.
        erg->alpha = t.alpha;
        erg->eps0 = d * t.eps0;
        erg->kappa = d * t.kappa;
        // The prestrain factor follows the same scale as the start plane. It is shared state and
        // must return to 1 right after the run, or later calculations would use the reduced value.
        BTN_Engine().vordehnungsfaktor = d;
        ok = Loese_BTN_Dehnungsebene(q, lasten, limits, stahlfaktor, erg, BTN_START_VORGEGEBEN);
        BTN_Engine().vordehnungsfaktor = 1.0;
        summe += erg->iterationen;
        if (ok) break;
    }
    erg->iterationen = summe;
    return ok;
}
