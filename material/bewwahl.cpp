// The reinforcement choice table: the header and the rows, the shared cuts choice, the reference
// position, the automatic bar count or spacing, the area text and the comment sheet of a row.
#include "material/bewwahl.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/ingo.h"
#include "dialog/ilistwahl.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "material/vergleich.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"
#include "werkstoffe/staebe.h"

namespace {

// What the table last left in a row of the ring, and the least count of its automatic bars.
// A count of the calculation above what the area asks for is that of a plate's main bars held at
// most s_max apart over their width (DIN 1045-1 13.3.2 (1): n >= b / s_max).  That least count
// does not depend on the diameter: a row whose diameter the user changes keeps it, so that the
// table shows the bars the calculation takes.  It holds for the required area it came with.
struct Stand {
    bool gesetzt = false;
    int anzahl = 0;
    double erf = 0.0;
    double vorh = 0.0;
    int mindestens = 0;
    double erfMindestens = 0.0;
};

struct Modul {
    BEWWAHLPOS* referenz = nullptr;
    BEWWAHLPOS* kommentar = nullptr;  // comment awaiting editing
    bool kommentarGesetzt = false;
    int kx = 0, ky = 0;  // centre of the comment sheet
    std::array<BEWWAHLPOS*, BEWWAHL_RING> ring{};
    int naechster = 0;                      // the oldest entry, overwritten next
    std::array<int, BEWWAHL_RING> klick{};  // a click on the comment of the ring entry
    std::array<Stand, BEWWAHL_RING> stand{};
};
Modul& modul() {
    static Modul m;
    return m;
}

bool imRing(const BEWWAHLPOS* p) {
    for (BEWWAHLPOS* q : modul().ring)
        if (q == p) return true;
    return false;
}

void eintragen(BEWWAHLPOS* p) {
    Modul& m = modul();
    if (imRing(p)) return;
    m.ring[static_cast<std::size_t>(m.naechster)] = p;
    m.klick[static_cast<std::size_t>(m.naechster)] = 0;
    m.stand[static_cast<std::size_t>(m.naechster)] = Stand{};
    m.naechster = (m.naechster + 1) % BEWWAHL_RING;
    const int s = std::abs(p->schnitte);
    p->schnitte_wahl = s <= 4 ? s - 1 : 4;
    if (p->schnitte_wahl < 0) p->schnitte_wahl = 0;
}

bool erfGueltig(double a) { return a > 0.0 && a < 9e99; }

Stand* standVon(const BEWWAHLPOS* p) {
    Modul& m = modul();
    for (std::size_t i = 0; i < m.ring.size(); ++i)
        if (m.ring[i] == p) return &m.stand[i];
    return nullptr;
}

// The count the area asks for with the row's own diameter and cuts.
int anzahlAusFlaeche(const BEWWAHLPOS* p, int flags) {
    int n = AnzahlStaebeSchnitte(p->as_erf, StabDurchmesser(std::abs(p->dm_index)), p->schnitte == 0 ? 1 : p->schnitte);
    if ((flags & BEWWAHL_GERADE) && n % 2 != 0) ++n;
    return n;
}

// A row whose count, required or provided area is not what the table left in it was set anew
// (by a run of the calculation, a file, a cancelled sheet): an automatic count by bars above the
// area's count is its least count from now on.
void standAufnehmen(const BEWWAHLPOS* p, int flags) {
    Stand* st = standVon(p);
    if (!st) return;
    const bool neu = !st->gesetzt || st->anzahl != p->anzahl || st->erf != p->as_erf || st->vorh != p->as_vorh;
    if (!neu || !p->automatik) return;
    st->mindestens = 0;
    if (!(flags & BEWWAHL_NACH_ABSTAND) && p->modus == 0 && p->anzahl > 0 && erfGueltig(p->as_erf) &&
        p->anzahl > anzahlAusFlaeche(p, flags)) {
        st->mindestens = p->anzahl;
        st->erfMindestens = p->as_erf;
    }
}

int mindestAnzahl(const BEWWAHLPOS* p) {
    const Stand* st = standVon(p);
    return st && st->mindestens > 0 && st->erfMindestens == p->as_erf ? st->mindestens : 0;
}

void standMerken(const BEWWAHLPOS* p) {
    Stand* st = standVon(p);
    if (!st) return;
    st->gesetzt = true;
    st->anzahl = p->anzahl;
    st->erf = p->as_erf;
    st->vorh = p->as_vorh;
}

}  // namespace

void BewWahlSetReferenz(BEWWAHLPOS* position) { modul().referenz = position; }

void BewWahlSchnitteUebernehmen() {
    for (BEWWAHLPOS* p : modul().ring)
        if (p) p->schnitte = (p->schnitte >= 0 ? 1 : -1) * (p->schnitte_wahl + 1);
}

void BewWahlZeileBerechnen(BEWWAHLPOS* p, int flags) {
    if (!p) return;
    eintragen(p);
    standAufnehmen(p, flags);
    Modul& m = modul();
    if (m.kommentar) {
        BEWWAHLPOS* k = m.kommentar;
        m.kommentar = nullptr;
        if (imRing(k)) BewWahlKommentarBearbeiten(k);
    }
    if ((flags & BEWWAHL_REFERENZ) && m.referenz && m.referenz != p) {
        p->dm_index = m.referenz->dm_index;
        p->schnitte = m.referenz->schnitte;
        p->schnitte_wahl = m.referenz->schnitte_wahl;
    }
    const double d = StabDurchmesser(std::abs(p->dm_index));
    const int s = p->schnitte == 0 ? 1 : std::abs(p->schnitte);
    const bool nachAbstand = flags & BEWWAHL_NACH_ABSTAND;
    if (p->automatik) {
        if (nachAbstand) {
            p->abstand = erfGueltig(p->as_erf) ? BewWahlAbstandAusAs(p, p->as_erf, d) : 0.0;
        } else {
            p->anzahl = erfGueltig(p->as_erf) ? AnzahlStaebeSchnitte(p->as_erf, d, s) : 0;
            if ((flags & BEWWAHL_GERADE) && p->anzahl % 2 != 0) ++p->anzahl;
            p->anzahl = std::max(p->anzahl, mindestAnzahl(p));
        }
    }
    // A cleared or negative requirement computes no bars.
    const double A = erfGueltig(p->as_erf) ? p->as_erf : 0.0;
    if (nachAbstand) {
        p->modus = 1;
        p->anzahl = -1;
        if (p->abstand < 0.0) p->abstand = BewWahlAbstandAusAs(p, A / s, d);
        p->as_vorh = s * AsProLaenge(p->abstand, d);
    } else {
        p->modus = 0;
        if (p->anzahl < 0) p->anzahl = AnzahlStaebe(A / s, d);
        p->as_vorh = s * AsStaebe(p->anzahl, d);
    }
    standMerken(p);
}

std::string BewWahlFlaechenText(const BEWWAHLPOS* p, int* rot, std::string* zusatz) {
    if (rot) *rot = 0;
    if (zusatz) zusatz->clear();
    if (!p) return {};
    const double vorh = p->as_vorh * 1e4;
    if (!p->zeige_flaechen) return ZavFormat("%7.2f", vorh);
    if (RundeDezimal(p->as_erf + 1e-7, 7) <= 0.0) return ZavFormat("%7.2f     ???", vorh);
    if (p->as_erf >= 9e99) {
        if (rot) *rot = 1;
        // 0xEC is infinity in code page 437; this font shows it as its code page 850 character.
        return ZavFormat("%7.2f  < \xEC", vorh);
    }
    if (RundeDezimal(p->as_erf, 6) <= 0.0) {
        if (zusatz) *zusatz = "(konstruktiv)";
        return ZavFormat("%7.2f", vorh);
    }
    const double erf = p->as_erf * 1e4;
    // Short (red) exactly when the printed areas show less than required.
    const GezeigterVergleich g = ZavGezeigterVergleich(vorh, ">=", erf, 2);
    if (rot && !g.gilt) *rot = 1;
    return ZavFormat("%7.2f  %c %7.2f", vorh, g.zeichen, erf);
}

int BewWahlKommentarBearbeiten(BEWWAHLPOS* p) {
    if (!p) return 0;
    Modul& m = modul();
    if (!m.kommentarGesetzt) {
        m.kx = NPIXEL_X / 2;
        m.ky = NPIXEL_Y / 2;
        m.kommentarGesetzt = true;
    }
    int r[4] = {m.kx - 223, m.ky - 55, m.kx + 222, m.ky + 55};
    Check_Prop_Sheet_Frames(r);
    const std::string titel = ZavFormat("Kommentar für: '%s'", p->name.c_str());
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 0, titel.c_str(), 10, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    std::string text = p->kommentar;
    Add_Text_to_PS(15, 35, &text, 50, 50);
    const int abbrechen = Add_Single_Button_to_PS(15, 75, 2, SYMBOLIC_BREAK_RASTER);
    Add_Single_Button_to_PS(400, 75, 3, SYMBOLIC_OK_RASTER);
    Move_Mouse_Cursor_to_Button_of_PS(abbrechen);
    int ergebnis = -1;
    while (ergebnis < 0) {
        const int code = Edit_Prop_Sheet();
        if (code == 2) ergebnis = 0;
        if (code == 3) {
            const std::size_t a = text.find_first_not_of(' ');
            p->kommentar = a == std::string::npos ? std::string() : text.substr(a, text.find_last_not_of(' ') - a + 1);
            ergebnis = 1;
        }
    }
    m.kx += dx;
    m.ky += dy;
    Undefine_Prop_Sheet();
    return ergebnis;
}

void BewWahlKommentarMerken(BEWWAHLPOS* position) { modul().kommentar = position; }

void ResetBewWahl() { modul() = Modul{}; }

namespace {

constexpr int BREITE_NAME = 300;
constexpr int BREITE_ANZAHL = 59;
constexpr int BREITE_ABSTAND = 75;
constexpr int BREITE_DM = 55;
constexpr int BREITE_SCHNITTE = 47;
constexpr int BREITE_FLAECHEN = 170;
constexpr int BREITE_KOMMENTAR = 100;
constexpr int BREITE_SCHALTER = 12;  // the automatic switch

int breiteWert(int flags) { return flags & BEWWAHL_NACH_ABSTAND ? BREITE_ABSTAND : BREITE_ANZAHL; }

}  // namespace

int BewWahlBreite(int flags) {
    int b = BREITE_NAME + breiteWert(flags) + BREITE_DM + BREITE_FLAECHEN + BREITE_KOMMENTAR;
    if (!(flags & BEWWAHL_OHNE_SCHNITTE)) b += BREITE_SCHNITTE;
    return b;
}

int BewWahlKopfzeile(int x, int y, int flags, int* state) {
    const bool nachAbstand = flags & BEWWAHL_NACH_ABSTAND;
    const int breite = BewWahlBreite(flags);
    const int farbe = VA_GetColor();
    VA_SetColor(BLACK_CI);
    VA_Line(x, y, x + breite, y);
    const int yt = y - 7;
    const int schrift = VA_GetFont();
    constexpr int kLuecke = 4;
    VA_Text(x, yt, "Lage der Bewehrung", state);
    const int xDm = x + BREITE_NAME + breiteWert(flags);
    // The title of the spacing column is wider than its column in the sheet font: then it takes
    // the small font.
    const char* wertTitel = nachAbstand ? "Abstand [cm]" : "Anzahl";
    if (x + BREITE_NAME + 5 + VA_TextWidth(wertTitel, schrift) - 3 > xDm + 10 - kLuecke) VA_SetFont(schrift | 2);
    VA_Text(x + BREITE_NAME + 5, yt, wertTitel, state);
    VA_SetFont(schrift);
    VA_Text(xDm + 10, yt, zavsymbol::kDurchmesser, state);
    int xFl = xDm + BREITE_DM;
    if (!(flags & BEWWAHL_OHNE_SCHNITTE)) {
        VA_TextSmall(xDm + BREITE_DM, y - 13, "Schnit-", state);
        VA_TextSmall(xDm + BREITE_DM, y - 5, "tigkeit", state);
        xFl += BREITE_SCHNITTE;
    }
    // The two area titles share the area column: the required one stands in its middle, or after
    // the provided one where that is wider.  Where both with their units do not fit before the
    // comment title, the units take the small font, and then the unit stands once, after the
    // required title.
    const char* symbol = nachAbstand ? "a" : "A";
    const char* einheit = nachAbstand ? "[cm²/m]" : "[cm²]";
    auto titelBreite = [&](const char* index) { return VA_TextWidth(symbol, 4096) + VA_TextWidth(index, 4098) + 5; };
    const int wVorh = titelBreite("s,vorh"), wErf = titelBreite("s,erf");
    const int xKommentar = xFl + BREITE_FLAECHEN;
    struct Wahl {
        int font;
        bool zweimal;
    };
    const Wahl wahlen[] = {{schrift, true}, {schrift | 2, true}, {schrift, false}, {schrift | 2, false}};
    Wahl w = wahlen[3];
    int xErf = 0;
    for (const Wahl& k : wahlen) {
        const int u = VA_TextWidth(einheit, k.font);
        xErf = std::max(xFl + BREITE_FLAECHEN / 2, xFl + wVorh + (k.zweimal ? u : 0) + kLuecke);
        if (xErf + wErf + u <= xKommentar - kLuecke) {
            w = k;
            break;
        }
    }
    const int uEinheit = VA_TextWidth(einheit, w.font);
    xErf = std::max(xFl + wVorh + (w.zweimal ? uEinheit : 0), std::min(xErf, xKommentar - kLuecke - wErf - uEinheit));
    auto einheitText = [&](int xe) {
        VA_SetFont(w.font);
        VA_Text(xe, yt, einheit, state);
        VA_SetFont(schrift);
    };
    VA_TextIndexBold(xFl, yt, symbol, "s,vorh", state);
    if (w.zweimal) einheitText(xFl + wVorh);
    VA_TextIndexBold(xErf, yt, symbol, "s,erf", state);
    einheitText(xErf + wErf);
    VA_Text(xKommentar, yt, "Kommentar", state);
    VA_SetColor(farbe);
    return breite;
}

namespace {

// Field states outlive the call: the value area keeps pointers to them.
int kEditierbar = 1;
int kNurLesen = -1;
int kInaktiv = 0;

constexpr char kDurchmesser[10][3] = {"6", "8", "10", "12", "14", "16", "20", "25", "28", "32"};
constexpr char kSchnitte[2][2] = {"1", "2"};

void schnitteGeaendert(intptr_t) { BewWahlSchnitteUebernehmen(); }

bool folgtReferenz(const BEWWAHLPOS* p) {
    const BEWWAHLPOS* r = modul().referenz;
    return r && r != p;
}

// The click target of the comment of a position of the ring.
int* kommentarZiel(const BEWWAHLPOS* p) {
    Modul& m = modul();
    for (std::size_t i = 0; i < m.ring.size(); ++i)
        if (m.ring[i] == p) return &m.klick[i];
    return nullptr;
}

// A comment clicked since the last drawing awaits editing.
void klickUebernehmen() {
    Modul& m = modul();
    for (std::size_t i = 0; i < m.ring.size(); ++i)
        if (m.klick[i]) {
            m.klick[i] = 0;
            if (m.ring[i]) BewWahlKommentarMerken(m.ring[i]);
        }
}

}  // namespace

int VA_BEWWAHLPOS(int x, int y, BEWWAHLPOS* p, int flags, int* state) {
    if (!p) return 0;
    klickUebernehmen();
    // While the sheet is open its count field edits a copy of the count and its spacing field
    // shows the spacing in cm: the row is computed from what the fields hold, in the units of the
    // record, and the fields then show what the row computed, so that field, provided area and
    // stored record name one reinforcement.
    VA_TakeIntField(&p->anzahl);
    const double abstandFaktor = VA_ScaleFactor(&p->abstand);
    p->abstand /= abstandFaktor;
    BewWahlZeileBerechnen(p, flags);
    p->abstand *= abstandFaktor;
    VA_SetIntField(&p->anzahl, p->anzahl);
    const bool aktiv = !state || *state != 0;
    int* zeile = aktiv ? &kEditierbar : &kInaktiv;
    int* lesen = aktiv ? &kNurLesen : &kInaktiv;
    const bool nachAbstand = flags & BEWWAHL_NACH_ABSTAND;
    const int area = VA_GetArea();
    const int farbe = VA_GetColor();

    if (p->zeige_name) VA_Text(x, y, p->name.c_str(), lesen);
    int xs = p->zeige_name ? x + BREITE_NAME : x;

    VA_CheckPicture(area, xs, y, &p->automatik, "switch_on.bmp", "switch_off.bmp", "switch_on_inaktive.bmp",
                    "switch_off_inaktive.bmp", zeile);
    VA_HoverText(
        nachAbstand ? "Automatik für Stabstand\nein-/ausschalten" : "Automatik für Stabanzahl\nein-/ausschalten", 0, 0);
    // The count or spacing field stands 13 pixels right of the 12-pixel switch, inside its column.
    int* wert = p->automatik ? lesen : zeile;
    const int xWert = xs + BREITE_SCHALTER + 13;
    if (nachAbstand)
        VA_FloatField(xWert, y, &p->abstand, 100.0, 5, 1, wert);
    else
        VA_IntField(xWert, y, &p->anzahl, 3, wert);
    xs += breiteWert(flags);

    const bool folgt = (flags & BEWWAHL_REFERENZ) && folgtReferenz(p);
    VA_StrLst(xs, y, kDurchmesser[0], nullptr, 3, 10, &p->dm_index, folgt ? lesen : zeile);
    xs += BREITE_DM;
    if (!(flags & BEWWAHL_OHNE_SCHNITTE)) {
        if (p->zeige_schnitte && !nachAbstand) {
            VA_StrLst(xs, y, kSchnitte[0], nullptr, 2, 2, &p->schnitte_wahl, folgt || p->schnitte < 0 ? lesen : zeile);
            SVA_SetCallback(area, schnitteGeaendert);
        }
        xs += BREITE_SCHNITTE;
    }

    int rot = 0;
    std::string zusatz;
    const std::string flaeche = BewWahlFlaechenText(p, &rot, &zusatz);
    VA_SetColor(rot ? RED_CI : farbe);
    int w = VA_Text(xs, y, flaeche.c_str(), zeile);
    VA_SetColor(farbe);
    if (!zusatz.empty()) {
        const int schrift = VA_GetFont();
        VA_SetFont(0);
        VA_Text(xs + w + 5, y, zusatz.c_str(), zeile);
        VA_SetFont(schrift);
    }
    xs += p->zeige_flaechen ? BREITE_FLAECHEN : w + 10;

    int ende = xs;
    if (p->zeige_kommentar) {
        const bool leer = p->kommentar.empty();
        VA_SetColor(leer ? Nearest_Color_Index(150, 150, 150) : BLUE_CI);
        // "Kein Kommentar" keeps to its column, which ends at the table's right edge: where the
        // sheet font draws it wider, it takes the small font.
        const int schrift = VA_GetFont();
        if (leer && VA_TextWidth("Kein Kommentar", schrift) > BREITE_KOMMENTAR) VA_SetFont(schrift | 2);
        w = VA_TextLink(xs, y, leer ? "Kein Kommentar" : p->kommentar.c_str(), 1, kommentarZiel(p), zeile);
        VA_SetFont(schrift);
        VA_SetColor(farbe);
        ende = xs + w;
    }
    return ende - x;
}

TALP_MODULE_RESET(Material, "material/bewwahl", ResetBewWahl)
