// What the program's start does without project data: the command line and the mode, the
// colours and menu settings, the folders, the position file, the close handler, the exit callback
// and the removal of the plate solver's work files.
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "base/ibauteil.h"
#include "base/idatei.h"
#include "dialog/imsg.h"
#include "dialog/imsgbuffer.h"
#include "dialog/imsgfort.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastueb.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/hauptprogramm.h"
#include "foundation/shell/shell.h"
#include "lastmodell/loadcase.h"
#include "platform/brovwin.h"
#include "platform/cp850.h"
#include "platform/exitcode.h"
#include "platform/fehlertext.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"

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

// An int as "%d" reads it (blanks before it, a sign, the digits; what follows them is not looked
// at), but without the undefined behaviour of "%d" beyond the range of an int: such a number is
// unreadable.  (The process number "99999999999" was taken as the position 1215752191, whose
// files belong to no position.)
bool ganzzahlLesen(const char* text, int* nummer) {
    if (!text) return false;
    errno = 0;
    char* ende = nullptr;
    const long wert = std::strtol(text, &ende, 10);
    if (ende == text || errno == ERANGE || wert < INT_MIN || wert > INT_MAX) return false;
    *nummer = static_cast<int>(wert);
    return true;
}

// An integer of the environment ("%d"); the default when the key is missing or unreadable.
int envInt(const char* key, int fallback) {
    int n = 0;
    return ganzzahlLesen(GSUGetEnv(key), &n) ? n : fallback;
}

bool envSet(const char* v) { return v && *v; }
}  // namespace

TalpShell& Shell() { return state(); }

namespace {
void fatalSignal(int) {
    static const char text[] = "talp: schwerer Fehler (Signal), Programmabbruch\n";
    const ssize_t n = ::write(2, text, sizeof text - 1);
    (void)n;
    talp::prozessBeenden(talp::Exitcode::Fatal, talp::Ende::Sofort);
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
        // The program's name without the folder it was started from.
        std::string name = argc > 0 && argv[0] && *argv[0] ? argv[0] : "talp";
        if (const std::size_t sep = name.find_last_of("\\/"); sep != std::string::npos && sep + 1 < name.size())
            name.erase(0, sep + 1);
        return refuse("usage: " + name + " Bauteilkennung\n");
    }
    // A longer path would be cut and name the files of another component.
    if (std::strlen(argv[1]) > static_cast<std::size_t>(kMaxBauteilPfad))
        return refuse("Bauteilkennung zu lang (höchstens 260 Zeichen)\n");
    TalpShell p;
    if (applicationNumber == kAnwendungStuetzenfuss) {
        p.modus = kModusStuetzenfuss;
        int n = 0;
        if (argc < 4 || !ganzzahlLesen(argv[3], &n)) return refuse("ProzessNr nicht lesbar\n");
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
    // Only an ordinary file: a FIFO in its place would wait for a writer for ever.  The file holds
    // three short lines; more than 64 KiB of it is never looked at.
    std::FILE* f = OeffneNormaleDatei(fileName ? fileName : "", "rb");
    if (!f) return 1;
    std::string inhalt(64 * 1024, '\0');
    inhalt.resize(std::fread(inhalt.data(), 1, inhalt.size(), f));
    std::fclose(f);
    // Each line is read whole and then cut to what it holds (number 6, title 50 characters): a
    // first line longer than 100 characters or a number line longer than 10 does not spill its
    // rest into the next line's place, which would take a piece of the title for the number.
    std::istringstream in(inhalt);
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
    // The first four characters of the component's name, in the component's own folder (not of
    // its path: "/tmp/B/POS1" looked for "/tmp_01.TXT").
    const std::string path = componentPath ? componentPath : "";
    const std::size_t sep = path.find_last_of('/');
    const std::string ordner = sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
    const std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
    return LiesPositionDatei((ordner + name.substr(0, 4) + state().txtName).c_str());
}

std::string StuetzenfussTitel(const std::string& nummer, const std::string& titel, const char* basisname) {
    const std::string nr = !nummer.empty() ? nummer : basisname ? basisname : "";
    return "7Q-TORVE [Position " + nr + (titel.empty() ? "" : ":" + titel) + "]";
}

namespace shell {

// The signal handling calls it when the user ends the program on the signal sheet (a run in a
// window; a scripted run ends at the signal itself): its caller does not return, so the process
// ends here, left without saving.
void _programm_abbrechen() {
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    std::fflush(nullptr);
    talp::prozessBeenden(talp::Exitcode::Verlassen);
}

void _fem_dateien_loeschen() {
    if (state().modus == kModusAufgerufen) return;
    for (const char* ext : {".bak", ".fin", ".net", ".ele", ".kne", ".ane", ".cmp"})
        RemoveComponentFile((state().modusTeil + ext).c_str());
}

talp::Exitcode ScriptExitCode(talp::Exitcode code) {
    return ExitCode(
        {talp::LaufKonfiguration::belegt(talp::laufKonfiguration().skript), TalpLaufstandLesen(), code, false, false});
}

int _bearbeitung_abbrechen() {
    MsgWarten_Close();
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1)) return 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    _fem_dateien_loeschen();
    // A scripted run whose calculation was aborted ends with exit code 5, one whose checks were
    // not met with 9, so that a batch job sees it; a run in a window keeps the codes its
    // environment expects.
    return 0x8000 | talp::exitcodeZahl(ScriptExitCode(state().modus == kModusStuetzenfuss ? talp::Exitcode::Gesichert
                                                                                          : talp::Exitcode::Verlassen));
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
    const char* data = talp::LaufKonfiguration::text(talp::laufKonfiguration().data);
    if (!envSet(data)) return refuse();
    p.data = data;
    const char* exec = talp::LaufKonfiguration::text(talp::laufKonfiguration().exec);
    if (!envSet(exec)) return refuse();
    p.exec = exec;
    if (p.modus == kModusAufgerufen) {
        p.privatPfad = p.exec + "/7Q-TALP" + "/DATA";
        Set_CurOb_Privat_Datapath(p.privatPfad.c_str());
        Set_GSU_Data_Path(p.privatPfad.c_str());
    }
    const char* temp = talp::LaufKonfiguration::text(talp::laufKonfiguration().temp);
    if (!envSet(temp)) return refuse();
    p.temp = temp;
    if (const std::string mangel = OrdnerMangel(); !mangel.empty()) {
        Init_Message();
        Fill_Message("ABBRUCH");
        Fill_Message(mangel.c_str());
        Draw_Message();
        return 1;
    }
    if (p.modus == kModusAufgerufen) ZavSetSymbolOrdner("7Q-TALP/");
    return 0;
}

std::string OrdnerMangel() {
    const TalpShell& p = state();
    auto ordner = [](const char* name, const std::string& pfad) -> std::string {
        struct stat st {};
        if (::stat(pfad.c_str(), &st) != 0) return std::string(name) + " " + pfad + ": " + platform::fehlerText(errno);
        if (!S_ISDIR(st.st_mode)) return std::string(name) + " " + pfad + ": kein Ordner";
        return "";
    };
    if (std::string m = ordner("EXEC", p.exec); !m.empty()) return m;
    if (std::string m = ordner("TEMP", p.temp); !m.empty()) return m;
    // The temporary folder must take files: one is made and removed again (a right that the
    // mode bits do not show, a read-only file system, an immutable folder).
    std::string probe = p.temp + "/talpXXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return "TEMP " + p.temp + ": keine Datei anlegbar (" + platform::fehlerText(errno) + ")";
    ::close(fd);
    ::unlink(probe.c_str());
    return "";
}

}  // namespace shell

// ---------------------------------------------------------------------------------------------
// Load transfer of the caller 7Q-KORV.

namespace {

constexpr std::size_t kLastfallNameBreite = 25;

std::string name25(const LastName* k) { return k->Name ? k->Name->substr(0, kLastfallNameBreite) : std::string(); }

// An extra load picture (single or line load) of a load case, kept across the transfer.
struct ZusatzLastbild {
    int nummer = 0;
    std::string name;
    LASTBILD_WERTE werte;
    bool zurueck = false;
};
// The settings of a load case, kept across the transfer.
struct LastfallEintrag {
    int nummer = 0;
    std::string name;
    LASTFALL_DATEN daten;
    bool zurueck = false;
};
struct Gesichert {
    std::vector<ZusatzLastbild> bilder;
    std::vector<LastfallEintrag> lastfaelle;
};

int _zusatzlastbilder_sichern(void* objekt, int*, void* benutzer) {
    auto* b = static_cast<Lastbild*>(objekt);
    const LASTBILD_WERTE* w = LastbildWerte(b);
    if (!b->Besitzer || !w || (w->Art != LASTBILD_EINZELLAST && w->Art != LASTBILD_LINIENLAST)) return 1;
    ZusatzLastbild z;
    z.nummer = b->Besitzer->Nummer;
    z.name = name25(b->Besitzer);
    InitLASTBILD_WERTE(w->Art, &z.werte);
    std::copy(w->Werte, w->Werte + 6, z.werte.Werte);
    static_cast<Gesichert*>(benutzer)->bilder.push_back(z);
    return 1;
}

int _lastfalldaten_sichern(void* objekt, int*, void* benutzer) {
    auto* t = static_cast<TeilEinwirkung*>(objekt);
    const LASTFALL_DATEN* d = LastfallDaten(t);
    if (!d) return 1;
    LastfallEintrag e;
    e.nummer = t->Nummer;
    e.name = name25(t);
    CopyLASTFALL_DATEN(&e.daten, d);
    static_cast<Gesichert*>(benutzer)->lastfaelle.push_back(e);
    return 1;
}

int _zusatzlastbilder_zurueck(void* objekt, int* index, void* benutzer) {
    auto* t = static_cast<TeilEinwirkung*>(objekt);
    auto* g = static_cast<Gesichert*>(benutzer);
    const std::string name = name25(t);
    (void)index;
    for (ZusatzLastbild& z : g->bilder) {
        if (z.nummer != t->Nummer || z.name != name) continue;
        const int i = IndexOf_TeilEinwirkung_Gesamt(Talp().Lastfaelle, t);
        if (i >= 0 && AddLastbildWerte(i, &z.werte)) z.zurueck = true;
    }
    return 1;
}

int _lastfalldaten_zurueck(void* objekt, int*, void* benutzer) {
    auto* t = static_cast<TeilEinwirkung*>(objekt);
    LASTFALL_DATEN* d = LastfallDaten(t);
    if (!d) return 1;
    const std::string name = name25(t);
    for (LastfallEintrag& e : static_cast<Gesichert*>(benutzer)->lastfaelle) {
        if (e.nummer != t->Nummer || e.name != name) continue;
        d->LfBits = e.daten.LfBits;
        e.zurueck = true;
    }
    return 1;
}

// The notice of the extra load pictures whose load case did not come back; the index sheet shows it.
void _zusatzlastbilder_check(const Gesichert& g) {
    std::vector<std::string> namen;
    for (const ZusatzLastbild& z : g.bilder)
        if (!z.zurueck && std::find(namen.begin(), namen.end(), z.name) == namen.end()) namen.push_back(z.name);
    if (namen.empty()) return;
    const int alt = MsgGetMode();
    MsgSetMode(kMsgPuffer);
    const int n = MsgBuffer_Open();
    Shell().verloreneLastbilder = n;
    if (namen.size() == 1) {
        Msg("Folgender Lastfall, der nicht mehr vorhanden ist,");
        Msg("enthielt Einzel- und/oder Linienlasten:");
    } else {
        Msg("Folgende Lastfälle, die nicht mehr vorhanden sind,");
        Msg("enthielten Einzel- und/oder Linienlasten:");
    }
    Msg(" ");
    for (const std::string& name : namen) Msg("%s", name.c_str());
    Msg(" ");
    Msg("Die zugehörigen Lastbilder wurden gelöscht!");
    if (n >= 0) MsgBuffer_SetSymbol(n, 2);
    MsgSetMode(alt);
}

}  // namespace

void UebernimmMaterialfaktoren(const LASTUEB_WERTE& werte) {
    // Values 3 to 10 of the list: gamma c and gamma s of the persistent and transient, the
    // accidental, the fatigue and the earthquake situation.
    static const int situation[4] = {0, 1, 3, 2};
    STB_GAMMA& g = Talp().Param.GammaBeton;
    for (int k = 0; k < 4; ++k) {
        const double c = werte.Wert[2 + 2 * k], s = werte.Wert[3 + 2 * k];
        if (c > 0.0) g.gamma_c[situation[k]] = c;
        if (s > 0.0) g.gamma_s[situation[k]] = s;
    }
}

int LastuebernahmeKorv() {
    TALP_DATEN& t = Talp();
    Gesichert kept;
    if (t.Lastfaelle) {
        ForEach_Lastbild(t.Lastfaelle, _zusatzlastbilder_sichern, &kept, 1 | 4);
        ForEach_TeilEinwirkung(t.Lastfaelle, _lastfalldaten_sichern, &kept);
    }
    LASTUEB_KOPF kopf;
    EinwirkungsGruppe* neu = nullptr;
    LASTUEB_DATEN daten;
    LASTUEB_WERTE werte;
    int extra = 0;
    const char* basis = GetComponentPath();
    if (!basis || LastUeb_LiesDatei(basis, &kopf, &neu, &daten, &werte, &extra) != 0 || !neu) {
        if (neu) Destroy_EinwirkungsGruppe(neu);
        PrintMessage("Datei mit Daten für Lastübergabe an Fundament konnten nicht gelesen werden!");
        // Which file, and why, on standard error (the message keeps its text).
        if (basis) {
            std::string grund = "talp: " + LastuebDateiName(basis);
            if (!Lastueblesefehler().empty()) grund += ": " + Lastueblesefehler();
            std::fputs(cp850::toUtf8(grund + "\n").c_str(), stderr);
        }
        return 1;
    }
    if (t.Lastfaelle) Destroy_EinwirkungsGruppe(t.Lastfaelle);
    t.Lastfaelle = neu;
    SetzeUebernahmeMarken(-1, -1);
    LastUeb_UebernehmeLasten(&daten);
    for (const LASTUEB_GRUPPE& g : daten.Gruppen) {
        int anzahl = 0;
        LastUeb_UebernehmeBemessungslasten(&g, &anzahl);
    }
    if (!daten.Gruppen.empty()) t.Param.Nachweisname = daten.Gruppen.front().Name;
    t.Param.BemessungslastenDirekt = 1;
    ForEach_TeilEinwirkung(t.Lastfaelle, _zusatzlastbilder_zurueck, &kept);
    _zusatzlastbilder_check(kept);
    ForEach_TeilEinwirkung(t.Lastfaelle, _lastfalldaten_zurueck, &kept);
    UebernimmMaterialfaktoren(werte);
    if (daten.Normkennung != 1) {
        const int alt = MsgGetMode();
        MsgSetMode(kMsgPuffer);
        const int n = MsgBuffer_Open();
        if (n >= 0) {
            MsgBuffer_SetTitle(n, "Update 7Q-Talp erforderlich");
            Msg("Ihre aktuelle Version von 7Q-Talp unterstützt nur die Stahlbetonbemessung nach DIN 1045-1");
            Msg(" ");
            Msg("Für die Bemessung nach Eurocode benötigen Sie eine neuere Programmversion.");
            MsgBuffer_SetBackColor(Nearest_RGB_Color(255, 150, 150));
            MsgBuffer_Show(n, 4);
            MsgBuffer_Close(n);
        }
        MsgSetMode(alt);
        return 1;
    }
    return 0;
}

void LastimportUebernehmen(const LASTUEB_DATEN& daten, const LASTUEB_WERTE& werte) {
    TALP_DATEN& t = Talp();
    LastUeb_UebernehmeLasten(&daten);
    int erzeugt = 0;
    // The import starts its design-value load cases with the marker of the first one unset; the
    // first group sets it and the later groups keep it, so that the design values of every group
    // stand above it (the listings take the load cases below it for ordinary ones).
    SetzeUebernahmeMarken(LetzterUebernommenerLastfall(), -1);
    for (const LASTUEB_GRUPPE& g : daten.Gruppen) {
        int anzahl = 0;
        LastUeb_UebernehmeBemessungslasten(&g, &anzahl);
        erzeugt += anzahl;
    }
    LastbildWertePruefen();
    t.Param.BemessungslastenDirekt = erzeugt > 0 ? 1 : 0;
    UebernimmMaterialfaktoren(werte);
}

TALP_MODULE_RESET(FoundationShell, "foundation/shell/shell", ResetTalpShell)
