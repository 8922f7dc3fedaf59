// Shear and torsion after DIN 1045 (7.88): working-load shear stresses, the shear zones with
// tau012, tau02 and tau03, reduced shear coverage, flange stresses, torsion with the core section
// and the interaction of shear and torsion.
#include <algorithm>
#include <cmath>

#include <numbers>
#include "concrete/schubbem.h"
#include "masque/qwerte.h"

namespace {

// tau012 beams, tau02, tau03, tau012 slabs, tau02 slabs, tau011 slabs per grade B 15 .. B 55.
const double kTauTabelle[5][6] = {{0.5, 1.2, 2.0, 0.35, 1.2, 0.25},
                                  {0.75, 1.8, 3.0, 0.5, 1.8, 0.35},
                                  {1.0, 2.4, 4.0, 0.6, 2.4, 0.4},
                                  {1.1, 2.7, 4.5, 0.7, 2.7, 0.5},
                                  {1.25, 3.0, 5.0, 0.8, 3.0, 0.55}};

// True for the concrete and steel grades and member kinds the old rules know.
bool GuetenBekannt(const SCHUBBEMESSUNG* s) {
    const int g = s->Material->Beton[0].Guete;
    return !(g < 0 || g > 4 || s->StahlGuete < 0 || s->StahlGuete > 9 || s->Bauteil < 0);
}

// Status of a design refused like missing input.
int Abgelehnt(const SCHUBBEMESSUNG* s) {
    int st = 1;
    if (std::fabs(s->V) > 0.001) st |= 8;
    if (std::fabs(s->T) > 0.001) st |= 32;
    if (std::fabs(s->V) > 0.001 && std::fabs(s->T) > 0.001) st |= 0x40;
    return st;
}

// A negative flange share becomes 0.3 for a projecting flange, else 0 (written back).
double Anteil(double& a, double ov) {
    if (a < 0.0) a = ov > 0.001 ? 0.3 : 0.0;
    return a;
}

// One design of a record by the old rules.  The steps run in the order of SchubBemAlt; each reads
// what the steps before it left in the members and writes its results into the record.
struct SchubAlt {
    SCHUBBEMESSUNG* s;
    const StahlBeton* m;
    // The private row of the stress table and the steel.
    double t012, t02, t03, t012p, t02p, t011;
    double betaS;
    int st = 0;
    int art, nTeile;
    // Working-load actions.
    double gam = 0, Vs = 0, Ts = 0, r = 1.0;
    // Member, slab factor, section width and flange overhangs.
    bool platte = false, ohneBereich1 = false;
    double k = 1.0, b = 0, bBox = 0, z = 0, ov1 = 0, ov2 = 0;
    // Shear stresses and zones per part.
    double tau0[3] = {0, 0, 0}, tau[3] = {0, 0, 0};
    int zone[3] = {1, 1, 1};
    // Compression zone and the case of the design.
    double d = 0, x = 0, ref = 0, M = 0, ra = 0, ri = 0, hf1 = 0, hf2 = 0, grenze = 0;
    bool innen = false, red1 = true, red2 = true, druckFall = false;
    // Torsional stresses per part.
    double tauT[3] = {0, 0, 0};

    explicit SchubAlt(SCHUBBEMESSUNG* rec) : s(rec), m(rec->Material) {
        const int g = m->Beton[0].Guete;
        t012 = kTauTabelle[g][0];
        t02 = kTauTabelle[g][1];
        t03 = kTauTabelle[g][2];
        t012p = kTauTabelle[g][3];
        t02p = kTauTabelle[g][4];
        t011 = kTauTabelle[g][5];
        static const double betaTab[9] = {220, 420, 500, 500, 500, 500, 500, 500, 500};
        betaS = s->StahlGuete == 9 ? m->Stahl[0].fyd : betaTab[s->StahlGuete];
        art = s->Querschnitt;
        nTeile = art == 1 ? 2 : (art == 2 ? 3 : 1);
    }

    void Gebrauchslasten();
    void BauteilUndTabelle();
    void Kastenquerschnitt();
    bool OhneSchubbemessung();
    void Druckzone();
    void Hebelarm();
    void Biegefall();
    void Zugfall();
    void Druckfall();
    void Hauptspannungsnachweis();
    void SchubbereicheBalken();
    void SchubbereichePlatte();
    void Schubbewehrung();
    void Torsion();
    void Interaktion();
};

// 1. Working-load actions; the force factor field is cleared (it receives the lever arm).
void SchubAlt::Gebrauchslasten() {
    gam = s->Asl;
    const double f = gam / 1.75;
    Vs = std::fabs(s->V) * f;
    Ts = std::fabs(s->T) * 1000.0 / 1.75 * gam;
    r = (std::fabs(s->Vred) * f <= 0.001 || Vs <= 0.0) ? 1.0 : std::fabs(s->Vred) * f / Vs;
    s->Asl = 0.0;
}

// 2., 3. Member and the private table: without the first shear zone the limits move down,
// else slabs get their thickness factor.
void SchubAlt::BauteilUndTabelle() {
    platte = art == 0 && s->Bauteil > 0;
    k = 1.0;
    ohneBereich1 = s->Fuge != 0;
    if (ohneBereich1) {
        t03 = t02;
        t02 = 0.7 * t012;
        t012 = 0.0;
        t02p = 0.7 * t012p;
        t012p = 0.0;
        t011 = 0.0;
    } else if (platte) {
        if (s->Winkel == 0)
            k = std::clamp(20.0 / s->h + 0.33, 0.5, 1.0);
        else
            k = std::clamp(12.0 / s->h + 0.6, 0.7, 1.0);
    }
}

// 4. Box sections: the web width from the walls, or from the flange width when a wall is missing;
// the flange overhangs.
void SchubAlt::Kastenquerschnitt() {
    b = s->b;
    if (art == 4) {
        if (s->t[0] <= 0.001 || s->t[1] <= 0.001 || s->t[2] <= 0.001 || s->t[3] <= 0.001) {
            b = std::clamp((s->bf1 - s->b) * (1.0 - s->xi) + s->b, std::min(s->b, s->bf1), std::max(s->b, s->bf1));
            for (double& w : s->t) w = 0.0;
        } else {
            b = s->t[0] + s->t[1];
        }
    }
    bBox = b;
    ov1 = art == 1 || art == 2 ? std::max(0.0, (s->bf1 - s->b) / 2.0) : 0.0;
    ov2 = art == 2 ? std::max(0.0, (s->bf2 - s->b) / 2.0) : 0.0;
}

// 5. True when there is no shear design: no width (exceeded) or no shear force.
bool SchubAlt::OhneSchubbemessung() {
    if (b < 0.001) {
        st |= SCHUB_UEBERSCHRITTEN;
        return true;
    }
    if (Vs < 0.001 || gam < 0.001) {
        for (int i = 0; i < nTeile; ++i) {
            s->tau0[i] = s->tau[i] = s->asw[i] = 0.0;
            s->Schubbereich[i] = 1;
        }
        s->theta = s->Grenze = 0.0;
        return true;
    }
    return false;
}

// 6. Compression zone against the reference depth.
void SchubAlt::Druckzone() {
    d = s->d;
    x = s->xi * d;
    if (std::fabs(x) < 0.001) x = 0.0;
    ref = s->NullinieD ? s->h - s->au : s->h;
    if (std::fabs(x - ref) < 0.001) x = ref;
    M = art == 3 ? std::fabs(s->M) : s->M;
    ra = s->hf1;
    ri = s->hf2;
    hf1 = s->hf1;
    hf2 = s->hf2;
}

// 7. Lever arm, stored in the result and in the force factor field.
void SchubAlt::Hebelarm() {
    innen = (x >= 0.0 && x < ref) || std::fabs(s->N) < 0.001;
    if (innen) {
        z = (s->zeta >= 0.001 && s->zeta <= 0.999) ? s->zeta * d : 0.875 * d;
    } else if (s->N > 0.001) {
        st |= SCHUB_ZUG;
        z = art == 3 ? ra : s->h - s->ao - s->au;
    } else {
        if (art == 3) {
            z = ri > 0.0 ? (std::pow(ra, 4) - std::pow(ri, 4)) * 3.0 * std::numbers::pi / 8.0 /
                               (std::pow(ra, 3) - std::pow(ri, 3))
                         : ra * 3.0 * std::numbers::pi / 8.0;
        } else {
            z = 2.0 / 3.0 * s->h;
        }
    }
    s->z = z;
    s->Asl = z;
}

// 8. Bending case: nominal shear stress of the web and of the compression and tension flanges.
void SchubAlt::Biegefall() {
    tau0[0] = Vs / (z * b) * 10.0;
    const double a1 = (art == 1 || art == 2) ? Anteil(s->Anteil1, ov1) : 0.0;
    const double a2 = art == 2 ? Anteil(s->Anteil2, ov2) : 0.0;
    auto druckGurt = [&](double hf, double bf, double ov) {
        if (hf <= 0.0 || bf <= 0.0) return 0.0;
        if (x >= hf) return (tau0[0] * b / hf) * hf * ov / (hf * bf + (x - hf) * b);
        return (tau0[0] * b / hf) * ov / bf;
    };
    if (art == 1) {
        tau0[1] = M >= 0.0 ? druckGurt(hf1, s->bf1, ov1) : (hf1 > 0 ? tau0[0] * b / hf1 * a1 : 0.0);
    } else if (art == 2) {
        if (M >= 0.0) {
            tau0[1] = druckGurt(hf1, s->bf1, ov1);
            tau0[2] = hf2 > 0 ? tau0[0] * b / hf2 * a2 : 0.0;
        } else {
            tau0[1] = hf1 > 0 ? tau0[0] * b / hf1 * a1 : 0.0;
            tau0[2] = druckGurt(hf2, s->bf2, ov2);
        }
    }
}

// 9. Tension without a neutral axis: slabs with reduced coverage take the principal tensile stress.
void SchubAlt::Zugfall() {
    red2 = false;
    if (!platte || s->Option == 0) {
        tau0[0] = Vs / (z * b) * 10.0;
        red1 = false;
    } else {
        double s1 = 0, s2 = 0, tm = 0, su = 0;
        Schubspannungsverlauf(art, s->h, b, hf1, s->bf1, hf2, s->bf2, s->N, M, Vs, &s1, &s2, &tm, &su);
        tau0[0] = s1;
    }
    if (art == 1 || art == 2) {
        tau0[1] = hf1 > 0 ? tau0[0] * b / hf1 * Anteil(s->Anteil1, ov1) : 0.0;
        if (art == 2) tau0[2] = hf2 > 0 ? tau0[0] * b / hf2 * Anteil(s->Anteil2, ov2) : 0.0;
    }
}

// 9. Compression without a neutral axis: the shear stresses from the principal tensile stress and
// the check of the principal compressive stress.
void SchubAlt::Druckfall() {
    druckFall = true;
    st |= SCHUB_MINDEST;
    double s1 = 0, s2 = 0, tm = 0, su = 0;
    Schubspannungsverlauf(art, art == 3 ? ra : s->h, b, art == 3 ? ri : hf1, s->bf1, hf2, s->bf2, s->N, M, Vs, &s1, &s2,
                          &tm, &su);
    tau0[0] = Vs / (z * b) * 10.0;
    tau[0] = r * std::max(0.4 * tau0[0], s1);
    zone[0] = 0;
    if (platte && ((s->Bauteil == 2 && tau0[0] < k * t011) || (s->Bauteil == 1 && tau0[0] < k * t012p))) {
        tau[0] = 0.0;
    }
    if (art == 1 || art == 2) {
        if (hf1 > 0 && s->bf1 > 0) {
            tau0[1] = tau0[0] * b * ov1 / (hf1 * s->bf1);
            tau[1] = tau[0] * b * ov1 / (hf1 * s->bf1);
        }
        zone[1] = 0;
        if (art == 2 && hf2 > 0 && s->bf2 > 0) {
            tau0[2] = tau0[0] * b * ov2 / (hf2 * s->bf2);
            tau[2] = tau[0] * b * ov2 / (hf2 * s->bf2);
            zone[2] = 0;
        }
    }
    double wert = 0.0;
    if (s->Variante == 1) {
        // Strut inclination from the principal stresses.
        double th, q;
        if (tm <= 0.001) {
            th = std::atan(0.4);
            q = 1.0 / 2.9;
        } else {
            const double sv = std::fabs(s1) / tm;
            if (sv <= 0.001) {
                th = std::atan(0.4);
            } else {
                double tt = (1.0 - 0.6 * t02 / tm) * sv;
                if (tt < 0.4) tt = std::min(sv, 0.4);
                th = std::atan(tt);
            }
            q = std::cos(th) * std::sin(th);
        }
        if (q <= 0.001) {
            wert = 0.0;
            st |= SCHUB_UEBERSCHRITTEN | SCHUB_MINDEST;
        } else {
            wert = r * tau0[0] / q;
        }
        grenze = 0.25 * m->Beton[0].fck;
        s->theta = th * 180.0 / std::numbers::pi;
    } else {
        wert = r * std::min(su, 2.9 * tau0[0]);
        grenze = 2.0 * t03;
        s->theta = 0.0;
    }
    if (wert > grenze) {
        if (wert - grenze >= 0.01)
            st |= SCHUB_UEBERSCHRITTEN;
        else
            wert = grenze;
    }
    s->sigmaMass = wert;
    s->Grenze = grenze;
}

// 10. Shear zones of beams: web and flanges, with the coverage of the zone.
void SchubAlt::SchubbereicheBalken() {
    const bool zug = (st & SCHUB_ZUG) != 0;
    const int opt = s->Option;
    const double t0 = tau0[0];
    if (t0 < t012) {
        zone[0] = 1;
        tau[0] = (opt != 0 && red1) ? t0 * 0.4 * r : t0 * r;
        grenze = t012;
    } else if (t0 < t02) {
        zone[0] = 2;
        tau[0] = (opt == 1 && red2) ? r * std::max(t0 * t0 / t02, 0.4 * t0) : t0 * r;
        grenze = t02;
    } else if (t0 < t03) {
        zone[0] = 3;
        tau[0] = t0 * r;
        grenze = t03;
        if (s->h < 30.0 || zug) {
            st |= SCHUB_UEBERSCHRITTEN;
            zone[0] = 2;
        }
    } else {
        st |= SCHUB_UEBERSCHRITTEN;
        zone[0] = 3;
        grenze = t03;
    }
    if (ohneBereich1) zone[0] -= 1;
    for (int i = 1; i < nTeile; ++i) {
        const double tf = tau0[i];
        if (tf < t012) {
            zone[i] = 1;
            tau[i] = (opt != 0 && red1) ? tf * 0.4 * r : tf * r;
        } else if (tf < t02) {
            zone[i] = 2;
            tau[i] = (opt == 1 && red2) ? r * std::max(tf * tf / t02, 0.4 * tf) : tf * r;
        } else {
            st |= SCHUB_GURT;
            zone[i] = 2;
        }
        if (ohneBereich1) zone[i] -= 1;
    }
}

// 10. Shear zones of slabs: below the slab limit no shear reinforcement is needed.
void SchubAlt::SchubbereichePlatte() {
    const bool zug = (st & SCHUB_ZUG) != 0;
    const int opt = s->Option;
    double t0 = tau0[0];
    const bool mitGrenze = s->Bauteil <= 2;
    const double lim = s->Bauteil == 2 ? k * t011 : k * t012p;
    if (mitGrenze && t0 < lim) {
        zone[0] = 1;
        tau[0] = opt != 0 ? 0.0 : r * t0;
        grenze = s->Bauteil == 2 ? t011 : t012p;
    } else {
        grenze = t02p;
        if (zug && opt != 0) tau0[0] = t0 = Vs / (z * b) * 10.0;
        if (t0 < t02p) {
            zone[0] = 2;
            tau[0] = opt == 1 ? r * std::max(t0 * t0 / t02p, 0.4 * t0) : r * t0;
        } else {
            zone[0] = 2;
            if (!ohneBereich1) {
                st |= SCHUB_UEBERSCHRITTEN;
            } else if (t0 >= t03 + 0.001) {
                st |= SCHUB_UEBERSCHRITTEN;
            } else {
                tau[0] = r * t0;
                grenze = t03;
            }
        }
    }
    if (ohneBereich1) zone[0] -= 1;
}

// 11. Shear reinforcement of the web and the flanges.
void SchubAlt::Schubbewehrung() {
    if (st & SCHUB_UEBERSCHRITTEN) return;
    if (tau[0] >= -0.001) s->asw[0] = tau[0] * b * 175.0 / betaS;
    if (!(st & SCHUB_GURT)) {
        if (art == 1 || art == 2) s->asw[1] = tau[1] * hf1 * 175.0 / betaS;
        if (art == 2) s->asw[2] = tau[2] * hf2 * 175.0 / betaS;
    } else {
        s->asw[1] = s->asw[2] = -1.0;
    }
}

// 12. Torsion: torsional stresses and core of each part, then the torsion reinforcement.
void SchubAlt::Torsion() {
    if (!(Ts >= 0.001 && gam >= 0.001)) {
        for (int i = 0; i < nTeile; ++i) s->asT[i] = s->AslT[i] = s->tauT[i] = 0.0;
        return;
    }
    const double X = s->t_eff >= 0.001 ? s->t_eff : 2.0 * std::min(s->ao, s->au);
    double Ak[3] = {0, 0, 0}, uk[3] = {0, 0, 0}, Tt[3] = {Ts, 0, 0};
    const double hk = s->h - s->ao - s->au;
    auto rechteck = [](double p, double q, double* W, double* I) {
        TorsionsbeiwerteRechteck(std::min(p, q), std::max(p, q), W, I);
    };
    if (art == 0) {
        double W = 0, I = 0;
        rechteck(s->b, s->h, &W, &I);
        tauT[0] = W > 0 ? Ts / W : 0.0;
        Ak[0] = (s->b - X) * hk;
        uk[0] = 2.0 * ((s->b - X) + hk);
    } else if (art == 1 || art == 2) {
        const double hw = art == 1 ? s->h - s->hf1 / 2.0 : s->h - s->hf1 / 2.0 - s->hf2 / 2.0;
        double W[3] = {0, 0, 0}, I[3] = {0, 0, 0};
        rechteck(s->b, hw, &W[0], &I[0]);
        rechteck(s->bf1, s->hf1, &W[1], &I[1]);
        if (art == 2) rechteck(s->bf2, s->hf2, &W[2], &I[2]);
        const double Isum = I[0] + I[1] + I[2];
        for (int i = 0; i < nTeile; ++i) {
            Tt[i] = Isum > 0 ? Ts * I[i] / Isum : 0.0;
            tauT[i] = W[i] > 0 ? Tt[i] / W[i] : 0.0;
        }
        const double hwk = hw - s->ao - s->au;
        Ak[0] = hwk * (s->b - X);
        uk[0] = 2.0 * (hwk + (s->b - X));
        Ak[1] = (s->hf1 - 2.0 * s->ao) * (s->bf1 - X);
        uk[1] = 2.0 * ((s->hf1 - 2.0 * s->ao) + (s->bf1 - X));
        if (art == 2) {
            Ak[2] = (s->hf2 - 2.0 * s->au) * (s->bf2 - X);
            uk[2] = 2.0 * ((s->hf2 - 2.0 * s->au) + (s->bf2 - X));
        }
    } else if (art == 3) {
        const double rA = s->hf1, rI = s->hf2;
        const double Ip = (std::pow(rA, 4) - (rI > 0 ? std::pow(rI, 4) : 0.0)) * std::numbers::pi / 2.0;
        tauT[0] = Ip > 0 ? Ts * rA / Ip : 0.0;
        Ak[0] = std::numbers::pi * (rA - s->au) * (rA - s->au);
        uk[0] = 2.0 * std::numbers::pi * (rA - s->au);
    } else if (art == 4) {
        // The core width is the working width of the design less X.
        const double bk = bBox - X;
        Ak[0] = hk * bk;
        uk[0] = 2.0 * (hk + bk);
        if (s->t[0] > 0.001) {
            double tw = std::min({s->t[0], s->t[1], s->t[2], s->t[3]});
            tw = std::min(tw, 2.0 * std::min({s->ao, s->au, X / 2.0}));
            const double W = 2.0 * Ak[0] * tw;
            tauT[0] = W > 0 ? Ts / W : 0.0;
        } else {
            double W = 0, I = 0;
            rechteck(s->b, s->h, &W, &I);
            tauT[0] = W > 0 ? Ts / W : 0.0;
        }
    }
    for (int i = 0; i < nTeile; ++i) s->tauT[i] = tauT[i];
    if (Ak[0] < 0.001 || uk[0] < 0.001 || tauT[0] > t02) {
        st |= SCHUB_TORSION;
    } else if (tauT[0] >= 0.0 && tauT[0] < 0.25 * t02) {
        st |= SCHUB_TORSION_FREI;
    } else {
        for (int i = 0; i < nTeile; ++i) {
            if (i > 0 && (Ak[i] <= 0.0 || tauT[i] < 0.0)) continue;
            s->asT[i] = Tt[i] * 0.875 / (Ak[i] * betaS) * 100.0;
            s->AslT[i] = s->asT[i] * uk[i] * 0.01;
        }
    }
}

// 13. Interaction of shear and torsion per part.
void SchubAlt::Interaktion() {
    if (!(Vs > 0.001 && Ts > 0.001)) return;
    if (st & (SCHUB_UEBERSCHRITTEN | SCHUB_TORSION)) {
        st |= SCHUB_INTERAKTION;
        return;
    }
    for (int i = 0; i < nTeile; ++i) {
        double u = s->h < 30.0 ? (tauT[i] + tau0[i]) / t02 : tau0[i] / t03 + tauT[i] / t02;
        if (u > 1.3) {
            if (u >= 1.31)
                st |= SCHUB_INTERAKTION;
            else
                u = 1.3;
        }
        s->Ausnutzung[i] = u;
    }
}

}  // namespace

int SchubBemAlt(SCHUBBEMESSUNG* s) {
    // Grades the old rules do not know are refused like missing input.
    if (!GuetenBekannt(s)) return Abgelehnt(s);
    SchubAlt r(s);
    r.Gebrauchslasten();
    r.BauteilUndTabelle();
    r.Kastenquerschnitt();
    if (!r.OhneSchubbemessung()) {
        r.Druckzone();
        r.Hebelarm();
        if (r.innen)
            r.Biegefall();
        else if (s->N > 0.0)
            r.Zugfall();
        else
            r.Druckfall();
        if (!r.druckFall) {
            if (!r.platte)
                r.SchubbereicheBalken();
            else
                r.SchubbereichePlatte();
            s->Grenze = r.grenze;
        }
        for (int i = 0; i < r.nTeile; ++i) {
            s->tau0[i] = r.tau0[i];
            s->tau[i] = r.tau[i];
            s->Schubbereich[i] = r.zone[i];
        }
        r.Schubbewehrung();
    }
    r.Torsion();
    r.Interaktion();
    int st = r.st;
    // A flange beyond the limit of the shear zones fails the design as well.
    if (st & (SCHUB_UEBERSCHRITTEN | SCHUB_TORSION | SCHUB_INTERAKTION | SCHUB_GURT)) st |= SCHUB_FEHLER;
    return st;
}
