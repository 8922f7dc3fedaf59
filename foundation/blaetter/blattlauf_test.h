// Test support of the input sheets: the run of one sheet driven by its page fillings.  After each
// filling of a page that finds no event queued, the page's texts are recorded and the next step
// queues its events; a filling after the last step cancels (code 100), so a wrong step cannot
// leave the sheet waiting.
#pragma once

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dialog/isva.h"
#include "platform/scripted.h"

namespace blattlauf {

struct Bild {
    int seite = 0;
    std::vector<std::string> texte;
};

struct Lauf {
    std::deque<std::function<void(int area)>> schritte;
    std::vector<Bild> bilder;
    int ueberzaehlig = 0;
};

// The items whose texts count (null: every item with a text); the environment variable that names
// a folder for a picture of each page shown, and the pictures' name prefix.
struct Beobachtung {
    bool (*nimm)(const SVA_Item& it) = nullptr;
    const char* bildOrdner = nullptr;
    const char* praefix = "seite";
    int abbruch = 100;  // the code that cancels the sheet
};

inline void Beobachte(Lauf& lauf, const Beobachtung& wie, int area, int seite) {
    if (scripted::pending() > 0) return;
    Bild b;
    b.seite = seite;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (!it->text.empty() && (!wie.nimm || wie.nimm(*it))) b.texte.push_back(it->text);
    lauf.bilder.push_back(b);
    if (const char* d = wie.bildOrdner ? std::getenv(wie.bildOrdner) : nullptr)
        scripted::savePng(std::string(d) + "/" + wie.praefix + "-" + std::to_string(lauf.bilder.size()) + ".png");
    if (lauf.schritte.empty()) {
        ++lauf.ueberzaehlig;
        scripted::pushSheetResult(wie.abbruch);
        return;
    }
    auto schritt = std::move(lauf.schritte.front());
    lauf.schritte.pop_front();
    schritt(area);
}

}  // namespace blattlauf
