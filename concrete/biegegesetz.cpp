// Stress laws of concrete and steel, the closed-form and Gauss integration of the concrete
// stresses over the layers, and the layers of a centroid, a T-section and a circle.
#include "concrete/biegegesetz.h"

#include <algorithm>
#include <cmath>

#include <numbers>
#include "base/ingo.h"

// The curve starts at 0 and reaches f at eta = 1. For k = 2 the denominator is 1 and a parabola
// remains; k has to be above 1, since k = 1 gives 0 / 0 at the peak.
double BetonSargin(double f, double k, double eta) { return f * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta); }

// With n = 2 half the peak strain already gives 0.75 f. The callers keep eta within 0 to 1, so the
// base of the power does not turn negative beyond rounding.
double BetonParabel(double f, double n, double eta) { return f * (1.0 - PowSicher(1.0 - eta, n)); }

namespace {

// Only art 1 selects the rational curve; every other value takes the parabola. The sign of the
// stress comes in with f.
double Kurve(int art, double f, double n, double eta) {
    return art == 1 ? BetonSargin(f, n, eta) : BetonParabel(f, n, eta);
}

// Closed-form part of constant stress s over z1..z2.
void KonstantStreifen(double s, double b0, double db, double z1, double z2, double* N, double* M) {
    // Callers clip the limits to the layer without comparing them, so reversed limits mean that
    // the zone misses the layer. The width is b0 + db z with z from the top, and M therefore
    // refers to z = 0, not to the centroid.
    if (z2 <= z1) return;
    const double d1 = z2 - z1;
    const double d2 = z2 * z2 - z1 * z1;
    const double d3 = z2 * z2 * z2 - z1 * z1 * z1;
    *N += s * (b0 * d1 + db * d2 / 2.0);
    *M += s * (b0 * d2 / 2.0 + db * d3 / 3.0);
}

}  // namespace

double BetonSpannung(const BETONGESETZ* law, double eps) {
    // Strains are tested from tension to compression. If eps_ctu is 0, every tensile strain ends
    // here and the division by eps_ct1 is not reached.
    if (eps > law->eps_ctu) return 0.0;
    if (eps > 0.0) {
        if (eps >= law->eps_ct1) return law->fct;
        return Kurve(law->art, law->fct, law->exponent, std::fabs(eps / law->eps_ct1));
    }
    if (eps > law->eps_c1) return Kurve(law->art, -law->fc, law->exponent, std::fabs(eps / law->eps_c1));
    // The plateau has no end at eps_cu: the concrete keeps -fc however far it is compressed, so
    // limiting the strain is left to the caller.
    return -law->fc;
}

double StahlSpannung(const STAHLGESETZ* s, const BETONGESETZ* concrete, double eps) {
    // Tension and compression have separate laws. The calculation runs on absolute values and the
    // sign is put back at the end.
    const bool zug = eps > 0.0;
    const double E = zug ? s->Es : s->Es_c;
    const double fy = zug ? s->fy : s->fy_c;
    const double k = zug ? s->k : s->k_c;
    const double eu = std::fabs(zug ? s->eps_u : s->eps_uc);
    const double vorzeichen = eps < 0.0 ? -1.0 : 1.0;
    const double a = std::fabs(eps);
    double sigma = E * a;
    // Rounding keeps a stress that exceeds fy only by numerical noise on the elastic line. Beyond
    // yield, fy = 434783, Es = 2e8, k = 1.05, eps_u = 0.025 and a strain of 0.01547 give 434783 +
    // 0.0133 x 21739 / 0.02283, about 447400. Strains above eps_u continue on the same line.
    if (RundeDezimal(std::fabs(sigma) - fy, 2) > 0.0) {
        const double ey = fy / E;
        if (eu == ey) {
            // Yield and limit strain coincide, so the slope would divide by zero. A flat law still
            // has the stress fy; otherwise 1e100 marks a stress that cannot be used.
            sigma = (k * fy == fy) ? fy : 1e100;
        } else {
            sigma = fy + (a - ey) * (k * fy - fy) / (eu - ey);
        }
    }
    sigma *= vorzeichen;
    // A bar takes the place of concrete that the layers count in full, so the stress of that
    // concrete is taken off: -400000 with concrete at -14167 leaves -385833.
    if (concrete != nullptr && s->abzug != 0) sigma -= BetonSpannung(concrete, eps);
    return sigma;
}

void BetonGaussStreifen(int art, double* N, double* M, double b0, double db, double z1, double z2, double eps0,
                        double kappa, double f, double eps_ref, double exponent) {
    static const double t3[3] = {0.11270166537926, 0.5, 0.88729833462074};
    static const double w3[3] = {5.0 / 18.0, 4.0 / 9.0, 5.0 / 18.0};
    static const double t5[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415, 0.9530899229693319};
    static const double w5[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                 0.1184634425280945};
    // Three points are exact up to degree 5, which covers exponent 2 with a linear width and the
    // lever arm z, together degree 4. The rational curve, higher exponents and strongly varying
    // widths take five.
    const bool fuenf = art == 1 || exponent > 2.5 || std::fabs(db) > 0.1 * b0;
    const int n = fuenf ? 5 : 3;
    const double* t = fuenf ? t5 : t3;
    const double* w = fuenf ? w5 : w3;
    const int kurve = art == 1 ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        const double z = z1 + (z2 - z1) * t[i];
        const double eta = std::fabs((eps0 + kappa * z) / eps_ref);
        // The stress has the sign opposite to f: compression strips pass fc, tension strips pass
        // -fct.
        const double sigma = Kurve(kurve, -f, exponent, eta);
        const double dF = w[i] * (z2 - z1) * sigma * (b0 + db * z);
        *N += dF;
        *M += z * dF;
    }
}

void BetonSchnittkraefte(const BETONGESETZ* law, int nSchichten, const double* zo, const double* zu, const double* db,
                         const double* b0, double eps_a, double eps_b, double z_a, double z_b, double* N, double* M) {
    *N = 0.0;
    *M = 0.0;
    if (z_b <= 0.0) return;
    // The strains are scaled to per mille, and the reference strains below with them, since only
    // their ratios enter the curve.
    const double ea = 1000.0 * eps_a;
    const double kappa = (1000.0 * eps_b - ea) / (z_b - z_a);
    const double ec1 = 1000.0 * law->eps_c1;
    const double ectu = 1000.0 * law->eps_ctu;
    const double ect1 = 1000.0 * law->eps_ct1;
    // Uniform strain has no zero line and 1 / kappa would fail, so each whole layer gets one
    // stress.
    if (kappa == 0.0) {
        const double s = BetonSpannung(law, eps_a);
        for (int i = 0; i < nSchichten; ++i) KonstantStreifen(s, b0[i], db[i], zo[i], zu[i], N, M);
        return;
    }
    // Depths at which the strain passes zero and the limits of the law; they cut each layer into
    // strips. With -3.5 per mille at the top and 15.47 at z = 0.16, kappa is 118.6, the plateau
    // ends at 0.0127 and compression at 0.0295.
    const double r = 1.0 / kappa;
    const double z0 = z_a - r * ea;
    const double zc1 = z_a + r * (ec1 - ea);
    const double zct1 = z_a + r * (ect1 - ea);
    const double zctu = z_a + r * (ectu - ea);
    const double eps0 = -z0 * kappa;
    const bool zugBeton = ectu > 1e-5;
    for (int i = 0; i < nSchichten; ++i) {
        const double o = zo[i];
        const double u = zu[i];
        // The sign of kappa decides the order of these depths, so the clipping is written once for
        // each direction. The Gauss strips need the comparison of their limits, because reversed
        // ones would be integrated with the wrong sign.
        if (kappa > 0.0) {
            // compression above z0, plateau above zc1
            KonstantStreifen(-law->fc, b0[i], db[i], o, std::min(u, zc1), N, M);
            const double p1 = std::max(o, zc1), p2 = std::min(u, z0);
            if (p2 > p1)
                BetonGaussStreifen(law->art, N, M, b0[i], db[i], p1, p2, eps0, kappa, law->fc, ec1, law->exponent);
            if (zugBeton) {
                const double t1 = std::max(o, z0), t2 = std::min(u, zct1);
                if (t2 > t1)
                    BetonGaussStreifen(law->art, N, M, b0[i], db[i], t1, t2, eps0, kappa, -law->fct, ect1,
                                       law->exponent);
                KonstantStreifen(law->fct, b0[i], db[i], std::max(o, zct1), std::min(u, zctu), N, M);
            }
        } else {
            // compression below z0, plateau below zc1
            KonstantStreifen(-law->fc, b0[i], db[i], std::max(o, zc1), u, N, M);
            const double p1 = std::max(o, z0), p2 = std::min(u, zc1);
            if (p2 > p1)
                BetonGaussStreifen(law->art, N, M, b0[i], db[i], p1, p2, eps0, kappa, law->fc, ec1, law->exponent);
            if (zugBeton) {
                const double t1 = std::max(o, zct1), t2 = std::min(u, z0);
                if (t2 > t1)
                    BetonGaussStreifen(law->art, N, M, b0[i], db[i], t1, t2, eps0, kappa, -law->fct, ect1,
                                       law->exponent);
                KonstantStreifen(law->fct, b0[i], db[i], std::max(o, zctu), std::min(u, zct1), N, M);
            }
        }
    }
}

double LagenSchwerpunkt(const BIEGEQUERSCHNITT* q) {
    double sa = 0.0, sz = 0.0;
    for (int i = 0; i < q->nSchichten; ++i) {
        const double t = q->zu[i] - q->zo[i];
        const double A = t * (q->bo[i] + q->bu[i]) / 2.0;
        // A layer without width is skipped, as its centroid would be 0 / 0. For a triangle with bo
        // = 0 the formula gives two thirds of the thickness.
        if (q->bo[i] + q->bu[i] == 0.0) continue;
        const double zsi = q->zo[i] + t / 3.0 * (q->bo[i] + 2.0 * q->bu[i]) / (q->bo[i] + q->bu[i]);
        sa += A;
        sz += A * zsi;
    }
    if (q->nSchichten <= 0 || sa <= 0.0) return 0.0;
    return sz / sa;
}

void InitPlattenbalkenLagen(BIEGEQUERSCHNITT* q, double h, double hf, double bf, double bw) {
    q->nSchichten = 2;
    q->h = h;
    q->zo[0] = 0.0;
    q->zu[0] = hf;
    q->zo[1] = hf;
    q->zu[1] = h;
    // The flange is the upper layer. With hf = 0.2, bf = 1.0, h = 0.6 and bw = 0.3 the areas are
    // 0.2 and 0.12 and the centroid lies at 0.068 / 0.32 = 0.2125.
    const double b[2] = {bf, bw};
    for (int i = 0; i < 2; ++i) {
        q->bo[i] = q->bu[i] = q->b0[i] = b[i];
        q->db[i] = 0.0;
    }
    const double A1 = hf * bf, A2 = (h - hf) * bw;
    q->zs = (A1 + A2 > 0.0) ? (A1 * hf / 2.0 + A2 * (hf + (h - hf) / 2.0)) / (A1 + A2) : 0.0;
}

int InitKreisLagen(BIEGEQUERSCHNITT* q, double ra, double ri) {
    const double pi = std::numbers::pi;
    const double theta = 2.0 * pi / 128.0;
    // The layers form a polygon of 128 sides with the area 64 R^2 sin(theta). Enlarging the radius
    // by c makes this exactly pi ra^2; the edge moves out by R - ra, kept as Kreisversatz.
    const double c = std::sqrt(theta / std::sin(theta));
    const double R = c * ra;
    const double Ri = c * ri;
    q->nSchichten = 64;
    q->Kreisversatz = R - ra;
    q->h = 2.0 * R;
    q->zs = R;
    double z[65], w[65];
    for (int k = 0; k <= 64; ++k) {
        // Equal angles make the layers thin near the top and bottom, where the width changes
        // fastest. For a hollow section the chord of the hole is taken off at the depths it
        // crosses.
        z[k] = R * (1.0 - std::cos(k * theta));
        w[k] = 2.0 * R * std::cos(k * theta - pi / 2.0);
        if (Ri > 0.0 && R - Ri < z[k] && z[k] < R + Ri)
            w[k] -= 2.0 * Ri * std::sin(std::acos(std::fabs(R - z[k]) / Ri));
    }
    for (int i = 0; i < 64; ++i) {
        q->zo[i] = z[i];
        q->zu[i] = z[i + 1];
        q->bo[i] = w[i];
        q->bu[i] = w[i + 1];
        if (q->zu[i] != q->zo[i]) {
            q->db[i] = (q->bu[i] - q->bo[i]) / (q->zu[i] - q->zo[i]);
            // b0 is the width extended to z = 0, not the width at the top of the layer, because
            // the integration uses b0 + db z with the depth in the whole section.
            q->b0[i] = q->bo[i] - q->db[i] * q->zo[i];
        } else {
            q->db[i] = 0.0;
            // A layer of no thickness has no slope; if its two widths differ as well, 1e100 marks
            // the width as undefined.
            q->b0[i] = (q->bo[i] == q->bu[i]) ? q->bo[i] : 1e100;
        }
    }
    return 1;
}
