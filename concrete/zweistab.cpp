// The two-bar design: the strain iteration with one tension bar or a force couple, the
// compression-member search, and the strategy that chooses between them.
#include "concrete/zweistab.h"

#include <algorithm>
#include <cmath>

#include "base/ingo.h"
#include "concrete/biegegesetz.h"
#include "concrete/biegezustand.h"
#include "concrete/bruchsicherheit.h"

namespace {

// An area is force over stress; near zero stress it would run towards infinity, so the result is 0
// below 1e-5 in size.
double Quot(double a, double s) { return std::fabs(s) < 1e-5 ? 0.0 : a / s; }

// Failure codes of ZweiStabVersuch. After the first one ZweiStabIteration may try again with the
// direction from flag, after the second it gives up. Both differ from the success results 1 and
// -1.
enum { kFehlerWiederholbar = 0, kFehlerEndgueltig = 2 };

// One attempt with a fixed compressed edge, top for dir > 0, bottom otherwise. The target Mt is
// compared first with state A (eps_cu, eps_u), then with state B (eps_cu, eps_lim). That decides
// whether the edge strain varies, the bar strain varies, or a force couple is added to state B.
int ZweiStabVersuch(const BIEGEQUERSCHNITT* L, BEWGRUPPE* oben, BEWGRUPPE* unten, const ZWEISTABGRENZEN* g,
                    const BETONGESETZ* beton, const STAHLGESETZ* gesOben, const STAHLGESETZ* gesUnten, int dir,
                    double Nd, double Mt, int nFest, const double* AFest, const double* zFest, ZWEISTABAUSGABE* out) {
    BEWGRUPPE* T = dir > 0 ? unten : oben;
    BEWGRUPPE* C = dir > 0 ? oben : unten;
    const STAHLGESETZ* gesT = dir > 0 ? gesUnten : gesOben;
    const double zc = dir > 0 ? 0.0 : L->h;
    // The strain s belongs to the first bar of the tension group; further bars get theirs from the
    // line through the compressed edge and this bar.
    const double zt = T->z[0];
    double* aT = dir > 0 ? out->AUnten : out->AOben;
    double* aC = dir > 0 ? out->AOben : out->AUnten;
    double Nc = 0.0, Mc = 0.0, As = 0.0;
    // The bar force closes the axial balance for each strain pair, so only the moment is left to
    // iterate. Nc, Mc and As keep the values of the latest call; abschluss and verteilen read them
    // and must therefore follow the eval of the state they are to record.
    auto eval = [&](double c, double s, double* Ms) {
        BetonSchnittkraefte(beton, L->nSchichten, L->zo, L->zu, L->db, L->b0, c / 1000.0, s / 1000.0, zc, zt, &Nc, &Mc);
        const double m = BewKraftAusgleich(T, beton, gesT, Nc - Nd, c, s, zc, zt, &As, nFest, AFest, zFest);
        if (Ms) *Ms = m;
        return Mc + m;
    };
    // With the bottom edge compressed the moments have the opposite sense, so "more than the
    // target" means a smaller number there.
    auto groesser = [&](double a, double b) { return dir > 0 ? a > b : a < b; };
    // Fills the bars in their order up to AMax: with limits 2 and 2, an area of 3 gives 2 and 1. A
    // negative area goes to the first bar in one piece.
    auto verteilen = [&](double A) {
        double summe = 0.0;
        for (int i = 0; i < T->n; ++i) summe += T->AMax[i];
        if (A > summe) return false;  // more than the bars can take: nothing is written
        for (int i = 0; i < T->n && A != 0.0; ++i) {
            const double a = (A < 0.0) ? A : std::min(A, T->AMax[i]);
            aT[i] = a;
            A -= a;
        }
        return true;
    };
    auto abschluss = [&](double c, double s) {
        out->epsRand = c;
        out->epsStab = s;
        out->zD = std::fabs(Nc) < 1e-5 ? 0.0 : std::fabs(Mc / Nc);
        out->obenGedrueckt = dir > 0 ? 1 : 0;
    };

    double MsA = 0.0;
    // State A uses both materials up to their limits. MsA is the steel share of its moment, needed
    // below to estimate the other end of the interval.
    const double MA = eval(g->eps_cu, g->eps_u, &MsA);
    // Regula falsi on the strain of the concrete edge (variiereRand) or of the bar.
    auto regula = [&](bool variiereRand, double xlo, double Mlo, double xhi, double Mhi, double tol) -> int {
        for (int evals = 0;;) {
            if (std::fabs(Mhi - Mlo) < 1e-15) return kFehlerWiederholbar;
            const double x = (Mt - Mlo) * (xhi - xlo) / (Mhi - Mlo) + xlo;
            if (variiereRand && x > 5e99) return kFehlerWiederholbar;
            if (++evals > 10000) return kFehlerWiederholbar;
            const double c = variiereRand ? x : g->eps_cu;
            const double s = variiereRand ? g->eps_u : x;
            const double Mx = eval(c, s, nullptr);
            if (std::fabs(Mt - Mx) < tol) {
                abschluss(c, s);
                if (!verteilen(As)) return kFehlerEndgueltig;
                return 1;
            }
            // The new point replaces the end that lies on the same side of the target, so the
            // interval keeps enclosing Mt.
            if ((Mx - Mt) * (Mlo - Mt) > 0.0) {
                xlo = x;
                Mlo = Mx;
            } else if ((Mx - Mt) * (Mhi - Mt) > 0.0) {
                xhi = x;
                Mhi = Mx;
            } else if (x == xlo) {
                // the end value was only an estimate and equals the target: take the true one
                Mlo = Mx;
            } else if (x == xhi) {
                Mhi = Mx;
            }
        }
    };
    // State A resists more than needed: the bar stays at eps_u and the edge strain is sought
    // between 0 and eps_cu.
    if (groesser(MA, Mt)) {
        const double McA = MA - MsA;
        // With no strain at the edge the concrete contributes little, so the steel share of state
        // A serves as a cheap estimate for that end. If the concrete moment has the wrong sign, 0
        // is used instead.
        double Mlo = (dir > 0 ? McA > 0.0 : McA < 0.0) ? MsA : 0.0;
        // The estimate at the unstrained edge must bracket the target; otherwise the step
        // would leave the admissible strains, so the true value of that state is taken.
        if ((Mt - Mlo) * (Mt - MA) > 0.0) Mlo = eval(0.0, g->eps_u, nullptr);
        // The tolerance follows the distance from state A to the target: 50 gives 0.005. The
        // bounds keep it between 0.001 and 1.
        const double tol = std::clamp(1e-4 * std::fabs(Mt - MA), 0.001, 1.0);
        return regula(true, 0.0, Mlo, g->eps_cu, MA, tol);
    }
    const double MB = eval(g->eps_cu, g->eps_lim, nullptr);
    // The target lies between states A and B: the edge stays at eps_cu and the bar strain is
    // sought between eps_u and eps_lim, which brings in more concrete.
    if (groesser(MB, Mt)) return regula(false, g->eps_u, MA, g->eps_lim, MB, 0.001);

    // Compression steel: state B and a force couple for the rest of the moment.
    abschluss(g->eps_cu, g->eps_lim);
    if (!verteilen(As)) return kFehlerWiederholbar;
    // Part of the moment that state B leaves open. The couple has no resultant force, so the axial
    // balance of state B is kept while dM is worked off.
    double dM = Mt - MB;
    const double c = g->eps_cu, s = g->eps_lim;
    const double k = (s - c) / (zt - zc);
    auto dehnung = [&](double z) { return c + k * (z - zc); };
    // Each pass pairs the first bar on either side that still has area to spare. Unless the couple
    // covers dM, it is sized to use up the tighter bar, and the next pass moves on to the
    // following one.
    for (int it = 0; it < 10002; ++it) {
        int i = -1, j = -1;
        for (int a = 0; a < T->n; ++a)
            if (T->AMax[a] - aT[a] > 0.0) {
                i = a;
                break;
            }
        for (int b = 0; b < C->n; ++b)
            if (C->AMax[b] - aC[b] > 0.0) {
                j = b;
                break;
            }
        if (i < 0 || j < 0) return kFehlerEndgueltig;
        // Strains are per mille and Es is scaled to match: 3 times 210000 is 630000, which is
        // capped at an fy of 500000. For sc the sign is turned so that compression counts as
        // positive.
        const double st = std::min(dehnung(T->z[i]) * T->Es, T->fy);
        const double sc = std::min(-dehnung(C->z[j]) * C->Es, C->fy);
        // Both forces of the couple must be equal, so the bar with the smaller remaining force
        // governs.
        double dF = std::min((T->AMax[i] - aT[i]) * st, (C->AMax[j] - aC[j]) * sc);
        const double dMc = (T->z[i] - C->z[j]) * dF;
        // The last couple is scaled to what is still missing: with dMc = 50 and dM = 20 it enters
        // with 0.4 of its force. For dir < 0 both moments are negative, hence the reversed
        // comparison.
        if (dir > 0 ? dMc >= dM : dMc <= dM) {
            dF *= dM / dMc;
            aT[i] += Quot(dF, st);
            aC[j] += Quot(dF, sc);
            return -1;
        }
        aT[i] += Quot(dF, st);
        aC[j] += Quot(dF, sc);
        dM -= dMc;
    }
    return kFehlerEndgueltig;
}

double Linie(double z1, double e1, double z2, double e2, double z) { return DehnungAufGerade(z1, e1, z2, e2, z); }

}  // namespace

// The fixed layers take their force from the strain line first; the bars then take the remainder
// one after another, each up to its stress times AMax. z_1 and z_2 must differ, since the slope
// divides by their distance.
double BewKraftAusgleich(const BEWGRUPPE* gruppe, const BETONGESETZ* beton, const STAHLGESETZ* stahl, double a,
                         double eps_1, double eps_2, double z_1, double z_2, double* As, int nFest, const double* AFest,
                         const double* zFest) {
    *As = 0.0;
    const double k = (eps_1 - eps_2) / (z_1 - z_2);
    auto dehnung = [&](double z) { return eps_1 - z_1 * k + k * z; };
    double SF = 0.0, SM = 0.0;
    for (int j = 0; j < nFest; ++j) {
        const double F = StahlSpannung(stahl, beton, dehnung(zFest[j]) / 1000.0) * AFest[j];
        SF += F;
        SM += F * zFest[j];
    }
    // Equilibrium requires a, the fixed layers and the bars to add up to zero: a = -300 and SF =
    // 100 leave 200 for the bars.
    double R = -a - SF;
    double sigma = 0.0;
    for (int i = 0; i < gruppe->n; ++i) {
        sigma = StahlSpannung(stahl, beton, dehnung(gruppe->z[i]) / 1000.0);
        const double C = sigma * gruppe->AMax[i];
        // This bar can take the whole remainder. A negative remainder on a bar in tension also
        // ends here and yields a negative area, which BiegeBemZweiStaebe later weighs as a sign
        // that no steel is needed.
        if (R <= C) {
            *As += Quot(R, sigma);
            return SM + R * gruppe->z[i];
        }
        *As += Quot(C, sigma);
        SM += C * gruppe->z[i];
        R -= C;
    }
    // Without bars nothing can balance the rest: the moment of the fixed layers is returned and
    // the area stays 0.
    if (gruppe->n <= 0) return SM;
    *As += Quot(R, sigma);
    // What exceeds all bars is charged to the last one, so *As can be larger than the sum of AMax.
    // In ZweiStabVersuch verteilen detects this; the moment alone does not show it.
    return SM + R * gruppe->z[gruppe->n - 1];
}

int ZweiStabIteration(const BIEGEQUERSCHNITT* lagen, BEWGRUPPE* oben, BEWGRUPPE* unten, const ZWEISTABGRENZEN* grenzen,
                      const BETONGESETZ* beton, const STAHLGESETZ* gesetzOben, const STAHLGESETZ* gesetzUnten, int flag,
                      double N, double M, double gamma, int nFest, const double* AFest, const double* zFest,
                      ZWEISTABAUSGABE* out) {
    // A tiny moment counts as none, so that its sign does not decide which edge is compressed.
    if (std::fabs(M) < 0.0001) M = 0.0;
    // Moves the moment from zs to depth 0, the reference of the concrete and bar moments: N =
    // -100, zs = 0.1, M = 30 and gamma = 1.5 give 30.
    const double Mt = (N * lagen->zs + M) * gamma;
    const double Nd = gamma * N;
    out->epsRand = out->epsStab = out->zD = 0.0;
    out->obenGedrueckt = M >= 0.0 ? 1 : 0;
    for (int i = 0; i < oben->n && i < BIEGE_MAX_STAEBE; ++i) out->AOben[i] = 0.0;
    for (int i = 0; i < unten->n && i < BIEGE_MAX_STAEBE; ++i) out->AUnten[i] = 0.0;
    bool wiederholt = false;
    int dir;
    if (M > 0.0) {
        dir = 1;
    } else if (M < 0.0) {
        dir = -1;
    } else {
        // No load at all is a valid design: the strains and areas were zeroed above and stay so.
        if (RundeDezimal(std::fabs(N), 3) == 0.0) return 1;
        // The direction already comes from flag, so a second attempt would only repeat the first.
        wiederholt = true;
        dir = flag == 1 ? 1 : -1;
    }
    while (true) {
        const int r = ZweiStabVersuch(lagen, oben, unten, grenzen, beton, gesetzOben, gesetzUnten, dir, Nd, Mt, nFest,
                                      AFest, zFest, out);
        if (r == 1 || r == -1) return r;
        if (r == kFehlerEndgueltig || wiederholt) return 0;
        wiederholt = true;
        dir = flag == 1 ? 1 : -1;
        // The force couple adds to the areas it finds, so a new attempt has to start from zero.
        for (int i = 0; i < oben->n; ++i) out->AOben[i] = 0.0;
        for (int i = 0; i < unten->n; ++i) out->AUnten[i] = 0.0;
    }
}

// Deducts the fixed layers and the concrete from the loads, then solves for the two bar forces and
// divides by their stresses. Strains are plain numbers here, not per mille. A negative area means
// that the bar would have to act against the sign of its strain.
double ZweiStabFlaechen(const BIEGEQUERSCHNITT* q, double M, double N, double eps_o, double eps_u, double* Nc,
                        double* Mc, double* As_o, double* As_u) {
    const double zt = q->zBewOben, zb = q->zBewUnten, zs = q->zs;
    double SF = 0.0, SM = 0.0;
    for (int j = 0; j < q->nFest; ++j) {
        const double e = (eps_o != eps_u) ? Linie(zt, eps_o, zb, eps_u, q->zFest[j]) : eps_o;
        const double F = StahlSpannung(&q->StahlFest, &q->Beton, e) * q->AFest[j];
        SF += F;
        SM += F * (q->zFest[j] - zs);
    }
    double so = StahlSpannung(&q->StahlOben, &q->Beton, eps_o);
    double su = StahlSpannung(&q->StahlUnten, &q->Beton, eps_u);
    // Avoids a division by zero: a force of 10 on an unstressed bar gives an area of 1e11 in size,
    // which no minimum search will pick.
    if (so == 0.0) so = 1e-10;
    if (su == 0.0) su = 1e-10;
    // Mc comes about depth 0 and zc relies on that; the shift to zs may follow only after both
    // areas are computed.
    BetonSchnittkraefte(&q->Beton, q->nSchichten, q->zo, q->zu, q->db, q->b0, eps_o, eps_u, zt, zb, Nc, Mc);
    const double zc = (*Nc == 0.0) ? 0.0 : *Mc / *Nc;
    const double dO = zs - zt, dU = zb - zs;
    // Each area comes from moments about the other bar, where that bar's own force drops out. With
    // N = 100 at mid-depth between the bars, M = 0 and no concrete or fixed steel, each bar
    // carries 50.
    const double Ns = SF - N, Ms = M - SM;
    *As_o = (dU * Ns + Ms + *Nc * (dU + zs - zc)) / (-(dO + dU) * so);
    *As_u = (dO * Ns - Ms + *Nc * (dO - (zs - zc))) / (-(dO + dU) * su);
    *Mc = *Mc - *Nc * zs;
    return *As_u == 0.0 ? 1e10 : *As_o / *As_u;
}

namespace {

// One evaluated strain state: strains at the edges (eo, eu) and at the bars (eBo, eBu), the load
// factor g, the two areas and the concrete resultants.
struct DruckZustand {
    double eo, eu, eBo, eBu, g, Ao, Au, Nc, Mc;
};

}  // namespace

// Walks through the ultimate strain states in steps of 0.0001, keeps the admissible one with the
// least total steel and refines it in steps of 0.00001. The states tried have the top edge as the
// more compressed one, so M must not be negative; BiegeBemZweiStaebe passes the mirrored section
// otherwise.
int BiegeBemDruckglied(const BIEGEQUERSCHNITT* q, double N, double M, double gamma, BIEGEERGEBNIS* e) {
    const double h = q->h, zt = q->zBewOben, zb = q->zBewUnten;
    const double ecu = q->Beton.eps_cu, ec1 = q->Beton.eps_c1;
    const double eu = q->StahlUnten.eps_u;
    // Depth at which N acts. Without N there is no such depth, and the huge value makes innen
    // false.
    const double ex = (N == 0.0) ? 1e100 : M / N + q->zs;
    const bool innen = 0.0 < ex && ex < h;

    auto bewerte = [&](double eo, double euK, double g) {
        DruckZustand z{};
        z.eo = eo;
        z.eu = euK;
        z.eBo = Linie(0.0, eo, h, euK, zt);
        z.eBu = Linie(0.0, eo, h, euK, zb);
        z.g = g;
        ZweiStabFlaechen(q, g * M, g * N, z.eBo, z.eBu, &z.Nc, &z.Mc, &z.Ao, &z.Au);
        return z;
    };
    auto schreibe = [&](const DruckZustand& z) {
        e->epsOben = z.eo;
        e->epsUnten = z.eu;
        e->epsBewOben = z.eBo;
        e->epsBewUnten = z.eBu;
        e->gamma = z.g;
        e->AsOben = z.Ao;
        e->AsUnten = z.Au;
        e->AsGesamt = z.Ao + z.Au;
    };

    // Centric load: one uniform strain eps_c1 replaces the search. The bar strains are set
    // directly so that interpolation leaves no rounding in them.
    if (std::fabs(M) < 1e-5) {
        const double g = GammaRegel(gamma, -1.0);
        DruckZustand z = bewerte(ec1, ec1, g);
        z.eBo = z.eBu = ec1;
        // A negative area means the concrete alone carries more than required. The factor reported
        // is then the one reached: 7000 against a load of 1000 gives 7.
        if (z.Ao < 0.0 || z.Au < 0.0) {
            z.Ao = z.Au = 0.0;
            z.g = z.Nc / N;
        }
        schreibe(z);
        return 0;
    }

    // Domain A states: top edge at eps_cu, bottom edge strain u.  Domain B: pivot line.
    const double zp = (1.0 - ec1 / ecu) * h;
    auto zustandA = [&](double u) {
        const double eBu = Linie(0.0, ecu, h, u, zb);
        return bewerte(ecu, u, GammaRegel(gamma, eBu));
    };
    // The lines turn about the point at depth zp with strain eps_c1. For -0.002, -0.0035 and h =
    // 0.4 that is depth 0.171: u = 0 gives -0.0035 at the top, where domain A ends, and u = -0.002
    // gives uniform strain. The max keeps rounding from passing eps_cu.
    auto zustandB = [&](double u) {
        const double top = std::max(Linie(zp, ec1, h, u, 0.0), ecu);
        return bewerte(top, u, GammaRegel(gamma, -1.0));
    };
    // Permits leaving the scan early for a check of the plain section. It is cleared when that
    // check finds too little capacity, so the second scan runs to its end.
    bool abkuerzung = true;
    while (true) {
        double best = 1e10, bestU = 0.0;
        int bestDomaene = 0;  // 0 none, 1 A, 2 B
        bool pruefeBeton = false;
        auto betrachte = [&](const DruckZustand& z, int domaene) {
            // Such a state is no design, but if its concrete already carries at least the factored
            // N and M, steel may be unnecessary altogether. Compression is negative, so Nc = -5000
            // exceeds a demand of -4500.
            if (z.Ao <= -1e-6 || z.Au <= -1e-6) {
                if (abkuerzung && innen && z.Nc <= z.g * N && z.g * M <= z.Mc) pruefeBeton = true;
                return;
            }
            if (z.Ao + z.Au < best) {
                best = z.Ao + z.Au;
                bestU = z.eu;
                bestDomaene = domaene;
            }
        };
        // A bar whose required force changes sign between two grid states is not needed at
        // the state in between; the grid alone can miss it when the bar's stress changes sign
        // there as well (its area then jumps through infinity).
        auto kraefte = [&](const DruckZustand& z, double* Fo, double* Fu) {
            *Fo = z.Ao * StahlSpannung(&q->StahlOben, &q->Beton, z.eBo);
            *Fu = z.Au * StahlSpannung(&q->StahlUnten, &q->Beton, z.eBu);
        };
        // Looks at each bar in turn and halves the interval between two neighbouring grid states
        // until its force is practically zero. 60 halvings of a 0.0001 step go below the
        // resolution of a double.
        auto nullKraft = [&](const DruckZustand& a, const DruckZustand& b, int domaene) {
            if (pruefeBeton) return;
            double Foa, Fua, Fob, Fub;
            kraefte(a, &Foa, &Fua);
            kraefte(b, &Fob, &Fub);
            for (int stab = 0; stab < 2; ++stab) {
                const double fa = stab == 0 ? Foa : Fua, fb = stab == 0 ? Fob : Fub;
                if ((fa < 0.0) == (fb < 0.0)) continue;
                double ua = a.eu, ub = b.eu, fua = fa;
                DruckZustand m = b;
                for (int it = 0; it < 60; ++it) {
                    const double um = 0.5 * (ua + ub);
                    m = domaene == 1 ? zustandA(um) : zustandB(um);
                    double Fo, Fu;
                    kraefte(m, &Fo, &Fu);
                    const double fm = stab == 0 ? Fo : Fu;
                    if ((fm < 0.0) == (fua < 0.0)) {
                        ua = um;
                        fua = fm;
                    } else {
                        ub = um;
                    }
                }
                double& nullFlaeche = stab == 0 ? m.Ao : m.Au;
                // Only a small area is rounded to zero. Where the stress rather than the force
                // vanished, the area may be large, and the test below decides on it as it stands.
                if (std::fabs(nullFlaeche) < 1e-6) nullFlaeche = 0.0;
                if (m.Ao > -1e-6 && m.Au > -1e-6 && m.Ao + m.Au < best) {
                    best = m.Ao + m.Au;
                    bestU = m.eu;
                    bestDomaene = domaene;
                }
            }
        };
        DruckZustand vorher{};
        // Domain A exists only if the bottom edge is still in tension while the lower bar is at
        // its limit strain.
        if (Linie(0.0, ecu, zb, eu, h) > 0.0) {
            // The lower bar strain s falls from eps_u step by step until the bottom edge is no
            // longer in tension; domain B takes over from there.
            for (int k = 0; k < 1000000 && !pruefeBeton; ++k) {
                const double s = eu - k * 0.0001;
                const double unten = Linie(0.0, ecu, zb, s, h);
                if (!(unten > 0.0)) break;
                const DruckZustand z = bewerte(ecu, unten, GammaRegel(gamma, s));
                betrachte(z, 1);
                if (k > 0) nullKraft(vorher, z, 1);
                vorher = z;
            }
        }
        // The margin of half a step lets the state at eps_c1 take part despite rounding: for
        // -0.002 the walk runs from k = 0 to 20.
        for (int k = 0; !pruefeBeton; ++k) {
            const double u = -k * 0.0001;
            if (!(u > ec1 - 5e-5)) break;
            const DruckZustand z = zustandB(u);
            betrachte(z, 2);
            if (k > 0) nullKraft(vorher, z, 2);
            vorher = z;
        }
        if (pruefeBeton) {
            double nu = 0.0, eo = 0.0, euB = 0.0;
            const int r = Bruchsicherheit(q, nullptr, nullptr, 0, N, M, 0, &nu, &eo, &euB);
            e->gamma = nu;
            e->epsOben = eo;
            e->epsUnten = euB;
            e->epsBewOben = Linie(0.0, eo, h, euB, zt);
            e->epsBewUnten = Linie(0.0, eo, h, euB, zb);
            if (r != 0) return 1;
            // The factor required depends on the strain of the lower bar, so it is taken for the
            // state just found. If the plain section reaches it, the design has no steel.
            if (GammaRegel(gamma, e->epsBewUnten) <= nu) {
                e->AsOben = e->AsUnten = e->AsGesamt = 0.0;
                return 0;
            }
            abkuerzung = false;
            continue;
        }
        if (bestDomaene == 0) {
            e->AsGesamt = e->AsOben + e->AsUnten;
            return 1;
        }
        // Inadmissible states get a sum far above best, so the descent below cannot step into
        // them.
        auto summe = [&](double u) {
            const DruckZustand z = bestDomaene == 1 ? zustandA(u) : zustandB(u);
            if (z.Ao <= -1e-6 || z.Au <= -1e-6) return best + 999.0;
            return z.Ao + z.Au;
        };
        // Both neighbours are tried, and the walk follows the lower one until the sum stops
        // falling. If neither improves on best, bestU stays.
        const double tm = summe(bestU - 1e-5), tp = summe(bestU + 1e-5);
        const double richtung = tm <= tp ? -1.0 : 1.0;
        double t = std::min(tm, tp);
        if (t < best) {
            double u = bestU + richtung * 1e-5;
            for (int k = 0; k < 100000; ++k) {
                const double t2 = summe(u + richtung * 1e-5);
                if (!(t2 < t)) break;
                t = t2;
                u += richtung * 1e-5;
            }
            bestU = u;
        }
        schreibe(bestDomaene == 1 ? zustandA(bestU) : zustandB(bestU));
        return 0;
    }
}

// Each depth z becomes h - z, and the layers are reversed so that they still run from top to
// bottom: with h = 0.4, a layer from 0 to 0.1 becomes the one from 0.3 to 0.4.
void SpiegelQuerschnitt(const BIEGEQUERSCHNITT* q, BIEGEQUERSCHNITT* s) {
    *s = *q;
    const int n = q->nSchichten;
    const double h = q->h;
    s->zs = h - q->zs;
    for (int i = 0; i < n; ++i) {
        const int j = n - 1 - i;
        s->zo[i] = h - q->zu[j];
        s->zu[i] = h - q->zo[j];
        s->bo[i] = q->bu[j];
        s->bu[i] = q->bo[j];
        if (s->zu[i] != s->zo[i]) {
            // The width is a straight line b0 + db * z over the depth, so both coefficients must
            // be worked out anew for the mirrored depths.
            s->db[i] = (s->bu[i] - s->bo[i]) / (s->zu[i] - s->zo[i]);
            s->b0[i] = s->bo[i] - s->db[i] * s->zo[i];
        } else {
            s->db[i] = 0.0;
            s->b0[i] = (s->bo[i] == s->bu[i]) ? s->bo[i] : 1e100;
        }
    }
    s->zBewOben = h - q->zBewUnten;
    s->zBewUnten = h - q->zBewOben;
    s->StahlOben = q->StahlUnten;
    s->StahlUnten = q->StahlOben;
    // The order of the fixed layers is kept, so that the areas copied along in AFest still match.
    for (int j = 0; j < q->nFest; ++j) s->zFest[j] = h - q->zFest[j];
    // The flags describe data derived from the source section and must not be taken over by the
    // copy.
    s->Status = 0;
    // a circle is symmetric: its polygon offset stays the same
}

namespace {

// Fills the bar groups with one bar each and converts the limits to the per mille strains of
// ZweiStabIteration. Bit 2 of Status marks this as done, and later calls on the context reuse the
// data.
void IterationsDatenAufbauen(BiegeKontext& k, double M) {
    BIEGEQUERSCHNITT& q = k.qs;
    auto gruppe = [](BEWGRUPPE& g, const STAHLGESETZ& s, double z) {
        g.n = 1;
        g.fy = s.fy;
        // Divided by 1000 so that a strain in per mille times Es gives the stress directly.
        g.Es = s.Es / 1000.0;
        g.z[0] = z;
        g.AMax[0] = 7853980.0;
    };
    gruppe(k.gruppeOben, q.StahlOben, q.zBewOben);
    gruppe(k.gruppeUnten, q.StahlUnten, q.zBewUnten);
    const STAHLGESETZ& zug = M >= 0.0 ? q.StahlUnten : q.StahlOben;
    k.grenzen.eps_cu = q.Beton.eps_cu * 1000.0;
    k.grenzen.eps_u = zug.eps_u * 1000.0;
    k.grenzen.eps_lim = zug.eps_lim * 1000.0;
    q.Status |= 2;
}

}  // namespace

// Concrete is left out and all steel is taken at its own limit strain; the bars then share the
// force by the lever rule. The check of the line of action comes before the first write to e.
int ZweiStabStatik(const BIEGEQUERSCHNITT& q, BIEGEERGEBNIS* e, double N, double M, double gamma) {
    const double zt = q.zBewOben, zb = q.zBewUnten;
    const double g = std::fabs(gamma) < 1e-5 ? 1.75 : gamma;
    double ex;
    if (N == 0.0)
        ex = M < 0.0 ? -1e100 : 1e100;
    else
        ex = M / N + q.zs;
    if (!(zt <= ex && ex <= zb && N > 0.0)) return 1;
    e->gamma = g;
    const double Nd = g * N, Md = g * M;
    e->epsOben = e->epsBewOben = q.StahlOben.eps_u;
    e->epsUnten = e->epsBewUnten = q.StahlUnten.eps_u;
    const double so = StahlSpannung(&q.StahlOben, &q.Beton, q.StahlOben.eps_u);
    const double su = StahlSpannung(&q.StahlUnten, &q.Beton, q.StahlUnten.eps_u);
    double SF = 0.0, SM = 0.0;
    const double sf = StahlSpannung(&q.StahlFest, &q.Beton, q.StahlFest.eps_u);
    for (int j = 0; j < q.nFest; ++j) {
        const double F = sf * q.AFest[j];
        SF += F;
        SM += F * (q.zFest[j] - q.zs);
    }
    const double Ns = Nd - SF;
    // With nothing left for the bars the depth has no meaning; any finite value does, because the
    // areas are multiplied by Ns = 0.
    const double es = Ns == 0.0 ? 99999999.0 : (Md - SM) / Ns + q.zs;
    // A force of 150 midway between the bars at a stress of 500000 gives 0.00015 for each; at the
    // upper bar it gives everything to that one.
    e->AsOben = (Ns / so) * (zb - es) / (zb - zt);
    e->AsUnten = (Ns / su) * (es - zt) / (zb - zt);
    e->AsGesamt = e->AsOben + e->AsUnten;
    return 0;
}

// Tries the procedures in order: statics for tension between the bars, the compression-member
// search, then the strain iteration, and the plain section if that yields no need for steel. The
// context is changed along the way: it keeps the mirrored section and the iteration data, marked
// by bits 1 and 2 of Status.
int BiegeBemZweiStaebe(BiegeKontext& k, BIEGEERGEBNIS* e, double N, double M, double gamma) {
    BIEGEQUERSCHNITT& q = k.qs;
    const double zt = q.zBewOben, zb = q.zBewUnten, h = q.h;
    const double g = std::fabs(gamma) < 1e-5 ? 1.75 : gamma;
    double ex;
    if (N == 0.0)
        ex = M < 0.0 ? -1e100 : 1e100;
    else
        ex = M / N + q.zs;

    // Tension between the bars: statics.
    if (ZweiStabStatik(q, e, N, M, gamma) == 0) return 0;

    // Compression between the bars: compression-member search (mirrored for M < 0).
    int gemerkt = 0;
    if (zt <= ex && ex <= zb && N < 0.0) {
        int code;
        if (M >= 0.0) {
            code = BiegeBemDruckglied(&q, N, M, gamma, e);
            // Code 1 means that the search found no admissible state; the strain iteration below
            // then gets its turn.
            if (code <= 0) return code;
        } else {
            if (!(q.Status & 1)) {
                SpiegelQuerschnitt(&q, &k.gespiegelt);
                q.Status |= 1;
            }
            // The mirrored result goes into a separate record, since top and bottom have to be
            // exchanged before it fits e.
            BIEGEERGEBNIS s{};
            code = BiegeBemDruckglied(&k.gespiegelt, N, -M, gamma, &s);
            if (code <= 0) {
                e->gamma = s.gamma;
                e->zZ = h - s.zZ;
                e->epsOben = s.epsUnten;
                e->epsUnten = s.epsOben;
                e->epsBewOben = s.epsBewUnten;
                e->epsBewUnten = s.epsBewOben;
                e->AsOben = s.AsUnten;
                e->AsUnten = s.AsOben;
                e->AsGesamt = s.AsGesamt;
                return code;
            }
        }
        gemerkt = code;
    }
    (void)gemerkt;

    // General case: strain iteration.
    if (!(q.Status & 2)) IterationsDatenAufbauen(k, M);
    e->gamma = g;
    // Decides the compressed edge when M is zero or the first attempt fails: 1 takes the top edge,
    // 0 the bottom edge.
    const int flag = ex > zt ? 1 : 0;
    ZWEISTABAUSGABE out{};
    const int r = ZweiStabIteration(&q, &k.gruppeOben, &k.gruppeUnten, &k.grenzen, &q.Beton, &q.StahlOben,
                                    &q.StahlUnten, flag, N, M, g, q.nFest, q.AFest, q.zFest, &out);
    if (r == 0) return 1;
    double Ao = out.AOben[0], Au = out.AUnten[0];
    if (Ao > -1e-6 && Ao < 0.0) Ao = 0.0;
    if (Au > -1e-6 && Au < 0.0) Au = 0.0;
    // Steel counts as unnecessary when both areas are negative or the negative one outweighs the
    // other: -0.002 and 0.001 lead to the plain section.
    const bool ohneBewehrung =
        (Ao < -1e-6 && Au < -1e-6) || (Ao < -1e-6 && std::fabs(Ao) > Au) || (Au < -1e-6 && std::fabs(Au) > Ao);
    if (!ohneBewehrung) {
        const double c = out.epsRand / 1000.0, s = out.epsStab / 1000.0;
        // The iteration returns the strains of the compressed edge and of the bar on the far side;
        // the line through these two points supplies the other two.
        if (out.obenGedrueckt) {
            e->epsOben = c;
            e->epsBewUnten = s;
            e->epsBewOben = Linie(0.0, c, zb, s, zt);
            e->epsUnten = Linie(0.0, c, zb, s, h);
        } else {
            e->epsUnten = c;
            e->epsBewOben = s;
            e->epsBewUnten = Linie(h, c, zt, s, zb);
            e->epsOben = Linie(h, c, zt, s, 0.0);
        }
        e->AsOben = Ao;
        e->AsUnten = Au;
        e->AsGesamt = Ao + Au;
        return 0;
    }

    // No reinforcement needed: the ultimate state of the plain section.
    double nu = 0.0, eo = 0.0, eu = 0.0;
    // If the plain section yields no ultimate state, small bars of at least 1e-6 are added to
    // obtain one. They serve the strains only; the areas reported remain zero.
    if (Bruchsicherheit(&q, nullptr, nullptr, 0, N, M, 0, &nu, &eo, &eu) != 0) {
        const double As[2] = {std::max(Ao, 1e-6), std::max(Au, 1e-6)};
        const double z[2] = {zt, zb};
        if (Bruchsicherheit(&q, As, z, 2, N, M, 0, &nu, &eo, &eu) != 0) return 1;
    }
    e->epsOben = eo;
    e->epsUnten = eu;
    e->epsBewOben = Linie(0.0, eo, h, eu, zt);
    e->epsBewUnten = Linie(0.0, eo, h, eu, zb);
    e->AsOben = e->AsUnten = e->AsGesamt = 0.0;
    return 0;
}
