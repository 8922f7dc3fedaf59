// The shear design core: defaults and mirroring of the design record, the design entry, the
// principal compressive stress check, torsion factors, minimum links and the shear resistances.
#include "concrete/schubbem.h"

#include <algorithm>
#include <cmath>

#include <numbers>
#include "base/einheiten.h"
#include "masque/qwerte.h"
#include "material/normwerte.h"
#include "nad/inorm.h"

// Fills a design record with defaults, refuses input it cannot design, and passes the rest to the
// old or new rule set or to the principal stress check. One record carries input and results, so a
// run overwrites earlier results and may change input such as a mirrored section. Set the defaults
// first, then the section, actions and material, then call the entry. The small operations can
// also be called directly, but VRdsyBuegel reads theta, z or thetaFuge from the record, so these
// must already be set.
void InitSCHUBBEMESSUNG(SCHUBBEMESSUNG* s) {
    if (!s) return;
    *s = SCHUBBEMESSUNG{};
    // Every field is zero in the record's defaults except these.
    s->alpha = 90.0;
    s->sigma_s = 300.0;
    s->MinWiderstand = 1;
    s->Rauigkeit = 2;
    s->beta = 1.0;
    s->Buegelwirkung = 1.0;
    s->HauptFaktor = 1.0;
    s->Material = nullptr;
}

namespace {

// Resistances and stresses go to -1 (not computed), reinforcement, utilisation and zones to 0. The
// fields z, asw_min, asw_vorMin, t_eff, zT and fctd are not reset here and keep their earlier
// values until something writes them.
void ErgebnisseLoeschen(SCHUBBEMESSUNG* s) {
    for (int i = 0; i < 3; ++i) {
        s->asw[i] = s->asT[i] = s->AslT[i] = 0.0;
        s->tau0[i] = s->tau[i] = s->tauT[i] = -1.0;
        s->Ausnutzung[i] = 0.0;
        s->Schubbereich[i] = 0;
    }
    s->sigmaMass = s->Grenze = s->theta = -1.0;
    s->TRdmax = -1.0;
    s->vEdFuge = s->vRdctFuge = s->thetaFuge = s->vRdmaxFuge = s->zFuge = -1.0;
    s->asFuge = 0.0;
    s->FugeBereich = 0;
}

// Turns the T upside down in the caller's record: b = 60, bf1 = 30, h = 80, hf1 = 20, zs = 30
// become b = 30, bf1 = 60, hf1 = 60, zs = 50. Afterwards bf1 exceeds b, so a repeated design does
// not turn it back.
void Spiegeln(SCHUBBEMESSUNG* s) {
    std::swap(s->b, s->bf1);
    s->hf1 = s->h - s->hf1;
    s->zs = s->h - s->zs;
    std::swap(s->ao, s->au);
    std::swap(s->t[0], s->t[2]);
    std::swap(s->t[1], s->t[3]);
}

}  // namespace

int SchubBemQuerschnitt(int neueNorm, SCHUBBEMESSUNG* s) {
    if (!s) return 1;
    // Cleared before the checks, so that a refused design shows -1 and not the results of an
    // earlier run.
    ErgebnisseLoeschen(s);
    bool neueGuete = false;
    // The old rules accept only concrete grade indices below 5; higher ones are refused like
    // missing input.
    if (neueNorm == 0 && s->Material && !s->Material->Beton.empty()) neueGuete = s->Material->Beton[0].Guete >= 5;
    if (s->Querschnitt == 1 && s->bf1 < s->b) Spiegeln(s);
    const double e = 0.001;
    bool ok = s->b >= e && s->h >= e && (s->Querschnitt == 3 || s->ao >= e) && s->au >= e && s->d >= e && s->A >= e &&
              s->I >= e && !neueGuete;
    // A design without a material set cannot run either.
    if (!s->Material || s->Material->Beton.empty() || s->Material->Stahl.empty()) ok = false;
    if (ok && (s->Querschnitt < 0 || s->Querschnitt > 4)) ok = false;
    // A circle or ring needs its outer radius and an inner radius below it (0 for a solid circle):
    // the area, the lever arm and the torsion box are formed from the two radii.
    if (ok && s->Querschnitt == 3 && !(s->hf1 >= e && s->hf2 >= 0.0 && s->hf2 <= s->hf1 - e)) ok = false;
    if (!ok) {
        int st = 1;
        // Shear alone gives 1 + 8 = 9, torsion alone 1 + 32 = 33, both 1 + 8 + 32 + 64 = 105.
        const bool mitV = std::fabs(s->V) > e;
        const bool mitT = std::fabs(s->T) > e;
        if (mitV) st += 8;
        if (mitT) st += 32;
        if (mitV && mitT) st |= 0x40;
        return st;
    }
    // Branches off after the checks, so this variant needs a complete section too. Its limit
    // follows the material's Norm, not neueNorm.
    if (s->Variante < 0) return HauptdruckspannungNachweis(s);
    return neueNorm ? SchubBemNeu(s) : SchubBemAlt(s);
}

int HauptdruckspannungNachweis(SCHUBBEMESSUNG* s) {
    double s1 = 0, s2 = 0, tm = 0, su = 0;
    // For a circle the outer radius takes the place of the height and the inner radius that of the
    // flange depth.
    Schubspannungsverlauf(s->Querschnitt, s->Querschnitt == 3 ? s->hf1 : s->h, s->b,
                          s->Querschnitt == 3 ? s->hf2 : s->hf1, s->bf1, 0, 0, s->N, s->M, std::fabs(s->V), &s1, &s2,
                          &tm, &su);
    const auto& bt = s->Material->Beton[0];
    const double zul = s->Material->Norm == 0 ? bt.fcd / 2.1 : bt.eta1 * s->HauptFaktor * bt.fcd;
    s->Grenze = zul;
    // s2 is negative in compression; the record holds the amount as a positive number, comparable
    // with Grenze.
    s->sigmaMass = -s2;
    if (-s2 > zul) {
        if (-s2 - zul < 0.01) {
            s->sigmaMass = zul;
            return 0;
        }
        return 9;
    }
    return 0;
}

void TorsionsbeiwerteRechteck(double a, double b, double* WT, double* IT) {
    static const double tab[8][3] = {{1.0, 0.14, 0.208},  {1.25, 0.171, 0.221}, {1.5, 0.196, 0.231},
                                     {2.0, 0.229, 0.246}, {3.0, 0.263, 0.267},  {4.0, 0.281, 0.282},
                                     {6.0, 0.299, 0.299}, {10.0, 0.313, 0.313}};
    // The values of the square also serve for b/a below 1 and for a not above 0.
    double al = 0.14, be = 0.208;
    const double n = a > 0 ? b / a : 0.0;
    if (n >= 10.0) {
        al = be = 0.333;
    } else if (n >= 1.0) {
        for (int i = 0; i < 7; ++i) {
            if (n <= tab[i + 1][0]) {
                const double f = (n - tab[i][0]) / (tab[i + 1][0] - tab[i][0]);
                al = tab[i][1] + f * (tab[i + 1][1] - tab[i][1]);
                be = tab[i][2] + f * (tab[i + 1][2] - tab[i][2]);
                break;
            }
        }
    }
    if (IT) *IT = al * a * a * a * b;
    if (WT) *WT = be * a * a * b;
}

// Area per metre of two-legged stirrups, a quarter of the bar diameter thick but at least 6 mm.
// For 20 mm bars in a 30 x 40 column: 0.565 cm² at 24 cm gives 2.36 cm²/m.
double MindestbuegelStuetze(double dsl, int grossStab, double b, double h, int art, double laenge) {
    if (art == 3) b = h;
    const double D = std::max(dsl, 12.0);
    const double dw = std::max(D / 4.0, 6.0);
    double flaeche = std::numbers::pi / 2.0 * (dw / 10.0) * (dw / 10.0);
    // Two legs of 12 mm, pi/2 * 1.2², replace the thinner stirrup for bars above 28 mm.
    if (grossStab && D > 28.001 && D / 4.0 < 12.0) flaeche = 2.2619467105846516;
    // Column stirrups: the smallest of 12 bar diameters, the smaller side and 30 cm.
    double s = std::min({1.2 * D, std::min(b, h), 30.0});
    // Spacing shrinks to 60 % where laenge, converted to cm, does not exceed the larger side.
    if (inCm(laenge) < std::max(b, h) + 0.001) s *= 0.6;
    if (s <= 0.0) return 0.0;
    return flaeche / inMMalHundertstel(s);
}

double MindestSchubbewehrungsgrad(int normArt, double fck, double fctm, double fyk, const NAD_EC2* ec2) {
    if (normArt == 0 || fyk < 0.001) return 0.0;
    const double rho = ec2 ? ec2->rho_w_min : 0.16;
    if (normArt == 3) return 0.15 * fctm / fyk;
    if (normArt == 4) return (ec2 && ec2->Modus != 0) ? 0.16 * fctm / fyk : rho * std::sqrt(fck) / fyk;
    return rho * fctm / fyk;
}

// Resistance of given reinforcement: kN for the web, N/mm for a joint. -1 means not applicable, 0
// no reinforcement.
double VRdsyBuegel(SCHUBBEMESSUNG* s, double flaeche, int fuge) {
    const StahlBeton* m = s->Material;
    if (!m || m->Norm == 0 || m->OENORM) return -1.0;
    if (std::fabs(flaeche) < 0.001) return 0.0;
    if (s->StahlGuete > 9 || s->StahlGuete < 0) return -1.0;
    double fywk = 0;
    const double fywd = SchubFywd(s, &fywk);
    double a = s->alpha;
    // Angles from 45 to 89 stay, flatter ones are raised to 45 and those not above 0 become 90.
    // The last two corrections are written back to the record.
    if (a > 89.0)
        a = 90.0;
    else if (a >= 45.0) {
    } else if (a >= 0.001)
        s->alpha = a = 45.0;
    else
        s->alpha = a = 90.0;
    const double ar = a * std::numbers::pi / 180.0;
    const double sa = a >= 90.0 ? 1.0 : std::sin(ar);
    const double ca = a >= 90.0 ? 0.0 : std::cos(ar);
    const double cota = a >= 90.0 ? 0.0 : 1.0 / std::tan(ar);
    // Inverts the stirrup design: 10.072 cm²/m with cot theta = 1.8454, z = 49.5 cm and 434.78
    // MN/m² give back 400 kN.
    if (!fuge) {
        const double th = s->theta * std::numbers::pi / 180.0;
        return (1.0 / std::tan(th) + cota) * flaeche * s->z * 0.001 * fywd * sa;
    }
    const NAD_EC2* ec = !m->NAD_EC2 ? nullptr : &*m->NAD_EC2;
    // Keeps the index inside the four friction coefficients; the record itself is not changed.
    const int r = std::clamp(s->Rauigkeit, 0, 3);
    const double mu = ec ? ec->mu_Fuge[r] : 0.6;
    if (!m->EC2 && GetNormAusgabe() != 0) {
        const double th = s->thetaFuge * std::numbers::pi / 180.0;
        return (1.0 / std::tan(th) + cota) * sa * flaeche * 0.1 * fywd;
    }
    // Covers the reinforcement's share only: 10.146 cm²/m with mu = 0.9 and vertical bars carries
    // 476.4 N/mm, to which the joint's own resistance is not added.
    if (!m->EC2 || (ec && ec->Modus != 0)) return (1.2 * mu * sa + ca) * flaeche * 0.1 * fywd;
    return (mu * sa + ca) * flaeche * 0.1 * fywd;
}

int SchubspannungsverlaufPruefen(int art, double h, double b, double hf, double bf, double, double, double, double,
                                 double N, double M, double V, double* sigma1, double* sigma2, double* taumax,
                                 double* summax) {
    double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
    // Null outputs are redirected to locals, because the evaluation writes through all four
    // pointers.
    if (!sigma1) sigma1 = &d1;
    if (!sigma2) sigma2 = &d2;
    if (!taumax) taumax = &d3;
    if (!summax) summax = &d4;
    *sigma1 = *sigma2 = *taumax = *summax = 0;
    const int ok = Schubspannungsverlauf(art, h, b, hf, bf, 0, 0, N, M, std::fabs(V), sigma1, sigma2, taumax, summax);
    return ok ? 0 : 1;
}

// Yield strength of the shear reinforcement [MN/m²] by the record's grade field (design value;
// fywk receives the characteristic one).  -1 for a grade outside 0 .. 9.
double SchubFywd(const SCHUBBEMESSUNG* s, double* fywk) {
    static const double fy[9] = {220, 420, 500, 500, 500, 870, 420, 550, 600};
    const StahlBeton* m = s->Material;
    const double gs = m->gamma_s > 0.001 ? m->gamma_s : 1.0;
    const int g = s->StahlGuete;
    if (g < 0 || g > 9) return -1.0;
    // Grade 9 takes the design value from the material's first steel, which must exist, and
    // multiplies gamma_s back in for fywk. The other grades start from the characteristic value:
    // 500 / 1.15 = 434.78.
    if (g == 9) {
        const double fyd = m->Stahl[0].fyd;
        if (fywk) *fywk = fyd * gs;
        return fyd;
    }
    if (fywk) *fywk = fy[g];
    return fy[g] / gs;
}

int VRdctUngerissen(SCHUBBEMESSUNG* s) {
    if (!s || !s->Material || s->Material->Beton.empty()) return 9;
    const double as = s->Asl * 100.0;
    // Asl must be practically zero; a positive amount from 0.00001 cm² on counts as reinforced.
    if (!(as > -0.1 && as < 0.001)) return 9;
    const StahlBeton* m = s->Material;
    const auto& bt = m->Beton[0];
    NAD_EC2 ecDefault{};
    if (!m->NAD_EC2) Init_NAD_EC2_Norm(1, &ecDefault);
    const NAD_EC2& ec = m->NAD_EC2 ? *m->NAD_EC2 : ecDefault;
    const bool ec2 = m->EC2 != 0;
    const bool oen = !ec2 && m->OENORM != 0;
    const double gc = m->gamma_c > 0.001 ? m->gamma_c : 1.0;
    const double fctk = 0.7 * bt.fctm;
    double fctd, fctdMax;
    if (ec2 || oen) {
        fctd = fctdMax = (ec2 ? ec.alpha_ct_pl : ec.alpha_ct) * fctk / gc;
    } else if (GetNormAusgabe() != 0) {
        fctd = fctk / gc;
        fctdMax = 2.7 / gc;
    } else {
        const double gp = GammaFaktorHochfest(m->Situation, bt.fck, gc);
        fctd = fctk / gp;
        fctdMax = 2.7 / gp;
    }
    // Stored before the crack check, so it is set even when that check returns 9. Outside the
    // Eurocode branch the value is uncapped; the cap fctdMax enters only with the resistance
    // below.
    s->fctd = fctd;
    const int art = s->Querschnitt == 3 ? 3 : 0;
    const double ra = s->hf1, ri = s->hf2;
    double s1 = 0, s2 = 0, tm = 0, su = 0;
    if (art == 3)
        Schubspannungsverlauf(3, ra, 0, ri, 0, 0, 0, s->N, s->M, std::fabs(s->V), &s1, &s2, &tm, &su);
    else
        Schubspannungsverlauf(0, s->h, s->b, 0, 0, 0, 0, s->N, s->M, std::fabs(s->V), &s1, &s2, &tm, &su);
    double schwelle = 0.001;
    if (m->Norm != 0 && !oen) schwelle = ec2 ? fctk / gc + 0.001 : 1.001;
    // The principal tension decides whether the section counts as cracked; the threshold depends
    // on the rules chosen above.
    if (s1 >= schwelle) return 9;
    int st = 0;
    double Ac = art == 3 ? std::numbers::pi * (ra * ra - ri * ri) : s->h * s->b;
    double h = s->h;
    const double x = s->xi * s->d;
    // Only a neutral axis inside the height reduces the section: b = 30 and x = 27.5 leave 825
    // cm², so N = -500 kN gives -6.06 MN/m².
    if (x >= 0.001 && x < s->h) {
        Ac = s->b * x;
        h = x;
        st = 8192;
    }
    double sigcd = s->N / Ac * 10.0;
    if (ec2) sigcd = std::max(sigcd, -0.2 * bt.fcd);
    double z;
    if (art == 3) {
        // This is I/S, the second moment over the first moment of the half section; for the
        // rectangle the same quotient is 2/3 h.
        z = ri > 0 ? (std::pow(ra, 4) - std::pow(ri, 4)) * 3.0 * std::numbers::pi / 8.0 /
                         (std::pow(ra, 3) - std::pow(ri, 3))
                   : 3.0 * std::numbers::pi / 8.0 * ra;
    } else {
        z = 2.0 / 3.0 * h;
    }
    const double beff = s->b * 10.0;
    double vrdct;
    if (ec2) {
        // The same bound as the web design: sqrt((f_cd + f_ctd) f_ctd).
        const double fcd = bt.fcd, scp = -sigcd;
        const double sLim = fcd - 2.0 * std::sqrt((fcd + fctd) * fctd);
        double f2 = fctd * fctd + scp * fctd;
        // Beyond the limit stress sLim, higher compression lowers the resistance again.
        if (scp > sLim) f2 -= ((scp - sLim) / 2.0) * ((scp - sLim) / 2.0);
        // With Modus set, Ac cancels out and z times the width remains as the shear area;
        // otherwise k_p divides the area.
        const double k = ec.Modus != 0 ? (Ac * 100.0) / (z * 10.0 * beff) : ec.k_p;
        vrdct = k > 0 ? Ac * 100.0 / k * std::sqrt(std::max(0.0, f2)) : 0.0;
        s->z = 0.0;
    } else {
        const double f = std::min(fctd, fctdMax);
        // Compression is negative and raises the root; tension above f would make it imaginary,
        // hence the bound at 0.
        vrdct = std::sqrt(std::max(0.0, (f - sigcd) * f)) * z * 10.0 * beff;
        s->z = z;
    }
    s->tau0[0] = vrdct / 1000.0;
    return st;
}
