/*
 * Reads a colour table and a tree of checks from a definition file and keeps both in one static
 * state that the accessors share. NW_LiesStruktur clears that state, reads the colours, creates
 * the root and then links one node per * or + entry, while braces move the insertion point down
 * and up. The colours must be read before the nodes, because a node stores resolved colours and
 * not indices. Node pointers handed out are valid until the next reset, and reading a non-null
 * file starts with one.
 */
#include "brovextr/nwstrukt.h"

#include <cstring>
#include <memory>
#include <vector>

#include "brovextr/nwdefdat.h"
#include "dialog/ienv.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct StrukturZustand {
    std::vector<std::unique_ptr<NW_Strukturknoten>> knoten;  // owns every node, the root first
    int farben[NW_ANZAHL_FARBEN] = {};
};

StrukturZustand& Zustand() {
    static StrukturZustand z;
    return z;
}

// "%d" as the runtime reads it: a character that is no number stays in the stream.
bool LiesZahl(std::FILE* f, int* x) { return std::fscanf(f, "%d", x) == 1; }

int Schwarz() { return Nearest_RGB_Color(0, 0, 0); }
int Weiss() { return Nearest_RGB_Color(255, 255, 255); }

NW_Strukturknoten* NeuerKnoten() {
    StrukturZustand& z = Zustand();
    // Each node is allocated on its own, so the addresses linked into the tree survive the growth
    // of the vector.
    z.knoten.push_back(std::make_unique<NW_Strukturknoten>());
    NW_Strukturknoten* k = z.knoten.back().get();
    k->Textfarbe = k->Symbolfarbe = k->Markiert = Schwarz();
    k->Hintergrund = Weiss();
    return k;
}

int Farbe(int index, int vorgabe) { return index >= 0 && index < NW_ANZAHL_FARBEN ? Zustand().farben[index] : vorgabe; }

void LiesFarben(std::FILE* f) {
    char zeile[200];
    while (Env_ReadLine(zeile, sizeof zeile, f)) {
        int i, r, g, b;
        // A line without four leading numbers or with a negative index ends the table; an index
        // beyond the table is skipped and reading goes on.
        if (std::sscanf(zeile, "%d%d%d%d", &i, &r, &g, &b) != 4 || i < 0) break;
        if (i < NW_ANZAHL_FARBEN) Zustand().farben[i] = Nearest_RGB_Color(r, g, b);
    }
}

}  // namespace

NW_Strukturknoten* NW_LiesStrukturKnoten(std::FILE* f, int art) {
    if (!f) {
        NW_Strukturknoten* w = NeuerKnoten();
        w->Name = "ROOT";
        w->Offen = 1;
        return w;
    }
    std::string name;
    int id = 0;
    if (art == 1) {
        char puffer[256];
        if (Env_ReadQuoted(f, puffer) < 0) puffer[0] = '\0';
        name = puffer;
        if (name.size() > 50) name.resize(50);
    } else {
        if (!LiesZahl(f, &id) || id <= 0) return nullptr;
        const NACHWEISTYP* t = NW_FindNachweistyp(id);
        name = t ? t->Name : "????????";
    }
    // Created only after the number has proved valid, so a format error leaves no unlinked node
    // behind.
    NW_Strukturknoten* k = NeuerKnoten();
    k->Typ = art == 1 ? 0 : id;
    k->Name = name;
    Env_SkipBlanks(f);
    int w[5];
    bool ok = true;
    // The five numbers count only together: after the first failure no more are read and the node
    // keeps black on white.
    for (int& x : w) ok = ok && LiesZahl(f, &x);
    if (ok) {
        k->Font = w[0] ? 0x11000 : 4096;
        k->Textfarbe = Farbe(w[1], Schwarz());
        k->Symbolfarbe = Farbe(w[2], Schwarz());
        k->Hintergrund = Farbe(w[3], Weiss());
        k->Markiert = Farbe(w[4], Schwarz());
        Env_SkipBlanks(f);
    }
    return k;
}

int NW_LiesStruktur(std::FILE* f) {
    if (!f) return 0;
    NW_ResetStruktur();
    if (!Env_FindKeyLine("#COLORS", f, nullptr)) return 0;
    LiesFarben(f);
    NW_Strukturknoten* wurzel = NW_LiesStrukturKnoten(nullptr, 0);
    if (!Env_FindKeyLine("#STRUCTURE", f, nullptr)) return 0;
    NW_Strukturknoten* aktuell = wurzel;
    bool erstesKind = true;
    for (;;) {
        int c = Env_SkipBlanks(f);
        if (c == '*' || c == '+') {
            NW_Strukturknoten* k = NW_LiesStrukturKnoten(f, c == '*' ? 1 : 2);
            if (!k) {
                std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n");
                return 0;
            }
            // Example: in * "A" { + 5 + 7 } * "B" the node A becomes the root's child, 5 the child
            // of A, 7 follows 5, the closing brace returns to A, and B follows A.
            if (erstesKind) {
                k->Eltern = aktuell;
                aktuell->Kind = k;
                erstesKind = false;
            } else {
                k->Eltern = aktuell->Eltern;
                aktuell->Naechster = k;
            }
            aktuell = k;
        } else if (c == '{') {
            erstesKind = true;
        } else if (c == '}') {
            // Empty braces leave the node that carried them without children.
            if (erstesKind && aktuell != wurzel)
                erstesKind = false;
            else if (aktuell->Eltern)
                aktuell = aktuell->Eltern;
        } else if (c == '#') {
            // Only the start of another key line ends the section with success.
            return 1;
        } else {
            std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n");
            return 0;
        }
    }
}

NW_Strukturknoten* NW_Strukturwurzel() {
    StrukturZustand& z = Zustand();
    return z.knoten.empty() ? nullptr : z.knoten.front().get();
}

const int* NW_Farbtabelle() { return Zustand().farben; }

void NW_ResetStruktur() { Zustand() = StrukturZustand(); }

TALP_MODULE_RESET(Checks, "brovextr/nwstrukt", NW_ResetStruktur)
