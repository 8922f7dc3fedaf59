#include "steel/stahlplast.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kWurzelDrittel = 0.5773502691896258;  // 1/sqrt(3)
constexpr double kZweiDurchWurzel3 = 1.1547005383792517;
constexpr double kUnendlich = 1e6;  // utilisation of a stage without resistance

const char* const kPfeil = "\xAF";
const char* const kTau = "\xD6";
const char* const kRho = "\xCB";
const char* const kKleiner = "\xF3";

bool Durchgelaufen(uint32_t z) {
    return (z & (TSV_Gurtbiegung | TSV_Normalkraft | TSV_Biegung | TSV_Durchgelaufen)) ==
           (TSV_Gurtbiegung | TSV_Normalkraft | TSV_Biegung | TSV_Durchgelaufen);
}

// The tube: shear, then normal force, then bending; each stage above 1 but the last ends it.
void RohrTSV(TSV_Ergebnis* e, const TSV_Schnittgroessen* s, const TSV_Blechmodell* m, double fyd) {
    const double d = m->stegH, t = m->stegT;
    const double dm = d - t;
    const double A = std::numbers::pi * dm * t;
    const double V = std::hypot(s->V1, s->V2);
    const double M = std::hypot(s->M1, s->M2) * 100.0;  // kNcm
    const double T = s->T * 100.0;
    e->zustand = TSV_Berechnet | TSV_Steg | TSV_Einblech;
    e->tauRd = fyd * kWurzelDrittel;
    e->Vs = V;
    e->Mxps = T;
    e->N = s->N;
    e->My = M;
    const double widerstand = 2 * t * dm * e->tauRd;
    e->Uschub = widerstand > 0 && A > 0 ? (V / (2 * t * dm) + std::fabs(T) / (A * dm / 2)) / e->tauRd : kUnendlich;
    e->UschubS = e->Uschub;
    e->U = e->Uschub;
    if (!(e->Uschub <= 1.0)) return;
    e->zustand |= TSV_Schub;
    const double rho = std::sqrt(std::max(0.0, 1.0 - e->Uschub * e->Uschub));
    e->rhoS = rho;
    const double Npl = A * fyd * rho;
    e->Nsu = e->Nunten = -Npl;
    e->Nso = e->Noben = Npl;
    e->UN = Npl > 0 ? std::fabs(s->N) / Npl : kUnendlich;
    e->U = std::max(e->U, e->UN);
    if (!(e->UN <= 1.0)) return;
    const double Mpl = dm * Npl / std::numbers::pi;
    const double Mg = Mpl * std::sin((1.0 - e->UN) * std::numbers::pi / 2);
    e->Myu = -Mg;
    e->Myo = Mg;
    const double mm = M / Mpl;
    e->UMy = std::max(mm, mm <= 1.0 ? 2 / std::numbers::pi * std::asin(mm) + e->UN : mm + e->UN);
    e->U = std::max({e->Uschub, e->UN, e->UMy});
    e->zustand = 0x1c0001f;
}

// Largest utilisation reached so far, for a method that stopped at a stage.
double Erreicht(const TSV_Ergebnis& e) { return std::max({e.UMSa, e.Uschub, e.UN, e.UMy, 0.0}); }

}  // namespace

double Copy_Sign(double a, double b) { return std::copysign(std::fabs(a), b); }

int Calc_TSV(TSV_Ergebnis* e, const TSV_Schnittgroessen* s, const TSV_Blechmodell* m, double fyd) {
    if (e == nullptr) return 0;
    *e = TSV_Ergebnis{};
    if (s == nullptr || m == nullptr) return 1;
    if (m->bleche == 1) RohrTSV(e, s, m, fyd);
    return 1;
}

double Calc_TSV_Reserve(double lambda, TSV_Reservedaten* d, int* abgebrochen) {
    TSV_Schnittgroessen s = *d->s;
    for (double* x : {&s.N, &s.V1, &s.V2, &s.T, &s.M1, &s.M2, &s.Tw, &s.B}) *x *= lambda;
    Calc_TSV(d->e, &s, d->m, d->fyd);
    if (!Durchgelaufen(d->e->zustand)) {
        if (abgebrochen != nullptr) *abgebrochen = 1;
        return 10.0;
    }
    if (abgebrochen != nullptr) *abgebrochen = 0;
    return d->e->U - d->ziel;
}

int Calc_TSV_Laststeigerung(const TSV_Schnittgroessen* s, double fyd, const TSV_Blechmodell* m, TSV_Ergebnis* e) {
    if (e == nullptr || s == nullptr || m == nullptr) return 0;
    Calc_TSV(e, s, m, fyd);
    if ((e->zustand & TSV_Berechnet) == 0) return 0;
    const bool ganz = Durchgelaufen(e->zustand);
    const double U0 = ganz ? e->U : Erreicht(*e);
    if (U0 <= 0.01) return 1;

    TSV_Ergebnis probe;
    TSV_Reservedaten d{s, m, fyd, 0.995, &probe};
    int abgebrochen = 0;
    // Bracket the factor: lo stays below the target band, hi above it (or where the method stops).
    double lo = 0.0, rLo = -d.ziel;
    double hi = 0.0, rHi = 0.0;
    double lambda = 1.0;
    double letztesU = 0.0;
    int schritte = 0;
    for (; schritte < 100; ++schritte) {
        const double r = Calc_TSV_Reserve(lambda, &d, &abgebrochen);
        letztesU = abgebrochen ? Erreicht(probe) : probe.U;
        if (!abgebrochen && std::fabs(r) <= 0.005) break;
        if (abgebrochen || r > 0) {
            hi = lambda;
            rHi = r;
            break;
        }
        lo = lambda;
        rLo = r;
        lambda = probe.U > 0 ? std::max(lambda * 1.1 / probe.U, lambda * 1.0001) : 2 * lambda;
    }
    if (hi > 0.0) {
        // Refine between the bounds: interpolation kept inside the interval.
        for (; schritte < 100; ++schritte) {
            double f = rHi != rLo ? -rLo / (rHi - rLo) : 0.5;
            f = std::clamp(f, 0.02, 0.98);
            lambda = lo + f * (hi - lo);
            const double r = Calc_TSV_Reserve(lambda, &d, &abgebrochen);
            letztesU = abgebrochen ? Erreicht(probe) : probe.U;
            if (!abgebrochen && std::fabs(r) <= 0.005) break;
            if (abgebrochen || r > 0) {
                hi = lambda;
                rHi = r;
            } else {
                lo = lambda;
                rLo = r;
            }
        }
    }
    const double Upl = 1.0 / lambda;
    e->Upl = Upl;
    if (letztesU >= 0.99 && letztesU <= 1.0 && !abgebrochen) {
        if (!ganz && Upl > 1.0) {
            e->U = Upl;
            e->zustand |= TSV_Durchgelaufen;
        } else if (ganz) {
            if (e->U <= 1.0)
                e->U = std::max(e->U, Upl);
            else if (Upl > 1.0)
                e->U = Upl;
        }
    } else if (ganz) {
        e->U = std::max(e->U, Upl);
    }
    return 1;
}

void Write_TSV(std::FILE* f, int /*normmodus*/, const char* einzug, const TSV_Ergebnis* e) {
    if (f == nullptr || e == nullptr || (e->zustand & TSV_Berechnet) == 0) return;
    const char* z = einzug != nullptr ? einzug : "";
    if ((e->zustand & TSV_Einblech) == 0) return;
    std::fprintf(f, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", z, e->Vs,
                 e->Mxps * 0.01, kPfeil, kTau, e->Uschub);
    if (e->zustand & TSV_Schub) {
        std::fprintf(f, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n", z, kRho, kTau, e->rhoS);
        std::fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n", z,
                     e->Nunten, kKleiner, kKleiner, e->Noben, e->N, kPfeil, e->UN);
    }
    if (e->zustand & TSV_Normalkraft) {
        std::fprintf(f, "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n", z,
                     e->Myu * 0.01, kKleiner, kKleiner, e->Myo * 0.01, e->My * 0.01, kPfeil, e->UMy);
    }
    if (Durchgelaufen(e->zustand)) {
        std::fprintf(f, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n", z, "TSV", e->U);
        std::fprintf(f, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n", z, "TSV",
                     e->Upl);
    }
}

int Calc_Interaktion(double gammaM, double N, double M, double V, const double* w, int bedingung, double* Mgr,
                     int* ueberschritten, double* U, Interaktion_Fehler* fehler) {
    double mgr = 0.0, n = 0.0, v = 0.0, u = 0.0;
    Interaktion_Fehler fe;
    auto ende = [&](int nummer) {
        if (nummer > 0) {
            u = fe.grenze != 0 ? fe.wert / fe.grenze : kUnendlich;
            fe.nummer = nummer;
        } else {
            mgr = Copy_Sign(mgr, M);
            const double mv = mgr != 0 ? std::fabs(M / mgr) : (M != 0 ? kUnendlich : 0.0);
            u = std::max({std::fabs(v), std::fabs(n), mv});
        }
        if (Mgr != nullptr) *Mgr = mgr;
        if (U != nullptr) *U = u;
        if (ueberschritten != nullptr)
            *ueberschritten = (nummer > 0 || std::fabs(M) > std::fabs(mgr) || u >= 1.0) ? 1 : 0;
        if (fehler != nullptr) *fehler = fe;
        return nummer;
    };
    auto scheitert = [&](int nummer, double wert, double grenze) {
        fe.wert = wert;
        fe.grenze = grenze;
        return ende(nummer);
    };
    if (bedingung < 1 || bedingung > 5 || w == nullptr || !(gammaM > 0)) {
        if (Mgr != nullptr) *Mgr = 0.0;
        if (U != nullptr) *U = 0.0;
        if (ueberschritten != nullptr) *ueberschritten = 0;
        if (fehler != nullptr) *fehler = {};
        return -1;
    }
    const double fyd = w[4] / gammaM;
    const double Wel = w[5];
    const double tauRd = fyd * kWurzelDrittel;
    // An elastic section modulus caps the limit moment only when it is given.
    auto begrenze = [&] {
        if (Wel > 0) mgr = std::min(mgr, 1.25e-6 * fyd * Wel);
    };
    switch (bedingung) {
    case 1: {  // doubly symmetric I-profiles about y: A, h S, s, W pl
        n = std::fabs(N) / (w[0] * fyd);
        v = std::fabs(V) / (w[1] * w[2] * tauRd);
        const double Mpl = w[3] * fyd;
        // DIN 18800-1 Table 16 admits V/V pl only up to 0.9 in both ranges of N.
        if (n <= 0.1) {
            if (v > 0.9) return scheitert(2, v, 0.9);
            mgr = v <= 0.33 ? Mpl : Mpl * (1 - 0.37 * v) * 1.1363636363636365;
        } else {
            if (n > 1) return scheitert(1, n, 1.0);
            if (v > 0.9) return scheitert(2, v, 0.9);
            mgr = v > 0.33 ? Mpl * (1 - 0.89 * n - 0.33 * v) * 1.25 : Mpl * (1 - n) * 1.1111111111111112;
        }
        return ende(0);
    }
    case 2: {  // singly symmetric about y: flange areas A1, A2, web area A3, distance h S
        v = std::fabs(V) / (w[2] * tauRd);
        if (v > 1) return scheitert(2, v, 1.0);
        const double rho = v > 0.33333 ? std::sqrt(1 - v * v) : 1.0;
        const double summe = w[0] + w[1] + rho * w[2];
        const double Npl = summe * fyd;
        n = N / Npl;
        if (std::fabs(n) > 1) return scheitert(3, std::fabs(n), 1.0);
        const double a = (M >= 0 ? w[1] : w[0]) / summe;
        const double b = (M >= 0 ? w[0] : w[1]) / summe;
        const double s = rho * w[2] / summe;
        const double hS = w[3];
        if (n >= 1 - 2 * a)
            mgr = (1 - n) * (s / 2 + b) * Npl * hS;
        else if (n <= 2 * b - 1)
            mgr = (1 + n) * (s / 2 + a) * Npl * hS;
        else
            mgr = Npl * hS * ((s / 2 + b) * (1 - n) - (1 - 2 * a - n) * (1 - 2 * a - n) / (4 * s));
        return ende(0);
    }
    case 3: {  // doubly symmetric about y: A, A S, h S
        v = std::fabs(V) / (w[1] * tauRd);
        if (v > 1) return scheitert(2, v, 1.0);
        double A = w[0], rho = 1.0;
        if (v > 0.33333) {
            rho = std::sqrt(1 - v * v);
            A = w[0] - (1 - rho) * w[1];
        }
        const double Npl = A * fyd;
        n = std::fabs(N) / Npl;
        if (n > 1) return scheitert(1, n, 1.0);
        const double a = rho * w[1] / A;
        const double Mpl = (2 - a) * w[2] * Npl / 4;
        mgr = n <= a ? (1 + n * n / ((1 - a) * (1 - a) - 1)) * Mpl : Mpl * (1 - n) / (1 - a / 2);
        return ende(0);
    }
    case 4: {  // doubly symmetric about z: A G, A S, b
        v = std::fabs(V) / (kZweiDurchWurzel3 * w[0] * fyd);
        if (v > 1) return scheitert(2, v, 1.0);
        const double rho = v > 0.25 ? std::sqrt(1 - v * v) : 1.0;
        const double A = 2 * rho * w[0] + w[1];
        const double Npl = A * fyd;
        n = std::fabs(N) / Npl;
        if (n > 0.999) return scheitert(1, n, 0.999);
        const double a = w[1] / A;
        const double Mpl = (1 - a) * w[2] * Npl / 4;
        if (n > a) {
            const double r = 1 + (1 - n) / (a - 1);
            mgr = (1 - r * r) * Mpl;
        } else {
            mgr = Mpl;
        }
        begrenze();
        return ende(0);
    }
    default: {  // circular ring: d M, t
        v = std::fabs(V) / (kZweiDurchWurzel3 * w[0] * w[1] * fyd);
        if (v > 1) return scheitert(2, v, 1.0);
        const double rho = v > 0.25 ? std::sqrt(1 - v * v) : 1.0;
        const double Npl = std::numbers::pi * w[0] * w[1] * fyd * rho;
        n = std::fabs(N) / Npl;
        if (n > 1) return scheitert(1, n, 1.0);
        const double Mpl = w[0] * Npl / std::numbers::pi;
        if (std::fabs(M) / Mpl > 1) return scheitert(4, std::fabs(M) / Mpl, 1.0);
        mgr = std::cos(std::numbers::pi * n / 2) * Mpl;
        begrenze();
        return ende(0);
    }
    }
}

int Calc_TSV_Querschnitt(const TSV_Schnittgroessen*, double, const ProfilDefinition*, StahlProfilWerte*, const char*,
                         TSV_Ergebnis*, int) {
    return 0;
}

int Build_TSV_Blechmodell(int, const ProfilDefinition*, StahlProfilWerte*, const char*, TSV_Blechmodell*) { return 0; }

int Calc_Grenzwerte_bt(const Grenzwert_Blech*, double*) { return 1; }
int Calc_Grenzwerte_Blech(const Grenzwert_Blech*, Grenzwert_Ergebnis*) { return 1; }
int Calc_Grenzwerte_Profil(uint32_t, int, double, double*, double*) { return 1; }
