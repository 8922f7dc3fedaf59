// The plastic checks of steel sections: the interaction conditions, the partial internal forces method for
// tubes and plate sections with its load-factor search and list lines, and the plate model of a profile.
#include "steel/stahlplast.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "report/zavsymbol.h"
#include "steel/profdef.h"
#include "steel/profil.h"
#include "steel/quwerte.h"
#include "steel/stahlnachweis.h"

namespace {

constexpr double kWurzelDrittel = 0.5773502691896258;  // 1/sqrt(3)
constexpr double kZweiDurchWurzel3 = 1.1547005383792517;
constexpr double kUnendlich = 1e6;  // utilisation of a stage without resistance

const char* const kPfeil = "»";
using zavsymbol::kRho;
using zavsymbol::kTau;
const char* const kKleiner = zavsymbol::kKleinerGleich;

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

// One plate of the plate model with its partial internal forces.
struct Platte {
    bool da = false;
    double b = 0.0, t = 0.0;  // width (web: height) and thickness
    double y = 0.0, z = 0.0;  // centre relative to the reference point
    double V = 0.0, Mxp = 0.0, MSa = 0.0;
    double U = 0.0, rho = 1.0;
    double Npl = 0.0, Nu = 0.0, No = 0.0;
};

// Shear utilisation of a plate: the shear force over the plate and the torsion moment it carries
// as a St. Venant part of a thin rectangle.
double PlattenSchub(const Platte& p, double tauR) {
    const double flaeche = p.b * p.t;
    const double wT = p.t * p.t * (2 * p.b - p.t) / 2;
    if (!(flaeche > 0) || !(wT > 0) || !(tauR > 0)) return kUnendlich;
    const double tauV = p.V / flaeche;
    const double tauT = std::fabs(p.Mxp) / wT;
    return (std::sqrt(tauV * tauV + tauT * tauT) + tauT) / tauR;
}

// Limit normal forces of a flange under its own bending utilisation m = M Sa / M pl, with a = 2e/b
// the offset of its centre from the web line. The lower limit changes its form where the plastic
// neutral line would leave the flange on the one side (m = 2a), the upper one where it would leave
// it on the other side (m = -2a).
void GurtGrenzen(double m, double a, double Npl, double* Nu, double* No) {
    const double c = a * a + 1;
    const double wp = std::sqrt(std::max(0.0, c + m)), wm = std::sqrt(std::max(0.0, c - m));
    *Nu = m < 2 * a ? Npl * (a - wp) : -Npl * (a + wm);
    *No = m > -2 * a ? Npl * (wm - a) : Npl * (wp + a);
}

// Largest main bending moment about the reference point with the normal force N: the flange with
// the larger z goes to its upper, the other to its lower limit and the web takes the rest with its
// plastic neutral line; when the web cannot, it yields through and the neutral line falls into a
// flange.
double GrenzMomentOben(double N, const Platte& a, const Platte& b, double Ns, double hs) {
    const Platte& oben = a.z <= b.z ? a : b;   // compression side
    const Platte& unten = a.z <= b.z ? b : a;  // tension side
    const double w = N - oben.Nu - unten.No;
    if (std::fabs(w) <= Ns && Ns > 0) return oben.Nu * oben.z + unten.No * unten.z + (Ns * Ns - w * w) * hs / 4 / Ns;
    if (w > 0) return (N - Ns) * oben.z + (unten.z - oben.z) * unten.No;
    return (N + Ns) * unten.z + (oben.z - unten.z) * oben.Nu;
}

// The method for sections of two or three plates.
void BlechTSV(TSV_Ergebnis* e, const TSV_Schnittgroessen* s, const TSV_Blechmodell* m, double fyd) {
    Platte o, u, w;
    o.b = m->obenB, o.t = m->obenT, o.y = m->obenY - m->bezugY, o.z = m->obenZ - m->bezugZ;
    u.b = m->untenB, u.t = m->untenT, u.y = m->untenY - m->bezugY, u.z = m->untenZ - m->bezugZ;
    w.b = m->stegH, w.t = m->stegT;
    for (Platte* p : {&o, &u, &w}) p->da = p->b > 0 && p->t > 0;
    if (!w.da || (!o.da && !u.da)) return;
    // A missing flange sits at the web's end on its side, carrying nothing.
    if (!o.da) o.z = -w.b / 2;
    if (!u.da) u.z = w.b / 2;
    e->zustand = TSV_Berechnet | TSV_Steg | (o.da ? TSV_GurtOben : 0u) | (u.da ? TSV_GurtUnten : 0u);
    e->tauRd = fyd * kWurzelDrittel;

    // Forces from the principal axes into the plate axes; moments in kNcm, bimoment in kNcm².
    const double c = std::cos(m->winkel), sn = std::sin(m->winkel);
    const double Vy = s->V1 * c - s->V2 * sn, Vz = s->V1 * sn + s->V2 * c;
    const double My = (s->M1 * c - s->M2 * sn) * 100.0, Mz = (s->M1 * sn + s->M2 * c) * 100.0;
    const double T = s->T * 100.0, Tw = s->Tw * 100.0, B = s->B * 1e4;

    // Torsion by the plates' St. Venant parts b t³ / 3.
    double summeJ = 0.0;
    for (Platte* p : {&o, &u, &w})
        if (p->da) summeJ += p->b * p->t * p->t * p->t / 3;
    for (Platte* p : {&o, &u, &w})
        if (p->da) p->Mxp = T * (p->b * p->t * p->t * p->t / 3) / summeJ;
    w.V = Vz;

    // Shear along the flanges and the flange moments: by the distances from the web middle, with
    // redistribution by the flanges' plastic resistances; bimoment and warping torsion as a couple.
    double anteilO = 1.0, anteilU = 1.0;
    if (o.da && u.da) {
        if (m->umlagerung == 1) {
            const double ro = o.b * o.b * o.t, ru = u.b * u.b * u.t;
            anteilO = ro / (ro + ru);
        } else {
            const double d = std::fabs(o.z) + std::fabs(u.z);
            anteilO = d > 0 ? std::fabs(u.z) / d : 0.5;
        }
        anteilU = 1.0 - anteilO;
        double vAnteilO = anteilO;
        if (m->umlagerung == 1) vAnteilO = o.b * o.t / (o.b * o.t + u.b * u.t);
        const double hg = std::fabs(u.z - o.z);
        const double paarV = hg > 0 ? Tw / hg : 0.0, paarM = hg > 0 ? B / hg : 0.0;
        o.V = vAnteilO * Vy - paarV;
        u.V = (1.0 - vAnteilO) * Vy + paarV;
        o.MSa = anteilO * Mz - paarM;
        u.MSa = anteilU * Mz + paarM;
    } else {
        Platte& g = o.da ? o : u;
        g.V = Vy;
        g.MSa = Mz;
    }
    e->Vo = o.V, e->Vu = u.V, e->Vs = w.V;
    e->Mxpo = o.Mxp, e->Mxpu = u.Mxp, e->Mxps = w.Mxp;
    e->MSao = o.MSa, e->MSau = u.MSa;
    e->N = s->N;
    e->My = My + s->N * (m->schwerZ - m->bezugZ);

    // Shear stage.
    for (Platte* p : {&o, &u, &w})
        if (p->da) p->U = PlattenSchub(*p, e->tauRd);
    e->UschubO = o.U, e->UschubU = u.U, e->UschubS = w.U;
    e->Uschub = std::max({o.U, u.U, w.U});
    e->U = e->Uschub;
    if (!(e->Uschub <= 1.0)) return;
    e->zustand |= TSV_Schub;

    // Flange bending stage.
    for (Platte* p : {&o, &u, &w}) {
        if (!p->da) continue;
        p->rho = std::sqrt(std::max(0.0, 1.0 - p->U * p->U));
        p->Npl = p->b * p->t * fyd * p->rho;
    }
    e->rhoO = o.rho, e->rhoU = u.rho, e->rhoS = w.rho;
    double mGurt[2] = {0.0, 0.0};
    double* uGurt[2] = {&e->UMSaO, &e->UMSaU};
    Platte* gurte[2] = {&o, &u};
    for (int k = 0; k < 2; ++k) {
        Platte& g = *gurte[k];
        if (!g.da) continue;
        const double Mpl = g.b * g.Npl / 4;
        const double a = 2 * g.y / g.b;
        if (Mpl > 0) {
            mGurt[k] = g.MSa / Mpl;
            *uGurt[k] = std::fabs(mGurt[k]) / (a * a + 1);
        } else {
            *uGurt[k] = g.MSa != 0 ? kUnendlich : 0.0;
        }
    }
    e->UMSa = std::max(e->UMSaO, e->UMSaU);
    e->U = std::max(e->U, e->UMSa);
    if (!(e->UMSa <= 1.0)) return;
    e->zustand |= TSV_Gurtbiegung;

    // Normal-force stage.
    for (int k = 0; k < 2; ++k) {
        Platte& g = *gurte[k];
        if (g.da) GurtGrenzen(mGurt[k], 2 * g.y / g.b, g.Npl, &g.Nu, &g.No);
    }
    const double Ns = w.Npl;
    w.Nu = -Ns, w.No = Ns;
    e->Nou = o.Nu, e->Noo = o.No, e->Nuu = u.Nu, e->Nuo = u.No, e->Nsu = w.Nu, e->Nso = w.No;
    e->Nunten = o.Nu + u.Nu + w.Nu;
    e->Noben = o.No + u.No + w.No;
    const double N = s->N;
    if (N > 0)
        e->UN = e->Noben > 0 ? N / e->Noben : kUnendlich;
    else if (N < 0)
        e->UN = e->Nunten < 0 ? N / e->Nunten : kUnendlich;
    else
        e->UN = 0.0;
    e->U = std::max(e->U, e->UN);
    if (!(e->UN <= 1.0)) return;
    e->zustand |= TSV_Normalkraft;

    // Main bending: the limit moments on both sides with the given N.
    e->Myo = GrenzMomentOben(N, o, u, Ns, w.b);
    Platte om = o, umi = u;
    om.z = -o.z, umi.z = -u.z;
    e->Myu = -GrenzMomentOben(N, om, umi, Ns, w.b);
    if (e->My > 0)
        e->UMy = e->Myo > 0 ? e->My / e->Myo : kUnendlich;
    else if (e->My < 0)
        e->UMy = e->Myu < 0 ? e->My / e->Myu : kUnendlich;
    else
        e->UMy = 0.0;
    e->U = std::max({e->Uschub, e->UMSa, e->UN, e->UMy});
    e->zustand |= 0x100001f;
}

}  // namespace

double Copy_Sign(double a, double b) { return std::copysign(std::fabs(a), b); }

int Calc_TSV(TSV_Ergebnis* e, const TSV_Schnittgroessen* s, const TSV_Blechmodell* m, double fyd) {
    if (e == nullptr) return 0;
    *e = TSV_Ergebnis{};
    if (s == nullptr || m == nullptr) return 1;
    if (m->bleche == 1)
        RohrTSV(e, s, m, fyd);
    else
        BlechTSV(e, s, m, fyd);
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

namespace {

void WriteTSV_Bleche(std::FILE* f, const char* z, const TSV_Ergebnis* e) {
    const bool o = (e->zustand & TSV_GurtOben) != 0, u = (e->zustand & TSV_GurtUnten) != 0;
    if (o)
        std::fprintf(f,
                     "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = %.2f "
                     "kNm\n",
                     z, e->Vo, e->Mxpo * 0.01, e->MSao * 0.01);
    if (u)
        std::fprintf(f,
                     "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = "
                     "%.2f kNm\n",
                     z, e->Vu, e->Mxpu * 0.01, e->MSau * 0.01);
    std::fprintf(f, "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n", z, e->Vs, e->Mxps * 0.01);
    std::fprintf(f, "%sTeilschnittgrößen Hauptbiegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm\n", z, e->N, e->My * 0.01);

    std::fprintf(f, "%sAusnutzung aus Schub:", z);
    const char* trenner = "";
    if (o) std::fprintf(f, "%s  U╬\\%s,o╬r = %.3f", trenner, kTau, e->UschubO), trenner = ",";
    if (u) std::fprintf(f, "%s  U╬\\%s,u╬r = %.3f", trenner, kTau, e->UschubU), trenner = ",";
    std::fprintf(f, "%s  U╬\\%s,s╬r = %.3f", trenner, kTau, e->UschubS);
    std::fprintf(f, "  %s  U╬\\%s╬r = %.3f\n", kPfeil, kTau, e->Uschub);

    if (e->zustand & TSV_Schub) {
        std::fprintf(f, "%sReduktionsfaktoren der Streckgrenzen: ", z);
        trenner = "";
        if (o) std::fprintf(f, "%s %s╬\\y,o╬r = %.3f", trenner, kRho, e->rhoO), trenner = ", ";
        if (u) std::fprintf(f, "%s %s╬\\y,u╬r = %.3f", trenner, kRho, e->rhoU), trenner = ", ";
        std::fprintf(f, "%s %s╬\\y,s╬r = %.3f\n", trenner, kRho, e->rhoS);
        std::fprintf(f, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: ", z);
        trenner = "";
        if (o) std::fprintf(f, "%s  U╬\\MS,o╬r = %.3f", trenner, e->UMSaO), trenner = ",";
        if (u) std::fprintf(f, "%s  U╬\\MS,u╬r = %.3f", trenner, e->UMSaU);
        std::fprintf(f, "  %s  U╬\\MS╬r = %.3f\n", kPfeil, e->UMSa);
    }
    if (e->zustand & TSV_Gurtbiegung) {
        if (o)
            std::fprintf(f, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n", z, e->Nou, kKleiner,
                         kKleiner, e->Noo);
        if (u)
            std::fprintf(f, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n", z, e->Nuu, kKleiner,
                         kKleiner, e->Nuo);
        std::fprintf(f, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n", z, e->Nsu, kKleiner, kKleiner,
                     e->Nso);
        std::fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n", z, e->Nunten,
                     kKleiner, kKleiner, e->Noben, kPfeil, e->UN);
    }
    if (e->zustand & TSV_Normalkraft)
        std::fprintf(f, "%sAusnutzung y-Moment:  %.2f kNm %s M╬\\y╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n", z,
                     e->Myu * 0.01, kKleiner, kKleiner, e->Myo * 0.01, kPfeil, e->UMy);
    if (e->zustand & TSV_Durchgelaufen)
        std::fprintf(f, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n", z, "TSV",
                     e->Upl);
}

}  // namespace

void Write_TSV(std::FILE* f, int /*normmodus*/, const char* einzug, const TSV_Ergebnis* e) {
    if (f == nullptr || e == nullptr || (e->zustand & TSV_Berechnet) == 0) return;
    const char* z = einzug != nullptr ? einzug : "";
    if ((e->zustand & TSV_Einblech) == 0) {
        WriteTSV_Bleche(f, z, e);
        return;
    }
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

namespace {

enum class Familie { Keine, I, U, T, L, Z, Rohr };

// Dimensions of a plate section: overall height, the two flanges, web thickness.
struct Masse {
    Familie familie = Familie::Keine;
    double h = 0, s = 0;
    double bo = 0, to = 0, bu = 0, tu = 0;
    double d = 0, t = 0;   // tube
    bool gedreht = false;  // standard profile bent about its z axis
};

Familie FamilieAusName(const char* name) {
    if (name == nullptr) return Familie::Keine;
    switch (std::toupper(static_cast<unsigned char>(name[0]))) {
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W':
        return Familie::I;
    case 'C':
    case 'U':
        return Familie::U;
    case '1':
    case 'T':
        return Familie::T;
    case 'L':
        return Familie::L;
    case 'Z':
        return Familie::Z;
    case 'R':
        return Familie::Rohr;
    default:
        return Familie::Keine;
    }
}

// Standard profile: the PROFIL values h, b, s, t of its name.
bool NormMasse(const ProfilDefinition* def, const char* bezeichnung, Masse* m) {
    std::string name = bezeichnung != nullptr && bezeichnung[0] != '\0' ? bezeichnung : def->name;
    const size_t anfang = name.find_first_not_of(' ');
    if (anfang == std::string::npos) return false;
    name.erase(0, anfang);
    if (name[0] == '-') {
        m->gedreht = true;
        name.erase(0, 1);
    }
    m->familie = FamilieAusName(name.c_str());
    if (m->familie == Familie::Keine) return false;
    float p[35] = {};
    char typ[5] = {};
    if (Lies_PROFIL_Werte(name, p, typ) <= 0) return false;
    const double h = p[0], b = p[1], s = p[2];
    double t = p[3];
    if (m->familie == Familie::L && std::fabs(t) < 0.01) t = s;
    switch (m->familie) {
    case Familie::Rohr:
        m->d = h, m->t = s;
        break;
    case Familie::L:  // first leg vertical (thickness s), second leg the lower flange
        m->h = h, m->s = s, m->bu = b, m->tu = t;
        break;
    case Familie::T:
        m->h = h, m->s = s, m->bo = b, m->to = t;
        break;
    case Familie::Z:  // b is the overall width; each flange reaches from the web's face
        m->h = h, m->s = s, m->bo = m->bu = (b + s) / 2, m->to = m->tu = t;
        break;
    default:
        m->h = h, m->s = s, m->bo = m->bu = b, m->to = m->tu = t;
        break;
    }
    return true;
}

// Typified shape: its start dimensions.
bool TypMasse(const ProfilDefinition* def, Masse* m) {
    const double* T = def->T;
    switch (def->typ) {
    case 0:
    case 2:
        m->familie = def->typ == 0 ? Familie::I : Familie::U;
        m->h = T[0], m->bo = m->bu = T[1], m->to = m->tu = T[5], m->s = T[6];
        return true;
    case 3:
        m->familie = Familie::T;
        m->h = T[0], m->bo = T[1], m->to = T[5], m->s = T[6];
        return true;
    case 4:
        m->familie = Familie::L;
        m->h = T[0], m->bu = T[1], m->tu = T[5], m->s = T[6];
        return true;
    case 5:
        m->familie = Familie::Z;
        m->h = T[0], m->bo = m->bu = T[1], m->to = m->tu = T[5], m->s = T[6];
        return true;
    case 6:
        m->familie = Familie::Rohr;
        m->d = T[0], m->t = T[5];
        return true;
    case 11:  // solid round bar: a tube closed to its centre
        m->familie = Familie::Rohr;
        m->d = T[0], m->t = T[0] / 2;
        return true;
    case 12:  // welded I with unequal flanges: flange 1 on top
        m->familie = Familie::I;
        m->h = T[0], m->bo = T[1], m->bu = T[2], m->tu = T[4], m->to = T[5], m->s = T[6];
        return true;
    default:
        return false;
    }
}

// Plates of the dimensions: the reference point is the web's middle, z points down.
bool Bleche(const Masse& ms, TSV_Blechmodell* m) {
    *m = TSV_Blechmodell{};
    if (ms.familie == Familie::Rohr) {
        if (!(ms.d > 0) || !(ms.t > 0) || ms.t > ms.d / 2) return false;
        m->bleche = 1;
        m->stegH = ms.d, m->stegT = ms.t;
        return true;
    }
    const double hs = ms.h - ms.to - ms.tu;
    if (!(ms.s > 0) || !(hs > 0) || !(ms.bo + ms.bu > 0)) return false;
    m->stegH = hs, m->stegT = ms.s;
    // Channels and angles have their flanges on one side of the web (towards -y, as in the
    // line model), a Z section its upper flange on the other side.
    const bool seitlich = ms.familie == Familie::U || ms.familie == Familie::L || ms.familie == Familie::Z;
    if (ms.bo > 0 && ms.to > 0) {
        m->obenB = ms.bo, m->obenT = ms.to, m->obenZ = -hs / 2 - ms.to / 2;
        m->obenY = seitlich ? -(ms.bo - ms.s) / 2 : 0.0;
        if (ms.familie == Familie::Z) m->obenY = -m->obenY;
    }
    if (ms.bu > 0 && ms.tu > 0) {
        m->untenB = ms.bu, m->untenT = ms.tu, m->untenZ = hs / 2 + ms.tu / 2;
        m->untenY = seitlich ? -(ms.bu - ms.s) / 2 : 0.0;
    }
    m->bleche = (m->obenB > 0 && m->untenB > 0) ? 3 : 2;
    // Centroid and shear centre of the plates.
    const double Ao = m->obenB * m->obenT, Au = m->untenB * m->untenT, As = hs * ms.s;
    const double A = Ao + Au + As;
    m->schwerY = (Ao * m->obenY + Au * m->untenY) / A;
    m->schwerZ = (Ao * m->obenZ + Au * m->untenZ) / A;
    const double Io = m->obenT * m->obenB * m->obenB * m->obenB, Iu = m->untenT * m->untenB * m->untenB * m->untenB;
    if (Io + Iu > 0) {
        m->schubZ = (Io * m->obenZ + Iu * m->untenZ) / (Io + Iu);
        m->schubY = 0.0;
    }
    return true;
}

// Elastic section moduli of the plate model about its y and z axes (the smaller of both sides).
void ElastischeModuln(const TSV_Blechmodell& m, double* Wy, double* Wz) {
    if (m.bleche == 1) {
        const double d = m.stegH, di = m.stegH - 2 * m.stegT;
        *Wy = *Wz = std::numbers::pi * (d * d * d * d - di * di * di * di) / (32 * d);
        return;
    }
    struct R {
        double y, z, b, h;  // centre, extent in y and in z
    } r[3] = {{m.obenY, m.obenZ, m.obenB, m.obenT}, {m.untenY, m.untenZ, m.untenB, m.untenT}, {0, 0, m.stegT, m.stegH}};
    double Iy = 0, Iz = 0, zmax = 0, ymax = 0;
    for (const R& q : r) {
        if (!(q.b > 0) || !(q.h > 0)) continue;
        const double A = q.b * q.h, dz = q.z - m.schwerZ, dy = q.y - m.schwerY;
        Iy += q.b * q.h * q.h * q.h / 12 + A * dz * dz;
        Iz += q.h * q.b * q.b * q.b / 12 + A * dy * dy;
        zmax = std::max(zmax, std::fabs(dz) + q.h / 2);
        ymax = std::max(ymax, std::fabs(dy) + q.b / 2);
    }
    *Wy = zmax > 0 ? Iy / zmax : 0;
    *Wz = ymax > 0 ? Iz / ymax : 0;
}

// Plastic shape factor about one plate axis: the elastic limit moment over the method's
// utilisation at it (with its load-factor search), for a unit strength.
double Formbeiwert(const TSV_Blechmodell& m, double W, bool umZ) {
    if (!(W > 0)) return 0.0;
    TSV_Blechmodell n = m;
    n.winkel = 0.0;
    TSV_Schnittgroessen s;
    (umZ ? s.M2 : s.M1) = W / 100.0;  // kNm at f = 1 kN/cm²
    TSV_Ergebnis e;
    if (!Calc_TSV_Laststeigerung(&s, 1.0, &n, &e) || !(e.U > 0)) return 0.0;
    return 1.0 / e.U;
}

bool PlattenModell(const ProfilDefinition* def, const char* bezeichnung, TSV_Blechmodell* m) {
    Masse ms;
    bool ok = false;
    if (def->typ == ProfilTyp_QImport)
        ok = false;
    else if (def->typisiert == 0)
        ok = NormMasse(def, bezeichnung, &ms);
    else
        ok = TypMasse(def, &ms);
    if (!ok || !Bleche(ms, m)) return false;
    if (ms.gedreht) m->winkel += std::numbers::pi / 2;
    return true;
}

}  // namespace

int Build_TSV_Blechmodell(int /*nachweis*/, const ProfilDefinition* def, StahlProfilWerte* werte,
                          const char* bezeichnung, TSV_Blechmodell* modell) {
    if (def == nullptr || werte == nullptr) return 0;
    TSV_Blechmodell m;
    const bool da = PlattenModell(def, bezeichnung, &m);
    const int32_t wahl = da ? 3 : 2;
    werte->auswahl[0] = (wahl << 16) | wahl;
    if (!da) {
        werte->bleche = 0;
        werte->klasse &= ~0x1000000u;
        werte->formbeiwert[0] = werte->formbeiwert[1] = 0.0;
        if (modell != nullptr) *modell = TSV_Blechmodell{};
        return 1;
    }
    werte->bleche = m.bleche;
    werte->klasse |= 0x1000000u;
    double Wy = 0, Wz = 0;
    ElastischeModuln(m, &Wy, &Wz);
    double ay = Formbeiwert(m, Wy, false), az = Formbeiwert(m, Wz, true);
    // A profile bent about its z axis has its own z axis as the section's y axis.
    if (std::fabs(m.winkel) > 1.0) std::swap(ay, az);
    werte->formbeiwert[0] = ay;
    werte->formbeiwert[1] = az;
    if (modell != nullptr) *modell = m;
    return 1;
}

int Calc_TSV_Querschnitt(const TSV_Schnittgroessen* s, double fyd, const ProfilDefinition* def, StahlProfilWerte* werte,
                         const char* bezeichnung, TSV_Ergebnis* e, int umlagerung) {
    if (s == nullptr || def == nullptr || werte == nullptr || e == nullptr) return 0;
    TSV_Blechmodell m;
    if (!PlattenModell(def, bezeichnung, &m)) return 0;
    m.umlagerung = umlagerung == 1 ? 1 : 0;
    // The principal angle and the shear centre of the section computed last; its shear centre is
    // carried over by its offset from the centroid, the centroid being that of the plates.
    if (Get_Querschnittsmodus() != 0) {
        const Spannungspunkttabelle& tb = Get_Spannungspunkttabelle();
        m.winkel += tb.alpha;
        if (std::fabs(m.winkel) < 1.0) {
            m.schubY = m.schwerY + (tb.yM - tb.yS);
            m.schubZ = m.schwerZ + (tb.zM - tb.zS);
        }
    }
    return Calc_TSV_Laststeigerung(s, fyd, &m, e);
}
