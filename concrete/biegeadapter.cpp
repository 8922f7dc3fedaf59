// Bending design of a plain rectangle or box: the material laws from the component's material
// block (with those of DIN 1045 (7.88)), the layers of the section and the design entries.
#include "concrete/biegeadapter.h"

#include "concrete/biegebem.h"

// Members not assigned here, such as the concrete's tensile values, keep what the section held, so
// the section must be initialised first. Concrete strains are negative in compression.
void SetBiegeBetonGesetz(BIEGEQUERSCHNITT* q, double fck, double alpha, double eps_c2, double eps_c2u, double n,
                         double fyk, double ftk, double eps_su, double Es, double gamma_c, double gamma_s) {
    // For C25/30 this is 0.85 * 25000 / 1.5 = 14167 kN/m2.
    q->Beton.fc = alpha * fck / gamma_c;
    q->Beton.eps_cu = eps_c2u;
    q->Beton.eps_c1 = eps_c2;
    q->Beton.exponent = n;
    // Both factors are negative, so the limit for the tension bar comes out positive. They are
    // -0.55/0.45 and -0.65/0.35, which hold the compression zone to x/d = 0.45 or, from 54999
    // kN/m2 on, 0.35. With -3.5 per mille this gives 4.278 or 6.5 per mille.
    const double lim = fck < 54999.0 ? eps_c2u * -1.2222222222222223 : eps_c2u * -1.8571428571428572;
    for (STAHLGESETZ* s : {&q->StahlOben, &q->StahlUnten}) {
        s->fy = s->fy_c = fyk / gamma_s;
        // A ratio of characteristic values, so gamma_s cancels: 525/500 = 1.05, and k * fy is the
        // design stress at the end of the hardening line.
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

// The laws of DIN 1045 (7.88), 17.2.1: concrete beta_R on the parabola-rectangle (2 and 3.5 per
// mille), steel beta_S elastic-plastic without hardening with its strain limit (5 per mille).
void GesetzeDIN1045(BIEGEQUERSCHNITT* q, const STB_MATERIAL& m) {
    // A record without a strain limit falls back to 5 per mille.
    const double epsS = m.StahlBiegungAlt.eps_s > 0.0 ? m.StahlBiegungAlt.eps_s : 0.005;
    // Passing beta_S as both yield and tensile strength makes k = 1, a flat line. The partial
    // factors are 1 because the global safety is applied later, in the design itself.
    SetBiegeBetonGesetz(q, m.BetonAlt.beta_R, 1.0, -0.002, -0.0035, 2.0, m.StahlBiegungAlt.beta_S,
                        m.StahlBiegungAlt.beta_S, epsS, m.StahlBiegungAlt.E_s, 1.0, 1.0);
}

// The variable safety of DIN 1045 (7.88) is asked for by a preset factor of 0.
constexpr double kGammaVariabel = 0.0;

void Schicht(BIEGEQUERSCHNITT* q, int i, double zo, double zu, double b) {
    q->zo[i] = zo;
    q->zu[i] = zu;
    q->bo[i] = q->bu[i] = q->b0[i] = b;
    q->db[i] = 0.0;
}

BIEGEQUERSCHNITT Rechteck(double h, double b, double c_o, double c_u) {
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    q.nSchichten = 1;
    q.h = h;
    Schicht(&q, 0, 0.0, h, b);
    q.zs = 0.5 * h;
    q.zBewOben = c_o;
    q.zBewUnten = h - c_u;
    q.rAussen = q.rInnen = 0.0;
    return q;
}

// The outputs are copied whatever the result says; a rejected material gives areas of -1 and
// strains of 0. The factor gamma is 1.0 for design loads and kGammaVariabel for service loads.
int RechteckBemessen(BIEGEQUERSCHNITT& q, double N, double M, double gamma, int Modus, double* AsOben, double* AsUnten,
                     double* epsOben, double* epsUnten) {
    BIEGEERGEBNIS e{};
    const int r = BiegeBemQuerschnitt(&q, N, M, gamma, Modus, &e);
    *AsOben = e.AsOben;
    *AsUnten = e.AsUnten;
    *epsOben = e.epsOben;
    *epsUnten = e.epsUnten;
    return r;
}

// The two webs become one middle layer of width 2 t_w, since only the width at each depth enters
// the layers.
BIEGEQUERSCHNITT Kasten(double h, double b, double t_o, double t_u, double t_w, double c_o, double c_u) {
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    q.nSchichten = 3;
    q.h = h;
    Schicht(&q, 0, 0.0, t_o, b);
    Schicht(&q, 1, t_o, h - t_u, 2.0 * t_w);
    Schicht(&q, 2, h - t_u, h, b);
    const double Ao = t_o * b, Aw = 2.0 * t_w * (h - t_o - t_u), Au = t_u * b;
    // Centroid of the concrete area, not mid-height. For h = 0.8, b = 2.0, flanges 0.2 and 0.25
    // and webs 0.3: (0.04 + 0.07875 + 0.3375) / 1.11 = 0.411 m.
    q.zs = (Ao * t_o / 2.0 + Aw * (t_o + (h - t_o - t_u) / 2.0) + Au * (h - t_u / 2.0)) / (Ao + Aw + Au);
    q.zBewOben = c_o;
    q.zBewUnten = h - c_u;
    q.rAussen = q.rInnen = 0.0;
    return q;
}

// The failure value is divided by the width too, so with b = 2.0 a rejected design returns -0.5.
// Callers must test the result code, not compare with -1.
int KastenBemessen(BIEGEQUERSCHNITT& q, double b, double N, double M, double gamma, int Modus, double* asOben,
                   double* asUnten) {
    BIEGEERGEBNIS e{};
    const int r = BiegeBemQuerschnitt(&q, N, M, gamma, Modus, &e);
    *asOben = e.AsOben / b;
    *asUnten = e.AsUnten / b;
    return r;
}

}  // namespace

// The partial factors are already in the laws, so the design runs with a global factor of 1.0; N
// and M must be design values.
int BiegeBemRechteckInt(double h, double b, double c_o, double c_u, STB_MATERIAL material, double gamma_c,
                        double gamma_s, double N, double M, int /*unbenutzt*/, int Modus, double* AsOben,
                        double* AsUnten, double* epsOben, double* epsUnten) {
    BIEGEQUERSCHNITT q = Rechteck(h, b, c_o, c_u);
    Gesetze(&q, material, gamma_c, gamma_s);
    return RechteckBemessen(q, N, M, 1.0, Modus, AsOben, AsUnten, epsOben, epsUnten);
}

int BiegeBemRechteckIntDIN1045(double h, double b, double c_o, double c_u, const STB_MATERIAL& material, double N,
                               double M, int Modus, double* AsOben, double* AsUnten, double* epsOben,
                               double* epsUnten) {
    BIEGEQUERSCHNITT q = Rechteck(h, b, c_o, c_u);
    GesetzeDIN1045(&q, material);
    return RechteckBemessen(q, N, M, kGammaVariabel, Modus, AsOben, AsUnten, epsOben, epsUnten);
}

int BiegeBemKastenInt(double h, double b, double t_o, double t_u, double t_w, double c_o, double c_u,
                      STB_MATERIAL material, double gamma_c, double gamma_s, double N, double M, int /*unbenutzt*/,
                      int Modus, double* asOben, double* asUnten) {
    BIEGEQUERSCHNITT q = Kasten(h, b, t_o, t_u, t_w, c_o, c_u);
    Gesetze(&q, material, gamma_c, gamma_s);
    return KastenBemessen(q, b, N, M, 1.0, Modus, asOben, asUnten);
}

int BiegeBemKastenIntDIN1045(double h, double b, double t_o, double t_u, double t_w, double c_o, double c_u,
                             const STB_MATERIAL& material, double N, double M, int Modus, double* asOben,
                             double* asUnten) {
    BIEGEQUERSCHNITT q = Kasten(h, b, t_o, t_u, t_w, c_o, c_u);
    GesetzeDIN1045(&q, material);
    return KastenBemessen(q, b, N, M, kGammaVariabel, Modus, asOben, asUnten);
}

int BiegeBemKastenIntAlt(double h, double b, double t_o, double steg, double t_u, double c_o, double c_u,
                         STB_MATERIAL material, double gamma_c, double gamma_s, double N, double M, int unbenutzt,
                         int Modus, double* asOben, double* asUnten) {
    return BiegeBemKastenInt(h, b, t_o, t_u, 2.0 * steg, c_o, c_u, material, gamma_c, gamma_s, N, M, unbenutzt, Modus,
                             asOben, asUnten);
}
