// The sheet "Belastung": per load case the characteristic column (or wall) load, the design values
// of the column load, the extra single and line loads on the plate and the design situations
// (LF 1, LF 2, LF 3) of the stability checks.  The tables are filled from the load-value and
// settings records of the load cases and written back on confirmation; each page writes back only
// the records of its own kind, so the kinds whose pages this opening does not show stay as they
// are.  Cancelling leaves the records untouched and restores PARAM.
#pragma once

// Row of the column-load tables (characteristic and design values).
struct STUETZENLAST_ZEILE {
    int Index = -1;      // running index of the load case, -1 for a new design row
    int Situation = -1;  // -1 none, 0 "ständig", 1 "außerg.", 2 "Erdbeb."
    char Name[25] = {};
    double Werte[6] = {};  // N, Hx, Hy, Mx, My, h (h = -value 6 of the record)
};

struct EINZELLAST_ZEILE {
    int Index = 0;
    double P = 0.0;
    double x = 0.0, y = 0.0;  // cm
};

struct LINIENLAST_ZEILE {
    int Index = 0;
    double q = 0.0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;  // cm
};

struct LF_ZEILE {
    char Name[25] = {};
    int Lf1 = 0, Lf2 = 0, Lf3 = 0;
    int Fest = 0;     // load case of a special or earthquake action
    int Zustand = 1;  // state of the boxes
};

// Nonzero when confirmed (the results are then stale), 0 when cancelled.
int EditLastPropertySheet2();
// Size in bytes of a row of the column-load tables (STUETZENLAST_ZEILE).
int StuetzenLastZeilenGroesse();
// The table of design-value load cases (rows STUETZENLAST_ZEILE), also the loads page of the
// column-base sheet: init, row cells, and the exit that turns the rows into design-value load cases
// (always 0: the page is taken).
void BemLastTabelle_Init(int tabelle);
void BemLastTabelle_Zelle(int mode, int area, int x, int y, void* record);
int BemLastTabelle_Exit(int tabelle);

// Page numbers for the watcher of the sheet (EingabeBeobachten).
constexpr int kLastSeiteStuetze = 0;
constexpr int kLastSeiteBemessung = 1;
constexpr int kLastSeiteEinzel = 2;
constexpr int kLastSeiteLinie = 3;
constexpr int kLastSeiteSituation = 4;
// The table of the page just filled (for the watcher), -1 none.
int LastSheetTabelle(int seite);

// The preview of the extra-load pages: the single and line loads of the tables as they stand, per
// load case, in the preview list of the component.
void _PreviewButtonReaction();

void ResetLastSheet();
