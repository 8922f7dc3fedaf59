// The alternative two-bar strategy: states along the ultimate strain boundary, from the tension
// side towards uniform compression, each giving the two bar areas that balance the action; the
// state with the least steel is refined with Brent's minimiser.

#include <algorithm>
#include <cmath>

#include "base/ingo.h"
#include "concrete/biegezustand.h"
#include "concrete/bruchsicherheit.h"
#include "concrete/nullstelle.h"
#include "concrete/zweistab.h"
#include "platform/modulereset.h"

namespace {

int& Strategie() {
    static int s = 0;
    return s;
}

TALP_MODULE_RESET(Concrete, "concrete/zweistabalt", [] { Strategie() = 0; })

// Boundary data of one orientation (1: top compressed, lower bar in tension).
struct Rand {
    int o = 1;
    double z1 = 0, z2 = 0, zs = 0, eps_su = 0, zp = 0;
};

Rand RandDaten(const BIEGEQUERSCHNITT& q, int o) {
    Rand r;
    r.o = o;
    const double h = q.h, eps_c1 = q.Beton.eps_c1, eps_cu = q.Beton.eps_cu;
    if (o == 1) {
        r.z1 = 0.0;
        r.z2 = h;
        r.zs = q.zBewUnten;
        r.eps_su = q.StahlUnten.eps_u;
        r.zp = (1.0 - eps_c1 / eps_cu) * h;
    } else {
        r.z1 = h;
        r.z2 = 0.0;
        r.zs = q.zBewOben;
        r.eps_su = q.StahlOben.eps_u;
        r.zp = eps_c1 / eps_cu * h;
    }
    return r;
}

// One state: e1 at the compressed edge z1, e2 at the far edge z2.
struct Zustand {
    double e1 = 0, e2 = 0;
    double g = 0, eBo = 0, eBu = 0, Ao = 0, Au = 0, Nc = 0, Mc = 0;
};

void Auswerten(const BIEGEQUERSCHNITT& q, const Rand& r, double N, double M, double gamma, Zustand* s) {
    s->g = GammaRegel(gamma, DehnungAufGerade(r.z1, s->e1, r.z2, s->e2, r.zs));
    s->eBo = DehnungAufGerade(r.z1, s->e1, r.z2, s->e2, q.zBewOben);
    s->eBu = DehnungAufGerade(r.z1, s->e1, r.z2, s->e2, q.zBewUnten);
    ZweiStabFlaechen(&q, s->g * M, s->g * N, s->eBo, s->eBu, &s->Nc, &s->Mc, &s->Ao, &s->Au);
}

int Schritt(const Rand& r, const BIEGEQUERSCHNITT& q, Zustand* s, double schritt) {
    return DehnungsebeneSchritt(&s->e1, &s->e2, r.z1, r.zs, r.z2, r.zp, r.eps_su, q.Beton.eps_c1, q.Beton.eps_cu,
                                schritt);
}

struct BrentDaten {
    const BIEGEQUERSCHNITT* q;
    const Rand* r;
    Zustand start;
    double N, M, gamma;
};

double GesamtStahl(double t, void* data) {
    const BrentDaten& d = *static_cast<const BrentDaten*>(data);
    Zustand s = d.start;
    Schritt(*d.r, *d.q, &s, t);
    Auswerten(*d.q, *d.r, d.N, d.M, d.gamma, &s);
    return std::fabs(s.Ao) + std::fabs(s.Au);
}

void Ergebnis(const BIEGEQUERSCHNITT& q, const Rand& r, const Zustand& s, BIEGEERGEBNIS* e) {
    e->epsOben = r.o == 1 ? s.e1 : s.e2;
    e->epsUnten = r.o == 1 ? s.e2 : s.e1;
    e->epsBewOben = DehnungAufGerade(r.z1, s.e1, r.z2, s.e2, q.zBewOben);
    e->epsBewUnten = DehnungAufGerade(r.z1, s.e1, r.z2, s.e2, q.zBewUnten);
    e->gamma = s.g;
    e->AsOben = s.Ao;
    e->AsUnten = s.Au;
    e->AsGesamt = s.Ao + s.Au;
}

constexpr long kHoechstZustaende = 1500000;

}  // namespace

void SetZweiStabStrategie(int strategie) { Strategie() = strategie; }
int ZweiStabStrategie() { return Strategie(); }

int BiegeBemZweiStaebeGewaehlt(BiegeKontext& k, BIEGEERGEBNIS* e, double N, double M, double gamma) {
    return Strategie() != 0 ? BiegeBemZweiStaebeAlt(k, e, N, M, gamma) : BiegeBemZweiStaebe(k, e, N, M, gamma);
}

int BiegeBemZweiStaebeAlt(BiegeKontext& k, BIEGEERGEBNIS* e, double N, double M, double gamma) {
    const BIEGEQUERSCHNITT& q = k.qs;
    if (ZweiStabStatik(q, e, N, M, gamma) == 0) return 0;

    const double ex = N == 0.0 ? (M < 0.0 ? -1e100 : 1e100) : M / N + q.zs;
    const bool innen = N != 0.0 && ex > 0.0 && ex < q.h;
    const double eps_cu = q.Beton.eps_cu, eps_c1 = q.Beton.eps_c1;
    int o = M >= 0.0 ? 1 : 0;
    bool gewechselt = false;

    for (;;) {
        // Set-up of the orientation.
        const Rand r = RandDaten(q, o);
        Zustand start;
        start.e1 = q.Beton.eps_ctu;
        start.e2 = r.eps_su + (start.e1 - r.eps_su) * (r.z2 - r.zs) / (r.z1 - r.zs);
        const double L = N < 0.0 ? (eps_cu + eps_c1 - start.e1 - start.e2) * 1.11 : (eps_cu - start.e1) * 1.01;
        int n = 5;
        long c = 0;
        bool betonGeprueft = false;
        bool wechseln = false;

        while (!wechseln) {
            const double schritt = L / n;
            Zustand s = start;
            Auswerten(q, r, N, M, gamma, &s);
            bool gemerkt = false;
            double sMin = 0.0;
            Zustand besterZustand;
            for (;;) {
                const double Ao = s.Ao, Au = s.Au;
                const int code = Schritt(r, q, &s, schritt);
                Auswerten(q, r, N, M, gamma, &s);
                if ((Ao > 0.0 || s.Ao > 0.0) && (Au > 0.0 || s.Au > 0.0)) {
                    const double summe = (std::fabs(Ao) + std::fabs(s.Ao) + std::fabs(Au) + std::fabs(s.Au)) / 2.0;
                    if (!gemerkt || summe < sMin) {
                        gemerkt = true;
                        sMin = summe;
                        besterZustand = s;
                    }
                }
                // Plain concrete, once per orientation, for a load inside the section.
                if (innen && !betonGeprueft) {
                    const double gN = s.g * N, gM = s.g * M;
                    const double winkel = std::fabs(std::atan2(gN * s.Mc - gM * s.Nc, gN * s.Nc + gM * s.Mc));
                    if (gN < 1e-5 && s.Nc < 1e-5 && std::fabs(s.Nc) >= std::fabs(gN) &&
                        std::fabs(s.Mc) >= std::fabs(gM) && winkel < 15.0 * M_PI / 180.0) {
                        betonGeprueft = true;
                        double nu = 0.0, eo = 0.0, eu = 0.0;
                        const int b = Bruchsicherheit(&q, nullptr, nullptr, 0, N, M, 0, &nu, &eo, &eu);
                        const double es = DehnungAufGerade(0.0, eo, q.h, eu, r.zs);
                        if (b <= 0 && RundeDezimal(nu - GammaRegel(gamma, es), 2) >= 0.0) {
                            e->epsOben = eo;
                            e->epsUnten = eu;
                            e->epsBewOben = DehnungAufGerade(0.0, eo, q.h, eu, q.zBewOben);
                            e->epsBewUnten = DehnungAufGerade(0.0, eo, q.h, eu, q.zBewUnten);
                            e->gamma = nu;
                            e->AsOben = e->AsUnten = e->AsGesamt = 0.0;
                            return 0;
                        }
                    }
                }
                if (++c > kHoechstZustaende) {
                    if (gewechselt || q.nSchichten < 2) return 1;
                    wechseln = true;
                    break;
                }
                if (code == -2) break;
            }
            if (wechseln) break;
            // Refinement over the last step back towards tension.
            if (gemerkt) {
                BrentDaten d{&q, &r, besterZustand, N, M, gamma};
                double t = 0.0, fmin = 0.0, breite = 0.0;
                int iter = 0, fehler = 0;
                const double a = std::min(-schritt, 0.0), b = std::max(-schritt, 0.0);
                if (MinimumBrent(GesamtStahl, &d, a, b, 1e-10 / n, 1000, &t, &fmin, &breite, &iter, &fehler) == 1 &&
                    fehler == 0) {
                    Zustand f = besterZustand;
                    Schritt(r, q, &f, t);
                    Auswerten(q, r, N, M, gamma, &f);
                    if (f.Ao > -1e-6 && f.Au > -1e-6) {
                        Ergebnis(q, r, f, e);
                        return 0;
                    }
                }
            }
            n *= 10;
        }
        o = 1 - o;
        gewechselt = true;
    }
}
