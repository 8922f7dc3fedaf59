// The sheet "Lastübernahme": the components of the project folder with transfer files, the
// choice of one and the reading of its loads.
#include "foundation/blaetter/lastuebernahmeblatt.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "lastmodell/loadcase.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

constexpr std::size_t kZeilenLaenge = 199;  // lines of 200 characters

// Held between openings of the sheet, so an earlier choice is still there next time. Drawing
// passes the addresses of its members to the controls, so the object has to outlive the page.
struct Zustand {
    int auswahl = -1;
    int direkt = 0;
    std::vector<LASTUEB_KOPF> kandidaten;
    // Row texts parallel to kandidaten: index i in one is index i in the other, and auswahl
    // indexes both, with -1 for no choice.
    std::vector<std::string> zeilen;
    int aktiv = 1;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

const char* const kWochentag[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

// Takes the parent of the component path, so "proj/a" gives "proj". An empty or null path, or a
// bare name without a folder, gives the current directory ".".
std::string projektordner() {
    const char* pfad = GetComponentPath();
    if (!pfad || !*pfad) return ".";
    const std::filesystem::path p(pfad);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

// Rebuilds the row texts from the candidates and pulls a kept selection into range, since the
// folder may now hold fewer of them: with n = 3, an old choice of 5 becomes 2, and -1 becomes 0.
void _SetValues(int) {
    Zustand& z = Z();
    const int n = static_cast<int>(z.kandidaten.size());
    z.zeilen.clear();
    if (n == 0) {
        z.auswahl = -1;
        return;
    }
    if (z.auswahl < 0) z.auswahl = 0;
    if (z.auswahl > n - 1) z.auswahl = n - 1;
    for (const LASTUEB_KOPF& k : z.kandidaten) z.zeilen.push_back(LastuebernahmeZeile(k));
}

void seiteFuellen(int area, int) {
    Zustand& z = Z();
    VA_SetArea(area);
    SVA_Clear(area);
    SVA_AddRect(area, 0, 0, 2000, 2000, Nearest_Color_Index(200, 255, 255));
    const int grau = Nearest_Color_Index(100, 100, 100);
    VA_SetFont(4096 | 0x10000);
    VA_SetColor(grau);
    VA_Text(17, 20, "Bemessungslasten Fundamentplatte (Stahlbeton)", &z.aktiv);
    VA_SetFont(4096);
    VA_SetColor(BLACK_CI);
    VA_RadioButton(40, 42, "Aus Extremierung der Lastfallergebnissen bilden", 0, &z.direkt, &z.aktiv);
    VA_RadioButton(40, 62, "Wenn vorhanden, aus Lastkollektivergebnissen direkt übernehmen", 1, &z.direkt, &z.aktiv);
    VA_SetFont(4096 | 0x10000);
    VA_SetColor(grau);
    VA_Text(17, 95, "Verfügbare Ergebnisse zur Lastübernahme im aktuellen Projektordner", &z.aktiv);
    VA_SetFont(4096);
    VA_SetColor(BLACK_CI);
    VA_Text(40, 120, "Problemkl.         Name des Bauteils                Einw.   Lastf.    Datum/Uhrzeit", &z.aktiv);
    SVA_AddLine(area, 17, 126, 590, 126, BLACK_CI);
    VA_SetFont(4098);  // the fixed-pitch lines of the candidates
    for (std::size_t i = 0; i < z.zeilen.size(); ++i) {
        // Rows are 18 apart, the same step by which the sheet's height grows per candidate. Row 2
        // has y = 177 and its highlight runs from 163 to 181, drawn before the button so that the
        // text lies on top.
        const int y = 141 + 18 * static_cast<int>(i);
        if (static_cast<int>(i) == z.auswahl)
            SVA_AddRect(area, 14, y - 14, 590, y + 4, Nearest_Color_Index(0, 235, 235));
        VA_RadioButton(40, y, z.zeilen[i].c_str(), static_cast<int>(i), &z.auswahl, &z.aktiv);
    }
    VA_SetFont(4096);
    SVA_Refresh(area);
    EingabeBeobachten(area, 0);
}

int seitePruefen(int) { return 0; }

}  // namespace

// Pads and cuts each column to a fixed width, so that the rows line up in the fixed-pitch font;
// the time is shown in local time.
std::string LastuebernahmeZeile(const LASTUEB_KOPF& k) {
    const std::time_t t = static_cast<std::time_t>(k.Zeit);
    std::tm lt{};
    localtime_r(&t, &lt);
    const int wt = lt.tm_wday >= 0 && lt.tm_wday < 7 ? lt.tm_wday : 0;
    char datum[32], zeit[32];
    std::snprintf(datum, sizeof datum, "%2.2d.%2.2d.%4.4d", lt.tm_mday, lt.tm_mon + 1, lt.tm_year + 1900);
    std::snprintf(zeit, sizeof zeit, "%2.2d:%2.2d:%2.2d", lt.tm_hour, lt.tm_min, lt.tm_sec);
    char zeile[kZeilenLaenge + 1];
    // The precision cuts as well as pads: a longer component name ends after 20 bytes, and
    // "Montag" becomes "Mo".
    std::snprintf(zeile, sizeof zeile, "%-10.10s  %-20.20s  %3d  %3d   %-2.2s. %s %s",
                  k.Programm == 0 ? "7Q-KORV" : "???", k.Bauteil.c_str(), k.AnzahlEinwirkungen, k.AnzahlLastfaelle,
                  kWochentag[wt], datum, zeit);
    return zeile;
}

int& LastuebernahmeAuswahl() { return Z().auswahl; }

// Returns 0 when the sheet is left without confirmation or the file can't be read; the caller's
// values then stay as they were. Each output pointer may be null.
int EditLastuebernahmePropertySheet(EinwirkungsGruppe** gruppe, LASTUEB_DATEN* daten, LASTUEB_WERTE* werte,
                                    int* direkt) {
    Zustand& z = Z();
    LastUeb_SucheKomponenten(projektordner(), &z.kandidaten);
    const int n = static_cast<int>(z.kandidaten.size());
    // The option is edited on a copy and written back only on success.
    z.direkt = direkt ? *direkt : 0;

    VA_RegisterPage seite;
    VA_InitRegisterPage(&seite);
    seite.vSlider = 1;
    seite.init = _SetValues;
    seite.fill = seiteFuellen;
    seite.check = seitePruefen;
    const int ergebnis =
        VA_EditPropertySheetRegister(150 + 18 * n, 615, "Lastübernahme", 1, &seite, nullptr, "ps_lastimport");
    if (!ergebnis) return 0;
    if (z.auswahl < 0 || z.auswahl >= n) {
        // Nothing to read, but the design-load option was confirmed on the sheet: it is taken, as
        // it is with a read transfer (with no candidate the option is all the sheet edits).
        if (direkt) *direkt = z.direkt;
        return ergebnis;
    }
    const LASTUEB_KOPF& kopf = z.kandidaten[static_cast<std::size_t>(z.auswahl)];
    LASTUEB_KOPF gelesen;
    EinwirkungsGruppe* neu = nullptr;
    LASTUEB_DATEN d;
    LASTUEB_WERTE w;
    // Reads into locals first, so a failed read can't leave the caller with half-replaced loads; a
    // group already created by then is destroyed here.
    if (LastUeb_LiesDatei(kopf.Basis, &gelesen, &neu, &d, &w, nullptr) != 0) {
        if (neu) Destroy_EinwirkungsGruppe(neu);
        MsgFehlerM(0, "Lastübernahmedatei von '%s' konnte nicht gelesen werden", kopf.Bauteil.c_str());
        return 0;
    }
    // Ownership of the new group passes to the caller, whose previous group is destroyed first.
    // Pointers into the old group are invalid afterwards.
    if (neu && gruppe) {
        if (*gruppe) Destroy_EinwirkungsGruppe(*gruppe);
        *gruppe = neu;
    } else if (neu) {
        // The caller wants no group, so the one just read has no owner and is released here.
        Destroy_EinwirkungsGruppe(neu);
    }
    if (daten) *daten = std::move(d);
    if (werte) *werte = w;
    if (direkt) *direkt = z.direkt;
    return ergebnis;
}

void ResetLastuebernahmeSheet() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationBlaetter, "foundation/blaetter/lastuebernahmeblatt", ResetLastuebernahmeSheet)
