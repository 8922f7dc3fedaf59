// Checks of a laid-out list that every list must pass: lines on a page that run through a text, and
// texts that stand over each other.
#include "tests/support/layoutcheck.h"

#include <algorithm>
#include <sstream>

#include "platform/strecke.h"

namespace talp::test {

bool runsThrough(double x0, double y0, double x1, double y1, double bx0, double by0, double bx1, double by1) {
    if (!(bx1 > bx0) || !(by1 > by0)) return false;
    double t0 = 0, t1 = 1;
    return strecke::imKasten(x0, y0, x1, y1, bx0, by0, bx1, by1, strecke::Rand::Offen, t0, t1);
}

namespace {

bool istText(const zavrender::Box& b, bool mitZeichnung) {
    if (b.kind != "text" && b.kind != "table" && b.kind != "caption" && !(mitZeichnung && b.kind == "drawing"))
        return false;
    return b.text.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

std::vector<std::string> linesThroughTexts(const zavrender::Layout& layout, size_t max) {
    std::vector<std::string> out;
    for (const zavrender::Line& l : layout.lines) {
        if (l.kind == "underline" || l.kind == "page") continue;
        for (const zavrender::Box& b : layout.boxes) {
            if (out.size() >= max) return out;
            if (b.page != l.page || !istText(b, true)) continue;
            // Table texts are boxes of whole character cells, from the baseline one font height
            // up: a rule keeps 0.6 mm off their sides and may pass above their capital letters
            // (the rule under a table's head). Other texts are boxes of their letters.
            const bool zelle = b.kind == "table";
            const double seite = zelle ? 0.06 : -0.005;
            const double oben = zelle ? -0.22 * (b.y1 - b.y0) : -0.005, unten = zelle ? 0.0 : -0.005;
            if (runsThrough(l.x0, l.y0, l.x1, l.y1, b.x0 - seite, b.y0 - oben, b.x1 + seite, b.y1 + unten)) {
                std::ostringstream m;
                m << "page " << b.page << ": \"" << b.text << "\" (" << b.kind << ") crossed by a " << l.kind
                  << " line from (" << l.x0 << ", " << l.y0 << ") to (" << l.x1 << ", " << l.y1 << ")";
                out.push_back(m.str());
            }
        }
    }
    return out;
}

std::vector<std::string> textsOverEachOther(const zavrender::Layout& layout, size_t max) {
    std::vector<const zavrender::Box*> texte;
    for (const zavrender::Box& b : layout.boxes)
        if (istText(b, false)) texte.push_back(&b);
    std::vector<std::string> out;
    for (size_t i = 0; i < texte.size() && out.size() < max; ++i)
        for (size_t k = i + 1; k < texte.size() && out.size() < max; ++k) {
            const zavrender::Box& a = *texte[i];
            const zavrender::Box& b = *texte[k];
            if (a.page != b.page) continue;
            const double breit = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double hoch = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (breit > 0.05 && hoch > 0.06)
                out.push_back("page " + std::to_string(a.page) + ": \"" + a.text + "\" over \"" + b.text + "\"");
        }
    return out;
}

}  // namespace talp::test
