// Symmetric design of n design bars with one common area, the separate two-bar fallback, and
// the minimum reinforcement of a finished design.
#include "concrete/biegesym.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/ingo.h"
#include "concrete/biegebem.h"
#include "concrete/biegezustand.h"
#include "concrete/bruchsicherheit.h"

// Raises the bar areas As in place until the minimum ratio is met, keeping their distribution.
// Returns 0 if nothing had to change or the raise succeeded, otherwise 1 or the code of the final
// safety check. The area fields of e are not updated here, so the caller has to take the areas
// from As.
int BiegeMindestBewehrung(const BIEGEQUERSCHNITT* q, double* As, const double* z, int iOben, int iUnten, int n,
                          double N, double M, int Modus, double gamma, BIEGEERGEBNIS* e) {
    const double rho = q->rhoMin / 100.0;
    double Ac = 0.0;
    for (int i = 0; i < q->nSchichten; ++i) Ac += (q->zu[i] - q->zo[i]) * (q->bo[i] + q->bu[i]) / 2.0;
    double SAs = 0.0, SAf = 0.0;
    for (int i = 0; i < n; ++i) SAs += As[i];
    for (int j = 0; j < q->nFest; ++j) SAf += q->AFest[j];
    if (!(Ac > 0.0) || rho <= (SAf + SAs) / Ac) return 0;
    // Fixed layers count towards the minimum. With Ac = 0.2, rhoMin = 0.15 and SAf = 0.0001, the
    // design bars must supply 0.0003 - 0.0001 = 0.0002 m².
    const double A1 = rho * Ac - SAf;
    std::vector<double> w(static_cast<size_t>(std::max(n, 0)), 0.0);
    // The weights sum to 1, so w times a total area distributes it. Without a computed area there
    // are no proportions to keep: modes 1 to 3 spread evenly, other modes put everything on the
    // tension side given by the sign of M.
    if (std::fabs(SAs) >= 1e-5) {
        for (int i = 0; i < n; ++i) w[i] = As[i] / SAs;
    } else if (Modus >= 1 && Modus <= 3) {
        for (int i = 0; i < n; ++i) w[i] = 1.0 / n;
    } else if (M > 0.0) {
        w[iUnten] = 1.0;
    } else if (M < 0.0) {
        w[iOben] = 1.0;
    } else {
        for (int i = 0; i < n; ++i) w[i] = 1.0 / n;
    }
    // The trial uses a copy because As must stay unchanged if the section with minimum steel turns
    // out not to need more than it already has.
    std::vector<double> probe(w.size());
    for (int i = 0; i < n; ++i) probe[i] = w[i] * A1;
    double nu = 0.0, eo = 0.0, eu = 0.0;
    const int r = Bruchsicherheit(q, probe.data(), z, n, N, M, Modus, &nu, &eo, &eu);
    const double zStahl = M < 0.0 ? z[iOben] : z[iUnten];
    const double g = GammaRegel(gamma, DehnungAufGerade(0.0, eo, q->h, eu, zStahl));
    const bool gescheitert = std::fabs(nu) < 1e-5 || r != 0;
    // Only the concrete area needed for the load counts, so the minimum shrinks by g / nu: a
    // safety of 3.5 where 1.75 is required halves it. After a failed trial nu is unusable; -SAf
    // then keeps the areas from being raised, and the function ends with 1.
    const double A2 = gescheitert ? -SAf : (rho * g / nu) * Ac - SAf;
    if (A2 > SAs) {
        for (int i = 0; i < n; ++i) As[i] = w[i] * A2;
        if (!gescheitert) {
            // The final areas differ from the trial ones, so the section is checked again and the
            // strains and safety stored in e belong to the areas actually returned.
            const int r2 = Bruchsicherheit(q, As, z, n, N, M, Modus, &nu, &eo, &eu);
            e->gamma = nu;
            e->epsOben = eo;
            e->epsUnten = eu;
            e->epsBewOben = DehnungAufGerade(0.0, eo, q->h, eu, z[iOben]);
            e->epsBewUnten = DehnungAufGerade(0.0, eo, q->h, eu, z[iUnten]);
            e->Status |= 1;
            return r2;
        }
    }
    return gescheitert ? 1 : 0;
}

int BiegeBemGetrennt(BiegeKontext& k, const BIEGEQUERSCHNITT* kopie, BIEGEERGEBNIS* e, double N, double M,
                     double gamma) {
    const BIEGEQUERSCHNITT q = *kopie;  // the copy may be the working copy itself
    return BiegeBemZweiStabVerfahren(k, q, N, M, gamma, 0, e);
}

namespace {

struct SymZustand {
    double e1 = 0.0, e2 = 0.0;  // strains at the compressed and the other edge
    // A is the area of one bar, rN the normal force left unbalanced, MR the moment of the state,
    // and f = MR - g M the error that the search drives to zero.
    double A = 0.0, g = 1.0, rN = 0.0, f = 0.0, MR = 0.0;
};

// The section as seen from its compressed edge: z1 is that edge, z2 the opposite one and zs the
// bar near z2. With these, one search serves both signs of the moment.
struct SymSeite {
    const BIEGEQUERSCHNITT* q;
    int unten;
    double z1, z2, zs, zp, eps_su, eps_c1, eps_cu;
};

SymSeite SymSeiteVon(const BIEGEQUERSCHNITT* q, int unten) {
    SymSeite s{};
    s.q = q;
    s.unten = unten;
    s.eps_c1 = q->Beton.eps_c1;
    s.eps_cu = q->Beton.eps_cu;
    s.eps_su = q->StahlAllg.eps_u;
    s.z1 = unten ? q->h : 0.0;
    s.z2 = unten ? 0.0 : q->h;
    s.zs = unten ? q->zBewOben : q->zBewUnten;
    // On the line from eps_cu at z1 to zero at z2, this is the depth where the strain is eps_c1.
    // For -0.002 / -0.0035 and h = 0.2 it lies 0.0857 m from the compressed edge.
    s.zp = s.z1 + (1.0 - s.eps_c1 / s.eps_cu) * (s.z2 - s.z1);
    return s;
}

// Reduces a strain plane to one number. The strain of the bar at zs fixes the safety factor, the
// normal force g N fixes the common bar area, and the moment error f is what remains. The
// two-dimensional problem thus becomes a search for a zero of f along the ultimate boundary.
SymZustand SymBewerte(const SymSeite& s, const STAHLGESETZ* laws, const double* z, int n, double e1, double e2,
                      double gamma, double N, double M) {
    SymZustand r;
    r.e1 = e1;
    r.e2 = e2;
    r.g = GammaRegel(gamma, DehnungAufGerade(s.z1, e1, s.z2, e2, s.zs));
    // The states are stored by compressed and other edge, but the area routine takes top and
    // bottom strains, so they are swapped when the bottom is compressed.
    const double eo = s.unten ? e2 : e1, eu = s.unten ? e1 : e2;
    double Nu, Mu, Su, Nc, Mc;
    r.rN = BewFlaecheAusNormalkraft(s.q, laws, z, n, r.g * N, eo, eu, &Nu, &Mu, &Su, &Nc, &Mc, &r.MR, &r.A);
    r.f = r.MR - r.g * M;
    return r;
}

bool SymKonvergiert(const SymZustand& z, double M) {
    // The moment may miss its target by 0.25 percent, e.g. 0.44 kNm for g M = 175. Near zero a
    // ratio is meaningless, so the absolute error is taken there.
    const double gM = z.g * M;
    const double rel = std::fabs(gM) > 1e-5 ? std::fabs(z.f / gM) : std::fabs(z.f);
    return rel <= 0.0025 && (std::fabs(z.rN) <= 0.0025 || std::fabs(z.rN) < 0.5);
}

}  // namespace

// Handles pure normal force first, then searches the ultimate strain planes for one that balances
// N and M, and finally tries the section without design bars. Returns 0 for a design, 1 for none,
// -1 for equalised areas of the two-bar procedure (whose own nonzero codes are passed on) and -2
// for the closest balanced state, which has not met the moment tolerance.
int BiegeBemSymmetrisch(BiegeKontext& k, int n, BIEGEERGEBNIS* e, double N, double M, double gamma) {
    const BIEGEQUERSCHNITT* q = &k.qs;
    // Keeps n within laws and zBew, and above zero.
    n = std::clamp(n, 1, BIEGE_MAX_STAEBE);
    STAHLGESETZ laws[BIEGE_MAX_STAEBE];
    for (int i = 0; i < n; ++i) laws[i] = q->StahlAllg;
    const double* z = k.zBew;
    const double h = q->h;
    auto melde = [&](const SymSeite& s, const SymZustand& st) {
        e->epsOben = s.unten ? st.e2 : st.e1;
        e->epsUnten = s.unten ? st.e1 : st.e2;
        e->epsBewOben = DehnungAufGerade(0.0, e->epsOben, h, e->epsUnten, q->zBewOben);
        e->epsBewUnten = DehnungAufGerade(0.0, e->epsOben, h, e->epsUnten, q->zBewUnten);
        e->zZ = 0.0;
        e->gamma = st.g;
        // AsOben and AsUnten both hold the area of a single bar; only AsGesamt counts all n. Four
        // bars of 0.0003 m² give 0.0012.
        e->AsOben = e->AsUnten = st.A;
        e->AsGesamt = n * st.A;
    };

    if (std::fabs(M) < 1e-5) {
        if (N == 0.0) {
            e->epsOben = e->epsUnten = e->epsBewOben = e->epsBewUnten = 0.0;
            e->zZ = 0.0;
            e->gamma = 1e100;
            e->AsOben = e->AsUnten = e->AsGesamt = 0.0;
            return 0;
        }
        const SymSeite s = SymSeiteVon(q, 0);
        const double eps = N < 0.0 ? q->Beton.eps_c1 : q->StahlAllg.eps_u;
        SymZustand st = SymBewerte(s, laws, z, n, eps, eps, gamma, N, 0.0);
        if (std::fabs(gamma) < 1e-5) {
            // The factor is set by the sign of N, not by the strain: with eps_u = 0.002 the strain
            // rule would give 1.87 even in pure tension. The area depends on the factor, hence the
            // second evaluation.
            st.g = N < 0.0 ? 2.1 : 1.75;
            st = SymBewerte(s, laws, z, n, eps, eps, st.g, N, 0.0);
        }
        // Uniform strain is the answer only if it produces no moment. Unsymmetrical bars or layers
        // leave one, and the general search below then has to find a tilted plane for M = 0.
        if (std::fabs(st.MR) <= 1e-5) {
            melde(s, st);
            return std::fabs(st.rN) >= 1e-5 ? 1 : 0;
        }
        M = 0.0;
    }

    // Attempts from the start states on the ultimate boundary, in the order the loading asks
    // for; a section of more than one layer then tries the other edge compressed.
    bool habeBesten = false;
    SymZustand bester;
    SymSeite besteSeite = SymSeiteVon(q, 0);
    // Depth at which the normal force would act alone: N = -100, M = 20 and zs = 0.1 give -0.1,
    // above the section. For N = 0 the huge value selects the bending branch, which also keeps the
    // divisions by N below from being reached.
    const double ex = (N == 0.0) ? 1e100 : M / N + q->zs;
    int folge[3];
    auto setze = [&](int a, int b, int c) {
        folge[0] = a;
        folge[1] = b;
        folge[2] = c;
    };
    if (ex < q->zo[0] || ex > q->zu[q->nSchichten - 1]) {
        setze(3, 2, 4);
    } else if (N < 0.0) {
        if (std::fabs(M) < 1e-5) {
            setze(5, 4, 3);
        } else if (std::fabs(M / N) < 0.05) {
            setze(3, 5, 4);
        } else {
            const SymSeite s0 = SymSeiteVon(q, M >= 0.0 ? 0 : 1);
            // A trial at uniform eps_c1 shows whether the section's own moment already has the
            // sign of M with N balanced; this decides if the compression start 3 or the yield
            // start 4 comes first.
            const SymZustand u = SymBewerte(s0, laws, z, n, q->Beton.eps_c1, q->Beton.eps_c1, gamma, N, M);
            const bool gleichsinnig = (u.MR >= 0.0) == (M >= 0.0);
            if (gleichsinnig && std::fabs(u.rN) < 0.5)
                setze(3, 5, 4);
            else
                setze(4, 3, 5);
        }
    } else {
        if (std::fabs(M / (N * h)) > 0.01) {
            // Distance from the tension force to the nearer edge. For h = 0.2 the limit is 0.06 m:
            // a force closer to an edge bends more, so starts with some compression come earlier.
            const double rand = std::min(std::fabs(ex), std::fabs(h - ex));
            if (rand <= 0.3 * h)
                setze(2, 1, 3);
            else
                setze(1, 0, 2);
        } else {
            setze(0, 1, 2);
        }
    }
    // Start states from uniform tension (0) to uniform compression (5). Cases 1, 2 and 4 prescribe
    // the compressed edge and the bar at zs and extend the line to the far edge: 0 at the edge and
    // 0.005 at 0.16 m give 0.00625 at 0.2 m.
    auto start = [&](const SymSeite& s, int art, double* e1, double* e2) {
        const double su = s.eps_su, cu = s.eps_cu, c1 = s.eps_c1;
        double c = 0.0, st = su;
        switch (art) {
        case 0:
            *e1 = *e2 = su;
            return;
        case 1:
            c = 0.0;
            st = su;
            break;
        case 2:
            c = 0.5 * cu;
            st = su;
            break;
        case 3:
            *e1 = cu;
            *e2 = 0.0;
            return;
        case 4:
            c = cu;
            // The bar just reaches yield while the edge is at eps_cu, so concrete and steel are
            // both used up.
            st = q->StahlAllg.fy / q->StahlAllg.Es;
            break;
        default:
            *e1 = *e2 = c1;
            return;
        }
        *e1 = c;
        *e2 = DehnungAufGerade(s.z1, c, s.zs, st, s.z2);
    };
    const int seiten = q->nSchichten > 1 ? 2 : 1;
    const int ersteSeite = M >= 0.0 ? 0 : 1;
    for (int v = 0; v < seiten; ++v) {
        const SymSeite s = SymSeiteVon(q, v == 0 ? ersteSeite : 1 - ersteSeite);
        for (int versuch = 0; versuch < 3; ++versuch) {
            double a1, a2;
            start(s, folge[versuch], &a1, &a2);
            const SymZustand anfang = SymBewerte(s, laws, z, n, a1, a2, gamma, N, M);
            if (SymKonvergiert(anfang, M) && std::fabs(anfang.rN) < 0.5) {
                melde(s, anfang);
                return 0;
            }
            // Walk outwards from the start, towards compression and towards tension in turn, and
            // take the nearest sign change of the moment error with the normal force balanced.
            SymZustand vor[2] = {anfang, anfang};
            bool offen[2] = {true, true};
            // Both directions share the counter, so each gets at most 500 steps of 0.0001.
            for (int i = 0; i < 1000 && (offen[0] || offen[1]); ++i) {
                const int r = i % 2;
                if (!offen[r]) continue;
                const double schritt = r == 0 ? -0.0001 : 0.0001;
                double e1 = vor[r].e1, e2 = vor[r].e2;
                const int code =
                    DehnungsebeneSchritt(&e1, &e2, s.z1, s.zs, s.z2, s.zp, s.eps_su, s.eps_c1, s.eps_cu, schritt);
                // Code 1 ends the direction without using the state; any other nonzero code still
                // lets this state be evaluated and closes the direction afterwards.
                if (code == 1) {
                    offen[r] = false;
                    continue;
                }
                const SymZustand jetzt = SymBewerte(s, laws, z, n, e1, e2, gamma, N, M);
                // The best state is kept across all starts and both sides as the fallback for -2.
                // States with unbalanced normal force are excluded, as their moment error means
                // nothing.
                if (std::fabs(jetzt.rN) < 0.5 && (!habeBesten || std::fabs(jetzt.f) < std::fabs(bester.f))) {
                    habeBesten = true;
                    bester = jetzt;
                    besteSeite = s;
                }
                // Stall in the tension domain: the two-bar procedure decides, with equal areas.
                if (n == 2 && i > 500 && jetzt.e1 >= 0.0 && jetzt.e2 >= 0.0 && std::fabs(jetzt.f - vor[r].f) < 1e-5) {
                    const int g = BiegeBemGetrennt(k, &k.qs, e, N, M, gamma);
                    if (g != 0) return g;
                    // Both bars get the larger of the two areas to restore the symmetry the caller
                    // asked for.
                    const double a = std::max(e->AsOben, e->AsUnten);
                    e->AsOben = e->AsUnten = a;
                    e->AsGesamt = 2.0 * a;
                    return -1;
                }
                // f is comparable only between balanced states, so both ends of the step must hold
                // the normal force before a sign change counts as a bracket.
                if (std::fabs(vor[r].rN) < 0.5 && std::fabs(jetzt.rN) < 0.5 && (vor[r].f < 0.0) != (jetzt.f < 0.0)) {
                    // Bisection over the step length measured from vor[r], not over the strains,
                    // so every trial stays on the ultimate boundary. In the compression direction
                    // b is negative.
                    double a = 0.0, b = schritt;
                    SymZustand mitte = jetzt;
                    for (int it = 0; it < 60; ++it) {
                        const double m = 0.5 * (a + b);
                        double m1 = vor[r].e1, m2 = vor[r].e2;
                        DehnungsebeneSchritt(&m1, &m2, s.z1, s.zs, s.z2, s.zp, s.eps_su, s.eps_c1, s.eps_cu, m);
                        mitte = SymBewerte(s, laws, z, n, m1, m2, gamma, N, M);
                        if (SymKonvergiert(mitte, M) && std::fabs(mitte.rN) < 0.5) break;
                        if ((mitte.f < 0.0) == (vor[r].f < 0.0))
                            a = m;
                        else
                            b = m;
                    }
                    // A sign change may also be a jump of f without a zero; bisection then does
                    // not converge and the walk simply goes on.
                    if (SymKonvergiert(mitte, M) && std::fabs(mitte.rN) < 0.5) {
                        melde(s, mitte);
                        return 0;
                    }
                }
                vor[r] = jetzt;
                if (code != 0) offen[r] = false;
            }
        }
    }
    // The plain section may carry the loads.
    double nu = 0.0, eo = 0.0, eu = 0.0;
    // Reached only when no reinforced state converged: a lightly loaded section can have more
    // resistance than needed on its own, so that no positive bar area balances it. It is accepted
    // if its safety reaches the required factor, with zero areas and its actual safety reported.
    const int rb = Bruchsicherheit(q, nullptr, nullptr, 0, N, M, 1, &nu, &eo, &eu);
    if (rb == 0) {
        const double zStahl = M >= 0.0 ? q->zBewUnten : q->zBewOben;
        const double g = GammaRegel(gamma, DehnungAufGerade(0.0, eo, h, eu, zStahl));
        if (nu >= g) {
            e->epsOben = eo;
            e->epsUnten = eu;
            e->epsBewOben = DehnungAufGerade(0.0, eo, h, eu, q->zBewOben);
            e->epsBewUnten = DehnungAufGerade(0.0, eo, h, eu, q->zBewUnten);
            e->zZ = 0.0;
            e->gamma = nu;
            e->AsOben = e->AsUnten = e->AsGesamt = 0.0;
            return rb;
        }
    }
    if (habeBesten) {
        melde(besteSeite, bester);
        return -2;
    }
    // At this point nothing has been written to e, so the caller must not read a design from it.
    return 1;
}
