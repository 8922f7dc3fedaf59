// Section forces, tangent stiffness and section values of a cross-section for a strain plane,
// the neutral line, resultants, prestrain means, transforms and the outline.
#include "masque/btnsgr.h"

#include <cmath>

#include "masque/btnint.h"

namespace {

// Line of one piece: constant stress 1 (einheit) or stress = strain.
Spannungsdehnungslinie hilfslinie(bool linear) {
    Spannungsdehnungslinie l;
    l.kopf.klasse = &BTN_Klasse_Linie;
    l.flags = 1;
    l.anzahl_abschnitte = 1;
    Abschnitt& a = l.abschnitte[0];
    a.eps_bis = BTN_FLT_MAX;
    if (linear) {
        a.art = 1;
        a.q = 1.0;
        a.h = 1.0;
    } else {
        a.art = 0;
        a.sigma0 = 1.0;
    }
    return l;
}

bool schalterGesetzt(const Querschnittsgruppe* g) { return g->zusatz[0] != 0.0; }

}  // namespace

double BTN_Gruppenfaktor(const Querschnittsgruppe* g, double stahlfaktor) {
    double f = g->zusatz[1];
    if (g->linie && g->linie->typ() == 2 && schalterGesetzt(g)) f *= stahlfaktor;
    return f;
}

bool BTN_Gruppe_Im_Filter(const Querschnittsgruppe* g, int filter) {
    if (!g->linie) return false;
    const int typ = g->linie->typ();
    if (typ == 1) return (filter & BTN_FILTER_BETON) != 0;
    if (typ == 2)
        return schalterGesetzt(g) ? (filter & BTN_FILTER_STAHL_VARIABEL) != 0 : (filter & BTN_FILTER_STAHL_FEST) != 0;
    return (filter & BTN_FILTER_ANDERE) != 0;
}

int Calc_BTN_Querschnitt_Integral(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene, BTN_Schnittgroessen* s,
                                  double stahlfaktor, int flags) {
    if (!s) return 0;
    *s = BTN_Schnittgroessen{};
    if (!q || !ebene) return 0;
    BTN_Dehnungsebene e = *ebene;
    if (e.kappa < 0.0) {
        // A plane with negative curvature is the same plane turned by half a turn.
        e.kappa = -e.kappa;
        e.alpha += BTN_PI;
    }
    if (!(q->flags & BTN_Q_ABSCHNITTE)) Calc_BTN_Querschnitt_Abschnitte(q);
    const BTN_Transformation alt = q->transformation;
    if (e.alpha != 0.0) q->transformation.winkel = alt.winkel + e.alpha;
    Apply_BTN_Querschnitt_Transformation(q);
    int ok = 1;
    for (Querschnittsgruppe* g : q->gruppen) {
        const double f = BTN_Gruppenfaktor(g, stahlfaktor);
        const int r = Int_BTN_Querschnittsgruppe(q, g->linie, &e, g, f, s, flags);
        if (!r) {
            ok = 0;
            continue;
        }
        Spannungsdehnungslinie* v = g->linie->verweis;
        if (v && v != g->linie && g->linie->faktor != 0.0) {
            BTN_Schnittgroessen tmp;
            if (!Int_BTN_Querschnittsgruppe(q, v, &e, g, f * g->linie->faktor, &tmp, flags)) ok = 0;
            Add_BTN_Schnittgroessen(s, &tmp, s);
        }
    }
    if (e.alpha != 0.0) {
        BTN_Drehe_Schnittgroessen(s, e.alpha);
        q->transformation = alt;
        Apply_BTN_Querschnitt_Transformation(q);
    }
    return ok;
}

int Calc_BTN_Querschnitt_Schnittgroessen(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, double stahlfaktor,
                                         double out[3]) {
    if (!out) return 0;
    BTN_Schnittgroessen s;
    const int ok = Calc_BTN_Querschnitt_Integral(q, e, &s, stahlfaktor, BTN_KRAEFTE);
    out[0] = s.N;
    out[1] = s.My;
    out[2] = s.Mz;
    return ok;
}

int Calc_BTN_Querschnitt_Steifigkeit(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, double stahlfaktor,
                                     BTN_Schnittgroessen* s) {
    return Calc_BTN_Querschnitt_Integral(q, e, s, stahlfaktor, BTN_KRAEFTE | BTN_TANGENTE);
}

int Calc_BTN_Querschnittswerte(BTN_Querschnitt* q, int filter, int stufe, BTN_Querschnittswerte* out) {
    if (!out) return 0;
    *out = BTN_Querschnittswerte{};
    if (!q) return 0;
    Apply_BTN_Querschnitt_Transformation(q);
    Spannungsdehnungslinie einheit = hilfslinie(false);
    Spannungsdehnungslinie linear = hilfslinie(true);
    const BTN_Dehnungsebene konstant{0.0, 1.0, 0.0}, entlangY{0.0, 0.0, 1.0};
    double A = 0, Sy = 0, Sz = 0, Syy = 0, Syz = 0, Szz = 0;
    int ok = 1;
    for (const Querschnittsgruppe* g : q->gruppen) {
        if (!BTN_Gruppe_Im_Filter(g, filter)) continue;
        const double f = g->zusatz[1];
        if (f == 0.0) continue;
        BTN_Schnittgroessen s;
        if (!Int_BTN_Querschnittsgruppe(q, &einheit, &konstant, g, f, &s, BTN_KRAEFTE)) {
            ok = 0;
            continue;
        }
        A += s.N;
        Sy += -s.Mz;
        Sz += s.My;
        if (stufe == 1) continue;
        BTN_Schnittgroessen s2;
        if (!Int_BTN_Querschnittsgruppe(q, &linear, &entlangY, g, f, &s2, BTN_KRAEFTE)) {
            ok = 0;
            continue;
        }
        Syy += -s2.Mz;
        Syz += s2.My;
        const double w = q->transformation.winkel;
        q->transformation.winkel = w + BTN_PI / 2.0;
        Apply_BTN_Querschnitt_Transformation(q);
        BTN_Schnittgroessen s3;
        const int r3 = Int_BTN_Querschnittsgruppe(q, &linear, &entlangY, g, f, &s3, BTN_KRAEFTE);
        q->transformation.winkel = w;
        Apply_BTN_Querschnitt_Transformation(q);
        if (!r3) {
            ok = 0;
            continue;
        }
        Szz += -s3.Mz;
    }
    out->A = A;
    if (A != 0.0) {
        out->yS = Sy / A;
        out->zS = Sz / A;
    }
    if (stufe == 1) return ok;
    out->Szz = Szz;
    out->Syy = Syy;
    out->Syz = Syz;
    const double Izc = Szz - A * out->zS * out->zS;
    const double Iyc = Syy - A * out->yS * out->yS;
    const double Iyzc = Syz - A * out->yS * out->zS;
    if (std::fabs(Iyzc) <= 1e-6 * (std::fabs(Iyc) + std::fabs(Izc))) {
        out->I1 = Izc;
        out->I2 = Iyc;
        out->phi = 0.0;
        return ok;
    }
    double phi = 0.5 * std::atan2(-2.0 * Iyzc, Izc - Iyc);
    const double wurzel = std::sqrt((Izc - Iyc) * (Izc - Iyc) + 4.0 * Iyzc * Iyzc);
    const double klein = (Izc + Iyc - wurzel) / 2.0, gross = (Izc + Iyc + wurzel) / 2.0;
    double erst = 0, zweit = 0;
    if (-BTN_PI / 2.0 < phi && phi < BTN_PI / 2.0) {
        erst = gross;
        zweit = klein;
    } else {
        phi += (phi >= BTN_PI / 2.0) ? -BTN_PI : BTN_PI;
        erst = klein;
        zweit = gross;
    }
    if (-BTN_PI / 4.0 <= phi && phi <= BTN_PI / 4.0) {
        out->I1 = erst;
        out->I2 = zweit;
    } else {
        phi += (phi > BTN_PI / 4.0) ? -BTN_PI / 2.0 : BTN_PI / 2.0;
        out->I1 = zweit;
        out->I2 = erst;
    }
    out->phi = phi;
    return ok;
}

int Calc_BTN_Querschnitt_Vordehnungsmittel(BTN_Querschnitt* q, int filter, BTN_Dehnungsebene* out) {
    if (!q || !out) return 0;
    *out = BTN_Dehnungsebene{};
    Apply_BTN_Querschnitt_Transformation(q);
    Spannungsdehnungslinie einheit = hilfslinie(false);
    Spannungsdehnungslinie linear = hilfslinie(true);
    const BTN_Dehnungsebene konstant{0.0, 1.0, 0.0};
    double A = 0, Se = 0, Sez = 0, Sey = 0;
    for (const Querschnittsgruppe* g : q->gruppen) {
        if (!BTN_Gruppe_Im_Filter(g, filter) || g->zusatz[1] == 0.0) continue;
        const double f = g->zusatz[1];
        BTN_Schnittgroessen s;
        Int_BTN_Querschnittsgruppe(q, &einheit, &konstant, g, f, &s, BTN_KRAEFTE);
        A += s.N;
        const BTN_Dehnungsebene vd{0.0, g->linie->vordehnung.eps0, g->linie->vordehnung.kappa};
        BTN_Schnittgroessen s2;
        Int_BTN_Querschnittsgruppe(q, &linear, &vd, g, f, &s2, BTN_KRAEFTE);
        Se += s2.N;
        Sez += s2.My;
        Sey += -s2.Mz;
    }
    double gy = 0, gz = 0;
    if (A > 0.0) {
        out->eps0 = Se / A;
        gy = Sey / A;
        gz = Sez / A;
    } else {
        out->eps0 = Se * A;
        gy = Sey * A;
        gz = Sez * A;
    }
    out->kappa = std::hypot(gy, gz);
    if (out->kappa != 0.0) {
        out->alpha = std::atan2(gz, gy);
        if (out->alpha < 0.0) out->alpha += BTN_2PI;
    }
    return 1;
}

int Calc_BTN_Querschnitt_Dehnung(const BTN_Querschnitt*, const BTN_Dehnungsebene* e, double y, double z, double* eps) {
    if (!eps) return 0;
    const BTN_Dehnungsebene p = e ? *e : BTN_Dehnungsebene{};
    *eps = p.eps0 + p.kappa * (y * std::cos(p.alpha) + z * std::sin(p.alpha));
    return 1;
}

int Calc_BTN_Querschnitt_Nulllinie(const BTN_Querschnitt* q, const BTN_Dehnungsebene* e, BTN_Nulllinie* out) {
    if (!q || !e || !out) return 0;
    out->winkel = e->alpha + BTN_PI / 2.0;
    if (out->winkel < 0.0) out->winkel += BTN_2PI;
    if (e->eps0 == 0.0 && e->kappa == 0.0) {
        // The zero plane has no neutral line.
        out->y = 0.0;
        out->z = 0.0;
        return 0;
    }
    double d = 0.0;
    if (std::fabs(e->eps0) > std::fabs(e->kappa) * 1e10)
        d = (e->eps0 * e->kappa > 0.0) ? -1e10 : 1e10;
    else
        d = -e->eps0 / e->kappa;
    out->y = d * std::cos(e->alpha);
    out->z = d * std::sin(e->alpha);
    return 1;
}

int Calc_BTN_Querschnitt_Resultierende(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, double stahlfaktor,
                                       BTN_Resultierende* out) {
    if (!q || !e || !out) return 0;
    double f[3];
    Calc_BTN_Querschnitt_Abschnitte_Ohne(q, 1);
    Calc_BTN_Querschnitt_Schnittgroessen(q, e, stahlfaktor, f);
    out->Nt = f[0];
    out->yt = f[0] != 0.0 ? -f[2] / f[0] : 0.0;
    out->zt = f[0] != 0.0 ? f[1] / f[0] : 0.0;
    Calc_BTN_Querschnitt_Abschnitte_Ohne(q, 2);
    Calc_BTN_Querschnitt_Schnittgroessen(q, e, stahlfaktor, f);
    out->Nc = f[0];
    out->yc = f[0] != 0.0 ? -f[2] / f[0] : 0.0;
    out->zc = f[0] != 0.0 ? f[1] / f[0] : 0.0;
    Calc_BTN_Querschnitt_Abschnitte_Ohne(q, 0);
    return 1;
}

namespace {

void invertiere(double& y0, double& z0, double& w) {
    if (y0 != 0.0 || z0 != 0.0) {
        const double a = -(y0 * std::cos(w) + z0 * std::sin(w));
        const double b = y0 * std::sin(w) - z0 * std::cos(w);
        y0 = a;
        z0 = b;
    }
    w = -w;
}

}  // namespace

int Trans_BTN_Dehnungsebene_Werte(const BTN_Dehnungsebene* e, double y0, double z0, double w, BTN_Dehnungsebene* out,
                                  int invert) {
    if (!e || !out) return 0;
    if (invert & 1) invertiere(y0, z0, w);
    const BTN_Dehnungsebene p = *e;
    out->eps0 = p.eps0 + p.kappa * (y0 * std::cos(p.alpha) + z0 * std::sin(p.alpha));
    out->alpha = p.alpha - w;
    out->kappa = p.kappa;
    return 1;
}

int Trans_BTN_Dehnungsebene(const BTN_Dehnungsebene* e, const BTN_Transformation* t, BTN_Dehnungsebene* out,
                            int invert) {
    if (!t) return 0;
    return Trans_BTN_Dehnungsebene_Werte(e, t->y0, t->z0, t->winkel, out, invert);
}

int Trans_BTN_Schnittgroessen_Werte(const double in[3], double y0, double z0, double w, double out[3], int invert) {
    if (!in || !out) return 0;
    if (invert & 1) invertiere(y0, z0, w);
    const double N = in[0];
    const double my = in[1] - N * z0;
    const double mz = in[2] + N * y0;
    out[0] = N;
    if (w != 0.0) {
        out[1] = mz * std::sin(w) + my * std::cos(w);
        out[2] = mz * std::cos(w) - my * std::sin(w);
    } else {
        out[1] = my;
        out[2] = mz;
    }
    return 1;
}

int Trans_BTN_Schnittgroessen(const double in[3], const BTN_Transformation* t, double out[3], int invert) {
    if (!t) return 0;
    return Trans_BTN_Schnittgroessen_Werte(in, t->y0, t->z0, t->winkel, out, invert);
}

void Add_BTN_Schnittgroessen(const BTN_Schnittgroessen* a, const BTN_Schnittgroessen* b, BTN_Schnittgroessen* out) {
    if (!out) return;
    BTN_Schnittgroessen r;
    if (a) r = *a;
    if (b) BTN_Addiere(&r, *b);
    *out = r;
}

int Calc_BTN_Querschnitt_Umriss(BTN_Querschnitt* q, int transformiert, BTN_Umriss* out) {
    if (!q || !out) return 0;
    if (q->knoten.empty()) return 1;
    if (transformiert) Apply_BTN_Querschnitt_Transformation(q);
    BTN_Umriss u{BTN_FLT_MAX, -BTN_FLT_MAX, BTN_FLT_MAX, -BTN_FLT_MAX};
    for (const Querschnittsknoten* k : q->knoten) {
        const double y = transformiert ? k->y_lokal : k->y, z = transformiert ? k->z_lokal : k->z;
        u.ymin = std::fmin(u.ymin, y);
        u.ymax = std::fmax(u.ymax, y);
        u.zmin = std::fmin(u.zmin, z);
        u.zmax = std::fmax(u.zmax, z);
    }
    *out = u;
    return 1;
}
