// Drawing library of the list graphics: axis crosses, distribution diagrams, limit lines,
// arrows and load symbols, support, reinforcement and hatch symbols, bold texts, shelf labels and
// dimension chains through collected points. Every operation draws into the graphic block that is
// open (ioliplot.h) in world coordinates of that block.
#pragma once

#include <cstdio>
#include <vector>

struct PtrArray;

// ---- Axis cross ------------------------------------------------------------------------------

struct ZAV_ACHSENKREUZ {
    double Breite, Hoehe;                                   // cm
    double RandYEnde, RandXEnde, RandYAnfang, RandXAnfang;  // cm
    double XMin, XMax, YMin, YMax;
    int XRichtung;              // 1: x grows to the right, else to the left
    int YRichtung;              // 0: y grows upwards, else downwards
    double XTeilung, YTeilung;  // tick steps; 0 or less: no ticks
    int Gitter;                 // nonzero: dashed grid at every tick
    char XText[100];
    char YText[100];
};

ZAV_ACHSENKREUZ* InitZAV_ACHSENKREUZ(ZAV_ACHSENKREUZ* a);
// Opens the block and draws both axes; the block stays open. An axis of zero length (or a null
// record) is refused: nothing is written and the result is 1; else 0.
int ZavAchsenkreuz(std::FILE* file, const ZAV_ACHSENKREUZ* a);
// Writes the closing record of the current block.
void ZavGrafikEnde();
// A block of its own: a polyline through the n points with both axes through the origin, the
// ranges taken from the points and widened to include 0, scaled to the width and height in cm.
// x direction code 1: x grows to the right, else to the left; a nonzero reversal flag turns y
// downwards. The block becomes the current list stream and is closed. A curve without width or
// height (all x or all y values 0, or a size that is not positive) or without points is refused:
// nothing is written and the result is 1; else 0.
int ZavKurvenGrafik(std::FILE* file, int n, const double* xs, const double* ys, int xRichtung, int yUmkehr,
                    double breite, double hoehe);

// ---- Distribution diagram ---------------------------------------------------------------------

// 1 drawn, 0 refused (nothing written). All values equal: the first and the last value of the
// caller's array become 0.
int ZavDiagramm(double links, double unten, double rechts, double oben, const double* positionen, double* werte, int n,
                const char* achsText, const char* unterschrift, double textHoehe);
// The n values stand at equally spaced positions over the height; the first and the last position
// only take part in the refusal test (a span below 0.1). The axis label and the caption are written
// as unturned text records with their plot text entities. Results as ZavDiagramm.
int ZavDiagrammAequidistant(double links, double unten, double rechts, double oben, double erstePosition,
                            double letztePosition, double* werte, int n, const char* achsText, const char* unterschrift,
                            double textHoehe);

// ---- Limit line ---------------------------------------------------------------------------------

struct ZAV_GRENZLINIE {
    char Name[12];
    int Muster;
    double X1, Y1, X2, Y2;
    int Parallele;
    int Schalter2;
    int Anzahl;
    std::vector<double> Position;
    std::vector<double> Wert;
    double Massstab;
    double TextAbstand;  // cm
    int Stellen;
    int Seite;  // 0: positive values to the left of P1 -> P2, else to the right
};

void InitAlloc_ZAV_GRENZLINIE(ZAV_GRENZLINIE* g, int n);
void Copy_ZAV_GRENZLINIE(ZAV_GRENZLINIE* ziel, const ZAV_GRENZLINIE* quelle);
void Free_ZAV_GRENZLINIE(ZAV_GRENZLINIE* g);
void ZavGrenzline(const ZAV_GRENZLINIE* g);

// ---- Arrows and loads --------------------------------------------------------------------------

void ZavPfeil(double x, double y, double winkel, double laenge, double kopfLaenge, double kopfBreite, int art);
void ZavPfeilBeschriftung(double x, double y, double winkel, double laenge, double kopfLaenge, double kopfBreite,
                          int art, double textHoehe, const char* text);
void ZavBogenPfeil(double x, double y, double radius, double anfang, double ende, double kopfLaenge, double kopfBreite,
                   int art, double textHoehe, const char* text);
void ZavLastPfeilVertikal(double x, double y, double laenge, const char* text);
void ZavLastPfeilHorizontal(double x, double y, double laenge, const char* text);
void ZavStreckenlast(double x1, double y1, double x2, double y2, double hoehe, double textHoehe, const char* text);
void ZavDoppelpfeil(double x1, double y1, double x2, double y2, const char* text1, const char* text2);
void ZavSchnittlinie(double x1, double y1, double x2, double y2, double schenkel, const char* text1, const char* text2);

// ---- Support, reinforcement and hatch symbols -----------------------------------------------

void ZavAuflagerSymbol(double x, double y, double winkel, int muster, int kreis, int linie, double groesse);
void ZavSchraffurSymbol(double x, double y, double winkel, double groesse);
void ZavBewehrungsangabe(double x1, double y1, double x2, double y2, double groesse, int gueteIndex,
                         int durchmesserIndex, double abstand, double flaeche, double wert1, double wert2, int nummer);
// One of eight small symbols (kind 0 .. 7) of size w about (x, y); the first argument is not read.
void ZavSymbolArt(int frei, int art, double w, double x, double y, double laenge);
// A band width that is not positive is refused (nothing written).
void ZavSchraffurBand(double x1, double y1, double x2, double y2, double d, int art);

// ---- Bold text, shelf labels, dimension chains -----------------------------------------------

void ZavTextFett(double x, double y, const char* text);
// Removes trailing blanks of the text in place.
void ZavFahnentext(double x0, double y0, double x1, double y1, double h, char* text);
void ZavFahnentextF(double x0, double y0, double x1, double y1, double h, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
void ZavFahnentextMarke(double x0, double y0, double x1, double y1, int marke, double h, const char* format, ...)
    __attribute__((format(printf, 7, 8)));

// Collects a point (PUNKT2D on the heap) at the end of the array: 1, or 0 without change.
int ZavMasspunktAnhaengen(PtrArray* punkte, double x, double y);
// Both chains consume the collection when they draw (points released, item block freed) and
// return the largest result of the dimension operations, or 0.
double ZavMassketteGerichtet(PtrArray* punkte, const char* einheit, double xRef, double yRef, double winkel, double a,
                             double b, int c);
double ZavMassketteAchse(PtrArray* punkte, const char* einheit, int art, double lage, double a, double b, int c);
