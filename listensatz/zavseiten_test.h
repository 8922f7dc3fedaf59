// Checks of laid-out pages that the walks over lists share (the lists of the tree and the lists
// the examples calculate): how tables begin, and which blocks stay together across a page break.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "listensatz/zavrender.h"

namespace talp::test {

// The box of a table cell reaches from one font size above its baseline to a tenth of it below
// (zavrender's layout); the table font's capitals rise 0.73 of its size above the baseline and
// its descenders reach 0.24 of it below (DejaVu Sans Mono).
struct Zellenschrift {
    double grundlinie, versal, unterlaenge;
};
inline Zellenschrift zellenschrift(const zavrender::Box& b) {
    const double g = (b.y1 - b.y0) / 1.1;
    const double grund = b.y0 + g;
    return {grund, grund - 0.73 * g, grund + 0.24 * g};
}

// Head rules that crowd the first row of their table: from the rule under the head to the
// capitals of the first row there is at least the clearance that two rows of the table keep
// between them (the descenders of the one to the capitals of the next). Each finding as
// "page n: rule over "text" with x cm, rows keep y cm".
inline std::vector<std::string> kopfRegelnAufZeilen(const zavrender::Layout& l, size_t max = 5) {
    std::vector<std::string> out;
    for (const zavrender::Line& r : l.lines) {
        if (out.size() >= max) break;
        if (r.kind != "rule" || std::fabs(r.y0 - r.y1) > 1e-9) continue;
        // The baselines of the table's rows below the rule on that page, and the first row's box.
        std::vector<double> grund;
        const zavrender::Box* erste = nullptr;
        for (const zavrender::Box& b : l.boxes) {
            if (b.page != r.page || b.block != r.block || b.kind != "table") continue;
            const double g = zellenschrift(b).grundlinie;
            if (g < r.y0) continue;
            if (std::none_of(grund.begin(), grund.end(), [&](double x) { return std::fabs(x - g) < 0.01; }))
                grund.push_back(g);
            if (!erste || g < zellenschrift(*erste).grundlinie - 0.01) erste = &b;
        }
        if (grund.size() < 2 || !erste) continue;
        std::sort(grund.begin(), grund.end());
        double abstand = grund[1] - grund[0];  // the row pitch (blank rows leave gaps)
        for (size_t k = 2; k < grund.size(); ++k) abstand = std::min(abstand, grund[k] - grund[k - 1]);
        const Zellenschrift z = zellenschrift(*erste);
        const double zeilen = abstand - (z.grundlinie - z.versal) - (z.unterlaenge - z.grundlinie);
        const double frei = z.versal - r.y0;
        if (frei < zeilen - 0.01) {
            std::ostringstream m;
            m << "page " << r.page << ": rule over \"" << erste->text << "\" with " << frei << " cm, rows keep "
              << zeilen << " cm";
            out.push_back(m.str());
        }
    }
    return out;
}

// Headings alone at the foot of a page and verdicts or legends alone at the top of one: a
// heading has the beginning of the block after it on its page (a table: its head and two rows
// if it has them), a verdict or a legend begins no page when the block before it (which it
// closes) ends on the page before. Each finding as "page n: heading "text" alone at the foot".
inline std::vector<std::string> alleinAmSeitenrand(const zavrender::Layout& l, size_t max = 5) {
    // Per block of the list: its pages, its role, its first text, its table rows per page.
    struct Block {
        int von = 1 << 30, bis = 0;
        std::string rolle, text, art;
        std::map<int, std::vector<double>> zeilen;  // tables: the baselines of each page
    };
    std::map<int, Block> bloecke;
    for (const zavrender::Box& b : l.boxes) {
        if (b.element < 0 || (b.kind != "text" && b.kind != "table" && b.kind != "caption" && b.kind != "drawing"))
            continue;
        Block& k = bloecke[b.element];
        k.von = std::min(k.von, b.page);
        k.bis = std::max(k.bis, b.page);
        if (k.text.empty()) {
            k.text = b.text;
            k.rolle = b.role;
        }
        if (k.art.empty() || b.kind == "table") k.art = b.kind;
        if (b.kind == "table") {
            std::vector<double>& z = k.zeilen[b.page];
            const double g = zellenschrift(b).grundlinie;
            if (std::none_of(z.begin(), z.end(), [&](double x) { return std::fabs(x - g) < 0.01; })) z.push_back(g);
        }
    }
    std::vector<std::string> out;
    for (auto it = bloecke.begin(); it != bloecke.end() && out.size() < max; ++it) {
        const Block& k = it->second;
        const auto danach = std::next(it);
        if (k.rolle == "heading" && danach != bloecke.end()) {
            const Block& n = danach->second;
            // What follows the heading begins on its page; a table with at least its head and
            // two rows there (three lines of the table, or all it has).
            bool allein = n.von > k.bis;
            if (!allein && n.art == "table" && n.von < n.bis) {
                const auto z = n.zeilen.find(k.bis);
                allein = z == n.zeilen.end() || z->second.size() < 3;
            }
            if (allein)
                out.push_back("page " + std::to_string(k.bis) + ": heading \"" + k.text + "\" alone at the foot");
        }
        if ((k.rolle == "verdict" || k.rolle == "legend") && it != bloecke.begin()) {
            const Block& v = std::prev(it)->second;
            if (k.von > v.bis)
                out.push_back("page " + std::to_string(k.von) + ": " + k.rolle + " \"" + k.text +
                              "\" alone at the top");
        }
    }
    return out;
}

// Texts of drawings that read downward or upside down: every drawing text reads from the left
// or from below (its direction between -90 degrees, not included, and 90 degrees). Each finding
// as "page n: "text" reads at w degrees".
inline std::vector<std::string> abwaertsLesendeTexte(const zavrender::Layout& l, size_t max = 5) {
    std::vector<std::string> out;
    for (const zavrender::Box& b : l.boxes) {
        if (out.size() >= max) break;
        if (b.kind != "drawing" || (b.angle > -90.0 + 1e-6 && b.angle <= 90.0 + 1e-6)) continue;
        std::ostringstream m;
        m << "page " << b.page << ": \"" << b.text << "\" reads at " << b.angle << " degrees";
        out.push_back(m.str());
    }
    return out;
}

// Texts of one drawing that cover each other (by more than 0.3 mm each way). Each finding as
// "page n: "a" over "b"".
inline std::vector<std::string> zeichnungsTexteUebereinander(const zavrender::Layout& l, size_t max = 5) {
    std::vector<std::string> out;
    for (size_t i = 0; i < l.boxes.size() && out.size() < max; ++i) {
        const zavrender::Box& a = l.boxes[i];
        if (a.kind != "drawing") continue;
        for (size_t k = i + 1; k < l.boxes.size() && out.size() < max; ++k) {
            const zavrender::Box& b = l.boxes[k];
            if (b.kind != "drawing" || b.page != a.page || b.element != a.element) continue;
            const double breit = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double hoch = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            // (A text written again a little beside itself is set bold so.)
            const bool fett = a.text == b.text && std::fabs(a.x0 - b.x0) < 0.05 && std::fabs(a.y0 - b.y0) < 0.05;
            if (breit > 0.03 && hoch > 0.03 && !fett)
                out.push_back("page " + std::to_string(a.page) + ": \"" + a.text + "\" over \"" + b.text + "\"");
        }
    }
    return out;
}

}  // namespace talp::test
