// Reading the solver's mesh and the results of one collective, their smoothing over the plate,
// extremes, sums and means, and the accessors of the result queries.
#include "fempl/femplerg.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "dialog/imsg.h"
#include "fempl/femplio.h"
#include "fempl/femplmod.h"
#include "fempl/femplsol.h"
#include "platform/fehlertext.h"
#include "platform/modulereset.h"
#include "report/zellcodes.h"

namespace {

// Extremes, sums and means of the held collective. The element part comes from the smoothed values
// when smoothing is switched on, the node and anchor parts from the values as read.
// FemPlExtremwert hands out pointers into this struct, so its contents change under a caller as
// soon as another collective is read.
struct Extreme {
    FemPlElementWerte minM1, maxM1, minQ1, maxQ1, minSbE, maxSbE;
    double mittelSbE = 0, summeSbE = 0;
    FemPlKnotenWerte minSbK, maxSbK;
    double mittelSbK = 0, summeSbK = 0;
    FemPlAnkerWerte minF, maxF;
    double mittelF = 0, summeF = 0;
};

// The neighbours of each element within the smoothing radius, with their weights, in element
// order: the same for every collective of a mesh.
struct Nachbarn {
    // R, g and the centres together form the key of the lists: nachbarn_bilden compares them
    // exactly and keeps the lists when nothing differs.
    double R = 0, g = 0;
    std::vector<double> x, y;  // element centres the lists were built for
    std::vector<int> anfang;   // per element: first entry in `liste`; one more at the end
    std::vector<int> liste;
    // Runs parallel to `liste`: entry p is the weight of element liste[p].
    std::vector<double> gewicht;
};

// All state of the result queries: the mesh, one collective at a time and what is derived from it.
// Reading another collective overwrites the vectors in place.
struct Ergebnis {
    std::string basisname;
    FemPlNetz netz;
    std::vector<FemPlElementWerte> roh, glatt;
    bool glattAktuell = false;      // `glatt` belongs to `roh`
    double glattR = 0, glattG = 0;  // smoothing of the held collective
    Nachbarn nachbarn;
    std::vector<FemPlKnotenWerte> knoten;
    std::vector<FemPlAnkerWerte> anker;
    Extreme ext;
    // 0-based number of the collective whose blocks were all read, -1 while there is none. The
    // vectors may hold part of a failed reading, so they count only when this is >= 0.
    int gehalten = -1;
    // Set when the work files have changed; the next FemPlErgebnisseLesen then drops the held
    // collective even if the same number is asked for.
    bool neu = true;
};
Ergebnis g_erg;

// Without a current model smoothing counts as off.
bool glaetten_ein() {
    const FemPlModell* m = FemPlAktuellesModell();
    return m && m->Glaetten != 0;
}

void glaetten();

// The element values the extremes are taken from. The smoothed ones are formed here on demand, so
// glattR and glattG must already belong to the collective.
const std::vector<FemPlElementWerte>& in_gebrauch() {
    if (!glaetten_ein()) return g_erg.roh;
    glaetten();
    return g_erg.glatt;
}

// Finds the line beginning with the keyword; false at the end of the file.
bool zeile_suchen(FILE* f, const char* wort) {
    // The search only runs forward from the current position, so the sections have to be asked for
    // in the order they stand in the file. The rest of a line left over by fscanf is simply read
    // as a line without the keyword.
    char zeile[512];
    const size_t n = std::strlen(wort);
    while (std::fgets(zeile, sizeof zeile, f)) {
        // Compared before the rest of the line is read, because that loop overwrites the buffer.
        // The keyword need only be the start of the line.
        const bool treffer = std::strncmp(zeile, wort, n) == 0;
        // pass over the rest of an overlong line
        while (!std::strchr(zeile, '\n') && std::fgets(zeile, sizeof zeile, f)) {
        }
        if (treffer) return true;
    }
    return false;
}

// Reads n coordinate pairs; n = 0 gives two empty vectors and succeeds. With `box` given, its
// limits are only ever widened from the values it already has; anchors and load points pass null
// and so leave the limits of the nodes alone.
bool paare_lesen(FILE* f, int n, std::vector<double>& x, std::vector<double>& y, FemPlNetz* box) {
    x.assign(static_cast<size_t>(n), 0.0);
    y.assign(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        if (std::fscanf(f, "%lf %lf", &x[static_cast<size_t>(i)], &y[static_cast<size_t>(i)]) != 2) return false;
        // (scanf takes "nan" and "inf" as numbers)
        if (!std::isfinite(x[static_cast<size_t>(i)]) || !std::isfinite(y[static_cast<size_t>(i)])) return false;
        if (box) {
            box->xmin = std::min(box->xmin, x[static_cast<size_t>(i)]);
            box->xmax = std::max(box->xmax, x[static_cast<size_t>(i)]);
            box->ymin = std::min(box->ymin, y[static_cast<size_t>(i)]);
            box->ymax = std::max(box->ymax, y[static_cast<size_t>(i)]);
        }
    }
    return true;
}

// The first work file since the last FemPlLesefehlerLoeschen that could not be read, and why.
std::string g_lesefehler;

// Keeps the first failure only: later ones are often consequences of it and would hide the cause.
void lesefehler(const std::string& name, const std::string& ursache) {
    if (g_lesefehler.empty())
        g_lesefehler = "Die Arbeitsdatei " + name + " der FE-Berechnung kann nicht gelesen werden (" + ursache + ").";
}

// Turns an errno value into text, or takes `sonst` when it is 0. Callers set errno to 0 before the
// operation, otherwise an old error could be named as the cause.
std::string ursache(int fehler, const char* sonst) {
    return fehler != 0 ? platform::fehlerText(fehler) : std::string(sonst);
}

// Reads the mesh file into a local mesh and moves it to `n` only when every section was complete.
// `n` is reset first, so after a failure it holds an empty mesh rather than the previous one.
// Returns 0, or 1 on failure.
int netz_lesen(FemPlNetz& n) {
    n = FemPlNetz{};
    const std::string name = g_erg.basisname + ".net";
    errno = 0;
    FILE* f = std::fopen(name.c_str(), "r");
    if (!f) {
        lesefehler(name, ursache(errno, "nicht vorhanden"));
        MsgFehlerM(0, "Keine Netzinformation der FEM-Berechnung lesbar");
        return 1;
    }
    FemPlNetz x;
    bool ok =
        zeile_suchen(f, "#ANZAHL") && std::fscanf(f, "%d %d %d %d %d %lf %lf", &x.nKnoten, &x.nElemente,
                                                  &x.knotenProElement, &x.nAnker, &x.nLastpunkte, &x.dx, &x.dy) == 7;
    // Counts the solver cannot have written are a broken file.
    ok = ok && x.nKnoten >= 0 && x.nKnoten <= 81 * 81 && x.nElemente >= 0 && x.nElemente <= 80 * 80 &&
         x.knotenProElement == 4 && x.nAnker >= 0 && x.nAnker <= FemPlMaxAnker && x.nLastpunkte >= 0 &&
         x.nLastpunkte <= FemPlMaxLinien * FemPlSegmente;
    // Element widths that are no positive numbers would give every element the area 0 (no
    // contact area under any pressure).
    ok = ok && std::isfinite(x.dx) && x.dx > 0.0 && std::isfinite(x.dy) && x.dy > 0.0;
    // The counts were checked before this point, so a broken header cannot lead to a huge or
    // negative allocation here.
    ok = ok && zeile_suchen(f, "#KOORDINATEN") && paare_lesen(f, x.nKnoten, x.knotenX, x.knotenY, &x);
    if (ok && zeile_suchen(f, "#ELEMENTVERZEICHNIS")) {
        x.elementKnoten.assign(static_cast<size_t>(x.nElemente * x.knotenProElement), 0);
        for (auto& k : x.elementKnoten) {
            // Each entry must be a valid 0-based node number, so that the table can be used as an
            // index into the node coordinates.
            if (std::fscanf(f, "%d", &k) != 1 || k < 0 || k >= x.nKnoten) {
                ok = false;
                break;
            }
        }
    } else {
        ok = false;
    }
    ok = ok && zeile_suchen(f, "#ANKERKNOTEN") && paare_lesen(f, x.nAnker, x.ankerX, x.ankerY, nullptr);
    ok = ok && zeile_suchen(f, "#LASTKNOTEN") && paare_lesen(f, x.nLastpunkte, x.lastX, x.lastY, nullptr);
    // Taken before fclose, which may change errno. Without a stream error the contents are at
    // fault, and the 0 selects the general text.
    const int nummer = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (!ok) {
        // the mesh stays empty
        lesefehler(name, ursache(nummer, "unvollständig oder fehlerhaft"));
        return 1;
    }
    n = std::move(x);
    return 0;
}

// Reads one block of `anzahl` values at position k * anzahl * 8; false on a short read or a value
// that is no finite number (the file named in the read failures), or a block marked as without
// results.
bool block_lesen(int slot, int k, int anzahl, std::vector<double>& werte, const std::string& name) {
    // The size is set before any early return, so `werte` has `anzahl` entries even after a
    // failure, though not usable ones. With anzahl 0 there is nothing to read and no first value
    // to test for the mark.
    werte.assign(static_cast<size_t>(anzahl), 0.0);
    if (anzahl == 0) return true;
    // Blocks have equal length, so the position follows from k alone. For 400 elements with 10
    // values each, a block has 4000 * 8 = 32000 bytes and collective k = 2 starts at byte 64000.
    // The 64-bit type keeps the product from overflowing an int.
    const int64_t bytes = static_cast<int64_t>(anzahl) * 8;
    errno = 0;
    if (DateiPositionieren(slot, static_cast<int64_t>(k) * bytes, 0) < 0) {
        lesefehler(name, ursache(errno, "nicht lesbar"));
        return false;
    }
    std::vector<unsigned char> puffer(static_cast<size_t>(bytes));
    const int64_t gelesen = DateiLesen(slot, puffer.data(), bytes);
    if (gelesen != bytes) {
        lesefehler(name, gelesen < 0 ? ursache(errno, "nicht lesbar") : std::string("unvollständig"));
        return false;
    }
    for (int i = 0; i < anzahl; ++i) {
        uint64_t bits = 0;
        // Puts the number together from its 8 bytes, lowest first, so the result does not depend
        // on the byte order of the machine.
        for (int b = 0; b < 8; ++b) bits |= static_cast<uint64_t>(puffer[static_cast<size_t>(8 * i + b)]) << (8 * b);
        std::memcpy(&werte[static_cast<size_t>(i)], &bits, 8);
        // A word that is no number (NaN, infinite) passes every comparison of the extremes and
        // of the steel check unnoticed: the element would drop out of the maxima.
        if (!std::isfinite(werte[static_cast<size_t>(i)])) {
            lesefehler(name, "ungültiger Wert");
            return false;
        }
    }
    // A block the solver marked as without results (a collective not solved) is no result
    // either: named like a short read, so that no caller lists its zeros as a result.
    if (werte[0] == FemPlUngueltig) {
        lesefehler(name, "ohne Ergebnisse der Lastkombination");
        return false;
    }
    return true;
}

// Builds the neighbour lists of the elements for radius R and weight factor g: for each element
// every element (itself included), in element order, whose centre lies closer than R.
void nachbarn_bilden(double R, double g) {
    Nachbarn& nb = g_erg.nachbarn;
    const auto& roh = g_erg.roh;
    const size_t n = roh.size();
    // The comparison is exact on purpose of reuse: any change of radius, factor, element count or
    // a single centre rebuilds the lists. The collectives of one mesh have the same centres and
    // share them.
    bool gleich = nb.R == R && nb.g == g && nb.x.size() == n && !nb.anfang.empty();
    for (size_t e = 0; gleich && e < n; ++e) gleich = nb.x[e] == roh[e].x && nb.y[e] == roh[e].y;
    if (gleich) return;
    nb = Nachbarn{};
    nb.R = R;
    nb.g = g;
    nb.x.resize(n);
    nb.y.resize(n);
    // The smallest coordinates become the origin of the cells, so cell indices start at 0 wherever
    // the plate lies.
    double xmin = 0, ymin = 0;
    for (size_t e = 0; e < n; ++e) {
        nb.x[e] = roh[e].x;
        nb.y[e] = roh[e].y;
        if (e == 0 || roh[e].x < xmin) xmin = roh[e].x;
        if (e == 0 || roh[e].y < ymin) ymin = roh[e].y;
    }
    // Cells of edge a little over R: a neighbour lies in the element's cell or in one of the
    // eight around it, whatever the rounding of the cell index.
    const double kante = R * (1.0 + 1e-9);
    std::map<std::pair<long long, long long>, std::vector<int>> zellen;
    auto zelle = [&](size_t e) {
        return std::pair{static_cast<long long>(std::floor((roh[e].x - xmin) / kante)),
                         static_cast<long long>(std::floor((roh[e].y - ymin) / kante))};
    };
    for (size_t e = 0; e < n; ++e) zellen[zelle(e)].push_back(static_cast<int>(e));
    nb.anfang.reserve(n + 1);
    std::vector<int> kandidaten;
    for (size_t e = 0; e < n; ++e) {
        // The entries of element e run from anfang[e] up to, but not including, anfang[e + 1].
        nb.anfang.push_back(static_cast<int>(nb.liste.size()));
        const auto [cx, cy] = zelle(e);
        kandidaten.clear();
        for (long long ix = cx - 1; ix <= cx + 1; ++ix)
            for (long long iy = cy - 1; iy <= cy + 1; ++iy) {
                const auto it = zellen.find({ix, iy});
                if (it != zellen.end()) kandidaten.insert(kandidaten.end(), it->second.begin(), it->second.end());
            }
        // The cells deliver the candidates cell by cell. Sorting restores element order, which
        // fixes the order of the additions in glaetten and with it the rounding of the sums.
        std::sort(kandidaten.begin(), kandidaten.end());
        const auto& a = roh[e];
        for (const int j : kandidaten) {
            const auto& b = roh[static_cast<size_t>(j)];
            const double ddx = b.x - a.x, ddy = b.y - a.y;
            // Cheap rejection by the bounding square before the distance itself is formed; it
            // drops nothing that the test of the circle would keep.
            if (std::fabs(ddx) >= R || std::fabs(ddy) >= R) continue;
            const double d2 = ddx * ddx + ddy * ddy;
            if (d2 >= R * R) continue;
            nb.liste.push_back(j);
            // The element itself has distance 0 and weight 1. With g = 2, a neighbour at half the
            // radius gets exp(-2 * 0.25) = 0.61.
            nb.gewicht.push_back(std::exp(-g * d2 / (R * R)));
        }
    }
    // Closing entry, so that anfang[e + 1] also exists for the last element.
    nb.anfang.push_back(static_cast<int>(nb.liste.size()));
}

// The smoothed element values of the held collective: each value the weighted mean over the
// elements within the smoothing radius, weight exp(-g (d/R)^2). Formed when first asked for.
void glaetten() {
    if (g_erg.glattAktuell) return;
    // Set before the work is done, because the early return for a radius of 0 is also a finished
    // result: the smoothed values are then a plain copy of those read.
    g_erg.glattAktuell = true;
    const size_t n = g_erg.roh.size();
    // The copy supplies index and centre, which are not averaged, and the values of any element
    // that is skipped below.
    g_erg.glatt = g_erg.roh;
    const double R = g_erg.glattR;
    if (!(R > 0.0)) return;
    nachbarn_bilden(R, g_erg.glattG);
    const Nachbarn& nb = g_erg.nachbarn;
    for (size_t e = 0; e < n; ++e) {
        double sw = 0, m1 = 0, mx = 0, my = 0, mxy = 0, q1 = 0, qx = 0, qy = 0, sb = 0;
        const int ende = nb.anfang[e + 1];
        for (int p = nb.anfang[e]; p < ende; ++p) {
            const auto& b = g_erg.roh[static_cast<size_t>(nb.liste[static_cast<size_t>(p)])];
            const double w = nb.gewicht[static_cast<size_t>(p)];
            sw += w;
            // m1 and q1 are averaged as values of their own. They are not formed again from the
            // averaged components, so a smoothed m1 need not be the principal moment of the
            // smoothed mx, my and mxy.
            m1 += w * b.m1;
            mx += w * b.mx;
            my += w * b.my;
            mxy += w * b.mxy;
            q1 += w * b.q1;
            qx += w * b.qx;
            qy += w * b.qy;
            sb += w * b.sb;
        }
        if (!(sw > 0.0)) continue;
        auto& z = g_erg.glatt[e];
        z.m1 = m1 / sw;
        z.mx = mx / sw;
        z.my = my / sw;
        z.mxy = mxy / sw;
        z.q1 = q1 / sw;
        z.qx = qx / sw;
        z.qy = qy / sw;
        z.sb = sb / sw;
    }
}

// Finds the records with the smallest and largest key in one pass. The strict comparisons keep the
// first of several equal records. An empty vector leaves both outputs untouched, which is why
// callers preset them.
template <typename R, typename F>
void extrem(const std::vector<R>& v, F schluessel, R& kleinst, R& groesst) {
    double lo = 1e100, hi = -1e100;
    for (const auto& r : v) {
        const double s = schluessel(r);
        if (s < lo) {
            lo = s;
            kleinst = r;
        }
        if (s > hi) {
            hi = s;
            groesst = r;
        }
    }
}

// Preset for the element extremes; its centre at -1e100 marks that no element was found.
FemPlElementWerte leeres_element_extrem() {
    FemPlElementWerte w;
    w.x = w.y = -1e100;
    return w;
}

// Uses the smoothing setting in force at the time of reading. The extremes are stored and not
// formed again until a collective is read anew.
void extreme_elemente() {
    auto& x = g_erg.ext;
    x.minM1 = x.maxM1 = x.minQ1 = x.maxQ1 = x.minSbE = x.maxSbE = leeres_element_extrem();
    const auto& v = in_gebrauch();
    extrem(
        v, [](const FemPlElementWerte& r) { return r.m1; }, x.minM1, x.maxM1);
    extrem(
        v, [](const FemPlElementWerte& r) { return r.q1; }, x.minQ1, x.maxQ1);
    extrem(
        v, [](const FemPlElementWerte& r) { return r.sb; }, x.minSbE, x.maxSbE);
    x.summeSbE = 0;
    for (const auto& r : v) x.summeSbE += r.sb;
    // The mean counts each element once, without weighting by area.
    x.mittelSbE = v.empty() ? 0.0 : x.summeSbE / static_cast<double>(v.size());
}

// Makes collective k the held one if it is not already. The second test is needed because
// FemPlErgebnisseLesen also returns 0 for k = -1 without reading anything.
bool lesen_ok(int k) { return FemPlErgebnisseLesen(k) == 0 && g_erg.gehalten == k; }

}  // namespace

// Sets the path that the endings .net, .ele, .kne and .ane are added to. The held collective
// stays; FemPlErgebnisseNeu must be called for results under the new name to be read.
void FemPlSetzeBasisname(const std::string& name) { g_erg.basisname = name; }
const std::string& FemPlBasisname() { return g_erg.basisname; }
// Only sets the mark. Functions that look at the held collective without reading go on returning
// the old values until the next call of FemPlErgebnisseLesen.
void FemPlErgebnisseNeu() { g_erg.neu = true; }
// Also drops the base name, the mesh and the neighbour lists. Pointers handed out earlier must not
// be used afterwards.
void FemPlErgebnisZuruecksetzen() {
    g_erg = Ergebnis{};
    g_lesefehler.clear();
}
const FemPlNetz& FemPlAktuellesNetz() { return g_erg.netz; }
int FemPlGehaltenesKollektiv() { return g_erg.gehalten; }

int FemPlNetzLesen() { return netz_lesen(g_erg.netz); }

const std::string& FemPlLesefehler() { return g_lesefehler; }
void FemPlLesefehlerLoeschen() { g_lesefehler.clear(); }

// Smoothing radius: the mean line width, weighted by line length, times the factor of the model.
// Returns 0, meaning no smoothing, without a model or without a line of positive length.
double FemPlGlaettungsradius() {
    const FemPlModell* m = FemPlAktuellesModell();
    if (!m) return 0.0;
    double sl = 0.0, slw = 0.0;
    for (int k = 0; k < m->nLinien; ++k) {
        const auto i = static_cast<size_t>(m->KnotenI[static_cast<size_t>(k)]);
        const auto j = static_cast<size_t>(m->KnotenJ[static_cast<size_t>(k)]);
        // A negative node number became a very large size_t in the cast, so this one test rejects
        // both ends of the range.
        if (i >= m->KnotenX.size() || j >= m->KnotenX.size()) continue;
        const double l = std::hypot(m->KnotenX[j] - m->KnotenX[i], m->KnotenY[j] - m->KnotenY[i]);
        sl += l;
        // Widths below 0.5 count as 0.5. A line of length 100 and width 1.0 and one of length 300
        // and width 0.2 give (100 + 150) / 400 = 0.625 before the factor.
        slw += l * std::max(m->Breite[static_cast<size_t>(k)], 0.5);
    }
    if (!(sl > 0.0)) return 0.0;
    return slw / sl * m->GlaettungRadiusFaktor;
}

// Makes collective k (0-based) the held one. Returns 0 on success, 1 for a negative number, an
// unreadable mesh or a file that cannot be opened, and 2, 3 or 4 when the element, node or anchor
// block is bad. After a failure no collective is held.
int FemPlErgebnisseLesen(int k) {
    // Handled before the shortcut below, otherwise a request for the held number would return the
    // outdated values.
    if (g_erg.neu) {
        g_erg.neu = false;
        g_erg.gehalten = -1;
    }
    if (k == -1 || (k == g_erg.gehalten && k >= 0)) return 0;
    if (k < 0) return 1;
    // Withdrawn before anything is overwritten, so that a failure on any path below cannot leave a
    // mixed state counting as held.
    g_erg.gehalten = -1;
    // The first collective always brings the mesh with it, so a new run is read with its new
    // counts; later ones use the mesh in memory. The block sizes below depend on these counts. A
    // negative node count stands for a mesh not yet read.
    if (g_erg.netz.nKnoten < 0 || k == 0) {
        if (FemPlNetzLesen() != 0) return 1;
    }
    const FemPlNetz& n = g_erg.netz;
    const std::string namen[3] = {g_erg.basisname + ".ele", g_erg.basisname + ".kne", g_erg.basisname + ".ane"};
    static const char* const keine[3] = {"Keine Elementergebnisse aus FEM-Berechnung für Lastkombination %d",
                                         "Keine Knotenergebnisse aus FEM-Berechnung für Lastkombination %d",
                                         "Keine Ankerergebnisse aus FEM-Berechnung für Lastkombination %d"};
    static const char* const kurz[3] = {"beim Lesen der Elementergebnisse aus FEM-Berechnung für Lastkombination %d",
                                        "beim Lesen der Knotenergebnisse aus FEM-Berechnung für Lastkombination %d",
                                        "beim Lesen der Ankerergebnisse aus FEM-Berechnung für Lastkombination %d"};
    int slot[3] = {-1, -1, -1};
    int ergebnis = 0;
    // All three files must open before any values are replaced; the first failure ends the loop.
    for (int d = 0; d < 3 && ergebnis == 0; ++d) {
        errno = 0;
        slot[d] = DateiOeffnen(namen[d], 0);
        if (slot[d] < 0) {
            lesefehler(namen[d], ursache(errno, "nicht vorhanden"));
            MsgFehlerM(0, keine[d], k + 1);
            ergebnis = 1;
        }
    }
    if (ergebnis == 0) {
        std::vector<double> v;
        g_erg.roh.assign(static_cast<size_t>(n.nElemente), FemPlElementWerte{});
        g_erg.glattAktuell = false;
        g_erg.knoten.assign(static_cast<size_t>(n.nKnoten), FemPlKnotenWerte{});
        g_erg.anker.assign(static_cast<size_t>(n.nAnker), FemPlAnkerWerte{});
        // Ten values per element, in the order assigned below: the value m1 of element 3, for
        // example, is number 10 * 3 + 2 = 32 of the block.
        if (!block_lesen(slot[0], k, 10 * n.nElemente, v, namen[0])) {
            ergebnis = 2;
        } else {
            for (int e = 0; e < n.nElemente; ++e) {
                const double* z = &v[static_cast<size_t>(10 * e)];
                auto& r = g_erg.roh[static_cast<size_t>(e)];
                r.index = e;
                r.x = z[0];
                r.y = z[1];
                r.m1 = z[2];
                r.q1 = z[3];
                r.sb = z[4];
                r.mx = z[5];
                r.my = z[6];
                r.mxy = z[7];
                r.qx = z[8];
                r.qy = z[9];
            }
            // The smoothing of this collective, formed when it is first used.
            g_erg.glattAktuell = false;
            // Radius and factor are recorded with the collective, and must be set before
            // extreme_elemente, which may already form the smoothed values from them.
            g_erg.glattR = 0.0;
            g_erg.glattG = 0.0;
            if (const FemPlModell* m = FemPlAktuellesModell()) {
                g_erg.glattR = FemPlGlaettungsradius();
                g_erg.glattG = m->GlaettungAbfall;
            }
            extreme_elemente();
        }
        if (ergebnis == 0) {
            // Six values per node. The node number is not stored in the file but follows from the
            // position.
            if (!block_lesen(slot[1], k, 6 * n.nKnoten, v, namen[1])) {
                ergebnis = 3;
            } else {
                for (int i = 0; i < n.nKnoten; ++i) {
                    const double* z = &v[static_cast<size_t>(6 * i)];
                    auto& r = g_erg.knoten[static_cast<size_t>(i)];
                    r.index = i;
                    r.sb = z[0];
                    r.mx = z[1];
                    r.my = z[2];
                    r.mxy = z[3];
                    r.qx = z[4];
                    r.qy = z[5];
                }
                auto& x = g_erg.ext;
                // Preset because an empty mesh would otherwise keep the extremes of the collective
                // read before.
                x.minSbK = x.maxSbK = FemPlKnotenWerte{};
                extrem(
                    g_erg.knoten, [](const FemPlKnotenWerte& r) { return r.sb; }, x.minSbK, x.maxSbK);
                x.summeSbK = 0;
                for (const auto& r : g_erg.knoten) x.summeSbK += r.sb;
                x.mittelSbK = g_erg.knoten.empty() ? 0.0 : x.summeSbK / static_cast<double>(g_erg.knoten.size());
            }
        }
        if (ergebnis == 0) {
            if (!block_lesen(slot[2], k, n.nAnker, v, namen[2])) {
                ergebnis = 4;
            } else {
                // One value per anchor, the force; the index is its position in the block.
                for (int a = 0; a < n.nAnker; ++a) g_erg.anker[static_cast<size_t>(a)] = {a, v[static_cast<size_t>(a)]};
                auto& x = g_erg.ext;
                x.minF = x.maxF = FemPlAnkerWerte{};
                extrem(
                    g_erg.anker, [](const FemPlAnkerWerte& r) { return r.kraft; }, x.minF, x.maxF);
                x.summeF = 0;
                for (const auto& r : g_erg.anker) x.summeF += r.kraft;
                x.mittelF = g_erg.anker.empty() ? 0.0 : x.summeF / static_cast<double>(g_erg.anker.size());
            }
        }
        // Only here, after all three blocks, does the collective count as held. The message index
        // follows from the codes 2 to 4.
        if (ergebnis == 0)
            g_erg.gehalten = k;
        else
            MsgFehlerM(0, kurz[ergebnis - 2], k + 1);
    }
    // Reached on success and on failure alike; entries still at -1 were never opened.
    for (const int s : slot)
        if (s >= 0) DateiSchliessen(s);
    return ergebnis;
}

// Looks up one extreme, mean or sum of collective k. Value types 0 to 4 are m1, q1, element sb,
// node sb and anchor force; extreme types are 0 minimum, 1 maximum, 4 mean and 5 sum. The result
// points into the held state, so it must be used or copied before another collective is read.
FemPlExtrem FemPlExtremwert(int k, int werttyp, int extremaltyp) {
    FemPlExtrem r;
    if (werttyp < 0 || werttyp > 4) {
        MsgFehlerM(0, "Werttyp unbekannt");
        return r;
    }
    // Types 2 and 3 are recognised but not offered, hence the different message. All arguments are
    // checked before reading, so a wrong request does not change the held collective.
    if (extremaltyp == 2 || extremaltyp == 3) {
        MsgFehlerM(0, "Extremaltyp nicht vorhanden");
        return r;
    }
    if (extremaltyp != 0 && extremaltyp != 1 && extremaltyp != 4 && extremaltyp != 5) {
        MsgFehlerM(0, "Extremaltyp unbekannt");
        return r;
    }
    if (!lesen_ok(k)) return r;
    const bool max = extremaltyp == 1;
    auto& x = g_erg.ext;
    if (extremaltyp <= 1) {
        switch (werttyp) {
        case 0:
            r.element = max ? &x.maxM1 : &x.minM1;
            break;
        case 1:
            r.element = max ? &x.maxQ1 : &x.minQ1;
            break;
        case 2:
            r.element = max ? &x.maxSbE : &x.minSbE;
            break;
        case 3:
            r.knoten = max ? &x.maxSbK : &x.minSbK;
            break;
        default:
            r.anker = max ? &x.maxF : &x.minF;
            break;
        }
        return r;
    }
    // Mean and sum exist only for the element and node sb and the anchor force; for m1 and q1 the
    // default branch reports this and no pointer is set.
    const bool mittel = extremaltyp == 4;
    switch (werttyp) {
    case 2:
        r.wert = mittel ? &x.mittelSbE : &x.summeSbE;
        break;
    case 3:
        r.wert = mittel ? &x.mittelSbK : &x.summeSbK;
        break;
    case 4:
        r.wert = mittel ? &x.mittelF : &x.summeF;
        break;
    default:
        MsgFehlerM(0, "Extremaltyp nicht vorhanden");
        break;
    }
    return r;
}

// Coordinates by kind: 1 the anchors, 2 the load points, any other value the mesh nodes. Reads the
// mesh if there is none yet. Each output may be null; on an error all are left as they were.
int FemPlKnotenKoord(int* anzahl, std::vector<double>* x, std::vector<double>* y, int art) {
    if (g_erg.netz.nKnoten < 0 && FemPlNetzLesen() != 0) return 1;
    const FemPlNetz& n = g_erg.netz;
    const std::vector<double>* qx = &n.knotenX;
    const std::vector<double>* qy = &n.knotenY;
    if (art == 1) {
        qx = &n.ankerX;
        qy = &n.ankerY;
    } else if (art == 2) {
        qx = &n.lastX;
        qy = &n.lastY;
    }
    if (anzahl) *anzahl = static_cast<int>(qx->size());
    if (x) *x = *qx;
    if (y) *y = *qy;
    return 0;
}

// The table lists the nodes element by element: corner c of element e is at e * knotenProElement +
// c.
int FemPlElementKnoten(int* nElemente, int* knotenProElement, std::vector<int>* tabelle) {
    if (g_erg.netz.nKnoten < 0 && FemPlNetzLesen() != 0) return 1;
    if (nElemente) *nElemente = g_erg.netz.nElemente;
    if (knotenProElement) *knotenProElement = g_erg.netz.knotenProElement;
    if (tabelle) *tabelle = g_erg.netz.elementKnoten;
    return 0;
}

// Returns null when no collective is held or the number is out of range. The pointer leads into
// the stored vectors, so it is good only until the next reading or reset.
const FemPlElementWerte* FemPlGehaltenesElement(int element, bool geglaettet) {
    // Smoothed values are formed on demand, whatever the setting in the model says; the caller's
    // flag decides.
    if (geglaettet && g_erg.gehalten >= 0) glaetten();
    const auto& v = geglaettet ? g_erg.glatt : g_erg.roh;
    if (g_erg.gehalten < 0 || element < 0 || element >= static_cast<int>(v.size())) return nullptr;
    return &v[static_cast<size_t>(element)];
}

const FemPlKnotenWerte* FemPlGehaltenerKnoten(int knoten) {
    if (g_erg.gehalten < 0 || knoten < 0 || knoten >= static_cast<int>(g_erg.knoten.size())) return nullptr;
    return &g_erg.knoten[static_cast<size_t>(knoten)];
}

FemPlElementWerte FemPlElementErgebnis(int k, int element) {
    if (!lesen_ok(k)) return {};
    const auto* r = FemPlGehaltenesElement(element, glaetten_ein());
    return r ? *r : FemPlElementWerte{};
}

// Each generated function reads collective k if necessary and returns a copy, so its result
// outlives later readings. If reading fails it returns a default-constructed record.
#define FEMPL_ELEMENT_EXTREM(name, feld) \
    FemPlElementWerte name(int k) { return lesen_ok(k) ? g_erg.ext.feld : FemPlElementWerte{}; }
FEMPL_ELEMENT_EXTREM(FemPlMinMomentElement, minM1)
FEMPL_ELEMENT_EXTREM(FemPlMaxMomentElement, maxM1)
FEMPL_ELEMENT_EXTREM(FemPlMinQuerkraftElement, minQ1)
FEMPL_ELEMENT_EXTREM(FemPlMaxQuerkraftElement, maxQ1)
FEMPL_ELEMENT_EXTREM(FemPlMinPressungElement, minSbE)
FEMPL_ELEMENT_EXTREM(FemPlMaxPressungElement, maxSbE)
#undef FEMPL_ELEMENT_EXTREM

double FemPlMittlerePressungElemente(int k) { return lesen_ok(k) ? g_erg.ext.mittelSbE : -1e100; }
// -1e100 is the sign of a failed reading, since 0 is a possible sum.
double FemPlSummePressungElemente(int k) { return lesen_ok(k) ? g_erg.ext.summeSbE : -1e100; }
FemPlKnotenWerte FemPlMinPressungKnoten(int k) { return lesen_ok(k) ? g_erg.ext.minSbK : FemPlKnotenWerte{}; }
FemPlKnotenWerte FemPlMaxPressungKnoten(int k) { return lesen_ok(k) ? g_erg.ext.maxSbK : FemPlKnotenWerte{}; }
double FemPlMittlerePressungKnoten(int k) { return lesen_ok(k) ? g_erg.ext.mittelSbK : -1e100; }
double FemPlSummePressungKnoten(int k) { return lesen_ok(k) ? g_erg.ext.summeSbK : -1e100; }
FemPlAnkerWerte FemPlMinAnkerkraft(int k) { return lesen_ok(k) ? g_erg.ext.minF : FemPlAnkerWerte{}; }
FemPlAnkerWerte FemPlMaxAnkerkraft(int k) { return lesen_ok(k) ? g_erg.ext.maxF : FemPlAnkerWerte{}; }
double FemPlMittlereAnkerkraft(int k) { return lesen_ok(k) ? g_erg.ext.mittelF : -1e100; }
double FemPlSummeAnkerkraft(int k) { return lesen_ok(k) ? g_erg.ext.summeF : -1e100; }

// Answers from the held collective whatever number is passed, so the wanted one must have been
// read before the call.
FemPlAnkerWerte FemPlAnkerErgebnis(int /*k*/, int anker) {
    if (g_erg.gehalten < 0 || anker < 0 || anker >= static_cast<int>(g_erg.anker.size())) return {};
    return g_erg.anker[static_cast<size_t>(anker)];
}

// Copies the values as read, never the smoothed ones. The return value is the element count of the
// mesh and does not tell whether reading succeeded; on failure `werte` is left as it was.
int FemPlElementErgebnisse(int k, std::vector<FemPlElementWerte>* werte) {
    if (lesen_ok(k) && werte) *werte = g_erg.roh;
    return std::max(g_erg.netz.nElemente, 0);
}

int FemPlKnotenErgebnisse(int k, std::vector<FemPlKnotenWerte>* werte) {
    if (lesen_ok(k) && werte) *werte = g_erg.knoten;
    return std::max(g_erg.netz.nKnoten, 0);
}

// Values of one element over collectives 0 to n - 1. A collective that cannot be read gets an
// invalid record, so entry k still belongs to collective k. Afterwards the last collective asked
// for is held, or none if it failed; pointers obtained before the call are not to be used.
std::vector<FemPlElementWerte> FemPlElementVerlauf(int element, int n, bool geglaettet) {
    std::vector<FemPlElementWerte> v(static_cast<size_t>(std::max(n, 0)));
    for (int k = 0; k < n; ++k) {
        const FemPlElementWerte* r = lesen_ok(k) ? FemPlGehaltenesElement(element, geglaettet) : nullptr;
        if (r)
            v[static_cast<size_t>(k)] = *r;
        else
            FemPlElementWerteUngueltig(&v[static_cast<size_t>(k)]);
    }
    return v;
}

// Bending stress at the plate surface from the moment per unit width, with section modulus t² / 6:
// m1 = 8 and t = 2 give 6 * 8 / 4 = 12. Works on the held collective and returns 0 without a
// model, element or positive thickness.
double FemPlBiegespannung(int element, bool geglaettet) {
    const FemPlModell* m = FemPlAktuellesModell();
    const auto* r = FemPlGehaltenesElement(element, geglaettet);
    if (!m || !r || !(m->t > 0.0)) return 0.0;
    return 6.0 * r->m1 / (m->t * m->t);
}

// Peak of the parabolic shear distribution over the thickness, 1.5 times the mean: q1 = 8 and t =
// 2 give 6.
double FemPlSchubspannung(int element, bool geglaettet) {
    const FemPlModell* m = FemPlAktuellesModell();
    const auto* r = FemPlGehaltenesElement(element, geglaettet);
    if (!m || !r || !(m->t > 0.0)) return 0.0;
    return 1.5 * r->q1 / m->t;
}

void InitFemPlElementWerte(FemPlElementWerte* w) {
    if (w) *w = FemPlElementWerte{};
}

// Marks a record as having no result. All numbers take the code ZAV_STRICHE, so they must not
// enter sums or comparisons; index -1 is the test for it.
void FemPlElementWerteUngueltig(FemPlElementWerte* w) {
    if (!w) return;
    w->index = -1;
    w->x = w->y = w->m1 = w->mx = w->my = w->mxy = w->q1 = w->qx = w->qy = w->sb = ZAV_STRICHE;
}

// With a null pointer on either side nothing is copied and the target keeps its contents.
void CopyFemPlElementWerte(FemPlElementWerte* ziel, const FemPlElementWerte* quelle) {
    if (ziel && quelle) *ziel = *quelle;
}
void CopyFemPlKnotenWerte(FemPlKnotenWerte* ziel, const FemPlKnotenWerte* quelle) {
    if (ziel && quelle) *ziel = *quelle;
}
void CopyFemPlAnkerWerte(FemPlAnkerWerte* ziel, const FemPlAnkerWerte* quelle) {
    if (ziel && quelle) *ziel = *quelle;
}

TALP_MODULE_RESET(Fempl, "fempl/femplerg", FemPlErgebnisZuruecksetzen)
