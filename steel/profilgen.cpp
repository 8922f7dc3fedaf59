// Computes the profile file's records of rolled I, U and L sections and tubes from their nominal
// dimensions, and writes the sorted file.
#include "steel/profilgen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include <numbers>
#include "base/idatei.h"

namespace {

struct Masse {
    const char* name;
    double h, b, s, t, r;  // mm
};

// Rolled I and H sections with parallel flanges (EN 10365 nominal dimensions).
const Masse kIProfile[] = {
    {"IPE80", 80, 46, 3.8, 5.2, 5},       {"IPE100", 100, 55, 4.1, 5.7, 7},      {"IPE120", 120, 64, 4.4, 6.3, 7},
    {"IPE140", 140, 73, 4.7, 6.9, 7},     {"IPE160", 160, 82, 5.0, 7.4, 9},      {"IPE180", 180, 91, 5.3, 8.0, 9},
    {"IPE200", 200, 100, 5.6, 8.5, 12},   {"IPE220", 220, 110, 5.9, 9.2, 12},    {"IPE240", 240, 120, 6.2, 9.8, 15},
    {"IPE270", 270, 135, 6.6, 10.2, 15},  {"IPE300", 300, 150, 7.1, 10.7, 15},   {"IPE330", 330, 160, 7.5, 11.5, 18},
    {"IPE360", 360, 170, 8.0, 12.7, 18},  {"IPE400", 400, 180, 8.6, 13.5, 21},   {"IPE450", 450, 190, 9.4, 14.6, 21},
    {"IPE500", 500, 200, 10.2, 16.0, 21}, {"IPE550", 550, 210, 11.1, 17.2, 24},  {"IPE600", 600, 220, 12.0, 19.0, 24},
    {"HE100A", 96, 100, 5.0, 8.0, 12},    {"HE120A", 114, 120, 5.0, 8.0, 12},    {"HE140A", 133, 140, 5.5, 8.5, 12},
    {"HE160A", 152, 160, 6.0, 9.0, 15},   {"HE180A", 171, 180, 6.0, 9.5, 15},    {"HE200A", 190, 200, 6.5, 10.0, 18},
    {"HE220A", 210, 220, 7.0, 11.0, 18},  {"HE240A", 230, 240, 7.5, 12.0, 21},   {"HE260A", 250, 260, 7.5, 12.5, 24},
    {"HE280A", 270, 280, 8.0, 13.0, 24},  {"HE300A", 290, 300, 8.5, 14.0, 27},   {"HE100B", 100, 100, 6.0, 10.0, 12},
    {"HE120B", 120, 120, 6.5, 11.0, 12},  {"HE140B", 140, 140, 7.0, 12.0, 12},   {"HE160B", 160, 160, 8.0, 13.0, 15},
    {"HE180B", 180, 180, 8.5, 14.0, 15},  {"HE200B", 200, 200, 9.0, 15.0, 18},   {"HE220B", 220, 220, 9.5, 16.0, 18},
    {"HE240B", 240, 240, 10.0, 17.0, 21}, {"HE260B", 260, 260, 10.0, 17.5, 24},  {"HE280B", 280, 280, 10.5, 18.0, 24},
    {"HE300B", 300, 300, 11.0, 19.0, 27}, {"HE320A", 310, 300, 9.0, 15.5, 27},   {"HE340A", 330, 300, 9.5, 16.5, 27},
    {"HE360A", 350, 300, 10.0, 17.5, 27}, {"HE400A", 390, 300, 11.0, 19.0, 27},  {"HE450A", 440, 300, 11.5, 21.0, 27},
    {"HE500A", 490, 300, 12.0, 23.0, 27}, {"HE550A", 540, 300, 12.5, 24.0, 27},  {"HE600A", 590, 300, 13.0, 25.0, 27},
    {"HE650A", 640, 300, 13.5, 26.0, 27}, {"HE700A", 690, 300, 14.5, 27.0, 27},  {"HE800A", 790, 300, 15.0, 28.0, 30},
    {"HE900A", 890, 300, 16.0, 30.0, 30}, {"HE1000A", 990, 300, 16.5, 31.0, 30}, {"HE320B", 320, 300, 11.5, 20.5, 27},
    {"HE340B", 340, 300, 12.0, 21.5, 27}, {"HE360B", 360, 300, 12.5, 22.5, 27},  {"HE400B", 400, 300, 13.5, 24.0, 27},
    {"HE450B", 450, 300, 14.0, 26.0, 27}, {"HE500B", 500, 300, 14.5, 28.0, 27},  {"HE550B", 550, 300, 15.0, 29.0, 27},
    {"HE600B", 600, 300, 15.5, 30.0, 27}, {"HE650B", 650, 300, 16.0, 31.0, 27},  {"HE700B", 700, 300, 17.0, 32.0, 27},
    {"HE800B", 800, 300, 17.5, 33.0, 30}, {"HE900B", 900, 300, 18.5, 35.0, 30},  {"HE1000B", 1000, 300, 19.0, 36.0, 30},
    {"HE100M", 120, 106, 12.0, 20.0, 12}, {"HE200M", 220, 206, 15.0, 25.0, 18},  {"HE300M", 340, 310, 21.0, 39.0, 27},
};

// Channels and equal angles, taken with parallel flanges of the mean thickness.
const Masse kUProfile[] = {
    {"U100", 100, 50, 6.0, 8.5, 8.5},
    {"U200", 200, 75, 8.5, 11.5, 11.5},
    {"U300", 300, 100, 10.0, 16.0, 16.0},
};
const Masse kLProfile[] = {
    {"L50X5", 50, 50, 5, 5, 7},
    {"L100X10", 100, 100, 10, 10, 12},
};
// Round tubes: outer diameter and wall (mm).
const double kRohre[][2] = {{168.3, 8.0}, {114.3, 6.3}, {219.1, 10.0}};

// Root fillet between two plates: area, distance of its centroid from the corner lines.
constexpr double kKehlFlaeche = 1.0 - std::numbers::pi / 4.0;
constexpr double kKehlAbstand = (10.0 - 3.0 * std::numbers::pi) / (12.0 - 3.0 * std::numbers::pi);

PROFIL_Eintrag IProfil(const Masse& m) {
    PROFIL_Eintrag e;
    e.name = m.name;
    e.typ = "I";
    const double h = m.h / 10, b = m.b / 10, s = m.s / 10, t = m.t / 10, r = m.r / 10;
    const double ak = kKehlFlaeche * r * r, ek = kKehlAbstand * r;
    const double hw = h - 2 * t;
    const double A = 2 * b * t + hw * s + 4 * ak;
    const double zk = h / 2 - t - ek, yk = s / 2 + ek;
    const double Iy = (b * h * h * h - (b - s) * hw * hw * hw) / 12 + 4 * ak * zk * zk;
    const double Iz = (2 * t * b * b * b + hw * s * s * s) / 12 + 4 * ak * yk * yk;
    const double Wply = b * t * (h - t) + s * hw * hw / 4 + 4 * ak * zk;
    const double Wplz = t * b * b / 2 + hw * s * s / 4 + 4 * ak * yk;
    const double alpha = 0.15 * std::min(s, t) / std::max(s, t);
    const double D = ((t + r) * (t + r) + s * (r + s / 4)) / (2 * r + t);
    const double IT = 2.0 / 3.0 * b * t * t * t * (1 - 0.63 * t / b) + hw * s * s * s / 3 + 2 * alpha * std::pow(D, 4);
    const double Iw = Iz * (h - t) * (h - t) / 4;
    e.p[0] = static_cast<float>(h);
    e.p[1] = static_cast<float>(b);
    e.p[2] = static_cast<float>(s);
    e.p[3] = static_cast<float>(t);
    e.p[4] = static_cast<float>(A);
    e.p[6] = static_cast<float>(h / 2);
    e.p[7] = static_cast<float>(b / 2);
    e.p[13] = static_cast<float>(Iy);
    e.p[14] = static_cast<float>(-Iy / (h / 2));
    e.p[15] = static_cast<float>(Iy / (h / 2));
    e.p[17] = static_cast<float>(Wply);
    e.p[18] = static_cast<float>(Iz);
    e.p[19] = static_cast<float>(-Iz / (b / 2));
    e.p[20] = static_cast<float>(Iz / (b / 2));
    e.p[22] = static_cast<float>(Wplz);
    e.p[23] = static_cast<float>(IT);
    e.p[24] = static_cast<float>(Iw);
    e.p[25] = static_cast<float>(r);
    return e;
}

// Sections of a few rectangles (channels, angles) without fillets: centroid, second moments,
// principal values.
struct Rechteck {
    double y0, z0, y1, z1;
};

PROFIL_Eintrag AusRechtecken(const char* name, const char* typ, double h, double b, double s, double t, double r,
                             const std::vector<Rechteck>& teile) {
    PROFIL_Eintrag e;
    e.name = name;
    e.typ = typ;
    double A = 0, Sy = 0, Sz = 0;
    for (const auto& q : teile) {
        const double a = (q.y1 - q.y0) * (q.z1 - q.z0);
        A += a;
        Sy += a * (q.y0 + q.y1) / 2;
        Sz += a * (q.z0 + q.z1) / 2;
    }
    const double yS = Sy / A, zS = Sz / A;
    double Iy = 0, Iz = 0, Iyz = 0, IT = 0;
    for (const auto& q : teile) {
        const double w = q.y1 - q.y0, d = q.z1 - q.z0, a = w * d;
        const double yc = (q.y0 + q.y1) / 2 - yS, zc = (q.z0 + q.z1) / 2 - zS;
        Iy += w * d * d * d / 12 + a * zc * zc;
        Iz += d * w * w * w / 12 + a * yc * yc;
        Iyz += a * yc * zc;
        const double lang = std::max(w, d), kurz = std::min(w, d);
        IT += lang * kurz * kurz * kurz / 3 * (1 - 0.63 * kurz / lang);
    }
    double alpha = 0, I1 = Iy, I2 = Iz;
    if (std::fabs(Iyz) > 1e-6 * (Iy + Iz)) {
        alpha = 0.5 * std::atan2(-2 * Iyz, Iy - Iz);
        const double R = std::sqrt(4 * Iyz * Iyz + (Iy - Iz) * (Iy - Iz));
        I1 = (Iy + Iz + R) / 2;
        I2 = (Iy + Iz - R) / 2;
        if (alpha > std::numbers::pi / 4) {
            alpha -= std::numbers::pi / 2;
            std::swap(I1, I2);
        }
        if (alpha < -std::numbers::pi / 4) {
            alpha += std::numbers::pi / 2;
            std::swap(I1, I2);
        }
    }
    // Extreme distances over the corners in principal axes.
    const double c = std::cos(alpha), sn = std::sin(alpha);
    double umin = 0, umax = 0, vmin = 0, vmax = 0;
    for (const auto& q : teile) {
        for (double y : {q.y0, q.y1}) {
            for (double z : {q.z0, q.z1}) {
                const double u = c * (y - yS) + sn * (z - zS), v = c * (z - zS) - sn * (y - yS);
                umin = std::min(umin, u);
                umax = std::max(umax, u);
                vmin = std::min(vmin, v);
                vmax = std::max(vmax, v);
            }
        }
    }
    e.p[0] = static_cast<float>(h);
    e.p[1] = static_cast<float>(b);
    e.p[2] = static_cast<float>(s);
    e.p[3] = static_cast<float>(t);
    e.p[4] = static_cast<float>(A);
    e.p[6] = static_cast<float>(zS);
    e.p[7] = static_cast<float>(yS);
    e.p[8] = static_cast<float>(std::tan(alpha));
    e.p[13] = static_cast<float>(I1);
    e.p[14] = static_cast<float>(I1 / vmin);
    e.p[15] = static_cast<float>(I1 / vmax);
    e.p[18] = static_cast<float>(I2);
    e.p[19] = static_cast<float>(I2 / umin);
    e.p[20] = static_cast<float>(I2 / umax);
    e.p[23] = static_cast<float>(IT);
    e.p[25] = static_cast<float>(r);
    return e;
}

PROFIL_Eintrag UProfil(const Masse& m) {
    const double h = m.h / 10, b = m.b / 10, s = m.s / 10, t = m.t / 10;
    // Measured from the back of the web (y) and the top (z).
    return AusRechtecken(m.name, "U", h, b, s, t, m.r / 10, {{0, 0, b, t}, {0, h - t, b, h}, {0, t, s, h - t}});
}

PROFIL_Eintrag LProfil(const Masse& m) {
    const double a = m.h / 10, b = m.b / 10, s = m.s / 10, t = m.t / 10;
    return AusRechtecken(m.name, "L", a, b, s, 0.0f, m.r / 10, {{0, 0, s, a}, {s, a - t, b, a}});
}

PROFIL_Eintrag Rohr(double D, double w) {
    PROFIL_Eintrag e;
    char name[32];
    std::snprintf(name, sizeof name, "R%.1fX%.1f", D, w);
    e.name = name;
    e.typ = "R";
    const double Dc = D / 10, t = w / 10, R = Dc / 2, ri = R - t;
    const double A = std::numbers::pi * (R * R - ri * ri);
    const double I = std::numbers::pi / 4 * (R * R * R * R - ri * ri * ri * ri);
    const double Wpl = (Dc * Dc * Dc - std::pow(Dc - 2 * t, 3)) / 6;
    e.p[0] = static_cast<float>(Dc);
    e.p[1] = static_cast<float>(Dc);
    e.p[2] = static_cast<float>(t);
    e.p[4] = static_cast<float>(A);
    e.p[6] = static_cast<float>(R);
    e.p[7] = static_cast<float>(R);
    e.p[13] = static_cast<float>(I);
    e.p[18] = static_cast<float>(I);
    e.p[14] = static_cast<float>(-I / R);
    e.p[15] = static_cast<float>(I / R);
    e.p[19] = static_cast<float>(-I / R);
    e.p[20] = static_cast<float>(I / R);
    e.p[17] = static_cast<float>(Wpl);
    e.p[22] = static_cast<float>(Wpl);
    e.p[23] = static_cast<float>(2 * I);
    return e;
}

std::string Gross(const std::string& s) {
    std::string r = s;
    for (auto& ch : r) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return r;
}

}  // namespace

void Sortiere_PROFIL(std::vector<PROFIL_Eintrag>& saetze) {
    std::sort(saetze.begin(), saetze.end(), [](const PROFIL_Eintrag& a, const PROFIL_Eintrag& b) {
        const std::string x = Gross(a.name), y = Gross(b.name);
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
            return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
        });
    });
}

std::vector<PROFIL_Eintrag> PROFIL_Standardsaetze() {
    std::vector<PROFIL_Eintrag> v;
    for (const auto& m : kIProfile) v.push_back(IProfil(m));
    for (const auto& m : kUProfile) v.push_back(UProfil(m));
    for (const auto& m : kLProfile) v.push_back(LProfil(m));
    for (const auto& r : kRohre) v.push_back(Rohr(r[0], r[1]));
    Sortiere_PROFIL(v);
    return v;
}

bool Schreib_PROFIL_Datei(const std::string& pfad, const std::vector<PROFIL_Eintrag>& saetze) {
    SichereDatei datei(pfad);
    std::FILE* f = datei.datei();
    if (f == nullptr) return false;
    bool ok = true;
    for (const auto& e : saetze) ok = ok && Schreib_PROFIL_Satz(f, e.name, e.p, e.typ.c_str());
    // A failed record leaves the old file as it was.
    return ok && datei.Abschliessen() == 0;
}
