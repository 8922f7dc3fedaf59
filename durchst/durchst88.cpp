// The punching check after DIN 1045 (7.88) with the column-head strengthenings of DAfStb
// Heft 240: perimeters reduced at edges and openings, the shear stress limits and the verdict.
#include "durchst/durchst88.h"

#include <algorithm>
#include <cmath>

#include <numbers>
#include "base/ingo.h"
#include "platform/brovwin.h"
#include "report/zavsymbol.h"

namespace {

// Gives null when no bar-choice positions exist, so callers test the result before writing.
// Callers also index onward from it (px[1], px[2]), so the positions they fill must lie next to
// each other.
BEWWAHLPOS* position(int i) {
    BEWWAHLPOS* p = Durchstanz().Positionen;
    return p ? p + i : nullptr;
}

// Distances from the column centre to the edges: edge distance plus half the column side. With r =
// 0.5 and a side of 0.4 that is 0.7. For Art 1 the field b is ignored and a counts both ways.
void halbachsen(int i, const DQM* p, double* ex, double* ey) {
    const double bx = p->a[i], by = p->Art[i] == 1 ? p->a[i] : p->b[i];
    *ex = p->rx[i] + bx / 2.0;
    *ey = p->ry[i] + by / 2.0;
}

// d_st of a rectangle with the sides x and y.
double dstRechteck(double x, double y, DQM_ERGEBNIS_ALT* r) {
    // The long side counts up to 1.5 times the short one: 0.4 x 0.8 gives dcal = 0.6 and a
    // diameter of 1.13·sqrt(0.24) = 0.554. The sides stay in the record as a side effect.
    r->b = std::min(x, y);
    r->d = std::max(x, y);
    r->dcal = std::min(r->d, 1.5 * r->b);
    return 1.13 * std::sqrt(r->b * r->dcal);
}

// Diameter of the circular column that stands in for load area i. The factor 1.13 is about
// sqrt(4/pi), so the circle has the area of the square or rectangle. Art 2 and 3 leave b, d and
// dcal of the record untouched.
double dstStuetze(int i, const DQM* p, DQM_ERGEBNIS_ALT* r) {
    const double bx = p->a[i], by = p->b[i];
    if (p->Art[i] == 1) {
        r->b = r->d = r->dcal = bx;
        return bx;
    }
    if (p->Art[i] == 2 || p->Art[i] == 3) return 1.13 * bx;
    return dstRechteck(bx, by, r);
}

}  // namespace

void InitDQM_ERGEBNIS_ALT(DQM_ERGEBNIS_ALT* r) { *r = DQM_ERGEBNIS_ALT{}; }

double StuetzendurchmesserAlt(int i, const DQM* p) {
    DQM_ERGEBNIS_ALT r;
    return dstStuetze(i, p, &r);
}

double NegQuotient(double a, double b) { return -a / b; }

// Returns pi·dr·red and hands back the factor and the edge situation. The order of the branches
// matters: Lage 4 is tested before the footing case, so its formula holds there whatever the
// Plattenart.
double RundschnittUmfangAlt(int i, const DQM* p, double dr, double* redu, int* lage) {
    const int e = p->Lage[i];
    *lage = e;
    double red = 1.0;
    if (e == 4) {
        // The factor rises from 0.8 at r = 0 to 1.0 at r = 0.3·L, where it meets the unreduced
        // case without a jump. The larger of the two directions counts.
        const double rx = p->rx[i], ry = p->ry[i], Lx = p->Lx[i], Ly = p->Ly[i];
        if (rx >= 0.3 * Lx || ry >= 0.3 * Ly)
            red = 1.0;
        else
            red = std::max(0.8 + 2.0 / 3.0 * (Lx > 0 ? rx / Lx : 0.0), 0.8 + 2.0 / 3.0 * (Ly > 0 ? ry / Ly : 0.0));
    } else if (p->Plattenart == 2) {
        double ex, ey;
        halbachsen(i, p, &ex, &ey);
        // Counts the directions in which the circle passes the footing side. With dr = 0.8 and ex
        // = ey = 0.3 the radius 0.4 passes both, which gives 0.3.
        const int n = (dr / 2.0 > ex) + (dr / 2.0 > ey);
        red = n == 0 ? 1.0 : n == 1 ? 0.6 : 0.3;
    } else if (e >= 0 && e <= 3) {
        // A direction without a free edge gets a huge distance and a span of 0, so its comparison
        // below fails and its span is never divided by.
        const bool mitX = e == 2 || e == 3, mitY = e == 1 || e == 3;
        const double rx = mitX ? p->rx[i] : 1e100, Lx = mitX ? p->Lx[i] : 0.0;
        const double ry = mitY ? p->ry[i] : 1e100, Ly = mitY ? p->Ly[i] : 0.0;
        const bool kx = rx < 0.3 * Lx, ky = ry < 0.3 * Ly;
        // One near edge gives 0.6 at r = 0 up to 1.0 at 0.3·L; r/L = 0.1 gives 0.733. The corner
        // formula starts at 0.3, and with one ratio at 0.3 it turns into the one-edge formula, so
        // the cases join without a step.
        if (!kx && !ky)
            red = 1.0;
        else if (ky && !kx)
            red = 0.6 + (0.4 / 0.3) * ry / Ly;
        else if (kx && !ky)
            red = 0.6 + (0.4 / 0.3) * rx / Lx;
        else
            red = rx / Lx + ry / Ly + (1.0 / 0.9) * (rx / Lx) * (ry / Ly) + 0.3;
    }
    *redu = red;
    return std::numbers::pi * dr * red;
}

// Clear distance from the column centre to opening k, whose coordinates are relative to that
// centre. Kinds other than Art 0 and 1 get 0, so the callers count their openings as within reach.
double AbstandAussparungAlt(int i, const DQM* p, int k) {
    if (p->Art[i] != 0 && p->Art[i] != 1) return 0.0;
    const double x = p->AussX[k], y = p->AussY[k];
    // AussLx is the diameter here. The result turns negative when the column centre lies inside
    // the opening, which still passes the callers' "near enough" comparisons.
    if (p->AussForm[k] == 2) return std::hypot(x, y) - p->AussLx[k] / 2.0;
    // Distance from 0 to an interval of length l around c, and 0 when the interval spans the axis.
    // An opening 0.6 x 0.4 centred at (0, 1.0) gives 0 in x and 0.8 in y, hence 0.8.
    auto ab = [](double c, double l) {
        const double lo = c - l / 2.0, hi = c + l / 2.0;
        return lo <= 0.0 && hi >= 0.0 ? 0.0 : std::min(std::fabs(lo), std::fabs(hi));
    };
    return std::hypot(ab(x, p->AussLx[k]), ab(y, p->AussLy[k]));
}

// Area inside the circle of radius r on which load or soil pressure relieves the column. Free
// edges replace parts of the circle by rectangles out to the edge; the cap at the full circle
// takes over when the edges are far away.
double AbzugsflaecheAlt(int i, const DQM* p, int e, double r) {
    double ex, ey;
    halbachsen(i, p, &ex, &ey);
    const double kreis = std::numbers::pi * r * r;
    double A = kreis;
    if (e == 1)
        A = std::min(kreis / 2.0 + 2.0 * r * ey, kreis);
    else if (e == 2)
        A = std::min(kreis / 2.0 + 2.0 * r * ex, kreis);
    else if (e == 3)
        A = std::min(kreis / 4.0 + (ex + ey) * r + ex * ey, kreis);
    else if (e == 4 && ex <= r && ey <= r)
        A = std::min(3.0 * kreis / 4.0 + (ey - r) * (r - ex) + ex * ey, kreis);
    const int n = std::min(p->nAussparungen, DQM_MAX_AUSSPARUNGEN);
    for (int k = 0; k < n; ++k) {
        // An opening closer than r is deducted with its whole area, even where it only partly
        // overlaps the circle.
        if (AbstandAussparungAlt(i, p, k) < r)
            A -= p->AussForm[k] == 2 ? std::numbers::pi * p->AussLx[k] * p->AussLx[k] / 4.0
                                     : p->AussLx[k] * p->AussLy[k];
    }
    return A;
}

// Sums the whole area of openings that reach into the critical region, border included. The sum
// raises the shear stress through kappaLf, whereas AbzugsflaecheAlt lowers the relieving load.
double AussparungsflaecheAlt(int i, const DQM* p, double dst, double h) {
    double A = 0.0;
    const int n = std::min(p->nAussparungen, DQM_MAX_AUSSPARUNGEN);
    for (int k = 0; k < n; ++k) {
        if (AbstandAussparungAlt(i, p, k) <= (3.6 * h + dst) / 2.0)
            A += p->AussForm[k] == 2 ? std::numbers::pi * p->AussLx[k] * p->AussLx[k] / 4.0
                                     : p->AussLx[k] * p->AussLy[k];
    }
    return A;
}

int PunktInAussparung(double x, double y, const DQM* p) {
    const int n = std::min(p->nAussparungen, DQM_MAX_AUSSPARUNGEN);
    for (int k = 0; k < n; ++k) {
        const double lx = p->AussLx[k], ly = p->AussForm[k] == 2 ? p->AussLx[k] : p->AussLy[k];
        if (std::fabs(x - p->AussX[k]) <= lx / 2.0 && std::fabs(y - p->AussY[k]) <= ly / 2.0) return 1;
    }
    return 0;
}

// Compares taurcal with the two stress limits and, where the first is exceeded, tries more
// longitudinal steel, then shear reinforcement. The record must be initialised and its dr set
// beforehand. In the remedy fields 0 means not needed and -1 means impossible.
int DurchstanzNachweisAlt(int i, const DQM* p, double dst, double h, double /*u*/, const DQM_LAST* L,
                          double /*kappaEx*/, double Qr, double taurcal, const DQM_OPTION* o, DQM_ERGEBNIS_ALT* r) {
    const double bWN = p->BetonAlt.beta_WN, bS = p->StahlAlt.beta_S, as = p->StahlAlt.Faktor;
    const double d0 = p->h;
    const bool K2 = o->AltVerfahren == 2;
    double muLim;
    if (K2) {
        muLim = 0.01;
    } else {
        // The factor 0.01 turns percent into a ratio: 25·25/500 = 1.25 % governs, while 25·35/500
        // = 1.75 % is cut to 1.5 %.
        r->muMax = 25.0 * bWN / bS * 0.01;
        muLim = std::min(r->muMax, 0.015);
    }
    if (p->Plattenart == 2) {
        // For a footing asx and asy are total areas within the perimeter and are spread over dr;
        // for a slab they are areas per metre. 10 cm² over 1.00 m x 0.50 m gives 0.2 %.
        r->mux = o->asx / (r->dr * h);
        r->muy = o->asy / (r->dr * h);
    } else {
        r->mux = o->asx / h;
        r->muy = o->asy / h;
    }
    r->mus = 0.5 * (r->mux + r->muy);
    // Turns longitudinal stress into an equivalent steel ratio. Compression is negative and adds
    // to mus; tension of 2000 kN/m² each way with beta_S = 500000 takes 0.4 % away.
    r->muvi = -(L->sigmacdx[i] + L->sigmacdy[i]) / (2.0 * bS);
    double mu = r->mus + r->muvi;
    if (mu < 0.0) {
        // Tensile longitudinal stresses above the present reinforcement: no ratio is left.
        mu = 0.0;
        r->muNegativ = 1;
    }
    r->muG = std::min(mu, muLim);
    // Thickness factors, both falling with the full thickness d0, not the effective depth h.
    // AltKFaktor picks one, held between its floor (0.5 or 0.7) and 1. At d0 = 0.5 they are 0.73
    // and 0.84.
    r->k1 = 0.2 / d0 + 0.33;
    r->k2 = 0.12 / d0 + 0.6;
    r->k1lim = r->k1lim2 = std::min(r->k1, 1.0);
    double w = 1.0;
    if (o->AltKFaktor == 1)
        w = std::max(r->k1lim, 0.5);
    else if (o->AltKFaktor == 2)
        w = std::max(std::min(r->k2, 1.0), 0.7);
    // Root of the ratio in percent: 0.32 % gives 0.566. Both stress limits grow in proportion to
    // it, which the remedies below use to solve for the required ratio.
    const double wz = std::sqrt(100.0 * r->muG);

    double aS = 0.0, e = 0.0;
    if (std::fabs(L->VEd[i]) > 1e-5) e = std::hypot(L->MEdx[i] / L->VEd[i], L->MEdy[i] / L->VEd[i]);
    if (K2) {
        // Procedure 2 covers eccentricity in the limit itself: e equal to dst halves it. The cap
        // of 0.25 on aS keeps the edge factor at 0.65 or more.
        aS = std::min({h / (2.0 * p->rx[i]), h / (2.0 * p->ry[i]), 0.25});
        const double g = 1.0 / (1.0 + e / dst);
        const double f = p->Plattenart == 2 && d0 > 1.0 ? 0.7 : 1.0;
        r->tau1zul = (1.0 - 1.4 * aS) * f * g * 1.65 * wz * std::sqrt(0.04 * bWN);
    } else {
        double m = 1.0;
        const double a = std::min(p->rx[i], p->ry[i]);
        if (p->Plattenart == 2 && o->AltVerfahren == 1 && a > 0.0 && h / a >= 0.75 && h / a <= 1.0)
            m = (4.65 - 3.48 * h / a) / 2.1;
        r->kappa1 = m * as * 1.3 * wz;
        const double tau011 = o->AltTau011 ? p->BetonAlt.tau011 : p->BetonAlt.tau012;
        r->tau1zul = r->kappa1 * tau011 * w;
    }
    // Neutral values for a check that holds. Here d0 is the real thickness; further down -1 marks
    // that a remedy is needed.
    auto keineMassnahme = [&]() {
        r->Verh2 = 1.0;
        r->d0 = d0;
        r->muGerf1 = r->das1 = r->Asbue = r->muGerf2 = r->das2 = 0.0;
    };
    r->asxmin = r->asymin = 0.005 * h;
    // Almost no stress would make the ratio a division by zero, so 1e100 stands for an unlimited
    // reserve.
    if (taurcal <= 1e-5) {
        r->Verh1 = 1e100;
        keineMassnahme();
        return 0;
    }
    r->Verh1 = r->tau1zul / taurcal;
    if (r->Verh1 > 0.999) {
        keineMassnahme();
        return 0;
    }
    r->d0 = -1.0;
    // Remedy 1: more longitudinal reinforcement.
    const double q1 = wz > 0.0 ? taurcal / (r->tau1zul / wz) : 1e100;
    r->muGerf1 = q1 * q1 * 0.01 - r->muvi;
    // Remedy 1 is taken only where the user lets more longitudinal reinforcement avoid the shear
    // reinforcement; otherwise the shear reinforcement is designed and chosen, as when remedy 1 is
    // impossible, and no bars are chosen for the longitudinal areas the list does not ask for.
    bool genommen1 = true;
    if (r->muGerf1 >= muLim + 1e-5 || r->muGerf1 <= r->mus) {
        r->muGerf1 = r->das1 = -1.0;
        genommen1 = false;
    } else {
        // das1 is the increase per metre over the mean ratio, the next two are areas within dr for
        // each direction. With 0.4 % in x, 0.2 % in y and 0.36 % needed, x gets nothing and y 0.16
        // %.
        r->das1 = (r->muGerf1 - r->mus) * h;
        r->dAsx1 = std::max(r->muGerf1 - r->mux, 0.0) * r->dr * h;
        r->dAsy1 = std::max(r->muGerf1 - r->muy, 0.0) * r->dr * h;
        genommen1 = o->LaengsOption != 0;
        if (o->BewWahl && genommen1 && position(DQM_POS_LAENGS_X)) {
            BEWWAHLPOS* px = position(DQM_POS_LAENGS_X);
            px[0].name = "in x-Richtung";
            px[1].name = "in y-Richtung";
            px[0].kommentar = px[1].kommentar = "zusätzlich im Rundschnitt zu verteilen";
            const double erf[2] = {r->dAsx1, r->dAsy1};
            px[0].as_erf = erf[0];
            px[1].as_erf = erf[1];
            BewWahlBerechnen(2, px, erf, 0);
        }
    }
    // Remedy 2: shear reinforcement.
    const bool schraeg = o->BewArt == 1;
    const double alpha = schraeg ? o->alphaSchraeg : 90.0;
    // Inclined bars need more area by 1/sin: the factor is 0.75 at 90° and 1.06 at 45°. Vertical
    // stirrups for Qr = 450 kN and beta_S = 500000 come to 11.81 cm².
    const double H = 0.75 / std::sin(alpha * std::numbers::pi / 180.0);
    const double tau02 = p->BetonAlt.tau02;
    // Stress borne at 1 % steel under the second limit, kept apart from tau2zul so that the
    // required ratio can be solved for further down.
    double teiler;
    if (K2) {
        teiler = (1.0 - 1.4 * aS) * 1.6 * tau02;
        r->tau2zul = std::min(teiler * wz, 0.75 * tau02);
    } else {
        r->kappa2 = 0.45 * as * wz;
        r->tau2zul = r->kappa2 * tau02;
        teiler = 0.45 * as * tau02;
    }
    r->Asbue = H * Qr / (bS / 1.75);
    // Stays 0 without a usable stress range, which also avoids dividing by zero.
    r->AsbueDyn =
        o->DeltaSigmaSw < 1e99 && o->DeltaSigmaSw > 0.0 ? H * std::fabs(0.6 * L->VEddyn[i]) / o->DeltaSigmaSw : 0.0;
    r->Verh2 = r->tau2zul / taurcal;
    const char* text = RundeDezimal(alpha - 90.0, 1) >= 0.0 ? "Schubbewehrung aus lotrechten Bügeln"
                                                            : "Schubbewehrung aus Schrägstäben";
    // Shear reinforcement alone suffices. Its bars are chosen only if remedy 1 was not taken, so
    // that one remedy is detailed, not both.
    if (r->Verh2 >= 0.999) {
        r->muGerf2 = r->das2 = 0.0;
        if (o->BewWahl && !genommen1 && position(DQM_POS_SCHUB)) {
            BEWWAHLPOS* s = position(DQM_POS_SCHUB);
            s->name = text;
            s->as_erf = r->Asbue;
            BewWahlBerechnen(1, s, &r->Asbue, 0);
        }
    } else {
        const double q2 = teiler > 0.0 ? taurcal / teiler : 1e100;
        r->muGerf2 = q2 * q2 * 0.01 - r->muvi;
        // In procedure 2 the limit is capped at 0.75·tau02 regardless of the steel ratio, so above
        // that stress more longitudinal steel cannot help.
        const bool extra = !K2 || taurcal <= 0.75 * tau02 + 1e-5;
        if (r->mus < r->muGerf2 && r->muGerf2 < muLim + 1e-5 && extra) {
            r->das2 = (r->muGerf2 - r->mus) * h;
            r->dAsx2 = std::max(r->muGerf2 - r->mux, 0.0) * r->dr * h;
            r->dAsy2 = std::max(r->muGerf2 - r->muy, 0.0) * r->dr * h;
            r->Asbue2 = r->Asbue;
            if (o->BewWahl && !genommen1 && position(DQM_POS_LAENGS_MAX_X)) {
                BEWWAHLPOS* px = position(DQM_POS_LAENGS_MAX_X);
                px[0].name = "in x-Richtung";
                px[1].name = "in y-Richtung";
                px[0].kommentar.clear();
                px[1].kommentar.clear();
                px[2].name = text;
                if (schraeg) {
                    char c[40];
                    std::snprintf(c, sizeof c, "%s = %.1f°", zavsymbol::kAlpha, alpha);
                    px[2].kommentar = c;
                }
                const double erf[3] = {r->dAsx2, r->dAsy2, r->Asbue};
                for (int k = 0; k < 3; ++k) px[k].as_erf = erf[k];
                BewWahlBerechnen(3, px, erf, 0);
            }
        } else {
            // No design is possible. Asbue is overwritten too, and the required areas of the
            // positions are deleted so that none from an earlier run remain.
            r->muGerf2 = r->das2 = r->Asbue = -1.0;
            for (int k = DQM_POS_LAENGS_MAX_X; k <= DQM_POS_SCHUB; ++k)
                if (BEWWAHLPOS* s = position(k)) BEWWAHLPOS_AsErfLoeschen(s);
        }
    }
    // Minimum bending reinforcement.
    if (r->das1 > 1e-5 && o->LaengsOption)
        r->mux = r->muy = ((o->asx + o->asy) / 2.0 + r->das1) / h;
    else if (r->das2 > 1e-5)
        r->mux = r->muy = ((o->asx + o->asy) / 2.0 + r->das2) / h;
    else {
        // Overwrites the ratios used in the check; mus still holds their mean. The early returns
        // above leave mux and muy as the check used them.
        r->mux = o->asx / h;
        r->muy = o->asy / h;
    }
    return 0;
}

// For each load area finds one or two perimeters, then works out geometry, relieving load, shear
// force and stress and hands them to DurchstanzNachweisAlt. Records 0 to n-1 belong to the areas;
// inner perimeters follow from n on.
int DurchstanzenDIN1045alt(const DQM* p, const DQM_LAST* L, const DQM_OPTION* o, DQM_ERGEBNIS_ALT* rec) {
    const int n = std::min(p->nFlaechen, DQM_MAX_FLAECHEN);
    if (n > 1 && o->MehrereFlaechen) {
        PrintMessage("Noch nicht implementiert!");
        return 100;
    }
    if (n < 1) return 0;
    int nInnen = 0;
    for (int i = 0; i < n; ++i) {
        InitDQM_ERGEBNIS_ALT(&rec[i]);
        const double hm = p->dm, hs = p->hs[i];
        const int vk = hs > 1e-5 ? p->Verstaerkung[i] : 0;
        const double bx = p->a[i], by = p->Art[i] == 1 ? p->a[i] : p->b[i];
        // Perimeters to check: (d_st, h, record).
        struct Umfang {
            double dst, h;
        } umf[2];
        int nU = 1;
        DQM_ERGEBNIS_ALT& r0 = rec[i];
        // Effective depth at the inner perimeter. A tapered head loses height over the half depth
        // between column face and perimeter: hm = 0.25, hs = 0.2, lsx = 0.8 gives 0.45 -
        // 0.45·0.2/1.6 = 0.394.
        double hr = hm + hs;
        if (p->Voute[i] && vk == 1 && p->lsx[i] + p->lsy[i] > 0.0)
            hr = hm + hs - (hm + hs) * hs / (p->lsx[i] + p->lsy[i]);
        else if (p->Voute[i] && vk == 2 && p->lsx[i] > 0.0)
            hr = hm + hs - (hm + hs) * hs / (2.0 * p->lsx[i]);
        if (vk == 2) {
            // A short head counts in full, a medium one only as far as hs, a long one in full but
            // with a second check inside it. For c = 0.4, hs = 0.2, hm = 0.25: ls = 0.15 gives
            // 0.7, ls = 0.5 gives 0.8, ls = 0.8 gives 2.0.
            const double c = p->Art[i] == 1 ? bx : std::min(bx, by), ls = p->lsx[i];
            if (ls <= hs) {
                umf[0] = {c + 2.0 * ls, hm};
            } else if (ls < 1.5 * (hm + hs)) {
                umf[0] = {c + 2.0 * hs, hm};
            } else {
                umf[0] = {c + 2.0 * ls, hm};
                DQM_ERGEBNIS_ALT tmp;
                umf[1] = {dstStuetze(i, p, &tmp), hr};
                nU = 2;
            }
        } else if (vk == 1) {
            const double lx = p->lsx[i], ly = p->lsy[i];
            if (lx <= hs && ly <= hs) {
                umf[0] = {dstRechteck(bx + 2.0 * lx, by + 2.0 * ly, &r0), hm};
            } else if (lx <= 1.5 * (hm + hs) && ly <= 1.5 * (hm + hs)) {
                umf[0] = {dstRechteck(bx + 2.0 * hs, by + 2.0 * hs, &r0), hm};
            } else {
                // One long side is enough for two perimeters; a medium side still counts only as
                // hs. With 0.4 m sides, hs = 0.2, lx = 1.0 and ly = 0.5 the rectangle is 2.4 x
                // 0.8.
                auto eff = [&](double l) { return l > hs && l <= 1.5 * (hm + hs) ? hs : l; };
                umf[0] = {dstRechteck(bx + 2.0 * eff(lx), by + 2.0 * eff(ly), &r0), hm};
                // The scratch record keeps the column's sides from overwriting those of the
                // enlarged rectangle in r0.
                DQM_ERGEBNIS_ALT tmp;
                umf[1] = {dstStuetze(i, p, &tmp), hr};
                nU = 2;
            }
        } else {
            umf[0] = {dstStuetze(i, p, &r0), hm};
        }
        for (int k = 0; k < nU; ++k) {
            DQM_ERGEBNIS_ALT* r = &rec[i];
            if (k == 1) {
                const int idx = n + nInnen;
                ++nInnen;
                if (idx >= 2 * DQM_MAX_FLAECHEN) break;
                // Index 0 is the first area's own record, so Innen = 0 can mean that there is no
                // inner perimeter.
                rec[i].Innen = idx;
                r = &rec[idx];
                InitDQM_ERGEBNIS_ALT(r);
                dstStuetze(i, p, r);
            }
            const double dst = umf[k].dst, h = umf[k].h;
            r->dst = dst;
            r->h = h;
            r->dr = dst + h;
            r->dk = dst + 2.0 * h;
            int lage = 0;
            r->u = RundschnittUmfangAlt(i, p, r->dr, &r->redu, &lage);
            r->Lage = lage;
            const double N = L->VEd[i];
            double abzug = 0.0;
            if (p->Plattenart == 0) {
                // Slabs shrink the radius by the perimeter reduction: 0.702·0.5111/2 = 0.179 at a
                // corner. Plattenart 1 does the same with the wider base circle dk, while footings
                // use dk unreduced.
                r->Ar = AbzugsflaecheAlt(i, p, lage, r->dr * r->redu / 2.0);
                abzug = L->pEd * r->Ar;
            } else if (p->Plattenart == 1) {
                r->Ar = AbzugsflaecheAlt(i, p, lage, r->dk * r->redu / 2.0);
                abzug = L->pEd * r->Ar;
            } else {
                double ex, ey;
                halbachsen(i, p, &ex, &ey);
                // The base circle passes a footing side, so the run ends without a stress check.
                // Qr and the stresses stay 0, and Kegel has to be read before them.
                if (r->dk / 2.0 > ex || r->dk / 2.0 > ey) {
                    r->Kegel = 1;
                    r->KegelUmfang = RundeDezimal(r->dk / 2.0 - p->aRmax, 4) >= 0.0 ? 1 : 2;
                    return 0;
                }
                r->Ar = AbzugsflaecheAlt(i, p, lage, r->dk / 2.0);
                // A wall gap of a strip footing: the soil pressure under the gap is that under the
                // wall, the strip's own n/b; the load of the loaded length is no column load on a
                // footing of its own.
                double sm = p->Art[i] == 4
                                ? L->pEd
                                : GetSigmaBodenFundament(o->Norm, i, p, r->dk / 2.0, N, L->MEdx[i], L->MEdy[i], L->g);
                // Soil cannot pull, so a negative mean pressure must not add to the shear force.
                if (sm < 0.0) sm = 0.0;
                r->sigmaBm = sm;
                abzug = sm * r->Ar;
            }
            r->Qr = std::max(std::fabs(N) - abzug, 0.0);
            r->kappaEx = 1.0;
            const bool exz = std::fabs(N) > 1e-5 && std::hypot(L->MEdx[i] / N, L->MEdy[i] / N) > 1e-5;
            // Procedure 2 is left out because its limit already contains the eccentricity.
            // Otherwise the factor applies to a moment or to any edge situation, even without a
            // moment.
            if (o->AltVerfahren != 2 && (exz || p->Lage[i] != 0)) r->kappaEx = o->AltExzFaktor;
            r->ALf = AussparungsflaecheAlt(i, p, dst, h);
            // The divisor is a quarter of the substitute column's area, so openings of that size
            // raise the stress by half.
            r->kappaLf = 1.0 + 0.5 * r->ALf / (std::numbers::pi * dst * dst / 16.0);
            r->taur = r->u > 0.0 && h > 0.0 ? r->Qr / (r->u * h) : 0.0;
            r->taurcal = r->taur * r->kappaEx * r->kappaLf;
            DurchstanzNachweisAlt(i, p, dst, h, r->u, L, r->kappaEx, r->Qr, r->taurcal, o, r);
        }
    }
    return 0;
}
