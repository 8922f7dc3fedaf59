// The coefficients of the bearing-capacity formula of DIN 4017: bearing-capacity, shape,
// load-inclination and base-inclination factors, and the failure body in a layered profile.
#include "boden/grundbruchbeiwerte.h"

#include <algorithm>
#include <cmath>

#include <numbers>
#include "base/ingo.h"
#include "boden/boden.h"

namespace {

// Computes bearing-capacity factors from a table or from closed formulas, and finds the depth of a
// failure body through soil layers. Angles cross the interface in degrees; kGrad turns them into
// radians where a tangent, sine or cosine is taken. The load-inclination functions write through
// pointers and return 0 on success, so callers must test the code before using the factors. The
// layer search repeats two steps, depth from angle and mean angle over that depth, until the two
// agree, and it may thicken the caller's last layer on the way.
constexpr double kGrad = std::numbers::pi / 180.0;

}  // namespace

// Column 0 is the angle in degrees and serves as the lookup key, so rows must stay in ascending
// order.
const double GrundbruchBeiwertTabelle[GRUNDBRUCH_TABELLE_ZEILEN][4] = {
    {0.0, 5.0, 1.0, 0.0},     {5.0, 6.5, 1.5, 0.0},     {10.0, 8.5, 2.5, 0.5},    {15.0, 11.0, 4.0, 1.0},
    {20.0, 15.0, 6.5, 2.0},   {22.5, 17.5, 8.0, 3.0},   {25.0, 20.5, 10.5, 4.5},  {27.5, 25.0, 14.0, 7.0},
    {30.0, 30.0, 18.0, 10.0}, {32.5, 37.0, 25.0, 15.0}, {35.0, 46.0, 33.0, 23.0}, {37.5, 58.0, 46.0, 34.0},
    {40.0, 75.0, 64.0, 53.0}, {42.5, 99.0, 92.0, 83.0},
};

double GrundbruchBeiwert(double phi, int spalte) {
    return TabInterpolSpalten(&GrundbruchBeiwertTabelle[0][0], GRUNDBRUCH_TABELLE_ZEILEN, 4, phi, 0, spalte, 1);
}

double GrundbruchBeiwert2006(double phi, int spalte) {
    // At zero angle the last formula would be 0/0, so the limits pi + 2, 1 and 0 are returned
    // directly. The negated test also catches negative angles and NaN.
    if (!(phi > 0.00001)) return spalte == GRUNDBRUCH_NC ? std::numbers::pi + 2.0 : spalte == GRUNDBRUCH_ND ? 1.0 : 0.0;
    const double t = std::tan(phi * kGrad);
    const double k = std::tan((45.0 + phi / 2.0) * kGrad);
    // For phi = 30, t = 0.577 and k * k = 3, so Nd = 18.4; the other two become 10.05 and 30.1.
    const double Nd = k * k * std::exp(std::numbers::pi * t);
    if (spalte == GRUNDBRUCH_ND) return Nd;
    if (spalte == GRUNDBRUCH_NB) return (Nd - 1.0) * t;
    return (Nd - 1.0) / t;
}

// Blends two exponents by the load direction: omega = 0 yields ma, 90 yields mb. The presets 1 and
// 2 are the limits for an endless a / b. For a = 10 and b = 5, ma = 1.33 and mb = 1.67; the two
// sum to 3.
double GrundbruchNeigungsexponent(double a, double b, double omega) {
    double ma = 1.0, mb = 2.0;
    if (std::fabs(a) >= 0.00001 && b > 0.0) {
        const double q = a / b;
        ma = (2.0 + q) / (1.0 + q);
        mb = (2.0 + 1.0 / q) / (1.0 + 1.0 / q);
    }
    const double c = std::cos(omega * kGrad), s = std::sin(omega * kGrad);
    return ma * c * c + mb * s * s;
}

int GrundbruchLastneigung2006(double* iD, double* iB, double* iC, double phi, double c, double H, double V, double A,
                              double m) {
    *iD = *iB = *iC = 0.0;
    if (std::fabs(phi) < 0.00001 && c > 0.00001) {
        *iD = 1.0;
        // Without an area the huge ratio forces return code 2, with *iD already set to 1. With H =
        // 36 and A * c = 100, h = 0.36 and *iC = 0.9.
        const double h = (A > 0.0) ? H / (A * c) : 1e100;
        if (h > 1.0) return 2;
        *iC = 0.5 + 0.5 * std::sqrt(1.0 - h);
        return 0;
    }
    if (phi <= 0.00001) return 1;
    double g;
    if (c > 0.00001)
        g = V + A * c / std::tan(phi * kGrad);
    else if (std::fabs(c) < 0.00001)
        g = V;
    else
        return 1;
    // Nothing carries the horizontal load without a vertical one.
    if (!(g > 0.0)) return 1;
    const double basis = 1.0 - H / g;
    // A base of zero or less must stop here, since pow with a fractional exponent would give NaN
    // for a negative one.
    if (!(basis > 0.0)) return GRUNDBRUCH_ZU_GENEIGT;
    *iD = std::pow(basis, m);
    *iB = std::pow(basis, m + 1.0);
    if (c > 0.00001) {
        const double Nd = GrundbruchBeiwert2006(phi, GRUNDBRUCH_ND);
        *iC = (*iD * Nd - 1.0) / (Nd - 1.0);
    }
    return 0;
}

void _GrundbruchFormbeiwerte(double* nuC, double* nuD, double* nuB, double a, double b, double phi, double Nd) {
    // A length a of zero stands for a strip, which gets no shape correction and would otherwise
    // divide by zero.
    if (std::fabs(a) < 0.00001) {
        *nuC = *nuD = *nuB = 1.0;
        return;
    }
    const double r = b / a;
    *nuD = 1.0 + r * std::sin(phi * kGrad);
    *nuB = 1.0 - 0.3 * r;
    // The quotient needs Nd away from 1; at zero friction the linear form replaces it, giving 1.2
    // for a square.
    if (std::fabs(phi) >= 0.00001 && std::fabs(Nd - 1.0) > 1e-12)
        *nuC = (*nuD * Nd - 1.0) / (Nd - 1.0);
    else
        *nuC = 1.0 + 0.2 * r;
}

int _GrundbruchLastneigung(double* iD, double* iB, double* iC, double phi, double c, double H, double V, double A) {
    *iD = *iB = *iC = 0.0;
    if (std::fabs(phi) < 0.00001 && c > 0.00001) {
        *iD = 1.0;
        const double h = (A > 0.0) ? H / (A * c) : 1e100;
        if (h > 1.0) return 2;
        *iC = (1.0 + std::sqrt(1.0 - h)) / 2.0;
        return 0;
    }
    if (phi <= 0.00001) return 1;
    if (c > 0.00001) {
        const double g = V + A * c / std::tan(phi * kGrad);
        if (!(g > 0.0)) return 1;
        // Beyond H = g the cube turns negative: the load is too inclined to be carried.
        if (!(1.0 - H / g > 0.0)) return GRUNDBRUCH_ZU_GENEIGT;
        *iD = std::pow(1.0 - 0.7 * H / g, 3);
        *iB = std::pow(1.0 - H / g, 3);
        // Close to zero friction Nd approaches 1 and the quotient below grows strongly negative,
        // hence the floor at 0. With *iD = 0.636 and Nd = 18, *iC = 0.615.
        const double Nd = GrundbruchBeiwert(phi, GRUNDBRUCH_ND);
        *iC = std::max(*iD + (1.0 - *iD) / (1.0 - Nd), 0.0);
        return 0;
    }
    if (std::fabs(c) < 0.00001) {
        // Without a vertical load there is nothing to carry the horizontal one.
        if (!(V > 0.0)) return 1;
        if (!(1.0 - H / V > 0.0)) return GRUNDBRUCH_ZU_GENEIGT;
        *iD = std::pow(1.0 - 0.7 * H / V, 3);
        *iB = std::pow(1.0 - H / V, 3);
        return 0;
    }
    return 1;
}

int GrundbruchLastneigungParallel(double* iD, double* iB, double* iC, double phi, double c, double H, double V,
                                  double A, double q) {
    double dQ = 0.0, bQ = 0.0, cQ = 0.0;
    // This call also guards the divisions below: once it succeeds, the denominators are positive
    // and the root's argument is not negative. Every failure code becomes 1, and the caller's
    // outputs stay untouched.
    if (_GrundbruchLastneigung(&dQ, &bQ, &cQ, phi, c, H, V, A) >= 1) return 1;
    double dP = 0.0, bP = 0.0, cP = 0.0;
    if (std::fabs(phi) < 0.00001 && c > 0.00001) {
        dP = 1.0;
        bP = 0.0;
        cP = (1.0 + std::sqrt(1.0 - H / (A * c))) / 2.0;
    } else if (phi > 0.00001 && c > 0.00001) {
        dP = bP = 1.0 - H / (V + A * c / std::tan(phi * kGrad));
        const double Nd = GrundbruchBeiwert(phi, GRUNDBRUCH_ND);
        cP = dP + (1.0 - dP) / (1.0 - Nd);
    } else if (phi > 0.00001 && std::fabs(c) < 0.00001) {
        dP = bP = 1.0 - H / V;
        cP = 0.0;
    } else {
        return 1;
    }
    // Ratios up to 1 give the first set, from 2 on the second, with linear blending between. For
    // dQ = 0.636, dP = 0.8 and q = 1.5, *iD = 0.718.
    q = std::max(1.0, q);
    if (q >= 2.0) {
        *iD = dP;
        *iB = bP;
        *iC = cP;
    } else {
        *iD = dQ + (q - 1.0) * (dP - dQ);
        *iB = bQ + (q - 1.0) * (bP - bQ);
        *iC = cQ + (q - 1.0) * (cP - cQ);
    }
    return 0;
}

// Only phiM is converted to radians; beta enters in degrees. For beta = 10 and phiM = 30 the
// factor is 0.771.
double GrundbruchSohlneigung(double beta, double phiM) { return std::exp(-0.045 * beta * std::tan(phiM * kGrad)); }

namespace {

// Depth of the failure body below the base for a friction angle phi (radians).
double gleitschollenTiefe(double phi, double b, double H, double u) {
    if (std::fabs(H) < 0.00001) {
        const double th = std::numbers::pi / 4.0 + phi / 2.0;
        return b * std::sin(th) * std::exp(th * std::tan(phi));
    }
    const double T = std::tan(std::numbers::pi / 4.0 - phi / 2.0);
    const double D = (1.0 - T * T) * u;
    const double Q = D * D - T * T;
    // As u grows for phi above zero, om tends to 90 degrees and th to 45 + phi / 2, which meets
    // the branch for vertical load.
    const double om = (Q > 0.0) ? std::atan(D + std::sqrt(Q)) : std::atan(D - std::sqrt(std::fabs(Q)));
    const double th = om - (std::numbers::pi / 4.0 - phi / 2.0);
    // A strongly inclined load can make th negative; the depth then ends at 0.
    return std::max(b * std::sin(th) * std::exp(th * std::tan(phi)), 0.0);
}

}  // namespace

double GrundbruchGleitscholleProfil(double* phiM, double b, double H, double V, double t, std::vector<double>* dicken,
                                    const std::vector<double>& phiW, bool* kleinster) {
    *phiM = 0.0;
    if (kleinster) *kleinster = false;
    const int n = static_cast<int>(dicken->size());
    if (n == 0 || static_cast<int>(phiW.size()) < n) return 0.0;
    double dTot = 0.0;
    for (double d : *dicken) dTot += d;
    const double u = (std::fabs(H) > 0.0) ? V / (2.0 * std::fabs(H)) : 1e100;
    // The averaging works on radians.
    std::vector<double> phiR(phiW.begin(), phiW.begin() + n);
    for (double& p : phiR) p *= kGrad;
    // Lengthens the last layer to end 1 below the failure body: t = 2, ds = 5 and dTot = 6 add 2.
    // The growth stays in the caller's vector and is not taken back if a later depth is smaller.
    auto reichen = [&](double ds) {
        if (t + ds > dTot) {
            const double mehr = (t + ds - dTot) + 1.0;
            dicken->back() += mehr;
            dTot += mehr;
        }
    };
    // The mean holds only where no layer within the failure depth differs from it by more than
    // 5 degrees; otherwise the smallest friction angle of those layers is taken, with the depth of
    // the failure body that belongs to it.
    auto gemittelt = [&](double phiMittel, double ds) {
        double kleinsterPhi = 1e100, abweichung = 0.0, z = 0.0;
        for (int i = 0; i < n; ++i) {
            const double oben = z, unten = z + (*dicken)[static_cast<std::size_t>(i)];
            z = unten;
            // Layers that merely touch the base level or the lower end of the failure body do not
            // count.
            if (unten <= t + 1e-9 || oben >= t + ds - 1e-9) continue;
            kleinsterPhi = std::min(kleinsterPhi, phiR[static_cast<std::size_t>(i)]);
            abweichung = std::max(abweichung, std::fabs(phiR[static_cast<std::size_t>(i)] - phiMittel));
        }
        // The first test covers a depth that meets no layer. Rounding to two decimals lets a
        // deviation of 5.004 degrees still pass as 5.
        if (kleinsterPhi > 1e99 || RundeDezimal(abweichung / kGrad - 5.0, 2) <= 0.0) {
            *phiM = phiMittel / kGrad;
            return ds;
        }
        if (kleinster) *kleinster = true;
        *phiM = kleinsterPhi / kGrad;
        const double dsK = gleitschollenTiefe(kleinsterPhi, b, H, u);
        reichen(dsK);
        return dsK;
    };
    double phi = phiR[0];
    double x = phi;
    double phiMin = 1e100, dMin = 0.0;
    for (int i = 0;; ++i) {
        // Averaging with the previous angle damps jumps between layers. After round 100, x is
        // itself halved, so phi moves only a quarter of the way to the new mean.
        phi = (phi + x) / 2.0;
        const double ds = gleitschollenTiefe(phi, b, H, u);
        reichen(ds);
        const double phiNeu = BPSchichtMittel_cal(ds, t, n, dicken->data(), phiR.data());
        if (phiNeu < phiMin) {
            phiMin = phiNeu;
            dMin = ds;
        }
        // A mean of zero cannot settle relatively; it is the answer itself.
        if (phiNeu == 0.0 || std::fabs((phiNeu - phi) / phiNeu) <= 0.01) return gemittelt(phiNeu, ds);
        // If nothing settles, the smallest mean seen is used with the depth that produced it.
        if (i == 200) return gemittelt(phiMin, dMin);
        x = (i <= 100) ? phiNeu : (phiNeu + phi) / 2.0;
    }
}
