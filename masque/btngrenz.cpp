// Strain extremes and utilization of a general cross-section, its ultimate strain planes with
// their forces and derivatives, edge strains, and polar and Cartesian points.
#include "masque/btngrenz.h"

#include <algorithm>
#include <cmath>

#include "masque/btnint.h"
#include "masque/btnkontext.h"
#include "masque/btnsgr.h"

namespace {

// Groups without a line, or with a line of another type, count as neither material and are passed
// over by the extremes and the utilization.
bool istBeton(const Querschnittsgruppe* g) { return g->linie && g->linie->typ() == 1; }
bool istStahl(const Querschnittsgruppe* g) { return g->linie && g->linie->typ() == 2; }

// The transform turned by alpha for the duration of an evaluation.
class Drehung {
public:
    // Applies the transformation even for alpha 0, so that the local coordinates are current.
    // Afterwards the local y of the nodes runs along the strain gradient, which the range and
    // integration functions take for granted.
    Drehung(BTN_Querschnitt* q, double alpha) : q_(q), alt_(q->transformation.winkel), gedreht_(alpha != 0.0) {
        Prepare_BTN_Querschnitt(q, 0);
        if (gedreht_) q->transformation.winkel = alt_ + alpha;
        Apply_BTN_Querschnitt_Transformation(q);
    }
    // Puts back the angle and the node coordinates on every way out of the scope, early returns
    // included.
    ~Drehung() {
        if (gedreht_) {
            q_->transformation.winkel = alt_;
            Apply_BTN_Querschnitt_Transformation(q_);
        }
    }
    // A copy would put the old angle back a second time, possibly in the middle of another
    // evaluation.
    Drehung(const Drehung&) = delete;
    Drehung& operator=(const Drehung&) = delete;

private:
    BTN_Querschnitt* q_;
    double alt_;
    bool gedreht_;
};

// Strain range [lo, hi] of a group with its plane (prestrain with section bit 14), and the
// positions along the gradient where they occur.
bool gruppenBereich(BTN_Querschnitt* q, const BTN_Dehnungsebene& e, const Querschnittsgruppe* g, double* lo, double* hi,
                    double* ylo, double* yhi) {
    BTN_Dehnungsebene p = e;
    double dreh = 0.0;
    const Spannungsdehnungslinie* l = g->linie;
    // Without the section bit the strains are those of the plane alone, even if the line has a
    // prestrain.
    if ((q->flags & BTN_Q_VORDEHNUNG_LIMITS) && (l->vordehnung.eps0 != 0.0 || l->vordehnung.kappa != 0.0)) {
        BTN_Dehnungsebene vd = l->vordehnung;
        const double vf = BTN_Engine().vordehnungsfaktor;
        if (vf != 1.0) {
            vd.eps0 *= vf;
            vd.kappa *= vf;
        }
        BTN_Dehnungsebene s;
        Add_BTN_Dehnungsebenen(&e, &vd, &s);
        // Adding a prestrain can change the direction of the gradient: curvature 1 at angle 0 plus
        // 1 at pi/2 gives 1.414 at pi/4, so the section is turned a further pi/4. A sum without
        // curvature has no direction and needs no turn.
        if (s.kappa != 0.0 && std::fabs(s.alpha - e.alpha) > 1e-6) dreh = s.alpha - e.alpha;
        p = s;
    }
    // The section is already turned by e.alpha here, so only the difference is added, and the
    // caller's angle comes back afterwards.
    const double w = q->transformation.winkel;
    if (dreh != 0.0) {
        q->transformation.winkel = w + dreh;
        Apply_BTN_Querschnitt_Transformation(q);
    }
    double u = 0.0, o = 0.0;
    const bool ok = Calc_BTN_Querschnittsgruppe_Bereich(g, &u, &o) != 0;
    // Turned back before the result is checked, so that a group without a range also leaves the
    // section as the caller turned it.
    if (dreh != 0.0) {
        q->transformation.winkel = w;
        Apply_BTN_Querschnitt_Transformation(q);
    }
    if (!ok) return false;
    // The strain is linear in the position, so its extremes lie at the two ends. With a negative
    // curvature the lower position has the higher strain, which is why the pairs are ordered
    // below.
    const double eu = p.eps0 + p.kappa * u, eo = p.eps0 + p.kappa * o;
    if (eu <= eo) {
        *lo = eu, *hi = eo, *ylo = u, *yhi = o;
    } else {
        *lo = eo, *hi = eu, *ylo = o, *yhi = u;
    }
    return true;
}

}  // namespace

int Calc_BTN_Querschnitt_Dehnungsextrema(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, BTN_Dehnungsextrema* out) {
    if (!q || !e || !out) return 0;
    BTN_Dehnungsextrema x;
    x.alpha = e->alpha;
    // The bounds start reversed, so the first group of a material replaces both.
    x.beton_min = x.stahl_min = BTN_FLT_MAX;
    x.beton_max = x.stahl_max = -BTN_FLT_MAX;
    bool beton = false, stahl = false;
    {
        // The block ends the turn as soon as the groups are done.
        Drehung d(q, e->alpha);
        for (const Querschnittsgruppe* g : q->gruppen) {
            if (!istBeton(g) && !istStahl(g)) continue;
            double lo = 0, hi = 0, ylo = 0, yhi = 0;
            // Groups without a range drop out here, among them circles with a negative radius,
            // which are holes.
            if (!gruppenBereich(q, *e, g, &lo, &hi, &ylo, &yhi)) continue;
            const bool b = istBeton(g);
            (b ? beton : stahl) = true;
            double& mn = b ? x.beton_min : x.stahl_min;
            double& mx = b ? x.beton_max : x.stahl_max;
            double& ymn = b ? x.y_beton_min : x.y_stahl_min;
            double& ymx = b ? x.y_beton_max : x.y_stahl_max;
            if (lo < mn) {
                mn = lo;
                ymn = ylo;
            }
            if (hi > mx) {
                mx = hi;
                ymx = yhi;
            }
        }
    }
    // A section without either material still gives a result, with all strains zero.
    if (!beton && !stahl) {
        x.beton_min = x.beton_max = x.stahl_min = x.stahl_max = 0.0;
    } else if (!beton) {
        // A missing material takes the values of the other one, so callers can read the steel
        // strain of a plain concrete section, and the reverse, without asking first.
        x.beton_min = x.stahl_min;
        x.beton_max = x.stahl_max;
        x.y_beton_min = x.y_stahl_min;
        x.y_beton_max = x.y_stahl_max;
    } else if (!stahl) {
        x.stahl_min = x.beton_min;
        x.stahl_max = x.beton_max;
        x.y_stahl_min = x.y_beton_min;
        x.y_stahl_max = x.y_beton_max;
    }
    *out = x;
    return 1;
}

int Calc_BTN_Querschnitt_Ausnutzung(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, BTN_Ausnutzung* out) {
    if (!q || !e || !out) return 0;
    BTN_Dehnungsextrema x;
    if (!Calc_BTN_Querschnitt_Dehnungsextrema(q, e, &x)) return 0;
    *out = BTN_Ausnutzung{};
    const double ecu = q->beton_min, ec2 = q->beton_max;
    const double sOben = q->stahl_max, sUnten = q->stahl_min;
    const double emax = x.beton_max;
    // Ratios are kept apart by sign: the largest positive and the smallest negative one. A ratio
    // of zero changes neither.
    auto nimm = [out](double r) {
        if (r > 0.0 && r > out->positiv) out->positiv = r;
        if (r < 0.0 && r < out->negativ) out->negativ = r;
    };
    // Comes after the extremes, which turn the section themselves; called within this turn they
    // would add alpha twice.
    Drehung d(q, e->alpha);
    for (const Querschnittsgruppe* g : q->gruppen) {
        if (!istBeton(g) && !istStahl(g)) continue;
        double lo = 0, hi = 0, ylo = 0, yhi = 0;
        if (!gruppenBereich(q, *e, g, &lo, &hi, &ylo, &yhi)) continue;
        if (istStahl(g)) {
            // Both ends are set against both limits. With limits of 5 and -5 a strain of 2.5 gives
            // 0.5 against the first and -0.5 against the second, so the positive ratio belongs to
            // the limit on the strain's own side.
            if (sOben > 0.0) {
                nimm(lo / sOben);
                nimm(hi / sOben);
            }
            if (sUnten < 0.0) {
                nimm(lo / sUnten);
                nimm(hi / sUnten);
            }
        } else if (ec2 >= 0.0 || emax > 0.0 || hi > 0.0) {
            if (ec2 > 0.0) {
                nimm(lo / ec2);
                nimm(hi / ec2);
            }
            // With some tension in the section the edge may go to ecu: a strain of -1.75 against
            // -3.5 is a ratio of 0.5.
            if (ecu < 0.0) {
                nimm(lo / ecu);
                nimm(hi / ecu);
            }
        } else if (ec2 < 0.0) {
            // Fully compressed: the pivot between ec2 and ecu.
            const double D = (ecu - ec2) * emax / ec2;
            double r = 0.0;
            if (D >= 0.0) {
                r = lo / ecu;
            } else {
                const double disk = ecu * ecu - 4.0 * D * lo;
                // Root of D*q*q - ecu*q + lo = 0. Example with ec2 = -2, ecu = -3.5 and the limit
                // plane from -2.9 to -0.8: D = -0.6, disk = 5.29, qq = (-3.5 + 2.3) / -1.2 = 1.
                const double qq = disk >= 0.0 ? (ecu + std::sqrt(disk)) / (2.0 * D) : 0.0;
                // The root counts only while lo lies between qq * ec2 and qq * ecu; outside, the
                // plain ratio to the nearer limit is taken.
                if (disk < 0.0 || qq * ec2 < lo)
                    r = lo / ec2;
                else if (lo < qq * ecu)
                    r = lo / ecu;
                else
                    r = qq;
            }
            if (r > out->positiv) out->positiv = r;
        }
        out->wert = out->positiv;
    }
    return 1;
}

// Maps t in 0..33 to a plane by fixing the strain at two positions along alpha. Neighbouring
// ranges agree at t = 5, 6 and 16, so the plane moves without a jump as t runs.
int Calc_BTN_Querschnitt_Grenzdehnung_Standard(BTN_Querschnitt* q, const BTN_Grenzparameter* p,
                                               BTN_Dehnungsebene* out) {
    if (!q || !p || !out) return 0;
    Prepare_BTN_Querschnitt(q, 0);
    BTN_Dehnungsextrema x;
    // With eps0 0 and curvature 1 the strain equals the position along alpha, so the extremes read
    // below are the positions of the edges and the outermost steel, as long as no prestrain is
    // counted in.
    const BTN_Dehnungsebene lage{p->alpha, 0.0, 1.0};
    if (!Calc_BTN_Querschnitt_Dehnungsextrema(q, &lage, &x)) return 0;
    const double ycm = x.beton_min, ycp = x.beton_max, ysp = x.stahl_max;
    const double ec2 = q->beton_max, ecu = q->beton_min, esu = q->stahl_max;
    const double t = std::clamp(p->t, 0.0, 33.0);
    double y1 = ycm, e1 = ecu, y2 = ysp, e2 = 0.0;
    // Fully compressed: from uniform ec2 at t = 0 to ecu on one edge and zero on the other at t =
    // 5. With -2 and -3.5, t = 3 gives -2.9 and -0.8.
    if (t <= 5.0) {
        e1 = ec2 + 0.2 * t * (ecu - ec2);
        y2 = ycp;
        e2 = 0.2 * (5.0 - t) * ec2;
    } else if (t <= 6.0) {
        // The edge stays at ecu while the point of zero strain moves from the far concrete edge to
        // the outermost steel.
        y2 = (6.0 - t) * ycp + (t - 5.0) * ysp;
    } else if (t <= 16.0) {
        // The edge stays at ecu and the steel strain grows from 0 to esu; with esu = 5, t = 11
        // gives 2.5.
        e2 = 0.1 * (t - 6.0) * esu;
    } else {
        // The steel stays at esu while the edge goes from ecu to esu, which ends in uniform
        // tension at t = 33.
        e1 = ecu + (t - 16.0) * (esu - ecu) / 17.0;
        e2 = esu;
    }
    *out = BTN_Dehnungsebene{p->alpha, 0.0, 0.0};
    // Line through the two fixed points. Positions -0.25 and 0.2 with strains -3.5 and 5 give
    // kappa = 18.89 and eps0 = 1.22. When the second point does not lie beyond the first, the
    // plane stays at zero strain and the call still returns 1.
    if (y1 < y2) {
        out->kappa = (e1 - e2) / (y1 - y2);
        out->eps0 = (e2 * y1 - y2 * e1) / (y1 - y2);
    }
    return 1;
}

int Calc_BTN_Querschnitt_Grenzdehnungsebene(BTN_Querschnitt* q, const BTN_Grenzparameter* p, BTN_Dehnungsebene* out) {
    if (!q) return 0;
    if (q->flags & BTN_Q_EIGENE_GRENZEN) return Calc_BTN_Querschnitt_Grenzdehnung(q, p, out);
    return Calc_BTN_Querschnitt_Grenzdehnung_Standard(q, p, out);
}

int Calc_BTN_Querschnitt_Grenzschnittgroessen(BTN_Querschnitt* q, const BTN_Grenzparameter* p, double stahlfaktor,
                                              double out[3]) {
    if (!out) return 0;
    BTN_Dehnungsebene e;
    if (!Calc_BTN_Querschnitt_Grenzdehnungsebene(q, p, &e)) return 0;
    return Calc_BTN_Querschnitt_Schnittgroessen(q, &e, stahlfaktor, out);
}

int Calc_BTN_Querschnitt_Grenzdehnungsextrema(BTN_Querschnitt* q, const BTN_Grenzparameter* p,
                                              BTN_Dehnungsextrema* out) {
    BTN_Dehnungsebene e;
    if (!Calc_BTN_Querschnitt_Grenzdehnungsebene(q, p, &e)) return 0;
    return Calc_BTN_Querschnitt_Dehnungsextrema(q, &e, out);
}

int Calc_BTN_Querschnitt_Grenzdehnung_Ableitung(BTN_Querschnitt* q, const BTN_Grenzparameter* p, double h,
                                                double out[3]) {
    if (!q || !p || !out) return 0;
    if (!(h > 0.0)) h = 0.0001;
    // The same fraction h of the full range of each parameter, 2 pi for alpha and 33 for t. The
    // default h gives steps of 6.28e-4 and 3.3e-3 for the central differences.
    const double da = BTN_2PI * h, dt = 33.0 * h;
    BTN_Dehnungsebene ap, am, tp, tm;
    BTN_Grenzparameter x = *p;
    x.alpha = p->alpha + da;
    Calc_BTN_Querschnitt_Grenzdehnungsebene(q, &x, &ap);
    x.alpha = p->alpha - da;
    Calc_BTN_Querschnitt_Grenzdehnungsebene(q, &x, &am);
    x = *p;
    x.t = p->t + dt;
    Calc_BTN_Querschnitt_Grenzdehnungsebene(q, &x, &tp);
    x.t = p->t - dt;
    Calc_BTN_Querschnitt_Grenzdehnungsebene(q, &x, &tm);
    const double dea = (ap.eps0 - am.eps0) / (2 * da), dka = (ap.kappa - am.kappa) / (2 * da);
    const double det = (tp.eps0 - tm.eps0) / (2 * dt), dkt = (tp.kappa - tm.kappa) / (2 * dt);
    // Up to its sign the determinant of the derivatives of (eps0, kappa) by (alpha, t). Its
    // inverse gives the change of t with eps0 in out[1] and with kappa in out[2]; out[0] stays 0.
    const double w = dka * det - dea * dkt;
    out[0] = out[1] = out[2] = 0.0;
    if (w != 0.0) {
        out[1] = dka / w;
        out[2] = -dea / w;
    } else {
        // The derivatives cannot be inverted here. Where alpha does not affect eps0 or kappa, the
        // change of t follows from that value alone.
        if (dea == 0.0 && det != 0.0) out[1] = 1.0 / det;
        if (dka == 0.0 && dkt != 0.0) out[2] = 1.0 / dkt;
    }
    return 1;
}

int Calc_BTN_Querschnitt_Randdehnungen(BTN_Querschnitt* q, const BTN_Randdehnungen* r, int optionen,
                                       BTN_Dehnungsebene* out) {
    if (!q || !r || !out) return 0;
    BTN_Dehnungsextrema x1, x2;
    // Two unit planes, one with strain 1 everywhere and one with curvature 1, show how much eps0
    // and kappa each add to the strain of the chosen fibres.
    const BTN_Dehnungsebene a{r->alpha, 1.0, 0.0}, b{r->alpha, 0.0, 1.0};
    if (!Calc_BTN_Querschnitt_Dehnungsextrema(q, &a, &x1) || !Calc_BTN_Querschnitt_Dehnungsextrema(q, &b, &x2))
        return 0;
    // Without options the lower fibre is concrete and the upper one steel; bit value 2 takes steel
    // below, 16 concrete above.
    auto unten = [optionen](const BTN_Dehnungsextrema& x) { return (optionen & 2) ? x.stahl_min : x.beton_min; };
    auto oben = [optionen](const BTN_Dehnungsextrema& x) { return (optionen & 16) ? x.beton_max : x.stahl_max; };
    const double d1 = unten(x1), e1 = oben(x1), d2 = unten(x2), e2 = oben(x2);
    // Cramer's rule for the two equations. Fibres at -0.25 and 0.2 give f = 0.45, and edge strains
    // of -3.5 and 5 then give eps0 = 0.55 / 0.45 = 1.22. f is 0 when both fibres lie at one
    // position, and out stays as it was.
    const double f = e2 * d1 - d2 * e1;
    if (f == 0.0) return 0;
    out->alpha = r->alpha;
    out->eps0 = (e2 * r->unten - d2 * r->oben) / f;
    out->kappa = (d1 * r->oben - e1 * r->unten) / f;
    return 1;
}

int Polar_BTN_Punkt(const BTN_Punkt_Kartesisch* p, BTN_Punkt_Polar* out) {
    if (!p || !out) return 0;
    out->radius = std::hypot(p->y, p->z);
    out->winkel = 0.0;
    if (out->radius != 0.0) {
        out->winkel = std::atan2(p->z, p->y);
        // atan2 gives negative angles for negative z; a full turn is added, so (0, -1) has the
        // angle 3 pi / 2. The origin keeps the angle 0.
        if (out->winkel < 0.0) out->winkel += BTN_2PI;
    }
    out->tag1 = p->tag1;
    out->tag2 = p->tag2;
    return 1;
}

int Kartesisch_BTN_Punkt(const BTN_Punkt_Polar* p, BTN_Punkt_Kartesisch* out) {
    if (!p || !out) return 0;
    out->y = p->radius * std::cos(p->winkel);
    out->z = p->radius * std::sin(p->winkel);
    out->tag1 = p->tag1;
    out->tag2 = p->tag2;
    return 1;
}
