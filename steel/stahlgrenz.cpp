// Width-to-thickness limits of plate parts: EN 1993-1-1 Table 5.2 with the buckling factors of
// EN 1993-1-5 Tables 4.1 and 4.2, and DIN 18800-1 Tables 12, 13 (elastic), 15 (elastic-plastic)
// and 18 (plastic).
#include <algorithm>
#include <cmath>

#include "steel/quwerte.h"
#include "steel/spannpkt.h"
#include "steel/stahlplast.h"

namespace {

constexpr double kKeineGrenze = 1e6;  // a plate part without compression does not buckle

// Buckling factor of a plate part held on both edges (EN 1993-1-5 Table 4.1), psi = sigma2 / sigma1
// with sigma1 the larger compression.
double KsigmaBeidseitig(double psi) {
    if (psi >= 1.0) return 4.0;
    if (psi > 0.0) return 8.2 / (1.05 + psi);
    if (psi == 0.0) return 7.81;
    if (psi > -1.0) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (psi == -1.0) return 23.9;
    const double p = std::max(psi, -3.0);
    return 5.98 * (1 - p) * (1 - p);
}

// Buckling factor of an outstand (EN 1993-1-5 Table 4.2). freiGedrueckt: the larger compression
// is at the free edge.
double KsigmaEinseitig(double psi, bool freiGedrueckt) {
    if (psi >= 1.0) return 0.43;
    if (freiGedrueckt) {
        const double p = std::max(psi, -3.0);
        return 0.57 - 0.21 * p + 0.07 * p * p;
    }
    if (psi > 0.0) return 0.578 / (psi + 0.34);
    if (psi == 0.0) return 1.70;
    if (psi > -1.0) return 1.7 - 5 * psi + 17.1 * psi * psi;
    return 23.8;
}

}  // namespace

int Calc_Grenzwerte_Blech(const Grenzwert_Blech* blech, Grenzwert_Ergebnis* ergebnis) {
    if (ergebnis != nullptr) *ergebnis = Grenzwert_Ergebnis{};
    if (blech == nullptr || ergebnis == nullptr || !(blech->fyk > 0)) return 1;
    Grenzwert_Ergebnis& r = *ergebnis;
    const bool en = (blech->normmodus & 0xffff) == 1;
    const bool beidseitig = blech->lagerung == Lagerung_Beidseitig;
    const double fy = blech->fyk * 10.0;  // N/mm²
    r.epsilon = en ? std::sqrt(235.0 / fy) : std::sqrt(240.0 / fy);

    // Stress ratio against the more compressed edge; without any stress the part counts as
    // compressed throughout.
    const double s1 = blech->sigma1, s2 = blech->sigma2;
    const double druck = std::min(s1, s2), andere = s1 <= s2 ? s2 : s1;
    if (druck >= 0.0 && (s1 != 0.0 || s2 != 0.0)) {
        r.psi = 1.0;
        r.alpha = 0.0;
        r.ksigma = beidseitig ? 4.0 : 0.43;
        for (double& g : r.grenz) g = kKeineGrenze;
        return 0;
    }
    r.psi = druck < 0.0 ? andere / druck : 1.0;
    r.alpha = r.psi >= 0.0 ? 1.0 : 1.0 / (1.0 - r.psi);
    const double psi = r.psi, a = r.alpha, e = r.epsilon;
    // The free edge of an outstand: the first edge for kind 0, the second for kind 1.
    const double sFrei = blech->lagerung == Lagerung_Frei1 ? s2 : s1;
    const bool freiGedrueckt = sFrei <= (blech->lagerung == Lagerung_Frei1 ? s1 : s2);
    r.ksigma = beidseitig ? KsigmaBeidseitig(psi) : KsigmaEinseitig(psi, freiGedrueckt);

    if (en) {
        if (beidseitig) {
            r.grenz[Grenz_Elastisch] = psi > -1.0 ? 42 * e / (0.67 + 0.33 * psi) : 62 * e * (1 - psi) * std::sqrt(-psi);
            r.grenz[Grenz_ElastischPlastisch] = a > 0.5 ? 456 * e / (13 * a - 1) : 41.5 * e / a;
            r.grenz[Grenz_Plastisch] = a > 0.5 ? 396 * e / (13 * a - 1) : 36 * e / a;
        } else {
            // Uniform compression has its own value in the table (14, where 21 sqrt(0.43) gives 13.8).
            r.grenz[Grenz_Elastisch] = psi >= 1.0 ? 14 * e : 21 * e * std::sqrt(r.ksigma);
            const double f = freiGedrueckt ? a : a * std::sqrt(a);
            r.grenz[Grenz_ElastischPlastisch] = 10 * e / f;
            r.grenz[Grenz_Plastisch] = 9 * e / f;
        }
        return 0;
    }
    // DIN 18800-1: elastic with sigma1 gamma M at the characteristic yield strength.
    r.grenz[Grenz_Elastisch] = 305.0 * std::sqrt(r.ksigma / fy);
    if (beidseitig) {
        const double aa = std::max(a, 0.5);
        r.grenz[Grenz_ElastischPlastisch] = 37 * e / aa;
        r.grenz[Grenz_Plastisch] = 32 * e / aa;
    } else {
        const double f = freiGedrueckt ? a : a * std::sqrt(a);
        r.grenz[Grenz_ElastischPlastisch] = 11 * e / f;
        r.grenz[Grenz_Plastisch] = 9 * e / f;
    }
    return 0;
}

int Calc_Grenzwerte_bt(const Grenzwert_Blech* blech, double* grenz) {
    Grenzwert_Ergebnis r;
    const int rc = Calc_Grenzwerte_Blech(blech, &r);
    if (grenz != nullptr) std::copy(r.grenz, r.grenz + 3, grenz);
    return grenz == nullptr ? 1 : rc;
}

int Calc_Grenzwerte_Profil(uint32_t normmodus, int verfahren, double fy, double* max_oo, double* max_o) {
    if (max_oo != nullptr) *max_oo = 0.0;
    if (max_o != nullptr) *max_o = 0.0;
    if (Get_Querschnittsmodus() == 0) return 1;
    const int v = std::clamp(verfahren, Grenz_Elastisch, Grenz_Plastisch);
    const Spannungspunkttabelle& tb = Get_Spannungspunkttabelle();
    const Spannungsergebnis& sp = Get_Spannungen();
    auto spannung = [&](int punkt) { return punkt >= 0 && punkt < sp.punkte ? sp.sigma[punkt] : 0.0; };
    double oo = 0.0, o = 0.0;
    for (int k = 0; k < tb.linien && k < Linienmodell_Max; ++k) {
        const int art = tb.LinienArt[k];
        if (art < 0 || art > 2) continue;
        Grenzwert_Blech b;
        b.normmodus = normmodus;
        b.lagerung = art;
        b.sigma1 = spannung(tb.bereich[k][0]);
        b.sigma2 = spannung(tb.bereich[k][1]);
        b.fyk = fy;
        double g[3] = {};
        if (Calc_Grenzwerte_bt(&b, g) != 0 || !(g[v] > 0)) continue;
        const double ratio = std::max(1.0, tb.LinienCT[k]) / g[v];
        (art == Lagerung_Beidseitig ? oo : o) = std::max(art == Lagerung_Beidseitig ? oo : o, ratio);
    }
    if (max_oo != nullptr) *max_oo = oo;
    if (max_o != nullptr) *max_o = o;
    return 0;
}
