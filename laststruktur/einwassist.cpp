// The load assistant and its scheme table.
#include "laststruktur/einwassist.h"
#include "platform/hookregistry.h"

#include <algorithm>

#include "dialog/ienv.h"
#include "dialog/ipstools.h"
#include "dialog/isva.h"
#include "laststruktur/einwbruecke.h"
#include "laststruktur/einwschema.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct Zustand {
    LASTSCHEMA Tabelle[kLastschemata];
    bool Gefuellt[8] = {};
    int Schemaauswahl = 0;
    const LASTSCHEMA* Aktuell = nullptr;
    int MitteX = -1, MitteY = -1;
    void (*Baumhook)() = nullptr;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

bool Aktiv(const LASTSCHEMA& l) { return l.Freigabe != 0 && l.Seitenfunktion != nullptr; }

// The enabled scheme at list position pos (null when there is none).
LASTSCHEMA* SchemaAnPosition(int pos) {
    if (pos < 0) return nullptr;
    for (LASTSCHEMA& l : Z().Tabelle)
        if (Aktiv(l) && pos-- == 0) return &l;
    return nullptr;
}

constexpr int kHalbB = 166, kHalbH = 210;

// The frame around the stored centre, moved inside the screen; the centre follows the frame.
void Rahmen(int r[4]) {
    Zustand& z = Z();
    r[0] = z.MitteX - kHalbB;
    r[1] = z.MitteY - kHalbH;
    r[2] = z.MitteX + kHalbB - 1;
    r[3] = z.MitteY + kHalbH;
    Check_Prop_Sheet_Frames(r);
    z.MitteX = r[0] + kHalbB;
    z.MitteY = r[1] + kHalbH;
}

int Knopf(int x, int y, int code, const char* text, int farbe) {
    return Add_Single_Button_to_PS(x, y, 92, 24, 1, code, text, farbe, GetGSUColor(-5));
}

// Page 1: the choice of a scheme.  Result 1 (cancel) or 2 (next).
int Seite1() {
    Zustand& z = Z();
    // The sheet is built in the drawing buffer and appears whole when it is activated.
    const int puffer = pxBuff(-1);
    int r[4];
    Rahmen(r);
    const int x = r[0], y = r[1];
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Assistent zur Laststrukturierung", 10, 1);
    struct Zeile {
        int x, y;
        const char* text;
    };
    static const Zeile kText[7] = {
        {45, 66, "Es sind zur Zeit weder Einwirkungen noch"},
        {51, 82, "Lastfälle definiert. Dieser Assistent will"},
        {45, 98, "Ihnen dabei helfen, aus wenigen Angaben"},
        {51, 114, "eine Grundstruktur für die Belastung zu"},
        {54, 130, "generieren. Diese Struktur kann später"},
        {71, 146, "nach Belieben verändert werden."},
        {55, 180, "Wählen Sie ein Lastschema"},
    };
    for (const Zeile& t : kText) PXScreenText(x + t.x, y + t.y, t.text, 4096, BLACK_CI);
    const int liste = Add_Stringlist_to_PS(45, 187, 30, 1, &z.Schemaauswahl, 5, 1);
    Resize_Stringlist_of_PS(liste, kLastschemata);
    for (const std::string& t : Lastschema_Liste()) Fill_Stringlist_of_PS(liste, t.c_str(), BLACK_CI);
    Knopf(44, 371, 1, "abbrechen", Nearest_Color_Index(255, 0, 0));
    Knopf(196, 371, 2, "weiter   ", GetGSUColor(-7));
    Set_Windows_Break_Button(1);
    Set_Keyboard_Break_ReturnCode(1);
    Set_MoveButton_ReturnCode(6);
    Activate_Prop_Sheet();
    pxBuff(puffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int code = 0;
    for (;;) {
        const int lx = x + dx, ly = y + dy;
        pxFgc(GetGSUColor(-1));
        pxRect(lx + 5, ly + 210, lx + 327, ly + 310);
        // The description stays inside its box.
        int v[4];
        pxQVwp(&v[0], &v[1], &v[2], &v[3]);
        pxView(lx + 5, ly + 210, lx + 327, ly + 310);
        const LASTSCHEMA* l = SchemaAnPosition(z.Schemaauswahl);
        const LASTSCHEMA* t = z.Tabelle;
        static const char* const kHochbau[5] = {
            "Für Stahlbetonbauten oder gemischte Systeme", "mit Stahlbetonanteilen, die nach DIN 1055-100",
            "oder Eurocode überlagert werden müssen. Auch", "für Stahlbaukonstruktionen gemäß DIN 18800,",
            "die nach DIN 1055-100 überlagert werden sollen."};
        static const char* const kStahlbau[4] = {
            "Für Stahlkonstruktionen gemäß DIN 18800, die", "nach den Regeln der DIN 18800 überlagert wer-",
            "den sollen. Auch für Holzbauten und gemischte", "Systeme ohne Stahlbetontragglieder."};
        // The lines start at x 30, or further left where the sheet font would run them out of
        // the box.
        auto beschreibung = [&](const char* const* zeilen, int n) {
            int breit = 0;
            for (int i = 0; i < n; ++i) breit = std::max(breit, Env_TextWidthFont(zeilen[i], 4096));
            const int bx = std::max(8, std::min(30, 327 - 3 - breit));
            for (int i = 0; i < n; ++i) PXScreenText(lx + bx, ly + 230 + 15 * i, zeilen[i], 4096, BLACK_CI);
        };
        if (l == &t[0]) beschreibung(kHochbau, 5);
        if (l == &t[2]) beschreibung(kStahlbau, 4);
        pxView(v[0], v[1], v[2], v[3]);
        code = Edit_Prop_Sheet();
        // Without a valid selection "weiter" has nothing to go on with.
        if (code == 1 || (code == 2 && l)) break;
    }
    z.MitteX += dx;
    z.MitteY += dy;
    Undefine_Prop_Sheet();
    z.Aktuell = SchemaAnPosition(z.Schemaauswahl);
    return code;
}

// Page 2: the scheme's parameters.  Result 1 (cancel), 2 (done) or 3 (back).
int Seite2() {
    Zustand& z = Z();
    const LASTSCHEMA* l = z.Aktuell;
    const int puffer = pxBuff(-1);
    int r[4];
    Rahmen(r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Assistent zur Laststrukturierung", 10, 1);
    Add_Escape_Area_to_PS(24, 53, 300, 363, 4);
    const int flaeche = SVA_Create(24, 53, 320, 363, 0, 1);
    l->Seitenfunktion(flaeche, 1);
    Knopf(23, 378, 1, "abbrechen", Nearest_Color_Index(255, 0, 0));
    Knopf(120, 378, 3, "zurück   ", Nearest_Color_Index(0, 131, 255));
    Knopf(217, 378, 2, "fertig   ", GetGSUColor(-7));
    Set_Windows_Break_Button(1);
    Set_Keyboard_Break_ReturnCode(1);
    Set_MoveButton_ReturnCode(6);
    Activate_Prop_Sheet();
    SVA_Refresh(flaeche);
    pxBuff(puffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code >= 1 && code <= 3) break;
        if (code == 4) {
            SVA_Event(flaeche);
            l->Seitenfunktion(flaeche, 0);
        }
    }
    z.MitteX += dx;
    z.MitteY += dy;
    SVA_Delete(flaeche);
    Undefine_Prop_Sheet();
    return code;
}

}  // namespace

LASTSCHEMA* Get_Lastschemata() { return Z().Tabelle; }

void Fuelle_Lastschemata() {
    struct Eintrag {
        const char* text;
        void (*seite)(int, int);
        void (*generator)();
    };
    static const Eintrag kEintraege[8] = {
        {"DIN 1055-100 / Eurocode", Dialog_Lastschema_Hochbau, Generiere_Lastschema_Hochbau},
        {"Straßenbrücken (FB 101)", Dialog_Lastschema_Strassenbruecke_FB101,
         Generiere_Lastschema_Strassenbruecke_FB101},
        {"Stahlbau nach DIN 18800", Dialog_Lastschema_Stahlbau, Generiere_Lastschema_Stahlbau},
        {"Eisenbahnbrücken (FB 101)", Dialog_Lastschema_Eisenbahnbruecke_FB101,
         Generiere_Lastschema_Eisenbahnbruecke_FB101},
        {"Straßenbrücken (DIN 1072)", Dialog_Lastschema_Strassenbruecke_DIN1072,
         Generiere_Lastschema_Strassenbruecke_DIN1072},
        {"Gehwegbrücken (DIN 1072)", Dialog_Lastschema_Gehwegbruecke_DIN1072,
         Generiere_Lastschema_Gehwegbruecke_DIN1072},
        {"Gehwegbrücken (FB 101)", Dialog_Lastschema_Gehwegbruecke_FB101, Generiere_Lastschema_Gehwegbruecke_FB101},
        {"Eisenbahnbrücken (DIN 1072)", Dialog_Lastschema_Eisenbahnbruecke_DIN1072,
         Generiere_Lastschema_Eisenbahnbruecke_DIN1072},
    };
    Zustand& z = Z();
    for (int i = 0; i < 8; ++i) {
        if (z.Gefuellt[i]) continue;
        z.Gefuellt[i] = true;
        z.Tabelle[i].Bezeichnung = kEintraege[i].text;
        z.Tabelle[i].Seitenfunktion = kEintraege[i].seite;
        z.Tabelle[i].Generatorfunktion = kEintraege[i].generator;
    }
}

void Set_Lastschemata(const int* flags, int preselect, int n) {
    if (!flags || n <= 0) return;
    n = std::min(n, kLastschemata);
    Zustand& z = Z();
    int aktiv = 0;
    for (int i = 0; i < n; ++i) {
        z.Tabelle[i].Freigabe = flags[i];
        if (flags[i]) ++aktiv;
        if (i == preselect) z.Schemaauswahl = aktiv - 1;
    }
}

int Get_Schemaauswahl() { return Z().Schemaauswahl; }

std::vector<std::string> Lastschema_Liste() {
    std::vector<std::string> r;
    for (const LASTSCHEMA& l : Z().Tabelle)
        if (Aktiv(l)) r.push_back(l.Bezeichnung);
    return r;
}

const LASTSCHEMA* Get_Aktuelles_Lastschema() { return Z().Aktuell; }

void Set_Assistent_Baumhook(void (*hook)()) { Z().Baumhook = hook; }
TALP_TEST_SEAM(Laststruktur, "Set_Assistent_Baumhook",
               "the editor's dialog rebuilds its tree itself after the assistant",
               [] { return Z().Baumhook != nullptr; })

TALP_MODULE_RESET(Laststruktur, "laststruktur/einwassist", [] { Z() = Zustand{}; })

void Assistent_Laststrukturierung() {
    Zustand& z = Z();
    if (z.MitteX < 0) {
        z.MitteX = NPIXEL_X / 2;
        z.MitteY = NPIXEL_Y / 2;
    }
    Fuelle_Lastschemata();
    if (Lastschema_Liste().empty()) return;
    for (;;) {
        if (Seite1() != 2) return;
        const int code = Seite2();
        if (code == 1) return;
        if (code == 2) {
            if (z.Aktuell->Generatorfunktion) z.Aktuell->Generatorfunktion();
            if (z.Baumhook) z.Baumhook();
            return;
        }
    }
}
