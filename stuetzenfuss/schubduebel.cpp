// The check of a shear connector under the base plate: its length found or given, and its results.
#include "stuetzenfuss/schubduebel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "base/ingo.h"
#include "steel/profil.h"

namespace {

// Checks a shear connector of a given profile under two horizontal forces and, if no length is
// given, searches for one. The pass durchlauf does the mechanics for a single length: it reads the
// length from erg[0], fills the other results and returns the largest utilisation, with the weld
// reported separately. Schubduebel_Nachweis repeats it for one load case, Schubduebel_Laenge for a
// list of cases that must share one length. Both start 5 cm below the joint and lengthen by 1 cm
// until the check passes, stops improving or exceeds the maximum length.
struct Punkt {
    double y, z, t, Sy, Sz;
};

// Filled by position in profilLesen, so the order of the members must match the values listed
// there.
struct Profilwerte {
    double h, b, s, t, Iy, Iz, r;
    bool iTyp;
};

// One pass at the length erg[0]: the utilisation, and whether the weld found a thickness.
double durchlauf(const SCHUBDUEBEL_DATEN& d, const Profilwerte& p, double H1, double H2, double* erg, int* marke,
                 bool* nahtOk) {
    const double l = erg[0];
    // Only the part below the joint bears on the concrete. The length must exceed the joint, since
    // the pressures are divided by this difference.
    const double lc = l - d.Fuge;
    // Lever arm from the plate to the middle of the bearing part: with a length of 8 and a joint
    // of 3, 5 bears and the arm is 3 + 2.5 = 5.5.
    const double e = d.Fuge + lc / 2.0;
    const double h = p.h, b = p.b, s = p.s, t = p.t, r = p.r;
    // Starts at 1 because erg[0] is the input. The rest must be zero, as the maxima below are
    // built up in place.
    for (int i = 1; i < SCHUBDUEBEL_ERGEBNISSE; ++i) erg[i] = 0.0;
    erg[1] = p.iTyp ? H1 / (lc * (h - 2 * t)) : H1 / (lc * h);
    erg[2] = H2 / (lc * b);
    erg[3] = -H2 * e;
    erg[4] = H1 * e;
    if (p.iTyp) {
        // The flange outstand acts as a cantilever under the concrete pressure, per unit of
        // length: with an outstand of 4 and a pressure of 1 the moment is 8, and a thickness of 1
        // turns it into a stress of 48.
        const double cF = (b - s - 2 * r) / 2.0;
        erg[8] = erg[2] * cF * cF / 2.0;
        erg[9] = erg[8] / (t * t / 6.0);
        const double SF = (b - s - 2 * r) * (h - t) * t / 4.0;
        erg[10] = -H1 * SF / (p.Iz * t);
        // The equivalent stress of the outstand after DIN 18800-1, element (748): sqrt(sigma² + 3 tau²).
        erg[11] = std::sqrt(erg[9] * erg[9] + 3.0 * erg[10] * erg[10]);
    }

    // Weld.
    double a = 0.2;
    const double amax = 0.7 * std::min({s, t, d.tp});
    // Seven tenths of the thinnest part joined: web, flange or base plate.
    erg[13] = amax;
    *nahtOk = false;
    double w[6] = {};
    // Tries up to 101 thicknesses, from 0.2 upwards in steps of 0.1, and stops at the first that
    // carries the forces.
    for (int schritt = 0;; ++schritt) {
        double v[6];
        int nv;
        if (p.iTyp) {
            const double lf = 2 * (b + t) - s - 2 * r, lw = 2 * (h - 2 * t - 2 * r);
            // The moment about the weak axis is shared by the two flanges; the other one acts as a
            // pair of forces at the distance of the flange centres.
            const double sf = std::fabs(erg[4] / 2.0) / (a * b * b / 3.0) + std::fabs(erg[3] / (h - t)) / (a * lf);
            const double tf = (H1 / 2.0) / (a * lf);
            const double tw = H2 / (a * lw);
            v[0] = sf;
            v[1] = tf;
            v[2] = std::hypot(sf, tf);
            // Unused for this family, but set to zero so that the six results keep the same
            // positions for both.
            v[3] = 0.0;
            v[4] = tw;
            v[5] = std::fabs(tw);
            nv = 6;
        } else {
            const double sb = std::fabs(erg[3] / (h - t)) / (a * b), tb = (H1 / 2.0) / (a * b);
            const double sh = std::fabs(erg[4] / (b - s)) / (a * h), th = (H2 / 2.0) / (a * h);
            v[0] = sb;
            v[1] = tb;
            v[2] = std::hypot(sb, tb);
            v[3] = sh;
            v[4] = th;
            v[5] = std::hypot(sh, th);
            nv = 6;
        }
        bool ok = true;
        // All six values have to stay strictly below the resistance; equality counts as a failure.
        for (int k = 0; k < nv; ++k) ok = ok && std::fabs(v[k]) < d.sigmaWRd;
        if (ok) {
            std::copy(v, v + 6, w);
            *nahtOk = true;
            break;
        }
        if (schritt == 100) break;
        std::copy(v, v + 6, w);
        a += 0.1;
        // Exceeding the limit only sets the mark and doesn't end the search. With a limit of 0.49,
        // thicknesses up to 0.4 stay unmarked and 0.5 gives -2, even if the weld then carries the
        // load.
        if (a > amax) *marke = -2;
    }
    erg[12] = a;
    std::copy(w, w + 6, erg + 14);

    // Section stresses at the stress points.
    Punkt pk[12];
    int n;
    if (p.iTyp) {
        // First moments of area: C1 for half a flange, C2 for a whole flange and half the web, D1
        // for half a flange about the other axis. At the web's ends both flange halves count,
        // hence twice C1.
        const double C1 = b * t * (h - t) / 4.0, C2 = b * t * (h - t) / 2.0 + s * (h / 2 - t) * (h / 2 - t) / 2.0;
        const double D1 = t * b * b / 8.0;
        const Punkt q[9] = {{-h / 2, b / 2, t, 0, 0},      {-h / 2, 0, t, -C1, -D1}, {-h / 2, -b / 2, t, 0, 0},
                            {t - h / 2, 0, s, -2 * C1, 0}, {0, 0, s, -C2, 0},        {h / 2 - t, 0, s, -2 * C1, 0},
                            {h / 2, b / 2, t, 0, 0},       {h / 2, 0, t, -C1, -D1},  {h / 2, -b / 2, t, 0, 0}};
        std::copy(q, q + 9, pk);
        n = 9;
    } else {
        const double A1 = (b - s) * t * (h - t) / 4.0, A2 = b * t * (h - t) / 4.0 + s * (h / 2 - t) * (h / 2 - t) / 2.0;
        const double B1 = s * (b - s) * (h - t) / 4.0, B2 = (b - s) * h * s / 4.0 + t * (b / 2 - s) * (b / 2 - s) / 2.0;
        // The corners appear twice, once with each wall thickness, because the shear stress
        // depends on the wall that is cut.
        const Punkt q[12] = {{-h / 2, b / 2, t, -A1, B1}, {-h / 2, 0, t, 0, -B2},      {-h / 2, -b / 2, t, A1, B1},
                             {-h / 2, b / 2, s, -A1, B1}, {-h / 2, -b / 2, s, A1, B1}, {0, b / 2, s, A2, 0},
                             {0, -b / 2, s, A2, 0},       {h / 2, b / 2, s, -A1, -B1}, {h / 2, -b / 2, s, A1, -B1},
                             {h / 2, b / 2, t, -A1, -B1}, {h / 2, 0, t, 0, -B2},       {h / 2, -b / 2, t, A1, -B1}};
        std::copy(q, q + 12, pk);
        n = 12;
    }
    for (int j = 0; j < n; ++j) {
        const double sig = -(H2 * e / p.Iy) * pk[j].y - (H1 * e / p.Iz) * pk[j].z;
        const double tau = -H2 * pk[j].Sy / (p.Iy * pk[j].t) - H1 * pk[j].Sz / (p.Iz * pk[j].t);
        const double v = std::sqrt(sig * sig + 3 * tau * tau);
        // The largest magnitude is kept with its sign. The equivalent stress below is formed at
        // each point from its own pair, so it isn't a combination of these two maxima.
        if (std::fabs(sig) > std::fabs(erg[5])) erg[5] = sig;
        if (std::fabs(tau) > std::fabs(erg[6])) erg[6] = tau;
        erg[7] = std::max(erg[7], v);
    }

    // The web factor reduces or raises the web pressure of I-shaped sections only.
    const double f = p.iTyp ? d.StegFaktor : 1.0;
    // The weld doesn't enter the utilisation, so callers must test its flag as well. For hollow
    // sections the three outstand terms are simply zero.
    return std::max({0.0, std::fabs(erg[5]) / d.sigmaRd, std::fabs(erg[6]) / d.tauRd, std::fabs(erg[9]) / d.sigmaRd,
                     std::fabs(erg[10]) / d.sigmaRd, erg[11] / d.sigmaRd, std::fabs(erg[2]) / d.fcd,
                     std::fabs(f * erg[1]) / d.fcd, erg[7] / d.sigmaRd});
}

}  // namespace

namespace {

// The connector's profile and family; false for another family or a designation not in the file.
bool profilLesen(const SCHUBDUEBEL_DATEN& d, Profilwerte* p) {
    std::string name = d.Bezeichnung;
    // Upper or lower case is accepted, and an empty designation falls through to the refusal. M
    // marks the hollow sections, the other three letters the I-shaped ones.
    const char c = name.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c != 'D' && c != 'H' && c != 'I' && c != 'M') return false;
    float w[PROFIL_Werte] = {};
    char typ[8] = {};
    if (Lies_PROFIL_Werte(name, w, typ) <= 0) return false;
    *p = Profilwerte{w[0], w[1], w[2], w[3], w[13], w[18], w[25], c != 'M'};
    return true;
}

}  // namespace

// Returns 0 or the weld mark -2 when the check passes, -1 when it fails, 1 when the profile can't
// be used and 3 when the search runs past the maximum length.
int Schubduebel_Nachweis(const SCHUBDUEBEL_DATEN& d, double H1, double H2, double erg[SCHUBDUEBEL_ERGEBNISSE]) {
    std::fill(erg, erg + SCHUBDUEBEL_ERGEBNISSE, 0.0);
    Profilwerte p{};
    if (!profilLesen(d, &p)) return 1;

    // A length counts as given only if it exceeds the joint after rounding to two decimals; a
    // length of 0 therefore asks for the search.
    const bool gegeben = RundeDezimal(d.l - d.Fuge, 2) > 0;
    erg[0] = gegeben ? d.l : d.Fuge + 5.0;
    double vorher = 1e100;
    for (;;) {
        int marke = 0;
        bool nahtOk = false;
        const double U = durchlauf(d, p, H1, H2, erg, &marke, &nahtOk);
        // Rounding to three decimals leaves a small tolerance: 1.0004 passes, 1.0006 doesn't.
        if (RundeDezimal(U - 1.0, 3) <= 0 && nahtOk) return marke;
        if (gegeben) return -1;
        // More length lowers the concrete pressure but raises the bending moment. Once the
        // utilisation grows from one step to the next, the search gives up.
        if (U > vorher) return -1;
        vorher = U;
        erg[0] += 1.0;
        if (erg[0] > SCHUBDUEBEL_MAX_LAENGE) return 3;
    }
}

// Profile, starting length and the choice between given and searched come from the first case, so
// all cases should describe the same connector. No cases give length 0 with code 0.
double Schubduebel_Laenge(const std::vector<SCHUBDUEBEL_FALL>& faelle, int* ergebnis) {
    int dummy = 0;
    int& code = ergebnis ? *ergebnis : dummy;
    code = 0;
    if (faelle.empty()) return 0.0;
    const SCHUBDUEBEL_DATEN& d0 = faelle.front().d;
    Profilwerte p{};
    if (!profilLesen(d0, &p)) {
        code = 1;
        return 0.0;
    }
    const bool gegeben = RundeDezimal(d0.l - d0.Fuge, 2) > 0;
    double erg[SCHUBDUEBEL_ERGEBNISSE] = {};
    double l = gegeben ? d0.l : d0.Fuge + 5.0;
    double vorher = 1e100;
    for (;;) {
        // Every collective at this length: the largest utilisation, and whether all pass.
        double Umax = 0.0;
        bool alle = true;
        int marke = 0;
        for (const SCHUBDUEBEL_FALL& f : faelle) {
            std::fill(erg, erg + SCHUBDUEBEL_ERGEBNISSE, 0.0);
            // The length has to be set again for each case, as the array was just cleared.
            erg[0] = l;
            int m = 0;
            bool nahtOk = false;
            const double U = durchlauf(f.d, p, f.H1, f.H2, erg, &m, &nahtOk);
            Umax = std::max(Umax, U);
            // The largest utilisation alone wouldn't do, since a case can also fail by its weld.
            alle = alle && RundeDezimal(U - 1.0, 3) <= 0 && nahtOk;
            if (m != 0) marke = m;
        }
        if (alle) {
            code = marke;
            return l;
        }
        // The length returned with -1 is the last one tried, not one that passed.
        if (gegeben || Umax > vorher) {
            code = -1;
            return l;
        }
        vorher = Umax;
        l += 1.0;
        if (l > SCHUBDUEBEL_MAX_LAENGE) {
            code = 3;
            return l;
        }
    }
}
