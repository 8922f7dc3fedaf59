// The column page: grade and cross-section of the column (a standard profile, a typified welded
// section or an imported one), orientation, position on the plate, the welds' share of the normal
// force and the weld limits; with the designation check and the start of the profile manager.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "base/ingo.h"
#include "dialog/ienvstart.h"
#include "dialog/ilistwahl.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"
#include "steel/profil.h"
#include "steel/stahlguete.h"
#include "stuetzenfuss/fussblatt.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/seitenhilfen.h"
#include "stuetzenfuss/stahlprofil.h"

namespace {

// The column's eccentricity on a base plate of at most 3000 mm a side, in mm.
constexpr double kAusmitteMax = 1500.0;

constexpr int kErsteGuete = 5;
constexpr int kGueteBreite = 25;
constexpr int kNameBreite = 16;

struct Zustand {
    StuetzenSeite w;
    std::string gueten;  // kStahlGueteListe entries of kGueteBreite characters
    int aktiv = 1;
    int nurLesen = -1;
    int grau = 0;
    int typArt = 0;  // kind shown by the typified-dimensions sheet
};
Zustand& Z() {
    static Zustand z;
    return z;
}

std::string gross(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string bisBlank(const std::string& s) { return s.substr(0, s.find(' ')); }

std::string ohneEndBlanks(std::string s) {
    Text_Abschneiden(&s);
    return s;
}

std::string gepolstert(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

bool gefunden(const std::string& name) {
    std::string n = name;
    float werte[PROFIL_Werte] = {};
    char typ[8] = {};
    return Lies_PROFIL_Werte(n, werte, typ) > 0;
}

void gueteListeBauen() {
    Zustand& z = Z();
    if (!z.gueten.empty()) return;
    for (int i = 0; i < kStahlGueteListe; ++i) {
        std::string e(StahlGueteListeName(i));
        e.resize(kGueteBreite - 1, '\0');
        e.push_back('\0');
        z.gueten += e;
    }
}

// Kind selection from the record and back.
int artAuswahl(const STAHLPROFIL& p) {
    if (p.Normprofil) return 0;
    switch (p.Art) {
    case STAHLPROFIL_MSH:
        return 2;
    case STAHLPROFIL_ROHR:
        return 3;
    case STAHLPROFIL_QIMPORT:
        return 4;
    default:
        return 1;
    }
}
int artAusAuswahl(int auswahl) { return auswahl == 2 ? STAHLPROFIL_MSH : auswahl == 3 ? STAHLPROFIL_ROHR : 0; }

void ausRecord() {
    Zustand& z = Z();
    const STAHLPROFIL& p = StahlFussPlatte().Profil;
    z.w.art = z.w.artVorher = artAuswahl(p);
    z.w.name = gepolstert(Stuetzenprofil_Name(), kNameBreite);
}

void nachricht(const char* titel, std::initializer_list<std::string> zeilen) { seite::Hinweispuffer(titel, zeilen); }

void typquerschnittSeite(int area, int table) { Typquerschnitt_Seite(area, table); }

}  // namespace

StuetzenSeite& StuetzenSeiteWerte() { return Z().w; }

int StahlGueteListeCode(int index) { return kErsteGuete + std::clamp(index, 0, kStahlGueteListe - 1); }
const char* StahlGueteListeName(int index) { return Get_StahlGuete_Name(StahlGueteListeCode(index)); }
int StahlGueteListeIndex(int code, int vorher) {
    return code >= kErsteGuete && code < kErsteGuete + kStahlGueteListe ? code - kErsteGuete : vorher;
}

const char* Stuetzenprofil_Name() { return Get_STAHLPROFIL_Name(&StahlFussPlatte().Profil); }

char Text_Abschneiden(std::string* text) {
    if (!text || text->empty()) return '\0';
    while (text->size() > 2 && text->back() == ' ') text->pop_back();
    return text->back();
}

int Profilname_Pruefen(std::string* bezeichnung, const char* buchstaben) {
    if (!bezeichnung) return 0;
    std::string name = gross(*bezeichnung);
    const std::string erlaubt = gross(buchstaben ? buchstaben : "");
    if (!gefunden(name)) {
        const std::string wort = bisBlank(name);
        std::string umgestellt = wort;
        if (wort.size() >= 4) umgestellt = wort.substr(0, 2) + wort.substr(3) + wort[2];
        if (umgestellt != wort && gefunden(umgestellt)) {
            name = umgestellt;
        } else {
            nachricht("Eingabefehler", {"Ein normiertes Profil mit der Bezeichnung",
                                        "'" + ohneEndBlanks(name) + "' ist nicht bekannt."});
            return 0;
        }
    }
    if (!erlaubt.empty() && (name.empty() || erlaubt.find(name[0]) == std::string::npos)) {
        std::string liste;
        for (size_t i = 0; i + 1 < erlaubt.size(); ++i) liste += std::string(1, erlaubt[i]) + ",";
        liste += " und " + std::string(1, erlaubt.back());
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "Der Profiltyp '%c' ist nicht zugelassen!", name.empty() ? ' ' : name[0]);
        nachricht("Hinweis", {zeile, " ", "Zulässige Typen sind: " + liste});
        return 0;
    }
    *bezeichnung = name.substr(0, STAHLPROFIL_NAME_MAX);
    return 1;
}

int Profilmanager_Aufrufen(std::string* bezeichnung) {
    Save_Server_State();
    Init_Message();
    Fill_Message(" ");
    Fill_Message("      Der Profilmanager");
    Fill_Message("      wird geladen     ");
    Fill_Message(" ");
    Set_Message_Symbol(4);
    Show_Message();
    Exit_Number_Storage(0);
    std::fflush(nullptr);

    // The environment's starter runs the manager in transfer mode, waits for it and takes its
    // answer (one word) from TEMP/PROFIL; an answer left by an earlier start does not count.
    const char* antwort = Env_Start_SHAPEDB(1);
    const std::string wort = antwort ? antwort : "";
    Restore_Server_State();
    Reset_Screen_Care_Intervall();
    if (!Env_SHAPEDB_Gestartet()) {
        Quit_Message();
        PrintMessage("Der Profilmanager konnte nicht gestartet werden.");
        return 1;
    }
    Quit_Message();
    if (!antwort) return 1;
    if (bezeichnung) *bezeichnung = gepolstert(wort.substr(0, kNameBreite), kNameBreite);
    return 0;
}

void Stuetze_Init(int) {
    Zustand& z = Z();
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    gueteListeBauen();
    z.w.stuetze = StahlGueteListeIndex(f.StuetzenGuete, z.w.stuetze);
    z.w.platte = StahlGueteListeIndex(f.PlattenGuete, z.w.platte);
    z.w.duebel = StahlGueteListeIndex(f.DuebelGuete, z.w.duebel);
    ausRecord();
    z.w.mittig = std::fabs(f.Profil.dx) > 0.01 || std::fabs(f.Profil.dy) > 0.01 ? 0 : 1;
}

void Stuetze_Seite(int area, int) {
    Zustand& z = Z();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    STAHLPROFIL& p = f.Profil;
    gueteListeBauen();
    if (z.w.name.empty()) ausRecord();
    // 1. A pressed button.
    if (z.w.knopf) {
        const int knopf = z.w.knopf;
        z.w.knopf = 0;
        if (knopf == 1 && z.w.art == 0) {
            std::string n = z.w.name;
            Profilmanager_Aufrufen(&n);
            p.Bezeichnung = ohneEndBlanks(n).substr(0, STAHLPROFIL_NAME_MAX);
        } else if (knopf == 2 && z.w.art >= 1 && z.w.art <= 3) {
            Typquerschnitt_Init();
        } else if (knopf == 3 && z.w.art == 4) {
            Edit_STAHLPROFIL_QImport(&p);
        }
        VA_SetArea(area);
        Update_STAHLPROFIL(&p);
        ausRecord();
    }
    // 2. A changed kind.
    const int e = z.w.art, vorher = z.w.artVorher;
    if (e == 0) {
        p.Normprofil = 1;
        std::string n = vorher != 0 ? p.Bezeichnung : z.w.name;
        if (Profilname_Pruefen(&n, nullptr)) p.Bezeichnung = ohneEndBlanks(n).substr(0, STAHLPROFIL_NAME_MAX);
    } else if (e == 4 && vorher != 4) {
        Init_Message();
        Fill_Message("Soll der aktuell eingestellte Querschnitt");
        Fill_Message("nach 7Q-MIRL konvertiert werden ?");
        if (Answer_is_Yes()) {
            ++z.w.konvertierung;
            Export_STAHLPROFIL_QImport(&p, nullptr, z.w.konvertierung);
        }
        const int altArt = p.Art;
        p.Normprofil = 0;
        p.Art = STAHLPROFIL_QIMPORT;
        if (p.qimport == nullptr) Edit_STAHLPROFIL_QImport(&p);
        if (p.qimport == nullptr) {
            p.Normprofil = vorher == 0 ? 1 : 0;
            p.Art = altArt;
        }
        VA_SetArea(area);
    } else if (e >= 1 && e <= 3 && e != vorher) {
        p.Normprofil = 0;
        p.Art = artAusAuswahl(e);
    }
    // 3. The section again.
    Update_STAHLPROFIL(&p);
    ausRecord();

    // 4. The page.
    const int x = 390;
    int y = seite::Ueberschrift(area, x, "Querschnitt der Stütze", 25);
    VA_Text(x, y, "Stahlgüte", &z.aktiv);
    VA_StrLst(x + 75, y, z.gueten.c_str(), nullptr, kGueteBreite, kStahlGueteListe, &z.w.stuetze, &z.aktiv);
    y += 30;
    const int querschnittBreite = VA_Text(x, y, "Querschnitt", &z.aktiv);
    const int arten = IstQuerschnittsprogrammVorhanden() ? 5 : 4;
    SVA_AddTextList(area, x, y + 6, "stahl/profiltypen.bmp", 40, 36, arten, 0, &z.w.art, &z.aktiv);
    const int xn = 465;
    // The kind's small label stands after "Querschnitt" on its line, a gap after it where the font
    // is wider than the fixed place allows.
    const int xArt = std::max(xn, x + querschnittBreite + 8);
    VA_SetColor(Nearest_Color_Index(113, 109, 167));
    if (z.w.art == 0) {
        VA_TextSmall(xArt, y - 2, "(normiert)", &z.aktiv);
        VA_SetColor(BLACK_CI);
        VA_EditTextFixed(xn, y + 16, &z.w.name, kNameBreite, &z.aktiv);
        SVA_AddButton(area, xn, y + 24, 144, 22, "stahl/profil_edit.bmp", 0, -1, 1, "Profilmanager aufrufen", 1,
                      &z.w.knopf, &z.aktiv);
    } else if (z.w.art <= 3) {
        VA_TextSmall(xArt, y - 2, "(Typisiert)", &z.aktiv);
        VA_SetColor(BLACK_CI);
        VA_Text(xn, y + 16, Stuetzenprofil_Name(), &z.aktiv);
        SVA_AddButton(area, xn, y + 24, 144, 22, "stahl/profil_edit.bmp", 0, -1, 1, "Abmessungen editieren", 2,
                      &z.w.knopf, &z.aktiv);
    } else {
        VA_TextSmall(xArt, y - 2, "(7Q-Mirl-Import)", &z.aktiv);
        VA_SetColor(BLACK_CI);
        VA_EditTextFixed(xn, y + 16, &z.w.name, kNameBreite, &z.nurLesen);
        SVA_AddButton(area, xn, y + 24, 144, 22, "stahl/profil_edit.bmp", 0, -1, 1, "7Q-Mirl aufrufen", 3, &z.w.knopf,
                      &z.aktiv);
    }
    VA_SetColor(BLACK_CI);
    y += 64;
    int xx = x + VA_Text(x, y, "Orientierung", &z.aktiv) + 8;
    xx += VA_FloatFieldChecked(std::max(xx, x + 110), y, &p.Winkel, 1.0, 5, 1, -360.0, 360.0,
                               "Die Orientierung der Stütze", &z.aktiv, "°") +
          4;
    VA_Text(std::max(xx, x + 110 + 50), y, "°", &z.aktiv);
    y += 26;
    VA_Text(x, y, "Position", &z.aktiv);
    VA_RadioButton(x + 10, y += 20, "mittig", 1, &z.w.mittig, &z.aktiv);
    VA_RadioButton(x + 10, y += 20, "exzentrisch", 0, &z.w.mittig, &z.aktiv);
    if (!z.w.mittig) {
        int xd = 500;
        xd += VA_TextIndex(xd, y - 20, "d", "x", &z.aktiv) + 4;
        xd += VA_FloatFieldChecked(xd, y - 20, &p.dx, 1.0, 5, 0, -kAusmitteMax, kAusmitteMax,
                                   "Die Ausmitte dx der Stütze", &z.aktiv, "mm") +
              4;
        VA_Text(xd, y - 20, "mm", &z.aktiv);
        xd = 500;
        xd += VA_TextIndex(xd, y, "d", "y", &z.aktiv) + 4;
        xd += VA_FloatFieldChecked(xd, y, &p.dy, 1.0, 5, 0, -kAusmitteMax, kAusmitteMax, "Die Ausmitte dy der Stütze",
                                   &z.aktiv, "mm") +
              4;
        VA_Text(xd, y, "mm", &z.aktiv);
    }
    y += 30;
    VA_Text(x, y, "Normalkraftübertragung Stütze/Fußplatte", &z.aktiv);
    VA_SetColor(Nearest_Color_Index(113, 109, 167));
    VA_TextSmall(x, y += 15, "( Anteil der über die Schweißnaht übertragen wird )", &z.aktiv);
    VA_SetColor(BLACK_CI);
    y += 22;
    xx = x + 10;
    xx += VA_TextIndex(xx, y, "N", "Naht", &z.aktiv) + 3;
    xx += VA_Text(xx, y, "/", &z.aktiv) + 3;
    xx += VA_TextIndex(xx, y, "N", "Ges.", &z.aktiv) + 3;
    xx += VA_Text(xx, y, "=", &z.aktiv) + 4;
    xx += VA_FloatFieldChecked(xx, y, &f.NahtAnteilN, 100.0, 3, 0, 0.0, 100.0, "Der Normalkraftanteil der Schweißnaht",
                               &z.aktiv, "%") +
          4;
    VA_Text(xx, y, "%", &z.aktiv);
    y += 30;
    VA_Text(x, y, "Grenzwerte für Kehlnahtdicken", &z.aktiv);
    VA_CheckBox(x + 10, y += 20, "Empfehlungen entspr. EL (519) beachten", &f.NahtEmpfehlung, &z.aktiv);
    Stuetzenfuss_DraufsichtEinfuegen(area, kDraufsichtStuetze);
    SVA_Refresh(area);
    seite::Beobachten(area, kDraufsichtStuetze);
}

int Stuetze_Pruefen(int) {
    Zustand& z = Z();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.StuetzenGuete = StahlGueteListeCode(z.w.stuetze);
    f.PlattenGuete = StahlGueteListeCode(z.w.platte);
    f.DuebelGuete = StahlGueteListeCode(z.w.duebel);
    if (z.w.mittig) {
        f.Profil.dx = 0.0;
        f.Profil.dy = 0.0;
    }
    if (Stuetzenfuss_StuetzeAusserhalb()) {
        PrintMessage("Das Stützenprofil ist teilweise außerhalb der Fußplatte!");
        return 1;
    }
    return 0;
}

// ---- typified dimensions ----------------------------------------------------------------------

int Typquerschnitt_Init() {
    Zustand& z = Z();
    z.typArt = StahlFussPlatte().Profil.Art;
    VA_SheetDescriptor d;
    VA_InitSheetDescriptor(&d);
    d.title = "Querschnittswerte";
    d.helpKey = "Typquerschnitte";
    d.width = 350;
    d.height = 278;
    VA_RegisterPage p;
    VA_InitRegisterPage(&p);
    p.caption2 = "Querschnittswerte";
    p.fill = typquerschnittSeite;
    p.check = Typquerschnitt_Pruefen;
    VA_EditPropertySheetRegister2(&d, 1, &p);
    return 0;
}

void Typquerschnitt_Seite(int area, int) {
    Zustand& z = Z();
    STAHLPROFIL& p = StahlFussPlatte().Profil;
    const char* bild = z.typArt == STAHLPROFIL_MSH    ? "stahl/Typisiert_MSH_PROFIL.bmp"
                       : z.typArt == STAHLPROFIL_ROHR ? "stahl/Typisiert_R_PROFIL.bmp"
                                                      : "stahl/Typisiert_I_PROFIL.bmp";
    SVA_AddPicture(area, bild, 0, 5, 350, 288, -1);
    struct Feld {
        int k, x, y;
    };
    const Feld i[] = {{0, 63, 134}, {1, 151, 49}, {5, 246, 163}, {6, 199, 217}};
    // The hollow section's picture marks "t" at a wall of height h and "s" at a wall of width b: the
    // walls the section keeps as the web thickness s and the flange thickness t (the walls of
    // height h are its webs).  So each field edits the thickness of the wall its arrow marks.
    const Feld m[] = {{0, 14, 164}, {1, 168, 54}, {6, 51, 86}, {5, 162, 80}};
    const Feld r[] = {{0, 30, 172}, {5, 224, 72}};
    const Feld* felder = z.typArt == STAHLPROFIL_MSH ? m : z.typArt == STAHLPROFIL_ROHR ? r : i;
    const int n = z.typArt == STAHLPROFIL_ROHR ? 2 : 4;
    for (int k = 0; k < n; ++k) {
        const Feld& fe = felder[k];
        const bool abmessung = fe.k <= 1;
        VA_FloatFieldChecked(fe.x, fe.y, &p.Mass[fe.k], 10.0, 6, 1, abmessung ? 10.0 : 4.3, abmessung ? 3000.0 : 200.0,
                             abmessung ? "Die Querschnittsabmessungen" : "Die Blechdicken des Querschnitts", &z.aktiv,
                             "mm");
    }
}

int Typquerschnitt_Pruefen(int) {
    STAHLPROFIL& p = StahlFussPlatte().Profil;
    p.Mass[0] = std::max(p.Mass[0], 1.0);
    p.Mass[1] = std::max(p.Mass[1], 1.0);
    p.Mass[5] = std::max(p.Mass[5], 0.1);
    p.Mass[6] = std::max(p.Mass[6], 0.1);
    return 0;
}

void ResetStuetzenSeite() { Z() = Zustand{}; }

TALP_MODULE_RESET(Stuetzenfuss, "stuetzenfuss/stuetzenseite", ResetStuetzenSeite)
