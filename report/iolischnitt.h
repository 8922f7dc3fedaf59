// Section drawings of reinforced-concrete bodies in the output list: the plan section at a
// height and the vertical sections along x and along y, with hatching, dimension chains, the axis
// arrow and the reinforcement (bars cut by the plane, bars in the plane, distribution lines).
//
// Coordinates are metres in the body's frame: x and y in plan, z upwards from the underside of
// the lowest layer.
#pragma once

#include <cstdio>
#include <vector>

// The body as a stack of layers; the corners of all layers lie one after another in the four
// corner arrays.
struct OLIS_SCHICHTEN {
    int nSchichten = 0;
    std::vector<double> dicke;
    std::vector<int> sichtbar;
    std::vector<int> nEcken;
    std::vector<double> xUnten, yUnten, xOben, yOben;
    std::vector<int> xBemassung, yBemassung, zBemassung;
    double xKette = 1.5, yKette = 1.5, zKette = 1.5;
};

constexpr int OLIS_STREIFEN_MAX = 100;

// Points and strips between them (a wall on a strip footing); fixed size.
struct OLIS_STREIFEN {
    double unten = -1.0, oben = -1.0;
    int nPunkte = 0;
    double px[OLIS_STREIFEN_MAX] = {}, py[OLIS_STREIFEN_MAX] = {};
    int nStreifen = 0;
    int von[OLIS_STREIFEN_MAX] = {}, bis[OLIS_STREIFEN_MAX] = {};
    double breite[OLIS_STREIFEN_MAX] = {};
};

// The reinforcement in groups (one bar shape and position number each) with their bar rows.
struct OLIS_BEWEHRUNG {
    int nGruppen = 0;
    std::vector<int> nFormpunkte;
    std::vector<double> form1, form2, form3;  // along, across; form3[g] the bar diameter [m]
    std::vector<int> nReihen;
    std::vector<double> ox, oy, oz;      // origin of a row
    std::vector<double> rx, ry, rz;      // orientation vector
    std::vector<double> ankerS, ankerT;  // label anchor in the shape plane
    std::vector<int> anzahl;             // bars of a row
    std::vector<double> abstand;         // spacing of the bars [m]
};

// The view.
struct OLIS_ANSICHT {
    double massstab = 1.0;
    double rotation = 0.0;
    int art = 0;  // 0 plan at height schnitt, 1 section along x at y = schnitt, 2 along y at x
    double schnitt = 0.5;
    int spiegelX = 0, spiegelY = 0;
    double clipVon = -1e100, clipBis = 1e100;
    double flaecheVon = -1e100, flaecheBis = 1e100;
    int gestricheltUnten = 0, gestricheltOben = 0;
    int schraffur = 0;
    int ketteX = 1, ketteY = 1, ketteZ = 1;
    int nExtra = 0;
    std::vector<double> x1, y1, z1, x2, y2, z2;
    double achseZ = 0.0;
};

// Sets up the three records: room for the sum of the corner capacities, the shape points and the
// bar rows of every group, and nExtra extra dimension lines.
void InitOLIS(OLIS_SCHICHTEN* schichten, int n, const int* kapazitaet, OLIS_BEWEHRUNG* bewehrung, int g,
              const int* formpunkte, const int* reihen, OLIS_ANSICHT* ansicht, int nExtra);
void FreeOLIS(OLIS_SCHICHTEN* schichten, OLIS_BEWEHRUNG* bewehrung, OLIS_ANSICHT* ansicht);
void InitOLISStreifen(OLIS_STREIFEN* streifen);

// One view as one graphic block. 0 drawn; 1 the vertical section refused the data (the block is
// closed all the same and the corners are mirrored back). breite and hoehe receive the drawn
// extent times the scale.
int ZavBetonSchnitt(std::FILE* liste, OLIS_SCHICHTEN& schichten, const OLIS_STREIFEN& streifen,
                    const OLIS_BEWEHRUNG& bewehrung, const OLIS_ANSICHT& ansicht, double* breite, double* hoehe);

void ZavBetonXYSchnitt(const OLIS_SCHICHTEN& schichten, const OLIS_STREIFEN& streifen, const OLIS_ANSICHT& ansicht,
                       double achseX, double achseY, int pass);

// 0 done; 1 when drawing stops at a layer without section above one without section.
int ZavBetonXZSchnitt(int n, const int* nEcken, const double* dicke, const double* uUnten, const double* vUnten,
                      const double* uOben, const double* vOben, double streifenUnten, double streifenOben,
                      int nStreifenPunkte, const double* streifenU, double schnitt, int gestricheltUnten,
                      int gestricheltOben, const int* uBemassung, const int* zBemassung, double zKettenPos,
                      double uKettenPos, int nExtra, const double* eu1, const double* ez1, const double* eu2,
                      const double* ez2, int ketteU, int ketteZ, int schraffur, int pass);

int ZavAs(const OLIS_BEWEHRUNG& bewehrung, int art, double schnitt, int pass);  // always 0
// A bar diameter in m as the labels write it: whole millimetres, the rest cut off. A diameter that
// misses its millimetre only by the binary representation of its decimal (2.8 cm x 0.01 is
// 0.027999999999999997 m) counts as that millimetre; one that is not finite gives 0.
int DurchmesserMm(double d);
void ZavVerteilungslinie(int nummer, int anzahl, int durchmesser, double x1, double y1, double x2, double y2);
void ZavStabzeichen(double x, double y, double x0, double y0, double winkel);

// The extent measured by the last drawing (tests and callers that place the block).
struct ZavSchnittZustand {
    double xLow = 1e100, yLow = 1e100, xHigh = -1e100, yHigh = -1e100;
    double massstab = 1.0;
    double beschriftung = 0.21;
    double rahmenBeschriftung = 0.21;
    double horizontaleKette = -1.0, vertikaleKette = -1.0;
};
const ZavSchnittZustand& ZavSchnitt();
void ZavSchnittReset();
// The state a drawing of its own starts from: extent reset, the scale and the label units of it.
void ZavSchnittZustandSetzen(double massstab);
