// Four solvers for the strain state of a layered section under a given action (N, M): the
// hybrid solver, a bracketing search, a secant method and a compass search.
#include "concrete/dehnungnm.h"

#include <algorithm>
#include <cmath>

#include "base/ingo.h"
#include "concrete/biegezustand.h"
#include "concrete/bruchsicherheit.h"
#include "masque/hybtreib.h"
#include "platform/modulereset.h"

namespace {

constexpr double kToleranz = 0.0025;

// What the hybrid solver's function works on: set by DehnungszustandNM before every run.
struct Uebergabe {
    const BIEGEQUERSCHNITT* q = nullptr;
    const double* As = nullptr;
    const double* z = nullptr;
    int n = 0;
    int flag = 0;
    double N = 0.0;
    double M = 0.0;
    double tol = kToleranz * kToleranz;
};

Uebergabe& U() {
    static Uebergabe u;
    return u;
}

TALP_MODULE_RESET(Concrete, "concrete/dehnungnm", [] { U() = Uebergabe{}; })

double EpsSu(const BIEGEQUERSCHNITT* q, int flag) {
    return flag == 0 ? std::max(q->StahlOben.eps_u, q->StahlUnten.eps_u) : q->StahlAllg.eps_u;
}

struct Resultat {
    double N = 0.0, M = 0.0;
};

Resultat Auswerten(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, int flag, double e_o,
                   double e_u) {
    Resultat r;
    QuerschnittSchnittkraefte(q, As, z, n, e_o, e_u, flag, &r.N, &r.M);
    return r;
}

// Depth of the pivot of the compressed edge zc towards the other edge zo.
double Drehpunkt(const BIEGEQUERSCHNITT* q, double zc, double zo) {
    return zc + (1.0 - q->Beton.eps_c1 / q->Beton.eps_cu) * (zo - zc);
}

double SignumVon(double x) { return x < 0.0 ? -1.0 : 1.0; }

// Outermost design bar below (unten) or above the middle; the section's bar depth without bars.
double AeussererStab(const BIEGEQUERSCHNITT* q, const double* z, int n, bool unten) {
    if (n <= 0 || z == nullptr) return unten ? q->zBewUnten : q->zBewOben;
    double w = z[0];
    for (int i = 1; i < n; ++i) w = unten ? std::max(w, z[i]) : std::min(w, z[i]);
    return w;
}

// The ultimate limits of a state found by the hybrid solver: 0 within, 2 beyond.
int GrenzenHybrid(const BIEGEQUERSCHNITT* q, const double* z, int n, double e_o, double e_u) {
    const bool untenGedrueckt = e_u <= e_o;
    const double zc = untenGedrueckt ? q->h : 0.0;
    const double zo = untenGedrueckt ? 0.0 : q->h;
    const double ec = untenGedrueckt ? e_u : e_o;
    const double eo = untenGedrueckt ? e_o : e_u;
    const double zs = AeussererStab(q, z, n, !untenGedrueckt);
    const double zp = Drehpunkt(q, zc, zo);
    double grenze = 1.001 * q->Beton.eps_cu;
    if (eo <= q->Beton.eps_c1) grenze = 1.001 * DehnungAufGerade(zp, q->Beton.eps_c1, zo, eo, zc);
    const double es = DehnungAufGerade(0.0, e_o, q->h, e_u, zs);
    if (ec < grenze || es > 1.001 * q->StahlOben.eps_u) return 2;
    return 0;
}

}  // namespace

void HybrdResiduumNM(int*, double* x, double* fvec, int* iflag) {
    const Uebergabe& u = U();
    const Resultat r = Auswerten(u.q, u.As, u.z, u.n, u.flag, x[0] - x[1], x[0] + x[1]);
    fvec[0] = r.N - u.N;
    fvec[1] = r.M - u.M;
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= u.tol) *iflag = -1;
}

int DehnungszustandNM(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M, int flag,
                      double* e_o, double* e_u) {
    U() = Uebergabe{q, As, z, n, flag, N, M, kToleranz * kToleranz};
    const double eps_su = EpsSu(q, flag);
    const double eps_cu = q->Beton.eps_cu;
    double x[2];
    if (N >= 0.0 && M == 0.0) {
        x[0] = 0.01 * eps_su;
        x[1] = 0.0;
    } else {
        x[0] = 0.01 * eps_cu;
        x[1] = M >= 0.0 ? -0.02 * eps_cu : 0.02 * eps_cu;
    }
    double s = 1.0;
    for (int versuch = 0;; ++versuch) {
        int zwei = 2, maxfev = 1000, info = 0, lwa = 19, iter = 0;
        double fvec[2] = {0.0, 0.0}, wa[19] = {}, tol = 2.5e-6, epsfcn = s * 1e-8;
        U() = Uebergabe{q, As, z, n, flag, N, M, kToleranz * kToleranz};
        Hybrd_Treiber(HybrdResiduumNM, &zwei, x, fvec, &tol, &maxfev, &epsfcn, &info, wa, &lwa, &iter);
        if (info == -1) {
            *e_o = x[0] - x[1];
            *e_u = x[0] + x[1];
            return GrenzenHybrid(q, z, n, *e_o, *e_u);
        }
        bool zurSuche = info != 4 || versuch >= 5;
        if (!zurSuche && versuch == 0) {
            // Scaled from the resultant of the state the solver got stuck in.
            const Resultat r = Auswerten(q, As, z, n, flag, x[0] - x[1], x[0] + x[1]);
            if (r.N != 0.0)
                x[0] *= N / r.N;
            else if (x[0] != 0.0)
                x[0] = 1e100 * SignumVon(N);
            if (r.M != 0.0)
                x[1] *= M / r.M;
            else if (x[1] != 0.0)
                x[1] = 1e100 * SignumVon(M);
        } else if (!zurSuche && versuch == 1) {
            // From the ultimate state of the action, scaled back by its load factor.
            double nu = 0.0, bo = 0.0, bu = 0.0;
            Bruchsicherheit(q, As, z, n, N, M, flag, &nu, &bo, &bu);
            if (nu > 0.0) {
                x[0] = (bo + bu) / 2.0 / nu;
                x[1] = (bu - bo) / nu;
            } else {
                zurSuche = true;
            }
        } else if (!zurSuche) {
            s *= 10.0;
        }
        if (zurSuche) return DehnungszustandSuche(q, As, z, n, N, M, flag, e_o, e_u) > 0 ? 1 : 0;
    }
}

namespace {

// The scan: e_o = e_m + d, e_u = e_m - d.
struct Suche {
    const BIEGEQUERSCHNITT* q;
    const double* As;
    const double* z;
    int n, flag;
    double N, M;
    long auswertungen = 0;
    Resultat r;

    Resultat bei(double e_m, double d) {
        ++auswertungen;
        r = Auswerten(q, As, z, n, flag, e_m + d, e_m - d);
        return r;
    }
};

constexpr long kBudget = 100000;

// Scans the parameter t from a to b in k steps for a sign change of the residual f; true with the
// bracket [t1, t2] (first or last sign change).  A point where the section carries nothing
// counts as a bracket when keinStab is set (and multiplies k by ten).
template <class F>
bool Klammer(Suche& s, F residuum, double a, double b, int* k, bool letzte, bool keinStab, double* t1, double* t2) {
    bool gefunden = false;
    double tv = a;
    double rv = residuum(a);
    for (int i = 1; i <= *k && s.auswertungen < kBudget; ++i) {
        const double t = a + (b - a) * i / *k;
        const double rt = residuum(t);
        const bool nichts = keinStab && RundeDezimal(s.r.N, 5) == 0.0 && RundeDezimal(s.r.M, 5) == 0.0;
        if ((rv < 0.0) != (rt < 0.0) || rt == 0.0 || nichts) {
            *t1 = tv;
            *t2 = t;
            gefunden = true;
            if (nichts) *k *= 10;
            if (!letzte) return true;
        }
        tv = t;
        rv = rt;
    }
    return gefunden;
}

// Narrows the bracket [t1, t2] with k steps until the residual is within its tolerance at a
// point; returns that point (or the last one reached when the budget runs out).
template <class F, class T>
double Eingrenzen(Suche& s, F residuum, T toleranz, double t1, double t2, int k) {
    for (;;) {
        double tv = t1;
        double rv = residuum(t1);
        if (std::fabs(rv) < toleranz()) return t1;
        bool weiter = false;
        for (int i = 1; i <= k; ++i) {
            const double t = t1 + (t2 - t1) * i / k;
            const double rt = residuum(t);
            if (std::fabs(rt) < toleranz() || s.auswertungen >= kBudget) return t;
            if ((rv < 0.0) != (rt < 0.0)) {
                t1 = tv;
                t2 = t;
                weiter = true;
                break;
            }
            tv = t;
            rv = rt;
        }
        // No sign change inside (a jump of the resultant) or no width left: the nearer end.
        if (!weiter || t1 == t2) return t1;
    }
}

// Shifts the parameter while |residual| exceeds the tolerance, by min(0.0015, 4e-5 |r|) towards
// the target, the step shrinking by |new| / (|old| + |new|) after each sign change.
template <class R, class V>
void Kriechen(Suche& s, R residuum, V verschiebe, bool strikt) {
    double faktor = 1.0;
    double r = residuum();
    while ((strikt ? std::fabs(r) > kToleranz : std::fabs(r) >= kToleranz) && s.auswertungen < kBudget) {
        const double schritt = faktor * std::min(0.0015, 4e-5 * std::fabs(r));
        if (schritt == 0.0) break;
        verschiebe(r <= 0.0 ? schritt : -schritt);
        const double neu = residuum();
        if ((neu < 0.0) != (r < 0.0)) faktor *= std::fabs(neu) / (std::fabs(r) + std::fabs(neu));
        r = neu;
    }
}

bool NichtUeber(double a, double b) { return RundeDezimal(a, 8) <= RundeDezimal(b, 8); }

// The ultimate limits of a solved state of the scan: 0 within, 3 beyond.
int GrenzenSuche(const BIEGEQUERSCHNITT* q, int flag, double e_o, double e_u) {
    const double eo_stab = DehnungAufGerade(0.0, e_o, q->h, e_u, q->zBewOben);
    const double eu_stab = DehnungAufGerade(0.0, e_o, q->h, e_u, q->zBewUnten);
    const double grenzeOben = flag == 0 ? q->StahlOben.eps_u : q->StahlAllg.eps_u;
    const double grenzeUnten = flag == 0 ? q->StahlUnten.eps_u : q->StahlAllg.eps_u;
    if (!NichtUeber(eo_stab, grenzeOben) || !NichtUeber(eu_stab, grenzeUnten)) return 3;
    const bool untenGedrueckt = e_u < e_o;
    const double zc = untenGedrueckt ? q->h : 0.0;
    const double zo = untenGedrueckt ? 0.0 : q->h;
    const double ec = untenGedrueckt ? e_u : e_o;
    const double eo = untenGedrueckt ? e_o : e_u;
    const double ep = DehnungAufGerade(0.0, e_o, q->h, e_u, Drehpunkt(q, zc, zo));
    if (!NichtUeber(q->Beton.eps_cu, ec) || !NichtUeber(q->Beton.eps_c1, ep) || !NichtUeber(q->Beton.eps_c1, eo))
        return 3;
    return 0;
}

}  // namespace

int DehnungszustandSuche(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M,
                         int flagwort, double* e_o, double* e_u) {
    const int flag = flagwort & 0xFFFF;
    double summe = 0.0;
    for (int i = 0; i < n && As; ++i) summe += As[i];
    const bool keinStab = RundeDezimal(std::fabs(summe), 7) == 0.0;
    const bool letzte = (flagwort & 0x10000) != 0 && !keinStab;
    const double eps_su = EpsSu(q, flag);
    const double eps_cu = q->Beton.eps_cu;
    const double a = std::max(q->h - q->zBewUnten, q->h - q->zBewOben);
    const double e_min = 10.0 * eps_cu;
    const double e_max = 10.0 * DehnungAufGerade(0.0, eps_cu, a, eps_su, q->h);

    Suche s{q, As, z, n, flag, N, M, 0, Resultat{}};
    double e_m = 0.0, d = 0.0;
    int ergebnis = 0;
    const int durchgaenge = keinStab ? 1000000 : 2;
    for (int durchgang = 0; durchgang < durchgaenge; ++durchgang) {
        if (keinStab && s.auswertungen >= 50000) break;
        // Mean strain with the half difference fixed.
        int k = 10;
        double t1 = 0.0, t2 = 0.0;
        const auto rN = [&](double t) { return s.bei(t, d).N - N; };
        if (!Klammer(s, rN, e_min + d, e_max - d, &k, letzte, keinStab, &t1, &t2)) {
            ergebnis = 2;
            break;
        }
        e_m = Eingrenzen(
            s, rN, [&] { return std::max(kToleranz, 0.005 * std::fabs(s.r.M - M)); }, t1, t2, k);
        s.bei(e_m, d);
        if (std::fabs(s.r.N - N) < kToleranz && std::fabs(s.r.M - M) < kToleranz) break;
        // Half difference with the mean strain fixed.
        const double r = std::min(std::fabs(e_m - e_min), std::fabs(e_max - e_m));
        const auto rM = [&](double t) { return s.bei(e_m, t).M - M; };
        k = 10;
        const bool gefunden = M >= 0.0 ? Klammer(s, rM, -r, r, &k, letzte, keinStab, &t1, &t2)
                                       : Klammer(s, rM, r, -r, &k, letzte, keinStab, &t1, &t2);
        if (!gefunden) {
            ergebnis = 2;
            break;
        }
        d = Eingrenzen(
            s, rM, [&] { return std::max(kToleranz, 0.005 * std::fabs(s.r.N - N)); }, t1, t2, k);
        s.bei(e_m, d);
        if (std::fabs(s.r.N - N) < kToleranz && std::fabs(s.r.M - M) < kToleranz) break;
    }
    double eo = e_m + d, eu = e_m - d;
    if (ergebnis == 0) {
        // Creep towards the action: shift both strains for N, rotate about zs for M.
        const double zs = q->zs, h = q->h;
        const auto resN = [&] { return Auswerten(q, As, z, n, flag, eo, eu).N - N; };
        const auto resM = [&] { return Auswerten(q, As, z, n, flag, eo, eu).M - M; };
        const auto zaehle = [&](auto f) {
            return [&, f] {
                ++s.auswertungen;
                return f();
            };
        };
        for (;;) {
            Kriechen(
                s, zaehle(resN),
                [&](double v) {
                    eo += v;
                    eu += v;
                },
                true);
            Kriechen(
                s, zaehle(resM),
                [&](double v) {
                    eo -= v * zs / h;
                    eu += v * (h - zs) / h;
                },
                false);
            const Resultat r = Auswerten(q, As, z, n, flag, eo, eu);
            if (std::fabs(r.N - N) <= kToleranz && std::fabs(r.M - M) < kToleranz) break;
            if (s.auswertungen >= kBudget) {
                ergebnis = 1;
                break;
            }
        }
        if (ergebnis == 0) ergebnis = GrenzenSuche(q, flag, eo, eu);
    }
    if (ergebnis != 0) {
        double nu = 0.0;
        if (Bruchsicherheit(q, As, z, n, N, M, flag, &nu, &eo, &eu) == 0 && nu > 0.995 && nu < 1.005) ergebnis = -1;
    }
    *e_o = RundeDezimal(eo, 10);
    *e_u = RundeDezimal(eu, 10);
    return ergebnis;
}

namespace {

// One correction of the secant solver: a secant step through the last two points; when the
// residual did not shrink, the last step is reversed and halved instead.
double Korrektur(double x, double r, double* x_vor, double* r_vor) {
    const double schritt = x - *x_vor;
    double neu = x;
    if (std::fabs(r) >= std::fabs(*r_vor) && schritt != 0.0)
        neu = x - schritt / 2.0;
    else if (r != *r_vor && schritt != 0.0)
        neu = x - r * schritt / (r - *r_vor);
    else
        neu = x != 0.0 ? x * 1.5 : 1e-5;
    *x_vor = x;
    *r_vor = r;
    return neu;
}

}  // namespace

int DehnungszustandSekante(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M,
                           int flag, double* e_o, double* e_u) {
    const double eps_su = EpsSu(q, flag);
    const double eps_cu = q->Beton.eps_cu;
    const double spanne = (eps_su - eps_cu) / 1000.0;
    const double h = q->h;
    const double h2 = static_cast<double>(static_cast<float>(h) / 2.0f);
    const auto gleich = [&](double e) { return Auswerten(q, As, z, n, flag, e, e); };

    double e_m = 0.0, rN_vor = -N;
    if (std::fabs(N) < 1e-5) {
        e_m = -spanne;
        rN_vor = -gleich(e_m).N;
    } else if (N < 0.0) {
        e_m = (q->Beton.eps_c1 + eps_cu) / 2.0 * N / gleich(eps_cu).N;
    } else {
        const double Nsu = gleich(eps_su).N;
        e_m = Nsu > 0.0 ? N * eps_su / Nsu : spanne;
    }
    double kappa = 0.0, rM_vor = -M;
    if (std::fabs(M) < 1e-5) {
        kappa = -2.0 * spanne / h;
        rM_vor = -Auswerten(q, As, z, n, flag, spanne, -spanne).M;
    } else {
        const bool positiv = M > 0.0;
        const double zs = AeussererStab(q, z, n, positiv);
        // The plane through the compressed edge at eps_cu and the outermost bar at eps_su.
        const double eo = positiv ? eps_cu : DehnungAufGerade(h, eps_cu, zs, eps_su, 0.0);
        const double eu = positiv ? DehnungAufGerade(0.0, eps_cu, zs, eps_su, h) : eps_cu;
        const double M1 = Auswerten(q, As, z, n, flag, eo, eu).M;
        kappa = M1 != 0.0 ? (eu - eo) / h * M / M1 : (eu - eo) / h;
    }
    // The mean strain is corrected while N misses, the curvature once N is met: corrections of
    // both at once chase each other, since the curvature moves N as much as the mean strain does.
    double em_vor = 0.0, kappa_vor = 0.0;
    for (int i = 0; i < 10002; ++i) {
        *e_o = e_m - kappa * h2;
        *e_u = e_m + kappa * h2;
        const Resultat r = Auswerten(q, As, z, n, flag, *e_o, *e_u);
        const double rN = r.N - N, rM = r.M - M;
        if (std::fabs(rN) < kToleranz && std::fabs(rM) < kToleranz) return 0;
        if (std::fabs(rN) >= kToleranz) {
            e_m = Korrektur(e_m, rN, &em_vor, &rN_vor);
        } else if (std::fabs(rM) >= kToleranz) {
            if (M == 0.0 || r.M == 0.0) {
                kappa = Korrektur(kappa, rM, &kappa_vor, &rM_vor);
            } else {
                kappa *= M / r.M;
            }
        }
    }
    return 1;
}

int DehnungszustandMuster(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M,
                          int flag, double* e_o, double* e_u) {
    const double eps_su = EpsSu(q, flag);
    const double eps_cu = q->Beton.eps_cu;
    double s_m = (eps_su - eps_cu) / 100.0;
    double s_d = 2.0 * (eps_su - eps_cu) / 100.0;
    const auto abstand = [&](double em, double d) {
        const Resultat r = Auswerten(q, As, z, n, flag, em - d, em + d);
        const double a = std::hypot(N - r.N, M - r.M);
        return a >= 1e100 || std::isnan(a) ? 1e100 : a;
    };
    double em = 0.0, d = 0.0;
    double best = std::min(std::hypot(N, M), 1e100);
    *e_o = *e_u = 0.0;
    long auswertungen = 0;
    while (best > kToleranz) {
        const double zuege[4][2] = {{s_m, 0.0}, {0.0, s_d}, {-s_m, 0.0}, {0.0, -s_d}};
        int wahl = -1;
        double wahlAbstand = best;
        for (const auto& zug : zuege) {
            const double tm = em + zug[0], td = d + zug[1];
            const double a = abstand(tm, td);
            *e_o = tm - td;
            *e_u = tm + td;
            if (++auswertungen >= kBudget) return 1;
            if (a < wahlAbstand) {
                wahlAbstand = a;
                wahl = static_cast<int>(&zug - zuege);
            }
        }
        if (wahl >= 0) {
            em += zuege[wahl][0];
            d += zuege[wahl][1];
            best = wahlAbstand;
        } else {
            s_m = static_cast<double>(static_cast<float>(s_m) / 2.0f);
            s_d = static_cast<double>(static_cast<float>(s_d) / 2.0f);
        }
    }
    *e_o = em - d;
    *e_u = em + d;
    return 0;
}
