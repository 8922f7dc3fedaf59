// The fillet welds between column and base plate for I, hollow, tube and line-model sections, their
// thickness limits, and the values of a tensioned anchor.
#include "stuetzenfuss/schweissnaht.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Forces and moments smaller than this in magnitude count as zero when the I-section decides which
// welds it needs; richtung applies the same bound to its denominator.
constexpr double kNull = 1e-5;
// Stands for "no upper limit" when the recommendation is off, so that NahtDickeUeber is false for
// the thicknesses reached here.
constexpr double kUnbegrenzt = 1e100;
// The I-section counts its flange and web checks together against this number; the tube and the
// line model allow as many thickness increases, hence one check more.
constexpr int kMaxIterationen = 100;
// The surrounding weld of a hollow section has no iteration limit of its own; this bound only
// stops a loop that could never end.
constexpr int kMaxSchritteHohl = 100000;

bool ungleichNull(double v) { return std::fabs(v) >= kNull; }

// Marks of the I-section: -2 flange, -3 web, -4 both.
int markiere(int marke, int neu) {
    // A flange mark meeting a web mark becomes -4, and -4 stays whatever is added later.
    if (marke == 0) return neu;
    if (marke != neu && (marke == -2 || marke == -3)) return -4;
    return marke;
}

}  // namespace

double NahtNormalkraft(double N, double anteil) {
    if (N >= 0.0) return N;
    const double geteilt = N * anteil;
    return geteilt > N ? geteilt : N;
}

// The root is taken in millimetres, hence the factors 10 and 0.1 around lengths in cm: a 3.0 cm
// plate on a thinner wall gives sqrt(30) - 0.5 = 4.977 mm = 0.4977 cm.
double NahtDicke519(double tp, double tWand) { return (std::sqrt(10.0 * std::max(tp, tWand)) - 0.5) * 0.1; }

double NahtDickeMin(int empfehlung, double tp, double tWand) {
    if (!empfehlung) return 0.2;
    // (the tolerance keeps a minimum that is a whole millimetre from the float digits on it)
    return std::max(0.2, std::ceil(10.0 * NahtDicke519(tp, tWand) - 1e-6) * 0.1);
}

// The thinner part governs here, while the minimum follows the thicker one. Thick plates on thin
// walls can therefore have a minimum above the maximum: tp = 3.0 and tWand = 0.69 give 0.5 against
// 0.483.
double NahtDickeMax(int empfehlung, double tp, double tWand) {
    return empfehlung ? 0.7 * std::min(tp, tWand) : kUnbegrenzt;
}

// The tolerance keeps a thickness that equals its limit except for float digits from being
// reported as above it.
bool NahtDickeUeber(double a, double amax) { return a > amax + 1e-7; }

double NahtDickeStart(int empfehlung, double tp, double tWand, double amax, int* verzicht) {
    if (verzicht) *verzicht = 0;
    const double a = NahtDickeMin(empfehlung, tp, tWand);
    if (!empfehlung || !NahtDickeUeber(a, amax)) return a;
    // Anmerkung 1 of element (519): depending on the welding conditions the minimum may be waived,
    // but parts of 30 mm or more should have a >= 5 mm.
    if (verzicht) *verzicht = 1;
    // The 0.5 may itself lie above amax, as with tp = 3.0 and tWand = 0.69; the callers then mark
    // the weld even if it never had to grow.
    return std::max(tp, tWand) >= 3.0 - 1e-7 ? 0.5 : 0.2;
}

namespace {

// The next thickness of the steps of 1 mm, held on whole tenths of a centimetre.
double naechsteDicke(double a) { return (std::round(a * 10.0) + 1.0) / 10.0; }

}  // namespace

// Checks flange and web welds in turn and thickens the failing one by 1 mm until both pass.
// Returns 0, a mark of markiere for welds above their limit, or 1 if the checks run out.
int Schweissnaht_IProfil(const NAHT_EINGABE& e, int empfehlung, double N, double anteil, double Vf, double Vw,
                         double Ms, double Mw, NAHT_ERGEBNIS* erg) {
    NAHT_ERGEBNIS r;
    const double Nw = NahtNormalkraft(N, anteil);
    // The normal force loads both welds, the moments and Vf only the flanges, Vw only the web. A
    // weld without load keeps thickness 0 and counts as finished, which also avoids dividing by
    // its zero area.
    const bool flansch = ungleichNull(Nw) || ungleichNull(Ms) || ungleichNull(Mw) || ungleichNull(Vf);
    const bool steg = ungleichNull(Vw) || ungleichNull(Nw);
    r.aFmax = NahtDickeMax(empfehlung, e.tp, e.t);
    r.aWmax = NahtDickeMax(empfehlung, e.tp, e.s);
    if (empfehlung) {
        // The reported minimum is the unrounded value, so it can be slightly below the start
        // thickness: 0.4977 against 0.5.
        r.aFmin = flansch ? NahtDicke519(e.tp, e.t) : 0.0;
        r.aWmin = steg ? NahtDicke519(e.tp, e.s) : 0.0;
    }
    double aF = flansch ? NahtDickeStart(empfehlung, e.tp, e.t, r.aFmax, &r.verzichtF) : 0.0;
    double aW = steg ? NahtDickeStart(empfehlung, e.tp, e.s, r.aWmax, &r.verzichtW) : 0.0;
    if (!flansch) r.verzichtF = 0;
    if (!steg) r.verzichtW = 0;
    // Weld length around one flange: both faces and both edges, less web and fillets. For b = 7.3,
    // t = 0.69, s = 0.47, r = 0.7 this is 15.98 - 1.87 = 14.11 cm.
    const double lf = 2.0 * (e.b + e.t) - e.s - 2.0 * e.r;
    const double lw = e.h - 2.0 * e.t - 2.0 * e.r;
    const double R = e.sigmaWRd;
    auto pruefeFlansch = [&] {
        const double Af = aF * lf, Aw = 2.0 * aW * lw;
        // Each flange takes half of Mw, on two weld lines with the section modulus aF·b²/3, and Ms
        // as a force couple with the lever h - t. The normal force spreads over all welds.
        // Magnitudes are added, and the sign of Nw is put on the sum afterwards.
        const double betrag = std::fabs(Mw / 2.0) / (aF * e.b * e.b / 3.0) + std::fabs(Ms / (e.h - e.t)) / Af +
                              std::fabs(Nw / (Aw + 2.0 * Af));
        r.sigmaF = Nw < 0.0 ? -betrag : betrag;
        r.tauF = (Vf / 2.0) / Af;
        r.RF = std::sqrt(r.sigmaF * r.sigmaF + r.tauF * r.tauF);
        return std::fabs(r.sigmaF) < R && std::fabs(r.tauF) < R && r.RF < R;
    };
    auto pruefeSteg = [&] {
        const double Af = aF * lf, Aw = 2.0 * aW * lw;
        // The web check leaves out the moments, but its normal stress depends on aF through the
        // common area.
        r.sigmaW = Nw / (2.0 * Af + Aw);
        r.tauW = Vw / Aw;
        r.RW = std::sqrt(r.sigmaW * r.sigmaW + r.tauW * r.tauW);
        return std::fabs(r.sigmaW) < R && std::fabs(r.tauW) < R && r.RW < R;
    };
    bool flanschFertig = !flansch, stegFertig = !steg;
    int marke = 0, schritte = 0;
    while (!flanschFertig || !stegFertig) {
        if (!flanschFertig) {
            ++schritte;
            if (pruefeFlansch()) {
                flanschFertig = true;
            } else {
                aF = naechsteDicke(aF);
                // Both checks use both areas, so a change of one weld reopens the other; otherwise
                // its reported stresses would belong to the old thickness.
                if (steg) stegFertig = false;
            }
        }
        if (schritte >= kMaxIterationen) break;
        if (!stegFertig) {
            ++schritte;
            if (pruefeSteg()) {
                stegFertig = true;
            } else {
                aW = naechsteDicke(aW);
                if (flansch) flanschFertig = false;
            }
        }
        if (schritte >= kMaxIterationen && (!flanschFertig || !stegFertig)) break;
    }
    // A weld above its limit, grown there or started there (no thickness of Anmerkung 1 fits).
    if (NahtDickeUeber(aF, r.aFmax)) marke = markiere(marke, -2);
    if (NahtDickeUeber(aW, r.aWmax)) marke = markiere(marke, -3);
    r.aF = aF;
    r.aW = aW;
    if (erg) *erg = r;
    // Running out of checks takes precedence over the limit marks; erg already holds the last
    // state tried.
    if (!flanschFertig || !stegFertig) return 1;
    return marke;
}

// One thickness runs around the whole section, so the limit comes from the thinnest part and the
// start from the thickest. A thickness above the limit is marked -2, as there is no separate web
// weld.
int Schweissnaht_Hohlprofil(const NAHT_EINGABE& e, int empfehlung, double N, double anteil, double Vf, double Vw,
                            double Ms, double Mw, NAHT_ERGEBNIS* erg) {
    NAHT_ERGEBNIS r;
    const double Nw = NahtNormalkraft(N, anteil);
    const double amax = empfehlung ? std::min(0.7 * std::min(e.tp, e.t), 0.7 * std::min(e.tp, e.s)) : kUnbegrenzt;
    int verzicht = 0;
    double a = NahtDickeStart(empfehlung, e.tp, std::max(e.s, e.t), amax, &verzicht);
    const double R = e.sigmaWRd;
    int marke = 0;
    double sigma = 0, tauF = 0, tauW = 0, Rmax = 0;
    bool fertig = false;
    // With a strength of zero or less no thickness could pass, so the loop is skipped and the
    // result is 1 with zero stresses.
    for (int schritt = 0; schritt < kMaxSchritteHohl && R > 0.0; ++schritt) {
        // The weld is the ring between the section and a rectangle larger by a on every side. The
        // bending stresses of both axes are added at its outer corner; the area for Nw leaves out
        // the four corner squares.
        const double X = e.b + 2.0 * a, Y = e.h + 2.0 * a;
        const double Is = (X * Y * Y * Y - e.b * e.h * e.h * e.h) / 12.0;
        const double Iw = (Y * X * X * X - e.h * e.b * e.b * e.b) / 12.0;
        sigma = std::fabs(Ms) / (Is / (a + e.h / 2.0)) + std::fabs(Mw) / (Iw / (a + e.b / 2.0)) +
                std::fabs(Nw) / (2.0 * a * e.b + 2.0 * a * e.h);
        // Each shear force is carried only by the two weld sides parallel to it.
        tauF = Vf / (2.0 * a * e.b);
        tauW = Vw / (2.0 * a * e.h);
        Rmax = std::max(std::sqrt(sigma * sigma + tauF * tauF), std::sqrt(sigma * sigma + tauW * tauW));
        if (sigma < R && std::fabs(tauF) < R && std::fabs(tauW) < R && Rmax < R) {
            fertig = true;
            break;
        }
        a = naechsteDicke(a);
    }
    if (NahtDickeUeber(a, amax)) marke = -2;
    r.aF = r.aW = a;
    r.aFmax = r.aWmax = amax;
    r.aFmin = r.aWmin = empfehlung ? NahtDicke519(e.tp, std::max(e.s, e.t)) : 0.0;
    r.verzichtF = r.verzichtW = verzicht;
    r.sigmaF = r.sigmaW = sigma;
    r.tauF = tauF;
    r.tauW = tauW;
    r.RF = r.RW = Rmax;
    if (erg) *erg = r;
    return fertig ? marke : 1;
}

namespace {

// Angle of the pair over the full circle, from -pi/2 to 3·pi/2: (1, -1) gives -pi/4 + pi = 3·pi/4.
// A denominator near zero gives plus or minus pi/2, and two zeros give +pi/2.
double richtung(double zaehler, double nenner) {
    if (std::fabs(nenner) < kNull) return zaehler >= 0.0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    double w = std::atan(zaehler / nenner);
    if (nenner <= 0.0) w += std::numbers::pi;
    return w;
}

}  // namespace

// The weld is a ring lying outside the radius D/2. Moments and shear forces of both axes are
// combined to resultants, and the angles serve to find the accompanying stress at each one's
// extreme point.
int Schweissnaht_Rundrohr(const NAHT_EINGABE_ROHR& e, int empfehlung, double N, double anteil, double V1, double V2,
                          double M1, double M2, NAHT_ERGEBNIS* erg) {
    NAHT_ERGEBNIS r;
    const double Nw = NahtNormalkraft(N, anteil);
    const double amax = NahtDickeMax(empfehlung, e.tp, e.t);
    int verzicht = 0;
    double a = NahtDickeStart(empfehlung, e.tp, e.t, amax, &verzicht);
    const double theta = richtung(M1, M2), phi = richtung(V1, V2);
    const double M = std::hypot(M1, M2), V = std::hypot(V1, V2);
    const double ri = e.D / 2.0, R = e.sigmaWRd;
    const double pi = std::numbers::pi;
    int marke = 0;
    bool fertig = false;
    double s1 = 0, t2 = 0, Rmax = 0;
    for (int schritt = 0; schritt <= kMaxIterationen; ++schritt) {
        const double ro = ri + a;
        const double I = pi / 4.0 * (std::pow(ro, 4) - std::pow(ri, 4));
        const double A = pi * (ro * ro - ri * ri);
        const double delta = ro * ro * ro - ri * ri * ri, rm = (ro + ri) / 2.0;
        const double betrag = M / (I / ro) + std::fabs(Nw / A);
        s1 = Nw < 0.0 ? -betrag : betrag;
        const double t1 = delta * (V1 * std::cos(theta) - V2 * std::sin(theta)) / 3.0 / (a * I);
        const double R1 = std::hypot(s1, t1);
        // Largest shear stress of the ring, V·S/(I·2a) with the half ring's first moment S =
        // 2/3·(ro³ - ri³).
        t2 = delta * (V / 3.0) / (a * I);
        const double s2 = Nw / A + rm * (M1 / I) * std::cos(phi) - rm * (M2 / I) * std::sin(phi);
        const double R2 = std::hypot(s2, t2);
        // The point of the largest bending stress and that of the largest shear stress are one
        // point of the ring where the moment turns about the axis along which the shear force
        // acts (M_x' with H_x': both at the ends of the ring's y' diameter), and the two values
        // above combine the shear and the bending of the other axis there.  The equivalent
        // stress of DIN 18800-1 (829) is therefore taken with both largest values, which holds
        // for any direction of moment and shear: sqrt(sigma_1^2 + tau_2^2) >= R_1, R_2.
        Rmax = std::max({R1, R2, std::hypot(s1, t2)});
        if (Rmax < R) {
            fertig = true;
            break;
        }
        // Leaves before a last increase, so that the reported thickness and stresses belong
        // together.
        if (schritt == kMaxIterationen) break;
        a = naechsteDicke(a);
    }
    if (NahtDickeUeber(a, amax)) marke = -2;
    r.aF = r.aW = a;
    r.aFmax = r.aWmax = amax;
    r.aFmin = r.aWmin = empfehlung ? NahtDicke519(e.tp, e.t) : 0.0;
    r.verzichtF = r.verzichtW = verzicht;
    r.sigmaF = r.sigmaW = s1;
    r.tauF = r.tauW = t2;
    r.RF = r.RW = Rmax;
    if (erg) *erg = r;
    return fertig ? marke : 1;
}

// The block holds normal stresses in its first half and shear stresses in its second, ordered by
// line, station and point. Three points, five stations and four lines need 60 values per half.
int Schweissnaht_Linienmodell(const NAHT_LINIENMODELL& m, int empfehlung, const double* spannungen, int blockGroesse,
                              NAHT_LINIENERGEBNIS* erg) {
    NAHT_LINIENERGEBNIS r;
    const int linien = std::clamp(m.linien, 0, NAHT_MAX_LINIEN);
    const int n = m.punkte, st = m.stationen;
    const int halb = blockGroesse / 2;
    // The points of all lines must lie inside each half of the block.
    if (spannungen == nullptr || n < 1 || st < 0 || static_cast<long>(n) * st * linien > halb) {
        if (erg) *erg = r;
        return 1;
    }
    bool fehler = false, grenze = false;
    for (int i = 0; i < linien; ++i) {
        const double ti = m.dicke[i];
        r.amax[i] = NahtDickeMax(empfehlung, m.tp, ti);
        r.amin[i] = empfehlung ? NahtDicke519(m.tp, ti) : 0.0;
        int verzicht = 0;
        const double start = NahtDickeStart(empfehlung, m.tp, ti, r.amax[i], &verzicht);
        r.verzicht[i] = verzicht;
        // Without two stations there is no section to design; the line keeps just its limits.
        if (st < 2) continue;
        const int ka = m.knotenA[i], ke = m.knotenE[i];
        // A line with invalid nodes is skipped and makes the result 1, but the remaining lines are
        // still designed.
        if (ka < 0 || ke < 0 || ka >= m.knoten || ke >= m.knoten || m.y == nullptr || m.z == nullptr) {
            fehler = true;
            continue;
        }
        auto mittel = [&](int k, int versatz) {
            double s = 0.0;
            for (int l = 0; l < n; ++l) s += spannungen[versatz + n * (st * i + k) + l];
            return s / n;
        };
        // With welds on both sides of the wall each takes half the force.
        const double faktor = m.beidseitig[i] != 0.0 ? 0.5 : 1.0;
        for (int k = 1; k < st; ++k) {
            const double sig = (mittel(k - 1, 0) + mittel(k, 0)) / 2.0;
            const double tau = (mittel(k - 1, halb) + mittel(k, halb)) / 2.0;
            double a = start;
            double s = 0, t = 0, R = 0;
            bool ok = false;
            for (int schritt = 0; schritt <= kMaxIterationen; ++schritt) {
                // Wall stress times thickness is the force per cm of weld: 10 kN/cm² in a 1.0 cm
                // wall with two welds of 0.4 cm gives 0.5·1.0·10/0.4 = 12.5.
                s = faktor * ti * sig / a;
                t = faktor * ti * tau / a;
                R = std::hypot(s, t);
                if (std::fabs(s) < m.sigmaWRd && std::fabs(t) < m.sigmaWRd && R < m.sigmaWRd) {
                    ok = true;
                    break;
                }
                if (schritt == kMaxIterationen) break;
                a = naechsteDicke(a);
            }
            if (!ok) fehler = true;
            // The line takes the thickest weld of its sections, and sections needing less than the
            // thickness so far are passed over. Sigma, tau and R keep their largest magnitudes
            // separately, so they may come from different sections.
            if (a >= r.a[i]) {
                r.a[i] = a;
                if (NahtDickeUeber(a, r.amax[i])) grenze = true;
                if (std::fabs(s) > std::fabs(r.sigma[i])) r.sigma[i] = s;
                if (std::fabs(t) > std::fabs(r.tau[i])) r.tau[i] = t;
                r.R[i] = std::max(r.R[i], R);
            }
        }
    }
    if (erg) *erg = r;
    if (fehler) return 1;
    return grenze ? -2 : 0;
}

// The circle's section modulus pi·d³/32 times 1.25·S over the lever l + d, which must not be zero.
// With d = 2, l = 3 and S = 24 the result is about 4.71.
double AnkerBiegeWert(double S, double d, double l) { return 5.0 * std::numbers::pi / 128.0 * d * d * d * S / (l + d); }

// Linear in c and falling with l; the constant 333 keeps the divisor above zero at l = 0.
double AnkerBetonWert(double c, double d, double l) {
    return std::pow(1000.0 * d, 2.1) * c / 3000.0 / (12200.0 * l + 333.0);
}

// Input order is S, d, c, l. The arrays must not overlap, since ein[1] is read again after aus[1]
// is written.
int AnkerWerte(const double ein[4], double aus[4]) {
    aus[0] = AnkerBiegeWert(ein[0], ein[1], ein[3]);
    aus[1] = AnkerBetonWert(ein[2], ein[1], ein[3]);
    aus[2] = 6.0 * ein[1];
    aus[3] = 8.0 * ein[1];
    return 0;
}
