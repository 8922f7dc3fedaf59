// Stresses at the stress points of the last section for given section forces, their extremes, and the
// transformations of section forces into the table's axes.
#include "steel/spannpkt.h"

#include <cmath>
#include <memory>

#include "platform/modulereset.h"
#include "steel/dwqb.h"
#include "steel/quwerte.h"

namespace {

// Computes stresses at the points of the current stress point table and keeps them in one shared
// result record. The Calc functions pack the section forces into an array of eight, turn them into
// the table's axes, multiply them by the factors of the points and then look for the extremes.
// Get_Spannungen hands out that same record, so a later calculation overwrites what an earlier
// caller still refers to. The Transform functions convert forces for the caller and leave the
// record alone.
Spannungsergebnis& E() {
    static auto e = std::make_unique<Spannungsergebnis>();
    return *e;
}

// Forces as the table expects them, by the table's mode.
void Drehen(double f[8], int modus, double alpha, bool auswertung) {
    const double c = std::cos(alpha), s = std::sin(alpha);
    double& V1 = f[1];
    double& V2 = f[2];
    double& T = f[3];
    double& M1 = f[4];
    double& M2 = f[5];
    switch (modus) {
    case 1:
    case 3:
        break;
    case 2: {
        // Both components need the old values, hence the temporaries. With alpha at 90 degrees, V1
        // = 0 and V2 = 10 become V1 = 10 and V2 = 0.
        const double v1 = V1 * c + V2 * s, v2 = V2 * c - V1 * s;
        const double m1 = M1 * c + M2 * s, m2 = M2 * c - M1 * s;
        V1 = v1;
        V2 = v2;
        M1 = m1;
        M2 = m2;
        break;
    }
    case 4:
        // Applies only when stresses are evaluated; Transform_Schnittgroessen_Typ passes false and
        // gets its forces back unchanged in this mode.
        if (auswertung && std::fabs(alpha) > 0.001) {
            const DWQB_Ergebnis& e = Get_DWQB_Ergebnis();
            // A zero Iy gives a ratio of 0 instead of a division by zero. With r = 0.5 and M1 =
            // 10, k is -5.
            const double r = e.Iy != 0 ? e.Iyz / e.Iy : 0;
            const double k = -r * M1;
            const double m1 = M1 * c + k * s, m2 = k * c - M1 * s;
            const double k2 = r * V2;
            const double v1 = V2 * s + k2 * c, v2 = V2 * c - k2 * s;
            M1 = m1;
            M2 = m2;
            V1 = v1;
            V2 = v2;
        }
        break;
    case 5:
    case 6: {
        // The resultant replaces both shear forces, so 3 and 4 give V2 = 5 and V1 = 0. Their signs
        // and that of T are lost.
        V2 = std::sqrt(V1 * V1 + V2 * V2);
        V1 = 0;
        T = std::fabs(T);
        if (modus == 6) {
            const double m1 = M1 * c + M2 * s, m2 = M2 * c - M1 * s;
            M1 = m1;
            M2 = m2;
        }
        break;
    }
    default:
        // An unknown mode clears the forces, so the stresses computed from them are zero.
        for (int i = 0; i < 8; ++i) f[i] = 0;
        break;
    }
}

void Extreme(const double* w, int n, Spannungsextreme& x) {
    x = Spannungsextreme{};
    if (n <= 0) return;
    x.min = x.max = w[0];
    for (int i = 1; i < n; ++i) {
        // The strict comparisons keep the first of several equal points.
        if (w[i] < x.min) {
            x.min = w[i];
            x.punktMin = i;
        } else if (w[i] > x.max) {
            x.max = w[i];
            x.punktMax = i;
        }
    }
    // Compares magnitudes: with extremes of -120 and 80, betrag is 120 at the point of the
    // minimum. On a tie the maximum wins.
    if (std::fabs(x.min) > std::fabs(x.max)) {
        x.betrag = std::fabs(x.min);
        x.punktBetrag = x.punktMin;
    } else {
        x.betrag = std::fabs(x.max);
        x.punktBetrag = x.punktMax;
    }
}

int Auswerten(double f[8], bool mitTw) {
    const Spannungspunkttabelle& tb = Get_Spannungspunkttabelle();
    Drehen(f, tb.modus, tb.alpha, true);
    Spannungsergebnis& e = E();
    // Limits the count to the room in the result arrays. Entries from e.punkte on are not cleared
    // and may stem from an earlier calculation.
    const int n = std::min(tb.punkte, Spannungspunkte_Max);
    e.punkte = n;
    for (int i = 0; i < n; ++i) {
        const auto& p = tb.punkt[i];
        e.sigma[i] = f[0] * p.invA + f[4] * p.kM1 + f[5] * p.kM2 + f[7] * p.kW;
        e.tau[i] = f[1] * p.kV1 + f[2] * p.kV2 + f[3] * p.kT + (mitTw ? f[6] * p.kTw : 0.0);
        // Equivalent stress after von Mises: sigma 100 and tau 50 give about 132.3.
        e.sigmaV[i] = std::sqrt(e.sigma[i] * e.sigma[i] + 3 * e.tau[i] * e.tau[i]);
    }
    Extreme(e.sigma, n, e.s);
    Extreme(e.tau, n, e.t);
    Extreme(e.sigmaV, n, e.v);
    return 0;
}

}  // namespace

const Spannungsergebnis& Get_Spannungen() { return E(); }

int Calc_Spannungen_8(double N, double V1, double V2, double T, double M1, double M2, double Tw, double B) {
    double f[8] = {N, V1, V2, T, M1, M2, Tw, B};
    return Auswerten(f, true);
}

int Calc_Spannungen_7(double N, double V1, double V2, double T, double M1, double M2, double B) {
    double f[8] = {N, V1, V2, T, M1, M2, 0, B};
    return Auswerten(f, false);
}

int Transform_Schnittgroessen_Typ(double* N, double* V1, double* V2, double* T, double* M1, double* M2, double* Tw,
                                  double* B, double winkel, int modus) {
    double* p[8] = {N, V1, V2, T, M1, M2, Tw, B};
    double f[8];
    // A null pointer counts as a force of 0 and is skipped when the results are written back.
    for (int i = 0; i < 8; ++i) f[i] = p[i] != nullptr ? *p[i] : 0.0;
    Drehen(f, modus, winkel, false);
    for (int i = 0; i < 8; ++i)
        if (p[i] != nullptr) *p[i] = f[i];
    return 1;
}

int Transform_Schnittgroessen_A(double a, double b, double c, double winkel, double d, double e, double f, double g,
                                double* F) {
    if (F == nullptr) return 0;
    const double d1 = f - a, d2 = d - a, d3 = e - b, d4 = g - b;
    if (d1 != 0) {
        F[6] -= F[2] * d1;
        F[7] -= F[4] * d1;
    }
    double E5 = F[5];
    // The moment shift goes into a local, since the rotation needs the shifted moments. F[0] = 100
    // and d2 = 0.1 add 10.
    if (d2 != 0) E5 += F[0] * d2;
    if (d3 != 0) F[4] -= F[0] * d3;
    // Kept because the d4 step still needs the unrotated values after F[1] and F[5] have been
    // overwritten.
    const double F1alt = F[1], F5alt = E5;
    if (winkel != 0) {
        const double ca = std::cos(winkel), sa = std::sin(winkel);
        const double f1 = F[1] * ca + F[2] * sa, f2 = F[2] * ca - F[1] * sa;
        const double f4 = F[4] * ca + E5 * sa, f5 = E5 * ca - F[4] * sa;
        F[1] = f1;
        F[2] = f2;
        F[4] = f4;
        F[5] = f5;
    } else {
        F[5] = E5;
    }
    if (d4 != 0) {
        F[6] += F1alt * d4;
        F[7] -= F5alt * d4;
    }
    F[7] += c * F[0];
    return 0;
}

int Transform_Schnittgroessen_B(double a, double b, double c, double winkel, double d, double e, double f, double g,
                                double* F) {
    if (F == nullptr) return 0;
    if (winkel != 0) {
        const double ca = std::cos(winkel), sa = std::sin(winkel);
        // Turns by the opposite angle to Transform_Schnittgroessen_A, and does so first; the
        // shifts below work on the components turned back.
        const double f5 = F[5] * ca + F[4] * sa, f4 = F[4] * ca - F[5] * sa;
        const double f1 = F[1] * ca - F[2] * sa, f2 = F[2] * ca + F[1] * sa;
        F[1] = f1;
        F[2] = f2;
        F[4] = f4;
        F[5] = f5;
    }
    if (e - b != 0) F[4] += F[0] * (e - b);
    if (d - a != 0) F[5] -= F[0] * (d - a);
    F[7] -= c * F[0];
    const double dl = g - b;
    if (dl != 0) {
        F[6] -= F[1] * dl;
        F[7] += F[5] * dl;
    }
    const double dl2 = f - a;
    if (dl2 != 0) {
        F[6] += dl2 * F[2];
        F[7] += F[4] * dl2;
    }
    return 0;
}

// The result record is large; it is cleared from a fresh one on the heap.
TALP_MODULE_RESET(
    Steel, "steel/spannpkt", +[] {
        const auto leer = std::make_unique<Spannungsergebnis>();
        // Assigns the contents and keeps the object, so references from Get_Spannungen stay valid
        // after a reset.
        E() = *leer;
    })
