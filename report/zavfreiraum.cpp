#include "report/zavfreiraum.h"

#include <cmath>

namespace freiraum {

bool kreuzt(const Strecke& l, const Kasten& k) {
    if (!(k.x1 > k.x0) || !(k.y1 > k.y0)) return false;
    double t0 = 0, t1 = 1;
    const double dx = l.x1 - l.x0, dy = l.y1 - l.y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.x0 - k.x0, k.x1 - l.x0, l.y0 - k.y0, k.y1 - l.y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;  // parallel to that edge and outside it (or on it)
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

bool ueberlappen(const Kasten& a, const Kasten& b) {
    return std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && std::min(a.y1, b.y1) > std::max(a.y0, b.y0);
}

Kasten groesser(Kasten k, double rand) {
    k.x0 -= rand, k.y0 -= rand, k.x1 += rand, k.y1 += rand;
    return k;
}

Kasten gedrehterKasten(double s0, double t0, double s1, double t1, double x0, double y0, double w) {
    Kasten k;
    const double c = std::cos(w), sn = std::sin(w);
    for (double s : {s0, s1})
        for (double t : {t0, t1}) k.um(x0 + s * c - t * sn, y0 + s * sn + t * c);
    return k;
}

double textBreite(const char* text) {
    double b = 0;
    for (const char* p = text; p && *p; ++p)
        b += (*p >= '0' && *p <= '9') ? 0.64 : (*p == ' ' || *p == '.') ? 0.32 : 0.8;
    return 1.04 * b;
}

}  // namespace freiraum
