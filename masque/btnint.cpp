// Stress integration of the members of a cross-section group for a strain plane: bars, area
// edges, circles and strips, exact or by Gauss rules, and the stress of a line at a strain.
#include "masque/btnint.h"

#include <algorithm>
#include <cmath>

#include "masque/btnkontext.h"

namespace {

// Gauss points and weights for the interval 0 to 1, with weights that add up to 1, so a sum only
// has to be multiplied by the length of the interval. Three points are exact up to degree 5.
const double kG3x[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double kG3w[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
// Five points for the circle, whose integrands in the angle are not polynomials.
const double kG5x[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415, 0.9530899229693319};
const double kG5w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                        0.1184634425280945};

// Depends on y alone: the angle of the plane is not used, because the nodes must already be turned
// so that local y runs along the gradient.
double dehnung(const Spannungsdehnungslinie* l, double y) { return l->zustand.eps0 + l->zustand.kappa * y; }

// Walks the pieces over the strain range [elo, ehi]: cb(piece, e1, e2).
template <class F>
void jederAbschnitt(const Spannungsdehnungslinie* l, double elo, double ehi, F cb) {
    // Needs the pieces in ascending order of eps_bis, each starting where the one before ends.
    // Pieces ending at -2, 0 and 5 cut the range -3 to 1 into (-3, -2), (-2, 0) and (0, 1). A
    // range of a single strain still gives one call, with e1 = e2, and strain beyond the last
    // piece gives none.
    double cur = elo;
    for (int k = 0; k < l->anzahl_abschnitte; ++k) {
        const Abschnitt& a = l->abschnitte[k];
        if (!(a.eps_bis > cur)) continue;
        const double e2 = std::min(a.eps_bis, ehi);
        cb(a, cur, e2);
        cur = a.eps_bis;
        if (a.eps_bis >= ehi) break;
    }
}

// Contribution of a weight w at (y, z) with stress and tangent.
void addPunkt(BTN_Schnittgroessen* s, double w, double y, double z, double sig, double E, int flags) {
    if (flags & BTN_KRAEFTE) {
        s->N += w * sig;
        s->My += w * sig * z;
        // Tension at positive y gives a negative Mz; the tangent row for Mz has the same sign.
        s->Mz -= w * sig * y;
    }
    if (flags & BTN_TANGENTE) {
        // Rows are N, My and Mz; columns are the derivatives by eps0 and by the curvatures along y
        // and z. The strain changes by 1, y and z with these, hence the factor on each column.
        const double we = w * E;
        s->t(0, 0) += we;
        s->t(1, 0) += we * z;
        s->t(2, 0) -= we * y;
        s->t(0, 1) += we * y;
        s->t(1, 1) += we * y * z;
        s->t(2, 1) -= we * y * y;
        s->t(0, 2) += we * z;
        s->t(1, 2) += we * z * z;
        s->t(2, 2) -= we * y * z;
    }
}

bool planeHatVordehnung(const Spannungsdehnungslinie* l) {
    return l->vordehnung.eps0 != 0.0 || l->vordehnung.kappa != 0.0;
}

}  // namespace

// Brings results integrated in axes turned by winkel back to the unturned axes. N and its
// derivative by eps0 do not depend on the direction and stay. A pure My of 1 turned by pi/2
// becomes an Mz of 1.
void BTN_Drehe_Schnittgroessen(BTN_Schnittgroessen* s, double winkel) {
    const double c = std::cos(winkel), sn = std::sin(winkel);
    auto dreh = [c, sn](double& my, double& mz) {
        const double a = c * my - sn * mz;
        const double b = sn * my + c * mz;
        my = a;
        mz = b;
    };
    dreh(s->My, s->Mz);
    // The tangent has to be turned on both sides: first the moment rows, then the curvature
    // columns, the N row included.
    for (int j = 0; j < 3; ++j) dreh(s->t(1, j), s->t(2, j));
    for (int i = 0; i < 3; ++i) dreh(s->t(i, 1), s->t(i, 2));
}

void BTN_Addiere(BTN_Schnittgroessen* a, const BTN_Schnittgroessen& b) {
    a->N += b.N;
    a->My += b.My;
    a->Mz += b.Mz;
    for (int i = 0; i < 9; ++i) a->k[i] += b.k[i];
}

int Int_BTN_Punkt(const Spannungsdehnungslinie* l, const Querschnittselement* p, double faktor, BTN_Schnittgroessen* s,
                  int flags) {
    // Missing parts count as nothing to add, not as a failure; the other members of the group are
    // still integrated.
    if (!p || !p->knoten) return 1;
    const double y = p->knoten->y_lokal, z = p->knoten->z_lokal;
    const int k = BTN_Abschnitt_Index(l, dehnung(l, y));
    // A strain that no piece covers carries no stress.
    if (k < 0) return 1;
    double sig = 0.0, E = 0.0;
    if (!BTN_Abschnitt_Werte(l->abschnitte[k], dehnung(l, y), &sig, &E)) return 1;
    addPunkt(s, faktor * p->wert, y, z, sig, E, flags);
    return 1;
}

// Turns the area integral into one along the outline, which works because the stress depends on y
// alone: N is minus the integral of stress * z dy over all edges. For a 0.3 by 0.5 rectangle about
// the origin, run from y towards z, the lower and upper edge each give -0.075, so N is 0.15 times
// the stress. The opposite sense changes the sign.
int Int_BTN_Kante(const Spannungsdehnungslinie* l, const Querschnittskante* e, double faktor, BTN_Schnittgroessen* s,
                  int flags) {
    if (!e || !e->anf || !e->end) return 1;
    const double ya = e->anf->y_lokal, za = e->anf->z_lokal, yb = e->end->y_lokal, zb = e->end->z_lokal;
    // Edges across the gradient have dy = 0 and add nothing.
    if (ya == yb) return 1;
    const double ea = dehnung(l, ya), eb = dehnung(l, yb);
    const double elo = std::min(ea, eb), ehi = std::max(ea, eb);
    // Parameter along the edge from a to b of a strain.
    auto uVon = [&](double eps) { return (eb != ea) ? (eps - ea) / (eb - ea) : 0.0; };
    // Cut at the borders of the pieces, so that each integral sees one smooth stress law and not a
    // kink.
    jederAbschnitt(l, elo, ehi, [&](const Abschnitt& a, double e1, double e2) {
        if (a.art < 0) return;
        double u1 = 0.0, u2 = 1.0;
        if (eb != ea) {
            u1 = std::clamp(uVon(e1), 0.0, 1.0);
            u2 = std::clamp(uVon(e2), 0.0, 1.0);
            // On an edge with falling strain the parameters come in reverse. Swapping keeps the
            // part running from a to b, and with it the sign of dy that decides between adding and
            // taking away area.
            if (u1 > u2) std::swap(u1, u2);
        }
        const double y1 = ya + u1 * (yb - ya), z1 = za + u1 * (zb - za);
        const double y2 = ya + u2 * (yb - ya), z2 = za + u2 * (zb - za);
        const double dy = y2 - y1;
        if (dy == 0.0) return;
        double I1 = 0, I2 = 0, I3 = 0, J1 = 0, J2 = 0, J3 = 0, J4 = 0, J5 = 0, J6 = 0;
        if (a.art == 0) {
            // Closed forms of the integrals of z, z*z and y*z along a straight part, for constant
            // stress.
            I1 = a.sigma0 * dy * (z1 + z2) / 2.0;
            I2 = a.sigma0 * dy * (z1 * z1 + z1 * z2 + z2 * z2) / 3.0;
            I3 = a.sigma0 * dy * (2 * y1 * z1 + 2 * y2 * z2 + y1 * z2 + y2 * z1) / 6.0;
        } else {
            // Stress laws up to the third degree come out exactly for the forces, since the factor
            // y*z raises the degree to 5 at most.
            for (int g = 0; g < 3; ++g) {
                const double y = y1 + kG3x[g] * dy, z = z1 + kG3x[g] * (z2 - z1);
                double sig = 0.0, E = 0.0;
                BTN_Abschnitt_Werte(a, dehnung(l, y), &sig, &E);
                const double w = kG3w[g] * dy;
                I1 += w * sig * z;
                I2 += w * sig * z * z;
                I3 += w * sig * y * z;
                J1 += w * E * z;
                J2 += w * E * z * z;
                J3 += w * E * z * z * z;
                J4 += w * E * y * z;
                J5 += w * E * y * z * z;
                J6 += w * E * y * y * z;
            }
        }
        const double f = faktor;
        if (flags & BTN_KRAEFTE) {
            // The 0.5 on I2 comes from integrating z over the height, which gives z*z/2; the
            // tangent has z*z*z/3 in the same way. Mz has the opposite sign because it is itself
            // minus the integral of stress times y.
            s->N -= f * I1;
            s->My -= f * 0.5 * I2;
            s->Mz += f * I3;
        }
        // Constant stress does not change with the strain, so such pieces leave the tangent alone.
        if ((flags & BTN_TANGENTE) && a.art != 0) {
            s->t(0, 0) -= f * J1;
            s->t(1, 0) -= f * 0.5 * J2;
            s->t(2, 0) += f * J4;
            s->t(0, 1) -= f * J4;
            s->t(1, 1) -= f * 0.5 * J5;
            s->t(2, 1) += f * J6;
            s->t(0, 2) -= f * 0.5 * J2;
            s->t(1, 2) -= f * J3 / 3.0;
            s->t(2, 2) += f * 0.5 * J5;
        }
    });
    return 1;
}

int Int_BTN_Kreis(const Spannungsdehnungslinie* l, const Querschnittsgruppe* g, double faktor, BTN_Schnittgroessen* s,
                  int flags) {
    if (!g || !g->mitte) return 1;
    double r = g->radius;
    double f = faktor;
    // A negative radius is a hole: the same circle is integrated and taken away.
    if (r < 0.0) {
        r = -r;
        f = -f;
    }
    if (r == 0.0) return 1;
    const double yc = g->mitte->y_lokal, zc = g->mitte->z_lokal;
    const double eps0 = l->zustand.eps0, kappa = l->zustand.kappa;
    const double elo = dehnung(l, yc - r), ehi = dehnung(l, yc + r);
    auto thetaVon = [&](double e) {
        if (kappa == 0.0) return 0.0;
        // The angle runs from 0 at the lowest y to pi at the highest, with y = yc - r cos(theta).
        // The lower bound of 0 under the root catches rounding at the ends of the circle.
        const double x = yc - (e - eps0) / kappa;
        return std::atan2(std::sqrt(std::max(0.0, r * r - x * x)), x);
    };
    double th1 = 0.0;
    // Counts on a curvature that is not negative, so that rising strain means rising angle and
    // each piece starts at the angle where the last one ended.
    jederAbschnitt(l, std::min(elo, ehi), std::max(elo, ehi), [&](const Abschnitt& a, double, double e2) {
        // The last piece closes the circle at exactly pi. Without curvature the first piece called
        // covers the whole circle.
        const double th2 = (e2 >= ehi || kappa == 0.0) ? BTN_PI : thetaVon(e2);
        const double t1 = th1;
        // Moved on before the test below, so that a piece without stress still shifts the start of
        // the next one.
        th1 = th2;
        if (a.art < 0 || th2 <= t1) return;
        const double dth = th2 - t1;
        if (a.art == 0) {
            // Area between two chords; from 0 to pi it gives pi * r * r. Sy is the moment of that
            // area about y = 0.
            const double A = r * r * (dth - std::sin(dth) * std::cos(t1 + th2));
            const double s1 = std::sin(t1), s2 = std::sin(th2);
            const double Sy =
                r * r *
                (yc * (dth - std::sin(dth) * std::cos(t1 + th2)) + 2.0 / 3.0 * r * (s1 * s1 * s1 - s2 * s2 * s2));
            if (flags & BTN_KRAEFTE) {
                s->N += f * a.sigma0 * A;
                s->My += f * zc * a.sigma0 * A;
                s->Mz -= f * a.sigma0 * Sy;
            }
            return;
        }
        // Integrated over the angle and not over y, because the chord length has an infinite slope
        // in y at both ends of the circle, which a Gauss rule handles badly.
        for (int k = 0; k < 5; ++k) {
            const double th = t1 + kG5x[k] * dth;
            const double y = yc - r * std::cos(th);
            const double c = r * std::sin(th);
            double sig = 0.0, E = 0.0;
            BTN_Abschnitt_Werte(a, dehnung(l, y), &sig, &E);
            const double w = f * kG5w[k] * dth * c;  // dy = c dtheta
            // Integrals of 1, z and z*z over the chord from zc - c to zc + c.
            const double m0 = 2.0 * c, m1 = 2.0 * c * zc, m2 = 2.0 * c * zc * zc + 2.0 / 3.0 * c * c * c;
            if (flags & BTN_KRAEFTE) {
                s->N += w * sig * m0;
                s->My += w * sig * m1;
                s->Mz -= w * sig * y * m0;
            }
            if (flags & BTN_TANGENTE) {
                const double we = w * E;
                s->t(0, 0) += we * m0;
                s->t(1, 0) += we * m1;
                s->t(2, 0) -= we * y * m0;
                s->t(0, 1) += we * y * m0;
                s->t(1, 1) += we * y * m1;
                s->t(2, 1) -= we * y * y * m0;
                s->t(0, 2) += we * m1;
                s->t(1, 2) += we * m2;
                s->t(2, 2) -= we * y * m1;
            }
        }
    });
    return 1;
}

// Integrates over the length, so a line across the gradient counts in full, unlike an edge of an
// area. The caller puts the width into faktor.
int Int_BTN_Linie(const Spannungsdehnungslinie* l, const Querschnittskante* e, double faktor, BTN_Schnittgroessen* s,
                  int flags) {
    if (!e || !e->anf || !e->end) return 1;
    double ya = e->anf->y_lokal, za = e->anf->z_lokal, yb = e->end->y_lokal, zb = e->end->z_lokal;
    const double laenge = std::hypot(yb - ya, zb - za);
    if (laenge == 0.0) return 1;
    const double ea = dehnung(l, ya), eb = dehnung(l, yb);
    const double elo = std::min(ea, eb), ehi = std::max(ea, eb);
    jederAbschnitt(l, elo, ehi, [&](const Abschnitt& a, double e1, double e2) {
        if (a.art < 0) return;
        double u1 = 0.0, u2 = 1.0;
        if (eb != ea) {
            u1 = std::clamp((e1 - ea) / (eb - ea), 0.0, 1.0);
            u2 = std::clamp((e2 - ea) / (eb - ea), 0.0, 1.0);
            // Only the length matters here; the swap keeps it positive for a line with falling
            // strain.
            if (u1 > u2) std::swap(u1, u2);
        }
        const double L = (u2 - u1) * laenge;
        if (L <= 0.0) return;
        for (int g = 0; g < 3; ++g) {
            const double u = u1 + kG3x[g] * (u2 - u1);
            const double y = ya + u * (yb - ya), z = za + u * (zb - za);
            double sig = 0.0, E = 0.0;
            BTN_Abschnitt_Werte(a, dehnung(l, y), &sig, &E);
            addPunkt(s, faktor * L * kG3w[g], y, z, sig, E, flags);
        }
    });
    return 1;
}

int Int_BTN_Punktgruppe(const Spannungsdehnungslinie* l, const Querschnittsgruppe* g, double faktor,
                        BTN_Schnittgroessen* s, int flags) {
    int ok = 1;
    // A failing member does not stop the others; the result is 1 only if each of them returned 1.
    for (const Querschnittselement* e : g->elemente) ok &= Int_BTN_Punkt(l, e, faktor, s, flags);
    return ok;
}

int Int_BTN_Flaeche(const Spannungsdehnungslinie* l, const Querschnittsgruppe* g, double faktor, BTN_Schnittgroessen* s,
                    int flags) {
    int ok = 1;
    for (const Querschnittskante* e : g->kanten) ok &= Int_BTN_Kante(l, e, faktor, s, flags);
    return ok;
}

int Int_BTN_Liniengruppe(const Spannungsdehnungslinie* l, const Querschnittsgruppe* g, double faktor,
                         BTN_Schnittgroessen* s, int flags) {
    int ok = 1;
    // The value of the element multiplies the factor and so acts as the width of the strip.
    for (const Querschnittselement* e : g->elemente) ok &= Int_BTN_Linie(l, e->kante, faktor * e->wert, s, flags);
    return ok;
}

namespace {

// Works with the plane stored in l->zustand, which the caller sets first; an unknown kind of group
// gives 0.
int integriereArt(Spannungsdehnungslinie* l, const Querschnittsgruppe* g, double faktor, BTN_Schnittgroessen* s,
                  int flags) {
    switch (g->art) {
    case BTN_PUNKTGRUPPE:
        return Int_BTN_Punktgruppe(l, g, faktor, s, flags);
    case BTN_FLAECHE:
        return Int_BTN_Flaeche(l, g, faktor, s, flags);
    case BTN_KREIS:
        return Int_BTN_Kreis(l, g, faktor, s, flags);
    case BTN_LINIENGRUPPE:
        return Int_BTN_Liniengruppe(l, g, faktor, s, flags);
    default:
        return 0;
    }
}

}  // namespace

// Adds the forces and tangent of one group to s without clearing it, so results of several groups
// can be summed. The section must already be turned to the angle of the plane. Writes the plane
// into the line, so one line cannot serve two integrations at the same time.
int Int_BTN_Querschnittsgruppe(BTN_Querschnitt* q, Spannungsdehnungslinie* l, const BTN_Dehnungsebene* ebene,
                               const Querschnittsgruppe* g, double faktor, BTN_Schnittgroessen* s, int flags) {
    if (!l || !g || !s) return 0;
    if (faktor == 0.0) return 1;
    const BTN_Dehnungsebene plane = ebene ? *ebene : BTN_Dehnungsebene{};
    if (!planeHatVordehnung(l)) {
        l->zustand = plane;
        return integriereArt(l, g, faktor, s, flags);
    }
    BTN_Dehnungsebene vd = l->vordehnung;
    const double vf = BTN_Engine().vordehnungsfaktor;
    if (vf != 1.0) {
        vd.eps0 *= vf;
        vd.kappa *= vf;
    }
    BTN_Dehnungsebene summe;
    Add_BTN_Dehnungsebenen(&plane, &vd, &summe);
    double d = summe.alpha - plane.alpha;
    // A sum without curvature has angle 0 by convention only, and that is no reason to turn.
    if (summe.kappa == 0.0) d = 0.0;
    // The stress depends on the sum of plane and prestrain, so the group has to be integrated
    // along the gradient of that sum whenever its direction differs noticeably.
    if (q && vd.kappa != 0.0 && std::fabs(d) > 1e-6) {
        const double alt = q->transformation.winkel;
        q->transformation.winkel = alt + d;
        Apply_BTN_Querschnitt_Transformation(q);
        l->zustand = summe;
        // Collected apart, since s already holds contributions in the axes of the plane and
        // turning it would turn those as well.
        BTN_Schnittgroessen tmp;
        const int ok = integriereArt(l, g, faktor, &tmp, flags);
        BTN_Drehe_Schnittgroessen(&tmp, d);
        BTN_Addiere(s, tmp);
        // The old angle and node coordinates have to be back before the next group, which expects
        // the section turned to the plane alone.
        q->transformation.winkel = alt;
        Apply_BTN_Querschnitt_Transformation(q);
        return ok;
    }
    l->zustand = summe;
    return integriereArt(l, g, faktor, s, flags);
}

// Lowest and highest local y of a group, valid for the direction to which the section is turned at
// the moment.
int Calc_BTN_Querschnittsgruppe_Bereich(const Querschnittsgruppe* g, double* unten, double* oben) {
    if (!g || !unten || !oben) return 0;
    double lo = BTN_FLT_MAX, hi = -BTN_FLT_MAX;
    auto nimm = [&](const Querschnittsknoten* k) {
        if (k) {
            lo = std::min(lo, k->y_lokal);
            hi = std::max(hi, k->y_lokal);
        }
    };
    switch (g->art) {
    case BTN_PUNKTGRUPPE:
        for (const Querschnittselement* e : g->elemente) nimm(e->knoten);
        break;
    case BTN_FLAECHE:
        for (const Querschnittskante* e : g->kanten) {
            nimm(e->anf);
            nimm(e->end);
        }
        break;
    case BTN_LINIENGRUPPE:
        for (const Querschnittselement* e : g->elemente)
            if (e->kante) {
                nimm(e->kante->anf);
                nimm(e->kante->end);
            }
        break;
    case BTN_KREIS:
        // A hole has no material of its own, so it has no strain range.
        if (!g->mitte || g->radius < 0.0) return 0;
        lo = g->mitte->y_lokal - g->radius;
        hi = g->mitte->y_lokal + g->radius;
        break;
    default:
        return 0;
    }
    // Still reversed when the group had no nodes; unten and oben are then left unchanged.
    if (lo > hi) return 0;
    *unten = lo;
    *oben = hi;
    return 1;
}

int Add_BTN_Dehnungsebenen(const BTN_Dehnungsebene* a, const BTN_Dehnungsebene* b, BTN_Dehnungsebene* out) {
    if (!out) return 0;
    const BTN_Dehnungsebene A = a ? *a : BTN_Dehnungsebene{};
    const BTN_Dehnungsebene B = b ? *b : BTN_Dehnungsebene{};
    // Curvatures add as vectors, not as numbers: 1 at angle 0 and 1 at pi/2 give 1.414 at pi/4.
    // The result never has a negative curvature; the angle carries the direction.
    const double gy = A.kappa * std::cos(A.alpha) + B.kappa * std::cos(B.alpha);
    const double gz = A.kappa * std::sin(A.alpha) + B.kappa * std::sin(B.alpha);
    out->eps0 = A.eps0 + B.eps0;
    out->kappa = std::hypot(gy, gz);
    out->alpha = out->kappa != 0.0 ? std::atan2(gz, gy) : 0.0;
    return 1;
}

int Calc_BTN_Spannung(const Spannungsdehnungslinie* linie, double eps, double* sigma) {
    if (!linie || !sigma) return 0;
    // Works on a local line with default options, so the stress does not depend on the options of
    // a section.
    Spannungsdehnungslinie l = *linie;
    l.verweis = nullptr;
    BTN_Optionen leer;
    if (!Calc_BTN_Spannungsdehnungslinie_Abschnitte(&l, &leer)) return 0;
    *sigma = 0.0;
    const int k = BTN_Abschnitt_Index(&l, eps);
    // A strain outside the pieces is a valid question with the answer 0.
    if (k < 0) return 1;
    double E = 0.0;
    BTN_Abschnitt_Werte(l.abschnitte[k], eps, sigma, &E);
    return 1;
}
