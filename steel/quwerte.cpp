// The section-value entry of steel profiles: the line model by source, the thin-walled analysis, tabulated
// values, the imported sections' values and the stress-point and plate tables.
#include "steel/quwerte.h"

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <numbers>
#include "base/ilesen.h"
#include "platform/modulereset.h"
#include "steel/linmod.h"
#include "steel/profil.h"
#include "steel/qimport.h"
#include "steel/vollquer.h"

namespace {

constexpr int kWerte = 36;

// The request as the cache compares it, field by field.
struct Schluessel {
    int art = 99999;
    int satz = 0;
    int lageGesetzt = 0;
    std::array<float, kWerte> p{};
    double dy = 0, dz = 0, winkel = 0;
    std::string name;
    char drehung = 0;
    bool operator==(const Schluessel&) const = default;
};

struct QuwerteZustand {
    Schluessel cache;
    int modus = 0;
    int quelle = 0x1e;
    std::unique_ptr<Spannungspunkttabelle> tabelle;  // some 320 KB: made when first used
};

QuwerteZustand& Z() {
    static QuwerteZustand z;
    return z;
}

double Kehrwert(double x) { return x != 0 ? 1.0 / x : 0.0; }

void Meldung(std::FILE* f, const char* text) {
    if (f != nullptr) std::fprintf(f, " %s\n", text);
}

Spannungspunkttabelle& Tabelle() {
    std::unique_ptr<Spannungspunkttabelle>& t = Z().tabelle;
    if (!t) t = std::make_unique<Spannungspunkttabelle>();
    return *t;
}

// The table as a fresh one (cleared in place: no second table on the stack).
void TabelleLeeren() {
    if (Spannungspunkttabelle* t = Z().tabelle.get()) {
        std::destroy_at(t);
        std::construct_at(t);
    }
}

// Name from bytes 4..18 of the designation text, up to the first blank.
std::string NameAusText(const char* text) {
    std::string n;
    if (text == nullptr) return n;
    const size_t len = strnlen(text, 20);
    for (size_t i = 4; i < len && i < 19; ++i) {
        if (text[i] == ' ' || text[i] == '\0') break;
        n += text[i];
    }
    return n;
}

int Build_Spannungspunkte() {
    const DWQB_Ergebnis& e = Get_DWQB_Ergebnis();
    Spannungspunkttabelle& tb = Tabelle();
    const Linienmodell& lm = e.modell;
    const double invA = Kehrwert(e.A), invI1 = Kehrwert(e.I1), invI2 = Kehrwert(e.I2);
    const double invIw = std::fabs(e.Iomega) > 1e-10 ? 1.0 / e.Iomega : 0;
    tb.alpha = e.alpha;
    tb.yS = e.yS;
    tb.zS = e.zS;
    tb.yM = e.yM;
    tb.zM = e.zM;
    const int m = std::min(lm.m, Linienmodell_Max);
    tb.linien = m;
    tb.stationen = 11 * m;
    tb.punkte = 33 * m;
    const double c = std::cos(e.alpha), s = std::sin(e.alpha);
    for (int k = 0; k < m; ++k) {
        const int i = lm.linienI[k], j = lm.linienJ[k];
        if (i < 0 || j < 0 || i >= lm.n || j >= lm.n) return 10;
        const double yi = lm.knotenY[i], zi = lm.knotenZ[i], yj = lm.knotenY[j], zj = lm.knotenZ[j];
        const double t = lm.linienDicke[k];
        const double invT = t > 0 ? 1.0 / t : 0.0;
        double wi, wj, tor, qy[11], qz[11], qw[11];
        if (!Get_Line_Shear_Flows(lm.linienNummer[k], &wi, &wj, &tor, qy, qz, qw)) return 10;
        tb.torsion[k] = tor;
        tb.omegaI[k] = wi;
        tb.omegaJ[k] = wj;
        const double dy = yj - yi, dz = zj - zi, L = std::sqrt(dy * dy + dz * dz);
        const double ny = L > 0 ? -t / 2 * dz / L : 0, nz = L > 0 ? t / 2 * dy / L : 0;
        const double a = nz * c - ny * s, b = nz * s + ny * c;
        for (int st = 0; st <= 10; ++st) {
            const double Sa = -qy[st], Sb = -qz[st], Sc = -qw[st];
            double* fl = tb.fluss[11 * k + st];
            fl[0] = Sa;
            fl[1] = Sb;
            fl[2] = Sc;
            const double y = yi + st * dy / 10, z = zi + st * dz / 10;
            const double u = c * (y - e.yS) + s * (z - e.zS), v = c * (z - e.zS) - s * (y - e.yS);
            const double kV1 = (c * Sa + s * Sb) * invT, kV2 = (c * Sb - s * Sa) * invT;
            const double kTw = Sc * invT;
            const double kW = (wi + st * (wj - wi) / 10) * invIw;
            const double tauT = tor * invT;
            const double tIT = e.IT != 0 ? t / e.IT : 0;
            const double py[3] = {y, y + ny, y - ny}, pz[3] = {z, z + nz, z - nz};
            const double kM1[3] = {v * invI1, (v + a) * invI1, (v - a) * invI1};
            const double kM2[3] = {-u * invI2, -(u + b) * invI2, (b - u) * invI2};
            const double kT[3] = {tauT, tauT - tIT, tauT + tIT};
            for (int q = 0; q < 3; ++q) {
                auto& p = tb.punkt[33 * k + 3 * st + q];
                p = {py[q], pz[q], t, invA, kM1[q], kM2[q], kW, kV1, kV2, kT[q], kTw};
            }
        }
        tb.LinienArt[k] = lm.LinienArt[k];
        tb.LinienCT[k] = lm.LinienCT[k];
        tb.bereich[k][0] = 33 * k;
        tb.bereich[k][1] = 33 * k + 30;
    }
    tb.cosAlpha = c;
    tb.sinAlpha = s;
    return 0;
}

int Build_Plattenelemente() {
    Linienmodell& lm = Get_DWQB_Ergebnis().modell;
    Spannungspunkttabelle& tb = Tabelle();
    for (int k = 0; k < lm.m; ++k) {
        lm.LinienArt[k] = -2;
        lm.LinienCT[k] = 0;
        int code, e1, e2, f1, f2;
        double breite, dicke;
        if (!Get_Line_Strand(lm.linienNummer[k], &code, &e1, &e2, &f1, &f2, &breite, &dicke)) return 11;
        int art = -2;
        if (code == 2)
            art = 0;
        else if (code == 3)
            art = 2;
        else if (code == 1)
            art = 1;
        if (art != -2) {
            lm.LinienArt[k] = art;
            lm.LinienCT[k] = dicke != 0 ? std::fabs(breite / dicke) : 0;
            tb.bereich[k][0] = 33 * e1 + (f1 ? 30 : 0);
            tb.bereich[k][1] = 33 * e2 + (f2 ? 30 : 0);
        }
        tb.LinienArt[k] = lm.LinienArt[k];
        tb.LinienCT[k] = lm.LinienCT[k];
    }
    return 0;
}

// Reads one line of at most 100 characters.
bool Zeile(std::FILE* f, char* buf) {
    if (std::fgets(buf, 101, f) == nullptr) return false;
    const size_t n = std::strlen(buf);
    if (n > 0 && buf[n - 1] != '\n' && !std::feof(f)) {
        int ch;
        while ((ch = std::fgetc(f)) != EOF && ch != '\n') {
        }
    }
    return true;
}

// The imported section's block "#Qnnnnnn" of the cross-section input file.
int LiesImportiert(std::FILE* f, const std::string& kopf, std::FILE* meldungen) {
    DWQB_Ergebnis& e = Get_DWQB_Ergebnis();
    e.name = " ?????";
    if (f == nullptr) return 99;
    FindKeywordLine(f, kopf.c_str(), 1);
    char buf[128];
    int a = 0, b = 0;
    if (!Zeile(f, buf) || std::sscanf(buf, " %i %i", &a, &b) < 1) return 99;
    if (!Zeile(f, buf)) return 99;
    {
        const char* q1 = std::strchr(buf, '\'');
        const char* q2 = q1 ? std::strchr(q1 + 1, '\'') : nullptr;
        if (q1 == nullptr || q2 == nullptr) return 99;
        e.name.assign(q1 + 1, std::min<size_t>(q2 - q1 - 1, 27));
    }
    int n = 0;
    if (!Zeile(f, buf) || std::sscanf(buf, " %d", &n) != 1) return 99;
    if (n > Linienmodell_Max) {
        Meldung(meldungen, "Es sind zu viele Knoten im 7Q-MIRL-Profil vorhanden.");
        return 99;
    }
    std::vector<int> knr(std::max(n, 0));
    std::vector<float> ky(knr.size()), kz(knr.size());
    for (int i = 0; i < n; ++i) {
        if (!Zeile(f, buf) || std::sscanf(buf, " %d%f%f", &knr[i], &ky[i], &kz[i]) != 3) return 99;
    }
    int m = 0;
    if (!Zeile(f, buf) || std::sscanf(buf, " %d", &m) != 1) return 99;
    if (m > Linienmodell_Max) {
        Meldung(meldungen, "Es sind zu viele Kanten im 7Q-MIRL-Profil vorhanden.");
        return 99;
    }
    struct W {
        int nr, i, j;
        float t;
    };
    std::vector<W> w(std::max(m, 0));
    auto pos = [&](int nr) {
        for (int i = 0; i < n; ++i)
            if (knr[i] == nr) return i;
        return -1;
    };
    Linienmodell& lm = e.modell;
    for (int k = 0; k < m; ++k) {
        if (!Zeile(f, buf) || std::sscanf(buf, " %d%d%d%f", &w[k].nr, &w[k].i, &w[k].j, &w[k].t) != 4) return 99;
        const int pi = pos(w[k].i), pj = pos(w[k].j);
        if (pi < 0 || pj < 0) return 99;
        lm.linienI[k] = pi;
        lm.linienJ[k] = pj;
    }
    for (int i = 0; i < n; ++i) {
        Make_Node(knr[i], ky[i], kz[i]);
        lm.knotenNummer[i] = knr[i];
        lm.knotenY[i] = ky[i];
        lm.knotenZ[i] = kz[i];
    }
    for (int k = 0; k < m; ++k) {
        Make_Line(w[k].nr, w[k].i, w[k].j, w[k].t);
        lm.linienNummer[k] = w[k].nr;
        lm.linienDicke[k] = w[k].t;
        lm.LinienArt[k] = -2;
        lm.LinienCT[k] = 0;
    }
    lm.n = n;
    lm.m = m;
    return 0;
}

// The values of a profile of the profile table (set number satz) into the key's values; the
// cached profile's when it is the same set.
void profiltabelleLesen(Schluessel& k, int satz, std::FILE* meldungen) {
    const QuwerteZustand& zs = Z();
    if (zs.cache.art == 0 && zs.cache.satz == satz) {
        k.p = zs.cache.p;
        return;
    }
    float w[PROFIL_Werte] = {};
    char typ[5] = {};
    std::string name = k.name;
    Lies_PROFIL_Werte(name, w, typ);
    if (typ[0] == 'E') {
        Meldung(meldungen, "Profil nicht bekannt.");
        for (float& x : w) x = 0.0f;
    }
    for (int i = 0; i < PROFIL_Werte; ++i) k.p[i] = w[i];
}

// The values of a solid section (art 11 or 12) into the key's values, as given values; modus 1 and
// 2 become 5 and 6 (with the second axis).
void vollquerschnittWerte(Schluessel& k, int art, const float* d, int& modus) {
    double v[17];
    const float m1[2] = {d[1], d[0]}, m4[2] = {d[0], 0.0f};
    Calc_Vollquerschnitt(art == 11 ? 1 : 4, art == 11 ? m1 : m4, v, 17);
    k.p[0] = static_cast<float>(v[0]);
    k.p[1] = static_cast<float>(v[8]);
    k.p[2] = static_cast<float>(v[2]);
    k.p[3] = static_cast<float>(v[3]);
    k.p[4] = static_cast<float>(v[7]);
    k.p[12] = static_cast<float>(v[12]);
    k.p[13] = static_cast<float>(v[13]);
    k.p[14] = static_cast<float>(v[14]);
    k.p[15] = static_cast<float>(v[15]);
    k.p[16] = static_cast<float>(v[16]);
    if (modus == 1 || modus == 2) {
        k.p[5] = static_cast<float>(v[9]);
        k.p[6] = static_cast<float>(v[4]);
        k.p[7] = static_cast<float>(v[5]);
        k.p[8] = static_cast<float>(v[6]);
        k.p[9] = static_cast<float>(v[1]);
        k.p[10] = static_cast<float>(v[10]);
        k.p[11] = static_cast<float>(v[11]);
        modus = modus == 1 ? 5 : 6;
    }
}

// The request as the cache compares it; its art is -1 for given values (a solid section too) and
// 0 for a profile of the table.
Schluessel anfrageSchluessel(const Querschnitt_Lage* lage, const Querschnitt_Anfrage* anfrage, const char* text,
                             const float* masse, int& modus, std::FILE* meldungen) {
    Schluessel k;
    k.name = NameAusText(text);
    k.drehung = text != nullptr && text[0] == '-' ? '-' : ' ';
    if (lage != nullptr && (lage->dy != 0 || lage->dz != 0 || lage->winkel != 0)) {
        k.lageGesetzt = 1;
        k.dy = lage->dy;
        k.dz = lage->dz;
        k.winkel = lage->winkel;
    }
    float d[8] = {};
    if (masse != nullptr) std::memcpy(d, masse, sizeof d);
    int art = anfrage->art;
    if (art < 0) {
        k.p[0] = d[0] * 1e4f;
        k.p[1] = d[1] * 1e8f;
        k.p[2] = std::fabs(d[3] * 1e6f);
        k.p[3] = -std::fabs(d[2] * 1e6f);
    } else if (art == 99) {
        // values stay 0
    } else if (anfrage->satz >= 1) {
        art = 0;
        profiltabelleLesen(k, anfrage->satz, meldungen);
    } else if (art == 11 || art == 12) {
        vollquerschnittWerte(k, art, d, modus);
        art = -1;
    } else {
        Get_Typ_Querschnittsname(art, d, k.p.data(), k.name, &k.drehung);
    }
    k.art = art;
    k.satz = anfrage->satz;
    if (k.name.size() > 23) k.name.resize(23);
    return k;
}

// Given values (no line model): the result and the stress points at the corners (with the second
// axis) or at the top and bottom.
void gegebeneWerte(const std::array<float, kWerte>& p, int modus, DWQB_Ergebnis& e, Spannungspunkttabelle& tb) {
    e.A = p[0];
    e.I1 = e.Iy = e.Izz0 = p[1];
    e.W1p = p[2];
    e.W1m = p[3];
    e.zS = p[12];
    e.zMin = p[15];
    e.zMax = p[16];
    tb.linien = 0;
    tb.stationen = 1;
    const double invA = Kehrwert(p[0]);
    if (modus == 1 || modus == 2 || modus == 5 || modus == 6) {
        e.I2 = e.Iz = e.Iyy0 = p[5];
        e.IT = p[10];
        e.yS = p[11];
        e.yMin = p[13];
        e.yMax = p[14];
        e.W2p = p[6];
        e.W2m = p[7];
        const double t = std::min(p[14] - p[13], p[16] - p[15]);
        const double ys[4] = {p[14], p[13], p[14], p[13]}, zs4[4] = {p[16], p[16], p[15], p[15]};
        const double m1[4] = {Kehrwert(p[2]), Kehrwert(p[3]), Kehrwert(p[2]), Kehrwert(p[3])};
        const double m2[4] = {Kehrwert(p[6]), Kehrwert(p[6]), Kehrwert(p[7]), Kehrwert(p[7])};
        const bool resultierend = modus == 5 || modus == 6;
        for (int i = 0; i < 4; ++i) {
            tb.punkt[i] = {ys[i],
                           zs4[i],
                           t,
                           invA,
                           m1[i],
                           m2[i],
                           0,
                           resultierend ? 1.5 * invA : Kehrwert(p[8]),
                           resultierend ? 1.5 * invA : Kehrwert(p[4]),
                           Kehrwert(p[9]),
                           0};
        }
        tb.punkte = 4;
    } else {
        tb.punkt[0] = {0, p[16], 0, invA, Kehrwert(p[2]), 0, 0, 0, Kehrwert(p[4]), 0, 0};
        tb.punkt[1] = {0, p[15], 0, invA, Kehrwert(p[3]), 0, 0, 0, Kehrwert(p[4]), 0, 0};
        tb.punkte = 2;
    }
    tb.modus = modus;
    tb.yS = e.yS;
    tb.zS = e.zS;
}

// Dimensions of a typified or solid shape that describe no section: 3 for a value below 0 or not a
// number, 2 for a shape whose plates do not fit (flanges of together the height or more, a web as
// wide as the flanges, a tube wall beyond the radius, a solid of no extent); 0 when they do. The
// thin-walled analysis would turn such input into values of some other section (a negative height
// mirrors the model), and a solid of no or negative extent into an area of 0 or below, whose
// stresses are 0 or of the wrong sign. The welded boxes and plate shapes are left to their analysis.
int typMasseUnzulaessig(int art, const float* masse) {
    float d[8] = {};
    if (masse != nullptr) std::memcpy(d, masse, sizeof d);
    int n = 0;
    switch (art) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 14:
        n = 4;
        break;
    case 11:
        n = 2;
        break;
    case 12:
        n = 1;
        break;
    case 13:
        n = 6;
        break;
    default:
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(d[i]) || d[i] < 0) return 3;
    }
    const double h = d[0], b = d[1], s = d[2], t = d[3];
    bool passt = true;
    switch (art) {
    case 1:
    case 14:
    case 3:
    case 6:  // I, channel and Z: two flanges within the height, the web narrower than a flange
        passt = h > 0 && b > 0 && s > 0 && t > 0 && 2 * t < h && s < b;
        break;
    case 2:  // T: one flange within the height
        passt = h > 0 && b > 0 && s > 0 && t > 0 && t < h && s < b;
        break;
    case 4:  // rectangular hollow: two flanges within the height, two webs within the width
        passt = h > 0 && b > 0 && s > 0 && t > 0 && 2 * t < h && 2 * s < b;
        break;
    case 5: {  // angle: each leg's thickness within the other leg (0 for the second: as the first)
        const double t2 = std::fabs(t) < 0.01 ? s : t;
        passt = h > 0 && b > 0 && s > 0 && t2 < h && s < b;
        break;
    }
    case 7:  // round tube: the wall at most the radius
        passt = h > 0 && s > 0 && 2 * s <= h;
        break;
    case 11:  // solid rectangle
        passt = h > 0 && b > 0;
        break;
    case 12:  // solid round bar
        passt = h > 0;
        break;
    case 13:  // welded I: height, the two flanges' thicknesses within it, web, the two flange widths
        passt = h > 0 && d[1] > 0 && d[2] > 0 && d[1] + d[2] < h && d[3] > 0 && d[4] > 0 && d[5] > 0;
        break;
    }
    return passt ? 0 : 2;
}

// The line model of the request (an imported section, or a profile centred on its bounding box
// and turned by a '-'), moved to the given position; yc, zc: the centre it was moved from.
int linienmodellAufbauen(const Schluessel& k, std::FILE* eingabe, std::FILE* meldungen, DWQB_Ergebnis& e, double& yc,
                         double& zc) {
    if (k.art == 99) {
        const int r = LiesImportiert(eingabe, k.name, meldungen);
        if (r != 0) return r;
    } else {
        const int r = Build_Profil_Linienmodell(k.name, k.p.data());
        if (r > 0) return r;
        e.name = k.name.substr(0, 27);
        double y0, z0, y1, z1;
        Calc_Bounding_Box(&y0, &z0, &y1, &z1);
        yc = (y0 + y1) / 2;
        zc = (z0 + z1) / 2;
        if (k.drehung == '-')
            Move_Nodes(-yc, -zc, std::numbers::pi / 2);
        else if (yc != 0 || zc != 0)
            Move_Nodes(-yc, -zc, 0);
    }
    if (k.lageGesetzt) Move_Nodes(k.dy, k.dz, k.winkel);
    // The model arrays follow the moved nodes.
    Save_Linienmodell();
    return 0;
}

// The profile table's values the source bits ask for, in the moved frame; true when the area
// values were taken.
bool profiltabellenwerte(const Schluessel& k, int quelle, double yc, double zc, DWQB_Ergebnis& e) {
    const auto& p = k.p;
    bool flaecheGenommen = false;
    if (quelle & Quelle_Profil_Flaeche) {
        e.A = p[4];
        e.yS = -p[7] - yc;
        e.zS = -p[6] - zc;
        e.alpha = std::atan(p[8]);
        e.I1 = p[13];
        e.I2 = p[18];
        e.W1p = std::fabs(p[15]);
        e.W1m = -std::fabs(p[14]);
        e.W2p = std::fabs(p[20]);
        e.W2m = -std::fabs(p[19]);
        e.gegeben |= DWQB_Gegeben_Flaeche;
        flaecheGenommen = true;
    }
    if ((quelle & Quelle_Profil_Plastisch) && p[17] > 0 && p[22] > 0) {
        e.Wpl1 = p[17];
        e.Wpl2 = p[22];
        e.gegeben |= DWQB_Gegeben_Plastisch;
    }
    if ((quelle & Quelle_Profil_Torsion) && p[23] > 0) {
        e.IT = p[23];
        e.gegeben |= DWQB_Gegeben_Torsion;
    }
    if ((quelle & Quelle_Profil_Woelb) && p[24] > 0) {
        e.Iomega = p[24];
        e.gegeben |= DWQB_Gegeben_Woelb;
    }
    if (k.drehung == '-') {
        const double ys = e.yS, zsv = e.zS;
        e.yS = -zsv;
        e.zS = ys;
        std::swap(e.I1, e.I2);
        const double w1p = e.W1p, w1m = e.W1m;
        e.W1p = -e.W2m;
        e.W1m = -e.W2p;
        e.W2p = w1p;
        e.W2m = w1m;
        if (!k.lageGesetzt || k.winkel == 0) std::swap(e.Wpl1, e.Wpl2);
    }
    return flaecheGenommen;
}

// The values of a typed section the source bits ask for; true when the area values were taken.
bool typtragwerte(const Schluessel& k, int quelle, DWQB_Ergebnis& e) {
    Typ_Tragwerte t;
    const int flags = (quelle >> Quelle_Typ_Verschiebung) & 0x1e;
    if (!Calc_Typ_Tragwerte(k.art, k.p.data(), flags, &t)) return false;
    bool flaecheGenommen = false;
    if (t.gruppen & 0x2) {
        e.A = t.A;
        e.yS = t.yS;
        e.zS = t.zS;
        e.alpha = t.alpha;
        e.I1 = t.I1;
        e.I2 = t.I2;
        e.W1p = t.W1p;
        e.W1m = t.W1m;
        e.W2p = t.W2p;
        e.W2m = t.W2m;
        e.ypl = t.breite;
        e.zpl = t.hoehe;
        e.gegeben |= DWQB_Gegeben_Flaeche;
        flaecheGenommen = true;
    }
    if ((t.gruppen & 0x4) && t.IT > 0) {
        e.IT = t.IT;
        e.gegeben |= DWQB_Gegeben_Torsion;
    }
    return flaecheGenommen;
}

// Tabulated values in place of computed ones, as the source bits ask; taken area values follow
// the given position.
void tabellenwerteUebernehmen(const Schluessel& k, int quelle, double yc, double zc, DWQB_Ergebnis& e) {
    bool flaecheGenommen = false;
    if (k.art == 0 && (quelle & 0x1e) != 0)
        flaecheGenommen = profiltabellenwerte(k, quelle, yc, zc, e);
    else if (k.art >= 1 && k.art != 99 && (quelle & 0x1e000) != 0)
        flaecheGenommen = typtragwerte(k, quelle, e);
    if (flaecheGenommen && k.lageGesetzt) {
        e.alpha += k.winkel;
        const double c = std::cos(k.winkel), s = std::sin(k.winkel);
        const double y = e.yS + k.dy, z = e.zS + k.dz;
        e.yS = c * y - s * z;
        e.zS = s * y + c * z;
    }
}

}  // namespace

int Get_Querschnittsquelle() { return Z().quelle; }
void Set_Querschnittsquelle(int bits) { Z().quelle = bits; }
const Spannungspunkttabelle& Get_Spannungspunkttabelle() { return Tabelle(); }
int Get_Querschnittsmodus() { return Z().modus; }

void Get_Typ_Querschnittsname(int art, const float* masse, float* zeile, std::string& name, char* drehung) {
    static const char* const kNamen[] = {nullptr,
                                         "I-Querschnitt  ",
                                         "T-Querschnitt  ",
                                         "U-Querschnitt  ",
                                         "M-Querschnitt  ",
                                         "L-Querschnitt  ",
                                         "Z-Querschnitt  ",
                                         "R-Querschnitt  ",
                                         "Q31",
                                         "Q23",
                                         "Q24",
                                         nullptr,
                                         nullptr,
                                         "Q22",
                                         "I-Querschnitt  "};
    int anzahl = 4;
    if (art >= 8 && art <= 10)
        anzahl = 8;
    else if (art == 13)
        anzahl = 6;
    for (int i = 0; i < kWerte; ++i) zeile[i] = 0.0f;
    for (int i = 0; i < anzahl; ++i) zeile[i] = masse != nullptr ? masse[i] : 0.0f;
    if (art == 6 && masse != nullptr) zeile[1] = 2 * masse[1] - masse[2];
    if (art >= 1 && art <= 14 && kNamen[art] != nullptr) name = kNamen[art];
    if (art == 14 && drehung != nullptr) *drehung = '-';
}

int Calc_Profil_Querschnittswerte(const Querschnitt_Lage* lage, Querschnitt_Anfrage* anfrage, const char* text,
                                  const float* masse, int modus, std::FILE* eingabe, std::FILE* meldungen) {
    if (anfrage == nullptr) return 1;
    QuwerteZustand& zs = Z();
    const Schluessel k = anfrageSchluessel(lage, anfrage, text, masse, modus, meldungen);
    if (k == zs.cache) {
        if (zs.modus != 0) {
            zs.modus = modus;
            return 0;
        }
        return 1;
    }
    zs.cache = k;
    zs.modus = 0;
    Reset_DWQB();
    TabelleLeeren();
    DWQB_Ergebnis& e = Get_DWQB_Ergebnis();
    Spannungspunkttabelle& tb = Tabelle();
    if (anfrage->satz < 1) {
        if (const int f = typMasseUnzulaessig(anfrage->art, masse); f != 0) return f;
    }
    if (k.art < 0) {
        gegebeneWerte(k.p, modus, e, tb);
        zs.modus = modus;
        return 0;
    }
    double yc = 0, zc = 0;
    int r = linienmodellAufbauen(k, eingabe, meldungen, e, yc, zc);
    if (r != 0) return r;
    tabellenwerteUebernehmen(k, zs.quelle, yc, zc, e);
    r = Calc_DWQB_Querschnitt();
    if (r > 0) return r;
    r = Build_Spannungspunkte();
    if (r > 0) return r;
    if (k.art == 99) {
        r = Build_Plattenelemente();
        if (r > 0) return r;
    }
    tb.modus = modus;
    zs.modus = modus;
    return r;
}

int Calc_Profil_Querschnittswerte_Datei(Querschnitt_Anfrage* anfrage, const char* text, const float* masse, int modus,
                                        std::FILE* eingabe, std::FILE* meldungen) {
    return Calc_Profil_Querschnittswerte(nullptr, anfrage, text, masse, modus, eingabe, meldungen);
}

int Calc_Querschnitt_Werte(const Querschnitt_Lage* lage, Querschnitt_Anfrage* anfrage, const float* masse,
                           const char* text, int modus) {
    if (anfrage == nullptr) return 0;
    std::FILE* f = nullptr;
    if (anfrage->art == 99) {
        f = Open_MIRL_EIN("r");
        if (f == nullptr) return 0;
    }
    const int r = Calc_Profil_Querschnittswerte(lage, anfrage, text, masse, modus, f, nullptr);
    if (f != nullptr) std::fclose(f);
    return r <= 0 ? 1 : 0;
}

void Reset_Querschnittswerte() {
    QuwerteZustand& z = Z();
    z.modus = 0;
    TabelleLeeren();
}

void Reset_Querschnittswerte_Cache() { Z().cache.art = 99999; }

TALP_MODULE_RESET(
    Steel, "steel/quwerte", +[] {
        Reset_Querschnittswerte();
        Reset_Querschnittswerte_Cache();
        Z().quelle = 0x1e;  // the sources of the section values as at start-up
    })
