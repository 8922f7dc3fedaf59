// Safety against ground failure after DIN 4017: the factors, the reference quantities "Last" and
// "Scherbeiwerte" or the partial factors, the inclination iteration and the list block.
#include "boden/standgrundbruch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <numbers>
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "boden/boden.h"
#include "boden/grundbruchbeiwerte.h"
#include "dialog/imsgfort.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"

namespace {

// Angles are held in degrees throughout; multiply by this for the radians of std::sin and
// std::tan, divide by it to bring a std::atan result back to degrees.
constexpr double kGrad = std::numbers::pi / 180.0;
using namespace zavsymbol;

// Results of the latest run, shared by StandGrundbruch, the list and GrundbruchWerte. The
// collective numbers are zero-based row indices, with -1 for "none", and are turned into printed
// numbers only when a message is written.
struct Zustand {
    std::vector<GRUNDBRUCH_WERTE> werte;
    // Copied from the caller's array because the load table prints these factors from here and not
    // from the arguments of StandGrundbruch.
    std::vector<double> gammaGr;
    int nullLK = -1;    // collective with a zero effective width (the last one)
    int hebtAbLK = -1;  // first collective whose design normal force lifts the footing off
    // Whether a failure body met layers whose friction angles differ from their mean by more than
    // 5 degrees, so that the smallest of them was taken.
    bool kleinsterReibungswinkel = false;
};
// A function-local static: it is built on first use, lives between runs, and is put back to its
// initial values by the module reset at the end.
Zustand& Gz() {
    static Zustand z;
    return z;
}

STAND_ZUSTAND& Zs() { return StandZustand(); }

// Thickness-weighted mean of a soil value over `dicke`, starting at depth `oben`. Mittel(t, 0.0,
// ...) covers the ground above the base, Mittel(ds, t, ...) the failure body below it. It reads
// the layer thicknesses of the shared profile, so its result depends on what
// _GrundbruchGleitscholle last wrote there.
double Mittel(double dicke, double oben, const std::vector<double>& werte) {
    const StandArbeitsprofil& p = Zs().Profil;
    return BPSchichtMittel_cal(dicke, oben, p.n, p.d.data(), werte.data());
}

struct Beiwerte {
    // The multiplying factors start at 1, so one that is not computed leaves the resistance
    // unchanged: dD and dC stay at 1 when depth factors are not requested.
    double NC = 0, ND = 0, NB = 0, nuC = 1, nuD = 1, nuB = 1, dD = 1, dC = 1, xi = 1;
};

// The partial-factor concept takes the factors of DIN 4017 (2006) (closed forms, inclination
// after its Tab. 3), the global concept those of the 1979 edition its list cites.
bool Ausgabe2006() { return StandZustand().Konzept == 1; }

// Gathers the load-independent factors for one friction angle; the inclination factors are left
// out because they change with the load and come from Neigung. A caller checking the longer side
// passes beta = 0, since the base inclination does not act there.
Beiwerte Faktoren(double a, double b, double phiM, double g1, double p1, double c1, double g2, double c2, double beta,
                  bool tiefe) {
    Beiwerte f;
    const auto N = Ausgabe2006() ? GrundbruchBeiwert2006 : GrundbruchBeiwert;
    f.NC = N(phiM, GRUNDBRUCH_NC);
    f.ND = N(phiM, GRUNDBRUCH_ND);
    f.NB = N(phiM, GRUNDBRUCH_NB);
    // The shape factors take ND as an input, so the bearing capacity factors have to be set before
    // this call.
    _GrundbruchFormbeiwerte(&f.nuC, &f.nuD, &f.nuB, a, b, phiM, f.ND);
    if (tiefe) StandTiefenfaktor(&f.dD, &f.dC, b, g1, p1, c1, g2, phiM, c2);
    f.xi = GrundbruchSohlneigung(beta, phiM);
    return f;
}

// What the chosen reference quantity gave in its governing direction (a: along the longer
// side, b: across it), with the factors that quantity applies.
struct Bezugsergebnis {
    const char* bezug;
    bool richtungA;
    // A reference, not a copy: the object may not outlive the factor set it points to.
    // StandGrundbruch builds it as a temporary inside the call to Uebernehmen, while its factor
    // sets are still in scope.
    const Beiwerte& f;
    double ds, pm, g2, c2, iD, iB, iC, etaP, etaR, etaC, R, Rzul;
};

// Takes the values of the chosen reference quantity into the collective's row; along the longer
// side the base inclination does not act (xi = 1).
void Uebernehmen(GRUNDBRUCH_WERTE* w, const Bezugsergebnis& e) {
    // Only the pointer is stored in the row, which lives on after the run. The callers pass string
    // literals, whose lifetime has no end; a temporary string would leave the row dangling.
    w->Bezug = e.bezug;
    w->Richtung = e.richtungA ? 'a' : 'b';
    w->ds = e.ds;
    w->pm = e.pm;
    w->g2 = e.g2;
    w->c2 = e.c2;
    w->NC = e.f.NC;
    w->ND = e.f.ND;
    w->NB = e.f.NB;
    w->nuC = e.f.nuC;
    w->nuD = e.f.nuD;
    w->nuB = e.f.nuB;
    w->iD = e.iD;
    w->iB = e.iB;
    w->iC = e.iC;
    w->dT = e.f.dD;
    w->xi = e.richtungA ? 1.0 : e.f.xi;
    w->etaP = e.etaP;
    w->etaR = e.etaR;
    w->etaC = e.etaC;
    w->R = e.R;
    w->Rzul = e.Rzul;
}

// Sum of the depth, cohesion and breadth terms times the effective area; the depth factors act on
// the first two only. With A = 2, b = t = 1, g1 = g2 = 18, c2 = 0, ND = 18, NB = 10 and the other
// factors 1 it gives 2 * (324 + 180) = 1008. For a strip A is b', so the result is per metre of
// length.
double Widerstand(double A, double b, double t, double g1, double g2, double c2, const Beiwerte& f, double iD,
                  double iB, double iC, double xi) {
    return A * (g1 * t * f.ND * f.nuD * iD * f.dD + c2 * f.NC * f.nuC * iC * f.dC + g2 * b * f.NB * f.nuB * iB) * xi;
}

// The inclination factors of a load H across b' (parallel: along a' with the side ratio q) of
// the edition the concept cites; m the exponent of DIN 4017 (2006) for the shape and direction.
// `zuGeneigt` is set when the load is too inclined to be carried (the factors are then 0).
void Neigung(double* iD, double* iB, double* iC, double phi, double c, double H, double V, double A, bool parallel,
             double q, double m, bool* zuGeneigt) {
    int rc;
    if (Ausgabe2006()) {
        rc = GrundbruchLastneigung2006(iD, iB, iC, phi, c, H, V, A, m);
    } else if (parallel) {
        // In the parallel case this first call serves only to tell whether the load is too
        // inclined; its factors go into throwaway variables, and the ones used come from
        // GrundbruchLastneigungParallel with the side ratio q.
        double d = 0, b = 0, cc = 0;
        rc = _GrundbruchLastneigung(&d, &b, &cc, phi, c, H, V, A);
        if (rc != GRUNDBRUCH_ZU_GENEIGT) GrundbruchLastneigungParallel(iD, iB, iC, phi, c, H, V, A, q);
    } else {
        rc = _GrundbruchLastneigung(iD, iB, iC, phi, c, H, V, A);
    }
    // Each term of Widerstand carries one of these factors, so zeros here make the whole
    // resistance 0. The flag is raised but never cleared, so the caller has to start it at false;
    // a null pointer is accepted.
    if (rc == GRUNDBRUCH_ZU_GENEIGT) {
        *iD = *iB = *iC = 0.0;
        if (zuGeneigt) *zuGeneigt = true;
    }
}

// The inclination iteration of the reference quantity "Last": the loads are scaled to the failure
// state until the safety settles.  A failure load of 0 (nothing carries) ends it at once.
double Iteration(double etaP, double Nk, double H, double A, double b, double t, double g1, double g2, double c2,
                 double phiM, const Beiwerte& f, bool parallel, double q, double m, double* iD, double* iB, double* iC,
                 bool* zuGeneigt) {
    // The inclination factors depend on cohesion and area as well as on H and V, so they change
    // when both loads are scaled together and the failure state has to be approached step by step.
    // With Nk = 100 and etaP = 2, a resistance of 250 gives eta = 2.5, a change of 20 %, so
    // another pass follows; if that gives 252, eta = 2.52 differs by 0.8 % and 252 is returned.
    double eta = etaP;
    *iD = *iB = *iC = 0.0;
    for (int k = 0; k < 1000; ++k) {
        Neigung(iD, iB, iC, phiM, c2, std::fabs(eta * H), std::fabs(eta * Nk), A, parallel, q, m, zuGeneigt);
        const double R = Widerstand(A, b, t, g1, g2, c2, f, *iD, *iB, *iC, parallel ? 1.0 : f.xi);
        // Has to stand before the two divisions below: Nk = 0 would break the first, and R = 0
        // would make etaNeu 0 and break the second.
        if (R == 0.0 || Nk == 0.0) return R;
        const double etaNeu = R / Nk;
        if (std::fabs((etaNeu - eta) / etaNeu) <= 0.01) return R;
        eta = etaNeu;
    }
    // No settling within 1000 passes counts as no resistance. The ratio then becomes 0 and the
    // utilisation 999.99, so the collective fails if this value governs.
    return 0.0;
}

// The column keeps just the address of the first value and the step to the next one: `st` for a
// field inside the rows, -1 for a packed array. The data must therefore stay alive and unmoved
// until tabelle has run.
void spalte(OLITABSPALTE* c, const std::string& kopf, const char* einheit, int breite, int nachkomma, const void* daten,
            int schritt, int extrem = 0) {
    c->Symbol = kopf;
    c->Typ = einheit;
    c->Breite = breite;
    c->Nachkomma = nachkomma;
    c->Daten = daten;
    c->Schrittweite = schritt;
    c->Unterstrichen = extrem;
}

// Declared ahead because StandGrundbruch calls it, while its body needs the class defined further
// down.
void Liste(std::FILE* liste, int L, const STAND_GRUNDBRUCH* o, int n, int fehlerListe, double rMin, double muMax);

}  // namespace

void Init_STAND_GRUNDBRUCH(STAND_GRUNDBRUCH* o) { *o = STAND_GRUNDBRUCH{}; }

// Finds the failure body below the base for a breadth and a load, returns its depth and sets *phiM
// to the friction angle that applies in it. It also has two side effects on shared state: the
// layer thicknesses of the working profile are replaced, and the flag for the smallest friction
// angle may be raised.
double _GrundbruchGleitscholle(double* phiM, double b, double H, double V) {
    StandArbeitsprofil& p = Zs().Profil;
    // Works on copies of the first p.n entries, the layers in use.
    std::vector<double> d(p.d.begin(), p.d.begin() + p.n);
    bool kleinster = false;
    const double ds = GrundbruchGleitscholleProfil(phiM, b, H, V, Zs().t, &d,
                                                   std::vector<double>(p.Phi.begin(), p.Phi.begin() + p.n), &kleinster);
    // Raised only, never lowered, so one hit in any direction or collective is enough for the
    // remark in the soil chapter. StandGrundbruch clears it at the start of a run.
    if (kleinster) Gz().kleinsterReibungswinkel = true;
    // The thicknesses go back into the shared profile, so later Mittel calls average over the
    // layers as this failure body left them. Take the means belonging to a depth right after the
    // call that returned it, before the next call changes the profile again.
    std::copy(d.begin(), d.end(), p.d.begin());
    return ds;
}

// Hands out the rows themselves, not a copy. The pointer holds until the next StandGrundbruch run
// reassigns the rows or the module reset drops them.
const GRUNDBRUCH_WERTE* GrundbruchWerte(int* n) {
    *n = static_cast<int>(Gz().werte.size());
    return Gz().werte.data();
}

// Runs in two stages. The loop reduces each collective to effective dimensions, computes the
// resistance for both reference quantities and stores the chosen one in its row; afterwards the
// list is written from the rows. Inclination and eccentricity come from the characteristic loads
// `lastenK`; the design loads `lastenD` enter only through the normal force Nd. The load and
// factor arrays need n entries each. Returns 0 after a full run, whatever the verdict.
int StandGrundbruch(std::FILE* liste, int L, STAND* s, int n, const STAND_LAST* lastenD, const STAND_LAST* lastenK,
                    const STAND_FAKTOREN* faktoren, const double* gammaG, const double* gammaGr,
                    const STAND_GRUNDBRUCH* o, int fehlerListe, double* ergebnis) {
    STAND_ZUSTAND& z = Zs();
    z.Liste = liste;
    // `z` refers to the shared state, so the depth, shape and profile read below are those in
    // place after this call; keep it ahead of them.
    StandSetFundament(s, o->ErstesLK, fehlerListe);
    // Without soil layers the run stops before the rows are reset: `ergebnis` is not written, and
    // GrundbruchWerte still gives the rows of the run before.
    if (z.Profil.n == 0) return 1;
    Zustand& g = Gz();
    // The clamp keeps a negative n from turning into a huge size when cast to std::size_t. Fresh
    // rows also clear the HebtAb and ZuGeneigt marks of an earlier run.
    g.werte.assign(static_cast<std::size_t>(std::max(n, 0)), GRUNDBRUCH_WERTE{});
    g.nullLK = -1;
    g.hebtAbLK = -1;
    g.kleinsterReibungswinkel = false;
    g.gammaGr.assign(gammaGr, gammaGr + std::max(n, 0));
    const double t = z.t;
    const bool streifen = z.Form == STAND_STREIFEN;
    z.MassgebendLK = -1;
    // Starting values that any judged collective replaces. If all collectives lift off they
    // remain, and would read as a passed check; Urteil catches that through hebtAbLK.
    double rMin = 1e100, muMax = 0.0;

    // Progress line 1 counts the collectives with a positive effective width.
    MsgFortschritt_SetMax(1, n);
    for (int k = 0; k < n; ++k) {
        GRUNDBRUCH_WERTE& w = g.werte[static_cast<std::size_t>(k)];
        const STAND_LAST& lk = lastenK[k];
        w.Nk = z.G + lk.N - z.Na;
        // Weight less Na is factored here, while the design load comes in already factored. With G
        // = 50, Na = 10, gammaG = 1.35 and a design load of 200 this gives 40 * 1.35 + 200 = 254.
        w.Nd = (z.G - z.Na) * gammaG[k] + lastenD[k].N;
        double Rx, Ry, dMx, dMy;
        StandErdwiderstandAnsatz(&Rx, &Ry, &dMx, o->Mobilisierung, lk.Hx, lk.Hy, &dMy);
        // The earth resistance is added to forces and moments before anything is derived from
        // them, so it changes both the eccentricity and the inclination of the load.
        w.Hx = lk.Hx + Rx;
        w.Hy = lk.Hy + Ry;
        w.Mx = lk.Mx + dMx;
        w.My = lk.My + dMy;
        // Protects the divisions by Nk below. Such a collective gets no effective width and leaves
        // the loop through one of the two early branches.
        const bool ohneN = std::fabs(w.Nk) < 0.00001;
        double betaEff = 0.0;
        if (streifen) {
            // b' = b - 2|e| with e = Mx / Nk. For b = 2, Mx = 50 and Nk = 200, e is 0.25 and b' is
            // 1.5; from e = b/2 on, the clamp gives 0.
            w.b = ohneN ? 0.0 : std::max(z.b - 2.0 * std::fabs(w.Mx / w.Nk), 0.0);
            // A strip is treated per metre, so its area equals b'. With a and Ha at 0 the check
            // along the longer side is skipped for it.
            w.A = w.b;
            w.a = 0.0;
            w.Ha = 0.0;
            w.Hb = w.Hy;
            const double sg = w.Hy >= 0.0 ? 1.0 : -1.0;
            // The base inclination counts only where its sign is opposite to that of Hy; Hy = 0 is
            // taken as positive. With Hy = 10, an inclination of 5 gives 0 and one of -5 gives 5.
            betaEff = (sg * o->Sohlneigung > 0.0) ? 0.0 : std::fabs(o->Sohlneigung);
        } else if (z.Form == STAND_KREIS) {
            double e, th;
            if (ohneN) {
                // Without a normal force the eccentricity has no finite value; a distance far
                // beyond any radius takes its place, with an arbitrary direction of 45 degrees.
                e = std::sqrt(2.0) * 1e100;
                th = 45.0 * kGrad;
            } else {
                const double ex = w.My / w.Nk, ey = w.Mx / w.Nk;
                e = std::sqrt(ex * ex + ey * ey);
                // The test on e avoids 0/0 for a centred load; ex = 0 alone gives an infinite
                // quotient and thus 90 degrees. atan does not tell opposite directions apart,
                // which may flip the sign of Ha and Hb together but leaves their magnitudes alone.
                th = (e > 0.0) ? std::atan(ey / ex) : 0.0;
            }
            // The rectangle of the effective area's size and proportions (DIN 4017) carries the
            // breadth term, the shape and inclination factors and the failure depth.
            double A = 0, b = 0, a = 0;
            StandKreisErsatzrechteck(z.r, e, &A, &b, &a);
            w.A = A;
            w.b = b;
            w.a = a;
            // Splits the horizontal load at the line of eccentricity: Hb acts along it, across b',
            // and Ha at right angles to it. With ex = ey and Hx = Hy = 10, th is 45 degrees, Ha is
            // 0 and Hb is 14.14.
            w.Ha = w.Hy * std::cos(th) - w.Hx * std::sin(th);
            w.Hb = w.Hy * std::sin(th) + w.Hx * std::cos(th);
        } else {
            // Turns moments and horizontal loads into the footing's own axes; the angle is in
            // radians here, unlike the friction angles. M2 gives the eccentricity along side a, M1
            // the one along side b.
            const double psi = z.Winkel;
            const double M1 = w.My * std::sin(psi) + w.Mx * std::cos(psi);
            const double M2 = -w.Mx * std::sin(psi) + w.My * std::cos(psi);
            const double H1 = w.Hx * std::cos(psi) + w.Hy * std::sin(psi);
            const double H2 = -w.Hx * std::sin(psi) + w.Hy * std::cos(psi);
            double a1 = 0.0, b1 = 0.0;
            if (!ohneN) {
                a1 = std::max(z.a - 2.0 * std::fabs(M2 / w.Nk), 0.0);
                b1 = std::max(z.b - 2.0 * std::fabs(M1 / w.Nk), 0.0);
            }
            w.A = a1 * b1;
            w.a = std::max(a1, b1);
            w.b = std::min(a1, b1);
            // a' is by definition the longer effective side, so the axes may swap. With a = 3, b =
            // 2.5 and an eccentricity of 0.5 along a, a1 = 2 and b1 = 2.5: a' becomes 2.5, b'
            // becomes 2, and Ha takes H2. Equal sides also take the second branch.
            w.Ha = (a1 > b1) ? H1 : H2;
            w.Hb = (a1 > b1) ? H2 : H1;
        }

        // A collective that pulls the footing up has no effective width: it lifts off.
        if (!(RundeDezimal(w.b, 2) > 0.0) && !(RundeDezimal(w.Nd, 2) > 0.0)) {
            // Both tests use values rounded to two decimals, so a width of 0.004 counts as none.
            // The row leaves rMin and muMax untouched; its failure reaches the verdict through
            // hebtAbLK alone.
            w.HebtAb = true;
            w.r = 0.0;
            w.mu = ZAV_NICHT_ERMITTELT;
            w.R = w.Rzul = 0.0;
            if (g.hebtAbLK < 0) g.hebtAbLK = k;
            continue;
        }
        // A compressive design force, but no effective width left: the row gets ratio 0 and
        // utilisation 999.99, which also enter the extremes. Unlike hebtAbLK, nullLK keeps the
        // last such collective.
        if (!(RundeDezimal(w.b, 2) > 0.0)) {
            w.r = 0.0;
            w.mu = 999.99;
            w.R = w.Rzul = 0.0;
            g.nullLK = k;
            z.MassgebendLK = k;
            muMax = std::max(muMax, 999.99);
            rMin = std::min(rMin, 0.0);
            continue;
        }
        const double ap = w.a, bp = w.b, A = w.A;
        const double rho = (ap >= 0.00001) ? ap : 1.0;
        const StandArbeitsprofil& p = z.Profil;
        w.g1 = Mittel(t, 0.0, p.Gamma);
        w.p1 = Mittel(t, 0.0, p.Phi);
        w.c1 = Mittel(t, 0.0, p.c);
        // etaP divides the failure load under "Last"; etaR and etaC reduce friction and cohesion
        // under "Scherbeiwerte". Each route applies its own factors only, so the safety is not
        // counted twice.
        const double etaP = faktoren[k].f[0], etaR = faktoren[k].f[1], etaC = faktoren[k].f[2];
        const bool tiefe = o->Tiefenbeiwerte == 1;
        // The second direction is worth checking only with a real longer side and a horizontal
        // load along it; otherwise the direction across b' governs by itself.
        const bool langs = ap > 0.00001 && std::fabs(w.Ha) > 0.00001;

        // Reference quantity "Last".
        double phiM = 0.0;
        // Sets phiM and the failure depth, and updates the layer thicknesses that the two means in
        // the next statement rely on.
        double ds = _GrundbruchGleitscholle(&phiM, bp, w.Hb, w.Nk);
        double g2 = Mittel(ds, t, z.Profil.Gamma), c2 = Mittel(ds, t, z.Profil.c);
        Beiwerte fb = Faktoren(ap, bp, phiM, w.g1, w.p1, w.c1, g2, c2, betaEff, tiefe);
        double iD, iB, iC;
        // The exponents of DIN 4017 (2006) for a load across b' and along a'.
        double mB = GrundbruchNeigungsexponent(ap, bp, 90.0), mA = GrundbruchNeigungsexponent(ap, bp, 0.0);
        // DIN 4017 (2006) takes the inclination of the resultant horizontal load T, with the
        // exponent m of its angle omega to the side a': a load with components along both sides
        // inclines the resultant more than either component alone.  The 1979 edition checks each
        // direction with its own component.
        double HB = w.Hb, HA = w.Ha;
        // Example: Ha = 30 and Hb = 40 give a resultant of 50 at omega = 53.13 degrees, used for
        // both directions. The angle follows the convention of the exponents above: 0 along a', 90
        // across b'.
        if (Ausgabe2006() && std::fabs(w.Ha) > 0.00001 && std::fabs(w.Hb) > 0.00001) {
            HB = HA = std::hypot(w.Ha, w.Hb);
            mB = mA = GrundbruchNeigungsexponent(ap, bp, std::atan2(std::fabs(w.Hb), std::fabs(w.Ha)) / kGrad);
        }
        bool zuB = false, zuA = false, zuSB = false, zuSA = false;
        const double Rb =
            Iteration(etaP, w.Nk, HB, A, bp, t, w.g1, g2, c2, phiM, fb, false, 0.0, mB, &iD, &iB, &iC, &zuB);
        // The huge start value makes the direction across b' win the comparison and the minimum
        // below when the longer side is not checked.
        double Ra = 1e100, aD = 0, aB = 0, aC = 0, dsA = ds, phiA = phiM, g2A = g2, c2A = c2;
        Beiwerte fa = fb;
        if (langs) {
            dsA = _GrundbruchGleitscholle(&phiA, bp, w.Hb, w.Nk);
            g2A = Mittel(dsA, t, z.Profil.Gamma);
            c2A = Mittel(dsA, t, z.Profil.c);
            fa = Faktoren(ap, bp, phiA, w.g1, w.p1, w.c1, g2A, c2A, 0.0, tiefe);
            fa.xi = 1.0;
            Ra = Iteration(etaP, w.Nk, HA, A, bp, t, w.g1, g2A, c2A, phiA, fa, true, rho / bp, mA, &aD, &aB, &aC, &zuA);
        }
        const bool richtungA = Rb > Ra;
        const double RLast = std::min(Ra, Rb);
        // The governing failure load is the smaller of the two directions; both safeties are taken
        // off it here, because the soil values went in unreduced. With RLast = 1000, etaP = 2 and
        // gammaGr = 1 the admissible load is 500.
        const double RzulLast = RLast / etaP / gammaGr[k];

        // Reference quantity "Scherbeiwerte".
        const double p1c = std::atan(std::tan(w.p1 * kGrad) / etaR) / kGrad;
        const double c1c = w.c1 / etaC;
        double phiS = 0.0;
        // The failure body is found with the unreduced friction angles of the profile; only the
        // angle and cohesion averaged over it are reduced afterwards.
        const double dsS = _GrundbruchGleitscholle(&phiS, bp, w.Hb, w.Nk);
        const double g2S = Mittel(dsS, t, z.Profil.Gamma);
        const double phiSc = std::atan(std::tan(phiS * kGrad) / etaR) / kGrad;
        const double c2Sc = Mittel(dsS, t, z.Profil.c) / etaC;
        Beiwerte fs = Faktoren(ap, bp, phiSc, w.g1, p1c, c1c, g2S, c2Sc, betaEff, tiefe);
        double sD, sB, sC;
        // No iteration on this route: the safety already sits in the soil values, so the loads
        // enter as they act.
        Neigung(&sD, &sB, &sC, phiSc, c2Sc, std::fabs(HB), std::fabs(w.Nk), A, false, 0.0, mB, &zuSB);
        const double RbS = Widerstand(A, bp, t, w.g1, g2S, c2Sc, fs, sD, sB, sC, fs.xi);
        double RaS = 1e100, tD = 0, tB = 0, tC = 0, dsSA = dsS, phiSAc = phiSc, g2SA = g2S, c2SAc = c2Sc;
        Beiwerte fsa = fs;
        if (langs) {
            double phiSA = 0.0;
            dsSA = _GrundbruchGleitscholle(&phiSA, bp, w.Ha, w.Nk);
            g2SA = Mittel(dsSA, t, z.Profil.Gamma);
            phiSAc = std::atan(std::tan(phiSA * kGrad) / etaR) / kGrad;
            c2SAc = Mittel(dsSA, t, z.Profil.c) / etaC;
            fsa = Faktoren(ap, bp, phiSAc, w.g1, p1c, c1c, g2SA, c2SAc, 0.0, tiefe);
            fsa.xi = 1.0;
            Neigung(&tD, &tB, &tC, phiSAc, c2SAc, std::fabs(HA), std::fabs(w.Nk), A, false, 0.0, mA, &zuSA);
            RaS = Widerstand(A, bp, t, w.g1, g2SA, c2SAc, fsa, tD, tB, tC, 1.0);
        }
        const bool richtungAS = RaS <= RbS;
        const double RS = std::min(RaS, RbS);
        // Only gammaGr remains to be divided out, since etaR and etaC already lowered the
        // resistance itself.
        const double RzulS = RS / gammaGr[k];

        // Options 1 and 2 fix the reference quantity; any other value takes the one with the
        // larger admissible load, "Last" on a tie. With 480 from "Last" and 510 from
        // "Scherbeiwerte" the latter is chosen.
        bool last;
        if (o->Bezugsgroesse == 1)
            last = true;
        else if (o->Bezugsgroesse == 2)
            last = false;
        else
            last = RzulLast >= RzulS;

        if (last) {
            Uebernehmen(&w, Bezugsergebnis{"Last", richtungA, richtungA ? fa : fb, richtungA ? dsA : ds,
                                           richtungA ? phiA : phiM, richtungA ? g2A : g2, richtungA ? c2A : c2,
                                           richtungA ? aD : iD, richtungA ? aB : iB, richtungA ? aC : iC, etaP,
                                           ZAV_LEER, ZAV_LEER, RLast, RzulLast});
        } else {
            // The row shows the reduced values above the base as well. They may be overwritten
            // only now, because both routes computed with the unreduced w.p1 and w.c1.
            w.p1 = p1c;
            w.c1 = c1c;
            Uebernehmen(&w, Bezugsergebnis{"Scherbeiw.", richtungAS, richtungAS ? fsa : fs, richtungAS ? dsSA : dsS,
                                           richtungAS ? phiSAc : phiSc, richtungAS ? g2SA : g2S,
                                           richtungAS ? c2SAc : c2Sc, richtungAS ? tD : sD, richtungAS ? tB : sB,
                                           richtungAS ? tC : sC, ZAV_LEER, etaR, etaC, RS, RzulS});
        }
        w.ZuGeneigt = last ? (richtungA ? zuA : zuB) : (richtungAS ? zuSA : zuSB);
        if (RundeDezimal(w.Nd, 2) > 0.0) {
            // Ratio of admissible to acting load, and its inverse as utilisation: Rzul = 500 and
            // Nd = 400 give r = 1.25 and mu = 0.8. The cap of 999.99 avoids dividing by a ratio of
            // or near 0.
            w.r = w.Rzul / w.Nd;
            w.mu = (w.r <= 0.001) ? 999.99 : 1.0 / w.r;
            rMin = std::min(rMin, w.r);
            // A strict comparison, so the first of several equally utilised collectives stays the
            // governing one.
            if (w.mu > muMax) {
                muMax = w.mu;
                z.MassgebendLK = k;
            }
        } else {
            // Without a compressive design force in the base the footing lifts off: there is no
            // utilisation to give, and the check fails.
            w.HebtAb = true;
            w.r = 0.0;
            w.mu = ZAV_NICHT_ERMITTELT;
            if (g.hebtAbLK < 0) g.hebtAbLK = k;
        }
        if (!(RundeDezimal(w.c1, 3) > 0.0)) w.c1 = ZAV_LEER;
        // Without cohesion below the base its term is 0, so the factors that belong to it are
        // blanked along with c2. This has to come after the resistance is computed, as it
        // overwrites numbers in the row.
        if (!(RundeDezimal(w.c2, 3) > 0.0)) w.c2 = w.NC = w.nuC = w.iC = ZAV_LEER;
        MsgFortschritt_Step(1);
    }
    // A failed collective replaces the one with the largest utilisation as governing, and a
    // vanished effective width outranks a lift-off. Both lines must run before Liste, whose
    // constructor marks the governing row.
    if (g.hebtAbLK >= 0) z.MassgebendLK = g.hebtAbLK;
    if (g.nullLK >= 0) z.MassgebendLK = g.nullLK;

    Liste(liste, L, o, n, fehlerListe, rMin, muMax);
    // The results are optional; if wanted, the array needs room for n ratios. Collectives that
    // lift off or have no effective width report 0.
    if (ergebnis)
        for (int k = 0; k < n; ++k) ergebnis[k] = g.werte[static_cast<std::size_t>(k)].r;
    return 0;
}

namespace {

// The list of the check, chapter by chapter: what the chapters share is the list, its heading
// level, the options, the concept and shape, and the rows of the collectives.
class GrundbruchListe {
public:
    GrundbruchListe(std::FILE* liste_, int L_, const STAND_GRUNDBRUCH* o_, int n_, int fehlerListe_)
        : liste(liste_), L(L_), o(o_), n(n_), fehlerListe(fehlerListe_) {
        // With the short list a single row is marked for printing. An index of -1 leaves all marks
        // at 0.
        if (!o->AlleZeilen && z.MassgebendLK >= 0 && z.MassgebendLK < n)
            marken[static_cast<std::size_t>(z.MassgebendLK)] = 1;
    }

    // The heading, the caller's note and the inclination of a strip's base.
    void Kopf() const;

    // Loads and effective dimensions.
    void Belastung() const;

    // Soil values.
    void Bodenkennwerte() const;

    // Bearing capacity, shape, inclination and depth factors.
    void Beiwerte() const;

    // Failure and admissible loads.
    void Bruchlast() const;

    // The verdict over all collectives; a collective whose effective width vanishes fails it.
    void Urteil(double rMin, double muMax) const;

private:
    // The collective's number in the tables' first column.
    void lk(OLITABSPALTE* c) const;
    // A table over the collectives: all of them, or the governing one alone.
    void tabelle(std::vector<OLITABSPALTE>& sp, int nSp) const;

    std::FILE* liste;
    int L;
    const STAND_GRUNDBRUCH* o;
    int n;
    int fehlerListe;
    STAND_ZUSTAND& z = Zs();
    Zustand& g = Gz();
    // The members from here on are initialised from those declared above them, and C++ follows the
    // order of declaration; moving one ahead of `z`, `g`, `n` or `streifen` would read a value not
    // yet set.
    const bool partiell = z.Konzept == 1;
    const bool streifen = z.Form == STAND_STREIFEN;
    const bool rechteck = z.Form == STAND_RECHTECK;
    // Decides whether the xi factor appears in the formulas and the table. Rounding to three
    // decimals means an inclination of 0.0004 counts as none.
    const bool neigung = (streifen && RundeDezimal(o->Sohlneigung, 3) != 0.0) || RundeDezimal(o->Reserviert, 3) != 0.0;
    const bool tiefe = o->Tiefenbeiwerte == 1;
    const std::string k = partiell ? "╬\\,k╬r" : "";
    // Points into the shared rows, so they must not be resized while the list object exists.
    const GRUNDBRUCH_WERTE* w = g.werte.data();
    const int st = static_cast<int>(sizeof(GRUNDBRUCH_WERTE));
    std::vector<int> marken = std::vector<int>(static_cast<std::size_t>(std::max(n, 0)), 0);
    // The symbols of the failure load, the admissible load and the acting load.
    const char v = streifen ? 'v' : 'V';
    const std::string R = partiell ? "R╬\\n,k╬r" : ZavFormat("%c╬\\b╬r", v);
    const std::string Rz = partiell ? "R╬\\n,d╬r" : ZavFormat("%c╬\\zul╬r", v);
    const std::string Nv = partiell ? "N╬\\d╬r" : ZavFormat("%c╬\\vorh╬r", v);
};

void GrundbruchListe::Kopf() const {
    ZavUeberschrift(liste, L, "Nachweis der Grundbruchsicherheit");
    // The caller's note is written only if one was given and there is a list to write it to.
    if (o->Notiz && liste) o->Notiz(liste);
    if (streifen && RundeDezimal(o->Sohlneigung, 3) != 0.0) {
        ZavZeilenVorschub(liste, 0.3);
        _ZavTxtZeile(liste, "Sohlneigungswinkel %s = %.2f °", kBeta, o->Sohlneigung);
    }
}

void GrundbruchListe::Belastung() const {
    // Text columns are packed arrays of the table writer.
    std::vector<char> richtung(static_cast<std::size_t>(std::max(n, 0)));
    // Twelve characters per row, padded with zeros, which matches the column width given below.
    // "Scherbeiw." takes 10 of them, and the text of row 2 starts at position 24. A longer name
    // would run into the next row.
    std::string bezug(static_cast<std::size_t>(std::max(n, 0)) * 12, '\0');
    for (int i = 0; i < n; ++i) {
        richtung[static_cast<std::size_t>(i)] = w[i].Richtung;
        bezug.replace(static_cast<std::size_t>(i) * 12, std::strlen(w[i].Bezug), w[i].Bezug);
    }

    ZavUeberschrift(liste, L + 1, "Belastung und Ersatzabmessungen");
    if (z.Form == STAND_KREIS) {
        _ZavTxtZeile(liste,
                     "Die Ersatzfläche A' des Kreises wird durch das flächengleiche Rechteck a'╬/.╬rb' = A' "
                     "ersetzt,");
        _ZavTxtZeile(liste,
                     "dessen Seiten sich wie Sehne und Breite von A' verhalten (mittig: a' = b' = "
                     "r╬/.╬r%s^0.5).",
                     kPi);
    }
    {
        std::vector<OLITABSPALTE> sp;
        // Ten columns are just what the rectangle under the global concept fills: number, three
        // loads, two sides, two horizontal loads, direction and reference quantity. The index c is
        // not checked, so a further column needs a larger number here.
        InitAllocOLITABSPALTE(10, &sp);
        int c = 0;
        lk(&sp[c++]);
        if (streifen) {
            spalte(&sp[c++], z.N0 + k, "kN/m", 8, 2, &w->Nk, st);
            spalte(&sp[c++], z.M0 + k, "kNm/m", 8, 2, &w->Mx, st);
            spalte(&sp[c++], "b'", "m", 6, 2, &w->b, st);
            spalte(&sp[c++], ZavFormat("h%s", partiell ? "╬\\k╬r" : ""), "kN/m", 7, 2, &w->Hb, st);
        } else {
            spalte(&sp[c++], z.N0 + k, "kN", 8, 2, &w->Nk, st);
            spalte(&sp[c++], z.M0x + k, "kNm", 8, 2, &w->Mx, st);
            spalte(&sp[c++], z.M0y + k, "kNm", 8, 2, &w->My, st);
            if (rechteck) {
                spalte(&sp[c++], "a'", "m", 6, 2, &w->a, st);
                spalte(&sp[c++], "b'", "m", 6, 2, &w->b, st);
                spalte(&sp[c++], ZavFormat("H╬\\a'%s╬r", partiell ? ",k" : ""), "kN", 7, 2, &w->Ha, st);
                spalte(&sp[c++], ZavFormat("H╬\\b'%s╬r", partiell ? ",k" : ""), "kN", 7, 2, &w->Hb, st);
                spalte(&sp[c++], "maßgeb.Ri.", "CHAR", 6, 0, richtung.data(), -1);
            } else if (z.Form == STAND_KREIS) {
                spalte(&sp[c++], "A'", "m╬/2", 6, 3, &w->A, st);
                spalte(&sp[c++], "a'", "m", 6, 2, &w->a, st);
                spalte(&sp[c++], "b'", "m", 6, 2, &w->b, st);
            } else {
                spalte(&sp[c++], "A'", "m╬/2", 6, 3, &w->A, st);
            }
        }
        if (!partiell) spalte(&sp[c++], "Bezugsgröße", "TXT", 12, 12, bezug.data(), -1);
        tabelle(sp, c);
        ZavLegendeEintrag((z.N0 + k).c_str(), "Normalkraft in Sohlfuge");
        ZavLegendeEintrag((z.M0 + k).c_str(), "Momentenbelastung im Schwerpunkt der Sohlfuge");
        if (streifen) ZavLegendeEintrag("b'", "Ersatzbreite infolge exzentr. Belastung");
        if (z.Form == STAND_KREIS) {
            ZavLegendeEintrag("A'", "Ersatzfläche infolge exzentr. Belastung");
            ZavLegendeEintrag("a'/b'", "Seiten des flächengleichen Ersatzrechtecks mit a'>=b'");
        }
        if (rechteck) {
            ZavLegendeEintrag("a'/b'", "Ersatzbreiten infolge exzentr. Belastung mit a'>b'");
            ZavLegendeEintrag("H╬\\a╬r/H╬\\b╬r", "Horizontallasten in Richtung der entspr. Breiten");
        }
    }
}

void GrundbruchListe::Bodenkennwerte() const {
    ZavUeberschrift(liste, L + 1, "Maßgebende Bodenkennwerte");
    ZavHinweisZeile(liste, "Ermittlung der maßgebenden Werte mit der Methode des gewogenen Mittels");
    ZavHinweisZeile(liste, "Werte oberhalb der Sohle bis OK Boden: %s╬\\1╬r, %s╬\\1╬r, c╬\\1╬r", kGamma, kPhi);
    ZavHinweisZeile(liste, "Werte unterhalb der Sohle bis zur Tiefe (d╬\\s╬r) der Gleitscholle: %s╬\\2╬r, c╬\\2╬r",
                    kGamma);
    ZavHinweisZeile(liste, "Gemittelter Reibungswinkel über die Tiefe (d╬\\s╬r) der Gleitscholle: %s╬\\m", kPhi);
    // Reports that the smallest angle was used in at least one failure body of the run; it does
    // not say in which collective.
    if (Gz().kleinsterReibungswinkel)
        ZavHinweisZeile(liste,
                        "Reibungswinkel der Schichten weichen um mehr als 5° vom Mittel ab: %s╬\\m╬r = "
                        "kleinster Reibungswinkel der Schichten in der Gleitscholle",
                        kPhi);
    ZavHinweisZeile(liste,
                    "Bei Berechnung nach Bezugsgröße 'Scherbeiwerte': tan (%s╬\\cal╬r) = tan "
                    "%s/%s╬\\r╬r   und   c╬\\cal╬r = c/%s╬\\c╬r",
                    kPhi, kPhi, kEta, kEta);
    {
        std::vector<OLITABSPALTE> sp;
        // The global concept fills all ten columns: the number, two safeties and seven soil
        // values.
        InitAllocOLITABSPALTE(10, &sp);
        int c = 0;
        lk(&sp[c++]);
        if (!partiell) {
            spalte(&sp[c++], ZavFormat("%s╬\\r", kEta), "-", 5, 2, &w->etaR, st);
            spalte(&sp[c++], ZavFormat("%s╬\\c", kEta), "-", 5, 2, &w->etaC, st);
        }
        spalte(&sp[c++], ZavFormat("%s╬\\1", kGamma), "kN/m╬/3", 6, 2, &w->g1, st);
        spalte(&sp[c++], ZavFormat("%s╬\\1", kPhi), "°", 6, 2, &w->p1, st);
        spalte(&sp[c++], "c╬\\1", "kN/m╬/2", 6, 2, &w->c1, st);
        spalte(&sp[c++], "d╬\\s", "m", 6, 2, &w->ds, st);
        spalte(&sp[c++], ZavFormat("%s╬\\m", kPhi), "°", 6, 2, &w->pm, st);
        spalte(&sp[c++], ZavFormat("%s╬\\2", kGamma), "kN/m╬/3", 6, 2, &w->g2, st);
        spalte(&sp[c++], "c╬\\2", "kN/m╬/2", 6, 2, &w->c2, st);
        tabelle(sp, c);
    }
}

void GrundbruchListe::Beiwerte() const {
    ZavUeberschrift(liste, L + 1, "Tragfähigkeits-, Form-, Lastneigungs- und Tiefenbeiwerte");
    if (partiell) {
        const int l = ZavLiteraturNr(
            "DIN 4017: Baugrund, Berechnung des Grundbruchwiderstandes von Flächengründungen, März 2006");
        ZavHinweisZeile(liste, "Grundwerte der Tragfähigkeitsbeiwerte N╬\\b0╬r,N╬\\d0╬r,N╬\\c0╬r nach [%d]", l);
        ZavHinweisZeile(liste, "Formbeiwerte %s╬\\b╬r,%s╬\\d╬r,%s╬\\c╬r nach [%d], Tab.2", kNu, kNu, kNu, l);
        ZavHinweisZeile(liste, "Lastneigungsbeiwerte i╬\\b╬r,i╬\\d╬r,i╬\\c╬r nach [%d], Tab.3", l);
    } else {
        const int l1 = ZavLiteraturNr(
            "DIN 4017 Teil 1: Baugrund, Grundbruchberechnung von lotrecht, mittig belasteten Flachgründungen, "
            "August 1979");
        ZavHinweisZeile(liste, "Tragfähigkeitsbeiwerte N╬\\b╬r,N╬\\d╬r,N╬\\c╬r nach [%d], Tab.2", l1);
        ZavHinweisZeile(liste, "Formbeiwerte %s╬\\b╬r,%s╬\\d╬r,%s╬\\c╬r nach [%d], Tab.3", kNu, kNu, kNu, l1);
        const int l2 = ZavLiteraturNr(
            "DIN 4017 Teil 2: Baugrund, Grundbruchberechnung von schräg und außermittig belasteten "
            "Flachgründungen, August 1979");
        ZavHinweisZeile(liste, "Lastneigungsbeiwerte %s╬\\b╬r,%s╬\\d╬r,%s╬\\c╬r nach [%d]", kKappa, kKappa, kKappa, l2);
    }
    if (tiefe)
        ZavHinweisZeile(liste,
                        "Tiefenbeiwerte für t>b', %s╬\\1╬r%s%s╬\\2╬r und c╬\\1╬r%sc╬\\2╬r:  "
                        "d╬\\c╬r = d╬\\d╬r = 1+0.1╬/.╬rt/b %s 2.5",
                        kPhi, kGroesserGleich, kPhi, kGroesserGleich, kKleinerGleich);
    if (neigung)
        ZavHinweisZeile(liste,
                        "Sohlneigungsbeiwerte, %s╬\\c╬r = %s╬\\d╬r = %s╬\\b╬r = "
                        "e^(-0.045╬/.╬r%s╬/.╬rtan(%s╬\\m╬r))",
                        kXi, kXi, kXi, kBeta, kPhi);
    ZavLegendeEintrag("t", "Einbindetiefe");
    {
        std::vector<OLITABSPALTE> sp;
        // Twelve covers the number, nine factors and the two optional columns for depth and base
        // inclination.
        InitAllocOLITABSPALTE(12, &sp);
        int c = 0;
        lk(&sp[c++]);
        const char* nb = partiell ? "N╬\\b0" : "N╬\\b";
        const char* nd = partiell ? "N╬\\d0" : "N╬\\d";
        const char* nc = partiell ? "N╬\\c0" : "N╬\\c";
        spalte(&sp[c++], nb, "-", 6, 2, &w->NB, st);
        spalte(&sp[c++], nd, "-", 6, 2, &w->ND, st);
        spalte(&sp[c++], nc, "-", 6, 2, &w->NC, st);
        spalte(&sp[c++], ZavFormat("%s╬\\b", kNu), "-", 6, 2, &w->nuB, st);
        spalte(&sp[c++], ZavFormat("%s╬\\d", kNu), "-", 6, 2, &w->nuD, st);
        spalte(&sp[c++], ZavFormat("%s╬\\c", kNu), "-", 6, 2, &w->nuC, st);
        const char* ii = partiell ? "i" : kKappa;
        spalte(&sp[c++], ZavFormat("%s╬\\b", ii), "-", 6, 2, &w->iB, st);
        spalte(&sp[c++], ZavFormat("%s╬\\d", ii), "-", 6, 2, &w->iD, st);
        spalte(&sp[c++], ZavFormat("%s╬\\c", ii), "-", 6, 2, &w->iC, st);
        // One column stands for both depth factors; the row keeps only dD.
        if (tiefe) spalte(&sp[c++], "d╬\\c╬r=d╬\\d╬r", "-", 6, 2, &w->dT, st);
        if (neigung) spalte(&sp[c++], ZavFormat("%s╬\\c╬r=%s╬\\d╬r=%s╬\\b╬r", kXi, kXi, kXi), "-", 6, 5, &w->xi, st);
        tabelle(sp, c);
    }
}

void GrundbruchListe::Bruchlast() const {
    ZavUeberschrift(liste, L + 1, "Bruch- und zulässige Last");
    // The effective area: a' times b' of a rectangle, b' of a strip, A' of a circle or polygon.
    const char* fl = rechteck ? "a'╬/.╬rb'" : (streifen ? "b'" : "A'");
    // Builds the product of symbols for one term of the printed formula, which has to mirror
    // Widerstand: the breadth term is requested without a depth factor, the other two with it.
    // Factors that are not in use are left out of the text.
    auto term = [&](char idx, bool mitTiefe) {
        std::string s = partiell ? ZavFormat("N╬\\%c0╬r", idx) : ZavFormat("N╬\\%c╬r", idx);
        s += ZavFormat("╬/.╬r%s╬\\%c╬r", kNu, idx);
        s += partiell ? ZavFormat("╬/.╬ri╬\\%c╬r", idx) : ZavFormat("╬/.╬r%s╬\\%c╬r", kKappa, idx);
        if (neigung) s += ZavFormat("╬/.╬r%s╬\\%c╬r", kXi, idx);
        if (tiefe && mitTiefe) s += ZavFormat("╬/.╬rd╬\\%c╬r", idx);
        return s;
    };
    _ZavTxtZeile(liste,
                 "%s%s = %s╬/.╬r(%s╬\\2╬r╬/.╬rb'╬/.╬r%s + "
                 "%s╬\\1╬r╬/.╬rt╬/.╬r%s + c╬/.╬r%s)",
                 partiell ? "Charakteristischer Grundbruchwiderstand  " : "", R.c_str(), fl, kGamma,
                 term('b', false).c_str(), kGamma, term('d', true).c_str(), term('c', true).c_str());
    if (partiell) {
        _ZavTxtZeile(liste, "Bemessungswert des Widerstandes  %s = %s/%s╬\\Gr╬r", Rz.c_str(), R.c_str(), kGamma);
        _ZavTxtZeile(liste, "Der Ausnutzungsgrad ergibt sich zu  %s = %s/%s", kMu, Nv.c_str(), Rz.c_str());
    } else {
        _ZavTxtZeile(liste, "Bei Berechnung nach Bezugsgröße 'Last': %s = %s/%s╬\\p╬r", Rz.c_str(), R.c_str(), kEta);
    }
    ZavZeilenVorschub(liste, 0.3);
    // Declared outside the block below and filled before the table is written, because the column
    // holds only its address.
    std::vector<double> gammaGrAnz(static_cast<std::size_t>(std::max(n, 0)));
    {
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(6, &sp);
        int c = 0;
        lk(&sp[c++]);
        const char* einh = streifen ? "kN/m" : "kN";
        spalte(&sp[c++], R, einh, 9, 2, &w->R, st);
        for (int i = 0; i < n; ++i) gammaGrAnz[static_cast<std::size_t>(i)] = g.gammaGr[static_cast<std::size_t>(i)];
        if (partiell)
            spalte(&sp[c++], ZavFormat("%s╬\\Gr", kGamma), "-", 5, 2, gammaGrAnz.data(), -1);
        else
            spalte(&sp[c++], ZavFormat("%s╬\\p", kEta), "-", 5, 2, &w->etaP, st);
        spalte(&sp[c++], Rz, einh, 9, 2, &w->Rzul, st);
        spalte(&sp[c++], Nv, einh, 9, 2, &w->Nd, st);
        // The last argument follows the sense of the value: 1 for the utilisation, where the
        // largest governs, and -1 for the ratio of resistance to load, where the smallest does.
        if (partiell)
            spalte(&sp[c++], kMu, "-", 5, 2, &w->mu, st, 1);
        else
            spalte(&sp[c++], ZavFormat("%s/%s", Rz.c_str(), Nv.c_str()), "-", 5, 2, &w->r, st, -1);
        tabelle(sp, c);
    }
}

void GrundbruchListe::Urteil(double rMin, double muMax) const {
    // A collective whose design normal force is not positive lifts the footing off: the check
    // fails whatever the others give.
    if (g.hebtAbLK >= 0) {
        // Printed numbers start at the first collective's number, at least 1: index 2 with
        // ErstesLK = 5 is shown as 7. There is no return after this block, so the remaining
        // collectives are still judged.
        _ZavTxtZeile(liste, "╬bIm Lastkollektiv %d hebt das Fundament ab (%s╬b " ZAV_KLEINER_GLEICH " 0)!",
                     g.hebtAbLK + std::max(z.ErstesLK, 1), Nv.c_str());
        ZavTxtZeileMarkiert(liste, ZavFormat("╬b%s Das Fundament hebt ab", kPfeil).c_str(), 0);
        ZavLegendeEintrag("n.e.", "nicht ermittelt");
        ZavListeZeile(
            fehlerListe, "%s",
            partiell ? "Das Fundament hebt ab: Bemessungswert der Normalkraft in der Sohlfuge N_d " ZAV_KLEINER_GLEICH
                       " 0 "
                       "(Grundbruch)."
                     : "Das Fundament hebt ab: Normalkraft in der Sohlfuge V " ZAV_KLEINER_GLEICH " 0 (Grundbruch).");
    }
    if (g.nullLK >= 0) {
        _ZavTxtZeile(liste, "╬bDie Ersatzbreite im Lastkollektiv %d wird Null!", g.nullLK + 1);
        ZavTxtZeileMarkiert(liste, ZavFormat("╬b%s Nachweis kann nicht geführt werden.", kPfeil).c_str(), 0);
        ZavListeZeile(fehlerListe, "%s",
                      partiell ? "Der Grundbruchwiderstand konnte nicht ermittelt werden."
                               : "Nachweis gegen Grundbruch konnte nicht geführt werden.");
        // With no resistance for one collective there is no overall utilisation to print, so the
        // verdict ends here.
        return;
    }
    // A load too inclined to be carried says why the resistance is 0.
    for (int i = 0; i < n; ++i)
        if (w[i].ZuGeneigt && !w[i].HebtAb) {
            // Only the first such collective is named. Those that lift off are passed over, as
            // they already have their own message.
            _ZavTxtZeile(liste,
                         "╬bIm Lastkollektiv %d ist die Last zu stark geneigt (H " ZAV_GROESSER_GLEICH
                         " V + "
                         "A'╬/.╬rc╬/.╬rcot %s): Lastneigungsbeiwerte 0, kein Grundbruchwiderstand!",
                         i + std::max(z.ErstesLK, 1), kPhi);
            break;
        }
    // The other collectives are judged as well where one fails; a passed verdict beside a
    // footing that lifts off would contradict it.
    // The line shows the utilisation (partial factors) or the ratio of resistance to load (global
    // safety), and is judged as shown.
    const StandVergleich v =
        partiell ? StandGezeigterVergleich(muMax, "<=", 1.0, 2) : StandGezeigterVergleich(rMin, ">=", 1.0, 2);
    // A failed comparison is still printed beside the lift-off message; only a passed one is held
    // back. This also covers the case that all collectives lift off, where muMax = 0 and rMin =
    // 1e100 would pass.
    if (g.hebtAbLK >= 0 && v.gilt) return;
    const bool ok = v.gilt;
    const char* pre = ok ? "" : "╬b";
    std::string wert;
    if (partiell)
        wert = ZavFormat("%s╬\\max╬r = %s%.2f %c 1.0", kMu, pre, muMax, v.zeichen);
    else
        wert = ZavFormat("(%s/%s)╬\\min╬r = %s%.2f %c 1.0", Rz.c_str(), Nv.c_str(), pre, rMin, v.zeichen);
    if (ok) {
        _ZavTxtZeile(
            liste,
            partiell ? "%s  ╬b%s Grundbruchwiderstand ausreichend" : "%s  ╬b%s Sicherheit gegen Grundbruch ausreichend",
            wert.c_str(), kPfeil);
    } else {
        ZavTxtZeileMarkiert(liste,
                            ZavFormat(partiell ? "%s  ╬b%s Grundbruchwiderstand überschritten"
                                               : "%s  ╬b%s Keine ausreichende Sicherheit gegen Grundbruch",
                                      wert.c_str(), kPfeil)
                                .c_str(),
                            0);
        // A failure goes to the error list as well as into the printed list; a passed check leaves
        // the error list alone.
        ZavListeZeile(fehlerListe, "%s",
                      partiell ? "Der Grundbruchwiderstand ist überschritten."
                               : "Keine ausreichende Sicherheit gegen Grundbruch vorhanden.");
    }
}

void GrundbruchListe::lk(OLITABSPALTE* c) const {
    c->Symbol = "LK";
    c->Typ = "ZZ";
    // At least three characters wide, more when the count of collectives has more digits.
    c->Breite = std::max(3, AnzahlZiffern(n));
    // For this counting column the field carries the number of the first row instead of decimals;
    // a first number below 1 becomes 1.
    c->Nachkomma = std::max(z.ErstesLK, 1);
}

void GrundbruchListe::tabelle(std::vector<OLITABSPALTE>& sp, int nSp) const {
    // A null pointer in place of the marks asks for all rows; otherwise the marks pick out the
    // governing one.
    ZavTabelleSUEK(liste, nSp, n, sp.data(), o->AlleZeilen ? nullptr : marken.data(), 0, 0, nullptr, nullptr, 0,
                   nullptr);
}

void Liste(std::FILE* liste, int L, const STAND_GRUNDBRUCH* o, int n, int fehlerListe, double rMin, double muMax) {
    // The object copies symbols and flags when it is built, so the rows and the governing
    // collective must be final by now. The chapters then run in printing order: Kopf writes the
    // heading at level L, the following four theirs at L + 1, and Urteil closes without one.
    const GrundbruchListe l(liste, L, o, n, fehlerListe);
    l.Kopf();
    l.Belastung();
    l.Bodenkennwerte();
    l.Beiwerte();
    l.Bruchlast();
    l.Urteil(rMin, muMax);
}

}  // namespace

// Replaces the whole state with a new one, so rows and flags of one calculation do not reach the
// next. Pointers obtained from GrundbruchWerte are invalid afterwards. The plus sign turns the
// lambda into a plain function pointer.
TALP_MODULE_RESET(
    Boden, "boden/standgrundbruch", +[] { Gz() = Zustand{}; })
