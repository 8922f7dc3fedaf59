// Start-up services of the application: the table of standard-I/O functions handed to the GUI
// library, the handling of the termination and floating-point signals with the sheet
// "SIGNAL EMPFANGEN", and small text helpers.
#pragma once

#include <csignal>
#include <cstdint>

#include "platform/gsu.h"

// ---------------------------------------------------------------------------------------------
// Standard-I/O table: count 18, then fopen, fclose, fread, fwrite, ferror, fscanf, fprintf, fseek,
// ftell, fsetpos, fgetpos, fgets, fgetc, fputs, fputc, ungetc, sscanf, sprintf.
// ---------------------------------------------------------------------------------------------

extern const GSU_STDIO_TABLE StdioFktTabelle;

// Hands StdioFktTabelle to the GUI library (GSUSetStdioFctPtr) and returns its result, which the
// application passes on when it opens graphic mode.
intptr_t SetStdioFunktionen();

// ---------------------------------------------------------------------------------------------
// Signals.  Caught: abnormal termination (SIGABRT), control-break (SIGQUIT), floating point
// (SIGFPE) and interrupt (SIGINT).  The handler only records the signal in the pending flag; the
// GUI library's event loop polls the flag and then shows the sheet "SIGNAL EMPFANGEN", on which
// the user ignores the signal or ends the program.  A synchronous arithmetic trap (SIGFPE raised
// by the processor) cannot be resumed: it shows its text on standard error and ends the program
// with exit code 3 at once; so does the program's own abort(), which never returns to its caller.
// ---------------------------------------------------------------------------------------------

// Signal numbers as the sheet names them.
constexpr int kSignalAbbruch = SIGABRT;  // "TYP: ABNORMAL TERM."
constexpr int kSignalBreak = SIGQUIT;    // "TYP: CONTROL BREAK"
constexpr int kSignalFloat = SIGFPE;     // "TYP: ... FLOAT-OP" by sub-code
constexpr int kSignalCtrlC = SIGINT;     // "TYP: CONTROL C"

// The application's abort function (it leaves the sheets and graphic mode and ends the program).
using SignalAbbruchFn = void (*)();

// Installs the handler for the four signals (sigaction), resets the floating-point unit, clears
// the pending flag, stores the abort function and registers the flag and SignalEmpfangenDialog
// with the GUI library's event loop; returns the library's result.
int InitSignalBehandlung(SignalAbbruchFn abortFunction);
// Puts the default handling of the four signals back (for tests).
void EndeSignalBehandlung();

// A scripted run (TALP_SCRIPT) has nobody to answer the sheet, and its batch job must not take an
// interrupted run for a finished one.  From this call on every signal that would show the sheet
// (SIGINT, SIGQUIT, SIGABRT and SIGFPE sent by another process) and SIGTERM and SIGHUP end the
// process at once: a line on standard error naming the signal ("talp: Signal SIGTERM
// (Beendigung) empfangen: ..."), then `aufraeumen` (null: none; it runs in the signal handler and
// may only call what is safe there, such as unlink), then the exit code Exitcode::Signal
// (platform/exitcode.h).  Nothing else is written: the input file stays as it was.
using SignalAufraeumenFn = void (*)();
void SignalSofortEnde(SignalAufraeumenFn aufraeumen);

// Records a signal as the handler does (signal number and sub-code: for SIGFPE the si_code).
void SignalHandler(int signal, int subCode);
// The point where the floating-point unit is reset after a signal; does nothing.  Returns 0.
int ResetFloatingPoint();

// State of the handler.
int SignalAnstehend();       // 1 after a signal, until the sheet was shown
int SignalLetzteNummer();    // the last signal caught (0 before any)
int SignalLetzterSubcode();  // its sub-code

// The type text of a signal: "TYP: ABNORMAL TERM.", "TYP: CONTROL BREAK", "TYP: CONTROL C", for
// SIGFPE by si_code (FPE_FLTINV "TYP: INVALID FLOAT-OP", FPE_INTDIV and FPE_FLTDIV
// "TYP: ZERODIVIDE", FPE_FLTOVF "TYP: OVERFLOW FLOAT-OP", FPE_FLTUND "TYP: UNDERFLOW FLOAT-OP",
// FPE_FLTRES "TYP: INEXACT FLOAT-OP", FPE_INTOVF "TYP: OVERFLOW FLOAT-OP", a signal sent by a
// process (SI_USER, SI_TKILL, SI_QUEUE) "TYP: EXPLICITGEN FLOAT-OP"); any other value gives the
// empty text (only the label "TYP:" is shown).
const char* SignalTypText(int signal, int subCode);

// The sheet shown from the event loop: clears the pending flag, empties the key queue, shows the
// sheet and waits.  Ignore button or any key but ESC: back to the program.  Abort button or ESC:
// the abort function, which leaves the sheets and graphic mode; when it returns (or without one)
// the program ends with exit code 3.
void SignalEmpfangenDialog();

// Back to the initial state and default signal handling, without the immediate end (for tests).
void ResetSignalBehandlung();

// ---------------------------------------------------------------------------------------------
// Small text helpers.
// ---------------------------------------------------------------------------------------------

// "<" when a < b, "\xF3" (the sign "less or equal") when a == b, ">" otherwise.
const char* VergleichszeichenKleiner(float a, float b);
// ">" when a > b, "\xF2" (the sign "greater or equal") when a == b, "<" otherwise.
const char* VergleichszeichenGroesser(float a, float b);
// Formats into a static buffer of 100 bytes; a text of 100 characters or more leaves it empty.
const char* FormatText100(const char* format, ...) __attribute__((format(printf, 1, 2)));
