// List graphics: graphic blocks inside ZAV list files with their drawing state, the plot file for
// the drawing viewer, texts, lines, areas, arcs and circles, dimensions, arrows, level marks and
// labels.
//
// Callers draw in world coordinates. A block stores two scales (cm of paper per world unit) and a
// rotation; every operation turns its points by the rotation and multiplies them by the scales
// before it writes the record. While a plot file is open the same operations append its entities.
// Every record goes through the list writer's byte output, so write failures are counted per
// stream (ZavSchreibFehlerDatei) and a null stream writes nothing.
#pragma once

#include <vector>

#include <cstdio>

#include "base/itext.h"

// Caption record of a block: lines 1 to 3 form the first group, 4 to 6 the second; an empty line
// is absent.
struct ZAV_GRAFIKTITEL {
    char Zeile[6][80];
};

// The drawing state that the drawings of other modules read.
struct ZavGrafikZustand {
    std::FILE* datei = nullptr;
    std::FILE* gemerkteDatei = nullptr;
    double sx = 0, sy = 0, smax = 0;
    double rotation = 0;
    double textWinkel = 0;
    int xRichtung = 0;  // 1: x1 < x2, else 3
    int yRichtung = 0;  // 0: y1 < y2, else 2
    double vorzeichen = 1.0;
    int yUmgekehrt = 0;
    double fensterY1 = 0, fensterY2 = 0, spiegelSumme = 0;
    int fuellung = 1;
    int fuellmuster = 0;
    int farbModus = 0;
    int stift[3] = {0, 0, 0};
    double stiftHelligkeit = 0;
    int fuellFarbe[3] = {0, 0, 0};
    double fuellHelligkeit = 0;
    int musterFarbe = 0;
    int massEnden = 0;
    int massToggle = 0;
    // The row of dimension texts that do not fit between their extension lines (paper cm): the
    // line's distance from the origin, where its last text ends and where its last dimension
    // began, along the line.
    double massReiheLage = 0, massReiheBis = -1e300, massReiheAnfang = 1e300;
    // Set by the chains of sections (they keep the far side of their lines free): texts that do
    // not fit go there in one row; otherwise they alternate between two heights above the line.
    bool massReiheGegenueber = false;
    // Distance (paper cm) from a dimension line to the middle of its text where the text fits
    // between the extension lines: positive on the usual side (left of the line's direction),
    // negative on the far side; 0 is the usual 1.6 h. And its shift along the line from its
    // middle (paper cm).
    double massTextAbstand = 0, massTextLaengs = 0;
    // Plot file.
    std::FILE* plot = nullptr;
    double plotMassstab = 0;
    int farbAnzahl = 5;
    int plotStift = 0, plotFuellung = 0, plotLinienart = 0, plotSchrift = 0;
    int entitaet = 1, punkt = 1;
};

const ZavGrafikZustand& ZavGrafik();
// Back to the start values of a run (tests).
void ZavGrafikReset();

// ---- Blocks and state ------------------------------------------------------------------------

// Opens a block. A scale that is not positive is refused: nothing is written, the state is left
// without a block (drawing operations then write nothing) and the result is 1; else 0.
int ZavGrafikAnfang(std::FILE* file, double x1, double y1, double x2, double y2, double sx, double sy, double rotation,
                    const ZAV_GRAFIKTITEL* titel);
// The same with one scale for both axes (Massstab), or without rotation and title (Alt); results
// as ZavGrafikAnfang.
int ZavGrafikAnfangMassstab(std::FILE* file, double x1, double y1, double x2, double y2, double massstab,
                            double rotation, const ZAV_GRAFIKTITEL* titel);
int ZavGrafikAnfangAlt(std::FILE* file, double x1, double y1, double x2, double y2, double sx, double sy);

std::FILE* ZavSetDatei(std::FILE* file);
std::FILE* ZavResetDatei();
void ZavSetFuellung(int on);
void ZavSetFuellmuster(int n);
void ZavSetFarbModus(int on);
int ZavGetFarbModus();  // the colour mode last set (nonzero = on)
// Paper length (cm) in world units; 1 when no block with positive scales is open (wx, wy 0).
int ZavMassstabUmrechnen(double laenge, double* wx, double* wy);
void ZavSetTextWinkel(double winkel);
// The block rotation itself (drawings that place their elements in a frame of their own set it to
// 0 for a while and back).
void ZavSetRotation(double rotation);
double ZavGetTextWinkel();
void ZavSetLinienart(int art);
void ZavSetStiftFarbe(int farbe);
void ZavSetStiftFarbeRGB(int rot, int gruen, int blau);
void ZavSetStiftHelligkeit(double prozent);
void ZavSetFuellFarbe(int farbe);
void ZavSetFuellFarbeRGB(int rot, int gruen, int blau);
void ZavSetFuellHelligkeit(double prozent);
void ZavSetMusterFarbe(int farbe, int muster);
void ZavCode59();
void ZavCode60();
void ZavCode61();
// Groups save the text angle, the rotation and the plot settings and restore them at their end;
// nested groups each restore what their own start saved.
void ZavGruppeAnfang();
void ZavGruppeEnde();

// ---- Plot file -------------------------------------------------------------------------------

using PlotDateiKopf = void (*)(std::FILE* stream, const char* titel, double schiebX, double schiebY, double breite,
                               double hoehe);
void PlotDateiOeffnen(std::FILE* stream, double x1, double y1, double x2, double y2, double massstab, double rotation,
                      const char* titel, PlotDateiKopf kopf);
void PlotDateiOeffnenFarbe(std::FILE* stream, double x1, double y1, double x2, double y2, double massstab,
                           double rotation, const char* format, ...) __attribute__((format(printf, 8, 9)));
void PlotDateiOeffnenGrau(std::FILE* stream, double x1, double y1, double x2, double y2, double massstab,
                          double rotation, const char* format, ...) __attribute__((format(printf, 8, 9)));
void PlotDateiKopfGrau(std::FILE* stream, const char* titel, double schiebX, double schiebY, double breite,
                       double hoehe);
void PlotDateiKopfFarbe(std::FILE* stream, const char* titel, double schiebX, double schiebY, double breite,
                        double hoehe);
void PlotDateiSchliessen();
void PlotDateiSetStift(int stift);
void PlotDateiSetFuellung(int fuellung);
void PlotDateiSetLinienart(int art);
void PlotDateiSetSchrift(int schrift);
void PlotDateiSetLayer(int layer);
// For drawings that write plot entities of their own: the counters after them, and the plot
// stream switched off (null) and on again around a call; returns the stream it replaced.
void ZavPlotZaehlerSetzen(int entitaet, int punkt);
std::FILE* ZavPlotDateiUmschalten(std::FILE* stream);

// ---- Texts -----------------------------------------------------------------------------------

void ZavText(double x, double y, const char* text);
void ZavTextGedreht(double x, double y, const char* text);
void ZavTextRichtung(double x, double y, const char* text);
void ZavTextRichtungF(double x, double y, int ausrichtung, int art, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void ZavTextPos6(double x, double y, const char* text);
void ZavTextPos5(double x, double y, const char* text);
void ZavTextPos5Senkrecht(double x, double y, const char* text);
void ZavTextPos8(double x, double y, const char* text);
void ZavTextPos2(double x, double y, const char* text);
void ZavTextF(double x, double y, int ausrichtung, int art, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// The same texts from outside the program (a layer's name, a profile's name): written cleaned and
// with no "»" that would end the drawing text early (ZavZeichnungsText, report/zavtext.h).
void ZavText(double x, double y, const Fremdtext& text);
void ZavTextGedreht(double x, double y, const Fremdtext& text);
void ZavTextRichtung(double x, double y, const Fremdtext& text);
void ZavTextPos6(double x, double y, const Fremdtext& text);
void ZavTextPos5(double x, double y, const Fremdtext& text);
void ZavTextPos5Senkrecht(double x, double y, const Fremdtext& text);
void ZavTextPos8(double x, double y, const Fremdtext& text);
void ZavTextPos2(double x, double y, const Fremdtext& text);
// Alignment code of records 9 and 10 and the plot position of the printf variants.
int ZavTextCode(int ausrichtung, int art);
int ZavTextPlotPosition(int ausrichtung, int art);

// ---- Lines, areas, arcs and circles ----------------------------------------------------------

void ZavLinie(double x1, double y1, double x2, double y2);
void ZavGrafikLinie(double dx1, double dy1, double dx2, double dy2, double ax, double ay);
void ZavRechteck(double x1, double y1, double x2, double y2);
void ZavRechteckMitte(double cx, double cy, double breite, double hoehe);
void ZavPolygon(int n, const double* xs, const double* ys);
void ZavRechteckGefuellt(double x1, double y1, double x2, double y2);
void ZavRechteckMitteGefuellt(double cx, double cy, double breite, double hoehe);
void ZavRechteckMitLoch(double x1, double y1, double x2, double y2, double hx1, double hy1, double hx2, double hy2);
void ZavPolygonGefuellt(int n, double* xs, double* ys);
void ZavFlaecheMitLoechern(int n, double* xs, double* ys, int nLoecher, const int* lochPunkte, double* lochX,
                           double* lochY, int nKreise, const double* kreisX, const double* kreisY,
                           const double* kreisFlaeche);
void ZavStreifen(double x1, double y1, double x2, double y2, double w, int umriss);
void ZavKreis(double cx, double cy, double durchmesser);
void ZavKreisDiagramm(double cx, double cy, double durchmesser);
void ZavEllipse(double cx, double cy, double aussen, double innen);
void ZavKreisSektor(double cx, double cy, double durchmesser, double start, double winkel);
void ZavLangloch(double cx, double cy, double laenge, double breite);
void ZavLanglochGefuellt(double cx, double cy, double laenge, double breite);
void ZavBogen(double cx, double cy, double durchmesser, double start, double winkel);
void ZavBogenDiagramm(double ax, double ay, double durchmesser, double start, double winkel);
void ZavFuellmusterTafel(std::FILE* file);
// Writes the pattern sheet into the component's temporary list and shows it; 0 shown, 1 the file
// could not be written.
int ZavFuellmusterZeigen();

// ---- Dimensions, arrows, level marks and labels ----------------------------------------------

int ZavSetMassEnden(int flags);  // sets the end marks of dimension lines; returns the flags
double ZavMassLinie(double x1, double y1, double x2, double y2, double h, const char* text, const char* hochText,
                    double platz, int position);
double ZavMassZahl(double x1, double y1, double x2, double y2, double h);
// Where dimension texts that do not fit go: true, to the far side of the line in one row
// (the chains of sections); false (the default), alternately at two heights above it.
void ZavMassReiheGegenueber(bool gegenueber);
// Where the text of a dimension that fits between its extension lines stands: abstand, the
// distance in cm of paper from the line to the text's middle (its point), positive on the usual
// side (left of the line's direction), negative on the far side, 0 (the default) the usual 1.6
// times h; laengs, the shift of the text from the middle of the line along it in cm of paper.
// Drawings that place a sloping dimension clear of their lines set it for that one dimension
// and back to (0, 0).
void ZavMassTextLage(double abstand, double laengs);
double ZavMassZahlEinheit(double x1, double y1, double x2, double y2, double h, double schritt, int modus);
double ZavMassZahlZehntel(double x1, double y1, double x2, double y2, double h, int modus);
// The text and superscript ZavMassZahl writes for a distance in metres; false below 0.01.
bool ZavMassZahlText(double laenge, char* text, int textSize, char* hoch, int hochSize);
// The half centimetres ZavMassZahl prints for a distance in metres (1.20 with its raised 5 is
// 241): whole centimetres below a quarter, a half from a quarter on, the next centimetre from
// three quarters on.  0 below 0.01 m, which is not printed.
long ZavMassHalbeZentimeter(double laenge);
// The parts of a dimension chain through the sorted positions (m) as their dimension numbers
// print them, in half centimetres: each part rounded so that they add up to the chain's whole
// length as its own dimension number prints it, by the largest remainders (a part that prints
// alone 120.25 cm as 1.20 with its raised 5 may print 1.20 beside another one, so that 1.20⁵ +
// 0.40 + 1.20 make the 2.80⁵ of the whole).  A part below 0.01 m is not printed and counts 0.
std::vector<long> ZavMasskettenTeile(const std::vector<double>& lagen);
// ZavMassZahl with the number given in half centimetres (as ZavMasskettenTeile gives it), written
// as ZavMassZahl writes the distance between the points.
double ZavMassZahlHalbe(double x1, double y1, double x2, double y2, double h, long halbe);
void ZavMasskettePolygon(int n, const double* xs, const double* ys, double ax, double ay, double bx, double by,
                         double h);
void ZavPfeilMitText(double x, double y, const char* text1, const char* text2, double groesse, double winkel);
void ZavPfeilMitFussstrich(double x, double y, double groesse, double winkel, const char* text);
void ZavHoehenKote(double x, double y, const char* text, int gefuellt, double groesse);
void ZavHoehenKoteMitLinie(double x, double y, double laenge, const char* text1, const char* text2, int muster,
                           double groesse);
void ZavWasserspiegel(double x, double y, const char* text, double groesse);
void ZavKastenText(const char* text, double x, double y, double hoehe, double teiler);
void ZavKastenTextCm(double x, double y, double hoeheCm, const char* text);
void ZavKastenZahl(double x, double y, double hoeheCm, int zahl);
void ZavKastenTextFaktor(double x, double y, double hoehe, double teiler, const char* text);
void ZavKreisText(double x, double y, double hoehe, double teiler, const char* text);
void ZavKreisZahl(double x, double y, double hoehe, double teiler, int zahl);
