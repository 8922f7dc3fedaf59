// The input sheet's string lists of actions and load cases, their conversions between list position and
// object, the question about an invalid load case, and the picture buttons that open the editors.
#include "lastaustausch/lastauswahllisten.h"

#include <cstring>
#include <vector>

#include "lastaustausch/brovnchw.h"
#include "lastmodell/loadcase.h"
#include "lastmodell/nwgncalc.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Turns the actions of a group and the load cases of an action into list lines, and turns a chosen
// position back into its object. Filling and looking up use the same two visibility predicates, so
// a position maps back correctly only with the flags the list was filled with. The editor run
// refills the action list first, because the action found there decides which load cases go into
// the second list. Both picture buttons share one routine, which converts a character picture into
// bit planes on first use and keeps the result until a module reset.
constexpr const char* kUnbekannt = "?????";

// Null counts as "not a container", so this may be asked before the pointer is checked.
bool IstImperfektionsBehaelter(const Einwirkung* e) { return e && (e->Flags & 2) != 0; }

std::string Kurz(std::string s) {
    if (s.size() > static_cast<std::size_t>(kListeTextLaenge)) s.resize(kListeTextLaenge);
    return s;
}

// The two display flags are independent. With neither set the result is the placeholder, and a
// missing name counts as empty, so number 5 with both flags gives "5: ".
std::string Text(int nummer, const LastName* n, int flags) {
    const bool mitNummer = (flags & kListeNummer) != 0;
    const bool mitName = (flags & kListeName) != 0;
    const std::string name = n && n->Name ? *n->Name : "";
    // The cut applies to the finished text, number included: "12: " takes four of the 29
    // characters and leaves 25 for the name.
    if (mitNummer && mitName) return Kurz(std::to_string(nummer) + ": " + name);
    if (mitNummer) return Kurz(std::to_string(nummer));
    if (mitName) return Kurz(name);
    return kUnbekannt;
}

// With both leave-out flags set no action passes. The list loops let null entries through without
// asking here.
bool EinwirkungGezeigt(const Einwirkung* e, int flags) {
    if (IstImperfektionsBehaelter(e)) return (flags & kListeOhneImperfektionen) == 0;
    return (flags & kListeOhneNormale) == 0;
}

bool LastfallGezeigt(const TeilEinwirkung* t, int flags) {
    if (Is_Imperfektion(t)) return (flags & kListeOhneImperfektionen) == 0;
    return (flags & kListeOhneNormale) == 0;
}

}  // namespace

std::string Einwirkung_Listentext(const Einwirkung* e, int flags) {
    if (!e) return kUnbekannt;
    // A container never shows its number: number and name together give the name alone, and the
    // number flag alone gives the placeholder.
    if (IstImperfektionsBehaelter(e)) return (flags & kListeName) ? Kurz(e->Name ? *e->Name : "") : kUnbekannt;
    return Text(e->Nummer, e, flags);
}

std::string TeilEinwirkung_Listentext(const TeilEinwirkung* t, int flags) {
    if (!t) return kUnbekannt;
    // An imperfection's number is converted for display; in the tests the stored 50003 is listed
    // as 3.
    return Text(Is_Imperfektion(t) ? Get_Imperfektion_Nummer(t) : t->Nummer, t, flags);
}

int Fill_Einwirkungen_Stringlist(int liste, const EinwirkungsGruppe* g, const Einwirkung* aktuell, int flags) {
    // Emptied before the count is checked, so an empty group leaves an empty list and not the
    // previous lines.
    Truncate_Stringlist_of_PS(liste, 0, 10);
    const int n = Count_Einwirkungen(g);
    if (n <= 0) return 0;
    for (int i = 0; i < n; ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        // A null entry still gets a line. Einwirkung_aus_Stringlist counts it as well, which keeps
        // line and position in step.
        if (e && !EinwirkungGezeigt(e, flags)) continue;
        // Red marks an entry that is null or an action that has no load cases yet.
        const int farbe = (!e || Count_TeilEinwirkungen(e) == 0) ? RED_CI : BLACK_CI;
        Fill_Stringlist_of_PS(liste, Einwirkung_Listentext(e, flags).c_str(), farbe);
    }
    const int index = IndexOf_Einwirkung(g, aktuell);
    return index < 0 ? 0 : index;
}

// 0 is also the index of the first action, so the result alone does not tell "found at the top"
// from "not found".
int Index_Einwirkung_Stringlist(const EinwirkungsGruppe* g, const Einwirkung* e, int flags) {
    if (!e || !EinwirkungGezeigt(e, flags)) return 0;
    const int index = IndexOf_Einwirkung(g, e);
    return index < 0 ? 0 : index;
}

Einwirkung* Einwirkung_aus_Stringlist(int position, const EinwirkungsGruppe* g, int flags) {
    if (position < 0) return nullptr;
    int k = 0;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        Einwirkung* e = Get_Einwirkung(g, i);
        if (e && !EinwirkungGezeigt(e, flags)) continue;
        // k counts shown entries only. With two ordinary actions followed by a container,
        // kListeOhneNormale skips the first two, so position 0 yields the container and position 1
        // runs out of the loop to null.
        if (k++ == position) return e;
    }
    return nullptr;
}

int Fill_TeilEinwirkungen_Stringlist(int liste, const Einwirkung* e, const TeilEinwirkung* aktuell, int flags) {
    Truncate_Stringlist_of_PS(liste, 0, 10);
    const int n = Count_TeilEinwirkungen(e);
    if (n <= 0) return 0;
    for (int i = 0; i < n; ++i) {
        const TeilEinwirkung* t = Get_TeilEinwirkung(e, i);
        if (t && !LastfallGezeigt(t, flags)) continue;
        Fill_Stringlist_of_PS(liste, TeilEinwirkung_Listentext(t, flags).c_str(), BLACK_CI);
    }
    return Index_TeilEinwirkung_Stringlist(e, aktuell, 0);
}

int Index_TeilEinwirkung_Stringlist(const Einwirkung* e, const TeilEinwirkung* t, int flags) {
    if (!t || !LastfallGezeigt(t, flags)) return 0;
    for (int i = 0; i < Count_TeilEinwirkungen(e); ++i)
        if (Get_TeilEinwirkung(e, i) == t) return i;
    return 0;
}

TeilEinwirkung* TeilEinwirkung_aus_Stringlist(int position, const Einwirkung* e, int flags) {
    if (position < 0) return nullptr;
    int k = 0;
    for (int i = 0; i < Count_TeilEinwirkungen(e); ++i) {
        TeilEinwirkung* t = Get_TeilEinwirkung(e, i);
        // This condition must stay the same as the one in Fill_TeilEinwirkungen_Stringlist,
        // otherwise a chosen line would yield a neighbouring load case.
        if (t && !LastfallGezeigt(t, flags)) continue;
        if (k++ == position) return t;
    }
    return nullptr;
}

// Both 1 and -1 mean that input goes on, so a caller can test for non-zero; only -1 tells that the
// user was asked.
int Frage_Unzulaessiger_Lastfall(int a, int b) {
    if (a != 0 && b != 0) return 1;
    Init_Message();
    Fill_Message("      Unzulässiger Lastfall!");
    Fill_Message("      Eingabe fortsetzen?");
    Set_Message_Symbol(MSG_SYMBOL_QUESTION);
    return Answer_is_Yes() ? -1 : 0;
}

bool Bearbeite_Einwirkungen_Listen(int einwirkungsListe, int lastfallListe, Einwirkung** aktuelleEinwirkung,
                                   TeilEinwirkung** aktuellerLastfall, int* einwirkungsIndex, int* lastfallIndex) {
    Einwirkungsbearbeitung_Anfrage anfrage = Einwirkungsbearbeitung_Standard();
    anfrage.AktuelleEinwirkung = aktuelleEinwirkung ? *aktuelleEinwirkung : nullptr;
    anfrage.AktuellerLastfall = aktuellerLastfall ? *aktuellerLastfall : nullptr;
    // A run without success ends here, before a list, a selection or an index of the caller has
    // been touched.
    if (!Bearbeite_Einwirkungen(&anfrage)) return false;
    Einwirkung* e = aktuelleEinwirkung ? *aktuelleEinwirkung : nullptr;
    TeilEinwirkung* t = aktuellerLastfall ? *aktuellerLastfall : nullptr;
    // The editor's selection is taken over only as a pair. If either half is missing, the caller's
    // earlier action and load case both stay, so that the two are not mixed.
    if (anfrage.AktuelleEinwirkung && anfrage.AktuellerLastfall) {
        e = anfrage.AktuelleEinwirkung;
        t = anfrage.AktuellerLastfall;
    }
    const EinwirkungsGruppe* g = Get_Lastmodell();
    if (einwirkungsListe >= 0) {
        const int i = Fill_Einwirkungen_Stringlist(einwirkungsListe, g, e, kListeNummer | kListeName);
        if (einwirkungsIndex) *einwirkungsIndex = i;
        // The action is read back through the index because a selection that is not in the group
        // gives index 0, which moves the selection to the first action. The load case list below
        // is then filled from that same action. No leave-out flag is used here, so list line and
        // group position agree.
        e = Get_Einwirkung(g, i);
        Change_Activity_PS(einwirkungsListe, 1);
    }
    if (lastfallListe >= 0) {
        const int i = Fill_TeilEinwirkungen_Stringlist(lastfallListe, e, t, kListeNummer);
        if (lastfallIndex) *lastfallIndex = i;
        t = Get_TeilEinwirkung(e, i);
        Change_Activity_PS(lastfallListe, 1);
    }
    // Written back last, so the caller's selection matches the lines the refilled lists point to.
    if (aktuelleEinwirkung) *aktuelleEinwirkung = e;
    if (aktuellerLastfall) *aktuellerLastfall = t;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Picture buttons that open the editors.

namespace {

// Button images, one character per pixel; the palettes below give each character its colour.
const char* const kBildEinwirkungen[] = {
    "...............................", "...............................", ".....yYy......yYy......yYy.....",
    ".....yYy......yYy......yYy.....", ".....yYy......yYy......yYy.....", ".....yYy......yYy......yYy.....",
    ".....yYy......yYy......yYy.....", ".....yYy......yYy......yYy.....", ".....yYy......yYy......yYy.....",
    ".....yYy......yYy......yYy.....", ".....yYy......yYy......yYy.....", ".....yYy......yYy......yYy.....",
    ".....yYy......yYy......yYy.....", ".....yYy......yYy......yYy.....", ".....yYy......yYy......yYy.....",
    "..ooYYYYYooooYYYYYooooYYYYYoo..", "...oYYYYYo..oYYYYYo..oYYYYYo...", "....oYYYo....oYYYo....oYYYo....",
    ".....YYY......YYY......YYY.....", "......Y........Y........Y......", ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkk.",
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbb.", ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbb.", ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkk.", "..kkk.....................kkk..", ".kkkkk...................kkkkk.",
    "kkkkkkk.................kkkkkkk", "...............................",
};
const char* const kBildNachweise[] = {
    ".............................", ".............................", ".....kkkkkkkkkkkkkkkkkk......",
    ".....kwwwwwwwwwwwwwwwwk......", ".....kwwwwwwwwwwwwwwwwk......", ".....kwwwwwwwwwwwwwwwwk......",
    ".....kwwggggggggggggwwk......", ".....kwwwwwwwwwwwwwwwwk......", ".....kwwwwwwwwwwwwwwwwk......",
    ".....kwwwwwwwwwwwwwwwwGG.....", ".....kwwggggggggggggwGG......", ".....kwwwwwwwwwwwwwwGGk......",
    ".....kwwwwwwwwwwwwwGGwk......", ".....kwwwwwwwwwwwwGGwwk......", ".....kwwgGGggggggGGgwwk......",
    ".....kwwwwGGwwwwGGwwwwk......", ".....kwwwwwGGwwGGwwwwwk......", ".....kwwwwwwGGGGwwwwwwk......",
    ".....kwwgggggGGgggggwwk......", ".....kwwwwwwwwwwwwwwwwk......", ".....kwwrrwwwwwwwwwwwwk......",
    ".....kwwrrwwwwwwwwwwwwk......", ".....kwwwwwwwwwwwwwwwwk......", ".....kwwwwwwwwwwwwwwwwk......",
    ".....kkkkkkkkkkkkkkkkkk......", ".............................", ".............................",
};

// A character picture together with its converted form. The image member points into bits and
// palette of the same object, so a copy would still refer to the original's data; the two pictures
// therefore live as function statics and are handed on by reference.
struct Bild {
    const char* const* zeilen;
    int breite, hoehe;
    const char* zeichen;  // character of palette entry i
    int farben[8][3];
    std::vector<unsigned char> bits{};  // four planes, rows of bytes, high bit first
    int palette[16]{};
    bool fertig = false;
    TREEVIEW_IMAGE image{};
};

Bild& EinwirkungsBild() {
    // The order of the characters must match the order of the colours. There are seven of each
    // here; the eighth row of farben stays zero and is not read, because Bereit goes by the length
    // of zeichen.
    static Bild b{
        kBildEinwirkungen,
        31,
        29,
        "k.oyYbw",
        {{0, 0, 0}, {192, 192, 192}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {0, 0, 255}, {255, 255, 255}},
        {},
        {}};
    return b;
}

Bild& NachweisBild() {
    static Bild b{kBildNachweise,
                  29,
                  27,
                  "k.g34wrG",
                  {{0, 0, 0},
                   {32, 128, 0},
                   {128, 128, 128},
                   {224, 224, 224},
                   {176, 176, 176},
                   {255, 251, 240},
                   {255, 0, 0},
                   {0, 255, 0}},
                  {},
                  {}};
    return b;
}

// The palette is resolved once per run.
const TREEVIEW_IMAGE* Bereit(Bild& b) {
    if (b.fertig) return &b.image;
    const int n = static_cast<int>(std::strlen(b.zeichen));
    // Entries beyond the last character get -1 in place of a colour index.
    for (int i = 0; i < 16; ++i)
        b.palette[i] = i < n ? Nearest_Color_Index(b.farben[i][0], b.farben[i][1], b.farben[i][2]) : -1;
    // The width is rounded up to whole bytes: 31 pixels give (31 + 7) / 8 = 4 bytes per row, so 29
    // rows in four planes take 464 bytes.
    const int bpr = (b.breite + 7) / 8;
    b.bits.assign(static_cast<std::size_t>(4 * b.hoehe * bpr), 0);
    for (int y = 0; y < b.hoehe; ++y)
        for (int x = 0; x < b.breite; ++x) {
            const char* p = std::strchr(b.zeichen, b.zeilen[y][x]);
            // A character that is not listed falls back to entry 1, which is the background '.' in
            // both pictures.
            const int wert = p ? static_cast<int>(p - b.zeichen) : 1;
            // Bit e of the palette index goes into plane e, which starts e * hoehe rows into the
            // buffer. In "k.oyYbw" the 'b' has index 5, binary 101, and so sets planes 0 and 2; at
            // x = 10 that is byte 1 of the row with mask 0x20.
            for (int e = 0; e < 4; ++e)
                if ((wert >> e) & 1)
                    b.bits[static_cast<std::size_t>((e * b.hoehe + y) * bpr + x / 8)] |=
                        static_cast<unsigned char>(0x80 >> (x % 8));
        }
    // Built only after bits has its final size, since the image keeps the raw data pointer.
    b.image = TREEVIEW_IMAGE{b.breite, b.hoehe, 4, bpr, b.bits.data(), b.palette};
    b.fertig = true;
    return &b.image;
}

// Clearing the flags is enough: the next Bereit looks the colours up again and rebuilds the
// planes. The plus sign turns the lambda, which captures nothing, into a plain function pointer.
TALP_MODULE_RESET(
    Lastaustausch, "lastaustausch/lastauswahllisten", +[] {
        EinwirkungsBild().fertig = false;
        NachweisBild().fertig = false;
    })

int Knopf(int x, int y, int w, int h, int aktiv, int code, const char* kommentar, Bild& bild, int r, int g, int b) {
    const int grund = Nearest_Color_Index(r, g, b);
    const int knopf = Add_Single_Button_to_PS(x, y, w, h, aktiv, code, "", BLACK_CI, grund);
    // A negative handle goes straight back to the caller, before the calls below could use it.
    if (knopf < 0) return knopf;
    Change_Action_State_PS(knopf, 0);
    Reset_Button_Frame(knopf);
    Set_Comment_to_Button_PS(knopf, kommentar);
    // Button positions are relative to the sheet; the image is drawn on the screen.
    int sx = 0, sy = 0;
    Inquire_Prop_Sheet_Frame(&sx, &sy, nullptr, nullptr);
    // The point passed is the middle of the button: 40 by 38 at (40, 60) on a sheet at (10, 10)
    // gives (70, 89).
    Draw_TreeViewImage(Bereit(bild), sx + x + w / 2, sy + y + h / 2, grund);
    Snap_Colored_Layout_of_Single_Button(knopf);
    return knopf;
}

}  // namespace

// The last three values repeat the colour of '.' in the picture, so its background blends into the
// button face.
int Knopf_Einwirkungen(int x, int y, int breite, int hoehe, int wert1, int wert2) {
    return Knopf(x, y, breite, hoehe, wert1, wert2, "Einwirkungen und\nLastfälle bearbeiten", EinwirkungsBild(), 192,
                 192, 192);
}

// Here '.' is the green 32, 128, 0, again the same as the button colour; change both together.
int Knopf_Nachweise(int x, int y, int breite, int hoehe, int wert1, int wert2) {
    return Knopf(x, y, breite, hoehe, wert1, wert2, "Nachweise und Last-\nkombinationen bearbeiten", NachweisBild(), 32,
                 128, 0);
}
