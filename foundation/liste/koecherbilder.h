// The explanatory pictures of the pocket design in the list, drawn as list graphics: the
// strut-and-tie model of the pocket walls or of the pocket in the plate, and the designations of
// the column sides, joints and walls in plan. Each is a graphic block of 6.0 cm by 4.8 cm at the
// current list position and left margin.
#pragma once

#include <cstdio>

// block 0: walls rising above the plate (shear force symbol querkraft, e.g. "H"); 1: the pocket
// in the plate.
void ZavKoecherBildDBV(std::FILE* liste, int block, const char* querkraft);
void ZavKoecherBildWandBez(std::FILE* liste);

// Places a picture as the pocket listing does: its block beside the text (at the given left
// margin), the list position and the margin back as they were, so that the text follows at the
// height of the picture's top.
// bild 0: the strut-and-tie model (block, querkraft as above), 1: the designations.
void ZavKoecherBildDaneben(std::FILE* liste, double rand, int bild, int block, const char* querkraft);
