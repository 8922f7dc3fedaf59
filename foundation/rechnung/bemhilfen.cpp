// The design aids on plain numbers: Heft 240 reinforcement strips, the column-strip fraction, the
// zero-line moment on the bars, Tafel 2.8, unreinforced height, Heft 411, scales and strip widths.
#include "foundation/rechnung/bemhilfen.h"

#include <algorithm>
#include <cmath>

#include "base/ingo.h"

// Small independent calculations that take plain numbers and hand results back by return value or
// through the caller's pointers. Nothing is kept between calls: the tables are constant, so the
// order of calls is free. Only the strip distribution builds on a neighbour: MomVertHeft240
// settles the single-strip cases, fetches four shares here, mirrors them to eight strips and fits
// these to the real plate.
void Heft240Anteile(double r, double anteile[4]) {
    static const double tafel[3][5] = {
        {0.1, 0.07, 0.10, 0.14, 0.19},
        {0.2, 0.08, 0.10, 0.14, 0.18},
        {0.3, 0.09, 0.11, 0.14, 0.16},
    };
    int i = r < 0.2 ? 0 : 1;  // below 0.1 the first segment is extended
    const double* a = tafel[i];
    const double* b = tafel[i + 1];
    double t = (r - a[0]) / (b[0] - a[0]);
    for (int k = 0; k < 4; ++k) anteile[k] = a[k + 1] + t * (b[k + 1] - a[k + 1]);
}

int MomVertHeft240(double B, double c, double s, double d, HEFT240_STREIFEN* st) {
    *st = HEFT240_STREIFEN{};
    double c1 = s - c / 2.0;
    double c2 = B - s - c / 2.0;
    // The tolerance admits a column flush with the edge; on refusal *st is already emptied, so
    // Anzahl is 0.
    if (c1 < -1e-5 || c2 < -1e-5) return 1;
    double cmax = std::max(c1, c2);
    // Mirroring the longer overhang makes b at least B; the excess b - B is the difference of the
    // overhangs.
    double b = 2.0 * cmax + c;
    double r = b > 0.0 ? c / b : 1.0;
    // A column that fills the width leaves no overhang: one strip.
    if (RundeDezimal(r - 0.3, 3) > 0.0 || cmax <= 1e-9 || RundeDezimal(d / cmax - 1.0, 3) > 0.0) {
        st->Anzahl = 1;
        st->Breite[0] = B;
        st->Anteil[0] = 1.0;
        return 0;
    }
    double anteile[4];
    Heft240Anteile(r, anteile);
    st->Anzahl = 8;
    for (int k = 0; k < 8; ++k) {
        st->Breite[k] = b / 8.0;
        st->Anteil[k] = anteile[k < 4 ? k : 7 - k];
    }
    // Cut the symmetric width back to the plate on the side of the shorter overhang.
    double e = b - B;
    double entfernt = 0.0;
    double diff = RundeDezimal(c1 - c2, 2);
    bool weg[8] = {};
    if (diff != 0.0) {
        int start = diff < 0.0 ? 0 : 7;
        int schritt = diff < 0.0 ? 1 : -1;
        for (int k = start; k >= 0 && k < 8 && e > 1e-5; k += schritt) {
            // A strip may go whole when it exceeds e by a rounding remainder; e then turns
            // negative and ends the loop.
            if (RundeDezimal(st->Breite[k] - e, 2) <= 0.0) {
                entfernt += st->Anteil[k];
                e -= st->Breite[k];
                weg[k] = true;
            } else {
                // Must be taken before the width shrinks. With B = 3.0, c = 0.4, s = 0.9 the third
                // strip of 0.525 loses 0.15 and with it 0.15 * 0.14 / 0.525 = 0.04.
                double verlust = e * st->Anteil[k] / st->Breite[k];
                st->Breite[k] -= e;
                st->Anteil[k] -= verlust;
                entfernt += verlust;
                e = 0.0;
            }
        }
    }
    HEFT240_STREIFEN rest;
    for (int k = 0; k < 8; ++k) {
        if (weg[k]) continue;
        rest.Breite[rest.Anzahl] = st->Breite[k];
        rest.Anteil[rest.Anzahl] = st->Anteil[k];
        ++rest.Anzahl;
    }
    double summe = 0.0;
    for (int k = 0; k < rest.Anzahl; ++k) {
        // The widths left add up to B, so sharing out by width / B returns exactly what was
        // removed.
        rest.Anteil[k] += rest.Breite[k] / B * entfernt;
        summe += rest.Anteil[k];
    }
    *st = rest;
    if (RundeDezimal(std::fabs(1.0 - summe), 3) != 0.0) return 2;
    return 0;
}

double StuetzenstreifenAnteil(double p, double q, double e, double f) {
    double w = q - p;
    if (w <= 0.0) return 0.0;
    // The strip begins before the column strip here; below, e <= p holds and only f decides. f >=
    // e is assumed.
    if (e > p) {
        if (e > q) return 0.0;
        if (f > q) return (q - e) / w;
        return (f - e) / w;
    }
    if (f > q) return 1.0;
    if (p < f) return (f - p) / w;
    return 0.0;
}

// phi is in radians. For m = -10 and 30°, A = -7.5, Bv = -2.5 and T = 4.33; after the sign change
// x gets 2.5 + 4.33 = 6.83 and y 11.83. As A * Bv = T², a positive m leaves both at zero up to
// rounding.
void NullLinienMomentTransformieren(double m, double phi, double* mBarX, double* mBarY) {
    double c = std::cos(phi), s = std::sin(phi);
    double A = m * c * c;
    double Bv = m * s * s;
    double T = std::fabs(m * s * c);
    bool lIstB = std::fabs(Bv) >= std::fabs(A);
    double L = lIstB ? Bv : A;
    double S = lIstB ? A : Bv;
    bool gewechselt = L < 0.0;
    if (gewechselt) {
        L = -L;
        S = -S;
    }
    double Ls, Ss;  // values of the face
    if (S < -T) {
        Ss = 0.0;
        Ls = L - T * T / S;
    } else {
        Ss = S + T;
        Ls = L + T;
    }
    double Lg, Sg;  // values of the opposite face
    if (T < L) {
        Sg = std::max(0.0, T * T / L - S);
        Lg = 0.0;
    } else {
        Lg = T - L;
        Sg = T - S;
    }
    // After a sign change the faces have swapped roles, so the other pair holds the wanted values.
    double Lw = gewechselt ? Ls : Lg;
    double Sw = gewechselt ? Ss : Sg;
    // The x bars carry the value that belongs to B, the y bars the one of A.
    *mBarX = lIstB ? Lw : Sw;
    *mBarY = lIstB ? Sw : Lw;
}

double Tafel28MinDa(double betaWN, double sigmaBm) {
    // The first row holds the soil pressures, the first column the beta_WN values. For 20000 and
    // 300 the result lies midway between 1.6 and 1.2.
    static const double tafel[] = {
        0.0,     100, 200, 300, 400, 500,  //
        15000.0, 1.0, 1.3, 1.6, 1.8, 2.0,  //
        25000.0, 1.0, 1.0, 1.2, 1.4, 1.6,  //
        35000.0, 1.0, 1.0, 1.0, 1.2, 1.3,
    };
    return TabInterpol2D(tafel, 3, 5, betaWN, sigmaBm, 0);
}

double UnbewehrtHErf(double a, double sigmaBm, double fctd) {
    // Without tensile strength the height becomes enormous instead of dividing by zero; a negative
    // pressure ends at a.
    const double x = fctd > 0.0 ? 3.0 * sigmaBm / fctd : 1e100;
    return std::max(a * std::sqrt(std::max(x, 0.0)) / 0.85, a);
}

double KoecherBhHeft411(int glatt, int konisch, double r, double N, double H, double Zs) {
    double n = std::fabs(N);
    // H and Zs count only from 0.67 on. Below it the second term is a floor: for a rough joint 0.4
    // * n governs up to about r = 0.19.
    if (r < 0.67) {
        if (glatt) return std::max((0.276 + 0.883 * r) * n, (konisch ? 0.35 : 0.3) * n);
        return std::max((0.276 + 0.641 * r) * n, 0.4 * n);
    }
    return (glatt ? 0.53 : 0.42) * (n + 2.0 * std::fabs(H) + Zs);
}

double StreifenLasteinleitungsbreite(double d, double b) {
    // For d = 0.5 and b = 1.2, X = 2.8 - 1.2 = 1.6 governs over 2 * b = 2.4; thin walls are
    // limited by 2 * b.
    double X = 5.6 * d - std::min(2.8 * d, b);
    return std::min(X, 2.0 * b);
}

double DurchstanzStuetzendurchmesserAlt(double bx, double by, bool kreis) {
    if (kreis) return bx;
    const double b = std::min(bx, by), d = std::max(bx, by);
    return 1.13 * std::sqrt(b * std::min(d, 1.5 * b));
}
