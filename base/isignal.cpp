// The standard-I/O table for the GUI library, the signal handlers with the sheet
// "SIGNAL EMPFANGEN" and its way out, and the small text helpers.
#include "base/isignal.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/brovwin.h"
#include "platform/cp850.h"
#include "platform/exitcode.h"
#include "platform/modulereset.h"

// ---------------------------------------------------------------------------------------------
// Standard-I/O table.

const GSU_STDIO_TABLE StdioFktTabelle = {
    18,        ::fopen,   ::fclose, ::fread, ::fwrite, ::ferror, ::fscanf, ::fprintf, ::fseek,   ::ftell,
    ::fsetpos, ::fgetpos, ::fgets,  ::fgetc, ::fputs,  ::fputc,  ::ungetc, ::sscanf,  ::sprintf,
};

intptr_t SetStdioFunktionen() { return GSUSetStdioFctPtr(&StdioFktTabelle); }

// ---------------------------------------------------------------------------------------------
// Signals.

static_assert(std::is_same_v<sig_atomic_t, int>, "the event loop polls the pending flag as a volatile int");

namespace {

// The handler's state; written in signal context, so plain volatile sig_atomic_t values.
struct SignalState {
    volatile sig_atomic_t pending = 0;
    volatile sig_atomic_t number = 0;
    volatile sig_atomic_t subCode = 0;
    SignalAbbruchFn abortFunction = nullptr;
    bool installed = false;
    // A scripted run: every signal ends the process at once (SignalSofortEnde).
    volatile sig_atomic_t sofort = 0;
    SignalAufraeumenFn aufraeumen = nullptr;
};

SignalState g_signal;

const int kSignale[4] = {kSignalAbbruch, kSignalBreak, kSignalFloat, kSignalCtrlC};
// The signals that end a scripted run beside the four: the end of its session or its job.
const int kSofortSignale[2] = {SIGTERM, SIGHUP};

// The line a scripted run writes when a signal ends it, made before any signal can come (a
// signal handler may not allocate), UTF-8 for the terminal.
struct SofortText {
    int signal;
    const char* name;
    std::string zeile;
};
SofortText g_sofortTexte[] = {
    {SIGINT, "SIGINT (Unterbrechung)", {}},       {SIGTERM, "SIGTERM (Beendigung)", {}},
    {SIGHUP, "SIGHUP (Sitzung beendet)", {}},     {SIGQUIT, "SIGQUIT (Abbruch)", {}},
    {SIGABRT, "SIGABRT (Abbruch von außen)", {}}, {SIGFPE, "SIGFPE (von außen gesendet)", {}}};

// Writes a text with write(2) (usable in signal context).
void writeStderr(const char* text) {
    std::size_t len = std::strlen(text);
    while (len > 0) {
        ssize_t n = ::write(STDERR_FILENO, text, len);
        if (n <= 0) return;
        text += n;
        len -= static_cast<std::size_t>(n);
    }
}

// The end of a scripted run at a signal: its line on standard error, the clean-up the shell
// registered, the exit code of a signal.  Nothing of the run is saved or written on: the input
// file stays as it was (with the backup of a calculation, as after a kill), a list being written
// stays in its side file, which the next run removes.
[[noreturn]] void sofortEnde(int signal) {
    const char* zeile = "talp: Signal empfangen: der Lauf wird sofort beendet.\n";
    for (const SofortText& t : g_sofortTexte)
        if (t.signal == signal && !t.zeile.empty()) zeile = t.zeile.c_str();
    writeStderr(zeile);
    if (SignalAufraeumenFn fn = g_signal.aufraeumen) fn();
    talp::prozessBeenden(talp::Exitcode::Signal, talp::Ende::Sofort);
}

void onSignal(int signal, siginfo_t* info, void*) {
    int sub = info ? info->si_code : 0;
    if (signal == SIGFPE && sub > 0) {
        // Raised by the processor for the instruction that just ran: returning would run it
        // again at once, so the program ends here.
        writeStderr("SIGNAL EMPFANGEN - ");
        const char* typ = SignalTypText(signal, sub);
        writeStderr(*typ ? typ : "TYP:");
        writeStderr("\n");
        talp::prozessBeenden(talp::Exitcode::Fatal, talp::Ende::Sofort);
    }
    if (signal == SIGABRT && info && sub == SI_TKILL && info->si_pid == ::getpid()) {
        // The program's own abort(): it never returns to the caller, so the program ends here.
        writeStderr("SIGNAL EMPFANGEN - TYP: ABNORMAL TERM.\n");
        talp::prozessBeenden(talp::Exitcode::Fatal, talp::Ende::Sofort);
    }
    if (g_signal.sofort) sofortEnde(signal);
    SignalHandler(signal, sub);
}

void install(bool on, bool auchSofortSignale = false) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    // While the handler runs the other signals wait.
    for (int s : kSignale) sigaddset(&sa.sa_mask, s);
    for (int s : kSofortSignale) sigaddset(&sa.sa_mask, s);
    if (on) {
        sa.sa_sigaction = onSignal;
        sa.sa_flags = SA_SIGINFO | SA_RESTART;
    } else {
        sa.sa_handler = SIG_DFL;
    }
    for (int s : kSignale) sigaction(s, &sa, nullptr);
    if (auchSofortSignale)
        for (int s : kSofortSignale) sigaction(s, &sa, nullptr);
}

}  // namespace

int InitSignalBehandlung(SignalAbbruchFn abortFunction) {
    install(true);
    g_signal.installed = true;
    ResetFloatingPoint();
    g_signal.pending = 0;
    g_signal.abortFunction = abortFunction;
    return Put_Signal_Response_to_Event_Loop(&g_signal.pending, SignalEmpfangenDialog);
}

void SignalSofortEnde(SignalAufraeumenFn aufraeumen) {
    const std::string code = std::to_string(talp::exitcodeZahl(talp::Exitcode::Signal));
    for (SofortText& t : g_sofortTexte)
        t.zeile = cp850::toUtf8(std::string("talp: Signal ") + t.name +
                                " empfangen: der Lauf wird sofort beendet (Exit-Code " + code +
                                "). Die Eingabedatei bleibt, wie sie war; eine angefangene Liste gilt nicht.\n");
    g_signal.aufraeumen = aufraeumen;
    g_signal.sofort = 1;
    install(true, true);
    g_signal.installed = true;
}

void EndeSignalBehandlung() {
    if (g_signal.installed) install(false, g_signal.sofort != 0);
    g_signal.installed = false;
}

void SignalHandler(int signal, int subCode) {
    g_signal.number = signal;
    g_signal.subCode = subCode;
    g_signal.pending = 1;
    if (signal == SIGFPE) ResetFloatingPoint();
}

int ResetFloatingPoint() { return 0; }

int SignalAnstehend() { return g_signal.pending ? 1 : 0; }
int SignalLetzteNummer() { return g_signal.number; }
int SignalLetzterSubcode() { return g_signal.subCode; }

const char* SignalTypText(int signal, int subCode) {
    if (signal == kSignalAbbruch) return "TYP: ABNORMAL TERM.";
    if (signal == kSignalBreak) return "TYP: CONTROL BREAK";
    if (signal == kSignalCtrlC) return "TYP: CONTROL C";
    if (signal != kSignalFloat) return "";
    switch (subCode) {
    case FPE_FLTINV:
        return "TYP: INVALID FLOAT-OP";
    case FPE_INTDIV:
    case FPE_FLTDIV:
        return "TYP: ZERODIVIDE";
    case FPE_INTOVF:
    case FPE_FLTOVF:
        return "TYP: OVERFLOW FLOAT-OP";
    case FPE_FLTUND:
        return "TYP: UNDERFLOW FLOAT-OP";
    case FPE_FLTRES:
        return "TYP: INEXACT FLOAT-OP";
    case SI_USER:
    case SI_TKILL:
    case SI_QUEUE:
        return "TYP: EXPLICITGEN FLOAT-OP";
    default:
        return "";
    }
}

namespace {

// The abort button's picture: a figure leaving through a door, 48 x 32 pixels, 6 bytes a row.
struct AbbruchBild {
    unsigned char bits[32 * 6] = {};
    PS_RASTER raster{48, 32, 6, bits, 0};

    void set(int x, int y) {
        if (x < 0 || x >= 48 || y < 0 || y >= 32) return;
        bits[y * 6 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
    void line(int x1, int y1, int x2, int y2) {
        int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
        for (;;) {
            set(x1, y1);
            if (x1 == x2 && y1 == y2) break;
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x1 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y1 += sy;
            }
        }
    }

    AbbruchBild() {
        // Door frame and the open door leaf.
        line(26, 2, 44, 2);
        line(26, 2, 26, 30);
        line(44, 2, 44, 30);
        line(26, 30, 44, 30);
        line(26, 2, 20, 6);
        line(20, 6, 20, 29);
        line(20, 29, 26, 30);
        set(22, 17);
        // The figure stepping out: head, body, arms, legs.
        for (int x = 10; x <= 13; ++x) {
            set(x, 7);
            set(x, 11);
        }
        for (int y = 8; y <= 10; ++y) {
            set(9, y);
            set(14, y);
        }
        line(12, 12, 10, 21);
        line(11, 14, 16, 18);
        line(11, 14, 5, 17);
        line(10, 21, 15, 29);
        line(10, 21, 4, 28);
        line(15, 29, 18, 29);
        line(4, 28, 2, 27);
    }
};

const AbbruchBild& abbruchBild() {
    static const AbbruchBild bild;
    return bild;
}

[[noreturn]] void abbrechen() {
    if (SignalAbbruchFn fn = g_signal.abortFunction) fn();
    talp::prozessBeenden(talp::Exitcode::Fatal);
}

}  // namespace

void SignalEmpfangenDialog() {
    g_signal.pending = 0;
    while (hitkey() != -1) getkey();

    // The layout is given around the screen centre; elements of a sheet are placed relative to
    // its top-left corner.
    const int cx = NPIXEL_X / 2;
    const int cy = NPIXEL_Y / 2;
    const int x0 = cx - 149;
    const int y0 = cy - 95;
    auto X = [&](int dx) { return cx + dx - x0; };
    auto Y = [&](int dy) { return cy + dy - y0; };
    Define_Prop_Sheet(x0, y0, cx + 149, cy + 94, 0, 0, "SIGNAL EMPFANGEN", 2, 0);
    Draw_Funny_Area_to_PS(2, X(-102), Y(52), X(104), Y(83), 0);
    Draw_Funny_Text_to_PS("Signal ignorieren:", X(-93), Y(71), 1, 2);
    static const int kFragen[9][2] = {{104, -60},  {120, -55},  {129, -65},  {115, -71}, {-108, -53},
                                      {-105, -73}, {-128, -55}, {-119, -65}, {-133, -71}};
    for (const auto& q : kFragen) Draw_Funny_Text_to_PS("?", X(q[0]), Y(q[1]), 1, 1);
    Draw_Funny_Line_to_PS(1, X(-148), Y(-43), X(147), Y(-43));
    static const char* const kErklaerung[5] = {"Wenn die aktuelle Sitzung", "abgebrochen werden soll,",
                                               "klicken Sie auf den neben-", "stehenden Button oder betätigen",
                                               "Sie die ESC-Taste."};
    for (int i = 0; i < 5; ++i) Draw_Funny_Text_to_PS(kErklaerung[i], X(-134), Y(-21 + 15 * i), 0, 2);
    const char* typ = SignalTypText(g_signal.number, g_signal.subCode);
    if (*typ) Draw_Funny_Text_to_PS(typ, X(-84), Y(-52), 1, 2);
    Draw_Funny_Text_to_PS("TYP:", X(-85), Y(-53), 1, 0);
    const int kIgnorieren = 1;
    const int kAbbrechen = 2;
    Add_Single_Button_to_PS(X(72), Y(56), 1, kIgnorieren, 0, SYMBOLIC_OK_RASTER, 0);
    int abbruch = Add_Single_Button_to_PS(X(88), Y(-30), 1, kAbbrechen, 0, &abbruchBild().raster, 0);
    Change_Action_State_PS(abbruch, 0);
    Reset_Button_Frame(abbruch);
    Activate_Prop_Sheet();

    bool abort = false;
    for (;;) {
        // Keys first: ESC aborts, any other key ignores the signal.
        if (hitkey() != -1) {
            abort = getkey() == KEY_ESC;
            break;
        }
        int r = Quick_Check_Prop_Sheet();
        if (r == kIgnorieren) break;
        if (r == kAbbrechen) {
            abort = true;
            break;
        }
    }
    Undefine_Prop_Sheet();
    if (abort) abbrechen();
}

void ResetSignalBehandlung() {
    EndeSignalBehandlung();
    g_signal.pending = 0;
    g_signal.number = 0;
    g_signal.subCode = 0;
    g_signal.abortFunction = nullptr;
    g_signal.sofort = 0;
    g_signal.aufraeumen = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Small text helpers.

const char* VergleichszeichenKleiner(float a, float b) {
    if (a < b) return "<";
    if (a == b) return "\xF3";  // the list font's less-or-equal sign
    return ">";
}

const char* VergleichszeichenGroesser(float a, float b) {
    if (a > b) return ">";
    if (a == b) return "\xF2";  // the list font's greater-or-equal sign
    return "<";
}

const char* FormatText100(const char* format, ...) {
    static char buffer[100];
    buffer[0] = '\0';
    if (!format) return buffer;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0 || n >= static_cast<int>(sizeof buffer)) buffer[0] = '\0';
    return buffer;
}

// A caught signal is forgotten; the handlers and the abort function set at start-up stay.
TALP_MODULE_RESET(
    Base, "base/isignal", +[] {
        g_signal.pending = 0;
        g_signal.number = 0;
        g_signal.subCode = 0;
    })
