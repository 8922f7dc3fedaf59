// The state of the program's run that every folder reads: the mode the program was started in
// (with the caller and the column-base position) and whether the output list still matches the
// data.  The shell sets it at start-up; the calculation, the lists and the sheets read it.
#pragma once

// Modes of the run.
constexpr int kModusFundament = 0;     // a foundation component
constexpr int kModusAufgerufen = 1;    // called by another program (7Q-KORV)
constexpr int kModusStuetzenfuss = 2;  // a stand-alone steel column-base position

// Sub-modes of the called mode.
constexpr int kUntermodusKeiner = 0;
constexpr int kUntermodusInput = 1;  // third argument "INPUT": answer with a return record
constexpr int kUntermodusCalc = 2;   // third argument "CALC": calculate at once, save and end

// Program state that the calculation shares with the shell.
struct TALP_PROGRAMM {
    int Modus = 0;            // 0 foundation component, 1 called by another program, 2 column-base position
    char Aufrufer[32] = "";   // caller name in mode 1
    int ProzessNr = -1;       // mode 2: the process number of the position
    int Veraltet = 1;         // results-stale flag: 1 while the output list does not match the data
    char PositionNr[8] = "";  // mode 2: position number and title for the list head
    char PositionTitel[52] = "";
};
TALP_PROGRAMM& TalpProgramm();

// Back to the start state (a foundation component, results stale).
void ResetTalpProgramm();
