// Pictures of imported cross-sections: the screen drawing, the list drawing and tables, and the prepared
// wall and contour outlines with their faces, corners, normals and bisectors.
#include "steel/qimpbild.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "base/itext.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

constexpr double kWurzelHalb = 0.7071067811865475;

struct Knoten {
    int nummer = 0;
    double y = 0.0;
    double z = 0.0;
};

struct Wand {
    int nummer = 0;
    double dicke = 0.0;
    int a = 0;  // indices into the node table
    int e = 0;
};

struct KonturPunkt {
    double y = 0.0;
    double z = 0.0;
    double bogen = 0.0;
};

struct Bilder {
    int faktor = 1710;
    const QImport* duennKnoten = nullptr;
    std::vector<Knoten> knoten;
    std::vector<Wand> waende;
    const QImport* polyKnoten = nullptr;
    std::vector<std::vector<KonturPunkt>> konturen;
};

Bilder& B() {
    static Bilder b;
    return b;
}

void VerwerfeDuenn() {
    B().duennKnoten = nullptr;
    B().knoten.clear();
    B().waende.clear();
}

void VerwerfePoly() {
    B().polyKnoten = nullptr;
    B().konturen.clear();
}

// Reads the NODES and LINES parts; false when a part, a line or a wall's node is missing.
bool LiesLinienmodell(QImport* q, std::vector<Knoten>& knoten, std::vector<Wand>& waende) {
    int n = INT_MIN;
    if (!Find_QImport_Keyword(q, "NODES", &n) || n < 0) return false;
    for (int i = 0; i < n; ++i) {
        const char* z = Next_QImport_Line();
        Knoten k;
        if (z == nullptr || std::sscanf(z, "%d%lf%lf", &k.nummer, &k.y, &k.z) != 3) return false;
        knoten.push_back(k);
    }
    int m = INT_MIN;
    if (!Find_QImport_Keyword(q, "LINES", &m) || m < 0) return false;
    for (int i = 0; i < m; ++i) {
        const char* z = Next_QImport_Line();
        int nr, a, e;
        double t;
        if (z == nullptr || std::sscanf(z, "%d%d%d%lf", &nr, &a, &e, &t) != 4) return false;
        auto suche = [&](int nummer) {
            for (size_t j = 0; j < knoten.size(); ++j)
                if (knoten[j].nummer == nummer) return static_cast<int>(j);
            return -1;
        };
        Wand w{nr, t, suche(a), suche(e)};
        if (w.a < 0 || w.e < 0) return false;
        waende.push_back(w);
    }
    return true;
}

void Schwerpunkt(QImport* q, double* ys, double* zs) {
    *ys = 0.0;
    *zs = 0.0;
    double v;
    if (Get_QImport_Value(q, ".EY_", &v)) *ys = v;
    if (Get_QImport_Value(q, ".EZ_", &v)) *zs = v;
}

// Unit vector from the start to the end of a wall and its length.
double Richtung(const Knoten& a, const Knoten& e, double* uy, double* uz) {
    const double dy = e.y - a.y;
    const double dz = e.z - a.z;
    const double l = std::hypot(dy, dz);
    *uy = l > 0.0 ? dy / l : 0.0;
    *uz = l > 0.0 ? dz / l : 0.0;
    return l;
}

}  // namespace

TALP_MODULE_RESET(Steel, "steel/qimpbild", Reset_QImport_Bilder)

void Reset_QImport_Bilder() {
    VerwerfeDuenn();
    VerwerfePoly();
    B().faktor = 1710;
}

void Forget_QImport_Bilder(const QImport* q) {
    if (q == nullptr || q == B().duennKnoten) VerwerfeDuenn();
    if (q == nullptr || q == B().polyKnoten) VerwerfePoly();
}

void Set_QImport_Picture_Factor(int faktor) { B().faktor = faktor; }

// ---------------------------------------------------------------------------------------------
// Screen drawing

void Draw_QImport_Picture(QImport* q, int x1, int y1, int x2, int y2, int rand, int artFilter) {
    const int hintergrund = Nearest_Color_Index(255, 251, 240);
    pxFgc(hintergrund);
    pxRect(x1, y1, x2, y2);
    if (q == nullptr || q->text.empty() || (artFilter != 3 && artFilter != q->kind)) return;
    int n = INT_MIN;
    if (!Find_QImport_Keyword(q, "PICTURE", &n) || n == INT_MIN) return;
    const int breite = x2 - x1 - 2 * rand;
    const int hoehe = y2 - y1 - 2 * rand;
    const double s = std::min(breite, hoehe);
    const int mx = x1 + rand + breite / 2;
    const int my = y1 + rand + hoehe / 2;
    auto px = [&](double y) { return static_cast<int>(mx + y * s); };
    auto py = [&](double z) { return static_cast<int>(my + z * s); };
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    if (q->kind == 1) {
        const int fuellung = Nearest_Color_Index(128, 192, 192);
        const int umriss = Nearest_Color_Index(64, 96, 128);
        for (int i = 0; i < n; ++i) {
            const char* z = Next_QImport_Line();
            double ya, za, ye, ze, t;
            if (z == nullptr || std::sscanf(z, "%lf%lf%lf%lf%lf", &ya, &za, &ye, &ze, &t) != 5) break;
            double uy, uz;
            if (Richtung({0, ya, za}, {0, ye, ze}, &uy, &uz) <= 0.0) continue;
            const double ny = t / 2 * uz, nz = -t / 2 * uy;
            const int xs[4] = {px(ya - ny), px(ya + ny), px(ye + ny), px(ye - ny)};
            const int ys[4] = {py(za - nz), py(za + nz), py(ze + nz), py(ze - nz)};
            pxFgc(fuellung);
            pxFill(4, xs, ys);
            pxFgc(umriss);
            for (int k = 0; k < 4; ++k) pxLine(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4]);
        }
    } else if (q->kind == 2) {
        const int flaeche = Nearest_Color_Index(200, 200, 170);
        for (int c = 0; c <= n; ++c) {
            const char* z = Next_QImport_Line();
            int m = 0;
            if (z == nullptr || std::sscanf(z, "%d", &m) != 1 || m < 0) break;
            std::vector<int> xs, ys;
            for (int i = 0; i < m; ++i) {
                const char* p = Next_QImport_Line();
                double y, zz;
                if (p == nullptr || std::sscanf(p, "%lf%lf", &y, &zz) != 2) break;
                xs.push_back(px(y));
                ys.push_back(py(zz));
            }
            if (xs.size() != static_cast<size_t>(m)) break;
            if (m == 0) continue;
            pxFgc(c == 0 ? flaeche : hintergrund);
            pxFill(m, xs.data(), ys.data());
            pxFgc(BLACK_CI);
            pxLine(xs[m - 1], ys[m - 1], xs[0], ys[0]);
            for (int i = 0; i + 1 < m; ++i) pxLine(xs[i], ys[i], xs[i + 1], ys[i + 1]);
        }
    }
    pxView(vx1, vy1, vx2, vy2);
}

// ---------------------------------------------------------------------------------------------
// List output

namespace {

// What an axis label must keep off: the walls of the section (their middle lines with half their
// thickness) and the labels of the nodes and walls, all in drawing coordinates.
struct Bildbelegung {
    struct Strecke {
        double ay, az, ey, ez, halb;
    };
    std::vector<Strecke> waende;
    std::vector<std::pair<double, double>> marken;

    bool belegt(double y, double z, double w) const {
        for (const auto& [my, mz] : marken)
            if (std::fabs(y - my) < 0.7 * w && std::fabs(z - mz) < 0.35 * w) return true;
        for (const Strecke& st : waende) {
            const double dy = st.ey - st.ay, dz = st.ez - st.az, l2 = dy * dy + dz * dz;
            double t = l2 > 0.0 ? ((y - st.ay) * dy + (z - st.az) * dz) / l2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            if (std::hypot(y - (st.ay + t * dy), z - (st.az + t * dz)) < st.halb + 0.2 * w) return true;
        }
        return false;
    }
};

void pfeil(std::FILE* f, const QImport_Vektor& start, const QImport_Vektor& richtung, const char* text,
           const QImport_Fenster& fenster, double c, double w, const Bildbelegung* belegung) {
    const double d = 0.5 * std::min({start.y - fenster.yMin, fenster.yMax - start.y, start.z - fenster.zMin,
                                     fenster.zMax - start.z});
    double uy, uz;
    Richtung({0, start.y, start.z}, {0, richtung.y, richtung.z}, &uy, &uz);
    const double ty = c * (start.y + d * uy);
    const double tz = c * (start.z + d * uz);
    std::fprintf(f, " 6 0.04\n");
    std::fprintf(f, " 1 %f %f %f %f\n", c * start.y, c * start.z, ty, tz);
    std::fprintf(f, " 6 0.01\n");
    std::fprintf(f, " 20 10\n");
    std::fprintf(f, "18 3 %f %f %f %f %f %f\n", ty + 0.3 * w * uy, tz + 0.3 * w * uz, ty + 0.1 * w * uz,
                 tz - 0.1 * w * uy, ty - 0.1 * w * uz, tz + 0.1 * w * uy);
    std::fprintf(f, " 7 5\n");
    std::fprintf(f, " 23 0 0\n");
    double ly = c * (start.y + (d + 0.6 * w / c) * uy);
    double lz = c * (start.z + (d + 0.6 * w / c) * uz);
    // A label that would stand on a wall or on another label moves beside the arrow, at its head
    // or else halfway along it.
    if (belegung != nullptr && belegung->belegt(ly, lz, w)) {
        bool frei = false;
        for (const double anteil : {1.0, 0.5}) {
            const double ky = c * start.y + anteil * (ty - c * start.y), kz = c * start.z + anteil * (tz - c * start.z);
            for (const double seite : {1.0, -1.0}) {
                const double y = ky + seite * 0.45 * w * uz, z = kz - seite * 0.45 * w * uy;
                if (!frei && !belegung->belegt(y, z, w)) {
                    ly = y;
                    lz = z;
                    frei = true;
                }
            }
        }
    }
    std::fprintf(f, " 9 %f %f %f %f 210 «%s»\n", ly, lz, ly, lz, text != nullptr ? text : "");
}

}  // namespace

void Write_QImport_Arrow_Scaled(std::FILE* f, const QImport_Vektor& start, const QImport_Vektor& richtung,
                                const char* text, const QImport_Fenster& fenster, double c, double w) {
    pfeil(f, start, richtung, text, fenster, c, w, nullptr);
}

void Write_QImport_Arrow(std::FILE* f, const char* text, const QImport_Vektor& start, const QImport_Vektor& richtung,
                         const QImport_Fenster& fenster, double w) {
    Write_QImport_Arrow_Scaled(f, start, richtung, text, fenster, 10.0, w);
}

void Write_QImport1_to_ZAV(std::FILE* f, QImport* q) {
    if (f == nullptr || q == nullptr) return;
    std::vector<Knoten> knoten;
    std::vector<Wand> waende;
    if (!LiesLinienmodell(q, knoten, waende) || knoten.empty()) return;

    double yMin = knoten[0].y, yMax = yMin, zMin = knoten[0].z, zMax = zMin;
    for (const Knoten& k : knoten) {
        yMin = std::min(yMin, k.y);
        yMax = std::max(yMax, k.y);
        zMin = std::min(zMin, k.z);
        zMax = std::max(zMax, k.z);
    }
    double tMax = 0.0;
    for (const Wand& w : waende) tMax = std::max(tMax, w.dicke);
    double bw = yMax - yMin + tMax;
    double bh = zMax - zMin + tMax;
    // Enlarged so that the framed area is one and a half times the section's box.
    const double d = std::sqrt((bw + bh) * (bw + bh) / 4 + bw * bh / 2) - (bw + bh) / 2;
    bw += d;
    bh += d;
    double breite, hoehe, linkerRand;
    if (bw / bh > 0.7777777777777778) {
        breite = 7.0;
        hoehe = 7.0 * bh / bw;
        linkerRand = 8.5;
    } else {
        hoehe = 9.0;
        breite = 9.0 * bw / bh;
        linkerRand = breite + 1.5;
    }
    const QImport_Fenster fenster{(yMin + yMax - bw) / 2, (yMin + yMax + bw) / 2, (zMin + zMax - bh) / 2,
                                  (zMin + zMax + bh) / 2};
    const double w = bw * 10 / breite;

    std::fprintf(f, "#SETFLAGS\n %d\n\n", 4295);
    std::fprintf(f, "#SETYPOS\n%d 1\n", 768);
    std::fprintf(f, "#SHOWGRAFIC\n");
    std::fprintf(f, "1 0 1\n");
    std::fprintf(f, " Sonderquerschnitt: %s\n", Fremdtext(Get_QImport_Name(q)).c_str());
    std::fprintf(f, " importiert aus dem Programm ╬H╬_7Q-MIRL╬r,  Typ: dünnwandig\n");
    std::fprintf(f, "0 0 0\n");
    std::fprintf(f, "%d\n", static_cast<int>(breite * hoehe * B().faktor));
    std::fprintf(f, "%f %f %f %f\n", fenster.yMax * 10, fenster.yMin * 10, fenster.zMax * 10, fenster.zMin * 10);
    std::fprintf(f, "20 11\n");

    struct Flaeche {
        double ay, az, ey, ez, ny, nz;
    };
    auto flaeche = [&](const Wand& wd, Flaeche* fl) {
        const Knoten& a = knoten[wd.a];
        const Knoten& e = knoten[wd.e];
        double uy, uz;
        if (Richtung(a, e, &uy, &uz) <= 0.0) return false;
        *fl = {a.y * 10, a.z * 10, e.y * 10, e.z * 10, wd.dicke / 2 * uz * 10, -wd.dicke / 2 * uy * 10};
        return true;
    };
    // A wall's number stands beside the wall on the side of the section's middle, a node's
    // number outside the section, away from its middle, clear of the walls that meet there
    // (the picture's y runs to the left of the page and its z down).
    // Where the principal axes are drawn from the centroid (along +y and +z), a wall's number
    // that would stand on one of them moves along its wall.
    const double cy = (yMin + yMax) * 5, cz = (zMin + zMax) * 5;
    double achseY = 0, achseZ = 0;
    const bool achsen = Get_QImport_Value(q, ".EY_", &achseY) && Get_QImport_Value(q, ".EZ_", &achseZ);
    const auto aufAchse = [&](double y, double z) {
        const double sy = achseY * 10, sz = achseZ * 10, n = 0.4 * w;
        return achsen && ((std::fabs(z - sz) < n && y > sy - n) || (std::fabs(y - sy) < n && z > sz - n));
    };
    auto wandMarke = [&](const Wand& wd, double ay, double az, double ey, double ez, double ny, double nz) {
        const double t = std::hypot(ny, nz);
        double uy = t > 0.0 ? ny / t : 0.0, uz = t > 0.0 ? nz / t : 0.0;
        if (uy * ((ay + ey) / 2 - cy) + uz * ((az + ez) / 2 - cz) > 1e-9) uy = -uy, uz = -uz;
        const double a = t > 0.0 ? wd.dicke / 2 * 10 + 0.22 * w : 0.0;
        const auto marke = [&](double u) {
            return std::pair{ay + u * (ey - ay) + a * uy, az + u * (ez - az) + a * uz};
        };
        for (double u : {0.5, 0.3, 0.7}) {
            const auto m = marke(u);
            if (!aufAchse(m.first, m.second)) return m;
        }
        return marke(0.5);
    };
    struct KnotenMarke {
        double y, z;
        int ausrichtung;
    };
    auto knotenMarke = [&](size_t i) {
        const Knoten& k = knoten[i];
        double halb = 0;
        for (const Wand& wd : waende)
            if (static_cast<size_t>(wd.a) == i || static_cast<size_t>(wd.e) == i)
                halb = std::max(halb, wd.dicke / 2 * 10);
        const double dy = k.y * 10 - cy, dz = k.z * 10 - cz, r = std::hypot(dy, dz);
        const double uy = r > 1e-9 ? dy / r : 0.0, uz = r > 1e-9 ? dz / r : -1.0;
        const double a = halb + 0.08 * w;
        const double rechts = -uy, hoch = -uz;  // on the page
        const int waagerecht = rechts > 0.3 ? 1 : rechts < -0.3 ? 4 : 2;
        const int senkrecht = hoch > 0.3 ? 32 : hoch < -0.3 ? 8 : 16;
        return KnotenMarke{k.y * 10 + a * uy, k.z * 10 + a * uz, 192 + waagerecht + senkrecht};
    };
    Flaeche fl;
    for (const Wand& wd : waende) {
        if (!flaeche(wd, &fl)) continue;
        std::fprintf(f, "18 4\n");
        std::fprintf(f, "%.2f %.2f  ", fl.ay - fl.ny, fl.az - fl.nz);
        std::fprintf(f, "%.2f %.2f  ", fl.ay + fl.ny, fl.az + fl.nz);
        std::fprintf(f, "%.2f %.2f  ", fl.ey + fl.ny, fl.ez + fl.nz);
        std::fprintf(f, "%.2f %.2f\n", fl.ey - fl.ny, fl.ez - fl.nz);
    }
    std::fprintf(f, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
    for (const Wand& wd : waende) {
        if (!flaeche(wd, &fl)) continue;
        std::fprintf(f, " 6 0.01\n");
        std::fprintf(f, " 1 %f %f %f %f\n", fl.ay - fl.ny, fl.az - fl.nz, fl.ay + fl.ny, fl.az + fl.nz);
        std::fprintf(f, " 1 %f %f %f %f\n", fl.ay + fl.ny, fl.az + fl.nz, fl.ey + fl.ny, fl.ez + fl.nz);
        std::fprintf(f, " 1 %f %f %f %f\n", fl.ey + fl.ny, fl.ez + fl.nz, fl.ey - fl.ny, fl.ez - fl.nz);
        std::fprintf(f, " 1 %f %f %f %f\n", fl.ey - fl.ny, fl.ez - fl.nz, fl.ay - fl.ny, fl.az - fl.nz);
        std::fprintf(f, " 6 0.03\n");
        std::fprintf(f, " 1 %f %f %f %f\n", fl.ay, fl.az, fl.ey, fl.ez);
        std::fprintf(f, " 4 1\n");
        const auto [my, mz] = wandMarke(wd, fl.ay, fl.az, fl.ey, fl.ez, fl.ny, fl.nz);
        std::fprintf(f, " 9 %f %f %f %f 210 «%d »\n", my, mz, my, mz, wd.nummer);
    }
    std::fprintf(f, " 7 2\n");
    for (size_t i = 0; i < knoten.size(); ++i) {
        const Knoten& k = knoten[i];
        std::fprintf(f, " 34 %f %f Global_Node_Mask\n", k.y * 10, k.z * 10);
        // Nodes at one point share one label, their numbers joined by commas.
        const auto gleich = [&](const Knoten& o) { return o.y == k.y && o.z == k.z; };
        if (std::any_of(knoten.begin(), knoten.begin() + static_cast<std::ptrdiff_t>(i), gleich)) continue;
        std::string nummern = std::to_string(k.nummer);
        for (size_t j = i + 1; j < knoten.size(); ++j)
            if (gleich(knoten[j])) nummern += "," + std::to_string(knoten[j].nummer);
        const KnotenMarke m = knotenMarke(i);
        std::fprintf(f, " 9 %f %f %f %f %d «%s»\n", m.y, m.z, m.y, m.z, m.ausrichtung, nummern.c_str());
    }
    double sy, sz;
    if (Get_QImport_Value(q, ".EY_", &sy) && Get_QImport_Value(q, ".EZ_", &sz)) {
        const QImport_Vektor s{0, sy, sz};
        Bildbelegung belegung;
        for (const Wand& wd : waende) {
            if (!flaeche(wd, &fl)) continue;
            belegung.waende.push_back({fl.ay, fl.az, fl.ey, fl.ez, wd.dicke / 2 * 10});
            belegung.marken.push_back(wandMarke(wd, fl.ay, fl.az, fl.ey, fl.ez, fl.ny, fl.nz));
        }
        for (size_t i = 0; i < knoten.size(); ++i) {
            const KnotenMarke m = knotenMarke(i);
            belegung.marken.emplace_back(m.y, m.z);
        }
        pfeil(f, s, {0, sy + 1000, sz}, "m", fenster, 10.0, w, &belegung);
        pfeil(f, s, {0, sy, sz + 1000}, "n", fenster, 10.0, w, &belegung);
        std::fprintf(f, " 34 %f %f Global_Node_Mask\n", sy * 10, sz * 10);
        const double ty = sy * 10 - 0.3 * w, tz = sz * 10 - 0.1 * w;
        std::fprintf(f, " 9 %f %f %f %f 210 «S»\n", ty, tz, ty, tz);
    }
    std::fprintf(f, "-1\n\n");
    std::fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, linkerRand);
    std::fprintf(f, "#SETYPOS\n%d 1\n", 1024);
    std::fprintf(f, "#SETYPOS\n%d 1.0\n", 256);

    std::fprintf(f, "#SHOWTABLE\n 0 1 0\n ╬H╬_Punktkoordinaten╬r\n 1 1 -1 -1 1\n 5.4\n");
    std::fprintf(f, "   Nr.      y       z\n    -      mm      mm\n");
    for (const Knoten& k : knoten) std::fprintf(f, " ╬b%4d╬r %8.1f%8.1f\n", k.nummer, k.y * 10, k.z * 10);
    std::fprintf(f, "#END_OF_TEXT\n");
    std::fprintf(f, "#SHOWTABLE\n 0 1 0\n ╬H╬_Linienelemente╬r\n 1 1 -1 -1 1\n 5.4\n");
    std::fprintf(f, "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
    for (const Wand& wd : waende)
        std::fprintf(f, " ╬b%4d╬r %5d%5d %6.1f\n", wd.nummer, knoten[wd.a].nummer, knoten[wd.e].nummer, wd.dicke * 10);
    std::fprintf(f, "#END_OF_TEXT\n");
    std::fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
    std::fprintf(f, "#SETYPOS\n%d 0\n", 4);
}

void Write_QImport2_to_ZAV(std::FILE* f, QImport* q) {
    if (f == nullptr || q == nullptr) return;
    std::fprintf(f, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: %s\n", Fremdtext(Get_QImport_Name(q)).c_str());
    std::fprintf(f, " importiert aus dem Programm ╬H╬_7Q-MIRL╬r,  Typ: dickwandig (ohne Abbildung)\n");
    std::fprintf(f, " 1 0 -1 -1 0\n Kennwerte\n");
    struct Kennwert {
        const char* key;
        const char* zeile;
        bool betrag;
    };
    static const Kennwert kWerte[] = {
        {".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", false},
        {".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n", false},
        {".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n", false},
        {".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", false},
        {".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n", true},
        {".W1-", "     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n", true},
        {".W2+", "     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n", true},
        {".W2-", "     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n", true},
    };
    for (const Kennwert& k : kWerte) {
        double v;
        if (Get_QImport_Value(q, k.key, &v)) std::fprintf(f, k.zeile, k.betrag ? std::fabs(v) : v);
    }
    std::fprintf(f, "#END_OF_TEXT\n");
}

void Write_QImports_to_ZAV(std::FILE* f) {
    if (f == nullptr) return;
    const int n = Count_QImports();
    for (int i = 1; i <= n; ++i) {
        QImport* q = Get_QImport_by_Number(i);
        if (q == nullptr || q->listMarke == 0) continue;
        if (q->kind == 1)
            Write_QImport1_to_ZAV(f, q);
        else
            Write_QImport2_to_ZAV(f, q);
    }
}

// ---------------------------------------------------------------------------------------------
// Prepared thin-walled section

int Prepare_Qimport_FotoArea1(QImport* q) {
    if (q == nullptr) return 0;
    if (q == B().duennKnoten) return static_cast<int>(B().waende.size());
    VerwerfeDuenn();
    double ys, zs;
    Schwerpunkt(q, &ys, &zs);
    std::vector<Knoten> knoten;
    std::vector<Wand> waende;
    if (!LiesLinienmodell(q, knoten, waende)) return 0;
    for (Knoten& k : knoten) {
        k.y -= ys;
        k.z -= zs;
    }
    B().duennKnoten = q;
    B().knoten = std::move(knoten);
    B().waende = std::move(waende);
    return static_cast<int>(B().waende.size());
}

int Get_QImport_Line_Sides(const QImport* q, int wand) {
    return q != nullptr && q == B().duennKnoten && wand >= 0 && wand < static_cast<int>(B().waende.size()) ? 4 : 0;
}

namespace {

// Unit vector of the wall and its right normal; false for an invalid wall or one without length.
bool WandAchsen(const QImport* q, int wand, const Wand** wd, double* uy, double* uz) {
    if (Get_QImport_Line_Sides(q, wand) == 0) return false;
    *wd = &B().waende[wand];
    return Richtung(B().knoten[(*wd)->a], B().knoten[(*wd)->e], uy, uz) > 0.0;
}

}  // namespace

int Get_QImport_Line_Normal(const QImport* q, int wand, int seite, QImport_Vektor* v) {
    const Wand* wd;
    double uy, uz;
    if (v == nullptr || seite < 0 || seite > 4 || !WandAchsen(q, wand, &wd, &uy, &uz)) return 0;
    switch (seite) {
    case 1:
        *v = {0, uy, uz};
        break;
    case 2:
        *v = {0, -uz, uy};
        break;
    case 3:
        *v = {0, -uy, -uz};
        break;
    default:
        *v = {0, uz, -uy};
        break;
    }
    return 1;
}

int Get_QImport_Line_Corner(const QImport* q, int wand, int ecke, int* flag, QImport_Vektor* punkt,
                            QImport_Vektor* diagonale) {
    const Wand* wd;
    double uy, uz;
    if (punkt == nullptr || diagonale == nullptr || ecke < 0 || ecke > 4 || !WandAchsen(q, wand, &wd, &uy, &uz))
        return 0;
    const Knoten& a = B().knoten[wd->a];
    const Knoten& e = B().knoten[wd->e];
    const double h = wd->dicke / 2;
    const double ry = uz, rz = -uy;  // right normal
    const double ly = -uz, lz = uy;  // left normal
    const Knoten* p = &a;
    double ny = ry, nz = rz, sy = -1.0;
    switch (ecke) {
    case 1:
        p = &e, sy = 1.0;
        break;
    case 2:
        p = &e, sy = 1.0, ny = ly, nz = lz;
        break;
    case 3:
        ny = ly, nz = lz;
        break;
    default:
        break;
    }
    *punkt = {0, p->y + h * ny, p->z + h * nz};
    *diagonale = {0, (sy * uy + ny) * kWurzelHalb, (sy * uz + nz) * kWurzelHalb};
    if (flag != nullptr) *flag = 1;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Prepared polygon section

namespace {

// Replaces each arc (a point with a non-zero arc value towards the next point) by inserted points.
std::vector<KonturPunkt> LoeseBoegenAuf(const std::vector<KonturPunkt>& punkte) {
    std::vector<KonturPunkt> aus;
    const size_t m = punkte.size();
    for (size_t i = 0; i < m; ++i) {
        const KonturPunkt& p = punkte[i];
        aus.push_back(p);
        const KonturPunkt& qp = punkte[(i + 1) % m];
        const double dy = qp.y - p.y, dz = qp.z - p.z;
        const double c = std::hypot(dy, dz);
        if (p.bogen == 0.0 || !(c > 0.0)) continue;
        double s = p.bogen * c;
        if (std::fabs(s) < 1e-5 * c) s = 1e-5 * c;
        const double r = c * c / (8 * s) + s / 2;
        const double my = (p.y + qp.y) / 2 + (s - r) * (-dz / c);
        const double mz = (p.z + qp.z) / 2 + (s - r) * (dy / c);
        const double phi = s > 0 ? 2 * std::atan2(c, -2 * (s - r)) : 2 * std::atan2(c, 2 * (s - r));
        const int k = std::max(3, static_cast<int>(5 * phi));
        const double vz = s > 0 ? -1.0 : 1.0;
        for (int j = 1; j <= k; ++j) {
            const double w = vz * j * phi / (k + 1);
            const double py = p.y - my, pz = p.z - mz;
            aus.push_back({my + py * std::cos(w) - pz * std::sin(w), mz + py * std::sin(w) + pz * std::cos(w), 0.0});
        }
    }
    return aus;
}

const std::vector<KonturPunkt>* Kontur(const QImport* q, int kontur) {
    if (q == nullptr || q != B().polyKnoten || kontur < 0 || kontur >= static_cast<int>(B().konturen.size()))
        return nullptr;
    return &B().konturen[kontur];
}

}  // namespace

int Prepare_Qimport_FotoArea2(QImport* q) {
    if (q == nullptr) return 0;
    if (q == B().polyKnoten) return static_cast<int>(B().konturen.size());
    VerwerfePoly();
    double ys, zs;
    Schwerpunkt(q, &ys, &zs);
    int n = INT_MIN;
    if (!Find_QImport_Keyword(q, "POLYS", &n) || n == INT_MIN) return 0;
    n = std::min(n, 99);
    std::vector<std::vector<KonturPunkt>> konturen;
    for (int c = 0; c <= n; ++c) {
        const char* z = Next_QImport_Line();
        int m = 0;
        if (z == nullptr || std::sscanf(z, "%d", &m) != 1 || m < 0) return 0;
        std::vector<KonturPunkt> punkte;
        for (int i = 0; i < m; ++i) {
            const char* p = Next_QImport_Line();
            int nr;
            KonturPunkt k;
            if (p == nullptr || std::sscanf(p, "%d%lf%lf%lf", &nr, &k.y, &k.z, &k.bogen) != 4) return 0;
            k.y -= ys;
            k.z -= zs;
            punkte.push_back(k);
        }
        konturen.push_back(LoeseBoegenAuf(punkte));
    }
    B().polyKnoten = q;
    B().konturen = std::move(konturen);
    return static_cast<int>(B().konturen.size());
}

int Get_QImport_Poly_Points(const QImport* q, int kontur) {
    const auto* k = Kontur(q, kontur);
    return k != nullptr ? static_cast<int>(k->size()) : 0;
}

int Get_QImport_Edge_Normal(const QImport* q, int kontur, int j, QImport_Vektor* v) {
    const auto* k = Kontur(q, kontur);
    if (k == nullptr || v == nullptr || j < 0 || j >= static_cast<int>(k->size())) return 0;
    const KonturPunkt& a = (*k)[j];
    const KonturPunkt& e = (*k)[(j + 1) % k->size()];
    const double dy = e.y - a.y, dz = e.z - a.z;
    const double l = std::hypot(dy, dz);
    if (!(l > 0.0)) return 0;
    *v = {0, dz / l, -dy / l};
    return 1;
}

int Get_QImport_Vertex_Bisector(const QImport* q, int kontur, int j, int* flag, QImport_Vektor* punkt,
                                QImport_Vektor* richtung) {
    const auto* k = Kontur(q, kontur);
    const int m = k != nullptr ? static_cast<int>(k->size()) : 0;
    if (k == nullptr || m == 0 || j < 0 || j > m || flag == nullptr || punkt == nullptr || richtung == nullptr)
        return 0;
    if (j == m) j = 0;
    const KonturPunkt& p = (*k)[j];
    const KonturPunkt& vor = (*k)[(j + m - 1) % m];
    const KonturPunkt& nach = (*k)[(j + 1) % m];
    *punkt = {0, p.y, p.z};
    *richtung = {};
    *flag = 0;
    const double l1 = std::hypot(p.y - vor.y, p.z - vor.z);
    const double l2 = std::hypot(p.y - nach.y, p.z - nach.z);
    if (!(l1 > 0.0) || !(l2 > 0.0)) return 1;
    const double u1y = (p.y - vor.y) / l1, u1z = (p.z - vor.z) / l1;
    const double u2y = (p.y - nach.y) / l2, u2z = (p.z - nach.z) / l2;
    const double my = u1y + u2y, mz = u1z + u2z;
    const double lm = std::hypot(my, mz);
    if (!(lm > 0.2)) return 1;
    if (mz * (u1y - u2y) - my * (u1z - u2z) > 0) {
        *flag = -1;
        *richtung = {0, -my / lm, -mz / lm};
    } else {
        *flag = 1;
        *richtung = {0, my / lm, mz / lm};
    }
    return 1;
}
