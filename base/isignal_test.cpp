// Signal handling driven by scripted events: what the handler records, the sheet
// "SIGNAL EMPFANGEN" with its ignore and abort ways, the exit codes, and the text helpers.
#include "base/isignal.h"

#include <unistd.h>

#include <cfenv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/brovwin.h"
#include "platform/exitcode.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

int g_abortCalls = 0;
void abortFn() {
    ++g_abortCalls;
    std::fputs("Abbruch der Anwendung\n", stderr);
}

class Signale : public talp::test::FreshState {
protected:
    void alsoReset() override {
        ResetSignalBehandlung();
        g_abortCalls = 0;
    }
};

TEST_F(Signale, StdioTableIsHandedToTheLibrary) {
    EXPECT_EQ(StdioFktTabelle.count, 18);
    EXPECT_EQ(StdioFktTabelle.fopen, &::fopen);
    EXPECT_EQ(StdioFktTabelle.sprintf, &::sprintf);
    EXPECT_EQ(StdioFktTabelle.ungetc, &::ungetc);
    SetStdioFunktionen();
    EXPECT_EQ(GSU_STDIO_FCT, &StdioFktTabelle);
}

TEST_F(Signale, TypeTexts) {
    struct {
        int signal;
        int sub;
        const char* text;
    } cases[] = {{SIGABRT, 0, "TYP: ABNORMAL TERM."},
                 {SIGQUIT, 5, "TYP: CONTROL BREAK"},
                 {SIGINT, 0, "TYP: CONTROL C"},
                 {SIGFPE, FPE_FLTINV, "TYP: INVALID FLOAT-OP"},
                 {SIGFPE, FPE_FLTDIV, "TYP: ZERODIVIDE"},
                 {SIGFPE, FPE_INTDIV, "TYP: ZERODIVIDE"},
                 {SIGFPE, FPE_FLTOVF, "TYP: OVERFLOW FLOAT-OP"},
                 {SIGFPE, FPE_FLTUND, "TYP: UNDERFLOW FLOAT-OP"},
                 {SIGFPE, FPE_FLTRES, "TYP: INEXACT FLOAT-OP"},
                 {SIGFPE, SI_USER, "TYP: EXPLICITGEN FLOAT-OP"},
                 {SIGFPE, 999, ""},
                 {SIGTERM, 0, ""}};
    for (const auto& c : cases) EXPECT_STREQ(SignalTypText(c.signal, c.sub), c.text) << c.signal;
}

TEST_F(Signale, HandlerOnlyRecordsTheLatestSignal) {
    InitSignalBehandlung(abortFn);
    EXPECT_EQ(SignalAnstehend(), 0);
    std::raise(SIGINT);
    EXPECT_EQ(SignalAnstehend(), 1);
    EXPECT_EQ(SignalLetzteNummer(), SIGINT);
    std::raise(SIGFPE);  // sent, not raised by an instruction: recorded like the others
    EXPECT_EQ(SignalLetzteNummer(), SIGFPE);
    EXPECT_STREQ(SignalTypText(SignalLetzteNummer(), SignalLetzterSubcode()), "TYP: EXPLICITGEN FLOAT-OP");
    EXPECT_EQ(g_abortCalls, 0);
}

TEST_F(Signale, EventLoopShowsTheSheetAndAnyKeyIgnores) {
    InitSignalBehandlung(abortFn);
    std::raise(SIGQUIT);
    scripted::pushTick();
    scripted::pushKey('a');
    hitkey();  // the event loop looks at the flag and shows the sheet
    EXPECT_EQ(SignalAnstehend(), 0);
    EXPECT_EQ(g_abortCalls, 0);
    EXPECT_EQ(scripted::pending(), 0u);
}

TEST_F(Signale, KeysWaitingBeforeTheSheetAreDiscarded) {
    InitSignalBehandlung(abortFn);
    std::raise(SIGINT);
    scripted::pushKey(KEY_ESC);  // typed before the sheet: dropped, it does not abort
    scripted::pushTick();
    scripted::pushKey(' ');
    SignalEmpfangenDialog();
    EXPECT_EQ(g_abortCalls, 0);
    EXPECT_EQ(SignalAnstehend(), 0);
}

TEST_F(Signale, IgnoreButtonReturnsToTheProgram) {
    InitSignalBehandlung(abortFn);
    std::raise(SIGINT);
    scripted::pushTick();
    scripted::pushClick(NPIXEL_X / 2 + 80, NPIXEL_Y / 2 + 64);
    SignalEmpfangenDialog();
    EXPECT_EQ(g_abortCalls, 0);
    EXPECT_EQ(scripted::pending(), 0u);
}

TEST_F(Signale, EscAbortsWithExitCode3) {
    EXPECT_EXIT(
        {
            InitSignalBehandlung(abortFn);
            std::raise(SIGINT);
            scripted::pushTick();
            scripted::pushKey(KEY_ESC);
            SignalEmpfangenDialog();
        },
        ::testing::ExitedWithCode(3), "Abbruch der Anwendung");
}

TEST_F(Signale, ArithmeticTrapEndsTheProgram) {
    EXPECT_EXIT(
        {
            InitSignalBehandlung(abortFn);
            feenableexcept(FE_DIVBYZERO);
            volatile double zero = 0.0;
            volatile double r = 1.0 / zero;
            (void)r;
        },
        ::testing::ExitedWithCode(3), "SIGNAL EMPFANGEN - TYP: ZERODIVIDE");
}

TEST_F(Signale, OwnAbortEndsTheProgram) {
    EXPECT_EXIT(
        {
            InitSignalBehandlung(abortFn);
            std::abort();
        },
        ::testing::ExitedWithCode(3), "TYP: ABNORMAL TERM.");
}

TEST_F(Signale, AbortSignalFromOutsideIsRecorded) {
    InitSignalBehandlung(abortFn);
    union sigval value {};
    ASSERT_EQ(sigqueue(::getpid(), SIGABRT, value), 0);
    EXPECT_EQ(SignalAnstehend(), 1);
    EXPECT_EQ(SignalLetzteNummer(), SIGABRT);
}

// A scripted run has nobody to answer the sheet: from SignalSofortEnde on, a signal from outside
// ends the process at once with the code of a signal, a line naming it and the clean-up, also
// where the sheet's handling is installed after it.  Before, SIGINT showed the sheet, which took
// the script's events as the answer, and SIGTERM and SIGHUP were not caught at all.
void aufraeumen() {
    static const char text[] = "aufgeraeumt\n";
    const ssize_t n = ::write(STDERR_FILENO, text, sizeof text - 1);
    (void)n;
}

TEST_F(Signale, AScriptedRunEndsAtASignalAtOnce) {
    struct Fall {
        int signal;
        const char* zeile;
    };
    for (const Fall& f : {Fall{SIGINT, "SIGINT \\(Unterbrechung\\)"}, Fall{SIGTERM, "SIGTERM \\(Beendigung\\)"},
                          Fall{SIGHUP, "SIGHUP \\(Sitzung beendet\\)"}, Fall{SIGQUIT, "SIGQUIT \\(Abbruch\\)"}}) {
        SCOPED_TRACE(f.signal);
        EXPECT_EXIT(
            {
                SignalSofortEnde(aufraeumen);
                InitSignalBehandlung(abortFn);
                std::raise(f.signal);
                std::fputs("weiter\n", stderr);
            },
            ::testing::ExitedWithCode(talp::exitcodeZahl(talp::Exitcode::Signal)),
            std::string("talp: Signal ") + f.zeile + " empfangen: der Lauf wird sofort beendet \\(Exit-Code 12\\)" +
                "[^\n]*\naufgeraeumt\n$");
    }
    // Without it the signal is recorded for the sheet, as in a window.
    InitSignalBehandlung(abortFn);
    std::raise(SIGINT);
    EXPECT_EQ(SignalAnstehend(), 1);
}

TEST(SignalTexte, ComparisonSigns) {
    EXPECT_STREQ(VergleichszeichenKleiner(1, 2), "<");
    EXPECT_STREQ(VergleichszeichenKleiner(2, 2), "\xF3");
    EXPECT_STREQ(VergleichszeichenKleiner(3, 2), ">");
    EXPECT_STREQ(VergleichszeichenGroesser(3, 2), ">");
    EXPECT_STREQ(VergleichszeichenGroesser(2, 2), "\xF2");
    EXPECT_STREQ(VergleichszeichenGroesser(1, 2), "<");
}

TEST(SignalTexte, FormatText100) {
    EXPECT_STREQ(FormatText100("%d-%s", 5, "ab"), "5-ab");
    std::string t120(120, 't'), t99(99, 'u'), t100(100, 'v');
    EXPECT_STREQ(FormatText100("%s", t120.c_str()), "");
    EXPECT_STREQ(FormatText100("%s", t100.c_str()), "");
    EXPECT_EQ(std::string(FormatText100("%s", t99.c_str())), t99);
}

}  // namespace
