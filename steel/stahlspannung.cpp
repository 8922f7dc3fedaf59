// Stresses through a steel plate's thickness from its stress resultants, and their utilisation against
// the grade's design strengths.
#include "steel/stahlspannung.h"

#include <cmath>

#include "base/einheiten.h"
#include "base/ingo.h"

namespace {

// Splits a plate's stresses into a constant membrane part and a bending part linear in z, with z
// from -1 to +1 across the thickness, and adds a transverse shear that is parabolic in z. Face
// stresses give the principal values and Mohr radii; the equivalent stress is also searched inside
// the plate. The resulting record is then divided by the design strengths, and the largest ratio
// keeps the position of its stress. The combined entry point runs stresses, grade lookup and
// utilisation in that order.
struct Flaeche {
    double s1, s2, t12, sI, sII, radius;
};

// Mohr's circle of one face: centre m plus and minus radius r, so sI is never below sII. With s1 =
// 150 and the rest 0, m = r = 75 gives sI = 150 and sII = 0.
Flaeche Seite(double s1, double s2, double t12) {
    Flaeche f{s1, s2, t12, 0, 0, 0};
    const double m = 0.5 * (s1 + s2);
    const double d = s1 - s2;
    const double r = (d == 0.0 && t12 == 0.0) ? 0.0 : 0.5 * std::sqrt(d * d + 4.0 * t12 * t12);
    f.sI = m + r;
    f.sII = m - r;
    f.radius = r;
    return f;
}

}  // namespace

int Calc_Stahl_Spannungen(const StahlPlatte* platte, const StahlSchnittgroessen* s, StahlSpannungen* out) {
    if (platte == nullptr || s == nullptr || out == nullptr) return 0;
    *out = StahlSpannungen{};
    // Centimetres become metres, so kN/m divided by d gives kN/m², and the factor 0.001 below
    // turns that into MN/m².
    const double d = inMMalHundertstel(platte->Dicke);
    // Written as a negated comparison so that NaN is rejected too.
    if (!(d > 0.0) || !std::isfinite(d)) {
        // No stresses without a thickness: the records stay zero and the check is not made.
        BasisMeldung(0, kStahlDickeFehlerText);
        return 0;
    }

    const double a1 = s->n1 / d * 0.001, a2 = s->n2 / d * 0.001, a3 = s->n12 / d * 0.001;
    // Bending stress at face +1; face -1 has the opposite sign. 10 kNm/m on 2 cm gives 6 * 10 /
    // 0.0004 * 0.001 = 150.
    const double b1 = 6.0 * s->m1 / (d * d) * 0.001;
    const double b2 = 6.0 * s->m2 / (d * d) * 0.001;
    const double b3 = 6.0 * s->m12 / (d * d) * 0.001;
    // Peak of the parabola at mid-thickness, 1.5 times the mean shear; it falls to zero at both
    // faces.
    const double q1 = 1.5 * s->v1 / d * 0.001, q2 = 1.5 * s->v2 / d * 0.001;

    const Flaeche p = Seite(a1 + b1, a2 + b2, a3 + b3);
    const Flaeche m = Seite(a1 - b1, a2 - b2, a3 - b3);
    out->sigma1_p = p.s1;
    out->sigma2_p = p.s2;
    out->tau12_p = p.t12;
    out->sigmaI_p = p.sI;
    out->sigmaII_p = p.sII;
    out->radius_p = p.radius;
    out->sigma1_m = m.s1;
    out->sigma2_m = m.s2;
    out->tau12_m = m.t12;
    out->sigmaI_m = m.sI;
    out->sigmaII_m = m.sII;
    out->radius_m = m.radius;
    out->tau13 = q1;
    out->tau23 = q2;

    // Largest shear stress: mid-thickness resultant, then the two Mohr radii.
    out->tau_max = std::sqrt(q1 * q1 + q2 * q2);
    out->pos_tau_max = 0.0;
    if (p.radius > out->tau_max) {
        out->tau_max = p.radius;
        out->pos_tau_max = 1.0;
    }
    if (m.radius > out->tau_max) {
        out->tau_max = m.radius;
        out->pos_tau_max = -1.0;
    }

    // The in-plane stresses are linear in z, so the extreme principal stresses lie at a face and
    // no interior search is needed. A tie stays at face +1.
    out->sigma_max = p.sI;
    out->pos_sigma_max = 1.0;
    if (m.sI > out->sigma_max) {
        out->sigma_max = m.sI;
        out->pos_sigma_max = -1.0;
    }
    out->sigma_min = p.sII;
    out->pos_sigma_min = 1.0;
    if (m.sII < out->sigma_min) {
        out->sigma_min = m.sII;
        out->pos_sigma_min = -1.0;
    }

    // Squared equivalent stress over the thickness coordinate z.
    auto f = [&](double z) {
        const double s1 = a1 + z * b1, s2 = a2 + z * b2, t12 = a3 + z * b3;
        const double w = 1.0 - z * z;
        const double t13 = q1 * w, t23 = q2 * w;
        return s1 * s1 + s2 * s2 - s1 * s2 + 3.0 * t12 * t12 + 3.0 * t13 * t13 + 3.0 * t23 * t23;
    };
    double fmax = f(1.0);
    double pos = 1.0;
    const double fm = f(-1.0);
    if (fm > fmax) {
        fmax = fm;
        pos = -1.0;
    }

    // Interior maxima: roots of 6S z^3 - K z + P = 0.
    const double S = q1 * q1 + q2 * q2;
    // K and P come from half the derivative of f. K is 6S less a bending term that cannot be
    // negative.
    const double K = 6.0 * S - (b1 * b1 + b2 * b2 - b1 * b2 + 3.0 * b3 * b3);
    const double P = a1 * b1 + a2 * b2 + 3.0 * a3 * b3 - 0.5 * (a1 * b2 + a2 * b1);
    // For K <= 0 the curve f is convex and a face governs. K > 0 implies S > 0, which the
    // divisions by S rely on.
    if (K > 0.0) {
        double wurzeln[3];
        int n = 0;
        if (6.0 * S > K * 1e-6 || 6.0 * S > std::fabs(P) * 1e-6) {
            // Reduces the cubic to z^3 - 3q z + 2h = 0, solved by z = 2r cos(th) with cos(3 th) =
            // x.
            const double q = K / (18.0 * S);
            const double h = P / (12.0 * S);
            const double r = std::sqrt(q);
            const double x = -h / (q * r);
            if (std::fabs(x) <= 1.0) {
                const double th = std::acos(x) / 3.0;
                const double c = std::cos(th), sn = std::sin(th);
                // The three roots lie 120 degrees apart. For pure shear q = 1/3 and x = 0, so they
                // are 1, 0 and -1, and z = 0 is the maximum.
                wurzeln[n++] = 2.0 * r * c;
                wurzeln[n++] = r * (std::sqrt(3.0) * sn - c);
                wurzeln[n++] = -r * (std::sqrt(3.0) * sn + c);
            } else {
                const double z = 2.0 * r * std::cosh(std::acosh(std::fabs(x)) / 3.0);
                wurzeln[n++] = h > 0.0 ? -z : z;
            }
        } else if (K > std::fabs(P) * 1e-6) {
            wurzeln[n++] = P / K;
        }
        for (int i = 0; i < n; ++i) {
            const double z = wurzeln[i];
            // Keeps roots inside the plate where the second derivative is negative, which drops
            // the minima.
            if (std::fabs(z) < 1.0 && 18.0 * S * z * z < K) {
                const double fz = f(z);
                if (fz > fmax) {
                    fmax = fz;
                    pos = z;
                }
            }
        }
    }
    out->sigmav_max = std::sqrt(fmax > 0.0 ? fmax : 0.0);
    out->pos_sigmav_max = pos;

    // Starts from the minimum, so equal magnitudes report the position of sigma_min.
    out->abs_sigma_max = std::fabs(out->sigma_min);
    out->pos_abs_sigma_max = out->pos_sigma_min;
    if (std::fabs(out->sigma_max) > out->abs_sigma_max) {
        out->abs_sigma_max = std::fabs(out->sigma_max);
        out->pos_abs_sigma_max = out->pos_sigma_max;
    }
    return 1;
}

int Calc_Stahl_Ausnutzung(uint32_t nachweise, const StahlGueteBemessung* fest, const StahlSpannungen* sp,
                          StahlAusnutzung* out) {
    if (fest == nullptr || sp == nullptr || out == nullptr) return 0;
    *out = StahlAusnutzung{};
    // A strength of zero skips its check and leaves the ratio 0, which also avoids the division.
    // Compression needs a negative sigma_min.
    if ((nachweise & (StahlNachweis_Normal | StahlNachweis_Druck)) != 0 && fest->Druck > 0.0 && sp->sigma_min < 0.0) {
        out->Druck = -sp->sigma_min / fest->Druck;
        if (out->Druck > 0.0) {
            out->Max = out->Druck;
            out->PosMax = sp->pos_sigma_min;
        }
    }
    if ((nachweise & (StahlNachweis_Normal | StahlNachweis_Zug)) != 0 && fest->Zug > 0.0 && sp->sigma_max > 0.0) {
        out->Zug = sp->sigma_max / fest->Zug;
        // Strictly greater, so on a tie the earlier check keeps PosMax.
        if (out->Zug > out->Max) {
            out->Max = out->Zug;
            out->PosMax = sp->pos_sigma_max;
        }
    }
    if ((nachweise & StahlNachweis_Schub) != 0 && fest->Schub > 0.0 && sp->tau_max > 0.0) {
        out->Schub = sp->tau_max / fest->Schub;
        if (out->Schub > out->Max) {
            out->Max = out->Schub;
            out->PosMax = sp->pos_tau_max;
        }
    }
    if ((nachweise & StahlNachweis_Vergleich) != 0 && fest->Vergleich > 0.0 && sp->sigmav_max > 0.0) {
        out->Vergleich = sp->sigmav_max / fest->Vergleich;
        if (out->Vergleich > out->Max) {
            out->Max = out->Vergleich;
            out->PosMax = sp->pos_sigmav_max;
        }
    }
    out->Normal = out->Druck > out->Zug ? out->Druck : out->Zug;
    return 1;
}

int Calc_Spannungsausnutzung(const StahlPlatte* platte, const StahlSchnittgroessen* s, StahlSpannungen* spannungen,
                             StahlAusnutzung* ausnutzung) {
    if (platte == nullptr || s == nullptr || spannungen == nullptr || ausnutzung == nullptr) return 0;
    const int ok = Calc_Stahl_Spannungen(platte, s, spannungen);
    StahlGueteBemessung fest{};
    // The grade lookup takes the thickness in mm, hence cm times 10: 4.5 cm is passed as 45.
    const int guete = Calc_StahlGuete_Bemessung(platte->StahlGuete, platte->Dicke * 10.0, platte->GammaM, &fest);
    // Runs even after a failed step so that the record is always filled; after a rejected
    // thickness the stresses are zero and so are the ratios.
    Calc_Stahl_Ausnutzung(platte->Nachweise, &fest, spannungen, ausnutzung);
    return ok == 1 && guete == 1 ? 1 : 0;
}
