// Parts of the program's start that need no project data: the command line and the mode, the
// colours and menu settings, the folders, the position file, the close handler, the exit callback
// and the removal of the plate solver's work files.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/ibauteil.h"
#include "dialog/imsgfort.h"
#include "foundation/talpshell.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "report/ioliwrt.h"
#include "platform/modulereset.h"

namespace {
TalpShell& state() {
    static TalpShell p;
    return p;
}

// The characters of the application number that choose the mode.
constexpr int kAnwendungFundament = '9';
constexpr int kAnwendungStuetzenfuss = ';';
constexpr int kAnwendungAufgerufen = '!';

void dropLineEnd(std::string* s) {
    while (!s->empty() && (s->back() == '\n' || s->back() == '\r')) s->pop_back();
}

// An integer of the environment ("%d"); the default when the key is missing or unreadable.
int envInt(const char* key, int fallback) {
    const char* v = GSUGetEnv(key);
    int n = 0;
    if (v && std::sscanf(v, "%d", &n) == 1) return n;
    return fallback;
}

bool envSet(const char* v) { return v && *v; }
}  // namespace

TalpShell& Shell() { return state(); }

namespace {
void fatalSignal(int) {
    static const char text[] = "talp: schwerer Fehler (Signal), Programmabbruch\n";
    const ssize_t n = ::write(2, text, sizeof text - 1);
    (void)n;
    ::_exit(3);
}
}  // namespace

void InstallFatalSignalHandler() {
    for (int s : {SIGSEGV, SIGBUS, SIGILL}) std::signal(s, fatalSignal);
}
void ResetTalpShell() { state() = TalpShell{}; }

int AufrufAuswerten(int argc, const char* const* argv, int applicationNumber, TalpShell* out, std::string* refusal) {
    auto refuse = [&](const std::string& text) {
        if (refusal) *refusal = text;
        return 1;
    };
    if (argc < 2) {
        char line[400];
        std::snprintf(line, sizeof line, "usage: %s Bauteilkennung\n", argc > 0 && argv[0] ? argv[0] : "talp");
        return refuse(line);
    }
    // A longer path would be cut and name the files of another component.
    if (std::strlen(argv[1]) > static_cast<std::size_t>(kMaxBauteilPfad))
        return refuse("Bauteilkennung zu lang (höchstens 260 Zeichen)\n");
    TalpShell p;
    if (applicationNumber == kAnwendungStuetzenfuss) {
        p.modus = kModusStuetzenfuss;
        int n = 0;
        if (argc < 4 || !argv[3] || std::sscanf(argv[3], "%d", &n) != 1) return refuse("ProzessNr nicht lesbar\n");
        p.prozessNr = n;
    } else if (applicationNumber == kAnwendungAufgerufen) {
        p.modus = kModusAufgerufen;
        if (argc < 4) return refuse("Fehler beim Aufruf durch 7Q-Korv: zu wenig Parameter !!\n");
        p.aufrufer = std::string(argv[2] ? argv[2] : "").substr(0, 30);
        const std::string third = argv[3] ? argv[3] : "";
        p.untermodus = third == "INPUT" ? kUntermodusInput : third == "CALC" ? kUntermodusCalc : kUntermodusKeiner;
    } else {
        (void)kAnwendungFundament;  // '9' and every other value
        p.modus = kModusFundament;
    }
    p.modusTeil = ComponentModePart(p.modus, p.prozessNr);
    p.inpName = p.modusTeil + ".INP";
    p.zavName = p.modusTeil + ".ZAV";
    p.errName = p.modusTeil + ".ERR";
    p.txtName = p.modusTeil + ".TXT";
    if (out) *out = p;
    return 0;
}

const char* SicherungsHistorie() {
    switch (state().modus) {
    case kModusAufgerufen:
        return "Fundamentdaten gespeichert";
    case kModusStuetzenfuss:
        return "Stützenfußdaten gespeichert";
    default:
        return "Eingabedaten gespeichert";
    }
}

int LiesPositionDatei(const char* fileName) {
    TalpShell& p = state();
    p.positionNr.clear();
    p.positionTitel.clear();
    std::ifstream in(fileName ? fileName : "", std::ios::binary);
    if (!in) return 1;
    std::string first, second, third;
    if (!std::getline(in, first)) return 1;
    dropLineEnd(&first);
    if (!std::getline(in, second)) {
        const std::size_t colon = first.find(':');
        p.positionNr = first.substr(0, std::min<std::size_t>(colon, 6));
        if (colon != std::string::npos) p.positionTitel = first.substr(colon + 1, 50);
        return 0;
    }
    dropLineEnd(&second);
    p.positionNr = second.substr(0, 6);
    if (!std::getline(in, third)) return 1;
    dropLineEnd(&third);
    p.positionTitel = third.substr(0, 50);
    return 0;
}

int LiesPosition(const char* componentPath) {
    const std::string path = componentPath ? componentPath : "";
    return LiesPositionDatei((path.substr(0, 4) + state().txtName).c_str());
}

namespace shell {

void _programm_abbrechen() {
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    std::fflush(nullptr);
    std::exit(0);
}

void _fem_dateien_loeschen() {
    if (state().modus == kModusAufgerufen) return;
    for (const char* ext : {".bak", ".fin", ".net", ".ele", ".kne", ".ane", ".cmp"})
        RemoveComponentFile((state().modusTeil + ext).c_str());
}

int _bearbeitung_abbrechen() {
    MsgWarten_Close();
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1)) return 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    _fem_dateien_loeschen();
    return state().modus == kModusStuetzenfuss ? 0x8001 : 0x8000;
}

void _farben_setzen() {
    pxSCR(0, 0, 0, 0);
    BLACK_CI = 0;
    pxBgc(0);
    pxCls();
    pxSCR(1, 255, 255, 255);
    WHITE_CI = 1;
    pxSCR(2, 129, 129, 129);
    GREY_CI = 2;
    pxSCR(3, 129, 0, 0);
    pxSCR(4, 0, 139, 0);
    GREEN_CI = 4;
    pxSCR(5, 129, 129, 0);
    pxSCR(7, 0, 0, 129);
    BLUE_CI = 7;
    pxSCR(8, 240, 175, 0);
    pxSCR(9, 194, 194, 194);
    EDIT_CI = 9;
    pxSCR(10, 255, 0, 0);
    RED_CI = 10;
    pxSCR(12, 255, 255, 0);
    YELLOW_CI = 12;

    struct Menu {
        int index;
        const char* key;
        int r, g, b;
    };
    const Menu menus[] = {{14, "BUTTON.CI", 177, 139, 95},
                          {13, "MENUE.CI", 148, 116, 79},
                          {11, "SHADOW.CI", 97, 76, 52},
                          {15, "SUNNY.CI", 229, 175, 113},
                          {6, "DARK.CI", 46, 36, 24}};
    for (const Menu& m : menus) {
        int r = m.r, g = m.g, b = m.b;
        if (const char* v = GSUGetEnv(m.key)) {
            int rr, gg, bb;
            if (std::sscanf(v, "%d%d%d", &rr, &gg, &bb) == 3) {
                r = rr;
                g = gg;
                b = bb;
            }
        }
        pxSCR(m.index, r, g, b);
    }
    BUTTON_CI = 14;
    MENUE_CI = 13;
    SHADOW_CI = 11;
    SUNNY_CI = 15;
    DARK_CI = 6;

    Set_Menue_Colours(MENUE_CI, SHADOW_CI, SUNNY_CI, DARK_CI, WHITE_CI, BUTTON_CI);
    Set_Menue_Shadow(7, 7, DARK_CI, 28);
    Set_Prop_Sheet_Screen_Base(5, 5, NPIXEL_X - 12, NPIXEL_Y - 12);
    Set_Prop_Sheet_Shadow(7, 7, DARK_CI, 28);
    Set_Calculator_Colours(MENUE_CI, DARK_CI, SUNNY_CI, DARK_CI, 1, BUTTON_CI, SHADOW_CI, DARK_CI);
    Set_Calculator_Shadow(7, 7, DARK_CI, 28);
    Set_Calculator_Position(50, 50);
    Set_Calc_Sheet_Screen_Base(5, 5, NPIXEL_X - 12, NPIXEL_Y - 12);
    Set_Busy_Button_Colours(MENUE_CI, SUNNY_CI, DARK_CI, BUTTON_CI, SHADOW_CI, 0, 5);
    Activate_Call_Allways_Function(0);

    Set_Menue_Spaces(7, 5, 9, 7, envInt("MENUE.SPACE", 9));
    Set_Menue_Font(envInt("MENUE.FONT", 0));
    const int careFunction = envInt("SCREENSAVE.FUNC", 1);
    const int careDelay = envInt("SCREENSAVE.DELAY", 120);
    if (careFunction)
        Define_Screen_Care_Function(Play_Balls, careDelay);
    else
        Define_Screen_Care_Function(nullptr, 0);
    Activate_Screen_Care_Function(1);
    Config_Mouse_Event(0.1 * envInt("MOUSE.DCDT", 3), envInt("MOUSE.CKEY", 0));
    Set_Menue_Click_Time(0.1 * envInt("MENUE.CLKT", 2));

    BUTTON_CI = GetGSUColor(-4);
    MENUE_CI = GetGSUColor(-1);
    SHADOW_CI = GetGSUColor(-15);
    DARK_CI = GetGSUColor(-3);
    SUNNY_CI = GetGSUColor(-2);
}

int _pfade_setzen() {
    TalpShell& p = state();
    auto refuse = [] {
        Init_Message();
        Fill_Message("ABBRUCH");
        Fill_Message("GSU ist nicht korrekt installiert");
        Fill_Message("(DATA, EXEC oder/und TEMP unbekannt)");
        Draw_Message();
        return 1;
    };
    const char* privat = CurOb_Privat_Datapath();
    if (!envSet(privat)) return refuse();
    p.privatPfad = privat;
    const char* data = GSUGetEnv("DATA");
    if (!envSet(data)) return refuse();
    p.data = data;
    const char* exec = GSUGetEnv("EXEC");
    if (!envSet(exec)) return refuse();
    p.exec = exec;
    if (p.modus == kModusAufgerufen) {
        p.privatPfad = p.exec + "/7Q-TALP" + "/DATA";
        Set_CurOb_Privat_Datapath(p.privatPfad.c_str());
        Set_GSU_Data_Path(p.privatPfad.c_str());
    }
    const char* temp = GSUGetEnv("TEMP");
    if (!envSet(temp)) return refuse();
    p.temp = temp;
    if (p.modus == kModusAufgerufen) ZavSetSymbolOrdner("7Q-TALP/");
    return 0;
}

}  // namespace shell

TALP_MODULE_RESET(Foundation, "foundation/talpshell", ResetTalpShell)
