// Editor areas of a national annex's parameter sets: each fills a scroll area of the dialog
// toolkit (dialog/isva.h) with the set's values bound in place, so an edit changes the set at
// once. The caller owns the area and fills it again after every event. What a page shows
// follows the application the national-annex views are optimised for (nad/inadapp.h).
#pragma once

#include "nad/inadec0.h"
#include "nad/inadec2.h"
#include "nad/inadec3.h"
#include "nad/inadec5.h"

// One table row of the editors: for hoehe > 0 the pale bands of column 1 (x 4 to 56) and column 3
// (x 200 to 382), then the non-empty texts at x 10, 67 and 206 on line y; returns the row's bottom.
// EC2: bands from y - 5 to y + hoehe, returns y + hoehe.
int EC2Editor_Zeile(int area, int y, int hoehe, const char* text1, const char* text2, const char* text3, int font);
// EC3 and EC5: bands from y - 10 (EN 1993-1-1 rows in font 4098: y - 8) to y + hoehe (y + 2 for
// hoehe 1); returns that bottom (y + hoehe when hoehe <= 0).
int EC3_1Editor_Zeile(int area, int y, int hoehe, const char* text1, const char* text2, const char* text3, int font);
int EC3_8Editor_Zeile(int area, int y, int hoehe, const char* text1, const char* text2, const char* text3, int font);
int EC5Editor_Zeile(int area, int y, int hoehe, const char* text1, const char* text2, const char* text3, int font);

// The EC2 page: the EN 1992-1-1 section and, for the fire programs, the EN 1992-1-2 section.
// In national mode the page sets k_Brand_Querschnitt and k_m_Brand to 1.0.
void EC2Editor_Fuellen(int area, NAD_EC2* set, int editierbar);

// The EC0 factors over the picture of the factor tables.
void EC0Editor_Fuellen(int area, NAD_EC0* set, int editierbar);

// The EC3 page: EN 1993-1-1 from y 20, then EN 1993-1-8 (application 150 or all rules). The
// application argument is replaced by the one the views are optimised for.
void EC3Editor_Fuellen(int anwendung, int area, NAD_EC3* set, int editierbar);
// One section from y on; y becomes the y below it (the section's bottom + 30).
void EC3_1Editor_Fuellen(int area, int* y, NAD_EC3_1* part, int editierbar);
void EC3_8Editor_Fuellen(int area, int* y, NAD_EC3_8* part, int editierbar);

// The EC5 page: the frame-program block and the timber-check table, by the application.
void EC5Editor_Fuellen(int anwendung, int area, NAD_EC5* set, int editierbar);
// Custom drawing of band *(int*)data (1 to 8) of the picture "NAD\EC5KarstNads.bmp".
void ZeichneEC5Symbol(int x1, int y1, int x2, int y2, void* data);

// Open sections and colours back to the start (tests).
void ResetNADEditoren();
