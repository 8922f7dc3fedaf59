// Bar arithmetic: standard diameters, bar counts for an area, spacings, provided areas and bundles.
#include "werkstoffe/staebe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/ingo.h"

const double StabDurchmesserTabelle[STABDURCHMESSER_ANZAHL] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                               0.016, 0.020, 0.025, 0.028, 0.032};

namespace {
constexpr double kPi = std::numbers::pi;
double kreis(double d) { return kPi * (d / 2.0) * (d / 2.0); }
}  // namespace

double StabDurchmesser(int index) { return StabDurchmesserTabelle[std::clamp(index, 0, STABDURCHMESSER_ANZAHL - 1)]; }

double StabDmKleinerNorm(double d) {
    for (int i = STABDURCHMESSER_ANZAHL - 1; i >= 0; --i) {
        if (d > StabDurchmesserTabelle[i]) return StabDurchmesserTabelle[i];
    }
    return -1.0;
}

namespace {
// A count that an int holds: a huge or undefined quotient gives the largest int, a negative one 0.
int anzahl(double q) {
    if (!(q > 0.0)) return 0;
    if (q >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(std::ceil(q));
}
}  // namespace

int AnzahlStaebe(double As, double d) { return anzahl(As / kreis(d)); }

int AnzahlStaebeSchnitte(double As, double d, int n) { return anzahl(As / (kreis(d) * std::abs(n))); }

double StababstandAusAs(double as, double d) {
    if (std::fabs(as) < 1e-8) return 0.0;
    const double s = kreis(d) / as * 100.0;
    const double f = std::floor(s);
    return (s - f > 0.4999 ? f + 0.5 : f) * 0.01;
}

double AsStaebe(int n, double d) { return RundeDezimal(n * kreis(d), 6); }

double AsProLaenge(double s, double d) {
    if (std::fabs(s) < 1e-8) return 0.0;
    return RundeDezimal(kreis(d) / s, 6);
}

double AsStaebeUngerundet(int n, double d) { return n * kreis(d); }

double AsProLaengeUngerundet(double s, double d) { return std::fabs(s) < 1e-8 ? 0.0 : kreis(d) / s; }

int DmIndexFuerAs(double As, int n, double f) {
    for (int i = 0; i < STABDURCHMESSER_ANZAHL; ++i) {
        if (As <= f * RundeDezimal(n * kreis(StabDurchmesserTabelle[i]), 6)) return i;
    }
    return -1;
}

int StaebeFuerAs(double As, int nStart, int iFrom, int iTo, double f, int* n, int* i) {
    iFrom = std::clamp(iFrom, 0, STABDURCHMESSER_ANZAHL - 1);
    iTo = std::clamp(iTo, 0, STABDURCHMESSER_ANZAHL - 1);
    for (int k = nStart; k <= 100000; ++k) {
        for (int j = iFrom; j <= iTo; ++j) {
            if (As <= f * RundeDezimal(k * kreis(StabDurchmesserTabelle[j]), 6)) {
                if (n) *n = k;
                if (i) *i = j;
                return k;
            }
        }
    }
    if (n) *n = -1;
    if (i) *i = -1;
    return -1;
}

double AsBuendel(int n, int k, double d) { return std::max(0.0, n * kPi * k * (d / 2.0) * (d / 2.0)); }

int AnzahlStaebeLaenge(double L, double s) { return std::max(2, static_cast<int>(L / s + 1.0)); }

int AnzahlZwischenraeume(double b, double c, double s, double d) {
    const double e = b - 2.0 * c - d;
    const double g = d + s;
    return e >= g ? static_cast<int>(e / g) : 0;
}

double AbstandKreis(int n, double r) { return n <= 0 ? 1e100 : 2.0 * r * std::sin(kPi / n); }

double AbstandGerade(int n, double L) { return n < 2 ? 1e100 : L / (n - 1); }

int AnzahlStaebeKreis(double s, double r) {
    const double y = s / (2.0 * r);
    // No spacing (or no radius) gives no count; a chord as long as the diameter or longer gives
    // the two bars opposite each other. Outside these bounds the quotient would be no number, or
    // an infinite one, and no int could hold it.
    if (!(r > 0.0) || !(y > 0.0)) return 0;
    const double yy = std::min(y, 1.0);
    return static_cast<int>(2.0 * kPi / (2.0 * std::atan2(yy, std::sqrt(1.0 - yy * yy))));
}
