// The entry of the bending design of a layered section: checks of the laws, and the choice
// between two-bar, symmetric, ring and DIN 1045 procedures with the minimum reinforcement.
#include "concrete/biegebem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <numbers>
#include "base/ingo.h"
#include "concrete/biegedin1045.h"
#include "concrete/biegegesetz.h"
#include "concrete/biegesym.h"
#include "concrete/biegezustand.h"
#include "concrete/bruchsicherheit.h"
#include "concrete/zweistab.h"

namespace {

// The negated comparisons also reject NaN. A flat line, with k * fy equal to fy, needs no slope
// and passes even when it has no length.
bool StahlEntartet(const STAHLGESETZ& s) {
    if (!(s.Es > 0.0) || !(s.Es_c > 0.0) || !(s.fy > 0.0) || !(s.fy_c > 0.0)) return true;
    // a hardening line that starts and ends at the same strain has no finite slope
    if (std::fabs(s.eps_u) == s.fy / s.Es && s.k * s.fy != s.fy) return true;
    if (std::fabs(s.eps_uc) == s.fy_c / s.Es_c && s.k_c * s.fy_c != s.fy_c) return true;
    return false;
}

// Laws the design cannot work with are rejected before any search starts.
bool GesetzeUngueltig(const BIEGEQUERSCHNITT& q, int modus) {
    const BETONGESETZ& b = q.Beton;
    if (!(b.fc > 0.0) || !(b.eps_c1 < 0.0) || !(b.eps_cu < 0.0)) return true;
    if (StahlEntartet(q.StahlOben) || StahlEntartet(q.StahlUnten)) return true;
    // The remaining laws are checked only where the mode calls for them, so an unset law does not
    // block a design that ignores it.
    if (modus >= 1 && modus <= 3 && StahlEntartet(q.StahlAllg)) return true;
    if (q.nFest > 0 && modus == 0 && StahlEntartet(q.StahlFest)) return true;
    // The counts index fixed-size arrays, so they must be within bounds before any loop runs over
    // them.
    if (q.nSchichten < 1 || q.nSchichten > BIEGE_MAX_SCHICHTEN || q.nFest < 0 || q.nFest > BIEGE_MAX_FEST) return true;
    return false;
}

bool Ring(int modus) { return modus == 2 || modus == 3; }

// Depth of the resultant concrete force under the strains in e. The tensile values are cleared in
// a local copy, so only compression counts and the section's own law stays as it is. A depth of 0
// stands for no compression force worth mentioning, which also avoids dividing by almost zero.
void BetonTiefe(const BiegeKontext& k, const BIEGEERGEBNIS* e, double* z) {
    BETONGESETZ b = k.qs.Beton;
    b.fct = b.eps_ctu = b.eps_ct1 = 0.0;
    double Nc, Mc;
    BetonSchnittkraefte(&b, k.qs.nSchichten, k.qs.zo, k.qs.zu, k.qs.db, k.qs.b0, e->epsOben, e->epsUnten, 0.0, k.qs.h,
                        &Nc, &Mc);
    *z = std::fabs(Nc) < 1e-5 ? 0.0 : Mc / Nc;
}

// Common end of the procedures. Code 3 keeps the result and adds only the concrete depth, other
// positive codes overwrite it with the failure pattern, and codes up to 0 go through the minimum
// reinforcement and get both force depths.
int Abschluss(BiegeKontext& k, int code, int modus, double N, double M, double gammaVorgabe, BIEGEERGEBNIS* e) {
    if (code == 3) {
        BetonTiefe(k, e, &e->zD);
        return 3;
    }
    if (code > 0) {
        FehlerBIEGEERGEBNIS(e);
        return code;
    }
    const int n = Ring(modus) ? k.nBew : 2;
    double z = 0.0;
    BetonTiefe(k, e, &z);
    // The minimum applies only with a compression zone, a ratio that is not zero after rounding,
    // and a load. A section wholly in tension has depth 0 and skips it.
    if (RundeDezimal(z, 5) > 0.0 && RundeDezimal(k.qs.rhoMin, 6) > 0.0 &&
        !(std::fabs(N) < 1e-5 && std::fabs(M) < 1e-5)) {
        int r;
        if (Ring(modus)) {
            // A ring result exists only as a total, so it is spread evenly over the bars for the
            // check and summed up again afterwards.
            for (int i = 0; i < n; ++i) k.ABew[i] = e->AsGesamt / n;
            r = BiegeMindestBewehrung(&k.qs, k.ABew, k.zBew, 0, 1, n, N, M, modus, gammaVorgabe, e);
            double s = 0.0;
            for (int i = 0; i < n; ++i) s += k.ABew[i];
            e->AsGesamt = s;
        } else {
            k.ABew[0] = e->AsOben;
            k.ABew[1] = e->AsUnten;
            r = BiegeMindestBewehrung(&k.qs, k.ABew, k.zBew, 0, 1, 2, N, M, modus, gammaVorgabe, e);
            e->AsOben = k.ABew[0];
            e->AsUnten = k.ABew[1];
            e->AsGesamt = e->AsOben + e->AsUnten;
        }
        // This replaces the code from the design, so an earlier remark such as -1 or -3 is no
        // longer visible to the caller.
        if (r != 0) code = -4;
    }
    // The bar areas must match the final result before the tension depth is taken, because that
    // call reads them from the context.
    if (Ring(modus)) {
        for (int i = 0; i < n; ++i) k.ABew[i] = e->AsGesamt / n;
    } else {
        k.ABew[0] = e->AsOben;
        k.ABew[1] = e->AsUnten;
    }
    e->zZ = ZugSchwerpunktTiefe(k, n, k.qs.Beton, e->epsOben, e->epsUnten, k.qs.h);
    BetonTiefe(k, e, &e->zD);
    return code;
}

// Reads the bar depths from k.qs, so the section must be copied into the context first.
void ZweiStaebeSetzen(BiegeKontext& k, const STAHLGESETZ& oben, const STAHLGESETZ& unten) {
    k.nBew = 2;
    k.zBew[0] = k.qs.zBewOben;
    k.zBew[1] = k.qs.zBewUnten;
    k.gesetzBew[0] = oben;
    k.gesetzBew[1] = unten;
    k.ABew[0] = k.ABew[1] = 0.0;
}

// Tries four ways in turn: the iteration, the mean of two neighbouring iterations, the symmetric
// search, and last two separate bars. Fixed layers take no part, and both bars use the general
// steel law.
int Symmetrisch(BiegeKontext& k, const BIEGEQUERSCHNITT& section, double N, double M, double gV, BIEGEERGEBNIS* e) {
    k.qs = section;
    k.qs.nFest = 0;
    ZweiStaebeSetzen(k, k.qs.StahlAllg, k.qs.StahlAllg);
    int code = BiegeBemIterationDIN1045(k, 2, e, N, M, gV);
    if (code == 0) return Abschluss(k, 0, 1, N, M, gV, e);
    BIEGEERGEBNIS s1 = *e, s2 = *e;
    // Where the iteration fails at the exact load, solutions at 1 per cent less and more may still
    // exist. For N = -2000 and M = 150 these are -1980 / 148.5 and -2020 / 151.5; their mean is
    // accepted only if both succeed.
    const int c1 = BiegeBemIterationDIN1045(k, 2, &s1, 0.99 * N, 0.99 * M, gV);
    const int c2 = BiegeBemIterationDIN1045(k, 2, &s2, 1.01 * N, 1.01 * M, gV);
    if (c1 == 0 && c2 == 0) {
        double* a = &e->epsOben;
        const double* x = &s1.epsOben;
        const double* y = &s2.epsOben;
        for (int i = 0; i < 10; ++i) a[i] = 0.5 * (x[i] + y[i]);
        return Abschluss(k, 0, 1, N, M, gV, e);
    }
    code = BiegeBemSymmetrisch(k, 2, e, N, M, gV);
    if (code == 0) return Abschluss(k, 0, 1, N, M, gV, e);
    // Fallback: two separate bars.  The copy keeps the minimum reinforcement of the section, so
    // that a fallback result is not left below it.
    const BIEGEERGEBNIS behalten = *e;
    const double summe = e->AsGesamt;
    const BIEGEQUERSCHNITT kopie = k.qs;
    const int fb = BiegeBemGetrennt(k, &kopie, e, N, M, gV);
    e->AsGesamt = e->AsOben + e->AsUnten;
    e->Status |= 2;
    int neu = fb <= 0 ? -1 : fb;
    // A negative code means the symmetric search had a usable result. It comes back when the
    // separate bars need more steel in total, and the fallback bit in Status goes with it. After a
    // positive code the separate bars stand.
    if (code < 0 && e->AsGesamt > summe) {
        *e = behalten;
        e->Status &= ~2;
        neu = code;
    }
    return Abschluss(k, neu, 1, N, M, gV, e);
}

// Designs 32 equal outer bars and, in mode 3, up to 32 inner ones. If the outer ring exceeds its
// permitted area, the inner share is raised and the design repeated. The caller's section is
// changed on the way: radii in order, bar depths and a Status bit.
int RingVerfahren(BiegeKontext& k, BIEGEQUERSCHNITT* section, double N, double M, double gV, int modus,
                  BIEGEERGEBNIS* e) {
    double anteil = (modus == 3 && section->AnteilInnen > 0.0) ? section->AnteilInnen : 0.0;
    const double pi = std::numbers::pi;
    // Each repeat raises the share by at least 0.005 and a share above 1 ends the search, so about
    // 200 rounds are the most that occur.
    for (int runde = 0; runde < 100000; ++runde) {
        int m = 0;
        // The share is rounded down to whole bars: 0.52 * 32 = 16.64 gives 16 bars and a share of
        // 0.5.
        if (modus == 3 && anteil > 0.0) m = std::min(static_cast<int>(anteil * 32.0), 32);
        k.ringAnteil = m * 0.03125;
        k.nBew = m + 32;
        if (section->rInnen > section->rAussen) std::swap(section->rInnen, section->rAussen);
        for (int i = 0; i < m; ++i) {
            k.zBew[i] = section->zs + section->rInnen * std::sin(2.0 * pi * i / m);
            k.gesetzBew[i] = section->StahlOben;
            k.ABew[i] = 0.0;
        }
        for (int j = 0; j < 32; ++j) {
            // The step is 2 pi / 32. Bar 0 lies at the depth of the centre, bar 8 is the lowest
            // and bar 24 the highest.
            k.zBew[m + j] = section->zs + section->rAussen * std::sin(j * 0.19634954084936207);
            k.gesetzBew[m + j] = section->StahlUnten;
            k.ABew[m + j] = 0.0;
        }
        section->zBewOben = section->zs - section->rAussen;
        section->zBewUnten = section->zs + section->rAussen;
        section->Status |= 4;
        e->AnteilInnen = k.ringAnteil;
        k.qs = *section;
        k.qs.nFest = 0;
        const int code = BiegeBemIterationDIN1045(k, k.nBew, e, N, M, gV);
        const double s = k.ringAnteil;
        // All bars are equal, so the inner part is s / (1 + s) of the total: with s = 0.5, 16 of
        // 48 bars, a third.
        const double innen = s > 0.0 ? e->AsGesamt / (1.0 / s + 1.0) : 0.0;
        const double aussen = e->AsGesamt - innen;
        if (modus == 3 && section->AsMaxAussen > 0.0 && aussen > section->AsMaxAussen && anteil <= 1.0) {
            // The estimate assumes an unchanged total: 30 with 18 allowed outside gives 12 / 18 =
            // 0.667, rounded down to 21 bars. That leaves 18.1 outside, so the step of 0.005
            // carries on until a 22nd bar is reached.
            anteil = std::max(anteil + 0.005, (innen + aussen - section->AsMaxAussen) / section->AsMaxAussen);
            section->Status &= ~4;
            if (anteil > 1.0) return Abschluss(k, 2, modus, N, M, gV, e);
            e->AsOben = e->AsUnten = 0.0;
            continue;
        }
        e->AsOben = e->AsUnten = 0.0;
        return Abschluss(k, code, modus, N, M, gV, e);
    }
    return Abschluss(k, 1, modus, N, M, gV, e);
}

}  // namespace

// Designs an upper and a lower bar, repairs results with a negative area, and with fixed layers
// present compares against a design without them.
int BiegeBemZweiStabVerfahren(BiegeKontext& k, const BIEGEQUERSCHNITT& section, double N, double M, double gV,
                              int Modus, BIEGEERGEBNIS* e) {
    k.qs = section;
    ZweiStaebeSetzen(k, k.qs.StahlOben, k.qs.StahlUnten);
    int code = BiegeBemZweiStaebeGewaehlt(k, e, N, M, gV);
    if (code <= 0 && (e->AsOben < -1e-6 || e->AsUnten < -1e-6)) {
        double As[2];
        // A negative area is moved to the other bar as a one-sided trial: -2 above and 5 below
        // become 0 and 7. If its safety reaches the one just used, the design is repeated with
        // that safety as the preset factor.
        if (e->AsOben < e->AsUnten) {
            As[0] = 0.0;
            As[1] = e->AsUnten - e->AsOben;
        } else {
            As[0] = e->AsOben - e->AsUnten;
            As[1] = 0.0;
        }
        double nu = 0.0, eo = 0.0, eu = 0.0;
        Bruchsicherheit(&k.qs, As, k.zBew, 2, N, M, 0, &nu, &eo, &eu);
        if (nu >= e->gamma)
            code = BiegeBemZweiStaebeGewaehlt(k, e, N, M, nu);
        else
            code = 0;
        // The repeat must end with steel on one side at most and no negative area; otherwise the
        // design has failed.
        if (code <= 0 && ((e->AsOben > 1e-6 && e->AsUnten > 1e-6) || e->AsOben < -1e-6 || e->AsUnten < -1e-6)) {
            code = 1;
        } else {
            // The strain may call for more safety than was reached. A shortfall above 0.005 gives
            // code 3, which leaves the areas in the result.
            const double g = GammaRegel(gV, e->epsBewUnten);
            if (g - 0.005 > e->gamma) code = 3;
        }
    }
    if (k.qs.nFest > 0) {
        const int nF = section.nFest;
        k.qs.nFest = 0;
        k.qs.Status &= ~1;  // the mirrored copy must not carry the fixed layers either
        LoescheBIEGEERGEBNIS(&k.erg2);
        const int r = BiegeBemZweiStaebeGewaehlt(k, &k.erg2, N, M, gV);
        // The design without fixed layers wins if it needs less new steel or if the first one
        // failed; replacing a failed one is reported as -3.
        if (r <= 0 && (k.erg2.AsGesamt < e->AsGesamt || code > 0)) {
            const int status = e->Status;
            *e = k.erg2;
            e->Status |= status;
            // The layers are still listed, with area 0 to show that they were not used.
            e->nFest = nF;
            for (int j = 0; j < nF; ++j) {
                e->AFest[j] = 0.0;
                e->zFest[j] = section.zFest[j];
            }
            code = (r == 0 && code > 0) ? -3 : r;
        } else {
            e->nFest = nF;
            for (int j = 0; j < nF; ++j) {
                e->AFest[j] = section.AFest[j];
                e->zFest[j] = section.zFest[j];
            }
        }
    }
    return Abschluss(k, code, Modus, N, M, gV, e);
}

// The result is cleared first, so a caller never sees values of an earlier design. Any mode
// outside 1 to 3 means two independent bars, and laws that cannot be used return 1 with the
// failure pattern.
int BiegeBemQuerschnitt(BIEGEQUERSCHNITT* section, double N, double M, double gammaVorgabe, int Modus,
                        BIEGEERGEBNIS* result) {
    LoescheBIEGEERGEBNIS(result);
    const int modus = (Modus >= 1 && Modus <= 3) ? Modus : 0;
    if (GesetzeUngueltig(*section, modus)) {
        FehlerBIEGEERGEBNIS(result);
        return 1;
    }
    auto k = std::make_unique<BiegeKontext>();
    switch (modus) {
    case 1:
        return Symmetrisch(*k, *section, N, M, gammaVorgabe, result);
    case 2:
    case 3:
        return RingVerfahren(*k, section, N, M, gammaVorgabe, modus, result);
    default:
        return BiegeBemZweiStabVerfahren(*k, *section, N, M, gammaVorgabe, 0, result);
    }
}
