// A watcher of the input sheets: called after every filling of a page with the page's scroll area
// and the page number, so that a scripted run (and a test) can follow a sheet and queue its next
// events.  Null removes it.
#pragma once

using EingabeBeobachter = void (*)(int area, int seite);

void SetEingabeBeobachter(EingabeBeobachter beobachter);
// Called by the sheets at the end of each page filling.
void EingabeBeobachten(int area, int seite);
