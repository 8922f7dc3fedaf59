// The progress sheet "Berechnungsfortschritt" of a calculation run: the number of checks and of
// collectives the run walks through, and the sheet with its three lines that the design steps
// advance.
#pragma once

// 1: a run shows its progress sheet; the program switches it on once its screen is open, runs
// without a screen (tests, batch runs) leave it off. A start-up setting: the module resets keep it.
void SetTalpFortschrittsanzeige(int an);

// Opens the sheet for the run that is about to start when it walks through more than 1000
// collectives or designs a steel column base and the display is switched on; 1 opened, else 0.
// The run closes it (MsgFortschritt_Close) at its end.
int TalpFortschrittOeffnen();
