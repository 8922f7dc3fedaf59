#include "material/bewwahl.h"

#include <array>
#include <cstdlib>

#include "base/ingo.h"
#include "platform/brovwin.h"
#include "material/core/staebe.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"

namespace {

struct Modul {
    BEWWAHLPOS* referenz = nullptr;
    BEWWAHLPOS* kommentar = nullptr;  // comment awaiting editing
    bool kommentarGesetzt = false;
    int kx = 0, ky = 0;               // centre of the comment sheet
    std::array<BEWWAHLPOS*, BEWWAHL_RING> ring{};
    int naechster = 0;  // the oldest entry, overwritten next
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
    m.naechster = (m.naechster + 1) % BEWWAHL_RING;
    const int s = std::abs(p->schnitte);
    p->schnitte_wahl = s <= 4 ? s - 1 : 4;
    if (p->schnitte_wahl < 0) p->schnitte_wahl = 0;
}

bool erfGueltig(double a) { return a > 0.0 && a < 9e99; }

}  // namespace

void BewWahlSetReferenz(BEWWAHLPOS* position) { modul().referenz = position; }

void BewWahlSchnitteUebernehmen() {
    for (BEWWAHLPOS* p : modul().ring)
        if (p) p->schnitte = (p->schnitte >= 0 ? 1 : -1) * (p->schnitte_wahl + 1);
}

void BewWahlZeileBerechnen(BEWWAHLPOS* p, int flags) {
    if (!p) return;
    eintragen(p);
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
            p->abstand = erfGueltig(p->as_erf) ? StababstandAusAs(p->as_erf, d) : 0.0;
        } else {
            p->anzahl = erfGueltig(p->as_erf) ? AnzahlStaebeSchnitte(p->as_erf, d, s) : 0;
            if ((flags & BEWWAHL_GERADE) && p->anzahl % 2 != 0) ++p->anzahl;
        }
    }
    // A cleared or negative requirement computes no bars.
    const double A = erfGueltig(p->as_erf) ? p->as_erf : 0.0;
    if (nachAbstand) {
        p->modus = 1;
        p->anzahl = -1;
        if (p->abstand < 0.0) p->abstand = StababstandAusAs(A / s, d);
        p->as_vorh = s * AsProLaenge(p->abstand, d);
    } else {
        p->modus = 0;
        if (p->anzahl < 0) p->anzahl = AnzahlStaebe(A / s, d);
        p->as_vorh = s * AsStaebe(p->anzahl, d);
    }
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
        return ZavFormat("%7.2f  < \xEC", vorh);
    }
    if (RundeDezimal(p->as_erf, 6) <= 0.0) {
        if (zusatz) *zusatz = "(konstruktiv)";
        return ZavFormat("%7.2f", vorh);
    }
    const double erf = p->as_erf * 1e4;
    const char c = ZavVergleichZeichen(vorh, erf, 2);
    if (rot && c == '<') *rot = 1;
    return ZavFormat("%7.2f  %c %7.2f", vorh, c, erf);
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
