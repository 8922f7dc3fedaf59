// Pictures of imported cross-sections: the drawing on the screen, the list output (drawing and
// tables of a thin-walled section, characteristic values of a thick-walled one) and the prepared
// outlines (walls, contours) from which a sheet asks for faces, corners, normals and bisectors.
// Lengths of the exchange text are in cm; list drawings are written in mm (coordinates times 10).
#pragma once

#include <cstdio>

#include "steel/qimport.h"

// A point or vector of the section plane: x is always 0.
struct QImport_Vektor {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Picture window of a list graphic in cm.
struct QImport_Fenster {
    double yMin = 0.0;
    double yMax = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;
};

// Draws the PICTURE part of the node into the rectangle (pixels) less the margin; filter 3 draws
// any kind, another value only that kind.
void Draw_QImport_Picture(QImport* q, int x1, int y1, int x2, int y2, int rand, int artFilter);

// Writes every marked section of the list: kind 1 with drawing and tables, others with values.
void Write_QImports_to_ZAV(std::FILE* f);
void Write_QImport1_to_ZAV(std::FILE* f, QImport* q);
void Write_QImport2_to_ZAV(std::FILE* f, QImport* q);
// One axis arrow of a list graphic; the points in cm, written times 10 (times c for the scaled
// variant); w is the drawing scale of the graphic.
void Write_QImport_Arrow(std::FILE* f, const char* text, const QImport_Vektor& start, const QImport_Vektor& richtung,
                         const QImport_Fenster& fenster, double w);
void Write_QImport_Arrow_Scaled(std::FILE* f, const QImport_Vektor& start, const QImport_Vektor& richtung,
                                const char* text, const QImport_Fenster& fenster, double c, double w);
// Scales the size number of the list graphic head (initially 1710).
void Set_QImport_Picture_Factor(int faktor);

// Thin-walled section: prepares the walls (coordinates relative to the centre of gravity) and
// returns their count, 0 on failure.
int Prepare_Qimport_FotoArea1(QImport* q);
// 4 for a wall of the prepared node, else 0.
int Get_QImport_Line_Sides(const QImport* q, int wand);
// Side 1 along the wall, 2 its left normal, 3 against the wall, 0 and 4 its right normal; 1 and the
// unit vector, 0 for invalid arguments or a wall without length.
int Get_QImport_Line_Normal(const QImport* q, int wand, int seite, QImport_Vektor* v);
// Corner 1 end/right, 2 end/left, 3 start/left, 0 and 4 start/right of the wall's faces with the
// diagonal through it; 1 (flag 1), 0 for invalid arguments or a wall without length.
int Get_QImport_Line_Corner(const QImport* q, int wand, int ecke, int* flag, QImport_Vektor* punkt,
                            QImport_Vektor* diagonale);

// Polygon section: prepares the contours (arcs resolved into points) and returns their count, 0
// on failure.
int Prepare_Qimport_FotoArea2(QImport* q);
// Point count of a contour of the prepared node, 0 when invalid.
int Get_QImport_Poly_Points(const QImport* q, int kontur);
// Unit normal (0, dz/L, -dy/L) of the edge from point j to the next; 1, or 0 when invalid.
int Get_QImport_Edge_Normal(const QImport* q, int kontur, int j, QImport_Vektor* v);
// Bisector at vertex j (the point count stands for vertex 0): flag -1/+1 with the unit direction,
// 0 when an edge has no length or the edges are nearly opposite; 1 for valid arguments.
int Get_QImport_Vertex_Bisector(const QImport* q, int kontur, int j, int* flag, QImport_Vektor* punkt,
                                QImport_Vektor* richtung);

// Drops both prepared outlines and sets the picture factor back (tests, program end).
void Reset_QImport_Bilder();
