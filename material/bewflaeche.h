// Small sheet "Bew.fläche Stabstahl" that adds up the areas of bars chosen by diameter.
#pragma once

// Total area of the chosen bars in m², or -1.0 when the user cancels.  The counts are offered
// again at the next call.
double BewFlaecheStabstahlDialog();
// Counts and position back to the start (for tests).
void ResetBewFlaeche();
