// Exchange with the cross-section program 7Q-MIRL through the exchange file XPRT.TMP: reading a
// section into an imported-section node, starting the program, and handing it a line model.
#pragma once

#include <string>

#include "steel/qimport.h"

// Name of the exchange file: the component path followed by "XPRT.TMP".
std::string XPRT_Dateiname();

// Replaces the node's kind, name and text by the content of XPRT.TMP; an unreadable or
// malformed file empties the node (kind 0, no text).
void Fill_QImport(QImport* q);

// Starts 7Q-MIRL (EXEC/7Q-MIRL/M.EXE) on the node's section and returns the node holding the
// section it left: the node itself when the program left no exchange file, a new node when none
// was given. Null when the program is not installed (after the installation message).
QImport* Run_QImport_Program(int kindMaske, QImport* q);

// Line model handed to Export_QImport_Linien.
struct QImport_Linienmodell {
    const char* name = nullptr;
    int objekt = 0;
    int knoten = 0;
    int linien = 0;
    int (*knotenQuelle)(int index, int* nummer, double* y, double* z, void* daten) = nullptr;
    int (*linienQuelle)(int index, int* nummer, int* knotenI, int* knotenJ, double* dicke, void* daten) = nullptr;
    void* daten = nullptr;
};

// Writes the model to XPRT.TMP and returns a new node filled from it; null on any failure (the
// exchange file is then removed, so no half-written section can be taken up later).
QImport* Export_QImport_Linien(const QImport_Linienmodell* modell);
