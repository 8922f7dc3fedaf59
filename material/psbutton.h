// Concrete and steel buttons of the input sheets: a grade list, a more-button that opens the free
// definition and, for concrete where the sheet offers it, a normal/lightweight list and a density
// field.  The slots are module state shared by all sheets (one sheet uses buttons at a time).
#pragma once

#include "werkstoffe/betonklasse.h"

// Event codes of slot i.
constexpr int PSBETON_LEICHT_CODE = 100000;
constexpr int PSBETON_GUETE_CODE = 100010;
constexpr int PSBETON_DICHTE_CODE = 100020;
constexpr int PSBETON_MEHR_CODE = 100030;
constexpr int PSSTAHL_GUETE_CODE = 100110;
constexpr int PSSTAHL_MEHR_CODE = 100120;

void PSBetonButtonRealloc(int n);
void PSStahlButtonRealloc(int n);
void PSBetonButtonFree();
void PSStahlButtonFree();
// leicht: 0 normal, 1 lightweight, negative: no lightweight controls.  Returns the slot or -1.
int PSBetonButtonAdd(int xBasis, int xOffset, int y, int yOffset, int neueNorm, int leicht, int guete,
                     const BETON_DIN1045* alt, const BETONKLASSE* beton, double dichte);
// The same for a steel grade: the slot, or -1 when every slot is taken.
int PSStahlButtonAdd(int xBasis, int xOffset, int y, int yOffset, int neueNorm, int guete, const STAHL_DIN1045* alt,
                     const STAHLKLASSE* stahl);
void PSBetonButtonSetValues(int slot, int neueNorm, int leicht, int guete, const BETON_DIN1045* alt,
                            const BETONKLASSE* beton, double dichte);
void PSStahlButtonSetValues(int slot, int neueNorm, int guete, const STAHL_DIN1045* alt, const STAHLKLASSE* stahl);
void PSBetonButtonRefresh(int slot, int xBasis, int y);
void PSStahlButtonRefresh(int slot, int xBasis, int y);
void PSBetonButtonCallback(int slot, int code);
void PSStahlButtonCallback(int slot, int code);
void PSBetonButtonGetValues(int slot, int* guete, BETON_DIN1045* alt, BETONKLASSE* beton);
void PSStahlButtonGetValues(int slot, int* guete, STAHL_DIN1045* alt, STAHLKLASSE* stahl);
void PSBetonButtonAus(int slot);
void PSStahlButtonAus(int slot);
void PSBetonButtonSperren(int slot);
void PSStahlButtonSperren(int slot);
void PSStahlButtonStrings(int slot);

// Read-only view of a slot for callers that show its state (null outside the slots).
struct PSBetonSlot {
    int neu = 0;
    int leicht = -1;
    int guete = 0;
    double dichte = 2200.0;
    BETON_DIN1045 alt;
    BETONKLASSE beton;
    int xOffset = 0, yOffset = 0;
    int hLeicht = 0, hGuete = 0, hMehr = 0, hDichte = 0;
};
struct PSStahlSlot {
    int neu = 0;
    int guete = 0;
    STAHL_DIN1045 alt;
    STAHLKLASSE stahl;
    int xOffset = 0, yOffset = 0;
    int hGuete = 0, hMehr = 0;
};
const PSBetonSlot* PSBetonButtonSlot(int slot);
const PSStahlSlot* PSStahlButtonSlot(int slot);
