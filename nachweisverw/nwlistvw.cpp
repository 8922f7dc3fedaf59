// The element list view of the check editor and the load-collective dialogs: the entries of the
// action list or of the load-case and imperfection lists in columns of check boxes.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "dialog/ibusy.h"
#include "dialog/ienv.h"
#include "nachweisverw/nwbaum.h"
#include "nachweisverw/nwlisten.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Draws the list entries as check boxes in columns and evaluates mouse selections in the same
// pass: an entry touched by the selection is toggled just before it is drawn. Plain redraws go
// through the same code with -1 as selection coordinates. Basis 0 shows the actions, any other
// value the load cases, with the imperfections after them for Besitzer 2. Colours, column width
// and scroll offset are kept in the shared view state of NW_Listen(), so the column width has to
// be computed before the content is drawn or hit-tested.
constexpr int kFont = 4096;
constexpr int kZeilenhoehe = 16;
constexpr int kBild = 11;

// The four images: ticked box, empty box, unfavourable marker, favourable marker.  One byte per
// pixel, an index into the palette (0 transparent, 1 black, 2 white, 3 green, 4 red, 5 grey).
struct Bilder {
    std::array<std::array<unsigned char, kBild * kBild>, 4> px{};
    std::array<int, 256> palette{};
    // The headers point into px and palette of this same object, so a filled Bilder must not be
    // copied or moved elsewhere.
    std::array<TREEVIEW_IMAGE, 4> koepfe{};
    bool gemacht = false;
};

Bilder& Bld() {
    static Bilder b;
    return b;
}

// Ignores points outside the 11 by 11 image, so callers may draw over the edge. Pixels lie row by
// row: (5, 2) is index 27.
void setze(std::array<unsigned char, kBild * kBild>& p, int x, int y, int c) {
    if (x >= 0 && x < kBild && y >= 0 && y < kBild)
        p[static_cast<std::size_t>(y * kBild + x)] = static_cast<unsigned char>(c);
}

void kasten(std::array<unsigned char, kBild * kBild>& p, int rand) {
    for (int y = 0; y < kBild; ++y)
        for (int x = 0; x < kBild; ++x) setze(p, x, y, x == 0 || y == 0 || x == kBild - 1 || y == kBild - 1 ? rand : 2);
}

// A filled triangle pointing down (unten) or up, with a black outline.
void pfeil(std::array<unsigned char, kBild * kBild>& p, bool unten, int farbe) {
    // Row r runs from r to 10 - r, so the base is 11 pixels wide and the tip (r = 5) is the single
    // pixel x = 5. Pointing down, the rows fill y = 2 to 7; pointing up, y = 8 to 3.
    for (int r = 0; r < 6; ++r) {
        const int y = unten ? 2 + r : 8 - r;
        for (int x = r; x <= 10 - r; ++x) setze(p, x, y, x == r || x == 10 - r || r == 0 ? 1 : farbe);
    }
    // The two rows left free behind the base take a bar of five pixels and one pixel joining it to
    // the triangle.
    for (int x = 3; x <= 7; ++x) setze(p, x, unten ? 0 : 10, farbe);
    setze(p, 5, unten ? 1 : 9, farbe);
}

// Builds all four images on the first call and then hands out pointers into the static store. The
// index art is not checked here and must be 0 to 3.
const TREEVIEW_IMAGE* Bild(int art) {
    Bilder& b = Bld();
    if (!b.gemacht) {
        // Pixels that are never set keep index 0, and its palette entry stays -1 because only 1 to
        // 5 are filled in below.
        b.palette.fill(-1);
        b.palette[1] = Nearest_Color_Index(0, 0, 0);
        b.palette[2] = Nearest_Color_Index(255, 255, 255);
        b.palette[3] = Nearest_Color_Index(0, 150, 0);
        b.palette[4] = Nearest_Color_Index(220, 0, 0);
        b.palette[5] = Nearest_Color_Index(128, 128, 128);
        kasten(b.px[0], 1);
        // The tick falls from (2, 4) to (4, 6) and then rises from (5, 5) to (9, 1); each point is
        // doubled one pixel lower to thicken the stroke.
        for (int k = 0; k < 3; ++k) {
            setze(b.px[0], 2 + k, 4 + k, 3), setze(b.px[0], 2 + k, 5 + k, 3);
        }
        for (int k = 0; k < 5; ++k) {
            setze(b.px[0], 5 + k, 5 - k, 3), setze(b.px[0], 5 + k, 6 - k, 3);
        }
        kasten(b.px[1], 5);
        pfeil(b.px[2], true, 4);
        pfeil(b.px[3], false, 3);
        for (std::size_t k = 0; k < 4; ++k)
            b.koepfe[k] = TREEVIEW_IMAGE{kBild, kBild, 8, kBild, b.px[k].data(), b.palette.data()};
        b.gemacht = true;
    }
    return &b.koepfe[static_cast<std::size_t>(art)];
}

// Clears gemacht as well, so the next Bild call looks up the colour indices again.
void resetBilder() { Bld() = Bilder{}; }

NW_Listenansicht& V() { return NW_Listen().Ansicht; }

// Looks the colours up once. The scroll callback also reads FarbenGesetzt, to decide whether the
// tree and list colours still have to be set up.
void Farben() {
    NW_Listenansicht& v = V();
    if (v.FarbenGesetzt) return;
    v.Hintergrund = Nearest_Color_Index(255, 251, 240);
    v.Grau = Nearest_Color_Index(144, 144, 144);
    v.Markiert = Nearest_Color_Index(160, 224, 128);
    v.Legende = Nearest_Color_Index(90, 130, 170);
    v.FarbenGesetzt = true;
}

// Measures in the font that NW_ZeichneListeninhalt selects for drawing; with another font the hit
// areas would no longer match the text.
int Breite(const std::string& s) { return Env_TextWidthFont(s.c_str(), kFont); }

using Auswahl = NW_Listenauswahl;

// The place of a list position: columns of ZeilenProSpalte rows from the origin.
struct Raster {
    int x0, y0, zeilen, breite;
    // Gives the text start, with the check box to its left. With 14 rows and a column width of
    // 200, position 15 lies in column 1, row 1: x0 + 230 and y0 + 37. The row count must not be 0.
    int x(int p) const { return x0 + 30 + (p / zeilen) * breite; }
    int y(int p) const { return y0 + 21 + (p % zeilen) * kZeilenhoehe; }
};

void Eintrag(int x, int y, int rechts, int ausgewaehlt, const std::string& text) {
    const NW_Listenansicht& v = V();
    NW_Listeneintrag(x, y, rechts, ausgewaehlt != 0, text, v.Markiert, v.Hintergrund, v.Grau);
}

void Legende(int x, int top) {
    const NW_Listenansicht& v = V();
    pxFgc(v.Legende);
    pxLine(x - 10, top - 8, x - 10, top + 110);
    pxLine(x - 11, top - 8, x - 11, top + 110);
    Draw_TreeViewImage(Bild(2), x + 6, top + 44, -1);
    Draw_TreeViewImage(Bild(3), x + 6, top + 58, -1);
    pxFgc(BLACK_CI);
    pxText(x, top, "Das Symbol hinter den");
    pxText(x, top + 14, "Eigengewichtslastfällen");
    pxText(x, top + 28, "bedeutet:");
    pxText(x + 18, top + 48, "ungünstig wirkend");
    pxText(x + 18, top + 62, "günstig wirkend");
    pxText(x, top + 82, "Sie können den aktuellen");
    pxText(x, top + 96, "Zustand des Symbols durch");
    pxText(x, top + 110, "Anklicken verändern.");
}

void Aktionen(const Raster& r, const Auswahl& a) {
    const NW_Listenansicht& v = V();
    for (NW_EINWIRKUNG& e : NW_Listen().Einwirkungen) {
        // A hidden action leaves its row empty, since the place comes from e.Position and not from
        // a running count.
        if (v.Einwirkungsfilter && e.Art != 2 && e.Art != 4) continue;
        const int x = r.x(e.Position), y = r.y(e.Position), w = Breite(e.Bezeichnung);
        if (a.trifft(x, y, x + w)) e.Ausgewaehlt = !e.Ausgewaehlt;
        Eintrag(x, y, x + w + 7, e.Ausgewaehlt, e.Bezeichnung);
    }
}

// Load cases, then (owner kind 2) the imperfections, then the legend of the self-weight symbol.
void Lastfaelle(const Raster& r, const Auswahl& a) {
    const NW_Listenansicht& v = V();
    NW_Laststruktur& l = NW_Listen();
    // The self-weight marker exists only for Besitzer 1 and 2, and there not under rules 3 and 4.
    const bool symbole = (v.Besitzer == 1 || v.Besitzer == 2) && v.BesitzerRegel != 3 && v.BesitzerRegel != 4;
    bool legende = false;
    // Counts the rows used and runs on through the heading and the imperfections, so that the
    // legend finds the next free place.
    int p = 0;
    for (NW_LASTFALL& f : l.Lastfaelle) {
        const int x = r.x(p), y = r.y(p), w = Breite(f.Bezeichnung);
        const bool eigengewicht = symbole && f.Einwirkung && f.Einwirkung->Art == 1;
        // Taken before the click is evaluated: only a marker already on screen widens the hit area
        // to x + w + 20.
        const bool mitSymbol = eigengewicht && f.Ausgewaehlt;
        if (a.trifft(x, y, mitSymbol ? x + w + 20 : x + w + 1)) {
            // The left edge of the selection decides between marker and entry. With x = 130 and w
            // = 60, x1 from 195 to 206 flips the marker; elsewhere in the hit area the entry
            // itself is toggled.
            if (mitSymbol && x + w + 4 < a.x1 && a.x1 <= x + w + 16)
                f.Unguenstig = !f.Unguenstig;
            else
                f.Ausgewaehlt = !f.Ausgewaehlt;
        }
        // Eintrag fills only up to x + w + 7, so the marker of an entry that has just been
        // deselected would otherwise stay visible.
        if (!f.Ausgewaehlt) {
            pxFgc(v.Hintergrund);
            pxRect(x - 19, y - 11, x + w + 20, y + 3);
        }
        // Worked out again, because the click above may have changed Ausgewaehlt.
        const bool symbol = eigengewicht && f.Ausgewaehlt;
        Eintrag(x, y, symbol ? x + w + 20 : x + w + 7, f.Ausgewaehlt, f.Bezeichnung);
        if (symbol) {
            Draw_TreeViewImage(Bild(f.Unguenstig ? 2 : 3), x + w + 11, y - 4, -1);
            legende = true;
        }
        ++p;
    }
    // A copy whose origin can move to a new column; the legend must use the same copy, since p
    // then counts from there.
    Raster ri = r;
    if (v.Besitzer == 2 && !l.Imperfektionen.empty()) {
        const int h = p % r.zeilen;
        if (h >= 10) {
            // A new column: the heading in its first row, the imperfections from its second.
            ri.x0 = r.x(p) - 30 + r.breite;
            // The heading takes position p - 1 = 0 and the first imperfection position 1, both
            // counted from the new origin.
            p = 1;
        } else {
            // Leaves an empty row before the heading, except at the top of a column. After 3 load
            // cases row 3 stays empty, the heading is in row 4 and the first imperfection in row
            // 5.
            p += h == 0 ? 1 : 2;
        }
        const int xh = ri.x(p - 1), yh = ri.y(p - 1);
        pxFgc(BLACK_CI);
        pxText(xh - 20, yh, "Imperfektionen:");
        // Printing the heading a second time, one pixel to the right, makes it look bold.
        pxText(xh - 19, yh, "Imperfektionen:");
        for (NW_IMPERFEKTION& i : l.Imperfektionen) {
            const int x = ri.x(p), y = ri.y(p), w = Breite(i.Bezeichnung);
            if (a.trifft(x, y, x + w)) i.Ausgewaehlt = !i.Ausgewaehlt;
            Eintrag(x, y, x + w + 7, i.Ausgewaehlt, i.Bezeichnung);
            ++p;
        }
    }
    if (legende) {
        // Below everything drawn: at the top of the next column when fewer than 10 rows remain.
        const int zeile = p % ri.zeilen;
        // With 14 rows and p = 7 only 7 rows remain, so the legend goes to position 14, the top of
        // the next column. With p = 3 there are 11, and it starts one row below the next free one.
        if (ri.zeilen - zeile < 10)
            Legende(ri.x(p - zeile + ri.zeilen), ri.y(0));
        else
            Legende(ri.x(p), ri.y(p) + kZeilenhoehe);
    }
}

// Runs fct with drawing clipped to the rectangle filled with the list background.
template <class F>
void Geklippt(int left, int top, int right, int bottom, F fct) {
    // Must come first, as the background index passed on in the next line is only valid once the
    // colours are set.
    Farben();
    NW_GeklipptZeichnen(left, top, right, bottom, V().Hintergrund, fct);
}

void ZeichneDialogliste() {
    const NW_Listenansicht& v = V();
    NW_ZeichneListe(v.DialogX + 193, v.DialogY + 68, v.DialogX + 572, v.DialogY + 309);
}

template <class F>
void FuerAlle(F fct) {
    // Changes only the lists belonging to the current Basis, load cases and imperfections
    // together, and then redraws the list in the dialog.
    NW_Laststruktur& l = NW_Listen();
    if (l.Ansicht.Basis == 0) {
        for (NW_EINWIRKUNG& e : l.Einwirkungen) fct(e.Ausgewaehlt);
    } else {
        for (NW_LASTFALL& f : l.Lastfaelle) fct(f.Ausgewaehlt);
        for (NW_IMPERFEKTION& i : l.Imperfektionen) fct(i.Ausgewaehlt);
    }
    ZeichneDialogliste();
}

MENUE& Menue() {
    // Static, because NW_Listenmenue hands out its address.
    static MENUE m{{{"alle auswählen", 1, 1, NW_ListeAlle, nullptr},
                    {"alle abwählen", 2, 1, NW_ListeKeine, nullptr},
                    {"invertieren", 3, 1, NW_ListeInvertieren, nullptr}}};
    return m;
}

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwlistvw", resetBilder)

int NW_ListeSpaltenbreite() {
    NW_Laststruktur& l = NW_Listen();
    NW_Listenansicht& v = l.Ansicht;
    // The next column's fill starts 19 pixels left of its text. The extra 40 put that at 21 behind
    // the widest label, just past a marker area ending at 20; without markers 30 are enough, as
    // entries end at 7.
    if (v.Besitzer == 1 || v.Besitzer == 2)
        v.Spaltenbreite = l.LastfallBreite + 40;
    else if (v.Basis == 1)
        v.Spaltenbreite = l.LastfallBreite + 30;
    else
        v.Spaltenbreite = l.EinwirkungenBreite + 30;
    return v.Spaltenbreite;
}

void NW_ZeichneListeninhalt(int x0, int y0, int x1, int y1, int x2, int y2) {
    Farben();
    const NW_Listenansicht& v = V();
    // At least one row, since Raster divides by this number.
    const Raster r{x0, y0, v.ZeilenProSpalte > 0 ? v.ZeilenProSpalte : 1, v.Spaltenbreite};
    const Auswahl a{x1, y1, x2, y2};
    Pop_RFont(kFont);
    if (v.Basis == 0)
        Aktionen(r, a);
    else
        Lastfaelle(r, a);
    Push_RFont();
}

void NW_ZeichneListe(int left, int top, int right, int bottom) {
    NW_ListeSpaltenbreite();
    Geklippt(left, top, right, bottom, [&] { NW_ZeichneListeninhalt(left - V().Verschiebung, top, -1, -1, -1, -1); });
}

void NW_ListeScrollCallback(int, int xOffset, int, int left, int top, int right, int bottom, void*) {
    // Has to be asked before Geklippt, which calls Farben and thereby sets the flag.
    if (!V().FarbenGesetzt) {
        NW_FarbenBaum1();
        NW_FarbenBaum2();
        NW_FarbenBaum3();
        NW_FarbenBaum4();
        NW_FarbenListe1();
        NW_FarbenListe2();
        NW_FarbenListe3();
        NW_FarbenListe4();
    }
    Geklippt(left, top, right, bottom, [&] { NW_ZeichneListeninhalt(left - xOffset, top, -1, -1, -1, -1); });
    // Kept so that later redraws and clicks use the offset now on screen.
    V().Verschiebung = xOffset;
}

NW_Listenauswahl NW_Mausauswahl(int left, int top, int right, int bottom) {
    const int sx = M_XPOS, sy = M_YPOS;
    int ex = sx, ey = sy;
    InitGSUMessage();
    // Runs while the left button is held. Releasing it, or a close message, ends in a plain click
    // at the starting point.
    while (M_LEFT) {
        const unsigned m = GetGSUMessage(33);
        if (m == 0 || m == GSU_MSG_CLOSE) break;
        // Either axis alone is enough, but it must exceed 8: a move of (8, 8) is still a click,
        // one of (0, 9) opens a frame.
        if (std::abs(M_XPOS - sx) > 8 || std::abs(M_YPOS - sy) > 8) {
            Pop_Mouse_Move_Restriction(left, top, right, bottom);
            Env_DragFrame(sx, sy, &ex, &ey);
            Push_Mouse_Move_Restriction();
            // Sorted so that x1 <= x2 and y1 <= y2 whichever way the frame was dragged.
            return {std::min(sx, ex), std::min(sy, ey), std::max(sx, ex), std::max(sy, ey)};
        }
    }
    return {sx, sy, sx, sy};
}

void NW_Listeneintrag(int x, int y, int rechts, bool ausgewaehlt, const std::string& text, int markiert,
                      int hintergrund, int grau) {
    pxFgc(ausgewaehlt ? markiert : hintergrund);
    // Filling from y - 11 to y + 3 stays within the row height of 16, so redrawing an entry leaves
    // its neighbours intact.
    pxRect(x - 19, y - 11, rechts, y + 3);
    Draw_TreeViewImage(Bild(ausgewaehlt ? 0 : 1), x - 12, y - 4, -1);
    pxFgc(ausgewaehlt ? BLACK_CI : grau);
    pxText(x, y, text.c_str());
}

void NW_GeklipptZeichnen(int left, int top, int right, int bottom, int hintergrund,
                         const std::function<void()>& zeichne) {
    int a, b, c, d;
    // The caller's view is saved here and put back after drawing, which lets this run inside an
    // already clipped area.
    pxQVwp(&a, &b, &c, &d);
    pxView(left, top, right, bottom);
    pxFgc(hintergrund);
    pxRect(left, top, right, bottom);
    zeichne();
    pxView(a, b, c, d);
}

void NW_ListeMarkieren(int left, int top, int right, int bottom) {
    const Auswahl a = NW_Mausauswahl(left, top, right, bottom);
    // The selection is in screen coordinates, so the content must be laid out with the same offset
    // as when it was last drawn.
    const int x0 = left - V().Verschiebung;
    Geklippt(left, top, right, bottom, [&] { NW_ZeichneListeninhalt(x0, top, a.x1, a.y1, a.x2, a.y2); });
}

void NW_ListeAlle() {
    FuerAlle([](int& f) { f = 1; });
}
void NW_ListeKeine() {
    FuerAlle([](int& f) { f = 0; });
}
void NW_ListeInvertieren() {
    FuerAlle([](int& f) { f = !f; });
}

MENUE* NW_Listenmenue() { return &Menue(); }

// Checks the range that Bild leaves unchecked; outside 0 to 3 the result is null.
const TREEVIEW_IMAGE* NW_Listenbild(int art) { return art >= 0 && art <= 3 ? Bild(art) : nullptr; }
