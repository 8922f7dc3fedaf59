// The footing drawing of the output list: the choice of the drawing scale, the scaling of the stored
// dimensions, the concrete parts and the steel column of the drawing and the soil profile beside it.
#include "foundation/liste/zavsystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "boden/standsicherheit.h"
#include "dialog/imsg.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/modell/standregeln.h"
#include "platform/brovgrft.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "stuetzenfuss/fussplatte.h"

namespace {

struct SystemZustand {
    int index = -1;
    double faktor = 0.0;
};

SystemZustand& S() {
    static SystemZustand s;
    return s;
}

}  // namespace

const double SystemMassstaebe[SYSTEM_MASSSTAB_ANZAHL] = {25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 350, 400};

int SystemMassstabSuchen(const SYSTEM_ABMESSUNGEN& m) {
    for (int k = 0; k < SYSTEM_MASSSTAB_ANZAHL; ++k) {
        double f = 100.0 / SystemMassstaebe[k];
        double L = 5.0 / f;
        bool zuKlein;
        if (!m.Streifen) {
            zuKlein = L < m.a || L < m.b || 2.0 * L < m.h + m.a + m.KoecherHoehe;
        } else {
            zuKlein = L < m.b || L < 1.5 * m.b || L < 1.5;
            if (m.Streifenart == 1 && L < 2.0 * m.StuetzeBy + m.Wandabstand) zuKlein = true;
            if (m.Streifenart == 2 && L < 4.0 * m.StuetzeBy + m.Wandabstand) zuKlein = true;
        }
        if (!zuKlein) return k;
    }
    return -1;
}

int SystemMassstabIndex() { return S().index; }
double SystemMassstabFaktor() { return S().faktor; }
double SystemMassstabFaktorOder(double ersatz) { return S().index >= 0 ? S().faktor : ersatz; }
void ZavSystemReset() { S() = SystemZustand{}; }

int ZavPlotSystemMassstab() {
    const TALP_DATEN& t = Talp();
    SYSTEM_ABMESSUNGEN m;
    m.Streifen = t.Param.Fundamenttyp == 1;
    m.Streifenart = t.Platte.Streifenart;
    m.a = t.Platte.PlatteBx;
    m.b = t.Platte.PlatteBy;
    m.h = t.Platte.PlatteH;
    m.KoecherHoehe = t.Koecher.KoecherHoehe;
    m.StuetzeBy = t.Stuetze.StuetzeBy;
    m.Wandabstand = t.Stuetze.Wandabstand;
    const int k = SystemMassstabSuchen(m);
    if (k < 0) {
        // No scale: the readers must not go on with the factor of the last scale tried.
        S() = SystemZustand{};
        Msg("%s",
            "Benötigter Maßstab für Systemdarstellung  zu klein!\n  -> Geometriedaten überprüfen und korrigieren.");
        return 1;
    }
    S().index = k;
    S().faktor = 100.0 / SystemMassstaebe[k];
    return 0;
}

void SkaliereGeometrie(double f) {
    TALP_DATEN& t = Talp();
    PLATTE& p = t.Platte;
    STUETZE& s = t.Stuetze;
    KOECHER& k = t.Koecher;
    for (double* v : {&p.PlatteH, &p.PlatteBx, &p.PlatteBy, &s.StuetzeBx, &s.StuetzeBy, &s.StuetzeX, &s.StuetzeY,
                      &s.Wandabstand, &k.WandObenX, &k.WandObenY, &k.WandUntenX, &k.WandUntenY, &k.KoecherHoehe,
                      &k.KoecherTiefe, &k.FugeObenX, &k.FugeObenY, &k.FugeUnten})
        *v *= f;
    for (double& x : p.UmrissX) x *= f;
    for (double& y : p.UmrissY) y *= f;
}

namespace {

struct Punkt {
    double x, y;
};
using Umriss = std::vector<Punkt>;

// One part of the drawing before it goes into the section records.
struct Teil {
    Umriss unten, oben;  // outline at the start and at the end of the part's height
    double dicke = 0.0;
    int x = 1, y = 1, z = 1;
};

Umriss rechteck(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}; }

// The column outline around (xc, yc), widened by ex and ey on each side: a rectangle, or for a
// circular column 32 points at steps of pi/16.
Umriss stuetzenUmriss(const STUETZE& s, double f, double ex, double ey) {
    const double xc = s.StuetzeX * f, yc = s.StuetzeY * f;
    if (s.Querschnitt == 1) {
        const double r = s.StuetzeBx * f / 2.0;
        Umriss u;
        for (int i = 0; i < 32; ++i) {
            const double w = i * std::numbers::pi / 16.0;
            u.push_back({xc + (r + ex) * std::cos(w), yc + (r + ey) * std::sin(w)});
        }
        return u;
    }
    const double bx = s.StuetzeBx * f / 2.0 + ex, by = s.StuetzeBy * f / 2.0 + ey;
    return rechteck(xc - bx, yc - by, xc + bx, yc + by);
}

// The dimensioning switch of a part's plan outline: a polygon is dimensioned corner by corner, a
// circle drawn as a 32-gon by its extent only (its diameter and, with the other parts, its
// position), as a circle is dimensioned; a chain through every corner would be unreadable.
int planBemassung(bool kreis) { return kreis ? 2 : 1; }

Umriss stuetzenUmrissRechteck(const STUETZE& s, double f, double ex, double ey) {
    const double xc = s.StuetzeX * f, yc = s.StuetzeY * f;
    const double bx = s.StuetzeBx * f / 2.0 + ex, by = s.StuetzeBy * f / 2.0 + ey;
    return rechteck(xc - bx, yc - by, xc + bx, yc + by);
}

void hinzu(std::vector<Teil>& teile, Umriss unten, Umriss oben, double dicke, int x, int y, int z) {
    teile.push_back({std::move(unten), std::move(oben), dicke, x, y, z});
}
void hinzu(std::vector<Teil>& teile, const Umriss& u, double dicke, int x, int y, int z) {
    hinzu(teile, u, u, dicke, x, y, z);
}

// The pocket: its walls above the plate, the opening (or the rings of a toothed joint), the joint
// under the column foot and the column standing on it.
void koecherTeile(std::vector<Teil>& teile, const TALP_DATEN& t, double f, double stummel, int* ringe) {
    const STUETZE& s = t.Stuetze;
    const KOECHER& k = t.Koecher;
    const double fox = k.FugeObenX * f, foy = k.FugeObenY * f;
    const double hk = k.KoecherHoehe * f, tk = k.KoecherTiefe * f;
    if (k.KoecherHoehe > 0.00001)
        hinzu(teile, stuetzenUmrissRechteck(s, f, fox + k.WandObenX * f, foy + k.WandObenY * f), hk, 1, 1, 1);
    const double tiefe = hk + tk;
    const int kb = planBemassung(s.Querschnitt == 1);
    if (k.Fuge == 2) {
        const int n = std::max(static_cast<int>(std::floor(std::fabs(tiefe) * 20.0 / 3.0 + 0.5)), 1);
        *ringe = n;
        const double sx = (k.WandUntenX - k.WandObenX) * f / n, sy = (k.WandUntenY - k.WandObenY) * f / n;
        // The teeth are drawn larger than they are: each ring narrows by a fixed amount over its
        // height and the next one starts wider again.
        const double zahn = std::clamp(0.5 * std::min(fox, foy), 0.0, 0.03 * f);
        // The teeth are not to scale: only the top of the opening is dimensioned, by a part
        // without height in its outline.
        hinzu(teile, stuetzenUmriss(s, f, fox, foy), 0.0, kb, kb, 0);
        for (int i = 0; i < n; ++i) {
            const double ex = fox - i * sx, ey = foy - i * sy;
            hinzu(teile, stuetzenUmriss(s, f, ex, ey), stuetzenUmriss(s, f, ex - zahn, ey - zahn), -tiefe / n, 0, 0, 0);
        }
    } else {
        hinzu(teile, stuetzenUmriss(s, f, fox, foy),
              stuetzenUmriss(s, f, fox + (k.WandObenX - k.WandUntenX) * f, foy + (k.WandObenY - k.WandUntenY) * f),
              -tiefe, kb, kb, 1);
    }
    hinzu(teile, Umriss{}, k.FugeUnten * f, 1, 1, 1);
    hinzu(teile, stuetzenUmriss(s, f, 0.0, 0.0), tiefe - k.FugeUnten * f + stummel, kb, kb, 0);
}

// The steel column on the base plate: its thin-walled line model placed around the column
// position, as strips from the top of the base plate to the top of the drawn column.
void stahlstuetze(OLIS_STREIFEN& st, const TALP_DATEN& t, double f, double stummel) {
    InitOLISStreifen(&st);
    const STAHL_FUSSPLATTE& fp = StahlFussPlatte();
    const STAHLPROFIL& p = fp.Profil;
    const double h = t.Platte.PlatteH * f;
    const int nk = std::clamp(p.Knotenzahl, 0, std::min(STAHLPROFIL_MAX_KNOTEN, OLIS_STREIFEN_MAX));
    const int nl = std::clamp(p.Linienzahl, 0, std::min(STAHLPROFIL_MAX_LINIEN, OLIS_STREIFEN_MAX));
    if (nk == 0 || nl == 0) return;
    st.unten = h + fp.tp / 1000.0 * f;
    st.oben = h + stummel;
    const double w = p.Winkel * std::numbers::pi / 180.0, c = std::cos(w), sn = std::sin(w);
    const double xc = t.Stuetze.StuetzeX * f, yc = t.Stuetze.StuetzeY * f;
    st.nPunkte = nk;
    for (int i = 0; i < nk; ++i) {
        st.px[i] = xc + 0.001 * f * (p.dx - c * p.KnotenY[i] - sn * p.KnotenZ[i]);
        st.py[i] = yc + 0.001 * f * (p.dy - sn * p.KnotenY[i] + c * p.KnotenZ[i]);
    }
    int n = 0;
    for (int i = 0; i < nl; ++i) {
        if (p.LinienA[i] < 0 || p.LinienA[i] >= nk || p.LinienE[i] < 0 || p.LinienE[i] >= nk) continue;
        st.von[n] = p.LinienA[i];
        st.bis[n] = p.LinienE[i];
        st.breite[n] = p.LinienDicke[i] * 0.0001 * f;
        ++n;
    }
    st.nStreifen = n;
}

}  // namespace

void SystemZeichnungAufbauen(double f, SYSTEM_ZEICHNUNG* z) {
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    const double h = p.PlatteH * f;
    const double stummel = std::max(h / 2.0, 0.5);
    z->stummel = stummel;
    z->laenge = 0.0;
    z->ringe = 0;
    InitOLISStreifen(&z->stuetze);
    z->stuetze.nPunkte = z->stuetze.nStreifen = 0;
    std::vector<Teil> teile;
    if (t.Param.Fundamenttyp == 1) {
        const double b = p.PlatteBy * f, dy = s.StuetzeBy * f, w = s.Wandabstand * f, yc = s.StuetzeY * f;
        double T = std::max(1.5 * p.PlatteBy, 1.5) * f;
        if (p.Streifenart == 1) T = std::max(T, 2.0 * dy + w);
        if (p.Streifenart == 2) T = std::max(T, 4.0 * dy + w);
        z->laenge = T;
        hinzu(teile, rechteck(p.Streifenart == 1 ? 0.0 : -0.25 * f, 0.0, T, b), h, 0, 1, 1);
        if (p.Streifenart == 2) {
            hinzu(teile, rechteck(-0.25 * f, yc - dy / 2.0, (T - w) / 2.0, yc + dy / 2.0), stummel, 1, 1, 0);
            hinzu(teile, rechteck((T - w) / 2.0, yc - dy / 2.0, (T + w) / 2.0, yc + dy / 2.0), -stummel, 0, 0, 0);
            hinzu(teile, rechteck((T + w) / 2.0, yc - dy / 2.0, T, yc + dy / 2.0), stummel, 1, 1, 0);
        } else {
            hinzu(teile, rechteck(p.Streifenart == 1 ? w : -0.25 * f, yc - dy / 2.0, T, yc + dy / 2.0), stummel, 0, 1,
                  0);
        }
    } else {
        Umriss platte;
        const size_t n = std::min(p.UmrissX.size(), p.UmrissY.size());
        for (size_t i = 0; i < n; ++i) platte.push_back({p.UmrissX[i] * f, p.UmrissY[i] * f});
        if (platte.size() < 3) platte = rechteck(0.0, 0.0, p.PlatteBx * f, p.PlatteBy * f);
        const int pb = planBemassung(p.Plattenform == 2);
        hinzu(teile, platte, h, pb, pb, 1);
        if (t.Param.Stuetzenanschluss == 2) {
            const STAHL_FUSSPLATTE& fp = StahlFussPlatte();
            const double xc = s.StuetzeX * f, yc = s.StuetzeY * f;
            const double bx = fp.bx * 0.001 * f / 2.0, by = fp.by * 0.001 * f / 2.0;
            hinzu(teile, rechteck(xc - bx, yc - by, xc + bx, yc + by), fp.tp / 1000.0 * f, 1, 1, 0);
            stahlstuetze(z->stuetze, t, f, stummel);
        } else if (t.Param.Stuetzenanschluss == 1) {
            koecherTeile(teile, t, f, stummel, &z->ringe);
        } else {
            const int sb = planBemassung(s.Querschnitt == 1);
            hinzu(teile, stuetzenUmriss(s, f, 0.0, 0.0), stummel, sb, sb, 0);
        }
    }
    std::vector<int> kapazitaet;
    for (const Teil& tl : teile) kapazitaet.push_back(static_cast<int>(tl.unten.size()));
    InitOLIS(&z->teile, static_cast<int>(teile.size()), kapazitaet.data(), nullptr, 0, nullptr, nullptr, nullptr, 0);
    size_t k = 0;
    for (size_t i = 0; i < teile.size(); ++i) {
        const Teil& tl = teile[i];
        z->teile.dicke[i] = tl.dicke;
        z->teile.nEcken[i] = static_cast<int>(tl.unten.size());
        z->teile.xBemassung[i] = tl.x;
        z->teile.yBemassung[i] = tl.y;
        z->teile.zBemassung[i] = tl.z;
        for (size_t j = 0; j < tl.unten.size(); ++j, ++k) {
            z->teile.xUnten[k] = tl.unten[j].x;
            z->teile.yUnten[k] = tl.unten[j].y;
            z->teile.xOben[k] = tl.oben[j].x;
            z->teile.yOben[k] = tl.oben[j].y;
        }
    }
}

namespace {

// The stability checks read the soil layers (as the check mode of the soil sheet decides), so the
// calculation list shows the soil profile beside the drawing.
bool mitBodenprofil() {
    const TALP_DATEN& t = Talp();
    const BODEN& b = t.Boden;
    if (!t.Param.SystemgrafikMassstaeblich || !b.Standsicherheit) return false;
    if (b.Nachweisfuehrung == 0) return false;
    if (b.Nachweisfuehrung == 1) return true;
    if (b.Nachweisfuehrung == 2 && (b.Erdwiderstand || b.Grundbruch || b.Setzungen)) return true;
    return t.Platte.InnereTragfaehigkeit && b.Erdwiderstand == 1 && RundeDezimal(b.MobilZusatz, 2) > 0;
}

// The soil profile at the top of the drawing, 12 cm from the left: the layers, the groundwater,
// the embedment and the plate, down to three plate widths below the embedment.
void bodenprofil(std::FILE* l, int oben) {
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    int n = 0;
    std::vector<STAND_SCHICHT> schichten;
    _ConvertBODEN_SCHICHT2STAND_SCHICHT(&n, &schichten);
    n = std::min<int>(n, static_cast<int>(schichten.size()));
    const double breite = t.Param.Fundamenttyp == 1 ? p.PlatteBy : std::min(p.PlatteBx, p.PlatteBy);
    const int unten = ZavPositionMerken(l);
    ZavPositionZurueck(l, oben);
    ZavSetLinkerRand(l, 12.0);
    ZavBodenprofilGrafik(l, n, schichten.data(), t.Boden.Grundwasser, t.Boden.Einbindetiefe, p.PlatteH,
                         3.0 * breite + t.Boden.Einbindetiefe, 8.0);
    ZavSetLinkerRand(l, 0.0);
    // On below the drawing: the short material lines that follow stand left of the profile.
    ZavPositionZurueck(l, unten);
}

}  // namespace

int ZavPlotSystem(std::FILE* l, double f) { return ZavPlotSystemMitProfil(l, f, true); }

int ZavPlotSystemVorschau(std::FILE* l, double f) { return ZavPlotSystemMitProfil(l, f, false); }

namespace {

// Whether every body of the drawing has a size: a plate or column of no height, width or depth
// (refused by the input checks, whose list still shows the footing's dimensions) has no outline
// to draw, and its views would hold coordinates of no meaning.
bool zeichenbar(const TALP_DATEN& t) {
    const auto positiv = [](double v) { return std::isfinite(v) && RundeDezimal(v, 4) > 0; };
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    if (!positiv(p.PlatteH) || !positiv(p.PlatteBy)) return false;
    if (t.Param.Fundamenttyp == 1) return positiv(s.StuetzeBy);
    if (!positiv(p.PlatteBx)) return false;
    if (t.Param.Stuetzenanschluss == 2) return true;  // the column of the base plate's records
    return positiv(s.StuetzeBx) && (s.Querschnitt == 1 || positiv(s.StuetzeBy));
}

}  // namespace

int ZavPlotSystemMitProfil(std::FILE* l, double f, bool profil) {
    if (!zeichenbar(Talp())) {
        ZavHinweisZeile(l, "%s", "Keine Systemdarstellung: die Abmessungen müssen größer Null sein.");
        return 1;
    }
    if (ZavPlotSystemMassstab() != 0) return 1;
    const int oben = profil && mitBodenprofil() ? ZavPositionMerken(l) : -1;
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    const double F = SystemMassstabFaktor();
    const double massstab = SystemMassstaebe[SystemMassstabIndex()];
    const double cm = 1.0 / F;  // one centimetre of paper in metres
    SYSTEM_ZEICHNUNG z;
    SystemZeichnungAufbauen(f, &z);
    OLIS_BEWEHRUNG bew;
    OLIS_ANSICHT a;
    InitOLIS(nullptr, 0, nullptr, &bew, 0, nullptr, nullptr, &a, 0);
    a.massstab = F;
    const double h = p.PlatteH * f;
    double breite = 0.0, hoehe = 0.0;
    if (t.Param.Fundamenttyp != 1) {
        ZavHinweisZeile(
            l, "Maßstab 1:%.0f%s", massstab,
            t.Param.Stuetzenanschluss == 1 && t.Koecher.Fuge == 2 ? ", Profilierung nicht maßstäblich" : "");
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        Umgebungsrechteck(z.teile.nEcken.empty() ? 0 : z.teile.nEcken[0], z.teile.xUnten.data(), z.teile.yUnten.data(),
                          &xmin, &ymin, &xmax, &ymax);
        int m = ZavPositionMerken(l);
        ZAV_setMarginsCM(l, 1, 0.0, 0.0);
        a.art = 1;
        a.schnitt = s.StuetzeY * f;
        z.teile.xKette = xmax + cm;
        z.teile.zKette = -0.9 * cm;  // below the z axis and clear of its letter
        ZavBetonSchnitt(l, z.teile, z.stuetze, bew, a, &breite, &hoehe);
        ZavPositionZurueck(l, m);
        ZAV_setYPositionCM(l, 1, hoehe);

        m = ZavPositionMerken(l);
        ZAV_setMarginsCM(l, 1, 0.0, 0.0);
        a.art = 0;
        a.schnitt = h + 0.1 * f + (t.Param.Stuetzenanschluss != 0 ? t.Koecher.KoecherHoehe * f : 0.0);
        z.teile.xKette = xmax + cm;
        z.teile.yKette = ymax + 0.5 * cm;
        ZavBetonSchnitt(l, z.teile, z.stuetze, bew, a, &breite, &hoehe);
        ZavPositionZurueck(l, m);
        ZAV_setMarginsCM(l, 1, breite + 0.5, 0.0);

        a.art = 2;
        a.rotation = std::numbers::pi / 2.0;
        a.schnitt = s.StuetzeX * f;
        z.teile.yKette = ymin - 0.5 * cm;
        z.teile.zKette = -0.5 * cm;
        ZavBetonSchnitt(l, z.teile, z.stuetze, bew, a, &breite, &hoehe);
    } else {
        ZavHinweisZeile(l, "Maßstab 1:%.0f", massstab);
        const double T = z.laenge;
        const bool ende = p.Streifenart == 1 || p.Streifenart == 2;
        const int m = ZavPositionMerken(l);
        ZAV_setMarginsCM(l, 1, 0.0, 0.0);
        a.art = 0;
        a.schnitt = h + 0.1 * f;
        z.teile.xKette = T + cm;
        z.teile.yKette = ende ? -0.5 * cm : 0.0;
        ZavBetonSchnitt(l, z.teile, z.stuetze, bew, a, &breite, &hoehe);
        ZavPositionZurueck(l, m);
        ZAV_setMarginsCM(l, 1, breite + 0.5, 0.0);
        a.art = 2;
        a.rotation = std::numbers::pi / 2.0;
        a.schnitt = (p.Streifenart == 1 ? s.Wandabstand * f : 0.0) + 0.05 * f;
        z.teile.yKette = p.PlatteBy * f + 0.5 * cm;
        z.teile.zKette = -cm;
        ZavBetonSchnitt(l, z.teile, z.stuetze, bew, a, &breite, &hoehe);
    }
    FreeOLIS(&z.teile, &bew, &a);
    ZAV_setMarginsCM(l, 1, 0.0, 0.0);
    ZAV_setYPositionCM(l, 4, 0.0);
    if (oben >= 0) bodenprofil(l, oben);
    return 0;
}

TALP_MODULE_RESET(FoundationListe, "foundation/liste/zavsystem", ZavSystemReset)
