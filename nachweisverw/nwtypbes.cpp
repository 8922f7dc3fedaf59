// The text block that describes a check type in the dialog that adds a check.
#include <algorithm>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"

namespace {

std::string ohneRandBlanks(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void text(int x, int y, const std::string& s, int font) {
    Pop_RFont(font);
    pxText(x, y, s.c_str());
    Push_RFont();
}

// The statements on extremisation rules and load collectives under the editor's rule.
const char* extremierungen(const NACHWEISTYP* t, int r) {
    if (!(t->ExtremierungMaske & r)) return "Extremierungen nicht möglich";
    return (t->LastkollektivMaske & r) ? "Extremierungen erlaubt" : "Extremierungen erforderlich";
}

const char* lastkollektive(const NACHWEISTYP* t, int r) {
    if (!(t->LastkollektivMaske & r)) return "Lastkollektive nicht möglich";
    return (t->ExtremierungMaske & r) ? "Lastkollektive erlaubt" : "Lastkollektive erforderlich";
}

}  // namespace

void NW_BeschreibeNachweistyp(int left, int top, int right, int bottom, int k) {
    NACHWEISTYP* typ = NW_Typen().Kopf;
    int i = 0;
    for (NACHWEISTYP* t = NW_Typen().Kopf; t; t = t->next) {
        if (NW_Editor().Typfilter && !NW_Editor().Typfilter(t->Id)) continue;
        if (i++ == k) {
            typ = t;
            break;
        }
    }
    int a, b, c, d;
    pxQVwp(&a, &b, &c, &d);
    pxView(left, top, right, bottom);
    pxFgc(GetGSUColor(-1));
    pxRect(left, top, right, bottom);
    if (typ) {
        // Values that have no text of their own are shown and kept as their general value.
        if (std::string(NW_MaterialText(typ->Material)) == "alle Materialien") typ->Material = 15;
        if (typ->Nachweisart < 1 || typ->Nachweisart > 3) typ->Nachweisart = 0;
        if (typ->Nachweisart == 2 && std::string(NW_KombinationText(typ->Kombination, false)) == "frei wählbar")
            typ->Kombination = 7;
        // Values stand 75 pixels right of the captions, or further when a caption is wider.
        int breit = 0;
        for (const char* c : {"BEZEICHNUNG:", "MATERIAL:", "KOMBI-TYPEN:", "NACHWEISTYP:", "KOMBINATION:",
                              "KOMBI-REGEL:", "OPTIONEN:", "RECHENMODUS:"})
            breit = std::max(breit, Env_TextWidthFont(c, 4098));
        const int x = left + 2, v = x + std::max(75, breit + 6), y = top;
        const int r = 1 << NW_Verwaltung().Regelindex;
        pxFgc(BLACK_CI);
        text(x, y + 15, "BEZEICHNUNG:", 4098);
        text(v, y + 15, ohneRandBlanks(typ->Name), 4096);
        text(v, y + 27, ohneRandBlanks(typ->Beschreibung), 4098);
        text(v, y + 39, "interne Nummer = " + std::to_string(typ->Id), 4098);
        text(x, y + 57, "MATERIAL:", 4098);
        text(v, y + 57, NW_MaterialText(typ->Material), 4096);
        text(x, y + 75, "KOMBI-TYPEN:", 4098);
        text(v, y + 75, extremierungen(typ, r), 4096);
        text(v, y + 89, lastkollektive(typ, r), 4096);
        text(x, y + 107, "NACHWEISTYP:", 4098);
        text(v, y + 107, NW_NachweisartText(typ->Nachweisart, false), 4096);
        int dy = 143;
        if (typ->Nachweisart == 2) {
            text(x, y + 121, "KOMBINATION:", 4098);
            text(v, y + 121, NW_KombinationText(typ->Kombination, false), 4096);
            dy = 157;
        }
        text(x, y + dy - 18, "KOMBI-REGEL:", 4098);
        text(v, y + dy - 18, NW_RegelText(typ->Regel, false), 4096);
        text(x, y + dy, "OPTIONEN:", 4098);
        text(v, y + dy, typ->AnzahlOptionen > 0 ? "einstellbar" : "keine", 4096);
        text(x, y + dy + 18, "RECHENMODUS:", 4098);
        text(v, y + dy + 18, NW_RechenmodusText(typ->Rechenmodus), 4096);
    }
    pxView(a, b, c, d);
}
