// Shear after DIN 1045-1 (editions 2001 and 2008), DIN EN 1992-1-1 (national or recommended
// rules), ÖNORM B 4700 and DIN-Fachbericht 102: web, torsion, construction joint and flange
// connections.  Working units: mm, N, Nmm, MN/m².
#include <algorithm>
#include <cmath>

#include <numbers>
#include "base/ingo.h"
#include "concrete/schubbem.h"
#include "masque/qwerte.h"
#include "material/normwerte.h"
#include "nad/inorm.h"

namespace {

// Area of a circular segment of height t of the circle with radius r [cm²].
double Kreisabschnitt(double r, double t) {
    if (r <= 0.0 || t <= 0.0) return 0.0;
    if (t >= 2.0 * r) return std::numbers::pi * r * r;
    const double c = r - t;
    return r * r * std::acos(c / r) - c * std::sqrt(std::max(0.0, r * r - c * c));
}

// Part of the ring r_i .. r_a that lies within the depth x of its compressed edge [cm²].
double KreisDruckzone(double ra, double ri, double x) {
    return Kreisabschnitt(ra, x) - Kreisabschnitt(ri, x - (ra - ri));
}

constexpr double kGrad = std::numbers::pi / 180.0;

// One design of a record by the new codes.  The steps run in the order of SchubBemNeu; each
// reads what the steps before it left in the members and writes its results into the record.
// The web's quantities (lever arm, widths, strut angle, resistances) are kept for the joint,
// flange and torsion designs that follow it.
struct SchubNeu {
    SCHUBBEMESSUNG* s;
    const StahlBeton* m;
    NAD_EC2 ecDefault{};
    const NAD_EC2& ec;
    // Rule variant.
    bool ec2 = false, oen = false, din = false, ed2001 = false, nat = false, dinNat = false, empf = false;
    int st = 0;
    // Steel of the shear reinforcement.
    double fywk = 0, fywd = 0;
    // Material values and the parameters of the variant.
    double fck = 0, fctm = 0, fcd = 0, eta1 = 1.0;
    bool lw = false;
    double gc = 1.0, gs = 1.0, fctk = 0, fctd = 0, fctdMax = 0, c0 = 0, tauRd = 0;
    double k1 = 0, vminP = 0, nuV = 0, nuT = 0, nu1 = 0;
    int wVmin = 0, wNuV = 0, wNu1 = 0;
    double cotMin = 0, cotMax = 0, nu2 = 1.0, f1 = 0.3, f2 = 0.6, qCap = 1e30;
    // Strut angle given, inclination of the shear reinforcement.
    bool frei = false;
    double cotP = 0, sinA = 1.0, cosA = 0, cotA = 0;
    // Section.
    double eff = 1.0;
    int art = 0, nTeile = 1;
    double ra = 0, ri = 0, Ac = 0, bw = 0, bT = 0, beff = 0;
    // Shear force, axial stress, compression zone and lever arm.
    double Vmax = 0, em = 1.0, ea = 1.0;
    double sigcd = 0, dmm = 0, x = 0, hBem = 0;
    bool ungerissen = false, aussen = false, zug = false, druck = false, zGekappt = false;
    double z = 0;
    // Forces and the torsion box.
    double VEd = 0, TEd = 0, bwD = 0, Vw = 0, tW = 0, Ak = 0, uk = 0, zT = 0;
    bool mitTorsion = false, reineTorsion = false;
    // Web design.
    double cot = 1.0, alphaC = 0, q = 0, V0 = 0, VRdmax = 0, rhoL = 0, VRdct = 0, kappa = 0, vmin = 0;
    double asw = 0;
    bool erforderlich = false;
    // The joint's v_Rd,max is exceeded, or the joint cannot be designed (its reinforcement -1.0).
    bool fugeVersagt = false;

    explicit SchubNeu(SCHUBBEMESSUNG* rec)
        : s(rec), m(rec->Material), ec(rec->Material->NAD_EC2 ? *rec->Material->NAD_EC2 : ecDefault) {
        if (!m->NAD_EC2) Init_NAD_EC2_Norm(1, &ecDefault);
        ec2 = m->EC2 != 0;
        oen = !ec2 && m->OENORM != 0;
        din = !ec2 && !oen;
        ed2001 = din && GetNormAusgabe() != 0;
        nat = ec2 && ec.Modus != 0;
        dinNat = din || nat;
        empf = ec2 && !nat;
    }
    // The EC2 set may be the state's own default set: a copy would point into the original.
    SchubNeu(const SchubNeu&) = delete;
    SchubNeu& operator=(const SchubNeu&) = delete;

    bool Stahl();
    void Materialwerte();
    void Druckstrebenvorgabe();
    void Bewehrungsneigung();
    void Gittertraeger();
    void Querschnittsteile();
    void Druckzonenhoehe();
    bool FlaecheUndBreite();
    void ZweiachsigerSchub();
    void Laengsspannung();
    void UngerissenPruefen();
    bool Hebelarm();
    void KraefteUndTorsionskasten();
    void Druckstrebenwinkel();
    void Festigkeitsbeiwert();
    void VRdmaxUndBereich();
    bool SteilereDruckstrebe();
    void Laengsbewehrungsgrad();
    void Betontraganteil();
    double BetontraganteilGerissen();
    void Stegbewehrung();
    bool PlattenLaengsbewehrung();
    void Mindestbewehrung();
    double FugenKraft(double* breite);
    void Fuge();
    void FugeMitBewehrung(double bj, double vEd, double vRdct, double Fmu, double c, double mu, double nuj, double zj);
    void FugeOenorm();
    void Gurtanschluesse();
    void Torsion();
    double TorsionT0() const;
    bool TorsionOhneBemessung(double VRdctWeb) const;
    bool TorsionSteiler(double T0, double* TRdmax);
    void TorsionsbewehrungUndInteraktion(double TRdmax);

    // Strut factor of V_Rd,max for cot theta, capped under ÖNORM B 4700.
    double strutFaktor(double c) const {
        const double qq = cotA < 0.001 ? 1.0 / (1.0 / c + c) : (c + cotA) / (1.0 + c * c);
        return std::min(qq, qCap);
    }
    // Shear zone of a force against its upper resistance.
    int bereich(double Vx, double Vr) const {
        if (Vr < 0) return -1;
        if (Vx < f1 * Vr + 0.001) return 1;
        if (Vx > f2 * Vr + 0.001) return 3;
        return 2;
    }
    // V_Rd,max, the shear zone and Delta F_td of the strut angle found.
    void uebernehmen() {
        s->Grenze = VRdmax / 1000.0;
        s->Schubbereich[0] = bereich(Vmax, VRdmax);
        s->sigmaMass = std::max(0.0, 0.5 * (cot - cotA) * VEd) / 1000.0;
    }
};

// Yield strength of the shear reinforcement; false for a grade the design does not know.
bool SchubNeu::Stahl() {
    fywd = SchubFywd(s, &fywk);
    return !(fywd < 0);
}

// 1. Material values and the parameters of the rule variant.
void SchubNeu::Materialwerte() {
    const auto& bt = m->Beton[0];
    fck = bt.fck;
    fctm = bt.fctm;
    fcd = bt.fcd;
    eta1 = bt.eta1 > 0 ? bt.eta1 : 1.0;
    lw = bt.Leichtbeton != 0;
    gc = m->gamma_c > 0.001 ? m->gamma_c : 1.0;
    gs = m->gamma_s > 0.001 ? m->gamma_s : 1.0;
    fctk = 0.7 * fctm;
    if (din && !ed2001) {
        const double gp = GammaFaktorHochfest(m->Situation, fck, gc);
        fctd = fctk / gp;
        fctdMax = 2.7 / gp;
        c0 = ec.CRd_c / gc;
    } else if (ed2001) {
        fctd = fctk / gc;
        fctdMax = 2.7 / gc;
        c0 = 0.10;
    } else {
        fctd = fctdMax = ec.alpha_ct * fctk / gc;
        c0 = ec.CRd_c / gc;
        if (oen) tauRd = TauRdBetonklasse(bt.Guete, fck);
    }
    s->fctd = fctd;
    k1 = ec.k1_Querkraft;
    vminP = ec.v_min;
    nuV = ec.nu_V;
    nuT = ec.nu_T;
    nu1 = ec.nu_1;
    wVmin = ec.Wahl_v_min;
    wNuV = ec.Wahl_nu_V;
    wNu1 = ec.Wahl_nu_1;
    cotMin = ec.cot_theta_min;
    cotMax = ec.cot_theta_max;
    if (m->DINFachbericht) {
        cotMin = 4.0 / 7.0;
        cotMax = 1.75;
    }
    if (lw) {
        if (!(m->EC2 == 0 && GetNormAusgabe() != 0)) c0 = ec.ClRd_c / gc;
        k1 = ec.kl1;
        vminP = ec.vl_min;
        nuV = ec.nu_l_V;
        nuT = ec.nu_l_T;
        nu1 = ec.nu_1l;
        wVmin = ec.Wahl_vl_min;
        wNuV = ec.Wahl_nu_l;
        wNu1 = ec.Wahl_nu_1l;
        if (nat) cotMax = 2.0;
        // DIN 1045-1 10.3.4 (3): cot theta at most 2.0 for lightweight concrete (3.0 for normal concrete).
        if (din) cotMax = std::min(cotMax, 2.0);
    }
    nu2 = nat ? std::min(1.0, 1.1 - fck / 500.0) : 1.0;
    f1 = 0.3;
    f2 = 0.6;
    if (empf) f1 = f2 = 1.0;
    if (oen) {
        f1 = 0.2;
        f2 = 2.0 / 3.0;
    }
    qCap = oen ? 0.7 : 1e30;
}

// 2. Prescribed strut angle (below 1 degree the angle is free).
void SchubNeu::Druckstrebenvorgabe() {
    frei = s->Winkel < 1;
    cotP = frei ? 57.28996163075943 : 1.0 / std::tan(s->Winkel * kGrad);
}

// 3. Inclination of the shear reinforcement.
void SchubNeu::Bewehrungsneigung() {
    if (s->alpha > 89.0 || s->alpha < 0.001)
        s->alpha = 90.0;
    else if (s->alpha < 45.0)
        s->alpha = 45.0;
    sinA = s->alpha >= 90.0 ? 1.0 : std::sin(s->alpha * kGrad);
    cosA = s->alpha >= 90.0 ? 0.0 : std::cos(s->alpha * kGrad);
    cotA = s->alpha >= 90.0 ? 0.0 : 1.0 / std::tan(s->alpha * kGrad);
}

// 4. Lattice girder.
void SchubNeu::Gittertraeger() {
    if (s->StahlGuete != 6) return;
    fywd = 420.0 / gs;
    fywk = 420.0;
    s->beta = 1.0;
    s->FugeN = 0.0;
    s->FugeErmuedung = 0;
    f1 = s->alpha < 55.0 ? 0.25 : 0.3 * (1.0 + std::sin((s->alpha - 55.0) * kGrad));
}

// 5. Stirrup efficiency of circles and the parts of the section.
void SchubNeu::Querschnittsteile() {
    eff = (s->Querschnitt == 3 && s->Buegelwirkung >= 0.1 && s->Buegelwirkung <= 1.0) ? s->Buegelwirkung : 1.0;
    art = s->Querschnitt;
    nTeile = art == 1 ? 2 : (art == 2 ? 3 : 1);
}

// 6. Relative compression zone.
void SchubNeu::Druckzonenhoehe() {
    if (s->zeta < 0.001 && s->xi < 0.001) s->xi = (fck < 54.9 && !lw) ? 0.45 : 0.35;
}

// 7. Area and width; false when the box gives no web width.
bool SchubNeu::FlaecheUndBreite() {
    ra = s->hf1;
    ri = s->hf2;
    Ac = art == 3 ? std::numbers::pi * (ra * ra - ri * ri) : s->h * s->b;
    bw = s->b;
    bT = s->b;
    if (art == 4) {
        Ac = s->A;
        if (s->t[0] <= 0.001 || s->t[1] <= 0.001 || s->t[2] <= 0.001 || s->t[3] <= 0.001) {
            bw = std::clamp((s->bf1 - s->b) * (1.0 - s->xi) + s->b, std::min(s->b, s->bf1), std::max(s->b, s->bf1));
        } else {
            bw = s->t[0] + s->t[1];
        }
        if (bw < 0.001) return false;
        bT = (s->b + s->bf1) / 2.0;
    }
    beff = bw * 10.0;
    return true;
}

// 8. Biaxial shear of rectangles: resultant force, effective width and the two factors.
void SchubNeu::ZweiachsigerSchub() {
    Vmax = std::fabs(s->V) * 1000.0;
    em = 1.0;
    ea = 1.0;
    if (!(art == 0 && std::fabs(s->V2) > 0.001)) return;
    const double V1 = std::fabs(s->V), V2 = std::fabs(s->V2);
    double breite = s->b, n = s->h / s->b;
    // r = |V2/V1|·n.  Above 1 the second force governs (so always where V1 is no more than 0.001):
    // r and n are taken inverted and the width is the side h across the second force (the width
    // b times the n before the inversion, so that b_eff runs on continuously through r = 1).  A
    // second force alone gives r = 0: e_m = e_a = 1 on the width h.
    double r = 0.0;
    if (V2 * n > V1) {
        r = V1 / (V2 * n);
        breite *= n;
        n = 1.0 / n;
    } else {
        r = V2 * n / V1;
    }
    const double sq = std::sqrt(r);
    Vmax = std::sqrt(V1 * V1 + V2 * V2) * 1000.0;
    beff = ((std::min(n, 1.0) - 1.0) * sq + 1.0) * breite * 10.0;
    em = std::clamp(1.0 + 2.0 / 3.0 * sq, 1.0, 5.0 / 3.0);
    const double mm = std::min(n, 1.0 / n);
    ea = std::clamp((2.0 / std::sqrt(mm * mm + 1.0) - 1.0) * sq + 1.0, 1.0, 2.0);
}

// 9. Axial stress and compression zone [cm].
void SchubNeu::Laengsspannung() {
    sigcd = s->N / Ac * 10.0;
    if (ec2) sigcd = std::max(sigcd, -0.2 * fcd);
    dmm = s->d * 10.0;
    x = s->xi * s->d;
    if (x < 0.001) x = 0.0;
}

// 10. Uncracked check: below the tensile strength the section (or its compression zone) stays
// uncracked.
void SchubNeu::UngerissenPruefen() {
    hBem = s->h;
    ungerissen = false;
    if (!s->Ungerissen) return;
    double s1 = 0, s2 = 0, tm = 0, su = 0;
    if (art == 3)
        Schubspannungsverlauf(3, ra, 0, ri, 0, 0, 0, s->N, s->M, std::fabs(s->V), &s1, &s2, &tm, &su);
    else
        Schubspannungsverlauf(0, s->h, s->b, 0, 0, 0, 0, s->N, s->M, std::fabs(s->V), &s1, &s2, &tm, &su);
    const double sLim = din ? 1.0 : fctd;
    if (s1 >= sLim + 0.001) return;
    ungerissen = true;
    st |= SCHUB_UNGERISSEN;
    if (x > 0.0 && x < s->h) {
        // Only the compression zone of depth x is taken as the uncracked area: the rectangle's
        // b x, and for the circle or ring the part of it within x of the compressed edge.  (A
        // full circle of radius x/pi in its place has an area of x²/pi, about a fifth of the
        // compressed half of a solid circle: sigma_cd would come out five times too large and
        // V_Rd,ct of a compressed section far on the unsafe side.)
        Ac = art == 3 ? KreisDruckzone(ra, ri, x) : bw * x;
        hBem = x;
        sigcd = s->N / Ac * 10.0;
        if (ec2) sigcd = std::max(sigcd, -0.2 * fcd);
        st |= SCHUB_UNGERISSEN_TEIL;
    }
}

// 11. Lever arm [mm]; false when the cover leaves no lever arm.
bool SchubNeu::Hebelarm() {
    const double ref = s->NullinieD ? s->d : s->h;
    if (std::fabs(x - ref) < 0.001) x = ref;
    aussen = x < 0.0 || x >= ref;
    zug = druck = zGekappt = false;
    if (aussen && s->N > 0.001) {
        zug = true;
        st |= SCHUB_ZUG;
        z = (art == 3 ? ra : s->h - s->ao - s->au) * 10.0;
    } else if (aussen && s->N < -0.001) {
        druck = true;
        if (art == 3) {
            z = ri > 0 ? (std::pow(ra, 4) - std::pow(ri, 4)) * 3.0 * std::numbers::pi / 8.0 /
                             (std::pow(ra, 3) - std::pow(ri, 3))
                       : 3.0 * std::numbers::pi / 8.0 * ra;
        } else {
            z = 2.0 / 3.0 * s->h;
        }
        z *= 10.0;
    } else {
        z = (s->zeta >= 0.001 && s->zeta <= 0.999) ? s->zeta * dmm : 0.9 * dmm;
        if (dinNat && s->cvl > 0.001) {
            const double c = s->cvl * 10.0;
            const double zMax = dmm - c - std::min(c, 30.0);
            if (zMax < 0.001) return false;
            if (z > zMax) {
                z = zMax;
                zGekappt = true;
            }
        }
    }
    s->z = z / 10.0;
    return true;
}

// 12. Forces; the equivalent thin-walled box of torsion gives the web width and force with which
// the strut angle is found.
void SchubNeu::KraefteUndTorsionskasten() {
    VEd = std::fabs(s->Vred) * 1000.0;
    Vmax = std::max(Vmax, VEd);
    TEd = std::fabs(s->T) * 1e6;
    bwD = beff;
    Vw = VEd;
    mitTorsion = TEd > 0.001;
    if (mitTorsion) {
        if (s->t_eff >= 0.001) {
            tW = s->t_eff * 10.0;
        } else if (din) {
            tW = (art == 3 ? 2.0 * s->au : s->ao + s->au) * 10.0;
        } else if (oen) {
            tW = art == 3 ? ra * 10.0 / 3.0 : std::min(hBem, s->b) * 10.0 / 6.0;
        } else {
            tW = art == 3 ? ra * 5.0 : 5.0 * hBem * s->b / (s->b + hBem);
        }
        if (art == 0 || art == 1 || art == 2 || art == 4) {
            const double w = (art == 4 ? bT : s->b) * 10.0;
            const double hh = hBem * 10.0;
            if (art == 4 && s->t[0] > 0.001 && s->t[1] > 0.001 && s->t[2] > 0.001 && s->t[3] > 0.001)
                tW = std::min(tW, std::min({s->t[0], s->t[1], s->t[2], s->t[3]}) * 10.0);
            if (VEd > 0.001 || w <= hh) {
                if (din && tW > w / 2.0) tW = w - tW;
                zT = hh - tW;
            } else {
                if (din && tW > hh / 2.0) tW = hh - tW;
                zT = w - tW;
            }
            Ak = (w - tW) * (hh - tW);
            uk = 2.0 * ((w - tW) + (hh - tW));
        } else if (art == 3) {
            if (ri > 0) tW = std::min(tW, (ra - ri) * 10.0);
            const double r = ra * 10.0;
            if (din && tW > r) tW = 2.0 * r - tW;
            const double rm = r - tW / 2.0;
            zT = std::numbers::pi * rm;
            Ak = std::numbers::pi * rm * rm;
            uk = 2.0 * std::numbers::pi * rm;
        }
        s->zT = zT / 10.0;
        s->t_eff = tW / 10.0;
        if (Ak >= 0.001 && uk >= 0.001) {
            const double VT = zT * TEd / (2.0 * Ak);
            bwD = tW;
            Vw = VEd * tW / beff + VT;
        } else {
            st |= SCHUB_TORSION;
        }
    }
    s->tauT[0] = Vw / 1000.0;
}

// 13. Strut angle within the limits of the variant.
void SchubNeu::Druckstrebenwinkel() {
    double lower = cotMin, limit = cotMax;
    cot = 1.0;
    reineTorsion = mitTorsion && VEd < 0.001;
    if (zug) {
        cot = 1.0;
        lower = limit = 1.0;
    } else if (s->StahlGuete == 6) {
        cot = std::clamp(cotP, 1.0, std::max(1.0, cotMax));
        lower = 1.0;
        limit = cotMax;
    } else {
        if (dinNat) {
            double VRdc = (1.0 + 1.2 * sigcd / fcd) * eta1 * 0.24 * z * bwD * std::cbrt(fck);
            VRdc = std::max(VRdc, 0.0);
            // The accidental situation scales the concrete term with the concrete's own factor.
            if (m->Situation == 1) VRdc *= 1.5 / gc;
            if (Vw < 0.001 || Vw - 0.001 < VRdc) {
                limit = cotMax;
            } else {
                if (sigcd > 0.0) lower = std::max(lower, 1.0);
                limit = std::clamp((1.2 - 1.4 * sigcd / fcd) / (1.0 - VRdc / Vw), lower, cotMax);
            }
        } else if (empf) {
            limit = cotMax;
        } else if (oen) {
            const double ss = s->sigma_s;
            if (std::fabs(ss) < 0.001 || ss > fywd - 0.001 || mitTorsion) {
                lower = 0.625;
                limit = 1.6667;
            } else if (ss >= 0.001) {
                LinInterpol(0.0, 0.4, fywd, 0.6, ss, &lower);
                LinInterpol(0.0, 2.5, fywd, 1.6, ss, &limit);
            } else {
                lower = 0.4;
                limit = 2.5;
            }
        }
        cot = std::clamp(cotP, lower, std::max(lower, limit));
        if (reineTorsion) cot = 1.0;
    }
}

// 14. Strength factor of the strut.
void SchubNeu::Festigkeitsbeiwert() {
    if (din) {
        alphaC = nu1 * ec.alpha_cw;
    } else if (ec2) {
        const double nuVs = nuV * (wNuV == 1 ? 1.0 : (1.0 - fck / 250.0)) * nu2;
        if (0.5 * fcd * dmm * beff * nuVs < VEd) st |= SCHUB_UEBERSCHRITTEN;
        alphaC = nu1 * (wNu1 == 1 ? 1.0 : (1.0 - fck / 250.0)) * nu2 * ec.alpha_cw;
    } else {
        alphaC = std::max(0.5, 0.7 - 0.0075 * fcd);
    }
}

// 15.-17. V_Rd,max and the shear zone; above V_Rd,max a free strut may be steepened.
void SchubNeu::VRdmaxUndBereich() {
    q = strutFaktor(cot);
    V0 = alphaC * eta1 * fcd * z * beff / em;
    if (oen && s->N < 0 && druck) {
        V0 *= std::min(1.0, 1.67 * (1.0 - ((-10.0 * s->N - fywd * s->As2) / Ac) / fcd));
    }
    VRdmax = q * V0;
    if (Vmax <= VRdmax + 0.001) {
        if (Vmax > VRdmax) VRdmax = Vmax;
        uebernehmen();
    } else {
        s->Grenze = VRdmax / 1000.0;
        if (!SteilereDruckstrebe()) st |= SCHUB_UEBERSCHRITTEN;
    }
    s->theta = std::atan(1.0 / cot) / kGrad;
}

// 17. The steeper strut that just carries V_max; false when there is none within the limits.
bool SchubNeu::SteilereDruckstrebe() {
    if (!(frei && s->alpha >= 90.0 && V0 > 0.001 && cot > 1.2 && q < qCap)) return false;
    const double sv = 2.0 * Vmax / V0;
    double cotN = 1.0, qN = 0.5, Vn = V0 / 2.0;
    bool moeglich = true;
    if (sv <= 1.0) {
        const double tn = std::tan(std::asin(sv) / 2.0);
        if (tn <= 0.001)
            moeglich = false;
        else {
            cotN = 1.0 / tn;
            qN = 1.0 / (tn + cotN);
            Vn = Vmax;
        }
    }
    if (!(moeglich && cotN <= cotMax && Vmax <= Vn + 1e-9 && qN <= qCap)) return false;
    cot = cotN;
    q = qN;
    VRdmax = Vn;
    st |= SCHUB_STEILER;
    uebernehmen();
    return true;
}

// 18. Longitudinal reinforcement ratio.
void SchubNeu::Laengsbewehrungsgrad() {
    rhoL = druck ? 0.0 : s->Asl * 100.0 / (beff * dmm);
    rhoL = std::clamp(rhoL, 0.0, 0.02);
    s->tau[0] = 100.0 * rhoL;
}

// 19. V_Rd,ct of the uncracked or cracked section, bounded to 0 .. V_Rd,max.
void SchubNeu::Betontraganteil() {
    VRdct = 0;
    kappa = std::min(2.0, 1.0 + std::sqrt(200.0 / dmm));
    vmin = 0;
    if (ungerissen && !ec2 && !oen) {
        const double f = std::min(fctd, fctdMax);
        VRdct = std::sqrt(std::max(0.0, (f - sigcd) * f)) * z * beff;
    } else if (ungerissen && ec2) {
        const double scp = -sigcd;
        const double sLim = fcd - 2.0 * std::sqrt((fcd + fctd) * fctd);
        double f2q = fctd * fctd + scp * fctd;
        if (scp > sLim) f2q -= ((scp - sLim) / 2.0) * ((scp - sLim) / 2.0);
        const double kk = nat ? (Ac * 100.0) / (z * beff) : ec.k_p;
        VRdct = kk > 0 ? Ac * 100.0 / kk * std::sqrt(std::max(0.0, f2q)) : 0.0;
    } else if (oen) {
        kappa = 1.0;
        VRdct = ((1.2 + 40.0 * rhoL) * tauRd - 0.15 * sigcd) * beff * dmm;
    } else {
        VRdct = BetontraganteilGerissen();
    }
    if (VRdct < 0)
        VRdct = 0;
    else
        VRdct = std::min(VRdct, VRdmax);
    s->tau0[0] = VRdct / 1000.0;
}

// 19. V_Rd,ct of the cracked section with its lower bound v_min.
double SchubNeu::BetontraganteilGerissen() {
    double v = c0 * kappa * std::cbrt(100.0 * rhoL * fck);
    if (s->MinWiderstand) {
        if (din && !ed2001) {
            const double k1v = std::clamp(0.0525 + (600.0 - dmm) * 7.5e-05, 0.0375, 0.0525);
            vmin = k1v / gc * std::sqrt(kappa * kappa * kappa * fck);
        } else if (ed2001) {
            vmin = 0.0525 / gc * std::sqrt(fck) * std::sqrt(kappa) * kappa;
        } else if (wVmin == 1) {
            vmin = vminP;
        } else {
            // The national rules (DIN EN 1992-1-1/NA, 6.2.2 (1)) lower the factor with the depth
            // as DIN 1045-1 does: kappa_1 = 0.0525 up to d = 600 mm, 0.0375 from d = 800 mm on,
            // linear between; the factor of the set is taken down in that ratio.  The recommended
            // rules keep the factor at every depth.
            double k1v = vminP;
            constexpr double kTief = 0.0375 / 0.0525;
            if (nat && !lw) k1v *= std::clamp(1.0 - (dmm - 600.0) / 200.0 * (1.0 - kTief), kTief, 1.0);
            vmin = k1v / gc * std::sqrt(fck) * std::sqrt(kappa) * kappa;
        }
        if (v < vmin) {
            v = vmin;
            st |= SCHUB_VMIN;
        }
    }
    return (eta1 * v - k1 * sigcd) * beff * dmm;
}

// 20. Web reinforcement (none below V_Rd,ct; slabs may raise their longitudinal ratio instead).
void SchubNeu::Stegbewehrung() {
    asw = 0;
    erforderlich = false;
    if (reineTorsion) {
        s->Grenze = VRdmax / 1000.0;
        return;
    }
    if (VEd < VRdct + 0.001) return;
    erforderlich = true;
    if (ungerissen) {
        st |= SCHUB_UEBERSCHRITTEN;
        return;
    }
    if (st & SCHUB_UEBERSCHRITTEN) return;
    if (PlattenLaengsbewehrung()) return;
    asw = VEd * 10.0 * ea / ((cot + cotA) * fywd * sinA * eff * z);
    if (frei && asw > 0.001 && s->asw_vorh > asw && q < qCap) {
        // The provided reinforcement allows a flatter strut: V_Rd,max with that angle.
        const double cotN = cot * asw / s->asw_vorh;
        VRdmax = strutFaktor(cotN) * V0;
        s->Grenze = VRdmax / 1000.0;
        st |= SCHUB_VORH;
    }
}

// 20. Slabs: the longitudinal ratio with which V_Rd,ct carries V_Ed; true when it replaces the
// shear reinforcement.
bool SchubNeu::PlattenLaengsbewehrung() {
    if (!(s->Bauteil >= 1 && s->Variante != 0 && !druck)) return false;
    double rho, Vp;
    const double ved = VEd / (beff * dmm);
    if (oen) {
        rho = std::clamp(((ved + 0.15 * sigcd) / (kappa * tauRd) - 1.2) * 0.025, 0.0, 0.02);
        Vp = ((1.2 + 40.0 * rho) * kappa * tauRd - 0.15 * sigcd) * beff * dmm;
    } else {
        rho = std::clamp(std::pow((ved + 0.12 * sigcd) / (0.1 * kappa), 3.0) / (100.0 * fck), 0.0, 0.02);
        Vp = (std::max(0.1 * kappa * std::cbrt(100.0 * rho * fck), vmin) * eta1 - 0.12 * sigcd) * beff * dmm;
    }
    Vp = std::max(Vp, 0.0);
    if (!(VEd < Vp + 0.001)) return false;
    s->tau[0] = 100.0 * rho;
    s->tau0[0] = Vp / 1000.0;
    st |= SCHUB_PLATTE_RHO;
    erforderlich = false;
    return true;
}

// 21. Minimum shear reinforcement of cracked sections.
void SchubNeu::Mindestbewehrung() {
    if (!ungerissen && s->Option != 0 && !(st & SCHUB_UEBERSCHRITTEN)) {
        s->asw_vorMin = asw;
        const int normArt = oen ? 3 : (ec2 ? 4 : (m->DINFachbericht ? 2 : 1));
        const double bh = s->h > 0 ? s->b / s->h : 0.0;
        double f = 1.0;
        bool keinMindest = false;
        if (s->Bauteil >= 2) {
            f = 0.6;
            if (!erforderlich) keinMindest = true;
        } else if (s->Bauteil == 1 && dinNat && bh >= 4.0) {
            // From b/h = 5 on the factor stays at its end value.
            LinInterpol(4.0, 1.0, 5.0, erforderlich ? 0.6 : 0.0, std::clamp(bh, 4.0, 5.0), &f);
            if (bh > 5.0 && !erforderlich) f = 0.0;
        }
        double rho;
        if (normArt == 3)
            rho = 0.15 * fctm / fywd;
        else if (normArt == 4)
            rho = nat ? 0.16 * fctm / fywk : ec.rho_w_min * std::sqrt(fck) / fywk;
        else
            rho = ec.rho_w_min * fctm / fywk;
        const double aswMin = rho * f * 10.0 * sinA * beff;
        if (keinMindest) {
            s->asw_min = 0.0;
            if (!m->DINFachbericht && !m->OENORM && VEd > 0.001 && bh < 5.0) st |= SCHUB_KEIN_MINDEST;
        } else {
            s->asw_min = aswMin;
            if (asw < aswMin) {
                asw = aswMin;
                st |= SCHUB_MINDEST;
            }
        }
    }
    s->asw[0] = asw;
}

// Force of the construction joint (its share beta bounded to 0 .. 1 and written back) and, in
// *breite, its width [mm] within b_eff.
double SchubNeu::FugenKraft(double* breite) {
    double bj = s->FugeB >= 0.001 ? s->FugeB * 10.0 : beff;
    *breite = std::min(bj, beff);
    if (s->beta < 0) {
        s->beta = 0.0;
        return 0.0;
    }
    if (s->beta <= 1.0) return s->beta * VEd;
    s->beta = 1.0;
    return VEd;
}

// Construction joint after DIN 1045-1 and Eurocode 2.
void SchubNeu::Fuge() {
    double bj;
    const double kraft = FugenKraft(&bj);
    // Roughness categories outside the tables are bounded to them.
    const int r = std::clamp(s->Rauigkeit, 0, 3);
    int ic = r <= 0 ? 0 : (s->FugeN <= 0.001 ? r : 3);
    if (s->Rauigkeit >= 4) ic = 3;
    const double c = ec.c_Fuge[ic], mu = ec.mu_Fuge[r], nuj = ec.nu_Fuge[r];
    const double zj = zGekappt ? 0.9 * dmm : z;
    const double vEd = kraft / zj;
    s->vEdFuge = vEd;
    s->zFuge = zj / 10.0;
    if (vEd < 0.001) {
        s->asFuge = s->vRdmaxFuge = s->vRdctFuge = s->thetaFuge = 0.0;
        s->FugeBereich = 1;
        return;
    }
    double sn = s->FugeN / bj;
    sn = std::max(sn, -0.6 * fcd);
    double Fmu = -mu * bj * sn;
    if (sn > 0) {
        sn = 0;
        Fmu = 0;
    }
    double koh;
    if (din && !ed2001)
        koh = s->FugeErmuedung ? 0.0 : eta1 * fctd * bj * c;
    else if (ed2001)
        koh = 0.042 * eta1 * c * bj * std::cbrt(fck);
    else if (empf && s->FugeN > 0.001)
        koh = 0.0;  // EN 1992-1-1 6.2.5 (1): under tension across the joint c f_ctd is taken as 0
    else
        koh = eta1 * fctd * bj * (s->FugeErmuedung ? (nat ? c / 2.0 : 0.0) : c);
    const double vRdct = std::max(0.0, koh + Fmu);
    s->vRdctFuge = vRdct;
    if (vEd < vRdct + 0.001) {
        s->asFuge = s->vRdmaxFuge = s->thetaFuge = 0.0;
        s->FugeBereich = 1;
        return;
    }
    FugeMitBewehrung(bj, vEd, vRdct, Fmu, c, mu, nuj, zj);
}

// Construction joint that needs reinforcement: its strut angle, v_Rd,max and the reinforcement.
void SchubNeu::FugeMitBewehrung(double bj, double vEd, double vRdct, double Fmu, double c, double mu, double nuj,
                                double zj) {
    const double thJ = s->FugeWinkel >= 1 ? s->FugeWinkel * kGrad : std::atan(1.0 / cot);
    double lim = 1.0;
    if (ed2001) {
        lim = 1.2 * mu / (1.0 - (0.042 * eta1 * c * bj * std::cbrt(fck)) / vEd);
        if (lim < 0.995) st |= SCHUB_FUGE_2001;
    }
    lim = std::min(lim, cotMax);
    double cotJ = 1.0 / std::tan(thJ);
    if (s->StahlGuete != 6) cotJ = std::min(cotJ, lim);
    s->thetaFuge = std::atan(1.0 / cotJ) / kGrad;
    double vRdmax;
    if ((din && !ed2001) || nat) {
        vRdmax = 0.5 * nuj * eta1 * fcd * nu2 * bj;
        if (din && VRdmax / zj < vRdmax) {
            vRdmax = VRdmax / zj;
            st |= SCHUB_FUGE_VRDMAX;
        }
    } else if (ed2001) {
        vRdmax = (cotJ + cotA) * bj * alphaC * eta1 * fcd / (1.0 + cotJ * cotJ);
    } else {
        vRdmax = 0.5 * alphaC * eta1 * fcd * bj;
    }
    s->vRdmaxFuge = vRdmax;
    if (vEd > vRdmax + 0.001) {
        s->asFuge = -1.0;
        fugeVersagt = true;
        return;
    }
    if ((din && !ed2001) || nat)
        s->asFuge = 10.0 * (vEd - vRdct) / ((1.2 * mu * sinA + cosA) * fywd);
    else if (ed2001)
        s->asFuge = 10.0 * (vEd - Fmu) / ((cotJ + cotA) * fywd * sinA);
    else
        s->asFuge = 10.0 * (vEd - vRdct) / ((mu * sinA + cosA) * fywd);
    s->FugeBereich = bereich(vEd, vRdmax);
    if (asw < 0.001) st |= SCHUB_FUGE_BEW;
}

// Construction joint after ÖNORM B 4700.
void SchubNeu::FugeOenorm() {
    const auto& bt = m->Beton[0];
    double bj;
    const double kraft = FugenKraft(&bj);
    const double v = kraft / (z * bj);
    s->vEdFuge = v;
    s->zFuge = z / 10.0;
    s->Rauigkeit = std::clamp(s->Rauigkeit, 0, 2);
    const int r = s->Rauigkeit;
    if (!(v > 0.001)) return;
    static const double kT[3] = {2.0, 0, 0}, kap[3] = {0.5, 0.5, 0}, bd[3] = {1.0, 1.1, 1.5}, muT[3] = {1.0, 0.7, 0.5},
                        nuS[3] = {0.4, 0.3, 0.2};
    static const double normal[25] = {15,  20,  25, 30, 37, 45, 50, 55, 60, 67, 75, 85, 95,
                                      105, 115, 15, 20, 25, 30, 37, 40, 45, 50, 55, 60};
    static const double leicht[9] = {13, 18, 22, 28, 33, 38, 44, 50, 55};
    const double kt = s->FugeN > 0.001 ? 0.0 : kT[r];
    double mu = muT[r];
    const int g = bt.Guete;
    double fcw;
    if (g >= 30)
        fcw = bt.fck;
    else if (g < 5)
        fcw = FckBetonklasse(m->Norm, g);
    else if (lw)
        fcw = leicht[std::min(g - 5, 8)];  // lightweight grades beyond the table take its last entry
    else
        fcw = normal[g - 5];
    if (fcw < 19.999) {
        s->thetaFuge = s->asFuge = -1.0;
        fugeVersagt = true;
        return;
    }
    if (fcw < 39.999 && r == 0) mu = 0.8;
    s->thetaFuge = mu;
    const double sn = s->FugeN / bj;
    const double tj = mu * sn + kt * tauRd;
    s->vRdctFuge = tj;
    if (v < tj + 0.001) {
        s->asFuge = s->vRdmaxFuge = 0.0;
        return;
    }
    const double tmax = alphaC * nuS[r] * fcd;
    s->vRdmaxFuge = tmax;
    if (!(std::min(tj, tmax) < v)) return;
    if (v >= tmax - 0.001) {
        s->asFuge = -1.0;
        fugeVersagt = true;
        return;
    }
    const double D = std::sqrt(fywd * fcd) * bd[r] * sinA + (mu * sinA + cosA) * kap[r] * fywd;
    const double rho = (v - kt * tauRd - mu * sn) / D;
    if (tmax < D * rho + tj) {
        s->asFuge = -1.0;
        fugeVersagt = true;
        return;
    }
    s->asFuge = 10.0 * bj * rho;
    s->FugeBereich = bereich(v, tmax);
    if (asw < 0.001) st |= SCHUB_FUGE_BEW;
}

// Connection of the flanges of T- and I-sections to the web.
void SchubNeu::Gurtanschluesse() {
    if (!((art == 1 || art == 2) && s->a_v > 0.001 && std::fabs(s->dM) > 0.001)) return;
    const double av = s->a_v * 1000.0, dM = std::fabs(s->dM) * 1e6;
    for (int i = 1; i < nTeile; ++i) s->tau0[i] = s->tau[i] = s->tauT[i] = 0.0;
    for (int i = 1; i < nTeile; ++i) {
        const double bf = i == 1 ? s->bf1 : s->bf2;
        const double hf = (i == 1 ? s->hf1 : s->hf2) * 10.0;
        double& anteil = i == 1 ? s->Anteil1 : s->Anteil2;
        const double ov = std::max(0.0, (bf - s->b) / 2.0) * 10.0;
        int rolle = 0;  // 1 tension, 2 compression
        if (!aussen) {
            if (s->M < -0.001)
                rolle = i == 1 ? 1 : 2;
            else if (s->M > 0.001)
                rolle = i == 1 ? 2 : 1;
        } else {
            if (s->N > 0.001)
                rolle = 1;
            else if (s->N < -0.001)
                rolle = 2;
        }
        if (rolle == 0) continue;
        double dF = 0;
        if (rolle == 1) {
            if (anteil < 0) anteil = ov > 0.001 ? 0.3 : 0.0;
            if (anteil > 0.001) dF = dM / z * anteil;
        } else {
            dF = dM / z * ov / (2.0 * ov + beff);
        }
        const double Af = av * hf;
        if (Af * ec.k_Gurt * fctd < dF) {
            double cotF = rolle == 1 ? ec.cot_theta_fz : ec.cot_theta_fd;
            if (i == 1 && !frei) cotF = cot;
            const double Vf = Af * eta1 * fcd * alphaC / (1.0 / cotF + cotF);
            if (dF <= Vf + 0.001) {
                s->asw[i] = 10.0 * dF / (fywd * av * cotF);
            } else {
                s->asw[i] = -1.0;
                st |= SCHUB_GURT;
            }
            s->tau0[i] = ec2 ? Vf / 1000.0 / (Af * 0.0001) : Vf / 1000.0;
            s->tau[i] = cotF;
        }
        s->tauT[i] = ec2 ? dF / 1000.0 / (Af * 0.0001) : dF / 1000.0;
    }
}

// Torsion after the web: T_Rd,max, the case without a torsion design, the steeper strut,
// the torsion reinforcement and the interaction with shear.
void SchubNeu::Torsion() {
    if (!mitTorsion) {
        for (int i = 0; i < nTeile; ++i) s->asT[i] = s->AslT[i] = s->Ausnutzung[i] = 0.0;
        s->TRdmax = 0.0;
        return;
    }
    if (st & SCHUB_TORSION) return;
    const double T0 = TorsionT0();
    double TRdmax = q * T0;
    s->TRdmax = TRdmax * 1e-6;
    if (Vmax > 0.001 && !(st & SCHUB_UEBERSCHRITTEN) && TorsionOhneBemessung(VRdct)) {
        for (int i = 0; i < nTeile; ++i) s->asT[i] = s->AslT[i] = s->Ausnutzung[i] = 0.0;
        st |= SCHUB_TORSION_FREI;
        return;
    }
    if (ungerissen) {
        st |= SCHUB_TORSION | SCHUB_UNGERISSEN_TORSION;
        return;
    }
    if (TEd >= TRdmax) {
        if ((TEd - TRdmax) * 1e-6 < 0.01) {
            TRdmax = TEd;
            s->TRdmax = TRdmax * 1e-6;
        } else if (!TorsionSteiler(T0, &TRdmax)) {
            st |= SCHUB_TORSION;
            return;
        }
    }
    TorsionsbewehrungUndInteraktion(TRdmax);
}

// T_Rd,max for q = 1 (the strut factor is applied by the caller).
double SchubNeu::TorsionT0() const {
    double T0;
    if (ec2) {
        const double nuTs = nuT * (wNuV == 1 ? 1.0 : (1.0 - fck / 250.0)) * nu2 * ec.alpha_cw;
        T0 = 2.0 * eta1 * fcd * tW * Ak * nuTs;
    } else {
        T0 = 2.0 * eta1 * fcd * tW * Ak * alphaC;
        if (din) T0 *= 0.7;
    }
    return T0;
}

// True when shear and torsion together stay so small that no torsion design is needed.
bool SchubNeu::TorsionOhneBemessung(double VRdctWeb) const {
    if (dinNat) return TEd < VEd * beff / 4.5 + 0.001 && TEd * 4.5 / beff + VEd < VRdctWeb + 0.001;
    if (empf && VRdctWeb > 0.001 && tW * fctd > 0.001 && Ak > 0.001) {
        // T_Rd,c of the thin-walled box: 2 A_k t f_ctd.
        return VEd / VRdctWeb + TEd / (2.0 * Ak * tW * fctd) < 1.001;
    }
    return false;
}

// T_Ed above T_Rd,max: the steeper strut that carries T_Ed, with V_Rd,max and the web
// reinforcement of that angle; false when there is none within the limits.
bool SchubNeu::TorsionSteiler(double T0, double* TRdmax) {
    if (!(T0 > 0.001 && cot > 1.2 && q < qCap)) return false;
    const double sv = 2.0 * TEd / T0;
    double cotN = 1.0, Tn = T0 / 2.0, qN = 0.5;
    bool moeglich = true;
    if (sv <= 1.0) {
        const double tn = std::tan(std::asin(sv) / 2.0);
        if (tn <= 0.001)
            moeglich = false;
        else {
            cotN = 1.0 / tn;
            qN = 1.0 / (tn + cotN);
            Tn = TEd;
        }
    }
    if (!(moeglich && cotN <= cotMax && Tn >= TEd - 1e-9 && qN <= qCap)) return false;
    cot = cotN;
    q = qN;
    *TRdmax = Tn;
    s->TRdmax = Tn * 1e-6;
    s->theta = std::atan(1.0 / cot) / kGrad;
    VRdmax = q * V0;
    s->Grenze = VRdmax / 1000.0;
    st |= SCHUB_STEILER;
    // The web design repeats from its V_Rd,max step with the steeper strut:
    // its reinforcement follows the new angle, V_Rd,ct stays as it was.
    if (erforderlich && !ungerissen && !(st & (SCHUB_PLATTE_RHO | SCHUB_UEBERSCHRITTEN))) {
        double aswNeu = VEd * 10.0 * ea / ((cot + cotA) * fywd * sinA * eff * z);
        if (s->Option != 0) {
            s->asw_vorMin = aswNeu;
            if (aswNeu < s->asw_min) {
                aswNeu = s->asw_min;
                st |= SCHUB_MINDEST;
            }
        }
        s->asw[0] = aswNeu;
    }
    return true;
}

// Torsion stirrups and longitudinal reinforcement, and the interaction with shear per part.
void SchubNeu::TorsionsbewehrungUndInteraktion(double TRdmax) {
    s->asT[0] = TEd / (2.0 * fywd * Ak * cot) * 10.0;
    s->AslT[0] = uk * 0.001 * cot * cot * s->asT[0];
    if (st & (SCHUB_UEBERSCHRITTEN | SCHUB_TORSION)) return;
    for (int i = 0; i < nTeile; ++i) {
        if (VRdmax <= 0.001 || TRdmax <= 0.001) {
            s->Ausnutzung[i] = -1.0;
            continue;
        }
        const double aT = TEd / TRdmax, aV = Vmax / VRdmax;
        const bool linear = oen || empf || (art == 3 && ri > 0) ||
                            (art == 4 && s->t[0] > 0.001 && s->t[1] > 0.001 && s->t[2] > 0.001 && s->t[3] > 0.001);
        double u = linear ? aT + aV : aT * aT + aV * aV;
        if (u > 1.0) {
            if (u < 1.01)
                u = 1.0;
            else
                st |= SCHUB_INTERAKTION;
        }
        s->Ausnutzung[i] = u;
    }
}

}  // namespace

int SchubBemNeu(SCHUBBEMESSUNG* s) {
    SchubNeu r(s);
    if (!r.Stahl()) return 0x29;
    r.Materialwerte();
    r.Druckstrebenvorgabe();
    r.Bewehrungsneigung();
    r.Gittertraeger();
    r.Querschnittsteile();
    r.Druckzonenhoehe();
    if (!r.FlaecheUndBreite()) return 0x29;
    r.ZweiachsigerSchub();
    r.Laengsspannung();
    r.UngerissenPruefen();
    if (!r.Hebelarm()) return 0x29;
    r.KraefteUndTorsionskasten();
    r.Druckstrebenwinkel();
    r.Festigkeitsbeiwert();
    r.VRdmaxUndBereich();
    r.Laengsbewehrungsgrad();
    r.Betontraganteil();
    r.Stegbewehrung();
    r.Mindestbewehrung();
    if (s->Fuge) {
        if (r.oen)
            r.FugeOenorm();
        else
            r.Fuge();
    }
    r.Gurtanschluesse();
    r.Torsion();
    int st = r.st;
    // A flange strut or a joint beyond its resistance fails the design as well.
    if ((st & (SCHUB_UEBERSCHRITTEN | SCHUB_TORSION | SCHUB_INTERAKTION | SCHUB_GURT)) || r.fugeVersagt)
        st |= SCHUB_FEHLER;
    return st;
}
