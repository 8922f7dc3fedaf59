// Starters of the environment's tools in EXEC with their waiting panels, the answer files they
// leave in TEMP, and the lookup of a section in the profile table.
#include "dialog/ienvstart.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <thread>
#include <utility>

#include "dialog/ienv.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

namespace {

constexpr size_t kMaxPfad = 4096;
constexpr int kSchwarz = 0;

struct StartZustand {
    intptr_t viewer = -1;
    std::atomic<bool> wartet{false};
    std::atomic<bool> gestartet{false};  // the last transfer run started the manager
    std::string profil;
    ENV_GSOSELCT auswahl;
    ENV_PROFIL satz;
};

StartZustand& Z() {
    static StartZustand z;
    return z;
}

void ResetStart() {
    StartZustand& z = Z();
    z.viewer = -1;
    z.wartet = false;
    z.gestartet = false;
    z.profil.clear();
    z.auswahl = ENV_GSOSELCT{};
    z.satz = ENV_PROFIL{};
}

TALP_MODULE_RESET(Dialog, "dialog/ienvstart", ResetStart)

// The folder named by an environment variable, or empty when it is not set (or too long to be a
// folder).
std::string Ordner(const std::optional<std::string>& v) {
    if (!v || v->empty() || v->size() > kMaxPfad) return {};
    return *v;
}

// The tool's file in EXEC: the name as the environment gives it, or without its ".exe" ending.
bool Ausfuehrbar(const std::string& pfad) {
    if (::access(pfad.c_str(), X_OK) == 0) return true;
    const size_t punkt = pfad.rfind('.');
    if (punkt != std::string::npos && punkt > pfad.rfind('/'))
        return ::access(pfad.substr(0, punkt).c_str(), X_OK) == 0;
    return false;
}

void Box(const char* titel, std::initializer_list<const char*> zeilen) {
    Init_Message(titel);
    for (const char* z : zeilen) Fill_Message(z);
    Draw_Message();
}

int Farbe(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

// The panel of the profile manager: an animation while the waiting flag is set.
void ProfilPanel() {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Farbe(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    Pop_RFont(4096);
    pxFgc(Farbe(kSchwarz, kSchwarz, kSchwarz));
    pxText(cx - 25, cy - 5, "Warte auf Antwort");
    pxText(cx - 25, cy + 13, "des Profilmanagers");
    for (int i = 0; Z().wartet; i = (i + 1) % 18) {
        pxDrawPartialTransparentDIB("Anima1.bmp", 63 * i, 0, 63 * i + 62, 62, cx - 100, cy - 30, cx - 38, cy + 32, 201,
                                    -1);
        pxFlsh();
        GSUSleep(60);
    }
    Push_RFont();
    Restore_Screen_Rectangle();
}

// The panel of the component selection and the plan editing: runs while the tool's window exists.
// Without a window system the tool's window cannot be seen; the program then waits for the end of
// the tool's process instead.
void FensterPanel(const char* text, int textX, const char* fenster, intptr_t prozess) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int schwarz = Farbe(0, 0, 0), weiss = Farbe(255, 255, 255), blau = Farbe(0, 128, 255);
    Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(weiss);
    pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(schwarz);
    pxFrame(cx - 130, cy - 30, cx + 130, cy + 30);
    Pop_RFont(4096);
    pxText(cx + textX, cy - 10, text);
    pxText(cx + textX + 1, cy - 10, text);
    Push_RFont();
    const auto quadrat = [&](int k, int fuellung, int rand) {
        const int x = cx - 110 + 23 * k;
        if (fuellung >= 0) {
            pxFgc(fuellung);
            pxRect(x, cy, x + 15, cy + 15);
        }
        pxFgc(rand);
        pxFrame(x, cy, x + 15, cy + 15);
    };
    for (int k = 0; k < 10; ++k) quadrat(k, -1, blau);
    setMouseCursor(6);
    bool gefunden = false;
    for (int versuch = 0; versuch < 30 && !gefunden; ++versuch) {
        gefunden = FindGSUWindow(fenster) != 0;
        if (!gefunden) GSUSleep(100);
    }
    const auto laeuft = [&] {
        if (gefunden) return FindGSUWindow(fenster) != 0;
        return prozess > 0 && CheckGSUProcess(prozess) == 0;
    };
    for (int k = 0; laeuft(); k = (k + 1) % 10) {
        quadrat((k + 9) % 10, weiss, blau);
        quadrat(k, blau, schwarz);
        pxFlsh();
        GSUSleep(120);
        if (!gefunden) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setMouseCursor(0);
    Restore_Screen_Rectangle();
}

bool BereitsAktiv(const char* fenster, const char* werkzeug) {
    if (FindGSUWindow(fenster) == 0) return false;
    Box(nullptr, {werkzeug, "ist bereits aktiv. Bitte schließen Sie", "das Fenster und versuchen es erneut."});
    return true;
}

// Answer of the component selection: two numbers, then up to six texts between the guillemets.
// Each text is read whole, up to its closing guillemet: a long one (a path) is kept as it stands,
// and its rest is never taken for the next field.
void LiesAuswahl(std::FILE* f, ENV_GSOSELCT* a) {
    if (std::fscanf(f, "%d%d", &a->zahl[0], &a->zahl[1]) != 2) return;
    for (std::string& t : a->text) {
        const int c = Env_SkipBlanks(f);
        if (c == EOF) return;
        if (c != 0xAE) continue;
        std::string s;
        int z;
        while ((z = std::fgetc(f)) != EOF && z != 0xAF) s.push_back(static_cast<char>(z));
        t = std::move(s);
        if (z == EOF) return;
    }
}

float Wert(const unsigned char* p) {
    float v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

void Env_Start_LUMENBOX(const char* argument) {
    StartZustand& z = Z();
    if (z.viewer != -1 && CheckGSUProcess(z.viewer) != 1) {
        ShowGSUProcessWindow(z.viewer, 4);
        return;
    }
    const std::string exec = Ordner(talp::laufKonfiguration().exec);
    if (exec.empty()) {
        Box("Installationsfehler", {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"});
        return;
    }
    const std::string pfad = exec + "/LUMENBOX.EXE";
    if (!Ausfuehrbar(pfad)) {
        Box("Installationsproblem", {"Das GSU-Werkzeug", "- LUMENBOX -", "ist nicht installiert!"});
        return;
    }
    const char* argv[] = {pfad.c_str(), argument ? argument : "", nullptr};
    z.viewer = GSUSpawnv(2, pfad.c_str(), argv);
}

void Env_SHAPEDB_TransferThread(void*) {
    const std::string exec = Ordner(talp::laufKonfiguration().exec);
    const std::string temp = Ordner(talp::laufKonfiguration().temp);
    bool gestartet = false;
    if (!exec.empty() && Ausfuehrbar(exec + "/SHAPEDB")) {
        // An answer left by an earlier start must not count as this one's.
        if (!temp.empty()) std::remove((temp + "/PROFIL").c_str());
        // The manager in transfer mode, started directly: a folder name cannot become a command.
        const std::string pfad = exec + "/SHAPEDB";
        const char* argv[] = {pfad.c_str(), "TRANSFER", nullptr};
        gestartet = GSUSpawnv(0, pfad.c_str(), argv) != -1;
    }
    Z().gestartet = gestartet;
    Z().wartet = false;
}

bool Env_SHAPEDB_Gestartet() { return Z().gestartet; }

const char* Env_Start_SHAPEDB(int transfer) {
    StartZustand& z = Z();
    if (!transfer) {
        const std::string exec = Ordner(talp::laufKonfiguration().exec);
        if (exec.empty()) return nullptr;
        const std::string pfad = exec + "/SHAPEDB";
        const char* argv[] = {pfad.c_str(), nullptr};
        GSUSpawnv(1, pfad.c_str(), argv);
        return nullptr;
    }
    z.wartet = true;
    z.gestartet = false;
    const intptr_t faden = GSUBeginThread(Env_SHAPEDB_TransferThread, 5000, nullptr);
    if (faden == 0) z.wartet = false;
    ProfilPanel();
    if (faden != 0) GSUWaitThread(faden);
    const std::string temp = Ordner(talp::laufKonfiguration().temp);
    if (temp.empty()) return nullptr;
    const std::string antwort = temp + "/PROFIL";
    std::FILE* f = std::fopen(antwort.c_str(), "r");
    if (!f) return nullptr;
    char wort[64] = {};
    const int gelesen = std::fscanf(f, "%63s", wort);
    std::fclose(f);
    std::remove(antwort.c_str());
    if (gelesen != 1) return nullptr;
    z.profil = wort;
    return z.profil.c_str();
}

const ENV_GSOSELCT* Env_Start_GSOSelct(int nummer) {
    if (BereitsAktiv("GSU - Bauteilauswahl", "Das GSU-Werkzeug zur Auswahl von Bauteilen")) return nullptr;
    const std::string exec = Ordner(talp::laufKonfiguration().exec);
    if (exec.empty()) return nullptr;
    std::fflush(nullptr);
    const std::string pfad = exec + "/GSOSelct.exe";
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, "%d", nummer);
    const char* argv[] = {pfad.c_str(), zahl, nullptr};
    const intptr_t prozess = GSUSpawnv(1, pfad.c_str(), argv);
    FensterPanel("Bitte wählen Sie ein Bauteil aus", -110, "GSU - Bauteilauswahl", prozess);
    const std::string temp = Ordner(talp::laufKonfiguration().temp);
    if (temp.empty()) return nullptr;
    const std::string antwort = temp + "/GSOSelct.tmp";
    std::FILE* f = std::fopen(antwort.c_str(), "rb");
    if (!f) return nullptr;
    LiesAuswahl(f, &Z().auswahl);
    std::fclose(f);
    std::remove(antwort.c_str());
    return &Z().auswahl;
}

int Env_Start_DiagLens(const char* argument) {
    if (BereitsAktiv("GSU - Planbearbeitung", "Das GSU-Werkzeug zur Planbearbeitung")) return 0;
    const std::string exec = Ordner(talp::laufKonfiguration().exec);
    if (exec.empty()) return 0;
    std::fflush(nullptr);
    const std::string pfad = exec + "/DiagLens.exe";
    const char* argv[] = {pfad.c_str(), argument ? argument : "", nullptr};
    const intptr_t prozess = GSUSpawnv(1, pfad.c_str(), argv);
    FensterPanel("Warte auf Ende des Planerstellungsmoduls", -130, "GSU - Planbearbeitung", prozess);
    return 1;
}

const ENV_PROFIL* Env_ReadProfil(const char* name) {
    if (!name) return nullptr;
    std::string gesucht = Env_TrimBlanks(name);
    if (gesucht.size() > 15) gesucht.resize(15);
    for (char& c : gesucht) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (gesucht.empty()) return nullptr;
    const std::string data = Ordner(talp::laufKonfiguration().data);
    if (data.empty()) return nullptr;
    std::FILE* f = std::fopen((data + "/PROFIL").c_str(), "rb");
    if (!f) return nullptr;
    unsigned char satz[160];
    while (std::fread(satz, 1, sizeof satz, f) == sizeof satz) {
        bool gleich = true;
        for (size_t i = 0; i < gesucht.size() && gleich; ++i)
            gleich = std::toupper(satz[i]) == static_cast<unsigned char>(gesucht[i]);
        if (!gleich) continue;
        std::fclose(f);
        ENV_PROFIL& r = Z().satz;
        r = ENV_PROFIL{};
        r.code = static_cast<char>(satz[159]);
        std::snprintf(r.name, sizeof r.name, "%-15s", gesucht.c_str());
        for (int i = 0; i < 27; ++i) r.werte[i] = Wert(satz + 16 + 4 * i);
        return &r;
    }
    std::fclose(f);
    return nullptr;
}
