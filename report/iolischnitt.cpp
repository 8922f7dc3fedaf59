// The section drawings of reinforced-concrete bodies: the plan and vertical sections with hatching,
// dimension chains, the axis arrow and the reinforcement cut by or lying in the plane, labels kept clear.
#include "report/iolischnitt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include <numbers>
#include "base/igeo2d.h"
#include "base/igeo3d.h"
#include "base/ingo.h"
#include "base/isort.h"
#include "platform/modulereset.h"
#include "report/ioliplot.h"
#include "report/zavfreiraum.h"
#include "report/zavpara.h"

namespace {

struct Polygon {
    std::vector<double> x, y;
};

// One layer of the vertical section's hatch store: its cut face as two left and two right points.
struct Schraffurlage {
    double lu[2], lz[2], ru[2], rz[2];
    int lauf;  // contiguous run of layers with a section
};

using freiraum::gedrehterKasten;
using freiraum::groesser;
using freiraum::Kasten;
using freiraum::kreuzt;
using freiraum::Strecke;
using freiraum::textBreite;
using freiraum::ueberlappen;

struct Zustand {
    ZavSchnittZustand s;
    std::vector<Polygon> planSchraffur;
    std::vector<Schraffurlage> xzSchraffur;
    // What a drawing has put down so far, for the labels to keep clear of: its lines (the
    // outlines, the bars, the distribution lines) and the boxes of its texts and marks, and the
    // extent of the body alone (without the chains around it).
    double drehung = 0;
    std::vector<Strecke> linien;
    std::vector<Kasten> belegt;
    Kasten koerper;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

// A drawing point in the frame of the block.
void imRahmen(double& x, double& y) {
    if (Z().drehung == 0) return;
    double xs[1] = {x}, ys[1] = {y};
    TransformPunkte(xs, ys, 1, 0, 0, Z().drehung, 1.0);
    x = xs[0];
    y = ys[0];
}

void merkeStrecke(double x0, double y0, double x1, double y1) { Z().linien.push_back({x0, y0, x1, y1}); }

// A line of the view (drawing coordinates): remembered and drawn.
void linie(double x0, double y0, double x1, double y1) {
    double a0 = x0, b0 = y0, a1 = x1, b1 = y1;
    imRahmen(a0, b0);
    imRahmen(a1, b1);
    merkeStrecke(a0, b0, a1, b1);
    ZavLinie(x0, y0, x1, y1);
}

// How many of the drawing's lines run through the boxes, how many of its boxes they cover, and
// whether the new lines run through its texts; a box outside the body counts as well (there
// stand the chains, which are not remembered).
int hindernisse(const std::vector<Kasten>& kaesten, const std::vector<Strecke>& neu) {
    const Zustand& z = Z();
    int n = 0;
    for (const Kasten& k : kaesten) {
        const Kasten innen = groesser(k, -0.005 / std::max(z.s.massstab, 1e-9));
        for (const Strecke& l : z.linien) n += kreuzt(l, innen);
        for (const Kasten& b : z.belegt) n += ueberlappen(k, b);
        if (!z.koerper.leer() &&
            (k.x0 < z.koerper.x0 || k.x1 > z.koerper.x1 || k.y0 < z.koerper.y0 || k.y1 > z.koerper.y1))
            ++n;
    }
    for (const Strecke& l : neu)
        for (const Kasten& b : z.belegt) n += kreuzt(l, b);
    return n;
}

ZavSchnittZustand& S() { return Z().s; }

void weiten(double x, double y) {
    ZavSchnittZustand& s = S();
    s.xLow = std::min(s.xLow, x);
    s.yLow = std::min(s.yLow, y);
    s.xHigh = std::max(s.xHigh, x);
    s.yHigh = std::max(s.yHigh, y);
}

void linienart(int n, const char* striche) {
    std::FILE* f = ZavGrafik().datei;
    if (f) ZavSchreibenF(f, " 38 %d %s %d\n", n, striche, 0);
}

void breite(int klasse) {
    std::FILE* f = ZavGrafik().datei;
    if (f) ZavSchreibenF(f, " 4 %d\n", klasse);
}

// The axis arrow of a view (ZavPfeilMitText of size 0.5 at (x, y), turned by w): its two
// arrows and the boxes of their letters.
void merkePfeil(double x, double y, double w) {
    const double S0 = std::max(S().massstab, 1e-9);
    const double f = 0.5 / S0, g = 0.2 * f, r = 0.12 / S0;
    const double c = std::cos(w), sn = std::sin(w);
    auto P = [&](double s, double t, double& px, double& py) {
        px = x + s * c - t * sn;
        py = y + s * sn + t * c;
        imRahmen(px, py);
    };
    double ax, ay, bx, by;
    P(0, 0, ax, ay);
    P(f, 0, bx, by);
    merkeStrecke(ax, ay, bx, by);
    P(0, f, bx, by);
    merkeStrecke(ax, ay, bx, by);
    for (const auto& [s, t] : {std::pair{f, -g}, std::pair{-g, f}}) {
        double px, py;
        P(s, t, px, py);
        Kasten k;
        k.um(px - r, py - r);
        k.um(px + r, py + r);
        Z().belegt.push_back(k);
    }
}

// An extra dimension of a view (often sloping): its text stands beside the line on the side and
// at the distance where no line of the drawing runs through it and it covers no other text. A
// sloping text's box on the page is wider than the text, so the text keeps further off its own
// line the steeper the line runs.
void freiesMass(double x1, double y1, double x2, double y2) {
    const double h = 0.1, H = 2.1 * h;  // paper cm, as ZavMassZahl sets them
    const double S0 = std::max(S().massstab, 1e-9);
    char text[64], hoch[8];
    if (!ZavMassZahlText(std::hypot(x2 - x1, y2 - y1), text, sizeof text, hoch, sizeof hoch)) return;
    double a0 = x1, b0 = y1, a1 = x2, b1 = y2;
    imRahmen(a0, b0);
    imRahmen(a1, b1);
    const double L = std::hypot(a1 - a0, b1 - b0);
    const double k = static_cast<double>(std::strlen(text));
    double abstand = 0, laengs = 0;
    if (L * S0 >= 1.68 * h * k) {  // the text fits between the extension lines
        const double w = WinkelStrecke(a0, b0, a1, b1);
        const double m = L / 2, breite = textBreite(text) * H / S0;
        const double ende = hoch[0] ? m + (0.4 * H * k + 0.5 * H) / S0 : m + breite / 2;
        // The text is set about its middle; the small "5" of a half centimetre rises above it.
        const double unten = 0.38 * H / S0, oben = (hoch[0] ? 0.8 : 0.38) * H / S0;
        // The line with its extension strokes, which the text must not touch either.
        std::vector<Strecke> eigene;
        const double c = std::cos(w), sn = std::sin(w);
        auto P = [&](double s, double t, double& px, double& py) {
            px = a0 + s * c - t * sn;
            py = b0 + s * sn + t * c;
        };
        auto strecke = [&](double s0, double t0, double s1, double t1) {
            Strecke l{};
            P(s0, t0, l.x0, l.y0);
            P(s1, t1, l.x1, l.y1);
            eigene.push_back(l);
        };
        strecke(-h / S0, 0, L + h / S0, 0);
        strecke(0, -2 * h / S0, 0, 4 * h / S0);
        strecke(L, -2 * h / S0, L, 4 * h / S0);
        // From the usual place on, step by step further off the line on either side, until the
        // text's box is clear.
        int besteZahl = 1 << 30;
        double bestePunkt = 0, besteVerschiebung = 0;
        const double spiel = std::max(0.0, std::min(m - breite / 2, L - ende));  // along, each way
        for (double frei = 1.6 * h - 0.38 * H; frei < 1.2 && besteZahl > 0; frei += 0.02) {
            for (double anteil : {0.0, -0.5, 0.5, -1.0, 1.0}) {
                for (int seite : {1, -1}) {
                    const double punkt = seite > 0 ? frei / S0 + unten : -frei / S0 - oben;
                    const double v = anteil * spiel;
                    const Kasten kasten =
                        gedrehterKasten(m + v - breite / 2, punkt - unten, ende + v, punkt + oben, a0, b0, w);
                    const Kasten innen = groesser(kasten, -0.005 / S0);
                    int n = hindernisse({kasten}, {});
                    for (const Strecke& l : eigene) n += kreuzt(l, innen);
                    if (n < besteZahl) {
                        besteZahl = n;
                        bestePunkt = punkt;
                        besteVerschiebung = v;
                    }
                    if (n == 0) break;
                }
                if (besteZahl == 0) break;
            }
        }
        abstand = bestePunkt * S0;
        laengs = besteVerschiebung * S0;
        for (const Strecke& l : eigene) merkeStrecke(l.x0, l.y0, l.x1, l.y1);
        Z().belegt.push_back(gedrehterKasten(m + besteVerschiebung - breite / 2, bestePunkt - unten,
                                             ende + besteVerschiebung, bestePunkt + oben, a0, b0, w));
    }
    ZavMassTextLage(abstand, laengs);
    ZavMassZahl(x1, y1, x2, y2, h);
    ZavMassTextLage(0, 0);
}

// Margins for the dimension chains at the end of a measuring pass.
void kettenRaender(double X, double Y, bool mehrere) {
    ZavSchnittZustand& s = S();
    if (s.xHigh >= s.xLow && s.yHigh >= s.yLow) {
        Kasten k;
        for (double x : {s.xLow, s.xHigh})
            for (double y : {s.yLow, s.yHigh}) {
                double a = x, b = y;
                imRahmen(a, b);
                k.um(a, b);
            }
        Z().koerper = k;
    }
    s.xLow -= 0.2;
    s.yLow -= 0.2;
    s.xHigh += 0.2;
    s.yHigh += 0.2;
    s.horizontaleKette = s.vertikaleKette = -1.0;
    if (s.xLow > X - 0.3) {
        s.xLow = X - (mehrere ? 0.95 : 0.3);
        s.vertikaleKette = 3.0;
    }
    if (s.xHigh < X + 0.2) {
        s.xHigh = X + (mehrere ? 0.85 : 0.2);
        s.vertikaleKette = 1.0;
    }
    if (s.yLow > Y - 0.2) {
        s.yLow = Y - (mehrere ? 0.85 : 0.2);
        s.horizontaleKette = 2.0;
    }
    if (s.yHigh < Y + 0.3) {
        s.yHigh = Y + (mehrere ? 0.95 : 0.3);
        s.horizontaleKette = 0.0;
    }
}

// A section's dimension chain: the texts that do not fit between their extension lines go to the
// far side of the line, which the chains of a section keep free.  The parts add up to the whole
// as its dimension prints it.
void kette(std::vector<double>& werte, bool horizontal, double lage) {
    if (werte.empty()) return;
    QsortD(static_cast<int>(werte.size()), werte.data(), 1);
    const std::vector<long> teile = ZavMasskettenTeile(werte);
    ZavMassReiheGegenueber(true);
    for (size_t k = 0; k + 1 < werte.size(); ++k) {
        if (horizontal)
            ZavMassZahlHalbe(werte[k], lage, werte[k + 1], lage, 0.1, teile[k]);
        else
            ZavMassZahlHalbe(lage, werte[k], lage, werte[k + 1], 0.1, teile[k]);
    }
    ZavMassReiheGegenueber(false);
}

// Mirrors the corner x (or y) values about the middle of their extent; returns the sum.
double spiegeln(std::vector<double>& unten, std::vector<double>& oben, int n) {
    if (n <= 0) return 0.0;
    const int iu0 = IndexMinMaxD(n, unten.data(), 0), iu1 = IndexMinMaxD(n, unten.data(), 1);
    const int io0 = IndexMinMaxD(n, oben.data(), 0), io1 = IndexMinMaxD(n, oben.data(), 1);
    const double lo = std::min(unten[static_cast<size_t>(iu0)], oben[static_cast<size_t>(io0)]);
    const double hi = std::max(unten[static_cast<size_t>(iu1)], oben[static_cast<size_t>(io1)]);
    const double s = lo + hi;
    for (int i = 0; i < n; ++i) {
        unten[static_cast<size_t>(i)] = s - unten[static_cast<size_t>(i)];
        oben[static_cast<size_t>(i)] = s - oben[static_cast<size_t>(i)];
    }
    return s;
}

}  // namespace

const ZavSchnittZustand& ZavSchnitt() { return S(); }
void ZavSchnittReset() { Z() = Zustand{}; }

// ---------------------------------------------------------------------------------------------
// Records

void InitOLIS(OLIS_SCHICHTEN* l, int n, const int* kapazitaet, OLIS_BEWEHRUNG* b, int g, const int* formpunkte,
              const int* reihen, OLIS_ANSICHT* a, int nExtra) {
    if (l) {
        *l = OLIS_SCHICHTEN{};
        l->nSchichten = std::max(n, 0);
        const size_t m = static_cast<size_t>(l->nSchichten);
        size_t ecken = 0;
        for (int i = 0; i < l->nSchichten && kapazitaet; ++i) ecken += static_cast<size_t>(std::max(kapazitaet[i], 0));
        l->dicke.assign(m, 0.0);
        l->sichtbar.assign(m, 1);
        l->nEcken.assign(m, 0);
        l->xUnten.assign(ecken, 0.0);
        l->yUnten.assign(ecken, 0.0);
        l->xOben.assign(ecken, 0.0);
        l->yOben.assign(ecken, 0.0);
        l->xBemassung.assign(m, 1);
        l->yBemassung.assign(m, 1);
        l->zBemassung.assign(m, 1);
    }
    if (b) {
        *b = OLIS_BEWEHRUNG{};
        b->nGruppen = g;
        if (g > 0) {
            size_t punkte = 0, zeilen = 0;
            for (int i = 0; i < g; ++i) {
                b->nFormpunkte.push_back(formpunkte ? std::max(formpunkte[i], 0) : 0);
                b->nReihen.push_back(reihen ? std::max(reihen[i], 0) : 0);
                punkte += static_cast<size_t>(b->nFormpunkte.back());
                zeilen += static_cast<size_t>(b->nReihen.back());
            }
            b->form1.assign(punkte, 0.0);
            b->form2.assign(punkte, 0.0);
            b->form3.assign(std::max(punkte, static_cast<size_t>(g)), 0.01);
            for (auto* v : {&b->ox, &b->oy, &b->oz, &b->ankerS, &b->ankerT}) v->assign(zeilen, 0.0);
            for (auto* v : {&b->rx, &b->ry, &b->rz}) v->assign(zeilen, 1.0);
            b->anzahl.assign(zeilen, 1);
            b->abstand.assign(zeilen, 0.01);
        }
    }
    if (a) {
        std::vector<double> ex[6] = {a->x1, a->y1, a->z1, a->x2, a->y2, a->z2};
        *a = OLIS_ANSICHT{};
        a->nExtra = nExtra;
        if (nExtra > 0) {
            for (auto* v : {&a->x1, &a->y1, &a->z1, &a->x2, &a->y2, &a->z2})
                v->assign(static_cast<size_t>(nExtra), 0.0);
        } else {
            a->x1 = ex[0], a->y1 = ex[1], a->z1 = ex[2], a->x2 = ex[3], a->y2 = ex[4], a->z2 = ex[5];
        }
    }
}

void FreeOLIS(OLIS_SCHICHTEN* l, OLIS_BEWEHRUNG* b, OLIS_ANSICHT* a) {
    if (l) {
        for (auto* v : {&l->dicke, &l->xUnten, &l->yUnten, &l->xOben, &l->yOben}) std::vector<double>().swap(*v);
        for (auto* v : {&l->sichtbar, &l->nEcken, &l->xBemassung, &l->yBemassung, &l->zBemassung})
            std::vector<int>().swap(*v);
    }
    if (b && b->nGruppen > 0) {
        for (auto* v : {&b->form1, &b->form2, &b->form3, &b->ox, &b->oy, &b->oz, &b->rx, &b->ry, &b->rz, &b->ankerS,
                        &b->ankerT, &b->abstand})
            std::vector<double>().swap(*v);
        for (auto* v : {&b->nFormpunkte, &b->nReihen, &b->anzahl}) std::vector<int>().swap(*v);
    }
    if (a && a->nExtra > 0)
        for (auto* v : {&a->x1, &a->y1, &a->z1, &a->x2, &a->y2, &a->z2}) std::vector<double>().swap(*v);
}

void InitOLISStreifen(OLIS_STREIFEN* s) {
    if (!s) return;
    s->unten = -1.0;
    s->oben = -1.0;
}

// ---------------------------------------------------------------------------------------------
// Plan section

namespace {

struct Ecke {
    double x, y;
};

double eckeBeiHoehe(double unten, double oben, double z0, double z1, double z, double schnitt) {
    if (z1 != z0) return unten + (oben - unten) * (z - z0) / (z1 - z0);
    if (unten == oben) return unten;
    return schnitt < 0 ? -1e100 : 1e100;
}

// Appends the dimension values of one walked polygon by the layer's mode.
void bemassen(std::vector<double>& liste, const std::vector<double>& werte, int modus) {
    if (modus == 0 || werte.empty()) return;
    const size_t n = werte.size();
    if (modus == 2) {
        liste.push_back(*std::min_element(werte.begin(), werte.end()));
        liste.push_back(*std::max_element(werte.begin(), werte.end()));
        return;
    }
    for (size_t j = 0; j < n; ++j) {
        liste.push_back(werte[(j + n - 1) % n]);
        liste.push_back(werte[j]);
    }
}

}  // namespace

void ZavBetonXYSchnitt(const OLIS_SCHICHTEN& l, const OLIS_STREIFEN& st, const OLIS_ANSICHT& a, double achseX,
                       double achseY, int pass) {
    Zustand& z = Z();
    const bool zeichnen = pass != 0;
    std::vector<double> xListe, yListe;
    if (zeichnen) {
        if (a.schraffur && !z.planSchraffur.empty()) {
            ZavSetFuellmuster(59);
            for (Polygon& p : z.planSchraffur) ZavPolygonGefuellt(static_cast<int>(p.x.size()), p.x.data(), p.y.data());
        }
        z.planSchraffur.clear();
        breite(3);
    }
    const int n = l.nSchichten;
    auto polygonGehen = [&](const std::vector<Ecke>& ecken, int i) {
        if (ecken.empty()) return;
        const size_t m = ecken.size();
        if (!zeichnen) {
            for (const Ecke& e : ecken) weiten(e.x, e.y);
            return;
        }
        std::vector<double> xs, ys;
        for (size_t j = 0; j < m; ++j) {
            const Ecke& p = ecken[(j + m - 1) % m];
            const Ecke& q = ecken[j];
            linie(p.x, p.y, q.x, q.y);
            xs.push_back(q.x);
            ys.push_back(q.y);
        }
        bemassen(xListe, xs, l.xBemassung.empty() ? 1 : l.xBemassung[static_cast<size_t>(i)]);
        bemassen(yListe, ys, l.yBemassung.empty() ? 1 : l.yBemassung[static_cast<size_t>(i)]);
    };
    // Cut outlines.
    for (int pass2 = 0; pass2 < 2; ++pass2) {
        double z0 = 0;
        size_t start = 0;
        for (int i = 0; i < n; ++i) {
            const size_t ii = static_cast<size_t>(i);
            const double d = ii < l.dicke.size() ? l.dicke[ii] : 0.0;
            const double z1 = z0 + d;
            const int ne = ii < l.nEcken.size() ? std::max(l.nEcken[ii], 0) : 0;
            const bool sichtbar = ii >= l.sichtbar.size() || l.sichtbar[ii] != 0;
            const bool passt = start + static_cast<size_t>(ne) <= l.xUnten.size();
            if (sichtbar && passt && ne > 0) {
                if (pass2 == 0) {
                    const double c = a.schnitt;
                    if ((z0 <= c && c <= z1) || (z1 <= c && c <= z0)) {
                        std::vector<Ecke> ecken;
                        for (int j = 0; j < ne; ++j) {
                            const size_t k = start + static_cast<size_t>(j);
                            ecken.push_back({eckeBeiHoehe(l.xUnten[k], l.xOben[k], z0, z1, c, c),
                                             eckeBeiHoehe(l.yUnten[k], l.yOben[k], z0, z1, c, c)});
                        }
                        polygonGehen(ecken, i);
                        if (!zeichnen && a.schraffur) {
                            Polygon p;
                            for (const Ecke& e : ecken) {
                                p.x.push_back(e.x);
                                p.y.push_back(e.y);
                            }
                            z.planSchraffur.push_back(std::move(p));
                        }
                    }
                } else {
                    std::vector<Ecke> unten, oben;
                    for (int j = 0; j < ne; ++j) {
                        const size_t k = start + static_cast<size_t>(j);
                        unten.push_back({l.xUnten[k], l.yUnten[k]});
                        oben.push_back({l.xOben[k], l.yOben[k]});
                    }
                    if (a.flaecheVon <= z0 && z0 <= a.flaecheBis) polygonGehen(unten, i);
                    if (a.flaecheVon <= z1 && z1 <= a.flaecheBis) polygonGehen(oben, i);
                }
            }
            start += static_cast<size_t>(ne);
            z0 = z1;
        }
        if (pass2 == 0 && zeichnen) {
            breite(1);
            linienart(0, " ");
        }
    }
    if (zeichnen && st.unten > 0) {
        const int ns = std::min(st.nStreifen, OLIS_STREIFEN_MAX);
        for (int k = 0; k < ns; ++k) {
            const int p = st.von[k], q = st.bis[k];
            if (p < 0 || q < 0 || p >= OLIS_STREIFEN_MAX || q >= OLIS_STREIFEN_MAX) continue;
            ZavStreifen(st.px[p], st.py[p], st.px[q], st.py[q], st.breite[k], 1);
        }
    }
    ZavSchnittZustand& s = S();
    const double X = l.xKette, Y = l.yKette;
    const bool mehrere = n > 1;
    if (!zeichnen) {
        kettenRaender(X, Y, mehrere);
        s.xLow = std::max(s.xLow, a.clipVon);
        s.xHigh = std::min(s.xHigh, a.clipBis);
        return;
    }
    linienart(0, " ");
    if (a.ketteX) kette(xListe, true, Y);
    if (a.ketteY) kette(yListe, false, X);
    if (mehrere) {
        if (a.ketteX && !xListe.empty())
            ZavMassZahl(xListe.front(), s.horizontaleKette == 2.0 ? Y - 0.65 : Y + 0.65, xListe.back(),
                        s.horizontaleKette == 2.0 ? Y - 0.65 : Y + 0.65, 0.1);
        if (a.ketteY && !yListe.empty())
            ZavMassZahl(s.vertikaleKette == 3.0 ? X - 0.65 : X + 0.65, yListe.front(),
                        s.vertikaleKette == 3.0 ? X - 0.65 : X + 0.65, yListe.back(), 0.1);
    }
    breite(3);
    linienart(2, "0.1 0.1");
    if (RundeDezimal(std::fabs(s.xLow - a.clipVon), 6) == 0) linie(s.xLow, s.yLow, s.xLow, s.yHigh);
    if (RundeDezimal(std::fabs(s.xHigh - a.clipBis), 6) == 0) linie(s.xHigh, s.yLow, s.xHigh, s.yHigh);
    ZavSetTextWinkel(0);
    if (a.spiegelY)
        ZavPfeilMitText(achseX, achseY, "y", "x", 0.5, -std::numbers::pi / 2);
    else if (a.spiegelX)
        ZavPfeilMitText(achseX, achseY, "y", "x", 0.5, std::numbers::pi / 2);
    else
        ZavPfeilMitText(achseX, achseY, "x", "y", 0.5, 0);
    merkePfeil(achseX, achseY, a.spiegelY ? -std::numbers::pi / 2 : a.spiegelX ? std::numbers::pi / 2 : 0.0);
    // The extra dimensions last: their texts keep clear of everything drawn before (the bars
    // were measured out in the measuring pass).
    for (int k = 0; k < a.nExtra && static_cast<size_t>(k) < a.x1.size(); ++k) {
        const size_t kk = static_cast<size_t>(k);
        freiesMass(a.x1[kk], a.y1[kk], a.x2[kk], a.y2[kk]);
    }
}

// ---------------------------------------------------------------------------------------------
// Vertical section

namespace {

struct Ausdehnung {
    double lo = 1e100, hi = -1e100;
    bool getroffen = false;
    void add(double u) {
        lo = std::min(lo, u);
        hi = std::max(hi, u);
        getroffen = true;
    }
};

// The u range where a face polygon meets v = cut.
Ausdehnung flaeche(const double* u, const double* v, int m, double c) {
    Ausdehnung a;
    for (int j = 0; j < m; ++j) {
        const int p = (j + m - 1) % m;
        const double v1 = v[p], v2 = v[j];
        if (!((v1 >= c && v2 <= c) || (v1 <= c && v2 >= c))) continue;
        if (v1 == v2) {
            a.add(u[p] == u[j] ? u[j] : (c < 0 ? -1e100 : 1e100));
        } else {
            a.add(u[p] + (u[j] - u[p]) * (c - v1) / (v2 - v1));
        }
    }
    return a;
}

// One hatch polygon for every run of neighbouring layers with a section (gathered in the measuring
// pass): a layer without section is never bridged.
void xzSchraffurZeichnen(const std::vector<Schraffurlage>& lagen) {
    ZavSetFuellmuster(59);
    size_t a = 0;
    while (a < lagen.size()) {
        size_t b = a;
        while (b < lagen.size() && lagen[b].lauf == lagen[a].lauf) ++b;
        std::vector<double> xs, ys;
        for (size_t k = a; k < b; ++k)
            for (int p = 0; p < 2; ++p) {
                xs.push_back(lagen[k].lu[p]);
                ys.push_back(lagen[k].lz[p]);
            }
        for (size_t k = b; k-- > a;)
            for (int p = 2; p-- > 0;) {
                xs.push_back(lagen[k].ru[p]);
                ys.push_back(lagen[k].rz[p]);
            }
        ZavPolygonGefuellt(static_cast<int>(xs.size()), xs.data(), ys.data());
        a = b;
    }
}

// What the layers of a vertical section share, from one layer to the next: the pass, the dashed
// faces, the dimension chains and what the layer below left.
struct XZLauf {
    bool zeichnen = false;
    bool schraffur = false;
    int gestricheltUnten = 0, gestricheltOben = 0;
    std::vector<double> uListe, zListe;
    int lauf = 0, uLagen = 0, zLagen = 0;
    bool untenOhne = false;      // the layer below had no section
    bool gibtUnten = false;      // a layer below had a section
    bool untenNurUnten = false;  // that section was cut at its lower face only
    Ausdehnung untenBot, untenTop;
};

// One layer of the section: its heights, the ranges where its faces and (crossed at one face
// only) its sides meet the cut, and whether it is dimensioned.
struct XZSchicht {
    double z0 = 0, z1 = 0;
    bool zBem = false, uBem = false, unterste = false, oberste = false;
    Ausdehnung bot, top, su, sz;
};

// The side range of a layer crossed at one face only: where its side edges pierce the cut.
void seitenbereich(XZSchicht& s, const double* ub, const double* vb, const double* ut, const double* vt, int m,
                   double c) {
    for (int j = 0; j < m; ++j) {
        double px, py, pz;
        // The plane v = cut through three of its points (u, v, z).
        if (SchnittpunktGeradeEbene(ub[j], vb[j], s.z0, ut[j], vt[j], s.z1, 0, c, 0, 1, c, 0, 0, c, 1, &px, &py, &pz) !=
            0)
            continue;
        if ((pz >= std::min(s.z0, s.z1) - 1e-12) && (pz <= std::max(s.z0, s.z1) + 1e-12)) {
            s.su.add(px);
            s.sz.add(pz);
        }
    }
}

// A layer the cut misses: the layer below is closed off; false when a second such layer follows
// (no section can be drawn).
bool schichtOhneSchnitt(XZLauf& l, const XZSchicht& s, int i) {
    if (!l.zeichnen) {
        ++l.lauf;
    } else {
        if (l.untenOhne && i > 0) return false;
        // The section below is closed at its top. One cut at its lower face only ends below this
        // layer, where its sides leave the cut, and is closed there already: a line at this
        // layer's bottom would stand above the body.
        if (l.gibtUnten && !l.untenOhne && !l.untenNurUnten) linie(l.untenTop.lo, s.z0, l.untenTop.hi, s.z0);
        if (s.zBem) {
            l.zListe.insert(l.zListe.end(), {s.z0, s.z0, s.z1});
            ++l.zLagen;
        }
    }
    l.untenOhne = true;
    return true;
}

// The lower edge of a layer from bmin to bmax: dashed at the bottom when asked (the chain entry
// then starts at its upper end), and beside the layer below where that one has a section.
void unterkante(const XZLauf& l, const XZSchicht& s, double bmin, double bmax, double* eintrag) {
    if (s.unterste) {
        if (l.gestricheltUnten) {
            linienart(2, "0.1 0.1");
            if (eintrag) eintrag[0] = eintrag[1] = eintrag[2];
        }
        linie(bmin, s.z0, bmax, s.z0);
        linienart(0, " ");
    } else if (l.untenOhne) {
        linie(bmin, s.z0, bmax, s.z0);
        linienart(0, " ");
    } else {
        linie(bmin, s.z0, l.untenBot.lo, s.z0);
        linie(bmax, s.z0, l.untenBot.hi, s.z0);
    }
}

// The upper edge of the top layer from tmin to tmax, dashed when asked.
void oberkante(const XZLauf& l, const XZSchicht& s, double tmin, double tmax, double* eintrag) {
    if (!s.oberste) return;
    if (l.gestricheltOben) {
        linienart(2, "0.1 0.1");
        if (eintrag) eintrag[2] = s.z0;
    }
    linie(tmin, s.z1, tmax, s.z1);
    linienart(0, " ");
}

// The entry (three heights) of a dimensioned layer in the height chain; nullptr when it has none.
double* hoehenEintrag(XZLauf& l, const XZSchicht& s, double a, double b, double c) {
    if (!s.zBem) return nullptr;
    l.zListe.insert(l.zListe.end(), {a, b, c});
    ++l.zLagen;
    return &l.zListe[l.zListe.size() - 3];
}

// A layer cut at both faces; ecken: its corners at the cut.
void beideFlaechen(XZLauf& l, const XZSchicht& s, double* ecken) {
    const Ausdehnung &bot = s.bot, &top = s.top;
    if (!l.zeichnen) {
        weiten(std::min(bot.lo, top.lo), s.z0);
        weiten(std::max(bot.hi, top.hi), s.z1);
        if (l.schraffur)
            Z().xzSchraffur.push_back({{bot.lo, top.lo}, {s.z0, s.z1}, {bot.hi, top.hi}, {s.z0, s.z1}, l.lauf});
    } else {
        linie(bot.lo, s.z0, top.lo, s.z1);
        linie(bot.hi, s.z0, top.hi, s.z1);
        double* eintrag = hoehenEintrag(l, s, s.z0, s.z0, s.z1);
        unterkante(l, s, bot.lo, bot.hi, eintrag);
        oberkante(l, s, top.lo, top.hi, eintrag);
    }
    ecken[0] = bot.lo, ecken[1] = top.lo, ecken[2] = bot.hi, ecken[3] = top.hi;
    l.untenTop = top;
}

// A layer cut at its lower face only: it ends where its sides leave the cut.
void nurUnterflaeche(XZLauf& l, const XZSchicht& s, double* ecken) {
    const Ausdehnung &bot = s.bot, &su = s.su, &sz = s.sz;
    if (!l.zeichnen) {
        weiten(std::min(bot.lo, su.lo), s.z0);
        weiten(std::max(bot.hi, su.hi), std::max(sz.lo, sz.hi));
    } else {
        linie(bot.lo, s.z0, su.lo, sz.lo);
        linie(bot.hi, s.z0, su.hi, sz.hi);
        linie(su.lo, sz.lo, su.hi, sz.hi);
        double* eintrag = hoehenEintrag(l, s, s.z0, std::min(sz.lo, sz.hi), std::max(sz.lo, sz.hi));
        if (s.unterste && l.gestricheltUnten && eintrag) {
            linienart(2, "0.1 0.1");
            eintrag[0] = eintrag[1];
            linie(bot.lo, s.z0, bot.hi, s.z0);
            linienart(0, " ");
        } else {
            unterkante(l, s, bot.lo, bot.hi, nullptr);
        }
    }
    ecken[0] = bot.lo, ecken[1] = su.lo, ecken[2] = bot.hi, ecken[3] = su.hi;
    l.untenTop = su;
}

// A layer cut at its upper face only: it starts where its sides enter the cut.
void nurOberflaeche(XZLauf& l, const XZSchicht& s, double* ecken) {
    const Ausdehnung &top = s.top, &su = s.su, &sz = s.sz;
    if (!l.zeichnen) {
        weiten(std::min(top.lo, su.lo), std::min(sz.lo, sz.hi));
        weiten(std::max(top.hi, su.hi), s.z1);
    } else {
        linie(su.lo, sz.lo, top.lo, s.z1);
        linie(su.hi, sz.hi, top.hi, s.z1);
        linie(su.lo, sz.lo, su.hi, sz.hi);
        double* eintrag = hoehenEintrag(l, s, std::min(sz.lo, sz.hi), std::max(sz.lo, sz.hi), s.z1);
        oberkante(l, s, top.lo, top.hi, eintrag);
    }
    ecken[0] = su.lo, ecken[1] = top.lo, ecken[2] = su.hi, ecken[3] = top.hi;
    l.untenTop = top;
}

// A layer the cut meets: its outline (or its extent in the measuring pass) and its corners in the
// width chain.
void schichtMitSchnitt(XZLauf& l, const XZSchicht& s) {
    double ecken[4] = {0, 0, 0, 0};
    if (s.bot.getroffen && s.top.getroffen)
        beideFlaechen(l, s, ecken);
    else if (s.bot.getroffen)
        nurUnterflaeche(l, s, ecken);
    else
        nurOberflaeche(l, s, ecken);
    if (l.zeichnen && s.uBem) {
        l.uListe.insert(l.uListe.end(), ecken, ecken + 4);
        ++l.uLagen;
    }
    l.untenBot = s.bot;
    l.gibtUnten = true;
    l.untenNurUnten = s.bot.getroffen && !s.top.getroffen;
    l.untenOhne = false;
}

// The dimension chains of the drawing pass (the overall dimension where there are two layers or
// more) at X (heights) and Y (widths).
void xzKetten(XZLauf& l, bool mehrere, double X, double Y, int ketteU, int ketteZ) {
    ZavSchnittZustand& s = S();
    if (ketteU) kette(l.uListe, true, Y);
    if (ketteZ) kette(l.zListe, false, X);
    if (mehrere) {
        if (ketteU && l.uLagen >= 2)
            ZavMassZahl(l.uListe.front(), s.horizontaleKette == 2.0 ? Y - 0.65 : Y + 0.65, l.uListe.back(),
                        s.horizontaleKette == 2.0 ? Y - 0.65 : Y + 0.65, 0.1);
        if (ketteZ && l.zLagen >= 2)
            ZavMassZahl(s.vertikaleKette == 3.0 ? X - 0.65 : X + 0.65, l.zListe.front(),
                        s.vertikaleKette == 3.0 ? X - 0.65 : X + 0.65, l.zListe.back(), 0.1);
    }
}

}  // namespace

int ZavBetonXZSchnitt(int n, const int* nEcken, const double* dicke, const double* uUnten, const double* vUnten,
                      const double* uOben, const double* vOben, double streifenUnten, double streifenOben,
                      int nStreifenPunkte, const double* streifenU, double c, int gestricheltUnten, int gestricheltOben,
                      const int* uBemassung, const int* zBemassung, double zKettenPos, double uKettenPos, int nExtra,
                      const double* eu1, const double* ez1, const double* eu2, const double* ez2, int ketteU,
                      int ketteZ, int schraffur, int pass) {
    Zustand& zs = Z();
    XZLauf l;
    l.zeichnen = pass != 0;
    l.schraffur = schraffur != 0;
    l.gestricheltUnten = gestricheltUnten;
    l.gestricheltOben = gestricheltOben;
    if (l.zeichnen && schraffur) xzSchraffurZeichnen(zs.xzSchraffur);
    zs.xzSchraffur.clear();
    double z0 = 0;
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        XZSchicht s;
        s.z0 = z0;
        s.z1 = z0 + (dicke ? dicke[i] : 0.0);
        const int m = nEcken ? std::max(nEcken[i], 0) : 0;
        const double* ub = uUnten + start;
        const double* vb = vUnten + start;
        const double* ut = uOben + start;
        const double* vt = vOben + start;
        s.zBem = zBemassung && zBemassung[i];
        s.uBem = uBemassung && uBemassung[i];
        s.unterste = i == 0;
        s.oberste = i == n - 1;
        if (m > 0) {
            s.bot = flaeche(ub, vb, m, c);
            s.top = flaeche(ut, vt, m, c);
        }
        if (m == 0 || (!s.bot.getroffen && !s.top.getroffen)) {
            if (!schichtOhneSchnitt(l, s, i)) return 1;
        } else {
            if (!(s.bot.getroffen && s.top.getroffen)) seitenbereich(s, ub, vb, ut, vt, m, c);
            schichtMitSchnitt(l, s);
        }
        start += static_cast<size_t>(m);
        z0 = s.z1;
    }
    const bool mehrere = n > 1;
    const double X = zKettenPos, Y = uKettenPos;
    if (!l.zeichnen) {
        kettenRaender(X, Y, mehrere);
        return 0;
    }
    xzKetten(l, mehrere, X, Y, ketteU, ketteZ);
    for (int k = 0; k < nExtra && eu1 && ez1 && eu2 && ez2; ++k) freiesMass(eu1[k], ez1[k], eu2[k], ez2[k]);
    if (streifenUnten >= 0 && nStreifenPunkte > 0 && streifenU) {
        const int np = std::min(nStreifenPunkte, OLIS_STREIFEN_MAX);
        const double lo = *std::min_element(streifenU, streifenU + np);
        const double hi = *std::max_element(streifenU, streifenU + np);
        ZavSetFuellmuster(55);
        ZavRechteckGefuellt(lo, streifenUnten, hi, streifenOben);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Reinforcement

namespace {

double winkel(double a, double b) {
    const bool null = std::fabs(a) < 1e-5 && std::fabs(b) < 1e-5;
    return null ? 0.0 : std::atan2(b, a);
}

void projizieren(int art, double x, double y, double z, double& u, double& v) {
    if (art == 1) {
        u = x;
        v = z;
    } else if (art == 2) {
        u = y;
        v = z;
    } else {
        u = x;
        v = y;
    }
}

// The plane of a view kind through three of its points.
void ebene(int art, double c, double q[9]) {
    if (art == 1) {
        const double p[9] = {0, c, 0, 1, c, 0, 0, c, 1};
        std::copy(p, p + 9, q);
    } else if (art == 2) {
        const double p[9] = {c, 0, 0, c, 1, 0, c, 0, 1};
        std::copy(p, p + 9, q);
    } else {
        const double p[9] = {0, 0, c, 1, 0, c, 0, 1, c};
        std::copy(p, p + 9, q);
    }
}

// A local point of the frame (origin, angle) on the drawing.
void lokal(double s, double t, double x0, double y0, double w, double& x, double& y) {
    double xs[1] = {s}, ys[1] = {t};
    RuecktransformPunkte(xs, ys, 1, x0, y0, w, 1.0);
    x = xs[0];
    y = ys[0];
}

}  // namespace

int ZavAs(const OLIS_BEWEHRUNG& b, int art, double c, int pass) {
    if (b.nGruppen <= 0) return 0;
    const bool zeichnen = pass != 0;
    double q[9];
    ebene(art, c, q);
    size_t punkt0 = 0, reihe0 = 0;
    for (int g = 0; g < b.nGruppen; ++g) {
        const size_t gg = static_cast<size_t>(g);
        const int np = gg < b.nFormpunkte.size() ? b.nFormpunkte[gg] : 0;
        const int nr = gg < b.nReihen.size() ? b.nReihen[gg] : 0;
        const double d = gg < b.form3.size() ? b.form3[gg] : 0.01;
        if (zeichnen && ZavGrafik().datei) ZavSchreibenF(ZavGrafik().datei, " 5 %lf\n", d * ZavGrafik().smax);
        for (int r = 0; r < nr; ++r) {
            const size_t rr = reihe0 + static_cast<size_t>(r);
            if (rr >= b.ox.size()) break;
            const double ra = b.rx[rr], rb = b.ry[rr], rc = b.rz[rr];
            const double wx = winkel(rb, rc), wy = winkel(ra, rc), wz = winkel(ra, rb);
            const int anzahl = b.anzahl[rr];
            const double abstand = b.abstand[rr];
            auto welt = [&](double s, double t, double quer, double& x, double& y, double& z) {
                double xx, yy, zz;
                DrehePunkt3D(s, quer, t, wx, wy, wz, &xx, &yy, &zz);
                x = xx + b.ox[rr];
                y = yy + b.oy[rr];
                z = zz + b.oz[rr];
            };
            // The measuring pass remembers the bars (their lines and the boxes of their circles)
            // for the texts that are placed clear of them; the drawing pass draws them.
            if (anzahl >= 1 && punkt0 + static_cast<size_t>(np) <= b.form1.size()) {
                // Is the row's orientation vector parallel to the plane?
                double ox0, oy0, oz0;
                const bool richtungParallel = SchnittpunktGeradeEbene(0, 0, 0, ra, rb, rc, q[0], q[1], q[2], q[3], q[4],
                                                                      q[5], q[6], q[7], q[8], &ox0, &oy0, &oz0) != 0;
                for (int k = 0; k < anzahl; ++k) {
                    std::vector<double> xs(static_cast<size_t>(np)), ys(xs.size()), zs(xs.size());
                    for (int p = 0; p < np; ++p)
                        welt(b.form1[punkt0 + static_cast<size_t>(p)], b.form2[punkt0 + static_cast<size_t>(p)],
                             -k * abstand, xs[static_cast<size_t>(p)], ys[static_cast<size_t>(p)],
                             zs[static_cast<size_t>(p)]);
                    for (int p = 1; p < np; ++p) {
                        const size_t a0 = static_cast<size_t>(p - 1), a1 = static_cast<size_t>(p);
                        double ix, iy, iz;
                        const int parallel =
                            SchnittpunktGeradeEbene(xs[a0], ys[a0], zs[a0], xs[a1], ys[a1], zs[a1], q[0], q[1], q[2],
                                                    q[3], q[4], q[5], q[6], q[7], q[8], &ix, &iy, &iz);
                        if (parallel == 0) {
                            // Only where the segment itself reaches the plane: the line of a leg that
                            // stops short of it (the other legs of a bent bar, a bar ending before the
                            // cut) would mark a bar where the section shows none.
                            const double dx = xs[a1] - xs[a0], dy = ys[a1] - ys[a0], dz = zs[a1] - zs[a0];
                            const double l2 = dx * dx + dy * dy + dz * dz;
                            const double t =
                                l2 > 0 ? ((ix - xs[a0]) * dx + (iy - ys[a0]) * dy + (iz - zs[a0]) * dz) / l2 : -1;
                            if (t >= -1e-9 && t <= 1 + 1e-9) {
                                double u, v;
                                projizieren(art, ix, iy, iz, u, v);
                                if (zeichnen) {
                                    ZavKreis(u, v, d);
                                } else {
                                    const double r = std::max(d, 0.04 / std::max(S().massstab, 1e-9)) / 2;
                                    double ex[4] = {u - r, u + r, u + r, u - r}, ey[4] = {v - r, v - r, v + r, v + r};
                                    for (int e = 0; e < 4; ++e) imRahmen(ex[e], ey[e]);
                                    for (int e = 0; e < 4; ++e)
                                        merkeStrecke(ex[e], ey[e], ex[(e + 1) % 4], ey[(e + 1) % 4]);
                                }
                            }
                        } else if ((art != 1 && art != 2) || richtungParallel) {
                            double u1, v1, u2, v2;
                            projizieren(art, xs[a0], ys[a0], zs[a0], u1, v1);
                            projizieren(art, xs[a1], ys[a1], zs[a1], u2, v2);
                            if (zeichnen) {
                                ZavLinie(u1, v1, u2, v2);
                            } else {
                                imRahmen(u1, v1);
                                imRahmen(u2, v2);
                                merkeStrecke(u1, v1, u2, v2);
                            }
                        }
                    }
                }
            }
            double ax, ay, az, bx, by, bz, uA, vA, uB, vB;
            welt(b.ankerS[rr], b.ankerT[rr], 0, ax, ay, az);
            welt(b.ankerS[rr], b.ankerT[rr], -(anzahl - 1) * abstand, bx, by, bz);
            projizieren(art, ax, ay, az, uA, vA);
            projizieren(art, bx, by, bz, uB, vB);
            if (!zeichnen) {
                for (const auto& [u, v] : {std::pair{uA, vA}, std::pair{uB, vB}}) {
                    weiten(u - 0.3, v - 0.2);
                    weiten(u + 0.2, v + 0.3);
                }
            } else {
                ZavVerteilungslinie(g + 1, anzahl, DurchmesserMm(d), uA, vA, uB, vB);
            }
        }
        punkt0 += static_cast<size_t>(std::max(np, 0));
        reihe0 += static_cast<size_t>(std::max(nr, 0));
    }
    return 0;
}

int DurchmesserMm(double d) {
    const double mm = 1000 * d;
    if (!std::isfinite(mm)) return 0;
    // A millionth of a millimetre lies far below any diameter a schedule tells apart and far
    // above the error of a decimal diameter multiplied out in double.
    const double ganz = std::trunc(mm + (mm < 0 ? -1e-6 : 1e-6));
    return static_cast<int>(std::clamp(ganz, -1e9, 1e9));
}

void ZavStabzeichen(double x, double y, double x0, double y0, double w) {
    const ZavSchnittZustand& s = S();
    const double D = 0.8 * s.beschriftung / s.massstab;
    double px, py, ax, ay, bx, by;
    lokal(x, y, x0, y0, w, px, py);
    ZavBogen(px, py, D, 0, 360);
    lokal(x - D / 2, y - D / 2, x0, y0, w, ax, ay);
    lokal(x + D / 2, y + D / 2, x0, y0, w, bx, by);
    ZavLinie(ax, ay, bx, by);
}

void ZavVerteilungslinie(int nummer, int anzahl, int durchmesser, double x1, double y1, double x2, double y2) {
    if (x2 < x1 || (x2 == x1 && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (L < 0.01) return;
    const ZavSchnittZustand& s = S();
    const double U = s.beschriftung, Sk = s.massstab;
    std::FILE* f = ZavGrafik().datei;
    ZavGruppeAnfang();
    const double rot = ZavGrafik().rotation;
    double xs[2] = {x1, x2}, ys[2] = {y1, y2};
    TransformPunkte(xs, ys, 2, 0, 0, rot, 1.0);
    x1 = xs[0], y1 = ys[0], x2 = xs[1], y2 = ys[1];
    ZavSetRotation(0);
    if (f) ZavSchreibenF(f, " 4 %d\n", 1);
    linienart(0, " ");
    const double th = WinkelStrecke(x1, y1, x2, y2);
    auto P = [&](double sL, double tL, double& x, double& y) { lokal(sL, tL, x1, y1, th, x, y); };
    double ax, ay, bx, by;
    P(0, 0, ax, ay);
    P(L, 0, bx, by);
    ZavLinie(ax, ay, bx, by);
    P(0, 0.03, ax, ay);
    P(0, -0.03, bx, by);
    ZavLinie(ax, ay, bx, by);
    P(L, 0.03, ax, ay);
    P(L, -0.03, bx, by);
    ZavLinie(ax, ay, bx, by);
    ZavSetFuellmuster(55);
    {
        double hx[3], hy[3];
        P(0, 0, hx[0], hy[0]);
        P(0.03, 0.03, hx[1], hy[1]);
        P(0.03, -0.03, hx[2], hy[2]);
        ZavPolygonGefuellt(3, hx, hy);
        P(L, 0, hx[0], hy[0]);
        P(L - 0.03, 0.03, hx[1], hy[1]);
        P(L - 0.03, -0.03, hx[2], hy[2]);
        ZavPolygonGefuellt(3, hx, hy);
    }
    const double D = 0.8 * U / Sk;  // the bar mark
    for (double sL : {0.0, L}) {
        P(sL, 0.03, ax, ay);
        P(sL, -0.03, bx, by);
        merkeStrecke(ax, ay, bx, by);
    }
    P(0, 0, ax, ay);
    P(L, 0, bx, by);
    merkeStrecke(ax, ay, bx, by);

    // The label: the length of the line next to it, the bar count and diameter with the bar mark
    // between them beyond that, the position number in its circle outermost, all on one side of
    // the line and reading along it.
    char laenge[64];
    const bool halb = freiraum::laengenText(L, laenge, sizeof laenge);
    // The count before the mark and the diameter after it, each with its blank beside the mark:
    // the two read "%d  %d".
    char vorn[32], hinten[32], nr[32];
    std::snprintf(vorn, sizeof vorn, "%d ", anzahl);
    std::snprintf(hinten, sizeof hinten, " %d", durchmesser);
    std::snprintf(nr, sizeof nr, "%d", nummer);
    const double u = U / Sk, luecke = 0.3 * u, R = 0.95 * u;
    const double kl = static_cast<double>(std::strlen(laenge));
    const double bLaenge = textBreite(laenge) * u, bVorn = textBreite(vorn) * u, bHinten = textBreite(hinten) * u;
    // Per row: its extent along the line from the row's middle, and across it from its centre
    // line (the small "5" of a half centimetre rises above the length).
    struct Zeile {
        double s0, s1, t0, t1;
    };
    const Zeile zeilen[3] = {
        {-bLaenge / 2, halb ? 0.4 * u * kl + 0.5 * u : bLaenge / 2, -0.38 * u, halb ? 0.8 * u : 0.38 * u},
        {-D / 2 - bVorn, D / 2 + bHinten, -0.4 * u, 0.4 * u},
        {-R, R, -R, R}};
    double block = 0;
    for (const Zeile& z : zeilen) block = std::max(block, std::max(-z.s0, z.s1));
    const double vor = 0.5 * u;  // the leader beyond the last bar before the label begins
    struct Lage {
        double mitte;      // along the line
        double leiter;     // the line drawn on to here beyond an end (0: none)
        double mitteT[3];  // the rows' centres across the line
        std::vector<Kasten> kaesten;
    };
    auto lage = [&](double mitte, double leiter, int seite) {
        Lage g{mitte, leiter, {}, {}};
        double rand = seite * luecke;
        for (int i = 0; i < 3; ++i) {
            const Zeile& z = zeilen[i];
            g.mitteT[i] = seite > 0 ? rand - z.t0 : rand - z.t1;
            rand = seite > 0 ? g.mitteT[i] + z.t1 + luecke : g.mitteT[i] + z.t0 - luecke;
            g.kaesten.push_back(
                gedrehterKasten(mitte + z.s0, g.mitteT[i] + z.t0, mitte + z.s1, g.mitteT[i] + z.t1, x1, y1, th));
        }
        return g;
    };
    // Beside the line where the bars leave room (bars cut by the plane are dots on the line): at
    // its middle, else as far towards either end as the line is long; else beyond one of its
    // ends on the line drawn on as a leader (bars lying in the plane cross the line). The first
    // place where nothing runs through the label, or the one with the fewest crossings.
    std::vector<Lage> lagen;
    const double spiel = std::max(0.0, L / 2 - block);  // the label along the line, each way
    for (double v : {0.0, spiel, -spiel})
        for (int seite : {1, -1}) lagen.push_back(lage(L / 2 + v, 0, seite));
    for (int seite : {1, -1}) lagen.push_back(lage(L + vor + block, L + vor + 2 * block, seite));
    for (int seite : {1, -1}) lagen.push_back(lage(-vor - block, -vor - 2 * block, seite));
    size_t beste = 0;
    int besteZahl = 1 << 30;
    for (size_t i = 0; i < lagen.size() && besteZahl > 0; ++i) {
        std::vector<Strecke> neu;
        if (lagen[i].leiter != 0) {
            Strecke l{};
            P(lagen[i].leiter > 0 ? L : 0.0, 0, l.x0, l.y0);
            P(lagen[i].leiter, 0, l.x1, l.y1);
            neu.push_back(l);
        }
        const int n = hindernisse(lagen[i].kaesten, neu);
        if (n < besteZahl) {
            besteZahl = n;
            beste = i;
        }
    }
    const Lage& g = lagen[beste];
    if (g.leiter != 0) {
        P(g.leiter > 0 ? L : 0.0, 0, ax, ay);
        P(g.leiter, 0, bx, by);
        ZavLinie(ax, ay, bx, by);
        merkeStrecke(ax, ay, bx, by);
    }
    for (const Kasten& k : g.kaesten) Z().belegt.push_back(k);
    ZavSetTextWinkel(th);
    if (f) {
        ZavSchreibenF(f, " 13 %lf\n", U);
        ZavSchreibenF(f, " 8 %d\n", 3);
    }
    double tx, ty;
    P(g.mitte - D / 2, g.mitteT[1], tx, ty);
    ZavTextRichtungF(tx, ty, 4, 1, "%s", vorn);
    P(g.mitte + D / 2, g.mitteT[1], tx, ty);
    ZavTextRichtungF(tx, ty, 4, 3, "%s", hinten);
    if (f) ZavSchreibenF(f, " 4 %d\n", 2);
    ZavStabzeichen(g.mitte, g.mitteT[1], x1, y1, th);
    P(g.mitte, g.mitteT[2], tx, ty);
    ZavTextRichtung(tx, ty, nr);
    if (f) ZavSchreibenF(f, " 4 %d\n", 1);
    ZavBogen(tx, ty, 2 * R, 0, 360);
    P(g.mitte, g.mitteT[0], tx, ty);
    ZavTextRichtung(tx, ty, laenge);
    if (halb) {
        if (f) ZavSchreibenF(f, " 13 %lf\n", 0.75 * U);
        P(g.mitte + 0.4 * u * kl, g.mitteT[0] + 0.25 * u, tx, ty);
        ZavTextGedreht(tx, ty, "5");
    }
    ZavGruppeEnde();
    ZavSetRotation(rot);
}

void ZavSchnittZustandSetzen(double massstab) {
    ZavSchnittZustand& s = S();
    s = ZavSchnittZustand{};
    Z().drehung = 0;
    Z().linien.clear();
    Z().belegt.clear();
    Z().koerper = Kasten{};
    s.massstab = massstab;
    s.beschriftung = 0.21;
    s.rahmenBeschriftung = massstab != 0 ? 0.21 / massstab : 0.21;
}

// ---------------------------------------------------------------------------------------------
// Driver

int ZavBetonSchnitt(std::FILE* liste, OLIS_SCHICHTEN& l, const OLIS_STREIFEN& streifenIn, const OLIS_BEWEHRUNG& b,
                    const OLIS_ANSICHT& a, double* breiteOut, double* hoeheOut) {
    Zustand& z = Z();
    z.s = ZavSchnittZustand{};
    z.s.massstab = a.massstab;
    z.s.beschriftung = 0.21;
    z.s.rahmenBeschriftung = a.massstab != 0 ? 0.21 / a.massstab : 0.21;
    z.drehung = a.rotation;
    z.linien.clear();
    z.belegt.clear();
    z.koerper = Kasten{};
    if (breiteOut) *breiteOut = 0.0;
    int ecken = 0;
    for (int i = 0; i < l.nSchichten && static_cast<size_t>(i) < l.nEcken.size(); ++i)
        ecken += std::max(l.nEcken[static_cast<size_t>(i)], 0);
    ecken = std::min<int>(ecken, static_cast<int>(l.xUnten.size()));
    OLIS_STREIFEN st = streifenIn;  // a copy: the strips need no restoring
    st.nPunkte = std::clamp(st.nPunkte, 0, OLIS_STREIFEN_MAX);
    st.nStreifen = std::clamp(st.nStreifen, 0, OLIS_STREIFEN_MAX);
    double achseX = 0, achseY = 0;
    // The caller's corners are kept and put back exactly on every way out.
    const std::vector<double> xu = l.xUnten, xo = l.xOben, yu = l.yUnten, yo = l.yOben;
    if (a.spiegelX && ecken > 0) {
        achseX = spiegeln(l.xUnten, l.xOben, ecken);
        for (int k = 0; k < st.nPunkte; ++k) st.px[k] = achseX - st.px[k];
    }
    if (a.spiegelY && ecken > 0) {
        achseY = spiegeln(l.yUnten, l.yOben, ecken);
        for (int k = 0; k < st.nPunkte; ++k) st.py[k] = achseY - st.py[k];
    }
    const bool xz = a.art == 1, yz = a.art == 2;
    int ergebnis = 0;
    bool blockOffen = false;
    for (int pass = 0; pass < 2 && ergebnis == 0; ++pass) {
        if (xz || yz) {
            const auto& u0 = xz ? l.xUnten : l.yUnten;
            const auto& v0 = xz ? l.yUnten : l.xUnten;
            const auto& u1 = xz ? l.xOben : l.yOben;
            const auto& v1 = xz ? l.yOben : l.xOben;
            const std::vector<double>& eu1 = xz ? a.x1 : a.y1;
            const std::vector<double>& eu2 = xz ? a.x2 : a.y2;
            const int nExtra =
                std::min<int>(a.nExtra, static_cast<int>(std::min({eu1.size(), eu2.size(), a.z1.size(), a.z2.size()})));
            if (pass == 1 && xz) merkePfeil(0, a.achseZ, -std::numbers::pi / 2);
            ergebnis = ZavBetonXZSchnitt(
                l.nSchichten, l.nEcken.data(), l.dicke.data(), u0.data(), v0.data(), u1.data(), v1.data(), st.unten,
                st.oben, st.nPunkte, xz ? st.px : st.py, a.schnitt, a.gestricheltUnten, a.gestricheltOben,
                (xz ? l.xBemassung : l.yBemassung).data(), l.zBemassung.data(), xz ? l.xKette : l.yKette, l.zKette,
                nExtra, eu1.data(), a.z1.data(), eu2.data(), a.z2.data(), xz ? a.ketteX : a.ketteY, a.ketteZ,
                a.schraffur, pass);
            if (ergebnis == 0 && pass == 1 && xz) {
                ZavSetTextWinkel(0);
                ZavPfeilMitText(0, a.achseZ, "z", "x", 0.5, -std::numbers::pi / 2);
            }
        } else {
            ZavBetonXYSchnitt(l, st, a, achseX, achseY, pass);
        }
        if (ergebnis != 0) break;
        ergebnis = ZavAs(b, a.art, a.schnitt, pass);
        if (pass == 0) {
            ZavGrafikAnfangMassstab(liste, z.s.xLow, z.s.yLow, z.s.xHigh, z.s.yHigh, a.massstab, a.rotation, nullptr);
            blockOffen = true;
            if (liste) ZavSchreibenF(liste, " 4 %d\n", 3);
        }
    }
    // The block is closed and the corners mirrored back on every way out.
    if (blockOffen && ZavGrafik().datei) ZavSchreibenF(ZavGrafik().datei, "%s", " -1\n");
    if (ergebnis == 0) {
        if (breiteOut) *breiteOut = std::fabs(z.s.xHigh - z.s.xLow) * a.massstab;
        if (hoeheOut) *hoeheOut = std::fabs(z.s.yHigh - z.s.yLow) * a.massstab;
    }
    if (a.spiegelX || a.spiegelY) {
        l.xUnten = xu;
        l.xOben = xo;
        l.yUnten = yu;
        l.yOben = yo;
    }
    return ergebnis;
}

TALP_MODULE_RESET(Report, "report/iolischnitt", ZavSchnittReset)
