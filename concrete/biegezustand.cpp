// Strain states of a layered section: the resultants for given edge strains, the bar area for a
// given N, the tension centroid, the angle to the action and the walk through the strain domains.
#include "concrete/biegezustand.h"

#include <cmath>

#include "base/ingo.h"
#include "concrete/biegegesetz.h"

double DehnungAufGerade(double z1, double e1, double z2, double e2, double z) {
    if (z1 == z2) {
        if (e1 == e2) return e1;
        // The line is vertical here and no finite strain fits, so a huge value with the sign of z
        // avoids dividing by zero.
        return z < 0.0 ? -1e100 : 1e100;
    }
    // Depths outside z1..z2 are extrapolated: -0.0035 at 0 and 0.005 at 0.16 give -0.0035 + 0.0085
    // * 1.25 = 0.007125 at 0.2.
    return e1 + (e2 - e1) * (z - z1) / (z2 - z1);
}

namespace {

double RandDehnung(const BIEGEQUERSCHNITT* q, double e_o, double e_u, double z) {
    if (q->h == 0.0) {
        if (e_o == e_u) return e_o;
        return z < 0.0 ? -1e100 : 1e100;
    }
    return e_o + (e_u - e_o) * z / q->h;
}

// Fz is the moment about the top edge z = 0, not about zs; both callers do the shift themselves.
void FesteLagen(const BIEGEQUERSCHNITT* q, double e_o, double e_u, double* F, double* Fz) {
    *F = 0.0;
    *Fz = 0.0;
    for (int i = 0; i < q->nFest; ++i) {
        const double e = (e_o == e_u) ? e_o : RandDehnung(q, e_o, e_u, q->zFest[i]);
        const double f = StahlSpannung(&q->StahlFest, &q->Beton, e) * q->AFest[i];
        *F += f;
        *Fz += f * q->zFest[i];
    }
}

// Strains pick up rounding error from step to step, so the pivot tests compare rounded
// differences; an exact comparison could miss the pivot.
bool Gleich(double a, double b) { return RundeDezimal(std::fabs(a - b), 8) == 0.0; }

}  // namespace

// Fixed layers, concrete and bars are summed about the top edge first; one shift by N * zs at the
// end then covers the whole moment.
int QuerschnittSchnittkraefte(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double e_o,
                              double e_u, int flag, double* N, double* M) {
    double Ff, Mf;
    FesteLagen(q, e_o, e_u, &Ff, &Mf);
    double Nc, Mc;
    BetonSchnittkraefte(&q->Beton, q->nSchichten, q->zo, q->zu, q->db, q->b0, e_o, e_u, 0.0, q->h, &Nc, &Mc);
    double Fb = 0.0, Mb = 0.0;
    if (n > 0) {
        STAHLGESETZ tab[BIEGE_MAX_STAEBE];
        // tab has room for BIEGE_MAX_STAEBE laws, so bars beyond that number add nothing to the
        // resultant.
        const int m = n < BIEGE_MAX_STAEBE ? n : BIEGE_MAX_STAEBE;
        for (int i = 0; i < m; ++i) tab[i] = q->StahlAllg;
        if (flag == 0 && n == 2) {
            // Depth, not array order, decides which bar is the upper one. At equal depths the
            // comparison is false and the first bar takes StahlUnten.
            const bool ersterOben = z[0] < z[1];
            tab[0] = ersterOben ? q->StahlOben : q->StahlUnten;
            tab[1] = ersterOben ? q->StahlUnten : q->StahlOben;
        }
        for (int i = 0; i < m; ++i) {
            const double f = StahlSpannung(&tab[i], &q->Beton, RandDehnung(q, e_o, e_u, z[i])) * As[i];
            Fb += f;
            Mb += f * z[i];
        }
    }
    *N = Ff + Nc + Fb;
    *M = Mf + Mc + Mb - *N * q->zs;
    return 1;
}

int SchnittkraefteZweiStaebe(const BIEGEQUERSCHNITT* q, double A_oben, double A_unten, double e_o, double e_u, int flag,
                             double* N, double* M) {
    const double As[2] = {A_oben, A_unten};
    const double z[2] = {q->zBewOben, q->zBewUnten};
    return QuerschnittSchnittkraefte(q, As, z, 2, e_o, e_u, flag, N, M);
}

// Since all n bars share one area, the balance N = Nf + Nc + As * Nu is linear in As, with Nu the
// sum of the bar stresses. Two bars at 500000 give Nu = 1e6, so N = 100 without other forces needs
// As = 1e-4.
double BewFlaecheAusNormalkraft(const BIEGEQUERSCHNITT* q, const STAHLGESETZ* laws, const double* z, int n, double N,
                                double e_o, double e_u, double* Nu, double* Mu, double* Su, double* Nc, double* Mc,
                                double* M, double* As) {
    double Nf, Fz;
    FesteLagen(q, e_o, e_u, &Nf, &Fz);
    const double Mf = Fz - Nf * q->zs;
    *Nu = *Mu = *Su = 0.0;
    for (int i = 0; i < n; ++i) {
        const double s = StahlSpannung(&laws[i], &q->Beton, RandDehnung(q, e_o, e_u, z[i]));
        *Nu += s;
        *Mu += s * (z[i] - q->zs);
        *Su += std::fabs(s) * std::fabs(z[i] - q->zs);
    }
    BetonSchnittkraefte(&q->Beton, q->nSchichten, q->zo, q->zu, q->db, q->b0, e_o, e_u, 0.0, q->h, Nc, Mc);
    *Mc -= *Nc * q->zs;
    // Without bars, or when their stresses cancel, no area can change N; the imbalance then shows
    // up in the returned residual.
    if (*Nu == 0.0) {
        *As = 0.0;
    } else {
        *As = (N - Nf - *Nc) / *Nu;
        // A negative area would mean the bars push the wrong way. It is cut to zero, and callers
        // must check the residual to notice it.
        if (*As < 0.0) *As = 0.0;
    }
    *M = *As * *Mu + *Mc + Mf;
    return N - Nf - *As * *Nu - *Nc;
}

double ZugSchwerpunktTiefe(const BiegeKontext& k, int n, BETONGESETZ concrete, double e_o, double e_u, double h) {
    if (n <= 0) return -1.0;
    double T = 0.0, S = 0.0;
    const int m = n < BIEGE_MAX_STAEBE ? n : BIEGE_MAX_STAEBE;
    for (int i = 0; i < m; ++i) {
        double e;
        if (h == 0.0)
            e = (e_o == e_u) ? e_o : (k.zBew[i] < 0.0 ? -1e100 : 1e100);
        else
            e = e_o + (e_u - e_o) * k.zBew[i] / h;
        const double F = StahlSpannung(&k.gesetzBew[i], &concrete, e) * k.ABew[i];
        // Compressed bars are left out, so the result is the force-weighted depth of the tensile
        // bars alone.
        if (F > 0.0) {
            T += F;
            S += F * k.zBew[i];
        }
    }
    if (std::fabs(T) < 1e-10) return -1.0;
    return S / T - k.qs.Kreisversatz;
}

double LastWinkel(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double Nw, double Mw, int flag,
                  double e_o, double e_u, double* lambda) {
    double NR, MR;
    QuerschnittSchnittkraefte(q, As, z, n, e_o, e_u, flag, &NR, &MR);
    // x is the dot product of action and resultant, and the first atan2 argument is their cross
    // product. The action must not be (0, 0), or lambda divides by zero.
    const double x = Nw * NR + Mw * MR;
    *lambda = x / (Nw * Nw + Mw * Mw);
    return std::atan2(Nw * MR - Mw * NR, x);
}

int DehnungsebeneSchritt(double* e1, double* e2, double z_1, double z_s, double z_2, double z_p, double eps_su,
                         double eps_c1, double eps_cu, double step) {
    // The lambda captures e1 and e2 by reference, so a later call sees the strains already moved.
    auto at = [&](double p) { return DehnungAufGerade(z_1, *e1, z_2, *e2, p); };
    bool platzieren = false;
    // Pivot at the bar: the edges turn in proportion to their distance from z_s, which keeps the
    // strain there at eps_su as long as z_s lies between them.
    if (Gleich(at(z_s), eps_su)) {
        const double L = std::fabs(z_1 - z_2);
        const double d1 = std::fabs(z_1 - z_s) * step / L;
        const double d2 = std::fabs(z_2 - z_s) * step / L;
        *e1 += d1;
        *e2 -= d2;
        if (*e1 > eps_su) {
            *e1 = *e2 = eps_su;
            return -1;
        }
        if (*e1 >= eps_cu) return 0;
        // Edge 1 has passed eps_cu: it is held there and the excess o, which is negative, goes on
        // to e2.
        double o = *e1 - eps_cu;
        // If o equalled d2, e2 would return to its old value; the extra one percent keeps the
        // state moving.
        if (Gleich(o, d2)) o *= 1.01;
        *e2 += o;
        *e1 = eps_cu;
        if (*e2 >= 0.0) return 0;
        platzieren = true;
    } else if (Gleich(*e1, eps_cu) && *e2 >= 0.0) {
        *e2 += step;
        if (at(z_s) > eps_su) {
            const double e2s = DehnungAufGerade(z_1, *e1, z_s, eps_su, z_2);
            *e1 += *e2 - e2s;
            *e2 = e2s;
            return 0;
        }
        if (*e2 >= 0.0) return 0;
        platzieren = true;
    } else {
        // Last possible pivot: the line must have eps_c1 at z_p, otherwise the strains are left
        // untouched.
        if (!Gleich(at(z_p), eps_c1)) return 1;
        *e2 += std::fabs(z_2 - z_p) * step / std::fabs(z_2 - z_1);
        *e1 = DehnungAufGerade(z_p, eps_c1, z_2, *e2, z_1);
        if (*e2 <= 0.0) {
            if (*e2 >= eps_c1) return 0;
            *e1 = *e2 = eps_c1;
            return -2;
        }
        *e1 = eps_cu;
        return 0;
    }
    // Here e2 has just turned negative, so the section is wholly compressed; e2 is scaled by the
    // lever ratio about z_p and e1 follows from the line through that pivot.
    if (platzieren) {
        *e2 = std::fabs(z_2 - z_p) * *e2 / std::fabs(z_2 - z_1);
        *e1 = DehnungAufGerade(z_p, eps_c1, z_2, *e2, z_1);
    }
    return 0;
}
