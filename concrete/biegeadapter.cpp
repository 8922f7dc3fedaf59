#include "concrete/biegeadapter.h"

#include "concrete/biegebem.h"

void SetBiegeBetonGesetz(BIEGEQUERSCHNITT* q, double fck, double alpha, double eps_c2, double eps_c2u, double n,
                         double fyk, double ftk, double eps_su, double Es, double gamma_c, double gamma_s) {
    q->Beton.fc = alpha * fck / gamma_c;
    q->Beton.eps_cu = eps_c2u;
    q->Beton.eps_c1 = eps_c2;
    q->Beton.exponent = n;
    const double lim = fck < 54999.0 ? eps_c2u * -1.2222222222222223 : eps_c2u * -1.8571428571428572;
    for (STAHLGESETZ* s : {&q->StahlOben, &q->StahlUnten}) {
        s->fy = s->fy_c = fyk / gamma_s;
        s->k = s->k_c = ftk / fyk;
        s->eps_u = s->eps_uc = eps_su;
        s->Es = s->Es_c = Es;
        s->eps_lim = lim;
    }
    q->StahlFest = q->StahlUnten;
    q->StahlAllg = q->StahlFest;
}

namespace {

void Gesetze(BIEGEQUERSCHNITT* q, const STB_MATERIAL& m, double gamma_c, double gamma_s) {
    SetBiegeBetonGesetz(q, m.Beton.fck, m.Beton.alpha, m.Beton.eps_c2, m.Beton.eps_c2u, m.Beton.n,
                        m.StahlBiegungNeu.fyk, m.StahlBiegungNeu.ftk, m.StahlBiegungNeu.eps_su, m.StahlBiegungNeu.Es,
                        gamma_c, gamma_s);
}

void Schicht(BIEGEQUERSCHNITT* q, int i, double zo, double zu, double b) {
    q->zo[i] = zo;
    q->zu[i] = zu;
    q->bo[i] = q->bu[i] = q->b0[i] = b;
    q->db[i] = 0.0;
}

}  // namespace

int BiegeBemRechteckInt(double h, double b, double c_o, double c_u, STB_MATERIAL material, double gamma_c,
                        double gamma_s, double N, double M, int /*unbenutzt*/, int Modus, double* AsOben,
                        double* AsUnten, double* epsOben, double* epsUnten) {
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    q.nSchichten = 1;
    q.h = h;
    Schicht(&q, 0, 0.0, h, b);
    q.zs = 0.5 * h;
    q.zBewOben = c_o;
    q.zBewUnten = h - c_u;
    q.rAussen = q.rInnen = 0.0;
    Gesetze(&q, material, gamma_c, gamma_s);
    BIEGEERGEBNIS e{};
    const int r = BiegeBemQuerschnitt(&q, N, M, 1.0, Modus, &e);
    *AsOben = e.AsOben;
    *AsUnten = e.AsUnten;
    *epsOben = e.epsOben;
    *epsUnten = e.epsUnten;
    return r;
}

int BiegeBemKastenInt(double h, double b, double t_o, double t_u, double t_w, double c_o, double c_u,
                      STB_MATERIAL material, double gamma_c, double gamma_s, double N, double M, int /*unbenutzt*/,
                      int Modus, double* asOben, double* asUnten) {
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    q.nSchichten = 3;
    q.h = h;
    Schicht(&q, 0, 0.0, t_o, b);
    Schicht(&q, 1, t_o, h - t_u, 2.0 * t_w);
    Schicht(&q, 2, h - t_u, h, b);
    const double Ao = t_o * b, Aw = 2.0 * t_w * (h - t_o - t_u), Au = t_u * b;
    q.zs = (Ao * t_o / 2.0 + Aw * (t_o + (h - t_o - t_u) / 2.0) + Au * (h - t_u / 2.0)) / (Ao + Aw + Au);
    q.zBewOben = c_o;
    q.zBewUnten = h - c_u;
    q.rAussen = q.rInnen = 0.0;
    Gesetze(&q, material, gamma_c, gamma_s);
    BIEGEERGEBNIS e{};
    const int r = BiegeBemQuerschnitt(&q, N, M, 1.0, Modus, &e);
    *asOben = e.AsOben / b;
    *asUnten = e.AsUnten / b;
    return r;
}

int BiegeBemKastenIntAlt(double h, double b, double t_o, double steg, double t_u, double c_o, double c_u,
                         STB_MATERIAL material, double gamma_c, double gamma_s, double N, double M, int unbenutzt,
                         int Modus, double* asOben, double* asUnten) {
    return BiegeBemKastenInt(h, b, t_o, t_u, 2.0 * steg, c_o, c_u, material, gamma_c, gamma_s, N, M, unbenutzt, Modus,
                             asOben, asUnten);
}
