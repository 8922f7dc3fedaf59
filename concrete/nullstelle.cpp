// Brent's root finder with and without a given bracket, and Brent's minimiser.
#include "concrete/nullstelle.h"

#include <algorithm>
#include <cmath>

double NullstelleBrent(double a, double fa, double b, double fb, BrentFunktion f, int maxit, double tol, double ftol,
                       void* data, int* status) {
    if ((fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0)) {
        *status = -3;
        return 0.0;
    }
    double c = b, fc = fb, d = b - a, e = d;
    for (int iter = 1; iter <= maxit; ++iter) {
        if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
            c = a;
            fc = fa;
            d = b - a;
            e = d;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 2e-12 * std::fabs(b) + 0.5 * tol;
        const double m = 0.5 * (c - b);
        if (std::fabs(fb) <= ftol) {
            *status = iter;
            return b;
        }
        if (std::fabs(m) <= tol1) {
            *status = -1;
            return b;
        }
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {
                const double qq = fa / fc;
                const double r = fb / fc;
                p = s * (2.0 * m * qq * (qq - r) - (b - a) * (r - 1.0));
                q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) q = -q;
            p = std::fabs(p);
            if (2.0 * p < std::min(3.0 * m * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = d;
            }
        } else {
            d = m;
            e = d;
        }
        a = b;
        fa = fb;
        if (std::fabs(d) > tol1)
            b += d;
        else
            b += (m >= 0.0 ? tol1 : -tol1);
        fb = f(b, data);
    }
    *status = -2;
    return 0.0;
}

double NullstelleSuchen(double a, double b, BrentFunktion f, int maxit, double tol, double ftol, void* data,
                        int* status) {
    const double fa = f(a, data);
    const double fb = f(b, data);
    return NullstelleBrent(a, fa, b, fb, f, maxit, tol, ftol, data, status);
}

int MinimumBrent(BrentFunktion f, void* data, double a, double b, double tol, int maxit, double* xmin, double* fmin,
                 double* width, int* iterations, int* error) {
    if (f == nullptr) {
        if (xmin) *xmin = 0.5 * (a + b);
        if (fmin) *fmin = 0.0;
        if (width) *width = std::fabs(b - a);
        if (iterations) *iterations = 0;
        if (error) *error = 1;
        return 0;
    }
    if (tol <= 0.0) tol = 1e-6;
    const double cgold = 0.3819660112501051;
    if (a > b) std::swap(a, b);
    double x = 0.5 * (a + b), w = x, v = x;
    double fx = f(x, data), fw = fx, fv = fx;
    double d = 0.0, e = 0.0;
    int it = 0;
    int fehler = 1;
    for (it = 0; it < maxit; ++it) {
        const double xm = 0.5 * (a + b);
        const double tol1 = std::fabs(x) * 1.4901161193847656e-08 + tol / 3.0;
        const double tol2 = 2.0 * tol1;
        if (std::fabs(x - xm) <= tol2 - 0.5 * (b - a)) {
            fehler = 0;
            break;
        }
        bool golden = true;
        if (std::fabs(e) > tol1) {
            double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0) p = -p;
            q = std::fabs(q);
            const double etemp = e;
            e = d;
            if (!(std::fabs(p) >= std::fabs(0.5 * q * etemp) || p <= q * (a - x) || p >= q * (b - x))) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2) d = (xm - x >= 0.0) ? tol1 : -tol1;
                golden = false;
            }
        }
        if (golden) {
            e = (x >= xm) ? a - x : b - x;
            d = cgold * e;
        }
        const double u = (std::fabs(d) >= tol1) ? x + d : x + (d >= 0.0 ? tol1 : -tol1);
        const double fu = f(u, data);
        if (fu <= fx) {
            if (u >= x)
                a = x;
            else
                b = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            if (u < x)
                a = u;
            else
                b = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    if (xmin) *xmin = x;
    if (fmin) *fmin = fx;
    if (width) *width = b - a;
    if (iterations) *iterations = it;
    if (error) *error = fehler;
    return 1;
}
