// The program's main function: start-up in the mode of the run, reading the component's input
// (with the recovery of a backup left by an interrupted calculation), the main loop and leaving;
// and the save of the component's input file that the index sheet and the wiring use.
#pragma once

// The program's main function: start-up, main loop, leaving.  1 after leaving with saving, 0 in
// every other case, either of them 5 in a scripted run in which a calculation failed
// (ScriptExitCode); refusals before the graphic mode end the process with exit code 0.
int TalpMain(int argc, char** argv);

// Writes the component's input file in one piece: into a new file beside it that takes its place
// only when everything was written, so that a failed write leaves the old file as it was.
// 0 written, 1 the file could not be made or written.
int InputDateiSchreiben();
