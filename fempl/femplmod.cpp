// The plate model and line-load records of the base plate: their life cycle, the current model,
// and the splitting of wide line loads into parallel sub-lines.
#include "fempl/femplmod.h"

#include "platform/modulereset.h"

#include <algorithm>
#include <cmath>

namespace {

// Manages the plate model and its line loads, and turns wide loads into parallel narrow ones. A
// caller sizes and fills a model, makes it the current one and then calls the splitting, which
// takes geometry and widths from the current model but load values from its argument. This state
// only points at the model and does not own it, so the model must outlive its time as the current
// one.
struct ModellZustand {
    const FemPlModell* aktuell = nullptr;
};
ModellZustand g_modell;

// Shifts the segment sideways by d, to the left of the direction P1->P2 for positive d.
void strecke_parallel(double& x1, double& y1, double& x2, double& y2, double d) {
    if (d == 0.0) return;
    const double dx = x2 - x1, dy = y2 - y1;
    const double l = std::hypot(dx, dy);
    // A segment without length has no direction to shift along, and the division below would be by
    // zero.
    if (l == 0.0) return;
    // The unit normal times d: for (0,0) to (10,0) and d = 2 the offset is (0,2).
    const double ox = -dy / l * d, oy = dx / l * d;
    x1 += ox;
    y1 += oy;
    x2 += ox;
    y2 += oy;
}

// Replaces the whole content, old values included. A negative count becomes zero, as the cast to
// size_t would otherwise turn it into a huge size.
template <typename T>
void neu(std::vector<T>& v, int n, T wert) {
    v.assign(static_cast<size_t>(std::max(n, 0)), wert);
}

}  // namespace

void InitFemPlModell(FemPlModell* m, int anker, int knoten, int linien) {
    if (!m) return;
    *m = FemPlModell{};
    ResizeFemPlModell(m, anker, knoten, linien);
}

// Discards existing values, unlike the resizing of the line loads, so the model must be filled
// after this call. The width -1 marks a line that is not split.
void ResizeFemPlModell(FemPlModell* m, int anker, int knoten, int linien) {
    if (!m) return;
    m->nAnker = std::max(anker, 0);
    m->nKnoten = std::max(knoten, 0);
    m->nLinien = std::max(linien, 0);
    for (auto* v : {&m->AnkerX, &m->AnkerY, &m->AnkerSteifigkeit, &m->AnkerDrehfeder, &m->AnkerRadius1,
                    &m->AnkerRadius2, &m->AnkerGroesse})
        neu(*v, m->nAnker, 0.0);
    neu(m->KnotenX, m->nKnoten, 0.0);
    neu(m->KnotenY, m->nKnoten, 0.0);
    neu(m->KnotenI, m->nLinien, 0);
    neu(m->KnotenJ, m->nLinien, 0);
    neu(m->Breite, m->nLinien, -1.0);
}

void CopyFemPlModell(FemPlModell* ziel, const FemPlModell* quelle) {
    if (!ziel || !quelle || ziel == quelle) return;
    *ziel = *quelle;
}

// Also drops the current model, even when m is null or a different model. Swapping with empty
// vectors releases their memory, which clear() would not promise.
void FreeFemPlModell(FemPlModell* m) {
    g_modell.aktuell = nullptr;
    if (!m) return;
    m->nAnker = m->nKnoten = m->nLinien = 0;
    for (auto* v : {&m->AnkerX, &m->AnkerY, &m->AnkerSteifigkeit, &m->AnkerDrehfeder, &m->AnkerRadius1,
                    &m->AnkerRadius2, &m->AnkerGroesse, &m->KnotenX, &m->KnotenY, &m->Breite})
        std::vector<double>().swap(*v);
    std::vector<int>().swap(m->KnotenI);
    std::vector<int>().swap(m->KnotenJ);
}

void InitFemPlLinienlasten(FemPlLinienlasten* l, int linien) {
    if (!l) return;
    l->Kollektiv = 0;
    for (auto* v : {&l->p1i, &l->p1j, &l->p2i, &l->p2j}) neu(*v, linien, 0.0);
}

// Keeps the values of lines that remain and sets added ones to zero; Kollektiv is untouched.
void ResizeFemPlLinienlasten(FemPlLinienlasten* l, int linien) {
    if (!l) return;
    for (auto* v : {&l->p1i, &l->p1j, &l->p2i, &l->p2j}) v->resize(static_cast<size_t>(std::max(linien, 0)), 0.0);
}

// Empties the vectors but leaves their capacity for refilling; FreeFemPlLinienlasten is the one
// that gives the memory back.
void ClearFemPlLinienlasten(FemPlLinienlasten* l) {
    if (!l) return;
    l->Kollektiv = 0;
    for (auto* v : {&l->p1i, &l->p1j, &l->p2i, &l->p2j}) v->clear();
}

void FreeFemPlLinienlasten(FemPlLinienlasten* l) {
    if (!l) return;
    for (auto* v : {&l->p1i, &l->p1j, &l->p2i, &l->p2j}) std::vector<double>().swap(*v);
}

const FemPlModell* FemPlAktuellesModell() { return g_modell.aktuell; }
void FemPlSetzeAktuellesModell(const FemPlModell* m) { g_modell.aktuell = m; }

// The output pointers must be valid, and geteilt must not be the same object as lasten, because it
// is zeroed before the loads are read.
void FemPlLinienlastenTeilen(int n, const FemPlLinienlasten& lasten, int* nKnoten, std::vector<double>* knotenX,
                             std::vector<double>* knotenY, int* nLinien, std::vector<int>* knotenI,
                             std::vector<int>* knotenJ, FemPlLinienlasten* geteilt) {
    const FemPlModell* modell = g_modell.aktuell;
    n = std::max(n, 1);
    // Without a current model there are no lines, and both counts come out as 0.
    const int m = modell ? modell->nLinien : 0;
    // Sized as if every line were split into n; when some are not, the tail stays zero and only
    // the returned counts tell how much is in use.
    knotenX->assign(static_cast<size_t>(2 * n * m), 0.0);
    knotenY->assign(static_cast<size_t>(2 * n * m), 0.0);
    knotenI->assign(static_cast<size_t>(n * m), 0);
    knotenJ->assign(static_cast<size_t>(n * m), 0);
    InitFemPlLinienlasten(geteilt, n * m);
    geteilt->Kollektiv = lasten.Kollektiv;
    // A load vector shorter than the model's line count reads as zero beyond its end.
    auto wert = [](const std::vector<double>& v, int k) {
        return k < static_cast<int>(v.size()) ? v[static_cast<size_t>(k)] : 0.0;
    };
    int p = 0;
    for (int k = 0; k < m; ++k) {
        const double w = modell->Breite[static_cast<size_t>(k)];
        const int teile = w > 0.0 ? n : 1;
        const double schritt = w > 0.0 ? w / n : 0.0;
        const double faktor = 1.0 / teile;
        const int ni = modell->KnotenI[static_cast<size_t>(k)];
        const int nj = modell->KnotenJ[static_cast<size_t>(k)];
        auto koord = [&](const std::vector<double>& v, int i) {
            return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : 0.0;
        };
        for (int r = 0; r < teile; ++r) {
            // Centres of equal strips across the width: w = 30 and n = 3 give a step of 10 and
            // offsets -10, 0 and 10.
            const double versatz = w > 0.0 ? -w / 2.0 + schritt / 2.0 + r * schritt : 0.0;
            double x1 = koord(modell->KnotenX, ni), y1 = koord(modell->KnotenY, ni);
            double x2 = koord(modell->KnotenX, nj), y2 = koord(modell->KnotenY, nj);
            strecke_parallel(x1, y1, x2, y2, versatz);
            const auto a = static_cast<size_t>(2 * p), b = static_cast<size_t>(2 * p + 1);
            (*knotenX)[a] = x1;
            (*knotenY)[a] = y1;
            (*knotenX)[b] = x2;
            (*knotenY)[b] = y2;
            const auto q = static_cast<size_t>(p);
            (*knotenI)[q] = 2 * p;
            (*knotenJ)[q] = 2 * p + 1;
            // Each part carries 1/teile of the values, so the parts together keep the line's load:
            // 6 split in three gives 2 each.
            geteilt->p1i[q] = wert(lasten.p1i, k) * faktor;
            geteilt->p1j[q] = wert(lasten.p1j, k) * faktor;
            geteilt->p2i[q] = wert(lasten.p2i, k) * faktor;
            geteilt->p2j[q] = wert(lasten.p2j, k) * faktor;
            ++p;
        }
    }
    *nKnoten = 2 * p;
    *nLinien = p;
}

TALP_MODULE_RESET(
    Fempl, "fempl/femplmod", +[] { g_modell = ModellZustand{}; })
