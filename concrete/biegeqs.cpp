// Defaults of the bending-design records, clearing and failure marking of a result, and the
// safety factor of DIN 1045 (7.88) from the steel strain.
#include "concrete/biegeqs.h"

#include <cmath>

namespace {

// Tension and compression get the same values. Yield is reached at 500000 / 2.1e8 = 0.00238, so
// eps_lim = 0.003 lies just beyond it.
STAHLGESETZ StandardStahl() {
    STAHLGESETZ s{};
    s.fy = 500000.0;
    s.k = 1.0;
    s.eps_u = 0.005;
    s.eps_lim = 0.003;
    s.Es = 210000000.0;
    s.fy_c = 500000.0;
    s.k_c = 1.0;
    s.eps_uc = 0.005;
    s.Es_c = 210000000.0;
    s.abzug = 0;
    s.frei = 0;
    return s;
}

}  // namespace

void InitBIEGEQUERSCHNITT(BIEGEQUERSCHNITT* q) {
    q->nSchichten = 1;
    q->h = 0.2;
    // The edge widths bo, bu and the line b0 + db z describe the same layer twice and must agree;
    // a constant width of 1 m means db = 0 and b0 = 1.
    q->zo[0] = 0.0;
    q->zu[0] = 0.2;
    q->zs = 0.1;
    q->bo[0] = 1.0;
    q->bu[0] = 1.0;
    q->db[0] = 0.0;
    q->b0[0] = 1.0;
    q->zBewOben = 0.03;
    q->zBewUnten = 0.16;
    q->rAussen = 0.0;
    q->rInnen = 0.0;
    q->Beton.fc = 17500.0;
    q->Beton.eps_cu = -0.0035;
    q->Beton.eps_c1 = -0.002;
    q->Beton.exponent = 2.0;
    q->Beton.fct = 0.0;
    q->Beton.eps_ctu = 0.0;
    q->Beton.eps_ct1 = 0.0;
    q->Beton.art = 0;
    q->StahlOben = StandardStahl();
    q->StahlUnten = StandardStahl();
    q->StahlAllg = StandardStahl();
    q->StahlFest = StandardStahl();
    q->rhoMin = 0.0;
    q->Reserve = 100.0;
    q->AsMaxAussen = 0.0;
    q->AnteilInnen = 0.0;
    q->nFest = 0;
    // The whole arrays are cleared, not just nFest entries, so no old bar area can reappear when
    // nFest is raised later.
    for (int j = 0; j < BIEGE_MAX_FEST; ++j) {
        q->AFest[j] = 0.0;
        q->zFest[j] = 0.0;
    }
    q->Status = 0;
    q->Kreisversatz = 0.0;
}

void LoescheBIEGEERGEBNIS(BIEGEERGEBNIS* e) {
    e->epsOben = e->epsUnten = e->epsBewOben = e->epsBewUnten = 0.0;
    e->zD = e->zZ = 0.0;
    e->AsOben = e->AsUnten = e->AsGesamt = 0.0;
    e->gamma = 0.0;
    e->AnteilInnen = 0.0;
    e->nFest = 0;
    e->Status = 0;
}

void FehlerBIEGEERGEBNIS(BIEGEERGEBNIS* e) {
    e->epsOben = e->epsUnten = e->epsBewOben = e->epsBewUnten = 0.0;
    e->gamma = 0.0;
    // -1 cannot be a real depth or area, which keeps a failed design apart from one that needs no
    // steel (areas 0).
    e->zD = e->zZ = -1.0;
    e->AsOben = e->AsUnten = e->AsGesamt = -1.0;
}

double GammaDIN1045(double eps) {
    if (eps >= 0.003) return 1.75;
    if (eps < 0.0) return 2.1;
    // The line joins both constant branches without a jump, since 0.003 * 116.667 = 0.35: at
    // strain 0 it gives 2.1, at 0.0015 it gives 1.925.
    return 1.75 + (0.003 - eps) * 116.66666666666666;
}

double GammaRegel(double gamma, double eps) { return std::fabs(gamma) < 1e-5 ? GammaDIN1045(eps) : gamma; }
